// The old annex collection: the one-time migration into numbered annex
// files, the old list, and matching the annex embedded in an old component
// data file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "nad/nad_active.h"
#include "nad/nad_file.h"
#include "nad/nad_legacy.h"
#include "nadtext.h"

namespace {

bool Is_Folder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int Entries(const std::string& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.exists();
  return n;
}

// The values of one old record: EC2 body, EC3 in its newer old form, EC5
// under its heading, then the load factors.
std::string Values(double kP, int ec3Variant, double gM1, double permanentSup) {
  NadEC2Block ec2;
  NadEC3Block ec3;
  NadEC5Block ec5;
  Init_NAD_EC2_Block(&ec2);
  Init_NAD_EC3_Block(&ec3);
  Init_NAD_EC5_Block(&ec5);
  ec2.kP = kP;
  ec3.ec3_1.gM1 = gM1;
  std::string s = Written(Write_NAD_EC2_Block, &ec2);
  s += " EC3 Parameter\n " + std::to_string(ec3Variant) + "\n" + Written(Write_NAD_EC3_Block, &ec3);
  s += " EC5 Parameter\n" + Written(Write_NAD_EC5_Block, &ec5);
  s += " Lastfaktoren 1\n";
  char pair[40];
  std::snprintf(pair, sizeof pair, " %.2f 1.00\n", permanentSup);
  s += pair;
  for (int i = 1; i < 28; ++i) s += " 1.00 0.00\n";
  for (int i = 0; i < 12; ++i) s += " 0.70 0.50 0.30\n";
  return s;
}

std::string Record(int flag, const std::string& name, const std::string& values) {
  return "#NAD\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n" + values;
}

class OldCollection : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Legacy_NAD_EC2_List(); }
  void TearDown() override { Reset_Legacy_NAD_EC2_List(); }
  std::string Collection() const { return dram.File("NADs-EC2.DEF"); }
  std::string Nads() const { return dram.File("NADS"); }

  TempDir dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  const std::string three = "Gesammelte Anhänge\n" + Record(5, "Erste", Values(1.2, 0, 1.05, 1.35)) +
                            Record(18, "Zweite mit einem sehr langen Namen", Values(1.3, 1, 1.1, 1.35)) +
                            Record(7, "Dritte", Values(1.4, 0, 1.0, 1.5));
};

}  // namespace

TEST_F(OldCollection, MigrationWritesOneAnnexFilePerRecordInOrder) {
  Write_File(Collection(), three);
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  ASSERT_TRUE(Is_Folder(Nads()));
  EXPECT_EQ(Entries(Nads()), 3);
  EXPECT_EQ(Read_File(Collection()), three);  // the collection stays

  const char* names[] = {"Erste", "Zweite mit einem sehr lange", "Dritte"};  // 27 characters at most
  const int flags[] = {5, 18, 7};
  const double kP[] = {1.2, 1.3, 1.4};
  for (int n = 1; n <= 3; ++n) {
    const std::string text = Read_File(Nads() + "/" + std::to_string(n) + ".NAD");
    const std::string header = "NAD/Version 1\n\n " + std::to_string(flags[n - 1]) + " \xAE" +
                               names[n - 1] + "\xAF 0\n";
    EXPECT_EQ(text.substr(0, header.size()), header) << n;
    NadRecord r{}, defaults{};
    Init_NAD_Record(&r);
    Init_NAD_Record(&defaults);
    ASSERT_EQ(Load_NAD_File(n, nullptr, &r), 1);
    EXPECT_EQ(r.ec2.kP, kP[n - 1]);
    EXPECT_EQ(Equal_NAD_EC6_Blocks(&r.ec6, &defaults.ec6), 1);  // not in the collection
    EXPECT_EQ(Equal_NAD_EC9_Blocks(&r.ec9, &defaults.ec9), 1);
  }
  NadRecord r{};
  Init_NAD_Record(&r);
  Load_NAD_File(3, nullptr, &r);
  EXPECT_EQ(r.ec0.building[0][0][0], 1.5);  // from the load factors
  EXPECT_EQ(r.ec0.bridge[0][8][0], 1.45);  // the collection has no bridge factors
  Load_NAD_File(2, nullptr, &r);
  EXPECT_EQ(r.ec3.ec3_1.gM1, 1.1);
  EXPECT_EQ(r.naVariant, 0);

  // The folder is the marker: the next run does nothing.
  Write_File(Collection(), Record(4, "Neu", Values(1, 0, 1, 1)));
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_EQ(Entries(Nads()), 3);
}

TEST_F(OldCollection, MigrationAndOldListStopAtTheRegistrysLimit) {
  std::string many = "Gesammelte Anhänge\n";
  const std::string values = Values(1.2, 0, 1.05, 1.35);
  for (int n = 1; n <= NAD_REGISTRY_MAX + 5; ++n) many += Record(5, "N" + std::to_string(n), values);
  Write_File(Collection(), many);
  std::vector<std::string> lines;
  static std::vector<std::string>* sink;
  sink = &lines;
  Set_Host_Message_Sink([](const char* line) { sink->push_back(line); });
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(Entries(Nads()), NAD_REGISTRY_MAX);
  const std::string last = "NAD/Version 1\n\n 5 \xAEN300\xAF 0\n";
  EXPECT_EQ(Read_File(Nads() + "/300.NAD").substr(0, last.size()), last);
  EXPECT_EQ(Entries(dram.path()), 2);  // the collection and the folder, no work folder
  EXPECT_EQ(lines, std::vector<std::string>{"Die alte NAD-Sammlung \xAENADs-EC2.DEF\xAF enth\x84lt mehr "
                                            "als 300 NAD; nur die ersten 300 werden \x81" "bernommen."});

  // The default record and the first 300 of the collection.
  const LegacyNadRecord* r = Load_Legacy_NAD_EC2_List();
  while (r->previous) r = r->previous;
  int count = 0;
  for (; r->next; r = r->next) ++count;
  EXPECT_EQ(count + 1, 1 + NAD_REGISTRY_MAX);
  EXPECT_STREQ(r->name, "N300");
}

TEST_F(OldCollection, WithoutCollectionTheAnnexFolderIsMadeEmpty) {
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_TRUE(Is_Folder(Nads()));
  EXPECT_EQ(Entries(Nads()), 0);
  EXPECT_EQ(Entries(dram.path()), 1);
}

namespace {

// What a call says: the lines on standard error (through the message sink)
// and whatever reached standard output.
struct Said {
  std::vector<std::string> lines;
  std::string printed;
};

std::vector<std::string>* said_lines;

template <typename Call>
Said Saying(Call call) {
  Said said;
  said_lines = &said.lines;
  Set_Host_Message_Sink([](const char* line) { said_lines->push_back(line); });
  testing::internal::CaptureStdout();
  call();
  std::fflush(stdout);
  said.printed = testing::internal::GetCapturedStdout();
  Set_Host_Message_Sink(nullptr);
  return said;
}

}  // namespace

TEST_F(OldCollection, FailedMigrationLeavesNoMarkerAndIsTriedAgain) {
  Write_File(Collection(), three);
  // Files may grow to 2000 bytes: the first annex file (about 4400) fails.
  struct rlimit old, small = {2000, 2000};
  getrlimit(RLIMIT_FSIZE, &old);
  small.rlim_max = old.rlim_max;
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int result = 0;
  const Said said = Saying([&] { result = Safeguard_Proper_Version(); });
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(said.printed, "");
  EXPECT_EQ(said.lines, std::vector<std::string>{"Die alte NAD-Sammlung " + Collection() +
                                                 " konnte nicht \x81" "bernommen werden (die Datei wird zu gro\xE1); "
                                                 "sie wird beim n\x84" "chsten Start erneut \x81" "bernommen."});
  EXPECT_FALSE(Is_Folder(Nads()));
  EXPECT_EQ(Entries(dram.path()), 1);  // nothing left behind but the collection

  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_EQ(Entries(Nads()), 3);
}

// A user data folder that is not there is made, as the default one is;
// what stands in its way is said in German, never as an error number on
// standard output.
TEST_F(OldCollection, AUserFolderThatIsNotThereIsMadeAndOneThatCannotBeIsNamed) {
  const std::string deep = dram.File("neu/benutzer");
  {
    ScopedEnv missing("DRAM", deep.c_str());
    int result = -1;
    const Said said = Saying([&] { result = Safeguard_Proper_Version(); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(said.printed, "");
    EXPECT_EQ(said.lines, std::vector<std::string>{});
    EXPECT_TRUE(Is_Folder(deep + "/NADS"));
  }

  Write_File(dram.File("file"), "x");
  const struct {
    std::string folder, reason;
  } cases[] = {
      {dram.File("file"), "eine Datei tr\x84gt diesen Namen schon"},
      {dram.File("file/unter"), "ein Teil des Pfades ist kein Ordner"},
  };
  for (const auto& c : cases) {
    ScopedEnv blocked("DRAM", c.folder.c_str());
    int result = 0;
    const Said said = Saying([&] { result = Safeguard_Proper_Version(); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(said.printed, "");
    EXPECT_EQ(said.lines, std::vector<std::string>{"Der Ordner " + c.folder + " kann nicht angelegt werden (" +
                                                   c.reason + "); eigene NAD werden nicht gelesen."});
    // Every scan tries again, but the line is said once.
    EXPECT_EQ(Saying([] { Safeguard_Proper_Version(); }).lines.size(), 0u);
  }

  ScopedEnv noDram("DRAM", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  int result = 0;
  const Said said = Saying([&] { result = Safeguard_Proper_Version(); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(said.printed, "");
  EXPECT_EQ(said.lines, std::vector<std::string>{"Der Benutzerdatenordner (DRAM) ist nicht angegeben und HOME "
                                                 "nicht gesetzt; eigene NAD werden nicht gelesen."});
}

// The collection was opened with fopen in every run: a pipe under its name
// held the run at the open, a link to /dev/zero in a read without end (a
// batch run then holds its component's lock), and a link to nothing made
// the annex folder, so that the collection was never taken over.  Only a
// regular file is read now; one that is there but cannot be read is said,
// and the folder is not made, so that the next run tries again.
TEST_F(OldCollection, ACollectionThatIsNoRegularFileIsNotWaitedForAndSaid) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink, kLinkToNothing}) {
    SCOPED_TRACE(special.what);
    Restart_NAD_Migration();
    Reset_Legacy_NAD_EC2_List();
    special.make(Collection());
    ASSERT_TRUE(Ends_In_Child([] {
      Safeguard_Proper_Version();
      return Load_Legacy_NAD_EC2_List() ? 0 : 1;
    }));
    int result = 0;
    const Said said = Saying([&] { result = Safeguard_Proper_Version(); });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(said.printed, "");
    EXPECT_EQ(said.lines, std::vector<std::string>{"Die alte NAD-Sammlung " + Collection() + " " +
                                                   cp850::From_Utf8(special.what) +
                                                   "; eigene NAD werden nicht gelesen."});
    EXPECT_FALSE(Is_Folder(Nads()));
    const LegacyNadRecord* active = Load_Legacy_NAD_EC2_List();  // the default record alone
    ASSERT_NE(active, nullptr);
    EXPECT_STREQ(active->name, "EC-Standardparameter");
    EXPECT_EQ(active->next, nullptr);
    std::filesystem::remove(Collection());
  }
}

TEST_F(OldCollection, OldListMakesTheGermanRecordActive) {
  Write_File(Collection(), three);
  const LegacyNadRecord* active = Load_Legacy_NAD_EC2_List();
  ASSERT_NE(active, nullptr);
  EXPECT_STREQ(active->name, "Zweite mit einem sehr lan");  // 25 characters
  EXPECT_EQ(active->origin, 1);
  EXPECT_EQ(active->ec3.naVariant, 1);
  EXPECT_EQ(active->ec3.ec3_1.gM1, 1.1);
  EXPECT_EQ(active->ec2.kP, 1.3);
  const LegacyNadRecord* head = active->previous->previous;
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->origin, 0);
  EXPECT_STREQ(head->name, "EC-Standardparameter");
  EXPECT_EQ(head->loadFactors[0], 1.35);  // the load-factor defaults
  EXPECT_EQ(head->loadFactors[91], 0.5);  // psi2 of "sonstige Einwirkungen"
  EXPECT_EQ(active->next->loadFactors[0], 1.5);
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "Zweite mit einem sehr lan");
}

// The collection's numbers are read as the annex's: a flag beyond int is
// not taken ("%d" read 4294967301 = 2^32 + 5 as 5), nor a load-factor
// count beyond int (2^32 + 1 was 1) or a factor that is not finite; the
// record keeps its defaults there.
TEST_F(OldCollection, NumbersBeyondIntOrNotFiniteAreNotTakenFromTheCollection) {
  const std::string values = Values(1.2, 0, 1.05, 1.5);
  Write_File(Collection(), "#NAD\n 4294967301 \xAEWeit\xAF\n" + values +
                               Record(7, "Zahl", Replaced(values, " Lastfaktoren 1\n", " Lastfaktoren 4294967297\n")) +
                               Record(8, "Nan", Replaced(values, " 1.50 1.00\n", " nan 1.00\n")));
  const LegacyNadRecord* head = Load_Legacy_NAD_EC2_List();
  while (head && head->previous) head = head->previous;
  ASSERT_NE(head, nullptr);
  const LegacyNadRecord* far = head->next;
  ASSERT_NE(far, nullptr);
  ASSERT_NE(far->next, nullptr);
  ASSERT_NE(far->next->next, nullptr);
  EXPECT_STREQ(far->name, "Weit");
  EXPECT_EQ(far->flagPicture, 0);
  EXPECT_EQ(far->loadFactors[0], 1.5);
  EXPECT_EQ(far->next->flagPicture, 7);
  EXPECT_EQ(far->next->loadFactors[0], 1.35);  // the default
  EXPECT_EQ(far->next->next->loadFactors[0], 1.35);

  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  const std::string header = "NAD/Version 1\n\n 0 \xAEWeit\xAF 0\n";
  EXPECT_EQ(Read_File(Nads() + "/1.NAD").substr(0, header.size()), header);
}

TEST_F(OldCollection, WithoutCollectionTheListHoldsTheDefaultRecord) {
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "EC-Standardparameter");
  EXPECT_EQ(Load_Legacy_NAD_EC2_List()->next, nullptr);
}

TEST_F(OldCollection, OldDataFileAnnexIsMatchedToACollectionRecord) {
  // The first and third records of the collection, without the German one.
  Write_File(Collection(), Record(5, "Erste", Values(1.2, 0, 1.05, 1.35)) +
                               Record(7, "Dritte", Values(1.4, 0, 1.0, 1.5)));
  FileWith equalToThird("Bauteil\nACTIV_NAD_EC2\n" + Values(1.4, 0, 1.0, 1.5) + "\nENDE\n");
  EXPECT_EQ(Read_ACTIV_NAD_EC2(equalToThird.get()), 1);
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "Dritte");

  FileWith matchesNothing("ACTIV_NAD_EC2\n" + Values(1.4, 0, 1.0, 1.45));
  EXPECT_EQ(Read_ACTIV_NAD_EC2(matchesNothing.get()), 1);
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "lokale Definitionen");
  const LegacyNadRecord* kept = Load_Legacy_NAD_EC2_List();
  EXPECT_EQ(kept->flagPicture, 17);
  EXPECT_EQ(kept->origin, 2);

  FileWith none("ACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  EXPECT_EQ(Read_ACTIV_NAD_EC2(none.get()), 0);
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "lokale Definitionen");
}

TEST_F(OldCollection, GermanVariantInBothRecordsMatchesWhateverTheValues) {
  Write_File(Collection(), three);
  FileWith german("ACTIV_NAD_EC2\n" + Values(2.0, 1, 1.2, 1.0));
  EXPECT_EQ(Read_ACTIV_NAD_EC2(german.get()), 1);
  EXPECT_STREQ(Get_Legacy_NAD_EC2_Name(), "Zweite mit einem sehr lan");
}
