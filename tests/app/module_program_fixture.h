// The module program run as the host starts it, for the tests of the
// program: its status and what it wrote to standard output and error, a
// proof of a component in a folder of its own (a batch run or the window),
// the example components copied there, the lines of a print list, and a
// user data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "testutil.h"

struct ProgramRun {
  int status = -1;
  std::string out, err;  // standard output and error
};

class ModuleProgram : public ::testing::Test {
 protected:
  // Runs the program with the arguments (argv[0] the program itself), in
  // the folder cwd when one is given.
  ProgramRun Run(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = "") {
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string out = scratch.File("out"), err = scratch.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    ProgramRun run;
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
      int status;
      if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Read_File_Bytes(out);
    run.err = Read_File_Bytes(err);
    return run;
  }
  // "hohlprofil FOLDER/NAME 0 1 POSITION [-refresh]".
  ProgramRun Prove(const std::string& name, int position, bool batch = true) {
    std::vector<std::string> args = {File(name), "0", "1", std::to_string(position)};
    if (batch) args.push_back("-refresh");
    return Run(HP_MODULE_PROGRAM, args);
  }
  void Copy_Example(const std::string& name) {
    for (const char* tail : {"_01.INP", "_01.TXT"})
      Write_File_Bytes(File(name + tail), Read_File_Bytes(HP_SOURCE_DIR "/examples/" + name + tail));
  }
  // A batch proof of the example RHSK that names the user annex: done
  // (status 1, nothing said), the title names the annex and the echo
  // gives its gamma_M0 as printed.
  void Prove_With_User_Annex(const std::string& name, const std::string& gamma_m0) {
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Nachweis eines geschweißten Hohlprofilknotens  ╬SEC 3-1-8 (12.10), "
                                        "NA: "_cp + name + " (benutzerdefiniert)"));
    EXPECT_TRUE(Has_Line("RHSK_01.OLI", " Beanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = " + gamma_m0));
  }
  std::string File(const std::string& name) const { return folder.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  // The lines of a print list, without their line ends.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(Read_File_Bytes(File(name)));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Has_Line(const std::string& name, const std::string& line) const {
    const std::vector<std::string> lines = Lines(name);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  TempDir folder, scratch, dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", "1"};
};
