// The levers of the braces' forces about the foot of a K or N joint's
// node, the point of the chord's axis over which the braces' node stands,
// for the chord's moments there: of braces whose axes meet e off the
// chord's axis, and of braces standing parallel, whose axes never meet,
// the limit of braces closing to parallel; and the line of the distance
// that limit takes.
//
// A brace's force N_i acts along its axis: about the foot it has the
// moment N_i·a_i, its lever a_i = lever·u_i.  Where the axes meet e beyond
// the chord's axis, lever = e and u_i = cos θ_i (e·N_i·cos θ_i).  As two
// braces close to parallel (θ1 + θ2 → 180°) e grows without bound while
// their cosines go to 0 about 90°, and e·cos θ_i tends to the distance
// along the chord's axis from the foot to where brace i's axis crosses
// it.  Where that limit lies depends on how the braces close: the foot
// stands midway between the two crossings, s apart, where both close
// alike (θ1 = θ2 → 90°), and on brace j's crossing where brace j stands at
// 90° and the other closes to it.  The jump of the chord's moment at the
// node, the moment of all the braces' forces about the foot, lies between
// those one-sided limits: of two braces whose components across the chord
// are n1 = N1·sin θ1 and n2 = N2·sin θ2, -n1·s with the foot on brace 2's
// crossing and n2·s with it on brace 1's, the symmetric limit (n2 - n1)·s/2
// their mean.  Braces standing exactly parallel take one of the one-sided
// limits: the foot on brace j's crossing, lever = s, u_j = 0 and the other
// brace's u_i = sin θ_i (e·cos θ_i = e·cot θ_i·sin θ_i, the crossing's
// distance s times the sine).  The proof proves each combination under
// both and keeps the one under which it ends with the larger utilisation
// (joint_proof.cpp), so that braces at 90° and 90° are never proved below
// either neighbour at 90° and 89.99° or 89.99° and 90°; the node formed
// outside a proof, or of two limits that end alike, takes the one whose
// chord ends are the more stressed (Form_Chord_Node).  The jump F·lever with F = -Σ ±N_i·u_i is
// then the moment of the other brace's component about the foot, the real
// statics of the chord between the braces (n·s of two that balance,
// N1·sin θ1 = -N2·sin θ2 = n, whichever foot).
//
// Lengths in mm.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

struct NodeLevers {
  bool parallel;  // braces 1 and 2 standing parallel: the limit
  double lever;   // e, or s of parallel braces; 0 where the joint puts no eccentricity moment on its chord
  double s;       // of parallel braces the distance of their axes along the chord's axis, else 0
};

// The levers of the joint of geometry g (Get_Node_Levers_Of below) where
// its eccentricity moment is on (moment_on), else none: a K or KT joint
// whose braces meet off the chord's axis (|e| above 0.001 mm), or a K or N
// joint whose braces 1 and 2 stand parallel with a gap between them.  A
// KT joint's braces 1 and 2 standing parallel leave brace 3 no node to
// stand at, and parallel braces with the eccentricity avoided or
// overlapping lie in each other: the data check refuses those, and they
// get none here.
NodeLevers Get_Node_Levers(const JointGeometryRecord* g, bool moment_on);
// The unit u of the lever of a brace at angle (degrees) of the levers l:
// cos θ, or of parallel braces sin θ (0 of the brace on whose crossing the
// node's foot stands, which the node of each combination chooses).
double Get_Lever_Unit(const NodeLevers* l, double angle);

// s = h1/(2·sin θ1) + g + h2/(2·sin θ2), the distance along the chord's
// axis between where the axes of braces 1 and 2 standing parallel cross
// it, h the braces' depths in the joint's plane, g the gap between their
// toes: the axes cross the face h/(2·sin θ) from the toes, and the axis
// from there (the term (h0/2)·(cot θ1 + cot θ2) of braces that meet
// vanishes for parallel ones).  NaN where a brace lies on the chord.
double Get_Parallel_Braces_Distance(const JointGeometryRecord* g);
// "Abstand der Strebenachsen auf der Gurtachse s = h1/2+g+h2/2 = 50.00+
// 40.00+50.00 = 140.00 mm" of such braces (d of tubes; at angles other than
// 90° "h1/(2·sin(θ1))+g+h2/(2·sin(θ2)) = 50.77+..."), the terms with the
// decimals that make s recompute, a line of its own headed by the joint
// type's name.
void Print_Parallel_Braces_Distance(OLIFile* file, const JointGeometryRecord* g);
