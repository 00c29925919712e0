// The batch proof of a data file whose joint the window would have
// normalised, and of input that no joint can have: the batch run proves
// what the window proves, and refuses impossible input with its reason in
// the print list and one line on standard error, proving nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell_files.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "shell_fixture.h"

namespace {

class BatchInput : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Write_File_Bytes(exec.File("VERSION"), "");  // no module title beside the contents line
  }
  void TearDown() override {
    Free_Joint_Data(&joint);
    ShellTest::TearDown();
  }
  // The tube T joint of the example KHPT as its data file holds it: chord
  // CHS 168.3 × 10, brace CHS 88.9 × 5 at 90°, S235, both parametric.
  void Read_Tube_Example() {
    const std::string bytes = Example_Bytes("KHPT_01.INP");
    FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    ASSERT_EQ(Read_Joint_Data(in, &joint), 0);
    std::fclose(in);
  }
  // `joint` as the data file of the component NAME; its base for a batch
  // run or, with batch false, for the window.
  void Store_Component(const std::string& name, bool batch) {
    Write_File_Bytes(File(name + "_01.INP"), Data_File_Text(&joint));
    Write_File_Bytes(File(name + "_01.TXT"), Example_Bytes("KHPT_01.TXT"));
    Use_Component(name, batch);
  }
  bool Has_Line(const std::string& list, const std::string& line) const {
    std::istringstream in(Read_File_Bytes(File(list)));
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }
  JointRecord joint{};
};

// The purple "!!" of advice and the red line of refused input.
const std::string kAdviceMarker = "\xCE{C 1 165 75 165}\xCEH!!" + kColourOff;
const std::string kInputError = " " + kRedOn + "Fehler in den Eingabedaten" + kColourOff + " " + kFailed;

}  // namespace

// The example's T joint stored as a K joint with one brace: the file holds
// brace 1 only.  Proved as it stands, the K formulas take brace 1 alone
// (max U = 0.516, where its T joint gives 0.683).  The window makes it a K
// joint of two braces, whose brace 2 has no profile: an input error, and
// the batch run proves exactly that, with the same print list.
TEST_F(BatchInput, AKJointStoredWithOneBraceIsProvedAsTheWindowProvesIt) {
  Read_Tube_Example();
  joint.geometry.jointType = JOINT_KN;
  ASSERT_EQ(joint.geometry.braceCount, 1);
  Store_Component("KHPK", true);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  EXPECT_EQ(Joint_Data.geometry.braceCount, 2);
  EXPECT_EQ(Joint_Data.maxUtilisation, -1.0);
  EXPECT_EQ(Joint_Data.failed, 1);
  EXPECT_TRUE(Has_Line("KHPK_01.OLI", " Strebe 2: Fehler: kein Profil angegeben  " + kFailed));
  EXPECT_TRUE(Has_Line("KHPK_01.OLI", kInputError));
  EXPECT_EQ(Message_Lines,
            std::vector<std::string>{File("KHPK_01.INP") + ": Strebe 2: Fehler: kein Profil angegeben"});
  const std::string batch = Read_File_Bytes(File("KHPK_01.OLI"));

  // The window: the same file read, normalised by the page loop, proved.
  Empty_Joint_Data();
  Message_Lines.clear();
  Batch_Mode_Flag = 0;
  Use_Component("KHPK");
  ASSERT_EQ(Load_Input(), LOAD_INPUT_READ);
  Normalize_Page_Input(&Joint_Data);
  ASSERT_EQ(Write_Print_List(), PRINT_LIST_WRITTEN);
  EXPECT_EQ(Read_File_Bytes(File("KHPK_01.OLI")), batch);
  EXPECT_EQ(Joint_Data.maxUtilisation, -1.0);
}

// Input that no joint can have, each in the example's T joint: the reason in
// the print list with the red marker, "Fehler in den Eingabedaten", the
// maximum utilisation -1, and the reason once on standard error after the
// data file's name.
TEST_F(BatchInput, ImpossibleInputIsRefusedWithItsReasonAndNothingIsProved) {
  const struct {
    const char* what;
    void (*change)(JointRecord*);
    std::string line, message;
  } cases[] = {
      {"brace on the chord", [](JointRecord* j) { j->geometry.braces[0].angle = 0.0; },
       " Strebe 1: Fehler: Winkel " OLI_THETA "╬\\1╬r = 0.0° nicht zwischen 0° und 180°  "_cp + kFailed,
       "Strebe 1: Fehler: Winkel = 0.0° nicht zwischen 0° und 180°"_cp},
      {"brace pointing away", [](JointRecord* j) { j->geometry.braces[0].angle = 180.0; },
       " Strebe 1: Fehler: Winkel " OLI_THETA "╬\\1╬r = 180.0° nicht zwischen 0° und 180°  "_cp + kFailed,
       "Strebe 1: Fehler: Winkel = 180.0° nicht zwischen 0° und 180°"_cp},
      {"brace wall of no thickness", [](JointRecord* j) { j->geometry.braces[0].profile.t_w = 0.0; },
       " Strebe 1: Fehler: Wanddicke t╬\\1╬r = 0.0 mm nicht größer als 0  "_cp + kFailed,
       "Strebe 1: Fehler: Wanddicke t = 0.0 mm nicht größer als 0"_cp},
      {"chord of negative diameter", [](JointRecord* j) { j->geometry.chord.h = -168.3; },
       " Gurt: Fehler: Durchmesser d╬\\0╬r = -168.3 mm nicht größer als 0  "_cp + kFailed,
       "Gurt: Fehler: Durchmesser d = -168.3 mm nicht größer als 0"_cp},
      {"brace without a profile", [](JointRecord* j) { j->geometry.braces[0].profile.type = PROFILE_DEFAULT; },
       " Strebe 1: Fehler: kein Profil angegeben  " + kFailed, "Strebe 1: Fehler: kein Profil angegeben"},
      // A KT joint of the example's tubes: braces 1 and 2 at 45° with the gap
      // g = 50 mm given, brace 3 of 48.3 × 4 at 90° between them, which
      // needs 48.3/sin 90° + 2·4 = 56.3 mm.
      {"middle brace of a KT joint wider than its gap",
       [](JointRecord* j) {
         JointGeometryRecord& g = j->geometry;
         g.jointType = JOINT_KT;
         g.braceCount = 3;
         g.avoidEccentricity = 0;
         g.gap = 50.0;
         for (int k = 1; k < 3; ++k) {
           Copy_Profile(&g.braces[0].profile, &g.braces[k].profile);
           g.braces[k].weld = g.braces[0].weld;
         }
         g.braces[2].profile.h = 48.3, g.braces[2].profile.t_w = 4.0;
         g.braces[0].angle = g.braces[1].angle = 45.0, g.braces[2].angle = 90.0;
       },
       " KT-Knoten: Fehler: Spaltbreite g = 50.00 mm < d╬\\3╬r/sin(" OLI_THETA "╬\\3╬r)+2╬/.╬rt╬\\3╬r = 56.3 mm  "_cp +
           kFailed,
       "KT-Knoten: Fehler: Spaltbreite g = 50.00 mm zu klein für Strebe 3 (56.3 mm)"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Empty_Joint_Data();
    Message_Lines.clear();
    Free_Joint_Data(&joint);
    joint = JointRecord{};
    Read_Tube_Example();
    c.change(&joint);
    Store_Component("KHPX", true);
    ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
    EXPECT_TRUE(Has_Line("KHPX_01.OLI", c.line));
    EXPECT_TRUE(Has_Line("KHPX_01.OLI", kInputError));
    EXPECT_EQ(Read_File_Bytes(File("KHPX_01.OLI")).find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(Joint_Data.maxUtilisation, -1.0);
    // The line on standard error names the data file: a batch run is one of many.
    EXPECT_EQ(Message_Lines, std::vector<std::string>{File("KHPX_01.INP") + ": " + c.message});
  }
}

// A brace at 10° is proved at 15°, and the print list says so with both
// values; the data file's 10° is what the joint keeps.
TEST_F(BatchInput, AnAngleTheCheckRaisesIsPrintedWithTheValueGiven) {
  Read_Tube_Example();
  joint.geometry.braces[0].angle = 10.0;
  Store_Component("KHPW", true);
  ASSERT_EQ(Run_Batch_Proof(), MODULE_STATUS_DONE);
  EXPECT_TRUE(Has_Line("KHPW_01.OLI", " Strebe 1: Winkel " OLI_THETA "╬\\1╬r = 10.0°  " OLI_ARROW "  15.0°  "_cp + kAdviceMarker));
  EXPECT_FALSE(Has_Line("KHPW_01.OLI", kInputError));
  EXPECT_EQ(Joint_Data.geometry.braces[0].angle, 10.0);
}
