// The joints layer keeps no proof in globals: the working copy, the case
// copy, the validity flag, the substitute brace number and the heading
// level of a proof travel in the proof-run record, so no file of the layer
// names the globals that once carried them.  The EC 3-1-8 advice is a flag
// its caller owns and passes down: no source file of the module or its
// tests names the global that once held it.  The plastic moduli are asked for as a
// parameter: no file of the module flips the switch that once chose them
// around its calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "testutil.h"

TEST(ProofState, NoFileOfTheJointsLayerNamesTheProofGlobals) {
  const std::regex globals(
      R"(\b(Joint_Work_Copy|Joint_Case_Copy|Validity_Range_Violated|Substitute_Brace_Number|Proof_Heading_Level)\b)");
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(HP_SOURCE_DIR "/stahl_ec3/hohlprofil")) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++files;
    const std::string text = Read_File_Bytes(path);
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, globals)) << path << " names " << found.str();
  }
  EXPECT_GT(files, 50);  // the layer was read
}

TEST(ProofState, NoSourceFileNamesTheAdviceGlobal) {
  const std::string global = std::string("EC3_Advice") + "_Pending";  // not spelt whole here
  int files = 0;
  for (const char* folder : {"/host", "/itools", "/material", "/jovlib", "/widgets", "/nad", "/zarnextr", "/stahl_ec3",
                             "/JOVDraw3d", "/app", "/tools", "/tests"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HP_SOURCE_DIR + std::string(folder))) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".c") continue;
      ++files;
      EXPECT_EQ(Read_File_Bytes(entry.path().string()).find(global), std::string::npos) << entry.path().string();
    }
  }
  EXPECT_GT(files, 1000);  // the tree was read
}

TEST(ProofState, NoFileOfTheModuleFlipsThePlasticModuliSwitch) {
  const std::regex flip(R"(\bSet_Plastic_Moduli_Switch\s*\()");
  int files = 0;
  for (const char* folder : {"/stahl_ec3", "/zarnextr", "/app", "/jovlib", "/itools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HP_SOURCE_DIR + std::string(folder))) {
      const std::string path = entry.path().string();
      if (entry.path().extension() != ".cpp") continue;
      if (entry.path().filename() == "profil_dwqb.cpp") continue;  // where the switch is kept
      ++files;
      EXPECT_FALSE(std::regex_search(Read_File_Bytes(path), flip)) << path;
    }
  }
  EXPECT_GT(files, 100);
}
