// Hatched bands: the band on exact records, the side it lies on for lines
// along the axes and sloped ones, its hatch lines in the plot file, and a
// band of width 0 whose hatch walk would never end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "itools/oligfx_band.h"

namespace {

class HatchedBand : public MonochromeGraphicTest {};

TEST_F(HatchedBand, BandBelowAHorizontalLine) {
  Begin(-20, -20, 20, 20);
  // Side 0 of a line drawn to the right: the far edge 1 below; the corners
  // p2, p1, p1 + o, p2 + o.
  Draw_OLI_Hatched_Band(0, 0, 10, 0, 1, 0);
  EXPECT_EQ(Records(),
            " 30\n"
            " 6 0.000000\n"
            " 38 2 0.01 0.55 0\n"
            " 20  45\n"
            " 18 4 10.000000 0.000000 0.000000 0.000000 0.000000 -1.000000 10.000000 -1.000000 \n"
            " 31\n");
}

TEST_F(HatchedBand, SidesPutTheFarEdgePerpendicularAtTheWidth) {
  // The far edge's corner at p1 (the third point) for width 1.  Along the
  // axes: to the right 0 and 2 below, 1 and 3 above; upwards 0 and 3 left,
  // 1 and 2 right.  Sloped (3, 4) (steeper than 45 degrees): 0 and 3 on the
  // left normal (-0.8, 0.6), 1 and 2 on the right (0.8, -0.6); (4, 3)
  // (flatter): 0 and 2 right (0.6, -0.8), 1 and 3 left.
  const struct {
    double x2, y2;
    int side;
    double ox, oy;
  } cases[] = {
      {10, 0, 0, 0, -1},    {10, 0, 1, 0, 1},     {10, 0, 2, 0, -1},    {10, 0, 3, 0, 1},
      {0, 10, 0, -1, 0},    {0, 10, 1, 1, 0},     {0, 10, 2, 1, 0},     {0, 10, 3, -1, 0},
      {-10, 0, 0, 0, 1},    {0, -10, 0, 1, 0},    {3, 4, 0, -0.8, 0.6}, {3, 4, 1, 0.8, -0.6},
      {3, 4, 2, 0.8, -0.6}, {3, 4, 3, -0.8, 0.6}, {4, 3, 0, 0.6, -0.8}, {4, 3, 1, -0.6, 0.8},
      {4, 3, 2, 0.6, -0.8}, {4, 3, 3, -0.6, 0.8},
  };
  for (const auto& c : cases) {
    Begin(-20, -20, 20, 20);
    Draw_OLI_Hatched_Band(0, 0, c.x2, c.y2, 1, c.side);
    const auto r = Lines_Of(Records());
    ASSERT_EQ(r.size(), 6u);
    const auto n = Numbers_Of(r[4]);
    ASSERT_EQ(n.size(), 9u);
    EXPECT_NEAR(n[5], c.ox, 1e-12) << c.x2 << "," << c.y2 << " side " << c.side;
    EXPECT_NEAR(n[6], c.oy, 1e-12) << c.x2 << "," << c.y2 << " side " << c.side;
    EXPECT_NEAR(n[7], c.x2 + c.ox, 1e-12);
    EXPECT_NEAR(n[8], c.y2 + c.oy, 1e-12);
  }
}

TEST_F(HatchedBand, UnknownSidesDrawNothing) {
  Begin(-20, -20, 20, 20);
  Draw_OLI_Hatched_Band(0, 0, 10, 0, 1, 4);
  Draw_OLI_Hatched_Band(0, 0, 10, 0, 1, -1);
  EXPECT_EQ(Records(), "");
}

TEST_F(HatchedBand, ThePlotGetsHatchLinesInsteadOfAnArea) {
  // Side 2 of (0, 0)-(3, 0), width 1: the band from y = -1 to 0.  The walk
  // starts at (0, -1) in steps of (1, 0); each hatch runs by 1.41 (sin 45,
  // cos 45) = (0.997021, 0.997021) and is kept while its end stays in the
  // band: from x = 0, 1 and 2, not from 3.  Pen 0 and line type 0 whatever
  // the caller had selected, which comes back after the group.
  const std::string hatch =
      "-line @1 ( @1 0.000000 -1.000000 ) #2 0 0 1 0.0\n"
      "-point @2 0.997021 -0.002979\n"
      "-line @2 ( @3 1.000000 -1.000000 ) #4 0 0 1 0.0\n"
      "-point @4 1.997021 -0.002979\n"
      "-line @3 ( @5 2.000000 -1.000000 ) #6 0 0 1 0.0\n"
      "-point @6 2.997021 -0.002979\n";
  for (int fills = 1; fills >= 0; --fills) {
    Begin_With_Plot(-20, -20, 20, 20);
    Set_OLI_Fill_Patterns_On(fills);
    Set_Plot_Pen(3);
    Set_Plot_Linetype(1);
    Draw_OLI_Hatched_Band(0, 0, 3, 0, 1, 2);
    EXPECT_EQ(Plot(), hatch) << fills;
    EXPECT_EQ(Get_Plot_Pen(), 3);
    EXPECT_EQ(Get_Plot_Linetype(), 1);
    EXPECT_EQ(Get_Plot_Filling(), 0);
    const auto r = Lines_Of(Records());
    EXPECT_EQ(r[3], fills ? " 20  45" : " 20  0");
    EXPECT_EQ(r.size(), fills ? 6u : 5u);  // the filled band only with patterns on
  }
}

TEST_F(HatchedBand, ABandOfWidthZeroWritesNoHatchLines) {
  // The hatch step would be (0, 0): the walk would stay on its first point.
  Begin_With_Plot(-20, -20, 20, 20);
  Draw_OLI_Hatched_Band(0, 0, 3, 0, 0, 2);
  EXPECT_EQ(Plot(), "");
  EXPECT_EQ(Lines_Of(Records()).size(), 6u);
}

}  // namespace
