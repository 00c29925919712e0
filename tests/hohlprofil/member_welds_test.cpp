// Welds of the joint members: each loaded brace verified as a weld group
// at its end, the notes and head lines by result mode, braces without
// forces or without a weld, transverse plates, the frame corner's two
// sections, a group that cannot be verified reaching the proof, and the
// advice of a thin throat left with the proof run.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/member_welds.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_welds_test {

namespace {

class MemberWelds : public JointTest {
 protected:
  // Braces of 88.9 × 5 on a chord 168.3 × 8, S235, fillet welds a = 4 all
  // round, directional method, γM0 1.0, γM2 1.25.
  JointRecord Tubes(int type, int braces) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.factors.gM0 = 1.0;
    j.factors.gM2 = 1.25;
    j.geometry.chord = Tube(168.3, 8);
    for (int k = 0; k < braces; ++k) {
      MemberRecord& b = j.geometry.braces[k];
      b.profile = Tube(88.9, 5);
      Init_Weld_Record(&b.weld);
      b.weld.throat = 4;
    }
    return j;
  }

  int Run(const JointRecord& j, std::string* out = nullptr) {
    Test_Proof_Run.work = j;
    int result = -1;
    const std::string printed = Printed([&](OLIFile* f) { result = Check_Joint_Member_Welds(&Test_Proof_Run.work, 0, f, 0); });
    if (out) *out = printed;
    return result;
  }

  double Stored(int field) const { return results_[0].value[field]; }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Tube 88.9, a = 4 on its outer circle r = 44.45: ΣA_w = 2π·44.45·4 = 1117.2 mm²
// N = 100 kN: σ_w = 89.51, σ⊥ = τ⊥ = 63.30, σ_1,w,Ed = 2·63.30 = 126.59 ≤ 360: U_w = 0.352
const double kTubeU = 2 * (100e3 / (2 * M_PI * 44.45 * 4)) * std::sqrt(0.5) / 360;
const std::string kUw = "U\xCE\\w\xCEr = ";

}  // namespace

TEST_F(MemberWelds, AtResultModeZeroABracePrintsItsHeadAndUtilisationOnly) {
  JointRecord j = Tubes(JOINT_TY, 1);
  j.print.resultMode = 0;
  j.results[0].value[RESULT_N_ED] = 100e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_NEAR(kTubeU, 0.3516, 0.0001);
  EXPECT_NEAR(Stored(RESULT_U_WELD), kTubeU, 1e-9);
  EXPECT_NEAR(Stored(RESULT_U_TOTAL), kTubeU, 1e-9);
  const size_t head = out.find("\xCE_Strebe 1:");
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(out.substr(head), "\xCE_Strebe 1:\n " + kUw + "0.352  <  1  " + kOk + "\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_TRUE(Has(out, "Schwei\xE1nahtnachweis"));
}

// A throat below 3 mm breaks the recommendation of EN 1993-1-8 4.5.2: the
// brace's weld group makes the advice pending in the flag of the record it
// checks, the proof run's, for the final result to print; a 4 mm throat
// leaves the flag as it was.
TEST_F(MemberWelds, AThroatBelow3mmLeavesItsAdviceWithTheProofRun) {
  for (const double a : {2.0, 4.0}) {
    JointRecord j = Tubes(JOINT_TY, 1);
    j.geometry.braces[0].weld.throat = a;
    j.results[0].value[RESULT_N_ED] = 100e3;
    int advice = 0;
    j.advicePending = &advice;
    Run(j);
    EXPECT_EQ(advice, a < 3.0 ? 1 : 0) << a;
  }
}

TEST_F(MemberWelds, AnInclinedBraceIsVerifiedAsAPerpendicularOne) {
  JointRecord j = Tubes(JOINT_TY, 1);
  j.geometry.braces[0].angle = 45;
  j.results[0].value[RESULT_N_ED] = 100e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_TRUE(Has(out, "Strebenneigung \xB0 = 45.0\xF8: Vereinfachend wird die Schwei\xE1naht einer nicht geneigten "
                       "Strebe nachgewiesen.\n"));
  EXPECT_TRUE(Has(out, "Bemessungsgr\x94\xE1" "en: N = 100.00 kN\n"));
  EXPECT_NEAR(Stored(RESULT_U_WELD), kTubeU, 1e-9);
}

TEST_F(MemberWelds, AnInclinedBraceKeepsThePerpendicularGroupThoughItsWeldCarriesTheBraceAngle) {
  // The data check gives the brace weld the brace angle (45°) for its
  // constructive limits; the group still is that of a perpendicular brace,
  // as its note says: opening angle 90°, σ⊥ = τ⊥ = σ_w/√2 and U_w = 0.352
  // as above.  With the 45° of the weld the throat would lie at 22.5°:
  // σ_1,w,Ed = σ_w·(cos²22.5° + 3·sin²22.5°)^½ = 1.137·89.51 = 101.8 against
  // 360 (0.283), σ⊥ = cos 22.5°·89.51 = 82.70 against 0.9·360/1.25 = 259.2:
  // U_w = 0.319, less than the perpendicular brace's.
  JointRecord j = Tubes(JOINT_TY, 1);
  j.geometry.braces[0].angle = 45;
  j.geometry.braces[0].weld.openingAngle = 45;
  j.results[0].value[RESULT_N_ED] = 100e3;
  EXPECT_EQ(Run(j), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD), kTubeU, 1e-9);
}

TEST_F(MemberWelds, BracesWithoutForcesOrWithoutAWeldAreNotVerified) {
  JointRecord j = Tubes(JOINT_KN, 2);
  j.geometry.gap = 20;
  j.results[0].value[RESULT_N_ED] = 100e3;
  j.results[0].value[RESULT_N_ED + 1] = 0.0005;  // N
  j.results[0].value[RESULT_U_WELD + 1] = 0.5;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_FALSE(Has(out, "Strebe 2"));
  EXPECT_EQ(Stored(RESULT_U_WELD + 1), 0.5);
  // A fillet weld of 0.05 mm is no weld: the advice, nothing stored.
  j.results[0].value[RESULT_N_ED + 1] = -100e3;
  j.geometry.braces[1].weld.throat = 0.05;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_TRUE(Has(out, "\xCE_Strebe 2:\n"));
  EXPECT_TRUE(Has(out, "keine Schwei\xE1naht vorhanden  \x88  Nachweis wird nicht gef\x81hrt"));
  EXPECT_EQ(Stored(RESULT_U_WELD + 1), 0.5);
}

// A plate across the chord takes the in-plane moment about its weak axis.
TEST_F(MemberWelds, ATransversePlateTurnsThePlanesOfTheBraceForces) {
  JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS);
  j.factors.gM2 = 1.25;
  j.geometry.plateOrientation = 1;
  j.geometry.chord = Tube(168.3, 8);
  MemberRecord& b = j.geometry.braces[0];
  b.profile = Parametric(PROFILE_FLAT);
  b.profile.h = 100, b.profile.t_w = 10, b.profile.A = 1000, b.profile.z_s = 50, b.profile.y_s = -5;
  Init_Weld_Record(&b.weld);
  b.weld.throat = 4;
  loads_[0].Mip1 = 5e6;
  std::string out;
  Run(j, &out);
  EXPECT_TRUE(Has(out, "Bemessungsgr\x94\xE1" "en: M\xCE\\z\xCEr = 5.00 kNm\n"));
}

TEST_F(MemberWelds, AFailedFirstBraceIsReportedThoughTheSecondIsSound) {
  JointRecord j = Tubes(JOINT_KN, 2);
  j.print.resultMode = 0;
  j.geometry.gap = 20;
  j.geometry.braces[0].profile = Parametric(PROFILE_U);  // no weld lines on a channel
  j.geometry.braces[0].profile.h = 100;
  j.results[0].value[RESULT_N_ED] = 100e3;
  j.results[0].value[RESULT_N_ED + 1] = -100e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 1);
  EXPECT_EQ(Stored(RESULT_U_WELD), -1.0);
  EXPECT_NEAR(Stored(RESULT_U_WELD + 1), kTubeU, 1e-9);
  EXPECT_EQ(Stored(RESULT_U_TOTAL), -1.0);
  EXPECT_TRUE(Has(out, "\xCE_Strebe 1:\n " + kRedOn + "U\xCE\\w\xCEr nicht ermittelbar" + kColourOff + "  " + kFailed));
}

// Frame corner of RHS 200 × 100 × 8 (welded, no corner radius), a = 5 all
// round: ΣA_w = 5·(2·100 + 2·200) = 3000 mm²
//   left N 200 kN: σ = 66.67, σ_1 = 2·66.67·cos 45° = 94.28: U = 0.262
//   right N 300 kN: σ = 100.00, σ_1 = 141.42: U = 0.393
TEST_F(MemberWelds, AFrameCornerVerifiesItsMitreAtBothSections) {
  JointRecord j = Joint(JOINT_RE, MEMBER_RHS, 0, MEMBER_RHS);
  j.factors.gM2 = 1.25;
  j.geometry.chord = Box(200, 100, 8);
  j.geometry.chord.A = 5900, j.geometry.chord.z_s = 100, j.geometry.chord.y_s = -50;
  Init_Weld_Record(&j.geometry.chordWeld);
  j.geometry.chordWeld.throat = 5;
  loads_[0].N0l = 200e3;
  loads_[0].N0r = 300e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_TRUE(Has(out, "\xCE_Schnitt links:\n"));
  EXPECT_TRUE(Has(out, "\xCE_Schnitt rechts:\n"));
  EXPECT_TRUE(Has(out, "Bemessungsgr\x94\xE1" "en: N\xCE\\Ed\xCEr = 300.00 kN\n"));
  EXPECT_NEAR(Stored(RESULT_U_CHORD_WELD), 2 * 100 * std::sqrt(0.5) / 360, 1e-9);
  EXPECT_NEAR(Stored(RESULT_U_TOTAL), 0.393, 0.0005);
  // Without a weld the corner gives the advice and nothing else.
  j.geometry.chordWeld.throat = 0;
  results_[0] = JointResultRecord{};
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_TRUE(Has(out, "keine Schwei\xE1naht vorhanden"));
  EXPECT_EQ(Stored(RESULT_U_CHORD_WELD), 0.0);
}

TEST_F(MemberWelds, ACombinationOutsideTheResultsDoesNothing) {
  JointRecord j = Tubes(JOINT_TY, 1);
  Test_Proof_Run.work = j;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Welds(&Test_Proof_Run.work, 1, f, 0), 0); }), "");
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Welds(&Test_Proof_Run.work, -1, f, 0), 0); }), "");
}

}  // namespace member_welds_test
