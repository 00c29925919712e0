// The faces of a brace's weld and the angles at which its walls meet the
// chord: one place that says which line is toe, heel and side.
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

static const double Tiny = 0.001;
static const double Degree = M_PI / 180.0;

// The acute angle between a brace's axis and the chord's.
static double Heel_Angle(double theta) { return std::fmin(theta, 180.0 - theta); }

// The angle between brace wall and chord wall at the angle φ (degrees)
// round the axis of a tube of diameter d1 at θ (the acute angle) on a tube
// of diameter d0, β = d1/d0, from the heel (0) over the saddle (90) to the
// toe (180): the walls' outer normals, the brace's radial at φ and the
// chord's at the height (1 − β²·sin²φ)^½·d0/2 of that point, meet at
// 180° − ψ, so that
//   cos ψ = cos θ·cos φ·(1 − β²·sin²φ)^½ − β·sin²φ
// (θ at the heel, 180° − θ at the toe, 90° + arcsin β at the saddles).
static double Tube_Footprint_Angle(double theta, double beta, double phi) {
  const double s = std::sin(phi * Degree);
  const double cosine =
      std::cos(theta * Degree) * std::cos(phi * Degree) * std::sqrt(std::fmax(0.0, 1.0 - beta * beta * s * s)) -
      beta * s * s;
  return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / Degree;
}

// The widest point of that footprint between the saddle and the toe: φ and
// its angle ψ, both 0 where the footprint is widest at its toe or its
// saddles.  With s = sin²φ, cos φ = −(1 − s)^½ there; d(cos ψ)/ds = 0 at
//   s = ((1 + β²)·sin θ − (1 − β²))/(2·β²·sin θ),
// which lies between toe (s = 0) and saddle (s = 1) where sin θ > (1 − β²)/(1 + β²)
// and β < 1, and gives there the smallest cos ψ, the widest angle:
//   cos ψ = −((1 + β²) − (1 − β²)·sin θ)/(2·β)
// (θ = 60°, β = 0.64: −(1.4096 − 0.5904·0.86603)/1.28 = −0.70180, ψ = 134.6°
// at φ = 109.5°, wider than the toe's 120° and the saddles' 129.8°).
struct FootprintPoint {
  double phi, angle;
};
static FootprintPoint Widest_Tube_Footprint_Point(double theta, double beta) {
  if (!(beta > 0.0) || !(beta < 1.0)) return {0.0, 0.0};
  const double b2 = beta * beta, s = Sin_Degrees(theta);
  if (!(s > (1.0 - b2) / (1.0 + b2))) return {0.0, 0.0};
  const double cosine = -((1.0 + b2) - (1.0 - b2) * s) / (2.0 * beta);
  const double sine2 = ((1.0 + b2) * s - (1.0 - b2)) / (2.0 * b2 * s);
  return {180.0 - std::asin(std::sqrt(std::fmin(1.0, sine2))) / Degree,
          std::acos(std::fmax(-1.0, std::fmin(1.0, cosine))) / Degree};
}

// The overlapping brace k of a tube K or N joint on a tube chord and the
// overlapped brace j, laid out in the joint's plane: the chord's axis along
// x, the braces' axes meeting at the depth Get_Brace_Axes_Depth below the
// crown, brace k leaning to +x, brace j to −x.
struct OverlapLayout {
  double r0;              // the chord's radius
  double rk, sk, ck;      // brace k: radius, sin θk, cos θk
  double rj, sj, cj;      // brace j
  double meet;            // height of the axes' meeting point over the chord's axis
};

// Whether the point at φ of brace k's footprint on the chord (its wall's
// line at φ, run down to the chord) lies within brace j's wall: the chord
// there is inside brace j, and brace k's wall ends on brace j's before it.
static bool Stands_On_Overlapped_Brace(const OverlapLayout* o, double phi) {
  const double c = std::cos(phi * Degree), y = o->rk * std::sin(phi * Degree);
  const double z = std::sqrt(std::fmax(0.0, o->r0 * o->r0 - y * y));
  // Along brace k's axis from the meeting point to the height z, and out
  // by its radius towards the heel (cos φ > 0) or the toe.
  const double along = (z - o->meet + o->rk * c * o->ck) / o->sk;
  const double x = along * o->ck + o->rk * c * o->sk, h = z - o->meet;
  const double axial = -o->cj * x + o->sj * h;  // along brace j's axis
  return x * x + y * y + h * h - axial * axial < o->rj * o->rj;
}

// Where brace k's footprint on the toe's side leaves the overlapped brace
// for the chord: φ between the saddle (90) and the toe (180) found to a
// hundred-millionth of a degree, 180 where its toe stands on the chord, 0
// where even its saddles stand on the overlapped brace.
static double Chord_End_of_Toe_Side(const OverlapLayout* o) {
  if (Stands_On_Overlapped_Brace(o, 90.0)) return 0.0;
  if (!Stands_On_Overlapped_Brace(o, 180.0)) return 180.0;
  double on_chord = 90.0, on_brace = 180.0;
  while (on_brace - on_chord > 1e-8) {
    const double phi = 0.5 * (on_chord + on_brace);
    (Stands_On_Overlapped_Brace(o, phi) ? on_brace : on_chord) = phi;
  }
  return on_chord;
}

// The widest angle of brace k's footprint on a tube chord between its
// saddles and its toe, on the chord: at the widest point of the footprint,
// or, where the overlapped brace covers that point, at the point where the
// footprint leaves the overlapped brace for the chord (the footprint
// narrows from the widest point towards the saddles); 0 where none of it
// stands on the chord.  β = d_k/d0.
static double Widest_on_Chord(const JointGeometryRecord* g, int k, double heel, double beta) {
  const FootprintPoint widest = Widest_Tube_Footprint_Point(heel, beta);
  const int j = Get_Brace_Toe_Support(g, k);
  const double meet_depth = j < 0 ? NAN : Get_Brace_Axes_Depth(g);
  if (!std::isfinite(meet_depth)) return widest.angle;
  const OverlapLayout o = {0.5 * g->chord.h,
                           0.5 * g->braces[k].profile.h,
                           Sin_Degrees(g->braces[k].angle),
                           Cos_Degrees(g->braces[k].angle),
                           0.5 * g->braces[j].profile.h,
                           Sin_Degrees(g->braces[j].angle),
                           Cos_Degrees(g->braces[j].angle),
                           0.5 * g->chord.h - meet_depth};
  const double end = Chord_End_of_Toe_Side(&o);
  if (!(end > 90.0)) return 0.0;
  if (widest.angle > 0.0 && widest.phi <= end) return widest.angle;
  return Tube_Footprint_Angle(heel, beta, end);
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
      // On the chord's footprint, whose toe opens at 180° − θ, only where
      // it prints wider than the toe and the saddles it has on the chord
      // (an overlapping brace's toe stands on the overlapped brace).
      const double angle = Widest_on_Chord(g, k, heel, std::fmin(1.0, p->h / g->chord.h));
      const double toeOnChord = toePlace == WELD_PLACE_TOE ? 180.0 - heel : 0.0;
      if (angle > std::fmax(toeOnChord, saddle) + 0.05) put(WELD_PLACE_WIDEST, angle, Line(1));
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
