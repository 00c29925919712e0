// Placement of the thin-walled model before its calculation: the box of the
// section with its plate thicknesses, and moving and turning all nodes with
// the lines' geometry following.
#include <cmath>

#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/dwqb_line_model.h"
#include "zarnextr/dwqb_topology.h"

// The extent of every point of the valid outline pieces, as the full
// analysis integrates them.
static void Outline_Box(double box[4]) {
  // The edge structure and the line outlines are set up first, in this order, so the pieces
  // sampled below are the current ones.
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  int first = 1;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    for (const DWQBLineOutline& piece : line->outlines) {
      if (!Is_DWQB_Outline_Valid(&piece)) continue;
      int chords = Count_DWQB_Outline_Chords(&piece);
      // Each valid piece is sampled at chords + 1 parameters from -1 to 1; with 4 chords these are
      // -1, -0.5, 0, 0.5 and 1, and the last is set to exactly 1.0.
      for (int k = 0; k <= chords; ++k) {
        double y, z;
        Get_DWQB_Outline_Point(k == chords ? 1.0 : -1.0 + 2.0 * k / chords, &piece, &y, &z);
        // The first sampled point sets all four bounds; without any valid piece the caller's zeros
        // stay.
        if (first || y < box[0]) box[0] = y;
        if (first || y > box[1]) box[1] = y;
        if (first || z < box[2]) box[2] = z;
        if (first || z > box[3]) box[3] = z;
        first = 0;
      }
    }
  }
}

int Calc_DWQB_Extent(double* y_min, double* z_min, double* y_max, double* z_max) {
  const double* r = DWQB_Model.results.value;
  double box[4] = {r[DWQB_R_Y_MIN], r[DWQB_R_Y_MAX], r[DWQB_R_Z_MIN], r[DWQB_R_Z_MAX]};
  // The stored extent is used only when both spans are positive; a NaN bound also forces a new
  // computation, and 1 is returned then.
  int computed = !(box[1] > box[0] && box[3] > box[2]);
  if (computed) {
    box[0] = box[1] = box[2] = box[3] = 0.0;
    if ((DWQB_Model.options & DWQB_OPT_FULL_ANALYSIS) || DWQB_Model.full_analysis_switch)
      Outline_Box(box);
    else
      Calc_DWQB_Strip_Box(box);
  }
  // The box is ordered y_min, y_max, z_min, z_max, unlike the parameters; a null pointer skips its
  // value.
  if (y_min) *y_min = box[0];
  if (z_min) *z_min = box[2];
  if (y_max) *y_max = box[1];
  if (z_max) *z_max = box[3];
  return computed;
}

int Move_DWQB_Model(const double move[3]) {
  // A null move changes nothing and still returns 1.
  if (!move) return 1;
  // Each node is shifted first, then turned by move[2] about the origin, so an angle of π/2 takes
  // (1, 0) to (0, 1).
  double c = std::cos(move[2]), s = std::sin(move[2]);
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    double y = node->y + move[0], z = node->z + move[1];
    node->y = c * y - s * z;
    node->z = s * y + c * z;
  }
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    // A line lacking either end node keeps its old geometry.
    if (!line->start || !line->end) continue;
    const DWQBLineGeometry* g = &line->geometry;
    // The end heights are recovered from the middle and the slope: a middle of 5 and a slope of 1
    // give 8 and 12.
    double ta = 2.0 * (g->h_mid - g->h_slope), te = 2.0 * (g->h_mid + g->h_slope);
    Calc_DWQB_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, g->rise,
                            ta, te, 0.001, &line->geometry);
  }
  return 1;
}
