// Tabbed rows: tab stops, cells at the margin, line ends after the last
// column, comparison rows with their failure mark, and a new table defined
// while one is open.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "itools/olirows.h"
#include "oliwriters.h"
#include "testutil.h"

namespace {

class TabbedRows : public ::testing::Test {
 protected:
  void SetUp() override { Restart_Print_List_Writers(); }
  void TearDown() override { Restart_Print_List_Writers(); }
  MemFile out;
};

const std::string kEnd = "#END_OF_TEXT\n0x0\n-1\n";

}  // namespace

TEST_F(TabbedRows, FirstCellAtTheMarginAndALineEndEveryThirdCell) {
  Set_OLI_Row_Columns_3(0.0, 4.0, 9.0);
  for (const char* cell : {"A", "B", "C", "D", "E", "F"}) Write_OLI_Row_Cell(out.get(), "%s", cell);
  End_OLI_Row_Table(out.get());
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 9\n-1\n" +
                            std::string(" A╬tB╬tC\n D╬tE╬tF\n"_cp) + kEnd);
  EXPECT_FALSE(Is_OLI_Row_Table_Open());
}

TEST_F(TabbedRows, WithoutACellAtTheMarginEveryCellTabs) {
  Set_OLI_Row_Style(3);
  Set_OLI_Row_Columns_2(1.0, 5.0);
  Write_OLI_Row_Cell(out.get(), "%d", 1);
  Write_OLI_Row_Cell(out.get(), "%d", 2);
  End_OLI_Row_Table(out.get());
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n3\n0x0 2\n2 1\n2 5\n-1\n" +
                            std::string(" ╬t1╬t2\n"_cp) + kEnd);
}

TEST_F(TabbedRows, NoTableNoCells) {
  EXPECT_EQ(Write_OLI_Row_Cell(out.get(), "x"), -1);
  Set_OLI_Row_Columns(0, nullptr);  // no columns: stays closed
  EXPECT_EQ(Write_OLI_Row_Cell(out.get(), "x"), -1);
  EXPECT_EQ(out.Text(), "");
}

TEST_F(TabbedRows, NewColumnsWhileOpenStartANewBlockWithTheirStops) {
  Set_OLI_Row_Columns_2(0.0, 3.0);
  Write_OLI_Row_Cell(out.get(), "A");
  Set_OLI_Row_Columns_2(0.0, 6.0);
  Write_OLI_Row_Cell(out.get(), "B");
  Write_OLI_Row_Cell(out.get(), "C");
  End_OLI_Row_Table(out.get());
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3\n-1\n A\n" + kEnd +
                            "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 6\n-1\n" +
                            std::string(" B╬tC\n"_cp) + kEnd);
}

TEST_F(TabbedRows, FailedComparisonRowIsBoldWithTheMark) {
  Set_OLI_Row_Columns_3(0.0, 5.0, 9.0);
  Write_OLI_Comparison_Row(out.get(), "Zug", "N", "%.1f", 12.0, '<', "%.1f", 20.0);
  Write_OLI_Comparison_Row_Marked(out.get(), "Druck", "N", "%.1f", 25.0, '>', "%.1f", 20.0, 0,
                                  "nicht ok");
  Write_OLI_Comparison_Row_Marked(out.get(), "Biegung", "M", "%.0f", 5.0, '<', "%.0f", 9.0, 1,
                                  "nicht ok");
  End_OLI_Row_Table(out.get());
  // The mark is a paragraph of its own, pulled up one line (the space of
  // -0.38 cm closes the row paragraph) and indented to the text width.
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 9\n-1\n" +
                std::string(" Zug╬tN╬t12.0 < 20.0\n Druck╬tN╬t╬b25.0 ╬b> ╬b20.0╬b  nicht ok\n"_cp) +
                "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 5\n2 9\n-1\n" +
                " ╬b!!\n"_cp + "#END_OF_TEXT\n0x4\n0x40\n7\n0x0 2\n2 5\n2 9\n-1\n" +
                " Biegung╬tM╬t5 < 9\n"_cp + kEnd);
}
