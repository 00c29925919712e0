// Plastic N-V-M interaction of the standard shapes: the DIN 18800-1 rules
// of I sections, the exact interaction of a circular ring, and the errors
// where one ratio alone is exceeded.  Units N and mm.
#include <gtest/gtest.h>

#include <cmath>

#include "zarnextr/shape_interaction.h"

namespace {

struct Outcome {
  int status;
  double M_gr, U;
  int exceeded;
  double pair[2];
};

Outcome Check(int type, const float dims[6], double N, double My, double Vz) {
  Outcome o = {0, 0, 0, 0, {0, 0}};
  o.status = Check_Shape_Interaction(nullptr, N, My, Vz, dims, type, &o.M_gr, &o.exceeded, &o.U,
                                     o.pair, 0);
  return o;
}

}  // namespace

// Type 1, A 1000, h_S 200, s 5, W_pl 100000, fy,d 235: M_pl = 23.5e6,
// N_pl = 235000, V_pl = 200·5·235/√3 = 135677.6.
//   N 47000 (n 0.2), My 15e6: M_gr = 1.1111111·23.5e6·0.8 = 20.888889e6,
//     U = 15/20.888889 = 0.718085
//   n 0, v 0.5: M = 1.1363636·23.5e6·(1 - 0.185) = 21.764204e6
//   n 0.2, v 0.5: M = 1.25·23.5e6·(1 - 0.178 - 0.165) = 19.299375e6
//   v 0.95: error 2, U = 0.95/0.9 = 1.055556, pair {0.95, 0.9}
//   n 1.2: error 1, pair {1.2, 1}
//   n 0.95, v 0.8: 1 - 0.8455 - 0.264 < 0 leaves no moment: exceeded
TEST(ShapeInteraction, DoublySymmetricISectionsFollowTheDINRules) {
  const float dims[6] = {1000, 200, 5, 100000, 235, 0};
  const double V_pl = 200 * 5 * 235 / std::sqrt(3.0);
  Outcome o = Check(1, dims, 47000, 15e6, 0);
  EXPECT_EQ(o.status, 0);
  EXPECT_NEAR(o.M_gr, 20.888889e6, 1);
  EXPECT_NEAR(o.U, 0.718085, 1e-6);
  EXPECT_EQ(o.exceeded, 0);

  o = Check(1, dims, 0, -10e6, 0.5 * V_pl);
  EXPECT_NEAR(o.M_gr, -21.764204e6, 1);  // signed like My
  EXPECT_NEAR(o.U, 0.5, 1e-9);
  o = Check(1, dims, -47000, 10e6, 0.5 * V_pl);
  EXPECT_NEAR(o.M_gr, 19.299375e6, 1);

  o = Check(1, dims, 47000, 15e6, 0.95 * V_pl);
  EXPECT_EQ(o.status, INTERACTION_SHEAR);
  EXPECT_NEAR(o.U, 1.055556, 1e-6);
  EXPECT_NEAR(o.pair[0], 0.95, 1e-9);
  EXPECT_NEAR(o.pair[1], 0.9, 1e-12);
  o = Check(1, dims, 0, 0, 0.899999 * V_pl);  // up to 0.9 accepted
  EXPECT_EQ(o.status, 0);

  o = Check(1, dims, 282000, 1e6, 0);
  EXPECT_EQ(o.status, INTERACTION_N);
  EXPECT_NEAR(o.pair[0], 1.2, 1e-9);
  EXPECT_EQ(o.pair[1], 1.0);

  o = Check(1, dims, 0.95 * 235000, 1e6, 0.8 * V_pl);
  EXPECT_EQ(o.status, INTERACTION_M);
  EXPECT_EQ(o.exceeded, 1);
  EXPECT_EQ(o.U, -1.0);

  // Outside the five types: -1 with U 0, M_gr = My.
  o = Check(6, dims, 47000, 15e6, 0);
  EXPECT_EQ(o.status, -1);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(o.M_gr, 15e6);
}

// Type 2, A_1 2000 (flange on the My ≥ 0 compression side), A_2 1000,
// A_3 1000, h_S 200, fy,d 235: N_pl = 940000.  N -470000 (n 0.5):
//   My > 0: a_c 0.5, a_t 0.25, w 0.25, c = 0.5 ≤ n:
//     M = 940000·200·0.5·(0.125 + 0.5) = 58.75e6
//   My < 0: the flanges change roles, a_c 0.25, c = 0:
//     M = 940000·200·0.5·(0.125 + 0.25) = 35.25e6
// (by hand about the gross centroid 25 mm above mid-height: 470 kN at 75 mm,
// 235 kN at 125 mm and -235 kN at 25 mm give 58.75 kNm).
TEST(ShapeInteraction, ASinglySymmetricISectionTakesItsFlangesByTheSignOfTheMoment) {
  const float dims[6] = {2000, 1000, 1000, 200, 235, 0};
  Outcome o = Check(2, dims, -470000, 30e6, 0);
  EXPECT_EQ(o.status, 0);
  EXPECT_NEAR(o.M_gr, 58.75e6, 1);
  o = Check(2, dims, -470000, -30e6, 0);
  EXPECT_NEAR(o.M_gr, -35.25e6, 1);
  EXPECT_NEAR(o.U, 30 / 35.25, 1e-9);
  o = Check(2, dims, -1.1 * 940000, 1e6, 0);
  EXPECT_EQ(o.status, INTERACTION_N0);
}

// Type 3 (A 4000, A_S 1000, h_S 200): M = 200/4·1.75·940000 = 82.25e6
// (235·(1500·200 + 1000·50)).  Type 4 (A_G 1500, A_S 1000, b 300): both
// flanges about z, M = 300/4·0.75·940000 = 52.875e6; n above 0.999 fails
// against 1.  Type 5, ring d_M 100, t 5: N_pl = π·235·500 = 369137.1,
// M_pl = 235·5·100² = 11.75e6; n 0.5: M = 11.75e6·cos(π/4) = 8.308505e6,
// U = 5/8.308505 = 0.601793; with W_el 2.4e10 the cap 1.25e-6·235·2.4e10 =
// 7.05e6 governs: U = 5/7.05 = 0.709220.
TEST(ShapeInteraction, WebAxisAndRingShapesTheirPlasticMoments) {
  const float type3[6] = {4000, 1000, 200, 0, 235, 0};
  EXPECT_NEAR(Check(3, type3, 0, 1e6, 0).M_gr, 82.25e6, 1);
  const float type4[6] = {1500, 1000, 300, 0, 235, 0};
  EXPECT_NEAR(Check(4, type4, 0, 1e6, 0).M_gr, 52.875e6, 1);
  Outcome o = Check(4, type4, 0.9995 * 940000, 1e6, 0);
  EXPECT_EQ(o.status, INTERACTION_N);
  EXPECT_NEAR(o.pair[0], 0.9995, 1e-9);
  EXPECT_EQ(o.pair[1], 1.0);

  float ring[6] = {100, 5, 0, 0, 235, 0};
  const double N_pl = M_PI * 235 * 500;
  o = Check(5, ring, 0.5 * N_pl, 5e6, 0);
  EXPECT_NEAR(o.M_gr, 8.308505e6, 1);
  EXPECT_NEAR(o.U, 0.601793, 1e-6);
  ring[5] = 2.4e10f;
  o = Check(5, ring, 0.5 * N_pl, 5e6, 0);
  EXPECT_NEAR(o.M_gr, 7.05e6, 1);
  EXPECT_NEAR(o.U, 0.709220, 1e-6);
  o = Check(5, ring, 0, 12e6, 0);
  EXPECT_EQ(o.status, INTERACTION_M);
  EXPECT_NEAR(o.pair[0], 12 / 11.75, 1e-9);

  // No design strength: the interaction cannot run.
  const float none[6] = {1000, 200, 5, 100000, 0, 0};
  EXPECT_EQ(Check(1, none, 1, 1, 1).status, -1);
  EXPECT_EQ(Copy_Sign(-3, 0), 3.0);
  EXPECT_EQ(Copy_Sign(3, -1), -3.0);
  EXPECT_EQ(Call_Interaction_Print_Callback(1, nullptr, nullptr, nullptr), 0);
}
