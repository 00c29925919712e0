// Weld check driver: the input check of a weld connection, the dispatch by
// weld kind, plug welds, welding with packing plates and the closing
// verdict.
#include "stahl_ec3/weld_check.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/hostmsg.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weld_symbols.h"

enum { MESSAGE_SIZE = 200 };

static const double Tiny = 0.001;
static const double Kilo = 0.001;
static const double Per_Metre = 1000.0;
static const double Indent_Step = 0.3;  // cm
static const int Plate_Checks = PLATE_MATERIAL | PLATE_THICKNESS;

static bool Is_Fillet_Like(const WeldRecord* w) {
  return w->kind == WELD_FILLET || (w->kind == WELD_BUTT && !w->throughWelded);
}

/* ---- input check ---- */

static void Show_Box(int messageBoxes, const char* format, double a, double b) {
  if (!messageBoxes) return;
  char text[MESSAGE_SIZE];
  std::snprintf(text, sizeof text, format, a, b);
  PrintMessage(text);
}

// The penetration depth a fillet weld can reach: a/cos(θ/2) − a·sin(θ/2)/sin(π − θ);
// 0 where the geometry leaves no limit.
static double Penetration_Limit(double a, double theta) {
  const double c = std::cos(theta / 2), s = std::sin(M_PI - theta);
  if (std::fabs(c) < 1e-9 || std::fabs(s) < 1e-9) return 0.0;
  return a / c - a * std::sin(theta / 2) / s;
}

static void Limit_Penetration(WeldConnectionRecord* r) {
  WeldRecord& w = r->weld;
  const double theta = w.openingAngle * M_PI / 180.0;
  double& e = w.penetration;
  const double e1 = Penetration_Limit(w.throat, theta);
  if (e1 > 0.1 && e1 < e) e = e1;
  if (r->side != WELD_BOTH_SIDES) return;
  // Two welds from both faces must leave an unwelded root between them.
  const double t2 = r->plate2.t;
  const double root = t2 > 15.0 ? 0.2 * t2 : 3.0;
  if (t2 - root > 0.2 && (t2 - root) / 2 < e) e = (t2 - root) / 2;
  const double e2 = Penetration_Limit(w.throat, M_PI - theta);
  if (e2 > 0.1 && e2 < e) e = e2;
}

static bool Has_Normal_Actions(const WeldConnectionRecord* r) {
  return std::fabs(r->normalForce) > Tiny || std::fabs(r->momentP) > Tiny || std::fabs(r->momentS) > Tiny;
}

// Slot welds: a hole of at least 4 t_1; 1 when it is too narrow.
static int Check_Slot_Hole(WeldConnectionRecord* r, OLIFile* f, int messageBoxes, int verbose) {
  const double d = r->weld.holeDiameter, required = 4.0 * r->plate1.t;
  const bool narrow = d < required - Tiny;
  if (f && (narrow || verbose)) {
    Write_OLI_Text(f, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", OLI_Indent_Prefix, d,
                   Get_Less_Sign_LE(d, required), OLI_Mult_Dot, required);
    Write_OLI_Text(f, "  %s\n", narrow ? Get_Not_OK_Marker() : Get_OK_Marker());
  }
  if (narrow) Show_Box(messageBoxes, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, required);
  if (f && Has_Normal_Actions(r)) {
    Write_OLI_Text(f, "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
  }
  return narrow ? 1 : 0;
}

// Plug welds (EN 1993-1-8 4.3.5): a hole of at least t_1 + 8 mm, a plug as
// thick as a plate up to 16 mm and at least max(16 mm, t_1/2) in a thicker
// one; 1 when a rule is broken.
static int Check_Plug_Hole(WeldConnectionRecord* r, OLIFile* f, int messageBoxes, int verbose) {
  const double d = r->weld.holeDiameter, a = r->weld.throat, t = r->plate1.t;
  int result = 0;
  const double dRequired = t + 8.0;
  const bool narrow = d < dRequired - Tiny;
  if (f && (narrow || verbose)) {
    Write_OLI_Text(f, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", OLI_Indent_Prefix, d,
                   Get_Less_Sign_LE(d, dRequired), dRequired);
    Write_OLI_Text(f, "  %s\n", narrow ? Get_Not_OK_Marker() : Get_OK_Marker());
  }
  if (narrow) {
    Show_Box(messageBoxes, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, dRequired);
    result = 1;
  }
  if (t > 16.0) {
    const double aRequired = t >= 32.0 ? t / 2 : 16.0;
    const bool thin = a < aRequired - Tiny;
    if (f && (thin || verbose)) {
      Write_OLI_Text(f,
                     t <= 32.0 ? "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp
                               : "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"_cp,
                     OLI_Indent_Prefix, a, Get_Greater_Sign_GE(a, aRequired), aRequired);
      Write_OLI_Text(f, "  %s\n", thin ? Get_Not_OK_Marker() : Get_OK_Marker());
    }
    if (thin) {
      Show_Box(messageBoxes, "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, a, aRequired);
      result = 1;
    }
  } else {
    const bool equal = std::fabs(a - t) <= Tiny;
    if (f && (!equal || verbose)) {
      Write_OLI_Text(f, "%sDicke der Lochschweißung für t " CT_LESS_EQUAL " 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp,
                     OLI_Indent_Prefix, a, equal ? "=" : "!=", t);
      Write_OLI_Text(f, "  %s\n", equal ? Get_OK_Marker() : Get_Not_OK_Marker());
    }
    if (!equal) {
      Show_Box(messageBoxes, "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp, a, t);
      result = 1;
    }
  }
  if (f && Has_Normal_Actions(r)) {
    Write_OLI_Text(f, "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
  }
  return result;
}

int Check_Weld_Connection_Input(WeldConnectionRecord* r, OLIFile* f, int messageBoxes, int verbose, EC3AdviceRecord* advice) {
  assert(r);
  WeldRecord& w = r->weld;
  const double throat = w.throat;
  if (w.kind == WELD_SLOT || w.kind == WELD_PLUG) r->side = WELD_LEFT;
  if (w.kind == WELD_FILLET && w.penetration > 0.1 && !r->hasPackingPlate) Limit_Penetration(r);
  if (w.kind == WELD_BUTT && w.throughWelded) {
    const bool angled = w.openingAngle >= 0.001;
    if (angled)
      w.throat = r->side == WELD_BOTH_SIDES ? r->plate2.t / 2 : r->plate2.t;
    else
      w.throat = std::fmin(r->plate1.t, r->plate2.t);
    if (f && verbose)
      Write_OLI_Text(f,
                     angled ? "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp
                            : "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp,
                     OLI_Indent_Prefix, angled ? r->plate2.t : w.throat);
  }
  if (!(r->checkFlags & WELD_CHECK_RULES_DONE)) {
    int side = r->side;
    if (r->forceMode == WELD_FORCES_SECTION && Is_Fillet_Like(&w) && !(r->checkFlags & WELD_CHECK_ECCENTRIC_MOMENT))
      side = WELD_BOTH_SIDES;
    int refused =
        Check_Weld_Constructive_Limits(&w, r->plate1.t, r->plate2.t, side, 0, f, messageBoxes, "", verbose, advice);
    refused |= Check_Plate_Record(&r->plate1, f, messageBoxes, Plate_Checks, "Blech 1: ");
    refused |= Check_Plate_Record(&r->plate2, f, messageBoxes, Plate_Checks, "Blech 2: ");
    if (refused) {
      w.throat = throat;
      return 1;
    }
  }
  int holeRules = 0;
  if (w.kind == WELD_SLOT) holeRules = Check_Slot_Hole(r, f, messageBoxes, verbose);
  if (w.kind == WELD_PLUG) holeRules = Check_Plug_Hole(r, f, messageBoxes, verbose);
  r->effectiveLength = Calc_Weld_Effective_Length(&w, verbose ? f : nullptr);
  if (w.kind == WELD_FILLET && !(r->checkFlags & WELD_CHECK_RULES_DONE))  // a remark, no refusal
    Check_Weld_Effective_Length(WELD_FILLET, w.throughWelded, w.throat, r->effectiveLength, f, "", verbose);
  if (holeRules && f)
    Write_OLI_Text(f, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                   OLI_Indent_Prefix, Get_Failed_Marker());
  w.throat = throat;
  return holeRules;
}

/* ---- checks by weld kind ---- */

static void Print_Angle_Line(OLIFile* f, bool headed, double angle) {
  if (f)
    Write_OLI_Text(f, "%s%sSchweißnahtwinkel " WELD_ANGLE_SIGN " = %.1lf°:\n"_cp, OLI_Indent_Prefix,
                   headed ? "╬H"_cp : "", angle);
}

static bool Is_Oblique(double angle) { return angle > 0.1 && std::fabs(angle - 90.0) > 0.001; }

// A two-sided fillet weld whose faces meet at α: both faces, α and 180° − α.
static int Check_Fillet(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub, bool headed) {
  WeldRecord& w = r->weld;
  const double alpha = w.openingAngle;
  if (r->side != WELD_BOTH_SIDES || !Is_Oblique(alpha)) return Check_Fillet_Weld_Resistance(r, f, level, uSub);
  Print_Angle_Line(f, headed, alpha);
  int result = Check_Fillet_Weld_Resistance(r, f, level, uSub);
  w.openingAngle = 180.0 - alpha;
  Print_Angle_Line(f, headed, w.openingAngle);
  result |= Check_Fillet_Weld_Resistance(r, f, level, uSub);
  w.openingAngle = alpha;
  return result;
}

static int Check_Butt(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub, bool headed) {
  WeldRecord& w = r->weld;
  const double alpha = w.openingAngle;
  const bool bothFaces = !w.throughWelded && r->side == WELD_BOTH_SIDES;
  if (alpha > 0.1) w.openingAngle = 180.0 - alpha;
  if (bothFaces && Is_Oblique(w.openingAngle)) Print_Angle_Line(f, headed, w.openingAngle);
  int result = Check_Butt_Weld(r, f, level, uSub);
  w.openingAngle = alpha;
  if (bothFaces && Is_Oblique(alpha)) {
    Print_Angle_Line(f, headed, alpha);
    result |= Check_Butt_Weld(r, f, level, uSub);
  }
  return result;
}

// A plug weld on its effective area A_w = π·d²/4 + (l − d)·d (EN 1993-1-8
// 4.5.3.3): both the acting force and F_w,Rd are taken per unit length of
// the hole's perimeter, so that their ratio is V/(A_w·f_vw,d).
static int Check_Plug(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  const char* dot = OLI_Mult_Dot;
  const double d = r->weld.holeDiameter, slot = std::fmax(r->weld.holeLength - d, 0.0);
  const double perimeter = M_PI * d + 2.0 * slot;
  if (r->checkForces && r->forceMode == WELD_FORCES_SECTION && Calc_Weld_Resultant_Force(r, f, level)) {
    r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
    return 1;
  }
  r->plugArea = d * (d * M_PI / 4 + slot);
  if (f && level >= 1)
    Write_OLI_Text(f, "%swirksame Schweißnahtfläche:  A╬\\w╬r = " WELD_PI "%sd²/4 + (l-d)%sd = %.2lf cm²\n"_cp,
                   OLI_Indent_Prefix, dot, dot, r->plugArea * 0.01);
  if (!(perimeter > Tiny)) {
    Print_Weld_Not_Determinable(f, "Tragfähigkeit der Lochschweißung"_cp);
    return 1;
  }
  if (r->checkForces) {
    const char* head = "%sNahtkraft bezogen auf den Nahtumfang:  F╬\\w,Ed╬r = "_cp;
    if (r->forceMode == WELD_FORCES_SECTION) {
      r->actingForce *= r->effectiveLength / perimeter;
      if (f && level >= 1) {
        Write_OLI_Text(f, head, OLI_Indent_Prefix);
        Write_OLI_Text(f, "F╬\\w,Ed╬r%sl╬\\eff╬r/(" WELD_PI "%sd+2%s(l-d)) = %.2lf kN/m\n"_cp, dot, dot, dot,
                       r->actingForce * Kilo);
      }
    } else if (r->forceMode == WELD_FORCES_STRESSES) {
      r->actingForce = r->resultantStress * r->plugArea / perimeter * Per_Metre;
      if (f && level >= 1) {
        Write_OLI_Text(f, head, OLI_Indent_Prefix);
        Write_OLI_Text(f, CT_SIGMA "╬\\w,Ed╬r%sA╬\\w╬r/(" WELD_PI "%sd+2%s(l-d)) = %.2lf kN/m\n"_cp, dot, dot, dot,
                       r->actingForce * Kilo);
      }
    } else {
      r->actingForce = r->resultantForce;  // already per unit length of the perimeter
    }
  }
  if (Calc_Weld_Shear_Strength(r, f, level)) return 1;
  r->resistanceForce = r->plugArea * r->fvwd / perimeter * Per_Metre;
  if (f && level >= 1) {
    Write_OLI_Text(f,
                   "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(" WELD_PI
                   "%sd+2%s(l-d)) = %.2lf kN/m"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, r->resistanceForce * Kilo);
    if (level == 1) Write_OLI_Text(f, ",  f╬\\vw,d╬r = %.2lf N/mm²"_cp, r->fvwd);
    Write_OLI_Text(f, "\n");
  }
  const int negative = r->resistanceForce < -Tiny ? 1 : 0;
  if (!r->checkForces || r->actingForce <= Tiny) return negative;
  return Check_Weld_Force_Limit(r, f, uSub);
}

static int Check_by_Kind(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  const WeldRecord& w = r->weld;
  const bool headed = f && level >= 2;
  const double indent = Get_OLI_Para_Indent();
  if (headed) {
    switch (w.kind) {
      case WELD_FILLET: Write_OLI_Text(f, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, OLI_Indent_Prefix); break;
      case WELD_SLOT: Write_OLI_Text(f, "%s╬HTragfähigkeit einer Schlitznaht\n"_cp, OLI_Indent_Prefix); break;
      case WELD_BUTT:
        Write_OLI_Text(f, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n"_cp, OLI_Indent_Prefix,
                       w.throughWelded ? "" : "nicht ");
        break;
      case WELD_PLUG: Write_OLI_Text(f, "%s╬HTragfähigkeit von Lochschweißungen\n"_cp, OLI_Indent_Prefix); break;
      default: break;
    }
    Set_OLI_Para_Indent(indent + Indent_Step);
  }
  int result;
  switch (w.kind) {
    case WELD_FILLET: result = Check_Fillet(r, f, level, uSub, headed); break;
    case WELD_SLOT: result = Check_Fillet_Weld_Resistance(r, f, level, uSub); break;
    case WELD_BUTT: result = Check_Butt(r, f, level, uSub, headed); break;
    case WELD_PLUG: result = Check_Plug(r, f, level, uSub); break;
    default:
      Print_Weld_Not_Determinable(f, "Nahtart");
      result = 1;
      break;
  }
  if (headed) Set_OLI_Para_Indent(indent);
  return result;
}

/* ---- packing plates ---- */

// A fillet weld across a packing plate: the throat needed for the
// utilisation reached, as two separate welds when the packing plate is
// thicker than their leg, else as one weld reaching across it.
static void Check_Packing_Plate(WeldConnectionRecord* r, OLIFile* f, int level) {
  const char* dot = OLI_Mult_Dot;
  const bool lines = f && level >= 2;
  const double indent = Get_OLI_Para_Indent();
  const double a = r->weld.throat, tp = r->packingThickness, U = r->maxUtilisation;
  if (f) {
    Write_OLI_Text(f, "%s╬HSchweißen mit Futterblechen\n"_cp, OLI_Indent_Prefix);
    Set_OLI_Para_Indent(indent + Indent_Step);
  }
  double theta = r->weld.openingAngle * M_PI / 180.0;
  if (r->side == WELD_BOTH_SIDES && r->weld.openingAngle > 90.0) theta = M_PI - theta;
  if (lines && std::fabs(theta - M_PI / 2) > Tiny)
    Write_OLI_Text(f, "%sminimaler Neidungswinkel " WELD_ANGLE_SIGN " = %.0lf°\n"_cp, OLI_Indent_Prefix,
                   theta * 180.0 / M_PI);
  double aRequired = a;
  if (U >= Tiny) {
    aRequired = U * a;
    if (lines)
      Write_OLI_Text(f, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n"_cp,
                     OLI_Indent_Prefix, dot, aRequired, U);
  } else if (lines) {
    Write_OLI_Text(f, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, OLI_Indent_Prefix, aRequired);
  }
  if (aRequired < 3.0 - Tiny) {
    if (lines)
      Write_OLI_Text(f, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  " WELD_ARROW "  a╬\\erf╬r = %.1lf mm\n"_cp,
                     OLI_Indent_Prefix, aRequired, 3.0, 3.0);
    aRequired = 3.0;
  }
  const double c = std::cos(theta / 2);
  if (!(c > 1e-6)) {
    Print_Weld_Not_Determinable(f, "Schenkellänge der Schweißnaht"_cp);
    r->status |= WELD_STATUS_NOT_DETERMINABLE;
    if (f) Set_OLI_Para_Indent(indent);
    return;
  }
  const double leg = aRequired / c;
  if (lines)
    Write_OLI_Text(f,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(" WELD_ANGLE_SIGN
                   "/2) = %.1lf mm,  cos(" WELD_ANGLE_SIGN "/2) = %.3lf\n"_cp,
                   OLI_Indent_Prefix, leg, c);
  const bool separate = tp >= leg - Tiny;
  double required;
  if (separate) {
    required = aRequired;
    if (f && level == 1) Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (lines) {
      Write_OLI_Text(f, "%sFutterblechdicke " OLI_GREATER_EQUAL " erforderliche Schenkellänge der Schweißnaht  " WELD_ARROW "  \n"_cp,
                     OLI_Indent_Prefix);
      Write_OLI_Text(f, "%s  ", OLI_Indent_Prefix);
    }
    if (f && level >= 1)
      Write_OLI_Text(f,
                     "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = %.1lf mm.\n"_cp,
                     aRequired);
  } else {
    if (lines)
      Write_OLI_Text(f, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  " WELD_ARROW "  \n"_cp,
                     OLI_Indent_Prefix);
    required = (leg + tp) * c;
    if (f && level >= 1)
      Write_OLI_Text(f, "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(" WELD_ANGLE_SIGN "/2) = %.1lf mm\n"_cp,
                     OLI_Indent_Prefix, level > 1 ? "  " : "", dot, required);
  }
  if (r->checkForces) {
    const double Up = a > Tiny ? required / a : WELD_U_STRESSES_UNKNOWN;
    const bool ok = Up < 1.001;  // a surplus below 0.1 % counts as met
    if (f) {
      Write_OLI_Text(f, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, OLI_Indent_Prefix, a,
                     Get_Less_Sign_LE(a, required), required);
      Write_OLI_Text(f, "  %s\n", ok ? Get_OK_Marker() : Get_Not_OK_Marker());
    }
    if (!ok) r->status = WELD_STATUS_NOT_DETERMINABLE;
  } else if (f && level == 0) {
    if (separate)
      Write_OLI_Text(f, "%s2 x a╬\\erf╬r = %.1lf mm\n"_cp, OLI_Indent_Prefix, required);
    else
      Write_OLI_Text(f, "%sa╬\\erf╬r = %.1lf mm\n"_cp, OLI_Indent_Prefix, required);
  }
  if (f) Set_OLI_Para_Indent(indent);
}

/* ---- driver ---- */

void Init_Weld_Connection_with_gM2(WeldConnectionRecord* r, SafetyFactorRecord* factors, double gM2) {
  assert(r && factors);
  Init_Weld_Connection_Record(r);
  Init_Safety_Factor_Record(factors);
  factors->gM2 = gM2;
  r->factors = factors;
}

static void Print_Closing(const WeldConnectionRecord* r, OLIFile* f, int level, EC3AdviceRecord* advice) {
  if (!r->checkForces || !r->printVerdict || !f) return;
  const double U = r->maxUtilisation;
  const UtilisationVerdict v = Judge_Utilisation(U);
  if (level >= 1 && U > Tiny && U < 999.999) {
    Add_OLI_Space_Before(Indent_Step);
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (level == 1)
      Write_OLI_Text(f, "maximale Ausnutzung U╬\\max╬r"_cp);
    else
      Write_OLI_Text(f, "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
    Write_OLI_Text(f, " = %.3lf  %s  1  %s\n", v.shown, Get_Verdict_Sign(&v), Get_Verdict_Marker(&v));
  }
  if (U < -Tiny || v.side != UTILISATION_WITHIN || (r->status & WELD_STATUS_NOT_DETERMINABLE)) {
    Add_OLI_Space_Before(Indent_Step);
    Write_OLI_Text(f, "%s╬B%s\n"_cp, OLI_Indent_Prefix, Get_Capacity_Failed_Text());
  } else if (level >= 1) {
    Add_OLI_Space_Before(Indent_Step);
    Write_OLI_Text(f, "%s╬B%s\n"_cp, OLI_Indent_Prefix, Get_Proof_Passed_Text());
  }
  Print_EC3_1_8_Advice(f, advice);
}

int Check_Weld_Connection(WeldConnectionRecord* r, OLIFile* f, int level, int messageBoxes, const char* uSub,
                          EC3AdviceRecord* advice) {
  assert(r);
  if (!uSub) uSub = "";
  EC3AdviceRecord own_advice{};  // with nobody else collecting, the advice this check sets is its own to print
  if (!advice) advice = &own_advice;
  Clear_Weld_Connection_Results(r);
  if (!r->inputValidated && Check_Weld_Connection_Input(r, f, messageBoxes, level >= 2, advice)) {
    r->status |= WELD_STATUS_NOT_DETERMINABLE;
    r->maxUtilisation = WELD_U_NOT_DETERMINABLE;
    Print_Closing(r, f, level, advice);
    return 1;
  }
  int failed = 0;
  if (!(r->checkFlags & WELD_CHECK_NO_CHECK)) {
    failed = Check_by_Kind(r, f, level, uSub);
    if (failed) {
      r->status |= WELD_STATUS_NOT_DETERMINABLE | WELD_STATUS_RESISTANCE_ERROR;
      r->maxUtilisation = WELD_U_NOT_DETERMINABLE;
    } else if (r->weld.kind == WELD_FILLET && r->hasPackingPlate && r->status == 0) {
      Check_Packing_Plate(r, f, level);
    }
  }
  Print_Closing(r, f, level, advice);
  if (failed) return 1;
  return r->maxUtilisation < -0.1 ? 1 : 0;
}
