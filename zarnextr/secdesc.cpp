// Section descriptors: defaults, setters, the dimension groups and their
// exchange form, interpolation along the member, the check records of a
// position and the section computed there.
#include "zarnextr/secdesc.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "itools/strops.h"
#include "zarnextr/checkrec.h"
#include "zarnextr/profil.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/stressmodel.h"

// Default dimensions in set order: h 20, b 10, tw 1, tf 1, bo 10, bu 10, a 2, c 2, to 1, tu 1.
static const SectionDimensionSet Default_Set = {{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};

/* ---- life cycle ---- */

int Init_Section_Descriptor(SectionDescriptor* desc) {
  if (!desc) return 0;
  // Zeroing leaves parametric, tapered and turned at 0 and both groups at zero; the groups are
  // filled only by a later Update_Descriptor_Dimensions or a setter.
  std::memset(desc, 0, sizeof *desc);
  desc->type = SECTION_TYPE_I;
  desc->material = 5;
  desc->code2 = 110;
  desc->series = 5;
  desc->series_entry = 32;  // "IPE300" in the I series
  desc->lookup_code = 311;
  desc->code3 = 7319;
  desc->extra[0] = 180.0;
  desc->extra[1] = 1.0;
  Copy_String_Bounded(desc->name, "IPE300", sizeof desc->name);
  desc->imported = nullptr;
  return 1;
}

int Copy_Section_Descriptor(SectionDescriptor* dst, const SectionDescriptor* src) {
  if (!dst || !src) return 0;
  // The reference is added even for a self-copy, so each successful call needs its own release.
  if (dst != src) *dst = *src;
  Add_Imported_Section_Reference(dst->imported, 1);
  return 1;
}

ImportedSection* Release_Section_Descriptor(SectionDescriptor* desc) {
  if (!desc) return nullptr;
  // The pointer stays in the field, so a descriptor used again after this must have imported
  // overwritten, as Restart_Descriptor does through the init.
  return Add_Imported_Section_Reference(desc->imported, -1);
}

// Every setter gives back the held section and starts from the defaults.
static void Restart_Descriptor(SectionDescriptor* desc, int material, int code2) {
  // Release has to come before the init, because the init's memset nulls imported and the held
  // reference could then no longer be dropped.
  Release_Section_Descriptor(desc);
  Init_Section_Descriptor(desc);
  desc->material = material;
  desc->code2 = code2;
}

int Set_Descriptor_Library_Profile(SectionDescriptor* desc, int material, int code2,
                                   const char* name) {
  if (!desc) return 0;
  Restart_Descriptor(desc, material, code2);
  // Without a name the default name stays, but no lookup happens and both groups stay zero; with
  // one, the lookup code and groups come from the profile table.
  if (name) {
    Copy_String_Bounded(desc->name, name, sizeof desc->name);
    Update_Descriptor_Dimensions(desc);
  }
  return 1;
}

int Set_Descriptor_Parametric(SectionDescriptor* desc, int material, int code2, int type,
                              int tapered, const SectionDimensionSet* start,
                              const SectionDimensionSet* end) {
  if (!desc) return 0;
  Restart_Descriptor(desc, material, code2);
  desc->type = type;
  desc->parametric = 1;
  // If start or end is null, nothing is written and both groups stay zero.
  desc->tapered = tapered ? 1 : 0;
  if (start && end) Set_Descriptor_Dimension_Sets(desc, start, end);
  return 1;
}

int Set_Descriptor_Imported_Section(SectionDescriptor* desc, int material, int code2,
                                    ImportedSection* section) {
  if (!desc) return 0;
  Restart_Descriptor(desc, material, code2);
  desc->type = SECTION_TYPE_IMPORTED;
  // The descriptor takes its own reference here; the caller's reference stays with the caller.
  desc->imported = Add_Imported_Section_Reference(section, 1);
  return 1;
}

/* ---- dimension groups ---- */

static bool Is_Rolled(const SectionDescriptor* desc) {
  // The initialised default counts as rolled: it is neither parametric nor imported.
  return !desc->parametric && desc->type != SECTION_TYPE_IMPORTED;
}

// The first letter of a name, upper case.
static int First_Letter(const char* name) {
  while (*name == ' ') ++name;
  // For a name of blanks only, this is the upper case of the terminating zero.
  return std::toupper(static_cast<unsigned char>(*name));
}

// A rolled profile's set from the table: Z-sections keep the width over
// the web, flats carry their width as the web thickness.
static void Rolled_Set(const SectionDescriptor* desc, SectionDimensionSet* set) {
  float v[PROFIL_VALUE_COUNT] = {};
  // A lookup result below 1 means the table does not know the name, so the defaults are used
  // unchanged.
  if (Get_Profile_Table_Values(desc->name, v, nullptr) < 1) {
    *set = Default_Set;
    return;
  }
  double* s = set->value;
  const double h = v[PTV_H], b = v[PTV_B], tw = v[PTV_TW], tf = v[PTV_TF];
  s[SDS_H] = h;
  s[SDS_B] = b;
  s[SDS_TW] = tw;
  s[SDS_TF] = tf;
  // Both flange widths default to b, and a and c default to twice the web thickness.
  double w = b, r = 2 * tw;
  const int letter = First_Letter(desc->name);
  if (letter == 'Z') {
    // For a Z-section, b and both flange widths become (b + tw) / 2, e.g. b = 8, tw = 0.6 gives
    // 4.3.
    w = s[SDS_B] = (b + tw) / 2;
  } else if (letter == 'F') {
    s[SDS_B] = tw;
    s[SDS_TW] = b;
    w = tw;
    r = 2 * b;
    if (desc->turned) {
      s[SDS_H] = b;
      s[SDS_TW] = h;
      r = 2 * h;
    }
  }
  s[SDS_BO] = s[SDS_BU] = w;
  s[SDS_A] = s[SDS_C] = r;
  s[SDS_TO] = s[SDS_TU] = tf;
}

// Group slot k holds set entry Group_Slots[type][k]; -1: no meaning.
static const int Group_Slots[13][SECTION_GROUP_SIZE] = {
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},  // 0 to 6
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {0, 1, -1, -1, -1, 3, 2, -1, -1, -1},
    {3, 2, 1, 0, 6, -1, -1, -1, -1, -1},   // "Q31"
    {0, 4, 5, 2, 8, 9, 6, 7, -1, -1},      // "Q23"
    {0, 4, 2, 8, 9, 6, 7, -1, -1, -1},     // "Q24"
    {0, 2, -1, -1, -1, -1, -1, -1, -1, -1},  // flat
    {2, -1, -1, -1, -1, -1, -1, -1, -1, -1}, // round bar: the diameter as web thickness
    {0, 4, 5, -1, 9, 8, 2, -1, -1, -1},    // I with unequal flanges
};

static const int* Slots_of_Type(int type) {
  // Types outside 0 to 12, the imported 999 included, use the layout of row 0.
  return type >= 0 && type <= SECTION_TYPE_UNEQUAL_I ? Group_Slots[type] : Group_Slots[0];
}

static void Set_to_Group(int type, const SectionDimensionSet* set, double* group) {
  const int* slots = Slots_of_Type(type);
  for (int k = 0; k < SECTION_GROUP_SIZE; ++k)
    group[k] = slots[k] >= 0 ? set->value[slots[k]] : 0.0;
}

// The entries a type does not carry follow from those it does.
static void Group_to_Set(int type, const double* g, SectionDimensionSet* set) {
  double* s = set->value;
  // All ten entries are cleared first, so every entry not copied or derived below is 0.
  for (double& x : set->value) x = 0.0;
  const int* slots = Slots_of_Type(type);
  for (int k = 0; k < SECTION_GROUP_SIZE; ++k)
    if (slots[k] >= 0) s[slots[k]] = g[k];
  switch (type) {
    case SECTION_TYPE_BOX:
      s[SDS_BO] = s[SDS_B];
      // The bottom width is twice group slot 4, which holds a, and c equals a.
      s[SDS_BU] = 2 * g[4];
      s[SDS_C] = s[SDS_A];
      s[SDS_TO] = s[SDS_TU] = s[SDS_TF];
      break;
    case SECTION_TYPE_PI:
      s[SDS_B] = s[SDS_BO];
      s[SDS_TF] = s[SDS_TO];
      break;
    case SECTION_TYPE_SINGLE_BOX:
      s[SDS_B] = s[SDS_BO];
      s[SDS_TF] = s[SDS_TO];
      // Here slot 6 holds c, so the bottom width is 2c.
      s[SDS_BU] = 2 * g[6];
      break;
    case SECTION_TYPE_FLAT:
      // Slot 0 is the height and slot 1 the thickness. A flat of h 10 gets bo 10, bu 4 and a = c =
      // 2.
      s[SDS_B] = s[SDS_H] = g[0];
      s[SDS_TF] = s[SDS_TW] = g[1];
      s[SDS_BO] = s[SDS_H];
      s[SDS_BU] = 0.4 * s[SDS_H];
      s[SDS_A] = s[SDS_C] = 0.2 * s[SDS_H];
      s[SDS_TO] = s[SDS_TU] = g[1];
      break;
    case SECTION_TYPE_ROUND_BAR:
      // The single slot is the diameter: d = 2 gives h = b = 20, bu 8 and a = c = 4.
      s[SDS_TW] = s[SDS_TF] = g[0];
      s[SDS_H] = s[SDS_B] = 10 * g[0];
      s[SDS_BO] = s[SDS_H];
      s[SDS_BU] = 0.4 * s[SDS_H];
      s[SDS_A] = s[SDS_C] = 0.2 * s[SDS_H];
      s[SDS_TO] = s[SDS_TU] = g[0];
      break;
    case SECTION_TYPE_UNEQUAL_I:
      s[SDS_B] = s[SDS_BO];
      s[SDS_TF] = s[SDS_TO];
      // a and c are not in this layout and become a fifth of the top flange width.
      s[SDS_A] = s[SDS_C] = 0.2 * s[SDS_BO];
      break;
    default:  // the open and hollow shapes
      s[SDS_BO] = s[SDS_B];
      // b = 10 gives bo 10, bu 4 and a = c = 2.
      s[SDS_BU] = 0.4 * s[SDS_B];
      s[SDS_A] = s[SDS_C] = 0.2 * s[SDS_B];
      s[SDS_TO] = s[SDS_TU] = s[SDS_TF];
      break;
  }
}

int Update_Descriptor_Dimensions(SectionDescriptor* desc) {
  if (!desc) return 0;
  // Parametric and imported descriptors are left alone and still answer 1.
  if (!Is_Rolled(desc)) return 1;
  desc->lookup_code = Get_Profile_Table_Values(desc->name, nullptr, nullptr);
  SectionDimensionSet set;
  Rolled_Set(desc, &set);
  // The groups use type I's layout whatever desc->type holds. Copying the start group into the end
  // group makes a rolled profile uniform along the member.
  Set_to_Group(SECTION_TYPE_I, &set, desc->start);
  std::memcpy(desc->end, desc->start, sizeof desc->end);
  return 1;
}

int Get_Descriptor_Dimension_Sets(const SectionDescriptor* desc, SectionDimensionSet* start,
                                  SectionDimensionSet* end) {
  if (!desc || desc->type == SECTION_TYPE_IMPORTED || Is_Rolled(desc)) {
    SectionDimensionSet set = Default_Set;
    // A null descriptor still writes the defaults into the sets it is given, but answers 0.
    if (desc && Is_Rolled(desc)) Rolled_Set(desc, &set);
    if (start) *start = set;
    if (end) *end = set;
    return desc ? 1 : 0;
  }
  if (start) Group_to_Set(desc->type, desc->start, start);
  if (end && desc->tapered) Group_to_Set(desc->type, desc->end, end);
  return 1;
}

int Set_Descriptor_Dimension_Sets(SectionDescriptor* desc, const SectionDimensionSet* start,
                                  const SectionDimensionSet* end) {
  if (!desc || !start) return 0;
  Set_to_Group(desc->type, start, desc->start);
  // A circular hollow section, or a null end, makes the end group a copy of the start group even
  // when tapered is set.
  if (desc->tapered && end && desc->type != SECTION_TYPE_CHS)
    Set_to_Group(desc->type, end, desc->end);
  else
    std::memcpy(desc->end, desc->start, sizeof desc->end);
  return 1;
}

/* ---- positions along the member ---- */

static void Interpolate_Group(const SectionDescriptor* desc, double x, double* group) {
  for (int k = 0; k < SECTION_GROUP_SIZE; ++k)
    group[k] = (1.0 - x) * desc->start[k] + x * desc->end[k];
}

// The groups at x: interpolated when tapered, else the start group twice.
static void Groups_at_Position(SectionDescriptor* desc, double x) {
  // This overwrites the descriptor's own groups. Afterwards both are equal, so later interpolation
  // gives the same section even though tapered stays set.
  if (desc->tapered) {
    double g[SECTION_GROUP_SIZE];
    Interpolate_Group(desc, x, g);
    std::memcpy(desc->start, g, sizeof g);
  }
  std::memcpy(desc->end, desc->start, sizeof desc->end);
}

int Copy_Descriptor_at_Position(SectionDescriptor* dst, const SectionDescriptor* src, double x) {
  // dst gains a reference through the copy and must be released like any copy.
  if (!Copy_Section_Descriptor(dst, src)) return 0;
  Groups_at_Position(dst, x);
  return 1;
}

int Restrict_Descriptor_to_Segment(SectionDescriptor* desc, double a, double b) {
  if (!desc) return 0;
  if (!desc->tapered) return 1;
  double start[SECTION_GROUP_SIZE], end[SECTION_GROUP_SIZE];
  // Both ends are interpolated from the unchanged groups before either is overwritten. Writing
  // start first would shift the base of the end's interpolation.
  Interpolate_Group(desc, a, start);
  Interpolate_Group(desc, b, end);
  // Ends within 1e-6 of 0 and 1 keep their groups exactly. For a = 0.5, b = 1 on h 30 to 50, the
  // result runs from 40 to 50.
  if (std::fabs(a) > 1e-6) std::memcpy(desc->start, start, sizeof start);
  if (std::fabs(b - 1.0) > 1e-6) std::memcpy(desc->end, end, sizeof end);
  return 1;
}

/* ---- check records ---- */

static const int Shape_Kind_of_Type[13] = {
    CHECK_SHAPE_I,   CHECK_SHAPE_RHS,        CHECK_SHAPE_CHANNEL, CHECK_SHAPE_T,
    CHECK_SHAPE_ANGLE, CHECK_SHAPE_Z,        CHECK_SHAPE_CHS,     CHECK_SHAPE_BOX,
    CHECK_SHAPE_PI,  CHECK_SHAPE_SINGLE_BOX, CHECK_SHAPE_FLAT,    CHECK_SHAPE_ROUND_BAR,
    CHECK_SHAPE_GENERAL_I,
};

// The dimension floats of a parametric shape from its group g; cells a type
// leaves out stay as the caller cleared them.
static void Set_Shape_Dimensions(int type, const double* g, float* d) {
  // Each value is narrowed to float. The box, PI and single-box shapes store one value doubled in
  // cell 6.
  auto put = [d](int k, double value) { d[k] = static_cast<float>(value); };
  switch (type) {
    case SECTION_TYPE_CHS:
      put(0, g[0]);
      put(2, g[5]);
      break;
    case SECTION_TYPE_BOX:
      put(0, g[2]), put(1, g[0]), put(2, g[4]), put(3, 0.0);
      put(4, g[2]), put(5, g[0]), put(6, 2 * g[1]), put(7, g[3]);
      break;
    case SECTION_TYPE_PI:
      put(0, g[2]), put(1, g[5]), put(2, g[6]), put(3, g[7]);
      put(4, g[1]), put(5, g[4]), put(6, 2 * g[3]), put(7, g[0]);
      break;
    case SECTION_TYPE_SINGLE_BOX:
      put(0, g[1]), put(1, g[4]), put(2, g[5]), put(3, g[6]);
      put(4, g[1]), put(5, g[3]), put(6, 2 * g[2]), put(7, g[0]);
      break;
    case SECTION_TYPE_FLAT:
      put(0, g[0]), put(1, g[1]);
      break;
    case SECTION_TYPE_ROUND_BAR:
      put(0, g[0]), put(1, 0.0);
      break;
    case SECTION_TYPE_UNEQUAL_I:
      put(0, g[0]), put(1, g[5]), put(2, g[4]), put(3, g[6]), put(4, g[1]), put(5, g[2]);
      break;
    default:  // h, b, t_w, t_f
      put(0, g[0]), put(1, g[1]), put(2, g[6]), put(3, g[5]);
      break;
  }
}

int Set_Check_Shape_from_Descriptor(const SectionDescriptor* desc, double x,
                                    SectionCheckShape* shape, SectionCheckData* data,
                                    SectionCheckName* name) {
  if (!desc || !shape || !data || !name) return 0;
  // The copy is changed only in its groups and is not released, which the missing reference
  // allows; desc itself is untouched.
  SectionDescriptor at = *desc;  // a working copy: it takes no reference
  Groups_at_Position(&at, x);
  // The outputs are reset first, so a failure below leaves shape_kind at none.
  shape->interaction_type = 0;
  shape->catalogue_number = 0;
  shape->grade = at.material;
  shape->shape_kind = CHECK_SHAPE_NONE;
  if (at.type == SECTION_TYPE_IMPORTED) {
    const int position = Get_Imported_Section_Index(at.imported);
    if (!at.imported || position < 1) return 0;
    std::memset(name->text, 0, sizeof name->text);
    // The name is four blanks, "#Q" and the six-digit zero-padded list position, e.g. "
    // #Q000042" for 42.
    std::snprintf(name->text, sizeof name->text, "    #Q%06d", position);
    shape->shape_kind = CHECK_SHAPE_IMPORTED;
  } else if (at.parametric) {
    // A parametric type outside 0 to 12 fails with shape_kind still none.
    if (at.type < 0 || at.type > SECTION_TYPE_UNEQUAL_I) return 0;
    shape->shape_kind = Shape_Kind_of_Type[at.type];
    Set_Shape_Dimensions(at.type, at.start, data->dims);
  } else {
    // The first of the four leading characters marks a turned profile with '-'. The catalogue
    // number is the stored lookup code, not a fresh lookup.
    std::memcpy(name->text, "    ", 4);
    if (at.turned) name->text[0] = '-';
    Copy_String_Trim_Pad(at.name, name->text + 4, SECTION_NAME_SIZE, PAD_WITH_BLANKS);
    shape->catalogue_number = at.lookup_code;
    shape->shape_kind = CHECK_SHAPE_BY_NAME;
  }
  return 1;
}

int Calc_Check_Shape_Section(const double* placement, const SectionCheckShape* shape,
                             const SectionCheckData* data, const SectionCheckName* name,
                             int mode) {
  if (!shape || !data || !name) return 0;
  // Only imported shapes open the block file, and it is closed whatever the preparation answered.
  FILE* block = shape->shape_kind == CHECK_SHAPE_IMPORTED ? Open_TAVO_EIN_File() : nullptr;
  const int status =
      Prepare_Section_Stress_Model(placement, shape, name, data, mode, block, nullptr);
  if (block) std::fclose(block);
  return status == 0 ? 1 : 0;
}

int Calc_Descriptor_Section(const SectionDescriptor* desc, double x, const double* placement,
                            int mode) {
  SectionCheckRecords r;
  // Zeroing the records gives the dimension cells a type leaves out the zeros that
  // Set_Shape_Dimensions relies on.
  std::memset(&r, 0, sizeof r);
  if (!Set_Check_Shape_from_Descriptor(desc, x, &r.shape, &r.data, &r.name)) return 0;
  return Calc_Check_Shape_Section(placement, &r.shape, &r.data, &r.name, mode);
}

/* ---- names and flats ---- */

int Get_Descriptor_Type_of_Profile_Name(const char* name) {
  if (!name) return -1;
  // Families 1 to 13 map onto types 0 to 12 in a different order; any other family answers -1.
  switch (Get_Profile_Family_of_Name(name)) {
    case 1: return SECTION_TYPE_I;
    case 2: return SECTION_TYPE_T;
    case 3: return SECTION_TYPE_CHANNEL;
    case 4: return SECTION_TYPE_RHS;
    case 5: return SECTION_TYPE_ANGLE;
    case 6: return SECTION_TYPE_Z;
    case 7: return SECTION_TYPE_CHS;
    case 8: return SECTION_TYPE_BOX;
    case 9: return SECTION_TYPE_PI;
    case 10: return SECTION_TYPE_SINGLE_BOX;
    case 11: return SECTION_TYPE_FLAT;
    case 12: return SECTION_TYPE_ROUND_BAR;
    case 13: return SECTION_TYPE_UNEQUAL_I;
    default: return -1;
  }
}

int Get_Descriptor_Flat_Dimensions(const SectionDescriptor* desc, double x, double* height,
                                   double* thickness) {
  double h = 0.0, t = 0.0;
  int found = 0;
  if (desc && desc->parametric && desc->type == SECTION_TYPE_FLAT) {
    SectionDescriptor at = *desc;
    Groups_at_Position(&at, x);
    // On the interpolated copy, slot 0 is the height and slot 1 the thickness.
    h = at.start[0];
    t = at.start[1];
    found = 1;
  } else if (desc && Is_Rolled(desc) &&
             Get_Descriptor_Type_of_Profile_Name(desc->name) == SECTION_TYPE_FLAT) {
    float v[PROFIL_VALUE_COUNT] = {};
    // Found only when the lookup still gives the stored code and that code is at least 1, so a
    // stale code yields zeros. Turned swaps the table's height and width.
    if (Get_Profile_Table_Values(desc->name, v, nullptr) == desc->lookup_code &&
        desc->lookup_code >= 1) {
      h = desc->turned ? v[PTV_B] : v[PTV_H];
      t = desc->turned ? v[PTV_H] : v[PTV_B];
      found = 1;
    }
  }
  // Both outputs are always written, with zeros when nothing was found.
  if (height) *height = h;
  if (thickness) *thickness = t;
  return found;
}
