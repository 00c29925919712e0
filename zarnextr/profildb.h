// Rolled-section database ProfilData.bin (records by name, a per-run cache of
// the records found) and the library lookup that answers a profile name from
// the database or, without the section manager, from the profile table.
//
// The database is a sequence of 200-byte records sorted by the first name
// under strcasecmp.  Record layout (little-endian):
//   0    head byte: shape code 0-9 in the high 4 bits, the parameter of the
//        name encoding in the low 4 bits
//   1, 2 lengths of the first and the second name (together at most 39)
//   3    code byte            4  flag byte (bit 7, bit 6, bits 3-5, bits 0-2)
//   5    39 name bytes: first name, then second name, encoded, no terminators
//   44   39 values as IEEE 32-bit floats, cm units:
//        0 h, 1 b, 2 web or wall thickness, 3 flange thickness, 4 A,
//        5 not used (0), 6 centroid distance from the bottom edge, 7 centroid
//        distance from the web back or heel, 8 tangent of the principal angle,
//        9 shear centre: its distance from the centroid towards the web back
//        or heel, 10 I_y, 11 I_z, 12 and 13 not used (read as a tenth of the
//        stored float), 14 I_eta, 15 and 16 elastic moduli about the major
//        principal axis (top fibre, bottom fibre), 17 and 18 W_pl,y,
//        19 I_zeta, 20 and 21 elastic moduli about the minor principal axis
//        (tip side, web-back side), 22 and 23 W_pl,z, 24 I_T, 25 I_w,
//        26 root radius (outer corner radius of rectangular hollow sections),
//        27 second radius (toe; inner corner radius of rectangular hollow
//        sections), 28 third radius (tip of a T web), 29-36 not used,
//        37 flange slope in percent, 38 web taper of T-sections in percent.
// Record value k + 1 is entry k (k = 9..26) of the profile table's values.
//
// Every record the search finds is kept in the cache for the run; the entry
// that Find_Library_Profile answers is one static record that every lookup
// overwrites.
#pragma once

#include <cstdio>

enum {
  SECTION_DB_RECORD_SIZE = 200,
  SECTION_DB_NAME_BYTES = 39,
  SECTION_DB_VALUE_COUNT = 39,
  SECTION_DB_HEAD_MAX = 159,  // shape codes 0-9
  PROFILE_ENTRY_VALUE_COUNT = 27,
  PROFILE_ENTRY_NAME_MAX = 18,
};

// Shape letters by shape code: 'D' I-sections, 'U' channels, 'T' T-sections,
// 'L' angles, 'R' rectangular hollow, 'K' circular hollow, 'Z' Z-sections,
// 'E' elliptical hollow, 'F' flats, 'O' round bars.
extern const char Section_Shape_Letters[10];

struct SectionDatabaseRecord {
  char* name1;  // null when the stored length is 0
  char* name2;
  int shape;  // shape letter; 0 for a damaged head byte
  int code;
  int flag_a, flag_b, field_c, field_d;
  float values[SECTION_DB_VALUE_COUNT];
  SectionDatabaseRecord* next;  // cache list
};

struct ProfileLibraryEntry {
  char shape;
  char name[PROFILE_ENTRY_NAME_MAX + 1];
  float values[PROFILE_ENTRY_VALUE_COUNT];  // profile table entries 0-26, cm units
};

void Enable_Profile_Manager(void);
int Is_Profile_Manager_Available(void);

// 1 after reading the 200 bytes at the file position, 0 when the file ends
// before them (the record is then left as it was).
int Read_Section_Database_Record(FILE* file, SectionDatabaseRecord* record);
SectionDatabaseRecord* Search_Section_Database(const char* name);
SectionDatabaseRecord* Get_Section_Database_Record(const char* name);
int Copy_Database_Record_to_Entry(const char* name, ProfileLibraryEntry* entry);
ProfileLibraryEntry* Find_Library_Profile(const char* name);
// The same lookup into the caller's entry, leaving the static one alone:
// 1 when found.
int Look_Up_Library_Profile(const char* name, ProfileLibraryEntry* entry);
// The name of the one catalogue section (the database's first name, or the
// table's name without the section manager) whose name, or second name,
// key makes into the key of name: 1 with that name in found (size bytes),
// 0 where the lookup by name (Get_Profile_Table_Values) finds name itself,
// -1 where no section or more than one goes by it, -2 where the catalogue
// cannot be read.  key writes a name's key (at most size bytes with its
// zero) into its second argument.
typedef void (*ProfileNameKey)(const char* name, char* key, int size);
int Find_Profile_Table_Name(const char* name, ProfileNameKey key, char* found, int size);

// The 200 bytes of a record as the reader expects them: the names encoded
// with the parameter (0 to 15; 0 stores them plain), the read corrections
// undone.  0 when the names are longer than 39 bytes together or the shape
// letter is none of the ten.
int Encode_Section_Database_Record(const SectionDatabaseRecord* record, int parameter,
                                   unsigned char out[SECTION_DB_RECORD_SIZE]);
// Frees the names of a record that the caller owns (not the record itself).
void Free_Section_Database_Names(SectionDatabaseRecord* record);
// Shows every record of the database in turn to visit, until it answers
// non-zero: that answer, 0 when none did, -1 when the database cannot be
// read (the caller's own lookup says why).  The record shown lives for
// the call only.
int Visit_Section_Database(int (*visit)(const SectionDatabaseRecord* record, void* data), void* data);

// A catalogue file of the data folder, open for binary reading, or null.
FILE* Open_Section_Catalogue_File(const char* file_name);
// IEEE 32-bit floats in the catalogues' little-endian byte order.
float Get_Catalogue_Float(const unsigned char* bytes);
void Put_Catalogue_Float(unsigned char* bytes, float value);

// Forgets the cached records, the manager switch and the installation test,
// as at the start of a run.
void Reset_Section_Database_State(void);
