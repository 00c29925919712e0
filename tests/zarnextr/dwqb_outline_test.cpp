// Outlines of the lines of thin-walled sections: faces cut where they meet
// at corners, rounding arcs, cuts across lines in line, square and rotated
// free ends, bare lines passed over, points between centreline and outline,
// and every outline closing on itself.  Corner points are worked out by
// hand from the face lines.
#include <cmath>
#include <string>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_topology.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_outline_test {

namespace {

const double kRoot2 = std::sqrt(2.0);

class Outline : public ThinWalled {
 protected:
  // Topology first: the corners take their neighbours from it.
  std::string Build_Outlines() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
  }

  static DWQBLineParams Params(double t) {
    DWQBLineParams p = {};
    p.ta = p.te = t;
    return p;
  }

  // One line (0,0)-(10,0) between nodes 1 and 2, alone.
  void Build_Free_Line(const DWQBLineParams& p) {
    Add_DWQB_Node(1, 0.0, 0.0);
    Add_DWQB_Node(2, 10.0, 0.0);
    Add_DWQB_Line(1, 0, 1, 2, &p);
  }

  // Line 1 from (0,10) down to (0,0), line 2 from there to (10,0), t = 1.
  void Build_Corner(const DWQBLineParams& p1, const DWQBLineParams& p2) {
    Add_DWQB_Node(1, 0.0, 10.0);
    Add_DWQB_Node(2, 0.0, 0.0);
    Add_DWQB_Node(3, 10.0, 0.0);
    Add_DWQB_Line(1, 0, 1, 2, &p1);
    Add_DWQB_Line(2, 0, 2, 3, &p2);
  }
};

const DWQBLineOutline& Piece(int line, int k) { return Find_DWQB_Line(line)->outlines[k]; }

void Expect_Point(const DWQBLineOutline& piece, double s, double y, double z, double tol = 1e-9) {
  double py, pz;
  Get_DWQB_Outline_Point(s, &piece, &py, &pz);
  EXPECT_NEAR(py, y, tol) << "piece " << (piece.flags & DWQB_OUTLINE_CODE) << " at " << s;
  EXPECT_NEAR(pz, z, tol) << "piece " << (piece.flags & DWQB_OUTLINE_CODE) << " at " << s;
}

// Piece k ends where piece k + 1 begins, piece 9 where piece 0 begins.
void Expect_Closed_Outlines() {
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    for (int k = 0; k < DWQB_OUTLINE_COUNT; ++k) {
      const DWQBLineOutline& piece = line->outlines[k];
      const DWQBLineOutline& next = line->outlines[(k + 1) % DWQB_OUTLINE_COUNT];
      EXPECT_TRUE(piece.flags & DWQB_OUTLINE_COMPUTED) << line->id << "/" << k;
      EXPECT_EQ(piece.flags & DWQB_OUTLINE_CODE, uint32_t(k));
      double y1, z1, y2, z2;
      Get_DWQB_Outline_Point(1.0, &piece, &y1, &z1);
      Get_DWQB_Outline_Point(-1.0, &next, &y2, &z2);
      EXPECT_NEAR(y1, y2, 1e-9) << "line " << line->id << " piece " << k;
      EXPECT_NEAR(z1, z2, 1e-9) << "line " << line->id << " piece " << k;
    }
  }
}

TEST_F(Outline, FacesMeetWhereTheyCrossAndTheCornersArePoints) {
  Build_Corner(Params(1.0), Params(1.0));
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Closed_Outlines();
  // Outer corner: line 1's west face y = -0.5 meets line 2's south face.
  Expect_Point(Piece(1, 3), -1.0, -0.5, -0.5);
  Expect_Point(Piece(2, 1), -1.0, -0.5, -0.5);
  // Inner corner: line 1's east face y = 0.5 meets line 2's north face.
  Expect_Point(Piece(1, 6), -1.0, 0.5, 0.5);
  Expect_Point(Piece(2, 8), -1.0, 0.5, 0.5);
  for (auto [line, k] : {std::pair{1, 3}, {1, 6}, {2, 1}, {2, 8}})
    EXPECT_EQ(Piece(line, k).flags, 0x90000000u | k) << line << "/" << k;
  // End faces at the shared node lie at a node with neighbours; the free
  // ends are cut square.
  EXPECT_EQ(Piece(1, 4).flags, 0x50000004u);
  EXPECT_EQ(Piece(2, 0).flags, 0x50000000u);
  EXPECT_EQ(Piece(1, 0).flags, 0x10000000u);
  Expect_Point(Piece(1, 0), 1.0, -0.5, 10.0);
  Expect_Point(Piece(1, 9), -1.0, 0.5, 10.0);
  Expect_Point(Piece(2, 4), -1.0, 10.0, -0.5);
  Expect_Point(Piece(2, 5), 1.0, 10.0, 0.5);
  // The faces follow their line.
  EXPECT_EQ(Piece(2, 2).line, Find_DWQB_Line(2));
  EXPECT_EQ(Piece(2, 2).flags, 0x10000002u);
}

TEST_F(Outline, RoundedCornersAreArcsSplitAtTheirApex) {
  // Radius 1 at either corner of the right angle.  Inner corner (line 1 at
  // its end on side 2, line 2 at its start on side 2): the faces y = 0.5
  // and z = 0.5 moved by 1 away from the lines meet at the centre (1.5, 1.5).
  // Outer corner (both on side 1): the faces y = -0.5 and z = -0.5 moved by
  // 1 into the material meet at (0.5, 0.5).  The apex lies 1 from the
  // centre towards the corner; each half arc spans 45°: rise 1 - cos 22.5°
  // = 0.07612, to the left of its chord where the outline turns right.
  struct Case {
    const char* what;
    int inner;
    int arriving, arriving_piece, leaving, leaving_piece;
    double cy, cz;            // centre
    double py, pz, qy, qz;    // tangent points on the arriving and leaving line
    double rise_sign;
  };
  for (const Case& c : {Case{"inner", 1, 2, 8, 1, 6, 1.5, 1.5, 1.5, 0.5, 0.5, 1.5, 1.0},
                        Case{"outer", 0, 1, 3, 2, 1, 0.5, 0.5, -0.5, 0.5, 0.5, -0.5, -1.0}}) {
    SCOPED_TRACE(c.what);
    Reset_DWQB();
    DWQBLineParams p1 = Params(1.0), p2 = Params(1.0);
    (c.inner ? p1.radius_end_2 : p1.radius_end_1) = 1.0;
    (c.inner ? p2.radius_start_2 : p2.radius_start_1) = 1.0;
    Build_Corner(p1, p2);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Closed_Outlines();
    const double apex = c.cy - 1.0 / kRoot2;
    const DWQBLineOutline& into = Piece(c.arriving, c.arriving_piece);
    const DWQBLineOutline& out = Piece(c.leaving, c.leaving_piece);
    Expect_Point(into, -1.0, c.py, c.pz);
    Expect_Point(into, 1.0, apex, apex);
    Expect_Point(out, -1.0, apex, apex);
    Expect_Point(out, 1.0, c.qy, c.qz);
    for (const DWQBLineOutline* half : {&into, &out}) {
      EXPECT_EQ(half->flags & 0xF0000000u, 0x30000000u);
      EXPECT_EQ(half->pieces, 20);
      EXPECT_NEAR(half->rise, c.rise_sign * (1.0 - std::cos(M_PI / 8.0)), 1e-9);
      double y, z;  // its middle lies on the circle
      Get_DWQB_Outline_Point(0.0, half, &y, &z);
      EXPECT_NEAR(std::hypot(y - c.cy, z - c.cz), 1.0, 1e-9);
    }
    // The end faces run between the node and the apex, which lies half
    // way out on the lines' faces.
    Expect_Point(Piece(c.arriving, c.arriving_piece + 1), -1.0, apex, apex);
    EXPECT_DOUBLE_EQ(Piece(c.arriving, c.arriving_piece + 1).c1, c.inner ? 0.5 : -0.5);
  }
}

TEST_F(Outline, DifferentRadiiAtOneCornerAreReportedAndAveraged) {
  DWQBLineParams p1 = Params(1.0), p2 = Params(1.0);
  p1.radius_end_2 = 1.0;
  p2.radius_start_2 = 2.0;
  Build_Corner(p1, p2);
  // Line 2 arrives at the inner corner, line 1 leaves it.  Radius 1.5:
  // centre (2, 2), apex 2 - 1.5/√2 = 0.93934.
  EXPECT_EQ(Build_Outlines(), "_Line_Outline(2->1): rad_l = 2.000 != rad_r = 1.000\n");
  const double apex = 2.0 - 1.5 / kRoot2;
  Expect_Point(Piece(2, 8), 1.0, apex, apex);
  Expect_Point(Piece(2, 8), -1.0, 2.0, 0.5);
  Expect_Closed_Outlines();
}

TEST_F(Outline, LinesInLineAreCutSquareThroughTheirNode) {
  // (0,0)-(10,0)-(20,0): the faces are cut by the line y = 10, each at its
  // own half thickness; radii there make no arc.
  for (double t2 : {1.0, 2.0}) {
    SCOPED_TRACE(t2);
    Reset_DWQB();
    Add_DWQB_Node(1, 0.0, 0.0);
    Add_DWQB_Node(2, 10.0, 0.0);
    Add_DWQB_Node(3, 20.0, 0.0);
    DWQBLineParams p1 = Params(1.0), p2 = Params(t2);
    p1.radius_end_1 = p2.radius_start_1 = 0.5;
    Add_DWQB_Line(1, 0, 1, 2, &p1);
    Add_DWQB_Line(2, 0, 2, 3, &p2);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Closed_Outlines();
    Expect_Point(Piece(1, 3), 1.0, 10.0, -0.5);
    Expect_Point(Piece(2, 1), -1.0, 10.0, -0.5 * t2);
    Expect_Point(Piece(1, 6), -1.0, 10.0, 0.5);
    Expect_Point(Piece(2, 8), 1.0, 10.0, 0.5 * t2);
    EXPECT_EQ(Piece(1, 3).flags, 0x90000003u);
    EXPECT_EQ(Piece(2, 1).flags, 0x90000001u);
  }
}

TEST_F(Outline, FreeEndsAreCutSquareOrRotated) {
  // Cut rotated by 0.5 rad at the start of (0,0)-(10,0), t = 1: the cut
  // runs through the node in the direction (-sin 0.5, cos 0.5) and meets
  // z = ±0.5 at y = ∓0.5 tan 0.5 = ∓0.27315.
  DWQBLineParams p = Params(1.0);
  p.cut_start = 0.5;
  Build_Free_Line(p);
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Closed_Outlines();
  const double d = 0.5 * std::tan(0.5);
  Expect_Point(Piece(1, 0), -1.0, 0.0, 0.0);
  Expect_Point(Piece(1, 0), 1.0, d, -0.5);
  Expect_Point(Piece(1, 9), -1.0, -d, 0.5);
  Expect_Point(Piece(1, 4), -1.0, 10.0, -0.5);  // the end stays square
  EXPECT_NEAR(Piece(1, 2).xi1, -1.0 + d / 5.0, 1e-9);
}

TEST_F(Outline, ARotatedCutAlongTheLineFindsNoFaceAndStaysSquare) {
  DWQBLineParams p = Params(1.0);
  p.cut_start = M_PI / 2.0;  // parallel to both faces
  Build_Free_Line(p);
  const std::string failed =
      "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 1, Rot = 1.571, "
      "Linie 1\n"
      "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n";
  EXPECT_EQ(Build_Outlines(), failed + failed);  // side 1, then side 2
  Expect_Closed_Outlines();
  Expect_Point(Piece(1, 0), 1.0, 0.0, -0.5);
  Expect_Point(Piece(1, 9), -1.0, 0.0, 0.5);
}

TEST_F(Outline, ARoundedFreeEndTurnsFromTheCutOntoTheFace) {
  // t = 2, radius 0.5 at the start on side 1: cut y = 0 and face z = -1,
  // moved into the material, meet at (0.5, -0.5); the arc runs from
  // (0, -0.5) on the cut to (0.5, -1) on the face, a quarter circle with
  // rise 0.5 - 0.5 cos 45° to the right of its chord, apex at 0.5 - 0.5/√2.
  DWQBLineParams p = Params(2.0);
  p.radius_start_1 = 0.5;
  Build_Free_Line(p);
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Closed_Outlines();
  Expect_Point(Piece(1, 0), -1.0, 0.0, 0.0);
  Expect_Point(Piece(1, 0), 1.0, 0.0, -0.5);
  const DWQBLineOutline& arc = Piece(1, 1);
  EXPECT_EQ(arc.flags, 0x30000001u);
  EXPECT_EQ(arc.pieces, 20);
  EXPECT_NEAR(arc.rise, -(0.5 - 0.5 / kRoot2), 1e-9);
  Expect_Point(arc, 1.0, 0.5, -1.0);
  Expect_Point(arc, 0.0, 0.5 - 0.5 / kRoot2, -0.5 - 0.5 / kRoot2);
  // The other side keeps its square corner.
  Expect_Point(Piece(1, 9), -1.0, 0.0, 1.0);
}

TEST_F(Outline, BareLinesArePassedOverAndGetPlainEnds) {
  // At the node (0,0): line 1 (bare, listed first) leaves upwards, line 2
  // arrives from (-10,-10) at 45°, line 3 leaves east; t = 1.  Lines 2 and
  // 3 form their corners as if the bare line were not there: line 2's
  // faces z = y ± 0.7071 meet line 3's faces z = ∓0.5 ... at
  // (0.5 - 0.7071, 0.5) above and (0.7071 - 0.5, -0.5) below.
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 0.0, 10.0);
  Add_DWQB_Node(3, -10.0, -10.0);
  Add_DWQB_Node(4, 10.0, 0.0);
  DWQBLineParams p = Params(1.0);
  Add_DWQB_Line(1, 1, 1, 2, &p);
  Add_DWQB_Line(2, 0, 3, 1, &p);
  Add_DWQB_Line(3, 0, 1, 4, &p);
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Closed_Outlines();
  const double h = 0.5 * kRoot2;
  Expect_Point(Piece(2, 6), -1.0, 0.5 - h, 0.5);
  Expect_Point(Piece(3, 8), -1.0, 0.5 - h, 0.5);
  Expect_Point(Piece(2, 3), -1.0, h - 0.5, -0.5);
  Expect_Point(Piece(3, 1), -1.0, h - 0.5, -0.5);
  // The bare line ends square at the node, and its faces are points
  // there, not drawn.
  Expect_Point(Piece(1, 0), 1.0, 0.5, 0.0);
  Expect_Point(Piece(1, 9), -1.0, -0.5, 0.0);
  EXPECT_EQ(Piece(1, 1).flags, 0x90000001u);
  EXPECT_EQ(Piece(1, 0).flags, 0x50000000u);  // at a node with neighbours
}

TEST_F(Outline, DepthPointsLieBetweenTheCentrelineAndEitherFace) {
  Build_Free_Line(Params(1.0));
  Build_Outlines();
  const DWQBLine* line = Find_DWQB_Line(1);
  struct Case {
    double xi, d, y, z;
  };
  for (const Case& c : {Case{0.2, -1.0, 6.0, -0.5}, Case{0.2, -0.5, 6.0, -0.25},
                        Case{0.2, 0.0, 6.0, 0.0}, Case{0.2, 0.5, 6.0, 0.25},
                        Case{-1.0, 1.0, 0.0, 0.5}, Case{1.0, -1.0, 10.0, -0.5}}) {
    double y, z;
    Get_DWQB_Line_Depth_Point(line, c.xi, c.d, &y, &z);
    EXPECT_NEAR(y, c.y, 1e-12) << c.xi << " " << c.d;
    EXPECT_NEAR(z, c.z, 1e-12) << c.xi << " " << c.d;
  }
}

}  // namespace

}  // namespace dwqb_outline_test
