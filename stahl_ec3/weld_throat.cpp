// Forces on the throat of a weld from the section forces of plate 2 (force
// mode 0): the actions per unit length at the root by the weld's kind and
// side, resolved onto the throat plane, with their print-list lines.
#include "stahl_ec3/weld_throat.h"

#include <cmath>

#include "jovlib/olitext.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weld_symbols.h"

static const double Rad = M_PI / 180.0;
static const double Kilo = 0.001;        // N to kN, N/m to kN/m, N·m to kNm
static const double Per_Metre = 1000.0;  // N/mm to N/m, N·m to N·mm
static const double Tiny = 0.001;

// How the section forces reach the weld root.
enum ActionForm {
  ACTIONS_FULL_BUTT,   // a through-welded butt weld takes everything
  ACTIONS_BOTH_SIDES,  // each of two welds half, the couple M_p/t_2 whole
  ACTIONS_ONE_OF_TWO,  // the one weld of a two-sided connection the check treats
  ACTIONS_ONE_SIDED,   // a one-sided weld with the moment of N's eccentricity
};

struct WeldActions {
  ActionForm form;
  double FN, FVp, FVs;  // per unit length at the root, N/mm
  double theta;         // angle of the throat plane, degrees
  double dM;            // eccentricity moment of a one-sided weld, N·mm
};

static bool Is_Shear_Only(const WeldRecord* w) { return w->kind == WELD_SLOT || w->kind == WELD_PLUG; }

// The actions per unit length; false when a lever arm (t_2 or a) is missing.
static bool Weld_Actions(const WeldConnectionRecord* r, WeldActions* w) {
  const WeldRecord& weld = r->weld;
  const double l = r->effectiveLength, t2 = r->plate2.t, a = weld.throat;
  const double N = r->normalForce, Mp = r->momentP * Per_Metre, Ms = std::fabs(r->momentS) * Per_Metre;
  const double Vp = std::fabs(r->shearP), Vs = std::fabs(r->shearS);
  const bool shearOnly = Is_Shear_Only(&weld);
  *w = WeldActions{};
  if (weld.kind == WELD_BUTT && weld.throughWelded) {
    w->form = ACTIONS_FULL_BUTT;
    w->theta = weld.openingAngle;
  } else {
    w->form = r->side == WELD_BOTH_SIDES                          ? ACTIONS_BOTH_SIDES
              : !(r->checkFlags & WELD_CHECK_ECCENTRIC_MOMENT) ? ACTIONS_ONE_OF_TWO
                                                                 : ACTIONS_ONE_SIDED;
    w->theta = weld.kind == WELD_BUTT ? weld.openingAngle : weld.openingAngle / 2;
  }
  if (weld.openingAngle < 0.1) w->theta = 90.0;
  if (!shearOnly && w->form != ACTIONS_ONE_SIDED && std::fabs(Mp) > Tiny && !(t2 >= Tiny)) return false;
  switch (w->form) {
    case ACTIONS_FULL_BUTT:
      // Both faces of plate 2 are welded: the larger fibre stress counts.
      w->FN = std::fabs(N) + (std::fabs(Mp) > Tiny ? 6.0 * std::fabs(Mp) / t2 : 0.0) + 6.0 * Ms / l;
      w->FVp = Vp;
      w->FVs = Vs;
      break;
    case ACTIONS_BOTH_SIDES:
      w->FN = (std::fabs(Mp) > Tiny ? std::fabs(Mp) / t2 : 0.0) + std::fabs(N) / 2 + 6.0 * (Ms / 2) / l;
      w->FVp = Vp / 2;
      w->FVs = Vs / 2;
      break;
    case ACTIONS_ONE_OF_TWO: {
      const double couple = std::fabs(Mp) > Tiny ? Mp / t2 : 0.0;
      w->FN = std::fabs(N / 2 + (r->side == WELD_RIGHT ? -couple : couple)) + 6.0 * (Ms / 2) / l;
      w->FVp = Vp;
      w->FVs = Vs;
      break;
    }
    case ACTIONS_ONE_SIDED:
      w->dM = N * t2 / 2 + (r->side == WELD_RIGHT ? Mp : -Mp);
      if (w->dM <= Tiny) w->dM = 0.0;  // no tension in the root
      if (!shearOnly && w->dM > 0.0 && !(a >= Tiny)) return false;
      w->FN = std::fabs(N + (w->dM > 0.0 ? w->dM / a : 0.0)) + 6.0 * Ms / l;
      w->FVp = Vp;
      w->FVs = Vs;
      break;
  }
  if (shearOnly) w->FN = 0.0;
  w->FN /= l;
  w->FVp /= l;
  w->FVs /= l;
  return true;
}

// reversed: the transverse shear acts the other way round, as on the
// opposite weld of a two-sided connection.
static void Set_Throat_Forces(WeldConnectionRecord* r, const WeldActions* w, bool reversed) {
  const double s = std::sin(w->theta * Rad), c = std::cos(w->theta * Rad);
  const double v = reversed ? -w->FVs : w->FVs;
  r->forceSigmaS = (w->FN * s + v * c) * Per_Metre;
  r->forceTauS = (w->FN * c - v * s) * Per_Metre;
  r->forceTauP = w->FVp * Per_Metre;
}

// Joins the terms of one formula line.
static void Write_Term(OLIFile* f, bool* first, const char* term) {
  Write_OLI_Text(f, "%s%s", *first ? "" : " + ", term);
  *first = false;
}

static void Print_Per_Weld_Actions(const WeldConnectionRecord* r, const WeldActions* w, OLIFile* f) {
  const double N = r->normalForce, Ms = r->momentS, Vp = r->shearP, Vs = r->shearS;
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  if (w->form == ACTIONS_BOTH_SIDES) {
    const bool withN = std::fabs(N) > 0.01, withMs = std::fabs(Ms) > 0.01;
    const bool withVp = std::fabs(Vp) > 0.01, withVs = std::fabs(Vs) > 0.01;
    if (!withN && !withMs && !withVp && !withVs) return;
    Write_OLI_Text(f, "%sje Naht: ", OLI_Indent_Prefix);
    const char* separator = "";
    if (withN) {
      Write_OLI_Text(f, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, N / 2 * Kilo);
      separator = ", ";
    }
    if (withMs) {
      Write_OLI_Text(f, "%sM╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, separator, s, s, Ms / 2 * Kilo);
      separator = ", ";
    }
    if (withVp) {
      Write_OLI_Text(f, "%sV╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, separator, p, p, Vp / 2 * Kilo);
      separator = ", ";
    }
    if (withVs) {
      if (withN && withMs && withVp) Write_OLI_Text(f, ",\n%s", OLI_Indent_Prefix);
      else Write_OLI_Text(f, "%s", separator);
      Write_OLI_Text(f, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, s, s, Vs / 2 * Kilo);
    }
    Write_OLI_Text(f, "\n");
  } else if (w->form == ACTIONS_ONE_OF_TWO) {
    const bool withN = std::fabs(N) > 0.01, withMs = std::fabs(Ms) > 0.01;
    if (!withN && !withMs) return;
    Write_OLI_Text(f, "%sje Naht: ", OLI_Indent_Prefix);
    if (withN) Write_OLI_Text(f, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, N / 2 * Kilo);
    if (withN && withMs) Write_OLI_Text(f, ",  ");
    if (withMs) Write_OLI_Text(f, "M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, s, s, Ms / 2 * Kilo);
    Write_OLI_Text(f, "\n");
  }
}

// The actions at the root with their formulas (level 2 and more).
static void Print_Weld_Actions(const WeldConnectionRecord* r, const WeldActions* w, OLIFile* f) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  const char* dot = OLI_Mult_Dot;
  const bool shearOnly = Is_Shear_Only(&r->weld);
  Print_Per_Weld_Actions(r, w, f);
  Write_OLI_Text(f, "%sBemessungswerte der %smaximalen Kräfte:\n"_cp, OLI_Indent_Prefix,
                 w->form == ACTIONS_FULL_BUTT ? "" : "im Wurzelpunkt wirkenden ");
  if (w->form == ACTIONS_ONE_SIDED && !shearOnly) {
    if (w->dM > Tiny)
      Write_OLI_Text(f,
                     "%sMoment aus Lastexzentrizität " OLI_DELTA "M╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, p, dot, r->side == WELD_RIGHT ? "+" : "-", p, w->dM * 1e-6);
    else
      Write_OLI_Text(f, "%sMoment aus Lastexzentrizität braucht nicht berücksichtigt zu werden (kein Zug in der Nahtwurzel)\n"_cp,
                     OLI_Indent_Prefix);
  }
  if (!shearOnly) {
    const bool withN = std::fabs(r->normalForce) > Tiny;
    const bool withMp = w->form == ACTIONS_ONE_SIDED ? w->dM > Tiny : std::fabs(r->momentP) * Per_Metre > Tiny;
    const bool withMs = std::fabs(r->momentS) * Per_Metre > Tiny;
    const char* N_term = w->form == ACTIONS_ONE_OF_TWO ? "N╬\\Ed╬r/2"_cp : "N╬\\Ed╬r"_cp;
    if (withMp || withMs) {
      Write_OLI_Text(f, "%sF╬\\N,Ed╬r = ("_cp, OLI_Indent_Prefix);
      bool first = true;
      if (withN) Write_Term(f, &first, N_term);
      if (withMp) {
        switch (w->form) {
          case ACTIONS_FULL_BUTT:
            Write_OLI_Text(f, "%sM╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, first ? "" : " + ", p, dot);
            break;
          case ACTIONS_BOTH_SIDES:
            Write_OLI_Text(f, "%sM╬\\%s,Ed╬r/t╬\\2╬r"_cp, first ? "" : " + ", p);
            break;
          case ACTIONS_ONE_OF_TWO: {
            const bool minus = r->side == WELD_RIGHT;
            Write_OLI_Text(f, "%sM╬\\%s,Ed╬r/t╬\\2╬r"_cp, first ? (minus ? "-" : "") : (minus ? " - " : " + "), p);
            break;
          }
          case ACTIONS_ONE_SIDED:
            Write_OLI_Text(f, "%s" OLI_DELTA "M╬\\%s,Ed╬r/a"_cp, first ? "" : " + ", p);
            break;
        }
        first = false;
      }
      if (withMs) Write_OLI_Text(f, "%sM╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, first ? "" : " + ", s, dot);
      Write_OLI_Text(f, ") / l╬\\eff╬r = %.2lf kN/m\n"_cp, w->FN);
    } else if (w->FN > Tiny) {
      Write_OLI_Text(f, "%sF╬\\N,Ed╬r = %s / l╬\\eff╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix, N_term, w->FN);
    }
  }
  if (w->FVp > Tiny)
    Write_OLI_Text(f, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix, p, p, w->FVp);
  if (w->FVs > Tiny)
    Write_OLI_Text(f, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix, s, s, w->FVs);
}

static void Print_Throat_Forces(const WeldConnectionRecord* r, const WeldActions* w, bool reversed, OLIFile* f,
                                int level) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  const char* dot = OLI_Mult_Dot;
  const double Fs = r->forceSigmaS, Ft = r->forceTauS, Fp = r->forceTauP;
  if (level >= 2) {
    const bool withV = w->FVs > Tiny;
    Write_OLI_Text(f, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (" OLI_ALPHA " = %.2lf°):\n"_cp,
                   OLI_Indent_Prefix, w->theta);
    if (std::fabs(Fs) > Tiny) {
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = F╬\\N,Ed╬r%ssin(" OLI_ALPHA ")"_cp, OLI_Indent_Prefix, s, dot);
      if (withV) Write_OLI_Text(f, " %s F╬\\V%s,Ed╬r%scos(" OLI_ALPHA ")"_cp, reversed ? "-" : "+", s, dot);
      Write_OLI_Text(f, " = %.2lf kN/m\n", Fs * Kilo);
    } else {
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = 0\n"_cp, OLI_Indent_Prefix, s);
    }
    if (std::fabs(Ft) > Tiny) {
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F╬\\N,Ed╬r%scos(" OLI_ALPHA ")"_cp, OLI_Indent_Prefix, s, dot);
      if (withV) Write_OLI_Text(f, " %s F╬\\V%s,Ed╬r%ssin(" OLI_ALPHA ")"_cp, reversed ? "+" : "-", s, dot);
      Write_OLI_Text(f, " = %.2lf kN/m\n", Ft * Kilo);
    } else {
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = 0\n"_cp, OLI_Indent_Prefix, s);
    }
    if (std::fabs(Fp) > Tiny)
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix, p, p,
                     Fp * Kilo);
    else
      Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = 0\n"_cp, OLI_Indent_Prefix, p);
    return;
  }
  if (level < 1 || (std::fabs(Fs) <= Tiny && std::fabs(Ft) <= Tiny && std::fabs(Fp) <= Tiny)) return;
  Write_OLI_Text(f, "%sKräfte auf der wirksamen Nahtfläche: "_cp, OLI_Indent_Prefix);
  const char* separator = "";
  if (std::fabs(Fs) > Tiny) {
    Write_OLI_Text(f, "F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = %.2lf kN/m"_cp, s, Fs * Kilo);
    separator = ", ";
  }
  if (std::fabs(Ft) > Tiny) {
    Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = %.2lf kN/m"_cp, separator, s, Ft * Kilo);
    separator = ", ";
  }
  if (std::fabs(Fp) > Tiny) Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = %.2lf kN/m"_cp, separator, p, Fp * Kilo);
  Write_OLI_Text(f, "\n");
}

// The forces on the throat of the given orientation; 1 when they cannot
// be determined.
static int Throat_Forces(WeldConnectionRecord* r, OLIFile* f, int level, bool reversed, WeldActions* w) {
  r->forceSigmaS = r->forceTauS = r->forceTauP = 0.0;
  if (!(r->effectiveLength >= Tiny)) {
    if (f && level >= 2)
      Write_OLI_Text(f, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp, OLI_Indent_Prefix);
    if (f)
      Write_OLI_Text(f, "%swirksame Nahtlänge = 0  " WELD_ARROW "  Kräfte nicht ermittelbar %s\n"_cp,
                     OLI_Indent_Prefix, Get_Failed_Marker());
    return 1;
  }
  if (!Weld_Actions(r, w)) {
    Print_Weld_Not_Determinable(f, "Nahtkräfte (Hebelarm t╬\\2╬r oder a = 0)"_cp);
    return 1;
  }
  if (f && !reversed) {
    if (w->form == ACTIONS_ONE_OF_TWO && !Is_Shear_Only(&r->weld))
      Write_OLI_Text(f, "%szweiseitige Naht, nur eine Seite wird betrachtet %s\n", OLI_Indent_Prefix,
                     Get_Advice_Marker());
    if (level >= 2) Print_Weld_Actions(r, w, f);
  }
  Set_Throat_Forces(r, w, reversed);
  if (f) Print_Throat_Forces(r, w, reversed, f, level);
  return 0;
}

int Calc_Weld_Throat_Forces(WeldConnectionRecord* r, OLIFile* f, int level) {
  WeldActions w;
  return Throat_Forces(r, f, level, false, &w);
}

int Calc_Weld_Throat_Forces_Opposite(WeldConnectionRecord* r, OLIFile* f, int level) {
  WeldActions w;
  if (!(r->effectiveLength >= Tiny) || !Weld_Actions(r, &w) || !(w.FN > Tiny && w.FVs > Tiny)) return 0;
  if (f && level >= 1)
    Write_OLI_Text(f, "%sQuerkraft V╬\\%s,Ed╬r in Gegenrichtung:\n"_cp, OLI_Indent_Prefix, OLI_Sub_Perp);
  Throat_Forces(r, f, level, true, &w);
  return 1;
}
