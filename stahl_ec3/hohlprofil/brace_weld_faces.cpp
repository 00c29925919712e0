// The faces of a brace's weld and the angles at which its walls meet the
// chord: one place that says which line is toe, heel and side.
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"

static const double Tiny = 0.001;
static const double Degree = M_PI / 180.0;

// The acute angle between a brace's axis and the chord's.
static double Heel_Angle(double theta) { return std::fmin(theta, 180.0 - theta); }

// The widest angle between brace wall and chord wall along the footprint
// of a tube of diameter d1 at θ (the acute angle, degrees) on a tube of
// diameter d0, β = d1/d0, 0 where the footprint is widest at its toe or
// its saddles.  At the angle φ round the brace's axis from the heel (0)
// over the saddle (90) to the toe (180) the walls meet at
//   cos ψ = cos θ·cos φ·(1 − β²·sin²φ)^½ − β·sin²φ.
// Between saddle and toe, s = sin²φ, cos φ = −(1 − s)^½; d(cos ψ)/ds = 0 at
//   s = ((1 + β²)·sin θ − (1 − β²))/(2·β²·sin θ),
// which lies between toe (s = 0) and saddle (s = 1) where sin θ > (1 − β²)/(1 + β²)
// and β < 1, and gives there the smallest cos ψ, the widest angle:
//   cos ψ = −((1 + β²) − (1 − β²)·sin θ)/(2·β)
// (θ = 60°, β = 0.64: −(1.4096 − 0.5904·0.86603)/1.28 = −0.70180, ψ = 134.6°
// at φ = 109.5°, wider than the toe's 120° and the saddles' 129.8°).
static double Widest_Tube_Footprint_Angle(double theta, double beta) {
  if (!(beta > 0.0) || !(beta < 1.0)) return 0.0;
  const double b2 = beta * beta, s = Sin_Degrees(theta);
  if (!(s > (1.0 - b2) / (1.0 + b2))) return 0.0;
  const double cosine = -((1.0 + b2) - (1.0 - b2) * s) / (2.0 * beta);
  return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / Degree;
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

static int Overlapped_Brace(const JointGeometryRecord* g) { return g->overlappedBrace == 0 ? 0 : 1; }

static bool Is_Overlap_Joint(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap) && Get_Braces_In_Use(g) >= 2;
}

static bool Hidden_Toe_Unwelded(const JointGeometryRecord* g, int k) {
  return g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap) && k == Overlapped_Brace(g) && !g->hiddenToeWelded;
}

int Get_Brace_Toe_Support(const JointGeometryRecord* g, int k) {
  if (!g || k < 0 || k > 1 || !Is_Overlap_Joint(g)) return -1;
  const int overlapped = Overlapped_Brace(g);
  return k == overlapped ? -1 : overlapped;
}

double Get_Brace_Toe_Angle(const JointGeometryRecord* g, int k) {
  assert(g && k >= 0 && k < JOINT_BRACES);
  const double heel = Heel_Angle(g->braces[k].angle);
  const int under = Get_Brace_Toe_Support(g, k);
  if (under < 0) return 180.0 - heel;
  // Braces standing parallel would leave no corner at all: the smallest
  // angle the weld check tells from none stands for it.
  return std::fmax(0.1, 180.0 - heel - Heel_Angle(g->braces[under].angle));
}

static unsigned Line(int code) { return 1u << (code - 1); }

int Get_Brace_Weld_Faces(const JointGeometryRecord* g, int k, BraceWeldFace faces[BRACE_WELD_FACES], bool widest) {
  if (!g || !faces || k < 0 || k >= JOINT_BRACES) return 0;
  const MemberRecord* m = &g->braces[k];
  const ProfileRecord* p = &m->profile;
  const double heel = Heel_Angle(m->angle), toe = Get_Brace_Toe_Angle(g, k);
  const int toePlace = Get_Brace_Toe_Support(g, k) < 0 ? WELD_PLACE_TOE : WELD_PLACE_TOE_ON_BRACE;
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
    put(toePlace, toe, Line(1));
    put(WELD_PLACE_SADDLE, saddle, Line(1));
    if (widest && g->chordKind == MEMBER_CHS && g->chord.h > Tiny) {
      // On the chord's footprint, whose toe opens at 180° − θ; only where
      // it prints wider than that toe and the saddles.
      const double angle = Widest_Tube_Footprint_Angle(heel, std::fmin(1.0, p->h / g->chord.h));
      if (angle > std::fmax(180.0 - heel, saddle) + 0.05) put(WELD_PLACE_WIDEST, angle, Line(1));
    }
  } else if (type == PROFILE_FLAT && g->plateOrientation) {  // its thickness in the joint's plane
    put(WELD_PLACE_HEEL, heel, Line(3));
    put(toePlace, toe, Line(2));
    put(WELD_PLACE_SIDE, Side_Angle(g, p->h), Line(1) | Line(4));
  } else if (type == PROFILE_FLAT || type == PROFILE_RHS) {
    put(WELD_PLACE_HEEL, heel, Line(4));
    put(toePlace, toe, Line(1));
    put(WELD_PLACE_SIDE, Side_Angle(g, Get_Member_Width(p, g->plateOrientation, m->turned)), Line(2) | Line(3));
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) {
    // The flanges are welded on both faces: inside, each flange's face
    // opens at the supplement of its outer face's angle.
    put(WELD_PLACE_HEEL, heel, Line(8));
    put(toePlace, toe, Line(1));
    put(WELD_PLACE_TOE_INNER, 180.0 - toe, Line(2) | Line(3));
    put(WELD_PLACE_HEEL_INNER, 180.0 - heel, Line(6) | Line(7));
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
    case WELD_PLACE_TOE_ON_BRACE: return "an der Zehe auf der überlappten Strebe"_cp;
    default: return "";
  }
}
