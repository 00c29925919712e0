// Plate elements of thin-walled sections and their width-to-thickness
// codes, the export of a calculated section into the stress-point table,
// and the placement of the model (its box, moving and turning it).  Lengths,
// ratios and unit stresses are worked out by hand from the geometry.
#include <cmath>
#include <string>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_stress_table.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_plates_test {

namespace {

class Plates : public ThinWalled {
 protected:
  const double* r = DWQB_Model.results.value;
  const SectionStressPoints& table = Section_Stress_Points;

  void SetUp() override {
    ThinWalled::SetUp();
    Section_Stress_Points = SectionStressPoints{};
  }

  int Run(uint32_t options) {
    DWQB_Model.options = options;
    testing::internal::CaptureStdout();
    int status = Calc_DWQB_Model();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    return status;
  }

  static const DWQBLine* Line(int id) { return Find_DWQB_Line(id); }
};

// I-section with every flange half running from its tip to the web:
// flanges 10 x 1 at z = ±10, web 0.5 from the bottom to the top.
void Build_I() {
  Build_Test_Section({{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, -10}, {5, 0, -10}, {6, 5, -10}},
                     {{1, 1, 2, 1.0}, {2, 3, 2, 1.0}, {3, 4, 5, 1.0}, {4, 6, 5, 1.0}, {5, 5, 2, 0.5}});
}

TEST_F(Plates, ISectionFlangesAreOutstandsAndTheWebIsInternalCutBackByTheJoints) {
  Build_I();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  ASSERT_EQ(Store_DWQB_Line_Codes(), 0);
  // A flange half ends where the web's face meets its inner face, 0.25 from
  // the node: 5 - 0.25 = 4.75 of thickness 1, cut 0.25/5 = 0.05.
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Line(row + 1)->element_kind, 2) << row;
    EXPECT_EQ(table.ct_kind[row], SSP_CT_OUTSTAND_FREE_AT_START) << row;
    EXPECT_NEAR(table.ct_ratio[row], 4.75, 1e-9) << row;
    EXPECT_EQ(table.end_clipping[row][0], 0.0) << row;
    EXPECT_NEAR(table.end_clipping[row][1], 0.05, 1e-9) << row;
    EXPECT_EQ(table.end_points[row][0], 33 * row) << row;  // the tip
    EXPECT_EQ(table.end_points[row][1], 33 * row + 30) << row;
  }
  // The web between the flanges' inner faces: 20 - 2·0.5 = 19 of 0.5, cut
  // 0.5/20 = 0.025 at each end.
  EXPECT_EQ(Line(5)->element_kind, 3);
  EXPECT_EQ(table.ct_kind[4], SSP_CT_INTERNAL);
  EXPECT_NEAR(table.ct_ratio[4], 38.0, 1e-9);
  EXPECT_NEAR(table.end_clipping[4][0], 0.025, 1e-9);
  EXPECT_NEAR(table.end_clipping[4][1], 0.025, 1e-9);

  // The line model takes the lengths between the nodes: 5/1 and 20/0.5.
  Reset_DWQB();
  Build_I();
  ASSERT_EQ(Run(0), DWQB_OK);
  ASSERT_EQ(Fill_DWQB_Flat_Tables(), 0);
  ASSERT_EQ(Store_DWQB_Line_Codes(), 0);
  EXPECT_NEAR(table.ct_ratio[0], 5.0, 1e-12);
  EXPECT_NEAR(table.ct_ratio[4], 40.0, 1e-12);
  EXPECT_EQ(table.end_clipping[4][0], 0.0);
}

TEST_F(Plates, CollinearLinesThroughANodeOfTwoFormOneElement) {
  // Channel whose web is split at its middle: flanges to y = 5, t 0.5.
  Build_Test_Section({{1, 5, 5}, {2, 0, 5}, {3, 0, 0}, {4, 0, -5}, {5, 5, -5}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}});
  ASSERT_EQ(Run(0), DWQB_OK);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), 3);
  int codes2[5], codes3[5];
  double values2[4], values3[4];
  ASSERT_EQ(Get_DWQB_Line_Codes(2, codes2, values2), 1);
  ASSERT_EQ(Get_DWQB_Line_Codes(3, codes3, values3), 1);
  // Both web halves: from node 2 (line 2's start) to node 4 (line 3's end),
  // rows 1 and 2, length 5 + 5; the first carries the kind.
  const int expected[5] = {0, 1, 1, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(codes2[i], expected[i]) << i;
    EXPECT_EQ(codes3[i], expected[i]) << i;
  }
  EXPECT_EQ(codes2[4], 3);
  EXPECT_EQ(codes3[4], -3);
  EXPECT_EQ(values2[1], 10.0);
  EXPECT_EQ(values3[1], 10.0);
  EXPECT_EQ(values2[0], 0.5);
  ASSERT_EQ(Fill_DWQB_Flat_Tables(), 0);
  ASSERT_EQ(Store_DWQB_Line_Codes(), 0);
  EXPECT_EQ(table.ct_kind[0], SSP_CT_OUTSTAND_FREE_AT_START);  // flange from its tip
  EXPECT_EQ(table.ct_kind[1], SSP_CT_INTERNAL);
  EXPECT_EQ(table.ct_ratio[1], 20.0);
  EXPECT_EQ(table.end_points[1][0], 33);
  EXPECT_EQ(table.end_points[1][1], 2 * 33 + 30);
  EXPECT_EQ(table.ct_kind[2], SSP_CT_NONE);  // the second half only continues the first
  EXPECT_EQ(table.ct_kind[3], SSP_CT_OUTSTAND_FREE_AT_END);
  EXPECT_EQ(table.ct_ratio[3], 10.0);
}

TEST_F(Plates, LinesJoinOneElementOnlyWithinATenthOfARadian) {
  struct Case {
    double degrees;  // turn of the second line at the joint
    int elements;
    int first_kind;
  };
  for (const Case& c : {Case{3.0, 1, 0}, Case{10.0, 2, 2}}) {  // 177° and 170° between them
    Reset_DWQB();
    double a = c.degrees * M_PI / 180.0;
    Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10 + 10 * std::cos(a), 10 * std::sin(a)}},
                       {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
    Run(0);
    EXPECT_EQ(Calc_DWQB_Plate_Elements(0, 0), c.elements) << c.degrees;
    EXPECT_EQ(Line(1)->element_kind, c.first_kind) << c.degrees;
    EXPECT_EQ(Line(2)->element_kind, c.elements == 1 ? 0 : 1) << c.degrees;
  }
}

TEST_F(Plates, AnAngleIsClassedAgainWithItsLegsReachingTheOuterCorner) {
  // Legs (10,0)-(0,0) and (0,0)-(0,10), t 1.  The inner faces meet at
  // (0.5, 0.5), the outer ones at (-0.5, -0.5): rule 0 would cut 0.5 off
  // each leg, the second rule lengthens them by 0.5 to 10.5.
  Build_Test_Section({{1, 10, 0}, {2, 0, 0}, {3, 0, 10}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_EQ(Line(1)->element_kind, 2);
  EXPECT_NEAR(Line(1)->element_length, 10.5, 1e-9);
  EXPECT_NEAR(Line(1)->element_end_cut, -0.05, 1e-9);
  EXPECT_NEAR(Line(1)->element_thickness, 1.0, 1e-9);
  EXPECT_EQ(Line(2)->element_kind, 1);
  EXPECT_NEAR(Line(2)->element_start_cut, -0.05, 1e-9);
  EXPECT_EQ(Calc_DWQB_Plate_Elements(1, 0), 2);
  EXPECT_NEAR(Line(1)->element_length, 9.5, 1e-9);
  EXPECT_NEAR(Line(1)->element_end_cut, 0.05, 1e-9);
}

TEST_F(Plates, APlateAloneIsAnElementWithoutACode) {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_EQ(Line(1)->element_kind, 0);
  EXPECT_EQ(Line(1)->element_length, 10.0);
  Section_Stress_Points.ct_kind[0] = 5;
  ASSERT_EQ(Store_DWQB_Line_Codes(), 0);
  EXPECT_EQ(table.ct_kind[0], SSP_CT_NONE);
  EXPECT_EQ(table.ct_ratio[0], 0.0);
}

// ---------------------------------------------------------------------------
// Stress-point export

TEST_F(Plates, LineModelExportOfAStrip) {
  // Strip (0,0)-(10,0), t 1 with its own stiffness: A 10, I_1 = 10/12,
  // I_T = 10/3.  Station 5 lies at (5, 0); its side-2 point half the
  // thickness to the left: σ per M_ξ = η/I_1 = 0.5·12/10, τ per T = -t/I_T.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  ASSERT_EQ(Run(DWQB_OPT_PLATE_STIFFNESS), DWQB_OK);
  ASSERT_EQ(Fill_DWQB_Flat_Tables(), 0);
  ASSERT_EQ(Store_DWQB_Results(), 0);
  EXPECT_EQ(table.line_rows, 1);
  EXPECT_EQ(table.station_count, 11);
  EXPECT_EQ(table.point_count, 33);
  EXPECT_EQ(table.reference[1], 5.0);
  EXPECT_EQ(table.principal_cos, 1.0);
  struct Point {
    int n;
    double y, z, sigma_n, sigma_m1, tau_t;
  };
  for (const Point& p : {Point{15, 5.0, 0.0, 0.1, 0.0, 0.0}, Point{16, 5.0, 0.5, 0.1, 0.6, -0.3},
                         Point{17, 5.0, -0.5, 0.1, -0.6, 0.3}, Point{30, 10.0, 0.0, 0.1, 0.0, 0.0}}) {
    EXPECT_NEAR(table.y[p.n], p.y, 1e-12) << p.n;
    EXPECT_NEAR(table.z[p.n], p.z, 1e-12) << p.n;
    EXPECT_NEAR(table.unit[SSP_SIGMA_N][p.n], p.sigma_n, 1e-12) << p.n;
    EXPECT_NEAR(table.unit[SSP_SIGMA_M1][p.n], p.sigma_m1, 1e-12) << p.n;
    EXPECT_NEAR(table.unit[SSP_TAU_T][p.n], p.tau_t, 1e-12) << p.n;
    EXPECT_EQ(table.t[p.n], 1.0);
  }
  // σ per M_η = -ξ/I_2 at the start: -(0 - 5)/(1000/12).
  EXPECT_NEAR(table.unit[SSP_SIGMA_M2][0], 0.06, 1e-12);

  // Without the plate's own stiffness the strip has none about its axis.
  Reset_DWQB();
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  EXPECT_EQ(Run(0), DWQB_NO_BENDING_STIFFNESS);
}

TEST_F(Plates, FullAnalysisExportReadsTheLineRecords) {
  // Plate (0,0)-(20,0), t 1: A 20, I_1 = 20/12, I_T = 20/3.  At (10, 0.5):
  // σ per M_ξ = 0.5/(20/12) = 0.3, τ per T = -1/(20/3) = -0.15.
  Build_Test_Section({{1, 0, 0}, {2, 20, 0}}, {{1, 1, 2, 1.0}});
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  ASSERT_EQ(Store_DWQB_Results(), 0);
  EXPECT_EQ(table.point_count, 33);
  EXPECT_NEAR(table.y[16], 10.0, 1e-9);
  EXPECT_NEAR(table.z[16], 0.5, 1e-9);
  EXPECT_NEAR(table.unit[SSP_SIGMA_N][16], 0.05, 1e-12);
  EXPECT_NEAR(table.unit[SSP_SIGMA_M1][16], 0.3, 1e-12);
  EXPECT_NEAR(table.unit[SSP_TAU_T][16], -0.15, 1e-12);
  EXPECT_NEAR(table.unit[SSP_TAU_T][15], 0.0, 1e-12);
  EXPECT_NEAR(table.unit[SSP_TAU_T][17], 0.15, 1e-12);
  // With a preset torsion constant of 10 the face stress is t/10.
  Reset_DWQB();
  Build_Test_Section({{1, 0, 0}, {2, 20, 0}}, {{1, 1, 2, 1.0}});
  DWQB_Model.results.value[DWQB_R_IT] = 10.0;
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_IT), DWQB_OK);
  ASSERT_EQ(Store_DWQB_Results(), 0);
  EXPECT_NEAR(table.unit[SSP_TAU_T][16], -0.1, 1e-12);
}

TEST_F(Plates, FullAnalysisExportOfTheWarpingOfAnI) {
  Build_I();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  ASSERT_EQ(Store_DWQB_Results(), 0);
  // Row 0, the flange half from (-5, 10) to the web: ω = ±50 at the tip,
  // σ per B = ω/I_ω = ±50/16666.67; q_ω = 0 there and ±125/16666.67 at the web.
  EXPECT_NEAR(std::fabs(table.line_omega_a[0]), 50.0, 1e-9);
  EXPECT_NEAR(table.line_omega_e[0], 0.0, 1e-9);
  for (int p = 0; p < 3; ++p) EXPECT_NEAR(std::fabs(table.unit[SSP_SIGMA_B][p]), 0.003, 1e-12);
  EXPECT_NEAR(table.station_q_omega[0], 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(table.station_q_omega[10]), 0.0075, 1e-12);
  // The upper face of the top flange at the tip: (-5, 10.5), σ per M_ξ =
  // 10.5/I_y with the outline value I_y = 2287.4583.
  EXPECT_NEAR(table.y[1], -5.0, 1e-9);
  EXPECT_NEAR(table.z[1], 10.5, 1e-9);
  EXPECT_NEAR(table.unit[SSP_SIGMA_M1][1], 10.5 / 2287.4583333, 1e-9);
}

TEST_F(Plates, AModelLargerThanTheTableIsNotExported) {
  for (int i = 0; i <= 101; ++i) Add_DWQB_Node(i, i, 0.0);
  for (int i = 0; i < 101; ++i) Add_DWQB_Line_Const(i, i, i + 1, 1.0);
  ASSERT_EQ(Run(0), DWQB_NO_BENDING_STIFFNESS);  // all in line
  EXPECT_EQ(Fill_DWQB_Flat_Tables(), 1);
  EXPECT_EQ(Store_DWQB_Results(), DWQB_STORE_RESULTS_FAILED);
  EXPECT_EQ(Store_DWQB_Line_Codes(), DWQB_STORE_CODES_FAILED);
  EXPECT_EQ(table.line_rows, 0);
  EXPECT_EQ(table.point_count, 0);

  // A row of the flat tables whose line the model no longer holds.
  Reset_DWQB();
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  ASSERT_EQ(Run(DWQB_OPT_PLATE_STIFFNESS), DWQB_OK);
  ASSERT_EQ(Fill_DWQB_Flat_Tables(), 0);
  DWQB_Model.flat.line_id[0] = 9;
  EXPECT_EQ(Store_DWQB_Results(), DWQB_STORE_RESULTS_FAILED);
  EXPECT_EQ(Store_DWQB_Line_Codes(), DWQB_STORE_CODES_FAILED);
}

// ---------------------------------------------------------------------------
// Placement

TEST_F(Plates, TheBoxIsComputedForANewModelAndTakenFromTheCalculationAfterwards) {
  for (uint32_t options : {0u, uint32_t(DWQB_OPT_FULL_ANALYSIS)}) {
    Reset_DWQB();
    DWQB_Model.options = options;
    Build_Test_Section({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
    double y0 = 9, z0 = 9, y1 = 9, z1 = 9;
    EXPECT_EQ(Calc_DWQB_Extent(&y0, &z0, &y1, &z1), 1) << options;
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(z0, -0.5, 1e-12);
    EXPECT_NEAR(y1, 10.0, 1e-12);
    EXPECT_NEAR(z1, 0.5, 1e-12);
    Run(options | DWQB_OPT_PLATE_STIFFNESS);
    DWQB_Model.results.value[DWQB_R_Y_MAX] = 12.0;  // the stored box is what counts
    EXPECT_EQ(Calc_DWQB_Extent(&y0, &z0, &y1, &z1), 0) << options;
    EXPECT_EQ(y1, 12.0);
    EXPECT_EQ(Calc_DWQB_Extent(nullptr, nullptr, nullptr, nullptr), 0);
  }
  Reset_DWQB();
  double y0 = 9, z0 = 9, y1 = 9, z1 = 9;
  EXPECT_EQ(Calc_DWQB_Extent(&y0, &z0, &y1, &z1), 1);  // no line: all 0
  EXPECT_EQ(y0 + z0 + y1 + z1, 0.0);
}

TEST_F(Plates, MovingTheModelTranslatesFirstThenTurnsAboutTheOrigin) {
  Add_DWQB_Node(1, 1.0, 0.0);
  Add_DWQB_Node(2, 1.0, 4.0);
  DWQBLineParams p = {};
  p.ta = 1.0;
  p.te = 2.0;
  p.rise = 1.0;
  DWQBLine* line = Add_DWQB_Line(1, 0, 1, 2, &p);
  const double quarter[3] = {0.0, 0.0, M_PI / 2.0};
  EXPECT_EQ(Move_DWQB_Model(quarter), 1);
  EXPECT_NEAR(DWQB_Model.node_head->y, 0.0, 1e-15);
  EXPECT_NEAR(DWQB_Model.node_head->z, 1.0, 1e-15);
  EXPECT_NEAR(DWQB_Model.node_tail->y, -4.0, 1e-15);
  EXPECT_NEAR(DWQB_Model.node_tail->z, 1.0, 1e-15);
  // The line follows with its rise and thicknesses.
  EXPECT_NEAR(line->geometry.ye, -4.0, 1e-15);
  EXPECT_EQ(line->geometry.rise, 1.0);
  EXPECT_NEAR(line->geometry.h_mid, 0.75, 1e-15);
  EXPECT_NEAR(line->geometry.h_slope, 0.25, 1e-15);
  const double shift[3] = {-1.0, 2.0, 0.0};
  Move_DWQB_Model(shift);
  EXPECT_NEAR(DWQB_Model.node_head->y, -1.0, 1e-15);
  EXPECT_NEAR(DWQB_Model.node_head->z, 3.0, 1e-15);
  EXPECT_NEAR(line->geometry.za, 3.0, 1e-15);
}

}  // namespace

}  // namespace dwqb_plates_test
