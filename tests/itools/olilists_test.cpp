// Notice lists in their print forms and framed box, the abbreviation list
// joined into lines or as a table, and the literature block, byte for byte;
// every list refuses entries beyond its size.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "itools/olilists.h"
#include "oliwriters.h"
#include "testutil.h"

namespace {

// Fixture for the notice, abbreviation and literature lists, which are global state; each test
// prints into its own in-memory file.
class Lists : public ::testing::Test {
 protected:
  // Restarting the print-list writers before each test means no test depends on entries, switches
  // or row styles left behind by an earlier one.
  void SetUp() override {
    Restart_Print_List_Writers();
  }
  // TearDown repeats the restart, so a test that stops at a failed assertion still leaves
  // restarted writers for the next test.
  void TearDown() override { SetUp(); }
  // Collects everything the list functions print; Text() returns the bytes for exact comparison
  // with the expected output.
  MemFile out;
};

// The header that every plain (untabbed) notice print starts with; the tests prepend it to the
// body they expect.
const std::string kPlainRows = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";


}  // namespace

// Form 2 numbers each entry by its index: the continuation at index 1 uses up number 1 but prints
// indented and without it, so the third entry shows 2. A leading '+' marks the continuation and is
// not printed.
TEST_F(Lists, NumberedFormCountsContinuationsWithoutANumber) {
  Reset_Notice_List(0);
  Add_Notice(0, "Erste %d", 1);
  Add_Notice(0, "+Fortsetzung");
  // The text goes in as an argument, not as the format, so its '%' reaches the output as it is.
  Add_Notice(0, "%s", "100% Dritte");
  EXPECT_EQ(Get_Notice_Count(0), 3);
  // Printing closes the list: Is_Notice_List_Open reports 0 afterwards, and adds fail until
  // Reset_Notice_List opens it again.
  Print_Notice_List_Text(0, 2, out.get());
  EXPECT_EQ(out.Text(), kPlainRows + "  0 Erste 1\n    Fortsetzung\n  2 100% Dritte\n#END_OF_TEXT\n");
  EXPECT_EQ(Is_Notice_List_Open(0), 0);
  EXPECT_EQ(Add_Notice(0, "zu spaet"), -1);  // closed until the next reset
}

TEST_F(Lists, OtherFormsAndBlankEntries) {
  // Indexed by form; slot 2 stays empty because the loop skips form 2, which the first test
  // covers. The blank entry of three spaces prints as a single blank line in every form.
  const char* expected[] = {
      " Text\n Weiter\n \n",
      " ╬/o╬r Text\n   Weiter\n \n",
      nullptr,
      " >>> Text !\n     Weiter !\n \n",
  };
  for (int form : {0, 1, 3}) {
    // Each pass resets list 4 and prints into its own MemFile, so no form's output runs into the
    // next one.
    Reset_Notice_List(4);
    Add_Notice(4, "Text");
    Add_Notice(4, "+Weiter");
    Add_Notice(4, "   ");
    MemFile f;
    Print_Notice_List_Text(4, form, f.get());
    // The expected text is written in UTF-8 and converted to the code page the writers emit; the
    // streamed form number shows which pass failed.
    EXPECT_EQ(f.Text(), kPlainRows + std::string(cp850::From_Utf8(expected[form])) +
                            "#END_OF_TEXT\n")
        << form;
  }
  // An empty list still writes the table header and the end marker.
  Reset_Notice_List(5);
  Print_Notice_List_Text(5, 0, out.get());
  EXPECT_EQ(out.Text(), kPlainRows + "#END_OF_TEXT\n");
}

TEST_F(Lists, SmallFormWritesSmallLines) {
  Reset_Notice_List(2);
  Add_Notice(2, "eins");
  Add_Notice(2, "+zwei");
  // Form 4 skips the table header and writes each entry as its own Para(3, ...) record, keeping
  // the continuation's '+'.
  Print_Notice_List_Text(2, 4, out.get());
  EXPECT_EQ(out.Text(), Para(3, "eins") + Para(3, "+zwei"));
}

TEST_F(Lists, LimitsOfTheNoticeLists) {
  // List 10 holds 100 entries, and Add_Notice returns the new count (k + 1). The 101st add fails
  // with -1 and leaves the count unchanged.
  Reset_Notice_List(10);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(Add_Notice(10, "n%d", k), k + 1);
  EXPECT_EQ(Add_Notice(10, "zu viel"), -1);
  EXPECT_EQ(Get_Notice_Count(10), 100);
  EXPECT_STREQ(Get_Notice(10, 99), "n99");
  EXPECT_STREQ(Get_Notice(10, 100), "?????");
  // Dropping more entries (150) than are stored empties the list without error.
  Drop_Notices(10, 150);
  EXPECT_EQ(Get_Notice_Count(10), 0);
  // List 11 accepts no entries and prints nothing, and a negative list number reports as not open.
  Reset_Notice_List(11);
  EXPECT_EQ(Add_Notice(11, "x"), -1);
  EXPECT_STREQ(Get_Notice(11, 0), "?????");
  EXPECT_EQ(Is_Notice_List_Open(-1), 0);
  Print_Notice_List_Text(11, 0, out.get());
  EXPECT_EQ(out.Text(), "");
}

TEST_F(Lists, TwoColumnListAsTabbedRows) {
  // Stops at 0 and 4 cm make list 3 a two-column list: each pair of entries becomes one tabbed
  // row. The stop at 0 is the margin, so the header lists a single stop ("0x0 1", "2 4").
  Reset_Notice_List_2(3, 0.0, 4.0);
  Add_Notice(3, "a");
  Add_Notice(3, "Abstand");
  Add_Notice(3, " ");
  Add_Notice(3, "b");
  Add_Notice(3, "Breite");
  Print_Notice_List_Text(3, 0, out.get());
  // The blank entry becomes 0.19 cm of space between the rows.
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n" +
                            std::string(" a╬tAbstand\n"_cp) +
                            "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 4\n-1\n" +
                            " b╬tBreite\n"_cp + "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Lists, FramedBoxAroundTheList) {
  Reset_Notice_List(1);
  Add_Notice(1, "Hinweis A");
  Add_Notice(1, "Hinweis B");
  Add_Notice(1, " ");
  // A width of -1.0 lets the box size itself from the longest entry ("Hinweis A", 9 characters).
  Print_Notice_List(out.get(), 1, -1.0);
  // height (2 + 0.8) x 0.38 + 1 x 0.38 = 1.444 cm, width 9 x 0.18 = 1.62 cm
  EXPECT_EQ(out.Text(),
            "#OLI_reserveSpaceCM 1.944000\n#OLI_storeYPosition 0\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.620000 0.000000 1.444000\n"
            " 1  0.000000 0.000000 0.000000 1.444000\n"
            " 1  0.000000 1.444000 1.620000 1.444000\n"
            " 1  1.620000 1.444000 1.620000 0.000000\n"
            " 1  1.620000 0.000000 0.000000 0.000000\n"
            " -1\n#OLI_restoreYPosition 0\n#OLI_setYPositionCM 1 0.190000\n"
            "#OLI_setMarginsCM 1 0.300000 0.000000\n" +
                kPlainRows + " Hinweis A\n Hinweis B\n \n#END_OF_TEXT\n" +
                "#OLI_setMarginsCM 1 0.000000 0.000000\n");
}

TEST_F(Lists, AbbreviationsJoinedIntoSmallLines) {
  const std::string x(60, 'x'), y(60, 'y'), z(60, 'z');
  // Add_OLI_Abbreviation returns the new count. A symbol that is already known returns 0, and the
  // first text is kept: "a" still prints x below.
  EXPECT_EQ(Add_OLI_Abbreviation("a", "%s", x.c_str()), 1);
  EXPECT_EQ(Add_OLI_Abbreviation("b", "%s", y.c_str()), 2);
  EXPECT_EQ(Add_OLI_Abbreviation("a", "anders"), 0);  // known symbol
  // The _F variant formats the symbol ("c%d" with 1 gives "c1"); its second argument is the
  // explanation text.
  EXPECT_EQ(Add_OLI_Abbreviation_F("c%d", z.c_str(), 1), 3);
  Print_OLI_Abbreviation_Lines(out.get());
  // 160 characters a line; each entry shows 1 + 3 + 60 + 5: two fit, the
  // third goes on; the last three blanks of a line are dropped.
  EXPECT_EQ(out.Text(), Para(3, "a╬r - "_cp + x + "╬r     b╬r - "_cp + y + "╬r  "_cp) +
                            Para(3, "c1╬r - "_cp + z + "╬r  "_cp) +
                            "#OLI_setYPositionCM 1 0.300000\n");
}

TEST_F(Lists, AbbreviationTableAndCounts) {
  Add_OLI_Abbreviation("f╬\\y╬r"_cp, "Streckgrenze");
  // Mark saves the current count (1). Restore drops every entry added since the mark, here "t" and
  // "b", so "t" can be added again as new.
  Mark_OLI_Abbreviations();
  Add_OLI_Abbreviation("t", "Dicke");
  Add_OLI_Abbreviation("b", "Breite");
  Restore_OLI_Abbreviations();
  EXPECT_EQ(Get_OLI_Abbreviation_Count(), 1);
  Add_OLI_Abbreviation("t", "Dicke");
  Set_OLI_Row_Style(5);
  Print_OLI_Abbreviation_Table(out.get());
  // Printing the table leaves the row style set before it unchanged.
  EXPECT_EQ(Get_OLI_Row_Style(), 5);
  // the symbol column is 2 shown characters wide: the tab stop at 3
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n" +
                            std::string(" f╬\\y╬r╬tStreckgrenze\n t╬tDicke\n"_cp) +
                            "#END_OF_TEXT\n0x0\n-1\n");
  // Dropping 5 entries when only 2 are stored empties the list.
  Drop_OLI_Abbreviations(5);
  EXPECT_EQ(Get_OLI_Abbreviation_Count(), 0);
  // With the switch at 0 the table prints no rows, only a 0.19 cm y-position shift.
  Set_OLI_Abbreviation_Switch(0);
  MemFile off;
  Print_OLI_Abbreviation_Table(off.get());
  EXPECT_EQ(off.Text(), "#OLI_setYPositionCM 1 0.190000\n");
}

TEST_F(Lists, AbbreviationsStopAtSeventyFive) {
  // The list holds 75 abbreviations, with each add returning the new count. The 76th fails with
  // -1.
  for (int k = 0; k < 75; ++k) EXPECT_EQ(Add_OLI_Abbreviation_F("s%d", "x", k), k + 1);
  EXPECT_EQ(Add_OLI_Abbreviation("neu", "zu viel"), -1);
  EXPECT_EQ(Get_OLI_Abbreviation_Count(), 75);
}

TEST_F(Lists, LiteratureBlockNumbersEachTextOnce) {
  // Add_OLI_Literature returns the entry's number. Adding a text already in the list returns its
  // first number (1) and adds nothing, so the block lists two entries.
  EXPECT_EQ(Add_OLI_Literature("EN 1993-1-8"), 1);
  EXPECT_EQ(Add_OLI_Literature("EN 1990"), 2);
  EXPECT_EQ(Add_OLI_Literature("EN 1993-1-8"), 1);
  Print_OLI_Literature(out.get());
  // A bold-free heading table comes first; the y position is then pulled up 0.8 cm, and the
  // numbered entries print between two conversion-flag records.
  EXPECT_EQ(out.Text(),
            "#OLI_reserveSpaceCM 1.430000\n"  // (2 + 3) x 0.286
            "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#OLI_setYPositionCM 1 -0.800000\n#OLI_setConvertionFlags 1\n"
            "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1990\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#OLI_setConvertionFlags 0\n");
}

TEST_F(Lists, LiteratureReferencesAndLimits) {
  // The _Ref variants add the literature text and put its number into the explanation through
  // "%d": "EN 1990" becomes [1] and "EN 1993-1-8" becomes [2].
  EXPECT_EQ(Add_OLI_Abbreviation_Ref("k", "Beiwert nach [%d]", "EN 1990"), 1);
  EXPECT_EQ(Add_OLI_Abbreviation_Ref_F("k%d", 2, "Beiwert nach [%d]", "EN 1993-1-8"), 2);
  MemFile lines;
  Print_OLI_Abbreviation_Lines(lines.get());
  EXPECT_EQ(lines.Text(), Para(3, "k╬r - Beiwert nach [1]╬r     k2╬r - Beiwert nach [2]╬r  "_cp) +
                              "#OLI_setYPositionCM 1 0.300000\n");
  // Numbers 3 to 20 fill the literature list. The 21st text returns 0, not -1, while a known text
  // still returns its number even though the list is full.
  for (int k = 3; k <= 20; ++k) EXPECT_EQ(Add_OLI_Literature(std::to_string(k).c_str()), k);
  EXPECT_EQ(Add_OLI_Literature("21"), 0);
  EXPECT_EQ(Add_OLI_Literature("EN 1990"), 1);
  EXPECT_EQ(Get_OLI_Literature_Count(), 20);
  // With the switch off, or after Clear_OLI_Literature, printing writes nothing, so out stays
  // empty through both prints.
  Set_OLI_Literature_Switch(0);
  Print_OLI_Literature(out.get());
  Set_OLI_Literature_Switch(1);
  Clear_OLI_Literature();
  Print_OLI_Literature(out.get());
  EXPECT_EQ(out.Text(), "");
}
