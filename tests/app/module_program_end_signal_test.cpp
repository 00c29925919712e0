// The module program in its window, without a display, ended by SIGTERM
// from outside while it reads the annex its component names: standard
// error says that the program ends, the run ends as nothing done and the
// component's files stay as they were.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace module_program_end_signal_test {

namespace {

const std::chrono::seconds kDeadline(120);  // only a hung program takes this long

// The position of the file descriptor of process pid open on path, once
// one is; -1 while none is.
long long Read_Position(pid_t pid, const std::string& path) {
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code link_error;
    if (std::filesystem::read_symlink(entry.path(), link_error) != path) continue;
    std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + entry.path().filename().string());
    std::string key;
    long long value = -1;
    while (info >> key >> value)
      if (key == "pos:") return value;
  }
  return -1;
}

}  // namespace

// A SIGTERM while the window read at its start the annex the data file
// names said on standard error "Das Anwendungsdokument «Meine» kann nicht
// gelesen werden: die Datei ... kann nicht gelesen werden (unterbrochen);
// bis es neu gelesen wird, wird mit ihm nichts nachgewiesen." and
// "\"speichern und beenden\" liest es neu und weist mit ihm nach, wenn es
// dann gelesen werden kann.", though nothing was to be read anew.  The
// user's annex "Meine" carries 24 MB of lines without meaning before its
// first section, so that its read lasts; the signal comes once the
// program has read 1 MB of it (its header, read for the list of annexes,
// takes one block).  Standard error holds the one line of the annex and
// the question of the close that the end takes with its default answer;
// the run ends with 0 and the data file keeps its bytes.
TEST(ModuleProgramEnd, ASigtermDuringTheAnnexReadAtTheStartSaysThatTheProgramEnds) {
  TempDir folder, scratch, dram;
  ScopedEnv dram_env("DRAM", dram.path().c_str());
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv temp_env("TEMP", scratch.path().c_str());
  ScopedEnv path_env("PATH", scratch.path().c_str());  // no desktop programs

  std::string annex = Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const size_t first_section = annex.find("#EC0");
  ASSERT_NE(first_section, std::string::npos);
  std::string filler;
  for (int i = 0; i < 1 << 20; ++i) filler += "ohne Bedeutung\n";  // 15 bytes a line
  annex.insert(first_section, filler + filler.substr(0, filler.size() / 2));
  std::filesystem::create_directories(dram.File("NADS"));
  const std::string annex_path = std::filesystem::canonical(dram.path()).string() + "/NADS/1.NAD";
  Write_File_Bytes(annex_path, annex);

  std::string data = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  ASSERT_NE(data.find(german), std::string::npos);
  data.replace(data.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF");
  Write_File_Bytes(folder.File("BAUT_03.INP"), data);
  Write_File_Bytes(folder.File("BAUT_03.TXT"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.TXT"));

  std::vector<std::string> words = {HP_MODULE_PROGRAM, folder.File("BAUT"), "0", "3", "12"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string err = scratch.File("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, HP_MODULE_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  const auto until = std::chrono::steady_clock::now() + kDeadline;
  bool sent = false;
  int status = 0;
  bool ended = false;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
    if (!sent && Read_Position(pid, annex_path) > (1 << 20)) sent = kill(pid, SIGTERM) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(sent ? 20 : 1));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(sent) << "the annex was never seen being read";
  ASSERT_TRUE(ended) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read_File_Bytes(err),
            "Das Anwendungsdokument «Meine» wurde nicht zu Ende gelesen, da das Programm beendet wird.\n"
            "Aktuelle Bearbeitung abbrechen?\n");
  EXPECT_EQ(Read_File_Bytes(folder.File("BAUT_03.INP")), data);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"BAUT_03.INP", "BAUT_03.TXT"}));
}

}  // namespace module_program_end_signal_test
