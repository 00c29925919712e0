// Print levels and lines that the joint families on circular, I-section
// and channel chords share: the check headings, the 0.9 of high-strength
// steel and the π/4 of circular braces with their lines, the smallest
// moment resistance of the modes checked, the line of moments that cannot
// be checked, and the utilisation line of a brace with its verdict or the
// mark of a resistance that cannot be determined.
//
// Forces in N, moments in Nmm; lines print kN and kNm.
#pragma once

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"

// Appends the formatted text to text at *used, bounded by size; *used
// becomes -1 where formatting fails, and nothing more is appended then.
void Append_Formatted(char* text, size_t size, int* used, const char* format, ...) __attribute__((format(printf, 4, 5)));

struct JointPrint {
  OLIFile* file;  // null: nothing is printed
  int mode;       // the result mode, the print level of the shared formulas
  bool normal;    // result mode 1 and more: headings and resistance lines
  bool detailed;  // also parameters and intermediate values
  bool extended;  // result mode 2 and more
};

// The print levels of the joint's print control with the print list.
JointPrint Start_Joint_Print(const JointRecord* joint, OLIFile* file);
// Nothing printed: for values a check needs before it prints them.
JointPrint Silent_Joint_Print(void);

// A resistance or utilisation that is a finite number above 0, else 0.
double Positive_Or_Zero(double x);
// A resistance a utilisation can be formed with: finite and at least 0.001.
bool Is_Joint_Resistance(double R);

// The purple heading of a check, in result mode 1 and more.
void Print_Joint_Check_Heading(const JointPrint* p, const char* text);
// value·factor with, in result mode 1 and more and for a factor of 0.9,
// the line "f_y > 355 N/mm²: <symbol>·0.9 = ..."; kind 'N' names the
// force N_index,Rd, 'i' and 'o' the moments M_ip/M_op,index,Rd.
double Reduce_Joint_Resistance(const JointPrint* p, double value, double factor, char kind,
                               int index);
// The same with the line naming the yield strength that brings the 0.9
// ("f╬\\y2╬r > 355 N/mm²: ...").
double Reduce_Joint_Resistance_By(const JointPrint* p, double value, double factor, char kind, int index,
                                  const char* strength);
// value·π/4 of a circular brace with its line "KHP-Strebe: N_n,Rd·π/4".
double Reduce_Circular_Brace(const JointPrint* p, double value, int n);
// The smallest of count moment resistances of brace n (kind 'i' or 'o'),
// with, in result mode 1 and more and for two or more, the line that
// names the values compared.
double Get_Smallest_Moment_Resistance(const JointPrint* p, char kind, int n, const double* values,
                                      int count);

// The terms of a brace's utilisation N/N_Rd + moment terms.
struct BraceUtilisation {
  double N, NRd;
  bool with_Mip, with_Mop;  // the moment terms that count
  double Mip, MipRd, Mop, MopRd;
  bool squared_Mip;         // (M_ip/M_ip,Rd)² in place of |M_ip|/M_ip,Rd
};

// Forms the utilisation and prints its line whenever a print list is
// given: "Ausnutzung: " in result mode 1 and more, else "<check>: ", then
// the formula of Format_Brace_Utilisation and the verdict.  A needed
// resistance below 0.001 gives -1 with "Traglast nicht ermittelbar".
double Check_Brace_Utilisation(const JointPrint* p, const char* check, int n,
                               const BraceUtilisation* u);
// "U_n = |N_n,Ed|/N_n,Rd" with the moment terms that count, then " = " and
// the same terms in numbers (kN, kNm), with the decimals that make the
// shown utilisation recompute by hand: "U_1 = |N_1,Ed|/N_1,Rd =
// 150.00/456.29".  Into text; returns text.
const char* Format_Brace_Utilisation(char* text, size_t size, int n, const BraceUtilisation* u);
// formula, then " = " and |load|/resistance in numbers, in kN with a scale
// of 0.001 (kN/m of a line load with 1), with the decimals that make the
// ratio recompute: "U_0 = |N_0,Ed|/N_0,Rd = 300.00/1234.56".  Into text;
// returns text.
const char* Format_Ratio_Utilisation(char* text, size_t size, const char* formula, double load,
                                     double resistance, double scale);
// The label of a utilisation line: "Ausnutzung: " in result mode 1 and
// more, else "<check>: " (kept until the next call).
const char* Get_Utilisation_Label(const JointPrint* p, const char* check);
// " = U  <sign>  1  <marker>" and the line's end, as the verdict on U
// shows it.
void Print_Utilisation_Verdict(OLIFile* file, double U);
// "<label>Traglast nicht ermittelbar  nicht ok !!" as a line.
void Print_Resistance_Not_Determinable(OLIFile* file, const char* label);
// The failed line of moments on brace 1 (its member) that a family cannot
// check: where the brace is not at 90° as given, the angle given with its
// side of 90°, for the moments that hold at a right angle alone.
void Print_Unchecked_Moments(OLIFile* file, const MemberRecord* brace);

// The numbers of a line load "n_Ed = σ_max·t = n_Ed kN/m" of a brace's
// wall: the stress (N/mm², one decimal at least), the wall (mm, one) and
// the line load (kN/m, two), stress and wall with the decimals that make
// the line load recompute.
void Format_Line_Load_Numbers(FormulaNumber x[2], FormulaNumber* load, double sigma, double t, double nEd);
// n_Ed = σ_max·t: the one formula of the line load and of its line.
double Calc_Line_Load(double sigma, double t);

// The chord section I-I in the gap of a K joint: U = (N/N_pl)² + k·(V/V_pl)²
// of the section's forces N, V and resistances Npl, Vpl; -1 when a
// resistance is not one a utilisation can be formed with or a force is
// not finite.
double Calc_Gap_Section_Utilisation(double N, double V, double Npl, double Vpl, double k);
// Its formula after the indent and label, k_text the printed factor of
// the shear term ("" or "0.5·"); the line stays open.
void Print_Gap_Section_Formula(OLIFile* file, const char* label, const char* k_text);
// " = (N/N_pl)²+k(V/V_pl)²" in numbers (kN), printed with the decimals
// that make U recompute (k_text the printed k), and the verdict on U: the
// end of the line Print_Gap_Section_Formula began.
void Print_Gap_Section_Numbers(OLIFile* file, double N, double Npl, double V, double Vpl, double k,
                               const char* k_text, double U);
// The same of a section whose shear has a part in the joint's plane, Vz,
// and one across it, Vy, each carried by the chord's walls of its
// direction (V_pl,z and V_pl,y): the shear's ratio is
// ((Vz/V_pl,z)² + (Vy/V_pl,y)²)^1/2 in place of V/V_pl, so that
// U = (N/N_pl)² + k·(Vz/V_pl,z)² + k·(Vy/V_pl,y)²; of a chord whose two
// resistances are equal it is V/V_pl of the resultant V.
struct GapShearParts {
  double Vz, Vy, Vpl_z, Vpl_y;
};
double Calc_Gap_Section_Parts_Utilisation(double N, double Npl, const GapShearParts* v, double k);
void Print_Gap_Section_Parts_Formula(OLIFile* file, const char* label, const char* k_text);
void Print_Gap_Section_Parts_Numbers(OLIFile* file, double N, double Npl, const GapShearParts* v, double k,
                                     const char* k_text, double U);

// The checks of braces that overlap where the overlapping brace i fails
// by its own walls (the effective widths against the chord and the
// overlapped brace) and the overlapped brace j takes i's efficiency.
inline constexpr const char* OVERLAPPING_BRACE_CHECK = "Nachweis Versagen der überlappenden Strebe"_cp;
inline constexpr const char* OVERLAPPED_BRACE_CHECK = "Nachweis Versagen der überlappten Strebe"_cp;

// N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi) of an overlapped brace: the one
// formula of the resistance and of its line.
double Calc_Overlap_Efficiency(double Ni, double Aj, double fyj, double Ai, double fyi);
// The line of N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi) of an overlapped brace
// j (printed number nj) that takes brace i's N_i,Rd (N, as printed on
// its own lines with two decimals in kN); Nj in N as shown.  Where
// N_i,Rd as printed would not give N_j,Rd as printed, the line shows its
// numbers too (areas in cm²), each with the digits that make it
// recompute.  Nothing without a print list.
void Print_Overlap_Efficiency(OLIFile* file, int nj, int ni, double Ni, const ProfileRecord* bj,
                              const ProfileRecord* bi, double Nj);

// The resistance of an overlapped brace j (printed number nj) whose
// efficiency is that of the overlapping brace i:
// N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi), with its line in result mode 1
// and more; 0 when a section value leaves it undetermined.
double Carry_Overlap_Efficiency(const JointPrint* p, double Ni, const ProfileRecord* bi, int ni,
                                const ProfileRecord* bj, int nj);
