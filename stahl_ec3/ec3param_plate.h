// Plate record: a plate's material and dimensions (mm), with its check,
// file block (version 0) and print line, and the resistances of a plate in
// shear, tension and torsion with their print-list lines.  Which dimensions
// a plate has is chosen by the caller's PlateFieldFlags.
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"

enum PlateFieldFlags {
  PLATE_MATERIAL = 0x01,   // the material belongs to the plate's input
  PLATE_BETAW = 0x02,      // with the material: betaW
  PLATE_E = 0x04,          // with the material: E
  PLATE_LENGTH = 0x10,
  PLATE_WIDTH = 0x20,
  PLATE_THICKNESS = 0x40,
  PLATE_CIRCULAR = 0x100,  // one diameter instead of width and length
};

struct PlateRecord {
  MaterialRecord material;
  double t;  // thickness
  double b;  // width; the diameter of a circular plate
  double l;  // length; follows the diameter of a circular plate
};

void Init_Plate_Record(PlateRecord* p);
void Copy_Plate_Record(const PlateRecord* from, PlateRecord* to);
// 1 when equal (dimensions within 0.01 mm, materials equal).
int Compare_Plate_Records(const PlateRecord* a, const PlateRecord* b);
// 1 when a dimension or the material is not plausible; reported into pl
// and, with box set, in message boxes.  Updates the material for t.
int Check_Plate_Record(PlateRecord* p, OLIFile* pl, int box, int flags, const char* prefix);
// Thicker than 80 mm: the material switches to user values (1); up to
// 80.1 mm the thickness is taken as 80.
int Check_Plate_Thickness_Over_80(PlateRecord* p, const char* prefix, int box);
// File block: 0 success, 1 error.
int Write_Plate_Record(FILE* file, const PlateRecord* p);
int Read_Plate_Record(FILE* file, PlateRecord* p);
void Print_Plate_Record(const PlateRecord* p, OLIFile* pl, int flags, int withParams, const char* suffix);

// Resistances in N and Nmm; a print list with detail 1 or more gets the
// formula lines, detail 2 or more also the dimensions used.  symbol: a
// one-character length symbol, else "h".
double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double hv, double hvNet, double gM0,
                                   double gM2, OLIFile* pl, int detail, const char* symbol);
double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double bNet, double gM0,
                                     double gM2, OLIFile* pl, int detail);
double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gM0, OLIFile* pl, int detail,
                                     const char* symbol);
