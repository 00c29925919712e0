// Cross-section checks of the members of a joint (chords and braces) for
// one set of section forces, each with its proof in the print list:
//   - elastic: solid bars by closed forms, every other profile through the
//     cross-section library's check driver (elastic, or plastic by the
//     partial-internal-forces method);
//   - plastic to EN 1993-1-1 6.2 (6.2.3 to 6.2.10) for I-like profiles,
//     rectangular and circular hollow sections and flat bars.
//
// Print levels: 0 and below the verdict lines only, 1 adds headings and
// short forms, 2 and above the derivations.  A null print list prints
// nothing.  Utilisations are answered as computed and their lines judge
// them as they show with three decimals (jovlib/utilisation.h); a
// utilisation of -1 means not determinable.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"

struct SectionDescriptor;
struct SectionDescriptorMemo;
struct MemberSectionStore;

// Result flags of the elastic check.
enum {
  MEMBER_CHECK_NONE = 0,             // nothing verified
  MEMBER_CHECK_CLOSED_FORM = 0x100,  // a solid bar by closed forms
  MEMBER_CHECK_GRADE_MISMATCH = 0x80000,  // fy of the profile is not the catalogue's
};

// Answers of the plastic check.  MEMBER_PLASTIC_CLASS_3: a section of class
// 3, which has no plastic resistance; it is verified by its elastic one.
enum { MEMBER_PLASTIC_DONE = 0, MEMBER_PLASTIC_NOT_POSSIBLE = 2, MEMBER_PLASTIC_CLASS_3 = 3 };

// The elastic check.  Forces in kN and kNm, B in kNm² (N tension
// positive); method 0 elastic, 1 to 3 the plastic variants of the library
// (the joint passes 0 or 2).  The class options are handed to the
// classification (no class-3 increase by the stress level; ε without the
// profile's E); proof 1 checks against the limit, 0 gives stresses only.
// A circular hollow section is classed by d/t with that classification
// (its account before the library's), against class 3 under method 0 and
// class 2 under the plastic methods.
// Results (each may be null): U (governing), U_σ, U_ct (requested only
// through this pointer), σ_max, σ_min, τ, σ_v (N/mm²) and the limit moment
// M_pl,N,Q (kNm) of the library's plastic route.  Answers the flags above,
// or the library's result word.  described, when given, is the run's memo
// of the section descriptor (Build_DWQB_Section_of_Profile_Kept).
int Check_Section_Elastic(const ProfileRecord* profile, double gamma, int class_option_1,
                          int class_option_2, int proof, int method, double N, double My,
                          double Mz, double Vy, double Vz, double Tt, double Tw, double B,
                          double* U, double* U_sigma, double* U_ct, double* sigma_max,
                          double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                          OLIFile* file, int level, SectionDescriptorMemo* described);

// The check through the library's driver of a section descriptor, forces
// as above.  options: ten ints {method, normal-stress check, shear-stress
// check, -, -, -, -, -, -, c/t check}; tube 1 leaves the part words out of
// the c/t lines.  Answers the driver's result word (0x4000 added where a
// plastic method fell back to elastic checks), 0 when nothing was checked.
int Check_Section_by_Library(SectionDescriptor* descriptor, const int options[10], int proof,
                             double gamma, int tube, double N, double My, double Mz, double Vy,
                             double Vz, double Tt, double Tw, double B, double* U,
                             double* U_sigma, double* U_ct, double* sigma_max, double* sigma_min,
                             double* tau, double* sigma_v, double* M_pl, OLIFile* file,
                             int level);

// The c/t utilisation of a section that was classified outside the
// library (a circular hollow section by d/t) and the class it was demanded
// (1 to 3).
struct MemberCtUtilisation {
  double u;
  int demanded_class;
};

// The same check with the c/t utilisation given: the driver's own c/t
// check stays off and the given utilisation stands in its lines and in U;
// the lines leave the part words out, as for a tube.
int Check_Section_by_Library_ct(SectionDescriptor* descriptor, const int options[10],
                                const MemberCtUtilisation* ct, int proof, double gamma, double N,
                                double My, double Mz, double Vy, double Vz, double Tt, double Tw,
                                double B, double* U, double* U_sigma, double* U_ct,
                                double* sigma_max, double* sigma_min, double* tau,
                                double* sigma_v, double* M_pl, OLIFile* file, int level);

// The plastic check to EN 1993-1-1 6.2.  Forces in N, Nmm and Nmm² (N
// tension positive).  Results (each may be null, set to 0 first): U, the
// largest of U_ct and every check; U_6.2, the largest of the checks of
// 6.2; U_ct against the class-2 limits the plastic resistances rest on.
// fire 1 writes γM,fi and is handed to the classification.  Answers
// MEMBER_PLASTIC_DONE, also when nothing was required,
// MEMBER_PLASTIC_CLASS_3 for an I-like or hollow section of class 3 (its
// class line says so, and the caller checks it elastically), or
// MEMBER_PLASTIC_NOT_POSSIBLE for a profile or forces this check does not
// cover, and for such a section of class 4.
int Check_Section_Plastic_EC3(ProfileRecord* profile, double gamma, int class_option, int fire,
                              int proof, double N, double My, double Mz, double Vy, double Vz,
                              double Tt, double Tw, double B, double* U, double* U_62,
                              double* U_ct, OLIFile* file, int level);
// The same check of a profile that Calc_Member_Plastic_Section_Values has
// already given its section values: it stays untouched, so that a caller
// checking the same profile under many loads computes them once.
int Check_Computed_Section_Plastic_EC3(const ProfileRecord* profile, double gamma,
                                       int class_option, int fire, int proof, double N, double My,
                                       double Mz, double Vy, double Vz, double Tt, double Tw,
                                       double B, double* U, double* U_62, double* U_ct,
                                       OLIFile* file, int level);

// The section values of the profile with its plastic moduli, in place:
// computed, or taken from the run's store (member_section_store.h) when
// one is given and the same profile was computed in it before.  The
// status of Calc_Profile_Section_Values: 0 computed.
int Calc_Member_Plastic_Section_Values(ProfileRecord* profile, MemberSectionStore* store);

// The exponents of biaxial bending (EN 1993-1-1 6.2.9.1(6)) at the
// normal-force ratio n: rectangular hollow sections 1.66/(1 - 1.13 n²)
// within 1 and 6 (1 where the denominator is not positive); the I's β =
// 5n, at least 1.
double Calc_RHS_Biaxial_Exponent(double n);
double Calc_I_Biaxial_Beta(double n);

// A check number and its suffix "_<n>", kept for callers that name files
// by it.
int Set_Check_Suffix_Number(int n);
const char* Get_Check_Suffix(void);
