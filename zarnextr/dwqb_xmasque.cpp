// The mask of the thin-walled section: every line becomes a material and a
// group of the mask engine whose edges run around the line's outline, and
// the warping ordinate of the line becomes the group's initial strain
// plane, fitted by least squares over the outline.  The planes of all
// groups are then balanced so that they carry no normal force and no
// moments, and scaled so that their squares integrate to those of the
// ordinates themselves.
//
// The engine keeps the initial strain planes only while its flag
// XMASQUE_ENGINE_INITIAL_STRAINS is set: the build sets it and puts the
// caller's flags back on every return.
#include <cmath>

#include "zarnextr/dwqb_plastic.h"
#include "zarnextr/stguete.h"

// The default law of the last slot-0 build: the moduli divide by its
// ultimate stress.
static XMasqueMaterialLaw default_law;

// f_y of the catalogue's S235 row for the largest plate thickness of the
// section (the model holds cm, the catalogue reads mm), over 1.1; hardening
// f/150 up to 150 per mille.
static void Make_Default_Law(XMasqueMaterialLaw* law) {
  const SteelGradeId s235 = (STEEL_GRADE_VALUE_SET_EN << 16) | 5;
  const DWQBSectionValues* v = DWQB_Reference_Points.values;
  double t_mm = v ? 10.0 * v->value[DWQB_V_T_MAX] : 0.0;
  double f = Get_Steel_Grade_fy(s235, t_mm) / 1.1;
  Init_Bilinear_Steel_Law(Get_Steel_Grade_Record(s235)->E, f, 150.0, f / 150.0, law);
}

int Begin_DWQB_XMasque(DWQBResultNode* root, void* build) {
  DWQBMaskBuild* b = static_cast<DWQBMaskBuild*>(build);
  if (!root || root->kind != DWQB_RECORD_GROUP) return 0;
  b->mask = New_XMasque(b->mask_id, 0);
  return b->mask != nullptr;
}

// A node of the outline at (y, z) in cm, joined to the last one by an edge
// of the group.  0 when the node or the edge could not be made or added.
static int Add_Outline_Point(DWQBMaskBuild* b, double y, double z) {
  XMasqueNode* node = New_XMasque_Node(++b->nodes, y * 0.01, z * 0.01);
  if (!node) return 0;
  if (!Add_Node_to_XMasque(b->mask, node)) {
    Free_XMasque_Node(node);
    return 0;
  }
  if (!b->first) {
    b->first = b->last = node;
    return 1;
  }
  XMasqueEdge* edge = New_XMasque_Edge(++b->edges, b->last, node, 0.0);
  if (!edge) return 0;
  if (!Add_Edge_to_XMasque(b->mask, edge)) {
    Free_XMasque_Edge(edge);
    return 0;
  }
  b->last = node;
  return Add_Edge_to_XMasque_Line_Group(b->group, edge);
}

// The pieces in order at the points their chords end; a point that fails
// drops the rest of its piece.  Then the edge that closes the polygon.
static int Add_Outline(DWQBMaskBuild* b, const DWQBLine* line) {
  b->first = b->last = nullptr;
  for (const DWQBLineOutline& piece : line->outlines) {
    if (!Is_DWQB_Outline_Valid(&piece)) continue;
    int m = Count_DWQB_Outline_Chords(&piece);
    for (int k = b->first ? 1 : 0; k <= m; ++k) {
      double y, z;
      Get_DWQB_Outline_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &piece, &y, &z);
      if (!Add_Outline_Point(b, y, z)) break;
    }
  }
  if (!b->first || b->first == b->last) return 1;
  XMasqueEdge* edge = New_XMasque_Edge(++b->edges, b->last, b->first, 0.0);
  if (!edge) return 0;
  if (!Add_Edge_to_XMasque(b->mask, edge)) {
    Free_XMasque_Edge(edge);
    return 0;
  }
  return Add_Edge_to_XMasque_Line_Group(b->group, edge);
}

// The area integrals {A, ∫y, ∫z, ∫y², ∫yz, ∫z²} as the symmetric matrix of
// a plane a + b y + c z fitted by least squares.
struct PlaneMoments {
  double a, y, z, yy, yz, zz;
};

static PlaneMoments Moments_At(const double* s) {
  return PlaneMoments{s[0], s[1], s[2], s[3], s[4], s[5]};
}

// ∫p dA, ∫y p dA and ∫z p dA of the plane p.
static void Plane_Resultants(const PlaneMoments& m, const double p[3], double out[3]) {
  out[0] = p[0] * m.a + p[1] * m.y + p[2] * m.z;
  out[1] = p[0] * m.y + p[1] * m.yy + p[2] * m.yz;
  out[2] = p[0] * m.z + p[1] * m.yz + p[2] * m.zz;
}

// The ordinates ω' about the pole (y0, z0) of the line's ω and its
// reference values (p_y, p_z): ω' = ω + z0 (y - p_y) - y0 (z - p_z),
// integrated over the centre line: {∫ω', ∫y ω', ∫z ω', ∫ω'²}.
static void Pole_Integrals(const DWQBResultNode* r, double y0, double z0, double out[4]) {
  const PlaneMoments c = Moments_At(r->sums + DWQB_S_CENTRE_LINE);
  const double* w = r->sums + DWQB_S_OMEGA;  // ∫ω, ∫yω, ∫zω, ∫ω²
  // ω' = ω + u with the plane u = k + z0 y - y0 z.
  const double u[3] = {y0 * r->values[DWQB_L_REF_Z] - z0 * r->values[DWQB_L_REF_Y], z0, -y0};
  double uu[3];
  Plane_Resultants(c, u, uu);  // ∫u, ∫y u, ∫z u
  double wu = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];  // ∫ω u
  double u2 = u[0] * uu[0] + u[1] * uu[1] + u[2] * uu[2];  // ∫u²
  out[0] = w[0] + uu[0];
  out[1] = w[1] + uu[1];
  out[2] = w[2] + uu[2];
  out[3] = w[3] + 2.0 * wu + u2;
}

// The plane of the line's warping ordinates over its outline, or 0 when
// the outline gives no plane (the group then has none).
static int Fit_Warping_Plane(const DWQBLine* line, DWQBMaskBuild* b, double plane[3]) {
  const DWQBResultNode* r = line->record;
  if (!r) return 0;
  double w[4];
  Pole_Integrals(r, b->y0, b->z0, w);
  const PlaneMoments o = Moments_At(r->sums + DWQB_S_A);
  double syy = o.a * o.yy - o.y * o.y, syz = o.a * o.yz - o.y * o.z, szz = o.a * o.zz - o.z * o.z;
  double d = syy * szz - syz * syz;
  if (d == 0.0) return 0;
  double ry = o.a * w[1] - w[0] * o.y, rz = o.a * w[2] - w[0] * o.z;
  plane[1] = (szz * ry - syz * rz) / d;
  plane[2] = (syy * rz - syz * ry) / d;
  plane[0] = o.a != 0.0 ? (w[0] - plane[1] * o.y - plane[2] * o.z) / o.a : 0.0;
  double f[3];
  Plane_Resultants(o, plane, f);
  b->target += w[3];
  b->fitted += plane[0] * f[0] + plane[1] * f[1] + plane[2] * f[2];
  for (int i = 0; i < 3; ++i) b->resultants[i] += f[i];
  return 1;
}

// The ordinate in m² as a plane over the mask's coordinates in m.
static void Set_Group_Plane(XMasqueGroup* group, const double plane[3]) {
  StrainPlane p = {{plane[0] * 1e-4, plane[1] * 0.01, plane[2] * 0.01, 0.0}, STRAIN_PLANE_GIVEN, 0};
  Set_XMasque_Group_Prestrain(group, &p);
}

int Add_DWQB_Line_to_XMasque(DWQBShearPair* entry, void* build) {
  DWQBMaskBuild* b = static_cast<DWQBMaskBuild*>(build);
  const DWQBLine* line = entry ? entry->line : nullptr;
  if (!line) return 1;
  XMasqueMaterial* material = New_XMasque_Material(line->id, 2, "DWQB", b->law);
  if (!material) return 0;
  if (!Add_Material_to_XMasque(b->mask, material)) {
    Free_XMasque_Material(material);
    return 0;
  }
  b->group = New_XMasque_Line_Group(line->id, material);
  if (!b->group) return 0;
  if (!Add_Group_to_XMasque(b->mask, b->group)) {
    Free_XMasque_Group(b->group);
    return 0;
  }
  b->lines += 1;
  if (line->type == 1) return 1;  // a bare line: a group without area
  if (!Add_Outline(b, line)) return 0;
  double plane[3];
  if (Fit_Warping_Plane(line, b, plane)) Set_Group_Plane(b->group, plane);
  return 1;
}

// Cramer's rule on the symmetric system m x = r; 0 when it is singular.
static int Solve_Plane_System(const PlaneMoments& m, const double r[3], double x[3]) {
  const double a[3][3] = {{m.a, m.y, m.z}, {m.y, m.yy, m.yz}, {m.z, m.yz, m.zz}};
  auto det = [](const double c0[3], const double c1[3], const double c2[3]) {
    return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
           c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
  };
  const double* col[3] = {a[0], a[1], a[2]};  // symmetric: rows are columns
  double d = det(col[0], col[1], col[2]);
  if (d == 0.0) return 0;
  for (int i = 0; i < 3; ++i) {
    const double* c[3] = {col[0], col[1], col[2]};
    c[i] = r;
    x[i] = det(c[0], c[1], c[2]) / d;
  }
  return 1;
}

int Balance_DWQB_XMasque_Prestrain(DWQBResultNode* root, void* build) {
  DWQBMaskBuild* b = static_cast<DWQBMaskBuild*>(build);
  const double r[3] = {-b->resultants[0], -b->resultants[1], -b->resultants[2]};
  double x[3];
  int n = Count_XMasque_Groups(b->mask);
  if (root && Solve_Plane_System(Moments_At(root->sums + DWQB_S_A), r, x)) {
    for (int i = 0; i < n; ++i) {
      XMasqueGroup* g = Get_XMasque_Group(b->mask, i);
      if (!(g->initial.flags & STRAIN_PLANE_GIVEN)) continue;
      g->initial.v[SP_EPS0] += x[0] * 1e-4;
      g->initial.v[SP_KY] += x[1] * 0.01;
      g->initial.v[SP_KZ] += x[2] * 0.01;
    }
    b->fitted += x[0] * b->resultants[0] + x[1] * b->resultants[1] + x[2] * b->resultants[2];
  }
  double t = b->target, f = b->fitted;
  if (std::fabs(f - t) > 1e-8 * (std::fabs(t) + std::fabs(f)) && std::fabs(f) > 1e-8 * std::fabs(t)) {
    double k = std::sqrt(std::fabs(t / f));
    for (int i = 0; i < n; ++i) {
      XMasqueGroup* g = Get_XMasque_Group(b->mask, i);
      if (!(g->initial.flags & STRAIN_PLANE_GIVEN)) continue;
      for (int j = SP_EPS0; j <= SP_KZ; ++j) g->initial.v[j] *= k;
    }
  }
  return 1;
}

int Build_DWQB_XMasque(const XMasqueMaterialLaw* law) {
  const int slot = law ? 1 : 0;
  if (!law) {
    Make_Default_Law(&default_law);
    law = &default_law;
  }
  DWQBMaskSlot* s = &DWQB_Model.masks[slot];
  const int engine = Get_XMasque_Engine_Flags();
  Set_XMasque_Engine_Flags(engine | XMASQUE_ENGINE_INITIAL_STRAINS);
  Free_XMasque(s->mask);
  s->mask = nullptr;
  s->built = 0;
  s->failed = 0;

  DWQBMaskBuild b = {};
  b.law = law;
  b.mask_id = 1;
  if (const DWQBWarpingRecord* w = DWQB_Reference_Points.warping) {
    b.y0 = w->ym;
    b.z0 = w->zm;
  }
  DWQBWalker walk = {};
  walk.root_enter = Begin_DWQB_XMasque;
  walk.chain_entry = Add_DWQB_Line_to_XMasque;
  walk.root_leave = Balance_DWQB_XMasque_Prestrain;
  walk.root_data = walk.entry_data = &b;
  int ok = Walk_DWQB_Sections(&walk) && Prepare_XMasque(b.mask, 0);
  if (ok) {
    s->mask = b.mask;
    s->built = 1;
  } else {
    Free_XMasque(b.mask);
    s->failed = 1;
  }
  Set_XMasque_Engine_Flags(engine);
  return ok;
}

// The stress of the default law at its ultimate strain.
double Get_DWQB_Default_Law_Strength(void) {
  const XMasqueMaterialLaw* l = &default_law;
  return l->betaZ + (l->epsu - l->epsZ) * l->steigung;
}
