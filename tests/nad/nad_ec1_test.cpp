// The wind and snow tables of an annex: shapes from the definition file,
// values by annex name from the built-in and the user's values files, the
// national variant's table switch, the user file writer, compare (1 = the
// blocks differ), copy and free.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nad/nad_ec1.h"
#include "nadtext.h"

namespace {

const char kShapes[] =
    "Wind- und Schneetabellen\n"
    "#TAB1\n"
    "Windzonen\n"
    "vb,0 in m/s\n"
    " 1 2 3 4\n"
    " 11 22 33 44\n"
    " 2 2 zonen\n"
    "#TAB3 (Schnee)\n"
    "Schneelast\n"
    "sk\n"
    " 0 0 0 0\n"
    " 5 7 0 0\n"
    " 3 1 sk\n"
    "#TAB8\nacht\nacht\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n"
    "#TAB9\nneun\nneun\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n"
    "#TAB12\nnot a table number: skipped\n";

const char kValues[] =
    "#NAD\n"
    "EC-Standardparameter\n"
    "1\n"
    "~DATA\n"
    " 1 3 4\n"
    "~TAB1\n"
    "Empfehlung\n"
    " 22.5 25\n"
    " 27.5 30\n"
    "~TAB3\n"
    "Empfehlung Schnee\n"
    " 0.65 0.85 1.1\n"
    "~TAB8\nacht\n 8\n"
    "~TAB9\nneun\n 9\n"
    "~TAB99\n"
    " 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
    "#NAD\n"
    "Deutschland\n"
    "2\n"
    "~TAB1\n"
    "DIN EN 1991-1-4/NA\n"
    " 22.5 25 27.5 30\n"
    "#NAD\n"
    "Deutschland (neu)\n"
    "2\n"
    "~TAB1\n"
    "never read\n"
    " 1 1 1 1\n";

class EC1Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir((data.path() + "/NAD").c_str(), 0755);
    Write_File(data.File("NAD/WUSL-Tabs.def"), kShapes);
    Write_File(data.File("NAD/WUSL-Tabs.val"), kValues);
  }
  void TearDown() override { Free_NAD_EC1_Tables(&block); }

  TempDir data, dram;
  ScopedEnv dataEnv{"DATA", data.path().c_str()};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  NadEC1Block block{};
};

}  // namespace

TEST_F(EC1Tables, ShapesComeFromTheDefinitionFile) {
  EXPECT_EQ(Load_NAD_EC1_Shapes(&block), 4);
  const NadEC1Table* t1 = block.tables[0];
  ASSERT_NE(t1, nullptr);
  EXPECT_STREQ(t1->title1, "Windzonen");
  EXPECT_STREQ(t1->title2, "vb,0 in m/s");
  EXPECT_STREQ(t1->extraWord, "zonen");
  EXPECT_EQ(t1->columns, 2);
  EXPECT_EQ(t1->rows, 2);
  EXPECT_EQ(t1->group2[0], 10);  // 11 - 1
  EXPECT_EQ(t1->group2[1], 20);  // 22 - 2
  EXPECT_EQ(t1->group2[2], 33);
  EXPECT_EQ(t1->values[3], 0);
  EXPECT_EQ(t1->set, 0);
  EXPECT_EQ(block.tables[1], nullptr);
  EXPECT_EQ(block.tables[2]->columns * block.tables[2]->rows, 3);
  EXPECT_NE(block.tables[8], nullptr);
  EXPECT_EQ(block.tables[9], nullptr);
}

// Numbers beyond int are no numbers of the file: "%d" wrapped 4294967298
// = 2^32 + 2 into 2 columns, 4294967297 = 2^32 + 1 into a group's 1; and
// a second group number whose difference to the first leaves int is none.
TEST_F(EC1Tables, ImpossibleShapeEndsTheDefinitionFile) {
  const char* bad[] = {" 0 0 0 0\n 0 0 0 0\n -2 3 neg\n",
                       " 0 0 0 0\n 0 0 0 0\n 100000 100000 huge\n",
                       " 0 0 0 0\n 0 0 0 0\n 2 x\n",
                       " 0 0 0 0\n 0 0 0 0\n 4294967298 1 wrapped\n",
                       " 0 0 0 0\n 0 0 0 0\n 1 4294967298 wrapped\n",
                       " 0 4294967297 0 0\n 0 0 0 0\n 1 1 wrapped\n",
                       " -2147483648 0 0 0\n 2147483647 0 0 0\n 1 1 difference\n"};
  for (const char* shape : bad) {
    Write_File(data.File("NAD/WUSL-Tabs.def"),
               std::string("#TAB2\na\nb\n 0 0 0 0\n 0 0 0 0\n 1 1 ok\n#TAB4\na\nb\n") + shape +
                   "#TAB5\na\nb\n 0 0 0 0\n 0 0 0 0\n 1 1 later\n");
    NadEC1Block b{};
    EXPECT_EQ(Load_NAD_EC1_Shapes(&b), 1) << shape;
    EXPECT_NE(b.tables[1], nullptr);
    EXPECT_EQ(b.tables[3], nullptr);
    EXPECT_EQ(b.tables[4], nullptr);
    Free_NAD_EC1_Tables(&b);
  }
}

TEST_F(EC1Tables, BuiltInValuesOfTheRecommendedSet) {
  Load_NAD_EC1_Shapes(&block);
  Init_NAD_EC1_Block(&block);
  EXPECT_EQ(block.mode, 1);
  EXPECT_EQ(block.setting1, 3);
  EXPECT_EQ(block.setting2, 4);
  EXPECT_STREQ(block.tables[0]->valueTitle, "Empfehlung");
  EXPECT_EQ(block.tables[0]->values[2], 27.5);  // row 2, column 1
  EXPECT_EQ(block.tables[0]->set, 1);
  EXPECT_EQ(block.tables[2]->values[2], 1.1);
  // "~TAB99" with a count of 12 reads ten numbers.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(block.tab99[i], i + 1);
}

// A table value is taken as the user file's " %6.3f" writes it back, so
// that values read and written again stay the same; a value that is not
// finite leaves its table unset.  Numbers beyond int are not taken, nor
// wrapped into ones that fit ("%d" read 4294967297 = 2^32 + 1 as 1), and
// a mode is 1 or 2.
TEST_F(EC1Tables, ValuesAreTakenAsTheUserFileWritesThemBackAndNumbersBeyondIntNotAtAll) {
  Write_File(data.File("NAD/WUSL-Tabs.def"), std::string(kShapes) + "#TAB4294967298\nzwei\nzwei\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n");
  Write_File(data.File("NAD/WUSL-Tabs.val"),
             "#NAD\nEC-Standardparameter\n4294967298\n"
             "~DATA\n 1 4294967299 4\n"
             "~TAB1\nt\n 22.5004 25.0006 -27.4996 1e-9\n"
             "~TAB3\nu\n 0.65 nan 1.1\n"
             "~TAB4294967304\nv\n 7\n"  // 2^32 + 8
             "~TAB99\n 4294967298 0 5 6\n"
             "#NAD\n");
  EXPECT_EQ(Load_NAD_EC1_Shapes(&block), 4);
  EXPECT_EQ(block.tables[1], nullptr);  // "#TAB" 2^32 + 2 is no table 2
  block.mode = 7;
  Init_NAD_EC1_Block(&block);
  EXPECT_EQ(block.mode, 7);
  EXPECT_EQ(block.setting1, 2);  // the "~DATA" numbers are not taken
  EXPECT_EQ(block.setting2, 2);
  ASSERT_EQ(block.tables[0]->set, 1);
  // 22.5004 -> 22.500, 25.0006 -> 25.001, -27.4996 -> -27.500, 1e-9 -> 0.000
  EXPECT_EQ(block.tables[0]->values[0], 22.5);
  EXPECT_EQ(block.tables[0]->values[1], 25.001);
  EXPECT_EQ(block.tables[0]->values[2], -27.5);
  EXPECT_EQ(block.tables[0]->values[3], 0.0);
  EXPECT_EQ(block.tables[2]->set, 0);
  EXPECT_EQ(block.tables[7]->set, 0);  // "~TAB" 2^32 + 8 is no table 8
  for (int v : block.tab99) EXPECT_EQ(v, 0);

  block.tables[2]->set = 0;
  ASSERT_EQ(Write_NAD_EC1_User_Values(0, "Meine", &block), 1);
  NadEC1Block again{};
  Load_NAD_EC1_Shapes(&again);
  Select_NAD_EC1_Values(1, "Meine", &again);
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &again), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(again.tables[0]->values[i], block.tables[0]->values[i]) << i;
  Free_NAD_EC1_Tables(&again);
}

TEST_F(EC1Tables, AnnexEntryKeepsTheTablesItDoesNotMention) {
  Load_NAD_EC1_Shapes(&block);
  Init_NAD_EC1_Block(&block);
  Select_NAD_EC1_Values(0, "Deutschland", &block);
  EXPECT_EQ(block.mode, 2);
  EXPECT_STREQ(block.tables[0]->valueTitle, "DIN EN 1991-1-4/NA");
  EXPECT_EQ(block.tables[0]->values[3], 30);
  EXPECT_EQ(block.tables[2]->set, 1);  // table 3: not in the entry
  EXPECT_EQ(block.tables[2]->values[0], 0.65);
  EXPECT_EQ(block.setting1, 3);
  // "Deutschland (neu)" right after the matching entry is never examined,
  // although its name begins with the annex's name.
  EXPECT_EQ(block.tables[0]->values[0], 22.5);
}

TEST_F(EC1Tables, NationalVariantSwitchesOffTableNine) {
  Load_NAD_EC1_Shapes(&block);
  Init_NAD_EC1_Block(&block);
  Set_NAD_EC1_Mode(&block, 1);
  EXPECT_EQ(block.mode, 2);
  EXPECT_EQ(block.tables[8]->set, 0);
  EXPECT_EQ(block.tables[8]->valueTitle, nullptr);
  EXPECT_EQ(block.tables[7]->set, 1);
  Init_NAD_EC1_Block(&block);
  Set_NAD_EC1_Mode(&block, 0);
  EXPECT_EQ(block.mode, 1);
  EXPECT_EQ(block.tables[7]->set, 0);
  EXPECT_EQ(block.tables[8]->set, 1);
  NadEC1Block empty{};
  Set_NAD_EC1_Mode(&empty, 1);  // without tables nothing to switch
  EXPECT_EQ(empty.mode, 2);
}

TEST_F(EC1Tables, UserValuesAreWrittenAndFoundByName) {
  Load_NAD_EC1_Shapes(&block);
  Init_NAD_EC1_Block(&block);
  Set_NAD_EC1_Mode(&block, 0);  // table 8 off
  block.tables[2]->set = 0;
  EXPECT_EQ(Write_NAD_EC1_User_Values(0, "Meine", &block), 1);
  EXPECT_EQ(Read_File(dram.File("WUSL-NADs.def")),
            "#NAD\nMeine\n1\n\n~DATA\n1 3 4\n\n"
            "~TAB1\nEmpfehlung\n 22.500 25.000\n 27.500 30.000\n\n"
            "~TAB9\nneun\n  9.000\n\n"
            "~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n");
  block.tables[0]->values[1] = 99;
  EXPECT_EQ(Write_NAD_EC1_User_Values(1, "Andere", &block), 1);

  NadEC1Block user{};
  Load_NAD_EC1_Shapes(&user);
  Select_NAD_EC1_Values(1, "Andere", &user);
  EXPECT_EQ(user.tables[0]->values[1], 99);
  EXPECT_EQ(user.tables[0]->set, 1);
  EXPECT_EQ(user.tables[2]->set, 0);
  Free_NAD_EC1_Tables(&user);
}

// The user's values file was opened with fopen: a pipe under its name held
// every run that loads a user annex at the open, a link to /dev/zero in a
// read without end; and appending to a link to nothing replaced it with a
// file of the one new entry.  Only a regular file is read now: such a name
// gives no values, and an entry is not appended to what cannot be read.
TEST_F(EC1Tables, AUserValuesFileThatIsNoRegularFileIsNotWaitedForNorWrittenOver) {
  Load_NAD_EC1_Shapes(&block);
  Init_NAD_EC1_Block(&block);
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink, kLinkToNothing}) {
    SCOPED_TRACE(special.what);
    const std::string path = dram.File("WUSL-NADs.def");
    special.make(path);
    const auto kind = Kind_At(path);
    NadEC1Block* b = &block;
    ASSERT_TRUE(Ends_In_Child([b] {
      Select_NAD_EC1_Values(1, "Meine", b);
      return 0;
    }));
    const double before = block.tables[0]->values[1];
    Select_NAD_EC1_Values(1, "Meine", &block);
    EXPECT_EQ(block.tables[0]->values[1], before);
    EXPECT_EQ(Write_NAD_EC1_User_Values(1, "Meine", &block), 0);
    EXPECT_EQ(Kind_At(path), kind);
    EXPECT_EQ(dram.Names(), std::vector<std::string>{"WUSL-NADs.def"});
    std::filesystem::remove(path);
  }
}

// The table definitions of the program folder were opened with fopen: a
// pipe under their name held every run at its open.  They are read only as
// a regular file: a pipe or a link to /dev/zero gives no table.
TEST_F(EC1Tables, TableDefinitionsThatAreAPipeOrADeviceGiveNoTable) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    const std::string path = data.File("NAD/WUSL-Tabs.def");
    std::filesystem::remove(path);
    special.make(path);
    EXPECT_TRUE(Ends_In_Child([] {
      NadEC1Block b{};
      return Load_NAD_EC1_Shapes(&b) == 0 && b.tables[0] == nullptr ? 0 : 1;
    }));
  }
}

TEST_F(EC1Tables, CompareAndCopy) {
  NadEC1Block other{};
  Load_NAD_EC1_Shapes(&block);
  Load_NAD_EC1_Shapes(&other);
  Init_NAD_EC1_Block(&block);
  Init_NAD_EC1_Block(&other);
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 0);
  other.mode = 2;  // the mode is not compared
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 0);
  other.tables[0]->values[0] = 22.5001;  // 0.0001 apart: equal
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 0);
  other.tables[0]->values[0] = 22.6;
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 1);
  other.tables[0]->values[0] = 22.5;
  other.tables[2]->set = 0;
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 1);

  Copy_NAD_EC1_Block(&block, &other);
  EXPECT_EQ(block.tables[2]->set, 0);
  EXPECT_STREQ(block.tables[0]->valueTitle, "benutzerdefiniert, editierbar");
  EXPECT_EQ(Compare_NAD_EC1_Blocks(&block, &other), 0);
  Free_NAD_EC1_Tables(&other);
  EXPECT_EQ(other.tables[0], nullptr);
}

TEST_F(EC1Tables, MissingFilesLeaveTheBlockAsItWas) {
  ScopedEnv noData("DATA", "/nonexistent-folder");
  EXPECT_EQ(Load_NAD_EC1_Shapes(&block), 0);
  block.mode = 5;
  Init_NAD_EC1_Block(&block);
  EXPECT_EQ(block.mode, 5);
  EXPECT_EQ(block.setting1, 2);
  EXPECT_EQ(block.tables[0], nullptr);
}
