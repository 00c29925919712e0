// The statics of the node: the chord's forces at its ends and between the
// braces, the eccentricity moment, and the sections the checks take; the
// readers of the node's record and its comparison.  The gap section of a
// spatial joint is formed in spatial_gap_forces.cpp, the moments of the
// sections between the braces and their lines in chord_section_moments.cpp.
#include "stahl_ec3/hohlprofil/chord_node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "jovlib/limit_compare.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_node_intern.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/profil.h"

// The position of entered brace e: braces exchanged for the check stand in
// each other's positions and are given back as entered.
static int Entered_Position(const JointGeometryRecord* g, int e) { return g->bracesExchanged && e < 2 ? 1 - e : e; }

// The pattern of the terms of D of the joint of geometry g into the frame:
// each term's brace number, sign and cosine, and which of the load row's
// brace forces it takes.
static void Form_Term_Pattern(const JointGeometryRecord* g, ChordNodeFrame* fr) {
  int n = 0;
  const int count = Get_Braces_In_Use(g);
  // Each entered brace's number and cosine once.
  PrestressTerm brace[JOINT_BRACES];
  for (int e = 0; e < count; ++e)
    brace[e] = {Get_Printed_Brace_Number(g, Entered_Position(g, e)), 0.0, 0.0,
                Cos_Degrees(g->braces[Entered_Position(g, e)].angle)};
  auto add = [&](int e, double sign) {
    assert(n < JOINT_CHORD_BRACE_TERMS && e < count);
    fr->term[n] = brace[e];
    fr->term[n].sign = sign;
    fr->termBrace[n] = e;
    fr->termForce[n++] = Entered_Position(g, e);
  };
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
  fr->termCount = n;
}

// The terms of D of the frame with the brace forces N.
static int Frame_Terms(const ChordNodeFrame* fr, const double N[JOINT_BRACES], PrestressTerm terms[JOINT_CHORD_BRACE_TERMS]) {
  for (int t = 0; t < fr->termCount; ++t) {
    terms[t] = fr->term[t];
    terms[t].N = N[fr->termForce[t]];
  }
  return fr->termCount;
}

int Get_Chord_Brace_Terms(const JointGeometryRecord* g, const double N[JOINT_BRACES],
                          PrestressTerm terms[JOINT_CHORD_BRACE_TERMS]) {
  assert(g && N && terms);
  ChordNodeFrame fr;
  Form_Term_Pattern(g, &fr);
  return Frame_Terms(&fr, N, terms);
}

double Sum_Prestress_Terms(const PrestressTerm* terms, int count) {
  double D = 0.0;
  for (int i = 0; i < count; ++i) D += terms[i].sign * terms[i].N * terms[i].cosine;
  return D;
}

double Larger_In_Magnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

bool Has_Gap_Section(const JointGeometryRecord* g) {
  assert(g);
  // A DK joint's chord carries the braces of both faces between them,
  // also where they overlap: its check of the chord there is the joint's.
  if (g->jointType == JOINT_DK) return true;
  return (g->jointType == JOINT_KN || g->jointType == JOINT_KT) && !Is_Overlap_Gap(g->gap);
}

// The eccentricity moment of the frame whose terms of D are terms, into
// *m: the jump F·lever, F = -Σ ±N_i·u_i of the terms with the units
// `units` of their braces' levers (of braces that meet their cosines: F =
// H = -D); the terms are copied into it only where it is present, which
// its line prints.
static void Frame_Eccentricity_Moment(const ChordNodeFrame* fr, const PrestressTerm* terms,
                                      const double units[JOINT_BRACES], EccentricityMoment* m) {
  // Field by field: the terms are set only as far as count goes, and most
  // joints have no moment to form at all.
  m->present = false;
  m->count = 0;
  m->F = m->phi = m->in_plane = m->across = 0.0;
  m->levers = fr->levers;
  m->acrossLever = fr->acrossLever;
  if (m->levers.lever == 0.0 && m->acrossLever == 0.0) return;
  PrestressTerm unit[JOINT_CHORD_BRACE_TERMS];
  for (int k = 0; k < fr->jumpTerms; ++k) {
    unit[k] = terms[k];
    unit[k].cosine = units[fr->termBrace[k]];
  }
  m->F = -Sum_Prestress_Terms(unit, fr->jumpTerms);
  if (!Has_Force(m->F)) return;  // the braces' components cancel
  m->count = fr->jumpTerms;
  for (int k = 0; k < fr->jumpTerms; ++k) m->terms[k] = unit[k];
  m->phi = fr->phi;
  m->in_plane = m->F * m->levers.lever * fr->inShare;
  m->across = m->F * m->acrossLever * fr->acrossShare;
  m->present = true;
}

int Get_Eccentricity_Limit_Side(const JointGeometryRecord* g) { return Get_Face_Eccentricity_Limit_Side(g, 0); }

int Get_Face_Eccentricity_Limit_Side(const JointGeometryRecord* g, int face) {
  assert(g);
  if (g->eccentricity == 0.0 && Are_Braces_Parallel(g)) return 1;  // axes that never meet (the record keeps e = 0)
  // The depth of the face's plane: the other side of a rectangular chord
  // for its other face.
  const bool other = face == 1 && Has_Other_Face_Node(g);
  const double h0 = other ? Get_Member_Width(&g->chord, 0, g->chordTurned)
                          : Get_Member_Height(&g->chord, 0, g->chordTurned);
  const double ratio = h0 > 0.0 ? Get_Face_Eccentricity(g, face) / h0 : NAN;
  // A ratio that is no number (a chord without depth, which the data
  // check refuses) stands outside: the moment then counts.
  if (Compare_To_Limit(ratio, 0.25) == LIMIT_ABOVE || !std::isfinite(ratio)) return 1;
  return Compare_To_Limit(ratio, -0.55) == LIMIT_BELOW ? -1 : 0;
}

/* ---- stresses ---- */

// The chord's moduli of the frame (ChordModuli).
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
  const double d = a - b;
  if (!(d > 0.0)) return false;  // most comparisons end here
  const double fa = std::fabs(a), fb = std::fabs(b);
  const double size = fa > fb ? fa : fb;
  return d > 1e-9 * (size > 1.0 ? size : 1.0);
}

// Of the sections from..to-1 the one whose stress (the fibre its moments
// compress) is the smallest, the most compressed, or where every one is in
// tension (tension set) the largest; the first on a tie.
static int Most_Stressed_Section(const FibreStresses* f, int from, int to, bool tension) {
  int best = from;
  for (int k = from + 1; k < to; ++k)
    if (tension ? Exceeds(f[k].pressed, f[best].pressed) : Exceeds(f[best].pressed, f[k].pressed)) best = k;
  return best;
}

/* ---- the node ---- */

int Get_Gap_Section_End(const ChordNodeRecord* node, int s) {
  const int k = s - CHORD_INNER;
  return (node->fourInner ? k < 2 : k == 0) ? CHORD_LEFT_END : CHORD_RIGHT_END;
}

/* ---- the frame and the node of a combination ---- */

void Form_Chord_Node_Frame(const JointRecord* joint, const JointGeometryRecord* whole, ChordNodeFrame* fr) {
  assert(joint && whole && fr);
  fr->whole = whole;
  Form_Term_Pattern(whole, fr);
  // The levers of the braces' moments about the foot of the node and how
  // they reach the joint's plane: a spatial joint's planes stand at φ/2 to
  // it on a tube, each on a face of its own of a box.
  const bool moment_on = !joint->noEccentricityMoment;
  fr->levers = Get_Node_Levers(whole, moment_on);
  fr->planes = whole->jointType == JOINT_DK || (whole->spatial && whole->jointType == JOINT_KN) ? 2 : 1;
  fr->jumpTerms = fr->termCount;
  fr->inShare = 1.0;
  fr->acrossShare = fr->acrossLever = 0.0;
  fr->phi = 0.0;
  fr->inFactor = 1.0;
  fr->acrossFactor = fr->nodePhi = 0.0;
  const bool kt = whole->jointType == JOINT_KT;
  if (whole->spatial && (kt || whole->jointType == JOINT_KN) && whole->chordKind == MEMBER_RHS) {
    // Each plane on a face of its own, bending the box about the axis
    // along it, with its own braces and its own e: a K joint's second
    // plane across the joint's plane (its braces, the terms' second half,
    // are the first plane's again); a KT joint's brace 3 bends nothing.
    if (!kt) {
      fr->jumpTerms = fr->termCount / 2;
      if (moment_on) {
        const double e = Get_Face_Eccentricity(whole, 1);
        fr->acrossLever = fr->levers.parallel ? fr->levers.lever : std::fabs(e) <= 0.001 ? 0.0 : e;
      }
      fr->acrossShare = fr->acrossFactor = 1.0;
    }
  } else if (whole->spatial && whole->jointType != JOINT_DK) {
    // A tube's planes stand at φ/2 to the joint's plane: of a K joint's two
    // planes the parts across cancel.
    fr->phi = fr->nodePhi = whole->spatialAngle;
    const double c = Cos_Degrees(whole->spatialAngle / 2.0), sn = Sin_Degrees(whole->spatialAngle / 2.0);
    fr->inShare = c;
    fr->inFactor = kt ? c : 2.0 * c;
    if (kt) {
      fr->acrossLever = fr->levers.lever;
      fr->acrossShare = fr->acrossFactor = sn;
    }
  }
  // Each brace's unit where the braces have levers: the joint puts an
  // eccentricity moment on its chord.
  const int braces = fr->levers.lever != 0.0 || fr->acrossLever != 0.0 ? Get_Braces_In_Use(whole) : 0;
  for (int k = 0; k < JOINT_BRACES; ++k)
    fr->unit[k] = k < braces ? Get_Lever_Unit(&fr->levers, whole->braces[Entered_Position(whole, k)].angle) : 0.0;
  fr->eccentricityOutside = fr->levers.lever != 0.0 ? Get_Eccentricity_Limit_Side(whole) : 0;
  // The gap's sections and the angles of the braces they pass, entered
  // brace k in position p of the geometry.
  fr->gapKind = !Has_Gap_Section(whole)                          ? CHORD_GAP_NONE
                : whole->jointType == JOINT_DK                   ? CHORD_GAP_DK
                : whole->spatial                                 ? CHORD_GAP_SPATIAL
                                                                 : CHORD_GAP_PLANE;
  fr->kt = Has_Gap_Middle_Brace(whole);
  // Each plane of a spatial K joint, and a spatial KT joint's braces 1 and
  // 2, are the K joint of their own plane: its gap takes their sections
  // alone, with the part of the chord's shear in that plane, V0·cos(φ/2)
  // (brace 3 and the part across are the spatial gap section's).  Taken
  // whole, V0 lowered the shear where it opposes the braces'.
  fr->gapPhi = fr->gapKind == CHORD_GAP_SPATIAL ? whole->spatialAngle : 0.0;
  for (int k = 0; k < JOINT_BRACES; ++k) fr->angle[k] = fr->sine[k] = fr->cosine[k] = 0.0;
  if (fr->gapKind != CHORD_GAP_NONE)
    for (int k = 0; k < (fr->kt ? 3 : 2); ++k) {
      fr->angle[k] = whole->braces[Entered_Position(whole, k)].angle;
      fr->sine[k] = Sin_Degrees(fr->angle[k]);
      fr->cosine[k] = Cos_Degrees(fr->angle[k]);
    }
  // A plane on the chord's other face takes the chord's stresses as the
  // face of its first plane does.
  const ProfileRecord bent = Get_Bent_Chord(&joint->geometry);
  fr->moduli = Chord_Moduli(&bent);
}

// The gap's axial force and shear as the K joint's checks of the gap take
// them, from the load row and the frame's entered braces.
static void Form_Gap_Statics(const ChordNodeFrame* fr, const LoadCaseRow* load, ChordNodeRecord* node) {
  GapForce* f = &node->gapForce;
  *f = GapForce{};
  f->count = fr->kt ? 4 : 2;
  f->planes = fr->planes;
  f->end[0] = load->N0l, f->end[1] = load->N0r;
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  for (int k = 0; k < (fr->kt ? 3 : 2); ++k) f->brace[k] = N[k], f->angle[k] = fr->angle[k];
  Form_Gap_Force_Sections(f, fr->cosine);
  node->gapShear = Form_Gap_Shear(load->V0l, load->V0r, f->brace, fr->sine, fr->kt, fr->gapPhi);
  assert(node->gapShear.count == f->count);
}

// The sections between the braces of a joint with a gap section: their
// axial forces and shears as the gap's checks form them, their moments
// from the end each is taken from.
static void Form_Inner_Sections(const ChordNodeFrame* fr, const LoadCaseRow* load, ChordNodeRecord* node) {
  Form_Gap_Statics(fr, load, node);
  ChordSectionForces* inner = &node->section[CHORD_INNER];
  const GapForce& f = node->gapForce;
  const GapShear& v = node->gapShear;
  if (fr->gapKind == CHORD_GAP_SPATIAL) {
    // The chord carries the braces of both planes: its shear lies in the
    // bisector, and across it where a KT joint's one plane leans out of it.
    const SpatialGapSection s = Calc_Spatial_Gap_Section(fr->whole, load);
    for (int k = 0; k < 2; ++k) inner[k] = {s.N[k], 0.0, 0.0, s.Vz[k], s.Vy[k]};
    node->count = CHORD_INNER + 2;
    node->gapSection = {s.N_gap, 0.0, 0.0, s.Vz_gap, s.Vy_gap};
    node->gapV = s.V_gap;
  } else if (fr->gapKind == CHORD_GAP_DK) {
    // The mirrored braces' shears across the chord cancel: the chord keeps
    // its ends' shears between the faces' braces.
    inner[0] = {f.section[0], 0.0, 0.0, load->V0l, 0.0};
    inner[1] = {f.section[1], 0.0, 0.0, load->V0r, 0.0};
    node->count = CHORD_INNER + 2;
    const double V = Larger_In_Magnitude(load->V0l, load->V0r);
    node->gapSection = {f.N, 0.0, 0.0, V, 0.0};
    node->gapV = std::fabs(V);
  } else {
    for (int k = 0; k < f.count; ++k) inner[k] = {f.section[k], 0.0, 0.0, v.section[k], 0.0};
    node->count = CHORD_INNER + f.count;
    node->fourInner = f.count == 4;
    node->gapSection = {f.N, 0.0, 0.0, v.V, 0.0};
    node->gapV = v.V;
  }
  for (int s = CHORD_INNER; s < node->count; ++s) {
    if (node->lever == 0.0 && node->acrossLever == 0.0) {  // no lever: each section keeps the moments of the end it is taken from
      const ChordSectionForces& end = node->section[Get_Gap_Section_End(node, s)];
      node->section[s].M = end.M, node->section[s].Mz = end.Mz;
      continue;
    }
    GapMomentTerms t = Get_Gap_Moment_Terms(node, s, false);
    node->section[s].M = Sum_Gap_Moment_Terms(&t);
    if (node->acrossFactor == 0.0) continue;
    t = Get_Gap_Moment_Terms(node, s, true);
    node->section[s].Mz = Sum_Gap_Moment_Terms(&t);
  }
}

// The chord's ends of the load row with the eccentricity moment m: each
// end takes its own moment and its share of the jump, half each, the parts
// across the plane likewise.
static void Form_End_Sections(const LoadCaseRow* load, const EccentricityMoment* m, ChordSectionForces ends[2]) {
  const double in = m->present ? 0.5 * m->in_plane : 0.0, across = m->present ? 0.5 * m->across : 0.0;
  ends[CHORD_LEFT_END] = {load->N0l, load->M0l + in, across, load->V0l, 0.0};
  ends[CHORD_RIGHT_END] = {load->N0r, load->M0r - in, -across, load->V0r, 0.0};
}

// How hard the ends of a candidate statics stress the chord: the largest
// stress in magnitude of their extreme fibres.
static double Ends_Stress(const ChordNodeFrame* fr, const ChordSectionForces ends[2]) {
  double most = 0.0;
  for (int k = 0; k < 2; ++k) {
    const FibreStresses f = Section_Fibres(&fr->moduli, &ends[k]);
    most = std::fmax(most, std::fmax(std::fabs(f.pressed), std::fabs(f.stretched)));
  }
  return most;
}

// The one-sided limit of braces 1 and 2 standing parallel whose node's foot
// stands on entered brace foot's (0 or 1) crossing of the chord's axis
// (node_levers.h): the braces' units into units (the foot's 0) and the
// jump into *m.
static void Parallel_Limit(const ChordNodeFrame* fr, const PrestressTerm* terms, int foot,
                           double units[JOINT_BRACES], EccentricityMoment* m) {
  for (int k = 0; k < JOINT_BRACES; ++k) units[k] = k == foot ? 0.0 : fr->unit[k];
  Frame_Eccentricity_Moment(fr, terms, units, m);
}

// Of braces 1 and 2 standing parallel, the entered brace (0 or 1) on whose
// crossing the node's foot stands by the forces alone: the limit whose
// chord ends are the more stressed; where the ends are stressed alike, the
// larger jump; where the jumps are alike as well, the foot on the brace
// whose component across the chord (N_i·sin θ_i, with its sign) is the
// smaller.  A rule of the forces and not of the braces' numbers, which the
// same joint entered the other way round meets alike.  The proof takes it
// where both limits end with the same utilisation.
static int Parallel_Foot_By_Forces(const ChordNodeFrame* fr, const PrestressTerm* terms, const LoadCaseRow* load) {
  EccentricityMoment limit[2];
  double stress[2], component[2];
  const double N[2] = {load->N1, load->N2};
  for (int foot = 0; foot < 2; ++foot) {
    double u[JOINT_BRACES];
    Parallel_Limit(fr, terms, foot, u, &limit[foot]);
    ChordSectionForces ends[2];
    Form_End_Sections(load, &limit[foot], ends);
    stress[foot] = Ends_Stress(fr, ends);
    component[foot] = N[foot] * fr->unit[foot];
  }
  if (Exceeds(stress[1], stress[0]) || Exceeds(stress[0], stress[1])) return Exceeds(stress[1], stress[0]) ? 1 : 0;
  if (std::fabs(limit[1].F) != std::fabs(limit[0].F)) return std::fabs(limit[1].F) > std::fabs(limit[0].F) ? 1 : 0;
  return component[1] < component[0] ? 1 : 0;
}

void Form_Chord_Node_Of_Frame(const ChordNodeFrame* fr, const LoadCaseRow* load, int foot, ChordNodeRecord* node,
                              EccentricityMoment* m) {
  assert(fr && load && node && m);
  // Field by field: the sections and terms beyond their counts are never
  // read, and the record is formed for every combination.
  node->fourInner = 0;
  node->gapSection = ChordSectionForces{};
  node->gapV = 0.0;
  node->gapForce.count = node->gapShear.count = 0;
  const double N[JOINT_BRACES] = {load->N1, load->N2, load->N3};
  node->braceTerms = Frame_Terms(fr, N, node->terms);
  node->D = Sum_Prestress_Terms(node->terms, node->braceTerms);
  for (int k = 0; k < JOINT_BRACES; ++k) node->unit[k] = fr->unit[k];
  if (fr->levers.parallel)
    Parallel_Limit(fr, node->terms, foot == 1 || foot == 2 ? foot - 1 : Parallel_Foot_By_Forces(fr, node->terms, load),
                   node->unit, m);
  else
    Frame_Eccentricity_Moment(fr, node->terms, fr->unit, m);
  node->planes = fr->planes;
  node->ownM[0] = load->M0l, node->ownM[1] = load->M0r;
  node->lever = fr->levers.lever;
  node->acrossLever = fr->acrossLever;
  node->parallel = fr->levers.parallel ? 1 : 0;
  node->s = fr->levers.s;
  node->F = m->present ? m->F : 0.0;
  node->eccentricityOutside = fr->eccentricityOutside;
  node->inFactor = fr->inFactor, node->acrossFactor = fr->acrossFactor, node->phi = fr->nodePhi;
  Form_End_Sections(load, m, node->section);
  node->count = 2;
  node->gap = -1;
  if (fr->gapKind != CHORD_GAP_NONE) Form_Inner_Sections(fr, load, node);
  // Each section's fibres, once: the end that governs, the section of the
  // largest compressive stress, the one stretched most and the one the gap
  // takes are chosen of them.
  FibreStresses f[CHORD_NODE_SECTIONS];
  bool tension = true;  // every section in tension
  for (int k = 0; k < node->count; ++k) {
    f[k] = Section_Fibres(&fr->moduli, &node->section[k]);
    tension = tension && f[k].pressed > -0.001;
    if (k == CHORD_RIGHT_END) {  // both ends: the one that governs
      const double l = f[CHORD_LEFT_END].pressed, r = f[CHORD_RIGHT_END].pressed;
      node->end = !Exceeds(l, r) && !Exceeds(r, l) ? 0 : (tension ? Exceeds(r, l) : Exceeds(l, r)) ? 1 : -1;
    }
  }
  node->stress = Most_Stressed_Section(f, CHORD_LEFT_END, node->count, tension);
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
}

void Form_Chord_Node(const JointRecord* joint, const JointGeometryRecord* whole, const LoadCaseRow* load,
                     ChordNodeRecord* node, EccentricityMoment* m) {
  ChordNodeFrame fr;
  Form_Chord_Node_Frame(joint, whole, &fr);
  Form_Chord_Node_Of_Frame(&fr, load, joint->parallelFoot, node, m);
}

/* ---- the readers ---- */

// Field by field: the record's padding holds nothing.
static bool Same_Bits(const double* a, const double* b, size_t n) { return std::memcmp(a, b, n * sizeof *a) == 0; }

static bool Same_Section(const ChordSectionForces& a, const ChordSectionForces& b) {
  return Same_Bits(&a.N, &b.N, 5);
}

bool Same_Chord_Node(const ChordNodeRecord* a, const ChordNodeRecord* b) {
  assert(a && b);
  static_assert(sizeof(ChordSectionForces) == 5 * sizeof(double), "five forces a section");
  if (a->count != b->count || a->end != b->end || a->fourInner != b->fourInner || a->planes != b->planes ||
      a->stress != b->stress || a->tension != b->tension || a->gap != b->gap || a->braceTerms != b->braceTerms ||
      a->eccentricityOutside != b->eccentricityOutside || a->parallel != b->parallel)
    return false;
  if (!Same_Bits(a->ownM, b->ownM, 2) || !Same_Bits(&a->lever, &b->lever, 1) || !Same_Bits(&a->s, &b->s, 1) ||
      !Same_Bits(a->unit, b->unit, 3) || !Same_Bits(&a->inFactor, &b->inFactor, 1) ||
      !Same_Bits(&a->acrossFactor, &b->acrossFactor, 1) || !Same_Bits(&a->acrossLever, &b->acrossLever, 1) ||
      !Same_Bits(&a->F, &b->F, 1) ||
      !Same_Bits(&a->phi, &b->phi, 1) || !Same_Bits(&a->D, &b->D, 1) ||
      !Same_Bits(&a->gapV, &b->gapV, 1) || !Same_Section(a->gapSection, b->gapSection))
    return false;
  for (int k = 0; k < a->count; ++k)
    if (!Same_Section(a->section[k], b->section[k])) return false;
  for (int k = 0; k < a->braceTerms; ++k) {
    const PrestressTerm &x = a->terms[k], &y = b->terms[k];
    if (x.brace != y.brace || !Same_Bits(&x.sign, &y.sign, 1) || !Same_Bits(&x.N, &y.N, 1) ||
        !Same_Bits(&x.cosine, &y.cosine, 1))
      return false;
  }
  // The gap's records hold numbers only where they are formed.
  const GapForce &f = a->gapForce, &g = b->gapForce;
  if (f.count != g.count) return false;
  if (f.count > 0 && (f.planes != g.planes || !Same_Bits(f.end, g.end, 2) || !Same_Bits(f.brace, g.brace, 3) ||
                      !Same_Bits(f.angle, g.angle, 3) || !Same_Bits(f.section, g.section, 4) || !Same_Bits(&f.N, &g.N, 1)))
    return false;
  const GapShear &v = a->gapShear, &w = b->gapShear;
  return v.count == w.count && (v.count == 0 || (Same_Bits(&v.phi, &w.phi, 1) && Same_Bits(v.section, w.section, 4) &&
                                                 Same_Bits(&v.V, &w.V, 1)));
}

const ChordNodeRecord* Get_Row_Chord_Node(const JointResultRecord* row) {
  assert(row);
  assert(row->node.count >= 2 && "a row a check reads holds the node's statics");
  return &row->node;
}

int Get_Parallel_Foot(const ChordNodeRecord* node) {
  assert(node);
  if (!node->parallel) return 0;
  assert((node->unit[0] == 0.0) != (node->unit[1] == 0.0) && "the foot stands on one brace's crossing");
  return node->unit[0] == 0.0 ? 1 : 2;
}

int Get_Governing_End_Section(const ChordNodeRecord* node) {
  assert(node);
  return node->end == 1 ? CHORD_RIGHT_END : CHORD_LEFT_END;
}

ChordSectionForces Get_Chord_Design_Forces(const ChordNodeRecord* node) {
  assert(node && node->count >= 2);
  return node->section[Get_Governing_End_Section(node)];
}

ChordSectionForces Get_Chord_Stress_Section(const JointResultRecord* row, int* section) {
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  assert(node->stress >= 0 && node->stress < node->count);
  if (section) *section = node->stress;
  return node->section[node->stress];
}

bool Get_Chord_Tension_Section(const JointResultRecord* row, ChordSectionForces* forces, int* section) {
  assert(forces && section);
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  if (node->tension < 0) return false;
  assert(node->tension < node->count);
  *section = node->tension;
  *forces = node->section[node->tension];
  return true;
}

bool Is_Design_Forces_Section(const ChordNodeRecord* node, int s) {
  assert(node);
  return s == Get_Governing_End_Section(node);
}

void Get_Chord_Prestress_Ends(const ChordNodeRecord* node, double D, double Np[2]) {
  assert(node && node->count >= 2 && Np);
  const double left = node->section[CHORD_LEFT_END].N, right = node->section[CHORD_RIGHT_END].N;
  Np[0] = D > 0.0 ? left + D : left;
  Np[1] = D < 0.0 ? right - D : right;
}

ChordPrestress Get_Chord_Prestress(const ChordNodeRecord* node) {
  assert(node && node->count >= 2);
  const double D = node->D;
  const double left = node->section[CHORD_LEFT_END].N, right = node->section[CHORD_RIGHT_END].N;
  // Each end's force without the components that reach it.
  double ends[2];
  Get_Chord_Prestress_Ends(node, D, ends);
  const double from_left = ends[0], from_right = ends[1];
  ChordPrestress p{};
  const bool right_holds = from_right < from_left;
  p.from = right_holds ? CHORD_RIGHT_END : CHORD_LEFT_END;
  p.Np = right_holds ? from_right : from_left;
  p.N0 = right_holds ? right : left;
  p.components = right_holds ? D < 0.0 : D > 0.0;
  // The ends' moments as σ_p,Ed takes them: their own, with their shares
  // of the eccentricity moment where it counts in the joint's design.
  p.share = node->eccentricityOutside != 0 && node->F != 0.0;
  double M[2], Mz[2], size[2];
  for (int k = 0; k < 2; ++k) {
    M[k] = p.share ? node->section[k].M : node->ownM[k];
    Mz[k] = p.share ? node->section[k].Mz : 0.0;
    size[k] = Mz[k] != 0.0 ? std::hypot(M[k], Mz[k]) : std::fabs(M[k]);  // a plane joint's at once
  }
  const bool right_moment = size[1] > size[0] || (size[1] == size[0] && node->end == 1);
  p.momentEnd = right_moment ? CHORD_RIGHT_END : CHORD_LEFT_END;
  p.M = M[p.momentEnd], p.Mz = Mz[p.momentEnd];
  return p;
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
