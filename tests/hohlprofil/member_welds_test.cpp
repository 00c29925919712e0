// Welds of the joint members: each loaded brace verified as a weld group
// at its end, the notes and head lines by result mode, braces without
// forces or without a weld, transverse plates, the frame corner's two
// sections, a group that cannot be verified reaching the proof, and the
// advice of a thin throat left with the proof run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/cp850.h"
#include "joint_lines.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/member_welds.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_welds_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

  // RHS 100 × 100 × 5 at θ on a chord 200 × 200 × 7.3, both S355, a = 3 all
  // round, N = 350 kN, γM2 = 1.25, printed at result mode 2.
  JointRecord Box_Brace(double theta) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    j.factors.gM2 = 1.25;
    j.geometry.chord = Computed(Box(200, 200, 7.3, GRADE_S355));
    MemberRecord& b = j.geometry.braces[0];
    b.profile = Computed(Box(100, 100, 5, GRADE_S355));
    b.angle = theta;
    Init_Weld_Record(&b.weld);
    b.weld.throat = 3;
    j.results[0].value[RESULT_N_ED] = 350e3;
    j.print.resultMode = 2;
    return j;
  }

  // A K joint of RHS 100 × 100 × 5 braces of S355 (sharp corners) with
  // an overlap, brace 1 overlapped, on a box chord h0 × h0 × t0 of S355,
  // fillet welds a all round, γM2 = 1.25; the angles are the caller's.
  JointRecord Box_Overlap(double h0, double t0, double gap, int hiddenToeWelded, double a) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.factors.gM2 = 1.25;
    j.geometry.chord = Computed(Box(h0, h0, t0, GRADE_S355));
    j.geometry.gap = gap;
    j.geometry.overlappedBrace = 0;
    j.geometry.hiddenToeWelded = hiddenToeWelded;
    for (MemberRecord& b : j.geometry.braces) {
      b.profile = Computed(Box(100, 100, 5, GRADE_S355));
      Init_Weld_Record(&b.weld);
      b.weld.throat = a;
    }
    return j;
  }

  // The German least throat of an overlapping brace's weld a = 3.2 mm
  // below a_min = 3.50 mm: the advice line in the data check, under the
  // brace's label, and in the weld check with N = 100 kN on that brace,
  // which leaves the advice pending; the least throat `passed` of a
  // thinner part is printed by neither.
  void Expect_Overlapping_Throat_Advice(JointRecord& j, int overlapping, const std::string& label,
                                        const std::string& passed) {
    NadEC3Block* annex = Get_NAD_EC3_Block();
    const int german = annex->naVariant;
    annex->naVariant = 1;
    const std::string line = "NA-DE: Blechdicke t" + Sub("max") + " \xF2 3 mm: Nahtdicke a = 3.2 mm < a" + Sub("min") +
                             " = t" + Sub("max") + "\xCE/1/2\xCEr - 0.5 = 3.50 mm  " + Get_EC3_Condition_Marker() + "\n";
    EC3AdviceRecord advice{};
    const std::string data = Printed([&](OLIFile* f) { Check_Joint_Plausibility(&j.geometry, f, 2, 0, &advice); });
    EXPECT_TRUE(Has(data, label + line)) << data;
    EXPECT_FALSE(Has(data, passed)) << data;
    results_[0] = JointResultRecord{};
    j.results[0].value[RESULT_N_ED + overlapping] = 100e3;
    j.print.resultMode = 2;
    advice = EC3AdviceRecord{};
    j.advicePending = &advice;
    std::string out;
    Run(j, &out);
    EXPECT_TRUE(Has(out, line)) << out;
    EXPECT_FALSE(Has(out, passed)) << out;
    EXPECT_EQ(advice.pending, 1);
    annex->naVariant = german;
  }

  // Frame corner of RHS 200 × 100 × 8 of the grade (welded, no corner
  // radius), a = 5 all round, N0,l = 200 kN and N0,r = 300 kN, γM2 = 1.25.
  JointRecord Frame_Corner(int grade) {
    JointRecord j = Joint(JOINT_RE, MEMBER_RHS, 0, MEMBER_RHS);
    j.factors.gM2 = 1.25;
    j.geometry.chord = Box(200, 100, 8, grade);
    j.geometry.chord.A = 5900, j.geometry.chord.z_s = 100, j.geometry.chord.y_s = -50;
    Init_Weld_Record(&j.geometry.chordWeld);
    j.geometry.chordWeld.throat = 5;
    loads_[0].N0l = 200e3;
    loads_[0].N0r = 300e3;
    return j;
  }
};

// Tube 88.9, a = 4 on its outer circle r = 44.45: ΣA_w = 2π·44.45·4 = 1117.2 mm²
// N = 100 kN: σ_w = 89.51, σ⊥ = τ⊥ = 63.30, σ_1,w,Ed = 2·63.30 = 126.59 ≤ 360: U_w = 0.352
const double kTubeU = 2 * (100e3 / (2 * M_PI * 44.45 * 4)) * std::sqrt(0.5) / 360;
const std::string kUw = "U\xCE\\w\xCEr = ";

}  // namespace

// At mode 0 the brace prints its head, the notes on EN 1993-1-8 4.3.2.1
// and its utilisation: the tube 88.9 on the tube 168.3 meets the chord at
// its saddles at 90° + arcsin(88.9/168.3) = 90° + 31.885° = 121.9° > 120°.
TEST_F(MemberWelds, AtResultModeZeroABracePrintsItsHeadNotesAndUtilisationOnly) {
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
  EXPECT_EQ(out.substr(head), "\xCE_Strebe 1:\n " +
                                  Advice_Line("\xDA = 121.9\xF8 > 120\xF8 an den S\x84tteln: Die Tragf\x84higkeit der "
                                              "Kehlnaht ist dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); "
                                              "EC 0, Anhang D)") +
                                  " " + kUw + "0.352  <  1  " + kOk + "\n#END_OF_TEXT\n0x0\n-1\n");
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
    EC3AdviceRecord advice{};
    j.advicePending = &advice;
    Run(j);
    EXPECT_EQ(advice.pending, a < 3.0 ? 1 : 0) << a;
  }
}

// A brace's weld group names the thicknesses of its constructive limits
// as the data check does, the brace's wall by the brace's number and the
// chord's wall by 0, and judges them as the numbers are: a tube brace
// 88.9 × 2.4975 is too thin for a weld, "t1 = 2.4975 mm < 2.5 mm" (not
// "t2 = 2.5 mm < 2.5 mm"), and the group is not determinable.
TEST_F(MemberWelds, AWeldGroupNamesTheBracesWallByItsNumber) {
  JointRecord j = Tubes(JOINT_TY, 1);
  j.geometry.braces[0].profile = Tube(88.9, 2.4975);
  j.results[0].value[RESULT_N_ED] = 100e3;
  j.print.resultMode = 2;
  std::string out;
  EXPECT_EQ(Run(j, &out), 1);
  EXPECT_TRUE(Has(out, " Hohlprofil: Blechdicke t" + Sub("1") + " = 2.4975 mm < 2.5 mm  " + kNotOk + "\n")) << out;
  EXPECT_FALSE(Has(out, "Blechdicke t" + Sub("2"))) << out;
  EXPECT_LT(Stored(RESULT_U_WELD), -0.1);
}

// An inclined tube meets the chord at θ at its heel, 180° − θ at its toe
// and more at the saddles; its one weld line takes the smallest angle, the
// heel's, all round.  The throat bisects the faces' angle φ: σ⊥ = σ_w·sin(φ/2),
// τ⊥ = σ_w·cos(φ/2), σ_1,w,Ed = σ_w·(sin²(φ/2) + 3·cos²(φ/2))^½ = σ_w·(2 + cos φ)^½.
// At 45°: σ_1,w,Ed = 89.51·(2 + 0.70711)^½ = 89.51·1.64533 = 147.28 against
// f_1w,d = 360/(0.8·1.25) = 360: U_w = 0.4091 (at 90° 0.352).  The angle the
// data check leaves in the brace weld (the brace's, for its constructive
// limits) changes nothing.  Below 60° EN 1993-1-8 4.3.2.1 takes the weld at
// the heel for a partial-penetration butt weld: said at every level.
TEST_F(MemberWelds, AnInclinedTubesWeldIsCheckedAllRoundAtItsHeelsAngle) {
  const std::string note =
      " Strebenneigung \xB0 = 45.0\xF8: Die Naht wird auf dem ganzen Umfang mit dem \x99" "ffnungswinkel an der "
      "Ferse nachgewiesen, \xDA = 45.0\xF8.\n";
  const std::string acute = Advice_Line("\xDA = 45.0\xF8 < 60\xF8 an der Ferse: Die Kehlnaht gilt dort als nicht "
                                        "durchgeschwei\xE1te Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)");
  for (const double weldAngle : {90.0, 45.0}) {
    for (const int mode : {0, 1}) {
      JointRecord j = Tubes(JOINT_TY, 1);
      j.print.resultMode = mode;
      j.geometry.braces[0].angle = 45;
      j.geometry.braces[0].weld.openingAngle = weldAngle;
      j.results[0].value[RESULT_N_ED] = 100e3;
      std::string out;
      EXPECT_EQ(Run(j, &out), 0);
      EXPECT_NEAR(Stored(RESULT_U_WELD), 0.4091, 0.00005) << weldAngle;
      EXPECT_EQ(Has(out, note), mode == 1) << out;
      EXPECT_TRUE(Has(out, " " + acute)) << out;
    }
  }
}

// RHS 100 × 100 × 5 of S355 (f_u = 490, β_w = 0.9, sharp corners) on a
// chord 200 × 200 × 7.3 of S355, a = 3 all round, N = 350 kN:
//   ΣA_w = 4·100·3 = 1200 mm², σ_w = 350 000/1200 = 291.67 N/mm² everywhere
//   f_1w,d = 490/(0.9·1.25) = 435.56, f_2w,d = 0.9·490/1.25 = 352.80
// Line 1 lies at the toe, where the brace wall meets the chord at
// 180° − θ (the side of the other brace of a K joint, the overlapped
// brace's hidden toe), line 4 at the heel's acute θ, lines 2 and 3 (the
// side walls) at 90°; with (2 + cos φ)^½:
//   θ = 90°: 1.41421·291.667/435.556 = 0.94702 on every line
//   θ = 60°: heel 1.58114 → 1.05880; toe 120°: 1.22474 → 0.82014
//   θ = 45°: heel 1.64533 → 1.10178; toe 135°: condition 2 governs,
//            sin 67.5°·291.667/352.80 = 0.92388·0.82672 = 0.76379
//   θ = 30°: heel 1.69293 → 1.13366; toe 150°: sin 75°·291.667/352.80 = 0.79855
// (the sides 0.94702 throughout).  Line 1 took the heel's angle before, and
// line 4 the toe's.
TEST_F(MemberWelds, EachFaceOfAnInclinedBracesWeldIsCheckedAtTheAngleItMeetsTheChordAt) {
  const struct {
    double theta, heel, toe;
  } cases[] = {{90, 0.94702, 0.94702}, {60, 1.05880, 0.82014}, {45, 1.10178, 0.76379}, {30, 1.13366, 0.79855}};
  for (const auto& c : cases) {
    JointRecord j = Box_Brace(c.theta);
    std::string out;
    EXPECT_EQ(Run(j, &out), 0);
    EXPECT_NEAR(Stored(RESULT_U_WELD), c.heel, 0.00005) << c.theta;
    const std::string point = "\xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 291.67 N/mm\xFD \xCEt\x88  " + kUw;
    auto verdict = [](double U) {
      char text[64];
      std::snprintf(text, sizeof text, "%.3f  %s  1  ", U, U > 1.0 ? ">" : "<");
      return text + (U > 1.0 ? kNotOk : kOk) + "\n";
    };
    EXPECT_TRUE(Has(out, " Naht 1, " + point + verdict(c.toe))) << out;
    EXPECT_TRUE(Has(out, " Naht 2, " + point + verdict(0.94702))) << out;
    EXPECT_TRUE(Has(out, " Naht 4, " + point + verdict(c.heel))) << out;
  }
}

// Above 120° EN 1993-1-8 4.3.2.1(3) gives a fillet weld no resistance: it is
// to be determined by tests (EN 1990 Annex D).  The toe of a brace below
// 60° opens wider; its line says so after the heel's, and the toe is still
// checked at its angle with its verdict as computed.  The box above, N =
// 350 kN: at 45° the toe (135°) keeps sin 67.5°·291.667/352.80 = 0.76379,
// at 30° (150°) sin 75°·291.667/352.80 = 0.79855; at 60° the toe opens at
// 120° exactly (1.22474·291.667/435.556 = 0.82014) and at 90° the brace
// stands upright (0.94702): no line.  A tube's toe opens at 180° − θ as
// well, though its one line is checked at the heel's angle.  The acute
// face was named the toe and the obtuse one the heel before.
TEST_F(MemberWelds, AToeOpeningAbove120DegreesSaysThatTheStandardAsksForTests) {
  auto acute = [](const std::string& heel) {
    return Advice_Line("\xDA = " + heel + "\xF8 < 60\xF8 an der Ferse: Die Kehlnaht gilt dort als nicht "
                       "durchgeschwei\xE1te Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)");
  };
  auto obtuse = [](const std::string& toe) {
    return Advice_Line("\xDA = " + toe + "\xF8 > 120\xF8 an der Zehe: Die Tragf\x84higkeit der Kehlnaht ist dort "
                       "durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)");
  };
  const std::string point = "\xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 291.67 N/mm\xFD \xCEt\x88  " + kUw;
  const struct {
    double theta;
    std::string heel, toe, toe_verdict;
  } cases[] = {{90, "", "", "0.947"}, {60, "", "", "0.820"}, {45, "45.0", "135.0", "0.764"}, {30, "30.0", "150.0", "0.799"}};
  for (const auto& c : cases) {
    JointRecord j = Box_Brace(c.theta);
    std::string out;
    EXPECT_EQ(Run(j, &out), 0) << c.theta;
    EXPECT_EQ(Has(out, "\xF8 > 120\xF8 an der Zehe"), !c.toe.empty()) << out;
    EXPECT_FALSE(Has(out, "an der Ferse: Die Tragf")) << out;
    if (!c.toe.empty()) {
      EXPECT_TRUE(Has_Lines(out, acute(c.heel) + obtuse(c.toe))) << out;
    }
    EXPECT_TRUE(Has(out, " Naht 1, " + point + c.toe_verdict + "  <  1  " + kOk + "\n")) << out;
  }

  JointRecord tube = Tubes(JOINT_TY, 1);
  tube.geometry.braces[0].angle = 45;
  tube.results[0].value[RESULT_N_ED] = 100e3;
  std::string out;
  EXPECT_EQ(Run(tube, &out), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD), 0.4091, 0.00005);
  EXPECT_TRUE(Has_Lines(out, acute("45.0") + obtuse("135.0"))) << out;
}

// The note of the inclined brace names the angle of every line, so that a
// reader recomputes each point: for the box above at 30° (line 4 at the
// heel, line 1 at the toe), and for an I section, whose flanges are welded
// on both faces (the heel's flange 8 outside at θ, inside 6 and 7 at
// 180° − θ; the toe's flange 1 outside at 180° − θ, inside 2 and 3 at θ;
// the web's 4 and 5 and the flange tips 9 to 12 at 90°).
TEST_F(MemberWelds, TheNoteOfAnInclinedBraceNamesTheAngleOfEveryLine) {
  const std::string head = " Strebenneigung \xB0 = 30.0\xF8: \x99" "ffnungswinkel der N\x84hte an der Ferse \xB0, an "
                           "der Zehe 180\xF8 - \xB0, an den Flanken 90\xF8:\n";
  JointRecord box = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
  box.geometry.chord = Computed(Box(200, 200, 7.3));
  box.geometry.braces[0].profile = Computed(Box(100, 100, 5));
  JointRecord i = Joint(JOINT_TY, MEMBER_IH, 1, MEMBER_IH);
  i.geometry.chord = Rolled_I_300();
  i.geometry.braces[0].profile = Rolled_I_300();
  // The head, then the lines one indent (0.3 cm) further in.
  const std::string indented = "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n";
  const struct {
    JointRecord* j;
    std::string lines;
  } cases[] = {
      {&box, " \xDA = 30.0\xF8:  Naht 4\n \xDA = 150.0\xF8:  Naht 1\n \xDA = 90.0\xF8:  N\x84hte 2, 3\n"},
      {&i, " \xDA = 30.0\xF8:  N\x84hte 2, 3, 8\n \xDA = 150.0\xF8:  N\x84hte 1, 6, 7\n"
           " \xDA = 90.0\xF8:  N\x84hte 4, 5, 9, 10, 11, 12\n"},
  };
  for (const auto& c : cases) {
    JointRecord& j = *c.j;
    j.factors.gM2 = 1.25;
    MemberRecord& b = j.geometry.braces[0];
    b.angle = 30;
    Init_Weld_Record(&b.weld);
    b.weld.throat = 5;
    results_[0] = JointResultRecord{};
    j.results[0].value[RESULT_N_ED] = 100e3;
    std::string out;
    Run(j, &out);
    EXPECT_TRUE(Has(out, head + indented + c.lines + "#END_OF_TEXT\n")) << out;
  }
}

// An in-plane moment does not say which end of the brace's depth its
// tension reaches, nor so which is the toe: both ends take the heel's angle.
// The box above at 30° with N = 100 kN and M_ip = 5 kNm:
//   I_w,y = 2·3·100³/12 + 2·300·50² = 2 000 000 mm⁴
//   σ_w = 100 000/1200 ± 5·10⁶·50/2 000 000 = 83.33 ± 125 = -41.67 / 208.33
// At line 4's 208.33 the heel's angle gives 1.69293·208.33/435.56 = 0.8098;
// as the toe's (150°) it would give sin 75°·208.33/352.80 = 0.5704, the
// sides' 90° 1.41421·208.33/435.56 = 0.6764.
TEST_F(MemberWelds, AnInPlaneMomentLeavesTheToeUnknownAndBothEndsTakeItsAngle) {
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
  j.factors.gM2 = 1.25;
  j.geometry.chord = Computed(Box(200, 200, 7.3, GRADE_S355));
  MemberRecord& b = j.geometry.braces[0];
  b.profile = Computed(Box(100, 100, 5, GRADE_S355));
  b.angle = 30;
  Init_Weld_Record(&b.weld);
  b.weld.throat = 3;
  j.results[0].value[RESULT_N_ED] = 100e3;
  loads_[0].Mip1 = 5e6;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD), 0.8098, 0.00005);
  EXPECT_TRUE(Has(out, " Strebenneigung \xB0 = 30.0\xF8: \x99" "ffnungswinkel der N\x84hte an Ferse und Zehe \xB0 "
                       "(Biegung in der Betrachtungsebene: die Zehe kann auf beiden Seiten liegen), an den Flanken "
                       "90\xF8:\n"))
      << out;
  EXPECT_TRUE(Has(out, " \xDA = 30.0\xF8:  N\x84hte 1, 4\n")) << out;
}

// The simplified method has no direction: F_w,Ed = σ_w·a against
// F_w,Rd = f_vw,d·a, f_vw,d = 490/(√3·0.9·1.25) = 251.47, whatever the angle:
// 291.67/251.47 = 1.1599; the note says the brace is taken as upright.
TEST_F(MemberWelds, TheSimplifiedMethodTakesAnInclinedBraceAsAnUprightOne) {
  for (const double theta : {90.0, 30.0}) {
    JointRecord j = Box_Brace(theta);
    j.weldMethod = 1;
    std::string out;
    Run(j, &out);
    EXPECT_NEAR(Stored(RESULT_U_WELD), 1.1599, 0.00005) << theta;
    EXPECT_EQ(Has(out, " Strebenneigung \xB0 = 30.0\xF8: Vereinfachend wird die Schwei\xE1naht einer nicht "
                       "geneigten Strebe nachgewiesen.\n"),
              theta < 90.0)
        << out;
  }
}

// The lines of the group print their throat with the digits it has, as
// F_w,Rd takes it: a = 6.443 mm, F_w,Rd = f_vw,d·a = 251.468·6.443 =
// 1620.21 kN/m (6.4 mm would give 1609.40, 6.44 mm 1619.45); F_w,Ed =
// 350/(4·0.100) = 875.00 kN/m, U_w = 875/1620.21 = 0.540.
TEST_F(MemberWelds, AWeldLinePrintsItsThroatWithTheDigitsItHas) {
  JointRecord j = Box_Brace(90);
  j.weldMethod = 1;
  j.geometry.braces[0].weld.throat = 6.443;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  for (int line = 1; line <= 4; ++line)
    EXPECT_TRUE(Has(out, " Naht " + std::to_string(line) + ": \xCEta" + Sub("w") + " = 6.443 mm \xCEtl" + Sub("w") +
                             " = 100.0 mm\n"))
        << out;
  EXPECT_TRUE(Has(out, "F" + Sub("w,Ed") + " = 875.00 kN/m  <  F" + Sub("w,Rd") + " = 1620.21 kN/m")) << out;
  EXPECT_NEAR(Stored(RESULT_U_WELD), 875 / 1620.2091, 1e-6);
}

// The overlapped box brace of a K joint whose hidden toe is not welded
// keeps lines 2, 3 and 4; the brace force acts on its axis, 16.67 mm above
// their centroid.  RHS 100 × 100 × 5 of S355 (sharp corners), a = 8,
// N1 = −200 kN at 45°:
//   ΣA_w = 3·800 = 2400 mm², N/ΣA_w = −83.33 N/mm²
//   z_c = (2·800·50 + 800·100)/2400 = 66.67, M_y,w = 200 kN·16.67 mm = 3.33 kNm
//   I_w,y = 2·(8·100³/12 + 800·16.67²) + 800·33.33² = 2 666 667 mm⁴
//   sides at the toe's end: σ = −83.33 − 3.333·10⁶·66.67/2 666 667 = −166.67
//   U_w = 2^½·166.67/(490/(0.9·1.25)) = 235.70/435.56 = 0.5412
// (the heel, line 4, at θ = 45°: σ = −41.67 = −83.33 + 3.333·10⁶·33.33/2 666 667,
// U_w = 1.64533·41.67/435.56 = 0.1574; it was taken at 135°, 0.1091, as
// though the heel, away from the overlapping brace, were the obtuse face);
// shared evenly the force would give 0.2706.  Brace 2, all round:
// 150 000/3200 = 46.88, at its heel's 45° 1.64533·46.88/435.56 = 0.1771.
TEST_F(MemberWelds, TheOverlappedBracesWeldWithoutItsHiddenToeTakesTheForceOnTheBracesAxis) {
  JointRecord j = Box_Overlap(200, 7.3, -20, 0, 8);
  j.print.resultMode = 2;
  for (MemberRecord& b : j.geometry.braces) b.angle = 45;
  j.results[0].value[RESULT_N_ED] = -200e3;
  j.results[0].value[RESULT_N_ED + 1] = 150e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD), 0.5412, 0.00005);
  EXPECT_NEAR(Stored(RESULT_U_WELD + 1), 0.1771, 0.00005);
  EXPECT_TRUE(Has(out, "\xA3y\xCE\\w\xCEr = 0.0 mm,  \xA3z\xCE\\w\xCEr = 16.67 mm\n M\xCE\\y,w\xCEr = M\xCE\\y,Ed\xCEr - "
                       "N\xCE\\Ed\xCEr\xCE/.\xCEr\xA3z\xCE\\w\xCEr = 3.33 kNm\n"))
      << out;
  EXPECT_TRUE(Has(out, " Naht 4, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = -41.67 N/mm\xFD \xCEt\x88  " + kUw + "0.157  <  1  " +
                       kOk + "\n"))
      << out;
}

// The overlapped brace of a K joint has its toe, line 1, under the
// overlapping brace, on the side of the other brace, where its wall meets
// the chord at 180° − θ.  Left unwelded, the toe says nothing: braces at
// 30° (toe 150°, heel 30°), N1 = −200 kN, brace 2 unloaded.  With the hidden
// toe welded the toe's "φ = 150.0° > 120° an der Zehe" stands after the
// heel's "φ = 30.0° < 60° an der Ferse"; without it the heel's alone.  Box
// braces 100 × 100 × 5 on the box chord above, and tubes 88.9 × 5 on a tube
// 168.3 × 8 (their saddles at 90° + arcsin(88.9/168.3) = 121.9° are welded
// either way).  The acute face was said as the toe's, welded or not.
TEST_F(MemberWelds, AnOverlappedBraceWithoutItsHiddenToeSaysNothingOfTheToe) {
  const std::string heel = Advice_Line("\xDA = 30.0\xF8 < 60\xF8 an der Ferse: Die Kehlnaht gilt dort als nicht "
                                       "durchgeschwei\xE1te Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)");
  const std::string toe = Advice_Line("\xDA = 150.0\xF8 > 120\xF8 an der Zehe: Die Tragf\x84higkeit der Kehlnaht ist "
                                      "dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)");
  const std::string saddle = Advice_Line("\xDA = 121.9\xF8 > 120\xF8 an den S\x84tteln: Die Tragf\x84higkeit der Kehlnaht "
                                         "ist dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)");
  for (const int kind : {MEMBER_RHS, MEMBER_CHS}) {
    for (const int welded : {1, 0}) {
      SCOPED_TRACE(std::to_string(kind) + (welded ? " welded" : " not welded"));
      JointRecord j = kind == MEMBER_RHS ? Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS) : Tubes(JOINT_KN, 2);
      j.factors.gM2 = 1.25;
      j.print.resultMode = 1;
      if (kind == MEMBER_RHS) j.geometry.chord = Computed(Box(200, 200, 7.3, GRADE_S355));
      j.geometry.gap = -20;
      j.geometry.overlappedBrace = 0;
      j.geometry.hiddenToeWelded = welded;
      for (MemberRecord& b : j.geometry.braces) {
        if (kind == MEMBER_RHS) b.profile = Computed(Box(100, 100, 5, GRADE_S355));
        b.angle = 30;
        Init_Weld_Record(&b.weld);
        b.weld.throat = 8;
      }
      results_[0] = JointResultRecord{};
      j.results[0].value[RESULT_N_ED] = -200e3;
      std::string out;
      EXPECT_EQ(Run(j, &out), 0);
      EXPECT_FALSE(Has(out, "Strebe 2")) << out;
      EXPECT_TRUE(Has_Lines(out, heel + (welded ? toe : std::string()) + (kind == MEMBER_CHS ? saddle : ""))) << out;
      EXPECT_EQ(Has(out, "> 120\xF8 an der Zehe"), welded == 1) << out;
      EXPECT_EQ(Has(out, "verborgener Rand nicht verschwei\xE1t"), kind == MEMBER_CHS && !welded) << out;
    }
  }
}

// The overlapping brace of an overlap joint ends on the overlapped brace:
// its toe wall stands on that brace's wall, and as the two braces lean
// towards each other the walls meet at 180° − θi − θj, not at the chord's
// 180° − θj.  N joint, the upright brace overlapped, the brace at 60°
// overlapping: its toe opens at 180° − 90° − 60° = 30°.  RHS 100 × 100 × 5
// of S355 (sharp corners, β_w = 0.9, f_u = 490), a = 3.8 all round, N = 405
// kN on the overlapping brace, γM2 = 1.25:
//   ΣA_w = 4·100·3.8 = 1520 mm², σ_w = 405 000/1520 = 266.447 N/mm²
//   f_1w,d = 490/(0.9·1.25) = 435.556, f_2w,d = 0.9·490/1.25 = 352.80
//   toe 30°:  (2 + cos 30°)^½ = 1.692934: 1.692934·266.447/435.556 = 1.03564
//   heel 60°: (2 + cos 60°)^½ = 1.581139: 1.581139·266.447/435.556 = 0.96725
//   sides 90°: 1.414214·266.447/435.556 = 0.86513
// so the weld fails at its toe, where it took the chord's 120° before
// (1.224745·266.447/435.556 = 0.74923) and passed at the heel's 0.967.  The
// toe's "< 60°" note is the toe's, and its line of angles reads the
// overlapped brace's angle.  With the braces' roles exchanged (brace 1 at
// 60° overlapping the upright brace 2) brace 1's toe opens at 30°.
// A K joint of two braces at 30°, brace 2 overlapping: its toe opens at
// 180° − 30° − 30° = 120°, no note above 120° (the chord's toe would be
// 150°); line 1 at 120°: condition 1 1.224745·266.447/435.556 = 0.74923,
// condition 2 sin 60°·266.447/352.80 = 0.65405: 0.749 (it was
// sin 75°·266.447/352.80 = 0.72950 at 150°); the heel 30° 1.03564.
TEST_F(MemberWelds, TheOverlappingBracesToeStandsOnTheOverlappedBrace) {
  const std::string point = "\xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 266.45 N/mm\xFD \xCEt\x88  " + kUw;
  auto verdict = [](const char* U, bool over) {
    return std::string(U) + (over ? "  >  1  " + kNotOk : "  <  1  " + kOk) + "\n";
  };
  const std::string acute_toe = Advice_Line("\xDA = 30.0\xF8 < 60\xF8 an der Zehe auf der \x81" "berlappten Strebe: Die "
                                            "Kehlnaht gilt dort als nicht durchgeschwei\xE1te Stumpfnaht der "
                                            "Nahtdicke a (EC 3-1-8, 4.3.2.1)");
  const std::string acute_heel = Advice_Line("\xDA = 30.0\xF8 < 60\xF8 an der Ferse: Die Kehlnaht gilt dort als nicht "
                                             "durchgeschwei\xE1te Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)");
  const struct {
    const char* what;
    double theta1, theta2;
    int overlapped;  // 0: brace 1, 1: brace 2
    double U;
    std::string toe, heel, notes, angles;
  } cases[] = {
      {"N joint, brace 2 overlapping", 90, 60, 0, 1.03564, verdict("1.036", true), verdict("0.967", false),
       acute_toe,
       " Strebenneigung \xB0 = 60.0\xF8: \x99" "ffnungswinkel der N\x84hte an der Ferse \xB0, an der Zehe auf der "
       "\x81" "berlappten Strebe 180\xF8 - \xB0\xCE\\1\xCEr - \xB0 (\xB0\xCE\\1\xCEr = 90.0\xF8), an den Flanken 90\xF8:\n"
       "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
       " \xDA = 60.0\xF8:  Naht 4\n \xDA = 30.0\xF8:  Naht 1\n \xDA = 90.0\xF8:  N\x84hte 2, 3\n"},
      {"N joint, brace 1 overlapping", 60, 90, 1, 1.03564, verdict("1.036", true), verdict("0.967", false),
       acute_toe,
       " Strebenneigung \xB0 = 60.0\xF8: \x99" "ffnungswinkel der N\x84hte an der Ferse \xB0, an der Zehe auf der "
       "\x81" "berlappten Strebe 180\xF8 - \xB0\xCE\\2\xCEr - \xB0 (\xB0\xCE\\2\xCEr = 90.0\xF8), an den Flanken 90\xF8:\n"},
      {"K joint at 30 degrees", 30, 30, 0, 1.03564, verdict("0.749", false), verdict("1.036", true), acute_heel,
       " \xDA = 30.0\xF8:  Naht 4\n \xDA = 120.0\xF8:  Naht 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Box_Overlap(200, 10, -50, 1, 3.8);
    j.print.resultMode = 2;
    j.geometry.overlappedBrace = c.overlapped;
    j.geometry.braces[0].angle = c.theta1;
    j.geometry.braces[1].angle = c.theta2;
    const int overlapping = 1 - c.overlapped;
    results_[0] = JointResultRecord{};
    j.results[0].value[RESULT_N_ED + overlapping] = 405e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), 0);
    EXPECT_NEAR(Stored(RESULT_U_WELD + overlapping), c.U, 0.00005);
    EXPECT_NEAR(Stored(RESULT_U_TOTAL), c.U, 0.00005);
    EXPECT_TRUE(Has(out, " Naht 1, " + point + c.toe)) << out;
    EXPECT_TRUE(Has(out, " Naht 4, " + point + c.heel)) << out;
    EXPECT_TRUE(Has_Lines(out, c.notes)) << out;
    EXPECT_FALSE(Has(out, "> 120\xF8")) << out;
    EXPECT_TRUE(Has(out, c.angles)) << out;
  }
  // The toe is welded to the overlapped brace: of S235 (f_u 360, β_w 0.8)
  // its wall is the weaker steel, f_1w,d = 360/(0.8·1.25) = 360, and the
  // toe at 30° gives 1.692934·266.447/360 = 1.25299.
  JointRecord j = Box_Overlap(200, 10, -50, 1, 3.8);
  j.geometry.braces[0].profile.material = Steel(GRADE_S235);
  j.geometry.braces[0].angle = 90;
  j.geometry.braces[1].angle = 60;
  results_[0] = JointResultRecord{};
  j.results[0].value[RESULT_N_ED + 1] = 405e3;
  EXPECT_EQ(Run(j), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD + 1), 1.25299, 0.00005);
}

// The constructive limits of the overlapping brace's weld take the
// thickest part it touches, where its resistance takes the weaker: K
// joint on a chord RHS 200 × 200 × 16 of S355, braces RHS 100 × 100 × 6,
// brace 1 at 90° overlapped by brace 2 at 60°, a = 3.2 mm, the German
// annex, N2 = 100 kN.  The toe stands on brace 1's wall of 6 mm, the rest
// on the chord's of 16 mm:
//   t_max = max(16, 6) = 16 mm, a_min = √16 - 0.5 = 3.50 mm > 3.2 mm: the
//   advice, in the data check and in the weld check alike, whichever of
//   the two the resistance takes (brace 1 of S235, f_u 360 < 490: its
//   wall; of S355: the chord wall, of equal f_u);
// the overlapped brace's wall alone gave √6 - 0.5 = 1.95 mm and passed.
TEST_F(MemberWelds, TheOverlappingBracesLeastThroatTakesTheThickestPartItsWeldTouches) {
  for (const int overlapped : {GRADE_S235, GRADE_S355}) {
    SCOPED_TRACE(overlapped);
    JointRecord j = Box_Overlap(200, 16, -50, 1, 3.2);
    for (MemberRecord& b : j.geometry.braces) b.profile = Computed(Box(100, 100, 6, GRADE_S355));
    j.geometry.braces[0].profile.material = Steel(overlapped);
    j.geometry.braces[0].angle = 90;
    j.geometry.braces[1].angle = 60;
    char index[WELD_PART_INDEX_SIZE] = "";
    EXPECT_DOUBLE_EQ(Get_Geometry_Weld_Limit_Part(&j.geometry, 1, index), 16.0);
    EXPECT_STREQ(index, "0");
    Expect_Overlapping_Throat_Advice(j, 1, " Strebe 2: ", "1.95 mm");
  }
}

// Where the overlapped brace's wall is the thickest part the overlapping
// brace's weld touches, that wall sets the least throat; the chord's
// thinner wall does not.  K joint on a chord RHS 200 × 200 × 8 of S355,
// the overlapped brace RHS 100 × 100 × 16, the overlapping one RHS 100 ×
// 100 × 6, both of S355 at 45°, overlap 30 mm, a = 3.2 mm, the German
// annex, 100 kN on the overlapping brace:
//   t_max = max(8, 16, 6) = 16 mm, a_min = √16 - 0.5 = 3.50 mm > 3.2 mm:
//   the advice, in the data check and in the weld check alike;
// the chord's wall alone gave t_max = max(8, 6) = 8 mm, a_min = √8 - 0.5 =
// 2.33 mm, which 3.2 mm passes.  (The resistance takes the chord's wall:
// of equal f_u, the part the brace stands on.)  The joint entered with its
// braces in the other order (brace 1 overlapping brace 2) gives the same
// line for brace 1, the part named by the overlapped brace's number.  The
// overlapped brace's own weld takes its own wall of 16 mm too, so its line
// says nothing of the overlapping brace's.
TEST_F(MemberWelds, TheOverlappingBracesLeastThroatTakesTheOverlappedBracesThickerWall) {
  const struct {
    int overlapped;     // 0: brace 1, 1: brace 2
    const char* part;   // the overlapped brace's number, as the limit names it
    const char* label;  // the overlapping brace's lines
  } cases[] = {{0, "1", " Strebe 2: "}, {1, "2", " Strebe 1: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overlapped);
    JointRecord j = Box_Overlap(200, 8, -30, 1, 3.2);
    j.geometry.overlappedBrace = c.overlapped;
    const int overlapping = 1 - c.overlapped;
    j.geometry.braces[c.overlapped].profile = Computed(Box(100, 100, 16, GRADE_S355));
    j.geometry.braces[overlapping].profile = Computed(Box(100, 100, 6, GRADE_S355));
    for (MemberRecord& b : j.geometry.braces) b.angle = 45;
    char index[WELD_PART_INDEX_SIZE] = "";
    EXPECT_DOUBLE_EQ(Get_Geometry_Weld_Limit_Part(&j.geometry, overlapping, index), 16.0);
    EXPECT_STREQ(index, c.part);
    Expect_Overlapping_Throat_Advice(j, overlapping, c.label, "2.33 mm");
  }
}

// A tube brace overlapping another is checked all round at the smallest
// angle its wall meets a face at, which is now its toe's on the overlapped
// brace.  CHS 88.9 × 5 of S355 on CHS 168.3 × 10 of S355, the upright brace
// 1 overlapped, brace 2 at 60° overlapping, a = 3.8, N2 = 280 kN:
//   ΣA_w = 2π·44.45·3.8 = 1061.29 mm², σ_w = 280 000/1061.29 = 263.829 N/mm²
//   toe 180° − 90° − 60° = 30°: 1.692934·263.829/435.556 = 1.02546
//   (the heel's 60° gave 1.581139·263.829/435.556 = 0.95774 before)
// The saddles open at 90° + arcsin(88.9/168.3) = 90° + 31.885° = 121.9° and
// the footprint on the chord wider between them and the toe: β =
// 0.528223, sin 60° = 0.866025 > (1 − β²)/(1 + β²) = 0.563697, cos ψ =
// −((1 + 0.279020) − 0.720980·0.866025)/(2·0.528223) = −0.619655, ψ = 128.3°
// at φ = 116.6° round the brace from its heel, which stands on brace 1 (the
// footprint leaves brace 1 for the chord at φ = 114.6°, where cos ψ =
// −0.619232, ψ = 128.26°, printed 128.3° as well; see below).
TEST_F(MemberWelds, AnOverlappingTubeIsCheckedAllRoundAtItsToesAngleOnTheOverlappedBrace) {
  JointRecord j = Tubes(JOINT_KN, 2);
  j.factors.gM2 = 1.25;
  j.print.resultMode = 1;
  j.geometry.chord = Tube(168.3, 10, GRADE_S355);
  j.geometry.gap = -50;
  j.geometry.overlappedBrace = 0;
  j.geometry.hiddenToeWelded = 1;
  j.geometry.braces[0].angle = 90;
  j.geometry.braces[1].angle = 60;
  for (MemberRecord& b : j.geometry.braces) {
    b.profile = Tube(88.9, 5, GRADE_S355);
    b.weld.throat = 3.8;
  }
  j.results[0].value[RESULT_N_ED + 1] = 280e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD + 1), 1.02546, 0.00005);
  EXPECT_TRUE(Has(out, " Strebenneigung \xB0 = 60.0\xF8: Die Naht wird auf dem ganzen Umfang mit dem \x99" "ffnungswinkel "
                       "an der Zehe auf der \x81" "berlappten Strebe nachgewiesen, \xDA = 180\xF8 - \xB0\xCE\\1\xCEr - \xB0 = "
                       "180\xF8 - 90.0\xF8 - 60.0\xF8 = 30.0\xF8.\n"))
      << out;
  auto note = [](const std::string& text) { return Advice_Line(text); };
  EXPECT_TRUE(Has_Lines(out, note("\xDA = 30.0\xF8 < 60\xF8 an der Zehe auf der \x81" "berlappten Strebe: Die Kehlnaht "
                                  "gilt dort als nicht durchgeschwei\xE1te Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)") +
                                 note("\xDA = 121.9\xF8 > 120\xF8 an den S\x84tteln: Die Tragf\x84higkeit der Kehlnaht ist "
                                      "dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)") +
                                 note("\xDA = 128.3\xF8 > 120\xF8 zwischen Zehe und S\x84tteln: Die Tragf\x84higkeit der "
                                      "Kehlnaht ist dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, "
                                      "Anhang D)")))
      << out;
}

// The widest angle of a tube's footprint on a tube chord is said only of
// a point on the chord: of an overlapping brace, the part of its footprint
// next to its toe stands on the overlapped brace, whose face the toe's
// angle 180° − θi − θj speaks for.  Where the overlapped brace covers the
// widest point, the widest angle on the chord is the one where the
// footprint leaves the overlapped brace (it narrows from the widest point
// to the saddles).  K joint of CHS 88.9 × 5 at 60° on CHS 219.1 × 10, all
// of S355, brace 2 overlapping brace 1 (its hidden toe welded), a = 4,
// N2 = 100 kN:
//   β = 88.9/219.1 = 0.405751, β² = 0.164634; sin 60° = 0.866025 >
//   (1 − β²)/(1 + β²) = 0.717278: at sin²φ = (1.164634·0.866025 −
//   0.835366)/(2·0.164634·0.866025) = 0.607518, φ = 180° − 51.21° =
//   128.79°, cos ψ = −(1.164634 − 0.835366·0.866025)/(2·0.405751) =
//   −0.543665, ψ = 122.93° (the saddles 90° + arcsin β = 113.9°, the toe on
//   brace 1 180° − 60° − 60° = 60.0°, neither said).
//   The braces' axes meet (d + g)·sin²60°/sin 120° below the crown, d =
//   2·44.45/sin 60° = 102.653 mm.  The point at φ lies y = 44.45·sin φ
//   across the plane, on the chord at z = (109.55² − y²)^½ over its axis,
//   and within brace 1 where its distance from brace 1's axis is below
//   44.45 mm.
//   λov 25 %: g = −0.25·102.653 = −25.663 mm, the axes 66.675 mm below
//     the crown; the widest point (y = 34.646, z = 103.927) stands 47.99 mm
//     from brace 1's axis, on the chord: 122.9° is said.
//   λov 60 %: g = −61.592 mm, the axes 35.560 mm below the crown; the
//     widest point stands 34.71 mm from brace 1's axis, on brace 1 (122.9°
//     was said of it); the footprint meets brace 1 at φ = 107.71°, sin φ =
//     0.952599, cos φ = −0.304229: cos ψ = cos 60°·(−0.304229)·(1 −
//     0.164634·0.907444)^½ − 0.405751·0.907444 = −0.140293 − 0.368196 =
//     −0.508489, ψ = 120.56°: 120.6° is said.
//   λov 70 %: g = −71.857 mm, the axes 26.670 mm below the crown; the
//     footprint meets brace 1 at φ = 101.44°, ψ = 118.74° < 120°: nothing
//     is said.
TEST_F(MemberWelds, TheWidestAngleOfAnOverlappingTubesFootprintIsSaidOfTheChordAlone) {
  const std::string wide = " > 120\xF8 zwischen Zehe und S\x84tteln: Die Tragf\x84higkeit der Kehlnaht ist dort "
                           "durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)";
  const struct {
    double lambda;
    const char* angle;  // said, or null
  } cases[] = {{0.25, "122.9"}, {0.60, "120.6"}, {0.70, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lambda);
    JointRecord j = Tubes(JOINT_KN, 2);
    j.factors.gM2 = 1.25;
    j.print.resultMode = 1;
    j.geometry.chord = Tube(219.1, 10, GRADE_S355);
    j.geometry.gap = -c.lambda * 88.9 / std::sin(M_PI / 3);
    j.geometry.overlappedBrace = 0;
    j.geometry.hiddenToeWelded = 1;
    for (MemberRecord& b : j.geometry.braces) {
      b.profile = Tube(88.9, 5, GRADE_S355);
      b.angle = 60;
    }
    j.results[0].value[RESULT_N_ED + 1] = 100e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), 0);
    if (c.angle) {
      EXPECT_TRUE(Has_Lines(out, Advice_Line("\xDA = " + std::string(c.angle) + "\xF8" + wide))) << out;
    } else {
      EXPECT_EQ(out.find("> 120"), std::string::npos) << out;
    }
    if (c.lambda > 0.5) {
      EXPECT_EQ(out.find("122.9"), std::string::npos) << out;
    }
  }
}

// On a round chord a brace's wall meets the chord at its saddles, the points
// across the chord's axis, at 90° + arcsin(d1/d0), whatever θ: there the
// brace wall stands square to the chord's axis and the chord wall falls
// away under its radius's angle (outward normals (0, 1, 0) and
// (0, d1/2, z)/(d0/2): cos ψ = −d1/d0).  CHS 80 × 5 on CHS 125 × 8 (d1/d0 =
// 0.64, arcsin 0.64 = 39.79°): the saddles at 129.8° > 120°, said as the
// toe above 120° is.  Upright that is the only line (toe and heel at 90°).
// At θ = 60° the toe opens at 120° exactly (no line), the saddles at
// 129.8°, and wider still between them: along the footprint, at φ round
// the brace's axis from the heel,
//   cos ψ = cos θ·cos φ·(1 − β²·sin²φ)^½ − β·sin²φ,
// widest at φ = 109.5°: 0.5·(−0.33397)·(1 − 0.4096·0.88846)^½ − 0.64·0.88846
//   = −0.16699·0.79755 − 0.56862 = −0.70180, ψ = 134.6°.
// The weld is checked at its heel's angle all round, 90° and 60°.
TEST_F(MemberWelds, TheSaddlesOfATubeOnATubeAreSaidAbove120Degrees) {
  auto obtuse = [](const std::string& angle, const std::string& place) {
    return Advice_Line("\xDA = " + angle + "\xF8 > 120\xF8 " + place + ": Die Tragf\x84higkeit der Kehlnaht ist dort "
                       "durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)");
  };
  // σ_w = 100 000/(2π·40·4) = 99.472 N/mm², S235: f_1w,d = 360
  //   θ = 90°: 2^½·99.472/360 = 0.39077;  θ = 60°: 2.5^½·99.472/360 = 0.43689
  const struct {
    double theta, U;
    std::string lines;
  } cases[] = {
      {90, 0.39077, obtuse("129.8", "an den S\x84tteln")},
      {60, 0.43689, obtuse("129.8", "an den S\x84tteln") + obtuse("134.6", "zwischen Zehe und S\x84tteln")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta);
    JointRecord j = Tubes(JOINT_TY, 1);
    j.geometry.chord = Tube(125, 8);
    j.geometry.braces[0].profile = Tube(80, 5);
    j.geometry.braces[0].angle = c.theta;
    j.results[0].value[RESULT_N_ED] = 100e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), 0);
    EXPECT_NEAR(Stored(RESULT_U_WELD), c.U, 0.00005);
    EXPECT_TRUE(Has_Lines(out, c.lines)) << out;
    EXPECT_FALSE(Has(out, "> 120\xF8 an der Zehe")) << out;
  }
}

// The side walls of a box on a round chord meet it where a tube's saddles
// do, at 90° + arcsin(b1/d0), and are checked at that angle.  RHS 80 × 80 ×
// 5 upright on CHS 125 × 8, both S235 (f_u = 360, β_w = 0.8), a = 4 all
// round, N = 100 kN, γM2 = 1.25: σ_w = 100 000/(4·80·4) = 78.125 N/mm² (78.12 as
// printed).
//   sides at 129.8° (cos ψ = −0.64, sin²(ψ/2) = (1 + 0.64)/2 = 0.82):
//     condition 1: (2 − 0.64)^½·78.125/360 = 1.16619·78.125/360 = 0.25308
//     condition 2: 0.82^½·78.125/(0.9·360/1.25) = 0.90554·78.125/259.2 = 0.27294
//   toe and heel at 90°: 2^½·78.125/360 = 0.30690 (the sides took it too)
TEST_F(MemberWelds, TheSidesOfABoxOnARoundChordMeetItAtItsSaddleAngle) {
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHS);
  j.factors.gM2 = 1.25;
  j.print.resultMode = 2;
  j.geometry.chord = Tube(125, 8);
  MemberRecord& b = j.geometry.braces[0];
  b.profile = Computed(Box(80, 80, 5));
  Init_Weld_Record(&b.weld);
  b.weld.throat = 4;
  j.results[0].value[RESULT_N_ED] = 100e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), 0);
  EXPECT_NEAR(Stored(RESULT_U_WELD), 0.30690, 0.00005);
  const std::string point = "\xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 78.12 N/mm\xFD \xCEt\x88  " + kUw;
  EXPECT_TRUE(Has(out, " Naht 2, " + point + "0.273  <  1  " + kOk + "\n")) << out;
  EXPECT_TRUE(Has(out, " Naht 1, " + point + "0.307  <  1  " + kOk + "\n")) << out;
  EXPECT_TRUE(Has(out, " \x99" "ffnungswinkel der N\x84hte an Ferse und Zehe 90\xF8, an den Flanken 90\xF8 + "
                       "arcsin(b/d\xCE\\0\xCEr), b ihr Abstand:\n"))
      << out;
  EXPECT_TRUE(Has(out, " \xDA = 90.0\xF8:  N\x84hte 1, 4\n \xDA = 129.8\xF8:  N\x84hte 2, 3\n")) << out;
  EXPECT_TRUE(Has_Lines(out, Advice_Line("\xDA = 129.8\xF8 > 120\xF8 an den Flanken: Die Tragf\x84higkeit der Kehlnaht "
                                         "ist dort durch Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)")))
      << out;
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
  JointRecord j = Frame_Corner(GRADE_S235);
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

// The same corner of S355 legs with a stiffening plate 10 mm thick: each
// leg is welded to the plate, and the weld takes the weaker part's f_u and
// β_w (EN 1993-1-8 4.5.3.3(3)).  The right section, σ_1 = 141.42 N/mm²:
//   plate of S235: f_u/(β_w·γM2) = 360/(0.80·1.25) = 360, U = 0.39284;
//   plate of S355, as the legs: 490/(0.90·1.25) = 435.56, U = 0.32469.
TEST_F(MemberWelds, AFrameCornersMitreOnItsStiffeningPlateTakesTheWeakerSteel) {
  const struct {
    int plate;
    double limit;
  } cases[] = {{GRADE_S235, 360.0}, {GRADE_S355, 490.0 / (0.9 * 1.25)}};
  for (const auto& c : cases) {
    JointRecord j = Frame_Corner(GRADE_S355);
    j.geometry.chordPlate = 1;
    Init_Plate_Record(&j.geometry.chordPlateData);
    j.geometry.chordPlateData.material = Steel(c.plate);
    j.geometry.chordPlateData.t = 10;
    results_[0] = JointResultRecord{};
    EXPECT_EQ(Run(j), 0);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_WELD), 2 * 100 * std::sqrt(0.5) / c.limit, 1e-9) << c.plate;
  }
}

// The verdict the weaker plate's steel ends in, in the row's total and
// on the line of the right section (mode 0, no section heads), N0,r = 800 kN:
//   σ = 800 000/3000 = 266.667, σ_1 = 2·266.667·cos 45° = 377.124 N/mm²
//   plate of S235: U = 377.124/360 = 1.04757 > 1, not ok;
//   plate of S355: U = 377.124/435.556 = 0.86585 < 1, ok
// (the left section, 200 kN: 94.281/360 = 0.26189, 94.281/435.556 = 0.21646).
TEST_F(MemberWelds, AFrameCornersMitreOnAWeakerStiffeningPlateFailsItsVerdict) {
  const struct {
    int plate;
    double U;
    std::string line;
  } cases[] = {{GRADE_S235, 1.04757, kUw + "1.048  >  1  " + kNotOk + "\n"},
               {GRADE_S355, 0.86585, kUw + "0.866  <  1  " + kOk + "\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plate);
    JointRecord j = Frame_Corner(GRADE_S355);
    j.print.resultMode = 0;
    j.geometry.chordPlate = 1;
    Init_Plate_Record(&j.geometry.chordPlateData);
    j.geometry.chordPlateData.material = Steel(c.plate);
    j.geometry.chordPlateData.t = 10;
    loads_[0].N0r = 800e3;
    results_[0] = JointResultRecord{};
    std::string out;
    EXPECT_EQ(Run(j, &out), 0);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_WELD), c.U, 0.00001);
    EXPECT_NEAR(Stored(RESULT_U_TOTAL), c.U, 0.00001);
    EXPECT_TRUE(Has(out, " " + c.line)) << out;
  }
}

TEST_F(MemberWelds, ACombinationOutsideTheResultsDoesNothing) {
  JointRecord j = Tubes(JOINT_TY, 1);
  Test_Proof_Run.work = j;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Welds(&Test_Proof_Run.work, 1, f, 0), 0); }), "");
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Welds(&Test_Proof_Run.work, -1, f, 0), 0); }), "");
}

}  // namespace member_welds_test
