// Reinforcement design on a reinforced-concrete rectangle: the global safety
// factor from the reinforcement strain, the factor that brings the ultimate
// load factor to γ with its result codes, and the proportional design step.
//
// Pure tension is the case worked by hand: the concrete carries none, every
// bar reaches the limit 25 per mille on the plateau of 500000 kN/m², so at
// the factor μ the four designable bars carry μ × 4 × 0.0005 × 500000 =
// 1000 μ kN: for N = 1000 kN the ultimate load factor is λ = μ, and with
// eps_s = 25 the derived γ is 1.75.
#include <cmath>

#include "xmasque_rc_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace xmasque_rc_design_test {

using RcDesign = MaskEngine;

namespace {

constexpr double kPi = 3.141592653589793;

// N 1000 kN at the concrete centroid z 0.25, about the origin.
const XMasqueForces kTension = {1000.0, 250.0, 0.0, 0.0};

}  // namespace

TEST_F(RcDesign, TheGlobalSafetyFactorFallsWithTheReinforcementStrain) {
  XMasque* m = New_RC_Rectangle();
  struct Case {
    double eps_s;  // at the upper bars, -3.5 at the concrete edge z 0
    double gamma;  // 2.1 - 7/60 eps_s, 1.75 above 3, 2.1 below 0
  };
  const Case cases[] = {{1.5, 1.925}, {5.0, 1.75}, {3.0, 1.75}, {0.0, 2.1}, {-1.0, 2.1},
                        {2.4, 1.82}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eps_s);
    const double target[3] = {kPi / 2, -3.5, c.eps_s};
    StrainPlane p;
    ASSERT_EQ(Calc_XMasque_Plane_through_Strains(m, target, 0, &p), 1);
    double gamma = 0.0;
    XMasqueStrainExtremes e;
    EXPECT_EQ(Calc_Global_Safety_Factor(m, &p, 0.0, &gamma, &e), 1);
    EXPECT_NEAR(gamma, c.gamma, 1e-12);
    EXPECT_NEAR(e.high2, c.eps_s, 1e-12);
    // A given factor is the answer; the extremes are still found.
    e.high2 = 99.0;
    EXPECT_EQ(Calc_Global_Safety_Factor(m, &p, 1.5, &gamma, &e), 1);
    EXPECT_EQ(gamma, 1.5);
    EXPECT_NEAR(e.high2, c.eps_s, 1e-12);
  }
  const StrainPlane bad = {{0.0, std::nan(""), 0.0, 0.0}, 0, 0};
  double gamma = 0.0;
  EXPECT_EQ(Calc_Global_Safety_Factor(m, &bad, 0.0, &gamma, nullptr), 0);
  EXPECT_EQ(gamma, 2.1);
  EXPECT_EQ(Calc_Global_Safety_Factor(m, &bad, 1.3, &gamma, nullptr), 1);
  EXPECT_EQ(gamma, 1.3);
  Free_XMasque(m);
}

TEST_F(RcDesign, TheFactorSearchEndsWithTheRightCode) {
  XMasque* m = New_RC_Rectangle(true);
  struct Case {
    const char* what;
    double range[4];
    int code;
    double factor, load_factor;  // λ = μ
  };
  const Case cases[] = {
      {"found between the bounds", {0.5, 3.0, 0.0, 1.75}, XMASQUE_DESIGN_FOUND, 1.75, 1.75},
      {"found with γ from the strain", {0.5, 3.0, 0.0, 0.0}, XMASQUE_DESIGN_FOUND, 1.75, 1.75},
      {"the highest factor exactly", {0.5, 2.0, 0.0, 2.0}, XMASQUE_DESIGN_FOUND, 2.0, 2.0},
      {"a highest below the lowest takes the lowest", {2.0, 1.0, 0.0, 2.0},
       XMASQUE_DESIGN_FOUND, 2.0, 2.0},
      {"even the highest too little", {0.5, 1.0, 0.0, 1.75}, XMASQUE_DESIGN_INSUFFICIENT, 1.0,
       1.0},
      {"the lowest already enough", {2.5, 3.0, 0.0, 1.75}, XMASQUE_DESIGN_LOWEST_SUFFICES, 2.5,
       2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XMasqueDesignResult r = {};
    ASSERT_EQ(Design_XMasque_Reinforcement_Factor(m, &kTension, c.range, nullptr, &r), 1);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NEAR(r.factor, c.factor, 0.003);
    EXPECT_NEAR(r.state.load_factor, c.load_factor, 0.003);
    EXPECT_EQ(r.state.status, 0);
  }
  // Without any reinforcement the concrete carries no tension: no state.
  const double nothing[4] = {0.0, 0.0, 0.0, 1.75};
  XMasqueDesignResult r = {};
  EXPECT_EQ(Design_XMasque_Reinforcement_Factor(m, &kTension, nothing, nullptr, &r), 0);
  EXPECT_EQ(r.code, XMASQUE_DESIGN_NO_STATE);
  EXPECT_EQ(r.factor, 0.0);
  EXPECT_EQ(r.state.iterations, 0);
  EXPECT_NE(r.state.status, 0);
  Free_XMasque(m);
}

TEST_F(RcDesign, ABentSectionGetsTheFactorAtWhichItsLoadFactorIsGamma) {
  XMasque* m = New_RC_Rectangle(true);
  // My 100 kNm about the centroid (tension at the top bars).
  const XMasqueForces f = {0.0, 100.0, 0.0, 0.0};
  const double range[4] = {0.1, 5.0, 0.0, 0.0};
  XMasqueDesignResult r = {};
  ASSERT_EQ(Design_XMasque_Reinforcement_Factor(m, &f, range, nullptr, &r), 1);
  EXPECT_EQ(r.code, XMASQUE_DESIGN_FOUND);
  // A rough lever arm of 0.9 d = 0.405 with the two stretched bars at
  // 500 μ kN and γ 1.75 asks for μ near 175 / (500 × 0.405) = 0.86.
  EXPECT_GT(r.factor, 0.7);
  EXPECT_LT(r.factor, 1.0);
  // The state at that factor carries γ times the forces.
  const StrainPlane p = Get_Ultimate_Result_Plane(&r.state);
  double gamma = 0.0;
  Calc_Global_Safety_Factor(m, &p, 0.0, &gamma, nullptr);
  EXPECT_NEAR(r.state.load_factor / gamma, 1.0, 0.0011);
  XMasqueForces R;
  ASSERT_EQ(Calc_XMasque_Resultants(m, &p, r.factor, &R), 1);
  EXPECT_NEAR(R.My, r.state.load_factor * 100.0, 0.01 * 100.0);
  EXPECT_NEAR(R.N, 0.0, 2.0);
  Free_XMasque(m);
}

TEST_F(RcDesign, TheDesignRefusesMissingAndNonFiniteInput) {
  XMasque* m = New_RC_Rectangle(true);
  const double range[4] = {0.5, 3.0, 0.0, 1.75};
  XMasqueDesignResult r = {};
  r.factor = 9.0;
  EXPECT_EQ(Design_XMasque_Reinforcement_Factor(nullptr, &kTension, range, nullptr, &r), 0);
  EXPECT_EQ(r.state.status, 1);
  EXPECT_EQ(Design_XMasque_Reinforcement_Factor(m, &kTension, range, nullptr, nullptr), 0);
  const XMasqueForces bad = {std::nan(""), 0.0, 0.0, 0.0};
  EXPECT_EQ(Design_XMasque_Reinforcement_Factor(m, &bad, range, nullptr, &r), 0);
  EXPECT_EQ(r.factor, 0.0);
  EXPECT_EQ(r.state.status, 1);
  Free_XMasque(m);
}

// The step with μ1 2: λ1 = 2.  With γ 1.25, λ1/γ = 1.6 and the second state
// is taken at μ2 = 2/1.6 = 1.25, where λ2 = 1.25 and the resultant 1250 kN
// over λ2 gives back the 1000 kN; with γ 2/0.9, λ1/γ = 0.9 does not suffice.
TEST_F(RcDesign, TheProportionalStepScalesTheFactorByTheSurplus) {
  XMasque* m = New_RC_Rectangle(true);
  const double point[3] = {0.15, 0.0, 0.25};
  {
    RecordHolder h;
    XMasqueForces f = kTension;
    const double design[4] = {2.0, 3.0, 1.0, 1.25};
    ASSERT_EQ(Design_XMasque_Reinforcement_Step(m, &f, design, point, h.r), 1);
    const XMasqueStateFields& s = h.r->state;
    EXPECT_NEAR(s.factor, 1.25, 1e-9);
    EXPECT_NEAR(s.load_factor, 1.25, 1e-3);
    EXPECT_NEAR(s.N, 1000.0, 1.0);
    EXPECT_NEAR(s.My, 0.0, 0.5);
    EXPECT_NEAR(f.N, 1250.0, 1.0);  // the record of the forces held the resultants
    EXPECT_NEAR(s.high2, 25.0, 1e-3);
    for (int k = 4; k < 8; ++k) EXPECT_NEAR(h.r->stress[k], 500000.0, 1e-3);  // the bars yield
    EXPECT_EQ(s.yc, 0.0);  // the step leaves the centroid alone
    EXPECT_EQ(s.axis_z, 0.0);
  }
  struct Case {
    const char* what;
    double design[4];
    double x;
  };
  const Case refused[] = {
      {"the surplus 0.9 is none", {2.0, 3.0, 1.0, 2.0 / 0.9}, 0.15},
      {"a lowest factor of nothing", {0.0, 3.0, 1.0, 1.25}, 0.15},
      {"a scale of 0", {2.0, 3.0, 0.0, 1.25}, 0.15},
      {"an area of 0", {2.0, 3.0, 1.0, 1.25}, 0.0},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    RecordHolder h;
    XMasqueForces f = kTension;
    const double p[3] = {c.x, 0.0, 0.25};
    EXPECT_EQ(Design_XMasque_Reinforcement_Step(m, &f, c.design, p, h.r), 0);
    EXPECT_EQ(h.r->state.factor, 0.0);
  }
  Free_XMasque(m);
}

TEST_F(RcDesign, TheRecordDesignStepsProportionallyOrSearchesWhenTheStepCannot) {
  XMasque* m = New_RC_Rectangle(true);
  struct Case {
    const char* what;
    double design[4];
    double factor;
  };
  const Case cases[] = {
      // λ1 = 2 at μ1 2, γ 1.75 from the strain: μ2 = 2 × 1.75/2 = 1.75.
      {"a proportional step", {2.0, 3.0, 1.0, 0.0}, 1.75},
      // μ1 1 carries too little (λ1/γ = 0.571): the search finds 1.75.
      {"a search after a short step", {1.0, 3.0, 1.0, 0.0}, 1.75},
      // No scale: the search at once.
      {"a search without a scale", {1.0, 3.0, 0.0, 1.75}, 1.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordHolder h;
    XMasqueForces f = {1000.0, 0.0, 0.0, 0.0};  // about the centroid
    ASSERT_EQ(Design_XMasque_Reinforcement(m, &f, c.design, h.r), 1);
    const XMasqueStateFields& s = h.r->state;
    EXPECT_NEAR(s.factor, c.factor, 0.003);
    EXPECT_NEAR(s.load_factor, c.factor, 0.003);
    EXPECT_NEAR(s.N, 1000.0, 1.0);
    EXPECT_NEAR(s.My, 0.0, 0.5);
    EXPECT_NEAR(s.zc, 0.25, 1e-12);
    EXPECT_NEAR(s.high2, 25.0, 1e-3);
  }
  // Even the highest factor too little is still a result; a state that
  // cannot be had is none.
  RecordHolder h;
  XMasqueForces f = {1000.0, 0.0, 0.0, 0.0};
  const double short_range[4] = {0.5, 1.0, 0.0, 1.75};
  ASSERT_EQ(Design_XMasque_Reinforcement(m, &f, short_range, h.r), 1);
  EXPECT_NEAR(h.r->state.factor, 1.0, 1e-12);
  EXPECT_NEAR(h.r->state.load_factor, 1.0, 0.003);
  Free_XMasque(m);
}

}  // namespace xmasque_rc_design_test
