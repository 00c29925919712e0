// The joint sketch of the input page on a headless 1280-pixel screen (usable
// page width 1239, column split 619, the item from x 634 to 1224): the scale
// worked out by hand for the frame corner and the K joint, the chord types
// without a sketch, the gap dimension, braces left out by their angle, the
// mirrored view of an X joint and the notice of a joint that cannot be
// verified.
#include <gtest/gtest.h>

#include <cmath>

#include "host/hostwin.h"
#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_sketch.h"
#include "widgets/sketchpal.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_sketch_test {

namespace {

constexpr int kWidth = 1239;
constexpr int kX0 = 634, kY0 = 100, kX1 = 1224, kY1 = 500, kXm = (kX0 + kX1) / 2;  // xm 929

int Rgb(int colour) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  return r << 16 | g << 8 | b;
}

class JointSketch : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Host_Set_Screen_Size(1280, 1024);
    Host_Reset_State();
    Init_Sketch_Palette();
    Joint_Input_State = JointInputState{};
    Init_Joint_Geometry(&g);
  }
  void TearDown() override {
    Joint_Input_State = JointInputState{};
    Host_Reset_State();
    JointTest::TearDown();
  }
  const JointSketchFigure& Draw() {
    Host_Clear_Screen(15);
    Set_Joint_Sketch_Layout(&g, kWidth);
    Draw_Joint_Sketch(kX0, kY0, kX1, kY1, &g);
    return *Get_Joint_Sketch_Figure();
  }
  static int Pixel(int x, int y) { return Host_Read_Screen_Pixel(x, y); }
  // Whether every pixel of the box has the colour.
  static bool All(int rgb, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (Pixel(x, y) != rgb) return false;
    return true;
  }
  int Background() const { return Rgb(Sketch_Palette.section_fill); }

  // A K joint of two CHS 50 × 4 braces at 40° on a CHS 100 × 5 chord.
  void K_Joint(double gap) {
    g.jointType = JOINT_KN;
    g.chordKind = g.braceKind = MEMBER_CHS;
    g.braceCount = 2;
    g.chord = Tube(100, 5);
    for (MemberRecord& b : g.braces) b.profile = Tube(50, 4), b.angle = 40;
    g.gap = gap;
  }

  JointGeometryRecord g;
};

}  // namespace

// Frame corner, chord h = d = 200 mm, α = 90° (a = 0):
//   X = (2d cos 0 + max(-d sin 0, 0) + 3d + tp)/2 = (5d + tp)/2
//   Y = max(d cos 0 + 2d sin 0, d cot 45°) + 2d + tp = 3d + tp
// available width (1239 - 619 - 40 - 30)/2 = 275, height 400 - 30 = 370.
//   tp = 0:  X 500, Y 600, s = min(275/500, 370/600) = min(0.55, 0.6167) = 0.55,
//            Hd = trunc(600·0.55) = 330, width trunc(500·0.55) = 275
//   tp = 20: X 510, Y 620, s = min(0.53922, 0.59677) = 0.53922,
//            Hd = trunc(620·0.53922) = 334, width 275
TEST_F(JointSketch, AFrameCornerIsFittedByItsLegsAndStiffener) {
  g.jointType = JOINT_RE;
  g.chordKind = MEMBER_RHS;
  g.chord = Box(200, 100, 8);
  g.chordAngle = 90;
  const struct {
    double tp, scale;
    int height, width;
  } cases[] = {{0, 0.55, 330, 275}, {20, 275.0 / 510, 334, 275}};
  for (const auto& c : cases) {
    g.chordPlate = c.tp > 0;
    g.chordPlateData.t = c.tp;
    Draw();
    EXPECT_NEAR(Joint_Sketch_Layout.scale, c.scale, 1e-12) << c.tp;
    EXPECT_NEAR(Joint_Sketch_Layout.legendScale, 2 * c.scale, 1e-12);
    EXPECT_EQ(Joint_Sketch_Layout.drawingHeight, c.height) << c.tp;
    EXPECT_EQ(Joint_Sketch_Layout.drawingWidth, c.width) << c.tp;
    EXPECT_EQ(Joint_Sketch_Layout.margin, 15);
  }
  // Without the stiffener, d = 200·0.55 = 110 px: the first leg rises from
  // y 100 + 330 between x 634 + 220 and 634 + 330; its body is filled,
  // left of it is background.
  g.chordPlate = 0;
  Draw();
  EXPECT_EQ(Pixel(kX0 + 250, kY0 + 300), Rgb(Sketch_Palette.pale_blue));
  EXPECT_EQ(Pixel(kX0 + 150, kY0 + 300), Background());
}

TEST_F(JointSketch, ChordsWithoutASizeOrOfAnImportedSectionShowOnlyTheBackground) {
  K_Joint(0);
  const struct {
    const char* what;
    int source, type;
    double h;
  } cases[] = {
      {"imported", PROFILE_SOURCE_IMPORTED, PROFILE_CHS, 100},
      {"no type", PROFILE_SOURCE_PARAMETRIC, PROFILE_DEFAULT, 100},
      {"box girder", PROFILE_SOURCE_PARAMETRIC, PROFILE_BOX, 100},
      {"below 1 mm", PROFILE_SOURCE_PARAMETRIC, PROFILE_CHS, 0.9},
  };
  for (const auto& c : cases) {
    g.chord.source = c.source;
    g.chord.type = c.type;
    g.chord.h = c.h;
    const JointSketchFigure& f = Draw();
    EXPECT_EQ(Joint_Sketch_Layout.scale, 0.0) << c.what;
    EXPECT_EQ(f.viewCount, 0) << c.what;
    EXPECT_TRUE(All(Background(), kX0, kY0, kX1, kY1)) << c.what;
  }
}

// K joint: chord D = 100 mm: X = 400, Y = 4·100 = 400,
//   s = min(275/400, 370/400) = 0.6875, Hd = 275, d = R(68.75) = 69 px;
//   the chord's lower face at 100 + 275 = 375, its upper face at 306.
// Braces 50 mm at 40°: footprint 50/sin 40° = 77.786 mm = 53.478 px.
//   g = 0:  brace 1 from R(875.522) = trunc(875.522 + 5/9) = 876 to 929,
//           brace 2 from 929 to R(982.478) = 983.
//   g = 20: g/2 = 6.875 px; toes at R(929 - 6.875) = 922 and R(935.875) = 936;
//           the measure line 20 pixels above the face, y 286.
TEST_F(JointSketch, AKJointWithoutGapDrawsNoGapDimensionAndWithAGapItsMeasureLine) {
  K_Joint(0);
  const JointSketchFigure& f = Draw();
  EXPECT_DOUBLE_EQ(Joint_Sketch_Layout.scale, 0.6875);
  EXPECT_EQ(Joint_Sketch_Layout.drawingHeight, 275);
  EXPECT_EQ(f.chordBottom, 375);
  EXPECT_EQ(f.faceY, 306);
  ASSERT_EQ(f.viewCount, 2);
  EXPECT_EQ(f.view[0].toeLeft, 876);
  EXPECT_EQ(f.view[0].toeRight, kXm);  // the toes touch at the centre
  EXPECT_EQ(f.view[1].toeLeft, kXm);
  EXPECT_EQ(f.view[1].toeRight, 983);  // R(982.478) = trunc(982.478 + 5/9) = 983
  EXPECT_EQ(f.gapDrawn, 0);
  EXPECT_EQ(Pixel(kXm, 286), Background());
  EXPECT_NE(f.view[0].discX, 0);  // each brace numbered
  EXPECT_NE(f.view[1].discX, 0);

  K_Joint(20);
  const JointSketchFigure& h = Draw();
  EXPECT_EQ(h.view[0].toeRight, 922);
  EXPECT_EQ(h.view[1].toeLeft, 936);
  EXPECT_EQ(h.gapDrawn, 1);
  EXPECT_EQ(h.gapX0, 922);
  EXPECT_EQ(h.gapX1, 936);
  EXPECT_EQ(h.gapY, 286);
  EXPECT_EQ(Pixel(kXm, 286), Rgb(Sketch_Palette.black));  // the measure line
  EXPECT_EQ(Pixel(922, 280), Rgb(Sketch_Palette.black));  // the mark at the toe, 30 to 10 above
}

TEST_F(JointSketch, ABraceAtZeroOrAtTheChordsDirectionDrawsNothing) {
  g.jointType = JOINT_TY;
  g.chordKind = g.braceKind = MEMBER_CHS;
  g.braceCount = 1;
  g.chord = Tube(100, 5);
  g.braces[0].profile = Tube(50, 4);
  for (double angle : {0.0, 180.0, 0.0005}) {
    g.braces[0].angle = angle;
    const JointSketchFigure& f = Draw();
    EXPECT_EQ(f.viewCount, 0) << angle;
    // Nothing above the chord's face but the background.
    EXPECT_TRUE(All(Background(), kX0, kY0, kX1, f.faceY - 2)) << angle;
  }
  g.braces[0].angle = 90;
  const JointSketchFigure& f = Draw();
  ASSERT_EQ(f.viewCount, 1);
  EXPECT_FALSE(All(Background(), kX0, kY0, kX1, f.faceY - 2));
  // At 90° the 50 mm footprint (34.375 px) is centred on xm:
  // R(929 - 17.1875) = trunc(911.8125 + 5/9) = 912, R(946.1875) = 946.
  EXPECT_EQ(f.view[0].toeLeft, 912);
  EXPECT_EQ(f.view[0].toeRight, 946);
}

// X joint: D = 100, Y = 6D = 600: s = min(275/400, 370/600) = 0.61667,
// Hd = 370; the chord centred, its lower face at 100 + 185 + R(61.667)/2.
TEST_F(JointSketch, AnXJointShowsItsBraceAboveAndMirroredBelowWithOneDisc) {
  g.jointType = JOINT_X;
  g.chordKind = g.braceKind = MEMBER_CHS;
  g.braceCount = 1;
  g.chord = Tube(100, 5);
  g.braces[0].profile = Tube(50, 4);
  g.braces[0].angle = 90;
  const JointSketchFigure& f = Draw();
  EXPECT_NEAR(Joint_Sketch_Layout.scale, 370.0 / 600, 1e-12);
  EXPECT_EQ(Joint_Sketch_Layout.drawingHeight, 370);
  EXPECT_EQ(f.chordBottom, 100 + 185 + 62 / 2);  // d = R(61.667) = 62
  ASSERT_EQ(f.viewCount, 2);
  EXPECT_EQ(f.view[0].mirrored, 0);
  EXPECT_EQ(f.view[1].mirrored, 1);
  EXPECT_NE(f.view[0].discX, 0);
  EXPECT_EQ(f.view[1].discX, 0);
  // Above and below the chord the brace's body.
  const int blue = Rgb(Sketch_Palette.pale_blue);
  EXPECT_EQ(Pixel(kXm - 10, f.faceY - 40), blue);
  EXPECT_EQ(Pixel(kXm - 10, f.chordBottom + 40), blue);
}

TEST_F(JointSketch, AJointThatCannotBeVerifiedShowsTheRedNoticeBelowTheLegend) {
  K_Joint(20);
  EXPECT_EQ(Draw().noticeY, 0);
  Joint_Input_State.inputError = 1;
  const JointSketchFigure& f = Draw();
  EXPECT_EQ(f.noticeY, f.legendBottom + 20);
  bool red = false;
  for (int x = kX0; x < kX0 + 200 && !red; ++x)
    for (int y = f.noticeY; y < f.noticeY + 16 && !red; ++y) red = Pixel(x, y) == Rgb(Sketch_Palette.red);
  EXPECT_TRUE(red);
}

}  // namespace joint_sketch_test
