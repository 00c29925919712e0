// Plate check record: one flat plate section (a stiffener rib, a
// connecting plate) in tension (gross and net section), in compression (by
// cross-section class) and in shear, in the form of EN 1993-1-1 6.2; its
// input check, resistances with their print-list lines, defaults, copy,
// factor reload, file block (version 4) and print.
//
// Lengths in mm, forces in N, strengths in N/mm².
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"

struct PlateCheckRecord {
  int fromCode;              // 1: γM0 and γM2 from the active annex ("genormt")
  double gammaM0;            // gross section
  double gammaM2;            // net section; 0 leaves the net-section resistances out
  double plateThickness;     // t
  double plateWidth;         // b (the height h of a plate in shear)
  double plateLength;        // l; 0 becomes 2·b in the input check
  MaterialRecord plateMaterial;
  int checkTension;
  int checkCompression;
  int checkShear;
  double netWidth;           // b_net after the hole deductions (net height in shear)
  int sectionClass;          // 1 to 4, compression
  double effectiveWidth;     // b_eff of class 4
  double tensionResistance;  // N_t,Rd
  double compressionResistance;  // N_c,Rd
  double shearResistance;    // V_Rd
};

void Init_Plate_Check_Record(PlateCheckRecord* r);
void Reset_Plate_Check_Results(PlateCheckRecord* r);
// t 8, b 280, l 560, b_net 236 mm, S235, tension and shear, class 1, the
// factors of the active annex.
void Set_Default_Plate_Check_Record(PlateCheckRecord* r);
void Reload_Plate_Check_Factors(PlateCheckRecord* r);
// Every field but the results; a null source leaves the target initialised.
void Copy_Plate_Check_Record(const PlateCheckRecord* source, PlateCheckRecord* target);
// 1 when the record cannot be computed (reported in the print list and,
// with messageBoxes, in boxes); completes the length and sets the
// material's strengths for the thickness.  The third argument is not used.
int Check_Plate_Check_Record(PlateCheckRecord* r, OLIFile* file, int unused, int messageBoxes);
// The requested resistances, tension, compression and shear, each with its
// lines; 1 when one of them is not positive.
int Calc_Plate_Resistances(PlateCheckRecord* r, OLIFile* file, int detail);
// 1 when a resistance R (N, N/m or N/mm²) is not positive: "Widerstand < 0"
// with the red marker, "Widerstand = 0" with the purple one.
int Refuse_Non_Positive_Resistance(OLIFile* file, double R);
// File block: 0 success, 1 error.
int Write_Plate_Check_Record(FILE* file, const PlateCheckRecord* r);
int Read_Plate_Check_Record(FILE* file, PlateCheckRecord* r);
void Print_Plate_Check_Record(const PlateCheckRecord* r, OLIFile* file, int detail);
