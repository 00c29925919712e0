// Print-list tables: reading "#SHOWTABLE" blocks, the bounds of the reader,
// the table sheet without a user and the table colours.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "host/hostolitable.h"
#include "host/hostsheet.h"
#include "testutil.h"

namespace {

struct TableOf {
  explicit TableOf(const std::string& bytes) : file(bytes), table(readOLITableFromFILE(file.get())) {}
  ~TableOf() { deleteOLITable(table); }
  FileWith file;
  OLITable* table;
};

}  // namespace

TEST(TableReader, ReadsTheErrorListTable) {
  TableOf t("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Erste Meldung\n Zweite Meldung\n#END_OF_TEXT\nrest\n");
  ASSERT_NE(t.table, nullptr);
  EXPECT_EQ(Count_OLI_Table_Headings(t.table), 0);
  EXPECT_EQ(Count_OLI_Table_Header_Rows(t.table), 0);
  ASSERT_EQ(Count_OLI_Table_Rows(t.table), 2);
  EXPECT_STREQ(Get_OLI_Table_Row(t.table, 0), "Erste Meldung");
  EXPECT_STREQ(Get_OLI_Table_Row(t.table, 1), "Zweite Meldung");
  EXPECT_EQ(Get_OLI_Table_Row(t.table, 2), nullptr);
  EXPECT_EQ(t.file.Rest(), "rest\n");  // the block end is read, nothing after it
}

TEST(TableReader, HeadingsSeparatorsAndThinLines) {
  TableOf t("\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n 1 1 -1 -1 2 0 0 0 0 0 0 0 2\n"
            " 10.000000 20.000000\n Kopf\n Zeile 1\n" +
            std::string(" ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"_cp) + " Zeile 2\r\n");
  ASSERT_NE(t.table, nullptr);
  ASSERT_EQ(Count_OLI_Table_Headings(t.table), 1);
  EXPECT_STREQ(Get_OLI_Table_Heading(t.table, 0), "Literatur und Normen:");
  EXPECT_EQ(Count_OLI_Table_Header_Rows(t.table), 1);
  ASSERT_EQ(Count_OLI_Table_Rows(t.table), 3);  // the thin line is no row
  EXPECT_STREQ(Get_OLI_Table_Row(t.table, 2), "Zeile 2");  // ends at the end of the file
}

TEST(TableReader, RefusesWhatIsNoTableOrBeyondItsBounds) {
  const char* refused[] = {
      "",
      "#SHOWPARA\n0x0\n4\n-1\n",
      "#SHOWTABLE\n",
      "#SHOWTABLE\n 0 0\n",                      // two heading counts
      "#SHOWTABLE\n 0 99 0\n",                   // more heading lines than a table has
      "#SHOWTABLE\n 0 -1 0\n0 0 -1 -1\n",
      "#SHOWTABLE\n 0 0 0\n 0 0\n",              // no layout line
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 5000\n",  // separator count out of range
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 1.0 2.0\n",  // fewer positions than announced
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 1.0 nan\n",   // a position that is not finite
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 1\n inf\n",
  };
  for (const char* bytes : refused) {
    TableOf t(bytes);
    EXPECT_EQ(t.table, nullptr) << bytes;
  }
}

TEST(TableReader, AnOverLongRowIsCut) {
  TableOf t("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + std::string(5000, 'x') + "\n kurz\n");
  ASSERT_NE(t.table, nullptr);
  ASSERT_EQ(Count_OLI_Table_Rows(t.table), 2);
  EXPECT_EQ(std::string(Get_OLI_Table_Row(t.table, 0)).size(), 999u);  // 1000 read, blank removed
  EXPECT_STREQ(Get_OLI_Table_Row(t.table, 1), "kurz");
}

TEST(TableSheet, EndsWithoutAUserAndKeepsTheCallersReturnFlag) {
  TableOf t("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Meldung\n#END_OF_TEXT\n");
  int flag = 1;  // set by a timer: must not end the table's wait, nor be lost
  Set_Prop_Sheet_ReturnFlag(&flag);
  const OLITableLayout layout = {512, 5, 5, 300, 200, 150, 100, {0, 0, 0, 0}};
  EXPECT_EQ(OLITablePropSheet("Fehlermeldungen", 0, t.table, &layout), 1);
  EXPECT_EQ(Get_Prop_Sheet_ReturnFlag(), &flag);
  Set_Prop_Sheet_ReturnFlag(nullptr);
  EXPECT_EQ(OLITablePropSheet("leer", 0, nullptr, nullptr), 0);
}

TEST(TableColours, SetColoursAreReadBack) {
  OLITableColours old, colours;
  ASSERT_EQ(getOLITableColours(&old), 1);
  colours = {21, 22, 23, 24};
  EXPECT_EQ(setOLITableColours(&colours), 1);
  OLITableColours read{};
  EXPECT_EQ(getOLITableColours(&read), 1);
  EXPECT_EQ(read.background, 21);
  EXPECT_EQ(read.header_background, 22);
  EXPECT_EQ(read.frame, 23);
  EXPECT_EQ(read.text, 24);
  EXPECT_EQ(getOLITableColours(nullptr), 0);
  setOLITableColours(&old);
}

TEST(TableReader, LayoutNumbersPositionsHeadingStylesAndLinesForTheViewer) {
  TableOf t("#SHOWTABLE\n 1 1 1\n gross\n Liste\n klein\n 1 1 -1 -1 2 0 0 0 0 0 0 0 2\n"
            " 5.000000 12.500000\n Kopf\n Einheit\n Zeile\n" +
            std::string(" ╬{╬L 0 -1 -1 0.5 0.5 }\n"_cp) + " letzte\n#END_OF_TEXT\n");
  ASSERT_NE(t.table, nullptr);
  EXPECT_EQ(Get_OLI_Table_Heading_Style(t.table, 0), 0);
  EXPECT_EQ(Get_OLI_Table_Heading_Style(t.table, 1), 1);
  EXPECT_EQ(Get_OLI_Table_Heading_Style(t.table, 2), 2);
  EXPECT_EQ(Get_OLI_Table_Heading_Style(t.table, 3), -1);
  ASSERT_EQ(Count_OLI_Table_Layout_Numbers(t.table), 13);
  EXPECT_EQ(Get_OLI_Table_Layout_Number(t.table, 1), 1);   // a unit row follows
  EXPECT_EQ(Get_OLI_Table_Layout_Number(t.table, 12), 2);  // the last extra number
  ASSERT_EQ(Count_OLI_Table_Positions(t.table), 2);
  EXPECT_DOUBLE_EQ(Get_OLI_Table_Position(t.table, 1), 12.5);
  EXPECT_EQ(Is_OLI_Table_Line_After(t.table, 2), 1);
  EXPECT_EQ(Is_OLI_Table_Line_After(t.table, 3), 0);
  EXPECT_EQ(Is_OLI_Table_Closed(t.table), 1);
}

TEST(TableReader, AnEmptyPositionLineIsNoRowAndAnotherBlockEndsAnOpenTable) {
  // Two columns without separators: " R U -1 -1 0" and an empty line.
  TableOf t("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n\n Kopf\n 1  2\n#SHOWPARA\n0x0\n");
  ASSERT_NE(t.table, nullptr);
  ASSERT_EQ(Count_OLI_Table_Rows(t.table), 2);
  EXPECT_STREQ(Get_OLI_Table_Row(t.table, 0), "Kopf");
  EXPECT_EQ(Is_OLI_Table_Closed(t.table), 0);
  EXPECT_EQ(t.file.Rest(), "#SHOWPARA\n0x0\n");  // left for the next block's reader
  // One column: the layout line has its count, no position line follows.
  TableOf one("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n Kopf\n 1\n#END_OF_TEXT\n");
  ASSERT_NE(one.table, nullptr);
  EXPECT_EQ(Count_OLI_Table_Rows(one.table), 2);
}
