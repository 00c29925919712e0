// Thin-walled line model of the module's profiles: the nodes and centre
// lines of every profile type with the corner roundings of rolled profiles,
// built into the thin-walled model or handed to the section export; the
// inclined webs of a trapezoid and the stiffener queries.
//
// Corner radii follow the model's faces: parameters 5 and 7 belong to the
// face on the left of the direction start -> end (offset +1), 6 and 8 to
// the right face, 5 and 6 at the start, 7 and 8 at the end.  With y to the
// left and z down, the left face of a line running in +y is its lower face.
#include "stahl_ec3/profil_model.h"

#include "stahl_ec3/profil_stiffened.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

static const double Model_Scale = 0.1;  // mm -> cm
static const double Present = 0.001;    // a plate thinner or narrower is left out

static void* Stiffener_Height_Mode = nullptr;

/* ---- the description ---- */

static int Add_Node(ProfileLineModel* m, double y, double z) {
  assert(m->node_count < PROFILE_MODEL_ROWS);
  ProfileModelNode* n = &m->nodes[m->node_count++];
  n->id = m->node_count;
  n->y = y;
  n->z = z;
  return n->id;
}

// A straight line of constant thickness t with the radii r5 to r8.
static void Add_Line(ProfileLineModel* m, int start, int end, double t, double r5, double r6,
                     double r7, double r8) {
  assert(m->line_count < PROFILE_MODEL_ROWS);
  ProfileModelLine* l = &m->lines[m->line_count++];
  l->id = m->line_count;
  l->start = start;
  l->end = end;
  l->params = DWQBLineParams{t, t, 0.0, 0.0, 0.0, r5, r6, r7, r8};
}

// A ring of 32 straight lines of thickness t on the circle of radius rho.
static void Describe_Ring(ProfileLineModel* m, double rho, double t) {
  enum { SIDES = 32 };
  for (int k = 0; k < SIDES; ++k)
    Add_Node(m, rho * std::sin(k * M_PI / 16), rho * std::cos(k * M_PI / 16));
  for (int k = 1; k <= SIDES; ++k) Add_Line(m, k, k < SIDES ? k + 1 : 1, t, 0, 0, 0, 0);
}

// Leg 1 runs down on the left (y > 0), leg 2 along the bottom; mirrored,
// everything lies the other way round and the faces change sides.
static void Describe_Angle(const ProfileRecord* p, int mirror, double f1, double f3,
                           ProfileLineModel* m) {
  const double s = mirror ? -1.0 : 1.0;
  const double yw = s * (p->b_fo - p->t_w) / 2, zb = p->h - p->t_fo / 2;
  const int n1 = Add_Node(m, yw, 0.0);
  if (p->b_fo <= Present || p->t_fo <= Present) {
    const int n2 = Add_Node(m, yw, zb);
    if (mirror)
      Add_Line(m, n1, n2, p->t_w, 0, f3, 0, f1);
    else
      Add_Line(m, n1, n2, p->t_w, f3, 0, f1, 0);
    return;
  }
  const int n2 = Add_Node(m, -s * p->b_fo / 2, zb);
  const int n3 = Add_Node(m, yw, zb);
  if (mirror) {
    Add_Line(m, n2, n3, p->t_fo, f3, 0, f1, 0);
    Add_Line(m, n1, n3, p->t_w, 0, f3, 0, f1);
  } else {
    Add_Line(m, n2, n3, p->t_fo, 0, f3, 0, f1);
    Add_Line(m, n1, n3, p->t_w, f3, 0, f1, 0);
  }
}

// A flange left out leaves the web a node of its own on the centre line.
static void Describe_I(const ProfileRecord* p, double f1, double f2, ProfileLineModel* m) {
  const double zt = p->t_fo / 2, zb = p->h - p->t_fu / 2;
  const bool top = p->b_fo > Present && p->t_fo > Present;
  const bool bottom = p->b_fu > Present && p->t_fu > Present;
  int tl = 0, tm, tr = 0, bl = 0, bm, br = 0;
  if (top) {
    tl = Add_Node(m, p->b_fo / 2, zt);
    tm = Add_Node(m, 0.0, zt);
    tr = Add_Node(m, -p->b_fo / 2, zt);
  } else {
    tm = Add_Node(m, 0.0, zt);
  }
  if (bottom) {
    bl = Add_Node(m, p->b_fu / 2, zb);
    bm = Add_Node(m, 0.0, zb);
    br = Add_Node(m, -p->b_fu / 2, zb);
  } else {
    bm = Add_Node(m, 0.0, zb);
  }
  if (top) {
    Add_Line(m, tl, tm, p->t_fo, 0, 0, 0, f1);
    Add_Line(m, tr, tm, p->t_fo, 0, 0, f1, 0);
  }
  if (bottom) {
    Add_Line(m, bl, bm, p->t_fu, 0, 0, f2, 0);
    Add_Line(m, br, bm, p->t_fu, 0, 0, 0, f2);
  }
  Add_Line(m, tm, bm, p->t_w, f1, f1, f2, f2);
}

// The web on the left, both flanges reaching to the right.
static void Describe_Channel(const ProfileRecord* p, double f1, double f3, ProfileLineModel* m) {
  const double yw = (p->b_fo - p->t_w) / 2, zt = p->t_fo / 2, zb = p->h - p->t_fo / 2;
  if (p->b_fo <= Present || p->t_fo <= Present) {
    const int n1 = Add_Node(m, yw, zt);
    const int n2 = Add_Node(m, yw, zb);
    Add_Line(m, n1, n2, p->t_w, f1, 0, f1, 0);
    return;
  }
  const int n1 = Add_Node(m, -p->b_fo / 2, zt);
  const int n2 = Add_Node(m, yw, zt);
  const int n3 = Add_Node(m, -p->b_fo / 2, zb);
  const int n4 = Add_Node(m, yw, zb);
  Add_Line(m, n1, n2, p->t_fo, f3, 0, f1, 0);
  Add_Line(m, n3, n4, p->t_fo, 0, f3, 0, f1);
  Add_Line(m, n2, n4, p->t_w, f1, 0, f1, 0);
}

// f1 rounds the outer corners, f3 the inner ones.
static void Describe_Rectangle(const ProfileRecord* p, double f1, double f3, ProfileLineModel* m) {
  const double yw = (p->b_fo - p->t_w) / 2, zt = p->t_fo / 2, zb = p->h - p->t_fo / 2;
  const int n1 = Add_Node(m, yw, zt);
  const int n2 = Add_Node(m, -yw, zt);
  const int n3 = Add_Node(m, yw, zb);
  const int n4 = Add_Node(m, -yw, zb);
  Add_Line(m, n1, n2, p->t_fo, f1, f3, f1, f3);
  Add_Line(m, n3, n4, p->t_fo, f3, f1, f3, f1);
  Add_Line(m, n1, n3, p->t_w, f3, f1, f3, f1);
  Add_Line(m, n2, n4, p->t_w, f1, f3, f1, f3);
}

static void Describe_T(const ProfileRecord* p, double f1, double f3, ProfileLineModel* m) {
  const double zt = p->t_fo / 2;
  if (p->b_fo <= Present || p->t_fo <= Present) {
    const int n1 = Add_Node(m, 0.0, zt);
    const int n2 = Add_Node(m, 0.0, p->h);
    Add_Line(m, n1, n2, p->t_w, f1, f1, 0, 0);
    return;
  }
  const int n1 = Add_Node(m, p->b_fo / 2, zt);
  const int n2 = Add_Node(m, 0.0, zt);
  const int n3 = Add_Node(m, -p->b_fo / 2, zt);
  const int n4 = Add_Node(m, 0.0, p->h);
  Add_Line(m, n1, n2, p->t_fo, 0, f3, 0, f1);
  Add_Line(m, n2, n3, p->t_fo, 0, f1, 0, f3);
  Add_Line(m, n2, n4, p->t_w, f1, f1, 0, 0);
}

// The top flange reaches to the left, the bottom one to the right.
static void Describe_Z(const ProfileRecord* p, double f1, double f2, double f3,
                       ProfileLineModel* m) {
  const double zt = p->t_fo / 2, zb = p->h - p->t_fo / 2;
  if (p->b_fo <= Present || p->t_fo <= Present) {
    const int n1 = Add_Node(m, 0.0, zt);
    const int n2 = Add_Node(m, 0.0, zb);
    Add_Line(m, n1, n2, p->t_w, 0, f1, f2, 0);
    return;
  }
  const int n1 = Add_Node(m, p->b_fo / 2, zt);
  const int n2 = Add_Node(m, 0.0, zt);
  const int n3 = Add_Node(m, -p->b_fo / 2, zb);
  const int n4 = Add_Node(m, 0.0, zb);
  Add_Line(m, n1, n2, p->t_fo, 0, f3, 0, f1);
  Add_Line(m, n3, n4, p->t_fo, 0, f3, 0, f2);
  Add_Line(m, n2, n4, p->t_w, 0, f1, f2, 0);
}

// One flange plate at depth z: the two web nodes and, with an overhang,
// the plate's ends outside them, from left to right.  The web nodes go to
// web[].
static void Describe_Box_Plate(double b, double overhang, double t_w, double z,
                               ProfileLineModel* m, int web[2]) {
  const double yw = (b - t_w) / 2;
  if (overhang > Present) Add_Node(m, b / 2 + overhang, z);
  web[0] = Add_Node(m, yw, z);
  web[1] = Add_Node(m, -yw, z);
  if (overhang > Present) Add_Node(m, -(b / 2 + overhang), z);
}

static void Describe_Box(const ProfileRecord* p, ProfileLineModel* m) {
  int top[2], bottom[2];  // the plates' lines run between consecutive nodes
  const int top_first = m->node_count + 1;
  Describe_Box_Plate(p->b_fo, p->overhang_o, p->t_w, p->t_fo / 2, m, top);
  const int bottom_first = m->node_count + 1;
  Describe_Box_Plate(p->b_fu, p->overhang_u, p->t_w, p->h - p->t_fu / 2, m, bottom);
  for (int n = top_first; n + 1 < bottom_first; ++n) Add_Line(m, n, n + 1, p->t_fo, 0, 0, 0, 0);
  for (int n = bottom_first; n < m->node_count; ++n) Add_Line(m, n, n + 1, p->t_fu, 0, 0, 0, 0);
  Add_Line(m, top[0], bottom[0], p->t_w, 0, 0, 0, 0);
  Add_Line(m, top[1], bottom[1], p->t_w, 0, 0, 0, 0);
}

// Two inclined webs standing on the foot, joined by the top plate.
static void Describe_Trapezoid(const ProfileRecord* p, ProfileLineModel* m) {
  double gamma = 0.0, t_h = 0.0;
  Calc_Inclined_Web_Geometry(p, 0.0, &gamma, &t_h, nullptr, nullptr);
  const double y_foot = (p->b_fu - t_h) / 2;
  const double y_top = y_foot - std::tan(gamma) * (p->h - p->t_fo / 2);
  const int n1 = Add_Node(m, y_foot, p->h);
  const int n2 = Add_Node(m, -y_foot, p->h);
  const int n3 = Add_Node(m, -y_top, p->t_fo / 2);
  const int n4 = Add_Node(m, y_top, p->t_fo / 2);
  Add_Line(m, n2, n3, p->t_w, 0, 0, 0, 0);
  Add_Line(m, n3, n4, p->t_fo, 0, 0, 0, 0);
  Add_Line(m, n4, n1, p->t_w, 0, 0, 0, 0);
}

int Describe_Profile_Line_Model(const ProfileRecord* p, int mirror, ProfileLineModel* m) {
  assert(m);
  m->node_count = m->line_count = 0;
  if (!p || p->source == PROFILE_SOURCE_IMPORTED) return 0;
  double f1 = 0.0, f2 = 0.0, f3 = 0.0;
  Get_Profile_Fillets(p, &f1, &f2, &f3);
  if (!p->rolled) f1 = f2 = 0.0;  // welds do not enter the model
  switch (p->type) {
    case PROFILE_FLAT: {
      const int n1 = Add_Node(m, 0.0, 0.0);
      const int n2 = Add_Node(m, 0.0, p->h);
      Add_Line(m, n1, n2, p->t_w, 0, 0, 0, 0);
      break;
    }
    case PROFILE_ROUND_BAR:
      Describe_Ring(m, p->h / 4, p->h / 2);
      break;
    case PROFILE_CHS:
      Describe_Ring(m, (p->h - p->t_w) / 2, p->t_w);
      break;
    case PROFILE_L:
      Describe_Angle(p, mirror, f1, f3, m);
      break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      Describe_I(p, f1, f2, m);
      break;
    case PROFILE_C: case PROFILE_U:
      Describe_Channel(p, f1, f3, m);
      break;
    case PROFILE_RHS:
      Describe_Rectangle(p, f1, f3, m);
      break;
    case PROFILE_T: case PROFILE_HALF_I:
      Describe_T(p, f1, f3, m);
      break;
    case PROFILE_Z:
      Describe_Z(p, f1, f2, f3, m);
      break;
    case PROFILE_BOX:
      Describe_Box(p, m);
      break;
    case PROFILE_TRAPEZ:
      Describe_Trapezoid(p, m);
      break;
    default:
      break;
  }
  return m->line_count;
}

/* ---- into the thin-walled model ---- */

void Add_Profile_Line_mm(int id, int start, int end, const DWQBLineParams* mm) {
  Add_Profile_Line_of_Type_mm(id, 0, start, end, mm);
}

void Add_Profile_Line_of_Type_mm(int id, int type, int start, int end, const DWQBLineParams* mm) {
  assert(mm);
  const DWQBLineParams cm = {
      mm->ta * Model_Scale,             mm->te * Model_Scale,
      mm->rise * Model_Scale,           mm->cut_start * Model_Scale,
      mm->cut_end * Model_Scale,        mm->radius_start_2 * Model_Scale,
      mm->radius_start_1 * Model_Scale, mm->radius_end_2 * Model_Scale,
      mm->radius_end_1 * Model_Scale,
  };
  Add_DWQB_Line(id, type, start, end, &cm);
}

void Build_Profile_DWQB_Model(const ProfileRecord* p, const ProfileStiffenerList* stiffeners,
                              const PlateSegmentList* plate_segments, int mirror, int point_count,
                              ProfileSectionPoint* points) {
  if (p && p->source == PROFILE_SOURCE_IMPORTED) return;
  Reset_DWQB();
  if (!p) return;
  if (stiffeners || plate_segments) {
    // A plate that cannot carry its lists is left out rather than built bare.
    if (!Build_Stiffened_Plate_Model(p, stiffeners, plate_segments)) return;
  } else {
    ProfileLineModel m;
    Describe_Profile_Line_Model(p, mirror, &m);
    for (int i = 0; i < m.node_count; ++i)
      Add_DWQB_Node(m.nodes[i].id, m.nodes[i].y * Model_Scale, m.nodes[i].z * Model_Scale);
    for (int i = 0; i < m.line_count; ++i)
      Add_Profile_Line_mm(m.lines[i].id, m.lines[i].start, m.lines[i].end, &m.lines[i].params);
  }
  if (points) Find_Section_Point_Lines(point_count, points);
}

/* ---- inclined webs and stiffeners ---- */

// t_w / cos γ; t_w where the cosine leaves no usable width.
static double Horizontal_Web_Thickness(double t_w, double gamma) {
  const double c = std::cos(gamma);
  return std::fabs(c) <= 0.001 ? t_w : t_w / c;
}

void Calc_Inclined_Web_Geometry(const ProfileRecord* p, double a, double* gamma,
                                double* t_horizontal, double* offset, double* foot_half_width) {
  if (!p) return;
  const double g = Get_Web_Inclination(p);
  const double t_h = Horizontal_Web_Thickness(p->t_w, g);
  if (gamma) *gamma = g;
  if (t_horizontal) *t_horizontal = t_h;
  if (offset) *offset = std::tan(g) * (p->h + a / 2 - p->t_fo / 2);
  if (foot_half_width) *foot_half_width = (p->b_fu + a * std::tan(g) - t_h) / 2;
}

void Get_Trapez_Web_Geometry(const ProfileRecord* p, double a, double* gamma,
                             double* t_horizontal, double* offset, double* foot_half_width) {
  for (double* out : {gamma, t_horizontal, offset, foot_half_width})
    if (out) *out = 0.0;
  Calc_Inclined_Web_Geometry(p, a, gamma, t_horizontal, offset, foot_half_width);
}

static int Is_Channel(const ProfileRecord* p) {
  return p->type == PROFILE_C || p->type == PROFILE_U;
}

int Is_Trough_Stiffener_Type(const ProfileRecord* p) {
  return p && (Is_Channel(p) || p->type == PROFILE_TRAPEZ);
}

void Get_Stiffener_Web_Geometry(const ProfileRecord* p, double a, double* out1, double* out2,
                                double* out3, double* out4) {
  for (double* out : {out1, out2, out3, out4})
    if (out) *out = 0.0;
  if (!p) return;
  if (Is_Channel(p)) {
    if (out4) *out4 = (p->h - p->t_fo) / 2;
  } else if (p->type == PROFILE_TRAPEZ) {
    Calc_Inclined_Web_Geometry(p, a, out1, out2, out3, out4);
  }
}

double Get_Stiffener_Plate_Thickness(const ProfileRecord* p) {
  if (!p) return 0.0;
  if (Is_Channel(p)) return p->t_fo;
  if (p->type == PROFILE_TRAPEZ) return Horizontal_Web_Thickness(p->t_w, Get_Web_Inclination(p));
  return p->t_w;
}

void Set_Stiffener_Height_Mode(void* flag) { Stiffener_Height_Mode = flag; }

void* Get_Stiffener_Height_Mode(void) { return Stiffener_Height_Mode; }

double Get_Stiffener_Height(const ProfileRecord* p, double a) {
  if (!p) return 0.0;
  if (Is_Channel(p)) return Stiffener_Height_Mode ? p->h : p->h - p->t_fo;
  if (p->type == PROFILE_TRAPEZ) {
    double gamma = 0.0, t_h = 0.0;
    Calc_Inclined_Web_Geometry(p, a, &gamma, &t_h, nullptr, nullptr);
    return p->b_fu + a * std::tan(gamma) - t_h;
  }
  return Stiffener_Height_Mode ? p->t_w : 0.0;
}
