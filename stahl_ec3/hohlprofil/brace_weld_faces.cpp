// The faces of a brace's weld and the angles at which its walls meet the
// chord: one place that says which line is toe, heel and side.
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"

static const double Tiny = 0.001;
static const double Degree = M_PI / 180.0;

// The angle between brace wall and chord wall along the footprint of a
// tube of diameter d1 at θ (degrees) on a tube of diameter d0, at the angle
// phi (degrees) round the brace's axis from the heel (0) over the saddle
// (90) to the toe (180):
//   cos ψ = cos θ·cos φ·(1 − β²·sin²φ)^½ − β·sin²φ,  β = d1/d0.
static double Tube_Footprint_Angle(double theta, double beta, double phi) {
  const double s = std::sin(phi * Degree), c = std::cos(phi * Degree);
  const double root = std::sqrt(std::fmax(0.0, 1.0 - beta * beta * s * s));
  const double cosine = Cos_Degrees(theta) * c * root - beta * s * s;
  return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / Degree;
}

// The widest angle of a tube's footprint on a tube between its saddle
// (φ = 90°) and its toe (180°): an inclined brace opens wider between them
// than at either where the brace is large against the chord (θ = 60°,
// d1/d0 = 0.64: 134.6° at φ ≈ 109.5°, the toe 120°, the saddle 129.8°).
// Searched in steps of 0.1° and closed in on by golden sections.
static double Widest_Tube_Footprint_Angle(double theta, double beta) {
  double best = 90.0, widest = Tube_Footprint_Angle(theta, beta, 90.0);
  for (int i = 901; i <= 1800; ++i) {
    const double psi = Tube_Footprint_Angle(theta, beta, 0.1 * i);
    if (psi > widest) widest = psi, best = 0.1 * i;
  }
  double lo = std::fmax(90.0, best - 0.1), hi = std::fmin(180.0, best + 0.1);
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int i = 0; i < 40; ++i) {
    const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    if (Tube_Footprint_Angle(theta, beta, a) > Tube_Footprint_Angle(theta, beta, b))
      hi = b;
    else
      lo = a;
  }
  return std::fmax(widest, Tube_Footprint_Angle(theta, beta, 0.5 * (lo + hi)));
}

// A face along the brace's depth, its walls parallel to the chord's axis at
// the distance b/2 from the brace's: on a flat face it stands square, on a
// tube of diameter d0 the tube's wall falls away from it by arcsin(b/d0).
static double Side_Angle(const JointGeometryRecord* g, double b) {
  if (g->chordKind != MEMBER_CHS) return 90.0;
  const double d0 = g->chord.h;
  if (!(d0 > Tiny) || !(b > 0.0)) return 90.0;
  return 90.0 + std::asin(std::fmin(1.0, b / d0)) / Degree;
}

static bool Hidden_Toe_Unwelded(const JointGeometryRecord* g, int k) {
  const int overlapped = g->overlappedBrace == 0 ? 0 : 1;
  return g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap) && k == overlapped && !g->hiddenToeWelded;
}

static unsigned Line(int code) { return 1u << (code - 1); }

int Get_Brace_Weld_Faces(const JointGeometryRecord* g, int k, BraceWeldFace faces[BRACE_WELD_FACES]) {
  if (!g || !faces || k < 0 || k >= JOINT_BRACES) return 0;
  const MemberRecord* m = &g->braces[k];
  const ProfileRecord* p = &m->profile;
  const double heel = std::fmin(m->angle, 180.0 - m->angle), toe = 180.0 - heel;
  const bool toeWelded = !Hidden_Toe_Unwelded(g, k);
  int n = 0;
  auto put = [&](int place, double angle, unsigned lines) {
    assert(n < BRACE_WELD_FACES);
    faces[n++] = {place, angle, lines, place == WELD_PLACE_TOE ? (int)toeWelded : 1};
  };
  const int type = p->type;
  if (type == PROFILE_CHS) {
    const double saddle = Side_Angle(g, p->h);
    put(WELD_PLACE_HEEL, heel, Line(1));
    put(WELD_PLACE_TOE, toe, Line(1));
    put(WELD_PLACE_SADDLE, saddle, Line(1));
    if (g->chordKind == MEMBER_CHS && g->chord.h > Tiny) {
      const double widest = Widest_Tube_Footprint_Angle(heel, std::fmin(1.0, p->h / g->chord.h));
      // Only where it prints wider than both.
      if (widest > std::fmax(toe, saddle) + 0.05) put(WELD_PLACE_WIDEST, widest, Line(1));
    }
  } else if (type == PROFILE_FLAT && g->plateOrientation) {  // its thickness in the joint's plane
    put(WELD_PLACE_HEEL, heel, Line(3));
    put(WELD_PLACE_TOE, toe, Line(2));
    put(WELD_PLACE_SIDE, Side_Angle(g, p->h), Line(1) | Line(4));
  } else if (type == PROFILE_FLAT || type == PROFILE_RHS) {
    put(WELD_PLACE_HEEL, heel, Line(4));
    put(WELD_PLACE_TOE, toe, Line(1));
    put(WELD_PLACE_SIDE, Side_Angle(g, Get_Member_Width(p, g->plateOrientation, m->turned)), Line(2) | Line(3));
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) {
    // The flanges are welded on both faces: inside, the toe's flange opens
    // at the heel's angle and the heel's at the toe's.
    put(WELD_PLACE_HEEL, heel, Line(8));
    put(WELD_PLACE_TOE, toe, Line(1));
    put(WELD_PLACE_TOE_INNER, heel, Line(2) | Line(3));
    put(WELD_PLACE_HEEL_INNER, toe, Line(6) | Line(7));
    put(WELD_PLACE_SIDE, Side_Angle(g, p->t_w), Line(4) | Line(5));
    put(WELD_PLACE_SIDE, Side_Angle(g, p->b_fo), Line(9) | Line(10));
    put(WELD_PLACE_SIDE, Side_Angle(g, p->b_fu), Line(11) | Line(12));
  }
  return n;
}

double Get_Brace_Weld_Line_Angle(const BraceWeldFace* faces, int count, int code) {
  if (!faces || code < 1 || code > 32) return 0.0;
  double angle = 0.0;
  for (int i = 0; i < count; ++i)
    if ((faces[i].lines & Line(code)) && (angle == 0.0 || faces[i].angle < angle)) angle = faces[i].angle;
  return angle;
}

const char* Get_Brace_Weld_Place_Text(int place) {
  switch (place) {
    case WELD_PLACE_HEEL: return "an der Ferse";
    case WELD_PLACE_TOE: return "an der Zehe";
    case WELD_PLACE_TOE_INNER: return "innen am Flansch der Zehe";
    case WELD_PLACE_HEEL_INNER: return "innen am Flansch der Ferse";
    case WELD_PLACE_SIDE: return "an den Flanken";
    case WELD_PLACE_SADDLE: return "an den Sätteln"_cp;
    case WELD_PLACE_WIDEST: return "zwischen Zehe und Sätteln"_cp;
    default: return "";
  }
}
