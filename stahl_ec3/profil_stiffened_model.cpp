// Thin-walled model of a flat plate with welded-on stiffeners: the plate's
// centre line split where stiffeners stand and where plate segments end,
// each stiffener's lines placed from its profile's own line model, and the
// line on which each stress point lies.
//
// Placement (the plate of thickness a, its centre line c):
// - A stiffener stands on the plate's face, a/2 from c.  Flat bars, L, T
//   and half-I put their first node on the face and are joined to the
//   plate's node on c by a bare line (type 1) of negligible thickness: it
//   lies inside the plate, so it adds no material, yet it carries the
//   stiffener's shear flow into the plate and makes plate and stiffener one
//   part.
// - A flat bar is one line of length h from the face; an L stands on the
//   free end of its first leg (h), its second leg at h − t_fo/2 pointing
//   towards the plate's end; a T or half-I stands on its stem, the flange
//   halves at h − t_fo/2.
// - C and U profiles stand on the toes of their flanges, which become the
//   two legs of a trough (h − t_fo)/2 either side of the stiffener's
//   position, joined by the web; a trapezoid stands on its foot.  A trough
//   closes a cell with the plate, whose circulating flow needs the walls'
//   own thickness all round: its legs run on, along their own direction,
//   to two nodes on c (the trapezoid's webs by their inclination, so that
//   its foot half-width there is (b_fu + a tan γ − t')/2).  Their ends
//   inside the plate count twice, as in any thin-walled idealisation of a
//   closed cell.
// - The stiffener's rounding radii are those of its own line model; where
//   the placement mirrors the profile, the faces change sides and so do the
//   radii.  Where the stiffener stands, welded to the plate, its ends keep
//   no rounding (the toe radius of an L's first leg or of a C's flanges).
#include <algorithm>
#include <cassert>
#include <cmath>

#include "stahl_ec3/profil_model.h"
#include "stahl_ec3/profil_stiffened.h"

static const double Same_Place = 0.001;   // mm: split points closer than this are one node
static const double Link_Share = 1e-6;    // thickness of a link as a share of the plate's
static const double Wall_Slack = 1e-9;    // in ξ and in half thicknesses, for points on a face
static const double Model_Scale = 0.1;    // mm -> cm

enum { PLATE_NODE_MAX = 2 * STIFFENER_ENTRY_COUNT + 2 * PLATE_SEGMENT_COUNT + 2 };

/* ---- placing one stiffener ---- */

// The placement of a stiffener's line model: model point = o + M·(y, z).
struct Placement {
  double oy, oz;
  double m[2][2];
};

static int Is_Trough(const ProfileRecord* s) { return Is_Trough_Stiffener_Type(s); }

// Outward distance u from the plate's centre line and distance v along the
// plate from the stiffener's position, as affine functions of the profile's
// own (y, z): u = u0 + uy·y + uz·z, v = v0 + vy·y + vz·z.  0 for a type
// that cannot stand on a plate.
static int Stand_On_Plate(const ProfileRecord* s, double a, double uv[2][3]) {
  const double face = a / 2;
  switch (s->type) {
    case PROFILE_FLAT:  // on its end z = 0
      uv[0][0] = face, uv[0][1] = 0, uv[0][2] = 1;
      uv[1][0] = 0, uv[1][1] = 1, uv[1][2] = 0;
      return 1;
    case PROFILE_L: {  // on the free end of its first leg, the second leg towards +v
      const double yw = (s->b_fo - s->t_w) / 2;
      uv[0][0] = face, uv[0][1] = 0, uv[0][2] = 1;
      uv[1][0] = yw, uv[1][1] = -1, uv[1][2] = 0;
      return 1;
    }
    case PROFILE_T: case PROFILE_HALF_I: case PROFILE_TRAPEZ:  // on the stem's end or the foot, z = h
      uv[0][0] = face + s->h, uv[0][1] = 0, uv[0][2] = -1;
      uv[1][0] = 0, uv[1][1] = -1, uv[1][2] = 0;
      return 1;
    case PROFILE_C: case PROFILE_U:  // on the toes y = −b_fo/2, centred on the web's middle
      uv[0][0] = face + s->b_fo / 2, uv[0][1] = 1, uv[0][2] = 0;
      uv[1][0] = -s->h / 2, uv[1][1] = 0, uv[1][2] = 1;
      return 1;
    default:
      return 0;
  }
}

// (u, v) into the model: a vertical plate on y = 0 along z, a horizontal
// one on z = 0 along y; the stiffener on the side's face.
static Placement Place(const double uv[2][3], double position, int side, int horizontal) {
  const double s = side < 0 ? -1.0 : 1.0;
  // P maps (u, v) to (Y, Z).
  const double P[2][2] = {{horizontal ? 0.0 : s, horizontal ? 1.0 : 0.0},
                          {horizontal ? s : 0.0, horizontal ? 0.0 : 1.0}};
  Placement pl;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) pl.m[r][c] = P[r][0] * uv[0][c + 1] + P[r][1] * uv[1][c + 1];
  }
  pl.oy = P[0][0] * uv[0][0] + P[0][1] * uv[1][0] + (horizontal ? position : 0.0);
  pl.oz = P[1][0] * uv[0][0] + P[1][1] * uv[1][0] + (horizontal ? 0.0 : position);
  return pl;
}

static void Place_Point(const Placement* pl, double y, double z, double* Y, double* Z) {
  *Y = pl->oy + pl->m[0][0] * y + pl->m[0][1] * z;
  *Z = pl->oz + pl->m[1][0] * y + pl->m[1][1] * z;
}

// A mirrored placement turns each line's left face into its right one.
static void Swap_Faces(DWQBLineParams* p) {
  std::swap(p->radius_start_1, p->radius_start_2);
  std::swap(p->radius_end_1, p->radius_end_2);
}

// The plate node that takes a node of a trough's line model, or 0 for a
// node of its own: the trough's two feet stand on the attachment node
// (the foot at +v) and the node below it (the foot at −v).
static int Foot_Node(const ProfileRecord* s, const ProfileModelNode* n, int attachment_node) {
  if (s->type == PROFILE_C || s->type == PROFILE_U) {
    if (n->y > -s->b_fo / 2 + Same_Place) return 0;
    return n->z > s->h / 2 ? attachment_node : attachment_node - 1;
  }
  if (n->z < s->h - Same_Place) return 0;  // trapezoid: the foot lies at z = h
  return n->y < 0.0 ? attachment_node : attachment_node - 1;
}

int Add_Stiffener_Lines(DWQBLineParams* params, const ProfileRecord* s, int* node_id,
                        int* line_id, double a, int attachment_node, double position, int side,
                        int horizontal) {
  assert(params && node_id && line_id);
  double uv[2][3];
  if (!s || a <= 0.0 || !Stand_On_Plate(s, a, uv)) return 0;
  ProfileLineModel m;
  Describe_Profile_Line_Model(s, 0, &m);
  const bool trough = Is_Trough(s);
  if (m.line_count == 0 || (trough && m.node_count != 4)) return 0;  // a trough needs both legs
  const Placement pl = Place(uv, position, side, horizontal);
  const bool mirrored = pl.m[0][0] * pl.m[1][1] - pl.m[0][1] * pl.m[1][0] < 0.0;
  int ids[PROFILE_MODEL_ROWS + 1] = {0};  // model node id of each line-model node
  for (int i = 0; i < m.node_count; ++i) {
    const ProfileModelNode* n = &m.nodes[i];
    const int foot = trough ? Foot_Node(s, n, attachment_node) : 0;
    if (foot) {
      ids[n->id] = foot;
      continue;
    }
    double y, z;
    Place_Point(&pl, n->y, n->z, &y, &z);
    ids[n->id] = ++*node_id;
    Add_DWQB_Node(ids[n->id], y * Model_Scale, z * Model_Scale);
  }
  int face_node = 0;
  if (!trough) {
    // The stiffener's foot on the face: where a flat bar's or an L's model
    // starts, where a T's stem ends.
    const bool stem = s->type == PROFILE_T || s->type == PROFILE_HALF_I;
    face_node = ids[stem ? m.nodes[m.node_count - 1].id : m.nodes[0].id];
    *params = DWQBLineParams{};
    params->ta = params->te = a * Link_Share;
    Add_Profile_Line_of_Type_mm(++*line_id, 1, attachment_node, face_node, params);
  }
  // Where the stiffener stands it is welded to the plate: no free corner
  // there to round.
  auto welded = [&](int id) {
    return trough ? id == attachment_node || id == attachment_node - 1 : id == face_node;
  };
  for (int i = 0; i < m.line_count; ++i) {
    *params = m.lines[i].params;
    if (mirrored) Swap_Faces(params);
    if (welded(ids[m.lines[i].start])) params->radius_start_1 = params->radius_start_2 = 0;
    if (welded(ids[m.lines[i].end])) params->radius_end_1 = params->radius_end_2 = 0;
    Add_Profile_Line_mm(++*line_id, ids[m.lines[i].start], ids[m.lines[i].end], params);
  }
  return 1;
}

/* ---- the plate ---- */

struct PlateStation {
  double z;
  int node;
};

// Where each stiffener stands along the plate and the half span of its
// feet along the plate (0 for a stiffener on one node).
static void Stiffener_Stations(const ProfileStiffenerList* l, double a, double* position,
                               double* half) {
  double at = 0.0;
  for (int i = 0; i < l->count; ++i) {
    at += l->entry[i].spacing;
    position[i] = at;
    half[i] = 0.0;
    if (Is_Trough(&l->stiffener))
      Get_Stiffener_Web_Geometry(&l->stiffener, a, nullptr, nullptr, nullptr, &half[i]);
  }
}

static bool Inside(double z, double from, double to) {
  return z > from + Same_Place && z < to - Same_Place;
}

static void Add_Station(PlateStation* st, int* n, double z) {
  for (int i = 0; i < *n; ++i)
    if (std::fabs(st[i].z - z) < Same_Place) return;
  assert(*n < PLATE_NODE_MAX);
  st[(*n)++] = PlateStation{z, 0};
}

static int Station_Node(const PlateStation* st, int n, double z) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(st[i].z - z) < Same_Place) return st[i].node;
  return 0;
}

int Build_Stiffened_Plate_Model(const ProfileRecord* p, const ProfileStiffenerList* l,
                                const PlateSegmentList* seg) {
  Reset_DWQB();
  if (!p || p->type != PROFILE_FLAT || p->h <= Same_Place || p->t_w <= Same_Place) return 0;
  const int stiffeners = l ? l->count : 0, segments = seg ? seg->count : 0;
  if (stiffeners < 0 || stiffeners > STIFFENER_ENTRY_COUNT) return 0;
  if (segments < 0 || segments > PLATE_SEGMENT_COUNT) return 0;
  const double a = p->t_w, h = p->h;
  double position[STIFFENER_ENTRY_COUNT], half[STIFFENER_ENTRY_COUNT];
  if (stiffeners > 0) {
    double uv[2][3];
    if (!Stand_On_Plate(&l->stiffener, a, uv)) return 0;
    Stiffener_Stations(l, a, position, half);
  }
  PlateStation st[PLATE_NODE_MAX];
  int n = 0;
  Add_Station(st, &n, 0.0);
  Add_Station(st, &n, h);
  for (int i = 0; i < stiffeners; ++i) {
    if (position[i] - half[i] < -Same_Place || position[i] + half[i] > h + Same_Place) return 0;
    for (int j = 0; j < stiffeners; ++j) {  // the trough's feet must be neighbours on the plate
      const double lo = position[j] - half[j], hi = position[j] + half[j];
      if (j != i && half[j] > 0.0 &&
          (Inside(position[i] - half[i], lo, hi) || Inside(position[i], lo, hi) ||
           Inside(position[i] + half[i], lo, hi)))
        return 0;
    }
    Add_Station(st, &n, position[i] - half[i]);
    Add_Station(st, &n, position[i] + half[i]);
  }
  for (int k = 0; k < segments; ++k) {
    for (double z : {seg->position[k], seg->position[k] + seg->width[k]}) {
      bool in_trough = false;
      for (int i = 0; i < stiffeners; ++i)
        in_trough = in_trough || Inside(z, position[i] - half[i], position[i] + half[i]);
      if (!in_trough && z > Same_Place && z < h - Same_Place) Add_Station(st, &n, z);
    }
  }
  std::sort(st, st + n, [](const PlateStation& x, const PlateStation& y) { return x.z < y.z; });
  for (int i = 0; i < n; ++i) {
    st[i].node = i + 1;
    Add_DWQB_Node(st[i].node, 0.0, st[i].z * Model_Scale);
  }
  DWQBLineParams params{a, a, 0, 0, 0, 0, 0, 0, 0};
  int line_id = 0, node_id = n;
  for (int i = 0; i + 1 < n; ++i) Add_Profile_Line_mm(++line_id, i + 1, i + 2, &params);
  for (int i = 0; i < stiffeners; ++i) {
    const int attachment = Station_Node(st, n, position[i] + half[i]);
    const int side = l->entry[i].side < 0 ? -1 : 1;
    if (!Add_Stiffener_Lines(&params, &l->stiffener, &node_id, &line_id, a, attachment,
                             position[i], side, 0)) {
      Reset_DWQB();
      return 0;
    }
  }
  return 1;
}

/* ---- stress points ---- */

void Find_Section_Point_Lines(int point_count, ProfileSectionPoint* points) {
  if (!points) return;
  for (int i = 0; i < point_count; ++i) {
    ProfileSectionPoint* pt = &points[i];
    if (pt->line_id < 0) continue;
    pt->line_id = 0;
    for (const DWQBLine* line = DWQB_Model.line_head; line && !pt->line_id; line = line->next) {
      if (line->type == 1 || !line->start || !line->end) continue;
      double xi = 0.0, c = 0.0;
      Locate_DWQB_Point_On_Line(pt->y * Model_Scale, pt->z * Model_Scale, &line->geometry, &xi,
                                &c);
      if (line->geometry.length > 0.0 && std::fabs(xi) <= 1 + Wall_Slack &&
          std::fabs(c) <= 1 + Wall_Slack)
        pt->line_id = line->id;
    }
  }
}
