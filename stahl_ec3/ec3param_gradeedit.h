// The material grade editor: the input items of one MaterialRecord in a
// view area of a sheet page (the grade list "Stahlsorte" or "Legierung",
// "Vorgabe" for values of the user's own, the designation "Kennung" and,
// with user values, the strengths and optionally E, betaW and alphaT).
// The items edit the record in place; the page updates the record after
// the user's change (Update_Material_Record).
#pragma once

#include "stahl_ec3/ec3param_material.h"

enum {
  GRADE_EDITOR_SLOTS = 30,       // grade editors on one page
  CATALOGUE_GRADE_LIST_COUNT = 11,
  CATALOGUE_GRADE_NAME_SIZE = 16,
};

// Extra fields with user values (the bits of PlateFieldFlags).
enum { GRADE_FIELD_BETAW = 0x02, GRADE_FIELD_E = 0x04, GRADE_FIELD_ALPHAT = 0x80 };

// The list of kind-1 materials: catalogue grades by module grade number,
// with "---" at the positions 3 and 7 (filled by Init_Catalogue_Grade_List).
extern char Catalogue_Grade_List[CATALOGUE_GRADE_LIST_COUNT][CATALOGUE_GRADE_NAME_SIZE];

// Adds the items from *y on (line height h, remark spacing d; the seventh
// argument is not used) and stores the next free y through y.  colour is
// the text colour while editable.
void Add_Steel_Grade_Fields_to_PS(MaterialRecord* m, int slot, int x, int* y, int h, int d, int unused,
                                  int editable, int colour, int flags);
// The same with user strengths per thickness range for steel grades.
void Add_Steel_Grade_Fields_by_Thickness_to_PS(MaterialRecord* m, int slot, int x, int* y, int h, int d,
                                               int unused, int editable, int colour, int flags);
// The page builder numbers its grade editors from this value (0 before
// every build).
void Set_Grade_Editor_Counter(int value);
// Fills Catalogue_Grade_List on its first call.
void Init_Catalogue_Grade_List(void);
// The list position of a grade of the module's table: the grade for every
// grade of the table (0 to MATERIAL_GRADE_COUNT - 1), -1 otherwise.
int Map_Material_Grade_to_List_Position(int grade);
// Test fixtures: every editor slot uninitialised, as at program start.
void Restart_Grade_Editors(void);
