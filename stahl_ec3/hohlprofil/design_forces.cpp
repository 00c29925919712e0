// Design forces of a load combination, their print line, and the folding
// and merging of result rows.
#include "stahl_ec3/hohlprofil/design_forces.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/chord_prestress.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil.h"

void Get_Display_Unit_Factors(int unit, double* force, double* moment) {
  switch (unit) {
    case 0: *force = 0.001, *moment = 1e-6; break;
    case 1: *force = 0.001, *moment = 1e-4; break;
    case 2: *force = 1.0, *moment = 0.001; break;
    default: *force = 1.0, *moment = 1.0; break;
  }
}

// The brace forces of the row that the joint takes of its load row (taken:
// JointLoadValue bits).
static void Set_Brace_Forces(const LoadCaseRow* load, JointResultRecord* row, int taken) {
  const bool bending = taken & JOINT_LOAD_BRACE1_BENDING;
  row->value[RESULT_N_ED] = taken & JOINT_LOAD_N1 ? load->N1 : 0.0;
  row->value[RESULT_N_ED + 1] = taken & JOINT_LOAD_N2 ? load->N2 : 0.0;
  row->value[RESULT_N_ED + 2] = taken & JOINT_LOAD_N3 ? load->N3 : 0.0;
  row->value[RESULT_MIP1_ED] = bending ? load->Mip1 : 0.0;
  row->value[RESULT_MOP1_ED] = bending ? load->Mop1 : 0.0;
}

// ΔM of the printed numbers {H kN, e m[, φ degrees]}: -H·e·[cos(φ/2)]/2 of
// the right end's share (sign -1), +H·e·[cos(φ/2)]/2 of the left one's, kNm
// (of parallel braces {M_e kNm, 1, φ}: the jump as its line prints it); the
// part across the joint's plane of a tube's spatial KT joint ±H·e·
// sin(φ/2)/2 (across set).  A share without φ (spatial false) is whole: a
// plane joint's, or a box chord's plane's with its own e.
struct ShareLine {
  double sign;
  bool spatial, across;
};
static double Eccentricity_Share(const double* x, const void* data) {
  const ShareLine* line = static_cast<const ShareLine*>(data);
  const double part = !line->spatial ? 1.0 : line->across ? Sin_Degrees(x[2] / 2.0) : Cos_Degrees(x[2] / 2.0);
  return line->sign * x[0] * x[1] * part / 2.0;
}


// "-H·e·cos(φ/2)/2 = -200.00·0.0400·cos(60.00°/2)/2" of a share with the
// numbers x {H, e, φ} (φ and its factor f, "cos" or "sin", of a spatial
// joint only, φ given), of parallel braces "-M_e/2 = -27.30/2" with x
// {M_e, 1, φ}; a negative number after a sign or a dot stands in brackets.
static void Print_Share_Formula(OLIFile* file, const FormulaNumber x[3], bool right, const char* f, bool parallel) {
  const char* dot = OLI_Mult_Dot;
  const char* sign = right ? "-" : "";
  const bool spatial = x[2].value > 0.0;
  if (parallel)
    Write_OLI_Text(file, "%sM╬\\e╬r"_cp, sign);
  else
    Write_OLI_Text(file, "%sH%se", sign, dot);
  if (spatial) Write_OLI_Text(file, "%s%s(" OLI_PHI "/2)"_cp, dot, f);
  Write_OLI_Text(file, "/2 = %s", sign);
  Write_OLI_Text(file, right && x[0].text[0] == '-' ? "(%s)" : "%s", x[0].text);
  if (!parallel) Write_OLI_Text(file, x[1].text[0] == '-' ? "%s(%s)" : "%s%s", dot, x[1].text);
  if (spatial) Write_OLI_Text(file, "%s%s(%s°/2)"_cp, dot, f, x[2].text);
  Write_OLI_Text(file, "/2");
}

// The second number of a share: e (m) in the joint's plane or across it,
// or of parallel braces, whose jump M_e the share takes as its line prints
// it, an exact 1.
static FormulaNumber Share_Lever(const EccentricityMoment* m, bool across) {
  if (m->levers.parallel) return {1.0, 0, {}};
  return {(across ? m->acrossLever : m->levers.lever) * 0.001, 4, {}};
}

// The governing end's share of the eccentricity moment and the M0,Ed it
// makes, from level 2 after the line of H:
//   "Exzentrizitätsmoment: H = -(N1,Ed·cos(θ1)-N2,Ed·cos(θ2)) = ... = 200.00 kN"
//   "Anteil Gurtende rechts: ΔM = -H·e/2 = -200.00·0.0400/2 = -4.00 kNm  ⇒
//    M0,Ed = M0r,Ed+ΔM = -98.00-4.00 = -102.00 kNm"
// (a spatial joint on a tube "·cos(φ/2)" after e, with φ), at level 1 the
// second line alone with H's number; the part across the joint's plane
// follows on a line of its own: of a tube's spatial KT joint
// "quer zur Ebene der Streben 1 und 2: ΔMz = -H·e·sin(φ/2)/2 = ...", of a
// spatial K joint on a box chord its second plane's with the e of that
// plane, "Ebene 2: ΔMz = -H·e/2 = -282.843·0.01157/2 = -1.64 kNm" (H the
// resultant of each plane's braces).  Of braces standing parallel the line
// of the jump M_e (Print_Parallel_Braces_Jump) stands in that of H, and
// the share is "-M_e/2 = -27.30/2".  M0 is the end's own moment.
static void Print_Eccentricity_Moment(OLIFile* file, int level, const EccentricityMoment* m, bool right, double M0) {
  Write_OLI_Text(file, "%sExzentrizitätsmoment%s"_cp, OLI_Indent_Prefix, level >= 2 ? ": " : ", ");
  OLIFile* head = level >= 2 ? file : nullptr;
  const bool parallel = m->levers.parallel;
  const FormulaNumber H = parallel ? Print_Parallel_Braces_Jump(head, m->terms, m->count, m->levers.s,
                                                                m->F * m->levers.lever)
                                   : Print_Brace_Resultant(head, m->terms, m->count, m->F);
  if (level >= 2) Write_OLI_Text(file, ",  ");
  const ShareLine line = {right ? -1.0 : 1.0, m->phi > 0.0, false};
  const int count = line.spatial ? 3 : 2;
  FormulaNumber x[3] = {H, Share_Lever(m, false), {m->phi, 2, {}}};
  x[0].decimals = Count_Printed_Decimals(H.text);
  // + 0.0: a plane whose braces meet on the axis (a box chord's first face
  // with the eccentricity avoided) has no share, not -0.00.
  const double share = line.sign * 0.5 * m->in_plane + 0.0;
  FormulaNumber dM = {share * 1e-6, 2, {}};
  Format_Formula_Numbers(x, count, &dM, Eccentricity_Share, &line);
  Write_OLI_Text(file, "Anteil Gurtende %s: " OLI_DELTA "M = "_cp, right ? "rechts" : "links");
  Print_Share_Formula(file, x, right, "cos", parallel);
  FormulaNumber sum[2] = {{M0 * 1e-6, 2, {}}, dM}, total = {(M0 + share) * 1e-6, 2, {}};
  Format_Formula_Numbers(sum, 2, &total, Sum_Of_Two, nullptr);
  Write_OLI_Text(file, " = %s kNm  " CT_ARROW "  M╬\\0,Ed╬r = M╬\\0%c,Ed╬r+" OLI_DELTA "M = %s%s%s = %s kNm\n"_cp,
                 dM.text, right ? 'r' : 'l', sum[0].text, sum[1].text[0] == '-' ? "" : "+", sum[1].text, total.text);
  if (m->across == 0.0) return;
  const ShareLine across = {line.sign, line.spatial, true};
  FormulaNumber y[3] = {H, Share_Lever(m, true), {m->phi, 2, {}}};
  y[0].decimals = x[0].decimals;
  FormulaNumber z = {line.sign * 0.5 * m->across * 1e-6, 2, {}};
  Format_Formula_Numbers(y, count, &z, Eccentricity_Share, &across);
  Write_OLI_Text(file, line.spatial ? "%squer zur Ebene der Streben 1 und 2: " OLI_DELTA "M╬\\z╬r = "_cp
                                    : "%sEbene 2: " OLI_DELTA "M╬\\z╬r = "_cp,
                 OLI_Indent_Prefix);
  Print_Share_Formula(file, y, right, "sin", parallel);
  Write_OLI_Text(file, " = %s kNm\n", z.text);
}

// "Streben parallel: von den Grenzlagen (Knoten auf der Achse von Strebe 1
// oder 2) gilt die mit der größeren Ausnutzung: Strebe 1", in purple, of a
// node of braces standing parallel whose limit the proof took, the foot
// the node holds; where the checks of the combination take different
// limits, the line says which of them this one serves (use).
static void Print_Parallel_Limit(OLIFile* file, const ChordNodeRecord* node, int use) {
  const char* serves = use == PARALLEL_FOR_SECTIONS   ? ", Querschnitte"
                       : use == PARALLEL_FOR_ROTATION ? ", Gelenkrotation"
                                                      : "";
  const char* which = use == PARALLEL_FOR_ROTATION
                          ? "die, in der die Schweißnaht die Anschlusstragfähigkeit unterschreitet"_cp
                          : "die mit der größeren Ausnutzung"_cp;
  char line[256];
  std::snprintf(line, sizeof line,
                "Streben parallel%s: von den Grenzlagen (Knoten auf der Achse von Strebe 1 oder 2) gilt %s: "
                "Strebe %d"_cp,
                serves, which, Get_Parallel_Foot(node));
  Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(line));
}

// Whether the joint has load row and result row load_case.
static bool Has_Load_Case(const JointRecord* joint, int load_case) {
  return joint->loads && joint->results && load_case >= 0 && load_case < joint->loadCount &&
         load_case < joint->resultCount;
}

// The values of a load row that a partial computation takes: those both
// its own type and the whole joint's take.
static int Part_Load_Values(const JointRecord* part, const JointGeometryRecord* whole) {
  return Get_Joint_Load_Values(&part->geometry) & Get_Joint_Load_Values(whole);
}

// The node of the load row into the row: of the frame where one is given
// (the debug builds form it anew beside it and hold the two to each
// other, bit for bit), else of the joint's chord and the geometry `whole`.
static void Form_Row_Node(const JointRecord* joint, const JointGeometryRecord* whole, const ChordNodeFrame* frame,
                          const LoadCaseRow* load, JointResultRecord* row, EccentricityMoment* m) {
  if (!frame || !Memos_Answer()) {
    Form_Chord_Node(joint, whole, load, &row->node, m);
    return;
  }
  Form_Chord_Node_Of_Frame(frame, load, joint->parallelFoot, &row->node, m);
#ifdef HP_DEBUG_CHECKS
  Start_Fresh_Computation();
  ChordNodeRecord fresh;
  EccentricityMoment n;
  Form_Chord_Node(joint, whole, load, &fresh, &n);
  End_Fresh_Computation();
  assert(Same_Chord_Node(&fresh, &row->node) && "a kept frame of the node is not the joint's");
#endif
}

// The design forces of the joint's row with the values `taken` of its load
// row (JointLoadValue bits), its chord as the joint of geometry `whole`
// loads it (of the frame, where one is given).
static void Set_Taken_Design_Forces(JointRecord* joint, const JointGeometryRecord* whole, const ChordNodeFrame* frame,
                                    int load_case, int taken, OLIFile* file, int level) {
  if (!joint || !Has_Load_Case(joint, load_case)) return;
  const LoadCaseRow* load = &joint->loads[load_case];
  JointResultRecord* row = &joint->results[load_case];
  // A frame corner has no braces and its own design forces of its legs;
  // its chord's cross sections read the node's ends.
  if (joint->geometry.jointType == JOINT_RE || whole->jointType == JOINT_RE) {
    EccentricityMoment m;
    Form_Row_Node(joint, whole, frame, load, row, &m);
    return;
  }

  // The node's statics: each chord end carries its own moment and its
  // share of the eccentricity moment, and the end that governs is chosen
  // with them.
  EccentricityMoment m;
  Form_Row_Node(joint, whole, frame, load, row, &m);
  const ChordNodeRecord& node = row->node;
  Set_Brace_Forces(load, row, taken);
  if (!(file && level >= 1)) return;
  // The design forces print the end's own moment, the eccentricity moment's
  // line the share it adds.
  const int end = Get_Governing_End_Section(&node);
  const ChordDesignForces chord = {node.section[end].N, node.ownM[end], 0.0};
  Print_Design_Forces(row, &chord, joint->loadUnit, file);
  if (m.present) Print_Eccentricity_Moment(file, level, &m, end == CHORD_RIGHT_END, node.ownM[end]);
  if (node.parallel && joint->parallelFoot) Print_Parallel_Limit(file, &node, joint->parallelUse);
}

void Set_Load_Case_Design_Forces(JointRecord* joint, int load_case, OLIFile* file, int level) {
  Set_Load_Case_Design_Forces_Of_Frame(joint, nullptr, load_case, file, level);
}

void Set_Load_Case_Design_Forces_Of_Frame(JointRecord* joint, const ChordNodeFrame* frame, int load_case,
                                          OLIFile* file, int level) {
  if (!joint) return;
  Set_Taken_Design_Forces(joint, &joint->geometry, frame, load_case, Get_Joint_Load_Values(&joint->geometry), file,
                          level);
}

void Set_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, int load_case, OLIFile* file,
                            int level) {
  if (!part || !whole) return;
  Set_Taken_Design_Forces(part, whole, nullptr, load_case, Part_Load_Values(part, whole), file, level);
}

bool Take_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, const JointResultRecord* formed,
                             int load_case) {
  if (!part || !whole || !formed || formed->node.count <= 0) return false;
  if (part->geometry.jointType == JOINT_RE || whole->jointType == JOINT_RE) return false;
  if (!Has_Load_Case(part, load_case)) return false;
  JointResultRecord* row = &part->results[load_case];
#ifdef HP_DEBUG_CHECKS
  // The debug builds form the part's forces as well and hold the two to
  // each other, bit for bit.
  Set_Part_Design_Forces(part, whole, load_case, nullptr, 0);
  const JointResultRecord formed_here = *row;
#endif
  // The whole joint's node, formed of the same load row, chord and switch;
  // the brace forces the part takes of them.
  row->node = formed->node;
  Set_Brace_Forces(&part->loads[load_case], row, Part_Load_Values(part, whole));
#ifdef HP_DEBUG_CHECKS
  assert(std::memcmp(formed_here.value, row->value, sizeof row->value) == 0);
  assert(Same_Chord_Node(&formed_here.node, &row->node));
#endif
  return true;
}

/* ---- print line ---- */

// The symbol of value `format` of brace position k, by the number it prints.
static const char* Brace_Symbol(char* symbol, size_t size, const char* format, const int* numbers, int k) {
  std::snprintf(symbol, size, format, numbers[k]);
  return symbol;
}

ChordDesignForces Get_Row_Design_Forces(const JointResultRecord* row) {
  const ChordSectionForces f = Get_Chord_Design_Forces(Get_Row_Chord_Node(row));
  return {f.N, f.M, 0.0};
}

// The paragraph with the chord's forces and the brace forces and moments
// named by numbers[k] of brace position k.
static void Print_Numbered_Design_Forces(const JointResultRecord* row, const ChordDesignForces* chord,
                                         const int* numbers, int unit, OLIFile* file) {
  double force, moment;
  Get_Display_Unit_Factors(unit, &force, &moment);
  const char* force_unit = unit == 0 || unit == 1 ? " kN" : unit == 2 ? " N" : "";
  const char* moment_unit = unit == 0 ? " kNm" : unit == 1 ? " kNcm" : unit == 2 ? " Nm" : "";
  char brace[5][32];
  const double* v = row->value;
  const struct {
    double value;
    const char* symbol;
    bool is_moment;
    bool last;  // the last value: no line break after it
  } values[] = {
      {chord->N, "N╬\\0,Ed╬r"_cp, false, false},
      {chord->M, "M╬\\0,Ed╬r"_cp, true, false},
      {chord->V, "V╬\\0,Ed╬r"_cp, false, false},
      {v[RESULT_N_ED], Brace_Symbol(brace[0], sizeof brace[0], "N╬\\%d,Ed╬r"_cp, numbers, 0), false, false},
      {v[RESULT_MIP1_ED], Brace_Symbol(brace[1], sizeof brace[1], "M╬\\ip,%d,Ed╬r"_cp, numbers, 0), true, false},
      {v[RESULT_MOP1_ED], Brace_Symbol(brace[2], sizeof brace[2], "M╬\\op,%d,Ed╬r"_cp, numbers, 0), true, false},
      {v[RESULT_N_ED + 1], Brace_Symbol(brace[3], sizeof brace[3], "N╬\\%d,Ed╬r"_cp, numbers, 1), false, false},
      {v[RESULT_N_ED + 2], Brace_Symbol(brace[4], sizeof brace[4], "N╬\\%d,Ed╬r"_cp, numbers, 2), false, true},
  };
  const double tab = 1.5;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Write_OLI_Text(file, "%sBemessungsgrößen: "_cp, OLI_Indent_Prefix);
  int printed = 0;
  bool line_broken = false;
  const char* separator = "";
  for (const auto& x : values) {
    if (std::fabs(x.value) <= 10.0) continue;
    Write_OLI_Text(file, "%s%s = %.2lf%s", separator, x.symbol, x.value * (x.is_moment ? moment : force),
                   x.is_moment ? moment_unit : force_unit);
    separator = ",  ";
    line_broken = false;
    if (++printed == 4 && !x.last) {  // at most four values on the first line
      Write_OLI_Text(file, "\n");
      separator = "╬t"_cp;
      line_broken = true;
    }
  }
  if (printed == 0)
    Write_OLI_Text(file, "nicht vorhanden\n");
  else if (!line_broken)
    Write_OLI_Text(file, "\n");
  Clear_OLI_Tabs();
}

void Print_Design_Forces(const JointResultRecord* row, const ChordDesignForces* chord, int unit, OLIFile* file) {
  if (!file || !row) return;
  assert(chord);
  static const int own[JOINT_BRACES] = {1, 2, 3};
  Print_Numbered_Design_Forces(row, chord, own, unit, file);
}

void Print_Brace_Design_Forces(const JointGeometryRecord* g, const JointResultRecord* row, int unit,
                               OLIFile* file) {
  if (!file || !row || !g) return;
  int numbers[JOINT_BRACES];
  for (int k = 0; k < JOINT_BRACES; ++k) numbers[k] = Get_Printed_Brace_Number(g, k);
  const ChordDesignForces chord = Get_Row_Design_Forces(row);
  Print_Numbered_Design_Forces(row, &chord, numbers, unit, file);
}

/* ---- copies, folding and merging ---- */

void Copy_Result_Design_Forces(const JointRecord* from, JointRecord* to) {
  if (!from || !to || !from->results || !to->results) return;
  if (from->resultCount <= 0 || from->resultCount != to->resultCount) return;
  int braces = to->geometry.braceCount;
  if (braces > JOINT_BRACES) braces = JOINT_BRACES;
  for (int i = 0; i < from->resultCount; ++i) {
    const JointResultRecord* a = &from->results[i];
    JointResultRecord* b = &to->results[i];
    b->node = a->node;
    b->value[RESULT_MIP1_ED] = a->value[RESULT_MIP1_ED];
    b->value[RESULT_MOP1_ED] = a->value[RESULT_MOP1_ED];
    for (int k = 0; k < braces; ++k) b->value[RESULT_N_ED + k] = a->value[RESULT_N_ED + k];
  }
}

// The five failure modes of a brace lie three fields apart, a group of
// one field per brace position each: the folds step through them.
static constexpr int BRACE_MODE_COUNT = 5, BRACE_MODE_STEP = int(RESULT_BRACE_POSITIONS);
static_assert(int(RESULT_U_PUNCHING) == RESULT_U_CHORD_FACE + BRACE_MODE_STEP &&
              int(RESULT_U_BRACE) == RESULT_U_PUNCHING + BRACE_MODE_STEP &&
              int(RESULT_U_SIDE_WALL) == RESULT_U_BRACE + BRACE_MODE_STEP &&
              int(RESULT_U_STIFFENERS) == RESULT_U_SIDE_WALL + BRACE_MODE_STEP);
static const int BRACE_MODES[] = {RESULT_U_CHORD_FACE, RESULT_U_PUNCHING, RESULT_U_BRACE,
                                  RESULT_U_SIDE_WALL, RESULT_U_STIFFENERS};
static const int CHORD_CHECKS[] = {RESULT_U_JOINT, RESULT_U_CHORD_SHEAR, RESULT_U_CHORD};

static int Clamp_Brace_Count(int n) { return n < 0 ? 0 : n > JOINT_BRACES ? JOINT_BRACES : n; }

// The folds keep what they raise in locals: a pointer into the row would
// make the compiler load and store it again for every value.
void Fold_Joint_Utilisations(int brace_count, JointResultRecord* row) {
  if (!row) return;
  const int n = Clamp_Brace_Count(brace_count);
  double* v = row->value;
  double total = v[RESULT_U_TOTAL];
  for (int k = 0; k < n; ++k) {
    // A mode not determinable marks U_i, which then takes no later mode.
    double U = v[RESULT_U_BRACE_TOTAL + k];
    for (int m = 0; m < BRACE_MODE_COUNT; ++m)
      U = Raised_Joint_Utilisation(U, v[RESULT_U_CHORD_FACE + BRACE_MODE_STEP * m + k]);
    v[RESULT_U_BRACE_TOTAL + k] = U;
    total = Raised_Joint_Utilisation(total, U);
  }
  total = Raised_Joint_Utilisation(total, v[RESULT_U_JOINT]);
  total = Raised_Joint_Utilisation(total, v[RESULT_U_CHORD_SHEAR]);
  total = Raised_Joint_Utilisation(total, v[RESULT_U_CHORD]);
  v[RESULT_U_TOTAL] = total;
}

void Merge_Joint_Results_Max(int brace_count, const JointResultRecord* from,
                             JointResultRecord* into) {
  if (!from || !into) return;
  const int n = Clamp_Brace_Count(brace_count);
  const double* a = from->value;
  double* b = into->value;
  for (int k = 0; k < n; ++k) {
    for (int m = 0; m < BRACE_MODE_COUNT; ++m) {
      const int field = RESULT_U_CHORD_FACE + BRACE_MODE_STEP * m + k;
      b[field] = Raised_Joint_Utilisation(b[field], a[field]);
    }
    b[RESULT_U_BRACE_TOTAL + k] = Raised_Joint_Utilisation(b[RESULT_U_BRACE_TOTAL + k], a[RESULT_U_BRACE_TOTAL + k]);
  }
  for (int field : CHORD_CHECKS) b[field] = Raised_Joint_Utilisation(b[field], a[field]);
  b[RESULT_U_TOTAL] = Raised_Joint_Utilisation(b[RESULT_U_TOTAL], a[RESULT_U_TOTAL]);
}

void Copy_Joint_Results(int brace_count, const JointResultRecord* from, JointResultRecord* into) {
  if (!from || !into) return;
  const int n = Clamp_Brace_Count(brace_count);
  for (int k = 0; k < n; ++k) {
    for (int mode : BRACE_MODES) into->value[mode + k] = from->value[mode + k];
    into->value[RESULT_U_BRACE_TOTAL + k] = from->value[RESULT_U_BRACE_TOTAL + k];
  }
  for (int field : CHORD_CHECKS) into->value[field] = from->value[field];
  into->value[RESULT_U_TOTAL] = from->value[RESULT_U_TOTAL];
}

void Merge_Brace_Results_Max(const JointResultRecord* from, int k, JointResultRecord* into) {
  if (!from || !into || k < 0 || k >= JOINT_BRACES) return;
  for (int mode : BRACE_MODES) Raise_Joint_Utilisation(&into->value[mode + k], from->value[mode]);
  Raise_Joint_Utilisation(&into->value[RESULT_U_BRACE_TOTAL + k], from->value[RESULT_U_BRACE_TOTAL]);
  for (int field : CHORD_CHECKS) Raise_Joint_Utilisation(&into->value[field], from->value[field]);
  Raise_Joint_Utilisation(&into->value[RESULT_U_TOTAL], from->value[RESULT_U_TOTAL]);
}
