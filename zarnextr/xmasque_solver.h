// Ultimate states of a section mask: the ultimate load factor of a force
// vector, the ultimate strain plane in the direction of given forces (solved
// directly or over the strain-domain parameter), the strain plane in
// equilibrium with given forces, and the solver state they share.
//
// Units as everywhere in the engine: forces in kN, moments in kNm about the
// mask's reference origin (N tension positive, My = ∫σ z dA, Mz = -∫σ y dA),
// strains in per mille, curvatures in per mille per m, angles in radians.
// Strain planes are polar {angle, eps0, kappa, w}: strain eps0 + kappa (y cos
// angle + z sin angle) - w M; angle π/2 with kappa > 0 gives a positive My,
// angle π a positive Mz.
//
// A solve's status is the hybrid solver's exit code plus 1: 0 the equations
// met their residual bound (the only success), 1 refused arguments, 2
// converged only in the step, 3 iteration limit, 4 step tolerance too small,
// 5 no progress.  Everything shares one solver state: not re-entrant.
#pragma once

#include "zarnextr/hybrj.h"
#include "zarnextr/xmasque_analysis.h"

// A null pointer means {1e-4, 100}.
struct XMasqueSolverParams {
  double tolerance;
  int max_iterations;
};

struct XMasqueUltimateResult {
  double angle, eps0, kappa, w;  // polar plane, angle in [0, 2π); w 0 without initial strains
  double N, My, Mz, R3;          // resultants of that plane
  double residual;               // norm of the equations at the end
  int iterations;                // all solver iterations spent
  double load_factor;            // -1 until a solve has produced one
  double utilisation;            // of the plane's strain limits
  int status;                    // 0: a converged ultimate state
};

struct XMasqueDomainState {
  double angle, t;          // curvature direction, strain-domain parameter 0..33
  double N, My, Mz, R3;     // resultants about the mask's origin
  double residual;
  int iterations;
  double load_factor;       // (F·R)/|F|² over N, My, Mz; at most 1e10
  int status;
};

struct XMasqueStrainState {
  double angle, eps0, kappa, w;  // on entry the start plane when mode bit 1 is set
  double residual;               // norm of the scaled equations at the end
  int iterations;
  int status;
};

// Mode bits.
enum {
  XMASQUE_WARM_START = 0x1,   // the record holds the start plane or state
  XMASQUE_NO_FALLBACK = 0x2,  // return after the first solve fails
  XMASQUE_SKIP_DOMAIN = 0x4,  // the load factor skips the strain-domain solve
};

// ---------------------------------------------------------------------------
// Ultimate load factor and strain plane for given forces: the entries that
// the section checks call.

// The factor λ by which forces can grow until the mask's strain utilisation
// reaches target (1: an extreme fibre at its limit strain), with the plane
// and resultants of that state (R ≈ λ F; the bracketing fallback may end
// below the target with the largest λ it found there).  Forces in the
// mask's reference system, moments about its origin.  factor multiplies the
// designable class-2 groups (1.0 otherwise).  Mode: XMASQUE_WARM_START (the
// result holds a start plane), XMASQUE_NO_FALLBACK, XMASQUE_SKIP_DOMAIN.
// Returns 1 when result holds such a state (status 0), else 0; non-finite
// forces or target give 0 with the result untouched.
int Calc_XMasque_Ultimate_Load_Factor(XMasque* mask, const XMasqueForces* forces, double factor,
                                      const XMasqueSolverParams* params,
                                      XMasqueUltimateResult* result, int mode, double target);
int Calc_XMasque_Ultimate_State(XMasque* mask, const XMasqueForces* forces, double factor,
                                const XMasqueSolverParams* params, XMasqueUltimateResult* result,
                                int mode);
// Capacities {N, My, Mz, R3} of the ultimate probes and the point of action
// (y_c, z_c) of the ultimate axial force.  Returns 1 (0 for null arguments).
int Estimate_XMasque_Capacity(XMasque* mask, const XMasqueForces* forces, double factor,
                              XMasqueForces* capacity, double* y_c, double* z_c);
int Calc_XMasque_Ultimate_Domain_State(XMasque* mask, const XMasqueForces* forces, double factor,
                                       const XMasqueSolverParams* params,
                                       XMasqueDomainState* state, int mode);

// The strain plane whose resultants equal the forces (not necessarily an
// ultimate state), compared with moments about the centroid and scaled by
// the section stiffnesses.  Returns 1 when status is 0.
int Solve_Strain_Plane_for_Forces(XMasque* mask, const XMasqueForces* forces,
                                  const XMasqueSolverParams* params, double factor,
                                  XMasqueStrainState* state, int mode);
// The same, falling back to warm starts from the ultimate state of the
// forces unless mode has XMASQUE_NO_FALLBACK.
int Calc_XMasque_Strain_Plane(XMasque* mask, const XMasqueForces* forces, double factor,
                              const XMasqueSolverParams* params, XMasqueStrainState* state,
                              int mode);
// The cold start for the solver state's mask: an elastic guess with the
// strain -0.0001 at the centroid (less the mean material prestrain).
int Start_Strain_Plane_for_Forces(const XMasqueForces* forces, StrainPlane* plane);

// ---------------------------------------------------------------------------
// The ultimate solves

// The plane whose resultant points along the forces and whose utilisation
// equals target; moments compared about (y_r, z_r).
int Solve_Ultimate_Plane_in_Direction(XMasque* mask, const XMasqueForces* forces,
                                      const XMasqueSolverParams* params, double factor,
                                      double y_r, double z_r, XMasqueUltimateResult* result,
                                      int mode, double target);
// The domain state (angle, t) whose resultant points along the forces.
int Solve_Ultimate_Domain_State(XMasque* mask, const XMasqueForces* forces,
                                const XMasqueSolverParams* params, double factor, double y_r,
                                double z_r, XMasqueDomainState* state, int mode);
void Start_Domain_State_for_Direction(XMasque* mask, XMasqueDomainState* state,
                                      const XMasqueForces* forces, double factor, double y_r,
                                      double z_r);
// Callback of the domain solve; its step review keeps each step within
// 2 in t (less near 0 and 33) and 0.35 in the angle.
void Domain_Direction_Callback(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* request);

// ---------------------------------------------------------------------------
// Solver state and residual measures

struct XMasqueSolverState {
  XMasque* mask;
  double factor;
  double tolerance_squared;  // callbacks stop when |f|² reaches it
  double y_r, z_r;           // moments compared about this point
  const XMasqueForces* forces;  // the running solve's own copy; null outside a solve
  double scales[4];          // of N, My, Mz, R3
  double target;             // required utilisation
  double basis[4][4];        // e1 along the forces, e2..e4 across
  int basis_built;
  double w_NM, w_M, M_F;     // angular residual weights, |M| of the forces
  int pass_code;             // 2: the domain solve's direction callback
  int evaluations, jacobians, counting;
};

XMasqueSolverState* Get_XMasque_Solver_State(void);
void Reset_XMasque_Solver_State(void);

void Build_Force_Direction_Basis(const XMasqueForces* forces);
void Set_Force_Equation_Scales(const XMasqueForces* forces);
// state {angle, t}; out: the components of the normalised resultant (moments
// about the reference point) along e2 and e3.
void Calc_Direction_Residual(const double* state, const XMasqueForces* resultants, double* out);
void Calc_Angular_Residual(XMasqueForces* resultants, double* out);
void Reset_Solver_Counters(void);
void Get_Solver_Counters(int* evaluations, int* jacobians);
int Set_Solver_Counting(int on);

// Shared by the solves.  A solve begins by giving the state its mask, factor
// and stop bound tolerance² (returning the parameters with their defaults,
// {1e-4, 100} for null) and ends by clearing mask and forces.
XMasqueSolverParams Begin_XMasque_Solve(XMasque* mask, double factor,
                                        const XMasqueSolverParams* params);
void End_XMasque_Solve(void);
// The force equations compared about the centroid of the state's mask: sets
// the reference point there and the scales from the forces, and returns the
// scaled target (s_N N, s_My My, s_Mz Mz, s_R3 R3) with the moments about
// the centroid, which the solve keeps as its forces.
XMasqueForces Begin_Centroid_Force_Equations(const XMasqueForces* forces);
// Solves for a plane with n = 3 or 4 unknowns (-eps0, ky, kz[, w]) from the
// plane given, with the step tolerance params.tolerance × 0.001; writes the
// plane, the norm of the final equations and the iterations and returns the
// status (exit code + 1).
int Solve_Plane_Unknowns(HybrjCallback callback, int n, const XMasqueSolverParams& params,
                         StrainPlane* plane, double* residual, int* iterations);
// The polar plane of an unknown vector and back; the load factor (F·R)/|F|²
// over the first count components, capped at 1e10.
StrainPlane Plane_from_Unknowns(const double* x, int n);
void Unknowns_from_Plane(const StrainPlane* plane, double* x, int n);
double Projected_Load_Factor(const XMasqueForces* forces, const XMasqueForces* resultants,
                             int count);
// (N, My - z N, Mz + y N, R3): moments about (y, z).
XMasqueForces Forces_about_Point(const XMasqueForces* forces, double y, double z);
// Column j of the tangent for the unknowns (-eps0, ky, kz, w): the
// derivatives of (N, My, Mz, R3), moments about (y, z).
void Unknown_Tangent_Column(const XMasqueTangentBlock* tangent, int j, double y, double z,
                            double* column);
// The plane and the resultants of a result record, the plane of a strain
// state.
StrainPlane Get_Ultimate_Result_Plane(const XMasqueUltimateResult* result);
void Set_Ultimate_Result_Plane(XMasqueUltimateResult* result, const StrainPlane* plane);
void Set_Ultimate_Result_Forces(XMasqueUltimateResult* result, const XMasqueForces* forces);
StrainPlane Get_Strain_State_Plane(const XMasqueStrainState* state);
void Set_Strain_State_Plane(XMasqueStrainState* state, const StrainPlane* plane);
// The plane with eps0, kappa and w times h and its angle kept: a polar
// plane scaled towards (h < 1) or away from the zero plane.
StrainPlane Scale_Strain_Plane(const StrainPlane* plane, double h);
