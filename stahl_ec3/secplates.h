// Web stiffeners and side plates of I-like, T and ½I cross-sections: their
// geometry, shared by the screen figure and the print-list figure so that
// both draw the same plates, and the print figure's drawing of them.
//
// Coordinates in mm of the section, x to the right, y downwards, as offsets
// from the section's reference point (the top centre).
//
// Decisions where the drawing rules leave the geometry open:
// - A stiffener's cut-out at a web-to-flange corner is a quarter circle of
//   the cut size about the corner; without a cut above 0.1 mm a welded
//   section gets a 45-degree chamfer of the fillet weld's leg (four points
//   on the flange face, one on the web) and a rolled one the arc of its root
//   radius, which follows the root fillet.  Both figures use these points.
// - A side plate's welds: fillet welds sit in the corner between the
//   plate's end and the web, above the upper end and below the lower one;
//   where the plate stands off the web (it reaches into the root fillets)
//   the triangle turns so that one leg bridges the stand-off towards the web
//   and the other runs along the plate's end.  Kind 2 (plate and web
//   thickness) puts a triangle of the plate's thickness on the plate's end
//   at its outer corner (legs towards the web and away from the plate) and
//   one of the web's thickness at its web-side corner (legs along the web
//   away from the plate and outwards along its end).
// - A flipped T or ½I section (flange at the bottom) has its stiffeners and
//   side plates flipped with it.
// - A side plate thickness or height counts when it is at least 0.1 mm, as
//   on the screen.
#pragma once

#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/secoutline.h"

struct SectionFigureOptions;

enum { WEB_STIFFENER_POINTS = 12 };

// The left stiffener: P0 the outer top corner, P1..P5 the top cut-out from
// the flange face to the web face, P6..P10 the bottom cut-out from the web
// face to the flange face, P11 the outer bottom corner.  The right one is
// its mirror image about the web's centre line.
//
// Width and length come from the plate (the half flange less the web and
// the clear height when below 0.1 mm).  cut above 0.001 is both cut-outs;
// 0.001 or less gives 1.5 times rootTop and rootBottom (the chamfer legs of
// a welded section, the root radius of a rolled one); below -0.001 no
// cut-out at all.  A stiffener shorter than the clear height by more than
// 0.1 mm stands on the bottom flange, or hangs from the top flange with
// atTop, at most the clear height less the bottom cut-out.
void Build_Web_Stiffener_Outline(const ProfileRecord* profile, const PlateRecord* plate, double cut,
                                 double rootTop, double rootBottom, int atTop, double u[WEB_STIFFENER_POINTS],
                                 double v[WEB_STIFFENER_POINTS]);
// Thickness and height of a side plate: the plate's, or the web's
// thickness and the clear web depth when below 0.1 mm.
void Get_Side_Plate_Size(const ProfileRecord* profile, const PlateRecord* plate, double* tp, double* hp);
// How far a side plate of height hp stands off the web: 0 unless it reaches
// into the root fillets (hp above the clear web depth by more than 0.01 mm);
// then the depth of the larger root fillet e = (hp − d_w)/2 from its end,
// r_m·(1 − cos(asin(e/r_m))), at most r_m.
double Get_Side_Plate_Standoff(const ProfileRecord* profile, const SectionFillets* fillets, double hp);

// The print figure's stiffeners, then its side plates, as the options ask,
// at the reference point (x0, y0) turned by rotation (radians).
void Plot_Section_Plates(const SectionFigureOptions* options, const SectionFillets* fillets, double x0, double y0,
                         double rotation);
