// Stress-strain laws: the curve shapes and their slopes, the evaluation of a
// curve table at a strain, and the engine's process-wide factor blocks and
// initial-strain switch.
#include <cmath>
#include <cstring>

#include "xmasque_fixture.h"

using MaskLaws = MaskEngine;

TEST_F(MaskLaws, ShapeRatiosAndSlopes) {
  // The cases show the rules: types 3, 9 and -5 give 1 - (1 - eta)^k with slope k (1 - eta)^(k-1);
  // types 3 to 6 are capped at ratio 1 and slope 0 from eta = 1 on; type 1 is eta; type 2 is eta
  // (2 - eta); types 0 and -1 give 0.
  struct Case {
    int type;
    double eta, k, ratio, slope;
  } cases[] = {
      {3, 0.5, 2, 0.75, 1.0},                  // 1 - 0.5² ; 2 × 0.5
      {3, 1.0, 2, 1.0, 0.0},                   // capped at eta = 1
      {3, 1.4, 2, 1.0, 0.0},
      {3, 0.5, 1.5, 1 - std::pow(0.5, 1.5), 1.5 * std::sqrt(0.5)},  // 0.64644661, 1.06066017
      {9, 0.5, 2, 0.75, 1.0},                  // an unlisted type is the power shape
      {-5, 0.5, 2, 0.75, 1.0},
      {4, 0.5, 2, 0.75, 1.0},                  // Sargin with k = 2 is the parabola
      {4, 0.5, 3, 1.25 / 1.5, 1.75 / 2.25},    // 0.5 × 2.5 / 1.5 = 0.8333 ; (3 - 1 - 0.25) / 1.5²
      {4, 1.2, 3, 1.0, 0.0},
      {5, 0.5, 0, 1.5 / 2.125, 5.25 / (2.125 * 2.125)},  // 0.70588235 ; 6 × 0.875 / 2.125² = 1.1626
      {5, 1.0, 0, 1.0, 0.0},
      {6, 0.6, 0, 0.2, 0.75},                  // 1 - sqrt(0.64) ; 0.6 / 0.8
      {6, 1.0, 0, 1.0, 0.0},
      {1, 1.5, 0, 1.5, 1.0},                   // lines and parabolas are not capped
      {2, 1.5, 0, 0.75, -1.0},                 // 1.5 × 0.5 ; 2 × (1 - 1.5)
      {2, 0.5, 0, 0.75, 1.0},
      {0, 0.5, 2, 0.0, 0.0},
      {-1, 0.5, 2, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    // The trace labels each failing check with its case.
    SCOPED_TRACE(testing::Message() << "type " << c.type << " eta " << c.eta << " k " << c.k);
    EXPECT_NEAR(Calc_Curve_Stress_Ratio(c.type, c.eta, c.k), c.ratio, 1e-12);
    EXPECT_NEAR(Calc_Curve_Stress_Ratio_Slope(c.type, c.eta, c.k), c.slope, 1e-12);
  }
}

// -10 up to -2; the line 5 ε up to 0; no stress up to 1; 2 (ε - 1) up to 3.
static XMasqueCurve Test_Curve() {
  XMasqueCurve c;
  // Zeroing first leaves the unused segments and fields at 0, so count alone decides how many
  // segments are read.
  std::memset(&c, 0, sizeof c);
  c.count = 4;
  c.segments[0] = {0, -2, 0, 0, -10, 0, 1, 0, CURVE_CONSTANT};
  c.segments[1] = {0, 0, 0, 0, 0, -10, -0.5, 1, CURVE_LINEAR};
  // The 7s are ignored because the CURVE_NONE type gives no stress whatever the numbers.
  c.segments[2] = {0, 1, 0, 0, 7, 7, 1, 0, CURVE_NONE};
  // A linear segment gives its sixth field times its seventh times the strain less its first
  // field: at 2, 4 × 0.5 × (2 − 1) = 2, tangent 4 × 0.5 = 2.
  c.segments[3] = {1, 3, 0, 0, 0, 4, 0.5, 1, CURVE_LINEAR};
  return c;
}

// Segments are searched in order and the first whose end is at or above the strain is used, so a
// table needs rising ends; a strain past the last end gives 0.
TEST_F(MaskLaws, ACurveIsEvaluatedInTheFirstSegmentReachingTheStrain) {
  const XMasqueCurve c = Test_Curve();
  struct Case {
    double strain, stress, tangent;
  } cases[] = {
      {-5, -10, 0},   // constant: no tangent
      {-2, -10, 0},   // a strain on a segment's end belongs to that segment
      {-1, -5, 5},    // -10 × (-0.5 × -1) ; -10 × -0.5
      {0, 0, 5},
      {0.5, 0, 0},    // a segment without stress
      {2, 2, 2},      // 4 × 0.5 × (2 - 1) ; 4 × 0.5
      {3, 4, 2},
      {3.5, 0, 0},    // beyond the last end
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.strain);
    double stress = 99, tangent = 99;
    Evaluate_XMasque_Curve(&c, k.strain, &stress, &tangent);
    EXPECT_DOUBLE_EQ(stress, k.stress);
    EXPECT_DOUBLE_EQ(tangent, k.tangent);
  }
  // A zeroed curve (count 0) and a null curve both give stress 0, and a null tangent pointer is
  // accepted.
  XMasqueCurve empty;
  std::memset(&empty, 0, sizeof empty);
  double stress = 99, tangent = 99;
  Evaluate_XMasque_Curve(&empty, -1, &stress, &tangent);
  EXPECT_EQ(stress, 0.0);
  EXPECT_EQ(tangent, 0.0);
  Evaluate_XMasque_Curve(nullptr, -1, &stress, nullptr);
  EXPECT_EQ(stress, 0.0);
}

TEST_F(MaskLaws, StrainSideFactorsScaleByTheSideOfTheUnscaledStrain) {
  StrainSideFactors f;
  Get_Strain_Side_Factors(&f);
  // The defaults are threshold 0, every factor 1 and flags 0.
  EXPECT_EQ(f.threshold, 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.lower[i], 1.0);
    EXPECT_EQ(f.upper[i], 1.0);
  }
  EXPECT_EQ(f.flags, 0);

  // Inactive whatever the threshold.
  f.threshold = 5.0;
  f.lower[0] = 2.0;
  Set_Strain_Side_Factors(&f);
  double a = 0, b = 0;
  // With flags 0 the lookup returns 1 and writes 1 to both outputs, despite lower[0] being 2.
  EXPECT_EQ(Lookup_Strain_Side_Factors(1.0, &a, &b), 1.0);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 1.0);

  const XMasqueCurve c = Test_Curve();
  // flags 1 enables only the lower side and 3 enables both. The lookup returns the strain factor
  // and writes the stress factor and the tangent factor: 2, 3 and 5 here.
  f = {0.0, {2.0, 3.0, 5.0}, {0.5, 1.0, 7.0}, 1, 0};
  Set_Strain_Side_Factors(&f);
  EXPECT_EQ(Lookup_Strain_Side_Factors(0.0, &a, &b), 2.0);  // at the threshold: lower side
  EXPECT_EQ(a, 3.0);
  EXPECT_EQ(b, 5.0);
  EXPECT_EQ(Lookup_Strain_Side_Factors(0.1, nullptr, nullptr), 1.0);  // upper side disabled
  double stress, tangent;
  // ε' = 2 × -0.5 = -1: stress 3 × -5, tangent 5 × 5.
  Evaluate_XMasque_Curve(&c, -0.5, &stress, &tangent);
  EXPECT_DOUBLE_EQ(stress, -15.0);
  EXPECT_DOUBLE_EQ(tangent, 25.0);
  Evaluate_XMasque_Curve(&c, 2.0, &stress, &tangent);
  // The upper side is still off, so ε = 2 is evaluated unscaled: 4 × 0.5 × (2 − 1) = 2.
  EXPECT_DOUBLE_EQ(stress, 2.0);

  f.flags = 3;  // now ε = 2 is scaled to 1, which lies in the segment without stress
  Set_Strain_Side_Factors(&f);
  Evaluate_XMasque_Curve(&c, 2.0, &stress, &tangent);
  EXPECT_EQ(stress, 0.0);
  EXPECT_EQ(tangent, 0.0);
  Evaluate_XMasque_Curve(&c, 2.5, &stress, &tangent);  // ε' = 1.25: 1 × 0.5, tangent 7 × 2
  EXPECT_DOUBLE_EQ(stress, 0.5);
  EXPECT_DOUBLE_EQ(tangent, 14.0);
  Set_Strain_Side_Factors(nullptr);  // does nothing
  EXPECT_EQ(Get_Strain_Side_Factors(&f)->flags, 3);
}

TEST_F(MaskLaws, TheMaterialFactorSetIsSavedAndRestoredByItsPointer) {
  double saved[4];
  // The getter copies the current set into its buffer, all ones when none is given, and returns
  // the stored pointer.
  EXPECT_EQ(Get_Material_Factor_Set(nullptr), nullptr);  // nothing given yet
  EXPECT_EQ(Get_Material_Factor_Set(saved), nullptr);
  EXPECT_EQ(saved[0], 1.0);
  double v[4] = {2, 3, 4, 5};
  // With no set given Apply changes nothing and still returns 1.
  ASSERT_EQ(Apply_Material_Factor_Set(v), 1);
  EXPECT_EQ(v[2], 4.0);  // not given: unchanged

  const double bending[4] = {1, 1, 0, 0};
  ASSERT_EQ(Set_Material_Factor_Set(bending), 1);
  EXPECT_NE(Get_Material_Factor_Set(nullptr), nullptr);
  double out[4];
  EXPECT_EQ(Get_Material_Factor_Set(out), out);
  EXPECT_EQ(out[2], 0.0);
  // Apply multiplies element by element: {2, 3, 4, 5} × {1, 1, 0, 0} gives {2, 3, 0, 0}.
  Apply_Material_Factor_Set(v);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_EQ(v[1], 3.0);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_EQ(v[3], 0.0);

  // A caller saves the given set, changes it and restores it.
  double keep[4];
  const double* previous = Get_Material_Factor_Set(keep);
  const double other[4] = {1, 1, 1, 0};
  Set_Material_Factor_Set(other);
  // Passing back the pointer the getter returned brings the earlier values {1, 1, 0, 0} back.
  Set_Material_Factor_Set(previous);
  Get_Material_Factor_Set(out);
  EXPECT_EQ(out[2], 0.0);
  EXPECT_EQ(out[3], 0.0);

  Set_Material_Factor_Set(nullptr);
  EXPECT_EQ(Get_Material_Factor_Set(out), nullptr);
  for (double w : out) EXPECT_EQ(w, 1.0);

  double t[4] = {1, 2, 3, 4};
  const double f[4] = {2, 0.5, -1, 0};
  // The first set is multiplied in place by the second: {1, 2, 3, 4} × {2, 0.5, -1, 0} = {2, 1,
  // -3, 0}; a null on either side returns 0.
  ASSERT_EQ(Multiply_Factor_Sets(t, f), 1);
  EXPECT_EQ(t[0], 2.0);
  EXPECT_EQ(t[1], 1.0);
  EXPECT_EQ(t[2], -3.0);
  EXPECT_EQ(t[3], 0.0);
  EXPECT_EQ(Multiply_Factor_Sets(nullptr, f), 0);
  EXPECT_EQ(Multiply_Factor_Sets(t, nullptr), 0);
  EXPECT_EQ(Apply_Material_Factor_Set(nullptr), 0);
}

TEST_F(MaskLaws, InitialStrainPlanesCountOnlyWhileTheEngineSwitchIsOn) {
  StrainPlane p = {{0, 0, 0, 0}, STRAIN_PLANE_GIVEN, 0};
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  // A plane counts only with the engine switch on, the GIVEN flag set and at least one nonzero
  // value.
  EXPECT_EQ(Has_Initial_Strain_Plane(&p), 0);  // given, but zero
  p.v[SP_KY] = 1.0;
  EXPECT_EQ(Has_Initial_Strain_Plane(&p), 1);
  EXPECT_EQ(Has_Initial_Strain_Plane(nullptr), 0);
  p.v[SP_EPS0] = 0.5;
  p.v[SP_KZ] = 2.0;
  // The strain is eps0 + ky y + kz z: 0.5 + 1 × 3 + 2 × (-1) = 1.5.
  EXPECT_EQ(Calc_Initial_Strain_at_Point(&p, 3.0, -1.0), 0.5 + 3.0 - 2.0);
  p.flags = 0;
  EXPECT_EQ(Has_Initial_Strain_Plane(&p), 0);  // not marked as given
  // A plane that does not count gives strain 0 at every point.
  EXPECT_EQ(Calc_Initial_Strain_at_Point(&p, 3.0, -1.0), 0.0);
  p.flags = STRAIN_PLANE_GIVEN;
  Set_XMasque_Engine_Flags(0);
  EXPECT_EQ(Has_Initial_Strain_Plane(&p), 0);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), 0);

  XMasque* m = New_XMasque(0, 0);
  m->flags |= XMASQUE_HAS_INITIAL_PLANES;
  // A mask uses initial strains only when its own flag and the engine switch are both set; further
  // engine bits beside the switch do not stop it.
  EXPECT_EQ(XMasque_Uses_Initial_Strains(m), 0);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS | 0x4);
  EXPECT_EQ(XMasque_Uses_Initial_Strains(m), 1);
  EXPECT_EQ(XMasque_Uses_Initial_Strains(nullptr), 0);
  m->flags &= ~XMASQUE_HAS_INITIAL_PLANES;
  EXPECT_EQ(XMasque_Uses_Initial_Strains(m), 0);
  Free_XMasque(m);
}

TEST_F(MaskLaws, OneResetBringsBackEveryProcessWideBlock) {
  Set_XMasque_Engine_Flags(0x10004);
  const double w[4] = {0, 0, 0, 0};
  Set_Material_Factor_Set(w);
  StrainSideFactors f = {1.0, {2, 2, 2}, {3, 3, 3}, 3, 0};
  Set_Strain_Side_Factors(&f);
  // This scale is a global written directly, and the reset below also restores it.
  MaterialPrestrainScale = 0.5;

  // One call returns the engine flags to 0, drops the material factor set, restores the default
  // side factors and sets MaterialPrestrainScale back to 1.0.
  Reset_XMasque_Engine_State();
  EXPECT_EQ(Get_XMasque_Engine_Flags(), 0);
  double out[4];
  EXPECT_EQ(Get_Material_Factor_Set(out), nullptr);
  for (double x : out) EXPECT_EQ(x, 1.0);
  Get_Strain_Side_Factors(&f);
  EXPECT_EQ(f.flags, 0);
  EXPECT_EQ(f.threshold, 0.0);
  EXPECT_EQ(f.lower[0], 1.0);
  EXPECT_EQ(f.upper[2], 1.0);
  EXPECT_EQ(MaterialPrestrainScale, 1.0);
}
