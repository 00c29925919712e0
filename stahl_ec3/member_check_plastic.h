// The working state of the plastic member check to EN 1993-1-1 6.2, shared
// by its stages: the forces, the resistances with the index texts of their
// printed names, the reductions found so far and the utilisations, and the
// section values it computes.  Used only by the files of that check.
#pragma once

#include <cmath>

#include "jovlib/olipara.h"
#include "stahl_ec3/profil.h"

enum { PLASTIC_INDEX_SIZE = 16 };

struct PlasticCheck {
  const ProfileRecord* p;
  double gamma;
  int fire;
  OLIFile* file;
  int level;
  bool printing;  // a file and a level above 0
  bool i_like, rhs, chs, flat;
  double N, My, Mz, Vy, Vz, Tt, Tw, B;  // N, Nmm, Nmm²
  double fy;
  double N_Rd, My_Rd, Mz_Rd, Vy_Rd, Vz_Rd, tau_Rd;
  char index_N[PLASTIC_INDEX_SIZE], index_My[PLASTIC_INDEX_SIZE], index_Mz[PLASTIC_INDEX_SIZE];
  char index_Vy[PLASTIC_INDEX_SIZE], index_Vz[PLASTIC_INDEX_SIZE], index_A[PLASTIC_INDEX_SIZE];
  double W_t, tau_t;  // torsion modulus (mm³) and τ_t,Ed
  double rho_y, rho_z;
  double A_red;       // the area left by the shear reduction
  double U, U_62;
  bool failed;        // a check not within 1: the stages end
  // The section's class found with the c/t utilisation, and the forces it
  // was found under: the required class takes it when they still hold.
  bool classified;
  int cls;
  double class_N, class_My, class_Mz;
};

// Raises U_6.2 to the utilisation and ends the stages when its verdict
// is not within 1; answers the utilisation.
double Take_Plastic_Utilisation(PlasticCheck* c, double u);
// The start of a verdict line: the indent and, when printing, "Nachweis: ".
void Start_Plastic_Verdict(const PlasticCheck* c);
// The verdict line's end: " = %.3lf  <sign>  1  <marker>" and the line end.
void Print_Plastic_Verdict(const PlasticCheck* c, double u);
// The same of a utilisation E/R, E and R in the units their own lines
// print them in: when printing, " = e/r" first, with the decimals that
// make e/r the utilisation shown; R not above 0.001 (the utilisation of a
// vanished resistance) prints no quotient.
void Print_Plastic_Quotient_Verdict(const PlasticCheck* c, double E, double R, double u);
// The decimals of a reduction factor ρ that is used: three, more for a
// small one, so that no ρ in use prints as 0 or as twice itself.
int Rho_Decimals(double rho);
// Appends text to an index ("pl," + "V,").
void Extend_Plastic_Index(char* index, const char* text);
// The dot of products in formulas; kN, kNm, cm², cm³ of N, Nmm, mm², mm³.
const char* Dot(void);
inline double kN(double v) { return 0.001 * v; }
inline double kNm(double v) { return 1e-6 * v; }
inline double cm2(double v) { return 0.01 * v; }
inline double cm3(double v) { return 0.001 * v; }
inline bool Present(double force, double tolerance) { return float(std::abs(force)) > float(tolerance); }


// The stages of normal force and bending (6.2.4, 6.2.5, 6.2.8 to 6.2.10).
void Run_Plastic_Normal_Force(PlasticCheck* c);
void Run_Plastic_Bending(PlasticCheck* c);
