// Ranges of validity of joints on rectangular chords (EN 1993-1-8 Table
// 7.8 or the CIDECT limits), the conditions of Table 7.9 for the square
// chord formulas and the range of joints on I-section chords (Table 7.20).
#include "stahl_ec3/hohlprofil/rhs_validity.h"

#include <gtest/gtest.h>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/hohlprofil/validity_memo.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_print.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace rhs_validity_test {

namespace {

class RhsValidity : public JointTest {
 protected:
  // RHS braces 100 × 100 × 5 on an RHS chord h0 × b0 × t0, minimal
  // printing (failed lines only).
  JointRecord Box_Joint(int type, double h0, double b0, double t0, int braces = 1) {
    JointRecord j = Joint(type, MEMBER_RHS, braces, MEMBER_RHS);
    j.geometry.chord = Box(h0, b0, t0);
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Box(100, 100, 5);
    j.print.resultMode = 0;
    return j;
  }
  std::string Check(JointRecord& j, int* result) {
    j.validityViolated = 0;
    return Printed([&](OLIFile* f) { *result = Check_RHS_Chord_Validity(&j, 0, f); });
  }
  std::string Conditions(const JointRecord& j, int* result) {
    return Printed([&](OLIFile* f) { *result = Check_RHS_Table_7_9_Conditions(&j, f); });
  }
};

const std::string kB0T0 = "b" + Sub("0") + "/t" + Sub("0");
std::string Head(const std::string& table, const std::string& type) {
  return "\xCEHG\x81ltigkeitsbereich (" + table + type + "-Knoten)\n";
}

}  // namespace

TEST_F(RhsValidity, KGapJointListsEveryLimitInDetail) {
  // Chord 200 × 200 × 8 (b0/t0 25), braces 120 × 120 × 6 (S235, c/t =
  // (120 - 18)/6 = 17 <= 33: class 1), β = 240/400 = 0.6, g = 40 mm:
  // g/b0 = 0.2 = 0.5·(1 - 0.6) on the limit keeps it;
  // b_i/b0 = 0.6 >= max(0.35, 0.1 + 0.25) = 0.35; b_i/t_i = 20.
  JointRecord j = Box_Joint(JOINT_KN, 200, 200, 8, 2);
  JointGeometryRecord& g = j.geometry;
  for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(Box(120, 120, 6));
  g.beta = 0.6, g.gap = 40;
  j.results[0].value[RESULT_N_ED] = -100e3;
  j.results[0].value[RESULT_N_ED + 1] = 100e3;
  j.print.resultMode = 2;
  const std::string g_b0 = "Gurt: g/b" + Sub("0") + " = ";
  auto brace = [&](const std::string& n, bool compressed) {
    return Ok_Line("Strebe " + n + ": max(0.35, 0.1+0.01" + kDot + kB0T0 + ") = 0.35 < b" + Sub(n) +
                   "/b" + Sub("0") + " = 0.600 < 1") +
           Ok_Line("Strebe " + n + ": b" + Sub(n) + "/t" + Sub(n) + " = 20.000 < 35") +
           (compressed ? Ok_Line("Strebe " + n + ": Querschnittsklasse 1 < 2") : "") +
           Ok_Line("Strebe " + n + ": 0.5 < h" + Sub(n) + "/b" + Sub(n) + " = 1.000 < 2");
  };
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.8, ", "K-/N") +
                     Ok_Line("Gurt: 0.5 < h" + Sub("0") + "/b" + Sub("0") + " = 1.000 < 2") +
                     Ok_Line("Gurt: " + kB0T0 + " = 25.000 < 35") +
                     Ok_Line(g_b0 + "0.200 \xF2 0.5" + kDot + "(1-\xBB) = 0.200") +
                     Ok_Line("Gurt: g = 40.0 mm > t" + Sub("1") + "+t" + Sub("2") + " = 12.0 mm") +
                     brace("1", true) + brace("2", false)));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
  // g/b0 = 38/200 = 0.19 breaks the limit: no slack in the joint's favour;
  // a gap below t1 + t2 = 12 mm too.
  j.print.resultMode = 0;
  g.gap = 38;
  EXPECT_EQ(
      Check(j, &result),
      Lines_Of(Failed_Line(g_b0 + "0.190 < 0.5" + kDot + "(1-\xBB) = 0.200") + kRangeViolated));
  EXPECT_EQ(j.validityViolated, 1);
  g.beta = 0.96, g.gap = 10;  // 10/200 = 0.05 >= 0.5·0.04 = 0.02
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed_Line("Gurt: g = 10.0 mm < t" + Sub("1") + "+t" +
                                                    Sub("2") + " = 12.0 mm") +
                                        kRangeViolated));
}

TEST_F(RhsValidity, TheGapLimitTakesTheBetaTheProofPrints) {
  // RHS 100 (in the plane) × 80 × 6 braces on a 200 × 200 × 10 chord:
  // β = (80 + 80 + 100 + 100)/(4·200) = 0.45, so g/b0 >= 0.5·(1 - 0.45)
  // = 0.275; g = 56 mm gives 0.280 and keeps it (the widths alone,
  // β = 0.4, would ask 0.3).
  JointRecord j = Box_Joint(JOINT_KN, 200, 200, 10, 2);
  JointGeometryRecord& g = j.geometry;
  for (int k = 0; k < 2; ++k) g.braces[k].profile = Computed(Box(100, 80, 6));
  g.beta = Calc_Joint_Beta(&g, nullptr);
  g.gap = 56;
  j.print.resultMode = 2;
  int result = -1;
  const std::string printed = Check(j, &result);
  EXPECT_TRUE(Has_Lines(printed, Ok_Line("Gurt: g/b" + Sub("0") + " = 0.280 > 0.5" + kDot + "(1-\xBB) = 0.275")))
      << printed;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
}

TEST_F(RhsValidity, AnOverlapJointListsASquareChordsHeightToWallToo) {
  // Brace 2 overlaps brace 1 by λov = 30/(100/sin 90°) = 30 %.  Table 7.8
  // holds the chord of an overlap joint to b0/t0 <= 40 and h0/t0 <= 40:
  // a square chord 190 × 190 × 5 lists both at 38, one of 210 × 210 × 5
  // breaks both at 42.  A gap joint's square chord lists b0/t0 alone.
  JointRecord j = Box_Joint(JOINT_KN, 190, 190, 5, 2);
  j.geometry.gap = -30;
  j.geometry.beta = 0.5;
  j.print.resultMode = 2;
  const std::string h0_t0 = "h" + Sub("0") + "/t" + Sub("0");
  int result = -1;
  std::string printed = Check(j, &result);
  EXPECT_TRUE(Has_Lines(printed, Ok_Line("Gurt: " + kB0T0 + " = 38.000 < 40") +
                                     Ok_Line("Gurt: " + h0_t0 + " = 38.000 < 40")))
      << printed;
  j.geometry.chord = Box(210, 210, 5);
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed_Line("Gurt: " + kB0T0 + " = 42.000 > 40") +
                                        Failed_Line("Gurt: " + h0_t0 + " = 42.000 > 40") + kRangeViolated));
  j.geometry.chord = Box(190, 190, 5);
  j.geometry.gap = 40;
  j.print.resultMode = 2;
  printed = Check(j, &result);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("Gurt: " + kB0T0 + " = 38.000 > 35"))) << printed;
  EXPECT_EQ(printed.find(h0_t0 + " ="), std::string::npos) << printed;
}

TEST_F(RhsValidity, ChordProportionsAndSlendernessByFormulaAndJoint) {
  struct Case {
    const char* what;
    int type, cidect, enforced;
    double h0, b0, t0, gap;
    int result;
    std::string printed;
  } cases[] = {
      // 200/90 = 2.222 > 2 + 0.01; CIDECT has no limit of h0/b0
      {"200 x 90", JOINT_TY, 0, 0, 200, 90, 6, 0, 0,
       Failed_Line("Gurt: h" + Sub("0") + "/b" + Sub("0") + " = 2.222 > 2.0") + kRangeViolated},
      {"200 x 90, enforced", JOINT_TY, 0, 1, 200, 90, 6, 0, 1,
       Failed_Line("Gurt: h" + Sub("0") + "/b" + Sub("0") + " = 2.222 > 2.0") + kRangeViolated},
      {"200 x 90, CIDECT", JOINT_TY, 1, 1, 200, 90, 6, 0, 0, ""},
      // 200 x 100: 0.5 on the limit
      {"200 x 100", JOINT_TY, 0, 0, 100, 200, 6, 0, 0, ""},
      // b0/t0 = 190/5 = 38: EN to 35, CIDECT to 40, an overlapping K joint
      // to 40 (overlap λov = 30/(100/sin 90°) = 30 %)
      {"b0/t0 38", JOINT_TY, 0, 0, 190, 190, 5, 0, 0,
       Failed_Line("Gurt: " + kB0T0 + " = 38.000 > 35") + kRangeViolated},
      {"b0/t0 38, CIDECT", JOINT_TY, 1, 0, 190, 190, 5, 0, 0, ""},
      {"b0/t0 38, K overlap", JOINT_KN, 0, 0, 190, 190, 5, -30, 0, ""},
      // 210/5 = 42 and 250/5 = 50 break the 40 of the overlap
      {"b0/t0 42, K overlap", JOINT_KN, 0, 0, 250, 210, 5, -30, 0,
       Failed_Line("Gurt: " + kB0T0 + " = 42.000 > 40") +
           Failed_Line("Gurt: h" + Sub("0") + "/t" + Sub("0") + " = 50.000 > 40") + kRangeViolated},
      // a rectangle is held to both wall ratios: 250/5 = 50
      {"h0/t0 50", JOINT_TY, 0, 0, 250, 150, 5, 0, 0,
       Failed_Line("Gurt: h" + Sub("0") + "/t" + Sub("0") + " = 50.000 > 35") + kRangeViolated},
      {"no chord wall", JOINT_TY, 0, 0, 200, 200, 0, 0, 0,
       Failed_Line("Gurt: " + kB0T0 + " nicht ermittelbar") + kRangeViolated},
  };
  for (const Case& c : cases) {
    JointRecord j = Box_Joint(c.type, c.h0, c.b0, c.t0, c.type == JOINT_KN ? 2 : 1);
    j.useCidect = c.cidect;
    j.validityEnforced = c.enforced;
    j.geometry.gap = c.gap;
    if (c.b0 < 100) j.geometry.braces[0].profile = Box(60, 60, 4);  // b1/b0 = 0.667
    int result = -1;
    EXPECT_EQ(Check(j, &result), c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(j.validityViolated, c.printed.empty() ? 0 : 1) << c.what;
  }
  // A compressed chord of class 3 fails: 300/8 = 37.5 with CIDECT passes the
  // slenderness, c/t = (300 - 24)/8 = 34.5 > 33 (class 1), <= 38 class 2;
  // 300/7: c/t = 279/7 = 39.9 > 38, class 3.
  JointRecord j = Box_Joint(JOINT_TY, 300, 300, 7);
  j.geometry.chord = Computed(j.geometry.chord);
  j.useCidect = 1;
  j.geometry.braces[0].profile = Box(150, 150, 5);
  Chord_Forces(j, -100e3, 0);
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Gurt: " + kB0T0 + " = 42.857 > 40") +
                     Failed_Line("Gurt: Querschnittsklasse 3 > 2") + kRangeViolated));
}

TEST_F(RhsValidity, BraceWidthRatiosByJointAndBraceKind) {
  struct Case {
    const char* what;
    int type, kind, cidect;
    double b0, t0, brace, gap;
    std::string printed;
  } cases[] = {
      // K gap, b0/t0 = 240/8 = 30: the lower limit is max(0.35, 0.1 + 0.3) = 0.4
      {"K gap, 90/240", JOINT_KN, MEMBER_RHS, 0, 240, 8, 90, 80,
       Failed_Line("Strebe 1: b" + Sub("1") + "/b" + Sub("0") + " = 0.375 < max(0.35, 0.1+0.01" +
                   kDot + kB0T0 + ") = 0.40") +
           Failed_Line("Strebe 2: b" + Sub("2") + "/b" + Sub("0") +
                       " = 0.375 < max(0.35, 0.1+0.01" + kDot + kB0T0 + ") = 0.40")},
      // T joint: from 0.25; 45/200 = 0.225
      {"T, 45/200", JOINT_TY, MEMBER_RHS, 0, 200, 8, 45, 0,
       Failed_Line("Strebe 1: b" + Sub("1") + "/b" + Sub("0") + " = 0.225 < 0.25")},
      // a tube brace: d/b0 from 0.4 (CIDECT 0.25) to 0.8; 60/200 = 0.3
      {"tube 0.3", JOINT_TY, MEMBER_CHS, 0, 200, 8, 60, 0,
       Failed_Line("Strebe 1: d" + Sub("1") + "/b" + Sub("0") + " = 0.300 < 0.40")},
      {"tube 0.3, CIDECT", JOINT_TY, MEMBER_CHS, 1, 200, 8, 60, 0, ""},
      // 170/200 = 0.85 > 0.8 + 0.01
      {"tube 0.85", JOINT_TY, MEMBER_CHS, 0, 200, 8, 170, 0,
       Failed_Line("Strebe 1: d" + Sub("1") + "/b" + Sub("0") + " = 0.850 > 0.8")},
  };
  for (const Case& c : cases) {
    const int braces = c.type == JOINT_KN ? 2 : 1;
    JointRecord j = Box_Joint(c.type, c.b0, c.b0, c.t0, braces);
    j.geometry.braceKind = c.kind;
    j.useCidect = c.cidect;
    j.geometry.gap = c.gap;
    j.geometry.beta = c.brace / c.b0;
    for (int k = 0; k < braces; ++k)
      j.geometry.braces[k].profile =
          c.kind == MEMBER_CHS ? Tube(c.brace, 4) : Box(c.brace, c.brace, 4);
    int result = -1;
    EXPECT_EQ(Check(j, &result), c.printed.empty() ? "" : Lines_Of(c.printed + kRangeViolated))
        << c.what;
  }
}

TEST_F(RhsValidity, KGapWidthRatioIsKeptOrBrokenAsTheNumbersAre) {
  // K gap joints of square braces b × b × 4 (h/b = 1), g/b0 = 0.4 >=
  // 0.5·(1 - β).  Chord 200 × 150 × 8: max(0.35, 0.1 + 0.01·150/8 =
  // 0.2875) = 0.35.  Chord 200 × 200 × 8: max(0.35, 0.1 + 0.01·200/8 =
  // 0.35) = 0.35.
  const std::string limit = "max(0.35, 0.1+0.01" + kDot + kB0T0 + ")";
  struct Case {
    const char* what;
    double b0, brace;
    bool kept;
    const char *sign, *ratio;
  } cases[] = {
      // 51/150 = 0.34 breaks 0.35 (it passed on a slack of 0.01 once)
      {"51/150", 150, 51, false, "<", "0.340"},
      // 70/200 = 0.35 exactly, from decimal inputs: kept
      {"70/200", 200, 70, true, "\xF3", "0.350"},
      // 69.96/200 = 0.3498 and 70.04/200 = 0.3502 read 0.350 with three
      // decimals: the fourth shows their side of 0.35
      {"69.96/200", 200, 69.96, false, "<", "0.3498"},
      {"70.04/200", 200, 70.04, true, "<", "0.3502"},
  };
  for (const Case& c : cases) {
    JointRecord j = Box_Joint(JOINT_KN, 200, c.b0, 8, 2);
    JointGeometryRecord& g = j.geometry;
    for (int k = 0; k < 2; ++k) g.braces[k].profile = Box(c.brace, c.brace, 4);
    g.beta = c.brace / c.b0, g.gap = 0.4 * c.b0;
    j.print.resultMode = 2;
    std::string expected;
    for (const std::string n : {"1", "2"}) {
      const std::string ratio = "b" + Sub(n) + "/b" + Sub("0") + " = " + c.ratio;
      expected += c.kept ? Ok_Line("Strebe " + n + ": " + limit + " = 0.35 " + c.sign + " " + ratio +
                                   " < 1")
                         : Failed_Line("Strebe " + n + ": " + ratio + " < " + limit + " = 0.35") +
                               Ok_Line("Strebe " + n + ": " + ratio + " < 1");
      expected += Ok_Line("Strebe " + n + ": 0.5 < h" + Sub(n) + "/b" + Sub(n) + " = 1.000 < 2");
    }
    int result = -1;
    const std::string printed = Check(j, &result);
    EXPECT_TRUE(Has_Lines(printed, expected + (c.kept ? "" : kRangeViolated))) << c.what << printed;
    EXPECT_EQ(j.validityViolated, c.kept ? 0 : 1) << c.what;
  }
}

TEST_F(RhsValidity, BraceSlendernessAndClassByForce) {
  // A compressed tube must be of class 1: d/t = 120/2 = 60, 50 < 60 <= 70
  // (S235) is class 2.  In tension d/t is held to 50.
  JointRecord j = Box_Joint(JOINT_TY, 200, 200, 8);
  j.geometry.braceKind = MEMBER_CHS;
  j.geometry.braces[0].profile = Computed(Tube(120, 2));
  j.results[0].value[RESULT_N_ED] = -10e3;
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 1: Querschnittsklasse 2 > 1") + kRangeViolated));
  j.results[0].value[RESULT_N_ED] = 10e3;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 1: d" + Sub("1") + "/t" + Sub("1") + " = 60.000 > 50") +
                     kRangeViolated));
  // An RHS brace 150 × 100 × 3.6 in tension: h/t = 41.667 > 35 and
  // b/t = 27.778; unloaded it is not tested; its h/b of 1.5 passes.
  j = Box_Joint(JOINT_TY, 200, 200, 8);
  j.geometry.braces[0].profile = Box(150, 100, 3.6);
  j.results[0].value[RESULT_N_ED] = 10e3;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 1: h" + Sub("1") + "/t" + Sub("1") + " = 41.667 > 35") +
                     kRangeViolated));
  j.results[0].value[RESULT_N_ED] = 0;
  EXPECT_EQ(Check(j, &result), "");
  // h/b = 220/100 = 2.2 > 2.
  j.geometry.braces[0].profile = Box(220, 100, 8);
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 1: h" + Sub("1") + "/b" + Sub("1") + " = 2.200 > 2.0") +
                     kRangeViolated));
  // In an overlapping K joint a tension brace is held to 35 even with
  // CIDECT (40/1 = 40 here) and the overlapping brace to 0.75 of the
  // overlapped one: brace 2 (70) on brace 1 (100) gives 0.700.
  j = Box_Joint(JOINT_KN, 200, 200, 8, 2);
  j.useCidect = 1;
  j.geometry.gap = -20;
  j.geometry.braces[0].profile = Box(100, 100, 5);
  j.geometry.braces[1].profile = Box(70, 70, 2);
  j.results[0].value[RESULT_N_ED + 1] = 10e3;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 2: b" + Sub("2") + "/b" + Sub("1") + " = 0.700 < 0.75") +
                     kRangeViolated));
  j.geometry.braces[1].profile = Box(80, 80, 2);  // 40 > 35; 0.8 >= 0.75
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 2: b" + Sub("2") + "/t" + Sub("2") + " = 40.000 > 35") +
                     kRangeViolated));
}

TEST_F(RhsValidity, KeptVerdictsFollowTheGeometryTheSignsAndTheClass) {
  // Without a print list a proof keeps the verdicts per geometry and force
  // signs; a compressed member's class is tested again every time its
  // verdict does not hold for every compression (at the end).  Tube
  // 120 × 2 on a 200 × 200 × 8 chord: d/b0 = 0.6 and h/b = 1 keep their
  // ranges; d/t = 60 is class 2 (50 < 60 <= 70, S235), too much for a
  // compressed tube, and above the 50 of a tension brace.
  JointRecord j = Box_Joint(JOINT_TY, 200, 200, 8);
  j.geometry.braceKind = MEMBER_CHS;
  j.geometry.braces[0].profile = Computed(Tube(120, 2));
  ValidityMemo memo{};
  j.validityMemo = &memo;
  auto violated = [&](double N1) {
    j.results[0].value[RESULT_N_ED] = N1;
    j.validityViolated = 0;
    EXPECT_EQ(Check_RHS_Chord_Validity(&j, 0, nullptr), 0);  // not enforced
    return j.validityViolated;
  };
  EXPECT_EQ(violated(-10e3), 1);
  ASSERT_EQ(memo.count, 1);
  EXPECT_FALSE(memo.kept[0].failed);  // only the class broke its bound
  EXPECT_EQ(memo.kept[0].loadedCount, 1);
  EXPECT_EQ(violated(10e3), 1);  // d/t = 60 > 50: kept as a verdict of its own
  ASSERT_EQ(memo.count, 2);
  EXPECT_TRUE(memo.kept[1].failed);
  EXPECT_EQ(memo.kept[1].loadedCount, 0);
  EXPECT_EQ(violated(-20e3), 1);  // the kept run of compression, its class again
  EXPECT_EQ(violated(20e3), 1);
  EXPECT_EQ(memo.count, 2);
  // Tube 120 × 4: d/t = 30, class 1, within 50.
  j.geometry.braces[0].profile = Computed(Tube(120, 4));
  EXPECT_EQ(violated(-10e3), 0);
  EXPECT_EQ(violated(10e3), 0);
  EXPECT_EQ(memo.count, 4);
  EXPECT_EQ(violated(0.0), 0);  // no force: neither class nor d/t applies
  EXPECT_EQ(memo.count, 5);
  // The first tube again finds its kept runs.
  j.geometry.braces[0].profile = Computed(Tube(120, 2));
  EXPECT_EQ(violated(-10e3), 1);
  EXPECT_EQ(memo.count, 5);
  // With a print list nothing is kept: every failed line is printed.
  j.results[0].value[RESULT_N_ED] = -10e3;
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Strebe 1: Querschnittsklasse 2 > 1") + kRangeViolated));
  EXPECT_EQ(memo.count, 5);

  // A class row keeps its verdict where the class it found holds for
  // every compression the stress ratios count (0.1 N or more): a class of
  // 1 or 2, which the stress level cannot change.  The tube's class 2 > 1
  // holds so under 10 kN and 20 kN; under 0.05 N no plate counts as
  // compressed: class 0, within 1, though the force's sign is the same.
  memo = ValidityMemo{};
  EXPECT_EQ(violated(-10e3), 1);
  ASSERT_EQ(memo.count, 1);
  ASSERT_EQ(memo.kept[0].loadedCount, 1);
  EXPECT_EQ(memo.kept[0].loadedVerdict[0], 1);
  EXPECT_EQ(violated(-0.05), 0);
  EXPECT_EQ(violated(-20e3), 1);
  EXPECT_EQ(memo.count, 1);
  // A kept run whose first compression was not counted keeps no verdict.
  memo = ValidityMemo{};
  EXPECT_EQ(violated(-0.05), 0);
  ASSERT_EQ(memo.count, 1);
  EXPECT_EQ(memo.kept[0].loadedVerdict[0], -1);
  EXPECT_EQ(violated(-10e3), 1);
  EXPECT_EQ(memo.count, 1);
}

// A family that has just found its kept values for the case copy's
// geometry hands their witness to the range of validity (case_geometry.h):
// a kept run found equal to that witness's geometry before is found again
// by the witness alone, which the debug builds hold to the geometries.  A
// fixed proof's geometries differ in what its partial computations change,
// β here; tube 120 × 2 on the 200 × 200 × 8 chord (class 2 > 1 under
// compression: violated).
TEST_F(RhsValidity, AKeptVerdictIsFoundByTheWitnessOfItsGeometry) {
  JointRecord j = Box_Joint(JOINT_TY, 200, 200, 8);
  j.geometry.braceKind = MEMBER_CHS;
  j.geometry.braces[0].profile = Computed(Tube(120, 2));
  j.geometry.beta = 0.6;
  j.proofGeometry = 1;  // a fixed proof's case copy
  ValidityMemo memo{};
  j.validityMemo = &memo;
  const int keeper = 0;  // the memo of the family's kept values
  const CaseGeometryWitness first = {&keeper, 1}, second = {&keeper, 2}, third = {&keeper, 3};
  auto violated = [&](CaseGeometryWitness witness) {
    j.results[0].value[RESULT_N_ED] = -10e3;
    j.validityViolated = 0;
    EXPECT_EQ(Check_RHS_Chord_Validity_Witnessed(&j, 0, nullptr, witness), 0);  // not enforced
    return j.validityViolated;
  };
  EXPECT_EQ(violated(first), 1);
  ASSERT_EQ(memo.count, 1);
  EXPECT_TRUE(Same_Witness(memo.kept[0].witness, first));
  // The witness of another geometry than the joint's would find a run not
  // the joint's: the debug builds compare and stop.
  j.geometry.beta = 0.61;
#ifdef HP_DEBUG_CHECKS
  EXPECT_DEATH(violated(first), "does not stand on its witness's geometry");
#else
  EXPECT_EQ(violated(first), 1);
  EXPECT_EQ(memo.count, 1);
#endif
  // The other β under its own witness: a run of its own.
  EXPECT_EQ(violated(second), 1);
  ASSERT_EQ(memo.count, 2);
  EXPECT_TRUE(Same_Witness(memo.kept[1].witness, second));
  // The first β under a new witness is found by its geometry, and the run
  // takes the new witness.
  j.geometry.beta = 0.6;
  EXPECT_EQ(violated(third), 1);
  EXPECT_EQ(memo.count, 2);
  EXPECT_TRUE(Same_Witness(memo.kept[0].witness, third));
  EXPECT_EQ(violated(third), 1);
  EXPECT_EQ(memo.count, 2);
  // Off a fixed proof no witness is noted: its geometries are compared
  // byte for byte.
  memo = ValidityMemo{};
  j.proofGeometry = 0;
  EXPECT_EQ(violated(first), 1);
  ASSERT_EQ(memo.count, 1);
  EXPECT_EQ(memo.kept[0].witness.keeper, nullptr);
}

// A kept verdict holds only for the joint's fields the rows read besides
// the geometry and the force signs: γM5, which the class rows hand to the
// classification, is one.  A row of its own that reads γM5 (at most 1.1)
// keeps its verdict for γM5 = 1.0 and is tested anew for 1.25, where it
// fails, and again for 1.0; the same γM5 finds its kept run.
namespace {
double Kept_Test_Gamma(const ValidityCase* c) { return c->joint->factors.gM5; }
const ValidityRow Gamma_Rows[] = {
    {.form = FORM_AT_MOST, .subject = "Gelenk", .symbol = "g", .measure = Kept_Test_Gamma, .decimals = 2,
     .high = {.text = "1.1", .value = 1.1}},
};
}  // namespace

TEST_F(RhsValidity, AKeptVerdictIsKeptForTheGammaM5ItWasFoundWith) {
  JointRecord j = Box_Joint(JOINT_TY, 200, 200, 8);
  ValidityMemo memo{};
  j.validityMemo = &memo;
  auto failed = [&](double gM5) {
    j.factors.gM5 = gM5;
    ValidityRun run = Start_Validity_Run(&j, nullptr);
    const ValidityCase c = Start_Validity_Case(&j, 0);
    Run_Validity_Rows(&run, &c, Gamma_Rows, 1);
    return run.failed;
  };
  EXPECT_FALSE(failed(1.0));
  EXPECT_TRUE(failed(1.25));
  EXPECT_FALSE(failed(1.0));
  EXPECT_EQ(memo.count, 2);
}

// A kept verdict is the answer in every build, the path the optimised
// program runs: a kept run marked as broken breaks the rows it stands for.
// The debug builds test the rows anew beside a kept verdict, which they
// count, and stop where the two differ.  The row of its own (γM5 = 1.0 ≤
// 1.1) holds.
TEST_F(RhsValidity, AKeptVerdictIsTheAnswerWhichTheDebugBuildsHoldToTheRows) {
  JointRecord j = Box_Joint(JOINT_TY, 200, 200, 8);
  ValidityMemo memo{};
  j.validityMemo = &memo;
  j.factors.gM5 = 1.0;
  auto failed = [&] {
    ValidityRun run = Start_Validity_Run(&j, nullptr);
    const ValidityCase c = Start_Validity_Case(&j, 0);
    Run_Validity_Rows(&run, &c, Gamma_Rows, 1);
    return run.failed;
  };
  EXPECT_FALSE(failed());
  ASSERT_EQ(memo.count, 1);
  const int compared = Count_Compared_Kept_Answers();
  EXPECT_FALSE(failed());
  EXPECT_EQ(Count_Compared_Kept_Answers() - compared, Count_In_Debug_Builds(1));
  memo.kept[0].failed = true;  // a verdict the rows do not give
#ifdef HP_DEBUG_CHECKS
  EXPECT_DEATH(failed(), "kept range-of-validity verdict is not the joint");
#else
  EXPECT_TRUE(failed());
#endif
}

TEST_F(RhsValidity, RangesNotTestedPrintNothing) {
  JointRecord j = Box_Joint(JOINT_TY, 400, 100, 1);
  j.validityNotChecked = 1;
  j.validityEnforced = 1;
  int result = -1;
  EXPECT_EQ(Check(j, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
}

TEST_F(RhsValidity, SquareChordFormulasNeedTheConditionsOfTable79) {
  // K joint, chord 200 × 200 × 10 (b0/t0 20 >= 15), braces 100 and 140:
  // 100/200 = 0.5 and 140/200 = 0.7 <= 0.85; (100 + 140)/(2·100) = 1.200
  // and (140 + 100)/(2·140) = 0.857, both within 0.6 to 1.3.
  JointRecord j = Box_Joint(JOINT_KN, 200, 200, 10, 2);
  j.geometry.braces[1].profile = Box(140, 140, 5);
  j.print.resultMode = 2;
  const std::string b1 = "b" + Sub("1"), b2 = "b" + Sub("2"), b0 = "b" + Sub("0");
  int result = -1;
  EXPECT_EQ(
      Conditions(j, &result),
      Lines_Of(Head("Tabelle 7.9, ", "K-/N") + Ok_Line("Gurt: " + kB0T0 + " = 20.000 > 15.0") +
               Ok_Line("Strebe 1: " + b1 + "/" + b0 + " = 0.500 < 0.85") +
               Ok_Line("Streben 1-2: 0.6 < (" + b1 + "+" + b2 + ")/(" + b1 + "+" + b1 +
                       ") = 1.200 < 1.3") +
               Ok_Line("Strebe 2: " + b2 + "/" + b0 + " = 0.700 < 0.85") +
               Ok_Line("Streben 2-1: 0.6 < (" + b2 + "+" + b1 + ")/(" + b2 + "+" + b2 +
                       ") = 0.857 < 1.3")));
  EXPECT_EQ(result, 0);
  // Minimal printing closes with the ok marker alone.
  j.print.resultMode = 0;
  EXPECT_EQ(Conditions(j, &result), Lines_Of(kOk + "\n"));
  // Brace 2 200 wide: 1.0 > 0.85 and (100 + 200)/200 = 1.5 > 1.3.
  j.geometry.braces[1].profile = Box(200, 200, 5);
  j.print.resultMode = 1;
  EXPECT_EQ(Conditions(j, &result),
            Lines_Of(Failed_Line("Streben 1-2: (" + b1 + "+" + b2 + ")/(" + b1 + "+" + b1 +
                                 ") = 1.500 > 1.3") +
                     Failed_Line("Strebe 2: " + b2 + "/" + b0 + " = 1.000 > 0.85") +
                     Failed_Line("Tab. 7.10 kann nicht angewendet werden")));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(j.validityViolated, 0);
  // The chord: b0/t0 = 140/10 = 14 fails in a K joint (15), passes in a T joint (10).
  j = Box_Joint(JOINT_KN, 140, 140, 10, 2);
  EXPECT_EQ(Conditions(j, &result), Lines_Of(Failed_Line("Gurt: " + kB0T0 + " = 14.000 < 15.0")));
  EXPECT_EQ(result, 1);
  j = Box_Joint(JOINT_TY, 140, 140, 10);
  EXPECT_EQ(Conditions(j, &result), Lines_Of(kOk + "\n"));
  EXPECT_EQ(result, 0);
  // Without a print list only the verdict.
  j.geometry.braces[0].profile = Box(130, 130, 5);  // 130/140 = 0.929
  EXPECT_EQ(Check_RHS_Table_7_9_Conditions(&j, nullptr), 1);
}

TEST_F(RhsValidity, SquareChordConditionsAreKeptOrBrokenAsTheNumbersAre) {
  // K joint, chord 149.9 × 149.9 × 10: b0/t0 = 14.99 < 15 (it passed on a
  // slack of 0.01 once); 150/10 = 15 keeps it.
  JointRecord j = Box_Joint(JOINT_KN, 149.9, 149.9, 10, 2);
  j.print.resultMode = 1;
  int result = -1;
  EXPECT_EQ(Conditions(j, &result), Lines_Of(Failed_Line("Gurt: " + kB0T0 + " = 14.990 < 15.0") +
                                             Failed_Line("Tab. 7.10 kann nicht angewendet werden")));
  EXPECT_EQ(result, 1);
  j = Box_Joint(JOINT_KN, 150, 150, 10, 2);
  j.print.resultMode = 1;
  EXPECT_EQ(Conditions(j, &result), "");
  EXPECT_EQ(result, 0);
  // T joint, chord 200 × 200 × 10, brace 171 wide: 171/200 = 0.855 > 0.85.
  j = Box_Joint(JOINT_TY, 200, 200, 10);
  j.geometry.braces[0].profile = Box(171, 171, 5);
  j.print.resultMode = 1;
  EXPECT_EQ(Conditions(j, &result),
            Lines_Of(Failed_Line("Strebe 1: b" + Sub("1") + "/b" + Sub("0") + " = 0.855 > 0.85") +
                     Failed_Line("Tab. 7.10 kann nicht angewendet werden")));
  EXPECT_EQ(result, 1);
}

namespace {

class IChordValidity : public JointTest {
 protected:
  // RHS braces 100 × 100 × 5 on a welded I chord h × 200 with flanges t_f
  // and a web of 10, minimal printing.
  JointRecord I_Joint(int type, double h, double tf, int braces = 1) {
    JointRecord j = Joint(type, MEMBER_RHS, braces, MEMBER_IH);
    ProfileRecord& c = j.geometry.chord;
    c = Parametric(PROFILE_I);
    c.h = h, c.t_w = 10, c.b_fo = c.b_fu = 200, c.t_fo = c.t_fu = tf;
    c = Computed(c);
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Box(100, 100, 5);
    j.print.resultMode = 0;
    return j;
  }
  // The same on a rolled chord with root radius r, web t_w and flanges b
  // wide.
  JointRecord Rolled_Joint(double h, double tf, double r, double tw, double b) {
    JointRecord j = I_Joint(JOINT_TY, h, tf);
    ProfileRecord& c = j.geometry.chord;
    c.rolled = 1, c.r = r, c.t_w = tw, c.b_fo = c.b_fu = b;
    c = Computed(c);
    return j;
  }
  std::string Check(JointRecord& j, int* result) {
    j.validityViolated = 0;
    return Printed([&](OLIFile* f) { *result = Check_I_Chord_Validity(&j, 0, f); });
  }
};

// The line of the class of the chord's web, as a part in uniform
// compression under the braces, in a T joint (class 2 at most), of a chord
// without force of its own.
std::string Web_Class_Line(const std::string& cls) {
  return "Gurt: Querschnittsklasse des Stegs " + cls + (cls == "2" ? " \xF3 2" : cls == "1" ? " < 2" : " > 2");
}

// Every line of the range of a T joint of the fixture's brace in detail,
// with the class of the chord's web and the line of its depth.
std::string Detailed_T_Range(const std::string& web_class, const std::string& web_line) {
  return Lines_Of("\xCEHG\x81ltigkeitsbereich (Tabelle 7.20, T-/Y-Knoten)\n" + Ok_Line(Web_Class_Line(web_class)) +
                  Ok_Line(web_line) +
                  Ok_Line("Strebe 1: h" + Sub("1") + "/t" + Sub("1") + " = 20.000 < 35") +
                  Ok_Line("Strebe 1: 0.5 < h" + Sub("1") + "/b" + Sub("1") + " = 1.000 < 2"));
}

}  // namespace

TEST_F(IChordValidity, WebDepthBetweenTheFlangesUpTo400) {
  // 490 - 2·23 = 444 fails, 390 - 2·19 = 352 passes; 420.005 - 2·10 =
  // 400.005 breaks the limit by less than its first decimal shows.  The
  // web of 10 (S235, ε = 1) is a part in compression under the braces:
  // c/t = 44.4 > 42 is class 4, 40.0005 (38 < c/t <= 42) class 3, 35.2
  // (33 < c/t <= 38) class 2, which a T joint allows.
  JointRecord j = I_Joint(JOINT_TY, 490, 23);
  j.validityEnforced = 1;
  int result = -1;
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed_Line(Web_Class_Line("4")) +
                                        Failed_Line("Gurt: d" + Sub("w") + " = 444.0 mm  >  400 mm") +
                                        kRangeViolated));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(j.validityViolated, 1);
  j = I_Joint(JOINT_TY, 420.005, 10);
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed_Line(Web_Class_Line("3")) +
                                        Failed_Line("Gurt: d" + Sub("w") + " = 400.005 mm  >  400 mm") +
                                        kRangeViolated));
  // In detail every line, the same with the CIDECT formulas.
  j = I_Joint(JOINT_TY, 390, 19);
  j.useCidect = 1;
  j.print.resultMode = 2;
  EXPECT_EQ(Check(j, &result), Detailed_T_Range("2", "Gurt: d" + Sub("w") + " = 352.0 mm  <  400 mm"));
  EXPECT_EQ(result, 0);
}

TEST_F(IChordValidity, WebDepthOfARolledChordIsTheStraightWebBetweenTheRootRadiiAsTheEchoPrintsIt) {
  // HEB 200 (h 200, b 200, t_w 9, t_f 15, r 18): d_w = 200 - 2·(15 + 18)
  // = 134 mm, the depth the input echo shows for the chord's section, not
  // the 170 mm between the flanges; its web c/t = 134/9 = 14.9 is class 1.
  JointRecord j = Rolled_Joint(200, 15, 18, 9, 200);
  j.print.resultMode = 2;
  int result = -1;
  EXPECT_EQ(Check(j, &result), Detailed_T_Range("1", "Gurt: d" + Sub("w") + " = 134.0 mm  <  400 mm"));
  EXPECT_EQ(result, 0);
  const std::string echo = Printed([&](OLIFile* f) { Print_Profile(&j.geometry.chord, f, 1, 1, 0); });
  EXPECT_NE(echo.find("d" + Sub("w") + " = 134.0 mm\n"), std::string::npos) << echo;

  // On the limit: h 488, t_f 20, r 24 leave d_w = 488 - 88 = 400.0 mm,
  // which keeps it (between the flanges 448 mm would not); 0.2 mm deeper
  // breaks it.
  j = Rolled_Joint(488, 20, 24, 12, 300);
  j.validityEnforced = 1;
  EXPECT_EQ(Check(j, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
  j.print.resultMode = 2;
  EXPECT_TRUE(Has_Lines(Check(j, &result), Ok_Line("Gurt: d" + Sub("w") + " = 400.0 mm  \xF3  400 mm")));
  j = Rolled_Joint(488.2, 20, 24, 12, 300);
  j.validityEnforced = 1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed_Line("Gurt: d" + Sub("w") + " = 400.2 mm  >  400 mm") + kRangeViolated));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(j.validityViolated, 1);
}

TEST_F(IChordValidity, ChordAndBraceLimits) {
  struct Case {
    const char* what;
    int type;
    double chord_N;
    int brace_kind;
    ProfileRecord brace;
    std::string printed;
  } cases[] = {
      // flange outstand (200 - 10)/2 = 95, c/t = 9.5: class 2 (S235: 9 < 9.5 <= 10)
      {"class-2 chord, T", JOINT_TY, -100e3, MEMBER_RHS, Box(100, 100, 5), ""},
      {"class-2 chord, X", JOINT_X, -100e3, MEMBER_RHS, Box(100, 100, 5),
       Failed_Line("Gurt: Querschnittsklasse 2 > 1")},
      // a tube d/t = 40 > 35
      {"tube 40", JOINT_TY, 0, MEMBER_CHS, Tube(100, 2.5),
       Failed_Line("Strebe 1: d" + Sub("1") + "/t" + Sub("1") + " = 40.000 > 35")},
      // a rectangle is held to both wall ratios: 180/4 = 45, 100/4 = 25
      {"RHS 180 x 100 x 4", JOINT_TY, 0, MEMBER_RHS, Box(180, 100, 4),
       Failed_Line("Strebe 1: h" + Sub("1") + "/t" + Sub("1") + " = 45.000 > 35")},
      // a brace without wall fails without a line of its own
      {"no wall", JOINT_TY, 0, MEMBER_RHS, Box(100, 100, 0), ""},
  };
  for (const Case& c : cases) {
    JointRecord j = I_Joint(c.type, 300, 10);
    j.geometry.braceKind = c.brace_kind;
    j.geometry.braces[0].profile = c.brace;
    Chord_Forces(j, c.chord_N, 0);
    const bool violated = !c.printed.empty() || c.brace.t_w == 0;
    int result = -1;
    EXPECT_EQ(Check(j, &result), violated ? Lines_Of(c.printed + kRangeViolated) : "") << c.what;
    EXPECT_EQ(j.validityViolated, violated ? 1 : 0) << c.what;
  }
  // A square RHS brace prints only h/t; the overlapping brace 2 (70) on
  // brace 1 (100) gives 0.700 < 0.75.  The chord's web c/t = 280/10 = 28
  // is class 1.
  JointRecord j = I_Joint(JOINT_KN, 300, 10, 2);
  j.geometry.gap = -20;
  j.geometry.braces[1].profile = Box(70, 70, 5);
  j.print.resultMode = 2;
  int result = -1;
  const std::string h1 = "h" + Sub("1"), h2 = "h" + Sub("2"), b1 = "b" + Sub("1"),
                    b2 = "b" + Sub("2");
  EXPECT_EQ(
      Check(j, &result),
      Lines_Of("\xCEHG\x81ltigkeitsbereich (Tabelle 7.20, K-/N-Knoten)\n" +
               Ok_Line(Web_Class_Line("1")) + Ok_Line("Gurt: d" + Sub("w") + " = 280.0 mm  <  400 mm") +
               Ok_Line("Strebe 1: " + h1 + "/t" + Sub("1") + " = 20.000 < 35") +
               Ok_Line("Strebe 1: 0.5 < " + h1 + "/" + b1 + " = 1.000 < 2") +
               Ok_Line("Strebe 2: " + h2 + "/t" + Sub("2") + " = 14.000 < 35") +
               Ok_Line("Strebe 2: 0.5 < " + h2 + "/" + b2 + " = 1.000 < 2") +
               Failed_Line("Streben 2-1: " + b2 + "/" + b1 + " = 0.700 < 0.75") + kRangeViolated));
}

TEST_F(IChordValidity, TheChordsWebKeepsItsClassUnderTheBracesWhateverTheChordsForce) {
  // Welded I 300 × 200 of S355 (ε = (235/355)^½ = 0.8136: 33ε = 26.85,
  // 38ε = 30.92, 42ε = 34.17), flanges 15 (c/t = 95.5/15 = 6.37 <= 9ε =
  // 7.32, class 1), web c = 300 - 2·15 = 270: t_w 9 gives c/t = 30.0,
  // class 2; 8.5 gives 31.76, class 3.  An X joint asks class 1, a T joint
  // class 2, whether the chord is pulled, compressed or without force.
  struct Case {
    const char* what;
    int type;
    double tw, N0;
    std::string printed;
  } cases[] = {
      {"X, web class 2, chord pulled", JOINT_X, 9, 100e3,
       Failed_Line("Gurt: Querschnittsklasse des Stegs 2 > 1")},
      {"X, web class 2, chord without force", JOINT_X, 9, 0,
       Failed_Line("Gurt: Querschnittsklasse des Stegs 2 > 1")},
      {"X, web class 2, chord compressed", JOINT_X, 9, -100e3, Failed_Line("Gurt: Querschnittsklasse 2 > 1")},
      {"T, web class 2, chord pulled", JOINT_TY, 9, 100e3, ""},
      {"T, web class 3, chord pulled", JOINT_TY, 8.5, 100e3,
       Failed_Line("Gurt: Querschnittsklasse des Stegs 3 > 2")},
      {"T, web class 3, chord compressed", JOINT_TY, 8.5, -100e3, Failed_Line("Gurt: Querschnittsklasse 3 > 2")},
  };
  for (const Case& c : cases) {
    JointRecord j = I_Joint(c.type, 300, 15);
    ProfileRecord& chord = j.geometry.chord;
    chord.material = Steel(GRADE_S355);
    chord.t_w = c.tw;
    chord = Computed(chord);
    Chord_Forces(j, c.N0, 0);
    int result = -1;
    const bool violated = !c.printed.empty();
    EXPECT_EQ(Check(j, &result), violated ? Lines_Of(c.printed + kRangeViolated) : "") << c.what;
    EXPECT_EQ(j.validityViolated, violated ? 1 : 0) << c.what;
  }
  // The same web of S235 (ε = 1, 33ε = 33): c/t = 30.0 is class 1, which
  // an X joint keeps under a pulled chord.
  JointRecord j = I_Joint(JOINT_X, 300, 15);
  j.geometry.chord.t_w = 9;
  j.geometry.chord = Computed(j.geometry.chord);
  Chord_Forces(j, 100e3, 0);
  j.print.resultMode = 2;
  int result = -1;
  EXPECT_TRUE(Has_Lines(Check(j, &result), Ok_Line("Gurt: Querschnittsklasse des Stegs 1 \xF3 1")));
  EXPECT_EQ(j.validityViolated, 0);
}

}  // namespace rhs_validity_test
