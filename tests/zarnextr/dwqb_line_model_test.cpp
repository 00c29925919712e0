// Line model of thin-walled sections: section values, shear flows, torsion
// with closed cells, shear centre, warping and plastic axes of strips, a
// channel, an I-section and closed tubes, each worked out by hand from the
// thin-walled formulas.  The phases run in the order of the calculation.
#include <cmath>
#include <vector>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_line_model.h"
#include "zarnextr/dwqb_topology.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_line_model_test {

namespace {

class LineModel : public ThinWalled {
 protected:
  const double* r = DWQB_Model.results.value;

  // The working values as the calculation takes them, then every phase.
  void Run(uint32_t options = 0) {
    DWQB_Model.options = options;
    Take_DWQB_Working_Values();
    Calc_DWQB_Line_Model();
  }
};

// Channel: web (0,5)-(0,-5), flanges from its ends to y = 5, all t = 0.5.
void Build_Channel() {
  Add_DWQB_Node(1, 5.0, 5.0);
  Add_DWQB_Node(2, 0.0, 5.0);
  Add_DWQB_Node(3, 0.0, -5.0);
  Add_DWQB_Node(4, 5.0, -5.0);
  Add_DWQB_Line_Const(1, 1, 2, 0.5);
  Add_DWQB_Line_Const(2, 2, 3, 0.5);
  Add_DWQB_Line_Const(3, 3, 4, 0.5);
}

// I-section: flanges 10 x 1 at z = +-10 (split at the web), web t = 0.5.
void Build_I() {
  Add_DWQB_Node(1, -5.0, 10.0);
  Add_DWQB_Node(2, 0.0, 10.0);
  Add_DWQB_Node(3, 5.0, 10.0);
  Add_DWQB_Node(4, -5.0, -10.0);
  Add_DWQB_Node(5, 0.0, -10.0);
  Add_DWQB_Node(6, 5.0, -10.0);
  Add_DWQB_Line_Const(1, 1, 2, 1.0);
  Add_DWQB_Line_Const(2, 2, 3, 1.0);
  Add_DWQB_Line_Const(3, 4, 5, 1.0);
  Add_DWQB_Line_Const(4, 5, 6, 1.0);
  Add_DWQB_Line_Const(5, 5, 2, 0.5);
}

// Square tube of side b and thickness t, corners counter-clockwise.
void Build_Tube(double b, double t) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, b, 0.0);
  Add_DWQB_Node(3, b, b);
  Add_DWQB_Node(4, 0.0, b);
  Add_DWQB_Line_Const(1, 1, 2, t);
  Add_DWQB_Line_Const(2, 2, 3, t);
  Add_DWQB_Line_Const(3, 3, 4, t);
  Add_DWQB_Line_Const(4, 4, 1, t);
}

TEST_F(LineModel, AStripHasItsOwnStiffnessOnlyWithThePlateStiffnessBit) {
  // Strip 10 x 1 along y.  Own stiffness: I_y = 10·1³/12 = 0.83333,
  // I_z = 1·10³/12 = 83.3333; the thin line alone has I_y = 0.
  Build_Test_Section({{1, 0.0, 0.0}, {2, 10.0, 0.0}}, {{1, 1, 2, 1.0}});
  Run(DWQB_OPT_PLATE_STIFFNESS);
  EXPECT_NEAR(r[DWQB_R_IY], 10.0 / 12.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_IZ], 1000.0 / 12.0, 1e-9);
  EXPECT_EQ(DWQB_Line_Model.iy_t, 0.0);
  EXPECT_NEAR(DWQB_Line_Model.iz_t, 1000.0 / 12.0, 1e-9);
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  // Extent: y from 0 to 10, z within half the thickness.
  EXPECT_DOUBLE_EQ(r[DWQB_R_Y_MIN], 0.0);
  EXPECT_DOUBLE_EQ(r[DWQB_R_Y_MAX], 10.0);
  EXPECT_DOUBLE_EQ(r[DWQB_R_Z_MIN], -0.5);
  EXPECT_DOUBLE_EQ(r[DWQB_R_Z_MAX], 0.5);
  // With alpha 0, I1 = I_y and I2 = I_z; the extreme fibres include the
  // strip's corners: I1/0.5 = 1.66667 and I2/5 = 16.6667 about the centroid.
  EXPECT_NEAR(r[DWQB_R_W1_MAX], 10.0 / 12.0 / 0.5, 1e-9);
  EXPECT_NEAR(r[DWQB_R_W2_MAX], 1000.0 / 12.0 / 5.0, 1e-9);
  // Shear deformation for V_y along the strip: S_z(x) = x²/2 - 5x, and
  // A/I_z² ∫S² dx/t = 10·833.333/83.333² = 6/5 exactly; Simpson's rule over
  // the eleven stations (h = 1) overshoots the quartic by (b - a) h⁴ f''''/180
  // = 10·6/180, so the line model gives 10·833.667/83.333².
  EXPECT_NEAR(r[DWQB_R_KAPPA_Y], 10.0 * (2500.0 / 3.0 + 1.0 / 3.0) / (250000.0 / 36.0), 1e-9);

  Reset_DWQB();
  Build_Test_Section({{1, 0.0, 0.0}, {2, 10.0, 0.0}}, {{1, 1, 2, 1.0}});
  Run();
  EXPECT_EQ(r[DWQB_R_IY], 0.0);
  EXPECT_EQ(DWQB_Model.status, DWQB_NO_BENDING_STIFFNESS);
  EXPECT_EQ(r[DWQB_R_W1_MAX], 0.0);  // no fibre off the axis: no modulus
}

TEST(StripMoments, TheRectangleOfAStripAboutTheOrigin) {
  struct Case {
    double ya, ye, za, ze, t;
    double zz, yy, yz;  // 12 times the integrals
  };
  for (const Case& c : {
           // (0,0)-(10,0), t = 1: ∫z² = 10·1³/12, ∫y² = 1·10³/3, ∫yz = 0.
           Case{0, 10, 0, 0, 1.0, 10.0, 4000.0, 0.0},
           // (2,0)-(2,4), t = 0.5: ∫z² = 0.5·4³/3, ∫y² = 4·(2.25³ - 1.75³)/3,
           // ∫yz = (2.25² - 1.75²)/2 · 4²/2 = 8.
           Case{2, 2, 0, 4, 0.5, 128.0, 96.5, 96.0},
           // A strip of no length has no rectangle.
           Case{3, 3, 1, 1, 2.0, 0.0, 0.0, 0.0},
       }) {
    double zz, yy, yz;
    Calc_DWQB_Strip_Moments(c.ya, c.ye, c.za, c.ze, c.t, &zz, &yy, &yz);
    EXPECT_NEAR(zz, c.zz, 1e-9);
    EXPECT_NEAR(yy, c.yy, 1e-9);
    EXPECT_NEAR(yz, c.yz, 1e-9);
  }
}

TEST_F(LineModel, ChannelValuesShearCentreWarpingAndPlasticAxes) {
  Build_Channel();
  Run();
  // A = 10·0.5 + 2·5·0.5 = 10; y_s = 2·2.5·2.5/10 = 1.25.
  EXPECT_NEAR(r[DWQB_R_A], 10.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_YS], 1.25, 1e-12);
  EXPECT_EQ(r[DWQB_R_ZS], 0.0);
  // I_y = 0.5·10³/12 + 2·2.5·5² = 41.6667 + 125 = 166.667.
  EXPECT_NEAR(r[DWQB_R_IY], 166.66667, 1e-4);
  // I_z = 5·1.25² + 2·2.5·(5²/12 + 1.25²) = 7.8125 + 18.2292 = 26.0417.
  EXPECT_NEAR(r[DWQB_R_IZ], 26.041667, 1e-5);
  EXPECT_NEAR(r[DWQB_R_IYZ], 0.0, 1e-12);
  // Wagner integral ∫ỹ(ỹ² + z̃²) dA: web 5·(-1.25)³ - 1.25·41.667 =
  // -61.849; flanges 2·(0.5·(3.75⁴ - 1.25⁴)/4 + 25·2.5·1.25) = 205.078;
  // over I_z: 143.229/26.0417 = 5.5.  About the axis of symmetry 0.
  EXPECT_NEAR(r[DWQB_R_WAGNER_XI], 5.5, 1e-9);
  EXPECT_NEAR(r[DWQB_R_WAGNER_ETA], 0.0, 1e-12);
  // Shear centre e = 3b²/(6b + h) = 75/40 = 1.875 behind the web.
  EXPECT_NEAR(r[DWQB_R_YM], -1.875, 1e-9);
  EXPECT_EQ(r[DWQB_R_ZM], 0.0);
  // I_w = t b³ h² (3b + 2h)/(12 (6b + h)) = 0.5·125·100·35/480 = 455.729.
  EXPECT_NEAR(r[DWQB_R_IW], 455.72917, 1e-4);
  // I_T = Σ t³ L/3 = 0.125·20/3.
  EXPECT_NEAR(r[DWQB_R_IT], 0.8333333, 1e-7);
  // Horizontal plastic axis z = 0 by symmetry:
  // W_pl,y = 2·(2.5·5) + 2·(0.5·5·2.5) = 25 + 12.5.
  EXPECT_NEAR(r[DWQB_R_Z_PL], 0.0, 1e-12);
  EXPECT_NEAR(r[DWQB_R_WPL_Y], 37.5, 1e-9);
  // Vertical axis m with the web split across its thickness:
  // right = 10·(0.25 - m) + 2·0.5·(5 - m), left = 10·(m + 0.25) + 2·0.5·m,
  // equal at m = 5/22; the search stops within 0.0001·A of equal areas,
  // where the areas change by 22 per cm: |m - 5/22| < 0.001/22.
  EXPECT_NEAR(r[DWQB_R_Y_PL], 5.0 / 22.0, 0.001 / 22.0);
  // W_pl,z about y = 5/22 on the chords: web 5·m, flanges 2·0.5·(m² + (5 - m)²)/2.
  double m = r[DWQB_R_Y_PL];
  EXPECT_NEAR(r[DWQB_R_WPL_Z], 5.0 * m + 0.5 * (m * m + (5.0 - m) * (5.0 - m)), 1e-9);
  EXPECT_NEAR(r[DWQB_R_WPL_Z], 12.552, 0.0005);
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  EXPECT_EQ(DWQB_Model.cell_count, 0);
}

TEST_F(LineModel, ChannelShearFlowsFollowTheStaticMoments) {
  Build_Channel();
  Run();
  // For V_z the stored table is S_y/I_y: 0 at the flange tip, 2.5·5 = 12.5
  // at the web's top, 12.5 + 0.5·5·2.5 = 18.75 at mid web, 0 at the far tip.
  const DWQBLine* flange = Find_DWQB_Line(1);
  const DWQBLine* web = Find_DWQB_Line(2);
  const DWQBLine* lower = Find_DWQB_Line(3);
  const double iy = 500.0 / 3.0;
  EXPECT_NEAR(flange->q_z[0], 0.0, 1e-12);
  EXPECT_NEAR(flange->q_z[10], 12.5 / iy, 1e-12);
  EXPECT_NEAR(web->q_z[5], 18.75 / iy, 1e-12);
  EXPECT_NEAR(lower->q_z[10], 0.0, 1e-12);
  // The largest value of both tables is the V_y table S_z/I_z in a flange:
  // from the tip at y = 5 to the station at y = 1.5 the area 0.5·3.5 = 1.75
  // lies at the mean distance (3.75 + 0.25)/2 = 2 from the centroid, so
  // S_z = 3.5 over I_z = 26.0417 (its peak at y = y_s falls between two
  // stations); as a stress over t = 0.5 twice that.
  const double iz = 26.0 + 1.0 / 24.0;
  EXPECT_NEAR(r[DWQB_R_FLOW_MAX], 3.5 / iz, 1e-12);
  EXPECT_NEAR(r[DWQB_R_TAU_MAX], 7.0 / iz, 1e-12);
}

TEST_F(LineModel, ISectionWithAndWithoutThePlatesOwnStiffness) {
  // A = 2·10·1 + 20·0.5 = 30.  Thin lines: I_y = 2·10·10² + 0.5·20³/12 =
  // 2333.33, I_z = 2·1·10³/12 = 166.667; the plates' own terms add
  // 2·10·1³/12 = 1.6667 to I_y and 20·0.5³/12 = 0.2083 to I_z.
  struct Case {
    uint32_t options;
    double iy, iz;
  };
  for (const Case& c : {Case{0, 7000.0 / 3.0, 500.0 / 3.0},
                        Case{DWQB_OPT_PLATE_STIFFNESS, 7000.0 / 3.0 + 20.0 / 12.0,
                             500.0 / 3.0 + 2.5 / 12.0}}) {
    SCOPED_TRACE(c.options);
    Reset_DWQB();
    Build_I();
    Run(c.options);
    EXPECT_NEAR(r[DWQB_R_A], 30.0, 1e-12);
    EXPECT_NEAR(r[DWQB_R_IY], c.iy, 1e-9);
    EXPECT_NEAR(r[DWQB_R_IZ], c.iz, 1e-9);
    EXPECT_EQ(r[DWQB_R_ALPHA], 0.0);
    // I_T = (2·10·1³ + 20·0.5³)/3 = 7.5.
    EXPECT_NEAR(r[DWQB_R_IT], 7.5, 1e-12);
    // I_w = I_z,flange·h²/2 = (10³/12)·20²/2 = 16666.7 about the shear
    // centre, which lies at the centroid: the same with it as pole.
    EXPECT_NEAR(r[DWQB_R_IW], 50000.0 / 3.0, 1e-7);
    EXPECT_DOUBLE_EQ(r[DWQB_R_IW_S], r[DWQB_R_IW]);
    EXPECT_EQ(r[DWQB_R_R_OMEGA], 0.0);
    EXPECT_EQ(r[DWQB_R_YM], 0.0);
    EXPECT_EQ(r[DWQB_R_ZM], 0.0);
    // Ordinates about the shear centre: ±5·10 = ±50 at the flange tips.
    EXPECT_NEAR(r[DWQB_R_OMEGA_MIN], -50.0, 1e-9);
    EXPECT_NEAR(r[DWQB_R_OMEGA_MAX], 50.0, 1e-9);
    // W_pl,y = 2·10·10 + 2·0.5·10·5 = 250; W_pl,z = 2·2·(5·1·2.5) = 50,
    // the web on the axis adding nothing.
    EXPECT_NEAR(r[DWQB_R_WPL_Y], 250.0, 1e-9);
    EXPECT_NEAR(r[DWQB_R_WPL_Z], 50.0, 1e-9);
    EXPECT_EQ(r[DWQB_R_Y_PL], 0.0);
    EXPECT_EQ(r[DWQB_R_Z_PL], 0.0);
    // i_p² = (I_1 + I_2)/A.
    EXPECT_NEAR(r[DWQB_R_IP2], (c.iy + c.iz) / 30.0, 1e-9);
  }
}

TEST_F(LineModel, ISectionFlangeTipsCarryNoShearFlow) {
  Build_I();
  Run();
  // Each flange half is walked from its tip: nothing arrives there.
  for (int id : {1, 2, 3, 4}) {
    const DWQBLine* half = Find_DWQB_Line(id);
    const double tip = half->start->y == 0.0 ? half->q_z[10] : half->q_z[0];
    EXPECT_NEAR(tip, 0.0, 1e-12) << id;
    EXPECT_NEAR(half->q_omega[half->start->y == 0.0 ? 10 : 0], 0.0, 1e-12) << id;
  }
  // Mid web: S_y = 2·(5·1·10) + 0.5·10·5 = 125 over I_y = 2333.33.
  EXPECT_NEAR(std::fabs(Find_DWQB_Line(5)->q_z[5]), 125.0 / (7000.0 / 3.0), 1e-12);
}

TEST_F(LineModel, ASquareTubeIsWarpingFreeWithBredtsTorsionConstant) {
  // Side 10, t = 0.5: Bredt 4 A_m²/∮ds/t = 4·100²/(40/0.5) = 500, plus the
  // open strips 4·10·0.5³/3 = 1.6667.
  Build_Tube(10.0, 0.5);
  Run();
  EXPECT_NEAR(r[DWQB_R_IT], 500.0 + 5.0 / 3.0, 1e-9);
  EXPECT_EQ(r[DWQB_R_IW], 0.0);
  EXPECT_EQ(r[DWQB_R_R_OMEGA], 0.0);
  EXPECT_NEAR(r[DWQB_R_YM], 5.0, 1e-9);
  EXPECT_NEAR(r[DWQB_R_ZM], 5.0, 1e-9);
  // Circulating flow per unit torque 2.5/501.667 around the cell, the same
  // on every wall.
  EXPECT_NEAR(r[DWQB_R_TORSION_MIN], r[DWQB_R_TORSION_MAX], 1e-12);
  EXPECT_NEAR(std::fabs(r[DWQB_R_TORSION_MAX]), 2.5 / (500.0 + 5.0 / 3.0), 1e-12);
  // After the cell correction the shear strain closes around the cell.
  double loop = 0.0;
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next)
    loop += l->length / l->tm * Simpson_DWQB_Stations(l->q_z);
  EXPECT_NEAR(loop, 0.0, 1e-12);  // every wall is walked along the ring
  // One cell took part; its ring is released at the end.
  EXPECT_EQ(DWQB_Line_Model.cells, 1);
  EXPECT_EQ(DWQB_Model.cell_count, 0);
  EXPECT_EQ(Get_DWQB_Cell_Ring(0), nullptr);
}

TEST_F(LineModel, TwoCellsSharingAWallSolveTheirCirculatingFlowsTogether) {
  // Two cells 10 x 10 side by side, t = 1: ∮ds/t = 40 each, the wall 10
  // shared and run against each other: [40 -10; -10 40] x = [200 200]
  // gives x = 20/3 each; I_T = Σ 2A x = 2·200·20/3 = 2666.67, plus the open
  // strips 7·10/3 = 23.333.
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
        {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1},
         {7, 2, 5, 1}});
  Run();
  EXPECT_NEAR(r[DWQB_R_IT], 8000.0 / 3.0 + 70.0 / 3.0, 1e-9);
  // The shared wall carries no circulating flow: the two cells cancel.
  EXPECT_NEAR(Find_DWQB_Line(7)->torsion_flow, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(Find_DWQB_Line(1)->torsion_flow), (20.0 / 3.0) / r[DWQB_R_IT], 1e-12);
}

TEST_F(LineModel, ShearFlowsBalanceAtEveryNodeOfAGridOfCells) {
  // Three by two cells of 10 x 10, the lines listed out of order and some
  // run backwards: whatever chains and cuts the walk takes, the unit shear
  // flows for V_y, V_z and the warping torque leave no node out of balance.
  //   9--10--11--12
  //   |   |   |   |
  //   5---6---7---8
  //   |   |   |   |
  //   1---2---3---4
  std::vector<DWQBTestNode> nodes;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) nodes.push_back({1 + i + 4 * j, 10.0 * i, 10.0 * j});
  Build_Test_Section(nodes, {{1, 6, 7}, {2, 1, 2}, {3, 12, 8}, {4, 3, 7}, {5, 10, 9},
                             {6, 5, 1}, {7, 2, 6}, {8, 8, 4}, {9, 11, 12}, {10, 7, 8},
                             {11, 3, 2}, {12, 6, 10}, {13, 4, 3}, {14, 5, 6}, {15, 9, 5},
                             {16, 7, 11}, {17, 10, 11}});
  Run();
  for (const DWQBNode* n = DWQB_Model.node_head; n; n = n->next) {
    double q[3] = {};
    for (DWQBLine* l = DWQB_Model.line_head; l; l = l->next) {
      EXPECT_NE(l->mark, 0) << "line " << l->id << " walked";
      const int k = l->start == n ? 0 : l->end == n ? 10 : -1;
      if (k < 0) continue;
      const double sign = k == 0 ? 1.0 : -1.0;  // leaving, arriving
      q[0] += sign * l->q_y[k];
      q[1] += sign * l->q_z[k];
      q[2] += sign * l->q_omega[k];
    }
    for (double v : q) EXPECT_NEAR(v, 0.0, 1e-12) << "node " << n->id;
  }
  // Six cells took part.
  EXPECT_EQ(DWQB_Line_Model.cells, 6);
}

TEST_F(LineModel, PresetValuesStayWithTheirOptionBits) {
  struct Case {
    const char* what;
    uint32_t options;
    int index;
    double preset, expected;
  };
  const double iw = 50000.0 / 3.0;
  for (const Case& c : {
           Case{"torsion preset 0: computed", DWQB_OPT_PRESET_IT, DWQB_R_IT, 0.0, 7.5},
           Case{"torsion preset kept", DWQB_OPT_PRESET_IT, DWQB_R_IT, 12.5, 12.5},
           Case{"warping without its bit", 0, DWQB_R_IW, 2.0 * iw, iw},
           Case{"warping preset kept", DWQB_OPT_PRESET_IW, DWQB_R_IW, 2.0 * iw, 2.0 * iw},
       }) {
    SCOPED_TRACE(c.what);
    Reset_DWQB();
    Build_I();
    DWQB_Model.results.value[c.index] = c.preset;
    Run(c.options);
    EXPECT_NEAR(r[c.index], c.expected, 1e-7);
  }
  // The last case: a warping constant preset at twice the computed one
  // scales every ordinate by √2, so the flange tips reach ±50√2.
  EXPECT_NEAR(r[DWQB_R_OMEGA_MAX], 50.0 * std::sqrt(2.0), 1e-9);
}

TEST_F(LineModel, PresetAreaCentroidAndPrincipalValues) {
  // With the centroid at the origin and alpha 0 the second moments are the
  // preset principal ones.
  Build_I();
  double* p = DWQB_Model.results.value;
  p[DWQB_R_A] = 31.0;
  p[DWQB_R_I1] = 2400.0;
  p[DWQB_R_I2] = 170.0;
  p[DWQB_R_W1_MAX] = 222.0;
  Run(DWQB_OPT_PRESET_VALUES);
  EXPECT_EQ(r[DWQB_R_A], 31.0);
  EXPECT_EQ(r[DWQB_R_IY], 2400.0);
  EXPECT_EQ(r[DWQB_R_SZZ], 2400.0);
  EXPECT_EQ(r[DWQB_R_IZ], 170.0);
  EXPECT_EQ(r[DWQB_R_IYZ], 0.0);
  EXPECT_EQ(r[DWQB_R_IP], 2570.0);
  EXPECT_EQ(r[DWQB_R_W1_MAX], 222.0);
  // The line model itself still works with the computed area.
  EXPECT_NEAR(DWQB_Line_Model.area, 30.0, 1e-12);

  // Rotated by 30 degrees about a centroid at (1, 2):
  // I_y = I2 sin² + I1 cos², I_z = I1 sin² + I2 cos², I_yz = (I2 - I1) cos sin.
  Reset_DWQB();
  Build_I();
  const double a = M_PI / 6.0, c = std::cos(a), s = std::sin(a);
  p[DWQB_R_A] = 30.0;
  p[DWQB_R_YS] = 1.0;
  p[DWQB_R_ZS] = 2.0;
  p[DWQB_R_ALPHA] = a;
  p[DWQB_R_I1] = 2400.0;
  p[DWQB_R_I2] = 170.0;
  Run(DWQB_OPT_PRESET_VALUES);
  EXPECT_NEAR(r[DWQB_R_IY], 170.0 * s * s + 2400.0 * c * c, 1e-9);
  EXPECT_NEAR(r[DWQB_R_IZ], 2400.0 * s * s + 170.0 * c * c, 1e-9);
  EXPECT_NEAR(r[DWQB_R_IYZ], (170.0 - 2400.0) * c * s, 1e-9);
  EXPECT_NEAR(r[DWQB_R_SZZ], 4.0 * 30.0 + r[DWQB_R_IY], 1e-9);
  EXPECT_NEAR(r[DWQB_R_SYZ], 2.0 * 30.0 + r[DWQB_R_IYZ], 1e-9);
  EXPECT_EQ(r[DWQB_R_SY], 30.0);
  EXPECT_EQ(r[DWQB_R_SZ], 60.0);
}

TEST_F(LineModel, PresetPlasticModuliSkipTheSearchOnlyWhenBothAreGiven) {
  for (double given : {0.0, 99.0}) {
    Reset_DWQB();
    Build_I();
    DWQB_Model.results.value[DWQB_R_WPL_Y] = 300.0;
    DWQB_Model.results.value[DWQB_R_WPL_Z] = given;
    Run(DWQB_OPT_PRESET_WPL);
    EXPECT_EQ(r[DWQB_R_WPL_Y], given != 0.0 ? 300.0 : 250.0);
    EXPECT_EQ(r[DWQB_R_WPL_Z], given != 0.0 ? 99.0 : 50.0);
  }
}

TEST_F(LineModel, PlasticAxesWithoutLinesAreTheStartValues) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Take_DWQB_Working_Values();
  Calc_DWQB_Plastic_Axes(0.0, 1.5, -2.5);
  EXPECT_EQ(r[DWQB_R_Y_PL], 1.5);
  EXPECT_EQ(r[DWQB_R_Z_PL], -2.5);
  EXPECT_EQ(r[DWQB_R_WPL_Y], 0.0);
  EXPECT_EQ(r[DWQB_R_WPL_Z], 0.0);
}

}  // namespace

}  // namespace dwqb_line_model_test
