// The environment of the steel library's tests: the shipped annex files, a
// fresh user folder, no application descriptions, a fresh print-list writer
// and the message lines collected instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "testutil.h"

inline std::vector<std::string> Message_Lines;
inline void Collect_Message_Line(const char* line) { Message_Lines.push_back(line); }

class AnnexEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    Restart_OLI_Para_Writer();
    Any_Check_Failed = 0;
    Message_Lines.clear();
    Set_Host_Message_Sink(Collect_Message_Line);
    mkdir((dram.path() + "/NADS").c_str(), 0755);
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Restart_Active_NAD();
    Reset_Application_Registry();
    Restart_OLI_Para_Writer();
  }

  TempDir dram, exec;
  ScopedEnv dataEnv{"DATA", HP_EXEC_DIR};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};
};

// What the paragraph writer makes of the given lines, each written at the
// indent (cm) paired with it: the expected bytes of a print.
inline std::string Paragraph_Of(const std::vector<std::pair<double, std::string>>& lines) {
  Restart_OLI_Para_Writer();
  MemFile out;
  for (const auto& [indent, text] : lines) {
    Set_OLI_Para_Indent(indent);
    Write_OLI_Text(out.get(), "%s", text.c_str());
  }
  Set_OLI_Para_Indent(0.0);
  End_OLI_Text(out.get());
  Restart_OLI_Para_Writer();
  return out.Text();
}
