// The width ratio β of a joint: the one place that says how the braces'
// sizes are set against the chord's, for the proof's line, the chord
// factors, the limits of validity and the resistance formulas alike.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// β of the braces of g on a chord face of width c0: of one brace its width
// across the joint plane over c0 (b1/b0, d1/d0, a plate's or an I-section's
// flange width); of the braces of a K, N or KT joint the mean of their
// widths and depths, (b1+b2+h1+h2)/(4 b0) of rectangular braces (of all
// three in a plane KT joint; of braces 1 and 2, the K joint of their
// plane, in a spatial one), which for tubes is (d1+d2)/(2 d0); of the two or
// three braces of other joints the mean of their widths.  0 for a brace
// kind and count that have none, NaN when c0 is not positive.  On 1, 0.85
// or 0.2 within the precision of the data file (LIMIT_FILE_PRECISION) it
// is exactly that value; off it by more it is as its numbers are.
double Calc_Width_Ratio(const JointGeometryRecord* g, double c0);

// The letter of the chord's width c0 that β and η are taken over, as the
// proof names it with the index 0: d0 of a tube, b0 of a box, of an
// I-section's flange and of a channel's web (b0* = b0 - 2(t_f + r) is
// formed of it, and h0 is the channel's depth in the joint plane), h0 of
// any other chord.
const char* Get_Chord_Width_Symbol(const JointGeometryRecord* g);

// β of one brace k alone on a chord face of width c0 (its width across the
// plane over c0), snapped as above.
double Calc_Brace_Width_Ratio(const JointGeometryRecord* g, int k, double c0);

// A width ratio on 0.2, 0.85 or 1 within the precision at which the data
// file keeps its dimensions is that bound; one off it by more stays on its
// own side, so that the branch of the formulas and the limits take it as
// its numbers are.
double Snap_Width_Ratio(double beta);

// The resistance lines printed after the β line (and the η line after it)
// that take β or η, or both, and print only their formula and result,
// kept as the sets of decimal counts (of Use_Recomputing_Decimals) with
// which β and η as printed make every one of them recompute: each line
// noted narrows them, so that β and η print with the digits all of them
// need, however many they are.  A line that takes both recomputes from
// β as its line prints it and η as its own does: η's counts are kept for
// each count β may print with.
struct BetaUses {
  double beta;           // β as the lines take it
  unsigned recomputing;  // the decimal counts with which every line noted recomputes
  int betaDecimals;      // the decimals of β's line without lines after it
  double eta;            // η as the lines take it, 0 where none does
  // η's decimal counts with which every line noted that takes η
  // recomputes, β printed with the decimals of the index.
  unsigned etaRecomputing[FORMULA_MOST_DECIMALS + 1];
  // The line noted last: the combinations after it mostly note the same
  // line again, which narrows nothing.
  FormulaOfPrinted lastFormula;
  double lastParam[4];
  int lastDecimals, lastRatios;
};

// No line noted yet for the lines that take beta and eta.
void Start_Beta_Uses(BetaUses* uses, double beta, double eta = 0.0);

// Notes a line that takes β: its result worked from β as printed
// (printed[0]) by formula with its constants param (count of them, exact
// from the input and the combination's chord factors), printed with
// decimals.
void Note_Beta_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals);
// The same of a line that takes η (printed[0]), and of one that takes
// both (printed[0] β, printed[1] η).
void Note_Eta_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals);
void Note_Ratios_Use(BetaUses* uses, FormulaOfPrinted formula, const double* param, int count, int decimals);

// β and η with the digits the lines noted in uses need: β with those of
// Format_Width_Ratio or more, η with three or more.
void Format_Used_Ratios(const BetaUses* uses, FormulaNumber* beta, FormulaNumber* eta);

// β and η of the working joint as their lines printed them, for the
// checks after them: a chord factor or a Q_u whose line takes them chooses
// its own digits with them as printed.
struct ShownRatios {
  double beta, shownBeta;  // β exactly and as printed
  double eta, shownEta;    // η likewise, 0 where none is printed
};
// β or η as its line printed it where the value is the joint's and the
// proof has printed it; else the value itself.
double Get_Shown_Beta(const JointRecord* joint, double beta);
double Get_Shown_Eta(const JointRecord* joint, double eta);
// Whether beta, or beta or eta, as a partial computation's lines take
// them, is not what the proof printed before the combinations (while the
// proof collects their digits, what it is about to print); true where it
// prints none.
bool Differs_From_Proof_Beta(const JointRecord* joint, double beta);
bool Differs_From_Proof_Ratios(const JointRecord* joint, double beta, double eta);

// The line "Beiwert η = <symbol>/<chord symbol> = <value>" of η: with
// three decimals, or as many more as the lines noted in uses need (uses
// may be null); η as printed into *shown.
void Print_Joint_Eta(OLIFile* file, const char* formula, double eta, const BetaUses* uses, double* shown);

// β of the joint on its chord with the line "Beiwert β = <formula> =
// <value>" (file may be null): 0 for a brace kind and count that have
// none, -1 with a red line when the chord has no width.  With uses, β
// prints with the digits those lines need to recompute from it, at least
// those of Format_Width_Ratio.
// With shown, β as printed into it.
double Calc_Joint_Beta(const JointGeometryRecord* g, OLIFile* file, const BetaUses* uses = nullptr,
                       double* shown = nullptr);

// β as a line prints it, into text (returned): with three decimals, or as
// many more as it takes to show on which side of 0.2, 0.85 and 1 it lies,
// so that the reader takes the branch of the formulas the check took
// (0.8495 prints 0.8495, not 0.850).
const char* Format_Width_Ratio(char text[LIMIT_TEXT_SIZE], double beta);
