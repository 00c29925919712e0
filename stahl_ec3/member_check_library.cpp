// The member cross-section check through the library's check driver: the
// check records of the section descriptor with the code words of the
// member check, the driver's run, the utilisations it answers and the
// account in the module's own words (elastic stresses at their extreme
// points, or the partial internal forces of flanges and web, and the c/t
// utilisations).
#include <cassert>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/member_check.h"
#include "zarnextr/checkdriver.h"
#include "zarnextr/seccheck.h"
#include "zarnextr/secdesc.h"
#include "zarnextr/tsv.h"

// Runs a steel cross-section check through the library's check driver and turns the driver's
// answer into utilisations, stresses and a printed account. Run_Library_Check builds the check
// records from a section descriptor and writes the member options into four code words; the
// OPTION_ indexes name the slots it reads from the ten-entry options array. It then calls
// Check_Cross_Section under EN 1993 and adjusts the c/t utilisations for filled boxes, boxes
// without outstands and a classification made outside, before it fills the caller's optional
// output pointers. The account follows the level: a negative level prints only the TSV main lines,
// 0 a one-line summary, 1 the verdicts, and above 1 also the partial forces of flanges and web or
// the stresses at their points.
enum {
  OPTION_METHOD = 0,
  OPTION_NORMAL = 1,
  OPTION_SHEAR = 2,
  OPTION_CT = 9,
};

// The driver ran a plastic procedure: interaction, TSV, PLO or extended TSV.
static const int Plastic_Ran = 0x1500001;
// Tested against methods_final in the same way as Plastic_Ran. When it is set and a plastic method
// was asked for, the answer word gains CHECK_RESULT_PLASTIC, and the account goes on after its
// line that the section cannot be proven plastically.
static const int Elastic_Ran = 0x31C;

// A code word with the same integer in the DIN and the EN half.
static float Code_Word(int value, bool exact) {
  // The value goes into both 16-bit halves, and 0.1 is added unless the word is exact. For
  // example, 3 gives 3·65536+3 = 196611, and 196611.1 when not exact.
  return float(double((value << 16) | value) + (exact ? 0.0 : 0.1));
}

// Word 0 takes the procedure, word 1 the c/t option, word 2 the stress checks and word 3 the
// redistribution flag. Only word 3 is exact. The caller has already filled r->shape from the
// descriptor.
static void Set_Code_Words(SectionCheckRecords* r, const int options[10]) {
  SectionCheckData* d = &r->data;
  int m0 = CHECK_PROCEDURE_ELASTIC;
  if (options[OPTION_METHOD] != 0) {
    // The TSV word is written before Init_TSV_Method runs, so that call sees d with the TSV
    // procedure already set. Word 0 is rewritten below with the procedure it answers.
    d->code_word[0] = Code_Word(CHECK_PROCEDURE_TSV, false);
    const int answer = Init_TSV_Method(1, &r->shape, d, &r->name, 0);
    // TSV is kept only when the init answers TSV_PREPARED. Any other answer is used as the
    // procedure itself.
    m0 = answer == TSV_PREPARED ? CHECK_PROCEDURE_TSV : answer;
  }
  d->code_word[0] = Code_Word(m0, false);
  d->code_word[1] = Code_Word(options[OPTION_CT], false);
  // The equivalent-stress check is always on. The normal and shear checks are added only when
  // their options are non-zero.
  d->code_word[2] = Code_Word(CHECK_M2_EQUIVALENT | (options[OPTION_NORMAL] ? CHECK_M2_NORMAL : 0) |
                                  (options[OPTION_SHEAR] ? CHECK_M2_SHEAR : 0),
                              false);
  d->code_word[3] = Code_Word(CHECK_M3_REDISTRIBUTION, true);
}

// The tab stops of the account (cm from the text's left edge).  The
// labels ("Hauptbieg.:", "c/t-Verhältnis:", "Nachweis:") take a narrow
// column of their own and the values follow right beside it, so that a
// line of values fits the page width and stays one line; a stop further
// right would push the values into a right-hand column, where they wrap.
static const double Label_Stop = 2.5;

// A utilisation as its verdict shows it, with its sign against 1 and its
// marker.
static double Shown(double u) { return Get_Shown_Utilisation(u); }
static const char* Marker(double u) { return Get_Utilisation_Marker(u); }
// Both values are compared in single precision, so tiny differences from double rounding do not
// change the sign printed against 1.
static const char* Sign(double value, double limit) {
  return Get_Less_Sign_LE(float(value), float(limit));
}

// Prints the heading line with the forces. A force prints only when its magnitude is above 0.01,
// so a NaN force is skipped as well. The tab stop at 1.5 cm is used for the second line.
static void Print_Heading(OLIFile* f, int method, int proof, double N, double My, double Mz,
                          double Vy, double Vz, double Tt, double Tw, double B) {
  const double stop = 1.5;
  Set_OLI_Tabs(2, nullptr, &stop, 1);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  // Writes only the first letter, so "e"/"p" followed by "lastische" reads as elastic or plastic.
  // It is then followed either by the proof wording or by the plain stresses wording.
  Write_OLI_Text(f, method == 0 ? "e" : "p");
  Write_OLI_Text(f, "lastische");
  Write_OLI_Text(f, proof ? "r Spannungsnachweis" : " Spannungen");
  Write_OLI_Text(f, " für  "_cp);
  const struct {
    const char* format;
    const char* axis;
    double value;
  } items[] = {{"%sN = %.2lf kN", nullptr, N},
               {"%sM╬\\%s╬r = %.2lf kNm"_cp, "y", My},
               {"%sV╬\\%s╬r = %.2lf kN"_cp, "z", Vz},
               {"%sM╬\\%s╬r = %.2lf kNm"_cp, "z", Mz},
               {"%sV╬\\%s╬r = %.2lf kN"_cp, "y", Vy},
               {"%sT╬\\t╬r = %.2lf kNm"_cp, nullptr, Tt},
               {"%sT╬\\ð╬r = %.2lf kNm"_cp, nullptr, Tw},
               {"%sB = %.2lf kNm²"_cp, nullptr, B}};
  // The items print in the order N, My, Vz, Mz, Vy, Tt, Tw, B, each with the axis that pairs it
  // with its bending moment.
  int written = 0;
  for (const auto& item : items) {
    if (!(std::fabs(item.value) > 0.01)) continue;
    const char* separator = written == 0 ? "" : ", ";
    // The fifth printed item starts a new line at the tab stop, with no comma before it. With N,
    // My, Vz, Mz and Vy all present, Vy opens the second line.
    if (written == 4) {
      Write_OLI_Text(f, "\n");
      separator = "╬t"_cp;
    }
    if (item.axis)
      Write_OLI_Text(f, item.format, separator, item.axis, item.value);
    else
      Write_OLI_Text(f, item.format, separator, item.value);
    ++written;
  }
  Write_OLI_Text(f, "\n");
}

// A coordinate in mm for the print: a rounding residue gives no "-0.0".
static double Tidy_mm(double cm) { return std::fabs(cm) < 0.005 ? 0.0 : 10 * cm; }

// A point of the elastic account (coordinates in mm, stresses N/mm²): the
// point's place on one line, its stresses below it at the same stop, since
// both together do not fit the page width.
static void Print_Point(OLIFile* f, const char* what, const SectionCheckPoint* p, double tau) {
  Write_OLI_Text(f, "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm:\n"_cp, OLI_Indent_Prefix, what, Tidy_mm(p->y),
                 Tidy_mm(p->z));
  // The stresses are scaled by 10 into the printed N/mm². tau is taken from the caller, so it can
  // print a shear with its sign reversed.
  Write_OLI_Text(f, "%s ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp, OLI_Indent_Prefix,
                 10 * p->sigma, 10 * tau, 10 * p->sigma_v);
}

// Prints the elastic account. Above level 1, it shows the extreme points, except for flat bars and
// RHS. Except at level 1, it shows the permitted stresses and the normal and shear verdicts. At
// every level it prints the equivalent-stress verdict, and above level 1 the total. Point slots
// used: 0 min σ, 1 max σ, 2 the normal verdict, 3 and 4 the shear candidates, 5 the shear verdict,
// 6 the equivalent stress.
static void Print_Elastic_Account(OLIFile* f, const SectionCheckResult* r, int type, int level) {
  const double indent = Get_OLI_Para_Indent();
  // The points sit 0.3 cm further in. The indent is restored before the permitted-stress lines.
  Set_OLI_Para_Indent(indent + 0.3);
  Set_OLI_Tabs(2, nullptr, &Label_Stop, 1);
  const double fyd = 10 * r->fy_d, tRd = 10 * r->tau_r_d, svRd = 10 * r->sigma_v_r_d;
  // A check counts as having run when its utilisation is above 0.001. This decides which permitted
  // stresses and verdicts appear.
  const bool sigma = r->u_sigma > 0.001, shear = r->u_tau > 0.001;
  const SectionCheckPoint* pt = r->points;
  if (level != 1 && type != SECTION_TYPE_FLAT && type != SECTION_TYPE_RHS) {
    if (std::fabs(pt[1].sigma) > 0.001)
      Print_Point(f, "max ╠╬\\x╬r"_cp, &pt[1], pt[1].tau);
    if (std::fabs(pt[0].sigma) > 0.001)
      Print_Point(f, "min ╠╬\\x╬r"_cp, &pt[0], pt[0].tau);
    const double t4 = std::fabs(pt[4].tau), t3 = std::fabs(pt[3].tau);
    // Of points 3 and 4, the one with the larger |τ| is printed, and point 3 with its τ negated.
    // When both are equal, no shear point is printed.
    if (t4 > t3 && t4 > 0.001)
      Print_Point(f, "max Í"_cp, &pt[4], pt[4].tau);
    else if (t3 > t4 && t3 > 0.001)
      Print_Point(f, "max Í"_cp, &pt[3], -pt[3].tau);
    // Point 6 is printed even when its equivalent stress is zero, unlike the σ points.
    Print_Point(f, "max ╠╬\\v╬r"_cp, &pt[6], pt[6].tau);
  }
  Set_OLI_Para_Indent(indent);
  if (level != 1) {
    Write_OLI_Text(f, "zul. ");
    if (sigma) Write_OLI_Text(f, "Normal-, ");
    if (shear) Write_OLI_Text(f, "Schub-, ");
    Write_OLI_Text(f, "Vergleichsspannung: ");
    if (sigma) Write_OLI_Text(f, "╠╬\\x,Rd╬r = %.1lf N/mm²,  "_cp, fyd);
    if (shear) Write_OLI_Text(f, "Í╬\\Rd╬r = %.1lf N/mm²,  "_cp, tRd);
    Write_OLI_Text(f, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, svRd);
  }
  Set_OLI_Tabs(2, nullptr, &Label_Stop, 1);
  Write_OLI_Text(f, "%sNachweis: ", OLI_Indent_Prefix);
  if (level != 1) {
    if (sigma) {
      const double s = 10 * std::fabs(pt[2].sigma);
      FormulaNumber E = {s, 2, {}}, R = {fyd, 2, {}};
      // The verdict numbers are formatted to agree with the shown utilisation, so that E/R
      // recomputes the printed U.
      Format_Verdict_Numbers(&E, &R, Shown(r->u_sigma));
      Write_OLI_Text(f, "╬tmax |╠╬\\x╬r| = %s N/mm²  %s  ╠╬\\x,Rd╬r = %s N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp,
                     E.text, Sign(s, fyd), R.text, Shown(r->u_sigma), Get_Utilisation_Sign(r->u_sigma), Marker(r->u_sigma));
    }
    if (shear) {
      const double t = 10 * std::fabs(pt[5].tau);
      FormulaNumber E = {t, 2, {}}, R = {tRd, 2, {}};
      Format_Verdict_Numbers(&E, &R, Shown(r->u_tau));
      Write_OLI_Text(f, "╬tmax Í = %s N/mm²  %s  Í╬\\Rd╬r = %s N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n"_cp,
                     E.text, Sign(t, tRd), R.text, Shown(r->u_tau), Get_Utilisation_Sign(r->u_tau), Marker(r->u_tau));
    }
  }
  const double sv = 10 * pt[6].sigma_v;
  // The "v" index appears only when a normal or shear verdict stands beside the equivalent one.
  // Otherwise U is printed as plain U_σ.
  const char* index = level != 1 && (sigma || shear) ? "v" : "";
  FormulaNumber E = {sv, 2, {}}, R = {svRd, 2, {}};
  Format_Verdict_Numbers(&E, &R, Shown(r->u_sigma_v));
  Write_OLI_Text(f, "╬t╠╬\\v╬r = %s N/mm²  %s  ╠╬\\v,Rd╬r = %s N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n"_cp,
                 E.text, Sign(sv, svRd), R.text, index, Shown(r->u_sigma_v), Get_Utilisation_Sign(r->u_sigma_v),
                 Marker(r->u_sigma_v));
  // The total needs level above 1 and at least one partial verdict. At level 1, only the
  // equivalent verdict is printed.
  if (level > 1 && (sigma || shear))
    Write_OLI_Text(f, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n"_cp, Shown(r->u_elastic),
                   Get_Utilisation_Sign(r->u_elastic), Marker(r->u_elastic));
  Clear_OLI_Tabs();
}

// "text = value" items of one TSV line, joined by ", ".
static void Item(OLIFile* f, bool* any, const char* format, double value) {
  // Writes ", " before every item but the first of a line. *any carries that state between calls.
  if (*any) Write_OLI_Text(f, ", ");
  Write_OLI_Text(f, format, value);
  *any = true;
}

// The threshold 0.001 decides whether a TSV force or moment is shown at all.
static bool Above(double v) { return std::fabs(v) > 0.001; }

// One flange of the TSV account ('O' top, 'U' bottom).
static void Print_TSV_Flange(OLIFile* f, char side, double V, double M_xp, double M_Sa,
                             double U_tau, double U_MS, double rho, double N_max, double N_min,
                             const TSVResult* t) {
  // A flange with no shown force, moment or limit gets no line. Its shear utilisation alone does
  // not open one.
  if (!(Above(V) || Above(M_xp) || Above(M_Sa) || Above(N_max) || Above(N_min))) return;
  Write_OLI_Text(f, side == 'O' ? "%sObergurt: ╬t"_cp : "%sUntergurt: ╬t"_cp, OLI_Indent_Prefix);
  bool any = false;
  char format[96];
  if (Above(V)) {
    // The side letter goes into the index now. The doubled %% leaves a %.2lf for the later write
    // of the value.
    std::snprintf(format, sizeof format, "Querkraft V╬\\%c╬r = %%.2lf kN"_cp, side);
    Item(f, &any, format, V);
  }
  if (Above(M_xp)) {
    std::snprintf(format, sizeof format, "Torsion T╬\\p%c╬r = %%.2lf kNm"_cp, side);
    // Moments are scaled by 0.01 into the printed kNm.
    Item(f, &any, format, 0.01 * M_xp);
  }
  if (U_tau > 0.001) {
    std::snprintf(format, sizeof format, "Schubspg. Í╬\\%c╬r = %%.2lf N/mm²"_cp, side);
    // The shear stress is taken back from the utilisation as U_τ·τ_d, scaled by 10. For example,
    // U_τ = 0.5 with τ_d = 12 gives 60 N/mm².
    Item(f, &any, format, U_tau * t->tau_d * 10);
    std::snprintf(format, sizeof format, "  ê  U╬\\Í,%c╬r = %%.3lf"_cp, side);
    Write_OLI_Text(f, format, U_tau);
  }
  if (Above(M_Sa)) {
    // The flange bending starts its own line at the tab stop when something was already printed.
    if (any) Write_OLI_Text(f, "\n%s ╬t"_cp, OLI_Indent_Prefix);
    std::snprintf(format, sizeof format, "Gurtbiegung M╬\\╠,%c╬r = %%.2lf kNm"_cp, side);
    Write_OLI_Text(f, format, 0.01 * M_Sa);
    Write_OLI_Text(f, ", ");
    if (U_MS > 0.001) {
      std::snprintf(format, sizeof format, "Biegespannung ╠╬\\%c╬r = %%.2lf N/mm²"_cp, side);
      // The bending stress is ρ·U_MS·fy_d, scaled by 10.
      Write_OLI_Text(f, format, rho * 10 * U_MS * t->fy_d);
      std::snprintf(format, sizeof format, "  ê  U╬\\╠,%c╬r = %%.3lf"_cp, side);
      Write_OLI_Text(f, format, U_MS);
    } else {
      // A flange moment with no bending utilisation left means the flange takes no further load.
      // This is marked as failed.
      Write_OLI_Text(f, "keine weitere Lastaufnahme möglich %s"_cp, Get_Failed_Marker());
    }
    any = true;
  }
  if (Above(N_max) || Above(N_min)) {
    if (any) Write_OLI_Text(f, "\n%s ╬t"_cp, OLI_Indent_Prefix);
    std::snprintf(format, sizeof format,
                  "Grenznormalkräfte N╬\\max,%c╬r = %%.2lf kN, N╬\\min,%c╬r = %%.2lf kN"_cp, side,
                  side);
    Write_OLI_Text(f, format, N_max, N_min);
  }
  Write_OLI_Text(f, "\n");
}

// Prints the main bending line: N and its limits, My and its limits, then the total. The total U
// is always printed, even when N and My are not shown.
static void Print_TSV_Main(OLIFile* f, const TSVResult* t) {
  if (Above(t->N) || Above(t->M_y_s)) {
    Write_OLI_Text(f, "%sHauptbieg.: ╬t"_cp, OLI_Indent_Prefix);
    bool N_written = false;
    if (Above(t->N)) {
      Write_OLI_Text(f, "N = %.2lf kN", t->N);
      N_written = true;
      // The N limits are shown only when one of them is above 0.001. They go on the next line,
      // with U_N appended when it is above 0.001.
      if (Above(t->N_max) || Above(t->N_min)) {
        Write_OLI_Text(f, "\n ╬t"_cp);  // the limits below the force: one line would not fit
        Write_OLI_Text(f, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"_cp,
                       t->N_max, t->N_min);
        if (t->U_N > 0.001) Write_OLI_Text(f, "  ê  U╬\\N╬r = %.3lf"_cp, t->U_N);
      }
    }
    if (Above(t->M_y_s)) {
      if (N_written) Write_OLI_Text(f, "\n ╬t"_cp);
      Write_OLI_Text(f, "M╬\\y╬r = %.2lf kNm"_cp, 0.01 * t->M_y_s);
      if (Above(t->M_y_s_max) || Above(t->M_y_s_min)) {
        Write_OLI_Text(f, "\n ╬t"_cp);
        Write_OLI_Text(f, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm"_cp,
                       0.01 * t->M_y_s_max, 0.01 * t->M_y_s_min);
        if (t->U_My > 0.001) Write_OLI_Text(f, "  ê  U╬\\My╬r = %.3lf"_cp, t->U_My);
      } else {
        Write_OLI_Text(f, ", ");
        Write_OLI_Text(f, "keine weitere Lastaufnahme möglich %s"_cp, Get_Failed_Marker());
      }
    }
    Write_OLI_Text(f, "\n");
  }
  Write_OLI_Text(f, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", OLI_Indent_Prefix, Shown(t->U));
  Write_OLI_Text(f, "  %s  1  %s", Get_Utilisation_Sign(t->U), Marker(t->U));
  Write_OLI_Text(f, "\n");
}

// Above level 1, prints the permitted stresses, both flanges and the web before the main lines. At
// level 1, only the main lines are printed.
static void Print_TSV_Account(OLIFile* f, const TSVResult* t, int level) {
  Set_OLI_Tabs(2, nullptr, &Label_Stop, 1);
  if (level > 1) {
    Write_OLI_Text(f, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n"_cp,
                   OLI_Indent_Prefix, double(float(10 * t->fy_d)), double(float(10 * t->tau_d)));
    Print_TSV_Flange(f, 'O', t->V_o, t->M_xp_o, t->M_Sa_o, t->U_tau_o, t->U_MS_o, t->rho_o,
                     t->N_o_max, t->N_o_min, t);
    Print_TSV_Flange(f, 'U', t->V_u, t->M_xp_u, t->M_Sa_u, t->U_tau_u, t->U_MS_u, t->rho_u,
                     t->N_u_max, t->N_u_min, t);
    // The web shows only a shear, a torsion or its limits. It has no bending entry, unlike the
    // flanges.
    if (Above(t->V_s) || Above(t->M_xp_s) || Above(t->N_s_max) || Above(t->N_s_min)) {
      Write_OLI_Text(f, "%sSteg: ╬t"_cp, OLI_Indent_Prefix);
      bool any = false;
      if (Above(t->V_s)) Item(f, &any, "Querkraft V╬\\S╬r = %.2lf kN"_cp, t->V_s);
      if (Above(t->M_xp_s)) Item(f, &any, "Torsion T╬\\pS╬r = %.2lf kNm"_cp, 0.01 * t->M_xp_s);
      if (t->U_tau_s > 0.001) {
        Item(f, &any, "Schubspg. Í╬\\S╬r = %.2lf N/mm²"_cp, t->U_tau_s * t->tau_d * 10);
        Write_OLI_Text(f, "  ê  U╬\\Í,S╬r = %.3lf"_cp, t->U_tau_s);
      }
      if (Above(t->N_s_max) || Above(t->N_s_min)) {
        if (any) Write_OLI_Text(f, "\n%s ╬t"_cp, OLI_Indent_Prefix);
        Write_OLI_Text(f, "Grenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN"_cp,
                       t->N_s_max, t->N_s_min);
      }
      Write_OLI_Text(f, "\n");
    }
  }
  Print_TSV_Main(f, t);
  Clear_OLI_Tabs();
}

// Prints the c/t utilisations of outstand and internal parts, and their total. Above level 1 it
// names the class checked against, when the driver reports one.
static void Print_CT_Lines(OLIFile* f, const SectionCheckResult* r, int tube, int level) {
  Set_OLI_Tabs(2, nullptr, &Label_Stop, 1);
  if (level > 1) {
    Add_OLI_Space_Before(0.3);
    Write_OLI_Text(f, "%sc/t-Verhältnis"_cp, OLI_Indent_Prefix);
    if ((r->result_word & CHECK_RESULT_CT) && r->class_word >= 0) {
      // class_word is zero-based, so 1 is added. Take_Outside_ct stores demanded_class−1 for the
      // same reason.
      Write_OLI_Text(f, " bzgl. Q-Klasse %d:\n", r->class_word + 1);
      const double two = 2.0;
      // With the heading on its own line, the utilisation lines move to a 2 cm stop beneath it.
      Set_OLI_Tabs(2, nullptr, &two, 1);
    } else {
      Write_OLI_Text(f, ": ");
    }
  } else {
    Write_OLI_Text(f, "%sc/t-Verhältnis"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, ": ");
  }
  const struct {
    const char* words;
    double u;
  } lines[] = {{"einseitig gestützt: "_cp, r->u_ct_outstand},
               {"beidseitig gestützt: "_cp, r->u_ct_internal},
               {"gesamt: ", r->u_ct}};
  for (int i = 0; i < 3; ++i) {
    // A part prints only when its utilisation is above 0.01, so NaN is skipped.
    if (!(lines[i].u > 0.01)) continue;
    // The total is printed only above level 1, and only when both part utilisations are shown.
    // Otherwise it would repeat the single part.
    if (i == 2 && !(level > 1 && r->u_ct_outstand > 0.01 && r->u_ct_internal > 0.01)) continue;
    Write_OLI_Text(f, "╬t"_cp);
    // For a tube, the support words are left out.
    if (!tube) Write_OLI_Text(f, "%s", lines[i].words);
    Write_OLI_Text(f, "Ausnutzung U╬\\c/t╬r"_cp);
    Write_OLI_Text(f, " = %.3lf", Shown(lines[i].u));
    Write_OLI_Text(f, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(lines[i].u), Marker(lines[i].u));
    Write_OLI_Text(f, "\n");
  }
  Clear_OLI_Tabs();
}

// Prints the level-0 summary: U_σ and U_c/t on one line, each only when above 0.001. The line is
// skipped when both are empty.
static void Print_Summary(OLIFile* f, double U_cs, double U_ct) {
  const bool cs = U_cs > 0.001, ct = U_ct > 0.001;
  if (!cs && !ct) return;
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  if (cs) {
    Write_OLI_Text(f, "U╬\\╠╬r = %.3lf"_cp, Shown(U_cs));
    Write_OLI_Text(f, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(U_cs), Marker(U_cs));
  }
  if (cs && ct) Write_OLI_Text(f, ",  ");
  if (ct) {
    Write_OLI_Text(f, "U╬\\c/t╬r = %.3lf"_cp, Shown(U_ct));
    Write_OLI_Text(f, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(U_ct), Marker(U_ct));
  }
  Write_OLI_Text(f, "\n");
}

// Every output pointer is optional. A null pointer simply receives nothing.
static void Set(double* out, double value) {
  if (out) *out = value;
}

// The driver's c/t results replaced by a classification made outside it:
// the whole utilisation counts as an internal part's, against the class
// that was demanded.
static void Take_Outside_ct(const MemberCtUtilisation* ct, SectionCheckResult* r, int* word) {
  // The outside utilisation counts as the internal part and as the total, and the outstand part is
  // cleared.
  r->u_ct_internal = r->u_ct = ct->u;
  r->u_ct_outstand = 0.0;
  r->class_word = ct->demanded_class - 1;
  // The CT bit is set in both the result and the answer word, so the c/t lines are printed with
  // the class heading.
  r->result_word |= CHECK_RESULT_CT;
  *word |= CHECK_RESULT_CT;
  if (std::isnan(ct->u) || ct->u > r->u_all) r->u_all = ct->u;  // no number stays no number
}

// Shared by both entry points. Returns 0 when the check did not run, and otherwise the driver's
// answer word, with the PLASTIC bit possibly added. The utilisations go through the optional
// pointers. A null pointer for U_sigma or U_ct also clears that utilisation from the print.
static int Run_Library_Check(SectionDescriptor* descriptor, const int options[10],
                             const MemberCtUtilisation* outside_ct, int proof, double gamma,
                             int tube, double N, double My, double Mz, double Vy, double Vz,
                             double Tt, double Tw, double B, double* U, double* U_sigma,
                             double* U_ct, double* sigma_max, double* sigma_min, double* tau,
                             double* sigma_v, double* M_pl, OLIFile* file, int level) {
  if (!descriptor || !options) return 0;
  SectionCheckRecords r;
  // The records start zeroed. Shape state −1 with no shape kind stays in place when the descriptor
  // yields no shape; the check then runs with zero code words.
  std::memset(&r, 0, sizeof r);
  r.shape.state = -1;
  r.shape.shape_kind = CHECK_SHAPE_NONE;
  r.shape.reserve = 4;
  double out[CHECK_DRIVER_OUTPUTS] = {};
  int own_options[10];
  std::memcpy(own_options, options, sizeof own_options);
  if (outside_ct) own_options[OPTION_CT] = 0;  // the driver's c/t check would only be replaced
  // Only a shape built from the descriptor gets state 2 and code words.
  if (Set_Check_Shape_from_Descriptor(descriptor, 0.5, &r.shape, &r.data, &r.name)) {
    r.shape.state = 2;
    Set_Code_Words(&r, own_options);
  }
  const int method = options[OPTION_METHOD];
  const bool printing = file && level > 0;
  // The heading is printed before the driver runs, so a check that is not carried out still shows
  // its forces.
  if (printing) Print_Heading(file, method, proof, N, My, Mz, Vy, Vz, Tt, Tw, B);

  const SectionCheckNorm norm = {CHECK_CODE_EN1993, 0};
  SectionCheckResult result;
  // The driver fills out[] with edge stresses, τ, σ_v and the limit moment, and result with
  // utilisations, points and the TSV part.
  int word = Check_Cross_Section(&norm, N, Vy, Vz, Tt, My, Mz, Tw, B, &r.shape, &r.name, &r.data,
                                 gamma, out, 0, 1, nullptr, nullptr, &result);
  // Without the CHECKED bit, nothing is set through the pointers and 0 is returned.
  if (!(word & CHECK_RESULT_CHECKED)) {
    if (printing) Write_OLI_Text(file, "%sNachweis wurde nicht geführt\n"_cp, OLI_Indent_Prefix);
    return 0;
  }

  // The outside class replaces the driver's c/t results before any adjustment below. Its values
  // are therefore also halved for a filled box when no plastic procedure ran.
  if (outside_ct) Take_Outside_ct(outside_ct, &result, &word);

  // The utilisations as they are written and printed.
  const int final_methods = result.methods_final;
  const bool plastic_ran = final_methods & Plastic_Ran;
  const bool tsv_ran = final_methods & CHECK_METHOD_TSV;
  SectionDimensionSet dims = {};
  Get_Descriptor_Dimension_Sets(descriptor, &dims, nullptr);
  const double* v = dims.value;  // cm
  // An RHS counts as filled when 2·t_w equals h or b (compared in mm). For example, h = 10 cm and
  // t_w = 5 cm give 100 = 100.
  const bool filled_box = descriptor->type == SECTION_TYPE_RHS &&
                          (std::fabs(20 * v[SDS_TW] - 10 * v[SDS_H]) < 0.001 ||
                           std::fabs(20 * v[SDS_TW] - 10 * v[SDS_B]) < 0.001);
  // A single box whose t_w is below A/2 + B has no outstand plate, so the outstand c/t utilisation
  // is dropped.
  const bool box_without_outstand = descriptor->type == SECTION_TYPE_SINGLE_BOX &&
                                    10 * v[SDS_TW] < 10 * v[SDS_A] / 2 + 10 * v[SDS_B] - 0.001;
  // The adjustments apply only to elastic results. After a TSV run, only the outstand part is
  // dropped, in the next step.
  if (!plastic_ran) {
    if (filled_box) {
      result.u_ct_internal /= 2;
      result.u_ct_outstand /= 2;
      result.u_ct /= 2;
    }
    if (box_without_outstand) result.u_ct_outstand = 0;
  }
  TSVResult t;
  // A copy of the TSV part is taken for the print helpers.
  std::memcpy(&t, result.tsv_result, sizeof t);
  if (tsv_ran) {
    if (box_without_outstand) result.u_ct_outstand = 0;
  }
  if (!U_sigma) result.u_section = 0;
  // Clearing these utilisations here keeps them out of the c/t lines and the summary.
  if (!U_ct) result.u_ct_outstand = result.u_ct_internal = result.u_ct = 0;
  double edge_1 = out[CHECK_OUT_SIGMA_1], edge_2 = out[CHECK_OUT_SIGMA_2];
  double shear = out[CHECK_OUT_TAU], equivalent = out[CHECK_OUT_SIGMA_V];
  // Without proof, the utilisations and stresses are zeroed. The limit moment is still returned.
  if (!proof) {
    result.u_ct = result.u_section = result.u_all = 0;
    shear = equivalent = edge_1 = edge_2 = 0;
  }
  Set(U, result.u_all);
  Set(U_sigma, result.u_section);
  Set(U_ct, result.u_ct);
  // The larger edge stress becomes σ_max, whatever the order the driver gave them in.
  Set(sigma_max, edge_1 > edge_2 ? edge_1 : edge_2);
  Set(sigma_min, edge_1 > edge_2 ? edge_2 : edge_1);
  Set(tau, shear);
  Set(sigma_v, equivalent);
  Set(M_pl, out[CHECK_OUT_M_LIMIT]);
  // When a plastic method was asked for but only the elastic procedure answered, the word still
  // reports PLASTIC to the caller.
  if (method != 0 && !(word & CHECK_RESULT_PLASTIC) && (final_methods & Elastic_Ran))
    word |= CHECK_RESULT_PLASTIC;

  if (!file) return word;
  // With this bit set, the account shows only that the section cannot be proven, and nothing else.
  if (word & 0x8000) {
    Write_OLI_Text(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", OLI_Indent_Prefix,
                   Get_Failed_Marker());
    return word;
  }
  const bool elastic_only = !plastic_ran;
  // A plastic request that ended elastic is reported. The elastic account follows only when the
  // elastic procedure ran; otherwise the account stops here.
  if (method != 0 && elastic_only) {
    Write_OLI_Text(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden",
                   OLI_Indent_Prefix);
    if (final_methods & Elastic_Ran) Write_OLI_Text(file, " %s", Get_Failed_Marker());
    Write_OLI_Text(file, "\n");
    if (!(final_methods & Elastic_Ran)) return word;
  }
  // Without proof, only the limit moment is printed, and only when the word carries PLASTIC. The
  // label is left out at level 0 and below.
  if (!proof) {
    if (word & CHECK_RESULT_PLASTIC) {
      Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
      if (level > 0) Write_OLI_Text(file, "plastisches Grenzmoment: ");
      Write_OLI_Text(file, "M╬\\pl,N,Q╬r = %.2lf kNm\n"_cp, out[CHECK_OUT_M_LIMIT]);
    }
    return word;
  }
  const SectionCheckPoint* pt = result.points;
  // Above level 1, an elastic result first gets one line with the largest |σ|, τ and σ_v.
  if (level > 1 && elastic_only) {
    const double s = std::fmax(std::fabs(pt[0].sigma), std::fabs(pt[1].sigma));
    const double tt = std::fmax(std::fabs(pt[3].tau), std::fabs(pt[4].tau));
    Write_OLI_Text(file, "%selastische Spannungen: ", OLI_Indent_Prefix);
    Write_OLI_Text(file, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"_cp, 10 * s, 10 * tt);
    Write_OLI_Text(file, ",  max ╠╬\\v╬r = %.2lf N/mm²"_cp, 10 * pt[6].sigma_v);
    Write_OLI_Text(file, "\n");
    Clear_OLI_Tabs();
  }
  // The TSV account needs level 1 or above. Below 0, only its main lines print, at the label stop.
  if (tsv_ran && level >= 1) Print_TSV_Account(file, &t, level);
  if (elastic_only && level > 0) Print_Elastic_Account(file, &result, descriptor->type, level);
  if (level > 0 && (result.u_ct_internal > 0.01 || result.u_ct_outstand > 0.01))
    Print_CT_Lines(file, &result, tube, level);
  // Level 0 gets just the summary line.
  if (level == 0) Print_Summary(file, result.u_section, result.u_ct);
  if (level < 0 && tsv_ran) {
    Set_OLI_Tabs(2, nullptr, &Label_Stop, 1);
    Print_TSV_Main(file, &t);
    Clear_OLI_Tabs();
  }
  return word;
}

// Checks the section with the driver's own c/t check, under the options' c/t setting. The tube
// flag only shapes the c/t print.
int Check_Section_by_Library(SectionDescriptor* descriptor, const int options[10], int proof,
                             double gamma, int tube, double N, double My, double Mz, double Vy,
                             double Vz, double Tt, double Tw, double B, double* U,
                             double* U_sigma, double* U_ct, double* sigma_max, double* sigma_min,
                             double* tau, double* sigma_v, double* M_pl, OLIFile* file,
                             int level) {
  return Run_Library_Check(descriptor, options, nullptr, proof, gamma, tube, N, My, Mz, Vy, Vz,
                           Tt, Tw, B, U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl,
                           file, level);
}

// Checks with a c/t utilisation classified outside. The driver's c/t check is then switched off,
// and the lines are printed in tube form, without support words.
int Check_Section_by_Library_ct(SectionDescriptor* descriptor, const int options[10],
                                const MemberCtUtilisation* ct, int proof, double gamma, double N,
                                double My, double Mz, double Vy, double Vz, double Tt, double Tw,
                                double B, double* U, double* U_sigma, double* U_ct,
                                double* sigma_max, double* sigma_min, double* tau,
                                double* sigma_v, double* M_pl, OLIFile* file, int level) {
  assert(ct);
  return Run_Library_Check(descriptor, options, ct, proof, gamma, 1, N, My, Mz, Vy, Vz, Tt, Tw, B,
                           U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl, file,
                           level);
}
