// Section values of a profile: the checked and normalised dimensions, the
// clear widths, area, perimeter, shear areas, centroid and second moments by
// closed forms, and torsion, warping, shear centre, principal axes and
// plastic moduli from the thin-walled model.  Every joint check reads A, W
// and I of chords and braces from here.
//
// Record units: mm, mm², mm⁴, mm⁶ (warping), mm³ (plastic moduli), degrees.
// The derived values of a profile are valid only after
// Calc_Profile_Section_Values.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/profil_model.h"

// Checks and normalises the input of the profile and derives all its
// values; sets the material's f_y and f_u for the largest plate thickness.
// 0 for a valid profile (and for null or type 0), 1 when the profile is
// invalid or the material update failed.  Problems go to the print list
// (may be null) and, with show_message, to a message box; prefix names the
// member (may be null).
int Calc_Profile_Section_Values(ProfileRecord* profile, OLIFile* oli, int show_message,
                                const char* prefix);
// The same with the plastic moduli computed (plastic 1) or left at 0
// (plastic 0) as asked, whatever the switch below says.
int Calc_Profile_Section_Values_Moduli(ProfileRecord* profile, OLIFile* oli, int show_message,
                                       const char* prefix, int plastic);

// How the profile is made, as its type and name decide it, which the
// section values take: a flat, a round bar and a tube are rolled, a box
// girder and a trapezoid welded; a library tube is hot-finished unless its
// name ends in "(k)".  Calc_Profile_Section_Values does it first; a
// record that keeps its own switches (a joint as its data file holds it)
// has it done to a copy before the copy is printed or checked.  Nothing
// for null or an imported profile.
void Normalise_Profile_Making(ProfileRecord* profile);

// The closed forms; each reads the fillet sizes of the profile, the
// second moment also its z_s.
double Calc_Clear_Web_Depth(const ProfileRecord* profile);
// What the clear width of a wall of thickness t of a rectangular tube
// deducts for its roundings besides the two walls it spans: twice the inner
// radius r2, at most t, so that the width c is the flat width, but never
// less than b - 3t (EN 1993-1-1 Table 5.2 for hollow sections with rounded
// corners).  0 for other profiles and tubes without radii.
double Calc_RHS_Rounding_Deduction(const ProfileRecord* profile, double t);
double Calc_Clear_Flange_Width(const ProfileRecord* profile, int top);
double Calc_Profile_Area(const ProfileRecord* profile);
double Calc_Shear_Area_z(const ProfileRecord* profile);
double Calc_Profile_I_y(const ProfileRecord* profile);
// Area, perimeter, shear areas, centroid and second moments of a checked
// profile by the closed forms, in that order; values without a closed form
// for the type keep those of the thin-walled model.
void Set_Profile_Closed_Forms(ProfileRecord* profile);
// The profile as the thin-walled model of the library's checks sees a
// parametric one: its plates without the root fillets and toe roundings of
// a rolled profile.  The profile itself where it has none, a rectangular
// tube with rounded corners, whose corners the model takes as lines of
// their area and second moments (Describe_Faceted_Tube_Model), and a
// section whose model takes the profile's own values (below); else work, a
// copy whose area, centroid and second moments are those of its plates.
const ProfileRecord* Get_Profile_Plates_Section(const ProfileRecord* profile, ProfileRecord* work);
// Whether the library's model of the parametric profile, whose lines are
// its plates, takes the area, centroid and second moments of the closed
// forms (those its echo prints) in place of its plates': a rolled channel
// with root fillets or toe roundings, whose stresses at the flange tips
// and the web's back are those of the whole section.  An I section, whose
// fillets add to its area and stiffness only near its neutral axis, keeps
// its plates.
int Is_Profile_Model_Section_Whole(const ProfileRecord* profile);
// The plastic moduli W_pl,y and W_pl,z (mm³) of an I-like profile entered
// by its dimensions whose plates meet without roundings (welded, its welds
// left out as in its area): exact, as the partial internal forces of the
// library's plastic check take them.  1 when formed, 0 for other profiles.
int Calc_I_Plates_Plastic_Moduli(const ProfileRecord* profile, double* W_y, double* W_z);
// The shear areas A_vz and A_vy of the profile's area (EN 1993-1-1 6.2.6).
void Set_Profile_Shear_Areas(ProfileRecord* profile);
// A trapezoid of height h between the parallel sides a and b (b ≥ a):
// area, second moment about its centroidal axis parallel to the sides,
// centroid distance from side a, second moment about the axis of
// symmetry.  All 0 unless a ≥ 0.001, h ≥ 0.001 and b ≥ a − 0.001.  Null
// outputs are skipped.
void Calc_Trapezoid_Values(double h, double a, double b, double* area, double* I_parallel,
                           double* e_a, double* I_symmetry);
double Calc_Trapezoid_Area(double h, double a, double b);
// The area less the holes (number × diameter × thickness); an L connected
// by its shorter leg counts as an equal-legged L of that leg.  0 for null.
double Calc_Profile_Net_Area(const ProfileRecord* profile, int second_leg, int holes,
                             double diameter, double thickness);

// Section values of a parametric profile from its thin-walled model, written
// into the record (area, centroid, shear centre relative to the centroid,
// second moments, I_T, I_w, principal angle and, while the switch is on,
// the plastic moduli); a solid bar, and a flat bar stockier than 1:5, by
// closed formulas.  An imported profile only gets its section descriptor.
// 0 success; otherwise the thin-walled model's status or 1, with the
// values 0.  With stiffener or segment lists the profile is a flat plate
// with its stiffeners (profil_stiffened.h); with points the section gets
// the full analysis and its thin-walled values, and a point that asks for
// a line and lies on none gives 1.  The module passes null lists, mirror 0
// and point_count 0.
int Calc_Profile_DWQB_Section_Values(ProfileRecord* profile, const ProfileStiffenerList* stiffeners,
                                     const PlateSegmentList* plate_segments, int mirror,
                                     int point_count, ProfileSectionPoint* points);
// The same with the plastic moduli as asked (plastic 1 or 0).
int Calc_Profile_DWQB_Section_Values_Moduli(ProfileRecord* profile, const ProfileStiffenerList* stiffeners,
                                            const PlateSegmentList* plate_segments, int mirror,
                                            int point_count, ProfileSectionPoint* points, int plastic);
// The plastic moduli of the entries above that take none as a parameter:
// callers that need W_pl set 1, compute the section values and set 0.
void Set_Plastic_Moduli_Switch(int on);
int Get_Plastic_Moduli_Switch(void);
// The plastic moduli of a plain profile (no stiffeners, segments or points)
// are kept for the few profiles last computed and taken again for the same
// record; this forgets them (the layer's reset).
void Forget_Plastic_Moduli(void);
