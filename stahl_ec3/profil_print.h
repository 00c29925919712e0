// The description of a profile in the print list: its library name or its
// type and dimensions, how it is made (rolled radii, welds, hot-finished or
// cold-formed), on request its section values and its material.  A long
// form with labelled lines and a compact form with symbols only.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"

// Bit 0 of the material flags prints the material after the profile (its
// bits 1 and 2 go on to the material print); with_values recomputes the
// profile with its plastic moduli and prints its section values.  Nothing
// for a null profile or print list.
void Print_Profile(ProfileRecord* profile, OLIFile* oli, int long_form, int with_values,
                   int material_flags);
