// Verification of one load combination of the proof's working joint (the
// working copy of the proof run): the reduction factor µ of spatial joints (EN 1993-1-8
// Tables 7.7 and 7.19, or the CIDECT factors) or the user's factor, the
// partial computations a joint is split into (one plane of a spatial
// joint, the second plane, brace 3 of a KT joint as a T joint, the braces
// of a K joint with a wide gap or a large eccentricity as T joints, the
// braces of a DK joint as X joints or as a K joint by the signs of their
// forces, the shares of a K joint's brace forces that the other brace
// balances as the K joint and the rest as a T or X joint of its brace
// alone (k_joint_shares.h)), each on the case copy through the family
// dispatcher, the checks of DK joints (dk_joint.h), the folding of their
// results into the combination's row, the chord in the gap of a spatial K
// joint, the division of the joint's utilisations by µ and the total line
// of the combination.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// Verifies load combination load_case (0-based) of the run's working copy
// and leaves its results in that row, whose design forces the proof has
// formed for every check of the combination (Set_Load_Case_Design_Forces:
// the welds and the cross sections take them too); with a print list it
// prints the combination's proof under the heading "Nachweis eines
// geschweißten Hohlprofilknotens" at the run's heading level, with the
// combination's total line when nothing checked after the joint can raise
// the total.
// 0: verified, whatever the utilisation (also for a row the joint does not
// have);
// JOINT_CASE_NOT_DETERMINABLE: not verifiable, the total utilisation of the
// row is then -1 and its total line says why (a reduction factor of 0, no
// family for a partial computation, an enforced range of validity
// violated, a resistance that cannot be determined); JOINT_CASE_FAULT: the
// working copy has no load row for the combination, a fault of the
// program (the total is -1 as well).
enum { JOINT_CASE_NOT_DETERMINABLE = 1, JOINT_CASE_FAULT = 2 };
int Check_Joint_Load_Case(JointProofRun* run, int load_case, OLIFile* file);

// The total line of combination load_case where the welds or the cross
// sections are checked, to be printed after them: "Gesamt" with the total
// as they have raised it, which the result table reads, with the division
// by µ while the total is still the joint's, or, where a weld or cross
// section left it not determinable, the reason.  Only for a combination
// whose joint was verified (Check_Joint_Load_Case answered 0): a joint not
// determinable has printed its own total, which nothing raises.  Without
// welds and cross sections the joint's total is final and
// Check_Joint_Load_Case prints it; this prints nothing.
void Print_Load_Case_Total(const JointProofRun* run, int load_case, OLIFile* file);

// "U/µ" of a utilisation divided by µ: before (its value before the
// division) formatted into *printed_before so that divided by µ as the
// line of µ prints it, it comes out as *after (the divided value, with the
// decimals asked for, more where it lies on a rounding tie) is printed:
// as shown, or with more decimals.
void Format_Divided_By_Mu(double mu, double before, FormulaNumber* printed_before, FormulaNumber* after);

// Whether the braces of a K or N joint of geometry g with a gap are
// verified as two T joints as well as the K joint, beta its width ratio:
// its gap wide against the chord (g/b0 > 1.5·(1 - β) and g > t1 + t2),
// its eccentricity large (e/h0 > 0.25), or its braces parallel (their axes
// never meet); a ratio that is no number counts as large.  Never on a
// channel chord.
bool Is_Wide_K_Joint(const JointGeometryRecord* g, double beta);

// µ for the design forces of the row: the user's factor when one above
// 0.001 is given, 1 for a plane joint, else the factor of the spatial
// joint by type and chord kind; 0 where none applies (spatial DY, DK and
// frame corners, chords other than CHS and RHS).
double Calc_Joint_Reduction_Factor(const JointRecord* joint, const JointResultRecord* row);

// The chord in section I-I of the gap of a spatial K or KT joint with the
// design forces of fields 9 and 11 of row load_case:
// U = (N/N_pl,0,Rd)² + k·(V/V_pl,0,Rd)², k 1 (EN) or 0.5 (CIDECT), both
// resistances times 0.9 when the chord or a brace is above 355 N/mm²,
// folded into fields 49 and 63 of the row.  Returns U; 0 when the joint has no
// such section or no forces in it; -1 when a resistance cannot be
// determined.
double Check_Spatial_K_Gap_Section(JointRecord* joint, int load_case, OLIFile* file);
