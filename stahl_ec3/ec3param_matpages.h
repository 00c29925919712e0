// Concrete and reinforcing-steel inputs on form pages: pick lists of the
// grade names (with separators and "frei" for a material the user defines),
// grade selectors that show the list and, for "frei", the material's
// parameter fields in place or behind a link, and the two parameter sheets.
// The records and their values are those of ec3param_concrete.h.
//
// The page elements add to the current form area (widgets/formtext.h);
// their x, y are content pixels and their result the height they took.
#pragma once

#include "stahl_ec3/ec3param_concrete.h"

enum {
  PICK_CONCRETE_STRIDE = 9,
  PICK_STEEL_STRIDE = 13,
  // Creation flags of concrete lists.
  PICK_WITH_OLD_CLASSES = 1,
  PICK_WITH_LIGHTWEIGHT = 2,
  PICK_WITH_FREE = 4,
  PICK_WITH_FACTOR_LINE = 8,
  // Kinds of entries.
  PICK_OLD_CONCRETE = 1,
  PICK_LIGHTWEIGHT = 2,
  PICK_FREE_CONCRETE = 4,
  PICK_OLD_STEEL = 0x10,
  PICK_FREE_STEEL = 32,
  PICK_SEPARATOR = 0x1000,
  // Grade codes of "frei".
  PICK_FREE_CONCRETE_CODE = 20,
  PICK_FREE_STEEL_CODE = 5,
};

struct PickList {
  int mode;              // the variant given at creation
  int with_factor_line;  // concrete selector: the long-term coefficient below
  int count;
  int capacity;          // entries the arrays hold
  int stride;            // bytes per text
  char* texts;
  int* colours;          // host colour of each entry
  int* flags;            // kind of each entry
  int* codes;            // grade code, -1 for separators
};

// Mode 0: only the DIN classes (with creation flag 1); any other mode the
// whole list.  Null never: the counted allocator stops the program instead.
PickList* Create_Concrete_Pick_List(int mode, int creation_flags);
// Mode 0: the DIN grades only; mode 2 names the newer steels "B500A" and
// "B500B".
PickList* Create_Rebar_Steel_Pick_List(int mode);
// The first entry with the code (sharing a bit with the mask unless it is
// 0); 0 when there is none.
int Find_Pick_List_Entry(const PickList* list, int code, int mask);
// The entry's code and kind (flags may be null); a separator stands for the
// entry above it.  Returns the index of the entry read; code -1, flags 0
// and -1 for an index outside the list.
int Get_Pick_List_Entry(const PickList* list, int index, int* code, int* flags);
void Free_Pick_List(PickList* list);

// 0 shows the parameters of "frei" in place, nonzero a link to their sheet.
void Set_Material_Link_Mode(int value);

// The list as a choice field; the index is moved off separators first.
// Returns the field's width.
int Add_Form_Pick_List(int x, int y, const PickList* list, int* index, int* state);
// "Betongüte" or "Stahlgüte" and the list 75 pixels to the right; return 0.
int Add_Concrete_Grade_Choice(int unused, int x, int y, int unused_too, const PickList* list,
                              int* index);
int Add_Steel_Grade_Choice(int unused, int x, int y, int unused_too, const PickList* list,
                           int* index);
// The list at x, y (labels 75 pixels to the left) and what the chosen class
// needs: the parameters of "frei", the density of lightweight concrete.
int Add_Concrete_Grade_Selector(int area, int x, int y, ConcreteClassRecord* record,
                                const PickList* list, int* index);
int Add_Labelled_Concrete_Grade_Selector(int area, int x, int y, ConcreteClassRecord* record,
                                         const PickList* list, int* index);
int Add_Steel_Grade_Selector(int area, int x, int y, SteelClassRecord* record,
                             const PickList* list, int* index);
// The parameter fields of a material, with its stress-strain picture;
// return 183 and 107.
int Add_Concrete_Parameter_Fields(int area, int x, int y, ConcreteClassRecord* record);
int Add_Steel_Parameter_Fields(int area, int x, int y, SteelClassRecord* record);
// The parameter sheets.  The record starts from C25/30 (normal weight) or
// "BSt 500 (A)"; 1 confirmed, 0 cancelled (the record keeps that start).
int Edit_Concrete_Parameters(ConcreteClassRecord* record);
int Edit_Steel_Parameters(SteelClassRecord* record);
