// The limits of the width-to-thickness classes of one plane part, EN
// 1993-1-1 Table 5.2 for steel and EN 1999-1-1 Table 6.2 for aluminium,
// and the class c/t gives against them.  The limits are kept in units of
// ε (of ε² for tubes); each limit of the steel table is one formula of one
// number, which the part's account prints it from.
#include "stahl_ec3/ct_part_limits.h"

#include <cmath>

/* ---- EN 1993-1-1 Table 5.2 ---- */

// Each limit is a formula of one printed number (data: the class 1 or 2,
// an outstand's CtOutstandLimit), so that a limit and the digits of the α,
// ψ or kσ it is printed from come from the same code.

double Ct_Internal_Limit_12(const double* x, const void* cls) {
  const double a = x[0];
  const bool two = *static_cast<const int*>(cls) == 2;
  return a > 0.5 ? (two ? 456.0 : 396.0) / (13 * a - 1) : (two ? 41.5 : 36.0) / a;
}

// A part below ψ = -3 takes the limit of ψ = -3 (CT_LOWEST_TABLE_PSI).
static double Ct_Table_Psi(double psi) { return psi < CT_LOWEST_TABLE_PSI ? CT_LOWEST_TABLE_PSI : psi; }

double Ct_Internal_Limit_3(const double* x, const void*) {
  const double psi = Ct_Table_Psi(x[0]);
  return psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
}

double Ct_Outstand_Limit_12(const double* x, const void* limit) {
  const CtOutstandLimit* l = static_cast<const CtOutstandLimit*>(limit);
  const double a = x[0], c = l->cls == 2 ? 10.0 : 9.0;
  return l->tip_tension ? c / (a * std::sqrt(a)) : c / a;
}

// kσ of EN 1993-1-5 Table 4.2: the tip the more compressed end, or the
// root (tip_tension), for ψ from 1 to 0 and below 0.  The table gives the
// root's formula down to ψ = -1 only; below it the parabola would grow fast
// (170.6 at ψ = -3), so such a part takes no more than its value at -1.
// The tip's formula holds down to ψ = -3.
double Ct_Outstand_K_Sigma(const double* x, const void* tip_tension) {
  const double psi = Ct_Table_Psi(x[0]);
  if (!*static_cast<const int*>(tip_tension)) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  if (psi >= 0) return 0.578 / (psi + 0.34);
  const double table_psi = psi < -1 ? -1.0 : psi;
  return 1.7 - 5 * table_psi + 17.1 * table_psi * table_psi;
}

double Ct_Outstand_Limit_3(const double* k_sigma, const void*) { return 21 * std::sqrt(k_sigma[0]); }

// f_y/(γM0·σ_com) of {f_y, γM0, σ_com}: the stress factor by which
// EN 1993-1-1 5.5.2(9) raises the class-3 limit.
double Ct_Stress_Factor(const double* x, const void*) { return x[0] / (x[1] * x[2]); }

// Steel and the kinds shared by both materials: the class-3 limit by ψ of
// the elastic distribution, the class 1 and 2 limits by the compressed
// fraction a of the plastic one (which a caller without it sets to the
// elastic α).  A part under a stress gradient takes the formulas of the
// gradient whatever its ψ: only uniform compression takes the limits of
// compression.
int Ct_Steel_Limits(CtPart* p) {
  const int one = 1, two = 2;
  switch (p->kind) {
    case CT_PART_INTERNAL:
      if (p->limits_12 == CT_LIMITS_12) {
        p->L[0] = Ct_Internal_Limit_12(&p->a, &one);
        p->L[1] = Ct_Internal_Limit_12(&p->a, &two);
      }
      if (!p->elastic_tension) p->L[2] = p->uniform ? 42.0 : Ct_Internal_Limit_3(&p->psi, nullptr);
      return 1;
    case CT_PART_OUTSTAND:
      if (p->limits_12 == CT_LIMITS_12) {
        const CtOutstandLimit l1 = {1, p->tip_tension_12}, l2 = {2, p->tip_tension_12};
        p->L[0] = Ct_Outstand_Limit_12(&p->a, &l1);
        p->L[1] = Ct_Outstand_Limit_12(&p->a, &l2);
      }
      if (p->elastic_tension) {
        p->L[2] = 0.0;
      } else if (p->uniform) {
        p->L[2] = 14.0;
      } else {
        p->k_sigma = Ct_Outstand_K_Sigma(&p->psi, &p->tip_tension);
        p->L[2] = Ct_Outstand_Limit_3(&p->k_sigma, nullptr);
      }
      return 1;
    case CT_PART_TUBE:
      p->L[0] = 50, p->L[1] = 70;
      if (!p->elastic_tension) p->L[2] = 90;
      return 1;
    case CT_PART_ANGLE_1:
      p->limits_12 = CT_NO_LIMITS_12;
      p->L[2] = 15;
      return 1;
    case CT_PART_ANGLE_2:
      p->limits_12 = CT_NO_LIMITS_12;
      p->L[2] = 11.5;
      return 1;
    default:
      return 0;
  }
}

// EN 1999-1-1 Table 6.2: β1/ε, β2/ε, β3/ε of internal parts and outstands
// by buckling class (A, B) and welding.
static const double Alu_Internal[2][2][3] = {{{9, 13, 18}, {11, 16, 22}},
                                             {{10, 13.5, 15}, {13, 16.5, 18}}};
static const double Alu_Outstand[2][2][3] = {{{2.5, 4, 5}, {3, 4.5, 6}},
                                             {{3, 3.5, 4}, {3.5, 4.5, 5}}};

// Whether an aluminium plate's η follows its ψ: an internal part, and an
// outstand whose root is the more compressed end; η of any other is 1.
bool Ct_Alu_Eta_Of_Psi(const CtPart* p) { return p->kind == CT_PART_INTERNAL || p->tip_tension; }

int Ct_Alu_Limits(CtPart* p) {
  const int bc = p->m->bucklingClass ? 1 : 0, nw = p->not_welded ? 1 : 0;
  if (p->kind == CT_PART_TUBE) {
    // A tube's slenderness is β = 3·(D/t)^0.5 against the internal part's
    // limits; written for D/t, the limits are (β_i/3)² in units of ε².
    for (int i = 0; i < 3; ++i) p->L[i] = std::pow(Alu_Internal[bc][nw][i] / 3, 2);
    return 1;
  }
  if (p->kind != CT_PART_INTERNAL && p->kind != CT_PART_OUTSTAND) {
    p->a = p->alpha, p->tip_tension_12 = p->tip_tension;
    return Ct_Steel_Limits(p);
  }
  const double* row = p->kind == CT_PART_INTERNAL ? Alu_Internal[bc][nw] : Alu_Outstand[bc][nw];
  for (int i = 0; i < 3; ++i) p->L[i] = row[i];
  if (p->alpha > 0.99) {
    p->L[0] = p->L[1];
    return 1;
  }
  if (p->kind == CT_PART_INTERNAL && std::fabs(p->alpha - 0.5) < 0.01) {
    p->eta = 0.4;
    return 1;
  }
  const double psi = Ct_Table_Psi(p->psi);
  if (Ct_Alu_Eta_Of_Psi(p)) p->eta = psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
  return 1;
}

/* ---- c/t against a limit ---- */

// c/t (η·c/t of aluminium) and a limit L of the table in its units (L·ε,
// L·ε² of a tube): the numbers the class compares, as its account prints
// them.
double Ct_Ratio_Value(const CtPart* p) { return p->ratio * p->eta; }
double Ct_Limit_Value(const CtPart* p, double L) { return L * p->eps_power; }

// The side of the limit L that c/t lies on, compared as the numbers are:
// Table 5.2 keeps a class up to its limit ("≤"), so c/t on the limit
// belongs to the lower class, also where ε of S235, computed just below 1,
// would put 33.00 a hair above 33·ε.
LimitSide Ct_Side_Of(const CtPart* p, double L) { return Compare_To_Limit(Ct_Ratio_Value(p), Ct_Limit_Value(p, L)); }

// Whether c/t lies beyond the limit L; a side not determinable counts as
// beyond.
static bool Beyond(const CtPart* p, double L) {
  const LimitSide side = Ct_Side_Of(p, L);
  return side == LIMIT_ABOVE || side == LIMIT_UNKNOWN;
}

// The class by the class-3 limit L3 and the part's class 1 and 2 limits;
// a part in tension in the elastic distribution has no class-3 limit and
// is of class 3 at most.
int Ct_Class_Of(const CtPart* p, double L3) {
  if (!p->elastic_tension && Beyond(p, L3)) return 4;
  if (p->limits_12 == CT_TENSION_12) return 1;
  if (p->limits_12 == CT_NO_LIMITS_12 || Beyond(p, p->L[1])) return 3;
  return Beyond(p, p->L[0]) ? 2 : 1;
}

