// The 0.9 of high-strength steel on the static resistances of a joint
// (EN 1993-1-8 7.1.1(4)), one threshold for every family.  The standard
// reduces the resistances of a joint whose members are of a nominal yield
// strength above 355 N/mm², whichever member that is: a resistance of a
// brace takes the chord's and the brace's yield strengths (the overlapping
// brace's the overlapped brace's as well), a resistance of the chord the
// chord's and those of the braces that load it.
#pragma once

#include <cmath>
#include <cstddef>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// A nominal yield strength above this (N/mm²) reduces a joint resistance
// by 0.9.
inline constexpr double JOINT_REDUCED_STRENGTH = 355.001;
inline constexpr double JOINT_HIGH_STRENGTH_FACTOR = 0.9;

// 0.9 when the chord's or the member's yield strength exceeds the
// threshold, else 1.
inline double Get_Joint_Reduction(double fy0, double fyi) {
  return std::fmax(fy0, fyi) > JOINT_REDUCED_STRENGTH ? JOINT_HIGH_STRENGTH_FACTOR : 1.0;
}

// The factor of a chord resistance of the joint: 0.9 when the chord's yield
// strength fy0 or that of a brace in use exceeds the threshold, else 1.
// Inline: the chord checks of every combination ask for it.
inline double Get_Chord_Reduction(const JointGeometryRecord* g, double fy0) {
  bool high = fy0 > JOINT_REDUCED_STRENGTH;
  for (int k = 0, n = Get_Braces_In_Use(g); k < n && !high; ++k)
    high = g->braces[k].profile.material.fy > JOINT_REDUCED_STRENGTH;
  return high ? JOINT_HIGH_STRENGTH_FACTOR : 1.0;
}

// The print name of the yield strength that brings the 0.9 on a chord
// resistance into symbol (size bytes): "f_y0" for the chord ("f_y" for the
// legs of a frame corner), else "f_y<n>" of the first such brace by its
// printed number; empty when none does.
void Name_Chord_Reduction(const JointGeometryRecord* g, double fy0, char* symbol, size_t size);

// The factor of a resistance of the overlapping brace i of an overlap: its
// effective width on the overlapped brace j (b_e,ov, d_e,ov) takes j's
// yield strength, so that j's high strength reduces it as the chord's and
// i's own do.  The overlapped brace takes over N_i,Rd with the factor in
// it: the joint is reduced once.
inline double Get_Overlap_Reduction(double fy0, double fyi, double fyj) {
  return Get_Joint_Reduction(std::fmax(fy0, fyi), fyj);
}

// The print name of the yield strength that brings the 0.9 on a resistance
// of the overlapping brace i over the overlapped brace j (chord strength
// fy0): "f_y0", else "f_y<n>" of brace i, else of brace j; empty when none
// does.
void Name_Overlap_Reduction(const JointGeometryRecord* g, double fy0, int i, int j, char* symbol, size_t size);

// N_pl,0,Rd and V_pl,0,Rd (N) of a section of the chord of geometry g
// (chord strength fy0) times the chord's factor, with, when they are
// reduced and a print list is given, the line that names the yield
// strength and recomputes on its own:
// "f_y2 > 355 N/mm²: N_pl,0,Rd·0.9 = a·0.9 = b kN,  V_pl,0,Rd·0.9 = c·0.9 = d kN".
// With Vpl_y, the shear resistance across the joint's plane, Vpl is the
// one in the plane: "V_pl,0,z,Rd·0.9 = ...,  V_pl,0,y,Rd·0.9 = ...".
void Reduce_Chord_Section_Resistances(OLIFile* file, const JointGeometryRecord* g, double fy0, double* Npl,
                                      double* Vpl, double* Vpl_y = nullptr);
