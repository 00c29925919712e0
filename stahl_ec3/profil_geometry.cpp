// Profile geometry queries: plate thicknesses, fillet sizes, web
// inclination, wide-flange names, flange equalising and the
// St Venant torsion of a solid rectangle.
#include "stahl_ec3/profil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "material/ctools.h"

static const double Sqrt_2 = 1.4142135623730951;

/* ---- thicknesses ---- */

static double Imported_Max_Thickness(const ProfileRecord* p) {
  if (p->imp_polygons || !p->imp_lines) return 0.0;
  double t = 0.0;
  for (int i = 0; i < p->imp_line_count; ++i)
    t = std::max(t, (p->imp_lines[i].t_start + p->imp_lines[i].t_end) * 0.5);
  return t;
}

// The plate thicknesses of the type into t[]; their number.
static int Plate_Thicknesses(const ProfileRecord* p, double t[3]) {
  switch (p->type) {
    case PROFILE_FLAT:
      t[0] = std::min(p->h, p->t_w);  // the bar's thickness
      return 1;
    case PROFILE_ROUND_BAR:
      t[0] = p->h;
      return 1;
    case PROFILE_CHS:
      t[0] = p->t_w;
      return 1;
    case PROFILE_L: case PROFILE_C: case PROFILE_RHS: case PROFILE_T: case PROFILE_U:
    case PROFILE_Z: case PROFILE_HALF_I: case PROFILE_TRAPEZ:
      t[0] = p->t_w;
      t[1] = p->t_fo;
      return 2;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
    case PROFILE_BOX:
      t[0] = p->t_w;
      t[1] = p->t_fo;
      t[2] = p->t_fu;
      return 3;
    default:
      return 0;
  }
}

double Get_Max_Element_Thickness(const ProfileRecord* p) {
  if (!p) return 0.0;
  if (p->source == PROFILE_SOURCE_IMPORTED) return Imported_Max_Thickness(p);
  double t[3];
  const int n = Plate_Thicknesses(p, t);
  return n ? *std::max_element(t, t + n) : 0.0;
}

double Get_Min_Element_Thickness(const ProfileRecord* p) {
  if (!p || p->source == PROFILE_SOURCE_IMPORTED) return 0.0;
  double t[3];
  const int n = Plate_Thicknesses(p, t);
  return n ? *std::min_element(t, t + n) : 0.0;
}

/* ---- fillets and inclination ---- */

int Get_Profile_Fillets(const ProfileRecord* p, double* top, double* bottom, double* second) {
  if (!p) return 0;
  double ft = 0.0, fb = 0.0, f2 = 0.0;
  if (p->source != PROFILE_SOURCE_IMPORTED) {
    if (p->rolled) {
      ft = fb = p->r;
      f2 = p->r2;
    } else {
      ft = p->through_welded_o ? 0.0 : p->a_o * Sqrt_2;
      fb = p->through_welded_u ? 0.0 : p->a_u * Sqrt_2;
    }
    switch (p->type) {
      case PROFILE_FLAT: case PROFILE_ROUND_BAR: case PROFILE_CHS:
        ft = fb = f2 = 0.0;
        break;
      case PROFILE_L: case PROFILE_C: case PROFILE_U:
        if (!p->rolled) ft = 0.0;
        fb = 0.0;
        break;
      case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        if (p->b_fo < p->t_w + 2 * ft) ft = 0.0;  // no room for the rounding
        if (p->b_fu < p->t_w + 2 * fb) fb = 0.0;
        break;
      case PROFILE_RHS:
        if (!p->rolled) ft = fb = 0.0;
        break;
      case PROFILE_T: case PROFILE_HALF_I:
        fb = 0.0;
        break;
      case PROFILE_BOX: case PROFILE_TRAPEZ:
        ft = fb = 0.0;
        break;
      default:
        break;
    }
  }
  if (top) *top = ft;
  if (bottom) *bottom = fb;
  if (second) *second = f2;
  return 1;
}

double Get_Web_Inclination(const ProfileRecord* p) {
  if (!p || (p->type != PROFILE_BOX && p->type != PROFILE_TRAPEZ)) return 0.0;
  const double d = p->b_fu - p->b_fo;
  if (std::fabs(d) <= 0.001) return 0.0;
  const double height = p->type == PROFILE_TRAPEZ ? p->h : p->h - (p->t_fo + p->t_fu);
  return std::atan2(d / 2, height);
}

/* ---- names ---- */

// Digits, blanks and points sort below the series letters.
static int Below_A(char c) { return static_cast<unsigned char>(c) < 'A'; }

void Normalize_HE_Profile_Name(char* name) {
  if (!name) return;
  enum { WORK_SIZE = 64 };
  const char* start = name;
  while (*start == ' ') ++start;
  size_t n = strnlen(start, WORK_SIZE);
  while (n > 0 && start[n - 1] == ' ') --n;
  if (n >= WORK_SIZE || n < 3) return;  // no wide-flange name
  char copy[WORK_SIZE];
  for (size_t i = 0; i < n; ++i)
    copy[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(start[i])));
  if (copy[0] != 'H' || copy[1] != 'E' || !std::strchr("ABM", copy[2]) || !Below_A(copy[n - 1]))
    return;
  char result[WORK_SIZE];
  size_t k = 0;
  result[k++] = 'H';
  result[k++] = 'E';
  for (size_t i = 2; i < n; ++i)
    if (Below_A(copy[i])) result[k++] = copy[i];
  for (size_t i = 2; i < n; ++i)
    if (!Below_A(copy[i])) result[k++] = copy[i];
  // The series letters move behind the size; leading blanks stay in front.
  std::memcpy(name + (start - name), result, k);
}

/* ---- flanges and torsion ---- */

void Equalize_Profile_Flanges(ProfileRecord* p) {
  if (!p || p->source != PROFILE_SOURCE_PARAMETRIC) return;
  switch (p->type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
    case PROFILE_BOX:
      p->b_fu = p->b_fo;
      p->t_fu = p->t_fo;
      if (!p->rolled) p->a_u = p->a_o;
      break;
    case PROFILE_L: case PROFILE_TRAPEZ:
      p->t_fo = p->t_fu = p->t_w;
      break;
    default:
      break;
  }
}

double Calc_Profile_Rectangle_Torsion(double a, double b, double* W_T) {
  static const double Ratio[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
  static const double Torsion[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
  static const double Modulus[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
  enum { POINTS = sizeof Ratio / sizeof Ratio[0] };
  if (W_T) *W_T = 0.0;
  if (a < 0.001 || b < 0.001) return 0.0;
  const double L = std::max(a, b), t = std::min(a, b), n = L / t;
  double cI = 0.333, cW = 0.333;
  if (n <= 10.001 && n >= 10.0) {
    cI = cW = 0.313;
  } else if (n < 10.0) {
    int i = 0;
    while (i < POINTS - 2 && n > Ratio[i + 1]) ++i;
    Interpolate_In_Interval(Ratio[i], Torsion[i], Ratio[i + 1], Torsion[i + 1], n, &cI);
    Interpolate_In_Interval(Ratio[i], Modulus[i], Ratio[i + 1], Modulus[i + 1], n, &cW);
  }
  if (W_T) *W_T = cW * t * t * L;
  return cI * t * t * t * L;
}
