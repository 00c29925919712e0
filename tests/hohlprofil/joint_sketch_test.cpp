// The joint sketch of the input page on a headless 1280-pixel screen (usable
// page width 1239, column split 619, the item from x 634 to 1224): the scale
// worked out by hand for the frame corner and the K joint, the chord types
// without a sketch, the gap dimension, braces left out by their angle, the
// mirrored views of X and DK joints and the notice of a joint that cannot
// be verified.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/hostwin.h"
#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_sketch.h"
#include "stahl_ec3/profil_values.h"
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
  // The pixels outside the item that do not keep the colour the screen
  // was cleared to.
  static int Drawn_Outside_The_Item() {
    const int cleared = Rgb(15);
    int outside = 0;
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1280; ++x)
        if ((x < kX0 || x > kX1 || y < kY0 || y > kY1) && Pixel(x, y) != cleared) ++outside;
    return outside;
  }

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
// Below the drawing the legend: its title 25 lower, the chord's section
// (200 mm high) 14 + 7 below the title; it ends at most at 400 - 8 = 392.
// The legend at least at the drawing's scale s:
//   s = min(275/X, 370/Y, (392 - 25 - 21)/(Y + 200)),
//   legend scale min(2s, (346 - Y·s)/200).
//   tp = 0:  X 500, Y 600, s = min(0.55, 0.6167, 346/800 = 0.4325) = 0.4325,
//            Hd = trunc(600·0.4325) = trunc(259.5) = 259,
//            width trunc(500·0.4325) = trunc(216.25) = 216,
//            legend min(0.865, (346 - 259.5)/200 = 0.4325) = 0.4325
//   tp = 20: X 510, Y 620, s = min(0.53922, 0.59677, 346/820 = 0.421951) = 0.421951,
//            Hd = trunc(261.61) = 261, width trunc(215.195) = 215,
//            legend (346 - 261.61)/200 = 0.421951
TEST_F(JointSketch, AFrameCornerIsFittedByItsLegsAndStiffener) {
  g.jointType = JOINT_RE;
  g.chordKind = MEMBER_RHS;
  g.chord = Box(200, 100, 8);
  g.chordAngle = 90;
  const struct {
    double tp, scale;
    int height, width;
  } cases[] = {{0, 346.0 / 800, 259, 216}, {20, 346.0 / 820, 261, 215}};
  for (const auto& c : cases) {
    g.chordPlate = c.tp > 0;
    g.chordPlateData.t = c.tp;
    Draw();
    EXPECT_NEAR(Joint_Sketch_Layout.scale, c.scale, 1e-9) << c.tp;
    EXPECT_NEAR(Joint_Sketch_Layout.legendScale, c.scale, 1e-9);
    EXPECT_EQ(Joint_Sketch_Layout.drawingHeight, c.height) << c.tp;
    EXPECT_EQ(Joint_Sketch_Layout.drawingWidth, c.width) << c.tp;
    EXPECT_EQ(Joint_Sketch_Layout.margin, 15);
  }
  // Without the stiffener, d = 200·0.4325 = 86.5 px: the first leg rises
  // from y 100 + 259 to 259 - 173 between x 634 + 173 and 634 + 259.5; its
  // body is filled, left of it is background.
  g.chordPlate = 0;
  Draw();
  EXPECT_EQ(Pixel(kX0 + 215, kY0 + 200), Rgb(Sketch_Palette.pale_blue));
  EXPECT_EQ(Pixel(kX0 + 150, kY0 + 200), Background());
}

// A drawing that leaves room below it: the K joint of tubes (s 0.6875,
// Hd 275) keeps its scale; its legend, the chord's section 100 mm high,
// takes min(2·0.6875, (392 - 275 - 46)/100) = 0.71.
TEST_F(JointSketch, TheLegendTakesWhatRoomTheDrawingLeaves) {
  K_Joint(20);
  const JointSketchFigure& f = Draw();
  EXPECT_DOUBLE_EQ(Joint_Sketch_Layout.scale, 0.6875);
  EXPECT_NEAR(Joint_Sketch_Layout.legendScale, 0.71, 1e-9);
  // Its bottom: 100 + 275 + 46 + 71 = 492, 8 above the item's bottom.
  EXPECT_EQ(f.legendBottom, 492);
  // On a page 839 wide the width governs: available (839 - 419 - 40 - 30)/2
  // = 175, s = 175/400 = 0.4375, Hd = 175; the legend at twice that ends at
  // 175 + 46 + 0.875·100 = 308.5, inside 392.
  Set_Joint_Sketch_Layout(&g, 839);
  EXPECT_DOUBLE_EQ(Joint_Sketch_Layout.scale, 0.4375);
  EXPECT_DOUBLE_EQ(Joint_Sketch_Layout.legendScale, 0.875);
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

// A brace at 0° or 180° lies along the chord: the data check refuses it,
// and the sketch leaves it out.  One at 0.0005° is no such brace: the
// proof takes it at 15°, the least angle the check takes, and so it is
// drawn (it was left out, its sine below 0.001): its footprint 50/sin 15°
// = 193.185 mm = 132.815 px centred on xm, from R(929 - 66.407) =
// trunc(863.148) = 863 to R(995.407) = trunc(995.963) = 995.
TEST_F(JointSketch, ABraceAtZeroOrAtTheChordsDirectionDrawsNothing) {
  g.jointType = JOINT_TY;
  g.chordKind = g.braceKind = MEMBER_CHS;
  g.braceCount = 1;
  g.chord = Tube(100, 5);
  g.braces[0].profile = Tube(50, 4);
  for (double angle : {0.0, 180.0}) {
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
  g.braces[0].angle = 0.0005;
  const JointSketchFigure& low = Draw();
  ASSERT_EQ(low.viewCount, 1);
  EXPECT_EQ(low.view[0].toeLeft, 863);
  EXPECT_EQ(low.view[0].toeRight, 995);
}

// X joint: D = 100, Y = 6D = 600: s = min(275/400, 370/600,
// (392 - 46)/(600 + 100)) = 346/700 = 0.494286 (the legend's 100 mm chord
// below the drawing), Hd = trunc(296.57) = 296; the chord centred, its
// lower face at 100 + 148 + R(49.43)/2 = 100 + 148 + 49/2.
TEST_F(JointSketch, AnXJointShowsItsBraceAboveAndMirroredBelowWithOneDisc) {
  g.jointType = JOINT_X;
  g.chordKind = g.braceKind = MEMBER_CHS;
  g.braceCount = 1;
  g.chord = Tube(100, 5);
  g.braces[0].profile = Tube(50, 4);
  g.braces[0].angle = 90;
  const JointSketchFigure& f = Draw();
  EXPECT_NEAR(Joint_Sketch_Layout.scale, 346.0 / 700, 1e-9);
  EXPECT_EQ(Joint_Sketch_Layout.drawingHeight, 296);
  EXPECT_EQ(f.chordBottom, 100 + 148 + 49 / 2);  // d = R(49.43) = trunc(49.43 + 5/9) = 49
  ASSERT_EQ(f.viewCount, 2);
  EXPECT_EQ(f.view[0].mirrored, 0);
  EXPECT_EQ(f.view[1].mirrored, 1);
  EXPECT_NE(f.view[0].discX, 0);
  EXPECT_EQ(f.view[1].discX, 0);
  // Above and below the chord the brace's body (24.7 px wide, its hidden
  // walls 2 px inside its sides).
  const int blue = Rgb(Sketch_Palette.pale_blue);
  EXPECT_EQ(Pixel(kXm - 5, f.faceY - 40), blue);
  EXPECT_EQ(Pixel(kXm - 5, f.chordBottom + 40), blue);
}

// The braces on the chord's other face: an X joint turns its brace about
// the joint's centre, DY and DK joints mirror theirs about the chord axis,
// as their checks take them (D = 2·(N1·cos θ1 - N2·cos θ2) of a DK joint);
// here with unequal angles, 40° and 70°, where the two differ.
TEST_F(JointSketch, TheBracesOnTheOtherFaceStandAsTheJointTypeTakesThem) {
  const struct {
    const char* what;
    int type, braces, mirror;
  } cases[] = {{"X", JOINT_X, 1, 1}, {"DY", JOINT_DY, 1, 2}, {"DK", JOINT_DK, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    K_Joint(20);
    g.jointType = c.type;
    g.braceCount = c.braces;
    g.braces[1].angle = 70;
    const JointSketchFigure& f = Draw();
    ASSERT_EQ(f.viewCount, 2 * c.braces);
    for (int k = 0; k < c.braces; ++k) {
      EXPECT_EQ(f.view[2 * k].mirrored, 0);
      EXPECT_EQ(f.view[2 * k + 1].mirrored, c.mirror);
    }
  }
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

// Braces standing parallel with "Knotenexzentrizität vermeiden" ticked
// lie on each other (the gap derived is -d): the notice names the option,
// whole within the item, where any other joint that cannot be verified
// points to the print list.
TEST_F(JointSketch, TheNoticeOfParallelBracesWithTheEccentricityAvoidedNamesTheOption) {
  const std::string option = "Streben parallel: \"Knotenexzentrizit\x84t vermeiden\" abw\x84hlen!";
  const std::string elsewhere = "Der Nachweis kann nicht gef\x81hrt werden (s. Druckliste)!";
  const struct {
    const char* what;
    double theta2;
    int avoid;
    const std::string& notice;
  } cases[] = {
      {"parallel, the eccentricity avoided", 90, 1, option},
      {"parallel with a gap", 90, 0, elsewhere},
      {"meeting, the eccentricity avoided", 40, 1, elsewhere},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    K_Joint(20);
    g.braces[0].angle = 90, g.braces[1].angle = c.theta2;
    g.avoidEccentricity = c.avoid;
    Joint_Input_State.inputError = 1;
    const JointSketchFigure& f = Draw();
    ASSERT_NE(f.notice, nullptr);
    EXPECT_EQ(std::string(f.notice), c.notice);
    int right = 0;  // the notice's rightmost red pixel
    for (int y = f.noticeY; y < f.noticeY + 18; ++y)
      for (int x = kX0; x < 1280; ++x)
        if (Pixel(x, y) == Rgb(Sketch_Palette.red)) right = std::max(right, x);
    EXPECT_GT(right, kX0);
    EXPECT_LT(right, kX1 - 4);
  }
  Joint_Input_State.inputError = 0;
  EXPECT_EQ(Draw().notice, nullptr);
}

// Every joint's drawing, legend and notice stay inside the item: outside
// its rectangle the screen keeps the colour it was cleared to.
TEST_F(JointSketch, NothingOfTheSketchIsDrawnOutsideItsPanel) {
  const struct {
    const char* what;
    int type, kind, braces;
    ProfileRecord chord, brace;
    double angle, gap, chordAngle;
    int error;
  } cases[] = {
      {"K joint of boxes", JOINT_KN, MEMBER_RHS, 2, Box(200, 150, 8), Box(80, 80, 5), 45, 86.86, 0, 0},
      {"K joint of tubes", JOINT_KN, MEMBER_CHS, 2, Tube(100, 5), Tube(50, 4), 40, 20, 0, 0},
      {"X joint", JOINT_X, MEMBER_CHS, 1, Tube(100, 5), Tube(50, 4), 90, 0, 0, 0},
      {"T joint, deep chord", JOINT_TY, MEMBER_RHS, 1, Box(400, 100, 10), Box(100, 100, 5), 90, 0, 0, 0},
      {"T joint, wide chord", JOINT_TY, MEMBER_RHS, 1, Box(100, 400, 10), Box(100, 100, 5), 90, 0, 0, 0},
      {"frame corner", JOINT_RE, MEMBER_RHS, 0, Box(200, 100, 8), Box(80, 80, 5), 0, 0, 90, 0},
      {"K joint that cannot be verified", JOINT_KN, MEMBER_CHS, 2, Tube(100, 5), Tube(50, 4), 40, 20, 0, 1},
  };
  const int cleared = Rgb(15);
  for (const auto& c : cases) {
    Init_Joint_Geometry(&g);
    g.jointType = c.type;
    g.chordKind = g.braceKind = c.kind;
    g.braceCount = c.braces;
    g.chord = c.chord;
    for (MemberRecord& b : g.braces) b.profile = c.brace, b.angle = c.angle;
    g.gap = c.gap;
    g.chordAngle = c.chordAngle;
    Joint_Input_State.inputError = c.error;
    const JointSketchFigure& f = Draw();
    ASSERT_GT(Joint_Sketch_Layout.scale, 0.0) << c.what;
    if (c.error) {
      EXPECT_NE(f.noticeY, 0) << c.what;
    }
    int outside = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1280; ++x) {
        if (x >= kX0 && x <= kX1 && y >= kY0 && y <= kY1) continue;
        if (Pixel(x, y) != cleared && outside++ == 0) first_x = x, first_y = y;
      }
    EXPECT_EQ(outside, 0) << c.what << ": first at " << first_x << ", " << first_y;
  }
}

// The legend's sections stand wholly inside the panel for every shape and
// size of chord the page offers, and for channel and plate braces: a
// channel, turned by -90° with its web on top, stands lower in its entry
// by the distance y_M + y_s of its shear centre from the web, which its
// entry left out: the page's channel 200 × 150 × 8 under a K joint of boxes
// 80 × 80 × 5 reached 20 pixels below the panel.  The section values are
// computed as the page's normalisation computes them.  The K joints once
// more as joints that cannot be verified, with the notice below the legend.
TEST_F(JointSketch, TheLegendsSectionsStandInsideThePanelForEveryChordShapeAndSize) {
  auto section = [](int type, double h, double b, double tw, double tf) {
    ProfileRecord p = Parametric(type);
    p.h = h, p.b_fo = p.b_fu = b, p.t_w = tw, p.t_fo = p.t_fu = tf;
    if (type == PROFILE_FLAT) p.t_w = b;
    Calc_Profile_Section_Values(&p, nullptr, 0, "");
    return p;
  };
  auto box = [](double h, double b, double t) {
    ProfileRecord p = Box(h, b, t);
    Calc_Profile_Section_Values(&p, nullptr, 0, "");
    return p;
  };
  auto tube = [](double d, double t) {
    ProfileRecord p = Tube(d, t);
    Calc_Profile_Section_Values(&p, nullptr, 0, "");
    return p;
  };
  const struct {
    const char* what;
    int kind;
    ProfileRecord chord;
    int braceKind;
    ProfileRecord brace;
    int plateOrientation = 0;  // of plate braces: 1 across, 0 along the plane
  } cases[] = {
      {"channel 200 x 150 x 8", MEMBER_CHANNEL, section(PROFILE_U, 200, 150, 8, 8), MEMBER_RHS, box(80, 80, 5)},
      {"channel 50 x 38 x 5", MEMBER_CHANNEL, section(PROFILE_U, 50, 38, 5, 7), MEMBER_RHS, box(30, 30, 3)},
      {"channel 100 x 150 x 6", MEMBER_CHANNEL, section(PROFILE_U, 100, 150, 6, 6), MEMBER_RHS, box(50, 50, 4)},
      {"channel 400 x 200 x 20", MEMBER_CHANNEL, section(PROFILE_U, 400, 200, 20, 20), MEMBER_CHS, tube(139.7, 8)},
      {"C 200 x 80", MEMBER_CHANNEL, section(PROFILE_C, 200, 80, 6, 10), MEMBER_RHS, box(60, 60, 4)},
      {"channel braces", MEMBER_RHS, box(200, 150, 8), MEMBER_CHANNEL, section(PROFILE_U, 100, 80, 6, 6)},
      {"tube 60.3", MEMBER_CHS, tube(60.3, 4), MEMBER_CHS, tube(33.7, 3)},
      {"tube 508", MEMBER_CHS, tube(508, 16), MEMBER_CHS, tube(219.1, 8)},
      {"box 100 x 400", MEMBER_RHS, box(100, 400, 10), MEMBER_RHS, box(100, 100, 5)},
      {"box 400 x 100", MEMBER_RHS, box(400, 100, 10), MEMBER_RHS, box(100, 100, 5)},
      {"I 300 x 150", MEMBER_IH, section(PROFILE_I, 300, 150, 7.1, 10.7), MEMBER_RHS, box(80, 80, 5)},
      {"H 200 x 200", MEMBER_IH, section(PROFILE_H, 190, 200, 6.5, 10), MEMBER_CHS, tube(88.9, 5)},
      {"plate 200 x 20", MEMBER_PLATE, section(PROFILE_FLAT, 200, 20, 20, 20), MEMBER_RHS, box(80, 80, 5)},
      {"plate braces across", MEMBER_RHS, box(200, 150, 8), MEMBER_PLATE, section(PROFILE_FLAT, 120, 15, 15, 15), 1},
      {"plate braces along", MEMBER_RHS, box(200, 150, 8), MEMBER_PLATE, section(PROFILE_FLAT, 120, 15, 15, 15), 0},
  };
  for (const auto& c : cases) {
    for (const auto& [type, error] : {std::pair{JOINT_KN, 0}, std::pair{JOINT_KN, 1}, std::pair{JOINT_TY, 0}}) {
      SCOPED_TRACE(::testing::Message() << c.what << (type == JOINT_KN ? ", K joint" : ", T joint")
                                        << (error ? ", the notice shown" : ""));
      Init_Joint_Geometry(&g);
      Joint_Input_State.inputError = error;
      g.jointType = type;
      g.chordKind = c.kind;
      g.braceKind = c.braceKind;
      g.plateOrientation = c.plateOrientation;
      g.braceCount = type == JOINT_KN ? 2 : 1;
      g.chord = c.chord;
      for (MemberRecord& b : g.braces) b.profile = c.brace, b.angle = 45;
      g.gap = 20;
      const JointSketchFigure& f = Draw();
      ASSERT_GT(Joint_Sketch_Layout.scale, 0.0);
      EXPECT_LE(f.legendBottom, kY1 - 8);
      if (error) {
        EXPECT_EQ(f.noticeY, f.legendBottom + 20);
      }
      EXPECT_EQ(Drawn_Outside_The_Item(), 0);
    }
  }
  Joint_Input_State.inputError = 0;
}

// Braces 1 and 2 of a spatial KT joint at 95° and 85° (angles above 90°
// stay in space) stand nearly parallel and meet far off the chord, where
// brace 3 stands across the plane: here 10¹¹ mm below it, as far as the
// data check derives e for braces whose sine sin(θ1 + θ2) it still takes
// (10⁻⁹), (c + e)/tan 85° = 8.7·10⁹ mm from the joint's middle.  Its
// section would stand far beyond the item, in pixels beyond any int: it
// is left out, and nothing is drawn outside the panel.
TEST_F(JointSketch, AnOutOfPlaneBraceWhoseNodeLiesFarOffIsLeftOut) {
  g.jointType = JOINT_KT;
  g.spatial = 1;
  g.spatialAngle = 90;
  g.chordKind = g.braceKind = MEMBER_CHS;
  g.braceCount = 3;
  g.chord = Tube(100, 5);
  for (MemberRecord& b : g.braces) b.profile = Tube(50, 4);
  g.braces[0].angle = 95, g.braces[1].angle = 85, g.braces[2].angle = 90;
  g.gap = 20;
  g.eccentricity = 1e11;
  Draw();
  EXPECT_EQ(Drawn_Outside_The_Item(), 0);
}

// The braces stand on a chord plate that lies under them, else on the
// chord's face, where the plate lies too: a K joint of RHS 50 × 50 × 4
// braces at 40° with a gap of 20 mm on an RHS 100 × 100 × 5 chord, and a
// plate 20 mm thick and 100 wide.  The footprints with the gap take
// 2·50/sin 40° + 20 = 175.57 mm.  The drawing (X = 400, Y = 4·(100 + 20)
// = 480, the legend of sections 100 mm high below it: s = min(275/400,
// 370/480, (392 - 25 - 21)/(480 + 100)) = 346/580 = 0.596552) gives the
// chord R(59.655) = trunc(60.21) = 60 px, the plate R(11.931) = 12 px: a
// plate of 300 mm raises the face the braces stand on by 12 px above the
// chord's, one of 100 mm does not.
TEST_F(JointSketch, TheBracesStandOnAChordPlateOnlyWhereItLiesUnderThem) {
  g.jointType = JOINT_KN;
  g.chordKind = g.braceKind = MEMBER_RHS;
  g.braceCount = 2;
  g.chord = Box(100, 100, 5);
  for (MemberRecord& b : g.braces) b.profile = Box(50, 50, 4), b.angle = 40;
  g.gap = 20;
  g.chordPlate = 1;
  g.chordPlateData.t = 20, g.chordPlateData.b = 100;
  const struct {
    double l;
    int raise;
  } cases[] = {{300, 12}, {100, 0}};
  for (const auto& c : cases) {
    g.chordPlateData.l = c.l;
    const JointSketchFigure& f = Draw();
    EXPECT_NEAR(Joint_Sketch_Layout.scale, 346.0 / 580, 1e-12) << c.l;
    EXPECT_EQ(f.faceY, f.chordBottom - 60 - c.raise) << c.l;
  }
}

// The braces stand at the angles the proof takes, read back from what is
// drawn: the outer side of each brace of the tube K joint (chord 100, braces
// 50 at s = 0.6875 px/mm, gap 20) found in two rows 20 and 70 pixels above
// the face, the angle atan(50/dx) of the shift dx between them.  The data
// check takes braces 1 and 2 at 90° at most (a brace typed at 120° is
// proved at 90°, parallel to one at 90°); the sketch drew the typed angle,
// brace 2 at 120° leaning over brace 1.  Where the proof takes another
// angle than the one typed, the label of the angle mark says both, in the
// label's row (14 pixels above the face) beyond the bare "θi" of a brace
// whose angle is taken as typed; on the limit, 90° exactly, the label is
// bare, 0.04° beyond it tells the two apart with two decimals.
TEST_F(JointSketch, TheBracesStandAtTheAnglesTheProofTakesWithTheTypedOneBeside) {
  const struct {
    double typed[2], drawn[2];
    bool note[2];
  } cases[] = {
      {{90, 120}, {90, 90}, {false, true}},      {{120, 90}, {90, 90}, {true, false}},
      {{45, 60}, {45, 60}, {false, false}},      {{90, 90}, {90, 90}, {false, false}},
      {{89.96, 90.04}, {89.96, 90}, {false, true}}, {{150, 120}, {90, 90}, {true, true}},
  };
  const int background = Background();
  // The outermost pixel of the row that is not background, from the left
  // (brace 1) or from the right (brace 2).
  auto outer = [&](int k, int y) {
    for (int i = 0; i < kX1 - kX0; ++i) {
      const int x = k == 0 ? kX0 + i : kX1 - i;
      if (Pixel(x, y) != background) return x;
    }
    return -1;
  };
  auto marked = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += Pixel(x, y) != background;
    return n;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.typed[0] << "° and " << c.typed[1] << "°");
    K_Joint(20);
    g.braces[0].angle = c.typed[0], g.braces[1].angle = c.typed[1];
    const JointSketchFigure& f = Draw();
    ASSERT_EQ(f.viewCount, 2);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k + 1);
      const int low = outer(k, f.faceY - 20), high = outer(k, f.faceY - 70);
      ASSERT_GT(low, 0);
      ASSERT_GT(high, 0);
      const double dx = k == 0 ? low - high : high - low;  // along the brace's lean away from the gap
      EXPECT_NEAR(std::atan2(50.0, dx) * 180 / M_PI, c.drawn[k], 1.5);
      // The label's row beyond the bare "θi" (15 pixels off the toe, some
      // 14 wide).
      const int n = k == 0 ? marked(kX0, f.view[0].toeLeft - 36, f.faceY - 14, f.faceY - 1)
                           : marked(f.view[1].toeRight + 36, kX1, f.faceY - 14, f.faceY - 1);
      if (c.note[k])
        EXPECT_GT(n, 40);
      else
        EXPECT_EQ(n, 0);
    }
  }
}

// A channel chord's section stands in its legend entry under "Gurt", turned
// by -90° with its web on top, inside the panel: it stood with its web's
// middle on the entry's left end, half of it over the page's left column.
// A welded channel 200 × 100 (web 10, flanges 10) under a K joint of boxes.
TEST_F(JointSketch, AChannelChordsSectionStandsInItsLegendEntry) {
  g.jointType = JOINT_KN;
  g.chordKind = MEMBER_CHANNEL;
  g.braceKind = MEMBER_RHS;
  g.braceCount = 2;
  g.chord = Parametric(PROFILE_U);
  g.chord.h = 200, g.chord.t_w = 10, g.chord.b_fo = g.chord.b_fu = 100, g.chord.t_fo = g.chord.t_fu = 10;
  for (MemberRecord& b : g.braces) b.profile = Box(80, 80, 5), b.angle = 45;
  g.gap = 50;
  Draw();
  ASSERT_GT(Joint_Sketch_Layout.scale, 0.0);
  EXPECT_EQ(Drawn_Outside_The_Item(), 0);
}

}  // namespace joint_sketch_test
