// The case copy of a proof run: each fill holds the working joint's
// settings and a computation's fresh marks.  Over a fixed geometry the
// settings are copied with the geometry on the first fill only, so a
// proof that sets them anew (the combination printed in detail changes
// the result mode) must have the next fill take them whole.
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_case_copy.h"

namespace {

class CaseCopy : public JointTest {
 protected:
  // A T joint of RHS 100 × 100 × 8 on RHS 200 × 200 × 8, two combinations,
  // γM0 1.0, elastic sections, result mode 1.
  void SetUp() override {
    JointTest::SetUp();
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, 2);
    j.geometry.chord = Box(200, 200, 8);
    j.geometry.braces[0].profile = Box(100, 100, 8);
    j.factors.gM0 = 1.0;
    j.sectionMethod = 0;
    loads_[0].N1 = -100e3;
    loads_[1].N1 = -250e3;
    Test_Proof_Run.work = j;
  }

  JointRecord* Work() { return &Test_Proof_Run.work; }
  JointRecord* Copy() { return &Test_Proof_Run.caseCopy; }

  // The marks a computation leaves on the case copy.
  void Mark_Computed() {
    Copy()->validityViolated = 1;
    Copy()->failed = 1;
    Copy()->governingCase = 2;
    Copy()->maxUtilisation = 1.5;
  }

  void Expect_Fresh_Marks(const char* when) {
    EXPECT_EQ(Copy()->validityViolated, 0) << when;
    EXPECT_EQ(Copy()->failed, 0) << when;
    EXPECT_EQ(Copy()->governingCase, -1) << when;
    EXPECT_EQ(Copy()->maxUtilisation, 0.0) << when;
  }
};

}  // namespace

TEST_F(CaseCopy, AFixedProofTakesTheSettingsAgainWhenItSetsThemAnew) {
  JointProofRun* run = &Test_Proof_Run;
  run->fixedGeometry = true;
  char remark[] = "Vorbemerkung";
  Work()->print.remark = remark;
  Fill_Joint_Case_Copy(run, 0);
  EXPECT_EQ(Copy()->factors.gM0, 1.0);
  EXPECT_EQ(Copy()->print.resultMode, 1);
  EXPECT_EQ(Copy()->print.remark, nullptr);  // the working joint owns it
  EXPECT_EQ(Copy()->loads[0].N1, -100e3);
  Mark_Computed();
  Empty_Joint_Case_Copy(run);

  // The next combination: its own loads, the same settings, fresh marks.
  Fill_Joint_Case_Copy(run, 1);
  EXPECT_EQ(Copy()->loads[0].N1, -250e3);
  EXPECT_EQ(Copy()->print.resultMode, 1);
  Expect_Fresh_Marks("second combination");
  Mark_Computed();
  Empty_Joint_Case_Copy(run);

  // The combination printed in detail: the proof sets the result mode and
  // the factors anew and has the case copy take everything again.
  Work()->print.resultMode = 2;
  Work()->factors.gM0 = 1.1;
  Work()->sectionMethod = 2;
  run->caseGeometry = false;
  Fill_Joint_Case_Copy(run, 0);
  EXPECT_EQ(Copy()->print.resultMode, 2);
  EXPECT_EQ(Copy()->factors.gM0, 1.1);
  EXPECT_EQ(Copy()->sectionMethod, 2);
  EXPECT_EQ(Copy()->print.remark, nullptr);
  EXPECT_EQ(Copy()->loads[0].N1, -100e3);
  Expect_Fresh_Marks("detail");
  Empty_Joint_Case_Copy(run);
  Work()->print.remark = nullptr;
}

TEST_F(CaseCopy, ARunWithoutAFixedGeometryTakesTheSettingsAtEveryFill) {
  JointProofRun* run = &Test_Proof_Run;
  const double gammas[] = {1.0, 1.05, 1.1};
  for (int k = 0; k < 3; ++k) {
    Work()->factors.gM0 = gammas[k];
    Work()->checkSections = k % 2;
    Work()->loadUnit = k;
    Fill_Joint_Case_Copy(run, k % 2);
    EXPECT_EQ(Copy()->factors.gM0, gammas[k]) << k;
    EXPECT_EQ(Copy()->checkSections, k % 2) << k;
    EXPECT_EQ(Copy()->loadUnit, k) << k;
    EXPECT_EQ(Copy()->proofGeometry, 0) << k;
    Expect_Fresh_Marks("fill");
    Mark_Computed();
    Empty_Joint_Case_Copy(run);
  }
}
