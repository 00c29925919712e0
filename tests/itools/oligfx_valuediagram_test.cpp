// Value diagrams along a member: the record's life cycle with its counted
// arrays, the drawing on exact records, labels and sign marks at the ends
// and extremes, a sloped axis, and the diagrams that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/countmem.h"
#include "itools/oligfx_valuediagram.h"

namespace {

class ValueDiagram : public MonochromeGraphicTest {
 protected:
  void SetUp() override {
    MonochromeGraphicTest::SetUp();
    Init_OLI_Value_Diagram(&d, 0);
  }
  void TearDown() override {
    Free_OLI_Value_Diagram(&d);
    MonochromeGraphicTest::TearDown();
  }
  // The horizontal axis (0, 0)-(10, 0) with these stations.
  void Set(const std::vector<double>& positions, const std::vector<double>& values) {
    Free_OLI_Value_Diagram(&d);
    Init_OLI_Value_Diagram(&d, static_cast<int>(values.size()));
    d.x2 = 10;
    for (size_t i = 0; i < values.size(); ++i) {
      d.positions[i] = positions[i];
      d.values[i] = values[i];
    }
  }
  OLIValueDiagram d;
};

TEST_F(ValueDiagram, InitCopyAndFreeKeepTheirArraysCounted) {
  Reset_Live_Block_Count();
  OLIValueDiagram a, b;
  Init_OLI_Value_Diagram(&a, 3);
  EXPECT_EQ(Get_Live_Block_Count(), 2);
  EXPECT_EQ(a.fill_pattern, 11);
  EXPECT_EQ(a.fibre_line, 1);
  EXPECT_EQ(a.reserved_count, 2);
  EXPECT_EQ(a.value_scale, 1.0);
  EXPECT_EQ(a.label_offset, 0.3);
  EXPECT_EQ(a.decimals, 2);
  EXPECT_EQ(a.side, 1);
  EXPECT_EQ(a.name[0], '\0');
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.positions[i] + a.values[i], 0.0);
  a.values[2] = 7.5;
  a.decimals = 1;
  std::snprintf(a.name, sizeof a.name, "%s", "My-y");

  Init_OLI_Value_Diagram(&b, 5);
  Copy_OLI_Value_Diagram(&b, &a);
  EXPECT_EQ(Get_Live_Block_Count(), 4);  // b's arrays resized, not added
  EXPECT_EQ(b.n, 3);
  EXPECT_EQ(b.values[2], 7.5);
  EXPECT_EQ(b.decimals, 1);
  EXPECT_STREQ(b.name, "My-y");
  EXPECT_NE(b.values, a.values);

  OLIValueDiagram empty;
  Init_OLI_Value_Diagram(&empty, 0);
  EXPECT_EQ(empty.positions, nullptr);
  Copy_OLI_Value_Diagram(&b, &empty);
  EXPECT_EQ(b.n, 0);
  EXPECT_EQ(b.positions, nullptr);
  EXPECT_EQ(b.values, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 2);

  Free_OLI_Value_Diagram(&a);
  EXPECT_EQ(a.values, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(ValueDiagram, RisingValuesOnExactRecords) {
  Begin(-5, -5, 15, 5);
  // Side 1: positive values to the right of the direction (0, 0)->(10, 0),
  // that is below.  The third station lies beyond the axis and is drawn at
  // its end.  Values rise, so only the ends are labelled, 0.3 beyond the
  // ordinates; no sign marks.
  Set({0, 5, 12}, {1, 2, 3});
  Draw_OLI_Value_Diagram(&d);
  EXPECT_EQ(Records(),
            " 38 0   0\n"
            " 4 1\n"
            " 20  11\n"
            " 18 5 0.000000 -1.000000 5.000000 -2.000000 10.000000 -3.000000 10.000000 0.000000 "
            "0.000000 0.000000 \n"
            " 1  0.000000 -1.000000 5.000000 -2.000000\n"
            " 1  5.000000 -2.000000 10.000000 -3.000000\n"
            " 1  10.000000 -3.000000 10.000000 0.000000\n"
            " 1  10.000000 0.000000 0.000000 0.000000\n"
            " 1  0.000000 -1.000000 0.000000 0.000000\n"
            " 1  0.000000 0.000000 0.000000 -1.000000\n"
            " 9 0.000000 -1.300000 0.000000 -1.300000 210 «1.00»\n"
            " 1  5.000000 0.000000 5.000000 -2.000000\n"
            " 1  10.000000 0.000000 10.000000 -3.000000\n"
            " 9 10.000000 -3.300000 10.000000 -3.300000 210 «3.00»\n"
            " 38 0   0\n"
            " 4 3\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 4 1\n"
            " 38 2 0.1 0.1 0\n"
            " 1  0.000000 -0.100000 10.000000 -0.100000\n"_cp);
}

TEST_F(ValueDiagram, EndsAndExtremesAreLabelledAndExtremesMarked) {
  const struct {
    std::vector<double> values;
    std::vector<std::string> texts;
  } cases[] = {
      {{1, 3, 2}, {"1.00", "3.00", "+", "2.00"}},       // the maximum in the middle
      {{3, 1, 2}, {"3.00", "+", "1.00", "+", "2.00"}},  // falling after the first
      {{-1, -3, -2}, {"-1.00", "-", "-3.00", "-", "-2.00"}},
      {{2, 2, 2}, {"2.00", "2.00"}},  // zero differences are not negative
  };
  for (const auto& c : cases) {
    Begin(-5, -5, 15, 5);
    Set({0, 5, 10}, c.values);
    Draw_OLI_Value_Diagram(&d);
    EXPECT_EQ(Texts(), c.texts) << c.values[0] << " " << c.values[1];
  }
}

TEST_F(ValueDiagram, SignMarkIsABlankCircleAtTheMiddleOfItsOrdinate) {
  Begin(-5, -5, 15, 5);
  Set({0, 5, 10}, {1, 3, 2});
  Draw_OLI_Value_Diagram(&d);
  // The ordinate at 5 runs to -3: the mark at (5, -1.5), diameter 0.25 / y
  // scale; its first circle point lies r = 0.125 to the right.
  const auto r = Lines_Of(Records());
  size_t i = 0;
  while (i < r.size() && r[i] != " 1  5.000000 0.000000 5.000000 -3.000000") ++i;
  ASSERT_LT(i + 4, r.size());
  EXPECT_EQ(r[i + 1], " 9 5.000000 -3.300000 5.000000 -3.300000 210 «3.00»"_cp);
  EXPECT_EQ(r[i + 2], " 20  0");
  EXPECT_EQ(r[i + 3].rfind(" 18 32 5.125000 -1.500000 ", 0), 0u) << r[i + 3];
  EXPECT_EQ(r[i + 4], " 4 1");
  size_t plus = i + 5;
  while (plus < r.size() && r[plus].rfind(" 9 ", 0) != 0) ++plus;
  ASSERT_LT(plus, r.size());
  EXPECT_EQ(r[plus], " 9 5.000000 -1.500000 5.000000 -1.500000 210 «+»"_cp);
  EXPECT_EQ(plus - (i + 5), 33u);  // the full circle in steps of pi/16, and its last line
}

TEST_F(ValueDiagram, OneStationHasAnOutlineOfThreePoints) {
  Begin(-5, -5, 15, 5);
  Set({4}, {2});
  Draw_OLI_Value_Diagram(&d);
  const auto r = Lines_Of(Records());
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[3], " 18 3 4.000000 -2.000000 10.000000 0.000000 0.000000 0.000000 ");
  EXPECT_EQ(Texts(), std::vector<std::string>{"2.00"});
}

TEST_F(ValueDiagram, PositiveValuesAndTheFibreLineShareTheirSide) {
  // A vertical axis drawn upwards: the right side is +x.  Side 0 puts the
  // ordinates on the left instead; the fibre line stays on the right.
  const struct {
    int side;
    double end_x;
  } cases[] = {{1, 2.0}, {0, -2.0}};
  for (const auto& c : cases) {
    Begin(-5, -5, 15, 15);
    Set({5}, {2});
    d.x2 = 0;
    d.y2 = 10;
    d.side = c.side;
    d.fill_pattern = -1;  // no pattern record
    Draw_OLI_Value_Diagram(&d);
    const auto r = Lines_Of(Records());
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[2].rfind(" 18 3 ", 0), 0u);
    const auto outline = Numbers_Of(r[2]);
    EXPECT_NEAR(outline[1], c.end_x, 1e-9) << c.side;
    EXPECT_NEAR(outline[2], 5.0, 1e-9) << c.side;
    const auto fibre = Numbers_Of(r.back());
    EXPECT_NEAR(fibre[0], 0.1, 1e-9);
    EXPECT_NEAR(fibre[2], 0.1, 1e-9);
    EXPECT_NEAR(fibre[3], 10.0, 1e-9);
  }
}

TEST_F(ValueDiagram, ShortAxesAndEmptyDiagramsDrawNothing) {
  Begin(-5, -5, 15, 5);
  Set({0}, {1});
  d.x2 = 0.09;  // 0.09 cm on paper
  Draw_OLI_Value_Diagram(&d);
  Set({}, {});
  Draw_OLI_Value_Diagram(&d);
  EXPECT_EQ(Records(), "");
}

}  // namespace
