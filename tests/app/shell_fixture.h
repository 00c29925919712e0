// A component in a folder of its own for the tests of the shell: its base,
// file id 1, the shipped examples as its data file, the shell's joint
// emptied around every test and the message lines collected.
#pragma once

#include <cstdio>
#include <string>

#include "hohlprofil/joint_fixture.h"
#include "host/hostsvc.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/joint_file.h"

class ShellTest : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
    Batch_Mode_Flag = 0;
    Import_File_Flag = 0;
    Empty_Joint_Data();
  }
  void TearDown() override {
    Empty_Joint_Data();
    Batch_Mode_Flag = 0;
    Import_File_Flag = 0;
    Module_File_Context = ModuleFileContext{};
    Set_Base_Name("");
    Set_CurOb_Component(nullptr);
    JointTest::TearDown();
  }
  // The shell's joint, emptied (a proof frees its own copies).
  static void Empty_Joint_Data() {
    Free_Joint_Data(&Joint_Data);
    Joint_Data = JointRecord{};
  }

  // The component NAME with file id 1 in the folder (NAME_01.INP and so on)
  // becomes the current one, as the host names it: position id 100, a
  // batch run when batch is set.  Its base is returned.
  std::string Use_Component(const std::string& name, bool batch = false) {
    const std::string base = folder.File(name);
    const char* argv[] = {"hohlprofil", base.c_str(), "0", "1", "100", batch ? "-refresh" : nullptr};
    Set_CurOb_Component(base.c_str());
    EXPECT_EQ(Init_Module_File_Context(batch ? 6 : 5, argv), MODULE_CONTEXT_READY);
    return base;
  }
  // The shipped example EXAMPLE ("RHSK" or "KHPT") as the data file and the
  // position text of the component NAME, the text with text_head before it.
  std::string Copy_Example(const std::string& example, const std::string& name, bool batch = false,
                           const std::string& text_head = "") {
    Write_File_Bytes(folder.File(name + "_01.INP"), Example_Bytes(example + "_01.INP"));
    Write_File_Bytes(folder.File(name + "_01.TXT"), text_head + Example_Bytes(example + "_01.TXT"));
    return Use_Component(name, batch);
  }
  static std::string Example_Bytes(const std::string& file) {
    return Read_File_Bytes(std::string(HP_SOURCE_DIR "/examples/") + file);
  }
  // The joint block and the annex name as the data file holds them.
  static std::string Data_File_Text(const JointRecord* joint) {
    MemFile out;
    EXPECT_EQ(Write_Joint_Data(out.get(), joint), 0);
    EXPECT_EQ(Write_Active_NAD_Name(out.get()), 0);
    return out.Text();
  }
  std::string File(const std::string& name) const { return folder.File(name); }

  TempDir folder;
};
