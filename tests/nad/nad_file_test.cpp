// Annex files: the frame (version line, header, sections in any order), the
// whole record written and read back, damaged sections, loading by number
// or built-in name, user annex files, and the two shipped annex files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <algorithm>
#include <functional>
#include <memory>

#include "host/cp850.h"
#include "nad/nad_file.h"
#include "nad/nad_search.h"
#include "nadtext.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

const char kHeader[] = "NAD/Version 1\n\n 19 \xAE" "EC-Standard\xAF 0\n";
const char* const kKeywords[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// The section bodies of a file text by keyword (each with the two line feeds
// in front of the next keyword removed).
std::string Section(const std::string& text, const std::string& keyword) {
  size_t start = text.find("\n" + keyword + "\n");
  if (start == std::string::npos) return "";
  start += keyword.size() + 2;
  size_t end = text.find("\n\n#", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Expect_Same_Blocks(const NadRecord& a, const NadRecord& b) {
  EXPECT_EQ(a.flagPicture, b.flagPicture);
  EXPECT_EQ(a.naVariant, b.naVariant);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_EQ(Compare_NAD_EC0_Blocks(&a.ec0, &b.ec0), 0);
  EXPECT_EQ(Compare_NAD_EC2_Blocks(&a.ec2, &b.ec2), 0);
  EXPECT_EQ(Compare_NAD_EC3_Blocks(&a.ec3, &b.ec3), 0);
  EXPECT_EQ(Compare_NAD_EC5_Blocks(&a.ec5, &b.ec5), 0);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a.ec6, &b.ec6), 1);
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a.ec9, &b.ec9), 1);
}

class AnnexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_NAD_Record(&defaults);
    Init_NAD_Record(&record);
  }
  NadRecord defaults{}, record{};
};

}  // namespace

TEST_F(AnnexFile, ResetRecordIsWrittenWithItsSectionsInOrder) {
  const std::string text = Text_Of(defaults);
  ASSERT_EQ(text.substr(0, sizeof kHeader - 1), kHeader);
  size_t last = 0;
  for (const char* keyword : kKeywords) {
    const size_t at = text.find(std::string("\n\n") + keyword + "\n");
    ASSERT_NE(at, std::string::npos) << keyword;
    EXPECT_GT(at, last) << keyword;
    last = at;
  }
  EXPECT_EQ(text.find("#EC0"), sizeof kHeader - 1 + 2);
  // Each section holds its block's text as the block writer makes it.
  EXPECT_EQ(Section(text, "#EC0"), Written(Write_NAD_EC0_Block, &defaults.ec0));
  EXPECT_EQ(Section(text, "#EC3"), Written(Write_NAD_EC3_Block, &defaults.ec3));
  EXPECT_EQ(Section(text, "#EC9"), Written(Write_NAD_EC9_Block, &defaults.ec9));
  EXPECT_EQ(Section(text, "#EC5"), Written(Write_NAD_EC5_Block, &defaults.ec5));
}

TEST_F(AnnexFile, WrittenRecordReadsBackEqual) {
  NadRecord written{};
  Init_NAD_Record_German(&written);
  written.ec0.railPsi[3][0] = 0.9;
  written.ec2.kP = 1.25;
  written.ec9.C = 1.1;
  std::strcpy(written.name, "Mit  zwei Blanks ");
  FileWith f(Text_Of(written));
  int damaged = -1;
  EXPECT_EQ(Read_NAD_Record(f.get(), &record, &damaged), 1);
  EXPECT_EQ(damaged, 0);
  EXPECT_STREQ(record.name, "Mit  zwei Blanks ");  // framed by « »: blanks stay
  // The sections' copies of the variant come from the loader, not the file.
  record.ec2.naVariant = record.ec3.naVariant = record.ec5.naVariant = record.ec6.naVariant =
      record.ec9.naVariant = 1;
  Expect_Same_Blocks(written, record);
  EXPECT_EQ(record.ec0.railPsi[3][0], 0.9);
}

TEST_F(AnnexFile, SectionsInReverseOrderReadTheSame) {
  NadRecord written{};
  Init_NAD_Record_German(&written);
  const std::string text = Text_Of(written);
  std::string reversed = text.substr(0, text.find("\n\n#EC0"));
  for (int i = 5; i >= 0; --i)
    reversed += std::string("\n\n") + kKeywords[i] + "\n" + Section(text, kKeywords[i]);
  FileWith inOrder(text), inReverse(reversed);
  NadRecord other{};
  Init_NAD_Record(&other);
  EXPECT_EQ(Read_NAD_Record(inOrder.get(), &record), 1);
  EXPECT_EQ(Read_NAD_Record(inReverse.get(), &other), 1);
  EXPECT_EQ(Text_Of(record), Text_Of(other));
  EXPECT_EQ(other.ec3.ec3_1.gM1, 1.1);
}

TEST_F(AnnexFile, HeaderOnlyFileGivesTheHeaderAndAllDefaults) {
  FileWith f("NAD/Version 3\n\n 7 \xAEHolz und Beton\xAF 1\n");  // any version number
  EXPECT_EQ(Read_NAD_Record(f.get(), &record), 1);
  EXPECT_EQ(record.flagPicture, 7);
  EXPECT_STREQ(record.name, "Holz und Beton");
  EXPECT_EQ(record.naVariant, 1);
  record.flagPicture = 19;
  record.naVariant = 0;
  std::strcpy(record.name, "EC-Standard");
  EXPECT_EQ(Text_Of(record), Text_Of(defaults));
}

// Integers beyond int are not wrapped into their fields: 2^32 + 1 in the
// header is not the German variant 1 (nor a flag 1), and a section
// version of 2^32 + 2 damages the section instead of reading as version 2.
TEST_F(AnnexFile, IntegersBeyondIntAreNotTakenForSmallOnes) {
  FileWith header("NAD/Version 1\n\n 4294967297 \xAE" "Meine\xAF 4294967297\n");
  EXPECT_EQ(Read_NAD_Record(header.get(), &record), 1);
  EXPECT_EQ(record.flagPicture, 19);
  EXPECT_EQ(record.naVariant, 0);
  FileWith f(Replaced(Text_Of(defaults), "#EC9\n 5\n", "#EC9\n 4294967298\n"));
  int damaged = 0;
  EXPECT_EQ(Read_NAD_Record(f.get(), &record, &damaged), 1);
  EXPECT_EQ(damaged, NAD_SECTION_EC9);
}

TEST_F(AnnexFile, FileWithoutVersionLineIsRefused) {
  for (const char* text : {"", "NAD/Version x\n", " NAD/Version 1\n", "#EC0\n 9 9\n"}) {
    FileWith f(text);
    record.flagPicture = 5;
    EXPECT_EQ(Read_NAD_Record(f.get(), &record), 0) << text;
    EXPECT_EQ(record.flagPicture, 5);
  }
}

TEST_F(AnnexFile, LongNameIsCutToTheNameField) {
  FileWith f("NAD/Version 1\n 18 \xAE" + std::string(60, 'n') + "\xAF 1\n");
  EXPECT_EQ(Read_NAD_Record(f.get(), &record), 1);
  EXPECT_EQ(std::string(record.name), std::string(27, 'n'));
  EXPECT_EQ(record.naVariant, 1);
}

TEST_F(AnnexFile, DamagedSectionsAreReportedAndNeverLeaveZeros) {
  FileWith f(std::string(kHeader) + "\n\n#EC6\n 1\n 0\n 1.4 x\n\n\n#EC2\n 2 2 2\n\n\n#EC9\n 5\n");
  int damaged = 0;
  EXPECT_EQ(Read_NAD_Record(f.get(), &record, &damaged), 1);
  EXPECT_EQ(damaged, NAD_SECTION_EC6 | NAD_SECTION_EC2 | NAD_SECTION_EC9);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&record.ec6, &defaults.ec6), 1);  // not zeros
  EXPECT_EQ(record.ec6.gMpersistent, 1.5);
  EXPECT_EQ(record.ec2.version, 20);
  EXPECT_EQ(record.ec9.gM0, 1.1);

  FileWith v0(std::string(kHeader) + "\n\n#EC6\n 0\n 0\n");  // a version-0 masonry section
  EXPECT_EQ(Read_NAD_Record(v0.get(), &record, &damaged), 1);
  EXPECT_EQ(damaged, NAD_SECTION_EC6);
  EXPECT_EQ(record.ec6.gMseismic, 1.5);
}

// Every resistance is divided by the annex's partial factors: a factor of
// 0 made them infinite, one below 0 negative, one of 1e-300 resistances of
// hundreds of digits (and the annex saved of it held 0.000000).  A factor
// below 0.01 (the least its field shows and the file keeps) or above 10
// marks the EC 3 section damaged (and a damaged annex proves nothing); the
// limits themselves are factors.  A refused factor is not kept: the
// section holds the standard value in its place, as the editor says it
// shows what it could not read, and a save writes that value.
TEST_F(AnnexFile, APartialFactorOutsideItsRangeDamagesTheSectionAndLeavesTheStandardValue) {
  // The standard value of gM0 and of gM5 is 1.0; a factor read is taken as
  // the file's six decimals keep it (0.0100004 is 0.01).
  const struct {
    const char* factor;
    bool damaged;
    double kept;
  } cases[] = {{"0.000000", true, 1.0},   {"-1.000000", true, 1.0}, {"nan", true, 1.0},
               {"10.000001", true, 1.0},  {"1e-300", true, 1.0},    {"0.004", true, 1.0},
               {"0.009999", true, 1.0},   {"0.010000", false, 0.01}, {"10.000000", false, 10.0},
               {"0.0100004", false, 0.01}};
  for (bool joints : {false, true}) {  // gM0 of EN 1993-1-1, gM5 of EN 1993-1-8
    ASSERT_EQ(joints ? defaults.ec3.ec3_8.gM5 : defaults.ec3.ec3_1.gM0, 1.0);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.factor) + (joints ? " gM5" : " gM0"));
      NadRecord marked = defaults;
      (joints ? marked.ec3.ec3_8.gM5 : marked.ec3.ec3_1.gM0) = 7.75;
      std::string text = Text_Of(marked);
      const size_t at = text.find("7.750000");
      ASSERT_NE(at, std::string::npos);
      text.replace(at, 8, c.factor);
      FileWith f(text);
      int damaged = 0;
      Init_NAD_Record(&record);
      EXPECT_EQ(Read_NAD_Record(f.get(), &record, &damaged), 1);
      EXPECT_EQ(damaged, c.damaged ? NAD_SECTION_EC3 : 0);
      EXPECT_EQ(joints ? record.ec3.ec3_8.gM5 : record.ec3.ec3_1.gM0, c.kept);
    }
  }
}

class AnnexFolders : public AnnexFile {
 protected:
  void SetUp() override {
    AnnexFile::SetUp();
    mkdir(data.File("NAD").c_str(), 0755);
    mkdir(dram.File("NADS").c_str(), 0755);
  }
  // Loads the bytes as user annex 1 into *loaded (zeroed), saves that as
  // user annex 2 and loads it: every value the same, as the blocks compare
  // and as the file holds it.
  void Expect_Same_After_A_Save(const std::string& bytes, NadRecord* loaded) {
    Write_File(dram.File("NADS/1.NAD"), bytes);
    NadRecord again{};
    Init_NAD_Record(loaded);
    Init_NAD_Record(&again);
    ASSERT_EQ(Load_NAD_File(1, nullptr, loaded), 1);
    ASSERT_EQ(Save_User_NAD_File(2, loaded), 1);
    ASSERT_EQ(Load_NAD_File(2, nullptr, &again), 1);
    Expect_Same_Blocks(*loaded, again);
    EXPECT_EQ(Text_Of(again), Text_Of(*loaded));
  }

  TempDir data, dram;
  ScopedEnv dataEnv{"DATA", data.path().c_str()};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
};

TEST_F(AnnexFolders, LoadingCopiesTheHeaderVariantIntoTheBlocks) {
  NadRecord german{};
  Init_NAD_Record_German(&german);
  german.ec2.naVariant = german.ec5.naVariant = 0;  // the body's copies do not count
  Write_File(data.File("NAD/Deutschland.NAD"), Text_Of(german));
  EXPECT_EQ(Load_NAD_File(0, "Deutschland", &record), 1);
  EXPECT_EQ(record.userAnnex, 0);
  EXPECT_EQ(record.flagPicture, 18);
  EXPECT_EQ(record.ec2.naVariant, 1);
  EXPECT_EQ(record.ec3.naVariant, 1);
  EXPECT_EQ(record.ec5.naVariant, 1);
  EXPECT_EQ(record.ec6.naVariant, 1);
  EXPECT_EQ(record.ec9.naVariant, 1);
  EXPECT_EQ(record.ec1.mode, 2);
  EXPECT_EQ(Load_NAD_File(0, "Standard", &record), 0);  // no such file
  EXPECT_EQ(Load_NAD_File(2, nullptr, &record), 0);
}

TEST_F(AnnexFolders, UserAnnexFilesAreSavedLoadedAndDeleted) {
  NadRecord mine{};
  Init_NAD_Record(&mine);
  std::strcpy(mine.name, "Meine");
  mine.flagPicture = 3;
  mine.ec5.gMClt = 1.2;
  EXPECT_EQ(Save_User_NAD_File(2, &mine), 1);
  EXPECT_EQ(Read_File(dram.File("NADS/2.NAD")), Text_Of(mine));
  EXPECT_EQ(Load_NAD_File(2, nullptr, &record), 1);
  EXPECT_EQ(record.userAnnex, 1);
  EXPECT_STREQ(record.name, "Meine");
  EXPECT_EQ(record.ec5.gMClt, 1.2);
  EXPECT_EQ(Save_User_NAD_File(2, nullptr), 1);
  EXPECT_FALSE(Exists(dram.File("NADS/2.NAD")));
  EXPECT_EQ(Save_User_NAD_File(2, nullptr), 0);  // nothing to delete
  EXPECT_EQ(Save_User_NAD_File(0, &mine), 0);
}

// A user annex as the annex editor writes it ("Meine", γM0 1.10), whole and
// cut short in several places, and what is no annex file at all.  Only a
// file that is not there is missing; one that cannot be opened or is no
// regular file is unreadable (and a pipe is not waited on).
TEST_F(AnnexFolders, TheStateSaysWhetherAnAnnexFileWasReadWhole) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const size_t ec3 = whole.find("#EC3"), ec9 = whole.find("#EC9");
  ASSERT_NE(ec3, std::string::npos);
  ASSERT_NE(ec9, std::string::npos);
  const size_t first = whole.find(" EC3-1 Parameter\n") + 17;  // the first line of its values
  const std::string path = dram.File("NADS/1.NAD");
  const struct {
    const char* what;
    std::string bytes;  // none: a folder or pipe stands at the path, or nothing
    int read, state;
  } cases[] = {
      {"whole", whole, 1, NAD_FILE_WHOLE},
      {"with a byte order mark", "\xEF\xBB\xBF" + whole, 1, NAD_FILE_WHOLE},  // saved as UTF-8
      {"cut before its EC 3 section", whole.substr(0, ec3), 1, NAD_FILE_DAMAGED},
      {"cut in the first line of EC 3", whole.substr(0, first + 10), 1, NAD_FILE_DAMAGED},
      {"without its last section", whole.substr(0, ec9), 1, NAD_FILE_DAMAGED},
      {"its header only", whole.substr(0, whole.find("#EC0")), 1, NAD_FILE_DAMAGED},
      {"no version line", whole.substr(1), 0, NAD_FILE_UNREADABLE},
      {"empty", "", 0, NAD_FILE_UNREADABLE},
      {"folder", "", 0, NAD_FILE_UNREADABLE},
      {"pipe", "", 0, NAD_FILE_UNREADABLE},
      {"not there", "", 0, NAD_FILE_MISSING},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    const std::string what = c.what;
    if (what == "folder")
      ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    else if (what == "pipe")
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    else if (what != "not there")
      Write_File(path, c.bytes);
    NadRecord r{};
    Init_NAD_Record(&r);
    int state = -1;
    EXPECT_EQ(Load_NAD_File(1, nullptr, &r, &state), c.read);
    EXPECT_EQ(state, c.state);
    if (c.state == NAD_FILE_WHOLE) {
      EXPECT_STREQ(r.name, "Meine");
      EXPECT_EQ(r.ec3.ec3_1.gM0, 1.1);
      EXPECT_EQ(r.ec3.ec3_1.gM2, 1.3);
    }
  }
  std::filesystem::remove_all(path);
}

// A symbolic link whose target is not there (a share not mounted) was
// taken for a missing annex, and a read that failed for damage: the
// sections read before it counted as the annex.  A name that is there is
// never missing, and a read that failed is no damage: both are unreadable,
// nothing of the file is taken, and the reason names the file and why.
// User annex 1 is "Meine" as the annex editor writes it.
TEST_F(AnnexFolders, AnAnnexThatIsThereButCannotBeReadIsUnreadableWithItsReason) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const std::string path = dram.File("NADS/1.NAD");
  const off_t ec3 = off_t(whole.find("#EC3"));
  const struct {
    const char* what;
    std::function<bool(int, off_t)> fails;  // the reads that fail; none: a link to nothing
    std::string reason;
  } cases[] = {
      {"a link to nothing", nullptr,
       "die Datei " + path + " ist eine symbolische Verknüpfung, deren Ziel "_cp + path +
           ".Ziel/fehlt nicht vorhanden ist"},
      {"its first read failing", [](int call, off_t) { return call == 1; },
       "die Datei " + path + " kann nicht gelesen werden (Ein-/Ausgabefehler)"},
      {"every read from its EC 3 section on failing", [ec3](int, off_t at) { return at >= ec3; },
       "die Datei " + path + " kann nicht gelesen werden (Ein-/Ausgabefehler)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    if (c.fails)
      Write_File(path, whole);
    else
      Make_Link_To_Nothing(path);
    std::unique_ptr<ReadFault> fault;
    if (c.fails) fault = std::make_unique<ReadFault>(path, c.fails);
    NadRecord r{};
    Init_NAD_Record(&r);
    int state = -1;
    char reason[NAD_FILE_REASON_SIZE] = "alt";
    EXPECT_EQ(Load_NAD_File(1, nullptr, &r, &state, reason), 0);
    fault.reset();
    EXPECT_EQ(state, NAD_FILE_UNREADABLE);
    EXPECT_EQ(std::string(reason), c.reason);
  }
  std::filesystem::remove_all(path);
  NadRecord r{};
  Init_NAD_Record(&r);
  char reason[NAD_FILE_REASON_SIZE] = "alt";
  int state = -1;
  EXPECT_EQ(Load_NAD_File(1, nullptr, &r, &state, reason), 0);  // no name at all: missing, no reason
  EXPECT_EQ(state, NAD_FILE_MISSING);
  EXPECT_STREQ(reason, "");
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a user annex whose open, look at the file opened or end of its
// non-blocking mode a signal interrupted once was unreadable, said as
// "nicht zu Ende gelesen, da das Programm beendet wird" though nothing
// ended; a seek of its reader (its search of a section from the top) was
// taken for a section missing.  Each call is made again: the annex loads
// whole, value for value as without the signal.
TEST_F(AnnexFolders, AnAnnexWhoseOpenOrSeekASignalInterruptedOnceLoadsWhole) {
  const std::string path = dram.File("NADS/1.NAD");
  Write_File(path, Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD"));
  const auto load = [&](OpenCall call, int nth, NadRecord* r) {
    OpenFault fault(path, call, nth);
    Init_NAD_Record(r);
    int state = -1;
    char reason[NAD_FILE_REASON_SIZE] = "alt";
    EXPECT_EQ(Load_NAD_File(1, nullptr, r, &state, reason), 1);
    EXPECT_EQ(state, NAD_FILE_WHOLE);
    EXPECT_STREQ(reason, "");
    EXPECT_EQ(OpenFault::Met(), nth > 0);
    return OpenFault::Counts();
  };
  NadRecord plain{};
  const OpenCallCounts counts = load(OpenCall::SEEK, 0, &plain);
  EXPECT_STREQ(plain.name, "Meine");
  EXPECT_EQ(counts[OpenCall::OPEN], 1);
  EXPECT_GE(counts[OpenCall::SEEK], 6);  // a search from the top for each section
  for (const auto& [call, nth] : Each_Open_Call(counts)) {
    SCOPED_TRACE(std::string(Open_Call_Name(call)) + " " + std::to_string(nth));
    NadRecord r{};
    load(call, nth, &r);
    Expect_Same_Blocks(r, plain);
  }
}

TEST_F(AnnexFolders, FailedWriteLeavesNoFile) {
  rmdir(dram.File("NADS").c_str());
  EXPECT_EQ(Save_User_NAD_File(1, &defaults), 0);
  EXPECT_FALSE(Exists(dram.File("NADS/1.NAD")));
  EXPECT_EQ(Write_NAD_File(data.File("NAD/missing/x.NAD").c_str(), &defaults), 0);
}

TEST_F(AnnexFolders, GermanConcreteDefaultsComeFromTheInstalledAnnexOncePerRun) {
  NadEC2Block b;
  Init_NAD_EC2_Block_German(&b);  // no file yet: the built-in German set
  EXPECT_EQ(b.naVariant, 1);
  EXPECT_EQ(b.cotThetaMaxBridge, 1.75);
  EXPECT_EQ(b.gammaC[0], 1.5);

  NadRecord german{};
  Init_NAD_Record_German(&german);
  german.ec2.cotThetaMaxBridge = 1.5;
  Write_File(data.File("NAD/Deutschland.NAD"), Text_Of(german));
  Init_NAD_EC2_Block_German(&b);
  EXPECT_EQ(b.cotThetaMaxBridge, 1.5);
  german.ec2.cotThetaMaxBridge = 2.0;
  Write_File(data.File("NAD/Deutschland.NAD"), Text_Of(german));
  Init_NAD_EC2_Block_German(&b);
  EXPECT_EQ(b.cotThetaMaxBridge, 1.5);  // read once
}

TEST(ShippedAnnexFiles, StandardAndGermanAnnexAsTheInitialisersWriteThem) {
  const std::string folder = std::string(HP_EXEC_DIR) + "/NAD/";
  FILE* standard = std::fopen((folder + "Standard.NAD").c_str(), "r");
  FILE* german = std::fopen((folder + "Deutschland.NAD").c_str(), "r");
  ASSERT_NE(standard, nullptr);
  ASSERT_NE(german, nullptr);
  NadRecord s{}, d{};
  Init_NAD_Record(&s);
  Init_NAD_Record(&d);
  EXPECT_EQ(Read_NAD_Record(standard, &s), 1);
  EXPECT_EQ(Read_NAD_Record(german, &d), 1);
  std::fclose(standard);
  std::fclose(german);
  EXPECT_EQ(Read_File(folder + "Standard.NAD").substr(0, sizeof kHeader - 1), kHeader);
  const char germanHeader[] = "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n";
  EXPECT_EQ(Read_File(folder + "Deutschland.NAD").substr(0, sizeof germanHeader - 1), germanHeader);
  EXPECT_EQ(d.flagPicture, 18);
  EXPECT_STREQ(d.name, "Deutschland");
  EXPECT_EQ(d.naVariant, 1);
  // EN 1993-1-1 recommends gamma_M1 1.0, the German annex 1.1; gamma_M2 in
  // the accidental situation 1.25 and 1.15; the bow imperfections L/e0 of
  // curves a0 to d 350/300/250/200/150 and 600/550/350/250/150.
  EXPECT_EQ(s.ec3.ec3_1.gM1, 1.0);
  EXPECT_EQ(d.ec3.ec3_1.gM1, 1.1);
  EXPECT_EQ(s.ec3.ec3_1.gM2acc, 1.25);
  EXPECT_EQ(d.ec3.ec3_1.gM2acc, 1.15);
  const double recommended[5] = {350, 300, 250, 200, 150}, german5[5] = {600, 550, 350, 250, 150};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.ec3.ec3_1.e0Elastic[i], recommended[i]);
    EXPECT_EQ(d.ec3.ec3_1.e0Elastic[i], german5[i]);
  }
  EXPECT_EQ(s.ec3.ec3_8.gM5, d.ec3.ec3_8.gM5);  // the joint factors agree
  // Masonry: the German annex's accidental and seismic gamma_M.
  EXPECT_EQ(d.ec6.gMaccidental, 1.3);
  EXPECT_EQ(s.ec6.gMaccidental, 1.5);
}

// A line that opens a section no reader takes: the values under it would be
// skipped and the defaults taken in their place, so the annex is damaged.
// A keyword with blanks after it is still its section.
TEST_F(AnnexFolders, ASectionLineTheReaderCannotPlaceMarksTheAnnexDamaged) {
  const std::string whole = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const std::string ec3 = "\n#EC3\n";
  const size_t at = whole.find(ec3);
  ASSERT_NE(at, std::string::npos);
  const std::string body = Section(whole, "#EC3");
  ASSERT_FALSE(body.empty());
  auto heading = [&](const std::string& line) {
    std::string t = whole;
    t.replace(at + 1, 4, line);
    return t;
  };
  const struct {
    const char* what;
    std::string bytes;
    int state;
  } cases[] = {
      {"\" #EC3\" in its place", heading(" #EC3"), NAD_FILE_DAMAGED},
      {"\"#ec3\" in its place", heading("#ec3"), NAD_FILE_DAMAGED},
      {"\"#EC30\" in its place", heading("#EC30"), NAD_FILE_DAMAGED},
      {"a second \"#EC3\" section", whole + "\n\n#EC3\n" + body, NAD_FILE_DAMAGED},
      {"a \"#ec3\" section more", whole + "\n\n#ec3\n" + body, NAD_FILE_DAMAGED},
      {"a \" #EC3\" section more", whole + "\n\n #EC3\n" + body, NAD_FILE_DAMAGED},
      {"an \"#EC7\" section", whole + "\n\n#EC7\n 1\n", NAD_FILE_DAMAGED},
      {"\"#EC3\" with blanks after it", heading("#EC3 \t"), NAD_FILE_WHOLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File(dram.File("NADS/1.NAD"), c.bytes);
    NadRecord r{};
    Init_NAD_Record(&r);
    int state = -1;
    EXPECT_EQ(Load_NAD_File(1, nullptr, &r, &state), 1);
    EXPECT_EQ(state, c.state);
    FileWith f(c.bytes);
    int damaged = 0;
    NadRecord again{};
    Init_NAD_Record(&again);
    EXPECT_EQ(Read_NAD_Record(f.get(), &again, &damaged), 1);
    EXPECT_EQ((damaged & NAD_SECTION_UNPLACED) != 0, c.state == NAD_FILE_DAMAGED);
  }
}

// An annex of the German variant whose concrete section is missing or
// damaged held k = 1.1 and k_m = 0.95 for high-strength concrete in fire
// (the recommended values) as loaded, and 1.0 and 1.0 once saved and loaded
// again, since the German variant sets both to 1.0 whenever the section is
// read.  Loading, saving and loading again now gives the same values, and
// they are the German variant's 1.0 and 1.0.
TEST_F(AnnexFolders, SavingALoadedAnnexAndLoadingItAgainGivesTheSameValues) {
  NadRecord german{}, standard{};
  Init_NAD_Record_German(&german);
  Init_NAD_Record(&standard);
  std::strcpy(german.name, "Meine");
  std::strcpy(standard.name, "Andere");
  // The file text without its EC 2 section, and with its body cut to one
  // word that is no number.
  auto without_ec2 = [](const std::string& t) {
    const size_t from = t.find("\n\n#EC2\n"), to = t.find("\n\n#EC3\n");
    return t.substr(0, from) + t.substr(to);
  };
  auto damaged_ec2 = [](const std::string& t) {
    const size_t from = t.find("\n\n#EC2\n") + 7, to = t.find("\n\n#EC3\n");
    return t.substr(0, from) + " x\n" + t.substr(to);
  };
  const struct {
    const char* what;
    std::string bytes;
    double k, km;
  } cases[] = {
      {"German, whole", Text_Of(german), 1.0, 1.0},
      {"German, without EC 2", without_ec2(Text_Of(german)), 1.0, 1.0},
      {"German, EC 2 damaged", damaged_ec2(Text_Of(german)), 1.0, 1.0},
      {"recommended, without EC 2", without_ec2(Text_Of(standard)), 1.1, 0.95},
      {"recommended, EC 2 damaged", damaged_ec2(Text_Of(standard)), 1.1, 0.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NadRecord loaded{};
    Expect_Same_After_A_Save(c.bytes, &loaded);
    EXPECT_EQ(loaded.ec2.kFireHsc, c.k);
    EXPECT_EQ(loaded.ec2.kmFireHsc, c.km);
  }
}

// Every section, missing or with its body cut to a word that is no number,
// in an annex of either variant: what was loaded is saved and loads again
// the same, value for value.
TEST_F(AnnexFolders, AnyMissingOrDamagedSectionLoadsTheSameAfterASave) {
  NadRecord german{}, standard{};
  Init_NAD_Record_German(&german);
  Init_NAD_Record(&standard);
  for (const NadRecord* source : {&german, &standard}) {
    const std::string whole = Text_Of(*source);
    for (const char* keyword : kKeywords) {
      const size_t heading = whole.find(std::string("\n\n") + keyword + "\n");
      ASSERT_NE(heading, std::string::npos);
      const size_t body = heading + 7;
      const size_t next = whole.find("\n\n#", body);
      const std::string tail = next == std::string::npos ? "" : whole.substr(next);
      const std::pair<const char*, std::string> files[] = {
          {"missing", whole.substr(0, heading) + tail}, {"damaged", whole.substr(0, body) + " x\n" + tail}};
      for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(std::string(source->name) + " " + keyword + " " + what);
        NadRecord loaded{};
        Expect_Same_After_A_Save(bytes, &loaded);
      }
    }
  }
}

// The writer keeps most values with six decimals, the EC 0 factors and
// some EC 5 values with two, the EC 5 deflection limits with none.  A value
// with more decimals was kept as it stood while its save held fewer (0.5549
// became 0.55): every value is taken as its writer writes it back, so that
// an annex saved and loaded again holds the values that were loaded; a
// value that is not finite is damage.
TEST_F(AnnexFolders, EveryValueIsTakenAsTheAnnexWriterWritesItBack) {
  const struct {
    const char* keyword;
    int section;
    const char* from;
    const char* to;
    const char* not_finite;
    double (*value)(const NadRecord&);
    double taken;
  } cases[] = {
      {"#EC0", NAD_SECTION_EC0, " 1.35 1.00\n 1.50 0.00\n", " 1.3549 1.00\n 1.50 0.00\n", " nan 1.00\n 1.50 0.00\n",
       [](const NadRecord& r) { return r.ec0.building[0][0][0]; }, 1.35},
      {"#EC0", NAD_SECTION_EC0, " 0.80 0.70 0.50\n 5\n", " 0.80 0.70 0.5051\n 5\n", " 0.80 0.70 inf\n 5\n",
       [](const NadRecord& r) { return r.ec0.buildingPsi[NAD_EC0_BUILDING_ROWS - 1][2]; }, 0.51},
      {"#EC2", NAD_SECTION_EC2, " 200.000000 1.000000", " 200.0000004 1.000000", " nan 1.000000",
       [](const NadRecord& r) { return r.ec2.theta0Inv; }, 200.0},
      {"#EC3", NAD_SECTION_EC3, " 0.400000 0.750000", " 0.4000004 0.750000", " -inf 0.750000",
       [](const NadRecord& r) { return r.ec3.ec3_1.lambdaLT0; }, 0.4},
      {"#EC5", NAD_SECTION_EC5, " 0 1.30 1.30 1.00", " 0 1.304 1.30 1.00", " 0 nan 1.30 1.00",
       [](const NadRecord& r) { return r.ec5.gMSolid; }, 1.30},
      {"#EC5", NAD_SECTION_EC5, " 0.50 0.55 0.65", " 0.50 0.5549 0.65", " 0.50 nan 0.65",
       [](const NadRecord& r) { return r.ec5.kmod[1][2]; }, 0.55},
      {"#EC5", NAD_SECTION_EC5, " 300 200 300 150", " 300.4 200 300 150", " 1e999 200 300 150",
       [](const NadRecord& r) { return r.ec5.deflection[0][0]; }, 300.0},
      {"#EC5", NAD_SECTION_EC5, " 1 0.67 1.00 1", " 1 0.6749 1.00 1", " 1 nan 1.00 1",
       [](const NadRecord& r) { return r.ec5.kcrSolid; }, 0.67},
      {"#EC5", NAD_SECTION_EC5, " 0.150000 2.000000", " 0.1500004 2.000000", " nan 2.000000",
       [](const NadRecord& r) { return r.ec5.kshapeFactor; }, 0.15},
      {"#EC6", NAD_SECTION_EC6, " 1.500000 1.500000", " 1.5000004 1.500000", " nan 1.500000",
       [](const NadRecord& r) { return r.ec6.gMpersistent; }, 1.5},
      {"#EC9", NAD_SECTION_EC9, " 1.000000 1.200000 1.100000", " 1.000000 1.2000004 1.100000",
       " 1.000000 nan 1.100000", [](const NadRecord& r) { return r.ec9.C; }, 1.2},
  };
  NadRecord standard{};
  Init_NAD_Record(&standard);
  const std::string whole = Text_Of(standard);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + c.to);
    // The value within its section: the first place after the heading.
    const size_t at = whole.find(c.from, whole.find(std::string("\n") + c.keyword + "\n"));
    ASSERT_NE(at, std::string::npos);
    for (bool finite : {true, false}) {
      std::string bytes = whole;
      bytes.replace(at, std::strlen(c.from), finite ? c.to : c.not_finite);
      FileWith f(bytes);
      NadRecord read{};
      int damaged = -1;
      Init_NAD_Record(&read);
      ASSERT_EQ(Read_NAD_Record(f.get(), &read, &damaged), 1);
      EXPECT_EQ(damaged, finite ? 0 : c.section);
      EXPECT_TRUE(std::isfinite(c.value(read)));
      if (!finite) continue;
      EXPECT_EQ(c.value(read), c.taken);
      NadRecord loaded{};
      Expect_Same_After_A_Save(bytes, &loaded);
      EXPECT_EQ(c.value(loaded), c.taken);
    }
  }
}

// The version line's number and the EC 0 section's version are read as
// every integer of the annex: one beyond int is not wrapped into a small
// one ("%d" read 4294967297 = 2^32 + 1 as 1).  A file whose version is
// beyond int is no annex file; an EC 0 version beyond int damages the
// section, which without any version is an old one.
TEST_F(AnnexFile, TheVersionNumbersBeyondIntAreNotWrapped) {
  FileWith header("NAD/Version 4294967297\n\n 18 \xAEMeine\xAF 1\n");
  EXPECT_EQ(Read_NAD_Record(header.get(), &record), 0);
  EXPECT_EQ(record.flagPicture, 19);
  FileWith spaced("NAD/Version   1\n\n 18 \xAEMeine\xAF 1\n");
  EXPECT_EQ(Read_NAD_Record(spaced.get(), &record), 1);
  EXPECT_EQ(record.flagPicture, 18);
  int damaged = 0;
  FileWith ec0(Replaced(Text_Of(defaults), " 0.80 0.70 0.50\n 5\n", " 0.80 0.70 0.50\n 4294967301\n"));
  EXPECT_EQ(Read_NAD_Record(ec0.get(), &record, &damaged), 1);
  EXPECT_EQ(damaged, NAD_SECTION_EC0);
}

// A new user annex takes the first number no name of the folder takes,
// never writes over or through anything there (a link to nowhere counts as
// taken), leaves no temporary file and makes the folder when it is missing.
// Saves running at once each take a number of their own.
TEST_F(AnnexFolders, ANewUserAnnexTakesTheFirstFreeNumberAndNeverAnotherOnesFile) {
  rmdir(dram.File("NADS").c_str());
  NadRecord mine{};
  Init_NAD_Record(&mine);
  std::strcpy(mine.name, "Erste");
  EXPECT_EQ(Save_New_User_NAD_File(&mine), 1);
  EXPECT_EQ(Read_File(dram.File("NADS/1.NAD")), Text_Of(mine));
  Write_File(dram.File("NADS/2.NAD"), "zwei");
  Write_File(dram.File("NADS/4.NAD"), "vier");
  ASSERT_EQ(symlink(dram.File("nirgends").c_str(), dram.File("NADS/5.NAD").c_str()), 0);
  std::strcpy(mine.name, "Dritte");
  EXPECT_EQ(Save_New_User_NAD_File(&mine), 3);
  std::strcpy(mine.name, "Sechste");
  EXPECT_EQ(Save_New_User_NAD_File(&mine), 6);
  EXPECT_EQ(Read_File(dram.File("NADS/2.NAD")), "zwei");
  EXPECT_EQ(Read_File(dram.File("NADS/4.NAD")), "vier");
  EXPECT_FALSE(Exists(dram.File("nirgends")));
  EXPECT_EQ(Read_File(dram.File("NADS/6.NAD")), Text_Of(mine));
  EXPECT_EQ(Sorted_Names(dram.File("NADS")),
            (std::vector<std::string>{"1.NAD", "2.NAD", "3.NAD", "4.NAD", "5.NAD", "6.NAD"}));

  std::filesystem::remove_all(dram.File("NADS"));
  enum { SAVES = 8 };
  NadRecord records[SAVES] = {};
  int numbers[SAVES] = {};
  // Programs of their own, as two editors would be: the writers of the
  // blocks keep working state of their own, one per program.
  pid_t children[SAVES];
  for (int i = 0; i < SAVES; ++i) {
    Init_NAD_Record(&records[i]);
    std::snprintf(records[i].name, sizeof records[i].name, "Nummer %d", i);
  }
  for (int i = 0; i < SAVES; ++i) {
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) _exit(Save_New_User_NAD_File(&records[i]));
  }
  for (int i = 0; i < SAVES; ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
    ASSERT_TRUE(WIFEXITED(status));
    numbers[i] = WEXITSTATUS(status);
  }
  std::vector<int> taken(numbers, numbers + SAVES);
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (int i = 0; i < SAVES; ++i)
    EXPECT_EQ(Read_File(dram.File("NADS/" + std::to_string(numbers[i]) + ".NAD")), Text_Of(records[i]));
}
