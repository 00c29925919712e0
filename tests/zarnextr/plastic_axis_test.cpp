// The plastic neutral axis of a section of patches: its offset where the
// stress blocks carry the normal force, its direction across the moment,
// the sections wholly on one side, and the compressed fraction of a part.
#include <gtest/gtest.h>

#include <cmath>

#include "zarnextr/plastic_axis.h"

// A plate 10 × 2 (A 20), tension towards +y: the tension area is
// (A + N/f)/2 = 10 + n/2, so the axis stands at y = 10 - (10 + n/2)/2.
//   n 4: y = 4;  n -4: y = 6;  n 0: y = 5;  n ±20 and beyond: one side.
TEST(PlasticAxis, TheAxisLiesWhereTheBlocksCarryTheNormalForce) {
  const PlasticPatch plate = Make_Plastic_Box(0, 0, 10, 2);
  const struct {
    double n;
    int state;
    double c;
  } cases[] = {{4, PLASTIC_AXIS_CUT, 4},           {-4, PLASTIC_AXIS_CUT, 6},
               {0, PLASTIC_AXIS_CUT, 5},           {20, PLASTIC_AXIS_ALL_TENSION, 0},
               {-25, PLASTIC_AXIS_ALL_COMPRESSED, 0}};
  for (const auto& c : cases) {
    PlasticAxis axis;
    EXPECT_EQ(Find_Plastic_Axis(&plate, 1, 3, 0, c.n, &axis), c.state) << c.n;
    EXPECT_NEAR(axis.c, c.c, 1e-9) << c.n;
    EXPECT_EQ(axis.ny, 1.0);
  }
  PlasticAxis axis;
  Find_Plastic_Axis(&plate, 1, 1, 0, -25, &axis);
  EXPECT_EQ(Plastic_Axis_Side(&axis, 100, 0), -1.0);
  // No direction, no area or a force that is no number: no axis.
  EXPECT_EQ(Find_Plastic_Axis(&plate, 1, 0, 0, 0, &axis), PLASTIC_AXIS_NONE);
  EXPECT_EQ(Find_Plastic_Axis(&plate, 0, 1, 0, 0, &axis), PLASTIC_AXIS_NONE);
  EXPECT_EQ(Find_Plastic_Axis(&plate, 1, 1, 0, NAN, &axis), PLASTIC_AXIS_NONE);
  EXPECT_EQ(Plastic_Axis_Side(&axis, 1, 1), 0.0);
}

// The square -1..1 under a moment whose tension side lies towards (1, 1):
// the axis is the diagonal y + z = 0.  A part across it from (-1, 0) to
// (1, 0) is half compressed at its start; the diagonal from (1, 1) to
// (-1, -1) half, compressed at its end; the edge z = 1 from (0, 1) to
// (1, 1) wholly in tension; the two strips of a line add up like one box.
TEST(PlasticAxis, TheAxisRunsAlongTheMomentAndPartsTakeTheirCompressedShare) {
  const PlasticPatch square = Make_Plastic_Box(-1, -1, 1, 1);
  PlasticAxis axis;
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, 2, 2, 0, &axis), PLASTIC_AXIS_CUT);
  EXPECT_NEAR(axis.ny, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(axis.c, 0.0, 1e-12);
  int a_more = -1;
  EXPECT_NEAR(Plastic_Compressed_Fraction(&axis, -1, 0, 1, 0, &a_more), 0.5, 1e-12);
  EXPECT_EQ(a_more, 1);
  EXPECT_NEAR(Plastic_Compressed_Fraction(&axis, 1, 1, -1, -1, &a_more), 0.5, 1e-12);
  EXPECT_EQ(a_more, 0);
  EXPECT_EQ(Plastic_Compressed_Fraction(&axis, 0, 1, 1, 1, nullptr), 0.0);
  EXPECT_EQ(Plastic_Compressed_Fraction(&axis, -1, -1, 0, -1, nullptr), 1.0);

  const PlasticPatch strips[2] = {Make_Plastic_Strip(-1, -0.5, 1, -0.5, 1),
                                  Make_Plastic_Strip(-1, 0.5, 1, 0.5, 1)};
  PlasticAxis from_strips;
  ASSERT_EQ(Find_Plastic_Axis(strips, 2, 0, 1, 2, &from_strips), PLASTIC_AXIS_CUT);
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, 0, 1, 2, &axis), PLASTIC_AXIS_CUT);
  EXPECT_NEAR(from_strips.c, axis.c, 1e-12);
  EXPECT_NEAR(axis.c, -0.5, 1e-12);  // tension area 3 of 4: z above -0.5
}


// The axis whose blocks carry a moment in its ratio is turned until the
// first moment of the blocks, ∫s·(y, z) dA (s = +1 in tension, −1 in
// compression, about the centroid), points along the moment's; laid across
// the moment it does so only where the section is symmetric about that
// direction.  The square −1..1:
//   N = 0, the axis through the centre, z = y/2 with tension above: the
//     tension block's first moment ∫y dA = ∫ y·(1 − y/2) dy = −1/3 and ∫z
//     dA = ∫ (1 − y²/4)/2 dy = 1 − 1/12 = 11/12 (y from −1 to 1): along
//     (−4, 11).  Its normal (−1, 2)/√5, c 0; laid across the moment the
//     normal would be (−4, 11)/√137 = (−0.341743, 0.939793).
//   A tension n = 4 − 1.5·0.75 = 2.875 (area units) leaves the triangle
//     with legs 1.5 along z = −1 and 0.75 along y = −1 compressed, its
//     area 0.5625 = (4 − 2.875)/2, its centroid (−1 + 0.5, −1 + 0.25): the
//     blocks' first moment −2·0.5625·(−0.5, −0.75), along (2, 3).  The
//     axis through (0.5, −1) and (−1, −0.25): normal (1, 2)/√5, c = (0.5 −
//     2)/√5 = −0.670820.
//   A tension at or beyond the area, or a compression: one block, the
//     direction given.
TEST(PlasticAxis, TheAxisTurnsUntilItsBlocksCarryTheMomentInItsRatio) {
  const PlasticPatch square = Make_Plastic_Box(-1, -1, 1, 1);
  const struct {
    double ty, tz, n;
    double ny, nz, c;
  } cases[] = {{-4, 11, 0, -1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0},
               {2, 3, 2.875, 1 / std::sqrt(5.0), 2 / std::sqrt(5.0), -1.5 / std::sqrt(5.0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    PlasticAxis axis;
    ASSERT_EQ(Find_Plastic_Axis_Carrying(&square, 1, c.ty, c.tz, c.n, &axis), PLASTIC_AXIS_CUT);
    EXPECT_NEAR(axis.ny, c.ny, 1e-9);
    EXPECT_NEAR(axis.nz, c.nz, 1e-9);
    EXPECT_NEAR(axis.c, c.c, 1e-9);
    EXPECT_EQ(axis.yc, 0.0);
    EXPECT_EQ(axis.zc, 0.0);
  }
  PlasticAxis across;
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, -4, 11, 0, &across), PLASTIC_AXIS_CUT);
  EXPECT_NEAR(across.ny, -4 / std::sqrt(137.0), 1e-12);
  PlasticAxis one;
  EXPECT_EQ(Find_Plastic_Axis_Carrying(&square, 1, 2, 3, 4, &one), PLASTIC_AXIS_ALL_TENSION);
  EXPECT_NEAR(one.ny, 2 / std::sqrt(13.0), 1e-12);
  EXPECT_EQ(Find_Plastic_Axis_Carrying(&square, 1, 2, 3, -5, &one), PLASTIC_AXIS_ALL_COMPRESSED);
  EXPECT_EQ(Find_Plastic_Axis_Carrying(&square, 1, 0, 0, 0, &one), PLASTIC_AXIS_NONE);
  EXPECT_EQ(Find_Plastic_Axis_Carrying(&square, 1, 1, 0, NAN, &one), PLASTIC_AXIS_NONE);
}

// A part is read at its mid-line, as Table 5.2 measures it; a plate that
// the distribution compresses from its outer face, the one farther from
// the centroid, in a layer that nowhere reaches through its thickness (the
// flange whose outer face is the section's edge) at the middle of that
// layer's deepest reach.  The square −1..1, centroid (0, 0):
//   the axis z = −0.5, tension above (n 2): the plate along z = −0.4, 0.4
//     thick, its outer face z = −0.6 compressed 0.1 deep: read 0.15 out of
//     its mid-line, at z = −0.55, compressed over its width: 1 (the
//     offset −0.15 along its normal (0, 2)/2 from (−1, −0.4) to (1, −0.4),
//     +0.15 the other way round); along z = 0.4: 0.  The plate along y =
//     0.5 from z = −1 to 1, bent in its plane: its mid-line compressed
//     over 0.5 of 2 from its start, 0.25.
//   the axis z = 0.5, tension above (n −2): the plate along z = 0.6, its
//     mid-line in tension, its inner face z = 0.4 compressed: its
//     mid-line, 0 (a tension flange's compressed inner layer).
//   the axis z = 0.05, tension above (n −0.2): the plate along z = 0.1,
//     0.4 thick, around the centroid (its faces −0.1 and 0.3), its
//     mid-line in tension: 0; the axis z = 0 (n 0) along the plate along z
//     = 0: on the axis, bent only through its thickness, 0, whatever
//     residue the axis search leaves.
//   a tilted axis, tension where z − 0.05·y > −0.97: the plate along z =
//     −0.9, 0.2 thick, its outer face z = −1 compressed where −0.03 −
//     0.05·y < 0, 0.08 deep at y = 1; read 0.06 out of its mid-line, at z
//     = −0.96, where 0.01 − 0.05·y < 0: from y = 0.2 to 1, 0.8 of 2, 0.4
//     (its outer face would give 1.6 of 2, its mid-line, in tension, 0).
TEST(PlasticAxis, APartIsReadAtItsMidLineOrWithinTheLayerItsOuterFaceIsCompressedIn) {
  const PlasticPatch square = Make_Plastic_Box(-1, -1, 1, 1);
  PlasticAxis low, high, near, centre;
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, 0, 1, 2, &low), PLASTIC_AXIS_CUT);
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, 0, 1, -2, &high), PLASTIC_AXIS_CUT);
  ASSERT_EQ(Find_Plastic_Axis(&square, 1, 0, 1, -0.2, &near), PLASTIC_AXIS_CUT);
  ASSERT_EQ(Find_Plastic_Axis_Carrying(&square, 1, 0, 1, 0, &centre), PLASTIC_AXIS_CUT);
  const double L = std::hypot(0.05, 1.0);
  const PlasticAxis tilted = {PLASTIC_AXIS_CUT, -0.05 / L, 1 / L, -0.97 / L, 2, 0, 0};
  const struct {
    const char* what;
    const PlasticAxis* axis;
    double ya, za, yb, zb, t;
    double offset, alpha;
  } cases[] = {
      {"outer layer at the edge", &low, -1, -0.4, 1, -0.4, 0.4, -0.15, 1.0},
      {"outer layer, reversed", &low, 1, -0.4, -1, -0.4, 0.4, 0.15, 1.0},
      {"in tension", &low, -1, 0.4, 1, 0.4, 0.4, 0, 0.0},
      {"mid-line compressed in part", &low, 0.5, -1, 0.5, 1, 0.4, 0, 0.25},
      {"inner layer of a tension flange", &high, -1, 0.6, 1, 0.6, 0.4, 0, 0.0},
      {"around the centroid", &near, -1, 0.1, 1, 0.1, 0.4, 0, 0.0},
      {"on the axis", &centre, -1, 0, 1, 0, 0.4, 0, 0.0},
      {"tilted layer", &tilted, -1, -0.9, 1, -0.9, 0.2, -0.06, 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Plastic_Reading_Offset(c.axis, c.ya, c.za, c.yb, c.zb, c.t), c.offset, 1e-12);
    EXPECT_NEAR(Plastic_Compressed_Fraction_Of_Part(c.axis, c.ya, c.za, c.yb, c.zb, c.t, nullptr), c.alpha, 1e-12);
  }
}
