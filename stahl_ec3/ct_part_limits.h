// The limits of the width-to-thickness classes of one plane part and its
// class against them: the part as classified, with every number its class,
// its utilisation and its account come from, and the formulas of the
// limits, of which the account prints its numbers.  Used only by the files
// of the width-to-thickness classification.
#pragma once

#include "jovlib/limit_compare.h"
#include "stahl_ec3/ct_class.h"

// How the class 1 and 2 limits of a part stand.
enum {
  CT_TENSION_12 = -1,  // no compression in the plastic distribution: class 1 or 4
  CT_NO_LIMITS_12 = 0,  // an angle in compression: class 3 or 4
  CT_LIMITS_12 = 1,
};

// One plane part as classified: every number its class, its utilisation
// and its account come from, so that the account prints what the class
// was found with.
struct CtPart {
  const MaterialRecord* m;
  bool alu;
  int kind, not_welded;
  bool flat;         // a solid flat bar, classified by the limits of an internal part
  double eps;        // ε of the limits
  double eps_power;  // their unit: ε, or ε² for a tube
  double ratio;      // c/t (d/t) of the part
  double R;          // ratio/eps_power, times η
  double psi;        // of the elastic distribution: 1 uniform compression
  bool uniform;      // elastic: uniform compression
  double alpha;      // elastic α (1 uniform); aluminium reads only this
  double a;          // α of the class 1 and 2 limits (steel: plastic), at most 1
  int tip_tension;   // outstand: the root the more compressed end (elastic)
  int tip_tension_12;  // the same in the plastic distribution
  int limits_12;     // CT_*
  // Compressed only in the plastic distribution (tension with bending):
  // its elastic distribution, which the class-3 limit takes, compresses
  // nothing, so the part has no class-3 limit and no class 4.
  bool elastic_tension;
  // Bent through its thickness (an I web under a moment about its own weak
  // axis): without compression over c it is still no tension part.
  bool bent;
  double k_sigma;    // of an outstand's class-3 limit under a gradient, else 0
  double eta;        // aluminium: factor on R for the stress gradient
  double L[3];       // limits of the classes 1 to 3 in units of eps_power, L[2] raised
  double L3;         // the class-3 limit of the table before the raise
  double F;          // f_y/(γM0·σ_com) where it raised the class-3 limit, else 0
  double raise;      // the raise on L3: F^0.5, F for a tube; 1 none
  double fy, gamma_M0, sigma_com;
  int table_cls;     // the class by the table's limits
  int cls;           // with the raised class-3 limit (EN 1993-1-1 5.5.2(9))
  int requested;     // the class the utilisation is against, 0 none
  double u;
};

// The class (1 or 2) and the tip of an outstand's class 1 and 2 limits.
struct CtOutstandLimit {
  int cls;
  int tip_tension;
};

// EN 1993-1-5 Tables 4.1 and 4.2 give kσ, from which the class-3 limits
// of Table 5.2 come, for ψ down to -3: a part beyond it takes the limit
// of ψ = -3 (its root's kσ of an outstand stops at -1 already).  The
// account prints the ψ computed and says where a cap took its place.
inline constexpr double CT_LOWEST_TABLE_PSI = -3.0;

// The limits of Table 5.2, each a formula of one printed number: the
// class 1 or 2 limit of an internal part by α (data: the class, an int)
// and of an outstand (data: its CtOutstandLimit); the class-3 limit of an
// internal part by ψ; kσ of an outstand by ψ (data: the tip_tension int)
// and its class-3 limit by kσ; and the stress factor f_y/(γM0·σ_com) of
// {f_y, γM0, σ_com} by which EN 1993-1-1 5.5.2(9) raises the class-3
// limit.
double Ct_Internal_Limit_12(const double* x, const void* cls);
double Ct_Internal_Limit_3(const double* x, const void*);
double Ct_Outstand_Limit_12(const double* x, const void* limit);
double Ct_Outstand_K_Sigma(const double* x, const void* tip_tension);
double Ct_Outstand_Limit_3(const double* k_sigma, const void*);
double Ct_Stress_Factor(const double* x, const void*);

// The limits L of the part, of steel and of aluminium, from the fields
// set before (kind, α, ψ, ...); 0 for a kind the table does not have.
int Ct_Steel_Limits(CtPart* p);
int Ct_Alu_Limits(CtPart* p);
// Whether an aluminium plate's η follows its ψ.
bool Ct_Alu_Eta_Of_Psi(const CtPart* p);

// c/t (η·c/t) and a limit L in its units (L·ε, L·ε²), as the account
// prints them, and the side of L that c/t lies on, compared as the
// numbers are.
double Ct_Ratio_Value(const CtPart* p);
double Ct_Limit_Value(const CtPart* p, double L);
LimitSide Ct_Side_Of(const CtPart* p, double L);

// The class by the class-3 limit L3 and the part's class 1 and 2 limits.
int Ct_Class_Of(const CtPart* p, double L3);
