// Limits at the precision the data file keeps its numbers: a value within
// the file's six decimals of a limit meets it and prints as the limit, a
// value off it by more stays on its own side and prints so that the line
// shows it; an overlap of exactly 60 % written into the data file and read
// back is proved with the 50 % to 80 % formula of brace failure; the angle
// φ between the planes of a spatial joint read from the data file keeps
// the range its factor µ holds for, or the proof says it broke it and
// never ends "Nachweis erbracht".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "joint_lines.h"
#include "jovlib/limit_compare.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/weld.h"

namespace limits_at_file_precision_test {

namespace {

class FilePrecision : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
  }
  void TearDown() override {
    Free_Joint_Data(&joint_);
    Free_Joint_Data(&read_);
    Free_Joint_Data(&Test_Proof_Run.work);
    Restart_OLI_Headings();
    JointTest::TearDown();
  }

  // K joint of RHS braces at 45° on an RHS 160 × 160 × 8, all S355, γM5 1:
  // brace 1 (overlapped) 96 × 96 × 6, brace 2 (overlapping) h2 × b2 × t2 =
  // 100 × 80 × 5, the hidden toe of brace 1 not welded (λov,limit 60 %).
  // p = h2/sin θ2 = 100/0.70710678 = 141.421356 mm; a 60 % overlap is
  // q = 84.8528137 mm, which the data file keeps as the gap -84.852814.
  // N1,Ed = -250 kN, N2,Ed = +330 kN; only the joint is checked.
  void Overlap_Joint() {
    JointRecord& j = joint_;
    Reset_Joint_Data(&j);
    j.factors.gM0 = j.factors.gM1 = j.factors.gM5 = 1.0;
    j.factors.gM2 = 1.25;
    // The factors the joint does not use, above 0 as every factor of a data file.
    j.factors.gM3 = j.factors.gM4 = j.factors.gM6ser = j.factors.gM7 = j.factors.gM3ser = 1.0;
    j.factors.gMser = j.factors.gMfi = 1.0;
    j.uniformGrade = 1;
    j.commonMaterial = Steel(GRADE_S355);
    j.checkJoint = 1;
    j.uniformWelds = 1;
    j.weld.kind = WELD_FILLET;
    j.weld.throat = 7;  // above the 1.153·t1 = 6.92 mm of the rotation capacity
    j.weld.openingAngle = 45;
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_KN;
    g.braceKind = g.chordKind = MEMBER_RHS;
    g.braceCount = 2;
    g.chord = Computed(Box(160, 160, 8, GRADE_S355));
    g.braces[0].profile = Computed(Box(96, 96, 6, GRADE_S355));
    g.braces[1].profile = Computed(Box(100, 80, 5, GRADE_S355));
    g.braces[0].angle = g.braces[1].angle = 45;
    g.gap = -0.60 * 100 / std::sin(M_PI / 4);
    g.overlappedBrace = 0;
    g.hiddenToeWelded = 0;
    j.loads[0].N1 = -250e3;
    j.loads[0].N2 = 330e3;
    std::snprintf(j.loads[0].name, sizeof j.loads[0].name, "Wind");
    j.print.graphic = 0;
    j.print.resultMode = 1;
  }

  // A spatial TT joint (type JOINT_TY) or KK joint (JOINT_KN, gap 20) of
  // tubes 60.3 × 5 on a chord 168.3 × 10, all S355, the planes at φ (small
  // braces, so that even at 50° they stand clear of each other across the
  // chord); N1 = -100 kN (and N2 = +100 kN); only the joint is checked.
  void Spatial_Joint(int type, double phi, int enforced) {
    JointRecord& j = joint_;
    Overlap_Joint();  // the settings
    j.validityEnforced = enforced;
    j.weld.throat = 5;
    j.weld.openingAngle = 90;
    JointGeometryRecord& g = j.geometry;
    g.jointType = type;
    g.braceKind = g.chordKind = MEMBER_CHS;
    g.braceCount = type == JOINT_KN ? 2 : 1;
    g.chord = Computed(Tube(168.3, 10, GRADE_S355));
    for (int k = 0; k < g.braceCount; ++k) {
      g.braces[k].profile = Computed(Tube(60.3, 5, GRADE_S355));
      g.braces[k].angle = type == JOINT_KN ? 45 : 90;
    }
    g.gap = type == JOINT_KN ? 20 : 0;
    g.hiddenToeWelded = 1;
    g.spatial = 1;
    g.spatialAngle = phi;
    j.loads[0].N1 = -100e3;
    j.loads[0].N2 = type == JOINT_KN ? 100e3 : 0.0;
  }

  // The joint written with the data file's writer and read back.
  void Through_The_Data_File() {
    MemFile out;
    ASSERT_EQ(Write_Joint_Data(out.get(), &joint_), 0);
    FileWith in(out.Text());
    ASSERT_NE(in.get(), nullptr);
    EXPECT_EQ(Read_Joint_Data(in.get(), &read_), 0);
  }

  JointRecord joint_{}, read_{};
};

}  // namespace

TEST(LimitsAtFilePrecision, AValueWithinTheFilesSixDecimalsOfItsLimitLiesOnIt) {
  struct Case {
    double value, limit;
    LimitSide side;
  } cases[] = {
      {60.0000002, 60, LIMIT_ON},     // 60 % read back from a gap of six decimals
      {24.9999998, 25, LIMIT_ON},     // and 25 % from below
      {0.35 * (1 + 5e-7), 0.35, LIMIT_ON},
      {60.0001, 60, LIMIT_ABOVE},     // 1.7·10⁻⁶ of it: above
      {59.9999, 60, LIMIT_BELOW},
      {0.35 * (1 + 2e-6), 0.35, LIMIT_ABOVE},
      {0.0, 0.0, LIMIT_ON},
      {1e-9, 0.0, LIMIT_ABOVE},       // nothing is near a limit of 0 but 0
      {NAN, 60, LIMIT_UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(Compare_To_Limit(c.value, c.limit), c.side) << c.value;
}

TEST(LimitsAtFilePrecision, AValueOnItsLimitPrintsAsTheLimitAndOneOffItShowsItsSide) {
  struct Case {
    double value;
    const char* printed;
  } cases[] = {
      {60.0000002, "60.000"},
      {59.9999998, "60.000"},
      {60.0001, "60.0001"},    // three decimals would read 60.000
      {60.004, "60.004"},
  };
  for (const Case& c : cases) {
    LimitNumber value{c.value, 3, ""}, bound{60.0, -1, ""};
    Format_Limit_Numbers(&value, &bound, 1);
    EXPECT_STREQ(value.text, c.printed) << c.value;
  }
}

// A number the user gave prints with the digits it has at the file's
// precision: a throat of 6.443 mm is not 6.4 mm.  Within 10⁻⁶ of itself a
// print is the number: 512.056761 mm prints as 512.057 mm (5·10⁻⁴ of 512
// lies within it), 0.30000004 as 0.3.
TEST(LimitsAtFilePrecision, ANumberOfTheFileKeepsTheDigitsItHas) {
  struct Case {
    double value;
    int least, decimals;
  } cases[] = {
      {6.443, 1, 3},   {6.45, 1, 2},      {6.0, 1, 1},    {6.0, 0, 0},       {512.047, 1, 3},
      {512.056761, 1, 3}, {0.30000004, 1, 1}, {2.4975, 1, 4}, {1.0 / 3.0, 1, 6}, {NAN, 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Get_Kept_Decimals(c.value, c.least), c.decimals) << c.value;
}

// The overlap read back from the file is 84.852814·sin 45°/100 =
// 60.00000018 %: it keeps λov,limit = 60 % and takes the formula of
// 50 % <= λov < 80 % (EN 1993-1-8 Table 7.10 with 7.1.2(6)):
//   b_eff  = 10/(b0/t0)·(f_y0·t0)/(f_y2·t2)·b2 = 10/20·(355·8)/(355·5)·80 = 64 mm
//   b_e,ov = 10/(b1/t1)·(f_y1·t1)/(f_y2·t2)·b2 = 10/16·(355·6)/(355·5)·80 = 60 mm
//   N2,Rd  = f_y2·t2·(b_eff + b_e,ov + 2·h2 - 4·t2)/γM5
//          = 355·5·(64 + 60 + 200 - 20) = 1775·304 = 539600 N = 539.60 kN
// taken by brace 2's share that brace 1 balances across the chord (250 of
// its 330 kN at equal angles): U2,K = 250/539.60 = 0.463306.  The rest,
// 80 kN, as a T joint of brace 2 alone (EN 1993-1-8 Table 7.11, β = 80/160
// = 0.5, η = 100/160 = 0.625; k_n = 1: the eccentricity moment of e =
// (96/(2·sin 45°) + 100/(2·sin 45°) - 84.853)·sin²45°/sin 90° - 80 =
// -53.13 mm, 410.12·0.05313/2 = 10.90 kNm at each end, compresses the face
// by 10.90e6/234769 = 46.4 N/mm², n = 0.131 < 0.75·β):
//   N2,Rd  = 355·8²/((1 - 0.5)·sin 45°)·(2·0.625/sin 45° + 4·0.5^0.5)
//          = 64261.9·4.596194 = 295.36 kN, U2,T = 80/295.36 = 0.270856
//   U2     = 0.463306 + 0.270856 = 0.734162
// Brace 2's failure at its own connection takes its whole force as well:
// 330/539.60 = 0.611564, the brace failure field's value; the shares' sum
// 0.734162 stays the brace's.
TEST_F(FilePrecision, ASixtyPercentOverlapReadFromTheDataFileKeepsItsLimit) {
  Overlap_Joint();
  Through_The_Data_File();
  ASSERT_EQ(read_.loadCount, 1);
  EXPECT_EQ(read_.geometry.gap, -84.852814);
  EXPECT_EQ(read_.geometry.hiddenToeWelded, 0);

  int result = -1;
  const std::string p = Printed([&](OLIFile* f) { result = Print_Joint_Proof(&read_, f); });
  EXPECT_EQ(result, JOINT_PROOF_DONE);
  EXPECT_EQ(p.find("Fehler"), std::string::npos) << p;
  EXPECT_EQ(p.find("60.0000002"), std::string::npos);
  EXPECT_TRUE(Has_Lines(p, "Tragf\x84higkeit f\x81r \xC5" + Sub("ov") + " = 50%...80%: N" + Sub("2,Rd") +
                               " = f" + Sub("y2") + kDot + "t" + Sub("2") + kDot + "(b" + Sub("eff") + "+b" +
                               Sub("e,ov") + "+2" + kDot + "h" + Sub("2") + "-4" + kDot + "t" + Sub("2") +
                               ") / \xC0" + Sub("M5") + " = 539.60 kN\n"))
      << p;
  EXPECT_NE(p.find("U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") + " = 250.00/539.60 = 0.463  <  1  " +
                   kOk),
            std::string::npos)
      << p;
  EXPECT_NE(p.find("Nachweis erbracht"), std::string::npos);
  ASSERT_EQ(read_.resultCount, 1);
  EXPECT_NEAR(read_.results[0].value[RESULT_U_BRACE + 1], 330.0 / 539.6, 1e-6);
  EXPECT_NEAR(read_.maxUtilisation, 0.734162, 2e-6);
}

// µ of spatial TT and KK joints on circular chords holds for 60° <= φ <=
// 90° (EN 1993-1-8 Table 7.7, CIDECT alike), the range the input page
// takes.  A data file may hold any φ: outside the range the range of
// validity says so among its lines, the proof ends "Gültigkeitsbereich der
// Tabelle nicht eingehalten", never "Nachweis erbracht", and where the
// ranges are enforced the combination stops there.  59.9999997 is written
// as 60.000000 and lies on the limit; 59.999 is off it, its line showing
// the side with a third decimal.
TEST_F(FilePrecision, ASpatialJointsPlaneAngleOutsideSixtyToNinetyBreaksTheRangeOfValidity) {
  const std::string phi = "r\x84umlicher Anschluss: \xDA = ";
  struct Case {
    const char* what;
    int type;
    double phi;
    std::string line;  // the broken limit, empty where φ keeps it
  } cases[] = {
      {"TT 50", JOINT_TY, 50, phi + "50.00\xF8 < 60\xF8"},
      {"TT 120", JOINT_TY, 120, phi + "120.00\xF8 > 90\xF8"},
      {"KK 50", JOINT_KN, 50, phi + "50.00\xF8 < 60\xF8"},
      {"KK 120", JOINT_KN, 120, phi + "120.00\xF8 > 90\xF8"},
      {"KK 59.999", JOINT_KN, 59.999, phi + "59.999\xF8 < 60\xF8"},
      {"TT 75", JOINT_TY, 75, ""},
      {"KK 59.9999997", JOINT_KN, 59.9999997, ""},
  };
  for (const Case& c : cases) {
    for (int enforced : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (enforced ? ", enforced" : ""));
      Spatial_Joint(c.type, c.phi, enforced);
      Through_The_Data_File();
      int result = -1;
      const std::string p = Printed([&](OLIFile* f) { result = Print_Joint_Proof(&read_, f); });
      EXPECT_EQ(result, JOINT_PROOF_DONE);
      EXPECT_EQ(p.find("Fehler"), std::string::npos) << p;
      if (c.line.empty()) {
        EXPECT_EQ(p.find(phi), std::string::npos) << p;
        EXPECT_EQ(p.find("nicht eingehalten"), std::string::npos) << p;
        EXPECT_NE(p.find("Nachweis erbracht"), std::string::npos) << p;
        EXPECT_GT(read_.maxUtilisation, 0.0);
        continue;
      }
      EXPECT_TRUE(Has_Lines(p, Failed_Line(c.line))) << p;
      EXPECT_EQ(read_.results[0].validityViolated, 1);
      EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
      EXPECT_NE(p.find("G\x81ltigkeitsbereich der Tabelle nicht eingehalten"), std::string::npos) << p;
      // Enforced, the combination stops at the range: nothing is verified.
      const bool stopped =
          p.find("Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 nachgewiesen werden") != std::string::npos;
      EXPECT_EQ(stopped, enforced == 1) << p;
      if (enforced) {
        EXPECT_LT(read_.results[0].value[RESULT_U_TOTAL], 0.0);
      }
    }
  }
}

}  // namespace limits_at_file_precision_test
