// Charts: the frame of a default chart on exact bytes, empty ranges that
// switch the chart off, tick labels and their places, and the one-call
// curve graphic with its window around the points and the origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_chart.h"

namespace {

class Charts : public MonochromeGraphicTest {
 protected:
  void SetUp() override {
    MonochromeGraphicTest::SetUp();
    Init_OLI_Chart(&chart);
  }
  // The lines after the block header (5 lines) of what was written.
  std::vector<std::string> Body() {
    auto lines = Lines_Of(out.Text());
    return std::vector<std::string>(lines.begin() + (lines.size() < 5 ? lines.size() : 5),
                                    lines.end());
  }
  OLIChart chart;
};

TEST_F(Charts, DefaultChartFrame) {
  // 5 cm less 2 x 0.5 cm margins for 100 units: 0.04 cm per unit; the
  // margins are 12.5 units, so the window runs from -12.5 to 112.5, written
  // in cm: -0.5 to 4.5.  0.1 cm is 2.5 units on both axes: arrow heads 5
  // units long and 5 wide, the x label 7.5 units beyond the axis end, the y
  // label 6.25 units above it.
  std::snprintf(chart.x_label, sizeof chart.x_label, "%s", "u [mm]");
  std::snprintf(chart.y_label, sizeof chart.y_label, "%s", "F [kN]");
  EXPECT_EQ(Begin_OLI_Chart(out.get(), &chart), 0);
  End_OLI_Chart();
  EXPECT_EQ(out.Text(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "-0.500000 4.500000 -0.500000 4.500000\n"
            " 13 0.250000\n"
            " 16 2.000000\n"
            " 38 0   0\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
            " 14 0.000000 0\n"
            " 10 4.300000 0.000000 4.300000 0.000000 209 «u [mm]»\n"
            " 4 2\n"
            " 13 0.250000\n"
            " 38 0   0\n"
            " 1  0.000000 0.000000 0.000000 4.000000\n"
            " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
            " 14 0.000000 0\n"
            " 10 0.000000 4.250000 0.000000 4.250000 226 «F [kN]»\n"
            " -1\n"_cp);
}

TEST_F(Charts, AnEmptyRangeWritesNothingAndSwitchesTheChartOff) {
  chart.xmax = 0.0004;  // rounds to a range of 0.000
  EXPECT_EQ(Begin_OLI_Chart(out.get(), &chart), 1);
  End_OLI_Chart();
  const double x[2] = {1, 2}, y[2] = {1, 2};
  Draw_OLI_Curve_Graphic(out.get(), 2, x, y, 1, 0, 4, 4);
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(OLI_Graphic.chart_valid, 0);

  Init_OLI_Chart(&chart);
  chart.width = 1.0;  // no room beside the two margins
  EXPECT_EQ(Begin_OLI_Chart(out.get(), &chart), 1);
  EXPECT_EQ(out.Text(), "");

  Init_OLI_Chart(&chart);
  chart.ymin = chart.ymax = 7;
  EXPECT_EQ(Begin_OLI_Chart(out.get(), &chart), 1);
  EXPECT_EQ(out.Text(), "");

  Init_OLI_Chart(&chart);  // a good chart switches it on again
  EXPECT_EQ(Begin_OLI_Chart(out.get(), &chart), 0);
  EXPECT_EQ(OLI_Graphic.chart_valid, 1);
}

TEST_F(Charts, TickLabelsTakeTheirDecimalsFromTheStep) {
  const struct {
    double xmin, xmax, step;
    std::vector<std::string> labels;  // between the empty axis labels
  } cases[] = {
      {0, 0.2, 0.05, {"0.05", "0.10", "0.15"}},  // not at 0, not at the range's end
      {0, 2, 0.5, {"0.5", "1.0", "1.5"}},
      {0, 20, 5, {"5", "10", "15"}},
      {-10, 10, 5, {"-5", "5"}},  // the negative run first
      {0, 20, 0, {}},
      {0, 20, -5, {}},
  };
  for (const auto& c : cases) {
    MemFile file;
    Init_OLI_Chart(&chart);
    chart.xmin = c.xmin;
    chart.xmax = c.xmax;
    chart.x_step = c.step;
    ASSERT_EQ(Begin_OLI_Chart(file.get(), &chart), 0);
    std::vector<std::string> expected{""};
    expected.insert(expected.end(), c.labels.begin(), c.labels.end());
    expected.push_back("");
    EXPECT_EQ(Framed_Texts(file.Text()), expected) << c.step;
  }
}

TEST_F(Charts, XTicksWithGridBelowAnUpwardYAxis) {
  // x from -10 to 10 on 4 cm: 0.2 cm per unit, tx = 0.5; y 0 to 100: 0.04
  // cm per unit, ty = 2.5 units.  The tick at -5 is labelled 2 ty below
  // the axis with its top there (226), the one at 5 with its bottom there
  // (202); ticks of +-ty, grid lines over the y range.
  chart.xmin = -10;
  chart.xmax = 10;
  chart.x_step = 5;
  chart.grid = 1;
  ASSERT_EQ(Begin_OLI_Chart(out.get(), &chart), 0);
  const auto b = Body();
  ASSERT_GE(b.size(), 25u);
  const std::vector<std::string> ticks(b.begin() + 7, b.begin() + 25);
  EXPECT_EQ(ticks, (std::vector<std::string>{
                       " 13 0.200000",
                       " 14 0.000000 0",
                       " 10 -1.000000 -0.200000 -1.000000 -0.200000 226 «-5»"_cp,
                       " 4 2",
                       " 38 0   0",
                       " 1  -1.000000 -0.100000 -1.000000 0.100000",
                       " 4 1",
                       " 38 2 0.03 0.05 0",
                       " 1  -1.000000 0.000000 -1.000000 4.000000",
                       " 14 0.000000 0",
                       " 10 1.000000 -0.200000 1.000000 -0.200000 202 «5»"_cp,
                       " 4 2",
                       " 38 0   0",
                       " 1  1.000000 -0.100000 1.000000 0.100000",
                       " 4 1",
                       " 38 2 0.03 0.05 0",
                       " 1  1.000000 0.000000 1.000000 4.000000",
                       " 4 2",
                   }));
}

TEST_F(Charts, YTicksBesideTheAxisByTheXDirection) {
  // y from 0 to 100, ticks every 50: one tick at 50 (2 cm).  x to the right: the
  // label 1.5 tx left of the axis, right-aligned (212); x to the left: 1.5 tx
  // on the other side, left-aligned (209).  tx = 2.5 units = 0.1 cm.
  const struct {
    int x_direction;
    const char* label;
  } cases[] = {
      {1, " 10 -0.150000 2.000000 -0.150000 2.000000 212 «50»"_cp},
      {0, " 10 0.150000 2.000000 0.150000 2.000000 209 «50»"_cp},
  };
  for (const auto& c : cases) {
    MemFile file;
    Init_OLI_Chart(&chart);
    chart.y_step = 50;
    chart.x_direction = c.x_direction;
    ASSERT_EQ(Begin_OLI_Chart(file.get(), &chart), 0);
    const auto lines = Lines_Of(file.Text());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], c.label);
    EXPECT_EQ(lines[lines.size() - 1], " 1  -0.100000 2.000000 0.100000 2.000000");
  }
}

TEST_F(Charts, CurveGraphicSpansThePointsAndTheOrigin) {
  const struct {
    std::vector<double> x, y;
    int x_direction, y_direction;
    double width, height;
    std::string window, lines;
  } cases[] = {
      // Points at positive x and y: the ranges 0 to 4 and 0 to 3 at 4 by 3
      // cm, 1 cm per unit; the window 1 cm wider on every side starts at -1.
      {{1, 2, 4},
       {1, 3, 2},
       1,
       0,
       4,
       3,
       "-1.000000 5.000000 -1.000000 4.000000\n",
       " 1  0.000000 0.000000 4.000000 0.000000\n"
       " 1  0.000000 0.000000 0.000000 3.000000\n"
       " 1  1.000000 1.000000 2.000000 3.000000\n"
       " 1  2.000000 3.000000 4.000000 2.000000\n"},
      // x from -2 to 2 on 4 cm (1 cm per unit), y from -1 to 1 on 4 cm (2 cm
      // per unit); x to the left and y downwards: the window from 3 to -3.
      {{-2, 2},
       {1, -1},
       0,
       1,
       4,
       4,
       "3.000000 -3.000000 3.000000 -3.000000\n",
       " 1  -2.000000 0.000000 2.000000 0.000000\n"
       " 1  0.000000 -2.000000 0.000000 2.000000\n"
       " 1  -2.000000 2.000000 2.000000 -2.000000\n"},
  };
  for (const auto& c : cases) {
    MemFile file;
    Draw_OLI_Curve_Graphic(file.get(), static_cast<int>(c.x.size()), c.x.data(), c.y.data(),
                           c.x_direction, c.y_direction, c.width, c.height);
    EXPECT_EQ(file.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + c.window + c.lines + " -1\n");
  }
}

TEST_F(Charts, CurveGraphicWithoutARangeWritesNothing) {
  const double x[2] = {-2, 2}, y[2] = {1, -1};
  // Points on one axis give no scale: nothing.
  MemFile file;
  const double on_axis[2] = {0, 0};
  Draw_OLI_Curve_Graphic(file.get(), 2, on_axis, y, 1, 0, 4, 4);
  Draw_OLI_Curve_Graphic(file.get(), 0, x, y, 1, 0, 4, 4);
  EXPECT_EQ(file.Text(), "");
}

}  // namespace
