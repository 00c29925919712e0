// Host values and their fallbacks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "host/hostenv.h"
#include "testutil.h"

TEST(HostValues, EnvironmentWinsOverFallbacks) {
  ScopedEnv exec("EXEC", "/opt/prog");
  EXPECT_STREQ(JOVGetEnv("EXEC"), "/opt/prog");
}

TEST(HostValues, Fallbacks) {
  ScopedEnv exec("EXEC", nullptr);
  ScopedEnv data("DATA", nullptr);
  ScopedEnv temp("TEMP", nullptr);
  ScopedEnv dram("DRAM", nullptr);
  TempDir home;
  ScopedEnv home_env("HOME", home.path().c_str());
  {
    ScopedEnv tmpdir("TMPDIR", "/var/tmp");
    EXPECT_STREQ(JOVGetEnv("TEMP"), "/var/tmp");
  }
  {
    ScopedEnv tmpdir("TMPDIR", nullptr);
    EXPECT_STREQ(JOVGetEnv("TEMP"), "/tmp");
  }
  const char* exec_value = JOVGetEnv("EXEC");
  ASSERT_NE(exec_value, nullptr);
  EXPECT_EQ(std::string(exec_value), std::string(HP_EXEC_DIR));
  EXPECT_STREQ(JOVGetEnv("DATA"), HP_EXEC_DIR);

  const char* dram_value = JOVGetEnv("DRAM");
  ASSERT_NE(dram_value, nullptr);
  EXPECT_EQ(std::string(dram_value), home.path() + "/.local/share/hohlprofil");
  struct stat st;
  EXPECT_EQ(stat(dram_value, &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  EXPECT_EQ(JOVGetEnv("NO_SUCH_HOST_VALUE_XYZ"), nullptr);
}
