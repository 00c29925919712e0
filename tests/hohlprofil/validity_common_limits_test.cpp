// Limits every joint family holds in its range of validity: the angle of
// each brace (θ_i >= 30°), the overlap of an overlap joint (λov >= 25 %)
// and the gap of a gap joint (g >= t1 + t2), on chords of every kind.
#include <gtest/gtest.h>

#include <cmath>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_validity.h"
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"
#include "stahl_ec3/hohlprofil/rhs_validity.h"

namespace {

using ValidityCheck = int (*)(JointRecord*, int, OLIFile*);

class CommonLimits : public JointTest {
 protected:
  // A K joint of two braces at 90° with a gap of 40 mm on a chord of the
  // kind, minimal printing (failed lines only), its other limits kept:
  //   tubes 88.9 × 5 on a tube 168.3 × 10 (d_i/d0 = 0.528);
  //   RHS 100 × 100 × 5 on an RHS 200 × 200 × 8 (b_i/b0 = 0.5 >=
  //   max(0.35, 0.1 + 0.01·25)), β taken as 0.95 so that even g/b0 =
  //   8/200 = 0.04 keeps 0.5·(1 - 0.95) = 0.025;
  //   RHS 100 × 100 × 5 on an I 300 × 200 (web 10, flanges 10);
  //   RHS 160 × 160 × 8 on a channel 400 × 100 (web 10, flanges 14),
  //   b_i/b0 = 0.4, β 0.9 (no limit of the gap against the width).
  JointRecord K_Joint(int chord_kind) {
    JointRecord j = Joint(JOINT_KN, chord_kind == MEMBER_CHS ? MEMBER_CHS : MEMBER_RHS, 2, chord_kind);
    JointGeometryRecord& g = j.geometry;
    ProfileRecord& c = g.chord;
    double brace = 100, wall = 5;
    switch (chord_kind) {
      case MEMBER_CHS:
        c = Tube(168.3, 10), brace = 88.9;
        break;
      case MEMBER_RHS:
        c = Box(200, 200, 8);
        g.beta = 0.95;
        break;
      case MEMBER_IH:
        c = Parametric(PROFILE_I);
        c.h = 300, c.t_w = 10, c.b_fo = c.b_fu = 200, c.t_fo = c.t_fu = 10;
        c = Computed(c);
        break;
      default:
        c = Parametric(PROFILE_U);
        c.h = 400, c.t_w = 10, c.b_fo = c.b_fu = 100, c.t_fo = c.t_fu = 14;
        brace = 160, wall = 8;
        g.beta = 0.9;
        break;
    }
    for (int k = 0; k < 2; ++k)
      g.braces[k].profile = chord_kind == MEMBER_CHS ? Tube(brace, wall) : Box(brace, brace, wall);
    g.gap = 40;
    j.print.resultMode = 0;
    return j;
  }
  std::string Check(ValidityCheck check, JointRecord& j) {
    j.validityViolated = 0;
    return Printed([&](OLIFile* f) { check(&j, 0, f); });
  }
};

struct Family {
  const char* name;
  int chord_kind;
  ValidityCheck check;
  double brace, wall;  // of the braces
};
const Family kFamilies[] = {
    {"tube chord", MEMBER_CHS, Check_CHS_Chord_Validity, 88.9, 5},
    {"RHS chord", MEMBER_RHS, Check_RHS_Chord_Validity, 100, 5},
    {"I chord", MEMBER_IH, Check_I_Chord_Validity, 100, 5},
    {"channel chord", MEMBER_CHANNEL, Check_Channel_Chord_Validity, 160, 8},
};

const std::string kTheta1 = "Strebe 1: \xB0" + Sub("1") + " = ";

}  // namespace

TEST_F(CommonLimits, EveryFamilyHoldsItsBracesAtLeast30DegreesToTheChord) {
  for (const Family& f : kFamilies) {
    JointRecord j = K_Joint(f.chord_kind);
    EXPECT_EQ(Check(f.check, j), "") << f.name;
    j.geometry.braces[0].angle = 25;
    EXPECT_EQ(Check(f.check, j), Lines_Of(Failed_Line(kTheta1 + "25.00\xF8 < 30\xF8") + kRangeViolated))
        << f.name;
    EXPECT_EQ(j.validityViolated, 1) << f.name;
    // 30° keeps the limit; 29.999° reads 30.00 with two decimals: a third
    // shows it below.
    j.geometry.braces[0].angle = 30;
    EXPECT_EQ(Check(f.check, j), "") << f.name;
    j.geometry.braces[0].angle = 29.999;
    EXPECT_EQ(Check(f.check, j), Lines_Of(Failed_Line(kTheta1 + "29.999\xF8 < 30\xF8") + kRangeViolated))
        << f.name;
  }
}

TEST_F(CommonLimits, EveryFamilyHoldsAnOverlapToAtLeast25Percent) {
  // Brace 2 overlaps brace 1 at 90°: p = h_2/sin 90° = h_2, q = -g; a
  // gap of -0.2·h_2 is λov = 20 %, of -0.25·h_2 exactly 25 %.
  for (const Family& f : kFamilies) {
    JointRecord j = K_Joint(f.chord_kind);
    j.geometry.gap = -0.2 * f.brace;
    EXPECT_EQ(Check(f.check, j),
              Lines_Of(Failed_Line("Streben 2-1: \x9A" "berlappungsverh\x84ltnis \xC5" + Sub("ov") +
                                   " = 20.000% < 25%") +
                       kRangeViolated))
        << f.name;
    j.geometry.gap = -0.25 * f.brace;
    EXPECT_EQ(Check(f.check, j), "") << f.name;
  }
}

TEST_F(CommonLimits, EveryFamilyHoldsAGapToAtLeastTheSumOfTheBraceWalls) {
  // t1 + t2 = 10 mm (16 mm of the channel's braces); 8 mm is too little,
  // the sum itself keeps the limit.
  for (const Family& f : kFamilies) {
    JointRecord j = K_Joint(f.chord_kind);
    j.geometry.gap = 8;
    const std::string line = f.chord_kind == MEMBER_CHANNEL
                                 ? "Streben 1-2: g = 8.00 mm < t" + Sub("1") + "+t" + Sub("2") + " = 16.0 mm"
                                 : "Gurt: g = 8.0 mm < t" + Sub("1") + "+t" + Sub("2") + " = 10.0 mm";
    EXPECT_EQ(Check(f.check, j), Lines_Of(Failed_Line(line) + kRangeViolated)) << f.name;
    j.geometry.gap = 2 * f.wall;
    EXPECT_EQ(Check(f.check, j), "") << f.name;
  }
}
