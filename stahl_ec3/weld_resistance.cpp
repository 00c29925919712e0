// Weld resistance: the design shear strength, the resistance per unit
// length, the forces on the throat, the resultant force and the checks of
// fillet and butt welds by the simplified and the directional method, each
// with its print-list lines.
#include "stahl_ec3/weld_resistance.h"

#include <cassert>
#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/weld_symbols.h"
#include "stahl_ec3/weld_throat.h"

// 1/√3, which turns the condition-1 strength f_u/(β_w·γM2) into the shear strength f_vw,d in
// Weld_Shear_Strength.
static const double Inverse_Sqrt_3 = 0.5773502691896258;
static const double Kilo = 0.001;         // N to kN, N/m to kN/m, N·m to kNm
static const double Per_Metre = 1000.0;   // N/mm to N/m, N·m to N·mm
// One threshold for millimetres, N/m, N/mm² and partial factors alike: a throat, force, stress or
// γM0 within ±Tiny counts as zero.
static const double Tiny = 0.001;
static const double Tiny_Divisor = 1e-6;  // below: a partial factor product counts as missing

// The arguments follow Print_Weld_Verdict's call: indent, acting value, sign, limit, U subscript,
// U, sign. The same sign stands between E and R and between U and 1.
static const char* const Force_Verdict =
    "%sF╬\\w,Ed╬r = %s kN/m  %s  F╬\\w,Rd╬r = %s kN/m  " WELD_ARROW "  U╬\\%s╬r = %.3lf  %s  1"_cp;
// Same argument order as Force_Verdict, but the values are stresses in N/mm², so it is used with
// scale 1.0.
static const char* const Condition1_Verdict =
    "%s" CT_SIGMA "╬\\1,w,Ed╬r = %s N/mm²  %s  f╬\\1w,d╬r = %s N/mm²  " WELD_ARROW
    "  U╬\\%s╬r = %.3lf  %s  1"_cp;
static const char* const Condition2_Verdict =
    "%s" CT_SIGMA "╬\\2,w,Ed╬r = %s N/mm²  %s  f╬\\2w,d╬r = %s N/mm²  " WELD_ARROW
    "  U╬\\%s╬r = %.3lf  %s  1"_cp;
static const char* const Resultant_Head =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp;
static const char* const Stress_Head =
    "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp;

/* ---- verdicts ---- */

void Print_Weld_Not_Determinable(OLIFile* f, const char* what) {
  // Without a print list nothing is written. The caller still has to record the failure itself.
  if (f)
    Write_OLI_Text(f, "%s%s%s nicht ermittelbar%s  %s\n", OLI_Indent_Prefix, Get_OLI_Red_On(), what,
                   Get_OLI_Colour_Off(), Get_Failed_Marker());
}

// U = E/R. A zero R gives an infinite U, or NaN for 0/0, and so the not-determinable value.
// Check_Weld_Limit reads a return below 0 as failure.
double Print_Weld_Verdict(WeldConnectionRecord* r, OLIFile* f, const char* format, double E, double R,
                          double scale, const char* uSub) {
  double U = E / R;
  if (!std::isfinite(U)) {
    Print_Weld_Not_Determinable(f, "Ausnutzung U");
    return WELD_U_NOT_DETERMINABLE;
  }
  // maxUtilisation only rises here, so every verdict on one record adds to the largest U. Nothing
  // in this function lowers it.
  if (U > r->maxUtilisation) r->maxUtilisation = U;
  if (f) {
    // E stands against R as U against 1: the line reads one verdict.
    const UtilisationVerdict v = Judge_Utilisation(U);
    const char* sign = Get_Verdict_Sign(&v);
    // scale converts the stored values for the line, for example Kilo turns N/m into kN/m.
    // Format_Verdict_Numbers gets both numbers and the shown U together.
    FormulaNumber acting = {E * scale, 2, {}}, limit = {R * scale, 2, {}};
    Format_Verdict_Numbers(&acting, &limit, v.shown);
    // A null uSub prints an empty subscript.
    Write_OLI_Text(f, format, OLI_Indent_Prefix, acting.text, sign, limit.text, uSub ? uSub : "", v.shown, sign);
    Write_OLI_Text(f, "  %s\n", Get_Verdict_Marker(&v));
  }
  return U;
}

int Check_Weld_Limit(WeldConnectionRecord* r, OLIFile* f, double E, double R, const char* name,
                     const char* format, double scale, const char* uSub) {
  // A negative resistance is an error line and a failure, with no verdict and no change to
  // maxUtilisation.
  if (R < -Tiny) {
    if (f) Write_OLI_Text(f, "%s╬HFehler╬r: %s < 0 %s\n"_cp, OLI_Indent_Prefix, name, Get_Failed_Marker());
    return 1;
  }
  // A resistance within ±Tiny counts as zero. For example, E = 0 gives the advice marker and 0,
  // while E = 5 N/m gives the failed marker and 1.
  if (R < Tiny) {
    // Nothing to resist with: harmless without an action, a failure with one.
    const bool acting = E > Tiny;
    if (f)
      Write_OLI_Text(f, "%s%s = 0  " WELD_ARROW "  Nachweis wird nicht geführt %s\n"_cp, OLI_Indent_Prefix, name,
                     acting ? Get_Failed_Marker() : Get_Advice_Marker());
    return acting ? 1 : 0;
  }
  // Only a U that cannot be determined returns 1 here. An exceeded limit (U > 1) still returns 0
  // and shows only in maxUtilisation and in the printed verdict.
  return Print_Weld_Verdict(r, f, format, E, R, scale, uSub) < 0.0 ? 1 : 0;
}

int Check_Weld_Force_Limit(WeldConnectionRecord* r, OLIFile* f, const char* uSub) {
  // actingForce and resistanceForce are stored in N/m; Kilo prints them in kN/m.
  return Check_Weld_Limit(r, f, r->actingForce, r->resistanceForce, "F╬\\w,Rd╬r"_cp, Force_Verdict, Kilo, uSub);
}

/* ---- material and factors ---- */

const PlateRecord* Get_Weld_Plate_Material(const PlateRecord* plate1, const PlateRecord* plate2, double* fu,
                                           double* betaW) {
  // The plate with the lower f_u governs, and plate1 wins on equal f_u. β_w always comes from the
  // same plate.
  const PlateRecord* p = plate1->material.fu > plate2->material.fu ? plate2 : plate1;
  *fu = p->material.fu;
  *betaW = p->material.betaW;
  // With the annex variant and a governing plate thicker than 40 mm, f_u is replaced by fu40. The
  // choice of plate above still compares the plain fu.
  if (Get_NAD_EC3_Block()->naVariant && p->t > 40.001) *fu = p->material.fu40;
  return p;
}

void Get_Weld_Material(const WeldConnectionRecord* r, double* fu, double* betaW) {
  Get_Weld_Plate_Material(&r->plate1, &r->plate2, fu, betaW);
}

// f_u/(β_w·γM2), or NaN when the divisor is at most 1e-6 or NaN, or when f_u is not finite. For
// example, 360/(0.8·1.25) = 360 N/mm².
double Weld_Condition1_Strength(double fu, double betaW, double gM2) {
  const double divisor = betaW * gM2;
  if (!(divisor > Tiny_Divisor) || !std::isfinite(fu)) return NAN;
  return fu / divisor;
}

// NaN passes through unchanged. The example above gives 360·0.57735 = 207.85 N/mm².
double Weld_Shear_Strength(double fu, double betaW, double gM2) {
  return Weld_Condition1_Strength(fu, betaW, gM2) * Inverse_Sqrt_3;
}

// The connection's partial factors, refreshed when they follow the annex.
static SafetyFactorRecord Current_Factors(const WeldConnectionRecord* r) {
  // Without connection factors the initialised defaults are returned. Otherwise a copy is
  // refreshed from the annex, so r->factors itself stays as the caller set it.
  SafetyFactorRecord f;
  Init_Safety_Factor_Record(&f);
  if (r->factors) {
    f = *r->factors;
    Reload_Safety_Factors_from_NAD(&f);
  }
  return f;
}

// The stored γM2 is taken as it stands, without the annex reload Current_Factors does. With no
// factors it is 0, which makes Weld_Condition1_Strength NaN and f2Known false.
static double Weld_gM2(const WeldConnectionRecord* r) { return r->factors ? r->factors->gM2 : 0.0; }

/* ---- f_vw,d and F_w,Rd ---- */

// ",  f_u = ...,  β_w = ..." above level 1, then the line end.
static void Print_Strength_Tail(OLIFile* f, int level, double fu, double betaW) {
  // Only above level 1 are f_u and β_w appended; the line end is always written.
  if (level > 1) {
    Write_OLI_Text(f, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
    Write_OLI_Text(f, ",  " OLI_BETA "╬\\w╬r = %.2lf"_cp, betaW);
  }
  Write_OLI_Text(f, "\n");
}

int Calc_Weld_Shear_Strength(WeldConnectionRecord* r, OLIFile* f, int level) {
  double fu, bw;
  Get_Weld_Material(r, &fu, &bw);
  const double fvwd = Weld_Shear_Strength(fu, bw, Current_Factors(r).gM2);
  // fvwd is zeroed first, so a failed call leaves 0 in the record and not a stale value.
  r->fvwd = 0.0;
  if (std::isnan(fvwd)) {
    Print_Weld_Not_Determinable(f, "Scherfestigkeit f╬\\vw,d╬r"_cp);
    return 1;
  }
  r->fvwd = fvwd;
  // The formula line appears from level 2 only. Level 1 shows f_vw,d in the F_w,Rd line of
  // Calc_Weld_Resistance_per_Length instead.
  if (f && level >= 2) {
    Write_OLI_Text(f,
                   "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (" OLI_BETA "╬\\w╬r%s" OLI_GAMMA
                   "╬\\M2╬r) = %.2lf N/mm²"_cp,
                   OLI_Indent_Prefix, "", OLI_Mult_Dot, r->fvwd);
    Print_Strength_Tail(f, level, fu, bw);
  }
  return 0;
}

int Calc_Weld_Resistance_per_Length(WeldConnectionRecord* r, OLIFile* f, int level) {
  // resistanceForce is zeroed before the strength is computed, so a strength failure leaves it at
  // 0.
  r->resistanceForce = 0.0;
  if (Calc_Weld_Shear_Strength(r, f, level)) return 1;
  const double a = r->weld.throat;
  // N/mm² times mm gives N/mm, and Per_Metre makes that N/m. For example, 207.85·5 = 1039.2 N/mm,
  // stored as 1 039 230 N/m and printed as 1039.23 kN/m.
  r->resistanceForce = r->fvwd * a * Per_Metre;
  if (f && level >= 1) {
    Write_OLI_Text(f, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa"_cp, OLI_Indent_Prefix,
                   OLI_Mult_Dot);
    // f_vw,d and a with the digits that bring F_w,Rd back (251.468·6.443
    // = 1620.21, where 251.47·6.443 = 1620.22), the throat with at least
    // the digits it has; above level 1 too, where f_vw,d's own line prints
    // it with two decimals and the throat stands on another line or none.
    FormulaNumber operands[2] = {{r->fvwd, 2, ""}, {a, Get_Kept_Decimals(a, 1), ""}};
    FormulaNumber result{r->resistanceForce * Kilo, 2, ""};
    Format_Formula_Numbers(operands, 2, &result, Product_Of_Two, nullptr);
    Write_OLI_Text(f, " = %s kN/m,  f╬\\vw,d╬r = %s N/mm²"_cp, result.text, operands[0].text);
    Write_OLI_Text(f, ",  a = %s mm\n", operands[1].text);
  }
  // Only a negative result fails, which can come from a negative throat. A zero throat gives 0 and
  // passes.
  return r->resistanceForce < -Tiny ? 1 : 0;
}

/* ---- resultant force ---- */

static void Print_Force_Not_Determinable(OLIFile* f, const char* consequence) {
  if (f)
    Write_OLI_Text(f, "%swirksame Nahtdicke = 0  " WELD_ARROW "  Kraft %s %s\n"_cp, OLI_Indent_Prefix, consequence,
                   Get_Failed_Marker());
}

// The acting force per unit length comes from one of three inputs chosen by forceMode. Each branch
// leaves actingForce in N/m, and every failure sets it to 0.
int Calc_Weld_Resultant_Force(WeldConnectionRecord* r, OLIFile* f, int level) {
  const double a = r->weld.throat;
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  switch (r->forceMode) {
    case WELD_FORCES_SECTION: {
      // The failure code of Calc_Weld_Throat_Forces is passed on unchanged.
      if (int failed = Calc_Weld_Throat_Forces(r, f, level)) {
        r->actingForce = 0.0;
        return failed;
      }
      // The resultant of all three throat forces, also for slot and plug
      // welds: the transverse shear lies partly in the normal force.
      const double F = std::sqrt(r->forceSigmaS * r->forceSigmaS + r->forceTauS * r->forceTauS +
                                 r->forceTauP * r->forceTauP) *
                       Kilo;
      if (f && level >= 2) Write_OLI_Text(f, Resultant_Head, OLI_Indent_Prefix);
      if (f && level >= 1) {
        Write_OLI_Text(f, "%s%s", OLI_Indent_Prefix, level == 1 ? "resultierende Nahtkraft: " : "");
        Write_OLI_Text(f,
                       "F╬\\w,Ed╬r = (F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r)² + F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)² + F╬\\Ed╬r(" WELD_TAU
                       "╬\\%s╬r)²)╬/1/2╬r = %.2lf kN/m\n"_cp,
                       s, s, p, F);
      }
      // A force on a weld without throat fails. A weld without throat and without force passes,
      // with stress 0.
      if (!(a >= Tiny) && F > Tiny) {
        Print_Force_Not_Determinable(f, "nicht ermittelbar");
        r->actingForce = 0.0;
        return 1;
      }
      // F is in kN/m here, and kN/m per mm of throat gives N/mm². For example, 1000 kN/m on a = 5
      // mm gives 200 N/mm².
      r->resultantStress = a >= Tiny ? F / a : 0.0;
      r->resultantForce = r->actingForce = F * Per_Metre;
      return 0;
    }
    case WELD_FORCES_PER_LENGTH: {
      // resultantForce is the given force in N/m. Only its magnitude is tested here; a negative
      // value is caught later by Check_Simplified.
      const double F = r->resultantForce;
      if (!(a >= Tiny) && std::fabs(F) > Tiny) {
        if (f && level >= 2) Write_OLI_Text(f, Resultant_Head, OLI_Indent_Prefix);
        Print_Force_Not_Determinable(f, "nicht wirksam");
        r->actingForce = 0.0;
        return 1;
      }
      r->actingForce = F;
      r->resultantStress = a >= Tiny ? F * Kilo / a : 0.0;
      // A weld of length 0.1 mm or less gets no force line.
      if (f && level >= 1 && r->weld.length > 0.1)
        Write_OLI_Text(f, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix,
                       level == 1 ? "Nahtkraft " : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "_cp,
                       F * Kilo);
      return 0;
    }
    case WELD_FORCES_STRESSES: {
      // resultantStress is the given stress in N/mm². σ·a·1000 gives N/m, for example 200·5 = 1000
      // N/mm, stored as 1 000 000 N/m.
      const double sigma = r->resultantStress;
      if (!(a >= Tiny) && std::fabs(sigma) > Tiny) {
        Print_Force_Not_Determinable(f, "nicht ermittelbar");
        r->actingForce = 0.0;
        return 1;
      }
      r->actingForce = r->resultantForce = sigma * a * Per_Metre;
      if (f && level >= 1) {
        if (level >= 2) Write_OLI_Text(f, Resultant_Head, OLI_Indent_Prefix);
        Write_OLI_Text(f, "%s%s", OLI_Indent_Prefix, level == 1 ? "resultierende Nahtkraft " : "");
        Write_OLI_Text(f, "F╬\\w,Ed╬r = " CT_SIGMA "╬\\w,Ed╬r%sa = %.2lf kN/m\n"_cp, OLI_Mult_Dot, r->actingForce * Kilo);
      }
      return 0;
    }
    default:
      // An unknown forceMode cannot yield a force.
      Print_Weld_Not_Determinable(f, "Nahtkraft");
      r->actingForce = 0.0;
      return 1;
  }
}

/* ---- fillet weld, simplified method ---- */

static void Print_Negative(OLIFile* f, const char* name) {
  if (f) Write_OLI_Text(f, "%s╬HFehler╬r: %s < 0 %s\n"_cp, OLI_Indent_Prefix, name, Get_Failed_Marker());
}

static int Check_Simplified(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  // The resultant is needed only when forces are checked. A failure marks the stresses as unknown
  // in maxUtilisation.
  if (r->checkForces && Calc_Weld_Resultant_Force(r, f, level)) {
    r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
    return 1;
  }
  // The resistance is computed and printed even before the acting-force checks, so its lines
  // appear in either case.
  const int failed = Calc_Weld_Resistance_per_Length(r, f, level);
  if (!r->checkForces) {
    // At level 0 Calc_Weld_Resistance_per_Length prints nothing, so a resistance-only call adds
    // this one summary line.
    if (f && level == 0 && !failed)
      Write_OLI_Text(f, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, OLI_Indent_Prefix,
                     r->resistanceForce * Kilo);
    return failed;
  }
  // A negative acting force is reported before a failed resistance, and it stops the check.
  if (r->actingForce < -Tiny) {
    Print_Negative(f, "F╬\\w,Ed╬r"_cp);
    return 1;
  }
  if (failed) {
    // Only a negative resistance gets its own error line. A strength that cannot be determined has
    // already printed its reason.
    if (r->resistanceForce < -Tiny) Print_Negative(f, "F╬\\w,Rd╬r"_cp);
    return 1;
  }
  return Check_Weld_Force_Limit(r, f, uSub);
}

/* ---- fillet weld, directional method ---- */

static void Clear_Throat_Stresses(WeldConnectionRecord* r) { r->sigmaS = r->tauS = r->tauP = r->sigmaW = 0.0; }

// Force mode 1, level 2 and more: the given forces per unit length.
static void Print_Forces_per_Length(const WeldConnectionRecord* r, OLIFile* f) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  const double Fs = std::fabs(r->forceSigmaS), Ft = std::fabs(r->forceTauS), Fp = std::fabs(r->forceTauP);
  // 10 N/m is 0.01 kN/m, below the two printed decimals. Forces at or below it are left out, and
  // when all three are, no line is written.
  const double shown = 10.0;  // N/m
  if (Fs <= shown && Ft <= shown && Fp <= shown) return;
  Write_OLI_Text(f, "%sbezogene Nahtkräfte: "_cp, OLI_Indent_Prefix);
  const char* separator = "";
  if (Fs > shown) {
    Write_OLI_Text(f, "F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r) = F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, s, s,
                   Fs * Kilo);
    separator = ", ";
  }
  if (Ft > shown) {
    Write_OLI_Text(f, "%sF╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp,
                   separator, s, s, Ft * Kilo);
    separator = ", ";
  }
  if (Fp > shown) {
    // When the normal force was printed, τ_par goes on a new indented line after a comma.
    if (Fs > shown)
      Write_OLI_Text(f, ",\n%s", OLI_Indent_Prefix);
    else
      Write_OLI_Text(f, "%s", separator);
    Write_OLI_Text(f, "F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r) = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, p, p,
                   Fp * Kilo);
  }
  Write_OLI_Text(f, "\n");
}

// The results of Throat_Stresses that Check_Throat tells apart.
enum { STRESSES_KNOWN, STRESSES_UNKNOWN, STRESSES_NONE };

// σ_s, τ_s and τ_p from the forces per unit length: STRESSES_UNKNOWN when a
// force acts on a weld without throat, STRESSES_NONE when nothing acts on
// it (no stresses, no verdict).
static int Throat_Stresses(WeldConnectionRecord* r, OLIFile* f, int level) {
  // Only magnitudes are used, so the stresses are never negative and the sign of a force is lost.
  const double Fs = std::fabs(r->forceSigmaS), Ft = std::fabs(r->forceTauS), Fp = std::fabs(r->forceTauP);
  const double a = r->weld.throat;
  // The stresses are cleared first, so each early return leaves zeros rather than values from an
  // earlier orientation.
  Clear_Throat_Stresses(r);
  if (!(a >= Tiny)) {
    if (Fs <= Tiny && Ft <= Tiny && Fp <= Tiny) return STRESSES_NONE;  // never 0/0
    if (f && level >= 2) Write_OLI_Text(f, Stress_Head, OLI_Indent_Prefix);
    if (f)
      Write_OLI_Text(f, "%swirksame Nahtdicke = 0  " WELD_ARROW "  Spannungen nicht ermittelbar %s\n"_cp,
                     OLI_Indent_Prefix, Get_Failed_Marker());
    return STRESSES_UNKNOWN;
  }
  // N/m times 0.001 per mm of throat gives N/mm². For example, 1 000 000 N/m on a = 5 mm gives 200
  // N/mm².
  r->tauS = Ft * Kilo / a;
  r->tauP = Fp * Kilo / a;
  // Given forces on a slot or plug weld carry shear only; the forces this
  // module forms from section forces hold no normal force for them.
  const bool dropNormal =
      (r->weld.kind == WELD_SLOT || r->weld.kind == WELD_PLUG) && r->forceMode == WELD_FORCES_PER_LENGTH;
  r->sigmaS = dropNormal ? 0.0 : Fs * Kilo / a;
  return STRESSES_KNOWN;
}

// Level 2 and above prints all three stresses, zeros included. Level 1 prints only the nonzero
// ones, and no line when all are zero. Level 0 prints nothing.
static void Print_Throat_Stresses(const WeldConnectionRecord* r, OLIFile* f, int level) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  const double sigma = r->sigmaS, tauS = r->tauS, tauP = r->tauP;
  if (!f) return;
  if (level >= 2) {
    Write_OLI_Text(f, Stress_Head, OLI_Indent_Prefix);
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (sigma > Tiny)
      Write_OLI_Text(f, CT_SIGMA "╬\\%s╬r = F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r)/a = %.2lf N/mm²,"_cp, s, s, sigma);
    else
      Write_OLI_Text(f, CT_SIGMA "╬\\%s╬r = 0,"_cp, s);
    if (tauS > Tiny)
      Write_OLI_Text(f, " " WELD_TAU "╬\\%s╬r = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)/a = %.2lf N/mm²,"_cp, s, s, tauS);
    else
      Write_OLI_Text(f, " " WELD_TAU "╬\\%s╬r = 0,"_cp, s);
    if (tauP > Tiny)
      Write_OLI_Text(f, " " WELD_TAU "╬\\%s╬r = F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)/a = %.2lf N/mm²\n"_cp, p, p, tauP);
    else
      Write_OLI_Text(f, " " WELD_TAU "╬\\%s╬r = 0\n"_cp, p);
    return;
  }
  if (level < 1 || (sigma <= Tiny && tauS <= Tiny && tauP <= Tiny)) return;
  Write_OLI_Text(f, "%sSpannungen auf der wirksamen Nahtfläche:  "_cp, OLI_Indent_Prefix);
  const char* separator = "";
  if (sigma > Tiny) {
    Write_OLI_Text(f, CT_SIGMA "╬\\%s╬r = %.2lf N/mm²"_cp, s, sigma);
    separator = ", ";
  }
  if (tauS > Tiny) {
    Write_OLI_Text(f, "%s" WELD_TAU "╬\\%s╬r = %.2lf N/mm²"_cp, separator, s, tauS);
    separator = ", ";
  }
  if (tauP > Tiny) Write_OLI_Text(f, "%s" WELD_TAU "╬\\%s╬r = %.2lf N/mm²"_cp, separator, p, tauP);
  Write_OLI_Text(f, "\n");
}

// Conditions 1 and 2 of EN 1993-1-8 4.5.3.2(6) on the stresses in the record.
static int Directional_Conditions(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  const char* dot = OLI_Mult_Dot;
  const bool forces = r->checkForces;
  double fu, bw;
  Get_Weld_Material(r, &fu, &bw);
  const double gM2 = Weld_gM2(r);
  int result = 0;

  // σ_w = (σ_s² + 3(τ_s² + τ_p²))^½. For example, σ_s = 100 and τ_s = 50 give (10000 + 7500)^½ =
  // 132.29 N/mm². It is computed even when no forces are checked.
  r->sigmaW = std::sqrt(r->sigmaS * r->sigmaS + 3.0 * (r->tauS * r->tauS + r->tauP * r->tauP));
  if (f && level >= 2) Write_OLI_Text(f, "%sBedingung 1:\n", OLI_Indent_Prefix);
  if (forces && f && level >= 1)
    Write_OLI_Text(f,
                   "%s" CT_SIGMA "╬\\1,w,Ed╬r = (" CT_SIGMA "╬\\%s╬r² + 3%s(" WELD_TAU "╬\\%s╬r² + " WELD_TAU
                   "╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n"_cp,
                   OLI_Indent_Prefix, s, dot, s, p, r->sigmaW);
  // Uses Weld_gM2, the stored γM2 without annex reload, unlike the shear strength of the
  // simplified method.
  const double f1wd = Weld_Condition1_Strength(fu, bw, gM2);
  const bool f1Known = !std::isnan(f1wd);
  // An unknown f_1w,d is stored as 0 and makes the result 1. Condition 2 is still evaluated after
  // it.
  r->f1wd = f1Known ? f1wd : 0.0;
  if (!f1Known) {
    Print_Weld_Not_Determinable(f, "f╬\\1w,d╬r"_cp);
    result = 1;
  } else {
    if (f && level >= 1) {
      Write_OLI_Text(f,
                     "%sTragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u%s╬r / (" OLI_BETA "╬\\w╬r%s" OLI_GAMMA
                     "╬\\M2╬r) = %.2lf N/mm²"_cp,
                     OLI_Indent_Prefix, "", dot, r->f1wd);
      Print_Strength_Tail(f, level, fu, bw);
    }
    // Results are OR-ed, so one failed condition makes the whole check 1.
    if (forces) result |= Check_Weld_Limit(r, f, r->sigmaW, r->f1wd, "f╬\\1w,d╬r"_cp, Condition1_Verdict, 1.0, uSub);
  }

  r->sigma2 = std::fabs(r->sigmaS);
  const bool f2Known = gM2 > Tiny_Divisor && std::isfinite(fu);
  // For example, 0.9·360/1.25 = 259.2 N/mm².
  r->f2wd = f2Known ? 0.9 * fu / gM2 : 0.0;
  // When forces are checked and no normal stress acts, condition 2 is skipped entirely. A
  // resistance-only call always shows it.
  if (!forces || r->sigma2 > Tiny) {
    if (f && level >= 2) Write_OLI_Text(f, "%sBedingung 2:\n", OLI_Indent_Prefix);
    if (forces && f && level >= 1)
      Write_OLI_Text(f, "%s" CT_SIGMA "╬\\2,w,Ed╬r = |" CT_SIGMA "╬\\%s╬r| = %.2lf N/mm²\n"_cp, OLI_Indent_Prefix, s,
                     r->sigma2);
    if (!f2Known) {
      Print_Weld_Not_Determinable(f, "f╬\\2w,d╬r"_cp);
      result = 1;
    } else {
      if (f && level >= 1) {
        Write_OLI_Text(f,
                       "%sTragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9%sf╬\\u╬r / " OLI_GAMMA
                       "╬\\M2╬r = %.2lf N/mm²"_cp,
                       OLI_Indent_Prefix, dot, r->f2wd);
        if (level > 1) Write_OLI_Text(f, ",  f╬\\u╬r = %.1lf N/mm²"_cp, fu);
        Write_OLI_Text(f, "\n");
      }
      if (forces) result |= Check_Weld_Limit(r, f, r->sigma2, r->f2wd, "f╬\\2w,d╬r"_cp, Condition2_Verdict, 1.0, uSub);
    }
  }
  // At level 0 neither strength line was printed above, so a resistance-only call gets both
  // strengths in one summary line.
  if (!forces && f && level == 0) {
    Write_OLI_Text(f, "%sTragfähigkeiten einer Schweißnaht:"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, "  f╬\\1w,d╬r = %.2lf N/mm²"_cp, r->f1wd);
    Write_OLI_Text(f, ", f╬\\2w,d╬r = %.2lf N/mm²"_cp, r->f2wd);
    Write_OLI_Text(f, "\n");
  }
  return result;
}

// Stresses of the forces on the throat with their print, then the two
// conditions.
static int Check_Throat(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  switch (Throat_Stresses(r, f, level)) {
    case STRESSES_UNKNOWN:
      r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
      return 1;
    // Nothing acts on a weld without throat: no verdict, no print and no change to maxUtilisation.
    case STRESSES_NONE:
      return 0;
    default:
      break;
  }
  Print_Throat_Stresses(r, f, level);
  return Directional_Conditions(r, f, level, uSub);
}

static int Check_Directional(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  // Without forces only the strengths are formed. The throat stresses in the record are not
  // recalculated.
  if (!r->checkForces) return Directional_Conditions(r, f, level, uSub);
  switch (r->forceMode) {
    case WELD_FORCES_SECTION: {
      // The stresses are cleared so that nothing stale reaches the record after a failed force
      // split.
      if (Calc_Weld_Throat_Forces(r, f, level)) {
        Clear_Throat_Stresses(r);
        r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
        return 1;
      }
      int result = Check_Throat(r, f, level, uSub);
      // The sign of the transverse shear is not known (and a two-sided
      // weld has both): the opposite orientation is checked too.
      if (result == 0 && Calc_Weld_Throat_Forces_Opposite(r, f, level))
        result = Check_Throat(r, f, level, uSub);
      return result;
    }
    case WELD_FORCES_PER_LENGTH:
      // From level 2 the given forces are printed before their stresses.
      if (f && level >= 2) Print_Forces_per_Length(r, f);
      return Check_Throat(r, f, level, uSub);
    case WELD_FORCES_STRESSES:
      // In stress mode sigmaS, tauS and tauP in the record are used as given, with no conversion
      // from forces.
      return Directional_Conditions(r, f, level, uSub);
    default:
      Print_Weld_Not_Determinable(f, "Nahtspannungen");
      r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
      return 1;
  }
}

int Check_Fillet_Weld_Resistance(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  assert(r);
  // WELD_CHECK_DIRECTIONAL in checkFlags chooses the directional method; without it the simplified
  // method is used.
  return r->checkFlags & WELD_CHECK_DIRECTIONAL ? Check_Directional(r, f, level, uSub)
                                                 : Check_Simplified(r, f, level, uSub);
}

/* ---- butt welds ---- */

// The design strength of a full-penetration butt weld: the weaker part's
// f_y/γM0 (EN 1993-1-8 4.7.1), at most 0.9·f_u/γM2; false when a factor is
// missing.
static bool Butt_Weld_Strength(const WeldConnectionRecord* r, double* strength, bool* byYield) {
  const SafetyFactorRecord factors = Current_Factors(r);
  double gM0 = factors.gM0;
  // Without γM0 in the connection factors, the first of the annex's EC3 factors is taken.
  if (!(gM0 > Tiny)) {  // the caller set γM2 only
    double annex[NAD_SAFETY_FACTOR_COUNT];
    Get_NAD_Safety_Factors(SAFETY_FACTORS_FROM_EC3, annex);
    gM0 = annex[0];
  }
  const MaterialRecord& m1 = r->plate1.material;
  const MaterialRecord& m2 = r->plate2.material;
  // With either factor missing there is no strength, and the caller reports F_w,Rd as not
  // determinable.
  if (!(gM0 > Tiny) || !(factors.gM2 > Tiny)) return false;
  // The lower f_u and the lower f_y are taken independently and may come from different plates.
  // For example, f_y = 235 and f_u = 360 with γM0 = 1.0 and γM2 = 1.25 give min(259.2, 235) = 235
  // and byYield true.
  const double byFu = 0.9 * std::fmin(m1.fu, m2.fu) / factors.gM2;
  const double byFy = std::fmin(m1.fy, m2.fy) / gM0;
  *byYield = byFy < byFu;
  *strength = std::fmin(byFu, byFy);
  return std::isfinite(*strength);
}

// (F_σ² + 3·(F_τs² + F_τp²))^½ of the throat forces, N/m.
static double Equivalent_Throat_Force(const WeldConnectionRecord* r) {
  // The result is in N/m and is not divided by any thickness.
  return std::sqrt(r->forceSigmaS * r->forceSigmaS +
                   3.0 * (r->forceTauS * r->forceTauS + r->forceTauP * r->forceTauP));
}

static void Print_Equivalent_Force(OLIFile* f, int level, double F) {
  if (!f || level < 1) return;
  const char* s = OLI_Sub_Perp;
  Write_OLI_Text(f,
                 "%sVergleichswert der Nahtkraft:  F╬\\w,Ed╬r = (F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r)² + 3%s(F╬\\Ed╬r(" WELD_TAU
                 "╬\\%s╬r)² + F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)²))╬/1/2╬r = %.2lf kN/m\n"_cp,
                 OLI_Indent_Prefix, s, OLI_Mult_Dot, s, OLI_Sub_Par, F * Kilo);
}

// The acting force of a full-penetration butt weld whose throat is t_eff;
// 1 when it cannot be determined.
static int Full_Penetration_Force(WeldConnectionRecord* r, OLIFile* f, int level) {
  // The throat here is t_eff, which Check_Butt_Weld sets before calling.
  const double t = r->weld.throat;
  const bool directional = r->checkFlags & WELD_CHECK_DIRECTIONAL;
  double F = 0.0;
  switch (r->forceMode) {
    case WELD_FORCES_SECTION:
      if (Calc_Weld_Throat_Forces(r, f, level)) return 1;
      F = Equivalent_Throat_Force(r);
      Print_Equivalent_Force(f, level, F);
      break;
    case WELD_FORCES_PER_LENGTH:
      // The simplified method takes the given resultant force, while the directional one forms the
      // equivalent force from the throat forces in the record.
      F = directional ? Equivalent_Throat_Force(r) : r->resultantForce;
      if (directional) Print_Equivalent_Force(f, level, F);
      break;
    case WELD_FORCES_STRESSES: {
      double sigma = r->resultantStress;
      if (directional) {
        // The directional method replaces the given resultant stress with the equivalent stress of
        // the record's σ_s, τ_s and τ_p.
        sigma = std::sqrt(r->sigmaS * r->sigmaS + 3.0 * (r->tauS * r->tauS + r->tauP * r->tauP));
        r->resultantStress = sigma;
        if (f && level >= 1)
          Write_OLI_Text(f,
                         "%sVergleichsspannung:  " CT_SIGMA "╬\\w,Ed╬r = (" CT_SIGMA "╬\\%s╬r² + 3%s(" WELD_TAU
                         "╬\\%s╬r² + " WELD_TAU "╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n"_cp,
                         OLI_Indent_Prefix, OLI_Sub_Perp, OLI_Mult_Dot, OLI_Sub_Perp, OLI_Sub_Par, sigma);
      }
      // σ (N/mm²) times t (mm) times 1000 gives N/m.
      r->actingForce = r->resultantForce = t * Per_Metre * sigma;
      return 0;
    }
    default:
      Print_Weld_Not_Determinable(f, "Nahtkraft");
      return 1;
  }
  r->actingForce = r->resultantForce = F;
  // F·0.001/t turns N/m into N/mm² on the thickness t.
  r->resultantStress = t >= Tiny ? F * Kilo / t : 0.0;
  return 0;
}

static int Check_Full_Penetration(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  const double t = r->weld.throat;
  if (r->checkForces && Full_Penetration_Force(r, f, level)) {
    r->maxUtilisation = WELD_U_STRESSES_UNKNOWN;
    return 1;
  }
  double strength = 0.0;
  bool byYield = false;
  r->resistanceForce = 0.0;
  if (!Butt_Weld_Strength(r, &strength, &byYield)) {
    Print_Weld_Not_Determinable(f, "F╬\\w,Rd╬r"_cp);
    return 1;
  }
  // For example, 235 N/mm² on t = 10 mm gives 2350 N/mm, stored as 2 350 000 N/m and printed as
  // 2350 kN/m.
  r->resistanceForce = strength * t * Per_Metre;
  if (f && level >= 1) {
    Write_OLI_Text(f, "%sTragfähigkeit einer durchgeschweißten Stumpfnaht:  "_cp, OLI_Indent_Prefix);
    if (byYield)
      Write_OLI_Text(f, "F╬\\w,Rd╬r = f╬\\y╬r%sa/" OLI_GAMMA "╬\\M0╬r"_cp, OLI_Mult_Dot);
    else
      Write_OLI_Text(f, "F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%sa/" OLI_GAMMA "╬\\M2╬r"_cp, OLI_Mult_Dot, OLI_Mult_Dot);
    Write_OLI_Text(f, " = %.2lf kN/m", r->resistanceForce * Kilo);
    Write_OLI_Text(f, "\n");
  }
  const int negative = r->resistanceForce < -Tiny ? 1 : 0;
  // With no acting force above Tiny there is no verdict and no change to maxUtilisation. Only a
  // negative resistance fails.
  if (!r->checkForces || r->actingForce <= Tiny) return negative;
  return Check_Weld_Force_Limit(r, f, uSub);
}

int Check_Butt_Weld(WeldConnectionRecord* r, OLIFile* f, int level, const char* uSub) {
  WeldRecord& w = r->weld;
  // An openingAngle below 0.001° takes the thinner plate's thickness; otherwise plate2's thickness
  // is used.
  const double t_eff = w.openingAngle < 0.001 ? std::fmin(r->plate1.t, r->plate2.t) : r->plate2.t;
  bool full = w.throughWelded;
  if (!full) {
    // A two-sided weld counts as full when each side's throat reaches half of t_eff. For example,
    // t_eff = 20 mm with a = 10 mm on both sides gives a full weld.
    const double penetrating = r->side == WELD_BOTH_SIDES ? t_eff / 2 : t_eff;
    full = std::fabs(w.throat - penetrating) <= 0.001;
    if (full && f && level >= 2)
      Write_OLI_Text(f, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, OLI_Indent_Prefix, w.throat);
  }
  // A partial-penetration butt weld is checked like a fillet weld by the method in checkFlags,
  // using its own throat.
  if (!full) return Check_Fillet_Weld_Resistance(r, f, level, uSub);
  // A weld that penetrates the whole plate takes the whole actions on the
  // whole thickness, whatever its side.
  const WeldRecord saved = w;
  w.throat = t_eff;
  w.throughWelded = 1;
  const int result = Check_Full_Penetration(r, f, level, uSub);
  w = saved;
  return result;
}

/* ---- print-outs of the resistance alone ---- */

int Print_Butt_Weld_Resistance(WeldConnectionRecord* r, OLIFile* f, int level) {
  assert(r);
  // The results are cleared first, so only this print-out's values remain in the record.
  Clear_Weld_Connection_Results(r);
  const WeldRecord& w = r->weld;
  // Slot and plug welds print no resistance here and return 0.
  if (w.kind == WELD_SLOT || w.kind == WELD_PLUG) return 0;
  // Only a butt weld already marked throughWelded takes the full-penetration path here. Every
  // other butt or fillet weld gets F_w,Rd from f_vw,d·a.
  if (w.kind == WELD_BUTT && w.throughWelded) {
    // The resistance path of the check without its acting values.
    const int checkForces = r->checkForces;
    // checkForces is switched off only for this call and restored afterwards, also when the check
    // fails.
    r->checkForces = 0;
    const int result = Check_Butt_Weld(r, f, level, "");
    r->checkForces = checkForces;
    return result;
  }
  return Calc_Weld_Resistance_per_Length(r, f, level);
}

// A strength of the two plates' weld with its line; -1 when it cannot be
// determined.
static double Print_Plate_Weld_Strength(const PlateRecord* p1, const PlateRecord* p2, double gM2, OLIFile* f,
                                        int level, double (*strength)(double, double, double), const char* what,
                                        const char* format) {
  assert(p1 && p2);
  double fu, bw;
  Get_Weld_Plate_Material(p1, p2, &fu, &bw);
  // strength is one of the two formulas above. Each of them returns NaN when the factors or f_u do
  // not allow a value.
  const double value = strength(fu, bw, gM2);
  if (std::isnan(value)) {
    Print_Weld_Not_Determinable(f, what);
    // This returns the same negative marker that Print_Weld_Verdict uses for a U that cannot be
    // determined.
    return WELD_U_NOT_DETERMINABLE;
  }
  if (f && level >= 1) {
    // Each format has to take exactly the indent, the multiplication dot and the value, in that
    // order.
    Write_OLI_Text(f, format, OLI_Indent_Prefix, OLI_Mult_Dot, value);
    Print_Strength_Tail(f, level, fu, bw);
  }
  return value;
}

double Print_Weld_Condition1_Strength(const PlateRecord* p1, const PlateRecord* p2, double gM2, OLIFile* f,
                                      int level) {
  // γM2 is used exactly as passed, with no annex reload, and the value is printed with one
  // decimal.
  return Print_Plate_Weld_Strength(p1, p2, gM2, f, level, Weld_Condition1_Strength, "f╬\\1w,d╬r"_cp,
                                   "%sTragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (" OLI_BETA
                                   "╬\\w╬r%s" OLI_GAMMA "╬\\M2╬r) = %.1lf N/mm²"_cp);
}

double Print_Weld_Shear_Strength(const PlateRecord* p1, const PlateRecord* p2, double gM2, OLIFile* f, int level) {
  // As with condition 1, γM2 is used as passed and the value is printed with one decimal. This
  // differs from the two decimals of Calc_Weld_Shear_Strength.
  return Print_Plate_Weld_Strength(p1, p2, gM2, f, level, Weld_Shear_Strength, "Scherfestigkeit f╬\\vw,d╬r"_cp,
                                   "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (" OLI_BETA "╬\\w╬r%s" OLI_GAMMA
                                   "╬\\M2╬r) = %.1lf N/mm²"_cp);
}
