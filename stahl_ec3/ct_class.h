// Width-to-thickness classification of cross sections into the classes 1
// to 4: the steel factor ε, one plane part, a whole profile and a single
// plate, with the limits of EN 1993-1-1 Table 5.2 for steel and of
// EN 1999-1-1 Table 6.2 for aluminium, and the account of each into the
// print list.
//
// Lengths in mm, forces in N (compression positive), moments in Nmm,
// stresses in N/mm² (compression positive).  Print modes: 0 none, 1 short,
// 2 and more long.  A class of 0 means not classified (no compression or no
// dimensions), -1 a profile without classification.
#pragma once

#include <cmath>

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/profil_stress.h"

// How a plane part is supported.
enum CtPartKind {
  CT_PART_INTERNAL = 0,  // supported on both edges
  CT_PART_OUTSTAND = 1,  // supported on one edge
  CT_PART_TUBE = 2,      // circular hollow section
  CT_PART_ANGLE_1 = 3,   // angle in compression: h/t
  CT_PART_ANGLE_2 = 4,   // angle in compression: (b + h)/2t
  CT_PART_FLAT = 5,      // solid flat bar: no supported edge, the limits of an internal part
};

// ε = (235/fy · E/210000)^0.5 (E below 0.001 counts as 210000); 0 for fy
// below 0.001.  With oli the formula is appended to the current line.
double Calc_Epsilon(double fy, double E, OLIFile* oli);

// The compressed fraction α that marks a part in uniform compression.
constexpr double CT_ALPHA_UNIFORM = 1000.0;

// The class of one part of compressed fraction alpha (1000 uniform; for
// outstands a negative alpha marks the tip in tension) and width-to-
// thickness ratio c_t.  sigma_com with gamma_M0 raises the class-3 limit
// (steel).  With requested_class > 0 the c/t utilisation for that class
// goes to utilisation_out (set to 0 first).  label may be null.
int Classify_Part_ct(const MaterialRecord* material, int kind, int not_welded, double c_t,
                     double alpha, double sigma_com, double gamma_M0, int requested_class,
                     double* utilisation_out, OLIFile* oli, int print_mode, const char* label);

// The same with the compressed fraction of the class 1 and 2 limits taken
// from the plastic stress distribution, as EN 1993-1-1 Table 5.2 asks:
// alpha_plastic in the sign convention of alpha (0 to 1; 1000 uniform).
// The class-3 limit keeps ψ of the elastic alpha; aluminium reads only
// alpha.  A steel plate that only the plastic distribution compresses
// (alpha below 0.01, alpha_plastic not) has no class-3 limit: class 1 or
// 2 by its plastic limits, else 3, never 4.  c/t on a limit
// keeps its class ("≤"), compared as the numbers are.  Classify_Part_ct
// is this with both equal.
int Classify_Part_ct_Plastic(const MaterialRecord* material, int kind, int not_welded, double c_t,
                             double alpha, double alpha_plastic, double sigma_com,
                             double gamma_M0, int requested_class, double* utilisation_out,
                             OLIFile* oli, int print_mode, const char* label);

// ε of the part limits: (235/fy · E/210000)^0.5 of steel, (250/fy)^0.5 of
// aluminium.
double Calc_Part_Epsilon(const MaterialRecord* material);

// Classify_Part_ct_Plastic with eps = Calc_Part_Epsilon(material) given:
// the parts of one section share it.  material must not be null.
int Classify_Part_ct_Eps(const MaterialRecord* material, double eps, int kind, int not_welded,
                         double c_t, double alpha, double alpha_plastic, double sigma_com,
                         double gamma_M0, int requested_class, double* utilisation_out,
                         OLIFile* oli, int print_mode, const char* label);

// Classify_Part_ct of a part standing in the account of a section of
// another steel (a plate welded on a chord, section_material the
// chord's): where its ε is not the section's, whose head prints that one,
// its label names its own, "Seitenlamellen (ε = 1.00)", with the decimals
// every line of its account recomputes with.
int Classify_Part_ct_Own_Steel(const MaterialRecord* material, const MaterialRecord* section_material, int kind,
                               int not_welded, double c_t, double alpha, double sigma_com, double gamma_M0,
                               int requested_class, double* utilisation_out, OLIFile* oli, int print_mode,
                               const char* label);

// Forces, all numbers, under which no plate of a section is in compression:
// N in tension or below 0.01 N and no moment.  Classify_Section_ct answers
// class 0 (and no utilisation) for them without looking at the plates.
inline bool Is_Section_Unloaded_ct(double N, double My, double Mz) {
  return std::isfinite(N) && N <= 0.01 && std::fabs(My) <= 0.0001 && std::fabs(Mz) <= 0.0001;
}

// Whether a section's class cls (or a part's), found under the axial
// compression N alone, is its class under every axial compression alone
// that the stress ratios count: the stress σ_com = N/A enters only the
// class-3 limit (EN 1993-1-1 5.5.2(9)) and the utilisation against class
// 3, so a class of 1 or 2 (or 0, a part without a ratio) found under such
// a compression holds for all of them; 3 and 4 change with the stress.
inline bool Is_Counted_Compression(double N) { return N >= PART_STRESS_LEAST_FORCE && std::isfinite(N); }
inline bool Is_Class_Of_Any_Compression(int cls, double N) { return cls >= 0 && cls <= 2 && Is_Counted_Compression(N); }

// The class of a profile under N, My and Mz: the largest class of its parts,
// the class 1 and 2 limits of steel with α of the plastic distribution
// where the profile has one (Calc_Part_Plastic_Ratios).
// no_reduction: no class-3 extension by the stress level; eps_without_E: ε
// with E = 210000 whatever the profile's modulus.  The part classes of the
// top flange, bottom flange and web slots go to the class pointers (each
// may be null).
int Classify_Section_ct(const ProfileRecord* profile, double N, double My, double Mz,
                        double gamma_M0, int no_reduction, int eps_without_E, int* class_top,
                        int* class_bottom, int* class_web, int requested_class,
                        double* utilisation_out, OLIFile* oli, int print_mode, const char* label);

// Classify_Section_ct for the plastic resistance (EN 1993-1-1 6.2): a
// plate that the plastic stress distribution compresses and the elastic
// one does not (a flange or a web under tension with bending) is
// classified as well, by the class 1 and 2 limits of its plastic α, of
// class 3 beyond them; Classify_Section_ct leaves it unclassified, since an
// elastic resistance does not depend on it.  Both classify a bent tube by
// d/t whatever its axial force.  Pure tension stays class 0.
int Classify_Section_ct_Plastic_Resistance(const ProfileRecord* profile, double N, double My, double Mz,
                                           double gamma_M0, int no_reduction, int eps_without_E, int* class_top,
                                           int* class_bottom, int* class_web, int requested_class,
                                           double* utilisation_out, OLIFile* oli, int print_mode,
                                           const char* label);

// Classify_Section_ct keeps the last few sections it classified under an
// axial compression alone, keyed on every input of their classification
// (the profile byte for byte, γM0, the switches), and answers them from
// there.  A run that owns its computations (a proof) forgets them when it
// starts and when it ends, so that none outlives it.
void Forget_Section_Class_Memos(void);

// The class of one plate of width c and thickness t under the compressive
// force N in uniform compression.
int Classify_Plate_ct(int kind, double c, double t, const MaterialRecord* material, double N,
                      double gamma_M0, OLIFile* oli, int print_mode);
