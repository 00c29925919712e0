// The level of the proof's headings travels down the proof: a top-level
// heading answers the level below it, the checks print their heading at
// the level they are given, and the load-case check gives its run's level
// back as it found it.
#include <gtest/gtest.h>

#include <string>

#include "joint_fixture.h"
#include "jovlib/oliheading.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/member_sections.h"
#include "stahl_ec3/hohlprofil/member_welds.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"

namespace proof_heading_level_test {

namespace {

class HeadingLevel : public JointTest {
 protected:
  // Numbered headings with every counter at 0: a heading of level 2 is
  // then numbered "0.1.", one of level 3 "0.0.1.".
  void SetUp() override {
    JointTest::SetUp();
    Restart_OLI_Headings();
    Init_OLI_Heading_Numbers(0, 0, 1);
  }
  void TearDown() override {
    Restart_OLI_Headings();
    JointTest::TearDown();
  }
  // A T joint of a tube 88.9 × 5 on a tube 168.3 × 10 with the joint, its
  // welds and its sections checked, no loads.
  JointRecord T_Joint() {
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS);
    j.checkJoint = j.checkWelds = j.checkSections = 1;
    j.geometry.chord = Computed(Tube(168.3, 10));
    j.geometry.braces[0].profile = Computed(Tube(88.9, 5));
    j.geometry.braces[0].weld.throat = 4;
    return j;
  }
  // The number of the last heading printed.
  static std::string Number() {
    const char* number = Get_OLI_Heading_Number();
    return number ? number : "(none)";
  }
};

}  // namespace

TEST_F(HeadingLevel, ATopLevelHeadingAnswersTheLevelBelowIt) {
  int next = 0;
  const std::string printed = Printed([&](OLIFile* f) { next = Print_Proof_Heading(f, 0, 0, "Endergebnis"); });
  EXPECT_EQ(next, 2);
  EXPECT_EQ(Number(), "1.");
  EXPECT_NE(printed.find("Endergebnis"), std::string::npos);
  EXPECT_EQ(Print_Proof_Heading(nullptr, 0, 0, "Endergebnis"), 2);  // the level does not depend on a list
}

TEST_F(HeadingLevel, TheChecksPrintTheirHeadingAtTheLevelTheyAreGiven) {
  struct Case {
    const char* title;
    int (*check)(JointRecord* work, OLIFile* file, int level);
  } cases[] = {
      {"Querschnittsnachweise",
       [](JointRecord* w, OLIFile* f, int level) { return Check_Joint_Member_Sections(w, 0, f, level); }},
      {"Schwei\xE1nahtnachweis",
       [](JointRecord* w, OLIFile* f, int level) { return Check_Joint_Member_Welds(w, 0, f, level); }},
      {"Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6))",
       [](JointRecord* w, OLIFile* f, int level) { return Check_Joint_Rotation(w, 0, f, level, true); }},
  };
  for (const Case& c : cases) {
    for (const auto& [level, number] : {std::pair<int, std::string>{2, "0.1."}, {3, "0.0.1."}}) {
      Restart_OLI_Headings();
      Init_OLI_Heading_Numbers(0, 0, 1);
      JointRecord j = T_Joint();
      const std::string printed = Printed([&](OLIFile* f) { c.check(&j, f, level); });
      EXPECT_NE(printed.find(c.title), std::string::npos) << c.title << printed;
      EXPECT_EQ(Number(), number) << c.title << " at level " << level;
    }
  }
}

TEST_F(HeadingLevel, TheLoadCaseCheckPrintsAtItsRunsLevelAndGivesItBack) {
  for (const auto& [level, number] : {std::pair<int, std::string>{2, "0.1."}, {3, "0.0.1."}}) {
    Restart_OLI_Headings();
    Init_OLI_Heading_Numbers(0, 0, 1);
    Test_Proof_Run.work = T_Joint();
    Test_Proof_Run.headingLevel = level;
    const std::string printed = Printed([&](OLIFile* f) { Check_Test_Joint_Load_Case(0, f); });
    EXPECT_NE(printed.find("Nachweis eines geschwei\xE1ten Hohlprofilknotens"), std::string::npos) << printed;
    EXPECT_EQ(Number(), number) << "at level " << level;
    EXPECT_EQ(Test_Proof_Run.headingLevel, level);
  }
}

// The final result's headings are of the top level: after one the level
// below it follows; without one the level it was given stays.
TEST_F(HeadingLevel, TheFinalResultAnswersTheLevelAfterItsHeadings) {
  JointRecord j = T_Joint();
  j.results[0].value[RESULT_U_TOTAL] = 0.5;
  j.maxUtilisation = 0.5;
  j.loadedCaseCount = 1;
  int next = 0;
  Printed([&](OLIFile* f) { next = Print_Joint_Final_Result(&j, f, 3); });
  EXPECT_EQ(next, 2);
  EXPECT_EQ(Number(), "1.");  // "Endergebnis"

  j.loadedCaseCount = 0;  // no loads: no "Endergebnis"
  Printed([&](OLIFile* f) { next = Print_Joint_Final_Result(&j, f, 3); });
  EXPECT_EQ(next, 3);
  EXPECT_EQ(Print_Joint_Final_Result(&j, nullptr, 3), 3);
}

}  // namespace proof_heading_level_test
