// Line model, second half: warping ordinates with the closed-cell
// correction, the warping constants about the centroid and the shear centre,
// the sectorial products and r_omega, the unit warping shear flows along the
// chains, and the plastic neutral axes with the plastic moduli of the chords
// (which the full analysis uses as well).
//
// Working values on the nodes: flags is the mark of the warping walk (1
// reached, 2 expanded), work[2] the warping ordinate, work[3] the sectorial
// static moment arriving at the node.
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "zarnextr/dwqb_line_model.h"
#include "zarnextr/dwqb_topology.h"

static double* Results(void) { return DWQB_Model.results.value; }

// The sign with which the ring of a cell runs along a line, 0 off the ring.
static double Ring_Sign(int cell, const DWQBLine* line) {
  DWQBCellCursor cursor;
  double sign;
  Start_DWQB_Cell_Cursor(&cursor, cell, -1);
  while (const DWQBLine* l = Next_DWQB_Cell_Line(&sign, &cursor))
    if (l == line) return sign;
  return 0.0;
}

// The ordinates of one line walked from the node r, which has its ordinate;
// in a closed cell the circulating flow for a unit rate of twist takes its
// share L/t off the increase.
static void Walk_Line_Ordinates(DWQBLine* line, DWQBNode* r, int from_start) {
  const DWQBLineModelState* lm = &DWQB_Line_Model;
  const DWQBNode* s = line->start;
  const DWQBNode* e = line->end;
  double it = Results()[DWQB_R_IT];
  double w = r->work[2];
  double far;
  if (from_start)
    far = w + (e->y - s->y) * (lm->zp - s->z) - (e->z - s->z) * (lm->yp - s->y);
  else
    far = w + (s->y - e->y) * (lm->zp - e->z) - (s->z - e->z) * (lm->yp - e->y);
  for (int c = 0; c < lm->cells; ++c) {
    double h = lm->cell_flow[c] * Ring_Sign(c, line);
    if (h == 0.0) continue;
    double share = line->tm > 0.0 ? h * line->length / line->tm : 0.0;
    far += from_start ? -share : share;
    if (it != 0.0) line->torsion_flow += h / it;
  }
  line->omega_a = from_start ? w : far;
  line->omega_e = from_start ? far : w;
  DWQBNode* to = from_start ? line->end : line->start;
  to->work[2] = far;
  to->flags = 1;
  line->mark = 1;
}

static void Walk_Ordinates(void) {
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    node->flags = 0;
    node->work[2] = 0.0;
  }
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    line->mark = 0;
    line->torsion_flow = 0.0;
  }
  if (!DWQB_Model.node_head) return;
  DWQB_Model.node_head->flags = 1;
  for (int expanded = 1; expanded;) {
    expanded = 0;
    for (DWQBNode* r = DWQB_Model.node_head; r; r = r->next) {
      if (r->flags != 1) continue;
      expanded = 1;
      for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
        if (line->mark || !line->start || !line->end) continue;
        if (line->start == r)
          Walk_Line_Ordinates(line, r, 1);
        else if (line->end == r)
          Walk_Line_Ordinates(line, r, 0);
      }
      r->flags = 2;
    }
  }
}

// Shifts the ordinates so that ∫omega dA = 0.
static void Normalise_Ordinates(void) {
  double a = DWQB_Line_Model.area, sum = 0.0;
  if (a == 0.0) return;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    sum += line->area * (line->omega_a + line->omega_e) * 0.5;
  double mean = sum / a;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    line->omega_a -= mean;
    line->omega_e -= mean;
  }
}

// The smallest and largest ordinate into DWQBResults 36 and 37.
static void Store_Ordinate_Extremes(void) {
  double* r = Results();
  int first = 1;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    for (double w : {line->omega_a, line->omega_e}) {
      if (first || w < r[DWQB_R_OMEGA_MIN]) r[DWQB_R_OMEGA_MIN] = w;
      if (first || w > r[DWQB_R_OMEGA_MAX]) r[DWQB_R_OMEGA_MAX] = w;
      first = 0;
    }
  }
}

void Calc_DWQB_Line_Model_Warping(void) {
  double* r = Results();
  DWQBLineModelState* lm = &DWQB_Line_Model;
  const double preset_iw = r[DWQB_R_IW];
  Walk_Ordinates();
  Normalise_Ordinates();

  double pz = 0.0, py = 0.0, q = 0.0;
  int first = 1;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const double* a = line->start->work;  // relative to the pole
    const double* e = line->end->work;
    double wa = line->omega_a, we = line->omega_e;
    pz += Linear_DWQB_Product(line->area, wa, we, a[1], e[1]);
    py += Linear_DWQB_Product(line->area, wa, we, a[0], e[0]);
    q += line->area * (wa * wa + wa * we + we * we) / 3.0;
    if (first || line->torsion_flow < r[DWQB_R_TORSION_MIN])
      r[DWQB_R_TORSION_MIN] = line->torsion_flow;
    if (first || line->torsion_flow > r[DWQB_R_TORSION_MAX])
      r[DWQB_R_TORSION_MAX] = line->torsion_flow;
    first = 0;
  }
  r[DWQB_R_P_Z] = pz;
  r[DWQB_R_P_Y] = py;
  Store_Ordinate_Extremes();

  double ym = r[DWQB_R_YM], zm = r[DWQB_R_ZM];
  double iw = q + (lm->yp - ym) * pz + (zm - lm->zp) * py;
  if (std::fabs(iw) < 1e-6) iw = 0.0;
  r[DWQB_R_IW] = iw;
  lm->iw = iw;
  double ys = r[DWQB_R_YS], zs = r[DWQB_R_ZS];
  r[DWQB_R_IW_S] = iw + (ym - ys) * pz + (zs - zm) * py;

  // Ordinates about the shear centre.
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const DWQBNode* s = line->start;
    const DWQBNode* e = line->end;
    line->omega_a += (zm - lm->zp) * (s->y - lm->yp) - (ym - lm->yp) * (s->z - lm->zp);
    line->omega_e += (zm - lm->zp) * (e->y - lm->yp) - (ym - lm->yp) * (e->z - lm->zp);
  }
  Normalise_Ordinates();
  Store_Ordinate_Extremes();

  // 12 ∫omega r² dA about the centroid.
  double rr = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const double* a = line->start->work;
    const double* e = line->end->work;
    double ra2 = a[0] * a[0] + a[1] * a[1], re2 = e[0] * e[0] + e[1] * e[1];
    double sy = a[0] + e[0], sz = a[1] + e[1];
    rr += line->area * (2.0 * (line->omega_e * re2 + line->omega_a * ra2) +
                        (sy * sy + sz * sz) * (line->omega_a + line->omega_e));
  }

  if (!(DWQB_Working_Values.options & DWQB_OPT_PRESET_IW) || preset_iw <= 0.0) {
    r[DWQB_R_R_OMEGA] = std::fabs(iw) > 0.001 ? rr / (12.0 * iw) : 0.0;
  } else if (std::fabs(iw) > 0.001) {
    // The ordinates are scaled to the caller's warping constant.
    double k = std::sqrt(std::fabs(preset_iw / iw));
    r[DWQB_R_IW] = preset_iw;
    for (int i : {DWQB_R_OMEGA_MIN, DWQB_R_OMEGA_MAX, DWQB_R_P_Z, DWQB_R_P_Y}) r[i] *= k;
    for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
      line->omega_a *= k;
      line->omega_e *= k;
    }
    r[DWQB_R_IW_S] = preset_iw + k * pz * (ym - ys) + k * py * (zs - zm);
    r[DWQB_R_R_OMEGA] = std::fabs(preset_iw) > 0.001 ? k * rr / (12.0 * preset_iw) : 0.0;
  } else {
    r[DWQB_R_R_OMEGA] = 0.0;
  }
  r[DWQB_R_IP2] = std::fabs(r[DWQB_R_A]) > 0.001 ? (r[DWQB_R_I1] + r[DWQB_R_I2]) / r[DWQB_R_A] : 0.0;
}

// ---------------------------------------------------------------------------
// Warping shear flows

static void Sectorial_Moment_Step(DWQBLine* line, DWQBNode* from, DWQBNode* to, int from_start,
                                  int entering) {
  double s0 = entering ? from->work[3] : 0.0;
  double a = line->area;
  double wn = from_start ? line->omega_a : line->omega_e;
  double wf = from_start ? line->omega_e : line->omega_a;
  for (int k = 0; k < DWQB_STATIONS; ++k) {
    double s = from_start ? 0.1 * k : 1.0 - 0.1 * k;
    double sw = s0 + a * s * (wn + (wf - wn) * s * 0.5);
    line->s_omega[k] = from_start ? sw : -sw;
  }
  to->work[3] += s0 + a * (wn + wf) * 0.5;
}

void Calc_DWQB_Line_Model_Warping_Shear(void) {
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) node->work[3] = 0.0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    for (int k = 0; k < DWQB_STATIONS; ++k) line->s_omega[k] = 0.0;
  Walk_DWQB_Line_Chains(Sectorial_Moment_Step);
  double iw = DWQB_Line_Model.iw;
  double f = iw != 0.0 ? 1.0 / iw : 0.0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    for (int k = 0; k < DWQB_STATIONS; ++k) line->q_omega[k] = line->s_omega[k] * f;
  int n = DWQB_Model.cell_count;
  if (n < 1) return;
  double* m = Set_Up_DWQB_Ring_System(1);
  double* b = m + size_t(n) * size_t(n);
  for (int i = 0; i < n; ++i) b[i] = Sum_DWQB_Ring_Table(i, DWQB_TABLE_Q_OMEGA);
  Solve_DWQB_Cell_System_Single(m, b, n);
  for (int i = 0; i < n; ++i) Correct_DWQB_Ring_Table(i, DWQB_TABLE_Q_OMEGA, b[i]);
}

// ---------------------------------------------------------------------------
// Plastic axes

// The coordinate across the axis: y for the vertical axis, z for the horizontal.
static double Across(const DWQBNode* node, int horizontal) {
  return horizontal ? node->z : node->y;
}

static double Chord_Length(const DWQBLine* line) {
  double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
  return std::sqrt(dy * dy + dz * dz);
}

// Areas on the two sides of the axis at m; a strip lying along the axis
// within its thickness is split across that thickness.
static void Split_Area(double m, int horizontal, double* right, double* left) {
  *right = *left = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double ya = Across(line->start, horizontal), ye = Across(line->end, horizontal);
    double t = line->tm, length = Chord_Length(line), h = t * 0.5;
    if (std::fabs(ya - m) < h && std::fabs(ye - m) < h) {
      double mid = (ya + ye) * 0.5;
      *right += length * (mid + h - m);
      *left += length * (m + h - mid);
    } else if (ya >= m && ye >= m) {
      *right += t * length;
    } else if (ya <= m && ye <= m) {
      *left += t * length;
    } else {
      double share = (std::fmax(ya, ye) - m) / std::fabs(ye - ya);
      *right += t * length * share;
      *left += t * length * (1.0 - share);
    }
  }
}

// Equal areas on both sides: the mean of false position and bisection
// inside a bracket that starts at the section's extent.
static double Find_Plastic_Axis(double a, double lo, double hi, double m, int horizontal) {
  double f_lo = a, f_hi = -a;
  for (int evaluations = 1;; ++evaluations) {
    double right, left;
    Split_Area(m, horizontal, &right, &left);
    double d = right - left;
    if (std::fabs(d) < 0.0001 * a) break;
    double width = hi - lo;
    if (right > left) {
      lo = m;
      f_lo = d;
    } else {
      hi = m;
      f_hi = d;
    }
    if (width < 0.001 || evaluations == 50 || f_lo == f_hi) break;
    m = lo + (0.5 * f_lo / (f_lo - f_hi) + 0.25) * (hi - lo);
  }
  return m;
}

// t × length × distance of the mid point, for the part of a chord on one side.
static double Side_Moment(double t, double length, double u1, double u2, double m) {
  return t * length * std::fabs((u1 + u2) * 0.5 - m);
}

static double Plastic_Modulus(double m, int horizontal) {
  double w = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double ua = Across(line->start, horizontal), ue = Across(line->end, horizontal);
    double length = Chord_Length(line);
    if ((ua - m) * (ue - m) < 0.0) {  // the chord crosses the axis
      double share = (m - ua) / (ue - ua);
      w += Side_Moment(line->tm, length * share, ua, m, m);
      w += Side_Moment(line->tm, length * (1.0 - share), m, ue, m);
    } else {
      w += Side_Moment(line->tm, length, ua, ue, m);
    }
  }
  return w;
}

void Calc_DWQB_Plastic_Axes(double a, double y0, double z0) {
  double* r = Results();
  r[DWQB_R_Y_PL] = y0;
  r[DWQB_R_Z_PL] = z0;
  r[DWQB_R_WPL_Y] = r[DWQB_R_WPL_Z] = 0.0;
  if (!DWQB_Model.line_head || !DWQB_Model.node_head) return;
  double y[2], z[2];
  const DWQBNode* head = DWQB_Model.node_head;
  y[0] = y[1] = head->y;
  z[0] = z[1] = head->z;
  for (const DWQBNode* node = head; node; node = node->next) {
    y[0] = std::fmin(y[0], node->y);
    y[1] = std::fmax(y[1], node->y);
    z[0] = std::fmin(z[0], node->z);
    z[1] = std::fmax(z[1], node->z);
  }
  double m = Find_Plastic_Axis(a, y[0], y[1], y0, 0);
  double u = Find_Plastic_Axis(a, z[0], z[1], z0, 1);
  r[DWQB_R_Y_PL] = m;
  r[DWQB_R_Z_PL] = u;
  r[DWQB_R_WPL_Z] = Plastic_Modulus(m, 0);
  r[DWQB_R_WPL_Y] = Plastic_Modulus(u, 1);
}
