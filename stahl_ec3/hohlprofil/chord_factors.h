// Chord factors and formulas that every joint family shares (EN 1993-1-8
// chapter 7): the chord stress ratio n and the stress function Q_f, the
// chord factors k_p (circular chords), k_n and k_m (rectangular chords),
// the chord utilisation U_0 and the overlap ratio λ_ov.  Each returns its value and,
// given an open print list, writes its formula line with the numbers.
//
// Forces in N, moments in Nmm, lengths in mm, stresses in N/mm²; forces
// print in kN and moments in kNm whatever the load table's unit.  Print
// level: 0 (or no print list) nothing, 1 and more the formula with the
// numbers it takes and its result, so that the line recomputes by hand
// (k_p and k_n with the stress ratio and the stress they come from); at 2
// and more the line of k_p stands on a line of its own.  A utilisation
// prints the value its verdict shows (1.0005 as 1.001).
//
// A value that cannot be determined (a section value, yield strength,
// partial factor, β or angle that leaves a division by zero) is returned as
// -1 and, with a print list, reported in red with the failure marker; no
// formula returns or prints an infinity or a NaN.  A caller that gets a
// negative value treats the check as not determinable.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The red line "<what> nicht ermittelbar" with the failure marker of a
// value that cannot be determined; returns the mark -1.
double Chord_Value_Not_Determinable(OLIFile* file, const char* what);

// The forces of the chord section a chord factor takes, with the section
// values its stress or resistance needs.  M is the moment in the joint's
// plane, Mz the one across it (only a spatial KT joint's plane of braces 1
// and 2 puts one on its chord); a tube's two moments act as one, (M² +
// Mz²)^½ on W.  The moduli are the elastic ones for a stress, the plastic
// ones for n and U_0.  A section that is not the governing end (whose
// forces the design forces print as N0,Ed and M0,Ed) is named after its
// line; one that is not, or carries a moment across, prints its stress
// term by term with its forces.
struct ChordStress {
  double N, M, Mz;      // N, Nmm, tension positive
  double A, W, Wz;      // mm², mm³; Wz read only with Mz
  bool round;           // a tube
  const ChordNodeRecord* node;  // the node the section is one of (null where the row has none)
  int section;          // its index there, which names it on a line
  bool design;          // the section is the governing end, of the design forces' N0,Ed and M0,Ed
};
// The name of the section s stands for ("Gurtende links", ...), null where
// it has no node.
const char* Get_Chord_Stress_Name(const ChordStress* s);
// The chord's stress section of the row (Get_Chord_Stress_Section) with the
// check's section values.
ChordStress Get_Row_Chord_Stress(const JointResultRecord* row, double A, double W, double Wz, bool round);
// The row's section in tension that the chord's tension stretches most
// where it is another (Get_Chord_Tension_Section), with the check's
// section values, into *tension; false where there is none.
bool Get_Row_Chord_Tension(const JointResultRecord* row, double A, double W, double Wz, bool round,
                           ChordStress* tension);

// n = N0/(A0 fy0/γM5) ± |M0|/(W0 fy0/γM5), N0 signed (tension positive);
// the moment adds its magnitude in the sense of N0 (compression when N0 is
// not a tension), since the face it compresses is not known.  A chord in
// tension under a moment has a face that the moment compresses as well
// (one face of an X joint always is): its ratio N0/N_pl - |M0|/M_pl goes
// into *pressed, with a line of its own after n's, and the Q_f of both
// faces is formed (Governing_Chord_Face).  Otherwise *pressed is n.
// The moment term is |M0|/M_pl,0 of a plane joint, with a moment across
// |M0|/M_pl,y,0 + |M0,z|/M_pl,z,0 of a box and (M0² + M0,z²)^½/M_pl,0 of a
// tube (s: plastic moduli).
// A section in tension besides (tension, not null) weakens the chord's
// stress function too: its ratio, with a line of its own after those of
// s, takes the place of the other face's where s is compressed, and of s's
// own where it is larger, so that the two values returned are those the
// faces and sections of the chord come down to (Governing_Chord_Face).
double Calc_Chord_Factor_n(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                           double* pressed = nullptr, const ChordStress* tension = nullptr);
// The chord face whose stress function governs a brace: of the ratios
// n[0] and n[1] (n and the pressed face's, the same where only one face
// is formed) the one with the smaller Q_f, each with the C1 of its sign
// (C1_compressed below n = -0.001, else C1_tension); the first on a tie,
// and one that is no number whenever there is.
struct ChordStressFace {
  double n, C1, Qf;
};
ChordStressFace Governing_Chord_Face(const double n[2], double C1_tension, double C1_compressed);
// Q_f = (1 - |n|)^C1, the chord stress function of CIDECT: 0 for a chord
// at or beyond its plastic resistance, NaN for an n that is no number.
double Calc_Chord_Stress_Function(double n, double C1);
// The numbers of a line "Q_f = (1-|n|)^C1 = (1-0.4393)^0.302 = 0.839":
// Q_f with three decimals, or the fewest more with which every resistance
// line that takes it recomputes (recomputing: the decimal counts with
// which all of them do, of Use_Recomputing_Decimals); |n| with three
// decimals, C1 with two, or each with as many more as make Q_f as printed
// recompute from them.
struct StressFunctionLine {
  FormulaNumber n, C1, Qf;  // n: |n|
};
StressFunctionLine Format_Chord_Stress_Function(double n, double C1,
                                                unsigned recomputing = FORMULA_ANY_DECIMALS);
// The end of a CIDECT "mit Q_u" line: ",  Q_f = (1-|n|)^C1 = (1-|n|)^C1
// in numbers = Q_f,  C1 = <C1_expression> = C1" and the line break, the
// exponent's symbol as given ("C1"), no expression for a constant C1.
void Print_Chord_Stress_Function(OLIFile* file, const char* exponent, const char* C1_expression,
                                 const StressFunctionLine* line);
// Q_u of a resistance R = Q_u·Q_f·unit whose line prints R with decimals
// (unit in the unit of R, kN or kNm): with three decimals, or the fewest
// more with which R recomputes from Q_u and from Q_f as line prints it.
FormulaNumber Format_Qu_Number(double Qu, const StressFunctionLine* line, double unit, int decimals);
// The same without formatting, for the lines before that take Q_f or Q_u
// as printed: Q_f of n and C1 as Format_Chord_Stress_Function prints it
// with the decimal counts in recomputing (with the tie's next digit where
// its line takes one), and the decimals of Q_u as Format_Qu_Number prints
// it beside Q_f as printed (rest: that Q_f times unit).
double Get_Printed_Stress_Function(double n, double C1, unsigned recomputing);
int Get_Qu_Decimals(double Qu, double rest, int decimals);
// k_p of Table 7.2 of the chord's prestress p, between 0 and 1: σ_p,Ed =
// -N_p/A0 + |M|/W_el,0 of a tube, (M² + Mz²)^½/W_el,0 with a moment
// across (EN 1993-1-8 1.5 leaves the braces' components out of it; the
// eccentricity moment, their moment, counts only outside the limits of
// 5.1.5(5): ChordPrestress).  Without a share the line names the end's
// own moment M0,Ed, or M0l,Ed or M0r,Ed (p->named); with one it prints
// the stress term by term and the moment with its share as node forms
// it, "(Gurtende rechts: M = M0r,Ed-H·e/2 = ... kNm, e/h0 > 0.25)" (node
// not null then).  The line continues the caller's.  A factor between 0
// and 1 prints with three decimals or the fewest more of the decimal
// counts in recomputing, those with which the resistance lines that take
// it recompute (Use_Recomputing_Decimals, Product_Recomputing_Decimals).
double Calc_Chord_Factor_kp(OLIFile* file, int level, const ChordPrestress* p, const ChordNodeRecord* node,
                            double A0, double Wel0, double fy0, double gM5,
                            unsigned recomputing = FORMULA_ANY_DECIMALS);
// k_n of Table 7.10, between 0 and 1, printed as k_p is, of the chord's
// largest compressive stress σ0,Ed = -N/A0 + |M|/W_el,0 (+ |Mz|/W_el,z,0,
// of a tube (M² + Mz²)^½/W_el,0) at the section s (elastic moduli).
double Calc_Chord_Factor_kn(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5, double beta,
                            unsigned recomputing = FORMULA_ANY_DECIMALS);
// k_m = 1.3·(1 - n) of Table 7.13 (a plate along a rectangular chord, the
// side walls under a plate across it), n = γM5·σ0/f_y0 of the chord's
// largest compressive stress, between 0 and 1, printed as k_p is; from
// result mode 2 on with n and σ0 ("mit n = 0.36425,  σ0 = 129.31 N/mm²"),
// each with the digits that bring the number after it back.
double Calc_Plate_Factor_km(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                            unsigned recomputing = FORMULA_ANY_DECIMALS);
// A chord factor k_p, k_n or k_m as its line prints it with the decimal
// counts in recomputing: a factor between 0 and 1 as its line reads, one
// held to 1 and any other (one not determinable) as it is.
double Get_Printed_Chord_Factor(double factor, unsigned recomputing);
// U_0 = (|N0|/N_pl,0,Rd)^exponent + |M0|/M_pl,0,Rd; the plain sum for an
// exponent of 0.001 or less; the moment term as n takes it (s: plastic
// moduli).
double Calc_Chord_Utilisation_U0(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                                 double exponent);
// U_0 of the chord end of the row's node for which it is largest (the
// governing end on a tie, and an end not determinable before any number),
// named where it is not the governing end.  A, W, Wz: plastic section
// values.
double Calc_Chord_Ends_Utilisation_U0(OLIFile* file, int level, const JointResultRecord* row, double A, double W,
                                      double Wz, bool round, double fy0, double gM5, double exponent);
// The line "f_y0 > 355 N/mm²: U_0/0.9 = U" of a chord whose resistances
// are 0.9 of their value (EN 1993-1-8 7.1.1(4)): U is the utilisation
// after the division, and the line names the yield strength of geometry g
// (chord strength fy0) that brings the 0.9, as Name_Chord_Reduction does.
void Print_Reduced_Chord_Utilisation(OLIFile* file, const JointGeometryRecord* g, double fy0, double U);
// λ_ov = q/p·100 in percent; 0 when the braces do not overlap or the
// overlapping brace is no hollow section.  Prints whenever a print list is
// given.
// With a use (a resistance line after it that takes λ_ov as printed), λ_ov
// prints with three decimals or as many more as make that line's result
// recompute, and printed is left λ_ov as printed.
double Calc_Overlap_Ratio(const JointGeometryRecord* geometry, OLIFile* file,
                          const FormulaUse* use = nullptr, double* printed = nullptr);
