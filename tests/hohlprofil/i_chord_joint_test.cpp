// Hollow-section braces on I-section chords (EN 1993-1-8 Tables 7.21 and
// 7.22): chord web yielding, brace failure, the π/4 of tubes, moments of
// brace 1, the waiver of brace failure in a narrow gap, chord shear,
// overlaps and web stiffeners.
#include "stahl_ec3/hohlprofil/i_chord_joint.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace i_chord_joint_test {

namespace {


class IChord : public JointTest {
 protected:
  // HEB 200 (t_w 9, t_f 15, r 18), S235.
  static ProfileRecord HEB_200() {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 1;
    p.h = 200, p.t_w = 9, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 15, p.r = 18;
    return Computed(p);
  }
  // A rolled I h × b, web t_w, flanges t_f, root radius r, S355.
  static ProfileRecord Rolled_I_355(double h, double b, double tw, double tf, double r) {
    ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
    p.rolled = 1;
    p.h = h, p.t_w = tw, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = tf, p.r = r;
    return Computed(p);
  }
  // Welded I 300 × 300, t_w 10, t_f 15: A0 = 2·300·15 + 270·10 = 11700 mm²;
  // S235 unless another grade is given.
  static ProfileRecord Welded_I_300(int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_I, grade);
    p.h = 300, p.t_w = 10, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 15;
    p.A = 11700;
    return p;
  }
  JointRecord T_Joint(int kind) {
    JointRecord j = Joint(JOINT_TY, kind, 1, MEMBER_IH);
    j.geometry.chord = HEB_200();
    j.geometry.braces[0].profile =
        kind == MEMBER_CHS ? Computed(Tube(100, 5)) : Computed(Box(100, 100, 5));
    j.geometry.beta = 0.5;
    return j;
  }
  // A T joint of an RHS brace at 90° on the HEB 200 of S355.
  JointRecord T_Joint_On_S355(ProfileRecord brace) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
    j.geometry.chord = HEB_200();
    j.geometry.chord.material.fy = 355;
    j.geometry.braces[0].profile = Computed(brace);
    j.geometry.beta = brace.b_fo / 200;
    return j;
  }
  // Web stiffeners ts thick under brace 1, welded with the throat a
  // (γM0 1.0, γM2 1.25 for their welds).
  static void Stiffen(JointRecord& j, double ts, double a) {
    j.geometry.braces[0].stiffeners = 1;
    j.geometry.braces[0].stiffenerThickness = ts;
    j.geometry.braces[0].stiffenerWeld = a;
    j.factors.gM0 = 1.0, j.factors.gM2 = 1.25;
  }
  // K joint at 45° of RHS b1 × b1 × 6 and b2 × b2 × 6 on the welded I 300,
  // or on one with flanges of tf: A0 = 2·300·tf + (300 − 2·tf)·10.
  JointRecord K_Joint(double b1, double b2, double gap, double tf = 15) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    j.geometry.chord = Welded_I_300();
    ProfileRecord& chord = j.geometry.chord;
    chord.t_fo = chord.t_fu = tf;
    chord.A = 2 * 300 * tf + (300 - 2 * tf) * 10;
    j.geometry.braces[0].profile = Computed(Box(b1, b1, 6));
    j.geometry.braces[1].profile = Computed(Box(b2, b2, 6));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = gap;
    j.geometry.beta = (b1 + b2) / 600;
    return j;
  }
  void Forces(JointRecord& j, double N1, double N2 = 0, double Mip = 0, double Mop = 0,
              double N0 = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_N_ED + 1] = N2;
    v[RESULT_MIP1_ED] = Mip, v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, 0);
  }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    return Run_Family(Check_I_Chord_Joint, j, printed);
  }
};

const std::string kGammaM5 = " / \xC0" + Sub("M5") + " = ";
std::string Uses(const std::string& U) { return " = " + U + "  <  1  " + kOk + "\n"; }

// The lines of the conditions that waive brace failure in a gap: the
// numbers as printed, the relation sign ("\xF3" is ≤) and whether the
// condition holds (ok) or not (the purple advice marker).
const std::string kAdvice = kPurpleOn + "\xCEH!!" + kColourOff;
std::string Condition_Tail(bool holds) { return "  " + (holds ? kOk : kAdvice) + "\n"; }
std::string Gap_Line(const std::string& g_tf, const std::string& sign, const std::string& limit, bool holds) {
  return "Gurt: g/t" + Sub("f") + " = " + g_tf + "  " + sign + "  20-28" + kDot + "\xBB = " + limit +
         Condition_Tail(holds);
}
std::string Beta_Line(const std::string& beta, const std::string& sign, const std::string& limit, bool holds) {
  return "Gurt: \xBB = " + beta + "  " + sign + "  1-0.03" + kDot + "\xC0 = " + limit + Condition_Tail(holds);
}
std::string Ratio_Line(int i, int j, const std::string& low, const std::string& ratio, const std::string& high,
                       bool holds) {
  const std::string n = std::to_string(i), m = std::to_string(j);
  return "Streben " + n + "-" + m + ": 0.75  " + low + "  b" + Sub(n) + "/b" + Sub(m) + " = " + ratio + "  " + high +
         "  1.33" + Condition_Tail(holds);
}
const std::string kWaived = "  \x88  Nachweis des Strebenversagens nicht erforderlich\n";
const std::string kRequired = "  \x88  Nachweise erforderlich " + kAdvice + "\n";

}  // namespace

TEST_F(IChord, TJointOfAnRhsBraceInStandardOutput) {
  // N1 = −100 kN.  EN 1993-1-8 7.1.1(4) reduces the joint when any of its
  // members is above S355: an S420 brace on an S355 chord takes 0.9 on both
  // resistances.  Each utilisation line shows |N1| and the resistance it
  // divides.
  struct Case {
    const char* what;
    ProfileRecord chord, brace;
    const char *web, *web_reduced, *U_web, *brace_failure, *brace_reduced, *U_brace;
    double web_Rd, brace_Rd;
  } cases[] = {
      // HEB 200 and RHS 100 × 100 × 5, both S235: b_w = 100/1 + 5·(15 + 18)
      // = 265 <= 2·5 + 10·33 = 340; web yielding N1,Rd = 235·9·265 = 560475 N,
      // U = 100/560.475 = 0.178; p_eff = 9 + 2·18 + 7·15 = 150 <= 190:
      // brace failure N1,Rd = 2·235·5·150 = 352500 N, U = 100/352.5 = 0.284.
      {"S235", HEB_200(), Computed(Box(100, 100, 5)), "560.48", "", "0.178", "352.50", "", "0.284", 560475,
       352500},
      // Welded I 300 of S355 (t_w 10, t_f 15, r 0), RHS 100 × 100 × 6 of S420:
      // b_w = 100 + 5·15 = 175 > 2·6 + 10·15 = 162: b_w = 162; web yielding
      // N1,Rd = 355·10·162 = 575100 N, ·0.9 = 517590 N, U = 100/517.59 = 0.193;
      // p_eff = 10 + 7·15·355/420 = 98.75 <= 100 + 100 − 12: brace failure
      // N1,Rd = 2·420·6·98.75 = 497700 N, ·0.9 = 447930 N, U = 100/447.93 = 0.223.
      {"S420 brace on S355", Welded_I_300(GRADE_S355), Computed(Box(100, 100, 6, GRADE_S420)), "575.10",
       "517.59", "0.193", "497.70", "447.93", "0.223", 517590, 447930},
  };
  for (const Case& c : cases) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
    j.geometry.chord = c.chord;
    j.geometry.braces[0].profile = c.brace;
    j.geometry.beta = c.brace.b_fo / c.chord.b_fo;
    Forces(j, -100e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.what;
    const std::string& N1Rd = kBrace1Resistance;
    const std::string U_web = Brace1_Utilisation("100.00", *c.web_reduced ? c.web_reduced : c.web);
    const std::string U_brace =
        Brace1_Utilisation("100.00", *c.brace_reduced ? c.brace_reduced : c.brace_failure);
    EXPECT_EQ(printed,
              Lines_Of("\xCE_Strebe 1:\n" + Purple_Line("Flie\xE1" "en des Stegs des Gurtstabs") + N1Rd +
                       "f" + Sub("y0") + kDot + "t" + Sub("w") + kDot + "b" + Sub("w") + "/sin(\xB0" +
                       Sub("1") + ")" + kGammaM5 + c.web + " kN\n" + Brace1_High_Strength_Line(c.web_reduced) + U_web +
                       Uses(c.U_web) + Purple_Line("Nachweis Versagen der Strebe") + N1Rd + "2" + kDot + "f" +
                       Sub("y1") + kDot + "t" + Sub("1") + kDot + "p" + Sub("eff") + kGammaM5 +
                       c.brace_failure + " kN\n" + Brace1_High_Strength_Line(c.brace_reduced) + U_brace + Uses(c.U_brace)))
        << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.web_Rd, 1e-6) << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE), c.brace_Rd, 1e-6) << c.what;
  }
}

// p_eff prints with the digits brace failure needs of it, N1,Rd taking it
// as printed; the moment's p_eff, one wall's, on a line of its own with
// its bound b_1 and the lever h_z.  RHS 150 × 150 × 6 S235 at 90° on the
// HEB 200 (t_w 9, t_f 15, r 18) of S355, N1 = -100 kN, M_ip = 5 kNm:
//   p_eff = 9 + 2·18 + 7·15·355/235 = 45 + 158.617021 = 203.617021 mm
//     <= 150 + 150 - 2·6 = 288;
//   N1,Rd = 2·235·6·203.617021 = 2820·203.617021 = 574200.0 N = 574.20 kN;
//     from 203.62: 2820·203.62 = 574208.4 → 574.21 kN, from 203.617:
//     574199.9 → 574.20 kN;
//   the moment's p_eff = 203.617021 > b_1 = 150: p_eff = 150, h_z = 150 - 6
//     = 144: M_ip,1,Rd = 235·6·150·144 = 30456000 Nmm = 30.46 kNm (with
//     the width of both walls 41342400 Nmm, more than the wall carries).
TEST_F(IChord, PeffPrintsWithTheDigitsBraceFailureNeedsAndTheMomentsWithItsWall) {
  JointRecord j = T_Joint_On_S355(Box(150, 150, 6));
  j.print.resultMode = 2;
  Forces(j, -100e3, 0, 5e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 574200.0, 0.05);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_BRACE), 30456000, 1e-6);
  const std::string peff = "p" + Sub("eff");
  const std::string formula = peff + " = t" + Sub("w") + "+2" + kDot + "r+7" + kDot + "t" + Sub("f") + kDot + "f" +
                              Sub("y0") + "/f" + Sub("y1") + " = ";
  EXPECT_TRUE(Has_Lines(printed, "wirksame Breite der Strebe " + formula + "203.617 mm  <  max " + peff + " = b" +
                                     Sub("1") + "+h" + Sub("1") + "-2" + kDot + "t" + Sub("1") +
                                     " = 288.00 mm\nwirksame Breite der Strebe f\x81r das Moment " + formula +
                                     "203.62 mm  >  max " + peff + " = b" + Sub("1") + " = 150.00 mm  " + kArrow + "  " +
                                     peff + " = max " + peff + " = 150.00 mm,  h" + Sub("z") + " = h" + Sub("1") + "-t" +
                                     Sub("1") + " = 144.00 mm\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "2" + kDot + "f" + Sub("y1") + kDot + "t" + Sub("1") + kDot + peff +
                                     kGammaM5 + "574.20 kN\nBiegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = f" +
                                     Sub("y1") + kDot + "t" + Sub("1") + kDot + peff + kDot + "h" + Sub("z") +
                                     kGammaM5 + "30.46 kNm\n"));
}

TEST_F(IChord, TubeBracesTakePiOverFourAndNoMoment) {
  // 560475·π/4 = 440196.0 N, 352500·π/4 = 276852.9 N.
  JointRecord j = T_Joint(MEMBER_CHS);
  Forces(j, -100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 440196.0, 0.1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 276852.9, 0.1);
  EXPECT_TRUE(Has_Lines(printed, "KHP-Strebe: N" + Sub("1,Rd") + kDot + "\xC9/4 = 440.20 kN\n"));

  JointRecord m = T_Joint(MEMBER_CHS);
  Forces(m, -100e3, 0, 1e6);
  EXPECT_EQ(Check(m, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" +
                                     Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden")));
}

TEST_F(IChord, MomentsOfAnRhsBrace) {
  // M_ip: web yielding 0.5·235·9·265·95 = 26622562.5 Nmm; brace failure
  // with p_eff of one wall, 150 > b1 = 100: 235·5·100·95 = 11162500 Nmm
  // (below the plastic moment of the sharp-cornered box, 235·(100·100² −
  // 90·90²)/4 = 15921250 Nmm).
  JointRecord j = T_Joint(MEMBER_RHS);
  Forces(j, -100e3, 0, 5e6);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), 26622562.5, 1e-3);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_BRACE), 11162500, 1e-6);
  // Both modes take the smaller moment resistance: 100/560.475 +
  // 5/11.1625 = 0.178420 + 0.447928 = 0.626348, 100/352.5 + 0.447928 =
  // 0.283688 + 0.447928 = 0.731616.
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 0.626348, 1e-6);
  EXPECT_NEAR(Value(j, RESULT_U_BRACE), 0.731616, 1e-6);

  // No out-of-plane resistance exists: -1 in both modes.
  JointRecord o = T_Joint(MEMBER_RHS);
  Forces(o, -100e3, 0, 0, 1e6);
  std::string printed;
  EXPECT_EQ(Check(o, &printed), 1);
  EXPECT_EQ(Value(o, RESULT_U_CHORD_FACE), RESULT_NOT_DETERMINABLE);
  EXPECT_EQ(Value(o, RESULT_U_BRACE), RESULT_NOT_DETERMINABLE);
  EXPECT_NE(printed.find("Ausnutzung: Traglast nicht ermittelbar  " + kNotOk), std::string::npos);
}

TEST_F(IChord, WebStiffenersRaiseBraceFailureAndTheirWeldsCanStopTheJoint) {
  // b_eff = 9 + 36 + 105 = 150, b_eff,s = 10 + 2·5 + 105 = 125, each <=
  // b1 + h1 − 2·t1 = 190, their sum 275 capped at 190 (the arrow the print
  // font's 0x88):
  // N1,Rd = 2·235·5·190 = 446500 N.
  JointRecord j = T_Joint(MEMBER_RHS);
  Stiffen(j, 10, 5);
  j.print.resultMode = 2;
  Forces(j, -100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 446500, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "Summe der effektiven Breiten b" + Sub("eff") + "+b" + Sub("eff,s") +
                                     " = 275.0 mm  >  b" + Sub("1") + "+h" + Sub("1") + "-2" + kDot + "t" +
                                     Sub("1") + " = 190.0 mm  " + kArrow + "  b" + Sub("eff") + "+b" +
                                     Sub("eff,s") + " = 190.0 mm\n"))
      << printed;
  EXPECT_GT(Value(j, RESULT_U_STIFFENERS), 0.0);

  // A rib of 0.5 mm cannot be proven: -1 and the joint is not verifiable.
  JointRecord thin = T_Joint(MEMBER_RHS);
  Stiffen(thin, 0.5, 3);
  Forces(thin, -100e3);
  EXPECT_EQ(Check(thin), 0);
  EXPECT_EQ(Value(thin, RESULT_U_STIFFENERS), RESULT_NOT_DETERMINABLE);
}

// Over web stiffeners the sum b_eff + b_eff,s prints with the digits
// N1,Rd needs of it, and b_eff and b_eff,s with those that make the sum
// come out from them as printed.  RHS 250 × 150 × 8 S235 (250 in the
// plane) at 90° on the HEB 200 (t_w 9, t_f 15, r 18) of S355, stiffeners
// t_s = 10 with a = 5, N1 = -100 kN; cap b1 + h1 - 2·t1 = 150 + 250 - 16
// = 384:
//   7·t_f·f_y0/f_y1 = 7·15·355/235 = 158.617021
//   b_eff = 9 + 2·18 + 158.617021 = 203.617021 mm
//   b_eff,s = 10 + 2·5 + 158.617021 = 178.617021 mm
//   sum = 382.234043 mm < 384
//   N1,Rd = 2·235·8·382.234043 = 3760·382.234043 = 1437200.0 N = 1437.20 kN;
//     from 382.2: 1436672.0 → 1436.67, 382.23: 1437184.8 → 1437.18,
//     382.234: 1437199.8 → 1437.20 kN.
//   b_eff: 203.6 + 178.617021 = 382.217, 203.62: 382.237, 203.617:
//     382.234021 → 382.234; b_eff,s after 203.617: 178.6 → 382.217,
//     178.62 → 382.237, 178.617 → 382.234.
TEST_F(IChord, TheStiffenedWidthsPrintWithTheDigitsTheirSumAndBraceFailureNeed) {
  JointRecord j = T_Joint_On_S355(Box(250, 150, 8));
  Stiffen(j, 10, 5);
  j.print.resultMode = 2;
  Forces(j, -100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 1437200.0, 0.05);
  const std::string cap = "  <  b" + Sub("1") + "+h" + Sub("1") + "-2" + kDot + "t" + Sub("1") + " = 384.0 mm\n";
  const std::string share = "+7" + kDot + "t" + Sub("f") + kDot + "f" + Sub("y0") + "/f" + Sub("y1") + " = ";
  const std::string sum = "b" + Sub("eff") + "+b" + Sub("eff,s");
  EXPECT_TRUE(Has_Lines(printed, "effektive Breite des Gurtstabs b" + Sub("eff") + " = t" + Sub("w") + "+2" + kDot + "r" +
                                     share + "203.617 mm" + cap + "effektive Breite der Stegsteifen b" + Sub("eff,s") +
                                     " = t" + Sub("s") + "+2" + kDot + "a" + share + "178.617 mm" + cap +
                                     "Summe der effektiven Breiten " + sum + " = 382.234 mm" + cap +
                                     "Tragf\x84higkeit mit Stegsteifen: N" + Sub("1,Rd") + " = 2" + kDot + "f" +
                                     Sub("y1") + kDot + "t" + Sub("1") + kDot + "(" + sum + ")" + kGammaM5 +
                                     "1437.20 kN\n"))
      << printed;
}

TEST_F(IChord, ANarrowGapWaivesBraceFailureOnly) {
  // g/t_f = 120/15 = 8 < 20 − 28·0.4 = 8.8, β 0.4 < 1 − 0.03·10 = 0.7,
  // b1/b2 = 1: brace failure waived.  Web yielding: b_w = min(120/sin 45° +
  // 75, 12 + 150) = 162, N_i,Rd = 235·10·162/sin 45° = 538391.1 N.
  // Chord shear: α = (1 + 4·120²/(3·15²))^-1/2 = 0.107624,
  // A_v = 11700 − 1.892376·300·15 + 10·15 = 3334.31 mm²,
  // N_i,Rd = 235·3334.31/(√3·sin 45°) = 639776.4 N; its line names A_v
  // with two decimals, as 3334.3 would give 639.77 kN.
  // Chord in the gap: V_Ed = 100 kN·sin 45°, V_pl,Rd = 452390.2 N,
  // N0,Rd = 2739869.1 N; the chord in tension, N0,l = 200 kN governing and
  // N0,r = 200 - 200·0.707107 = 58.58 kN: the gap carries
  // 200 - 70.711 = 129.289 kN, 58.58 + 70.711 = 129.291 kN: U = 0.047189.
  JointRecord j = K_Joint(120, 120, 120);
  Forces(j, -100e3, 100e3, 0, 0, 200e3);
  Chord_Ends(j, 200e3, 58.58e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE + k), 538391.1, 0.1);
    EXPECT_EQ(Value(j, RESULT_RD_BRACE + k), 0.0);
    EXPECT_EQ(Value(j, RESULT_U_BRACE + k), 0.0);
    EXPECT_NEAR(Value(j, RESULT_RD_SIDE_WALL + k), 639776.4, 0.1);
    EXPECT_NEAR(Value(j, RESULT_U_SIDE_WALL + k), 100 / 639.7764, 1e-6);
  }
  for (const char* n : {"1", "2"})
    EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub(std::string(n) + ",Rd") + " = f" + Sub("y0") + kDot +
                                       "A" + Sub("v") + "/(3\xCE/1/2\xCEr" + kDot + "sin(\xB0" + Sub(n) + ")) / \xC0" +
                                       Sub("M5") + " = 639.78 kN  mit  A" + Sub("v") + " = 3334.31 mm\xFD\n"))
        << printed;
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_GAP), 2739869.1, 0.5);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_SHEAR), 129.291 / 2739.8691, 1e-6);
  // The waiver says what it waives: web yielding is still checked above.
  EXPECT_NE(printed.find(" \x88  Nachweis des Strebenversagens nicht erforderlich\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Stegflie\xE1" "ens des Gurtstabs und"), std::string::npos);

  // Braces 100 and 140 (b1/b2 = 0.714): brace failure runs,
  // N1,Rd = 2·235·6·(10 + 105) = 324300 N.
  JointRecord w = K_Joint(100, 140, 120);
  Forces(w, -100e3, 100e3);
  EXPECT_EQ(Check(w), 1);
  EXPECT_NEAR(Value(w, RESULT_RD_BRACE), 324300, 1e-6);
  EXPECT_NEAR(Value(w, RESULT_RD_BRACE + 1), 324300, 1e-6);
  EXPECT_NEAR(Value(w, RESULT_RD_CHORD_FACE), 538391.1, 0.1);
}

// Brace failure in a K gap need not be checked when g/t_f <= 20 − 28·β,
// β <= 1 − 0.03·γ and 0.75 <= b1/b2 <= 1.33 (EN 1993-1-8 Table 7.21): as
// the numbers are, a bound kept only within the data file's precision.  The
// standard does not say which brace is brace 1, so the ratio holds for
// either as brace 1: a check neither numbering waives is made.  Each line
// prints its numbers with the digits that show their side, and the bound
// 20 − 28·β recomputes from the β printed (0.388 would give 9.14).
//   Welded I 300, t_f 15: γ = 300/30 = 10, 1 − 0.03·10 = 0.70; with t_f 10
//   γ = 15, 1 − 0.45 = 0.55.  β = (b1 + b2)/600 (square braces).
//   Checked, each brace: p_eff = 10 + 7·t_f·235/235 (under b_i + h_i − 12),
//   N_i,Rd = 2·235·6·p_eff: t_f 15 115 mm, 324300 N, U = 100/324.3 = 0.308356;
//   t_f 10 80 mm, 225600 N, U = 100/225.6 = 0.443262.
TEST_F(IChord, BraceFailureIsWaivedOnlyWhereItsConditionsHoldAsTheNumbersAre) {
  const std::string le = "\xF3";
  // Braces of equal width.
  const std::string equal = Ratio_Line(1, 2, "<", "1.000", "<", true) + Ratio_Line(2, 1, "<", "1.000", "<", true);
  struct Case {
    const char* what;
    double tf, b1, b2, gap;
    std::string lines;  // of brace 1
    double U;           // of brace failure of both braces, 0 when waived
  } cases[] = {
      // β = 233/600 = 0.388333, 20 − 28·β = 9.126667 ("9.13", and 20 −
      // 28·0.3883 = 9.1276); b1/b2 = 1.33 on its bound, b2/b1 = 0.752.
      {"b1/b2 on 1.33", 15, 133, 100, 120,
       Gap_Line("8.000", "<", "9.13", true) + Beta_Line("0.3883", "<", "0.70", true) +
           Ratio_Line(1, 2, "<", "1.330", le, true) + Ratio_Line(2, 1, "<", "0.752", "<", true) + kWaived,
       0.0},
      // β = 233.05/600 = 0.388417, 20 − 28·β = 9.124333 ("9.12", 20 −
      // 28·0.3884 = 9.1248); b1/b2 = 1.3305 beyond 1.33 (printed 1.331)
      // although b2/b1 = 0.7516 is within: both braces are checked.
      {"b1/b2 beyond 1.33", 15, 133.05, 100, 120,
       Gap_Line("8.000", "<", "9.12", true) + Beta_Line("0.3884", "<", "0.70", true) +
           Ratio_Line(1, 2, "<", "1.331", ">", false) + Ratio_Line(2, 1, "<", "0.752", "<", true) + kRequired,
       100 / 324.3},
      // β = 209.94/600 = 0.3499, 20 − 28·β = 10.2028; b1/b2 = 0.7495 below
      // 0.75, printed 0.749 on the side it lies (it printed 0.750 and waived
      // the check), b2/b1 = 1.3342.
      {"b1/b2 below 0.75", 15, 89.94, 120, 120,
       Gap_Line("8.000", "<", "10.20", true) + Beta_Line("0.350", "<", "0.70", true) +
           Ratio_Line(1, 2, ">", "0.749", "<", false) + Ratio_Line(2, 1, "<", "1.334", ">", false) + kRequired,
       100 / 324.3},
      // b1/b2 = 0.75 on its bound, but b2/b1 = 1.3333 beyond 1.33.
      {"b1/b2 on 0.75", 15, 90, 120, 120,
       Gap_Line("8.000", "<", "10.20", true) + Beta_Line("0.350", "<", "0.70", true) +
           Ratio_Line(1, 2, le, "0.750", "<", true) + Ratio_Line(2, 1, "<", "1.333", ">", false) + kRequired,
       100 / 324.3},
      // β = 0.4, 20 − 28·0.4 = 8.8: g = 132, g/t_f = 8.8 on its bound;
      // g = 132.012, g/t_f = 8.8008 beyond it.
      {"g/t_f on its bound", 15, 120, 120, 132,
       Gap_Line("8.800", le, "8.80", true) + Beta_Line("0.400", "<", "0.70", true) + equal +
           kWaived, 0.0},
      {"g/t_f beyond its bound", 15, 120, 120, 132.012,
       Gap_Line("8.801", ">", "8.80", false) + Beta_Line("0.400", "<", "0.70", true) + equal +
           kRequired, 100 / 324.3},
      // t_f 10, g = 40: g/t_f = 4.  β = 330/600 = 0.55 on 0.55 (20 − 28·0.55
      // = 4.6); β = 330.06/600 = 0.5501 beyond (20 − 28·0.5501 = 4.5972).
      {"beta on its bound", 10, 165, 165, 40,
       Gap_Line("4.000", "<", "4.60", true) + Beta_Line("0.550", le, "0.55", true) + equal +
           kWaived, 0.0},
      {"beta beyond its bound", 10, 165.03, 165.03, 40,
       Gap_Line("4.000", "<", "4.60", true) + Beta_Line("0.5501", ">", "0.55", false) + equal +
           kRequired, 100 / 225.6},
  };
  for (const Case& c : cases) {
    JointRecord j = K_Joint(c.b1, c.b2, c.gap, c.tf);
    Forces(j, -100e3, 100e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.what;
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << c.what << "\n" << printed;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(Value(j, RESULT_U_BRACE + k), c.U, 1e-6) << c.what << " brace " << k + 1;
      EXPECT_NEAR(Value(j, RESULT_RD_BRACE + k), c.U > 0 ? 100e3 / c.U : 0.0, 1e-3) << c.what << " brace " << k + 1;
    }
  }
}

TEST_F(IChord, TheChordInTheGapTakesTheHighStrengthOfABrace) {
  // The joint of the narrow gap above with brace 2 of S420: the chord's
  // N0,Rd = 2739869.1 N of S235 is reduced as well, to 2465882.2 N;
  // the gap's 129.291 kN: U = 129.291/2465.8822 = 0.052432.
  JointRecord j = K_Joint(120, 120, 120);
  j.geometry.braces[1].profile = Computed(Box(120, 120, 6, GRADE_S420));
  Forces(j, -100e3, 100e3, 0, 0, 200e3);
  Chord_Ends(j, 200e3, 58.58e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_GAP), 2465882.2, 0.5);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_SHEAR), 129.291 / 2465.8822, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, High_Strength_Line("y", "N" + Sub("0,Rd"), "2465.88 kN")))
      << printed;
}

TEST_F(IChord, OverlapFormulaFollowsTheOverlapRatio) {
  // Brace 2 overlaps brace 1; p = 120/sin 45° = 169.7056 mm, p_eff = 115,
  // b_e,ov = 10/(120/6)·120 = 60: λov 40 %: 235·6·(115 + 60 + 2·120·0.8 −
  // 24) = 483630 N; 50 %: 235·6·(115 + 60 + 240 − 24) = 551310 N; 80 %:
  // 235·6·(120 + 60 + 240 − 24) = 558360 N.  Brace 1 has the same
  // efficiency and section: the same resistance.
  struct Case {
    double lambda, N;
    const char* formula;
  } cases[] = {{40, 483630, "/50 - 4"}, {50, 551310, "p\xCE\\eff\xCEr + b"}, {80, 558360, "(b\xCE\\2\xCEr + b"}};
  for (const Case& c : cases) {
    JointRecord j = K_Joint(120, 120, -c.lambda / 100 * 120 / std::sin(M_PI / 4));
    Forces(j, -100e3, 100e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.lambda;
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE + 1), c.N, 1e-3) << c.lambda;
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE), c.N, 1e-3) << c.lambda;
    EXPECT_NE(printed.find(c.formula), std::string::npos) << c.lambda;
    EXPECT_EQ(Value(j, RESULT_RD_CHORD_FACE), 0.0);
    EXPECT_EQ(Value(j, RESULT_U_CHORD_SHEAR), 0.0);
  }
}

// The overlapping brace's resistance takes p_eff, λ_ov and b_e,ov each as
// printed on its own line: each prints with the digits that make N2,Rd
// recompute from the terms printed before it, those after it taken
// exactly.  Welded I 300 of S235 (t_w 10, t_f 15, r 0); brace 1
// (overlapped) 120 × 120 × 6 S355, brace 2 (overlapping) 100 × 100 × 6
// of f_y = 275 N/mm², both at 60°, q = 30 mm:
//   p_eff = 10 + 7·15·235/275 = 99.727273 mm <= b_2 = 100 (one wall)
//   p = 100/sin 60° = 115.470054 mm, λ_ov = 30/115.470054·100 = 25.980762 %
//   b_e,ov = 10/(120/6)·(355·6)/(275·6)·100 = 0.5·1.290909·100 = 64.545455 mm
//   N2,Rd = 275·6·(99.727273 + 64.545455 + 2·100·25.980762/50 - 4·6)
//         = 1650·244.195776 = 402923.0 N = 402.92 kN
//   p_eff 99.73: 1650·244.198503 = 402927.5 → 402.93; 99.727: 402922.6
//   λ_ov (p_eff 99.727) 25.981: 1650·244.196455 = 402924.2 → 402.92 (its
//     line: 30/115.47·100 = 25.980774 → 25.981)
//   b_e,ov (99.727, 25.981) 64.55: 1650·244.201 = 402931.7 → 402.93;
//     64.545: 1650·244.196 = 402923.4 → 402.92
// Brace 1 takes the efficiency, A1 = 120² − 108² = 2736 mm², A2 = 100² −
// 88² = 2256 mm²: N1,Rd = 402923.0·(2736·355)/(2256·275) = 630804.4 N;
// from 402.92 as printed 630.7997 → 630.80 as well, so its line needs no
// numbers.
TEST_F(IChord, TheTermsOfAnOverlappingBracePrintWithTheDigitsItsResistanceNeeds) {
  JointRecord j = K_Joint(120, 100, -30);
  j.geometry.braces[0].profile = Computed(Box(120, 120, 6, GRADE_S355));
  j.geometry.braces[1].profile = Computed(Box(100, 100, 6));
  j.geometry.braces[1].profile.material.fy = 275;
  j.geometry.braces[0].angle = j.geometry.braces[1].angle = 60;
  j.print.resultMode = 2;
  Forces(j, -100e3, 100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE + 1), 402923.0, 0.05);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 630804.4, 0.05);
  const std::string peff = "p" + Sub("eff"), lambda = "\xC5" + Sub("ov");
  EXPECT_TRUE(Has_Lines(printed, "wirksame Breite der Strebe " + peff + " = t" + Sub("w") + "+2" + kDot + "r+7" + kDot +
                                     "t" + Sub("f") + kDot + "f" + Sub("y0") + "/f" + Sub("y2") + " = 99.727 mm  <  max " +
                                     peff + " = b" + Sub("2") + " = 100.00 mm\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "\x9A" "berlappungsverh\x84ltnis " + lambda + " = q/p" + kDot +
                                     "100 = 25.981%  mit  q = -g = 30.00 mm, p = h" + Sub("2") + "/sin(\xB0" + Sub("2") +
                                     ") = 115.47 mm\nParameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/t" +
                                     Sub("1") + ")" + kDot + "(f" + Sub("y1") + kDot + "t" + Sub("1") + ")/(f" +
                                     Sub("y2") + kDot + "t" + Sub("2") + ")" + kDot + "b" + Sub("2") +
                                     " = 64.545 mm\nTragf\x84higkeit: N" + Sub("2,Rd") + " = f" + Sub("y2") + kDot + "t" +
                                     Sub("2") + " " + kDot + " (" + peff + " + b" + Sub("e,ov") + " + 2" + kDot + "h" +
                                     Sub("i") + kDot + lambda + "/50 - 4" + kDot + "t" + Sub("i") + ")" + kGammaM5 +
                                     "402.92 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("1,Rd") + " = N" + Sub("2,Rd") + kDot + "(A" + Sub("1") +
                                     kDot + "f" + Sub("y1") + ")/(A" + Sub("2") + kDot + "f" + Sub("y2") + ") = 630.80 kN\n"))
      << printed;
}

// In the overlapping brace's resistance p_eff stands where Table 7.12 has
// b_eff, the wall across the chord beside b_e,ov and the side walls' 2 h_i:
// it is one wall, at most b_i, as the b_i that replaces it from λov = 80 %
// on.  HEB 240 (t_w 10, t_f 17, r 21) of S355; brace 1 (overlapped) RHS
// 120 × 120 × 6, brace 2 (overlapping) RHS 100 × 100 × 5, both S355 at 45°;
// N1 = +600 kN, N2 = -560 kN:
//   p_eff = 10 + 2·21 + 7·17·355/355 = 171 mm > b_2 = 100: p_eff = 100
//   b_e,ov = 10/(120/6)·(355·6)/(355·5)·100 = 0.5·1.2·100 = 60 mm
//   λov 40 %: N2,Rd = 355·5·(100 + 60 + 2·100·40/50 - 20) = 1775·300 = 532500 N
//   λov 50 % and 79 %: 1775·(100 + 60 + 200 - 20) = 1775·340 = 603500 N
//   λov 80 %: 1775·(b_2 + 60 + 200 - 20) = 603500 N, the same as below it
//   (with p_eff = 171: 658525 N at 40 %, 729525 N from 50 % to 79 %)
//   A1 = 120² − 108² = 2736 mm², A2 = 100² − 90² = 1900 mm²:
//   N1,Rd = N2,Rd·(2736·355)/(1900·355) = 1.44·N2,Rd: 766800 N, 869040 N
//   U2 = 560/532.5 = 1.051643, 560/603.5 = 0.927920;
//   U1 = 600/766.8 = 0.782473, 600/869.04 = 0.690417.
// No resistance of brace 2 passes its squash load A2·f_y2 = 1900·355 =
// 674500 N.
TEST_F(IChord, AnOverlappingBraceTakesPeffOfOneWallAtMostItsWidth) {
  struct Case {
    double lambda, N2, N1, U2, U1;
  } cases[] = {
      {40, 532500, 766800, 1.051643, 0.782473},
      {50, 603500, 869040, 0.927920, 0.690417},
      {79, 603500, 869040, 0.927920, 0.690417},
      {80, 603500, 869040, 0.927920, 0.690417},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lambda);
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    j.geometry.chord = Rolled_I_355(240, 240, 10, 17, 21);
    j.geometry.braces[0].profile = Computed(Box(120, 120, 6, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Box(100, 100, 5, GRADE_S355));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -c.lambda / 100 * 100 / std::sin(M_PI / 4);
    j.geometry.beta = 220.0 / 480;
    j.print.resultMode = 2;
    Forces(j, 600e3, -560e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE + 1), c.N2, 1e-3);
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE), c.N1, 1e-3);
    EXPECT_NEAR(Value(j, RESULT_U_BRACE + 1), c.U2, 1e-6);
    EXPECT_NEAR(Value(j, RESULT_U_BRACE), c.U1, 1e-6);
    EXPECT_LE(Value(j, RESULT_RD_BRACE + 1), 1900 * 355.0);
    const std::string peff = "p" + Sub("eff");
    // From 80 % on b_2 stands in its place: its line is not printed.
    EXPECT_EQ(Has_Lines(printed, "wirksame Breite der Strebe " + peff + " = t" + Sub("w") + "+2" + kDot + "r+7" +
                                     kDot + "t" + Sub("f") + kDot + "f" + Sub("y0") + "/f" + Sub("y2") +
                                     " = 171.00 mm  >  max " + peff + " = b" + Sub("2") + " = 100.00 mm  " + kArrow +
                                     "  " + peff + " = max " + peff + " = 100.00 mm\n"),
              c.lambda < 80)
        << printed;
  }
}

// M_ip,1,Rd = f_y1·t_1·p_eff·h_z of brace failure (EN 1993-1-8 Table
// 7.22): p_eff is the brace's wall across the chord's web, at most b_1, at
// the lever h_z = h_1 - t_1 between its walls; N1,Rd keeps p_eff <= b_1 +
// h_1 - 2·t_1 of both walls (Table 7.21).  Both modes take the smaller
// moment resistance, U = |N1|/N1,Rd + |M_ip|/M_ip,1,Rd.  S355 throughout.
//   HEB 200 (t_w 9, t_f 15, r 18), RHS 150 × 100 × 6.3 at 45°, N1 = -20 kN,
//   M_ip = 40 kNm: p_eff = 9 + 36 + 105 = 150 <= 100 + 150 - 12.6 = 237.4,
//   N1,Rd = 2·355·6.3·150 = 670950 N; for the moment p_eff = b_1 = 100,
//   M_ip,1,Rd = 355·6.3·100·143.7 = 32138505 Nmm (with 150: 48207757.5,
//   U 0.860); web yielding b_w = min(150/sin 45° + 5·33, 12.6 + 330) =
//   342.6, N1,Rd = 355·9·342.6/sin 45° = 1548008.1 N, M_ip,1,Rd =
//   0.5·355·9·342.6·143.7 = 78647513.0 Nmm;
//   U_brace = 20/670.95 + 40/32.138505 = 0.029808 + 1.244613 = 1.274421,
//   U_web = 20/1548.0081 + 1.244613 = 1.257533.
//   IPE 300 (t_w 7.1, t_f 10.7, r 15), RHS 100 × 100 × 5 at 90°, N1 = -50
//   kN, M_ip = 15 kNm: p_eff = 7.1 + 30 + 74.9 = 112.0 <= 190, N1,Rd =
//   2·355·5·112 = 397600 N; for the moment p_eff = 100, M_ip,1,Rd =
//   355·5·100·95 = 16862500 Nmm (with 112: 18886000, U 0.920); b_w = 100 +
//   5·25.7 = 228.5 <= 10 + 257, N1,Rd = 355·7.1·228.5 = 575934.25 N,
//   M_ip,1,Rd = 0.5·575934.25·95 = 27356876.9 Nmm;
//   U_brace = 50/397.6 + 15/16.8625 = 0.125755 + 0.889548 = 1.015302,
//   U_web = 50/575.93425 + 0.889548 = 0.976364.
//   HEB 200 and RHS 150 × 160 × 6.3 (160 across) at 45°: p_eff = 150 <=
//   b_1 = 160 holds, M_ip,1,Rd = 355·6.3·150·143.7 = 48207757.5 Nmm,
//   U_brace = 20/670.95 + 40/48.2077575 = 0.029808 + 0.829742 = 0.859550,
//   U_web = 0.012920 + 0.829742 = 0.842662.
TEST_F(IChord, TheMomentOfBrace1TakesPeffOfOneWallAtTheLeverHz) {
  struct Case {
    const char* what;
    ProfileRecord chord, brace;
    double angle, N1, Mip;
    double NRd, MRd, web_MRd, U_brace, U_web;
    std::string line;  // the utilisation line of brace failure from " = " on
  } cases[] = {
      {"HEB 200, 150 x 100", Rolled_I_355(200, 200, 9, 15, 18), Computed(Box(150, 100, 6.3, GRADE_S355)), 45, -20e3,
       40e6, 670950, 32138505, 78647513.0, 1.274421, 1.257533, "20.00/670.95+40.00/32.14 = 1.274  >  1  " + kNotOk},
      {"IPE 300, 100 x 100", Rolled_I_355(300, 150, 7.1, 10.7, 15), Computed(Box(100, 100, 5, GRADE_S355)), 90,
       -50e3, 15e6, 397600, 16862500, 27356876.9, 1.015302, 0.976364,
       "50.00/397.60+15.00/16.86 = 1.015  >  1  " + kNotOk},
      {"HEB 200, 150 x 160", Rolled_I_355(200, 200, 9, 15, 18), Computed(Box(150, 160, 6.3, GRADE_S355)), 45, -20e3,
       40e6, 670950, 48207757.5, 78647513.0, 0.859550, 0.842662, "20.00/670.95+40.00/48.21 = 0.860  <  1  " + kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH);
    j.geometry.chord = c.chord;
    j.geometry.braces[0].profile = c.brace;
    j.geometry.braces[0].angle = c.angle;
    j.geometry.beta = c.brace.b_fo / c.chord.b_fo;
    Forces(j, c.N1, 0, c.Mip);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE), c.NRd, 1e-3);
    EXPECT_NEAR(Value(j, RESULT_MIP_RD_BRACE), c.MRd, 1e-3);
    EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), c.web_MRd, 0.1);
    EXPECT_NEAR(Value(j, RESULT_U_BRACE), c.U_brace, 1e-6);
    EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), c.U_web, 1e-6);
    EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + "+|M" +
                                       Sub("ip,1,Ed") + "|/M" + Sub("ip,1,Rd") + " = " + c.line + "\n"))
        << printed;
  }
}

// The overlapping brace's b_e,ov takes the overlapped brace's yield
// strength: an overlapped brace above S355 reduces N_i,Rd by 0.9 on a line
// that names its strength, and carries it over without a second 0.9.  The
// overlap of 50 % above on the welded I 300 of S355, brace 1 (overlapped)
// S420, brace 2 (overlapping) S355, A1 = A2:
//   p_eff = 10 + 7·15·355/355 = 115, b_e,ov = 10/(120/6)·(420·6)/(355·6)·120
//   = 70.986; N2,Rd = 355·6·(115 + 70.986 + 240 − 24) = 856230.0 N, ·0.9 =
//   770607.0 N; N1,Rd = 770607.0·420/355 = 911704.1 N.  Its line shows its
//   numbers, as 770.61·(27.36·420.0)/(27.36·355.0) = 911.7076 would not
//   print 911.70: 770.607·420/355 = 911.7041 does.
TEST_F(IChord, AnOverlappedBraceAboveS355ReducesTheOverlapOnce) {
  JointRecord j = K_Joint(120, 120, -0.5 * 120 / std::sin(M_PI / 4));
  j.geometry.chord = Welded_I_300(GRADE_S355);
  j.geometry.braces[0].profile = Computed(Box(120, 120, 6, GRADE_S420));
  j.geometry.braces[1].profile = Computed(Box(120, 120, 6, GRADE_S355));
  Forces(j, -100e3, 100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE + 1), 770607.0, 1e-3);
  EXPECT_NEAR(Value(j, RESULT_RD_BRACE), 911704.1, 0.1);
  EXPECT_NEAR(Value(j, RESULT_U_BRACE), 100e3 / 911704.1, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, High_Strength_Line("y1", "N" + Sub("2,Rd"), "770.61 kN"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("1,Rd") + " = N" + Sub("2,Rd") + kDot + "(A" + Sub("1") +
                                     kDot + "f" + Sub("y1") + ")/(A" + Sub("2") + kDot + "f" + Sub("y2") +
                                     ") = 770.607" + kDot + "(27.36" + kDot + "420.0)/(27.36" + kDot +
                                     "355.0) = 911.70 kN\n" + Brace1_Utilisation("100.00", "911.70") + Uses("0.110")))
      << printed;
}

// The effective widths against their caps: the relation sign and the cap
// are decided on the numbers the check takes, and both print with the
// digits that show their side.  RHS brace h × 100 × 5 at 90° on the HEB 200
// (t_f 15, r 18), S235, N1 = -100 kN, detailed output:
//   b_w = h + 5·33 = h + 165 against 2·5 + 10·33 = 340;
//   p_eff = 9 + 2·18 + 7·15 = 150 against 100 + h − 10 = h + 90.
//   h = 175.004: b_w = 340.004 > 340, capped; web yielding N1,Rd =
//     235·9·340 = 719100 N
//   h = 174.996: b_w = 339.996 < 340; N1,Rd = 235·9·339.996 = 719091.5 N
//   h = 175.00002: b_w = 340.00002 lies on 340 within 10⁻⁶ of it (single
//     precision would read it as above)
//   h = 59.996: b_w = 224.996 mm, printed with the digits web yielding
//     needs: N1,Rd = 235·9·224.996 = 475866.5 N = 475.87 kN, from 225.00
//     475.875 would not recompute
//   h = 59.996: p_eff = 150 > 149.996, capped (150 printed with the
//     cap's three decimals); brace failure N1,Rd = 2·235·5·149.996 =
//     352490.6 N, else 2·235·5·150 = 352500 N
struct CapCase {
  double h;
  std::string web, brace;  // the lines from the printed width on
  double web_Rd, brace_Rd;
};
TEST_F(IChord, AWidthAndItsCapShowTheSideTheCheckTakes) {
  const std::string bw = "b" + Sub("w"), peff = "p" + Sub("eff");
  const std::string max_bw = "max " + bw + " = 2" + kDot + "t" + Sub("1") + "+10" + kDot + "(t" + Sub("f") + "+r) = ";
  const std::string max_peff = "max " + peff + " = b" + Sub("1") + "+h" + Sub("1") + "-2" + kDot + "t" + Sub("1") + " = ";
  const CapCase cases[] = {
      {175.004, "340.004 mm  >  " + max_bw + "340.00 mm  \x88  " + bw + " = max " + bw + " = 340.00 mm\n",
       "150.00 mm  <  " + max_peff + "265.00 mm\n", 719100, 352500},
      {174.996, "339.996 mm  <  " + max_bw + "340.00 mm\n", "150.00 mm  <  " + max_peff + "265.00 mm\n",
       719091.54, 352500},
      {175.00002, "340.00 mm  \xF3  " + max_bw + "340.00 mm\n", "150.00 mm  <  " + max_peff + "265.00 mm\n",
       719100, 352500},
      {59.996, "224.996 mm  <  " + max_bw + "340.00 mm\n",
       "150.000 mm  >  " + max_peff + "149.996 mm  \x88  " + peff + " = max " + peff + " = 149.996 mm\n",
       235 * 9 * 224.996, 352490.6},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.h);
    JointRecord j = T_Joint(MEMBER_RHS);
    j.geometry.braces[0].profile = Computed(Box(c.h, 100, 5));
    j.print.resultMode = 2;
    Forces(j, -100e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.web_Rd, 0.01);
    EXPECT_NEAR(Value(j, RESULT_RD_BRACE), c.brace_Rd, 0.01);
    EXPECT_TRUE(Has_Lines(printed, "wirksame Breite des Gurt-Stegblechs " + bw + " = h" + Sub("1") + "/sin(\xB0" +
                                       Sub("1") + ")+5" + kDot + "(t" + Sub("f") + "+r) = " + c.web))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, "wirksame Breite der Strebe " + peff + " = t" + Sub("w") + "+2" + kDot + "r+7" +
                                       kDot + "t" + Sub("f") + kDot + "f" + Sub("y0") + "/f" + Sub("y1") + " = " +
                                       c.brace))
        << printed;
  }
}

}  // namespace i_chord_joint_test
