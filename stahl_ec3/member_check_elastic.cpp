// The elastic member cross-section check: the route by profile and method,
// solid bars by the textbook stresses of a rectangle or a circle, every
// other profile through the cross-section library's check driver, and the
// proof of the closed forms in the print list.
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_checks.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_print.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_export.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/stguete.h"

static int Check_Number = 0;
static char Check_Suffix[16];  // "_" and any int

int Set_Check_Suffix_Number(int n) {
  Check_Number = n;
  return n;
}

const char* Get_Check_Suffix(void) {
  std::snprintf(Check_Suffix, sizeof Check_Suffix, "_%d", Check_Number);
  return Check_Suffix;
}

enum Route { ROUTE_NONE, ROUTE_CLOSED_FORM, ROUTE_STANDARD_SHAPE, ROUTE_THIN_WALLED };

static const char* Sign(double value, double limit) {
  return Get_Less_Sign_LE(float(value), float(limit));
}

static void Set(double* out, double value) {
  if (out) *out = value;
}

static void Print_Not_Possible(OLIFile* file, int level, const char* format) {
  if (file && level > 0) Write_OLI_Text(file, format, OLI_Indent_Prefix, Get_Failed_Marker());
}

// Warping torsion is left out for tubes and solid bars (EN 1993-1-1
// 6.2.7(7)); the message only where there is some.
static void Drop_Warping(const ProfileRecord* p, double* Tw, double* B, OLIFile* file, int level) {
  if ((std::fabs(*Tw) > 0.0001 || std::fabs(*B) > 0.000001) && file && level > 0) {
    const char* what = p->type == PROFILE_CHS ? "Hohlprofil" : p->type == PROFILE_FLAT ? "Flachstahl"
                                                                                       : "Rundstahl";
    Write_OLI_Text(file, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp,
                   OLI_Indent_Prefix, what);
  }
  *Tw = *B = 0.0;
}

static const char* const Not_Plastic = "%splastischer Nachweis für dieses Profil nicht möglich %s\n"_cp;

// The route of the profile under the method, or ROUTE_NONE with the reason
// printed; warping is dropped where the route says so.
static Route Choose_Route(const ProfileRecord* p, int method, double* Tw, double* B,
                          OLIFile* file, int level) {
  const bool imported = p->source == PROFILE_SOURCE_IMPORTED;
  const int type = p->type;
  if (method >= 1 && method <= 3) {
    if (imported) {
      if (method == 1) {
        Print_Not_Possible(file, level, "%s9V-TAVO-Profil: Nachweis nicht möglich %s\n"_cp);
        return ROUTE_NONE;
      }
      return ROUTE_STANDARD_SHAPE;
    }
    if (type == PROFILE_ROUND_BAR) {
      Print_Not_Possible(file, level, Not_Plastic);
      return ROUTE_NONE;
    }
    if (method == 3) {
      if (type == PROFILE_CHS || type == PROFILE_FLAT) Drop_Warping(p, Tw, B, file, level);
      return ROUTE_STANDARD_SHAPE;
    }
    if (type == PROFILE_FLAT ||
        (method == 1 && Is_Profile_Type_of_Family(PROFILE_FAMILY_HOLLOW, type))) {
      Print_Not_Possible(file, level, Not_Plastic);
      return ROUTE_NONE;
    }
    if (type == PROFILE_CHS) Drop_Warping(p, Tw, B, file, level);
    return ROUTE_STANDARD_SHAPE;
  }
  if (!imported && (type == PROFILE_CHS || type == PROFILE_FLAT || type == PROFILE_ROUND_BAR))
    Drop_Warping(p, Tw, B, file, level);
  if (imported) return ROUTE_THIN_WALLED;
  if (type == PROFILE_FLAT) {
    const double ratio = p->h > p->t_w ? p->h / p->t_w : p->t_w / p->h;
    return ratio < 5.001 ? ROUTE_CLOSED_FORM : ROUTE_THIN_WALLED;
  }
  if (type == PROFILE_ROUND_BAR) return ROUTE_CLOSED_FORM;
  return ROUTE_THIN_WALLED;
}

static void Print_Force_Items(OLIFile* f, bool round, double N, double My, double Mz, double Vy,
                              double Vz, double Tt) {
  const struct {
    const char* format;
    const char* axis;
    double value;
  } items[] = {{"%sN╬\\Ed╬r = %.2lf kN"_cp, nullptr, N},
               {round ? "%sM╬\\Ed╬r = %.2lf kNm"_cp : "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp,
                round ? nullptr : "y", My},
               {round ? "%sV╬\\Ed╬r = %.2lf kN"_cp : "%sV╬\\%s,Ed╬r = %.2lf kN"_cp,
                round ? nullptr : "z", Vz},
               {"%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, "z", Mz},
               {"%sV╬\\%s,Ed╬r = %.2lf kN"_cp, "y", Vy},
               {"%sT╬\\t,Ed╬r = %.2lf kNm"_cp, nullptr, Tt}};
  int written = 0;
  for (const auto& item : items) {
    if (!(std::fabs(item.value) > 0.001)) continue;
    const char* separator = written == 0 || written == 4 ? "" : ", ";
    if (written == 4) Write_OLI_Text(f, "\n%s  ", OLI_Indent_Prefix);
    if (item.axis)
      Write_OLI_Text(f, item.format, separator, item.axis, item.value);
    else
      Write_OLI_Text(f, item.format, separator, item.value);
    ++written;
  }
}

struct ClosedForm {
  double fyd, sigma_max, sigma_min, tau, sigma_v, U_sigma, U_ct;
};

// The textbook stresses of a flat bar or a solid circular bar (N/mm²).
static ClosedForm Solid_Bar_Stresses(const ProfileRecord* p, double gamma, double N, double My,
                                     double Mz, double Vy, double Vz, double Tt) {
  ClosedForm c = {};
  c.fyd = Calc_Design_Strength(p->material.fy, gamma);
  const bool flat = p->type == PROFILE_FLAT;
  const double sigma_N = p->A > 0 ? N * 1000 / p->A : 0.0;
  double sigma_M = 0, W_t = 0;
  const double V = std::sqrt(Vy * Vy + Vz * Vz);
  if (flat) {
    if (p->I_y > 0) sigma_M += std::fabs(My) / p->I_y * p->h / 2 * 1e6;
    if (p->I_z > 0) sigma_M += std::fabs(Mz) / p->I_z * p->t_w / 2 * 1e6;
    Calc_Profile_Rectangle_Torsion(p->t_w, p->h, &W_t);
    c.tau = p->A > 0 ? 1.5 * V * 1000 / p->A : 0.0;
  } else {
    if (p->I_y > 0) sigma_M = std::sqrt(My * My + Mz * Mz) / p->I_y * p->h / 2 * 1e6;
    W_t = M_PI / 2 * std::pow(p->h / 2, 3);
    c.tau = p->A > 0 ? 4.0 / 3 * V * 1000 / p->A : 0.0;
  }
  if (W_t > 0.001) c.tau += std::fabs(Tt) * 1e6 / W_t;
  c.sigma_max = sigma_N + sigma_M;
  c.sigma_min = sigma_N - sigma_M;
  // The largest normal and shear stresses may meet at one point: their von
  // Mises combination bounds the equivalent stress of EN 1993-1-1 6.2.1(5).
  const double sigma = std::fmax(std::fabs(c.sigma_max), std::fabs(c.sigma_min));
  c.sigma_v = std::sqrt(sigma * sigma + 3 * c.tau * c.tau);
  c.U_sigma = c.fyd > 0 && std::isfinite(c.sigma_v) ? c.sigma_v / c.fyd : -1.0;
  return c;
}

static void Print_Closed_Form(OLIFile* f, const ClosedForm* c, bool round, int proof, double N,
                              double My, double Mz, double Vy, double Vz, double Tt, int level) {
  if (level >= 1) {
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    Write_OLI_Text(f, "elastischer Spannungsnachweis");
    Write_OLI_Text(f, " für  "_cp);
    Print_Force_Items(f, round, N, My, Mz, Vy, Vz, Tt);
    Write_OLI_Text(f, "\n");
  }
  if (level >= 2) {
    Write_OLI_Text(f, "%selastische Spannungen: ", OLI_Indent_Prefix);
    Write_OLI_Text(f, "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                   c->sigma_min, c->sigma_max, c->tau, c->sigma_v);
    if (proof) {
      Write_OLI_Text(f, "%szul. ", OLI_Indent_Prefix);
      Write_OLI_Text(f, "Vergleichsspannung: ");
      Write_OLI_Text(f, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, c->fyd);
    }
  }
  if (!proof) return;
  const double stop = 8.0;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (level >= 1) Write_OLI_Text(f, "Nachweis: ╬t"_cp);
  const double U = c->U_sigma;
  FormulaNumber sigma = {c->sigma_v, 2, {}}, limit = {c->fyd, 2, {}};
  Format_Verdict_Numbers(&sigma, &limit, Get_Shown_Utilisation(U));
  Write_OLI_Text(f, "╠╬\\v╬r = %s N/mm²  %s  ╠╬\\v,Rd╬r = %s N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp,
                 sigma.text, Sign(c->sigma_v, c->fyd), limit.text, level >= 2 ? "╬\\╠v╬r"_cp : "",
                 Get_Shown_Utilisation(U), Get_Utilisation_Sign(U), Get_Utilisation_Marker(U));
  if (c->U_sigma > 0.001 && c->U_ct > 0.001) {
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (level >= 1) {
      Write_OLI_Text(f, "Ausnutzungen: ");
      Write_OLI_Text(f, "Tragfähigkeit "_cp);
    }
    Write_OLI_Text(f, "U╬\\╠╬r = %.3lf"_cp, Get_Shown_Utilisation(c->U_sigma));
    Write_OLI_Text(f, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(c->U_sigma), Get_Utilisation_Marker(c->U_sigma));
    Write_OLI_Text(f, ",  ");
    if (level >= 1) Write_OLI_Text(f, "c/t-Verhältnis "_cp);
    Write_OLI_Text(f, "U╬\\c/t╬r = %.3lf"_cp, Get_Shown_Utilisation(c->U_ct));
    Write_OLI_Text(f, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(c->U_ct), Get_Utilisation_Marker(c->U_ct));
    Write_OLI_Text(f, "\n");
  }
  Clear_OLI_Tabs();
}

int Check_Section_Elastic(const ProfileRecord* p, double gamma, int class_option_1,
                          int class_option_2, int proof, int method, double N, double My,
                          double Mz, double Vy, double Vz, double Tt, double Tw, double B,
                          double* U, double* U_sigma, double* U_ct, double* sigma_max,
                          double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                          OLIFile* file, int level, SectionDescriptorMemo* described) {
  if (!p) return MEMBER_CHECK_NONE;
  if (Zero_Small_Member_Forces(&N, &My, &Mz, &Vy, &Vz, &Tt, &Tw, &B) && proof) {
    Print_Member_Forces_Zero(file, level);
    return MEMBER_CHECK_NONE;
  }
  const Route route = Choose_Route(p, method, &Tw, &B, file, level);
  if (route == ROUTE_NONE) return MEMBER_CHECK_NONE;

  if (route == ROUTE_CLOSED_FORM) {
    ClosedForm c = Solid_Bar_Stresses(p, gamma, N, My, Mz, Vy, Vz, Tt);
    const bool round = p->type == PROFILE_ROUND_BAR;
    if (round) {  // the resultants, as the bar takes them
      My = std::sqrt(My * My + Mz * Mz), Vz = std::sqrt(Vy * Vy + Vz * Vz);
      Mz = Vy = 0.0;
    }
    if (U_ct) {
      Classify_Section_ct(p, -N * 1000, -My * 1e6, -Mz * 1e6, gamma, class_option_1,
                          class_option_2, nullptr, nullptr, nullptr, 3, &c.U_ct, file, level, "");
    }
    if (file) Print_Closed_Form(file, &c, round, proof, N, My, Mz, Vy, Vz, Tt, level);
    const double u_ct = c.U_ct > 0 ? c.U_ct : 0.0;
    Set(U, c.U_sigma < 0 ? -1.0 : std::fmax(c.U_sigma, u_ct));
    Set(U_sigma, c.U_sigma);
    Set(U_ct, u_ct);
    Set(sigma_max, c.sigma_max);
    Set(sigma_min, c.sigma_min);
    Set(tau, c.tau);
    Set(sigma_v, c.sigma_v);
    Set(M_pl, 0.0);
    return MEMBER_CHECK_CLOSED_FORM;
  }

  SectionDescriptor* d = Build_DWQB_Section_of_Profile_Kept(p, route == ROUTE_THIN_WALLED, 0, described);
  if (!d) return MEMBER_CHECK_NONE;
  const double fy = Get_Steel_Grade_fy(Get_Section_Grade_Code(&p->material),
                                       Get_Max_Element_Thickness(p));
  if (std::fabs(fy - p->material.fy) > 1) return MEMBER_CHECK_GRADE_MISMATCH;
  const int options[10] = {method, 0, 0, 1, 0, 0, 0, 0, 1, 1};
  if (p->source != PROFILE_SOURCE_IMPORTED && p->type >= PROFILE_FLAT && p->type <= PROFILE_BOX && U_ct) {
    // A section the module classifies takes its own class and c/t
    // utilisation, with their account: its plates with the widths c of
    // the profile (a welded web between its welds, whichever method), and
    // a circular hollow section by d/t (EN 1993-1-1 Table 5.2, EN 1999-1-1
    // 6.1.4.3 for aluminium) as the joint's range of validity classes it,
    // not by the polygon of flat plates of the library's thin-walled model.
    // The plastic methods need class 2: a section of class 3 or 4 gets no
    // plastic resistance (EN 1993-1-1 6.2.3 to 6.2.5).
    // The stresses the class is found under (σ_com,Ed of the raised
    // class-3 limit) are those of the section the check beside it takes;
    // a plastic method classifies the parts its own stress distribution
    // compresses, also those the elastic one leaves in tension.
    MemberCtUtilisation ct = {0.0, method == 0 ? 3 : 2};
    ProfileRecord plates;
    const ProfileRecord* stressed = Get_Profile_Plates_Section(p, &plates);
    const auto classify = method == 0 ? Classify_Section_ct : Classify_Section_ct_Plastic_Resistance;
    const int cls = classify(stressed, -N * 1000, -My * 1e6, -Mz * 1e6, gamma, class_option_1, class_option_2,
                             nullptr, nullptr, nullptr, ct.demanded_class, &ct.u, file, level, "");
    if (method != 0 && Judge_Required_Class(p, CHECK_METHOD_ELASTIC_PLASTIC, cls, level > 0 ? file : nullptr, 1))
      return MEMBER_CHECK_NONE;
    return Check_Section_by_Library_ct(d, options, &ct, proof, gamma, N, My, Mz, Vy, Vz, Tt, Tw, B, U,
                                       U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl, file, level);
  }
  return Check_Section_by_Library(d, options, proof, gamma, p->type == PROFILE_CHS, N, My, Mz, Vy,
                                  Vz, Tt, Tw, B, U, U_sigma, U_ct, sigma_max, sigma_min, tau,
                                  sigma_v, M_pl, file, level);
}
