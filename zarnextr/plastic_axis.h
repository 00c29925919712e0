// Plastic neutral axis of a cross section under a normal force and a
// moment, for the width-to-thickness limits of classes 1 and 2: EN 1993-1-1
// Table 5.2 takes the compressed fraction α of a plate part from the fully
// plastic stress distribution, not from the elastic one.
//
// The section is a set of convex patches (rectangles of its plates, or
// quadrilaterals along a thin-walled line).  Both stress blocks carry the
// one strength f; the axis lies where the blocks together carry the normal
// force, and is turned until they carry the moments in their ratio (or
// laid in a direction given).  Any consistent length unit; the normal force
// is handed over as N/f (an area, tension positive).
#pragma once

enum { PLASTIC_PATCH_CORNERS = 4 };

// A convex quadrilateral, corners in order around it.
struct PlasticPatch {
  double y[PLASTIC_PATCH_CORNERS], z[PLASTIC_PATCH_CORNERS];
};

enum {
  PLASTIC_AXIS_NONE = 0,            // no moment or no area: nothing found
  PLASTIC_AXIS_CUT = 1,             // the axis crosses the section
  PLASTIC_AXIS_ALL_COMPRESSED = 2,  // N/f at or below -A
  PLASTIC_AXIS_ALL_TENSION = 3,     // N/f at or above A
};

// Tension where ny·y + nz·z > c, compression below; (ny, nz) has length 1.
struct PlasticAxis {
  int state;
  double ny, nz, c;
  double span;    // the section's extent across the axis
  double yc, zc;  // the section's centroid
};

// A strip of thickness t along the segment a→b, and a rectangle between
// two corners.
PlasticPatch Make_Plastic_Strip(double ya, double za, double yb, double zb, double t);
PlasticPatch Make_Plastic_Box(double y0, double z0, double y1, double z1);

// The axis for the direction (ty, tz) that points to the tension side
// (perpendicular to the moment vector; its length does not matter) and the
// normal force as n_area = N/f.  Answers the state.
int Find_Plastic_Axis(const PlasticPatch* patches, int count, double ty, double tz, double n_area,
                      PlasticAxis* axis);
// The axis whose blocks carry n_area = N/f and a moment whose first moment
// of the stresses ∫σ·(y, z) dA about the section's centroid points along
// (ty, tz): the axis turned until its blocks carry the moment's direction,
// not only laid across it.  Answers the state.
int Find_Plastic_Axis_Carrying(const PlasticPatch* patches, int count, double ty, double tz, double n_area,
                               PlasticAxis* axis);
// The side of a point: positive in tension, negative in compression (the
// distance from a cutting axis, 0 within 10⁻⁹ of the section's extent of
// it, where the axis search leaves its residue; ±1 when the whole section
// is on one side; 0 without an axis).
double Plastic_Axis_Side(const PlasticAxis* axis, double y, double z);
// The compressed fraction of the part a→b, 0 to 1; *a_more (may be null)
// is 1 when a is the more compressed end (also for a part parallel to the
// axis).
double Plastic_Compressed_Fraction(const PlasticAxis* axis, double ya, double za, double yb,
                                   double zb, int* a_more);
// Whether the point (y, z) lies within the thickness t of the plate part
// a→b, on its mid-line or nearer to it than either face: a plate that holds
// the section's centroid so (an I web, a T stem, a flat bar) has no outer
// face, and a distribution that stresses it across its thickness bends it
// only through that thickness.
bool Plastic_Plate_Holds(double ya, double za, double yb, double zb, double t, double y, double z);
// Where a plate part a→b of thickness t is read, as the offset of that line
// from its mid-line along the normal (−(zb − za), yb − ya)/|b − a|: 0, its
// mid-line, as Table 5.2 measures it, unless the distribution compresses
// the plate from its outer face (the one farther from the centroid: the
// flange whose outer face is the section's most compressed fibre) in a
// layer that nowhere reaches through its thickness.  Such a layer is read
// at the middle of its deepest reach, so that a uniform layer counts over
// the whole width however thin, and the line moves steadily to the
// mid-line as the layer tilts until it reaches through the plate.  A
// tension flange compressed in a layer at its inner face, and a plate the
// centroid lies within (an I web, a T stem, a flat bar), bent only
// through its thickness, are read at their mid-lines.
double Plastic_Reading_Offset(const PlasticAxis* axis, double ya, double za, double yb, double zb, double t);
// The compressed fraction of the part on the line Plastic_Reading_Offset
// gives, with *a_more of that line.
double Plastic_Compressed_Fraction_Of_Part(const PlasticAxis* axis, double ya, double za, double yb, double zb,
                                           double t, int* a_more);
