// Point symbols: the hatched block on exact records, its patterns turned
// over in a falling window, the plot hatching it selects, hexagons, shafts
// and crosses, and the shapes left out with fill patterns off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "itools/oligfx_points.h"

namespace {

class PointSymbols : public MonochromeGraphicTest {};

TEST_F(PointSymbols, BlockFacingLeftRecords) {
  // d = 2 at (10, 0): the block 4 units left of the point, xb = 6, from
  // y - 1 - 4 to y + 1 + 4; the bands from xa = 5 to 6 in quarters of d;
  // the dash-dot axis from xa - d = 3 to xb + d = 8.
  Begin(-20, -20, 20, 20);
  Draw_OLI_Point_Symbol(0, 0, 2, 10, 0, 0);
  EXPECT_EQ(Records(),
            " 30\n"
            " 6 0.020000\n"
            " 20  1\n"
            " 18 4 6.000000 -5.000000 10.000000 -5.000000 10.000000 5.000000 6.000000 5.000000 \n"
            " 20  19\n"
            " 18 4 5.000000 -1.000000 6.000000 -1.000000 6.000000 -0.500000 5.000000 -0.500000 \n"
            " 20  11\n"
            " 18 4 5.000000 -0.500000 6.000000 -0.500000 6.000000 0.500000 5.000000 0.500000 \n"
            " 20  1\n"
            " 18 4 5.000000 0.500000 6.000000 0.500000 6.000000 1.000000 5.000000 1.000000 \n"
            " 6 0.015000\n"
            " 38 4 0.28 0.05 0.04 0.05 0\n"
            " 1  3.000000 0.000000 8.000000 0.000000\n"
            " 31\n");
}

TEST_F(PointSymbols, BlockPatternsTurnOverInAFallingWindow) {
  const struct {
    int kind;
    double y1, y2;
    std::vector<std::string> patterns;
  } cases[] = {
      {0, -20, 20, {" 20  1", " 20  19", " 20  11", " 20  1"}},
      {0, 20, -20, {" 20  1", " 20  1", " 20  11", " 20  19"}},  // flipped
      {1, -20, 20, {" 20  1", " 20  19", " 20  11", " 20  1", " 20  20"}},
  };
  for (const auto& c : cases) {
    Begin(-20, c.y1, 20, c.y2);
    Draw_OLI_Point_Symbol(0, c.kind, 2, 10, 0, 0);
    EXPECT_EQ(Lines_Starting(Records(), " 20 "), c.patterns) << c.kind << " " << c.y1;
  }
}

TEST_F(PointSymbols, BlockFacingRightAddsAPlateAndSelectsThePlotHatching) {
  // d = 2 at (0, 0): xb = 4, xa = 5; the fifth shape from 5 to 10 between
  // -1 + 0.32 and 1 - 0.32; the axis from xb - d = 2 to xa + d = 7 with
  // pen 1 and the plot's dash-dot line type 2.
  Begin_With_Plot(-20, -20, 20, 20);
  Set_Plot_Pen(5);
  Draw_OLI_Point_Symbol(0, 1, 2, 0, 0, 0);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 16u);
  EXPECT_EQ(r[3],
            " 18 4 0.000000 -5.000000 4.000000 -5.000000 4.000000 5.000000 0.000000 5.000000 ");
  EXPECT_EQ(r[11],
            " 18 4 5.000000 -0.680000 10.000000 -0.680000 10.000000 0.680000 5.000000 0.680000 ");
  EXPECT_EQ(r[14], " 1  2.000000 0.000000 7.000000 0.000000");
  EXPECT_EQ(Lines_Starting(Plot(), "-area"),
            (std::vector<std::string>{"-area / 0 4", "-area / 0 1", "-area / 0 3", "-area / 0 4",
                                      "-area / 0 3"}));
  const auto line = Lines_Starting(Plot(), "-line");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0], "-line @21 ( @21 2.000000 0.000000 ) #22 1 2 1 0.0");
  EXPECT_EQ(Get_Plot_Pen(), 5);  // the group gives the caller's selections back
  EXPECT_EQ(Get_Plot_Linetype(), 0);
}

TEST_F(PointSymbols, HexagonWithACross) {
  Begin(-20, -20, 20, 20);
  Draw_OLI_Point_Symbol(0, 2, 1, 0, 0, 0);
  EXPECT_EQ(Records(),
            " 30\n"
            " 6 0.020000\n"
            " 20  43\n"
            " 18 6 0.433000 -0.250000 0.000000 -0.500000 -0.433000 -0.250000 -0.433000 0.250000 "
            "0.000000 0.500000 0.433000 0.250000 \n"
            " 6 0.015000\n"
            " 38 0   0\n"
            " 1  -0.800000 0.000000 0.800000 0.000000\n"
            " 1  0.000000 -0.800000 0.000000 0.800000\n"
            " 31\n");
  Begin(-20, -20, 20, 20);
  Draw_OLI_Point_Symbol(0, 3, 1, 0, 0, 0);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[4], " 20  1");
  EXPECT_EQ(r[5],
            " 18 6 0.216000 -0.125000 0.000000 -0.250000 -0.216000 -0.125000 -0.216000 0.125000 "
            "0.000000 0.250000 0.216000 0.125000 ");
}

TEST_F(PointSymbols, WithFillPatternsOffTheBlocksAndHexagonsLoseTheirAreas) {
  for (int kind = 0; kind <= 3; ++kind) {
    Begin(-20, -20, 20, 20);
    Set_OLI_Fill_Patterns_On(0);
    Draw_OLI_Point_Symbol(0, kind, 2, 0, 0, 0);
    EXPECT_TRUE(Lines_Starting(Records(), " 18 ").empty()) << kind;
    const auto patterns = Lines_Starting(Records(), " 20 ");
    EXPECT_EQ(patterns.size(), kind == 0 ? 4u : kind == 1 ? 5u : kind == 2 ? 1u : 2u);
    for (const std::string& p : patterns) EXPECT_EQ(p, " 20  0") << kind;
    EXPECT_EQ(Lines_Starting(Records(), " 1  ").size(), kind <= 1 ? 1u : 2u) << kind;
  }
}

TEST_F(PointSymbols, ShaftWithEndMarksAndHook) {
  // d = 1, e = 0 at the origin: the shaft from -0.5 to 0.5 (length d), the
  // end marks d/4 inside both ends, the hook from (0.25, 0.25) to (0.5,
  // 0.5) and on to (0.62, 0.38); flipped in a falling window.
  const std::string common =
      " 30\n"
      " 6 0.020000\n"
      " 6 0.035000\n"
      " 38 0   0\n"
      " 1  -0.500000 0.000000 0.500000 0.000000\n"
      " 1  -0.250000 -0.250000 -0.250000 0.250000\n"
      " 1  0.250000 -0.250000 0.250000 0.250000\n";
  const struct {
    int kind;
    double y1, y2;
    std::string hook;
  } cases[] = {
      {4, -20, 20,
       " 1  0.250000 0.250000 0.500000 0.500000\n"
       " 1  0.500000 0.500000 0.620000 0.380000\n"},
      {4, 20, -20,
       " 1  0.250000 -0.250000 0.500000 -0.500000\n"
       " 1  0.500000 -0.500000 0.620000 -0.380000\n"},
      {5, -20, 20, ""},
  };
  for (const auto& c : cases) {
    Begin(-20, c.y1, 20, c.y2);
    Draw_OLI_Point_Symbol(0, c.kind, 1, 0, 0, 0);
    EXPECT_EQ(Records(), common + c.hook + " 31\n") << c.kind << " " << c.y1;
  }
}

TEST_F(PointSymbols, CrossWithDotAndHook) {
  // d = 1: arms of 0.6, the dot 0.2 across (first point r = 0.1 right of the
  // centre), the hook from the centre by b = 0.426 and on by (0.12, -0.18).
  Begin(-20, -20, 20, 20);
  Draw_OLI_Point_Symbol(0, 6, 1, 0, 0, 0);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[4], " 1  0.000000 -0.600000 0.000000 0.600000");
  EXPECT_EQ(r[5], " 1  -0.600000 0.000000 0.600000 0.000000");
  EXPECT_EQ(r[6], " 20  64");
  EXPECT_EQ(r[7].rfind(" 18 32 0.100000 0.000000 ", 0), 0u);
  EXPECT_EQ(r[8], " 1  0.000000 0.000000 0.426000 0.426000");
  EXPECT_EQ(r[9], " 1  0.426000 0.426000 0.546000 0.246000");
  Begin(-20, -20, 20, 20);
  Draw_OLI_Point_Symbol(0, 7, 1, 0, 0, 0);
  EXPECT_EQ(Lines_Of(Records()).size(), 9u);  // no hook
}

TEST_F(PointSymbols, UnknownKindsWriteOnlyTheGroupAndItsWidth) {
  for (int kind : {8, -1}) {
    Begin(-20, -20, 20, 20);
    Draw_OLI_Point_Symbol(0, kind, 1, 0, 0, 0);
    EXPECT_EQ(Records(), " 30\n 6 0.020000\n 31\n") << kind;
  }
}

}  // namespace
