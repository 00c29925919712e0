// From an overlap of 80 % the overlapping brace of a K or N joint takes its
// own width b_i where an effective width stood below it (EN 1993-1-8
// Tables 7.10, 7.21 and 7.24): N_i,Rd = f_yi·t_i·(b_i + b_e,ov + 2·h_i −
// 4·t_i)/γM5.  The effective width it no longer takes (p_eff on an I
// chord, b_eff on a box or a channel chord) has no line then, and the
// lines printed recompute the resistance alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"

namespace overlap_full_width_test {

namespace {

class OverlapFullWidth : public JointTest {
 protected:
  // A K joint of RHS braces b1 × b1 × t1 (brace 1, overlapped) and
  // b2 × b2 × t2 (brace 2, overlapping) at 45° on the chord given, the
  // overlap q = λ·b2/sin 45°.
  JointRecord K_Joint(int chordKind, const ProfileRecord& chord, double b1, double t1, double b2, double t2,
                      int grade, double lambda) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, chordKind);
    j.geometry.chord = chord;
    j.geometry.braces[0].profile = Computed(Box(b1, b1, t1, grade));
    j.geometry.braces[1].profile = Computed(Box(b2, b2, t2, grade));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -lambda * b2 / std::sin(M_PI / 4);
    j.geometry.overlappedBrace = 0;
    j.print.resultMode = 2;
    return j;
  }
};

// The block of brace 2 from its name to its utilisation: the check's
// heading, λ_ov's line with q and p, b_e,ov's line with its value, the
// resistance's line (given from "Tragfähigkeit") and the utilisation.
std::string Overlapping_Brace_Block(const std::string& heading, const std::string& q, const std::string& p,
                                    const std::string& beov, const std::string& resistance,
                                    const std::string& utilisation) {
  return "\xCE_Strebe 2:\n" + Purple_Line(heading) + "\x9A" "berlappungsverh\x84ltnis \xC5" + Sub("ov") + " = q/p" +
         kDot + "100 = 80.000%  mit  q = -g = " + q + " mm, p = h" + Sub("2") + "/sin(\xB0" + Sub("2") + ") = " + p +
         " mm\nParameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/t" + Sub("1") + ")" + kDot + "(f" + Sub("y1") +
         kDot + "t" + Sub("1") + ")/(f" + Sub("y2") + kDot + "t" + Sub("2") + ")" + kDot + "b" + Sub("2") + " = " +
         beov + " mm\nTragf\x84higkeit" + resistance + "\nAusnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" +
         Sub("2,Rd") + " = " + utilisation + "  <  1  " + kOk + "\n";
}

// The open chords' resistance line: f_y2·t_2 · (b_2 + b_e,ov + 2·h_i -
// 4·t_i) / γM5 = N kN.
std::string Open_Chord_Resistance(const std::string& N) {
  return ": N" + Sub("2,Rd") + " = f" + Sub("y2") + kDot + "t" + Sub("2") + " " + kDot + " (b" + Sub("2") + " + b" +
         Sub("e,ov") + " + 2" + kDot + "h" + Sub("i") + " - 4" + kDot + "t" + Sub("i") + ") / \xC0" + Sub("M5") +
         " = " + N + " kN";
}

}  // namespace

// γM5 = 1.0 throughout.
//   I chord: HEB 240 (t_w 10, t_f 17, r 21) of S355, braces 120 × 120 × 6
//   and 100 × 100 × 5 of S355: q = 0.8·100/sin 45° = 113.137 mm, p =
//   100/sin 45° = 141.421 mm, 113.137/141.421·100 = 80.000 %;
//     b_e,ov = 10/(120/6)·(355·6)/(355·5)·100 = 60.00 mm
//     N2,Rd = 355·5·(100 + 60.00 + 2·100 − 4·5) = 1775·340 = 603500 N
//     U2 = 560/603.50 = 0.928
//   (p_eff = 10 + 2·21 + 7·17·355/355 = 171 > b_2, 100 mm, would print
//   without a use).
//   Box chord 150 × 150 × 8, braces 100 × 100 × 5 and 80 × 80 × 5, all of
//   S355: q = 0.8·80/sin 45° = 90.510 mm, p = 113.137 mm, 80.000 %;
//     b_e,ov = 10/(100/5)·(355·5)/(355·5)·80 = 40.00 mm
//     N2,Rd = 355·5·(80 + 40.00 + 2·80 − 4·5) = 1775·260 = 461500 N
//     U2 = 300/461.50 = 0.650
//   (b_eff = 10/(150/8)·(355·8)/(355·5)·80 = 68.27 mm).
//   Channel 400 × 100 (web 10, flanges 14) of S235, braces 160 × 160 × 8 of
//   S235: q = 0.8·160/sin 45° = 181.019 mm, p = 226.274 mm, 80.000 %;
//     b_e,ov = 10/(160/8)·(235·8)/(235·8)·160 = 80.00 mm
//     N2,Rd = 235·8·(160 + 80.00 + 2·160 − 4·8) = 1880·528 = 992640 N
//     U2 = 100/992.64 = 0.101
//   (b_eff = 10/(372/10)·(235·10)/(235·8)·160 = 53.76 mm, b0* = 400 −
//   2·14 = 372).
TEST_F(OverlapFullWidth, AtAnOverlapOf80PercentNoEffectiveWidthIsPrinted) {
  ProfileRecord heb = Parametric(PROFILE_I, GRADE_S355);
  heb.rolled = 1;
  heb.h = heb.b_fo = heb.b_fu = 240, heb.t_w = 10, heb.t_fo = heb.t_fu = 17, heb.r = 21;
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 400, channel.t_w = 10, channel.b_fo = channel.b_fu = 100, channel.t_fo = channel.t_fu = 14;
  channel.A = 6520;
  const struct {
    const char* what;
    JointFamilyCheck family;
    int chordKind;
    ProfileRecord chord;
    double b1, t1, b2, t2;
    int grade;
    double N1, N2, beta, N2Rd;
    std::string block, width;
  } cases[] = {
      {"I chord", Check_I_Chord_Joint, MEMBER_IH, Computed(heb), 120, 6, 100, 5, GRADE_S355, 600e3, -560e3,
       220.0 / 480, 603500,
       Overlapping_Brace_Block("Nachweis Versagen der Strebe", "113.137", "141.421", "60.00",
                               Open_Chord_Resistance("603.50"), "560.00/603.50 = 0.928"),
       "p" + Sub("eff")},
      {"box chord", Check_RHS_Chord_Joint, MEMBER_RHS, Computed(Box(150, 150, 8, GRADE_S355)), 100, 5, 80, 5,
       GRADE_S355, 300e3, -300e3, 0, 461500,
       Overlapping_Brace_Block("Nachweis Versagen der \x81" "berlappenden Strebe", "90.510", "113.137", "40.00",
                               " f\x81r \xC5" + Sub("ov") + " \xF2 80%: N" + Sub("2,Rd") + " = f" + Sub("y2") + kDot +
                                   "t" + Sub("2") + kDot + "(b" + Sub("2") + "+b" + Sub("e,ov") + "+2" + kDot + "h" +
                                   Sub("2") + "-4" + kDot + "t" + Sub("2") + ") / \xC0" + Sub("M5") + " = 461.50 kN",
                               "300.00/461.50 = 0.650"),
       "b" + Sub("eff")},
      {"channel chord", Check_Channel_Chord_Joint, MEMBER_CHANNEL, channel, 160, 8, 160, 8, GRADE_S235, -100e3,
       100e3, 0.4, 992640,
       Overlapping_Brace_Block("Nachweis Versagen der Strebe", "181.019", "226.274", "80.00",
                               Open_Chord_Resistance("992.64"), "100.00/992.64 = 0.101"),
       "b" + Sub("eff")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = K_Joint(c.chordKind, c.chord, c.b1, c.t1, c.b2, c.t2, c.grade, 0.8);
    j.geometry.beta = c.beta;
    j.results[0].value[RESULT_N_ED] = c.N1;
    j.results[0].value[RESULT_N_ED + 1] = c.N2;
    std::string printed;
    EXPECT_EQ(Run_Family(c.family, j, &printed), 1);
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE + 1), c.N2Rd, 1e-3);
    EXPECT_TRUE(Has_Lines(printed, c.block)) << printed;
    EXPECT_EQ(printed.find(c.width), std::string::npos) << printed;
  }
}

}  // namespace overlap_full_width_test
