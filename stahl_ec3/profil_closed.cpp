// Closed forms of the section values of a profile: clear widths, area,
// perimeter, shear areas (EN 1993-1-1 6.2.6), centroid, second moments and
// product moment.  The area, centroid and second moments add up the
// rectangular plates of the profile and, for rolled profiles, the
// spandrels between a rounding and the two faces it joins (area k r², its
// centroid 0.22337 r from both faces, its own moment left out).
//
// Parts are placed with y from the left edge and z from the top edge; the
// record's y_s is minus the centroid's distance from the left edge.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "stahl_ec3/profil_model.h"
#include "stahl_ec3/profil_values.h"

static const double Spandrel_Area = 0.21460183660255172;     // k = 1 − π/4, times r²
static const double Spandrel_Centroid = 0.22337;             // times r, from both faces
static const double Corner_Perimeter = -0.42920367320510344;  // π/2 − 2, times r

struct SectionPart {
  double a;         // area, negative for material taken away
  double y, z;      // centroid from the left and the top edge
  double I_y, I_z;  // own second moments about horizontal and vertical axes
};

enum { PARTS_MAX = 12 };

struct SectionParts {
  int n;
  SectionPart part[PARTS_MAX];
};

struct Fillets {
  double top, bottom, second;
};

static Fillets Fillets_of(const ProfileRecord* p) {
  Fillets f = {};
  Get_Profile_Fillets(p, &f.top, &f.bottom, &f.second);
  return f;
}

static int Is_Aluminium_Rolled_Tube(const ProfileRecord* p, const Fillets& f) {
  return p->material.kind == MATERIAL_KIND_ALUMINIUM && p->rolled && f.top > 0.1;
}

static void Rect(SectionParts* s, double width, double depth, double y, double z) {
  assert(s->n < PARTS_MAX);
  s->part[s->n++] = SectionPart{width * depth, y, z, width * depth * depth * depth / 12,
                                depth * width * width * width / 12};
}

static void Spandrel(SectionParts* s, double area, double y, double z) {
  assert(s->n < PARTS_MAX);
  s->part[s->n++] = SectionPart{area, y, z, 0.0, 0.0};
}

// A trapezoidal plate of depth d between the widths top and bottom, its
// top at z; centred at y.
static void Trapezoid_Plate(SectionParts* s, double d, double top, double bottom, double y,
                            double z) {
  double area = 0.0, I = 0.0, e = 0.0;
  Calc_Trapezoid_Values(d, std::min(top, bottom), std::max(top, bottom), &area, &I, &e, nullptr);
  assert(s->n < PARTS_MAX);
  s->part[s->n++] = SectionPart{area, y, z + (top <= bottom ? e : d - e), I, 0.0};
}

// The parts of the types whose values are formed from parts; 0 parts for
// the others.
static void Collect_Parts(const ProfileRecord* p, SectionParts* s) {
  const Fillets f = Fillets_of(p);
  const double k = Spandrel_Area, c = Spandrel_Centroid;
  const double h = p->h, tw = p->t_w, b = p->b_fo, tf = p->t_fo, r = p->r, r2 = f.second;
  s->n = 0;
  switch (p->type) {
    case PROFILE_L:
      Rect(s, tw, h - tf, tw / 2, (h - tf) / 2);
      Rect(s, b, tf, b / 2, h - tf / 2);
      if (p->rolled) {
        Spandrel(s, k * r * r, tw + c * r, h - tf - c * r);
        Spandrel(s, -k * r2 * r2, tw - c * r2, c * r2);
        Spandrel(s, -k * r2 * r2, b - c * r2, h - tf + c * r2);
      }
      break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
      const double y = std::max(b, p->b_fu) / 2, hw = h - tf - p->t_fu;
      Rect(s, b, tf, y, tf / 2);
      Rect(s, tw, hw, y, tf + hw / 2);
      Rect(s, p->b_fu, p->t_fu, y, h - p->t_fu / 2);
      if (p->rolled) {
        Spandrel(s, 2 * k * f.top * f.top, y, tf + c * f.top);
        Spandrel(s, 2 * k * f.bottom * f.bottom, y, h - p->t_fu - c * f.bottom);
      }
      break;
    }
    case PROFILE_C: case PROFILE_U:
      Rect(s, tw, h - 2 * tf, tw / 2, h / 2);
      Rect(s, b, tf, b / 2, tf / 2);
      Rect(s, b, tf, b / 2, h - tf / 2);
      if (p->rolled) {
        Spandrel(s, k * r * r, tw + c * r, tf + c * r);
        Spandrel(s, k * r * r, tw + c * r, h - tf - c * r);
        Spandrel(s, -k * r2 * r2, b - c * r2, tf - c * r2);
        Spandrel(s, -k * r2 * r2, b - c * r2, h - tf + c * r2);
      }
      break;
    case PROFILE_RHS: {
      const double ro = f.top;
      Rect(s, b, tf, b / 2, tf / 2);
      Rect(s, b, tf, b / 2, h - tf / 2);
      Rect(s, tw, h - 2 * tf, tw / 2, h / 2);
      Rect(s, tw, h - 2 * tf, b - tw / 2, h / 2);
      if (p->rolled) {
        for (double y : {tw + c * r2, b - tw - c * r2})
          for (double z : {tf + c * r2, h - tf - c * r2}) Spandrel(s, k * r2 * r2, y, z);
        for (double y : {c * ro, b - c * ro})
          for (double z : {c * ro, h - c * ro}) Spandrel(s, -k * ro * ro, y, z);
      }
      break;
    }
    case PROFILE_T: case PROFILE_HALF_I:
      Rect(s, b, tf, b / 2, tf / 2);
      Rect(s, tw, h - tf, b / 2, tf + (h - tf) / 2);
      if (p->rolled) {
        Spandrel(s, 2 * k * r * r, b / 2, tf + c * r);
        Spandrel(s, -2 * k * r2 * r2, b / 2, tf - c * r2);
      }
      break;
    case PROFILE_Z: {
      const double wf = (b + tw) / 2;
      Rect(s, wf, tf, wf / 2, tf / 2);
      Rect(s, wf, tf, b - wf / 2, h - tf / 2);
      Rect(s, tw, h - 2 * tf, b / 2, h / 2);
      if (p->rolled) {
        Spandrel(s, k * r * r, (b - tw) / 2 - c * r, tf + c * r);
        Spandrel(s, k * r * r, (b + tw) / 2 + c * r, h - tf - c * r);
        Spandrel(s, -k * r2 * r2, c * r2, tf - c * r2);
        Spandrel(s, -k * r2 * r2, b - c * r2, h - tf + c * r2);
      }
      break;
    }
    case PROFILE_BOX: {
      // The webs stand at the flanges' web positions, also under overhangs.
      const double wo = 2 * p->overhang_o + b, wu = 2 * p->overhang_u + p->b_fu;
      const double y = std::max(wo, wu) / 2, hw = h - tf - p->t_fu;
      const double e = ((b + p->b_fu) / 2 - tw) / 2;
      Rect(s, wo, tf, y, tf / 2);
      Rect(s, wu, p->t_fu, y, h - p->t_fu / 2);
      Rect(s, tw, hw, y + e, tf + hw / 2);
      Rect(s, tw, hw, y - e, tf + hw / 2);
      break;
    }
    case PROFILE_TRAPEZ: {
      double gamma = 0.0, t_h = 0.0;
      Calc_Inclined_Web_Geometry(p, 0.0, &gamma, &t_h, nullptr, nullptr);
      const double y = p->b_fu / 2;
      Trapezoid_Plate(s, tf, b, b + 2 * tf * std::tan(gamma), y, 0.0);
      Rect(s, t_h, h - tf, y, (h + tf) / 2);
      Rect(s, t_h, h - tf, y, (h + tf) / 2);
      break;
    }
    default:
      break;
  }
}

static double Sum_Area(const SectionParts& s) {
  double a = 0.0;
  for (int i = 0; i < s.n; ++i) a += s.part[i].a;
  return a;
}

// The centroid's distance from the top (or left) edge into *out when area
// and first moment both exceed 0.001.
static int Parts_Centroid(const SectionParts& s, int along_y, double* out) {
  double a = 0.0, m = 0.0;
  for (int i = 0; i < s.n; ++i) {
    a += s.part[i].a;
    m += s.part[i].a * (along_y ? s.part[i].y : s.part[i].z);
  }
  if (a <= 0.001 || m <= 0.001) return 0;
  *out = m / a;
  return 1;
}

/* ---- clear widths ---- */

double Calc_RHS_Rounding_Deduction(const ProfileRecord* p, double t) {
  const Fillets f = Fillets_of(p);
  if (p->type != PROFILE_RHS || Is_Aluminium_Rolled_Tube(p, f)) return 0.0;
  return std::min(2 * f.second, t);
}

double Calc_Clear_Web_Depth(const ProfileRecord* p) {
  const Fillets f = Fillets_of(p);
  switch (p->type) {
    case PROFILE_FLAT:
      return p->h;
    case PROFILE_L:
      return p->h - p->t_fo - (f.top + f.second);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
    case PROFILE_BOX:
      return p->h - (p->t_fo + p->t_fu + f.top + f.bottom);
    case PROFILE_C: case PROFILE_U: case PROFILE_Z:
      return p->h - 2 * f.top - 2 * p->t_fo;
    case PROFILE_RHS:
      return p->h - 2 * p->t_fo - Calc_RHS_Rounding_Deduction(p, p->t_w);
    case PROFILE_CHS:
      return p->h - 2 * p->t_w;
    case PROFILE_T: case PROFILE_HALF_I:
      return p->h - f.top - p->t_fo;
    case PROFILE_TRAPEZ:
      return (p->h - p->t_fo) / std::cos(Get_Web_Inclination(p));
    default:
      return 0.0;
  }
}

double Calc_Clear_Flange_Width(const ProfileRecord* p, int top) {
  if (!p) return 0.0;
  const Fillets f = Fillets_of(p);
  switch (p->type) {
    case PROFILE_L: case PROFILE_C: case PROFILE_U:
      return p->b_fo - p->t_w - (f.second + f.top);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      return top ? (p->b_fo - p->t_w) / 2 - (f.second + f.top)
                 : (p->b_fu - p->t_w) / 2 - (f.bottom + f.second);
    case PROFILE_RHS:
      return p->b_fo - 2 * p->t_w - Calc_RHS_Rounding_Deduction(p, p->t_fo);
    case PROFILE_T: case PROFILE_Z: case PROFILE_HALF_I:
      return (p->b_fo - p->t_w) / 2 - (f.second + f.top);
    case PROFILE_BOX:
      return top ? p->b_fo - 2 * p->t_w - 2 * f.top : p->b_fu - 2 * p->t_w - 2 * f.bottom;
    case PROFILE_TRAPEZ: {
      const double a = Get_Web_Inclination(p);
      return p->b_fo + 2 * (p->t_fo * std::tan(a) - p->t_w / std::cos(a));
    }
    default:
      return 0.0;
  }
}

/* ---- area, perimeter, shear areas ---- */

double Calc_Profile_Area(const ProfileRecord* p) {
  if (!p) return 0.0;
  switch (p->type) {
    case PROFILE_FLAT:
      return p->h * p->t_w;
    case PROFILE_ROUND_BAR:
      return M_PI * p->h * p->h / 4;
    case PROFILE_CHS:
      return M_PI * p->t_w * (p->h - p->t_w);
    default: {
      SectionParts s;
      Collect_Parts(p, &s);
      return s.n ? Sum_Area(s) : p->A;
    }
  }
}

static double Calc_Perimeter(const ProfileRecord* p) {
  const Fillets f = Fillets_of(p);
  const double k = p->rolled ? Corner_Perimeter : 0.0;  // per rounded corner and radius
  switch (p->type) {
    case PROFILE_FLAT:
      return 2 * (p->h + p->t_w);
    case PROFILE_ROUND_BAR: case PROFILE_CHS:
      return M_PI * p->h;
    case PROFILE_L:
      return (2 * p->h - p->t_fo) + (2 * p->b_fo - p->t_w) + k * f.top + 2 * k * f.second;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      return 2 * (p->h + p->b_fo + p->b_fu - p->t_w) + 2 * k * (f.top + f.bottom) +
             4 * k * f.second;
    case PROFILE_C: case PROFILE_U:
      return 2 * (p->h - p->t_fo) + 4 * p->b_fo - 2 * p->t_w + 2 * k * (f.second + f.top);
    case PROFILE_RHS:
      return 2 * (p->h + p->b_fo) + 4 * k * f.top;
    case PROFILE_Z:
      return 2 * (p->h + p->b_fo) + 2 * k * (f.second + f.top);
    case PROFILE_T: case PROFILE_HALF_I:
      // The whole outline, as for the I-sections the T is cut from.
      return 2 * (p->h + p->b_fo) + 2 * k * (f.second + f.top);
    case PROFILE_BOX:
      return 2 * (p->overhang_o + p->overhang_u + p->h) + p->b_fo + p->b_fu;
    case PROFILE_TRAPEZ:
      return p->b_fo + p->b_fu + 2 * p->h / std::cos(Get_Web_Inclination(p));
    default:
      return 0.0;
  }
}

double Calc_Shear_Area_z(const ProfileRecord* p) {
  if (!p) return 0.0;
  const Fillets f = Fillets_of(p);
  const double h = p->h, tw = p->t_w, tf = p->t_fo, A = p->A;
  switch (p->type) {
    case PROFILE_FLAT: case PROFILE_ROUND_BAR:
      return A;
    case PROFILE_CHS:
      return 2 * A / M_PI;
    case PROFILE_TRAPEZ:
      return 2 * tw * (h - tf);
    case PROFILE_BOX:
      return 2 * tw * (h - tf - p->t_fu);
    default:
      break;
  }
  // A hollow section of uniform thickness, hot-finished or cold-formed
  // (EN 1993-1-1 6.2.6(3)): A·h/(b + h) parallel to its depth, and A·b/(b + h)
  // parallel to its width, which is what remains of A (Calc_Shear_Area_y).
  // Only an RHS welded from plates of different thickness takes its webs.
  if (p->type == PROFILE_RHS && tw == tf && tw == p->t_fu) return A * h / (h + p->b_fo);
  if (!p->rolled) {
    switch (p->type) {
      case PROFILE_L: case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S:
      case PROFILE_W:
        return (h - tf - p->t_fu) * tw;
      case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        return (h - 2 * tf) * tw;  // the one web between the two flanges of thickness t_fo
      case PROFILE_RHS:
        return 2 * tw * (h - tf - p->t_fu);
      case PROFILE_T: case PROFILE_HALF_I:
        return tw * (h - tf / 2);
      default:
        return 0.0;
    }
  }
  switch (p->type) {
    case PROFILE_L: case PROFILE_RHS:
      return A * h / (h + p->b_fo);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      return std::max(A - p->b_fo * tf - p->b_fu * p->t_fu + (tw / 2 + f.top) * tf +
                          (tw / 2 + f.bottom) * p->t_fu,
                      (h - tf - p->t_fu) * tw);
    case PROFILE_C: case PROFILE_U:
      return A - 2 * p->b_fo * tf + (tw + p->r) * tf;
    case PROFILE_T: case PROFILE_HALF_I:
      return A - p->b_fo * tf + (2 * p->r + tw) * tf / 2;
    case PROFILE_Z:
      return (h - 2 * tf) * tw + 2 * Spandrel_Area * f.top * f.top + (tw / 2 + f.top) * tf;
    default:
      return 0.0;
  }
}

static double Calc_Shear_Area_y(const ProfileRecord* p) {
  const Fillets f = Fillets_of(p);
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type)) return p->b_fo * p->t_fo + p->b_fu * p->t_fu;
  switch (p->type) {
    case PROFILE_FLAT: case PROFILE_ROUND_BAR:
      return p->A;
    case PROFILE_CHS:
      return 2 * p->A / M_PI;
    case PROFILE_Z:
      return (p->b_fo + p->t_w) * p->t_fo - 2 * Spandrel_Area * f.second * f.second;
    default:
      return p->A - p->A_vz;
  }
}

void Set_Profile_Shear_Areas(ProfileRecord* p) {
  assert(p);
  p->A_vz = Calc_Shear_Area_z(p);
  p->A_vy = Calc_Shear_Area_y(p);
}

/* ---- second moments ---- */

static double Pow4(double x) { return x * x * x * x; }

double Calc_Profile_I_y(const ProfileRecord* p) {
  if (!p) return 0.0;
  switch (p->type) {
    case PROFILE_FLAT:
      return p->h * p->h * p->h * p->t_w / 12;
    case PROFILE_ROUND_BAR:
      return M_PI * Pow4(p->h / 2) / 4;
    case PROFILE_CHS:
      return M_PI * (Pow4(p->h / 2) - Pow4((p->h - 2 * p->t_w) / 2)) / 4;
    default:
      break;
  }
  SectionParts s;
  Collect_Parts(p, &s);
  if (!s.n) return p->I_y;
  double I = 0.0;
  for (int i = 0; i < s.n; ++i) {
    const SectionPart& q = s.part[i];
    I += q.I_y + q.a * (q.z - p->z_s) * (q.z - p->z_s);
  }
  return I;
}

static double Calc_Profile_I_z(const ProfileRecord* p) {
  const Fillets f = Fillets_of(p);
  const double k = Spandrel_Area, c = Spandrel_Centroid, tw = p->t_w;
  switch (p->type) {
    case PROFILE_FLAT:
      return p->h * tw * tw * tw / 12;
    case PROFILE_ROUND_BAR:
      return M_PI * Pow4(p->h / 2) / 4;
    case PROFILE_CHS:
      return Calc_Profile_I_y(p);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
      const double hw = p->h - p->t_fo - p->t_fu;
      double I = (std::pow(p->b_fu, 3) * p->t_fu + std::pow(p->b_fo, 3) * p->t_fo +
                  tw * tw * tw * hw) / 12;
      if (p->rolled)
        I += 2 * k * f.top * f.top * std::pow(c * f.top + tw / 2, 2) +
             2 * k * f.bottom * f.bottom * std::pow(c * f.bottom + tw / 2, 2);
      return I;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
      const double r = p->r, r2 = f.second;
      double I = (tw * tw * tw * (p->h - p->t_fo) + p->t_fo * std::pow(p->b_fo, 3)) / 12;
      if (p->rolled)
        I += 2 * k * r * r * std::pow(c * r + tw / 2, 2) -
             2 * k * r2 * r2 * std::pow(p->b_fo / 2 - c * r2, 2);
      return I;
    }
    case PROFILE_TRAPEZ: {
      double gamma = 0.0, t_h = 0.0, outer = 0.0, inner = 0.0;
      Calc_Inclined_Web_Geometry(p, 0.0, &gamma, &t_h, nullptr, nullptr);
      const double top = p->b_fo + 2 * (p->t_fo * std::tan(gamma) - t_h), foot = p->b_fu - 2 * t_h;
      Calc_Trapezoid_Values(p->h, std::min(p->b_fo, p->b_fu), std::max(p->b_fo, p->b_fu), nullptr,
                            nullptr, nullptr, &outer);
      Calc_Trapezoid_Values(p->h - p->t_fo, std::min(top, foot), std::max(top, foot), nullptr,
                            nullptr, nullptr, &inner);
      return outer - inner;
    }
    default:
      break;
  }
  SectionParts s;
  Collect_Parts(p, &s);
  if (!s.n) return p->I_z;
  double yc = -p->y_s;
  Parts_Centroid(s, 1, &yc);
  double I = 0.0;
  for (int i = 0; i < s.n; ++i) {
    const SectionPart& q = s.part[i];
    I += q.I_z + q.a * (q.y - yc) * (q.y - yc);
  }
  return I;
}

// Only the L and the Z have a product moment.
static double Calc_Profile_I_yz(const ProfileRecord* p) {
  if (p->type != PROFILE_L && p->type != PROFILE_Z) return 0.0;
  SectionParts s;
  Collect_Parts(p, &s);
  double I = 0.0;
  for (int i = 0; i < s.n; ++i) {
    const SectionPart& q = s.part[i];
    I += q.a * (-p->y_s - q.y) * (q.z - p->z_s);
  }
  return I;
}

/* ---- trapezoids ---- */

void Calc_Trapezoid_Values(double h, double a, double b, double* area, double* I_parallel,
                           double* e_a, double* I_symmetry) {
  double A = 0.0, I = 0.0, e = 0.0, Is = 0.0;
  if (a >= 0.001 && h >= 0.001 && b >= a - 0.001) {
    if (b > a + 0.001) {
      A = h * (a + b) / 2;
      I = h * h * h * (a * a + 4 * a * b + b * b) / (36 * (a + b));
      e = h - h * (2 * a + b) / (3 * (a + b));
    } else {
      A = h * a;
      I = a * h * h * h / 12;
      e = h / 2;
    }
    Is = h * (a + b) * (a * a + b * b) / 48;
  }
  if (area) *area = A;
  if (I_parallel) *I_parallel = I;
  if (e_a) *e_a = e;
  if (I_symmetry) *I_symmetry = Is;
}

double Calc_Trapezoid_Area(double h, double a, double b) {
  return b > a + 0.001 ? (a + b) * h / 2 : h * a;
}

/* ---- the record ---- */

void Set_Profile_Closed_Forms(ProfileRecord* p) {
  assert(p);
  SectionParts s;
  Collect_Parts(p, &s);
  p->A = Calc_Profile_Area(p);
  p->U = Calc_Perimeter(p);
  Set_Profile_Shear_Areas(p);
  double d = 0.0;
  switch (p->type) {
    case PROFILE_ROUND_BAR: case PROFILE_CHS: case PROFILE_Z:
      p->z_s = p->h / 2;
      break;
    case PROFILE_FLAT:
      break;
    default:
      if (s.n && Parts_Centroid(s, 0, &d)) p->z_s = d;
      break;
  }
  switch (p->type) {
    case PROFILE_ROUND_BAR: case PROFILE_CHS:
      p->y_s = -p->h / 2;
      break;
    case PROFILE_Z:
      p->y_s = -p->b_fo / 2;
      break;
    case PROFILE_BOX:
      p->y_s = -std::max(2 * p->overhang_u + p->b_fu, 2 * p->overhang_o + p->b_fo) / 2;
      break;
    case PROFILE_TRAPEZ:
      p->y_s = -p->b_fu / 2;
      break;
    case PROFILE_L: case PROFILE_C: case PROFILE_U:
      if (Parts_Centroid(s, 1, &d)) p->y_s = -d;
      break;
    default:
      break;
  }
  p->I_y = Calc_Profile_I_y(p);
  p->I_z = Calc_Profile_I_z(p);
  p->I_yz = Calc_Profile_I_yz(p);
}

// A parametric profile rolled with roundings, which its plates leave out.
static bool Has_Roundings(const ProfileRecord* p) {
  return p->source == PROFILE_SOURCE_PARAMETRIC && p->rolled && (p->r > 0 || p->r2 > 0);
}

int Is_Profile_Model_Section_Whole(const ProfileRecord* p) {
  return p && Has_Roundings(p) && Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type);
}

const ProfileRecord* Get_Profile_Plates_Section(const ProfileRecord* p, ProfileRecord* work) {
  assert(p && work);
  if (!Has_Roundings(p) || Is_Profile_Model_Section_Whole(p)) return p;
  ProfileLineModel faceted;
  if (Describe_Faceted_Tube_Model(p, &faceted)) return p;  // its corners as lines of their values
  ProfileRecord plates = *p;
  plates.r = plates.r2 = 0.0;
  Set_Profile_Closed_Forms(&plates);
  *work = *p;
  work->A = plates.A;
  work->z_s = plates.z_s;
  work->y_s = plates.y_s;
  work->I_y = plates.I_y;
  work->I_z = plates.I_z;
  work->I_yz = plates.I_yz;
  return work;
}

// ∫|z - z_p| dA of a plate of width w from depth z1 to z2.
static double Plate_First_Moment(double w, double z1, double z2, double z_p) {
  if (z_p <= z1) return w * (z2 - z1) * ((z1 + z2) / 2 - z_p);
  if (z_p >= z2) return w * (z2 - z1) * (z_p - (z1 + z2) / 2);
  return w * ((z_p - z1) * (z_p - z1) + (z2 - z_p) * (z2 - z_p)) / 2;
}

int Calc_I_Plates_Plastic_Moduli(const ProfileRecord* p, double* W_y, double* W_z) {
  assert(p && W_y && W_z);
  if (!Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type) || p->source != PROFILE_SOURCE_PARAMETRIC ||
      (p->rolled && p->r > 0))
    return 0;
  const double bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu, tw = p->t_w;
  const double hw = p->h - to - tu;
  const double Ao = bo * to, Aw = tw * hw, Au = bu * tu, half = (Ao + Aw + Au) / 2;
  if (!(bo > 0 && to > 0 && bu > 0 && tu > 0 && tw > 0 && hw > 0)) return 0;
  // The axis that halves the area, from the top edge.
  const double z_p = Ao >= half ? half / bo : Ao + Aw >= half ? to + (half - Ao) / tw : p->h - half / bu;
  *W_y = Plate_First_Moment(bo, 0, to, z_p) + Plate_First_Moment(tw, to, to + hw, z_p) +
         Plate_First_Moment(bu, p->h - tu, p->h, z_p);
  *W_z = (to * bo * bo + hw * tw * tw + tu * bu * bu) / 4;
  return 1;
}
