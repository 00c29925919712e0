// Weld editor: the rows of one weld on a view-area page, chosen by the
// editor mode and the weld's kind.
#include "stahl_ec3/weld_editor.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_symbols.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

static const double Straight_Angle_Below = 0.1;  // degrees: a butt weld's faces in one plane

// The columns and colours of one editor.
struct WeldEditorLayout {
  int area;
  int x;
  int option;    // option items and the full-length check item
  int through;   // through-welded options
  int symbol, value, unit;
  int text, unitText, remark;  // colours
  bool editable;
};

// The switch cell of one item: on when the editor is editable, else off.
static int* Item_Switch(const WeldEditorLayout* l) {
  return Take_PS_Field_Id(l->editable ? Sketch_Palette.on_value : Sketch_Palette.off_value);
}

static void Text(const WeldEditorLayout* l, int x, int y, const char* text, int colour) {
  Add_Text_Item_to_Area(l->area, x, y, text, Sketch_Palette.normal_font, colour, 0);
}

// A symbol with its subscript, which stands two pixels lower in the small
// font right after the symbol.
static void Symbol(const WeldEditorLayout* l, int x, int y, const char* symbol, const char* subscript) {
  Text(l, x, y, symbol, l->text);
  if (subscript)
    Add_Text_Item_to_Area(l->area, x + Get_Text_Extent_Width(symbol, static_cast<int>(std::strlen(symbol))), y + 2,
                          subscript, Sketch_Palette.small_font, l->text, 0);
}

// One field row: label, symbol, numeric field with its callback, unit.
static void Field_Row(const WeldEditorLayout* l, int y, const char* label, const char* symbol,
                      const char* subscript, double* value, const char* format, ViewAreaRealPtrFct callback,
                      const char* unit) {
  if (label) Text(l, l->x, y, label, l->text);
  Symbol(l, l->symbol, y, symbol, subscript);
  Add_Float_Field_to_Area(l->area, l->value, y, value, format, Sketch_Palette.normal_font, l->text, Item_Switch(l));
  if (callback) Set_Value_Callback_to_Last_Item(l->area, callback);
  Text(l, l->unit, y, unit, l->unitText);
}

static void Option(const WeldEditorLayout* l, int x, int y, const char* text, int own, int* value) {
  Add_Option_Item_to_Area(l->area, x, y, text, Sketch_Palette.normal_font, l->text, own, value, Item_Switch(l));
}

// The kind options and, for a butt weld, the through-welded options beside
// them; returns the y below them.
static int Kind_Rows(const WeldEditorLayout* l, WeldRecord* weld, int y, int optionStep, int mode) {
  static const struct {
    const char* text;
    int kind;
  } All[] = {{"Kehlnaht", WELD_FILLET}, {"Schlitznaht", WELD_SLOT}, {"Stumpfnaht", WELD_BUTT},
             {"Lochschweißung"_cp, WELD_PLUG}};
  int buttRow = y, below = y;
  for (const auto& k : All) {
    if (mode != WELD_EDITOR_ALL && (k.kind == WELD_SLOT || k.kind == WELD_PLUG)) continue;
    Option(l, l->option, below, k.text, k.kind, &weld->kind);
    if (k.kind == WELD_BUTT) {
      buttRow = below;
      if (mode == WELD_EDITOR_PARTIAL) Text(l, l->x + 86, below, ", nicht durchgeschweißt"_cp, l->text);
    }
    below += optionStep;
  }
  if (mode == WELD_EDITOR_PARTIAL) weld->throughWelded = 0;
  if (weld->kind == WELD_BUTT && mode != WELD_EDITOR_PARTIAL) {
    Option(l, l->through, buttRow, "durchgeschweißt"_cp, 1, &weld->throughWelded);
    Option(l, l->through, buttRow + optionStep, "nicht durchgeschweißt"_cp, 0, &weld->throughWelded);
    if (buttRow + 2 * optionStep > below) below = buttRow + 2 * optionStep;
  }
  return below;
}

// The length row and the full-length switch of fillet and butt welds; the
// modes without them leave length and switch as the record holds them.
static int Length_Rows(const WeldEditorLayout* l, WeldRecord* weld, int y, int rowStep, int optionStep, int mode) {
  if (mode != WELD_EDITOR_ALL && mode != WELD_EDITOR_LENGTH) return y;
  Field_Row(l, y, "Schweißnahtlänge"_cp, "l", "w", &weld->length, "%6.1f", Clamp_Size, "mm");
  y += rowStep;
  if (mode != WELD_EDITOR_ALL || weld->kind != WELD_FILLET) return y;
  Add_Check_Item_to_Area(l->area, l->option, y, "Schweißnaht voll ausgeführt"_cp, Sketch_Palette.normal_font,
                         l->text, &weld->fullLength, Item_Switch(l));
  Text(l, l->x + 190, y, "(l     = l  )", l->text);
  Add_Text_Item_to_Area(l->area, l->x + 200, y + 2, "eff", Sketch_Palette.small_font, l->text, 0);
  Add_Text_Item_to_Area(l->area, l->x + 234, y + 2, "w", Sketch_Palette.small_font, l->text, 0);
  return y + optionStep;
}

// The throat of a through-welded butt weld is the plate's: shown, not edited.
static void Butt_Throat_Row(const WeldEditorLayout* l, const WeldRecord* weld, int y) {
  Text(l, l->x, y, "wirksame Nahtdicke", l->text);
  const char* formula = weld->openingAngle < Straight_Angle_Below ? "a = min(t  ,t  )" : "a = t";
  Text(l, l->symbol, y, formula, l->text);
  // Each subscript right after its t.
  for (const char* t = std::strchr(formula, 't'), *digit = weld->openingAngle < Straight_Angle_Below ? "1" : "2"; t;
       t = std::strchr(t + 1, 't'), digit = "2") {
    const int dx = Get_Text_Extent_Width(formula, static_cast<int>(t - formula + 1));
    Add_Text_Item_to_Area(l->area, l->symbol + dx, y + 2, digit, Sketch_Palette.small_font, l->text, 0);
  }
}

void Add_Weld_Editor_to_PS(WeldRecord* weld, int area, int x, int* y, int rowStep, int optionStep, int ignored,
                           int editable, int mode) {
  (void)ignored;
  assert(weld && y);
  const SketchPalette& pal = Sketch_Palette;
  const bool compact = mode < 0;
  if (compact || mode > WELD_EDITOR_PARTIAL) mode = WELD_EDITOR_THROAT;
  const bool plug = weld->kind == WELD_PLUG;
  WeldEditorLayout l{};
  l.area = area;
  l.x = x;
  l.option = x + 20;
  l.through = x + 115;
  l.symbol = compact ? x - 25 : plug ? x + 165 : x + 125;
  l.value = compact ? x : plug ? x + 190 : x + 150;
  l.unit = compact ? x + 65 : plug ? x + 255 : x + 215;
  l.editable = editable != 0;
  l.text = editable ? pal.black : pal.light_grey192;
  l.unitText = editable ? pal.grey160 : pal.light_grey192;
  l.remark = editable ? pal.brown : pal.light_grey192;

  int row = *y;
  if (mode == WELD_EDITOR_THROAT)
    weld->kind = WELD_FILLET;
  else
    row = Kind_Rows(&l, weld, row, optionStep, mode);
  const int kind = weld->kind;
  const bool filletOrButt = kind == WELD_FILLET || kind == WELD_BUTT;
  if (mode == WELD_EDITOR_ALL && (kind == WELD_SLOT || kind == WELD_PLUG)) {
    Field_Row(&l, row, "Lochdurchmesser", "d", nullptr, &weld->holeDiameter, "%6.1f", Clamp_Size, "mm");
    row += rowStep;
    Field_Row(&l, row, "Lochlänge"_cp, "l", nullptr, &weld->holeLength, "%6.1f", Clamp_Size, "mm");
    row += rowStep;
  }
  if (filletOrButt) row = Length_Rows(&l, weld, row, rowStep, optionStep, mode);

  const bool throughButt = kind == WELD_BUTT && weld->throughWelded;
  if (throughButt && mode == WELD_EDITOR_MEMBER) {
    *y = row;
    return;
  }
  if (throughButt) {
    Butt_Throat_Row(&l, weld, row);
  } else {
    const char* label = compact ? nullptr : plug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke";
    // Every kind's throat by its magnitude and within the size bound: the
    // data file holds no negative throat, so one typed here could be saved
    // but never read again.
    Field_Row(&l, row, label, "a", nullptr, &weld->throat, "%6.1f", Make_Size, "mm");
  }
  row += rowStep;

  if (mode == WELD_EDITOR_ALL && kind == WELD_FILLET) {
    Field_Row(&l, row, "Einbrandtiefe", "e", nullptr, &weld->penetration, "%6.1f", Clamp_Size, "mm");
    Symbol(&l, l.unit + 30, row, OLI_LESS_EQUAL " e"_cp, "max");
    row += rowStep;
  }
  if ((mode == WELD_EDITOR_ALL || mode == WELD_EDITOR_LENGTH) && filletOrButt) {
    Field_Row(&l, row, "Öffnungswinkel"_cp, WELD_ANGLE_SIGN ""_cp, nullptr, &weld->openingAngle, "%6.0f", Clamp_Opening_Angle,
              "°"_cp);
    if (kind == WELD_BUTT) Text(&l, l.unit + 30, row, WELD_ANGLE_SIGN " = 0°: geschweißter Stoß"_cp, l.remark);
    row += rowStep;
  }
  *y = row;
}

double* Clamp_Opening_Angle(double* value) {
  if (value && !(*value >= 0.0 && *value <= 179.0)) *value = 0.0;
  return value;
}

int Check_Weld_Limits_Unplated(WeldRecord* weld) {
  return Check_Weld_Constructive_Limits(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0, nullptr);
}

void Weld_Editor_Noop(void) {}
