// Print of a weld connection: the weld, the connected plates, the method
// and the design actions in the form the record carries them.
//
// Each heading stands at the caller's indent and its lines 0.3 cm deeper;
// level 1 and more print the plates' material values.  Section forces
// above 0.001 (N, N·m) get a line each below their heading; the forces or
// stresses in the weld follow their heading on its line, the three throat
// values for the directional method, the resultant for the simplified one.
// Forces per unit length of a weld with a length are shown as totals over
// its effective length (value·l_eff, with l_eff at the end of the line),
// so that every printed total can be recomputed from the line.
#include <cmath>

#include "host/cp850.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_print.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weld_symbols.h"

static const double Tiny = 0.001;
static const double Kilo = 0.001;         // N to kN, N/m to kN/m, N·m to kNm
static const double Indent_Step = 0.3;    // cm
static const int Plate_With_Material = PLATE_THICKNESS | PLATE_BETAW | PLATE_MATERIAL;

static void Print_Plates(const WeldConnectionRecord* r, OLIFile* f, int level) {
  const bool onePlate = r->weld.kind == WELD_SLOT || r->weld.kind == WELD_PLUG;
  const int flags = r->commonMaterial ? PLATE_THICKNESS : Plate_With_Material;
  Write_OLI_Text(f, onePlate ? "%s╬HAnschlussblech\n"_cp : "%s╬HAnschlussbleche\n"_cp, OLI_Indent_Prefix);
  const double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(indent + Indent_Step);
  Write_OLI_Text(f, "%sBlech 1 mit ", OLI_Indent_Prefix);
  Print_Plate_Record(&r->plate1, f, flags, level, "1");
  if (!onePlate) {
    Write_OLI_Text(f, "%sBlech 2 mit ", OLI_Indent_Prefix);
    Print_Plate_Record(&r->plate2, f, flags, level, "2");
    if (r->weld.kind == WELD_FILLET && r->hasPackingPlate) {
      Write_OLI_Text(f, "%sFutterblech mit ", OLI_Indent_Prefix);
      Write_OLI_Text(f, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r->packingThickness);
    }
  }
  if (r->commonMaterial) Print_Steel_Parameters(&r->plate1.material, f, MATERIAL_PRINT_BETAW, level, "");
  Set_OLI_Para_Indent(indent);
}

static void Print_Section_Forces(const WeldConnectionRecord* r, OLIFile* f) {
  const char* p = OLI_Sub_Par;
  const char* s = OLI_Sub_Perp;
  Write_OLI_Text(f, "%sBemessungsschnittgrößen im Anschlussblech 2\n"_cp, OLI_Indent_Prefix);
  const struct {
    double value;
    const char* format;
    const char* subscript;
  } actions[] = {
      {r->normalForce, "%sNormalkraft  N╬\\%sEd╬r = %.2lf kN\n"_cp, ""},
      {r->momentP, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, p},
      {r->momentS, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, s},
      {r->shearP, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, p},
      {r->shearS, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, s},
  };
  for (const auto& a : actions)  // N·m and N alike to kNm and kN
    if (std::fabs(a.value) > Tiny) Write_OLI_Text(f, a.format, OLI_Indent_Prefix, a.subscript, a.value * Kilo);
  const bool oneSide = r->side == WELD_LEFT || r->side == WELD_RIGHT;
  if (!oneSide || (std::fabs(r->normalForce) <= Tiny && std::fabs(r->momentP) <= Tiny)) return;
  const bool left = r->side == WELD_LEFT;
  if (r->checkFlags & WELD_CHECK_ECCENTRIC_MOMENT)
    Write_OLI_Text(f,
                   "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
                   OLI_Indent_Prefix, left ? "links" : "rechts");
  else
    Write_OLI_Text(f, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp, OLI_Indent_Prefix,
                   left ? "linke" : "rechte");
}

// One force of the weld: per unit length in kN/m, or for a weld with a
// length its total over l_eff in kN.
static void Print_Weld_Force(OLIFile* f, const char* separator, const char* symbol, double perLength, double lEff,
                             bool total) {
  if (total)
    Write_OLI_Text(f, "%s%s%sl╬\\eff╬r = %.2lf kN"_cp, separator, symbol, OLI_Mult_Dot, perLength * lEff * Kilo * Kilo);
  else
    Write_OLI_Text(f, "%s%s = %.2lf kN/m", separator, symbol, perLength * Kilo);
}

static void Print_Weld_Forces(const WeldConnectionRecord* r, OLIFile* f, bool directional) {
  const bool total = r->weld.length > 0.1;
  const double lEff = Calc_Weld_Effective_Length(&r->weld, nullptr);
  Write_OLI_Text(f, directional ? "%sBemessungskräfte in der Schweißnaht"_cp : "%sBemessungskraft in der Schweißnaht"_cp,
                 OLI_Indent_Prefix);
  if (r->side == WELD_BOTH_SIDES) Write_OLI_Text(f, " (je Naht)");
  if (directional) {
    const char* p = OLI_Sub_Par;
    const char* s = OLI_Sub_Perp;
    char sigmaS[24], tauS[24], tauP[24];
    std::snprintf(sigmaS, sizeof sigmaS, "F╬\\Ed╬r(" CT_SIGMA "╬\\%s╬r)"_cp, s);
    std::snprintf(tauS, sizeof tauS, "F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)"_cp, s);
    std::snprintf(tauP, sizeof tauP, "F╬\\Ed╬r(" WELD_TAU "╬\\%s╬r)"_cp, p);
    Print_Weld_Force(f, "  ", sigmaS, r->forceSigmaS, lEff, total);
    Print_Weld_Force(f, ",  ", tauS, r->forceTauS, lEff, total);
    Print_Weld_Force(f, ",  ", tauP, r->forceTauP, lEff, total);
  } else {
    Print_Weld_Force(f, "  ", "F╬\\w,Ed╬r"_cp, r->resultantForce, lEff, total);
  }
  if (total) Write_OLI_Text(f, ",  l╬\\eff╬r = %.1lf mm"_cp, lEff);
  Write_OLI_Text(f, "\n");
}

static void Print_Weld_Stresses(const WeldConnectionRecord* r, OLIFile* f, bool directional) {
  if (!directional) {
    Write_OLI_Text(f, "%sBemessungsspannung in der Schweißnaht"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, "  " CT_SIGMA "╬\\w,Ed╬r = %.2lf N/mm²\n"_cp, r->resultantStress);
    return;
  }
  Write_OLI_Text(f, "%sBemessungsspannungen in der Schweißnaht"_cp, OLI_Indent_Prefix);
  Write_OLI_Text(f, "  " CT_SIGMA "╬\\%s╬r = %.2lf N/mm²"_cp, OLI_Sub_Perp, r->sigmaS);
  Write_OLI_Text(f, ",  " WELD_TAU "╬\\%s╬r = %.2lf N/mm²"_cp, OLI_Sub_Perp, r->tauS);
  Write_OLI_Text(f, ",  " WELD_TAU "╬\\%s╬r = %.2lf N/mm²\n"_cp, OLI_Sub_Par, r->tauP);
}

static void Print_Actions(const WeldConnectionRecord* r, OLIFile* f) {
  const bool directional = r->checkFlags & WELD_CHECK_DIRECTIONAL;
  Write_OLI_Text(f, "%s╬HNachweise\n"_cp, OLI_Indent_Prefix);
  const double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(indent + Indent_Step);
  if (r->weld.kind != WELD_PLUG)
    Write_OLI_Text(f, "%s%s Verfahren\n", OLI_Indent_Prefix, directional ? "richtungsbezogenes" : "vereinfachtes");
  switch (r->forceMode) {
    case WELD_FORCES_SECTION: Print_Section_Forces(r, f); break;
    case WELD_FORCES_PER_LENGTH: Print_Weld_Forces(r, f, directional); break;
    case WELD_FORCES_STRESSES: Print_Weld_Stresses(r, f, directional); break;
    default: break;
  }
  Set_OLI_Para_Indent(indent);
}

int Print_Weld_Connection(const WeldConnectionRecord* r, OLIFile* f, int level) {
  if (!r || !f) return 1;
  Write_OLI_Text(f, "%s╬HVerbindungsmittel\n"_cp, OLI_Indent_Prefix);
  const double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(indent + Indent_Step);
  Print_Weld_Description(&r->weld, r->side, r->hasPackingPlate, f, WELD_PRINT_FULL);
  Set_OLI_Para_Indent(indent);
  Print_Plates(r, f, level);
  if (r->checkForces) Print_Actions(r, f);
  return 0;
}
