// The joints layer keeps no proof in globals: the working copy, the case
// copy, the validity flag, the substitute brace number and the heading
// level of a proof travel in the proof-run record, so no file of the layer
// names the globals that once carried them.  The EC 3-1-8 advice is a flag
// its caller owns and passes down: no source file of the module or its
// tests names the global that once held it.  The plastic moduli are asked for as a
// parameter: no file of the module flips the switch that once chose them
// around its calls.  The section values and the section descriptor a proof
// keeps live in its run's store, not behind module-wide switches; the
// scratch copy of the reinforced chords and the ok mark of the geometry
// pass are a local and an answer: no file of the layer keeps a joint, its
// rows or a run in a static, and no source file names what once did.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "testutil.h"

// Calls check(path, text) for every source file and header of the joints
// layer; the number of files.
template <class Check>
static int Check_Joints_Layer(Check check) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(HP_SOURCE_DIR "/stahl_ec3/hohlprofil")) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++files;
    check(path, Read_File_Bytes(path));
  }
  return files;
}

TEST(ProofState, NoFileOfTheJointsLayerNamesTheProofGlobals) {
  const std::regex globals(
      R"(\b(Joint_Work_Copy|Joint_Case_Copy|Validity_Range_Violated|Substitute_Brace_Number|Proof_Heading_Level)\b)");
  const int files = Check_Joints_Layer([&](const std::string& path, const std::string& text) {
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, globals)) << path << " names " << found.str();
  });
  EXPECT_GT(files, 50);  // the layer was read
}

TEST(ProofState, NoFileOfTheJointsLayerKeepsAJointOrItsRowsInAStatic) {
  // A variable of such a type (or a pointer to one) that is static; a
  // static function that returns one is no state.
  const std::regex kept(
      R"(\bstatic\s+(const\s+)?(JointRecord|JointResultRecord|JointProofRun|MemberSectionStore)\s*\*?\s*\w+\s*[\[;={])");
  const int files = Check_Joints_Layer([&](const std::string& path, const std::string& text) {
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, kept)) << path << " keeps " << found.str();
  });
  EXPECT_GT(files, 50);
}

TEST(ProofState, NoSourceFileNamesARetiredGlobalOrSwitch) {
  // Spelt in pieces, so that this file does not name them whole: the
  // advice global, the switches of the section caches, the scratch copy of
  // the reinforced chords and the ok mark of the geometry pass.
  const std::string names[] = {std::string("EC3_Advice") + "_Pending",
                               std::string("Keep_Member") + "_Section_Values",
                               std::string("Keep_Profile") + "_Section_Descriptor",
                               std::string("Reinforced") + "_Copy",
                               std::string("Printed") + "_Ok"};  // and its reader's name
  int files = 0;
  for (const char* folder : {"/host", "/itools", "/material", "/jovlib", "/widgets", "/nad", "/zarnextr", "/stahl_ec3",
                             "/JOVDraw3d", "/app", "/tools", "/tests"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HP_SOURCE_DIR + std::string(folder))) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".c") continue;
      ++files;
      const std::string text = Read_File_Bytes(entry.path().string());
      for (const std::string& name : names)
        EXPECT_EQ(text.find(name), std::string::npos) << entry.path().string() << " names " << name;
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
