// Distributed loads: arrow counts by the length on paper, the frame and
// label box of the line and trapezoid loads, and the open-arrow loads with
// their arrows at the stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_loads.h"

namespace {

class DistributedLoads : public MonochromeGraphicTest {
 protected:
  // The last k record lines.
  std::vector<std::string> Tail(size_t k) {
    const auto r = Lines_Of(Records());
    return std::vector<std::string>(r.end() - std::min(k, r.size()), r.end());
  }
};

TEST_F(DistributedLoads, LineLoadHasAnArrowEveryFifthOfACentimetre) {
  // From x = 1 to 2 at scale 1: 1 cm of paper, m = 5 intervals, 6 arrows.
  // Each arrow hangs q = 0.5 above the member, head 0.075 long and wide,
  // label point 0.575 above the tip, codes (0, 4).  The box for the label
  // "q" is 0.75 x 1 x 0.3 wide and 1.3 x 0.3 high around (1.5, 0.25).
  Begin(-5, -5, 5, 5);
  Draw_OLI_Line_Load(1, 0, 2, 0, 0.5, 0.3, "q");
  EXPECT_EQ(Count(" 18 3 "), 6);
  const auto r = Lines_Of(Records());
  ASSERT_GE(r.size(), 15u);
  EXPECT_EQ(
      std::vector<std::string>(r.begin(), r.begin() + 15),
      (std::vector<std::string>{" 30", " 4 2", " 38 0   0", " 20  55", " 13 0.300000", " 8 6",
                                " 30", " 20  55", " 1  1.000000 0.075000 1.000000 0.500000",
                                " 18 3 1.000000 0.000000 0.962500 0.075000 1.037500 0.075000 ",
                                " 13 0.300000", " 8 6", " 14 0.000000 0",
                                " 10 1.000000 0.575000 1.000000 0.575000 202 «»"_cp, " 31"}));
  EXPECT_EQ(Tail(7), (std::vector<std::string>{
                         " 1  1.000000 0.000000 2.000000 0.000000",
                         " 1  1.000000 0.500000 2.000000 0.500000",
                         " 20  0",
                         " 24  1.387500 0.445000 1.612500 0.055000",
                         " 14 0.000000 0",
                         " 10 1.500000 0.250000 1.500000 0.250000 210 «q»"_cp,
                         " 31",
                     }));
}

TEST_F(DistributedLoads, ArrowCountsFollowThePaperLength) {
  // Line load: 5 x scale x length intervals, trapezoid load 0.5 x ..., at
  // least 2 each; nothing on a vertical member.
  const struct {
    bool trapezoid;
    double x2, scale;
    int arrows;
  } cases[] = {
      {false, 2, 1, 6},       {false, 3, 1, 11},  {false, 1.2, 1, 3},  // 1 interval raised to 2
      {false, 1, 1, 0},       {true, 5, 1, 3},    {true, 9, 1, 5},
      {true, 1.000001, 1, 0}, {false, 2, 0.5, 3},
  };
  for (const auto& c : cases) {
    Begin(-5, -5, 5, 5, c.scale, c.scale);
    if (c.trapezoid)
      Draw_OLI_Trapezoid_Load(1, 0, c.x2, 0, 1, 2, 0.3, "q");
    else
      Draw_OLI_Line_Load(1, 0, c.x2, 0, 0.5, 0.3, "q");
    EXPECT_EQ(Count(" 18 3 "), c.arrows) << c.trapezoid << " " << c.x2 << " " << c.scale;
    if (c.arrows == 0) {
      EXPECT_EQ(Records(), "");
    }
  }
}

TEST_F(DistributedLoads, TrapezoidLoadFramesItsArrowsAndTurnsWithTheWindow) {
  // From (1, 0) to (5, 0), q from 1 to 2: 2 intervals, arrows of 1, 1.5 and
  // 2 with heads of 0.15 q.  The load line through the tails from (1, 1) to
  // (5, 2); the box in the middle of the band, at y = (1 + 2) / 4 = 0.75.
  // In a window whose y1 is above its y2 every ordinate changes sign (and
  // the filled box is written with its corners ordered like that window).
  const struct {
    double y1, y2;
    std::vector<std::string> first_arrow, tail;
  } cases[] = {
      {-5,
       5,
       {" 30", " 20  55", " 1  1.000000 0.150000 1.000000 1.000000",
        " 18 3 1.000000 0.000000 0.925000 0.150000 1.075000 0.150000 ", " 31"},
       {" 1  1.000000 0.000000 5.000000 0.000000", " 1  1.000000 1.000000 5.000000 2.000000",
        " 20  0", " 24  2.887500 0.945000 3.112500 0.555000", " 14 0.000000 0",
        " 10 3.000000 0.750000 3.000000 0.750000 210 «q»"_cp, " 31"}},
      {5,
       -5,
       {" 30", " 20  55", " 1  1.000000 -0.150000 1.000000 -1.000000",
        " 18 3 1.000000 0.000000 1.075000 -0.150000 0.925000 -0.150000 ", " 31"},
       {" 1  1.000000 0.000000 5.000000 0.000000", " 1  1.000000 -1.000000 5.000000 -2.000000",
        " 20  0", " 24  2.887500 -0.945000 3.112500 -0.555000", " 14 0.000000 0",
        " 10 3.000000 -0.750000 3.000000 -0.750000 210 «q»"_cp, " 31"}},
  };
  for (const auto& c : cases) {
    Begin(-5, c.y1, 5, c.y2);
    Draw_OLI_Trapezoid_Load(1, 0, 5, 0, 1, 2, 0.3, "q");
    const auto r = Lines_Of(Records());
    ASSERT_GE(r.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(r.begin() + 6, r.begin() + 11), c.first_arrow) << c.y1;
    EXPECT_EQ(Tail(7), c.tail) << c.y1;
  }
}

TEST_F(DistributedLoads, VerticalLoadOverOneHundredFiftyUnitsHasArrowsAtBothEnds) {
  // m = 150 x 0.005 = 0.75, cut to 0 and raised to 1: arrows at 0 and 150,
  // tails q = 10 above, heads 0.35 x 10 long and 0.2 x 150 wide.
  Begin(-200, -200, 200, 200);
  Draw_OLI_Vertical_Load(0, 0, 150, 0, 10, 10);
  EXPECT_EQ(Records(),
            " 1  0.000000 0.000000 150.000000 0.000000\n"
            " 1  0.000000 10.000000 150.000000 10.000000\n"
            " 30\n"
            " 1  0.000000 0.000000 0.000000 10.000000\n"
            " 1  0.000000 0.000000 -15.000000 3.500000\n"
            " 1  0.000000 0.000000 15.000000 3.500000\n"
            " 31\n"
            " 30\n"
            " 1  150.000000 0.000000 150.000000 10.000000\n"
            " 1  150.000000 0.000000 135.000000 3.500000\n"
            " 1  150.000000 0.000000 165.000000 3.500000\n"
            " 31\n");
}

TEST_F(DistributedLoads, TangentialLoadEndsWhereItsOrdinateRunsOut) {
  // L = 600: m = 2, s = 300.  q 1, 0.5 and 0: forward arrows from station 0
  // to 300 and from 300 to 600 (heads 105 long, 66 wide); at station 2 the
  // ordinate is 0 and q2 is 0: the row ends.
  Begin(-1000, -1000, 1000, 1000);
  Draw_OLI_Tangential_Load(0, 0, 600, 0, 1, 0);
  EXPECT_EQ(Count(" 30"), 2);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[0], " 1  0.000000 0.000000 600.000000 0.000000");
  EXPECT_EQ(r[2], " 1  300.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(r[3], " 1  300.000000 0.000000 195.000000 -33.000000");
  EXPECT_EQ(r[4], " 1  300.000000 0.000000 195.000000 33.000000");
  EXPECT_EQ(r[7], " 1  600.000000 0.000000 300.000000 0.000000");

  // A negative ordinate points the arrows backwards; with q2 not 0 the last
  // arrow runs from the end point one step beyond it.
  Begin(-1000, -1000, 1000, 1000);
  Draw_OLI_Tangential_Load(0, 0, 600, 0, -1, -1);
  EXPECT_EQ(Count(" 30"), 3);
  const auto b = Lines_Of(Records());
  ASSERT_EQ(b.size(), 16u);
  const auto first = Numbers_Of(b[2]), last = Numbers_Of(b[12]);
  const double first_expected[4] = {0, 0, 300, 0}, last_expected[4] = {600, 0, 900, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(first[k], first_expected[k], 1e-9) << k;
    EXPECT_NEAR(last[k], last_expected[k], 1e-9) << k;
  }
}

TEST_F(DistributedLoads, HorizontalAndNormalLoadsPutTheirTails) {
  // A member drawn upwards, 100 long: one interval.  Horizontal with q = -10:
  // the load line at x = +10, the tails there and the head length -3.5, so
  // the heads open beyond the tips.  Normal with q = 10 on the left normal:
  // the load line at x = -10, heads 3.5 long, 0.22 x 100 wide.
  const struct {
    bool normal;
    double q;
    double line[4], head[4];
  } cases[] = {
      {false, -10, {10, 0, 10, 100}, {0, 0, -3.5, 10}},
      {true, 10, {-10, 0, -10, 100}, {0, 0, -3.5, -11}},
  };
  for (const auto& c : cases) {
    Begin(-200, -200, 200, 200);
    if (c.normal)
      Draw_OLI_Normal_Load(0, 0, 0, 100, c.q, c.q);
    else
      Draw_OLI_Horizontal_Load(0, 0, 0, 100, c.q, c.q);
    const auto r = Lines_Of(Records());
    ASSERT_EQ(r.size(), 12u);
    const auto line = Numbers_Of(r[1]);
    const auto shaft = Numbers_Of(r[3]);
    const auto head = Numbers_Of(r[4]);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(line[k], c.line[k], 1e-9) << c.normal << " " << k;
      EXPECT_NEAR(head[k], c.head[k], 1e-9) << c.normal << " " << k;
    }
    EXPECT_NEAR(shaft[2], c.line[0], 1e-9);  // the tail on the load line
  }
}

}  // namespace
