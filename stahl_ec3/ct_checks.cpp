// Required cross-section class, stiffener class and buckling checks, each
// with its verdict line.
#include "stahl_ec3/ct_checks.h"

#include <cmath>

#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_symbols.h"

static const double Sqrt_2 = 1.4142135623730951;

int Check_Stiffener_Class(double c, double t, const MaterialRecord* material, double N,
                          double gamma_M0, OLIFile* oli, int print_mode) {
  if (oli && print_mode >= 1) {
    Write_OLI_Text(oli, "%sVoraussetzung: Steifen nicht beulgefährdet:"_cp, OLI_Indent_Prefix);
    if (print_mode == 1)
      Write_OLI_Text(oli, "  ");
    else
      Write_OLI_Text(oli, "\n%s", OLI_Indent_Prefix);
  }
  int cls = 0;
  if (c >= 0.001 && t >= 0.001)
    cls = Classify_Part_ct(material, CT_PART_OUTSTAND, 1, c / t, CT_ALPHA_UNIFORM, N / (c * t), gamma_M0, 0,
                           nullptr, oli, print_mode, nullptr);
  if (!oli) return cls > 3;
  if (print_mode == 0) Write_OLI_Text(oli, "%sQ-Klasse der Steifen %d", OLI_Indent_Prefix, cls);
  if (cls > 3) {
    Write_OLI_Text(oli, " %s╬H>╬r%s "_cp, Get_OLI_Red_On(), Get_OLI_Colour_Off());
    Write_OLI_Text(oli, "%d", 3);
    Write_OLI_Text(oli, "  %s", Get_Not_OK_Marker());
    Write_OLI_Text(oli, "\n");
    return 1;
  }
  if (print_mode >= 1) Write_OLI_Text(oli, " " CT_LESS_EQUAL " %d"_cp, 3);
  Write_OLI_Text(oli, "  %s", Get_OK_Marker());
  Write_OLI_Text(oli, "\n");
  return 0;
}

// The class the method admits.
static int Admissible_Class(int method) { return method == CHECK_METHOD_ELASTIC ? 3 : 2; }

// The classification of the resistance the method takes: the plastic one
// classifies also the parts only its own stress distribution compresses.
typedef int (*SectionClassifier)(const ProfileRecord*, double, double, double, double, int, int, int*, int*, int*,
                                 int, double*, OLIFile*, int, const char*);
static SectionClassifier Classifier_Of(int method) {
  return method == CHECK_METHOD_ELASTIC ? Classify_Section_ct : Classify_Section_ct_Plastic_Resistance;
}

static int No_Class_Check(const ProfileRecord* p, int method) {
  return !p || method < 0 || p->source == PROFILE_SOURCE_IMPORTED;
}

double Calc_Section_ct_Utilisation(const ProfileRecord* p, int method, double N, double My,
                                   double Mz, double gamma_M0, int no_reduction, int eps_without_E,
                                   OLIFile* oli, int print_mode) {
  int cls = 0;
  return Calc_Section_ct_Utilisation_Class(p, method, N, My, Mz, gamma_M0, no_reduction,
                                           eps_without_E, oli, print_mode, &cls);
}

double Calc_Section_ct_Utilisation_Class(const ProfileRecord* p, int method, double N, double My,
                                         double Mz, double gamma_M0, int no_reduction,
                                         int eps_without_E, OLIFile* oli, int print_mode,
                                         int* cls) {
  *cls = 0;
  if (No_Class_Check(p, method)) return 0.0;
  double u = 0.0;
  *cls = Classifier_Of(method)(p, N, My, Mz, gamma_M0, no_reduction, eps_without_E, nullptr, nullptr, nullptr,
                               Admissible_Class(method), &u, oli, print_mode, "");
  return u;
}

static void Print_Method(OLIFile* oli, int method) {
  Write_OLI_Text(oli, "%s", OLI_Indent_Prefix);
  Write_OLI_Text(oli, "Nachweisverfahren '%s' " CT_ARROW " zul. Q-Klasse %d"_cp,
                 method == CHECK_METHOD_ELASTIC ? "Elastisch-Elastisch" : "Elastisch-Plastisch",
                 Admissible_Class(method));
  Write_OLI_Text(oli, "\n");
}

// The rest of a class line: the relation to the admissible class k and the
// verdict.
static void Print_Class_Verdict(OLIFile* oli, int cls, int k) {
  if (cls > k) {
    Write_OLI_Text(oli, " %s╬H>╬r%s "_cp, Get_OLI_Red_On(), Get_OLI_Colour_Off());
    Write_OLI_Text(oli, "%d", k);
    Write_OLI_Text(oli, "  " CT_ARROW "  genauer Nachweis erforderlich %s"_cp, Get_Failed_Marker());
  } else {
    Write_OLI_Text(oli, " " CT_LESS_EQUAL " "_cp);
    Write_OLI_Text(oli, "%d", k);
    Write_OLI_Text(oli, "  %s", Get_OK_Marker());
  }
  Write_OLI_Text(oli, "\n");
}

int Check_Required_Class(const ProfileRecord* p, int method, double N, double My, double Mz,
                         double gamma_M0, int no_reduction, int eps_without_E, OLIFile* oli,
                         int print_mode) {
  if (No_Class_Check(p, method)) return 0;
  if (oli && print_mode > 1) Print_Method(oli, method);
  const int cls = Classifier_Of(method)(p, N, My, Mz, gamma_M0, no_reduction, eps_without_E, nullptr, nullptr,
                                        nullptr, 0, nullptr, nullptr, 0, nullptr);
  return Judge_Required_Class(p, method, cls, oli, 0);
}

int Judge_Required_Class(const ProfileRecord* p, int method, int cls, OLIFile* oli,
                         int print_mode) {
  if (No_Class_Check(p, method)) return 0;
  const int k = Admissible_Class(method);
  if (oli && print_mode > 1) Print_Method(oli, method);
  if (oli && cls != 0) {  // a section with no plate in compression has no class to print
    Write_OLI_Text(oli, "%sQ-Klasse des Profils %d", OLI_Indent_Prefix, cls);
    if (method == CHECK_METHOD_ELASTIC_PLASTIC && cls == 3)  // no failure: its elastic check follows
      Write_OLI_Text(oli, " > %d: keine plastische Beanspruchbarkeit\n", k);
    else
      Print_Class_Verdict(oli, cls, k);
  }
  return cls > k;
}

// Plate buckling by the class of the whole profile (web_only 0) or of its
// web: classified with the modulus kept and no extension by the stress.
static int Check_Buckling_Class(const ProfileRecord* p, int method, double N, double My, double Mz,
                                double gamma_M0, OLIFile* oli, int print_mode, int web_only) {
  if (No_Class_Check(p, method)) return 0;
  const int k = Admissible_Class(method);
  if (oli && print_mode > 1) Print_Method(oli, method);
  int web = 0;
  int cls = Classifier_Of(method)(p, N, My, Mz, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr, 0,
                                  nullptr);
  if (web_only) cls = web;
  if (cls == 0 || !oli) return cls > k;
  Write_OLI_Text(oli, web_only ? "%sPlattenbeulen: Q-Klasse des Stegblechs %d"
                               : "%sPlattenbeulen: Q-Klasse des Profils %d",
                 OLI_Indent_Prefix, cls);
  Print_Class_Verdict(oli, cls, k);
  return cls > k;
}

int Check_Plate_Buckling_Class(const ProfileRecord* p, int method, double N, double My, double Mz,
                               double gamma_M0, OLIFile* oli, int print_mode) {
  return Check_Buckling_Class(p, method, N, My, Mz, gamma_M0, oli, print_mode, 0);
}

int Check_Web_Plate_Buckling_Class(const ProfileRecord* p, int method, double N, double My,
                                   double Mz, double gamma_M0, OLIFile* oli, int print_mode) {
  return Check_Buckling_Class(p, method, N, My, Mz, gamma_M0, oli, print_mode, 1);
}

// η of EN 1993-1-5 from the active annex; a value that is not a positive
// number (a damaged annex) counts as 1.0, never as an open limit.
static double Shear_Buckling_Eta(void) {
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  if (!ec3) return 1.0;
  const double eta = ec3->ec3_8.eta;
  return std::isfinite(eta) && eta > 0 ? eta : 1.0;
}

int Check_Shear_Buckling(double h_p, double t_p, double fy, double E, OLIFile* oli, int print_mode) {
  const double eta = Shear_Buckling_Eta();
  const double limit = 72 * Calc_Epsilon(fy, E, nullptr) / eta;
  // A web without thickness has no slenderness to compare: it fails.
  const int measurable = t_p >= 0.001 && std::isfinite(h_p);
  const double lambda = measurable ? h_p / t_p : 0.0;
  const int fails = !measurable || !(lambda <= limit + 0.001);  // a limit of no number fails
  if (!oli) return fails;
  Write_OLI_Text(oli, "%sSchubbeulen: ", OLI_Indent_Prefix);
  if (measurable) {
    Write_OLI_Text(oli, "h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, lambda);
    if (fails)
      Write_OLI_Text(oli, " %s╬H>╬r%s "_cp, Get_OLI_Red_On(), Get_OLI_Colour_Off());
    else
      Write_OLI_Text(oli, " " CT_LESS_EQUAL " "_cp);
    Write_OLI_Text(oli, "72%s" OLI_EPSILON "/" OLI_ETA " = %.2lf"_cp, OLI_Mult_Dot, limit);
  } else {
    Write_OLI_Text(oli, "h╬\\p╬r/t╬\\p╬r nicht bestimmbar"_cp);
  }
  if (print_mode > 1)
    Write_OLI_Text(oli, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
  if (fails)
    Write_OLI_Text(oli, "  " CT_ARROW "  genauer Nachweis erforderlich %s"_cp, Get_Failed_Marker());
  else
    Write_OLI_Text(oli, "  %s", Get_OK_Marker());
  Write_OLI_Text(oli, "\n");
  return fails;
}

double Calc_Flange_Outstand(const ProfileRecord* p) {
  if (!p) return 0.0;
  const double outstand = (p->b_fo - p->t_w - std::fmax(p->b_fo - p->b_fu, 0.0)) / 2;
  return outstand < 0 ? 0.0 : outstand;
}

int Is_Flange_Narrower_Than_Junction(const ProfileRecord* p) {
  if (!p || p->source != PROFILE_SOURCE_PARAMETRIC || !Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type))
    return 0;
  double j_o, j_u;
  if (p->rolled) {
    j_o = j_u = p->t_w + 2 * p->r;
  } else {
    j_o = p->through_welded_o ? p->t_w : p->t_w + 2 * Sqrt_2 * p->a_o;
    j_u = p->through_welded_u ? p->t_w : p->t_w + 2 * Sqrt_2 * p->a_u;
  }
  return j_o + 2 * p->t_w > p->b_fo || j_u + 2 * p->t_w > p->b_fu;
}
