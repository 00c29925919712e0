// The chord's cross-section check between the braces of a K or KT joint
// with a gap: each section the node forms there, taken from the left end
// and from the right end past the braces, is checked with its own axial
// force, moments and shears, printed under its own name with the lines of
// its moments as the proof forms them; the largest utilisation governs.
// Sections without corner radii, checked plastically, γM0 = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace gap_sections_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of the section whose head is "Schnitt I-I im <name>:" up to the
// next section's head or the braces'.
std::string Gap_Section(const std::string& p, const std::string& name) {
  const size_t at = p.find("\xCE_Schnitt I-I im " + name + ":\n");
  if (at == std::string::npos) return "";
  const size_t next = std::min(p.find("\xCE_Schnitt ", at + 3), p.find("\xCE_Strebe", at + 3));
  return p.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// "e·N_i,Ed·cos(θ_i)" with its sign and factor ("+", "-", "+cos(φ/2)·").
std::string Term(const std::string& sign, int i) {
  const std::string k = std::to_string(i);
  return sign + "e" + kDot + "N" + Sub(k + ",Ed") + kDot + "cos(\xB0" + Sub(k) + ")";
}

const std::string kPlastic = "plastischer Spannungsnachweis f\x81r  N" + Sub("Ed") + " = ";

class GapSections : public ProofTest {};

}  // namespace

// A plane KT joint whose brace 3 leans like brace 1: chord RHS 200 × 200 ×
// 12.5 S235, braces 1 and 2 RHS 100 × 100 × 6 at 45°, brace 3 RHS 60 × 60
// × 4 at 75°, gap 140 mm:
//   e = (100/(2·0.707107)·2 + 140)·0.5 - 100 = 40.7107 mm;
// N1 = -300, N2 = +200, N3 = -100 kN; N0,l = -100 kN, M0,l = 5 kNm, V0,l
// = 0; the right end in equilibrium, N0,r = -100 + D, V0,r = -300·0.707107
// - 100·0.965926 + 200·0.707107 = -167.303 kN, M0,r = 80 kNm:
//   N_i·cos θ_i = -212.132, 141.421, -25.882 kN (cos 75° = 0.258819), D
//   = -212.132 - 141.421 - 25.882 = -379.435 kN, N0,r = -479.435 kN, H =
//   379.435 kN, H·e/2 = 379.435·0.0407107/2 = 7.72353 kNm; e·N_i·cos θ_i
//   = -8.63604, 5.75736, -1.05367 kNm;
//   between braces 1 and 3, from the left: N = -100 - 212.132 = -312.132
//     kN, V = -212.132 kN, M = 5 + 7.72353 - 8.63604 = 4.08750 kNm;
//   between braces 3 and 2, from the left: N = -312.132 - 25.882 =
//     -338.014 kN, V = -212.132 - 96.593 = -308.725 kN, M = 4.08750 -
//     1.05367 = 3.03383 kNm;
//   between braces 1 and 3, from the right: N = -479.435 + 141.421 +
//     25.882 = -312.132 kN, V = -167.303 - 141.421 + 96.593 = -212.132 kN,
//     M = 80 - 7.72353 + 5.75736 + 1.05367 = 79.08750 kNm;
//   between braces 3 and 2, from the right: N = -338.014 kN, V = -308.725
//     kN, M = 80 - 7.72353 + 5.75736 = 78.03383 kNm.
// Each line recomputes from its numbers as printed (H 379.44 kN, e
// 0.0407 m): 80.00 - 379.44·0.0407/2 + 0.0407·200.00·0.707107 -
// 0.0407·(-100.00)·0.258819 = 80 - 7.72160 + 5.75585 + 1.05339 = 79.0876,
// 79.09 kNm; the others 4.0878, 3.0344 and 78.0343.
// Plastically (EN 1993-1-1 6.2.9.1, 6.2.10): A = 200² - 175² = 9375 mm²,
// N_pl = 2203.125 kN, W_pl = (200³ - 175³)/4 = 660 156.25 mm³, M_pl =
// 155.137 kNm, a_w = (9375 - 5000)/9375 = 0.466667; V_pl,z = 4687.5·235/√3
// = 635.99 kN, each shear below half of it: no reduction; n ≤ 0.154 leaves
// M_N,y,Rd = M_pl·(1 - n)/(1 - 0.5·a_w) above M_pl, so M_pl:
//   79.08750/155.137 = 0.50979 between braces 1 and 3 from the right
//   governs (78.03383/155.137 = 0.50300, the right end 72.27647/155.137 =
//   0.46589); the module's plastic modulus, M_pl = 155.11 kNm as its line
//   prints it, gives 0.50988.
// The gap section taken as one had checked the axial force and the shear
// of the section between braces 3 and 2 (-338.01 kN, 308.72 kN) with the
// moment of the section the chord's elastic stress picks, the same one
// (N/A + M/W_el: 36.055 + 141.427 = 177.48 against 33.294 + 143.337 =
// 176.63 N/mm²): U = 0.503, and the section between braces 1 and 3 with
// its larger moment went unchecked.
TEST_F(GapSections, EachSectionBetweenTheBracesOfAKtJointIsCheckedWithItsOwnForces) {
  Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 200, 12.5)), 1);
  Two_Braces(Computed(Box(100, 100, 6)), 45, 140);
  Brace(2, Computed(Box(60, 60, 4)), 75);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  joint_.checkJoint = 0;
  joint_.checkSections = 1;
  joint_.sectionMethod = 2;
  const double c = std::sqrt(0.5), c3 = std::cos(75 * M_PI / 180), s3 = std::sin(75 * M_PI / 180);
  LoadCaseRow& l = joint_.loads[0];
  l.N1 = -300e3, l.N2 = 200e3, l.N3 = -100e3;
  l.N0l = -100e3, l.N0r = -100e3 - 500e3 * c - 100e3 * c3;
  l.M0l = 5e6, l.M0r = 80e6;
  l.V0l = 0, l.V0r = -100e3 * c - 100e3 * s3;
  const std::string p = Detailed_Proof();
  const std::string left = "5.00+379.44" + kDot + "0.0407/2+0.0407" + kDot + "(-300.00)" + kDot + "cos(45.00\xF8)";
  const std::string right = "80.00-379.44" + kDot + "0.0407/2+0.0407" + kDot + "200.00" + kDot + "cos(45.00\xF8)";
  const std::string brace3 = "0.0407" + kDot + "(-100.00)" + kDot + "cos(75.00\xF8)";
  const struct {
    std::string name, moment, numbers, M, forces;
  } sections[] = {
      {"Spalt zwischen Strebe 1 und 3 (von links)", "M" + Sub("0l,Ed") + "+H" + kDot + "e/2" + Term("+", 1), left,
       "4.09", "-312.13 kN, M" + Sub("y,Ed") + " = 4.09 kNm, V" + Sub("z,Ed") + " = -212.13 kN\n"},
      {"Spalt zwischen Strebe 3 und 2 (von links)",
       "M" + Sub("0l,Ed") + "+H" + kDot + "e/2" + Term("+", 1) + Term("+", 3), left + "+" + brace3, "3.03",
       "-338.01 kN, M" + Sub("y,Ed") + " = 3.03 kNm, V" + Sub("z,Ed") + " = -308.72 kN\n"},
      {"Spalt zwischen Strebe 1 und 3 (von rechts)",
       "M" + Sub("0r,Ed") + "-H" + kDot + "e/2" + Term("+", 2) + Term("-", 3), right + "-" + brace3, "79.09",
       "-312.13 kN, M" + Sub("y,Ed") + " = 79.09 kNm, V" + Sub("z,Ed") + " = -212.13 kN\n"},
      {"Spalt zwischen Strebe 3 und 2 (von rechts)", "M" + Sub("0r,Ed") + "-H" + kDot + "e/2" + Term("+", 2), right,
       "78.03", "-338.01 kN, M" + Sub("y,Ed") + " = 78.03 kNm, V" + Sub("z,Ed") + " = -308.72 kN\n"},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.name);
    const std::string section = Gap_Section(p, s.name);
    ASSERT_FALSE(section.empty()) << p;
    EXPECT_TRUE(Has(section, ":\n M = " + s.moment + " = " + s.numbers + " = " + s.M + " kNm  (" + s.name + ")\n"))
        << section;
    EXPECT_TRUE(Has(section, kPlastic + s.forces)) << section;
  }
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.50979, 0.0002);
}

// The moments of a spatial KT joint's sections beside braces 1 and 2 on a
// box chord, as the proof prints them: braces 1 and 2 stand on one face,
// which their moment bends about y, whole; brace 3 at 90° on the side wall
// adds none.  Chord RHS 100 (in the plane) × 200 × 10, braces RHS 100 ×
// 100 × 8 at 45°, 45° and 90°, S355, φ = 90°, gap 30 mm: e = (2·100/
// (2·0.707107) + 30)·0.5 - 50 = 35.711 mm; N1 = -450, N2 = +300, N3 = -150
// kN, N0,l = -300 kN, N0,r = -300 - 750·0.707107 = -830.330 kN, M0 = 20
// kNm at both ends:
//   H = (450 + 300)·0.707107 = 530.330 kN, H/2 = 265.165 kN; N1·cos θ1 =
//   -318.198, N2·cos θ2 = 212.132 kN;
//   beside brace 1 from the left: M = 20 + e·(H/2 + N1·cos θ1) = 20 +
//     0.035711·(265.165 - 318.198) = 20 - 1.89388 = 18.10612 kNm;
//   beside brace 2 from the right: M = 20 + e·(-H/2 + N2·cos θ2) = 20 +
//     0.035711·(-265.165 + 212.132) = 18.10612 kNm.
// With the numbers as printed (H 530.33 kN, e 0.0357 m): 530.33·0.0357/2
// = 9.46639, 0.0357·(-450)·0.707107 = -11.35962, 0.0357·300·0.707107 =
// 7.57312: M = 20 + 9.46639 - 11.35962 = 18.10677 and 20 - 9.46639 +
// 7.57312 = 18.10673, 18.11 kNm.  (Before, the moment was split by cos 45°
// into the joint's plane and by sin 45° across it, as on a tube: M =
// 18.66, M_z = -1.34 kNm.)
TEST_F(GapSections, TheSectionsOfASpatialKtBoxJointPrintTheirMomentsInThePlaneOfBraces1And2) {
  Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(100, 200, 10, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 8, GRADE_S355)), 45, 30);
  Brace(2, Computed(Box(100, 100, 8, GRADE_S355)), 90);
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  joint_.sectionMethod = 2;
  LoadCaseRow& l = joint_.loads[0];
  l.N1 = -450e3, l.N2 = 300e3, l.N3 = -150e3;
  l.N0l = -300e3, l.N0r = -300e3 - 750e3 * std::sqrt(0.5);
  l.M0l = l.M0r = 20e6;
  const std::string p = Detailed_Proof();
  const struct {
    int brace;
    std::string end, sign, N;
  } sections[] = {{1, "0l", "+", "(-450.00)"}, {2, "0r", "-", "300.00"}};
  for (const auto& s : sections) {
    const std::string name = "Spalt neben Strebe " + std::to_string(s.brace);
    SCOPED_TRACE(name);
    const std::string section = Gap_Section(p, name);
    ASSERT_FALSE(section.empty()) << p;
    const std::string term = "e" + kDot + "N" + Sub(std::to_string(s.brace) + ",Ed") + kDot + "cos(\xB0" +
                             Sub(std::to_string(s.brace)) + ")";
    EXPECT_TRUE(Has(section, " M = M" + Sub(s.end + ",Ed") + s.sign + "H" + kDot + "e/2+" + term + " = 20.00" + s.sign +
                                 "530.33" + kDot + "0.0357/2+0.0357" + kDot + s.N + kDot +
                                 "cos(45.00\xF8) = 18.11 kNm  (" + name + ")\n"))
        << section;
    EXPECT_FALSE(Has(section, " M" + Sub("z") + " = ")) << section;
    EXPECT_TRUE(Has(section, "M" + Sub("y,Ed") + " = 18.11 kNm, ")) << section;
    EXPECT_FALSE(Has(section, "M" + Sub("z,Ed"))) << section;
  }
}

}  // namespace gap_sections_test
