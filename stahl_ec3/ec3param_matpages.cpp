// Material pick lists, grade selectors and the parameter pages and sheets
// of concrete and reinforcing steel.
#include "stahl_ec3/ec3param_matpages.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/countmem.h"
#include "jovlib/olifont.h"
#include "widgets/formfield.h"
#include "widgets/formsheet.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// Builds grade pick lists as parallel arrays of text, colour, kind and code, and adds them to form
// pages as choice fields and selectors. For the "frei" entry a selector shows the material's
// parameter fields in place or, when link_mode is nonzero, a blue link. A clicked link stores its
// record in concrete_link or steel_link, and the next build of the selector for that same record
// opens the parameter sheet. Each sheet is described once, on first use, and runs over the record,
// which is restored when the sheet is cancelled; its page builder finds the record through
// edited_concrete or edited_steel.
enum { CONCRETE_ROOM = 35, OLD_CONCRETE_COUNT = 5, LABEL_COLUMN = 75, ROW = 23 };

static const char SEPARATOR_TEXT[] = "-------";
static const char FREE_TEXT[] = "frei";
static const char* const Old_Concretes[OLD_CONCRETE_COUNT] = {"B15", "B25", "B35", "B45", "B55"};
static const char* const Concretes[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                        "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                        "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
static const char* const Lightweights[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                           "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                           "LC50/55", "LC55/60", "LC60/66"};
static const char* const Old_Steels[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
// The literal goes through the _cp conversion of host/cp850.h, like every other text here that
// holds non-ASCII letters.
static const char* const UNIT_STRESS = "MN/m²"_cp;
// Units and symbols built from single font codes end with an explicit terminator, so they can be
// passed wherever a text is expected.
static const char UNIT_DENSITY[] = {'k', 'g', '/', 'm', OLI_FONT_CUBED, '\0'};
static const char UNIT_PER_MILLE[] = {OLI_FONT_PER_MILLE, '\0'};
static const char SYMBOL_ALPHA[] = {OLI_FONT_ALPHA, '\0'};
static const char SYMBOL_EPSILON[] = {OLI_FONT_EPSILON, '\0'};

// Read at every selector build, so a change made with Set_Material_Link_Mode shows on the next
// page build.
static int link_mode = 0;

// --- Pick lists ----------------------------------------------------------------------------------

static PickList* New_Pick_List(int mode, int capacity, int stride) {
  auto* list = static_cast<PickList*>(Realloc_Counted_Memory(nullptr, sizeof(PickList), 1));
  list->mode = mode;
  list->capacity = capacity;
  list->stride = stride;
  // Entry i keeps its text at texts + i * stride, and the other three arrays hold one int per
  // entry, up to capacity entries.
  list->texts = static_cast<char*>(Realloc_Counted_Memory(nullptr, size_t(capacity) * size_t(stride), 1));
  list->colours = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(capacity), 1));
  list->flags = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(capacity), 1));
  list->codes = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(capacity), 1));
  return list;
}

static void Append(PickList* list, const char* text, int colour, int flags, int code) {
  // In a release build the assert is gone, so a full list drops the entry without notice. A text
  // of stride or more characters is cut to stride - 1 characters. Every name here fits: "C100/115"
  // is 8 characters against a concrete stride of 9, and "BSt 220/340" is 11 against a steel stride
  // of 13.
  assert(list->count < list->capacity && std::strlen(text) < size_t(list->stride));
  if (list->count >= list->capacity) return;
  const int i = list->count++;
  std::strncpy(list->texts + size_t(i) * size_t(list->stride), text, size_t(list->stride) - 1);
  list->colours[i] = colour;
  list->flags[i] = flags;
  list->codes[i] = code;
}

static void Append_Separator(PickList* list) {
  // A separator gets the orange colour, the kind PICK_SEPARATOR and code -1; Entry_Above moves an
  // index off it.
  Append(list, SEPARATOR_TEXT, Nearest_RGB_Color(234, 164, 0), PICK_SEPARATOR, -1);
}

PickList* Create_Concrete_Pick_List(int mode, int creation_flags) {
  // The capacity is exactly the largest list: 5 old classes + separator + 15 classes + separator +
  // 11 lightweight + separator + "frei" = 35. Mode 0 without PICK_WITH_OLD_CLASSES returns an
  // empty list.
  PickList* list = New_Pick_List(mode, mode == 0 ? OLD_CONCRETE_COUNT : CONCRETE_ROOM, PICK_CONCRETE_STRIDE);
  list->with_factor_line = (creation_flags & PICK_WITH_FACTOR_LINE) != 0;
  const bool old = (creation_flags & PICK_WITH_OLD_CLASSES) != 0;
  if (old)
    for (int i = 0; i < OLD_CONCRETE_COUNT; ++i)
      Append(list, Old_Concretes[i], Nearest_RGB_Color(0, 164, 0), PICK_OLD_CONCRETE, i);
  if (mode == 0) return list;
  if (old) Append_Separator(list);
  // Old classes take codes 0 to 4 and normal classes 5 to 19, so "frei" with
  // PICK_FREE_CONCRETE_CODE 20 comes right after them.
  int code = OLD_CONCRETE_COUNT;
  for (const char* name : Concretes) Append(list, name, Nearest_RGB_Color(0, 0, 0), 0, code++);
  if (creation_flags & PICK_WITH_LIGHTWEIGHT) {
    Append_Separator(list);
    // Lightweight codes restart at 5, so LC12/13 shares code 5 with C12/15; only the
    // PICK_LIGHTWEIGHT kind tells them apart.
    code = OLD_CONCRETE_COUNT;
    for (const char* name : Lightweights)
      Append(list, name, Nearest_RGB_Color(155, 126, 66), PICK_LIGHTWEIGHT, code++);
  }
  if (creation_flags & PICK_WITH_FREE) {
    Append_Separator(list);
    Append(list, FREE_TEXT, Nearest_RGB_Color(0, 0, 255), PICK_FREE_CONCRETE, PICK_FREE_CONCRETE_CODE);
  }
  return list;
}

PickList* Create_Rebar_Steel_Pick_List(int mode) {
  // Eight is the full list: 3 old + separator + 2 + separator + "frei". The codes are 0 to 2 for
  // the old steels, 3 and 4 for the newer two, and 5 for "frei", which matches
  // PICK_FREE_STEEL_CODE.
  PickList* list = New_Pick_List(mode, 8, PICK_STEEL_STRIDE);
  int code = 0;
  for (const char* name : Old_Steels) Append(list, name, Nearest_RGB_Color(0, 164, 0), PICK_OLD_STEEL, code++);
  if (mode == 0) return list;
  Append_Separator(list);
  Append(list, mode == 2 ? "B500A" : "BSt 500 (A)", Nearest_RGB_Color(0, 0, 0), 0, code++);
  Append(list, mode == 2 ? "B500B" : "BSt 500 (B)", Nearest_RGB_Color(0, 0, 0), 0, code++);
  Append_Separator(list);
  Append(list, FREE_TEXT, Nearest_RGB_Color(0, 0, 255), PICK_FREE_STEEL, PICK_FREE_STEEL_CODE);
  return list;
}

int Find_Pick_List_Entry(const PickList* list, int code, int mask) {
  for (int i = 0; list && i < list->count; ++i)
    if (list->codes[i] == code && (mask == 0 || (list->flags[i] & mask) != 0)) return i;
  // A miss and a null list both give 0, the same value as a match on the first entry, so an
  // unknown code selects the first entry.
  return 0;
}

// The index moved up off separators (to 0 at most) and into the list.
static int Entry_Above(const PickList* list, int index) {
  // The index is clamped into 0..count-1 and then walked up past separators. For example, with old
  // classes 0 to 4 and a separator at 5, index 5 becomes 4. A separator at index 0 stays 0.
  if (index >= list->count) index = list->count - 1;
  if (index < 0) index = 0;
  while (index > 0 && (list->flags[index] & PICK_SEPARATOR)) --index;
  return index;
}

int Get_Pick_List_Entry(const PickList* list, int index, int* code, int* flags) {
  const bool inside = list && index >= 0 && index < list->count;
  // The range test uses the index given; the entry read and the index returned are the ones
  // Entry_Above moved to.
  if (inside) index = Entry_Above(list, index);
  if (code) *code = inside ? list->codes[index] : -1;
  if (flags) *flags = inside ? list->flags[index] : 0;
  return inside ? index : -1;
}

void Free_Pick_List(PickList* list) {
  if (!list) return;
  Free_And_Null(&list->texts);
  Free_And_Null(&list->colours);
  Free_And_Null(&list->flags);
  Free_And_Null(&list->codes);
  // The four arrays go first and the struct last, since they are reached through it.
  Free_And_Null(&list);
}

void Set_Material_Link_Mode(int value) { link_mode = value; }

// --- Choice fields and selectors ------------------------------------------------------------

static int on = 1;

int Add_Form_Pick_List(int x, int y, const PickList* list, int* index, int* state) {
  // A null or empty list adds no field and returns 0. Otherwise the moved index is written back
  // before the choice field binds it, so the field never starts on a separator.
  if (!list || list->count < 1 || !index) return 0;
  *index = Entry_Above(list, *index);
  return Add_Form_Choice_List(x, y, list->texts, list->colours, list->stride, list->count, index, state);
}

// A label with the soft shadow in black.
static void Shadow_Label(int x, int y, const char* text) {
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
  Add_Form_Shadow_Text(x, y, text, &on);
}

// The area and the last int are ignored, and the result is 0 whatever height the list takes.
int Add_Concrete_Grade_Choice(int, int x, int y, int, const PickList* list, int* index) {
  Shadow_Label(x, y, "Betongüte"_cp);
  Add_Form_Pick_List(x + LABEL_COLUMN, y, list, index, &on);
  return 0;
}

int Add_Steel_Grade_Choice(int, int x, int y, int, const PickList* list, int* index) {
  Shadow_Label(x, y, "Stahlgüte"_cp);
  Add_Form_Pick_List(x + LABEL_COLUMN, y, list, index, &on);
  return 0;
}

// Where a link clicked in the last page build stored its data: the record
// whose parameter sheet is to open.
static void* concrete_link = nullptr;
// Steel counterpart of concrete_link, filled by the link in Add_Steel_Grade_Selector.
static void* steel_link = nullptr;

// The link in blue; the text colour goes back to black.
static void Link(int x, int y, const char* text, void* data, void** result) {
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 255));
  Add_Form_Hot_Text(x, y, text, data, result, &on);
  // Reset so that texts added after the link are black again.
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
}

// A unit 3 pixels behind a field that ends at x.
static void Unit(int x, int y, const char* unit) { Add_Form_Text(x + 3, y, unit, &on); }

int Add_Concrete_Grade_Selector(int area, int x, int y, ConcreteClassRecord* record,
                                const PickList* list, int* index) {
  if (!record || !list || !index) return 0;
  // The pointer is cleared before the sheet runs, so a click opens the sheet only once. The sheet
  // runs before the list is added, so the list shows the values confirmed there.
  if (concrete_link == record) {
    concrete_link = nullptr;
    Edit_Concrete_Parameters(record);
  }
  Add_Form_Pick_List(x, y, list, index, &on);
  int code = -1, kind = 0;
  // The code and kind are read after the choice field has moved the index, so a separator stands
  // for the entry above it.
  Get_Pick_List_Entry(list, *index, &code, &kind);
  int height = 0;
  if (code == PICK_FREE_CONCRETE_CODE && (kind & PICK_FREE_CONCRETE)) {
    // The fields start 34 pixels above the list. Their first row sits at y + 57 inside the block,
    // so it lands at y - 34 + 57 = y + 23, one ROW below the list. The block includes its own
    // alpha c row, so the factor line is not added.
    if (link_mode == 0) return Add_Concrete_Parameter_Fields(area, x - LABEL_COLUMN, y - 34, record);
    Link(x - LABEL_COLUMN, y + ROW, "-> Betonparameter definieren", record, &concrete_link);
    height = ROW;
  } else if (kind & PICK_LIGHTWEIGHT) {
    Add_Form_Text(x - LABEL_COLUMN, y + ROW, "Rohdichte", &on);
    // The unit is placed after the field's returned width, which lines it up with the field's end.
    Unit(x + Add_Form_Density_Field(x, y + ROW, &record->density, &on), y + ROW, UNIT_DENSITY);
    height = ROW;
  }
  if (!list->with_factor_line) return height;
  // The factor line goes below whatever was added. For a lightweight class it sits at y + 46, and
  // the height returned is 46.
  height += ROW;
  Add_Form_Indexed_Text(x - LABEL_COLUMN, y + height, SYMBOL_ALPHA, "c", &on);
  Add_Form_Float_Field(x, y + height, &record->alpha, 1, 8, 3, &on);
  return height;
}

int Add_Labelled_Concrete_Grade_Selector(int area, int x, int y, ConcreteClassRecord* record,
                                         const PickList* list, int* index) {
  Shadow_Label(x, y, "Betongüte"_cp);
  // The selector is shifted right by LABEL_COLUMN, so its own labels, placed LABEL_COLUMN left of
  // the list, line up under this label at x.
  return Add_Concrete_Grade_Selector(area, x + LABEL_COLUMN, y, record, list, index);
}

int Add_Steel_Grade_Selector(int area, int x, int y, SteelClassRecord* record,
                             const PickList* list, int* index) {
  if (!record || !list || !index) return 0;
  if (steel_link == record) {
    steel_link = nullptr;
    Edit_Steel_Parameters(record);
  }
  Shadow_Label(x, y, "Stahlgüte"_cp);
  Add_Form_Pick_List(x + LABEL_COLUMN, y, list, index, &on);
  int code = -1;
  Get_Pick_List_Entry(list, *index, &code, nullptr);
  // Only the code is tested: the steel codes are 0 to 5, and only "frei" carries 5.
  if (code != PICK_FREE_STEEL_CODE) return 0;
  // The steel fields take the same x and y; their rows start at y + 23, one ROW under the list.
  if (link_mode == 0) return Add_Steel_Parameter_Fields(area, x, y, record);
  Link(x, y + ROW, "-> Stahlparameter definieren", record, &steel_link);
  return ROW;
}

// --- Parameter pages ---------------------------------------------------------------------------

// A row of the parameter pages: the symbol with its index at x, the field
// in the column at x + 75 and the unit behind it.
static void Parameter_Row(int x, int y, const char* symbol, const char* index, double* value,
                          double factor, int decimals, const char* unit, int* state) {
  Add_Form_Indexed_Text(x, y, symbol, index, &on);
  const int width = Add_Form_Float_Field(x + LABEL_COLUMN, y, value, factor, 8, decimals, state);
  // The unit follows the field's returned width; rows without a unit end at the field.
  if (unit) Unit(x + LABEL_COLUMN + width, y, unit);
}

// The minus sign before a strain shown as a positive number.
static void Minus_Sign(int x, int y) {
  // Two hyphens three pixels apart at x + 65 and x + 68 give a wider minus sign just left of the
  // field column at x + 75.
  Add_Form_Text(x + 65, y, "-", &on);
  Add_Form_Text(x + 68, y, "-", &on);
}

int Add_Concrete_Parameter_Fields(int area, int x, int y, ConcreteClassRecord* record) {
  if (!record) return 0;
  Add_Picture_Item_to_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                           Nearest_RGB_Color(239, 253, 238));
  Add_Form_Text(x, y + 57, "Rohdichte", &on);
  Unit(x + LABEL_COLUMN + Add_Form_Density_Field(x + LABEL_COLUMN, y + 57, &record->density, &on), y + 57,
       UNIT_DENSITY);
  Parameter_Row(x, y + 80, SYMBOL_ALPHA, "c", &record->alpha, 1, 3, nullptr, &on);
  Parameter_Row(x, y + 103, "f", "ck", &record->fck, 0.001, 2, UNIT_STRESS, &on);
  Minus_Sign(x, y + 126);
  // With factor -1000 the stored strain is shown in per mille with its sign flipped, and
  // Minus_Sign puts the minus back in front.
  Parameter_Row(x, y + 126, SYMBOL_EPSILON, "c2", &record->eps_c2, -1000, 3, UNIT_PER_MILLE, &on);
  Minus_Sign(x, y + 149);
  Parameter_Row(x, y + 149, SYMBOL_EPSILON, "c2u", &record->eps_c2u, -1000, 3, UNIT_PER_MILLE, &on);
  Parameter_Row(x, y + 172, "n", "c", &record->n, 1, 2, nullptr, &on);
  // The automatic modulus follows the strength as shown, in the units of
  // the open sheet (the modulus is scaled when its field binds it).
  static int read_only = -1;
  if (record->flag) {
    const double fck = record->fck / Get_Form_Display_Factor(&record->fck);
    record->Ecm = Concrete_Ecm(fck) * Get_Form_Display_Factor(&record->Ecm);
  }
  Add_Form_Indexed_Text(x, y + 207, "E", "cm", &on);
  const int end = x + LABEL_COLUMN +
                  Add_Form_Float_Field(x + LABEL_COLUMN, y + 207, &record->Ecm, 0.001, 8, 1,
                                       record->flag ? &read_only : &on);
  const int unit = Add_Form_Text(end + 3, y + 207, UNIT_STRESS, &on);
  Add_Form_Check_Box(end + 3 + unit + 10, y + 207, "E-Modul automatisch ermitteln", &record->flag, &on);
  // The height is fixed. Measured from the selector's y, from which the block starts 34 pixels
  // higher, the last row lies at y + 173.
  return 183;
}

int Add_Steel_Parameter_Fields(int area, int x, int y, SteelClassRecord* record) {
  if (!record) return 0;
  Add_Picture_Item_to_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                           Nearest_RGB_Color(239, 253, 238));
  Parameter_Row(x, y + 23, "f", "yk", &record->fyk, 0.001, 2, UNIT_STRESS, &on);
  Parameter_Row(x, y + 46, "f", "tk", &record->ftk, 0.001, 2, UNIT_STRESS, &on);
  Parameter_Row(x, y + 69, SYMBOL_EPSILON, "su", &record->eps_uk, 1000, 3, UNIT_PER_MILLE, &on);
  Parameter_Row(x, y + 92, "E", "s", &record->Es, 0.001, 1, UNIT_STRESS, &on);
  // Fixed height: the rows run from y + 23 to y + 92.
  return 107;
}

// --- Parameter sheets --------------------------------------------------------------------------

static RegisterTableSheet concrete_sheet, steel_sheet;
static RegisterTablePage concrete_page, steel_page;
// These flags make Describe run only at the first edit of each material.
static bool concrete_described = false, steel_described = false;
static ConcreteClassRecord* edited_concrete = nullptr;
// page_build receives only the area and an int, so the page builders find the record being edited
// through these pointers.
static SteelClassRecord* edited_steel = nullptr;

static void Build_Concrete_Page(int area, int) { Add_Concrete_Parameter_Fields(area, 20, 0, edited_concrete); }
// The concrete page starts at y 0 because its rows begin 57 pixels down; the steel rows begin 23
// pixels down, so that page starts at 15.
static void Build_Steel_Page(int area, int) { Add_Steel_Parameter_Fields(area, 20, 15, edited_steel); }

static void Describe(RegisterTableSheet* sheet, RegisterTablePage* page, const char* title,
                     int width, int height, const char* tab, void (*build)(int, int)) {
  Init_Register_Table_Sheet(sheet);
  Init_Register_Table_Pages(1, page);
  // snprintf cuts a title longer than the sheet's field.
  std::snprintf(sheet->title, sizeof sheet->title, "%s", title);
  sheet->content_width = width;
  sheet->content_height = height;
  std::snprintf(page->tab_title, sizeof page->tab_title, "%s", tab);
  page->page_build = build;
}

// Runs a parameter sheet over the record, which is put back to its start
// when the sheet is cancelled.
template <typename Record>
static int Run_Parameter_Sheet(Record* record, Record** edited, RegisterTableSheet* sheet,
                               RegisterTablePage* page) {
  // The snapshot is taken after Edit_* has reset the record, so a cancel leaves the reset values.
  const Record start = *record;
  // The previous pointer is kept and put back after the run, so a sheet opened during another edit
  // does not leave the outer builder without its record.
  Record* outer = *edited;
  *edited = record;
  const int result = Run_Form_Sheet(sheet, page);
  *edited = outer;
  // Only result 1 keeps the edits; any other result copies the snapshot back.
  if (result == 1) return 1;
  *record = start;
  return 0;
}

int Edit_Concrete_Parameters(ConcreteClassRecord* record) {
  if (!record) return 0;
  // The reset runs at every call, before Run_Parameter_Sheet takes its snapshot.
  Init_Concrete_Class(record, 3, 0, 2200);
  if (!concrete_described) {
    Describe(&concrete_sheet, &concrete_page, "Freie Definition des Betons", 440, 220,
             "Betonparameter", Build_Concrete_Page);
    concrete_described = true;
  }
  return Run_Parameter_Sheet(record, &edited_concrete, &concrete_sheet, &concrete_page);
}

int Edit_Steel_Parameters(SteelClassRecord* record) {
  if (!record) return 0;
  Init_Steel_Class(record, 0);
  if (!steel_described) {
    Describe(&steel_sheet, &steel_page, "Freie Definition des Stahls", 470, 170, "Stahlparameter",
             Build_Steel_Page);
    steel_described = true;
  }
  return Run_Parameter_Sheet(record, &edited_steel, &steel_sheet, &steel_page);
}
