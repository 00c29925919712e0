// Library profiles: names resolved through the section catalogues, profiles
// filled from a catalogue entry, the type a name fits, the reload of old
// library profiles and the default profiles of the module.
#include "stahl_ec3/profil_library.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/proftable.h"
#include "zarnextr/profildb.h"
#include "zarnextr/secdesc.h"

static const double Degrees_per_Radian = 180.0 / M_PI;

/* ---- the type of a name ---- */

// The upper-cased first letter of the name, leading blanks skipped.
static int First_Letter(const char* name) {
  while (*name == ' ') ++name;
  return std::toupper(static_cast<unsigned char>(*name));
}

static int Default_Type_of_Shape(int shape, const char* name) {
  const int first = First_Letter(name);
  switch (shape) {
    case SECTION_TYPE_I:
      return first == 'H'   ? PROFILE_H
             : first == 'D' ? PROFILE_DIL
             : first == 'S' ? PROFILE_S
             : first == 'W' ? PROFILE_W
                            : PROFILE_I;
    case SECTION_TYPE_CHANNEL: return first == 'C' ? PROFILE_C : PROFILE_U;
    case SECTION_TYPE_T: return first == 'T' ? PROFILE_T : PROFILE_HALF_I;
    case SECTION_TYPE_RHS: return PROFILE_RHS;
    case SECTION_TYPE_ANGLE: return PROFILE_L;
    case SECTION_TYPE_Z: return PROFILE_Z;
    case SECTION_TYPE_CHS: return PROFILE_CHS;
    default: return PROFILE_DEFAULT;
  }
}

static int Shape_Admits_Type(int shape, int type) {
  switch (shape) {
    case SECTION_TYPE_I: return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type);
    case SECTION_TYPE_RHS: return type == PROFILE_RHS;
    case SECTION_TYPE_CHANNEL: return type == PROFILE_C || type == PROFILE_U;
    case SECTION_TYPE_T: return type == PROFILE_T || type == PROFILE_HALF_I;
    case SECTION_TYPE_ANGLE: return type == PROFILE_L;
    case SECTION_TYPE_Z: return type == PROFILE_Z;
    case SECTION_TYPE_CHS: return type == PROFILE_CHS;
    default: return 0;
  }
}

int Match_Profile_Type_of_Name(const char* name, int* type) {
  if (!name || !type) return 0;
  const int shape = Get_Descriptor_Type_of_Profile_Name(name);
  const int shaped = Default_Type_of_Shape(shape, name);
  if (shaped == PROFILE_DEFAULT) return 0;  // flats, bars and unknown names
  if (*type == PROFILE_DEFAULT) {
    *type = shaped;
    return 1;
  }
  return Shape_Admits_Type(shape, *type);
}

/* ---- references and filling ---- */

void Set_Profile_Library_Reference(ProfileLibraryReference* ref, const char* name) {
  if (!ref || !name) return;
  char trimmed[PROFILE_NAME_SIZE];
  Copy_String_Bounded(trimmed, name, sizeof trimmed);
  Trim_String(trimmed);
  ref->entry = Find_Library_Profile(trimmed);
  ref->record = Get_Section_Database_Record(trimmed);
  if (ref->entry) std::memcpy(ref->name, trimmed, sizeof trimmed);
  ref->name[PROFILE_NAME_SIZE - 1] = '\0';
  Pad_String(ref->name, PROFILE_NAME_SIZE);
}

static void Clear_Library_Values(ProfileRecord* p) {
  p->rolled = 0;
  p->r = p->r2 = 0;
  p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
  p->y_s = p->z_s = p->A = 0;
  p->I_y = p->I_z = p->I_yz = p->alpha = p->I_T = p->I_w = 0;
  p->W_pl_y = p->W_pl_z = p->y_M = p->z_M = 0;
  std::strcpy(p->name, "???");
  Pad_String(p->name, PROFILE_NAME_SIZE);
}

// A dimension of the catalogue (cm, single precision) in mm as it was
// published: 8.89f is 88.900003 mm before the rounding to 0.0001 mm, and
// such a tail would reach every derived length (a joint's gap) and the
// data file.
static double Catalogue_Length(float cm) { return std::round(10.0 * cm * 1e4) / 1e4; }

// Area, centroid and second moments of catalogue values (cm units) in the
// record's units.
static void Take_Entry_Section_Values(const float* v, ProfileRecord* p) {
  p->A = 100.0 * v[PTV_A];
  p->y_s = -10.0 * v[PTV_YS];
  p->z_s = 10.0 * (v[PTV_H] - v[PTV_ZS]);
  p->I_y = 1e4 * v[PTV_IY];
  p->I_z = 1e4 * v[PTV_IZ];
}

void Fill_Profile_from_Library(ProfileLibraryReference* ref, ProfileRecord* p) {
  if (!ref || !p) return;
  if (!ref->entry) {
    char own[PROFILE_NAME_SIZE];
    Copy_String_Bounded(own, ref->name, sizeof own);
    Set_Profile_Library_Reference(ref, own);
  }
  if (!ref->entry) {
    Clear_Library_Values(p);
    return;
  }
  const float* v = ref->entry->values;  // cm, cm², cm⁴, cm⁶
  p->h = Catalogue_Length(v[PTV_H]);
  p->b_fo = p->b_fu = Catalogue_Length(v[PTV_B]);
  p->t_w = Catalogue_Length(v[PTV_TW]);
  p->t_fo = p->t_fu = Catalogue_Length(v[PTV_TF]);
  p->rolled = 1;
  // An entry without a root radius rounds with the flange thickness.
  p->r = v[PTV_R] < 0.001f ? p->t_fo : Catalogue_Length(v[PTV_R]);
  p->r2 = v[PTV_R2] > 0.0f ? Catalogue_Length(v[PTV_R2]) : 0.0;
  std::memcpy(p->name, ref->name, PROFILE_NAME_SIZE);
  Take_Entry_Section_Values(v, p);
  p->alpha = std::atan(static_cast<double>(v[PTV_TAN_ALPHA])) * Degrees_per_Radian;
  p->I_yz = std::fabs(p->alpha) > 0.01
                ? 5000.0 * (v[PTV_I_ETA] - v[PTV_I_ZETA]) * std::sin(-2.0 * p->alpha / Degrees_per_Radian)
                : 0.0;
  p->I_T = 1e4 * v[PTV_IT];
  p->I_w = 1e6 * v[PTV_IW];
  p->W_pl_y = 1000.0 * v[PTV_WPL_Y];
  p->W_pl_z = 1000.0 * v[PTV_WPL_Z];
  p->y_M = ref->record ? 10.0 * ref->record->values[9] : 0.0;  // the entry does not carry it
  p->z_M = 0.0;
  p->name[PROFILE_NAME_SIZE - 1] = '\0';
  Pad_String(p->name, PROFILE_NAME_SIZE);
}

/* ---- catalogue values of tapered sections ---- */

// The catalogue's channels (UPN, inner flange faces sloping 8 %) and
// T-sections (flanges and web sloping 2 %): the closed forms build them of
// parallel plates of the nominal thickness and miss their values, the
// UPN 200's I_z by 13 % on the unsafe side.
static int Has_Tapered_Faces(int type) {
  return type == PROFILE_C || type == PROFILE_U || type == PROFILE_T;
}

static int Same_Length(double record, float catalogue) {
  return std::fabs(record - Catalogue_Length(catalogue)) < 0.001;
}

int Take_Catalogue_Section_Values(ProfileRecord* p) {
  return Take_Catalogue_Section_Values_Moduli(p, Get_Plastic_Moduli_Switch());
}

int Take_Catalogue_Section_Values_Moduli(ProfileRecord* p, int plastic) {
  if (!p || p->source != PROFILE_SOURCE_LIBRARY || !Has_Tapered_Faces(p->type)) return 0;
  // An entry of its own: the one static entry may be held by a reference
  // while this profile is computed.
  char name[PROFILE_NAME_SIZE];
  Copy_String_Bounded(name, p->name, sizeof name);
  Trim_String(name);
  ProfileLibraryEntry entry;
  if (!Look_Up_Library_Profile(name, &entry)) return 0;
  const float* v = entry.values;
  // Only the section that the catalogue describes.
  if (!Same_Length(p->h, v[PTV_H]) || !Same_Length(p->b_fo, v[PTV_B]) ||
      !Same_Length(p->t_w, v[PTV_TW]) || !Same_Length(p->t_fo, v[PTV_TF]) || !(v[PTV_A] > 0.0f))
    return 0;
  Take_Entry_Section_Values(v, p);
  Set_Profile_Shear_Areas(p);
  if (plastic) {
    p->W_pl_y = 1000.0 * v[PTV_WPL_Y];
    p->W_pl_z = 1000.0 * v[PTV_WPL_Z];
  }
  return 1;
}

/* ---- a name as engineers write it ---- */

// The name as the catalogues' names are compared with it: its blanks
// dropped, in upper case, a wide-flange name's series letters after its
// size ("HEA 300" and "HE 300 A" are "HE300A").
static void Loose_Name(const char* name, char out[PROFILE_NAME_SIZE]) {
  int n = 0;
  for (const char* c = name; *c && n < PROFILE_NAME_SIZE - 1; ++c)
    if (*c != ' ') out[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  out[n] = '\0';
  Normalize_HE_Profile_Name(out);
}

bool Same_Catalogue_Profile_Name(const char* a, const char* b) {
  char x[PROFILE_NAME_SIZE], y[PROFILE_NAME_SIZE];
  Loose_Name(a ? a : "", x);
  Loose_Name(b ? b : "", y);
  return x[0] && std::strcmp(x, y) == 0;
}

// The key of a name as Loose_Name makes it, bounded as the catalogue asks.
static void Loose_Key(const char* name, char* key, int size) {
  char loose[PROFILE_NAME_SIZE];
  Loose_Name(name, loose);
  Copy_String_Bounded(key, loose, size);
}

int Find_Catalogue_Profile_Name(const char* name, char found[PROFILE_NAME_SIZE]) {
  Init_Profile_Library(nullptr);  // the catalogue the lookups take
  switch (Find_Profile_Table_Name(name, Loose_Key, found, PROFILE_NAME_SIZE)) {
    case 0: return CATALOGUE_NAME_AS_WRITTEN;
    case 1: return CATALOGUE_NAME_FOUND;
    case -2: return CATALOGUE_NOT_READ;
    default: return CATALOGUE_NAME_UNKNOWN;
  }
}

/* ---- reload by name ---- */

int Reload_Library_Profile(ProfileRecord* p, const char* name) {
  if (!p) return 1;
  char kept_name[PROFILE_NAME_SIZE];
  Copy_String_Bounded(kept_name, name ? name : "", sizeof kept_name);  // name may be p->name
  MaterialRecord kept;
  Copy_Material_Record(&p->material, &kept);
  Init_Profile(p);
  p->source = PROFILE_SOURCE_LIBRARY;
  ProfileLibraryReference ref;
  p->library_available = Init_Profile_Library(&ref);
  Set_Profile_Library_Reference(&ref, kept_name);
  Fill_Profile_from_Library(&ref, p);
  int type = PROFILE_DEFAULT;
  const int known = Match_Profile_Type_of_Name(ref.name, &type);
  Copy_Material_Record(&kept, &p->material);
  if (!known) return 1;
  p->type = type;
  // The table without the manager may hold a channel's radii the other way
  // round; the root radius is the larger one.
  if (!p->library_available && type == PROFILE_C && p->r2 > p->r) {
    const double r = p->r;
    p->r = p->r2;
    p->r2 = r;
  }
  Calc_Profile_Section_Values(p, nullptr, 0, "");
  return 0;
}

/* ---- default profiles ---- */

void Set_Default_Library_Profile(ProfileRecord* p, int type, const char* with_manager,
                                        const char* without_manager) {
  if (!p) return;
  Init_Profile(p);
  p->source = PROFILE_SOURCE_LIBRARY;
  p->type = type;
  ProfileLibraryReference ref;
  p->library_available = Init_Profile_Library(&ref);
  Set_Profile_Library_Reference(&ref, p->library_available ? with_manager : without_manager);
  Fill_Profile_from_Library(&ref, p);
  Trim_String(p->name);
  Reset_Material_Record(&p->material);
  Calc_Profile_Section_Values(p, nullptr, 0, "");
}

void Set_Default_Brace_Profile(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_CHS, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}
void Set_Default_Profile_HE280A(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_H, "HE280A", "HE280A");
}
void Set_Default_Profile_HE400A(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_H, "HE400A", "HE400A");
}
void Set_Default_Profile_IPE200(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_I, "IPE200", "IPE200");
}
void Set_Default_Profile_L150x100x10(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_L, "L 150 X 100 X 10", "L150X100X10");
}
void Set_Default_Profile_L120x10(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_L, "L 120 X 10", "L120X10");
}
void Set_Default_Profile_L100x10(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_L, "L 100 X 10", "L100X10");
}
void Set_Default_Profile_T100(ProfileRecord* p) {
  Set_Default_Library_Profile(p, PROFILE_T, "T100", "T100");
}

void Set_Default_Flat_Bar(ProfileRecord* p) {
  if (!p) return;
  Init_Profile(p);
  p->type = PROFILE_FLAT;
  p->h = 100.0;
  p->t_w = 10.0;
  Reset_Material_Record(&p->material);
  Calc_Profile_Section_Values(p, nullptr, 0, "");
}

void Set_Flat_Profile_from_Plate(const PlateRecord* plate, ProfileRecord* p) {
  if (!p) return;
  Init_Profile(p);
  p->type = PROFILE_FLAT;
  if (plate) {
    p->h = plate->b;
    p->t_w = plate->t;
    Copy_Material_Record(&plate->material, &p->material);
  }
  Calc_Profile_Section_Values(p, nullptr, 0, "");
}
