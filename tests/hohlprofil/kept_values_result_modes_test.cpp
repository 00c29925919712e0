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

}  // namespace kept_values_result_modes_test
