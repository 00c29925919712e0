// Joint input page (keeps the choice tables, the last library profile of
// each member kind and the two data requests).
#include "stahl_ec3/hohlprofil/joint_input_page.h"

#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/ec3param_factoredit.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "stahl_ec3/ec3param_plateedit.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_input_page_intern.h"
#include "stahl_ec3/hohlprofil/joint_sketch.h"
#include "stahl_ec3/weld_editor.h"
#include "widgets/actbutton.h"
#include "widgets/sketchpal.h"

// The two action buttons of the page write into these flags; Input_Page_Action_Hook acts on a flag
// only when it is exactly 1 and then resets it to 0.
JointPageRequests Joint_Page_Requests;

// Null until Set_Joint_Data_Exchange provides them, and null again after Restart_Joint_Input_Page.
static JointDataExchangeFct Import_Data, Export_Data;

// Either function may be null: the hook then drops that request instead of calling it.
void Set_Joint_Data_Exchange(JointDataExchangeFct importData, JointDataExchangeFct exportData) {
  Import_Data = importData;
  Export_Data = exportData;
}

// Runs the import before the export when both are requested in one pass. Each flag is cleared even
// when no function is set, so a request never stays pending into a later pass.
void Input_Page_Action_Hook(void) {
  if (Joint_Page_Requests.importData == 1 && Import_Data) Import_Data();
  Joint_Page_Requests.importData = 0;
  if (Joint_Page_Requests.exportData == 1 && Export_Data) Export_Data();
  Joint_Page_Requests.exportData = 0;
}

// Keeps the spatial angle between 60° and 90°; not-a-number becomes 90. Examples: 45 becomes 60,
// 120 becomes 90, and 75 stays. Returns the same pointer, as the field's value callback.
double* Clamp_Spatial_Angle(double* value) {
  if (std::isnan(*value) || *value > 90.0)
    *value = 90.0;
  else if (*value < 60.0)
    *value = 60.0;
  return value;
}

// Anything outside 0.001 to 1 becomes 1.0, not the nearer bound: both 1.5 and 0 become 1.0.
double* Clamp_Reduction_Factor(double* value) {
  if (!(*value >= 0.001 && *value <= 1.0)) *value = 1.0;  // not a number too
  return value;
}

/* ---- the page's tables ---- */

static const char* const Joint_Type_Texts[JOINT_TYPE_COUNT] = {"T, Y", "X", "K, N", "KT", "DY", "DK", "RE"};
// Indexed by member kind, as are the two kind choice tables built from it, so the order of these
// texts must follow the numbering of the MEMBER_ kinds.
static const char* const Member_Kind_Texts[PAGE_MEMBER_KINDS] = {"Kreisrohr", "Rechteckrohr", "Blech", "I-Profil",
                                                                "U-Profil"};
// Indexed by Joint_Input_State.overlapChoice: 0 shows "1" and 1 shows "2".
static const char* const Overlap_Texts[2] = {"1", "2"};

// Filled once by Fill_Tables. The colours of the two kind lists are rewritten by
// Set_Choice_Colours before each build.
static ViewAreaChoiceEntry Joint_Type_Choices[JOINT_TYPE_COUNT];
static ViewAreaChoiceEntry Chord_Kind_Choices[PAGE_MEMBER_KINDS];
static ViewAreaChoiceEntry Brace_Kind_Choices[PAGE_MEMBER_KINDS];
static ViewAreaChoiceEntry Overlap_Choices[2];
// 0 until the first build. Restart_Joint_Input_Page sets it back, so the next build refills the
// tables and resets every last library profile to its default.
static int Tables_Filled;

// One row per member kind, read and overwritten by Carry_Over_Library_Profile when a member's kind
// or profile changes.
LibraryProfileRow Last_Library_Profile[PAGE_MEMBER_KINDS];

// The name is padded to PROFILE_NAME_SIZE after the bounded copy.
static void Set_Row(int kind, int type, const char* name) {
  Last_Library_Profile[kind].type = type;
  Copy_String_Bounded(Last_Library_Profile[kind].name, name, PROFILE_NAME_SIZE);
  Pad_String(Last_Library_Profile[kind].name, PROFILE_NAME_SIZE);
}

// The kind colours set here hold only until Set_Choice_Colours runs right after in
// Build_Joint_Input_Form. For a frame corner it leaves the brace list untouched, so these brace
// colours are the ones shown if the first build is a frame corner.
static void Fill_Tables(void) {
  const SketchPalette& s = Sketch_Palette;
  for (int t = 0; t < JOINT_TYPE_COUNT; ++t) Joint_Type_Choices[t] = {s.black, Joint_Type_Texts[t]};
  for (int k = 0; k < PAGE_MEMBER_KINDS; ++k) {
    Chord_Kind_Choices[k] = {k == MEMBER_PLATE ? s.red : s.black, Member_Kind_Texts[k]};
    Brace_Kind_Choices[k] = {k == MEMBER_PLATE || k == MEMBER_CHANNEL ? s.red : s.black, Member_Kind_Texts[k]};
  }
  for (int k = 0; k < 2; ++k) Overlap_Choices[k] = {s.black, Overlap_Texts[k]};
  Set_Row(MEMBER_CHS, PROFILE_CHS, "R 139.7 x 8.0(w)");
  Set_Row(MEMBER_RHS, PROFILE_RHS, "RR 140 x 80 x 8.0(w)");
  Set_Row(MEMBER_PLATE, PROFILE_FLAT, "");
  Set_Row(MEMBER_IH, PROFILE_I, "IPE140");
  Set_Row(MEMBER_CHANNEL, PROFILE_U, "U140");
  Tables_Filled = 1;
}

// After a restart, Set_Joint_Data_Exchange must be called again, or import and export requests are
// dropped.
void Restart_Joint_Input_Page(void) {
  Tables_Filled = 0;
  Joint_Page_Requests = JointPageRequests{};
  Import_Data = Export_Data = nullptr;
}

// Red marks the entries the joint type and chord kind do not admit; any
// entry can still be picked.
static void Set_Choice_Colours(const JointGeometryRecord* g) {
  const SketchPalette& s = Sketch_Palette;
  const int type = g->jointType;
  const bool ty_x = type == JOINT_TY || type == JOINT_X;
  const bool kt_dy_dk = type == JOINT_KT || type == JOINT_DY || type == JOINT_DK;
  const bool re = type == JOINT_RE;
  // Chord kinds: CHS is red only for the frame corner, RHS is never red and a plate chord is
  // always red. An I-section is red for KT, DY, DK and the frame corner, and a channel is black
  // only for K/N joints.
  Chord_Kind_Choices[MEMBER_CHS].colour = re ? s.red : s.black;
  Chord_Kind_Choices[MEMBER_RHS].colour = s.black;
  Chord_Kind_Choices[MEMBER_PLATE].colour = s.red;
  Chord_Kind_Choices[MEMBER_IH].colour = kt_dy_dk || re ? s.red : s.black;
  Chord_Kind_Choices[MEMBER_CHANNEL].colour = type == JOINT_KN ? s.black : s.red;
  if (re) return;  // no braces: the brace list stays as it was
  // Defaults for an I-section or channel chord: CHS and RHS braces admitted, plate and I-section
  // braces not. Example: a CHS chord in an X joint admits CHS, RHS, plate and I-section braces,
  // while an RHS chord in a K/N joint admits only CHS and RHS braces.
  bool chs = true, rhs = true, plate = false, ih = false;
  switch (g->chordKind) {
    case MEMBER_CHS:
      rhs = plate = ih = ty_x;
      break;
    case MEMBER_RHS:
      plate = ih = type == JOINT_TY;
      break;
    case MEMBER_PLATE:
      plate = ih = ty_x;
      break;
    default:  // I-section or channel
      break;
  }
  Brace_Kind_Choices[MEMBER_CHS].colour = chs ? s.black : s.red;
  Brace_Kind_Choices[MEMBER_RHS].colour = rhs ? s.black : s.red;
  Brace_Kind_Choices[MEMBER_PLATE].colour = plate ? s.black : s.red;
  Brace_Kind_Choices[MEMBER_IH].colour = ih ? s.black : s.red;
  // Channel braces are marked red for every chord kind and joint type.
  Brace_Kind_Choices[MEMBER_CHANNEL].colour = s.red;
}

/* ---- items ---- */

void Next_Page_Slot(JointPageForm* f, int enabled) {
  f->enabled = f->editable && enabled;
  f->slot = Take_PS_Field_Id(f->enabled ? Sketch_Palette.on_value : Sketch_Palette.off_value);
}

int Page_Label_Colour(const JointPageForm* f) { return f->enabled ? Sketch_Palette.black : Sketch_Palette.grey130; }

void Page_Text(const JointPageForm* f, int x, int y, const char* text, int font, int colour, int align) {
  Add_Text_Item_to_Area(f->area, x, y, text, font, colour, align);
}

void Page_Check(const JointPageForm* f, int x, int y, const char* text, int* value, int heading) {
  const SketchPalette& s = Sketch_Palette;
  Add_Check_Item_to_Area(f->area, x, y, text, heading ? s.normal_font_bold : s.normal_font, Page_Label_Colour(f),
                         value, f->slot);
}

void Page_Option(const JointPageForm* f, int x, int y, const char* text, int own, int* value) {
  Add_Option_Item_to_Area(f->area, x, y, text, Sketch_Palette.normal_font, Page_Label_Colour(f), own, value,
                          f->slot);
}

// Placed at half - 10 in brown, whatever x the block uses, so remarks line up at the end of the
// left column.
void Page_Remark(const JointPageForm* f, int y, const char* text) {
  Page_Text(f, f->half - 10, y, text, Sketch_Palette.normal_font, Sketch_Palette.brown, 1);
}

// Column offsets are added to x; a null label, symbol, index, unit or clamp is left out. The index
// is drawn 2 pixels lower in the small font.
void Page_Field_Line(const JointPageForm* f, int x, int y, const PageColumns& c, const char* label,
                     const char* symbol, const char* index, double* value, const char* format, const char* unit,
                     ViewAreaRealPtrFct clamp) {
  const SketchPalette& s = Sketch_Palette;
  const int text = Page_Label_Colour(f), unit_colour = f->enabled ? s.grey160 : s.grey130;
  if (label) Page_Text(f, x + c.label, y, label, s.normal_font, text, 0);
  if (symbol) Page_Text(f, x + c.symbol, y, symbol, s.normal_font, text, 0);
  if (index) Page_Text(f, x + c.index, y + 2, index, s.small_font, text, 0);
  Add_Float_Field_to_Area(f->area, x + c.field, y, value, format, s.normal_font, text, f->slot);
  // Must follow the float field directly: the callback goes to the last item added, so adding the
  // unit text first would attach the clamp to that text.
  if (clamp) Set_Value_Callback_to_Last_Item(f->area, clamp);
  if (unit) Page_Text(f, x + c.unit, y, unit, s.normal_font, unit_colour, 0);
}

// Behind the items of a member block, whose extent they settle: a block
// that an edit moves is shown on its background at once, where one of the
// build before would cover the items that now stand in its place.
void Page_Block_Background(const JointPageForm* f, const ViewAreaItem* start, int top, int bottom) {
  // The rectangle spans the left column from x - 5 to half - 5.
  Insert_Rectangle_Item_Behind(f->area, start, f->x - 5, top, f->half - 5, bottom, Sketch_Palette.pale_green230);
}

/* ---- the left column above the members ---- */

static int Common_Items(JointPageForm* f, int y) {
  JointRecord* j = f->joint;
  const SketchPalette& s = Sketch_Palette;
  const int x = f->x;
  Next_Page_Slot(f, 1);
  // Next_Page_Slot runs before each group, so every group has its own enabled slot.
  Add_Safety_Factor_Fields_to_PS(&j->factors, f->area, x, &y, f->step, f->shortStep, f->width, f->editable, 0x1006,
                                 1);
  y += 5;
  Next_Page_Slot(f, 1);
  Page_Check(f, x + 20, y, "einheitliche Stahlsorte", &j->uniformGrade, 1);
  y += f->step;
  // Without a uniform grade, each member block shows its own grade fields instead.
  if (j->uniformGrade) {
    Add_Steel_Grade_Fields_to_PS(&j->commonMaterial, f->area, x, &y, f->step, f->shortStep, f->width, f->editable,
                                 s.black, 7);
    y += 5;
  }
  Next_Page_Slot(f, 1);
  Page_Check(f, x + 20, y, "einheitliche Schweißnähte"_cp, &j->uniformWelds, 1);
  y += f->step;
  // Without uniform welds, each member block and the frame corner show their own weld editors.
  if (j->uniformWelds)
    Add_Weld_Editor_to_PS(&j->weld, f->area, x, &y, f->step, f->shortStep, f->width, f->editable,
                          WELD_EDITOR_MEMBER);
  y -= 5;
  Add_Line_Item_to_Area(f->area, 10, y, f->half - 10, y, s.grey130);
  // b is the row of the two pale yellow button backgrounds, which reach from b - 4 to b + 15; the
  // buttons stand at b + 10.
  const int b = y + f->step;
  y = b + 10;
  Add_Rectangle_Item_to_Area(f->area, x + 25, b - 4, x + 160, b + 15, s.light_yellow);
  Add_Rectangle_Item_to_Area(f->area, x + 215, b - 4, x + 350, b + 15, s.light_yellow);
  Add_Action_Button(f->area, x + 50, y, &Joint_Page_Requests.exportData, "Daten exportieren", 0);
  Add_Action_Button(f->area, x + 240, y, &Joint_Page_Requests.importData, "Daten importieren", 0);
  y += f->step;
  Add_Line_Item_to_Area(f->area, 10, y, f->half - 10, y, s.grey130);
  return y + f->step;
}

// The unused parameters default to -1. Example: Is_Type(t, JOINT_KN, JOINT_KT) is true only for
// K/N and KT joints.
static bool Is_Type(int type, int a, int b = -1, int c = -1, int d = -1) {
  return type == a || type == b || type == c || type == d;
}

static int Joint_Options(JointPageForm* f, int y) {
  JointRecord* j = f->joint;
  JointGeometryRecord* g = &j->geometry;
  const SketchPalette& s = Sketch_Palette;
  // type is read before the choice list can change g->jointType. The rest of this build follows
  // the type the page was built for, and the next build follows the new one.
  const int x = f->x, type = g->jointType;
  Page_Text(f, x, y, "Knoten-Typ", s.normal_font_bold, Page_Label_Colour(f), 0);
  Add_Choice_List_to_Area(f->area, x + 97, y, Joint_Type_Choices, s.normal_font, 10, JOINT_TYPE_COUNT, &g->jointType,
                          f->slot);
  y += f->step;
  // Offered for T/Y, X, K/N and KT joints on chords of the kinds numbered from MEMBER_CHS to
  // MEMBER_PLATE.
  if (Is_Type(type, JOINT_TY, JOINT_X, JOINT_KN, JOINT_KT) && g->chordKind >= MEMBER_CHS &&
      g->chordKind <= MEMBER_PLATE) {
    Page_Check(f, x + 20, y, "räumlicher Anschluss"_cp, &g->spatial, 0);
    if (g->spatial) {
      // The spatial angle stands on the check's line. It is editable except for X joints and RHS
      // chords, where it is shown greyed, and the slot after it is enabled again.
      Next_Page_Slot(f, type != JOINT_X && g->chordKind != MEMBER_RHS);
      Page_Field_Line(f, x, y, Page_Standard_Columns, nullptr, "\xDA", nullptr, &g->spatialAngle, "%6.2f", "\xF8",
                      Clamp_Spatial_Angle);
      Next_Page_Slot(f, 1);
    }
    y += f->step;
  }
  Page_Check(f, x + 20, y, "Traglastabminderung", &g->userReduction, 0);
  if (g->userReduction)
    Page_Field_Line(f, x, y, Page_Standard_Columns, nullptr, "\xC6", nullptr, &g->reductionFactor, "%6.3f", nullptr,
                    Clamp_Reduction_Factor);
  y += f->step;
  // When grades differ, the plate fields get the same 7 as the member blocks; the high bits passed
  // with it are given per plate kind.
  const int grade = j->uniformGrade ? 0 : 0x07;
  // Plates are offered for plane T/Y, X and K/N joints on an RHS chord. An unchecked plate still
  // advances y one step, while a checked one lets Add_Plate_Fields_to_PS advance y past its
  // fields.
  if (Is_Type(type, JOINT_TY, JOINT_X, JOINT_KN) && g->chordKind == MEMBER_RHS && !g->spatial) {
    Page_Check(f, x + 20, y, "Gurtlamelle", &g->chordPlate, 0);
    if (g->chordPlate)
      Add_Plate_Fields_to_PS(&g->chordPlateData, f->area, x + 140, &y, f->step, f->shortStep, f->width, f->editable,
                             Page_Label_Colour(f), 0x70 | grade, "pg");
    else
      y += f->step;
    Page_Check(f, x + 20, y, "Seitenlamellen", &g->sidePlates, 0);
    if (g->sidePlates)
      Add_Plate_Fields_to_PS(&g->sidePlateData, f->area, x + 140, &y, f->step, f->shortStep, f->width, f->editable,
                             Page_Label_Colour(f), 0x50 | grade, "ps");
    else
      y += f->step;
  } else if (type == JOINT_RE) {
    // The frame corner's stiffening plate uses the same chordPlate flag and data as the chord
    // plate.
    Page_Check(f, x + 20, y, "Aussteifung", &g->chordPlate, 0);
    if (g->chordPlate)
      Add_Plate_Fields_to_PS(&g->chordPlateData, f->area, x + 140, &y, f->step, f->shortStep, f->width, f->editable,
                             Page_Label_Colour(f), 0x40 | grade, "p");
    else
      y += f->step;
  }
  if (Is_Type(type, JOINT_KN, JOINT_KT)) {
    Page_Check(f, x + 20, y, "Knotenexzentrizität vermeiden"_cp, &g->avoidEccentricity, 0);
    // The eccentricity is only shown, never edited. Example: 12.5 is printed as "e = 12.50 mm".
    if (!g->avoidEccentricity) {
      // Braces standing parallel have no eccentricity: their axes never meet.
      char remark[48];
      if (Are_Braces_Parallel(g))
        std::snprintf(remark, sizeof remark, "%s", "e: Streben parallel");
      else
        std::snprintf(remark, sizeof remark, "e = %.2lf mm", g->eccentricity);
      Page_Remark(f, y, remark);
    }
    y += f->step;
  }
  if (Is_Type(type, JOINT_KN, JOINT_KT, JOINT_DK)) {
    // For K/N and KT joints the gap field is greyed while the eccentricity is being avoided.
    Next_Page_Slot(f, !g->avoidEccentricity && type != JOINT_DK);  // a DK joint's gap is always derived
    Page_Field_Line(f, x, y, Page_Gap_Columns, "Spalt Strebe-Strebe", "g", nullptr, &g->gap, "%7.2f", "mm", Clamp_Gap);
    Next_Page_Slot(f, 1);
    // A gap at or above 0 but below JOINT_GAP_TOLERANCE gets no remark.
    if (Is_Overlap_Gap(g->gap))
      Page_Remark(f, y, "< 0: Überlappung"_cp);
    else if (g->gap >= JOINT_GAP_TOLERANCE)
      Page_Remark(f, y, "> 0: Spalt");
    y += f->step;
    // The list edits Joint_Input_State.overlapChoice, not the joint. Set_Overlap_Choice carries it
    // into the joint's overlapping-brace flag during normalisation.
    if (type == JOINT_KN && Is_Overlap_Gap(g->gap)) {
      Page_Text(f, x, y, "überlappende Strebe"_cp, s.normal_font, Page_Label_Colour(f), 0);
      Add_Choice_List_to_Area(f->area, x + 222, y, Overlap_Choices, s.normal_font, 1, 2,
                              &Joint_Input_State.overlapChoice, f->slot);
      y += f->step;
      Page_Check(f, x + 20, y, "verborgener Rand der überlappten Strebe verschweißt"_cp, &g->hiddenToeWelded, 0);
      y += f->step;
    }
  }
  return y;
}

/* ---- the right column ---- */

static int Check_Options(JointPageForm* f, int top) {
  JointRecord* j = f->joint;
  const JointGeometryRecord* g = &j->geometry;
  const SketchPalette& s = Sketch_Palette;
  const int h = f->half;
  Next_Page_Slot(f, 1);
  int sx = 0, sy = 0;
  // The right column is shifted down by the vertical scroll offset: with top 40 and a scroll
  // position of 120, the heading stands at 160.
  Get_View_Area_Scroll_Position(f->area, &sx, &sy);
  int y = top + sy;
  Add_Picture_Item_to_Area(f->area, "ok_but.bmp", h + 10, y - 10, h + 23, y + 3, s.white);
  Page_Text(f, h + 30, y, "Knotennachweis", s.normal_font_bold, Page_Label_Colour(f), 0);
  // Checking "only" hides the two other validity options.
  Page_Check(f, h + 160, y, "NUR Gültigkeitsbereich der Tabellen überprüfen"_cp, &j->validityOnly, 0);
  if (!j->validityOnly) {
    y += f->shortStep;
    Page_Check(f, h + 160, y, "Gültigkeitsbereich der Tabellen NICHT überprüfen"_cp, &j->validityNotChecked, 0);
    y += f->shortStep;
    Page_Check(f, h + 160, y, "Gültigkeitsbereich der Tabellen zwingend einhalten"_cp, &j->validityEnforced, 0);
  }
  // The CIDECT option is offered only outside the frame corner and only on CHS or RHS chords.
  // Text_Follow_X puts the design guide number at h + 270 unless the label reaches past it, and
  // then one blank behind the label.
  if (g->jointType != JOINT_RE && (g->chordKind == MEMBER_CHS || g->chordKind == MEMBER_RHS)) {
    y += f->shortStep;
    static const char kCidect[] = "CIDECT-Handbuch";
    Page_Check(f, h + 160, y, kCidect, &j->useCidect, 0);
    Page_Text(f, Text_Follow_X(h + 160, kCidect, s.normal_font, h + 270), y, g->chordKind == MEMBER_CHS ? "1 (2008/2011)" : "3 (2009/2012)", s.normal_font,
              Page_Label_Colour(f), 0);
  }
  y += f->step;
  const char* welds = "Schweißnahtnachweis"_cp;
  Page_Check(f, h + 30, y, welds, &j->checkWelds, 1);
  if (j->checkWelds) {
    // Each text of the line a blank behind the one before where the font
    // is wider than the places allow; the options' circles stand 20 pixels
    // before their texts.
    const int with_x = Text_Follow_X(h + 30, welds, s.normal_font_bold, h + 161);
    const int option_x = Text_Follow_X(with_x, "mit dem", s.normal_font, h + 240 - 20) + 20;
    Page_Text(f, with_x, y, "mit dem", s.normal_font, Page_Label_Colour(f), 0);
    // weldMethod: 1 is the simplified method and 0 the directional one.
    Page_Option(f, option_x, y, "vereinfachten Verfahren", 1, &j->weldMethod);
    y += f->shortStep;
    Page_Option(f, option_x, y, "richtungsbezogenen Verfahren", 0, &j->weldMethod);
  }
  y += f->step;
  static const char kSections[] = "Querschnittsnachweise";
  Page_Check(f, h + 30, y, kSections, &j->checkSections, 1);
  if (j->checkSections) {
    const int option_x = Text_Follow_X(h + 30, kSections, s.normal_font_bold, h + 200 - 20) + 20;
    // sectionMethod: 0 is elastic and 2 is plastic.
    Page_Option(f, option_x, y, "elastisch", 0, &j->sectionMethod);
    y += f->shortStep;
    Page_Option(f, option_x, y, "plastisch", 2, &j->sectionMethod);
  }
  y += f->step;
  Next_Page_Slot(f, 1);
  const int m = Joint_Sketch_Layout.margin;
  // The sketch is drawn from the joint's geometry by Draw_Joint_Sketch. The column height grows by
  // the layout's drawingHeight, which Set_Joint_Sketch_Layout computed during this build.
  Add_Draw_Callback_Item_to_Area(f->area, h + m, y, f->width - m, y + JOINT_SKETCH_ITEM_HEIGHT, &j->geometry,
                                 Draw_Joint_Sketch);
  return y + Joint_Sketch_Layout.drawingHeight;
}

void Build_Joint_Input_Form(JointRecord* joint, int area, int x, int* y, int step, int shortStep, int width,
                            int editable) {
  // A null joint or y builds nothing and leaves *y unchanged.
  if (!joint || !y) return;
  if (!Tables_Filled) Fill_Tables();
  JointPageForm f{};
  f.joint = joint;
  f.area = area;
  f.x = x;
  f.step = step;
  f.shortStep = shortStep;
  f.width = width;
  f.half = width / 2;
  f.editable = editable;
  f.chordKinds = Chord_Kind_Choices;
  f.braceKinds = Brace_Kind_Choices;
  Set_Choice_Colours(&joint->geometry);
  // Must run before Check_Options, which reads Joint_Sketch_Layout for the sketch's margin and
  // height.
  Set_Joint_Sketch_Layout(&joint->geometry, width);

  const int top = *y + step;
  // The left column is built top-down, each part starting where the previous one ended. The right
  // column starts again at the same top.
  int left = Common_Items(&f, top);
  left = Joint_Options(&f, left);
  left = Member_Items(&f, left);
  int bottom = Check_Options(&f, top);
  // The form ends 10 pixels below the left column or at the right column's end, whichever is
  // lower. Example: left 900 and right 850 give a bottom of 910.
  if (left + 10 > bottom) bottom = left + 10;
  Add_Line_Item_to_Area(area, f.half, top, f.half, bottom, Sketch_Palette.grey130);
  // Leaves a fresh enabled slot for any items the caller adds after the form.
  Next_Page_Slot(&f, 1);
  *y = bottom;
}
