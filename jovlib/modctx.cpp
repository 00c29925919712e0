// The module file context and the batch switch, owned by main, and their
// filling from the command line.
#include "jovlib/modctx.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostsvc.h"
#include "itools/numscan.h"
#include "jovlib/basepath.h"
#include "jovlib/olifile.h"

ModuleFileContext Module_File_Context;
int Batch_Mode_Flag = 0;

int Is_Murtavex_Available(void) {
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return 0;
  const std::string path = std::string(exec) + "/Murtavex";
  return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

// "%d" as the host passes its ids; anything else reads as 0, and so does
// a number beyond int, which "%d" wrapped into another id (4294967298 =
// 2^32 + 2 named the working files of file id 2).
static int Read_Id(const char* text) {
  int value = 0;
  if (!text || !Scan_Int_Within(&text, &value, INT_MIN, INT_MAX)) value = 0;
  return value;
}

// The text into a field of size bytes; false (field emptied) when it does
// not fit whole: a cut path would name another folder.
static bool Store_Whole(char* field, size_t size, const char* text) {
  if (!text || std::strlen(text) >= size) {
    field[0] = '\0';
    return false;
  }
  std::memcpy(field, text, std::strlen(text) + 1);
  return true;
}

// Every file the module names from the base: the base followed by the
// file-id suffix ("_01") and one of File_Id_Tails, by one of Base_Tails,
// by the position id in four digits and ".SPF" (the plot file), or by the
// data file's name and ".~N~" (the copies kept of one not read).  The
// longest decides how long a base may be.  A name made from the base's
// first four characters (the position text) is never longer than the one
// made from the whole base.
static const char* const File_Id_Tails[] = {
    ".INP", ".OLI", ".TXT", ".EXP", "_TMP.EXP",  // data file, print list, position text, protocol and its copy
    "_DV.OLI", "_DV.pdf", "_LK.OLI", "_LK.pdf",  // print lists of the preview and of one combination, PDFs
    ".json", ".json.png", ".json.jsjb",          // the 3D scene, its picture, the 3D viewer's job
    ".XPR", ".KTV", ".TIN",                      // the cross-section import
};
static const char* const Base_Tails[] = {".LCK", "XPRT.TMP"};  // the lock, the section export's transfer file

static int Longest_Tail = 0;  // of the last start

static int Longest_Base_Tail(const ModuleFileContext& c, int position_id) {
  char plot[32], backup[64];
  std::snprintf(plot, sizeof plot, "%04d.SPF", position_id);
  std::snprintf(backup, sizeof backup, "%s.~%d~", c.input_name, INPUT_BACKUPS_MAX);
  size_t longest = std::max(std::strlen(plot), std::strlen(backup));
  for (const char* t : File_Id_Tails) longest = std::max(longest, std::strlen(c.suffix) + std::strlen(t));
  for (const char* t : Base_Tails) longest = std::max(longest, std::strlen(t));
  return static_cast<int>(longest);
}

int Base_Length_Limit(void) { return BASE_PATH_MAX - Longest_Tail; }
int Base_Name_Length_Limit(void) { return NAME_MAX - Longest_Tail; }

int Init_Module_File_Context(int argc, const char* const argv[]) {
  ModuleFileContext& c = Module_File_Context;
  c = ModuleFileContext{};
  Batch_Mode_Flag = 0;
  if (argc < 5 || !argv) return MODULE_CONTEXT_USAGE;
  if (!Store_Whole(c.base, sizeof c.base, argv[1])) return MODULE_CONTEXT_BASE_TOO_LONG;
  Read_Id(argv[2]);  // the icon id is read and not used
  c.file_id = Read_Id(argv[3]);
  const int position_id = Read_Id(argv[4]);
  if (argc > 5 && argv[5] && std::strcmp(argv[5], "-refresh") == 0) Batch_Mode_Flag = 1;

  Set_Base_Name(c.base);
  Get_File_Suffix();
  std::snprintf(c.input_name, sizeof c.input_name, "_%02d.INP", c.file_id);
  std::snprintf(c.print_list_name, sizeof c.print_list_name, "_%02d.OLI", c.file_id);
  std::snprintf(c.text_file_name, sizeof c.text_file_name, "_%02d.TXT", c.file_id);
  std::snprintf(c.plot_path, sizeof c.plot_path, "%.260s%04d.SPF", c.base, position_id);
  Longest_Tail = Longest_Base_Tail(c, position_id);
  if (int(std::strlen(c.base)) > Base_Length_Limit()) return MODULE_CONTEXT_BASE_PATH_TOO_LONG;
  if (int(std::strlen(Get_Base_File_Name())) > Base_Name_Length_Limit()) return MODULE_CONTEXT_BASE_NAME_TOO_LONG;
  Read_Position_Title(c.base);

  if (!Store_Whole(c.program_folder, sizeof c.program_folder, JOVGetEnv("EXEC")))
    return MODULE_CONTEXT_NO_PROGRAM_FOLDER;
  if (!Store_Whole(c.private_data_path, sizeof c.private_data_path, CurOb_Privat_Datapath()))
    return MODULE_CONTEXT_NO_DATA_PATH;
  return MODULE_CONTEXT_READY;
}
