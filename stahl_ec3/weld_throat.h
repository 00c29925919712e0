// Forces per unit length on the throat of a weld from the section forces
// of plate 2 (force mode 0 of a weld connection).
//
// N_Ed, M_p,Ed, M_s,Ed, V_p,Ed and V_s,Ed reach the root by the weld's kind
// and side: a through-welded butt weld takes them whole (the larger fibre
// stress of both faces of plate 2), each weld of a two-sided connection
// half of them and the couple M_p/t_2 whole, the one weld of a two-sided
// connection that the check treats half of N and M_s with its share of the
// couple, a one-sided weld N with the moment of its eccentricity; slot and
// plug welds carry no normal force.  They are then resolved onto the
// throat plane at θ = α/2 (butt welds θ = α; below 0.1° 90°).
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/weld_connection.h"

// forceSigmaS, forceTauS and forceTauP in N/m with the lines of the level;
// 1 when the effective length is zero or a lever arm (t_2, a) is missing.
int Calc_Weld_Throat_Forces(WeldConnectionRecord* r, OLIFile* file, int level);
// The throat forces of the same actions with the transverse shear acting
// the other way round, as on the opposite weld of a two-sided connection
// or for a shear of unknown sign; printed under their own head.  0 (and
// nothing changed) when the weld has not both a normal force and a
// transverse shear, for then both ways give the same stresses.
int Calc_Weld_Throat_Forces_Opposite(WeldConnectionRecord* r, OLIFile* file, int level);
