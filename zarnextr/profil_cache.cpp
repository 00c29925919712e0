// Cache of looked-up profiles (keeps a growable array of names, families and
// section values) and the lookups for callers that pass counted names.
#include <algorithm>
#include <cstring>

#include "itools/strops.h"
#include "itools/trackmem.h"
#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"

// Keeps each looked-up profile once, in a growable array of trimmed names, shape families and 35
// section values, and numbers the entries as ids. Add_Profile_Cache_Entry fetches a new name
// through Get_Profile_Table_Values and stores it. The two readers find an entry by name or by id
// and copy it out. The Counted variants turn a counted name into a terminated one and answer
// through their first pointer.
enum { CACHE_NAME_SIZE = 36, CACHE_GROWTH = 10, COUNTED_NAME_MAX = 35 };

struct ProfileCacheEntry {
  int id;
  int family;
  char name[CACHE_NAME_SIZE];
  float values[PROFIL_VALUE_COUNT];
};

static ProfileCacheEntry* Cache_Entries = nullptr;
static int Cache_Count = 0;
static int Cache_Capacity = 0;

// Storing and finding both pass names through this trim, and strcmp then compares them case by
// case.
static void Trim_Cache_Name(const char* name, char trimmed[CACHE_NAME_SIZE]) {
  Copy_String_Trim_Pad(name ? name : "", trimmed, CACHE_NAME_SIZE, TRIM_LEADING | TRIM_TRAILING);
}

static ProfileCacheEntry* Find_Entry_by_Name(const char* name) {
  char trimmed[CACHE_NAME_SIZE];
  Trim_Cache_Name(name, trimmed);
  for (int i = 0; i < Cache_Count; ++i)
    if (std::strcmp(Cache_Entries[i].name, trimmed) == 0) return &Cache_Entries[i];
  return nullptr;
}

static ProfileCacheEntry* Find_Entry_by_Id(int id) {
  for (int i = 0; i < Cache_Count; ++i)
    if (Cache_Entries[i].id == id) return &Cache_Entries[i];
  return nullptr;
}

// A name already cached returns its id without a new table lookup. A failed growth returns 0 and
// leaves Cache_Entries as it was.
int Add_Profile_Cache_Entry(const char* name) {
  const ProfileCacheEntry* known = Find_Entry_by_Name(name);
  if (known) return known->id;
  if (Cache_Count == Cache_Capacity) {
    void* grown = Tracked_Realloc(__FILE__, __LINE__, "null", Cache_Entries,
                                  (Cache_Capacity + CACHE_GROWTH) * sizeof(ProfileCacheEntry));
    if (!grown) return 0;
    Cache_Entries = static_cast<ProfileCacheEntry*>(grown);
    Cache_Capacity += CACHE_GROWTH;
  }
  // The free slot is filled before the lookup, so a failed lookup returns 0 without counting it,
  // and the next add overwrites that slot.
  ProfileCacheEntry* entry = &Cache_Entries[Cache_Count];
  Trim_Cache_Name(name, entry->name);
  char type[PROFIL_TYPE_SIZE];
  if (Get_Profile_Table_Values(entry->name, entry->values, type) < 1) return 0;
  entry->family = Get_Profile_Family_of_Name(entry->name);
  // The pre-increment makes ids 1-based: the first entry gets 1 | 0x20000 = 0x20001.
  entry->id = ++Cache_Count | PROFILE_CACHE_ID_FLAG;
  return entry->id;
}

// min(count, 35) values and zeros for the rest of the caller's count.
static int Copy_Entry(const ProfileCacheEntry* entry, float* values, int count, int* family) {
  // A missing entry returns 0 and leaves all outputs untouched. A count of 40 copies the 35 values
  // and then 5 zeros, and a count of 10 copies only 10 values.
  if (!entry) return 0;
  if (values && count > 0) {
    const int n = std::min(count, static_cast<int>(PROFIL_VALUE_COUNT));
    std::memcpy(values, entry->values, n * sizeof(float));
    std::fill(values + n, values + count, 0.0f);
  }
  if (family) *family = entry->family;
  return entry->id;
}

int Get_Profile_Cache_Values(const char* name, float* values, int count, int* family) {
  return Copy_Entry(Find_Entry_by_Name(name), values, count, family);
}

int Get_Profile_Cache_Entry(int id, char* name, int name_size, float* values, int count,
                            int* family) {
  const ProfileCacheEntry* entry = Find_Entry_by_Id(id);
  if (entry && name && name_size > 0) Copy_String_Bounded(name, entry->name, name_size);
  return Copy_Entry(entry, values, count, family);
}

// The counted name as a terminated text of at most 35 characters.
static void Terminate_Counted_Name(const char* name, int length, char text[COUNTED_NAME_MAX + 1]) {
  // A null name or a negative length gives an empty text.
  const int n = name ? std::clamp(length, 0, static_cast<int>(COUNTED_NAME_MAX)) : 0;
  if (n) std::memcpy(text, name, n);
  text[n] = '\0';
}

void Get_Profile_Table_Values_Counted(int* result, float values[PROFIL_VALUE_COUNT],
                                      const char* name, int length) {
  char text[COUNTED_NAME_MAX + 1], type[PROFIL_TYPE_SIZE];
  Terminate_Counted_Name(name, length, text);
  // The type is read and then dropped.
  const int code =
      Is_Profile_Manager_Available() ? Get_Profile_Table_Values(text, values, type) : -1;
  if (result) *result = code;
}

void Add_Profile_Cache_Entry_Counted(int* result, const char* name, int length) {
  char text[COUNTED_NAME_MAX + 1];
  Terminate_Counted_Name(name, length, text);
  const int id = Add_Profile_Cache_Entry(text);
  if (result) *result = id;
}

void Get_Profile_Cache_Values_Counted(int* result, float* values, int count, int* family,
                                      const char* name, int length) {
  char text[COUNTED_NAME_MAX + 1];
  Terminate_Counted_Name(name, length, text);
  const int id = Get_Profile_Cache_Values(text, values, count, family);
  if (result) *result = id;
}

void Get_Profile_Cache_Entry_Counted(int* result, int id, float* values, int count, int* family,
                                     char* name, int name_length) {
  char text[CACHE_NAME_SIZE] = "";
  const int found = Get_Profile_Cache_Entry(id, text, sizeof text, values, count, family);
  // A 6-character name written into 10 characters gets four blanks after it. An unknown id leaves
  // name untouched.
  if (found && name && name_length > 0) {
    const int n = std::min(static_cast<int>(std::strlen(text)), name_length);
    std::memcpy(name, text, n);
    std::memset(name + n, ' ', name_length - n);
  }
  if (result) *result = found;
}

// Numbering restarts at 0x20001 after this, so ids held from before will name the new entries.
void Reset_Profile_Cache(void) {
  Tracked_Free(__FILE__, __LINE__, "null", Cache_Entries);
  Cache_Entries = nullptr;
  Cache_Count = Cache_Capacity = 0;
}
