// Hollow-section braces on channel chords (EN 1993-1-8 Tables 7.23 and
// 7.24): the range of validity, brace failure with b_eff, chord shear per
// brace and in the gap; and the contract every family of circular,
// I-section and channel chords keeps with its caller.
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"

#include <gtest/gtest.h>

#include <cstring>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"

namespace {

class ChannelChord : public JointTest {
 protected:
  // Welded channel b0 × 100 (web 10, flanges 14), S235:
  // A0 = 400·10 + 2·90·14 = 6520 mm²; RHS braces 160 × 160 × 8 at 45°,
  // gap 150, β 0.4.
  JointRecord K_Joint(double b0) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL);
    ProfileRecord& c = j.geometry.chord;
    c = Parametric(PROFILE_U);
    c.h = b0, c.t_w = 10, c.b_fo = c.b_fu = 100, c.t_fo = c.t_fu = 14;
    c.A = 6520;
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Box(160, 160, 8));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 150;
    j.geometry.beta = 0.4;
    return j;
  }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    return Run_Family(Check_Channel_Chord_Joint, j, printed);
  }
};

}  // namespace

TEST_F(ChannelChord, GapJointResistances) {
  // b0* = 400 − 2·14 = 372, b_eff = 10/(372/10)·(235·10)/(235·8)·160 =
  // 53.763 mm; brace failure N_i,Rd = 235·8·(2·160 − 32 + 160 + 53.763) =
  // 943314 N.  Chord shear per brace: α = (1 + 4·150²/(3·10²))^-1/2 =
  // 0.057639, A_v = 6520 − 0.942361·372·10 = 3014.41 mm²,
  // N_i,Rd = 235·3014.41/(√3·sin 45°) = 578395 N.
  JointRecord j = K_Joint(400);
  j.results[0].value[RESULT_N_ED] = -100e3;
  j.results[0].value[RESULT_N_ED + 1] = 100e3;
  EXPECT_EQ(Check(j), 1);
  const double Av = 6520 - (1 - 1 / std::sqrt(301.0)) * 372 * 10;
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE + k), 235 * 8 * (448 + 10 / 37.2 * 1.25 * 160), 1e-6);
    EXPECT_NEAR(Value(j, RESULT_RD_SIDE_WALL + k), 235 * Av / (std::sqrt(3.0) * std::sin(M_PI / 4)),
                1e-6);
    EXPECT_NEAR(Value(j, RESULT_U_BRACE + k), 100e3 / Value(j, RESULT_RD_BRACE + k), 1e-12);
    EXPECT_EQ(Value(j, RESULT_RD_CHORD_FACE + k), 0.0);
  }
  EXPECT_GT(Value(j, RESULT_RD_CHORD_GAP), 0.0);
}

TEST_F(ChannelChord, AChordWiderThan400mmLeavesTheRangeOfValidity) {
  // 400 mm keeps the limit, and the braces' 160/400 = 0.4 theirs.  400.005
  // mm breaks it, printed with the third decimal that shows it (400.00
  // would read as the limit itself); the braces' 160/400.005 = 0.3999950
  // breaks b_i/b0 >= 0.4 as well, shown with six decimals (0.40000 would
  // read as the limit).  160/400.02 = 0.3999800.
  struct Case {
    double b0;
    bool kept;
    const char *b0_printed, *ratio_printed;
  } cases[] = {{400, true, "", ""},
               {400.005, false, "400.005", "0.399995"},
               {400.02, false, "400.02", "0.39998"}};
  for (const Case& c : cases) {
    JointRecord j = K_Joint(c.b0);
    j.validityEnforced = 1;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.b0;
    EXPECT_EQ(j.validityViolated, c.kept ? 0 : 1) << c.b0;
    EXPECT_EQ(Value(j, RESULT_RD_BRACE) > 0.0, c.kept) << c.b0;
    if (c.kept) continue;
    const std::string ratio = std::string(" = ") + c.ratio_printed + " < 0.4";
    EXPECT_TRUE(Has_Lines(printed,
                          Failed_Line("Gurt: b" + Sub("0") + " = " + c.b0_printed + " > 400 mm") +
                              Failed_Line("Strebe 1: b" + Sub("1") + "/b" + Sub("0") + ratio) +
                              Failed_Line("Strebe 2: b" + Sub("2") + "/b" + Sub("0") + ratio) +
                              kRangeViolated))
        << printed;
  }
}

TEST_F(ChannelChord, ValidityLinesInDetailedOutput) {
  // β* = 160/372 = 0.430, g/b0* = 150/372 = 0.403 between 0.5·0.570 =
  // 0.285 and 1.5·0.570 = 0.855.
  JointRecord j = K_Joint(400);
  j.print.resultMode = 2;
  j.validityOnly = 1;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(
      printed, "\xCEHG\x81ltigkeitsbereich (Tabelle 7.23, K-/N-Knoten)\n" +
                   Ok_Line("Gurt: b" + Sub("0") + " = 400.00 \xF3 400 mm") +
                   Ok_Line("Strebe 1: h" + Sub("1") + "/t" + Sub("1") + " = 20.000 < 35")));
  EXPECT_TRUE(Has_Lines(printed, Ok_Line("Streben 1-2: g = 150.00 mm > t" + Sub("1") + "+t" +
                                         Sub("2") + " = 16.0 mm")));
  EXPECT_NE(printed.find(Ok_Line("Strebe 1 f\x81r \xBB \xF3 0.85: 0.5" + kDot + "(1-\xBB*) = 0.285 < g/b" +
                                 Sub("0") + "* = 0.403 < 1.5" + kDot + "(1-\xBB*) = 0.855")),
            std::string::npos);
  EXPECT_EQ(Value(j, RESULT_RD_BRACE), 0.0);  // only the ranges
}

// The gap of Table 7.23 against b0* is a limit of braces with β <= 0.85
// only, β as its numbers are: the joint's β of 0.85 keeps the row, one of
// 0.8505 has none (the proof makes β 0.85 only within 10⁻⁶ of it).
TEST_F(ChannelChord, TheGapLimitOfNarrowBracesHoldsUpToBetaEightyFiveOnly) {
  struct Case {
    double beta;
    bool row;
  } cases[] = {{0.85, true}, {0.8505, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beta);
    JointRecord j = K_Joint(400);
    j.geometry.beta = c.beta;
    j.print.resultMode = 2;
    j.validityOnly = 1;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_EQ(printed.find("f\x81r \xBB \xF3 0.85") != std::string::npos, c.row) << printed;
  }
}

TEST_F(ChannelChord, EveryFamilyKeepsTheContractWithItsCaller) {
  using Family = int (*)(JointRecord*, int, OLIFile*);
  struct Case {
    const char* what;
    Family family;
    int type, brace_kind, chord_kind;
  } own[] = {
      {"tubes on a tube", Check_CHS_Chord_Joint, JOINT_KN, MEMBER_CHS, MEMBER_CHS},
      {"RHS on an I", Check_I_Chord_Joint, JOINT_TY, MEMBER_RHS, MEMBER_IH},
      {"tubes on a channel", Check_Channel_Chord_Joint, JOINT_KN, MEMBER_CHS, MEMBER_CHANNEL},
  },
    foreign[] = {
        {"RHS on a tube", Check_CHS_Chord_Joint, JOINT_TY, MEMBER_RHS, MEMBER_CHS},
        {"tubes on an RHS", Check_CHS_Chord_Joint, JOINT_TY, MEMBER_CHS, MEMBER_RHS},
        {"plates on an I", Check_I_Chord_Joint, JOINT_TY, MEMBER_PLATE, MEMBER_IH},
        {"KT on an I", Check_I_Chord_Joint, JOINT_KT, MEMBER_RHS, MEMBER_IH},
        {"T on a channel", Check_Channel_Chord_Joint, JOINT_TY, MEMBER_RHS, MEMBER_CHANNEL},
    };
  for (const Case& c : own) {
    JointRecord j = Joint(c.type, c.brace_kind, 2, c.chord_kind);
    int result = -1;
    EXPECT_EQ(Printed([&](OLIFile* f) { result = c.family(&j, -1, f); }), Printed([](OLIFile*) {}))
        << c.what;
    EXPECT_EQ(result, 1) << c.what;
  }
  for (const Case& c : foreign) {
    JointRecord j = Joint(c.type, c.brace_kind, 2, c.chord_kind);
    j.results[0].value[RESULT_N_ED] = -100e3;
    const JointResultRecord before = j.results[0];
    int result = -1;
    EXPECT_EQ(Printed([&](OLIFile* f) { result = c.family(&j, 0, f); }), Printed([](OLIFile*) {}))
        << c.what;
    EXPECT_EQ(result, 0) << c.what;
    EXPECT_EQ(std::memcmp(&before, &j.results[0], sizeof before), 0) << c.what;
    EXPECT_EQ(c.family(&j, -1, nullptr), 0) << c.what;
  }
}
