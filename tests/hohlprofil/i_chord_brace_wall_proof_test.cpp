// Whole proofs of braces on I-section chords whose effective width p_eff
// stands for one wall of the brace (EN 1993-1-8 Tables 7.21 and 7.22): the
// overlapping brace's resistance and the in-plane moment of brace 1.  A
// width beyond the wall gave either more than it carries, and the proof
// ended in "Nachweis erbracht" above 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace i_chord_brace_wall_proof_test {

namespace {

class IChordBraceWallProof : public ProofTest {
 protected:
  // A rolled I h × b, web t_w, flanges t_f, root radius r, S355.
  static ProfileRecord Rolled_I_355(double h, double b, double tw, double tf, double r) {
    ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
    p.rolled = 1;
    p.h = h, p.t_w = tw, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = tf, p.r = r;
    return Computed(p);
  }
  // The proof's lines that say the joint failed at U (three decimals):
  // the combination's total, the final result's largest utilisation and
  // its verdict, and nowhere "Nachweis erbracht".
  static void Expect_Failed_Proof(const std::string& p, const std::string& U) {
    EXPECT_TRUE(Has_Lines(p, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = " + U + "  >  1  " + kNotOk + "\n")) << p;
    EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " + U + " " +
                                 kRedGreater + " 1  " + kNotOk + "\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kCapacityFailed + "\n")) << p;
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  }
};

const std::string kPeff = "p" + Sub("eff");
const std::string kPeffFormula = "wirksame Breite der Strebe%s " + kPeff + " = t" + Sub("w") + "+2" + kDot + "r+7" +
                                 kDot + "t" + Sub("f") + kDot + "f" + Sub("y0") + "/f" + Sub("y%s") + " = ";

// The p_eff line's text up to its value: title after "Strebe", brace n.
std::string Peff_Line(const std::string& title, const std::string& n) {
  std::string line = kPeffFormula;
  line.replace(line.find("%s"), 2, title);
  line.replace(line.find("%s"), 2, n);
  return line;
}

}  // namespace

// K joint with overlap on a HEB 240 (t_w 10, t_f 17, r 21) of S355, both
// braces RHS 100 × 100 × 5 S355 (sharp corners, A = 100² − 90² = 1900 mm²)
// at 45°, λov = 50 % (q = 0.5·100/sin 45° = 70.71 mm), brace 2 overlapping
// brace 1, N1 = +640 kN, N2 = -640 kN:
//   p_eff = 10 + 2·21 + 7·17·355/355 = 171 mm > b_2 = 100: p_eff = 100
//   b_e,ov = 10/(100/5)·(355·5)/(355·5)·100 = 50 mm
//   N2,Rd = 355·5·(100 + 50 + 2·100 - 4·5) = 1775·330 = 585750 N
//   N1,Rd = 585750·(1900·355)/(1900·355) = 585750 N
//   U = 640/585.75 = 1.092616 for both.
// With p_eff = 171 (an effective perimeter of 171 + 50 + 200 - 20 = 401 mm
// on a brace whose own is 2·(100 + 100) - 4·5 = 380 mm) N2,Rd was 711775 N,
// above the squash load 1900·355 = 674500 N, and U = 0.899 passed.
TEST_F(IChordBraceWallProof, AnOverlapWhoseBracesFailOnTheirOwnWallsFailsTheProof) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Rolled_I_355(240, 240, 10, 17, 21), 1);
  Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, -0.5 * 100 / std::sin(M_PI / 4));
  Loads(0, 0, 640e3, -640e3);
  const std::string p = Detailed_Proof();
  const double* v = joint_.results[0].value;
  EXPECT_NEAR(v[RESULT_U_BRACE + 1], 1.092616, 1e-6);
  EXPECT_NEAR(v[RESULT_U_BRACE], 1.092616, 1e-6);
  EXPECT_TRUE(Has_Lines(p, Peff_Line("", "2") + "171.00 mm  >  max " + kPeff + " = b" + Sub("2") + " = 100.00 mm  " +
                               kArrow + "  " + kPeff + " = max " + kPeff + " = 100.00 mm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Parameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/t" + Sub("1") + ")" + kDot + "(f" +
                               Sub("y1") + kDot + "t" + Sub("1") + ")/(f" + Sub("y2") + kDot + "t" + Sub("2") + ")" +
                               kDot + "b" + Sub("2") + " = 50.00 mm\nTragf\x84higkeit: N" + Sub("2,Rd") + " = f" +
                               Sub("y2") + kDot + "t" + Sub("2") + " " + kDot + " (" + kPeff + " + b" + Sub("e,ov") +
                               " + 2" + kDot + "h" + Sub("i") + " - 4" + kDot + "t" + Sub("i") + ") / \xC0" + Sub("M5") +
                               " = 585.75 kN\nAusnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") +
                               " = 640.00/585.75 = 1.093  >  1  " + kNotOk + "\n"))
      << p;
  Expect_Failed_Proof(p, "1.093");
}

// Y joint on a HEB 200 (t_w 9, t_f 15, r 18) of S355, brace RHS 150 × 100
// × 6.3 S355 (150 in the plane, b_1 = 100) at 45°, N1 = -20 kN, M_ip = 40
// kNm:
//   p_eff = 9 + 2·18 + 7·15·355/355 = 150 mm <= 100 + 150 - 2·6.3 = 237.4
//   (both walls, N1,Rd = 2·355·6.3·150 = 670950 N); the moment's, one
//   wall, 150 > b_1 = 100: p_eff = 100, h_z = 150 - 6.3 = 143.7 mm,
//   M_ip,1,Rd = 355·6.3·100·143.7 = 32138505 Nmm = 32.14 kNm;
//   web yielding: b_w = min(150/sin 45° + 5·33, 2·6.3 + 10·33) = 342.6 mm,
//   M_ip,1,Rd = 0.5·355·9·342.6·143.7 = 78647513 Nmm;
//   U = 20/670.95 + 40/32.138505 = 0.029808 + 1.244613 = 1.274421, the
//   printed 20.00/670.95 + 40.00/32.14 = 0.029808 + 1.244555 = 1.274363
//   → 1.274.
// With p_eff = 150 at the lever h_z, M_ip,1,Rd was 48.21 kNm and U = 0.860
// passed.
TEST_F(IChordBraceWallProof, ABraceWhoseMomentExceedsItsWallsFailsTheProof) {
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_IH, Rolled_I_355(200, 200, 9, 15, 18), 1);
  Brace(0, Computed(Box(150, 100, 6.3, GRADE_S355)), 45);
  Loads(0, 0, -20e3);
  joint_.loads[0].Mip1 = 40e6;
  const std::string p = Detailed_Proof();
  const double* v = joint_.results[0].value;
  EXPECT_NEAR(v[RESULT_U_BRACE], 1.274421, 1e-6);
  EXPECT_TRUE(Has_Lines(p, Peff_Line("", "1") + "150.00 mm  <  max " + kPeff + " = b" + Sub("1") + "+h" + Sub("1") +
                               "-2" + kDot + "t" + Sub("1") + " = 237.40 mm\n" + Peff_Line(" f\x81r das Moment", "1") +
                               "150.00 mm  >  max " + kPeff + " = b" + Sub("1") + " = 100.00 mm  " + kArrow + "  " +
                               kPeff + " = max " + kPeff + " = 100.00 mm,  h" + Sub("z") + " = h" + Sub("1") + "-t" +
                               Sub("1") + " = 143.70 mm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = f" + Sub("y1") + kDot + "t" + Sub("1") +
                               kDot + kPeff + kDot + "h" + Sub("z") + " / \xC0" + Sub("M5") + " = 32.14 kNm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + "+|M" +
                               Sub("ip,1,Ed") + "|/M" + Sub("ip,1,Rd") + " = 20.00/670.95+40.00/32.14 = 1.274  >  1  " +
                               kNotOk + "\n"))
      << p;
  Expect_Failed_Proof(p, "1.274");
}

}  // namespace i_chord_brace_wall_proof_test
