// Limits every joint family holds in its range of validity: the angle of
// each brace (θ_i >= 30°), the overlap of an overlap joint (λov >= 25 %),
// which brace of an overlap lies on top (the narrower, and the one of the
// lower t·f_y), the gap of a gap joint (g >= t1 + t2) and the yield
// strength of every member (f_y <= 460 N/mm²), on chords of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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
  // Brace position k of a K joint of the family made of another size: a
  // tube b × t on a tube chord, else a box of its height, b wide, t thick;
  // its grade and yield strength kept.
  static void Resize_Brace(JointRecord& j, int k, double b, double t) {
    ProfileRecord& p = j.geometry.braces[k].profile;
    const int grade = p.material.grade;
    const double fy = p.material.fy, h = p.h;
    p = j.geometry.chordKind == MEMBER_CHS ? Tube(b, t, grade) : Box(h, b, t, grade);
    p.material.fy = fy;
  }
  // "Streben i-j: <symbol_i> = <value><unit> > <symbol_j> = <bound><unit>",
  // the symbol "t" standing for t·f_y.
  static std::string Order_Line(int i, int j, const std::string& symbol, const std::string& value,
                                const std::string& bound, const std::string& unit) {
    const std::string n = std::to_string(i), m = std::to_string(j);
    auto of = [&](const std::string& index) {
      return symbol == "t" ? "t" + Sub(index) + "\xCE/.\xCEr" "f" + Sub("y" + index) : symbol + Sub(index);
    };
    return "Streben " + n + "-" + m + ": " + of(n) + " = " + value + unit + " > " + of(m) + " = " + bound + unit;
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

// A family on the EN route, and on the CIDECT route where it has one (the
// proof takes EN for I-section and channel chords).
struct FamilyRoute {
  const Family* family;
  int cidect;
};
std::vector<FamilyRoute> Family_Routes() {
  std::vector<FamilyRoute> routes;
  for (const Family& f : kFamilies)
    for (int cidect : {0, 1})
      if (!cidect || f.chord_kind == MEMBER_CHS || f.chord_kind == MEMBER_RHS) routes.push_back({&f, cidect});
  return routes;
}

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


TEST_F(CommonLimits, EveryFamilyHoldsTheYieldStrengthOfEachMemberTo460) {
  // 460 N/mm² keeps the limit and 460.46 prints as 460.5 above it;
  // 460.0004 lies on it within the data file's precision (460·10⁻⁶ =
  // 0.00046 N/mm²), 460.0006 beyond it, printed as 460.001 to show it.
  // S235 (235 N/mm²) elsewhere.  The I chord's web 14 thick, c/t = 280/14
  // = 20 <= 33·ε = 33·(235/460.46)^½ = 23.57: class 1 at every strength
  // tried.
  const std::string fy0 = "Gurt: f" + Sub("y0") + " = ", fy2 = "Strebe 2: f" + Sub("y2") + " = ";
  const std::string limit = " N/mm\xFD > 460 N/mm\xFD";
  for (const FamilyRoute& r : Family_Routes()) {
    SCOPED_TRACE(std::string(r.family->name) + (r.cidect ? " CIDECT" : " EN"));
    JointRecord j = K_Joint(r.family->chord_kind);
    j.useCidect = r.cidect;
    ProfileRecord& chord = j.geometry.chord;
    if (r.family->chord_kind == MEMBER_IH) chord.t_w = 14, chord = Computed(chord);
    ProfileRecord& brace2 = j.geometry.braces[1].profile;
    for (double fy : {460.0, 459.9, 460.0004}) {
      chord.material.fy = brace2.material.fy = fy;
      EXPECT_EQ(Check(r.family->check, j), "") << fy;
      EXPECT_EQ(j.validityViolated, 0) << fy;
    }
    chord.material.fy = 460.46, brace2.material.fy = 235;
    EXPECT_EQ(Check(r.family->check, j), Lines_Of(Failed_Line(fy0 + "460.5" + limit) + kRangeViolated));
    EXPECT_EQ(j.validityViolated, 1);
    chord.material.fy = 235, brace2.material.fy = 460.0006;
    EXPECT_EQ(Check(r.family->check, j), Lines_Of(Failed_Line(fy2 + "460.001" + limit) + kRangeViolated));
    EXPECT_EQ(j.validityViolated, 1);
  }
}


TEST_F(CommonLimits, EveryFamilyLetsOnlyTheNarrowerBraceOverlapTheWiderOne) {
  // An overlap of 25 % of braces of one height; the overlapped brace's
  // width (a tube's diameter) as wide as the overlapping one's, 0.1 mm
  // less and 0.1 mm more; then the other brace overlapping.
  for (const FamilyRoute& r : Family_Routes()) {
    SCOPED_TRACE(std::string(r.family->name) + (r.cidect ? " CIDECT" : " EN"));
    const double b = r.family->brace, t = r.family->wall;
    const std::string d = r.family->chord_kind == MEMBER_CHS ? "d" : "b";
    char wide[16], narrow[16];
    std::snprintf(wide, sizeof wide, "%.1f", b);
    std::snprintf(narrow, sizeof narrow, "%.1f", b - 0.1);
    for (int overlapped : {0, 1}) {
      const int i = 2 - overlapped, jj = 1 + overlapped;  // printed numbers: overlapping i on jj
      JointRecord j = K_Joint(r.family->chord_kind);
      j.useCidect = r.cidect;
      j.geometry.gap = -0.25 * b;
      j.geometry.overlappedBrace = overlapped;
      EXPECT_EQ(Check(r.family->check, j), "");
      Resize_Brace(j, overlapped, b - 0.1, t);
      EXPECT_EQ(Check(r.family->check, j),
                Lines_Of(Failed_Line(Order_Line(i, jj, d, wide, narrow, " mm")) + kRangeViolated));
      EXPECT_EQ(j.validityViolated, 1);
      Resize_Brace(j, overlapped, b + 0.1, t);
      EXPECT_EQ(Check(r.family->check, j), "");
      EXPECT_EQ(j.validityViolated, 0);
    }
  }
}

TEST_F(CommonLimits, EveryFamilyLetsOnlyTheBraceOfTheLowerWallStrengthOverlapTheOther) {
  // Braces of one width overlapping by 25 %, both S235: t·f_y of the walls
  // 5 mm (of the channel's braces 8 mm) is 1175.0 N/mm (1880.0 N/mm); the
  // overlapping brace 0.5 mm thicker: 5.5·235 = 1292.5 N/mm (8.5·235 =
  // 1997.5 N/mm) breaks it, 0.1 mm thinner keeps it; of walls alike, a
  // yield strength of 236 N/mm² breaks it too: 5·236 = 1180.0 N/mm
  // (8·236 = 1888.0 N/mm).
  for (const FamilyRoute& r : Family_Routes()) {
    SCOPED_TRACE(std::string(r.family->name) + (r.cidect ? " CIDECT" : " EN"));
    const double b = r.family->brace, t = r.family->wall;
    const bool channel = r.family->chord_kind == MEMBER_CHANNEL;
    const std::string lower = channel ? "1880.0" : "1175.0";
    for (int overlapped : {0, 1}) {
      const int i = 2 - overlapped, jj = 1 + overlapped, overlapping = 1 - overlapped;
      JointRecord j = K_Joint(r.family->chord_kind);
      j.useCidect = r.cidect;
      j.geometry.gap = -0.25 * b;
      j.geometry.overlappedBrace = overlapped;
      Resize_Brace(j, overlapping, b, t + 0.5);
      EXPECT_EQ(Check(r.family->check, j),
                Lines_Of(Failed_Line(Order_Line(i, jj, "t", channel ? "1997.5" : "1292.5", lower, " N/mm")) +
                         kRangeViolated));
      EXPECT_EQ(j.validityViolated, 1);
      Resize_Brace(j, overlapping, b, t - 0.1);
      EXPECT_EQ(Check(r.family->check, j), "");
      Resize_Brace(j, overlapping, b, t);
      EXPECT_EQ(Check(r.family->check, j), "");
      j.geometry.braces[overlapping].profile.material.fy = 236;
      EXPECT_EQ(Check(r.family->check, j),
                Lines_Of(Failed_Line(Order_Line(i, jj, "t", channel ? "1888.0" : "1180.0", lower, " N/mm")) +
                         kRangeViolated));
    }
  }
}
