// The section-force selection tool counts as available only when the program
// folder holds it as an executable.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

#include "jovlib/modctx.h"
#include "testutil.h"

TEST(MurtavexAvailability, DependsOnAnExecutableInTheProgramFolder) {
  TempDir dir;
  ScopedEnv exec("EXEC", dir.path().c_str());
  EXPECT_EQ(Is_Murtavex_Available(), 0);

  const std::string tool = dir.File("Murtavex");
  FILE* f = std::fopen(tool.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  chmod(tool.c_str(), 0600);
  EXPECT_EQ(Is_Murtavex_Available(), 0);  // present but not executable
  chmod(tool.c_str(), 0700);
  EXPECT_EQ(Is_Murtavex_Available(), 1);
}
