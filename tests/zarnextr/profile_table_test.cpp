// Profile table: record bytes, the search by name, the last-lookup cache,
// lookups through the section database, shape families of names, round-tube
// names and the cache of looked-up profiles.
#include <cstdio>
#include <string>

#include "catalogue_fixture.h"
#include "host/hostsheet.h"

class ProfileTable : public CatalogueFolder {
 protected:
  // Names sorted by their upper-case bytes, as the generator writes them.
  void Write_Sorted_Table() {
    Write_Table({{"HE200A", 'D', 53.8f},
                 {"IPE", 'D', 1.0f},
                 {"IPE140", 'D', 16.4f},
                 {"IPE300", 'D', 53.8f},
                 {"L100X10", 'L', 19.2f},
                 {"R88.9X5.0", 'K', 13.2f},
                 {"RR140X80X8.0", 'R', 32.0f},
                 {"U140", 'U', 20.4f}});
  }
  float values_[PROFIL_VALUE_COUNT];
  char type_[PROFIL_TYPE_SIZE];
};

TEST_F(ProfileTable, RecordBytesHoldTheUpperCaseNamePaddedTheValuesAndTheType) {
  float values[PROFIL_VALUE_COUNT] = {};
  values[0] = 1.0f;
  values[34] = -2.0f;
  unsigned char out[PROFIL_RECORD_SIZE];
  Encode_PROFIL_Record("ipe140", values, "   D", out);
  std::string expected = "IPE140          ";  // 16 name bytes
  expected += std::string("\x00\x00\x80\x3F", 4);
  expected += std::string(4 * 33, '\0');
  expected += std::string("\x00\x00\x00\xC0", 4);
  expected += "   D";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), sizeof out), expected);
}

TEST_F(ProfileTable, EveryNameOfTheTableIsFoundInAnyLetterCase) {
  Write_Sorted_Table();
  const struct {
    const char* name;
    int code;
    float area;
  } cases[] = {{"HE200A", 1, 53.8f},       {"ipe", 2, 1.0f},      {"Ipe140", 3, 16.4f},
               {"IPE300", 4, 53.8f},       {"l100x10", 5, 19.2f}, {"R88.9X5.0", 6, 13.2f},
               {"rr140x80x8.0", 7, 32.0f}, {"  U140  ", 8, 20.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Get_Profile_Table_Values(c.name, values_, type_), c.code);
    EXPECT_FLOAT_EQ(values_[PTV_A], c.area);
  }
  EXPECT_STREQ(type_, "   U");
}

TEST_F(ProfileTable, AFirstWordIsSearchedAloneAndUnknownNamesGiveZerosAndErr) {
  Write_Sorted_Table();
  EXPECT_EQ(Get_Profile_Table_Values("IPE 300", values_, type_), 2);  // the record named IPE
  EXPECT_FLOAT_EQ(values_[PTV_A], 1.0f);
  for (const char* unknown : {"IPE3000", "HE", "ZZZ", "AAA", ""}) {
    SCOPED_TRACE(unknown);
    values_[PTV_A] = 9.0f;
    EXPECT_LE(Get_Profile_Table_Values(unknown, values_, type_), 0);
    EXPECT_EQ(values_[PTV_A], 0.0f);
    EXPECT_STREQ(type_, "ERR");
  }
}

TEST_F(ProfileTable, TheSameNameTwiceReadsTheFileOnce) {
  Write_Sorted_Table();
  EXPECT_EQ(Get_Profile_Table_Values(" U140", values_, type_), 8);
  ASSERT_EQ(std::remove(dir_.File("PROFIL").c_str()), 0);
  values_[PTV_A] = 0;
  EXPECT_EQ(Get_Profile_Table_Values("U140 ", values_, type_), 8);
  EXPECT_FLOAT_EQ(values_[PTV_A], 20.4f);
  EXPECT_STREQ(type_, "   U");
  // Another name needs the file: without it nothing is touched.
  values_[PTV_A] = 7.0f;
  EXPECT_EQ(Get_Profile_Table_Values("IPE140", values_, type_), 0);
  EXPECT_EQ(values_[PTV_A], 7.0f);
}

TEST_F(ProfileTable, AFailedLookupForgetsTheLastNameSoTheNextOneSearchesAgain) {
  Write_Sorted_Table();
  EXPECT_EQ(Get_Profile_Table_Values("IPE140", values_, type_), 3);
  EXPECT_EQ(Get_Profile_Table_Values("NOPE", values_, type_), 0);
  ASSERT_EQ(std::remove(dir_.File("PROFIL").c_str()), 0);
  EXPECT_EQ(Get_Profile_Table_Values("IPE140", values_, type_), 0);
}

TEST_F(ProfileTable, TheSearchCoversOnlyTheRecordsTheFileHolds) {
  Write_Table({{"A", 'F', 1}, {"B", 'F', 2}, {"C", 'F', 3}});
  for (const char* name : {"A", "B", "C"})
    EXPECT_GE(Get_Profile_Table_Values(name, values_, type_), 1);
  FILE* file = Open_PROFIL_File();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Count_PROFIL_Records(file), 3);
  char name[] = "C";
  EXPECT_EQ(Search_PROFIL_Table(name, file, 2, values_, type_), 0);  // beyond the count given
  char other[] = "B extra";
  EXPECT_EQ(PROFIL_Entry_Missing(other, file, 3, values_, type_), 0);
  EXPECT_STREQ(other, "B");
  std::fclose(file);
}

TEST_F(ProfileTable, WithTheManagerTheDatabaseRecordGivesTheValuesAndCode65536) {
  Enable_Installed_Manager();
  std::vector<std::pair<int, float>> values;
  for (int k = 0; k < 39; ++k) values.push_back({k, k == 25 ? -5.0f : static_cast<float>(k)});
  Write_Database({{"R 88.9 x 5.0(w)", "R88.9x5.0(w)", 'K', 40, values}});
  EXPECT_EQ(Get_Profile_Table_Values("  R 88.9 x 5.0(w) ", values_, type_), 0x10000);
  EXPECT_STREQ(type_, "0   ");
  EXPECT_EQ(values_[8], 8.0f);
  EXPECT_EQ(values_[9], 10.0f);  // record value 9, the shear centre, is skipped
  EXPECT_EQ(values_[24], 0.0f);  // record value 25, negative, is raised to 0
  EXPECT_EQ(values_[26], 27.0f);
  EXPECT_EQ(values_[27], 29.0f);  // record value 28 is skipped too
  EXPECT_EQ(values_[28], 0.0f);
  EXPECT_EQ(values_[33], 34.0f);
  EXPECT_EQ(values_[34], 0.0f);
  EXPECT_EQ(Get_Profile_Table_Values("R 88.9 x 6.0(w)", values_, type_), 0);
  EXPECT_STREQ(type_, "ERR");
  EXPECT_EQ(values_[8], 0.0f);
}

TEST_F(ProfileTable, ShapeFamilyComesFromTheDatabaseLetterOrTheNamesFirstLetters) {
  const struct {
    const char* name;
    int family;
  } by_name[] = {{"HE200A", 1},
                 {"ipe140", 1},
                 {"DIL20", 1},
                 {"S200", 1},
                 {"W10", 1},
                 {"T100", 2},
                 {"1/2I300", 2},
                 {"\xAB"
                  "IPE",
                  2},
                 {"U140", 3},
                 {"c100", 3},
                 {"RR140X80X8.0", 4},
                 {"rr1", 4},
                 {"M80", 4},
                 {"QR100", 4},
                 {"Q100", 0},
                 {"L100X10", 5},
                 {"Z200", 6},
                 {"R88.9X5.0", 7},
                 {"RD20", 7},
                 {"FL100X10", 11},
                 {"X", 0},
                 {"", 0}};
  for (const auto& c : by_name) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Get_Profile_Family_of_Name(c.name), c.family);
  }
  EXPECT_EQ(Get_Profile_Family_of_Name(nullptr), 0);

  Enable_Installed_Manager();
  Write_Database({{"RD 20", "RD20", 'O'}, {"X 1", nullptr, 'E'}, {"XL 50", nullptr, 'L'}});
  EXPECT_EQ(Get_Profile_Family_of_Name(" RD20 "), 12);
  EXPECT_EQ(Get_Profile_Family_of_Name("XL 50"), 5);
  EXPECT_EQ(Get_Profile_Family_of_Name("X 1"), 0);   // an oval falls back to its name
  EXPECT_EQ(Get_Profile_Family_of_Name("T100"), 2);  // not in the database
}

class RoundTubes : public GeneratedCatalogues {};

TEST_F(RoundTubes, NamesComeFromTheTableByDiameterAndWallIndex) {
  char name[PROFIL_NAME_BYTES];
  Get_Round_Tube_Name(0, 8, name);  // 10.2 allows the walls 0 to 7
  EXPECT_STREQ(name, " ??? ");
  Get_Round_Tube_Name(55, 12, name);
  EXPECT_STREQ(name, " ??? ");
  Get_Round_Tube_Name(25, 13, name);  // 88.9 and 5.0
  EXPECT_STREQ(name, "R88.9X5.0      ");
  Get_Round_Tube_Name(34, 19, name);  // 168.3 and 10.0
  EXPECT_STREQ(name, "R168.3X10.0    ");
  Get_Round_Tube_Name(0, 3, name);  // allowed, but the table has no such tube
  EXPECT_STREQ(name, " ??? ");
}

TEST_F(RoundTubes, IndexesOfANameAndClampedIndexes) {
  int d, pos, w;
  EXPECT_EQ(Get_Round_Tube_Indexes("R88.9X5.0", &d, &pos, &w), 1);
  EXPECT_EQ(d, 25);
  EXPECT_EQ(w, 13);
  EXPECT_EQ(pos, 10);  // 88.9 allows the walls from index 3
  EXPECT_EQ(Get_Round_Tube_Indexes("R88.9X65.0", &d, &pos, &w), 0);  // not within 3 to 27
  EXPECT_EQ(d, 25);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(Get_Round_Tube_Indexes("R99X5", &d, &pos, &w), 0);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(Get_Round_Tube_Indexes("RR140X80X8.0", &d, &pos, &w), 0);

  const struct {
    int d, w, d_out, w_out, pos;
  } clamps[] = {{60, 0, 54, 12, 0}, {-3, 9, 0, 7, 7}, {25, 2, 25, 3, 0}, {25, 30, 25, 27, 24}};
  for (const auto& c : clamps) {
    int dd = c.d, ww = c.w, p = -9;
    Clamp_Round_Tube_Indexes(&dd, &ww, &p);
    EXPECT_EQ(dd, c.d_out);
    EXPECT_EQ(ww, c.w_out);
    EXPECT_EQ(p, c.pos);
  }
}

TEST_F(RoundTubes, ListsHoldTheDiametersAndTheWallsOfADiameter) {
  JOVStringList list = {};
  Fill_Round_Tube_Diameter_List(&list);
  ASSERT_EQ(list.count, 55);
  EXPECT_STREQ(list.texts[0], "  10.2");
  EXPECT_STREQ(list.texts[54], "1016.0");
  Free_Stringlist_of_PS(&list);
  list = {};
  Fill_Round_Tube_Wall_List(0, &list);
  ASSERT_EQ(list.count, 8);
  EXPECT_STREQ(list.texts[0], " 1.0");
  EXPECT_STREQ(list.texts[7], " 2.6");
  Free_Stringlist_of_PS(&list);
}

class ProfileCache : public GeneratedCatalogues {};

TEST_F(ProfileCache, EntriesAreNumberedKeptAndFoundByNameOrId) {
  EXPECT_EQ(Add_Profile_Cache_Entry(" IPE140 "), 0x20001);
  EXPECT_EQ(Add_Profile_Cache_Entry("U140"), 0x20002);
  EXPECT_EQ(Add_Profile_Cache_Entry("IPE140"), 0x20001);
  EXPECT_EQ(Add_Profile_Cache_Entry("NO SUCH"), 0);
  // Twelve more grow the array past its first ten entries.
  const char* more[] = {"IPE80",  "IPE100", "IPE120", "IPE160", "IPE180", "IPE200",
                        "IPE220", "IPE240", "IPE270", "IPE300", "IPE330", "IPE360"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Add_Profile_Cache_Entry(more[i]), 0x20003 + i);

  float values[40];
  int family = -1;
  EXPECT_EQ(Get_Profile_Cache_Values("IPE140", values, 40, &family), 0x20001);
  EXPECT_NEAR(values[PTV_A], 16.426, 0.0005);
  EXPECT_EQ(values[35], 0.0f);
  EXPECT_EQ(values[39], 0.0f);
  EXPECT_EQ(family, 1);
  char name[4];
  EXPECT_EQ(Get_Profile_Cache_Entry(0x20002, name, sizeof name, values, 5, &family), 0x20002);
  EXPECT_STREQ(name, "U14");
  EXPECT_EQ(family, 3);
  EXPECT_EQ(Get_Profile_Cache_Entry(0x20099, name, sizeof name, values, 5, &family), 0);
  EXPECT_EQ(Get_Profile_Cache_Values("HE200A", values, 5, &family), 0);
}

TEST_F(ProfileCache, CountedNamesAreCutAtTheirLengthAndNamesComeBackPadded) {
  int result = 0;
  Add_Profile_Cache_Entry_Counted(&result, "U140xxxx", 4);
  EXPECT_EQ(result, 0x20001);
  float values[3];
  int family = 0;
  Get_Profile_Cache_Values_Counted(&result, values, 3, &family, "U140", 4);
  EXPECT_EQ(result, 0x20001);
  char name[8];
  Get_Profile_Cache_Entry_Counted(&result, 0x20001, values, 3, &family, name, 8);
  EXPECT_EQ(result, 0x20001);
  EXPECT_EQ(std::string(name, 8), "U140    ");
  float table[PROFIL_VALUE_COUNT];
  Get_Profile_Table_Values_Counted(&result, table, "U140", 4);
  EXPECT_EQ(result, -1);  // only through the section manager
}
