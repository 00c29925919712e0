// Force arrows: the point-load arrows on exact records in both window
// orientations, the arrow kinds, the label placed by the direction, and the
// moment symbol's head on the end of its arc.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_arrows.h"

namespace {

class ForceArrows : public MonochromeGraphicTest {
 protected:
  // The numbers of every record whose line starts with the prefix.
  std::vector<std::vector<double>> Numbers(const char* prefix) {
    std::vector<std::vector<double>> all;
    for (const std::string& l : Lines_Starting(Records(), prefix)) all.push_back(Numbers_Of(l));
    return all;
  }
};

TEST_F(ForceArrows, VerticalLoadArrowWithTheWindowsYAxisRising) {
  Begin(-5, -5, 5, 5);  // y1 < y2: the length keeps its sign
  // L = 2: a = 0.15 L = 0.3; head from the tip to 0.3 wide 0.3, shaft to
  // 2, label at L + 1.5 a = 2.45.
  Draw_OLI_Vertical_Load_Arrow(0, 0, 2, "F");
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 2\n"
            " 38 0   0\n"
            " 20  55\n"
            " 1  0.000000 0.300000 0.000000 2.000000\n"
            " 18 3 0.000000 0.000000 0.150000 0.300000 -0.150000 0.300000 \n"
            " 13 0.220000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 0.000000 2.450000 0.000000 2.450000 210 «F»\n"
            " 31\n"_cp);
}

TEST_F(ForceArrows, LoadArrowsTurnWithTheirAxisAndTheWindow) {
  // Shaft, head and label of an arrow of length 2 at (1, 1): a = 0.3.  A
  // window whose y1 is above its y2 turns L and a to -2 and -0.3; the
  // horizontal arrow is the vertical one with x and y exchanged and its
  // label aligned by (2, 4).
  const struct {
    bool vertical;
    double y1, y2;
    const char *shaft, *head, *label;
  } cases[] = {
      {true, 5, -5, " 1  1.000000 0.700000 1.000000 -1.000000",
       " 18 3 1.000000 1.000000 0.850000 0.700000 1.150000 0.700000 ",
       " 10 1.000000 -1.450000 1.000000 -1.450000 210 «F»"_cp},
      {false, -5, 5, " 1  1.300000 1.000000 3.000000 1.000000",
       " 18 3 1.000000 1.000000 1.300000 1.150000 1.300000 0.850000 ",
       " 10 3.450000 1.000000 3.450000 1.000000 226 «F»"_cp},
      {false, 5, -5, " 1  0.700000 1.000000 -1.000000 1.000000",
       " 18 3 1.000000 1.000000 0.700000 0.850000 0.700000 1.150000 ",
       " 10 -1.450000 1.000000 -1.450000 1.000000 226 «F»"_cp},
  };
  for (const auto& c : cases) {
    Begin(-5, c.y1, 5, c.y2);
    if (c.vertical)
      Draw_OLI_Vertical_Load_Arrow(1, 1, 2, "F");
    else
      Draw_OLI_Horizontal_Load_Arrow(1, 1, 2, "F");
    const auto r = Lines_Of(Records());
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[4], c.shaft) << c.vertical << " " << c.y1;
    EXPECT_EQ(r[5], c.head) << c.vertical << " " << c.y1;
    EXPECT_EQ(r[9], c.label) << c.vertical << " " << c.y1;
  }
}

TEST_F(ForceArrows, WithFillPatternsOffTheLoadArrowKeepsItsShaftOnly) {
  Begin(-5, -5, 5, 5);
  Set_OLI_Fill_Patterns_On(0);
  Draw_OLI_Vertical_Load_Arrow(0, 0, 2, "F");
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[3], " 20  0");
  EXPECT_EQ(r[4], " 1  0.000000 0.300000 0.000000 2.000000");
  EXPECT_EQ(r[5], " 13 0.220000");
}

TEST_F(ForceArrows, ArrowKindsDrawTheirParts) {
  // Pointing along x (angle 0), tip at the origin, g = 2, h = 0.5, w = 0.2:
  // tail (-2, 0), head corners (-0.5, -0.1) and (-0.5, 0.1), base (-0.5, 0).
  const struct {
    int kind, fills;
    std::string inner;
  } cases[] = {
      {0, 1,
       " 1  0.000000 0.000000 -2.000000 0.000000\n"
       " 1  0.000000 0.000000 -0.500000 -0.100000\n"
       " 1  0.000000 0.000000 -0.500000 0.100000\n"},
      {1, 1,
       " 1  -0.500000 0.000000 -2.000000 0.000000\n"
       " 1  0.000000 0.000000 -0.500000 -0.100000\n"
       " 1  -0.500000 -0.100000 -0.500000 0.100000\n"
       " 1  0.000000 0.000000 -0.500000 0.100000\n"},
      {2, 1,
       " 20  55\n"
       " 1  -0.500000 0.000000 -2.000000 0.000000\n"
       " 18 3 0.000000 0.000000 -0.500000 -0.100000 -0.500000 0.100000 \n"},
      {2, 0,
       " 20  0\n"
       " 1  -0.500000 0.000000 -2.000000 0.000000\n"},
      {3, 1, ""},
      {-1, 1, ""},
  };
  for (const auto& c : cases) {
    Begin(-5, -5, 5, 5);
    Set_OLI_Fill_Patterns_On(c.fills);
    Draw_OLI_Arrow_At(0, 0, 0, 2, 0.5, 0.2, c.kind);
    EXPECT_EQ(Records(), " 30\n" + c.inner + " 31\n") << "kind " << c.kind;
  }
}

TEST_F(ForceArrows, ArrowBetweenTwoPointsHasItsTipAtTheFirst) {
  Begin(-5, -5, 5, 5);
  // From the tail (3, 1) to the tip (1, 1): the shaft from the tip to the
  // tail, the head corners 0.5 back from the tip at +-0.1.
  Draw_OLI_Arrow_Between(1, 1, 3, 1, 0.5, 0.2, 0);
  const auto lines = Numbers(" 1  ");
  ASSERT_EQ(lines.size(), 3u);
  const double expected[3][4] = {{1, 1, 3, 1}, {1, 1, 1.5, 1.1}, {1, 1, 1.5, 0.9}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(lines[i][k], expected[i][k], 1e-6) << i << " " << k;
}

TEST_F(ForceArrows, KindThreeWritesOnlyTheGroupTheTextRecordsAndTheLabel) {
  Begin(-5, -5, 5, 5);
  // Label point (-g - w, 0) = (-1.1, 0); angle 0 < pi/4: codes (4, 1).
  Draw_OLI_Labelled_Arrow(0, 0, 0, 1, 0.2, 0.1, 3, 0.3, "N");
  EXPECT_EQ(Records(),
            " 30\n"
            " 13 0.300000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 -1.100000 0.000000 -1.100000 0.000000 212 «N»\n"
            " 31\n"_cp);
}

TEST_F(ForceArrows, TheLabelFacesAwayFromTheArrowByItsDirection) {
  // The label point (-1.1, 0) turned by the direction; the codes by the
  // direction raised to [0, 2pi): (4, 1) = 212, (2, 4) = 226, (4, 3) = 209,
  // (0, 4) = 202.
  const struct {
    double angle;
    int code;
    double lx, ly;
  } cases[] = {
      {0.0, 212, -1.1, 0.0},
      {M_PI / 2, 226, 0.0, -1.1},
      {M_PI, 209, 1.1, 0.0},
      {-M_PI / 2, 202, 0.0, 1.1},  // raised to 3 pi / 2
      {3 * M_PI / 2, 202, 0.0, 1.1},
      {7 * M_PI / 4 + 0.01, 212, -1.1 * std::cos(7 * M_PI / 4 + 0.01),
       -1.1 * std::sin(7 * M_PI / 4 + 0.01)},
  };
  for (const auto& c : cases) {
    Begin(-5, -5, 5, 5);
    Draw_OLI_Labelled_Arrow(0, 0, c.angle, 1, 0.2, 0.1, 3, 0.3, "N");
    const auto label = Numbers(" 10 ");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0][0], c.lx, 1e-6) << c.angle;
    EXPECT_NEAR(label[0][1], c.ly, 1e-6) << c.angle;
    EXPECT_EQ(label[0][4], c.code) << c.angle;
  }
}

TEST_F(ForceArrows, LabelsArePlainText) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Labelled_Arrow(0, 0, 0, 1, 0.2, 0.1, 3, 0.3, "100%");
  Draw_OLI_Vertical_Load_Arrow(0, 0, 2, "50%");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"100%", "50%"}));
}

TEST_F(ForceArrows, MomentArrowPutsTheHeadOnTheEndOfItsArc) {
  Begin(-5, -5, 5, 5);
  // Centre (0, 0), r = 1 from 0 to pi/2, h = 0.2, w = 0.1, kind 2: the arc
  // ends at (0, 1); the head points along -x with its base there and its
  // tip at (-0.2, 1), corners (0, 1.05) and (0, 0.95); the label point
  // lies w behind the tail (the base): (0.1, 1), direction pi: codes (4, 3).
  Draw_OLI_Moment_Arrow(0, 0, 1, 0, M_PI / 2, 0.2, 0.1, 2, 0.3, "M");
  const auto lines = Numbers(" 1  ");
  // The quarter arc: 16 chords in steps of pi/32 and the last line of
  // length 0 to pi/2; then the shaft from the base to the tail, both at
  // (0, 1) since the shaft is as long as the head.
  ASSERT_EQ(lines.size(), 16u + 1u + 1u);
  EXPECT_NEAR(lines[0][0], 1.0, 1e-6);
  EXPECT_NEAR(lines[0][1], 0.0, 1e-6);
  for (int i = 15; i <= 17; ++i)
    for (int k = 0; k < 4; k += 2) {
      if (i == 15 && k == 0) continue;  // the last chord starts at 15 pi / 32
      EXPECT_NEAR(lines[i][k], 0.0, 1e-6) << i;
      EXPECT_NEAR(lines[i][k + 1], 1.0, 1e-6) << i;
    }
  const auto head = Numbers(" 18 ");
  ASSERT_EQ(head.size(), 1u);
  const double corners[7] = {3, -0.2, 1, 0, 1.05, 0, 0.95};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(head[0][k], corners[k], 1e-6) << k;
  const auto label = Numbers(" 10 ");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0][0], 0.1, 1e-6);
  EXPECT_NEAR(label[0][1], 1.0, 1e-6);
  EXPECT_EQ(label[0][4], 209);
  // Two groups, the arrow's inside the moment's.
  const auto r = Lines_Of(Records());
  EXPECT_EQ(r.front(), " 30");
  EXPECT_EQ(r[r.size() - 2], " 31");
  EXPECT_EQ(r.back(), " 31");
}

}  // namespace
