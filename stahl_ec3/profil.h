// The module's profile record: the cross section of a chord, a brace, a
// weld-group member or a plate treated as a flat bar, with its 18 profile
// types, their names, families and section-manager filters, and the small
// operations every user of a profile calls (initialise, copy, compare,
// thicknesses, fillet sizes, web inclination, family test, the library
// start-up, wide-flange names, the torsion of a solid rectangle and the
// grade code of the profile's steel in the cross-section library).
//
// Lengths in mm, areas in mm², second moments in mm⁴, the warping constant
// in mm⁶, angles in degrees.  The derived values (d_w to symmetric) are
// valid only after the section values were computed from the input.
#pragma once

#include "stahl_ec3/ec3param_material.h"

struct ImportedSection;  // a counted section of the cross-section import
struct ProfileLibraryEntry;
struct SectionDatabaseRecord;

enum {
  PROFILE_TYPE_COUNT = 18,
  PROFILE_TYPE_NAME_SIZE = 12,  // 10 characters, blank-padded, and the NUL
  PROFILE_NAME_SIZE = 40,       // library names are padded to 39 characters
};

// Where the profile comes from.
enum {
  PROFILE_SOURCE_PARAMETRIC = 0,  // entered by its dimensions
  PROFILE_SOURCE_LIBRARY = 1,     // a rolled section taken by its name
  PROFILE_SOURCE_IMPORTED = 2,    // a section of the cross-section import
};

// Profile type codes; the comment names the meaning of the dimensions where
// they differ from an I-section's.
enum ProfileType {
  PROFILE_DEFAULT = 0,     // no profile chosen
  PROFILE_FLAT = 1,        // Flachstahl: h, thickness t_w
  PROFILE_ROUND_BAR = 2,   // Rundstahl: diameter h
  PROFILE_L = 3,           // legs h / t_w and b_fo / t_fo
  PROFILE_I = 4,
  PROFILE_H = 5,
  PROFILE_C = 6,           // profile width b_fo, flange thickness t_fo
  PROFILE_DIL = 7,
  PROFILE_RHS = 8,         // Rechteck: width b_fo, side walls t_w
  PROFILE_CHS = 9,         // Rohr: outer diameter h, wall t_w
  PROFILE_S = 10,
  PROFILE_T = 11,
  PROFILE_U = 12,
  PROFILE_W = 13,
  PROFILE_Z = 14,
  PROFILE_HALF_I = 15,
  PROFILE_BOX = 16,        // Hohlkasten: two webs t_w, flange overhangs
  PROFILE_TRAPEZ = 17,     // top width b_fo, foot width b_fu
};

// Family representatives of Is_Profile_Type_of_Family; every other type is
// a family of its own.
enum {
  PROFILE_FAMILY_I = 4,        // I, H, DIL, S, W
  PROFILE_FAMILY_HOLLOW = 9,   // Rechteck, Rohr
  PROFILE_FAMILY_T = 11,       // T, half I
  PROFILE_FAMILY_CHANNEL = 12, // C, U
};

// Code page 850 names, each padded with blanks to 10 characters.
extern const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE];
// The shape letters handed to the section manager; "" for the types the
// catalogues do not hold.
extern const char* const Profile_Manager_Filters[PROFILE_TYPE_COUNT];

struct ImportedNode {
  int id;
  double y, z;  // mm
  int polygon;
};

struct ImportedLine {
  int number, start, end;
  double t_start, t_end;  // thickness at both ends, mm
  double further[5];      // copies and comparisons carry further[1..4]
};

struct ProfileRecord {
  int source;  // PROFILE_SOURCE_*
  int type;    // ProfileType
  double h, t_w;
  double b_fo, t_fo;
  double b_fu, t_fu;
  double overhang_o, overhang_u;  // box girder: flanges beyond the webs
  int rolled;                     // 1 rolled (r, r2), 0 welded (a_o, a_u)
  double r, r2;
  double a_o, a_u;                // throats of the web-to-flange fillet welds
  int through_welded_o;           // non-zero: full-penetration weld, no fillet
  int through_welded_u;
  int hot_finished;               // hollow sections: 1 hot-finished
  // The imported block (source 2 only).
  int imp_polygons;               // 1 given by polygons, 0 by lines
  int imp_node_count;
  ImportedNode* imp_nodes;        // owned
  int imp_line_count;
  ImportedLine* imp_lines;        // owned
  int imp_head2, imp_head3;
  double imp_A, imp_U;
  double imp_EY, imp_EZ;          // centroid
  double imp_YM, imp_ZM;          // shear centre
  double imp_I11, imp_I22;
  double imp_ALF;                 // principal axis angle, degrees
  double imp_IT, imp_CM;
  double imp_width, imp_height;
  double imp_y_ref, imp_z_ref;
  ImportedSection* imported_section;  // one counted reference per record
  // Derived values.
  double d_w;                     // clear web depth
  double c_f, c_fu;               // clear flange outstands, top and bottom
  double A_vy, A_vz;
  double A, U;
  double y_s;                     // minus the centroid's distance from the left edge
  double z_s;                     // the centroid's distance from the top edge
  double y_M, z_M;                // shear centre relative to the centroid
  double I_y, I_z, I_yz;
  double I_T, I_w;
  double alpha;                   // principal axis angle, degrees
  double W_pl_y, W_pl_z;
  int symmetric;
  int library_available;          // the section manager was there
  MaterialRecord material;
  char name[PROFILE_NAME_SIZE];   // library name, blank-padded
};

// A caller-owned reference to a library profile.  The entry is the one
// static entry of the catalogue lookup: good until the next lookup.
struct ProfileLibraryReference {
  char name[PROFILE_NAME_SIZE];
  ProfileLibraryEntry* entry;
  SectionDatabaseRecord* record;
};

// The row of the grade table that stands for values typed in by the user.
enum { GRADE_INDEX_USER_VALUES = 48 };

// The ids under which the section export registers the module's user
// steels of kind 0 and kind 1 in the cross-section library; -1 until then.
extern int Registered_User_Steel_Id[2];

// Starts the section library once per run; returns 1 when the section
// manager with its database is available.  A given reference is cleared.
int Init_Profile_Library(ProfileLibraryReference* reference);
// Forgets the start-up, as at the beginning of a run.
void Reset_Profile_Library_State(void);

// A type-0 parametric profile with every number 0, the steel defaults and
// a blank name.  Arrays and references held before are not released.
void Init_Profile(ProfileRecord* profile);
// The derived values (clear widths to plastic moduli, the symmetry flag)
// back to those of a new record, as before any Calc_Profile_Section_Values;
// the input and the material stay.
void Clear_Profile_Section_Values(ProfileRecord* profile);
// The derived values of source (clear widths to plastic moduli, the
// symmetry flag) into destination; its input and its material stay.
void Copy_Profile_Section_Values(const ProfileRecord* source, ProfileRecord* destination);
// Initialises the destination, then copies everything but
// library_available; the copy owns new imported arrays and holds its own
// reference on the imported section.
void Copy_Profile(const ProfileRecord* source, ProfileRecord* destination);
// Frees the imported arrays the record owns and drops its reference on
// the imported section; everything else stays.  For a copy that is
// overwritten or thrown away.
void Release_Profile(ProfileRecord* profile);
// 1 when the inputs agree within 0.01 (derived values not compared).
int Compare_Profiles(const ProfileRecord* a, const ProfileRecord* b);

// The largest and the smallest plate thickness.
double Get_Max_Element_Thickness(const ProfileRecord* profile);
double Get_Min_Element_Thickness(const ProfileRecord* profile);
// Rounding or weld size at the top and bottom web-to-flange junctions and
// the second (toe) radius; each output may be null.  0 for a null profile.
int Get_Profile_Fillets(const ProfileRecord* profile, double* top, double* bottom, double* second);
// Inclination of the webs of a box girder or trapezoid, radians.
double Get_Web_Inclination(const ProfileRecord* profile);
// 1 when the type belongs to the family (PROFILE_FAMILY_*; any other type
// is a family of its own), else 0.  Inline: the checks ask it of every
// section in every combination.
inline int Is_Profile_Type_of_Family(int family, int type) {
  int representative = type;
  switch (type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      representative = PROFILE_FAMILY_I;
      break;
    case PROFILE_C: case PROFILE_U:
      representative = PROFILE_FAMILY_CHANNEL;
      break;
    case PROFILE_RHS: case PROFILE_CHS:
      representative = PROFILE_FAMILY_HOLLOW;
      break;
    case PROFILE_T: case PROFILE_HALF_I:
      representative = PROFILE_FAMILY_T;
      break;
    default:
      break;
  }
  return representative == family ? 1 : 0;
}
// HEA200 -> HE200A, in place.
void Normalize_HE_Profile_Name(char* name);
// The material's code in the cross-section library's grade numbering, -1
// when the library has none for it.
int Get_Section_Grade_Code(const MaterialRecord* material);
// Copies the top flange onto the bottom one (not used by the module).
void Equalize_Profile_Flanges(ProfileRecord* profile);
// St Venant torsion constant I_T of a solid rectangle by the table of
// coefficients; its torsion modulus through W_T (may be null).
double Calc_Profile_Rectangle_Torsion(double a, double b, double* W_T);
