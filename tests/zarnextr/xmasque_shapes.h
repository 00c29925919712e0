// Builders of small masks for the analysis tests: faces along an outline,
// circles, points and thick lines, with steel, concrete or hand-made curves.
#pragma once

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "xmasque_fixture.h"
#include "zarnextr/xmasque_analysis.h"

inline constexpr double kPi = 3.141592653589793;

// A curve of one segment up to the end of the strain axis.
inline XMasqueCurve One_Segment_Curve(int type, double base, double amplitude = 0.0,
                                      double factor = 1.0) {
  XMasqueCurve c;
  std::memset(&c, 0, sizeof c);
  c.count = 1;
  c.segments[0] = {0, XMASQUE_FLOAT_MAX, 0, 0, base, amplitude, factor, 1, type};
  return c;
}

// Steel of the bilinear law (E 210000 N/mm², strength f, limit strain eps_u).
inline XMasqueMaterial* Add_Steel(XMasque* m, int id, double f = 235, double eps_u = 150) {
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, f, eps_u, 0, &law);
  XMasqueMaterial* s = New_XMasque_Material(id, 2, "steel", &law);
  Add_Material_to_XMasque(m, s);
  return s;
}

inline XMasqueMaterial* Add_Builtin(XMasque* m, const char* name) {
  XMasqueMaterial* c = Clone_XMasque_Material(Find_Builtin_Material(name));
  c->header.number = 0;
  Add_Material_to_XMasque(m, c);
  return c;
}

// A face along a closed outline; counter-clockwise in (y, z) gives area.
inline XMasqueGroup* Add_Polygon_Face(XMasque* m, XMasqueMaterial* material,
                                      const std::vector<std::pair<double, double>>& outline,
                                      int id = 1) {
  XMasqueGroup* face = New_XMasque_Face(id, material);
  Add_Group_to_XMasque(m, face);
  std::vector<XMasqueNode*> nodes;
  for (const auto& p : outline) {
    nodes.push_back(New_XMasque_Node(0, p.first, p.second));
    Add_Node_to_XMasque(m, nodes.back());
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    XMasqueEdge* e = New_XMasque_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    Add_Edge_to_XMasque(m, e);
    Add_Edge_to_XMasque_Face(face, e);
  }
  return face;
}

// The rectangle [y1, y2] × [z1, z2], turned by angle about the origin.
inline XMasqueGroup* Add_Rectangle(XMasque* m, XMasqueMaterial* material, double y1, double y2,
                                   double z1, double z2, double angle = 0.0, int id = 1) {
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<std::pair<double, double>> outline;
  const double corners[4][2] = {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
  for (const auto& p : corners) outline.push_back({c * p[0] - s * p[1], s * p[0] + c * p[1]});
  return Add_Polygon_Face(m, material, outline, id);
}

// The steel rectangle 0.1 (y) × 0.2 (z) centred on the origin, S 235 with
// the limit strain 150 (the bilinear law without hardening: fy = 235000
// kN/m², eps_y = 235/210 = 1.1190476 per mille): A = 0.02, Npl = 4700 kN,
// Mpl,y = fy b h²/4 = 235 kNm.
inline void Add_Steel_Rectangle(XMasque* m) {
  Add_Rectangle(m, Add_Steel(m, 1), -0.05, 0.05, -0.1, 0.1);
}

inline XMasqueGroup* Add_Circle(XMasque* m, XMasqueMaterial* material, double yc, double zc,
                                double r) {
  XMasqueNode* n = New_XMasque_Node(0, yc, zc);
  Add_Node_to_XMasque(m, n);
  XMasqueGroup* g = New_XMasque_Circle(1, material, n, r);
  Add_Group_to_XMasque(m, g);
  return g;
}

inline XMasqueGroup* Add_Point(XMasque* m, XMasqueMaterial* material, double y, double z,
                               double area) {
  XMasqueNode* n = New_XMasque_Node(0, y, z);
  Add_Node_to_XMasque(m, n);
  XMasqueGroup* g = New_XMasque_Point_Group(1, material);
  Add_Group_to_XMasque(m, g);
  Add_Node_to_XMasque_Point_Group(g, n, area);
  return g;
}

inline XMasqueGroup* Add_Thick_Line(XMasque* m, XMasqueMaterial* material, double y1, double z1,
                                    double y2, double z2, double t) {
  XMasqueNode* a = New_XMasque_Node(0, y1, z1);
  XMasqueNode* b = New_XMasque_Node(0, y2, z2);
  Add_Node_to_XMasque(m, a);
  Add_Node_to_XMasque(m, b);
  XMasqueEdge* e = New_XMasque_Edge(0, a, b, 0.0);
  Add_Edge_to_XMasque(m, e);
  XMasqueGroup* g = New_XMasque_Thick_Line_Group(1, material);
  Add_Group_to_XMasque(m, g);
  Add_Edge_to_XMasque_Thick_Line_Group(g, e, t);
  return g;
}

// An I-section as one face: flanges b × tf, web tw, height h, centred on the
// origin, outline counter-clockwise.
inline XMasqueGroup* Add_I_Section(XMasque* m, XMasqueMaterial* material, double b, double h,
                                   double tf, double tw) {
  const double y = b / 2, z = h / 2, w = tw / 2, zi = z - tf;
  return Add_Polygon_Face(m, material,
                          {{-y, -z}, {y, -z}, {y, -zi}, {w, -zi}, {w, zi}, {y, zi},
                           {y, z}, {-y, z}, {-y, zi}, {-w, zi}, {-w, -zi}, {-y, -zi}});
}

inline StrainPlane Polar(double angle, double eps0, double kappa, double w = 0.0) {
  return StrainPlane{{angle, eps0, kappa, w}, 0, 0};
}

inline StrainPlane Cartesian(double eps0, double ky, double kz, double w = 0.0) {
  return StrainPlane{{eps0, ky, kz, w}, 0, 0};
}

// A mask that the test owns and frees.
struct MaskHolder {
  XMasque* m = New_XMasque(1, 0);
  ~MaskHolder() { Free_XMasque(m); }
};
