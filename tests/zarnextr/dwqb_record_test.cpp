// The section record of a full analysis: every derived slot from the root's
// sums, the section values and the warping record, its guards against
// division by zero, and the record before any full analysis.
#include <cmath>

#include "dwqb_fixture.h"

using SectionRecord = ThinWalled;

TEST_F(SectionRecord, BeforeAnyFullAnalysisTheRecordIsZero) {
  DWQBSectionRecord r;
  for (DWQBSectionSlot& s : r.slot) s.value = 7.0;
  EXPECT_EQ(Calc_DWQB_Section_Record(&r), 0);
  for (const DWQBSectionSlot& s : r.slot) EXPECT_EQ(s.value, 0.0);
  EXPECT_EQ(Calc_DWQB_Section_Record(nullptr), 0);

  Prepare_DWQB_Result_Buffer(0, 0);  // a tree alone is not enough
  for (DWQBSectionSlot& s : r.slot) s.value = 7.0;
  EXPECT_EQ(Calc_DWQB_Section_Record(&r), 0);
  EXPECT_EQ(r.slot[85].value, 0.0);
}

// A section given by hand: A 20, centroid (2, 1), alpha 30° (cos 0.866025,
// sin 0.5), Iy 100, Iz 50, Iyz 10, I1 120, I2 30, box y -3..7, z -4..5,
// shear centre (2 + √3, 2): relative (√3, 1), in principal axes
// xi_M = √3·cos 30° + sin 30° = 2, eta_M = -√3·0.5 + 0.866025 = 0.
TEST_F(SectionRecord, SlotsFromTheSumsTheValuesAndTheWarpingRecord) {
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(2, 0);
  Add_DWQB_Result_Part();
  Add_DWQB_Result_Part();
  root->cell_count = 3;
  double* s = root->sums;
  s[DWQB_S_Y_MIN] = -3;
  s[DWQB_S_Y_MAX] = 7;
  s[DWQB_S_Z_MIN] = -4;
  s[DWQB_S_Z_MAX] = 5;
  s[DWQB_S_T_MIN] = 0.5;
  s[DWQB_S_T_MAX] = 1.5;
  s[DWQB_S_OUTER_PERIMETER] = 40;
  s[DWQB_S_INNER_PERIMETER] = 30;
  s[DWQB_S_IT_OPEN] = 2;
  s[DWQB_S_IT_CELLS] = 48;
  s[DWQB_S_DEFORMATION] = 2.0;      // κy
  s[DWQB_S_DEFORMATION + 1] = 0.5;  // κyz
  s[DWQB_S_DEFORMATION + 2] = 4.0;  // κz
  Reset_DWQB_Reference_Points();
  double* v = DWQB_Reference_Points.values->value;
  v[DWQB_V_A] = 20;
  v[DWQB_V_YS] = 2;
  v[DWQB_V_ZS] = 1;
  v[DWQB_V_SZZ] = 120;
  v[DWQB_V_SYY] = 130;
  v[DWQB_V_SYZ] = 50;
  v[DWQB_V_IY] = 100;
  v[DWQB_V_IZ] = 50;
  v[DWQB_V_IYZ] = 10;
  v[DWQB_V_ALPHA] = M_PI / 6;
  v[DWQB_V_I_ETA] = 120;
  v[DWQB_V_I_ZETA] = 30;
  v[DWQB_V_WAGNER_ETA] = 5;
  v[DWQB_V_WAGNER_ZETA] = -1;
  v[DWQB_V_ETA_MIN] = -6;
  v[DWQB_V_ETA_MAX] = 4;
  v[DWQB_V_ZETA_MIN] = -5;
  v[DWQB_V_ZETA_MAX] = 3;
  v[DWQB_V_W_ETA_MIN] = -24;  // I_eta/zeta_min
  v[DWQB_V_W_ETA_MAX] = 40;
  v[DWQB_V_W_ZETA_MIN] = -5;
  v[DWQB_V_W_ZETA_MAX] = 7.5;
  DWQBWarpingRecord* w = DWQB_Reference_Points.warping;
  *w = {2 + std::sqrt(3.0), 2, -8, 4, 460, 900, 11, -12, 0.75};

  DWQBSectionRecord r;
  ASSERT_EQ(Calc_DWQB_Section_Record(&r), 1);
  EXPECT_EQ(r.slot[0].count[0], 2);
  EXPECT_EQ(r.slot[0].count[1], 3);
  const double c = std::cos(M_PI / 6), sn = 0.5;
  const double ip_m = (2.0 * 2.0 + 0.0) * 20 + 150;  // 230
  const double k1 = 2 * c * c + 4 * sn * sn + 2 * 0.5 * c * sn;  // 2.933013
  const double k2 = 2 * sn * sn + 4 * c * c - 2 * 0.5 * c * sn;  // 3.066987
  const double expected[DWQB_SECTION_SLOTS] = {
      0,                                   // counts, checked above
      -3, 7, -4, 5,                        // box
      -5, 5, -5, 4,                        // box about the centroid
      -6, 4, -5, 3,                        // principal extremes
      10, 9, 10, 8,                        // widths
      0.5, 1.5, 40, 30, 70,                // thickness, perimeters
      20, 2, 1, M_PI / 6,                  // A, centroid, alpha
      120, 130, 50, 100, 50, 10,           // moments about the origin and the centroid
      std::sqrt(5.0), std::sqrt(2.5), std::sqrt(0.5),
      25, 20, 10, 10, 20, 10,              // |Iy/(5 - 1)|, |Iy/(-4 - 1)|, |Iz/5|, |Iz/-5|
      120, 30, 150, ip_m,
      std::sqrt(6.0), std::sqrt(1.5), std::sqrt(7.5),
      40, 24, 7.5, 5, 24, 5,               // principal moduli and the smaller ones
      2 + std::sqrt(3.0), 2, std::sqrt(3.0), 1, 2, 0,
      900, 460, std::sqrt(460 / ip_m),
      11, -12, -8, 4, 57.5, 115, 57.5,     // |Iω/ωmin|, |Iω/ωmax|
      50, 2, 48,                           // torsion constants
      2, 4, 0.5, 10, 5,                    // κ and A/κ
      k1, k2, 20 / k1, 20 / k2,
      std::sqrt(ip_m / 20),
      5 - 2 * 2, -1 - 2 * 0,               // Wagner coefficients
      0.75};
  for (int i = 1; i < DWQB_SECTION_SLOTS; ++i)
    EXPECT_NEAR(r.slot[i].value, expected[i], 1e-9) << "slot " << i;
}

// Degenerate values: an area of 0.0005 cm² gives no radii of gyration, zero
// ordinates stay, a zero shear factor leaves the area, a zero polar moment
// about the shear centre gives 0, and no slot divides by zero.
TEST_F(SectionRecord, NoSlotDividesByZero) {
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(0, 0);
  Reset_DWQB_Reference_Points();
  DWQB_Reference_Points.values->value[DWQB_V_A] = 0.0005;
  DWQB_Reference_Points.values->value[DWQB_V_IY] = 2.0;
  DWQBSectionRecord r;
  ASSERT_EQ(Fill_DWQB_Section_Record(&r, root, DWQB_Reference_Points.values,
                                     DWQB_Reference_Points.warping),
            1);
  for (int i = 1; i < DWQB_SECTION_SLOTS; ++i) EXPECT_TRUE(std::isfinite(r.slot[i].value)) << i;
  EXPECT_EQ(r.slot[32].value, 0.0);
  EXPECT_EQ(r.slot[35].value, 0.0);
  EXPECT_EQ(r.slot[62].value, 0.0);
  EXPECT_EQ(r.slot[67].value, 0.0);
  EXPECT_EQ(r.slot[76].value, 0.0005);
  EXPECT_EQ(r.slot[81].value, 0.0005);
  EXPECT_EQ(r.slot[82].value, 0.0);
  EXPECT_EQ(Fill_DWQB_Section_Record(&r, nullptr, DWQB_Reference_Points.values,
                                     DWQB_Reference_Points.warping),
            0);
}
