// Normalisation of the joint input: brace counts and member kinds by the
// joint type, the frame corner's rules, close K-joint angles, the error
// flags of members whose profile does not fit their kind, plate braces made
// parametric, the overlap choice and the data check and applicability test
// run last.
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_applicability.h"
#include "stahl_ec3/hohlprofil/joint_input.h"

namespace {

class JointInput : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Joint_Input_State = JointInputState{};
    Set_Joint_Input_Checks(nullptr, nullptr);
  }
  void TearDown() override {
    Joint_Input_State = JointInputState{};
    Set_Joint_Input_Checks(Check_Joint_Input_Data, Is_Joint_Uncheckable);  // as the program starts
    JointTest::TearDown();
  }

  // A valid parametric section of each member kind.
  static ProfileRecord Member(int kind) {
    ProfileRecord p;
    switch (kind) {
      case MEMBER_CHS:
        return Tube(88.9, 5);
      case MEMBER_RHS:  // rolled RHS 140 × 80 × 8, r 12 / 8
        p = Box(140, 80, 8);
        p.rolled = 1, p.hot_finished = 1, p.r = 12, p.r2 = 8;
        return p;
      case MEMBER_PLATE:
        p = Parametric(PROFILE_FLAT);
        p.h = 100, p.t_w = 10;
        return p;
      case MEMBER_IH:  // IPE 140
        p = Parametric(PROFILE_I);
        p.rolled = 1;
        p.h = 140, p.b_fo = p.b_fu = 73, p.t_w = 4.7, p.t_fo = p.t_fu = 6.9, p.r = 7;
        return p;
      default:  // welded U 200 × 75 × 8.5 × 11.5
        p = Parametric(PROFILE_U);
        p.h = 200, p.b_fo = 75, p.t_w = 8.5, p.t_fo = 11.5, p.a_o = 2;
        return p;
    }
  }
  // A joint whose chord and three braces fit the kinds given.
  JointRecord Fitting_Joint(int type, int chord_kind, int brace_kind) {
    JointRecord j = Joint(type, brace_kind, 1, chord_kind);
    j.geometry.chord = Member(chord_kind);
    for (MemberRecord& b : j.geometry.braces) b.profile = Member(brace_kind);
    return j;
  }
};

const int CH = MEMBER_CHS, RH = MEMBER_RHS, PL = MEMBER_PLATE, IH = MEMBER_IH, UC = MEMBER_CHANNEL;

}  // namespace

TEST_F(JointInput, JointTypeSetsBraceCountAndMemberKindsAndKeepsTheAngles) {
  const struct {
    const char* what;
    int type, spatial, chord, brace;
    double a1, a2;
    int passes;
    int count, chord_kept, brace_kept;
    double a1_kept, a2_kept;
  } cases[] = {
      {"K of RHS braces on a CHS chord switched to KT", JOINT_KT, 0, CH, RH, 60, 60, 1, 3, CH, CH, 60, 60},
      {"KT on an I chord: RHS chord, CHS braces", JOINT_KT, 0, IH, CH, 60, 60, 1, 3, RH, CH, 60, 60},
      // A second pass keeps what the first gave: the braces changed to RHS
      // braces there, so that the data file saved of the joint read as
      // another one.
      {"KT on an I chord, next pass: still CHS braces", JOINT_KT, 0, IH, CH, 60, 60, 2, 3, RH, CH, 60, 60},
      {"DK on a channel chord, next pass: still CHS braces", JOINT_DK, 0, UC, CH, 60, 60, 2, 2, RH, CH, 60, 60},
      {"K keeps a channel chord", JOINT_KN, 0, UC, RH, 60, 60, 1, 2, UC, RH, 60, 60},
      {"T turns a channel chord into RHS", JOINT_TY, 0, UC, RH, 60, 60, 1, 1, RH, RH, 60, 60},
      {"T on a plate chord keeps plate braces", JOINT_TY, 0, PL, PL, 60, 60, 1, 1, RH, PL, 60, 60},
      {"T turns channel braces into I-sections", JOINT_TY, 0, CH, UC, 60, 60, 1, 1, CH, IH, 60, 60},
      {"X on an RHS chord: plate braces become RHS", JOINT_X, 0, RH, PL, 60, 60, 1, 1, RH, RH, 60, 60},
      {"X on an I chord: I braces become RHS", JOINT_X, 0, IH, IH, 60, 60, 1, 1, IH, RH, 60, 60},
      {"spatial X has two braces", JOINT_X, 1, CH, CH, 90, 90, 1, 2, CH, CH, 90, 90},
      {"DY has one brace", JOINT_DY, 0, RH, CH, 60, 60, 1, 1, RH, CH, 60, 60},
      {"DY on an RHS chord: plate braces become RHS", JOINT_DY, 0, RH, PL, 60, 60, 1, 1, RH, RH, 60, 60},
      {"spatial DK: two braces, kinds as plane", JOINT_DK, 1, CH, RH, 60, 60, 1, 2, CH, CH, 60, 60},
      // Braces of a K joint less than 10° apart keep the angles typed:
      // they stand side by side, and the data check takes them as they are.
      {"K 90/85 as typed", JOINT_KN, 0, CH, CH, 90, 85, 1, 2, CH, CH, 90, 85},
      {"K 90/79 as typed", JOINT_KN, 0, CH, CH, 90, 79, 1, 2, CH, CH, 90, 79},
      {"K 85/90 as typed", JOINT_KN, 0, CH, CH, 85, 90, 1, 2, CH, CH, 85, 90},
      {"K 90/90 as typed", JOINT_KN, 0, CH, CH, 90, 90, 1, 2, CH, CH, 90, 90},
      {"KT 90/85 as typed", JOINT_KT, 0, CH, CH, 90, 85, 1, 3, CH, CH, 90, 85},
      {"X 90/85 is left alone", JOINT_X, 0, CH, CH, 90, 85, 1, 1, CH, CH, 90, 85},
      {"frame corner: no braces, RHS chord", JOINT_RE, 1, CH, PL, 60, 60, 1, 0, RH, PL, 60, 60},
  };
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(c.type, c.chord, c.brace);
    JointGeometryRecord& g = j.geometry;
    g.spatial = c.spatial;
    g.braces[0].angle = c.a1, g.braces[1].angle = c.a2;
    for (int pass = 0; pass < c.passes; ++pass) Normalize_Joint_Input(&j);
    EXPECT_EQ(g.braceCount, c.count) << c.what;
    EXPECT_EQ(g.chordKind, c.chord_kept) << c.what;
    EXPECT_EQ(g.braceKind, c.brace_kept) << c.what;
    EXPECT_EQ(g.braces[0].angle, c.a1_kept) << c.what;
    EXPECT_EQ(g.braces[1].angle, c.a2_kept) << c.what;
  }
}

// Without the plate the corner is butt-welded: its own weld becomes a butt
// weld, and so does the common weld while the welds are uniform, which the
// corner then takes; its own weld stays as given beside uniform welds (it
// became the common one, and a save wrote that).
TEST_F(JointInput, FrameCornerKeepsItsAngleBetween15And165AndIsButtWeldedWithoutPlate) {
  const struct {
    double angle;
    int plate, uniform;
    double angle_kept;
    int chord_weld, common_weld;
  } cases[] = {
      {170, 0, 1, 165, WELD_FILLET, WELD_BUTT}, // the common weld, which the corner takes
      {10, 0, 0, 15, WELD_BUTT, WELD_FILLET},   // the common weld only while uniform
      {90, 1, 1, 90, WELD_FILLET, WELD_FILLET}, // the stiffening plate keeps the fillets
      {165, 1, 0, 165, WELD_FILLET, WELD_FILLET},
  };
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(JOINT_RE, RH, RH);
    JointGeometryRecord& g = j.geometry;
    g.chordAngle = c.angle;
    g.chordPlate = c.plate;
    j.uniformWelds = c.uniform;
    j.useCidect = 1, g.spatial = 1;
    Init_Weld_Record(&g.chordWeld);
    Init_Weld_Record(&j.weld);
    Normalize_Joint_Input(&j);
    EXPECT_EQ(g.chordAngle, c.angle_kept) << c.angle;
    EXPECT_EQ(g.chordWeld.kind, c.chord_weld) << c.angle;
    EXPECT_EQ(j.weld.kind, c.common_weld) << c.angle;
    EXPECT_EQ(j.useCidect, 0) << c.angle;
    EXPECT_EQ(g.spatial, 0) << c.angle;
    EXPECT_EQ(Joint_Input_State.inputError, 0) << c.angle;
  }
}

TEST_F(JointInput, MemberWhoseProfileDoesNotFitItsKindIsFlagged) {
  JointRecord j = Fitting_Joint(JOINT_TY, RH, RH);
  j.geometry.braces[0].profile = Tube(88.9, 5);  // a "Rohr" as an RHS brace
  j.geometry.braces[1].profile = Tube(88.9, 5);  // beyond the brace count
  Normalize_Joint_Input(&j);
  EXPECT_EQ(Joint_Input_State.braceError[0], 1);
  EXPECT_EQ(Joint_Input_State.braceError[1], 0);
  EXPECT_EQ(Joint_Input_State.chordError, 0);
  EXPECT_EQ(Joint_Input_State.inputError, 1);

  j.geometry.braces[0].profile = Member(RH);  // corrected: every flag cleared
  j.geometry.chord = Tube(88.9, 5);            // but now the chord
  Normalize_Joint_Input(&j);
  EXPECT_EQ(Joint_Input_State.braceError[0], 0);
  EXPECT_EQ(Joint_Input_State.chordError, 1);
  EXPECT_EQ(Joint_Input_State.inputError, 1);

  j.geometry.chord = Member(RH);
  j.geometry.chord.h = 0;  // fits its kind but is no section: the computation's code
  Normalize_Joint_Input(&j);
  EXPECT_EQ(Joint_Input_State.chordError, 1);

  j.geometry.chord = Member(RH);
  Normalize_Joint_Input(&j);
  EXPECT_EQ(Joint_Input_State.chordError, 0);
  EXPECT_EQ(Joint_Input_State.inputError, 0);
}

TEST_F(JointInput, LibraryPlateBraceBecomesParametric) {
  JointRecord j = Fitting_Joint(JOINT_TY, CH, PL);
  j.geometry.braces[0].profile.source = PROFILE_SOURCE_LIBRARY;
  Normalize_Joint_Input(&j);
  EXPECT_EQ(j.geometry.braces[0].profile.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(Joint_Input_State.braceError[0], 0);
  EXPECT_EQ(Joint_Input_State.inputError, 0);
}

TEST_F(JointInput, OverlapChoiceAndOverlappingBraceFlagStayInStep) {
  JointRecord j = Fitting_Joint(JOINT_KN, CH, CH);
  // The list "überlappende Strebe" set to "2" (choice 1): brace 2 overlaps,
  // the flag 0; the choice read back from the joint is "2" again.
  Joint_Input_State.overlapChoice = 1;
  j.geometry.overlappedBrace = 1;
  Normalize_Joint_Input(&j);
  EXPECT_EQ(j.geometry.overlappedBrace, 0);
  Joint_Input_State.overlapChoice = 0;
  Get_Overlap_Choice(&j);
  EXPECT_EQ(Joint_Input_State.overlapChoice, 1);
  // "1" the other way round.
  Joint_Input_State.overlapChoice = 0;
  Set_Overlap_Choice(&j);
  EXPECT_EQ(j.geometry.overlappedBrace, 1);
  Normalize_Joint_Input(&j);
  EXPECT_EQ(Joint_Input_State.overlapChoice, 0);
}

namespace {
int Check_Result = 0, Uncheckable_Result = 0, Check_Calls = 0, Uncheckable_Calls = 0;
int Fake_Check(JointRecord* joint, OLIFile* file, int mode, int boxes) {
  ++Check_Calls;
  EXPECT_EQ(joint, &Joint_Data);
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(boxes, 0);
  return Check_Result;
}
int Fake_Uncheckable(JointRecord* joint) {
  ++Uncheckable_Calls;
  EXPECT_EQ(joint, &Joint_Data);
  return Uncheckable_Result;
}
}  // namespace

TEST_F(JointInput, DataCheckThenApplicabilityTestDecideTheInputError) {
  const struct {
    int check, uncheckable;
    int input_error, tested;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 1, 0}, {0, 1, 1, 1}, {1, 1, 1, 0}};
  Set_Joint_Input_Checks(Fake_Check, Fake_Uncheckable);
  for (const auto& c : cases) {
    Joint_Data = Fitting_Joint(JOINT_KN, CH, CH);
    Check_Result = c.check, Uncheckable_Result = c.uncheckable;
    Check_Calls = Uncheckable_Calls = 0;
    Normalize_Joint_Input(&Joint_Data);
    EXPECT_EQ(Joint_Input_State.inputError, c.input_error) << c.check << c.uncheckable;
    EXPECT_EQ(Check_Calls, 1);
    EXPECT_EQ(Uncheckable_Calls, c.tested) << c.check << c.uncheckable;
  }
  Joint_Data = JointRecord{};
}

TEST_F(JointInput, JointThatNoFamilyTakesIsAnInputError) {
  // With the program's own checks: an RHS brace on a tube chord is taken
  // at a right angle only (within 0.1°; the data check takes angles
  // above 90° back to 90°).
  Set_Joint_Input_Checks(Check_Joint_Input_Data, Is_Joint_Uncheckable);
  const struct {
    double angle;
    int input_error;
  } cases[] = {{90.0, 0}, {89.95, 0}, {89.8, 1}};
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(JOINT_TY, CH, RH);
    j.geometry.chord = Tube(168.3, 10);
    j.uniformWelds = 1;
    Init_Weld_Record_Default(&j.weld);
    j.weld.throat = 5;
    j.geometry.braces[0].angle = c.angle;
    Normalize_Joint_Input(&j);
    EXPECT_EQ(Joint_Input_State.inputError, c.input_error) << c.angle;
  }
}

// The record's own normalisation, which the data-file reader runs as the
// window does: brace count, member kinds and the spatial flag by the type in
// one pass, and what the type does not use cleared.
TEST_F(JointInput, TheRecordIsNormalisedByItsTypeInOnePass) {
  const struct {
    const char* what;
    int type, spatial, chord, brace, stored_count;
    double gap;
    int chord_plate, side_plates;
    // kept
    int count, spatial_kept;
    double gap_kept;
    int chord_plate_kept, side_plates_kept;
  } cases[] = {
      {"K stored with one brace", JOINT_KN, 0, CH, CH, 1, 20, 0, 0, 2, 0, 20, 0, 0},
      {"K stored with three braces is no KT", JOINT_KN, 0, CH, CH, 3, 20, 0, 0, 2, 0, 20, 0, 0},
      {"KT stored with two braces", JOINT_KT, 0, RH, RH, 2, 20, 0, 0, 3, 0, 20, 0, 0},
      {"T stored with two braces, no gap", JOINT_TY, 0, CH, CH, 2, 20, 0, 0, 1, 0, 0, 0, 0},
      {"plane X stored with two braces", JOINT_X, 0, CH, CH, 2, 5, 0, 0, 1, 0, 0, 0, 0},
      {"spatial X stored with one brace", JOINT_X, 1, CH, CH, 1, 0, 0, 0, 2, 1, 0, 0, 0},
      {"spatial X on an I chord is plane", JOINT_X, 1, IH, RH, 2, 0, 0, 0, 1, 0, 0, 0, 0},
      {"spatial DY is plane", JOINT_DY, 1, RH, RH, 2, 0, 0, 0, 1, 0, 0, 0, 0},
      {"K on a channel chord is plane", JOINT_KN, 1, UC, RH, 2, 30, 0, 0, 2, 0, 30, 0, 0},
      {"DK keeps its gap for the check to derive", JOINT_DK, 0, CH, CH, 1, 12, 0, 0, 2, 0, 12, 0, 0},
      {"K on an RHS chord keeps its plates", JOINT_KN, 0, RH, RH, 2, 30, 1, 1, 2, 0, 30, 1, 1},
      {"KT on an RHS chord has no plates", JOINT_KT, 0, RH, RH, 3, 30, 1, 1, 3, 0, 30, 0, 0},
      {"spatial T on an RHS chord has no plates", JOINT_TY, 1, RH, RH, 1, 0, 1, 1, 1, 1, 0, 0, 0},
      {"T on a tube chord has no plates", JOINT_TY, 0, CH, CH, 1, 0, 1, 1, 1, 0, 0, 0, 0},
      {"frame corner keeps its stiffening plate only", JOINT_RE, 0, RH, RH, 2, 7, 1, 1, 0, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(c.type, c.chord, c.brace);
    JointGeometryRecord& g = j.geometry;
    g.spatial = c.spatial, g.braceCount = c.stored_count, g.gap = c.gap;
    g.chordPlate = c.chord_plate, g.sidePlates = c.side_plates;
    JointMemberErrors errors;
    EXPECT_EQ(Normalize_Joint_Record(&j, &errors), 0) << c.what;
    EXPECT_EQ(g.braceCount, c.count) << c.what;
    EXPECT_EQ(g.spatial, c.spatial_kept) << c.what;
    EXPECT_EQ(g.gap, c.gap_kept) << c.what;
    EXPECT_EQ(g.chordPlate, c.chord_plate_kept) << c.what;
    EXPECT_EQ(g.sidePlates, c.side_plates_kept) << c.what;
    // A second pass changes nothing.
    JointRecord again = j;
    Normalize_Joint_Record(&again, nullptr);
    EXPECT_EQ(again.geometry.braceCount, g.braceCount) << c.what;
    EXPECT_EQ(again.geometry.spatial, g.spatial) << c.what;
  }
  EXPECT_EQ(Joint_Input_State.inputError, 0);  // the record's pass leaves the page's state alone
}

// The record's pass keeps the angles of K braces however close they
// stand, with a gap or an overlap, below or above 90°: of those less than
// 10° apart the data check refuses the overlapping ones and proves the
// others as typed (a brace above 90° at 90°, which it prints).  Each pair
// here moved a brace to 45° before.
TEST_F(JointInput, CloseKAnglesStayAsTyped) {
  const struct {
    const char* what;
    double a1, a2, gap;
  } cases[] = {
      {"K 100/90 with a gap", 100, 90, 30},
      {"K 90/100 touching", 90, 100, 0},
      {"K 120/85 with a gap", 120, 85, 30},
      {"K 90/85 overlapping", 90, 85, -50},
      {"K 85/90 with a gap", 85, 90, 40},
  };
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(JOINT_KN, CH, CH);
    JointGeometryRecord& g = j.geometry;
    g.gap = c.gap;
    g.braces[0].angle = c.a1, g.braces[1].angle = c.a2;
    Normalize_Joint_Record(&j, nullptr);
    EXPECT_EQ(g.braces[0].angle, c.a1) << c.what;
    EXPECT_EQ(g.braces[1].angle, c.a2) << c.what;
  }
}

TEST_F(JointInput, SpatialBracesStandAtRightAngles) {
  const struct {
    const char* what;
    int type, spatial;
    double a1, a2, a3;
    double a1_kept, a2_kept, a3_kept;
  } cases[] = {
      {"spatial T", JOINT_TY, 1, 60, 60, 60, 90, 60, 60},
      {"spatial X: both braces", JOINT_X, 1, 60, 70, 60, 90, 90, 60},
      {"spatial KT: brace 3 only", JOINT_KT, 1, 45, 50, 60, 45, 50, 90},
      {"spatial K: as given", JOINT_KN, 1, 45, 60, 60, 45, 60, 60},
      {"plane T: as given", JOINT_TY, 0, 60, 60, 60, 60, 60, 60},
      {"plane K 90/85: as given", JOINT_KN, 0, 90, 85, 60, 90, 85, 60},
  };
  for (const auto& c : cases) {
    JointRecord j = Fitting_Joint(c.type, CH, CH);
    JointGeometryRecord& g = j.geometry;
    g.spatial = c.spatial;
    g.braces[0].angle = c.a1, g.braces[1].angle = c.a2, g.braces[2].angle = c.a3;
    Normalize_Joint_Record(&j, nullptr);
    EXPECT_EQ(g.braces[0].angle, c.a1_kept) << c.what;
    EXPECT_EQ(g.braces[1].angle, c.a2_kept) << c.what;
    EXPECT_EQ(g.braces[2].angle, c.a3_kept) << c.what;
  }
}

TEST_F(JointInput, TheRecordsPassKeepsTheOverlappingBraceItWasGiven) {
  // The window exchanges the flag with its list; a joint read from a file
  // keeps the file's flag whatever the list holds.
  for (int flag : {0, 1}) {
    JointRecord j = Fitting_Joint(JOINT_KN, CH, CH);
    j.geometry.overlappedBrace = flag;
    Joint_Input_State.overlapChoice = flag;  // the list asks for the other flag
    Normalize_Joint_Record(&j, nullptr);
    EXPECT_EQ(j.geometry.overlappedBrace, flag);
  }
}

TEST_F(JointInput, TheRecordsPassReportsEachMemberWhoseProfileFailed) {
  JointRecord j = Fitting_Joint(JOINT_KN, CH, CH);
  Init_Profile(&j.geometry.braces[1].profile);  // brace 2 was never stored: no profile
  j.geometry.braceCount = 1;
  JointMemberErrors errors;
  EXPECT_EQ(Normalize_Joint_Record(&j, &errors), 1);
  EXPECT_EQ(errors.chord, 0);
  EXPECT_EQ(errors.brace[0], 0);
  EXPECT_EQ(errors.brace[1], 1);
  EXPECT_EQ(errors.brace[2], 0);  // beyond the brace count
}

TEST_F(JointInput, TheWindowKeepsAnAngleTheDataCheckRaisesForTheProofToShow) {
  // The data check runs dry on the live joint: a brace at 10° stays at 10°
  // in the joint (the proof's copy is raised to 15° with both values
  // printed), and so does the brace's own weld beside the uniform one of
  // 5 mm, which the proof's copy takes.
  Set_Joint_Input_Checks(Check_Joint_Input_Data, Is_Joint_Uncheckable);
  JointRecord j = Fitting_Joint(JOINT_TY, CH, CH);
  j.geometry.chord = Tube(168.3, 10);
  j.uniformWelds = 1;
  Init_Weld_Record_Default(&j.weld);
  j.weld.throat = 5;
  j.geometry.braces[0].angle = 10;
  j.geometry.braces[0].weld.throat = 4;
  Normalize_Joint_Input(&j);
  EXPECT_EQ(j.geometry.braces[0].angle, 10.0);
  EXPECT_EQ(Joint_Input_State.inputError, 0);
  EXPECT_EQ(j.geometry.braces[0].weld.throat, 4.0);  // its own, not the common weld
  JointRecord copy = j;
  Derive_Joint_Kept_Fields(&copy);
  EXPECT_EQ(copy.geometry.braces[0].weld.throat, 5.0);
}
