// Analysis records of a reinforced-concrete rectangle: the state of a plane
// through two fibre strains, the equilibrium state of given forces, the
// ultimate state, the samples at the characteristic points (circles, the
// limit of the record) and the lever arms of the inner forces, against
// values worked out by hand.
#include <cmath>

#include "xmasque_rc_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace xmasque_rc_states_test {

using RcStates = MaskEngine;

namespace {

constexpr double kPi = 3.141592653589793;

void Expect_Rel(double actual, double expected, double rel = 1e-6) {
  EXPECT_NEAR(actual, expected, rel * std::fmax(1.0, std::fabs(expected)));
}

}  // namespace

// The plane -3.5 at z 0 and 0 at z 0.5 (direction π/2, e1 -3.5 at the
// lowest and e2 0 at the highest concrete fibre): strain -3.5 + 7 z.
// Concrete: the parabola-rectangle block over the whole depth, N = -17/21 ×
// 0.3 × 0.5 × 17500 = -2125 acting 99/238 × 0.5 = 0.207983 above z 0.
// Bars at z 0.05: -3.15 beyond -2.5, -500000 × 0.0005 × 2 = -500; at z 0.45:
// -0.35 × 200000 = -70000, × 0.001 = -70.  N = -2695; about the centroid
// z 0.25: My = 2125 × 0.042017 + 500 × 0.2 - 70 × 0.2 = 175.2857.
TEST_F(RcStates, APlaneThroughTwoConcreteStrainsIsEvaluatedWithItsSamples) {
  XMasque* m = New_RC_Rectangle();
  ASSERT_NE(m, nullptr);
  RecordHolder h;
  const double state[3] = {kPi / 2, -3.5, 0.0};
  ASSERT_EQ(Eval_XMasque_Plane_State(m, state, 16, h.r), 1);
  const XMasqueStateFields& s = h.r->state;
  Expect_Rel(s.N, -2695.0);
  Expect_Rel(s.My, 175.2857143);
  EXPECT_NEAR(s.Mz, 0.0, 1e-9);
  EXPECT_NEAR(s.angle, 90.0, 1e-9);
  EXPECT_NEAR(s.eps0, -3.5, 1e-12);
  EXPECT_NEAR(s.axis_angle, 180.0, 1e-9);  // the axis runs along y at z 0.5
  EXPECT_NEAR(s.axis_y, 0.0, 1e-12);
  EXPECT_NEAR(s.axis_z, 0.5, 1e-12);
  EXPECT_NEAR(s.low1, -3.5, 1e-12);
  EXPECT_NEAR(s.high1, 0.0, 1e-12);
  EXPECT_NEAR(s.low2, -3.15, 1e-12);
  EXPECT_NEAR(s.high2, -0.35, 1e-12);
  EXPECT_NEAR(s.yc, 0.0, 1e-12);
  EXPECT_NEAR(s.zc, 0.25, 1e-12);
  EXPECT_EQ(s.load_factor, 0.0);  // not a field of this evaluation
  // The four corners, then the four bars.
  const double strain[8] = {-3.5, -3.5, 0, 0, -3.15, -3.15, -0.35, -0.35};
  const double stress[8] = {-17500, -17500, 0, 0, -500000, -500000, -70000, -70000};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(h.r->strain[k], strain[k], 1e-12);
    Expect_Rel(h.r->stress[k], stress[k], 1e-9);
  }
  EXPECT_EQ(h.r->strain[8], 0.0);
  EXPECT_EQ(h.r->input[0], 0.0);  // the dispatcher's, not written here
  Free_XMasque(m);
}

// The plane -2 at z 0 and 0 at z 0.5, strain -2 + 4 z, within the limits
// (utilisation 2/3.5): the concrete parabola over the depth, N = -2/3 ×
// 0.15 × 17500 = -1750 acting 3/8 × 0.5 = 0.1875 above z 0; bars at z 0.05
// strain -1.8: -360000 × 0.001 = -360, at z 0.45 strain -0.2: -40.
// N = -2150, My = 1750 × 0.0625 + 360 × 0.2 - 40 × 0.2 = 173.375.
TEST_F(RcStates, GivenForcesFindTheirEquilibriumPlane) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  XMasqueForces forces = {-2150.0, 173.375, 0.0, 0.0};
  ASSERT_EQ(Eval_XMasque_Force_State(m, &forces, h.r), 1);
  const XMasqueStateFields& s = h.r->state;
  EXPECT_NEAR(s.angle, 90.0, 1e-4);
  EXPECT_NEAR(s.eps0, -2.0, 1e-4);
  EXPECT_NEAR(s.low1, -2.0, 1e-4);
  EXPECT_NEAR(s.high1, 0.0, 1e-4);
  Expect_Rel(s.N, -2150.0, 1e-5);
  Expect_Rel(s.My, 173.375, 1e-5);
  EXPECT_NEAR(s.axis_z, 0.5, 1e-4);
  EXPECT_NEAR(s.zc, 0.25, 1e-12);
  EXPECT_NEAR(h.r->strain[4], -1.8, 1e-4);
  Expect_Rel(h.r->stress[4], -360000.0, 1e-4);
  Free_XMasque(m);
}

// Half the forces of the plane -3.5 / 0 above reach their limit at twice
// their size, on that plane.
TEST_F(RcStates, TheUltimateStateOfForcesGivesTheirLoadFactorAndPlane) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  XMasqueForces forces = {-1347.5, 87.64285714, 0.0, 0.0};
  ASSERT_EQ(Eval_XMasque_Ultimate_State(m, &forces, h.r), 1);
  const XMasqueStateFields& s = h.r->state;
  EXPECT_NEAR(s.load_factor, 2.0, 2e-4);
  Expect_Rel(s.N, -1347.5, 1e-4);  // the ultimate resultants over λ
  Expect_Rel(s.My, 87.64285714, 1e-4);
  EXPECT_NEAR(s.angle, 90.0, 1e-3);
  EXPECT_NEAR(s.eps0, -3.5, 1e-3);
  EXPECT_NEAR(s.low1, -3.5, 1e-3);
  EXPECT_NEAR(s.high1, 0.0, 1e-3);
  EXPECT_NEAR(h.r->strain[6], -0.35, 1e-3);
  Free_XMasque(m);
}

TEST_F(RcStates, NonFiniteInputGivesZeroWithTheOutputsCleared) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  const double nan = std::nan("");
  const double good[3] = {kPi / 2, -3.5, 0.0};
  const double bad[3] = {kPi / 2, nan, 0.0};
  const double design[4] = {1, 2, 1, 1.75};
  const double point[3] = {0.15, 0, 0.25};
  for (int which = 0; which < 5; ++which) {
    SCOPED_TRACE(which);
    ASSERT_EQ(Eval_XMasque_Plane_State(m, good, 16, h.r), 1);  // fill the record
    h.r->input[1] = 7.0;
    XMasqueForces f = {nan, 0, 0, 0};
    int result = -1;
    switch (which) {
      case 0: result = Eval_XMasque_Plane_State(m, bad, 16, h.r); break;
      case 1: result = Eval_XMasque_Force_State(m, &f, h.r); break;
      case 2: result = Eval_XMasque_Ultimate_State(m, &f, h.r); break;
      case 3: result = Design_XMasque_Reinforcement(m, &f, design, h.r); break;
      default: result = Design_XMasque_Reinforcement_Step(m, &f, design, point, h.r); break;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(h.r->state.N, 0.0);
    EXPECT_EQ(h.r->state.low1, 0.0);
    EXPECT_EQ(h.r->stress[0], 0.0);
    EXPECT_EQ(h.r->strain[7], 0.0);
    EXPECT_EQ(h.r->input[1], 7.0);
  }
  StrainPlane out = {{1, 2, 3, 4}, 0, 0};
  const XMasqueForces f = {0, nan, 0, 0};
  EXPECT_EQ(Calc_XMasque_Plane_for_Forces(m, &f, &out), 0);
  EXPECT_EQ(out.v[SP_POLAR_EPS0], 0.0);
  Free_XMasque(m);
}

TEST_F(RcStates, ThePlaneForForcesIsTheirEquilibriumPlane) {
  XMasque* m = New_RC_Rectangle();
  // The forces of the plane -2 + 4 z about the origin z 0: My = 173.375 -
  // 0.25 × 2150 = -364.125.
  const XMasqueForces f = {-2150.0, -364.125, 0.0, 0.0};
  StrainPlane p;
  ASSERT_EQ(Calc_XMasque_Plane_for_Forces(m, &f, &p), 1);
  EXPECT_NEAR(p.v[SP_ANGLE], kPi / 2, 1e-5);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -2.0, 1e-4);
  EXPECT_NEAR(p.v[SP_KAPPA], 4.0, 1e-4);
  Free_XMasque(m);
}

// ---------------------------------------------------------------------------
// Samples

// δ = 2π/32, r' = r sqrt(δ / sin δ) = 0.2 × 1.00322208 = 0.20064442: the
// polygon of 32 vertices with the circle's area.
TEST_F(RcStates, ACircleIsSampledAtThirtyTwoVerticesOfEqualArea) {
  for (double r : {0.2, -0.2}) {
    SCOPED_TRACE(r);
    XMasque* m = Build_RC_XMasque(1, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                                  nullptr);
    XMasqueNode* c = New_XMasque_Node(1, 1.0, 2.0);
    Add_Node_to_XMasque(m, c);
    Add_Group_to_XMasque(m, New_XMasque_Circle(1, Get_XMasque_Material(m, 0), c, r));
    RecordHolder h;
    // Strain = y, then strain = z.
    const StrainPlane along_y = {{0.0, 0.0, 1.0, 0.0}, 0, 0};
    const StrainPlane along_z = {{kPi / 2, 0.0, 1.0, 0.0}, 0, 0};
    ASSERT_EQ(Sample_XMasque_Stresses(m, &along_y, h.r), 1);
    const double rr = 0.20064442;
    // Vertex 0 on the side of the radius' sign, vertex 8 a quarter turn on,
    // counter-clockwise for the circle and clockwise for the hole.
    EXPECT_NEAR(h.r->strain[0], r > 0 ? 1.0 + rr : 1.0 - rr, 1e-8);
    EXPECT_NEAR(h.r->strain[8], 1.0, 1e-8);
    EXPECT_NEAR(h.r->strain[16], r > 0 ? 1.0 - rr : 1.0 + rr, 1e-8);
    EXPECT_NEAR(h.r->strain[31], 1.0 + (r > 0 ? rr : -rr) * std::cos(2 * kPi / 32), 1e-8);
    EXPECT_EQ(h.r->strain[32], 0.0);  // exactly 32
    ASSERT_EQ(Sample_XMasque_Stresses(m, &along_z, h.r), 1);
    EXPECT_NEAR(h.r->strain[8], 2.0 + rr, 1e-8);  // the top: both turn through it
    EXPECT_NEAR(h.r->strain[1], 2.0 + rr * std::sin(2 * kPi / 32), 1e-8);
    Free_XMasque(m);
  }
}

TEST_F(RcStates, TheRecordTakesTwoHundredFiftySixSamplesAndRefusesMore) {
  for (int points : {256, 257}) {
    SCOPED_TRACE(points);
    XMasque* m = Build_RC_XMasque(1, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                                  nullptr);
    XMasqueNode* n = New_XMasque_Node(1, 0.0, 0.1);
    Add_Node_to_XMasque(m, n);
    XMasqueGroup* g = New_XMasque_Point_Group(2, Get_XMasque_Material(m, 1));
    Add_Group_to_XMasque(m, g);
    for (int i = 0; i < points; ++i) Add_Node_to_XMasque_Point_Group(g, n, 0.0001);
    RecordHolder h;
    const StrainPlane p = {{kPi / 2, 1.0, 10.0, 0.0}, 0, 0};  // 1 + 10 z: 2 at the node
    const int expected = points <= XMASQUE_RECORD_SAMPLES ? 1 : 0;
    EXPECT_EQ(Sample_XMasque_Stresses(m, &p, h.r), expected);
    EXPECT_EQ(Find_XMasque_Extreme_Points(m, &p, h.r), expected);
    EXPECT_NEAR(h.r->strain[255], 2.0, 1e-12);
    EXPECT_NEAR(h.r->stress[255], 400000.0, 1e-6);
    Free_XMasque(m);
  }
}

TEST_F(RcStates, SamplingStopsAtAGroupWithoutMembersOrOfUnknownKind) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  const StrainPlane p = {{kPi / 2, -1.0, 1.0, 0.0}, 0, 0};
  XMasqueGroup* empty = New_XMasque_Face(9, Get_XMasque_Material(m, 0));
  Add_Group_to_XMasque(m, empty);
  EXPECT_EQ(Sample_XMasque_Stresses(m, &p, h.r), 0);
  EXPECT_EQ(Find_XMasque_Extreme_Points(m, &p, h.r), 0);
  EXPECT_NEAR(h.r->strain[7], -1.0 + 0.45, 1e-12);  // what came before is kept
  Add_Edge_to_XMasque_Face(empty, Get_XMasque_Edge(m, 0));
  empty->subtype = 5;
  EXPECT_EQ(Sample_XMasque_Stresses(m, &p, h.r), 0);
  empty->subtype = XMASQUE_FACE;
  EXPECT_EQ(Sample_XMasque_Stresses(m, &p, h.r), 1);
  Free_XMasque(m);
}

// ---------------------------------------------------------------------------
// Lever arms

TEST_F(RcStates, TheZeroPlaneHasNoInnerForcesAndNoLeverArm) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  const double state[3] = {kPi / 2, 0.0, 0.0};
  EXPECT_EQ(Calc_XMasque_Lever_Arms(m, state, 16, h.r), 1);
  const XMasqueLeverArmFields& a = h.r->arms;
  EXPECT_EQ(a.Nt, 0.0);
  EXPECT_EQ(a.Nc, 0.0);
  EXPECT_EQ(a.lever_arm, 0.0);
  EXPECT_EQ(a.compression_y, 0.0);
  EXPECT_EQ(a.tension_z, 0.0);
  Free_XMasque(m);
}

// -3.5 at the concrete edge z 0 and +5 at the upper bars z 0.45 (flags 32):
// strain -3.5 + 18.889 z, neutral axis at x = 3.5 × 0.45 / 8.5 = 0.185294.
// Tension: the upper bars, 2 × 0.0005 × 500000 = 500 at z 0.45.
// Compression: the block -4250 x = -787.5 acting 99/238 x = 0.077076 above
// z 0, and the lower bars (strain -2.556) -500 at z 0.05: Nc = -1287.5 at
// z (787.5 × 0.077076 + 25) / 1287.5 = 0.066561; lever arm 0.383439.  The
// most compressed concrete point (z 0) lies x below the axis and 0.45
// below the most stretched bar.
TEST_F(RcStates, LeverArmCompressionZoneAndEffectiveDepthOfABentSection) {
  XMasque* m = New_RC_Rectangle();
  RecordHolder h;
  const double state[3] = {kPi / 2, -3.5, 5.0};
  ASSERT_EQ(Calc_XMasque_Lever_Arms(m, state, 32, h.r), 1);
  const XMasqueLeverArmFields& a = h.r->arms;
  EXPECT_NEAR(a.Nt, 500.0, 1e-6);
  EXPECT_NEAR(a.yt, 0.0, 1e-9);
  EXPECT_NEAR(a.zt, 0.45, 1e-9);
  Expect_Rel(a.Nc, -1287.5);
  EXPECT_NEAR(a.zc, 0.0665611, 1e-6);
  EXPECT_NEAR(a.lever_arm, 0.3834389, 1e-6);
  EXPECT_NEAR(a.compression_depth, 0.1852941, 1e-6);
  EXPECT_NEAR(a.effective_depth, 0.45, 1e-9);
  // The points were working storage.
  EXPECT_EQ(a.compression_y, 0.0);
  EXPECT_EQ(a.compression_z, 0.0);
  EXPECT_EQ(a.tension_y, 0.0);
  EXPECT_EQ(a.tension_z, 0.0);
  Free_XMasque(m);
}

TEST_F(RcStates, TheExtremePointsFollowTheSignsOfTheStrains) {
  XMasque* m = New_RC_Rectangle();
  struct Case {
    const char* what;
    double angle, eps0, kappa;
    double cy, cz, ty, tz;
  };
  const double U = 7.0;  // left as it was
  const Case cases[] = {
      // Along z, -3.5 + 18.889 z: the first lowest corner, the first upper
      // bar.
      {"both signs", kPi / 2, -3.5, 8.5 / 0.45, -0.15, 0.0, -0.1, 0.45},
      // All compressed: the tension point goes to the origin.
      {"all compressed", kPi / 2, -3.0, 1.0, -0.15, 0.0, 0.0, 0.0},
      // All stretched: the compression point goes to the origin.
      {"all stretched", kPi / 2, 1.0, 1.0, 0.0, 0.0, -0.1, 0.45},
      // 0.15 + y: the concrete edge y -0.15 exactly at 0, nothing is written.
      {"an edge at zero", 0.0, 0.15, 1.0, U, U, U, U},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordHolder h;
    XMasqueLeverArmFields& a = h.r->arms;
    a.compression_y = a.compression_z = a.tension_y = a.tension_z = U;
    const StrainPlane p = {{c.angle, c.eps0, c.kappa, 0.0}, 0, 0};
    ASSERT_EQ(Find_XMasque_Extreme_Points(m, &p, h.r), 1);
    EXPECT_NEAR(a.compression_y, c.cy, 1e-12);
    EXPECT_NEAR(a.compression_z, c.cz, 1e-12);
    EXPECT_NEAR(a.tension_y, c.ty, 1e-12);
    EXPECT_NEAR(a.tension_z, c.tz, 1e-12);
  }
  // Without groups: compression point far away, tension point at the origin.
  XMasque* bare = New_XMasque(1, 0);
  RecordHolder h;
  const StrainPlane p = {{0.0, -1.0, 0.0, 0.0}, 0, 0};
  ASSERT_EQ(Find_XMasque_Extreme_Points(bare, &p, h.r), 1);
  EXPECT_EQ(h.r->arms.compression_y, 1e10);
  EXPECT_EQ(h.r->arms.compression_z, 1e10);
  EXPECT_EQ(h.r->arms.tension_y, 0.0);
  Free_XMasque(bare);
  Free_XMasque(m);
}

}  // namespace xmasque_rc_states_test
