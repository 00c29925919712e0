// Reinforced rectangular chords (EN 1993-1-8 Tables 7.17 and 7.18): the
// minima of flange and side plates judged as the numbers are, the face a
// flange plate gives a brace in tension and in compression, the thicker
// side walls of side plates, and the runs each reinforcement brings.
// Chord 200 × 200 × 6.3 S355, γM5 1.0, worked by hand.
#include "stahl_ec3/hohlprofil/rhs_reinforced.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "joint_lines.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace rhs_reinforced_test {

namespace {

class Reinforced : public JointTest {
 protected:
  // T joint of a brace b × b × 5 on the chord; flange plate t × w × l of
  // S355 when w > 0, side plates t × l when side_l > 0.
  JointRecord T_Joint(double b, double w, double side_l = 0, double side_t = 10) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    JointGeometryRecord* g = &j.geometry;
    g->chord = Computed(Box(200, 200, 6.3, GRADE_S355));
    g->braces[0].profile = Computed(Box(b, b, 5, GRADE_S355));
    g->beta = g->eta = b / 200.0;
    if (w > 0) {
      g->chordPlate = 1;
      Init_Plate_Record(&g->chordPlateData);
      g->chordPlateData.material = Steel(GRADE_S355);
      g->chordPlateData.t = 12, g->chordPlateData.b = w, g->chordPlateData.l = 400;
    }
    if (side_l > 0) {
      g->sidePlates = 1;
      Init_Plate_Record(&g->sidePlateData);
      g->sidePlateData.material = Steel(GRADE_S355);
      g->sidePlateData.t = side_t, g->sidePlateData.l = side_l;
    }
    return j;
  }
  // K joint of braces 80 × 80 × 5 S355 at 45° with a gap of 86.86 on the
  // chord 200 × 150 × 8 S355, β = 320/600, without reinforcement.
  JointRecord K_Joint() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    JointGeometryRecord* g = &j.geometry;
    g->chord = Computed(Box(200, 150, 8, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      g->braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
      g->braces[k].angle = 45;
    }
    g->gap = 86.86;
    g->beta = 320.0 / 600.0;
    return j;
  }
  // The K joint with brace 2 overlapping brace 1 by 40 mm on a flange
  // plate 12 × 140 × 500 of S355.
  JointRecord Overlap_On_Flange_Plate() {
    JointRecord j = K_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->gap = -40;
    g->overlappedBrace = 0;
    g->chordPlate = 1;
    Set_Plate(g->chordPlateData, GRADE_S355, 12, 140, 500);
    return j;
  }
  // A plate t × b × l of the grade.
  static void Set_Plate(PlateRecord& p, int grade, double t, double b, double l) {
    Init_Plate_Record(&p);
    p.material = Steel(grade);
    p.t = t, p.b = b, p.l = l;
  }
  int Check(JointRecord& j, double N1, std::string* printed = nullptr, double N2 = 0) {
    j.results[0].value[RESULT_N_ED] = N1;
    j.results[0].value[RESULT_N_ED + 1] = N2;
    j.advicePending = &advice;  // as a proof's case copy
    return Run_Family(Check_Reinforced_RHS_Chord_Joint, j, printed);
  }
  // The T joint of a brace 100 × 100 × 5 under N1 on a plate 12 × 190 ×
  // 400 of plate_grade over the chord of chord_grade: the chord face
  // resistance NRd and the plate's run line with its values.
  void Expect_Plate_Run(int chord_grade, int plate_grade, double N1, double NRd, const std::string& values) {
    SCOPED_TRACE(N1);
    JointRecord j = T_Joint(100, 190);
    j.geometry.chord = Computed(Box(200, 200, 6.3, chord_grade));
    j.geometry.chordPlateData.material = Steel(plate_grade);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, N1, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), std::fabs(N1) / NRd, 1e-6);
    EXPECT_TRUE(Has_Lines(printed, "\xCE" "BGurtlamelle\xCEr  " + kArrow + "  Tabelle 7.11 mit " + values + "\n"))
        << printed;
  }
  // The values of that line for a brace in compression and in tension:
  // the face keeps the chord's width in compression (β = b1/b0 = 0.5),
  // the plate's in tension (β = b1/bp).
  static std::string Pressed_Plate(const std::string& fy) {
    return "t" + Sub("0") + " = t" + Sub("p") + " = 12.0 mm, b" + Sub("0") + " = 200.0 mm, f" + Sub("y0") +
           " = min(f" + Sub("y0") + ", f" + Sub("yp") + ") = " + fy + " N/mm\xFD, k" + Sub("n") + " = 1";
  }
  static std::string Stretched_Plate(const std::string& fy) {
    return "t" + Sub("0") + " = t" + Sub("p") + " = 12.0 mm, b" + Sub("0") + " = b" + Sub("p") + " = 190.0 mm, f" +
           Sub("y0") + " = f" + Sub("yp") + " = " + fy + " N/mm\xFD, k" + Sub("n") + " = 1";
  }
  EC3AdviceRecord advice{};  // where the checks make the EC 3-1-8 advice pending
  static double V(const JointRecord& j, int field) { return Value(j, field); }
};

// How often part stands in text.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kGE = "\xF2";
const std::string kAdvice = kPurpleOn + "\xCEH!!" + kColourOff;
// A chord plate that counts for no brace leaves the bare joint: the line
// names the computation, a T joint of brace 1 alone or of braces 1 and 2.
const std::string kNoChordPlate = Advice_Line(
    "Die Gurtlamelle wird in der Berechnung als T-/Y-Knoten (Tabelle 7.17) f\x81r Strebe 1 nicht angesetzt: "
    "nachgewiesen wird der Knoten ohne sie");
const std::string kNoChordPlateForTwo = Advice_Line(
    "Die Gurtlamelle wird in der Berechnung als T-/Y-Knoten (Tabelle 7.17) f\x81r keine Strebe angesetzt: "
    "nachgewiesen wird der Knoten ohne sie");

}  // namespace

TEST_F(Reinforced, AFlangePlateCarriesATensionBraceWithItsOwnWidthAndACompressionBraceWithTheChords) {
  // Brace 100 × 100 × 5, plate 12 × 190 × 400:
  // l_p,min = 100 + √(190·90) = 230.77, b_p,min = 200 - 12.6 = 187.4,
  // t_p,min = max(6.3, 10) = 10, β_p = 100/190 = 0.526.
  // Tension: 355·144/(1 - 0.526316)·(2·0.526316 + 4·√0.473684) = 410702.6 N
  // Compression: t0 -> 12 only, β = η = 0.5: 355·144/0.5·(1 + 4·√0.5)
  //   = 391418.4 N
  JointRecord j = T_Joint(100, 190);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, 100e3, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 100e3 / 410702.6, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "Mindestma\xE1" "e: l" + Sub("p,min") + " = 230.8 mm,  b" +
                                     Sub("p,min") + " = 187.4 mm,  t" + Sub("p,min") +
                                     " = 10.0 mm\n"));
  EXPECT_NE(printed.find("Beiwert \xBB" + Sub("p") + " = b" + Sub("1") + "/b" + Sub("p") +
                         " = 0.526 < 0.85"),
            std::string::npos)
      << printed;
  JointRecord pressed = T_Joint(100, 190);
  EXPECT_EQ(Check(pressed, -100e3), 1);
  EXPECT_NEAR(V(pressed, RESULT_U_CHORD_FACE), 100e3 / 391418.4, 1e-6);
}

TEST_F(Reinforced, AFlangePlateOfAWeakerSteelCarriesTheBraceWithItsOwnStrengthInCompressionAsInTension) {
  // Chord S355 under a plate 12 × 190 × 400 of S235, brace 100 × 100 × 5:
  // f_yp = 235 N/mm² in both senses, f_yp·t_p² = 235·144 = 33840 N.
  //   Compression (t0 = 12, β = η = 0.5, k_n = 1):
  //     33840/0.5·(2·0.5 + 4·√0.5) = 67680·3.828427 = 259107.9 N,
  //     U = 350/259.1079 = 1.350788 (with the chord's 355: 391418.4 N, 0.894)
  //   Tension (β_p = 100/190 = 0.526316):
  //     33840/0.473684·(200/190 + 4·√0.473684) = 71440.0·3.805620 = 271873.5 N,
  //     U = 350/271.8735 = 1.287363
  Expect_Plate_Run(GRADE_S355, GRADE_S235, -350e3, 259107.9, Pressed_Plate("235.0"));
  Expect_Plate_Run(GRADE_S355, GRADE_S235, 350e3, 271873.5, Stretched_Plate("235.0"));
}

// A plate stronger than the chord: EN 1993-1-8 Table 7.17 gives the
// plate's strength only to a T joint's brace in tension; in compression,
// and in a K joint, the plate takes the face's place in the formulas with
// the chord's f_y0.  Chord 200 × 200 × 6.3 of S235 under a plate 12 × 190
// × 400 of S355, brace 100 × 100 × 5:
//   compression: 235·144/0.5·(2·0.5 + 4·√0.5) = 259107.9 N (with the
//     plate's 355: 391418.4 N, 51 % more), U = 350/259.1079 = 1.350788
//   tension: 355·144/0.473684·(200/190 + 4·√0.473684) = 410702.6 N
// The K joint of the test below on a chord of S235 under a plate of S355:
// 8.9·√6.25·235·144/sin 45°·0.533333 = 567902.9 N (with 355: 857895.9 N).
TEST_F(Reinforced, AFlangePlateOfAStrongerSteelCarriesACompressedOrKJointsBraceWithTheChordsStrength) {
  Expect_Plate_Run(GRADE_S235, GRADE_S355, -350e3, 259107.9, Pressed_Plate("235.0"));
  Expect_Plate_Run(GRADE_S235, GRADE_S355, 350e3, 410702.6, Stretched_Plate("355.0"));
  JointRecord k = K_Joint();
  k.geometry.chord = Computed(Box(200, 150, 8, GRADE_S235));
  k.geometry.chordPlate = 1;
  Set_Plate(k.geometry.chordPlateData, GRADE_S355, 12, 140, 500);
  EXPECT_EQ(Check(k, -300e3, nullptr, 300e3), 1);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(V(k, RESULT_U_CHORD_FACE + i), 300e3 / 567902.9, 1e-6) << i;
}

TEST_F(Reinforced, SidePlatesOfAWeakerSteelGiveTheSideWallsTheSmallerStrength) {
  // Brace 180 × 180 × 5 (β = η = 0.9), side plates 10 × 400 of S235 on the
  // S355 chord: t0 = 16.3, f_b from min(355, 235) = 235 N/mm²;
  // N_85 = 355·6.3²/0.15·(1.8 + 4·√0.15) = 314599.8 N on the bare face.
  //   Tension: N_100 = 235·16.3·(360 + 163) = 2003351.5;
  //     N1,Rd = 314599.8 + (2003351.5 - 314599.8)/3 = 877517.0 N,
  //     U = 300/877.517 = 0.341874 (with 355: 1218513.0 N)
  //   Compression: λ = 3.46·(200/16.3 - 2)/(π·√(210000/235))
  //     = 35.53399/93.91359 = 0.378371, curve c: φ = 0.5·(1 + 0.49·0.178371
  //     + 0.143165) = 0.615283, χ = 1/(0.615283 + √(0.378574 - 0.143165))
  //     = 0.908700, f_b = 213.545 N/mm²; N_100 = 213.545·16.3·523
  //     = 1820446 N; N1,Rd = 314599.8 + (1820446 - 314599.8)/3 = 816548.5 N,
  //     U = 300/816.5485 = 0.367400 (with 355: λ 0.465049, χ 0.862331,
  //     1079635 N, 0.278)
  const struct {
    double N1, NRd;
  } cases[] = {{300e3, 877517.0}, {-300e3, 816548.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N1);
    JointRecord j = T_Joint(180, 0, 400);
    j.geometry.sidePlateData.material = Steel(GRADE_S235);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, c.N1, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / c.NRd, 2e-6);
    EXPECT_TRUE(Has_Lines(printed, "Seitenlamellen  " + kArrow + "  Tabelle 7.11 mit t" + Sub("0") + " = t" +
                                       Sub("0") + "+t" + Sub("p") + " = 16.3 mm, f" + Sub("y0") + " = min(f" +
                                       Sub("y0") + ", f" + Sub("yp") + ") = 235.0 N/mm\xFD in den Seitenw\x84nden\n"))
        << printed;
  }
}

// Each part takes the yield strength of its own grade at its own
// thickness, the side plates too: plates 50 × 400 of S235 (40 < t <= 80:
// 215 N/mm²) on the chord 200 × 200 × 6.3, brace 180 × 180 × 5 (β = η =
// 0.9), N1 = +300 kN; t0 = 6.3 + 50 = 56.3 mm, f_b = min(f_y0, 215) = 215:
//   N_100 = 215·56.3·(360 + 563) = 11172453.5 N
//   own grades, chord and brace S355: N_85 = 355·6.3²/0.15·(1.8 + 4·√0.15)
//     = 314599.8 N, N1,Rd = 314599.8 + (11172453.5 - 314599.8)/3
//     = 3933884.4 N, U = 300/3933.8844 = 0.076261 (at 235: 4280317.0 N)
//   one grade S235 for all (chord 235 at 6.3 mm): N_85 = 235·6.3²/0.15·
//     3.349193 = 208256.2 N, N1,Rd = 208256.2 + (11172453.5 - 208256.2)/3
//     = 3862988.6 N, U = 300/3862.9886 = 0.077660 (at 235: 4209421.3 N)
TEST_F(Reinforced, ThickSidePlatesTakeTheYieldStrengthOfTheirOwnThickness) {
  const struct {
    bool uniform;
    int chord_grade;
    double NRd;
  } cases[] = {{false, GRADE_S355, 3933884.4}, {true, GRADE_S235, 3862988.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uniform);
    JointRecord j = T_Joint(180, 0, 400, 50);
    j.geometry.chord = Computed(Box(200, 200, 6.3, c.chord_grade));
    j.geometry.sidePlateData.material = Steel(GRADE_S235);
    j.uniformGrade = c.uniform;
    j.commonMaterial = Steel(GRADE_S235);
    Complete_Joint_Materials(&j);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, 300e3, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / c.NRd, 1e-6);
    EXPECT_TRUE(Has_Lines(printed, "Seitenlamellen  " + kArrow + "  Tabelle 7.11 mit t" + Sub("0") + " = t" +
                                       Sub("0") + "+t" + Sub("p") + " = 56.3 mm, f" + Sub("y0") + " = min(f" +
                                       Sub("y0") + ", f" + Sub("yp") + ") = 215.0 N/mm\xFD in den Seitenw\x84nden\n"))
        << printed;
  }
}

// The plate's width against b_p,min = 200 - 2·6.3 = 187.4 mm, as the
// numbers are: 187.4 mm meets it and counts, the brace 100 × 100 × 5
// pressing with 100 kN on the plate of 12 mm (Table 7.11, β = 100/200):
// 355·12²/0.5·(1 + 4·√0.5) = 102 240·3.828427 = 391 418.4 N; 187.395 mm,
// 0.005 mm short, falls short as 187.3 mm does (no slack in the plate's
// favour), and the plate counts for no brace: the bare joint, by the
// square chord's Table 7.10, β 0.5: 355·6.3²/0.5·(1 + 4·√0.5) = 107 884.7
// N.  The width prints with the digits it has.
TEST_F(Reinforced, APlatesWidthIsJudgedAgainstItsMinimumAsTheNumbersAre) {
  const struct {
    double b;
    std::string line;
    bool counted;
  } cases[] = {
      {187.4, "187.4 mm " + kGE + " 187.4 mm\n", true},
      {187.395, "187.395 mm < 187.4 mm  " + kAdvice + "\n", false},
      {187.3, "187.3 mm < 187.4 mm  " + kAdvice + "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    advice = EC3AdviceRecord{};
    JointRecord j = T_Joint(100, c.b);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, -100e3, &printed), 1);
    EXPECT_TRUE(Has_Lines(printed, "b" + Sub("p") + " = " + c.line)) << printed;
    EXPECT_EQ(Has_Lines(printed, kNoChordPlate), !c.counted) << printed;
    EXPECT_EQ(printed.find("\xCEHTragf\x84higkeit (Tabelle 7.10, T-/Y-Knoten)\n") != std::string::npos, !c.counted)
        << printed;
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 100e3 / (c.counted ? 391418.4 : 107884.7), 1e-6);
    EXPECT_EQ(advice.pending, c.counted ? 0 : 1);
  }
  advice = EC3AdviceRecord{};
}

TEST_F(Reinforced, APlateTooWideForTheBraceRatioIsRejected) {
  // Brace 171 × 171: β_p = 171/190 = 0.9 > 0.85 though every dimension
  // suffices (l_p,min = 171 + √(190·19) = 231.1).
  JointRecord j = T_Joint(171, 190);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, -100e3, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB" + Sub("p") + " = b" + Sub("1") + "/b" + Sub("p") +
                                     " = 0.900 > 0.85  " + kAdvice + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, kNoChordPlate)) << printed;
  advice = EC3AdviceRecord{};
}

TEST_F(Reinforced, TheBraceRatioOfAFlangePlateIsJudgedAndPrintedOnItsSideOf085) {
  // Plate 12 × 200 × 400, braces b × b × 5 (l_p,min = b + √(200·(200-b))
  // <= 248 mm, b_p,min = 187.4, t_p,min = 10 are met): β_p = b/200.
  //   169.92/200 = 0.8496 < 0.85, not 0.850;  170.08/200 = 0.8504 > 0.85;
  //   170.0001/200 = 0.8500005, on the limit within the file's precision.
  const struct {
    double b;
    const char* line;
    int advice;
  } cases[] = {
      {169.92, "0.8496 < 0.85", 0},
      {170.08, "0.8504 > 0.85", 1},
      {170.0001, "0.850 \xF3 0.85", 0},
  };
  for (const auto& c : cases) {
    JointRecord j = T_Joint(c.b, 200);
    j.print.resultMode = 2;
    std::string printed;
    advice = EC3AdviceRecord{};
    EXPECT_EQ(Check(j, -100e3, &printed), 1);
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB" + Sub("p") + " = b" + Sub("1") + "/b" + Sub("p") + " = " +
                                       c.line + (c.advice ? "  " + kAdvice : "") + "\n"))
        << c.b << printed;
    EXPECT_EQ(advice.pending, c.advice) << c.b;
  }
  advice = EC3AdviceRecord{};
}

TEST_F(Reinforced, AFlangePlateTooThinEndsItsLineInTheAdviceAndTheDimensionsThatSufficeInNoMarker) {
  // Brace 100 × 100 × 6 under a plate 10 × 190 × 400: t_p,min =
  // max(6.3, 2·6) = 12 > 10; l_p,min = 100 + √(190·90) = 230.77 and
  // b_p,min = 200 - 12.6 = 187.4 are met.
  JointRecord j = T_Joint(100, 190);
  j.geometry.braces[0].profile = Computed(Box(100, 100, 6, GRADE_S355));
  j.geometry.chordPlateData.t = 10;
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, -100e3, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "l" + Sub("p") + " = 400.0 mm > 230.8 mm\n" +  //
                                     "b" + Sub("p") + " = 190.0 mm > 187.4 mm\n" +  //
                                     "t" + Sub("p") + " = 10.0 mm < 12.0 mm  " + kAdvice + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, kNoChordPlate)) << printed;
  EXPECT_EQ(advice.pending, 1);
  advice = EC3AdviceRecord{};
}

TEST_F(Reinforced, SidePlatesThickenTheSideWallsOnly) {
  // Brace 180 × 180 × 5, β = η = 0.9, side plates 10 × 400 (l_p,min 270,
  // t_p,min 10), tension 300 kN:
  // N_85 = 355·6.3²/0.15·(1.8 + 4·√0.15) = 314599.8;
  // N_100 = 355·16.3·(360 + 163) = 3026339.5;
  // N1,Rd = 314599.8 + (3026339.5 - 314599.8)/3 = 1218513.0.
  // Face modes on the bare chord: brace failure (b_eff 71.442)
  //   355·5·(360 - 20 + 142.884) = 857119.1; punching (b_e,p 56.7,
  //   0.9 < 1.01 - 12.6/200) 355·6.3/√3·(360 + 113.4) = 611274.9.
  JointRecord j = T_Joint(180, 0, 400);
  EXPECT_EQ(Check(j, 300e3), 1);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / 1218513.0, 1e-6);
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 300e3 / 857119.1, 1e-6);
  EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 300e3 / 611274.9, 1e-6);
}

// Side plates thinner than twice the brace's wall are left out, and the
// bare chord is proved: the list says so in one sentence with the
// thickness it misses, also where it prints no detail, and the advice
// names the thickness.  Brace 180 × 180
// × 5 (β = 0.9) under 300 kN tension, side plates 8 × 400: t_p,min = 2·5
// = 10 mm > 8 (l_p,min = 1.5·180 = 270 ≤ 400).  The side walls of the bare
// chord (t0 = 6.3): N_85 = 314599.8 (as above), N_100 = 355·6.3·(360 +
// 63) = 946039.5, N1,Rd = 314599.8 + (946039.5 − 314599.8)/3 = 525079.7,
// U = 300/525.0797 = 0.571342 (the plates would have given 300/1218.513).
TEST_F(Reinforced, SidePlatesThinnerThanTwiceTheBraceWallAreLeftOutAndTheListSaysSo) {
  JointRecord j = T_Joint(180, 0, 400, 8);
  j.print.resultMode = 1;
  std::string printed;
  EXPECT_EQ(Check(j, 300e3, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / 525079.7, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, Advice_Line("Die Seitenlamellen erf\x81llen die Mindestma\xE1" "e nicht (t" + Sub("p") +
                                             " = 8.0 mm < 10.0 mm): sie werden nicht angesetzt, nachgewiesen wird der "
                                             "Gurt ohne sie")))
      << printed;
  EXPECT_STREQ(advice.conditions, ("Seitenlamellen (Strebe 1): t" + Sub("p") + " = 8.0 mm < 10.0 mm\n").c_str());
  advice = EC3AdviceRecord{};
  // Plates of 10 mm suffice: no sentence.
  j = T_Joint(180, 0, 400, 10);
  j.print.resultMode = 1;
  EXPECT_EQ(Check(j, 300e3, &printed), 1);
  EXPECT_EQ(printed.find("Seitenlamellen erf"), std::string::npos) << printed;
  EXPECT_EQ(advice.pending, 0);
}

// Each run names the chord it verifies as its formulas take it.  Brace
// 180 × 180 × 5 under 300 kN, side plates l = 400:
//   8 mm thick (t_p,min 10 mm) are refused and count for no brace: the
//   bare joint, one computation by Table 7.11 (β = 0.9), no run named;
//   10 mm thick thicken the side walls alone, t0 + tp = 16.3 mm, while the
//   face keeps t0 = 6.3 mm: γ = b0/(2·t0) = 200.0/(2·6.3) = 15.873, its
//   line printing the numbers it takes.
// A flange plate 12 × 190 × 400 is the face in its run: under a brace in
// compression with the chord's width, γ = 200.0/(2·12.0) = 8.333, under
// one in tension with its own, γ = 190.0/(2·12.0) = 7.917.
TEST_F(Reinforced, EachRunPrintsTheChordItsFormulasTake) {
  const std::string run = "  \x88  Tabelle 7.11";
  const std::string heading = "\xCEHTragf\x84higkeit (Tabelle 7.11, T-/Y-Knoten)\n";
  auto gamma = [](const std::string& values) { return "Beiwert └ = b╬\\0╬r/(2╬/.╬rt╬\\0╬r) = "_cp + values + "\n"; };
  std::string printed;
  JointRecord refused = T_Joint(180, 0, 400, 8);
  refused.print.resultMode = 2;
  EXPECT_EQ(Check(refused, 300e3, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, heading + gamma("15.873"))) << printed;
  EXPECT_EQ(Count(printed, "Tragf\x84higkeit ("), 1) << printed;
  EXPECT_EQ(Count(printed, "Seitenlamellen" + run), 0) << printed;
  advice = EC3AdviceRecord{};
  JointRecord thick = T_Joint(180, 0, 400, 10);
  thick.print.resultMode = 2;
  EXPECT_EQ(Check(thick, 300e3, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "Seitenlamellen" + run + " mit t" + Sub("0") + " = t" + Sub("0") + "+t" + Sub("p") +
                                     " = 16.3 mm, f" + Sub("y0") + " = min(f" + Sub("y0") + ", f" + Sub("yp") +
                                     ") = 355.0 N/mm\xFD in den Seitenw\x84nden\n" + heading +
                                     gamma("200.0/(2╬/.╬r6.3) = 15.873"_cp)))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Seitenlamellen" + run + " mit t" + Sub("0") + " = 6.3 mm\n" + heading +
                                     gamma("15.873")))
      << printed;
  const struct {
    double N1;
    std::string values;
  } plates[] = {{-100e3, "200.0/(2╬/.╬r12.0) = 8.333"_cp}, {100e3, "190.0/(2╬/.╬r12.0) = 7.917"_cp}};
  for (const auto& c : plates) {
    JointRecord j = T_Joint(100, 190);
    j.print.resultMode = 2;
    EXPECT_EQ(Check(j, c.N1, &printed), 1);
    EXPECT_TRUE(Has_Lines(printed, heading + gamma(c.values))) << c.N1 << printed;
  }
}

// A plate short of its minimum, however little, prints the digits that
// show it: the K joint's braces 80 × 80 × 5 at 45° with the gap of 110.86
// mm the data check derives on a plate of 12 mm (e = 0), Table 7.18: l_p ≥
// 1.5·(2·80/sin 45° + 110.862915) = 1.5·337.137085 = 505.7056 mm.  505.69
// mm is 0.016 mm short: "505.69 mm < 505.7 mm", not "505.7 mm < 505.7
// mm"; 505.70 mm, 0.006 mm short, falls short as well ("505.70 mm <
// 505.71 mm"); 505.7056 mm lies on it within the data file's precision
// (505.706 mm at its six decimals relative to it) and meets it, 505.71 mm
// lies above it.
TEST_F(Reinforced, APlateShortOfItsMinimumPrintsTheDigitsThatShowIt) {
  const struct {
    double l;
    std::string line;
    bool pending;
  } cases[] = {{505.69, "l" + Sub("p") + " = 505.69 mm < 505.7 mm  " + kAdvice + "\n", true},
               {505.70, "l" + Sub("p") + " = 505.70 mm < 505.71 mm  " + kAdvice + "\n", true},
               {505.7056, "l" + Sub("p") + " = 505.706 mm " + kGE + " 505.706 mm\n", false},
               {505.71, "l" + Sub("p") + " = 505.71 mm > 505.7 mm\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    JointRecord j = K_Joint();
    j.geometry.gap = 110.862915;
    j.geometry.chordPlate = 1;
    Set_Plate(j.geometry.chordPlateData, GRADE_S355, 12, 150, c.l);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, -300e3, &printed, 300e3), 1);
    EXPECT_TRUE(Has_Lines(printed, c.line)) << printed;
    EXPECT_EQ(advice.pending, c.pending);
    if (c.pending) {
      const std::string shown = c.l < 505.695 ? "505.69 mm < 505.7" : "505.70 mm < 505.71";
      EXPECT_NE(std::string(advice.conditions).find("Gurtlamelle (Strebe 1): l" + Sub("p") + " = " + shown + " mm\n"),
                std::string::npos)
          << advice.conditions;
    }
    advice = EC3AdviceRecord{};
  }
}

TEST_F(Reinforced, BothReinforcementsGiveEachBraceOneRunOfEach) {
  JointRecord j = T_Joint(100, 190, 400);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, 100e3, &printed), 1);
  EXPECT_NE(printed.find("\xCE" "BGurtlamelle\xCEr"), std::string::npos);
  EXPECT_NE(printed.find("Seitenlamellen  \x88  Tabelle 7.11 mit"), std::string::npos);
  EXPECT_EQ(printed.find("ohne"), std::string::npos);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 100e3 / 410702.6, 1e-6);
}

TEST_F(Reinforced, AKJointWithSidePlatesTooShortIsCheckedOnItsBareWalls) {
  // Chord 200 × 150 × 8, braces 80 × 80 × 5 at 45°, g 86.86:
  // l_p,min = 1.5·(2·113.137 + 86.86) = 469.7.  Plates 100 long: the bare
  // chord's shear N_i,Rd = 955203 N.  Plates 500 × 4: t0 = 12,
  // α = (1 + 4·86.86²/(3·144))^-1/2 = 0.118797, A_v = (400 + 17.8196)·12
  // = 5013.83 mm², N_i,Rd = 355·5013.83/(√3·sin 45°) = 1453291.5 N.
  for (double length : {100.0, 500.0}) {
    SCOPED_TRACE(length);
    JointRecord j = K_Joint();
    JointGeometryRecord* g = &j.geometry;
    g->sidePlates = 1;
    Init_Plate_Record(&g->sidePlateData);
    g->sidePlateData.t = 4, g->sidePlateData.l = length;
    EXPECT_EQ(Check(j, -300e3, nullptr, 300e3), 1);
    const double N = length < 400 ? 955203 : 1453291.5;
    EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / N, 2e-5);
    EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL + 1), 300e3 / N, 2e-5);
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 300e3 / 466977, 2e-5);
    // The chord in the gap is checked on the walls of the run.
    EXPECT_GT(V(j, RESULT_RD_CHORD_GAP), 0.0);
    advice = EC3AdviceRecord{};
  }
}

TEST_F(Reinforced, AKJointsFlangePlateOfAWeakerSteelTakesItsOwnStrength) {
  // Chord 200 × 150 × 8 S355, braces 80 × 80 × 5 S355 at 45°, g 86.86,
  // flange plate 12 × 140 × 500 of S235 (l_p,min 469.7, b_p,min 134,
  // t_p,min 10); N1 = -300 kN, N2 = +300 kN, chord without force (k_n 1).
  // The face is the plate's: t0 = 12, f_y0 = 235, γ = 150/24 = 6.25,
  // β = 320/600 = 0.533333.
  //   chord face: 8.9·√6.25·235·144/sin 45°·0.533333 = 567902.9 N,
  //     U = 300/567.9029 = 0.528259 (with the chord's 355: 857895.9 N)
  //   punching (β <= 1 - 1/γ = 0.84): b_e,p = 10/12.5·80 = 64,
  //     235·12/(√3·sin 45°)·(160/sin 45° + 80 + 64) = 852563.8 N,
  //     U = 300/852.5638 = 0.351880
  JointRecord j = K_Joint();
  JointGeometryRecord* g = &j.geometry;
  g->chordPlate = 1;
  Set_Plate(g->chordPlateData, GRADE_S235, 12, 140, 500);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, -300e3, &printed, 300e3), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE + k), 300e3 / 567902.9, 1e-6) << k;
    EXPECT_NEAR(V(j, RESULT_U_PUNCHING + k), 300e3 / 852563.8, 1e-6) << k;
  }
  EXPECT_TRUE(Has_Lines(printed, "\xCE" "BGurtlamelle\xCEr  " + kArrow + "  Tabelle 7.12 mit t" + Sub("0") + " = t" +
                                     Sub("p") + " = 12.0 mm, f" + Sub("y0") + " = min(f" + Sub("y0") + ", f" +
                                     Sub("yp") + ") = 235.0 N/mm\xFD\n"))
      << printed;
}

// An overlap K joint on a flange plate 12 × 140 × 500 of S355: the
// overlapping brace's check verifies the overlapped brace too, with the
// overlapping one's efficiency, and that check is the overlapped brace's
// own.  Brace 2 overlaps brace 1 by q = 40 mm of p = 80/sin 45° = 113.137
// mm, λ_ov = 35.355 %: b_eff = 10/(150/12)·(355·12)/(355·5)·80 = 153.6 >
// 80 mm, so 80 mm; b_e,ov = 10/(80/5)·80 = 50 mm;
//   N2,Rd = 355·5·(80 + 50 + 2·80·35.355/50 − 4·5) = 1775·223.137 =
//   396.069 kN, U2 = 100/396.069 = 0.252482;
// the braces equal, N1,Rd = N2,Rd·(A1·f_y1)/(A2·f_y2) = 396.069 kN, U1 =
// 300/396.069 = 0.757445, which the overlapped brace had lost: its own run
// holds no overlap check.
TEST_F(Reinforced, TheOverlappedBracesCheckOnAFlangePlateIsItsOwn) {
  JointRecord j = Overlap_On_Flange_Plate();
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, -300e3, &printed, 100e3), 1);
  EXPECT_NEAR(V(j, RESULT_U_BRACE + 1), 100.0 / 396.069, 2e-6) << printed;
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 300.0 / 396.069, 2e-6) << printed;
}

// An overlap joint has no shear of the chord's walls to verify (EN
// 1993-1-8 Table 7.12 gives it brace failure alone): no run of the walls,
// whose overlap checks no result would count, only the line that says so;
// each brace's overlap check prints once, the one that counts.  The joint
// above, q = 40 mm, on a flange plate 12 × 140 × 500, side plates 10 × 500
// or both, S355 (side plates alone count for no brace: the bare joint,
// its own Table 7.12, under the line of the plates):
//   on the plate N2,Rd = N1,Rd = 396.069 kN as above;
//   on the bare face (t0 = 8), b_eff = 10/(150/8)·(355·8)/(355·5)·80 =
//   0.533333·1.6·80 = 68.267 mm, N2,Rd = 355·5·(68.267 + 50 + 113.137 −
//   20) = 1775·211.404 = 375.242 kN = N1,Rd (the braces equal).
TEST_F(Reinforced, AnOverlapJointGetsNoRunOfTheChordWalls) {
  const std::string no_walls =
      ": Schubversagen des Gurtstabs bei \x9A" "berlappung nicht nachzuweisen\n";
  struct Case {
    const char* what;
    bool flange, side;
    double NRd;
    std::string lines;
  } cases[] = {
      {"flange plate", true, false, 396.069, "ohne Gurtlamelle" + no_walls},
      {"side plates", false, true, 375.242,
       "\xCEHLamellen (Tabelle 7.18, K-/N-Knoten)\nSeitenlamellen nicht angesetzt" + no_walls},
      {"both", true, true, 396.069, "Seitenlamellen nicht angesetzt" + no_walls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Overlap_On_Flange_Plate();
    JointGeometryRecord* g = &j.geometry;
    g->chordPlate = c.flange;
    g->sidePlates = c.side;
    Set_Plate(g->sidePlateData, GRADE_S355, 10, 0, 500);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, -300e3, &printed, 100e3), 1);
    EXPECT_NEAR(V(j, RESULT_U_BRACE + 1), 100.0 / c.NRd, 2e-6);
    EXPECT_NEAR(V(j, RESULT_U_BRACE), 300.0 / c.NRd, 2e-6);
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << printed;
    for (const char* n : {"1", "2"}) {
      const std::string line = "Ausnutzung: U" + Sub(n) + " = ";
      const size_t first = printed.find(line);
      EXPECT_NE(first, std::string::npos) << printed;
      EXPECT_EQ(printed.find(line, first + 1), std::string::npos) << printed;
    }
  }
}

// By CIDECT the chord of an overlap joint is verified for yielding, in the
// run of the face: on a flange plate that utilisation counts as every
// printed one.  The joint above on the plate 12 × 140 × 500, N0 = -800 kN:
//   A0 = 200·150 − 184·134 = 5344 mm², N_pl,0,Rd = 5344·355 = 1897.12 kN,
//   U0 = 800/1897.12 = 0.421692.
TEST_F(Reinforced, TheChordYieldingOfACidectOverlapOnAFlangePlateCounts) {
  JointRecord j = Overlap_On_Flange_Plate();
  j.useCidect = 1;
  Chord_Ends(j, -800e3, -800e3);
  EXPECT_EQ(Check(j, -300e3, nullptr, 100e3), 1);
  EXPECT_NEAR(V(j, RESULT_U_CHORD), 800.0 / 1897.12, 1e-6);
}

TEST_F(Reinforced, AKJointsSidePlatesOfAWeakerSteelShearWithTheSmallerStrength) {
  // The K joint above with side plates 4 × 500 of S235 on the S355 chord:
  // t0 = 12, α = (1 + 4·86.86²/(3·144))^-1/2 = 0.118797, A_v = (400 +
  // 17.8196)·12 = 5013.83 mm²; min(355, 235) = 235:
  // N_i,Rd = 235·5013.83/(√3·sin 45°) = 962038.0 N, U = 300/962.038 = 0.311838
  // (with the chord's 355: 1453291.5 N).
  JointRecord j = K_Joint();
  JointGeometryRecord* g = &j.geometry;
  g->sidePlates = 1;
  Set_Plate(g->sidePlateData, GRADE_S235, 4, 0, 500);
  EXPECT_EQ(Check(j, -300e3, nullptr, 300e3), 1);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / 962038.0, 1e-6);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL + 1), 300e3 / 962038.0, 1e-6);
}

// A K joint whose forces are the other way round is computed on exchanged
// braces; the chord in its gap carries the chord's own shear with the
// braces as entered.  Chord 200 × 150 × 8, brace 1 80 × 80 × 5 at 45°
// (+300 kN), brace 2 100 × 60 × 4 at 60° (-300 kN), g = 43.431 mm, side
// plates 2 × 450 (l_p,min = 1.5·(113.137 + 115.470 + 43.431) = 408.06):
// t0 = 10; the chord's shear V0r = -50 kN and V0l = V0r - (N1·sin 45°
// + N2·sin 60°) = -50 - (212.132 - 259.808) = -2.324 kN, N0 = 524.26 kN.
//   both sections: -2.324 + 212.132 = -50 + 259.808 = 209.808 kN
//   α = (1 + 4·43.431²/(3·10²))^-1/2 = 0.195551,
//   A_v = (400 + 29.3326)·10 = 4293.33 mm², V_pl = 355·4293.33/√3
//   = 879957.3 N; the section with the plates, A0 = 5344 + 2·200·2
//   = 6144 mm², N0,Rd = (6144 - 4293.33)·355 + 4293.33·355·√(1 -
//   (209.808/879.957)²) = 1853163.8 + 800·355 = 2137163.8 N
// (the braces' forces mixed with the other end's shear would make V_Ed
// 262.13 kN).  The chord in tension, N0,r =
// 524.26 kN governing, N0,l = 524.26 - (300·cos 45° + 300·cos 60°)
// = 162.13 kN: the gap carries 162.13 + 212.132 = 374.262 kN and
// 524.26 - 150 = 374.26 kN, U = 374.262/2137.164 = 0.175121.
TEST_F(Reinforced, TheGapOfExchangedBracesCarriesTheChordsShearAsEntered) {
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  JointGeometryRecord* g = &j.geometry;
  g->chord = Computed(Box(200, 150, 8, GRADE_S355));
  g->braces[0].profile = Computed(Box(80, 80, 5, GRADE_S355));
  g->braces[0].angle = 45;
  g->braces[1].profile = Computed(Box(100, 60, 4, GRADE_S355));
  g->braces[1].angle = 60;
  g->gap = 43.431458;
  g->beta = (80 + 60 + 80 + 100) / 600.0;
  g->sidePlates = 1;
  Init_Plate_Record(&g->sidePlateData);
  g->sidePlateData.material = Steel(GRADE_S355);
  g->sidePlateData.t = 2, g->sidePlateData.l = 450;
  loads_[0].V0r = -50e3;
  loads_[0].V0l = -50e3 - (300e3 * std::sin(M_PI / 4) - 300e3 * std::sin(M_PI / 3));
  Chord_Ends(j, 162.13e3, 524.26e3);
  j.results[0].value[RESULT_N_ED] = 300e3;
  j.results[0].value[RESULT_N_ED + 1] = -300e3;
  Form_Node(j);
  j.advicePending = &advice;
  EXPECT_EQ(Dispatch_Joint_Check(&j, 0, nullptr), 1);
  EXPECT_EQ(j.results[0].kTransformed, 0);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_GAP), 2137163.8, 2137163.8 * 1e-5);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_SHEAR), 0.175121, 1e-5);
}

// The chord between the braces of a K gap joint with side plates is one
// section in both of its areas: A_v of the thickened walls and A0 of the
// chord with the plates.  RHS 200 × 200 × 6.3 S355 (hot-finished, A =
// 4838.6 mm²), braces CHS 101.6 × 5 S355 at 45° (α = 0), g = 20, side
// plates 10 × 500 S355 (l_p,min = 1.5·(2·101.6/sin 45° + 20) = 461.05):
//   A_v = 2·200·(6.3 + 10) = 6520 mm², V_pl = 355·6520/√3 = 1336334.9 N
//   N1 = -230 kN, N2 = +230 kN: V = 230·sin 45° = 162.6346 kN,
//   V/V_pl = 0.121702, √(1 - 0.121702²) = 0.992567
//   A0 = 4838.6 + 2·200·10 = 8838.6 mm² (each plate as deep as the chord,
//   as A_v takes it):
//   N0,Rd = (8838.6 - 6520)·355 + 6520·355·0.992567 = 823103.0 +
//   2297394.9 = 3120497.9 N (the bare chord's 4838.6 gave 1700497.9 N,
//   with A0 - A_v = -1681.4 mm²)
//   N0,r = -600 kN, N0,l = -600 + 2·230·cos 45° = -274.731 kN: the gap
//   carries -274.731 - 162.635 = -600 + 162.635 = -437.365 kN,
//   U = 437.365/3120.498 = 0.140159
TEST_F(Reinforced, TheGapOfAKJointWithSidePlatesTakesTheChordWithThePlatesInBothAreas) {
  JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_RHS);
  JointGeometryRecord* g = &j.geometry;
  g->chord = Computed(Box(200, 200, 6.3, GRADE_S355));
  g->chord.A = 4838.6;  // the catalogue's hot-finished section, round corners
  for (int k = 0; k < 2; ++k) {
    g->braces[k].profile = Computed(Tube(101.6, 5, GRADE_S355));
    g->braces[k].angle = 45;
  }
  g->gap = 20;
  g->beta = 101.6 / 200;
  g->sidePlates = 1;
  Set_Plate(g->sidePlateData, GRADE_S355, 10, 200, 500);
  const double cos45 = std::cos(M_PI / 4);
  Chord_Ends(j, -600e3 + 2 * 230e3 * cos45, -600e3);
  std::string printed;
  EXPECT_EQ(Check(j, -230e3, &printed, 230e3), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_GAP), 3120497.9, 0.1);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_SHEAR), 0.140159, 1e-6);
  // The line names the section it took, with its sum, and recomputes:
  // (8838.6 - 6520.0)·355 + 6520.0·355·√(1 - (162.63/1336.33)²) = 3120.50 kN.
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("0,Rd") + " = [(A" + Sub("0") + "-A" + Sub("v") + ")" +
                                     kDot + "f" + Sub("y0") + "+A" + Sub("v") + kDot + "f" + Sub("y0") + kDot +
                                     "(1-(V" + Sub("Ed") + "/V" + Sub("pl,Rd") + ")\xFD)\xCE/1/2\xCEr] / \xC0" +
                                     Sub("M5") + " = 3120.50 kN  mit  A" + Sub("0") + " = A" + Sub("0") + "+2" + kDot +
                                     "h" + Sub("0") + kDot + "t" + Sub("p") + " = 4838.6+2" + kDot + "200.0" + kDot +
                                     "10.0 = 8838.6 mm\xFD,  A" + Sub("v") + " = 6520.0 mm\xFD,  V" + Sub("Ed") +
                                     " = 162.63 kN,  V" + Sub("pl,Rd") + " = 1336.33 kN\n" +
                                     "Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") +
                                     " = 437.37/3120.50 = 0.140  <  1  " + kOk + "\n"))
      << printed;
}

TEST_F(Reinforced, OnlyReinforcedChordsOfTubeBracesBelongHere) {
  JointRecord bare = T_Joint(100, 0);
  EXPECT_EQ(Check_Reinforced_RHS_Chord_Joint(&bare, -1, nullptr), 0);
  JointRecord plated = T_Joint(100, 190);
  EXPECT_EQ(Check_Reinforced_RHS_Chord_Joint(&plated, -1, nullptr), 1);
  plated.geometry.braceKind = MEMBER_PLATE;
  EXPECT_EQ(Check_Reinforced_RHS_Chord_Joint(&plated, -1, nullptr), 0);
}

TEST_F(Reinforced, ABraceStandsAsAHeadingOnlyInTheRunsThatVerifyIt) {
  // Brace 100 under the plate 12 × 190 × 400 (as above, N1,Rd = 410.70 kN,
  // U = 100/410.70 = 0.243): the run of the bare side walls that follows
  // has nothing to verify for β = 100/200 = 0.5 < 0.85 and no heading of
  // the brace.  Brace 180: β_p = 180/190 = 0.947 > 0.85 rejects the plate;
  // with side plates 10 × 400 that count (l_p,min = 1.5·180 = 270 mm,
  // t_p,min = 10 mm) both runs verify the brace (β = 0.9), the face run on
  // the bare face its brace failure, the wall run its thickened side
  // walls; without them no plate counts, and the bare joint verifies both
  // in one computation under one heading.
  struct {
    double b, side_l;
    size_t headings;
  } cases[] = {{100, 0, 1}, {180, 400, 2}, {180, 0, 1}};
  for (const auto& c : cases)
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE("brace " + std::to_string(int(c.b)) + ", side plates " + std::to_string(int(c.side_l)) +
                   ", mode " + std::to_string(mode));
      JointRecord j = T_Joint(c.b, 190, c.side_l);
      j.print.resultMode = mode;
      std::string printed;
      Check(j, 100e3, &printed);
      size_t headings = 0;
      for (size_t at = printed.find(" \xCE_Strebe 1:\n"); at != std::string::npos;
           at = printed.find(" \xCE_Strebe 1:\n", at + 1))
        ++headings;
      EXPECT_EQ(headings, c.headings) << printed;
      advice = EC3AdviceRecord{};
    }
  JointRecord j = T_Joint(100, 190);
  j.print.resultMode = 0;
  std::string printed;
  Check(j, 100e3, &printed);
  EXPECT_EQ(printed, Lines_Of("\xCE_Strebe 1\xCEr\n"
                              "\xCE_Strebe 1:\n"
                              "Nachweis Flanschversagen des Gurtstabs: U" + Sub("1") + " = |N" + Sub("1,Ed") +
                              "|/N" + Sub("1,Rd") + " = 100.00/410.70 = 0.243  <  1  " + kOk + "\n"));
}

}  // namespace rhs_reinforced_test

namespace rhs_reinforced_test {

namespace {

// Reinforced joints proved from end to end: a K joint whose braces both
// push, verified brace by brace as T joints, on the chord RHS 200 × 200 ×
// 8 of S355 (sharp corners: A0 = 200² - 184² = 6144 mm², W_el,0 = (200⁴ -
// 184⁴)/(12·100) = 378 142.72 mm³, W_pl,0 = 442.56 cm³ as the echo prints
// the section's own plastic modulus), γM5 = 1, the eccentricity moment on.
class ReinforcedProof : public ProofTest {
 protected:
  // Braces b × b × 8 of S355 at 45° with a gap of 20 mm.
  void Pushing_K_Joint(double b) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Box(b, b, 8, GRADE_S355)), 45, 20);
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
  }
  // Side plates t × l, or a chord plate t × b × l, of S355.
  void Side_Plates(double t, double l) {
    joint_.geometry.sidePlates = 1;
    Init_Plate_Record(&joint_.geometry.sidePlateData);
    joint_.geometry.sidePlateData.material = Steel(GRADE_S355);
    joint_.geometry.sidePlateData.t = t, joint_.geometry.sidePlateData.l = l;
  }
  void Chord_Plate(double t, double b, double l) {
    joint_.geometry.chordPlate = 1;
    Init_Plate_Record(&joint_.geometry.chordPlateData);
    joint_.geometry.chordPlateData.material = Steel(GRADE_S355);
    joint_.geometry.chordPlateData.t = t, joint_.geometry.chordPlateData.b = b;
    joint_.geometry.chordPlateData.l = l;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of k_n of the chord's stress at a section between the braces,
// its numbers as printed: n, β and k_n, σ0,Ed with its two terms, and the
// section's name and forces.
std::string Section_Kn_Line(const std::string& n, const std::string& beta, const std::string& kn,
                            const std::string& sigma, const std::string& N_A, const std::string& M_W,
                            const std::string& section) {
  return "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot + n + "/" + beta + " = " + kn +
         "  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = " + sigma +
         "/(355.0/1.00) = " + n + ",  \xCC" + Sub("0,Ed") + " = -N/A" + Sub("0") + "+|M|/W" + Sub("el,0") + " = " +
         N_A + "+" + M_W + " = " + sigma + " N/mm\xFD  (" + section + ")\n";
}

// The runs' heading of Table 7.11 or of CIDECT, and the line of γ.
std::string Run_Heading(bool cidect) {
  return std::string(cidect ? "\xCEHTragf\x84higkeit (T-/Y-Knoten)\n"
                            : "\xCEHTragf\x84higkeit (Tabelle 7.11, T-/Y-Knoten)\n") +
         "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = 12.500\n";
}

}  // namespace

// Every run of a reinforced chord takes the chord's forces at the section
// of its largest compressive stress, as the bare chord's checks do: of a K
// joint whose braces both push, between the braces.  Their components along
// the chord cancel (H = 0, no eccentricity moment at the ends, which carry
// N0 alone); beside brace 1 the chord carries N0 + N1·cos θ1 and the
// moment of brace 1 about its axis, e·N1·cos θ1.
//
// Side plates 16 × 800 on the chord under braces 150 × 150 × 8 (β = η =
// 0.75; under the pair of T joints l_p >= 1.5·150/sin 45° + g + 150/sin
// 45° = 1.5·212.132 + 20 + 212.132 = 550.33 mm, t_p >= 2·8: they count,
// and at β < 0.85 leave the walls nothing to verify), e =
// (2·150/(2·sin 45°) + 20)·sin² 45° - 100 = 16.066 mm, N0 = -1300 kN, N1 =
// N2 = -480 kN; the run "Seitenlamellen" on the bare walls verifies the
// face (Table 7.11):
//   N = -1300 - 480·0.707107 = -1639.411 kN, M = 0.016066·(-339.411) =
//   -5.453 kNm, σ0,Ed = 1 639 411/6144 + 5.453·10⁶/378 142.72 = 266.831 +
//   14.420 = 281.252 N/mm², n = 281.252/355 = 0.792258, k_n = 1.3 - 0.4·
//   0.792258/0.75 = 0.877462;
//   N1,Rd = k_n·f_y0·t0²/((1 - β)·sin θ1)·(2·η/sin θ1 + 4·(1 - β)^½) =
//   0.877462·22 720/(0.25·0.707107)·(2.121320 + 2) = 0.877462·128 523.73·
//   4.121320 = 464.78 kN, U = 480/464.78 = 1.03275 (brace 2 alike).
//   At the ends σ0,Ed = 1 300 000/6144 = 211.589 N/mm², k_n = 0.982121 and
//   N1,Rd = 520.22 kN: U = 0.923, the joint had passed.  (A section with
//   rounded corners has less area and modulus: some 284.6 N/mm², U =
//   1.039.)
// By CIDECT, N0 = -1100 kN, N1 = N2 = -420 kN:
//   N = -1100 - 296.985 = -1396.985 kN, M = 0.016066·(-296.985) = -4.771
//   kNm, n = N/N_pl,0 - |M|/M_pl,0 = -1396.985/2181.12 - 4.771/157.109 =
//   -0.640490 - 0.030370 = -0.670860, C1 = 0.6 - 0.5·0.75 = 0.225, Q_f =
//   (1 - |n|)^C1 = 0.329140^0.225 = 0.778773 (with the sharp corners'
//   W_pl,0 = (200³ - 184³)/4 = 442 624 mm³ 0.778775);
//   Q_u = 2·η/((1 - β)·sin θ1) + 4/(1 - β)^½ = 8.485281 + 8 = 16.485281,
//   N1,Rd = Q_u·Q_f·f_y0·t0²/sin θ1 = 16.485281·0.778773·32 130.93 =
//   412.51 kN, U = 420/412.51 = 1.01817.
//   At the ends n = -1100/2181.12 = -0.504328, Q_f = 0.853923, N1,Rd =
//   452.31 kN: U = 0.929.
// A chord plate 16 × 184 × 850 under braces 180 × 180 × 8 (β = η = 0.9):
// β_p = 180/184 = 0.978 > 0.85, so the joint counts it for neither brace,
// and the bare joint is verified, by Table 7.11 (β > 0.85 leaves Table
// 7.10 out) as without the plate; the braces stand on the
// plate all the same, their meeting point e = (2·180/(2·sin 45°) + 20)·0.5
// - (100 + 16) = 21.279 mm beyond the chord's axis (37.28 mm from the bare
// face).  N0 = -1000 kN, N1 = N2 = -880 kN:
//   N = -1000 - 622.254 = -1622.254 kN, M = 0.021279·(-622.254) = -13.241
//   kNm, σ0,Ed = 264.039 + 35.016 = 299.055 N/mm², n = 0.842408 (k_n
//   of β = 0.9 itself, 0.926, has no line: none of the checks takes it);
//   0.85 < β < 1: the face at β = 0.85 and the side walls at β = 1.0, each
//   with its k_n, interpolated (Table 7.11):
//   side walls, λ = 3.46·(200/8 - 2)·(1/sin 45°)^½/(π·(210 000/355)^½) =
//   1.238557, curve c: φ = 1.521459, χ = 0.415784, f_b = 147.603 N/mm²;
//   k_n = 1.3 - 0.4·0.842408/1.0 = 0.963037, N_100 = k_n·f_b·t0/sin θ1·
//   (2·h1/sin θ1 + 10·t0) = 0.963037·1669.941·589.117 = 947.43 kN;
//   face, k_n = 1.3 - 0.4·0.842408/0.85 = 0.903573, N_85 = k_n·22 720/
//   (0.15·0.707107)·(2·0.9/0.707107 + 4·0.15^½) = 0.903573·214 206.21·
//   4.094778 = 792.55 kN;
//   N1,Rd = 792.55 + (947.43 - 792.55)·(0.9 - 0.85)/0.15 = 844.17 kN, U =
//   880/844.17 = 1.04244.
//   At the ends σ0,Ed = 162.760 N/mm², k_n = 1 both: N1,Rd = 877.13 +
//   (983.79 - 877.13)/3 = 912.68 kN, U = 0.964.
TEST_F(ReinforcedProof, TheRunsOfAReinforcedChordTakeTheChordStressBetweenTheBraces) {
  const struct Case {
    const char* what;
    double b;
    bool side_plates, cidect;
    double N0, N;
    int field;
    double U;
    std::vector<std::string> lines;  // each a run of whole lines
    std::vector<std::string> parts;  // each a part of the print list
  } cases[] = {
      {"side plates", 150, true, false, -1300e3, -480e3, RESULT_U_CHORD_FACE, 1.03275,
       {"Seitenlamellen  " + kArrow + "  Tabelle 7.11 mit t" + Sub("0") + " = 8.0 mm\n" + Run_Heading(false) +
        Section_Kn_Line("0.79226", "0.750", "0.87746", "281.252", "266.8313", "14.4204",
                        "Spalt neben Strebe 1: N = -1639.41 kN, M = -5.45 kNm")},
       {" / \xC0" + Sub("M5") + " = 464.78 kN\n " + Brace1_Utilisation("480.00", "464.78") + " = 1.033  >  1  " +
        kNotOk + "\n"}},
      {"side plates by CIDECT", 150, true, true, -1100e3, -420e3, RESULT_U_CHORD_FACE, 1.01817,
       {"Seitenlamellen mit t" + Sub("0") + " = 8.0 mm\n" + Run_Heading(true) + "Beiwert n = N" + Sub("0,Ed") +
        "/N" + Sub("pl,0,Rd") + " - |M" + Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") +
        " = -1396.98/2181.12 - 4.77/157.11 = -0.671  (Spalt neben Strebe 1)\n"},
       {" / \xC0" + Sub("M5") + " = 412.51 kN\n mit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot +
            "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = 16.4853,  Q" + Sub("f") + " = (1-|n|)\xCE/C1\xCEr = (1-0.67086)"
            "\xCE/0.2250\xCEr = 0.778773,  C" + Sub("1") + " = 0.6-0.5" + kDot + "\xBB = 0.2250\n " +
            Brace1_Utilisation("420.00", "412.51") + " = 1.018  >  1  " + kNotOk + "\n"}},
      {"chord plate not counted", 180, false, false, -1000e3, -880e3, RESULT_U_SIDE_WALL, 1.04244,
       {"Beiwert \xBB" + Sub("p") + " = b" + Sub("2") + "/b" + Sub("p") + " = 0.978 > 0.85  " + kPurpleOn +
            "\xCEH!!" + kColourOff + "\n" + kNoChordPlateForTwo,
        Run_Heading(false) + "\xCE_Strebe 1:\n",
        Purple_Line("Nachweis Seitenwandversagen des Gurtstabs") +
            Section_Kn_Line("0.8424", "1.000", "0.96304", "299.05", "264.0387", "35.0161",
                            "Spalt neben Strebe 1: N = -1622.25 kN, M = -13.24 kNm"),
        "Druckfestigkeit f" + Sub("b") + " = \xBC" + kDot + "f" + Sub("y0") + " = 147.603 N/mm\xFD\n"},
       {" / \xC0" + Sub("M5") + " = 947.43 kN\n " +
            Section_Kn_Line("0.84241", "0.850", "0.90357", "299.055", "264.039", "35.016",
                            "Spalt neben Strebe 1: N = -1622.25 kN, M = -13.24 kNm"),
        " / \xC0" + Sub("M5") + " = 792.55 kN\n Interpolation f\x81r \xBB = 0.900  " + kArrow +
            "  Tragf\x84higkeit: N" + Sub("1,Rd") + " = N" + Sub("1,Rd,85") + "...N" + Sub("1,Rd,100") +
            " = 844.17 kN\n " + Brace1_Utilisation("880.00", "844.17") + " = 1.042  >  1  " + kNotOk + "\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Pushing_K_Joint(c.b);
    if (c.side_plates)
      Side_Plates(16, 800);
    else
      Chord_Plate(16, 184, 850);
    joint_.useCidect = c.cidect;
    Loads(0, c.N0, c.N, c.N);
    const std::string p = Detailed_Proof();
    for (const std::string& lines : c.lines) EXPECT_TRUE(Has_Lines(p, lines)) << lines << p;
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(p, part)) << part << p;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(joint_.results[0].value[c.field + k], c.U, 0.00001) << k;
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], c.U, 0.00001);
    EXPECT_NEAR(joint_.maxUtilisation, c.U, 0.00001);
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_FALSE(Has(p, "/0.900 = ")) << p;
  }
}

}  // namespace rhs_reinforced_test
