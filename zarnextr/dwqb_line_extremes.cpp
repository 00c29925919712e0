// Unit values along the lines of the thin-walled section and their extremes
// over the whole section: shear flows and stresses, warping ordinates and
// warping stresses, and the unit normal stresses over the outlines.
#include "zarnextr/dwqb_full.h"
#include "zarnextr/dwqb_stress_point.h"

// Calls the same routine as Get_DWQB_Line_Shear_Stresses below. The only difference is the
// trailing flag, which is 0 here and 1 there.
int Get_DWQB_Line_Shear_Flows(const DWQBLine* line, int axis_kind, double out[5], double xi,
                              double angle) {
  return Get_DWQB_Line_Shear_Values(line, axis_kind, out, xi, angle, 0);
}

int Get_DWQB_Line_Shear_Stresses(const DWQBLine* line, int axis_kind, double out[5], double xi,
                                 double angle) {
  return Get_DWQB_Line_Shear_Values(line, axis_kind, out, xi, angle, 1);
}

int Get_DWQB_Line_Warping_Ordinate_Values(const DWQBLine* line, int pole_system, double out[5],
                                          double xi, double pole_y, double pole_z) {
  return Get_DWQB_Line_Warping_Values(line, pole_system, out, xi, pole_y, pole_z, 0);
}

// Fixes the pole system at 0 and the pole at (0, 0) and passes flag 1; those are the only
// differences from the ordinate variant above.
int Get_DWQB_Line_Warping_Stresses(const DWQBLine* line, double out[5], double xi) {
  return Get_DWQB_Line_Warping_Values(line, 0, out, xi, 0.0, 0.0, 1);
}

// Maps k = 0 … n-1 evenly onto -1 … 1, with the last point exactly 1.0. For n = 11 the step is
// 0.2, so k = 5 gives 0.
static double Sample_Xi(int k, int n) { return k == n - 1 ? 1.0 : -1.0 + 2.0 * k / (n - 1); }

int Sample_DWQB_Warping_Values(DWQBLine* line, int kind, void* sampling) {
  (void)kind;
  DWQBWarpingSampling* x = static_cast<DWQBWarpingSampling*>(sampling);
  if (!line || !x) return 1;
  static const int widened[3] = {0, 3, 4};  // the pole values 1 and 2 stay those of the first
  for (int k = 0; k < x->n; ++k) {
    double v[5];
    Get_DWQB_Line_Warping_Values(line, x->pole_system, v, Sample_Xi(k, x->n), x->pole_y,
                                 x->pole_z, x->mode);
    // x->first is cleared once for the whole walk, not once per line. So only the first point of
    // the first line walked seeds all five slots.
    if (x->first) {
      for (int i = 0; i < 5; ++i) x->minima[i] = x->maxima[i] = v[i];
      x->first = 0;
      continue;
    }
    for (int i : widened) {
      if (v[i] < x->minima[i]) x->minima[i] = v[i];
      if (v[i] > x->maxima[i]) x->maxima[i] = v[i];
    }
  }
  return 1;
}

static int Warping_Extremes(int n, int pole_system, double pole_y, double pole_z, int mode,
                            double minima[5], double maxima[5]) {
  // Fewer than two samples per line becomes eleven. first = 1 lets the first sampled point seed
  // the ranges.
  DWQBWarpingSampling x = {1, pole_system, n < 2 ? 11 : n, mode, pole_y, pole_z, {}, {}};
  DWQBWalker w = {};
  w.line_record = Sample_DWQB_Warping_Values;
  w.line_data = &x;
  Walk_DWQB_Sections(&w);
  // If no line was walked, both ranges keep the zeros of the initializer.
  for (int i = 0; i < 5; ++i) {
    if (minima) minima[i] = x.minima[i];
    if (maxima) maxima[i] = x.maxima[i];
  }
  return 1;
}

int Calc_DWQB_Warping_Extremes(int n, int pole_system, double pole_y, double pole_z,
                               double minima[5], double maxima[5]) {
  return Warping_Extremes(n, pole_system, pole_y, pole_z, 0, minima, maxima);
}

int Calc_DWQB_Warping_Stress_Extremes(int n, double minima[5], double maxima[5]) {
  return Warping_Extremes(n, 0, 0.0, 0.0, 1, minima, maxima);
}

int Calc_DWQB_Shear_Flow_Extremes(int n, int axis_kind, double angle, double minima[5],
                                  double maxima[5]) {
  // The callee takes minima before angle and maxima last, an order that differs from this
  // function's own parameters.
  return Calc_DWQB_Unit_Shear_Extremes(n, axis_kind, minima, angle, maxima, 0);
}

int Calc_DWQB_Shear_Stress_Extremes(int n, int axis_kind, double angle, double minima[5],
                                    double maxima[5]) {
  return Calc_DWQB_Unit_Shear_Extremes(n, axis_kind, minima, angle, maxima, 1);
}

int Calc_DWQB_Normal_Stress_Extremes(double minima[3], double maxima[3]) {
  double lo[3] = {}, hi[3] = {};
  int first = 1;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->record || line->record->kind == DWQB_RECORD_BARE_LINE) continue;
    for (const DWQBLineOutline& piece : line->outlines) {
      if (!Is_DWQB_Outline_Valid(&piece)) continue;
      int m = Count_DWQB_Outline_Chords(&piece);
      // m chords give m + 1 points from -1 to 1; m = 4 samples -1, -0.5, 0, 0.5 and 1.
      for (int k = 0; k <= m; ++k) {
        double y, z, v[3];
        Get_DWQB_Outline_Point(-1.0 + 2.0 * k / m, &piece, &y, &z);
        Calc_DWQB_Unit_Normal_Stresses(v, y, z);
        for (int i = 0; i < 3; ++i) {
          // first is cleared only after all three components are taken, so the first outline point
          // seeds every range.
          if (first || v[i] < lo[i]) lo[i] = v[i];
          if (first || v[i] > hi[i]) hi[i] = v[i];
        }
        first = 0;
      }
    }
  }
  // Without any valid outline, both ranges report zeros.
  for (int i = 0; i < 3; ++i) {
    if (minima) minima[i] = lo[i];
    if (maxima) maxima[i] = hi[i];
  }
  return 1;
}
