// Line model, first half: area, centroid and box, second moments with the
// principal axes, static moments along chains of lines, unit shear flows,
// St. Venant torsion with closed cells, shear deformation values, extreme
// unit shear values and the shear centre.  The chain walk and the cell
// system serve the warping shear flows as well.
//
// Working values on the nodes: index is the count of line ends not yet
// walked, work[0] and work[1] the coordinates relative to the pole (the
// principal coordinates while the second moments are formed), more[0] and
// more[1] the static moments ∫z̃ dA and ∫ỹ dA arriving at the node.
#include "zarnextr/dwqb_line_model.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/dwqb_topology.h"

// Shared by the phases: the computed pole, the area and the thin-line moments are written by the
// area and second-moment phases and read by the later ones.
DWQBLineModelState DWQB_Line_Model;

// Grown by Grow_DWQB_Block and kept between calls, with cell_bytes holding its size in bytes.
// DWQB_Line_Model.cell_flow points into this block, so that pointer lasts only until the block is
// set up again.
static double* cell_block;  // the matrix and the vectors of the cells
static size_t cell_bytes;

static double* Results(void) { return DWQB_Model.results.value; }

static uint32_t Options(void) { return DWQB_Working_Values.options; }

// A line of zero thickness yields 0, so it adds nothing to the ring sums.
static double Flexibility(const DWQBLine* line) {  // L/t
  return line->tm > 0.0 ? line->length / line->tm : 0.0;
}

// The stations lie at s = 0, 0.1, …, 1, so h/3 = 1/30. For f ≡ 1 the sum is 1 + 1 + 4·5 + 2·4 = 30
// and the integral is 1.
double Simpson_DWQB_Stations(const double f[DWQB_STATIONS]) {
  return (f[0] + f[10] + 4.0 * (f[1] + f[3] + f[5] + f[7] + f[9]) +
          2.0 * (f[2] + f[4] + f[6] + f[8])) /
         30.0;
}

static double Simpson_Of_Square(const double f[DWQB_STATIONS]) {
  double g[DWQB_STATIONS];
  for (int k = 0; k < DWQB_STATIONS; ++k) g[k] = f[k] * f[k];
  return Simpson_DWQB_Stations(g);
}

static void Widen(double range[2], double x, int* first) {
  if (*first || x < range[0]) range[0] = x;
  if (*first || x > range[1]) range[1] = x;
  *first = 0;
}

// ---------------------------------------------------------------------------
// Area, centroid and box

void Calc_DWQB_Line_Model_Area(void) {
  double* r = Results();
  double a = 0.0, sy = 0.0, sz = 0.0, t_max = 0.0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const DWQBNode* s = line->start;
    const DWQBNode* e = line->end;
    double dy = e->y - s->y, dz = e->z - s->z;
    double length = std::sqrt(dy * dy + dz * dz);
    // The lengths and areas stored on the lines are what the second-moment, shear and torsion
    // phases read later.
    line->length = length;
    line->area = line->tm * length;
    t_max = std::fmax(t_max, line->tm);
    a += line->area;
    // Each line's first moment uses its midpoint, which is exact for a uniform strip along the
    // chord.
    sy += line->area * (s->y + e->y) * 0.5;
    sz += line->area * (s->z + e->z) * 0.5;
  }
  DWQBLineModelState* lm = &DWQB_Line_Model;
  lm->area = a;
  lm->yp = a != 0.0 ? sy / a : 0.0;
  lm->zp = a != 0.0 ? sz / a : 0.0;
  r[DWQB_R_T_MAX] = t_max;
  // With presets, the caller's area and centroid stay in the results and only the first moments
  // are derived from them. lm->yp and lm->zp remain the computed values.
  if (Options() & DWQB_OPT_PRESET_VALUES) {
    r[DWQB_R_SY] = r[DWQB_R_YS] * r[DWQB_R_A];
    r[DWQB_R_SZ] = r[DWQB_R_ZS] * r[DWQB_R_A];
  } else {
    r[DWQB_R_A] = a;
    // A centroid coordinate within 1e-10 of zero is reported as exactly zero together with its
    // first moment; for example, yp = 3e-12 gives YS = SY = 0.
    int y_zero = std::fabs(lm->yp) < 1e-10, z_zero = std::fabs(lm->zp) < 1e-10;
    r[DWQB_R_YS] = y_zero ? 0.0 : lm->yp;
    r[DWQB_R_SY] = y_zero ? 0.0 : sy;
    r[DWQB_R_ZS] = z_zero ? 0.0 : lm->zp;
    r[DWQB_R_SZ] = z_zero ? 0.0 : sz;
  }
  Calc_DWQB_Strip_Box(&r[DWQB_R_Y_MIN]);
}

void Calc_DWQB_Strip_Box(double box[4]) {
  double box_y[2] = {}, box_z[2] = {};
  int first = 1;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const DWQBNode* s = line->start;
    const DWQBNode* e = line->end;
    double dy = e->y - s->y, dz = e->z - s->z;
    double length = std::sqrt(dy * dy + dz * dz);
    // The strip's corners lie half a thickness across the chord.
    double h = line->tm * 0.5;
    // Each offset is half the thickness times a component of the unit normal: dy = 10, dz = 0, t =
    // 2 gives oy = 0, oz = 1. A zero-length line takes half the thickness both ways.
    double oy = length > 0.0 ? std::fabs(dz * h / length) : std::fabs(h);
    double oz = length > 0.0 ? std::fabs(dy * h / length) : std::fabs(h);
    for (const DWQBNode* n : {s, e}) {  // each node lies between its corners
      for (double side : {-1.0, 1.0}) {
        int first_y = first, first_z = first;
        Widen(box_y, n->y + side * oy, &first_y);
        Widen(box_z, n->z + side * oz, &first_z);
        first = 0;
      }
    }
  }
  box[0] = box_y[0];
  box[1] = box_y[1];
  box[2] = box_z[0];
  box[3] = box_z[1];
}

// ---------------------------------------------------------------------------
// Second moments

void Calc_DWQB_Strip_Moments(double ya, double ye, double za, double ze, double t, double* zz,
                             double* yy, double* yz) {
  assert(zz && yy && yz);
  *zz = *yy = *yz = 0.0;
  double dy = ye - ya, dz = ze - za;
  double length = std::sqrt(dy * dy + dz * dz);
  if (length == 0.0) return;
  double ny = -dz / length * t * 0.5, nz = dy / length * t * 0.5;  // left normal
  // Counter-clockwise: right face forward, left face back.
  double py[4] = {ya - ny, ye - ny, ye + ny, ya + ny};
  double pz[4] = {za - nz, ze - nz, ze + nz, za + nz};
  // These are the polygon (shoelace) formulas without their 1/12 factor. The product term is
  // halved so that the 1/24 of ∫yz dA lands on the same 1/12, which the caller divides out.
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    double c = py[i] * pz[j] - py[j] * pz[i];
    *zz += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
    *yy += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
    *yz += c * (2.0 * py[i] * pz[i] + py[i] * pz[j] + py[j] * pz[i] + 2.0 * py[j] * pz[j]) * 0.5;
  }
}

// Extremes of the principal coordinates: the nodes, and with the plates'
// own stiffness the corners of every strip as well.
static void Find_Principal_Extremes(double alpha, int strips, double xi[2], double eta[2]) {
  const double* r = Results();
  double ca = std::cos(alpha), sa = std::sin(alpha);
  int first_xi = 1, first_eta = 1;
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    double dy = node->y - r[DWQB_R_YS], dz = node->z - r[DWQB_R_ZS];
    // Node coordinates about the results' centroid, turned by alpha: work[0] is xi and work[1] is
    // eta. They stay on the nodes for the Wagner integrals that follow.
    node->work[0] = dy * ca + dz * sa;
    node->work[1] = dz * ca - dy * sa;
    Widen(xi, node->work[0], &first_xi);
    Widen(eta, node->work[1], &first_eta);
  }
  if (!strips) return;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    const double* a = line->start->work;
    const double* e = line->end->work;
    double d_xi = e[0] - a[0], d_eta = e[1] - a[1];
    double length = std::sqrt(d_xi * d_xi + d_eta * d_eta);
    if (length == 0.0) continue;
    double n_xi = -d_eta / length * line->tm * 0.5, n_eta = d_xi / length * line->tm * 0.5;
    for (const double* p : {a, e}) {
      for (double side : {-1.0, 1.0}) {
        Widen(xi, p[0] + side * n_xi, &first_xi);
        Widen(eta, p[1] + side * n_eta, &first_eta);
      }
    }
  }
}

static double Modulus(double i, double fibre) {
  // A fibre within 0.001 of the axis gives a modulus of 0 instead of a near-infinite one.
  return std::fabs(fibre) <= 0.001 ? 0.0 : i / fibre;
}

void Calc_DWQB_Second_Moments(void) {
  double* r = Results();
  DWQBLineModelState* lm = &DWQB_Line_Model;
  const int presets = (Options() & DWQB_OPT_PRESET_VALUES) != 0;
  // Strips are used only when the plates' own stiffness is asked for and no values are preset.
  const int strips = DWQB_Working_Values.plate_stiffness && !presets;
  double szz = 0, syy = 0, syz = 0, iy = 0, iz = 0, iyz = 0;  // thin lines
  double s_zz = 0, s_yy = 0, s_yz = 0, s_iy = 0, s_iz = 0, s_iyz = 0;  // strips, times 12
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double ya = line->start->y, za = line->start->z, ye = line->end->y, ze = line->end->z;
    double a = line->area;
    // These three moments are about the origin; the next three are about the computed centroid.
    szz += Linear_DWQB_Product(a, za, ze, za, ze);
    syy += Linear_DWQB_Product(a, ya, ye, ya, ye);
    syz += Linear_DWQB_Product(a, ya, ye, za, ze);
    double ta = ya - lm->yp, ua = za - lm->zp, te = ye - lm->yp, ue = ze - lm->zp;
    iy += Linear_DWQB_Product(a, ua, ue, ua, ue);
    iz += Linear_DWQB_Product(a, ta, te, ta, te);
    iyz += Linear_DWQB_Product(a, ta, te, ua, ue);
    if (strips) {
      double zz, yy, yz;
      Calc_DWQB_Strip_Moments(ya, ye, za, ze, line->tm, &zz, &yy, &yz);
      s_zz += zz;
      s_yy += yy;
      s_yz += yz;
      // About the centroid, ∫z² gives Iy and ∫y² gives Iz, hence the crossed targets.
      Calc_DWQB_Strip_Moments(ta, te, ua, ue, line->tm, &zz, &yy, &yz);
      s_iy += zz;
      s_iz += yy;
      s_iyz += yz;
    }
  }
  // The thin-line values are kept whatever follows. The shear flows are formed from these, not
  // from strip or preset values.
  lm->iy_t = iy;
  lm->iz_t = iz;
  lm->iyz_t = iyz;
  if (strips) {
    szz = s_zz / 12.0;
    syy = s_yy / 12.0;
    syz = s_yz / 12.0;
    iy = s_iy / 12.0;
    iz = s_iz / 12.0;
    iyz = s_iyz / 12.0;
  }
  double alpha, i1, i2;
  if (!presets) {
    Calc_DWQB_Principal_Axes(iy, iz, iyz, &alpha, &i1, &i2);
    r[DWQB_R_ALPHA] = alpha;
    r[DWQB_R_I1] = i1;
    r[DWQB_R_I2] = i2;
  } else {
    alpha = r[DWQB_R_ALPHA];
    i1 = r[DWQB_R_I1];
    i2 = r[DWQB_R_I2];
    double m[6];
    // With preset axes, the six moments are instead derived back from the area, centroid, alpha,
    // i1 and i2.
    Calc_DWQB_Principal_Moments_Back(r[DWQB_R_A], r[DWQB_R_YS], r[DWQB_R_ZS], alpha, i1, i2, m);
    szz = m[0];
    syy = m[1];
    syz = m[2];
    iy = m[3];
    iz = m[4];
    iyz = m[5];
  }
  r[DWQB_R_SZZ] = szz;
  r[DWQB_R_SYY] = syy;
  r[DWQB_R_SYZ] = syz;
  r[DWQB_R_IY] = iy;
  r[DWQB_R_IZ] = iz;
  r[DWQB_R_IYZ] = iyz;
  r[DWQB_R_IP] = i1 + i2;

  double xi[2] = {}, eta[2] = {};
  // This rotation also writes work[0] and work[1] on every node, which the Wagner loop below
  // reads.
  Find_Principal_Extremes(alpha, DWQB_Working_Values.plate_stiffness, xi, eta);
  if (!presets) {
    // The sign of the fibre carries into the modulus: i1 = 1000 with eta from -5 to 10 gives
    // W1_MAX = 100 and W1_MIN = -200.
    r[DWQB_R_W1_MAX] = Modulus(i1, eta[1]);
    r[DWQB_R_W1_MIN] = Modulus(i1, eta[0]);
    r[DWQB_R_W2_MAX] = Modulus(i2, xi[1]);
    r[DWQB_R_W2_MIN] = Modulus(i2, xi[0]);
  }
  if (std::fabs(i1) < 0.0001 || std::fabs(i2) < 0.0001)
    DWQB_Model.status = DWQB_NO_BENDING_STIFFNESS;

  // Wagner integrals ∫eta (xi² + eta²) dA and ∫xi (xi² + eta²) dA.
  double w_eta = 0.0, w_xi = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) continue;
    double xa = line->start->work[0], ea = line->start->work[1];
    double xe = line->end->work[0], ee = line->end->work[1];
    // Closed form of the integral over a strip whose xi and eta run linearly between the node
    // values.
    w_eta += line->area *
             (2.0 * (ea * xa * xa + ee * xe * xe) +
              ((xa + xe) * (xa + xe) + 3.0 * (ea * ea + ee * ee)) * (ea + ee)) /
             12.0;
    w_xi += line->area *
            (2.0 * (xa * ea * ea + xe * ee * ee) +
             ((ea + ee) * (ea + ee) + 3.0 * (xa * xa + xe * xe)) * (xa + xe)) /
            12.0;
  }
  r[DWQB_R_WAGNER_ETA] = std::fabs(i1) > 0.001 ? w_eta / i1 : 0.0;
  r[DWQB_R_WAGNER_XI] = std::fabs(i2) > 0.001 ? w_xi / i2 : 0.0;
}

// ---------------------------------------------------------------------------
// Chains of lines

// The first line not yet walked at the node, searched from the hint on and
// then from the head of the list.
static DWQBLine* First_Unwalked_Line(const DWQBNode* node, DWQBLine* hint) {
  DWQBLine* from = hint ? hint : DWQB_Model.line_head;
  for (int pass = 0; pass < 2; ++pass) {
    for (DWQBLine* line = pass ? DWQB_Model.line_head : from; line; line = line->next) {
      // The second pass stops where the first began, so no line is tested twice. With no hint,
      // both passes start at the head and the second pass ends at once.
      if (pass && line == from) break;
      if (line->mark == 0 && (line->start == node || line->end == node)) return line;
    }
  }
  return nullptr;
}

void Walk_DWQB_Line_Chains(DWQBChainStep step) {
  assert(step);
  // Each count starts at the number of line ends using the node and drops by one per walked end.
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next)
    node->index = node->use_count;
  // mark is 0 for unwalked, 1 for walked start to end, and -1 for walked end to start.
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) line->mark = 0;
  Reset_DWQB_Chain_Links();
  for (;;) {
    DWQBLine* hint;
    DWQBNode* from = Find_DWQB_Chain_Start(&hint);
    if (!from) break;
    DWQBLine* line = First_Unwalked_Line(from, hint);
    if (!line) {  // a line end counted at a node that no line reaches
      from->index = 0;
      continue;
    }
    int from_start = line->start == from;
    DWQBNode* to = from_start ? line->end : line->start;
    line->mark = from_start ? 1 : -1;
    // A chain started inside a closed cell starts with nothing; the cell
    // correction settles it.
    int entering = from->index == 1;
    from->index -= 1;
    to->index -= 1;
    step(line, from, to, from_start, entering);
  }
}

// The static moments at the fraction s of the walk, in the line's own sense.
static void Static_Moment_Step(DWQBLine* line, DWQBNode* from, DWQBNode* to, int from_start,
                               int entering) {
  double sy0 = entering ? from->more[0] : 0.0, sz0 = entering ? from->more[1] : 0.0;
  double a = line->area;
  double yn = from->work[0], zn = from->work[1];
  double yf = to->work[0], zf = to->work[1];
  for (int k = 0; k < DWQB_STATIONS; ++k) {
    // s is the fraction walked from `from`. When walking backwards, station 0 (the line's start)
    // lies at s = 1, and the results are then negated so the tables read in the line's own
    // direction.
    double s = from_start ? 0.1 * k : 1.0 - 0.1 * k;
    // This is ∫₀ˢ a·z ds with z linear from zn to zf. At s = 1 it reaches a(zn + zf)/2, the amount
    // handed on to `to` below.
    double sy = sy0 + a * s * (zn + (zf - zn) * s * 0.5);
    double sz = sz0 + a * s * (yn + (yf - yn) * s * 0.5);
    line->s_y[k] = from_start ? sy : -sy;
    line->s_z[k] = from_start ? sz : -sz;
  }
  to->more[0] += sy0 + a * (zn + zf) * 0.5;
  to->more[1] += sz0 + a * (yn + yf) * 0.5;
}

// ---------------------------------------------------------------------------
// Closed cells

static double* Line_Table(DWQBLine* line, int table) {
  switch (table) {
    case DWQB_TABLE_Q_Z: return line->q_z;
    case DWQB_TABLE_Q_Y: return line->q_y;
    default: return line->q_omega;
  }
}

double* Set_Up_DWQB_Ring_System(int vectors) {
  int n = DWQB_Model.cell_count;
  assert(n > 0 && vectors >= 0);
  // n rows of n for the matrix plus `vectors` vectors of n; n = 2 with four vectors takes 4 + 8 =
  // 12 doubles.
  size_t doubles = size_t(n + vectors) * size_t(n);
  cell_block =
      static_cast<double*>(Grow_DWQB_Block(cell_block, &cell_bytes, doubles * sizeof(double)));
  double* m = cell_block;
  for (size_t i = 0; i < doubles; ++i) m[i] = 0.0;
  for (int i = 0; i < n; ++i) {
    DWQBCellCursor cursor;
    double sign;
    Start_DWQB_Cell_Cursor(&cursor, i, -1);
    while (const DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor))
      m[i * n + i] += Flexibility(line);
    for (int j = i + 1; j < n; ++j) {
      Start_DWQB_Cell_Cursor(&cursor, i, j);
      while (const DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor)) {
        m[i * n + j] += sign * Flexibility(line);
        m[j * n + i] += sign * Flexibility(line);
      }
    }
  }
  return m;
}

double Sum_DWQB_Ring_Table(int cell, int table) {
  DWQBCellCursor cursor;
  double sign, sum = 0.0;
  Start_DWQB_Cell_Cursor(&cursor, cell, -1);
  while (DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor))
    sum += sign * Flexibility(line) * Simpson_DWQB_Stations(Line_Table(line, table));
  return sum;
}

void Correct_DWQB_Ring_Table(int cell, int table, double x) {
  DWQBCellCursor cursor;
  double sign;
  Start_DWQB_Cell_Cursor(&cursor, cell, -1);
  while (DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor)) {
    double* t = Line_Table(line, table);
    for (int k = 0; k < DWQB_STATIONS; ++k) t[k] -= x * sign;
  }
}

// Twice the area enclosed by the ring of a cell.
static double Ring_Area(int cell) {
  DWQBCellCursor cursor;
  double sign, sum = 0.0;
  Start_DWQB_Cell_Cursor(&cursor, cell, -1);
  while (const DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor))
    sum += sign * (line->start->y * line->end->z - line->end->y * line->start->z);
  return sum;
}

// The circulating flows that close the shear strain around every cell, for
// the two unit shear flows and for a unit rate of twist; returns the
// torsion constant of the cells.
static double Solve_Cells(void) {
  int n = DWQB_Model.cell_count;
  // Four vectors follow the matrix: rz, ry, rt and a copy of the ring areas.
  double* m = Set_Up_DWQB_Ring_System(4);
  double* rz = m + size_t(n) * size_t(n);
  double* ry = rz + n;
  double* rt = ry + n;
  double* area2 = rt + n;
  for (int i = 0; i < n; ++i) {
    rz[i] = Sum_DWQB_Ring_Table(i, DWQB_TABLE_Q_Z);
    ry[i] = Sum_DWQB_Ring_Table(i, DWQB_TABLE_Q_Y);
    // rt starts as twice the enclosed area, the right side for a unit rate of twist. area2 keeps
    // that value because rt is overwritten.
    rt[i] = area2[i] = Ring_Area(i);
  }
  // The code below reads rz, ry and rt as the circulating flows, so this solve is relied on to
  // replace each right side with its solution.
  Solve_DWQB_Cell_System(m, rz, ry, rt, n);
  double it = 0.0;
  for (int i = 0; i < n; ++i) {
    Correct_DWQB_Ring_Table(i, DWQB_TABLE_Q_Z, rz[i]);
    Correct_DWQB_Ring_Table(i, DWQB_TABLE_Q_Y, ry[i]);
    // The torsion constant of the cells is Σ 2A·q over the unit-twist flows q.
    it += area2[i] * rt[i];
  }
  DWQB_Line_Model.cells = n;
  DWQB_Line_Model.cell_flow = rt;
  return it;
}

// ---------------------------------------------------------------------------
// Shear flows, torsion and shear centre

void Calc_DWQB_Line_Model_Shear(void) {
  double* r = Results();
  DWQBLineModelState* lm = &DWQB_Line_Model;
  lm->cells = 0;
  lm->cell_flow = nullptr;
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    // Coordinates about the computed centroid are set here, and the accumulators that
    // Walk_DWQB_Line_Chains leaves to its caller are cleared.
    node->work[0] = node->y - lm->yp;
    node->work[1] = node->z - lm->zp;
    node->more[0] = node->more[1] = 0.0;
  }
  // Cleared so that a line the walk never reaches keeps zero static moments.
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    for (int k = 0; k < DWQB_STATIONS; ++k) line->s_y[k] = line->s_z[k] = 0.0;
  Walk_DWQB_Line_Chains(Static_Moment_Step);

  double iy = lm->iy_t, iz = lm->iz_t, iyz = lm->iyz_t, f = 0.0;
  // Calc_DWQB_Shear_Factor may change the three moments and returns the factor f used for both
  // flows below.
  Calc_DWQB_Shear_Factor(&iy, &iz, &iyz, &f);
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    for (int k = 0; k < DWQB_STATIONS; ++k) {
      line->q_z[k] = (line->s_y[k] * iz - line->s_z[k] * iyz) * f;
      line->q_y[k] = (line->s_z[k] * iy - line->s_y[k] * iyz) * f;
    }
  }

  double it = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next)
    it += line->tm * line->tm * line->tm * line->length / 3.0;
  if (DWQB_Model.cell_count > 0) it += Solve_Cells();
  // A preset torsion constant stands only when it is positive; otherwise the computed one is
  // stored.
  if (!((Options() & DWQB_OPT_PRESET_IT) && r[DWQB_R_IT] > 0.0)) r[DWQB_R_IT] = it;

  // κ = A Σ (L/t) ∫q² ds for each direction. With zero area, the previous values stay.
  if (lm->area != 0.0) {
    double ky = 0.0, kz = 0.0;
    for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
      ky += Flexibility(line) * Simpson_Of_Square(line->q_y);
      kz += Flexibility(line) * Simpson_Of_Square(line->q_z);
    }
    r[DWQB_R_KAPPA_Y] = lm->area * ky;
    r[DWQB_R_KAPPA_Z] = lm->area * kz;
  }

  double flow[2] = {}, tau[2] = {};
  int first = 1, first_tau = 1;
  double ym = 0.0, zm = 0.0;
  for (const DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    // A line without thickness divides by 1, so its stress range equals its flow range.
    double t = line->tm > 0.0 ? line->tm : 1.0;
    for (const double* table : {line->q_z, line->q_y}) {
      for (int k = 0; k < DWQB_STATIONS; ++k) {
        // Both flow tables feed one range. This happens before the node check below, so lines
        // without end nodes still count.
        Widen(flow, table[k], &first);
        Widen(tau, table[k] / t, &first_tau);
      }
    }
    if (!line->start || !line->end) continue;
    const DWQBNode* s = line->start;
    const DWQBNode* e = line->end;
    // Twice the triangle pole-start-end: the lever of the line's flow.
    double c = (e->y - s->y) * (lm->zp - s->z) - (e->z - s->z) * (lm->yp - s->y);
    ym += c * Simpson_DWQB_Stations(line->q_z);
    zm += c * Simpson_DWQB_Stations(line->q_y);
  }
  r[DWQB_R_FLOW_MIN] = flow[0];
  r[DWQB_R_FLOW_MAX] = flow[1];
  r[DWQB_R_TAU_MIN] = tau[0];
  r[DWQB_R_TAU_MAX] = tau[1];
  // The shear centre is the computed centroid offset by the moments of the unit flows about it:
  // q_z's moment shifts y and q_y's shifts z.
  ym = lm->yp - ym;
  zm = lm->zp + zm;
  r[DWQB_R_YM] = std::fabs(ym) < 1e-10 ? 0.0 : ym;
  r[DWQB_R_ZM] = std::fabs(zm) < 1e-10 ? 0.0 : zm;
}

void Calc_DWQB_Line_Model(void) {
  // Cells come first because the shear and warping phases solve for them. Area comes before the
  // second moments, which read line areas and the centroid. Second moments come before shear,
  // which reads the thin-line moments.
  Find_DWQB_Cells();
  Calc_DWQB_Line_Model_Area();
  Calc_DWQB_Second_Moments();
  Calc_DWQB_Line_Model_Shear();
  Calc_DWQB_Line_Model_Warping();
  Calc_DWQB_Line_Model_Warping_Shear();
  // The cell count is zeroed and the rings released, so the cell data never outlive one
  // calculation.
  DWQB_Model.cell_count = 0;
  Release_DWQB_Cell_Rings();
  const double* r = Results();
  // Preset plastic values stand only when both are nonzero; otherwise the axes are searched from
  // the computed centroid.
  if (!((Options() & DWQB_OPT_PRESET_WPL) && r[DWQB_R_WPL_Y] != 0.0 && r[DWQB_R_WPL_Z] != 0.0))
    Calc_DWQB_Plastic_Axes(DWQB_Line_Model.area, DWQB_Line_Model.yp, DWQB_Line_Model.zp);
}
