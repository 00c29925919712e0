// The final result that scripts/demo shows for each example, taken from a
// print list by scripts/final-result: the line of the largest utilisation
// and the verdict lines below it, to the end of their paragraph block,
// without the print list's escapes and in UTF-8 for the terminal; a print
// list without a final result is named on standard error, with status 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostproc.h"
#include "testutil.h"

namespace {

class FinalResult : public ::testing::Test {
 protected:
  // Runs the script on the arguments: its exit status, standard output and
  // error together in *out.  It shows the print font's symbols through the
  // viewer of this build's program folder, whichever other builds there are.
  int Run(std::vector<std::string> args, std::string* out) {
    ScopedEnv exec("EXEC", HP_EXEC_DIR);
    std::string shell = "sh", script = HP_SOURCE_DIR "/scripts/final-result";
    std::vector<char*> argv = {shell.data(), script.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string output = scratch.File("out.txt");
    const int status = Host_Run_Program("/bin/sh", argv.data(), output.c_str());
    *out = Read_File_Bytes(output);
    return status;
  }
  TempDir scratch;
};

const std::string Fixtures = HP_FIXTURES_DIR;

}  // namespace

TEST_F(FinalResult, ThePrintListsFinalResultComesOutAsItSaysItInUtf8) {
  // The escapes (0xCE and a letter; 0xCE{...} up to its brace, or to the
  // end of the line when it has none; a lone 0xCE at the end) go; the tab
  // marks between "Ausnutzung:", "Tragfähigkeit" and "max U" go with them,
  // the blanks of the text stay, the one blank that opens every text line
  // does not.  Code page 850 ä (0x84), ö (0x94), ß (0xE1) become UTF-8.
  struct Case {
    const char* fixture;
    const char* expected;
  } cases[] = {
      {"/oliview/RHSK_01.OLI",
       "Maximale Ausnutzung: Tragfähigkeit  max U = 0.642  <  1  ok\n"
       "Nachweis erbracht\n"},
      {"/oliview/KHPT_01.OLI",
       "Maximale Ausnutzung [Lk 1]: Tragfähigkeit  max U = 0.683  <  1  ok\n"
       "Nachweis erbracht\n"},
      // A remark before the heading "Endergebnis" that begins like the
      // final result is not taken; the format records between the lines are
      // passed over; the next block is not taken.
      {"/scripts/final_result_failed.OLI",
       "Maximale Ausnutzung [Lk 2]: Tragfähigkeit  max U = 1.084  >  1  nicht ok !!\n"
       "Tragfähigkeit nicht gewährleistet !!\n"
       "Kontrolle der Gelenkrotation in Lk 2, Lk 3\n"
       "Größe0 ohne Ende \n"
       "letzte Zeile \n"},
      // No utilisation computed: the line of the largest says so, and the
      // verdict lines follow.
      {"/scripts/final_result_nothing_computed.OLI",
       "Maximale Ausnutzung: Tragfähigkeit  max U nicht ermittelbar  nicht ok !!\n"
       "Nachweis unvollständig: Lk 1 nicht ermittelbar !!\n"
       "Tragfähigkeit nicht gewährleistet !!\n"},
      // The EC 3-1-8 advice names its conditions in the print font's
      // symbols: φ (0xDA of the font) as the print list shows it, ° of
      // code page 850.
      {"/scripts/final_result_advice.OLI",
       "Maximale Ausnutzung: Tragfähigkeit  max U = 0.642  <  1  ok\n"
       "Nachweis erbracht\n"
       "Bedingung nach EC 3-1-8 sollte eingehalten werden:\n"
       "  Strebe 1: a = 6.0 mm < erf a = 6.71 mm an der Ferse, φ = 45.0°, für die Strebenwand t1 = 5.0 mm\n"
       "  Strebe 2: a = 6.0 mm < erf a = 6.71 mm an der Ferse, φ = 45.0°, für die Strebenwand t2 = 5.0 mm\n"},
      // A print list of an earlier version with no utilisation computed:
      // its error line stood in the place of the largest, under a heading
      // without number.
      {"/scripts/final_result_not_determinable.OLI",
       "Fehler bei der Berechnung der maximalen Ausnutzung !!\n"
       "Nachweis unvollständig: Lk 1 nicht ermittelbar !!\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Run({Fixtures + c.fixture}, &out), 0) << c.fixture;
    EXPECT_EQ(out, c.expected) << c.fixture;
  }
}

TEST_F(FinalResult, APrintListWithoutFinalResultOrNoneAtAllIsNamedAndNothingElseIsPrinted) {
  // A proof stopped by its data check has no final result, only its
  // "Tragfähigkeit nicht gewährleistet !!".
  const std::string stopped = Fixtures + "/scripts/final_result_data_error.OLI";
  std::string out;
  EXPECT_EQ(Run({stopped}, &out), 1);
  EXPECT_EQ(out, "final-result: " + stopped + " holds no final result\n");

  const std::string missing = scratch.File("fehlt.OLI");
  EXPECT_EQ(Run({missing}, &out), 1);
  EXPECT_EQ(out, "final-result: " + missing + " cannot be read\n");
  EXPECT_EQ(Run({scratch.path()}, &out), 1);  // a folder
  EXPECT_EQ(out, "final-result: " + scratch.path() + " cannot be read\n");

  EXPECT_EQ(Run({}, &out), 2);
  EXPECT_EQ(out, "usage: scripts/final-result FILE.OLI\n");
  EXPECT_EQ(Run({stopped, stopped}, &out), 2);
  EXPECT_EQ(out, "usage: scripts/final-result FILE.OLI\n");
}
