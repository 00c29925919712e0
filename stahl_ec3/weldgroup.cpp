// Weld group record: its initialisation, the standard layout of weld lines
// on each profile type, the clamp of line lengths to that layout, and one
// weld of the group checked as a weld connection.
#include "stahl_ec3/weldgroup.h"

#include <cassert>
#include <cmath>

#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_connection.h"

int Init_Weld_Group_Record(WeldGroupRecord* g) {
  assert(g);
  *g = WeldGroupRecord{};
  Init_Profile(&g->profile);
  Init_Plate_Record(&g->plate);
  g->openingAngle = 90.0;
  return 0;
}

int Set_Default_Weld_Group(WeldGroupRecord* g) {
  assert(g);
  Init_Weld_Group_Record(g);
  double factors[NAD_SAFETY_FACTOR_COUNT];
  Get_NAD_Safety_Factors(SAFETY_FACTORS_FROM_EC3, factors);
  g->gammaM2 = factors[2];
  g->lineMode = 1;
  g->directionalMethod = 1;
  Set_Default_Profile_HE400A(&g->profile);
  Reset_Material_Record(&g->plate.material);
  g->plate.t = 24;
  const int result = Check_Plate_Record(&g->plate, nullptr, 0, 65, "");
  g->allRound = 1;
  const double throats[5] = {10, 10, 5, 10, 10};
  for (int i = 0; i < 5; ++i) g->throats[i] = throats[i];
  g->normalForce = -1190e3;
  g->momentY = 225e6;
  g->momentZ = -26e6;
  g->shearY = -180e3;
  g->shearZ = 370e3;
  return result;
}

/* ---- standard layout ---- */

struct LayoutSlot {
  int slot, code;
  double length;
};

// The layout of the profile's type; returns the number of slots it
// spans, -1 for a type without one.
static int Layout(const ProfileRecord* p, LayoutSlot out[WELD_GROUP_SLOTS], int* count) {
  double r1 = 0.0, r3 = 0.0;
  Get_Profile_Fillets(p, &r1, nullptr, &r3);
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const double cf = p->c_f - r3, cfu = p->c_fu - r3, dw = p->d_w;
  int n = 0;
  auto put = [&](int slot, int code, double length) { out[n++] = {slot, code, length}; };
  const int type = p->type;
  if (type == PROFILE_FLAT) {
    put(0, 1, tw), put(1, 2, h), put(2, 3, h), put(3, 4, tw);
    *count = n;
    return 4;
  }
  if (type == PROFILE_ROUND_BAR || type == PROFILE_CHS) {
    put(0, 1, M_PI * h);
    *count = n;
    return 1;
  }
  if (type == PROFILE_L) {
    put(0, 4, bo), put(1, 3, cf), put(2, 1, h), put(6, 2, dw - r3), put(8, 5, to - r3), put(9, 6, tw - r3);
    *count = n;
    return 10;
  }
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type)) {
    put(0, 1, bo), put(1, 2, cf), put(2, 3, h), put(3, 6, bo), put(4, 5, cf), put(6, 4, dw);
    put(8, 7, to - r3), put(9, 8, to - r3);
    *count = n;
    return 10;
  }
  if (type == PROFILE_RHS) {
    put(0, 1, bo - 2 * r1), put(1, 2, h - 2 * r1), put(2, 3, h - 2 * r1), put(3, 4, bo - 2 * r1);
    *count = n;
    return 4;
  }
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type)) {
    put(0, 1, bo), put(1, 2, cf), put(2, 4, dw), put(5, 3, cf), put(6, 5, dw);
    put(8, 6, to - r3), put(9, 8, tw), put(10, 7, to - r3);
    *count = n;
    return 11;
  }
  if (type == PROFILE_Z) {
    const double flange = (bo + tw) / 2, web = h - to - r1;
    put(0, 1, flange), put(1, 2, cf), put(2, 3, web), put(3, 6, flange), put(4, 5, cf), put(6, 4, web);
    put(8, 7, to - r3), put(9, 8, to - r3);
    *count = n;
    return 10;
  }
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) {
    put(0, 1, bo), put(1, 2, cf), put(2, 4, dw), put(3, 8, bu), put(4, 6, cfu), put(5, 3, cf);
    put(6, 5, dw), put(7, 7, cfu), put(8, 9, to - r3), put(9, 11, tu - r3), put(10, 10, to - r3);
    put(11, 12, tu - r3);
    *count = n;
    return 12;
  }
  *count = 0;
  return -1;
}

int Set_Weld_Group_Lines_from_Profile(const ProfileRecord* p, double lengths[WELD_GROUP_SLOTS],
                                      int codes[WELD_GROUP_SLOTS]) {
  if (!p) return 0;
  assert(lengths && codes);
  for (int i = 0; i < WELD_GROUP_SLOTS; ++i) lengths[i] = 0.0, codes[i] = 0;
  LayoutSlot slots[WELD_GROUP_SLOTS];
  int n = 0;
  const int result = Layout(p, slots, &n);
  for (int i = 0; i < n; ++i) {
    lengths[slots[i].slot] = slots[i].length;
    codes[slots[i].slot] = slots[i].code;
  }
  return result;
}

void Clamp_Weld_Group_Line_Lengths(const ProfileRecord* p, double lengths[WELD_GROUP_SLOTS]) {
  if (!p || !lengths || p->type == PROFILE_ROUND_BAR || p->type == PROFILE_CHS) return;
  LayoutSlot slots[WELD_GROUP_SLOTS];
  int n = 0;
  Layout(p, slots, &n);
  for (int i = 0; i < n; ++i)
    if (lengths[slots[i].slot] > slots[i].length) lengths[slots[i].slot] = slots[i].length;
}

/* ---- one weld as a weld connection ---- */

int Check_Weld_Group_Weld_Connection(WeldGroupRecord* g, double throat, double t1, double lengthOrStress,
                                     const MaterialRecord* material1, OLIFile* f, int level, EC3AdviceRecord* advice) {
  if (!g) return 0;
  WeldConnectionRecord c;
  SafetyFactorRecord factors;
  Init_Weld_Connection_with_gM2(&c, &factors, g->gammaM2);
  factors.gM0 = g->gammaM0;
  c.weld.kind = g->weldKind;
  c.weld.openingAngle = g->openingAngle;
  c.weld.throughWelded = g->throughWelded;
  c.weld.fullLength = !g->notFullLength;
  c.weld.throat = throat;
  if (material1) Copy_Material_Record(material1, &c.plate1.material);
  c.plate1.t = t1;
  Copy_Plate_Record(&g->plate, &c.plate2);
  c.side = WELD_LEFT;
  c.checkForces = 1;
  if (g->directionalMethod) {
    c.forceMode = WELD_FORCES_SECTION;
    c.normalForce = g->normalForce;
    c.momentS = g->momentY / 1000.0;
    c.shearP = g->shearZ;
    c.shearS = g->shearY;
    c.weld.length = lengthOrStress;
    // One weld alone: N acts with the moment of its eccentricity, not halved as
    // for one weld of a pair.
    c.checkFlags = WELD_CHECK_DIRECTIONAL | WELD_CHECK_ECCENTRIC_MOMENT;
  } else {
    c.forceMode = WELD_FORCES_STRESSES;
    c.resultantStress = lengthOrStress;
  }
  const int failed = Check_Weld_Connection(&c, f, level, 0, "", advice);
  if (c.maxUtilisation > g->maxUtilisation) g->maxUtilisation = c.maxUtilisation;
  return failed ? 1 : 0;
}
