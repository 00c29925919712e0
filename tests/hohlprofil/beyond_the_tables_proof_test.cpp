// Whole proofs of joints just beyond what their tables hold, worked by
// hand: a yield strength above 460 N/mm², a plate along a box chord
// thicker than a fifth of its width, an overlap whose wider brace or brace
// of the higher t·f_y lies on top, an I-section chord's web of the class
// its joint type does not allow while the chord is pulled, and a moment on
// a brace the data check took as standing at 90°.  None of them ends
// "Nachweis erbracht", whether the ranges are enforced or only shown (then
// its numbers are computed and printed all the same); the same joints
// inside their tables do.  γM5 = 1, only the joint checked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace beyond_the_tables_proof_test {

namespace {

class BeyondTheTables : public ProofTest {
 protected:
  // The started joint proved in standard output, its ranges enforced or
  // only shown.
  std::string Standard_Proof(int enforced) {
    joint_.validityEnforced = enforced;
    joint_.print.resultMode = 1;
    return Proof();
  }
  // A steel of the user's with the yield strength fy (f_u 560 N/mm²).
  static MaterialRecord Own_Steel(double fy) {
    MaterialRecord m = Steel(GRADE_S355);
    m.userDefined = 1;
    m.fy = m.fy40 = m.fy80 = fy;
    m.fu = m.fu40 = m.fu80 = 560;
    return m;
  }
  double at_90_[2] = {};  // a total at 90°, of each family
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static bool Passed(const std::string& p) { return Has(p, "Nachweis erbracht"); }
  // The joint record made anew for the next joint of a test.
  void Restart() {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
  }
  // A proof outside a range: the final result says so, never "Nachweis
  // erbracht"; enforced, the total of the combination names the range.
  static void Expect_Outside(const std::string& p, int enforced) {
    EXPECT_FALSE(Passed(p)) << p;
    EXPECT_TRUE(Has(p, kOutside)) << p;
    EXPECT_EQ(Has(p, "Lk1\xCEr nicht ermittelbar (G\x81ltigkeitsbereich nicht eingehalten)"), enforced == 1) << p;
  }
  // A proof that passes where the range's failed line is empty, else ends
  // outside the range with that line.
  static void Expect_Range(const std::string& p, const std::string& failed, int enforced) {
    if (failed.empty()) {
      EXPECT_TRUE(Passed(p)) << p;
      return;
    }
    EXPECT_TRUE(Has_Lines(p, Failed_Line(failed))) << p;
    Expect_Outside(p, enforced);
  }
};

const std::string kAbove460 = " N/mm\xFD > 460 N/mm\xFD";

}  // namespace

// CHS T joint, brace 88.9 × 5 at 90° on 168.3 × 10, N1 = -100 kN: every
// member of the steel fy.  460 N/mm² keeps the range; 460.46 (printed
// 460.5) and 506 break it for the chord and the brace alike.  A spatial TT
// joint of tubes 60.3 × 5 on 168.3 × 10 at φ = 90° the same.
TEST_F(BeyondTheTables, AJointOfSteelAbove460EndsOutsideItsRange) {
  const struct {
    double fy;
    const char* shown;
  } cases[] = {{460, nullptr}, {460.46, "460.5"}, {506, "506.0"}};
  for (int spatial : {0, 1})
    for (const auto& c : cases)
      for (int enforced : {0, 1}) {
        SCOPED_TRACE(testing::Message() << c.fy << (spatial ? " spatial" : " plane") << (enforced ? " enforced" : ""));
        Restart();
        ProfileRecord chord = Tube(168.3, 10), brace = Tube(spatial ? 60.3 : 88.9, 5);
        chord.material = brace.material = Own_Steel(c.fy);
        Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Computed(chord), 1);
        Brace(0, Computed(brace), 90);
        joint_.geometry.spatial = spatial;
        joint_.geometry.spatialAngle = 90;
        Loads(0, 0, -100e3);
        const std::string p = Standard_Proof(enforced);
        if (!c.shown) {
          EXPECT_TRUE(Passed(p)) << p;
          continue;
        }
        EXPECT_TRUE(Has_Lines(p, Failed_Line("Gurt: f" + Sub("y0") + " = " + c.shown + kAbove460))) << p;
        EXPECT_TRUE(Has_Lines(p, Failed_Line("Strebe 1: f" + Sub("y1") + " = " + c.shown + kAbove460))) << p;
        Expect_Outside(p, enforced);
      }
}

// RHS 150 × 150 × 6.3 S355, plate 200 × t1 S355 along it, N1 = -150 kN,
// N0 = -200 kN (k_m = 1): the chord face N1,Rd = 355·6.3²/(1 - β)·(2·200
// /150 + 4·(1 - β)^½); t1 = 30 (β = 0.2): 109978.7 N, U = 1.363901, a
// proof that fails inside the range; t1 = 31 (β = 0.20667): 110637.6 N,
// U = 1.355778, outside it, the face's numbers shown unless enforced.
TEST_F(BeyondTheTables, APlateAlongABoxChordBeyondAFifthOfItsWidthEndsOutsideItsRange) {
  for (double t1 : {30.0, 31.0})
    for (int enforced : {0, 1}) {
      SCOPED_TRACE(testing::Message() << t1 << (enforced ? " enforced" : ""));
      Restart();
      Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(150, 150, 6.3, GRADE_S355)), 1);
      ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
      plate.h = 200, plate.t_w = t1;
      Brace(0, Computed(plate), 90);
      joint_.geometry.plateOrientation = 0;
      Loads(0, -200e3, -150e3);
      const std::string p = Standard_Proof(enforced);
      EXPECT_FALSE(Passed(p)) << p;
      if (t1 == 30.0) {
        EXPECT_FALSE(Has(p, kOutside)) << p;
        EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 1.363901, 2e-6);
        continue;
      }
      EXPECT_TRUE(Has_Lines(p, Failed_Line("\xBB = 0.207 > 0.2"))) << p;
      Expect_Outside(p, enforced);
      EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], enforced ? 0.0 : 1.355778, 2e-6);
    }
}

// K overlap joint on RHS 200 × 200 × 8 S355, braces at 45°, brace 2 100 ×
// 100 × 6 overlapping brace 1 by 28 % (q = 0.28·100/sin 45° = 39.598 mm),
// N1 = -100 kN, N2 = +100 kN: brace 1 100 × 67.5 × 6 (b2/b1 = 1.481 >=
// 0.75) is narrower than the brace on top of it; brace 1 100 × 100 × 6
// with brace 2 6.6 thick has t2·f_y2 = 6.6·355 = 2343.0 N/mm > t1·f_y1 =
// 6.0·355 = 2130.0 N/mm.  Braces alike keep both.
TEST_F(BeyondTheTables, AnOverlapWithTheWiderOrStrongerBraceOnTopEndsOutsideItsRange) {
  const std::string tf2 = "t" + Sub("2") + "\xCE/.\xCEr" "f" + Sub("y2"), tf1 = "t" + Sub("1") + "\xCE/.\xCEr" "f" + Sub("y1");
  const struct {
    const char* what;
    double b1, t2;
    std::string line;
  } cases[] = {
      {"braces alike", 100, 6, ""},
      {"the narrower brace overlapped", 67.5, 6,
       "Streben 2-1: b" + Sub("2") + " = 100.0 mm > b" + Sub("1") + " = 67.5 mm"},
      {"the thicker brace on top", 100, 6.6, "Streben 2-1: " + tf2 + " = 2343.0 N/mm > " + tf1 + " = 2130.0 N/mm"},
  };
  for (const auto& c : cases)
    for (int enforced : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << (enforced ? " enforced" : ""));
      Restart();
      Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
      Brace(0, Computed(Box(100, c.b1, 6, GRADE_S355)), 45);
      Brace(1, Computed(Box(100, 100, c.t2, GRADE_S355)), 45);
      joint_.geometry.gap = -0.28 * 100 / std::sin(M_PI / 4);
      joint_.geometry.overlappedBrace = 0;
      Loads(0, 0, -100e3, 100e3);
      Expect_Range(Standard_Proof(enforced), c.line, enforced);
    }
}

// X joint of an RHS 100 × 100 × 5 S355 at 90° on a welded I 300 × 200 of
// S355, flanges 15, web 9: c/t = 270/9 = 30.0 lies between 33ε = 26.85 and
// 38ε = 30.92, class 2, where an X joint asks class 1, whether the chord
// is pulled (N0 = +200 kN) or compressed (-200 kN); a T joint allows it.
// N1 = -100 kN.
TEST_F(BeyondTheTables, AnIChordsWebOfClass2EndsAnXJointOutsideItsRangeAlsoUnderTension) {
  const struct {
    const char* what;
    int type;
    double N0;
    std::string line;
  } cases[] = {
      {"X, chord pulled", JOINT_X, 200e3, "Gurt: Querschnittsklasse des Stegs 2 > 1"},
      {"X, chord compressed", JOINT_X, -200e3, "Gurt: Querschnittsklasse 2 > 1"},
      {"T, chord pulled", JOINT_TY, 200e3, ""},
  };
  for (const auto& c : cases)
    for (int enforced : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << (enforced ? " enforced" : ""));
      Restart();
      ProfileRecord chord = Parametric(PROFILE_I, GRADE_S355);
      chord.h = 300, chord.t_w = 9, chord.b_fo = chord.b_fu = 200, chord.t_fo = chord.t_fu = 15;
      Start(c.type, MEMBER_RHS, 1, MEMBER_IH, Computed(chord), 1);
      Brace(0, Computed(Box(100, 100, 5, GRADE_S355)), 90);
      Loads(0, c.N0, -100e3);
      Expect_Range(Standard_Proof(enforced), c.line, enforced);
    }
}

// T joint on RHS 200 × 200 × 8 S355, brace 100 × 100 × 6 S355, N1 = -30
// kN, M_ip,1 = 3 kNm (EN and CIDECT alike: the chord unloaded, k_n = Q_f =
// 1; β = η = 0.5):
//   N1,Rd = 355·64/0.5·(2·0.5 + 4·0.707107) = 173963.7 N
//   M_ip,1,Rd = 355·64·100·(1/(2·0.5) + 2/0.707107 + 0.5/0.5) = 10970186 Nmm
//   U = 30/173.9637 + 3/10.970186 = 0.172450 + 0.273468 = 0.445918
// at 90°, and at 90.05° and 90.1°, which the data check takes as 90°
// within the 0.1° of a right angle.  Given at 90.2° or 150°, which it
// takes as 90° too, the brace stands at no right angle: its moment has no
// resistance, as at 89.5°.
TEST_F(BeyondTheTables, AMomentOnABraceTheDataCheckTookAsStandingAt90HasNoResistance) {
  const struct {
    double theta;
    const char* shown;  // the line of the moment that cannot be checked, null: verified
  } cases[] = {{90, nullptr}, {90.05, nullptr}, {90.1, nullptr}, {90.2, "90.2\xF8 > 90\xF8"},
               {150, "150.0\xF8 > 90\xF8"}, {89.5, "89.5\xF8 < 90\xF8"}};
  for (int cidect : {0, 1})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.theta << (cidect ? " CIDECT" : " EN"));
      Restart();
      Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
      Brace(0, Computed(Box(100, 100, 6, GRADE_S355)), c.theta);
      joint_.useCidect = cidect;
      Loads(0, 0, -30e3);
      joint_.loads[0].Mip1 = 3e6;
      const std::string p = Standard_Proof(0);
      if (!c.shown) {
        EXPECT_TRUE(Passed(p)) << p;
        EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 0.445918, 2e-6);
        continue;
      }
      EXPECT_TRUE(Has_Lines(p, Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden (\xB0" + Sub("1") +
                                           " = " + c.shown + ")")))
          << p;
      EXPECT_FALSE(Passed(p)) << p;
    }
}

// The same of a plate along a box chord and of an I-section brace on a
// tube chord, whose families take a right angle alone (the data check
// lowers 150° to it).  Plate 200 × 10 S355 along RHS 200 × 200 × 8 S355,
// N1 = +50 kN, M_ip,1 = 2 kNm (β = 0.05, η = 1, k_m = 1):
//   N1,Rd = 355·64/0.95·(2 + 4·0.974679) = 141072.5 N
//   M_ip,1,Rd = 0.95·355·64·200·(0.5 + 2/0.974679 + 1/0.95) = 15560287 Nmm
//   U = 50/141.0725 + 2/15.560287 = 0.354428 + 0.128532 = 0.482960;
//   punching σ_max = 50000/2000 + 2e6/66666.7 = 55 N/mm², n1,Ed = 550 N/mm
//   against 2·8·355/√3 = 3279.35 N/mm: 0.167716.
// I 200 × 100 S355 (web 6, flanges 10) on CHS 219.1 × 10 S355, N1 = -50
// kN, M_ip,1 = 2 kNm: at 90.05° as at 90°.
TEST_F(BeyondTheTables, AMomentOnAPlateOrAnIBraceTheDataCheckTookAsStandingAt90HasNoResistance) {
  for (int family : {0, 1})
    for (double theta : {90.0, 90.05, 150.0}) {
      SCOPED_TRACE(testing::Message() << (family ? "I brace on a tube, " : "plate on a box, ") << theta);
      Restart();
      if (family == 0) {
        Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
        ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
        plate.h = 200, plate.t_w = 10;
        Brace(0, Computed(plate), theta);
        joint_.geometry.plateOrientation = 0;
        Loads(0, 0, 50e3);
      } else {
        Start(JOINT_TY, MEMBER_IH, 1, MEMBER_CHS, Computed(Tube(219.1, 10, GRADE_S355)), 1);
        ProfileRecord i = Parametric(PROFILE_I, GRADE_S355);
        i.h = 200, i.t_w = 6, i.b_fo = i.b_fu = 100, i.t_fo = i.t_fu = 10;
        Brace(0, Computed(i), theta);
        Loads(0, 0, -50e3);
      }
      joint_.loads[0].Mip1 = 2e6;
      const std::string p = Standard_Proof(0);
      const std::string unchecked = "Biegetragf\x84higkeit kann nicht ermittelt werden";
      if (theta == 150.0) {
        EXPECT_TRUE(Has_Lines(p, Failed_Line(unchecked + " (\xB0" + Sub("1") + " = 150.0\xF8 > 90\xF8)"))) << p;
        EXPECT_FALSE(Passed(p)) << p;
        continue;
      }
      EXPECT_FALSE(Has(p, unchecked)) << p;
      EXPECT_TRUE(Passed(p)) << p;
      if (family == 0) {
        EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 0.482960, 2e-6);
      }
      if (theta == 90.0) {
        at_90_[family] = joint_.results[0].value[RESULT_U_TOTAL];
      } else {
        EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], at_90_[family]);
      }
    }
}

}  // namespace beyond_the_tables_proof_test
