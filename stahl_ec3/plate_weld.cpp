// Plate weld record: input check, resistance through the weld check
// driver, defaults, copy, file block and print.
#include "stahl_ec3/plate_weld.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "itools/textfile.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/plate_check.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_symbols.h"

enum { PLATE_WELD_VERSION = 3 };

static const double Indent_Step = 0.3;  // cm
static const double Kilo = 0.001;
static const double Tiny = 0.001;
static const int Plate_Checks = PLATE_MATERIAL | PLATE_THICKNESS;
static const int Plate_Print = PLATE_MATERIAL | PLATE_BETAW | PLATE_THICKNESS;

void Init_Plate_Weld_Record(PlateWeldRecord* r) {
  if (!r) return;
  *r = PlateWeldRecord{};
  r->fromCode = 1;
  Init_Weld_Record(&r->weld);
  Init_Plate_Record(&r->plate1);
  Init_Plate_Record(&r->plate2);
}

void Reset_Plate_Weld_Results(PlateWeldRecord* r) {
  if (r) r->totalResistance = 0.0;
}

void Reload_Plate_Weld_Factors(PlateWeldRecord* r) {
  if (!r || !r->fromCode) return;
  double annex[NAD_SAFETY_FACTOR_COUNT];
  Get_NAD_Safety_Factors(SAFETY_FACTORS_FROM_EC3, annex);
  r->gammaM2 = annex[2];
}

void Set_Default_Plate_Weld_Record(PlateWeldRecord* r) {
  if (!r) return;
  Init_Plate_Weld_Record(r);
  Init_Weld_Record_Default(&r->weld);
  r->plate1.t = 13.0;
  r->plate2.t = 20.0;
  Reset_Material_Record(&r->plate1.material);
  Reset_Material_Record(&r->plate2.material);
  r->side = WELD_BOTH_SIDES;
  r->directional = 0;
  Reload_Plate_Weld_Factors(r);
}

void Copy_Plate_Weld_Record(const PlateWeldRecord* s, PlateWeldRecord* t) {
  if (!t) return;
  Init_Plate_Weld_Record(t);
  if (!s) return;
  *t = *s;
  t->totalResistance = t->totalF1wd = t->totalF2wd = 0.0;
}

int Check_Plate_Weld_Record(PlateWeldRecord* r, OLIFile* f, int verbose, int messageBoxes, EC3AdviceRecord* advice) {
  if (!r) return 1;
  int refused = Check_Weld_Constructive_Limits(&r->weld, r->plate1.t, r->plate2.t, r->side, 0, f, messageBoxes, "",
                                               verbose, advice);
  refused |= Check_Plate_Record(&r->plate1, f, messageBoxes, Plate_Checks, "Blech 1: ");
  refused |= Check_Plate_Record(&r->plate2, f, messageBoxes, Plate_Checks, "Blech 2: ");
  return refused;
}

/* ---- resistance ---- */

// One indented line of detail 2 and more.
static void Begin_Indented(OLIFile* f, double* indent) {
  *indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(*indent + Indent_Step);
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
}

static void Print_Total(OLIFile* f, double total, bool force) {
  if (force)
    Write_OLI_Text(f, " %.1lf kN\n", total * Kilo);
  else
    Write_OLI_Text(f, " %.2lf kN/m\n", total * Kilo);
}

static int Simplified_Total(PlateWeldRecord* r, const WeldConnectionRecord* c, OLIFile* f, int detail) {
  r->totalResistance = c->resistanceForce;
  if (Refuse_Non_Positive_Resistance(f, r->totalResistance)) return 1;
  if (c->status) return c->status;
  double indent = 0.0;
  const bool withLength = r->weld.length > Tiny;
  if (withLength) {
    r->totalResistance = c->resistanceForce * c->effectiveLength * Kilo;
    if (f && detail >= 2) {
      Begin_Indented(f, &indent);
      Write_OLI_Text(f, "Nahtlänge l╬\\eff╬r = %.1lf mm  " WELD_ARROW "  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"_cp,
                     c->effectiveLength, OLI_Mult_Dot, r->totalResistance * Kilo);
      Set_OLI_Para_Indent(indent);
    }
  }
  const bool doubled = r->weld.kind == WELD_FILLET && r->side == WELD_BOTH_SIDES;
  if (doubled) {
    r->totalResistance *= 2.0;
    if (f && detail >= 2) {
      Begin_Indented(f, &indent);
      Write_OLI_Text(f, "beidseitige Naht  " WELD_ARROW "  2%sF╬\\w,Rd╬r ="_cp, OLI_Mult_Dot);
      Print_Total(f, r->totalResistance, withLength);
      Set_OLI_Para_Indent(indent);
    }
  }
  if (f && detail == 1 && (doubled || withLength)) {
    Write_OLI_Text(f, "%sGesamt F╬\\w,Rd╬r ="_cp, OLI_Indent_Prefix);
    Print_Total(f, r->totalResistance, withLength);
  }
  return 0;
}

static int Directional_Totals(PlateWeldRecord* r, const WeldConnectionRecord* c, OLIFile* f, int detail) {
  r->totalF1wd = c->f1wd;
  r->totalF2wd = c->f2wd;
  if (Refuse_Non_Positive_Resistance(f, std::fmin(c->f1wd, c->f2wd))) return 1;
  if (c->status) return c->status;
  if (r->weld.kind != WELD_FILLET || r->side != WELD_BOTH_SIDES) return 0;
  r->totalF1wd *= 2.0;
  r->totalF2wd *= 2.0;
  if (f && detail >= 2) {
    double indent;
    Begin_Indented(f, &indent);
    Write_OLI_Text(f, "beidseitige Naht  " WELD_ARROW "  2%sf╬\\1w,d╬r = %.1lf N/mm²"_cp, OLI_Mult_Dot, r->totalF1wd);
    Write_OLI_Text(f, ", 2%sf╬\\2w,d╬r = %.1lf N/mm²\n"_cp, OLI_Mult_Dot, r->totalF2wd);
    Set_OLI_Para_Indent(indent);
  } else if (f && detail == 1) {
    Write_OLI_Text(f, "%sGesamt f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix,
                   r->totalF1wd, r->totalF2wd);
  }
  return 0;
}

int Calc_Plate_Weld_Resistance(PlateWeldRecord* r, OLIFile* f, int detail, EC3AdviceRecord* advice) {
  if (!r) return 1;
  r->totalResistance = 0.0;
  WeldConnectionRecord c;
  SafetyFactorRecord factors;
  Init_Weld_Connection_with_gM2(&c, &factors, r->gammaM2);
  Copy_Weld_Record(&r->weld, &c.weld);
  c.weld.fullLength = 1;
  Copy_Plate_Record(&r->plate1, &c.plate1);
  Copy_Plate_Record(&r->plate2, &c.plate2);
  c.side = r->side;
  if (r->hasPackingPlate && r->packingThickness > 0.1) {
    c.hasPackingPlate = 1;
    c.packingThickness = r->packingThickness;
  }
  c.checkFlags = (r->directional ? WELD_CHECK_DIRECTIONAL : 0) | (r->inputOnly ? WELD_CHECK_NO_CHECK : 0);
  Check_Weld_Connection(&c, f, detail, 0, "", advice);
  if (r->inputOnly) return c.status;
  return r->directional ? Directional_Totals(r, &c, f, detail) : Simplified_Total(r, &c, f, detail);
}

/* ---- file block ---- */

int Write_Plate_Weld_Record(FILE* file, const PlateWeldRecord* r) {
  if (!file || !r) return 1;
  if (std::fprintf(file, " %d\n", PLATE_WELD_VERSION) < 0) return 1;
  if (std::fprintf(file, " %lf %d %d %lf\n", r->gammaM2, r->side, r->hasPackingPlate, r->packingThickness) < 0)
    return 1;
  if (Write_Weld_Record(file, &r->weld) || Write_Plate_Record(file, &r->plate1) || Write_Plate_Record(file, &r->plate2))
    return 1;
  return std::fprintf(file, " %d %d\n", r->fromCode, r->directional) < 0 ? 1 : 0;
}

// The switches within their lists, the packing plate within 0 ... the size
// bound, the partial factor within its bounds, every number taken as the
// writer's "%lf" writes it back: anything else is damage (a "%d" of
// 4294967298 = 2^32 + 2 was the right side).
int Read_Plate_Weld_Record(FILE* file, PlateWeldRecord* r) {
  if (!file || !r) return 1;
  int version;
  if (!Read_Int_Within(file, &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, PLATE_WELD_VERSION, 0)) return 1;
  if (version < 1) return 0;
  if (!Read_Double_Within(file, &r->gammaM2, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT) ||
      !Read_Int_Within(file, &r->side, WELD_BOTH_SIDES, WELD_RIGHT) || !Read_Int_Within(file, &r->hasPackingPlate, 0, 1) ||
      !Read_Double_Within(file, &r->packingThickness, 0.0, SIZE_LIMIT))
    return 1;
  if (Read_Weld_Record(file, &r->weld) || Read_Plate_Record(file, &r->plate1) || Read_Plate_Record(file, &r->plate2))
    return 1;
  if (version >= 2 && !Read_Int_Within(file, &r->fromCode, 0, 1)) return 1;
  if (version >= 3 && !Read_Int_Within(file, &r->directional, 0, 1)) return 1;
  return 0;
}

/* ---- print ---- */

void Print_Plate_Weld_Record(const PlateWeldRecord* r, OLIFile* f, int detail) {
  if (!r || !f) return;
  const double indent = Get_OLI_Para_Indent();
  Write_OLI_Text(f, "%sSchweißnaht:\n"_cp, OLI_Indent_Prefix);
  Set_OLI_Para_Indent(indent + Indent_Step);
  Print_Weld_Description_Filtered(&r->weld, r->side, r->hasPackingPlate, 0, f, detail, WELD_PRINT_FULL_SIDED);
  Set_OLI_Para_Indent(indent);
  Write_OLI_Text(f, "%sVerbindungsbleche:\n", OLI_Indent_Prefix);
  Set_OLI_Para_Indent(indent + Indent_Step);
  Write_OLI_Text(f, "%sBlech 1:  ", OLI_Indent_Prefix);
  Print_Plate_Record(&r->plate1, f, Plate_Print, detail, "1");
  Write_OLI_Text(f, "%sBlech 2:  ", OLI_Indent_Prefix);
  Print_Plate_Record(&r->plate2, f, Plate_Print, detail, "2");
  Set_OLI_Para_Indent(indent);
  if (r->weld.kind == WELD_FILLET && r->hasPackingPlate && r->packingThickness > 0.1)
    Write_OLI_Text(f, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n"_cp, OLI_Indent_Prefix, r->packingThickness);
  Write_OLI_Text(f, "%sMaterialsicherheitsbeiwert:  " OLI_GAMMA "╬\\M2╬r = %.2lf%s\n"_cp, OLI_Indent_Prefix, r->gammaM2,
                 r->fromCode ? "  (genormt)" : "  (benutzerdefiniert)");
  if (!r->inputOnly)
    Write_OLI_Text(f, "%s%s Verfahren\n", OLI_Indent_Prefix, r->directional ? "richtungsbezogenes" : "vereinfachtes");
}
