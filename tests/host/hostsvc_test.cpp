// Host services against the real thing: the settings file, the clipboard,
// the help file, the current object and the file chooser.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hostsvc_test {

namespace {

std::string lines;
void Sink(const char* text) { lines += std::string(text) + "\n"; }

}  // namespace

TEST(UserSettings, WrittenValuesAreReadBack) {
  TempDir dir;
  ScopedEnv dram("DRAM", dir.path().c_str());
  char value[21] = "x";
  EXPECT_EQ(JOVGetUserString("UseSheetBreakShortKey", value, sizeof value), 0);
  EXPECT_STREQ(value, "");
  struct Case { const char* key; const char* value; } cases[] = {
      {"UseSheetBreakShortKey", "1"}, {"UseSheetOkShortKey", "0"},
      {"UseSheetBreakShortKey", "2"}, {"Pfad", "/home/a b/c"}};
  for (const Case& c : cases) ASSERT_EQ(JOVSetUserString(c.key, c.value), 1);
  struct Read { const char* key; int found; const char* value; } reads[] = {
      {"UseSheetBreakShortKey", 1, "2"}, {"UseSheetOkShortKey", 1, "0"},
      {"Pfad", 1, "/home/a b/c"}, {"UseSheet", 0, ""}, {"UseSheetHelpShortKey", 0, ""}};
  for (const Read& r : reads) {
    EXPECT_EQ(JOVGetUserString(r.key, value, sizeof value), r.found) << r.key;
    EXPECT_STREQ(value, r.value) << r.key;
  }
  // A value longer than the buffer is cut, never overrun.
  ASSERT_EQ(JOVSetUserString("Lang", "0123456789012345678901234567890"), 1);
  char small[8];
  EXPECT_EQ(JOVGetUserString("Lang", small, sizeof small), 1);
  EXPECT_STREQ(small, "0123456");
  // Keys and values that would break the file are refused.
  EXPECT_EQ(JOVSetUserString("a=b", "1"), 0);
  EXPECT_EQ(JOVSetUserString("a", "1\nb=2"), 0);
  std::ifstream file(dir.File("settings.txt"));
  std::string first;
  std::getline(file, first);
  EXPECT_EQ(first, "UseSheetBreakShortKey=2");
}

// The settings file was opened with fopen: a pipe under its name held the
// window at the open, a link to /dev/zero in a read without end, and the
// window did not end on SIGTERM meanwhile; a link to nothing was replaced
// by a file with one setting.  Only a regular file is read now, and a name
// that is there but cannot be read is not written over: its settings would
// be lost.
TEST(UserSettings, ASettingsFileThatIsNoRegularFileIsNeitherWaitedForNorWrittenOver) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink, kLinkToNothing}) {
    SCOPED_TRACE(special.what);
    TempDir dir;
    ScopedEnv dram("DRAM", dir.path().c_str());
    const std::string path = dir.File("settings.txt");
    special.make(path);
    const auto kind = Kind_At(path);
    ASSERT_TRUE(Ends_In_Child([] {
      char value[8];
      return JOVGetUserString("UseSheetOkShortKey", value, sizeof value);
    }));
    char value[8] = "x";
    EXPECT_EQ(JOVGetUserString("UseSheetOkShortKey", value, sizeof value), 0);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(JOVSetUserString("UseSheetOkShortKey", "1"), 0);
    EXPECT_EQ(Kind_At(path), kind);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.txt"});
  }
}

TEST(Clipboard, TextComesBackAsItWasPut) {
  JOVSetClipboardText("Schweißnaht\nzweite Zeile"_cp);
  char buffer[64];
  EXPECT_EQ(JOVGetClipboardText(buffer, sizeof buffer), 24);
  EXPECT_STREQ(buffer, "Schweißnaht\nzweite Zeile"_cp);
  char small[5];
  EXPECT_EQ(JOVGetClipboardText(small, sizeof small), 4);
  EXPECT_STREQ(small, "Schw");
  JOVSetClipboardText(nullptr);
  EXPECT_EQ(JOVGetClipboardText(buffer, sizeof buffer), 0);
}

TEST(Help, TopicTextGoesToTheMessageOutput) {
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  lines.clear();
  Set_Host_Message_Sink(Sink);
  EXPECT_EQ(Init_Helpview("/no/such/folder", "DUVE_170.HLP"), 1);
  EXPECT_EQ(Helpview("USER_COMMENT"), 1);
  EXPECT_EQ(lines, std::string("Anmerkungen\n\nDer eingegebene Text wird an geeigneter Stelle in die "
                               "Druckliste\n") +
                       "übernommen.\n"_cp);
  lines.clear();
  EXPECT_EQ(Helpview("keine_hilfe"), 0);
  EXPECT_EQ(lines, "Zu diesem Thema gibt es keine Hilfe:\nkeine_hilfe\n");
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(Init_Helpview(nullptr, "FEHLT.HLP"), 0);
}

TEST(Help, OwnHelpFileInTheComponentFolderComesFirst) {
  TempDir dir;
  std::ofstream(dir.File("DUVE_170.HLP")) << "#TOPIC eins\nerste Hilfe\n#TOPIC zwei\nzweite\n";
  lines.clear();
  Set_Host_Message_Sink(Sink);
  EXPECT_EQ(Init_Helpview(dir.path().c_str(), "DUVE_170.HLP"), 1);
  EXPECT_EQ(Helpview("zwei"), 1);
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(lines, "zweite\n");
}

TEST(CurrentObject, NamesComeFromTheComponentBase) {
  Set_CurOb_Component("/data/projekt/POS1/B001");
  EXPECT_STREQ(CurOb_Privat_Datapath(), "/data/projekt/POS1");
  EXPECT_STREQ(CurOb_Basicname(), "B001");
  EXPECT_EQ(CurOb_Application_Number(), 170);
  EXPECT_EQ(CurOb_Filername(), nullptr);
  ScopedEnv exec("EXEC", "/opt/prog/");
  EXPECT_STREQ(CurOb_Programpath(), "/opt/prog");
}

TEST(FileChooser, ScriptedNameIsTaken) {
  TempDir dir;
  std::ofstream(dir.File("lasten.txt")) << "x";
  char name[261] = "";
  struct Case { const char* scripted; int mode; int chosen; const char* name; } cases[] = {
      {nullptr, 4105, 0, ""},
      {"lasten.txt", 4105, 1, "lasten.txt"},
      {"fehlt.txt", 4105, 0, ""},  // reading needs an existing file
      {"neu.txt", 8196, 1, "neu.txt"},
  };
  for (const Case& c : cases) {
    name[0] = '\0';
    InitJOVGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", name, sizeof name, c.mode);
    const std::string path = c.scripted ? dir.File(c.scripted) : "";
    if (c.scripted) Host_Push_File_Name(path.c_str());
    EXPECT_EQ(JOVGetFileNameEx(), c.chosen) << (c.scripted ? c.scripted : "none");
    EXPECT_EQ(std::string(name), c.chosen ? path : "");
  }
}

}  // namespace hostsvc_test
