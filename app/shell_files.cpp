// The shell's files: the component data file read at start, the print list,
// the protocol backup and the working files removed at the end.
#include "app/shell_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/combination_proof.h"
#include "host/cp850.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "jovlib/baselock.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifile.h"
#include "nad/nad_active.h"
#include "nad/nad_legacy.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"

static int Refused_As_Newer = 0;  // the data file read at start is newer than the program
static int Kept_In_Place = 0;     // ... or was not read and must stay as it is

// The data file as it was when it was read at start, so that a save can
// tell whether another program has saved, replaced, made or removed it
// since.  Its change time is left out: making a write-protected file
// writable again changes it, not its content.
struct InputFileMark {
  int present;
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified;
};
static InputFileMark Input_Read = {};

int Input_File_Refused_As_Newer(void) { return Refused_As_Newer; }
int Input_File_Kept_In_Place(void) { return Kept_In_Place; }

void Load_Page_State(JointRecord* joint) { Get_Overlap_Choice(joint); }

void Store_Page_State(JointRecord* joint) { Set_Overlap_Choice(joint); }

void Normalize_Page_Input(JointRecord* joint) { Normalize_Joint_Input(joint); }

enum { WORK_SUFFIX_SIZE = 48 };

// The file-id suffix followed by tail ("_03" + ".EXP") in suffix.
static const char* Work_Suffix(char* suffix, const char* tail) {
  std::snprintf(suffix, WORK_SUFFIX_SIZE, "%s%s", Get_File_Suffix(), tail);
  return suffix;
}

// One line on standard error (or the message sink) with the file named.
static void Report_File(const char* format, const char* suffix) {
  char path[BASE_PATH_MAX + 1];
  char line[BASE_PATH_MAX + 200];
  if (!Compose_Base_Path(path, suffix, sizeof path)) path[0] = '\0';
  std::snprintf(line, sizeof line, format, path);
  Host_Message_Line(line);
}

void Activate_File_Annex(FILE* file) {
  if (Read_ACTIV_NAD_EC2(file))
    Activate_NAD_by_Name(Get_Legacy_NAD_EC2_Name());
  else
    Read_ACTIV_NADNAME(file);
}

// The data file that could not be read, copied beside itself as
// "BASE_NN.INP.~N~" with the first N not yet taken, before a save can
// replace it; 1 with the backup's path in path.  An earlier backup is
// never overwritten.
static int Keep_Unread_Input(const char* input_name, char* path, int size) {
  enum { BACKUPS_MAX = 999 };
  for (int n = 1; n <= BACKUPS_MAX; ++n) {
    char suffix[BASE_PATH_MAX + 1];
    if (std::snprintf(suffix, sizeof suffix, "%s.~%d~", input_name, n) >= int(sizeof suffix)) return 0;
    if (Base_File_Exists(suffix)) continue;
    if (!Copy_Base_File(input_name, suffix, 1) || !Compose_Base_Path(path, suffix, size)) return 0;
    return 1;
  }
  return 0;
}

// What the "Lesefehler" box says of the file that was not read.
enum { FILE_NEVER_OVERWRITTEN, FILE_BACKED_UP, FILE_NOT_BACKED_UP };

// The box: the reason, the reset, and where the file that was not read is
// kept (the backup's path), or that it stays in place, never overwritten.
static void Show_Read_Error_Box(const char* first_line, int kept, const char* backup) {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message(first_line);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  if (kept == FILE_BACKED_UP) {
    Fill_Message("Die Datei wurde gesichert als");
    Fill_Message(backup);
  } else if (kept == FILE_NOT_BACKED_UP) {
    Fill_Message("Die Datei konnte nicht gesichert werden");
    Fill_Message("und wird nicht überschrieben."_cp);
  }
  Draw_Message();
}

static InputFileMark Mark_Of(const struct stat& st) {
  return InputFileMark{1, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

static bool Same_Mark(const InputFileMark& a, const InputFileMark& b) {
  if (a.present != b.present) return false;
  return !a.present || (a.device == b.device && a.inode == b.inode && a.size == b.size &&
                        a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec);
}

// The data file's path; null when it does not fit (then no file is opened
// by that name either).
static const char* Input_Path(char* path) {
  return Compose_Base_Path(path, Module_File_Context.input_name, BASE_PATH_MAX + 1);
}

// The data file on disk now; a file that cannot be looked at counts as
// changed (error set), since it cannot be shown to be the one read.
static InputFileMark Input_On_Disk(int* error) {
  char path[BASE_PATH_MAX + 1];
  struct stat st;
  *error = 0;
  if (!Input_Path(path)) {
    *error = 1;
  } else if (stat(path, &st) == 0) {
    return Mark_Of(st);
  } else if (errno != ENOENT) {
    *error = 1;
  }
  return InputFileMark{};
}

int Input_File_Changed_Since_Read(void) {
  int error;
  const InputFileMark now = Input_On_Disk(&error);
  return error || !Same_Mark(now, Input_Read);
}

void Note_Input_File_Saved(void) {
  int error;
  Input_Read = Input_On_Disk(&error);
}

int Input_File_Is_Read_Only(void) {
  char path[BASE_PATH_MAX + 1];
  struct stat st;
  if (!Input_Path(path) || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  // Without a write bit it is protected for everyone, the administrator
  // too, who may write it all the same.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path, W_OK) != 0;
}

// Says why this run does not go on, in a batch run as one line on
// standard error, in a window run as a box with its title: what, the
// path, why, and that nothing was done.
static void Say_Nothing_Done(const char* title, const char* what, const char* path, const char* why) {
  if (Batch_Mode_Flag) {
    char line[BASE_PATH_MAX + 300];
    std::snprintf(line, sizeof line, "%s %s %s; es wurde nichts berechnet und nichts geschrieben.", what, path,
                  why);
    Host_Message_Line(line);
    return;
  }
  Init_Message();
  if (title) Set_Message_Title(title);
  Fill_Message(what);
  Fill_Message(path);
  Fill_Message(why);
  Fill_Message("Es wurde nichts berechnet und nichts geschrieben.");
  Draw_Message();
}

// The data file exists but could not be opened: only a missing file is a
// new component.
static void Report_Unopened_Input(int error) {
  char path[BASE_PATH_MAX + 1], why[160];
  if (!Input_Path(path)) path[0] = '\0';
  std::snprintf(why, sizeof why, "kann nicht geöffnet werden (%s)"_cp, File_Error_Text(error));
  Say_Nothing_Done("Lesefehler", "Die Eingabedatei", path, why);
}

int Load_Input(void) {
  const ModuleFileContext& c = Module_File_Context;
  Refused_As_Newer = Kept_In_Place = 0;
  Input_Read = InputFileMark{};
  errno = 0;
  FILE* file = Open_Base_File(c.input_name, "r");
  if (!file && errno != ENOENT) {
    Report_Unopened_Input(errno);
    return LOAD_INPUT_REFUSED;
  }
  struct stat st;
  if (file && fstat(fileno(file), &st) == 0) Input_Read = Mark_Of(st);
  if (!file) {
    // A new component: the default joint, whose empty load table proves
    // nothing yet ("keine Belastung vorhanden").  The empty record would
    // be refused by the data check with partial factors of 0.
    Set_Default_Joint_Data(&Joint_Data);
    if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
    return LOAD_INPUT_READ;
  }
  const int read = Read_Joint_Data(file, &Joint_Data);
  const int newer = read == 1 && Joint_Data_Refused_As_Newer();
  const int too_many = read == 1 && Joint_Data_Refused_For_Load_Count();
  Refused_As_Newer = newer;
  if (read == 1 && Batch_Mode_Flag) {
    // Nothing may be computed from a joint that was not read whole, and no
    // file of the component may change: the run ends here.
    std::fclose(file);
    Report_File(newer      ? "Die Eingabedatei %s ist aktueller als die Programmversion; "
                             "es wurde nichts berechnet und nichts geschrieben."_cp
                : too_many ? "Die Eingabedatei %s enthält mehr als 10000 Lastkombinationen; "
                             "es wurde nichts berechnet und nichts geschrieben."_cp
                           : "Die Eingabedatei %s kann nicht gelesen werden (Datei beschädigt); "
                             "es wurde nichts berechnet und nichts geschrieben."_cp,
                c.input_name);
    return LOAD_INPUT_REFUSED;
  }
  char protocol[WORK_SUFFIX_SIZE], backup[WORK_SUFFIX_SIZE];
  Work_Suffix(protocol, ".EXP");
  if (read != 2 && Base_File_Exists(protocol)) Copy_Base_File(protocol, Work_Suffix(backup, "_TMP.EXP"), 0);
  int result = LOAD_INPUT_READ;
  if (read == 1) {
    // A newer file is never overwritten; any other one is copied aside
    // first, or kept from being overwritten when that fails.
    char path[BASE_PATH_MAX + 1] = "";
    const int kept = newer                                                 ? FILE_NEVER_OVERWRITTEN
                     : Keep_Unread_Input(c.input_name, path, sizeof path) ? FILE_BACKED_UP
                                                                           : FILE_NOT_BACKED_UP;
    Kept_In_Place = kept != FILE_BACKED_UP;
    Show_Read_Error_Box(too_many ? "Die Eingabedaten enthalten mehr als 10000 Lastkombinationen!"
                                 : "Die Eingabedaten können nicht gelesen werden!"_cp,
                        kept, path);
    Set_Default_Joint_Data(&Joint_Data);
    result = LOAD_INPUT_DEFAULTS;
  }
  Activate_File_Annex(file);
  std::fclose(file);
  Reload_Joint_Factors(&Joint_Data);  // as read they are those of the annex of the last save
  if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
  return result;
}

int Lock_Component(void) {
  switch (Lock_Component_Base()) {
    case BASE_LOCK_TAKEN:
      return 1;
    case BASE_LOCK_IN_USE:
      Say_Nothing_Done(nullptr, "Das Bauteil", Get_Base_Name(), "wird gerade von einem anderen Programm bearbeitet");
      return 0;
    default: {
      char why[160];
      std::snprintf(why, sizeof why, "kann nicht angelegt werden (%s)", File_Error_Text(Base_Lock_Error()));
      Say_Nothing_Done(nullptr, "Die Sperrdatei", Base_Lock_Path(), why);
      return 0;
    }
  }
}

int Write_Print_List(void) {
  const ModuleFileContext& c = Module_File_Context;
  const double reserve_cm = Joint_Data.print.graphic ? 16.0 : 6.0;
  if (!Batch_Mode_Flag) Store_Page_State(&Joint_Data);
  int result = PRINT_LIST_WRITTEN;
  OLIFile* file = Open_OLI_File(c.position_number, c.position_title, 1, reserve_cm, Joint_Data.print.noNumbering);
  if (!file) {
    result = PRINT_LIST_NOT_OPENED;
  } else {
    if (Print_Joint_Proof(&Joint_Data, file) & JOINT_PROOF_PLOT_FAILED) result |= PRINT_LIST_PLOT_FAILED;
    if (Close_OLI_File(file) != 0) result |= PRINT_LIST_INCOMPLETE;
  }
  if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
  if (Batch_Mode_Flag) {
    if (result & PRINT_LIST_NOT_OPENED)
      Report_File("Die Druckliste %s kann nicht geöffnet werden; es wurde nichts gedruckt."_cp, c.print_list_name);
    if (result & PRINT_LIST_INCOMPLETE)
      Report_File("Die Druckliste %s konnte nicht vollständig geschrieben werden."_cp, c.print_list_name);
    if (result & PRINT_LIST_PLOT_FAILED) {
      char line[sizeof c.plot_path + 80];
      std::snprintf(line, sizeof line, "Die Plotdatei %s konnte nicht geschrieben werden."_cp, c.plot_path);
      Host_Message_Line(line);
    }
  }
  return result;
}

void Restore_Import_Protocol(void) {
  char protocol[WORK_SUFFIX_SIZE], backup[WORK_SUFFIX_SIZE];
  Remove_Base_File(Work_Suffix(protocol, ".EXP"));
  if (Base_File_Exists(Work_Suffix(backup, "_TMP.EXP"))) Rename_Base_File(backup, protocol);
}

void Remove_Work_Files(void) {
  char suffix[WORK_SUFFIX_SIZE];
  for (const char* tail : {"_TMP.EXP", ".XPR", ".KTV", ".TIN"}) Remove_Base_File(Work_Suffix(suffix, tail));
  Remove_Load_Combination_Print_List();
  Close_3D_Viewer();
}
