// K joints on channel chords: those whose braces' components across the
// chord nearly balance, and those whose braces stand too close to
// parallel for the K joint's formulas.
//
// No table of EN 1993-1-8 verifies a T or Y joint on a
// channel chord, so the share of a brace that the other brace does not
// balance (k_joint_shares.h) has no formula there, and the combination
// would not be determinable however little that share is.  The CIDECT
// guides count a joint whose braces' components across the chord balance
// within 20 % as a K joint, verified by the K joint's formulas with the
// whole forces; on a channel chord that allowance is taken, beyond it the
// split stands (and the combination is not determinable).
//
// "Within 20 %" is read on the safe side: the larger component at most
// 20 % above the smaller one,
//   n_l <= 1.2·n_s,  n_i = |N_i,Ed|·sin θ_i,
// as the numbers are (a larger component on 1.2·n_s within the precision
// at which the data file keeps its numbers is on it); measured against
// the larger one (|n_l - n_s| <= 0.2·n_l, n_l <= 1.25·n_s) it would take
// more.  Only where the braces split (pull and push, not balanced within
// JOINT_NO_FORCE): braces that balance are a K joint anyway.
//
// Braces less than 10° apart (180° − θ1 − θ2 < 10° as the numbers are)
// or standing exactly parallel meet far off the chord or never: on other
// chords they are verified as T and Y joints, on a channel chord, which
// has none, nothing verifies them, and every combination of such a joint
// is not determinable, with the line that says why.  Braces 10° apart or
// more keep the K joint's formulas however far off the chord they meet
// (e/h0 > 0.25) and however wide their gap: on a channel chord those have
// no T joint to be verified as either.
//
// Forces in N.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

enum KJointAllowance {
  K_ALLOWANCE_NONE,    // not a channel chord, or braces that do not split
  K_ALLOWANCE_WITHIN,  // verified as a K joint with the whole forces
  K_ALLOWANCE_BEYOND,  // the split stands
};

// The allowance of the K joint of geometry g whose braces' forces split
// as s holds.
KJointAllowance Get_K_Joint_Allowance(const JointGeometryRecord* g, const KJointShares* s);

// The purple lines of an allowance within or beyond, the components with
// their numbers (the larger first):
//   "K-Knoten, Gurt aus U-Profil: |N2,Ed|·sin(θ2) = 120.00·0.7071 = 84.85
//    kN ≤ 1.2·|N1,Ed|·sin(θ1) = 1.2·100.00·0.7071 = 84.85 kN"
// and what follows of it.
void Print_K_Joint_Allowance(OLIFile* file, const KJointShares* s, KJointAllowance allowance);

// Whether braces 1 and 2 of the K joint of geometry g on a channel chord
// stand less than 10° apart or parallel: nothing verifies them there.
bool Are_Channel_Braces_Close(const JointGeometryRecord* g);
// The purple lines of such braces, of the angles as the check takes them:
//   "K-Knoten, Gurt aus U-Profil: Streben parallel (θ1 + θ2 = 90.0° +
//    90.0° = 180°)"
//   "  ⇒  Berechnung als T-Knoten, auf einem Gurt aus U-Profil nicht
//    geregelt"
// ("Streben fast parallel (180° - θ1 - θ2 = 180° - 85.0° - 90.0° = 5.0° <
// 10°)" of braces less than 10° apart), and what helps: "Abhilfe:
// Streben, deren Achsen mindestens 10° einschließen, oder ein Gurt aus
// Hohl- oder I-Profil".
void Print_Channel_Close_Braces(OLIFile* file, const JointGeometryRecord* g);
