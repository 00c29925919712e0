// The annex print selection: the Eurocode parts the module uses and the
// order of their tables in the print list.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_print_select.h"
#include "nadfixture.h"

namespace {

using AnnexPrintSelection = AnnexTest;

TEST_F(AnnexPrintSelection, EveryItemCodeCountsOnce) {
  EXPECT_EQ(Module_Membership_Flag(-5), 1);
  EXPECT_EQ(NAD_Uses_EC2(), 16);
  EXPECT_EQ(NAD_Uses_EC3(), 4);
  EXPECT_EQ(NAD_Uses_EC5(), 4);
  EXPECT_EQ(NAD_Uses_EC6(), 0);
  EXPECT_EQ(NAD_Uses_EC9(), 2);
  EXPECT_EQ(NAD_Uses_Other_Items(), 4);
}

TEST_F(AnnexPrintSelection, TablesOfTheUsedPartsInTheirOrder) {
  MemFile out;
  EXPECT_GT(Print_NAD_Part_Tables(out.get()), 0);  // the EC9 print's result
  const std::string text = out.Text();
  size_t last = 0;
  for (const char* heading : {" EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n", " EN 1993-1-1 (EC 3, Hochbau), NA",
                              " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n", " EN 1999-1-1 (EC 9)\n"}) {
    const size_t at = text.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    EXPECT_GT(at, last) << heading;
    last = at;
  }
  EXPECT_EQ(text.find("EN 1996-1-1"), std::string::npos);  // masonry is not used
  EXPECT_EQ(text.substr(text.size() - 14), "\n#END_OF_TEXT\n");
  MemFile ec0;
  EXPECT_GT(Print_NAD_EC0_If_Used(ec0.get()), 0);
  EXPECT_NE(ec0.Text().find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n"), std::string::npos);
}

}  // namespace
