// Section forces of other components through the stand-in section-force
// set selection: the request of a K joint, the result file with every count
// and text checked, the component offered again, an archived component's
// exchange file that lives only while the tool runs, and the refusals.
#include "jovlib/beamcut.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "hosttoolstest.h"
#include "itools/archive.h"
#include "jovlib/jovexport.h"

namespace {

// A cut-point descriptor: an export object with its name and nothing else.
std::string Point(int number, const char* name) {
  // The fourth field is 10 plus the number, and the reader keeps it as the point's id: Point(1,
  // ...) has id 11. The name sits between the « and » bytes.
  return "0x3 " + std::to_string(number) + " \xAE" + name + "\xAF " + std::to_string(10 + number) + " 0\n0\n0 0 0\n";
}

// One record of n cut points: the values r + 0.25, r + 1.25, ..., the
// number 100 + r, the real r + 0.5 and the two texts.
std::string Record(int r, int n, const std::string& texts) {
  std::string line;
  // Value v of record r is written as r + v followed by ".25": Record(1, 4, ...) gives 24 values
  // from 1.25 to 24.25, then 101 and 1.5.
  for (int v = 0; v < 6 * n; ++v) line += std::to_string(r + v) + ".25 ";
  return line + std::to_string(100 + r) + " " + std::to_string(r) + ".5 " + texts + "\n";
}

class BeamCut : public HostTools {
 protected:
  void SetUp() override {
    // Restarting the import before and after each test keeps imported results and the component of
    // an earlier request from passing between tests.
    HostTools::SetUp();
    Restart_BeamCut_Import();
    std::snprintf(frame.name, sizeof frame.name, "Rahmen");
    std::snprintf(frame.last_action, sizeof frame.last_action, "Export");
    // The component path names the exchange file passed to the tool: "/p/R01" becomes
    // "/p/R01.EX2".
    std::snprintf(frame.path, sizeof frame.path, "/p/R01");
  }
  void TearDown() override {
    Restart_BeamCut_Import();
    HostTools::TearDown();
  }
  // Sets the bytes the next import finds as the tool's result, through the file named by the
  // environment variable below.
  void Script(const std::string& bytes) const { Write_File_Bytes(result_file, bytes); }
  // Declared before scripted_ so that it is built first, because scripted_ takes its c_str() at
  // construction.
  std::string result_file = dir_.File("murtavex.res");
  ScopedEnv scripted_{"HOHLPROFIL_MURTAVEX_RESULT", result_file.c_str()};
  ComponentSelection frame = {};
  const char* chord[2] = {"Gurt links", "Gurt rechts"};
};

TEST_F(BeamCut, AKJointAsksForItsFourCutPointsAndTakesTheRecords) {
  const char* k_joint[] = {"Gurt links", "Gurt rechts", "Strebe 1", "Strebe 2"};
  // Counts "1 0 1 0" give one record each to the first and third cut points, two records in all,
  // each of 6 × 4 = 24 values.
  Script("MULTICUT 1\n4\n" + Point(1, "Gurt links") + Point(2, "Gurt rechts") + Point(3, "Strebe 1") +
         Point(4, "Strebe 2") + "RESULTS\n1 0 1 0\n" + Record(0, 4, "\xAELk 1\xAF \xAEStab 7\xAF") +
         Record(1, 4, "\xAELk 2\xAF \xAE\xAF"));
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 4, k_joint), 2);
  // The tool gets the exchange file, the four numbers, the count and the names in the order
  // requested.
  EXPECT_EQ(Started("Murtavex"), Exec() + "/Murtavex\n/p/R01.EX2\n10000\n28735\n0\n58\n4\nGurt links\n"
                                          "Gurt rechts\nStrebe 1\nStrebe 2\n--\n");
  double values[BEAMCUT_VALUES_MAX] = {};
  ASSERT_EQ(Get_BeamCut_Values(1, values), 1);
  for (int v = 0; v < 24; ++v) EXPECT_EQ(values[v], 1 + v + 0.25) << v;
  // Each record's number is 100 plus its index and its real is the index plus 0.5, as Record
  // writes them.
  EXPECT_EQ(Get_BeamCut_Int(0), 100);
  EXPECT_EQ(Get_BeamCut_Int(1), 101);
  EXPECT_EQ(Get_BeamCut_Real(1), 1.5);
  EXPECT_STREQ(Get_BeamCut_Text1(0), "Lk 1");
  EXPECT_STREQ(Get_BeamCut_Text2(0), "Stab 7");
  EXPECT_STREQ(Get_BeamCut_Text1(1), "Lk 2");
  EXPECT_EQ(Get_BeamCut_Text2(1), nullptr);  // «»: none
  EXPECT_EQ(Get_BeamCut_Text3(0), nullptr);  // the multi-cut format has no info texts
  // The counts per cut point follow the RESULTS line, and each point keeps the name and id of its
  // descriptor.
  const int counts[] = {1, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    const JOVExportObject* point = Get_BeamCut_Point(k);
    ASSERT_NE(point, nullptr) << k;
    EXPECT_STREQ(point->header.name, k_joint[k]);
    EXPECT_EQ(point->header.id, 11 + k);
    EXPECT_EQ(Get_BeamCut_Point_Count(k), counts[k]);
  }
  EXPECT_EQ(Get_BeamCut_Point(4), nullptr);
  // Indexes outside the two records, negative ones included, give 0.
  EXPECT_EQ(Get_BeamCut_Values(2, values), 0);
  EXPECT_EQ(Get_BeamCut_Values(-1, values), 0);
  EXPECT_STREQ(Get_BeamCut_Component_Path(), "/p/R01");
  // Freeing empties the records, points and numbers alike.
  Free_BeamCut_Results();
  EXPECT_EQ(Get_BeamCut_Values(0, values), 0);
  EXPECT_EQ(Get_BeamCut_Point(0), nullptr);
  EXPECT_EQ(Get_BeamCut_Int(0), 0);
  EXPECT_STREQ(Get_BeamCut_Component_Path(), "/p/R01");  // kept for the next request
}

// In the cases below, 5001 + 5000 = 10001 exceeds the 10000 allowed in all, and "2 1" counts three
// records where only two follow.
TEST_F(BeamCut, AResultFileThatDoesNotMatchTheRequestImportsNothing) {
  const std::string head = "MULTICUT\n2\n" + Point(1, "Gurt links") + Point(2, "Gurt rechts");
  const std::string two = Record(0, 2, "\xAE" "a\xAF \xAE" "b\xAF") + Record(1, 2, "\xAE" "c\xAF \xAE" "d\xAF");
  const struct {
    const char* what;
    std::string file;
    int imported;
  } cases[] = {
      {"as asked", head + "RESULTS\n1 1\n" + two, 2},
      {"three cut points for a request of two",
       "MULTICUT\n3\n" + Point(1, "a") + Point(2, "b") + Point(3, "c") + "RESULTS\n1 1 0\n" + two, 0},
      {"no keyword line", "2\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n1 1\n" + two, 0},
      {"no results", head + "1 1\n" + two, 0},
      {"no records", head + "RESULTS\n0 0\n", 0},
      {"a negative count", head + "RESULTS\n-1 3\n" + two, 0},
      {"more than 10000 at one cut point", head + "RESULTS\n10001 0\n" + two, 0},
      {"more than 10000 in all", head + "RESULTS\n5001 5000\n" + two, 0},
      {"a count missing", head + "RESULTS\n1 x\n" + two, 0},
      {"fewer records than counted", head + "RESULTS\n2 1\n" + two, 0},
      {"a value missing", head + "RESULTS\n1 0\n1 2 3 4 5 6 7 8 9 10 11 x 100 0.5 \xAE" "a\xAF \xAE" "b\xAF\n", 0},
      {"a text without its opening", head + "RESULTS\n1 0\n" + Record(0, 2, "\xAE" "a\xAF b\xAF"), 0},
      {"a descriptor cut off", "MULTICUT\n2\n" + Point(1, "a") + "0x3 2 \xAE" "b", 0},
      // "%d" wrapped these into counts that fit: 4294967298 = 2^32 + 2,
      // 4294967297 = 2^32 + 1, 4294967396 = 2^32 + 100.
      {"2^32 + 2 cut points", "MULTICUT\n4294967298\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n1 1\n" + two, 0},
      {"a count of 2^32 + 1", head + "RESULTS\n4294967297 1\n" + two, 0},
      {"a record number of 2^32 + 100",
       head + "RESULTS\n1 0\n1 2 3 4 5 6 7 8 9 10 11 12 4294967396 0.5 \xAE" "a\xAF \xAE" "b\xAF\n", 0},
  };
  for (const auto& c : cases) {
    Script(c.file);
    // Every case is read fresh; a refused file also drops the two records of the case before it,
    // since record 0 is then unreadable.
    EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), c.imported) << c.what;
    double values[12];
    EXPECT_EQ(Get_BeamCut_Values(0, values), c.imported > 0 ? 1 : 0) << c.what;
  }
}

// The values were read as floats: 7e201 and -1e39 became infinities,
// 123456.789 became 123456.7890625.  They are read in double precision, as
// the tool writes them, and a value that is not finite is kept as read for
// the loads page to refuse; the real of the record too.
TEST_F(BeamCut, TheValuesAreReadInDoublePrecisionAsWritten) {
  Script("MULTICUT\n2\n" + Point(1, "a") + Point(2, "b") +
         "RESULTS\n1 0\n7e201 0.1 -1e39 123456.789 nan -inf 1 2 3 4 5 6 100 0.1 \xAE\xAF \xAE\xAF\n");
  // Counts "1 0": the one record belongs to the first cut point.
  ASSERT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 1);
  double values[12] = {};
  ASSERT_EQ(Get_BeamCut_Values(0, values), 1);
  EXPECT_EQ(values[0], 7e201);
  EXPECT_EQ(values[1], 0.1);
  EXPECT_EQ(values[2], -1e39);
  EXPECT_EQ(values[3], 123456.789);
  EXPECT_TRUE(std::isnan(values[4]));
  EXPECT_EQ(values[5], -HUGE_VAL);
  // After the six odd values come 1 to 6, so the twelfth value is 6.
  EXPECT_EQ(values[11], 6);
  EXPECT_EQ(Get_BeamCut_Real(0), 0.1);
}

TEST_F(BeamCut, MoreThanTenCutPointsAreRefusedAndACancelledToolImportsNothing) {
  const char* eleven[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  testing::internal::CaptureStdout();
  // With 11 names, one over the ten allowed, the request ends before the tool starts, leaving only
  // this message on standard output.
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 11, eleven), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
  EXPECT_EQ(Started("Murtavex"), "");

  // A result left from an earlier request while the user cancels this one.
  Script("MULTICUT\n2\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n1 0\n" + Record(0, 2, "\xAE\xAF \xAE\xAF"));
  ASSERT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 1);
  // Removing the result variable makes the tool's run end without a result, which the import
  // treats as a cancel.
  ScopedEnv cancelled("HOHLPROFIL_MURTAVEX_RESULT", nullptr);
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 0);
  double values[12];
  EXPECT_EQ(Get_BeamCut_Values(0, values), 0);  // the earlier import is gone too
}

TEST_F(BeamCut, TheComponentOfTheLastRequestIsOfferedAgain) {
  const std::string one = "MULTICUT\n2\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n1 0\n" +
                          Record(0, 2, "\xAE" "a\xAF \xAE" "b\xAF");
  Script(one);
  // None remembered yet: the user picks one and cancels.
  EXPECT_EQ(Import_BeamCutMultiResults_Ask(10000, 28735, 0, 58, 2, chord), 0);
  // Without a picker result the choice counts as cancelled, so no section forces are requested.
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n");
  EXPECT_EQ(Started("Murtavex"), "");

  ASSERT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 1);
  Tool_Messages.clear();
  // Answering 1 to "Gleiches Bauteil (Rahmen) wie zuvor?" reuses the component of the last
  // request, whose name fills the middle line.
  Host_Push_Answer(1);
  EXPECT_EQ(Import_BeamCutMultiResults_Ask(10000, 28735, 0, 58, 2, chord), 1);
  EXPECT_EQ(Tool_Messages, (std::vector<std::string>{"Gleiches Bauteil", "(Rahmen)", "wie zuvor?"}));
  // Started keeps every run, so an unchanged log means the picker ran only once.
  EXPECT_EQ(Started("Pelkorin"), Exec() + "/Pelkorin\n3\n--\n");  // not asked again

  // No: another component is picked.
  const std::string picked = dir_.File("pelkorin.res");
  // The picker's result names the component by its path "/p/T01", which replaces the remembered
  // one.
  Write_File_Bytes(picked, "1 2 \xAETurm\xAF \xAE\xAF \xAE" "Berechnung\xAF \xAE/p/T01\xAF \xAE\xAF \xAE\xAF 0");
  ScopedEnv scripted("HOHLPROFIL_PELKORIN_RESULT", picked.c_str());
  Host_Push_Answer(0);
  EXPECT_EQ(Import_BeamCutMultiResults_Ask(10000, 28735, 0, 58, 2, chord), 1);
  EXPECT_STREQ(Get_BeamCut_Component_Path(), "/p/T01");
  const std::string murtavex = Started("Murtavex");
  // Only the last run is compared, from the final occurrence of the program folder on.
  EXPECT_EQ(murtavex.substr(murtavex.rfind(Exec())), Exec() + "/Murtavex\n/p/T01.EX2\n10000\n28735\n0\n58\n2\n"
                                                             "Gurt links\nGurt rechts\n--\n");
}

TEST_F(BeamCut, AnArchivedComponentsExchangeFileLivesOnlyWhileTheToolRuns) {
  std::filesystem::create_directory(dir_.File("src"));
  Write_File_Bytes(dir_.File("src/AAAA.EX2"), "Austausch des Rahmens\n");
  const std::filesystem::path here = std::filesystem::current_path();
  // Packing from inside src stores the member under its bare name; the working folder is restored
  // before the assertion, so a failed pack does not leave it changed.
  std::filesystem::current_path(dir_.File("src"));
  char a[] = "a", archive_name[] = "../pos.7z", member[] = "AAAA.EX2", name[] = "7za";
  char* argv[] = {name, a, archive_name, member, nullptr};
  const int packed = Host_Run_Program("/usr/bin/7za", argv, dir_.File("pack.txt").c_str());
  std::filesystem::current_path(here);
  ASSERT_EQ(packed, 0);
  frame.archived = 1;
  std::snprintf(frame.archive_path, sizeof frame.archive_path, "%s", dir_.File("pos.7z").c_str());
  // A link left in the exchange file's place is removed, not written through.
  const std::string elsewhere = dir_.File("elsewhere.txt");
  Write_File_Bytes(elsewhere, "fremd");
  std::filesystem::create_symlink(elsewhere, Temp() + "/AAAA.EX2");
  ScopedEnv input("HOHLPROFIL_MURTAVEX_INPUT", dir_.File("given.txt").c_str());
  Script("MULTICUT\n2\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n0 1\n" + Record(0, 2, "\xAE\xAF \xAE\xAF"));
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 1);
  EXPECT_EQ(Started("Murtavex"), Exec() + "/Murtavex\n" + Temp() + "/AAAA.EX2\n10000\n28735\n0\n58\n2\n"
                                          "Gurt links\nGurt rechts\n--\n");
  // given.txt, named by HOHLPROFIL_MURTAVEX_INPUT, ends up with the archived bytes rather than
  // those of the link's target.
  EXPECT_EQ(Read_File_Bytes(dir_.File("given.txt")), "Austausch des Rahmens\n");
  // symlink_status tests the entry itself, so even a dangling link would count; after the run
  // nothing is left there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Temp() + "/AAAA.EX2")));
  EXPECT_EQ(Read_File_Bytes(elsewhere), "fremd");

  // An archive that cannot be unpacked: nothing is asked for.
  std::filesystem::remove(dir_.File("pos.7z"));
  std::filesystem::remove(dir_.File("src/AAAA.EX2"));
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 0);
  // The first "--" closing the log at its very end means the earlier run is still the only one.
  EXPECT_EQ(Started("Murtavex").find("--\n") + 3, Started("Murtavex").size());  // still one run
  std::filesystem::remove(Temp() + "/7zprot.txt");
}

// A "V:2" line comes first, then the record and value counts; each record holds its values, a
// number, a real and two texts, and a following "<count> Info" line whose count matches the
// records gives five texts per record, read as Text3 to Text7.
TEST_F(BeamCut, TheSingleSetCarriesInfoTextsForEachRecord) {
  const struct {
    const char* what;
    std::string file;
    int imported;
    const char* text7;  // of record 1
  } cases[] = {
      {"with info", "V:2\n2 3\n1.5 2.5 3.5 11 0.5 \xAELk 1\xAF \xAE\xAF\n4 5 6 12 1.5 \xAELk 2\xAF \xAEz\xAF\n2 Info\n"
                    "\xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF \xAEg\xAF \xAEh\xAF \xAEi\xAF \xAEj\xAF\n",
       2, "j"},
      {"info of another count", "V:2\n2 3\n1 2 3 11 0.5 \xAE\xAF \xAE\xAF\n4 5 6 12 1.5 \xAE\xAF \xAE\xAF\n3 Info\n", 2, nullptr},
      {"too many values", "V:2\n1 61\n", 0, nullptr},
      {"no version", "2 3\n1 2 3 11 0.5 \xAE\xAF \xAE\xAF\n", 0, nullptr},
      // "%d" wrapped 4294967298 = 2^32 + 2 into 2, 4294967299 into 3.
      {"2^32 + 2 records", "V:2\n4294967298 3\n1 2 3 11 0.5 \xAE\xAF \xAE\xAF\n4 5 6 12 1.5 \xAE\xAF \xAE\xAF\n", 0,
       nullptr},
      {"2^32 + 3 values", "V:2\n2 4294967299\n1 2 3 11 0.5 \xAE\xAF \xAE\xAF\n4 5 6 12 1.5 \xAE\xAF \xAE\xAF\n", 0,
       nullptr},
      {"info of 2^32 + 2 records", "V:2\n2 3\n1 2 3 11 0.5 \xAE\xAF \xAE\xAF\n4 5 6 12 1.5 \xAE\xAF \xAE\xAF\n4294967298 Info\n"
                    "\xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF \xAEg\xAF \xAEh\xAF \xAEi\xAF \xAEj\xAF\n",
       2, nullptr},
  };
  for (const auto& c : cases) {
    Script(c.file);
    EXPECT_EQ(Import_BeamCutResults(&frame, 1, 2, 3, 4), c.imported) << c.what;
    // Record 1 is "4 5 6", so its third value is 6.
    if (c.imported == 2) {
      double values[3];
      ASSERT_EQ(Get_BeamCut_Values(1, values), 1);
      EXPECT_EQ(values[2], 6.0);
      EXPECT_STREQ(Get_BeamCut_Text2(1), c.text7 ? "z" : nullptr);
      if (c.text7) {
        EXPECT_STREQ(Get_BeamCut_Text3(0), "a");
        EXPECT_STREQ(Get_BeamCut_Text7(0), "e");
        EXPECT_STREQ(Get_BeamCut_Text7(1), "j");
      } else {
        // Info whose count differs from the records is ignored while the records themselves are
        // kept.
        EXPECT_EQ(Get_BeamCut_Text7(1), nullptr);
      }
      EXPECT_EQ(Get_BeamCut_Point(0), nullptr);  // no cut points in this format
    }
  }
  // Import_BeamCutResults passes its four numbers alone, with no count or names.
  const std::string single = Exec() + "/Murtavex\n/p/R01.EX2\n1\n2\n3\n4\n--\n";
  // Started holds the runs of every case, so only the first run is compared.
  EXPECT_EQ(Started("Murtavex").substr(0, single.size()), single);
}

TEST_F(BeamCut, ABatchRunRequestsNothing) {
  // In batch mode neither request starts a tool, even with a valid result scripted, and both
  // answer 0.
  Batch_Mode_Flag = 1;
  Script("MULTICUT\n2\n" + Point(1, "a") + Point(2, "b") + "RESULTS\n1 0\n" + Record(0, 2, "\xAE\xAF \xAE\xAF"));
  EXPECT_EQ(Import_BeamCutMultiResults0(&frame, 10000, 28735, 0, 58, 2, chord), 0);
  EXPECT_EQ(Import_BeamCutResults_Ask(1, 2, 3, 4), 0);
  EXPECT_EQ(Started("Murtavex"), "");
  EXPECT_EQ(Started("Pelkorin"), "");
}

}  // namespace
