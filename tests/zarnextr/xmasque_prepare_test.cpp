// Mask reference system, strain-plane transformation, options, and the lazy
// preparation that reruns exactly the stages whose bits are clear.
#include <cmath>
#include <cstring>
#include <numbers>

#include "xmasque_fixture.h"

using MaskPreparation = MaskEngine;

TEST_F(MaskPreparation, ReferenceSystemsAreStoredOrInverted) {
  XMasque* m = New_XMasque(0, 0);
  ASSERT_EQ(Set_XMasque_Reference(m, 0, 0, 0.3, 1), 1);
  EXPECT_EQ(m->reference[0], 0.0);
  EXPECT_EQ(m->reference[1], 0.0);
  EXPECT_FALSE(std::signbit(m->reference[0]));  // no negative zero from the inversion
  EXPECT_FALSE(std::signbit(m->reference[1]));
  EXPECT_EQ(m->reference[2], -0.3);

  // (1, 2, 0.5) inverted: y0' = -(cos 0.5 + 2 sin 0.5) = -(0.8775826 + 0.9588511)
  // = -1.8364336, z0' = sin 0.5 - 2 cos 0.5 = 0.4794255 - 1.7551651 = -1.2757396.
  Set_XMasque_Reference(m, 1, 2, 0.5, 1);
  EXPECT_NEAR(m->reference[0], -1.8364336, 1e-7);
  EXPECT_NEAR(m->reference[1], -1.2757396, 1e-7);
  EXPECT_EQ(m->reference[2], -0.5);
  Set_XMasque_Reference(m, 1, 2, 0.5, 0);
  EXPECT_EQ(m->reference[0], 1.0);
  EXPECT_EQ(m->reference[2], 0.5);

  // The source may be the mask's own reference array. The stored (1, 2, 0.5) must invert to the
  // same origin as before, so all three values have to be read before any is written.
  Copy_XMasque_Reference(m, m->reference, 1);  // inverted in place
  EXPECT_NEAR(m->reference[0], -1.8364336, 1e-7);
  const double block[3] = {4, 5, 0};
  Copy_XMasque_Reference(m, block, 0);
  EXPECT_EQ(m->reference[1], 5.0);
  Copy_XMasque_Reference(m, block, 1);  // angle 0: the origin is negated
  EXPECT_EQ(m->reference[0], -4.0);
  EXPECT_EQ(m->reference[1], -5.0);
  double target[3];
  // Invert_XMasque_Reference writes to a separate target: with 0 it copies the block, with 1 it
  // inverts it. A null source returns 0.
  ASSERT_EQ(Invert_XMasque_Reference(block, target, 0), 1);
  EXPECT_EQ(target[0], 4.0);
  ASSERT_EQ(Invert_XMasque_Reference(block, target, 1), 1);
  EXPECT_EQ(target[1], -5.0);
  EXPECT_EQ(Invert_XMasque_Reference(nullptr, target, 1), 0);
  EXPECT_EQ(Copy_XMasque_Reference(m, nullptr, 0), 0);
  EXPECT_EQ(Set_XMasque_Reference(nullptr, 0, 0, 0, 0), 0);
  Free_XMasque(m);
}

// Preparation transforms each node's input (y, z) into ty, tz, taken relative to the reference
// origin and rotated by its angle. It records the system it used in applied and sets
// XMASQUE_TRANSFORMED.
TEST_F(MaskPreparation, NodesFollowTheReferenceSystemAndItsInverse) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueNode* a = New_XMasque_Node(1, 3.0, -1.0);
  Add_Node_to_XMasque(m, a);
  Set_XMasque_Reference(m, 1, 2, 0.5, 0);
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  // dy = 2, dz = -3: y' = 2 cos 0.5 - 3 sin 0.5 = 1.7551651 - 1.4382766 = 0.3168885,
  // z' = -3 cos 0.5 - 2 sin 0.5 = -2.6327477 - 0.9588511 = -3.5915988.
  EXPECT_NEAR(a->ty, 0.3168885, 1e-7);
  EXPECT_NEAR(a->tz, -3.5915988, 1e-7);
  EXPECT_EQ(a->y, 3.0);  // the input stays
  EXPECT_TRUE(m->flags & XMASQUE_TRANSFORMED);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->applied[i], m->reference[i]);

  // A node at the transformed point, seen from the inverse system, is back at
  // the input point: a new reference system needs no invalidation.
  XMasqueNode* b = New_XMasque_Node(2, a->ty, a->tz);
  Add_Node_to_XMasque(m, b);
  // Preparing with no bits forced still retransforms b after the reference changes. Setting a new
  // system alone is therefore enough to rerun the transform stage.
  Set_XMasque_Reference(m, 1, 2, 0.5, 1);
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  EXPECT_NEAR(b->ty, 3.0, 1e-12);
  EXPECT_NEAR(b->tz, -1.0, 1e-12);
  Free_XMasque(m);
}

// Transform_Strain_Plane moves eps0 to the new origin (dy, dz) and rotates the curvatures by the
// angle. The weight, flags and spare pass through unchanged.
TEST_F(MaskPreparation, StrainPlanesAreReexpressedInAnotherSystem) {
  StrainPlane p = {{1, 0.5, 0.25, 0.7}, 0x10000, 3};
  StrainPlane t;
  // eps0' = 1 + 2 × 0.5 + 3 × 0.25 = 2.75; curvatures unchanged at angle 0.
  ASSERT_EQ(Transform_Strain_Plane(&p, 2, 3, 0, &t), 1);
  EXPECT_EQ(t.v[SP_EPS0], 2.75);
  EXPECT_EQ(t.v[SP_KY], 0.5);
  EXPECT_EQ(t.v[SP_KZ], 0.25);
  EXPECT_EQ(t.v[SP_W], 0.7);
  EXPECT_EQ(t.flags, 0x10000);
  EXPECT_EQ(t.spare, 3);
  // A quarter turn: ky' = kz = 0.25, kz' = -ky = -0.5.
  Transform_Strain_Plane(&p, 0, 0, std::numbers::pi / 2, &p);  // in place
  EXPECT_EQ(p.v[SP_EPS0], 1.0);
  EXPECT_NEAR(p.v[SP_KY], 0.25, 1e-15);
  EXPECT_NEAR(p.v[SP_KZ], -0.5, 1e-15);
  // A null input still zeroes the output's four values before returning 0.
  EXPECT_EQ(Transform_Strain_Plane(nullptr, 0, 0, 0, &t), 0);
  for (double v : t.v) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Transform_Strain_Plane(&p, 0, 0, 0, nullptr), 0);
}

// The unit-square steel face, prepared once.
static XMasque* Prepared_Square() {
  // Running every preparation stage once here means each test starts from a fully prepared mask.
  XMasque* m = New_Square_Face_Mask();
  EXPECT_EQ(Prepare_XMasque(m, 0), 1);
  return m;
}

// Prepare_XMasque reruns a stage only when its bit is clear or named in the second argument.
// Direct edits to nodes, materials and groups therefore stay unseen until then.
TEST_F(MaskPreparation, ASecondPreparationRunsNoStage) {
  XMasque* m = Prepared_Square();
  const int ready = XMASQUE_TRANSFORMED | XMASQUE_LIMITS_READY | XMASQUE_CURVES_READY |
                    XMASQUE_PRESTRAIN_SCANNED;
  EXPECT_EQ(m->flags & ready, ready);
  EXPECT_EQ(m->limits.symmetric_high, 150.0);
  XMasqueNode* n = Get_XMasque_Node(m, 1);
  XMasqueMaterial* mat = Get_XMasque_Material(m, 0);
  XMasqueGroup* g = Get_XMasque_Group(m, 0);

  // Direct changes are not seen ...
  Set_XMasque_Node_Coords(n, 2.0, 0.0);
  // Once limits rerun, epsu 20 shows up as symmetric_high 20. Once curves rerun, betaD and betaZ
  // of 100000 replace the curve base of 235000.
  mat->law.epsu = 20;
  mat->law.betaD = mat->law.betaZ = 100000;
  g->initial = {{1, 0, 0, 0}, STRAIN_PLANE_GIVEN, 0};
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  EXPECT_EQ(n->ty, 1.0);
  EXPECT_EQ(m->limits.symmetric_high, 150.0);
  EXPECT_EQ(mat->curve.segments[2].base, 235000.0);
  EXPECT_FALSE(m->flags & XMASQUE_HAS_INITIAL_PLANES);

  // ... until the caller invalidates: each bit reruns its own stage.
  ASSERT_EQ(Invalidate_XMasque(m, XMASQUE_TRANSFORMED), 1);
  Prepare_XMasque(m, 0);
  EXPECT_EQ(n->ty, 2.0);
  EXPECT_EQ(m->limits.symmetric_high, 150.0);
  Prepare_XMasque(m, XMASQUE_LIMITS_READY);
  EXPECT_EQ(m->limits.symmetric_high, 20.0);
  EXPECT_EQ(mat->curve.segments[2].base, 235000.0);
  // Rebuilding the curves clears XMASQUE_HULL_VALID, since the hull table was built from the old
  // curves.
  m->flags |= XMASQUE_HULL_VALID;
  Prepare_XMasque(m, XMASQUE_CURVES_READY);
  EXPECT_EQ(mat->curve.segments[2].base, 100000.0);
  EXPECT_FALSE(m->flags & XMASQUE_HULL_VALID);  // the hull went with the old curves
  Prepare_XMasque(m, XMASQUE_PRESTRAIN_SCANNED);
  EXPECT_TRUE(m->flags & XMASQUE_HAS_INITIAL_PLANES);

  // Only the preparation bits can be invalidated.
  m->flags |= XMASQUE_USE_HULL;
  // Invalidating with every bit set is masked to XMASQUE_PREPARATION_BITS, so XMASQUE_USE_HULL and
  // XMASQUE_HAS_INITIAL_PLANES survive.
  Invalidate_XMasque(m, ~0);
  EXPECT_EQ(m->flags & XMASQUE_PREPARATION_BITS, 0);
  EXPECT_TRUE(m->flags & XMASQUE_USE_HULL);
  EXPECT_TRUE(m->flags & XMASQUE_HAS_INITIAL_PLANES);
  EXPECT_EQ(Invalidate_XMasque(nullptr, 1), 0);
  EXPECT_EQ(Prepare_XMasque(nullptr, 0), 0);
  Free_XMasque(m);
}

// The prestrain is set while the engine switch is on, then the switch is turned off. The scan
// still finds the given plane, and the engine flags read back unchanged after preparation.
TEST_F(MaskPreparation, TheScanFindsInitialPlanesWhateverTheEngineSwitch) {
  XMasque* m = Prepared_Square();
  XMasqueGroup* g = Get_XMasque_Group(m, 0);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  const StrainPlane plane = {{0, 0.5, 0, 0}, STRAIN_PLANE_GIVEN, 0};
  ASSERT_EQ(Set_XMasque_Group_Prestrain(g, &plane), 1);
  Set_XMasque_Engine_Flags(0x4);  // switch off, something else on
  ASSERT_EQ(Prepare_XMasque(m, XMASQUE_PRESTRAIN_SCANNED), 1);
  EXPECT_TRUE(m->flags & XMASQUE_HAS_INITIAL_PLANES);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), 0x4);  // restored

  // With the group's initial plane zeroed, no plane is marked given. A direct scan then clears
  // XMASQUE_HAS_INITIAL_PLANES but still sets XMASQUE_PRESTRAIN_SCANNED.
  std::memset(&g->initial, 0, sizeof g->initial);
  ASSERT_EQ(Scan_XMasque_Group_Prestrains(m), 1);
  EXPECT_FALSE(m->flags & XMASQUE_HAS_INITIAL_PLANES);
  EXPECT_TRUE(m->flags & XMASQUE_PRESTRAIN_SCANNED);
  EXPECT_EQ(Scan_XMasque_Group_Prestrains(nullptr), 0);
  Free_XMasque(m);
}

// Set_XMasque_Options clears XMASQUE_CURVES_READY only when the new block differs from the stored
// one. The residual option rebuilds material 0's curve with five segments instead of three.
TEST_F(MaskPreparation, OptionsClearTheCurveBitOnlyWhenTheyChange) {
  XMasque* m = Prepared_Square();
  const XMasqueOptions residual = {XMASQUE_OPT_RESIDUAL, 0, 0.01};
  ASSERT_EQ(Set_XMasque_Options(m, &residual), 1);
  EXPECT_FALSE(m->flags & XMASQUE_CURVES_READY);
  Prepare_XMasque(m, 0);
  EXPECT_EQ(Get_XMasque_Material(m, 0)->curve.count, 5);
  ASSERT_EQ(Set_XMasque_Options(m, &residual), 1);  // the same block again
  EXPECT_TRUE(m->flags & XMASQUE_CURVES_READY);
  XMasqueOptions out;
  ASSERT_EQ(Get_XMasque_Options(m, &out), 1);
  EXPECT_EQ(out.flags, XMASQUE_OPT_RESIDUAL);
  EXPECT_EQ(out.value, 0.01);

  // A null block counts as the zero block. It differs from the residual block and clears the curve
  // bit, while a second null leaves the bit set.
  ASSERT_EQ(Set_XMasque_Options(m, nullptr), 1);  // none: the zero block
  EXPECT_FALSE(m->flags & XMASQUE_CURVES_READY);
  EXPECT_EQ(m->options.flags, 0);
  EXPECT_EQ(m->options.value, 0.0);
  Prepare_XMasque(m, 0);
  EXPECT_EQ(Get_XMasque_Material(m, 0)->curve.count, 3);
  Set_XMasque_Options(m, nullptr);
  EXPECT_TRUE(m->flags & XMASQUE_CURVES_READY);
  EXPECT_EQ(Set_XMasque_Options(nullptr, &residual), 0);
  EXPECT_EQ(Get_XMasque_Options(m, nullptr), 0);
  Free_XMasque(m);
}

// Set_XMasque_Use_Hull returns the previous state of XMASQUE_USE_HULL as 0 or 1 and treats any
// nonzero argument, such as 5, as on. Switching on clears XMASQUE_HULL_VALID, and a null mask
// returns 0.
TEST_F(MaskPreparation, UsingTheHullInvalidatesTheHullTable) {
  XMasque* m = New_XMasque(0, 0);
  m->flags |= XMASQUE_HULL_VALID;
  EXPECT_EQ(Set_XMasque_Use_Hull(m, 1), 0);
  EXPECT_TRUE(m->flags & XMASQUE_USE_HULL);
  EXPECT_FALSE(m->flags & XMASQUE_HULL_VALID);
  m->flags |= XMASQUE_HULL_VALID;
  EXPECT_EQ(Set_XMasque_Use_Hull(m, 5), 1);
  EXPECT_FALSE(m->flags & XMASQUE_HULL_VALID);
  EXPECT_EQ(Set_XMasque_Use_Hull(m, 0), 1);
  EXPECT_FALSE(m->flags & XMASQUE_USE_HULL);
  EXPECT_EQ(Set_XMasque_Use_Hull(nullptr, 1), 0);
  Free_XMasque(m);
}
