// Print lines of a material record: its grade or the user's values and, when
// asked for, the characteristic values the checks use.  Flags 2, 4 and 0x80
// add the betaW, E and alphaT lines; withParams asks for the values after a
// grade; suffix is appended to the subscripts of the symbols.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"

enum { MATERIAL_PRINT_BETAW = 0x2, MATERIAL_PRINT_E = 0x4, MATERIAL_PRINT_ALPHAT = 0x80 };

void Print_Material_Parameters(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                               const char* suffix);
void Print_Material_Record(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                           const char* suffix);
// Every kind but aluminium as steel; no alphaT line.
void Print_Steel_Parameters(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                            const char* suffix);
