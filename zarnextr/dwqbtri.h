// Triangulation of the outlines of the thin-walled section: every line is
// covered with triangles between its two outline faces, and every triangle
// corner is a stress point of the line with the unit stresses of the eight
// section forces.  The plastic print-out evaluates its results at the
// nodes; the elastic stresses of a force vector at the nodes are offered
// here.  Needs the full analysis (the outlines).
//
// A triangulation holds copies of the stress-point values: it stays valid
// until it is freed, whatever happens to the model afterwards.
#pragma once

#include "zarnextr/dwqb_stress_point.h"

// Unit stresses of a node, in this order.
enum {
  DWQBTRI_SIGMA_N, DWQBTRI_SIGMA_M1, DWQBTRI_SIGMA_M2,
  DWQBTRI_TAU_V1, DWQBTRI_TAU_V2, DWQBTRI_TAU_T,
  DWQBTRI_SIGMA_B, DWQBTRI_TAU_TW,
  DWQBTRI_UNITS,
};

struct DWQBTriNode {
  int index;     // position in the node array
  int line_row;  // of the line in the flat tables
  int line_id;
  double y, z;
  double xi;     // natural coordinate along the line
  double depth;  // across it: -1 on side 1, +1 on side 2, 0 on the centreline
  double unit[DWQBTRI_UNITS];
};

struct DWQBTriElement {
  int index;
  int line_row;
  int line_id;
  int node[3];  // counter-clockwise
};

struct DWQBTriangulation {
  int node_count;
  int element_count;
  DWQBTriNode* nodes;
  DWQBTriElement* elements;
  int node_capacity;
  int element_capacity;
};

enum { DWQBTRI_BARE_LINES = 0x1 };  // flag: lines of type 1 are triangulated as well

struct DWQBTriOptions {
  int face_segments;            // least segments along a face (10)
  int curved_face_segments;     // most along a curved face (20)
  int transition_segments;      // least along a corner transition (1)
  int curved_transition_segments;  // most along a curved transition (10)
  int level;                    // each triangle as 1, 4 (2) or 9 (3) triangles
  unsigned char flags;
};

// The triangulation of the section in the model with the stress-point
// reference given (null: section axes, centroid and shear centre as they
// are, no stresses left out) and the options (null: the defaults).  Null
// without the full analysis, without memory or when a line of the flat
// tables is not in the model.
DWQBTriangulation* Calc_DWQB_OUTLINE_TRIANGULATION(const DWQBStressPointParams* params,
                                                   const DWQBTriOptions* options);
void Free_DWQB_Outline_Triangulation(DWQBTriangulation* triangulation);

// Forces {N, M1, M2, V1, V2, T, B, Tw}: out = {σ, τ, σ_v} at a node.  1, 0
// for a null argument.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTriNode* node, const double forces[8],
                                                  double out[3]);
// The smallest and largest of the three over all nodes, over the nodes of a
// line row, over the nodes of a line id.  1; 0 with zeros for a null
// triangulation or force vector.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQBTriangulation* triangulation,
                                                         const double forces[8],
                                                         double minima[3], double maxima[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(
    const DWQBTriangulation* triangulation, int line_row, const double forces[8], double minima[3],
    double maxima[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQBTriangulation* triangulation,
                                                            int line_id, const double forces[8],
                                                            double minima[3], double maxima[3]);
int DWQBTri_Node_Has_Line_Row(const DWQBTriNode* node, int key);
int DWQBTri_Node_Has_Line_Id(const DWQBTriNode* node, int key);
