// The component data file: the joint block as written, every older version
// read with the defaults of what it lacks, files newer than the program
// told apart from damaged ones, bounded reads, the save that never leaves a
// half-written file, and the two example components.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "host/cp850.h"
#include "itools/oligraphic.h"
#include "joint_fixture.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_file.h"

namespace {

std::string Example(const char* name) { return Read_File_Bytes(std::string(HP_SOURCE_DIR "/examples/") + name); }

class JointFile : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
    Batch_Mode_Flag = 1;                          // messages go to standard error
    Import_File_Flag = 0;
  }
  void TearDown() override {
    Free_Joint_Data(&a);
    Free_Joint_Data(&b);
    Batch_Mode_Flag = 0;
    JointTest::TearDown();
  }
  static std::string Written(const JointRecord* r) {
    MemFile out;
    EXPECT_EQ(Write_Joint_Data(out.get(), r), 0);
    return out.Text();
  }
  template <class W, class R>
  static std::string Block(W writer, const R* record) {
    MemFile out;
    EXPECT_EQ(writer(out.get(), record), 0);
    return out.Text();
  }
  static int Read(const std::string& bytes, JointRecord* r) {
    if (bytes.empty()) return Read_Joint_Data(nullptr, r);
    FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    const int result = Read_Joint_Data(in, r);
    std::fclose(in);
    return result;
  }
  // The place of the damage that the last read found, as the message names it.
  static std::string Damage_Place() {
    char place[200];
    Describe_Joint_Data_Damage(place, sizeof place);
    return place;
  }
  // The print list of the whole proof of r, with its drawing, as a run of
  // its own writes it.
  static std::string Proved(JointRecord* r) {
    r->print.graphic = 1;
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    const std::string text = Printed([&](OLIFile* f) { Print_Joint_Proof(r, f); });
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    return text;
  }
  JointRecord a{}, b{};
};

const std::string kZeroRow = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                             " 0.000000 0.000000 0.000000 0.000000\n";

}  // namespace

TEST_F(JointFile, TheDefaultJointWritesTheNewestBlock) {
  Set_Default_Joint_Data(&a);
  const JointGeometryRecord& g = a.geometry;
  std::string braces;
  for (int k = 0; k < 2; ++k)
    braces += Block(Write_Profile, &g.braces[k].profile) + " 0 40.000000 0 0.000000 0.000000\n" +
              Block(Write_Weld_Record, &g.braces[k].weld);
  EXPECT_EQ(Written(&a), " 9\n 0 1 1 0 0 1 2 0 0 1 1\n" + Block(Write_Safety_Factor_Record, &a.factors) +
                             Block(Write_Material_Record, &a.commonMaterial) + Block(Write_Weld_Record, &a.weld) +
                             " 0 0 2\n" + braces + " 0 0\n" + Block(Write_Profile, &g.chord) +
                             " 2 62.268281 0\n" + Block(Write_Plate_Record, &g.chordPlateData) +
                             Block(Write_Plate_Record, &g.sidePlateData) +
                             " 0 0 0 1 0 90.000000 1.000000 0 1 90.000000\n" +
                             Block(Write_Weld_Record, &g.chordWeld) + " 1\n 0\n 1\n " + std::string(40, '~') +
                             "\n" + kZeroRow + Block(Write_Print_Control, &a.print) + " 0 0 0 0\n");
  EXPECT_EQ(Write_Joint_Data(nullptr, &a), 1);
  MemFile out;
  EXPECT_EQ(Write_Joint_Data(out.get(), nullptr), 1);
}

TEST_F(JointFile, AWrittenJointReadsBackEqual) {
  Set_Default_Joint_Data(&a);
  a.useCidect = 1, a.validityOnly = 1, a.validityEnforced = 1, a.view3D = 1;
  a.geometry.hiddenToeWelded = 0, a.geometry.userReduction = 1, a.geometry.reductionFactor = 0.8;
  a.geometry.chordDistortionPrevented = 1;
  Set_Print_Remark(&a.print, "zwei Worte");
  // The data check that every read ends with spreads the common grade and
  // weld; after it the joint is what a read gives back.
  ASSERT_EQ(Check_Joint_Input_Data(&a, nullptr, 0, 0), 0);
  const std::string text = Written(&a);
  ASSERT_EQ(Read(text, &b), 0);
  EXPECT_EQ(b.useCidect, 1);
  EXPECT_EQ(b.validityOnly, 1);
  EXPECT_EQ(b.validityEnforced, 1);
  EXPECT_EQ(b.view3D, 1);
  EXPECT_EQ(b.geometry.chordDistortionPrevented, 1);
  EXPECT_STREQ(b.print.remark, "zwei Worte");
  // Library names come back padded to their field; else the block is the same.
  const std::string again = Written(&b);
  EXPECT_EQ(std::regex_replace(again, std::regex("([^~ ])~+\n"), "$1\n"), text);
  JointRecord c{};
  ASSERT_EQ(Read(again, &c), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&b.geometry, &c.geometry));
  EXPECT_EQ(Written(&c), again);
  Free_Joint_Data(&c);
}

TEST_F(JointFile, OlderVersionsTakeTheDefaultsOfWhatTheyLack) {
  Set_Default_Joint_Data(&a);
  a.geometry.spatialAngle = 60, a.geometry.reductionFactor = 0.8, a.geometry.hiddenToeWelded = 0;
  a.geometry.chordAngle = 70, a.geometry.avoidEccentricity = 0;
  a.view3D = 0, a.useCidect = 1;
  const std::string nine = Written(&a);
  // Version 0: item 12 ends after chordDistortionPrevented, no chord angle
  // and weld, and the block ends after the print control.
  const std::string item12 = " 0 0 0 0 0 60.000000 0.800000 0 0 70.000000\n";
  const size_t at = nine.find(item12);
  ASSERT_NE(at, std::string::npos);
  const std::string weld = Block(Write_Weld_Record, &a.geometry.chordWeld);
  const std::string tail = nine.substr(at + item12.size() + weld.size());
  std::string zero = " 0" + nine.substr(2, at - 2) + " 0 0 0\n" + tail;
  zero = zero.substr(0, zero.size() - std::strlen(" 0 0 0 1\n"));
  ASSERT_EQ(Read(zero, &b), 0);
  EXPECT_EQ(b.view3D, 1);
  EXPECT_EQ(b.geometry.reductionFactor, 1.0);
  EXPECT_EQ(b.geometry.spatialAngle, 90.0);
  EXPECT_EQ(b.geometry.hiddenToeWelded, 1);
  EXPECT_EQ(b.geometry.chordAngle, 90.0);
  EXPECT_EQ(b.useCidect, 0);
  EXPECT_EQ(b.geometry.avoidEccentricity, 0);
  // Version 8 has everything but the frame corner's angle and weld.
  const std::string eight = " 8" + nine.substr(2, at - 2) + " 0 0 0 0 0 60.000000 0.800000 0\n 0" + tail;
  ASSERT_EQ(Read(eight, &b), 0);
  EXPECT_EQ(b.geometry.hiddenToeWelded, 0);
  EXPECT_EQ(b.geometry.spatialAngle, 60.0);
  EXPECT_EQ(b.geometry.chordAngle, 90.0);
  EXPECT_EQ(b.useCidect, 1);
  EXPECT_EQ(b.view3D, 0);
}

TEST_F(JointFile, NewerFilesAreRefusedAndToldApartFromDamagedOnes) {
  Set_Default_Joint_Data(&a);
  const std::string nine = Written(&a);
  const std::string body = nine.substr(2);
  EXPECT_EQ(Read(" 10" + body, &b), 1);
  EXPECT_EQ(Joint_Data_Refused_As_Newer(), 1);
  EXPECT_EQ(b.checkWeldThickness, 1);
  EXPECT_EQ(Read(" 10000" + body, &b), 0);  // read as the newest
  EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
  EXPECT_EQ(b.geometry.chordAngle, 90.0);
  EXPECT_EQ(b.view3D, 0);
  EXPECT_EQ(b.geometry.gap, a.geometry.gap);
  // Cut in the load table: damaged, not newer.
  const size_t table = nine.find(" 1\n 0\n 1\n ~");
  ASSERT_NE(table, std::string::npos);
  EXPECT_EQ(Read(nine.substr(0, table + 12), &b), 1);
  EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
  // A load table newer than the program refuses the file as newer too.
  EXPECT_EQ(Read(Replaced(nine, " 1\n 0\n 1\n ~", " 3\n 0\n 1\n ~"), &b), 1);
  EXPECT_EQ(Joint_Data_Refused_As_Newer(), 1);
  // A negative version was the mark of a new component, and one beyond the
  // integers read as negative: the window saved the default joint over the
  // file.  Either is damage of the first field, as is a version that is no
  // number.
  for (const char* version : {" -1", " 2147483648", " -2147483649", " neun"}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(Read(version + body, &b), 1);
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
    char place[200];
    Describe_Joint_Data_Damage(place, sizeof place);
    EXPECT_STREQ(place, "Zeile 1, Block 1 (Knotenoptionen), Feld Version");
  }
  // The weld throats are always checked after a read.
  EXPECT_EQ(Read(Replaced(nine, " 0 1 1 0 0 1 2 0 0 1 1\n", " 0 1 1 0 0 1 2 0 0 0 1\n"), &b), 0);
  EXPECT_EQ(b.checkWeldThickness, 1);
  for (const std::string& bad : {std::string(""), std::string("x"), std::string(" 9\n 0 1\n")}) {
    b.checkWeldThickness = 0;
    EXPECT_EQ(Read(bad, &b), 1) << bad;
    EXPECT_EQ(b.checkWeldThickness, 1);
  }
  EXPECT_EQ(Read_Joint_Data(nullptr, nullptr), 1);
}

TEST_F(JointFile, CountsKindsAndTypesOutsideTheirRangesAreReadErrors) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string rhsk = Example("RHSK_01.INP");
  const struct {
    const std::string* text;
    const char *from, *to;
  } cases[] = {
      {&khpt, " 0 0 1\n", " 0 0 4\n"},          // four braces
      {&khpt, " 0 0 1\n", " 0 0 -1\n"},
      {&khpt, " 0 0 1\n", " 5 0 1\n"},          // brace kind
      {&khpt, " 0 0 1\n", " -1 0 1\n"},
      {&rhsk, " 1 0\n", " 5 0\n"},              // chord kind
      {&khpt, " 0 0.000000 0\n", " 7 0.000000 0\n"},  // joint type
      {&khpt, " 0 0.000000 0\n", " -1 0.000000 0\n"},
      {&khpt, " 0 0.000000 0\n", " 0 0.000000 2\n"},  // overlapped brace
      {&khpt, " 0 0.000000 0\n", " 0 nan 0\n"},
      {&khpt, " 1\n 0\n 2\n Druck", " 1\n 0\n 0\n Druck"},  // load count
      {&khpt, " 1\n 0\n 2\n Druck", " 1\n 0\n 10001\n Druck"},
      {&khpt, " Druck~", " Druck~~"},                         // a name of 41 characters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(Replaced(*c.text, c.from, c.to), &b), 1) << c.to;
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0) << c.to;
  }
  // A table at the limit is allocated and read until the file ends.
  EXPECT_EQ(Read(Replaced(khpt, " 1\n 0\n 2\n Druck", " 1\n 0\n 10000\n Druck"), &b), 1);
}

// The factors, the common material, the common weld, the chord plate and
// the print settings are the first such blocks of the example.
TEST_F(JointFile, NumbersThatAreNotFiniteOrOutsideTheirFieldsAreReadErrors) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string factors = " 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000";
  const std::string material = " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000";
  const std::string weld = " 0 5.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000";
  const std::string plate = " 0\n 0.000000 0.000000 0.000000\n";
  const std::string print = " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000";
  const struct {
    const std::string* from;
    const char* to;
  } cases[] = {
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 nan"},  // gM5
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 inf"},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 -1.0"},
      {&factors, " 1.000000 -inf 1.250000 1.250000 1.000000 1.000000"},
      {&material, " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 nan"},  // fy
      {&material, " 0 0 0.000000 0.000000 0.800000 inf 0.300000 80769.230769 1.200000 235.000000"},      // E
      {&material, " 0 0 0.000000 0.000000 2.500000 210000.000000 0.300000 80769.230769 1.200000 235.000000"},  // betaW
      {&material, " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 -235.0"},
      {&weld, " 0 nan 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000"},  // throat
      {&weld, " 0 -5.0 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000"},
      {&weld, " 0 5.000000 0.000000 0.000000 0 0 180.0 0.000000 1 0.000000"},  // opening angle
      {&weld, " 0 5.000000 0.000000 0.000000 0 0 90.000000 inf 1 0.000000"},   // length
      {&weld, " 4 5.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000"},  // kind
      {&plate, " 0\n nan 0.000000 0.000000\n"},
      {&plate, " 0\n 0.000000 -1.0 0.000000\n"},
      {&print, " 1 0 1 1 3 inf 0 1 1 1 1 1 0 1 0.000000"},           // scale
      {&print, " 1 0 1 1 3 nan 0 1 1 1 1 1 0 1 0.000000"},
      {&print, " 1 0 1 1 3 -1.0 0 1 1 1 1 1 0 1 0.000000"},
      {&print, " 1 0 1 1 3 0.000000 0 1 1 1 1 -2147483648 0 1 0.000000"},  // detailed case
      {&print, " 1 0 1 1 3 0.000000 0 1 1 1 1 2 0 1 0.000000"},
      {&print, " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 10.5"},            // tolerance
      {&print, " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 nan"},
      {&print, " 1 0 1 1 5 0.000000 0 1 1 1 1 1 0 1 0.000000"},        // result mode
      {&print, " 2 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000"},        // a switch
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(Replaced_Nth(khpt, *c.from, c.to, 1), &b), 1) << c.to;
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0) << c.to;
    EXPECT_EQ(Joint_Data_Refused_For_Load_Count(), 0) << c.to;
  }
  // The limits themselves are values: betaW 2, the opening angle 179°,
  // combination 999999 in detail, a tolerance of 10 percent.
  for (const auto& [from, to] : {std::pair{&material, " 0 1 0.000000 0.000000 2.000000 210000.000000 0.300000 "
                                                      "80769.230769 1.200000 235.000000"},
                                 std::pair{&weld, " 0 5.000000 0.000000 0.000000 0 0 179.0 0.000000 1 0.000000"},
                                 std::pair{&print, " 1 0 1 1 3 0.000000 0 1 1 1 1 -999999 0 1 10.0"}})
    EXPECT_EQ(Read(Replaced_Nth(khpt, *from, to, 1), &b), 0) << to;
  EXPECT_EQ(b.print.detailedCase, -999999);
  EXPECT_EQ(b.print.tolerance, 10.0);
}

// Every number of the file lies within the bound of its field, so that no
// infinity, NaN or number of hundreds of digits reaches the proof: grades
// of the grade table, switches 0 or 1, partial factors from 0.01, sizes,
// forces and moments, angles and the drawing's scale within bounds far
// beyond any real joint.  The place of the damage is named as the reader
// names it, with the field also where a record inside the block is read
// (lines of examples/KHPT_01.INP).
TEST_F(JointFile, NumbersBeyondTheBoundsOfTheirFieldsAreReadErrorsAtTheirPlace) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string options = " 0 1 1 0 0 1 2 0 0 1 1\n";
  const std::string factors = " 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000";
  const std::string common = " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000";
  const std::string weld = " 0 5.000000 0.000000";
  const std::string brace = " 0 9 88.900000 5.000000";
  const std::string weld_switches = " 0.000000 0 0 90.000000 0.000000 1";
  const std::string profile_switches = " 0 9 88.900000 5.000000 0.000000 0.000000 0.000000 0.000000 1";
  const std::string hot_finished = " 0 0\n 0\n 0 90.000000";
  const std::string chord = " 0 9 168.300000 10.000000";
  const std::string line = " 0 90.000000 0 0.000000 5.000000";
  const std::string type = " 0 0.000000 0\n";
  const std::string plate = " 0\n 0.000000 0.000000 0.000000\n";
  const std::string geometry = " 0 0 0 0 0 90.000000 1.000000 0 1 90.000000";
  const std::string load = " -300000.000000 0.000000 0.000000 -300000.000000";
  const std::string print = " 1 0 1 1 3 0.000000 0";
  const std::string print_line = " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000";
  const std::string late = " 0 0 0 0\n\n";
  const std::string label = "~\n 0\n 3\n";            // the common material's label and buckling class
  const std::string available = " 0.000000 1\n";     // brace 1's r2 and the catalogue's availability
  const std::string table = " 1\n 0\n 2\n Druck";    // the load table's version, unit and count
  const std::string gM5 = "Zeile 5, Block 2 (Teilsicherheitsbeiwerte), Feld gM5";
  const std::string material = "Zeile 7, Block 3 (Material), Feld ", grade = material + "grade";
  const std::string loads = "Zeile 60, Block 11 (Lastkombinationen), Feld ";
  const std::string scale = "Zeile 64, Block 12 (Druckeinstellungen), Feld scale";
  const struct {
    const std::string* from;
    std::string to, place;
  } cases[] = {
      {&options, " 0 1 2 0 0 1 2 0 0 1 1\n", "Zeile 2, Block 1 (Knotenoptionen), Feld checkJoint"},
      {&options, " 0 1 1 0 0 1 3 0 0 1 1\n", "Zeile 2, Block 1 (Knotenoptionen), Feld sectionMethod"},
      {&options, " 0 1 1 0 0 1 2 0 5 1 1\n", "Zeile 2, Block 1 (Knotenoptionen), Feld weldMethod"},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 0.000000", gM5},  // γM5 = 0
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 -0.0", gM5},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 10.5", gM5},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 1e300", gM5},
      // Below 0.01, the least that the factor fields show and the file
      // keeps: 1e-300 would be written back as 0.000000.
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 1e-300", gM5},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 0.004", gM5},
      {&factors, " 1.000000 1.100000 1.250000 1.250000 1.000000 0.009999", gM5},
      {&common, " 99 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000", grade},
      {&common, " 48 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000", grade},
      {&common, " -1 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000", grade},
      {&common, " 0 2 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000",
       material + "userDefined"},
      {&common, " 0 -1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000",
       material + "userDefined"},
      {&common, " 0 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 1e300", material + "fy40"},
      {&common, " 0 1 0.000000 0.000000 0.800000 1e300 0.300000 80769.230769 1.200000 235.000000", material + "E"},
      {&weld, " 0 1e300 0.000000", "Zeile 11, Block 4 (Schweißnaht), Feld throat"_cp},
      {&weld_switches, " 0.000000 2 0 90.000000 0.000000 1", "Zeile 11, Block 4 (Schweißnaht), Feld throughWelded"_cp},
      {&weld_switches, " 0.000000 0 0 90.000000 0.000000 3", "Zeile 11, Block 4 (Schweißnaht), Feld fullLength"_cp},
      {&profile_switches, " 0 9 88.900000 5.000000 0.000000 0.000000 0.000000 0.000000 2",
       "Zeile 15, Block 6 (Strebe 1, Profil), Feld rolled"},
      {&hot_finished, " 0 0\n 2\n 0 90.000000", "Zeile 23, Block 6 (Strebe 1, Profil), Feld hot_finished"},
      {&hot_finished, " 3 0\n 0\n 0 90.000000", "Zeile 22, Block 6 (Strebe 1, Profil), Feld through_welded_o"},
      {&brace, " 0 9 1e300 5.000000", "Zeile 15, Block 6 (Strebe 1, Profil), Feld h"},
      {&brace, " 0 9 88.900000 -1e300", "Zeile 15, Block 6 (Strebe 1, Profil), Feld t_w"},
      {&chord, " 0 9 100000.1 10.000000", "Zeile 30, Block 7 (Gurt, Profil), Feld h"},
      {&line, " 2 90.000000 0 0.000000 5.000000", "Zeile 24, Block 6 (Strebe 1), Feld turned"},
      {&line, " 0 1e300 0 0.000000 5.000000", "Zeile 24, Block 6 (Strebe 1), Feld angle"},
      {&line, " 0 360.1 0 0.000000 5.000000", "Zeile 24, Block 6 (Strebe 1), Feld angle"},
      {&line, " 0 90.000000 0 1e300 5.000000", "Zeile 24, Block 6 (Strebe 1), Feld stiffenerThickness"},
      {&line, " 0 90.000000 0 0.000000 -5.0", "Zeile 24, Block 6 (Strebe 1), Feld stiffenerWeld"},
      {&type, " 0 1e300 0\n", "Zeile 39, Block 8 (Knotentyp und Spalt), Feld gap"},
      {&type, " 0 -10000000.1 0\n", "Zeile 39, Block 8 (Knotentyp und Spalt), Feld gap"},
      {&plate, " 0\n 1e300 0.000000 0.000000\n", "Zeile 41, Block 9 (Bleche, Gurtlamelle), Feld t"},
      {&geometry, " 2 0 0 0 0 90.000000 1.000000 0 1 90.000000", "Zeile 52, Block 10 (Geometrieoptionen), Feld chordPlate"},
      {&geometry, " 0 0 0 0 0 1e300 1.000000 0 1 90.000000", "Zeile 52, Block 10 (Geometrieoptionen), Feld spatialAngle"},
      {&geometry, " 0 0 0 0 0 90.000000 1.500000 0 1 90.000000",
       "Zeile 52, Block 10 (Geometrieoptionen), Feld reductionFactor"},
      {&geometry, " 0 0 0 0 0 90.000000 1.000000 0 1 -90.0", "Zeile 52, Block 10 (Geometrieoptionen), Feld chordAngle"},
      {&load, " -1e300 0.000000 0.000000 -300000.000000", loads + "N0,l"},
      {&load, " -300000.000000 0.000000 0.000000 1e300", loads + "N0,r"},
      {&load, " -100000000000.1 0.000000 0.000000 -300000.000000", loads + "N0,l"},    // beyond 1e11 N
      {&load, " -300000.000000 100000000000000.1 0.000000 -300000.000000", loads + "M0,l"},  // beyond 1e14 Nmm
      {&print, " 1 0 1 1 3 1e300 0", scale},
      {&print, " 1 0 1 1 3 1000.1 0", scale},
      {&late, " 2 0 0 0\n\n", "Zeile 66, Block 13 (letzte Optionen), Feld view3D"},
      {&late, " 0 0 0 -1\n\n", "Zeile 66, Block 13 (letzte Optionen), Feld useCidect"},
      // Every switch and unit against its list: the load units 0 kN and kNm,
      // 1 kN and kNcm, 2 N and Nm; an aluminium's buckling class A or B;
      // the catalogue there or not.
      {&table, " 1\n 7\n 2\n Druck", "Zeile 57, Block 11 (Lastkombinationen), Feld loadUnit"},
      {&table, " 1\n 3\n 2\n Druck", "Zeile 57, Block 11 (Lastkombinationen), Feld loadUnit"},
      {&table, " 1\n -1\n 2\n Druck", "Zeile 57, Block 11 (Lastkombinationen), Feld loadUnit"},
      {&table, " 1\n -2147483648\n 2\n Druck", "Zeile 57, Block 11 (Lastkombinationen), Feld loadUnit"},
      {&label, "~\n 2\n 3\n", "Zeile 9, Block 3 (Material), Feld bucklingClass"},
      {&available, " 0.000000 2\n", "Zeile 21, Block 6 (Strebe 1, Profil), Feld available"},
      // Integers beyond int are beyond their fields, not wrapped into them:
      // 2^32 + 2 is not joint type 2, 2^32 + 1 not the switch 1, 2^32 not
      // grade 0, -(2^32 - 1) not combination 1 in detail, 2^32 + 2 not two
      // combinations.
      {&type, " 4294967298 0.000000 0\n", "Zeile 39, Block 8 (Knotentyp und Spalt), Feld jointType"},
      {&options, " 0 4294967297 1 0 0 1 2 0 0 1 1\n", "Zeile 2, Block 1 (Knotenoptionen), Feld uniformGrade"},
      {&common, " 4294967296 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000",
       grade},
      {&print_line, " 1 0 1 1 3 0.000000 0 1 1 1 1 -4294967295 0 1 0.000000",
       "Zeile 64, Block 12 (Druckeinstellungen), Feld detailedCase"},
      {&table, " 1\n 0\n 4294967298\n Druck", "Zeile 58, Block 11 (Lastkombinationen), Feld loadCount"},
      {&brace, " 4294967296 9 88.900000 5.000000", "Zeile 15, Block 6 (Strebe 1, Profil), Feld source"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(Read(Replaced_Nth(khpt, *c.from, c.to, 1), &b), 1);
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
    char place[200];
    Describe_Joint_Data_Damage(place, sizeof place);
    EXPECT_EQ(std::string(place), c.place);
  }
  // The bounds themselves are values: the last row of the grade table
  // (S420 NC, fy = 460 N/mm² up to 40 mm), a factor of 10, a section of
  // 100 m, 10 km of overlap, 1e11 N and 1e14 Nmm, the scale 1:1000.
  const std::string own_factors = " 1\n" + factors;
  const std::pair<const std::string*, std::string> limits[] = {
      {&common, " 47 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000"},
      {&own_factors, " 0\n 1.000000 1.100000 1.250000 1.250000 1.000000 10.0"},  // not those of the annex
      {&chord, " 0 9 100000.0 10.000000"},
      {&type, " 0 -10000000.0 0\n"},
      {&load, " -100000000000.0 100000000000000.0 0.000000 100000000000.0"},
      {&print, " 1 0 1 1 3 1000.0 0"},
  };
  std::string all = khpt;
  for (const auto& [from, to] : limits) all = Replaced_Nth(all, *from, to, 1);
  ASSERT_EQ(Read(all, &b), 0);
  EXPECT_EQ(b.commonMaterial.grade, 47);
  EXPECT_EQ(b.commonMaterial.fy, 460.0);
  EXPECT_EQ(b.factors.gM5, 10.0);
  EXPECT_EQ(b.geometry.chord.h, 100000.0);
  EXPECT_EQ(b.loads[0].N0l, -1e11);
  EXPECT_EQ(b.loads[0].M0l, 1e14);
  EXPECT_EQ(b.loads[0].N0r, 1e11);
  EXPECT_EQ(b.print.scale, 1000.0);
  // A T joint has no gap: the overlap of 10 km is read and then cleared.
  EXPECT_EQ(b.geometry.gap, 0.0);
}

namespace {

// Every number of the data file that the record keeps, named, in file
// order (the reserved values are not kept).
using Numbers = std::vector<std::pair<std::string, double>>;

void Add_Material(Numbers& n, const std::string& at, const MaterialRecord& m) {
  const std::pair<const char*, double> fields[] = {
      {"grade", m.grade}, {"userDefined", m.userDefined}, {"betaW", m.betaW},       {"E", m.E},
      {"nu", m.nu},       {"G", m.G},                     {"alphaT", m.alphaT},     {"fy40", m.fy40},
      {"fu40", m.fu40},   {"fy80", m.fy80},               {"fu80", m.fu80},         {"fyOver80", m.fyOver80},
      {"fuOver80", m.fuOver80}, {"bucklingClass", m.bucklingClass}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
}

void Add_Weld(Numbers& n, const std::string& at, const WeldRecord& w) {
  const std::pair<const char*, double> fields[] = {
      {"kind", w.kind},           {"throat", w.throat},         {"holeDiameter", w.holeDiameter},
      {"holeLength", w.holeLength}, {"throughWelded", w.throughWelded}, {"openingAngle", w.openingAngle},
      {"length", w.length},       {"fullLength", w.fullLength}, {"penetration", w.penetration}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
}

void Add_Profile(Numbers& n, const std::string& at, const ProfileRecord& p) {
  const std::pair<const char*, double> fields[] = {
      {"source", p.source}, {"type", p.type}, {"h", p.h},       {"t_w", p.t_w}, {"b_fo", p.b_fo},
      {"t_fo", p.t_fo},     {"b_fu", p.b_fu}, {"t_fu", p.t_fu}, {"rolled", p.rolled}, {"r", p.r},
      {"a_o", p.a_o},       {"a_u", p.a_u}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
  Add_Material(n, at + "material.", p.material);
  const std::pair<const char*, double> later[] = {
      {"r2", p.r2},         {"available", p.library_available}, {"overhang_o", p.overhang_o},
      {"overhang_u", p.overhang_u}, {"through_welded_o", p.through_welded_o},
      {"through_welded_u", p.through_welded_u}, {"hot_finished", p.hot_finished}};
  for (const auto& [name, v] : later) n.emplace_back(at + name, v);
}

void Add_Plate(Numbers& n, const std::string& at, const PlateRecord& p) {
  for (const auto& [name, v] : {std::pair{"t", p.t}, std::pair{"b", p.b}, std::pair{"l", p.l}}) n.emplace_back(at + name, v);
  Add_Material(n, at + "material.", p.material);
}

Numbers Numbers_Of(const JointRecord& r) {
  Numbers n;
  const std::pair<const char*, double> options[] = {
      {"uniformGrade", r.uniformGrade},   {"checkJoint", r.checkJoint},         {"validityNotChecked", r.validityNotChecked},
      {"noEccentricityMoment", r.noEccentricityMoment}, {"checkSections", r.checkSections},
      {"sectionMethod", r.sectionMethod}, {"checkWelds", r.checkWelds},         {"weldMethod", r.weldMethod},
      {"checkWeldThickness", r.checkWeldThickness},     {"uniformWelds", r.uniformWelds}};
  for (const auto& [name, v] : options) n.emplace_back(name, v);
  const SafetyFactorRecord& f = r.factors;
  const std::pair<const char*, double> factors[] = {
      {"fromCode", f.fromCode}, {"gM0", f.gM0}, {"gM1", f.gM1},       {"gM2", f.gM2},       {"gM3", f.gM3},
      {"gM4", f.gM4},           {"gM5", f.gM5}, {"gM6ser", f.gM6ser}, {"gM7", f.gM7},       {"gM3ser", f.gM3ser},
      {"gMser", f.gMser},       {"gMfi", f.gMfi}};
  for (const auto& [name, v] : factors) n.emplace_back(name, v);
  Add_Material(n, "commonMaterial.", r.commonMaterial);
  Add_Weld(n, "weld.", r.weld);
  const JointGeometryRecord& g = r.geometry;
  for (const auto& [name, v] : {std::pair{"braceKind", g.braceKind}, std::pair{"plateOrientation", g.plateOrientation},
                                std::pair{"braceCount", g.braceCount}})
    n.emplace_back(name, v);
  for (int k = 0; k < Get_Braces_In_Use(&g); ++k) {
    const MemberRecord& b = g.braces[k];
    const std::string at = "brace" + std::to_string(k + 1) + ".";
    Add_Profile(n, at, b.profile);
    const std::pair<const char*, double> line[] = {{"turned", b.turned},
                                                   {"angle", b.angle},
                                                   {"stiffeners", b.stiffeners},
                                                   {"stiffenerThickness", b.stiffenerThickness},
                                                   {"stiffenerWeld", b.stiffenerWeld}};
    for (const auto& [name, v] : line) n.emplace_back(at + name, v);
    Add_Weld(n, at + "weld.", b.weld);
  }
  n.emplace_back("chordKind", g.chordKind);
  n.emplace_back("chordTurned", g.chordTurned);
  Add_Profile(n, "chord.", g.chord);
  const std::pair<const char*, double> type[] = {{"jointType", g.jointType}, {"gap", g.gap},
                                                 {"overlappedBrace", g.overlappedBrace}};
  for (const auto& [name, v] : type) n.emplace_back(name, v);
  Add_Plate(n, "chordPlateData.", g.chordPlateData);
  Add_Plate(n, "sidePlateData.", g.sidePlateData);
  const std::pair<const char*, double> geometry[] = {
      {"chordPlate", g.chordPlate},           {"sidePlates", g.sidePlates},
      {"chordDistortionPrevented", g.chordDistortionPrevented}, {"avoidEccentricity", g.avoidEccentricity},
      {"spatial", g.spatial},                 {"spatialAngle", g.spatialAngle},
      {"reductionFactor", g.reductionFactor}, {"userReduction", g.userReduction},
      {"hiddenToeWelded", g.hiddenToeWelded}, {"chordAngle", g.chordAngle}};
  for (const auto& [name, v] : geometry) n.emplace_back(name, v);
  Add_Weld(n, "chordWeld.", g.chordWeld);
  n.emplace_back("loadUnit", r.loadUnit);
  n.emplace_back("loadCount", r.loadCount);
  for (int i = 0; i < r.loadCount; ++i) {
    const LoadCaseRow& l = r.loads[i];
    const std::pair<const char*, double> row[] = {
        {"N0,l", l.N0l}, {"M0,l", l.M0l}, {"V0,l", l.V0l}, {"N0,r", l.N0r},   {"M0,r", l.M0r},   {"V0,r", l.V0r},
        {"N1", l.N1},    {"N2", l.N2},    {"N3", l.N3},    {"Mip,1", l.Mip1}, {"Vip,1", l.Vip1}, {"Mop,1", l.Mop1},
        {"Vop,1", l.Vop1}};
    for (const auto& [name, v] : row) n.emplace_back("row" + std::to_string(i + 1) + "." + name, v);
  }
  const PrintControlRecord& p = r.print;
  const std::pair<const char*, double> print[] = {
      {"graphic", p.graphic},       {"additionalInfo", p.additionalInfo}, {"partialFactors", p.partialFactors},
      {"inputParameters", p.inputParameters}, {"resultMode", p.resultMode}, {"scale", p.scale},
      {"annexParameters", p.annexParameters}, {"rules", p.rules},       {"designValues", p.designValues},
      {"intermediateResults", p.intermediateResults}, {"sketches", p.sketches},
      {"detailedCase", p.detailedCase}, {"noNumbering", p.noNumbering}, {"photorealistic", p.photorealistic},
      {"tolerance", p.tolerance}};
  for (const auto& [name, v] : print) n.emplace_back(name, v);
  const std::pair<const char*, double> late[] = {{"view3D", r.view3D}, {"validityOnly", r.validityOnly},
                                                 {"validityEnforced", r.validityEnforced}, {"useCidect", r.useCidect}};
  for (const auto& [name, v] : late) n.emplace_back(name, v);
  return n;
}

// The text with a digit appended to every number that has decimals: each
// is then one that the file's six decimals cannot keep.
std::string With_Seventh_Decimal(const std::string& text, char digit) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const bool in_number = std::isdigit(static_cast<unsigned char>(text[i]));
    const bool ends = i + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!in_number || !ends) continue;
    size_t start = i;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.')) --start;
    if (text.substr(start, i + 1 - start).find('.') != std::string::npos) out += digit;
  }
  return out;
}

}  // namespace

// What the reader takes, the writer writes back to the same value: every
// number of the file is taken as its six decimals keep it, so that a
// joint read, written and read again is the same record to the last bit,
// and written again the same bytes.  The numbers here have a seventh
// decimal, 4, which six decimals round off; a brace angle of 1e-9° is
// written as 0.000000 and is read as that 0 (which the data check then
// refuses, in the file read first and in the one saved alike): taken as
// 1e-9, the proof raised it to 15° and took the weld's opening angle from
// it, the file saved of it read 0 and an opening angle of 90°.
TEST_F(JointFile, EveryNumberReadIsWrittenBackToTheSameValue) {
  const std::string khpt = Example("KHPT_01.INP"), rhsk = Example("RHSK_01.INP");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"T joint, seventh decimals", With_Seventh_Decimal(khpt, '4')},
      {"K joint, seventh decimals", With_Seventh_Decimal(rhsk, '4')},
      {"brace angle 1e-9", Replaced(khpt, " 0 90.000000 0 0.000000 5.000000", " 0 1e-9 0 0.000000 5.000000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.text, khpt);
    ASSERT_EQ(Read(c.text, &a), 0);
    const std::string written = Written(&a);
    ASSERT_EQ(Read(written, &b), 0);
    const Numbers first = Numbers_Of(a), again = Numbers_Of(b);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].first, again[i].first);
      EXPECT_EQ(std::bit_cast<uint64_t>(first[i].second), std::bit_cast<uint64_t>(again[i].second))
          << first[i].first << ": " << first[i].second << " read back as " << again[i].second;
    }
    EXPECT_EQ(Written(&b), written);
  }
  // The written file of the 1e-9° brace: the angle as the 0 it was read
  // as, the weld's opening angle as before.
  ASSERT_EQ(Read(cases[2].text, &a), 0);
  EXPECT_EQ(a.geometry.braces[0].angle, 0.0);
  EXPECT_EQ(Written(&a), Replaced(khpt.substr(0, khpt.find("\n\nACTIV")), " 0 90.000000 0 0.000000 5.000000",
                                  " 0 0.000000 0 0.000000 5.000000"));
}

// An editor that saves the file as UTF-8 may put a byte order mark first:
// the file reads as without it, and a damaged one names the same place.
TEST_F(JointFile, AByteOrderMarkBeforeTheFileIsPassedOver) {
  const std::string khpt = Example("KHPT_01.INP"), mark = "\xEF\xBB\xBF";
  ASSERT_EQ(Read(khpt, &a), 0);
  ASSERT_EQ(Read(mark + khpt, &b), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Read(mark + Replaced(khpt, " 0 90.000000 0 0.000000 5.000000", " 0 90.000000 2 0.000000 5.000000"), &b),
            1);
  char place[200];
  Describe_Joint_Data_Damage(place, sizeof place);
  EXPECT_STREQ(place, "Zeile 24, Block 6 (Strebe 1), Feld stiffeners");
}

namespace {

// The text with every line break written as CR LF.
std::string With_Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

}  // namespace

namespace {

// The example RHSK with letters of code page 850 in a word of every kind:
// the first combination's name "Lk ü", the common material's label
// "Stahl Ä", brace 1's profile name "RR Größe" and the remark "Prüfung
// über Knoten", each padded as the program pads it.
std::string Rhsk_With_Umlauts() {
  std::string text = Example("RHSK_01.INP");
  text = Replaced(text, " Lk~1" + std::string(36, '~') + "\n", " Lk~\x81" + std::string(36, '~') + "\n");
  text = Replaced_Nth(text, " " + std::string(25, '~') + "\n", " Stahl~\x8E" + std::string(18, '~') + "\n", 1);
  text = Replaced_Nth(text, " " + std::string(39, '~') + "\n", " RR~Gr\x94\xE1" "e" + std::string(31, '~') + "\n", 1);
  return Replaced(text, " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 19 Pr\x81" "fung~\x81" "ber~Knoten\n");
}

}  // namespace

// An editor on Linux saves the data file in UTF-8, in which an umlaut takes
// two bytes: "Lk ü", padded to the 40 characters of a combination's name,
// grew beyond them, and the file was refused ("Datei beschädigt in Zeile
// 73, Block 11 (Lastkombinationen), Feld Name").  The file reads as the
// same file in code page 850, its name, label, profile name and remark
// (whose length counts characters) alike, with or without a byte order
// mark and with CR LF line ends; it is written back in code page 850 and
// proves the same.
TEST_F(JointFile, AFileSavedInUtf8ReadsAsTheSameFileInCodePage850) {
  const std::string in_cp850 = Rhsk_With_Umlauts();
  ASSERT_EQ(Read(in_cp850, &a), 0);
  EXPECT_STREQ(a.loads[0].name, "Lk \x81");
  EXPECT_STREQ(a.print.remark, "Pr\x81" "fung \x81" "ber Knoten");
  EXPECT_EQ(std::string(a.geometry.braces[0].profile.name), "RR Gr\x94\xE1" "e" + std::string(31, ' '));
  EXPECT_EQ(std::string(a.commonMaterial.label), "Stahl \x8E" + std::string(18, ' '));
  const std::string written = Written(&a);
  EXPECT_NE(written.find("\n Lk~\x81" + std::string(36, '~') + "\n"), std::string::npos);
  EXPECT_NE(written.find("\n 19 Pr\x81" "fung~\x81" "ber~Knoten\n"), std::string::npos);
  const std::string proof = Proved(&a);
  const std::string in_utf8 = cp850::To_Utf8(in_cp850.c_str());
  ASSERT_NE(in_utf8.find(" Lk~\xC3\xBC~~"), std::string::npos);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"UTF-8", in_utf8},
      {"UTF-8 after a byte order mark", "\xEF\xBB\xBF" + in_utf8},
      {"UTF-8 with CR LF", With_Crlf(in_utf8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0) << Damage_Place();
    EXPECT_EQ(Written(&b), written);
    EXPECT_EQ(Proved(&b), proof);
  }
}

// "├╝" of code page 850 (C3 BC) is "ü" in UTF-8: in a file of code page
// 850 the two stay two.  Every file the program saves ends with the annex
// name between « and » of code page 850, and 0xAE after a line break
// begins no UTF-8 sequence, so its words are read in code page 850 and
// written back unchanged; so is a file with any other byte beyond ASCII
// that no UTF-8 sequence holds.  Only a file whose every byte beyond ASCII
// belongs to a UTF-8 sequence is read in UTF-8: without the annex section
// and without another such byte, the name has the very bytes of "Lk ü" in
// UTF-8, and is "Lk ü".
TEST_F(JointFile, TwoCharactersOfCodePage850StayTwoInAFileOfCodePage850) {
  const std::string name = " Lk~1" + std::string(36, '~') + "\n", in_boxes = " Lk~\xC3\xBC" + std::string(35, '~') + "\n";
  const std::string boxes = Replaced(Example("RHSK_01.INP"), name, in_boxes);
  const std::string block = boxes.substr(0, boxes.find("\n\nACTIV"));
  const std::string remark = Replaced(block, " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 1 \x81\n");
  const struct {
    const char* what;
    std::string text, name, written;
  } cases[] = {
      {"saved by the program", boxes, "Lk \xC3\xBC", block},
      {"a u umlaut of code page 850 in the remark", remark, "Lk \xC3\xBC", remark},
      {"nothing else beyond ASCII", block, "Lk \x81", Replaced(block, in_boxes, " Lk~\x81" + std::string(36, '~') + "\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0);
    EXPECT_STREQ(b.loads[0].name, c.name.c_str());
    EXPECT_EQ(Written(&b), c.written);
  }
}

// A text that is neither code page 850 nor UTF-8 refuses the file as damage
// does, and the message says so with its place: in a file in UTF-8 a
// character that code page 850 lacks (an en dash, the euro sign), which
// the file could not keep, in any text; in a file of code page 850 (one of
// its bytes belongs to no UTF-8 sequence) a word that fits its field only
// as UTF-8.  A name too long either way is damage (lines of
// examples/RHSK_01.INP).
TEST_F(JointFile, ATextNeitherInCodePage850NorInUtf8IsSaidWithItsPlace) {
  const std::string in_utf8 = cp850::To_Utf8(Rhsk_With_Umlauts().c_str());
  const std::string en_dash = "\xE2\x80\x93", euro = "\xE2\x82\xAC", tildes = std::string(36, '~');
  const std::string name = " Lk~\xC3\xBC" + tildes + "\n";
  // The example with only the name "Lk ü" in UTF-8, its remark "ü" in
  // code page 850.
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string mixed = Replaced(Replaced(rhsk, " Lk~1" + std::string(36, '~') + "\n", name),
                                     " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 1 \x81\n");
  const auto neither = [](const std::string& place) {
    return "Text in " + place + " nicht in Codepage 850 und nicht UTF-8";
  };
  const std::string at_name = "Zeile 73, Block 11 (Lastkombinationen), Feld Name";
  const struct {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"an en dash in a name", Replaced(in_utf8, name, " Lk~" + en_dash + tildes + "\n"), neither(at_name)},
      {"the euro sign in a label", Replaced(in_utf8, " Stahl~\xC3\x84", " Stahl~" + euro),
       neither("Zeile 8, Block 3 (Material), Feld label")},
      {"an en dash in a profile name", Replaced(in_utf8, " RR~Gr", " RR~" + en_dash),
       neither("Zeile 16, Block 6 (Strebe 1, Profil), Feld name")},
      {"an en dash in the remark", Replaced(in_utf8, "Pr\xC3\xBC" "fung~", "Pr\xC3\xBC" "fung" + en_dash),
       neither("Zeile 77, Block 12 (Druckeinstellungen), Feld remark")},
      {"a name in UTF-8 in a file of code page 850", mixed, neither(at_name)},
      {"a name of 41 characters in code page 850", Replaced(rhsk, " Lk~1~", " Lk~1~~"),
       "Datei beschädigt in "_cp + at_name},
      {"a name of 41 characters in UTF-8", Replaced(in_utf8, name, " Lk~\xC3\xBC~" + tildes + "\n"),
       "Datei beschädigt in "_cp + at_name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Read(c.text, &b), 1);
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
    char reason[200];
    Describe_Joint_Data_Refusal(reason, sizeof reason);
    EXPECT_EQ(std::string(reason), c.reason);
  }
}

// The place of the damage is the line and the field where reading failed.
// A number ends where its field ends, at white space or the end of the
// file: "1.0x0000" is a damaged γM0, not γM0 = 1.0 and a damaged γM1
// after it, and so is a NUL byte in a number, which ended it for the C
// library: "1.000000", NUL, "x" was proved as γM0 = 1.0, and a NUL in
// place of the blank between γM0 and γM1 named a field after them.  Line
// breaks carry no meaning, so a missing version on an empty first line
// takes the options' first value as the version, and the options shift
// until checkSections takes the 2 of the section method.  Values missing
// at the end are missing at the last line that holds anything, however
// many empty lines follow it (lines of examples/KHPT_01.INP).
TEST_F(JointFile, TheDamageIsPlacedAtTheLineAndFieldWhereReadingFailed) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string factors = " 1.000000 1.100000 1.250000";
  const std::string line = " 0 90.000000 0 0.000000 5.000000\n";
  const std::string options = " 0 1 1 0 0 1 2 0 0 1 1\n";
  const std::string load = " -300000.000000 0.000000";
  const std::string gM0 = "Zeile 5, Block 2 (Teilsicherheitsbeiwerte), Feld gM0";
  const std::string version = "Zeile 1, Block 1 (Knotenoptionen), Feld Version";
  const std::string options_shifted = "Zeile 2, Block 1 (Knotenoptionen), Feld checkSections";
  const std::string print_end = " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000\n 0\n";
  const std::string block_end = khpt.substr(0, khpt.find(print_end) + print_end.size());
  const struct {
    const char* what;
    std::string text, place;
  } cases[] = {
      {"γM0 1.0x0000", Replaced(khpt, factors, " 1.0x0000 1.100000 1.250000"), gM0},
      {"γM0 1.000000, NUL, x", Replaced(khpt, factors, std::string(" 1.000000\0x 1.100000 1.250000", 29)), gM0},
      {"NUL between γM0 and γM1", Replaced(khpt, factors, std::string(" 1.000000\0" "1.100000 1.250000", 27)),
       gM0},
      {"NUL between two switches", Replaced(khpt, options, std::string(" 0 1 1\0" "0 0 1 2 0 0 1 1\n", 23)),
       "Zeile 2, Block 1 (Knotenoptionen), Feld checkJoint"},
      {"version 9x", " 9x" + khpt.substr(2), version},
      {"version missing on an empty first line", khpt.substr(2), options_shifted},
      {"the same after a byte order mark", "\xEF\xBB\xBF" + khpt.substr(2), options_shifted},
      {"the same on a first line of blanks", "   " + khpt.substr(2), options_shifted},
      {"γM0 1.0x0000, CR LF", With_Crlf(Replaced(khpt, factors, " 1.0x0000 1.100000 1.250000")), gM0},
      {"angle with a decimal comma", Replaced(khpt, line, " 0 90,5 0 0.000000 5.000000\n"),
       "Zeile 24, Block 6 (Strebe 1), Feld angle"},
      {"switch 1.0", Replaced(khpt, options, " 0 1 1.0 0 0 1 2 0 0 1 1\n"),
       "Zeile 2, Block 1 (Knotenoptionen), Feld checkJoint"},
      {"load with a semicolon", Replaced_Nth(khpt, load, " -300000.000000; 0.000000", 1),
       "Zeile 60, Block 11 (Lastkombinationen), Feld N0,l"},
      {"late options missing, empty lines at the end", block_end + "\n\n\n",
       "Zeile 65, Block 13 (letzte Optionen), Feld view3D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text, &b), 1) << c.what;
    EXPECT_EQ(Damage_Place(), c.place) << c.what;
  }
}

// What the writer writes reads, and so does what the reader took before:
// CR LF line ends, blanks and tabs at the ends of lines or between the
// values, a byte order mark, no blank at a line's start, a value moved to
// the line after it, integers for decimal numbers and numbers with an
// exponent.  Each is the joint of the example, written back the same.
TEST_F(JointFile, EveryLayoutOfValuesThatTheReaderTookStillReads) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string block = khpt.substr(0, khpt.find("\n\nACTIV"));
  std::string blanks_at_ends, tabs, spaced;
  for (char c : khpt) {
    blanks_at_ends += c == '\n' ? std::string(" \t \n") : std::string(1, c);
    tabs += c == ' ' ? std::string("\t") : std::string(1, c);
  }
  for (char c : block) spaced += c == '\n' ? std::string("\n\n") : std::string(1, c);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"as written", khpt},
      {"CR LF", With_Crlf(khpt)},
      {"blanks at the ends of lines", blanks_at_ends},
      {"tabs", tabs},
      {"byte order mark", "\xEF\xBB\xBF" + khpt},
      {"byte order mark and CR LF", "\xEF\xBB\xBF" + With_Crlf(khpt)},
      {"no blank before the version", khpt.substr(1)},
      {"values moved to the next line", Replaced(khpt, " 0 1 1 0 0 1 2 0 0 1 1\n", " 0 1 1 0 0\n 1 2 0 0\n1 1\n")},
      // An empty line is white space: one between two numbers was taken
      // for a missing value, and the window then saved the default joint
      // over the file.
      {"an empty first line", "\n" + khpt},
      {"empty lines between two numbers", Replaced(khpt, " 0 1 1 0 0 1 2 0 0 1 1\n", " 0 1 1 0 0\n\n \t\n 1 2 0 0 1 1\n")},
      {"an empty line after every line of the joint block, CR LF", With_Crlf(spaced + khpt.substr(block.size()))},
      {"the writer's numbers in other forms",
       Replaced(khpt, " 0 90.000000 0 0.000000 5.000000\n", " 0 90 0 0e0 5.0\n")},
      {"the block ending at the end of the file", block},
  };
  ASSERT_EQ(Read(khpt, &a), 0);
  const std::string written = Written(&a);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0);
    EXPECT_EQ(Written(&b), written);
  }
}

// A file may hold more braces than its joint type has; the writer writes
// the type's count.  The braces beyond it are not kept, so that the joint
// read is the joint read back from the file written of it, byte for byte.
TEST_F(JointFile, BracesBeyondTheJointTypesCountAreNotKeptSoThatWriteAndReadAgree) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string block = khpt.substr(0, khpt.find("\n\nACTIV"));
  // The T joint's brace (its profile, its line and its weld), and two more
  // of 60.3 × 4.0 at 45° after it.
  const size_t from = khpt.find(" 0 0 1\n") + 7;
  const size_t to = khpt.find(" 0 0 0 0.0\n", from) + 11;
  const std::string brace = khpt.substr(from, to - from);
  const std::string other = Replaced(Replaced(brace, " 0 9 88.900000 5.000000", " 0 9 60.300000 4.000000"),
                                     " 0 90.000000 0 0.000000", " 0 45.000000 0 0.000000");
  const std::string three = khpt.substr(0, from - 7) + " 0 0 3\n" + brace + other + other + khpt.substr(to);
  ASSERT_EQ(Read(three, &a), 0);
  EXPECT_EQ(a.geometry.braceCount, 1);
  EXPECT_EQ(a.geometry.braces[0].profile.h, 88.9);
  JointGeometryRecord initial;
  Init_Joint_Geometry(&initial);
  for (int k = 1; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a.geometry.braces[k].profile.type, PROFILE_DEFAULT);
    EXPECT_EQ(a.geometry.braces[k].profile.h, 0.0);
    EXPECT_EQ(a.geometry.braces[k].angle, initial.braces[k].angle);
  }
  const std::string written = Written(&a);
  EXPECT_EQ(written, block);
  ASSERT_EQ(Read(written, &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(Written(&b), written);
  // A K joint written with three braces keeps its two.
  const std::string k_joint = Replaced(three, " 0 0.000000 0\n", " 2 50.000000 0\n");
  ASSERT_EQ(Read(k_joint, &a), 0);
  EXPECT_EQ(a.geometry.braceCount, 2);
  EXPECT_EQ(a.geometry.braces[1].profile.h, 60.3);
  EXPECT_EQ(a.geometry.braces[2].profile.h, 0.0);
  const std::string k_written = Written(&a);
  ASSERT_EQ(Read(k_written, &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(Written(&b), k_written);
}

// The gap the program derives for a K joint without eccentricity grows
// with the chord and the flatness of the braces: for the largest chord the
// sizes take (100 m) at the flattest angle the check takes (15°) it lies
// far above the size bound, and the file written of the joint reads back.
TEST_F(JointFile, TheGapDerivedForTheLargestChordAtTheFlattestAnglesReadsBack) {
  Set_Default_Joint_Data(&a);
  JointGeometryRecord& g = a.geometry;
  const auto tube = [](ProfileRecord* p, double d, double t) {
    Init_Profile(p);
    p->source = PROFILE_SOURCE_PARAMETRIC, p->type = PROFILE_CHS, p->h = d, p->t_w = t;
  };
  tube(&g.chord, 1e5, 1e3);
  for (int k = 0; k < 2; ++k) {
    tube(&g.braces[k].profile, 100, 5);
    g.braces[k].angle = 15.0;
  }
  Normalize_Joint_Record(&a, nullptr);
  ASSERT_EQ(Check_Joint_Input_Data(&a, nullptr, 0, 0), 0);
  // g = sin 30°·(d0/2)/sin² 15° − 2·d1/(2 sin 15°) > 100 m
  EXPECT_GT(g.gap, 1e5);
  const std::string written = Written(&a);
  ASSERT_EQ(Read(written, &b), 0);
  EXPECT_EQ(Written(&b), written);
}

// More combinations than the module takes is a reason of its own.
TEST_F(JointFile, ATableOfMoreThanTenThousandCombinationsIsToldApartFromDamage) {
  const std::string khpt = Example("KHPT_01.INP");
  EXPECT_EQ(Read(Replaced(khpt, " 1\n 0\n 2\n Druck", " 1\n 0\n 10001\n Druck"), &b), 1);
  EXPECT_EQ(Joint_Data_Refused_For_Load_Count(), 1);
  EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
  EXPECT_EQ(Read(Replaced(khpt, " 1\n 0\n 2\n Druck", " 1\n 0\n 0\n Druck"), &b), 1);
  EXPECT_EQ(Joint_Data_Refused_For_Load_Count(), 0);
  EXPECT_EQ(Read(khpt, &b), 0);
  EXPECT_EQ(Joint_Data_Refused_For_Load_Count(), 0);
}

// Blanks are written as '~'.  A name with a '~' of its own puts the table
// into version 2, where '\' escapes the byte after it; a table of version 1
// reads as it always did, a '\' in it as itself.
TEST_F(JointFile, LoadCombinationNamesComeBackExactlyAndOldTablesReadAsBefore) {
  Set_Default_Joint_Data(&a);
  Resize_Load_Table(&a, 3);
  std::snprintf(a.loads[0].name, LOAD_CASE_NAME_SIZE, "%s", "LK~1 a\\b");
  std::snprintf(a.loads[1].name, LOAD_CASE_NAME_SIZE, "%s", "Wind \\~");
  std::snprintf(a.loads[2].name, LOAD_CASE_NAME_SIZE, "%s", std::string(40, '~').c_str());
  const std::string text = Written(&a);
  const std::string table = text.substr(text.find(" 2\n 0\n 3\n"));
  EXPECT_EQ(table.substr(0, table.find(kZeroRow)), " 2\n 0\n 3\n LK\\~1~a\\\\b" + std::string(32, '~') + "\n");
  EXPECT_NE(table.find(" Wind~\\\\\\~" + std::string(33, '~') + "\n"), std::string::npos);
  std::string tildes;
  for (int i = 0; i < 40; ++i) tildes += "\\~";
  EXPECT_NE(table.find(" " + tildes + "\n"), std::string::npos);
  ASSERT_EQ(Read(text, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "LK~1 a\\b");
  EXPECT_STREQ(b.loads[1].name, "Wind \\~");
  EXPECT_EQ(std::string(b.loads[2].name), std::string(40, '~'));

  // Without a '~' in any name: version 1, a '\' as it stands.
  std::snprintf(a.loads[0].name, LOAD_CASE_NAME_SIZE, "%s", "a\\b");
  std::snprintf(a.loads[1].name, LOAD_CASE_NAME_SIZE, "%s", "c");
  std::snprintf(a.loads[2].name, LOAD_CASE_NAME_SIZE, "%s", "d e");
  const std::string plain = Written(&a);
  EXPECT_NE(plain.find(" 1\n 0\n 3\n a\\b" + std::string(37, '~') + "\n"), std::string::npos);
  ASSERT_EQ(Read(plain, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "a\\b");
  EXPECT_STREQ(b.loads[2].name, "d e");

  // An old table: every '~' a blank, a '\' itself, also before a '~'.
  const std::string khpt = Example("KHPT_01.INP");
  ASSERT_EQ(Read(Replaced(khpt, " Druck~~~~~~~", " Dr\\~ck\\\\~~~~"), &b), 0);
  EXPECT_STREQ(b.loads[0].name, "Dr\\ ck\\\\");
  // Version 2: more than 40 characters once unescaped, or an escape at the
  // end of the word, is damage.
  const std::string two = Replaced(khpt, " 1\n 0\n 2\n Druck", " 2\n 0\n 2\n Druck");
  EXPECT_EQ(Read(two, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "Druck");
  EXPECT_EQ(Read(Replaced(two, " Druck~", " Druck~~"), &b), 1);
  EXPECT_EQ(Read(Replaced(two, " Druck~~~~~~~", " Druck~~~~~\\\\"), &b), 0);
  EXPECT_EQ(std::string(b.loads[0].name).back(), '\\');
  EXPECT_EQ(Read(Replaced(two, " Druck" + std::string(35, '~') + "\n", " Druck\\\n"), &b), 1);
}

TEST_F(JointFile, EveryTruncationAndGarbledCopyIsReadOrRefused) {
  std::mt19937 random(20240611);
  const char garble[] = "0123456789-+.eE~x \n";
  for (const char* name : {"KHPT_01.INP", "RHSK_01.INP"}) {
    const std::string text = Example(name);
    ASSERT_FALSE(text.empty()) << name;
    // The block ends with the line of the 3D view and the three options.
    const size_t whole = text.find(" 0 0 0 0\n\n\nACTIV_NADNAME") + 8;
    ASSERT_GT(whole, 8u);
    for (size_t n = 0; n < text.size(); ++n) {
      const int result = Read(text.substr(0, n), &b);
      EXPECT_EQ(result, n >= whole ? 0 : 1) << name << " cut at " << n;
    }
    for (int copy = 0; copy < 1000; ++copy) {
      std::string bad = text;
      const int changes = 1 + static_cast<int>(random() % 3);
      for (int i = 0; i < changes; ++i)
        bad[4 + random() % (bad.size() - 4)] = garble[random() % (sizeof garble - 1)];
      const int result = Read(bad, &b);
      EXPECT_TRUE(result == 0 || result == 1) << name << " copy " << copy;
    }
  }
}

TEST_F(JointFile, TheTubeExampleIsATJointUnderCompressionAndTension) {
  const std::string text = Example("KHPT_01.INP");
  ASSERT_EQ(Read(text, &a), 0);
  const JointGeometryRecord& g = a.geometry;
  EXPECT_EQ(g.jointType, JOINT_TY);
  EXPECT_EQ(g.braceCount, 1);
  EXPECT_EQ(g.braceKind, MEMBER_CHS);
  EXPECT_EQ(g.chordKind, MEMBER_CHS);
  EXPECT_EQ(g.chord.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(g.chord.type, PROFILE_CHS);
  EXPECT_EQ(g.chord.h, 168.3);
  EXPECT_EQ(g.chord.t_w, 10.0);
  EXPECT_EQ(g.braces[0].profile.h, 88.9);
  EXPECT_EQ(g.braces[0].profile.t_w, 5.0);
  EXPECT_EQ(g.braces[0].angle, 90.0);
  EXPECT_EQ(g.chord.material.fy, 235.0);
  EXPECT_EQ(g.braces[0].profile.material.fu, 360.0);
  EXPECT_EQ(a.weld.throat, 5.0);
  EXPECT_EQ(g.braces[0].weld.throat, 5.0);
  EXPECT_EQ(a.uniformGrade, 1);
  EXPECT_EQ(a.uniformWelds, 1);
  EXPECT_EQ(a.checkJoint, 1);
  EXPECT_EQ(a.checkSections, 1);
  EXPECT_EQ(a.sectionMethod, 2);
  EXPECT_EQ(a.checkWelds, 0);
  EXPECT_EQ(a.factors.gM5, 1.0);
  ASSERT_EQ(a.loadCount, 2);
  EXPECT_STREQ(a.loads[0].name, "Druck");
  EXPECT_EQ(a.loads[0].N0l, -300e3);
  EXPECT_EQ(a.loads[0].N0r, -300e3);
  EXPECT_EQ(a.loads[0].N1, -150e3);
  EXPECT_STREQ(a.loads[1].name, "Zug");
  EXPECT_EQ(a.loads[1].N0l, 200e3);
  EXPECT_EQ(a.loads[1].N0r, 200e3);
  EXPECT_EQ(a.loads[1].N1, 100e3);
  PrintControlRecord defaults{};
  Init_Print_Control(&defaults);
  EXPECT_EQ(std::memcmp(&a.print, &defaults, sizeof defaults), 0);
  // The annex name follows the block.
  FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  ASSERT_EQ(Read_Joint_Data(in, &b), 0);
  Read_ACTIV_NADNAME(in);
  std::fclose(in);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  // Written and read again, the joint is the same.
  Free_Joint_Data(&b);
  b = JointRecord{};
  ASSERT_EQ(Read(Written(&a), &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(std::memcmp(a.loads, b.loads, 2 * sizeof *a.loads), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Written(&a), text.substr(0, text.find("\n\nACTIV")));
}

TEST_F(JointFile, TheRectangularExampleIsAKJointWithoutEccentricity) {
  const std::string text = Example("RHSK_01.INP");
  ASSERT_EQ(Read(text, &a), 0);
  const JointGeometryRecord& g = a.geometry;
  EXPECT_EQ(g.jointType, JOINT_KN);
  EXPECT_EQ(g.braceCount, 2);
  EXPECT_EQ(g.braceKind, MEMBER_RHS);
  EXPECT_EQ(g.chordKind, MEMBER_RHS);
  EXPECT_EQ(g.chord.h, 200.0);
  EXPECT_EQ(g.chord.b_fo, 150.0);
  EXPECT_EQ(g.chord.t_w, 8.0);
  EXPECT_EQ(g.chord.r, 0.0);
  for (const MemberRecord& brace : {g.braces[0], g.braces[1]}) {
    EXPECT_EQ(brace.profile.h, 80.0);
    EXPECT_EQ(brace.profile.b_fo, 80.0);
    EXPECT_EQ(brace.profile.t_w, 5.0);
    EXPECT_EQ(brace.angle, 45.0);
    EXPECT_EQ(brace.weld.throat, 6.0);
    EXPECT_EQ(brace.profile.material.fy, 355.0);
  }
  EXPECT_EQ(g.chord.material.fy, 355.0);
  EXPECT_EQ(g.avoidEccentricity, 1);
  // e = 0 at 45°/45°: g = sin 90°·100/(sin² 45°) − 2·80/(2 sin 45°) = 200 − 113.137085 = 86.862915
  EXPECT_NEAR(g.gap, 86.862915, 1e-6);
  EXPECT_EQ(g.eccentricity, 0.0);
  ASSERT_EQ(a.loadCount, 1);
  EXPECT_EQ(a.loads[0].N1, -300e3);
  EXPECT_EQ(a.loads[0].N2, 300e3);
  EXPECT_EQ(a.loads[0].N0r, 100e3);
  // Chord equilibrium, brace 1 leaning towards the left end: N0r = N0l + (N1 − N2)·cos 45°,
  // so N0l = N0r + (N2 − N1)·cos 45° = 100 + 600·0.70710678 = 524.264069 kN
  EXPECT_NEAR(a.loads[0].N0l, 524264.069, 1e-6);
  ASSERT_EQ(Read(Written(&a), &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(std::memcmp(a.loads, b.loads, sizeof *a.loads), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Written(&a), text.substr(0, text.find("\n\nACTIV")));
}

TEST_F(JointFile, ASaveReplacesTheFileOnlyWhenEverythingWasWritten) {
  TempDir dir;
  const std::string path = dir.File("Bauteil_01.INP");
  Set_Default_Joint_Data(&a);
  ASSERT_EQ(Save_Joint_Data_File(path.c_str(), &a), 0);
  const std::string saved = Read_File_Bytes(path);
  EXPECT_EQ(saved, Written(&a) + "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  // A remark too long for any reader makes the write fail: the old file stays.
  std::string remark(0x100001, 'x');
  Set_Print_Remark(&a.print, remark.c_str());
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), &a), 1);
  EXPECT_EQ(Read_File_Bytes(path), saved);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind
  EXPECT_EQ(Save_Joint_Data_File(dir.File("fehlt/Bauteil_01.INP").c_str(), &a), 1);
  EXPECT_EQ(Save_Joint_Data_File(nullptr, &a), 1);
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), nullptr), 1);
}

// A joint whose profiles fit no member kind after the reader normalised
// the kinds, so that its proof ends in "Fehler in den Eingabedaten": no
// value may stay in it that was derived before, or the file saved of it
// (which brings the normalised kinds, the common weld's opening angle 90°
// in place of the 45° derived from the brace angle, and a profile block of
// the newest version) reads as another joint and draws its braces
// elsewhere.  The rectangular K joint of the examples, its brace kind 1:
// - on a round chord of d = 200 mm: a K joint takes round braces on a
//   round chord, so the kind becomes 0; section values worked out for
//   rectangular braces put the braces' centroids elsewhere in the drawing
//   than the saved file does;
// - brace 1 a library RHS 80 × 80 × 5 of a profile block of version 1,
//   which the reader loads from the catalogue with its section values,
//   and the brace kind 0 (round), which it does not fit.
TEST_F(JointFile, AJointReadDerivesItsValuesOnlyAfterItsMemberKindsAreNormalised) {
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string round_chord =
      Replaced(rhsk, " 1 0\n 10\n 0 8 200.000000 8.000000 150.000000 8.000000 150.000000 8.000000",
               " 0 0\n 10\n 0 9 200.000000 8.000000 0.000000 0.000000 0.000000 0.000000");
  const std::string sizes = " 8 80.000000 5.000000 80.000000 5.000000 80.000000 5.000000 0 0.000000 0.000000 0.000000\n";
  const std::string newest_rest = " 0.000000 1\n 0.000000 0.000000 0 0\n 0\n 0 45.000000";
  std::string old_library = Replaced_Nth(rhsk, " 10\n 0" + sizes + " " + std::string(39, '~') + "\n",
                                         " 1\n 1" + sizes + " RR~80~x~80~x~5.0(w)\n", 1);
  old_library = Replaced(Replaced_Nth(old_library, newest_rest, " 0 45.000000", 1), " 1 0 2\n", " 0 0 2\n");
  const struct {
    const char* what;
    std::string given, by_hand;  // by_hand: the given file normalised by hand, or empty
  } cases[] = {
      {"round chord", round_chord, Replaced(round_chord, " 1 0 2\n", " 0 0 2\n")},
      {"library brace of version 1", old_library, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.given, &a), 0);
    EXPECT_EQ(a.geometry.braceKind, MEMBER_CHS);
    const std::string saved = Written(&a);
    ASSERT_EQ(Read(saved, &b), 0);
    EXPECT_EQ(Written(&b), saved);
    const std::string proof = Proved(&a);
    ASSERT_NE(proof.find("Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(proof, Proved(&b));
    if (c.by_hand.empty()) continue;
    JointRecord normalised{};
    ASSERT_EQ(Read(c.by_hand, &normalised), 0);
    EXPECT_EQ(proof, Proved(&normalised));
    Free_Joint_Data(&normalised);
  }
}

namespace {

int Seeks = 0, Counted_Fd = -1;  // of the data file only: the annex read meanwhile has its own
off_t Counted_Seek(int fd, off_t offset, int whence) {
  Seeks += fd == Counted_Fd;
  return lseek(fd, offset, whence);
}

// The example KHPT with its two combinations written count / 2 times over.
std::string With_Combinations(int count) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string table = " 1\n 0\n 2\n";
  const size_t rows = khpt.find(table) + table.size(), end = khpt.find(" 7\n", rows);
  std::string text = khpt.substr(0, rows - 2) + std::to_string(count) + "\n";
  for (int k = 0; k < count / 2; ++k) text += khpt.substr(rows, end - rows);
  return text + khpt.substr(end);
}

}  // namespace

// The reader asked the file for its position before every field: a data
// file of 10 000 combinations made 130 336 lseek calls, and its batch run
// took 60 % longer.  The file's position is asked and moved as often for
// 2000 combinations as for 2.
TEST_F(JointFile, TheReaderMovesInTheFileNoMoreOftenForAFileOfManyCombinations) {
  TempDir folder;
  int seeks[2] = {};
  const int counts[2] = {2, 2000};
  for (int k = 0; k < 2; ++k) {
    const std::string path = folder.File("VIEL_01.INP");
    Write_File_Bytes(path, With_Combinations(counts[k]));
    int error = 0;
    FILE* file = Host_Open_Regular_File(path.c_str(), &error);
    ASSERT_NE(file, nullptr);
    Seeks = 0;
    Counted_Fd = Host_Read_File_Descriptor(file);
    Set_Regular_File_Seek_Call(Counted_Seek);
    EXPECT_EQ(Read_Joint_Data(file, &b), 0);
    Set_Regular_File_Seek_Call(nullptr);
    seeks[k] = Seeks;
    EXPECT_EQ(b.loadCount, counts[k]);
    std::fclose(file);
  }
  EXPECT_EQ(seeks[1], seeks[0]);
  EXPECT_LE(seeks[0], 2);  // the look for a byte order mark at the start
}
