// A copy of an annex saved as a user annex of one's own: the annex file
// under the next number with the new name, and the wind and snow tables
// the source's activation selects as the new annex's entry of the user's
// values file, titled "benutzerdefiniert, editierbar", behind the entries
// that file held.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "nad/nad_own.h"
#include "nadtext.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace nad_own_test {

namespace {

// Table 1 (2 x 2) and table 9, which the national variant switches off.
const char kShapes[] =
    "#TAB1\nWindzonen\nvb,0 in m/s\n 1 2 3 4\n 11 22 33 44\n 2 2 zonen\n"
    "#TAB9\nneun\nneun\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n";
const char kValues[] =
    "#NAD\nEC-Standardparameter\n1\n~DATA\n 1 3 4\n~TAB1\nEmpfehlung\n 20 20\n 20 20\n~TAB9\nneun\n 9\n"
    "#NAD\nDeutschland\n2\n~TAB1\nDIN EN 1991-1-4/NA\n 22.5 25 27.5 30\n";

class OwnAnnex : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir(data.File("NAD").c_str(), 0755);
    Init_NAD_Record_German(&german);
    Write_File(data.File("NAD/Deutschland.NAD"), Text_Of(german));
  }
  TempDir data, dram;
  ScopedEnv dataEnv{"DATA", data.path().c_str()};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  NadRecord german{};
};

}  // namespace

TEST_F(OwnAnnex, TheCopyTakesTheSourcesValuesAndWindAndSnowTablesUnderItsNewName) {
  Write_File(data.File("NAD/WUSL-Tabs.def"), kShapes);
  Write_File(data.File("NAD/WUSL-Tabs.val"), kValues);
  const std::string other = "#NAD\nAndere\n1\n\n~DATA\n1 2 2\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n";
  Write_File(dram.File("WUSL-NADs.def"), other);
  NadRecord loaded{};
  Init_NAD_Record(&loaded);
  ASSERT_EQ(Load_NAD_File(0, "Deutschland", &loaded), 1);
  EXPECT_EQ(Save_NAD_Copy_As_User_Annex(&loaded, 0, "Mein Deutschland"), 1);

  std::strcpy(german.name, "Mein Deutschland");
  EXPECT_EQ(Read_File(dram.File("NADS/1.NAD")), Text_Of(german));
  // The German entry's table 1 over the recommended settings 3 and 4 of
  // "EC-Standardparameter"; mode 2 and table 9 off for the German variant.
  EXPECT_EQ(Read_File(dram.File("WUSL-NADs.def")),
            other +
                "#NAD\nMein Deutschland\n2\n\n~DATA\n1 3 4\n\n"
                "~TAB1\nbenutzerdefiniert, editierbar\n 22.500 25.000\n 27.500 30.000\n\n"
                "~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n");

  NadRecord mine{};
  Load_NAD_EC1_Shapes(&mine.ec1);
  Init_NAD_Record(&mine);
  ASSERT_EQ(Load_NAD_File(1, nullptr, &mine), 1);
  ASSERT_NE(mine.ec1.tables[0], nullptr);
  EXPECT_EQ(mine.ec1.tables[0]->set, 1);
  EXPECT_STREQ(mine.ec1.tables[0]->valueTitle, "benutzerdefiniert, editierbar");
  const double wind[4] = {22.5, 25, 27.5, 30};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mine.ec1.tables[0]->values[i], wind[i]);
  EXPECT_EQ(mine.ec1.tables[8]->set, 0);
  Free_NAD_EC1_Tables(&mine.ec1);
}

// The shipped installation defines no wind and snow tables: the user's
// values file is not touched.
TEST_F(OwnAnnex, WithoutTableDefinitionsOnlyTheAnnexFileIsWritten) {
  NadRecord loaded{};
  Init_NAD_Record(&loaded);
  ASSERT_EQ(Load_NAD_File(0, "Deutschland", &loaded), 1);
  EXPECT_EQ(Save_NAD_Copy_As_User_Annex(&loaded, 0, "Mein Deutschland"), 1);
  EXPECT_EQ(Save_NAD_Copy_As_User_Annex(&loaded, 0, "Noch eins"), 2);
  struct stat st;
  EXPECT_NE(stat(dram.File("WUSL-NADs.def").c_str(), &st), 0);
  std::strcpy(german.name, "Noch eins");
  EXPECT_EQ(Read_File(dram.File("NADS/2.NAD")), Text_Of(german));
}

}  // namespace nad_own_test
