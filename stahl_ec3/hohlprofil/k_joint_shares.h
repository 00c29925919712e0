// The shares of a K or N joint's brace forces.  The K joint's formulas
// (EN 1993-1-8 Tables 7.2, 7.10, 7.12, 7.21, 7.24, the CIDECT guides)
// hold for braces whose components across the chord balance: what one
// brace pushes into the chord face the other pulls out of it.  A brace
// force that no other brace balances passes through the chord as in a T
// or Y joint.  So of braces of opposite signs whose components across the
// chord differ, the part of each brace's component that the other brace
// balances is verified by the K joint's formulas, the rest by the T or Y
// joint's formulas of the same brace in its own position and angle (of a
// DK joint's braces, which stand mirrored on both faces, by the X joint's
// formulas of the brace with its mirror), and the two utilisations of the
// brace add: the linear interaction N_K/N_Rd,K + N_T/N_Rd,T by which the
// CIDECT guides check a joint that carries its load partly as a K and
// partly as a T, Y or X joint, each N_Rd the smallest resistance of the
// modes its computation checks.  Added mode by mode alone, a share would
// escape a mode that one table leaves out where another governs (a T
// joint's brace failure beside its chord face), which the brace still
// passes with its whole force: on the safe side the braces' utilisations
// add, and the modes' fields hold their own sums for the results page.
// The guides' allowance that counts components within 20 % of each other
// as balanced is not taken: only the share that is balanced counts as
// balanced, on the safe side, and the utilisation moves without a step as
// a brace's force leaves 0.  Only on a channel chord, which no table
// verifies as a T joint, is it taken (channel_k_allowance.h).
//
// The rule reaches K and N joints, plane and spatial (each plane of a
// spatial K joint, and braces 1 and 2 of a spatial KT joint in theirs),
// and the faces of a DK joint; a plane KT joint's braces share by their
// sign groups (kt_sign_groups.h).
//
// The chord's checks that take the chord's forces (its factors k_n, k_p
// and n from the node's statics, the chord in the gap, the cross
// sections) and the welds keep the whole forces: only the brace-wise
// resistance checks take the shares.
//
// Forces in N, angles in degrees.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// The shares of braces 1 and 2 (positions 0 and 1).  With n_i = N_i·sin θ_i
// of opposite signs, the balanced component is n_b = min(|n1|, |n2|);
// brace i's K share is N_i,K = sign(N_i)·n_b/sin θ_i, its T share
// N_i,T = N_i - N_i,K, which is 0 for the brace whose component is the
// smaller.  Where the braces do not split (same signs, a brace without
// force, a rest within JOINT_NO_FORCE, an angle without a sine) K holds the
// whole forces and T 0.
struct KJointShares {
  bool split;       // a brace carries a share no other brace balances
  int unbalanced;   // that brace's position (0 or 1); -1 none
  double N[2];      // the whole forces N1,Ed and N2,Ed
  double sine[2];   // sin θ1, sin θ2 of braces that pull and push, else 0
  double K[2];      // N_i,K
  double T[2];      // N_i,T
};
KJointShares Split_K_Joint_Forces(double N1, double theta1, double N2, double theta2);
// The shares of the design forces N1,Ed and N2,Ed of the row at the angles
// of braces 1 and 2 of the geometry.
KJointShares Get_Row_K_Joint_Shares(const JointGeometryRecord* geometry, const JointResultRecord* row);

// Verifies the K joint of combination i of the run's working joint by the
// shares (split): the unbalanced share of its brace as a T joint (dk: the
// X joint of a DK joint's brace and its mirror) of that brace alone, then
// the balanced shares by the K joint's formulas (dk: the K joint of each
// face of a DK joint), and the sums of Add_K_Joint_Share_Utilisations
// into row i; of an overlap joint whose family checks the braces' own
// connection, each brace the larger of its sum and that check with its
// whole force (overlap_whole_forces.h).  With a print list it prints the
// shares, the computations and the sums.  The case copy is the K joint
// afterwards.  Returns 1 when
// row i's total is -1 afterwards (a computation no family takes, a
// resistance that cannot be determined).
int Check_K_Joint_By_Shares(JointProofRun* run, int i, OLIFile* file, const KJointShares* shares, bool dk);
// "  →  Berechnung als <what>: N_n,Ed = a kN[, ...]" of the forces N of
// the brace positions braces, purple, after a space where the working
// joint W prints in detail.
void Print_Share_Computation(OLIFile* file, const JointRecord* W, const char* what, const int* braces,
                             const double* N, int count);

// Of the utilisations of the K computation (k_row) and of the T or X
// computation (t_row) of braces 1 to brace_count, into sum: each brace's
// utilisation the sum of the two (U_i = U_i,K + U_i,T); the failure modes
// both check added mode by mode (chord face, or an I-section chord's web;
// punching shear; brace failure; web stiffeners), the side wall field the
// larger of the two (a K joint's chord shear of the brace and a T joint's
// side wall are different modes); the chord's checks the larger; the total
// folded of them.  A value that cannot be determined wins.  With a print
// list one line per brace that has both parts, naming the other
// computation's part by t_name ("T", "X") and the K computation's by
// k_name ("K", "KT" of a KT joint's); with standard_lines (the print list
// takes the lines of result mode 1 and more) with the purple line before
// them.
void Add_K_Joint_Share_Utilisations(int brace_count, const JointResultRecord* k_row, const JointResultRecord* t_row,
                                    JointResultRecord* sum, OLIFile* file, bool standard_lines, const char* t_name,
                                    const char* k_name = "K");

// "|N_n,Ed|·sin(θn) = a·b", the component across the chord of brace
// position k of the shares, into text, or with a factor other than 1
// "1.2·|N_n,Ed|·sin(θn) = 1.2·a·b": a and b with the decimals that make
// their product come out at shown (its value and decimals the caller's),
// which the caller prints after the text.
void Format_Share_Component(char* text, size_t size, const KJointShares* s, int k, double factor,
                            FormulaNumber* shown);

// How a brace's utilisation joins the parts of its computations: their
// sum, the larger of two, or the larger of the sum of two and a third.
enum BraceUtilisationJoin { JOIN_SUM, JOIN_LARGER, JOIN_LARGER_OF_SUM };
// The one line of a brace's utilisation of parts: "Strebe n:  U_n =
// <symbols> = a + b", "... = max(a, b)" or "... = max(a + b, c)" and the
// verdict on U ("= d  <  1  ok"), the parts with three decimals or the
// more that make the line recompute.  symbols names the parts as the
// caller formats them ("U1,K + U1,T", "max(U1,T, U1,ov)").
void Print_Brace_Utilisation_Parts(OLIFile* file, int n, const char* symbols, BraceUtilisationJoin join,
                                   const double* parts, double U);

// "Strebe n: N_n,Ed = N kN = K kN (ausgeglichen, <k>-Knoten) ± |T| kN
// (nicht ausgeglichen, <t>-Knoten)": how brace n's force N splits into
// the balanced share K (printed with K_decimals at least, as on the line
// that formed it) and the rest T (N).
void Print_Force_Split(OLIFile* file, int n, double N, double K, int K_decimals, double T, const char* k_name,
                       const char* t_name);
// Brace position k of the case copy alone as a joint of type `type` with
// force N, in position 1 under its own number; brace 1 or 2 of a K joint
// as a T joint keeps the other beside it in position 2 (pairedBrace), on
// which the chord's plates are judged.
void Make_Single_Share_Joint(JointProofRun* run, int k, int type, double N);
