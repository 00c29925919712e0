// Analysis of a section mask: strain planes in their two forms, integration
// of stresses over groups, strain extremes and utilisation of a plane, the
// convex hull of the limit strains, ultimate planes by direction and domain
// parameter, section values, stress resultants with their tangent, and small
// evaluations around a plane.
//
// Units as everywhere in the engine: m, kN/m², per mille, per mille per m,
// kN, kNm, radians; compression negative.  Resultants in the mask's
// reference system: N = ∫σ dA, My = ∫σ z dA, Mz = -∫σ y dA and R3 = ∫σ M dA
// over the groups whose initial strain plane M takes part.  No function
// writes a NaN or an infinity as a result: such a result is reported as a
// failure (0) with zeroed outputs.
#pragma once

#include "zarnextr/xmasque.h"

// ---------------------------------------------------------------------------
// Strain planes

// Polar angle in [0, 2π) (0 with kappa 0 when ky = kz = 0); w is copied.
int Strain_Plane_to_Polar(const StrainPlane* cartesian, StrainPlane* polar);
int Strain_Plane_from_Polar(const StrainPlane* polar, StrainPlane* cartesian);
// The polar form of (-f eps0, -f ky, -f kz) with w 0: the plane -w M of an
// initial strain M for f = w.
int Negated_Strain_Plane_to_Polar(const StrainPlane* cartesian, double factor,
                                  StrainPlane* polar);
// Sum of two polar planes through their cartesian forms; the angle of the sum
// lies in (-π, π].  A null operand is the zero plane.
void Add_Polar_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum);
int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum);
int Add_Cartesian_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum);
// A polar plane expressed in the system (y0, z0, angle); option bit 1 first
// inverts that system.
int Shift_Polar_Strain_Plane(const StrainPlane* plane, double y0, double z0, double angle,
                             StrainPlane* out, int option);
int Shift_Polar_Strain_Plane_by_Block(const StrainPlane* plane, const double* system,
                                      StrainPlane* out, int option);
// Strain (with the material's prestrain and the group's initial strain times
// w) and stress at a point (y, z) given in the plane's own system.
int Calc_XMasque_Point_Stress(const XMasque* mask, const XMasqueGroup* group,
                              const StrainPlane* plane, double y, double z, double* strain,
                              double* stress);

// All four values finite: a plane the analysis can take.
int Is_Finite_Strain_Plane(const StrainPlane* plane);
// The material's own prestrain plane (polar), its strain and curvature times
// scale, expressed in the mask's current reference system.  Returns 1 when
// the plane has a strain or a curvature, else 0 with the zero plane.
int Material_Prestrain_in_Frame(const XMasque* mask, const XMasqueMaterial* material,
                                double scale, StrainPlane* out);
// A group's initial strain plane, transformed into the mask's current
// reference system, when the plane takes part in the analysis: mask option
// XMASQUE_OPT_INITIAL_STRAINS, the engine switch and an active plane.
int Group_Initial_Strain_in_Frame(const XMasque* mask, const XMasqueGroup* group,
                                  StrainPlane* out);
// Saves the reference system into saved (three doubles) and turns it by
// angle; Copy_XMasque_Reference(mask, saved, 0) puts it back.  Neither
// prepares the mask.
void Turn_XMasque_Reference(XMasque* mask, double angle, double* saved);

// ---------------------------------------------------------------------------
// Integration over groups

// N, My, Mz, R3 and their tangent J(i, j) = dR_i / dx_j with respect to the
// cartesian plane x = (eps0, ky, kz, w), stored column by column (leading
// dimension 4, the layout of the hybrid solver's Jacobian).  The strain of a
// fibre is eps0 + ky y + kz z - w M.
struct XMasqueTangentBlock {
  double forces[4];    // N, My, Mz, R3
  double tangent[16];  // tangent[i + 4 j] = J(i, j)
};
static_assert(sizeof(XMasqueTangentBlock) == 20 * sizeof(double), "tangent block is 20 doubles");
enum { XMASQUE_N = 0, XMASQUE_MY = 1, XMASQUE_MZ = 2, XMASQUE_R3 = 3 };
inline double& Tangent_Entry(XMasqueTangentBlock& b, int i, int j) { return b.tangent[i + 4 * j]; }

enum { XMASQUE_WITH_TANGENT = 0x2 };  // flags of the integrators

// The integrators work in the mask's current transformed coordinates, where
// the strain is eps0 + kappa y with eps0 and kappa of the curve's evaluation
// plane; each adds factor times its contribution.  An initial plane
// (cartesian, same frame) adds R3 and the fourth row and column of J when
// it is active (Has_Initial_Strain_Plane).  All return 1.
int Integrate_XMasque_Point_Group(const StrainPlane* initial, const XMasqueCurve* curve,
                                  const PtrArr* items, double factor, XMasqueTangentBlock* block,
                                  int flags);
int Integrate_XMasque_Face_Edge(const StrainPlane* initial, const XMasqueCurve* curve,
                                const XMasqueNode* start, const XMasqueNode* end, double factor,
                                XMasqueTangentBlock* block, int flags);
// A negative radius subtracts the disk (a hole).
int Integrate_XMasque_Circle(const XMasqueCurve* curve, const XMasqueGroup* circle,
                             XMasqueTangentBlock* block, double factor, int flags);
// Adds N, My, Mz of the thick lines to forces[0..2]; no tangent.
int Integrate_XMasque_Line_Group(const XMasqueCurve* curve, const PtrArr* items, double* forces,
                                 double factor);
// The line-group rule with the tangent (flags XMASQUE_WITH_TANGENT).
int Integrate_XMasque_Line_Items(const XMasqueCurve* curve, const PtrArr* items, double factor,
                                 XMasqueTangentBlock* block, int flags);
// The rule of the group's subtype with the given curve: 0 for an unknown
// subtype or a face with a missing edge.  Line groups take no initial plane.
int Integrate_XMasque_Group_Rule(const XMasqueGroup* group, const XMasqueCurve* curve,
                                 const StrainPlane* initial, double factor,
                                 XMasqueTangentBlock* block, int flags);
// sum = a + b over all 20 values; a null operand counts as zero; sum may be
// a or b.
int Add_XMasque_Result_Blocks(const XMasqueTangentBlock* a, const XMasqueTangentBlock* b,
                              XMasqueTangentBlock* sum);

// ---------------------------------------------------------------------------
// Strain extremes and utilisation

// Lowest and highest strain of the class-1 (compression-governed) and class-2
// (symmetric) groups, and where they occur along the plane's direction.
struct XMasqueStrainExtremes {
  double angle;
  double low1, high1;  // class 1
  double low2, high2;  // class 2
  double y_low1, y_high1, y_low2, y_high2;
};

int Get_XMasque_Group_Y_Range(const XMasqueGroup* group, double* lowest, double* highest);
int Scan_XMasque_Group_Strains(XMasque* mask, const StrainPlane* plane, const XMasqueGroup* group,
                               XMasqueStrainExtremes* record);
int Scan_XMasque_Strain_Extremes(XMasque* mask, const StrainPlane* plane,
                                 XMasqueStrainExtremes* record);
int Calc_XMasque_Strain_Extremes(XMasque* mask, const StrainPlane* plane,
                                 XMasqueStrainExtremes* record);
// target = {angle, strain at the lowest fibre, strain at the highest fibre};
// flags 0x2: lowest fibre of class 2 (else 1); 0x10: highest of class 1
// (else 2).
int Calc_XMasque_Plane_through_Strains(XMasque* mask, const double* target, int flags,
                                       StrainPlane* out);
// result = {lowest ratio, highest ratio, utilisation}; 1 marks an ultimate
// plane.
int Calc_XMasque_Strain_Utilisation(XMasque* mask, const StrainPlane* plane, double* result);

// ---------------------------------------------------------------------------
// Convex hull of the limit strains

struct XMasqueHullPoint {
  double y;      // transformed coordinate y'
  double value;  // limit strain minus prestrain at the node
  XMasqueNode* node;    // null for the added compression point
  XMasqueGroup* group;  // null for the added compression point
};

// One tracked block: this record followed by its four arrays.
struct XMasqueHullTable {
  double angle;  // the reference angle the table was built for
  XMasqueHullPoint* lower;
  XMasqueHullPoint* upper;
  double* lower_slopes;  // capacity + 1
  double* upper_slopes;  // capacity + 1
  double kappa_start, kappa_tangent, kappa_end;  // curvatures at t = 0, 16, 33
  int capacity;
  int lower_count, upper_count;
  int highest_lower, tangent_lower, tangent_upper, highest_upper;  // -1 when unset
};

int Convex_Hull(XMasque* mask);
int Ensure_XMasque_Hull(XMasque* mask);
// query = {direction offset, parameter t in [0, 33]}; result polar.  0
// with the zero plane when no table could be built.
int Get_XMasque_Hull_Plane(XMasque* mask, const double* query, StrainPlane* result);
int Add_Hull_Point(XMasqueHullTable* table, int upper, double y, double value, XMasqueNode* node,
                   XMasqueGroup* group);
int Add_Hull_Node(XMasqueHullTable* table, XMasqueNode* node, XMasqueGroup* group, double lower,
                  double upper, int with_upper, const StrainPlane* prestrain);
int Add_Line_Group_Hull_Nodes(XMasqueHullTable* table, XMasqueGroup* group, double lower,
                              double upper, int with_upper, const StrainPlane* prestrain);
int Compare_Hull_Points(const void* a, const void* b);

// ---------------------------------------------------------------------------
// Ultimate planes by direction and domain parameter

// state = {direction angle a, domain parameter t in [0, 33]}: t 0 uniform
// compression at eps_c2, 5 the compression edge at eps_cu with the far
// class-1 edge at 0, 16 eps_cu and eps_su, 33 uniform tension eps_su.
int Calc_XMasque_Domain_Strain_Plane(XMasque* mask, const double* state, StrainPlane* out);
int Calc_XMasque_Domain_Strain_Extremes(XMasque* mask, const double* state,
                                        XMasqueStrainExtremes* record);
// result[1] = dt/deps0, result[2] = dt/dkappa; result[0] and [3] stay 0.
int Calc_XMasque_Domain_Gradient(XMasque* mask, const double* state, double h, double* result);

// ---------------------------------------------------------------------------
// Section values

// Block of ten: A, yc, zc (∫y dA, ∫z dA before the division), ∫z² dA,
// ∫y² dA, ∫yz dA (about the reference origin), ∫v² dA, ∫u² dA about the
// principal axes, the principal angle in [-π/4, π/4], ∫M² dA.
enum {
  SV_AREA = 0, SV_YC = 1, SV_ZC = 2, SV_ZZ = 3, SV_YY = 4, SV_YZ = 5,
  SV_I1 = 6, SV_I2 = 7, SV_ANGLE = 8, SV_INITIAL = 9,
};
// Group selection by the material's typ and the designable flag.
enum {
  XMASQUE_SELECT_CLASS1 = 0x1,
  XMASQUE_SELECT_DESIGNABLE = 0x2,
  XMASQUE_SELECT_FIXED = 0x4,
  XMASQUE_SELECT_OTHER = 0x10000,
  XMASQUE_SELECT_ALL = 0xfffffff,
};

int Add_XMasque_Group_Section_Values(XMasque* mask, XMasqueGroup* group, int level,
                                     double* block);
int Calc_XMasque_Section_Values(XMasque* mask, int selection, int level, double* block);
int Calc_XMasque_Mean_Initial_Strain(XMasque* mask, int selection, StrainPlane* out);

// ---------------------------------------------------------------------------
// Stress resultants and tangent

struct XMasqueForces {
  double N, My, Mz, R3;  // kN, kNm about the reference origin
};

// Forces of a polar plane; factor multiplies the designable groups of typ 2.
int Calc_XMasque_Resultants(XMasque* mask, const StrainPlane* plane, double factor,
                            XMasqueForces* out);
int Calc_XMasque_Resultants_Tangent(XMasque* mask, const StrainPlane* plane, double factor,
                                    XMasqueTangentBlock* out);
int Integrate_XMasque_Strain_Plane(XMasque* mask, const StrainPlane* plane,
                                   XMasqueTangentBlock* accumulator, double factor, int flags);
int Integrate_XMasque_Group(XMasque* mask, XMasqueMaterial* material, const StrainPlane* plane,
                            XMasqueGroup* group, double factor, XMasqueTangentBlock* accumulator,
                            int flags);
int Calc_XMasque_Domain_Resultants(XMasque* mask, const double* state, double factor,
                                   XMasqueForces* out);

// ---------------------------------------------------------------------------
// Point evaluations and force transformations

// axis = {direction, foot point y, z}; 0 (no axis) for a plane without strain
// and curvature.
int Get_Strain_Plane_Neutral_Axis(const XMasque* mask, const StrainPlane* plane, double* axis);
int Calc_Plane_Strain_at_Point(const XMasque* mask, const StrainPlane* plane, double y, double z,
                               double* strain);
int Calc_Material_Stress_at_Strain(const XMasqueMaterial* material, double strain,
                                   double* stress);
int Calc_Curve_Segment_Stress(const XMasqueCurveSegment* segment, double weight, double strain,
                              double* stress, double* tangent);
int Calc_Curve_Stress(const XMasqueCurve* curve, double weight, double strain, double* stress,
                      double* tangent);
// out = {N_t, y_t, z_t, N_c, y_c, z_c}: tension and compression resultants
// with their points of action.
int Calc_XMasque_Tension_Compression_Forces(XMasque* mask, const StrainPlane* plane,
                                            double factor, double* out);
// out = {smallest y, largest y, smallest z, largest z}; coordinates 0: input,
// else transformed.
int Get_XMasque_Node_Bounds(const XMasque* mask, double* out, int coordinates);
int Transform_Forces_to_System(const XMasqueForces* source, double y, double z, double angle,
                               XMasqueForces* target, int option);
int Transform_Forces_to_System_Block(const XMasqueForces* source, const double* system,
                                     XMasqueForces* target, int option);
int Transform_Forces_from_System(const XMasqueForces* source, double y, double z, double angle,
                                 XMasqueForces* target, int option);
int Transform_Forces_from_System_Block(const XMasqueForces* source, const double* system,
                                       XMasqueForces* target, int option);
