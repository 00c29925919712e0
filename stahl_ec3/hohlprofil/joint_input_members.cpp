// The member blocks of the joint input page: the chord (or the frame
// corner's section with its angle and weld) and each brace with its
// profile, angle, weld, transverse distance and web stiffeners, and the
// carry-over that brings back the last library profile that fitted a
// member kind when the kind changes.
#include <cstdio>

#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_input_page_intern.h"
#include "stahl_ec3/profil_input.h"
#include "stahl_ec3/weld_editor.h"
#include "widgets/sketchpal.h"

static const int Allowed_CHS[] = {PROFILE_CHS, -1};
static const int Allowed_RHS[] = {PROFILE_RHS, -1};
static const int Allowed_Plate[] = {PROFILE_FLAT, -1};
static const int Allowed_IH[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};
static const int Allowed_Channel[] = {PROFILE_U, PROFILE_C, -1};
static const int Allowed_None[] = {-1};

static const int* Allowed_Types(int kind) {
  switch (kind) {
    case MEMBER_CHS: return Allowed_CHS;
    case MEMBER_RHS: return Allowed_RHS;
    case MEMBER_PLATE: return Allowed_Plate;
    case MEMBER_IH: return Allowed_IH;
    case MEMBER_CHANNEL: return Allowed_Channel;
    default: return Allowed_None;
  }
}

// Whether a profile type fits the row of last library profiles of a kind.
static bool Row_Accepts(int rowType, int type) {
  switch (rowType) {
    case PROFILE_CHS:
    case PROFILE_RHS: return type == rowType;
    case PROFILE_I: return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) != 0;
    case PROFILE_U: return Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type) != 0;
    default: return true;
  }
}

// A library profile that fits its kind becomes the kind's last one; one that
// does not (or is unnamed, or flagged by the normalisation) is replaced by
// it and the block is marked with "*" on its first line -- when the member
// adapts (its kind or the profile's source changed since the last build, or
// it appears): a profile read as the data file holds it stays as it is.
// The normalisation's flag is of the last pass, of the kind before when the
// kind changed: an adapting member is judged by its type and name alone.
static void Carry_Over_Library_Profile(const JointPageForm* f, ProfileRecord* p, int kind, int error, int y) {
  if (p->source != PROFILE_SOURCE_LIBRARY || kind < 0 || kind >= PAGE_MEMBER_KINDS) return;
  LibraryProfileRow* row = &Last_Library_Profile[kind];
  char copy[PROFILE_NAME_SIZE];
  Copy_String_Bounded(copy, p->name, PROFILE_NAME_SIZE);
  Remove_Blanks(copy);
  const bool adapts = Profile_Input_Adapts(p, Allowed_Types(kind)) != 0;
  if ((error == 0 || adapts) && copy[0] && Row_Accepts(row->type, p->type)) {
    Copy_String_Bounded(row->name, p->name, PROFILE_NAME_SIZE);
    row->type = p->type;
    return;
  }
  if (!adapts) return;
  Page_Text(f, f->half - 30 + f->x, y, "*", Sketch_Palette.normal_font_bold, Sketch_Palette.brown, 1);
  Copy_String_Bounded(p->name, row->name, PROFILE_NAME_SIZE);
  p->type = row->type;
}


static bool Is_Library_RHS(const ProfileRecord* p) {
  return p->source == PROFILE_SOURCE_LIBRARY && p->type == PROFILE_RHS;
}

static int Chord_Block(JointPageForm* f, int y) {
  JointRecord* j = f->joint;
  JointGeometryRecord* g = &j->geometry;
  const SketchPalette& s = Sketch_Palette;
  const int x = f->x;
  y += 10;
  Page_Text(f, x, y, g->jointType == JOINT_RE ? "Querschnitt" : "Gurt-Typ", s.normal_font_bold,
            Page_Label_Colour(f), 0);
  Add_Choice_List_to_Area(f->area, x + 97, y, f->chordKinds, s.normal_font, 10, PAGE_MEMBER_KINDS, &g->chordKind,
                          f->slot);
  y += f->step;
  const ViewAreaItem* start = Mark_View_Area_Items(f->area);
  Carry_Over_Library_Profile(f, &g->chord, g->chordKind, Joint_Input_State.chordError, y);
  if (g->chordKind == MEMBER_PLATE) g->chord.source = PROFILE_SOURCE_PARAMETRIC;
  const int top = y - 14;
  Add_Profile_Input_Items(&g->chord, f->area, x, &y, f->step, f->shortStep, f->width, f->editable,
                          Allowed_Types(g->chordKind), j->uniformGrade ? 0 : 7, 0, 0, 0, 1, "*** Gurt ***");
  if (Is_Library_RHS(&g->chord)) {
    Page_Check(f, x + 20, y, "um 90° gedreht"_cp, &g->chordTurned, 0);
    y += f->step;
  } else {
    g->chordTurned = 0;
  }
  Page_Block_Background(f, start, top, y - 14);
  return y + 10;
}

static int Frame_Corner_Items(JointPageForm* f, int y) {
  JointRecord* j = f->joint;
  JointGeometryRecord* g = &j->geometry;
  Page_Field_Line(f, f->x, y, Page_Standard_Columns, "Winkel", "\xB0", nullptr, &g->chordAngle, "%6.2f", "\xF8",
                  Clamp_Angle);
  y += f->step;
  if (!j->uniformWelds) {
    Page_Text(f, f->x, y, "Schweißnaht"_cp, Sketch_Palette.normal_font, Page_Label_Colour(f), 0);
    Add_Weld_Editor_to_PS(&g->chordWeld, f->area, f->x + 165, &y, f->step, f->shortStep, f->width, f->editable,
                          WELD_EDITOR_MEMBER);
    y += 2;
  }
  return y;
}

// Whether brace k (0-based) shows web stiffeners: an I-section chord of a
// plane T, Y or X joint, a plane K or N joint with a gap, or a spatial X.
static bool Shows_Stiffeners(const JointGeometryRecord* g) {
  if (g->chordKind != MEMBER_IH) return false;
  if (g->spatial) return g->jointType == JOINT_X;
  return g->jointType == JOINT_TY || g->jointType == JOINT_X || (g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap));
}

static int Brace_Block(JointPageForm* f, int y, int k, int n) {
  JointRecord* j = f->joint;
  JointGeometryRecord* g = &j->geometry;
  MemberRecord* b = &g->braces[k];
  const SketchPalette& s = Sketch_Palette;
  const int x = f->x, number = k + 1;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  if (k > 0) {
    y -= 8;
    Add_Line_Item_to_Area(f->area, x, y, x + 200, y, s.light_blue);
    y += f->step;
  }
  if (n > 1) {
    y -= f->step - f->shortStep;
    Page_Text(f, x, y, "Strebe", s.normal_font, s.blue, 0);
    Page_Text(f, x + 45, y, digits, s.normal_font, s.blue, 0);
    y += f->shortStep;
  }
  const ViewAreaItem* start = Mark_View_Area_Items(f->area);
  Carry_Over_Library_Profile(f, &b->profile, g->braceKind, Joint_Input_State.braceError[k], y);
  const int top = y - 14;
  char title[32];
  std::snprintf(title, sizeof title, "*** Strebe %d ***", number);
  Add_Profile_Input_Items(&b->profile, f->area, x, &y, f->step, f->shortStep, f->width, f->editable,
                          Allowed_Types(g->braceKind), j->uniformGrade ? 0 : 7, number, 0, 0, 1, title);
  if (Is_Library_RHS(&b->profile)) {
    Page_Check(f, x + 20, y, "um 90° gedreht"_cp, &b->turned, 0);
    y += f->step;
  }
  Page_Block_Background(f, start, top, y - 14);

  const bool fixed_angle = g->spatial && (g->jointType == JOINT_TY || g->jointType == JOINT_X ||
                                          (g->jointType == JOINT_KT && k == 2));
  Next_Page_Slot(f, !fixed_angle);
  Page_Field_Line(f, x, y, Page_Angle_Columns, "Winkel Gurt-Strebe", "\xB0", digits, &b->angle, "%6.2f", "\xF8",
                  Clamp_Angle);
  y += f->step;
  Next_Page_Slot(f, 1);
  if (!j->uniformWelds) {
    Page_Text(f, x, y, "Schweißnaht Strebe-Gurt"_cp, s.normal_font, Page_Label_Colour(f), 0);
    Add_Weld_Editor_to_PS(&b->weld, f->area, x + 165, &y, f->step, f->shortStep, f->width, f->editable,
                          WELD_EDITOR_MEMBER);
    y += 2;
  }
  if (g->spatial && g->chordKind == MEMBER_CHS && g->jointType != JOINT_X &&
      (g->jointType != JOINT_KT || k == 2)) {
    Next_Page_Slot(f, 0);  // a display of the computed distance
    Page_Field_Line(f, x, y, Page_Standard_Columns, "Querabstand der Streben", "g'", digits, &b->transverseDistance,
                    "%6.2f", "mm", nullptr);
    Page_Remark(f, y, "räumlich"_cp);
    y += f->step;
    Next_Page_Slot(f, 1);
  }
  if (Shows_Stiffeners(g)) {
    Page_Check(f, x + 20, y, "Stegsteifen", &b->stiffeners, 0);
    if (b->stiffeners) {
      Page_Field_Line(f, x, y, Page_Stiffener_Columns, "Blechdicke", "t", "s", &b->stiffenerThickness, "%6.1f", "mm",
                      Clamp_Size);
      if (!j->uniformWelds) {
        y += f->shortStep;
        Page_Field_Line(f, x, y, Page_Stiffener_Columns, "Schweißnahtdicke"_cp, "a", "s", &b->stiffenerWeld, "%6.1f",
                        "mm", Clamp_Size);
      }
    }
    y += f->step;
  }
  return y;
}

int Member_Items(JointPageForm* f, int y) {
  JointGeometryRecord* g = &f->joint->geometry;
  const SketchPalette& s = Sketch_Palette;
  const int x = f->x;
  y = Chord_Block(f, y);
  if (g->jointType == JOINT_RE) return Frame_Corner_Items(f, y);
  Page_Text(f, x, y, "Streben-Typ", s.normal_font_bold, Page_Label_Colour(f), 0);
  Add_Choice_List_to_Area(f->area, x + 97, y, f->braceKinds, s.normal_font, 10, PAGE_MEMBER_KINDS, &g->braceKind,
                          f->slot);
  const int n = g->braceCount < JOINT_BRACES ? g->braceCount : JOINT_BRACES;
  if (g->braceKind == MEMBER_PLATE) {
    Page_Option(f, x + 260, y, "quer", 1, &g->plateOrientation);
    Page_Option(f, x + 320, y, "längs"_cp, 0, &g->plateOrientation);
    for (int k = 0; k < n; ++k) g->braces[k].profile.source = PROFILE_SOURCE_PARAMETRIC;
  }
  y += f->step;
  for (int k = 0; k < n; ++k) y = Brace_Block(f, y, k, n);
  return y;
}
