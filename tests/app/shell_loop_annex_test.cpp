// The annex the data file names, in the window: its factors in the first
// proof, or, cut short or not readable, said in a box and nothing proved
// until the save reads it anew; the save with such an annex ends as nothing
// done and keeps the partial factors the data file holds.
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell_start.h"
#include "host/cp850.h"
#include "nad/nad_active.h"
#include "shell_loop_fixture.h"
#include "stahl_ec3/hohlprofil/joint_result.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_annex_test {

using namespace shell_loop;

namespace {

// User annex 1 "Meine" of the fixtures (γM0 1.10), cut before the section
// keyword when one is given, named by the component's data file.
void Name_User_Annex(const TempDir& dram, const std::string& data_file, const char* cut_before = nullptr) {
  std::string annex = Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD");
  if (cut_before) annex = annex.substr(0, annex.find(cut_before));
  Write_File_Bytes(dram.File("NADS/1.NAD"), annex);
  std::string data = Read_File_Bytes(data_file);
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  ASSERT_NE(data.find(german), std::string::npos);
  data.replace(data.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF");
  Write_File_Bytes(data_file, data);
}

// Where line n (1 the first) of the text begins.
size_t Line_Start(const std::string& text, int n) {
  size_t at = 0;
  for (int line = 1; line < n && at != std::string::npos; ++line) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at;
}

}  // namespace

// The window takes the factors of the annex the data file names before its
// first proof, as the batch run does: chord A = 5344 mm², fy = 355 N/mm²,
// N_pl,Rd = 5344·355/1.10 = 1724.65 kN.
TEST_F(ShellRun, TheWindowProvesWithTheFactorsOfTheAnnexTheDataFileNames) {
  Start_Component();
  Name_User_Annex(dram, File("BAUT_03.INP"));
  Click_Bar(kPreview);
  At_Tick([&] {
    const std::string list = Read_File_Bytes(File("BAUT_03_DV.OLI"));
    EXPECT_NE(list.find("\n Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = 1.10\n"), std::string::npos);
    EXPECT_NE(list.find("\xC0\xCE\\M0\xCEr = 1724.65 kN\n"), std::string::npos);
    EXPECT_NE(list.find(" ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}\n"_cp), std::string::npos);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Joint_Data.factors.gM0, 1.1);
}

// An annex cut short is said in a box when the data file activates it, and
// the window proves nothing with the defaults in its place: the results
// are not determinable and the print list says why, with the file and
// where it ends (the fixture's "#EC3" stands in line 196).
TEST_F(ShellRun, AnAnnexCutShortIsSaidInABoxAndTheWindowProvesNothing) {
  Start_Component();
  Name_User_Annex(dram, File("BAUT_03.INP"), "#EC3");
  const std::string fault = "Das Anwendungsdokument «Meine» ist beschädigt: die Datei "_cp + dram.File("NADS/1.NAD") +
                            " endet in Zeile 195 ohne die Abschnitte #EC3, #EC5, #EC6 und #EC9";
  Click_Bar(kPreview);
  At_Tick([&] {
    EXPECT_EQ(Joint_Data.maxUtilisation, RESULT_NOT_DETERMINABLE);
    const std::string list = Read_File_Bytes(File("BAUT_03_DV.OLI"));
    EXPECT_NE(list.find("\n " + fault + " ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Said_Count(fault + "; bis es neu gelesen wird, wird mit ihm nichts "
                               "nachgewiesen.\n\"speichern und beenden\" liest es neu und weist mit ihm nach, wenn es "
                               "dann gelesen werden kann."),
            1);
}

// An I/O error at the window's start-up read of the annex was said as
// "... mit ihm wird nichts nachgewiesen."; the save then read the annex
// anew and proved with it, status 1 and a whole print list.  The box says
// what happens: nothing is proved with it until it is read anew, which the
// save does.  Every read of user annex "Meine" from its EC 3 section on
// fails at the start, none at the save: γM0 1.10, N_pl,Rd = 5344·355/1.10
// = 1724.65 kN.
TEST_F(ShellRun, AnAnnexThatCannotBeReadAtTheStartIsSaidToBeReadAnewAtTheSave) {
  Start_Component();
  Name_User_Annex(dram, File("BAUT_03.INP"));
  const std::string annex = Read_File_Bytes(dram.File("NADS/1.NAD"));
  const off_t ec3 = off_t(annex.find("#EC3"));
  auto fault = std::make_unique<ReadFault>(dram.File("NADS/1.NAD"), [ec3](int, off_t at) { return at >= ec3; });
  At_Tick([&] { fault.reset(); });  // the disk reads again
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_EQ(Said_Count("Das Anwendungsdokument"), 1);
  EXPECT_TRUE(Said("Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp + dram.File("NADS/1.NAD") +
                   " kann nicht gelesen werden (Ein-/Ausgabefehler); bis es neu gelesen wird, wird mit ihm nichts "
                   "nachgewiesen.\n\"speichern und beenden\" liest es neu und weist mit ihm nach, wenn es dann "
                   "gelesen werden kann."));
  const std::string list = Read_File_Bytes(File("BAUT_03.OLI"));
  EXPECT_NE(list.find("\xC0\xCE\\M0\xCEr = 1724.65 kN\n"), std::string::npos);
  EXPECT_NE(list.find(" ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}\n"_cp), std::string::npos);
}

// With an annex that cannot be used (cut short, or a pipe under its
// file's name), "speichern und beenden" ended with 1 although the print
// list proves nothing, as the batch run ends with 0.  The data file is
// saved, naming the annex, the print list says why nothing was proved, and
// the run ends as nothing done, said in the box of the save.
TEST_F(ShellRun, SavingWithAnAnnexThatCannotBeUsedEndsAsNothingDone) {
  const struct {
    bool pipe;
    std::string fault;
  } cases[] = {
      {false, "Das Anwendungsdokument «Meine» ist beschädigt: die Datei "_cp + dram.File("NADS/1.NAD") +
                  " endet in Zeile 195 ohne die Abschnitte #EC3, #EC5, #EC6 und #EC9"},
      {true, "Das Anwendungsdokument «Meine» kann nicht gelesen werden: die Datei "_cp + dram.File("NADS/1.NAD") +
                 " ist eine benannte Pipe (FIFO) und keine Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Start_Component_Afresh();
    Name_User_Annex(dram, File("BAUT_03.INP"), c.pipe ? nullptr : "#EC3");
    if (c.pipe) {
      std::filesystem::remove(dram.File("NADS/1.NAD"));
      ASSERT_EQ(mkfifo(dram.File("NADS/1.NAD").c_str(), 0600), 0);
    }
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);
    EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find("ACTIV_NADNAME\n\xAEMeine\xAF\n"), std::string::npos);
    const std::string list = Read_File_Bytes(File("BAUT_03.OLI"));
    EXPECT_NE(list.find("\n " + c.fault + " ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
    const std::vector<std::string> box = {"Die Eingabedaten wurden gespeichert.",
                                          c.fault + "; mit ihm wird nichts nachgewiesen."};
    EXPECT_NE(std::search(Message_Lines.begin(), Message_Lines.end(), box.begin(), box.end()), Message_Lines.end());
    // At the start the window says that the save reads the annex anew;
    // read anew at the save, it is said as what then proves nothing.
    EXPECT_EQ(Said_Count(c.fault + "; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.\n"), 1);
    EXPECT_EQ(Said_Count(c.fault + "; mit ihm wird nichts nachgewiesen."), 2);  // the read-back and the save's box
    std::filesystem::remove(dram.File("NADS/1.NAD"));
  }
}

// With an annex that cannot be read the window proves nothing, and its
// blocks hold the recommended values in its place: "speichern und beenden"
// of a joint nobody changed wrote those over the partial factors read
// (γM1 1.000000 for the file's 1.100000).  The factors stay as the file
// holds them, and the batch run of the saved file proves nothing either.
// The annex is the German one, its file in the program folder a pipe, or
// the user's annex "Meine", cut short, whose γM0 1.10 the file holds.
TEST_F(ShellRun, SavingWithAnAnnexThatCannotBeReadKeepsThePartialFactorsAsRead) {
  TempDir data;  // the program folder's data, its German annex a pipe
  for (const auto& entry : std::filesystem::directory_iterator(HP_EXEC_DIR))
    if (entry.path().filename() != "NAD") std::filesystem::create_symlink(entry.path(), data.File(entry.path().filename()));
  std::filesystem::create_directory(data.File("NAD"));
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HP_EXEC_DIR) + "/NAD"))
    if (entry.path().filename() != "Deutschland.NAD")
      std::filesystem::create_symlink(entry.path(), data.File("NAD/" + entry.path().filename().string()));
  ASSERT_EQ(mkfifo(data.File("NAD/Deutschland.NAD").c_str(), 0600), 0);
  // Line 5 of the example: γM0 to γM3ser, γMser, γMfi and one reserved value.
  const std::string german = " 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                             "1.000000 1.000000 0.000000\n";
  const std::string own = " 1.100000 1.100000 1.300000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                          "1.000000 1.000000 0.000000\n";
  const struct {
    const char* what;
    bool pipe;
    std::string factors;
  } cases[] = {{"the German annex a pipe", true, german}, {"the user's annex cut short", false, own}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string base = Start_Component_Afresh();
    Restart_Active_NAD();  // as a new run starts
    std::unique_ptr<ScopedEnv> data_env;
    if (c.pipe) {
      data_env = std::make_unique<ScopedEnv>("DATA", data.path().c_str());
    } else {
      Name_User_Annex(dram, File("BAUT_03.INP"), "#EC3");
      std::string text = Read_File_Bytes(File("BAUT_03.INP"));
      ASSERT_EQ(text.find(german), Line_Start(text, 5));
      Write_File_Bytes(File("BAUT_03.INP"), text.replace(Line_Start(text, 5), german.size(), c.factors));
    }
    Leave(true);
    EXPECT_EQ(Run_Interactive_Shell(), 0);  // the annex proves nothing
    const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
    EXPECT_EQ(saved.substr(Line_Start(saved, 5), c.factors.size()), c.factors);

    Empty_Joint_Data();
    Restart_All();
    Restart_Active_NAD();  // as a new run starts
    const char* argv[] = {"hohlprofil", base.c_str(), "0", "3", "12", "-refresh", nullptr};
    ASSERT_EQ(Init_Module_File_Context(6, argv), MODULE_CONTEXT_READY);
    EXPECT_EQ(Run_Batch_Proof(), MODULE_STATUS_NOTHING_DONE);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), saved);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.OLI")).find("Nachweis erbracht"), std::string::npos);
    std::filesystem::remove(dram.File("NADS/1.NAD"));
  }
}

}  // namespace shell_loop_annex_test
