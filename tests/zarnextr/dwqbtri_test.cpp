// Outline triangulation: a plate meshed with its default segments and
// subdivided, a rounded corner's transition strip, bare lines, the model
// without the full analysis, and the stresses at the nodes with their
// extremes worked out by hand.
#include <cmath>
#include <cstdio>

#include "dwqb_fixture.h"
#include "zarnextr/dwqbtri.h"

namespace {

class Triangulation : public ThinWalled {
 protected:
  void TearDown() override {
    Free_DWQB_Outline_Triangulation(tri);
    ThinWalled::TearDown();
  }
  void Calculate() {
    DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);
  }
  // Signed area of an element: positive when counter-clockwise.
  double Area(const DWQBTriElement& e) const {
    const DWQBTriNode* n = tri->nodes;
    const DWQBTriNode &a = n[e.node[0]], &b = n[e.node[1]], &c = n[e.node[2]];
    return 0.5 * ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z));
  }
  DWQBTriangulation* tri = nullptr;
};

TEST_F(Triangulation, APlateIsCoveredByTenBandsOnItsFacesAndCentreLine) {
  // Plate (0,0)-(20,0), t 1, square ends: nodes at both end faces and 9
  // further stations, each on side 1, the centre line and side 2: 33; ten
  // bands of four triangles: 40.  Subdivided, each triangle adds 6 (level
  // 2) or 10 (level 3) nodes and becomes 4 or 9 triangles.
  Add_Test_Line(0.0, 0.0, 20.0, 0.0, 1.0, 1.0);
  Calculate();
  struct Case {
    int level;
    int nodes, elements;
  };
  for (const Case& c : {Case{1, 33, 40}, Case{2, 33 + 40 * 6, 160}, Case{3, 33 + 40 * 10, 360}}) {
    SCOPED_TRACE(c.level);
    Free_DWQB_Outline_Triangulation(tri);
    DWQBTriOptions o = {10, 20, 1, 10, c.level, 0};
    tri = Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, c.level == 1 ? nullptr : &o);
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->node_count, c.nodes);
    EXPECT_EQ(tri->element_count, c.elements);
    // Counter-clockwise triangles that cover the plate's 20 cm² once.
    double area = 0.0;
    for (int i = 0; i < tri->element_count; ++i) {
      const DWQBTriElement& e = tri->elements[i];
      EXPECT_EQ(e.index, i);
      EXPECT_EQ(e.line_id, 1);
      EXPECT_EQ(e.line_row, 0);
      EXPECT_GT(Area(e), 0.0) << i;
      area += Area(e);
    }
    EXPECT_NEAR(area, 20.0, 1e-9);
  }
  // Unsubdivided: 11 nodes on each face and 11 on the centre line.
  Free_DWQB_Outline_Triangulation(tri);
  tri = Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, nullptr);
  ASSERT_NE(tri, nullptr);
  int side1 = 0, centre = 0, side2 = 0;
  for (int i = 0; i < tri->node_count; ++i) {
    const DWQBTriNode& n = tri->nodes[i];
    EXPECT_EQ(n.index, i);
    if (n.depth == -1.0 && std::fabs(n.z + 0.5) < 1e-12) ++side1;
    if (n.depth == 0.0 && std::fabs(n.z) < 1e-12) ++centre;
    if (n.depth == 1.0 && std::fabs(n.z - 0.5) < 1e-12) ++side2;
  }
  EXPECT_EQ(side1, 11);
  EXPECT_EQ(centre, 11);
  EXPECT_EQ(side2, 11);
}

TEST_F(Triangulation, ARoundedCornerGivesItsTransitionTenSegments) {
  // (0,0)-(10,0), t 2, radius 0.5 at the start on side 1: the transition
  // is a quarter circle of 20 pieces, meshed in max(1, min(10, 20)) = 10
  // segments; side 2 has no transition, so each band is three triangles.
  // Nodes: 3 at the start face, 2 per transition segment, 3 at the end
  // face and 9 × 3 along the faces: 53; triangles 30 + 40.
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 10.0, 0.0);
  DWQBLineParams p = {};
  p.ta = p.te = 2.0;
  p.radius_start_1 = 0.5;
  Add_DWQB_Line(1, 0, 1, 2, &p);
  Calculate();
  ASSERT_EQ(Find_DWQB_Line(1)->outlines[1].pieces, 20);
  tri = Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, nullptr);
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->node_count, 53);
  EXPECT_EQ(tri->element_count, 70);
  // The rounded corner takes 0.5²(1 - π/4) off the 10 x 2 plate, and its
  // ten chords of π/20 each the segment 0.5²/2 (π/20 - sin π/20).
  double area = 0.0;
  for (int i = 0; i < tri->element_count; ++i) {
    EXPECT_GT(Area(tri->elements[i]), 0.0) << i;
    area += Area(tri->elements[i]);
  }
  double segments = 10.0 * 0.125 * (M_PI / 20.0 - std::sin(M_PI / 20.0));
  EXPECT_NEAR(area, 20.0 - 0.25 * (1.0 - M_PI / 4.0) - segments, 1e-9);
}

TEST_F(Triangulation, BareLinesAreLeftOutUnlessAsked) {
  Build_Test_Plate_With_Bare_Line();
  Calculate();
  tri = Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, nullptr);
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->element_count, 40);
  for (int i = 0; i < tri->element_count; ++i) EXPECT_EQ(tri->elements[i].line_id, 1);
  Free_DWQB_Outline_Triangulation(tri);
  const DWQBTriOptions with_bare = {10, 20, 1, 10, 1, DWQBTRI_BARE_LINES};
  tri = Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, &with_bare);
  ASSERT_NE(tri, nullptr);
  int bare = 0;
  for (int i = 0; i < tri->element_count; ++i) bare += tri->elements[i].line_id == 2;
  EXPECT_GT(bare, 0);
  EXPECT_EQ(tri->element_count - bare, 40);
}

TEST_F(Triangulation, WithoutTheFullAnalysisThereIsNone) {
  Build_Test_I();
  ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);  // the line model
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION(nullptr, nullptr), nullptr);
  Free_DWQB_Outline_Triangulation(nullptr);
}

TEST_F(Triangulation, NodesCarryTheUnitStressesOfTheirStressPoints) {
  // Plate (0,0)-(20,0), t 1: I_1 = 1.6667, I_T = 6.6667.  M_y = 10 and T =
  // 10: σ = ±0.5·10/1.6667 = ±3 on the faces, τ = ∓10·1/6.6667 = ∓1.5 (side
  // 2 at z = +0.5 has -1.5), both 0 on the centre line; σ_v up to
  // √(9 + 3·2.25) = 3.96863.
  Add_Test_Line(0.0, 0.0, 20.0, 0.0, 1.0, 1.0);
  Calculate();
  const DWQBStressPointParams params = {0, 1, 0.0, 0.0, DWQB_AXES_SECTION, 0.0, 2, 0.0, 0.0};
  tri = Calc_DWQB_OUTLINE_TRIANGULATION(&params, nullptr);
  ASSERT_NE(tri, nullptr);
  const double forces[8] = {0, 10, 0, 0, 0, 10, 0, 0};
  double lo[3], hi[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(tri, forces, lo, hi), 1);
  EXPECT_NEAR(lo[0], -3.0, 1e-8);
  EXPECT_NEAR(hi[0], 3.0, 1e-8);
  EXPECT_NEAR(lo[1], -1.5, 1e-8);
  EXPECT_NEAR(hi[1], 1.5, 1e-8);
  EXPECT_NEAR(lo[2], 0.0, 1e-8);
  EXPECT_NEAR(hi[2], 3.96863, 1e-5);
  double rlo[3], rhi[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(tri, 0, forces, rlo, rhi),
            1);
  EXPECT_NEAR(rhi[0], 3.0, 1e-8);
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(tri, 1, forces, rlo, rhi), 1);
  EXPECT_NEAR(rlo[1], -1.5, 1e-8);
  // No node of another line: zeros.
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(tri, 7, forces, rlo, rhi), 1);
  EXPECT_EQ(rhi[0], 0.0);
  // A node on side 2 (z = +0.5) and its own evaluation.
  const DWQBTriNode* face = nullptr;
  for (int i = 0; i < tri->node_count; ++i)
    if (tri->nodes[i].depth == 1.0) face = &tri->nodes[i];
  ASSERT_NE(face, nullptr);
  EXPECT_NEAR(face->unit[DWQBTRI_SIGMA_M1], 0.3, 1e-9);
  EXPECT_NEAR(face->unit[DWQBTRI_TAU_T], -0.15, 1e-9);
  EXPECT_NEAR(face->unit[DWQBTRI_SIGMA_N], 0.05, 1e-12);
  double v[3];
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(face, forces, v), 1);
  EXPECT_NEAR(v[0], 3.0, 1e-8);
  EXPECT_NEAR(v[1], -1.5, 1e-8);
  EXPECT_EQ(DWQBTri_Node_Has_Line_Id(face, 1), 1);
  EXPECT_EQ(DWQBTri_Node_Has_Line_Row(face, 1), 0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, forces, v), 0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(nullptr, forces, lo, hi), 0);
  EXPECT_EQ(hi[2], 0.0);

  // The triangulation keeps its values when the model is emptied.
  Reset_DWQB();
  EXPECT_NEAR(face->unit[DWQBTRI_SIGMA_M1], 0.3, 1e-9);
}

}  // namespace
