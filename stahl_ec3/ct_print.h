// The c/t check of a member cross section with its account: the section's
// class from the width-to-thickness ratios of its plate parts under one set
// of section forces, the material factor ε (with the fire reduction) and the
// c/t utilisations, checked by the cross-section library on the stresses of
// the profile's section.
//
// Forces in kN, moments kNm, bimoment kNm².  Print levels: 0 and below one
// line, 1 the total, 2 and more class, parts and total.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"

struct CTRatioResult;

// Forces below the member checks' tolerances become 0 (N and V 0.01 kN,
// moments and torques 0.0001 kNm, B 0.000001 kNm²); answers 1 when every
// force is then below 0.001 in magnitude.
int Zero_Small_Member_Forces(double* N, double* My, double* Mz, double* Vy, double* Vz,
                             double* Tt, double* Tw, double* B);

// Writes "Schnittgrößen = 0: Nachweis nicht erforderlich" with the advice
// marker (only with a file and a level above 0).
void Print_Member_Forces_Zero(OLIFile* file, int level);

// The section's class from the utilisations against the class 1, 2 and 3
// limits (the overall values of the ratio check); 3 when none is met.
int Get_Section_ct_Class(const CTRatioResult* ratios);

// The c/t check on the stresses that the current stress-point table holds
// for the profile's section: class 2 demanded with a plastic flag of 1 or
// more, else class 3; the class-3 limit rises with the stress level when
// the class option is 0; in the fire case ε takes the factor k (0.85 for k
// below 0.001).  *U_ct (may be null) receives the utilisation when it is
// above 0.001.  0, or 1 when the ratio check fails.
int Check_Section_ct_Stresses_Print(const ProfileRecord* profile, double gamma, int class_option,
                                    int fire_flag, double k, int plastic_flag, double* U_ct,
                                    OLIFile* file, int level);

// The whole check: small forces zeroed (all zero: the advice line only),
// the stresses of the forces at the stress points of the profile's
// section, then the check above.  *U_ct is set to 0 first.  0, or 1 when
// the section or the ratio check fails.
int Check_Section_ct_Print(const ProfileRecord* profile, double gamma, int class_option,
                           int fire_flag, double k, int plastic_flag, double N, double My,
                           double Mz, double Vy, double Vz, double Tt, double Tw, double B,
                           double* U_ct, OLIFile* file, int level);
