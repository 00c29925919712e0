// Rolled-section database (keeps the records found during the run and the
// section manager switch) and the library lookup of a profile by name.
#include "zarnextr/profildb.h"

#include <strings.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "itools/strops.h"
#include "itools/trackmem.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profil.h"

const char Section_Shape_Letters[10] = {'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'};

enum { NAMES_OFFSET = 5, VALUES_OFFSET = 44, PATH_SIZE = 4096 };

static int Manager_Enabled = 0;
static int Manager_Installed = -1;  // -1: not yet tested
static SectionDatabaseRecord* Cache_Head = nullptr;
static SectionDatabaseRecord* Cache_Tail = nullptr;
static ProfileLibraryEntry Library_Entry;

static const char New_Profile_Name[] = "neues Profil   ";

// The manager's sections are described by their full outlines, so the
// thin-walled model computes them with the full analysis from now on.
void Enable_Profile_Manager(void) {
  Manager_Enabled = 1;
  DWQB_Model.full_analysis_switch = 1;
}

// The program folder's path of a file, or 0 when it does not fit.
static int Folder_Path(const char* folder, const char* file, char path[PATH_SIZE]) {
  if (!folder) return 0;
  const int n = std::snprintf(path, PATH_SIZE, "%s/%s", folder, file);
  return n > 0 && n < PATH_SIZE;
}

int Is_Profile_Manager_Available(void) {
  if (!Manager_Enabled) return 0;
  if (Manager_Installed < 0) {
    char path[PATH_SIZE];
    Manager_Installed = Folder_Path(JOVGetEnv("EXEC"), "Raridav", path) && access(path, F_OK) == 0;
  }
  return Manager_Installed;
}

// Name bytes are stored shifted by parameter × (position + 1), modulo 256;
// parameter 0 keeps them plain.
static unsigned char Name_Shift(int parameter, int position) {
  return static_cast<unsigned char>(parameter * (position + 1));
}

static char* Copy_Name(const unsigned char* bytes, int length) {
  if (length <= 0) return nullptr;
  char* name = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", length + 1));
  if (!name) Abort_Out_Of_Memory();
  std::memcpy(name, bytes, length);
  name[length] = '\0';
  return name;
}

void Free_Section_Database_Names(SectionDatabaseRecord* record) {
  if (!record) return;
  Tracked_Free(__FILE__, __LINE__, "null", record->name1);
  Tracked_Free(__FILE__, __LINE__, "null", record->name2);
  record->name1 = record->name2 = nullptr;
}

float Get_Catalogue_Float(const unsigned char* p) {
  const uint32_t bits = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void Put_Catalogue_Float(unsigned char* p, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int Read_Section_Database_Record(FILE* file, SectionDatabaseRecord* record) {
  assert(record);
  unsigned char raw[SECTION_DB_RECORD_SIZE];
  if (!file || std::fread(raw, 1, sizeof raw, file) != sizeof raw) return 0;
  const int head = raw[0];
  record->shape = head <= SECTION_DB_HEAD_MAX ? Section_Shape_Letters[head >> 4] : 0;
  record->code = raw[3];
  record->flag_a = raw[4] >> 7 & 1;
  record->flag_b = raw[4] >> 6 & 1;
  record->field_c = raw[4] >> 3 & 7;
  record->field_d = raw[4] & 7;
  Free_Section_Database_Names(record);
  const int length1 = raw[1], length2 = raw[2];
  if (length1 + length2 <= SECTION_DB_NAME_BYTES) {  // longer: a damaged record, no names
    unsigned char* names = raw + NAMES_OFFSET;
    for (int i = 0; i < length1 + length2; ++i) names[i] -= Name_Shift(head & 15, i);
    record->name1 = Copy_Name(names, length1);
    record->name2 = Copy_Name(names + length1, length2);
  }
  for (int k = 0; k < SECTION_DB_VALUE_COUNT; ++k)
    record->values[k] = Get_Catalogue_Float(raw + VALUES_OFFSET + 4 * k);
  record->values[12] *= 0.1f;
  record->values[13] *= 0.1f;
  if (record->shape == 'Z') record->values[1] = 2 * record->values[1] - record->values[2];
  return 1;
}

int Encode_Section_Database_Record(const SectionDatabaseRecord* record, int parameter,
                                   unsigned char out[SECTION_DB_RECORD_SIZE]) {
  assert(record && out);
  const bool ascii = record->shape > 0 && record->shape < 128;
  const char* letter = static_cast<const char*>(
      ascii ? std::memchr(Section_Shape_Letters, record->shape, 10) : nullptr);
  const int length1 = record->name1 ? static_cast<int>(std::strlen(record->name1)) : 0;
  const int length2 = record->name2 ? static_cast<int>(std::strlen(record->name2)) : 0;
  if (!letter || length1 + length2 > SECTION_DB_NAME_BYTES || parameter < 0 || parameter > 15)
    return 0;
  std::memset(out, 0, SECTION_DB_RECORD_SIZE);
  out[0] = static_cast<unsigned char>((letter - Section_Shape_Letters) << 4 | parameter);
  out[1] = static_cast<unsigned char>(length1);
  out[2] = static_cast<unsigned char>(length2);
  out[3] = static_cast<unsigned char>(record->code);
  out[4] = static_cast<unsigned char>((record->flag_a & 1) << 7 | (record->flag_b & 1) << 6 |
                                      (record->field_c & 7) << 3 | (record->field_d & 7));
  unsigned char* names = out + NAMES_OFFSET;
  if (length1) std::memcpy(names, record->name1, length1);
  if (length2) std::memcpy(names + length1, record->name2, length2);
  for (int i = 0; i < length1 + length2; ++i) names[i] += Name_Shift(parameter, i);
  float stored[SECTION_DB_VALUE_COUNT];
  std::memcpy(stored, record->values, sizeof stored);
  stored[12] *= 10;
  stored[13] *= 10;
  if (record->shape == 'Z') stored[1] = (stored[1] + stored[2]) / 2;
  for (int k = 0; k < SECTION_DB_VALUE_COUNT; ++k)
    Put_Catalogue_Float(out + VALUES_OFFSET + 4 * k, stored[k]);
  return 1;
}

// A record without a name never equals a key.
static int Name_Equals(const char* stored, const char* key) {
  return stored && strcasecmp(stored, key) == 0;
}

static SectionDatabaseRecord* New_Record(void) {
  void* block = Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(SectionDatabaseRecord));
  if (!block) Abort_Out_Of_Memory();
  return static_cast<SectionDatabaseRecord*>(block);
}

static void Free_Record(SectionDatabaseRecord* record) {
  Free_Section_Database_Names(record);
  Tracked_Free(__FILE__, __LINE__, "null", record);
}

static int Read_Record_At(FILE* file, long index, SectionDatabaseRecord* record) {
  return std::fseek(file, index * SECTION_DB_RECORD_SIZE, SEEK_SET) == 0 &&
         Read_Section_Database_Record(file, record);
}

// Bisection over the first names between the first and the last record,
// which the caller has already compared.
static int Bisect_First_Names(FILE* file, long last, const char* key,
                              SectionDatabaseRecord* record) {
  long lo = 0, hi = last, mid = last / 2;
  if (mid == 0) return 0;
  for (;;) {
    if (!Read_Record_At(file, mid, record)) return 0;
    if (Name_Equals(record->name1, key)) return 1;
    long next;
    if (strcasecmp(record->name1 ? record->name1 : "", key) > 0) {
      next = (lo + mid) / 2;
      if (next == mid) return 0;
      hi = mid;
    } else {
      next = (hi + mid) / 2;
      if (next == mid) return 0;
      lo = mid;
    }
    mid = next;
  }
}

static int Scan_Second_Names(FILE* file, const char* key, SectionDatabaseRecord* record) {
  std::rewind(file);
  while (Read_Section_Database_Record(file, record))
    if (Name_Equals(record->name2, key)) return 1;
  return 0;
}

// The catalogue file_name of the data folder opened (its path in path),
// or null with *error the errno value or HOST_READ_* value of the open.
static FILE* Open_Catalogue(const char* file_name, char path[PATH_SIZE], int* error) {
  *error = ENAMETOOLONG;
  if (!Folder_Path(JOVGetEnv("DATA"), file_name, path)) {
    std::snprintf(path, PATH_SIZE, "%s", file_name);
    return nullptr;
  }
  return Host_Open_Regular_File(path, error);  // a pipe in the program folder would hold up the run
}

FILE* Open_Section_Catalogue_File(const char* file_name) {
  char path[PATH_SIZE];
  int error;
  return Open_Catalogue(file_name, path, &error);
}

// The database at path that could not be opened (read_failed 0; error its
// errno value or HOST_READ_* value: missing, no file, no permission, a
// look at it or a change of its mode that failed), or whose read or seek
// failed (read_failed 1, error its errno value): what the search found or
// missed is not the file's, and a section missing for it would pass for
// one the database does not have.  Said with the file and the reason.
static void Say_Database_Not_Read(const char* path, const char* name, int error, int read_failed) {
  char tail[80], line[PATH_SIZE + PATH_SIZE + 300];  // a link's reason names its target
  std::snprintf(tail, sizeof tail, "der Querschnitt %.40s wird nicht gefunden.", Trim_Blanks_Static(name));
  Host_Format_File_Not_Read(line, sizeof line, "Die Querschnittsdatenbank", path, error, read_failed, tail);
  Host_Message_Line(line);
}

SectionDatabaseRecord* Search_Section_Database(const char* name) {
  if (!name) return nullptr;
  char path[PATH_SIZE];
  int error = 0;
  FILE* file = Open_Catalogue("ProfilData.bin", path, &error);
  if (!file) {
    const int refusal = Host_Read_Refusal(path, error);  // 0: missing, no link either
    Say_Database_Not_Read(path, name, refusal ? refusal : error, 0);
    return nullptr;
  }
  SectionDatabaseRecord* record = New_Record();
  int found = 0;
  if (Read_Section_Database_Record(file, record)) {
    found = Name_Equals(record->name1, name);
    // The last whole record; a cut-off tail is no record.
    long last = 0;
    if (!found && std::fseek(file, 0, SEEK_END) == 0)
      last = std::ftell(file) / SECTION_DB_RECORD_SIZE - 1;
    if (!found && last > 0 && Read_Record_At(file, last, record))
      found = Name_Equals(record->name1, name);
    if (!found) found = Bisect_First_Names(file, last, name, record);
    if (!found) found = Scan_Second_Names(file, name, record);
  }
  const int failed = Host_Read_File_Error(file);
  std::fclose(file);
  if (failed) Say_Database_Not_Read(path, name, failed, 1);
  if (found && !failed) return record;
  Free_Record(record);
  return nullptr;
}

int Visit_Section_Database(int (*visit)(const SectionDatabaseRecord* record, void* data), void* data) {
  assert(visit);
  char path[PATH_SIZE];
  int error = 0;
  FILE* file = Open_Catalogue("ProfilData.bin", path, &error);
  if (!file) return -1;
  SectionDatabaseRecord record{};
  int answer = 0;
  while (!answer && Read_Section_Database_Record(file, &record)) answer = visit(&record, data);
  Free_Section_Database_Names(&record);
  const int failed = Host_Read_File_Error(file);
  std::fclose(file);
  return failed ? -1 : answer;
}

SectionDatabaseRecord* Get_Section_Database_Record(const char* name) {
  if (!name) return nullptr;
  for (SectionDatabaseRecord* r = Cache_Head; r; r = r->next)
    if (Name_Equals(r->name1, name) || Name_Equals(r->name2, name)) return r;
  SectionDatabaseRecord* record = Search_Section_Database(name);
  if (!record) return nullptr;
  record->next = nullptr;
  if (Cache_Tail)
    Cache_Tail->next = record;
  else
    Cache_Head = record;
  Cache_Tail = record;
  return record;
}

int Copy_Database_Record_to_Entry(const char* name, ProfileLibraryEntry* entry) {
  assert(entry);
  const SectionDatabaseRecord* record = Get_Section_Database_Record(name);
  if (!record) return 0;
  entry->shape = static_cast<char>(record->shape);
  for (int k = 0; k < PROFILE_ENTRY_VALUE_COUNT; ++k)
    entry->values[k] = record->values[k <= 8 ? k : k + 1];  // value 9 is not carried
  Copy_String_Bounded(entry->name, record->name2 ? record->name2 : New_Profile_Name,
                      sizeof entry->name);
  return 1;
}

// The first PROFIL record whose upper-cased name begins with the query's n
// characters, into the entry.
static ProfileLibraryEntry* Find_in_Profile_Table(const char* name, ProfileLibraryEntry* entry) {
  char query[PROFIL_NAME_MAX + 1];
  const char* trimmed = Trim_Blanks_Static(name);
  const int n = static_cast<int>(strnlen(trimmed, PROFIL_NAME_MAX));
  if (n == 0) return nullptr;
  for (int i = 0; i < n; ++i)
    query[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(trimmed[i])));
  query[n] = '\0';
  std::memcpy(query, Pad_String_With_Blanks(query, PROFIL_NAME_MAX), sizeof query);
  FILE* file = Open_PROFIL_File();
  if (!file) return nullptr;
  unsigned char raw[PROFIL_RECORD_SIZE];
  ProfileLibraryEntry* found = nullptr;
  while (!found && std::fread(raw, 1, sizeof raw, file) == sizeof raw) {
    int i = 0;
    while (i < n && std::toupper(raw[i]) == static_cast<unsigned char>(query[i])) ++i;
    if (i < n) continue;
    entry->shape = static_cast<char>(raw[PROFIL_RECORD_SIZE - 1]);
    Copy_String_Bounded(entry->name, query, sizeof entry->name);
    for (int k = 0; k < PROFILE_ENTRY_VALUE_COUNT; ++k)
      entry->values[k] = Get_Catalogue_Float(raw + PROFIL_NAME_BYTES + 4 * k);
    found = entry;
  }
  std::fclose(file);
  return found;
}

int Look_Up_Library_Profile(const char* name, ProfileLibraryEntry* entry) {
  assert(entry);
  if (!name) return 0;
  if (Is_Profile_Manager_Available() == 1) return Copy_Database_Record_to_Entry(name, entry);
  return Find_in_Profile_Table(name, entry) != nullptr;
}

ProfileLibraryEntry* Find_Library_Profile(const char* name) {
  return Look_Up_Library_Profile(name, &Library_Entry) ? &Library_Entry : nullptr;
}

// The catalogue names that stand for the name looked for: how many
// sections, and the first one's name.
struct NameMatch {
  ProfileNameKey key;
  char wanted[PROFILE_TABLE_NAME_MAX + 1];
  char found[PROFILE_TABLE_NAME_MAX + 1];
  int sections;
};

static void Match_Names(NameMatch* m, const char* own, const char* other) {
  if (!own || std::strlen(own) > PROFILE_TABLE_NAME_MAX) return;
  char key[PROFILE_TABLE_NAME_MAX + 1];
  for (const char* name : {own, other}) {
    if (!name) continue;
    m->key(name, key, sizeof key);
    if (std::strcmp(key, m->wanted) != 0) continue;
    if (m->sections++ == 0) std::memcpy(m->found, own, std::strlen(own) + 1);
    return;
  }
}

static int Match_Database_Names(const SectionDatabaseRecord* record, void* data) {
  Match_Names(static_cast<NameMatch*>(data), record->name1, record->name2);
  return 0;
}

int Find_Profile_Table_Name(const char* name, ProfileNameKey key, char* found, int size) {
  assert(key && found && size > 0);
  found[0] = '\0';
  char trimmed[PROFILE_TABLE_NAME_MAX + 1];
  Copy_String_Trim_Pad(name ? name : "", trimmed, sizeof trimmed, TRIM_LEADING | TRIM_TRAILING);
  if (!trimmed[0]) return -1;
  if (Get_Profile_Table_Values(trimmed, nullptr, nullptr) >= 1) return 0;
  NameMatch m{};
  m.key = key;
  key(trimmed, m.wanted, sizeof m.wanted);
  if (!m.wanted[0]) return -1;
  if (Is_Profile_Manager_Available()) {
    if (Visit_Section_Database(Match_Database_Names, &m) < 0) return -2;
  } else {
    FILE* file = Open_PROFIL_File();
    if (!file) return -2;
    const int count = Count_PROFIL_Records(file);
    char record_name[PROFIL_NAME_MAX + 1];
    for (int k = 1; k <= count; ++k)
      if (Read_PROFIL_Record_Name(file, k, record_name, nullptr)) Match_Names(&m, record_name, nullptr);
    std::fclose(file);
  }
  if (m.sections != 1) return -1;
  Copy_String_Bounded(found, m.found, size);
  return 1;
}

void Reset_Section_Database_State(void) {
  while (Cache_Head) {
    SectionDatabaseRecord* next = Cache_Head->next;
    Free_Record(Cache_Head);
    Cache_Head = next;
  }
  Cache_Tail = nullptr;
  Manager_Enabled = 0;
  Manager_Installed = -1;
}
