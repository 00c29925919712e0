// The joint record: the whole state of one welded hollow-section joint
// (partial factors, common material and weld, options, the geometry with a
// chord and up to three braces, load combinations, print control, results),
// its members and geometry, the module's joint records, their reset,
// default, copy and comparison, the shared working state of the joint
// checks, the contract of the joint families, and the dimensions of a
// member in and across the joint plane.
//
// Lengths in mm, angles in degrees, stresses in N/mm², forces in N,
// moments in Nmm.
#pragma once

#include <cmath>

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/hohlprofil/joint_result.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/weld.h"

// Kind of the braces and, separately, of the chord.
enum MemberKind {
  MEMBER_CHS = 0,      // profile type 9
  MEMBER_RHS = 1,      // profile type 8
  MEMBER_PLATE = 2,    // profile type 1
  MEMBER_IH = 3,       // the I family
  MEMBER_CHANNEL = 4,  // the channel family
};

enum JointType {
  JOINT_TY = 0,  // T or Y joint
  JOINT_X = 1,
  JOINT_KN = 2,  // K or N joint
  JOINT_KT = 3,
  JOINT_DY = 4,
  JOINT_DK = 5,
  JOINT_RE = 6,  // welded frame corner
  JOINT_TYPE_COUNT = 7,
};

enum { JOINT_BRACES = 3 };
static_assert(int(JOINT_BRACES) == int(RESULT_BRACE_POSITIONS), "a result row holds every brace");

struct MemberRecord {
  ProfileRecord profile;
  int turned;                 // turned by 90° about the member axis
  double angle;               // θ between brace and chord
  int stiffeners;             // web stiffeners
  double stiffenerThickness;
  double stiffenerWeld;       // throat of the stiffener welds
  WeldRecord weld;            // to the chord, when the welds are not uniform
  double transverseDistance;  // clear distance g' across a CHS chord (spatial joints)
  // Working field, not stored: in a proof's case copy, the brace position
  // (0 to 2) of the working joint this member was copied from; it moves
  // with the member when braces are exchanged or one takes another's place.
  int position;
  // Working field, not stored: the angle as given where the data check
  // took another in its place (which `angle` then holds), else 0.  A
  // resistance that holds at a right angle only holds for a brace given at
  // one (Is_Given_At_Right_Angle).
  double givenAngle;
};

// What the normalisation of the input (of the data-file reader and of the
// window) and the data check took otherwise than it was given, where the
// record no longer holds the value given: the data check says each with
// its reason while it still stands (input_taken.h).  Working fields, not
// stored; all 0 where nothing was taken otherwise.  A note stays until the
// record is read or reset anew.
struct JointInputTaken {
  int braceAngles;                  // bit k: brace k of a spatial joint stood at 90°, given at
  double braceAngle[JOINT_BRACES];  // braceAngle[k]
  int plateSizes;                   // bit k: plate brace k given nearly square, its height
  double plateSize[JOINT_BRACES];   // (plateThick[k] 0) or thickness (1) raised to 1.5 times
  int plateThick[JOINT_BRACES];     // the other, given at plateSize[k]
  int spatialAngleTaken;            // φ taken at 90°, given at
  double spatialAngle;
  int chordAngleTaken;              // the frame corner's angle taken within 15° to 165°, given at
  double chordAngle;
  int spatial;                      // the spatial flag given was cleared
  int chordPlate, sidePlates;       // the reinforcing plate given was dropped
  int cidect;                       // the CIDECT switch given was cleared (frame corner)
  int chordTurned;                  // the chord's turned flag given was cleared
  int braceTurned;                  // bit k: brace k's turned flag given was cleared
  int catalogueNames;               // bit m: the library name of member m (0 the chord, k + 1
  char catalogueName[JOINT_BRACES + 1][PROFILE_NAME_SIZE];  // brace k) given as catalogueName[m]
                                    // was taken as the catalogue names the section
  int momentCases;                  // combinations whose moments and shears of brace 1 were set
  int momentCase;                   // to 0 in a spatial joint; the first of them (0-based) with
  double Mip1, Vip1, Mop1, Vop1;    // its values
};

struct JointGeometryRecord {
  int braceKind;              // MemberKind of all braces
  int plateOrientation;       // plate braces: 1 transverse to the chord, 0 along it
  int braceCount;             // 0..3
  MemberRecord braces[JOINT_BRACES];
  int chordKind;              // MemberKind
  ProfileRecord chord;
  int chordTurned;
  double chordAngle;          // frame corner: angle between the legs
  WeldRecord chordWeld;       // frame corner
  int jointType;              // JointType
  double gap;                 // between braces 1 and 2; negative: overlap
  int avoidEccentricity;
  int overlappedBrace;        // 0: brace 1 is overlapped (by brace 2), 1: brace 2
  int hiddenToeWelded;
  int chordPlate;             // "Gurtlamelle"; frame corner: "Aussteifung"
  int sidePlates;             // "Seitenlamellen"
  PlateRecord chordPlateData;
  PlateRecord sidePlateData;
  int chordDistortionPrevented;
  int spatial;
  double spatialAngle;        // φ between the planes
  int userReduction;
  double reductionFactor;     // the user's μ
  // Working fields, not stored.
  JointInputTaken taken;      // what the normalisation and the data check took otherwise
  int sideWallsOnly;
  int withoutSideWalls;
  int braceOnly;              // -1 every brace, k only brace k
  int substituteBrace;        // 2 or 3: printed in place of the brace's own number while that
                              // brace is computed in position 1 of a partial computation; 0 none
  int bracesExchanged;        // 1 while braces 1 and 2 stand in each other's positions (a K
                              // joint computed with its forces the other way round): each is
                              // printed with the number it was entered with
  int pairedBrace;            // the number (1 or 2) of the other brace of a K joint while one
                              // of its braces is computed alone (a share that no brace
                              // balances, as a T joint): that brace stands in position 2 beside
                              // it with the joint's gap between them, and the reinforcing
                              // plates lie under both; 0 otherwise
  int singleBraceBeta;        // 1 while beta is the ratio of the one brace of a partial
                              // computation (d_i/d0, b_i/b0), not the joint's mean of its
                              // braces that the data check printed: the check prints it
  int spatialPlane;           // 1 while one plane of a spatial joint is computed as a plane
                              // joint (spatial 0): the factor µ that takes the other plane
                              // holds for its angle φ only within a range, which the range
                              // of validity still tests
  int chordWall;              // 1 while a plane of a spatial joint that stands on the other
                              // face of a rectangular chord is computed: the chord's profile
                              // is seen from that face (Exchange_RHS_Chord_Faces), its width
                              // there b0, the other side h0, eccentricity that of a K joint's
                              // braces there (Get_Face_Eccentricity), while its stresses stay
                              // those of the axes the chord's moments bend it about
                              // (Get_Bent_Chord)
  int overlapWhole;           // 1 while an overlap joint's own checks take its braces' whole
                              // forces: the K joint stays one whatever the signs of the forces
                              // (the sign rules of K joints do not apply)
  double knOverride;          // not 0: taken as k_n
  double eccentricity;        // e
  double beta;                // β, set before the checks
  double eta;                 // η
};

struct JointRecord {
  SafetyFactorRecord factors;
  int uniformGrade;
  MaterialRecord commonMaterial;
  int checkJoint;
  int useCidect;              // CIDECT formulas in place of EN 1993-1-8
  int validityOnly;           // check the ranges of validity only
  int validityNotChecked;
  int validityEnforced;
  int noEccentricityMoment;
  int checkSections;
  int sectionMethod;          // 0 elastic, 2 plastic (1 only from data files)
  int checkWelds;
  int weldMethod;             // 1 simplified, 0 directional
  int checkWeldThickness;
  int uniformWelds;
  WeldRecord weld;            // common brace-to-chord weld
  JointGeometryRecord geometry;
  int loadCount;              // at least 1
  int loadUnit;               // display units: 0 kN/kNm, 1 kN/kNcm, 2 N/Nm
  LoadCaseRow* loads;         // owned
  PrintControlRecord print;
  int view3D;
  int resultCount;
  JointResultRecord* results;  // owned, one per load combination
  double maxUtilisation;      // -1 after refused input
  int governingCase;          // 1-based, -1 none
  int failed;
  int loadedCaseCount;
  // Working field, not stored: set by every range-of-validity test run on
  // the record that finds a violation; the dispatcher turns what one
  // computation set into the combination's own flag
  // (JointResultRecord::validityViolated), which the verdicts read.
  int validityViolated;
  // Working field, not stored: the verdicts of range-of-validity tests
  // that the proof run keeps for its combinations; null outside a proof.
  struct ValidityMemo* validityMemo;
  // Working field, not stored: the values of the RHS family that the
  // proof run keeps for its combinations; null outside a proof.
  struct RhsValuesMemo* rhsValuesMemo;
  // Working field, not stored: the record in which the checks run on the
  // record make the EC 3-1-8 advice pending, the proof run's during a proof
  // (which prints it once); null outside a proof: nobody collects it.
  EC3AdviceRecord* advicePending;
  // Working field, not stored: the section values and the section
  // descriptor that the proof run keeps for its members; null outside a
  // proof: every check computes them afresh.
  struct MemberSectionStore* sectionStore;
  // Working field, not stored: where the checks note the resistance lines
  // that take β, while the proof works out the digits its β line needs;
  // null otherwise.
  struct BetaUses* betaUses;
  // Working field, not stored: β and η as the proof printed them before
  // the combinations, for the lines after them that take them; null
  // otherwise.
  const struct ShownRatios* shownRatios;
  // Working field, not stored: set on the case copy of a proof whose
  // geometry stays fixed (and on copies made of it).  Its members and chord
  // are the working joint's, the members in the positions their position
  // fields name, the chord with at most its plastic section values
  // computed; the rest of the geometry may differ.
  int proofGeometry;
  // Working field, not stored: of braces 1 and 2 standing parallel, the
  // entered brace (1 or 2) on whose crossing of the chord's axis the node's
  // foot stands, the one-sided limit the proof takes for the combination it
  // computes (the one under which the combination ends with the larger
  // utilisation); 0: the node's own rule of the forces (Form_Chord_Node).
  int parallelFoot;
  // Working field, not stored: which checks of the combination that limit
  // serves, as the line that names it says (ParallelLimitUse).
  int parallelUse;
};

// The checks the one-sided limit of braces standing parallel that the node
// takes serves: each check takes the limit under which it is the stricter
// (the joint and the cross sections the one with their larger utilisation,
// the joint's rotation one under which the weld falls short of the joint).
enum ParallelLimitUse { PARALLEL_FOR_JOINT = 0, PARALLEL_FOR_SECTIONS = 1, PARALLEL_FOR_ROTATION = 2 };

// Print names of the joint types T/Y to DK, for "%s-Knoten".
extern const char* const Joint_Type_Print_Names[JOINT_RE];
// The print name of a joint type; "" for the frame corner and other codes.
const char* Get_Joint_Type_Print_Name(int jointType);

// The shell's joint and its copy after the previous pass of the main loop
// (to see what changed).  A proof works on copies of its own (joint_proof.h).
extern JointRecord Joint_Data;
extern JointRecord Joint_Data_Saved;

// The number a brace position (0 to 2) of the geometry is printed with:
// its own, the geometry's substituteBrace, or while braces 1 and 2 are
// exchanged the number of the brace that stands in it.
int Get_Printed_Brace_Number(const JointGeometryRecord* geometry, int position);

// A plane KT joint as the load-case driver hands it to the families: the
// K joint of braces 1 and 2 with brace 3 kept in the record, whose force
// presses on the chord face together with that of the compression brace
// (a spatial KT joint's brace 3 stands on another face: never so).
inline bool Is_KT_Joint_As_K(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && g->braceCount == 3;
}

// The angle of a brace as given, before the data check took another.
inline double Get_Given_Brace_Angle(const MemberRecord* brace) {
  return brace->givenAngle != 0.0 ? brace->givenAngle : brace->angle;
}
// A brace at a right angle to the chord as given, within 0.1°: the
// moments of the tables that hold for θ = 90° alone.
inline bool Is_Given_At_Right_Angle(const MemberRecord* brace) {
  return std::fabs(Get_Given_Brace_Angle(brace) - 90.0) <= 0.1;
}

// The number of braces of the geometry in use, 0 to JOINT_BRACES.
inline int Get_Braces_In_Use(const JointGeometryRecord* g) {
  return g->braceCount < 0 ? 0 : g->braceCount > JOINT_BRACES ? JOINT_BRACES : g->braceCount;
}

// Sine and cosine of an angle in degrees, as the joint's brace angles are:
// the values of std::sin and std::cos of angle·π/180, of the last few
// angles kept, for the checks take the few angles of a joint many times
// in every combination.
double Sin_Degrees(double angle);
double Cos_Degrees(double angle);

// The boundary between a gap and an overlap of braces 1 and 2, one value
// for the checks, the input echo and the input page: a gap of
// -JOINT_GAP_TOLERANCE or less is an overlap, anything above a gap (a
// rounding residue of a computed gap counts as touching braces).
inline constexpr double JOINT_GAP_TOLERANCE = 0.001;
inline bool Is_Overlap_Gap(double gap) { return gap <= -JOINT_GAP_TOLERANCE; }

// A force of a brace or of the chord within ±JOINT_NO_FORCE (N) is no
// force and has no sign: such a brace loads nothing, neither pulls nor
// pushes, joins no sign group, and a share or rest within it splits
// nothing.  Forces formed of others (the shares, the sums of components,
// a balance that cancels) keep rounding residues of their arithmetic that
// must not pass for a force of a sign; a thousandth of a newton lies far
// below any force a joint is built for.  One boundary for every rule that
// reads a force's sign, so that no rule counts a brace loaded that
// another counts without force.
inline constexpr double JOINT_NO_FORCE = 0.001;
// The sign of a force N: 1 pulls, -1 pushes, 0 within ±JOINT_NO_FORCE
// (and for no number).
inline int Get_Force_Sign(double N) { return N > JOINT_NO_FORCE ? 1 : N < -JOINT_NO_FORCE ? -1 : 0; }
// Whether a force N carries a sign: beyond ±JOINT_NO_FORCE.
inline bool Has_Force(double N) { return std::fabs(N) > JOINT_NO_FORCE; }

// A library RHS whose member's turned flag is set: turned by 90°, it keeps
// its catalogue dimensions and bends in the joint plane about its z axis.
inline bool Is_Turned_Library_RHS(const ProfileRecord* profile, int turned) {
  return turned && profile->source == PROFILE_SOURCE_LIBRARY && profile->type == PROFILE_RHS;
}

// Dimensions of a member's profile: in the joint plane, across it, and its
// wall or plate thickness; transversePlate is the joint's plate
// orientation, turned the member's turned flag.  0 for a null profile.
// The checks ask for them many times in every combination: the usual
// member, an RHS, is answered here (a library RHS turned by 90° keeps its
// catalogue dimensions: height and width change their roles), every other
// profile out of line.
double Get_Other_Member_Height(const ProfileRecord* profile, int transversePlate);
double Get_Other_Member_Width(const ProfileRecord* profile, int transversePlate);
inline double Get_Member_Height(const ProfileRecord* profile, int transversePlate, int turned) {
  if (profile && profile->type == PROFILE_RHS)
    return Is_Turned_Library_RHS(profile, turned) ? profile->b_fo : profile->h;
  return Get_Other_Member_Height(profile, transversePlate);
}
inline double Get_Member_Width(const ProfileRecord* profile, int transversePlate, int turned) {
  if (profile && profile->type == PROFILE_RHS)
    return Is_Turned_Library_RHS(profile, turned) ? profile->h : profile->b_fo;
  return Get_Other_Member_Width(profile, transversePlate);
}
inline double Get_Member_Thickness(const ProfileRecord* profile, int transversePlate) {
  if (!profile) return 0.0;
  if (profile->type == PROFILE_FLAT && transversePlate) return profile->h;
  return profile->t_w;
}

// The stiffening plate of a frame corner covers the chord's width and the
// mitre: b = b0 + t and l = t + h0 / sin(θ/2) for its thickness t and the
// corner's angle θ, whatever its record holds for them (only t is input;
// the data file keeps what it holds).  l is 0 for an angle of no mitre.
void Get_Frame_Corner_Plate_Size(const JointGeometryRecord* geometry, double* b, double* l);

// A library RHS (source 1, type 8) whose turned flag is set becomes a
// parametric one with height and width, and the two wall thicknesses,
// exchanged; its section values are computed again when recompute is set.
// Every other profile stays as it is.  For the scratch copies of sketches,
// the 3D scene and the proof.
void Rotate_RHS_Member_Profile(ProfileRecord* profile, int turned, int recompute);
// An RHS seen from its other face: height and width, the wall thicknesses,
// the clear widths, the shear areas, the second moments, the plastic
// moduli and the centroid's distances exchanged, so that a check reads the
// side walls as its face; nothing is computed anew, and exchanging again
// gives the profile back bit for bit.  Its source stays (the catalogue
// values of a library section are those of the section as entered, so
// its values are computed again only when exchanged back).
void Exchange_RHS_Chord_Faces(ProfileRecord* profile);
// The chord's profile as its moments bend it: the geometry's chord,
// exchanged back where a plane stands on its other face (chordWall).  The
// chord's stresses take its section values about these axes whatever
// face a plane stands on: a moment puts its largest stress into the
// corners, which both faces share.
ProfileRecord Get_Bent_Chord(const JointGeometryRecord* g);
// Whether the chord of g has two faces of different widths (a rectangular
// chord, not a square one): a spatial joint's second plane stands on the
// other face.
bool Has_Other_Chord_Face(const JointGeometryRecord* g);
// Whether the joint of g is a spatial joint whose second plane stands on
// the other face of a rectangular chord (Has_Other_Chord_Face): each plane
// is then verified on its own face, with the width and depth it has there.
bool Has_Plane_On_Other_Face(const JointGeometryRecord* g);

// --- Record operations ------------------------------------------------------------
//
// A record owns its load rows, its result rows, the remark of its print
// control and what its profiles own.  A record must be zero-filled (or
// have been reset) before the first of these operations reaches it; the
// module's global records are.

// The empty record: one load row " " without forces, unit 0, one
// zero-filled result row, every option 0 except checkWeldThickness 1, the
// print defaults, governingCase -1.  Nothing for null.  Running out of
// memory ends the process.
void Reset_Joint_Data(JointRecord* joint);
// The default joint of a new component: a K joint of the library tubes
// "R 88.9 x 5.0(w)" (braces 1 and 2 at 40°, brace 3 "R 60.3 x 4.0(w)" at
// 90°) on "R 168.3 x 10.0(w)", eccentricity avoided, S235 for all, uniform
// 5 mm fillet welds, joint and plastic section checks, the factors of the
// active annex (the recommended values when its file could not be read).
void Set_Default_Joint_Data(JointRecord* joint);
// The partial factors follow the active annex (unless they are the user's
// own): those of its steel block, since the data check makes every joint's
// common material a steel grade of the table.  The one way the factors are
// filled, so that what the proof echoes is what its checks divide by.
// An annex whose file could not be read (Get_Active_NAD_Fault) holds the
// recommended values, not its own: the factors then stay as they are, as
// the data file holds them, and no proof is made with that annex.
void Reload_Joint_Factors(JointRecord* joint);
// Releases the rows and the remark the record owns (the pointers become
// null); a record freed so must be reset before it is used again.
void Free_Joint_Data(JointRecord* joint);
// Every geometry field at its initial value; profiles, welds and plates
// initialised (what they held is not released).
void Init_Joint_Geometry(JointGeometryRecord* geometry);
// Brace k (0 to 2) at its initial value, as Init_Joint_Geometry sets it.
void Init_Member_Record(MemberRecord* brace, int k);
// One zero-filled result row per load row (resultCount = loadCount), in
// place of the old rows.  Running out of memory ends the process.
void Renew_Joint_Results(JointRecord* joint);
// Every byte of the row zero, with the C library's wide stores.
void Clear_Joint_Result_Row(JointResultRecord* row);
// Copy_Joint_Record unless a pointer is null.
void Copy_Joint_Data(const JointRecord* from, JointRecord* to);
// Resets the target, then copies every field of the source into it, the
// working fields too, with copies of its profiles, load rows and remark.
// The results are not copied: the target keeps the one zero-filled row of
// its reset, maxUtilisation 0, governingCase -1 and failed 0.  A record
// copied onto itself stays as it is.
void Copy_Joint_Record(const JointRecord* from, JointRecord* to);
// Copy_Joint_Record without any rows: the target gets the source's load
// unit, no load or result table (null, counts 0), for a caller that lends
// it rows.  A record copied onto itself stays as it is.
void Copy_Joint_Settings(const JointRecord* from, JointRecord* to);
// 1 when the geometries are equal (kinds, counts, flags; profiles, welds
// and plates by their comparisons; angles, thicknesses, gap and factors
// within 0.01), all three braces whatever the brace count; 0 when not or
// for a null pointer.  avoidEccentricity, chordDistortionPrevented, the
// transverse distances and the working fields are not compared.
int Compare_Joint_Geometry(const JointGeometryRecord* a, const JointGeometryRecord* b);

// The picture of the 3D scene: whether it exists, and its removal when the
// geometry changed (with a notice outside batch mode).
int Has_3D_Viewer_Photo(void);
void Remove_3D_Viewer_Photo(void);

// --- Joint families ---------------------------------------------------------------
//
// A family check verifies the joints of its own chord kind, brace kind,
// brace count and joint type for result row load_case of the joint (or,
// with load_case -1, only answers whether it takes the joint, at once and
// printing nothing).  1: the family took the joint, also when it stopped
// after its range of validity (enforced and violated, or only the ranges
// to be checked); 0: not its joint, nothing written, or it found it cannot
// verify the joint after all and printed why.  It reads the design forces
// of fields 1 to 11 and writes only the resistances and utilisations of
// fields 12 to 51 it computes (-1: not determinable); above 355.001 N/mm²
// its resistances take the factor 0.9.
typedef int (*JointFamilyCheck)(JointRecord* joint, int load_case, OLIFile* file);

// What the data check guarantees a family that verifies a joint (it
// refuses anything else as an input error), asserted when the family
// starts to compute: the braces of its joint type (two or more of a K
// joint, none of a frame corner), each and the chord of positive height,
// width and wall, the braces at angles strictly between 0° and 180°.
// The members' part of it (the chord and braces 1 to count) holds for a
// whole proof: a proof whose geometry stays fixed asserts it once on its
// working joint, and the entry of its case copies asserts only the counts
// (all of it in Debug builds).
void Assert_Joint_Family_Entry(const JointRecord* joint);
void Assert_Joint_Member_Dimensions(const JointGeometryRecord* geometry, int count);
