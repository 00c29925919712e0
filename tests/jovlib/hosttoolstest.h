// The fixture of the host-tool tests: a program folder of the stand-in
// tools, a TEMP folder, the notes of the tools' argument vectors, the
// messages shown, and a headless 640 x 480 screen.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "testutil.h"

inline std::vector<std::string> Tool_Messages;
inline void Catch_Tool_Message(const char* line) { Tool_Messages.push_back(line); }

// Waits up to ten seconds for a process started without waiting to end.
inline bool Ends_Soon(int pid) {
  for (int i = 0; i < 1000 && CheckJOVProcess(pid, 0) == 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return CheckJOVProcess(pid, 0) != 5;
}

class HostTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    std::filesystem::create_directory(Exec());
    std::filesystem::create_directory(Temp());
    for (const char* tool : {"Murtavex", "Pelkorin", "Linorama", "BASKELOR"}) Install(tool);
    Tool_Messages.clear();
    Set_Host_Message_Sink(Catch_Tool_Message);
    Host_Set_Screen_Size(640, 480);
    Host_Reset_State();
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Batch_Mode_Flag = 0;
    Host_Reset_State();
  }
  std::string Exec() const { return dir_.File("exec"); }
  std::string Temp() const { return dir_.File("temp"); }
  void Install(const char* tool) const {
    std::filesystem::create_symlink(std::string(HP_EXEC_DIR) + "/" + tool, Exec() + "/" + tool);
  }
  // The argument vectors the stand-in was started with, in turn.
  std::string Started(const char* tool) const { return Read_File_Bytes(dir_.File(std::string(tool) + ".txt")); }

  TempDir dir_;
  ScopedEnv exec_{"EXEC", dir_.File("exec").c_str()};
  ScopedEnv temp_{"TEMP", dir_.File("temp").c_str()};
  ScopedEnv dram_{"DRAM", dir_.path().c_str()};  // user settings stay in the folder
  ScopedEnv headless_{"HOHLPROFIL_HEADLESS", "1"};
  ScopedEnv murtavex_{"HOHLPROFIL_MURTAVEX_MARKER", dir_.File("Murtavex.txt").c_str()};
  ScopedEnv pelkorin_{"HOHLPROFIL_PELKORIN_MARKER", dir_.File("Pelkorin.txt").c_str()};
  ScopedEnv linorama_{"HOHLPROFIL_LINORAMA_MARKER", dir_.File("Linorama.txt").c_str()};
  ScopedEnv baskelor_{"HOHLPROFIL_BASKELOR_MARKER", dir_.File("BASKELOR.txt").c_str()};
};

