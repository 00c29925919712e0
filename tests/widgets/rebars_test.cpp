// Reinforcing-bar arithmetic worked by hand, its guards against quantities
// that cannot be determined, and the bar-area sheet on the screen.
#include "widgets/rebars.h"

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "widgets/dlggadget.h"
#include "widgettest.h"

namespace {

TEST(BarArithmetic, TheNextSmallerDiameterComesFromTheTable) {
  struct Case {
    double d, smaller;
  } cases[] = {
      {0.020, 0.016}, {0.021, 0.020}, {0.006, -1}, {0.005, -1}, {0.0061, 0.006}, {1.0, 0.032},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(c.d), c.smaller) << c.d;
}

TEST(BarArithmetic, SpacingsAreCutToWholeOrHalfCentimetres) {
  // 10 mm bars, 5.24 cm²/m: q = 0.7854 cm² / 5.24 cm²/m = 14.9885 cm, cut to 14.5.
  EXPECT_DOUBLE_EQ(Spacing_For_Area(0.000524, 0.010), 0.145);
  // 3.35 cm²/m: q = 0.7854 / 3.35 = 23.4447 cm, cut to 23.
  EXPECT_DOUBLE_EQ(Spacing_For_Area(0.000335, 0.010), 0.23);
  EXPECT_EQ(Spacing_For_Area(5e-9, 0.010), 0);
  // 10 mm at 15 cm: 0.7854 cm² / 0.15 m = 5.236 cm²/m, to 6 decimals of m².
  EXPECT_DOUBLE_EQ(Area_Per_Length(0.15, 0.010), 0.000524);
  EXPECT_EQ(Area_Per_Length(0, 0.010), 0);
}

TEST(BarArithmetic, CountsOfBarsWorkedByHand) {
  // 0.5 / 0.3 + 1 = 2.67 -> 2; 1.0 / 0.2 + 1 = 6; 0.1 / 0.3 + 1 = 1.33 -> at least 2.
  EXPECT_EQ(Bar_Count_For_Length(0.5, 0.3), 2);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.2), 6);
  EXPECT_EQ(Bar_Count_For_Length(0.1, 0.3), 2);
  // 5.24 cm² of 10 mm bars: 5.24 / 0.7854 = 6.67 -> 7.
  EXPECT_EQ(Bars_For_Area(0.000524, 0.010), 7);
  // (5.24 - 1.00) cm² in bundles of two 10 mm bars: 4.24 / 1.5708 = 2.70 -> 3.
  EXPECT_EQ(Bars_For_Remaining_Area(0.000524, 0.010, -2, 0.000100), 3);
  // Width 30 cm, cover 3 cm, clear spacing 2 cm, 10 mm: (30 - 1 - 6) / 3 = 7.67 -> 7.
  EXPECT_EQ(Bar_Gap_Count(0.30, 0.03, 0.02, 0.010), 7);
  EXPECT_EQ(Bar_Gap_Count(0.05, 0.03, 0.02, 0.010), 0);  // no room at all
  // Radius 10 cm, spacing 8 cm: pi / asin(0.4) = pi / 0.41152 = 7.63 -> 7.
  EXPECT_EQ(Max_Bars_On_Circle(0.08, 0.1), 7);
  EXPECT_EQ(Max_Bars_On_Circle(0.3, 0.1), 1);  // wider than the circle
}

TEST(BarArithmetic, AreasAndSpacingsWorkedByHand) {
  EXPECT_DOUBLE_EQ(Bars_Area(3, 0.010), 0.000236);  // 3 x 0.785398 cm² = 2.35619 cm²
  EXPECT_NEAR(Bundle_Area(2, 2, 0.010), 3.14159265e-4, 1e-12);  // 2 x 2 x 0.785398 cm²
  EXPECT_EQ(Bundle_Area(2, -1, 0.010), 0);
  EXPECT_DOUBLE_EQ(Bar_Circle_Spacing(6, 0.1), 0.1);  // 2 x 0.1 x sin 30°
  EXPECT_DOUBLE_EQ(Bar_Spacing_For_Length(5, 1.0), 0.25);
  EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 1, 0.02), 0.05);
  EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 2, 0.02), 0.06);
  char text[BAR_AREA_TEXT_SIZE];
  Format_Area_Cm2(text, 2.35619);
  EXPECT_EQ(std::string(text), "  2.36 cm²"_cp);
  Format_Area_Cm2(text, 123.456);
  EXPECT_EQ(std::string(text), "123.46 cm²"_cp);
}

TEST(BarArithmetic, DiametersAreSearchedForAnArea) {
  // Four bars for 6 cm²: 12 mm give 4.52 cm², 14 mm 6.16 cm² (index 4); with
  // the factor 0.9 14 mm give 5.54 cm², 16 mm 7.24 cm² (index 5).
  EXPECT_EQ(Find_Bar_Diameter_For_Area(0.000600, 4, 1.0), 4);
  EXPECT_EQ(Find_Bar_Diameter_For_Area(0.000600, 4, 0.9), 5);
  EXPECT_EQ(Find_Bar_Diameter_For_Area(1.0, 4, 1.0), -1);
  // From 3 bars over 10 to 14 mm: three 14 mm give 4.62 cm², four 14 mm 6.16 cm².
  int n = -5, i = -5;
  Find_Bar_Count_And_Diameter(0.000600, 3, 2, 4, 1.0, &n, &i);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(i, 4);
}

TEST(BarArithmetic, ACountSearchThatCannotSucceedEndsWithNoBars) {
  struct Case {
    double A;
    int i0, i1;
    double f;
  } cases[] = {
      {0.000600, 2, 4, 0},   // no factor
      {0.000600, 2, 4, -1},  // negative factor
      {0.000600, 5, 4, 1},   // empty range
      {1.0, 0, 0, 1},        // 1 m² of 6 mm bars needs 35368 bars
  };
  for (const Case& c : cases) {
    int n = 7, i = 7;
    Find_Bar_Count_And_Diameter(c.A, 1, c.i0, c.i1, c.f, &n, &i);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(i, -1);
  }
}

TEST(BarArithmetic, QuantitiesThatCannotBeDeterminedAreMarked) {
  EXPECT_EQ(Bars_For_Area(0.0005, 0), -1);
  EXPECT_EQ(Bars_For_Remaining_Area(0.0005, 0.01, 0, 0), -1);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0), -1);
  EXPECT_EQ(Bar_Circle_Spacing(0, 0.1), 1e100);
  EXPECT_EQ(Bar_Spacing_For_Length(1, 1.0), 1e100);
  EXPECT_EQ(Max_Bars_On_Circle(0, 0.1), 0);
}

// The sheet on a 640 x 480 screen: (211, 75) to (428, 404).  The 10 mm row's
// field at (224, 167), its area at (334, 179); the total at (334, 358);
// cancel at (223, 376), confirm at (390, 377).
class BarAreaSheet : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Bar_Area_Sheet();
  }
  void TearDown() override {
    Restart_Bar_Area_Sheet();
    ViewAreaTest::TearDown();
  }
  static constexpr int kFieldX = 230, kFieldY = 175;
  static constexpr int kValueX = 334, kRowY = 179, kTotalY = 358;
  static constexpr int kCancelX = 233, kConfirmX = 400, kButtonY = 388;

  // The pixels of an 11-character text field before its baseline point.
  static std::vector<int> Field_Pixels(int x, int y) {
    std::vector<int> px;
    for (int yy = y - 10; yy <= y + 3; ++yy)
      for (int xx = x - 1; xx <= x + 88; ++xx) px.push_back(Pixel(xx, yy));
    return px;
  }
  // The same field showing the text, drawn on its own.
  static std::vector<int> Expected_Pixels(int x, int y, const char* text) {
    Clear_Screen_Text_Field(x, y, 11);
    Draw_Screen_Text_State(x, y, text, 0, 1);
    return Field_Pixels(x, y);
  }
};

TEST_F(BarAreaSheet, ThreeTenMillimetreBarsShowTheirAreaAndTotal) {
  std::vector<int> row, total;
  On_Tick([&] {
    row = Field_Pixels(kValueX, kRowY);
    total = Field_Pixels(kValueX, kTotalY);
  });
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("3");
  Host_Push_Key(13);
  Host_Push_Tick();
  Host_Push_Click(kConfirmX, kButtonY);
  // 3 x pi/4 x 1 cm² = 2.35619 cm², to 6 decimals of m²: 0.000236.
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Sheet(), 0.000236);
  EXPECT_FALSE(Host_Events_Exhausted());
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row, Expected_Pixels(kValueX, kRowY, "  2.36 cm²"_cp));
  EXPECT_EQ(total, Expected_Pixels(kValueX, kTotalY, "  2.36 cm²"_cp));
}

TEST_F(BarAreaSheet, CancellingReturnsMinusOneAndKeepsTheCounts) {
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("3");
  Host_Push_Key(13);
  Host_Push_Click(kCancelX, kButtonY);
  EXPECT_EQ(Edit_Bar_Area_Sheet(), -1);
  Host_Push_Click(kConfirmX, kButtonY);
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Sheet(), 0.000236);  // the count of the first opening
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(BarAreaSheet, ANegativeCountCountsNoBars) {
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("-3");
  Host_Push_Key(13);
  Host_Push_Click(kConfirmX, kButtonY);
  EXPECT_EQ(Edit_Bar_Area_Sheet(), 0);
}

TEST_F(BarAreaSheet, NoSheetOpensInABatchRun) {
  Host_Push_Click(kConfirmX, kButtonY);
  const int pending = Host_Events_Pending();
  Batch_Mode_Flag = 1;
  const double result = Edit_Bar_Area_Sheet();
  Batch_Mode_Flag = 0;
  EXPECT_EQ(result, -1);
  EXPECT_EQ(Host_Events_Pending(), pending);  // nothing waited for the click
}

}  // namespace
