// The section descriptor: the cross-section library's description of the
// section of one member, a rolled profile named in the profile table, a
// parametric standard shape with its dimensions at both member ends, or a
// section imported from the cross-section program.  From it the library
// derives, for any position along the member, the check records of the
// cross-section check and the prepared stress model of the section.
//
// Functions answer 1 for success and 0 for a null argument or a failure
// unless said otherwise.  Dimensions in cm.
#pragma once

#include <cstdint>
#include <cstdio>

struct ImportedSection;
struct SectionCheckShape;
struct SectionCheckData;
struct SectionCheckName;

// Descriptor types.
enum {
  SECTION_TYPE_I = 0,  // also every rolled profile given by name
  SECTION_TYPE_RHS = 1,
  SECTION_TYPE_CHANNEL = 2,
  SECTION_TYPE_T = 3,
  SECTION_TYPE_ANGLE = 4,
  SECTION_TYPE_Z = 5,
  SECTION_TYPE_CHS = 6,
  SECTION_TYPE_BOX = 7,         // "Q31"
  SECTION_TYPE_PI = 8,          // "Q23"
  SECTION_TYPE_SINGLE_BOX = 9,  // "Q24"
  SECTION_TYPE_FLAT = 10,
  SECTION_TYPE_ROUND_BAR = 11,
  SECTION_TYPE_UNEQUAL_I = 12,  // I with unequal flanges
  SECTION_TYPE_IMPORTED = 999,
};

enum {
  SECTION_GROUP_SIZE = 10,
  SECTION_EXTRA_SIZE = 10,
  SECTION_NAME_SIZE = 36,  // at most 35 characters
  SECTION_NO_SERIES_ENTRY = 0x10000,
};

struct SectionDescriptor {
  int32_t type;
  int32_t material;       // grade id handed to the check records
  int32_t code2;          // carried unchanged
  int32_t parametric;     // 1: dimensions from the groups; 0: a rolled profile by name
  int32_t series;         // name series of the profile family
  int32_t series_entry;   // SECTION_NO_SERIES_ENTRY: none
  int32_t tapered;        // 1: linear from the start group to the end group
  int32_t series_entry2;  // wall thickness of a round tube
  int32_t lookup_code;    // of the profile table for the name
  int32_t reserved1;
  int32_t turned;         // a rolled profile turned by 90 degrees
  int32_t reserved2;
  int32_t code3;          // carried unchanged
  double extra[SECTION_EXTRA_SIZE];  // carried unchanged
  double start[SECTION_GROUP_SIZE];  // dimension group at the member start, by type
  double end[SECTION_GROUP_SIZE];    // at the member end; equal to start unless tapered
  char name[SECTION_NAME_SIZE];
  ImportedSection* imported;         // a counted reference, or null
};

// The uniform exchange form of the dimensions.
enum {
  SDS_H = 0,
  SDS_B = 1,
  SDS_TW = 2,
  SDS_TF = 3,
  SDS_BO = 4,  // top flange width
  SDS_BU = 5,  // bottom flange width
  SDS_A = 6,   // overhang of the top plate beyond each web of the special shapes
  SDS_C = 7,   // foot plate ("Q23") or web reach below the bottom plate ("Q24")
  SDS_TO = 8,  // top flange thickness
  SDS_TU = 9,  // bottom flange thickness
  SDS_COUNT = 10,
};

struct SectionDimensionSet {
  double value[SDS_COUNT];
};

// The defaults: an untapered rolled IPE300 (lookup code 311) of material 5.
int Init_Section_Descriptor(SectionDescriptor* desc);
// The whole record, with one more reference to the imported section.
int Copy_Section_Descriptor(SectionDescriptor* dst, const SectionDescriptor* src);
// Drops one reference; answers the section (the field keeps it), or null.
ImportedSection* Release_Section_Descriptor(SectionDescriptor* desc);

// The text block: type, material, code2; the ten words parametric to code3;
// the extra values and both groups; the quoted name; the imported section's
// list position (0 for none).  The reader expects a freshly initialised
// descriptor: it does not release a section the record held.
int Read_Section_Descriptor(FILE* file, SectionDescriptor* desc);
int Write_Section_Descriptor(FILE* file, const SectionDescriptor* desc);

// The setters release the held section and start from the defaults.
int Set_Descriptor_Library_Profile(SectionDescriptor* desc, int material, int code2,
                                   const char* name);
int Set_Descriptor_Parametric(SectionDescriptor* desc, int material, int code2, int type,
                              int tapered, const SectionDimensionSet* start,
                              const SectionDimensionSet* end);
int Set_Descriptor_Imported_Section(SectionDescriptor* desc, int material, int code2,
                                    ImportedSection* section);

// A rolled profile's lookup code and groups from the profile table; other
// descriptors stay as they are.
int Update_Descriptor_Dimensions(SectionDescriptor* desc);
// The groups as dimension sets (a rolled profile's from the table, the
// defaults 20, 10, 1, 1, 10, 10, 2, 2, 1, 1 for an unknown name or an
// imported section).  An untapered parametric descriptor writes only the
// start set; either set may be null.
int Get_Descriptor_Dimension_Sets(const SectionDescriptor* desc, SectionDimensionSet* start,
                                  SectionDimensionSet* end);
// The sets into the groups by type; the end group follows the start group
// unless the descriptor is tapered (a circular hollow section never is).
int Set_Descriptor_Dimension_Sets(SectionDescriptor* desc, const SectionDimensionSet* start,
                                  const SectionDimensionSet* end);
// A copy describing the section at the relative position x (0 start, 1 end).
int Copy_Descriptor_at_Position(SectionDescriptor* dst, const SectionDescriptor* src, double x);
// A tapered descriptor reduced to the member part from a to b.
int Restrict_Descriptor_to_Segment(SectionDescriptor* desc, double a, double b);

// The check records of the section at x: shape kind, grade, catalogue
// number and interaction type, the dimension floats of a parametric shape,
// and the check name (40 characters).  0 for an imported section that is
// no longer listed and for a type without shape kind.
int Set_Check_Shape_from_Descriptor(const SectionDescriptor* desc, double x,
                                    SectionCheckShape* shape, SectionCheckData* data,
                                    SectionCheckName* name);
// The section at x prepared as stress model (stressmodel.h) with the
// placement (three values or null) and mode; 1 when the preparation
// succeeded.
int Calc_Descriptor_Section(const SectionDescriptor* desc, double x, const double* placement,
                            int mode);
// The same for check records the caller filled.
int Calc_Check_Shape_Section(const double* placement, const SectionCheckShape* shape,
                             const SectionCheckData* data, const SectionCheckName* name,
                             int mode);

// The descriptor type of a rolled-section name by its shape family; -1 for
// a family without one.
int Get_Descriptor_Type_of_Profile_Name(const char* name);
// Height and thickness of a flat at x; 0 with both 0 for any other section.
int Get_Descriptor_Flat_Dimensions(const SectionDescriptor* desc, double x, double* height,
                                   double* thickness);

// Turns the descriptor into type t (0 to 12 or 999; another type: 0 and no
// change).  A rolled profile named from a family takes the name at its
// series_entry (clamped) in the family's series, a round tube the name of
// its diameter and wall indexes (series_entry, series_entry2), and keeps
// its name with SECTION_NO_SERIES_ENTRY; a rolled profile keeps naming a
// profile of the table, with that name's lookup code and dimensions.  The
// other types make it parametric, with the dimensions it had carried into
// the new type's groups.  Leaving type 999 gives the imported section back.
int Change_Descriptor_Type(int t, SectionDescriptor* desc);
// The name at index (clamped; a negative one gives the first) of one of the
// thirteen name series (1 to 13) that the profile table holds, and the
// number of names in that series; 0 with an empty name for an empty or
// unknown series.  name holds SECTION_NAME_SIZE bytes and may be null.
int Get_Section_Series_Name(int series, int index, char* name);

// The imported sections' files after the list changed: unreferenced
// sections freed, the section store and the block file rewritten.
int Update_Imported_Section_Files(void);
// The list reloaded from the section store and the block file rewritten;
// refused (0) while a descriptor or profile holds a listed section.
int Reload_Imported_Sections(void);
// An imported descriptor's section edited in the cross-section program:
// the descriptor moves to the result (or an equal listed section).  0 for
// other descriptors, else 1.
int Edit_Descriptor_Imported_Section(SectionDescriptor* desc);
