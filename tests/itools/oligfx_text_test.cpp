// Graphic texts: aligned text codes and plot anchors, turned texts with
// their angle record, plain labels, the y mirror of the plot, and framed,
// boxed and circled texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_text.h"

namespace {

// Each test here runs on GraphicTest's setup with colour mode switched off, so the expected record
// strings hold only drawing and text records.
class GraphicTexts : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Set_OLI_Colour_Mode(0);  // no 52 / 53 after the group records
  }
};

// The pair (vertical 0, horizontal 3) maps to text code 201 and plot anchor 1, as in the table
// below. Record 9 writes the point twice before the code. The window has y1 < y2, so the plot
// keeps y = 3 unmirrored.
TEST_F(GraphicTexts, AlignedTextWritesThePointTwiceWithItsCode) {
  Begin_With_Plot(0, 0, 10, 10);
  Draw_OLI_Text_Aligned(2, 3, 0, 3, "%s", "A");
  EXPECT_EQ(Records(), " 9 2.000000 3.000000 2.000000 3.000000 201 «A»\n"_cp);
  EXPECT_EQ(Plot(), "-text / 1 2 0 2 1 1 2.000000 3.000000 0.000000 1.2 0. 0.\n    «A»\n"_cp);
}

// Only the format string is expanded: "100%" passed as a %s argument and the text given to
// Draw_OLI_Text_Centred both reach the record unchanged, "%d" included.
TEST_F(GraphicTexts, LabelsArePlainText) {
  Begin(0, 0, 10, 10);
  Draw_OLI_Text_Aligned(0, 0, 4, 4, "%s", "100%");
  Draw_OLI_Text_Centred(0, 0, "50% %d");
  EXPECT_EQ(Records(),
            " 9 0.000000 0.000000 0.000000 0.000000 210 «100%»\n"
            " 9 0.000000 0.000000 0.000000 0.000000 210 «50% %d»\n"_cp);
}

// The expected codes break down as 192 plus a vertical part (8 for 0, 16 for 4, 32 for 2) plus a
// horizontal part (1 for 3, 2 for 4, 4 for 1). The nine listed pairs take anchors 1 to 9 in order.
// An unlisted vertical counts as 32 and an unlisted horizontal as 1, as in 0xC0 + 0x20 + 1 = 225.
TEST_F(GraphicTexts, AlignmentArgumentsGiveTextCodesAndPlotAnchors) {
  struct Case {
    int vertical, horizontal, code, anchor;
  } cases[] = {
      {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
      {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9},
      // Other values: top and left in the code, anchor 5 for unlisted pairs.
      {7, 9, 0xC0 + 0x20 + 1, 5}, {0, 2, 201, 5}, {1, 4, 226, 5},
  };
  for (const Case& c : cases) {
    // Streaming the pair names the failing case, because the loop runs every case inside one test.
    EXPECT_EQ(OLI_Text_Code(c.vertical, c.horizontal), c.code) << c.vertical << " " << c.horizontal;
    EXPECT_EQ(OLI_Plot_Anchor(c.vertical, c.horizontal), c.anchor)
        << c.vertical << " " << c.horizontal;
  }
}

// Records keep the unmirrored y = 3 and only the plot applies y' = 10 - y. Draw_OLI_Text writes
// record 2 without a code and takes plot anchor 7. The vertical text uses code 466 (the centred
// 210 plus 256) and plot angle 90.
TEST_F(GraphicTexts, FixedPlacementsAndTheirPlotTextsInAMirroredWindow) {
  // Window (0, 10) to (10, 0): every plot text lies at y = 10 - 3 = 7.
  Begin_With_Plot(0, 10, 10, 0);
  Draw_OLI_Text(2, 3, "a");
  Draw_OLI_Text_Centred(2, 3, "b");
  Draw_OLI_Text_Right(2, 3, "c");
  Draw_OLI_Text_Top_Centred(2, 3, "d");
  Draw_OLI_Text_Bottom_Centred(2, 3, "e");
  Draw_OLI_Text_Vertical(2, 3, "f");
  const std::string point = " 2.000000 3.000000 2.000000 3.000000 ";
  EXPECT_EQ(Records(), " 2 2.000000 3.000000 «a»\n"_cp + std::string(" 9") + point +
                           "210 «b»\n"_cp + " 9" + point + "212 «c»\n"_cp + " 9" + point +
                           "226 «d»\n"_cp + " 9" + point + "202 «e»\n"_cp + " 9" + point +
                           "466 «f»\n"_cp);
  EXPECT_EQ(Plot(),
            "-text / 1 2 0 2 1 7 2.000000 7.000000 0. 1.2 0. 0.\n    «a»\n"
            "-text / 1 2 0 2 1 5 2.000000 7.000000 0. 1.2 0. 0.\n    «b»\n"
            "-text / 1 2 0 2 1 6 2.000000 7.000000 0. 1.2 0. 0.\n    «c»\n"
            "-text / 1 2 0 2 1 8 2.000000 7.000000 0. 1.2 0. 0.\n    «d»\n"
            "-text / 1 2 0 2 1 2 2.000000 7.000000 0. 1.2 0. 0.\n    «e»\n"
            "-text / 1 2 0 2 1 5 2.000000 7.000000 90. 1.2 0. 0.\n    «f»\n"_cp);
}

// Record 14 sets the angle before each turned text. Angled writes record 3 with one point, while
// the rotated forms write record 10 with the point twice and a code. The aligned pair (2, 1) gives
// code 228 and anchor 9.
TEST_F(GraphicTexts, TurnedTextsCarryTheTextAngleLessTheRotation) {
  Begin_With_Plot(0, 0, 10, 10);
  OLI_Graphic.rotation = M_PI / 2;  // (0, 2) turns to (2, 0)
  Set_OLI_Text_Angle(M_PI / 6);
  Draw_OLI_Text_Angled(0, 2, "x");
  Draw_OLI_Text_Rotated(0, 2, "y");
  Draw_OLI_Text_Rotated_Aligned(0, 2, 2, 1, "%d", 5);
  // 30 - 90 = -60 degrees in the record; 90 + 30 = 120 in the plot.
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], " 14 -60.000000 0");
  EXPECT_EQ(lines[1], " 3 2.000000 0.000000 «x»"_cp);
  EXPECT_EQ(lines[2], " 14 -60.000000 0");
  EXPECT_EQ(lines[3], " 10 2.000000 0.000000 2.000000 0.000000 210 «y»"_cp);
  EXPECT_EQ(lines[5], " 10 2.000000 0.000000 2.000000 0.000000 228 «5»"_cp);
  EXPECT_EQ(Plot(),
            "-text / 1 2 0 2 1 7 2.000000 0.000000 120.000000 1.2 0. 0.\n    «x»\n"
            "-text / 1 2 0 2 1 5 2.000000 0.000000 120.000000 1.2 0. 0.\n    «y»\n"
            "-text / 1 2 0 2 1 9 2.000000 0.000000 120.000000 1.2 0. 0.\n    «5»\n"_cp);
}

// The 300-character result is cut to OLI_TEXT_SIZE - 1 characters. xmax still holds -1e100, the
// empty-extent value, so this text does not widen the extent.
TEST_F(GraphicTexts, LongFormattedTextsAreCutAndDoNotWidenTheExtent) {
  Begin(0, 0, 10, 10);
  const std::string long_text(300, 'x');
  Draw_OLI_Text_Aligned(50, 50, 0, 3, "%s", long_text.c_str());
  const std::string expected = " 9 50.000000 50.000000 50.000000 50.000000 201 «"_cp +
                               std::string(OLI_TEXT_SIZE - 1, 'x') + "»\n"_cp;
  EXPECT_EQ(Records(), expected);
  double xmax;
  Get_OLI_Graphic_Extent(nullptr, nullptr, &xmax, nullptr);
  EXPECT_EQ(xmax, -1e100);
}

TEST_F(GraphicTexts, BoxedNumberSitsInASquareOfItsHeight) {
  Begin(0, 0, 10, 10);
  // Height 0.3 at y scale 1: half height 0.8 x 0.3 = 0.24, one character:
  // half width 0.24; the box runs from (0.76, 0.76) to (1.24, 1.24).
  Draw_OLI_Boxed_Number(1, 1, 0.3, 7);
  // Record 24 carries the box as left, top, right, bottom. Four record-1 strokes follow, starting
  // at the lower left, and then the centred text (code 210) under a zero angle record 14.
  EXPECT_EQ(Records(),
            " 13 0.300000\n"
            " 30\n"
            " 20  0\n"
            " 24  0.760000 1.240000 1.240000 0.760000\n"
            " 1  0.760000 0.760000 0.760000 1.240000\n"
            " 1  0.760000 1.240000 1.240000 1.240000\n"
            " 1  1.240000 1.240000 1.240000 0.760000\n"
            " 1  1.240000 0.760000 0.760000 0.760000\n"
            " 14 0.000000 0\n"
            " 10 1.000000 1.000000 1.000000 1.000000 210 «7»\n"
            " 31\n"_cp);
}

TEST_F(GraphicTexts, LongerFramedTextsNarrowTheirBoxPerCharacter) {
  Begin(0, 0, 10, 10);
  // Height 0.5, scale 2: e = 0.8 x 0.5 / 2 = 0.2; three characters: half
  // width 0.2 x 0.8 x 3 = 0.48.
  Draw_OLI_Framed_Text_Thick(0, 0, 0.5, 2, "abc");
  const auto lines = Lines_Of(Records());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 4 2");
  // The thick variant starts with width record 4 (value 2). Record 24 spans x from -0.48 to 0.48
  // and y from 0.2 down to -0.2.
  EXPECT_EQ(lines[3], " 24  -0.480000 0.200000 0.480000 -0.200000");
}

TEST_F(GraphicTexts, OneCharacterCircleIsHalfAgainAsWide) {
  Begin(0, 0, 10, 10);
  // Height 0.3, scale 1: d = 1 x 0.3 x 1.52 x 1.5 = 0.684, r = 0.342.
  Draw_OLI_Numbered_Circle(1, 1, 0.3, 1, 3);
  const auto lines = Lines_Of(Records());
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[1], " 38 0   0");
  EXPECT_EQ(lines[2], " 20  0");
  EXPECT_EQ(lines[3], " 4 2");
  // The circle polygon starts at the centre plus r along x: 1 + 0.342 = 1.342.
  EXPECT_EQ(lines[4].rfind(" 18 32 1.342000 1.000000 ", 0), 0u);
  // The outline: 33 lines of the full circle, then the text.
  EXPECT_EQ(lines.size(), 5u + 33 + 3);
  EXPECT_EQ(lines[5 + 33 + 1], " 10 1.000000 1.000000 1.000000 1.000000 210 «3»"_cp);
  // Two characters: d = 2 x 0.3 x 1.52 = 0.912.
  Begin(0, 0, 10, 10);
  Draw_OLI_Circled_Text(0, 0, 0.3, 1, "12");
  EXPECT_EQ(Lines_Of(Records())[4].rfind(" 18 32 0.456000 0.000000 ", 0), 0u);
}

}  // namespace
