// Effective widths of braces on rectangular chords (EN 1993-1-8 Table
// 7.10): b_e,p, b_e,ov and b_eff with their print lines.
#include "stahl_ec3/hohlprofil/effective_widths.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

// Each test builds a JointRecord through the fixture and compares what a width function prints,
// run inside Printed, with Lines_Of of the expected text; the returned width is checked as well,
// so a wrong value and a wrong line fail separately.
class EffectiveWidths : public JointTest {
 protected:
  // A joint of brace_count RHS braces 100 × 100 × 5 on an RHS chord b0 × t0.
  JointRecord Box_Joint(int type, double b0, double t0, int braces = 1) {
    JointRecord j = Joint(type, MEMBER_RHS, braces, MEMBER_RHS);
    j.geometry.chord = Box(b0, b0, t0, GRADE_S355);
    // These braces get no grade, and the expected numbers below take them as f_y 235 N/mm²
    // (2840/1175 = 355·8/(235·5)), so the default grade of Box carries that.
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Box(100, 100, 5);
    return j;
  }
};

// Only the formula's head up to the dot is fixed here; each case appends the brace symbol and its
// value, so the brace number in the line can vary, as substituteBrace shows below.
const std::string kBep =
    "Parameter b" + Sub("e,p") + " = 10/(b" + Sub("0") + "/t" + Sub("0") + ")" + kDot;

}  // namespace

// The cases cover a plain result, a result above b1 that is capped with a printed note, one within
// 0.1 mm of b1 that is capped but printed as computed, and t0 = 0, which must give 0.
TEST_F(EffectiveWidths, PunchingWidthIsTenThicknessesOverTheChordWidthCappedAtTheBrace) {
  struct Case {
    const char* what;
    double b0, t0, width;
    std::string printed;
  } cases[] = {
      // 10/(200/8)·100 = 0.4·100 = 40
      {"b0/t0 25", 200, 8, 40.0, kBep + "b" + Sub("1") + " = 40.00 mm\n"},
      // 10/(200/25)·100 = 125 > 100: capped
      {"b0/t0 8", 200, 25, 100.0,
       "Parameter b\xCE\\e,p\xCEr = 10/(b\xCE\\0\xCEr/t\xCE\\0\xCEr)\xCE/.\xCErb\xCE\\1\xCEr = "
       "125.00 mm > "
       "b\xCE\\1\xCEr  \x88  b\xCE\\e,p\xCEr = b\xCE\\1\xCEr = 100.0 mm\n"},
      // 10/(199.9/20)·100 = 100.05: within 0.1 mm of the brace, capped without a word
      {"b0/t0 9.995", 199.9, 20, 100.0, kBep + "b" + Sub("1") + " = 100.05 mm\n"},
      // no chord wall: 0, no infinity
      {"no chord wall", 200, 0, 0.0, kBep + "b" + Sub("1") + " = 0.00 mm\n"},
  };
  for (const Case& c : cases) {
    JointRecord j = Box_Joint(JOINT_TY, c.b0, c.t0);
    // Starting at -1 makes the EXPECT_NEAR fail if the call never assigns the width.
    double width = -1;
    EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_bep(&j.geometry, 0, f); }),
              Lines_Of(c.printed))
        << c.what;
    EXPECT_NEAR(width, c.width, 1e-9) << c.what;
    // The second call, without a print target, must return the same width, so the value cannot
    // depend on printing.
    EXPECT_NEAR(Calc_Effective_Width_bep(&j.geometry, 0, nullptr), c.width, 1e-9) << c.what;
  }
  // A brace computed in position 1 keeps its own number.
  JointRecord j = Box_Joint(JOINT_TY, 200, 8);
  // The brace sits at index 0, yet the expected subscript is 3: the printed number follows
  // substituteBrace, not the index.
  j.geometry.substituteBrace = 3;
  EXPECT_EQ(Printed([&](OLIFile* f) { Calc_Effective_Width_bep(&j.geometry, 0, f); }),
            Lines_Of(kBep + "b" + Sub("3") + " = 40.00 mm\n"));
}

TEST_F(EffectiveWidths, BraceWidthWeighsTheChordsStrengthAgainstTheBraces) {
  // b0 200, t0 8, f_y0 355; b1 100, t1 5, f_y1 235:
  // 10/25·(355·8)/(235·5)·100 = 0.4·2840/1175·100 = 96.68
  JointRecord j = Box_Joint(JOINT_TY, 200, 8);
  const std::string head = "Parameter b" + Sub("eff") + " = 10/(b" + Sub("0");
  const std::string rest = "/t" + Sub("0") + ")" + kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") +
                           ")/(f" + Sub("y1") + kDot + "t" + Sub("1") + ")" + kDot + "b" + Sub("1");
  double width = 0;
  EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_beff(&j.geometry, 0, f); }),
            Lines_Of(head + rest + " = 96.68 mm\n"));
  EXPECT_NEAR(width, 0.4 * 2840.0 / 1175.0 * 100.0, 1e-9);
  // The brace of S355 too: 0.4·8/5·100 = 64; of t 2: 0.4·2840/470·100 = 241.70 > 100.
  j.geometry.braces[0].profile = Box(100, 100, 5, GRADE_S355);
  EXPECT_NEAR(Calc_Effective_Width_beff(&j.geometry, 0, nullptr), 64.0, 1e-9);
  j.geometry.braces[0].profile = Box(100, 100, 2);
  EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_beff(&j.geometry, 0, f); }),
            Lines_Of(head + rest + " = 241.70 mm > b" + Sub("1") + "  \x88  b" + Sub("eff") +
                     " = 100.0 mm\n"));
  // Exact comparison holds because a capped width is b1 itself, 100, not a computed quotient.
  EXPECT_EQ(width, 100.0);
  // A brace without wall: 0.
  j.geometry.braces[0].profile = Box(100, 100, 0);
  // A brace wall of 0 thickness must give 0, not a division by zero.
  EXPECT_EQ(Calc_Effective_Width_beff(&j.geometry, 0, nullptr), 0.0);
}

TEST_F(EffectiveWidths, ChannelChordTakesTheWebBetweenItsFillets) {
  // U 300 × 100, t_w 10, t_f 16, r 15, rolled: b0* = 300 - 2·(16 + 15) =
  // 238; 10/(238/10)·(235·10)/(235·5)·100 = 0.420168·2·100 = 84.03.
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHANNEL);
  ProfileRecord& chord = j.geometry.chord;
  chord = Parametric(PROFILE_U);
  // With rolled = 1 the root radius r is subtracted with the flange: b0* = 300 - 2·(16 + 15) =
  // 238, and the chord's t0 is the web's 10.
  chord.h = 300, chord.b_fo = 100, chord.t_w = 10, chord.t_fo = 16, chord.r = 15, chord.rolled = 1;
  j.geometry.braces[0].profile = Box(100, 100, 5);
  const std::string line = "Parameter b" + Sub("eff") + " = 10/(b" + Sub("0") + "*/t" + Sub("0") +
                           ")" + kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") + ")/(f" +
                           Sub("y1") + kDot + "t" + Sub("1") + ")" + kDot + "b" + Sub("1") +
                           " = 84.03 mm\n";
  const std::string with =
      "  mit b" + Sub("0") + "* = b" + Sub("0") + "-2" + kDot + "(t" + Sub("f") + "+r) = ";
  EXPECT_EQ(Printed([&](OLIFile* f) { Calc_Effective_Width_beff(&j.geometry, 0, f); }),
            Lines_Of(line + with + "238.0 mm\n"));
  // Welded: no root radius, b0* = 268, 10/26.8·2·100 = 74.63.
  chord.rolled = 0;
  // With rolled = 0 only the flanges count: b0* = 300 - 2·16 = 268, and 10/(268/10)·2·100 =
  // 2000/26.8 = 74.63.
  EXPECT_NEAR(Calc_Effective_Width_beff(&j.geometry, 0, nullptr), 2000.0 / 26.8, 1e-9);
}

TEST_F(EffectiveWidths, OverlapWidthOnlyInAnOverlappingKJoint) {
  // Brace 2 (100 × 5) overlaps brace 1 (120 × 6), both S235:
  // 10/(120/6)·(235·6)/(235·5)·100 = 0.5·1.2·100 = 60.
  JointRecord j = Box_Joint(JOINT_KN, 200, 8, 2);
  JointGeometryRecord& g = j.geometry;
  g.braces[0].profile = Box(120, 120, 6);
  // A negative gap marks the overlap; the "gap" case below sets +20 and expects neither width nor
  // line.
  g.gap = -20;
  const std::string line = "Parameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/t" + Sub("1") +
                           ")" + kDot + "(f" + Sub("y1") + kDot + "t" + Sub("1") + ")/(f" +
                           Sub("y2") + kDot + "t" + Sub("2") + ")" + kDot + "b" + Sub("2");
  double width = 0;
  // Index 1 is the overlapping brace and 0 the overlapped one, so the line names t2 and b2 against
  // b1 and t1.
  EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_beov(&g, 1, 0, f); }),
            Lines_Of(line + " = 60.00 mm\n"));
  EXPECT_NEAR(width, 60.0, 1e-9);
  // An overlapped brace 60 × 6: 10/10·1.2·100 = 120 > 100.
  g.braces[0].profile = Box(60, 60, 6);
  EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_beov(&g, 1, 0, f); }),
            Lines_Of(line + " = 120.00 mm > b" + Sub("2") + "  \x88  b" + Sub("e,ov") + " = b" +
                     Sub("2") + " = 100.0 mm\n"));
  EXPECT_EQ(width, 100.0);
  // No overlap, another joint type or a brace the joint does not have: 0
  // and no line.
  struct Case {
    const char* what;
    int type, count;
    double gap;
    int i;
  } cases[] = {{"gap", JOINT_KN, 2, 20, 1},
               {"T joint", JOINT_TY, 2, -20, 1},
               {"third brace", JOINT_KN, 2, -20, 2},
               {"one brace", JOINT_KN, 1, -20, 1}};
  for (const Case& c : cases) {
    // The cases keep the 60 × 6 overlapped brace from above, which would print a line if any path
    // computed, so the empty output shows none did.
    g.jointType = c.type, g.braceCount = c.count, g.gap = c.gap;
    EXPECT_EQ(Printed([&](OLIFile* f) { width = Calc_Effective_Width_beov(&g, c.i, 0, f); }), "")
        << c.what;
    // width still holds 100 from the call before, so reading 0 proves this call returned 0.
    EXPECT_EQ(width, 0.0) << c.what;
  }
}
