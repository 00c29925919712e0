// Line model of the thin-walled section: every line a straight strip along
// its chord with its mean thickness, the section one connected part, and all
// section values in closed form along the lines: area, centroid and second
// moments, unit shear flows along chains of lines, torsion with the closed
// cells of the plain cell search, shear centre, warping ordinates, warping
// shear flows and the plastic axes.
//
// The phases run in this order, after the connectivity test and with the
// working values of the calculation taken (Take_DWQB_Working_Values); the
// results go to DWQB_Model.results, the tables into the lines.
#pragma once

#include "zarnextr/dwqb.h"

// Working values shared by the phases.  The pole and the area are the
// computed ones even where the caller presets DWQBResults.
struct DWQBLineModelState {
  double yp, zp;              // the pole: the computed centroid
  double area;
  double iy_t, iz_t, iyz_t;   // thin-line second moments about the pole
  double iw;                  // the computed warping constant about the shear centre
  int cells;                  // cells whose circulating flows are held below
  const double* cell_flow;    // per cell, for a unit rate of twist
};
extern DWQBLineModelState DWQB_Line_Model;

// Every phase below, from the cell search to the plastic axes; the cell
// rings are released at the end and the cell count is 0 again.
void Calc_DWQB_Line_Model(void);

// Line lengths and areas, area, centroid, first moments, the box and the
// largest thickness (DWQBResults 0 to 4, 44 to 48).
void Calc_DWQB_Line_Model_Area(void);
// The box of the strips, each node widened by half its line's thickness
// across the chord: {y_min, y_max, z_min, z_max}, zeros without lines.
void Calc_DWQB_Strip_Box(double box[4]);
// Second moments, principal axes, section moduli and Wagner integrals
// (DWQBResults 5 to 7, 9 to 21); may set DWQB_NO_BENDING_STIFFNESS.
void Calc_DWQB_Second_Moments(void);
// 12 ∫z² dA, 12 ∫y² dA and 12 ∫yz dA of the rectangle of a straight strip.
void Calc_DWQB_Strip_Moments(double ya, double ye, double za, double ze, double t, double* zz,
                             double* yy, double* yz);
// Static moments along chains, unit shear flows, torsion with closed cells,
// shear deformation values, extreme unit shear values and the shear centre
// (DWQBResults 8, 22, 23, 32, 33, 40 to 43).
void Calc_DWQB_Line_Model_Shear(void);
// Warping ordinates with the closed-cell correction, warping constants,
// sectorial products and r_omega (DWQBResults 24 to 29, 36 to 39).
void Calc_DWQB_Line_Model_Warping(void);
// Sectorial static moments along the chains and the unit warping shear
// flows with their closed-cell correction.
void Calc_DWQB_Line_Model_Warping_Shear(void);
// Plastic neutral axes through equal areas and the plastic moduli of the
// chords (DWQBResults 30, 31, 34, 35); the searches start at y0 and z0.
void Calc_DWQB_Plastic_Axes(double a, double y0, double z0);

// ---------------------------------------------------------------------------
// Shared by the phases

// ∫₀¹ f ds by Simpson's rule over the eleven stations of a line.
double Simpson_DWQB_Stations(const double f[DWQB_STATIONS]);

// ∫u v dA over a strip of area a along which u and v run linearly between
// their end values.
inline double Linear_DWQB_Product(double a, double ua, double ue, double va, double ve) {
  return a * (2.0 * ua * va + 2.0 * ue * ve + ua * ve + ue * va) / 6.0;
}

// One line of a chain, walked from node `from` to node `to`; `entering` is 1
// when the static moments arriving at `from` carry on into the line.
typedef void (*DWQBChainStep)(DWQBLine* line, DWQBNode* from, DWQBNode* to, int from_start,
                              int entering);
// Walks every line once along the chains of the static moments; the
// accumulators of the nodes are the caller's to clear.
void Walk_DWQB_Line_Chains(DWQBChainStep step);

// The station tables that the closed cells correct.
enum { DWQB_TABLE_Q_Z, DWQB_TABLE_Q_Y, DWQB_TABLE_Q_OMEGA };
// The matrix of the cells (Σ L/t around each ring, ±L/t over the lines two
// rings share) followed by `vectors` zeroed vectors of the cell count.
double* Set_Up_DWQB_Ring_System(int vectors);
// Σ s L/t ∫ table ds around the ring of a cell.
double Sum_DWQB_Ring_Table(int cell, int table);
// Takes the circulating flow x of a cell off a table of every line of its ring.
void Correct_DWQB_Ring_Table(int cell, int table, double x);
