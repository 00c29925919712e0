// Leader texts: leader, underline and text on exact records, the leader to
// the far end, underlines of blank texts, the flag triangle, the falling
// window and the plot selections; texts are plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_leader.h"

namespace {

class LeaderTexts : public MonochromeGraphicTest {};

TEST_F(LeaderTexts, LeaderTextRecords) {
  Begin(-20, -20, 20, 20);
  // h = 0.3 at scale 1; "Kopf" after cutting its blanks: n = 4, the
  // underline (4 + 1) 0.3 = 1.5 long from (1, 1); p2 is nearer to p1 than
  // the far end (2.5, 1): the leader ends at p2 and the text starts 0.6 h
  // after it, 0.2 h above the underline, aligned by (2, 3).
  Draw_OLI_Leader_Text(0, 0, 1, 1, 0.3, "%s  ", "Kopf");
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 1\n"
            " 38 0   0\n"
            " 1  0.000000 0.000000 1.000000 1.000000\n"
            " 1  1.000000 1.000000 2.500000 1.000000\n"
            " 14 0.000000 0\n"
            " 10 1.180000 1.060000 1.180000 1.060000 225 «Kopf»\n"
            " 31\n"_cp);
}

TEST_F(LeaderTexts, ALeaderFromFarRightEndsAtTheUnderlinesFarEnd) {
  Begin(-20, -20, 20, 20);
  // p1 = (10, 1) is 9 from p2 but 7.5 from the far end (2.5, 1): the leader
  // goes there and the text is right-aligned 0.6 h before it.
  Draw_OLI_Leader_Text(10, 1, 1, 1, 0.3, "Kopf");
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[3], " 1  10.000000 1.000000 2.500000 1.000000");
  EXPECT_EQ(r[4], " 1  1.000000 1.000000 2.500000 1.000000");
  EXPECT_EQ(r[6], " 10 2.320000 1.060000 2.320000 1.060000 228 «Kopf»"_cp);
}

TEST_F(LeaderTexts, BlankTextsKeepAnUnderlineOfTheirOwn) {
  // n = 0: (0 + 1) h = 0.3, flagged (0 + 2) 0.82 h = 0.492.
  Begin(-20, -20, 20, 20);
  Draw_OLI_Leader_Text(0, 0, 1, 1, 0.3, "   ");
  EXPECT_EQ(Lines_Of(Records())[4], " 1  1.000000 1.000000 1.300000 1.000000");
  Begin(-20, -20, 20, 20);
  Draw_OLI_Flagged_Leader_Text(0, 0, 1, 1, 1, 0.3, "%s", " ");
  EXPECT_EQ(Lines_Of(Records())[5], " 1  1.000000 1.000000 1.492000 1.000000");
}

TEST_F(LeaderTexts, FlaggedLeaderTextRecords) {
  Begin(-20, -20, 20, 20);
  // n = 4: the underline (4 + 2) 0.82 x 0.3 = 1.476; the text 0.1 h after
  // p2 at y2 + 0.2 h = 1.06; the flag from x2 + 0.96 n h = 2.152, h wide
  // and h high.
  Draw_OLI_Flagged_Leader_Text(0, 0, 1, 1, 0, 0.3, "%s", "Kopf");
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 1\n"
            " 38 0   0\n"
            " 13 0.300000\n"
            " 1  0.000000 0.000000 1.000000 1.000000\n"
            " 1  1.000000 1.000000 2.476000 1.000000\n"
            " 14 0.000000 0\n"
            " 10 1.030000 1.060000 1.030000 1.060000 225 «Kopf»\n"
            " 20  1\n"
            " 18 3 2.152000 1.060000 2.452000 1.060000 2.152000 1.360000 \n"
            " 4 2\n"
            " 1  2.152000 1.060000 2.452000 1.060000\n"
            " 1  2.452000 1.060000 2.152000 1.360000\n"
            " 1  2.152000 1.060000 2.152000 1.360000\n"
            " 31\n"_cp);
  // Kind 1: no flag.
  Begin(-20, -20, 20, 20);
  Draw_OLI_Flagged_Leader_Text(0, 0, 1, 1, 1, 0.3, "%s", "Kopf");
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[8], " 20  1");
  EXPECT_EQ(r[9], " 31");
}

TEST_F(LeaderTexts, AFallingWindowPutsTextAndFlagBelow) {
  Begin(-20, 20, 20, -20);  // y1 above y2
  Draw_OLI_Leader_Text(0, 0, 1, 1, 0.3, "A");
  EXPECT_EQ(Lines_Of(Records())[6], " 10 1.180000 0.940000 1.180000 0.940000 225 «A»"_cp);
  Begin(-20, 20, 20, -20);
  Draw_OLI_Flagged_Leader_Text(0, 0, 1, 1, 0, 0.3, "A");
  const auto r = Lines_Of(Records());
  ASSERT_GE(r.size(), 10u);
  EXPECT_EQ(r[7], " 10 1.030000 0.940000 1.030000 0.940000 225 «A»"_cp);
  // T1 = (1 + 0.288, 0.94), T2 0.3 to the right, T3 0.3 below.
  EXPECT_EQ(r[9], " 18 3 1.288000 0.940000 1.588000 0.940000 1.288000 0.640000 ");
}

TEST_F(LeaderTexts, TextsAreFormattedOnceAndWrittenAsTheyAre) {
  Begin(-20, -20, 20, 20);
  Draw_OLI_Leader_Text(0, 0, 1, 1, 0.3, "%d%%", 100);
  Draw_OLI_Flagged_Leader_Text(0, 0, 1, 1, 1, 0.3, "%s", "50% %d");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"100%", "50% %d"}));
}

TEST_F(LeaderTexts, ThePlotTakesThinLinesAndTheMiddleFont) {
  Begin_With_Plot(-20, -20, 20, 20);
  Set_Plot_Pen(4);
  Draw_OLI_Leader_Text(0, 0, 1, 1, 0.3, "A");
  EXPECT_EQ(Plot(),
            "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
            "-point @2 1.000000 1.000000\n"
            "-line @2 ( @3 1.000000 1.000000 ) #4 0 0 1 0.0\n"
            "-point @4 1.600000 1.000000\n"
            "-text / 1 2 4 2 1 7 1.180000 1.060000 0.000000 1.2 0. 0.\n"
            "    «A»\n"_cp);
  EXPECT_EQ(Get_Plot_Pen(), 4);
  EXPECT_EQ(Get_Plot_Font(), 0);
}

}  // namespace
