// Weld record: the kind, throat, length and geometry of one weld, as every
// weld of the module carries it (the common weld of a joint, the weld of a
// member to the chord, plate and stiffener welds, the weld inside a weld
// connection); its initialisation, copy and comparison, its block in the
// component data file (version 3) and its one-line description in the
// print list.
//
// Lengths in mm, the opening angle in degrees.
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"

enum WeldKind {
  WELD_FILLET = 0,  // Kehlnaht
  WELD_SLOT = 1,    // Schlitznaht
  WELD_BUTT = 2,    // Stumpfnaht
  WELD_PLUG = 3,    // Lochschweißung
};

// The side of a weld in its connection; a negative side leaves the side
// texts out of the description.
enum WeldSide { WELD_BOTH_SIDES = 0, WELD_LEFT = 1, WELD_RIGHT = 2 };

struct WeldRecord {
  int kind;             // WeldKind
  double throat;        // a; the plug's thickness for a plug weld
  double penetration;   // e of a fillet weld, 0 = none
  double length;        // l_w
  double openingAngle;  // between the welded faces; 0 for a butt weld: a welded butt joint
  double holeDiameter;  // hole of a plug weld, width of a slot
  double holeLength;
  int throughWelded;    // butt weld with full penetration
  int fullLength;       // fillet weld over its full length: no end deductions
};

// A fillet weld with every size and switch 0 and the opening angle 90;
// returns the weld (null for null).
WeldRecord* Init_Weld_Record(WeldRecord* weld);
// The weld of a new part: a 4 mm fillet weld over the full length.
void Init_Weld_Record_Default(WeldRecord* weld);
// Initialises the target, then copies the source when there is one;
// returns the target.
WeldRecord* Copy_Weld_Record(const WeldRecord* source, WeldRecord* target);
// 1 when kind and switches agree and every size within 0.01; 0 otherwise
// or for a null weld.
int Equal_Weld_Records(const WeldRecord* a, const WeldRecord* b);

// File block: 0 success, 1 error (null argument, write or read error,
// missing item, or a block newer than the program).
int Write_Weld_Record(FILE* file, const WeldRecord* weld);
int Read_Weld_Record(FILE* file, WeldRecord* weld);

// Description forms of Print_Weld_Description.
enum {
  WELD_PRINT_FULL = 0,        // kind with its side, throat, length, angle
  WELD_PRINT_SHORT = 1,       // throat, length and angle only
  WELD_PRINT_FULL_SIDED = 2,  // as 0
  WELD_PRINT_NO_SIDES = 3,    // the kind without its side
};

// The description of the weld in the current paragraph; with a side below
// 0 no side text, with no_penetration_line set no penetration line.
// Returns the result of the last text written.
int Print_Weld_Description(const WeldRecord* weld, int side, int no_penetration_line,
                           OLIFile* file, int mode);
// As Print_Weld_Description, but mode 1 prints fillet welds only and modes
// 2 and 3 fillet and butt welds only; returns mode when nothing is
// printed.  The fourth and sixth arguments are not used.
int Print_Weld_Description_Filtered(const WeldRecord* weld, int side, int no_penetration_line,
                                    int unused1, OLIFile* file, int unused2, int mode);
