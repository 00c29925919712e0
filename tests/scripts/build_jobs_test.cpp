// The number of jobs that scripts/demo and scripts/test build with (and
// the test script runs its test programs with): HP_JOBS, or one a core.  A
// value that is no whole number above 0 is refused at once, before
// anything is installed or built, with a line that names it.
#include <gtest/gtest.h>

#include <string>

#include "host/hostproc.h"
#include "testutil.h"

TEST(BuildJobs, AnHpJobsThatIsNoWholeNumberAboveZeroIsRefusedBeforeAnythingIsBuilt) {
  TempDir scratch;
  for (const char* script : {"demo", "test"}) {
    for (const char* jobs : {"0", "drei", "-2", "2x", " 3"}) {
      SCOPED_TRACE(std::string(script) + " HP_JOBS=" + jobs);
      ScopedEnv env("HP_JOBS", jobs);
      std::string shell = "sh", path = std::string(HP_SOURCE_DIR "/scripts/") + script;
      char* argv[] = {shell.data(), path.data(), nullptr};
      const std::string output = scratch.File("out.txt");
      EXPECT_EQ(Host_Run_Program("/bin/sh", argv, output.c_str()), 2);
      EXPECT_EQ(Read_File_Bytes(output),
                std::string(script) + ": HP_JOBS must be a whole number above 0, not '" + jobs + "'\n");
    }
  }
}
