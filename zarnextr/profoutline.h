// Outline model of catalogue sections: the centre-line nodes and lines of a
// rolled section, with thicknesses, tapered flanges, end cuts and the radii
// of the rolled corners, built from a database record for the stress model.
//
// Coordinates y (width) and z (height) in the record's units (cm); the
// outline lies in 0 <= y <= b, 0 <= z <= h.  Side 1 of a line lies to the
// left of its direction (turning from +y towards +z), side 2 to the right.
#pragma once

struct SectionDatabaseRecord;

struct SectionOutlineNode {
  int use;  // lines that start or end here
  double y, z;
};

struct SectionOutlineLine {
  int start, end;           // node indexes
  int point_count;          // outline polygon points, 0 until computed
  double t_a, t_e;          // thickness at the start and the end
  double angle_a, angle_e;  // end cuts in degrees against the line's normal
  double r1a, r1e;          // corner radii on side 1 at the start and the end
  double r2a, r2e;          // on side 2
  double rise;              // signed rise of a circular arc (0: straight)
  double* py;               // outline polygon points, null until computed
  double* pz;
};

struct SectionOutline {
  int node_count;
  int line_count;
  double ymin, ymax, zmin, zmax;  // bounding box, set by the polygon computation
  SectionOutlineNode* nodes;
  SectionOutlineLine* lines;
};

// Null without a record and for shapes without an outline (round bars).
SectionOutline* Build_Database_Section_Outline(const SectionDatabaseRecord* record);
SectionOutline* New_Section_Outline(int node_count, int line_count);
int Set_Section_Outline_Node(SectionOutline* outline, int index, double y, double z);
int Set_Section_Outline_Line(SectionOutline* outline, int index, int start, int end, double rise,
                             double t_a, double t_e, double angle_a, double angle_e, double r1a,
                             double r1e, double r2a, double r2e);
int Free_Section_Outline(SectionOutline* outline);

// The point (c, o) of the ellipse y²/B² + z²/A² = 1 at which the circular
// arc through the vertex (B, 0) meets the arc through the vertex (0, A)
// tangentially, both centred on their axes; also B - c and A - o.  Null
// outputs are skipped.
void Solve_Oval_Arc_Junction(double A, double B, double* c, double* o, double* B_minus_c,
                             double* A_minus_o);
