// Section values of profiles through the thin-walled model: the profile's
// line model is calculated in cm and its values come back into the record
// in mm (lengths × 10, areas × 100, second moments × 10⁴, warping × 10⁶).
// Solid bars, and flat bars too stocky for a thin-walled strip, take closed
// formulas.  The plastic moduli need the plastic limit states of the mask
// engine and are computed only when the caller asks for them (or, through
// the older entry, while the switch is on).
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_export.h"
#include "stahl_ec3/profil_stiffened.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/dwqb_plastic.h"
#include "zarnextr/xmasque.h"

static const double Degrees_per_Radian = 57.29577951308232;
static const double Stocky_Flat_Ratio = 5.001;  // below it a flat bar is no strip

static int Plastic_Moduli_Switch = 0;

void Set_Plastic_Moduli_Switch(int on) { Plastic_Moduli_Switch = on; }
int Get_Plastic_Moduli_Switch(void) { return Plastic_Moduli_Switch; }

static void Clear_Section_Values(ProfileRecord* p) {
  p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
  p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
  p->W_pl_y = p->W_pl_z = 0.0;
}

static double Clip(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

static void Round_Bar_Values(ProfileRecord* p, int plastic) {
  const double r = p->h / 2, r4 = r * r * r * r;
  p->A = M_PI * r * r;
  p->z_s = r;
  p->y_s = -r;
  p->I_y = p->I_z = M_PI * r4 / 4;
  p->I_T = M_PI * r4 / 2;
  p->I_w = 0.0;
  if (plastic) p->W_pl_y = p->W_pl_z = 4 * r * r * r / 3;
}

static int Is_Stocky_Flat(const ProfileRecord* p) {
  const double lo = std::min(p->h, p->t_w), hi = std::max(p->h, p->t_w);
  return lo > 0.0 && hi / lo < Stocky_Flat_Ratio;
}

static void Flat_Bar_Values(ProfileRecord* p, int plastic) {
  const double h = p->h, t = p->t_w;
  p->A = h * t;
  p->z_s = h / 2;
  p->y_s = -t / 2;
  p->I_y = t * h * h * h / 12;
  p->I_z = h * t * t * t / 12;
  if (plastic) {
    p->W_pl_y = t * h * h / 4;
    p->W_pl_z = h * t * t / 4;
  }
  p->I_T = Calc_Profile_Rectangle_Torsion(t, h, nullptr);
  p->I_w = 0.0;
}

// The model's centroid abscissa in the profile's frame, whose y axis starts
// at the left edge (the model is centred as its line model says).
static double Centroid_y_of_Frame(const ProfileRecord* p, int mirror, double y) {
  switch (p->type) {
    case PROFILE_FLAT:
      return y - p->t_w / 2;
    case PROFILE_ROUND_BAR: case PROFILE_CHS:
      return -p->h / 2;
    case PROFILE_L:
      return mirror ? -p->b_fo / 2 - y : -p->b_fo / 2 + y;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      return -std::max(p->b_fo, p->b_fu) / 2 + y;
    case PROFILE_RHS: case PROFILE_C: case PROFILE_T: case PROFILE_U: case PROFILE_Z:
    case PROFILE_HALF_I:
      return -p->b_fo / 2 + y;
    case PROFILE_BOX:
      return -std::max(p->b_fu + 2 * p->overhang_u, p->b_fo + 2 * p->overhang_o) / 2 + y;
    default:
      return y;
  }
}

// The thin-walled strip lines miss the material of large root roundings.
static double Rolled_Torsion_Factor(const ProfileRecord* p) {
  if (!p->rolled) return 1.0;
  const double t = std::max(p->t_w, p->t_fo);
  if (p->type == PROFILE_L) return p->r > t ? 0.99 : 1.0;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type)) return p->r > std::max(t, p->t_fu) ? 1.3 : 1.0;
  switch (p->type) {
    case PROFILE_C: case PROFILE_T: case PROFILE_U: case PROFILE_Z: case PROFILE_HALF_I:
      return p->r > t ? 1.12 : 1.0;
    default:
      return 1.0;
  }
}

/* ---- plastic moduli already found ---- */

// The plastic moduli of the last few profiles, by the record they were
// found for (its section values cleared), the mirror flag and the
// settings of the model and the engine.  A proof asks for the moduli of
// its chord and braces again and again (input echo, member checks, joint
// factors), and the mask engine's search of the limit states costs more
// than all the other section values together; the model, its mask and
// the law are built from the record alone.
enum { KEPT_MODULI = 4 };
struct KeptModuli {
  ProfileRecord input;
  int mirror, full_analysis, plate_stiffness, engine;
  int found;
  double W_pl_y, W_pl_z;
};
static KeptModuli Kept_Moduli[KEPT_MODULI];
static int Kept_Moduli_Count = 0;
static int Next_Moduli_Slot = 0;  // filled next

void Forget_Plastic_Moduli(void) { Kept_Moduli_Count = Next_Moduli_Slot = 0; }

static void Describe_Moduli(const ProfileRecord* input, int mirror, KeptModuli* k) {
  std::memcpy(&k->input, input, sizeof *input);
  k->mirror = mirror;
  k->full_analysis = DWQB_Model.full_analysis_switch;
  k->plate_stiffness = DWQB_Model.plate_stiffness_switch;
  k->engine = Get_XMasque_Engine_Flags();
}

static const KeptModuli* Kept_Moduli_Of(const KeptModuli& wanted) {
  for (int i = 0; i < Kept_Moduli_Count; ++i) {
    const KeptModuli& k = Kept_Moduli[i];
    if (k.mirror == wanted.mirror && k.full_analysis == wanted.full_analysis &&
        k.plate_stiffness == wanted.plate_stiffness && k.engine == wanted.engine &&
        std::memcmp(&k.input, &wanted.input, sizeof k.input) == 0)
      return &k;
  }
  return nullptr;
}

static void Keep_Moduli(const KeptModuli& found) {
  std::memcpy(&Kept_Moduli[Next_Moduli_Slot], &found, sizeof found);
  Next_Moduli_Slot = (Next_Moduli_Slot + 1) % KEPT_MODULI;  // the oldest goes first
  if (Kept_Moduli_Count < KEPT_MODULI) ++Kept_Moduli_Count;
}

// The model's plastic moduli about y and z in mm³ into *W_pl_y and *W_pl_z,
// which stay as they are when they cannot be found (0).
static int Search_Plastic_Moduli(double* W_pl_y, double* W_pl_z) {
  XMasqueLimitResult r[2];
  const int found = Calc_DWQB_Main_Plastic_Moduli(r);
  if (found) {
    *W_pl_y = Clip(r[0].value[XMLR_MODULUS] * 1000);
    *W_pl_z = Clip(r[1].value[XMLR_MODULUS] * 1000);
  }
  return found;
}

#ifdef HP_DEBUG_CHECKS
// The debug builds search the model's moduli anew beside kept ones (the
// record's are cleared, as they were when those were found) and hold the
// two to each other, bit for bit.
static void Assert_Kept_Moduli(const KeptModuli* k) {
  double W_pl_y = 0.0, W_pl_z = 0.0;
  Start_Fresh_Computation();
  [[maybe_unused]] const int found = Search_Plastic_Moduli(&W_pl_y, &W_pl_z);
  End_Fresh_Computation();
  assert(found == k->found && Same_Bits(W_pl_y, k->W_pl_y) && Same_Bits(W_pl_z, k->W_pl_z) &&
         "kept plastic moduli are not the section's");
}
#endif

// The model's plastic moduli about y and z in mm³ into the record; 0 when
// they cannot be found.  input (null: not kept) is the record they belong to.
static int Find_Plastic_Moduli(ProfileRecord* p, const ProfileRecord* input, int mirror) {
  KeptModuli wanted;
  if (!Memos_Answer()) input = nullptr;  // neither taken nor kept
  if (input) {
    Describe_Moduli(input, mirror, &wanted);
    if (const KeptModuli* k = Kept_Moduli_Of(wanted)) {
#ifdef HP_DEBUG_CHECKS
      Assert_Kept_Moduli(k);
#endif
      p->W_pl_y = k->W_pl_y;
      p->W_pl_z = k->W_pl_z;
      return k->found;
    }
  }
  const int found = Search_Plastic_Moduli(&p->W_pl_y, &p->W_pl_z);
  if (input) {
    wanted.found = found;
    wanted.W_pl_y = p->W_pl_y;
    wanted.W_pl_z = p->W_pl_z;
    Keep_Moduli(wanted);
  }
  return found;
}

// The calculated model's values into the record; 1 when the plastic moduli
// were asked for and could not be found.  input as for Find_Plastic_Moduli.
static int Take_Model_Values(ProfileRecord* p, const ProfileRecord* input, int mirror, int plastic) {
  const double* v = DWQB_Model.results.value;
  p->A = v[DWQB_R_A] * 100;
  p->z_s = v[DWQB_R_ZS] * 10;
  p->y_s = Centroid_y_of_Frame(p, mirror, v[DWQB_R_YS] * 10);
  if (p->type == PROFILE_ROUND_BAR || p->type == PROFILE_CHS) p->z_s = p->h / 2;
  p->I_y = v[DWQB_R_IY] * 1e4;
  p->I_z = v[DWQB_R_IZ] * 1e4;
  p->I_yz = v[DWQB_R_IYZ] * 1e4;
  p->I_T = v[DWQB_R_IT] * 1e4 * Rolled_Torsion_Factor(p);
  p->I_w = v[DWQB_R_IW] * 1e6;
  p->alpha = v[DWQB_R_ALPHA] * Degrees_per_Radian;
  p->y_M = (v[DWQB_R_YM] - v[DWQB_R_YS]) * 10;
  p->z_M = (v[DWQB_R_ZM] - v[DWQB_R_ZS]) * 10;
  for (double* x : {&p->A, &p->y_s, &p->z_s, &p->y_M, &p->z_M, &p->I_y, &p->I_z, &p->I_yz,
                    &p->I_T, &p->I_w, &p->alpha})
    *x = Clip(*x);
  if (!plastic) return 0;
  // A plain I of plates (input given: no stiffeners or segments) has them
  // in closed form; the model's search of the limit states comes within
  // some 10⁻⁴ of them only.
  if (input && Calc_I_Plates_Plastic_Moduli(p, &p->W_pl_y, &p->W_pl_z)) return 0;
  if (!Find_Plastic_Moduli(p, input, mirror)) return 1;
  // The model draws a tube's walls as a polygon of chords, whose plastic
  // modulus falls about half a percent short of the ring's; a circular
  // hollow section takes the ring's own, (d³ - (d - 2t)³)/6.
  if (p->type == PROFILE_CHS && p->h > 0.0 && p->t_w > 0.0 && 2 * p->t_w <= p->h) {
    const double d = p->h, di = p->h - 2 * p->t_w;
    p->W_pl_y = p->W_pl_z = (d * d * d - di * di * di) / 6;
  }
  return 0;
}

int Calc_Profile_DWQB_Section_Values(ProfileRecord* p, const ProfileStiffenerList* stiffeners,
                                     const PlateSegmentList* plate_segments, int mirror,
                                     int point_count, ProfileSectionPoint* points) {
  return Calc_Profile_DWQB_Section_Values_Moduli(p, stiffeners, plate_segments, mirror, point_count, points,
                                                Plastic_Moduli_Switch);
}

int Calc_Profile_DWQB_Section_Values_Moduli(ProfileRecord* p, const ProfileStiffenerList* stiffeners,
                                            const PlateSegmentList* plate_segments, int mirror,
                                            int point_count, ProfileSectionPoint* points, int plastic) {
  if (!p) return 1;
  if (p->source == PROFILE_SOURCE_IMPORTED)
    return Build_DWQB_Section_of_Profile(p, 1, 0) ? 0 : 1;
  if (!points) point_count = 0;
  Clear_Section_Values(p);
  // Only the plain profile's moduli are kept: stiffeners, segments and
  // points live outside the record.
  ProfileRecord input;
  const bool plain = !stiffeners && !plate_segments && point_count == 0;
  if (plain) std::memcpy(&input, p, sizeof input);
  Build_Profile_DWQB_Model(p, stiffeners, plate_segments, mirror, point_count, points);
  // Stress points read the line records that only the full analysis keeps.
  if (point_count > 0) DWQB_Model.options |= DWQB_OPT_FULL_ANALYSIS;
  const int s = Calc_DWQB();
  // Points need the model's own values, which the closed formulas replace.
  if (p->type == PROFILE_ROUND_BAR && point_count == 0) {
    Round_Bar_Values(p, plastic);
    return s;
  }
  if (p->type == PROFILE_FLAT && !stiffeners && !plate_segments && point_count == 0 &&
      Is_Stocky_Flat(p)) {
    Flat_Bar_Values(p, plastic);
    return s;
  }
  if (s != DWQB_OK) return s;
  if (DWQB_Model.results.value[DWQB_R_A] < 0.001) return 1;
  if (Take_Model_Values(p, plain ? &input : nullptr, mirror, plastic)) return 1;
  for (int i = 0; i < point_count; ++i)
    if (points[i].line_id == 0) return 1;  // asked for, but on no line of the section
  return 0;
}
