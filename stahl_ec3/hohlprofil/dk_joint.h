// DK joints: two braces standing as a K on one face of the chord and
// mirrored on the opposite face (braces 3 and 4, with the same forces),
// all meeting on the chord's axis; EN 1993-1-8 Table 7.6 for circular
// chords, Table 7.15 for rectangular ones.  Braces of one sign load the
// chord's section together: N1,Ed·sin θ1 + N2,Ed·sin θ2 <= Nx,Rd·sin θx,
// Nx,Rd·sin θx the larger of the braces' X-joint resistances times their
// sines.  Braces of opposite signs are a K joint on each face, whose chord
// in the gap carries its axial force and shear:
// (N0,Ed/Npl,0,Rd)² + (V0,Ed/Vpl,0,Rd)² <= 1.
//
// This file keeps the rules, their lines and their results; the load-case
// driver runs the partial computations (each brace as an X joint, the
// braces as a K joint) that give them their resistances.
//
// Forces in N, lengths in mm, angles in degrees; lines print kN.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The rule the brace forces of a combination call for.
enum DkRule {
  DK_SAME_SIGN,       // both braces compressed, or both in tension
  DK_OPPOSITE_SIGNS,  // one brace compressed, the other in tension
  DK_UNLOADED_BRACE,  // a brace without axial force: each brace as an X joint
  DK_OUTSIDE_TABLES,  // members no table of DK joints covers
};

// The rule for the design forces N1,Ed and N2,Ed of the row (fields 4 and
// 5): hollow-section braces on a circular chord (circular braces) or on a
// rectangular chord without reinforcing plates; a force within
// ±JOINT_NO_FORCE has no sign.
DkRule Get_DK_Rule(const JointRecord* joint, const JointResultRecord* row);
// The line saying which rule applies and why, with a print list in every
// result mode (members outside the tables in red with the failure marker).
void Print_DK_Rule(const JointRecord* joint, const JointResultRecord* row, DkRule rule, OLIFile* file);

// The axial resistances an X-joint check formed for brace position k of
// its row (chord face, punching shear, brace failure, side wall, in that
// order, as far as formed), and the smallest of them; N is NAN when none
// was formed or one could not be determined.
struct DkBraceResistance {
  int count;
  double mode[4];
  double N;
};
DkBraceResistance Get_DK_Brace_Resistance(const JointResultRecord* row, int k);

// Braces of one sign in combination load_case of the joint, against the
// resistances of braces 1 and 2 as X joints:
// U = (|N1,Ed| sin θ1 + |N2,Ed| sin θ2)/max(N1,Rd sin θ1, N2,Rd sin θ2),
// raised into the joint-level field 49, the brace totals of both braces
// and the total.  Returns U, or -1 when a resistance is missing.
double Check_DK_Same_Sign(JointRecord* joint, int load_case, const DkBraceResistance Rd[2],
                          OLIFile* file);
// The chord in the gap of braces of opposite signs in combination
// load_case: N^I = the larger in magnitude of N0l + 2·N1 cos θ1 and
// N0r + 2·N2 cos θ2 (the braces' components along the chord of both faces
// add), V^I = the larger of V0l and V0r (the brace forces across the chord
// of the two faces balance), into fields 9 and 11;
// Npl,0,Rd = A0 fy0/γM5, Vpl,0,Rd = Av fy0/(√3 γM5) with the shear area
// of k_joint, the geometry of the K joint the braces were verified as;
// both times 0.9 when the chord or a brace is above 355 N/mm².  U raised
// into fields 49 and 63; returns U, or -1 when a resistance cannot be
// determined.
double Check_DK_Gap_Section(JointRecord* joint, int load_case, const JointGeometryRecord* k_joint,
                            OLIFile* file);
