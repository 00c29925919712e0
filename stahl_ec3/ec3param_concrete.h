// Concrete and reinforcing-steel material classes: the value sets of
// DIN 1045 (7.88) ("B15" to "B55", "BSt 220/340" to "BSt 500 S"), the
// concrete classes "C12/15" to "C100/115" and lightweight "LC12/13" to
// "LC60/66", the steels "BSt 500 (A)", "BSt 500 (B)", "B500A" and "B500B";
// the formulas that derive moduli, tensile strengths, the age factor and
// partial factors; the class blocks of versioned data files; and the
// concrete and steel values of the active national annex.
//
// Units: stresses and moduli kN/m², strains plain numbers (negative for
// compression), densities kg/m³.
#pragma once

#include "nad/nad_ec2.h"

enum {
  DIN_CLASS_NAME_SIZE = 24,
  MATERIAL_CLASS_NAME_SIZE = 56,
  DIN_CONCRETE_COUNT = 5,
  DIN_STEEL_COUNT = 3,
  CONCRETE_CLASS_COUNT = 15,
  LIGHTWEIGHT_CLASS_COUNT = 11,
  EC2_SITUATION_COUNT = 5,  // 0 persistent and transient, 1 accidental, 2 earthquake,
                            // 3 fatigue, 4 accidental again
  EC2_MATERIAL_VALUE_COUNT = 9,
};

struct DinConcreteRecord {
  char name[DIN_CLASS_NAME_SIZE];
  double nominal, design;
  double shear1, shear2, shear3;
  double bond1, bond2;
  double modulus;
};

struct DinSteelRecord {
  char name[DIN_CLASS_NAME_SIZE];
  double yield, strain, factor, modulus;
};

struct ConcreteClassRecord {
  char name[MATERIAL_CLASS_NAME_SIZE];
  double fck;
  double alpha;            // long-term coefficient: 0.85, lightweight 0.8
  double eps_c1, eps_c1u;  // peak and ultimate strain of the nonlinear curve
  double eps_c2, eps_c2u;  // strains of the parabola-rectangle curve
  double n;                // exponent of the parabola
  int lightweight;
  double density;
  int flag;                // 1: Ecm follows fck (automatic)
  double Ecm;
};

struct SteelClassRecord {
  char name[MATERIAL_CLASS_NAME_SIZE];
  double fyk, ftk, eps_uk, Es;
};

// --- DIN 1045 (7.88) -------------------------------------------------------------------------

// Index above 4 counts as 4 (below 0 as 0); returns the index used + 5.
int Init_DIN_Concrete(DinConcreteRecord* record, int index);
// "Freie Betondef. für DIN 1045 (7.88) nicht möglich!" on standard output,
// then the B25 row; returns 1.
int Init_Default_DIN_Concrete(DinConcreteRecord* record);
// Index above 2 counts as 2 (below 0 as 0).
void Init_DIN_Steel(DinSteelRecord* record, int index);
// The same notice for steel, then the BSt 500 S row; returns 1.
int Init_Default_DIN_Steel(DinSteelRecord* record);
int DIN_Concrete_Ok(void);
int DIN_Steel_Ok(void);
// "%s (nicht mehr genormt!)".
void Format_Obsolete_Name(char buffer[MATERIAL_CLASS_NAME_SIZE], const char* name);

// --- Concrete classes ----------------------------------------------------------------------------

// Index 0 to 14 (lightweight 0 to 10); for an index beyond the table only
// the lightweight flag, alpha and the density are set.
void Init_Concrete_Class(ConcreteClassRecord* record, int index, int lightweight, double density);
void Init_Concrete_Class_From_DIN(ConcreteClassRecord* record, int din_index);
void Copy_Concrete_Class(ConcreteClassRecord* destination, const ConcreteClassRecord* source);
// Peak and ultimate strains of the nonlinear curve interpolated in fck
// between the neighbouring classes.
void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double fck);
// The class block of the open versioned data file (itools/versfile.h):
// 0 success, 1 error (the record is then partly filled).
int Read_Concrete_Class(ConcreteClassRecord* record);
int Write_Concrete_Class(const ConcreteClassRecord* record);

// --- Reinforcing-steel classes ---------------------------------------------------------------

// 0 "BSt 500 (A)", 1 "BSt 500 (B)"; other indices leave the record alone.
void Init_Steel_Class(SteelClassRecord* record, int index);
// The same rows named "B500A" and "B500B".
void Init_Steel_Class_B500(SteelClassRecord* record, int index);
void Init_Steel_Class_From_DIN(SteelClassRecord* record, int din_index);
int Read_Steel_Class(SteelClassRecord* record);
int Write_Steel_Class(const SteelClassRecord* record);

// --- Formulas ----------------------------------------------------------------------------------

double Concrete_Ec0m(double fck);
double Concrete_Ecm(double fck);
double Concrete_Tensile_Mean(double fck, double density);
double Concrete_Tensile_5(double fck, double density);
double Lightweight_Factor_Eta1(double density);
// Strength at t days over the strength at 28 days; cement class 1, 2, 3 or
// other.  0 for a concrete not yet poured (t not above 0).
double Concrete_Age_Factor(double t, int cement_class);
// Situation 1 and 4 as named in the data sets (1.3 and 1.0), others 1.5,
// raised for high strengths; -1 where the raise cannot be determined.
double Concrete_Partial_Factor(double fck, int situation);
double Steel_Partial_Factor(int situation);
// -a b / c; 0 when |c| is below 0.00001.
double Negative_Ratio(double a, double b, double c);

// --- Values of the active national annex ----------------------------------------------------
//
// The concrete partial factors by situation (EC2_SITUATION_COUNT), and nine
// values: the steel partial factors by the same situations (0 to 4), then
// the annex's factors alpha_cc,pl, alpha_lcc, the column minimum
// coefficient and the redistribution k2 (5 to 8).

// Copies the values of the active annex's EC2 block; returns the block.
const NadEC2Block* Load_EC2_Material_Values(void);
// As last loaded; 0 outside the tables.
double Get_EC2_Concrete_Factor(int index);
double Get_EC2_Material_Value(int index);
// Load the annex values first.
const double* Get_EC2_Material_Values(void);
int Get_EC2_Block_Id(void);
// x times value 7 over the concrete factor of the situation; -1 for a
// situation outside 0 to 4 or a factor that is not positive.
double EC2_Design_Strength(double x, int situation);
