// Old annex collection (migrates it once into annex files and matches the
// annexes embedded in old component data files).
#include "nad/nad_legacy.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "nad/nad_file.h"
#include "nad/nad_search.h"

enum {
  MIGRATION_LINE_SIZE = 300,
  LIST_LINE_SIZE = 200,
  LOAD_FACTOR_GROUPS = 4,
  LOAD_FACTOR_PAIRS = 7,
  LOAD_FACTOR_TRIPLES = 12,
  ERROR_NO_DRAM = 1,
  ERROR_NO_FOLDER = 2,
  ERROR_FOLDER_MISSING = 3,
  ERROR_WRITE_FAILED = 4,
  ERROR_COLLECTION_UNREAD = 5,
};

static const char Collection_Name[] = "NADs-EC2.DEF";
static const char Old_Block_Keyword[] = "ACTIV_NAD_EC2";
static const char Load_Factor_Word[] = "Lastfaktoren";

static LegacyNadRecord* List_Head = nullptr;
static LegacyNadRecord* List_Tail = nullptr;
static int List_Count = 0;
static LegacyNadRecord* Active_Legacy = nullptr;
static int List_Loaded = 0;

static int Is_Directory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The user is told in German what is wrong with the user data folder, on
// standard error (or the message sink), never by a bare error number on
// standard output; the same line once a run, since every registry scan
// tries again.  folder: the folder or file concerned; reason: an errno
// value, 0 when none is known (for ERROR_COLLECTION_UNREAD the refusal of
// the reader, host/hostread.h).  Returns error.
static std::string Said_Fault;  // the last line of Print_Safeguard_Error

static int Print_Safeguard_Error(int error, const char* folder, int reason) {
  static const char tail[] = "; eigene NAD werden nicht gelesen.";
  char because[120] = "";
  if (reason) std::snprintf(because, sizeof because, " (%s)", File_Error_Text(reason));
  if (!folder) folder = "";
  char line[MIGRATION_LINE_SIZE + 2 * 260];
  switch (error) {
    case ERROR_NO_DRAM:
      std::snprintf(line, sizeof line, "Der Benutzerdatenordner (DRAM) ist nicht angegeben und HOME nicht gesetzt%s",
                    tail);
      break;
    case ERROR_COLLECTION_UNREAD:
      std::snprintf(line, sizeof line, "Die alte NAD-Sammlung %s %s%s", folder, Host_Read_Error_Text(reason), tail);
      break;
    case ERROR_WRITE_FAILED:
      std::snprintf(line, sizeof line,
                    "Die alte NAD-Sammlung %s konnte nicht übernommen werden%s; sie wird beim nächsten Start "
                    "erneut übernommen."_cp,
                    folder, because);
      break;
    default:
      std::snprintf(line, sizeof line, "Der Ordner %s kann nicht angelegt werden%s%s", folder, because, tail);
      break;
  }
  if (Said_Fault != line) Host_Message_Line(line);
  Said_Fault = line;
  return error;
}

void Restart_NAD_Migration(void) { Said_Fault.clear(); }

/* ---- migration ---- */

// A folder made for the migration, with the files written into it so far.
static void Remove_Work_Folder(const std::string& folder) {
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        unlink((folder + "/" + entry->d_name).c_str());
    closedir(dir);
  }
  rmdir(folder.c_str());
}

// One record of the collection after its "#NAD" line, over the defaults.
static void Read_Collection_Record(FILE* file, NadRecord* r) {
  int flag = 0;
  char name[QUOTED_STRING_SIZE];
  Init_NAD_Record(r);
  Read_NAD_Ints(file, {&flag});  // not taken beyond int, never wrapped
  Read_Quoted_String(file, name);
  Read_NAD_EC2_Block(file, &r->ec2);
  Read_NAD_EC3_Block(file, &r->ec3, 0);
  Read_NAD_EC5_Block(file, &r->ec5, 0);
  Read_NAD_EC0_Block(file, &r->ec0, 0);
  r->flagPicture = flag;
  r->naVariant = 0;
  Copy_String_Bounded(r->name, name, sizeof r->name);  // a longer name is cut
}

// The registry takes no more annexes than NAD_REGISTRY_MAX: records beyond
// them are neither migrated nor listed, and the user is told so once.
static void Say_Collection_Cut(void) {
  char line[200];
  std::snprintf(line, sizeof line,
                "Die alte NAD-Sammlung «%s» enthält mehr als %d NAD; nur die ersten %d werden "
                "übernommen."_cp,
                Collection_Name, NAD_REGISTRY_MAX, NAD_REGISTRY_MAX);
  Host_Message_Line(line);
}

// Writes the records of the collection into folder as 1.NAD, 2.NAD, ...
// with no gap, at most NAD_REGISTRY_MAX of them; 0 when a file could not be
// written (errno then its reason, or 0 when none is known).
static int Convert_Collection(FILE* collection, const std::string& folder) {
  static NadRecord record;  // the EC1 tables stay empty: annex files hold none
  char line[MIGRATION_LINE_SIZE];
  int n = 1;
  while (std::fgets(line, sizeof line, collection)) {
    if (!std::strchr(line, '\n')) Skip_Rest_Of_Line(collection);
    if (!NAD_Line_Begins_With(line, "#NAD")) continue;
    if (n > NAD_REGISTRY_MAX) {
      Say_Collection_Cut();
      break;
    }
    Read_Collection_Record(collection, &record);
    const std::string path = folder + "/" + std::to_string(n) + ".NAD";
    errno = 0;  // what is left in it after a failure is the failure's reason
    if (!Write_NAD_File(path.c_str(), &record)) return 0;
    ++n;
  }
  return 1;
}

// The folder NADS is made only once everything in it is written, so that a
// failed migration is tried again and never leaves a gap in the numbers.
int Safeguard_Proper_Version(void) {
  const char* dram = JOVGetEnv("DRAM");
  if (!dram) return Print_Safeguard_Error(ERROR_NO_DRAM, nullptr, 0);
  // A user data folder named but not there yet is made, as the default one.
  if (const int error = Make_Folder_Path(dram)) return Print_Safeguard_Error(ERROR_NO_FOLDER, dram, error);
  const std::string folder = std::string(dram) + "/NADS";
  if (Is_Directory(folder)) return 0;

  // Read only as a regular file: a pipe or a device would hold up every
  // run.  One that is there but cannot be read is not migrated now, and the
  // folder is not made, so that the next run tries again.
  const std::string collection_path = std::string(dram) + "/" + Collection_Name;
  int unread = 0;
  FILE* collection = Host_Open_Regular_File(collection_path.c_str(), &unread);
  if (!collection && (unread = Host_Read_Refusal(collection_path.c_str(), unread)) != 0)
    return Print_Safeguard_Error(ERROR_COLLECTION_UNREAD, collection_path.c_str(), unread);
  if (!collection) {
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
      return Print_Safeguard_Error(ERROR_NO_FOLDER, folder.c_str(), errno);
    return Is_Directory(folder) ? 0 : Print_Safeguard_Error(ERROR_FOLDER_MISSING, folder.c_str(), ENOTDIR);
  }
  std::string work = folder + ".XXXXXX";
  if (!mkdtemp(work.data())) {
    const int error = errno;
    std::fclose(collection);
    return Print_Safeguard_Error(ERROR_NO_FOLDER, folder.c_str(), error);
  }
  const int written = Convert_Collection(collection, work);
  const int error = errno;
  std::fclose(collection);  // it stays where it is
  if (!written) {
    Remove_Work_Folder(work);
    return Print_Safeguard_Error(ERROR_WRITE_FAILED, collection_path.c_str(), error);
  }
  chmod(work.c_str(), 0755);
  if (rename(work.c_str(), folder.c_str()) != 0) {
    const int error = errno;
    Remove_Work_Folder(work);  // another run was faster, or the folder cannot be made
    return Is_Directory(folder) ? 0 : Print_Safeguard_Error(ERROR_NO_FOLDER, folder.c_str(), error);
  }
  return Is_Directory(folder) ? 0 : Print_Safeguard_Error(ERROR_FOLDER_MISSING, folder.c_str(), ENOTDIR);
}

/* ---- the old list ---- */

// The defaults of the load factors are the building factors of EN 1990.
static void Init_Load_Factors(double* factors) {
  NadEC0Block ec0;
  Init_NAD_EC0_Block(&ec0);
  double* f = factors;
  for (int g = 0; g < LOAD_FACTOR_GROUPS; ++g)
    for (int a = 0; a < LOAD_FACTOR_PAIRS; ++a) {
      *f++ = ec0.building[g][a][0];
      *f++ = ec0.building[g][a][1];
    }
  for (int r = 0; r < LOAD_FACTOR_TRIPLES; ++r)
    for (int k = 0; k < 3; ++k) *f++ = ec0.buildingPsi[r][k];
}

// "Lastfaktoren", a count, then the pairs (all four groups only with a
// positive count) and the triples; a short read, a count beyond int or a
// factor that is not finite leaves the rest as it was.
static void Read_Load_Factors(FILE* file, double* factors) {
  char word[100];
  int count;
  if (std::fscanf(file, "%99s", word) != 1 || std::strcmp(word, Load_Factor_Word) != 0) return;
  if (!Read_NAD_Ints(file, {&count})) return;
  const int pairs = (count > 0 ? LOAD_FACTOR_GROUPS : 1) * LOAD_FACTOR_PAIRS;
  for (int i = 0; i < pairs; ++i)
    if (!Read_NAD_Doubles(file, {&factors[2 * i], &factors[2 * i + 1]})) return;
  double* triples = factors + 2 * LOAD_FACTOR_GROUPS * LOAD_FACTOR_PAIRS;
  for (int i = 0; i < LOAD_FACTOR_TRIPLES; ++i)
    if (!Read_NAD_Doubles(file, {&triples[3 * i], &triples[3 * i + 1], &triples[3 * i + 2]})) return;
}

static LegacyNadRecord* New_Legacy_Record(int flag, int origin, const char* name) {
  LegacyNadRecord* r = static_cast<LegacyNadRecord*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(LegacyNadRecord)));
  if (!r) return nullptr;
  r->flagPicture = flag;
  r->origin = origin;
  Copy_String_Bounded(r->name, name, sizeof r->name);
  Init_NAD_EC2_Block(&r->ec2);
  Init_NAD_EC3_Block(&r->ec3);
  Init_NAD_EC5_Block(&r->ec5);
  Init_Load_Factors(r->loadFactors);
  return r;
}

static void Append(LegacyNadRecord* r) {
  r->previous = List_Tail;
  r->next = nullptr;
  if (List_Tail)
    List_Tail->next = r;
  else
    List_Head = r;
  List_Tail = r;
  ++List_Count;
}

static void Unlink(LegacyNadRecord* r) {
  (r->previous ? r->previous->next : List_Head) = r->next;
  (r->next ? r->next->previous : List_Tail) = r->previous;
  --List_Count;
}

// The annex values of a collection record or an old data file's block.
static void Read_Legacy_Values(FILE* file, LegacyNadRecord* r) {
  Read_NAD_EC2_Block(file, &r->ec2);
  Read_NAD_EC3_Block(file, &r->ec3, 0);
  Read_NAD_EC5_Block(file, &r->ec5, 0);
  Read_Load_Factors(file, r->loadFactors);
}

void Reset_Legacy_NAD_EC2_List(void) {
  while (List_Head) {
    LegacyNadRecord* next = List_Head->next;
    Tracked_Free(__FILE__, __LINE__, "null", List_Head);
    List_Head = next;
  }
  List_Tail = Active_Legacy = nullptr;
  List_Count = 0;
  List_Loaded = 0;
}

LegacyNadRecord* Load_Legacy_NAD_EC2_List(void) {
  if (List_Loaded) return Active_Legacy;
  Reset_Legacy_NAD_EC2_List();
  LegacyNadRecord* defaults = New_Legacy_Record(19, 0, "EC-Standardparameter");
  if (!defaults) Abort_Out_Of_Memory();
  Append(defaults);
  const char* dram = JOVGetEnv("DRAM");  // the same folder as the migration's, which says a refusal
  FILE* file = dram ? Host_Open_Regular_File((std::string(dram) + "/" + Collection_Name).c_str(), nullptr) : nullptr;
  if (file) {
    char line[LIST_LINE_SIZE];
    int records = 0;
    while (std::fgets(line, sizeof line, file)) {
      if (!std::strchr(line, '\n')) Skip_Rest_Of_Line(file);
      if (!NAD_Line_Begins_With(line, "#NAD")) continue;
      if (++records > NAD_REGISTRY_MAX) break;  // as the migration: the registry's limit
      LegacyNadRecord* r = New_Legacy_Record(0, 1, "");
      if (!r) Abort_Out_Of_Memory();
      Append(r);
      char name[QUOTED_STRING_SIZE];
      Read_NAD_Ints(file, {&r->flagPicture});
      Read_Quoted_String(file, name);
      Copy_String_Bounded(r->name, name, LEGACY_NAME_MAX + 1);
      Read_Legacy_Values(file, r);
    }
    std::fclose(file);
  }
  Active_Legacy = List_Head;
  for (LegacyNadRecord* r = List_Head; r; r = r->next)
    if (r->flagPicture == 18) {
      Active_Legacy = r;
      break;
    }
  List_Loaded = 1;
  return Active_Legacy;
}

static int Legacy_Records_Match(const LegacyNadRecord* a, const LegacyNadRecord* b) {
  // A block of the German variant in both stands for the German annex,
  // whatever its values.
  if ((a->ec2.naVariant && b->ec2.naVariant) || (a->ec3.naVariant && b->ec3.naVariant) ||
      (a->ec5.naVariant && b->ec5.naVariant))
    return 1;
  if (Compare_NAD_EC2_Blocks(&a->ec2, &b->ec2) || Compare_NAD_EC3_Blocks(&a->ec3, &b->ec3) ||
      Compare_NAD_EC5_Blocks(&a->ec5, &b->ec5))
    return 0;
  for (int i = 0; i < LEGACY_LOAD_FACTORS; ++i)
    if (NAD_Values_Differ(a->loadFactors[i], b->loadFactors[i])) return 0;
  return 1;
}

int Read_ACTIV_NAD_EC2(FILE* file) {
  Load_Legacy_NAD_EC2_List();
  if (!Find_Keyword_Line_Value(Old_Block_Keyword, file, nullptr)) return 0;
  LegacyNadRecord* embedded = New_Legacy_Record(17, 2, "lokale Definitionen");
  if (!embedded) return 1;
  Read_Legacy_Values(file, embedded);
  Append(embedded);
  Active_Legacy = embedded;
  for (LegacyNadRecord* r = List_Head; r && r != embedded; r = r->next)
    if (Legacy_Records_Match(r, embedded)) {
      Active_Legacy = r;
      Unlink(embedded);
      Tracked_Free(__FILE__, __LINE__, "null", embedded);
      break;
    }
  return 1;
}

const char* Get_Legacy_NAD_EC2_Name(void) {
  Load_Legacy_NAD_EC2_List();
  return Active_Legacy ? Active_Legacy->name : "*** unbekannt ***";
}
