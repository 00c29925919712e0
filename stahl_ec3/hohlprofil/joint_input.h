// Normalisation of the joint input: a joint, as edited on the input page
// or as read from a data file, is brought into a combination of joint type,
// member kinds, profiles and angles that the checks work with.  The window
// does it after every edit and leaves the outcome in flags that the input
// page and its sketch read; the reader of the data file does the same to
// every joint it reads, so that a batch proof proves what the window
// would.  Also the exchange of the page's overlap choice with the joint.
#pragma once

#include <cstdint>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The state of the input page shared with its sketch (0 at program start).
// The error flags are written by Normalize_Joint_Input only; a member's
// flag is 0 when it passed, 1 when its profile does not fit its kind, else
// the code of its section-value computation.
struct JointInputState {
  int32_t inputError;                  // 0: the whole input passed
  int32_t braceError[JOINT_BRACES];    // 0 beyond the brace count
  int32_t chordError;
  int32_t overlapChoice;               // the list "überlappende Strebe": 0 "1", 1 "2"
};

extern JointInputState Joint_Input_State;

// overlap choice := 1 when the joint's overlapping-brace flag is 0, else 0.
void Get_Overlap_Choice(const JointRecord* joint);
// The joint's overlapping-brace flag := 1 when the overlap choice is 0, else 0.
void Set_Overlap_Choice(JointRecord* joint);

// 1 when a profile of the type fits a member of the kind (MemberKind):
// a tube, an RHS, a flat bar, the I family, the channel family.
int Profile_Fits_Member_Kind(int type, int kind);

// The kinds the normalisation keeps of a chord of kind chord with braces of
// kind brace in a joint of the type (T/Y to DK; MemberKind): the chord's
// into *chordKept and the braces' into *braceKept (either may be null).
// Kinds outside the table, and the frame corner, keep theirs.
void Get_Kept_Member_Kinds(int jointType, int chord, int brace, int* chordKept, int* braceKept);

// 1 when the joint type and the chord allow a spatial joint: the input
// page offers it for T, Y, X, K, N and KT joints on CHS and RHS chords.
int Allows_Spatial_Joint(const JointGeometryRecord* geometry);

// 1 when the input page offers the reinforcing plates of a box chord, the
// flange plate ("Gurtlamelle") and the side plates ("Seitenlamellen"), for
// the geometry: plane T, Y, X, K and N joints on a rectangular chord.
int Offers_Reinforcing_Plates(const JointGeometryRecord* geometry);

// What the normalisation found in the members' profiles, each as a flag of
// Joint_Input_State: 0 passed, 1 the profile does not fit the member's kind,
// else the code of its section-value computation; 0 beyond the brace count.
struct JointMemberErrors {
  int32_t chord;
  int32_t brace[JOINT_BRACES];
};

// The normalisation of the joint record itself, the same for the window and
// the data-file reader:
// - the frame corner: no braces, a rectangular chord, no CIDECT formulas,
//   not spatial, its angle between 15° and 165°, butt-welded without the
//   stiffening plate;
// - the other types: the member kinds the type does not allow replaced, the
//   spatial flag cleared where the type or the chord does not allow it, then
//   the brace count of the type (an X joint has two braces only in space);
// - what the type does not use cleared, so that no check reads it: the gap
//   of joints without one (T, Y, X, DY, the frame corner), the reinforcing
//   plates where the input page offers none (it offers chord and side
//   plates for plane T, Y, X, K and N joints on a rectangular chord, and
//   the frame corner's stiffening plate);
// - the braces of a spatial T, Y or X joint, and brace 3 of a spatial KT
//   joint, at 90°;
// each change of a value given noted in the geometry's notes (input_taken.h);
// - plate braces parametric, and each member's profile checked against its
//   kind and its section values computed.
// The other brace angles stay as given, however close two braces of a K
// joint stand: the data check refuses them only where they overlap.
// Braces beyond the brace count keep what they hold (the window gives them
// back when the type asks for them again); no check reads them.  errors
// (may be null) receives the members' flags; the result is the code of the
// last member that failed, 0 when all passed.  Nothing for null.
int Normalize_Joint_Record(JointRecord* joint, JointMemberErrors* errors);

// The window's pass after every page build: Normalize_Joint_Record, the
// overlap choice into the joint, the data check and the applicability test
// as a dry run (the brace angles keep the values given, so that the proof
// shows how the check raises or lowers them, and so do the fields the
// check derives for the proof, JointKeptFields), the overlap choice back,
// and the outcome in Joint_Input_State.
void Normalize_Joint_Input(JointRecord* joint);

// The data check of the joint input (non-zero: the data hold an error) and
// the applicability test of the joint families (non-zero: no family can
// verify the joint), which the normalisation runs last, the test only after
// the check passed.  They are Check_Joint_Input_Data and
// Is_Joint_Uncheckable from the start; a test may put others in their
// place, and a null pointer is not run.
typedef int (*JointInputCheckFct)(JointRecord* joint, OLIFile* file, int mode, int boxes);
typedef int (*JointUncheckableFct)(JointRecord* joint);
void Set_Joint_Input_Checks(JointInputCheckFct check, JointUncheckableFct uncheckable);
