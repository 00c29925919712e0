// Process-wide state of the mask engine: the engine flag word with the tests
// of initial strain planes built on it, the strain-side factors, the material
// factor set (weights of the resultant components) and the prestrain scale;
// the reset also puts the solvers' shared state back.
// Everything runs on the GUI thread; callers restore what they change.
#include <cstring>

#include "zarnextr/xmasque.h"
#include "zarnextr/xmasque_solver.h"

static int XMasqueEngineFlags = 0;  // bit 0x10000: initial strains take part

static const StrainSideFactors initial_side_factors = {0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0};
static StrainSideFactors side_factors = initial_side_factors;

// The weights of N, My, Mz and R3, and whether a caller gave them.
struct MaterialFactorSet {
  double weights[4];
  int given;
};
static MaterialFactorSet factor_set = {{1.0, 1.0, 1.0, 1.0}, 0};

double MaterialPrestrainScale = 1.0;

void Reset_XMasque_Engine_State(void) {
  XMasqueEngineFlags = 0;
  side_factors = initial_side_factors;
  Set_Material_Factor_Set(nullptr);
  MaterialPrestrainScale = 1.0;
  Reset_XMasque_Solver_State();
}

int Get_XMasque_Engine_Flags(void) { return XMasqueEngineFlags; }

void Set_XMasque_Engine_Flags(int flags) { XMasqueEngineFlags = flags; }

int Has_Initial_Strain_Plane(const StrainPlane* plane) {
  if (!(XMasqueEngineFlags & XMASQUE_ENGINE_INITIAL_STRAINS) || !plane) return 0;
  if (!(plane->flags & STRAIN_PLANE_GIVEN)) return 0;
  return plane->v[0] != 0.0 || plane->v[1] != 0.0 || plane->v[2] != 0.0;
}

double Calc_Initial_Strain_at_Point(const StrainPlane* plane, double y, double z) {
  if (!Has_Initial_Strain_Plane(plane)) return 0.0;
  return plane->v[SP_EPS0] + plane->v[SP_KY] * y + plane->v[SP_KZ] * z;
}

int XMasque_Uses_Initial_Strains(const XMasque* mask) {
  if (!(XMasqueEngineFlags & XMASQUE_ENGINE_INITIAL_STRAINS) || !mask) return 0;
  return (mask->flags & XMASQUE_HAS_INITIAL_PLANES) != 0;
}

// ---------------------------------------------------------------------------
// Strain-side factors

StrainSideFactors* Get_Strain_Side_Factors(StrainSideFactors* block) {
  if (block) *block = side_factors;
  return block;
}

void Set_Strain_Side_Factors(const StrainSideFactors* block) {
  if (block) side_factors = *block;
}

double Lookup_Strain_Side_Factors(double strain, double* stress_factor, double* tangent_factor) {
  const double* side = nullptr;
  if (side_factors.flags != 0) {
    if (strain <= side_factors.threshold) {
      if (side_factors.flags & 1) side = side_factors.lower;
    } else if (side_factors.flags & 2) {
      side = side_factors.upper;
    }
  }
  if (stress_factor) *stress_factor = side ? side[1] : 1.0;
  if (tangent_factor) *tangent_factor = side ? side[2] : 1.0;
  return side ? side[0] : 1.0;
}

// ---------------------------------------------------------------------------
// Material factor set

int Set_Material_Factor_Set(const double* weights) {
  if (weights) {
    std::memmove(factor_set.weights, weights, sizeof factor_set.weights);  // may be our own block
    factor_set.given = 1;
  } else {
    for (double& w : factor_set.weights) w = 1.0;
    factor_set.given = 0;
  }
  return 1;
}

const double* Get_Material_Factor_Set(double* weights) {
  if (weights) std::memcpy(weights, factor_set.weights, sizeof factor_set.weights);
  if (!factor_set.given) return nullptr;
  return weights ? weights : factor_set.weights;
}

int Multiply_Factor_Sets(double* target, const double* factors) {
  if (!target || !factors) return 0;
  for (int i = 0; i < 4; ++i) target[i] *= factors[i];
  return 1;
}

int Apply_Material_Factor_Set(double* vector) {
  if (!vector) return 0;
  if (factor_set.given) Multiply_Factor_Sets(vector, factor_set.weights);
  return 1;
}
