// Profile table PROFIL and profile cache: section values of a rolled profile
// by name (from the section database when the section manager is installed,
// else from the table file PROFIL in the data folder), the shape family of a
// name, the names of the round tubes and a growable cache of looked-up
// profiles.
//
// PROFIL: records of 160 bytes sorted by name (byte order of the upper-case
// names), no header, little-endian:
//   0    16 name bytes, upper case, padded with blanks (at most 15 used)
//   16   35 values as IEEE 32-bit floats (the entries below, cm units)
//   156  4-byte type field; its last byte is the shape letter
#pragma once

#include <cstdio>

#include "zarnextr/proftable.h"

struct JOVStringList;
struct SectionDatabaseRecord;

enum {
  PROFIL_RECORD_SIZE = 160,
  PROFIL_NAME_BYTES = 16,
  PROFIL_NAME_MAX = 15,
  PROFIL_VALUE_COUNT = 35,
  PROFIL_TYPE_SIZE = 5,         // four characters and the terminator
  PROFIL_SEARCH_LIMIT = 2364,   // records a name search covers at most
  PROFILE_TABLE_NAME_MAX = 36,  // trimmed names of the lookups and the cache
  PROFILE_TABLE_MANAGER_CODE = 0x10000,
  PROFILE_CACHE_ID_FLAG = 0x20000,
  ROUND_TUBE_DIAMETER_COUNT = 55,
  ROUND_TUBE_WALL_COUNT = 38,
};

// Shape families of a name.
enum {
  PROFILE_FAMILY_NONE = 0,
  PROFILE_FAMILY_I = 1,
  PROFILE_FAMILY_T = 2,
  PROFILE_FAMILY_CHANNEL = 3,
  PROFILE_FAMILY_RHS = 4,
  PROFILE_FAMILY_ANGLE = 5,
  PROFILE_FAMILY_Z = 6,
  PROFILE_FAMILY_CHS = 7,
  PROFILE_FAMILY_FLAT = 11,
  PROFILE_FAMILY_ROUND_BAR = 12,
};

// The lookup code: the 1-based PROFIL record, PROFILE_TABLE_MANAGER_CODE for
// a database profile, 0 or less when not found (values 0, type "ERR"; with
// no PROFIL to read the outputs stay untouched).  type holds
// PROFIL_TYPE_SIZE bytes; null outputs are skipped.
int Get_Profile_Table_Values(const char* name, float values[PROFIL_VALUE_COUNT], char* type);
// The search cuts name at its first blank, in place.
int Search_PROFIL_Table(char* name, FILE* file, int count, float values[PROFIL_VALUE_COUNT],
                        char* type);
int PROFIL_Entry_Missing(char* name, FILE* file, int count, float values[PROFIL_VALUE_COUNT],
                         char* type);
int Get_Profile_Family_of_Name(const char* name);
// The 35 values of a database profile: entries 0-8 from record values 0-8,
// 9-26 from 10-27, 27 from 29, 29-33 from 30-34; negative values of entries
// 24 to 33 become 0.
void Fill_Profile_Table_Values_from_Record(const SectionDatabaseRecord* record,
                                           float values[PROFIL_VALUE_COUNT]);

// The table file of the data folder, open for binary reading, or null.
FILE* Open_PROFIL_File(void);
// Number of whole records of an open table (the position is kept).
int Count_PROFIL_Records(FILE* file);
// The name of record k (from 1), cut at its first blank, and the shape
// letter of its type field (may be null); 0 when the record cannot be read.
int Read_PROFIL_Record_Name(FILE* file, int k, char name[PROFIL_NAME_MAX + 1], int* shape);
// The 160 bytes of a record: name upper-cased, cut to 15 characters and
// padded with blanks, the values, the type field of four characters.
void Encode_PROFIL_Record(const char* name, const float values[PROFIL_VALUE_COUNT],
                          const char* type, unsigned char out[PROFIL_RECORD_SIZE]);

// Round tubes "R%fX%f" (diameter and wall in mm).  name holds at least
// PROFIL_NAME_BYTES bytes.
void Get_Round_Tube_Name(int diameter_index, int wall_index, char* name);
int Get_Round_Tube_Indexes(const char* name, int* diameter_index, int* wall_position,
                           int* wall_index);
void Clamp_Round_Tube_Indexes(int* diameter_index, int* wall_index, int* wall_position);
void Fill_Round_Tube_Diameter_List(JOVStringList* list);
void Fill_Round_Tube_Wall_List(int diameter_index, JOVStringList* list);

// Cache of looked-up profiles: ids are the 1-based entry number | 0x20000.
int Add_Profile_Cache_Entry(const char* name);
int Get_Profile_Cache_Values(const char* name, float* values, int count, int* family);
int Get_Profile_Cache_Entry(int id, char* name, int name_size, float* values, int count,
                            int* family);
// Variants for callers that pass names as characters and a length (at most
// 35 used) and take the result through their first pointer.
// Get_Profile_Table_Values_Counted answers -1 without the section manager;
// Get_Profile_Cache_Entry_Counted writes the name as name_length characters
// padded with blanks and no terminator.
void Get_Profile_Table_Values_Counted(int* result, float values[PROFIL_VALUE_COUNT],
                                      const char* name, int length);
void Add_Profile_Cache_Entry_Counted(int* result, const char* name, int length);
void Get_Profile_Cache_Values_Counted(int* result, float* values, int count, int* family,
                                      const char* name, int length);
void Get_Profile_Cache_Entry_Counted(int* result, int id, float* values, int count, int* family,
                                     char* name, int name_length);

// Forgets the last lookup and the profile cache, as at the start of a run.
void Reset_Profile_Table_State(void);
void Reset_Profile_Cache(void);
