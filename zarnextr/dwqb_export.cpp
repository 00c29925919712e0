// Export of a calculated thin-walled section into the stress-point table:
// per line of the flat tables 11 stations from its start to its end, each
// with a point on the centreline and one on each face, and at every point
// the stresses per unit section force.  The line model places the points
// on the straight strip of the line; the full analysis spreads them between
// the end faces of the line's outline and takes its values from the line
// records.  The plate-element codes of the lines go to the table as well.
#include <cmath>

#include "zarnextr/dwqb_analysis.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/dwqb_topology.h"

// Filled in two passes: Store_DWQB_Results writes the header, stations and points, and
// Store_DWQB_Line_Codes writes the plate-element codes of the same rows.
SectionStressPoints Section_Stress_Points;

// The table holds 100 lines: a larger model would be exported without some.
static int Model_Fits_Table(void) {
  // Both counts are taken before anything is written, so a model that fails leaves the table as it
  // was.
  int nodes = 0, lines = 0;
  for (const DWQBNode* n = DWQB_Model.node_head; n; n = n->next) ++nodes;
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next) ++lines;
  return nodes <= DWQB_FLAT_ROWS && lines <= DWQB_FLAT_ROWS && lines <= SSP_LINES;
}

// A zero stiffness or thickness gives a zero unit stress instead of a division by zero.
static double Reciprocal(double x) { return x != 0.0 ? 1.0 / x : 0.0; }

// Clamps the flat-table line count to 0 .. SSP_LINES; a negative count gives no rows.
static int Row_Count(void) {
  int n = DWQB_Model.flat.line_count;
  return n < 0 ? 0 : n > SSP_LINES ? SSP_LINES : n;
}

static void Store_Header(int n) {
  SectionStressPoints* t = &Section_Stress_Points;
  const double* r = DWQB_Model.results.value;
  t->line_rows = n;
  // Station and point counts follow from the row count, so n = 3 rows gives 3 *
  // SSP_STATIONS_PER_LINE stations.
  t->station_count = SSP_STATIONS_PER_LINE * n;
  t->point_count = SSP_POINTS_PER_LINE * n;
  t->reference[0] = r[DWQB_R_ALPHA];
  t->reference[1] = r[DWQB_R_YS];
  t->reference[2] = r[DWQB_R_ZS];
  t->reference[3] = r[DWQB_R_YM];
  t->reference[4] = r[DWQB_R_ZM];
  t->principal_cos = std::cos(r[DWQB_R_ALPHA]);
  t->principal_sin = std::sin(r[DWQB_R_ALPHA]);
}

// The three points of a station share their shear and warping values; the
// St. Venant stress changes sign across the wall, +f on side 1.
struct StationValues {
  // Values shared by the three points of one station; f is the per-thickness share of the St.
  // Venant stress that flips across the wall.
  double omega, t;
  double sigma_b, tau_v1, tau_v2, tau_t, f, tau_tw;
};

static void Store_Point(int point, double y, double z, const double normal[3],
                        const StationValues& s, double across) {
  SectionStressPoints* t = &Section_Stress_Points;
  t->y[point] = y;
  t->z[point] = z;
  t->omega[point] = s.omega;
  t->t[point] = s.t;
  t->unit[SSP_SIGMA_N][point] = normal[0];
  t->unit[SSP_SIGMA_M1][point] = normal[1];
  t->unit[SSP_SIGMA_M2][point] = normal[2];
  t->unit[SSP_SIGMA_B][point] = s.sigma_b;
  t->unit[SSP_TAU_V1][point] = s.tau_v1;
  t->unit[SSP_TAU_V2][point] = s.tau_v2;
  // Only the St. Venant stress differs between the points: across = 1 gives tau_t - f on side 2,
  // across = -1 gives tau_t + f on side 1.
  t->unit[SSP_TAU_T][point] = s.tau_t - across * s.f;
  t->unit[SSP_TAU_TW][point] = s.tau_tw;
}

// Index j here is also the point's place in its station, so station st owns points 3*st .. 3*st+2.
static const double across_wall[3] = {0.0, 1.0, -1.0};  // centre, side 2, side 1

static int Store_Line_Model_Rows(int n) {
  SectionStressPoints* tab = &Section_Stress_Points;
  const DWQBFlatTables* flat = &DWQB_Model.flat;
  const double* r = DWQB_Model.results.value;
  double inv_a = Reciprocal(r[DWQB_R_A]), inv_i1 = Reciprocal(r[DWQB_R_I1]);
  double inv_i2 = Reciprocal(r[DWQB_R_I2]), inv_it = Reciprocal(r[DWQB_R_IT]);
  // A warping constant at or below 1e-10 in magnitude gives no warping stress rather than a huge
  // one.
  double inv_iw = std::fabs(r[DWQB_R_IW]) > 1e-10 ? 1.0 / r[DWQB_R_IW] : 0.0;
  double ca = std::cos(r[DWQB_R_ALPHA]), sa = std::sin(r[DWQB_R_ALPHA]);
  double ys = r[DWQB_R_YS], zs = r[DWQB_R_ZS];
  for (int i = 0; i < n; ++i) {
    double t = flat->thickness[i], inv_t = t > 0.0 ? 1.0 / t : 0.0;
    const DWQBLine* line = Find_DWQB_Line(flat->line_id[i]);
    int a = flat->start_index[i], b = flat->end_index[i];
    // A missing line or a node index outside the flat table stops the export; rows before it stay
    // written.
    if (!line || a < 0 || b < 0 || a >= flat->node_count || b >= flat->node_count)
      return DWQB_STORE_RESULTS_FAILED;
    tab->line_torsion_flow[i] = line->torsion_flow;
    tab->line_omega_a[i] = line->omega_a;
    tab->line_omega_e[i] = line->omega_e;
    double ya = flat->node_y[a], za = flat->node_z[a];
    double dy = flat->node_y[b] - ya, dz = flat->node_z[b] - za;
    double l2 = dy * dy + dz * dz, oy = 0.0, oz = 0.0;
    if (l2 > 0.0) {  // half the thickness to the left
      // Line (0,0) to (2,0) with t = 0.2: f = 0.2/(2*2) = 0.05, so the offset is (0, 0.1), half
      // the thickness.
      double f = t / (2.0 * std::sqrt(l2));
      oy = -dz * f;
      oz = dy * f;
    }
    // The face offset in principal axes, so the normal stresses of the faces need no second
    // rotation.
    double o_xi = oy * ca + oz * sa, o_eta = oz * ca - oy * sa;
    for (int k = 0; k < SSP_STATIONS_PER_LINE; ++k) {
      int st = SSP_STATIONS_PER_LINE * i + k;
      // The line model's flows are the negated ones of the full analysis; negating them here gives
      // the table one sign for both paths.
      double q1 = -line->q_y[k], q2 = -line->q_z[k], qw = -line->q_omega[k];
      tab->station_q1[st] = q1;
      tab->station_q2[st] = q2;
      tab->station_q_omega[st] = qw;
      // Station k lies at k tenths of the way from start to end, with omega interpolated linearly
      // between the line's end values.
      double s = 0.1 * k, cy = ya + s * dy, cz = za + s * dz;
      StationValues v;
      v.omega = line->omega_a + s * (line->omega_e - line->omega_a);
      v.t = t;
      v.sigma_b = v.omega * inv_iw;
      v.tau_v1 = (q1 * ca + q2 * sa) * inv_t;
      v.tau_v2 = (q2 * ca - q1 * sa) * inv_t;
      v.tau_t = line->torsion_flow * inv_t;
      v.f = t * inv_it;
      v.tau_tw = qw * inv_t;
      // The centreline point relative to the centroid in principal coordinates; each face adds c
      // times the rotated offset.
      double xi_p = (cy - ys) * ca + (cz - zs) * sa, eta_p = (cz - zs) * ca - (cy - ys) * sa;
      for (int j = 0; j < 3; ++j) {
        double c = across_wall[j];
        double normal[3] = {inv_a, (eta_p + c * o_eta) * inv_i1, -(xi_p + c * o_xi) * inv_i2};
        Store_Point(3 * st + j, cy + c * oy, cz + c * oz, normal, v, c);
      }
    }
  }
  return DWQB_OK;
}

// Values come from the line records at xi = 0.2*k - 1, so the first station is at xi = -1 and
// station 10 at xi = 1.
static int Store_Full_Rows(int n) {
  SectionStressPoints* tab = &Section_Stress_Points;
  const DWQBFlatTables* flat = &DWQB_Model.flat;
  const uint32_t o = DWQB_Working_Values.options;
  const double* p = DWQB_Working_Values.presets.value;
  // A preset counts only when its option is set and it is positive; otherwise 0 selects the
  // computed value.
  double it_preset = (o & DWQB_OPT_PRESET_IT) && p[DWQB_R_IT] > 0.0 ? p[DWQB_R_IT] : 0.0;
  double iw_preset = (o & DWQB_OPT_PRESET_IW) && p[DWQB_R_IW] > 0.0 ? p[DWQB_R_IW] : 0.0;
  for (int i = 0; i < n; ++i) {
    DWQBLine* line = Find_DWQB_Line(flat->line_id[i]);
    if (!line) return DWQB_STORE_RESULTS_FAILED;
    int bare = line->record && line->record->kind == DWQB_RECORD_BARE_LINE;
    for (int k = 0; k < SSP_STATIONS_PER_LINE; ++k) {
      int st = SSP_STATIONS_PER_LINE * i + k;
      double xi = 0.2 * k - 1.0, q[5], w[5];
      // The call with last argument 0 gives the station flows and, at the first station, the
      // line's torsion flow; the call with 1 gives the stresses.
      Get_DWQB_Line_Shear_Values(line, 1, q, xi, 0.0, 0);
      tab->station_q1[st] = q[0];
      tab->station_q2[st] = q[1];
      if (k == 0) tab->line_torsion_flow[i] = q[2];
      StationValues v;
      Get_DWQB_Line_Shear_Values(line, 1, q, xi, 0.0, 1);
      v.tau_v1 = q[0];
      v.tau_v2 = q[1];
      v.tau_t = q[2];
      v.f = q[3];
      if (it_preset > 0.0) v.f = Reciprocal(it_preset * q[4]);
      Get_DWQB_Line_Warping_Values(line, 2, w, xi, 0.0, 0.0, 0);
      tab->station_q_omega[st] = w[3];
      v.omega = w[0];
      v.t = Reciprocal(w[4]);
      // The end warping values are written back into the line as well, so the line holds the
      // values of the full analysis.
      if (k == 0) tab->line_omega_a[i] = line->omega_a = v.omega;
      if (k == SSP_STATIONS_PER_LINE - 1) tab->line_omega_e[i] = line->omega_e = v.omega;
      Get_DWQB_Line_Warping_Values(line, 2, w, xi, 0.0, 0.0, 1);
      v.sigma_b = iw_preset > 0.0 ? v.omega / iw_preset : w[0];
      v.tau_tw = w[3];
      for (int j = 0; j < 3; ++j) {
        double y, z, normal[3] = {};
        Get_DWQB_Line_Depth_Point(line, xi, across_wall[j], &y, &z);
        // Points of a bare line keep zero unit normal stresses.
        if (!bare) Calc_DWQB_Unit_Normal_Stresses(normal, y, z);
        Store_Point(3 * st + j, y, z, normal, v, across_wall[j]);
      }
    }
  }
  return DWQB_OK;
}

int Store_DWQB_Results(void) {
  if (!Model_Fits_Table()) return DWQB_STORE_RESULTS_FAILED;
  int n = Row_Count();
  Store_Header(n);
  // The same test as the working values' full flag, read from the model directly.
  if (!(DWQB_Model.options & DWQB_OPT_FULL_ANALYSIS) && !DWQB_Model.full_analysis_switch)
    return Store_Line_Model_Rows(n);
  // The unit stresses refer to the section values with the caller's presets.
  DWQBSectionValues* computed = DWQB_Reference_Points.values;
  DWQB_Reference_Points.values = Get_DWQB_Finished_Values();
  int status = Store_Full_Rows(n);
  // Restored whatever the status, so later readers of the reference points see the computed values
  // again.
  DWQB_Reference_Points.values = computed;
  return status;
}

int Store_DWQB_Line_Codes(void) {
  SectionStressPoints* tab = &Section_Stress_Points;
  const DWQBFlatTables* flat = &DWQB_Model.flat;
  if (!Model_Fits_Table()) return DWQB_STORE_CODES_FAILED;
  int n = Row_Count();
  if (n <= 0) return DWQB_OK;
  // Row 0 is reset here and each next row just before it is visited, so a row whose line has no
  // element kind keeps no code and a ratio of 0.
  tab->ct_kind[0] = SSP_CT_NONE;
  tab->ct_ratio[0] = 0.0;
  if (!DWQB_Model.line_head) return DWQB_STORE_CODES_FAILED;
  for (int i = 0; i < n; ++i) {
    const DWQBLine* line = Find_DWQB_Line(flat->line_id[i]);
    if (!line) return DWQB_STORE_CODES_FAILED;
    int kind = line->element_kind;
    int ct = kind == 1 ? SSP_CT_OUTSTAND_FREE_AT_END
             : kind == 2 ? SSP_CT_OUTSTAND_FREE_AT_START
             : kind == 3 ? SSP_CT_INTERNAL
                         : SSP_CT_NONE;
    if (ct != SSP_CT_NONE) {
      tab->ct_kind[i] = ct;
      // With zero thickness the ratio stays at the 0 set for the row.
      if (line->element_thickness != 0.0)
        tab->ct_ratio[i] = std::fabs(line->element_length / line->element_thickness);
      tab->end_points[i][0] =
          SSP_POINTS_PER_LINE * line->element_start_row + (line->element_start_at_end ? 30 : 0);
      tab->end_points[i][1] =
          SSP_POINTS_PER_LINE * line->element_end_row + 30 * line->element_end_at_end;
      tab->end_clipping[i][0] = line->element_start_cut;
      tab->end_clipping[i][1] = line->element_end_cut;
    }
    if (i + 1 < n) {
      tab->ct_kind[i + 1] = SSP_CT_NONE;
      tab->ct_ratio[i + 1] = 0.0;
    }
  }
  return DWQB_OK;
}
