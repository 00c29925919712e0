// Plate weld record: the resistance of one weld between two plates, per
// unit length or, for a weld of given length, as a force; run through the
// weld check driver on a weld connection built from the record and doubled
// for a fillet weld on both sides of the plate.  With its input check,
// defaults, copy, factor reload, file block (version 3) and print.
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/weld.h"

struct PlateWeldRecord {
  int fromCode;             // 1: γM2 from the active annex ("genormt")
  double gammaM2;
  WeldRecord weld;          // length 0: per unit length
  PlateRecord plate1;
  PlateRecord plate2;
  int hasPackingPlate;
  double packingThickness;  // t_p, mm
  int side;                 // 0 on both sides of the plate, else one weld (WeldSide)
  int inputOnly;            // validate the input only; no resistance is stored
  int directional;          // directional method, else the simplified one
  double totalResistance;   // simplified: F_w,Rd in N/m, or N for a weld with a length
  double totalF1wd;         // directional: f_1w,d, N/mm²
  double totalF2wd;         // directional: f_2w,d, N/mm²
};

void Init_Plate_Weld_Record(PlateWeldRecord* r);
void Reset_Plate_Weld_Results(PlateWeldRecord* r);
// The default fillet weld between plates of 13 and 20 mm of S235 on both
// sides, simplified method, γM2 of the active annex.
void Set_Default_Plate_Weld_Record(PlateWeldRecord* r);
void Reload_Plate_Weld_Factors(PlateWeldRecord* r);
// Every field but the results; a null source leaves the target initialised.
void Copy_Plate_Weld_Record(const PlateWeldRecord* source, PlateWeldRecord* target);
// 1 when the input is not admissible: the constructive limits (verbose
// prints the rules that are met too) and both plates.  The EC 3 advice goes
// into advice_pending (null: not collected).
int Check_Plate_Weld_Record(PlateWeldRecord* r, OLIFile* file, int verbose, int messageBoxes, EC3AdviceRecord* advice_pending);
// Fills the totals: 0 on success, 1 when the resistance is not positive,
// or the weld connection's non-zero status; with inputOnly the status.  The
// EC 3 advice as in Check_Weld_Connection.
int Calc_Plate_Weld_Resistance(PlateWeldRecord* r, OLIFile* file, int detail, EC3AdviceRecord* advice_pending);
// File block: 0 success, 1 error.
int Write_Plate_Weld_Record(FILE* file, const PlateWeldRecord* r);
int Read_Plate_Weld_Record(FILE* file, PlateWeldRecord* r);
void Print_Plate_Weld_Record(const PlateWeldRecord* r, OLIFile* file, int detail);
