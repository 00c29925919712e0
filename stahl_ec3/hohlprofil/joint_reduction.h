// The 0.9 of high-strength steel on the static resistances of a joint
// (EN 1993-1-8 7.1.1(4)), one threshold for every family.  The standard
// reduces the resistances of a joint whose members are of a nominal yield
// strength above 355 N/mm², whichever member that is: a resistance of a
// brace takes the chord's and the brace's yield strengths, a resistance of
// the chord the chord's and those of the braces that load it.
#pragma once

#include <cstddef>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// A nominal yield strength above this (N/mm²) reduces a joint resistance
// by 0.9.
inline constexpr double JOINT_REDUCED_STRENGTH = 355.001;

// 0.9 when the chord's or the member's yield strength exceeds the
// threshold, else 1.
double Get_Joint_Reduction(double fy0, double fyi);

// The factor of a chord resistance of the joint: 0.9 when the chord's yield
// strength fy0 or that of a brace in use exceeds the threshold, else 1.
// symbol (size bytes, may be null) gets the print name of the yield
// strength that brings it, "f_y0" for the chord, else "f_y<n>" of the
// first such brace by its printed number; empty for a factor of 1.
double Get_Chord_Reduction(const JointGeometryRecord* geometry, double fy0, char* symbol, size_t size);
