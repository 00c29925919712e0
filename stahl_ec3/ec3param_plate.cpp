// Plate record and plate resistances (checks, stores and prints plates, and
// computes a plate's shear, tension and torsion resistance with its lines).
#include "stahl_ec3/ec3param_plate.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/textfile.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/ec3param_print.h"

// Holds a plate as thickness t, width b and length l in mm with its material record, and copies,
// compares, checks, writes, reads and prints such plates. Check_Plate_Record reports every
// dimension that is too small and then updates the material for the plate's thickness. The file
// block is a version line (0), the three sizes, then the material's own block. The resistance
// functions take strengths in N/mm² and sizes in mm and return N or N·mm. They write their lines
// only when given a print list, and print values in kN and cm².
enum { PLATE_VERSION = 0, MESSAGE_SIZE = 300 };

static const double Minimum_Dimension = 0.1;  // mm
static const double Compare_Tolerance = 0.01;
static const double Inverse_Sqrt_3 = 0.5773502691896258;
static const double Resistance_Floor = 0.01;  // at or below: no resistance
static const double N_to_kN = 0.001;
static const double mm2_to_cm2 = 0.01;
static const double mm3_to_cm3 = 0.001;

void Init_Plate_Record(PlateRecord* p) {
  if (!p) return;
  Init_Material_Record(&p->material);
  // Sizes start at 0, below Minimum_Dimension, so a check of a fresh record reports each requested
  // size.
  p->t = p->b = p->l = 0.0;
}

void Copy_Plate_Record(const PlateRecord* from, PlateRecord* to) {
  if (!to) return;
  Init_Plate_Record(to);
  // With a null source the target keeps the freshly initialised values.
  if (!from) return;
  Copy_Material_Record(&from->material, &to->material);
  to->t = from->t;
  to->b = from->b;
  to->l = from->l;
}

int Compare_Plate_Records(const PlateRecord* a, const PlateRecord* b) {
  if (!a || !b) return 0;
  // The test is written as !(<=), so a NaN in either record makes them unequal. For example, t of
  // 10.005 and 10.0 compare equal.
  for (double PlateRecord::*d : {&PlateRecord::t, &PlateRecord::b, &PlateRecord::l})
    if (!(std::fabs(a->*d - b->*d) <= Compare_Tolerance)) return 0;
  return Compare_Material_Records(&a->material, &b->material);
}

/* ---- check ---- */

// A dimension below the limit (or not a number): the print-list line with
// the red marker and the message box, each when asked for.
static int Dimension_Too_Small(double value, OLIFile* pl, int box, const char* prefix, const char* what) {
  // The result is 1 even when neither pl nor box is set, so a check can run silently.
  if (value >= Minimum_Dimension) return 0;
  if (pl)
    Write_OLI_Text(pl, "%s%s%s = %.1lf mm < %.0lf mm  %s\n", OLI_Indent_Prefix, prefix, what, value,
                   Minimum_Dimension, Get_Not_OK_Marker());
  if (box) {
    char text[MESSAGE_SIZE];
    std::snprintf(text, sizeof text, "%s%s = %.1lf mm < %.0lf mm", prefix, what, value, Minimum_Dimension);
    PrintMessage(text);
  }
  return 1;
}

int Check_Plate_Record(PlateRecord* p, OLIFile* pl, int box, int flags, const char* prefix) {
  if (!p) return 0;
  if (!prefix) prefix = "";
  int result = 0;
  // Results are OR'ed, so every small size is reported before the function returns.
  if (flags & PLATE_THICKNESS) result |= Dimension_Too_Small(p->t, pl, box, prefix, "Blechdicke t");
  if (!(flags & PLATE_CIRCULAR)) {
    if (flags & PLATE_LENGTH) result |= Dimension_Too_Small(p->l, pl, box, prefix, "Blechlänge l"_cp);
    if (flags & PLATE_WIDTH) result |= Dimension_Too_Small(p->b, pl, box, prefix, "Blechbreite b");
  } else if (flags & (PLATE_LENGTH | PLATE_WIDTH)) {
    // For a circular plate b holds the diameter, and l is set to it, so code that reads the length
    // gets the diameter.
    p->l = p->b;
    result |= Dimension_Too_Small(p->b, pl, box, prefix, "Blechdurchmesser " OLI_DIAMETER ""_cp);
  }
  if (flags & PLATE_MATERIAL) {
    // A material that fails returns 1 at once, on top of any size already reported.
    if (Update_Material_Record(&p->material, p->t, pl, box, prefix)) return 1;
  } else {
    // Without the material flag, fy and fu are still set for the thickness, and the result is
    // ignored.
    Update_Material_Record(&p->material, p->t, nullptr, 0, "");
  }
  return result;
}

int Check_Plate_Thickness_Over_80(PlateRecord* p, const char* prefix, int box) {
  // User-defined materials are skipped, so after this function has forced user values once, later
  // calls return 0.
  if (!p || p->material.userDefined) return 0;
  if (p->t > 80.1) {
    if (box) {
      char text[MESSAGE_SIZE];
      std::snprintf(text, sizeof text,
                    "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                    prefix ? prefix : "", p->t);
      PrintMessage(text);
    }
    p->material.userDefined = 1;
    return 1;
  }
  // Thicknesses up to 80.1 mm are accepted, with a value just above 80 clipped to 80: t = 80.05
  // becomes 80.0 and the result is 0.
  if (p->t > 80.0) p->t = 80.0;
  return 0;
}

/* ---- file block ---- */

int Write_Plate_Record(FILE* file, const PlateRecord* p) {
  if (!file || !p) return 1;
  // Any failed fprintf gives 1, and the material block is written only after both lines succeed.
  if (std::fprintf(file, " %d\n", PLATE_VERSION) < 0) return 1;
  if (std::fprintf(file, " %lf %lf %lf\n", p->t, p->b, p->l) < 0) return 1;
  return Write_Material_Record(file, &p->material);
}

int Read_Plate_Record(FILE* file, PlateRecord* p) {
  if (!file || !p) return 1;
  int version;
  if (!Read_Int_Field(file, "Version", &version, INT_MIN, INT_MAX)) return 1;
  // Any int is read first; only then is it held against PLATE_VERSION.
  if (!Check_Data_Version(version, PLATE_VERSION, 0)) return 1;
  // Not below 0, as the plate fields take them.
  if (!Read_Double_Field(file, "t", &p->t, 0.0, SIZE_LIMIT) || !Read_Double_Field(file, "b", &p->b, 0.0, SIZE_LIMIT) ||
      !Read_Double_Field(file, "l", &p->l, 0.0, SIZE_LIMIT))
    return 1;
  return Read_Material_Record(file, &p->material);
}

/* ---- print line ---- */

// A size of the plate with the digits it has: 183.995 mm is not 184.0 mm,
// which the minima the joint holds the plate to would tell apart.
static const char* Size_Text(char text[LIMIT_TEXT_SIZE], double size) {
  Format_Kept_Number(text, LIMIT_TEXT_SIZE, size, 1);
  return text;
}

void Print_Plate_Record(const PlateRecord* p, OLIFile* pl, int flags, int withParams, const char* suffix) {
  // With no flags nothing is written, not even the indent.
  if (!p || !pl || !flags) return;
  if (!suffix) suffix = "";
  Write_OLI_Text(pl, "%s", OLI_Indent_Prefix);
  // The first item follows the indent directly; each later one follows ",  ".
  const char* separator = "";
  char size[LIMIT_TEXT_SIZE];
  if (flags & PLATE_THICKNESS) {
    Write_OLI_Text(pl, "%sDicke t╬\\%s╬r = %s mm"_cp, separator, suffix, Size_Text(size, p->t));
    separator = ",  ";
  }
  if (flags & PLATE_CIRCULAR) {
    if (flags & (PLATE_LENGTH | PLATE_WIDTH)) {
      Write_OLI_Text(pl, "%sDurchmesser " OLI_DIAMETER "╬\\%s╬r = %s mm"_cp, separator, suffix, Size_Text(size, p->b));
      separator = ",  ";
    }
  } else {
    if (flags & PLATE_WIDTH) {
      Write_OLI_Text(pl, "%sBreite b╬\\%s╬r = %s mm"_cp, separator, suffix, Size_Text(size, p->b));
      separator = ",  ";
    }
    if (flags & PLATE_LENGTH) {
      Write_OLI_Text(pl, "%sLänge l╬\\%s╬r = %s mm"_cp, separator, suffix, Size_Text(size, p->l));
      separator = ",  ";
    }
  }
  if (!(flags & PLATE_MATERIAL)) {
    Write_OLI_Text(pl, "%s", "\n");
    return;
  }
  // With parameters or user values, the material starts on a new line; otherwise it continues on
  // the size line after the separator. Only the betaW and E bits are passed on.
  Write_OLI_Text(pl, "%s", withParams || p->material.userDefined ? "\n" : separator);
  Print_Material_Parameters(&p->material, pl, flags & (PLATE_BETAW | PLATE_E), withParams, suffix);
}

/* ---- resistances ---- */

static const char* Length_Symbol(const char* symbol) {
  // A symbol is used only when it is one character long; a null or longer symbol prints as "h".
  return symbol && std::strlen(symbol) == 1 ? symbol : "h";
}

// One of the two sections of the shear check: its name when both count,
// the formula with its value, and with detail 2 or more the shear area and
// its length.
static void Print_Shear_Part(OLIFile* pl, const char* name, const char* formula, double V, int detail,
                             const char* areaFormat, const char* s, double area, double length) {
  const char* dot = OLI_Multiplication_Sign;
  if (name) Write_OLI_Text(pl, "%s%s", OLI_Indent_Prefix, name);
  Write_OLI_Text(pl, formula, dot, dot, V * N_to_kN);
  if (detail > 1) Write_OLI_Text(pl, areaFormat, s, dot, area * mm2_to_cm2, s, length);
  Write_OLI_Text(pl, "%s", "\n");
}

double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double hv, double hvNet, double gM0,
                                   double gM2, OLIFile* pl, int detail, const char* symbol) {
  // A partial factor of 0.01 or less gives 0 for that part. For example, hv = 200, t = 10, fy =
  // 235 and gM0 = 1.0 give Vpl = 200 · 10 · 235 · 0.57735 = 271355 N, printed as 271.35 kN.
  const double Vpl = gM0 > 0.01 ? hv * t * fy * Inverse_Sqrt_3 / gM0 : 0.0;
  const double Vu = gM2 > 0.01 ? hvNet * t * fu * Inverse_Sqrt_3 / gM2 : 0.0;
  const bool hasPl = Vpl > Resistance_Floor, hasU = Vu > Resistance_Floor;
  const bool both = hasPl && hasU;
  // With both parts above the floor the smaller one counts; otherwise the one present; with
  // neither, 0.
  const double VRd = both ? std::fmin(Vpl, Vu) : hasPl ? Vpl : hasU ? Vu : 0.0;
  if (!pl) return VRd;

  const char* s = Length_Symbol(symbol);
  // With a single part its line has no name, so the formula continues this title line and
  // Print_Shear_Part ends it.
  if (!both) Write_OLI_Text(pl, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, OLI_Indent_Prefix);
  if (hasPl)
    Print_Shear_Part(pl, both ? "V╬\\pl,Rd╬r"_cp : nullptr,
                     " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s" OLI_GAMMA "╬\\M0╬r) = %.2lf kN"_cp, Vpl, detail,
                     "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"_cp, s, hv * t, hv);
  if (hasU)
    Print_Shear_Part(pl, both ? "V╬\\u,Rd╬r"_cp : nullptr,
                     " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s" OLI_GAMMA "╬\\M2╬r) = %.2lf kN"_cp, Vu, detail,
                     "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"_cp, s, hvNet * t,
                     hvNet);
  if (both) {
    // The summary follows both named part lines; detail 0 leaves out the min() text.
    Write_OLI_Text(pl, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, OLI_Indent_Prefix);
    if (detail > 0) Write_OLI_Text(pl, "%s", " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
    Write_OLI_Text(pl, " = %.2lf kN\n", VRd * N_to_kN);
  } else if (!hasPl && !hasU) {  // no resistance: a failed check, never an open line
    Write_OLI_Text(pl, " = %.2lf kN  %s\n", VRd * N_to_kN, Get_Not_OK_Marker());
  }
  return VRd;
}

double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double bNet, double gM0,
                                     double gM2, OLIFile* pl, int detail) {
  const double Npl = gM0 > 0.01 ? b * t * fy / gM0 : 0.0;
  // The net part carries 0.9. For example, b = 100, bNet = 80, t = 10, fy = 235, fu = 360, gM0 =
  // 1.0 and gM2 = 1.25 give Npl = 235000 N and Nu = 0.9 · 800 · 360 / 1.25 = 207360 N, so 207.36
  // kN counts.
  const double Nu = gM2 > 0.01 ? 0.9 * bNet * t * fu / gM2 : 0.0;
  const bool hasPl = Npl > Resistance_Floor, hasU = Nu > Resistance_Floor;
  const char* dot = OLI_Multiplication_Sign;
  const char* prefix = OLI_Indent_Prefix;
  if (hasPl && hasU) {
    const double NtRd = std::fmin(Npl, Nu);
    // Without a print list each branch returns its value before writing anything.
    if (!pl) return NtRd;
    if (detail >= 1) {
      const bool full = detail >= 2;
      Write_OLI_Text(pl, "%s%s", prefix, full ? "plastische Zugbeanspruchbarkeit " : "");
      Write_OLI_Text(pl, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / " OLI_GAMMA "╬\\M0╬r = %.2lf kN"_cp, dot, Npl * N_to_kN);
      if (full) Write_OLI_Text(pl, "  mit A = b%st = %.2lf cm²"_cp, dot, b * t * mm2_to_cm2);
      Write_OLI_Text(pl, "%s", "\n");
      Write_OLI_Text(pl, "%s%s", prefix, full ? "Zugbeanspruchbarkeit des Nettoquerschnitts " : "");
      Write_OLI_Text(pl, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / " OLI_GAMMA "╬\\M2╬r = %.2lf kN"_cp, dot, dot,
                     Nu * N_to_kN);
      if (full) Write_OLI_Text(pl, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²"_cp, dot, bNet * t * mm2_to_cm2);
      Write_OLI_Text(pl, "%s", "\n");
      Write_OLI_Text(pl, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, prefix);
      Write_OLI_Text(pl, "%s", " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp);
    } else {
      // With detail 0 only the title and the result are written.
      Write_OLI_Text(pl, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, prefix);
    }
    Write_OLI_Text(pl, " = %.2lf kN\n", NtRd * N_to_kN);
    return NtRd;
  }
  if (hasU) {
    if (!pl) return Nu;
    Write_OLI_Text(pl, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, prefix);
    if (detail > 0)
      Write_OLI_Text(pl, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / " OLI_GAMMA "╬\\Mu╬r"_cp, dot, dot);
    Write_OLI_Text(pl, " = %.2lf kN", Nu * N_to_kN);
    if (detail >= 2)
      Write_OLI_Text(pl,
                     ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  " OLI_GAMMA
                     "╬\\Mu╬r = %.2lf"_cp,
                     dot, bNet * t * mm2_to_cm2, bNet, gM2);
    Write_OLI_Text(pl, "%s", "\n");
    return Nu;
  }
  if (hasPl) {
    if (!pl) return Npl;
    Write_OLI_Text(pl, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, prefix);
    if (detail > 0) Write_OLI_Text(pl, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / " OLI_GAMMA "╬\\M0╬r"_cp, dot);
    Write_OLI_Text(pl, " = %.2lf kN", Npl * N_to_kN);
    if (detail >= 2) Write_OLI_Text(pl, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, dot, b * t * mm2_to_cm2, b);
    Write_OLI_Text(pl, "%s", "\n");
    return Npl;
  }
  // With neither part there is no line at all, unlike the failed shear check.
  return 0.0;
}

double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gM0, OLIFile* pl, int detail,
                                     const char* symbol) {
  const double tau = gM0 > 0.01 ? fy * Inverse_Sqrt_3 / gM0 : 0.0;
  // For example, t = 10 and h = 100 give Wt = 10 · 100² / 6 = 16667 mm³, printed as 16.67 cm³.
  const double Wt = t * h * h / 6.0;
  // The result is in N·mm: with fy = 235 and gM0 = 1.0, tau = 135.68 N/mm², so the example gives
  // MRd of about 2.26e6 N·mm.
  const double MRd = tau > 0.01 ? Wt * tau : 0.0;
  // Lines are written only with a print list and detail 1 or more; detail 2 adds the modulus and
  // the length.
  if (pl && detail > 0) {
    const char* s = Length_Symbol(symbol);
    Write_OLI_Text(pl, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r"_cp, OLI_Indent_Prefix);
    if (detail >= 2)
      Write_OLI_Text(pl, "  mit W╬\\t╬r = t%s%s²/6 = %.2lf cm" OLI_CUBED ",  %s = %.1lf mm"_cp,
                     OLI_Multiplication_Sign, s, Wt * mm3_to_cm3, s, h);
    Write_OLI_Text(pl, "%s", "\n");
  }
  return MRd;
}
