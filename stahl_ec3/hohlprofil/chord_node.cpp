// The statics of the node: the chord's forces at its ends and between the
// braces, the eccentricity moment, and the sections the checks take.
#include "stahl_ec3/hohlprofil/chord_node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/profil.h"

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

double Larger_In_Magnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

bool Has_Gap_Section(const JointGeometryRecord* g) {
  assert(g);
  return (g->jointType == JOINT_KN || g->jointType == JOINT_KT) && !Is_Overlap_Gap(g->gap);
}

// The lever e of the braces' forces about the chord's axis where the
// joint puts a moment on its chord: a K or KT joint with an eccentricity,
// the moment not switched off; else 0.
static double Eccentricity_Lever(const JointRecord* joint, const JointGeometryRecord* whole) {
  if (whole->jointType != JOINT_KN && whole->jointType != JOINT_KT) return 0.0;
  if (joint->noEccentricityMoment || std::fabs(whole->eccentricity) <= 0.001) return 0.0;
  return whole->eccentricity;
}

EccentricityMoment Calc_Eccentricity_Moment(const JointRecord* joint, const JointGeometryRecord* whole,
                                            const LoadCaseRow* load) {
  assert(joint && whole && load);
  // Field by field: the terms are set only as far as count goes, and most
  // joints have no moment to form at all.
  EccentricityMoment m;
  m.present = false;
  m.count = 0;
  m.H = m.phi = m.in_plane = m.across = 0.0;
  m.e = Eccentricity_Lever(joint, whole);
  if (m.e == 0.0) return m;
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  m.count = Get_Chord_Brace_Terms(whole, N, m.terms);
  m.H = -Sum_Prestress_Terms(m.terms, m.count);
  if (!(std::fabs(m.H) > 0.001)) return m;  // the braces' components cancel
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

// Which shear section [0] or [1] uses more of the chord: by the larger
// (Vz/A_z)² + (Vy/A_y)², the first on a tie; by the larger resultant where
// an area is missing (the check then says V_pl is not determinable).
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

/* ---- stresses ---- */

// The section values of the chord that its sections' stresses take, formed
// once for a node: the area, the elastic moduli of the fibre a positive
// and a negative moment compresses about the axis the joint bends the
// chord about, and the one across the joint's plane; 0 where a section
// value is missing (its term then does not count; the data check refuses
// such a chord before any load combination).
//   A hollow or I-section chord bends about its strong axis: a positive
// moment compresses its top, the face under the braces, z_s from the
// centroid, a negative one its bottom, h - z_s from it, W = I_y/z_s or
// I_y/(h - z_s); the two differ where the flanges do (a welded I with a
// narrow top flange).  A channel chord carries its braces on its web and
// bends about the axis parallel to it: a positive moment compresses the
// web's back, e = -y_s from the centroid, a negative one the flange tips,
// b - e from it, W = I_z/e or I_z/(b - e).  W_z = I_z/(-y_s) of the walls
// across the joint's plane.
struct ChordModuli {
  double A, W_pos, W_neg, Wz;
  bool round;  // a tube: its two moments act as one
};

static double Modulus(double I, double fibre) { return fibre > 0.0 ? I / fibre : 0.0; }

static ChordModuli Chord_Moduli(const ProfileRecord* chord) {
  ChordModuli m = {chord->A > 0.0 ? chord->A : 0.0, 0.0, 0.0, 0.0, chord->type == PROFILE_CHS};
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, chord->type)) {
    const double e = -chord->y_s;
    m.W_pos = Modulus(chord->I_z, e), m.W_neg = Modulus(chord->I_z, chord->b_fo - e);
    return m;  // a channel carries no moment across the plane
  }
  if (chord->z_s > 0.0) m.W_pos = Modulus(chord->I_y, chord->z_s), m.W_neg = Modulus(chord->I_y, chord->h - chord->z_s);
  m.Wz = Modulus(chord->I_z, -chord->y_s);
  return m;
}

// |M|/W of a section's moments at the fibre that M compresses (of M's
// sign); a term whose modulus is missing does not count.
static double Moment_Stress(const ChordModuli* m, double M, double Mz) {
  if (M == 0.0 && Mz == 0.0) return 0.0;  // no moment: no modulus to form
  const double W = M >= 0.0 ? m->W_pos : m->W_neg;
  if (m->round) return W > 0.0 ? std::hypot(M, Mz) / W : 0.0;
  return (W > 0.0 ? std::fabs(M) / W : 0.0) + (Mz != 0.0 && m->Wz > 0.0 ? std::fabs(Mz) / m->Wz : 0.0);
}

// The stresses of a section's extreme fibres in the joint's plane (the
// moment across adds at both), tension positive: the one its moments
// compress and the one they stretch.
struct FibreStresses {
  double pressed, stretched;
};

static FibreStresses Section_Fibres(const ChordModuli* m, const ChordSectionForces* s) {
  const double sigma_N = m->A > 0.0 ? s->N / m->A : 0.0;
  return {sigma_N - Moment_Stress(m, s->M, s->Mz), sigma_N + Moment_Stress(m, -s->M, s->Mz)};
}

// Whether stress a exceeds stress b by more than the rounding of the
// section values (a symmetric section's centroid may lie 1e-14 mm off its
// middle): two sections stressed alike are a tie, whichever moduli their
// moments' signs take.
static bool Exceeds(double a, double b) {
  const double fa = std::fabs(a), fb = std::fabs(b);
  const double size = fa > fb ? fa : fb;
  return a - b > 1e-9 * (size > 1.0 ? size : 1.0);
}

// Of the sections from..to-1 the one whose stress (the fibre its moments
// compress) is the smallest, the most compressed, or where every one is in
// tension the largest; the first on a tie.
static int Most_Stressed_Section(const FibreStresses* f, int from, int to) {
  bool tension = true;
  for (int k = from; k < to; ++k) tension = tension && f[k].pressed > -0.001;
  int best = from;
  for (int k = from + 1; k < to; ++k)
    if (tension ? Exceeds(f[k].pressed, f[best].pressed) : Exceeds(f[best].pressed, f[k].pressed)) best = k;
  return best;
}

/* ---- the node ---- */

// The sections between the braces of a K or KT joint with a gap: their
// axial forces and shears as the gap's checks form them, their moments
// from the end each is taken from.  t[k] is e·N_k·cos θ_k of entered brace
// k.
static void Form_Inner_Sections(const JointGeometryRecord* whole, const LoadCaseRow* load, double e,
                                ChordNodeRecord* node) {
  const ChordSectionForces& left = node->section[CHORD_LEFT_END];
  const ChordSectionForces& right = node->section[CHORD_RIGHT_END];
  ChordSectionForces* inner = &node->section[CHORD_INNER];
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  // Entered brace k stands in position p of the geometry.
  auto angle = [&](int k) { return whole->braces[whole->bracesExchanged && k < 2 ? 1 - k : k].angle; };
  double t[JOINT_BRACES];
  for (int k = 0; k < JOINT_BRACES; ++k) t[k] = e != 0.0 ? e * N[k] * Cos_Degrees(angle(k)) : 0.0;
  if (whole->spatial) {
    const SpatialGapSection s = Calc_Spatial_Gap_Section(whole, load);
    // A K joint's two planes put their braces' moments into the joint's
    // plane by cos(φ/2) each; the one plane of braces 1 and 2 of a KT joint
    // puts them there by cos(φ/2) and across it by sin(φ/2).
    const double c = Cos_Degrees(whole->spatialAngle / 2.0), sn = Sin_Degrees(whole->spatialAngle / 2.0);
    const double in = s.planes * c, across = s.planes == 1 ? sn : 0.0;
    inner[0] = {s.N[0], left.M + in * t[0], left.Mz + across * t[0], s.Vz[0], s.Vy[0]};
    inner[1] = {s.N[1], right.M + in * t[1], right.Mz + across * t[1], s.Vz[1], s.Vy[1]};
    node->count = CHORD_INNER + 2;
    node->gapSection = {s.N_gap, 0.0, 0.0, s.Vz_gap, s.Vy_gap};
    node->gapV = s.V_gap;
    return;
  }
  const bool kt = Has_Gap_Middle_Brace(whole);
  GapForce f{};
  f.count = kt ? 4 : 2;
  f.planes = 1;
  f.end[0] = load->N0l, f.end[1] = load->N0r;
  double sine[JOINT_BRACES] = {0.0, 0.0, 0.0};
  for (int k = 0; k < (kt ? 3 : 2); ++k) {
    f.brace[k] = N[k], f.angle[k] = angle(k);
    sine[k] = Sin_Degrees(f.angle[k]);
  }
  Form_Gap_Force_Sections(&f);
  const GapShear v = Form_Gap_Shear(load->V0l, load->V0r, f.brace, sine, kt);
  assert(v.count == f.count);
  // From the left past brace 1 (and brace 3), from the right past brace 2
  // (and back past brace 3, which leans like brace 1).
  const double M_kt[4] = {left.M + t[0], left.M + t[0] + t[2], right.M + t[1] - t[2], right.M + t[1]};
  const double M_k[2] = {left.M + t[0], right.M + t[1]};
  const double* M = kt ? M_kt : M_k;
  for (int k = 0; k < f.count; ++k) inner[k] = {f.section[k], M[k], 0.0, v.section[k], 0.0};
  node->count = CHORD_INNER + f.count;
  node->fourInner = kt;
  node->gapSection = {f.N, 0.0, 0.0, v.V, 0.0};
  node->gapV = v.V;
}

int Form_Chord_Node(const JointRecord* joint, const JointGeometryRecord* whole, const LoadCaseRow* load,
                    ChordNodeRecord* node, EccentricityMoment* m) {
  assert(joint && whole && load && node && m);
  *m = Calc_Eccentricity_Moment(joint, whole, load);
  *node = ChordNodeRecord{};
  node->ownM[0] = load->M0l, node->ownM[1] = load->M0r;
  // Each end takes its own moment and its share of the eccentricity
  // moment: half the jump each, the parts across the plane likewise.
  const double in = m->present ? 0.5 * m->in_plane : 0.0, across = m->present ? 0.5 * m->across : 0.0;
  node->section[CHORD_LEFT_END] = {load->N0l, load->M0l + in, across, load->V0l, 0.0};
  node->section[CHORD_RIGHT_END] = {load->N0r, load->M0r - in, -across, load->V0r, 0.0};
  node->count = 2;
  node->gap = -1;
  if (Has_Gap_Section(whole)) Form_Inner_Sections(whole, load, m->e, node);
  // Each section's fibres, once: the end that governs, the section of the
  // largest compressive stress, the one stretched most and the one the gap
  // takes are chosen of them.
  const ChordModuli moduli = Chord_Moduli(&joint->geometry.chord);
  FibreStresses f[CHORD_NODE_SECTIONS];
  for (int k = 0; k < node->count; ++k) f[k] = Section_Fibres(&moduli, &node->section[k]);
  const int end = Most_Stressed_Section(f, CHORD_LEFT_END, CHORD_INNER);
  const bool tie = !Exceeds(f[CHORD_LEFT_END].pressed, f[CHORD_RIGHT_END].pressed) &&
                   !Exceeds(f[CHORD_RIGHT_END].pressed, f[CHORD_LEFT_END].pressed);
  node->stress = Most_Stressed_Section(f, CHORD_LEFT_END, node->count);
  // The section in tension that the chord's tension stretches most: a
  // chord's stress function weakens under tension as well.
  node->tension = -1;
  for (int k = 0; k < node->count; ++k)
    if (node->section[k].N > 0.0 && (node->tension < 0 || Exceeds(f[k].stretched, f[node->tension].stretched)))
      node->tension = k;
  if (node->tension == node->stress) node->tension = -1;
  // The gap: the section between the braces whose most stressed fibre is
  // stressed most.
  double most = -1.0;
  for (int k = CHORD_INNER; k < node->count; ++k) {
    const double a = std::fabs(f[k].pressed), b = std::fabs(f[k].stretched), u = a > b ? a : b;
    if (node->gap < 0 || Exceeds(u, most)) node->gap = k, most = u;
  }
  if (node->gap >= 0) {
    node->gapSection.M = node->section[node->gap].M;
    node->gapSection.Mz = node->section[node->gap].Mz;
  }
  return tie ? 0 : end == CHORD_RIGHT_END ? 1 : -1;
}

/* ---- the readers ---- */

ChordSectionForces Get_Chord_Stress_Section(const JointResultRecord* row, int* section) {
  assert(row);
  const ChordNodeRecord* node = &row->node;
  if (node->count > 0) {
    assert(node->stress >= 0 && node->stress < node->count);
    if (section) *section = node->stress;
    return node->section[node->stress];
  }
  if (section) *section = -1;
  return {row->value[RESULT_N0_ED], row->value[RESULT_M0_ED], 0.0, row->value[RESULT_V0_ED], 0.0};
}

// The node's index of the governing end.
static int Governing_End_Section(const JointResultRecord* row) {
  return row->chordEnd == 1 ? CHORD_RIGHT_END : CHORD_LEFT_END;
}

double Get_Chord_Own_Moment(const JointResultRecord* row, char* end) {
  assert(row);
  if (end) *end = 0;
  if (row->node.count <= 0) return row->value[RESULT_M0_ED];
  const int s = Governing_End_Section(row);
  const double M = row->node.ownM[s];
  if (end && M != row->node.section[s].M) *end = s == CHORD_RIGHT_END ? 'r' : 'l';
  return M;
}

bool Get_Chord_Tension_Section(const JointResultRecord* row, ChordSectionForces* forces, int* section) {
  assert(row && forces && section);
  const ChordNodeRecord* node = &row->node;
  if (node->count <= 0 || node->tension < 0) return false;
  assert(node->tension < node->count);
  *section = node->tension;
  *forces = node->section[node->tension];
  return true;
}

bool Is_Design_Forces_Section(const JointResultRecord* row, int s) {
  assert(row);
  return s < 0 || (row->node.count > 0 && s == Governing_End_Section(row));
}

const char* Get_Chord_Node_Section_Name(const ChordNodeRecord* node, int s) {
  assert(node);
  static const char* const ends[2] = {"Gurtende links", "Gurtende rechts"};
  static const char* const two[2] = {"Spalt neben Strebe 1", "Spalt neben Strebe 2"};
  static const char* const four[4] = {"Spalt zwischen Strebe 1 und 3 (von links)",
                                      "Spalt zwischen Strebe 3 und 2 (von links)",
                                      "Spalt zwischen Strebe 1 und 3 (von rechts)",
                                      "Spalt zwischen Strebe 3 und 2 (von rechts)"};
  if (s < CHORD_INNER) return ends[s == CHORD_RIGHT_END ? 1 : 0];
  const int k = s - CHORD_INNER;
  assert(k >= 0 && k < (node->fourInner ? 4 : 2));
  return node->fourInner ? four[k] : two[k];
}
