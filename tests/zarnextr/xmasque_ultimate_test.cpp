// The ultimate load factor: plastic capacities of steel sections and the
// parabola-rectangle block of concrete worked out by hand, every solve path
// reaching the same state, the target utilisation, the force scaling, the
// capacity estimate and the edge cases of the direct solve.
#include <cstring>

#include "xmasque_shapes.h"
#include "zarnextr/xmasque_solver.h"

using Ultimate = MaskEngine;

namespace {

double Utilisation(XMasque* m, const XMasqueUltimateResult& r) {
  const StrainPlane p = Polar(r.angle, r.eps0, r.kappa, r.w);
  double u[3] = {0, 0, 0};
  EXPECT_EQ(Calc_XMasque_Strain_Utilisation(m, &p, u), 1);
  return u[2];
}

// The same plane with every strain negated: its resultant points the other
// way, so a direct solve started there settles on the opposite state.
XMasqueUltimateResult Reversed(const XMasqueUltimateResult& r) {
  XMasqueUltimateResult q = r;
  q.angle += kPi;
  q.eps0 = -q.eps0;
  return q;
}

struct Shape {
  const char* what;
  void (*build)(XMasque*);
  XMasqueForces forces;
  double factor;  // by hand
};

void Tube(XMasque* m) {
  XMasqueMaterial* s = Add_Steel(m, 1);
  Add_Circle(m, s, 0, 0, 0.1);
  Add_Circle(m, s, 0, 0, -0.09);  // the hole
}
void I_Section(XMasque* m) { Add_I_Section(m, Add_Steel(m, 1), 0.2, 0.3, 0.015, 0.01); }
void Concrete(XMasque* m) {
  Add_Rectangle(m, Add_Builtin(m, "C30/37"), -0.15, 0.15, -0.25, 0.25);
}

// Plastic states by hand (steel fully yielded on both sides of a neutral
// axis; the elastic core of the limit strain 150 costs less than 1e-4):
const Shape kShapes[] = {
    // Rectangle, pure bending: Mpl = 235 (the elastic core: 0.99998).
    {"rectangle My", Add_Steel_Rectangle, {0, 235, 0, 0}, 1.0},
    // Rectangle, pure compression: Npl / 1000 = 4700/1000.
    {"rectangle N", Add_Steel_Rectangle, {-1000, 0, 0, 0}, 4.7},
    // Rectangle, N/Npl = 0.5: M = Mpl (1 - 0.5²) = 176.25.
    {"rectangle N and My", Add_Steel_Rectangle, {-2350, 176.25, 0, 0}, 1.0},
    // Rectangle, neutral axis on the diagonal from (-0.05, -0.1) to (0.05,
    // 0.1): two triangles of A/2 with centroids (∓b/6, ±h/6) at ±fy:
    // My = fy b h²/6 = 156.667, Mz = fy b² h/6 = 78.333.
    {"rectangle biaxial", Add_Steel_Rectangle, {0, 156.6666667, 78.3333333, 0}, 1.0},
    // Tube R 0.1, r 0.09, neutral axis z = d = 0.03, compression below:
    // cos αR = 0.3, αR = 1.2661037, cos αr = 1/3, αr = 1.2309594; segment
    // areas above d: R²(α - sin α cos α) - r²(...) = 0.009799219 -
    // 0.007425187 = 0.002374032; A = π (R² - r²) = 0.005969026;
    // N = -fy (A - 2 × 0.002374032) = -286.926 kN; first moment above d:
    // 2/3 (R³ sin³αR - r³ sin³αr) = 2/3 (0.00086808 - 0.00061094) =
    // 0.00017143; My = 2 fy × 0.00017143 = 80.572 kNm.
    {"tube N and My", Tube, {-286.926, 80.5719, 0, 0}, 1.0},
    // I 200 × 300, flanges 15, web 10: Wpl = 2 × 0.2 × 0.015 × 0.1425 +
    // 0.01 × 0.27²/4 = 0.00103725, Mpl = 243.754; neutral axis in the web
    // at z0 = 0.05: N = -2 fy tw z0 = -235 kN, My = Mpl - fy tw z0² =
    // 243.754 - 5.875 = 237.879 kNm.
    {"I-section N and My", I_Section, {-235, 237.879, 0, 0}, 1.0},
    // Concrete C30/37 (fc 30000 kN/m², parabola to -2, limit -3.5), 0.3 ×
    // 0.5: uniform -2 carries fc A = 4500 kN.
    {"concrete N", Concrete, {-1000, 0, 0, 0}, 4.5},
    // -3.5 at the top edge, 0 at the bottom: the parabola-rectangle block
    // with alpha = 17/21 and its centroid 99/238 h below the top: N =
    // -17/21 × 0.15 × 30000 = -3642.857, acting at z = 0.25 - 0.20798 =
    // 0.042017: My = -153.061.
    {"concrete block", Concrete, {-3642.857143, -153.0612245, 0, 0}, 1.0},
};

}  // namespace

TEST_F(Ultimate, TheSteelRectangleReachesItsPlasticCapacities) {
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueUltimateResult r = {};

  // Pure bending: the ultimate plane has ±150 at z = ±0.1 and an elastic
  // core |z| < c = 0.1 × eps_y/150.  The core carries 2/3 of the plastic
  // stress block's moment over its height: M_u = Mpl (1 - (c/0.1)²/3) =
  // 235 (1 - (1.1190476/150)²/3) = 235 × (1 - 5.56563e-5/3) = 234.99564,
  // λ = 0.99998145.  The start state (π/2, t 16) is that plane, so no
  // solver tolerance enters.
  XMasqueForces bending = {0, 235, 0, 0};
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &bending, 1.0, nullptr, &r, 0, 1.0), 1);
  EXPECT_NEAR(r.load_factor, 0.99998145, 1e-8);
  EXPECT_NEAR(r.My, 234.99564, 1e-5);
  EXPECT_NEAR(r.angle, kPi / 2, 1e-12);
  EXPECT_NEAR(r.kappa, 1500, 1e-9);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(Utilisation(h.m, r), 1.0, 1e-3);

  // Pure compression: uniform -150, every fibre at -fy: 4700/1000.
  XMasqueForces compression = {-1000, 0, 0, 0};
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &compression, 1.0, nullptr, &r, 0, 1.0), 1);
  EXPECT_NEAR(r.load_factor, 4.7, 1e-9);
  EXPECT_NEAR(r.eps0, -150, 1e-6);
  EXPECT_NEAR(r.N, -4700, 1e-6);
  EXPECT_NEAR(Utilisation(h.m, r), 1.0, 1e-3);

  // N = -2350 = Npl/2 with My = 176.25 = Mpl (1 - 0.5²) lies on the plastic
  // interaction curve: λ = 1.  The ultimate plane reaches -150 at z = -0.1
  // with its neutral axis at z = 0.05 (kappa 1000): the elastic core c =
  // eps_y/1000 = 1.119e-3 lowers M by b fy c²/3 = 0.00981 kNm, and along
  // the curve M = Mpl (1 - (λ/2)²) - 0.00981 = 176.25 λ gives 1 - λ =
  // 0.00981/293.75 = 3.34e-5.  Tolerance: the direct solve stops when the
  // resultant's direction is within 1e-4 of the forces'; the force ray
  // meets the interaction curve at 0.125 rad (directions (-1, 0.075) and
  // (-1, -0.05)), so λ may move by 1e-4/0.125 = 8e-4.
  XMasqueForces combined = {-2350, 176.25, 0, 0};
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &combined, 1.0, nullptr, &r, 0, 1.0), 1);
  EXPECT_NEAR(r.load_factor, 0.9999666, 1e-3);
  EXPECT_NEAR(Utilisation(h.m, r), 1.0, 1e-3);
  EXPECT_NEAR(r.eps0 + r.kappa * 0.05, 0.0, 1.0);  // neutral axis near z = 0.05
  // With the tolerance 1e-8 the elastic-core value itself is reached.
  const XMasqueSolverParams tight = {1e-8, 100};
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &combined, 1.0, &tight, &r, 0, 1.0), 1);
  EXPECT_NEAR(r.load_factor, 0.9999666, 1e-7);
  EXPECT_NEAR(r.kappa, 1000, 0.1);
}

TEST_F(Ultimate, EverySolvePathReachesTheHandValue) {
  // Direct solve (mode 0); from a start that points away, the direct solve
  // settles on the opposite state and the strain-domain solve or, where the
  // domain has no such state, the bracketing search takes over (mode 1);
  // skipping the domain solve (mode 5) leaves the bracketing search.  The
  // tolerance 1e-3: the direction bound 1e-4 of the solves, moved along the
  // interaction surface where it meets the force ray at a flat angle, and
  // ultimate planes that keep a sliver below the yield strain (a moment of
  // 1e-4 N leaves 0.1% of concrete under pure compression on the parabola).
  for (const Shape& c : kShapes) {
    SCOPED_TRACE(c.what);
    MaskHolder h;
    c.build(h.m);
    XMasqueUltimateResult direct = {};
    ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &c.forces, 1.0, nullptr, &direct, 0, 1.0),
              1);
    EXPECT_EQ(direct.status, 0);
    EXPECT_NEAR(direct.load_factor, c.factor, 1e-3 * c.factor);
    EXPECT_NEAR(Utilisation(h.m, direct), 1.0, 1e-3);
    for (int mode : {int{XMASQUE_WARM_START}, XMASQUE_WARM_START | XMASQUE_SKIP_DOMAIN}) {
      SCOPED_TRACE(mode);
      XMasqueUltimateResult r = Reversed(direct);
      ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &c.forces, 1.0, nullptr, &r, mode, 1.0), 1);
      EXPECT_EQ(r.status, 0);
      EXPECT_NEAR(r.load_factor, c.factor, 1e-3 * c.factor);
      EXPECT_NEAR(Utilisation(h.m, r), 1.0, 1e-3);
      // The resultants point along the forces.
      EXPECT_NEAR(r.N, r.load_factor * c.forces.N, 2e-3 * std::fabs(c.factor * c.forces.N) + 0.5);
      EXPECT_NEAR(r.My, r.load_factor * c.forces.My, 2e-3 * std::fabs(c.factor * c.forces.My) + 0.5);
    }
  }
}

TEST_F(Ultimate, TheDomainSolveFindsTheStatesItsParametrisationHolds) {
  // Steel-only masks take the steel's strain range for their compression
  // range too, so their domain states below t = 5 are no compression
  // states; the domain reaches the bending-dominated cases and concrete.
  const char* reached[] = {"rectangle My", "rectangle biaxial", "I-section N and My",
                           "concrete N", "concrete block"};
  for (const Shape& c : kShapes) {
    bool wanted = false;
    for (const char* w : reached) wanted |= std::strcmp(w, c.what) == 0;
    if (!wanted) continue;
    SCOPED_TRACE(c.what);
    MaskHolder h;
    c.build(h.m);
    XMasqueDomainState d = {};
    ASSERT_EQ(Calc_XMasque_Ultimate_Domain_State(h.m, &c.forces, 1.0, nullptr, &d, 0), 1);
    EXPECT_NEAR(d.load_factor, c.factor, 1e-3 * c.factor);
    const double state[2] = {d.angle, d.t};
    StrainPlane p;
    ASSERT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
    double u[3];
    ASSERT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &p, u), 1);
    EXPECT_NEAR(u[2], 1.0, 1e-3);
  }
}

TEST_F(Ultimate, AnotherTargetUtilisationIsKeptByEveryPath) {
  // Target 0.005: the edge strains are ±0.75 < eps_y, elastic: σ = 210000
  // × 0.75 = 157500 kN/m², M = σ b h²/6 = 157500 × 0.1 × 0.04/6 = 105 kNm,
  // λ = 105/235 = 0.44680851.  The utilisation equation is met to the
  // tolerance 1e-8 (relative 2e-6 of 0.005).  From a reversed start the
  // strain-domain state (utilisation 1, λ 0.99998) must not be taken.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 235, 0, 0};
  const XMasqueSolverParams tight = {1e-8, 100};
  XMasqueUltimateResult r = {};
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, &tight, &r, 0, 0.005), 1);
  EXPECT_NEAR(r.load_factor, 0.44680851, 1e-6);
  EXPECT_EQ(r.utilisation, 0.005);
  EXPECT_NEAR(Utilisation(h.m, r), 0.005, 1e-8);
  XMasqueUltimateResult q = Reversed(r);
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, &tight, &q, XMASQUE_WARM_START, 0.005),
            1);
  EXPECT_NEAR(q.load_factor, 0.44680851, 1e-6);
  EXPECT_NEAR(Utilisation(h.m, q), 0.005, 1e-8);
  EXPECT_EQ(Get_XMasque_Solver_State()->target, 1.0);  // restored

  // The ultimate state is the load factor at the target 1.
  XMasqueUltimateResult a = {}, b = {};
  ASSERT_EQ(Calc_XMasque_Ultimate_State(h.m, &f, 1.0, nullptr, &a, 0), 1);
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &b, 0, 1.0), 1);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(Ultimate, SmallForcesAreScaledAndTheFactorRefersToTheGivenForces) {
  // |F| = 0.01 is below 0.001 of the capacity estimate (about 4.7): the
  // forces are scaled up before solving and the factor scaled back, so
  // λ × 0.01 = M_u = 234.99564 and halving the forces doubles λ.  Below
  // 1e-6 of the estimate the scale stops at 1e6.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  for (double m : {0.01, 0.005, 1e-9}) {
    SCOPED_TRACE(m);
    XMasqueForces f = {0, m, 0, 0};
    XMasqueUltimateResult r = {};
    ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &r, 0, 1.0), 1);
    EXPECT_NEAR(r.load_factor * m, 234.99564, 1e-5);
    EXPECT_NEAR(r.My, 234.99564, 1e-5);
  }
}

TEST_F(Ultimate, TheCapacityEstimateProbesTheUltimateStates) {
  // Steel rectangle: the axial probe (t 0, which for steel alone is
  // uniform +150) gives 4700 at the centroid.  Bending about y at t 12:
  // -150 at z = -0.1 and 0.6 × 150 = 90 at z = 0.1, neutral axis z = 0.025;
  // plastic: My = fy b ((0.1² - 0.025²)/2 × 2) = 23500 × 0.009375 = 220.3125,
  // less the core c = 1.119/1200 m: b fy c²/3 = 0.0068.  About z (width
  // 0.2, depth 0.1), neutral axis y = -0.0125: Mz = fy h (0.05² -
  // 0.0125²) = 47000 × 0.00234375 = 110.156, less 0.2 fy (1.119/2400)²/3 =
  // 0.0034.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {-1000, 10, 5, 0}, cap;
  double yc = 9, zc = 9;
  ASSERT_EQ(Estimate_XMasque_Capacity(h.m, &f, 1.0, &cap, &yc, &zc), 1);
  EXPECT_NEAR(cap.N, 4700, 1e-9);
  EXPECT_NEAR(cap.My, 220.3125 - 0.0068, 1e-3);
  EXPECT_NEAR(cap.Mz, 110.1563 - 0.0034, 1e-3);
  EXPECT_EQ(cap.R3, 0.0);
  EXPECT_NEAR(yc, 0.0, 1e-12);
  EXPECT_NEAR(zc, 0.0, 1e-12);
  // Forces above the probes count themselves.
  XMasqueForces big = {-1e5, 0, 0, 0};
  Estimate_XMasque_Capacity(h.m, &big, 1.0, &cap, &yc, &zc);
  EXPECT_EQ(cap.N, 1e5);

  // Off the origin the axial force acts at the centroid (0.05, 0.1).
  MaskHolder moved;
  Add_Rectangle(moved.m, Add_Steel(moved.m, 1), 0, 0.1, 0, 0.2);
  Estimate_XMasque_Capacity(moved.m, &f, 1.0, &cap, &yc, &zc);
  EXPECT_NEAR(yc, 0.05, 1e-12);
  EXPECT_NEAR(zc, 0.1, 1e-12);
  EXPECT_EQ(Estimate_XMasque_Capacity(nullptr, &f, 1.0, &cap, &yc, &zc), 0);
}

TEST_F(Ultimate, TheDirectSolveAndItsModes) {
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 235, 0, 0};
  XMasqueUltimateResult r = {};
  ASSERT_EQ(Solve_Ultimate_Plane_in_Direction(h.m, &f, nullptr, 1.0, 0, 0, &r, 0, 1.0), 1);

  // Warm from its own answer: stopped at the first evaluation.
  XMasqueUltimateResult w = r;
  w.w = 3;  // without initial strains the fourth value is dropped
  ASSERT_EQ(Solve_Ultimate_Plane_in_Direction(h.m, &f, nullptr, 1.0, 0, 0, &w,
                                              XMASQUE_WARM_START, 1.0),
            1);
  EXPECT_EQ(w.iterations, 0);
  EXPECT_EQ(w.w, 0.0);

  // Pointing away: the direction equations vanish there too, and the
  // direct solve ends with a negative factor.  Without fallback the
  // operation reports it; mode 4 never runs the strain-domain solve (which
  // alone selects its callback's pass code 2).
  XMasqueUltimateResult q = Reversed(r);
  ASSERT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &q,
                                              XMASQUE_WARM_START | XMASQUE_NO_FALLBACK, 1.0),
            1);
  EXPECT_NEAR(q.load_factor, -0.99998145, 1e-8);
  q = Reversed(r);
  Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &q,
                                    XMASQUE_WARM_START | XMASQUE_SKIP_DOMAIN, 1.0);
  EXPECT_EQ(Get_XMasque_Solver_State()->pass_code, 1);
  q = Reversed(r);
  Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &q, XMASQUE_WARM_START, 1.0);
  EXPECT_EQ(Get_XMasque_Solver_State()->pass_code, 2);

  // No forces: no direction to project on, the factor is 1e10.
  XMasqueForces none = {0, 0, 0, 0};
  Solve_Ultimate_Plane_in_Direction(h.m, &none, nullptr, 1.0, 0, 0, &r, 0, 1.0);
  EXPECT_EQ(r.load_factor, 1e10);

  // Missing arguments leave the result alone.
  XMasqueUltimateResult untouched = {};
  untouched.load_factor = 7;
  EXPECT_EQ(Calc_XMasque_Ultimate_Load_Factor(nullptr, &f, 1.0, nullptr, &untouched, 0, 1.0), 0);
  EXPECT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, nullptr, 1.0, nullptr, &untouched, 0, 1.0), 0);
  XMasqueForces undefined = {0, std::nan(""), 0, 0};  // no factor can be computed for it
  EXPECT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &undefined, 1.0, nullptr, &untouched, 0, 1.0),
            0);
  EXPECT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, &untouched, 0, INFINITY), 0);
  EXPECT_EQ(untouched.load_factor, 7.0);
  EXPECT_EQ(Calc_XMasque_Ultimate_Load_Factor(h.m, &f, 1.0, nullptr, nullptr, 0, 1.0), 0);
  EXPECT_EQ(Solve_Ultimate_Plane_in_Direction(nullptr, &f, nullptr, 1.0, 0, 0, &untouched, 0, 1.0),
            0);
  EXPECT_EQ(untouched.status, 1);
}
