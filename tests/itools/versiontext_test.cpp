// Version words at the end of titles.
#include "itools/versiontext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "testutil.h"

TEST(VersionWords, NumbersAndSuffix) {
  const struct {
    const char* text;
    int first, second;
    const char* suffix;
  } cases[] = {
      {"Hohlprofile 07/2023-abcd", 7, 2023, "abc"},
      {"Modul 2.10", 2, 10, "???"},
      {"Modul 1.2024.b", 1, 2024, "b"},
      {"ohneversion", 0, 0, "???"},  // no blank: no word
      {"Modul x ", 0, 0, "???"},     // a blank at the end: no word
      {"Modul V1", 0, 0, "???"},
      // Numbers beyond int are no fields: "%d" wrapped 4294969319 = 2^32 +
      // 2023 into the year 2023 and 4294967303 = 2^32 + 7 into 7.
      {"Hohlprofile 07/4294969319-abcd", 7, 0, "???"},
      {"Hohlprofile 4294967303/2023-abcd", 0, 0, "???"},
      {"Hohlprofile 07/2023-", 7, 2023, "???"},
      {"Hohlprofile 07/", 7, 0, "???"},
  };
  for (const auto& c : cases) {
    int a = -1, b = -1;
    char s[4] = "zzz";
    Parse_Version_Suffix(c.text, &a, &b, s);
    EXPECT_EQ(a, c.first) << c.text;
    EXPECT_EQ(b, c.second) << c.text;
    EXPECT_STREQ(s, c.suffix) << c.text;
  }
}

TEST(VersionWords, NewerByYearThenNumberThenSuffix) {
  EXPECT_EQ(Compare_Version_Suffixes("A 01/2024-a", "B 12/2023-z"), 1);
  EXPECT_EQ(Compare_Version_Suffixes("A 01/2023-a", "B 02/2023-a"), -1);
  EXPECT_EQ(Compare_Version_Suffixes("A 02/2023-b", "B 02/2023-a"), 1);
  EXPECT_EQ(Compare_Version_Suffixes("A 02/2023-a", "B 02/2023-a"), 0);
}

TEST(VersionWords, YearOfTheModuleTitleIsRemembered) {
  TempDir exec;
  mkdir(exec.File("HOHL").c_str(), 0700);
  std::ofstream(exec.File("HOHL/VERSION")) << "Hohlprofile 07/2023-a\n";
  ScopedEnv env("EXEC", exec.path().c_str());
  EXPECT_EQ(Get_Program_Version_Year("HOHL"), 2023);
  EXPECT_EQ(Get_Program_Version_Year("FEHLT"), 2023);  // no title: the last value
  std::ofstream(exec.File("HOHL/VERSION")) << "Hohlprofile\n";
  EXPECT_EQ(Get_Program_Version_Year("HOHL"), 2023);  // no last word
  std::ofstream(exec.File("HOHL/VERSION")) << "Hohlprofile 01/2025\n";
  EXPECT_EQ(Get_Program_Version_Year("HOHL"), 2025);
}
