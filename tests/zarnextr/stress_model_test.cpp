// The prepared stress model of a section: values produced directly for flats
// and round bars, the reuse of an unchanged request, catalogue profiles that
// are unknown, built-in models of the standard shapes with their plate
// elements, catalogue outlines, turned sections and the catalogue's values
// in place of computed ones.
#include <cmath>
#include <string>
#include <vector>

#include "stress_model_fixture.h"
#include "testutil.h"
#include "zarnextr/profil.h"

using StressModel = SectionStressModel;

// Flat 100 × 10 mm standing on edge (d0 = height 10 cm, d1 = width 1 cm):
//   A = 10 cm², I_y = 1·10³/12 = 83.333 cm⁴, W_y = 83.333/5 = 16.667 cm³,
//   I_z = 10·1³/12 = 0.8333 cm⁴, W_z = 0.8333/0.5 = 1.6667 cm³.
//   σ per unit N 1/A = 0.1, per unit My ±1/W_y = ±0.06, per unit Mz
//   ±1/W_z = ±0.6, τ per unit Vz 1.5/A = 0.15.
//   N 10 kN, My 100 kNcm, Vz 20 kN: σ = 1 ± 6 → 7.000 and -5.000,
//   τ = 20·0.15 = 3.000, σv = √(7² + 3·3²) = √76 = 8.7178 at the z-max edge.
TEST_F(StressModel, AFlatGetsFourCornerPointsWithItsUnitStressesAndShearOverTheWholeSection) {
  const SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10.0f, 1.0f});
  ASSERT_EQ(Prepare(flat, 2), 0);
  const SectionStressPoints& t = Section_Stress_Points;
  EXPECT_EQ(t.mode, 6);  // mode 2 with the shear spread over the section
  ASSERT_EQ(t.point_count, 4);
  EXPECT_EQ(t.station_count, 1);
  const struct {
    double y, z, m1, m2;
  } points[4] = {{0.5, 5, 0.06, 0.6}, {-0.5, 5, 0.06, -0.6}, {0.5, -5, -0.06, 0.6},
                 {-0.5, -5, -0.06, -0.6}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(t.y[i], points[i].y, 1e-6) << i;
    EXPECT_NEAR(t.z[i], points[i].z, 1e-6) << i;
    EXPECT_NEAR(t.unit[SSP_SIGMA_N][i], 0.1, 1e-6) << i;
    EXPECT_NEAR(t.unit[SSP_SIGMA_M1][i], points[i].m1, 1e-6) << i;
    EXPECT_NEAR(t.unit[SSP_SIGMA_M2][i], points[i].m2, 1e-6) << i;
    EXPECT_NEAR(t.unit[SSP_TAU_V2][i], 0.15, 1e-6) << i;
    EXPECT_NEAR(t.t[i], 1.0, 1e-6) << i;  // the smaller side
  }
  const double* r = DWQB_Model.results.value;
  EXPECT_NEAR(r[DWQB_R_A], 10.0, 1e-5);
  EXPECT_NEAR(r[DWQB_R_IY], 83.3333, 1e-3);
  EXPECT_NEAR(r[DWQB_R_IZ], 0.83333, 1e-5);

  Calc_Section_Point_Stresses(10, 0, 20, 0, 100, 0, 0, 0);
  const SectionStressExtreme* e = t.extremes;
  EXPECT_NEAR(e[0].max, 7.0, 1e-4);
  EXPECT_NEAR(e[0].min, -5.0, 1e-4);
  EXPECT_NEAR(e[1].abs_max, 3.0, 1e-4);
  EXPECT_NEAR(e[2].abs_max, 8.7178, 1e-4);
  EXPECT_EQ(e[0].max_point, 0);
  EXPECT_EQ(e[2].abs_point, 0);
}

// Round bar D = 4 cm, modes 3 and 4 (two points on the z axis):
//   A = π·2² = 12.566 cm², I = π·2⁴/4 = 12.566 cm⁴, W = I/2 = 6.2832 cm³,
//   shear area 0.75 A = 9.4248 cm²: τ per unit Vz 1/9.4248 = 0.10610.
TEST_F(StressModel, ARoundBarInPlaneModesGetsTwoPointsOnItsAxis) {
  const SectionCheckRecords bar = Shape(CHECK_SHAPE_ROUND_BAR, {4.0f, 0.0f});
  ASSERT_EQ(Prepare(bar, 4), 0);
  const SectionStressPoints& t = Section_Stress_Points;
  EXPECT_EQ(t.mode, 4);
  ASSERT_EQ(t.point_count, 2);
  EXPECT_NEAR(t.z[0], 2.0, 1e-6);
  EXPECT_NEAR(t.z[1], -2.0, 1e-6);
  EXPECT_NEAR(t.unit[SSP_SIGMA_M1][0], 1 / 6.2832, 1e-5);
  EXPECT_NEAR(t.unit[SSP_SIGMA_M1][1], -1 / 6.2832, 1e-5);
  EXPECT_NEAR(t.unit[SSP_TAU_V2][0], 0.10610, 1e-5);
  EXPECT_EQ(t.unit[SSP_SIGMA_M2][0], 0.0);

  // A spatial request of the same bar needs the four corner points: the two
  // of the plane request would lose the bending about z.
  ASSERT_EQ(Prepare(bar, 7), 0);
  EXPECT_EQ(t.point_count, 4);
  EXPECT_EQ(t.mode, 7);
  ASSERT_EQ(Prepare(bar, 1), 0);  // same points: reused
  EXPECT_EQ(t.mode, 5);
}

TEST_F(StressModel, TheSameRequestAgainIsReusedWithoutWorkAndAZeroPlacementIsNoPlacement) {
  const SectionCheckRecords flat = Shape(CHECK_SHAPE_FLAT, {10.0f, 1.0f});
  ASSERT_EQ(Prepare(flat, 2), 0);
  Section_Stress_Points.y[0] = 99.0;  // markers that a rebuild would overwrite
  DWQB_Model.results.value[DWQB_R_A] = -1.0;
  EXPECT_EQ(Prepare(flat, 2), 0);
  const double zero[3] = {0.0, 0.0, 0.0};
  EXPECT_EQ(Prepare(flat, 2, zero), 0);
  EXPECT_EQ(Section_Stress_Points.y[0], 99.0);
  EXPECT_EQ(DWQB_Model.results.value[DWQB_R_A], -1.0);

  const double moved[3] = {1.0, 0.0, 0.0};  // a real placement is another section
  ASSERT_EQ(Prepare(flat, 2, moved), 0);
  EXPECT_NEAR(Section_Stress_Points.y[0], 1.5, 1e-6);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_YS], 1.0, 1e-6);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_Y_MAX], 1.5, 1e-6);
}

// "IPE999" is in no catalogue: its zero values give an I whose lines have
// no length (status 2).
TEST_F(StressModel, AnUnknownProfileIsReportedFailsAndStaysFailedUntilTheKeyChanges) {
  MemFile messages;
  const SectionCheckRecords unknown = Rolled("IPE999", 0);
  EXPECT_EQ(Prepare(unknown, 2, nullptr, messages.get()), DWQB_ZERO_LENGTH);
  EXPECT_EQ(messages.Text(), " Profil nicht bekannt.\n");
  EXPECT_EQ(Section_Stress_Points.mode, 0);

  EXPECT_EQ(Prepare(unknown, 2, nullptr, messages.get()), 1);  // no new lookup, no new message
  EXPECT_EQ(messages.Text(), " Profil nicht bekannt.\n");
  Invalidate_Section_Model_Cache();
  EXPECT_EQ(Prepare(unknown, 2, nullptr, messages.get()), DWQB_ZERO_LENGTH);
  EXPECT_EQ(messages.Text(), " Profil nicht bekannt.\n Profil nicht bekannt.\n");

  const SectionCheckRecords nameless = Rolled("XYZ", 0);  // letters of no shape: no lines
  EXPECT_EQ(Prepare(nameless, 2), DWQB_NO_NODE_OR_LINE);
}

// IPE300 from the table (h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm), no
// section manager:
//   flanges (b/2 - t_w/2 - r)/t_f = (7.5 - 0.355 - 1.5)/1.07 = 5.2757
//   web (h - 2 t_f - 2 r)/t_w = (30 - 2.14 - 3)/0.71 = 35.014
//   box -15..0 by -30..0, centre (-7.5, -15): node 1 (0, t_f/2 - h) moves
//   to (7.5, -14.465).
//   Line model: A = 2·15·1.07 + 0.71·(30 - 1.07) = 32.1 + 20.5403 = 52.6403
//   I_y = 32.1·14.465² + 0.71·28.93³/12 = 6716.48 + 1432.59 = 8149.07
//   My = 100 kNcm: σ at the flange faces (z = ±15) = 100·15/8149.07 = 0.18407
TEST_F(StressModel, ARolledIWithoutTheSectionManagerGetsTheBuiltInModelWithItsPlateElements) {
  const int code = Get_Profile_Table_Values("IPE300", nullptr, nullptr);
  ASSERT_GE(code, 1);
  ASSERT_EQ(Prepare(Rolled("IPE300", code), 2), 0);
  const DWQBFlatTables& f = DWQB_Model.flat;
  ASSERT_EQ(f.node_count, 6);
  ASSERT_EQ(f.line_count, 5);
  EXPECT_NEAR(f.node_y[0], 7.5, 1e-5);
  EXPECT_NEAR(f.node_z[0], -14.465, 1e-5);
  EXPECT_STREQ(DWQB_Model.name, "IPE300");
  const SectionStressPoints& t = Section_Stress_Points;
  const int kinds[5] = {0, 0, 2, 0, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.ct_kind[k], kinds[k]) << k;
    EXPECT_NEAR(t.ct_ratio[k], k == 2 ? 35.014 : 5.2757, 5e-4) << k;
    EXPECT_EQ(t.end_points[k][0], 33 * k);
    EXPECT_EQ(t.end_points[k][1], 33 * k + 30);
  }
  EXPECT_EQ(t.line_rows, 5);
  EXPECT_EQ(t.point_count, 165);
  EXPECT_EQ(t.mode, 2);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_A], 52.6403, 1e-3);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_IY], 8149.07, 0.05);
  Calc_Section_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
  EXPECT_NEAR(t.extremes[0].max, 0.18407, 1e-5);
  EXPECT_NEAR(t.extremes[0].min, -0.18407, 1e-5);
}

// The same I with the catalogue's values in place of the computed ones
// (area, principal values, I_T, W_pl), and turned by 90 degrees: y' = -z,
// z' = y, so node 1 at (0, -29.465) before centring lands at
// (-15 + 29.465, 0 + 7.5) = (14.465, 7.5) and I_y and I_z change places.
TEST_F(StressModel, TheCatalogueValuesReplaceComputedOnesAndATurnedProfileExchangesTheAxes) {
  float v[PROFIL_VALUE_COUNT];
  const int code = Get_Profile_Table_Values("IPE300", v, nullptr);
  ASSERT_GE(code, 1);
  Section_Value_Options = SECTION_VALUES_ALL;
  ASSERT_EQ(Prepare(Rolled("IPE300", code), 2), 0);
  const double* r = DWQB_Model.results.value;
  EXPECT_NEAR(r[DWQB_R_A], v[PTV_A], 1e-4);
  EXPECT_NEAR(r[DWQB_R_I1], v[PTV_I_ETA], 1e-2);
  EXPECT_NEAR(r[DWQB_R_I2], v[PTV_I_ZETA], 1e-3);
  EXPECT_NEAR(r[DWQB_R_IT], v[PTV_IT], 1e-4);
  EXPECT_NEAR(r[DWQB_R_WPL_Y], v[PTV_WPL_Y2], 1e-3);
  EXPECT_NEAR(r[DWQB_R_YS], 0.0, 1e-5);
  EXPECT_NEAR(r[DWQB_R_ZS], 0.0, 1e-5);

  ASSERT_EQ(Prepare(Rolled("IPE300", code, true), 2), 0);
  EXPECT_NEAR(DWQB_Model.flat.node_y[0], 14.465, 1e-5);
  EXPECT_NEAR(DWQB_Model.flat.node_z[0], 7.5, 1e-5);
  EXPECT_NEAR(r[DWQB_R_I1], v[PTV_I_ZETA], 1e-3);
  EXPECT_NEAR(r[DWQB_R_I2], v[PTV_I_ETA], 1e-2);
  EXPECT_NEAR(r[DWQB_R_WPL_Y], v[PTV_WPL_Z2], 1e-3);
  EXPECT_NEAR(r[DWQB_R_WPL_Z], v[PTV_WPL_Y2], 1e-3);
}

// The built-in models of the parametric shapes (h 20, b 10, t_w 0.8,
// t_f 1.2 unless said; m = min(t_f, t_w) = 0.8):
//   T: flanges ((b - t_w)/2 - m)/t_f = (4.6 - 0.8)/1.2 = 3.16667,
//      stem (h - t_f - m)/t_w = (20 - 1.2 - 0.8)/0.8 = 22.5
//   channel: flanges (b - t_w/2 - m)/t_f = (10 - 0.4 - 0.8)/1.2 = 7.33333,
//      web (h - 2 t_f - 2 m)/t_w = (20 - 2.4 - 1.6)/0.8 = 20
//   rectangular hollow (sides 0.8, top and bottom 1.2): across
//      (b - 2·0.8 - 2·0.8)/1.2 = 5.66667, sides (h - 2·1.2 - 2·0.8)/0.8 = 20
//   angle (t = t_f = 1.2): (h - min - t/2)/t_w = (20 - 0.8 - 0.6)/0.8 = 23.25,
//      (b - t_w/2 - min)/t = (10 - 0.4 - 0.8)/1.2 = 7.33333
//   Z (d1 = (b + t_w)/2 = 5.4 for b 10): flanges 3.16667, web 20
//   circular hollow D 10, t 0.5: D/t = 20 on all 16 lines
//   I with unequal flanges (h 20, t_o 1, t_u 1.5, t_w 0.8, b_o 10, b_u 14):
//      top (5 - 0.4 - 0.8)/1 = 3.8, bottom (7 - 0.4 - 0.8)/1.5 = 3.86667,
//      web (20 - 1 - 1.5 - 2·0.8)/0.8 = 19.875
//   "Q31" (t_u 1, a 2, b_o 12, t_o 1.2, t_w 0.8, h 20): bottom outstand
//      (a - t_w/2)/t_u = 1.6, bottom between webs (12 - 4 - 0.8)/1 = 7.2,
//      webs (20 - 2·0.8 - 1 - 1.2)/0.8 = 20.25, top outstand 1.6/1.2,
//      top between webs 7.2/1.2 = 6
//   "Q23" (b_u 6, t_u 1, a 2, c 2.5, b_o 12, t_o 1.2): feet (c - t_w/2)/t_u
//      = 2.1, webs 20.25, top outstand 1.33333, top (b_o - t_w)/t_o = 9.33333
//   "Q24" (bottom width 8, t_u 1, a 2, c 3, b_o 12, t_o 1.2): webs below
//      (c - t_u/2)/t_w = 3.125, bottom (8 - 0.8)/1 = 7.2, webs
//      (h - c - t_u - t_o)/t_w = 18.5, top 1.33333 and 9.33333
//   turned I: flanges (b/2 - t_w/2 - m)/t_f = 3.16667, web 20
TEST_F(StressModel, EachParametricShapeGetsItsBuiltInModelWithThePlateElementsOfItsLines) {
  const struct {
    int kind;
    std::vector<float> dims;
    int nodes;
    std::vector<int> kinds;
    std::vector<double> ratios;
  } cases[] = {
      {CHECK_SHAPE_T, {20, 10, 0.8f, 1.2f}, 4, {0, 0, 0}, {3.16667, 3.16667, 22.5}},
      {CHECK_SHAPE_CHANNEL, {20, 10, 0.8f, 1.2f}, 4, {0, 2, 1}, {7.33333, 20, 7.33333}},
      {CHECK_SHAPE_RHS, {20, 10, 0.8f, 1.2f}, 4, {2, 2, 2, 2}, {5.66667, 20, 5.66667, 20}},
      {CHECK_SHAPE_ANGLE, {20, 10, 0.8f, 1.2f}, 3, {0, 0}, {23.25, 7.33333}},
      {CHECK_SHAPE_Z, {20, 5.4f, 0.8f, 1.2f}, 4, {0, 2, 0}, {3.16667, 20, 3.16667}},
      {CHECK_SHAPE_CHS, {10, 0, 0.5f, 0}, 16, std::vector<int>(16, -1), std::vector<double>(16, 20)},
      {CHECK_SHAPE_GENERAL_I, {20, 1, 1.5f, 0.8f, 10, 14}, 6, {0, 0, 2, 0, 0},
       {3.8, 3.8, 19.875, 3.86667, 3.86667}},
      {CHECK_SHAPE_BOX, {12, 1, 2, 0, 12, 1.2f, 1.6f, 20}, 10, {0, 2, 2, 0, 2, 0, 2, 2, 0, 2},
       {1.6, 7.2, 20.25, 1.33333, 6, 1.6, 7.2, 20.25, 1.33333, 6}},
      {CHECK_SHAPE_PI, {6, 1, 2, 2.5f, 12, 1.2f, 1.6f, 20}, 11, {0, 0, 2, 0, 2, 0, 0, 2, 0, 2},
       {2.1, 2.1, 20.25, 1.33333, 9.33333, 2.1, 2.1, 20.25, 1.33333, 9.33333}},
      {CHECK_SHAPE_SINGLE_BOX, {8, 1, 2, 3, 12, 1.2f, 1.6f, 20}, 10, {0, 2, 2, 0, 2, 0, 2, 2, 0, 2},
       {3.125, 7.2, 18.5, 1.33333, 9.33333, 3.125, 7.2, 18.5, 1.33333, 9.33333}},
      {CHECK_SHAPE_TURNED_I, {20, 10, 0.8f, 1.2f}, 6, {0, 0, 2, 0, 0},
       {3.16667, 3.16667, 20, 3.16667, 3.16667}},
  };
  for (const auto& c : cases) {
    SectionCheckRecords r = Shape(c.kind, {});
    for (size_t k = 0; k < c.dims.size(); ++k) r.data.dims[k] = c.dims[k];
    ASSERT_EQ(Prepare(r, 2), 0) << c.kind;
    EXPECT_EQ(DWQB_Model.flat.node_count, c.nodes) << c.kind;
    ASSERT_EQ(Section_Stress_Points.line_rows, int(c.kinds.size())) << c.kind;
    for (size_t k = 0; k < c.kinds.size(); ++k) {
      EXPECT_EQ(Section_Stress_Points.ct_kind[k], c.kinds[k]) << c.kind << " line " << k + 1;
      EXPECT_NEAR(Section_Stress_Points.ct_ratio[k], c.ratios[k], 1e-5) << c.kind << " line " << k + 1;
    }
  }
}

// The turned I stands on its side: box -10..0 by -20..0 about (-5, -10);
// node 1 (0, t_f/2 - h) = (0, -19.4) turns to (c_z - z, y - c_y) = (9.4, 5).
TEST_F(StressModel, TheTurnedIStandsOnItsSide) {
  ASSERT_EQ(Prepare(Shape(CHECK_SHAPE_TURNED_I, {20, 10, 0.8f, 1.2f}), 2), 0);
  EXPECT_NEAR(DWQB_Model.flat.node_y[0], 9.4, 1e-5);
  EXPECT_NEAR(DWQB_Model.flat.node_z[0], 5.0, 1e-5);
  EXPECT_GT(DWQB_Model.results.value[DWQB_R_IZ], DWQB_Model.results.value[DWQB_R_IY]);
}

// Z with h 20, b 10 (d1 = (b + t_w)/2 = 5.4), t_w 0.8, t_f 1.2 as plates:
//   web 0.8 × 17.6; flanges (b + t_w)/2 = 5.4 wide, 1.2 thick, centred at
//   z = ∓9.4 and y = ±2.3, the upper flange on the positive y side as in
//   the model (z points down).
//   I_y = 0.8·17.6³/12 + 2 (5.4·1.2³/12 + 6.48·9.4²) = 363.4517 + 1146.7008
//       = 1510.1525
//   I_z = 17.6·0.8³/12 + 2 (1.2·5.4³/12 + 6.48·2.3²) = 0.7509 + 100.0512
//       = 100.8021
//   I_yz = 2·6.48·2.3·(-9.4) = -280.1952
//   α = atan2(-2 I_yz, I_y - I_z)/2 = atan2(560.3904, 1409.3504)/2 = 0.18923
//   (positive like the model's own, which turns the same way).
// I with unequal flanges (h 20, t_o 1, t_u 1.5, t_w 0.8, b_o 10, b_u 14):
//   A = 10 + 21 + 14 = 45, z_s = (-95 + 194.25 - 3.5)/45 = 2.12778 (down)
//   I = 10 (1/12 + 11.62778²) + 21 (0.1875 + 7.12222²) + 14 (25.52083 + 2.37778²)
//     = 1352.89 + 1069.19 + 436.45 = 2858.52
//   bottom fibre (z = 10): 2858.52/7.87222 = 363.11; top: -2858.52/12.12778 = -235.70
TEST_F(StressModel, TheClosedFormulasOfTheShapesReplaceComputedValuesOnTheModelsOwnSides) {
  Section_Value_Options = SECTION_VALUES_ALL;
  const double* r = DWQB_Model.results.value;
  ASSERT_EQ(Prepare(Shape(CHECK_SHAPE_Z, {20, 5.4f, 0.8f, 1.2f}), 2), 0);
  EXPECT_NEAR(r[DWQB_R_ALPHA], 0.18923, 1e-5);
  EXPECT_NEAR(r[DWQB_R_I1] + r[DWQB_R_I2], 1510.1525 + 100.8021, 1e-2);
  Section_Value_Options = 0;
  Invalidate_Section_Model_Cache();
  ASSERT_EQ(Prepare(Shape(CHECK_SHAPE_Z, {20, 5.4f, 0.8f, 1.2f}), 2), 0);
  EXPECT_GT(r[DWQB_R_ALPHA], 0.15);

  Section_Value_Options = SECTION_VALUES_ALL;
  ASSERT_EQ(Prepare(Shape(CHECK_SHAPE_GENERAL_I, {20, 1, 1.5f, 0.8f, 10, 14}), 2), 0);
  EXPECT_NEAR(r[DWQB_R_ZS], 2.12778, 1e-4);
  EXPECT_NEAR(r[DWQB_R_I1], 2858.52, 0.02);
  EXPECT_NEAR(r[DWQB_R_W1_MAX], 363.11, 0.01);
  EXPECT_NEAR(r[DWQB_R_W1_MIN], -235.70, 0.01);
}

// With the section manager the catalogue's outline forms the model: IPE300
// carries its root radius r = 1.5 at both ends of the web on both faces
// and at the web end of each flange half on the face towards the web.
TEST_F(StressModel, WithTheSectionManagerTheCatalogueOutlineFormsTheModelInTheBuiltInOrder) {
  Enable_Installed_Manager();
  const int code = Get_Profile_Table_Values("IPE300", nullptr, nullptr);
  ASSERT_EQ(Prepare(Rolled("IPE300", code), 2), 0);
  ASSERT_EQ(DWQB_Model.flat.line_count, 5);
  const DWQBLine* web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->start->id, 2);
  EXPECT_EQ(web->end->id, 5);
  const DWQBLineParams& w = web->param;
  EXPECT_FLOAT_EQ(w.radius_start_1 + w.radius_start_2 + w.radius_end_1 + w.radius_end_2, 6.0f);
  const DWQBLine* tip = Find_DWQB_Line(1);  // from the tip at y = 0 towards the web, z up
  EXPECT_FLOAT_EQ(tip->param.radius_end_1, 1.5f);
  EXPECT_EQ(tip->param.radius_end_2 + tip->param.radius_start_1 + tip->param.radius_start_2, 0.0);
  const int kinds[5] = {0, 0, 2, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Section_Stress_Points.ct_kind[k], kinds[k]) << k;
  EXPECT_NEAR(Section_Stress_Points.ct_ratio[2], 35.014, 5e-4);

  // An angle's second leg runs from its tip to the corner like the
  // built-in model's; its root radius then lies on the right at the end.
  ASSERT_EQ(Prepare(Rolled("L100X10", Get_Profile_Table_Values("L100X10", nullptr, nullptr)), 2), 0);
  const DWQBLine* leg = Find_DWQB_Line(2);
  ASSERT_NE(leg, nullptr);
  EXPECT_EQ(leg->start->id, 3);
  EXPECT_EQ(leg->end->id, 2);
  EXPECT_GT(leg->param.radius_end_1, 0.0);
  EXPECT_EQ(leg->param.radius_start_2, 0.0);

  // Circular hollow sections have no outline template: the built-in model.
  ASSERT_EQ(Prepare(Rolled("R 88.9 x 5.0(w)", PROFILE_TABLE_MANAGER_CODE), 2), 0);
  EXPECT_EQ(DWQB_Model.flat.node_count, 16);
  EXPECT_EQ(Section_Stress_Points.ct_kind[0], SSP_CT_CIRCULAR);
}

// The full analysis builds outlines before the box is taken: a model whose
// lines collapsed to points must still fail cleanly.
TEST_F(StressModel, AnUnknownProfileFailsCleanlyAlsoUnderTheFullAnalysis) {
  DWQB_Model.full_analysis_switch = 1;
  EXPECT_EQ(Prepare(Rolled("IPE999", 0), 2), DWQB_ZERO_LENGTH);
  const int code = Get_Profile_Table_Values("IPE300", nullptr, nullptr);
  ASSERT_EQ(Prepare(Rolled("IPE300", code), 2), 0);
  EXPECT_EQ(Section_Stress_Points.point_count, 165);
}

// FL100X10 in the table: h 1, b 10 cm.  Lying on its width: I_y = 10·1³/12
// = 0.83333, W_y = 0.83333/0.5 = 1.6667, σ per unit My 0.6 at z = 0.5.
// Turned, it stands on edge: W_y = (1·10³/12)/5 = 16.667, σ per unit My 0.06.
TEST_F(StressModel, ARolledFlatLiesOnItsWidthAndStandsOnEdgeWhenTurned) {
  const int code = Get_Profile_Table_Values("FL100X10", nullptr, nullptr);
  ASSERT_GE(code, 1);
  ASSERT_EQ(Prepare(Rolled("FL100X10", code), 2), 0);
  EXPECT_EQ(Section_Stress_Points.mode, 6);
  EXPECT_NEAR(Section_Stress_Points.y[0], 5.0, 1e-6);
  EXPECT_NEAR(Section_Stress_Points.unit[SSP_SIGMA_M1][0], 0.6, 1e-5);
  ASSERT_EQ(Prepare(Rolled("FL100X10", code, true), 2), 0);
  EXPECT_NEAR(Section_Stress_Points.z[0], 5.0, 1e-6);
  EXPECT_NEAR(Section_Stress_Points.unit[SSP_SIGMA_M1][0], 0.06, 1e-6);

  // A flat no catalogue knows has no area: it fails instead of giving
  // stresses of zero.
  MemFile messages;
  EXPECT_EQ(Prepare(Rolled("FL999X9", 0), 2, nullptr, messages.get()), DWQB_NO_NODE_OR_LINE);
  EXPECT_EQ(messages.Text(), " Profil nicht bekannt.\n");
  EXPECT_EQ(Section_Stress_Points.mode, 0);
  EXPECT_EQ(Prepare(Shape(CHECK_SHAPE_FLAT, {0.0f, 0.0f}), 2), DWQB_NO_NODE_OR_LINE);
}

// I of h 20, b 10: box -10..0 by -20..0, centre (-5, -10); node 1 at
// (0, t_f/2 - h) = (0, -19.4) is centred to (5, -9.4), placed by (1, 2) to
// (6, -7.4), turned by a quarter to (-z, y) = (9.4, 5).  The centroid moves
// with it to (1, 2).
TEST_F(StressModel, APlacementMovesAndTurnsTheCentredModel) {
  const SectionCheckRecords i = Shape(CHECK_SHAPE_I, {20, 10, 0.8f, 1.2f});
  const double moved[3] = {1.0, 2.0, 0.0}, turned[3] = {0.0, 0.0, M_PI / 2};
  ASSERT_EQ(Prepare(i, 1, moved), 0);
  EXPECT_NEAR(DWQB_Model.flat.node_y[0], 6.0, 1e-5);
  EXPECT_NEAR(DWQB_Model.flat.node_z[0], -7.4, 1e-5);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_YS], 1.0, 1e-9);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_ZS], 2.0, 1e-9);
  ASSERT_EQ(Prepare(i, 1, turned), 0);
  EXPECT_NEAR(DWQB_Model.flat.node_y[0], 9.4, 1e-5);
  EXPECT_NEAR(DWQB_Model.flat.node_z[0], 5.0, 1e-5);

  // The catalogue's centroid describes the section where centring left it:
  // on a placed section the computed values stand.
  Section_Value_Options = SECTION_VALUES_ALL;
  const int code = Get_Profile_Table_Values("IPE300", nullptr, nullptr);
  ASSERT_EQ(Prepare(Rolled("IPE300", code), 1, moved), 0);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_YS], 1.0, 1e-9);
  EXPECT_NEAR(DWQB_Model.results.value[DWQB_R_ZS], 2.0, 1e-9);
}
