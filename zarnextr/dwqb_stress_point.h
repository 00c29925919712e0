// Stress points of a calculated thin-walled section: for one point of the
// section the stresses per unit value of each of the eight section forces,
// so that the stresses of any force vector are a few multiplications; the
// unit normal stresses of a point for moments about any axes, and the
// extremes of the unit values along the lines.
//
// Everything here reads the line records of the last full analysis; a line
// without one (a line-model calculation, or an id the model lacks) is
// refused with zeroed outputs.
//
// Section forces and their units: N (kN), M_y, M_z (kNcm), V_y, V_z (kN),
// St. Venant torque T (kNcm), bimoment B (kNcm²), warping torque T_w (kNcm);
// stresses in kN/cm².  Coordinate systems of the points handed in: 0 section
// axes, 1 relative to the centroid, 2 relative to the shear centre.
#pragma once

#include "zarnextr/dwqb_analysis.h"

// Bits of DWQBStressPoint.flags: the stresses left out.
enum {
  DWQB_SP_NO_NORMAL = 0x1,   // N, M_y, M_z
  DWQB_SP_NO_SHEAR = 0x2,    // V_y, V_z and the St. Venant torque
  DWQB_SP_NO_WARPING = 0x4,  // bimoment and warping torque
};

// Kinds of force axes: from the section axes y, z, or from the principal
// axes, each turned by the given angle.
enum { DWQB_AXES_SECTION = 0, DWQB_AXES_PRINCIPAL = 1 };

struct DWQBStressPoint {
  int flags;
  int line_id;
  double y, z;           // section axes
  double xi;             // natural coordinate of the point's projection on the line
  double zeta;           // across the wall in half thicknesses, within [-1, 1]
  int n_system;          // system of the N-point
  int axis_kind;
  int pole_system;
  double n_y, n_z;       // N acts here; the moments act about axes through it
  double angle;          // of the force axes
  double pole_y, pole_z; // pole of the warping ordinate
  double n_section_y, n_section_z;  // the N-point in section axes
  double pole_section_y, pole_section_z;
  double t;              // wall thickness at xi
  double inv_t;          // 0 for no thickness
  double omega;          // warping ordinate about the pole
  double sigma_n, sigma_my, sigma_mz;
  double tau_vy, tau_vz;  // forces along the force axes
  double tau_t;
  double sigma_b;
  double tau_tw;
};

// The reference of a set of stress points: what Init_DWQB_Stress_Point
// takes besides the line and the point.
struct DWQBStressPointParams {
  int flags;
  int n_system;
  double n_y, n_z;
  int axis_kind;
  double angle;
  int pole_system;
  double pole_y, pole_z;
};

// 1 filled; 0 for a null output, or with the record zeroed when the line
// has no record of a full analysis.
int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int n_system, double n_y,
                           double n_z, int axis_kind, double angle, int pole_system, double pole_y,
                           double pole_z, DWQBStressPoint* out);
// The same with the reference in one record.
int Init_DWQB_Stress_Point_at(int line_id, double y, double z, const DWQBStressPointParams* params,
                              DWQBStressPoint* out);
// out = {σ, τ, σ_v} for the forces {N, M_y, M_z, V_y, V_z, T, B, T_w}; 1,
// or 0 for a null argument (a given output is zeroed first).
int Calc_DWQB_Point_Stresses(const DWQBStressPoint* point, const double forces[8],
                             double out[3]);
// σ per unit N, M_y and M_z at (y, z) in section axes, the moments about
// axes through the N-point.  0 for a null output, else 1 (zeros without
// section values).
int Calc_DWQB_Normal_Stress_Coefficients(double y, double z, int n_system, double n_y, double n_z,
                                         int axis_kind, double angle, double out[3]);
// The angle of force axes from the section axes: kind 0 as given, kind 1
// plus the principal angle (1); another kind leaves it (0).
int Convert_DWQB_Angle(int kind, double angle, double* out);

// ---------------------------------------------------------------------------
// Values along lines (the line may be null: 0 with zeroed outputs)

int Get_DWQB_Line_Shear_Flows(const DWQBLine* line, int axis_kind, double out[5], double xi,
                              double angle);
int Get_DWQB_Line_Shear_Stresses(const DWQBLine* line, int axis_kind, double out[5], double xi,
                                 double angle);
int Get_DWQB_Line_Warping_Ordinate_Values(const DWQBLine* line, int pole_system, double out[5],
                                          double xi, double pole_y, double pole_z);
int Get_DWQB_Line_Warping_Stresses(const DWQBLine* line, double out[5], double xi);

// ---------------------------------------------------------------------------
// Extremes over the section, sampled at n points of every line (11 when n
// is below 2); null outputs are skipped, every function returns 1.

// Context of Sample_DWQB_Warping_Values.
struct DWQBWarpingSampling {
  int first;
  int pole_system;
  int n;
  int mode;  // of Get_DWQB_Line_Warping_Values
  double pole_y, pole_z;
  double minima[5], maxima[5];
};
// Line-record slot of a section walk: the first sample sets all five
// values, later ones widen the values 0, 3 and 4.
int Sample_DWQB_Warping_Values(DWQBLine* line, int kind, void* sampling);
// The five values of Get_DWQB_Line_Warping_Values in mode 0 (ordinates
// about the pole) and mode 1 (unit warping stresses).
int Calc_DWQB_Warping_Extremes(int n, int pole_system, double pole_y, double pole_z,
                               double minima[5], double maxima[5]);
int Calc_DWQB_Warping_Stress_Extremes(int n, double minima[5], double maxima[5]);
// The five unit shear values of Get_DWQB_Line_Shear_Values as flows and as
// stresses.
int Calc_DWQB_Shear_Flow_Extremes(int n, int axis_kind, double angle, double minima[5],
                                  double maxima[5]);
int Calc_DWQB_Shear_Stress_Extremes(int n, int axis_kind, double angle, double minima[5],
                                    double maxima[5]);
// σ per unit N, M about the first and the second principal axis over the
// points of every valid outline piece (their chords' ends).
int Calc_DWQB_Normal_Stress_Extremes(double minima[3], double maxima[3]);
