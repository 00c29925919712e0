// What the reader of the component data file takes and what it refuses:
// every older version read with the defaults of what it lacks, files newer
// than the program told apart from damaged ones, counts, kinds and numbers
// outside their fields or beyond their bounds refused at their place, the
// line and the field where reading failed, a table of more than 10 000
// combinations, and every cut and garbled copy of the examples read or
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "garbled_copies.h"
#include "host/cp850.h"
#include "joint_file_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_file_refusals_test {

using namespace joint_file;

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
  // Version 8 has everything but the frame corner's angle and weld; its
  // line ends after hiddenToeWelded.
  const std::string eight = " 8" + nine.substr(2, at - 2) + " 0 0 0 0 0 60.000000 0.800000 0\n 0\n" + tail;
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
  const std::string label = "\n " + std::string(25, '~') + "\n", long_label = "\n Stahl~S355~nach~EN~10025-2\n";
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
      {"γM0 1.0x0000, CR alone", With_Cr(Replaced(khpt, factors, " 1.0x0000 1.100000 1.250000")), gM0},
      {"angle with a decimal comma, CR alone", With_Cr(Replaced(khpt, line, " 0 90,5 0 0.000000 5.000000\n")),
       "Zeile 24, Block 6 (Strebe 1), Feld angle"},
      {"late options missing, empty lines at the end, CR alone", With_Cr(block_end + "\n\n\n"),
       "Zeile 65, Block 13 (letzte Optionen), Feld view3D"},
      {"angle with a decimal comma", Replaced(khpt, line, " 0 90,5 0 0.000000 5.000000\n"),
       "Zeile 24, Block 6 (Strebe 1), Feld angle"},
      {"switch 1.0", Replaced(khpt, options, " 0 1 1.0 0 0 1 2 0 0 1 1\n"),
       "Zeile 2, Block 1 (Knotenoptionen), Feld checkJoint"},
      {"load with a semicolon", Replaced_Nth(khpt, load, " -300000.000000; 0.000000", 1),
       "Zeile 60, Block 11 (Lastkombinationen), Feld N0,l"},
      {"late options missing, empty lines at the end", block_end + "\n\n\n",
       "Zeile 65, Block 13 (letzte Optionen), Feld view3D"},
      // A designation of 26 letters was cut to 25, and the file saved of
      // it held another one.
      {"common grade's designation of 26 letters", Replaced_Nth(khpt, label, long_label, 1),
       "Zeile 8, Block 3 (Material), Feld label"},
      {"brace 1's designation of 26 letters", Replaced_Nth(khpt, label, long_label, 2),
       "Zeile 19, Block 6 (Strebe 1, Profil), Feld label"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text, &b), 1) << c.what;
    EXPECT_EQ(Damage_Place(), c.place) << c.what;
  }
}

// A block's version decides how many values some of its lines hold; the
// reader passed over line ends, so a version lower than its line took the
// values left on that line for the next line's.  The print settings of
// version 1 with a line of version 7 (15 values, 10 read) gave the late
// options view3D 1, validityOnly 1, validityEnforced 0 and useCidect 1 of
// the settings' last values and lost their own line: the joint was proved
// by the CIDECT guides with its ranges alone.  A line that holds more
// values than its block's version reads is refused at the first value left
// over, with its line, block and field, in every block whose version
// decides a line, for every version and for the newest with a value too
// many; a block of an older version written as that version still reads.
// Lines of examples/RHSK_01.INP: the joint's version on line 1, the factors
// 3 to 5, the common grade 6 and 7, the common weld 10 and 11, brace 1's
// profile from 14 (r2 and the availability on 21, the overhangs and
// through-welded flags on 22), the geometry options on 66, the load table
// from 70 (its row on 74), the print settings 75 and 76, the late options
// 78.
TEST_F(JointFile, ALineHoldingMoreValuesThanItsBlocksVersionReadsIsRefusedAtItsFirstValueLeftOver) {
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string options = " 0 0 0 1 0 90.000000 1.000000 0 1 90.000000\n";
  const std::string corner_weld = " 3\n 0 6.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000\n 0 0 0 0.0\n";
  const std::string print = "\n 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 0.000000\n 0\n";
  const std::string late = "\n 0 0 0 0\n\n\nACTIV_NADNAME";
  // The joint of a version below 9: no corner angle and weld, its
  // geometry options as given.
  const auto joint_of = [&](int version, const std::string& geometry) {
    const std::string text = std::to_string(version) + rhsk.substr(2);
    return Replaced(text, options + corner_weld, geometry);
  };
  // The print settings' line of version v as given, and no remark below 5.
  const auto print_of = [&](int version, const std::string& line) {
    return Replaced(rhsk, print, "\n " + std::to_string(version) + "\n" + line + (version >= 5 ? " 0\n" : ""));
  };
  const std::string damaged = "Datei besch\x84" "digt in ";
  const auto at = [&](const std::string& place, const std::string& field) {
    return damaged + place + ", Feld Zeilenende nach " + field;
  };
  const std::string settings = "Zeile 76, Block 12 (Druckeinstellungen)";
  const struct {
    const char* what;
    std::string text, refusal;  // "" : read
  } cases[] = {
      // The print settings, versions 0 to 6 with the line of 7.
      {"print settings 0", Replaced(rhsk, "\n 7\n 1 0 1", "\n 0\n 1 0 1"), at(settings, "designValues")},
      {"print settings 1", Replaced(rhsk, "\n 7\n 1 0 1", "\n 1\n 1 0 1"), at(settings, "intermediateResults")},
      {"print settings 2", Replaced(rhsk, "\n 7\n 1 0 1", "\n 2\n 1 0 1"), at(settings, "sketches")},
      {"print settings 3", Replaced(rhsk, "\n 7\n 1 0 1", "\n 3\n 1 0 1"), at(settings, "detailedCase")},
      {"print settings 4", Replaced(rhsk, "\n 7\n 1 0 1", "\n 4\n 1 0 1"), at(settings, "noNumbering")},
      {"print settings 5", Replaced(rhsk, "\n 7\n 1 0 1", "\n 5\n 1 0 1"), at(settings, "noNumbering")},
      {"print settings 6", Replaced(rhsk, "\n 7\n 1 0 1", "\n 6\n 1 0 1"), at(settings, "photorealistic")},
      {"print settings 7 and a value too many",
       Replaced(rhsk, " 0 1 0.000000\n 0\n 0 0 0 0\n", " 0 1 0.000000 1\n 0\n 0 0 0 0\n"), at(settings, "tolerance")},
      {"print settings 0 as written", print_of(0, " 1 0 1 1 3 0.000000 0 1 1\n"), ""},
      {"print settings 1 as written", print_of(1, " 1 0 1 1 3 0.000000 0 1 1 1\n"), ""},
      {"print settings 4 as written", print_of(4, " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0\n"), ""},
      {"print settings 6 as written", print_of(6, " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1\n"), ""},
      // The joint's geometry options and late options.
      {"joint 8, geometry options of 9", "8" + rhsk.substr(2),
       at("Zeile 66, Block 10 (Geometrieoptionen)", "hiddenToeWelded")},
      {"joint 4, geometry options of 9", "4" + rhsk.substr(2),
       at("Zeile 66, Block 10 (Geometrieoptionen)", "reductionFactor")},
      {"joint 1, geometry options of 9", "1" + rhsk.substr(2),
       at("Zeile 66, Block 10 (Geometrieoptionen)", "chordDistortionPrevented")},
      {"joint 9 and a value too many", Replaced(rhsk, options, " 0 0 0 1 0 90.000000 1.000000 0 1 90.000000 1\n"),
       at("Zeile 66, Block 10 (Geometrieoptionen)", "chordAngle")},
      {"joint 6, late options of 9", joint_of(6, " 0 0 0 1 0 90.000000 1.000000 0\n"),
       at("Zeile 75, Block 13 (letzte Optionen)", "validityEnforced")},
      {"joint 2, late options of 9", joint_of(2, " 0 0 0 1 0 90.000000\n"),
       at("Zeile 75, Block 13 (letzte Optionen)", "view3D")},
      {"joint 9, a late option too many", Replaced(rhsk, late, "\n 0 0 0 0 0\n\n\nACTIV_NADNAME"),
       at("Zeile 78, Block 13 (letzte Optionen)", "useCidect")},
      {"joint 6 as written", Replaced(joint_of(6, " 0 0 0 1 0 90.000000 1.000000 0\n"), late, "\n 0 0 0\n\n\nACTIV_NADNAME"), ""},
      {"joint 2 as written", Replaced(joint_of(2, " 0 0 0 1 0 90.000000\n"), late, "\n 0\n\n\nACTIV_NADNAME"), ""},
      // The partial factors.
      {"factors 0", Replaced(rhsk, "\n 3\n 1\n 1.000000", "\n 0\n 1\n 1.000000"),
       at("Zeile 5, Block 2 (Teilsicherheitsbeiwerte)", "gM3ser")},
      {"factors 2", Replaced(rhsk, "\n 3\n 1\n 1.000000", "\n 2\n 1\n 1.000000"),
       at("Zeile 5, Block 2 (Teilsicherheitsbeiwerte)", "gMfi")},
      {"factors 1 as written",
       Replaced(rhsk, "\n 3\n 1\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                      "1.000000 1.000000 0.000000\n",
                "\n 1\n 1\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 "
                "1.000000\n"),
       ""},
      // The common grade (and each member's, read alike).
      {"grade 0", Replaced_Nth(rhsk, "\n 3\n 2 0 ", "\n 0\n 2 0 ", 1), at("Zeile 7, Block 3 (Material)", "alphaT")},
      // The common weld.
      {"weld 0", Replaced_Nth(rhsk, "\n 3\n 0 6.000000", "\n 0\n 0 6.000000", 1),
       at("Zeile 11, Block 4 (Schwei\xE1naht)", "openingAngle")},
      {"weld 1", Replaced_Nth(rhsk, "\n 3\n 0 6.000000", "\n 1\n 0 6.000000", 1),
       at("Zeile 11, Block 4 (Schwei\xE1naht)", "fullLength")},
      {"weld 2 and a value too many",
       Replaced_Nth(rhsk, " 90.000000 0.000000 1 0.000000\n", " 90.000000 0.000000 1 0.000000 0\n", 1),
       at("Zeile 11, Block 4 (Schwei\xE1naht)", "penetration")},
      {"weld 1 as written",
       Replaced_Nth(rhsk, "\n 3\n 0 6.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000\n 0 0 0 0.0\n",
                    "\n 1\n 0 6.000000 0.000000 0.000000 0 0 90.000000 0.000000 1\n", 1),
       ""},
      // Brace 1's profile.
      {"profile 3", Replaced_Nth(rhsk, "\n 10\n", "\n 3\n", 1), at("Zeile 21, Block 6 (Strebe 1, Profil)", "r2")},
      {"profile 5", Replaced_Nth(rhsk, "\n 10\n", "\n 5\n", 1),
       at("Zeile 22, Block 6 (Strebe 1, Profil)", "overhang_u")},
      {"profile 5 as written",
       Replaced_Nth(Replaced_Nth(rhsk, "\n 10\n", "\n 5\n", 1), " 0.000000 0.000000 0 0\n 0\n", " 0.000000 0.000000\n", 1),
       ""},
      // The load table.
      {"load table 0", Replaced(rhsk, "\n 1\n 0\n 1\n Lk~1", "\n 0\n 0\n 1\n Lk~1"),
       at("Zeile 74, Block 11 (Lastkombinationen)", "Vip,1")},
      {"load table 1 and a value too many",
       Replaced(rhsk, " 0.000000 0.000000 0.000000 0.000000\n 7\n", " 0.000000 0.000000 0.000000 0.000000 0\n 7\n"),
       at("Zeile 74, Block 11 (Lastkombinationen)", "Vop,1")},
      {"load table 0 as written",
       Replaced(Replaced(rhsk, "\n 1\n 0\n 1\n Lk~1", "\n 0\n 0\n 1\n Lk~1"),
                " 0.000000 0.000000 0.000000 0.000000\n 7\n", " 0.000000 0.000000\n 7\n"),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.refusal.empty()) {
      EXPECT_EQ(Read(c.text, &b), 0) << Damage_Place();
      EXPECT_EQ(b.validityOnly, 0);
      EXPECT_EQ(b.useCidect, 0);
      // And as the crlf of a Windows editor leaves it, and the CR alone
      // of an old Macintosh one.
      EXPECT_EQ(Read(With_Crlf(c.text), &b), 0) << Damage_Place();
      EXPECT_EQ(Read(With_Cr(c.text), &b), 0) << Damage_Place();
    } else {
      EXPECT_EQ(Refusal_Of(c.text, &b), c.refusal);
      EXPECT_EQ(Refusal_Of(With_Crlf(c.text), &b), c.refusal);
      EXPECT_EQ(Refusal_Of(With_Cr(c.text), &b), c.refusal);
    }
  }
}

// The joint block ends with its late options; the annex section follows
// after empty lines, or the file ends.  A second line of late options was
// passed over without a word (the annex section is looked for from the
// start of the file), and a save dropped it: whatever stands between the
// late options and the annex section is refused where it stands, in a
// file of any line ends.  Lines of examples/RHSK_01.INP: the late options
// on line 78, the annex section from line 81.  The old annex block
// ("ACTIV_NAD_EC2") and a file that ends after the block, or after empty
// lines, read.
TEST_F(JointFile, TextBetweenTheJointBlockAndTheAnnexSectionIsRefusedWhereItStands) {
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string late = "\n 0 0 0 0\n\n\nACTIV_NADNAME";
  const std::string block = rhsk.substr(0, rhsk.find(late) + 9);
  const std::string damaged = "Datei besch\x84" "digt in Zeile ";
  // Version 2: no corner angle and weld, one late option.
  const std::string version_2 =
      Replaced("2" + rhsk.substr(2),
               " 0 0 0 1 0 90.000000 1.000000 0 1 90.000000\n 3\n 0 6.000000 0.000000 0.000000 0 0 90.000000 "
               "0.000000 1 0.000000\n 0 0 0 0.0\n",
               " 0 0 0 1 0 90.000000\n");
  const struct {
    const char* what;
    std::string text, refusal;  // "" : read
  } cases[] = {
      {"a second line of late options", Replaced(rhsk, late, "\n 0 0 0 0\n 0 0 1 1\n\n\nACTIV_NADNAME"),
       damaged + "79, Block 13 (letzte Optionen), Feld Blockende nach useCidect"},
      {"the same after an empty line", Replaced(rhsk, late, "\n 0 0 0 0\n\n 0 0 1 1\n\nACTIV_NADNAME"),
       damaged + "80, Block 13 (letzte Optionen), Feld Blockende nach useCidect"},
      {"a word before the annex section", Replaced(rhsk, late, "\n 0 0 0 0\n\nNotiz\nACTIV_NADNAME"),
       damaged + "80, Block 13 (letzte Optionen), Feld Blockende nach useCidect"},
      {"a second line of late options of a version 2 file", Replaced(version_2, late, "\n 0\n 0\n\n\nACTIV_NADNAME"),
       damaged + "76, Block 13 (letzte Optionen), Feld Blockende nach view3D"},
      {"a version 2 file as written", Replaced(version_2, late, "\n 0\n\n\nACTIV_NADNAME"), ""},
      {"the annex section right after the block", Replaced(rhsk, late, "\n 0 0 0 0\nACTIV_NADNAME"), ""},
      {"the old annex block", Replaced(rhsk, late, "\n 0 0 0 0\n\n\nACTIV_NAD_EC2"), ""},
      {"the block ending the file", block, ""},
      {"empty lines ending the file", block + "\n \n\t\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& text : {c.text, With_Crlf(c.text), With_Cr(c.text)}) {
      if (c.refusal.empty())
        EXPECT_EQ(Read(text, &b), 0) << Damage_Place();
      else
        EXPECT_EQ(Refusal_Of(text, &b), c.refusal);
    }
  }
}

// A plate across an RHS chord (EN 1993-1-8 Table 7.13): plate 150 × 12 on
// the chord 200 × 200 × 8, both S355, γM5 = 1.0, the chord compressed by
// 1500 kN at both ends, the plate pulling 180 kN:
//   A0 = 200² − 184² = 6144 mm², σ0 = 1 500 000/6144 = 244.141 N/mm²,
//   n = 244.141/355 = 0.687720, β = 150/200 = 0.75,
//   k_n = 1.3 − 0.4·0.687720/0.75 = 0.933216;
//   chord face: 0.933216·355·8²·(2 + 2.8·0.75)/(1 − 0.9·0.75)^½
//   = 21202.67·4.1/0.570088 = 152 486.9 N, U = 180/152.4869 = 1.180429;
//   punching (150 <= 184): b_e,p = 10/25·150 = 60 mm, 355·8·(24 + 120)/√3
//   = 236 113.2 N, U = 0.762346;
//   the plate: b_eff = 10/25·(355·8)/(355·12)·150 = 40 mm, 355·12·40 =
//   170 400 N, U = 180/170.4 = 1.056338.
// Its print settings' block said version 1 on a line of version 7: read
// without a word, the values left on that line gave the late options
// validityOnly 1 and useCidect 1, and the joint, its ranges alone checked,
// ended "Nachweis erbracht" on its sections.  It is refused at the value
// left over; written as version 1 (10 values, no remark) it reads and
// fails at its chord face as the file of version 7 does.
TEST_F(JointFile, APlateJointWhosePrintSettingsSayAnOlderVersionThanTheirLineIsRefused) {
  Set_Default_Joint_Data(&a);
  a.commonMaterial = Steel(GRADE_S355);
  a.checkWelds = 0;
  JointGeometryRecord& g = a.geometry;
  g.jointType = JOINT_TY;
  g.braceCount = 1;
  g.braceKind = MEMBER_PLATE;
  g.plateOrientation = 1;
  g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(200, 200, 8, GRADE_S355));
  ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
  plate.h = 150, plate.t_w = 12;
  g.braces[0].profile = Computed(plate);
  g.braces[0].angle = 90;
  a.loads[0].N0l = a.loads[0].N0r = -1500e3;
  a.loads[0].N1 = 180e3;
  a.print.resultMode = PRINT_RESULTS_STANDARD;
  const std::string seven = Written(&a);
  const std::string line = " 1 0 1 1 1 0.000000 0 1 1 1 1 1 0 1 0.000000\n";
  const size_t at = seven.find("\n 7\n" + line + " 0\n");
  ASSERT_NE(at, std::string::npos) << seven;
  const auto proved_fails = [&](const std::string& text) {
    ASSERT_EQ(Read(text, &b), 0) << Damage_Place();
    EXPECT_EQ(b.validityOnly, 0);
    EXPECT_EQ(b.useCidect, 0);
    const std::string p = Proved(&b);
    EXPECT_NEAR(b.results[0].value[RESULT_U_CHORD_FACE], 1.180429, 1e-6);
    EXPECT_NEAR(b.results[0].value[RESULT_U_PUNCHING], 0.762346, 1e-6);
    EXPECT_NEAR(b.results[0].value[RESULT_U_BRACE], 1.056338, 1e-6);
    EXPECT_NEAR(b.maxUtilisation, 1.180429, 1e-6);
    EXPECT_NE(p.find("\xCE" "B" + kCapacityFailed + "\n"), std::string::npos) << p;
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  };
  proved_fails(seven);
  const long lines = std::count(seven.begin(), seven.begin() + long(at) + 4, '\n') + 1;
  const std::string one = seven.substr(0, at) + "\n 1\n" + seven.substr(at + 4);
  EXPECT_EQ(Refusal_Of(one, &b), "Datei besch\x84" "digt in Zeile " + std::to_string(lines) +
                                     ", Block 12 (Druckeinstellungen), Feld Zeilenende nach intermediateResults");
  proved_fails(seven.substr(0, at) + "\n 1\n 1 0 1 1 1 0.000000 0 1 1 1\n" + seven.substr(at + 4 + line.size() + 3));
}

// A profile name takes 39 letters, as a designation takes 25: a name of
// more (tildes after them aside) was read cut to 39 and saved so without a
// word.  It is refused at its place, brace 1's in line 16, the chord's in
// line 31 (lines of examples/KHPT_01.INP), however long the padding before
// the letter beyond the field; a name of 39 letters, the last a blank,
// and one padded beyond its field read and are written back as the
// program writes them.
TEST_F(JointFile, AProfileNameLongerThanItsFieldIsRefusedAtItsPlace) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string none = " " + std::string(39, '~') + "\n";
  const std::string name_39 = "RHS~80x5~Sonderprofil~mit~langem~Namen~";
  ASSERT_EQ(name_39.size(), 39u);
  const std::string brace = "Datei besch\x84" "digt in Zeile 16, Block 6 (Strebe 1, Profil), Feld name";
  const std::string chord = "Datei besch\x84" "digt in Zeile 31, Block 7 (Gurt, Profil), Feld name";
  const struct {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"brace 1, 42 letters", Replaced_Nth(khpt, none, " " + name_39 + "XYZ\n", 1), brace},
      {"brace 1, 40 letters", Replaced_Nth(khpt, none, " " + std::string(40, 'N') + "\n", 1), brace},
      {"brace 1, a letter after the padding", Replaced_Nth(khpt, none, " " + name_39 + std::string(200, '~') + "X\n", 1),
       brace},
      {"the chord, 42 letters", Replaced_Nth(khpt, none, " " + name_39 + "XYZ\n", 2), chord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Refusal_Of(c.text, &b), c.reason);
  }
  const std::string kept = Replaced_Nth(khpt, none, " " + name_39 + "\n", 1);
  ASSERT_EQ(Read(kept, &a), 0);
  EXPECT_EQ(std::string(a.geometry.braces[0].profile.name), "RHS 80x5 Sonderprofil mit langem Namen ");
  EXPECT_EQ(Written(&a), kept.substr(0, kept.find("\n\n\nACTIV_NADNAME") + 1));
  ASSERT_EQ(Read(Replaced_Nth(khpt, none, " " + name_39 + std::string(200, '~') + "\n", 1), &b), 0);
  EXPECT_EQ(Written(&b), Written(&a));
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

TEST_F(JointFile, EveryTruncationAndGarbledCopyIsReadOrRefused) {
  std::mt19937 random(kGarbledCopiesSeed);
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
    for (int copy = 0; copy < kGarbledCopiesPerFile; ++copy) {
      const std::string bad = Garbled_Copy(text, random);
      const int result = Read(bad, &b);
      EXPECT_TRUE(result == 0 || result == 1) << name << " copy " << copy;
    }
  }
}

}  // namespace joint_file_refusals_test
