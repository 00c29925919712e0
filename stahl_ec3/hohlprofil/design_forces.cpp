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
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/profil.h"

void Get_Display_Unit_Factors(int unit, double* force, double* moment) {
  switch (unit) {
    case 0: *force = 0.001, *moment = 1e-6; break;
    case 1: *force = 0.001, *moment = 1e-4; break;
    case 2: *force = 1.0, *moment = 0.001; break;
    default: *force = 1.0, *moment = 1.0; break;
  }
}

// The elastic modulus of the chord's fibre that the moment M compresses,
// about the axis the joint bends the chord about.  A hollow or I-section
// chord bends about its strong axis: a positive moment compresses its top,
// the face under the braces, z_s from the centroid, a negative one its
// bottom, h - z_s from it, W = I_y/z_s or I_y/(h - z_s); the two differ
// where the flanges do (a welded I with a narrow top flange).  A channel
// chord carries its braces on its web and bends about the axis parallel to
// it: a positive moment compresses the web's back, e = -y_s from the
// centroid, a negative one the flange tips, b - e from it, W = I_z/e or
// I_z/(b - e).  0 when a section value is missing.
static double Chord_End_Modulus(const ProfileRecord* chord, double M) {
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, chord->type)) {
    const double e = -chord->y_s, fibre = M >= 0.0 ? e : chord->b_fo - e;
    return fibre > 0.0 ? chord->I_z / fibre : 0.0;
  }
  if (!(chord->z_s > 0.0)) return 0.0;
  const double fibre = M >= 0.0 ? chord->z_s : chord->h - chord->z_s;
  return fibre > 0.0 ? chord->I_y / fibre : 0.0;
}

// The stress of a chord end's most compressed fibre, tension positive:
// N/A - |M|/W.  The moment counts by its magnitude: the chord factors take
// the largest compressive stress of the chord, whichever face the moment
// compresses, so the end that governs must be chosen by the same fibre.
// A term whose section value is missing does not count; the data check
// refuses such a chord before any load combination.
static double Chord_End_Stress(const ProfileRecord* chord, double N, double M) {
  const double A = chord->A, sigma_N = A > 0.0 ? N / A : 0.0;
  if (M == 0.0) return sigma_N;  // no moment: no modulus to form
  const double W = Chord_End_Modulus(chord, M);
  return sigma_N - (W > 0.0 ? std::fabs(M) / W : 0.0);
}

// 1 when the right chord end governs, -1 when the left one does, 0 on a
// tie (which takes the left end's forces), with the moments M[0] left and
// M[1] right: the more compressed end, or of two ends in tension the one
// with more tension, by the stress of the fibre each end's moment
// compresses about the axis the joint bends the chord about.
static inline int Compare_Chord_Ends(const ProfileRecord* chord, const LoadCaseRow* load, const double M[2]) {
  const double left = Chord_End_Stress(chord, load->N0l, M[0]);
  const double right = Chord_End_Stress(chord, load->N0r, M[1]);
  if (left > -0.001 && right > -0.001) return right > left ? 1 : right < left ? -1 : 0;
  return right < left ? 1 : right > left ? -1 : 0;
}

int Get_Chord_Brace_Terms(const JointGeometryRecord* g, const double N[JOINT_BRACES],
                          PrestressTerm terms[JOINT_CHORD_BRACE_TERMS]) {
  assert(g && N && terms);
  int n = 0;
  // Entered brace e stands in position p: braces exchanged for the check
  // are given back as entered.
  auto add = [&](int e, double sign) {
    assert(n < JOINT_CHORD_BRACE_TERMS);
    const int p = g->bracesExchanged && e < 2 ? 1 - e : e;
    terms[n++] = {Get_Printed_Brace_Number(g, p), sign, N[p], Cos_Degrees(g->braces[p].angle)};
  };
  const int count = Get_Braces_In_Use(g);
  switch (g->jointType) {
    case JOINT_RE:
      break;
    case JOINT_X:  // the brace on the opposite face leans the other way
      for (int k = 0; k < (g->spatial ? std::min(count, 2) : std::min(count, 1)); ++k) add(k, 1.0), add(k, -1.0);
      break;
    case JOINT_DY:  // the mirrored brace leans the same way
      if (count > 0) add(0, 1.0), add(0, 1.0);
      break;
    default: {
      // A T or Y joint verified brace by brace for a K joint holds more
      // than one brace, with the K joint's leans; a KT joint made a K
      // joint (three braces) keeps the spatial flag of its brace 3.
      static const double sign[JOINT_BRACES] = {1.0, -1.0, 1.0};
      const bool twice = count <= 2 && (g->jointType == JOINT_DK ||
                                        (g->spatial && (g->jointType == JOINT_TY || g->jointType == JOINT_KN)));
      for (int pass = 0; pass < (twice ? 2 : 1); ++pass)
        for (int k = 0; k < count; ++k) add(k, sign[k]);
      break;
    }
  }
  return n;
}

void Set_Chord_Brace_Terms(const JointGeometryRecord* whole, const LoadCaseRow* load, JointResultRecord* row) {
  assert(whole && load && row);
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  row->chordBraceCount = Get_Chord_Brace_Terms(whole, N, row->chordBraceTerms);
  row->chordBraceForce = Sum_Prestress_Terms(row->chordBraceTerms, row->chordBraceCount);
}

double Calc_Chord_Prestress(const JointRecord* joint, const JointResultRecord* row, double D) {
  const double N0 = row->value[RESULT_N0_ED];
  // A computation that holds part of a joint's braces takes the whole
  // joint's D, turned like the braces' own when they are exchanged.
  if (row->chordBraceCount > 0) D = row->kTransformed ? -row->chordBraceForce : row->chordBraceForce;
  // The end the design forces took, with the moments they took; a row
  // filled otherwise by the moments of its load row alone.
  int end = 0;
  const long i = joint->results ? long(row - joint->results) : -1;
  if (joint->loads && i >= 0 && i < joint->loadCount && i < joint->resultCount) {
    const LoadCaseRow* load = &joint->loads[i];
    const double M[2] = {load->M0l, load->M0r};
    end = row->chordEndFormed ? row->chordEnd : Compare_Chord_Ends(&joint->geometry.chord, load, M);
    if (N0 != (end == 1 ? load->N0r : load->N0l)) end = 0;  // a row not filled from its loads
  }
  if (end == 0) return N0 - D;
  // Exchanged braces of a K joint mirror the joint: its right end is then
  // the entered left one.
  const bool right = end == 1, mirrored = row->kTransformed != 0;
  return right != mirrored ? N0 - D : N0 + D;
}

double Calc_Check_Chord_Prestress(const JointRecord* joint, const JointResultRecord* row,
                                  PrestressTerm terms[JOINT_CHORD_BRACE_TERMS], int* count) {
  assert(joint && row && terms && count);
  if (row->chordBraceCount > 0) {
    *count = std::min(row->chordBraceCount, int(JOINT_CHORD_BRACE_TERMS));
    for (int k = 0; k < *count; ++k) terms[k] = row->chordBraceTerms[k];
  } else {
    *count = Get_Chord_Brace_Terms(&joint->geometry, &row->value[RESULT_N_ED], terms);
  }
  // The terms are the braces as entered; exchanged for the check, the
  // braces mirror the joint, brace 3 with them.
  const double D = Sum_Prestress_Terms(terms, *count);
  const double Np = Calc_Chord_Prestress(joint, row, row->kTransformed ? -D : D);
  return std::fabs(Np) < 10.0 ? 0.0 : Np;  // a chord force below 10 N counts as none
}

double Larger_In_Magnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The section [0] or [1] whose shear uses more of the chord: by the
// larger (Vz/A_z)² + (Vy/A_y)², the first on a tie; by the larger
// resultant where an area is missing (the check then says V_pl is not
// determinable).
static int Governing_Gap_Shear_Side(const double Vz[2], const double Vy[2], GapShearAreas A) {
  double use[2];
  for (int k = 0; k < 2; ++k)
    use[k] = A.z > 0.0 && A.y > 0.0 ? std::pow(Vz[k] / A.z, 2) + std::pow(Vy[k] / A.y, 2)
                                    : Vz[k] * Vz[k] + Vy[k] * Vy[k];
  return use[1] > use[0] ? 1 : 0;
}

SpatialGapSection Calc_Spatial_Gap_Section(const JointGeometryRecord* g, const LoadCaseRow* load) {
  assert(g && load);
  assert(g->jointType == JOINT_KN || g->jointType == JOINT_KT);
  SpatialGapSection s{};
  s.planes = g->jointType == JOINT_KT ? 1 : 2;
  const double m = s.planes;
  const double c = Cos_Degrees(g->spatialAngle / 2.0), sn = Sin_Degrees(g->spatialAngle / 2.0);
  const double t1 = g->braces[0].angle, t2 = g->braces[1].angle;
  s.N[0] = load->N0l + m * load->N1 * Cos_Degrees(t1);
  s.N[1] = load->N0r + m * load->N2 * Cos_Degrees(t2);
  s.Vz[0] = load->V0l + m * load->N1 * Sin_Degrees(t1) * c;
  s.Vz[1] = load->V0r - m * load->N2 * Sin_Degrees(t2) * c;
  if (s.planes == 1) {
    s.Vy[0] = load->N1 * Sin_Degrees(t1) * sn;
    s.Vy[1] = load->N2 * Sin_Degrees(t2) * sn;
  }
  for (int k = 0; k < 2; ++k) s.V[k] = std::hypot(s.Vz[k], s.Vy[k]);
  s.N_gap = Larger_In_Magnitude(s.N[0], s.N[1]);
  // A K joint's shear lies in the bisector alone and keeps its sign.
  if (s.planes == 2) {
    s.V_gap = s.Vz_gap = Larger_In_Magnitude(s.Vz[0], s.Vz[1]);
    s.Vy_gap = 0.0;
    return s;
  }
  const int k = Governing_Gap_Shear_Side(s.Vz, s.Vy, Get_Gap_Shear_Areas(g));
  s.Vz_gap = s.Vz[k], s.Vy_gap = s.Vy[k];
  s.V_gap = s.V[k];
  return s;
}

GapShearAreas Get_Gap_Shear_Areas(const JointGeometryRecord* g) {
  assert(g);
  const ProfileRecord* chord = &g->chord;
  if (Is_Turned_Library_RHS(chord, g->chordTurned)) return {chord->A_vy, chord->A_vz};
  return {chord->A_vz, chord->A_vy};
}

void Get_Gap_Shear_Parts(const JointResultRecord* row, double* Vz, double* Vy) {
  assert(row && Vz && Vy);
  *Vz = row->gapVz, *Vy = row->gapVy;
  if (*Vz == 0.0 && *Vy == 0.0) *Vz = row->value[RESULT_GAP_V0_ED];
}

// The gap's moment of the two sides' moments M: the one larger in
// magnitude; of two equal in magnitude and opposite in sign (a jump at the
// node between ends without moments of their own) the one that stresses
// the fibre the axial force N stresses too, where it has the smaller
// modulus: a section with unequal flanges feels which.
static double Gap_Moment(const ProfileRecord* chord, double N, const double M[2]) {
  if (std::fabs(M[0]) != std::fabs(M[1]) || M[0] == M[1]) return Larger_In_Magnitude(M[0], M[1]);
  const double W0 = Chord_End_Modulus(chord, N < 0.0 ? M[0] : -M[0]);
  const double W1 = Chord_End_Modulus(chord, N < 0.0 ? M[1] : -M[1]);
  return W1 > 0.0 && (!(W0 > 0.0) || W1 < W0) ? M[1] : M[0];
}

// The chord forces of the gap section I-I of a K or KT joint with a gap:
// of a spatial joint those of Calc_Spatial_Gap_Section, of a plane one
// the axial force and shear of the chord between the braces as its shear
// check takes them; the moment the larger of the two sides' chord moments
// with their shares of the eccentricity moment (those of the section's
// two ends when the loads are in equilibrium and the gap is short).
static void Set_Gap_Section_Forces(const JointRecord* joint, const JointGeometryRecord* whole,
                                   const LoadCaseRow* load, const ChordEndMoments* ends, JointResultRecord* row) {
  if (whole->spatial) {
    const SpatialGapSection s = Calc_Spatial_Gap_Section(whole, load);
    row->value[RESULT_GAP_N0_ED] = s.N_gap;
    row->value[RESULT_GAP_V0_ED] = s.V_gap;
    row->gapVz = s.Vz_gap, row->gapVy = s.Vy_gap;
  } else {
    const double N = Calc_Gap_Force(joint, row).N, V = Calc_Gap_Shear(joint, row).V;
    row->value[RESULT_GAP_N0_ED] = N;
    row->value[RESULT_GAP_V0_ED] = V;
    row->gapVz = V, row->gapVy = 0.0;
  }
  row->value[RESULT_GAP_M0_ED] = Gap_Moment(&joint->geometry.chord, row->value[RESULT_GAP_N0_ED], ends->M);
  row->gapMz = Larger_In_Magnitude(ends->Mz[0], ends->Mz[1]);
}

bool Has_Gap_Section(const JointGeometryRecord* g) {
  assert(g);
  return (g->jointType == JOINT_KN || g->jointType == JOINT_KT) && !Is_Overlap_Gap(g->gap);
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

EccentricityMoment Calc_Eccentricity_Moment(const JointRecord* joint, const JointGeometryRecord* whole,
                                            const LoadCaseRow* load) {
  assert(joint && whole && load);
  // Field by field: the terms are set only as far as count goes, and most
  // joints have no moment to form at all.
  EccentricityMoment m;
  m.present = false;
  m.count = 0;
  m.H = m.e = m.phi = m.in_plane = m.across = 0.0;
  if (whole->jointType != JOINT_KN && whole->jointType != JOINT_KT) return m;
  if (joint->noEccentricityMoment || std::fabs(whole->eccentricity) <= 0.001) return m;
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  m.count = Get_Chord_Brace_Terms(whole, N, m.terms);
  m.H = -Sum_Prestress_Terms(m.terms, m.count);
  if (!(std::fabs(m.H) > 0.001)) return m;  // the braces' components cancel
  m.e = whole->eccentricity;
  const double He = m.H * m.e;
  if (whole->spatial) {
    m.phi = whole->spatialAngle;
    m.in_plane = He * Cos_Degrees(m.phi / 2.0);
    // A K joint's second plane mirrors the first: their parts across cancel.
    m.across = whole->jointType == JOINT_KT ? He * Sin_Degrees(m.phi / 2.0) : 0.0;
  } else {
    m.in_plane = He;
  }
  m.present = true;
  return m;
}

ChordEndMoments Get_Chord_End_Moments(const LoadCaseRow* load, const EccentricityMoment* m) {
  assert(load && m);
  ChordEndMoments ends = {{load->M0l, load->M0r}, {0.0, 0.0}};
  if (!m->present) return ends;
  ends.M[0] += 0.5 * m->in_plane, ends.M[1] -= 0.5 * m->in_plane;
  ends.Mz[0] = 0.5 * m->across, ends.Mz[1] = -0.5 * m->across;
  return ends;
}

// ΔM of the printed numbers {H kN, e m[, φ degrees]}: -H·e·[cos(φ/2)]/2 of
// the right end's share (sign -1), +H·e·[cos(φ/2)]/2 of the left one's, kNm.
struct ShareLine {
  double sign;
  bool spatial;
};
static double Eccentricity_Share(const double* x, const void* data) {
  const ShareLine* line = static_cast<const ShareLine*>(data);
  return line->sign * x[0] * x[1] * (line->spatial ? Cos_Degrees(x[2] / 2.0) : 1.0) / 2.0;
}

// The part across the joint's plane of the same numbers: ±H·e·sin(φ/2)/2.
static double Eccentricity_Across(const double* x, const void* data) {
  const ShareLine* line = static_cast<const ShareLine*>(data);
  return line->sign * x[0] * x[1] * Sin_Degrees(x[2] / 2.0) / 2.0;
}

static double Sum_Of_Two(const double* x, const void*) { return x[0] + x[1]; }

// "-H·e·cos(φ/2)/2 = -200.00·0.0400·cos(60.00°/2)/2" of a share with the
// numbers x {H, e, φ} (φ and its factor f, "cos" or "sin", of a spatial
// joint only, φ given); a negative number after a sign or a dot stands in
// brackets.
static void Print_Share_Formula(OLIFile* file, const FormulaNumber x[3], bool right, const char* f) {
  const char* dot = OLI_Mult_Dot;
  const char* sign = right ? "-" : "";
  const bool spatial = x[2].value > 0.0;
  Write_OLI_Text(file, "%sH%se", sign, dot);
  if (spatial) Write_OLI_Text(file, "%s%s(" OLI_PHI "/2)"_cp, dot, f);
  Write_OLI_Text(file, "/2 = %s", sign);
  Write_OLI_Text(file, right && x[0].text[0] == '-' ? "(%s)" : "%s", x[0].text);
  Write_OLI_Text(file, x[1].text[0] == '-' ? "%s(%s)" : "%s%s", dot, x[1].text);
  if (spatial) Write_OLI_Text(file, "%s%s(%s°/2)"_cp, dot, f, x[2].text);
  Write_OLI_Text(file, "/2");
}

// The governing end's share of the eccentricity moment and the M0,Ed it
// makes, from level 2 after the line of H:
//   "Exzentrizitätsmoment: H = -(N1,Ed·cos(θ1)-N2,Ed·cos(θ2)) = ... = 200.00 kN"
//   "Anteil Gurtende rechts: ΔM = -H·e/2 = -200.00·0.0400/2 = -4.00 kNm  ⇒
//    M0,Ed = M0r,Ed+ΔM = -98.00-4.00 = -102.00 kNm"
// (a spatial joint "·cos(φ/2)" after e, with φ), at level 1 the second
// line alone with H's number; a spatial KT joint's part across its plane
// follows on a line of its own.  M0 is the end's own moment.
static void Print_Eccentricity_Moment(OLIFile* file, int level, const EccentricityMoment* m, bool right, double M0) {
  Write_OLI_Text(file, "%sExzentrizitätsmoment%s"_cp, OLI_Indent_Prefix, level >= 2 ? ": " : ", ");
  const FormulaNumber H = Print_Brace_Resultant(level >= 2 ? file : nullptr, m->terms, m->count, m->H);
  if (level >= 2) Write_OLI_Text(file, ",  ");
  const ShareLine line = {right ? -1.0 : 1.0, m->phi > 0.0};
  const int count = line.spatial ? 3 : 2;
  FormulaNumber x[3] = {H, {m->e * 0.001, 4, {}}, {m->phi, 2, {}}};
  x[0].decimals = Count_Printed_Decimals(H.text);
  const double share = line.sign * 0.5 * m->in_plane;
  FormulaNumber dM = {share * 1e-6, 2, {}};
  Format_Formula_Numbers(x, count, &dM, Eccentricity_Share, &line);
  Write_OLI_Text(file, "Anteil Gurtende %s: " OLI_DELTA "M = "_cp, right ? "rechts" : "links");
  Print_Share_Formula(file, x, right, "cos");
  FormulaNumber sum[2] = {{M0 * 1e-6, 2, {}}, dM}, total = {(M0 + share) * 1e-6, 2, {}};
  Format_Formula_Numbers(sum, 2, &total, Sum_Of_Two, nullptr);
  Write_OLI_Text(file, " = %s kNm  " CT_ARROW "  M╬\\0,Ed╬r = M╬\\0%c,Ed╬r+" OLI_DELTA "M = %s%s%s = %s kNm\n"_cp,
                 dM.text, right ? 'r' : 'l', sum[0].text, sum[1].text[0] == '-' ? "" : "+", sum[1].text, total.text);
  if (m->across == 0.0) return;
  FormulaNumber y[3] = {H, {m->e * 0.001, 4, {}}, {m->phi, 2, {}}};
  y[0].decimals = x[0].decimals;
  FormulaNumber z = {line.sign * 0.5 * m->across * 1e-6, 2, {}};
  Format_Formula_Numbers(y, 3, &z, Eccentricity_Across, &line);
  Write_OLI_Text(file, "%squer zur Ebene der Streben 1 und 2: " OLI_DELTA "M╬\\z╬r = "_cp, OLI_Indent_Prefix);
  Print_Share_Formula(file, y, right, "sin");
  Write_OLI_Text(file, " = %s kNm\n", z.text);
}

// Whether the joint has load row and result row load_case.
static bool Has_Load_Case(const JointRecord* joint, int load_case) {
  return joint->loads && joint->results && load_case >= 0 && load_case < joint->loadCount &&
         load_case < joint->resultCount;
}

// The chord's forces of the row at its governing end (1 right, -1 left, 0
// a tie: JointResultRecord chordEnd), with no shear and no gap section:
// the whole joint's row forms that after them.
static void Set_Chord_End_Forces(JointResultRecord* row, int end, double N0, double M0) {
  row->chordEnd = end, row->chordEndFormed = 1;
  row->value[RESULT_N0_ED] = N0;
  row->value[RESULT_M0_ED] = M0;
  row->value[RESULT_V0_ED] = 0.0;
  row->value[RESULT_GAP_N0_ED] = row->value[RESULT_GAP_M0_ED] = row->value[RESULT_GAP_V0_ED] = 0.0;
  row->gapVz = row->gapVy = row->gapMz = 0.0;
}

// The values of a load row that a partial computation takes: those both
// its own type and the whole joint's take.
static int Part_Load_Values(const JointRecord* part, const JointGeometryRecord* whole) {
  return Get_Joint_Load_Values(&part->geometry) & Get_Joint_Load_Values(whole);
}

// The design forces of the joint's row with the values `taken` of its load
// row (JointLoadValue bits), its chord as the joint of geometry `whole`
// loads it; the gap section where gap is set (the whole joint's row: no
// partial computation checks it).
static void Set_Taken_Design_Forces(JointRecord* joint, const JointGeometryRecord* whole, int load_case, int taken,
                                    bool gap, OLIFile* file, int level) {
  if (!joint || joint->geometry.jointType == JOINT_RE || !Has_Load_Case(joint, load_case)) return;
  const LoadCaseRow* load = &joint->loads[load_case];
  JointResultRecord* row = &joint->results[load_case];
  const ProfileRecord* chord = &joint->geometry.chord;

  // Each chord end carries its own moment and its share of the
  // eccentricity moment: the end that governs is chosen with them.
  const EccentricityMoment m = Calc_Eccentricity_Moment(joint, whole, load);
  const ChordEndMoments ends = Get_Chord_End_Moments(load, &m);
  const int end = Compare_Chord_Ends(chord, load, ends.M);
  const bool right_governs = end == 1;
  Set_Chord_End_Forces(row, end, right_governs ? load->N0r : load->N0l, right_governs ? load->M0r : load->M0l);
  Set_Brace_Forces(load, row, taken);
  if (gap && Has_Gap_Section(whole)) Set_Gap_Section_Forces(joint, whole, load, &ends, row);
  const bool printed = file && level >= 1;
  if (printed) Print_Design_Forces(row, joint->loadUnit, file);
  if (!m.present) return;
  if (printed) Print_Eccentricity_Moment(file, level, &m, right_governs, row->value[RESULT_M0_ED]);
  row->value[RESULT_M0_ED] = ends.M[right_governs ? 1 : 0];
}

void Set_Load_Case_Design_Forces(JointRecord* joint, int load_case, OLIFile* file, int level) {
  if (!joint) return;
  Set_Taken_Design_Forces(joint, &joint->geometry, load_case, Get_Joint_Load_Values(&joint->geometry), true, file,
                          level);
}

void Set_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, int load_case, OLIFile* file,
                            int level) {
  if (!part || !whole) return;
  Set_Taken_Design_Forces(part, whole, load_case, Part_Load_Values(part, whole), false, file, level);
}

bool Take_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, const JointResultRecord* formed,
                             int load_case) {
  if (!part || !whole || !formed || !formed->chordEndFormed) return false;
  if (part->geometry.jointType == JOINT_RE || whole->jointType == JOINT_RE) return false;
  if (!Has_Load_Case(part, load_case)) return false;
  JointResultRecord* row = &part->results[load_case];
#ifdef HP_DEBUG_CHECKS
  // The debug builds form the part's forces as well and hold the two to
  // each other, bit for bit.
  Set_Part_Design_Forces(part, whole, load_case, nullptr, 0);
  const JointResultRecord formed_here = *row;
#endif
  // The whole joint's governing end and its moment with its share of the
  // eccentricity moment, formed of the same load row, chord and switch;
  // no gap section; the brace forces the part takes of them.
  Set_Chord_End_Forces(row, formed->chordEnd, formed->value[RESULT_N0_ED], formed->value[RESULT_M0_ED]);
  Set_Brace_Forces(&part->loads[load_case], row, Part_Load_Values(part, whole));
#ifdef HP_DEBUG_CHECKS
  assert(std::memcmp(&formed_here, row, sizeof *row) == 0);
#endif
  return true;
}

/* ---- print line ---- */

// The symbol of value `format` of brace position k, by the number it prints.
static const char* Brace_Symbol(char* symbol, size_t size, const char* format, const int* numbers, int k) {
  std::snprintf(symbol, size, format, numbers[k]);
  return symbol;
}

// The paragraph with the brace forces and moments named by numbers[k] of
// brace position k.
static void Print_Numbered_Design_Forces(const JointResultRecord* row, const int* numbers, int unit,
                                         OLIFile* file) {
  double force, moment;
  Get_Display_Unit_Factors(unit, &force, &moment);
  const char* force_unit = unit == 0 || unit == 1 ? " kN" : unit == 2 ? " N" : "";
  const char* moment_unit = unit == 0 ? " kNm" : unit == 1 ? " kNcm" : unit == 2 ? " Nm" : "";
  char brace[5][32];
  const struct {
    int field;
    const char* symbol;
    bool is_moment;
  } values[] = {
      {RESULT_N0_ED, "N╬\\0,Ed╬r"_cp, false},
      {RESULT_M0_ED, "M╬\\0,Ed╬r"_cp, true},
      {RESULT_V0_ED, "V╬\\0,Ed╬r"_cp, false},
      {RESULT_N_ED, Brace_Symbol(brace[0], sizeof brace[0], "N╬\\%d,Ed╬r"_cp, numbers, 0), false},
      {RESULT_MIP1_ED, Brace_Symbol(brace[1], sizeof brace[1], "M╬\\ip,%d,Ed╬r"_cp, numbers, 0), true},
      {RESULT_MOP1_ED, Brace_Symbol(brace[2], sizeof brace[2], "M╬\\op,%d,Ed╬r"_cp, numbers, 0), true},
      {RESULT_N_ED + 1, Brace_Symbol(brace[3], sizeof brace[3], "N╬\\%d,Ed╬r"_cp, numbers, 1), false},
      {RESULT_N_ED + 2, Brace_Symbol(brace[4], sizeof brace[4], "N╬\\%d,Ed╬r"_cp, numbers, 2), false},
  };
  const double tab = 1.5;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Write_OLI_Text(file, "%sBemessungsgrößen: "_cp, OLI_Indent_Prefix);
  int printed = 0;
  bool line_broken = false;
  const char* separator = "";
  for (const auto& v : values) {
    const double value = row->value[v.field];
    if (std::fabs(value) <= 10.0) continue;
    Write_OLI_Text(file, "%s%s = %.2lf%s", separator, v.symbol,
                   value * (v.is_moment ? moment : force), v.is_moment ? moment_unit : force_unit);
    separator = ",  ";
    line_broken = false;
    if (++printed == 4 && v.field != RESULT_N_ED + 2) {  // at most four values on the first line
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

void Print_Design_Forces(const JointResultRecord* row, int unit, OLIFile* file) {
  if (!file || !row) return;
  static const int own[JOINT_BRACES] = {1, 2, 3};
  Print_Numbered_Design_Forces(row, own, unit, file);
}

void Print_Brace_Design_Forces(const JointGeometryRecord* g, const JointResultRecord* row, int unit,
                               OLIFile* file) {
  if (!file || !row || !g) return;
  int numbers[JOINT_BRACES];
  for (int k = 0; k < JOINT_BRACES; ++k) numbers[k] = Get_Printed_Brace_Number(g, k);
  Print_Numbered_Design_Forces(row, numbers, unit, file);
}

/* ---- copies, folding and merging ---- */

void Copy_Result_Design_Forces(const JointRecord* from, JointRecord* to) {
  if (!from || !to || !from->results || !to->results) return;
  if (from->resultCount <= 0 || from->resultCount != to->resultCount) return;
  static const int chord_fields[] = {RESULT_N0_ED,     RESULT_M0_ED,     RESULT_V0_ED,
                                     RESULT_MIP1_ED,   RESULT_MOP1_ED,   RESULT_GAP_N0_ED,
                                     RESULT_GAP_M0_ED, RESULT_GAP_V0_ED};
  int braces = to->geometry.braceCount;
  if (braces > JOINT_BRACES) braces = JOINT_BRACES;
  for (int i = 0; i < from->resultCount; ++i) {
    const JointResultRecord* a = &from->results[i];
    JointResultRecord* b = &to->results[i];
    for (int field : chord_fields) b->value[field] = a->value[field];
    b->gapVz = a->gapVz, b->gapVy = a->gapVy;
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

void Merge_Brace_Results_Max(const JointResultRecord* from, int k, JointResultRecord* into) {
  if (!from || !into || k < 0 || k >= JOINT_BRACES) return;
  for (int mode : BRACE_MODES) Raise_Joint_Utilisation(&into->value[mode + k], from->value[mode]);
  Raise_Joint_Utilisation(&into->value[RESULT_U_BRACE_TOTAL + k], from->value[RESULT_U_BRACE_TOTAL]);
  for (int field : CHORD_CHECKS) Raise_Joint_Utilisation(&into->value[field], from->value[field]);
  Raise_Joint_Utilisation(&into->value[RESULT_U_TOTAL], from->value[RESULT_U_TOTAL]);
}
