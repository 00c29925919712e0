// EC3 annex print-outs: the national-annex values of EN 1993-1-1 (with
// EN 1993-1-2), -1-8, -1-5, -1-9 and -6 as print-list tables, each headed by
// the standard and the annex whose values it lists.  The rows shown depend
// on the rules the running application uses.
//
// The print-outs write raw "#SHOWTABLE" blocks: a caller that has a
// paragraph open ends it first.  Each returns its last print result, or 0
// when it prints nothing.
#pragma once

#include "jovlib/olipara.h"

// The print items: which rows and tables the print-outs and the editor
// page show.
enum {
  NAD_EC3_ITEM_FACTORS = 0,        // partial factors of 6.1(1); with JOINTS the EN 1993-1-8 table
  NAD_EC3_ITEM_TENSION = 1,        // gamma_M2 for fracture in tension
  NAD_EC3_ITEM_SHORT_HEADING = 2,  // short heading and the lines on bolts, welds and plates
  NAD_EC3_ITEM_JOINTS = 3,
  NAD_EC3_ITEM_ACCIDENTAL = 4,
  NAD_EC3_ITEM_LTB = 5,            // lateral-torsional buckling
  NAD_EC3_ITEM_PLATES = 6,         // EN 1993-1-5
  NAD_EC3_ITEM_FATIGUE = 7,        // EN 1993-1-9
  NAD_EC3_ITEM_CRANES = 8,         // EN 1993-6
  NAD_EC3_ITEM_FIRE = 9,           // EN 1993-1-2
  NAD_EC3_ITEM_IMPERFECTIONS = 10,
  NAD_EC3_PRINT_ITEMS = 11,
};

// Sets the eleven print items from the running application's rules.
void Select_NAD_EC3_Print_Items(void);
// Whether print item k is on (after the last selection).
int Get_NAD_EC3_Print_Item(int k);

int Print_NAD_EC3_1_Parameters(OLIFile* file);
int Print_NAD_EC3_8_Parameters(OLIFile* file);
int Print_NAD_EC3_1_5_Parameters(OLIFile* file);
int Print_NAD_EC3_1_9_Parameters(OLIFile* file);
int Print_NAD_EC3_6_Parameters(OLIFile* file);
// A heading naming the annex, then the five print-outs.
int Print_NAD_EC3_All(OLIFile* file);
