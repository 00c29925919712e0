// The hand-over of a joint to its family: the sign rules of K joints, the
// families tried by the chord kind, the refusal of joints no family takes
// and of enforced ranges of validity that are violated.
#include "stahl_ec3/hohlprofil/joint_dispatch.h"

#include <gtest/gtest.h>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_dispatch_test {

namespace {

const std::string kSameSign = Purple_Line("K-Knoten: Gleichgerichtete Normalkr\x84" "fte in den Streben 1 "
                                          "und 2  \x88  Berechnung als T-Knoten");
const std::string kTransformed = Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
const std::string kRestored = Advice_Line("K-Knoten: Modell wird zur\x81" "ckgesetzt");

class Dispatch : public JointTest {
 protected:
  // A K joint of tubes at 45° (brace 1) and 60° (brace 2) with gap g on a
  // chord of the kind, N1 and N2 in kN (0.5e-6 kN is 0.0005 N).
  JointRecord K_Joint(int chord_kind, double gap, double N1, double N2) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, chord_kind);
    j.geometry.gap = gap;
    j.geometry.braces[0].angle = 45;
    j.geometry.braces[1].angle = 60;
    j.results[0].value[RESULT_N_ED] = N1 * 1e3;
    j.results[0].value[RESULT_N_ED + 1] = N2 * 1e3;
    return j;
  }
  int Check(JointRecord& j, std::string* printed, int load_case = 0) {
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Dispatch_Joint_Check(&j, load_case, f); });
    return result;
  }
};

}  // namespace

TEST_F(Dispatch, BracesPushingOrPullingTogetherAreVerifiedAsTJoints) {
  // N1·N2 = 200000·150000 N² > 0.001: T/Y, the brace count stays.
  JointRecord j = K_Joint(MEMBER_PLATE, 20, -200, -150);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kSameSign + kPlateChordNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
  EXPECT_EQ(j.geometry.braceCount, 2);
  // In result mode 0 the change is not printed.
  j = K_Joint(MEMBER_PLATE, 20, 100, 50);
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kPlateChordNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
}

TEST_F(Dispatch, ABraceWhoseForceNoOtherBalancesMakesTJoints) {
  const struct {
    double gap, N1, N2;
    int brace;
  } cases[] = {{20, 0, -50, 2}, {20, -50, 0, 1}, {20, 80, 0.5e-6, 1}, {-20, 0, 60, 2}};
  for (const auto& c : cases) {
    JointRecord j = K_Joint(MEMBER_PLATE, c.gap, c.N1, c.N2);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 0);
    EXPECT_EQ(printed, Lines_Of(Purple_Line("K-Knoten: Normalkraft nur in Strebe " + std::to_string(c.brace) +
                                            "  \x88  Berechnung als T-Knoten") +
                                kPlateChordNotVerifiable))
        << c.N1 << " " << c.N2;
    EXPECT_EQ(j.geometry.jointType, JOINT_TY);
    EXPECT_EQ(j.geometry.braceCount, 2);
    EXPECT_EQ(j.results[0].kTransformed, 0);
  }
}

TEST_F(Dispatch, GapJointWithForcesTheWrongWayRoundIsExchangedAndPutBack) {
  const struct {
    double gap, N1, N2;
    bool exchanged;
  } cases[] = {
      {20, 100, -100, true},   {0, 100, -100, true},      {-20, 100, -100, false},
      {20, -100, 100, false},  {20, 0.5e-6, -0.5e-6, false}, {20, 0.0, 0.0, false},
  };
  for (const auto& c : cases) {
    JointRecord j = K_Joint(MEMBER_PLATE, c.gap, c.N1, c.N2);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 0);
    EXPECT_EQ(printed.find(kTransformed) != std::string::npos, c.exchanged)
        << c.gap << " " << c.N1 << " " << c.N2 << printed;
    EXPECT_EQ(printed.find(kRestored) != std::string::npos, c.exchanged) << printed;
    // Whatever happened, the braces and forces stand as entered.
    EXPECT_EQ(j.geometry.braces[0].angle, 45);
    EXPECT_EQ(j.geometry.braces[1].angle, 60);
    EXPECT_EQ(j.results[0].value[RESULT_N_ED], c.N1 * 1e3);
    EXPECT_EQ(j.results[0].kTransformed, 0);
    EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  }
}

TEST_F(Dispatch, ExchangeIsSilentInStandardOutputWithoutIntermediateResults) {
  JointRecord j = K_Joint(MEMBER_PLATE, 20, 100, -100);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kPlateChordNotVerifiable));
  j.print.intermediateResults = 1;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kTransformed + kPlateChordNotVerifiable));
}

TEST_F(Dispatch, SignRulesNeedARowOfTheCombination) {
  // A dry run or a row the joint does not have leaves the K joint as it is.
  JointRecord j = K_Joint(MEMBER_PLATE, 20, -200, -150);
  std::string printed;
  EXPECT_EQ(Check(j, &printed, -1), 0);
  EXPECT_EQ(printed, Lines_Of(kPlateChordNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  EXPECT_EQ(Check(j, &printed, 1), 0);
  EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  EXPECT_EQ(Dispatch_Joint_Check(&j, 0, nullptr), 0);  // no line without a print list
}

// A channel chord's table verifies only K and N joints of hollow-section
// braces.  A brace without force and braces pushing together made T joints
// there, and plate braces no joint of the table: the red line said neither
// why nor what would help.  It says both, in every result mode.
TEST_F(Dispatch, AJointOnAChannelChordThatNoTableVerifiesSaysWhyAndWhatHelps) {
  const struct {
    const char* what;
    double N1, N2;
    int brace_kind;
    std::string rule, reason;  // the rule's line in result mode 1
  } cases[] = {
      {"brace 2 without force", -200, 0, MEMBER_CHS,
       Purple_Line("K-Knoten: Normalkraft nur in Strebe 1  \x88  Berechnung als T-Knoten"), kChannelTJointReason},
      {"both braces pushing", -200, -150, MEMBER_CHS, kSameSign, kChannelTJointReason},
      {"plate braces", -200, 150, MEMBER_PLATE, "", kChannelBracesReason},
  };
  for (const auto& c : cases) {
    for (int mode : {1, 0}) {
      SCOPED_TRACE(testing::Message() << c.what << ", mode " << mode);
      JointRecord j = K_Joint(MEMBER_CHANNEL, 20, c.N1, c.N2);
      j.geometry.braceKind = c.brace_kind;
      j.print.resultMode = mode;
      std::string printed;
      EXPECT_EQ(Check(j, &printed), 0);
      EXPECT_EQ(printed, Lines_Of((mode ? c.rule : "") + kNotVerifiable + c.reason + kChannelChordRemedy));
    }
  }
}

TEST_F(Dispatch, AnEnforcedRangeRefusesOnlyTheCombinationThatBreaksIt) {
  // An X joint of an RHS brace 100 × 100 × 5 on an I chord 300 × 200
  // (web 10, flanges 10, S235): its flange outstand (200 - 10)/2 = 95,
  // c/t = 9.5 is class 2, and a compressed chord of an X joint must be of
  // class 1.  Combination 1 compresses the chord (-100 kN), combination 2
  // pulls it (+100 kN).
  JointRecord j = Joint(JOINT_X, MEMBER_RHS, 1, MEMBER_IH, 2);
  ProfileRecord& c = j.geometry.chord;
  c = Parametric(PROFILE_I);
  c.h = 300, c.t_w = 10, c.b_fo = c.b_fu = 200, c.t_fo = c.t_fu = 10;
  c = Computed(c);
  j.geometry.braces[0].profile = Computed(Box(100, 100, 5));
  for (int i = 0; i < 2; ++i) j.results[i].value[RESULT_N_ED] = -50e3;
  Chord_Forces(j, -100e3, 0, 0);
  Chord_Forces(j, 100e3, 0, 1);
  j.print.resultMode = 0;
  for (int enforced : {1, 0}) {
    j.validityEnforced = enforced;
    for (int i = 0; i < 2; ++i) j.results[i].validityViolated = 0;
    std::string printed;
    EXPECT_EQ(Check(j, &printed, 0), enforced ? 0 : 1) << enforced;
    EXPECT_EQ(printed.find(kNotVerifiable) != std::string::npos, enforced == 1) << printed;
    EXPECT_EQ(Check(j, &printed, 1), 1) << enforced;
    EXPECT_EQ(printed.find(kNotVerifiable), std::string::npos) << printed;
    EXPECT_EQ(j.results[0].validityViolated, 1) << enforced;
    EXPECT_EQ(j.results[1].validityViolated, 0) << enforced;
  }
}

namespace {

// The heading of the resistances that the family which took the joint
// prints: "Tabelle 7.x, <type>-Knoten" and the like.
std::string Resistance_Heading(const std::string& printed) {
  const std::string start = "\xCEHTragf\x84higkeit (";
  const size_t at = printed.find(start);
  if (at == std::string::npos) return "";
  const size_t from = at + start.size(), to = printed.find(")\n", from);
  return printed.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

TEST_F(Dispatch, EachChordBraceAndJointTypeIsVerifiedByTheFamilyOfItsTable) {
  // Welded I 300 × 300 (web 10, flanges 15) and channel 300 × 100 (web 10,
  // flanges 14), S235.
  ProfileRecord i_chord = Parametric(PROFILE_I);
  i_chord.h = 300, i_chord.t_w = 10, i_chord.b_fo = i_chord.b_fu = 300, i_chord.t_fo = i_chord.t_fu = 15;
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 300, channel.t_w = 10, channel.b_fo = channel.b_fu = 100, channel.t_fo = channel.t_fu = 14;
  ProfileRecord plate = Parametric(PROFILE_FLAT);
  plate.h = 100, plate.t_w = 10;
  ProfileRecord i_brace = Parametric(PROFILE_I);
  i_brace.h = 100, i_brace.t_w = 6, i_brace.b_fo = i_brace.b_fu = 80, i_brace.t_fo = i_brace.t_fu = 8;
  const ProfileRecord tube_chord = Tube(168.3, 10), square_chord = Box(200, 200, 8),
                      box_chord = Box(250, 150, 8), tube = Tube(76.1, 5), box = Box(80, 80, 5);
  const struct {
    const char* what;
    int type, chord_kind;
    ProfileRecord chord;
    int brace_kind;
    ProfileRecord brace;
    double chord_plate;  // the length of a chord plate 10 × 200 of S235; 0 none
    std::string heading;
  } cases[] = {
      {"tube on a tube", JOINT_TY, MEMBER_CHS, tube_chord, MEMBER_CHS, tube, 0, "Tabelle 7.2, T-/Y-Knoten"},
      {"plate on a tube", JOINT_X, MEMBER_CHS, tube_chord, MEMBER_PLATE, plate, 0, "Tabelle 7.3, X-Knoten"},
      {"I on a tube", JOINT_TY, MEMBER_CHS, tube_chord, MEMBER_IH, i_brace, 0, "Tabelle 7.4, T-/Y-Knoten"},
      {"box on a tube", JOINT_TY, MEMBER_CHS, tube_chord, MEMBER_RHS, box, 0, "Tabelle 7.4, T-/Y-Knoten"},
      {"K of tubes on a tube", JOINT_KN, MEMBER_CHS, tube_chord, MEMBER_CHS, tube, 0, "Tabelle 7.2, K-/N-Knoten"},
      {"box on a square box", JOINT_TY, MEMBER_RHS, square_chord, MEMBER_RHS, box, 0, "Tabelle 7.10, T-/Y-Knoten"},
      {"tube on a square box", JOINT_X, MEMBER_RHS, square_chord, MEMBER_CHS, tube, 0, "Tabelle 7.10, X-Knoten"},
      {"box on a box", JOINT_TY, MEMBER_RHS, box_chord, MEMBER_RHS, box, 0, "Tabelle 7.11, T-/Y-Knoten"},
      {"K of boxes on a box", JOINT_KN, MEMBER_RHS, box_chord, MEMBER_RHS, box, 0, "Tabelle 7.12, K-/N-Knoten"},
      {"plate on a box", JOINT_TY, MEMBER_RHS, box_chord, MEMBER_PLATE, plate, 0, "Tabelle 7.13, T-/Y-Knoten"},
      {"I on a box", JOINT_TY, MEMBER_RHS, box_chord, MEMBER_IH, i_brace, 0, "Tabelle 7.13, T-/Y-Knoten"},
      // The plate counts for the brace (Table 7.17): l_p >= 80 + (200·(200 -
      // 80))^½ = 234.92 mm, b_p >= 150 - 2·8 = 134 mm, t_p >= max(8, 2·5) =
      // 10 mm, β_p = 80/200 = 0.4.  One 100 mm long counts for none: the
      // bare joint, by the bare chord's table (the square chord's 7.10).
      {"box on a box with a chord plate", JOINT_TY, MEMBER_RHS, box_chord, MEMBER_RHS, box, 240,
       "Tabelle 7.17, T-/Y-Knoten mit Lamellen"},
      {"box on a box with a chord plate too short", JOINT_TY, MEMBER_RHS, box_chord, MEMBER_RHS, box, 100,
       "Tabelle 7.11, T-/Y-Knoten"},
      {"box on a square box with a chord plate too short", JOINT_TY, MEMBER_RHS, square_chord, MEMBER_RHS, box, 100,
       "Tabelle 7.10, T-/Y-Knoten"},
      {"box on an I", JOINT_TY, MEMBER_IH, i_chord, MEMBER_RHS, box, 0, "Tabelle 7.21, T-/Y-Knoten"},
      {"K of boxes on an I", JOINT_KN, MEMBER_IH, i_chord, MEMBER_RHS, box, 0, "Tabelle 7.21, K-/N-Knoten"},
      {"K of boxes on a channel", JOINT_KN, MEMBER_CHANNEL, channel, MEMBER_RHS, box, 0, "Tabelle 7.24, K-/N-Knoten"},
      {"frame corner", JOINT_RE, MEMBER_RHS, square_chord, MEMBER_CHS, tube, 0, "Tabelle 7.16, Rahmeneckknoten"},
  };
  for (const auto& c : cases) {
    const bool k = c.type == JOINT_KN, corner = c.type == JOINT_RE;
    JointRecord j = Joint(c.type, c.brace_kind, corner ? 0 : k ? 2 : 1, c.chord_kind);
    JointGeometryRecord& g = j.geometry;
    g.chord = Computed(c.chord);
    g.chordAngle = 90;
    g.chordPlate = c.chord_plate > 0.0;
    if (c.chord_plate > 0.0) {
      g.chordPlateData.t = 10, g.chordPlateData.b = 200, g.chordPlateData.l = c.chord_plate;
      g.chordPlateData.material = Steel(GRADE_S235);
    }
    for (int b = 0; b < 2; ++b) {
      g.braces[b].profile = Computed(c.brace);
      g.braces[b].angle = k ? 45 : 90;
    }
    g.gap = 60;
    g.beta = Calc_Joint_Beta(&g, nullptr);
    g.eta = Get_Member_Height(&c.brace, 0, 0) / Get_Member_Width(&g.chord, 0, 0);
    j.print.resultMode = 2;
    j.results[0].value[RESULT_N_ED] = -20e3;
    if (k) j.results[0].value[RESULT_N_ED + 1] = 20e3;
    if (corner) j.loads[0].N0l = j.loads[0].N0r = -20e3;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.what << printed;
    EXPECT_EQ(Resistance_Heading(printed), c.heading) << c.what;
  }
}

}  // namespace joint_dispatch_test
