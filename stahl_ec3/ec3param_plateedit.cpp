// Plate field editor (keeps the editor-wide label mode and width).
#include "stahl_ec3/ec3param_plateedit.h"

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

// The three label modes index the Widths table in Set_Editor_Label_Mode, so their values must stay
// 0, 1 and 2.
enum { LABELS_LONG = 0, LABELS_SHORT = 1, LABELS_NONE = 2 };

// Label_Mode and Label_Width are shared by every row the editor builds; a mode set after the rows
// were added changes only rows added later.
static int Label_Mode = LABELS_LONG;
static int Label_Width = 110;

int Set_Editor_Label_Mode(int mode) {
  static const int Widths[] = {110, 80, 30};
  // Any mode other than 1 or 2 falls back to long labels, which keeps the table index within 0..2;
  // for example, mode 5 gives width 110.
  Label_Mode = mode == LABELS_SHORT || mode == LABELS_NONE ? mode : LABELS_LONG;
  Label_Width = Widths[Label_Mode];
  return Label_Width;
}

struct PlateRow {
  const char* long_label;
  const char* short_label;
  const char* symbol;
  // Pixels right of the symbol at which the caller's subscript starts.
  int subscript_offset;
  int labelled_always;  // the label stands in every mode
};

// One dimension row at y; returns the y of the next.
static int Dimension_Row(int slot, int x, int y, int h, const PlateRow& row, const char* subscript, double* value,
                         int text_colour, int unit_colour, int* enabled) {
  const SketchPalette& p = Sketch_Palette;
  // A row with labelled_always keeps its long label in every mode; with no labels, other rows show
  // an empty label.
  const char* label = Label_Mode == LABELS_LONG || row.labelled_always ? row.long_label
                      : Label_Mode == LABELS_SHORT                  ? row.short_label
                                                                    : "";
  // The symbol stands 30 pixels before the field, so with no labels (width 30) it sits at x
  // itself.
  const int symbol_x = x + Label_Width - 30;
  Add_Text_Item_to_Area(slot, x, y, label, p.normal_font, text_colour, 0);
  Add_Text_Item_to_Area(slot, symbol_x, y, row.symbol, p.normal_font, text_colour, 0);
  if (subscript && *subscript)
    Add_Text_Item_to_Area(slot, symbol_x + row.subscript_offset, y + 2, subscript, p.small_font, text_colour, 0);
  // Every field shares the enabled id taken for this call and is bounded by Clamp_Size when its
  // value is set.
  Add_Float_Field_to_Area(slot, x + Label_Width, y, value, "%6.1f", p.normal_font, text_colour, enabled);
  Set_Value_Callback_to_Last_Item(slot, Clamp_Size);
  Add_Text_Item_to_Area(slot, x + Label_Width + 65, y, "mm", p.normal_font, unit_colour, 0);
  return y + h;
}

int Add_Plate_Fields_to_PS(PlateRecord* p, int slot, int x, int* y, int h, int d, int seventh, int editable,
                           int colour, int flags, const char* subscript) {
  // A null y adds nothing and returns 0; a null record or flags 0 return *y unchanged.
  if (!y) return 0;
  if (!p || flags == 0) return *y;
  const SketchPalette& pal = Sketch_Palette;
  const int on = editable ? pal.on_value : pal.off_value;
  int* enabled = Take_PS_Field_Id(on);
  // Fields that cannot be edited are drawn in light grey, whatever colour is passed.
  const int text_colour = editable ? colour : pal.light_grey192;
  const int unit_colour = editable ? pal.grey160 : pal.light_grey192;
  static const PlateRow Thickness{"Blechdicke", "Dicke", "t", 6, 0};
  static const PlateRow Width{"Blechbreite", "Breite", "b", 8, 0};
  static const PlateRow Length{"Blechlänge"_cp, "Länge"_cp, "l", 4, 0};
  static const PlateRow Diameter{"Durchmesser", "Durchmesser", OLI_DIAMETER ""_cp, 8, 1};
  int line = *y;
  if (flags & PLATE_THICKNESS)
    line = Dimension_Row(slot, x, line, h, Thickness, subscript, &p->t, text_colour, unit_colour, enabled);
  if (flags & PLATE_CIRCULAR) {
    // A circular plate shows its diameter only when width or length is asked for; l is copied from
    // b when the fields are built.
    if (flags & (PLATE_WIDTH | PLATE_LENGTH)) {
      line = Dimension_Row(slot, x, line, h, Diameter, subscript, &p->b, text_colour, unit_colour, enabled);
      p->l = p->b;
    }
  } else {
    if (flags & PLATE_WIDTH)
      line = Dimension_Row(slot, x, line, h, Width, subscript, &p->b, text_colour, unit_colour, enabled);
    if (flags & PLATE_LENGTH)
      line = Dimension_Row(slot, x, line, h, Length, subscript, &p->l, text_colour, unit_colour, enabled);
  }
  // The grade fields continue at the next free line and move it on through &line.
  if (flags & PLATE_MATERIAL)
    Add_Steel_Grade_Fields_to_PS(&p->material, slot, x, &line, h, d, seventh, editable, colour, flags);
  Take_PS_Field_Id(on);
  *y = line;
  return line;
}
