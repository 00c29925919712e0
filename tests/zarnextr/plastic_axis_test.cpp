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

