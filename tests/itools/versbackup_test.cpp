// Temporary backups: writing, comparing, removing and the recovery question
// after an irregular end, answered by script.
#include "itools/versbackup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "itools/toolsmsg.h"
#include "jovlib/basepath.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace versbackup_test {

// Collects every line the host message sink receives, in order, so tests can compare the whole
// recovery dialogue; SetUp clears it before each test.
static std::vector<std::string> Host_Lines;
static void Catch_Host_Line(const char* text) { Host_Lines.emplace_back(text); }

// The "current data" of the owner, and what its reader loaded.
static std::string Current_Data;
// Stays empty unless the owner's reader ran, which lets the recovery tests tell whether a backup
// was loaded.
static std::string Loaded_Data;
// What Read_Data returns whatever the file holds: 0 by default, and 1 where a test makes the
// backup unreadable.
static int Reader_Answer = 0;

// The owner's writer handed to Set_Backup_Names: writes Current_Data and answers 1 only when fputs
// reports failure with a negative result.
static int Write_Data(FILE* file) {
  return std::fputs(Current_Data.c_str(), file) < 0 ? 1 : 0;
}
// The owner's reader: takes the whole file byte by byte, so Loaded_Data equals the file exactly,
// including any NUL bytes.
static int Read_Data(FILE* file) {
  Loaded_Data.clear();
  for (int c; (c = std::getc(file)) != EOF;) Loaded_Data += static_cast<char>(c);
  return Reader_Answer;
}


// Expected lines of the recovery question, in order; lines with non-ASCII letters use the _cp
// literal from host/cp850.h, so they compare in the form the sink receives.
static const std::vector<std::string> QUESTION = {
    "Es existiert noch eine temporäre Sicherung, die während"_cp,
    "der letzten Bearbeitung der Position angelegt wurde.",
    "Dies läßt auf einen irregulären Abbruch schließen."_cp,
    "",
    "Soll die temporäre Sicherung anstelle der"_cp,
    "älteren regulären Sicherung geladen werden?"_cp,
};

class Backups : public ::testing::Test {
 protected:
  // Resets the shared state that a previous test may have changed: switched-off backups, queued
  // host answers and the message sink. The names are set last, with ASSERT, so no test runs
  // against a base left over from another test.
  void SetUp() override {
    Host_Lines.clear();
    Set_Host_Message_Sink(Catch_Host_Line);
    Set_Message_Mode(0);
    Set_Message_Output_On();
    Set_Message_Console(0);
    Host_Reset_Events();
    Enable_Backups();
    // Starts with the same first line that versfile's output writes, so the data looks like a real
    // versioned file.
    Current_Data = " 1.000000  # Datenversionsnummer\n 7 \n";
    Loaded_Data.clear();
    Reader_Answer = 0;
    base = dir.File("POS1");
    ASSERT_EQ(Set_Backup_Names(Read_Data, Write_Data, base.c_str(), "_01", nullptr, nullptr), 0);
  }
  // Detaches the sink so messages from later tests in the batch never reach this file's vector.
  void TearDown() override {
    Enable_Backups();
    Host_Reset_Events();
    Set_Host_Message_Sink(nullptr);
  }
  // Each backup name is the base, then the "_01" suffix, then its extension.
  std::string Bak() const { return base + "_01.bak"; }
  std::string Clcbak() const { return base + "_01.clcbak"; }
  std::string Cmp() const { return base + "_01.cmp"; }
  bool All_Backups_Gone() const {
    return !File_Exists(Bak().c_str()) && !File_Exists(Clcbak().c_str()) &&
           !File_Exists(Cmp().c_str());
  }
  // Only the .bak file gets the given content; the other two only need to exist.
  void Put_All_Backups(const std::string& bak) {
    Write_File_Bytes(Bak(), bak);
    Write_File_Bytes(Clcbak(), "clc");
    Write_File_Bytes(Cmp(), "cmp");
  }
  TempDir dir;
  std::string base;
};

TEST_F(Backups, WrittenWithTheOwnersWriter) {
  // Before anything is written there is no backup, so the answer is 0.
  EXPECT_EQ(Backup_Exists(), 0);
  EXPECT_EQ(Write_Bak_Backup(), 0);
  EXPECT_EQ(Write_Clcbak_Backup(), 0);
  EXPECT_EQ(Backup_Exists(), 1);
  EXPECT_EQ(Read_File_Bytes(Bak()), Current_Data);
  EXPECT_EQ(Read_File_Bytes(Clcbak()), Current_Data);
  EXPECT_EQ(Data_Differs_From_Bak(), 0);
  EXPECT_EQ(Data_Differs_From_Clcbak(), 0);
  // A written .bak opens for reading; the test must close the handle itself.
  FILE* bak = Open_Bak_Backup();
  ASSERT_NE(bak, nullptr);
  std::fclose(bak);
  Current_Data += "x";
  EXPECT_EQ(Data_Differs_From_Bak(), 1);
  // Loaded_Data must equal the .clcbak file because both files were written from the data as it
  // was before the "x" was added.
  EXPECT_EQ(Read_Bak_With(Read_Data), 0);
  EXPECT_EQ(Loaded_Data, Read_File_Bytes(Clcbak()));
  EXPECT_EQ(Remove_Bak_Backup(), 0);
  EXPECT_EQ(Backup_Exists(), 0);
  // Reading a backup that has been removed answers 1.
  EXPECT_EQ(Read_Bak_With(Read_Data), 1);  // missing
  EXPECT_EQ(Remove_Clcbak_Backup(), 0);
  EXPECT_EQ(Read_Clcbak_With(Read_Data), 1);
}

// With backups switched off, writing and opening fail, every comparison reports a difference (even
// a file compared with itself), and removal leaves the files in place.
TEST_F(Backups, SwitchedOffNothingIsWrittenComparedOrRemoved) {
  Put_All_Backups(Current_Data);
  Disable_Backups();
  EXPECT_EQ(Write_Bak_Backup(), 1);
  EXPECT_EQ(Open_Bak_Backup(), nullptr);
  EXPECT_EQ(Data_Differs_From_Bak(), 1);
  EXPECT_EQ(Data_Differs_From_Clcbak(), 1);
  EXPECT_EQ(Compare_Text_Files(Bak().c_str(), Bak().c_str()), 1);
  Remove_All_Backups();
  EXPECT_EQ(File_Exists(Bak().c_str()), 1);
  EXPECT_EQ(File_Exists(Cmp().c_str()), 1);
}

// Without a writer, no backup can be written, not even to an explicit path.
TEST_F(Backups, WithoutWriterNothingIsWritten) {
  Set_Backup_Names(Read_Data, nullptr, base.c_str(), "_01", nullptr, nullptr);
  EXPECT_EQ(Write_Bak_Backup(), 1);
  EXPECT_EQ(Write_Backup_To(dir.File("nowhere/x.bak").c_str()), 1);
}

// Comparisons answer 0 only when both files hold the same bytes; a prefix, a changed byte or a
// missing file gives 1. NUL and 0xFF bytes are compared like any other byte.
TEST_F(Backups, FilesCompareByteByByte) {
  struct Case {
    std::string a, b;
    int expected;
  } cases[] = {
      {"abc\n", "abc\n", 0},
      {"abc\n", "abd\n", 1},
      {"abc", "abc\n", 1},  // one is a prefix of the other
      {"", "", 0},
      {std::string("\0\xFF", 2), std::string("\0\xFF", 2), 0},
  };
  for (const Case& c : cases) {
    Write_File_Bytes(dir.File("a"), c.a);
    Write_File_Bytes(dir.File("b"), c.b);
    EXPECT_EQ(Compare_Text_Files(dir.File("a").c_str(), dir.File("b").c_str()), c.expected)
        << c.a << "|" << c.b;
  }
  EXPECT_EQ(Compare_Text_Files(dir.File("a").c_str(), dir.File("missing").c_str()), 1);
}

// With the joined form, the reference and required names are the base followed by the given
// suffixes. The .clcbak comparison counts as equal only if the required file exists, even an empty
// one.
TEST_F(Backups, ReferenceAndRequiredFilesAreNamedFromTheBase) {
  ASSERT_EQ(Set_Backup_Names_Joined(Read_Data, Write_Data, base.c_str(), "_01", "_01.ref",
                                    "_01.req"),
            0);
  EXPECT_EQ(Data_Differs_From_Reference(), 1);  // no reference yet
  Write_File_Bytes(base + "_01.ref", Current_Data);
  EXPECT_EQ(Data_Differs_From_Reference(), 0);
  Write_File_Bytes(Clcbak(), Current_Data);
  EXPECT_EQ(Data_Differs_From_Clcbak(), 1);  // the required file is missing
  Write_File_Bytes(base + "_01.req", "");
  EXPECT_EQ(Data_Differs_From_Clcbak(), 0);
}

TEST_F(Backups, NamesTooLongForTheirBuffersWriteNothing) {
  // A base name one buffer's length long, plus the folder, cannot fit, so setting the names fails
  // with 1 and nothing is written afterwards.
  const std::string long_base = dir.File(std::string(BACKUP_PATH_SIZE, 'p'));
  EXPECT_EQ(Set_Backup_Names(Read_Data, Write_Data, long_base.c_str(), "_01", nullptr, nullptr),
            1);
  EXPECT_EQ(Write_Bak_Backup(), 1);
  EXPECT_EQ(Backup_Exists(), 0);
}

TEST_F(Backups, RecoveryWithoutBackupAsksNothing) {
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_TRUE(Host_Lines.empty());
}

// A backup identical to the current data is removed silently: no question is asked and the reader
// is never called.
TEST_F(Backups, RecoveryOfABackupEqualToTheDataAsksNothingAndRemovesIt) {
  Put_All_Backups(Current_Data);
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_TRUE(Host_Lines.empty());
  EXPECT_TRUE(All_Backups_Gone());
  EXPECT_EQ(Loaded_Data, "");
}

// Answer 1 shows the question, loads the .bak content through the owner's reader, and then removes
// all three files.
TEST_F(Backups, RecoveryAnsweredYesLoadsTheBackup) {
  Put_All_Backups(" 1.000000  # Datenversionsnummer\n 8 \n");
  Host_Push_Answer(1);
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_EQ(Host_Lines, QUESTION);
  EXPECT_EQ(Loaded_Data, " 1.000000  # Datenversionsnummer\n 8 \n");
  EXPECT_TRUE(All_Backups_Gone());
}

// Answer 0 shows the question, loads nothing, and still removes all the backups.
TEST_F(Backups, RecoveryAnsweredNoDropsTheBackup) {
  Put_All_Backups("anders");
  Host_Push_Answer(0);
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_EQ(Host_Lines, QUESTION);
  EXPECT_EQ(Loaded_Data, "");
  EXPECT_TRUE(All_Backups_Gone());
}

// A backup that could not be read may be all that is left of the work: it
// stays for another attempt.
TEST_F(Backups, RecoveryThatCannotReadTheBackupKeepsIt) {
  // The reader fails with 1, so recovery answers 1, adds the error line after the question, and
  // keeps both backups.
  Put_All_Backups("kaputt");
  Reader_Answer = 1;
  Host_Push_Answer(1);
  EXPECT_EQ(Offer_Backup_Recovery(), 1);
  std::vector<std::string> expected = QUESTION;
  expected.push_back("FEHLER: Datensatz der temporären Sicherung nicht lesbar!!"_cp);
  EXPECT_EQ(Host_Lines, expected);
  EXPECT_EQ(Read_File_Bytes(Bak()), "kaputt");
  EXPECT_TRUE(File_Exists(Clcbak().c_str()));
}

// No answer is queued after Host_Reset_Events, so the backup is loaded without asking.
TEST_F(Backups, RecoveryWithoutAUserTakesTheBackup) {
  Put_All_Backups("neuer");
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_EQ(Loaded_Data, "neuer");
}

// The copy keeps NUL, 0xFF and CR bytes unchanged. It answers 1 for a missing source, a
// destination in a folder that does not exist, and a folder used as the source.
TEST_F(Backups, FilesAreCopiedByteByByte) {
  const std::string bytes("a\0b\xFF\r\n", 6);
  Write_File_Bytes(dir.File("src"), bytes);
  EXPECT_EQ(Copy_Text_File_Bytes(dir.File("dst").c_str(), dir.File("src").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("dst")), bytes);
  EXPECT_EQ(Copy_Text_File_Bytes(dir.File("dst").c_str(), dir.File("missing").c_str()), 1);
  EXPECT_EQ(Copy_Text_File_Bytes(dir.File("no/dst").c_str(), dir.File("src").c_str()), 1);
  // A folder opens for reading but cannot be read: not reported as copied.
  EXPECT_EQ(Copy_Text_File_Bytes(dir.File("dst").c_str(), dir.path().c_str()), 1);

  // Copy_Base_File_Kept works on the base name set here: it copies base+".DAT" to base+".SAV". A
  // suffix of BASE_PATH_MAX characters makes the name too long, so it answers 1. The base is reset
  // afterwards so later tests do not inherit it.
  Set_Base_Name(base.c_str());
  Write_File_Bytes(base + ".DAT", bytes);
  EXPECT_EQ(Copy_Base_File_Kept(".SAV", ".DAT"), 0);
  EXPECT_EQ(Read_File_Bytes(base + ".SAV"), bytes);
  EXPECT_EQ(Copy_Base_File_Kept(std::string(BASE_PATH_MAX, 's').c_str(), ".DAT"), 1);
  Set_Base_Name("");
}

}  // namespace versbackup_test
