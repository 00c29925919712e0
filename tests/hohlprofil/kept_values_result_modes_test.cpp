// What a proof keeps over its combinations is held to each combination in
// every result mode: the tabular and the governing mode compute their
// combinations without a print list (and keep what the geometry alone
// decides), the others print them.  A value that depends on a
// combination's forces (the CIDECT chord face through Q_f, a brace's class
// through its sign) is formed anew in each, and the same joint gives the
// same rows and the same verdict in every mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"
#include "stahl_ec3/oliprops.h"

namespace kept_values_result_modes_test {

namespace {

const int kModes[] = {PRINT_RESULTS_MINIMAL, PRINT_RESULTS_STANDARD, PRINT_RESULTS_DETAILED, PRINT_RESULTS_TABULAR,
                      PRINT_RESULTS_GOVERNING};

class KeptValuesInEveryMode : public ProofTest {
 protected:
  // RHS 150 × 200 × 6.3 S355 chord (h0 150 in the plane, b0 200), sharp
  // corners: A0 = 200·150 - 187.4·137.4 = 4251.24 mm², N_pl,0 = 355·A0 =
  // 1509.190 kN.  K joint with a gap of 60 mm, braces b × b × t at 45°,
  // two combinations.
  void Start_Box_K(double b, double t) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(150, 200, 6.3, GRADE_S355)), 2);
    Two_Braces(Computed(Box(b, b, t, GRADE_S355)), 45, 60);
    joint_.geometry.beta = 4 * b / (4 * 200.0);
  }

  // The rows and the print list of the proof in result mode `mode`.
  struct Proved {
    std::string list;
    JointResultRecord rows[2];
    int result;
  };
  Proved Prove_In(int mode) {
    joint_.print.resultMode = mode;
    Proved p;
    p.list = Proof();
    p.rows[0] = joint_.results[0];
    p.rows[1] = joint_.results[1];
    p.result = result_;
    return p;
  }

  // Each mode gives the rows and the verdict of the detailed proof, where
  // every combination is printed and nothing is kept.
  void Expect_Every_Mode_As_Detailed(const std::string& verdict) {
    const Proved detailed = Prove_In(PRINT_RESULTS_DETAILED);
    EXPECT_NE(detailed.list.find(verdict), std::string::npos) << detailed.list;
    for (const int mode : kModes) {
      SCOPED_TRACE("result mode " + std::to_string(mode));
      const Proved p = Prove_In(mode);
      EXPECT_EQ(p.result, detailed.result);
      for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("combination " + std::to_string(i + 1));
        EXPECT_EQ(p.rows[i].validityViolated, detailed.rows[i].validityViolated);
        for (int f = 0; f < JOINT_RESULT_FIELDS; ++f)
          EXPECT_EQ(p.rows[i].value[f], detailed.rows[i].value[f]) << "field " << f;
      }
      if (mode != PRINT_RESULTS_MINIMAL) {
        EXPECT_NE(p.list.find(verdict), std::string::npos) << p.list;
      }
    }
  }
};

}  // namespace

TEST_F(KeptValuesInEveryMode, TheCidectChordFaceIsFormedAtEachCombinationsOwnChordForce) {
  // Braces RHS 100 × 100 × 6 S355 at 45°, brace 1 pushes 250 kN, brace 2
  // pulls 250 kN (their components along the chord, 2·250·cos 45° =
  // 353.553 kN, added at the end they make more compressed), CIDECT:
  //   β = 400/800 = 0.5, γ = 200/(2·6.3) = 15.873016, γ^0.3 = 2.291911,
  //   Q_u = 14·0.5·2.291911 = 16.043380,
  //   f_y0·t0²/sin 45° = 355·39.69/0.707107 = 19926.20 N,
  //   C1 = max(0.5 - 0.5·0.5, 0.1) = 0.25 (chord compressed).
  // Combination 1, n = -0.3: Q_f = 0.7^0.25 = 0.914691,
  //   N_1,Rd = 16.043380·0.914691·19926.20 = 292.412 kN, U1 = 0.854959.
  // Combination 2, n = -0.893: Q_f = 0.107^0.25 = 0.571934,
  //   N_1,Rd = 16.043380·0.571934·19926.20 = 182.838 kN, U1 = 1.367331:
  //   not combination 1's 292.41 kN (which would pass it at 0.855).
  Start_Box_K(100, 6);
  joint_.useCidect = 1;
  const double Npl0 = 355.0 * (200.0 * 150 - 187.4 * 137.4);
  Balanced_Loads(0, -0.3 * Npl0, -250e3, 250e3);
  Balanced_Loads(1, -0.893 * Npl0, -250e3, 250e3);
  const Proved detailed = Prove_In(PRINT_RESULTS_DETAILED);
  EXPECT_NEAR(detailed.rows[0].value[RESULT_U_CHORD_FACE], 0.854959, 2e-6);
  EXPECT_NEAR(detailed.rows[1].value[RESULT_U_CHORD_FACE], 1.367331, 2e-6);
  Expect_Every_Mode_As_Detailed("Tragf\x84higkeit nicht gew\x84hrleistet");
}

TEST_F(KeptValuesInEveryMode, ABracesClassLimitsTheRangeOnlyWhereItPushes) {
  // Braces RHS 100 × 100 × 2.9 S355: c/t = (100 - 3·2.9)/2.9 = 31.483,
  // above 38·ε = 38·√(235/355) = 30.918 (class 3): a brace that pushes is
  // outside the range of validity, one that pulls is not.  Combination 1:
  // brace 1 pushes 60 kN, brace 2 pulls 60 kN; combination 2 the other
  // way round.  Each combination has a brace that pushes: both are
  // outside the range, brace 1 in the first, brace 2 in the second, with
  // the chord at -300 kN in both; equal geometries, other verdicts of the
  // brace's class.
  Start_Box_K(100, 2.9);
  joint_.validityEnforced = 1;
  Balanced_Loads(0, -300e3, -60e3, 60e3);
  Balanced_Loads(1, -300e3, 60e3, -60e3);
  const Proved detailed = Prove_In(PRINT_RESULTS_DETAILED);
  EXPECT_EQ(detailed.rows[0].validityViolated, 1) << detailed.list;
  EXPECT_EQ(detailed.rows[1].validityViolated, 1);
  Expect_Every_Mode_As_Detailed("G\x81ltigkeitsbereich");

  // Only the first combination pushes: the second, both braces pulling
  // (T joints), keeps the range, in every mode.
  Balanced_Loads(1, -300e3, 60e3, 60e3);
  const Proved one = Prove_In(PRINT_RESULTS_DETAILED);
  EXPECT_EQ(one.rows[0].validityViolated, 1);
  EXPECT_EQ(one.rows[1].validityViolated, 0);
  Expect_Every_Mode_As_Detailed("G\x81ltigkeitsbereich");
}

// A combination whose pushing brace stands in the other position is
// another geometry, whose range of validity is tested for itself: brace 1
// RHS 100 × 100 × 6, brace 2 RHS 100 × 100 × 2.9, both S355 at 45°.
// Combination 1: brace 1 pushes 200 kN, brace 2 pulls 200 kN; combination
// 2 the other way round, which the check takes with the braces exchanged
// (brace 2 in position 1); the chord at -300 kN at its governing end in
// both, the other end at -300 + 2·200·cos 45° = -17.16 kN.
//   Classes (S355: ε = √(235/355) = 0.813617, 33ε = 26.849, 38ε = 30.917),
//   cold-formed walls c = b - 3t: brace 1 (100 - 18)/6 = 13.667 ≤ 33ε,
//   class 1; brace 2 (100 - 8.7)/2.9 = 31.483 > 38ε, class 3, above the
//   class 2 a pushing brace may have: combination 2 is outside the range.
//   Brace 2 pulling keeps b2/t2 = 100/2.9 = 34.483 ≤ 35: combination 1 is
//   inside.
//   Chord face, both combinations (A0 = 200·150 - 187.4·137.4 = 4251.24
//   mm², n = 300 000/(355·4251.24) = 0.198782, k_n = 1.3 - 0.4·0.198782/0.5
//   = 1.141 → 1.0; γ = 200/12.6 = 15.873016, √γ = 3.984095, β = 400/800 =
//   0.5):
//     N_i,Rd = 8.9·1.0·355·6.3²·3.984095/sin 45°·0.5 = 353.276 kN,
//     U = 200/353.276 = 0.566130, printed 0.566;
//   the other modes use the joint less: brace 2's failure (b_eff =
//   10/31.746·(355·6.3)/(355·2.9)·100 = 68.43 mm) 355·2.9·(200 - 11.6 +
//   100 + 68.43) = 367.36 kN, U = 0.544; the chord's shear in the gap
//   (α = (1 + 4·60²/(3·6.3²))^-½ = 0.09056, A_v = (300 + 18.11)·6.3 =
//   2004.1 mm²) 355·2004.1/(√3·sin 45°) = 580.90 kN, U = 0.344; punching
//   shear (b_e,p = 31.5 mm) 355·6.3/(√3·sin 45°)·(282.843 + 100 + 31.5) =
//   756.63 kN, U = 0.264; the gap section (N = |-17.16 - 200·cos 45°| =
//   158.58 kN, V = 200·sin 45° = 141.42 kN) far below.
// A verdict kept for combination 1 must not answer for combination 2: the
// table marks combination 2 "0.566*G" (as large as the largest) and the
// proof ends outside the range, never "Nachweis erbracht".  Entered with
// the braces in the other order, combination 1 is the one outside,
// combination 2 the largest inside (starred).
TEST_F(KeptValuesInEveryMode, AKeptVerdictAnswersOnlyForTheGeometryItWasTestedOn) {
  const double kU = 200e3 / (8.9 * 355 * 6.3 * 6.3 * std::sqrt(200 / 12.6) / std::sin(M_PI / 4) * 0.5);
  EXPECT_NEAR(kU, 0.566130, 1e-6);
  // The fixture's blue (a file compiled in the same batch has one of its own).
  // The column is as wide as the most marks a row carries ("*G").
  const std::string inside = ::kBlueOn + "  0.566\xCEH*\xCEr " + kColourOff + "\n";
  const std::string outside = kRedOn + "  0.566\xCEH*G\xCEr" + kColourOff + "\n";
  const std::string forces1 = " 1     -300.00   -200.00    200.00   -158.58    141.42 ";
  const std::string forces2 = " 2     -300.00    200.00   -200.00   -158.58    141.42 ";
  for (const int thin : {1, 0}) {
    SCOPED_TRACE("the thin brace is brace " + std::to_string(thin + 1));
    Start_Box_K(100, 6);
    joint_.geometry.braces[thin].profile = Computed(Box(100, 100, 2.9, GRADE_S355));
    Balanced_Loads(0, -300e3, -200e3, 200e3);
    Balanced_Loads(1, -300e3, 200e3, -200e3);
    const Proved p = Prove_In(PRINT_RESULTS_TABULAR);
    // The thin brace pushes in combination 2 when it is brace 2.
    const int pushed = thin == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE("combination " + std::to_string(i + 1));
      EXPECT_EQ(p.rows[i].validityViolated, i == pushed ? 1 : 0);
      EXPECT_NEAR(p.rows[i].value[RESULT_U_TOTAL], kU, 5e-7);
    }
    const std::string rows = pushed == 1 ? forces1 + inside + forces2 + outside : forces1 + outside + forces2 + inside;
    EXPECT_NE(p.list.find(rows), std::string::npos) << p.list;
    EXPECT_NE(p.list.find(kOutside), std::string::npos) << p.list;
    EXPECT_EQ(p.list.find("Nachweis erbracht"), std::string::npos) << p.list;
    Expect_Every_Mode_As_Detailed(kOutside);
  }
}

}  // namespace kept_values_result_modes_test
