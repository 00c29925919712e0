// The sign groups of a KT joint: braces 1 and 2 as a K joint with brace 3
// between them, all three on one chord face.  They reach plane KT joints
// alone: a spatial KT joint's brace 3 stands on another face, in a plane
// of its own, and is the T joint there, braces 1 and 2 the K joint of
// theirs (the load-case driver).  EN 1993-1-8 Tables 7.6 and
// 7.13 verify that face by the braces' components across the chord taken
// by sign: the components N_i·sin θ_i of the braces that push added, those
// of the braces that pull added, each sum against N1,Rd·sin θ1, the K
// joint's chord face resistance with the width ratio of all three braces
// ((d1+d2+d3)/(3 d0), (b1+b2+b3+h1+h2+h3)/(6 b0)).  N1,Rd·sin θ1 does not
// depend on which brace is "1": the K joint's face resistance goes with
// 1/sin θ.  Braces of one sign that stand side by side on the face add
// whatever the other group carries, so the rule holds whichever positions
// the signs stand in and whatever a brace without force leaves.
//
// The K joint's formulas hold for groups that balance across the chord.
// Where the sums of the groups differ, the part of each group that the
// other balances is verified by the KT joint's formulas and the rest of
// the larger group's braces as T joints, each brace's two utilisations
// added, as the shares of a K joint are (k_joint_shares.h); the braces of
// the larger group share the balanced part in proportion to their
// components.  The standard's check with the whole forces is made as well,
// and each brace and mode takes the larger of the two: the joint is never
// held to less than either rule.
//
// Forces in N, angles in degrees; brace positions 0 to 2.
#pragma once

#include <cstddef>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

enum { KT_BRACES = 3, KT_FORMULA_SIZE = 400 };

/* ---- the rule ---- */

// The groups of the braces' whole forces.  A force within ±JOINT_NO_FORCE
// has no sign and belongs to no group.  Where the groups' rest (the larger
// sum less the smaller, shared out) leaves no brace more than
// JOINT_NO_FORCE, or a brace with force stands at an angle without a
// sine, nothing splits: the balanced shares K are the whole forces and the
// rests T are 0.
struct KTSignGroups {
  int sign[KT_BRACES];      // -1 pushes, +1 pulls, 0 without force
  double N[KT_BRACES];      // the whole forces N_i,Ed
  double sine[KT_BRACES];   // sin θ_i
  double sum[2];            // Σ|N_i,Ed|·sin θ_i of the braces that push [0] and pull [1]
  double balanced;          // the smaller sum, which the other group balances
  int larger;               // the group of the larger sum (0 push, 1 pull); -1 none
  bool split;               // a brace carries a rest no other group balances
  double K[KT_BRACES];      // the balanced shares N_i,KT
  double T[KT_BRACES];      // the rests N_i,T = N_i - N_i,KT
};
KTSignGroups Split_KT_Joint_Forces(const double N[KT_BRACES], const double theta[KT_BRACES]);
// The groups of the row's design forces N1,Ed to N3,Ed at the angles of
// the geometry's braces.
KTSignGroups Get_Row_KT_Sign_Groups(const JointGeometryRecord* geometry, const JointResultRecord* row);

/* ---- the chord face of a KT joint, as the families verify it ---- */

// The braces (positions) of one sign of a family's forces, in the order of
// their printed numbers.
struct KTFaceGroup {
  int count;
  int k[KT_BRACES];
};
// The groups of the forces N (positions 0 to 2) of the geometry: those that
// push first, then those that pull; each with at least one brace.  Returns
// their count, 0 to 2.
int Get_KT_Face_Groups(const JointGeometryRecord* geometry, const double N[KT_BRACES], KTFaceGroup groups[2]);

// One brace's share of a KT joint's chord face: its printed number, axial
// force and sin θ.
struct KTBraceTerm {
  int n;
  double N, s;
};
// The load Σ|N_i,Ed|·sin θ_i of a group's braces (terms by position) and
// the resistance N_r,Rd·sin θr of brace r it is set against (N).
struct KTLoad {
  double load, R;
};
KTLoad Get_KT_Group_Load(const KTBraceTerm* terms, const KTFaceGroup* group, const KTBraceTerm* r, double NRd);
// "U_a = U_b = (|N_a,Ed|·sinθa+|N_b,Ed|·sinθb)/(N_r,Rd·sinθr)" of the
// group's braces (terms by position), one brace without the brackets, and
// " = " with the same in numbers (kN, sines to four decimals, or more where
// the utilisation needs them to recompute).  Into text; returns text.
const char* Format_KT_Group_Utilisation(char* text, size_t size, const KTBraceTerm* terms, const KTFaceGroup* group,
                                        const KTBraceTerm* r, double NRd);
// The heading of the check, "Nachweis Flanschversagen des Gurtstabs im
// KT-Knoten: Σ|N_i,Ed|·sinθi je Vorzeichen ≤ N_r,Rd·sinθr", into text.
const char* Format_KT_Face_Heading(char* text, size_t size, int r);

/* ---- the KT joint of a load combination ---- */

// Verifies the KT joint of combination i of the run's working joint (the
// case copy prepared for the combination) by the sign groups: the KT joint
// with the whole forces, and where the groups do not balance the rests as
// T joints and the balanced shares as the KT joint, their utilisations
// added; each brace and mode of row i the larger.  With a print list it
// prints the groups, every computation, the sums and the larger values.
// Returns 1 when row i's total is -1 afterwards.
int Check_KT_Joint_By_Sign_Groups(JointProofRun* run, int i, OLIFile* file);
