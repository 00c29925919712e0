// Partial safety factor editor (the rows of the factors and their columns).
#include "stahl_ec3/ec3param_factoredit.h"

#include "host/cp850.h"
#include "host/hostsvc.h"
#include "jovlib/olifont.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

// When the current application has this number, the heading gets "für Anschlüsse" and the switch
// moves 92 pixels to the right.
enum { JOINT_APPLICATION = 145 };

struct FactorRow {
  // Bits match those of Factor_Lines in the print, so an editor and a print given the same flags
  // list the same factors.
  int condition;  // the row shows when any of these flags is set (or flags are 0)
  double SafetyFactorRecord::*factor;
  const char* index;
  const char* long_label;
  const char* leader;  // null: none
  const char* short_label;
};

#define FACTOR(name) &SafetyFactorRecord::name

// Display order; gM5's row has an empty short label, so the compact layouts show only its symbol
// and field.
static const FactorRow Rows[] = {
    {0x004 | 0x010 | 0x040 | 0x100, FACTOR(gM0), "M0", "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . .", "Querschnitte"},
    {0x008, FACTOR(gM1), "M1", "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"_cp, nullptr,
     "Stabilität"_cp},
    {0x001 | 0x002 | 0x010 | 0x020 | 0x040, FACTOR(gM2), "M2", "Beanspruchbarkeit von Verbindungsmitteln",
     ". . . . . . . . .", "Verbindungsmittel"},
    {0x100, FACTOR(gM3), "M3", "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr,
     "Schrauben (Kat. C)"},
    {0x080, FACTOR(gM3ser), "M3,ser", "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr,
     "Schrauben (Kat. B)"},
    {0x020, FACTOR(gM4), "M4", "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr,
     "Injektionsschrauben"},
    {0x040, FACTOR(gM6ser), "M6,ser", "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", "Bolzen"},
    {0x1000, FACTOR(gM5), "M5", "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", ""},
    {0x200, FACTOR(gM7), "M7", "Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", "Vorspannung"},
    {0x400, FACTOR(gMser), "M,ser", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", "Gebrauchstauglichkeit"},
    {0x800, FACTOR(gMfi), "M,fi", "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "Brandfall"},
};

#undef FACTOR

// Columns of the symbol, the field and the unit, in pixels from x.
struct FactorColumns {
  int symbol, field, unit;
};

static FactorColumns Columns_Of(int flags, int layout) {
  // The compact form uses one set of positions whatever rows are shown.
  if (layout == 0) return {165, 200, 265};
  // With flags 0 every row shows, including the longest labels, so the wide positions are used.
  if (flags == 0) return {layout > 0 ? 335 : 350, 385, 450};
  const int wide = (flags & (0x008 | 0x020 | 0x100)) != 0;  // rows with the longest labels
  const int narrow_symbol = (flags & (0x080 | 0x400)) != 0;  // long indices
  // A negative layout keeps the long form's positions but does not make the long-index adjustment.
  if (layout < 0) return wide ? FactorColumns{350, 385, 450} : FactorColumns{325, 360, 425};
  // For example flags 0x008 with a positive layout give {350, 385, 450}, flags 0x080 give {310,
  // 360, 425}.
  if (wide) return {narrow_symbol ? 335 : 350, 385, 450};
  return {narrow_symbol ? 310 : 325, 360, 425};
}

void Add_Safety_Factor_Fields_to_PS(SafetyFactorRecord* r, int slot, int x, int* y, int h, int, int, int editable,
                                    int flags, int layout) {
  if (!r || !y) return;
  const SketchPalette& p = Sketch_Palette;
  // This id gates the "genormt" switch, which stays usable whenever the editor is editable.
  int* enabled = Take_PS_Field_Id(editable ? p.on_value : p.off_value);
  int line = *y;
  Add_Text_Item_to_Area(slot, x, line, "Materialsicherheit", p.normal_font_bold, p.black, 0);
  int shift = 0;
  if (CurOb_Application_Number() == JOINT_APPLICATION) {
    Add_Text_Item_to_Area(slot, x + 106, line, "für Anschlüsse"_cp, p.normal_font_bold, p.black, 0);
    shift = 92;
  }
  const int switch_colour = editable ? p.black : p.light_grey192;
  Add_Text_Item_to_Area(slot, x + 110 + shift, line, "(", p.normal_font, switch_colour, 0);
  Add_Check_Item_to_Area(slot, x + 137 + shift, line, "genormt)", p.normal_font, switch_colour, &r->fromCode,
                         enabled);
  // Decided once from fromCode as it is when the items are added; the factor fields are locked
  // while the record follows the annex.
  int* factors_enabled = Take_PS_Field_Id(editable && !r->fromCode ? p.on_value : p.off_value);
  // Only the non-compact layouts show locked factors in blue; the compact form stays black.
  const int row_colour = layout == 0 || *factors_enabled ? p.black : p.blue;
  const FactorColumns c = Columns_Of(flags, layout);
  // The compact form leaves 5 extra pixels below the heading.
  line += layout == 0 ? h + 5 : h;
  for (const FactorRow& row : Rows) {
    // With flags 0 no row is skipped.
    if (flags != 0 && !(flags & row.condition)) continue;
    Add_Text_Item_to_Area(slot, x, line, layout > 0 ? row.long_label : row.short_label, p.normal_font, row_colour, 0);
    if (layout > 0 && row.leader) Add_Text_Item_to_Area(slot, x + c.symbol - 10, line, row.leader, p.normal_font, p.grey130, 1);
    Add_Text_Item_to_Area(slot, x + c.symbol, line, OLI_GAMMA ""_cp, p.normal_font, row_colour, 0);
    Add_Text_Item_to_Area(slot, x + c.symbol + 8, line + 2, row.index, p.small_font, row_colour, 0);
    Add_Float_Field_to_Area(slot, x + c.field, line, &(r->*row.factor), "%6.2f", p.normal_font, row_colour, factors_enabled);
    // Every factor field gets the same clamp callback, applied to the value the user enters.
    Set_Value_Callback_to_Last_Item(slot, Clamp_Partial_Factor);
    // An empty item keeps the unit column.
    Add_Text_Item_to_Area(slot, x + c.unit, line, "", p.normal_font, row_colour, 0);
    line += h;
  }
  // Takes one more id after the rows, in the same state as the switch's.
  Take_PS_Field_Id(editable ? p.on_value : p.off_value);
  *y = line;
}
