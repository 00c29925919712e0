// Weld connection record: initialisation, copy and the file block with the
// migration of older blocks.
#include "stahl_ec3/weld_connection.h"

#include <climits>
#include <cmath>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/textfile.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"

enum { WELD_CONNECTION_VERSION = 7 };

void Init_Weld_Connection_Record(WeldConnectionRecord* r) {
  if (!r) return;
  Init_Weld_Record(&r->weld);
  r->side = 0;
  Init_Plate_Record(&r->plate1);
  Init_Plate_Record(&r->plate2);
  r->hasPackingPlate = 0;
  r->packingThickness = 0.0;
  r->checkFlags = 0;
  r->forceMode = 0;
  r->normalForce = r->momentP = r->momentS = r->shearP = r->shearS = 0.0;
  r->forceSigmaS = r->forceTauS = r->forceTauP = 0.0;
  r->sigmaS = r->tauS = r->tauP = 0.0;
  r->resultantForce = r->resultantStress = 0.0;
  r->extraInt = 0;
  r->extraValue = 0.0;
  r->commonMaterial = r->checkForces = r->printVerdict = r->inputValidated = 0;
  r->factors = nullptr;
  r->effectiveLength = 0.0;
}

void Clear_Weld_Connection_Results(WeldConnectionRecord* r) {
  if (!r) return;
  r->status = 0;
  r->sigmaW = r->sigma2 = r->f1wd = r->f2wd = 0.0;
  r->actingForce = r->resistanceForce = r->fvwd = r->plugArea = 0.0;
  r->maxUtilisation = 0.0;
}

void Copy_Weld_Connection_Record(const WeldConnectionRecord* s, WeldConnectionRecord* t) {
  if (!t) return;
  Init_Weld_Connection_Record(t);
  if (!s) return;
  Copy_Weld_Record(&s->weld, &t->weld);
  t->side = s->side;
  Copy_Plate_Record(&s->plate1, &t->plate1);
  Copy_Plate_Record(&s->plate2, &t->plate2);
  t->hasPackingPlate = s->hasPackingPlate;
  t->packingThickness = s->packingThickness;
  t->checkFlags = s->checkFlags;
  t->forceMode = s->forceMode;
  t->normalForce = s->normalForce;
  t->momentP = s->momentP;
  t->momentS = s->momentS;
  t->shearP = s->shearP;
  t->shearS = s->shearS;
  t->forceSigmaS = s->forceSigmaS;
  t->forceTauS = s->forceTauS;
  t->forceTauP = s->forceTauP;
  t->sigmaS = s->sigmaS;
  t->tauS = s->tauS;
  t->tauP = s->tauP;
  t->resultantForce = s->resultantForce;
  t->resultantStress = s->resultantStress;
  t->extraInt = s->extraInt;
  t->extraValue = s->extraValue;
}

/* ---- file block ---- */

int Write_Weld_Connection_Record(FILE* file, const WeldConnectionRecord* r) {
  if (!file || !r) return 1;
  if (std::fprintf(file, " %d\n", WELD_CONNECTION_VERSION) < 0) return 1;
  if (Write_Weld_Record(file, &r->weld) || Write_Plate_Record(file, &r->plate1) ||
      Write_Plate_Record(file, &r->plate2))
    return 1;
  PlateRecord packing;  // the packing plate is stored by its thickness alone
  Init_Plate_Record(&packing);
  packing.t = r->packingThickness;
  if (Write_Plate_Record(file, &packing)) return 1;
  if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", r->checkFlags, r->forceMode,
                   r->normalForce, r->shearP, r->momentS, r->shearS, r->forceSigmaS, r->forceTauS,
                   r->forceTauP) < 0 ||
      std::fprintf(file, " %lf %lf %lf %lf %lf %d %d", r->sigmaS, r->tauS, r->tauP,
                   r->resultantForce, r->resultantStress, r->side, r->hasPackingPlate) < 0 ||
      std::fprintf(file, " %lf %d %lf\n", r->momentP, r->extraInt, r->extraValue) < 0)
    return 1;
  return 0;
}

static void Notify(const char* text) {
  if (!Batch_Mode_Flag) PrintMessage(text);
}

// Older blocks: the side was a two-sided switch up to version 5, the
// packing plate followed from its thickness up to version 2, and up to
// version 4 forces per length of a two-sided weld were those of one root.
// Every integer within int and every switch within its list, every number
// finite and taken as the writer's "%lf" writes it back: anything else is
// damage, never a value (a "%d" of 4294967297 = 2^32 + 1 was the switch 1).
int Read_Weld_Connection_Record(FILE* file, WeldConnectionRecord* r) {
  if (!file || !r) return 1;
  const double any = HUGE_VAL;
  int version;
  if (!Read_Int_Within(file, &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, WELD_CONNECTION_VERSION, 0)) return 1;
  if (version > WELD_CONNECTION_VERSION) version = WELD_CONNECTION_VERSION;
  PlateRecord packing;
  Init_Plate_Record(&packing);
  if (Read_Weld_Record(file, &r->weld) || Read_Plate_Record(file, &r->plate1) ||
      Read_Plate_Record(file, &r->plate2) || Read_Plate_Record(file, &packing))
    return 1;
  r->packingThickness = packing.t;
  if (!Read_Int_Within(file, &r->checkFlags, 0, INT_MAX) ||
      !Read_Int_Within(file, &r->forceMode, WELD_FORCES_SECTION, WELD_FORCES_STRESSES) ||
      !Read_Doubles_Within(file, {&r->normalForce, &r->shearP, &r->momentS, &r->shearS}, -any, any))
    return 1;
  if (version == 0) {  // this place held the weld length
    r->weld.length = r->shearS;
    r->shearS = 0.0;
  }
  if (!Read_Doubles_Within(file, {&r->forceSigmaS, &r->forceTauS, &r->forceTauP, &r->sigmaS, &r->tauS, &r->tauP,
                                  &r->resultantForce, &r->resultantStress},
                           -any, any))
    return 1;
  const int packing_by_thickness = r->packingThickness > 0.1;
  if (version <= 1) {
    r->side = 0;
    r->hasPackingPlate = packing_by_thickness;
  } else {
    int side;  // up to version 5 a two-sided switch
    if (!Read_Int_Within(file, &side, 0, version <= 5 ? 1 : WELD_RIGHT)) return 1;
    r->side = version <= 5 ? (side == 0 ? 1 : 0) : side;
    if (version == 2)
      r->hasPackingPlate = packing_by_thickness;
    else if (!Read_Int_Within(file, &r->hasPackingPlate, 0, 1))
      return 1;
    if (version >= 4 && !Read_Double_Within(file, &r->momentP, -any, any)) return 1;
    if (version >= 7 && !(Read_Int_Within(file, &r->extraInt, INT_MIN, INT_MAX) &&
                          Read_Double_Within(file, &r->extraValue, -any, any)))
      return 1;
  }
  if (version <= 4 && r->side == 0 && r->forceMode == WELD_FORCES_PER_LENGTH) {
    r->forceSigmaS *= 2;
    r->forceTauS *= 2;
    r->forceTauP *= 2;
    r->resultantForce *= 2;
    Notify("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge "
           "bezogen. ***"_cp);
  }
  if (r->checkForces && r->forceMode == WELD_FORCES_SECTION &&
      (r->side == WELD_LEFT || r->side == WELD_RIGHT) &&
      !(r->checkFlags & WELD_CHECK_ECCENTRIC_MOMENT))
    Notify("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer "
           "berücksichtigt"_cp);
  r->checkFlags |= WELD_CHECK_ECCENTRIC_MOMENT;
  return 0;
}
