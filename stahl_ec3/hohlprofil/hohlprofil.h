// The joint record: the whole state of one welded hollow-section joint
// (partial factors, common material and weld, options, the geometry with a
// chord and up to three braces, load combinations, print control, results),
// its members and geometry, the module's joint records, the shared working
// state of the joint checks, and the dimensions of a member in and across
// the joint plane.
//
// Lengths in mm, angles in degrees, stresses in N/mm², forces in N,
// moments in Nmm.
#pragma once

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

struct MemberRecord {
  ProfileRecord profile;
  int turned;                 // turned by 90° about the member axis
  double angle;               // θ between brace and chord
  int stiffeners;             // web stiffeners
  double stiffenerThickness;
  double stiffenerWeld;       // throat of the stiffener welds
  WeldRecord weld;            // to the chord, when the welds are not uniform
  double transverseDistance;  // clear distance g' across a CHS chord (spatial joints)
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
  int sideWallsOnly;
  int withoutSideWalls;
  int braceOnly;              // -1 every brace, k only brace k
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
};

// Print names of the joint types T/Y to DK, for "%s-Knoten".
extern const char* const Joint_Type_Print_Names[JOINT_RE];
// The print name of a joint type; "" for the frame corner and other codes.
const char* Get_Joint_Type_Print_Name(int jointType);

// The shell's joint, the proof's working copy on which every check runs,
// and the copy of one partial computation of a load combination.
extern JointRecord Joint_Data;
extern JointRecord Joint_Work_Copy;
extern JointRecord Joint_Case_Copy;

// Shared working state of the joint checks.  Validity_Range_Violated is set
// by every range-of-validity check that finds a violation and cleared by
// the proof; Substitute_Brace_Number (2 or 3) is printed in place of the
// brace's own number while that brace is computed in position 1;
// Proof_Heading_Level is the level of the proof's next numbered heading.
extern int Validity_Range_Violated;
extern int Substitute_Brace_Number;
extern int Proof_Heading_Level;

// The number a brace position (0 to 2) is printed with.
int Get_Printed_Brace_Number(int position);

// Dimensions of a member's profile: in the joint plane, across it, and its
// wall or plate thickness; transversePlate is the joint's plate
// orientation, turned the member's turned flag.  0 for a null profile.
double Get_Member_Height(const ProfileRecord* profile, int transversePlate, int turned);
double Get_Member_Width(const ProfileRecord* profile, int transversePlate, int turned);
double Get_Member_Thickness(const ProfileRecord* profile, int transversePlate);
