// The start of the module program: the usage line, the host's formatted
// I/O with the mouse wheel, and a program folder that cannot be used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/shell_start.h"
#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "jovlib/jovstdio.h"
#include "testutil.h"

TEST(ShellStart, TheUsageLineNamesTheProgramItsFourArgumentsAndTheBatchSwitch) {
  testing::internal::CaptureStdout();
  Print_Usage("/opt/jov/hohlprofil");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "usage: /opt/jov/hohlprofil Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n");
}

// The I/O table and the wheel are the host's for the whole test program:
// both go back to what they were, since a wheel left off would keep the
// later window runs from scrolling.
TEST(ShellStart, TheHostGetsTheModulesFormattedIOAndTheMouseWheelIsOn) {
  const JOVStdioFctTable* const stdio_before = JOV_STDIO_FCT;
  JOVSetStdioFctPtr(nullptr);
  const int wheel_before = Set_MouseWheel_Activity(0);
  Register_Host_Stdio();
  EXPECT_EQ(JOV_STDIO_FCT, &Module_Stdio_Table);
  EXPECT_EQ(Set_MouseWheel_Activity(wheel_before), 1);  // it was on
  JOVSetStdioFctPtr(stdio_before);
}

namespace {
std::vector<std::string> Start_Lines;
void Collect_Start_Line(const char* line) { Start_Lines.push_back(line); }
}  // namespace

// Without the program folder no installed annex file is read: the start
// says why on standard error and nothing is done.
TEST(ShellStart, AProgramFolderThatCannotBeUsedIsSaid) {
  TempDir dir;
  Write_File_Bytes(dir.File("Datei"), "");
  // A link to itself: stat fails with ELOOP, the folder is there but
  // cannot be reached.
  const std::string loop = dir.File("Schleife");
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  const std::string long_folder = "/" + std::string(260, 'e');
  const std::string tail = "; es wurde nichts berechnet und nichts geschrieben.";
  const struct {
    const char* folder;
    int usable;
    std::string line;
  } cases[] = {
      {nullptr, 0, "Der Programmordner (EXEC) ist nicht angegeben und beim Programm nicht zu finden" + tail},
      {long_folder.c_str(), 0, "Der Programmordner (EXEC) ist länger als 260 Zeichen"_cp + tail},
      {"/gibt/es/nicht", 0, "Der Programmordner /gibt/es/nicht (EXEC) ist nicht vorhanden" + tail},
      {"/dev/null", 0, "Der Programmordner /dev/null (EXEC) ist kein Ordner" + tail},
      {loop.c_str(), 0, "Der Programmordner " + loop + " (EXEC) ist nicht zugänglich"_cp + tail},
      {dir.path().c_str(), 1, ""},
  };
  Set_Host_Message_Sink(Collect_Start_Line);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Start_Lines.clear();
    EXPECT_EQ(Check_Program_Folder(c.folder), c.usable);
    EXPECT_EQ(Start_Lines, c.usable ? std::vector<std::string>{} : std::vector<std::string>{c.line});
  }
  Set_Host_Message_Sink(nullptr);
}
