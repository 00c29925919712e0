// Geometry of thin-walled lines: straight lines and arcs from their rise,
// points and tangents by natural coordinate and offset, the inverse mapping,
// the points of outline pieces and the end-face check.
#include <cmath>

#include "dwqb_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_geometry_test {

using LineGeometry = ThinWalled;

static DWQBLineGeometry Geometry(double ya, double za, double ye, double ze, double rise,
                                 double ta = 0.0, double te = 0.0) {
  DWQBLineGeometry g;
  Calc_DWQB_Line_Geometry(ya, za, ye, ze, rise, ta, te, 0.001, &g);
  return g;
}

static void Expect_Point(const DWQBLineGeometry& g, double xi, double c, double y, double z) {
  double py = -99.0, pz = -99.0;
  Get_DWQB_Line_Point(xi, c, &g, &py, &pz);
  EXPECT_NEAR(py, y, 1e-12);
  EXPECT_NEAR(pz, z, 1e-12);
}

// A semicircle on the chord (0,0)-(10,0) with rise 5: c = 10, f = 5,
// R = (c² + 4f²)/(8f) = 200/40 = 5, k = (c² - 4f²)/(c² + 4f²) = 0 so
// phi = pi/2; the centre is the chord mid point moved by f - R = 0; length
// 2 R phi = 5 pi = 15.70796; n = trunc(pi/2 · 0.5/√0.006) = trunc(10.14) = 10,
// so 20 pieces.  The apex (xi 0) lies on the left normal: (5, 5).
TEST_F(LineGeometry, ASemicircleFromItsRise) {
  DWQBLineGeometry g = Geometry(0, 0, 10, 0, 5.0);
  EXPECT_DOUBLE_EQ(g.radius, 5.0);
  EXPECT_DOUBLE_EQ(g.phi, M_PI / 2);
  EXPECT_NEAR(g.length, 15.70796, 1e-5);
  EXPECT_EQ(g.pieces, 20);
  EXPECT_DOUBLE_EQ(g.cy, 5.0);
  EXPECT_DOUBLE_EQ(g.cz, 0.0);
  EXPECT_EQ(g.half_chord, 0.0);
  EXPECT_EQ(g.tolerance, 0.001);
  Expect_Point(g, 0.0, 0.0, 5.0, 5.0);
  Expect_Point(g, -1.0, 0.0, 0.0, 0.0);
  Expect_Point(g, 1.0, 0.0, 10.0, 0.0);

  // Rise -5: the same circle to the right of the chord, R and phi negative.
  DWQBLineGeometry m = Geometry(0, 0, 10, 0, -5.0);
  EXPECT_DOUBLE_EQ(m.radius, -5.0);
  EXPECT_DOUBLE_EQ(m.phi, -M_PI / 2);
  EXPECT_EQ(m.pieces, 20);
  EXPECT_NEAR(m.length, 15.70796, 1e-5);
  Expect_Point(m, 0.0, 0.0, 5.0, -5.0);
  Expect_Point(m, -1.0, 0.0, 0.0, 0.0);
}

TEST_F(LineGeometry, ALineIsAnArcWhenItsRiseExceedsAThousandthOfTheChord) {
  struct Case {
    double rise;
    int arc;
  } cases[] = {{0.0009, 0}, {0.001, 0}, {0.0011, 1}, {-0.0011, 1}, {0.0, 0}};
  for (const Case& c : cases) {
    DWQBLineGeometry g = Geometry(0, 0, 0, 1, c.rise);  // chord 1 along z
    SCOPED_TRACE(c.rise);
    EXPECT_EQ(g.pieces > 0, c.arc == 1);
    EXPECT_EQ(g.radius != 0.0, c.arc == 1);
    EXPECT_EQ(g.half_chord, c.arc ? 0.0 : 0.5);
    EXPECT_DOUBLE_EQ(g.direction, M_PI / 2);
  }
  // A tiny arc of opening angle below about 17.7° is one piece.
  EXPECT_EQ(Geometry(0, 0, 0, 1, 0.0011).pieces, 1);
}

// A quarter circle of radius 10 from (10,0) to (0,10) about the origin:
// c = 10√2, f = -(10 - 10 cos 45°) = -2.928932 (bulging away from the
// origin, to the right of the chord); phi = -pi/4, R = -10; pieces:
// trunc(pi/4 · 0.5/√0.006) = 5, so 10.
TEST_F(LineGeometry, AQuarterCircleHasTenPieces) {
  double f = -(10.0 - 10.0 * std::cos(M_PI / 4));
  DWQBLineGeometry g = Geometry(10, 0, 0, 10, f);
  EXPECT_EQ(g.pieces, 10);
  EXPECT_NEAR(g.radius, -10.0, 1e-12);
  EXPECT_NEAR(g.phi, -M_PI / 4, 1e-12);
  EXPECT_NEAR(g.cy, 0.0, 1e-12);
  EXPECT_NEAR(g.cz, 0.0, 1e-12);
  EXPECT_NEAR(g.length, 5.0 * M_PI, 1e-12);
  double s = 10.0 * std::sin(M_PI / 4);
  Expect_Point(g, 0.0, 0.0, s, s);
}

TEST_F(LineGeometry, ADegenerateLineHasNoDirectionAndNoArc) {
  DWQBLineGeometry g = Geometry(2, 3, 2, 3, 1.0, 1.0, 1.0);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.cos, 1.0);
  EXPECT_EQ(g.sin, 0.0);
  EXPECT_EQ(g.pieces, 0);
  EXPECT_EQ(g.radius, 0.0);
  EXPECT_EQ(g.cy, 2.0);
  EXPECT_EQ(g.cz, 3.0);
  Calc_DWQB_Line_Geometry(0, 0, 1, 1, 0, 1, 1, 0.001, nullptr);  // no output: nothing
}

// A straight line (0,0)-(10,0) of thickness 1 to 3: the half thickness at xi
// is (1 + 3)/4 + xi (3 - 1)/4, 1.25 at xi 0.5; the point at xi 0.5 on the
// left face lies 2.5 beyond the middle and 1.25 above.
TEST_F(LineGeometry, PointsOnTheFacesOfATaperedLineAndBack) {
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, 1.0, 3.0);
  const DWQBLineGeometry& g = line->geometry;
  Expect_Point(g, 0.5, 1.0, 7.5, 1.25);
  Expect_Point(g, -1.0, -1.0, 0.0, -0.5);
  Expect_Point(g, 1.0, 1.0, 10.0, 1.5);
  double xi = 0.0, c = 0.0;
  Get_DWQB_Line_Coordinates(line, 7.5, 1.25, &xi, &c);
  EXPECT_DOUBLE_EQ(xi, 0.5);
  EXPECT_DOUBLE_EQ(c, 1.0);

  double y = 9.0, z = 9.0;
  Get_DWQB_Line_Point(0.3, 1.0, nullptr, &y, &z);  // no geometry: the origin
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  Get_DWQB_Line_Point(0.3, 1.0, &g, nullptr, nullptr);
  Get_DWQB_Centre_Point(line, 0.0, &y, &z);
  EXPECT_DOUBLE_EQ(y, 5.0);
  EXPECT_DOUBLE_EQ(z, 0.0);
  Get_DWQB_Geometry_Point(&g, 0.5, &z, &y);  // outputs z first
  EXPECT_DOUBLE_EQ(y, 7.5);
  EXPECT_DOUBLE_EQ(z, 0.0);
}

// On an arc the offset runs along the radius: on the semicircle of radius 5
// with constant thickness 2, the left face at the apex lies at 5 + 1 from the
// centre for R > 0 and the mirrored arc's left face at 5 - 1 below it.
TEST_F(LineGeometry, ArcPointsAcrossTheWallAndTheirCoordinates) {
  struct Case {
    double rise, xi, c, y, z;
  } cases[] = {
      {5.0, 0.0, 1.0, 5.0, 6.0},
      {5.0, 0.0, -1.0, 5.0, 4.0},
      {-5.0, 0.0, 1.0, 5.0, -4.0},
      {-5.0, 0.0, -1.0, 5.0, -6.0},
      {5.0, 0.5, 1.0, 5.0 + 6.0 * std::sin(M_PI / 4), 6.0 * std::cos(M_PI / 4)},
      {-5.0, -0.5, -0.5, 5.0 - 5.5 * std::sin(M_PI / 4), -5.5 * std::cos(M_PI / 4)},
  };
  for (const Case& k : cases) {
    Reset_DWQB();
    DWQBLine* line = Add_Test_Line(0, 0, 10, 0, 2.0, 2.0, k.rise);
    SCOPED_TRACE(k.rise * 10 + k.xi);
    Expect_Point(line->geometry, k.xi, k.c, k.y, k.z);
    double xi = 9.0, c = 9.0;
    Get_DWQB_Line_Coordinates(line, k.y, k.z, &xi, &c);
    EXPECT_NEAR(xi, k.xi, 1e-12);
    EXPECT_NEAR(c, k.c, 1e-12);
  }
}

// The tangent is the derivative of the point by xi; a central difference of
// the points checks it on a tapered arc off the centreline.
TEST_F(LineGeometry, TangentsAreTheDerivativeOfThePoints) {
  DWQBLineGeometry arcs[] = {Geometry(1, 2, 7, -3, 2.5, 1.0, 3.0),
                             Geometry(1, 2, 7, -3, -1.5, 2.0, 0.5),
                             Geometry(1, 2, 7, -3, 0.0, 1.0, 3.0)};
  const double h = 1e-6;
  for (const DWQBLineGeometry& g : arcs) {
    for (double xi : {-0.7, 0.0, 0.4}) {
      for (double c : {-1.0, 0.0, 0.6}) {
        double y1, z1, y2, z2, dy, dz;
        Get_DWQB_Line_Point(xi - h, c, &g, &y1, &z1);
        Get_DWQB_Line_Point(xi + h, c, &g, &y2, &z2);
        Get_DWQB_Line_Tangent(xi, c, &g, &dy, &dz);
        EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-6);
        EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-6);
      }
    }
  }
  // Straight: half the chord along it; (0,0)-(10,0) of thickness 1 to 3
  // widens by c (3 - 1)/4 per unit of xi.
  DWQBLineGeometry s = Geometry(0, 0, 10, 0, 0.0, 1.0, 3.0);
  double dy, dz;
  Get_DWQB_Line_Tangent(0.2, 1.0, &s, &dy, &dz);
  EXPECT_DOUBLE_EQ(dy, 5.0);
  EXPECT_DOUBLE_EQ(dz, 0.5);
}

static DWQBLineOutline Piece(uint32_t flags, double p1y, double p1z, double p2y, double p2z) {
  DWQBLineOutline p = {};
  p.flags = flags;
  p.p1y = p1y;
  p.p1z = p1z;
  p.p2y = p2y;
  p.p2z = p2z;
  return p;
}

TEST_F(LineGeometry, OutlinePiecesAreStraightOrFollowAnArcOrTheirLine) {
  double y, z;
  DWQBLineOutline straight = Piece(DWQB_OUTLINE_COMPUTED, 1, 2, 5, -2);
  Get_DWQB_Outline_Point(-1.0, &straight, &y, &z);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 2.0);
  Get_DWQB_Outline_Point(1.0, &straight, &y, &z);
  EXPECT_EQ(y, 5.0);
  EXPECT_EQ(z, -2.0);
  Get_DWQB_Outline_Point(0.5, &straight, &y, nullptr);
  EXPECT_EQ(y, 4.0);

  // An arc of its own: the semicircle through (0,0) and (10,0) with rise 5.
  DWQBLineOutline own = Piece(DWQB_OUTLINE_COMPUTED | DWQB_OUTLINE_ARC, 0, 0, 10, 0);
  own.rise = 5.0;
  Get_DWQB_Outline_Point(0.0, &own, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);
  EXPECT_NEAR(z, 5.0, 1e-12);

  // A piece on the left face of a line of thickness 2 from xi -1 to 1: at its
  // middle the face point of xi 0.
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, 2.0, 2.0, 5.0);
  DWQBLineOutline face = Piece(DWQB_OUTLINE_COMPUTED | DWQB_OUTLINE_ARC, 0, 0, 0, 0);
  face.line = line;
  face.xi1 = -1.0;
  face.xi2 = 1.0;
  face.c1 = face.c2 = 1.0;
  Get_DWQB_Outline_Point(0.0, &face, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-12);
  EXPECT_NEAR(z, 6.0, 1e-12);

  y = z = 3.0;
  Get_DWQB_Outline_Point(0.0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

TEST_F(LineGeometry, OnlyComputedPiecesCountAndArcsAreWalkedInTwiceTheirPieces) {
  DWQBLineOutline p = Piece(DWQB_OUTLINE_COMPUTED, 0, 0, 1, 0);
  EXPECT_EQ(Is_DWQB_Outline_Valid(&p), 1);
  EXPECT_EQ(Count_DWQB_Outline_Chords(&p), 1);
  p.flags = DWQB_OUTLINE_COMPUTED | DWQB_OUTLINE_INVALID;  // a corner point
  EXPECT_EQ(Is_DWQB_Outline_Valid(&p), 0);
  p.flags = DWQB_OUTLINE_INVALID;
  EXPECT_EQ(Is_DWQB_Outline_Valid(&p), 0);
  p.flags = 0;
  EXPECT_EQ(Is_DWQB_Outline_Valid(&p), 0);
  EXPECT_EQ(Is_DWQB_Outline_Valid(nullptr), 0);
  p.flags = DWQB_OUTLINE_COMPUTED | DWQB_OUTLINE_ARC;
  p.pieces = 10;
  EXPECT_EQ(Count_DWQB_Outline_Chords(&p), 20);
  p.pieces = 0;
  EXPECT_EQ(Count_DWQB_Outline_Chords(&p), 2);
}

// The start end of a line (0,0)->(10,0) of thickness 1: piece 9 runs from
// the left corner (0, 0.5) to the node, piece 0 from the node to the right
// corner (0, -0.5).  The axis from the end node through the start node runs
// along -y; a corner that lies beyond the node on the wrong side of that axis
// becomes the point both halves share.
TEST_F(LineGeometry, AnEndFaceCornerOnTheWrongSideBecomesTheSharedPoint) {
  const uint32_t valid = DWQB_OUTLINE_COMPUTED;
  struct Case {
    double left_z, right_z;  // corners at y = 0
    double shared_z;
  } cases[] = {
      {0.5, -0.5, 0.0},       // both on their own side: unchanged
      {-0.2, -0.5, -0.2},     // the left corner crossed the axis
      {0.5, 0.3, 0.3},        // the right corner crossed it
      {-1e-8, -0.5, 0.0},     // within the slack of 1e-7: unchanged
  };
  for (const Case& c : cases) {
    DWQBLineOutline p9 = Piece(valid, 0, c.left_z, 0, 0);
    DWQBLineOutline p0 = Piece(valid, 0, 0, 0, c.right_z);
    Fix_DWQB_End_Face_Point(&p9, &p0, 10.0, 0.0);
    SCOPED_TRACE(c.left_z);
    EXPECT_EQ(p9.p2z, c.shared_z);
    EXPECT_EQ(p0.p1z, c.shared_z);
    EXPECT_EQ(p9.p2y, 0.0);
  }
  // At the end node the order turns: piece 4 arrives from the right corner
  // (10, -0.5), piece 5 leaves for the left corner (10, 0.5); the axis runs
  // from the start node along +y.
  DWQBLineOutline p4 = Piece(valid, 10, 0.2, 10, 0);  // the right corner crossed
  DWQBLineOutline p5 = Piece(valid, 10, 0, 10, 0.5);
  Fix_DWQB_End_Face_Point(&p4, &p5, 0.0, 0.0);
  EXPECT_EQ(p4.p2z, 0.2);
  EXPECT_EQ(p5.p1z, 0.2);
  DWQBLineOutline invalid = Piece(DWQB_OUTLINE_INVALID, 10, 0.2, 10, 0);
  DWQBLineOutline p5b = Piece(valid, 10, 0, 10, -0.4);
  Fix_DWQB_End_Face_Point(&invalid, &p5b, 0.0, 0.0);  // only two valid halves are checked
  EXPECT_EQ(p5b.p1z, 0.0);
}

}  // namespace dwqb_geometry_test
