// Basic components of bolted and welded beam-to-column joints (EN 1993-1-8
// 6.2, numbered as in its Table 6.1): component names, the shear
// interaction factor ω and the buckling factor ρ of the column web, the
// shear area of a column web with supplementary web plates and the rules
// for those plates, bolt rows beside stiffeners and flanges, the minimum
// length of a stiffener, and the lines for an equivalent T-stub that
// cannot be computed.  Library routines: no check of the module calls them.
//
// Lengths in mm, stresses N/mm², forces N; printed in mm, cm², kN.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_plate.h"

enum {
  BOLT_ROW_TABLE = 20,  // bolt rows and stiffeners (flanges count) one check takes
};

// The name of component number (short or long form) in the component-name
// text, which the next call overwrites; "Grundkomponente %d" for a number
// without a name.
const char* Get_Component_Name(int number, int shortForm);
// "Grundkomponente %d" in the component-name text; the first two arguments
// are not read.
const char* Format_Component_Number(int ignored1, int ignored2, int number);

// Section moduli of a rectangle t × h about its strong axis: t·h²/6, t·h²/4.
double Calc_Elastic_Modulus_Rect(double t, double h);
double Calc_Plastic_Modulus_Rect(double t, double h);

// ω of the column web by the transformation parameter β (EN 1993-1-8
// Table 6.3) with ω1, ω2 from b_eff,c·t_wc/A_vc; −1 when β lies below 0 or
// above 2 or ω cannot be determined (no shear area).  Printed from detail 1.
double Calc_Shear_Interaction_Factor(double beff, double twc, double Avc, double beta, OLIFile* file, int detail);
// ρ of the column web in transverse compression: 1 up to λ_p = 0.72 (with
// 0.001 tolerance), else (λ_p − 0.2)/λ_p²; −1 when λ_p cannot be
// determined.  Printed from detail 1.
double Calc_Web_Buckling_Factor(double beff, double dwc, double E, double twc, double fy, OLIFile* file, int detail);
// Returns A_wp; nothing else is read.
double Get_Web_Panel_Area(double Awp, int unused, double a, double b, double c, double d, OLIFile* file, int detail);
// A_vc increased by b_s·min(t_s, t_wc) for a web plate (t_s below 0.1 mm
// counts as t_wc); A_vc alone without plate.  unused has no effect.
// Printed from detail 1 (the result), 2 (the derivation).
double Calc_Reinforced_Shear_Area(double Avc, int plates, double bs, double ts, double unused, double twc,
                                  OLIFile* file, int detail);
// The constructive rules of a supplementary web plate (thickness, width,
// length, strength) with throat a_s, web thickness t_wc, the web's depth
// between the fillets d_c and its height h_wc, the column's material (null:
// the plate's for ε, no strength rule), b_eff,c, b_eff,t and l_s,min.
// Failed rules make the EC 3 advice pending in advice_pending, unless null
// (with markers: the EC 3 marker),
// passed ones are printed only with allLines.  1 when the plate is wider
// than h_wc; without markers that also prints the advice line.
int Check_Web_Plate_Dimensions(const PlateRecord* plate, double as, double twc, double dc, double hwc,
                               const MaterialRecord* column, double beffc, double befft, double lsmin,
                               int markers, OLIFile* file, int unused, int allLines, EC3AdviceRecord* advice_pending);

// Bolt rows along a column beside stiffeners.  Row 1 lies at max(first,
// 0), stiffener 1 at offset + max(first, 0), each further one at the
// previous plus its spacing (spacings[i − 1] before item i).  Stiffener j
// occupies the zone of half-width w_j/2 + c/2 + v_j about its position; w
// and v hold at least one entry.
//
// 1 when the first row lies in the first stiffener's zone, when more than
// one row lies above it, or when a row lies inside any stiffener's zone
// (each with a red line and, with messageBoxes, a box); also 1, checking
// nothing, for more than BOLT_ROW_TABLE rows or stiffeners.  0 otherwise.
int Check_Bolt_Rows_at_Stiffeners(const int* rows, const double rowSpacings[], double first, int stiffeners,
                                  const double stiffenerSpacings[], double offset, const double w[],
                                  const double v[], double c, OLIFile* file, int messageBoxes);
// Cuts *rows (two or more, with at least one stiffener) to the leading rows
// that lie above the last stiffener's zone.  1, leaving *rows, for more
// than BOLT_ROW_TABLE rows or stiffeners; 0 otherwise.
int Count_Bolt_Rows_Above_Last_Stiffener(int* rows, const double rowSpacings[], double first, int stiffeners,
                                         const double stiffenerSpacings[], double offset, const double w[],
                                         const double v[], double c);
// out[0] = x0, out[i] = out[i − 1] + spacings[i − 1]; nothing for n < 1.
void Fill_Positions_from_Spacings(int n, double out[], double x0, const double spacings[]);

// l_min = 0.5·F_Rd/(t·τ_Rd) + r with τ_Rd = f_y/(√3·γM0) against the
// stiffener's length; 1 when it is shorter (by more than 0.001 mm) or the
// input is unusable (γM0, t or f_y below 0.001, no stiffener: no print).
// stiffener selects the symbols' subscript "st" (else "R"); subscript is
// the caller's for t and f_y.
int Check_Stiffener_Min_Length(int stiffener, const PlateRecord* plate, double r, double t, double FRd, double fy,
                               double gM0, const char* subscript, OLIFile* file, int detail);
// 1 when 0.001 < x < 2.499.
int Is_Ratio_Below_2_5(double x);
// One red line each: the effective length or the resistance of the
// equivalent T-stub cannot be determined.
void Print_TStub_Length_Failure(OLIFile* file);
void Print_TStub_Resistance_Failure(OLIFile* file);
