// The working state that the checks of joints on rectangular hollow-section
// chords share (tube braces, square chords, plates and I-sections,
// reinforced chords), and the rules every one of them follows: the chord's
// values and the face or side walls a reinforcement puts in their place,
// the brace values with the CHS factor π/4 and the 0.9 of yield strengths
// above 355 N/mm², the CIDECT chord factor Q_f, the verdict line (or
// "Traglast nicht ermittelbar"), and the brace failure of K
// and N joints with overlap.
//
// Forces in N, moments in Nmm, lengths in mm, stresses in N/mm²; forces
// print in kN and moments in kNm.
#pragma once

#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Inside a "..."_cp format: the print list's raised multiplication dot and
// a subscript.
#define RHS_DOT "╬/.╬r"

// What a reinforcement of the chord changes in one run: the face that
// carries chord face failure, brace failure and punching (a flange plate
// t_p with its strength f_yp, in tension also its width b_p), and the side
// walls (t0 + t_p of side plates, of the smaller strength of wall and
// plate, and the plates' own t_p, whose steel the chord's section between
// the braces takes too).  A value of 0 keeps the chord's own.
struct RhsChordReinforcement {
  double faceThickness;
  double faceWidth;
  double faceStrength;
  double wallThickness;
  double wallStrength;
  double wallPlate;
};

struct RhsCheck {
  JointRecord* joint{};
  JointGeometryRecord* geometry{};
  JointResultRecord* row{};
  OLIFile* file{};      // null: nothing is printed
  int level{};          // result mode
  bool normal{};        // print list, result mode 1 and more
  bool detailed{};      // normal, in result mode 1 only with intermediate results
  bool extended{};      // print list, result mode 2 and more
  bool skips{};         // extended with intermediate results: checks not needed are told
  bool cidect{};
  int type{};           // JOINT_TY, JOINT_X or JOINT_KN
  bool overlap{};       // K or N joint whose braces overlap
  double gM5{};
  // The chord: depth in the plane, width across it, wall, strength,
  // modulus, area, elastic and plastic moduli of the in-plane axis and of
  // the one across.
  double h0{}, b0{}, t0{}, fy0{}, E0{}, A0{}, Wel0{}, Wpl0{}, Wel0z{}, Wpl0z{};
  // The face and the side walls the formulas take (the chord's own
  // without reinforcement).
  double b0f{}, t0f{}, fy0f{}, t0w{}, fy0w{};
  // The side plates' t_p on the walls (0 without): the section in the gap
  // is the chord's with the plates, A0 + 2·h0·t_p, as its A_v is.
  double tpw{};
  bool reinforced_face{}, reinforced_walls{};
  double gamma{};       // b0f/(2 t0f)
  double gamma_shown{}; // and as its line prints it, in detailed output
  // The chord section of the largest compressive stress at the joint,
  // with the elastic moduli (k_n, k_m) and with the plastic ones (n).
  ChordStress stress{}, stress_pl{};
  // The section in tension besides it that CIDECT's n takes (plastic
  // moduli), where there is one (with_tension).
  ChordStress tension_pl{};
  bool with_tension{};
  double N[JOINT_BRACES]{}, Mip{}, Mop{};
  // Brace 1's moments: present at all (T, Y and X joints), and the
  // in-plane and out-of-plane checks wanted (RHS braces of a plane joint).
  bool with_moments{}, want_ip{}, want_op{};
  // Brace 1's plastic moduli about its own y and z axes, which its moment
  // resistances take; formed for a check with moments, on a copy of its
  // profile: the joint's geometry stays as the caller gave it.
  double Wpl1_y{}, Wpl1_z{};
  double kn{};          // the chord factor k_n at kn_beta (EN 1993-1-8)
  double kn_shown{};    // and as its line prints it
  double kn_beta{};     // the joint's β, of a T, Y or X joint that of its first brace
  double n{};           // the chord stress ratio (CIDECT)
  double n_pressed{};   // of the face a moment compresses (CIDECT; n where there is none)
  double Av{};          // the chord's shear area under the side walls
  int result{};         // 1, or 0 once a moment or an interpolation could not be checked
  bool plain{};         // the chord is its own face and walls: the joint's geometry serves
  // The values the proof keeps for this geometry (rhs_kept_values.h), or
  // null: each is formed anew.
  struct RhsKeptValues* kept{};
  // Scratch geometry on which the shared width and area formulas see the
  // face or the walls in place of the chord: filled by Start_RHS_Check
  // alone, and only for a chord that is not plain (its declaration leaves
  // it unset, which spares clearing four kilobytes that are overwritten at
  // once).
  JointGeometryRecord work;
};

// One brace of the check.
struct RhsBrace {
  int k;            // position 0 to 2
  int n;            // printed number
  double h, b, t;   // in the plane, across it, wall or plate
  double theta, s;  // angle in degrees and its sine
  double fy, A;
  bool chs;
  double reduction; // 0.9 when a yield strength of the joint exceeds 355 N/mm²
  char strength[16];  // the print name of the yield strength that brings it
};

// The common values of a check of row load_case; reinforcement may be
// null.  False when the joint has no such row.
bool Start_RHS_Check(RhsCheck* c, JointRecord* joint, int load_case, OLIFile* file,
                     const RhsChordReinforcement* reinforcement);
// Brace position k's values, read from the kept values when there are.
RhsBrace Get_RHS_Brace(const RhsCheck* c, int k);
#ifdef HP_DEBUG_CHECKS
// The debug builds form kept brace position k anew and hold it to the kept
// one, bit for bit.
void Assert_Kept_RHS_Brace(const RhsCheck* c, int k);
#endif
// b_eff and b_e,p of brace position k on the face (Get_Face_Geometry), the
// kept ones when there are; printed with the check's details, with the
// decimals that the count lines after, which take the width as printed,
// need to recompute (uses, as effective_widths.h).
double Get_RHS_beff(RhsCheck* c, int k, const FormulaUse* uses = nullptr, int count = 0);
double Get_RHS_bep(RhsCheck* c, int k, const FormulaUse* uses = nullptr, int count = 0);
// The terms of brace b's punching shear on the face, beside a gap (K and
// N joints) or not (T, Y and X joints).
PunchingTerms Get_RHS_Punching_Terms(const RhsCheck* c, const RhsBrace* b, bool gap);
// b_e,p of brace b as Get_RHS_bep, for the punching resistance of terms
// printed after it.
double Get_RHS_Punching_Width(RhsCheck* c, const RhsBrace* b, const PunchingTerms* terms);
// The geometry with the face (b0f, t0f, f_y0f) or with the side walls
// (t0w, f_y0w) in place of the chord, for the width and shear area formulas.
const JointGeometryRecord* Get_Face_Geometry(RhsCheck* c);
const JointGeometryRecord* Get_Wall_Geometry(RhsCheck* c);

// "Strebe n:" and, in result mode 1 and more, the purple heading of a check.
void Print_RHS_Brace_Heading(const RhsCheck* c, int n);
void Print_RHS_Check_Heading(const RhsCheck* c, const char* name);
// The CHS factor π/4 and the 0.9 of high strengths on a brace resistance
// named symbol ("N╬\\1,Rd╬r"), each with its line; forces (kN) or moments
// (kNm) by moment.
double Apply_RHS_Brace_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double R,
                               bool moment);
// The same of a resistance per length (N/mm), its line in kN/m.
double Apply_RHS_Line_Load_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double n);
// The 0.9 of a chord resistance when the chord or a brace of the joint is
// above 355 N/mm², with its line naming the yield strength that is.
double Apply_RHS_Chord_Reduction(const RhsCheck* c, const char* symbol, double R);

// γ's line "Beiwert γ = b0/(2·t0) = <γ>" in detailed output: γ with three
// decimals or the fewest more of the decimal counts in recomputing, those
// with which the lines after it that take it recompute; γ as printed into
// gamma_shown.
void Print_RHS_Gamma(RhsCheck* c, unsigned recomputing);
// Of tried, the decimal counts of γ with which the line that spares a
// brace at β the punching check, "β = ... > 1-1/γ = ...", recomputes,
// where the check says which checks are not needed and the line prints.
unsigned Get_RHS_Punching_Gamma_Recomputing(const RhsCheck* c, double beta, unsigned tried);
// Whether γ prints exactly with three decimals, so that no line after it
// asks for more.
bool Is_RHS_Gamma_Exact(const RhsCheck* c);

// The chord stress function of the CIDECT formulas at β of a K or N
// joint (k_joint) or of a T, Y or X joint, on the face that governs (of n
// and n_pressed the one with the smaller Q_f): C1 = max(0.5-0.5·β, 0.1) or
// 0.6-0.5·β where the face is compressed, else 0.1; Q_f = (1 - |n|)^C1, 0 for
// a chord at or beyond its plastic resistance, NaN when n could not be
// determined.
struct RhsStressFunction {
  bool k_joint;
  double n, C1, Qf;  // n of the face that governs
};
RhsStressFunction Calc_RHS_Qf(const RhsCheck* c, bool k_joint, double beta);
// The CIDECT Q_u = 14·β·γ^0.3 of a K or N joint's chord face, of the
// general table and of square chords alike: the one formula of the value
// and of its lines, which take β or γ as printed.
double Calc_RHS_K_Qu(double beta, double gamma);
// Where β is the joint's and C1 is formed of it under chord compression,
// the Q_f line takes β as printed: true when the proof collects the lines
// that take β, to be noted with Note_RHS_Qf_Beta_Use.
bool Takes_RHS_Qf_Beta(const RhsCheck* c, const RhsStressFunction* f, double beta);
// Notes the Q_f line as one of β's uses, with the decimals its C1 prints
// with where Q_f prints with the decimal counts in recomputing (those with
// which the resistance lines that take Q_f recompute).
// The lines of uses (the proof's where null).
void Note_RHS_Qf_Beta_Use(const RhsCheck* c, const RhsStressFunction* f, unsigned recomputing,
                          BetaUses* uses = nullptr);
// Whether the Q_f line's C1 is formed of β: under chord compression.
bool Is_RHS_Qf_Of_Beta(const RhsStressFunction* f);
// The CIDECT "mit" line's end: ",  Q_f = (1-|n|)^C1 = q,  C1 = ..." with
// the expression of C1 under chord compression and the line break, of the
// numbers in line.
void Print_RHS_Qf(const RhsCheck* c, const RhsStressFunction* f, const StressFunctionLine* line);
// The CIDECT line "mit <Qu_symbol> = Q_u,  Q_f = ..." of a resistance
// Q_u·Q_f·unit (unit in kN or kNm, the resistance printed with two
// decimals): Q_f with the decimal counts in recomputing (those with which
// it and every other line that takes Q_f recompute), Q_u with the digits
// that make the resistance recompute from both.
void Print_RHS_Qu_And_Qf(const RhsCheck* c, const char* Qu_symbol, double Qu, const RhsStressFunction* f,
                         double unit, unsigned recomputing);
// Of a chord face resistance Q_u·Q_f·unit (kN) whose line prints the
// resistance alone: the decimal counts of Q_f with which it recomputes,
// and the decimals of Q_u on the "mit" line beside Q_f printed with them,
// for the lines before it that take Q_u's numbers as printed.
unsigned Get_RHS_Face_Qf_Recomputing(double Qu, const RhsStressFunction* f, double unit);
int Get_RHS_Face_Qu_Decimals(double Qu, const RhsStressFunction* f, double unit);

// 1 when R is a resistance a utilisation can be formed with.
inline bool Is_RHS_Resistance(double R) { return std::isfinite(R) && R >= 0.001; }
// The verdict line of a check that prints: "Ausnutzung: " (result mode 0:
// the check's name and ": ") with the formula, U, its relation to 1 and
// the marker, or "Traglast nicht ermittelbar" where not determinable.
void Print_RHS_Verdict(const RhsCheck* c, const char* name, const char* formula, bool determinable, double U);
// The verdict of a check into field, printed where the check prints: U, or
// -1 when determinable is false or U is no number.  Inline, and apart from
// its line: a check without a print list stores its number and is done.
inline double Finish_RHS_Check(const RhsCheck* c, int field, const char* name, const char* formula,
                               bool determinable, double U) {
  determinable = determinable && std::isfinite(U);
  const double answer = determinable ? U : RESULT_NOT_DETERMINABLE;
  c->row->value[field] = answer;
  if (c->file) Print_RHS_Verdict(c, name, formula, determinable, U);
  return answer;
}
// The formula "U╬\\n╬r = |N╬\\n,Ed╬r|/N╬\\n,Rd╬r" of brace position k (printed
// number n) against N_Rd, with the moment terms of brace 1 against the
// moment resistances MipRd (ip) and MopRd (op), and their numbers; empty
// when the check prints nothing.
const char* Format_RHS_Brace_Formula(const RhsCheck* c, int k, int n, double NRd, bool ip,
                                     double MipRd, bool op, double MopRd);
// The verdict of brace position k (printed number n) under its axial
// force alone against N_Rd, which formed says was computed at all; its
// formula is formed only for a print list.
inline double Finish_RHS_Axial_Check(const RhsCheck* c, int field, const char* name, int k, int n,
                                     double NRd, bool formed) {
  const char* formula = c->file ? Format_RHS_Brace_Formula(c, k, n, NRd, false, 0.0, false, 0.0) : "";
  return Finish_RHS_Check(c, field, name, formula, formed && Is_RHS_Resistance(NRd), std::fabs(c->N[k]) / NRd);
}
// The symbol of brace n's resistance made by format ("N╬\\%d,Rd╬r") into
// symbol, for the factor lines of result mode 1 and more; left
// empty when they are not printed.
const char* Name_RHS_Resistance(const RhsCheck* c, char* symbol, size_t size, const char* format,
                                int n);

// Brace failure of the overlapping brace of a K or N joint (EN 1993-1-8
// Table 7.12 by λ_ov) and the efficiency it gives the overlapped brace.
// Returns 0 when the resistance could not be formed by the overlap ratio.
int Check_RHS_Overlap_Braces(RhsCheck* c);

// The failure modes of one brace of a T, Y or X joint (EN 1993-1-8 Table
// 7.11 with the moments of Table 7.14, or CIDECT) into the row; the
// brace's result, 0 when its interpolation could not be formed.
int Check_RHS_TX_Brace(RhsCheck* c, const RhsBrace* b);
// The decimal counts of k_n (EN 1993-1-8) with which the lines of brace b
// that take the joint's k_n recompute, collected by a silent run of its
// modes: for the line of a k_n printed before the braces.
unsigned Get_RHS_TX_kn_Recomputing(const RhsCheck* c, const RhsBrace* b);
// Whether a mode the run verifies of brace b takes k_n at the brace's own
// β: the face up to β 0.85, the side walls from β 1 on (or at 0.85), not
// the interpolation between, whose ends take k_n each at its own β.
bool Takes_RHS_TX_kn(const RhsCheck* c, const RhsBrace* b);
// Whether the run verifies any failure mode of that brace: a run of the
// side walls alone verifies none of a brace narrower than 0.85 b0.
bool Has_RHS_TX_Brace_Check(const RhsCheck* c, const RhsBrace* b);
// The line of such a brace in a run of the side walls alone, which says
// why the run verifies nothing of it: "Strebe 1: β = 0.750 < 0.85 ⇒ ...
// nicht erforderlich".
void Print_RHS_TX_Walls_Not_Needed(const RhsCheck* c, const RhsBrace* b);

// Brace 3 of a KT joint on the chord face with the compression brace c of
// braces 1 and 2 (EN 1993-1-8 KT joints, CIDECT alike): N_c·sin θc +
// N3·sin θ3 and N_t·sin θt of the tension brace (with N3·sin θ3 when brace 3
// pulls) against N_c,Rd·sin θc, the K joint's chord face resistance at
// β = (b1+b2+b3+h1+h2+h3)/(6 b0); the utilisations are raised into the
// chord face fields of c and t.  Needs c's k_n (or n) and γ.
void Check_RHS_KT_Chord_Face(RhsCheck* c);
// The position of that compression brace c, 0 or 1.
int Get_RHS_KT_Pressing_Brace(const RhsCheck* c);

// The chord face of a K or N joint's brace at sin θ = s and the joint's β
// by the CIDECT formulas, N = Q_u·Q_f·f_y0·t0²/(sin θ·γM5) with Q_u =
// 14·β·γ^0.3 (Calc_RHS_K_Qu), of the general table and of square chords
// alike: of tried, the decimal counts of γ with which each face's Q_u
// line recomputes from it and the joint's β as printed; the uses of the
// joint's β (by C1 on the Q_f line and by the Q_u line) noted where the
// proof collects them; and the resistance line of brace n with its "mit
// Q_u = 14·β·γ^0.3" line (by EN 1993-1-8 Table 7.12 the resistance line
// alone).
unsigned Get_RHS_K_Qu_Gamma_Recomputing(RhsCheck* c, double beta, unsigned tried);
void Note_RHS_K_Face_Beta_Uses(const RhsCheck* c, double s, double beta, double Qu, const RhsStressFunction* Qf);
void Print_RHS_K_Face_Resistance(const RhsCheck* c, int n, double s, double N, double Qu,
                                 const RhsStressFunction* Qf);

// The checks of joints on rectangular chords with tube braces run with a
// reinforcement of the chord (null: none).
int Run_RHS_Chord_Joint_Check(JointRecord* joint, int load_case, OLIFile* file,
                              const RhsChordReinforcement* reinforcement);
