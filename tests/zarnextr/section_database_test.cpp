// Rolled-section database: record bytes, the search by first and second
// names, the run's cache, damaged files, and the library lookup with and
// without the section manager.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_fixture.h"
#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/trackmem.h"
#include "zarnextr/dwqb.h"

class SectionDatabase : public CatalogueFolder {};

TEST_F(SectionDatabase, RecordBytesFollowTheLayoutAndReadBackWithTheCorrections) {
  // 'U' is shape code 1; flag byte: bit 7 set, bits 3-5 = 5, bits 0-2 = 2.
  SectionDatabaseRecord r = {};
  r.name1 = const_cast<char*>("AB");
  r.name2 = const_cast<char*>("C");
  r.shape = 'U';
  r.code = 15;
  r.flag_a = 1;
  r.field_c = 5;
  r.field_d = 2;
  r.values[0] = 1.0f;
  r.values[12] = 0.5f;  // stored as ten times the value
  unsigned char out[SECTION_DB_RECORD_SIZE];
  ASSERT_EQ(Encode_Section_Database_Record(&r, 0, out), 1);
  std::string expected(200, '\0');
  expected.replace(0, 8,
                   std::string("\x10\x02\x01\x0F\xAA"
                               "ABC",
                               8));
  expected.replace(44, 4, std::string("\x00\x00\x80\x3F", 4));       // 1.0f
  expected.replace(44 + 48, 4, std::string("\x00\x00\xA0\x40", 4));  // 5.0f
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 200), expected);

  FileWith file(expected);
  SectionDatabaseRecord back = {};
  ASSERT_EQ(Read_Section_Database_Record(file.get(), &back), 1);
  EXPECT_STREQ(back.name1, "AB");
  EXPECT_STREQ(back.name2, "C");
  EXPECT_EQ(back.shape, 'U');
  EXPECT_EQ(back.code, 15);
  EXPECT_EQ(back.flag_a, 1);
  EXPECT_EQ(back.flag_b, 0);
  EXPECT_EQ(back.field_c, 5);
  EXPECT_EQ(back.field_d, 2);
  EXPECT_FLOAT_EQ(back.values[12], 0.5f);
  Free_Section_Database_Names(&back);
}

TEST_F(SectionDatabase, EncodedNamesDecodeWithTheirParameter) {
  // Parameter 3 shifts name byte i by 3 (i + 1): 'A' + 3, 'B' + 6, 'C' + 9.
  const std::string bytes = Record_Bytes({"AB", "C", 'K'}, 3);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x53\x02\x01\x00\x00"
                                            "DHL",
                                            8));
  FileWith file(bytes);
  SectionDatabaseRecord back = {};
  ASSERT_EQ(Read_Section_Database_Record(file.get(), &back), 1);
  EXPECT_STREQ(back.name1, "AB");
  EXPECT_STREQ(back.name2, "C");
  EXPECT_EQ(back.shape, 'K');
  Free_Section_Database_Names(&back);
}

TEST_F(SectionDatabase, EveryFirstAndSecondNameIsFoundInAnyLetterCase) {
  Write_Database({{"A1", "alpha"},
                  {"B2", "beta"},
                  {"C3", "gamma"},
                  {"D4", "delta"},
                  {"E5", "epsilon"},
                  {"F6", "zeta"},
                  {"G7", "eta"}});
  const char* keys[][2] = {{"A1", "A1"},    {"b2", "B2"}, {"C3", "C3"}, {"d4", "D4"},
                           {"E5", "E5"},    {"F6", "F6"}, {"g7", "G7"}, {"ALPHA", "A1"},
                           {"Gamma", "C3"}, {"eta", "G7"}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k[0]);
    SectionDatabaseRecord* r = Search_Section_Database(k[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name1, k[1]);
    Free_Section_Database_Names(r);
    Tracked_Free(__FILE__, __LINE__, "null", r);
  }
  EXPECT_EQ(Search_Section_Database("H8"), nullptr);
  EXPECT_EQ(Search_Section_Database(nullptr), nullptr);
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a catalogue of the program folder whose open was so interrupted
// once, or a seek of its search (to its end, to a record, back to its
// start), knew no section of the name: the joint lost its profile.  Each
// call is made again, and the section is found by either name.
TEST_F(SectionDatabase, ASearchWhoseOpenOrSeekASignalInterruptedOnceFindsTheSection) {
  Write_Database({{"A1", "alpha"}, {"B2", "beta"}, {"C3", "gamma"}, {"D4", "delta"}, {"E5", "epsilon"}});
  const std::string catalogue = dir_.File("ProfilData.bin");
  for (const char* key : {"d4", "gamma"}) {  // the bisection; the scan of the second names
    const auto search = [&](OpenCall call, int nth) {
      OpenFault fault(catalogue, call, nth);
      SectionDatabaseRecord* r = Search_Section_Database(key);
      EXPECT_EQ(OpenFault::Met(), nth > 0);
      EXPECT_NE(r, nullptr);
      if (r) {
        EXPECT_STREQ(r->name1, key[0] == 'd' ? "D4" : "C3");
        Free_Section_Database_Names(r);
        Tracked_Free(__FILE__, __LINE__, "null", r);
      }
      return OpenFault::Counts();
    };
    const OpenCallCounts counts = search(OpenCall::SEEK, 0);
    EXPECT_EQ(counts[OpenCall::OPEN], 1);
    EXPECT_GE(counts[OpenCall::SEEK], 3);
    for (const auto& [call, nth] : Each_Open_Call(counts)) {
      SCOPED_TRACE(std::string(key) + ", " + Open_Call_Name(call) + " " + std::to_string(nth));
      search(call, nth);
    }
  }
}

namespace {

std::vector<std::string> Said;  // the lines of the program
void Catch_Line(const char* line) { Said.push_back(line); }

}  // namespace

// A read or a seek of the database that failed (an I/O error) passed for a
// section the database does not have, naming neither the file nor the
// reason: the joint lost its profile in silence.  The search finds nothing
// and says the file and the reason, at the first read, at a later one and
// at each seek.
TEST_F(SectionDatabase, AReadOrSeekOfTheDatabaseThatFailsIsSaidWithTheFileAndTheReason) {
  Write_Database({{"A1", "alpha"}, {"B2", "beta"}, {"C3", "gamma"}, {"D4", "delta"}, {"E5", "epsilon"}});
  const std::string catalogue = dir_.File("ProfilData.bin");
  int seeks = 0;
  {
    OpenFault counted(catalogue, OpenCall::SEEK, 0);
    SectionDatabaseRecord* r = Search_Section_Database("gamma");
    ASSERT_NE(r, nullptr);
    Free_Section_Database_Names(r);
    Tracked_Free(__FILE__, __LINE__, "null", r);
    seeks = OpenFault::Count(OpenCall::SEEK);
  }
  EXPECT_GE(seeks, 3);
  std::vector<std::pair<std::string, std::function<void()>>> faults;
  for (const int read : {1, 2})
    faults.push_back({"read " + std::to_string(read), [&, read] {
                        ReadFault fault(catalogue, [read](int call, off_t) { return call == read; }, 64);
                        EXPECT_EQ(Search_Section_Database("gamma"), nullptr);
                      }});
  for (int nth = 1; nth <= seeks; ++nth)
    faults.push_back({"seek " + std::to_string(nth), [&, nth] {
                        OpenFault fault(catalogue, OpenCall::SEEK, nth, EIO);
                        EXPECT_EQ(Search_Section_Database("gamma"), nullptr);
                        EXPECT_TRUE(OpenFault::Met());
                      }});
  Set_Host_Message_Sink(Catch_Line);
  for (const auto& [what, fail] : faults) {
    SCOPED_TRACE(what);
    Said.clear();
    fail();
    EXPECT_EQ(Said, std::vector<std::string>{"Die Querschnittsdatenbank " + catalogue +
                                             " kann nicht gelesen werden (Ein-/Ausgabefehler); der Querschnitt "
                                             "gamma wird nicht gefunden."});
  }
  Set_Host_Message_Sink(nullptr);
}

// A database whose open, the look at the file opened or a change of its
// mode failed, or that was missing, passed in silence for one without the
// section.  Each says the file and the reason, and finds nothing.
TEST_F(SectionDatabase, ADatabaseThatCannotBeOpenedIsSaidWithTheFileAndTheReason) {
  Write_Database({{"A1", "alpha"}, {"B2", "beta"}, {"C3", "gamma"}});
  const std::string catalogue = dir_.File("ProfilData.bin");
  const std::string head = "Die Querschnittsdatenbank " + catalogue + " ";
  const std::string tail = "; der Querschnitt gamma wird nicht gefunden.";
  const struct {
    OpenCall call;
    int error;
    const char* reason;
  } cases[] = {
      {OpenCall::OPEN, EIO, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
      {OpenCall::OPEN, EACCES, "kann nicht gelesen werden (keine Berechtigung)"},
      {OpenCall::OPEN, EMFILE, "kann nicht geöffnet werden (zu viele offene Dateien)"_cp},
      {OpenCall::LOOK, EIO, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
      {OpenCall::LOOK, EACCES, "kann nicht gelesen werden (keine Berechtigung)"},
      {OpenCall::GET_FLAGS, EIO, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
      {OpenCall::SET_FLAGS, EIO, "kann nicht gelesen werden (Ein-/Ausgabefehler)"},
  };
  Set_Host_Message_Sink(Catch_Line);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Open_Call_Name(c.call)) + ", " + c.reason);
    Said.clear();
    {
      OpenFault fault(catalogue, c.call, 1, c.error);
      EXPECT_EQ(Search_Section_Database("gamma"), nullptr);
      EXPECT_TRUE(OpenFault::Met());
    }
    EXPECT_EQ(Said, std::vector<std::string>{head + c.reason + tail});
  }
  // Missing, and a link to a missing file.
  std::filesystem::remove(catalogue);
  Said.clear();
  EXPECT_EQ(Search_Section_Database("gamma"), nullptr);
  EXPECT_EQ(Said, std::vector<std::string>{head + "ist nicht vorhanden" + tail});
  std::filesystem::create_symlink("Netz/ProfilData.bin", catalogue);
  Said.clear();
  EXPECT_EQ(Search_Section_Database("gamma"), nullptr);
  EXPECT_EQ(Said, std::vector<std::string>{head + "ist eine symbolische Verknüpfung, deren Ziel "
                                                  "Netz/ProfilData.bin nicht vorhanden ist"_cp + tail});
  // Found as before once it opens.
  std::filesystem::remove(catalogue);
  Write_Database({{"A1", "alpha"}, {"B2", "beta"}, {"C3", "gamma"}});
  Said.clear();
  SectionDatabaseRecord* r = Search_Section_Database("gamma");
  ASSERT_NE(r, nullptr);
  Free_Section_Database_Names(r);
  Tracked_Free(__FILE__, __LINE__, "null", r);
  EXPECT_TRUE(Said.empty());
  Set_Host_Message_Sink(nullptr);
}

TEST_F(SectionDatabase, FirstAndLastRecordsAreFoundWithoutBisection) {
  // Not sorted: the bisection (mid 2 "B", then 3 "C") cannot reach "Z",
  // while the first and the last record are compared before it.
  Write_Database({{"M", nullptr}, {"Z", nullptr}, {"B", nullptr}, {"C", nullptr}, {"Q", nullptr}});
  EXPECT_NE(Get_Section_Database_Record("M"), nullptr);
  EXPECT_NE(Get_Section_Database_Record("Q"), nullptr);
  EXPECT_EQ(Get_Section_Database_Record("Z"), nullptr);
}

TEST_F(SectionDatabase, SmallDatabasesGoFromTheEndsStraightToTheScanOfSecondNames) {
  Write_Database({{"ONE", "EINS"}});
  EXPECT_NE(Get_Section_Database_Record("ONE"), nullptr);
  EXPECT_NE(Get_Section_Database_Record("eins"), nullptr);
  Reset_Section_Database_State();
  Write_Database({{"ONE", "EINS"}, {"TWO", "ZWEI"}});
  EXPECT_NE(Get_Section_Database_Record("TWO"), nullptr);
  EXPECT_NE(Get_Section_Database_Record("zwei"), nullptr);
  EXPECT_EQ(Get_Section_Database_Record("DREI"), nullptr);
}

TEST_F(SectionDatabase, RepeatedLookupsInOtherLetterCaseHitTheCacheWithoutTheFile) {
  Write_Database({{"HE200A", "HEA200"}, {"IPE140", "IPE 140"}});
  SectionDatabaseRecord* first = Get_Section_Database_Record("IPE140");
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(std::remove(dir_.File("ProfilData.bin").c_str()), 0);
  EXPECT_EQ(Get_Section_Database_Record("ipe140"), first);
  EXPECT_EQ(Get_Section_Database_Record("Ipe 140"), first);
  EXPECT_EQ(Get_Section_Database_Record("HE200A"), nullptr);  // never looked up
}

TEST_F(SectionDatabase, ReadCorrectionsGiveTheZWidthAndTenthsOfValues12And13) {
  // A Z stores (b + t_w)/2: 10.5 with t_w 1 is the width 2·10.5 - 1 = 20.
  std::string bytes = Record_Bytes({"Z200", nullptr, 'Z'});
  auto put = [&](int k, float v) {
    unsigned char b[4];
    Put_Catalogue_Float(b, v);
    bytes.replace(44 + 4 * k, 4, reinterpret_cast<char*>(b), 4);
  };
  put(1, 10.5f);
  put(2, 1.0f);
  put(12, 30.0f);
  put(13, -4.0f);
  Write_File_Bytes(dir_.File("ProfilData.bin"), bytes);
  const SectionDatabaseRecord* r = Get_Section_Database_Record("Z200");
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->values[1], 20.0f);
  EXPECT_FLOAT_EQ(r->values[12], 3.0f);
  EXPECT_FLOAT_EQ(r->values[13], -0.4f);
}

TEST_F(SectionDatabase, DamagedRecordsGiveNoNamesNoShapeAndNoReadPastTheFile) {
  // Name lengths 30 + 20 exceed the 39 name bytes: no names, never found.
  std::string bytes =
      Record_Bytes({"GOOD", "GUT"}) + Record_Bytes({"X", "Y"}) + Record_Bytes({"LAST", nullptr});
  bytes[200 + 1] = 30;
  bytes[200 + 2] = 20;
  Write_File_Bytes(dir_.File("ProfilData.bin"), bytes);
  EXPECT_EQ(Get_Section_Database_Record("X"), nullptr);
  EXPECT_EQ(Get_Section_Database_Record("Y"), nullptr);
  EXPECT_NE(Get_Section_Database_Record("gut"), nullptr);  // the scan passes the damaged record

  // A head byte above 159 has no shape letter.
  std::string head = Record_Bytes({"H", nullptr, 'O'});
  head[0] = static_cast<char>(0xA0);
  FileWith damaged(head);
  SectionDatabaseRecord r = {};
  r.shape = 'D';
  ASSERT_EQ(Read_Section_Database_Record(damaged.get(), &r), 1);
  EXPECT_EQ(r.shape, 0);
  // A cut-off record is not read and leaves the record as it was.
  FileWith cut(Record_Bytes({"I", nullptr}).substr(0, 150));
  EXPECT_EQ(Read_Section_Database_Record(cut.get(), &r), 0);
  EXPECT_STREQ(r.name1, "H");
  Free_Section_Database_Names(&r);
}

TEST_F(SectionDatabase, ShortFilesAndCutOffTailsAreHandledAsWholeRecords) {
  Write_File_Bytes(dir_.File("ProfilData.bin"), Record_Bytes({"ONLY", nullptr}).substr(0, 199));
  EXPECT_EQ(Get_Section_Database_Record("ONLY"), nullptr);
  // Three records and half a fourth: the last whole record is the third.
  Write_File_Bytes(dir_.File("ProfilData.bin"),
                   Record_Bytes({"A", nullptr}) + Record_Bytes({"B", nullptr}) +
                       Record_Bytes({"C", "SEE"}) + Record_Bytes({"D", nullptr}).substr(0, 100));
  EXPECT_NE(Get_Section_Database_Record("C"), nullptr);
  EXPECT_NE(Get_Section_Database_Record("SEE"), nullptr);
  EXPECT_EQ(Get_Section_Database_Record("D"), nullptr);
}

// The catalogues were opened with fopen: a pipe under the name of the
// database or of the table held every lookup at the open, and a link to
// /dev/zero was read without end.  They are read only as regular files:
// such a catalogue gives no section, at once.
TEST_F(SectionDatabase, ACatalogueThatIsAPipeOrADeviceGivesNoSection) {
  for (const char* name : {"ProfilData.bin", "PROFIL"}) {
    for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
      SCOPED_TRACE(std::string(name) + " " + special.what);
      const std::string path = dir_.File(name);
      std::filesystem::remove(path);
      special.make(path);
      EXPECT_TRUE(Ends_In_Child([&] {
        FILE* file = Open_Section_Catalogue_File(name);
        const bool refused = file == nullptr && Get_Section_Database_Record("HEA 200") == nullptr;
        if (file) std::fclose(file);
        return refused ? 0 : 1;
      }));
      std::filesystem::remove(path);
    }
  }
}

TEST_F(SectionDatabase, ManagerCountsOnlyWhenEnabledAndInstalledAndIsTestedOnce) {
  Install_Manager();
  EXPECT_EQ(Is_Profile_Manager_Available(), 0);  // not enabled
  DWQB_Model.full_analysis_switch = 0;
  Enable_Profile_Manager();
  EXPECT_EQ(Is_Profile_Manager_Available(), 1);
  EXPECT_EQ(DWQB_Model.full_analysis_switch, 1);  // manager sections take the full analysis
  DWQB_Model.full_analysis_switch = 0;
  ASSERT_EQ(std::remove(dir_.File("Raridav").c_str()), 0);
  EXPECT_EQ(Is_Profile_Manager_Available(), 1);  // the first answer holds for the run

  Reset_Section_Database_State();
  Enable_Profile_Manager();
  EXPECT_EQ(Is_Profile_Manager_Available(), 0);
  Install_Manager();
  EXPECT_EQ(Is_Profile_Manager_Available(), 0);
}

TEST_F(SectionDatabase, LibraryEntriesTakeTheSecondNameAndSkipTheShearCentre) {
  Enable_Installed_Manager();
  std::vector<std::pair<int, float>> values;
  for (int k = 0; k < 39; ++k) values.push_back({k, static_cast<float>(k)});
  Write_Database({{"IPE140", "IPE 140", 'D', 1, values},
                  {"NEW", nullptr, 'U', 15, values},
                  {"ZZ", "SECOND NAME LONGER THAN 18", 'F', 50, values}});
  ProfileLibraryEntry* e = Find_Library_Profile("ipe140");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->shape, 'D');
  EXPECT_STREQ(e->name, "IPE 140");
  EXPECT_FLOAT_EQ(e->values[8], 8.0f);
  EXPECT_FLOAT_EQ(e->values[9], 10.0f);   // record value 9 is not carried
  EXPECT_FLOAT_EQ(e->values[11], 12.0f);  // record value 12
  EXPECT_FLOAT_EQ(e->values[26], 27.0f);
  EXPECT_STREQ(Find_Library_Profile("NEW")->name, "neues Profil   ");
  EXPECT_STREQ(Find_Library_Profile("ZZ")->name, "SECOND NAME LONGER");
  EXPECT_EQ(Find_Library_Profile("MISSING"), nullptr);
  EXPECT_EQ(Find_Library_Profile(nullptr), nullptr);
}

TEST_F(SectionDatabase, LibraryLookupWithoutManagerTakesTheFirstTableNameWithThePrefix) {
  Write_Table({{"IPE140", 'D', 16.0f}, {"IPE160", 'D', 20.0f}, {"U140", 'U', 20.4f}});
  const ProfileLibraryEntry* e = Find_Library_Profile("  ipe1 ");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "IPE1           ");  // the query, not the table's name
  EXPECT_FLOAT_EQ(e->values[4], 16.0f);
  EXPECT_EQ(e->shape, 'D');
  EXPECT_FLOAT_EQ(Find_Library_Profile("ipe16")->values[4], 20.0f);
  EXPECT_EQ(Find_Library_Profile("IPE2"), nullptr);
  EXPECT_EQ(Find_Library_Profile("   "), nullptr);
  ASSERT_EQ(std::remove(dir_.File("PROFIL").c_str()), 0);
  EXPECT_EQ(Find_Library_Profile("U140"), nullptr);
}
