// Shared fixture of the imported-section tests: a component base in a fresh
// folder ("TESTBAU", which names its working files), a program folder
// of its own, an empty section list, the file names and switches as at the
// start of a run, and the message lines caught.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "jovlib/basepath.h"
#include "testutil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_files.h"

inline std::vector<std::string> Import_Messages;
inline void Catch_Import_Message(const char* line) { Import_Messages.push_back(line); }

inline void Empty_Imported_Sections() {
  while (ImportedSection* s = Get_Imported_Section_by_Index(1)) Delete_Imported_Section(s);
}

class ImportedSections : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    std::filesystem::create_directory(Exec());
    Set_Base_Name(dir_.File("TESTBAU").c_str());
    Empty_Imported_Sections();
    Reset_TAVO_Import_State();
    Set_XPRT_File_Name("XPRT.TMP");
    Set_TAVO_EIN_File_Name("TAVO.EIN");
    Set_KTV_File_Suffix(".KTV");
    Import_Messages.clear();
    Set_Host_Message_Sink(Catch_Import_Message);
    Reset_DWQB();
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Empty_Imported_Sections();
    Reset_TAVO_Import_State();
    Reset_DWQB();
    DWQB_Model.full_analysis_switch = 0;
    Set_Base_Name("");
  }
  std::string Exec() const { return dir_.File("exec"); }
  // The cross-section program and its model tool in the program folder.
  void Install_Model_Tool() const {
    std::filesystem::create_directory(Exec() + "/9V-TAVO");
    Write_File_Bytes(Exec() + "/9V-TAVO/T", "");
    Write_File_Bytes(Exec() + "/9V-TAVO/Tessiform", "");
  }

  TempDir dir_;
  ScopedEnv exec_{"EXEC", dir_.File("exec").c_str()};
};

// The section of the examples: nodes 1 (0, 0) and 2 (10, 0), line 1 from 1
// to 2 of thickness 1, straight and square.
struct TestSectionData {
  XPRTNodeRecord nodes[2] = {{1, 0.0, 0.0}, {2, 10.0, 0.0}};
  XPRTLineRecord lines[1] = {{1, 1, 2, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0}}};
  XPRTValuesRecord values = {};
  int values_calls = 0;
};

inline int Test_Node(int i, XPRTNodeRecord* node, void* user) {
  *node = static_cast<TestSectionData*>(user)->nodes[i];
  return 1;
}
inline int Test_Line(int i, XPRTLineRecord* line, void* user) {
  *line = static_cast<TestSectionData*>(user)->lines[i];
  return 1;
}
inline int Test_Values(XPRTValuesRecord* values, void* user) {
  TestSectionData* data = static_cast<TestSectionData*>(user);
  ++data->values_calls;
  *values = data->values;
  return 1;
}

inline XPRTObjectSource Test_Source(TestSectionData* data, const char* name = "TEST", int number = 3) {
  return XPRTObjectSource{name, number, 2, 1, Test_Node, Test_Line, nullptr, data};
}

inline ImportedSection* Write_Test_Section(const char* name = "TEST", int number = 3) {
  TestSectionData data;
  const XPRTObjectSource source = Test_Source(&data, name, number);
  return Write_XPRT_Object(&source);
}

// The transfer text of the test section named "TEST", number 3 (128 bytes).
inline const std::string kTestText =
    "\nOBJECT\n1 2 3\n\xAETEST                    \xAF\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n"
    "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n";
