// The weld check driver: verifies one weld connection.  It checks the
// input (constructive limits, plate data, slot and plug holes, effective
// length), dispatches by weld kind to the resistance checks of
// weld_resistance.h (both faces of a two-sided weld whose opening angle is
// not 90°), verifies plug welds on their effective area, applies the rule
// for welding with packing plates and closes the print-out with the
// largest utilisation and the proof text.
//
// Callers fill a WeldConnectionRecord (weld_connection.h) with the weld,
// the plates, the factors and the actions and read maxUtilisation, status,
// the strengths and the resistance afterwards.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/weld_connection.h"

// The driver.  1 when the resistance cannot be determined (maxUtilisation
// is then -1), else 0; a failed packing-plate throat leaves 0 but sets
// status to 1.  messageBoxes shows each input violation in a box; uSub is
// the subscript of U in the verdict lines.  The EC 3 advice goes into
// advice_pending, and a pending one is printed (and cleared) after the
// verdict; with a null flag the driver collects and prints its own advice.
int Check_Weld_Connection(WeldConnectionRecord* r, OLIFile* file, int level, int messageBoxes, const char* uSub,
                          EC3AdviceRecord* advice_pending);
// The input check the driver runs first (unless inputValidated is set): 1
// when the connection may not go on to the resistance checks.  Sets
// effectiveLength and may correct the penetration depth and a plug weld's
// hole length for good.  Makes the EC 3 advice pending in advice_pending
// (null: not collected).
int Check_Weld_Connection_Input(WeldConnectionRecord* r, OLIFile* file, int messageBoxes, int verbose,
                                EC3AdviceRecord* advice_pending);
// A fresh weld connection (Init_Weld_Connection_Record) whose factors are
// the fresh record factors with only γM2 set.
void Init_Weld_Connection_with_gM2(WeldConnectionRecord* r, SafetyFactorRecord* factors, double gM2);

// The connection as a whole in the print list: the weld, the plates (with
// the material once when commonMaterial is set) and, with checkForces, the
// method and the design actions in their form.  Level 2 and more adds the
// plates' material values.  0, or 1 when the record or the print list is
// missing.
int Print_Weld_Connection(const WeldConnectionRecord* r, OLIFile* file, int level);
