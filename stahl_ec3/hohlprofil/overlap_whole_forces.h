// An overlap's braces with their whole forces.  The brace failure of an
// overlap joint (the overlapping brace by b_eff and b_e,ov, EN 1993-1-8
// Tables 7.10, 7.12 and 7.21, the CIDECT formulas of a tube chord; the
// overlapped brace by the overlapping one's efficiency) is the failure of
// the brace's own connection, partly on the chord and partly on the other
// brace: it carries the brace's whole force whatever the balance of the
// forces across the chord.  Where the K joint's formulas do not take the
// whole forces (braces whose components across the chord differ, which
// are verified by their shares; braces of one sign or a brace without
// force, which are verified as T joints), the overlap's own checks run
// once more as the K joint with the whole forces, and each brace's
// utilisation is the larger of the two:
//   U_i = max(U_i,K + U_i,T, U_i,ov)   or   U_i = max(U_i,T, U_i,ov),
// U_i,ov the brace's utilisation in that computation.  Its checks count
// with their values mode by mode (the brace failure field is the larger
// of the two, and so the chord's local yielding of the CIDECT formulas,
// which takes the chord's forces in either computation); the shares' sum
// stays for the chord's modes.  A brace without force changes nothing.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// Whether the family that verifies the joint's K joint checks its
// overlapping braces by their own connection: a K or N joint of two
// hollow-section braces that overlap, on a rectangular chord (Tables 7.10
// and 7.12, reinforced or not) or an I-section chord (Table 7.21), on a
// tube chord by the CIDECT formulas (EN 1993-1-8 Table 7.2 has only the
// chord face there).  A channel chord verifies its braces only as the K
// joint of their whole forces.
bool Has_Overlap_Brace_Checks(const JointRecord* joint);

// The overlap's own checks of combination i of the run's working joint:
// the case copy as the K joint with the braces' whole forces, whatever
// their signs, its results into whole.  With a print list it prints the
// line that names the computation and its forces (result mode 1 and
// more) and the computation.  Returns 1 when whole's total is -1
// afterwards.
int Check_Overlap_Whole_Forces(JointProofRun* run, int i, OLIFile* file, JointResultRecord* whole);

// The overlap's two braces: braces 1 and 2 of its K joint (the record of
// a K joint may hold a third brace's place, which is no part of it).
enum { OVERLAP_BRACES = 2 };

// Each brace's utilisation of row the larger of its parts and its
// utilisation with the whole force: whole merged into row, mode by mode
// (Merge_Joint_Results_Max), of the overlap's two braces.  The parts are
// U_K[k] + U_T[k] (U_K null: U_T alone), as row holds them; t_name names
// the other computation's joint.  With a print list one line per brace
// that has a part beyond the K joint's ("Strebe 1:  U1 = max(U1,K + U1,T,
// U1,ov) = ..."), with standard_lines (the print list takes the lines of
// result mode 1 and more) after a purple line that says how they join.
void Judge_Overlap_Braces(const double* U_K, const double* U_T, const JointResultRecord* whole, JointResultRecord* row,
                          OLIFile* file, bool standard_lines, const char* t_name);

// After the braces of an overlap joint of combination i were verified as
// T joints by the sign rules of K joints (of one sign, or one brace
// without force): the overlap's own checks with the whole forces, judged
// with the T joints' utilisations into the working joint's row i.
// Nothing for any other joint.  Returns 1 when row i's total is -1
// afterwards.
int Check_Overlap_Of_T_Joints(JointProofRun* run, int i, OLIFile* file);
