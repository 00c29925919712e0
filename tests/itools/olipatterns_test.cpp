// The fill-pattern sample sheet: its title line, the first cell record by
// record, 65 numbered cells six a row, and the temporary print list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/cp850.h"
#include "itools/oligraphic.h"
#include "itools/olipatterns.h"
#include "jovlib/basepath.h"
#include "oliwriters.h"
#include "testutil.h"

namespace {

class PatternSheet : public ::testing::Test {
 protected:
  void SetUp() override { Restart_Print_List_Writers(); }
  void TearDown() override { Restart_Print_List_Writers(); }
  MemFile out;
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(PatternSheet, TitleWindowAndTheFirstCell) {
  Write_OLI_Fill_Pattern_Sheet(out.get());
  const std::string text = out.Text();
  const std::string head =
      "\n#SHOWPARA\n0x0\n7\n-1\n" +
      std::string(" ╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n"_cp) +
      "#END_OF_TEXT\n0x0\n-1\n"
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
      // pattern 0 over the cell (y up: the corners written x1, y2, x2, y1)
      " 20  0\n 24  0.000000 0.000000 2.500000 2.000000\n"
      " 1  0.000000 0.000000 0.000000 2.000000\n"
      " 1  0.000000 2.000000 2.500000 2.000000\n"
      " 1  2.500000 2.000000 2.500000 0.000000\n"
      " 1  2.500000 0.000000 0.000000 0.000000\n"
      " 20  0\n 24  1.000000 0.750000 1.500000 1.250000\n" +
      " 9 1.250000 1.000000 1.250000 1.000000 210 «0»\n"_cp + " 20  1\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(Count(text, " 9 "), 65);
  // pattern 64 is the fifth cell of the eleventh row: x = 10, y = 20
  EXPECT_NE(text.find(" 20  64\n 24  10.000000 20.000000 12.500000 22.000000\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 9 11.250000 21.000000 11.250000 21.000000 210 «64»\n -1\n"_cp),
            std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "\n -1\n");
}

TEST_F(PatternSheet, ShownFromATemporaryPrintList) {
  TempDir dir;
  Set_Base_Name((dir.path() + "/K1").c_str());
  ScopedEnv no_opener("PATH", dir.path().c_str());  // the PDF is made, nothing opens it
  EXPECT_EQ(Show_OLI_Fill_Pattern_Sheet(), 1);
  EXPECT_TRUE(std::ifstream(dir.File("K1.pdf")).good());
  std::ifstream sheet(dir.File("K1.TMP"), std::ios::binary);
  std::stringstream text;
  text << sheet.rdbuf();
  EXPECT_EQ(Count(text.str(), " 9 "), 65);
  EXPECT_EQ(OLI_Graphic.stream, nullptr);  // no record goes to the closed file
  Set_Base_Name((dir.path() + "/fehlt/K1").c_str());
  EXPECT_EQ(Show_OLI_Fill_Pattern_Sheet(), 0);
  Set_Base_Name("");
}
