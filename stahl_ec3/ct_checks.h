// Short checks built on the width-to-thickness classification: stiffener
// plates free of local buckling, the c/t utilisation and the admissible
// class of a verification method, the shear buckling limit of a web to
// EN 1993-1-5, and the flange outstand the stiffener welds use.  Each check
// writes its verdict line into a given print list.
//
// Lengths in mm, forces in N (compression positive), moments in Nmm.
// Print modes: 0 none, 1 short, 2 and more long.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/profil.h"

// Verification methods; a negative method asks for no check.
enum {
  CHECK_METHOD_ELASTIC = 0,          // elastic-elastic: class 3 admissible
  CHECK_METHOD_ELASTIC_PLASTIC = 1,  // elastic-plastic: class 2 admissible
};

// 1 when the stiffener plate c × t under the compressive force N is in
// class 4, else 0.
int Check_Stiffener_Class(double c, double t, const MaterialRecord* material, double N,
                          double gamma_M0, OLIFile* oli, int print_mode);
// The c/t utilisation of the profile for the class the method admits; 0 for
// a negative method or an imported profile.
double Calc_Section_ct_Utilisation(const ProfileRecord* profile, int method, double N, double My,
                                   double Mz, double gamma_M0, int no_reduction, int eps_without_E,
                                   OLIFile* oli, int print_mode);
// The same, and the profile's class (0 when none is checked) in *cls.
double Calc_Section_ct_Utilisation_Class(const ProfileRecord* profile, int method, double N,
                                         double My, double Mz, double gamma_M0, int no_reduction,
                                         int eps_without_E, OLIFile* oli, int print_mode,
                                         int* cls);
// 1 when the profile's class exceeds the class the method admits.
int Check_Required_Class(const ProfileRecord* profile, int method, double N, double My, double Mz,
                         double gamma_M0, int no_reduction, int eps_without_E, OLIFile* oli,
                         int print_mode);
// The verdict of Check_Required_Class on a class cls already found for the
// profile under the same forces: a section is classified once, not twice.
// Class 3 under the elastic-plastic method gives 1 too (the section has no
// plastic resistance), but its line says so without the failure marker:
// the caller checks it by its elastic resistance instead.
int Judge_Required_Class(const ProfileRecord* profile, int method, int cls, OLIFile* oli,
                         int print_mode);
// 1 when the web slenderness h_p/t_p exceeds 72 ε/η (η of the active annex).
int Check_Shear_Buckling(double h_p, double t_p, double fy, double E, OLIFile* oli, int print_mode);
// The outstand of the narrower flange, (min(b_fo, b_fu) - t_w)/2, at least 0.
double Calc_Flange_Outstand(const ProfileRecord* profile);

// Plate buckling by class (not used by the module's own checks): the whole
// profile's class, or its web's, against the method's class.
int Check_Plate_Buckling_Class(const ProfileRecord* profile, int method, double N, double My,
                               double Mz, double gamma_M0, OLIFile* oli, int print_mode);
int Check_Web_Plate_Buckling_Class(const ProfileRecord* profile, int method, double N, double My,
                                   double Mz, double gamma_M0, OLIFile* oli, int print_mode);
// 1 when a parametric I-like profile's flange is narrower than the web
// junction (web, roundings or welds) and twice the web thickness.
int Is_Flange_Narrower_Than_Junction(const ProfileRecord* profile);
