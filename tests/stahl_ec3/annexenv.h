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

// The bytes of one "#SHOWPARA" block holding the given lines, each a whole
// line at the indent (0 or 0.3 cm) paired with it: the block line, the
// header of the first paragraph (flags, style 4, for 0.3 cm the indent line
// "2 0.3 2 0", "-1"), the lines each after one blank; where the indent
// changes, "#END_OF_TEXT", the closing record "0x4" of a paragraph that
// another follows, and the next header; at the end "#END_OF_TEXT", "0x0"
// and "-1".
inline std::string Paragraph_Of(const std::vector<std::pair<double, std::string>>& lines) {
  std::string bytes = "\n#SHOWPARA\n";
  double indent = -1.0;
  for (const auto& [at, text] : lines) {
    EXPECT_TRUE(at == 0.0 || at == 0.3) << at;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;  // one whole line
    if (at != indent) {
      if (indent >= 0.0) bytes += "#END_OF_TEXT\n0x4\n";
      bytes += at == 0.0 ? "0x0\n4\n-1\n" : "0x20\n4\n2 0.3 2 0\n-1\n";
      indent = at;
    }
    bytes += " " + text;
  }
  return bytes + "#END_OF_TEXT\n0x0\n-1\n";
}
