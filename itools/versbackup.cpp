// Temporary backups of edited data, their comparison and their recovery.
#include "itools/versbackup.h"

#include <unistd.h>

#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "host/hostsheet.h"
#include "itools/toolsmsg.h"
#include "jovlib/basepath.h"

// Set by Set_Names: the callbacks used for writing and recovering backups, and the five paths,
// each empty when unset or when it did not fit.
static BackupFileProc Backup_Reader = nullptr;
static BackupFileProc Backup_Writer = nullptr;
static char Bak_Path[BACKUP_PATH_SIZE];
static char Clcbak_Path[BACKUP_PATH_SIZE];
static char Cmp_Path[BACKUP_PATH_SIZE];
static char Reference_Path[BACKUP_PATH_SIZE];
static char Required_Path[BACKUP_PATH_SIZE];
// Switched by Disable_Backups and Enable_Backups; while false, writing, opening the ".bak",
// comparing and removing are refused, but Read_File_With does not look at it.
static bool Backups_On = true;

// Static, so the composed paths stay readable after Copy_Base_File_Kept returns.
static char Kept_Destination[BASE_PATH_MAX + 1];
static char Kept_Source[BASE_PATH_MAX + 1];

enum { QUESTION_SYMBOL = 0 };

// "%s%s%s" into path; false (and an empty path) when it does not fit.
static bool Join_Path(char* path, const char* a, const char* b, const char* c) {
  const int n = std::snprintf(path, BACKUP_PATH_SIZE, "%s%s%s", a ? a : "", b ? b : "", c ? c : "");
  // snprintf answers the length it would have written, so an n equal to or above the buffer size
  // means the result was cut.
  if (n >= 0 && n < BACKUP_PATH_SIZE) return true;
  path[0] = '\0';
  return false;
}

static bool Set_Optional_Path(char* path, const char* base, const char* suffix) {
  path[0] = '\0';
  // A null suffix means no such path: the path stays empty and still counts as fitting; with a
  // null base only the suffix is used.
  return !suffix || Join_Path(path, base, suffix, nullptr);
}

static int Set_Names(BackupFileProc reader, BackupFileProc writer, const char* base,
                     const char* extension, const char* reference, const char* required,
                     const char* optional_base) {
  Backup_Reader = reader;
  Backup_Writer = writer;
  bool fits = Join_Path(Bak_Path, base, extension, ".bak");
  // Each join is evaluated before "&& fits", so every path is still set even after an earlier one
  // failed.
  fits = Join_Path(Clcbak_Path, base, extension, ".clcbak") && fits;
  fits = Join_Path(Cmp_Path, base, extension, ".cmp") && fits;
  fits = Set_Optional_Path(Reference_Path, optional_base, reference) && fits;
  fits = Set_Optional_Path(Required_Path, optional_base, required) && fits;
  if (fits) return 0;
  // Only the three backup paths are cleared on failure; the optional paths keep whatever fitted.
  Bak_Path[0] = Clcbak_Path[0] = Cmp_Path[0] = '\0';
  return 1;
}

int Set_Backup_Names(BackupFileProc reader, BackupFileProc writer, const char* base,
                     const char* extension, const char* reference_path, const char* required_path) {
  return Set_Names(reader, writer, base, extension, reference_path, required_path, nullptr);
}

int Set_Backup_Names_Joined(BackupFileProc reader, BackupFileProc writer, const char* base,
                            const char* extension, const char* reference_suffix,
                            const char* required_suffix) {
  return Set_Names(reader, writer, base, extension, reference_suffix, required_suffix, base);
}

void Disable_Backups(void) { Backups_On = false; }

void Enable_Backups(void) { Backups_On = true; }

// A null or empty path counts as missing, so unset paths never reach access.
int File_Exists(const char* path) { return path && *path && access(path, F_OK) == 0 ? 1 : 0; }

int Backup_Exists(void) { return File_Exists(Bak_Path); }

int Write_Backup_To(const char* path) {
  if (!Backups_On || !Backup_Writer || !path || !*path) return 1;
  FILE* file = std::fopen(path, "w");
  if (!file) return 1;
  const int result = Backup_Writer(file);
  // A failing fclose can mean that buffered bytes were lost, so it overrides the writer's success.
  return std::fclose(file) == 0 ? result : 1;
}

int Write_Bak_Backup(void) { return Write_Backup_To(Bak_Path); }

int Write_Clcbak_Backup(void) { return Write_Backup_To(Clcbak_Path); }

FILE* Open_Bak_Backup(void) {
  if (!Backups_On || !File_Exists(Bak_Path)) return nullptr;
  return std::fopen(Bak_Path, "r");
}

int Read_File_With(BackupFileProc reader, const char* path) {
  // Unlike the writer, this does not look at Backups_On, so reading works while backups are off.
  if (!reader || !File_Exists(path)) return 1;
  FILE* file = std::fopen(path, "r");
  if (!file) return 1;
  const int result = reader(file);
  std::fclose(file);
  return result;
}

int Read_Bak_With(BackupFileProc reader) { return Read_File_With(reader, Bak_Path); }

int Read_Clcbak_With(BackupFileProc reader) { return Read_File_With(reader, Clcbak_Path); }

int Compare_Text_Files(const char* path_a, const char* path_b) {
  if (!Backups_On || !File_Exists(path_a) || !File_Exists(path_b)) return 1;
  FILE* a = std::fopen(path_a, "rb");
  FILE* b = std::fopen(path_b, "rb");
  // A file that exists but cannot be opened counts as a difference.
  int differs = !a || !b;
  while (!differs) {
    const int ca = std::getc(a), cb = std::getc(b);
    // The bytes are compared before the EOF test, so a file that ends first differs, while two
    // files that end together are equal.
    if (ca != cb) differs = 1;
    if (ca == EOF || cb == EOF) break;
  }
  if (a) std::fclose(a);
  if (b) std::fclose(b);
  return differs;
}

int Data_Differs_From_File(const char* path) {
  // The current data are written fresh into the ".cmp" file on each call; if that fails, the data
  // count as different.
  if (Write_Backup_To(Cmp_Path) != 0) return 1;
  return Compare_Text_Files(Cmp_Path, path);
}

int Data_Differs_From_Bak(void) { return Data_Differs_From_File(Bak_Path); }

int Data_Differs_From_Reference(void) { return Data_Differs_From_File(Reference_Path); }

int Data_Differs_From_Clcbak(void) {
  // With a required path set, the ".clcbak" comparison is made only while that file exists.
  if (!Backups_On || (Required_Path[0] && !File_Exists(Required_Path))) return 1;
  return Data_Differs_From_File(Clcbak_Path);
}

static void Remove_If_On(const char* path) {
  // Empty paths are skipped, and the result of remove is not looked at, so a missing file is no
  // error.
  if (Backups_On && *path) std::remove(path);
}

int Remove_Bak_Backup(void) {
  Remove_If_On(Bak_Path);
  return 0;
}

int Remove_Clcbak_Backup(void) {
  Remove_If_On(Clcbak_Path);
  return 0;
}

int Remove_All_Backups(void) {
  Remove_If_On(Bak_Path);
  Remove_If_On(Clcbak_Path);
  Remove_If_On(Cmp_Path);
  return 0;
}

// An empty sheet brings the host's window to the front.
static void Raise_Host_Window(void) {
  Define_Prop_Sheet(0, 0, 0, 0, 0, 1, "", 0, 0);
  Activate_Prop_Sheet();
  Undefine_Prop_Sheet();
}

static int Ask_For_Recovery(void) {
  Raise_Host_Window();
  Init_Message();
  Set_Message_Symbol(QUESTION_SYMBOL, 1, 0, 0);
  Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
  Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
  Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
  Fill_Message("");
  Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
  Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
  // Yes keeps the newer work; the regular file is not touched by loading.
  return Answer_is_Yes(1);
}

int Offer_Backup_Recovery(void) {
  if (!Backup_Exists()) return 0;
  // Short-circuit order: equal data need no question, and both a declined question and a
  // successful read fall through to removing every backup.
  if (Data_Differs_From_Bak() && Ask_For_Recovery() && Read_Bak_With(Backup_Reader) != 0) {
    Output_Error("%s", "Datensatz der temporären Sicherung nicht lesbar!"_cp);
    return 1;  // the backup stays: it may be all that is left of the work
  }
  Remove_All_Backups();
  return 0;
}

int Copy_Text_File_Bytes(const char* destination, const char* source) {
  if (!destination || !source) return 1;
  FILE* in = std::fopen(source, "rb");
  if (!in) return 1;
  FILE* out = std::fopen(destination, "wb");
  if (!out) {
    std::fclose(in);
    return 1;
  }
  int failed = 0;
  // Byte by byte in binary mode, so line ends are copied unchanged; the loop stops at the first
  // byte that putc could not write.
  for (int c; !failed && (c = std::getc(in)) != EOF;) failed = std::putc(c, out) == EOF;
  if (std::ferror(in)) failed = 1;  // an end of reading that was no end of the file
  std::fclose(in);
  // Closing the output can flush the last bytes, so its failure counts as well.
  if (std::fclose(out) != 0) failed = 1;
  return failed;
}

int Copy_Base_File_Kept(const char* destination_suffix, const char* source_suffix) {
  if (!Compose_Base_Path(Kept_Destination, destination_suffix, sizeof Kept_Destination) ||
      !Compose_Base_Path(Kept_Source, source_suffix, sizeof Kept_Source)) {
    // Both kept paths are emptied when either does not fit, so no half-set pair remains.
    Kept_Destination[0] = Kept_Source[0] = '\0';
    return 1;
  }
  return Copy_Text_File_Bytes(Kept_Destination, Kept_Source);
}
