// Partial-section line groups: the groups of an I and of a semicircular
// arc with its sub-groups, the residuals of the unit shear forces spread by
// area, leaves counted and found, and the forces, stresses and
// utilisations of strips worked out by hand.
#include <cmath>

#include "dwqb_fixture.h"
#include "zarnextr/tsg.h"

namespace {

class LineGroups : public ThinWalled {
 protected:
  void TearDown() override {
    Free_TSG_Leaf_Results(results);
    Free_DWQB_TSG_List(list);
    ThinWalled::TearDown();
  }
  void Calculate() {
    DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);
  }
  DWQBTSGList* list = nullptr;
  TSGLeafResults* results = nullptr;
};

// Semicircle of centre-line radius 5 over (-5, 0)-(5, 0), t 0.5.
void Build_Semicircle() { Add_Test_Line(-5.0, 0.0, 5.0, 0.0, 0.5, 0.5, 5.0); }

TEST_F(LineGroups, AnIGivesOneGroupPerLineWhoseFactorsAddUpToTheUnitForces) {
  Build_Test_I();
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->groups.count, 5);
  EXPECT_EQ(Sort_DWQB_TSG_List(list), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list->groups.items[i].id, i + 1);
  const double* s = list->sums;
  EXPECT_NEAR(s[TSG_SUM_FY_VY], 1.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_FZ_VZ], 1.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_FY_VZ], 0.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_FZ_VY], 0.0, 1e-9);
  // About the shear centre (the centroid) the unit shear forces have no
  // moment; the St. Venant shares of an open section add up to 1.
  EXPECT_NEAR(list->y0, 0.0, 1e-9);
  EXPECT_NEAR(list->z0, 0.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_M_VY], 0.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_M_VZ], 0.0, 1e-9);
  EXPECT_NEAR(s[TSG_SUM_M_T], 1.0, 1e-9);
  // The web (line 5): 20 x 0.5 along z at y = 0, centroid at the origin.
  // The flanges run along y, so the whole of V_z passes the web.
  const TSGLineGroup& web = list->groups.items[4];
  EXPECT_EQ(web.id, 5);
  EXPECT_NEAR(web.area, 10.0, 1e-12);
  EXPECT_NEAR(web.y, 0.0, 1e-12);
  EXPECT_NEAR(web.z, 0.0, 1e-12);
  EXPECT_NEAR(web.fz_vz, 1.0, 1e-9);
  EXPECT_NEAR(web.mean_thickness, 0.5, 1e-12);
  EXPECT_NEAR(std::sin(web.angle), 1.0, 1e-12);  // from (0, -10) to (0, 10)
  // 4/((2A - t²) t) with A = 10, t = 0.5: 4/(19.75·0.5).
  EXPECT_NEAR(web.torsion_stress_factor, 4.0 / (19.75 * 0.5), 1e-12);
  EXPECT_NEAR(web.inv_area_y, 0.1, 1e-12);

  // The same list is reused for a second build.
  DWQBTSGList* before = list;
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 3), 1);
  EXPECT_EQ(list, before);
  EXPECT_EQ(list->groups.count, 5);
}

TEST_F(LineGroups, AResidualOfTheUnitShearForcesIsSpreadByArea) {
  Build_Test_I();
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  // Take 0.01 off ΣF_y per V_y.  The strips: four flange halves 5 x 1 and
  // the web 20 x 0.5, S = 30; each gets 0.01 A/30: 0.0016667 a flange
  // half, 0.0033333 the web.
  double before[5];
  for (int i = 0; i < 5; ++i) before[i] = list->groups.items[i].fy_vy;
  list->groups.items[0].fy_vy -= 0.01;
  before[0] -= 0.01;
  Sum_DWQB_TSG_List(list);
  EXPECT_NEAR(list->sums[TSG_SUM_FY_VY], 1.0, 1e-12);
  for (int i = 0; i < 5; ++i) {
    const TSGLineGroup& g = list->groups.items[i];
    double share = g.id == 5 ? 0.01 * 10.0 / 30.0 : 0.01 * 5.0 / 30.0;
    EXPECT_NEAR(g.fy_vy - before[i], share, 1e-12) << g.id;
  }
  // Factors that already add up are left alone.
  before[1] = list->groups.items[1].fy_vy;
  list->groups.items[1].fy_vy += 5e-6;
  Sum_DWQB_TSG_List(list);
  EXPECT_EQ(list->groups.items[1].fy_vy, before[1] + 5e-6);
}

TEST_F(LineGroups, ASemicircleIsSplitIntoEightSubgroups) {
  Build_Semicircle();
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  ASSERT_EQ(list->groups.count, 1);
  TSGLineGroup* arc = &list->groups.items[0];
  // The half opening angle π/2: trunc(π/2 · 16/π + 0.5) = 8 sectors.
  ASSERT_NE(arc->children, nullptr);
  EXPECT_EQ(arc->children->count, 8);
  EXPECT_EQ(Count_TSG_Leaves(arc->children), 8);
  EXPECT_EQ(Count_TSG_Leaves(nullptr), 1);
  // Each sector carries an eighth of the area π·5·0.5 and of the factors;
  // its direction is the tangent at its middle: the arc runs from (-5, 0)
  // over the top, so the first sector's middle at 11.25° from the start
  // points at 90° - 11.25°.
  double area = 0.0, fz = 0.0;
  for (int k = 0; k < 8; ++k) {
    const TSGLineGroup& c = arc->children->items[k];
    area += c.area;
    fz += c.fz_vz;
    EXPECT_EQ(c.id, 1);
    EXPECT_NEAR(c.inv_area_y * c.area, 1.0, 1e-12);
  }
  EXPECT_NEAR(area, M_PI * 2.5, 1e-9);
  EXPECT_NEAR(area, arc->area, 1e-12);
  EXPECT_NEAR(fz, arc->fz_vz, 1e-12);
  EXPECT_NEAR(arc->children->items[0].angle, M_PI / 2 - M_PI / 16, 1e-12);
  // Its centroid lies on the arc's sector at 11.25°, radius 5 sin(φ)/φ with
  // φ = π/16 (the centroid of a thin arc of half angle φ): at 168.75°.
  const TSGLineGroup& c0 = arc->children->items[0];
  double r = 5.0 * std::sin(M_PI / 16) / (M_PI / 16);
  EXPECT_NEAR(c0.y, r * std::cos(M_PI - M_PI / 16), 1e-3);
  EXPECT_NEAR(c0.z, r * std::sin(M_PI - M_PI / 16), 1e-3);

  // Leaves over the list: 8; the one at the total is none.
  int top = 9, position = 9;
  EXPECT_EQ(Get_TSG_Group(list, 7, 1, &top, &position), &arc->children->items[7]);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(position, 7);
  EXPECT_EQ(Get_TSG_Group(list, 8, 1, &top, &position), nullptr);
  EXPECT_EQ(Get_TSG_Group(list, 0, 0, &top, &position), arc);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(Get_TSG_Group(list, 1, 0, &top, &position), nullptr);
  int b = -1;
  EXPECT_EQ(Find_TSG_Leaf_in_Group(arc, 3, &b), &arc->children->items[3]);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(Find_TSG_Leaf_in_Group(arc, 8, &b), nullptr);
  // The second name answers as the first.
  top = position = 9;
  EXPECT_EQ(Get_TSG_Group_Alias(list, 5, 1, &top, &position), &arc->children->items[5]);
  EXPECT_EQ(position, 5);
  EXPECT_EQ(Get_TSG_Group_Alias(list, 8, 1, &top, &position), nullptr);

  ASSERT_EQ(Build_TSG_Leaf_Results((const double[8]){0, 1, 0, 0, 0, 0, 0, 0}, list, 23.5,
                                   &results, 0, 1),
            1);
  EXPECT_EQ(results->count, 8);
  double sum = 0.0;
  for (int k = 0; k < 8; ++k) sum += results->results[k].fy;
  EXPECT_NEAR(sum, 1.0, 1e-9);
  EXPECT_NEAR(results->residuals[0], 0.0, 1e-9);

  // Built again into the same list, the old sectors are freed first (the
  // leak check of the test run would find them otherwise).
  DWQBTSGList* before = list;
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  EXPECT_EQ(list, before);
  EXPECT_EQ(list->groups.items[0].children->count, 8);
}

// The list's entries: one line group, eight leaves under it.  The
// semicircle with a strip on down from its end gives two groups and nine
// leaves.
TEST_F(LineGroups, TheListCountsItsItemsOrItsLeaves) {
  Build_Semicircle();
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  TSGListCount n = Count_TSG_List(list, 1);
  EXPECT_EQ(n.count, 8);
  EXPECT_EQ(n.processed, 1);
  n = Count_TSG_List(list, 0);
  EXPECT_EQ(n.count, 1);
  EXPECT_EQ(n.processed, 1);
  n = Count_TSG_List(nullptr, 1);
  EXPECT_EQ(n.count, 0);
  EXPECT_EQ(n.processed, 0);
  Reset_DWQB();
  Build_Semicircle();
  Add_DWQB_Node(3, 5.0, 10.0);
  Add_DWQB_Line_Const(2, 2, 3, 0.5);
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  n = Count_TSG_List(list, 1);
  EXPECT_EQ(n.count, 9);
  EXPECT_EQ(n.processed, 2);
  const double f[TSG_FORCES] = {0, 1, 2, 3, 0, 0, 0, 0};
  ASSERT_EQ(Build_TSG_Leaf_Results(f, list, 23.5, &results, 0, 1), 1);
  EXPECT_EQ(results->count, 9);
}

TEST_F(LineGroups, AStripUnderTorsionAndShearAsWorkedByHand) {
  // Strip 10 x 1 alone: A = 10, t = 1, its own torsion constant the
  // section's (share 1), no circulating flow.
  Add_Test_Line(0.0, 0.0, 10.0, 0.0, 1.0, 1.0);
  Calculate();
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  const TSGLineGroup& strip = list->groups.items[0];
  EXPECT_NEAR(strip.torsion_share, 1.0, 1e-12);
  // 4/((2·10 - 1²)·1) = 0.210526.
  EXPECT_NEAR(strip.torsion_stress_factor, 4.0 / 19.0, 1e-12);
  struct Case {
    const char* what;
    double forces[TSG_FORCES];
    double f;
    double fy, torque, tau, utilisation;
  };
  // T = 10 kNcm, f = 23.5: τ_t = 10·0.210526·0.5 = 1.052632, τ = 2 τ_t =
  // 2.105263, utilisation 2.105263·√3/23.5 = 0.155167.
  // With V_y = 5 kN as well: τ_y = 5/10 = 0.5, τ = 1.052632 +
  // √(1.108034 + 0.25) = 2.217978, utilisation 0.163475.
  const Case cases[] = {
      {"torsion", {0, 0, 0, 10, 0, 0, 0, 0}, 23.5, 0.0, 10.0, 2.105263, 0.155167},
      {"torsion and shear", {0, 5, 0, 10, 0, 0, 0, 0}, 23.5, 5.0, 10.0, 2.217978, 0.163475},
      {"no strength", {0, 0, 0, 10, 0, 0, 0, 0}, 0.0, 0.0, 10.0, 2.105263, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSGLeafResult r, alias;
    ASSERT_EQ(Calc_TSG_Leaf_Forces(c.forces, &strip, c.f, &r), 1);
    ASSERT_EQ(Calc_TSG_Leaf_Forces_Alias(c.forces, &strip, c.f, &alias), 1);
    EXPECT_EQ(alias.tau, r.tau);
    EXPECT_EQ(alias.utilisation, r.utilisation);
    EXPECT_EQ(r.id, 1);
    EXPECT_NEAR(r.fy, c.fy, 1e-9);
    EXPECT_NEAR(r.fz, 0.0, 1e-9);
    EXPECT_NEAR(r.torque, c.torque, 1e-9);
    EXPECT_NEAR(r.tau, c.tau, 1e-6);
    EXPECT_NEAR(r.utilisation, c.utilisation, 1e-6);
    // The strip balances the forces about the shear centre, its centroid.
    ASSERT_EQ(Build_TSG_Leaf_Results(c.forces, list, c.f, &results, 0, 0), 1);
    EXPECT_EQ(results->count, 1);
    EXPECT_NEAR(results->max_utilisation, c.utilisation, 1e-6);
    for (double x : results->residuals) EXPECT_NEAR(x, 0.0, 1e-9);
  }
  TSGLeafResult r;
  EXPECT_EQ(Calc_TSG_Leaf_Forces(nullptr, &strip, 23.5, &r), 0);
  EXPECT_EQ(Build_TSG_Leaf_Results(nullptr, list, 23.5, &results, 0, 0), 0);
}

TEST_F(LineGroups, AnEmptyListLeavesTheWholeForcesAsResiduals) {
  // No calculation: no result tree, no groups.
  ASSERT_EQ(Build_DWQB_TSG_List(&list, 0), 1);
  EXPECT_EQ(list->groups.count, 0);
  const double f[TSG_FORCES] = {0, 1, 2, 3, 0, 0, 4, 0};
  for (int leaves : {0, 1}) {
    ASSERT_EQ(Build_TSG_Leaf_Results(f, list, 23.5, &results, 2, leaves), 1);
    EXPECT_EQ(results->count, 0);
    EXPECT_EQ(results->capacity, 2);
    EXPECT_EQ(results->max_utilisation, 0.0);
    EXPECT_EQ(results->residuals[0], -1.0);
    EXPECT_EQ(results->residuals[1], -2.0);
    EXPECT_EQ(results->residuals[2], 0.0);
    EXPECT_EQ(results->residuals[3], -7.0);  // -(T + T_ω)
  }
}

}  // namespace
