// The screen's bolt, slot, arrow-head, fillet and rounded-rectangle
// primitives on the host surface: each draws the pixels of the host calls
// at the points worked out by hand below, turns with its orientation, and
// leaves out what its sizes refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "screentest.h"
#include "widgets/figureshapes.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

namespace {

class ScreenBolts : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    white = Painted(kWhite), red = Painted(kRed);
  }
  // The pixel value that a host colour leaves on the surface.
  static int Painted(int colour) {
    return Pixel(Drawn([colour] {
                   pxFgc(colour);
                   pxRect(0, 0, 4, 4);
                 }),
                 2, 2);
  }
  int white = 0, red = 0;
};

}  // namespace

// d 20, t 10 from (100, 80) along +x: the tip 3·20/20 = 3 beyond, cut at 45°
// to ±7; along +y (code 1) the same points turned down.
TEST_F(ScreenBolts, TheBoltEndIsCutAtItsTipAndTurnsWithItsOrientation) {
  EXPECT_EQ(Drawn([] { Draw_Nut_Side(100, 80, 20, 10, 0, kRed, 0, kBlue); }), Drawn([] {
              const int x[6] = {100, 110, 113, 113, 110, 100}, y[6] = {70, 70, 73, 87, 90, 90};
              Draw_Six_Point_Polygon(x, y, kRed, 1, kBlue);
            }));
  EXPECT_EQ(Drawn([] { Draw_Nut_Side(100, 80, 20, 10, 1, kRed, -1, kBlue); }), Drawn([] {
              const int x[6] = {110, 110, 107, 93, 90, 90}, y[6] = {80, 90, 93, 93, 90, 80};
              Draw_Six_Point_Polygon(x, y, kRed, 1, kRed);  // a negative flag edges in the fill colour
            }));
}

// w 24, k 14: bevels 24/12 = 2 across, 24/24 = 1 at the bearing face and 2
// at the outer face.  Turned by 0 + 3π/2 the rotated head hangs down like
// orientation code 1.
TEST_F(ScreenBolts, AHeadFromTheSideIsBevelledAtBothFaces) {
  EXPECT_EQ(Drawn([] { Draw_Bolt_Head_Side(100, 80, 24, 14, 0, kRed, kBlue); }), Drawn([] {
              const int x[8] = {100, 101, 112, 114, 114, 112, 101, 100}, y[8] = {70, 68, 68, 70, 90, 92, 92, 90};
              Draw_Eight_Point_Polygon(x, y, kRed, kBlue);
            }));
  EXPECT_EQ(Drawn([] { Draw_Bolt_Head_Rotated(100, 80, 24, 14, 0.0, kRed, kBlue); }),
            Drawn([] { Draw_Bolt_Head_Side(100, 80, 24, 14, 1, kRed, kBlue); }));
}

// M20 through 30 mm with 3 mm washers: head 0.7·20 = 14 behind the bearing
// face, washers 2·20 = 40 wide, nut 0.8·20 = 16 from 36 to 52, the end 5
// beyond it and its tip 3 more: the bolt spans x = 86 .. 160 at y = 80.
TEST_F(ScreenBolts, ABoltFromTheSideHasHeadWashersNutAndEnd) {
  BoltSideLayout l;
  Get_Bolt_Side_Layout(20, 30, 3, &l);
  EXPECT_DOUBLE_EQ(l.k, 14);
  EXPECT_DOUBLE_EQ(l.m, 16);
  EXPECT_NEAR(l.e, 32 / std::cos(M_PI / 6), 1e-12);  // 36.95 across corners
  EXPECT_DOUBLE_EQ(l.washerWidth, 40);
  EXPECT_DOUBLE_EQ(l.nutWasher, 33);
  EXPECT_DOUBLE_EQ(l.nutFace, 36);
  EXPECT_DOUBLE_EQ(l.endFace, 52);
  EXPECT_DOUBLE_EQ(l.endLength, 5);
  const auto bolt = Drawn([] { Draw_Bolt_Side_View(100, 80, 20, 30, 3, 0.0, kRed, kBlue); });
  EXPECT_NE(Pixel(bolt, 87, 80), white);
  EXPECT_EQ(Pixel(bolt, 84, 80), white);
  EXPECT_NE(Pixel(bolt, 159, 80), white);
  EXPECT_EQ(Pixel(bolt, 162, 80), white);
  EXPECT_NE(Pixel(bolt, 101, 61), white) << "the washer, 20 off the axis";
  EXPECT_EQ(Pixel(bolt, 120, 68), white) << "the shank is 10 off the axis";
  // Along code 1 the bolt runs down from (100, 60), head from y = 46, tip
  // at 60 + 60 = 120; its shank is a filled rectangle.
  const auto down = Drawn([] { Draw_Bolt_Side_View_Axis(100, 60, 20, 30, 3, 1, kRed, kBlue); });
  EXPECT_NE(Pixel(down, 100, 47), white);
  EXPECT_EQ(Pixel(down, 100, 43), white);
  EXPECT_EQ(Pixel(down, 100, 90), red);
  EXPECT_NE(Pixel(down, 100, 119), white);
  EXPECT_EQ(Pixel(down, 100, 122), white);
}

// r 10, centres 30 apart about (100, 80): the slot reaches x = 75 .. 125;
// turned by 90° it stands upright.  r below 1 or L below r: nothing.
TEST_F(ScreenBolts, ASlottedHoleLiesAlongItsAngle) {
  const auto flat = Drawn([] { Draw_Slotted_Hole(100, 80, 10, 30, 0.0, kRed, 1, kBlue); });
  EXPECT_NE(Pixel(flat, 123, 80), white);
  EXPECT_EQ(Pixel(flat, 127, 80), white);
  EXPECT_NE(Pixel(flat, 100, 72), white);
  EXPECT_EQ(Pixel(flat, 100, 67), white);
  const auto upright = Drawn([] { Draw_Slotted_Hole(100, 80, 10, 30, 90.0, kRed, 1, kBlue); });
  EXPECT_NE(Pixel(upright, 100, 57), white);
  EXPECT_EQ(Pixel(upright, 123, 80), white);
  EXPECT_EQ(Drawn([] { Draw_Slotted_Hole(100, 80, 0, 30, 0.0, kRed, 1, kBlue); }), Blank());
  EXPECT_EQ(Drawn([] { Draw_Slotted_Hole(100, 80, 10, 9, 0.0, kRed, 1, kBlue); }), Blank());
}

// Heads 15 long and 5 wide: at angle 0 from the apex (100, 80) back to
// (85, 75) and (85, 85); at π/2 pointing up, the base at y = 95.  A centred
// arrow of 40 along 0 runs from 80 to 120; along π it folds back to 0 with
// its head at the other end.
TEST_F(ScreenBolts, ArrowHeadsPointAlongTheirAngleAndCentredArrowsFoldBack) {
  EXPECT_EQ(Drawn([] { Draw_Arrow_Head(100, 80, 0.0); }), Drawn([] { pxTri(100, 80, 85, 85, 85, 75); }));
  EXPECT_EQ(Drawn([] { Draw_Arrow_Head(100, 80, M_PI / 2); }), Drawn([] { pxTri(100, 80, 105, 95, 95, 95); }));
  EXPECT_EQ(Drawn([] { Draw_Centred_Arrow(100, 80, 40, 0.0, 1, nullptr); }), Drawn([] {
              pxTkLn(80, 80, 120, 80, 2);
              pxTri(120, 80, 105, 85, 105, 75);
            }));
  EXPECT_EQ(Drawn([] { Draw_Centred_Arrow(100, 80, 40, M_PI, 1, nullptr); }), Drawn([] {
              pxTkLn(80, 80, 120, 80, 2);
              pxTri(80, 80, 95, 75, 95, 85);
            }));
}

// r 30 about (100, 80) from 0 over 90 degrees: the head stands at 100°,
// (100 + R(30 cos 100°), 80 - R(30 sin 100°)) = (95, 50), pointing along
// the arc at 190°.
TEST_F(ScreenBolts, AMomentArrowHasItsHeadTenDegreesPastItsEnd) {
  EXPECT_EQ(Drawn([] { Draw_Moment_Arrow(100, 80, 30, 0.0, 90.0, 1, nullptr); }), Drawn([] {
              pxArc(100, 80, 30, 0.0, 90.0);
              pxArc(101, 80, 30, 0.0, 90.0);
              pxArc(100, 79, 30, 0.0, 90.0);
              Draw_Arrow_Head(95, 50, 190 * M_PI / 180);
            }));
}

// A fillet of r 16 at the corner (100, 80) with legs to +x and up: the arc
// about (116, 64) bulges towards the corner; (101, 79) lies in the fillet,
// (110, 70) inside the circle, not.  With a width the arc is black.
TEST_F(ScreenBolts, ARootFilletFillsBetweenTheCornerAndItsArc) {
  const auto fillet = Drawn([] { Draw_Root_Fillet(100, 80, 16, 0, kRed, -1); });
  EXPECT_EQ(Pixel(fillet, 101, 79), red);
  EXPECT_EQ(Pixel(fillet, 110, 70), white);
  EXPECT_EQ(Pixel(fillet, 99, 81), white);
  const auto edged = Drawn([] { Draw_Root_Fillet(100, 80, 16, 0, kRed, 1); });
  EXPECT_EQ(Pixel(edged, 105, 75), Painted(Sketch_Palette.black)) << "the arc's 45° point (104.69, 75.31)";
  // Corner code 2: legs to -x and down, the same fillet turned half.
  const auto turned = Drawn([] { Draw_Root_Fillet(100, 80, 16, 2, kRed, -1); });
  EXPECT_EQ(Pixel(turned, 99, 81), red);
}

// 20 × 10 with r 4 about (100, 80): the corners' centres at (±6, ±1); the
// points at 22.5° steps, e.g. (6 + 4 cos 22.5°, 1 + 4 sin 22.5°) = (9.70,
// 2.53), rounded to (10, 3).  Turned by π/2 it stands upright.
TEST_F(ScreenBolts, ARoundedRectangleHasQuarterCircleCorners) {
  static const int X[20] = {10, 10, 9, 8, 6, -6, -8, -9, -10, -10, -10, -10, -9, -8, -6, 6, 8, 9, 10, 10};
  static const int Y[20] = {1, 3, 4, 5, 5, 5, 5, 4, 3, 1, -1, -3, -4, -5, -5, -5, -5, -4, -3, -1};
  auto expected = [](double angle) {
    return Drawn([angle] {
      int x[20], y[20];
      for (int i = 0; i < 20; ++i) x[i] = 100 + X[i], y[i] = 80 + Y[i];
      Rotate_Screen_Points(100, 80, x, y, 20, angle);
      Draw_Polygon(20, x, y, kRed, 1, kBlue);
    });
  };
  EXPECT_EQ(Drawn([] { Draw_Rounded_Rect(100, 80, 20, 10, 4, 0.0, kRed, 1, kBlue); }), expected(0.0));
  EXPECT_EQ(Drawn([] { Draw_Rounded_Rect(100, 80, 20, 10, 4, M_PI / 2, kRed, 1, kBlue); }), expected(M_PI / 2));
  // A radius above half the smaller side is half of it.
  EXPECT_EQ(Drawn([] { Draw_Rounded_Rect(100, 80, 20, 10, 9, 0.0, kRed, 1, kBlue); }),
            Drawn([] { Draw_Rounded_Rect(100, 80, 20, 10, 5, 0.0, kRed, 1, kBlue); }));
}
