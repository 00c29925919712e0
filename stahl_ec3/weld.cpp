// Weld record: initialisation, copy, comparison, file block and the
// description line of one weld.
#include "stahl_ec3/weld.h"

#include <climits>
#include <cmath>

#include "itools/textfile.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/weld_symbols.h"

enum { WELD_VERSION = 3 };

static const double SIZE_TOLERANCE = 0.01;

WeldRecord* Init_Weld_Record(WeldRecord* weld) {
  if (!weld) return nullptr;
  *weld = WeldRecord{};
  weld->kind = WELD_FILLET;
  weld->openingAngle = 90.0;
  return weld;
}

void Init_Weld_Record_Default(WeldRecord* weld) {
  if (!Init_Weld_Record(weld)) return;
  weld->throat = 4.0;
  weld->fullLength = 1;
}

WeldRecord* Copy_Weld_Record(const WeldRecord* source, WeldRecord* target) {
  if (!Init_Weld_Record(target)) return nullptr;
  if (source) *target = *source;
  return target;
}

static bool Near(double a, double b) { return std::fabs(a - b) <= SIZE_TOLERANCE; }

int Equal_Weld_Records(const WeldRecord* a, const WeldRecord* b) {
  if (!a || !b) return 0;
  return a->kind == b->kind && a->throughWelded == b->throughWelded &&
         a->fullLength == b->fullLength && Near(a->throat, b->throat) &&
         Near(a->penetration, b->penetration) && Near(a->length, b->length) &&
         Near(a->openingAngle, b->openingAngle) && Near(a->holeDiameter, b->holeDiameter) &&
         Near(a->holeLength, b->holeLength);
}

/* ---- file block ---- */

int Write_Weld_Record(FILE* file, const WeldRecord* weld) {
  if (!file || !weld) return 1;
  if (std::fprintf(file, " %d\n", WELD_VERSION) < 0) return 1;
  if (std::fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->kind, weld->throat,
                   weld->holeDiameter, weld->holeLength, weld->throughWelded, 0,
                   weld->openingAngle, weld->length, weld->fullLength, weld->penetration) < 0)
    return 1;
  return std::fprintf(file, " 0 0 0 0.0\n") < 0 ? 1 : 0;
}

int Read_Weld_Record(FILE* file, WeldRecord* weld) {
  if (!file || !weld) return 1;
  int version;
  if (!Read_Int_Field(file, "Version", &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, WELD_VERSION, 0)) return 1;
  // Sizes as the weld editor takes them: not below 0 (and within the size
  // bound), the opening angle 0 to 179 degrees, the switches 0 or 1; every
  // number finite.  The reserved values are written as 0 and not kept.
  const double any = HUGE_VAL, size = SIZE_LIMIT;
  int reserved;
  if (!Read_Int_Field(file, "kind", &weld->kind, WELD_FILLET, WELD_PLUG) ||
      !Read_Double_Field(file, "throat", &weld->throat, 0.0, size) ||
      !Read_Double_Field(file, "holeDiameter", &weld->holeDiameter, 0.0, size) ||
      !Read_Double_Field(file, "holeLength", &weld->holeLength, 0.0, size) ||
      !Read_Int_Field(file, "throughWelded", &weld->throughWelded, 0, 1) ||
      !Read_Int_Field(file, "reserviert", &reserved, INT_MIN, INT_MAX) ||
      !Read_Double_Field(file, "openingAngle", &weld->openingAngle, 0.0, 179.0))
    return 1;
  // Older blocks end their line earlier, their later fields 0; a value of
  // a newer version left on it is damage, never the next block's value.
  if (version == 0) {
    weld->fullLength = 0;
    weld->length = weld->penetration = 0.0;
    return Read_Line_End(file) ? 0 : 1;
  }
  if (!Read_Double_Field(file, "length", &weld->length, 0.0, size) ||
      !Read_Int_Field(file, "fullLength", &weld->fullLength, 0, 1))
    return 1;
  if (version == 1) {
    weld->penetration = 0.0;
    return Read_Line_End(file) ? 0 : 1;
  }
  if (!Read_Double_Field(file, "penetration", &weld->penetration, 0.0, size) || !Read_Line_End(file)) return 1;
  if (version == 2) return 0;
  double d;
  for (int i = 0; i < 3; ++i)
    if (!Read_Int_Field(file, "reserviert", &reserved, INT_MIN, INT_MAX)) return 1;
  return Read_Double_Field(file, "reserviert", &d, -any, any) ? 0 : 1;
}

/* ---- description ---- */

static bool Is_Full_Form(int mode) {
  return mode == WELD_PRINT_FULL || mode == WELD_PRINT_FULL_SIDED || mode == WELD_PRINT_NO_SIDES;
}

static const char* Side_Text(int side) { return side == WELD_BOTH_SIDES ? ", beidseitig" : ", einseitig"; }

// The kind with its side or hole sizes (full form only).
static void Print_Kind(const WeldRecord* w, int side, OLIFile* f, int mode) {
  const bool sides = side >= 0 && (mode == WELD_PRINT_FULL || mode == WELD_PRINT_FULL_SIDED);
  switch (w->kind) {
    case WELD_FILLET:
      Write_OLI_Text(f, "%sKehlnaht", OLI_Indent_Prefix);
      if (sides) Write_OLI_Text(f, "%s", Side_Text(side));
      break;
    case WELD_SLOT:
      Write_OLI_Text(f, "%sSchlitznaht, Schlitzdurchmesser d = %.1lf mm"_cp, OLI_Indent_Prefix,
                     w->holeDiameter);
      if (w->holeLength > 0.001) Write_OLI_Text(f, ", Schlitzlänge l = %.1lf mm"_cp, w->holeLength);
      break;
    case WELD_BUTT:
      Write_OLI_Text(f, "%sStumpfnaht (%sdurchgeschweißt"_cp, OLI_Indent_Prefix,
                     w->throughWelded ? "" : "nicht ");
      if (sides && !w->throughWelded) Write_OLI_Text(f, "%s", Side_Text(side));
      Write_OLI_Text(f, ")");
      break;
    case WELD_PLUG:
      Write_OLI_Text(f, "%sLochschweißung, Lochdurchmesser d = %.1lf mm"_cp, OLI_Indent_Prefix,
                     w->holeDiameter);
      if (w->holeLength > 0.001) Write_OLI_Text(f, ", Lochlänge l = %.1lf mm"_cp, w->holeLength);
      break;
    default:
      Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
      break;
  }
}

// Throat, length and angle; the short form leaves the separator before
// its first item out.
static int Print_Sizes(const WeldRecord* w, int side, OLIFile* f, int mode, bool full) {
  const char* separator = full ? ", " : "";
  char a[LIMIT_TEXT_SIZE];  // the throat with the digits it has: 6.443 mm is not 6.4 mm
  Format_Kept_Number(a, sizeof a, w->throat, 1);
  if (w->kind == WELD_PLUG) return Write_OLI_Text(f, "%sDicke der Lochschweißung a = %s mm\n"_cp, separator, a);
  if (!(w->kind == WELD_BUTT && w->throughWelded)) {
    Write_OLI_Text(f, "%s%sNahtdicke a = %s mm", separator,
                   w->kind == WELD_FILLET && w->penetration > 0.1 ? "wirks. " : "", a);
    separator = ", ";
  }
  if (w->kind == WELD_SLOT) return Write_OLI_Text(f, "\n");
  if (w->kind != WELD_FILLET && w->kind != WELD_BUTT) return Write_OLI_Text(f, "\n");
  bool full_length_printed = false;
  if (w->length > 0.1) {
    Write_OLI_Text(f, "%sNahtlänge l╬\\w╬r = %.1lf mm"_cp, separator, w->length);
    separator = ", ";
    if (w->kind == WELD_FILLET && w->fullLength) {
      Write_OLI_Text(f, " (voll ausgeführt)"_cp);
      full_length_printed = true;
    }
  }
  if (w->openingAngle < 0.1) {
    Write_OLI_Text(f, "%sStoß"_cp, separator);
  } else if (std::fabs(w->openingAngle - 90.0) > 0.1) {
    if (full_length_printed || (w->kind == WELD_BUTT && !w->throughWelded))
      Write_OLI_Text(f, ",\n%s", OLI_Indent_Prefix);
    else
      Write_OLI_Text(f, "%s", separator);
    Write_OLI_Text(f, "Öffnungswinkel " WELD_ANGLE_SIGN " = %.0lf°"_cp, w->openingAngle);
    if (side == WELD_BOTH_SIDES && (mode == WELD_PRINT_FULL || mode == WELD_PRINT_FULL_SIDED))
      Write_OLI_Text(f, " / %.0lf°"_cp, 180.0 - w->openingAngle);
  }
  return Write_OLI_Text(f, "\n");
}

// The throats at the contact point of a fillet weld that penetrates.
static int Print_Penetration_Line(const WeldRecord* w, int side, OLIFile* f) {
  const double rad = M_PI / 180.0;
  const double a1 = w->throat - w->penetration * std::cos(w->openingAngle / 2 * rad);
  const double a2 = w->throat - w->penetration * std::cos((180.0 - w->openingAngle) / 2 * rad);
  const bool right_angle = std::fabs(w->openingAngle - 90.0) <= 0.1;
  Write_OLI_Text(f, "%sEinbrandtiefe e = %.1lf mm  " WELD_ARROW "  Nahtdicke im Kontaktpunkt"_cp,
                 OLI_Indent_Prefix, w->penetration);
  if (right_angle || side != WELD_RIGHT) Write_OLI_Text(f, " a' = %.1lf mm", a1);
  if (!right_angle && side == WELD_BOTH_SIDES)
    Write_OLI_Text(f, " (links),  a'' = %.1lf mm (rechts)", a2);
  if (!right_angle && side == WELD_RIGHT) Write_OLI_Text(f, " a'' = %.1lf mm", a2);
  return Write_OLI_Text(f, "\n");
}

int Print_Weld_Description(const WeldRecord* weld, int side, int no_penetration_line,
                           OLIFile* file, int mode) {
  if (!weld || !file) return 0;
  const bool full = Is_Full_Form(mode);
  if (full)
    Print_Kind(weld, side, file, mode);
  else
    Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
  int result = Print_Sizes(weld, side, file, mode, full);
  if (weld->kind == WELD_FILLET && weld->penetration > 0.1 && !no_penetration_line)
    result = Print_Penetration_Line(weld, side, file);
  return result;
}

int Print_Weld_Description_Filtered(const WeldRecord* weld, int side, int no_penetration_line,
                                    int, OLIFile* file, int, int mode) {
  if (!weld || !file) return mode;
  if (mode == 1 && weld->kind != WELD_FILLET) return mode;
  if ((mode == 2 || mode == 3) && weld->kind != WELD_FILLET && weld->kind != WELD_BUTT)
    return mode;
  return Print_Weld_Description(weld, side, no_penetration_line, file, mode);
}
