// The c/t check of a member cross section with print: the library's ratio
// check on the profile's stress points, the class that the utilisations
// give, and the account lines.
#include "stahl_ec3/ct_print.h"

#include <cmath>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/profil_export.h"
#include "zarnextr/checkrec.h"
#include "zarnextr/ctcheck.h"

// A value exactly at its tolerance, or NaN, is kept, because the comparison is strict and false
// for NaN.
static void Zero_Below(double* value, double tolerance) {
  if (std::fabs(*value) < tolerance) *value = 0.0;
}

int Zero_Small_Member_Forces(double* N, double* My, double* Mz, double* Vy, double* Vz,
                             double* Tt, double* Tw, double* B) {
  double* forces[8] = {N, My, Mz, Vy, Vz, Tt, Tw, B};
  // Each tolerance belongs to the force at the same index of forces. The zero test below uses
  // 0.001 for every force, so My = 0.0005 kNm survives zeroing (above 0.0001) yet still counts as
  // zero for the answer.
  const double tolerance[8] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 0.000001};
  int zero = 1;
  for (int i = 0; i < 8; ++i) {
    Zero_Below(forces[i], tolerance[i]);
    // The negated comparison makes a NaN force count as non-zero, so such forces are still
    // checked.
    if (!(std::fabs(*forces[i]) < 0.001)) zero = 0;
  }
  return zero;
}

void Print_Member_Forces_Zero(OLIFile* file, int level) {
  if (file && level > 0)
    Write_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp,
                   OLI_Indent_Prefix, Get_Advice_Marker());
}

// " = U  <sign>  1  <marker>" as the verdict on u shows it.
static void Print_Utilisation_End(OLIFile* file, double u) {
  const UtilisationVerdict v = Judge_Utilisation(u);
  Write_OLI_Text(file, " = %.3lf  %s  1  %s╬r"_cp, v.shown, Get_Verdict_Sign(&v), Get_Verdict_Marker(&v));
}

// A class is kept when the verdict on its utilisation is within 1, as its
// line shows it.
int Get_Section_ct_Class(const CTRatioResult* r) {
  // overall[0], [1] and [2] are the utilisations against the class 1, 2 and 3 limits. For example,
  // r6 = 0.8, r7 = 0.5, r8 = 0.4: class1 holds and u1 = 0.8 is not below r7, and r8 is not above
  // u1, so the class is 1. With r6 = 1.2, r7 = 0.9, r8 = 0.7: u1 = 0, r7 is within and r8 is not
  // above it, giving 2. If none is within, the answer is 3.
  const double r6 = r->overall[0], r7 = r->overall[1], r8 = r->overall[2];
  const bool class1 = r6 > 0 && Is_Utilisation_Within(r6);
  const double u1 = class1 ? r6 : 0.0;
  if (u1 < r7 && Is_Utilisation_Within(r7)) return Is_Utilisation_Within(r8) && r8 > r7 ? 3 : 2;
  if (Is_Utilisation_Within(r8) && r8 > u1) return 3;
  return class1 ? 1 : 3;
}

// One part kind's line; answers whether it was written.
static bool Print_Part_Line(OLIFile* file, const char* support, bool tube, double u) {
  // The negated test also drops a NaN or negative utilisation: nothing is written and the caller's
  // part count stays false.
  if (!(u > 0.001)) return false;
  Write_OLI_Text(file, "╬t"_cp);
  if (!tube) Write_OLI_Text(file, "%s", support);
  Write_OLI_Text(file, "Ausnutzung U╬\\c/t╬r"_cp);
  Print_Utilisation_End(file, u);
  Write_OLI_Text(file, "\n");
  return true;
}

int Check_Section_ct_Stresses_Print(const ProfileRecord* profile, double gamma, int class_option,
                                    int fire_flag, double k, int plastic_flag, double* U_ct,
                                    OLIFile* file, int level) {
  if (!profile) return 1;
  const MaterialRecord* m = &profile->material;
  // ε is reduced only in the fire case. A k below 0.001 counts as not given and takes 0.85;
  // otherwise ε is unreduced (1).
  const double eps_factor = fire_flag ? (k < 0.001 ? 0.85 : k) : 1.0;
  const int mode = (class_option == 0 ? CT_MODE_RAISE_CLASS3 : 0) |
                   (fire_flag ? CT_MODE_EPS_FACTOR : 0);
  const CTRatioRequestSteel request = {CHECK_CODE_EN1993, mode, m->fy, gamma, eps_factor, nullptr};
  CTRatioResult r;
  // On a failed ratio check, *U_ct and the file are left untouched.
  if (!Check_CT_Ratios(&request, &r)) return 1;

  const int demanded = plastic_flag >= 1 ? 2 : 3;
  // overall is indexed by class minus one, so a plastic flag picks the class-2 value and otherwise
  // the class-3 value is used.
  const double u = r.overall[demanded - 1];
  // A utilisation of 0.001 or less returns success without writing *U_ct or any line.
  if (!(u > 0.001)) return 0;
  if (U_ct) *U_ct = u;
  if (!file) return 0;
  if (level <= 0) {
    Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
    Write_OLI_Text(file, "U╬\\c/t╬r"_cp);
    Print_Utilisation_End(file, u);
    Write_OLI_Text(file, "\n");
    return 0;
  }
  const double tab = 10.0;
  // The tab is set only on this path, and Clear_OLI_Tabs at its end undoes it.
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  const bool tube = profile->type == PROFILE_CHS;
  bool both = false;
  if (level >= 2) {
    Write_OLI_Text(file, "%sQuerschnitt in Klasse %d", OLI_Indent_Prefix, Get_Section_ct_Class(&r));
    Write_OLI_Text(file, ",  Materialbeiwert ");
    const double eps = Calc_Epsilon(m->fy, fire_flag ? m->E : 0.0, file);
    // The fire line appears only when the factor differs from 1 by more than 0.01. For example, k
    // = 0.85 prints 0.85·ε with its product.
    if (fire_flag && std::fabs(eps_factor - 1) > 0.01)
      Write_OLI_Text(file, ",  Brandfall: %.2lf%s" OLI_EPSILON " = %.3lf"_cp, eps_factor,
                     OLI_Mult_Dot, eps_factor * eps);
    Write_OLI_Text(file, "\n");
    Write_OLI_Text(file, "%sc/t-Nachweis: ", OLI_Indent_Prefix);
    const bool outstand = Print_Part_Line(file, "einseitig gestützt: "_cp, tube,
                                          r.outstand[demanded - 1]);
    const bool internal = Print_Part_Line(file, "beidseitig gestützt: "_cp, tube,
                                          r.internal[demanded - 1]);
    // The total is labelled "gesamt" only when both part kinds wrote a line.
    both = outstand && internal;
  } else {
    Write_OLI_Text(file, "%sc/t-Nachweis: ", OLI_Indent_Prefix);
  }
  Write_OLI_Text(file, "╬t"_cp);
  if (both && level > 1 && !tube) Write_OLI_Text(file, "gesamt: ");
  Write_OLI_Text(file, "Ausnutzung U╬\\c/t╬r"_cp);
  Print_Utilisation_End(file, u);
  if (level > 1) Write_OLI_Text(file, "  (bzgl. Querschnittsklasse %d)", demanded);
  Write_OLI_Text(file, "\n");
  Clear_OLI_Tabs();
  return 0;
}

int Check_Section_ct_Print(const ProfileRecord* profile, double gamma, int class_option,
                           int fire_flag, double k, int plastic_flag, double N, double My,
                           double Mz, double Vy, double Vz, double Tt, double Tw, double B,
                           double* U_ct, OLIFile* file, int level) {
  // Zeroed first, so every early return (null profile, zero forces, failed stresses) leaves *U_ct
  // at 0.
  if (U_ct) *U_ct = 0.0;
  if (!profile) return 1;
  // The parameters are local copies, so zeroing them changes nothing for the caller.
  if (Zero_Small_Member_Forces(&N, &My, &Mz, &Vy, &Vz, &Tt, &Tw, &B)) {
    Print_Member_Forces_Zero(file, level);
    return 0;
  }
  // Without the section's own stresses the table would still hold those of
  // the section computed last.
  const double forces[8] = {N, My, Mz, Vy, Vz, Tt, Tw, B};
  // The stresses must be computed first, because Check_Section_ct_Stresses_Print reads the
  // stress-point table that this call fills.
  if (Calc_Profile_Stresses(profile, forces, nullptr) != 0) return 1;
  return Check_Section_ct_Stresses_Print(profile, gamma, class_option, fire_flag, k, plastic_flag,
                                         U_ct, file, level);
}
