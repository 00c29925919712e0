// Material grade editor (keeps the editor slots of a page, the grade lists
// and the catalogue list of kind-1 materials).
#include "stahl_ec3/ec3param_gradeedit.h"

#include <cstring>

#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"
#include "zarnextr/alguete.h"
#include "zarnextr/stguete.h"

enum {
  ALLOY_COUNT = ALU_ALLOY_ROW_COUNT,
  LIST_TEXT_SIZE = 20,
  LABEL_EDIT_LENGTH = 25,
  KIND_COUNT = 3,
};

static const double Strength_Tolerance = 0.001;

// Symbols of the window font, written as the code page 850 glyphs of
// their bytes.
#define WINDOW_LESS_EQUAL "¾"  // 0xF3 less or equal
#define WINDOW_INFINITY "ý"    // 0xEC infinity
static_assert(WINDOW_LESS_EQUAL ""_cp[0] == OLI_FONT_LESS_EQUAL);
static_assert(WINDOW_INFINITY ""_cp[0] == '\xEC');

char Catalogue_Grade_List[CATALOGUE_GRADE_LIST_COUNT][CATALOGUE_GRADE_NAME_SIZE];
static int Catalogue_List_Filled = 0;

// One editor of a page.  The slot keeps the list position of a kind-0
// material between builds; it follows its record again when the page puts
// another record at this place or something else changed the record's
// grade since the editor last wrote it.
struct GradeSlot {
  int position;
  int initialised;
  const MaterialRecord* owner;
  int written;
};

static GradeSlot Slots[GRADE_EDITOR_SLOTS];
static int Editor_Counter = 0;

// The one pair of strengths an editor showed at its last build for every
// thickness (null record: none), as shown, so that a strength the user
// changes is carried to the other thickness ranges.
struct ShownPair {
  MaterialRecord* m;
  double fy40, fu40;
};
static ShownPair Pairs[GRADE_EDITOR_SLOTS];

static char Grade_Texts[MATERIAL_GRADE_COUNT][LIST_TEXT_SIZE];
static char Alloy_Texts[ALLOY_COUNT][LIST_TEXT_SIZE];
static int List_Texts_Filled = 0;
// Per kind, the entries while editable ([1]) and while not ([0]).
static ViewAreaChoiceEntry Entries[KIND_COUNT][2][ALLOY_COUNT];

void Set_Grade_Editor_Counter(int value) { Editor_Counter = value; }

void Restart_Grade_Editors(void) {
  for (GradeSlot& s : Slots) s = GradeSlot{};
  for (ShownPair& p : Pairs) p = ShownPair{};
  Editor_Counter = 0;
}

int Map_Material_Grade_to_List_Position(int grade) {
  return grade >= 0 && grade < MATERIAL_GRADE_COUNT ? grade : -1;
}

void Init_Catalogue_Grade_List(void) {
  if (Catalogue_List_Filled) return;
  Catalogue_List_Filled = 1;
  // Positions are module grade numbers.  The update computes positions 6
  // and 10 with the S420 rows, so the list names those rows.
  static const int Rows[CATALOGUE_GRADE_LIST_COUNT] = {5, 6, 7, -1, 8, 10, 33, -1, 9, 11, 34};
  for (int i = 0; i < CATALOGUE_GRADE_LIST_COUNT; ++i)
    Copy_String_Bounded(Catalogue_Grade_List[i], Rows[i] < 0 ? "---" : Get_Steel_Grade_Name(Rows[i]),
                        CATALOGUE_GRADE_NAME_SIZE);
}

static void Fill_List_Texts(void) {
  if (List_Texts_Filled) return;
  List_Texts_Filled = 1;
  for (int g = 0; g < MATERIAL_GRADE_COUNT; ++g)
    Copy_String_Bounded(Grade_Texts[g], Get_Material_Grade_Name(0, g), LIST_TEXT_SIZE);
  for (int a = 0; a < ALLOY_COUNT; ++a) Copy_String_Bounded(Alloy_Texts[a], Get_Alu_Alloy_Name(a), LIST_TEXT_SIZE);
}

static int In_Ranges(int n, std::initializer_list<int> bounds) {
  for (auto it = bounds.begin(); it != bounds.end(); it += 2)
    if (n >= it[0] && n <= it[1]) return 1;
  return 0;
}

// Alternate colours mark the groups of grades and alloys; the separators
// of the catalogue list are red.
static int Entry_Colour(int kind, int i) {
  const SketchPalette& p = Sketch_Palette;
  if (kind == MATERIAL_KIND_GRADE_TABLE) return In_Ranges(i, {4, 7, 12, 14, 18, 21}) ? p.brown : p.green;
  if (kind == MATERIAL_KIND_CATALOGUE) return i == 3 || i == 7 ? p.red : In_Ranges(i, {4, 6}) ? p.brown : p.green;
  return In_Ranges(i, {4, 7, 12, 16, 21, 23, 30, 35, 39, 44, 47, 50, 54, 54, 57, 63, 68, 74, 80, 80, 89, 91, 93, 94})
             ? p.brown
             : p.green;
}

// The list of a kind; null for kinds without one.  The grade list offers
// rows 0 to 25; a stored grade of a later row of the table (position) is
// kept: the list then holds the whole table, so that the grade is shown as
// it is and not reset to the first entry (a stainless 1.4301 with its
// 210 N/mm² silently turned into S235).
static const ViewAreaChoiceEntry* List_Entries(int kind, int editable, int position, int* count) {
  static_assert(int(MATERIAL_GRADE_COUNT) <= int(ALLOY_COUNT));
  Fill_List_Texts();
  Init_Catalogue_Grade_List();
  const char* texts[ALLOY_COUNT];
  if (kind == MATERIAL_KIND_GRADE_TABLE) {
    *count = position >= MATERIAL_EDITOR_GRADES ? MATERIAL_GRADE_COUNT : MATERIAL_EDITOR_GRADES;
    for (int i = 0; i < *count; ++i) texts[i] = Grade_Texts[i];
  } else if (kind == MATERIAL_KIND_CATALOGUE) {
    *count = CATALOGUE_GRADE_LIST_COUNT;
    for (int i = 0; i < *count; ++i) texts[i] = Catalogue_Grade_List[i];
  } else if (kind == MATERIAL_KIND_ALUMINIUM) {
    *count = ALLOY_COUNT;
    for (int i = 0; i < *count; ++i) texts[i] = Alloy_Texts[i];
  } else {
    return nullptr;
  }
  ViewAreaChoiceEntry* entries = Entries[kind][editable ? 1 : 0];
  for (int i = 0; i < *count; ++i) {
    const int empty = texts[i][0] == '\0';
    entries[i].text = empty ? "-----" : texts[i];
    entries[i].colour = editable && !empty ? Entry_Colour(kind, i) : Sketch_Palette.light_grey192;
  }
  return entries;
}

// The slot of this editor, following its record where needed; null beyond
// the slots of a page (the list then edits the record's grade directly).
static GradeSlot* Editor_Slot(const MaterialRecord* m) {
  if (Editor_Counter < 0 || Editor_Counter >= GRADE_EDITOR_SLOTS) return nullptr;
  GradeSlot* s = &Slots[Editor_Counter];
  if (!s->initialised || s->owner != m || s->written != m->grade) {
    s->position = Map_Material_Grade_to_List_Position(m->grade);
    s->initialised = 1;
  }
  s->owner = m;
  return s;
}

/* ---- value rows ---- */

struct GradeEditor {
  int slot, x, h, d;
  int editable;
  int label_colour;  // labels and symbols of the value rows
  int unit_colour;
  int* enabled;      // the fields' entry
};

// One value row: label, symbol with subscript, field, unit; returns the next y.
static int Value_Row(const GradeEditor& e, int y, const char* label, const char* symbol, int symbol_x,
                     const char* subscript, int subscript_x, double* value, const char* format, int field_x,
                     int field_colour, double* (*clamp)(double*), const char* unit) {
  const SketchPalette& p = Sketch_Palette;
  Add_Text_Item_to_Area(e.slot, e.x + 20, y, label, p.normal_font, e.label_colour, 0);
  Add_Text_Item_to_Area(e.slot, e.x + symbol_x, y, symbol, p.normal_font, e.label_colour, 0);
  if (subscript) Add_Text_Item_to_Area(e.slot, e.x + subscript_x, y + 2, subscript, p.small_font, e.label_colour, 0);
  Add_Float_Field_to_Area(e.slot, e.x + field_x, y, value, format, p.normal_font, field_colour, e.enabled);
  Set_Value_Callback_to_Last_Item(e.slot, clamp);
  if (unit) Add_Text_Item_to_Area(e.slot, e.x + 245, y, unit, p.normal_font, e.unit_colour, 0);
  return y + e.h;
}

static int Strength_Row(const GradeEditor& e, int y, const char* label, const char* subscript, double* value,
                        int red, double* (*callback)(double*) = Clamp_Strength) {
  return Value_Row(e, y, label, "f", 145, subscript, 151, value, "%6.1f", 180,
                   red ? Sketch_Palette.red : e.label_colour, callback, "N/mm²"_cp);
}

static int Exceeds(double fy, double fu) { return fy > fu + Strength_Tolerance; }

// Value callback of the one pair: kept within its bounds; a strength the
// user changed holds for every thickness range.  The ranges keep their own
// values until then, as the record holds them.
static double* Pair_Strength_Edited(double* value) {
  Clamp_Strength(value);
  for (int i = 0; i < Editor_Counter && i < GRADE_EDITOR_SLOTS; ++i) {
    const ShownPair& shown = Pairs[i];
    MaterialRecord* m = shown.m;
    if (!m) continue;
    if (value == &m->fy40 && *value != shown.fy40) m->fy80 = m->fyOver80 = *value;
    if (value == &m->fu40 && *value != shown.fu40) m->fu80 = m->fuOver80 = *value;
  }
  return value;
}

// One pair of strengths that holds for every thickness.
static int Single_Pair(const GradeEditor& e, MaterialRecord* m, int y) {
  m->fy = m->fy40;
  m->fu = m->fu40;
  if (Editor_Counter >= 0 && Editor_Counter < GRADE_EDITOR_SLOTS) Pairs[Editor_Counter] = {m, m->fy40, m->fu40};
  const char* yield = m->kind == MATERIAL_KIND_ALUMINIUM ? "0,2%-Dehngrenze" : "char. Streckgrenze";
  y = Strength_Row(e, y, yield, m->kind == MATERIAL_KIND_ALUMINIUM ? "o" : "y", &m->fy40, 0, Pair_Strength_Edited);
  return Strength_Row(e, y, "char. Zugfestigkeit", "u", &m->fu40, Exceeds(m->fy, m->fu), Pair_Strength_Edited);
}

// Three pairs by thickness range, each with its remark 12 pixels below it
// and d pixels above the next pair.
static int Pairs_By_Thickness(const GradeEditor& e, MaterialRecord* m, int y) {
  const struct {
    const char* fy_sub;
    const char* fu_sub;
    double* fy;
    double* fu;
    const char* remark;
  } pairs[] = {
      {"y,40", "u,40", &m->fy40, &m->fu40, "für Blechdicke max t " WINDOW_LESS_EQUAL " 40 mm"_cp},
      {"y,80", "u,80", &m->fy80, &m->fu80, "für Blechdicke 40 mm < max t " WINDOW_LESS_EQUAL " 80 mm"_cp},
      {"y," WINDOW_INFINITY ""_cp, "u," WINDOW_INFINITY ""_cp, &m->fyOver80, &m->fuOver80,
       "für Blechdicke max t > 80 mm"_cp},
  };
  const int remark_colour = e.editable ? Sketch_Palette.blue : e.label_colour;
  for (const auto& pair : pairs) {
    y = Strength_Row(e, y, "char. Streckgrenze", pair.fy_sub, pair.fy, 0);
    y = Strength_Row(e, y, "char. Zugfestigkeit", pair.fu_sub, pair.fu, Exceeds(*pair.fy, *pair.fu));
    const int remark_y = y - e.h + 12;
    Add_Text_Item_to_Area(e.slot, e.x + 20, remark_y, pair.remark, Sketch_Palette.small_font, remark_colour, 0);
    y = remark_y + e.d;
  }
  return y;
}

static void Add_Grade_Fields(MaterialRecord* m, int slot, int x, int* y, int h, int d, int editable, int colour,
                             int flags, int by_thickness) {
  if (!m || !y) return;
  const SketchPalette& p = Sketch_Palette;
  const int label_colour = editable ? colour : p.light_grey192;
  int line = *y;
  if (Editor_Counter >= 0 && Editor_Counter < GRADE_EDITOR_SLOTS) Pairs[Editor_Counter] = ShownPair{};
  // The list.
  GradeSlot* s = m->kind == MATERIAL_KIND_GRADE_TABLE ? Editor_Slot(m) : nullptr;
  int count = 0;
  const ViewAreaChoiceEntry* entries = List_Entries(m->kind, editable, s ? s->position : m->grade, &count);
  Add_Text_Item_to_Area(slot, x, line, m->kind == MATERIAL_KIND_ALUMINIUM ? "Legierung" : "Stahlsorte",
                        p.normal_font, label_colour, 0);
  int* list_enabled = Take_PS_Field_Id(editable && !m->userDefined ? p.on_value : p.off_value);
  if (entries) {
    const int width = m->kind == MATERIAL_KIND_ALUMINIUM ? 16 : 12;
    Add_Choice_List_to_Area(slot, x + 80, line, entries, p.normal_font, width, count, s ? &s->position : &m->grade,
                            list_enabled);
  }
  if (s) m->grade = s->written = s->position;
  int* enabled = Take_PS_Field_Id(editable ? p.on_value : p.off_value);
  Add_Check_Item_to_Area(slot, x + (m->kind == MATERIAL_KIND_ALUMINIUM ? 265 : 242), line, "Vorgabe", p.normal_font,
                         label_colour, &m->userDefined, enabled);
  // The designation.
  line += h;
  Add_Text_Item_to_Area(slot, x, line, "Kennung", p.normal_font, label_colour, 0);
  Pad_String(m->label, MATERIAL_LABEL_LENGTH + 1);  // the field edits this many characters
  Add_Text_Field_to_Area(slot, x + 80, line, m->label, p.normal_font, label_colour, enabled);
  Set_Text_Field_Max_Length(slot, LABEL_EDIT_LENGTH);
  line += h;
  // The user's values.
  if (m->userDefined) {
    const GradeEditor e{slot, x, h, d, editable, editable ? colour : p.grey130,
                        editable ? p.grey160 : p.light_grey192, enabled};
    const int steel = m->kind != MATERIAL_KIND_ALUMINIUM;
    if (by_thickness && steel && m->grade >= 0 && m->grade < MATERIAL_EDITOR_GRADES)
      line = Pairs_By_Thickness(e, m, line);
    else
      line = Single_Pair(e, m, line);
    if (flags & GRADE_FIELD_E)
      line = Value_Row(e, line, "E-Modul", "E", 145, nullptr, 0, &m->E, "%8.1f", 164, e.label_colour,
                       Clamp_Modulus, "N/mm²"_cp);
    if (flags & GRADE_FIELD_BETAW)
      line = Value_Row(e, line, "Korrelationsbeiwert", OLI_BETA ""_cp, 145, "w", 153, &m->betaW, "%6.2f", 180, e.label_colour,
                       Clamp_Zero_to_One, nullptr);
    if (flags & GRADE_FIELD_ALPHAT) {
      Add_Text_Item_to_Area(slot, x + 258, line - 6, "-5", p.small_font, e.unit_colour, 0);
      line = Value_Row(e, line, "Temperaturkoeffizient", OLI_ALPHA ""_cp, 155, "T", 163, &m->alphaT, "%6.2f", 180,
                       e.label_colour, Clamp_Expansion, "10   1/K");
    }
  }
  Take_PS_Field_Id(editable ? p.on_value : p.off_value);
  ++Editor_Counter;
  *y = line;
}

void Add_Steel_Grade_Fields_to_PS(MaterialRecord* m, int slot, int x, int* y, int h, int d, int, int editable,
                                  int colour, int flags) {
  Add_Grade_Fields(m, slot, x, y, h, d, editable, colour, flags, 0);
}

void Add_Steel_Grade_Fields_by_Thickness_to_PS(MaterialRecord* m, int slot, int x, int* y, int h, int d, int,
                                               int editable, int colour, int flags) {
  Add_Grade_Fields(m, slot, x, y, h, d, editable, colour, flags, 1);
}
