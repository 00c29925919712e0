// The classification of one plane part for the account of a whole
// section, whose head prints ε with the decimals that every line of every
// part recomputes with.  Used only by the files of the width-to-thickness
// classification.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"

// A part's c/t against its class-3 limit, raised by the stress level where
// EN 1993-1-1 5.5.2(9) raises it, as its account prints them (c/t and max
// c/t): the ratio that an elastic check of the section counts.  limit 0:
// the part has no class-3 limit (the elastic distribution compresses
// nothing of it, or it is of aluminium).
struct CtClass3Ratio {
  double ratio, limit;
};

// Classify_Part_ct_Eps, or with eps_decimals given its collecting pass:
// it prints nothing and narrows *eps_decimals (bit d for d decimals) to
// the decimal counts of ε with which every "L·ε = V" of the part's long
// account recomputes from ε as printed in the head of its section.  The
// part's class-3 ratio into *class3 where given.  bent: the part is bent
// through its thickness (Calc_Part_Stress_Ratios), so that one without
// compression over its width c is said to be so, not to be in tension.
int Classify_Part_ct_Account(const MaterialRecord* material, double eps, unsigned* eps_decimals,
                             int kind, int not_welded, double c_t, double alpha,
                             double alpha_plastic, double sigma_com, double gamma_M0,
                             int requested_class, double* utilisation_out, OLIFile* oli,
                             int print_mode, const char* label, CtClass3Ratio* class3 = nullptr,
                             int bent = 0);
