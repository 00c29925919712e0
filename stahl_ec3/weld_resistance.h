// Resistance of the weld of a weld connection to EN 1993-1-8 4.5.3 and
// 4.7.1: the design shear strength f_vw,d and the resistance per unit
// length F_w,Rd of the simplified method, the forces on the throat from the
// section forces of plate 2, the resultant weld force, the two conditions of
// the directional method and the full-penetration butt weld.  Each function
// prints its formulas into the print list at the level it is given (0
// verdicts only, 1 short, 2 and more full), stores its results in the
// record and folds every utilisation into maxUtilisation.  The weld check
// driver (weld_check.h) calls them after its input check has set
// effectiveLength.
//
// Material of fillet, slot and plug welds: f_u and β_w of the plate with
// the lower tensile strength (plate 1 when both are equal); with the German
// annex a plate thicker than 40 mm takes its f_u of t ≤ 40 mm.
//
// A full-penetration butt weld is as strong as the weaker connected part
// (EN 1993-1-8 4.7.1): f_y/γM0, and never more than 0.9·f_u/γM2.  γM0 comes
// from the connection's factors, or from the active annex when they carry
// none.  Its acting value is the equivalent (σ² + 3τ²)^½: from the throat
// forces or stresses where the record has them, and in the simplified
// method with stresses (force mode 2) from resultantStress, which the
// caller therefore fills with the equivalent stress for such a weld.
//
// A result of 1 means that a value is negative or cannot be determined; a
// throat stress that cannot be determined leaves maxUtilisation at 1000 for
// the driver to report.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/weld_connection.h"
#include "stahl_ec3/weld_throat.h"  // Calc_Weld_Throat_Forces

// Marks of maxUtilisation.
inline constexpr double WELD_U_NOT_DETERMINABLE = -1.0;
inline constexpr double WELD_U_STRESSES_UNKNOWN = 1000.0;

// f_u and β_w of the weld by the material rule above; of two plates it
// returns the plate they are taken of.
void Get_Weld_Material(const WeldConnectionRecord* r, double* fu, double* betaW);
const PlateRecord* Get_Weld_Plate_Material(const PlateRecord* plate1, const PlateRecord* plate2, double* fu,
                                           double* betaW);
// f_vw,d = f_u/(√3·β_w·γM2) and f_1w,d = f_u/(β_w·γM2) in N/mm²; NaN when
// β_w·γM2 is not positive or f_u is no number.
double Weld_Shear_Strength(double fu, double betaW, double gM2);
double Weld_Condition1_Strength(double fu, double betaW, double gM2);

// f_vw,d = f_u/(√3·β_w·γM2) into fvwd; its line from level 2.  1 when it
// cannot be determined (β_w·γM2 not positive), reported in the print list.
int Calc_Weld_Shear_Strength(WeldConnectionRecord* r, OLIFile* file, int level);
// F_w,Rd = f_vw,d·a in N/m into resistanceForce; 1 when it is negative or
// cannot be determined.
int Calc_Weld_Resistance_per_Length(WeldConnectionRecord* r, OLIFile* file, int level);
// F_w,Ed into actingForce and resultantForce, σ_w,Ed into resultantStress;
// 1 when the force cannot be determined.
int Calc_Weld_Resultant_Force(WeldConnectionRecord* r, OLIFile* file, int level);
// Fillet and slot welds and butt welds that are not through-welded, by the
// simplified or (checkFlags bit 8) the directional method.
int Check_Fillet_Weld_Resistance(WeldConnectionRecord* r, OLIFile* file, int level, const char* uSub);
// Butt welds: full penetration against the weaker part, any other by the
// fillet weld check with its own throat.
int Check_Butt_Weld(WeldConnectionRecord* r, OLIFile* file, int level, const char* uSub);

// Print-outs of the resistance alone, for a caller that shows the strength
// of a weld without verifying it.  Nothing is printed at level 0, the
// parameters f_u and β_w from level 2 on.
//
// F_w,Rd of the record's weld into resistanceForce after clearing the
// results: f_vw,d·a for a fillet weld or a partial-penetration butt weld;
// for a through-welded butt weld the full-penetration resistance of
// Check_Butt_Weld on the throat t_eff that check takes (the weld's own
// throat is no input of such a weld).  Slot and plug welds return 0 at
// once.  1 when F_w,Rd is negative or cannot be determined.
int Print_Butt_Weld_Resistance(WeldConnectionRecord* r, OLIFile* file, int level);
// f_1w,d and f_vw,d of a weld between the two plates (material rule
// above) with γM2; -1 with the red "not determinable" line when β_w·γM2
// is not positive.
double Print_Weld_Condition1_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double gM2,
                                      OLIFile* file, int level);
double Print_Weld_Shear_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double gM2, OLIFile* file,
                                 int level);

// U = E/R of an acting value E against its limit R (> 0.001).  Folds U
// into maxUtilisation and, with a print list, writes the verdict line as
// the verdict on U shows it: format takes the indent, E·scale as a text,
// the sign of E against R, R·scale as a text (both with two decimals or
// as many more as make their quotient come out at the U shown), the U
// subscript, U and its sign against 1 (the two signs alike); the marker
// follows.  Returns U, or -1 when U is no number.
double Print_Weld_Verdict(WeldConnectionRecord* r, OLIFile* file, const char* format, double E,
                          double R, double scale, const char* uSub);
// The verdict of E against R with the cases of a limit R that is negative
// ("Fehler") or zero (no verdict; a failure when E acts): 1 on failure.
// name is the printed symbol of R.
int Check_Weld_Limit(WeldConnectionRecord* r, OLIFile* file, double E, double R, const char* name,
                     const char* format, double scale, const char* uSub);
// Check_Weld_Limit of actingForce against resistanceForce with the line
// "F_w,Ed = ... kN/m  <  F_w,Rd = ... kN/m  ⇒  U = ...".
int Check_Weld_Force_Limit(WeldConnectionRecord* r, OLIFile* file, const char* uSub);
// The red line "<what> nicht ermittelbar" with the failed marker.
void Print_Weld_Not_Determinable(OLIFile* file, const char* what);
