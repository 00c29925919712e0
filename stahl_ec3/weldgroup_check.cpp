// Weld group check by the line cross-section method: the section values of
// the weld lines, the conditions under which they take the forces, the
// force distribution, the stresses at the end points and the check of
// every end point as a weld, with the governing point stored in the group.
#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/weld.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weldgroup_work.h"

static const double Tiny = 0.001;
static const double Kilo_Force = 1.0;      // 0.001 kN in N
static const double Kilo_Moment = 1000.0;  // 0.001 kNm in N·mm
static const double Contact_Limit = 0.75;

/* ---- helpers shared with the print-out ---- */

double Group_Line_Opening_Angle(const GroupWork* w, int code) {
  const int slot = w->line[code].slot;
  const double own = slot >= 0 && slot < WELD_GROUP_SLOTS ? w->g->lineAngles[slot] : 0.0;
  return own > Tiny ? own : w->g->openingAngle;
}

double Group_Tau_Y(const GroupLine* l, int point) { return l->shearClass == SHEAR_Y ? l->tauA[point] : 0.0; }

double Group_Tau_Z(const GroupLine* l, int point) {
  return l->shearClass == SHEAR_Z || l->pointCount == GROUP_POINTS ? l->tauA[point] : 0.0;
}

bool Group_Point_Listed(const GroupWork* w, int code, int point) {
  const GroupLine& l = w->line[code];
  return !w->symmetric || l.vertical || point == 0;  // a horizontal line's stress is constant
}

bool Group_Point_Reported(const GroupWork* w, int code, int point) {
  return Group_Point_Listed(w, code, point) && !w->line[code].partner;
}

bool Group_Point_Stressed(const GroupLine* l, int i) {
  // A stress that is no number is never taken for none.
  return !(std::fabs(l->sigma[i]) <= Tiny && std::fabs(l->tauA[i]) <= Tiny && std::fabs(l->tauB[i]) <= Tiny);
}

/* ---- preparation ---- */

static bool Slots_Agree(const WeldGroupRecord* g, int a, int b) {
  return std::fabs(g->throats[a] - g->throats[b]) <= 0.01 && std::fabs(g->lengths[a] - g->lengths[b]) <= 0.01;
}

// I-like profiles loaded symmetrically about the web report each mirrored
// line by its partner.
static void Take_Symmetry(GroupWork* w) {
  const WeldGroupRecord* g = w->g;
  if (!w->iLike || g->noSymmetry || std::fabs(w->Mz) >= 10 * Kilo_Moment || std::fabs(w->Vy) >= 10 * Kilo_Force ||
      std::fabs(w->Mx) >= 10 * Kilo_Moment || g->shearMode == 2)
    return;
  if (!Slots_Agree(g, 1, 5) || !Slots_Agree(g, 2, 6) || !Slots_Agree(g, 4, 7)) return;
  w->symmetric = 1;
  w->Mz = w->Vy = w->Mx = 0.0;
}

static void Set_Partners(GroupWork* w) {
  if (!w->symmetric) return;
  static const int pairs[][2] = {{3, 2}, {5, 4}, {7, 6}, {10, 9}, {12, 11}};
  for (const auto& pair : pairs)
    if (w->line[pair[0]].exists && w->line[pair[1]].exists) w->line[pair[0]].partner = pair[1];
}

/* ---- section values ---- */

static void Circle_Section_Values(GroupWork* w) {
  const GroupLine& l = w->line[1];
  if (!l.exists) return;
  const double r = w->radius, a = l.a;
  w->sumA = 2 * M_PI * r * a;
  w->sumL = l.l;
  w->Awy = w->Awz = M_PI * r * a;
  w->Iy = w->Iz = M_PI * r * r * r * a;
  w->Iyz = 0.0;
  w->yc = 0.0;
  w->zc = w->p->h / 2;
}

static void Straight_Section_Values(GroupWork* w) {
  double Sy = 0.0, Sz = 0.0;
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.exists) continue;
    const double A = l.a * l.l;
    w->sumA += A;
    w->sumL += l.l;
    if (l.shearClass == SHEAR_Y) w->Awy += A;
    if (l.shearClass == SHEAR_Z) w->Awz += A;
    Sy += A * l.yc;
    Sz += A * l.zc;
  }
  if (!(w->sumA > Tiny)) return;
  w->yc = Sy / w->sumA;
  w->zc = Sz / w->sumA;
  // About the centroid of the line section directly, so that lines on one
  // straight line give exactly 0.
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.exists) continue;
    const double A = l.a * l.l, y = l.yc - w->yc, z = l.zc - w->zc;
    const double along = l.a * l.l * l.l * l.l / 12, across = w->lineMode ? l.l * l.a * l.a * l.a / 12 : 0.0;
    w->Iy += A * z * z + (l.vertical ? along : across);
    w->Iz += A * y * y + (l.vertical ? across : along);
    w->Iyz += A * y * z;
  }
}

// The torsion modulus of the weld ring: Bredt's formula for the ring
// around the profile.
static double Torsion_Modulus(const GroupWork* w) {
  const ProfileRecord* p = w->p;
  if (p->type == PROFILE_RHS) return w->line[3].exists ? 2 * p->h * p->b_fo * w->line[3].a : 0.0;
  if (w->circle) return w->line[1].exists ? 2 * M_PI * w->radius * w->radius * w->line[1].a : 0.0;
  // Other profiles: a closed ring only all round or with every main face welded.
  int faces = 0, lines = 0;
  double aMin = 0.0;
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.face) continue;
    if (l.shearClass != SHEAR_NONE) ++faces;
    if (!l.exists) continue;
    if (l.shearClass != SHEAR_NONE) ++lines;
    if (aMin == 0.0 || l.a < aMin) aMin = l.a;
  }
  if (!w->g->allRound && lines < faces) return 0.0;
  return 2 * p->A * aMin;
}

// The forces act at the profile's centroid; where the lines' centroid lies
// off it (a face left unwelded, unequal throats), N bends the lines about
// their own centroid: M_y by N·(z_s − z_c), M_z by N·y_c.  A circle's
// centroid is the tube's.
static void Move_Forces_to_Line_Centroid(GroupWork* w) {
  w->offsetMy = w->offsetMz = 0.0;
  if (w->circle) return;
  w->offsetMy = w->N * (w->p->z_s - w->zc);
  w->offsetMz = w->N * w->yc;
  w->My += w->offsetMy;
  w->Mz += w->offsetMz;
}

/* ---- stresses ---- */

// σ = N/ΣA + b·(z − z_c) + c·(y' − y_c); b and c zero without normal
// stresses (D not above 0.001).
static void Stress_Gradients(const GroupWork* w, double* b, double* c) {
  *b = *c = 0.0;
  if (!(w->D > Tiny)) return;
  *b = (w->My * w->Iz + w->Mz * w->Iyz) / w->D;
  *c = -(w->Mz * w->Iy + w->My * w->Iyz) / w->D;
}

static double Normal_Stress(const GroupWork* w, double y, double z) {
  if (!(w->D > Tiny)) return 0.0;
  double b, c;
  Stress_Gradients(w, &b, &c);
  return w->N / w->sumA + b * (z - w->zc) + c * (y - w->yc);
}

static void Distribute(GroupWork* w) {
  double b, c;
  Stress_Gradients(w, &b, &c);
  for (int code = 1; code <= w->maxCode; ++code) {
    GroupLine& l = w->line[code];
    if (!l.exists) continue;
    const double along = l.a * l.l * l.l * l.l / 12, across = w->lineMode ? l.l * l.a * l.a * l.a / 12 : 0.0;
    l.Nw = l.a * l.l * Normal_Stress(w, l.yc, l.zc);
    l.Myw = b * (l.vertical ? along : across);
    l.Mzw = -c * (l.vertical ? across : along);
  }
}

static void Place_Circle_Points(GroupWork* w) {
  GroupLine& l = w->line[1];
  const double r = w->radius, cz = w->p->h / 2;
  l.pointCount = GROUP_POINTS;
  for (int i = 0; i < GROUP_POINTS; ++i) l.y[i] = 0.0, l.z[i] = cz;
  const double M = std::hypot(w->My, w->Mz), V = std::hypot(w->Vy, w->Vz);
  if (M > Kilo_Moment) {
    l.y[0] = -r * w->Mz / M, l.z[0] = cz + r * w->My / M;
    l.y[1] = -l.y[0], l.z[1] = 2 * cz - l.z[0];
  }
  if (V > Kilo_Force) {
    l.y[2] = r * w->Vz / V, l.z[2] = cz - r * w->Vy / V;
    l.y[3] = -l.y[2], l.z[3] = 2 * cz - l.z[2];
  }
}

// The shear flow of torsion runs around the ring of welds.  On the flat bar
// and the rectangular hollow section it runs with the direction of lines 1
// and 2 and against 3 and 4; on the circle with its tangent.  On other
// profiles the way round the outline is not traced, so τ_w,T is added to
// the magnitude of each line's shear, which is never less safe.
static double Torsion_Share(const GroupWork* w, int code, double tauV) {
  if (w->circle) return w->tauT;
  if (w->p->type == PROFILE_FLAT || w->p->type == PROFILE_RHS) return code <= 2 ? w->tauT : -w->tauT;
  return tauV < 0.0 ? -std::fabs(w->tauT) : std::fabs(w->tauT);
}

static void Point_Stresses(GroupWork* w) {
  const double c = w->g->contactShare;
  bool first = true;
  for (int code = 1; code <= w->maxCode; ++code) {
    GroupLine& l = w->line[code];
    if (!l.exists) continue;
    for (int i = 0; i < l.pointCount; ++i) {
      double sigma = Normal_Stress(w, l.y[i], l.z[i]);
      double tau = 0.0;
      if (w->circle) {
        const double r = w->radius, py = l.y[i] / r, pz = (l.z[i] - w->p->h / 2) / r;
        tau = (w->Vz * py - w->Vy * pz) / (M_PI * r * l.a);
      } else {
        if (l.shearClass == SHEAR_Y && w->Awy > Tiny) tau = w->Vy / w->Awy;
        if (l.shearClass == SHEAR_Z && w->Awz > Tiny) tau = w->Vz / w->Awz;
      }
      l.tauT[i] = w->torsionTaken ? Torsion_Share(w, code, tau) : 0.0;
      tau += l.tauT[i];
      l.contact[i] = 0;
      if (c > Tiny && sigma < 0.0) {
        sigma *= 1.0 - c;
        l.contact[i] = 1;
      }
      l.sigma[i] = sigma;
      l.tauA[i] = tau;
      l.tauB[i] = 0.0;  // the conventional distribution puts no shear across a line
      const double ty = Group_Tau_Y(&l, i), tz = Group_Tau_Z(&l, i);
      if (first || sigma > w->sigmaMax) w->sigmaMax = sigma;
      if (first || sigma < w->sigmaMin) w->sigmaMin = sigma;
      if (first || ty > w->tauYMax) w->tauYMax = ty;
      if (first || tz > w->tauZMax) w->tauZMax = tz;
      first = false;
    }
  }
}

static void Store_Line_Extremes(GroupWork* w) {
  WeldGroupRecord* g = w->g;
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.exists || l.slot < 0) continue;
    for (int i = 0; i < l.pointCount; ++i) {
      const double values[4] = {l.sigma[i], l.sigma[i], Group_Tau_Y(&l, i), Group_Tau_Z(&l, i)};
      for (int k = 0; k < 4; ++k) {
        double& stored = g->lineStressExtremes[k][l.slot];
        const bool smaller = k == WELD_GROUP_SIGMA_MIN;
        if (i == 0 || (smaller ? values[k] < stored : values[k] > stored)) stored = values[k];
      }
    }
  }
}

/* ---- point checks ---- */

// The rule of every result: a failure (below -0.001) stays, a failure
// replaces any number, a larger value replaces a smaller one.
static bool Raise_Result(double* stored, double U) {
  if (*stored < -Tiny) return false;
  if (U < -Tiny || U > *stored) {
    *stored = U;
    return true;
  }
  return false;
}

struct PointCheck {
  double U;
  double sigmaPerp, tauPerp, tauPar;
  WeldConnectionRecord c;
  SafetyFactorRecord factors;
};

static int Check_Point(GroupWork* w, int code, int i, bool reported, PointCheck* pc) {
  const WeldGroupRecord* g = w->g;
  const GroupLine& l = w->line[code];
  WeldConnectionRecord& c = pc->c;
  Init_Weld_Connection_with_gM2(&c, &pc->factors, g->gammaM2);
  pc->factors.gM0 = g->gammaM0;
  const double opening = Group_Line_Opening_Angle(w, code);
  c.weld.kind = g->weldKind;
  c.weld.openingAngle = opening;
  c.weld.throughWelded = g->throughWelded;
  c.weld.fullLength = !g->notFullLength;
  c.weld.throat = l.a;
  c.weld.length = 0.0;
  Copy_Plate_Record(&g->plate, &c.plate1);
  Copy_Material_Record(&g->profile.material, &c.plate2.material);
  c.plate2.t = l.tp;
  Update_Material_Record(&c.plate2.material, l.tp, nullptr, 0, nullptr);
  c.side = WELD_LEFT;
  c.checkFlags = WELD_CHECK_RULES_DONE | (g->directionalMethod ? WELD_CHECK_DIRECTIONAL : 0);
  c.forceMode = WELD_FORCES_STRESSES;
  c.checkForces = 1;
  const double sigma = l.sigma[i], tauA = l.tauA[i], tauB = l.tauB[i];
  // θ lies between the throat's normal and the line's normal stress: the
  // throat bisects the faces' angle φ, so θ = 90° − φ/2 (an acute φ turns
  // σ_w into shear across the throat); the faces of parts butt-joined in
  // line (an opening angle of 0) meet at 180°, and a full-penetration butt
  // weld's throat is the wall's own section.
  const double faces = opening < 0.1 ? 180.0 : opening;
  const double theta = g->fullPenetration ? 0.0 : (90.0 - faces / 2) * M_PI / 180.0;
  pc->sigmaPerp = sigma * std::cos(theta) - tauB * std::sin(theta);
  pc->tauPerp = sigma * std::sin(theta) + tauB * std::cos(theta);
  pc->tauPar = tauA;
  c.sigmaS = pc->sigmaPerp;
  c.tauS = pc->tauPerp;
  c.tauP = pc->tauPar;
  // A full-penetration butt weld is checked as its weaker part: the
  // equivalent stress (σ² + 3τ²)^½; any other weld by the resultant.
  const double shear2 = tauA * tauA + tauB * tauB;
  c.resultantStress = std::sqrt(sigma * sigma + (g->fullPenetration ? 3.0 : 1.0) * shear2);
  const bool printed = w->f && reported && w->level >= 2;
  if (printed) Print_Group_Point_Head(w, code, i, theta, pc->sigmaPerp, pc->tauPerp, pc->tauPar);
  const int failed = Check_Weld_Connection(&c, printed ? w->f : nullptr, printed ? 1 : 0, 0, "w", w->advicePending);
  if (printed) Print_Group_Point_Tail(w);
  double U = c.maxUtilisation;
  if (!std::isfinite(U) || U >= WELD_U_STRESSES_UNKNOWN - 1.0) U = WELD_U_NOT_DETERMINABLE;
  if ((failed || U == WELD_U_NOT_DETERMINABLE) && U < Tiny) U = WELD_U_NOT_DETERMINABLE;
  pc->U = U;
  return failed || U == WELD_U_NOT_DETERMINABLE ? 1 : 0;
}

static void Store_Governing(GroupWork* w, int code, int i, const PointCheck& pc) {
  WeldGroupRecord* g = w->g;
  const GroupLine& l = w->line[code];
  w->govCode = code;
  w->govPoint = i;
  g->govSigmaPerp = pc.sigmaPerp;
  g->govTauPerp = pc.tauPerp;
  g->govTauPar = pc.tauPar;
  g->govSigma1 = pc.c.sigmaW;
  g->govF1wd = pc.c.f1wd;
  g->govSigma2 = pc.c.sigma2;
  g->govF2wd = pc.c.f2wd;
  g->govSigmaX = l.sigma[i];
  g->govTauY = Group_Tau_Y(&l, i);
  g->govTauZ = Group_Tau_Z(&l, i);
  g->govForce = pc.c.actingForce;
  g->govResistance = pc.c.resistanceForce;
}

static int Check_Points(GroupWork* w) {
  WeldGroupRecord* g = w->g;
  int result = 0;
  for (int code = 1; code <= w->maxCode; ++code) {
    GroupLine& l = w->line[code];
    if (!l.exists) continue;
    if (l.slot >= 0) g->lineUtilisation[l.slot] = 0.0;
    for (int i = 0; i < l.pointCount; ++i) {
      if (!Group_Point_Stressed(&l, i)) continue;
      const bool reported = Group_Point_Reported(w, code, i);
      PointCheck pc;
      result |= Check_Point(w, code, i, reported, &pc);
      if (l.slot >= 0) Raise_Result(&g->lineUtilisation[l.slot], pc.U);
      if (Raise_Result(&g->maxUtilisation, pc.U)) Store_Governing(w, code, i, pc);
      if (reported && w->level == 1) Print_Group_Point_Line(w, code, i, pc.U);
    }
  }
  return result;
}

/* ---- the check ---- */

static void Clear_Results(WeldGroupRecord* g) {
  g->maxUtilisation = 0.0;
  for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
    g->lineUtilisation[i] = -1.0;
    for (auto& row : g->lineStressExtremes) row[i] = 0.0;
  }
  g->govSigmaPerp = g->govTauPerp = g->govTauPar = 0.0;
  g->govSigma1 = g->govF1wd = g->govSigma2 = g->govF2wd = 0.0;
  g->govSigmaX = g->govTauY = g->govTauZ = 0.0;
  g->govForce = g->govResistance = 0.0;
}

static bool Forces_Finite(const WeldGroupRecord* g) {
  for (double v : {g->normalForce, g->momentY, g->momentZ, g->shearY, g->shearZ, g->torsion, g->contactShare})
    if (!std::isfinite(v)) return false;
  return true;
}

// The end of a check that could not be carried out.
static int Impossible(GroupWork* w, double U) {
  Print_Group_End(w);
  w->g->maxUtilisation = U;
  w->g->fullPenetration = 0;
  return 1;
}

static void Prepare(GroupWork* w) {
  WeldGroupRecord* g = w->g;
  if (g->weldKind == WELD_BUTT && g->throughWelded) g->fullPenetration = 1;
  w->lineMode = g->lineMode < 0;
  w->word = w->lineMode ? "Linie" : "Naht";
  w->words = w->lineMode ? "Linien" : "Nähte"_cp;
  if (g->contactShare > Contact_Limit) g->contactShare = Contact_Limit;
  w->N = g->normalForce;
  w->My = g->momentY;
  w->Mz = g->momentZ;
  w->Vy = g->shearY;
  w->Vz = g->shearZ;
  w->Mx = g->torsion;
  Describe_Group_Faces(w);
  Take_Symmetry(w);
}

int Check_Weld_Group(WeldGroupRecord* g, OLIFile* f, int level, int limits, int graphic, int intermediate,
                     EC3AdviceRecord* advice_pending) {
  if (!g) return 0;
  EC3AdviceRecord own_advice{};  // with nobody else collecting, the group prints what its limits set
  GroupWork w{};
  w.advicePending = advice_pending ? advice_pending : &own_advice;
  w.g = g;
  w.p = &g->profile;
  w.f = f;
  w.level = level < 0 ? 0 : level;
  w.limits = limits;
  w.graphic = graphic;
  w.intermediate = intermediate;
  Clear_Results(g);
  Prepare(&w);
  if (!Forces_Finite(g)) {
    Print_Weld_Not_Determinable(f, "Bemessungsgrößen"_cp);
    return Impossible(&w, WELD_U_NOT_DETERMINABLE);
  }
  if (Build_Group_Lines(&w)) return Impossible(&w, WELD_U_NOT_DETERMINABLE);
  Set_Partners(&w);
  if (w.circle)
    Circle_Section_Values(&w);
  else
    Straight_Section_Values(&w);
  if (w.symmetric) w.Awy = 0.0;
  w.D = w.Iy * w.Iz - w.Iyz * w.Iyz;
  w.Wt = Torsion_Modulus(&w);
  const bool twisted = std::fabs(w.Mx) > Kilo_Moment;
  w.torsionTaken = twisted && w.Wt > Tiny;
  w.tauT = w.torsionTaken ? w.Mx / w.Wt : 0.0;
  Print_Group_Figure_or_List(&w);
  Print_Group_Forces(&w);
  if (twisted && !w.torsionTaken) w.Mx = 0.0;  // the ring cannot take it: said in the print-out
  if (!(w.sumA > Tiny)) return Impossible(&w, 0.0);
  Move_Forces_to_Line_Centroid(&w);
  Print_Group_Section_Values(&w);
  const bool bending = std::fabs(w.N) > Kilo_Force || std::fabs(w.My) > Kilo_Moment || std::fabs(w.Mz) > Kilo_Moment;
  const bool forcesTaken = w.D > Tiny || !bending;
  if (!forcesTaken && !(w.intermediate && w.level >= 1)) {
    Print_Group_Forces_Not_Taken(&w);
    return Impossible(&w, WELD_U_NOT_DETERMINABLE);
  }
  Distribute(&w);
  Print_Group_Distribution(&w, forcesTaken);
  if (!forcesTaken) return Impossible(&w, WELD_U_NOT_DETERMINABLE);
  if (!w.circle) {
    if (std::fabs(w.Vy) > Kilo_Force && !(w.Awy > Tiny)) {
      Print_Group_Shear_Not_Taken(&w, 0);
      return Impossible(&w, WELD_U_NOT_DETERMINABLE);
    }
    if (std::fabs(w.Vz) > Kilo_Force && !(w.Awz > Tiny)) {
      Print_Group_Shear_Not_Taken(&w, 1);
      return Impossible(&w, WELD_U_NOT_DETERMINABLE);
    }
  } else {
    Place_Circle_Points(&w);
  }
  Point_Stresses(&w);
  Print_Group_End_Points(&w);
  Print_Group_Stresses(&w);
  Print_Group_Extremes(&w);
  if (w.lineMode) {
    Store_Line_Extremes(&w);
    Print_Group_End(&w);
    g->fullPenetration = 0;
    return 0;
  }
  Print_Group_Checks_Heading(&w);
  const int result = Check_Points(&w);
  Print_Group_Result(&w);
  g->fullPenetration = 0;
  return result;
}
