// The results of one load combination of a joint: the design forces used,
// the resistances and utilisations of every failure mode per brace and of
// the chord, the weld and cross-section utilisations, the total and the
// joint-rotation flag.
//
// Fields are numbered 0 to 64.  Fields 0 and 64 are ints of their own; the
// fields 1 to 63 are value[field] (value[0] and value[64] are not used).
// Per-brace groups hold three fields, for brace positions k = 0, 1, 2.
// Forces in N, moments and moment resistances in Nmm.  A utilisation is 0
// until a check writes it; -1 marks a check whose resistance could not be
// determined, and every value below -0.1 is read as that mark.
#pragma once

#include <cfloat>
#include <cmath>

enum { JOINT_RESULT_FIELDS = 65 };
// At most four braces stand on a chord: a K joint on both faces or in two
// planes.
enum { JOINT_CHORD_BRACE_TERMS = 4 };
// The brace positions of the per-brace groups.
enum { RESULT_BRACE_POSITIONS = 3 };
// The planes of a spatial joint that a row keeps apart.
enum { RESULT_PLANES = 2 };

enum JointResultField {
  RESULT_K_TRANSFORMED = 0,     // int: braces 1 and 2 exchanged by the K-joint transformation
  // Fields 1 to 3 and 9 to 11 are written by no check: the chord's forces
  // live in the row's node record (ChordNodeRecord), which the statics of
  // the node forms once for the combination.
  // Design forces of the braces.
  RESULT_N_ED = 4,              // + k: N1,Ed, N2,Ed, N3,Ed (tension positive)
  RESULT_MIP1_ED = 7,
  RESULT_MOP1_ED = 8,
  // Resistances, + k.
  RESULT_RD_CHORD_FACE = 12,    // chord face failure (web yielding of I/H chords)
  RESULT_RD_PUNCHING = 15,
  RESULT_RD_BRACE = 18,         // brace failure, also of overlaps
  RESULT_RD_SIDE_WALL = 21,     // chord side wall, or chord shear of the brace
  RESULT_RD_CHORD_GAP = 24,     // chord N0,Rd in the gap's shear check
  RESULT_MIP_RD_CHORD_FACE = 25,
  RESULT_MIP_RD_PUNCHING = 26,
  RESULT_MIP_RD_SIDE_WALL = 27,
  RESULT_MIP_RD_BRACE = 28,
  RESULT_MOP_RD_CHORD_FACE = 29,
  RESULT_MOP_RD_PUNCHING = 30,
  RESULT_MOP_RD_SIDE_WALL = 31,
  RESULT_MOP_RD_BRACE = 33,     // field 32 is written by no check
  // Utilisations of the failure modes, + k.
  RESULT_U_CHORD_FACE = 34,
  RESULT_U_PUNCHING = 37,
  RESULT_U_BRACE = 40,
  RESULT_U_SIDE_WALL = 43,      // chord side wall, or chord shear of the brace
  RESULT_U_STIFFENERS = 46,     // web stiffener welds on I/H chords
  // Utilisations of the chord and the joint.
  RESULT_U_JOINT = 49,          // joint-level check, or section I-I of a spatial K joint
  RESULT_U_CHORD_SHEAR = 50,
  RESULT_U_CHORD = 51,          // U_0
  // Folded and further utilisations.
  RESULT_U_BRACE_TOTAL = 52,    // + k: U_i
  RESULT_U_WELD = 55,           // + k
  RESULT_U_SECTION = 58,        // + k
  RESULT_U_CHORD_SECTION = 61,
  RESULT_U_CHORD_WELD = 62,     // frame corner
  RESULT_U_TOTAL = 63,
  RESULT_ROTATION = 64,         // int: joint-rotation control, above 0 passed
};
// The first numbered value field that a check writes.
enum { RESULT_FIRST_VALUE = RESULT_N_ED };

// One brace's term N_i,Ed·cos θ_i of the brace components D along the
// chord: the number the brace was entered with, the sign the joint's
// drawing gives the term (brace 2 leans against braces 1 and 3, the brace
// on the opposite face of an X joint against its own: -1), the brace's
// force as entered (N) and the cosine of its angle.
struct PrestressTerm {
  int brace;
  double sign;
  double N;
  double cosine;
};

// The forces of one section of the chord at the joint, tension positive:
// the axial force, the moment in the joint's plane (positive where it
// compresses the face under the braces) and the one across it, the shear
// in the joint's plane (z) and across it (y).  N and Nmm.
struct ChordSectionForces {
  double N, M, Mz, Vz, Vy;
};

// The sections of the chord at a joint: its two ends, then, where its
// braces stand apart (a K or KT joint with a gap, the K joint of each face
// of a DK joint), the sections between them: beside brace 1 and beside
// brace 2, of a KT joint whose brace 3 adds a component along the chord
// four: between braces 1 and 3 and between braces 3 and 2, each taken from
// the left end and from the right one (the two agree when the loads are in
// equilibrium).
enum { CHORD_LEFT_END = 0, CHORD_RIGHT_END = 1, CHORD_INNER = 2, CHORD_NODE_SECTIONS = 6 };

// The chord's axial force in the gap of a K or N joint as its checks take
// it, in the joint as entered: from the left N0l,Ed + m·N1,Ed·cos θ1, from
// the right N0r,Ed + m·N2,Ed·cos θ2 (brace 1 leans towards the left end, so
// that N0r - N0l = m·(N1 cos θ1 - N2 cos θ2)); a plane KT joint's brace 3
// between them adds m·N3,Ed·cos θ3 to the section on its other side (a
// spatial KT joint's brace 3 stands in the other plane, at 90°, and the
// gap of braces 1 and 2 takes the sections beside them alone).  m is 2 where
// the braces stand twice around the chord (the two faces of a DK joint, the
// two planes of a spatial K joint), else 1.  The sections agree when the
// forces are in equilibrium; N is the one largest in magnitude, with its
// sign.  The terms are kept for the line that prints them.
struct GapForce {
  int count;           // sections: 2, or 4 with a brace 3 between
  int planes;          // m
  double end[2];       // N0l,Ed and N0r,Ed
  double brace[3];     // N1,Ed, N2,Ed, N3,Ed by the numbers entered (0 beyond count)
  double angle[3];     // θ1, θ2, θ3 in degrees, likewise
  // What the numbers above give; nothing else goes into it.
  double section[4];   // from the left (and beside brace 3), from the right
  double N;
};

// The shear of the chord in the gap of a K or N joint as its checks take
// it, in the joint as entered, of one face or plane: from the left
// V0l,Ed + N1,Ed·sin θ1, from the right V0r,Ed - N2,Ed·sin θ2; a plane KT
// joint's brace 3 between them adds N3,Ed·sin θ3 to the section on its
// other side.  The plane of a spatial KT joint's braces 1 and 2 stands at
// φ/2 to the plane of the ends' shears and takes their part in it,
// V0l,Ed·cos(φ/2) + N1,Ed·sin θ1 and V0r,Ed·cos(φ/2) - N2,Ed·sin θ2 (on a
// box chord the shear of the walls beside their face); brace 3 stands in
// the other plane and adds nothing to it.  The sections agree when the
// forces are in equilibrium; V is the largest magnitude of them.
struct GapShear {
  int count;           // sections: 2, or 4 with a brace 3 between
  double phi;          // φ of a spatial joint's plane taking the ends' part cos(φ/2), degrees; 0: the whole
  double section[4];   // from the left (and beside brace 3), from the right
  double V;
};

// The statics of the node for one load combination: every section's
// forces, formed once from the load row and the joint's geometry, which
// every check of the combination reads.  Every row that a check reads
// holds one (count above 0).  Its sections, terms and gap records hold
// numbers only up to their counts.
struct ChordNodeRecord {
  int count;       // sections formed; 0: none (a row whose design forces are not set)
  int end;         // the governing end, whose forces are the design forces N0,Ed and M0,Ed:
                   // 1 right, -1 left, 0 a tie (which takes the left end's)
  int fourInner;   // the inner sections are a KT joint's four
  int planes;      // 2 where the braces stand twice around the chord (a DK joint's two faces, a
                   // spatial K joint's two planes), else 1
  int stress;      // the section of the chord's largest compressive stress (of the most
                   // tension where every section is in tension), which the chord factors take
  int tension;     // the section in tension whose fibres the chord's tension stretches most, where
                   // it is not the stress section (CIDECT's n takes both); -1 none
  int gap;         // the inner section whose moments the gap section takes; -1 none
  double ownM[2];  // the ends' own moments M0,l and M0,r, without the eccentricity moment
  // The lever of the braces' forces about the foot of the node (0 where
  // the joint puts no eccentricity moment on its chord): e, the distance
  // beyond the chord's axis at which they meet, or of braces standing
  // parallel (parallel set) the distance s of their axes along the
  // chord's axis (node_levers.h); each brace's lever is lever·unit[i]
  // (unit: cos θ_i, of parallel braces sin θ_i and 0 of the brace on whose
  // crossing the node's foot stands, of the braces in the entered
  // numbering).  The factors by which a brace's moment
  // lever·N_i·unit_i enters the sections between the braces in the joint's
  // plane and across it: 1 and 0 of a plane joint, 2·cos(φ/2) and 0 of a
  // spatial K joint's two planes on a tube, cos(φ/2) and sin(φ/2) of a
  // spatial KT joint's plane of braces 1 and 2 on a tube.  On a box chord
  // each plane bends the chord about the axis along its own face: a
  // spatial K joint 1 and 1, its second plane's braces across the joint's
  // plane with that plane's own lever acrossLever (the e of its depth), a
  // spatial KT joint 1 and 0.  acrossLever is lever where a tube's plane
  // leans across, 0 where nothing bends the chord across.
  double lever, inFactor, acrossFactor, acrossLever;
  int parallel;
  double s;  // mm, of parallel braces; 0 otherwise
  double unit[3];
  // The eccentricity moment's force F where the joint puts the moment on
  // its chord, the jump F·lever (0 where it does not: the ends then take
  // no share of it): H = -D, or of parallel braces -(±N_i·sin θ_i) of the
  // brace off the foot; and
  // the angle φ between a spatial joint's planes on a tube (0 of a plane
  // joint and on a box chord, whose planes each bend it about their own
  // axis; there F is one plane's H).
  double F, phi;
  // Where the braces' meeting point lies against the limits within which
  // EN 1993-1-8 5.1.5(5) lets the joint's design neglect the eccentricity
  // moment, -0.55 ≤ e/h0 ≤ 0.25: 0 inside them (or no moment), 1 above,
  // -1 below; outside them the moment counts in the joint's design, in
  // σ_p,Ed of k_p too (Get_Eccentricity_Limit_Side).
  int eccentricityOutside;
  ChordSectionForces section[CHORD_NODE_SECTIONS];
  // The gap section I-I as the checks of the gap's axial force and shear
  // take it, which print how it is formed, and the result table shows:
  // the inner sections' axial force larger in magnitude and the shear of
  // the one that uses more of the chord's shear resistance, with its parts
  // in the plane and across it (V0,gap the resultant); the moments of
  // section `gap`.  The cross-section check takes each inner section with
  // its own forces instead.
  ChordSectionForces gapSection;
  double gapV;
  // The terms N_i,Ed·cos θ_i of D, the components along the chord of the
  // forces of every brace the joint puts on its chord (braces drawn on two
  // faces or in two planes count once for each), in the braces' entered
  // numbering, by which the right chord end carries D = Σ ±N_i,Ed cos θ_i
  // more than the left: a computation that holds only part of the joint's
  // braces leaves out all of them from the chord's prestress.
  int braceTerms;
  double D;
  PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];
  // The gap's axial force and shear as the K joint's checks of the gap
  // take them (of a K or KT joint with a gap and of the K joint of each
  // face of a DK joint; count 0 otherwise).  Of a plane joint their
  // sections are the inner sections'; a spatial joint's inner sections
  // carry the shear of both planes in the bisector, a DK joint's the shear
  // its two faces leave, while the K joint of one plane or face takes the
  // shear of its own braces (of a spatial KT joint braces 1 and 2's, with
  // the ends' part in their plane, never brace 3's).
  GapForce gapForce;
  GapShear gapShear;
};

struct JointResultRecord {
  int kTransformed;                    // field 0
  double value[JOINT_RESULT_FIELDS];   // fields 1 to 63
  int rotationOk;                      // field 64
  int validityViolated;                // a range of validity was broken (not a numbered field)
  // Not numbered: the chord's sections at the joint as the node's statics
  // gives them, the chord's only forces.
  ChordNodeRecord node;
  // Not numbered: each brace's cross-section utilisation under its loads
  // (stress or resistance), without the c/t ratio of its class that field
  // RESULT_U_SECTION carries as well: what a weld is held to.
  double sectionLoad[RESULT_BRACE_POSITIONS];
  // Not numbered: of a spatial T, Y or K joint whose planes stand on two
  // unlike faces of a box chord (planes 2), each plane's U_i of its
  // braces, divided by µ as U_i is: plane 0 on the face of braces 1 and 2,
  // plane 1 on the other.  U_i holds the larger of the two; the rotation
  // check holds the weld, which both planes' braces share, to each plane's
  // own.  planes 0: the braces stand in one plane, or the faces are alike.
  int planes;
  double planeBraceTotal[RESULT_PLANES][RESULT_BRACE_POSITIONS];
  // Of the same, each U_i before the division and the µ it was divided by
  // (1 where it was not), which its rotation line prints it with.
  double planeBraceUndivided[RESULT_PLANES][RESULT_BRACE_POSITIONS];
  double planeBraceMu[RESULT_PLANES][RESULT_BRACE_POSITIONS];
};

// The mark of a check whose resistance could not be determined, and the
// test that reads it.  A value that is not a number or infinite could not
// be determined either (a division by a resistance of 0, a root of a
// negative number): it reads as the mark, as the verdict on a utilisation
// reads it.
inline constexpr double RESULT_NOT_DETERMINABLE = -1.0;
// A value is determinable from -0.1 up to the largest finite number: two
// comparisons, which a NaN fails both.
inline bool Is_Result_Not_Determinable(double value) { return !(value >= -0.1 && value <= DBL_MAX); }
