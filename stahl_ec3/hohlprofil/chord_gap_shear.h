// The chord in the section between the braces, where the brace forces
// pass through it as shear (EN 1993-1-8 Tables 7.12, 7.21 and 7.24 for the
// gap of K and N joints, the CIDECT chord shear check of X joints): its
// axial resistance N0,Rd reduced by the shear V_Ed and its utilisation
// under the axial force in that same section.
#pragma once

#include "stahl_ec3/hohlprofil/joint_check_lines.h"

// The shear of the chord in the gap of a K or N joint (GapShear) of the
// chord ends' shears and the brace forces N and sines of their angles in
// the braces' entered numbering (brace 3's read only with kt); of the
// plane of a spatial joint's braces 1 and 2 at phi/2 (degrees, phi > 0) to
// the plane in which the ends' shears act, their part cos(phi/2) in it.
GapShear Form_Gap_Shear(double V0l, double V0r, const double N[3], const double sine[3], bool kt,
                        double phi = 0.0);
// A K joint with brace 3 between braces 1 and 2 on their face, whose
// sections in the gap pass it: a plane KT joint, or one made the K joint
// of its three braces.  A spatial KT joint's brace 3 stands in a plane of
// its own: the gap of braces 1 and 2 on their face never passes it.
bool Has_Gap_Middle_Brace(const JointGeometryRecord* g);
// "Schubkraft V_Ed = max(|...|, |...|) = max(|a|, |b|) = V kN" as a line,
// each section with the terms it took ("V0l,Ed·cos(φ/2)+N1,Ed·sinθ1" of a
// spatial joint's plane).
void Print_Gap_Shear(OLIFile* file, const GapShear* shear);

// The chord's axial force in the gap of a K or N joint (GapForce): its
// sections and N of a force whose numbers up to them are set, with the
// cosines of the braces' angles as Cos_Degrees gives them (brace 3's read
// only with four sections).
void Form_Gap_Force_Sections(GapForce* force, const double cosine[3]);
// "Normalkraft N0,gap,Ed = max(|N0l,Ed+N1,Ed·cos(θ1)|, ...) =
// max(|804.26-600.00·cos(45.00°)|, ...) = max(|380.00|, ...) = 380.00 kN"
// as a line: the formula, its terms in numbers (kN) and each section, so
// that it recomputes by hand: the numbers of a section with the decimals
// it takes to come out as printed.
void Print_Gap_Force(OLIFile* file, const GapForce* force);
// The shear area of a chord shear resistance N = f_y0·A_v/(3^1/2·sin θ)/γM5
// (N in N, per_area = N/A_v) as the resistance line prints it after "mit
// A_v = ": with the decimals, one at least, that make N in kN come out at
// its two printed decimals from the printed area; into text (returned).
const char* Format_Chord_Shear_Area(char text[48], double Av, double per_area);

// The formula of the chord's utilisation in the gap, "U0 = |N0,gap,Ed|/N0,Rd".
extern const char* const GAP_UTILISATION;

// N0,Rd = [(A0 - A_v)·f_y0 + A_v·f_y0·(1 - (V_Ed/V_pl,Rd)²)^1/2]/γM5 (N),
// V_Ed/V_pl,Rd taken up to 1, and 0 for a V_pl,Rd that is not positive:
// the one formula of the resistance and of its line.
double Calc_Chord_Gap_Resistance(double A0, double Av, double fy0, double gM5, double VEd, double Vpl);

// The section of a rectangular chord with side plates on its side walls:
// the chord's own area A and the plates, each t_p thick and as deep as the
// chord (h0), as the shear area A_v of the thickened walls takes them.
// N0,Rd takes A0 and A_v of this one section.
struct ChordSidePlates {
  double A, h0, tp;
};
// A0 = A + 2·h0·t_p: the one formula of the area and of its line.
double Calc_Side_Plated_Chord_Area(const ChordSidePlates* plates);

// The line "Tragfähigkeit: N0,Rd = [(A0-Av)·fy0+Av·fy0·(1-(V_Ed/V_pl,Rd)²)^1/2]
// / γM5 = ... kN" with the shear area, the shear and the shear resistance
// it took, so that it recomputes with A0, fy0 and γM5 of the input (given
// here): each with the decimals it takes for N0,Rd to come out as printed.
// With side plates (plates not null, A0 their section) A0 is not the
// input's: the line prints it with its sum, "A0 = A0+2·h0·tp = 4838.6+
// 2·200.0·10.0 = 8838.6 mm²", before A_v, with the decimals both need.
void Print_Chord_Gap_Resistance(OLIFile* file, double N0Rd, double Av, double VEd, double Vpl, double A0,
                                double fy0, double gM5, const ChordSidePlates* plates = nullptr);

// V_Ed, in the gap of a K or N joint the node's (GapShear), else (the chord
// shear of an X joint) max |N_i·sin θ_i| of braces 1 and 2,
// V_pl,Rd = f_y0·A_v/(√3·γM5)
// and N0,Rd = [(A0 - A_v)·f_y0 + A_v·f_y0·√(1 - (V_Ed/V_pl,Rd)²)]/γM5,
// times 0.9 when the chord or a brace is above 355 N/mm², into field 24 of
// the row, and |N0,gap,Ed|/N0,Rd with the node's gap force (of an
// X joint |N0,Ed|/N0,Rd) into field 50; -1 there when the shear exceeds
// V_pl,Rd or a value cannot be determined.  Prints "Gurt:", the heading
// and the lines by the print levels.  Returns A_v, or -1 when it cannot be
// determined.
double Check_Chord_Shear_Section(const JointRecord* joint, JointResultRecord* row,
                                 const JointPrint* p, const char* heading);
