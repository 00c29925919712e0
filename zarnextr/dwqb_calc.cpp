// The calculation of the thin-walled section: checks of the model, then the
// line model (a connected section of straight strips in closed form) or the
// full analysis (topology, outlines, the result tree with exact outline
// integrals, shear flows and warping per part), and the finishing stage that
// turns the full analysis into DWQBResults with the caller's presets.  Both
// end with the plate elements of the lines.
#include <cassert>
#include <cmath>

#include "zarnextr/dwqb_full.h"
#include "zarnextr/dwqb_line_model.h"
#include "zarnextr/dwqb_topology.h"

static DWQBSectionValues finished_values;
static DWQBSectionRecord finished_record;

DWQBSectionValues* Get_DWQB_Finished_Values(void) { return &finished_values; }

const DWQBSectionRecord* Get_DWQB_Finished_Record(void) { return &finished_record; }

// Chord lengths into the lines; the status of the first line that has no
// length or no thickness, else 0.
static int Check_Lines(void) {
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
    if (!line->start || !line->end) return DWQB_MISSING_NODE;
    double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
    double d2 = dy * dy + dz * dz;
    if (!(d2 > 0.0) || !std::isfinite(d2)) return DWQB_ZERO_LENGTH;  // no number is no length
    line->length = std::sqrt(d2);
    if (!(line->tm > 0.0)) return DWQB_NO_THICKNESS;
  }
  return DWQB_OK;
}

// Every node reached from the first one over lines; index is the mark:
// 1 reached, 2 expanded.
static int Is_Connected(void) {
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) node->index = 0;
  for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) line->mark = 0;
  DWQB_Model.node_head->index = 1;
  for (int expanded = 1; expanded;) {
    expanded = 0;
    for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
      if (node->index != 1) continue;
      for (DWQBLine* line = DWQB_Model.line_head; line; line = line->next) {
        if (line->mark) continue;
        DWQBNode* other = line->start == node ? line->end : line->end == node ? line->start : nullptr;
        if (!other || other->index != 0) continue;
        other->index = 1;
        line->mark = 1;
      }
      node->index = 2;
      expanded = 1;
    }
  }
  for (const DWQBNode* node = DWQB_Model.node_head; node; node = node->next)
    if (node->index == 0) return 0;
  return 1;
}

// 0 when the tree could not take every line; its sums then stay empty.
static int Run_Full_Analysis(void) {
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  Clear_DWQB_Result_Tree();
  Reset_DWQB_Reference_Points();
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    node->flags = 0;
    for (double& w : node->work) w = 0.0;
    for (double& w : node->more) w = 0.0;
    node->index = node->use_count;
  }
  int complete = Build_DWQB_Result_Tree();
  if (complete) Integrate_DWQB_Line_Records();
  DWQBResultNode* root = Get_DWQB_Result_Root();
  Sum_DWQB_Result_Tree(root);
  if (root) {
    DWQBSectionSums sums;
    for (int i = 0; i < DWQB_SECTION_SUMS; ++i) sums.value[i] = root->sums[i];
    Calc_DWQB_Section_Values(root, &sums, DWQB_Reference_Points.values);
    Calc_DWQB_Centroid_Record(root->sums, DWQB_Reference_Points.centroid);
  }
  Calc_DWQB_Shear_And_Warping();
  Calc_DWQB_Warping_Shear_Walk();
  return complete;
}

// The caller's area, centroid, principal values and moduli in place of the
// computed ones, with the second moments that follow from them.
static void Apply_Preset_Values(double* v, const double* p) {
  v[DWQB_V_A] = p[DWQB_R_A];
  v[DWQB_V_YS] = p[DWQB_R_YS];
  v[DWQB_V_ZS] = p[DWQB_R_ZS];
  v[DWQB_V_SY] = p[DWQB_R_YS] * p[DWQB_R_A];
  v[DWQB_V_SZ] = p[DWQB_R_ZS] * p[DWQB_R_A];
  v[DWQB_V_ALPHA] = p[DWQB_R_ALPHA];
  v[DWQB_V_I_ETA] = p[DWQB_R_I1];
  v[DWQB_V_I_ZETA] = p[DWQB_R_I2];
  v[DWQB_V_W_ETA_MIN] = p[DWQB_R_W1_MIN];
  v[DWQB_V_W_ETA_MAX] = p[DWQB_R_W1_MAX];
  v[DWQB_V_W_ZETA_MIN] = p[DWQB_R_W2_MIN];
  v[DWQB_V_W_ZETA_MAX] = p[DWQB_R_W2_MAX];
  double m[6];
  Calc_DWQB_Principal_Moments_Back(p[DWQB_R_A], p[DWQB_R_YS], p[DWQB_R_ZS], p[DWQB_R_ALPHA],
                                   p[DWQB_R_I1], p[DWQB_R_I2], m);
  v[DWQB_V_SZZ] = m[0];
  v[DWQB_V_SYY] = m[1];
  v[DWQB_V_SYZ] = m[2];
  v[DWQB_V_IY] = m[3];
  v[DWQB_V_IZ] = m[4];
  v[DWQB_V_IYZ] = m[5];
}

static void Apply_Preset_Slots(DWQBSectionSlot* slot, uint32_t o, const double* p) {
  if ((o & DWQB_OPT_PRESET_IT) && p[DWQB_R_IT] > 0.0) slot[70].value = p[DWQB_R_IT];
  if ((o & DWQB_OPT_PRESET_IW) && p[DWQB_R_IW] > 0.0) {
    double iw = p[DWQB_R_IW];
    slot[61].value = iw;
    double iw_s = iw + (slot[54].value - slot[23].value) * slot[63].value +
                  (slot[24].value - slot[55].value) * slot[64].value;
    slot[60].value = std::fmax(iw_s, iw);
  }
  if (o & DWQB_OPT_PRESET_SHEAR_CENTRE) {
    slot[60].value = p[DWQB_R_IW_S];
    slot[54].value = p[DWQB_R_YM];
    slot[55].value = p[DWQB_R_ZM];
    slot[63].value = p[DWQB_R_P_Z];
    slot[64].value = p[DWQB_R_P_Y];
    slot[85].value = p[DWQB_R_R_OMEGA];
  }
}

static void Take_Section_Record(double* r, const DWQBSectionSlot* slot, const double* v) {
  DWQB_Model.cell_count = slot[0].count[1];
  for (int i = 0; i < 4; ++i) r[DWQB_R_Y_MIN + i] = slot[1 + i].value;
  r[DWQB_R_T_MAX] = slot[18].value;
  r[DWQB_R_KAPPA_Y] = slot[73].value;
  r[DWQB_R_KAPPA_Z] = slot[74].value;
  double a = slot[22].value;
  r[DWQB_R_A] = a;
  r[DWQB_R_YS] = slot[23].value;
  r[DWQB_R_ZS] = slot[24].value;
  r[DWQB_R_SY] = slot[23].value * a;
  r[DWQB_R_SZ] = slot[24].value * a;
  for (int i = 0; i < 3; ++i) {
    r[DWQB_R_SZZ + i] = slot[26 + i].value;
    r[DWQB_R_IY + i] = slot[29 + i].value;
  }
  r[DWQB_R_ALPHA] = slot[25].value;
  double i1 = slot[41].value, i2 = slot[42].value;
  r[DWQB_R_I1] = i1;
  r[DWQB_R_I2] = i2;
  r[DWQB_R_IP] = i1 + i2;
  r[DWQB_R_W1_MAX] = v[DWQB_V_W_ETA_MAX];
  r[DWQB_R_W1_MIN] = v[DWQB_V_W_ETA_MIN];
  r[DWQB_R_W2_MAX] = v[DWQB_V_W_ZETA_MAX];
  r[DWQB_R_W2_MIN] = v[DWQB_V_W_ZETA_MIN];
  r[DWQB_R_WAGNER_ETA] = v[DWQB_V_WAGNER_ZETA];
  r[DWQB_R_WAGNER_XI] = v[DWQB_V_WAGNER_ETA];
  r[DWQB_R_IP2] = std::fabs(a) <= 0.001 ? 0.0 : (i1 + i2) / a;
  r[DWQB_R_OMEGA_MIN] = slot[65].value;
  r[DWQB_R_OMEGA_MAX] = slot[66].value;
  r[DWQB_R_IT] = slot[70].value;
  r[DWQB_R_YM] = slot[54].value;
  r[DWQB_R_ZM] = slot[55].value;
  r[DWQB_R_P_Z] = slot[63].value;
  r[DWQB_R_P_Y] = slot[64].value;
  r[DWQB_R_IW_S] = slot[60].value;
  r[DWQB_R_IW] = slot[61].value;
  r[DWQB_R_R_OMEGA] = slot[85].value;
}

// The extremes carry the sign convention of the line model: its flows are
// the negated ones of the full analysis.
static void Take_Unit_Shear_Extremes(double* r) {
  double lo[5], hi[5];
  Calc_DWQB_Unit_Shear_Extremes(11, 2, lo, 0.0, hi, 1);
  r[DWQB_R_TORSION_MIN] = lo[2];
  r[DWQB_R_TORSION_MAX] = hi[2];
  double tau_lo = std::fmin(lo[0], lo[1]), tau_hi = std::fmax(hi[0], hi[1]);
  Calc_DWQB_Unit_Shear_Extremes(11, 2, lo, 0.0, hi, 0);
  r[DWQB_R_FLOW_MIN] = -std::fmax(hi[0], hi[1]);
  r[DWQB_R_FLOW_MAX] = -std::fmin(lo[0], lo[1]);
  r[DWQB_R_TAU_MIN] = -tau_hi;
  r[DWQB_R_TAU_MAX] = -tau_lo;
}

void Finish_DWQB_Results(void) {
  const uint32_t o = DWQB_Working_Values.options;
  const double* p = DWQB_Working_Values.presets.value;
  double* r = DWQB_Model.results.value;
  Fill_DWQB_Flat_Tables();
  DWQB_Model.cell_count = 0;
  finished_values =
      DWQB_Reference_Points.values ? *DWQB_Reference_Points.values : DWQBSectionValues{};
  if (o & DWQB_OPT_PRESET_VALUES) Apply_Preset_Values(finished_values.value, p);
  finished_record = DWQBSectionRecord{};
  const DWQBResultNode* root = Get_DWQB_Result_Root();
  const DWQBWarpingRecord* warping = DWQB_Reference_Points.warping;
  if (!root || !warping ||
      !Fill_DWQB_Section_Record(&finished_record, root, &finished_values, warping))
    return;
  Apply_Preset_Slots(finished_record.slot, o, p);
  Take_Section_Record(r, finished_record.slot, finished_values.value);
  Take_Unit_Shear_Extremes(r);
  Calc_DWQB_Plastic_Axes(r[DWQB_R_A], r[DWQB_R_YS], r[DWQB_R_ZS]);
  if ((o & DWQB_OPT_PRESET_WPL) && p[DWQB_R_WPL_Y] != 0.0 && p[DWQB_R_WPL_Z] != 0.0) {
    r[DWQB_R_WPL_Y] = p[DWQB_R_WPL_Y];
    r[DWQB_R_WPL_Z] = p[DWQB_R_WPL_Z];
  }
}

int Calc_DWQB_Model(void) {
  DWQBModel* m = &DWQB_Model;
  if (m->status != DWQB_OK) return m->status;
  Take_DWQB_Working_Values();
  if (!m->node_head || !m->line_head) return m->status = DWQB_NO_NODE_OR_LINE;
  int status = Check_Lines();
  if (status != DWQB_OK) return m->status = status;

  if (!DWQB_Working_Values.full) {
    if (!Is_Connected()) return m->status = DWQB_NODE_WITHOUT_PART;
    // No line keeps a record of an earlier full analysis.
    Clear_DWQB_Result_Tree();
    for (DWQBLine* line = m->line_head; line; line = line->next) line->record = nullptr;
    Calc_DWQB_Line_Model();
    Calc_DWQB_Plate_Elements(0, 0);
    return m->status;  // 5 when the section has no bending stiffness
  }
  int complete = Run_Full_Analysis();
  Finish_DWQB_Results();
  const DWQBResultNode* root = Get_DWQB_Result_Root();
  if (Calc_DWQB_Plate_Elements(1, 0) == 2 && root && root->count == 1)
    Calc_DWQB_Plate_Elements(1, 1);
  if (!complete) m->status = DWQB_TREE_INCOMPLETE;
  return m->status;
}

int Calc_DWQB(void) {
  int status = Calc_DWQB_Model();
  Invalidate_Section_Model_Cache();
  return status;
}
