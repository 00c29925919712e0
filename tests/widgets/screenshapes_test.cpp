// The screen sketch primitives on the host surface: each draws exactly the
// pixels of the host calls at the points worked out by hand below, turns
// points by exact quarter turns, leaves parts out for negative colours and
// widths and bad counts, and keeps the drawing colour.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "screentest.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

namespace {

class ScreenShapes : public ScreenTest {};

}  // namespace

TEST_F(ScreenShapes, PointsTurnExactlyByQuarterTurnsAndRoundAwayFromFourNinths) {
  const double q = 1.5707963267948966;
  struct Case {
    double angle;
    int x, y;  // (60, 50) turned about (50, 50)
  } cases[] = {{0.0005, 60, 50}, {q, 50, 40}, {2 * q, 40, 50}, {3 * q, 50, 60}, {q + 0.0009, 50, 40}};
  for (const Case& c : cases) {
    int x = 60, y = 50;
    Rotate_Screen_Point(50, 50, &x, &y, c.angle);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  // (0, 20) about the origin lands at x = 20·sin a: 10.45 goes to 11, 10.44 to 10.
  int x = 0, y = 20;
  Rotate_Screen_Point(0, 0, &x, &y, std::asin(10.45 / 20));
  EXPECT_EQ(x, 11);
  x = 0, y = 20;
  Rotate_Screen_Point(0, 0, &x, &y, std::asin(10.44 / 20));
  EXPECT_EQ(x, 10);
  // A count of 0 leaves the points; four points turn together.
  int px[4] = {1, 2, 3, 4}, py[4] = {5, 6, 7, 8};
  Rotate_Screen_Points(0, 0, px, py, 0, q);
  EXPECT_EQ(px[3], 4);
  int sx[4] = {10, 10, 0, 0}, sy[4] = {0, 10, 10, 0};
  Rotate_Screen_Points4(0, 0, sx, sy, q);
  EXPECT_EQ(std::vector<int>(sx, sx + 4), (std::vector<int>{0, 10, 10, 0}));
  EXPECT_EQ(std::vector<int>(sy, sy + 4), (std::vector<int>{-10, -10, 0, 0}));
}

// θ = π/8, π/4, 3π/8 with r 10 about (50, 50): 10·sin θ = 3.83, 7.07, 9.24
// round to 4, 7, 9; 10·cos θ = 9.24, 7.07, 3.83 to 9, 7, 4.
TEST_F(ScreenShapes, QuarterArcPointsRunClockwiseFromTheTopUnlessReversed) {
  int x[3], y[3];
  Get_Quarter_Arc_Points(50, 50, 10, 10, x, y, 0, 1);
  EXPECT_EQ(std::vector<int>(x, x + 3), (std::vector<int>{54, 57, 59}));
  EXPECT_EQ(std::vector<int>(y, y + 3), (std::vector<int>{41, 43, 46}));
  Get_Quarter_Arc_Points(50, 50, 10, 10, x, y, 0, -1);
  EXPECT_EQ(std::vector<int>(x, x + 3), (std::vector<int>{59, 57, 54}));
  // One middle point of the quarter: θ = π/4 gives 7 and 7.
  int ax[1], ay[1];
  Get_Arc_Points(50, 50, 10, 10, ax, ay, 0, 1, -1);
  EXPECT_EQ(ax[0], 57);
  EXPECT_EQ(ay[0], 43);
}

TEST_F(ScreenShapes, TheSecondQuadrantFillsTheTriangleUpAndLeftOfItsCentre) {
  const auto drawn = Drawn([] { Draw_Quarter_Arc(50, 50, 10, 1, kRed, -1, -1); });
  const auto expected = Drawn([] {
    const int x[3] = {50, 50, 40}, y[3] = {50, 40, 50};
    pxFgc(kRed);
    pxFill(3, x, y);
  });
  EXPECT_EQ(drawn, expected);
  EXPECT_NE(drawn, Blank());
  EXPECT_EQ(Drawn([] { Draw_Quarter_Arc(50, 50, 10, 4, kRed, 1, kBlue); }), Blank());
}

// r 40 about (100, 100), θ = i·11.25°: 40·cos θ = 40, 39.23, 36.96, 33.26,
// 28.28, 22.22, 15.31, 7.80, 0 round to 40, 39, 37, 33, 28, 22, 15, 8, 0; the
// sines give the same numbers backwards.
TEST_F(ScreenShapes, ArcSectorsTakeTheStepsAtOrBelowTheirEnds) {
  const auto quarter = Drawn([] { Draw_Filled_Arc_Sector(100, 100, 40, 0.0, 90.0, kRed, kBlue, 1); });
  const auto expected = Drawn([] {
    const int x[9] = {60, 61, 63, 67, 72, 78, 85, 92, 100}, y[9] = {100, 108, 115, 122, 128, 133, 137, 139, 140};
    pxFgc(kRed);
    pxFill(9, x, y);
    pxFgc(kBlue);
    for (int i = 1; i < 9; ++i) pxTkLn(x[i - 1], y[i - 1], x[i], y[i], 1);
  });
  EXPECT_EQ(quarter, expected);
  // From 5° over 10°: the steps 0 and 1 only.
  EXPECT_EQ(Drawn([] { Draw_Filled_Arc_Sector(100, 100, 40, 5.0, 10.0, -1, kBlue, 1); }),
            Drawn([] { pxFgc(kBlue), pxTkLn(60, 100, 61, 108, 1); }));
  // Two turns draw one; a sweep below 0.001° draws nothing.
  const auto full = Drawn([] { Draw_Filled_Arc_Sector(100, 80, 40, 0.0, 360.0, kRed, kBlue, 1); });
  EXPECT_EQ(Drawn([] { Draw_Filled_Arc_Sector(100, 80, 40, 0.0, 720.0, kRed, kBlue, 1); }), full);
  EXPECT_NE(full, Blank());
  EXPECT_EQ(Drawn([] { Draw_Filled_Arc_Sector(100, 80, 40, 0.0, 0.0005, kRed, kBlue, 1); }), Blank());
}

// Length 30 at angle 0: a = 3, b = 10; the end (70, 50), the apex 3 beyond
// it, the base 10 back and 3 to each side; the text 8 beyond the end.
TEST_F(ScreenShapes, AnArrowPointsAlongItsAngleWithItsHeadBeyondTheEnd) {
  const auto drawn = Drawn([] {
    pxFgc(kBlue);
    Draw_Arrow_with_Text(100, 50, 30, "y", 0.0);
    EXPECT_EQ(Colour(), kBlue);  // the current colour, left as it is
  });
  const auto expected = Drawn([] {
    pxFgc(kBlue);
    pxTkLn(70, 50, 100, 50, 2);
    pxTri(67, 50, 77, 53, 77, 47);
    pxText(62, 50, "y", 1);
  });
  EXPECT_EQ(drawn, expected);
  // At π/2 it points down: end (100, 80), apex (100, 83).
  EXPECT_EQ(Drawn([] { Draw_Arrow_with_Text(100, 50, 30, nullptr, 1.5707963267948966); }), Drawn([] {
              pxTkLn(100, 80, 100, 50, 2);
              pxTri(100, 83, 103, 73, 97, 73);
            }));
}

TEST_F(ScreenShapes, RightAlignedBoldTextMovesLeftByItsEstimatedWidth) {
  struct Case {
    int size, font, x;  // "ABCD" right-aligned at 100
  } cases[] = {{0, 4096, 74}, {1, 4098, 80}, {2, 4097, 68}};
  for (const Case& c : cases) {
    const auto drawn = Drawn([&] {
      Draw_Bold_Text(100, 60, "ABCD", 1, kRed, c.size);
      EXPECT_EQ(Colour(), 0);
      EXPECT_EQ(Get_RFont(), 0x1000);
    });
    const auto expected = Drawn([&] {
      pxFgc(kRed);
      Pop_RFont(c.font);
      pxBTxt(c.x, 60, c.x, 60, "ABCD", 4, 0x11);
      Push_RFont();
    });
    EXPECT_EQ(drawn, expected) << c.size;
    EXPECT_NE(drawn, Blank()) << c.size;
  }
}

TEST_F(ScreenShapes, AnOutlineNeedsBothItsWidthAndItsColour) {
  const int x[4] = {20, 20, 80, 80}, y[4] = {20, 60, 60, 20};
  const auto fill_only = Drawn([&] {
    pxFgc(kRed);
    pxFill(4, x, y);
  });
  struct Case {
    int fill, width, line;
    bool filled, outlined;
  } cases[] = {{kRed, 2, -1, true, false}, {kRed, -1, 0, true, false}, {-1, 2, kBlue, false, true},
               {kRed, 2, kBlue, true, true}};
  for (const Case& c : cases) {
    const auto drawn = Drawn([&] {
      pxFgc(kWhite);
      Draw_Polygon(4, x, y, c.fill, c.width, c.line);
      EXPECT_EQ(Colour(), kWhite);
    });
    const auto expected = Drawn([&] {
      if (c.filled) {
        pxFgc(kRed);
        pxFill(4, x, y);
      }
      if (c.outlined) {
        pxFgc(kBlue);
        for (int i = 1; i <= 4; ++i) pxTkLn(x[i - 1], y[i - 1], x[i % 4], y[i % 4], 2);
      }
    });
    EXPECT_EQ(drawn, expected) << c.fill << " " << c.width << " " << c.line;
  }
  EXPECT_EQ(Drawn([&] { Draw_Framed_Rect(20, 20, 80, 60, kRed, 2, -1); }), fill_only);
  EXPECT_EQ(Drawn([&] { Draw_Line_in_Colour(20, 20, 80, 60, kBlue, -1); }), Blank());
  EXPECT_EQ(Drawn([&] { Draw_Polygon(0, x, y, kRed, 1, kBlue); }), Blank());
}

TEST_F(ScreenShapes, RegularPolygonsStartExactlyAtTheirRadiusAndRefuseBadCounts) {
  // A square of radius 20 about (100, 80): (120, 80) exact, the others
  // truncated: (100, 100), (80, 80), (100, 60).
  EXPECT_EQ(Drawn([] { Draw_Regular_Polygon(100, 80, 20, 4, kRed, -1, -1); }), Drawn([] {
              const int x[4] = {120, 100, 80, 100}, y[4] = {80, 100, 80, 60};
              pxFgc(kRed);
              pxFill(4, x, y);
            }));
  for (int n : {0, 65})
    EXPECT_EQ(Drawn([&] { Draw_Regular_Polygon(100, 80, 20, n, kRed, 1, kBlue); }), Blank()) << n;
  EXPECT_EQ(Drawn([] { Draw_Regular_Polygon_Ring(100, 80, 20, 10, 65, kRed, 1, kBlue); }), Blank());
  // Without an inner radius the ring is the outer polygon alone.
  EXPECT_EQ(Drawn([] { Draw_Regular_Polygon_Ring(100, 80, 30, 0, 32, kRed, 1, kBlue); }),
            Drawn([] { Draw_Regular_Polygon(100, 80, 30, 32, kRed, 1, kBlue); }));
  // A ring of 64 corners keeps its hole open.
  const auto ring = Drawn([] { Draw_Regular_Polygon_Ring(100, 80, 40, 20, 64, kRed, -1, -1); });
  EXPECT_EQ(ring[80 * 200 + 100], 0xFFFFFF);
  EXPECT_EQ(ring[50 * 200 + 100], 0xFF0000);
}

TEST_F(ScreenShapes, SectorAndWeldTrianglesTurnWithTheirAngles) {
  // Start π/2 over π/2: the ends 10 up and 10 left, as the second quadrant.
  EXPECT_EQ(Drawn([] { Draw_Sector_Triangle(50, 50, 10, 1.5707963267948966, 1.5707963267948966, kRed, 1, kBlue); }),
            Drawn([] { Draw_Quarter_Arc(50, 50, 10, 1, kRed, 1, kBlue); }));
  // (60, 40), w 10, h 20, side 0 turned by π/2 about (60, 40): (60, 40),
  // (80, 50), (80, 40).
  const auto weld = Drawn([] {
    pxFgc(kWhite);
    Draw_Weld_Triangle(60, 40, 10, 20, 1.5707963267948966, 0, kRed, kBlue);
    EXPECT_EQ(Colour(), kWhite);
  });
  EXPECT_EQ(weld, Drawn([] {
              const int x[3] = {60, 80, 80}, y[3] = {40, 50, 40};
              pxFgc(kRed);
              pxFill(3, x, y);
              pxFgc(kBlue);
              pxTkLn(60, 40, 80, 50, 1);
              pxTkLn(60, 40, 80, 40, 1);
              pxTkLn(80, 50, 80, 40, 1);
            }));
  // A 20 × 10 rectangle turned a quarter about its centre stands 10 × 20.
  EXPECT_EQ(Drawn([] { Draw_Rotated_Rect(100, 80, 20, 10, 1.5707963267948966, kRed, -1, -1); }),
            Drawn([] { Draw_Filled_Rect(95, 70, 105, 90, kRed); }));
}

TEST_F(ScreenShapes, DimensionLinesHaveOpenDotsAndTheirTextByPlacement) {
  static const unsigned char Disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  auto line_and_dots = [] {
    pxFgc(0);
    pxTkLn(40, 60, 140, 60, 1);
    for (int x : {40, 140}) {
      pxFgc(kWhite);
      pxMask(x - 2, 58, x + 2, 62, Disc, 1);
      pxFgc(0);
      pxCrcl(x, 60, 2);
    }
  };
  const auto no_text = Drawn([] {
    pxFgc(kRed);
    Draw_Dimension_Line_with_Text(40, 60, 140, 60, "250", 3);
    EXPECT_EQ(Colour(), Sketch_Palette.black);
    EXPECT_EQ(Get_RFont(), 4096);
  });
  EXPECT_EQ(no_text, Drawn(line_and_dots));
  // Above the middle: x = 90 − 3·3, y = 60 − 2.
  EXPECT_EQ(Drawn([] { Draw_Dimension_Line_with_Text(40, 60, 140, 60, "250", 0); }), Drawn([&] {
              line_and_dots();
              pxSFnt(4096);
              pxText(81, 58, "250", 3);
            }));
}

// Hexagon of radius 10 about (100, 80): sin and cos of i·60° give the
// corners (100, 90), (109, 85), (109, 75), (100, 70), (91, 75), (91, 85).
TEST_F(ScreenShapes, BoltHexagonsHaveACornerBelowTheirCentre) {
  EXPECT_EQ(Drawn([] { Draw_Regular_Hexagon(100, 80, 10, kRed, 1, kBlue); }), Drawn([] {
              const int x[6] = {100, 109, 109, 100, 91, 91}, y[6] = {90, 85, 75, 70, 75, 85};
              pxFgc(kRed);
              pxFill(6, x, y);
              pxFgc(kBlue);
              for (int i = 1; i <= 6; ++i) pxTkLn(x[i - 1], y[i - 1], x[i % 6], y[i % 6], 1);
            }));
  EXPECT_EQ(Drawn([] { Draw_Bolt_Hole(100, 80, 0, kRed, 1, kBlue); }), Blank());
  // Without a hole the washer is edged black and the hexagon grey.
  EXPECT_EQ(Drawn([] { Draw_Bolt_Top_View(100, 80, 0, 10, 16, kRed, kBlue); }), Drawn([] {
              Draw_Screen_Circle(100, 80, 16, kRed, 1, Sketch_Palette.black);
              Draw_Regular_Hexagon(100, 80, 10, kRed, 1, Sketch_Palette.grey130);
            }));
}
