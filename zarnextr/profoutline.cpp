// Outline model of catalogue sections (builds the centre-line nodes and
// lines of a database record by its shape letter).
#include "zarnextr/profoutline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/profildb.h"

static const double Degrees_per_Radian = 57.29577951308232;

SectionOutline* New_Section_Outline(int node_count, int line_count) {
  node_count = std::max(node_count, 0);
  line_count = std::max(line_count, 0);
  SectionOutline* outline = static_cast<SectionOutline*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(SectionOutline)));
  if (!outline) Abort_Out_Of_Memory();
  outline->node_count = node_count;
  outline->line_count = line_count;
  if (node_count) {
    outline->nodes = static_cast<SectionOutlineNode*>(
        Tracked_Calloc(__FILE__, __LINE__, "null", node_count, sizeof(SectionOutlineNode)));
    if (!outline->nodes) Abort_Out_Of_Memory();
  }
  if (line_count) {
    outline->lines = static_cast<SectionOutlineLine*>(
        Tracked_Calloc(__FILE__, __LINE__, "null", line_count, sizeof(SectionOutlineLine)));
    if (!outline->lines) Abort_Out_Of_Memory();
  }
  return outline;
}

int Set_Section_Outline_Node(SectionOutline* outline, int index, double y, double z) {
  if (!outline || index < 0 || index >= outline->node_count) return 0;
  outline->nodes[index].y = y;
  outline->nodes[index].z = z;
  return 1;
}

int Set_Section_Outline_Line(SectionOutline* outline, int index, int start, int end, double rise,
                             double t_a, double t_e, double angle_a, double angle_e, double r1a,
                             double r1e, double r2a, double r2e) {
  if (!outline || index < 0 || index >= outline->line_count || start < 0 || end < 0 ||
      start >= outline->node_count || end >= outline->node_count)
    return 0;
  SectionOutlineLine* line = &outline->lines[index];
  line->start = start;
  line->end = end;
  line->rise = rise;
  line->t_a = t_a;
  line->t_e = t_e;
  line->angle_a = angle_a;
  line->angle_e = angle_e;
  line->r1a = r1a;
  line->r1e = r1e;
  line->r2a = r2a;
  line->r2e = r2e;
  outline->nodes[start].use++;
  outline->nodes[end].use++;
  return 1;
}

int Free_Section_Outline(SectionOutline* outline) {
  if (!outline) return 0;
  for (int i = 0; i < outline->line_count; ++i) {
    Tracked_Free(__FILE__, __LINE__, "null", outline->lines[i].py);
    Tracked_Free(__FILE__, __LINE__, "null", outline->lines[i].pz);
  }
  Tracked_Free(__FILE__, __LINE__, "null", outline->nodes);
  Tracked_Free(__FILE__, __LINE__, "null", outline->lines);
  Tracked_Free(__FILE__, __LINE__, "null", outline);
  return 0;
}

static double Oval_Tangency(double A, double B, double c, double* o) {
  *o = A / B * std::sqrt(B * B - c * c);
  const double e1 = B - c, e2 = A - *o;
  const double R1 = (e1 * e1 + *o * *o) / (2 * e1);
  const double R2 = (c * c + e2 * e2) / (2 * e2);
  return (R1 - e1) * (R2 - e2) - c * *o;
}

void Solve_Oval_Arc_Junction(double A, double B, double* c_out, double* o_out, double* B_minus_c,
                             double* A_minus_o) {
  double c = 0, o = 0;
  if (A > 0 && B > 0) {
    double c1 = 0.8 * B, o1, F1 = Oval_Tangency(A, B, c1, &o1);
    double c2 = 0.7 * B, o2, F2 = Oval_Tangency(A, B, c2, &o2);
    c = c2;
    o = o2;
    // Secant steps from the point whose value is nearer the new one.  A step
    // that leaves the ellipse gives no number: the search ends at the better
    // of the two points kept.
    for (int step = 0; step < 100 && F1 != F2; ++step) {
      const double c3 = (F1 * c2 - F2 * c1) / (F1 - F2);
      double o3;
      const double F3 = Oval_Tangency(A, B, c3, &o3);
      if (std::isnan(F3)) {
        const bool first = std::fabs(F1) < std::fabs(F2);
        c = first ? c1 : c2;
        o = first ? o1 : o2;
        break;
      }
      c = c3;
      o = o3;
      if (std::fabs(F1 - F3) > std::fabs(F2 - F3)) {
        c1 = c2;
        o1 = o2;
        F1 = F2;
      }
      if (F3 == F1) break;
      c2 = c3;
      o2 = o3;
      F2 = F3;
    }
  }
  if (c_out) *c_out = c;
  if (o_out) *o_out = o;
  if (B_minus_c) *B_minus_c = B - c;
  if (A_minus_o) *A_minus_o = A - o;
}

// A flange of nominal thickness t_f measured at q·L from its tip, whose inner
// face slopes by s percent: its centre-line heights and thicknesses at the
// tip and at the web, and the inclination of its centre line in degrees.
struct TaperedFlange {
  double z_tip, z_j, t1, t2, beta;
};

static TaperedFlange Taper_Flange(double t_f, double s, double L, double q) {
  TaperedFlange f = {t_f / 2, t_f / 2, t_f, t_f, 0};
  if (s > 0) {
    const double beta = std::atan(s / 100) / 2;
    f.z_tip = t_f / 2 - q * L * std::tan(beta);
    f.z_j = t_f / 2 + (1 - q) * L * std::tan(beta);
    f.t1 = 2 * f.z_tip / std::cos(beta);
    f.t2 = 2 * f.z_j / std::cos(beta);
    f.beta = beta * Degrees_per_Radian;
  }
  return f;
}

struct RecordDimensions {
  double h, b, t_w, t_f, s, p, r, r2, r3;
  int code;
};

// One line with its values in the order of the shape tables: thicknesses,
// end cuts, side-1 radii, side-2 radii, rise.
static void Set_Line(SectionOutline* o, int i, int start, int end, double t_a, double t_e,
                     double angle_a, double angle_e, double r1a, double r1e, double r2a, double r2e,
                     double rise) {
  Set_Section_Outline_Line(o, i, start, end, rise, t_a, t_e, angle_a, angle_e, r1a, r1e, r2a, r2e);
}

static SectionOutline* Build_I_Section(const RecordDimensions& d) {
  const TaperedFlange f = Taper_Flange(d.t_f, d.s, d.b / 2, 0.5);
  SectionOutline* o = New_Section_Outline(6, 5);
  Set_Section_Outline_Node(o, 0, d.b, f.z_tip);
  Set_Section_Outline_Node(o, 1, d.b / 2, f.z_j);
  Set_Section_Outline_Node(o, 2, 0, f.z_tip);
  Set_Section_Outline_Node(o, 3, d.b, d.h - f.z_tip);
  Set_Section_Outline_Node(o, 4, d.b / 2, d.h - f.z_j);
  Set_Section_Outline_Node(o, 5, 0, d.h - f.z_tip);
  Set_Line(o, 0, 0, 1, f.t1, f.t2, f.beta, 0, 0, 0, d.r2, d.r, 0);
  Set_Line(o, 1, 2, 1, f.t1, f.t2, -f.beta, 0, d.r2, d.r, 0, 0, 0);
  Set_Line(o, 2, 1, 4, d.t_w, d.t_w, 0, 0, d.r, d.r, d.r, d.r, 0);
  Set_Line(o, 3, 3, 4, f.t1, f.t2, -f.beta, 0, d.r2, d.r, 0, 0, 0);
  Set_Line(o, 4, 5, 4, f.t1, f.t2, f.beta, 0, 0, 0, d.r2, d.r, 0);
  return o;
}

static SectionOutline* Build_T_Section(const RecordDimensions& d) {
  const TaperedFlange f = Taper_Flange(d.t_f, d.s, d.b / 2, 0.5);
  const double taper = d.p > 0 ? (d.h - f.z_j) * d.p / 100 : 0;
  SectionOutline* o = New_Section_Outline(4, 3);
  Set_Section_Outline_Node(o, 0, d.b, f.z_tip);
  Set_Section_Outline_Node(o, 1, d.b / 2, f.z_j);
  Set_Section_Outline_Node(o, 2, 0, f.z_tip);
  Set_Section_Outline_Node(o, 3, d.b / 2, d.h);
  Set_Line(o, 0, 0, 1, f.t1, f.t2, f.beta, 0, 0, 0, d.r2, d.r, 0);
  Set_Line(o, 1, 2, 1, f.t1, f.t2, -f.beta, 0, d.r2, d.r, 0, 0, 0);
  Set_Line(o, 2, 1, 3, d.t_w + taper, d.t_w - taper, 0, 0, d.r, d.r3, d.r, d.r3, 0);
  return o;
}

static SectionOutline* Build_Channel(const RecordDimensions& d) {
  const double L = d.b - d.t_w / 2;
  // Thickness measured at half the flange width, for the deep sections of
  // some series (above 300 mm, the values are in cm) at half the centre-line
  // length.
  const bool half_length = d.code == 16 || ((d.code == 15 || d.code == 54) && d.h > 30);
  const double reference = half_length ? L / 2 : d.b / 2;
  const TaperedFlange f = Taper_Flange(d.t_f, d.s, L, L == 0 ? 0.5 : reference / L);
  SectionOutline* o = New_Section_Outline(4, 3);
  Set_Section_Outline_Node(o, 0, 0, f.z_tip);
  Set_Section_Outline_Node(o, 1, d.b - d.t_w / 2, f.z_j);
  Set_Section_Outline_Node(o, 2, d.b - d.t_w / 2, d.h - f.z_j);
  Set_Section_Outline_Node(o, 3, 0, d.h - f.z_tip);
  Set_Line(o, 0, 0, 1, f.t1, f.t2, -f.beta, 0, d.r2, d.r, 0, 0, 0);
  Set_Line(o, 1, 1, 2, d.t_w, d.t_w, 0, 0, d.r, d.r, 0, 0, 0);
  Set_Line(o, 2, 2, 3, f.t2, f.t1, 0, f.beta, d.r, d.r2, 0, 0, 0);
  return o;
}

static SectionOutline* Build_Z_Section(const RecordDimensions& d) {
  SectionOutline* o = New_Section_Outline(4, 3);
  Set_Section_Outline_Node(o, 0, d.b, d.t_f / 2);
  Set_Section_Outline_Node(o, 1, d.b / 2, d.t_f / 2);
  Set_Section_Outline_Node(o, 2, d.b / 2, d.h - d.t_f / 2);
  Set_Section_Outline_Node(o, 3, 0, d.h - d.t_f / 2);
  Set_Line(o, 0, 0, 1, d.t_f, d.t_f, 0, 0, 0, 0, d.r2, d.r, 0);
  Set_Line(o, 1, 1, 2, d.t_w, d.t_w, 0, 0, 0, d.r, d.r, 0, 0);
  Set_Line(o, 2, 2, 3, d.t_f, d.t_f, 0, 0, d.r, d.r2, 0, 0, 0);
  return o;
}

static SectionOutline* Build_Angle(const RecordDimensions& d) {
  const double t = d.t_w;
  const double ra = d.code == 60 ? d.r2 : 0, rb = d.code == 60 ? d.r3 : 0;
  SectionOutline* o = New_Section_Outline(3, 2);
  Set_Section_Outline_Node(o, 0, d.b - t / 2, 0);
  Set_Section_Outline_Node(o, 1, d.b - t / 2, d.h - t / 2);
  Set_Section_Outline_Node(o, 2, 0, d.h - t / 2);
  Set_Line(o, 0, 0, 1, t, t, 0, 0, d.r2, d.r, ra, rb, 0);
  Set_Line(o, 1, 1, 2, t, t, 0, 0, d.r, d.r2, rb, ra, 0);
  return o;
}

// Outer radii r on the outer faces, inner radii r2 on the inner ones.
static SectionOutline* Build_Rectangular_Hollow(const RecordDimensions& d) {
  const double t = d.t_w;
  SectionOutline* o = New_Section_Outline(4, 4);
  Set_Section_Outline_Node(o, 0, d.b - t / 2, t / 2);
  Set_Section_Outline_Node(o, 1, t / 2, t / 2);
  Set_Section_Outline_Node(o, 2, d.b - t / 2, d.h - t / 2);
  Set_Section_Outline_Node(o, 3, t / 2, d.h - t / 2);
  Set_Line(o, 0, 1, 0, t, t, 0, 0, d.r2, d.r2, d.r, d.r, 0);
  Set_Line(o, 1, 0, 2, t, t, 0, 0, d.r2, d.r2, d.r, d.r, 0);
  Set_Line(o, 2, 1, 3, t, t, 0, 0, d.r, d.r, d.r2, d.r2, 0);
  Set_Line(o, 3, 3, 2, t, t, 0, 0, d.r, d.r, d.r2, d.r2, 0);
  return o;
}

static SectionOutline* Build_Circular_Hollow(const RecordDimensions& d) {
  const double D = d.h, t = d.t_w;
  SectionOutline* o = New_Section_Outline(2, 2);
  Set_Section_Outline_Node(o, 0, D - t / 2, D / 2);
  Set_Section_Outline_Node(o, 1, t / 2, D / 2);
  Set_Line(o, 0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
  Set_Line(o, 1, 1, 0, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
  return o;
}

static SectionOutline* Build_Flat(const RecordDimensions& d) {
  SectionOutline* o = New_Section_Outline(2, 1);
  Set_Section_Outline_Node(o, 0, 0, d.h / 2);
  Set_Section_Outline_Node(o, 1, d.b, d.h / 2);
  Set_Line(o, 0, 0, 1, d.h, d.h, 0, 0, 0, 0, 0, 0, 0);
  return o;
}

// Four circular arcs through the junction points of the centre-line ellipse.
static SectionOutline* Build_Elliptical_Hollow(const RecordDimensions& d) {
  const double t = d.t_f;
  double c, oz, B_c, A_o;
  Solve_Oval_Arc_Junction((d.h - t) / 2, (d.b - t) / 2, &c, &oz, &B_c, &A_o);
  SectionOutline* o = New_Section_Outline(4, 4);
  Set_Section_Outline_Node(o, 0, d.b / 2 + c, d.h / 2 + oz);
  Set_Section_Outline_Node(o, 1, d.b / 2 - c, d.h / 2 + oz);
  Set_Section_Outline_Node(o, 2, d.b / 2 - c, d.h / 2 - oz);
  Set_Section_Outline_Node(o, 3, d.b / 2 + c, d.h / 2 - oz);
  Set_Line(o, 0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -A_o);
  Set_Line(o, 1, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -B_c);
  Set_Line(o, 2, 2, 3, t, t, 0, 0, 0, 0, 0, 0, -A_o);
  Set_Line(o, 3, 3, 0, t, t, 0, 0, 0, 0, 0, 0, -B_c);
  return o;
}

SectionOutline* Build_Database_Section_Outline(const SectionDatabaseRecord* record) {
  if (!record) return nullptr;
  const float* v = record->values;
  const RecordDimensions d = {v[0],
                              v[1],
                              v[2],
                              v[3],
                              v[37],
                              v[38],
                              std::max(v[26], 0.0f),
                              std::max(v[27], 0.0f),
                              std::max(v[28], 0.0f),
                              record->code};
  switch (record->shape) {
    case 'D':
      return Build_I_Section(d);
    case 'T':
      return Build_T_Section(d);
    case 'U':
      return Build_Channel(d);
    case 'Z':
      return Build_Z_Section(d);
    case 'L':
      return Build_Angle(d);
    case 'R':
      return Build_Rectangular_Hollow(d);
    case 'K':
      return Build_Circular_Hollow(d);
    case 'F':
      return Build_Flat(d);
    case 'E':
      return Build_Elliptical_Hollow(d);
    default:
      return nullptr;
  }
}
