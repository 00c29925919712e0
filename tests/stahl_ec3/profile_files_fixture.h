// Profiles whose sections go through the files of the section import: a
// component base in a fresh folder ("TESTBAU", so the short names begin
// with "TEST") with the file id 7, an empty list of imported sections, no
// prepared section, no registered user steel and the module's descriptor
// given back after each test.
#pragma once

#include <string>

#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "profile_fixture.h"
#include "stahl_ec3/profil_export.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/stguete.h"
#include "zarnextr/stressmodel.h"

class ProfileFiles : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    ASSERT_FALSE(dir_.path().empty());
    Set_Base_Name(dir_.File("TESTBAU").c_str());
    saved_file_id_ = Module_File_Context.file_id;
    Module_File_Context.file_id = 7;
    Forget_Sections();
  }
  void TearDown() override {
    Forget_Sections();
    Module_File_Context.file_id = saved_file_id_;
    Set_Base_Name("");
    ProfileEnvironment::TearDown();
  }

  // The keep-file, transfer file and block file of the base.
  std::string Keep_File() const { return dir_.File("TESTBAU_07.XPR"); }
  std::string Transfer_File() const { return dir_.File("TESTBAUXPRT.TMP"); }

  TempDir dir_;

 private:
  static void Forget_Sections() {
    Release_Profile_Section_Descriptor();
    while (ImportedSection* s = Get_Imported_Section_by_Index(1)) Delete_Imported_Section(s);
    Reset_TAVO_Import_State();
    Set_XPRT_File_Name("XPRT.TMP");
    Set_TAVO_EIN_File_Name("TAVO.EIN");
    Set_KTV_File_Suffix(".KTV");
    Clear_User_Steel_Grades();
    Registered_User_Steel_Id[0] = Registered_User_Steel_Id[1] = -1;
    Reset_DWQB();
    Invalidate_Section_Model_Cache();
    Reset_Section_Stress_Points();
    Section_Value_Options = 0;
  }
  int saved_file_id_ = 0;
};
