// The 0.9 of high-strength steel: the name of the yield strength that
// brings it on a chord resistance, and the chord's section resistances
// with it.
#include "stahl_ec3/hohlprofil/joint_reduction.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"

// The name of the first yield strength above the threshold: the chord's,
// then those of the braces at the positions braces[0..count) in order.
static void Name_First_Reduction(const JointGeometryRecord* g, double fy0, const int* braces, int count,
                                 char* symbol, size_t size) {
  assert(g && symbol && size > 0);
  *symbol = '\0';
  if (fy0 > JOINT_REDUCED_STRENGTH) {
    // A frame corner's two legs are one section, whose strength prints
    // without the chord's index.
    Format_OLI_Text(symbol, size, "%s", g->jointType == JOINT_RE ? "f╬\\y╬r"_cp : "f╬\\y0╬r"_cp);
    return;
  }
  for (int m = 0; m < count; ++m) {
    const int k = braces[m];
    assert(k >= 0 && k < JOINT_BRACES);
    if (!(g->braces[k].profile.material.fy > JOINT_REDUCED_STRENGTH)) continue;
    Format_OLI_Text(symbol, size, "f╬\\y%d╬r"_cp, Get_Printed_Brace_Number(g, k));
    return;
  }
}

void Name_Chord_Reduction(const JointGeometryRecord* g, double fy0, char* symbol, size_t size) {
  static const int braces[JOINT_BRACES] = {0, 1, 2};
  Name_First_Reduction(g, fy0, braces, Get_Braces_In_Use(g), symbol, size);
}

void Name_Overlap_Reduction(const JointGeometryRecord* g, double fy0, int i, int j, char* symbol, size_t size) {
  const int braces[2] = {i, j};
  Name_First_Reduction(g, fy0, braces, 2, symbol, size);
}

// x·factor: the one formula of a reduced resistance and of its line.
static double Reduced_By_Factor(const double* x, const void* factor) {
  return x[0] * *static_cast<const double*>(factor);
}

void Reduce_Chord_Section_Resistances(OLIFile* file, const JointGeometryRecord* g, double fy0, double* Npl,
                                      double* Vpl, double* Vpl_y) {
  assert(g && Npl && Vpl);
  const double factor = Get_Chord_Reduction(g, fy0);
  if (factor == 1.0) return;
  // N_pl, V_pl (in the plane where there are two) and V_pl across it.
  double* R[3] = {Npl, Vpl, Vpl_y};
  const int count = Vpl_y ? 3 : 2;
  double unreduced[3];
  bool finite = true;
  for (int i = 0; i < count; ++i) {
    unreduced[i] = *R[i];
    *R[i] = Reduced_By_Factor(&unreduced[i], &factor);
    finite = finite && std::isfinite(unreduced[i]);
  }
  if (!file || !finite) return;  // the utilisation says so
  char strength[24];
  Name_Chord_Reduction(g, fy0, strength, sizeof strength);
  assert(*strength);  // called only on a reduced value
  const char* dot = OLI_Mult_Dot;
  static const char* const symbol[2][3] = {
      {"N╬\\pl,0,Rd╬r"_cp, "V╬\\pl,0,Rd╬r"_cp, ""},
      {"N╬\\pl,0,Rd╬r"_cp, "V╬\\pl,0,z,Rd╬r"_cp, "V╬\\pl,0,y,Rd╬r"_cp},
  };
  Write_OLI_Text(file, "%s%s > 355 N/mm²:"_cp, OLI_Indent_Prefix, strength);
  for (int i = 0; i < count; ++i) {
    // Each resistance with the decimals that make its 0.9 recompute.
    FormulaNumber x = {unreduced[i] * 0.001, 2, {}}, reduced = {*R[i] * 0.001, 2, {}};
    Format_Formula_Numbers(&x, 1, &reduced, Reduced_By_Factor, &factor);
    Write_OLI_Text(file, "%s%s%s0.9 = %s%s0.9 = %s kN", i ? ",  " : " ", symbol[count - 2][i], dot, x.text, dot,
                   reduced.text);
  }
  Write_OLI_Text(file, "\n");
}
