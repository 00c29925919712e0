// The shell's files: the component data file read at start, the print list,
// the protocol backup and the working files removed at the end.
#include "app/shell_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <string>

#include "app/combination_proof.h"
#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "itools/ioliplot.h"
#include "itools/textfile.h"
#include "jovlib/baselock.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifile.h"
#include "nad/nad_active.h"
#include "nad/nad_legacy.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/profil_input.h"
#include "zarnextr/qimport.h"

static int Refused_As_Newer = 0;  // the data file read at start is newer than the program
static int Kept_In_Place = 0;     // ... or was not read and must stay as it is
static int Protocol_Not_Kept = 0; // the protocol at start was not copied aside, or is put back
static int Protocol_Copy_Made = 0; // this run's copy of it is there, to put back or to remove

// The data file as it was when it was read at start, so that a save can
// tell whether another program has saved, replaced, made or removed it
// since.  Its change time is left out: making a write-protected file
// writable again changes it, not its content.  A change made in place
// that keeps the size within the same second of the modification time
// (a file system with whole seconds, or a program that puts the time
// back) shows only in its bytes: their digest is kept too, of the bytes
// the reader took.
struct InputFileMark {
  int present;
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified;
  HostFileDigest digest;
  int digest_error;  // the digest was not made: the error number of the read for it
};
static InputFileMark Input_Read = {};
// The text after the annex section of the data file read (Keep_Input_Tail).
enum { INPUT_TAIL_MAX = 1 << 20 };
static std::string Input_Tail;
static InputFileStat Input_Stat_Call = stat;

int Input_File_Refused_As_Newer(void) { return Refused_As_Newer; }
int Input_File_Kept_In_Place(void) { return Kept_In_Place; }

void Load_Page_State(JointRecord* joint) { Get_Overlap_Choice(joint); }

void Store_Page_State(JointRecord* joint) { Set_Overlap_Choice(joint); }

void Normalize_Page_Input(JointRecord* joint) { Normalize_Joint_Input(joint); }

enum { WORK_SUFFIX_SIZE = 48 };

// The print list of "Vorschau" and "drucken", a working file: the
// component's print list proves only input that was saved.
static const char PREVIEW_TAIL[] = "_DV.OLI";

// The file-id suffix followed by tail ("_03" + ".EXP") in suffix.
static const char* Work_Suffix(char* suffix, const char* tail) {
  std::snprintf(suffix, WORK_SUFFIX_SIZE, "%s%s", Get_File_Suffix(), tail);
  return suffix;
}

int Activate_File_Annex(FILE* file) {
  if (Read_ACTIV_NAD_EC2(file)) {
    Activate_NAD_by_Name(Get_Legacy_NAD_EC2_Name());
    return 0;
  }
  char name[QUOTED_STRING_SIZE];
  const int section = Read_NAD_Section(file, name, nullptr);
  Activate_Data_File_NAD_Name(name);
  return section == NAD_SECTION_NAMED;
}

const std::string* Input_File_Tail(void) { return &Input_Tail; }

// The text after the annex section of the data file, from the file's
// position to its end, kept for the save to write back; a text longer
// than INPUT_TAIL_MAX bytes is not kept (data-file.md says so).  A read
// that fails leaves it to the caller, who asks the file's read error.
static void Keep_Input_Tail(FILE* file) {
  Input_Tail.clear();
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    if (Input_Tail.size() + n > INPUT_TAIL_MAX) {
      Input_Tail.clear();
      return;
    }
    Input_Tail.append(buffer, n);
  }
}

// The data file that could not be read, copied beside itself as
// "BASE_NN.INP.~N~" with the first N not yet taken, before a save can
// replace it; 1 with the backup's path in path.  An earlier backup is
// never overwritten, and a backup is there only whole: it is made under a
// temporary name and renamed.  The copy is taken from the file as it was
// opened, at most the size it had then: a file that grows meanwhile (a
// link to /dev/zero is refused before) is not followed.
static int Keep_Unread_Input(FILE* input, long long size, const char* input_name, char* path, int size_of_path) {
  for (int n = 1; n <= INPUT_BACKUPS_MAX; ++n) {
    char suffix[BASE_PATH_MAX + 1];
    if (std::snprintf(suffix, sizeof suffix, "%s.~%d~", input_name, n) >= int(sizeof suffix)) return 0;
    if (Base_File_Exists(suffix)) continue;
    const int copied = Copy_Open_File_To_Base(input, size, input_name, suffix);
    if (copied == EEXIST) continue;  // taken meanwhile (or a link to nowhere)
    return copied == 0 && Compose_Base_Path(path, suffix, size_of_path) ? 1 : 0;
  }
  return 0;
}

// What the "Lesefehler" box says of the file that was not read.
enum { FILE_NEVER_OVERWRITTEN, FILE_BACKED_UP, FILE_NOT_BACKED_UP, FILE_NOT_A_FILE };

// The box: the reason (and where the file is damaged, when known), the
// reset, and where the file that was not read is kept (the backup's path),
// or that it stays in place, never overwritten.
static void Show_Read_Error_Box(const char* first_line, const char* detail, int kept, const char* backup) {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message(first_line);
  if (detail && *detail) Fill_Message(detail);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  if (kept == FILE_BACKED_UP) {
    Fill_Message("Die Datei wurde gesichert als");
    Fill_Message(backup);
  } else if (kept == FILE_NOT_BACKED_UP) {
    Fill_Message("Die Datei konnte nicht gesichert werden");
    Fill_Message("und wird nicht überschrieben."_cp);
  } else if (kept == FILE_NOT_A_FILE) {
    Fill_Message("Sie wird nicht überschrieben."_cp);
  }
  Draw_Message();
}

// The force-import protocol "_NN.EXP" and its copy "_NN_TMP.EXP".
static void Protocol_Suffixes(char* protocol, char* copy) {
  Work_Suffix(protocol, ".EXP");
  Work_Suffix(copy, "_TMP.EXP");
}

// Says that the protocol is not copied aside: path and why name the file
// and the reason.
static void Say_Protocol_Not_Kept(const char* path, const char* why) {
  char line[BASE_PATH_MAX + 240];
  std::snprintf(line, sizeof line, "%s %s.", path, why);
  Init_Message();
  Fill_Message("Das Importprotokoll kann nicht gesichert werden:");
  Fill_Message(line);
  Fill_Message("Beim Beenden ohne Speichern bleibt es, wie es ist.");
  Draw_Message();
}

// What stands at the copy's name, which the copy never replaces: a copy
// of a protocol, the last one of it, or no file at all (a pipe, ...).
static const char* Copy_Name_Taken_Text(const char* path) {
  int error = 0;
  const int fd = Host_Open_Regular(path, 0, &error);  // a pipe is not waited for
  if (fd < 0) return Host_Read_Refusal_Text(path, Host_Read_Refusal(path, error));
  close(fd);
  return "ist schon vorhanden und wird nicht überschrieben"_cp;
}

// The force-import protocol as it is at the start, copied aside so that
// leaving without saving can put it back (a batch run never leaves so, and
// takes no copy).  The copy is made whole under a temporary name, and only
// while nothing has its name: no file under either name is opened in a way
// that waits (a pipe), and a copy that is there already (left by a run
// that did not end as it should, or kept when putting it back failed) is
// the last one of a protocol and is never written over.  A protocol not
// copied is said with the file and the reason, but for an end of the
// program asked meanwhile.
static void Back_Up_Protocol(void) {
  Protocol_Copy_Made = 0;
  if (Batch_Mode_Flag) {
    Protocol_Not_Kept = 1;  // not copied: nothing may put it back or remove it
    return;
  }
  char protocol[WORK_SUFFIX_SIZE], copy[WORK_SUFFIX_SIZE], path[BASE_PATH_MAX + 1];
  Protocol_Suffixes(protocol, copy);
  if (!Compose_Base_Path(path, protocol, sizeof path)) return;  // no file can have the name
  int error = 0;
  long long size = 0;
  FILE* file = Host_Open_Regular_File(path, &error, &size);
  if (!file) {
    if ((error = Host_Read_Refusal(path, error)) == 0) return;  // none at the start
    Protocol_Not_Kept = 1;
    Say_Protocol_Not_Kept(path, Host_Read_Refusal_Text(path, error));
    return;
  }
  error = Copy_Open_File_To_Base(file, size, protocol, copy);
  std::fclose(file);
  if (error == 0) {
    Protocol_Copy_Made = 1;
    return;
  }
  Protocol_Not_Kept = 1;
  if (error == ECANCELED || !Compose_Base_Path(path, copy, sizeof path)) return;
  char why[200];
  if (error == EEXIST)
    std::snprintf(why, sizeof why, "%s", Copy_Name_Taken_Text(path));
  else
    std::snprintf(why, sizeof why, "kann nicht angelegt werden (%s)", File_Error_Text(error));
  Say_Protocol_Not_Kept(path, why);
}

// The default joint of a new component.
static void Set_New_Component(void) {
  // Its empty load table proves nothing yet ("keine Belastung vorhanden").
  // The empty record would be refused by the data check with partial
  // factors of 0.
  Set_Default_Joint_Data(&Joint_Data);
  if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
}

// The mark of the file st describes, its digest not yet made.
static InputFileMark Mark_Of(const struct stat& st) {
  return InputFileMark{1, st.st_dev, st.st_ino, st.st_size, st.st_mtim, HostFileDigest{HOST_DIGEST_START, 0}, EINVAL};
}

// The data file's path; null when it does not fit (then no file is opened
// by that name either).
static const char* Input_Path(char* path) {
  return Compose_Base_Path(path, Module_File_Context.input_name, BASE_PATH_MAX + 1);
}

// Whether two marks agree in what a look at the file shows: its place,
// size and modification time.
static bool Same_Look(const InputFileMark& a, const InputFileMark& b) {
  return a.present == b.present && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// The data file on disk now, its bytes read again for their digest (only
// from a regular file, never waited for, as the data file is read);
// *error the error number of a look or a read that failed (0 when there
// is none), and then the file counts as changed, since it cannot be shown
// to be the one read.  A file that is no longer a regular file, or was
// removed between the look and the read, keeps no digest and so differs
// from the one read.  With read_mark, a file whose look differs from it
// is changed whatever its bytes, which are then not read; else they are
// read up to one byte beyond the size of the look, so that a file grown
// meanwhile differs.  The look and the read are finished also where the
// end of the program is asked meanwhile, every call of them that its
// signal interrupts (on a network share, FUSE) made again: an end is no
// sign of a change, and the save goes on as without it.
static InputFileMark Input_On_Disk(int* error, const InputFileMark* read_mark) {
  char path[BASE_PATH_MAX + 1];
  struct stat st, opened;
  *error = 0;
  if (!Input_Path(path)) {
    *error = ENAMETOOLONG;
    return InputFileMark{};
  }
  if (Host_Retry_Interrupted([&] { return Input_Stat_Call(path, &st); }) == 0) {
    InputFileMark mark = Mark_Of(st);
    if (read_mark && !Same_Look(mark, *read_mark)) return mark;  // no digest: it differs
    const int read = Host_Digest_Regular_File(path, st.st_size + 1, &mark.digest, &opened);
    if (read == 0 && (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino))
      mark.digest_error = ESTALE;  // replaced between the look and the read
    else
      mark.digest_error = read;
    if (read > 0 && read != ENOENT && read != ENOTDIR) *error = read;
    return mark;
  } else if (errno != ENOENT) {
    *error = errno ? errno : EIO;
  }
  return InputFileMark{};
}

static bool Same_Mark(const InputFileMark& a, const InputFileMark& b) {
  if (!Same_Look(a, b)) return false;
  return !a.present || (!a.digest_error && !b.digest_error && a.digest.length == b.digest.length &&
                        a.digest.hash == b.digest.hash);
}

int Input_File_Changed_Since_Read(int* look_error) {
  const InputFileMark now = Input_On_Disk(look_error, &Input_Read);
  // The file read whose digest could not be made cannot be shown unchanged.
  if (!*look_error && Input_Read.present && Input_Read.digest_error) *look_error = Input_Read.digest_error;
  return *look_error || !Same_Mark(now, Input_Read);
}

void Set_Input_File_Stat_Call(InputFileStat stat_call) { Input_Stat_Call = stat_call ? stat_call : stat; }

void Note_Input_File_Saved(void) {
  int error;
  Input_Read = Input_On_Disk(&error, nullptr);
}

int Input_File_Protection(void) {
  char path[BASE_PATH_MAX + 1];
  if (!Input_Path(path)) return 0;
  // A link to a write-protected file is protected too: the save would put
  // a file of its own in the link's place.
  return Replacing_File_Protection(path, 1);
}

// Says why this run does not go on, in a batch run as one line on
// standard error, in a window run as a box with its title: what, the
// path, why, and that nothing was done.
static void Say_Nothing_Done(const char* title, const char* what, const char* path, const char* why) {
  if (Batch_Mode_Flag) {
    char line[BASE_PATH_MAX + REASON_TEXT_SIZE + 100];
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

// The data file is there but was not read: a folder, a pipe or a device
// under its name (why a Host_Read_Error_Text of a HOST_READ_* value, and
// no_file set), a file that could not be opened for any reason but "no
// such file" (no permission, an I/O error, too many open files, a link to
// itself or to nothing, a part of the path that is no folder), or one
// whose reading failed.  It is never read on and never overwritten (a read
// from /dev/zero or a pipe would not end).  A batch run ends with one
// line.  The window says so; for a name that is no file it starts from the
// default joint, which it never saves there, and for a file it could not
// read it ends at once: that file may hold the user's joint.
static int Refuse_Input(const char* why, int no_file) {
  char path[BASE_PATH_MAX + 1];
  if (!Input_Path(path)) path[0] = '\0';
  Kept_In_Place = 1;
  if (Batch_Mode_Flag || !no_file) {
    Say_Nothing_Done("Lesefehler", "Die Eingabedatei", path, why);
    return LOAD_INPUT_REFUSED;
  }
  char line[BASE_PATH_MAX + REASON_TEXT_SIZE + 40];
  std::snprintf(line, sizeof line, "Die Eingabedatei %s %s.", path, why);
  Back_Up_Protocol();  // leaving without saving puts it back
  Show_Read_Error_Box(line, nullptr, FILE_NOT_A_FILE, nullptr);
  Set_New_Component();
  return LOAD_INPUT_DEFAULTS;
}

// The data file that could not be opened, error an errno value or a
// HOST_READ_* value.
static int Refuse_Unopened_Input(int error) {
  char why[200];
  if (error < 0)
    std::snprintf(why, sizeof why, "%s", Host_Read_Error_Text(error));
  else
    std::snprintf(why, sizeof why, "kann nicht geöffnet werden (%s)"_cp, File_Error_Text(error));
  return Refuse_Input(why, error < 0);
}

// The open found no file under the data file's name.  Only a name that
// does not exist at all is a new component (1); a symbolic link whose
// target is missing (a share not mounted) is there, and is refused, as is
// a name that cannot be looked at (0, said).
static int Input_Name_Is_Free(void) {
  char path[BASE_PATH_MAX + 1], why[REASON_TEXT_SIZE];
  struct stat st;
  if (!Input_Path(path)) return 1;  // nothing by that name can be opened or written either
  if (Host_Look_At_Path(path, false, &st) != 0) {  // a signal says nothing of the name: looked at again
    if (errno == ENOENT || errno == ENOTDIR) return 1;
    std::snprintf(why, sizeof why, "kann nicht geöffnet werden (%s)"_cp, File_Error_Text(errno));
  } else if (S_ISLNK(st.st_mode)) {
    std::snprintf(why, sizeof why, "%s", Host_Read_Refusal_Text(path, HOST_READ_LINK_TO_NOTHING));
  } else {  // made meanwhile
    std::snprintf(why, sizeof why, "kann nicht geöffnet werden (%s)"_cp, File_Error_Text(ENOENT));
  }
  Refuse_Input(why, 0);
  return 0;
}

// A read of the data file failed (error its errno value): the reader may
// have taken the bytes after it for the ones missing, or stopped as at
// damage, and neither is true.
static int Refuse_Unread_Input(FILE* file, int error) {
  std::fclose(file);
  char why[200];
  std::snprintf(why, sizeof why, "%s", Host_Read_Failure_Text(error));  // a read the end cut short says so
  return Refuse_Input(why, 0);
}

int Load_Input(void) {
  const ModuleFileContext& c = Module_File_Context;
  Refused_As_Newer = Kept_In_Place = Protocol_Not_Kept = 0;
  Input_Read = InputFileMark{};
  Input_Tail.clear();
  int error = 0;
  long long size = 0;  // at the open: a backup copies no more
  FILE* file = Open_Base_File_To_Read(c.input_name, &error);
  if (!file && error != ENOENT) return Refuse_Unopened_Input(error);
  if (!file) {
    if (!Input_Name_Is_Free()) return LOAD_INPUT_REFUSED;
    Set_New_Component();
    return LOAD_INPUT_READ;
  }
  // The mark of the file read is the open's own look at it: a look of its
  // own could fail where the open's did not, and a file not marked would
  // later pass for one another program changed.
  struct stat st;
  const int marked = Host_Read_File_Status(file, &st);
  assert(marked == 0);
  if (marked == 0) Input_Read = Mark_Of(st), size = st.st_size;
  if (!Batch_Mode_Flag) Host_Keep_Read_Digest(file);  // a batch run never saves it
  const int read = Read_Joint_Data(file, &Joint_Data);
  if (const int read_error = Host_Read_File_Error(file)) return Refuse_Unread_Input(file, read_error);
  const int newer = read == 1 && Joint_Data_Refused_As_Newer();
  const int too_many = read == 1 && Joint_Data_Refused_For_Load_Count();
  Refused_As_Newer = newer;
  char damage[200] = "";  // where a damaged file is damaged
  if (read == 1 && !newer && !too_many) Describe_Joint_Data_Refusal(damage, sizeof damage);
  if (read == 1 && Batch_Mode_Flag) {
    // Nothing may be computed from a joint that was not read whole, and no
    // file of the component may change: the run ends here.
    std::fclose(file);
    char path[BASE_PATH_MAX + 1], why[240];
    if (!Input_Path(path)) path[0] = '\0';
    Describe_Refused_Joint_Data(why, sizeof why);
    Say_Nothing_Done(nullptr, "Die Eingabedatei", path, why);
    return LOAD_INPUT_REFUSED;
  }
  Back_Up_Protocol();
  int result = LOAD_INPUT_READ;
  if (read == 1) {
    // A newer file is never overwritten; any other one is copied aside
    // first, or kept from being overwritten when that fails.
    char path[BASE_PATH_MAX + 1] = "";
    const int kept = newer                                                              ? FILE_NEVER_OVERWRITTEN
                     : Keep_Unread_Input(file, size, c.input_name, path, sizeof path) ? FILE_BACKED_UP
                                                                                        : FILE_NOT_BACKED_UP;
    Kept_In_Place = kept != FILE_BACKED_UP;
    Show_Read_Error_Box(too_many ? "Die Eingabedaten enthalten mehr als 10000 Lastkombinationen!"
                                 : "Die Eingabedaten können nicht gelesen werden!"_cp,
                        damage, kept, path);
    Set_Default_Joint_Data(&Joint_Data);
    result = LOAD_INPUT_DEFAULTS;
  }
  // The text after the annex section, for a save; none once the program
  // ends (its annex read may have been cut short), which saves nothing.
  if (Activate_File_Annex(file) && read == 0 && !Batch_Mode_Flag && !Host_End_Requested()) Keep_Input_Tail(file);
  if (const int read_error = Host_Read_File_Error(file)) {
    Restore_Import_Protocol();  // taken aside above, and nothing changed it since
    return Refuse_Unread_Input(file, read_error);
  }
  if (Input_Read.present) Input_Read.digest_error = Host_Read_File_Digest(file, &Input_Read.digest);
  std::fclose(file);
  Reload_Joint_Factors(&Joint_Data);  // as read they are those of the annex of the last save
  if (!Batch_Mode_Flag) {
    Load_Page_State(&Joint_Data);
    Forget_Profile_Input_Blocks();  // the page shows the joint read as it is
  }
  return result;
}

void Describe_Refused_Joint_Data(char* why, int size) {
  assert(why && size > 0);
  char damage[200] = "";
  if (Joint_Data_Refused_As_Newer()) {
    std::snprintf(why, size, "ist aktueller als die Programmversion");
  } else if (Joint_Data_Refused_For_Load_Count()) {
    std::snprintf(why, size, "enthält mehr als 10000 Lastkombinationen"_cp);
  } else {
    Describe_Joint_Data_Refusal(damage, sizeof damage);
    std::snprintf(why, size, "kann nicht gelesen werden (%s)", damage[0] ? damage : "Datei beschädigt"_cp);
  }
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

int Reload_Saved_Input(char* why, int size) {
  assert(why && size > 0);
  int error = 0;
  FILE* file = Open_Base_File_To_Read(Module_File_Context.input_name, &error);
  if (!file) {
    char path[BASE_PATH_MAX + 1];
    if (error < 0)
      std::snprintf(why, size, "%s", Host_Read_Refusal_Text(Input_Path(path) ? path : nullptr, error));
    else
      std::snprintf(why, size, "kann nicht wieder geöffnet werden (%s)"_cp, File_Error_Text(error));
    return 0;
  }
  // The profiles of the record as typed let go of what they hold: the
  // record is read anew.
  JointGeometryRecord& g = Joint_Data.geometry;
  for (MemberRecord& b : g.braces) Release_Profile(&b.profile);
  Release_Profile(&g.chord);
  const int damaged = Read_Joint_Data(file, &Joint_Data) != 0;
  if (!damaged && !Host_Read_File_Error(file)) Activate_File_Annex(file);  // as a batch run of the file takes it
  if (const int read_error = Host_Read_File_Error(file)) {  // a read error is not damage
    std::fclose(file);
    std::snprintf(why, size, "kann nicht wieder gelesen werden (%s)", File_Error_Text(read_error));
    return 0;
  }
  std::fclose(file);
  if (damaged) {
    char reason[200];
    Describe_Joint_Data_Refusal(reason, sizeof reason);
    std::snprintf(why, size, "kann nicht wieder gelesen werden (%s)", reason[0] ? reason : "Datei beschädigt"_cp);
    return 0;
  }
  Reload_Joint_Factors(&Joint_Data);
  Load_Page_State(&Joint_Data);
  return 1;
}

static int Print_List_Error = 0;  // the reason of the last print list not written

// The proof of Joint_Data into the print list base + suffix, and with
// plot_file its drawing into the plot file; Write_Print_List's result.
// The plot file is put in place only after the print list, and neither
// once the end of the program is asked: an end asked at any moment of the
// proof, up to the print list's rename, leaves both as they were.
static int Write_Proof(const char* suffix, int plot_file) {
  const ModuleFileContext& c = Module_File_Context;
  const double reserve_cm = Joint_Data.print.graphic ? 16.0 : 6.0;
  Print_List_Error = 0;
  if (Host_End_Requested()) {  // nothing is computed for files that would not be put in place
    Print_List_Error = EINTR;
    return PRINT_LIST_ENDED;
  }
  if (!Batch_Mode_Flag) Store_Page_State(&Joint_Data);
  int result = PRINT_LIST_WRITTEN;
  Hold_Plot_File();
  OLIFile* file =
      Open_OLI_File_Named(suffix, c.position_number, c.position_title, 1, reserve_cm, Joint_Data.print.noNumbering);
  if (!file) {
    Print_List_Error = errno;
    result = PRINT_LIST_NOT_OPENED;
  } else {
    Cancel_Replacing_File_At_End(file);
    // What the proof says on standard error (its data check's reasons)
    // names the component's data file: a batch run is one of many.
    char input[BASE_PATH_MAX + 1];
    if (Batch_Mode_Flag) Set_Host_Message_Context(Input_Path(input));
    const int proof =
        plot_file ? Print_Joint_Proof(&Joint_Data, file) : Print_Joint_Proof_Without_Plot_File(&Joint_Data, file);
    Set_Host_Message_Context(nullptr);
    if (proof & JOINT_PROOF_PLOT_FAILED) result |= PRINT_LIST_PLOT_FAILED;
    if (Close_OLI_File(file) != 0) {
      Print_List_Error = errno;
      result |= PRINT_LIST_INCOMPLETE;
    }
  }
  const bool ended = (result & (PRINT_LIST_NOT_OPENED | PRINT_LIST_INCOMPLETE)) && Host_End_Requested();
  if (Put_Held_Plot_File(!ended) != 0) result |= PRINT_LIST_PLOT_FAILED;
  if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
  if (ended) {
    Print_List_Error = EINTR;
    return PRINT_LIST_ENDED;
  }
  return result;
}

int Write_Print_List(void) {
  const int result = Write_Proof(Module_File_Context.print_list_name, 1);
  if (Batch_Mode_Flag) Report_Print_List_Failures(result);
  return result;
}

int Write_Preview_Print_List(char* path, int size) {
  char suffix[WORK_SUFFIX_SIZE];
  const int result = Write_Proof(Work_Suffix(suffix, PREVIEW_TAIL), 0);
  if (!Compose_Base_Path(path, suffix, size)) {
    Print_List_Error = ENAMETOOLONG;
    return result | PRINT_LIST_NOT_OPENED;
  }
  return result;
}

void Report_Preview_Print_List_Failure(const char* path) {
  char line[BASE_PATH_MAX + 300];
  if (Print_List_Error == EINTR)  // the end of the program broke it off: no fault of the file
    std::snprintf(line, sizeof line,
                  "Die Druckliste %s wurde nicht geschrieben, da das Programm beendet wird; "
                  "sie wird weder angezeigt noch gedruckt.",
                  path ? path : "");
  else
    std::snprintf(line, sizeof line,
                  "Die Druckliste %s kann nicht geschrieben werden (%s); sie wird weder angezeigt noch gedruckt.",
                  path ? path : "", File_Error_Text(Print_List_Error ? Print_List_Error : EIO));
  PrintMessage(line);
}

// A line naming the file (a path) and the reason into the open box.
static void Fill_File_Error(const char* format, const char* path, int error) {
  char line[BASE_PATH_MAX + 400];
  std::snprintf(line, sizeof line, format, path, File_Error_Text(error));
  Fill_Message(line);
}

void Fill_Print_List_Failures(int result) {
  const ModuleFileContext& c = Module_File_Context;
  char path[BASE_PATH_MAX + 1];
  if (!Compose_Base_Path(path, c.print_list_name, sizeof path)) path[0] = '\0';
  if (result & PRINT_LIST_ENDED) {
    Fill_Message("Der Nachweis wurde abgebrochen, da das Programm beendet wird.");
    Fill_Message("Druckliste und Plotdatei wurden nicht geschrieben.");
    return;
  }
  if ((result & PRINT_LIST_NOT_OPENED) && Print_List_Error == FILE_WRITE_PROTECTED)
    Fill_File_Error("Die Druckliste %s ist schreibgeschützt und wird nicht überschrieben; "
                    "es wurde nichts gedruckt."_cp, path, 0);
  else if (result & PRINT_LIST_NOT_OPENED)
    Fill_File_Error("Die Druckliste %s kann nicht geöffnet werden (%s); es wurde nichts gedruckt."_cp, path,
                    Print_List_Error);
  if (result & PRINT_LIST_INCOMPLETE)
    Fill_File_Error("Die Druckliste %s konnte nicht vollständig geschrieben werden (%s); "
                    "eine vorhandene bleibt unverändert."_cp,
                    path, Print_List_Error);
  if ((result & PRINT_LIST_PLOT_FAILED) && Get_Plot_File_Error() == FILE_WRITE_PROTECTED)
    Fill_File_Error("Die Plotdatei %s ist schreibgeschützt und wird nicht überschrieben."_cp, c.plot_path, 0);
  else if (result & PRINT_LIST_PLOT_FAILED)
    Fill_File_Error("Die Plotdatei %s konnte nicht geschrieben werden (%s); eine vorhandene bleibt unverändert."_cp,
                    c.plot_path, Get_Plot_File_Error());
}

void Report_Print_List_Failures(int result) {
  if (result == PRINT_LIST_WRITTEN) return;
  Init_Message();
  Fill_Print_List_Failures(result);
  Draw_Message();
}

// The transfer file of the thin-walled export lives only until the export
// renames it into its keep-file: one still there was left by a run killed
// on the way.  It is named by the whole base, so that it is this
// component's, held by its lock, never that of a component whose base
// begins alike.  Only a regular file is removed, never a link's target.
static void Remove_Leftover_Transfer_File(void) {
  char path[BASE_PATH_MAX + 1];
  struct stat status;
  if (Get_Base_Name()[0] && Get_XPRT_File_Path(path, sizeof path) && lstat(path, &status) == 0 &&
      S_ISREG(status.st_mode))
    unlink(path);
}

void Remove_Leftover_Temporaries_Of_Component(void) {
  Remove_Leftover_Temporaries(Get_Base_Folder());
  // The annex editor's saves and the annex values written by the module.
  if (const char* dram = JOVGetEnv("DRAM")) {
    Remove_Leftover_Temporaries(dram);
    Remove_Leftover_Temporaries(dram, "NADS");  // never where a link named so leads
  }
  Remove_Leftover_Transfer_File();
}

// Says that the copy could not be put back over the protocol (error the
// rename's errno value), and where the protocol as it was at the start is
// kept.
static void Say_Protocol_Not_Put_Back(const char* protocol, const char* copy, int error) {
  char path[BASE_PATH_MAX + 1], line[200];
  Init_Message();
  Fill_Message("Das Importprotokoll");
  Fill_Message(Compose_Base_Path(path, protocol, sizeof path) ? path : protocol);
  std::snprintf(line, sizeof line, "kann nicht auf den Stand beim Start zurückgesetzt werden (%s)."_cp,
                File_Error_Text(error));
  Fill_Message(line);
  Fill_Message("Der Stand beim Start bleibt erhalten in");
  Fill_Message(Compose_Base_Path(path, copy, sizeof path) ? path : copy);
  Draw_Message();
}

void Restore_Import_Protocol(void) {
  char protocol[WORK_SUFFIX_SIZE], copy[WORK_SUFFIX_SIZE];
  if (Protocol_Not_Kept) return;  // without its copy it would be lost: it stays as it is
  Protocol_Suffixes(protocol, copy);
  if (!Protocol_Copy_Made) {  // none at the start: the one an import made goes
    Remove_Base_File(protocol);
    return;
  }
  // The one rename replaces the protocol whole: at no moment is it missing.
  // When it fails the copy stays, the last one of the protocol as it was,
  // and the end of the run does not remove it.
  Protocol_Copy_Made = 0;
  Protocol_Not_Kept = 1;  // put back (or kept): a second call leaves it
  if (!Rename_Base_File(copy, protocol)) Say_Protocol_Not_Put_Back(protocol, copy, errno);
}

void Remove_Work_Files(void) {
  char suffix[WORK_SUFFIX_SIZE];
  // The print list of preview and print, and the PDF the viewer made of it.
  for (const char* tail : {".XPR", ".KTV", ".TIN", PREVIEW_TAIL, "_DV.pdf"})
    Remove_Base_File(Work_Suffix(suffix, tail));
  // The protocol's copy only when this run made it and still holds it: any
  // other is the last copy of a protocol.
  if (Protocol_Copy_Made) Remove_Base_File(Work_Suffix(suffix, "_TMP.EXP"));
  Protocol_Copy_Made = 0;
  Remove_Load_Combination_Print_List();
  Close_3D_Viewer();
}

void Restart_Shell_Files(void) {
  Refused_As_Newer = Kept_In_Place = Protocol_Not_Kept = Protocol_Copy_Made = 0;
  Input_Read = InputFileMark{};
  Input_Tail.clear();
  Input_Stat_Call = stat;
  Print_List_Error = 0;
}
