// Outlines of the lines of a thin-walled section: each line's two faces at
// half its thickness from the centreline, cut where they meet the faces of
// its angular neighbours, with rounding arcs where the caller gives radii,
// and square or rotated end cuts at free ends.  The ten pieces of a line
// close its outline counter-clockwise (dwqb.h).
//
// A corner joins the face of the arriving line l1, whose outline runs along
// its face into the corner and then back to the node, with the face of the
// leaving line l2, whose outline runs from the node out to the corner and
// then along its face.  Faces are intersected with the hybrid Powell solver;
// whatever fails is reported on standard output and falls back to a simpler
// cut, so that every outline is complete.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "zarnextr/dwqb_topology.h"
#include "zarnextr/hybrj.h"

// ---------------------------------------------------------------------------
// Intersections of two curves, each a line geometry at an offset

static const DWQBLineGeometry* curve[2];
static double curve_offset[2];
static double tolerance2;  // squared distance at which the points meet

static void Set_Curves(const DWQBLineGeometry* g1, double c1, const DWQBLineGeometry* g2,
                       double c2, double tol2) {
  curve[0] = g1;
  curve[1] = g2;
  curve_offset[0] = c1;
  curve_offset[1] = c2;
  tolerance2 = tol2;
}

static void Calc_DWQB_Intersection_Residual(int* n, double* x, double* fvec, double* fjac,
                                            int* ldfjac, int* iflag) {
  assert(*n == 2);
  (void)n;
  if (*iflag == HYBRJ_EVALUATE) {
    double y1, z1, y2, z2;
    Get_DWQB_Line_Point(x[0], curve_offset[0], curve[0], &y1, &z1);
    Get_DWQB_Line_Point(x[1], curve_offset[1], curve[1], &y2, &z2);
    fvec[0] = y1 - y2;
    fvec[1] = z1 - z2;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= tolerance2) *iflag = HYBRJ_STOP;
  } else if (*iflag == HYBRJ_JACOBIAN) {
    double ty, tz;
    Get_DWQB_Line_Tangent(x[0], curve_offset[0], curve[0], &ty, &tz);
    fjac[0] = ty;
    fjac[1] = tz;
    Get_DWQB_Line_Tangent(x[1], curve_offset[1], curve[1], &ty, &tz);
    fjac[*ldfjac] = -ty;
    fjac[*ldfjac + 1] = -tz;
  }
}

// 1 when the points of the two curves at *xi1 and *xi2 meet; both receive
// the last iterate either way.
static int Intersect_DWQB_Curves(double* xi1, double* xi2) {
  int n = 2, ld = 2, limit = 50, info = 0, iterations = 0;
  int work_length = Hybrj_Work_Length(2);
  double x[2] = {*xi1, *xi2}, fvec[2], fjac[4], work[15];
  double tol = std::sqrt(tolerance2) * 0.001;
  Solve_Hybrj1(Calc_DWQB_Intersection_Residual, &n, x, fvec, fjac, &ld, &tol, &limit, &info,
               work, &work_length, &iterations);
  *xi1 = x[0];
  *xi2 = x[1];
  return info == HYBRJ_CONVERGED || info == HYBRJ_STOP;
}

int _Calc_Line_Node_Rot_Outline(const DWQBNode* node, double theta, double* xi,
                                const DWQBLine* line, double c) {
  assert(node && xi && line);
  double length = line->geometry.length;
  DWQBLineGeometry cut;
  Calc_DWQB_Line_Geometry(node->y, node->z, node->y - std::sin(theta) * length,
                          node->z + std::cos(theta) * length, 0.0, 0.0, 0.0, 0.001, &cut);
  Set_Curves(&cut, 0.0, &line->geometry, c, 1e-10);
  double s = 0.0, x = *xi;  // from the middle of the cut
  if (Intersect_DWQB_Curves(&s, &x)) {
    *xi = x;
    return 1;
  }
  std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, "
              "Rot = %.3f, Linie %d\n",
              node->id, theta, line->id);
  return 0;
}

// ---------------------------------------------------------------------------
// Pieces

// A point of an outline with its coordinates on the line it belongs to.
struct Spot {
  double y, z;
  double xi, c;
};

static Spot Spot_On(const DWQBLine* line, double xi, double c) {
  Spot s = {0.0, 0.0, xi, c};
  Get_DWQB_Line_Point(xi, c, &line->geometry, &s.y, &s.z);
  return s;
}

// A point off the line's faces: its xi, and the offset c given or, when c
// is null, its own.
static Spot Spot_At(const DWQBLine* line, double y, double z, const double* c) {
  Spot s = {y, z, 0.0, 0.0};
  Get_DWQB_Line_Coordinates(line, y, z, &s.xi, &s.c);
  if (c) s.c = *c;
  return s;
}

static void Fresh_Piece(DWQBLineOutline* p) {
  *p = DWQBLineOutline{};
  p->flags = DWQB_OUTLINE_INVALID;
  p->xi1 = -1.0;
  p->xi2 = 1.0;
  p->c1 = p->c2 = -1.0;
}

static void Set_Piece(DWQBLineOutline* p, uint32_t flags, const Spot& a, const Spot& b) {
  Fresh_Piece(p);
  p->flags = flags;
  p->p1y = a.y;
  p->p1z = a.z;
  p->p2y = b.y;
  p->p2z = b.z;
  p->xi1 = a.xi;
  p->xi2 = b.xi;
  p->c1 = a.c;
  p->c2 = b.c;
}

// A corner that is no arc: one point, computed but not drawn.
static void Set_Point_Piece(DWQBLineOutline* p, const Spot& a) {
  Set_Piece(p, DWQB_OUTLINE_INVALID | DWQB_OUTLINE_COMPUTED, a, a);
}

// The rise of an arc of radius r from a to b that bulges away from the
// centre; |r| when the chord is longer than the diameter.
static double Arc_Rise(double ay, double az, double by, double bz, double oy, double oz, double r) {
  double dy = by - ay, dz = bz - az;
  double chord2 = dy * dy + dz * dz;
  double root = r * r - chord2 * 0.25;
  double rise = root > 0.0 ? std::fabs(r) - std::sqrt(root) : std::fabs(r);
  double away = -dz * ((ay + by) * 0.5 - oy) + dy * ((az + bz) * 0.5 - oz);  // left normal
  return away < 0.0 ? -rise : rise;
}

static void Set_Arc_Piece(DWQBLineOutline* p, const Spot& a, const Spot& b, double rise) {
  Set_Piece(p, DWQB_OUTLINE_COMPUTED | DWQB_OUTLINE_ARC, a, b);
  p->rise = rise;
  DWQBLineGeometry arc;
  Calc_DWQB_Line_Geometry(a.y, a.z, b.y, b.z, rise, 0.0, 0.0, 0.001, &arc);
  if (std::fabs(rise) <= 0.001 * arc.length) return;  // flat enough: no chords of its own
  int n = int(std::fabs(arc.phi) * 0.5 / std::sqrt(6.0 * 0.001));
  p->pieces = 2 * n < 20 ? 20 : 2 * n;
}

// ---------------------------------------------------------------------------
// Ends of lines at a node

static double Face_Offset(int side) { return side & 0x2 ? 1.0 : -1.0; }

// The node end of a line in a corner: the arriving line's side-1 pieces lie
// at its end, the leaving line's at its start (and the reverse on side 2),
// which holds for a line from the node to itself as well.
static double Node_Xi(int side, int arriving) {
  int at_end = (side & 0x2) ? !arriving : arriving;
  return at_end ? 1.0 : -1.0;
}

static double Corner_Radius(const DWQBLine* line, double node_xi, int side) {
  const DWQBLineParams* p = &line->param;
  if (node_xi < 0.0) return side & 0x2 ? p->radius_start_2 : p->radius_start_1;
  return side & 0x2 ? p->radius_end_2 : p->radius_end_1;
}

// The direction from the node into the line, unit length.
static void Into_Line(const DWQBLine* line, double node_xi, double* uy, double* uz) {
  double ty, tz;
  Get_DWQB_Line_Tangent(node_xi, 0.0, &line->geometry, &ty, &tz);
  double len = std::sqrt(ty * ty + tz * tz);
  if (len == 0.0) len = 1.0;
  double s = node_xi < 0.0 ? 1.0 : -1.0;
  *uy = s * ty / len;
  *uz = s * tz / len;
}

// The end face between the node and a corner, in the sense of the outline.
static void Set_End_Face(DWQBLineOutline* end_face, int arriving, const Spot& node,
                         const Spot& corner) {
  if (arriving)
    Set_Piece(end_face, DWQB_OUTLINE_COMPUTED, corner, node);
  else
    Set_Piece(end_face, DWQB_OUTLINE_COMPUTED, node, corner);
}

// A free end: the face point at the node end, moved along the face to a
// rotated cut, with the convex corner between cut and face rounded.  A line
// of type 1 gets the plain face point.
static void Free_End(const DWQBNode* node, DWQBLine* line, int side, int arriving,
                     DWQBLineOutline* transition, DWQBLineOutline* end_face) {
  const int plain = line->type == 1;
  const DWQBLineGeometry* g = &line->geometry;
  double node_xi = Node_Xi(side, arriving);
  double c = Face_Offset(side);
  double xi = node_xi;
  double cut = node_xi < 0.0 ? line->param.cut_start : line->param.cut_end;
  if (!plain && std::fabs(cut) > 1e-6) {
    double theta = g->direction + (node_xi < 0.0 ? g->phi : -g->phi) + cut;
    if (!_Calc_Line_Node_Rot_Outline(node, theta, &xi, line, c)) {
      std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
      xi = node_xi;
    }
  }
  Spot at_node = {node->y, node->z, node_xi, 0.0};
  Spot face = Spot_On(line, xi, c);
  double r = plain ? 0.0 : Corner_Radius(line, node_xi, side);
  if (r > 1e-6) {
    // Cut and face, each moved by r into the material, meet at the centre.
    double uy, uz;
    Into_Line(line, node_xi, &uy, &uz);
    double ny = -(face.z - node->z), nz = face.y - node->y;  // left of the cut
    double c_cut = ny * uy + nz * uz > 0.0 ? 1.0 : -1.0;
    DWQBLineGeometry cut_line, moved = *g;
    Calc_DWQB_Line_Geometry(node->y, node->z, face.y, face.z, 0.0, 2.0 * r, 2.0 * r, 0.001,
                            &cut_line);
    moved.h_mid -= r;
    Set_Curves(&cut_line, c_cut, &moved, c, 1e-10);
    double s = 1.0, x = xi;
    if (Intersect_DWQB_Curves(&s, &x)) {
      double ty, tz, oy, oz;
      Get_DWQB_Line_Point(s, 0.0, &cut_line, &ty, &tz);
      Get_DWQB_Line_Point(s, c_cut, &cut_line, &oy, &oz);
      Spot on_cut = Spot_At(line, ty, tz, nullptr);
      Spot on_face = Spot_On(line, x, c);
      if (arriving)
        Set_Arc_Piece(transition, on_face, on_cut,
                      Arc_Rise(on_face.y, on_face.z, on_cut.y, on_cut.z, oy, oz, r));
      else
        Set_Arc_Piece(transition, on_cut, on_face,
                      Arc_Rise(on_cut.y, on_cut.z, on_face.y, on_face.z, oy, oz, r));
      Set_End_Face(end_face, arriving, at_node, on_cut);
      return;
    }
    if (arriving)
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                  line->id, node->id);
    else
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                  node->id, line->id);
  }
  Set_Point_Piece(transition, face);
  Set_End_Face(end_face, arriving, at_node, face);
}

// The unit tangent of a line at its node end, pointing into the node for the
// arriving line and out of it for the leaving one.
static void Corner_Tangent(const DWQBLine* line, double node_xi, int arriving, double* ty,
                           double* tz) {
  double uy, uz;
  Into_Line(line, node_xi, &uy, &uz);
  *ty = arriving ? -uy : uy;
  *tz = arriving ? -uz : uz;
}

void _Line_Outline(DWQBNode* node, DWQBLine* l1, int side1, DWQBLineOutline* transition1,
                   DWQBLineOutline* end_face1, DWQBLine* l2, int side2,
                   DWQBLineOutline* end_face2, DWQBLineOutline* transition2) {
  assert(node);
  if (!l1 || !l2 || l1->type == 1 || l2->type == 1) {
    if (l1) Free_End(node, l1, side1, 1, transition1, end_face1);
    if (l2) Free_End(node, l2, side2, 0, transition2, end_face2);
    return;
  }
  const double xi1 = Node_Xi(side1, 1), xi2 = Node_Xi(side2, 0);
  const double c1 = Face_Offset(side1), c2 = Face_Offset(side2);
  double t1y, t1z, t2y, t2z;
  Corner_Tangent(l1, xi1, 1, &t1y, &t1z);
  Corner_Tangent(l2, xi2, 0, &t2y, &t2z);
  const double cross = t1y * t2z - t1z * t2y;

  double x1 = xi1, x2 = xi2;
  int met = 0;
  if (std::fabs(cross) > 0.01) {
    Set_Curves(&l1->geometry, c1, &l2->geometry, c2, 1e-10);
    met = Intersect_DWQB_Curves(&x1, &x2);
    if (!met) {
      std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                  node->id, l1->id, l2->id);
      x1 = xi1;
      x2 = xi2;
    }
  }
  if (!met) {
    // Nearly in line: both faces are cut square to the mean direction.
    double sy = t1y + t2y, sz = t1z + t2z;
    double theta = std::fabs(sy) + std::fabs(sz) > 1e-6 ? std::atan2(sz, sy) : std::atan2(t1z, t1y);
    _Calc_Line_Node_Rot_Outline(node, theta, &x1, l1, c1);
    _Calc_Line_Node_Rot_Outline(node, theta, &x2, l2, c2);
  }
  Spot corner1 = Spot_On(l1, x1, c1), corner2 = Spot_On(l2, x2, c2);
  Spot at_node1 = {node->y, node->z, xi1, 0.0}, at_node2 = {node->y, node->z, xi2, 0.0};

  double r1 = Corner_Radius(l1, xi1, side1), r2 = Corner_Radius(l2, xi2, side2);
  double r = r2;
  if (std::fabs(r1 - r2) > 1e-6) {
    std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l1->id, l2->id, r1, r2);
    r = (r1 + r2) * 0.5;
  }
  if (met && r > 1e-6) {
    // Both faces moved by r to the side of the corner's inside meet at the
    // centre of the rounding arc.
    double rs = cross > 0.0 ? r : -r;
    DWQBLineGeometry g1 = l1->geometry, g2 = l2->geometry;
    g1.h_mid -= rs;
    g2.h_mid -= rs;
    Set_Curves(&g1, c1, &g2, c2, 1e-10);
    double y1 = x1, y2 = x2;
    if (Intersect_DWQB_Curves(&y1, &y2)) {
      double oy, oz;
      Get_DWQB_Line_Point(y1, c1, &g1, &oy, &oz);
      Spot p1 = Spot_On(l1, y1, c1), p2 = Spot_On(l2, y2, c2);
      DWQBLineGeometry arc;
      Calc_DWQB_Line_Geometry(p1.y, p1.z, p2.y, p2.z, Arc_Rise(p1.y, p1.z, p2.y, p2.z, oy, oz, r),
                              0.0, 0.0, 0.001, &arc);
      double ay, az;
      Get_DWQB_Line_Point(0.0, 0.0, &arc, &ay, &az);
      const double half1 = c1 * 0.5, half2 = c2 * 0.5;  // by convention at the apex
      Spot apex1 = Spot_At(l1, ay, az, &half1), apex2 = Spot_At(l2, ay, az, &half2);
      Set_Arc_Piece(transition1, p1, apex1, Arc_Rise(p1.y, p1.z, ay, az, oy, oz, r));
      Set_End_Face(end_face1, 1, at_node1, apex1);
      Set_End_Face(end_face2, 0, at_node2, apex2);
      Set_Arc_Piece(transition2, apex2, p2, Arc_Rise(ay, az, p2.y, p2.z, oy, oz, r));
      return;
    }
    std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, "
                "Linien %d und %d\n",
                node->id, l1->id, l2->id);
  }
  Set_Point_Piece(transition1, corner1);
  Set_End_Face(end_face1, 1, at_node1, corner1);
  Set_End_Face(end_face2, 0, at_node2, corner2);
  Set_Point_Piece(transition2, corner2);
}

// ---------------------------------------------------------------------------
// All outlines

// The four corners of a line: its side at a node, the neighbour link that
// faces that side, and its two pieces there.
struct CornerOfLine {
  int at_end;
  int side;          // outline side code
  int arriving;      // the line is l1 of the corner
  int use_next;      // the neighbour is the next line in angle order, else the previous
  int transition, end_face;
};
static const CornerOfLine corners[4] = {
    {0, DWQB_OUTLINE_SIDE_1, 0, 0, 1, 0},  // side 1 at the start
    {1, DWQB_OUTLINE_SIDE_1, 1, 1, 3, 4},  // side 1 at the end
    {1, DWQB_OUTLINE_SIDE_2, 0, 0, 6, 5},  // side 2 at the end
    {0, DWQB_OUTLINE_SIDE_2, 1, 1, 8, 9},  // side 2 at the start
};

static DWQBLine* Link_At(const DWQBLine* line, const DWQBNode* node, int use_next) {
  if (line->start == node) return use_next ? line->start_next : line->start_prev;
  if (line->end == node) return use_next ? line->end_next : line->end_prev;
  return nullptr;
}

// The angular neighbour facing a corner, past lines of type 1; null for a
// free end.
static DWQBLine* Find_Neighbour(DWQBLine* line, const DWQBNode* node, int use_next) {
  DWQBLine* other = line->type == 1 ? nullptr : Link_At(line, node, use_next);
  for (int passed = 0; other && other != line && passed < DWQB_MAX_LINES_AT_NODE; ++passed) {
    if (other->start != node && other->end != node) {
      std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
      return nullptr;
    }
    if (other->type != 1) return other;
    other = Link_At(other, node, use_next);
  }
  return nullptr;
}

static void Outline_Corner(DWQBLine* line, const CornerOfLine* k) {
  DWQBNode* node = k->at_end ? line->end : line->start;
  DWQBLine* other = Find_Neighbour(line, node, k->use_next);
  DWQBLineOutline* o = line->outlines;
  if (!other) {
    if (k->arriving)
      _Line_Outline(node, line, k->side, &o[k->transition], &o[k->end_face], nullptr, 0, nullptr,
                    nullptr);
    else
      _Line_Outline(node, nullptr, 0, nullptr, nullptr, line, k->side, &o[k->end_face],
                    &o[k->transition]);
    return;
  }
  // The neighbour's pieces that face the same corner.
  DWQBLineOutline* n = other->outlines;
  int starts = other->start == node;
  if (k->arriving) {  // the neighbour leaves: its start side 1 or its end side 2
    if (starts)
      _Line_Outline(node, line, k->side, &o[k->transition], &o[k->end_face], other,
                    DWQB_OUTLINE_SIDE_1, &n[0], &n[1]);
    else
      _Line_Outline(node, line, k->side, &o[k->transition], &o[k->end_face], other,
                    DWQB_OUTLINE_SIDE_2, &n[5], &n[6]);
  } else {  // the neighbour arrives: its start side 2 or its end side 1
    if (starts)
      _Line_Outline(node, other, DWQB_OUTLINE_SIDE_2, &n[8], &n[9], line, k->side,
                    &o[k->end_face], &o[k->transition]);
    else
      _Line_Outline(node, other, DWQB_OUTLINE_SIDE_1, &n[3], &n[4], line, k->side,
                    &o[k->end_face], &o[k->transition]);
  }
}

// A face piece along the line between two transition pieces.
static void Outline_Face(DWQBLine* line, int face, int before, int after) {
  DWQBLineOutline* o = line->outlines;
  if (o[face].flags & DWQB_OUTLINE_COMPUTED) return;
  if (!(o[before].flags & DWQB_OUTLINE_COMPUTED) || !(o[after].flags & DWQB_OUTLINE_COMPUTED)) {
    std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
    return;
  }
  Spot a = {o[before].p2y, o[before].p2z, o[before].xi2, o[before].c2};
  Spot b = {o[after].p1y, o[after].p1z, o[after].xi1, o[after].c1};
  Set_Piece(&o[face], DWQB_OUTLINE_COMPUTED, a, b);
  o[face].line = line;
  if (line->geometry.pieces > 0) {
    o[face].flags |= DWQB_OUTLINE_ARC;
    o[face].pieces = line->geometry.pieces;
  }
}

void _Set_Line_Outlines(void) {
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    for (DWQBLineOutline& piece : line->outlines) Fresh_Piece(&piece);
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    for (const CornerOfLine& k : corners)
      if (!(line->outlines[k.end_face].flags & DWQB_OUTLINE_COMPUTED)) Outline_Corner(line, &k);
  }
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    Outline_Face(line, 2, 1, 3);
    Outline_Face(line, 7, 6, 8);
    DWQBLineOutline* o = line->outlines;
    for (int k = 0; k < DWQB_OUTLINE_COUNT; ++k)
      o[k].flags = (o[k].flags & ~uint32_t(DWQB_OUTLINE_CODE)) | uint32_t(k);
    if (line->start_prev || line->start_next) {
      o[0].flags |= DWQB_OUTLINE_AT_NODE;
      o[9].flags |= DWQB_OUTLINE_AT_NODE;
    }
    if (line->end_prev || line->end_next) {
      o[4].flags |= DWQB_OUTLINE_AT_NODE;
      o[5].flags |= DWQB_OUTLINE_AT_NODE;
    }
    Fix_DWQB_End_Face_Point(&o[9], &o[0], line->end->y, line->end->z);
    Fix_DWQB_End_Face_Point(&o[4], &o[5], line->start->y, line->start->z);
  }
}

// ---------------------------------------------------------------------------
// Points between centreline and outline

// The point of the first valid piece whose xi range reaches x (else the
// last piece), at the piece's local coordinate for x.  The side-2 pieces
// run backwards, so that their first xi is the one towards the end.
static void Point_On_Pieces(const DWQBLine* line, const int pieces[3], int backwards, double x,
                            double* y, double* z) {
  const DWQBLineOutline* o = line->outlines;
  const DWQBLineOutline* p = &o[pieces[2]];
  for (int i = 0; i < 2; ++i) {
    const DWQBLineOutline* q = &o[pieces[i]];
    if (Is_DWQB_Outline_Valid(q) && (backwards ? q->xi1 : q->xi2) >= x) {
      p = q;
      break;
    }
  }
  double s = p->xi2 != p->xi1 ? -1.0 + 2.0 * (x - p->xi1) / (p->xi2 - p->xi1) : -1.0;
  Get_DWQB_Outline_Point(std::fmax(-1.0, std::fmin(1.0, s)), p, y, z);
}

void Get_DWQB_Line_Depth_Point(const DWQBLine* line, double xi, double d, double* y, double* z) {
  assert(line);
  static const int side1[3] = {1, 2, 3}, side2[3] = {8, 7, 6};
  const DWQBLineOutline* o = line->outlines;
  double f = (xi + 1.0) * 0.5;
  double oy, oz, node_a, node_e;  // the node ends of the end faces of that side
  if (d <= 0.0) {
    Point_On_Pieces(line, side1, 0, o[1].xi1 + f * (o[3].xi2 - o[1].xi1), &oy, &oz);
    node_a = o[0].xi1;
    node_e = o[4].xi2;
  } else {
    Point_On_Pieces(line, side2, 1, o[8].xi2 + f * (o[6].xi1 - o[8].xi2), &oy, &oz);
    node_a = o[9].xi2;
    node_e = o[5].xi1;
  }
  double cy, cz;
  Get_DWQB_Line_Point(node_a + f * (node_e - node_a), 0.0, &line->geometry, &cy, &cz);
  double k = std::fabs(d);
  if (y) *y = cy + k * (oy - cy);
  if (z) *z = cz + k * (oz - cz);
}
