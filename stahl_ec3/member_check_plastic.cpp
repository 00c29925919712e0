// The plastic member cross-section check to EN 1993-1-1 6.2: the profiles
// it covers, the c/t utilisation and the required class, the plastic
// resistances, torsion (6.2.7), shear with torsion (6.2.6, 6.2.7(9)) and the
// reduction factors of shear and torsion (6.2.8, 6.2.10); normal force and
// bending follow in member_check_plastic_bending.cpp.  Every stage writes
// its formulas with numbers into the print list.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_checks.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_print.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_check_plastic.h"
#include "stahl_ec3/profil_values.h"

// Checks a profile's cross-section plastically, stage by stage, and writes each stage's formulas
// with numbers into the print list. Run_Plastic_Check fills a PlasticCheck record shared by all
// stages: it cuts forces below their tolerances, refuses uncovered profiles, takes the c/t
// utilisation and class, tests the plastic preconditions and warping, then forms the plastic
// resistances. It runs torsion, shear, the reduction factors, normal force and bending in that
// order, each stage only while no earlier one has failed. Every utilisation passes through
// Take_Plastic_Utilisation, which keeps the largest in U_62 and sets the failed flag. The torsion
// step lowers the shear resistances and extends their index texts, which later lines print.
const char* Dot(void) { return OLI_Mult_Dot; }

void Extend_Plastic_Index(char* index, const char* text) {
  const size_t n = std::strlen(index);
  // Appends to the index and truncates at PLASTIC_INDEX_SIZE, so a full index keeps its
  // terminator.
  std::snprintf(index + n, PLASTIC_INDEX_SIZE - n, "%s", text);
}

double Take_Plastic_Utilisation(PlasticCheck* c, double u) {
  if (!Is_Utilisation_Within(u)) c->failed = true;  // also a utilisation that is no number
  // U_62 keeps the largest utilisation. A non-finite one always replaces it. Once U_62 is NaN, a
  // finite value no longer replaces it, so an invalid stage is never hidden.
  if (u > c->U_62 || !std::isfinite(u)) c->U_62 = u;
  return u;
}

void Print_Plastic_Verdict(const PlasticCheck* c, double u) {
  const UtilisationVerdict v = Judge_Utilisation(u);
  // Writes the shown utilisation, its sign against 1 and its marker, all from a single judgement
  // of u.
  Write_OLI_Text(c->file, " = %.3lf  %s  1  %s╬r"_cp, v.shown, Get_Verdict_Sign(&v), Get_Verdict_Marker(&v));
  Write_OLI_Text(c->file, "\n");
}

void Print_Plastic_Quotient_Verdict(const PlasticCheck* c, double E, double R, double u) {
  // The quotient E/R prints only when printing and R > 0.001. The verdict is always written, so
  // callers must have a file.
  if (c->printing && R > 0.001) {
    FormulaNumber e = {E, 2, {}}, r = {R, 2, {}};
    Format_Verdict_Numbers(&e, &r, Judge_Utilisation(u).shown);
    Write_OLI_Text(c->file, " = %s/%s", e.text, r.text);
  }
  Print_Plastic_Verdict(c, u);
}

void Start_Plastic_Verdict(const PlasticCheck* c) {
  Write_OLI_Text(c->file, "%s", OLI_Indent_Prefix);
  // At level 0, a file gets only the indent before the quotient, without the "Nachweis:" label.
  if (c->printing) Write_OLI_Text(c->file, "Nachweis: ");
}

double Calc_RHS_Biaxial_Exponent(double n) {
  // a = 1.66/(1−1.13n²), clamped to between 1 and 6. For example, n = 0.5 gives d = 0.7175 and a ≈
  // 2.31, while n = 0.9 gives a ≈ 19.6, clamped to 6.
  const double d = 1 - 1.13 * n * n;
  const double a = d > 0 ? 1.66 / d : 0.0;
  return a < 1 ? 1.0 : a > 6 ? 6.0 : a;
}

// β = 5n, but at least 1. For example, n = 0.1 gives 1 and n = 0.3 gives 1.5.
double Calc_I_Biaxial_Beta(double n) { return 5 * n < 1 ? 1.0 : 5 * n; }

// A force below its tolerance (compared in single precision) as 0, any
// other as it is; *counts becomes true when the force is a number at its
// tolerance or above.
static double Kept_Force(double value, float tolerance, bool* counts) {
  if (value == 0.0) return 0.0;  // most forces of a section are none: no conversion
  const float magnitude = float(std::fabs(value));
  // Compared in float. For example, N = 9.99999 against tolerance 10 becomes 0. A NaN fails both
  // tests and is returned unchanged.
  if (magnitude < tolerance) return 0.0;
  if (magnitude >= tolerance) *counts = true;  // false for a force that is no number
  return value;
}

static void Print_Failed(const PlasticCheck* c, const char* format) {
  if (c->printing) Write_OLI_Text(c->file, format, OLI_Indent_Prefix, Get_Failed_Marker());
}

// Profiles outside the procedure; 1 when covered.
static int Is_Covered(const PlasticCheck* c) {
  // Returns 0, with a failed line when printing, for imported profiles, round bars, other
  // families, and I-like profiles whose flanges differ by more than 10 %.
  const ProfileRecord* p = c->p;
  if (p->source == PROFILE_SOURCE_IMPORTED) {
    Print_Failed(c, "%s9V-TAVO-Profil: Berechnung nicht möglich %s\n"_cp);
    return 0;
  }
  if (p->type == PROFILE_ROUND_BAR || !(c->i_like || c->rhs || c->chs || c->flat)) {
    Print_Failed(c, "%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n"_cp);
    return 0;
  }
  // For example, b_fo = 200 and b_fu = 170 differ by 30, which is more than 0.1·200 = 20, so the
  // section is refused.
  if (c->i_like &&
      (std::fabs(p->b_fo - p->b_fu) > 0.1 * std::fmax(p->b_fo, p->b_fu) ||
       std::fabs(p->t_fo - p->t_fu) > 0.1 * std::fmax(p->t_fo, p->t_fu))) {
    Print_Failed(c, "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich %s\n"_cp);
    return 0;
  }
  return 1;
}

// Prints the force items after the heading. Each item prints only when above 0.001 in its print
// unit, four to a line, and continuation lines are indented two spaces. A tube shows its resultant
// V and M without an axis.
static void Print_Items(const PlasticCheck* c) {
  OLIFile* f = c->file;
  const struct {
    const char* format;
    const char* axis;
    double value;
  } items[] = {{"%sN╬\\Ed╬r = %.2lf kN"_cp, nullptr, kN(c->N)},
               {c->chs ? "%sM╬\\Ed╬r = %.2lf kNm"_cp : "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp,
                c->chs ? nullptr : "y", kNm(c->My)},
               {c->chs ? "%sV╬\\Ed╬r = %.2lf kN"_cp : "%sV╬\\%s,Ed╬r = %.2lf kN"_cp,
                c->chs ? nullptr : "z", kN(c->Vz)},
               {"%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, "z", kNm(c->Mz)},
               {"%sV╬\\%s,Ed╬r = %.2lf kN"_cp, "y", kN(c->Vy)},
               {"%sT╬\\t,Ed╬r = %.2lf kNm"_cp, nullptr, kNm(c->Tt)},
               {"%sM╬\\ð,Ed╬r = %.2lf kNm"_cp, nullptr, kNm(c->Tw)},
               {"%sB╬\\Ed╬r = %.2lf kNm²"_cp, nullptr, 1e-9 * c->B}};
  int on_line = 0;
  for (const auto& item : items) {
    if (!(std::fabs(item.value) > 0.001)) continue;
    if (on_line == 4) {
      Write_OLI_Text(f, "\n%s  ", OLI_Indent_Prefix);
      on_line = 0;
    }
    const char* separator = on_line == 0 ? "" : ", ";
    if (item.axis)
      Write_OLI_Text(f, item.format, separator, item.axis, item.value);
    else
      Write_OLI_Text(f, item.format, separator, item.value);
    ++on_line;
  }
}

// A circular tube takes the resultant of two shears and of two moments,
// and a single one as it is, with its sign: its heading prints it so.
static void Combine_Tube_Forces(PlasticCheck* c) {
  const bool shears = std::fabs(c->Vy) > 0.001 && std::fabs(c->Vz) > 0.001;
  const bool moments = std::fabs(c->My) > 0.001 && std::fabs(c->Mz) > 0.001;
  // For example, Vy = 3 and Vz = 4 give Vz = 5. A single shear keeps its sign. With neither above
  // 0.001, Vz takes the value of Vy.
  c->Vz = shears ? std::sqrt(c->Vz * c->Vz + c->Vy * c->Vy) : std::fabs(c->Vz) > 0.001 ? c->Vz : c->Vy;
  c->My = moments ? std::sqrt(c->My * c->My + c->Mz * c->Mz) : std::fabs(c->My) > 0.001 ? c->My : c->Mz;
  // Later stages see a tube's shear only in Vz and its moment only in My.
  c->Vy = c->Mz = 0.0;
  // The line prints only when a resultant was actually formed.
  if (!c->printing || !(shears || moments)) return;
  OLIFile* f = c->file;
  Write_OLI_Text(f, "%sKreis-Hohlprofil:  ", OLI_Indent_Prefix);
  if (shears) Write_OLI_Text(f, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN"_cp, kN(c->Vz));
  if (shears && moments) Write_OLI_Text(f, ",  ");
  if (moments) Write_OLI_Text(f, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm"_cp, kNm(c->My));
  Write_OLI_Text(f, "\n");
}

// What the plastic resistances find of the section before they are formed.
enum Preconditions {
  PRECONDITIONS_MET,
  PRECONDITIONS_CLASS_3,  // class 3: no plastic resistance, an elastic one
  PRECONDITIONS_FAILED,
};

// The class 2 that the plastic resistances need (EN 1993-1-1 6.2.3 to
// 6.2.5), of I-like profiles and of hollow sections, a circular one classed
// by d/t; the web shear buckling of I-like profiles.
static Preconditions Plastic_Preconditions(PlasticCheck* c, int class_option, bool heading) {
  // Returns CLASS_3 without a message when the demanded class is 3. It returns FAILED for any
  // other class beyond the limit, or for web shear buckling of an I-like profile under shear, and
  // writes the failure line when the heading was printed. The class and buckling lines go to the
  // list only above level 0.
  const ProfileRecord* p = c->p;
  OLIFile* list = c->level > 0 ? c->file : nullptr;
  int cls = 0;
  // Without normal force or moments, cls stays 0 and the class test is skipped.
  if (Present(c->N, 10) || Present(c->My, 100) || Present(c->Mz, 100)) {
    // The class found with the c/t utilisation where the forces still hold.
    if (c->classified && c->class_N == -c->N && c->class_My == -c->My && c->class_Mz == -c->Mz)
      cls = c->cls;
    else
      cls = Classify_Section_ct_Plastic_Resistance(p, -c->N, -c->My, -c->Mz, c->gamma, class_option, 0, nullptr,
                                                   nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr);
  }
  // Class 0, no plate in compression, meets the class and has no line.
  const bool beyond = cls != 0 && Judge_Required_Class(p, CHECK_METHOD_ELASTIC_PLASTIC, cls, list, 1);
  if (beyond && cls == 3) return PRECONDITIONS_CLASS_3;
  // Web buckling is tested only when the class is met. The clear web depth is h − t_fo − t_fu.
  const bool buckling = !beyond && c->i_like && (Present(c->Vy, 10) || Present(c->Vz, 10)) &&
                        Check_Shear_Buckling(p->h - p->t_fo - p->t_fu, p->t_w, p->material.fy, p->material.E,
                                             list, 1);
  if (!beyond && !buckling) return PRECONDITIONS_MET;
  if (heading && c->file)
    Write_OLI_Text(c->file, "%sNachweis nicht möglich %s\n"_cp, OLI_Indent_Prefix,
                   Get_Failed_Marker());
  return PRECONDITIONS_FAILED;
}

// Warping torsion: left out for tubes and flat bars, not covered otherwise.
static int Warping_Allowed(PlasticCheck* c, bool heading) {
  const bool message = heading && c->file;
  if (c->chs || c->flat) {
    if (message && (Present(c->Tw, 100) || Present(c->B, 1000)))
      Write_OLI_Text(c->file, c->chs
                                  ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp
                                  : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp,
                     OLI_Indent_Prefix);
    c->Tw = c->B = 0.0;
    return 1;
  }
  if (std::fabs(c->Tw) > 0.001 || std::fabs(c->B) > 0.001) {
    if (message)
      Write_OLI_Text(c->file, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n"_cp,
                     OLI_Indent_Prefix, Get_Failed_Marker());
    return 0;
  }
  return 1;
}

// The separator of the next resistance item, with the line break its
// counter asks for.
static const char* Next_Item(const PlasticCheck* c, bool* first, bool line_break) {
  if (line_break) {
    Write_OLI_Text(c->file, "\n%s  ", OLI_Indent_Prefix);
    *first = true;
  }
  // A break resets first, so the item after it gets no comma.
  const char* s = *first ? "" : ", ";
  *first = false;
  return s;
}

// Prints the plastic resistances of the forces present. The partial factor index is ",fi" under
// fire and "0" otherwise.
static void Print_Resistances(const PlasticCheck* c) {
  OLIFile* f = c->file;
  const char* g = c->fire ? ",fi" : "0";
  const bool n = Present(c->N, 10), my = Present(c->My, 100), vz = Present(c->Vz, 10);
  const bool mz = Present(c->Mz, 100), vy = Present(c->Vy, 10);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  Write_OLI_Text(f, "plastische Kenngrößen: "_cp);
  bool first = true;
  if (n)
    Write_OLI_Text(f, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"_cp,
                   Next_Item(c, &first, false), Dot(), g, kN(c->N_Rd));
  if (c->chs) {
    if (my)
      Write_OLI_Text(f, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp,
                     Next_Item(c, &first, false), Dot(), g, kNm(c->My_Rd));
    if (vz)
      Write_OLI_Text(f, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp,
                     Next_Item(c, &first, n && my), Dot(), Dot(), g, kN(c->Vz_Rd));
    Write_OLI_Text(f, "\n");
    return;
  }
  // Sets where lines break. With N, My, Vz, Mz and Vy, the lines are N, My / Vz, Mz, Vy. Without
  // N, they are My, Vz / Mz, Vy.
  int count = n ? 3 : 2;
  if (my)
    Write_OLI_Text(f, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp,
                   Next_Item(c, &first, false), Dot(), g, kNm(c->My_Rd));
  if (vz) {
    bool line_break = false;
    if (my) {
      line_break = count == 3;
      count = line_break ? 1 : 3;
    }
    Write_OLI_Text(f, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp,
                   Next_Item(c, &first, line_break), Dot(), Dot(), g, kN(c->Vz_Rd));
  }
  if (mz) {
    bool line_break = false;
    if (my || vz) {
      line_break = count == 3;
      count = line_break ? 1 : count + 1;
    }
    Write_OLI_Text(f, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp,
                   Next_Item(c, &first, line_break), Dot(), g, kNm(c->Mz_Rd));
  }
  if (vy)
    Write_OLI_Text(f, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp,
                   Next_Item(c, &first, (my || vz || mz) && count == 3), Dot(), Dot(), g,
                   kN(c->Vy_Rd));
  Write_OLI_Text(f, "\n");
}

// The torsion modulus of the profile (mm³).
static double Torsion_Modulus(const ProfileRecord* p, bool chs, bool rhs, bool flat) {
  // Uses 2π·t·r², with r = (h−t)/2.
  if (chs) return 2 * M_PI * p->t_w * std::pow((p->h - p->t_w) / 2, 2);
  if (rhs) {
    // For an RHS, the Bredt modulus 2·t_min·A_m is used on the centre-line area. A rolled tube has
    // its corners rounded with the mean fillet radius.
    const double h_m = p->h - p->t_fo, b_m = p->b_fo - p->t_w;
    double A_m = h_m * b_m;
    if (p->rolled) {
      double r1 = 0, r2 = 0;
      Get_Profile_Fillets(p, &r1, &r2, nullptr);
      const double r = (r1 + r2) / 2;
      A_m = r * (M_PI * r + 2 * (b_m - 2 * r)) + b_m * (h_m - 2 * r);
    }
    return 2 * std::fmin(p->t_w, p->t_fo) * A_m;
  }
  if (flat) {
    double W_t = 0;
    Calc_Profile_Rectangle_Torsion(p->t_w, p->h, &W_t);
    return W_t;
  }
  const double t = std::fmax(std::fmax(p->t_fu, p->t_fo), p->t_w);
  // I-like and other profiles use I_T/t_max. A zero thickness gives 0.
  return t > 0 ? p->I_T / t : 0.0;
}

// 6.2.7: τ_t,Ed of St. Venant torsion against τ_Rd.
static void Check_Torsion(PlasticCheck* c) {
  OLIFile* f = c->file;
  if (c->printing) Write_OLI_Text(f, "%s╬_Torsion\n"_cp, OLI_Indent_Prefix);
  c->W_t = Torsion_Modulus(c->p, c->chs, c->rhs, c->flat);
  double U_T;
  if (c->W_t > 0.001) {
    // A stress within 0.01 of τ_Rd is snapped to τ_Rd, so U is exactly 1 and not a rounding
    // residue above it.
    c->tau_t = std::fabs(c->Tt) / c->W_t;
    if (std::fabs(c->tau_t - c->tau_Rd) < 0.01) {
      U_T = 1.0;
      c->tau_t = c->tau_Rd;
    } else {
      U_T = c->tau_Rd > 0 ? c->tau_t / c->tau_Rd : 1000.0;
    }
  } else {
    // Without a modulus, U is 1 only when τ_Rd is also about zero, and 0 otherwise.
    U_T = c->tau_Rd < 0.01 ? 1.0 : 0.0;
  }
  if (c->printing) {
    Write_OLI_Text(f, c->chs ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp
                             : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²"_cp,
                   OLI_Indent_Prefix, c->tau_t);
    if (c->level >= 2)
      Write_OLI_Text(f, c->chs ? ",  W╬\\t╬r = %.2lf cm·"_cp : ",  min W╬\\t╬r = %.2lf cm·"_cp,
                     cm3(c->W_t));
    Write_OLI_Text(f, "\n");
  }
  U_T = Take_Plastic_Utilisation(c, U_T);
  if (f && U_T > 0.001) {
    Start_Plastic_Verdict(c);
    Write_OLI_Text(f, "Í╬\\t,Ed╬r/Í╬\\Rd╬r"_cp);
    // A zero resistance in the quotient makes Print_Plastic_Quotient_Verdict skip E/R and print
    // only U.
    Print_Plastic_Quotient_Verdict(c, c->tau_t, c->W_t > 0.001 ? c->tau_Rd : 0.0, U_T);
  }
}

// 6.2.7(9): one shear resistance reduced by the torsion, with its lines.
// axis 'z' or 'y'; W_t the modulus of the stressed plates.
static void Reduce_Shear_by_Torsion(PlasticCheck* c, char axis) {
  OLIFile* f = c->file;
  const ProfileRecord* p = c->p;
  const bool z = axis == 'z';
  // For I-like profiles the modulus comes from I_T over the plate that carries the shear: the web
  // for z, with 1.25·τ_Rd, and the thicker flange for y. Other profiles use c->W_t from
  // Check_Torsion.
  double W = c->W_t, factor_on_tau = 1.0;  // 1.25 τ_Rd for the web of an I
  if (c->i_like) {
    const double t = z ? p->t_w : std::fmax(p->t_fo, p->t_fu);
    W = t > 0 ? p->I_T / t : 0.0;
    if (z) factor_on_tau = 1.25;
  }
  const double tau_t = W > 0.001 ? std::fabs(c->Tt) / W : 0.0;
  const double ratio = c->tau_Rd > 0 ? tau_t / (factor_on_tau * c->tau_Rd) : 1000.0;
  const bool hollow = c->chs || c->rhs;
  double f_T;
  if (hollow && (z || c->rhs))
    f_T = std::fmax(0.0, 1 - ratio);
  else if (c->flat || c->i_like)
    f_T = ratio > 1 ? 0.0 : std::sqrt(1 - ratio);
  else
    f_T = 0.0;
  double* V_Rd = z ? &c->Vz_Rd : &c->Vy_Rd;
  char* index = z ? c->index_Vz : c->index_Vy;
  const double V_pl = *V_Rd;
  *V_Rd = V_pl * f_T;
  char old_index[PLASTIC_INDEX_SIZE];
  std::snprintf(old_index, sizeof old_index, "%s", index);
  // The index gains "T,", so the later shear lines print V_pl,T,z,Rd. The old index is kept for
  // the formula V_new = V_old·f_T.
  Extend_Plastic_Index(index, "T,");
  if (!c->printing) return;
  const char* dot = Dot();
  if (c->chs) {
    Write_OLI_Text(f, "%sAbminderung:  ", OLI_Indent_Prefix);
    if (c->level >= 2) {
      Write_OLI_Text(f, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp, "", tau_t);
      Write_OLI_Text(f, ",  W╬\\t╬r = %.2lf cm·"_cp, cm3(W));
      Write_OLI_Text(f, "\n");
      Write_OLI_Text(f, "%s  ", OLI_Indent_Prefix);
      Write_OLI_Text(f, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_T);
      Write_OLI_Text(f, "  ê  "_cp);
    }
    Write_OLI_Text(f, "V╬\\%sRd╬r = V╬\\%sRd╬r%sf╬\\T╬r = %.2lf kN\n"_cp, index, old_index, dot,
                   kN(*V_Rd));
    return;
  }
  Write_OLI_Text(f, z ? "%sAbminderung V╬\\z╬r:  "_cp : "%sAbminderung V╬\\y╬r:  "_cp,
                 OLI_Indent_Prefix);
  if (c->level >= 2) {
    Write_OLI_Text(f, z ? "%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf N/mm²"_cp
                        : "%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf N/mm²"_cp,
                   "", tau_t);
    Write_OLI_Text(f, z ? ",  W╬\\t,z╬r = %.2lf cm·"_cp : ",  W╬\\t,y╬r = %.2lf cm·"_cp, cm3(W));
    Write_OLI_Text(f, "\n");
    Write_OLI_Text(f, "%s  ", OLI_Indent_Prefix);
    if (c->rhs) {
      Write_OLI_Text(f, z ? "f╬\\T,z╬r = 1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp
                          : "f╬\\T,y╬r = 1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp,
                     f_T);
    } else {
      Write_OLI_Text(f, z ? "f╬\\T,z╬r = "_cp : "f╬\\T,y╬r = "_cp);
      if (f_T > 0.001) {
        char tau_Rd[48];
        if (c->i_like && z)
          std::snprintf(tau_Rd, sizeof tau_Rd, "(1.25%sÍ╬\\Rd╬r)"_cp, dot);
        else
          std::snprintf(tau_Rd, sizeof tau_Rd, "Í╬\\Rd╬r"_cp);
        Write_OLI_Text(f, z ? "(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r"_cp : "(1 - Í╬\\t,y,Ed╬r/%s)╬/1/2╬r"_cp,
                       tau_Rd);
        Write_OLI_Text(f, " = %.3lf", f_T);
      } else {
        Write_OLI_Text(f, "%.3lf", f_T);
      }
    }
    Write_OLI_Text(f, "  ê  "_cp);
  }
  Write_OLI_Text(f, z ? "V╬\\%sz,Rd╬r = V╬\\%sz,Rd╬r%sf╬\\T,z╬r = %.2lf kN\n"_cp
                      : "V╬\\%sy,Rd╬r = V╬\\%sy,Rd╬r%sf╬\\T,y╬r = %.2lf kN\n"_cp,
                 index, old_index, dot, kN(*V_Rd));
}

// 6.2.6: the shear checks against the resistances (reduced by torsion).
static void Check_Shear(PlasticCheck* c) {
  OLIFile* f = c->file;
  const bool torsion = Present(c->Tt, 100);
  const bool vz = Present(c->Vz, 10), vy = Present(c->Vy, 10);
  if (torsion) {
    if (c->printing) Write_OLI_Text(f, "%s╬_Querkraft und Torsion\n"_cp, OLI_Indent_Prefix);
    if (vz) Reduce_Shear_by_Torsion(c, 'z');
    if (vy) Reduce_Shear_by_Torsion(c, 'y');
  }
  if (c->printing) Write_OLI_Text(f, "%s╬_Querkraft\n"_cp, OLI_Indent_Prefix);
  if (vz) {
    const double u = Take_Plastic_Utilisation(
        c, c->Vz_Rd > 0.001 ? std::fabs(c->Vz) / c->Vz_Rd : 1000.0);
    if (f) {
      Start_Plastic_Verdict(c);
      if (c->chs)
        Write_OLI_Text(f, "|V╬\\Ed╬r|/V╬\\%sRd╬r"_cp, c->index_Vz);
      else
        Write_OLI_Text(f, "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r"_cp, c->index_Vz);
      Print_Plastic_Quotient_Verdict(c, kN(std::fabs(c->Vz)), kN(c->Vz_Rd), u);
    }
    // After a failed Vz check, the Vy check is not made.
    if (c->failed) return;
  }
  if (vy) {
    const double u = Take_Plastic_Utilisation(
        c, c->Vy_Rd > 0.001 ? std::fabs(c->Vy) / c->Vy_Rd : 1000.0);
    if (f) {
      Start_Plastic_Verdict(c);
      Write_OLI_Text(f, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r"_cp, c->index_Vy);
      Print_Plastic_Quotient_Verdict(c, kN(std::fabs(c->Vy)), kN(c->Vy_Rd), u);
    }
  }
}

// ρ of 6.2.8(3) for one shear force: 0 up to half the resistance.
static double Shear_Rho(double V, double V_Rd, double* unclamped) {
  // Half the resistance is compared in float, with a 0.001 tolerance. For example, V = 80 and V_Rd
  // = 100 give (80/50−1)² = 0.36. V = 120 gives 1.96, returned clamped to 1.
  const double f = float(0.5 * V_Rd);
  double rho;
  if (std::fabs(V) <= f + 0.001)
    rho = 0.0;
  else if (f < 0.001)
    rho = 1.0;
  else
    rho = std::pow(std::fabs(V) / f - 1, 2);
  *unclamped = rho;
  return rho > 1 ? 1.0 : rho;
}

int Rho_Decimals(double rho) {
  int d = 3;
  // One more decimal for each decade below 0.001, up to 8. For example, ρ = 0.00005 gets 5
  // decimals.
  for (double least = 0.001; d < 8 && rho > 0 && rho < least; least /= 10) ++d;
  return d;
}

// ρ = (|V|/(0.5·V_Rd) - 1)² of {|V|, 0.5·V_Rd} as printed.
static double Rho_of_Shear(const double* x, const void*) { return (x[0] / x[1] - 1) * (x[0] / x[1] - 1); }

static void Print_Shear_Rho(const PlasticCheck* c, char axis, double V, double V_Rd, double rho,
                            double unclamped) {
  OLIFile* f = c->file;
  const char* dot = Dot();
  const double half = 0.5 * V_Rd;
  // The sign compares half the resistance with |V|, as the line reads: 0.5·V_Rd against |V|.
  const char* sign = Get_Less_Sign_LE(float(half), float(std::fabs(V)));
  // The forces with the digits that make the ρ in use recompute from them.
  FormulaNumber forces[2] = {{kN(std::fabs(V)), 2, {}}, {kN(half), 2, {}}};
  FormulaNumber shown = {unclamped, Rho_Decimals(unclamped), {}};
  // The joint rounding is used only when there is a ρ to recompute. Otherwise the forces are
  // formatted on their own.
  if (rho > 0 && half > 0) {
    Format_Formula_Numbers(forces, 2, &shown, Rho_of_Shear, nullptr);
  } else {
    Format_Formula_Number(&forces[0]);
    Format_Formula_Number(&forces[1]);
  }
  const bool z = axis == 'z';
  const char* index = z ? c->index_Vz : c->index_Vy;
  if (c->chs) {
    Write_OLI_Text(f, "%.1lf%sV╬\\%sRd╬r = %s kN  %s  |V╬\\Ed╬r| = %s kN"_cp, 0.5, dot, index, forces[1].text, sign,
                   forces[0].text);
  } else {
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    Write_OLI_Text(f, z ? (c->i_like ? "Steg:  " : "z-Ri:  ") : (c->i_like ? "Flansche:  " : "y-Ri:  "));
    Write_OLI_Text(f, z ? "%.1lf%sV╬\\%sz,Rd╬r = %s kN  %s  |V╬\\z,Ed╬r| = %s kN"_cp
                        : "%.1lf%sV╬\\%sy,Rd╬r = %s kN  %s  |V╬\\y,Ed╬r| = %s kN"_cp,
                   0.5, dot, index, forces[1].text, sign, forces[0].text);
  }
  const char* rho_name = c->chs ? "╦"_cp : z ? "╦╬\\z╬r"_cp : "╦╬\\y╬r"_cp;
  const char* axis_index = c->chs ? "" : z ? "z," : "y,";
  if (rho == 0)  // V within half the resistance: no reduction at all
    Write_OLI_Text(f, ":  %s = 0  (keine Abminderung)"_cp, rho_name);
  else
    Write_OLI_Text(f, ":  %s = (|V╬\\%sEd╬r|/(%.1lf%sV╬\\%s%sRd╬r) - 1)² = %s"_cp, rho_name, axis_index, 0.5, dot,
                   index, axis_index, shown.text);
  // An unclamped ρ above 1 is shown first, then its clamp to 1.
  if (unclamped > 1.001) Write_OLI_Text(f, " > 1  ê  %s = 1"_cp, rho_name);
  Write_OLI_Text(f, "\n");
}

// 6.2.8 and 6.2.10: the reduction factors of the yield strength by shear,
// or by torsion alone.
static void Reduction_Factors(PlasticCheck* c) {
  OLIFile* f = c->file;
  const bool vz = Present(c->Vz, 10), vy = Present(c->Vy, 10);
  // With any shear present, only the shear factors are formed, and the torsion-only branch below
  // is skipped.
  if (vz || vy) {
    if (c->printing)
      Write_OLI_Text(f, c->chs ? "%sAbminderungsfaktor für "_cp : "%sAbminderungsfaktoren:\n",
                     OLI_Indent_Prefix);
    double unclamped = 0;
    if (vz) {
      c->rho_z = Shear_Rho(c->Vz, c->Vz_Rd, &unclamped);
      if (c->printing) Print_Shear_Rho(c, 'z', c->Vz, c->Vz_Rd, c->rho_z, unclamped);
    }
    if (vy) {
      c->rho_y = Shear_Rho(c->Vy, c->Vy_Rd, &unclamped);
      if (c->printing) Print_Shear_Rho(c, 'y', c->Vy, c->Vy_Rd, c->rho_y, unclamped);
    }
    return;
  }
  if (!Present(c->Tt, 100)) return;
  // The von Mises reduction of the yield strength by the torsional shear;
  // a ratio its verdict lets through (shown 1.000) counts as 1.
  double ratio = c->tau_Rd > 0 ? c->tau_t / c->tau_Rd : 1.0;
  if (ratio > 1) ratio = 1.0;
  // For example, a ratio of 0.6 gives 1−√0.64 = 0.2. A ratio clamped to 1 gives ρ = 1. This relies
  // on c->tau_t from Check_Torsion, which runs under the same torsion tolerance.
  const double rho = 1 - std::sqrt(1 - ratio * ratio);
  c->rho_y = c->rho_z = rho;
  if (!c->printing) return;
  Write_OLI_Text(f, c->chs ? "%sAbminderungsfaktor:  ╦ = "_cp
                           : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = "_cp,
                 OLI_Indent_Prefix);
  if (rho == 0)
    Write_OLI_Text(f, "0  (keine Abminderung)");
  else
    Write_OLI_Text(f, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.*lf"_cp, Rho_Decimals(rho), rho);
  Write_OLI_Text(f, "\n");
}

// The check of p; values is p when its plastic section values are still to
// be computed into it, null when they are there already.
static int Run_Plastic_Check(const ProfileRecord* p, ProfileRecord* values, double gamma,
                             int class_option, int fire, int proof, double N, double My,
                             double Mz, double Vy, double Vz, double Tt, double Tw, double B,
                             double* U, double* U_62, double* U_ct, OLIFile* file, int level) {
  // Returns a MEMBER_PLASTIC_ code, and the utilisations through the optional pointers. Those
  // pointers are zeroed first, so every early return leaves them defined.
  assert(!values || values == p);
  if (U) *U = 0.0;
  if (U_62) *U_62 = 0.0;
  if (U_ct) *U_ct = 0.0;
  if (!p) return MEMBER_PLASTIC_NOT_POSSIBLE;
  // Set field by field: clearing the whole record, its index texts
  // included, costs more than the stages of a section under a few forces.
  // Every field read before the resistances starts here; fy, the
  // resistances, their index texts and A_red are set together below.
  PlasticCheck c;
  c.p = p;
  c.gamma = gamma;
  c.fire = fire;
  c.file = file;
  c.level = level;
  c.printing = file && level > 0;
  c.i_like = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type);
  c.rhs = p->type == PROFILE_RHS;
  c.chs = p->type == PROFILE_CHS;
  c.flat = p->type == PROFILE_FLAT;
  c.index_A[0] = '\0';
  c.W_t = c.tau_t = 0.0;
  c.rho_y = c.rho_z = 0.0;
  c.U = c.U_62 = 0.0;
  c.failed = false;
  c.classified = false;
  c.cls = 0;
  c.class_N = c.class_My = c.class_Mz = 0.0;
  // Each force is cut to 0 below its tolerance; a force left over means
  // there is something to prove.
  bool loaded = false;
  // The forces are cut in place, so the stages and the print see the cut values.
  N = Kept_Force(N, 10, &loaded), Vy = Kept_Force(Vy, 10, &loaded), Vz = Kept_Force(Vz, 10, &loaded);
  My = Kept_Force(My, 100, &loaded), Mz = Kept_Force(Mz, 100, &loaded), Tt = Kept_Force(Tt, 100, &loaded);
  Tw = Kept_Force(Tw, 100, &loaded), B = Kept_Force(B, 1000, &loaded);
  c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz, c.Tt = Tt, c.Tw = Tw, c.B = B;
  // With nothing left to prove, the result is DONE and the utilisations stay 0.
  if (proof && !loaded) {
    if (c.printing)
      Write_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp,
                     OLI_Indent_Prefix, Get_Advice_Marker());
    return MEMBER_PLASTIC_DONE;
  }
  if (!Is_Covered(&c)) return MEMBER_PLASTIC_NOT_POSSIBLE;

  bool heading = false;
  if (proof) {
    // The c/t step needs a U_ct pointer and is never run for flat bars. The forces are passed
    // negated, as the class functions take them.
    if (U_ct && !c.flat) {
      // A section without compression has class 0 and no c/t utilisation,
      // and prints nothing for them: most members in tension skip the call.
      // The plastic resistances rest on class 2: U_c/t is against its
      // limits.
      *U_ct = 0.0;
      if (!Is_Section_Unloaded_ct(-N, -My, -Mz))
        *U_ct = Calc_Section_ct_Utilisation_Class(p, CHECK_METHOD_ELASTIC_PLASTIC, -N, -My, -Mz, gamma,
                                                  class_option, fire, file, level, &c.cls);
      c.classified = !fire;  // the required class keeps the modulus in ε
      // The forces are stored so that Plastic_Preconditions can reuse c.cls while they still
      // match.
      c.class_N = -N, c.class_My = -My, c.class_Mz = -Mz;
      c.U = *U_ct;
      if (level >= 2 && file && *U_ct > 0.001) Add_OLI_Space_Before(0.3);
    }
    // Tube forces are combined after the c/t step, so the classification still sees both moments.
    if (c.chs) Combine_Tube_Forces(&c);
    if (c.printing) {
      Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
      Write_OLI_Text(file, "plastischer Spannungsnachweis");
      Write_OLI_Text(file, " für  "_cp);
      Print_Items(&c);
      Write_OLI_Text(file, "\n");
      heading = true;
    }
  }
  // Only I-like profiles and hollow sections have the class and buckling preconditions. Flat bars
  // go straight on to the warping test.
  if (c.i_like || c.rhs || c.chs) {
    const Preconditions met = Plastic_Preconditions(&c, class_option, heading);
    if (met != PRECONDITIONS_MET) {
      // On refusal, the c/t utilisation taken so far is still reported as U.
      if (U) *U = c.U;
      return met == PRECONDITIONS_CLASS_3 ? MEMBER_PLASTIC_CLASS_3 : MEMBER_PLASTIC_NOT_POSSIBLE;
    }
  }
  if (!Warping_Allowed(&c, heading)) {
    if (U) *U = c.U;
    return MEMBER_PLASTIC_NOT_POSSIBLE;
  }

  // The section values are computed only after every refusal test. A check of precomputed values
  // skips this step.
  if (values) Calc_Member_Plastic_Section_Values(values, nullptr);
  c.fy = p->material.fy;
  // A partial factor of zero or below gives zero resistances.
  const double f = gamma > 0 ? c.fy / gamma : 0.0;
  c.N_Rd = p->A * f;
  c.My_Rd = p->W_pl_y * f;
  c.Mz_Rd = p->W_pl_z * f;
  c.Vy_Rd = p->A_vy * f / std::sqrt(3.0);
  c.Vz_Rd = p->A_vz * f / std::sqrt(3.0);
  c.tau_Rd = Calc_Design_Shear_Strength(c.fy, gamma);
  // A_red starts at the full area. The index texts start at "pl," before any reduction.
  c.A_red = p->A;
  static const char base[] = "pl,";
  static_assert(sizeof base <= PLASTIC_INDEX_SIZE);
  std::memcpy(c.index_N, base, sizeof base);
  std::memcpy(c.index_My, base, sizeof base);
  std::memcpy(c.index_Mz, base, sizeof base);
  std::memcpy(c.index_Vy, base, sizeof base);
  std::memcpy(c.index_Vz, base, sizeof base);
  if (c.printing) Print_Resistances(&c);
  // Without proof, only the resistances are printed and returned as DONE, with the utilisations
  // left at 0.
  if (!proof) return MEMBER_PLASTIC_DONE;

  // Torsion comes first: it sets c.W_t and c.tau_t, which the shear reduction and the torsion-only
  // ρ read.
  if (Present(c.Tt, 100)) Check_Torsion(&c);
  if (!c.failed && (Present(c.Vy, 10) || Present(c.Vz, 10))) Check_Shear(&c);
  if (!c.failed && (Present(c.N, 10) || Present(c.My, 100) || Present(c.Mz, 100)))
    Reduction_Factors(&c);
  if (!c.failed && Present(c.N, 10)) Run_Plastic_Normal_Force(&c);
  if (!c.failed && (Present(c.My, 100) || Present(c.Mz, 100))) Run_Plastic_Bending(&c);

  // U becomes the larger of U_c/t and U_62, or U_62 when it is not finite.
  if (c.U_62 > c.U || !std::isfinite(c.U_62)) c.U = c.U_62;
  if (U) *U = c.U;
  if (U_62) *U_62 = c.U_62;
  return MEMBER_PLASTIC_DONE;
}

// Computes the plastic section values into p, then checks the section.
int Check_Section_Plastic_EC3(ProfileRecord* p, double gamma, int class_option, int fire,
                              int proof, double N, double My, double Mz, double Vy, double Vz,
                              double Tt, double Tw, double B, double* U, double* U_62,
                              double* U_ct, OLIFile* file, int level) {
  return Run_Plastic_Check(p, p, gamma, class_option, fire, proof, N, My, Mz, Vy, Vz, Tt, Tw, B,
                           U, U_62, U_ct, file, level);
}

// Checks a profile whose plastic section values are already computed. p is left unchanged.
int Check_Computed_Section_Plastic_EC3(const ProfileRecord* p, double gamma, int class_option,
                                       int fire, int proof, double N, double My, double Mz,
                                       double Vy, double Vz, double Tt, double Tw, double B,
                                       double* U, double* U_62, double* U_ct, OLIFile* file,
                                       int level) {
  return Run_Plastic_Check(p, nullptr, gamma, class_option, fire, proof, N, My, Mz, Vy, Vz, Tt, Tw,
                           B, U, U_62, U_ct, file, level);
}
