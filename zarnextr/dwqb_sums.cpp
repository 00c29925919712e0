// Sums of the result tree and what follows from a record's sums: the
// centroid record of the centre-line integrals and the warping record (shear
// centre, warping constants, sectorial products, warping radius).
#include <cmath>
#include <cstdint>

#include "zarnextr/dwqb_analysis.h"

static void Add_Range(double* sums, int low, int high, const double* from) {
  for (int i = low; i <= high; ++i) sums[i] += from[i];
}

void Sum_DWQB_Result_Tree(DWQBResultNode* group) {
  if (!group || group->kind != DWQB_RECORD_GROUP) return;
  double* s = group->sums;
  for (double& x : group->sums) x = 0.0;
  int ranged = 0;  // the first member with outlines starts the box
  for (int i = 0; i < group->count; ++i) {
    DWQBResultNode* member = group->members[i];
    if (!member) continue;
    Sum_DWQB_Result_Tree(member);
    const double* m = member->sums;
    int outlines = member->kind != DWQB_RECORD_BARE_LINE;
    if (outlines) Add_Range(s, DWQB_S_A, DWQB_S_ZZZ, m);
    Add_Range(s, DWQB_S_CENTRE_LINE, DWQB_S_CENTRE_LINE + 9, m);
    s[DWQB_S_IT_OPEN] += m[DWQB_S_IT_OPEN];
    Add_Range(s, DWQB_S_IT_JOINTS, DWQB_S_INNER_PERIMETER, m);
    if (!outlines) continue;
    for (int k = DWQB_S_Y_MIN; k <= DWQB_S_T_MAX; k += 2) {
      if (!ranged || m[k] < s[k]) s[k] = m[k];
      if (!ranged || m[k + 1] > s[k + 1]) s[k + 1] = m[k + 1];
    }
    ranged = 1;
  }
}

void Sum_DWQB_Warping_Integrals(DWQBResultNode* group) {
  if (!group || group->kind != DWQB_RECORD_GROUP) return;
  for (int i = 0; i < group->count; ++i) {
    DWQBResultNode* member = group->members[i];
    if (!member) continue;
    Sum_DWQB_Warping_Integrals(member);
    Add_Range(group->sums, DWQB_S_OMEGA, DWQB_S_OMEGA + 6, member->sums);
  }
}

int Scale_DWQB_Line_Torsion_Flow(DWQBShearPair* entry, double* factor) {
  if (entry && entry->line && entry->line->record && factor)
    entry->line->record->values[DWQB_L_QT] *= *factor;
  return 1;
}

void Calc_DWQB_Centroid_Record(const double* sums, DWQBCentroidRecord* out) {
  if (!sums || !out) return;
  const double* s = sums + DWQB_S_CENTRE_LINE;
  DWQBCentroidRecord* c = out;
  *c = DWQBCentroidRecord{};
  c->a = s[DWQB_S_A];
  c->sy = s[DWQB_S_Y];
  c->sz = s[DWQB_S_Z];
  c->szz = s[DWQB_S_ZZ];
  c->syy = s[DWQB_S_YY];
  c->syz = s[DWQB_S_YZ];
  c->iy = c->szz;  // about the origin unless there is an area
  c->iz = c->syy;
  c->iyz = c->syz;
  if (c->a > 0.0) {
    c->ys = c->sy / c->a;
    c->zs = c->sz / c->a;
    c->iy = c->szz - c->zs * c->zs * c->a;
    c->iz = c->syy - c->ys * c->ys * c->a;
    c->iyz = c->syz - c->ys * c->zs * c->a;
  }
  Calc_DWQB_Principal_Axes(c->iy, c->iz, c->iyz, &c->alpha, &c->i1, &c->i2);
}

// The warping ordinate omega is about the origin as pole; omega_S about the
// centroid differs from it by z_s y - y_s z plus a constant, and the
// sectorial products are ∫omega_S (z - z_s) dA and ∫omega_S (y - y_s) dA.
// These do not change when a constant is added to omega, so the mean of
// omega enters them once.
void Calc_DWQB_Warping_Values(const double* sums, DWQBWarpingRecord* out) {
  if (!out) return;
  *out = DWQBWarpingRecord{};
  if (!sums) return;
  const double* c = sums + DWQB_S_CENTRE_LINE;
  const double* w = sums + DWQB_S_OMEGA;
  double a = c[DWQB_S_A];
  if (a == 0.0) return;
  double sy = c[DWQB_S_Y], sz = c[DWQB_S_Z];
  double syy = c[DWQB_S_YY], syz = c[DWQB_S_YZ], szz = c[DWQB_S_ZZ];
  double so = w[0], syo = w[1], szo = w[2], soo = w[3], syyo = w[4], szzo = w[6];
  double ys = sy / a, zs = sz / a, omega_mean = so / a;
  double iy = szz - zs * sz, iz = syy - ys * sy, iyz = syz - ys * sz;
  double r = std::sqrt((iy - iz) * (iy - iz) + 4.0 * iyz * iyz);
  double i_max = (iy + iz + r) * 0.5, i_min = (iy + iz - r) * 0.5;
  double j = szo - zs * so, k = syo - ys * so;
  double p1 = szo + zs * syz - ys * szz - zs * so;
  double p2 = syo - ys * syz + zs * syy - ys * so;
  double ym = ys, zm = zs, shift = 0.0;
  if (!(std::fabs(i_max) < 1e-6 * std::fabs(i_min) || std::fabs(i_min) < 1e-6 * std::fabs(i_max))) {
    double product = i_max * i_min;
    double d = product > 0.0 ? 1.0 / product : product;
    ym = d * (iz * j - iyz * k);
    zm = d * (iyz * j - iy * k);
    shift = (zs - zm) * p2 + (ym - ys) * p1;
  }
  double iw = soo - omega_mean * omega_mean * a - (j * ym - k * zm);
  double it = sums[DWQB_S_IT_OPEN] + sums[DWQB_S_IT_CELLS];
  double r_omega = 0.0, iw_s = shift;
  if (it * a * 1e-6 <= iw) {
    iw_s = shift + iw;
    if (iw > 0.0)
      r_omega = ((syyo + szzo) - ym * (c[DWQB_S_YYZ] + c[DWQB_S_ZZZ]) -
                 (syy + szz) * (omega_mean + ys * zm - ym * zs) +
                 zm * (c[DWQB_S_YYY] + c[DWQB_S_YZZ])) /
                iw;
  } else {
    iw = 0.0;  // a warping-free section
  }
  out->ym = ym;
  out->zm = zm;
  out->omega_min = sums[DWQB_S_OMEGA_MIN];
  out->omega_max = sums[DWQB_S_OMEGA_MAX];
  out->iw = iw;
  out->iw_s = iw_s;
  out->p1 = p1;
  out->p2 = p2;
  out->r_omega = r_omega;
}

int Compare_DWQB_TSG_Items(const void* a, const void* b) {
  int64_t d = int64_t(*static_cast<const int*>(a)) - *static_cast<const int*>(b);
  return d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : int(d);
}
