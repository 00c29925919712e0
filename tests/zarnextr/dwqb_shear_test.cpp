// Shear flows, warping and torsion of the full analysis: the chains of a
// part, unit shear flows that balance the unit forces, circulating flows of
// closed cells, continuous warping ordinates, unit warping shear flows and
// the torsion constants of lines, each against the thin-walled formulas
// worked out by hand.
#include <cmath>
#include <string>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_full.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_shear_test {

namespace {

class FullAnalysis : public ThinWalled {
 protected:
  const double* r = DWQB_Model.results.value;

  void Run() {
    DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Calc_DWQB_Model(), DWQB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }

  static const double* Values(int id) { return Find_DWQB_Line(id)->record->values; }
  static const double* Sums(int id) { return Find_DWQB_Line(id)->record->sums; }

  // A six-point function of a line record at xi.
  static double At(int id, int first, double xi) {
    const double* v = Values(id) + first;
    return Interpolate_DWQB_Line_Function(v + 2, v[0], v[1], xi);
  }

  // Σ over the lines of the integrals of an integrand's term.
  static double Section_Integral(DWQBLineIntegrand f, int terms, int term) {
    double sum = 0.0, out[DWQB_MAX_TERMS];
    for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
      Integrate_DWQB_Line(f, line, terms, out);
      sum += out[term];
    }
    return sum;
  }
};

// I-section: flanges 10 x 1 at z = ±10 split at the web, web t = 0.5.
void Build_I() {
  Build_Test_Section({{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, -10}, {5, 0, -10}, {6, 5, -10}},
                     {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 4, 5, 1.0}, {4, 5, 6, 1.0}, {5, 5, 2, 0.5}});
}

TEST_F(FullAnalysis, ChainsOfAnOpenSectionStartAtFreeEndsAndMeetAtJunctions) {
  Build_I();
  Run();
  const DWQBResultNode* part = Get_DWQB_Result_Root()->members[0];
  ASSERT_EQ(part->chain_count, 5);
  // Line 1 alone ends at the top junction; 2 from its tip reaches it with
  // one line end left there and carries on down the web; 3 and 4 pass the
  // bottom junction, where the web has arrived.
  struct Entry {
    int id;
    uint32_t flags;
  };
  const Entry expected[5] = {
      {1, DWQB_CHAIN_AT_FREE_END | DWQB_CHAIN_FORWARD | DWQB_CHAIN_END},
      {2, DWQB_CHAIN_AT_FREE_END | DWQB_CHAIN_REVERSED},
      {5, DWQB_CHAIN_REVERSED | DWQB_CHAIN_END},
      {3, DWQB_CHAIN_AT_FREE_END | DWQB_CHAIN_FORWARD},
      {4, DWQB_CHAIN_FORWARD | DWQB_CHAIN_END},
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(part->chain[i].line->id, expected[i].id) << i;
    EXPECT_EQ(part->chain[i].flags & ~uint32_t(DWQB_CHAIN_DONE), expected[i].flags) << i;
    EXPECT_EQ(part->chain[i].line->record->chain, &part->chain[i]);
  }
  EXPECT_EQ(Get_DWQB_Shear_Root()->chain_count, 5);
}

TEST_F(FullAnalysis, OpenChannelFlowsBalanceTheUnitForcesWithoutCirculation) {
  // Web (0,5)-(0,-5), flanges to y = 5, t = 0.5.
  Build_Test_Section({{1, 5, 5}, {2, 0, 5}, {3, 0, -5}, {4, 5, -5}}, {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}});
  Run();
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(Values(id)[DWQB_L_QT], 0.0);
    EXPECT_EQ(Values(id)[DWQB_L_QT_RAW], 0.0);
  }
  EXPECT_EQ(Get_DWQB_Result_Root()->cell_count, 0);
  const double* s = Get_DWQB_Result_Root()->sums;
  EXPECT_NEAR(s[DWQB_S_SHEAR_FORCES], 1.0, 1e-12);      // Σ∫q1 dy
  EXPECT_NEAR(s[DWQB_S_SHEAR_FORCES + 1], 0.0, 1e-12);  // Σ∫q2 dy
  EXPECT_NEAR(s[DWQB_S_SHEAR_FORCES + 2], 0.0, 1e-12);  // Σ∫q1 dz
  EXPECT_NEAR(s[DWQB_S_SHEAR_FORCES + 3], 1.0, 1e-12);  // Σ∫q2 dz
  // V_y = 1 about the centre-line centroid y = 1.25 with I_z = 26.0417: the
  // flange from its tip brings S = 0.5·5·(3.75 - 2.5) = 3.125 to the web,
  // q1 = -S/I_z = -0.12 along line 1 (running in -y).
  EXPECT_NEAR(At(1, DWQB_L_S1, 1.0), -0.12, 1e-12);
  EXPECT_NEAR(At(1, DWQB_L_S1, -1.0), 0.0, 1e-12);
  // V_z = 1, I_y = 166.667: the web's middle carries S = 0.5·5·5 + 0.5·5·2.5
  // = 18.75 toward -z; line 2 runs in -z, so q2 = -18.75/166.667 there.
  EXPECT_NEAR(At(2, DWQB_L_S2, 0.0), -0.1125, 1e-12);
  EXPECT_NEAR(At(3, DWQB_L_S2, 1.0), 0.0, 1e-12);  // the chain closes at the last tip
}

TEST_F(FullAnalysis, RectangularTubeCirculationIsConstantAndCarriesAUnitTorque) {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10, 20}, {4, 0, 20}},
                     {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}});
  Run();
  EXPECT_EQ(Get_DWQB_Result_Root()->cell_count, 1);
  // For a unit rate of twist q = 2 A_m/∮ds/t = 400/60; scaled to a unit
  // torque q = 1/(2 A_m) = 1/400 on every line, counter-clockwise.
  double closure = 0.0, q1_closure = 0.0;
  for (int id = 1; id <= 4; ++id) {
    EXPECT_NEAR(Values(id)[DWQB_L_QT_RAW], 400.0 / 60.0, 1e-12) << id;
    EXPECT_NEAR(Values(id)[DWQB_L_QT], 1.0 / 400.0, 1e-15) << id;
    closure += Values(id)[DWQB_L_QW_T];
    q1_closure += Values(id)[DWQB_L_Q1_T];
    // The unit flows run on from line to line.
    int next = id % 4 + 1;
    EXPECT_NEAR(At(id, DWQB_L_S1, 1.0), At(next, DWQB_L_S1, -1.0), 1e-12) << id;
    EXPECT_NEAR(At(id, DWQB_L_S2, 1.0), At(next, DWQB_L_S2, -1.0), 1e-12) << id;
  }
  EXPECT_NEAR(q1_closure, 0.0, 1e-12);  // ∮ q1/t ds = 0
  EXPECT_NEAR(closure, 0.0, 1e-12);     // ∮ q_ω/t ds = 0
  // ∮(y dz - z dy) q_T = 2 A_m/(2 A_m).
  EXPECT_NEAR(Section_Integral(Eval_DWQB_Shear_Integrand, DWQB_MAX_TERMS, 7), 1.0, 1e-12);
  // The warping ordinates close around the cell after its circulation.
  for (int id = 1; id <= 4; ++id) {
    int next = id % 4 + 1;
    EXPECT_NEAR(Values(id)[DWQB_L_OMEGA_E], Values(next)[DWQB_L_OMEGA_A], 1e-9) << id;
  }
}

TEST_F(FullAnalysis, WarpingOrdinatesAgreeWhereBranchesMeet) {
  Build_I();
  Run();
  // Top junction (node 2): end of 1, start of 2, end of the web 5.
  EXPECT_NEAR(Values(1)[DWQB_L_OMEGA_E], Values(2)[DWQB_L_OMEGA_A], 1e-12);
  EXPECT_NEAR(Values(1)[DWQB_L_OMEGA_E], Values(5)[DWQB_L_OMEGA_E], 1e-12);
  // Bottom junction (node 5).
  EXPECT_NEAR(Values(3)[DWQB_L_OMEGA_E], Values(4)[DWQB_L_OMEGA_A], 1e-12);
  EXPECT_NEAR(Values(3)[DWQB_L_OMEGA_E], Values(5)[DWQB_L_OMEGA_A], 1e-12);
  // About the shear centre (the origin) the tips lie at ±(h/2)(b/2) = ±50.
  double w[5];
  Get_DWQB_Line_Warping_Values(Find_DWQB_Line(1), 2, w, -1.0, 0.0, 0.0, 0);
  EXPECT_NEAR(std::fabs(w[0]), 50.0, 1e-9);
  Get_DWQB_Line_Warping_Values(Find_DWQB_Line(1), 2, w, 1.0, 0.0, 0.0, 0);
  EXPECT_NEAR(w[0], 0.0, 1e-9);
}

TEST_F(FullAnalysis, ISectionWarpingShearFlowCarriesAUnitWarpingTorque) {
  Build_I();
  Run();
  // q_ω = -S_ω/I_ω: from a tip (ω = 50) to the web S_ω = 1·5·50/2 = 125,
  // |q_ω| = 125/16666.67 = 0.0075 there and 0 at the tip.
  EXPECT_NEAR(std::fabs(At(1, DWQB_L_S_OMEGA, 1.0)), 0.0075, 1e-12);
  EXPECT_NEAR(At(1, DWQB_L_S_OMEGA, -1.0), 0.0, 1e-12);
  // The web carries none: the two halves of a flange cancel at the junction.
  EXPECT_NEAR(At(5, DWQB_L_S_OMEGA, 0.0), 0.0, 1e-12);
  // Its moment about the shear centre: ∫q_ω dω = ∫ω² dA/I_ω = 1; no resultant.
  EXPECT_NEAR(Section_Integral(Eval_DWQB_Warping_Integrand, 5, 1), 1.0, 1e-12);
  const double* s = Get_DWQB_Result_Root()->sums;
  EXPECT_NEAR(s[DWQB_S_WARPING_FORCES], 0.0, 1e-12);
  EXPECT_NEAR(s[DWQB_S_WARPING_FORCES + 1], 0.0, 1e-12);
  // Without a warping constant nothing flows.
  Reset_DWQB();
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
  Run();
  for (int id = 1; id <= 4; ++id) {
    for (int j = 0; j < 6; ++j) EXPECT_EQ(Values(id)[DWQB_L_S_OMEGA + j], 0.0);
    EXPECT_EQ(Sums(id)[DWQB_S_WARPING_FORCES], 0.0);
  }
}

TEST_F(FullAnalysis, ASinglePlateHasItsShearCentreAtItsCentroid) {
  Build_Test_Section({{1, 0, 0}, {2, 20, 0}}, {{1, 1, 2, 1.0}});
  Run();
  EXPECT_NEAR(r[DWQB_R_YM], 10.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_ZM], 0.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_IT], 20.0 / 3.0, 1e-12);
}

TEST_F(FullAnalysis, UnitShearExtremesOfAnISectionWithTheLineModelsSigns) {
  Build_I();
  Run();
  // Centre-line I_z = 2·10³/12 = 166.667, I_y = 2·10·10² + 0.5·20³/12 = 2333.33.
  // V_y: at the web a flange half brings S = 5·2.5, q1 = 12.5/166.667 = 0.075.
  // V_z: flanges 5·10 = 50, q2 = ∓50/2333.33; the web's middle 125/2333.33,
  // as a stress over t = 0.5 twice that.  The full analysis stores the
  // negated extremes, so that 40 < 41 as in the line model.
  EXPECT_NEAR(r[DWQB_R_FLOW_MIN], -0.075, 1e-12);
  EXPECT_NEAR(r[DWQB_R_FLOW_MAX], 50.0 / 2333.3333333, 1e-9);
  EXPECT_NEAR(r[DWQB_R_TAU_MIN], -250.0 / 2333.3333333, 1e-9);
  EXPECT_NEAR(r[DWQB_R_TAU_MAX], 50.0 / 2333.3333333, 1e-9);
  EXPECT_EQ(r[DWQB_R_TORSION_MIN], 0.0);  // no circulation in an open section
  EXPECT_EQ(r[DWQB_R_TORSION_MAX], 0.0);
  // One point per line is taken as eleven.
  double lo1[5], hi1[5], lo11[5], hi11[5];
  EXPECT_EQ(Calc_DWQB_Unit_Shear_Extremes(1, 2, lo1, 0.0, hi1, 0), 1);
  Calc_DWQB_Unit_Shear_Extremes(11, 2, lo11, 0.0, hi11, 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lo1[i], lo11[i]);
    EXPECT_EQ(hi1[i], hi11[i]);
  }
  // Null outputs are skipped.
  EXPECT_EQ(Calc_DWQB_Unit_Shear_Extremes(3, 2, nullptr, 0.0, nullptr, 1), 1);
}

TEST(LineTorsion, StripsOfConstantAndLinearThickness) {
  struct Case {
    double length, ta, te;
    double it;  // L t_m (t_m² + Δt²/4)/3
  };
  for (const Case& c : {Case{10.0, 1.0, 1.0, 10.0 / 3.0},       // L t³/3
                        Case{6.0, 1.0, 3.0, 10.0 * 6.0 / 3.0},  // t_m 2, Δt 2: 2·5/3 L
                        Case{20.0, 0.5, 0.5, 20.0 * 0.125 / 3.0}}) {
    Reset_DWQB();
    DWQBLine* line = Add_Test_Line(0.0, 0.0, c.length, 0.0, c.ta, c.te);
    double it = -1.0;
    Calc_DWQB_Line_Torsion_Constant(line, &it);
    EXPECT_NEAR(it, c.it, 1e-12) << c.length;
    EXPECT_NEAR(Calc_DWQB_Strip_Torsion_Constant(line), c.it, 1e-12);
  }
  Reset_DWQB();
}

TEST(WarpingNormalisation, AShiftOfThePartsOrdinatesReachesItsOwner) {
  // A part of A = 5, ∫y = 10, ∫z = 20, ∫y² = 30, ∫yz = 40, ∫z² = 50 with
  // ∫ω = 10: plain mode takes k = 2 off and refers the lines to (2, 4).
  DWQBResultNode part = {};
  double* c = part.sums + DWQB_S_CENTRE_LINE;
  double* w = part.sums + DWQB_S_OMEGA;
  const double area[6] = {5, 10, 20, 30, 40, 50};  // A, ∫y, ∫z, ∫y², ∫yz, ∫z²
  for (int i = 0; i < 6; ++i) c[i] = area[i];
  const double omega[7] = {10, 1, 2, 100, 3, 4, 5};
  for (int i = 0; i < 7; ++i) w[i] = omega[i];
  double owner[DWQB_SUM_COUNT] = {};
  DWQBWarpingNormalisation x = {};
  x.owner = owner;
  x.parts = 1;
  Normalize_DWQB_Warping_Record(&part, &x);
  EXPECT_EQ(x.k, 2.0);
  EXPECT_EQ(x.ref[0], 2.0);
  EXPECT_EQ(x.ref[1], 4.0);
  // ∫ω² += k (k A - 2 ∫ω) = 2·(10 - 20); ∫ω -= k A; the products -= k × partner.
  const double after[7] = {0, 1 - 20, 2 - 40, 100 - 20, 3 - 60, 4 - 80, 5 - 100};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w[i], after[i]) << i;
    EXPECT_EQ(owner[DWQB_S_OMEGA + i], after[i] - omega[i]) << i;
  }
  // Normalised once, the record stays as it is.
  Normalize_DWQB_Warping_Record(&part, &x);
  EXPECT_EQ(x.k, 0.0);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w[i], after[i]) << i;
}

TEST_F(FullAnalysis, ALineTheWarpingWalkCannotReachIsReported) {
  // Two separate plates: the first part's chain is made to run on into the
  // second part's entry, whose nodes it never reaches.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}, {4, 0, 20}}, {{1, 1, 2}, {2, 3, 4}});
  Run();
  DWQBResultNode* part = Get_DWQB_Result_Root()->members[0];
  part->chain_count = 2;
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(part);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
}

TEST(EdgeIntegrals, AJumpBetweenEdgesIsReported) {
  DWQBEdgeAccumulator a = {};
  a.line_id = 7;
  a.value = 1.5;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Apply_Init_Line_Shear_Constants(0.0, 0.0, 1.0, 0.0, 0.0, 1.0, &a), 1);
  EXPECT_EQ(Apply_Init_Line_Shear_Constants(1.0, 0.5, 2.0, 0.0, 0.0, 2.0, &a), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Apply_Init_Line_Shear_Constants(7, 1.50): Sprung (5.00e-01)\n"
            "    vor (0.00: 1.00,0.50) --> (2.00: 2.00,0.00)\n");
  // Green's theorem over the edges: A += (y1 z2 - y2 z1)/2 = -0.5,
  // ∫y += that·(y1 + y2)/3 = -0.5, ∫z += that·(z1 + z2)/3 = -1/12.
  EXPECT_NEAR(a.sums[0], -0.5, 1e-15);
  EXPECT_NEAR(a.sums[1], -0.5, 1e-15);
  EXPECT_NEAR(a.sums[2], -1.0 / 12.0, 1e-15);
  EXPECT_EQ(a.last_y, 2.0);
}

}  // namespace

}  // namespace dwqb_shear_test
