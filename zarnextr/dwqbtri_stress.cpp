// Elastic stresses of a force vector at the nodes of an outline
// triangulation, and their extremes over all nodes or over one line.
#include <cmath>
#include <cstdio>

#include "zarnextr/dwqbtri.h"

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTriNode* node, const double forces[8],
                                                  double out[3]) {
  if (!node || !forces || !out) return 0;
  const double* c = node->unit;
  const double* f = forces;
  double sigma = f[0] * c[DWQBTRI_SIGMA_N] + f[1] * c[DWQBTRI_SIGMA_M1] +
                 f[2] * c[DWQBTRI_SIGMA_M2] + f[6] * c[DWQBTRI_SIGMA_B];
  double tau = f[3] * c[DWQBTRI_TAU_V1] + f[4] * c[DWQBTRI_TAU_V2] + f[5] * c[DWQBTRI_TAU_T] +
               f[7] * c[DWQBTRI_TAU_TW];
  out[0] = sigma;
  out[1] = tau;
  out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

int DWQBTri_Node_Has_Line_Row(const DWQBTriNode* node, int key) {
  return node && node->line_row == key;
}

int DWQBTri_Node_Has_Line_Id(const DWQBTriNode* node, int key) {
  return node && node->line_id == key;
}

// Extremes over the nodes the predicate accepts (all without one): the
// first sets both, a later value below the minimum replaces it, otherwise
// one above the maximum replaces that.
static int Node_Extremes(const DWQBTriangulation* t, int (*accepts)(const DWQBTriNode*, int),
                         int key, const double forces[8], double minima[3], double maxima[3]) {
  double lo[3] = {}, hi[3] = {};
  int ok = t && forces;
  if (ok && t->node_count > 0 && !t->nodes) {
    std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n", stdout);
    ok = 0;
  }
  int first = 1;
  for (int i = 0; ok && i < t->node_count; ++i) {
    const DWQBTriNode* n = &t->nodes[i];
    if (accepts && !accepts(n, key)) continue;
    double v[3];
    Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(n, forces, v);
    for (int j = 0; j < 3; ++j) {
      if (first) {
        lo[j] = hi[j] = v[j];
      } else if (v[j] < lo[j]) {
        lo[j] = v[j];
      } else if (v[j] > hi[j]) {
        hi[j] = v[j];
      }
    }
    first = 0;
  }
  for (int j = 0; j < 3; ++j) {
    if (minima) minima[j] = ok ? lo[j] : 0.0;
    if (maxima) maxima[j] = ok ? hi[j] : 0.0;
  }
  return ok;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQBTriangulation* triangulation,
                                                         const double forces[8],
                                                         double minima[3], double maxima[3]) {
  return Node_Extremes(triangulation, nullptr, 0, forces, minima, maxima);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(
    const DWQBTriangulation* triangulation, int line_row, const double forces[8], double minima[3],
    double maxima[3]) {
  return Node_Extremes(triangulation, DWQBTri_Node_Has_Line_Row, line_row, forces, minima, maxima);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQBTriangulation* triangulation,
                                                            int line_id, const double forces[8],
                                                            double minima[3], double maxima[3]) {
  return Node_Extremes(triangulation, DWQBTri_Node_Has_Line_Id, line_id, forces, minima, maxima);
}
