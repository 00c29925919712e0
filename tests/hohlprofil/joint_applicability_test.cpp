// Whether a family can verify a joint as entered: the families' own dry
// runs, the member kinds each family takes, the types that are verified
// as others, and the enforced range of validity.
#include "stahl_ec3/hohlprofil/joint_applicability.h"

#include <gtest/gtest.h>

#include "joint_fixture.h"

namespace {

// Builds joints with the brace count each type needs, so each test below varies only the joint
// type and the member kinds.
class Applicability : public JointTest {
 protected:
  JointRecord Joint_On(int type, int brace_kind, int chord_kind) {
    // KT gets three braces, KN and DK two, the frame corner none and every other type one; a DY
    // joint thus has a single brace.
    const int count = type == JOINT_KT ? 3 : type == JOINT_KN || type == JOINT_DK ? 2
                      : type == JOINT_RE ? 0 : 1;
    return Joint(type, brace_kind, count, chord_kind);
  }
};

}  // namespace

// Each row gives the expected answer of Is_Joint_Uncheckable for a type, brace kind and chord
// kind; 1 marks the pairings refused, such as a frame corner on a tube or any joint on a plate
// chord.
TEST_F(Applicability, MemberKindsDecideFamiliesWithoutDryRun) {
  const struct {
    int type, brace, chord, uncheckable;
  } cases[] = {
      {JOINT_TY, MEMBER_CHS, MEMBER_RHS, 0},     {JOINT_X, MEMBER_RHS, MEMBER_RHS, 0},
      {JOINT_KN, MEMBER_RHS, MEMBER_RHS, 0},     {JOINT_RE, MEMBER_RHS, MEMBER_RHS, 0},
      {JOINT_TY, MEMBER_CHS, MEMBER_IH, 0},      {JOINT_KN, MEMBER_RHS, MEMBER_IH, 0},
      {JOINT_TY, MEMBER_IH, MEMBER_IH, 1},       {JOINT_KN, MEMBER_CHS, MEMBER_CHANNEL, 0},
      {JOINT_TY, MEMBER_CHS, MEMBER_CHANNEL, 1}, {JOINT_X, MEMBER_RHS, MEMBER_CHANNEL, 1},
      {JOINT_KN, MEMBER_IH, MEMBER_CHANNEL, 1},  {JOINT_RE, MEMBER_RHS, MEMBER_CHS, 1},
      {JOINT_TY, MEMBER_CHS, MEMBER_PLATE, 1},   {JOINT_KN, MEMBER_RHS, MEMBER_PLATE, 1},
      {JOINT_X, MEMBER_PLATE, MEMBER_PLATE, 1},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint_On(c.type, c.brace, c.chord);
    EXPECT_EQ(Is_Joint_Uncheckable(&j), c.uncheckable) << c.type << " " << c.brace << " " << c.chord;
  }
}

TEST_F(Applicability, KTIsTestedAsKAndDoubleJointsAsXWithTheTypeKeptAfterwards) {
  // A channel chord takes K joints only: KT passes as K, DY and DK fail as X.
  const struct {
    int type, chord, uncheckable;
  } cases[] = {
      {JOINT_KT, MEMBER_CHANNEL, 0}, {JOINT_DY, MEMBER_CHANNEL, 1}, {JOINT_DK, MEMBER_CHANNEL, 1},
      {JOINT_DY, MEMBER_IH, 0},      {JOINT_DK, MEMBER_RHS, 0},     {JOINT_KT, MEMBER_IH, 0},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint_On(c.type, MEMBER_CHS, c.chord);
    EXPECT_EQ(Is_Joint_Uncheckable(&j), c.uncheckable) << c.type << " " << c.chord;
    // The check must leave jointType as given, even where it tests a KT joint as K or a DY or DK
    // joint as X.
    EXPECT_EQ(j.geometry.jointType, c.type);
  }
}

// Open and channel braces on a tube chord pass only near 90°: 90.05° and 89.95° are taken, 90.2°
// and 89.8° refused, so the tolerance lies between 0.05° and 0.2°.
TEST_F(Applicability, OpenBracesOnATubeChordOnlyAtARightAngle) {
  const struct {
    int type, brace;
    double angle;
    int uncheckable;
  } cases[] = {
      {JOINT_TY, MEMBER_RHS, 90.0, 0},  {JOINT_TY, MEMBER_RHS, 90.05, 0}, {JOINT_TY, MEMBER_RHS, 89.95, 0},
      {JOINT_TY, MEMBER_RHS, 90.2, 1},  {JOINT_X, MEMBER_IH, 90.0, 0},    {JOINT_X, MEMBER_IH, 89.8, 1},
      {JOINT_KN, MEMBER_RHS, 90.0, 1},  {JOINT_TY, MEMBER_CHANNEL, 90.0, 1},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint_On(c.type, c.brace, MEMBER_CHS);
    // Only brace 1 is turned; it is the only brace of the T and X joints here.
    j.geometry.braces[0].angle = c.angle;
    EXPECT_EQ(Is_Joint_Uncheckable(&j), c.uncheckable) << c.type << " " << c.brace << " " << c.angle;
  }
}

TEST_F(Applicability, PlatesOnATubeChordWhenThePlateFamilyTakesThem) {
  JointRecord j = Joint_On(JOINT_TY, MEMBER_PLATE, MEMBER_CHS);
  // The brace is made a flat plate before the check, in place of the profile the fixture gave.
  j.geometry.braces[0].profile = Parametric(PROFILE_FLAT);
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 0);
  j.geometry.jointType = JOINT_DY;  // as an X joint
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 0);
  // The second brace is counted in, so the K joint of plates is refused for its type and not for a
  // missing brace.
  j.geometry.jointType = JOINT_KN;
  j.geometry.braceCount = 2;
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 1);
}

TEST_F(Applicability, FamiliesOfTubeAndRectangularChordsAnswerTheirDryRuns) {
  const struct {
    int type, brace, chord, uncheckable;
  } cases[] = {
      {JOINT_KT, MEMBER_CHS, MEMBER_CHS, 0},  // the tube family takes it as a K joint
      {JOINT_DY, MEMBER_CHS, MEMBER_CHS, 0},  {JOINT_KN, MEMBER_CHS, MEMBER_CHS, 0},
      {JOINT_TY, MEMBER_IH, MEMBER_RHS, 0},   // the plate and I-section family
      {JOINT_TY, MEMBER_PLATE, MEMBER_RHS, 0}, {JOINT_KN, MEMBER_IH, MEMBER_RHS, 1},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint_On(c.type, c.brace, c.chord);
    EXPECT_EQ(Is_Joint_Uncheckable(&j), c.uncheckable) << c.type << " " << c.brace << " " << c.chord;
    EXPECT_EQ(j.geometry.jointType, c.type);
  }
}

// A violated range of validity refuses the joint only while validityEnforced is set; clearing the
// violation makes it checkable again, and a null joint counts as uncheckable.
TEST_F(Applicability, ViolatedRangeRefusesOnlyWhenEnforced) {
  JointRecord j = Joint_On(JOINT_KN, MEMBER_RHS, MEMBER_RHS);
  j.validityViolated = 1;
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 0);
  j.validityEnforced = 1;
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 1);
  j.validityViolated = 0;
  EXPECT_EQ(Is_Joint_Uncheckable(&j), 0);
  EXPECT_EQ(Is_Joint_Uncheckable(nullptr), 1);
}
