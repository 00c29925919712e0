// Profile table lookups (keeps the last lookup): section values by name from
// the section database or the table file PROFIL, and the shape family of a
// name.
#include "zarnextr/profil.h"

#include <strings.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstring>

#include "itools/strops.h"
#include "zarnextr/profildb.h"

enum { SEARCH_ROUNDS = 11, TYPE_OFFSET = PROFIL_RECORD_SIZE - 4 };

static const char Missing_Type[PROFIL_TYPE_SIZE] = "ERR";
static const char Database_Type[PROFIL_TYPE_SIZE] = "0   ";

// The last successful lookup; an empty name means none.
static char Last_Name[PROFILE_TABLE_NAME_MAX + 1];
static float Last_Values[PROFIL_VALUE_COUNT];
static char Last_Type[PROFIL_TYPE_SIZE];
static int Last_Code;

FILE* Open_PROFIL_File(void) { return Open_Section_Catalogue_File("PROFIL"); }

int Count_PROFIL_Records(FILE* file) {
  if (!file) return 0;
  const long here = std::ftell(file);
  long size = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return size > 0 ? static_cast<int>(std::min(size / PROFIL_RECORD_SIZE, 0x7FFFFFFFL)) : 0;
}

void Encode_PROFIL_Record(const char* name, const float values[PROFIL_VALUE_COUNT],
                          const char* type, unsigned char out[PROFIL_RECORD_SIZE]) {
  assert(out);
  std::memset(out, ' ', PROFIL_NAME_BYTES);
  for (int i = 0; name && name[i] && i < PROFIL_NAME_MAX; ++i)
    out[i] = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[i])));
  for (int k = 0; k < PROFIL_VALUE_COUNT; ++k)
    Put_Catalogue_Float(out + PROFIL_NAME_BYTES + 4 * k, values ? values[k] : 0.0f);
  for (int i = 0; i < 4; ++i)
    out[TYPE_OFFSET + i] = static_cast<unsigned char>(
        type && std::strlen(type) > static_cast<size_t>(i) ? type[i] : ' ');
}

static void Copy_Results(const float* values, const char* type, float* values_out, char* type_out) {
  if (values_out) std::memcpy(values_out, values, PROFIL_VALUE_COUNT * sizeof(float));
  if (type_out) std::memcpy(type_out, type, PROFIL_TYPE_SIZE);
}

// The name of record k (from 1): the first 16 bytes cut at the first blank,
// at most 15 characters; empty when the record cannot be read.
static void Read_Table_Name(FILE* file, int k, char name[PROFIL_NAME_MAX + 1]) {
  unsigned char raw[PROFIL_NAME_BYTES];
  int n = 0;
  if (std::fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_SIZE, SEEK_SET) == 0 &&
      std::fread(raw, 1, sizeof raw, file) == sizeof raw)
    while (n < PROFIL_NAME_MAX && raw[n] != ' ' && raw[n] != '\0') {
      name[n] = static_cast<char>(raw[n]);
      ++n;
    }
  name[n] = '\0';
}

// The search name's letters in upper case against the stored letters as
// they are: 1 when the search name sorts after the stored one.
static int Sorts_After(const char* search, const char* stored) {
  for (int i = 0;; ++i) {
    if (!search[i]) return 0;
    if (!stored[i]) return 1;
    const int a = std::toupper(static_cast<unsigned char>(search[i]));
    const int b = static_cast<unsigned char>(stored[i]);
    if (a != b) return a > b;
  }
}

static int Read_Table_Values(FILE* file, int k, float values[PROFIL_VALUE_COUNT],
                             char type[PROFIL_TYPE_SIZE]) {
  unsigned char raw[PROFIL_RECORD_SIZE];
  if (std::fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0 ||
      std::fread(raw, 1, sizeof raw, file) != sizeof raw)
    return 0;
  for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
    values[i] = Get_Catalogue_Float(raw + PROFIL_NAME_BYTES + 4 * i);
  std::memcpy(type, raw + TYPE_OFFSET, 4);
  type[4] = '\0';
  return 1;
}

int Read_PROFIL_Record_Name(FILE* file, int k, char name[PROFIL_NAME_MAX + 1], int* shape) {
  name[0] = '\0';
  float values[PROFIL_VALUE_COUNT];
  char type[PROFIL_TYPE_SIZE];
  if (!file || k < 1 || !Read_Table_Values(file, k, values, type)) return 0;
  Read_Table_Name(file, k, name);
  if (shape) *shape = static_cast<unsigned char>(type[3]);
  return 1;
}

// Record number of the name among records 1 to count, 0 when not found.
static int Find_Table_Record(FILE* file, const char* name, int count) {
  if (!file || !name[0] || count < 1) return 0;
  char at_lo[PROFIL_NAME_MAX + 1], at_m[PROFIL_NAME_MAX + 1], at_hi[PROFIL_NAME_MAX + 1];
  char at_q[PROFIL_NAME_MAX + 1];
  int lo = 1, hi = count;
  for (int round = 0; round < SEARCH_ROUNDS; ++round) {
    const int m = (lo + hi) / 2;
    Read_Table_Name(file, lo, at_lo);
    Read_Table_Name(file, m, at_m);
    Read_Table_Name(file, hi, at_hi);
    if (strcasecmp(name, at_lo) == 0) return lo;
    if (strcasecmp(name, at_m) == 0) return m;
    if (strcasecmp(name, at_hi) == 0) return hi;
    if (Sorts_After(name, at_m)) {
      const int q = (hi + m) / 2;
      Read_Table_Name(file, q, at_q);
      if (Sorts_After(name, at_q)) {
        lo = q;
      } else {
        lo = m;
        hi = q;
      }
    } else {
      const int q = (lo + m) / 2;
      Read_Table_Name(file, q, at_q);
      if (Sorts_After(name, at_q))
        lo = q;
      else
        hi = q;
    }
  }
  return 0;
}

int Search_PROFIL_Table(char* name, FILE* file, int count, float values[PROFIL_VALUE_COUNT],
                        char* type) {
  float found_values[PROFIL_VALUE_COUNT] = {};
  char found_type[PROFIL_TYPE_SIZE];
  std::memcpy(found_type, Missing_Type, sizeof found_type);
  int k = 0;
  if (name) {
    char* blank = std::strchr(name, ' ');
    if (blank) *blank = '\0';
    k = Find_Table_Record(file, name, count);
  }
  if (k && !Read_Table_Values(file, k, found_values, found_type)) {
    std::memset(found_values, 0, sizeof found_values);
    k = 0;
  }
  Copy_Results(found_values, found_type, values, type);
  return k;
}

int PROFIL_Entry_Missing(char* name, FILE* file, int count, float values[PROFIL_VALUE_COUNT],
                         char* type) {
  return Search_PROFIL_Table(name, file, count, values, type) == 0;
}

// Record value 9 (the shear centre) and 28 (the third radius) are not carried.
void Fill_Profile_Table_Values_from_Record(const SectionDatabaseRecord* record,
                                           float values[PROFIL_VALUE_COUNT]) {
  for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) values[k] = 0;
  for (int k = 0; k <= 8; ++k) values[k] = record->values[k];
  for (int k = 9; k <= 26; ++k) values[k] = record->values[k + 1];
  values[27] = record->values[29];
  for (int k = 29; k <= 33; ++k) values[k] = record->values[k + 1];
  for (int k = 24; k <= 33; ++k)
    if (k != 28 && values[k] < 0) values[k] = 0;
}

int Get_Profile_Table_Values(const char* name, float values[PROFIL_VALUE_COUNT], char* type) {
  char trimmed[PROFILE_TABLE_NAME_MAX + 1];
  Copy_String_Trim_Pad(name ? name : "", trimmed, sizeof trimmed, TRIM_LEADING | TRIM_TRAILING);
  if (Last_Name[0] && std::strcmp(trimmed, Last_Name) == 0) {
    Copy_Results(Last_Values, Last_Type, values, type);
    return Last_Code;
  }
  float found_values[PROFIL_VALUE_COUNT] = {};
  char found_type[PROFIL_TYPE_SIZE];
  int code;
  if (Is_Profile_Manager_Available()) {
    const SectionDatabaseRecord* record = Get_Section_Database_Record(trimmed);
    if (!record) {
      std::memcpy(found_type, Missing_Type, sizeof found_type);
      Copy_Results(found_values, found_type, values, type);
      Last_Code = 0;
      Last_Name[0] = '\0';
      return 0;
    }
    Fill_Profile_Table_Values_from_Record(record, found_values);
    std::memcpy(found_type, Database_Type, sizeof found_type);
    code = PROFILE_TABLE_MANAGER_CODE;
  } else {
    FILE* file = Open_PROFIL_File();
    if (!file) {
      Last_Code = 0;
      Last_Name[0] = '\0';
      return 0;
    }
    char search[PROFILE_TABLE_NAME_MAX + 1];
    std::memcpy(search, trimmed, sizeof search);
    const int count = std::min(static_cast<int>(PROFIL_SEARCH_LIMIT), Count_PROFIL_Records(file));
    code = Search_PROFIL_Table(search, file, count, found_values, found_type);
    std::fclose(file);
    if (code < 1) {
      Copy_Results(found_values, found_type, values, type);
      Last_Name[0] = '\0';
      return code;
    }
  }
  std::memcpy(Last_Name, trimmed, sizeof Last_Name);
  std::memcpy(Last_Values, found_values, sizeof Last_Values);
  std::memcpy(Last_Type, found_type, sizeof Last_Type);
  Last_Code = code;
  Copy_Results(found_values, found_type, values, type);
  return code;
}

static int Family_of_Shape_Letter(int shape) {
  switch (shape) {
    case 'D':
      return PROFILE_FAMILY_I;
    case 'T':
      return PROFILE_FAMILY_T;
    case 'U':
      return PROFILE_FAMILY_CHANNEL;
    case 'R':
      return PROFILE_FAMILY_RHS;
    case 'L':
      return PROFILE_FAMILY_ANGLE;
    case 'Z':
      return PROFILE_FAMILY_Z;
    case 'K':
      return PROFILE_FAMILY_CHS;
    case 'F':
      return PROFILE_FAMILY_FLAT;
    case 'O':
      return PROFILE_FAMILY_ROUND_BAR;
    default:
      return PROFILE_FAMILY_NONE;
  }
}

int Get_Profile_Family_of_Name(const char* name) {
  if (!name) return PROFILE_FAMILY_NONE;
  if (Is_Profile_Manager_Available()) {
    char trimmed[PROFILE_TABLE_NAME_MAX + 1];
    Copy_String_Bounded(trimmed, Trim_Blanks_Static(name), sizeof trimmed);
    const SectionDatabaseRecord* record = Get_Section_Database_Record(trimmed);
    const int family = record ? Family_of_Shape_Letter(record->shape) : PROFILE_FAMILY_NONE;
    if (family != PROFILE_FAMILY_NONE) return family;
  }
  const int second = name[0] ? std::toupper(static_cast<unsigned char>(name[1])) : 0;
  switch (std::toupper(static_cast<unsigned char>(name[0]))) {
    case '1':
    case 'T':
    case 0xAB:
      return PROFILE_FAMILY_T;  // 0xAB: the half sign
    case 'C':
    case 'U':
      return PROFILE_FAMILY_CHANNEL;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
      return PROFILE_FAMILY_I;
    case 'F':
      return PROFILE_FAMILY_FLAT;
    case 'L':
      return PROFILE_FAMILY_ANGLE;
    case 'M':
      return PROFILE_FAMILY_RHS;
    case 'Q':
      return second == 'R' ? PROFILE_FAMILY_RHS : PROFILE_FAMILY_NONE;
    case 'R':
      return second == 'R' ? PROFILE_FAMILY_RHS : PROFILE_FAMILY_CHS;
    case 'Z':
      return PROFILE_FAMILY_Z;
    default:
      return PROFILE_FAMILY_NONE;
  }
}

void Reset_Profile_Table_State(void) {
  Last_Name[0] = '\0';
  Last_Code = 0;
  Reset_Profile_Cache();
}
