// Annotation marks: the double-arrow line with its text gap, the rebar
// position mark on exact records and its range checks, the section cut with
// and without its second end, and bold text in the plot file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_marks.h"

namespace {

class AnnotationMarks : public MonochromeGraphicTest {};

TEST_F(AnnotationMarks, DoubleArrowLineLeavesAGapForTheMiddleText) {
  Begin(-5, -5, 5, 5, 2.0, 2.0);
  // Scale 2: half gap g = 3 x 0.0625 / 2 = 0.09375 units, so the gap is
  // 0.1875 units = 0.375 cm = 3 x 0.0625 x 2 cm on paper around the middle
  // (2, 0) = (4, 0) cm.  Heads k = 0.35 / 2 units = 0.35 cm at +-18 degrees:
  // 0.35 cos 18 = 0.332870, 0.35 sin 18 = 0.108156.  Upper text 0.2 cm above
  // the middle, the middle text in the gap.
  Draw_OLI_Double_Arrow_Line(0, 0, 4, 0, "", "abc");
  EXPECT_EQ(Records(),
            " 30\n"
            " 6 0.017000\n"
            " 1  0.000000 0.000000 3.812500 0.000000\n"
            " 1  4.187500 0.000000 8.000000 0.000000\n"
            " 1  0.332870 0.108156 0.000000 0.000000\n"
            " 1  0.332870 -0.108156 0.000000 0.000000\n"
            " 1  7.667130 -0.108156 8.000000 0.000000\n"
            " 1  7.667130 0.108156 8.000000 0.000000\n"
            " 13 0.250000\n"
            " 14 0.000000 0\n"
            " 10 4.000000 0.200000 4.000000 0.200000 210 «»\n"
            " 14 0.000000 0\n"
            " 10 4.000000 0.000000 4.000000 0.000000 210 «abc»\n"
            " 31\n"_cp);
}

TEST_F(AnnotationMarks, DoubleArrowLineWithAnUpperTextIsWholeAndTextsOnBothSides) {
  Begin(-5, -5, 5, 5, 2.0, 2.0);
  Draw_OLI_Double_Arrow_Line(0, 0, 4, 0, "1.50 m", "x");
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[2], " 1  0.000000 0.000000 4.000000 0.000000");
  EXPECT_EQ(r[3], " 1  4.000000 0.000000 8.000000 0.000000");
  EXPECT_EQ(r[10], " 10 4.000000 0.200000 4.000000 0.200000 210 «1.50 m»"_cp);
  EXPECT_EQ(r[12], " 10 4.000000 -0.200000 4.000000 -0.200000 210 «x»"_cp);
}

TEST_F(AnnotationMarks, RebarMarkRecords) {
  Begin(-10, -10, 10, 10);
  // From (0, 0) to (5, 0), t = 0.1 cm at scale 1: the bar 0.1 beyond both
  // points; cross strokes from +6 t to -4.4 t across; ticks of half length
  // 1.5 x 0.4 sqrt 2 x t at 45 degrees: 0.06 in x and y.  Texts at the
  // middle (2.5, 0) plus 1.6 t, 4.8 t, -1.6 t and -4 t across; the diameter
  // sign at (2.5 - 8.48 t, 0.48 + 1.3 t) = (1.652, 0.61), written with one
  // decimal.  Diameter index 4 is 16 mm; 0.03 m cover is 3 cm.
  Draw_OLI_Rebar_Mark(0, 0, 5, 0, 0.1, 2, 4, 15, 13.4, 0.03, 2, 3);
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 1\n"
            " 38 0   0\n"
            " 1  -0.100000 0.000000 5.100000 0.000000\n"
            " 1  0.000000 0.600000 0.000000 -0.440000\n"
            " 1  5.000000 0.600000 5.000000 -0.440000\n"
            " 1  -0.060000 -0.060000 0.060000 0.060000\n"
            " 1  4.940000 -0.060000 5.060000 0.060000\n"
            " 13 0.210000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 2.500000 0.160000 2.500000 0.160000 210 «13.40 cm²»\n"
            " 27 1.7 0.6 %FONT%\\DURCHM.OCM\n"
            " 14 0.000000 0\n"
            " 10 2.500000 0.480000 2.500000 0.480000 210 «   16/15.0»\n"
            " 13 0.180000\n"
            " 14 0.000000 0\n"
            " 10 2.500000 -0.160000 2.500000 -0.160000 210 «C=3cm V=2»\n"
            " 14 0.000000 0\n"
            " 10 2.500000 -0.400000 2.500000 -0.400000 210 «BSt 500S Nr. 3»\n"
            " 31\n"_cp);
}

TEST_F(AnnotationMarks, RebarMarkNeedsFiveUnitsAndKnownIndices) {
  const struct {
    double x2;
    int grade;
    double diameter_index;
    int position;
    std::vector<std::string> texts;  // empty: nothing written at all
  } cases[] = {
      {4.9, 2, 4, 3, {}},  // 4.9^2 = 24.01 < 25
      {5.0, 0, 0, 0, {"11.00 cm²"_cp, "   6/15.0", "C=3cm V=2", "BSt 220/340"}},
      {5.0, 1, 3.9999, 1, {"11.00 cm²"_cp, "   16/15.0", "C=3cm V=2", "BSt 420S Nr. 1"}},
      {5.0, 1, 10, 1, {"11.00 cm²"_cp, "   0/15.0", "C=3cm V=2", "BSt 420S Nr. 1"}},
      {5.0, 3, 4, 1, {}},
      {5.0, -1, 4, 1, {}},
      {5.0, 2, 12, 1, {}},
      {5.0, 2, -0.5, 1, {}},
  };
  for (const auto& c : cases) {
    Begin(-10, -10, 10, 10);
    Draw_OLI_Rebar_Mark(0, 0, c.x2, 0, 0.1, c.grade, c.diameter_index, 15, 11, 0.03, 2, c.position);
    if (c.texts.empty())
      EXPECT_EQ(Records(), "") << c.x2 << " " << c.grade << " " << c.diameter_index;
    else
      EXPECT_EQ(Texts(), c.texts) << c.grade << " " << c.diameter_index;
  }
}

TEST_F(AnnotationMarks, SectionCutRecords) {
  Begin(-10, -10, 10, 10);
  // d = 0.5 at scale 1: strokes 2 d = 1 up from both ends to A = (0, 1) and
  // B = (4, 1); arrows a = -0.26 (d > 0): corners P + a (cos 120, sin 120)
  // = P + (0.13, -0.225167) and P + a (cos 60, sin 60) = P + (-0.13,
  // -0.225167); letters (1 + 0.5) x 0.0925926 = 0.138889 beyond A and B.
  Draw_OLI_Section_Cut(0, 0, 4, 0, 0.5, "A", "B");
  EXPECT_EQ(Records(),
            " 30\n"
            " 6 0.025000\n"
            " 38 4 0.2 0.07 0.008 0.07 0\n"
            " 1  0.000000 1.000000 0.000000 0.000000\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  4.000000 0.000000 4.000000 1.000000\n"
            " 20  64\n"
            " 38 0   0\n"
            " 18 3 0.000000 1.000000 0.130000 0.774833 -0.130000 0.774833 \n"
            " 18 3 4.000000 1.000000 4.130000 0.774833 3.870000 0.774833 \n"
            " 13 0.250000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 0.000000 1.138889 0.000000 1.138889 210 «A»\n"
            " 14 0.000000 0\n"
            " 10 4.000000 1.138889 4.000000 1.138889 210 «B»\n"
            " 31\n"_cp);
}

TEST_F(AnnotationMarks, SectionCutWithoutSecondLetterOrFillsLeavesThoseOut) {
  Begin(-10, -10, 10, 10);
  Draw_OLI_Section_Cut(0, 0, 4, 0, 0.5, "A", nullptr);
  auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[4], " 1  0.000000 0.000000 4.000000 0.000000");  // the cut line still
  EXPECT_EQ(r[5], " 20  64");
  EXPECT_EQ(r[7], " 18 3 0.000000 1.000000 0.130000 0.774833 -0.130000 0.774833 ");
  EXPECT_EQ(Texts(), std::vector<std::string>{"A"});

  Begin(-10, -10, 10, 10);
  Set_OLI_Fill_Patterns_On(0);
  // d < 0: the strokes and the letters on the other side.
  Draw_OLI_Section_Cut(0, 0, 4, 0, -0.5, "A", "");
  // The empty second letter still has its stroke, but no text.
  r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[3], " 1  0.000000 -1.000000 0.000000 0.000000");
  EXPECT_EQ(r[5], " 1  4.000000 0.000000 4.000000 -1.000000");
  EXPECT_EQ(r[6], " 20  0");
  EXPECT_EQ(r[7], " 38 0   0");
  EXPECT_EQ(r[11], " 10 0.000000 -1.138889 0.000000 -1.138889 210 «A»"_cp);
}

TEST_F(AnnotationMarks, BoldTextIsWrittenFourTimesInOnePlotGroup) {
  Begin_With_Plot(0, 0, 10, 10);
  EXPECT_EQ(Draw_OLI_Bold_Text(1, 1, "B"), 0);
  EXPECT_EQ(Records(),
            " 2 1.000000 1.000000 «B»\n"
            " 2 1.010000 1.000000 «B»\n"
            " 2 1.000000 1.010000 «B»\n"
            " 2 1.010000 1.010000 «B»\n"_cp);
  EXPECT_EQ(Plot(),
            "-opengroup\n"
            "-text / 1 2 0 2 1 7 1.000000 1.000000 0. 1.2 0. 0.\n    «B»\n"
            "-text / 1 2 0 2 1 7 1.010000 1.000000 0. 1.2 0. 0.\n    «B»\n"
            "-text / 1 2 0 2 1 7 1.000000 1.010000 0. 1.2 0. 0.\n    «B»\n"
            "-text / 1 2 0 2 1 7 1.010000 1.010000 0. 1.2 0. 0.\n    «B»\n"
            "-closegroup\n"_cp);
}

}  // namespace
