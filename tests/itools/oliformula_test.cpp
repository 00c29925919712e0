// Formula lines, small and large lines, tabbed lines, check lines and
// comparison texts, byte for byte, in text and in graphic heading mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "oliwriters.h"
#include "testutil.h"

namespace {

// kRed and kOff are the byte strings the undeterminable-value tests expect to surround a relation
// sign; they are kept as std::string so the expected texts can be built by concatenation.
const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kOff = "\xCE{C 768}";

// Each test gets its own MemFile out, and Restart_Print_List_Writers runs both before and after
// it, so every test starts from the state a restart leaves, whatever settings an earlier test
// changed.
class FormulaLines : public ::testing::Test {
 protected:
  void SetUp() override { Restart_Print_List_Writers(); }
  void TearDown() override { Restart_Print_List_Writers(); }
  MemFile out;
};


}  // namespace

// With trimming on, 12.500 prints as 12.5 and 3.000 as 3. With trimming off, both keep three
// decimals. The square and cube bytes come out as the power escapes ╬/2╬r and ╬/3╬r.
TEST_F(FormulaLines, TrailingZerosAndPowersInTheFormulaStyle) {
  Set_OLI_Trim_Zeros(1);
  Print_OLI_Formula(out.get(), "A = %.3f cm%c + %.3f m%c", 12.5, OLI_SQUARE_BYTE, 3.0,
                    OLI_CUBE_BYTE);
  // The trim setting lasts until it is changed, so it is turned off before the second line is
  // printed.
  Set_OLI_Trim_Zeros(0);
  Print_OLI_Formula(out.get(), "A = %.3f cm%c + %.3f", 12.5, OLI_SQUARE_BYTE, 3.0);
  EXPECT_EQ(out.Text(), Para(7, "A = 12.5 cm╬/2╬r + 3 m╬/3╬r"_cp) +
                            Para(7, "A = 12.500 cm╬/2╬r + 3.000"_cp));
}

TEST_F(FormulaLines, APowerInsideBoldReopensTheBold) {
  Set_OLI_Formula_Style(4);
  const std::string text = "╬bW = 5 cm"_cp + std::string(1, OLI_SQUARE_BYTE) + "╬r und ╬\\x"_cp +
                           OLI_SQUARE_BYTE + "╬r"_cp;
  Print_OLI_Formula(out.get(), "%s", text.c_str());
  EXPECT_EQ(out.Text(), Para(4, "╬bW = 5 cm╬/2╬r╬b╬r und ╬\\x╬/2╬r╬\\╬r"_cp));
}

// Only zeros in the fraction of a number with a digit before its point are trimmed, and a point
// left with no digits goes too: "2.000" becomes "2" and "0.0" becomes "0". ".500" has no leading
// digit and "7.1.1" has two points, so both stay. In "1.050e-03" only the mantissa loses its zero.
TEST(TrailingZeros, OnlyFractionsOfNumbers) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12.500", "12.5"},     {"2.000 kN", "2 kN"},  {"7.10 und 0.0", "7.1 und 0"},
      {"Abs. 5. Satz", "Abs. 5. Satz"},  // sentence ends stay
      {".500", ".500"},       {"x 1.0", "x 1"},      {"1.050e-03", "1.05e-03"},
      {"7.1.1", "7.1.1"},     {"", ""},
  };
  for (const auto& c : cases) {
    char text[64];
    // Trimming works in place, so each case is first copied into a writable 64-byte buffer.
    std::snprintf(text, sizeof text, "%s", c.in);
    Trim_OLI_Number_Zeros(text);
    EXPECT_STREQ(text, c.out) << c.in;
  }
}

// In heading mode 334, each formula line is written as a one-line #SHOWTABLE block closed by
// #END_OF_TEXT, followed by a -0.601133 cm y step. The ╬_ line also gets an empty second row and a
// -0.38 step. The small and large lines use different table headers and steps of -0.85 and -0.9.
// The large line's trailing newline does not show.
TEST_F(FormulaLines, GraphicHeadingModeWritesOneLineTables) {
  Set_OLI_Heading_Mode(334);
  Print_OLI_Formula(out.get(), "N = %d kN", 5);
  Print_OLI_Formula(out.get(), "%s", "╬_Gurt:╬r"_cp);
  Print_OLI_Small_Line(out.get(), "klein");
  Print_OLI_Large_Line(out.get(), "gross\n");
  EXPECT_EQ(out.Text(),
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n N = 5 kN\n#END_OF_TEXT\n"
            "#OLI_setYPositionCM 1 -0.601133\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" +
                std::string(" ╬_Gurt:╬r\n"_cp) +
                " \n#END_OF_TEXT\n"
                "#OLI_setYPositionCM 1 -0.380000\n#OLI_setYPositionCM 1 -0.601133\n"
                "#SHOWTABLE\n 0 0 1\n klein\n 0 0 0 0\n#OLI_setYPositionCM 1 -0.850000\n"
                "#SHOWTABLE\n 1 0 0\n gross\n 0 0 0 0\n#OLI_setYPositionCM 1 -0.900000\n");
}

TEST_F(FormulaLines, SmallLinesFollowTheirSwitch) {
  Print_OLI_Small_Line(out.get(), "%s", "100% klein");  // a text, not a format
  // Once the switch is 0, Print_OLI_Small_Line writes nothing and returns -1, while
  // Print_OLI_Small_Line_Always still prints. That is why "weg" is missing from the expected text.
  Set_OLI_Small_Line_Switch(0);
  EXPECT_EQ(Print_OLI_Small_Line(out.get(), "weg"), -1);
  Print_OLI_Small_Line_Always(out.get(), "immer");
  Print_OLI_Large_Line(out.get(), "gross");
  EXPECT_EQ(Set_OLI_Small_Line_Switch(1), 0);  // still off after the call that forced it
  EXPECT_EQ(out.Text(), Para(3, "100% klein") + Para(3, "immer") + Para(5, "gross"));
  // A null file makes the print return -1.
  EXPECT_EQ(Print_OLI_Formula(nullptr, "x"), -1);
}

// The tab stop 6.5 appears as the single stop "2 6.5" in the paragraph header. ╬t in the format is
// the tab before "y = 355", and the ╬\y╬r argument is copied into the line unchanged.
TEST_F(FormulaLines, TabbedLineHasOneStop) {
  Print_OLI_Tabbed_Line_F(out.get(), 6.5, "f%s╬ty = %d"_cp, "╬\\y╬r"_cp, 355);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 6.5\n-1\n" +
                            std::string(" f╬\\y╬r╬ty = 355\n"_cp) + "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(FormulaLines, VersionLineWithoutVersionFileNamesTheFolder) {
  ScopedEnv exec("EXEC", nullptr);
  Print_OLI_Version_Line(out.get(), "hohlprofil");
  // 23 characters: 0 - 0.13333 x 23 + 17 + 1 = 14.93341 cm
  EXPECT_EQ(out.Text(), "#OLI_setMarginsCM 1 14.933410 0.000000\n" +
                            Para(3, "HOHLPROFIL Version: ???") +
                            "#OLI_setMarginsCM 1 0.000000 0.000000\n");
}

// 1.004 and 1.0 round alike at two decimals, giving '='. 0.995 is 0.005 below 1.0, within the
// tolerance 0.01, giving about-equal. 0.9 is 0.1 below, beyond it, giving '<'. Compare_Rounded
// puts 2.006 at 2.01 > 2.00, and NaN gives '?'.
TEST_F(FormulaLines, ComparisonsRoundedAndWithTolerance) {
  EXPECT_EQ(Compare_With_Tolerance(1.004, 1.0, 2, 0.01), '=');
  EXPECT_EQ(Compare_With_Tolerance(0.995, 1.0, 3, 0.01), OLI_FONT_ABOUT_EQUAL);
  EXPECT_EQ(Compare_With_Tolerance(0.9, 1.0, 3, 0.01), '<');
  EXPECT_EQ(Compare_With_Tolerance(1.2, 1.0, 3, 0.5), '>');  // only '<' turns into about equal
  EXPECT_EQ(Compare_Rounded(2.004, 2.0, 2), '=');
  EXPECT_EQ(Compare_Rounded(2.006, 2.0, 2), '>');
  EXPECT_EQ(Compare_Rounded(NAN, 2.0, 2), '?');
}

// The fifth argument picks the appended value in these cases. With 1, a is appended when a < b,
// and with 3, b is appended. With 2, a is appended when a > b, and with 4, b is appended.
// Otherwise nothing is appended. Name and unit are copied as text, so "%s" and "%d" stay.
TEST(Comparisons, ComparisonTextWithTheGoverningValue) {
  EXPECT_STREQ(Format_Comparison_Text(1.5, 2.0, 2, 0.0, 1, "N", "kN"),
               "1.50 kN < 2.00 kN  \x88 N = 1.50 kN");
  EXPECT_STREQ(Format_Comparison_Text(1.5, 2.0, 1, 0.0, 3, "N%s", nullptr),
               "1.5 < 2.0  \x88 N%s = 2.0");  // the name is text
  EXPECT_STREQ(Format_Comparison_Text(3.0, 2.0, 1, 0.0, 2, "M", nullptr), "3.0 > 2.0  \x88 M = 3.0");
  EXPECT_STREQ(Format_Comparison_Text(3.0, 2.0, 1, 0.0, 4, "M", "%d"), "3.0 %d > 2.0 %d  \x88 M = 2.0 %d");
  EXPECT_STREQ(Format_Comparison_Text(3.0, 2.0, 1, 0.0, 1, "M", nullptr), "3.0 > 2.0");
}

TEST(Comparisons, GoverningValueIsDecidedOnTheRoundedValues) {
  // 1.004 - 1.0 rounds to 0.00 at two decimals: the values print alike and
  // neither governs; 1.006 - 1.0 rounds to 0.01.
  EXPECT_STREQ(Format_Comparison_Text(1.004, 1.0, 2, 0.0, 2, "M", nullptr), "1.00 = 1.00");
  // 0.996 rounds up to 1.00, so the values print alike and mode 1 appends nothing.
  EXPECT_STREQ(Format_Comparison_Text(0.996, 1.0, 2, 0.0, 1, "M", nullptr), "1.00 = 1.00");
  EXPECT_STREQ(Format_Comparison_Text(1.006, 1.0, 2, 0.0, 2, "M", nullptr),
               "1.01 > 1.00  \x88 M = 1.01");
}

// NaN prints as "n.e." and an infinity keeps its sign byte. The relation sign is wrapped in ╬H…╬r
// between kRed and kOff.
TEST_F(FormulaLines, UndeterminableValuesPrintAsNotDeterminableWithTheRedSign) {
  const std::string red_greater = kRed + "\xCEH>\xCEr" + kOff;
  const struct {
    double a, b;
    int n;
    const char* unit;
    std::string text;  // no governing value follows
  } cases[] = {
      {NAN, 1.0, 2, nullptr, "n.e. " + red_greater + " 1.00"},
      {1.0, NAN, 2, "kN", "1.00 kN " + red_greater + " n.e. kN"},
      {INFINITY, 1.0, 1, nullptr, "\xEC " + red_greater + " 1.0"},  // the infinity sign stays
      {0.5, -INFINITY, 1, nullptr, "0.5 " + red_greater + " -\xEC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_Comparison_Text(c.a, c.b, c.n, 0.0, 1, "U", c.unit), c.text) << c.text;
  }
  char text[128];
  // For a failed ">=", the shown sign is '<', and the limit is appended with two spaces on each
  // side of the \x88 byte.
  EXPECT_EQ(Format_Check_Comparison("N", NAN, ">=", 1.0, 2, text, sizeof text), 0);
  EXPECT_EQ(text, "n.e. " + kRed + "\xCEH<\xCEr" + kOff + " 1.00  \x88  N = 1.00");
}

// The return is 1 when the relation holds, and only a failure appends the limit. "=<" and "=>" are
// accepted for "<=" and ">=", and "<" fails when the values are equal.
TEST(Comparisons, CheckComparisonAppendsTheLimitWhenItFails) {
  char text[64];
  EXPECT_EQ(Format_Check_Comparison("N", 1.2, "<=", 1.0, 2, text, sizeof text), 0);
  EXPECT_STREQ(text, "1.20 > 1.00  \x88  N = 1.00");
  EXPECT_EQ(Format_Check_Comparison("N", 1.0, "=<", 1.0, 2, text, sizeof text), 1);
  EXPECT_STREQ(text, "1.00 = 1.00");
  EXPECT_EQ(Format_Check_Comparison("N", 1.0, "<", 1.0, 2, text, sizeof text), 0);
  EXPECT_EQ(Format_Check_Comparison("N", 1.5, "=>", 1.0, 2, text, sizeof text), 1);
  EXPECT_EQ(Format_Check_Comparison("N", 1.5, "!=", 1.0, 2, text, sizeof text), 0);
  char small[8];
  // An 8-byte target leaves room for 7 characters and the terminator.
  EXPECT_EQ(Format_Check_Comparison("N", 123456.0, "<=", 1.0, 2, small, sizeof small), 0);
  EXPECT_STREQ(small, "123456.");  // cut to the target
}

TEST(Comparisons, NotDeterminableValuesNeverPass) {
  // For every relation, NaN on either side and an infinite value each make the check fail.
  for (const char* relation : {"<=", ">=", "<", ">"}) {
    EXPECT_EQ(OLI_Relation_Holds(NAN, relation, 1.0, 2), 0) << relation;
    EXPECT_EQ(OLI_Relation_Holds(INFINITY, relation, 1.0, 2), 0) << relation;
    EXPECT_EQ(OLI_Relation_Holds(0.5, relation, NAN, 2), 0) << relation;
  }
}

// A failed check reserves 0.76 cm and bolds both the comparison and the failure note. It then
// steps back 0.38 cm and prints "!!" in bold behind a 17 cm left margin before resetting the
// margins.
TEST_F(FormulaLines, FailedCheckLineIsBoldWithTheMarkAtTheEdge) {
  EXPECT_EQ(Print_OLI_Check_Line(out.get(), "Ausnutzung", 1.2, "<=", 1.0, 2, "(Tabelle 7.2)",
                                 "ok", "nicht ok"),
            0);
  EXPECT_EQ(out.Text(), "#OLI_reserveSpaceCM 0.760000\n" +
                            Para(7, "Ausnutzung ╬b1.20 > 1.00╬r (Tabelle 7.2) ╬bnicht ok"_cp) +
                            "#OLI_setYPositionCM 1 -0.380000\n"
                            "#OLI_setMarginsCM 1 17.000000 0.000000\n" +
                            Para(7, "╬b!!"_cp) + "#OLI_setMarginsCM 1 0.000000 0.000000\n");
}

// A pass returns 1 and a failure returns 0. With an empty reference, two spaces stand between the
// comparison and the note.
TEST_F(FormulaLines, CheckLineWithoutMark) {
  // passed: the note, no bold, no mark
  EXPECT_EQ(Print_OLI_Check_Line(out.get(), "Ausnutzung", 0.8, "<=", 1.0, 2, "", "ok", "x"), 1);
  // failed without a failure note: bold, but no mark
  EXPECT_EQ(Print_OLI_Check_Line(out.get(), "U", 1.2, "<=", 1.0, 2, "", "ok", nullptr), 0);
  EXPECT_EQ(out.Text(), "#OLI_reserveSpaceCM 0.760000\n" +
                            Para(7, "Ausnutzung 0.80 < 1.00╬r  ok"_cp) +
                            "#OLI_reserveSpaceCM 0.760000\n" +
                            Para(7, "U ╬b1.20 > 1.00╬r  ╬b"_cp));
}

// A NaN utilisation still counts as failed, so the bold span holds "n.e." and the kRed-wrapped
// sign, and the "!!" mark follows.
TEST_F(FormulaLines, UndeterminableUtilisationShowsNotDeterminable) {
  EXPECT_EQ(Print_OLI_Check_Line(out.get(), "Ausnutzung", NAN, "<=", 1.0, 2, "(Tabelle 7.2)",
                                 "ok", "nicht ok"),
            0);
  EXPECT_EQ(out.Text(), "#OLI_reserveSpaceCM 0.760000\n" +
                            Para(7, "Ausnutzung ╬bn.e. "_cp + kRed + "╬H>╬r"_cp + kOff +
                                        " 1.00╬r (Tabelle 7.2) ╬bnicht ok"_cp) +
                            "#OLI_setYPositionCM 1 -0.380000\n"
                            "#OLI_setMarginsCM 1 17.000000 0.000000\n" +
                            Para(7, "╬b!!"_cp) + "#OLI_setMarginsCM 1 0.000000 0.000000\n");
}

// Each query reports whether its span was opened before the given offset and not closed there by
// ╬r. ╬r closes bold, while the later ╬_ is still open at the end. A null text gives 0.
TEST(Attributes, OpenAttributesBeforeAPosition) {
  const std::string text = "a╬bb╬/c╬r d╬_e"_cp;
  const int end = static_cast<int>(text.size());
  EXPECT_EQ(Is_OLI_Bold_Open(text.c_str(), 4), 1);
  EXPECT_EQ(Is_OLI_Bold_Open(text.c_str(), end), 0);  // ╬r after it
  EXPECT_EQ(Is_OLI_Superscript_Open(text.c_str(), 7), 1);
  EXPECT_EQ(Is_OLI_Underscore_Open(text.c_str(), end), 1);
  EXPECT_EQ(Is_OLI_Subscript_Open(text.c_str(), end), 0);
  EXPECT_EQ(Is_OLI_S_Span_Open(nullptr, 3), 0);
}

// The replacement is cut to the buffer: 6 bytes hold 5 characters, so "12345" becomes "1234" and
// the following "b" is lost.
TEST(Attributes, ReplacementIsCutToTheSize) {
  char text[12] = "ab\xFD" "cd";
  Replace_Keeping_Attributes(text, "\xFD", "<sup>", sizeof text);
  EXPECT_STREQ(text, "ab<sup>cd");
  char tiny[6] = "a\xFD" "b";
  Replace_Keeping_Attributes(tiny, "\xFD", "12345", sizeof tiny);
  EXPECT_STREQ(tiny, "a1234");
}

// The result is the length of the escape at the start of the text. A brace escape runs through its
// closing brace, or to the end if unclosed. A lone ╬ counts 1, and text that does not start with
// ╬, or a null text, gives 0.
TEST(Attributes, EscapeLengths) {
  const struct {
    const char* text;
    int length;
  } cases[] = {
      {"╬bx"_cp, 2},        {"╬{C 768}x"_cp, 8}, {"╬{C 1"_cp, 5},  // unclosed: to the end
      {"╬"_cp, 1},          {"x╬b"_cp, 0},       {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(OLI_Escape_Length(c.text), c.length) << c.length;
}

// At most 4 visible characters are copied, but every escape is kept, including ╬r and ╬{C 768}
// from beyond the cut. The 5-byte target then limits "abcdef" to 4 characters.
TEST(Attributes, VisibleCopyKeepsEveryEscape) {
  char text[32];
  Copy_Visible_Text(text, sizeof text, "╬bLangname╬r und ╬{C 768}mehr"_cp, 4);
  EXPECT_STREQ(text, "╬bLang╬r╬{C 768}"_cp);  // the bold span still closes
  char small[5];
  Copy_Visible_Text(small, sizeof small, "abcdef", 10);
  EXPECT_STREQ(small, "abcd");
}
