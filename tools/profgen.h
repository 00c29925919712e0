// Section catalogue generator: the outlines of sections with their rounded
// corners, their section values by integration over the outline, and the
// catalogue families read from the table of dimensions.  Lengths in mm.
#pragma once

#include <string>
#include <vector>

// A piece of a closed outline: a straight line or a circular arc.  Outer
// outlines run counter-clockwise (y right, z up), holes clockwise.
struct OutlinePiece {
  bool arc;
  double y0, z0, y1, z1;        // line
  double cy, cz, r, a0, sweep;  // arc: centre, radius, start angle, signed sweep
};

struct Region {
  std::vector<OutlinePiece> pieces;
};

// A polygon corner rounded with radius r (0: sharp), concave or convex.
struct Corner {
  double y, z, r;
};

// Corners counter-clockwise; a hole is traversed the other way.  False when a
// rounding does not fit between its neighbours.
bool Add_Rounded_Polygon(Region* region, const std::vector<Corner>& corners, bool hole);
void Add_Circle(Region* region, double cy, double cz, double r, bool hole);

// Area integrals of a region: A, ∫y, ∫z, ∫y², ∫z², ∫yz.
struct AreaMoments {
  double A, Sy, Sz, Iyy, Izz, Iyz;
};
AreaMoments Region_Moments(const Region& region);
// Plastic modulus about the horizontal axis (bending about y) or, with
// vertical set, about the vertical axis, through the equal-area axis.
double Plastic_Modulus(const Region& region, bool vertical);
// Smallest and largest a·y + b·z over the outline.
void Region_Extent(const Region& region, double a, double b, double* lo, double* hi);

// Section values of one catalogue record, mm-based; centroid measured from
// the bottom edge (z) and from the web back or heel (y), y to the tips.
struct SectionProperties {
  double A, ys, zs, tan_alpha, Iy, Iz, I_eta, I_zeta;
  double W_eta_top, W_eta_bottom, W_zeta_tip, W_zeta_back;
  double Wpl_y, Wpl_z;
};
SectionProperties Region_Section_Properties(const Region& region);

// One catalogue entry ready to be written.
struct CatalogueEntry {
  std::string name1, name2, table_name;  // table_name empty: not in PROFIL
  char shape;
  int code;
  float values[39];  // database values, cm units
};

// Appends the entries of one row of the table of dimensions; false with a
// message on standard error for a row it cannot take.
bool Add_Catalogue_Row(const std::vector<std::string>& fields, int line,
                       std::vector<CatalogueEntry>* entries);
