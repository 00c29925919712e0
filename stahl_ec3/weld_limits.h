// Whether a weld may be used at all before its resistance is computed: the
// effective length by weld kind, the minimum effective length of fillet and
// partial-penetration butt welds (EN 1993-1-8 4.5.4) and the constructive
// limits of EN 1993-1-8 4.1, 4.3 and 4.5.2 with the German annex (plate
// thicknesses, minimum and maximum throat, partial-penetration butt welds,
// slot and plug hole lengths).
//
// Lengths in mm.  Every line starts with the indent prefix and then the
// caller's prefix, which also leads every message box.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/weld.h"

// l_eff: slot 2(l − d), plug l, fillet l_w − 2a (l_w over the full length),
// butt l_w; 0 for a fillet or butt weld without length.  With a print list
// its formula line.
double Calc_Weld_Effective_Length(const WeldRecord* weld, OLIFile* file);
// l_eff ≥ 30 mm and ≥ 6a for fillet and partial-penetration butt welds;
// 1 when the weld is statically not effective (a remark with the advice
// marker: the caller decides what follows).  verbose also prints the rules
// that are met.
int Check_Weld_Effective_Length(int kind, int throughWelded, double throat, double l_eff, OLIFile* file,
                                const char* prefix, int verbose);
// The constructive limits of a weld between parts of thickness t1 and t2
// (0: not known); side as in a weld connection; hollow selects the limits
// of hollow sections.  1 when a rule that forbids the weld is violated; the
// throat rules of fillet welds are conditions that are printed (and the
// EC 3 advice made pending in advice_pending, unless null) without changing
// the result.  May set the
// weld's openingAngle (slot, plug, or a fillet weld below 0.1°) to 90 and
// raise a plug weld's holeLength to its diameter.
int Check_Weld_Constructive_Limits(WeldRecord* weld, double t1, double t2, int side, int hollow, OLIFile* file,
                                   int messageBoxes, const char* prefix, int verbose, EC3AdviceRecord* advice_pending);
// The same with the indices the lines and boxes give the two thicknesses
// (names[0] of t1, names[1] of t2; "1" and "2" above, where names or an
// index is null or empty): a joint names the chord's wall "0", a plate
// "p" and a brace's wall by the brace's number.
int Check_Named_Weld_Constructive_Limits(WeldRecord* weld, double t1, double t2, const char* const names[2], int side,
                                         int hollow, OLIFile* file, int messageBoxes, const char* prefix, int verbose,
                                         EC3AdviceRecord* advice_pending);
