// What the files of the joint input page share: the form being built, its
// item helpers and the last library profile of each member kind.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "widgets/viewarea.h"

enum { PAGE_MEMBER_KINDS = 5 };

// The form of one build: where it stands and the current group's enabled
// cell (Next_Page_Slot takes a new one).
struct JointPageForm {
  JointRecord* joint;
  int area, x, step, shortStep, width, half, editable;
  int* slot;
  int enabled;  // the current group reacts
  const ViewAreaChoiceEntry* chordKinds;
  const ViewAreaChoiceEntry* braceKinds;
};

// Offsets from the form's x of the parts of a numeric line.
struct PageColumns {
  int label, symbol, index, field, unit;
};

// The lines of the left column; the gap field is one character wider, the
// web-stiffener lines stand further right.
inline constexpr PageColumns Page_Standard_Columns = {0, 165, 173, 200, 265};
inline constexpr PageColumns Page_Angle_Columns = {0, 165, 175, 200, 265};
inline constexpr PageColumns Page_Gap_Columns = {0, 165, 173, 192, 265};
inline constexpr PageColumns Page_Stiffener_Columns = {100, 265, 273, 300, 365};

// The last library profile that fitted a member kind: its type and its
// blank-padded name.
struct LibraryProfileRow {
  int type;
  char name[PROFILE_NAME_SIZE];
};
extern LibraryProfileRow Last_Library_Profile[PAGE_MEMBER_KINDS];

void Next_Page_Slot(JointPageForm* f, int enabled);
// Black while the group reacts, else grey.
int Page_Label_Colour(const JointPageForm* f);
void Page_Text(const JointPageForm* f, int x, int y, const char* text, int font, int colour, int align);
// A check item at x, in the heading font when heading is set.
void Page_Check(const JointPageForm* f, int x, int y, const char* text, int* value, int heading);
void Page_Option(const JointPageForm* f, int x, int y, const char* text, int own, int* value);
// Brown, right-aligned at the left column's edge.
void Page_Remark(const JointPageForm* f, int y, const char* text);
// Label, symbol, index (2 pixels lower, small font), numeric field and
// unit of one line in the current group; a null text leaves its part out.
void Page_Field_Line(const JointPageForm* f, int x, int y, const PageColumns& c, const char* label,
                     const char* symbol, const char* index, double* value, const char* format, const char* unit,
                     ViewAreaRealPtrFct clamp);
// The background of a member block from top to bottom, put behind the
// items added since start (Mark_View_Area_Items before the block).
void Page_Block_Background(const JointPageForm* f, const ViewAreaItem* start, int top, int bottom);

// The chord block and the brace blocks of the left column from y on; the
// y below them.
int Member_Items(JointPageForm* f, int y);
