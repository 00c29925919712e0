// The cross-section program 9V-TAVO (EXEC/9V-TAVO/T) and its model tool
// Tessiform: the import switch, the installation tests and the synchronous
// run of the program on a section's transfer text.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostreplace.h"
#include "itools/strops.h"
#include "jovlib/basepath.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/qimport.h"

static const char Program_Folder[] = "9V-TAVO";
static const char Program_File[] = "T";
static const char Model_Tool_File[] = "Tessiform";
static const unsigned char kUpperHalfBlock = 0xDF;  // the rule under the message title

static int Import_Enabled = 0;
static int Model_Tool_Flag = -1;       // -1: not yet tested
static int Model_Tool_Installed = -1;
static char TAVO_Caller_Name[IMPORTED_SETTING_MAX + 1] = "9V-MOLV";

const char* Set_TAVO_Caller_Name(const char* name) {
  if (!name) return nullptr;
  return Copy_String_Bounded(TAVO_Caller_Name, name, sizeof TAVO_Caller_Name);
}

// A file of the program's folder in the program folder; empty without EXEC.
static std::string Program_Path(const char* file) {
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return std::string();
  return std::string(exec) + "/" + Program_Folder + "/" + file;
}

static bool Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

void Enable_TAVO_Import(void) {
  Import_Enabled = 1;
  DWQB_Model.full_analysis_switch = 1;
}

int Is_TAVO_Model_Tool_Available(void) {
  return Exists(Program_Path(Program_File)) && Exists(Program_Path(Model_Tool_File)) ? 1 : 0;
}

int Get_TAVO_Model_Tool_Flag(void) {
  if (!Import_Enabled) return 0;
  if (Model_Tool_Flag < 0) Model_Tool_Flag = Is_TAVO_Model_Tool_Available();
  return Model_Tool_Flag;
}

int Is_TAVO_Model_Tool_Installed(void) {
  if (Model_Tool_Installed < 0) Model_Tool_Installed = Exists(Program_Path(Model_Tool_File)) ? 1 : 0;
  return Model_Tool_Installed;
}

void Reset_TAVO_Import_State(void) {
  Import_Enabled = 0;
  Model_Tool_Flag = -1;
  Model_Tool_Installed = -1;
}

// The section's text without its terminator as the new transfer file, put
// in place only whole (a link at its name replaced, not written through):
// without it the read-back leaves the section empty.
static void Write_Transfer_Text(const char* path, const ImportedSection* section) {
  FILE* file = Open_Replacing_File(path);
  if (!file) return;
  std::fwrite(section->content, 1, section->length - 1, file);
  Finish_Replacing_File(file);
}

ImportedSection* Run_TAVO_Program(int type_mask, ImportedSection* section) {
  std::string program = Program_Path(Program_File);
  if (!Exists(program)) {
    const std::string rule(21, static_cast<char>(kUpperHalfBlock));
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(rule.c_str());
    Fill_Message("Das Programm 9V-TAVO");
    Fill_Message("ist nicht verfügbar."_cp);
    Draw_Message();
    return nullptr;
  }
  char transfer[BASE_PATH_MAX + 1];
  if (!Get_XPRT_File_Path(transfer, sizeof transfer)) return section;
  std::remove(transfer);
  if (section && (section->type & type_mask) && section->content && section->length > 0)
    Write_Transfer_Text(transfer, section);

  char mask[16];
  std::snprintf(mask, sizeof mask, "%d", type_mask);
  char with_model[] = "0";
  if (Import_Enabled && Get_TAVO_Model_Tool_Flag() == 1) with_model[0] = '1';
  char* argv[] = {program.data(), mask, transfer, TAVO_Caller_Name, with_model, nullptr};

  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    9V-TAVO");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  JOVSpawnv(0, program.c_str(), argv);
  Quit_Message();

  struct stat status;  // only a name not there at all is no answer: a link to nothing is said
  if (lstat(transfer, &status) != 0) return section;
  if (!section) section = New_Imported_Section();
  Read_XPRT_Object(section);
  return section;
}
