// Profile input items: the block of one member's profile on a page, built
// anew from the record after every event, and the message about a profile
// type that the member does not allow.
//
// A click on the manager button only sets the instance's flag: the section
// manager runs during the next rebuild, when the block is built again.
//
// A block shows its record as it is and changes nothing in it that the
// user did not change: each instance remembers what it showed at its last
// build (the record, the member's allowed types, the source, the type, the
// name and the values of the fields that stand for two), so that a later
// build can tell what the user changed since.  Only a change of the
// member's kind or of the source, or a member that appears on a page built
// before, brings the profile into line with the member; a field that
// stands for two values carries the value typed into it to the other one
// only when it is edited.
#include "stahl_ec3/profil_input.h"

#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"
#include "zarnextr/profildb.h"
#include "zarnextr/sectionmanager.h"

enum {
  HAND_CURSOR = 18,
  MANAGER_BUTTON_ID = 1,
  PICTURE_HEIGHT = 48,
  BUTTON_WIDTH = 50,
  BUTTON_HEIGHT = 24,
  TEXT_ASCENT = 10,       // a text's top lies this far above its baseline
  MATERIAL_GRADE_FLAGS = 0x40,
  FILTER_SIZE = 2 * PROFILE_TYPE_COUNT + 1,
};

static const char Manager_Picture[] = "bmp_t\\Prof_ManagerS.bmp";
static const char Manager_Button[] = "bmp_t\\but_options.bmp";

struct InputInstance {
  ProfileLibraryReference reference;
  int manager_clicked;
  ViewAreaChoiceEntry types[PROFILE_TYPE_COUNT];
  char type_names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE];
  // What the last build showed: the record (null before the first one),
  // the allowed types as given, the unequal-flanges switch and the record
  // as it stood then, a copy only compared with (it owns nothing).
  ProfileRecord* shown;
  int shown_allowed[PROFILE_INPUT_ALLOWED_MAX + 1];
  int shown_unequal;
  ProfileRecord was;
};

static InputInstance Instances[PROFILE_INPUT_INSTANCES];
static int Instance_Counter = 0;
static int Instances_Started = 0;
int Profile_Type_Message_Shown = 0;

// Builds since the start or the last Forget_Profile_Input_Blocks (a page
// build begins with the counter reset to 0), and the build that showed the
// first block since: a block first shown in a later build is a member
// that appears.
static int Pass = 1;
static int First_Pass = 0;

void Reset_Profile_Input_Counter(int value) {
  Instance_Counter = value;
  if (value == 0) ++Pass;
}
void Profile_Input_Noop(void) {}

void Forget_Profile_Input_Blocks(void) {
  for (InputInstance& in : Instances) in.shown = nullptr;
  First_Pass = 0;
}

void Restart_Profile_Input_Items(void) {
  Instances_Started = 0;
  Instance_Counter = 0;
  Profile_Type_Message_Shown = 0;
  Pass = 1;
  Forget_Profile_Input_Blocks();
}

/* ---- allowed types ---- */

struct AllowedTypes {
  const int* list;
  int count;
};

static AllowedTypes Allowed_Of(const int* list) {
  AllowedTypes a = {list, 0};
  while (list && a.count < PROFILE_INPUT_ALLOWED_MAX && list[a.count] >= 0) ++a.count;
  return a;
}

// Whether the list holds the type or 0, which allows every type.
static bool Allows(const AllowedTypes& a, int type) {
  for (int i = 0; i < a.count; ++i)
    if (a.list[i] == 0 || a.list[i] == type) return true;
  return false;
}

static bool Single_Type(const AllowedTypes& a) { return a.count == 1 && a.list[0] != 0; }

static bool Same_Allowed(const int* kept, const AllowedTypes& a) {
  for (int i = 0; i < a.count; ++i)
    if (kept[i] != a.list[i]) return false;
  return kept[a.count] < 0;
}

static void Keep_Allowed(int* kept, const AllowedTypes& a) {
  for (int i = 0; i < a.count; ++i) kept[i] = a.list[i];
  kept[a.count] = -1;
}

/* ---- what changed since the last build ---- */

// Whether the block of the instance brings its profile into line with its
// member: the block showed this record before with other allowed types or
// another source, or shows it first on a page built before.
static bool Adapts(const InputInstance* in, const ProfileRecord* p, const AllowedTypes& a) {
  if (in->shown == p) return !Same_Allowed(in->shown_allowed, a) || in->was.source != p->source;
  return First_Pass != 0 && Pass > First_Pass;
}

int Profile_Input_Adapts(const ProfileRecord* profile, const int* allowed_types) {
  if (!profile || Instance_Counter < 0 || Instance_Counter >= PROFILE_INPUT_INSTANCES) return 0;
  return Adapts(&Instances[Instance_Counter], profile, Allowed_Of(allowed_types)) ? 1 : 0;
}

// A field the page shows for two values (its rows show them as one): a
// value typed into the first is carried to the second.
struct FellowFields {
  double ProfileRecord::*shown;
  double ProfileRecord::*hidden;
};

// The pairs of the type's rows; their count.
static int Fellows_of_Type(int type, int unequal, FellowFields out[2]) {
  switch (type) {
    case PROFILE_L:
      if (unequal) return 0;
      out[0] = {&ProfileRecord::t_w, &ProfileRecord::t_fo};
      return 1;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_RHS:
    case PROFILE_TRAPEZ:
      if (unequal) return 0;
      out[0] = {&ProfileRecord::t_fo, &ProfileRecord::t_w};
      return 1;
    case PROFILE_BOX:
      out[0] = {&ProfileRecord::overhang_o, &ProfileRecord::overhang_u};
      out[1] = {&ProfileRecord::t_fo, &ProfileRecord::t_fu};
      return 2;
    default:
      if (unequal || !Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) return 0;
      out[0] = {&ProfileRecord::b_fo, &ProfileRecord::b_fu};
      out[1] = {&ProfileRecord::t_fo, &ProfileRecord::t_fu};
      return 2;
  }
}

// The fields the rows leave out follow those they show: for a profile
// whose type the user or the page has just changed.
static void Copy_Hidden_Dimensions(ProfileRecord* p, int unequal) {
  FellowFields pairs[2];
  const int n = Fellows_of_Type(p->type, unequal, pairs);
  for (int i = 0; i < n; ++i) p->*pairs[i].hidden = p->*pairs[i].shown;
}

// The instance of this build whose record holds the field at the
// address; null for none.
template <class T>
static InputInstance* Instance_Showing(const T* field) {
  for (int i = 0; i < Instance_Counter && i < PROFILE_INPUT_INSTANCES; ++i) {
    InputInstance* in = &Instances[i];
    const char* begin = reinterpret_cast<const char*>(in->shown);
    const char* at = reinterpret_cast<const char*>(field);
    if (in->shown && at >= begin && at < begin + sizeof(ProfileRecord)) return in;
  }
  return nullptr;
}

// Whether the block shows one weld for both flanges of its I-like profile.
static bool Shows_One_Weld(const InputInstance* in) {
  return !in->shown_unequal && Is_Profile_Type_of_Family(PROFILE_FAMILY_I, in->shown->type);
}

// Value callback of a dimension: kept within the size bound; a value that
// the user changed in a field standing for two is carried to the other.
static double* Dimension_Edited(double* value) {
  Clamp_Size(value);
  InputInstance* in = Instance_Showing(value);
  if (!in) return value;
  ProfileRecord* p = in->shown;
  FellowFields pairs[2];
  const int n = Fellows_of_Type(p->type, in->shown_unequal, pairs);
  for (int i = 0; i < n; ++i)
    if (value == &(p->*pairs[i].shown) && *value != in->was.*pairs[i].shown) p->*pairs[i].hidden = *value;
  if (Shows_One_Weld(in) && value == &p->a_o && *value != in->was.a_o) p->a_u = *value;
  return value;
}

// Value callback of the weld options of an I-like profile shown with one
// weld: the bottom weld follows the top one the user changed.
static void Weld_Kind_Edited(int* value) {
  InputInstance* in = Instance_Showing(value);
  if (!in) return;
  ProfileRecord* p = in->shown;
  if (Shows_One_Weld(in) && value == &p->through_welded_o && *value != in->was.through_welded_o)
    p->through_welded_u = *value;
}

/* ---- the message ---- */

void Show_Profile_Type_Not_Available(int count, const int* allowed, int library_mode, const char* text) {
  if (count < 0) count = 0;
  if (count > PROFILE_INPUT_ALLOWED_MAX) count = PROFILE_INPUT_ALLOWED_MAX;
  AllowedTypes a = {allowed, allowed ? count : 0};
  Init_Message();
  if (text && *text) Fill_Message(text);
  Fill_Message(library_mode ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp
                            : "Gewählter Profiltyp kann nicht berechnet werden"_cp);
  Fill_Message("Bitte wählen Sie ein Profil des Typs"_cp);
  if (!library_mode) {
    static const struct {
      int type;
      const char* label;
    } own_lines[] = {{PROFILE_FLAT, " 'Flachstahl' "},
                     {PROFILE_ROUND_BAR, " 'Rundstahl' "},
                     {PROFILE_BOX, " 'Hohlkasten' "},
                     {PROFILE_TRAPEZ, " 'Trapezprofil' "}};
    for (const auto& l : own_lines)
      if (Allows(a, l.type)) Fill_Message(l.label);
  }
  static const struct {
    int type;
    const char* label;
  } labels[] = {{PROFILE_I, " 'I' "},      {PROFILE_H, " 'H' "},       {PROFILE_DIL, " 'D' "},
                {PROFILE_S, " 'S' "},      {PROFILE_W, " 'W' "},       {PROFILE_L, " 'L' "},
                {PROFILE_U, " 'U' "},      {PROFILE_C, " 'C' "},       {PROFILE_T, " 'T' "},
                {PROFILE_HALF_I, " 'I/2' "}, {PROFILE_CHS, " 'Kreisrohr' "}, {PROFILE_RHS, " 'Rechteckrohr' "},
                {PROFILE_Z, " 'Z' "}};
  char line[200] = "";
  for (const auto& l : labels)
    if (Allows(a, l.type)) std::strcat(line, l.label);  // 13 labels fit
  if (line[0]) Fill_Message(line);
  Draw_Message();
  Profile_Type_Message_Shown = 1;
}

/* ---- the block's layout ---- */

struct Block {
  int area, x;
  int line_step, small_step;
  int text_colour, unit_colour;
  int* cell;  // the enabled flag of the block's fields
};

static void Text(const Block& b, int x, int y, const char* text, int small = 0) {
  const SketchPalette& s = Sketch_Palette;
  Add_Text_Item_to_Area(b.area, b.x + x, y, text, small ? s.small_font : s.normal_font, b.text_colour, 0);
}

// label, symbol with its index, field and unit; the next y.
static int Value_Row(const Block& b, int y, const char* label, const char* symbol, const char* index,
                     double* value, int* cell) {
  const SketchPalette& s = Sketch_Palette;
  if (label && *label) Text(b, 20, y, label);
  Text(b, 165, y, symbol);
  if (index) Text(b, symbol[0] == 't' || symbol[0] == 'r' ? 171 : 173, y + 2, index, 1);
  Add_Float_Field_to_Area(b.area, b.x + 200, y, value, "%6.1f", s.normal_font, b.text_colour, cell);
  Set_Value_Callback_to_Last_Item(b.area, Dimension_Edited);
  Add_Text_Item_to_Area(b.area, b.x + 265, y, "mm", s.normal_font, b.unit_colour, 0);
  return y + b.line_step;
}

static int Option(const Block& b, int x, int y, const char* text, int value, int* bound, int* cell) {
  Add_Option_Item_to_Area(b.area, b.x + x, y, text, Sketch_Palette.normal_font, b.text_colour, value, bound, cell);
  return y + b.small_step;
}

/* ---- dimension rows ---- */

enum { ROW_ALWAYS, ROW_PLAIN, ROW_SPLIT };  // shown always, with the flanges equal, apart

struct DimensionRow {
  int variant;
  const char* label;
  const char* symbol;
  const char* index;
  double ProfileRecord::*field;
};

struct TypeRows {
  const char* title;
  DimensionRow rows[7];  // ended by a null label
};

static const TypeRows No_Rows = {"", {{}}};
static const TypeRows Flat_Rows = {"Flachstahl",
                                   {{ROW_ALWAYS, "Höhe"_cp, "h", nullptr, &ProfileRecord::h},
                                    {ROW_ALWAYS, "Dicke", "t", nullptr, &ProfileRecord::t_w}}};
static const TypeRows Bar_Rows = {"Rundeisen", {{ROW_ALWAYS, "Durchmesser", "d", nullptr, &ProfileRecord::h}}};
static const TypeRows L_Rows = {"L-Profil",
                                {{ROW_ALWAYS, "Schenkellänge 1"_cp, "l", "1", &ProfileRecord::h},
                                 {ROW_PLAIN, "Schenkeldicke", "t", nullptr, &ProfileRecord::t_w},
                                 {ROW_SPLIT, "Schenkeldicke 1", "t", "1", &ProfileRecord::t_w},
                                 {ROW_ALWAYS, "Schenkellänge 2"_cp, "l", "2", &ProfileRecord::b_fo},
                                 {ROW_SPLIT, "Schenkeldicke 2", "t", "2", &ProfileRecord::t_fo}}};
static const TypeRows I_Rows = {"I-Profil",
                                {{ROW_ALWAYS, "Profilhöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                 {ROW_ALWAYS, "Stegdicke", "t", "w", &ProfileRecord::t_w},
                                 {ROW_PLAIN, "Flanschbreite", "b", "f", &ProfileRecord::b_fo},
                                 {ROW_PLAIN, "Flanschdicke", "t", "f", &ProfileRecord::t_fo},
                                 {ROW_SPLIT, "Flanschbreite oben", "b", "fo", &ProfileRecord::b_fo},
                                 {ROW_SPLIT, "Flanschdicke oben", "t", "fo", &ProfileRecord::t_fo},
                                 {ROW_SPLIT, "Flanschbreite unten", "b", "fu", &ProfileRecord::b_fu}}};
static const DimensionRow I_Bottom_Thickness = {ROW_SPLIT, "Flanschdicke unten", "t", "fu", &ProfileRecord::t_fu};
#define CHANNEL_ROWS                                                                  \
  {{ROW_ALWAYS, "Steghöhe"_cp, "h", nullptr, &ProfileRecord::h},                      \
   {ROW_SPLIT, "Stegdicke", "t", "w", &ProfileRecord::t_w},                           \
   {ROW_ALWAYS, "Schenkellängen"_cp, "l", nullptr, &ProfileRecord::b_fo},             \
   {ROW_PLAIN, "Blechdicke", "t", nullptr, &ProfileRecord::t_fo},                     \
   {ROW_SPLIT, "Schenkeldicken", "t", "f", &ProfileRecord::t_fo}}
static const TypeRows C_Rows = {"C-Profil", CHANNEL_ROWS};
static const TypeRows U_Rows = {"U-Profil", CHANNEL_ROWS};
#undef CHANNEL_ROWS
static const TypeRows RHS_Rows = {"Rechteckhohlprofil",
                                  {{ROW_ALWAYS, "Profilhöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                   {ROW_ALWAYS, "Profilbreite", "b", nullptr, &ProfileRecord::b_fo},
                                   {ROW_PLAIN, "Blechdicke", "t", nullptr, &ProfileRecord::t_fo},
                                   {ROW_SPLIT, "Flanschdicke", "t", "f", &ProfileRecord::t_fo},
                                   {ROW_SPLIT, "Stegdicke", "t", "w", &ProfileRecord::t_w}}};
static const TypeRows CHS_Rows = {"Rohrprofil",
                                  {{ROW_ALWAYS, "Durchmesser", "d", nullptr, &ProfileRecord::h},
                                   {ROW_ALWAYS, "Wanddicke", "t", nullptr, &ProfileRecord::t_w}}};
static const TypeRows T_Rows = {"T-Profil",
                                {{ROW_ALWAYS, "Profilhöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                 {ROW_ALWAYS, "Stegdicke", "t", "w", &ProfileRecord::t_w},
                                 {ROW_ALWAYS, "Flanschbreite", "b", "f", &ProfileRecord::b_fo},
                                 {ROW_ALWAYS, "Flanschdicke", "t", "f", &ProfileRecord::t_fo}}};
static const TypeRows Z_Rows = {"Z-Profil",
                                {{ROW_ALWAYS, "Steghöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                 {ROW_ALWAYS, "Stegdicke", "t", "w", &ProfileRecord::t_w},
                                 {ROW_ALWAYS, "Flanschbreite", "b", nullptr, &ProfileRecord::b_fo},
                                 {ROW_ALWAYS, "Flanschdicken", "t", "f", &ProfileRecord::t_fo}}};
static const TypeRows Box_Rows = {"Hohlkasten",
                                  {{ROW_ALWAYS, "Profilhöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                   {ROW_ALWAYS, "Stegdicke", "t", "w", &ProfileRecord::t_w},
                                   {ROW_ALWAYS, "Flanschbreite oben", "b", "fo", &ProfileRecord::b_fo},
                                   {ROW_ALWAYS, "Flanschbreite unten", "b", "fu", &ProfileRecord::b_fu},
                                   {ROW_ALWAYS, "Überstand"_cp, "b", "ü"_cp, &ProfileRecord::overhang_o},
                                   {ROW_ALWAYS, "Flanschdicke", "t", "f", &ProfileRecord::t_fo}}};
static const TypeRows Trapez_Rows = {"Trapezprofil",
                                     {{ROW_ALWAYS, "Profilhöhe"_cp, "h", nullptr, &ProfileRecord::h},
                                      {ROW_SPLIT, "Stegdicke", "t", "w", &ProfileRecord::t_w},
                                      {ROW_ALWAYS, "Flanschbreite", "b", "f", &ProfileRecord::b_fo},
                                      {ROW_ALWAYS, "Fußbreite"_cp, "b", nullptr, &ProfileRecord::b_fu},
                                      {ROW_PLAIN, "Blechdicke", "t", nullptr, &ProfileRecord::t_fo},
                                      {ROW_SPLIT, "Flanschdicke", "t", "f", &ProfileRecord::t_fo}}};

static const TypeRows* const Rows_of_Type[PROFILE_TYPE_COUNT] = {
    &No_Rows, &Flat_Rows, &Bar_Rows, &L_Rows,   &I_Rows, &I_Rows,   &C_Rows,   &I_Rows,      &RHS_Rows,
    &CHS_Rows, &I_Rows,   &T_Rows,   &U_Rows,   &I_Rows, &Z_Rows,   &T_Rows,   &Box_Rows,    &Trapez_Rows,
};

static bool Row_Shown(const DimensionRow& row, int unequal) {
  return row.variant == ROW_ALWAYS || (row.variant == ROW_SPLIT) == (unequal != 0);
}

static int Dimension_Rows(const Block& b, ProfileRecord* p, int y, int unequal) {
  const TypeRows& rows = *Rows_of_Type[p->type];
  for (const DimensionRow& row : rows.rows) {
    if (!row.label) break;
    if (!Row_Shown(row, unequal)) continue;
    y = Value_Row(b, y, row.label, row.symbol, row.index, &(p->*row.field), b.cell);
  }
  if (&rows == &I_Rows && unequal) {
    y = Value_Row(b, y, I_Bottom_Thickness.label, I_Bottom_Thickness.symbol, I_Bottom_Thickness.index,
                  &(p->*I_Bottom_Thickness.field), b.cell);
  }
  if (p->type == PROFILE_RHS || p->type == PROFILE_CHS) {
    Option(b, 40, y, "kaltgefertigt", 0, &p->hot_finished, b.cell);
    y = Option(b, 160, y, "warmgefertigt", 1, &p->hot_finished, b.cell);
  }
  return y;
}

/* ---- how the profile is made ---- */

static bool Has_Fabrication_Rows(int type) {
  return type != PROFILE_FLAT && type != PROFILE_ROUND_BAR && type != PROFILE_CHS && type != PROFILE_BOX &&
         type != PROFILE_TRAPEZ;
}

static bool Has_Second_Radius(int type) {
  return type == PROFILE_L || type == PROFILE_C || type == PROFILE_RHS || type == PROFILE_T ||
         type == PROFILE_U || type == PROFILE_Z;
}

static bool Has_Weld_Rows(int type) {
  return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) || Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type);
}

// Fillet weld with its throat, or butt weld, of one side ("o" top, "u"
// bottom, null for the one weld, which the bottom weld of an I-like profile
// follows when it is changed).
static int Weld_Rows(const Block& b, int y, int* through_welded, double* a, const char* side) {
  Option(b, 60, y, "Kehlnaht", 0, through_welded, b.cell);
  Set_Value_Callback_to_Last_Item(b.area, Weld_Kind_Edited);
  if (!*through_welded) {
    Text(b, 111, y, ": Dicke");
    y = Value_Row(b, y, nullptr, "a", side, a, b.cell);
  } else {
    y += b.small_step;
  }
  Option(b, 60, y, "Stumpfnaht", 2, through_welded, b.cell);
  Set_Value_Callback_to_Last_Item(b.area, Weld_Kind_Edited);
  if (*through_welded) {
    const char* text = !side ? " (durchgeschweißt)"_cp
                       : side[0] == 'o' ? " (oben durchgeschweißt)"_cp
                                        : " (unten durchgeschweißt)"_cp;
    Text(b, 126, y, text);
  }
  return y + b.small_step;
}

static int Fabrication_Rows(const Block& b, ProfileRecord* p, int y, int unequal) {
  const bool parametric = p->source == PROFILE_SOURCE_PARAMETRIC;
  int* cell = parametric ? b.cell : Take_PS_Field_Id(Sketch_Palette.off_value);
  y = Option(b, 40, y, "gewalztes Profil", 1, &p->rolled, cell);
  if (parametric && p->rolled) {
    y = Value_Row(b, y, "Ausrundungsradius", "r", nullptr, &p->r, cell);
    if (Has_Second_Radius(p->type)) y = Value_Row(b, y, nullptr, "r", "2", &p->r2, cell);
  }
  y = Option(b, 40, y, "geschweißtes Profil"_cp, 0, &p->rolled, cell);
  if (!parametric || p->rolled) return y;
  const bool i_like = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type);
  if (Has_Weld_Rows(p->type)) {
    y = Weld_Rows(b, y, &p->through_welded_o, &p->a_o, i_like && unequal ? "o" : nullptr);
    if (i_like && unequal) y = Weld_Rows(b, y, &p->through_welded_u, &p->a_u, "u");
  } else if (p->type == PROFILE_DEFAULT) {
    y = Value_Row(b, y, "Schweißnahtdicke"_cp, "a", nullptr, &p->a_o, cell);
  }
  return y;
}

/* ---- the library profile ---- */

static void Clear_Reference_Name(ProfileLibraryReference* ref) {
  ref->name[0] = '\0';
  Pad_String(ref->name, PROFILE_NAME_SIZE);
}

static bool Is_Blank(const char* name) { return Trimmed_Length(name) == 0; }

// The first allowed type that the reference's name fits becomes the
// profile's type and the profile is filled from the catalogue.  Otherwise
// the message (once) and the name is cleared: the profile must not go on
// under a name whose section it does not describe.
static void Match_and_Fill(InputInstance* in, ProfileRecord* p, const AllowedTypes& a, const char* message) {
  for (int i = 0; i < a.count; ++i) {
    int type = a.list[i];
    if (Match_Profile_Type_of_Name(in->reference.name, &type)) {
      p->type = type;
      Fill_Profile_from_Library(&in->reference, p);
      return;
    }
  }
  if (!Profile_Type_Message_Shown) Show_Profile_Type_Not_Available(a.count, a.list, 1, message);
  Clear_Reference_Name(&in->reference);
  p->name[0] = '\0';
  Pad_String(p->name, PROFILE_NAME_SIZE);
}

// The manager's shape letters of the allowed types, each once.
static const char* Manager_Filter(const AllowedTypes& a, char letters[FILTER_SIZE]) {
  letters[0] = '\0';
  for (int i = 0; i < a.count; ++i) {
    const int type = a.list[i];
    if (type == 0) return Profile_Manager_Filters[0];
    const char* more = type < PROFILE_TYPE_COUNT ? Profile_Manager_Filters[type] : "D";
    for (; *more; ++more) {
      const size_t n = std::strlen(letters);
      if (!std::strchr(letters, *more) && n + 1 < FILTER_SIZE) {
        letters[n] = *more;
        letters[n + 1] = '\0';
      }
    }
  }
  return letters[0] ? letters : nullptr;
}

static void Run_Manager(InputInstance* in, ProfileRecord* p, const AllowedTypes& a, const char* message) {
  Profile_Type_Message_Shown = 0;
  if (p->library_available) {
    char name[PROFILE_NAME_SIZE];
    Copy_String_Bounded(name, in->reference.name, sizeof name);
    Trim_String(name);
    Set_Profile_Manager_Default(name[0] ? name : nullptr);
    char letters[FILTER_SIZE];
    Set_Profile_Manager_Filter(Manager_Filter(a, letters));
  }
  if (const char* answer = Run_Profile_Manager(1)) {  // cancelled: the reference stays
    Copy_String_Bounded(in->reference.name, answer, PROFILE_NAME_SIZE);
    Trim_String(in->reference.name);
    in->reference.entry = Find_Library_Profile(in->reference.name);
    in->reference.record = Get_Section_Database_Record(in->reference.name);
    Pad_String(in->reference.name, PROFILE_NAME_SIZE);
  }
  in->manager_clicked = 0;
  if (!Is_Blank(in->reference.name)) Match_and_Fill(in, p, a, message);
}

static const char* Family_Title(int type) {
  switch (type) {
    case PROFILE_L: return "L-Profil";
    case PROFILE_I: return "I-Profil";
    case PROFILE_RHS: return "Rechteckrohr";
    case PROFILE_CHS: return "Kreisrohr";
    case PROFILE_T: return "T-Profil";
    default: return nullptr;
  }
}

// The manager block and the name row; y is below the options, top the
// baseline of the first option.  A profile shown as it is keeps its
// dimensions, also where the catalogue knows other ones or does not know
// its name; the catalogue's are taken for a name chosen in the manager or
// typed, and for a profile that adapts to its member.
static int Library_Items(const Block& b, InputInstance* in, ProfileRecord* p, const AllowedTypes& a, int top,
                         int y, int name_limit, int layout_mode, const char* message, int enabled, bool adapt) {
  const int base = layout_mode == 1 ? (name_limit == 26 ? 165 : 200) : 20;
  int block_y = (layout_mode == 1 ? top : y) - TEXT_ASCENT;
  const char* title = Single_Type(a) ? Family_Title(a.list[0]) : nullptr;
  if (title) {
    Text(b, base, block_y + TEXT_ASCENT - 2, title, 1);
    block_y += TEXT_ASCENT + 5;
  }
  const int background = Get_View_Area_Background(b.area);
  Add_Picture_Item_to_Area(b.area, Manager_Picture, b.x + base + 20, block_y, b.x + base + 75,
                           block_y + PICTURE_HEIGHT - 1, background);
  Add_Bitmap_Button_to_Area(b.area, b.x + base + 80, block_y + 12, BUTTON_WIDTH, BUTTON_HEIGHT, Manager_Button, 0,
                            background, HAND_CURSOR, "Vevevodaduzav aufrufen", MANAGER_BUTTON_ID,
                            &in->manager_clicked, b.cell);
  const bool renamed = in->shown == p && std::strncmp(in->was.name, p->name, PROFILE_NAME_SIZE) != 0;
  if (!in->manager_clicked) {
    if (!Is_Blank(p->name)) {
      Init_Profile_Library(&in->reference);  // a name no catalogue knows leaves it blank
      Set_Profile_Library_Reference(&in->reference, p->name);
      if (adapt || renamed) Match_and_Fill(in, p, a, message);
    }
  } else {
    Run_Manager(in, p, a, message);
  }
  const int block_bottom = block_y + PICTURE_HEIGHT + TEXT_ASCENT + b.line_step - b.small_step;
  if (block_bottom > y) y = block_bottom;
  Text(b, 0, y, "Profilname");
  p->name[PROFILE_NAME_SIZE - 1] = '\0';
  Pad_String(p->name, PROFILE_NAME_SIZE);  // the field edits all 39 characters
  int* name_cell = Take_PS_Field_Id(enabled && !p->library_available ? Sketch_Palette.on_value
                                                                      : Sketch_Palette.off_value);
  Add_Text_Field_to_Area(b.area, b.x + 80, y, p->name, Sketch_Palette.normal_font, b.text_colour, name_cell);
  if (name_limit >= 1 && name_limit < PROFILE_NAME_SIZE) Set_Text_Field_Max_Length(b.area, name_limit);
  return y + b.line_step;
}

/* ---- the parametric profile ---- */

// A profile shown as it is keeps its type, its name and every dimension,
// also where the member does not allow the type (the data check then says
// so); one that adapts to its member takes an allowed type.
static int Parametric_Items(const Block& b, InputInstance* in, ProfileRecord* p, const AllowedTypes& a, int y,
                            int unequal, const char* message, bool adapt) {
  const SketchPalette& s = Sketch_Palette;
  const bool choice = a.count > 1 || (a.count == 1 && a.list[0] == 0);
  // The name of a library profile does not go over to its dimensions.
  bool unnamed = in->shown == p && in->was.source != p->source;
  bool retyped = in->shown == p && in->was.type != p->type;  // by the user, in the list
  if (adapt && (choice || Single_Type(a)) && !Allows(a, p->type)) {
    // A profile of another type is told why it changes; one without a type
    // (a new member) just takes the first allowed type.
    if (p->type != PROFILE_DEFAULT) {
      Profile_Type_Message_Shown = 0;
      Show_Profile_Type_Not_Available(a.count, a.list, 0, message);
    }
    p->type = a.list[0];
    unnamed = retyped = true;
  }
  if (choice) {
    Text(b, 20, y, "Profilklasse");
    Add_Choice_List_to_Area(b.area, b.x + 165, y, in->types, s.normal_font, 10, PROFILE_INPUT_CHOICES, &p->type,
                            b.cell);
    y += b.line_step;
  }
  if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT) p->type = PROFILE_DEFAULT;  // nothing to show for it
  if (unnamed) {
    p->name[0] = '\0';
    Pad_String(p->name, PROFILE_NAME_SIZE);
  }
  // A type changed: the fields its rows leave out follow those they show.
  if (retyped) Copy_Hidden_Dimensions(p, unequal);
  if (Single_Type(a)) {
    Add_Rectangle_Item_to_Area(b.area, b.x + 20, y - TEXT_ASCENT - 2, b.x + 175, y + 3, s.light_grey_green);
    const char* title = Rows_of_Type[p->type]->title;
    if (*title) Text(b, 25, y, title, 1);
    y += b.line_step;
  }
  return Dimension_Rows(b, p, y, unequal);
}

/* ---- the block ---- */

static void Start_Instances(void) {
  if (Instances_Started) return;
  Instances_Started = 1;
  for (InputInstance& in : Instances) {
    Init_Profile_Library(&in.reference);
    in.manager_clicked = 0;
  }
}

// The type list of the instance: allowed types in their family's colour,
// the others light grey.
static void Fill_Type_List(InputInstance* in, const AllowedTypes& a, int enabled) {
  const SketchPalette& s = Sketch_Palette;
  for (int t = 0; t < PROFILE_TYPE_COUNT; ++t) {
    Copy_String_Bounded(in->type_names[t], Profile_Type_Names[t], PROFILE_TYPE_NAME_SIZE);
    int colour = s.light_grey192;
    if (enabled && Allows(a, t)) {
      if (t == PROFILE_DEFAULT)
        colour = s.blue;
      else if (t == PROFILE_FLAT || t == PROFILE_ROUND_BAR || t == PROFILE_BOX || t == PROFILE_TRAPEZ)
        colour = s.green;
      else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, t))
        colour = s.black;
      else
        colour = s.brown;
    }
    in->types[t] = {colour, in->type_names[t]};
  }
}

void Add_Profile_Input_Items(ProfileRecord* p, int area, int x, int* y, int line_step, int small_step,
                             int material_layout, int enabled, const int* allowed_types, int material_flags,
                             int member_index, int unequal, int name_limit, int layout_mode,
                             const char* message) {
  (void)member_index;
  if (!p || !y || Instance_Counter < 0 || Instance_Counter >= PROFILE_INPUT_INSTANCES) return;
  Start_Instances();
  InputInstance* in = &Instances[Instance_Counter];
  const SketchPalette& s = Sketch_Palette;
  const AllowedTypes a = Allowed_Of(allowed_types);
  Block b = {area, x, line_step, small_step, enabled ? s.black : s.light_grey192,
             enabled ? s.grey160 : s.light_grey192, Take_PS_Field_Id(enabled ? s.on_value : s.off_value)};
  Fill_Type_List(in, a, enabled);

  const bool adapt = Adapts(in, p, a);
  const int top = *y;
  int row = Option(b, 20, top, "Profil aus Vevevodaduzav", PROFILE_SOURCE_LIBRARY, &p->source, b.cell);
  row = Option(b, 20, row, "parametrisiertes Stahlprofil", PROFILE_SOURCE_PARAMETRIC, &p->source, b.cell);
  if (p->source == PROFILE_SOURCE_LIBRARY) {
    row = Library_Items(b, in, p, a, top, row, name_limit, layout_mode, message, enabled, adapt);
  } else if (p->source == PROFILE_SOURCE_PARAMETRIC) {
    row = Parametric_Items(b, in, p, a, row, unequal, message, adapt);
  }
  if (p->source != PROFILE_SOURCE_IMPORTED && p->type >= 0 && p->type < PROFILE_TYPE_COUNT &&
      Has_Fabrication_Rows(p->type))
    row = Fabrication_Rows(b, p, row, unequal);
  if (material_flags & 1) {
    if (p->source == PROFILE_SOURCE_PARAMETRIC) row += line_step - small_step;  // a full line below the rows
    Add_Steel_Grade_Fields_to_PS(&p->material, area, x, &row, line_step, small_step, material_layout, *b.cell,
                                 b.text_colour, MATERIAL_GRADE_FLAGS | (material_flags & 6));
  }
  Take_PS_Field_Id(enabled ? s.on_value : s.off_value);
  // A profile of a type the member takes gets its section values, and the
  // dimensions of a library name, in the record, normalised as the reader
  // normalises it; the switch stays as the record holds it (the section
  // values take a flat or a tube as rolled whatever it says).  One of a type
  // the member does not take is kept as the data file gave it, the
  // dimensions its type does not use included (an RHS's bottom flange, an
  // I's toe radius, a round bar's wall), so that a save without edits
  // writes them back: its values are formed on a copy.
  if (Allows(a, p->type)) {
    const int rolled = p->rolled;
    Calc_Profile_Section_Values(p, nullptr, 0, "");
    p->rolled = rolled;
  } else {
    ProfileRecord derived;
    Copy_Profile(p, &derived);
    Calc_Profile_Section_Values(&derived, nullptr, 0, "");
    Copy_Profile_Section_Values(&derived, p);
    Copy_Material_Record(&derived.material, &p->material);
    Release_Profile(&derived);
  }
  in->shown = p;
  Keep_Allowed(in->shown_allowed, a);
  in->shown_unequal = unequal;
  in->was = *p;
  if (!First_Pass) First_Pass = Pass;
  ++Instance_Counter;
  *y = row;
}
