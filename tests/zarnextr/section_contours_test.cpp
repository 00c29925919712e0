// Outline polygons, contour sets, outlines from dimensions, shear areas of
// table profiles and extruded section bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/testutil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profildb.h"
#include "zarnextr/profoutline.h"
#include "zarnextr/secoutline.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace section_contours_test {

static const double Pi = 3.14159265358979323846;

struct OutlineFree {
  void operator()(SectionOutline* o) const { Free_Section_Outline(o); }
};
using OutlinePtr = std::unique_ptr<SectionOutline, OutlineFree>;

class SectionContours : public ::testing::Test {
 protected:
  void SetUp() override { Reset_DWQB(); }
  void TearDown() override {
    Free_Contour_Set();
    Reset_DWQB();
  }
};

/* ---- shear areas ---- */

TEST(TableShearAreas, RolledIAndTubeBySeriesCode) {
  // IPE 300 in mm: h 300, b 150, t_w 7.1, t_f 10.7, r 15, A 5380.
  // web 7.1 (300 - 21.4) = 1978.06; flanges 2 10.7 150 = 3210;
  // shear 5380 - 3210 + (7.1 + 30) 10.7 = 2170 + 396.97 = 2566.97.
  SectionDatabaseRecord r = {};
  r.shape = 'D';
  r.code = 5;
  r.values[0] = 300;
  r.values[1] = 150;
  r.values[2] = 7.1f;
  r.values[3] = 10.7f;
  r.values[4] = 5380;
  r.values[26] = 15;
  double web = -1, flanges = -1, shear = -1;
  ASSERT_EQ(Calc_Table_Shear_Areas(&r, &web, &flanges, &shear), 1);
  EXPECT_NEAR(web, 1978.06, 0.01);
  EXPECT_NEAR(flanges, 3210.0, 0.01);
  EXPECT_NEAR(shear, 2566.97, 0.01);

  // A tube of A 10 cm²: 2 A / pi = 6.366198.
  SectionDatabaseRecord tube = {};
  tube.code = 24;
  tube.values[4] = 10;
  ASSERT_EQ(Calc_Table_Shear_Areas(&tube, &web, &flanges, &shear), 1);
  EXPECT_NEAR(web, 6.366198, 1e-6);
  EXPECT_NEAR(flanges, 6.366198, 1e-6);
}

TEST(TableShearAreas, UnknownCodesGiveZeroAndNoResult) {
  SectionDatabaseRecord r = {};
  r.code = 99;
  r.values[4] = 10;
  double web = -1, flanges = -1, shear = -1;
  EXPECT_EQ(Calc_Table_Shear_Areas(&r, &web, &flanges, &shear), 0);
  EXPECT_EQ(web, 0.0);
  EXPECT_EQ(shear, 0.0);
  r.code = 30;  // known, without shear areas
  EXPECT_EQ(Calc_Table_Shear_Areas(&r, &web, &flanges, &shear), 1);
  EXPECT_EQ(Calc_Table_Shear_Areas(nullptr, &web, nullptr, nullptr), 0);
}

/* ---- arc segments and point in polygon ---- */

TEST(ArcSegmentArea, HalfCircleMinorSegmentAndSign) {
  // Chord (0,0)-(2,0), rise 1: a half circle of r 1, -pi/2.
  EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, 1), -Pi / 2, 1e-12);
  // Rise 0.5: R = (1 + 0.25)/1 = 1.25, angle 2 asin(0.8) = 1.854590;
  // R²/2 (angle - sin angle) = 0.78125 (1.854590 - 0.96) = 0.698899.
  EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, 0.5), -0.698899, 1e-6);
  EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, -0.5), 0.698899, 1e-6);
  // Rise 2 on the chord 2: R = (1 + 4)/4 = 1.25, major segment
  // angle 2 pi - 1.854590 = 4.428595: 0.78125 (4.428595 + 0.96) = 4.209840.
  EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, 2), -4.209840, 1e-6);
  EXPECT_EQ(Arc_Segment_Area(0, 0, 0.00005, 0, 1), 0.0);
}

TEST(PointInPolygon, InsideOutsideAndOnAVertex) {
  const double y[5] = {0, 4, 4, 0, 0}, z[5] = {0, 0, 3, 3, 0};
  EXPECT_EQ(Point_In_Polygon(5, y, z, 2, 1.5), 1);
  EXPECT_EQ(Point_In_Polygon(5, y, z, 5, 1.5), 0);
  EXPECT_EQ(Point_In_Polygon(5, y, z, -1, 1.5), 0);
  EXPECT_EQ(Point_In_Polygon(5, y, z, 4.0005, 3.0005), 0);  // within a thousandth of a corner
}

/* ---- contour sets ---- */

TEST_F(SectionContours, CircleContourHasTheAreaOfTheCircleInEveryMode) {
  for (int mode : {CONTOUR_COARSE, CONTOUR_FINE, CONTOUR_ARCS}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Build_Circle_Contour(2.0, mode), 1);
    // pi d²/4 = 0.785398 d² = 3.141593 for d 2.
    EXPECT_NEAR(Get_Contour_Area(0), 0.785398 * 4, 1e-5);
    EXPECT_EQ(Get_Contour_Hole_Count(0), 0);
    const int steps = mode == CONTOUR_FINE ? 60 : mode == CONTOUR_ARCS ? 2 : 24;
    EXPECT_EQ(Get_Contour_Polygon_Count(0, 0), steps + 1);  // the first point repeated
    double ymin, ymax, zmin, zmax;
    ASSERT_EQ(Get_Contour_Set_Extent(&ymin, &ymax, &zmin, &zmax), 1);
    EXPECT_NEAR(ymax, 1.0, 1e-12);
    EXPECT_NEAR(ymin, -1.0, 1e-12);
  }
}

TEST_F(SectionContours, HandedInPolygonsBecomeOuterContoursAndHoles) {
  // A square 10 x 10 with a square hole 4 x 4 (clockwise) and a separate
  // triangle: two contours, 100 - 16 = 84 and 0.5 2 2 = 2.
  Begin_Contour_Polygons(3, 0);
  Add_Contour_Point(99, 99, 0);  // before the first polygon: ignored
  Next_Contour_Polygon();
  for (auto [y, z] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) Add_Contour_Point(y, z, 0);
  Close_Contour_Polygon();
  Next_Contour_Polygon();
  for (auto [y, z] : {std::pair{3, 3}, {3, 7}, {7, 7}, {7, 3}}) Add_Contour_Point(y, z, 0);
  Close_Contour_Polygon();
  Next_Contour_Polygon();
  for (auto [y, z] : {std::pair{20, 0}, {22, 0}, {20, 2}}) Add_Contour_Point(y, z, 0);
  Close_Contour_Polygon();
  Next_Contour_Polygon();
  Add_Contour_Point(50, 50, 0);  // beyond the last polygon: ignored
  ASSERT_EQ(Finish_Contour_Set(), 2);
  EXPECT_EQ(Get_Contour_Count(), 2);
  EXPECT_EQ(Get_Contour_Hole_Count(0), 1);
  EXPECT_EQ(Get_Contour_Hole_Count(1), 0);
  EXPECT_NEAR(Get_Contour_Area(0), 84.0, 1e-12);
  EXPECT_NEAR(Get_Contour_Area(1), 2.0, 1e-12);
  EXPECT_NEAR(Get_Contour_Area(-1), 86.0, 1e-12);
  double y, z, rise;
  ASSERT_EQ(Get_Contour_First_Point(0, 1, &y, &z, &rise), 1);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(z, 3.0);
  EXPECT_EQ(Get_Contour_Point(0, 2, 0, &y, &z, &rise), 0);
  EXPECT_EQ(Get_Contour_Point(2, 0, 0, &y, &z, &rise), 0);
  Free_Contour_Set();
  EXPECT_EQ(Get_Contour_Count(), 0);
  EXPECT_EQ(Get_Contour_Set_Extent(&y, &y, &z, &z), 0);
}

TEST_F(SectionContours, IOutlineJoinsIntoOneContourOfThePlateArea) {
  // h 20, flanges 10 x 1 and 8 x 2, web 0.5: 10 + 16 + 0.5 (20 - 1 - 2) = 34.5.
  const OutlinePtr o(Build_I_Outline(20, 10, 8, 1, 2, 0.5));
  for (int mode : {CONTOUR_COARSE, CONTOUR_FINE, CONTOUR_ARCS}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Build_Contour_Set(o.get(), mode), 1);
    EXPECT_EQ(Get_Contour_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Contour_Area(0), 34.5, 1e-6);
  }
}

TEST_F(SectionContours, RHSOutlineGivesAContourWithItsHole) {
  // 20 x 10 outside, walls 1 (horizontal) and 0.5 (vertical):
  // 200 - 9 18 = 38.
  const OutlinePtr o(Build_RHS_Outline(20, 10, 1, 0.5));
  ASSERT_EQ(Build_Contour_Set(o.get(), CONTOUR_COARSE), 1);
  EXPECT_EQ(Get_Contour_Hole_Count(0), 1);
  EXPECT_NEAR(Get_Contour_Area(0), 38.0, 1e-6);
  // Shifted by the centroid: the outline spans -5 to 5 and -10 to 10.
  double ymin, ymax, zmin, zmax;
  ASSERT_EQ(Get_Contour_Set_Extent(&ymin, &ymax, &zmin, &zmax), 1);
  EXPECT_NEAR(ymin, -5, 1e-9);
  EXPECT_NEAR(ymax, 5, 1e-9);
  EXPECT_NEAR(zmin, -10, 1e-9);
  EXPECT_NEAR(zmax, 10, 1e-9);
}

/* ---- outline polygons ---- */

TEST_F(SectionContours, OutlinePolygonsSetTheBoundingBoxOfTheTrueShape) {
  const OutlinePtr o(Build_I_Outline(20, 10, 8, 1, 2, 0.5));
  ASSERT_EQ(Calc_Section_Outline_Polygons(o.get()), DWQB_OK);
  EXPECT_NEAR(o->ymin, 0, 1e-9);
  EXPECT_NEAR(o->ymax, 10, 1e-9);
  EXPECT_NEAR(o->zmin, 0, 1e-9);
  EXPECT_NEAR(o->zmax, 20, 1e-9);
  for (int i = 0; i < o->line_count; ++i) EXPECT_GE(o->lines[i].point_count, 2) << i;
  // Computed twice: the old points are replaced, not added to.
  const int first = o->lines[2].point_count;
  Calc_Section_Outline_Polygons(o.get());
  EXPECT_EQ(o->lines[2].point_count, first);
}

/* ---- outlines from dimensions ---- */

TEST(ParametricOutlines, NodeAndLineCountsAndPlacement) {
  const OutlinePtr i(Build_I_Outline(20, 10, 8, 1, 2, 0.5));
  ASSERT_EQ(i->node_count, 6);
  ASSERT_EQ(i->line_count, 5);
  EXPECT_EQ(i->nodes[1].y, 5.0);  // the web at max(b_1, b_2)/2
  EXPECT_EQ(i->nodes[1].z, 0.5);
  EXPECT_EQ(i->nodes[4].z, 19.0);
  EXPECT_EQ(i->nodes[3].y, 9.0);  // flange 2 is 8 wide about the web
  EXPECT_EQ(i->nodes[1].use, 3);

  const OutlinePtr flat(Build_Flat_Outline(12, 2));
  ASSERT_EQ(flat->node_count, 2);
  ASSERT_EQ(flat->line_count, 1);
  EXPECT_EQ(flat->nodes[0].y, 1.0);
  EXPECT_EQ(flat->nodes[0].z, 0.0);
  EXPECT_EQ(flat->nodes[1].y, 1.0);
  EXPECT_EQ(flat->nodes[1].z, 12.0);
  EXPECT_EQ(flat->lines[0].t_a, 2.0);

  struct Case {
    const char* name;
    SectionOutline* outline;
    int nodes, lines;
  } cases[] = {
      {"box with overhangs", Build_Box_Girder_Outline(30, 20, 1, 0.8, 3), 8, 8},
      {"closed box", Build_Box_Girder_Outline(30, 20, 1, 0.8, 0.3), 4, 4},
      {"box, top flange overhanging", Build_Box_Girder_Outline_Unequal(30, 20, 1, 3, 14, 1, 0, 0.8), 6, 6},
      {"box variant", Build_Box_Girder_Outline_Variant(30, 20, 1, 1, 0.8, 3, 3), 8, 8},
      {"RHS", Build_RHS_Outline(20, 10, 1, 0.5), 4, 4},
      {"channel", Build_Channel_Outline(20, 8, 1, 0.6), 4, 3},
      {"T", Build_T_Outline(10, 10, 1, 0.6), 4, 3},
      {"angle", Build_Angle_Outline(10, 8, 1, 0.8), 3, 2},
      {"Z", Build_Z_Outline(20, 10, 1, 0.6), 4, 3},
      {"circle", Build_Round_Outline(10, 10, 0.5), 2, 2},
      {"oval", Build_Round_Outline(10, 6, 0.5), 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OutlinePtr o(c.outline);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->node_count, c.nodes);
    EXPECT_EQ(o->line_count, c.lines);
    int uses = 0;
    for (int k = 0; k < o->node_count; ++k) uses += o->nodes[k].use;
    EXPECT_EQ(uses, 2 * c.lines);  // every node counts the lines at it
  }
}

TEST(ParametricOutlines, ChannelAngleAndTPlacement) {
  const OutlinePtr u(Build_Channel_Outline(20, 8, 1, 0.6));
  EXPECT_EQ(u->nodes[0].y, 0.0);
  EXPECT_NEAR(u->nodes[1].y, 7.7, 1e-6);  // b - t_w/2
  const OutlinePtr l(Build_Angle_Outline(10, 8, 1, 0.8));
  EXPECT_NEAR(l->nodes[0].y, 7.6, 1e-12);  // b - t_v/2 from z 0
  EXPECT_EQ(l->nodes[0].z, 0.0);
  EXPECT_NEAR(l->nodes[2].z, 9.5, 1e-12);  // h - t_h/2 to y 0
  EXPECT_EQ(l->nodes[2].y, 0.0);
  EXPECT_EQ(l->lines[0].t_a, 0.8);
  EXPECT_EQ(l->lines[1].t_a, 1.0);
  const OutlinePtr t(Build_T_Outline(10, 10, 1, 0.6));
  EXPECT_EQ(t->nodes[3].y, 5.0);
  EXPECT_EQ(t->nodes[3].z, 10.0);
}

/* ---- plots and bodies ---- */

TEST_F(SectionContours, PlotOfAContourSetFillsContoursAndHolesThenDrawsEdges) {
  Begin_Contour_Polygons(2, 0);
  Next_Contour_Polygon();
  for (auto [y, z] : {std::pair{0, 0}, {4, 0}, {0, 4}}) Add_Contour_Point(y, z, 0);
  Close_Contour_Polygon();
  Finish_Contour_Set();
  MemFile out;
  Plot_Contour_Set(out.get());
  EXPECT_EQ(out.Text(),
            " 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
            " 0.000000 0.000000\n 4.000000 0.000000\n 0.000000 4.000000\n 0.000000 0.000000\n"
            " 20  0\n"
            "1 0.000000 0.000000 4.000000 0.000000\n"
            "1 4.000000 0.000000 0.000000 4.000000\n"
            "1 0.000000 4.000000 0.000000 0.000000\n");
}

TEST_F(SectionContours, SectionBodyWritesSideFacesThenBothEnds) {
  // A triangle (0,0), (100,0), (0,100) cm extruded from the origin to
  // x = 2 m, y axis of the section along global y, z along global z.
  Begin_Contour_Polygons(1, 0);
  Next_Contour_Polygon();
  for (auto [y, z] : {std::pair{0, 0}, {100, 0}, {0, 100}}) Add_Contour_Point(y, z, 0);
  Close_Contour_Polygon();
  Finish_Contour_Set();
  const double start[3] = {0, 0, 0}, end[3] = {2, 0, 0};
  const double axes[2][3] = {{0, 1, 0}, {0, 0, 1}};
  MemFile out;
  ASSERT_EQ(Write_Section_Body(nullptr, out.get(), 7, 0, start, end, axes), 5);
  const std::string text = out.Text();
  // First side face: the edge (0,0)-(100,0) faces -z.
  EXPECT_EQ(text.substr(0, text.find(" 0 0.00000 0.00000 0.00000 2.00000 0.00000 0.00000\n")),
            "4 7 1\n0.00000 0.00000 -1.00000\n");
  // The start face looks back along the axis, the end face along it; the
  // last row of each carries 999.
  EXPECT_NE(text.find("3 7 0\n-1.00000 0.00000 0.00000\n"), std::string::npos);
  EXPECT_NE(text.find("3 7 0\n1.00000 0.00000 0.00000\n"), std::string::npos);
  EXPECT_NE(text.find(" 999 0.00000 0.00000 1.00000 0.00000 0.00000 0.00000\n"), std::string::npos);
  EXPECT_EQ(Write_Section_Body(nullptr, nullptr, 7, 0, start, end, axes), 0);
}

}  // namespace section_contours_test
