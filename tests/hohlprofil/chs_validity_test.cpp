// Range of validity of joints on circular chords (EN 1993-1-8 Table 7.1 and
// the CIDECT limits).
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/chs_validity.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chs_validity_test {

namespace {

class ChsValidity : public JointTest {
 protected:
  // A joint of tubes: chord d0 × t0, brace 1 (and 2) 88.9 × 5, detailed
  // printing.
  JointRecord Tube_Joint(int type, double d0, double t0, int braces = 1) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.geometry.chord = Tube(d0, t0);
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Tube(88.9, 5);
    j.print.resultMode = 2;
    return j;
  }
  // The check's result and print-out.
  std::string Check(JointRecord& j, int* result) {
    return Printed([&](OLIFile* f) { *result = Check_CHS_Chord_Validity(&j, 0, f); });
  }
};

std::string Ok(const std::string& line) { return line + "  " + kOk + "\n"; }
std::string Failed(const std::string& line) { return kRedOn + line + kColourOff + " " + kFailed + "\n"; }
std::string Head(const std::string& table, const std::string& type) {
  return "\xCEHG\x81ltigkeitsbereich (" + table + type + "-Knoten)\n";
}
const std::string kViolated = Failed("G\x81ltigkeitsbereich nicht eingehalten");
const std::string kRatio0 = "d\xCE\\0\xCEr/t\xCE\\0\xCEr";
// The detailed lines of Tube_Joint(JOINT_TY, 168.3, 10) with brace 1 in
// tension (168.3/10 = 16.830; 88.9/168.3 = 0.528; 88.9/5 = 17.780), with
// the lines between after the chord's.
std::string T_Joint_Lines(const std::string& between = "") {
  return Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") + between +
         Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.528 < 1") +
         Ok("Strebe 1: d\xCE\\1\xCEr/t\xCE\\1\xCEr = 17.780 < 50");
}

}  // namespace

TEST_F(ChsValidity, TJointWithATensionBraceListsEveryLimitInDetail) {
  // 168.3/10 = 16.830; 88.9/168.3 = 0.528; 88.9/5 = 17.780
  JointRecord j = Tube_Joint(JOINT_TY, 168.3, 10);
  j.results[0].value[RESULT_N_ED] = 100e3;
  int result = -1;
  EXPECT_EQ(Check(j, &result), Lines_Of(T_Joint_Lines()));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
  // Standard printing without intermediate results lists only failures.
  j.print.resultMode = 1;
  EXPECT_EQ(Check(j, &result), "");
  j.print.intermediateResults = 1;
  EXPECT_NE(Check(j, &result), "");
}

TEST_F(ChsValidity, AGapJointListsItsGapRuleWhetherMetOrNot) {
  // K joint of braces 88.9 × 5 on 168.3 × 10, both braces in tension:
  // t1 + t2 = 10 mm; g = 20 mm keeps the rule, 10 mm on it too (its line
  // with the print font's "≥"), 8 mm breaks it.
  JointRecord j = Tube_Joint(JOINT_KN, 168.3, 10, 2);
  j.results[0].value[RESULT_N_ED] = j.results[0].value[RESULT_N_ED + 1] = 100e3;
  const std::string walls = " t\xCE\\1\xCEr+t\xCE\\2\xCEr = 10.0 mm";
  auto brace = [](const std::string& n) {
    return Ok("Strebe " + n + ": 0.2 < d\xCE\\" + n + "\xCEr/d\xCE\\0\xCEr = 0.528 < 1") +
           Ok("Strebe " + n + ": d\xCE\\" + n + "\xCEr/t\xCE\\" + n + "\xCEr = 17.780 < 50");
  };
  const struct {
    double gap;
    std::string line;
  } cases[] = {
      {20, Ok("Gurt: g = 20.0 mm >" + walls)},
      {10, Ok("Gurt: g = 10.0 mm \xF2" + walls)},
      {8, Failed("Gurt: g = 8.0 mm <" + walls)},
  };
  for (const auto& c : cases) {
    j.geometry.gap = c.gap;
    j.validityViolated = 0;
    int result = -1;
    EXPECT_EQ(Check(j, &result),
              Lines_Of(Head("Tabelle 7.1, ", "K-/N") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") +
                       c.line + brace("1") + brace("2") + (c.gap < 10 ? kViolated : "")))
        << c.gap;
  }
}

TEST_F(ChsValidity, CompressedMembersMustBeClass1Or2) {
  // S235, ε = 1: d/t = 16.83 ≤ 50ε² class 1; 160/2.5 = 64: 50 < 64 ≤ 70
  // class 2; 160/2 = 80: 70 < 80 ≤ 90 class 3.
  JointRecord j = Tube_Joint(JOINT_TY, 168.3, 10);
  j.results[0].value[RESULT_N_ED] = -50e3;
  Chord_Forces(j, -200e3, 0);
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") +
                     Ok("Gurt: Querschnittsklasse 1 < 2") +
                     Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.528 < 1") +
                     Ok("Strebe 1: Querschnittsklasse 1 < 2")));
  // A compressed brace of d/t 64 is class 2 and not held to d/t ≤ 50 by
  // EN 1993-1-8; the CIDECT limits hold it there.
  j.geometry.braces[0].profile = Tube(160, 2.5);
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &result), "");
  j.useCidect = 1;
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed("Strebe 1: d\xCE\\1\xCEr/t\xCE\\1\xCEr = 64.000 > 50") + kViolated));
  // A class-3 chord in compression fails; in tension it is not classified.
  j.useCidect = 0;
  j.geometry.braces[0].profile = Tube(88.9, 5);
  j.geometry.chord = Tube(160, 2);
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed("Gurt: " + kRatio0 + " = 80.000 > 50") +
                                        Failed("Gurt: Querschnittsklasse 3 > 2") + kViolated));
  Chord_Forces(j, 200e3, 0);
  EXPECT_EQ(Check(j, &result), Lines_Of(Failed("Gurt: " + kRatio0 + " = 80.000 > 50") + kViolated));
}

TEST_F(ChsValidity, ChordSlendernessLimitsByJointTypeAndFormulas) {
  struct Case {
    const char* what;
    int type, cidect, enforced;
    double d0, t0;
    int result;
    std::string printed;  // minimal printing: failures only
  } cases[] = {
      // 168.3/3.74 = 45: X joints to 40, all others to 50
      {"X joint", JOINT_X, 0, 0, 168.3, 3.74, 0, Failed("Gurt: " + kRatio0 + " = 45.000 > 40") + kViolated},
      {"X joint, enforced", JOINT_X, 0, 1, 168.3, 3.74, 1,
       Failed("Gurt: " + kRatio0 + " = 45.000 > 40") + kViolated},
      {"K joint", JOINT_KN, 0, 1, 168.3, 3.74, 0, ""},  // with a gap of 20 >= t1 = 5
      // 80/10 = 8: below 10 for EN 1993-1-8, no lower limit for CIDECT
      {"thick chord", JOINT_TY, 0, 0, 80, 10, 0, Failed("Gurt: " + kRatio0 + " = 8.000 < 10") + kViolated},
      {"thick chord, CIDECT", JOINT_TY, 1, 0, 80, 10, 0, ""},
      // 100/2 = 50 keeps the limit, 100.01/2 = 50.005 breaks it, as 100.04/2 = 50.02
      {"50", JOINT_TY, 0, 0, 100, 2, 0, ""},
      {"50.005", JOINT_TY, 0, 0, 100.01, 2, 0, Failed("Gurt: " + kRatio0 + " = 50.005 > 50") + kViolated},
      {"50.02", JOINT_TY, 0, 0, 100.04, 2, 0, Failed("Gurt: " + kRatio0 + " = 50.020 > 50") + kViolated},
      {"50.02, CIDECT", JOINT_TY, 1, 0, 100.04, 2, 0, Failed("Gurt: " + kRatio0 + " = 50.020 > 50") + kViolated},
      {"no wall", JOINT_TY, 0, 0, 168.3, 0, 0, Failed("Gurt: " + kRatio0 + " nicht ermittelbar") + kViolated},
  };
  for (const Case& c : cases) {
    JointRecord j = Tube_Joint(c.type, c.d0, c.t0);
    j.geometry.braces[0].profile = Tube(0.5 * c.d0, 5);  // d1/d0 = 0.5
    j.useCidect = c.cidect;
    j.validityEnforced = c.enforced;
    j.geometry.gap = 20;
    j.print.resultMode = 0;
    j.validityViolated = 0;
    int result = -1;
    EXPECT_EQ(Check(j, &result), c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(j.validityViolated, c.printed.empty() ? 0 : 1) << c.what;
  }
}

TEST_F(ChsValidity, ALimitIsKeptOrBrokenAsTheNumbersAre) {
  // 100.01/2 = 50.005 breaks the limit 50: no slack in the joint's favour.
  JointRecord j = Tube_Joint(JOINT_TY, 100.01, 2);
  j.geometry.braces[0].profile = Tube(50, 5);
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.1, ", "T-/Y") + Failed("Gurt: " + kRatio0 + " = 50.005 > 50") +
                     Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.500 < 1") + kViolated));
  EXPECT_EQ(j.validityViolated, 1);
  // 100/2 = 50 on the limit keeps it.
  j.geometry.chord = Tube(100, 2);
  j.validityViolated = 0;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 50.000 \xF3 50") +
                     Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.500 < 1")));
  EXPECT_EQ(j.validityViolated, 0);
  // CIDECT heads without the table.
  j.useCidect = 1;
  j.geometry.chord = Tube(80, 10);
  j.geometry.braces[0].profile = Tube(40, 4);
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("", "T-/Y") + Ok("Gurt: " + kRatio0 + " = 8.000 < 50") +
                     Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.500 < 1") +
                     Ok("Strebe 1: d\xCE\\1\xCEr/t\xCE\\1\xCEr = 10.000 < 50")));
}

TEST_F(ChsValidity, BraceDiameterRatioFrom02To1KeptOrBrokenAsTheNumbersAre) {
  const std::string d = "d\xCE\\1\xCEr/d\xCE\\0\xCEr";
  struct Case {
    const char* what;
    double d1;
    int mode;
    std::string printed;
  } cases[] = {
      // 32.65/168.3 = 0.193999 breaks 0.2 (no slack), both limits printed
      {"0.194", 32.65, 2,
       Failed("Strebe 1: " + d + " = 0.194 < 0.2") + Ok("Strebe 1: " + d + " = 0.194 < 1") + kViolated},
      // 33.66/168.3 = 0.2 exactly in decimals: on the limit, kept
      {"0.2", 33.66, 2, Ok("Strebe 1: 0.2 \xF3 " + d + " = 0.200 < 1")},
      // 33.65/168.3 = 0.199941 and 33.67/168.3 = 0.200059 both read 0.200
      // with three decimals: a fourth shows their side
      {"just below 0.2", 33.65, 2,
       Failed("Strebe 1: " + d + " = 0.1999 < 0.2") + Ok("Strebe 1: " + d + " = 0.1999 < 1") + kViolated},
      {"just above 0.2", 33.67, 2, Ok("Strebe 1: 0.2 < " + d + " = 0.2001 < 1")},
      // 30.294/168.3 = 0.180: both limits, the lower one failed
      {"0.18", 30.294, 2, Failed("Strebe 1: " + d + " = 0.180 < 0.2") + Ok("Strebe 1: " + d + " = 0.180 < 1") + kViolated},
      {"0.18, minimal", 30.294, 0, Failed("Strebe 1: " + d + " = 0.180 < 0.2") + kViolated},
      // 171.666/168.3 = 1.020
      {"1.02, minimal", 171.666, 0, Failed("Strebe 1: " + d + " = 1.020 > 1") + kViolated},
  };
  for (const Case& c : cases) {
    JointRecord j = Tube_Joint(JOINT_TY, 168.3, 10);
    j.geometry.braces[0].profile = Tube(c.d1, 3);
    j.print.resultMode = c.mode;
    int result = -1;
    const std::string head = c.mode >= 2 ? Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") : "";
    EXPECT_EQ(Check(j, &result), Lines_Of(head + c.printed)) << c.what;
  }
}

TEST_F(ChsValidity, OnlyTheFirstTwoBracesAreTestedAndASubstituteBraceKeepsItsNumber) {
  // KT joint: brace 3 of d3/d0 = 20/168.3 = 0.119 is not tested here.
  JointRecord j = Tube_Joint(JOINT_KT, 168.3, 10, 3);
  j.geometry.braces[2].profile = Tube(20, 2);
  j.print.resultMode = 0;
  int result = -1;
  EXPECT_EQ(Check(j, &result), "");
  // Brace 3 computed in position 1 is printed as brace 3.
  j = Tube_Joint(JOINT_TY, 168.3, 10);
  j.results[0].value[RESULT_N_ED] = 10e3;
  j.geometry.substituteBrace = 3;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") +
                     Ok("Strebe 3: 0.2 < d\xCE\\3\xCEr/d\xCE\\0\xCEr = 0.528 < 1") +
                     Ok("Strebe 3: d\xCE\\3\xCEr/t\xCE\\3\xCEr = 17.780 < 50")));
}

TEST_F(ChsValidity, RectangularBracesAreHeldToBothWallRatios) {
  // RHS 100 × 60 × 2 in tension: h/t = 50, b/t = 30; 100/168.3 = 0.594
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHS);
  j.geometry.chord = Tube(168.3, 10);
  j.geometry.braces[0].profile = Box(100, 60, 2);
  j.results[0].value[RESULT_N_ED] = 10e3;
  j.print.resultMode = 2;
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Head("Tabelle 7.1, ", "T-/Y") + Ok("Gurt: 10 < " + kRatio0 + " = 16.830 < 50") +
                     Ok("Strebe 1: 0.2 < d\xCE\\1\xCEr/d\xCE\\0\xCEr = 0.594 < 1") +
                     Ok("Strebe 1: d\xCE\\1\xCEr/t\xCE\\1\xCEr = 50.000 \xF3 50") +
                     Ok("Strebe 1: b\xCE\\1\xCEr/t\xCE\\1\xCEr = 30.000 < 50")));
}

TEST_F(ChsValidity, CidectOverlapNeedsTheOverlappingBraceAt75PercentOfTheOverlapped) {
  // Brace 2 overlaps brace 1: d2/d1 = 70/100 = 0.700 < 0.75 - 0.01.
  JointRecord j = Tube_Joint(JOINT_KN, 168.3, 10, 2);
  j.geometry.braces[0].profile = Tube(100, 5);
  j.geometry.braces[1].profile = Tube(70, 5);
  j.geometry.gap = -20;
  j.useCidect = 1;
  j.print.resultMode = 0;
  int result = -1;
  EXPECT_EQ(Check(j, &result),
            Lines_Of(Failed("Streben 2/1: d\xCE\\2\xCEr/d\xCE\\1\xCEr = 0.700 < 0.75") + kViolated));
  // EN 1993-1-8 has no such limit; with a gap CIDECT neither.
  j.useCidect = 0;
  EXPECT_EQ(Check(j, &result), "");
  j.useCidect = 1;
  j.geometry.gap = 20;
  EXPECT_EQ(Check(j, &result), "");
}

// µ of spatial TT, KK and KT joints on circular chords holds for 60° <= φ
// <= 90° (EN 1993-1-8 Table 7.7, CIDECT alike), the range the input page
// takes: a joint outside it breaks the range of validity, also where one
// of its planes is computed as a plane joint (its spatial flag cleared).
// φ as the numbers are: 59.9999995 lies on 60 within the data file's six
// decimals; 59.99 and 90.004 (printed with the digit that shows its side)
// are off.  A plane joint's stored φ counts nowhere.  Minimal printing:
// failures only; the line is quiet when kept, as the input echo states φ.
TEST_F(ChsValidity, TheSpatialAngleOfTTKKAndKTJointsLiesFrom60To90) {
  const std::string spatial = "r\x84umlicher Anschluss: \xDA = ";
  struct Case {
    const char* what;
    int type, braces, spatial, plane;
    double phi;
    std::string printed;
  } cases[] = {
      {"TT 50", JOINT_TY, 1, 1, 0, 50, Failed(spatial + "50.00\xF8 < 60\xF8") + kViolated},
      {"TT plane 120", JOINT_TY, 1, 0, 1, 120, Failed(spatial + "120.00\xF8 > 90\xF8") + kViolated},
      {"KK plane 50", JOINT_KN, 2, 0, 1, 50, Failed(spatial + "50.00\xF8 < 60\xF8") + kViolated},
      {"KT 120", JOINT_KN, 3, 1, 0, 120, Failed(spatial + "120.00\xF8 > 90\xF8") + kViolated},
      {"KT brace 3 as T, 59.99", JOINT_TY, 1, 1, 0, 59.99, Failed(spatial + "59.99\xF8 < 60\xF8") + kViolated},
      {"TT 90.004", JOINT_TY, 1, 1, 0, 90.004, Failed(spatial + "90.004\xF8 > 90\xF8") + kViolated},
      {"TT 60", JOINT_TY, 1, 1, 0, 60, ""},
      {"TT 59.9999995", JOINT_TY, 1, 1, 0, 59.9999995, ""},
      {"KK plane 75", JOINT_KN, 2, 0, 1, 75, ""},
      {"KT 90", JOINT_KN, 3, 1, 0, 90, ""},
      {"plane T 50", JOINT_TY, 1, 0, 0, 50, ""},
      {"plane K 120", JOINT_KN, 2, 0, 0, 120, ""},
  };
  for (const Case& c : cases) {
    for (int enforced : {0, 1}) {
      JointRecord j = Tube_Joint(c.type, 168.3, 10, c.braces);
      j.geometry.gap = 20;
      j.geometry.spatial = c.spatial;
      j.geometry.spatialPlane = c.plane;
      j.geometry.spatialAngle = c.phi;
      j.validityEnforced = enforced;
      j.print.resultMode = 0;
      int result = -1;
      EXPECT_EQ(Check(j, &result), c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
      EXPECT_EQ(j.validityViolated, c.printed.empty() ? 0 : 1) << c.what;
      // Where the ranges are enforced, the family stops.
      EXPECT_EQ(result, enforced && !c.printed.empty() ? 1 : 0) << c.what;
    }
  }
  // Kept, the limit prints no line in detail either.
  JointRecord j = Tube_Joint(JOINT_TY, 168.3, 10);
  j.geometry.spatial = 1;
  j.geometry.spatialAngle = 75;
  j.results[0].value[RESULT_N_ED] = 100e3;
  int result = -1;
  EXPECT_EQ(Check(j, &result), Lines_Of(T_Joint_Lines()));
  // Broken, its line stands among the chord's, before the braces'.
  j.geometry.spatialAngle = 50;
  EXPECT_EQ(Check(j, &result), Lines_Of(T_Joint_Lines(Failed(spatial + "50.00\xF8 < 60\xF8")) + kViolated));
}

TEST_F(ChsValidity, RangesNotTestedPrintNothingAndPlateBracesOnlyTheChord) {
  JointRecord j = Tube_Joint(JOINT_TY, 50, 10);  // d0/t0 = 5
  j.validityNotChecked = 1;
  j.validityEnforced = 1;
  int result = -1;
  EXPECT_EQ(Check(j, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(j.validityViolated, 0);
  // A plate brace of any size leaves the test to the plate's own check.
  j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS);
  j.geometry.chord = Tube(168.3, 10);
  j.geometry.braces[0].profile = Parametric(PROFILE_FLAT);
  j.geometry.braces[0].profile.h = 500, j.geometry.braces[0].profile.t_w = 1;
  j.results[0].value[RESULT_N_ED] = 10e3;
  EXPECT_EQ(Check(j, &result), "");
}

}  // namespace chs_validity_test
