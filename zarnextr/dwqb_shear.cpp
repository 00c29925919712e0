// Unit shear flows of the full analysis.  Along the chains of every part the
// static moments of the lines are accumulated in the part's principal axes;
// at the end of the part they become the open-section flows for V_y = 1 and
// V_z = 1 of the whole section, the closed cells of the part get the
// circulating flows that close the shear strain around them (together with
// the flow of a unit rate of twist), the warping ordinates are made
// continuous, and the integrals of the flows go to the lines, the part and
// the section.
//
// A line's six-point functions hold its start and end values and four
// deviations from the straight interpolation (Interpolate_DWQB_Line_Function).
#include <cassert>
#include <cmath>
#include <cstdio>

#include "zarnextr/dwqb_full.h"
#include "zarnextr/dwqb_topology.h"

static const double deviation_xi[4] = {-0.6, -0.2, 0.2, 0.6};

void Integrate_DWQB_Line(DWQBLineIntegrand integrand, const DWQBLine* line, int terms,
                         double* out) {
  assert(integrand && line && out && terms > 0 && terms <= DWQB_MAX_TERMS);
  for (int i = 0; i < terms; ++i) out[i] = 0.0;
  double xi[DWQB_GAUSS_MAX_POINTS], w[DWQB_GAUSS_MAX_POINTS], f[DWQB_MAX_TERMS];
  int n = Get_DWQB_Gauss_Points(Count_DWQB_Subintervals(&line->geometry), xi, w);
  for (int k = 0; k < n; ++k) {
    integrand(f, line, terms, xi[k]);
    for (int i = 0; i < terms; ++i) out[i] += w[k] * f[i];
  }
}

static void Centre_Line_Values(const DWQBResultNode* group, DWQBSectionValues* out) {
  DWQBSectionSums sums;
  Get_DWQB_Centre_Line_Sums(group, &sums);
  Calc_DWQB_Section_Values(nullptr, &sums, out);
}

int Init_DWQB_Root_Values(DWQBResultNode* root, void* accumulator) {
  DWQBShearAccumulator* a = static_cast<DWQBShearAccumulator*>(accumulator);
  Centre_Line_Values(root, &a->root);
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    node->flags = 0;
    node->work[2] = 0.0;
    node->more[0] = node->more[1] = 0.0;
    node->index = node->use_count;
  }
  return 1;
}

int Init_DWQB_Part_Values(DWQBResultNode* part, void* accumulator) {
  DWQBShearAccumulator* a = static_cast<DWQBShearAccumulator*>(accumulator);
  DWQBSectionValues v;
  Centre_Line_Values(part, &v);
  a->ys = v.value[DWQB_V_YS];
  a->zs = v.value[DWQB_V_ZS];
  a->alpha = v.value[DWQB_V_ALPHA];
  a->i_eta = v.value[DWQB_V_I_ETA];
  a->i_zeta = v.value[DWQB_V_I_ZETA];
  const double* c = part->sums + DWQB_S_CENTRE_LINE;
  double ys = a->root.value[DWQB_V_YS], zs = a->root.value[DWQB_V_ZS], area = c[DWQB_S_A];
  a->pyy = c[DWQB_S_YY] - 2.0 * ys * c[DWQB_S_Y] + ys * ys * area;
  a->pyz = c[DWQB_S_YZ] - ys * c[DWQB_S_Z] - zs * c[DWQB_S_Y] + ys * zs * area;
  a->pzz = c[DWQB_S_ZZ] - 2.0 * zs * c[DWQB_S_Z] + zs * zs * area;
  return 1;
}

int Calc_DWQB_Line_Static_Moments(DWQBShearPair* entry, void* accumulator) {
  const DWQBShearAccumulator* a = static_cast<const DWQBShearAccumulator*>(accumulator);
  DWQBLine* line = entry->line;
  if (!line || !line->record || !line->start || !line->end) return 1;
  DWQBResultNode* r = line->record;
  double* v = r->values;
  for (double& x : r->values) x = 0.0;
  for (int i = DWQB_S_SHEAR_FORCES; i <= DWQB_S_WARPING_DEFORMATION; ++i) r->sums[i] = 0.0;
  r->sums[DWQB_S_IT_CELLS] = 0.0;
  v[DWQB_L_OMEGA_E] = Get_DWQB_Line_Warping_Ordinate(line, 1.0);  // the sectorial increment

  // Static moments about the part's centroid, turned into its principal axes.
  const double* c = r->sums + DWQB_S_CENTRE_LINE;
  double area = c[DWQB_S_A];
  double sy = c[DWQB_S_Y] - a->ys * area, sz = c[DWQB_S_Z] - a->zs * area;
  double ca = std::cos(a->alpha), sa = std::sin(a->alpha);
  for (int k = 0; k < 4; ++k) {
    double xi = deviation_xi[k], f = (xi + 1.0) * 0.5, ap, yp, zp;
    Calc_DWQB_Line_Part_Values(line, xi, &ap, &yp, &zp, nullptr, nullptr, nullptr);
    double dy = yp - a->ys * ap - f * sy, dz = zp - a->zs * ap - f * sz;
    v[DWQB_L_S1 + 2 + k] = ca * dy + sa * dz;
    v[DWQB_L_S2 + 2 + k] = -sa * dy + ca * dz;
  }
  double d1 = ca * sy + sa * sz, d2 = -sa * sy + ca * sz;

  DWQBNode* s = line->start;
  DWQBNode* e = line->end;
  int group = (entry->flags & DWQB_CHAIN_GROUP) != 0;
  if (!(entry->flags & DWQB_CHAIN_REVERSED)) {
    double r1 = group ? 0.0 : s->more[0], r2 = group ? 0.0 : s->more[1];
    v[DWQB_L_S1] = r1;
    v[DWQB_L_S1 + 1] = r1 + d1;
    v[DWQB_L_S2] = r2;
    v[DWQB_L_S2 + 1] = r2 + d2;
    e->more[0] += r1 + d1;
    e->more[1] += r2 + d2;
  } else {
    double r1 = group ? 0.0 : e->more[0], r2 = group ? 0.0 : e->more[1];
    v[DWQB_L_S1 + 1] = -r1;
    v[DWQB_L_S1] = -(r1 + d1);
    v[DWQB_L_S2 + 1] = -r2;
    v[DWQB_L_S2] = -(r2 + d2);
    s->more[0] += r1 + d1;
    s->more[1] += r2 + d2;
  }
  s->flags |= DWQB_NODE_MOMENT;
  e->flags |= DWQB_NODE_MOMENT;
  return 1;
}

void Eval_DWQB_Shear_Integrand(double* out, const DWQBLine* line, int terms, double xi) {
  double q[5];
  Get_DWQB_Line_Shear_Values(line, 0, q, xi, 0.0, 0);
  const DWQBLineGeometry* g = &line->geometry;
  double length = g->length, inv_t = q[4];
  out[0] = q[0] * length * inv_t;
  out[1] = q[1] * length * inv_t;
  out[2] = length * inv_t;
  if (terms < DWQB_MAX_TERMS) return;
  double dy, dz, y, z;
  Get_DWQB_Line_Tangent(xi, 0.0, g, &dy, &dz);
  dy *= 2.0;  // d/dxi over half the range: the mean gives the integral
  dz *= 2.0;
  Get_DWQB_Line_Point(xi, 0.0, g, &y, &z);
  out[3] = q[0] * dy;
  out[4] = q[1] * dy;
  out[5] = q[0] * dz;
  out[6] = q[1] * dz;
  out[7] = (y * dz - z * dy) * q[2];
  out[8] = q[0] * q[0] * length * inv_t;
  out[9] = q[1] * q[1] * length * inv_t;
  out[10] = q[0] * q[1] * length * inv_t;
}

// ---------------------------------------------------------------------------
// Continuous warping ordinates

static void Shift_Pair(double* v, double shift) {
  v[DWQB_L_OMEGA_A] += shift;
  v[DWQB_L_OMEGA_E] += shift;
}

static void Set_Ordinate(DWQBNode* node, double omega) {
  node->work[2] = omega;
  node->flags |= DWQB_NODE_ORDINATE;
}

static int Has_Ordinate(const DWQBNode* node) { return (node->flags & DWQB_NODE_ORDINATE) != 0; }

// A chain that begins a group only takes the ordinate of the node where it
// goes on; an ordinary entry carries the ordinate across its line.  With
// both nodes set the line closes a cell, whose circulating flow makes its
// two ends agree once the cells are solved.
static int Settle_Entry(const DWQBShearPair* entry) {
  const DWQBLine* line = entry->line;
  if (!line || !line->record || !line->start || !line->end) return 0;
  double* v = line->record->values;
  DWQBNode* s = line->start;
  DWQBNode* e = line->end;
  if (entry->flags & DWQB_CHAIN_GROUP) {
    if (entry->flags & DWQB_CHAIN_REVERSED) {
      if (!Has_Ordinate(s)) return 0;
      Shift_Pair(v, s->work[2] - v[DWQB_L_OMEGA_A]);
    } else {
      if (!Has_Ordinate(e)) return 0;
      Shift_Pair(v, e->work[2] - v[DWQB_L_OMEGA_E]);
    }
    return 1;
  }
  if (Has_Ordinate(s)) {
    Shift_Pair(v, s->work[2] - v[DWQB_L_OMEGA_A]);
    if (!Has_Ordinate(e)) Set_Ordinate(e, v[DWQB_L_OMEGA_E]);
    return 1;
  }
  if (!Has_Ordinate(e)) return 0;
  Shift_Pair(v, e->work[2] - v[DWQB_L_OMEGA_E]);
  Set_Ordinate(s, v[DWQB_L_OMEGA_A]);
  return 1;
}

void _Calc_Part_Warping(DWQBResultNode* part) {
  assert(part);
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    node->flags &= ~DWQB_NODE_ORDINATE;
    node->work[2] = 0.0;
  }
  const int n = part->chain_count;
  DWQBShearPair* chain = part->chain;
  for (int i = 0; i < n; ++i) chain[i].flags &= ~uint32_t(DWQB_CHAIN_DONE);
  for (int i = 0; i < n; ++i) {  // the seed
    const DWQBLine* line = chain[i].line;
    if (!line || !line->record || !line->start || !line->end) continue;
    const double* v = line->record->values;
    // A group begins at its far node, an ordinary entry at its start.
    int reversed = (chain[i].flags & DWQB_CHAIN_REVERSED) != 0;
    int at_start = (chain[i].flags & DWQB_CHAIN_GROUP) ? reversed : 1;
    if (at_start)
      Set_Ordinate(line->start, v[DWQB_L_OMEGA_A]);
    else
      Set_Ordinate(line->end, v[DWQB_L_OMEGA_E]);
    break;
  }
  int processed = 0;
  for (int pass = 1; pass;) {
    pass = 0;
    for (int i = 0; i < n; ++i) {
      if ((chain[i].flags & DWQB_CHAIN_DONE) || !Settle_Entry(&chain[i])) continue;
      chain[i].flags |= DWQB_CHAIN_DONE;
      pass += 1;
    }
    processed += pass;
  }
  if (processed != n)
    std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", processed, n);
}

// ---------------------------------------------------------------------------
// Closed cells

void Find_DWQB_Line_Cells(const DWQBLine* line, int cells[2]) {
  const DWQBLine* face[2] = {line->side1_face, line->side2_face};
  const uint32_t flags[2] = {line->side1_flags, line->side2_flags};
  const DWQBCellBuffer* b = &DWQB_Cell_Buffer;
  for (int side = 0; side < 2; ++side) {
    cells[side] = -1;
    if (!face[side] || !(flags[side] & DWQB_FACE_CELL)) continue;
    for (int i = 0; i < b->count; ++i) {
      if (b->cells[i].line == face[side] &&
          (b->cells[i].flags & DWQB_FACE_BEGUN) == (flags[side] & DWQB_FACE_BEGUN)) {
        cells[side] = i;
        break;
      }
    }
  }
}

// Around a cell counter-clockwise a line runs forward when the cell lies on
// its side 1: flows in the line's sense count +1 there, -1 on side 2.  The
// right-hand side r of a cell takes -Σ of the line values rhs[r] in the
// cell's sense, its diagonal Σ ∫ds/t, and a line between two cells couples
// them with -∫ds/t.
static void Assemble_Cells(const DWQBLine* line, const double* rhs, int count) {
  const DWQBCellBuffer* b = &DWQB_Cell_Buffer;
  const double inv_t = line->record->values[DWQB_L_INV_T];
  int n = b->count, cell[2];
  Find_DWQB_Line_Cells(line, cell);
  for (int side = 0; side < 2; ++side) {
    int i = cell[side];
    if (i < 0) continue;
    double s = side == 0 ? -1.0 : 1.0;
    for (int r = 0; r < count; ++r) b->vectors[r * n + i] += s * rhs[r];
    b->matrix[i * n + i] += inv_t;
  }
  if (cell[0] >= 0 && cell[1] >= 0) {
    b->matrix[cell[0] * n + cell[1]] -= inv_t;
    b->matrix[cell[1] * n + cell[0]] -= inv_t;
  }
}

// The solved circulating flows of the cells on both sides of a line, in the
// line's sense, for each of count right-hand sides.
static void Sum_Cell_Flows(const DWQBLine* line, int count, double* x) {
  const DWQBCellBuffer* b = &DWQB_Cell_Buffer;
  int n = b->count, cell[2];
  Find_DWQB_Line_Cells(line, cell);
  for (int r = 0; r < count; ++r) x[r] = 0.0;
  for (int side = 0; side < 2; ++side) {
    if (cell[side] < 0) continue;
    double s = side == 0 ? 1.0 : -1.0;
    for (int r = 0; r < count; ++r) x[r] += s * b->vectors[r * n + cell[side]];
  }
}

int Add_DWQB_Cell_Shear_Terms(DWQBLine* line, int, void*) {
  if (!line || !line->record) return 1;
  const double* v = line->record->values;
  double rhs[3] = {v[DWQB_L_Q1_T], v[DWQB_L_Q2_T], v[DWQB_L_OMEGA_A] - v[DWQB_L_OMEGA_E]};
  Assemble_Cells(line, rhs, 3);
  return 1;
}

int Apply_DWQB_Cell_Shear_Flows(DWQBLine* line, int, void*) {
  if (!line || !line->record) return 1;
  double* v = line->record->values;
  double x[3];
  Sum_Cell_Flows(line, 3, x);
  v[DWQB_L_S1] += x[0];
  v[DWQB_L_S1 + 1] += x[0];
  v[DWQB_L_S2] += x[1];
  v[DWQB_L_S2 + 1] += x[1];
  v[DWQB_L_QT] += x[2];
  v[DWQB_L_QT_RAW] += x[2];
  v[DWQB_L_OMEGA_E] -= x[2] * v[DWQB_L_INV_T];
  return 1;
}

int Add_DWQB_Cell_Warping_Terms(DWQBLine* line, int, void*) {
  if (!line || !line->record) return 1;
  Assemble_Cells(line, &line->record->values[DWQB_L_QW_T], 1);
  return 1;
}

int Apply_DWQB_Cell_Warping_Flows(DWQBLine* line, int, void*) {
  if (!line || !line->record) return 1;
  double x;
  Sum_Cell_Flows(line, 1, &x);
  line->record->values[DWQB_L_S_OMEGA] += x;
  line->record->values[DWQB_L_S_OMEGA + 1] += x;
  return 1;
}

int Collect_DWQB_Part_Cells(DWQBResultNode* part) {
  DWQBCellWalker collect = {nullptr, nullptr, REALLOC_DWQB_CELLS_BUFFER};
  DWQB_Cell_Buffer.count = 0;
  Walk_DWQB_Cells(part, &collect);
  int n = DWQB_Cell_Buffer.count;
  for (int i = 0; i < n * n + 3 * n; ++i) DWQB_Cell_Buffer.matrix[i] = 0.0;  // vectors follow
  return n;
}

void Walk_DWQB_Part_Lines(DWQBResultNode* part, int (*slot)(DWQBLine*, int, void*)) {
  DWQBWalker w = {};
  w.line_record = slot;
  Walk_DWQB_Part(part, &w);
}

// ---------------------------------------------------------------------------
// Unit flows of a part

void Calc_DWQB_Part_Shear_Flows(DWQBResultNode* part, DWQBShearAccumulator* a) {
  assert(part && a);
  // Unit forces of the section shared by the part's stiffness: the identity
  // for a section of one part.
  double iy = a->root.value[DWQB_V_IY], iz = a->root.value[DWQB_V_IZ];
  double iyz = a->root.value[DWQB_V_IYZ], k = 0.0;
  Calc_DWQB_Shear_Factor(&iy, &iz, &iyz, &k);
  double c_a = (iy * a->pyy - iyz * a->pyz) * k, c_b = (iz * a->pyz - iyz * a->pyy) * k;
  double c_c = (iy * a->pyz - iyz * a->pzz) * k, c_d = (iz * a->pzz - iyz * a->pyz) * k;
  double ca = std::cos(a->alpha), sa = std::sin(a->alpha);
  double tol = (std::fabs(a->i_eta) + std::fabs(a->i_zeta)) * 1e-7;
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  if (std::fabs(a->i_zeta) > tol) {
    e1 = -(ca * c_a + sa * c_c) / a->i_zeta;
    e2 = -(ca * c_b + sa * c_d) / a->i_zeta;
  }
  if (std::fabs(a->i_eta) > tol) {
    e3 = -(ca * c_c - sa * c_a) / a->i_eta;
    e4 = -(ca * c_d - sa * c_b) / a->i_eta;
  }
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* line = part->members[i]->line;
    if (!line || !line->record) continue;
    double* v = line->record->values;
    for (int j = 0; j < 6; ++j) {
      double s1 = v[DWQB_L_S1 + j], s2 = v[DWQB_L_S2 + j];
      v[DWQB_L_S1 + j] = e1 * s1 + e3 * s2;
      v[DWQB_L_S2 + j] = e2 * s1 + e4 * s2;
    }
    double f[3];
    Integrate_DWQB_Line(Eval_DWQB_Shear_Integrand, line, 3, f);
    v[DWQB_L_Q1_T] = f[0];
    v[DWQB_L_Q2_T] = f[1];
    v[DWQB_L_INV_T] = f[2];
  }
  _Calc_Part_Warping(part);

  int n = Collect_DWQB_Part_Cells(part);
  if (n >= 1) {
    Walk_DWQB_Part_Lines(part, Add_DWQB_Cell_Shear_Terms);
    double* x = DWQB_Cell_Buffer.vectors;
    Solve_DWQB_Cell_System(DWQB_Cell_Buffer.matrix, x, x + n, x + 2 * n, n);
    Walk_DWQB_Part_Lines(part, Apply_DWQB_Cell_Shear_Flows);
    _Calc_Part_Warping(part);
  }

  double before[DWQB_MAX_TERMS];
  for (int j = 0; j < DWQB_MAX_TERMS; ++j) before[j] = a->sums[j];
  for (int i = 0; i < part->count; ++i) {
    DWQBLine* line = part->members[i]->line;
    if (!line || !line->record) continue;
    DWQBResultNode* r = line->record;
    double f[DWQB_MAX_TERMS];
    Integrate_DWQB_Line(Eval_DWQB_Shear_Integrand, line, DWQB_MAX_TERMS, f);
    r->values[DWQB_L_Q1_T] = f[0];
    r->values[DWQB_L_Q2_T] = f[1];
    r->values[DWQB_L_INV_T] = f[2];
    double area = r->sums[DWQB_S_CENTRE_LINE + DWQB_S_A];
    for (int j = 0; j < 4; ++j) r->sums[DWQB_S_SHEAR_FORCES + j] = f[3 + j];
    r->sums[DWQB_S_IT_CELLS] = f[7];
    r->sums[DWQB_S_DEFORMATION] = area * f[8];
    r->sums[DWQB_S_DEFORMATION + 1] = area * f[10];
    r->sums[DWQB_S_DEFORMATION + 2] = area * f[9];
    for (int j = 0; j < DWQB_MAX_TERMS; ++j) a->sums[j] += f[j];
  }
  double* s = part->sums;
  double area = s[DWQB_S_A];
  for (int j = 0; j < 4; ++j) s[DWQB_S_SHEAR_FORCES + j] = a->sums[3 + j] - before[3 + j];
  s[DWQB_S_IT_CELLS] = a->sums[7] - before[7];
  s[DWQB_S_DEFORMATION] = area * (a->sums[8] - before[8]);
  s[DWQB_S_DEFORMATION + 1] = area * (a->sums[10] - before[10]);
  s[DWQB_S_DEFORMATION + 2] = area * (a->sums[9] - before[9]);
  part->cell_count = n;
}

int Finish_DWQB_Part_Shear(DWQBResultNode* part, void* accumulator) {
  Calc_DWQB_Part_Shear_Flows(part, static_cast<DWQBShearAccumulator*>(accumulator));
  return 1;
}

static int Scale_Entry(DWQBShearPair* entry, void* factor) {
  return Scale_DWQB_Line_Torsion_Flow(entry, static_cast<double*>(factor));
}

int Calc_DWQB_Shear_And_Warping(void) {
  DWQBResultNode* root = Get_DWQB_Result_Root();
  if (root && root->kind == DWQB_RECORD_GROUP) {
    DWQBShearAccumulator a = {};
    DWQBWalker w = {nullptr, Init_DWQB_Part_Values, nullptr, Calc_DWQB_Line_Static_Moments,
                    Finish_DWQB_Part_Shear, nullptr, &a, &a, nullptr, &a};
    Init_DWQB_Root_Values(root, &a);
    root->cell_count = 0;
    for (int i = 0; i < root->count; ++i) {
      Walk_DWQB_Part(root->members[i], &w);
      root->cell_count += root->members[i]->cell_count;
    }
    // The deformation terms are referred to the section's area as reported,
    // so that A/κ is the shear area 1/∫q²/t ds.
    double* s = root->sums;
    double area = s[DWQB_S_A];
    for (int j = 0; j < 4; ++j) s[DWQB_S_SHEAR_FORCES + j] = a.sums[3 + j];
    s[DWQB_S_DEFORMATION] = area * a.sums[8];
    s[DWQB_S_DEFORMATION + 1] = area * a.sums[10];
    s[DWQB_S_DEFORMATION + 2] = area * a.sums[9];
    s[DWQB_S_IT_CELLS] = a.sums[7];
    double factor = a.sums[7] != 0.0 ? 1.0 / a.sums[7] : 0.0;
    DWQBWalker scale = {};
    scale.chain_entry = Scale_Entry;
    scale.entry_data = &factor;
    Walk_DWQB_Sections(&scale);
  }
  Calc_DWQB_Warping_Integrals();
  return 1;
}

// ---------------------------------------------------------------------------

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double value1,
                                    double value2, DWQBEdgeAccumulator* a) {
  assert(a);
  double sums[DWQB_SECTION_SUMS] = {};
  int first = 0;
  Add_Polygon_Edge_Moments(sums, &first, y1, z1, y2, z2);
  for (int i = 0; i < 3; ++i) a->sums[i] += sums[i];
  if (a->edges > 0) {
    double jump = std::fabs(y1 - a->last_y) + std::fabs(z1 - a->last_z);
    if (jump > 1e-6)
      std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                  "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                  a->line_id, a->value, jump, value1, y1, z1, value2, y2, z2);
  }
  a->edges += 1;
  a->last_y = y2;
  a->last_z = z2;
  return 1;
}
