// Unit warping shear flows of every part, the St. Venant torsion constants
// of the lines with the joint zones of rounded corners, and the extremes of
// the unit shear values over the whole section.
//
// The warping shear flow for a unit warping torque is q_ω = -S_ω/I_ω, S_ω the
// sectorial static moment about the shear centre; closed cells take the
// circulating share that closes ∮ q_ω/t ds around them.
#include <cassert>
#include <cmath>

#include "zarnextr/dwqb_full.h"
#include "zarnextr/dwqb_topology.h"

void Eval_DWQB_Warping_Integrand(double* out, const DWQBLine* line, int terms, double xi) {
  double w[5];
  Get_DWQB_Line_Warping_Values(line, 2, w, xi, 0.0, 0.0, 0);
  const DWQBLineGeometry* g = &line->geometry;
  double q = w[3], inv_t = w[4];
  out[0] = q * g->length * inv_t;
  if (terms < 5) return;
  double dy, dz, y, z;
  Get_DWQB_Line_Tangent(xi, 0.0, g, &dy, &dz);
  dy *= 2.0;
  dz *= 2.0;
  Get_DWQB_Line_Point(xi, 0.0, g, &y, &z);
  out[1] = ((y - w[1]) * dz - (z - w[2]) * dy) * q;
  out[2] = dy * q;
  out[3] = dz * q;
  out[4] = q * q * g->length * inv_t;
}

int Calc_DWQB_Part_Warping_Shear(DWQBResultNode* part, void* context) {
  DWQBWarpingWalk* walk = static_cast<DWQBWarpingWalk*>(context);
  assert(part && walk);
  double factor = walk->root.iw != 0.0 ? -1.0 / walk->root.iw : 0.0;
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* line = part->members[i]->line;
    if (!line || !line->record) continue;
    double* v = line->record->values;
    for (int j = 0; j < 6; ++j) v[DWQB_L_S_OMEGA + j] *= factor;
    Integrate_DWQB_Line(Eval_DWQB_Warping_Integrand, line, 1, &v[DWQB_L_QW_T]);
  }
  int n = Collect_DWQB_Part_Cells(part);
  if (n >= 1) {
    Walk_DWQB_Part_Lines(part, Add_DWQB_Cell_Warping_Terms);
    Solve_DWQB_Cell_System_Single(DWQB_Cell_Buffer.matrix, DWQB_Cell_Buffer.vectors, n);
    Walk_DWQB_Part_Lines(part, Apply_DWQB_Cell_Warping_Flows);
  }

  double fy = walk->fy, fz = walk->fz, flexibility = walk->flexibility;
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* line = part->members[i]->line;
    if (!line || !line->record) continue;
    DWQBResultNode* r = line->record;
    double f[5];
    Integrate_DWQB_Line(Eval_DWQB_Warping_Integrand, line, 5, f);
    r->values[DWQB_L_QW_T] = f[0];
    r->sums[DWQB_S_WARPING_FORCES] = f[2];
    r->sums[DWQB_S_WARPING_FORCES + 1] = f[3];
    r->sums[DWQB_S_WARPING_DEFORMATION] =
        (r->sums[DWQB_S_IT_OPEN] + r->sums[DWQB_S_IT_CELLS]) * f[4];
    walk->moment += f[1];
    walk->fy += f[2];
    walk->fz += f[3];
    walk->flexibility += f[4];
  }
  Convert_DWQB_Point(2, 0.0, 0.0, &walk->yp, &walk->zp);  // the pole of the moments
  double* s = part->sums;
  s[DWQB_S_WARPING_FORCES] = walk->fy - fy;
  s[DWQB_S_WARPING_FORCES + 1] = walk->fz - fz;
  s[DWQB_S_WARPING_DEFORMATION] =
      (walk->flexibility - flexibility) * (s[DWQB_S_IT_OPEN] + s[DWQB_S_IT_CELLS]);
  s[DWQB_S_OMEGA_MIN] = walk->omega[0];
  s[DWQB_S_OMEGA_MAX] = walk->omega[1];
  if (walk->range && walk->omega_set) {
    if (!walk->range_set || walk->omega[0] < walk->range[0]) walk->range[0] = walk->omega[0];
    if (!walk->range_set || walk->omega[1] > walk->range[1]) walk->range[1] = walk->omega[1];
    walk->range_set = 1;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Torsion constants

double Calc_DWQB_Strip_Torsion_Constant(const DWQBLine* line) {
  double tm = line->tm, dt = line->param.te - line->param.ta;
  return line->geometry.length * tm * (tm * tm + dt * dt * 0.25) / 3.0;
}

// A rounded corner between two lines thickens the wall: the zone from the
// node to where the rounding arc meets the line's face counts as a strip
// whose width runs from the wall thickness w1 at the face to w2 at the node.
static double Joint_Zone(const DWQBLine* line, int k) {
  const DWQBLineOutline* p = &line->outlines[k];
  if (!Is_DWQB_Outline_Valid(p)) return 0.0;
  const DWQBLineGeometry* g = &line->geometry;
  const int at_start = k == 1 || k == 8;
  const int face_first = k == 3 || k == 8;  // the piece runs from the face to the corner
  double xi = face_first ? p->xi1 : p->xi2;
  double fy = face_first ? p->p1y : p->p2y, fz = face_first ? p->p1z : p->p2z;
  double ny = face_first ? p->p2y : p->p1y, nz = face_first ? p->p2z : p->p1z;
  double n_xi = face_first ? p->xi2 : p->xi1;
  double cy, cz, oy, oz;
  Get_DWQB_Line_Point(xi, 0.0, g, &cy, &cz);
  double w1 = 2.0 * std::hypot(fy - cy, fz - cz);
  double opposite = (k == 1 || k == 3) ? 1.0 : -1.0;  // pieces 1 and 3 lie on side 1
  Get_DWQB_Line_Point(n_xi, opposite, g, &oy, &oz);
  const DWQBNode* node = at_start ? line->start : line->end;
  double w2 = std::fmin(std::hypot(ny - oy, nz - oz), 2.0 * std::hypot(ny - node->y, nz - node->z));
  double wm = (w1 + w2) * 0.5;
  double reach = std::fabs(at_start ? 1.0 + xi : 1.0 - xi) * g->length * 0.5;
  double length = Measure_DWQB_Outline(p, nullptr, nullptr) + reach;
  return length * (wm * wm + (w1 - w2) * (w1 - w2) * 0.25) * wm / 12.0;
}

void Calc_DWQB_Line_Torsion_Constant(const DWQBLine* line, double* out) {
  assert(line && out);
  double it = Calc_DWQB_Strip_Torsion_Constant(line);
  if (line->start_prev || line->start_next) it += Joint_Zone(line, 8) + Joint_Zone(line, 1);
  if (line->end_prev || line->end_next) it += Joint_Zone(line, 3) + Joint_Zone(line, 6);
  *out = it;
}

// ---------------------------------------------------------------------------
// Extremes of the unit shear values

int Sample_DWQB_Unit_Shear(DWQBShearPair* entry, void* sampling) {
  DWQBShearSampling* x = static_cast<DWQBShearSampling*>(sampling);
  if (!entry->line) return 1;
  for (int k = 0; k < x->n; ++k) {
    double xi = k == x->n - 1 ? 1.0 : -1.0 + 2.0 * k / (x->n - 1), v[5];
    Get_DWQB_Line_Shear_Values(entry->line, x->kind, v, xi, x->angle, x->per_thickness);
    for (int i = 0; i < 5; ++i) {
      if (x->first || v[i] < x->minima[i]) x->minima[i] = v[i];
      if (x->first || v[i] > x->maxima[i]) x->maxima[i] = v[i];
    }
    x->first = 0;
  }
  return 1;
}

int Calc_DWQB_Unit_Shear_Extremes(int n, int kind, double minima[5], double angle,
                                  double maxima[5], int per_thickness) {
  DWQBShearSampling x = {1, kind, n < 2 ? 11 : n, angle, per_thickness, {}, {}};
  DWQBWalker w = {};
  w.chain_entry = Sample_DWQB_Unit_Shear;
  w.entry_data = &x;
  Walk_DWQB_Sections(&w);
  for (int i = 0; i < 5; ++i) {
    if (minima) minima[i] = x.minima[i];
    if (maxima) maxima[i] = x.maxima[i];
  }
  return 1;
}
