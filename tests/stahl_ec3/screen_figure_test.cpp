// The screen cross-section figure on the host surface: fitting into its box,
// the types that draw nothing, thin and thick outlines, the turned axes, the
// openings and junction marks of welded sections, the leg labels of an L,
// the shear centre, and the stiffeners and side plates of I sections.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "profile_fixture.h"
#include "stahl_ec3/screenfigure.h"
#include "widgets/sketchpal.h"
#include "zarnextr/qimport.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace screen_figure_test {

namespace {

constexpr int kRed = 12, kWhite = 15;

int Rgb(int colour) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  return r << 16 | g << 8 | b;
}

class ScreenFigure : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Host_Set_Screen_Size(400, 320);
    Host_Reset_State();
    Init_Sketch_Palette();
    Init_Screen_Figure_Options(&o);
    o.fillColour = Sketch_Palette.pale_blue;
    o.lineWidth = 1;
    o.lineColour = Sketch_Palette.black;
    o.scale = 1.0;
  }
  void TearDown() override {
    Host_Reset_State();
    ProfileEnvironment::TearDown();
  }

  // The figure of the profile with its reference point at (x, y) (at scale 1
  // unless a test sets another),
  // on a white screen; the result of the figure.
  int Draw(ProfileRecord* p, int x, int y, int flags = 0) {
    o.profile = p;
    o.refX = x;
    o.refY = y;
    Host_Clear_Screen(kWhite);
    return Draw_Section_Figure(&o, flags);
  }
  static int Pixel(int x, int y) { return Host_Read_Screen_Pixel(x, y); }
  static std::vector<int> Screen() {
    std::vector<int> pixels;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
  static int Count(int rgb) {
    int n = 0;
    for (int p : Screen()) n += p == rgb;
    return n;
  }

  // Rolled I 200 × 100 × 6 × 10, r 12.
  static ProfileRecord Rolled_I() {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 1;
    p.h = 200, p.t_w = 6, p.b_fo = p.b_fu = 100, p.t_fo = p.t_fu = 10, p.r = 12;
    return p;
  }

  ScreenFigureOptions o;
};

}  // namespace

TEST_F(ScreenFigure, TheOptionsStartWithoutColours) {
  ScreenFigureOptions options;
  options.scale = 3.0;
  options.profile = reinterpret_cast<ProfileRecord*>(&options);
  EXPECT_EQ(Init_Screen_Figure_Options(&options), &options);
  EXPECT_EQ(options.scale, 0.0);
  EXPECT_EQ(options.profile, nullptr);
  EXPECT_EQ(options.fillColour, -1);
  EXPECT_EQ(options.lineColour, -1);
  EXPECT_EQ(options.holeColour, -1);
  EXPECT_EQ(options.lineWidth, 0);
}

// 100 × 200 mm into (0, 0)-(240, 240): sx = (230 − 10)/100 = 2.2,
// sy = (230 − 10)/200 = 1.1; the scale is 1.1 and the right edge 0 + 20 +
// R(1.1·100) = 130.  The section then runs from y 10 to 10 + 220 = 230.
TEST_F(ScreenFigure, AFigureWithoutScaleIsFittedIntoItsBoxAndTheBoxShrinks) {
  ProfileRecord p = Rolled_I();
  const int box = Rgb(GetJOVColor(-21));
  o.boxRight = o.boxBottom = 240;
  o.scale = 0.000999;
  ASSERT_EQ(Draw(&p, 0, 0), 0);
  EXPECT_EQ(o.boxRight, 130);
  EXPECT_EQ(o.boxBottom, 240);
  EXPECT_EQ(Pixel(125, 5), box);
  EXPECT_EQ(Pixel(131, 5), 0xFFFFFF);
  EXPECT_EQ(Pixel(65, 230), 0x000000);  // the bottom flange's lower edge, on the web axis
  EXPECT_EQ(Pixel(65, 232), box);
  EXPECT_EQ(Pixel(65, 120), Rgb(Sketch_Palette.pale_blue));  // inside the web
  // A scale of 0.001 is used as it stands: no box.
  o.boxRight = o.boxBottom = 240;
  o.scale = 0.001;
  ASSERT_EQ(Draw(&p, 0, 0), 0);
  EXPECT_EQ(o.boxRight, 240);
  EXPECT_EQ(Pixel(125, 5), 0xFFFFFF);
}

TEST_F(ScreenFigure, EveryTypeDrawsInsideItsFittedBox) {
  struct Case {
    int type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu;
    int rolled;
  } cases[] = {
      {PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 1},      {PROFILE_ROUND_BAR, 80, 0, 0, 0, 0, 0, 1},
      {PROFILE_L, 100, 10, 80, 8, 0, 0, 0},        {PROFILE_I, 200, 6, 100, 10, 100, 10, 0},
      {PROFILE_H, 200, 9, 200, 15, 200, 15, 1},    {PROFILE_C, 200, 8, 80, 12, 0, 0, 0},
      {PROFILE_DIL, 200, 6, 100, 10, 120, 12, 0},  {PROFILE_RHS, 100, 5, 60, 5, 0, 0, 0},
      {PROFILE_CHS, 100, 5, 0, 0, 0, 0, 1},        {PROFILE_S, 200, 6, 100, 10, 100, 10, 1},
      {PROFILE_T, 100, 8, 100, 10, 0, 0, 0},       {PROFILE_U, 200, 8, 80, 12, 0, 0, 1},
      {PROFILE_W, 200, 6, 100, 10, 100, 10, 0},    {PROFILE_Z, 160, 6, 120, 8, 0, 0, 0},
      {PROFILE_HALF_I, 100, 8, 100, 10, 0, 0, 1},  {PROFILE_BOX, 200, 8, 150, 12, 150, 12, 0},
      {PROFILE_TRAPEZ, 100, 6, 80, 8, 160, 8, 0},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.h = c.h, p.t_w = c.t_w, p.b_fo = c.b_fo, p.t_fo = c.t_fo, p.b_fu = c.b_fu, p.t_fu = c.t_fu;
    p.rolled = c.rolled;
    p.r = c.rolled ? 8 : 0;
    p.a_o = p.a_u = c.rolled ? 0 : 4;
    if (c.type == PROFILE_BOX) p.overhang_o = p.overhang_u = 20;
    o.scale = 0.0;
    o.boxRight = o.boxBottom = 300;
    pxFgc(kRed);
    ASSERT_EQ(Draw(&p, 40, 10), 0) << c.type;
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, kRed) << c.type;
    int inside = 0, outside = 0;  // pale blue pixels inside, any ink outside
    const std::vector<int> pixels = Screen();
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) {
        const bool in = x >= 40 && x <= o.boxRight && y >= 10 && y <= o.boxBottom;
        (in ? inside : outside) += pixels[y * NPIXEL_X + x] == Rgb(Sketch_Palette.pale_blue);
        if (!in) outside += pixels[y * NPIXEL_X + x] != 0xFFFFFF;
      }
    EXPECT_GT(inside, 100) << c.type;
    EXPECT_EQ(outside, 0) << c.type;
  }
}

TEST_F(ScreenFigure, NoTypeOrAnInvalidProfileDrawsNothingAndKeepsTheColour) {
  const std::vector<int> blank = (Host_Clear_Screen(kWhite), Screen());
  ProfileRecord none = Parametric(PROFILE_DEFAULT);
  pxFgc(kRed);
  EXPECT_EQ(Draw(&none, 100, 100), 0);
  int colour = -1;
  pxQFgc(&colour);
  EXPECT_EQ(colour, kRed);
  EXPECT_EQ(Screen(), blank);
  // An I without a web is no profile: the check's answer, nothing drawn.
  ProfileRecord bad = Rolled_I();
  bad.t_w = 0.0;
  EXPECT_NE(Draw(&bad, 100, 100), 0);
  EXPECT_EQ(Screen(), blank);
  pxQFgc(&colour);
  EXPECT_EQ(colour, kRed);
  // A batch run has no sheet: a good profile draws nothing either.
  ProfileRecord good = Rolled_I();
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Draw(&good, 100, 100), 0);
  Batch_Mode_Flag = 0;
  EXPECT_EQ(Screen(), blank);
}

// A flat bar 20 × 100 at (50, 30): its left edge at x = 50.  Width 2 draws
// it there in the line colour; width 3 moves the line 1.5 pixels outwards
// and draws the true edge in black over it.
TEST_F(ScreenFigure, ThickOutlinesLieOutsideWithTheTrueEdgeInBlack) {
  ProfileRecord p = Parametric(PROFILE_FLAT);
  p.h = 100, p.t_w = 20;
  o.fillColour = -1;
  o.lineColour = kRed;
  o.lineWidth = 2;
  Draw(&p, 50, 30);
  EXPECT_EQ(Pixel(50, 80), 0xFF0000);
  EXPECT_EQ(Count(0x000000), 0);
  o.lineWidth = 3;
  Draw(&p, 50, 30);
  EXPECT_EQ(Pixel(50, 80), 0x000000);
  EXPECT_EQ(Pixel(70, 80), 0x000000);
  EXPECT_EQ(Pixel(48, 80), 0xFF0000);
  EXPECT_EQ(Pixel(72, 80), 0xFF0000);
  for (int x = 51; x < 70; ++x) EXPECT_EQ(Pixel(x, 80), 0xFFFFFF) << x;  // inside stays clear
}

// The rolled I at (150, 60) turned 90°: S at (150 − 50 + 50, 60 + 100)
// turns about the reference point to (250, 60); the arrows of length
// R(0.2·200) = 40 point down ("y") and right ("z").
TEST_F(ScreenFigure, ATurnedISectionTurnsAboutItsTopAndPointsYDownAndZRight) {
  ProfileRecord p = Rolled_I();
  o.fillColour = o.lineColour = -1;
  o.axes = 1;
  o.rotation = 90.0;
  Draw(&p, 150, 60);
  const int green = Rgb(Sketch_Palette.green);
  EXPECT_EQ(Pixel(250, 80), green);
  EXPECT_EQ(Pixel(270, 60), green);
  EXPECT_NE(Pixel(230, 60), green);
  EXPECT_NE(Pixel(250, 40), green);
  // Unturned the same arrows point left and down from (150, 160).
  o.rotation = 0.0;
  Draw(&p, 150, 60);
  EXPECT_EQ(Pixel(130, 160), green);
  EXPECT_EQ(Pixel(150, 180), green);
  EXPECT_NE(Pixel(170, 160), green);
}

// A T 100 × 100 × 10 × 10 has its shear centre in the flange, about 24 mm
// above S (flange at 5 mm, S at (1000·5 + 900·55)/1900 = 28.7 mm); the I's
// lies on S.
TEST_F(ScreenFigure, OnlyAShearCentreApartFromTheCentroidGetsItsDot) {
  auto green_above_s = [this](int sx, int sy) {
    int n = 0;
    for (int y = sy - 30; y <= sy - 12; ++y)
      for (int x = sx - 3; x <= sx + 3; ++x) n += Pixel(x, y) == Rgb(Sketch_Palette.green);
    return n;
  };
  o.fillColour = o.lineColour = -1;
  o.axes = 1;
  ProfileRecord t = Parametric(PROFILE_T);
  t.rolled = 1;
  t.h = 100, t.t_w = 10, t.b_fo = 100, t.t_fo = 10;
  Draw(&t, 150, 60);
  ASSERT_NEAR(t.z_s, 28.68, 0.05);
  EXPECT_GT(green_above_s(150, 60 + 29), 0);
  ProfileRecord i = Rolled_I();
  Draw(&i, 150, 60);
  EXPECT_EQ(green_above_s(150, 160), 0);
}

// A welded RHS 100 × 100 × 10 at (100, 20): the opening (80 × 80) shows
// the white screen unless drawn solid; the junction mark at the top right
// corner is the triangle (140, 30), (150, 20), (140, 20).
TEST_F(ScreenFigure, ARectangularHollowSectionDrawnSolidHasNoOpeningAndNoMarks) {
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.h = 100, p.b_fo = 100, p.t_w = 10, p.t_fo = 10;
  const int blue = Rgb(Sketch_Palette.pale_blue), grey = Rgb(Sketch_Palette.grey130);
  struct Case {
    int flags;
    int centre, mark;
    bool inner_edge;
  } cases[] = {{0, 0xFFFFFF, grey, true}, {8, blue, blue, false}, {2, 0xFFFFFF, grey, false}};
  for (const Case& c : cases) {
    Draw(&p, 100, 20, c.flags);
    EXPECT_EQ(Pixel(100, 70), c.centre) << c.flags;
    EXPECT_EQ(Pixel(143, 23), c.mark) << c.flags;
    EXPECT_EQ(Pixel(60, 35) == 0x000000, c.inner_edge) << c.flags;  // the opening's left edge
  }
}

// C 200 × 80, t_w 8, t_fo 12 at (50, 150): the upper junction is the
// triangle (58, 62), (50, 50), (50, 62), the lower one (58, 238), (50, 250),
// (50, 238).
TEST_F(ScreenFigure, ARolledChannelHasNoMarksAndAWeldedOneTwo) {
  ProfileRecord p = Parametric(PROFILE_C);
  p.h = 200, p.t_w = 8, p.b_fo = 80, p.t_fo = 12;
  p.rolled = 1, p.r = 10, p.r2 = 5;
  const int grey = Rgb(Sketch_Palette.grey130), blue = Rgb(Sketch_Palette.pale_blue);
  Draw(&p, 50, 150);
  EXPECT_EQ(Count(grey), 0);
  EXPECT_EQ(Pixel(52, 59), blue);
  p.rolled = 0, p.r = p.r2 = 0, p.a_o = 4;
  Draw(&p, 50, 150);
  EXPECT_EQ(Pixel(52, 59), grey);
  EXPECT_EQ(Pixel(52, 241), grey);
  EXPECT_EQ(Pixel(52, 150), blue);
}

TEST_F(ScreenFigure, OnlyAParametricAngleGetsItsLegLabels) {
  ProfileRecord p = Parametric(PROFILE_L);
  p.h = 100, p.t_w = 10, p.b_fo = 80, p.t_fo = 8;
  p.rolled = 1, p.r = 8, p.r2 = 4;
  Draw(&p, 60, 150, 0);
  const std::vector<int> plain = Screen();
  Draw(&p, 60, 150, 1);
  EXPECT_NE(Screen(), plain);
  // Heel (60, 150), the second leg's end (60, 70) and its root fillet's end
  // (68, 132): the label "2" in a circle about (64, 101).
  EXPECT_EQ(Pixel(58, 101), 0x000000);
  // The same angle imported from the cross-section program.
  ImportedSection* s = New_Imported_Section();
  ASSERT_NE(s, nullptr);
  p.source = PROFILE_SOURCE_IMPORTED;
  p.imp_polygons = 1;
  p.imported_section = Add_Imported_Section_Reference(s, 1);
  ASSERT_EQ(Draw(&p, 60, 150, 0), 0);
  const std::vector<int> imported = Screen();
  EXPECT_NE(imported, std::vector<int>(imported.size(), 0xFFFFFF));
  Draw(&p, 60, 150, 1);
  EXPECT_EQ(Screen(), imported);
  Add_Imported_Section_Reference(s, -1);
  p.imported_section = nullptr;
  Delete_Imported_Section(s);
}

// Rolled I at (150, 60), clear height 180; a stiffener 80 long and 30 wide:
// copes 1.5·12 = 18, d = min(80, 180 − 18) = 80.  Standing on the bottom
// flange it covers v 110..190, hanging from the top one v 10..90, each
// from 3 + 30 mm beside the web's axis to its face.
TEST_F(ScreenFigure, AShortenedStiffenerStandsOnTheBottomFlangeOrHangsFromTheTop) {
  ProfileRecord p = Rolled_I();
  PlateRecord plate;
  Init_Plate_Record(&plate);
  plate.t = 10, plate.b = 30, plate.l = 80;
  o.fillColour = -1;
  o.stiffeners = 1;
  o.stiffenerPlate = &plate;
  const int grey = Rgb(Sketch_Palette.grey233);
  struct Case {
    int alignment;
    double thickness;
    int low, high;  // at v = 150 and v = 50
  } cases[] = {{0, 10, grey, 0xFFFFFF}, {1, 10, 0xFFFFFF, grey}, {0, 0.05, 0xFFFFFF, 0xFFFFFF}};
  for (const Case& c : cases) {
    o.stiffenerAlignment = c.alignment;
    plate.t = c.thickness;
    Draw(&p, 150, 60);
    for (int x : {150 - 20, 150 + 20}) {
      EXPECT_EQ(Pixel(x, 60 + 150), c.low) << c.alignment << " " << x;
      EXPECT_EQ(Pixel(x, 60 + 50), c.high) << c.alignment << " " << x;
    }
  }
  // A T section carries none.
  ProfileRecord t = Parametric(PROFILE_T);
  t.h = 100, t.t_w = 8, t.b_fo = 100, t.t_fo = 10, t.rolled = 1;
  plate.t = 10;
  Draw(&t, 150, 60);
  EXPECT_EQ(Count(grey), 0);
}

// Side plates 8 × 100 centred at v = 10 + 90 = 100 on the rolled I at
// (150, 60); fillet welds a = 4 of leg R(4·√2) = 6 above the upper end
// against the web: (147, 110), (147, 104), (141, 110).
TEST_F(ScreenFigure, SidePlatesLieOnTheWebWithTheirWelds) {
  ProfileRecord p = Rolled_I();
  PlateRecord plate;
  Init_Plate_Record(&plate);
  plate.t = 8, plate.b = 100;
  o.fillColour = -1;
  o.sidePlate = &plate;
  o.sidePlateWeld = 4;
  const int grey233 = Rgb(Sketch_Palette.grey233), grey130 = Rgb(Sketch_Palette.grey130);
  for (int count : {1, 2}) {
    o.sidePlateCount = count;
    Draw(&p, 150, 60);
    EXPECT_EQ(Pixel(150 - 7, 160), grey233) << count;
    EXPECT_EQ(Pixel(150 + 7, 160), count == 2 ? grey233 : 0xFFFFFF) << count;
    EXPECT_EQ(Pixel(145, 108), grey130) << count;
  }
}

// A tube 100 × 5 at (100, 20) with a line of width 4: the opening takes the
// hole colour (by default the section fill), none with bit 2.
TEST_F(ScreenFigure, AThickLinedTubeShowsItsHoleInTheHoleColour) {
  ProfileRecord p = Parametric(PROFILE_CHS);
  p.h = 100, p.t_w = 5;
  o.lineWidth = 4;
  o.lineColour = kRed;
  Draw(&p, 100, 20);
  EXPECT_EQ(Pixel(100, 70), Rgb(GetJOVColor(-21)));
  Draw(&p, 100, 20, 2);
  EXPECT_EQ(Pixel(100, 70), Rgb(Sketch_Palette.pale_blue));
  o.holeColour = Sketch_Palette.green;
  Draw(&p, 100, 20);
  EXPECT_EQ(Pixel(100, 70), Rgb(Sketch_Palette.green));
}

}  // namespace screen_figure_test
