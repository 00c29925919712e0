// The chord's prestress N_p,Ed of k_p (EN 1993-1-8 1.5 and Table 7.2) as
// the checks take it of the node's statics, and the lines of N_p and of
// the braces' resultant H along the chord, which name every brace's term
// N_i,Ed·cos θ_i.
//
// Forces in N, moments in Nmm; the lines print kN.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// N_p,Ed and the moment of σ_p,Ed of the row's node (Get_Chord_Prestress),
// a force below 10 N taken as none; named the moment's end, 'l' or 'r',
// where it is not the design forces' M0,Ed, else 0.
ChordPrestress Get_Row_Chord_Prestress(const JointResultRecord* row);
// "Gurt-Vorspannkraft N_p = N_0,Ed+(N_1,Ed·cos(θ_1)-N_2,Ed·cos(θ_2)) =
// -1600.00+(530.00·0.5000-(-530.00)·0.5000) = N_p kN  →  " of the node's
// N_p as the check takes it (Np): an end's force, with the terms of D
// added (the left end) or taken off (the right end) where they reach it,
// the forces as the load table holds them, the signs in the formula;
// terms whose second half repeats the first (the mirrored braces of a DY
// or DK joint, the second plane of a spatial joint) print once,
// "2·(...)".  The end is the one the components reach (where they cancel,
// the governing one), named N0,Ed where it is the design forces' end,
// else N0l,Ed or N0r,Ed; where loads out of equilibrium give the two ends
// apart as printed, both print, "N_p = min(N0l,Ed+(...); N0r,Ed) =
// min(...; ...)".  The numbers print with the decimals that make the line
// recompute.  The caller's k_p line follows on it.
void Print_Chord_Prestress(OLIFile* file, const ChordNodeRecord* node, double Np);
// "H = -(N_1,Ed·cos(θ_1)-N_2,Ed·cos(θ_2)) = -((-141.42)·0.7071-141.42·0.7071)
// = 200.00 kN" of the braces' resultant along the chord, H = -D of the
// count terms (printed once, "-2·(...)", where their second half repeats
// the first), the numbers with the decimals that make the line recompute.
// Returns H in kN as the line prints it; prints nothing without a file.
FormulaNumber Print_Brace_Resultant(OLIFile* file, const PrestressTerm* terms, int count, double H);
// "M_e = N_2,Ed·sin(θ_2)·s = 240.00·1.0000·0.1400 = 33.60 kNm (Knoten auf
// der Achse von Strebe 1)" of the jump of braces standing parallel, F·s
// with F = -Σ ±N_i·u_i of the count terms (each term's cosine holding its
// unit, the sine, or 0 of the brace on whose crossing the node's foot
// stands: EccentricityMoment), the one brace with a lever printed ("-N_1,
// Ed·sin(θ_1)·s" of brace 1, once, "2·", where it stands in two planes),
// s in mm, the jump in Nmm, the numbers with the decimals that make the
// line recompute, and the brace the foot stands on.  Returns the jump in
// kNm as the line prints it; prints nothing without a file.
FormulaNumber Print_Parallel_Braces_Jump(OLIFile* file, const PrestressTerm* terms, int count, double s,
                                         double jump);
