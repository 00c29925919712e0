// The form-text layer and drawing in form coordinates: placement and width
// arithmetic of labels and texts, measuring with inline spans, level
// colours, the form transform and the shapes it turns into items.
#include <cmath>

#include "host/hostwin.h"
#include "itools/feedback.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"
#include "widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace formtext_test {

namespace {

constexpr double kPi = 3.141592653589793;

class FormText : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    slot = Open_Area();
    Select_Form_Text_Area(slot);
    Set_Form_Transform(0, 0, 0, 1);
    Set_Form_Line_Drawing(1);
  }
  void TearDown() override {
    Set_Form_Transform(0, 0, 0, 1);
    Set_Form_Line_Drawing(1);
    Select_Form_Text_Area(-1);
    ViewAreaTest::TearDown();
  }
  std::vector<const ViewAreaItem*> Items() const {
    std::vector<const ViewAreaItem*> out;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next) out.push_back(it);
    return out;
  }
  int Count(int type) const {
    int n = 0;
    for (const ViewAreaItem* it : Items()) n += it->type == type;
    return n;
  }
  static int Width(const char* text, int font) { return Get_Text_Pixel_Width_In_Font(text, font); }
  int slot = -1;
};

TEST_F(FormText, LabelsArePlacedByKindAndAlignment) {
  ASSERT_EQ(Width("I", FORM_FONT), 4);  // label width 4 + 3 = 7
  struct Case {
    int kind, alignment, x, y;
  } cases[] = {
      {0, 0, 100, 59},  // kind 0: 9 below
      {4, 0, 100, 55},  // kind 4: 5 below
      {2, 1, 93, 50},   // right end at x: 100 - 7
      {2, 4, 96, 50},   // centred: 100 - round(3.5)
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    EXPECT_EQ(Add_Form_Label(100, 50, "I", c.kind, c.alignment, nullptr), 7);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->x0, c.x);
    EXPECT_EQ(Items()[0]->y0, c.y);
  }
}

TEST_F(FormText, WidthsFollowTheLabelRules) {
  const int ab = Width("ab", FORM_FONT);
  EXPECT_EQ(Measure_Form_Label_Width("", FORM_FONT), 0);
  EXPECT_EQ(Measure_Form_Label_Width("", FORM_FONT | FORM_BOLD), 2);
  EXPECT_EQ(Measure_Form_Label_Width("ab", FORM_FONT), ab + 3);
  EXPECT_EQ(Measure_Form_Label_Width("ab", FORM_FONT | FORM_SHADOW), ab + 5);
  EXPECT_EQ(Add_Form_Shadow_Text(10, 20, "", nullptr), 2);
  EXPECT_EQ(Add_Form_Shadow_Text(10, 40, "ab", nullptr), ab + 5);
  EXPECT_EQ(Add_Form_Boxed_Text(10, 60, "ab", nullptr), ab + 11 - 2);
  EXPECT_EQ(Add_Form_Underlined_Text(10, 80, "ab", nullptr), ab + 9 - 2);
  // Text and index: 4 + 3 for "I", then the index in the small font + 6 - 2.
  const int index = Width("k", FORM_INDEX_FONT);
  EXPECT_EQ(Add_Form_Indexed_Label(10, 100, "I", "k", 2, 0, nullptr), 7 + index + 4);
  const ViewAreaItem* shown_index = Items().back();
  EXPECT_EQ(shown_index->x0, 10 + 7 + 1);
  EXPECT_EQ(shown_index->y0, 101);
  EXPECT_EQ(shown_index->font, FORM_INDEX_FONT);
}

TEST_F(FormText, InlineSpansCountOnlyTheirShownText) {
  Pop_RFont(FORM_FONT);
  const int ab = Width("ab", FORM_FONT), cd = Width("cd", FORM_FONT);
  // A colour span shows the text behind its colour code and blank.
  EXPECT_EQ(Measure_Form_Text_Width("ab\xCE" "C12 cd\xCE" "c"), ab + cd);
  // A bold span of one character adds nothing, of two its text.
  EXPECT_EQ(Measure_Form_Text_Width("ab\xCE" "bX\xCE" "b"), ab);
  EXPECT_EQ(Measure_Form_Text_Width("ab\xCE" "bcd\xCE" "b"), ab + cd);
  // Text after a span is measured when more than one character follows it.
  EXPECT_EQ(Measure_Form_Text_Width("\xCE" "C5 ab\xCE" "c cd"), ab + Width(" cd", FORM_FONT));
  Push_RFont();
}

TEST_F(FormText, InactiveTextsAreGreyAndNoAreaAddsNothing) {
  const int off = 0, on = 1;
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 200));
  Add_Form_Text(10, 20, "aus", &off);
  Add_Form_Text(10, 40, "an", &on);
  EXPECT_EQ(Items()[0]->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(Items()[1]->colour, Nearest_RGB_Color(0, 0, 200));
  Select_Form_Text_Area(-1);
  EXPECT_EQ(Add_Form_Text(10, 60, "nichts", &on), 0);
  EXPECT_EQ(Add_Form_Label(10, 60, "nichts", 0, 0, &on), 0);
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(FormText, LevelColoursChangeAtOffsetPlusOneAndTwoSteps) {
  Reset_Level_Color_Scale();  // offset 10, step 20: levels from 30 and from 50
  Init_Level_Colors();
  EXPECT_EQ(Get_Level_Color(49), Nearest_RGB_Color(132, 97, 66));
  EXPECT_EQ(Get_Level_Color(50), Nearest_RGB_Color(64, 128, 192));
  EXPECT_EQ(Get_Level_Color(29), Nearest_RGB_Color(0, 0, 0));
  EXPECT_EQ(Get_Level_Dark_Color(30), Nearest_RGB_Color(100, 72, 49));
  EXPECT_EQ(Get_Level_Threshold(2), 50);
  Set_Level_Color(7, 5);  // beyond the table: the last entry
  EXPECT_EQ(Get_Level_Color(1000), 5);
  Init_Level_Colors();
}

// --- Drawing in form coordinates ----------------------------------------------------------

TEST_F(FormText, TheFormTransformMapsFormPointsToAreaPixelsAndBack) {
  struct Case {
    double x0, y0, angle, scale, x, y, ax, ay;
  } cases[] = {
      {0, 0, 0, 1, 3, 4, 3, 4},            // the load transform changes nothing
      {10, 0, 0, 2, 5, 1, 0, 2},           // u = 10 - 10, v = 2 - 0
      {0, 0, kPi / 2, 1, 1, 0, 0, -1},     // u = 1, v = 0: (0, -1)
      {4, 6, kPi / 6, 2, 5, 6, 8.1962, 2.1962},  // u = 6, v = 6: (6 c + 3, 6 c - 3)
  };
  for (const Case& c : cases) {
    Set_Form_Transform(c.x0, c.y0, c.angle, c.scale);
    double x = c.x, y = c.y;
    Form_To_Area_Coords(&x, &y);
    EXPECT_NEAR(x, c.ax, 1e-4);
    EXPECT_NEAR(y, c.ay, 1e-4);
    Area_To_Form_Coords(&x, &y);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  Set_Form_Transform(0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(Form_Segment_Length(0, 0, 3, 4), 5);
}

TEST_F(FormText, DiscsAreFilledInFinerStepsAsTheyGrow) {
  struct Case {
    double r;
    int boxes;  // a quarter turn in steps of pi/32, pi/64, pi/128
  } cases[] = {{9, 16}, {10, 32}, {99, 32}, {100, 64}};
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    Add_Form_Filled_Circle(200, 200, c.r);
    EXPECT_EQ(Count(VA_RECTANGLE), c.boxes) << c.r;
  }
  Clear_View_Area(slot);
  Add_Form_Filled_Circle(50, 50, 9);  // the first box: a strip 2 r high, no width
  const ViewAreaItem* first = Items()[0];
  EXPECT_EQ((std::vector<int>{first->x0, first->y0, first->x1, first->y1}),
            (std::vector<int>{50, 59, 50, 41}));
}

TEST_F(FormText, WithoutLineDrawingFramesAndPolygonsAddNothingButBoxesAndDimensionsDo) {
  const double xs[3] = {0, 50, 0}, ys[3] = {0, 0, 50};
  Set_Form_Line_Drawing(0);
  Add_Form_Frame(10, 10, 100, 100);
  Add_Form_Polygon(3, xs, ys);
  Add_Form_Circle(50, 50, 20);
  EXPECT_EQ(Items().size(), 0u);
  Add_Form_Filled_Box(10, 10, 20, 20);
  Add_Form_Dimension_Line(2, 10, 50, 110, 50, 20);
  EXPECT_EQ(Count(VA_RECTANGLE), 1);
  EXPECT_EQ(Count(VA_LINE), 3);
  Clear_View_Area(slot);
  Set_Form_Line_Drawing(1);
  Add_Form_Frame(10, 10, 100, 100);
  Add_Form_Polygon(3, xs, ys);
  EXPECT_EQ(Count(VA_LINE), 4 + 3);
}

TEST_F(FormText, ArcsAndCirclesAreChordsEveryFiveDegrees) {
  Add_Form_Arc(100, 100, 40, 0, kPi / 2);  // samples 0 to 85 degrees: 18 points
  EXPECT_EQ(Count(VA_LINE), 17);
  Clear_View_Area(slot);
  Add_Form_Arc(100, 100, 40, 1, 1);
  EXPECT_EQ(Items().size(), 0u);
  Add_Form_Circle(100, 100, 40);
  EXPECT_EQ(Count(VA_LINE), 72);
}

TEST_F(FormText, DimensionLinesHaveExtensionLinesAndTakePixelCoordinatesByKind) {
  // Kind 2, scale 1: d = 5, extension 20.
  Add_Form_Dimension_Line(2, 10, 50, 110, 50, 20);
  std::vector<std::vector<int>> lines;
  for (const ViewAreaItem* it : Items()) lines.push_back({it->x0, it->y0, it->x1, it->y1});
  EXPECT_EQ(lines, (std::vector<std::vector<int>>{
                       {5, 50, 115, 50}, {10, 45, 10, 70}, {110, 45, 110, 70}}));
  // A line straight up (direction 3 pi / 2): in its frame from -100 to -20
  // at 50; turned back the extensions run across it from x 45 to 60.
  Clear_View_Area(slot);
  Add_Form_Dimension_Line(2, 50, 100, 50, 20, 10);
  lines.clear();
  for (const ViewAreaItem* it : Items()) lines.push_back({it->x0, it->y0, it->x1, it->y1});
  EXPECT_EQ(lines, (std::vector<std::vector<int>>{
                       {50, 105, 50, 15}, {45, 100, 60, 100}, {45, 20, 60, 20}}));
  // Kind 0 on a turned form: the pixel y 10 becomes the form y of the point
  // (0, 10): (0 sin a + 10 cos a + Y0) / s = (8.660254 + 6) / 2 = 7.330127.
  Set_Form_Transform(0, 6, kPi / 6, 2);
  Clear_View_Area(slot);
  Add_Form_Dimension_Line(0, 10, 10, 40, 10, 15);
  lines.clear();
  for (const ViewAreaItem* it : Items()) lines.push_back({it->x0, it->y0, it->x1, it->y1});
  Clear_View_Area(slot);
  Add_Form_Dimension_Line(2, 10, 7.330127, 40, 7.330127, 15);
  std::vector<std::vector<int>> expected;
  for (const ViewAreaItem* it : Items()) expected.push_back({it->x0, it->y0, it->x1, it->y1});
  EXPECT_EQ(lines, expected);
}

TEST_F(FormText, AFilledPolygonFillsItsPixelsInTheBackgroundColour) {
  Set_Form_Background_Color(Nearest_RGB_Color(0, 0, 255));
  const double xs[4] = {100, 200, 200, 100}, ys[4] = {100, 100, 150, 150};
  Add_Form_Filled_Polygon(4, xs, ys);
  Show_View_Area(slot);
  Redraw_View_Area(slot);
  EXPECT_EQ(Pixel(SX(150), SY(125)), 0x0000FF);
  EXPECT_EQ(Pixel(SX(250), SY(125)), 0xFFFBF0);  // the page outside it
}

}  // namespace

}  // namespace formtext_test
