// Reinforced-concrete sections on the mask engine: the builder from a
// concrete outline and single bars, the design of the reinforcement factor,
// the analysis record with its evaluations (the state of a strain plane, of
// given forces, at the ultimate limit, two reinforcement designs, the lever
// arms of the inner forces, stresses and strains at the characteristic
// points), and the current mask with its numbered calculations.
//
// Units as everywhere in the engine (m, kN/m², per mille, kN, kNm, radians),
// except that the analysis record holds its angles in degrees.  Concrete is
// the class-1 material (typ 1), reinforcement the class-2 material (typ 2).
#pragma once

#include <cstdint>

#include "zarnextr/xmasque_solver.h"

// ---------------------------------------------------------------------------
// Builder

// A mask of one concrete face along the outline (y[i], z[i]), i < n, closed
// back to the first point (skipped for n < 3), and one point group per bar.
// The materials are clones of the given ones, or of "B25" and "BSt 500 SA";
// both are added, the concrete first.  Null when n > 2 without outline or
// concrete material, when m > 0 without bar arrays or reinforcement
// material, or when anything cannot be created.
XMasque* Build_RC_XMasque(int id, int n, const double* y, const double* z, int m,
                          const double* bar_y, const double* bar_z, const double* bar_area,
                          const XMasqueMaterial* concrete, const XMasqueMaterial* reinforcement);
// The built-in material of that name, as Find_Builtin_Material finds it.
const XMasqueMaterial* Lookup_Builtin_Material(const char* name);

// ---------------------------------------------------------------------------
// Reinforcement factor design

// Result codes of the design.
enum {
  XMASQUE_DESIGN_FOUND = 0,             // λ/γ within 0.001 of 1, or the interval closed
  XMASQUE_DESIGN_LOWEST_SUFFICES = 1,   // the lowest factor already carries the forces
  XMASQUE_DESIGN_INSUFFICIENT = 2,      // even the highest factor gives λ/γ < 0.999
  XMASQUE_DESIGN_NO_STATE = 0x1000,     // an ultimate state could not be computed
};

struct XMasqueDesignResult {
  XMasqueUltimateResult state;  // the ultimate state at the factor
  double factor;                // reinforcement factor
  int32_t code;
};

// The global safety factor of DIN 1045 (7.88): gamma_given when positive,
// otherwise 1.75 for a reinforcement strain above 3 per mille and 2.1 - 7/60
// eps_s below (2.1 for eps_s <= 0), eps_s being the highest class-2 strain of
// the plane.  The plane's strain extremes go to extremes when it is given.
// Returns the result of the extreme-value scan (1 when none was needed); a
// failed scan leaves gamma at 2.1.
int Calc_Global_Safety_Factor(XMasque* mask, const StrainPlane* plane, double gamma_given,
                              double* gamma, XMasqueStrainExtremes* extremes);
// The reinforcement factor between range[0] and range[1] at which the
// ultimate load factor of the forces (about the mask's origin) equals the
// global safety factor range[3] (<= 0: derived from the reinforcement
// strain); range[2] is not read.  Regula falsi with the Anderson-Björck
// modification, finished by a combined solve for plane and factor.
// Returns 1 when result->state.status is 0.
int Design_XMasque_Reinforcement_Factor(XMasque* mask, const XMasqueForces* forces,
                                        const double* range, const XMasqueSolverParams* params,
                                        XMasqueDesignResult* result);

// ---------------------------------------------------------------------------
// Analysis record

enum { XMASQUE_RECORD_SAMPLES = 256 };

// What the state evaluations and the designs write.  Moments about the
// concrete centroid (about the reference point in the design step).
struct XMasqueStateFields {
  double N, My, Mz;
  double load_factor;
  double unused_1;
  double angle;                  // direction of the strain plane, degrees
  double axis_angle;             // direction of the neutral axis, degrees
  double axis_y, axis_z;         // its foot point
  double eps0;
  double unused_2;
  double low2, low1, high1, high2;  // strain extremes of class 2 and class 1
  double factor;                 // reinforcement factor used
  double unused_3;
  double yc, zc;                 // centroid of the concrete
};

// What the lever-arm evaluation writes instead.
struct XMasqueLeverArmFields {
  double Nt, yt, zt;             // tension resultant and its point of action
  double Nc, yc, zc;             // compression resultant and its point
  double lever_arm;
  double compression_depth;      // depth of the compression zone
  double effective_depth;
  double unused;
  double compression_y, compression_z;  // working fields of the extreme points
  double tension_y, tension_z;
};

// The caller zeroes the record before an evaluation.  The three input values
// belong to the current-mask dispatcher; the evaluations never write them.
struct XMasqueStateRecord {
  double input[3];
  union {
    XMasqueStateFields state;
    XMasqueLeverArmFields arms;
  };
  double stress[XMASQUE_RECORD_SAMPLES];  // at the sample points, in group order
  double strain[XMASQUE_RECORD_SAMPLES];
};

// Evaluations.  Each returns 1 or 0; a failing step leaves the fields written
// so far, non-finite forces or strains give 0 with every output zeroed.
// Solves use the tolerance 1e-6 and 100 iterations.  state = {direction
// angle (rad), e1, e2}: the plane with e1 at the lowest class-1 fibre and e2
// at the highest fibre of class 1 (flags 0x10) or class 2 (flags 0x20).
// Forces are {N, My, Mz} about the concrete centroid; the evaluations use
// the record as working storage.
int Calc_XMasque_Plane_for_Forces(XMasque* mask, const XMasqueForces* forces, StrainPlane* out);
int Eval_XMasque_Plane_State(XMasque* mask, const double* state, int flags,
                             XMasqueStateRecord* record);
int Eval_XMasque_Force_State(XMasque* mask, XMasqueForces* forces, XMasqueStateRecord* record);
int Eval_XMasque_Ultimate_State(XMasque* mask, XMasqueForces* forces,
                                XMasqueStateRecord* record);
// design = {lowest factor μ1, highest factor, scale b > 0, γ (below 1e-4:
// derived)}; point = {scale x > 0, y, z}, moments of the result about (y, z).
// One proportional step: μ2 = μ1 λ1/γ; forces about the mask's origin.
int Design_XMasque_Reinforcement_Step(XMasque* mask, XMasqueForces* forces,
                                      const double* design, const double* point,
                                      XMasqueStateRecord* record);
// The proportional step about the centroid, and the full factor design when
// the step cannot be taken.
int Design_XMasque_Reinforcement(XMasque* mask, XMasqueForces* forces, const double* design,
                                 XMasqueStateRecord* record);
int Calc_XMasque_Lever_Arms(XMasque* mask, const double* state, int flags,
                            XMasqueStateRecord* record);
// The most compressed point of the faces and circles and the most stretched
// point of the point and line groups, in the working fields of the lever
// arms; 0 for an empty group, a missing member, an unknown subtype or more
// than XMASQUE_RECORD_SAMPLES sample points.
int Find_XMasque_Extreme_Points(XMasque* mask, const StrainPlane* plane,
                                XMasqueStateRecord* record);
// Strain and stress at every sample point (the points of point groups, the
// start node of every face edge, 32 vertices per circle, both nodes of every
// line-group edge); 0 under the same conditions.
int Sample_XMasque_Stresses(XMasque* mask, const StrainPlane* plane, XMasqueStateRecord* record);

// ---------------------------------------------------------------------------
// Current mask and numbered calculations

enum {
  XMASQUE_CALC_PLANE_STATE = 1,  // input {direction (degrees), e1, e2, fibre: 1.0 concrete}
  XMASQUE_CALC_FORCE_STATE = 2,  // input {N, My, Mz}
  XMASQUE_CALC_ULTIMATE = 3,     // input {N, My, Mz}
  XMASQUE_CALC_DESIGN = 4,       // input {N, My, Mz, μ1, ρ max (%), b, γ}
  XMASQUE_CALC_LEVER_ARMS = 5,   // input as for the plane state
  XMASQUE_CALC_INPUTS = 7,       // length of every input block
};

// Makes the mask current; mode 1: the input forces are about the concrete
// centroid, else about the mask's origin.  The first three words are kept
// for the callers' argument list and not read.  0 for a null mask.
int Set_Current_XMasque(int unused_1, int unused_2, int unused_3, XMasque* mask, int mode,
                        int reset);
int Clear_Current_XMasque(void);
// Zeroes the result, runs the calculation on the current mask and leaves
// the result zeroed again when it fails or is unknown.  Always 1.
int Calc_Current_XMasque(int calculation, const double* input, XMasqueStateRecord* result);
