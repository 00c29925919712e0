// Print-list graphic block: the block header, the window-derived state,
// positions in the print list and the plot file, groups, fills, dashes and
// colours with lightness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostmsg.h"
#include "itools/ioliplot.h"
#include "itools/oligraphic.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace oligraphic_test {

namespace {

// Restart_OLI_Graphic runs before and after each test because OLI_Graphic is global state.
// TearDown also closes a plot file that a test left open.
class GraphicBlock : public ::testing::Test {
 protected:
  void SetUp() override { Restart_OLI_Graphic(); }
  void TearDown() override {
    if (Is_Plot_File_Open()) Close_Plot_File();
    Restart_OLI_Graphic();
  }
  // Records written after the block header.
  std::string Records() { return out.Text().substr(header_size); }
  // Stores the header length so Records() returns only what follows the header.
  void Begin(double x1, double y1, double x2, double y2, double sx, double sy) {
    Begin_OLI_Graphic(out.get(), x1, y1, x2, y2, sx, sy, 0.0, nullptr);
    header_size = out.Text().size();
  }
  MemFile out;
  size_t header_size = 0;
};

}  // namespace

// The header line lists x1*sx, x2*sx, y1*sy, y2*sy: 0, 7.5, 5, 0. y_sum is y1 + y2 = 10, and the
// plot maps y to 10 - y.
TEST_F(GraphicBlock, WindowWithItsYAxisUpwards) {
  // Window (0, 10) to (15, 0) at scales 0.5: x 0 and 7.5, y 5 and 0.
  Begin_OLI_Graphic(out.get(), 0, 10, 15, 0, 0.5, 0.5, 0.0, nullptr);
  EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 7.500000 5.000000 0.000000\n");
  EXPECT_EQ(OLI_Graphic.y_mirror, 2);
  EXPECT_EQ(OLI_Graphic.y_sum, 10.0);
  double px, py;
  OLI_Plot_Position(3, 4, &px, &py);  // the plot receives y' = 10 - y
  EXPECT_EQ(px, 3.0);
  EXPECT_EQ(py, 6.0);
  OLI_Graphic_Position(3, 4, &px, &py);  // the print list: scaled, not mirrored
  EXPECT_EQ(px, 1.5);
  EXPECT_EQ(py, 2.0);
}

// The plot file is opened before the block. The print list gets the points scaled by 0.5, giving
// 0.5 1.0 1.5 2.0. The plot gets y mirrored by 10 - y, giving (1, 8) and (3, 6). A successful
// close returns 0 and ends the plot with *EOI.
TEST_F(GraphicBlock, ADrawingMirrorsItsLinesIntoThePlotFile) {
  char* buf = nullptr;
  size_t size = 0;
  FILE* plot = open_memstream(&buf, &size);
  Open_Plot_Drawing(plot, 0, 10, 15, 0, 0.5, 0.0, "Knoten");
  Begin_OLI_Graphic(out.get(), 0, 10, 15, 0, 0.5, 0.5, 0.0, nullptr);
  // A line from (1, 2) to (3, 4) as a drawing call writes it.
  double x1, y1, x2, y2;
  OLI_Graphic_Position(1, 2, &x1, &y1);
  OLI_Graphic_Position(3, 4, &x2, &y2);
  Write_OLI_Graphic_Record(" 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
  OLI_Plot_Position(1, 2, &x1, &y1);
  OLI_Plot_Position(3, 4, &x2, &y2);
  Write_Plot_Line(x1, y1, x2, y2);
  EXPECT_EQ(Close_Plot_File(), 0);
  const std::string text(buf, size);
  std::free(buf);
  EXPECT_NE(out.Text().find(" 1  0.500000 1.000000 1.500000 2.000000\n"), std::string::npos);
  EXPECT_NE(text.find("-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n"
                      "-point @2 3.000000 6.000000\n*EOI\n\n"),
            std::string::npos);
}

// Each flag line covers three title slots. " 0 1 0" marks slot 1 and is followed by its text, and
// " 0 0 1" marks slot 5. The uniform scale 2 turns the window into 0 8 0 4.
TEST_F(GraphicBlock, TitleLinesAndTheirFlags) {
  OLIGraphicTitles titles = {};
  std::snprintf(titles.lines[1], OLI_TITLE_SIZE, "Kopf 2");
  std::snprintf(titles.lines[5], OLI_TITLE_SIZE, "Fuss 3");
  Begin_OLI_Graphic_Uniform(out.get(), 0, 0, 4, 2, 2.0, 0.0, &titles);
  EXPECT_EQ(out.Text(),
            "#SHOWGRAFIC\n 0 1 0\n Kopf 2\n 0 0 1\n Fuss 3\n-1\n"
            "0.000000 8.000000 0.000000 4.000000\n");
}

// Going by the cases, y_down and y_mirror 2 go together with y1 >= y2, and x_order is 3 when x1 >
// x2. angle_sign changes with each reversed axis, so two reversals give +1 again.
TEST_F(GraphicBlock, StateFollowsTheWindowsOrientation) {
  const struct {
    double x1, y1, x2, y2;
    int mirror, y_down, x_order;
    double sign;
  } cases[] = {
      {0, 0, 4, 2, 0, 0, 1, 1.0},   // x right, y up on paper
      {0, 2, 4, 0, 2, 1, 1, -1.0},  // y1 > y2
      {4, 0, 0, 2, 0, 0, 3, -1.0},  // x reversed
      {4, 2, 0, 0, 2, 1, 3, 1.0},   // both reversed
      {0, 2, 4, 2, 2, 1, 1, -1.0},  // y1 == y2 counts as downwards
  };
  for (const auto& c : cases) {
    Begin_OLI_Graphic(nullptr, c.x1, c.y1, c.x2, c.y2, 1, 1, 0, nullptr);
    EXPECT_EQ(OLI_Graphic.y_mirror, c.mirror) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_EQ(OLI_Graphic.y_down, c.y_down) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_EQ(OLI_Graphic.x_order, c.x_order) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_EQ(OLI_Graphic.angle_sign, c.sign) << c.x1 << c.y1 << c.x2 << c.y2;
  }
}

TEST_F(GraphicBlock, TurnedWindowIsTheBoxOfItsTurnedCorners) {
  // 90 degrees: (x, y) turns to (y, -x); corners of 0..4 x 0..2 give
  // x' 0..2 and y' -4..0, kept in the window's order.
  Begin_OLI_Graphic(out.get(), 0, 0, 4, 2, 1, 1, M_PI / 2, nullptr);
  EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 2.000000 -4.000000 0.000000\n");
  double px, py;
  OLI_Graphic_Position(1, 0, &px, &py);
  EXPECT_NEAR(px, 0.0, 1e-12);
  EXPECT_NEAR(py, -1.0, 1e-12);
  // Here y_sum matches the unturned window, 0 + 2.
  Begin_OLI_Graphic(nullptr, 0, 0, 4, 2, 1, 1, 0.0004, nullptr);  // 0 at three decimals
  EXPECT_EQ(OLI_Graphic.y_sum, 2.0);
}

// Under sign -1 the stored angle is -7 and stays unreduced; only values above 2 pi are brought
// down.
TEST_F(GraphicBlock, TextAngleTimesTheSignReducedBelowTwoPi) {
  Begin_OLI_Graphic(nullptr, 0, 0, 4, 2, 1, 1, 0, nullptr);  // sign +1
  const double two_pi = 2 * M_PI;
  Set_OLI_Text_Angle(7);
  EXPECT_DOUBLE_EQ(Get_OLI_Text_Angle(), 7 - two_pi);
  Set_OLI_Text_Angle(10);  // one subtraction: 10 is not above 4 pi
  EXPECT_DOUBLE_EQ(Get_OLI_Text_Angle(), 10 - two_pi);
  Set_OLI_Text_Angle(20);  // 20 -> 13.72 -> 7.43 -> 1.15: the last value before was 7.43
  EXPECT_NEAR(Get_OLI_Text_Angle(), 20 - 3 * two_pi, 1e-12);
  Begin_OLI_Graphic(nullptr, 0, 2, 4, 0, 1, 1, 0, nullptr);  // sign -1
  Set_OLI_Text_Angle(7);
  EXPECT_EQ(Get_OLI_Text_Angle(), -7.0);
}

// Presets 1 to 4 give dash records with their dash and gap lengths. Preset 0 and the unknown 9
// both give the solid record " 38 0   0".
TEST_F(GraphicBlock, DashPresets) {
  Begin(0, 0, 1, 1, 1, 1);
  for (int preset : {1, 2, 3, 4, 0, 9}) Set_OLI_Dash_Style(preset);
  EXPECT_EQ(Records(),
            " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
            " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\n");
}

// With patterns on, definition (3, 5) writes 61, 62 3, 59, pattern 5 and 60. With patterns off,
// the pattern call writes " 20  0" and the definition writes "20 0". With colour mode off, the
// definition and the three Write calls write nothing, and fill_definition stays 4.
TEST_F(GraphicBlock, FillPatternsAndFillDefinitions) {
  Begin(0, 0, 1, 1, 1, 1);
  Set_OLI_Fill_Pattern(7);
  Set_OLI_Fill_Definition(3, 5);
  Set_OLI_Fill_Patterns_On(0);
  Set_OLI_Fill_Pattern(7);
  Set_OLI_Fill_Definition(4, 5);
  Set_OLI_Colour_Mode(0);
  Set_OLI_Fill_Definition(6, 5);  // colour mode off: nothing, parameter kept
  Write_OLI_Record_61();
  Write_OLI_Record_59();
  Write_OLI_Record_60();
  Set_OLI_Colour_Mode(1);
  Write_OLI_Record_61();
  Write_OLI_Record_59();
  Write_OLI_Record_60();
  EXPECT_EQ(Records(), " 20  7\n61\n62 3\n59\n 20  5\n60\n 20  0\n20 0\n61\n59\n60\n");
  EXPECT_EQ(OLI_Graphic.fill_definition, 4);
}

// With colour mode on, a group begins with 30 and 52 and ends with 31 and 53. The end restores the
// pen and text angle and resets rotation to 0. The nested inner group's end writes no 53 because
// colour mode is off by then.
TEST_F(GraphicBlock, GroupsRestoreAnglesAndPlotSelections) {
  char* buf = nullptr;
  size_t size = 0;
  Open_Plot_Drawing(open_memstream(&buf, &size), 0, 0, 1, 1, 1, 0, "g");
  Begin(0, 0, 1, 1, 1, 1);
  Set_Plot_Pen(2);
  Set_OLI_Text_Angle(0.5);
  Begin_OLI_Graphic_Group();
  Set_Plot_Pen(5);
  Set_OLI_Text_Angle(1.0);
  OLI_Graphic.rotation = 0.3;
  End_OLI_Graphic_Group();
  EXPECT_EQ(Get_Plot_Pen(), 2);
  EXPECT_EQ(Get_OLI_Text_Angle(), 0.5);
  EXPECT_EQ(OLI_Graphic.rotation, 0.0);

  Begin_OLI_Graphic_Group();  // one save area: the inner group's values win
  Set_OLI_Text_Angle(1.0);
  Begin_OLI_Graphic_Group();
  Set_OLI_Colour_Mode(0);
  End_OLI_Graphic_Group();
  End_OLI_Graphic_Group();
  EXPECT_EQ(Get_OLI_Text_Angle(), 1.0);
  EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n 30\n 52\n 30\n 52\n 31\n 31\n");
  Close_Plot_File();
  std::free(buf);
}

// Lightness 50 stays in force for the next two colours. Setting the fill lightness to 0 also
// writes the fill colour as pen record 50.
TEST_F(GraphicBlock, PenAndFillColoursWithLightness) {
  Begin(0, 0, 1, 1, 1, 1);
  Set_OLI_Pen_RGB(0, 0, 194);  // lightness 0 keeps the colour
  Set_OLI_Pen_Lightness(50);
  // l = 194 / 510, times 1.5; s = 1 and hue blue give v = 1 and
  // m = 2l - 1 = 72 / 510: the parts 36, 36, 255.
  Set_OLI_Pen_Colour(Pack_RGB(0, 0, 0));   // black stays black
  Set_OLI_Pen_Colour(Pack_RGB(230, 0, 0));  // hue 1: the base colour itself
  Set_OLI_Pen_Lightness(0);
  Set_OLI_Fill_RGB(10, 20, 30);  // fill lightness 0
  Set_OLI_Fill_Lightness(0);     // the pen takes the fill colour
  EXPECT_EQ(Records(),
            "50 0 0 194\n50 36 36 255\n50 0 0 0\n50 230 0 0\n50 230 0 0\n51 10 20 30\n"
            "50 10 20 30\n");
}

// Colour calls made while colour mode is off write nothing but still store the base colour.
// Lightness 0 then writes that stored colour.
TEST_F(GraphicBlock, ColoursOffStillRememberTheBaseColour) {
  Begin(0, 0, 1, 1, 1, 1);
  Set_OLI_Colour_Mode(0);
  Set_OLI_Pen_RGB(1, 2, 3);
  Set_OLI_Fill_Colour(Pack_RGB(4, 5, 6));
  EXPECT_EQ(Records(), "");
  Set_OLI_Colour_Mode(1);
  Set_OLI_Pen_Lightness(0);
  EXPECT_EQ(Records(), "50 1 2 3\n");
}

TEST(PackedColours, PartsClampedAndSplit) {
  // Parts are clamped to 0..255, with red in the low byte and blue weighted by 65536.
  EXPECT_EQ(Pack_RGB(300, -5, 128), 255 + 128 * 65536);
  int r, g, b;
  Unpack_RGB(Pack_RGB(1, 2, 3), &r, &g, &b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(b, 3);
  Unpack_RGB(Pack_RGB(1, 2, 3), nullptr, &g, nullptr);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(Lighten_To_Host_Colour(Pack_RGB(0, 0, 194), 0), Nearest_RGB_Color(0, 0, 194));
  // Shading by 50 matches the 36, 36, 255 that pen lightness 50 produced above.
  EXPECT_EQ(Shade_To_Host_Colour(Pack_RGB(0, 0, 194), 50), Nearest_RGB_Color(36, 36, 255));
}

// A null stream makes every writer skip output, so out stays empty.
TEST_F(GraphicBlock, NothingIsWrittenWithoutAStream) {
  Begin_OLI_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
  Set_OLI_Dash_Style(3);
  Begin_OLI_Graphic_Group();
  Set_OLI_Pen_RGB(1, 1, 1);
  EXPECT_EQ(out.Text(), "");
}

// Records go to the redirected stream until Restore_OLI_Graphic_Stream, then back to the block's
// own stream.
TEST_F(GraphicBlock, RedirectionKeepsOneStream) {
  MemFile other;
  Begin(0, 0, 1, 1, 1, 1);
  Redirect_OLI_Graphic_Stream(other.get());
  Set_OLI_Fill_Pattern(1);
  Restore_OLI_Graphic_Stream();
  Set_OLI_Fill_Pattern(2);
  EXPECT_EQ(other.Text(), " 20  1\n");
  EXPECT_EQ(Records(), " 20  2\n");
}

TEST_F(GraphicBlock, ExtentScalesAndHeadingMode) {
  double xmin, ymin, xmax, ymax;
  // Resetting sets min to 1e100 and max to -1e100, so the first widening point sets both bounds.
  Reset_OLI_Graphic_Extent();
  Get_OLI_Graphic_Extent(&xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, 1e100);
  EXPECT_EQ(ymax, -1e100);
  Widen_OLI_Graphic_Extent(2, -1);
  Widen_OLI_Graphic_Extent(-3, 5);
  Get_OLI_Graphic_Extent(&xmin, nullptr, nullptr, &ymax);
  EXPECT_EQ(xmin, -3.0);
  EXPECT_EQ(ymax, 5.0);

  Begin_OLI_Graphic(nullptr, 0, 0, 1, 1, 0.5, 2.0, 0, nullptr);
  EXPECT_EQ(OLI_Graphic.larger_scale, 2.0);
  double x, y;
  // A centimetre is divided by each scale: 1 / 0.5 = 2 and 1 / 2 = 0.5.
  CM_To_OLI_Graphic_Units(1.0, &x, &y);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 0.5);

  EXPECT_EQ(Get_OLI_Heading_Mode(), 338);
  Set_OLI_Heading_Mode(334);
  EXPECT_EQ(Get_OLI_Heading_Mode(), 334);
}

namespace {
// Collects each host message line followed by "|" so the test can search the joined text.
std::string host_lines;
void Catch_Line(const char* text) { host_lines += std::string(text) + "|"; }
}  // namespace

TEST(DrawingScale, FirstScaleOfTheListThatFits) {
  // 10 x 10 cm for 1000 x 400: the smaller ratio is 0.01; 1/50 = 0.02 and
  // 1/100 = 0.01 do not fit (not above), 1/200 does.
  const double list[] = {50, 100, 200};
  // For 100 x 100 the ratio is 0.1, and 1/50 = 0.02 already fits, so the result is index 0. An
  // empty list returns -1 and writes the two message lines.
  EXPECT_EQ(Choose_OLI_Scale(10, 10, 1000, 400, 3, list), 2);
  EXPECT_EQ(Choose_OLI_Scale(10, 10, 100, 100, 3, list), 0);
  host_lines.clear();
  Set_Host_Message_Sink(Catch_Line);
  EXPECT_EQ(Choose_OLI_Scale(10, 10, 1000, 400, 0, list), -1);
  Set_Host_Message_Sink(nullptr);
  EXPECT_NE(host_lines.find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp),
            std::string::npos);
  EXPECT_NE(host_lines.find("  -> Geometriedaten überprüfen und korrigieren."_cp),
            std::string::npos);
}

TEST(SortComparators, DoublesAndSecondMembers) {
  double values[] = {2, 5, 1};
  std::qsort(values, 3, sizeof(double), Compare_Doubles_Descending);
  EXPECT_EQ(values[0], 5.0);
  EXPECT_EQ(values[2], 1.0);
  std::qsort(values, 3, sizeof(double), Compare_Doubles_Ascending);
  EXPECT_EQ(values[0], 1.0);
  struct Point {
    double x, y;
  } points[] = {{0, 3}, {1, 1}, {2, 2}};
  // These comparators order by the second double of each element, here y. Ascending puts (1, 1)
  // first and descending puts (0, 3) first.
  std::qsort(points, 3, sizeof(Point), Compare_Second_Double_Ascending);
  EXPECT_EQ(points[0].x, 1.0);
  std::qsort(points, 3, sizeof(Point), Compare_Second_Double_Descending);
  EXPECT_EQ(points[0].x, 0.0);
  EXPECT_EQ(Compare_Doubles_Ascending(&values[0], &values[0]), 0);
}

}  // namespace oligraphic_test
