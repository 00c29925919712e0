// The module's joint records, the shared working state of the joint checks,
// the member dimensions in and across the joint plane, the size of a frame
// corner's stiffening plate and the turn of a library RHS into its
// parametric twin.
#include "stahl_ec3/hohlprofil/hohlprofil.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_values.h"

JointRecord Joint_Data;
JointRecord Joint_Data_Saved;

const char* const Joint_Type_Print_Names[JOINT_RE] = {"T-/Y", "X", "K-/N", "KT", "DY", "DK"};

const char* Get_Joint_Type_Print_Name(int jointType) {
  if (jointType < 0 || jointType >= JOINT_RE) return "";
  return Joint_Type_Print_Names[jointType];
}

int Get_Printed_Brace_Number(const JointGeometryRecord* g, int position) {
  if (g->substituteBrace > 0) return g->substituteBrace;
  if (g->bracesExchanged && (position == 0 || position == 1)) return 2 - position;
  return position + 1;
}

// The last angles (degrees, by their bits: -0 is not 0) and their values
// of one function.  The slots start with a NaN's bits, which no angle
// asked for is taken for: a NaN is computed each time.
struct AngleMemo {
  uint64_t angle[4];
  double value[4];
  int next;
};

static double Memo_Value(AngleMemo* m, double angle, double (*f)(double)) {
  if (!Memos_Answer()) return f(angle * M_PI / 180.0);
  uint64_t bits;
  std::memcpy(&bits, &angle, sizeof bits);
  if (angle == angle)
    for (int i = 0; i < 4; ++i)
      if (m->angle[i] == bits) {
#ifdef HP_DEBUG_CHECKS
        // The debug builds compute a kept value anew beside it.
        Start_Fresh_Computation();
        assert(Same_Bits(f(angle * M_PI / 180.0), m->value[i]) && "a kept sine or cosine is not the angle's");
        End_Fresh_Computation();
#endif
        return m->value[i];
      }
  const double value = f(angle * M_PI / 180.0);
  m->angle[m->next] = bits, m->value[m->next] = value;
  m->next = (m->next + 1) & 3;
  return value;
}

static const uint64_t No_Angle = 0x7ff8000000000000u;  // a quiet NaN
static AngleMemo Sines = {{No_Angle, No_Angle, No_Angle, No_Angle}, {}, 0};
static AngleMemo Cosines = {{No_Angle, No_Angle, No_Angle, No_Angle}, {}, 0};

double Sin_Degrees(double angle) { return Memo_Value(&Sines, angle, [](double x) { return std::sin(x); }); }
double Cos_Degrees(double angle) { return Memo_Value(&Cosines, angle, [](double x) { return std::cos(x); }); }

// Every member but an RHS (hohlprofil.h answers that one).
double Get_Other_Member_Height(const ProfileRecord* p, int transversePlate) {
  if (!p) return 0.0;
  assert(p->type != PROFILE_RHS);
  if (p->type == PROFILE_FLAT && transversePlate) return p->t_w;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type)) return p->b_fo;
  return p->h;
}

double Get_Other_Member_Width(const ProfileRecord* p, int transversePlate) {
  if (!p) return 0.0;
  assert(p->type != PROFILE_RHS);
  if (p->type == PROFILE_CHS) return p->h;
  if (p->type == PROFILE_FLAT) return transversePlate ? p->h : p->t_w;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type)) return p->h;
  return p->b_fo;
}

void Get_Frame_Corner_Plate_Size(const JointGeometryRecord* g, double* b, double* l) {
  assert(g && b && l);
  const double t = g->chordPlateData.t, half = Sin_Degrees(g->chordAngle / 2.0);
  *b = Get_Member_Width(&g->chord, 0, g->chordTurned) + t;
  *l = half > 1e-9 ? t + Get_Member_Height(&g->chord, 0, g->chordTurned) / half : 0.0;
}

void Rotate_RHS_Member_Profile(ProfileRecord* p, int turned, int recompute) {
  if (!p || !Is_Turned_Library_RHS(p, turned)) return;
  const double h = p->h, t_w = p->t_w;
  p->h = p->b_fo;
  p->t_w = p->t_fo;
  p->b_fo = p->b_fu = h;
  p->t_fo = p->t_fu = t_w;
  p->source = PROFILE_SOURCE_PARAMETRIC;  // its catalogue entry is the unturned section
  if (!recompute) return;
  Calc_Profile_Section_Values_Moduli(p, nullptr, 0, "", 1);
}

void Exchange_RHS_Chord_Faces(ProfileRecord* p) {
  assert(p && p->type == PROFILE_RHS);
  std::swap(p->h, p->b_fo);
  std::swap(p->t_w, p->t_fo);
  p->b_fu = p->b_fo, p->t_fu = p->t_fo;  // a hollow section's two flanges are alike
  std::swap(p->d_w, p->c_f);
  p->c_fu = p->c_f;
  std::swap(p->A_vy, p->A_vz);
  std::swap(p->I_y, p->I_z);
  std::swap(p->W_pl_y, p->W_pl_z);
  std::swap(p->y_M, p->z_M);
  // z_s from the top, y_s the negative distance from the left edge.
  const double z_s = p->z_s;
  p->z_s = -p->y_s;
  p->y_s = -z_s;
}

ProfileRecord Get_Bent_Chord(const JointGeometryRecord* g) {
  assert(g);
  ProfileRecord p = g->chord;  // read only: its arrays stay the geometry's
  if (g->chordWall) Exchange_RHS_Chord_Faces(&p);
  return p;
}

bool Has_Other_Chord_Face(const JointGeometryRecord* g) {
  assert(g);
  if (g->chordKind != MEMBER_RHS || g->chord.type != PROFILE_RHS) return false;
  return Get_Member_Width(&g->chord, 0, g->chordTurned) != Get_Member_Height(&g->chord, 0, g->chordTurned);
}

bool Has_Plane_On_Other_Face(const JointGeometryRecord* g) {
  assert(g);
  return g->spatial && Has_Other_Chord_Face(g);
}

void Assert_Joint_Member_Dimensions(const JointGeometryRecord* g, int count) {
  assert(g);
  assert(Get_Member_Height(&g->chord, 0, g->chordTurned) > 0.0);
  assert(Get_Member_Width(&g->chord, 0, g->chordTurned) > 0.0);
  assert(Get_Member_Thickness(&g->chord, 0) > 0.0);
  for (int k = 0; k < count && k < JOINT_BRACES; ++k) {
    const MemberRecord* m = &g->braces[k];
    assert(Get_Member_Height(&m->profile, g->plateOrientation, m->turned) > 0.0);
    assert(Get_Member_Width(&m->profile, g->plateOrientation, m->turned) > 0.0);
    assert(Get_Member_Thickness(&m->profile, g->plateOrientation) > 0.0);
    assert(m->angle > 0.0 && m->angle < 180.0);
    (void)m;
  }
  (void)g, (void)count;
}

void Assert_Joint_Family_Entry(const JointRecord* joint) {
  assert(joint);
  const JointGeometryRecord* g = &joint->geometry;
  const int count = g->braceCount;
  assert(g->jointType == JOINT_RE ? count == 0 : count >= 1 && count <= JOINT_BRACES);
  assert(g->jointType != JOINT_KN || count >= 2);
#ifndef HP_DEBUG_CHECKS
  // The members of a fixed proof's case copy are its working joint's,
  // which the proof asserted once.
  if (joint->proofGeometry) return;
#endif
  Assert_Joint_Member_Dimensions(g, count);
  (void)g, (void)count;
}
