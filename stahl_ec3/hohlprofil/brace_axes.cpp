// Where braces 1 and 2 of a K, N or KT joint stand against each other:
// the angles the data check takes, braces standing parallel or less than
// 10° apart and their lines, the depth at which their axes meet and the
// gap that makes them meet on the chord's axis.  The data check
// (joint_plausibility.cpp) derives the joint's geometry of them, and the
// proof's rules read the same answers (joint_check.h).
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

double Get_Checked_Brace_Angle(const JointGeometryRecord* g, int k) {
  assert(g && k >= 0 && k < JOINT_BRACES);
  const double angle = g->braces[k].angle;
  if (Is_Spatial_Right_Angle_Brace(g, k)) return 90.0;
  if (!Is_Possible_Brace_Angle(angle)) return angle;
  // Braces 1 and 2 at most at 90°, those of a KT joint as well: no formula
  // of the KT families bounds θ above (Table 7.8 asks θ ≥ 30° only), and
  // brace 3, which must stand between them, is checked against the angles
  // they keep (Check_Middle_Brace_Angle, Check_KT_Middle_Brace).  Those of
  // a spatial K or KT joint alike: each plane is the plane joint's, and a
  // brace beyond 90° would lean over its partner and run into it above the
  // chord face, where no formula has a joint.
  const double limit = k == 2 ? 180.0 : 90.0;  // brace 3: its own check
  return angle < 15.0 ? 15.0 : angle > limit ? limit : angle;
}

bool Do_Brace_Axes_Meet(double a1, double a2) {
  return Sin_Degrees(a1) > 1e-9 && Sin_Degrees(a2) > 1e-9 && std::fabs(Sin_Degrees(a1 + a2)) > 1e-9;
}

int Are_Braces_Parallel(const JointGeometryRecord* g) {
  if (!g || (g->jointType != JOINT_KN && g->jointType != JOINT_KT) || Get_Braces_In_Use(g) < 2) return 0;
  const double a1 = Get_Checked_Brace_Angle(g, 0), a2 = Get_Checked_Brace_Angle(g, 1);
  if (!Is_Possible_Brace_Angle(a1) || !Is_Possible_Brace_Angle(a2) || Do_Brace_Axes_Meet(a1, a2)) return 0;
  return 1;
}

int Are_Braces_Parallel_Overlapping(const JointGeometryRecord* g) {
  return Are_Braces_Parallel(g) && Is_Overlap_Gap(g->gap) ? 1 : 0;
}

// The fewest decimals, one at least, that print an angle as the data file
// keeps it (six decimals): 99.95° as "99.95", not "100.0".
static int Angle_Decimals(double angle) {
  char text[64];
  for (int decimals = 1; decimals < 6; ++decimals) {
    std::snprintf(text, sizeof text, "%.*lf", decimals, angle);
    if (std::fabs(std::strtod(text, nullptr) - angle) < 5e-7) return decimals;
  }
  return 6;
}

void Format_Parallel_Braces(const JointGeometryRecord* g, char* text, size_t size) {
  assert(g && text && size > 0);
  const double a1 = Get_Checked_Brace_Angle(g, 0), a2 = Get_Checked_Brace_Angle(g, 1);
  FormulaNumber x[2] = {{a1, Angle_Decimals(a1), {}}, {a2, Angle_Decimals(a2), {}}}, sum = {a1 + a2, 0, {}};
  Format_Formula_Numbers(x, 2, &sum, Sum_Of_Two, nullptr);
  std::snprintf(text, size, "Streben parallel (" OLI_THETA "╬\\1╬r + " OLI_THETA "╬\\2╬r = %s° + %s° = %s°)"_cp,
                x[0].text, x[1].text, sum.text);
}

// The angle between the axes of braces 1 and 2 of a K joint at a1 and a2
// (degrees): 180° − θ1 − θ2, or θ1 + θ2 − 180° where they lean over each
// other (which no pair does once Check_Brace_Angle has taken both to 90°
// at most); 0 when parallel.
static double Brace_Axes_Angle(const double* a, const void*) {
  const double between = 180.0 - a[0] - a[1];
  return between < 0.0 ? -between : between;
}

bool Are_Braces_Close(const JointGeometryRecord* g) {
  assert(g);
  const double a[2] = {g->braces[0].angle, g->braces[1].angle};
  // An angle between them that is no number is not taken for 10° or more.
  const LimitSide side = Compare_To_Limit(Brace_Axes_Angle(a, nullptr), 10.0);
  return side != LIMIT_ABOVE && side != LIMIT_ON;
}

int Format_Close_Braces(const JointGeometryRecord* g, char* text, size_t size, char* angles, size_t angles_size) {
  assert(g && text && size > 0);
  text[0] = '\0';
  if (!Are_Braces_Close(g)) return 0;
  const double a[2] = {g->braces[0].angle, g->braces[1].angle};
  const double between = Brace_Axes_Angle(a, nullptr);
  LimitNumber apart{between, 1, ""}, ten{10.0, -1, ""};
  Format_Limit_Numbers(&apart, &ten, 1);
  FormulaNumber x[2] = {{a[0], 1, {}}, {a[1], 1, {}}}, shown = {between, Count_Printed_Decimals(apart.text), {}};
  Format_Formula_Numbers(x, 2, &shown, Brace_Axes_Angle, nullptr);
  if (a[0] + a[1] > 180.0)
    std::snprintf(text, size,
                  "Streben fast parallel (" OLI_THETA "╬\\1╬r + " OLI_THETA "╬\\2╬r - 180° = %s° + %s° - 180° = %s° < 10°)"_cp,
                  x[0].text, x[1].text, shown.text);
  else
    std::snprintf(text, size,
                  "Streben fast parallel (180° - " OLI_THETA "╬\\1╬r - " OLI_THETA "╬\\2╬r = 180° - %s° - %s° = %s° < 10°)"_cp,
                  x[0].text, x[1].text, shown.text);
  if (angles) std::snprintf(angles, angles_size, "%s° und %s°"_cp, x[0].text, x[1].text);
  return 1;
}

// The height of brace k in the joint's plane.
static double Brace_Height(const JointGeometryRecord* g, int k) {
  return Get_Member_Height(&g->braces[k].profile, g->plateOrientation, g->braces[k].turned);
}

// d = h1/(2 sin θ1) + h2/(2 sin θ2): the distance along the face from the
// point below which the axes meet to the gap's middle, less half the gap.
static double Toes_Half_Distance(const JointGeometryRecord* g) {
  return Brace_Height(g, 0) / (2.0 * Sin_Degrees(g->braces[0].angle)) +
         Brace_Height(g, 1) / (2.0 * Sin_Degrees(g->braces[1].angle));
}

double Get_Brace_Axes_Depth(const JointGeometryRecord* g) {
  assert(g);
  if (!Do_Brace_Axes_Meet(g->braces[0].angle, g->braces[1].angle)) return NAN;
  const double s1 = Sin_Degrees(g->braces[0].angle), s2 = Sin_Degrees(g->braces[1].angle);
  const double s12 = Sin_Degrees(g->braces[0].angle + g->braces[1].angle);
  return (Toes_Half_Distance(g) + g->gap) * s1 * s2 / s12;
}

bool Has_Other_Face_Node(const JointGeometryRecord* g) {
  assert(g);
  return g->jointType == JOINT_KN && Has_Plane_On_Other_Face(g);
}

double Get_Face_Eccentricity(const JointGeometryRecord* g, int face, double* exact) {
  assert(g && (face == 0 || face == 1));
  const double depth = face == 1 && Has_Other_Face_Node(g) ? Get_Brace_Axes_Depth(g) : NAN;
  // The first face's e, of parallel braces (whose axes never meet) 0.
  if (!std::isfinite(depth)) {
    if (exact) *exact = g->eccentricity;
    return g->eccentricity;
  }
  const double e = depth - 0.5 * Get_Member_Width(&g->chord, 0, g->chordTurned);
  if (exact) *exact = e;
  return std::fabs(e) < 1.0 ? 0.0 : e;  // as the data check takes the first face's
}

double Get_Centred_Brace_Gap(const JointGeometryRecord* g, double r, double* exact) {
  assert(g);
  double gap = NAN;
  const double s1 = Sin_Degrees(g->braces[0].angle), s2 = Sin_Degrees(g->braces[1].angle);
  if (s1 > 1e-9 && s2 > 1e-9) {  // parallel braces, sin(θ1 + θ2) = 0: -d
    const double s12 = Do_Brace_Axes_Meet(g->braces[0].angle, g->braces[1].angle)
                           ? Sin_Degrees(g->braces[0].angle + g->braces[1].angle)
                           : 0.0;
    gap = s12 * r / (s1 * s2) - Toes_Half_Distance(g);
  }
  if (exact) *exact = gap;
  return std::fabs(gap) < 1.0 ? 0.0 : gap;
}
