// Value profiles: a constant profile on exact records, tick steps rounded
// from the range, profiles through zero and below it, the even stations
// with their box-placed texts, and the inputs that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_profile.h"

namespace {

class ValueProfiles : public MonochromeGraphicTest {
 protected:
  void SetUp() override {
    MonochromeGraphicTest::SetUp();
    Begin(0, 0, 20, 20);
  }
  // The box (0, 0)-(5.26, 2) at h = 0.3: the outline from x1 + h - 0.04 =
  // 0.26 over the free width (5.26 + 0.04) - 0.3 = 5.
  int Draw(std::vector<double> positions, std::vector<double>& values, const char* title = "") {
    return Draw_OLI_Value_Profile(0, 0, 5.26, 2, positions.data(), values.data(),
                                  static_cast<int>(values.size()), "z", title, 0.3);
  }
};

TEST_F(ValueProfiles, ConstantValuesStartAndEndOnTheBaseLine) {
  // All 5: the first and last value become 0 and the range is 0 to 5, so
  // k = 5 / 5 = 1 unit per unit of value.  Stations at y = 0, 1, 2.  Step:
  // half the range 2.5, rounded up to 3, no decimals: one tick at x = 0.26
  // + 3 (6 > 5); its label 0.08 + 0.4 h = 0.2 above the axis.  The axis
  // label turned by 90 degrees 0.04 + 0.8 h = 0.28 left of the base line.
  std::vector<double> values{5, 5, 5};
  EXPECT_EQ(Draw({0, 1, 2}, values), 1);
  EXPECT_EQ(values, (std::vector<double>{0, 5, 0}));
  EXPECT_EQ(Records(),
            " 30\n"
            " 20  11\n"
            " 6 0.015000\n"
            " 18 5 0.260000 0.000000 0.260000 0.000000 5.260000 1.000000 0.260000 2.000000 "
            "0.260000 2.000000 \n"
            " 1  0.260000 0.000000 0.260000 0.000000\n"
            " 1  0.260000 0.000000 5.260000 1.000000\n"
            " 1  5.260000 1.000000 0.260000 2.000000\n"
            " 1  0.260000 2.000000 0.260000 2.000000\n"
            " 1  0.260000 0.000000 0.260000 2.000000\n"
            " 6 0.040000\n"
            " 1  0.260000 0.000000 0.260000 2.000000\n"
            " 1  0.260000 2.000000 5.260000 2.000000\n"
            " 6 0.010000\n"
            " 8 6\n"
            " 13 0.240000\n"
            " 1  3.260000 1.940000 3.260000 2.060000\n"
            " 14 0.000000 0\n"
            " 10 3.260000 2.200000 3.260000 2.200000 210 «3»\n"
            " 7 7\n"
            " 20  0\n"
            " 23 1 0\n"
            " 13 0.300000\n"
            " 14 90.000000 0\n"
            " 10 -0.020000 1.000000 -0.020000 1.000000 210 «z»\n"
            " 31\n"_cp);
}

TEST_F(ValueProfiles, TickStepsAreAboutHalfTheRangeRounded) {
  // Values from 0 to R: the ticks at the step's multiples up to R.
  const struct {
    double range;
    std::vector<std::string> ticks;
  } cases[] = {
      {1, {"0.5", "1.0"}},  // half 0.5: 5 tenths
      {0.05, {"0.03"}},     // half 0.025: 2.5 hundredths, rounded to 3
      {3, {"2"}},           // half 1.5
      {5, {"3"}},          {10, {"5", "10"}}, {30, {"20"}},  // half 15: 1.5 tens
      {300, {"200"}},
  };
  for (const auto& c : cases) {
    Begin(0, 0, 20, 20);
    std::vector<double> values{0, c.range};
    ASSERT_EQ(Draw({0, 1}, values), 1);
    std::vector<std::string> expected = c.ticks;
    expected.push_back("z");
    EXPECT_EQ(Texts(), expected) << c.range;
    // The closed outline of 4 points, base line and axis, then the ticks.
    EXPECT_EQ(Count(" 1  ") - 4 - 2, static_cast<int>(c.ticks.size())) << c.range;
  }
}

TEST_F(ValueProfiles, NoTickAtOrBelowTheSmallestValue) {
  std::vector<double> values{0.2, 1.2};  // range 1: ticks every 0.5
  ASSERT_EQ(Draw({0, 1}, values), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0.5", "1.0", "z"}));
  // k = 5 / 1: the tick at 0.5 lies 0.3 k = 1.5 right of the outline's left.
  const auto r = Lines_Of(Records());
  EXPECT_NE(std::find(r.begin(), r.end(), " 1  1.760000 1.940000 1.760000 2.060000"), r.end());
}

TEST_F(ValueProfiles, AProfileThroughZeroHasAZeroLineWithAnUntickedLabel) {
  // -6 to 4: range 10, ticks every 5, k = 0.5.  The zero line at 0.26 + 6 k =
  // 3.26; "0" there without a tick, one tick "-5" at 0.26 + 0.5 = 0.76, no
  // positive tick (5 > 4); the axis label left of the zero line.  With the
  // title the stations start 1.3 h = 0.39 higher and the title stands 0.95 h
  // below them.
  std::vector<double> values{-6, 4};
  ASSERT_EQ(Draw({0, 1}, values, "T"), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "-5", "z", "T"}));
  const auto r = Lines_Of(Records());
  auto has = [&](const char* line) { return std::find(r.begin(), r.end(), line) != r.end(); };
  EXPECT_TRUE(has(" 1  3.260000 0.390000 3.260000 2.000000"));  // zero line
  EXPECT_TRUE(has(" 10 3.260000 2.200000 3.260000 2.200000 210 «0»"_cp));
  EXPECT_TRUE(has(" 1  0.760000 1.940000 0.760000 2.060000"));
  EXPECT_TRUE(has(" 10 2.980000 1.195000 2.980000 1.195000 210 «z»"_cp));
  EXPECT_TRUE(has(" 10 2.760000 0.105000 2.760000 0.105000 210 «T»"_cp));
  EXPECT_EQ(Count(" 1  "), 3 + 1 + 2 + 1);  // outline of 4 points closed, zero line, axis, tick
}

TEST_F(ValueProfiles, ANegativeProfileStandsOnItsRightEdge) {
  // -4 to -1: range 3, ticks every 2, k = 5 / 3; ticks at -2 and -4 (-6 < -4); the
  // base line and the axis label at the outline's right, x2 = 5.26.
  std::vector<double> values{-4, -1};
  ASSERT_EQ(Draw({0, 1}, values), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-2", "-4", "z"}));
  const auto r = Lines_Of(Records());
  auto has = [&](const char* line) { return std::find(r.begin(), r.end(), line) != r.end(); };
  EXPECT_TRUE(has(" 1  5.260000 0.000000 5.260000 2.000000"));
  EXPECT_TRUE(has(" 10 5.540000 1.000000 5.540000 1.000000 210 «z»"_cp));
}

TEST_F(ValueProfiles, AllZeroDrawsTheBaseLineAndAnAxisOfNoLength) {
  std::vector<double> values{0, 0, 0};
  ASSERT_EQ(Draw({0, 1, 2}, values), 1);
  EXPECT_EQ(Count(" 18 "), 0);
  const auto r = Lines_Of(Records());
  std::vector<std::string> lines;
  for (const std::string& l : r)
    if (l.rfind(" 1  ", 0) == 0) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{" 1  0.260000 0.000000 0.260000 2.000000",
                                             " 1  0.260000 2.000000 0.260000 2.000000"}));
  EXPECT_EQ(Texts(), std::vector<std::string>{"z"});
}

TEST_F(ValueProfiles, EvenStationsPlaceTheirTextsByTheBox) {
  // Stations at 0.39, 1.39, 2.39 after the title's room; values 1 to 3:
  // range 2, ticks every 1, k = 2.5; ticks at 2 and 3 (none at the smallest, 1).
  // The axis label vertical (466) at (0.26 - 0.28, middle of the box), the
  // title centred 0.285 below the box's lower edge.
  std::vector<double> values{1, 2, 3};
  EXPECT_EQ(Draw_OLI_Value_Profile_Even(0, 0, 5.26, 2.39, 0, 3, values.data(), 3, "z", "T", 0.3),
            1);
  const auto r = Lines_Of(Records());
  auto has = [&](const char* line) { return std::find(r.begin(), r.end(), line) != r.end(); };
  EXPECT_TRUE(
      has(" 18 5 0.260000 0.390000 0.260000 0.390000 2.760000 1.390000 5.260000 "
          "2.390000 0.260000 2.390000 "));
  EXPECT_TRUE(has(" 1  0.260000 0.390000 0.260000 2.390000"));
  EXPECT_TRUE(has(" 1  2.760000 2.330000 2.760000 2.450000"));
  EXPECT_TRUE(has(" 1  5.260000 2.330000 5.260000 2.450000"));
  EXPECT_TRUE(has(" 9 -0.020000 1.390000 -0.020000 1.390000 466 «z»"_cp));
  EXPECT_TRUE(has(" 9 2.760000 0.105000 2.760000 0.105000 210 «T»"_cp));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2", "3", "z", "T"}));
}

TEST_F(ValueProfiles, BadInputWritesNothing) {
  std::vector<double> many(101, 1.0), positions(101);
  for (int i = 0; i < 101; ++i) positions[i] = i;
  std::vector<double> two{1, 2};
  const double pos[2] = {0, 1}, close[2] = {0, 0.09};
  const double infinite[2] = {1, INFINITY};
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 2, pos, two.data(), 1, "z", "", 0.3), 0);
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 2, positions.data(), many.data(), 101, "z", "", 0.3),
            0);
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 2, close, two.data(), 2, "z", "", 0.3), 0);
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 0.3, 2, pos, two.data(), 2, "z", "", 0.3), 0);  // w 0.04
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 0.09, pos, two.data(), 2, "z", "", 0.3), 0);
  // The title's room 1.3 x 0.7 leaves 0.09 of the height.
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 1.0, pos, two.data(), 2, "z", "T", 0.7), 0);
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 2, pos, const_cast<double*>(infinite), 2, "z", "", 0.3),
            0);
  EXPECT_EQ(Draw_OLI_Value_Profile_Even(0, 0, 5, 2, 0, 0.09, two.data(), 2, "z", "", 0.3), 0);
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(Draw_OLI_Value_Profile(0, 0, 5, 2, positions.data(), many.data(), 100, "z", "", 0.3),
            1);
}

}  // namespace
