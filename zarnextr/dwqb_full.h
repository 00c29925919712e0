// Full analysis of the thin-walled section: the result tree with the chains
// of its parts and the integrals of every line, then per part the unit shear
// flows with the circulating flows of the closed cells, continuous warping
// ordinates, the warping integrals with the shear centre and the warping
// constant, the sectorial static moments and the unit warping shear flows,
// and the St. Venant torsion constants of the lines.
//
// Everything here works on the result tree of the last calculation and on
// the working values of the nodes.  The shear flows, the shear centre and the
// warping follow from the centre-line integrals of the lines, so that the
// unit flows balance the unit forces exactly; area, centroid and second
// moments of the section values come from the outlines.
//
// Node working values during the full analysis: index counts the line ends
// not yet placed in a chain, flags carries DWQB_NODE_MOMENT and
// DWQB_NODE_ORDINATE, work[2] the warping ordinate, work[3] the running
// sectorial static moment, more[0] and more[1] the running static moments.
#pragma once

#include <cstdint>

#include "zarnextr/dwqb_analysis.h"

enum {
  DWQB_NODE_MOMENT = 0x1000,    // a static moment has arrived at the node
  DWQB_NODE_ORDINATE = 0x2000,  // the node carries its warping ordinate
};

// ---------------------------------------------------------------------------
// The result tree of a calculation

// Forms the tree of the model (one group per connected part, in the order of
// the parts' first lines) with the chains of every part.  1 when every line
// found its place; otherwise 0 after one "_Init_Result_Buffer" line on
// standard output.  Needs the winged-edge structure.
int Build_DWQB_Result_Tree(void);
// The length of an outline piece along its chords; with sums, its polygon
// edges are added to the area integrals (Add_Polygon_Edge_Moments).
double Measure_DWQB_Outline(const DWQBLineOutline* piece, double* sums, int* first);
// Outline integrals, box, thickness range, perimeters, centre-line
// integrals and torsion constants of every line record of the tree.
void Integrate_DWQB_Line_Records(void);
// The centre-line integrals of a record laid out as section sums, with the
// box and thickness range of its outlines.
void Get_DWQB_Centre_Line_Sums(const DWQBResultNode* record, DWQBSectionSums* out);

// An integrand along a line: `terms` values at xi whose means over the line
// are the integrals wanted.
typedef void (*DWQBLineIntegrand)(double* out, const DWQBLine* line, int terms, double xi);
enum { DWQB_MAX_TERMS = 11 };
// The means by the Gauss rule of the line (at most DWQB_MAX_TERMS terms).
void Integrate_DWQB_Line(DWQBLineIntegrand integrand, const DWQBLine* line, int terms,
                         double* out);

// ---------------------------------------------------------------------------
// Unit shear flows, closed cells and warping ordinates

// Working record of the shear-flow walk.
struct DWQBShearAccumulator {
  DWQBSectionValues root;             // centre-line section values of the section
  double ys, zs;                      // centroid of the part being walked
  double alpha, i_eta, i_zeta;        // its principal axes
  double pyy, pyz, pzz;               // its moments ∫ỹ², ∫ỹz̃, ∫z̃² about the section centroid
  double sums[DWQB_MAX_TERMS];        // the line integrals of the parts walked so far
};

// The whole phase over the tree: static moments along the chains, unit
// shear flows of every part with its closed cells, the section's shear
// resultants and deformation terms, the circulating flows scaled to a unit
// torque, then the warping integrals.  Returns 1.
int Calc_DWQB_Shear_And_Warping(void);
// Slots of the shear-flow walk; each returns 1.
int Init_DWQB_Root_Values(DWQBResultNode* root, void* accumulator);
int Init_DWQB_Part_Values(DWQBResultNode* part, void* accumulator);
int Calc_DWQB_Line_Static_Moments(DWQBShearPair* entry, void* accumulator);
int Finish_DWQB_Part_Shear(DWQBResultNode* part, void* accumulator);
void Calc_DWQB_Part_Shear_Flows(DWQBResultNode* part, DWQBShearAccumulator* accumulator);
// The integrands at xi, in the order ∫q1/t, ∫q2/t, ∫1/t, ∫q1 dy, ∫q2 dy,
// ∫q1 dz, ∫q2 dz, ∫(y dz - z dy) q_T, ∫q1²/t, ∫q2²/t, ∫q1 q2/t, each as
// the value whose mean over the line is the integral; terms is 3 or 11.
void Eval_DWQB_Shear_Integrand(double* out, const DWQBLine* line, int terms, double xi);
// Makes the warping ordinates of the part's lines continuous along its
// chains; writes "_Calc_Part_Warping: ..." when lines stay unreached.
void _Calc_Part_Warping(DWQBResultNode* part);
// The cell of each side of a line in DWQB_Cell_Buffer: its index, -1 when
// that side faces no cell of the buffer.
void Find_DWQB_Line_Cells(const DWQBLine* line, int cells[2]);
// Empties the cell buffer and collects the closed cells of the part, with
// their matrix and vectors zeroed; the cell count.
int Collect_DWQB_Part_Cells(DWQBResultNode* part);
// Calls the slot for every line record of the part.
void Walk_DWQB_Part_Lines(DWQBResultNode* part, int (*slot)(DWQBLine*, int, void*));
// Line slots of a part walk that assemble and apply the cell system of the
// unit shear flows and of a unit rate of twist; each returns 1.
int Add_DWQB_Cell_Shear_Terms(DWQBLine* line, int kind, void* data);
int Apply_DWQB_Cell_Shear_Flows(DWQBLine* line, int kind, void* data);

// Area, ∫y and ∫z of the edges handed to Apply_Init_Line_Shear_Constants,
// with the last point for the test of jumps between edges.
struct DWQBEdgeAccumulator {
  int line_id;
  double value;      // reported with a jump
  int edges;         // edges added so far
  double last_y, last_z;
  double sums[3];
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double value1,
                                    double value2, DWQBEdgeAccumulator* accumulator);

// ---------------------------------------------------------------------------
// Warping integrals, shear centre and warping constant

// The seven ω-integrals of every line, their sums up the tree, the
// normalisation of the ordinates of every part (about a common pole when the
// section has several parts) and the first warping record.  Returns 1.
int Calc_DWQB_Warping_Integrals(void);

// Context of the warping normalisation walks (ω' = ω - k per part).
struct DWQBWarpingNormalisation {
  double* owner;      // sums whose totals take every part's shift, or null
  double k;           // the shift of the part being walked
  double ref[2];      // the reference point copied into its lines
  int mode;           // 0: mean ordinate 0 per part; 1: about the pole
  int parts;          // parts of the section
  double pole[2];     // mode 1: the common pole
  double forces[3];   // mode 1: ΣF_y, ΣF_z and their moment M; the reference point (ΣF_y, ΣF_z)/M
  double axes[5];     // mode 0, several parts: Σ∫ỹ², Σ∫z̃², Σ∫ỹz̃ about each part's centroid,
                      // Σ∫ω z̃ and -Σ∫ω ỹ
};
void Normalize_DWQB_Warping_Record(DWQBResultNode* part, DWQBWarpingNormalisation* context);
// Part-enter and chain-entry slots of the normalisation walk; return 1.
int Normalize_DWQB_Warping_Cb(DWQBResultNode* part, void* context);
int Shift_DWQB_Line_Warping(DWQBShearPair* entry, void* context);

// Context of the warping-shear walk.
struct DWQBWarpingWalk {
  DWQBWarpingRecord root;    // of the section; I_ω 0 for a warping-free one
  double* range;             // min and max of the ordinates over the parts (root sums 16, 17)
  int range_set;
  DWQBWarpingRecord part;    // of the part being walked
  double omega[2];           // its smallest and largest ordinate about the shear centre
  int omega_set;
  double moment;             // Σ moment of q_ω about the pole
  double fy, fz;             // Σ∫q_ω dy, Σ∫q_ω dz
  double flexibility;        // Σ∫q_ω²/t ds
  double yp, zp;             // the pole
};

// Sectorial static moments along the chains, the unit warping shear flows of
// every part with their closed-cell correction, the section totals of the
// warping shear and the final warping record.  Returns 1.
int Calc_DWQB_Warping_Shear_Walk(void);
int Init_DWQB_Warping_Root(DWQBResultNode* root, void* walk);
int Init_DWQB_Warping_Part(DWQBResultNode* part, void* walk);
int Calc_DWQB_Line_Sectorial_Moments(DWQBShearPair* entry, void* walk);

// The sectorial static moment ∫ω t ds from the start of a line to the
// fraction `scale` of it is the mean over xi of this integrand; ω about the
// pole (y, z) shifted by the centroid (pole kind 1) or the shear centre (2).
struct DWQBSectorialArguments {
  const DWQBLine* line;
  int pole_kind;
  double scale;
  double pole_y, pole_z;
};
void Eval_DWQB_Sectorial_Integrand(double* out, const DWQBSectorialArguments* arguments,
                                   double xi);

// ---------------------------------------------------------------------------
// Warping shear flows, torsion constants and unit shear extremes

// Part-leave slot of the warping-shear walk: the sectorial static moments
// become unit warping shear flows -S_ω/I_ω, closed cells take their
// circulating share, and the integrals go to the lines, the part and the
// walk.  Returns 1.
int Calc_DWQB_Part_Warping_Shear(DWQBResultNode* part, void* walk);
// The integrands at xi: ∫q_ω/t, the moment about the pole, ∫q_ω dy, ∫q_ω dz
// and ∫q_ω²/t; terms is 1 or 5.
void Eval_DWQB_Warping_Integrand(double* out, const DWQBLine* line, int terms, double xi);
// The same for the unit warping shear flow.
int Add_DWQB_Cell_Warping_Terms(DWQBLine* line, int kind, void* data);
int Apply_DWQB_Cell_Warping_Flows(DWQBLine* line, int kind, void* data);
// L t_m (t_m² + Δt²/4)/3: the St. Venant torsion constant of the strip.
double Calc_DWQB_Strip_Torsion_Constant(const DWQBLine* line);
// The St. Venant torsion constant of a strip with linear thickness, with the
// joint zones of rounded corners at nodes where the line has neighbours.
void Calc_DWQB_Line_Torsion_Constant(const DWQBLine* line, double* out);
// Extremes over n points of every line (11 when n < 2) of the five values of
// Get_DWQB_Line_Shear_Values with the axis kind, angle and stress flag.
// Null outputs are skipped; returns 1.
int Calc_DWQB_Unit_Shear_Extremes(int n, int kind, double minima[5], double angle,
                                  double maxima[5], int per_thickness);
struct DWQBShearSampling {
  int first;
  int kind;
  int n;
  double angle;
  int per_thickness;
  double minima[5], maxima[5];
};
int Sample_DWQB_Unit_Shear(DWQBShearPair* entry, void* sampling);
