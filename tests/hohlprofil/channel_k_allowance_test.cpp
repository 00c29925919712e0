// K joints on a channel chord whose braces' components across the chord
// nearly balance: no table verifies the unbalanced rest as a T joint on a
// channel chord, so the combination was not determinable however small the
// rest.  Within the CIDECT guides' 20 % (the larger component at most 1.2
// times the smaller) the K joint's formulas take the whole forces, with the
// line that says so; beyond it the combination stays not determinable.
// Worked by hand from EN 1993-1-8 Table 7.24.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/channel_k_allowance.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace channel_k_allowance_test {

namespace {

class ChannelAllowance : public JointProof {
 protected:
  // Welded channel 400 × 100, web 10, flanges 14, S235 (A0 = 400·10 +
  // 2·90·14 = 6520 mm²), braces RHS 160 × 160 × 8 S235 at 45°, gap 150 mm,
  // the chord's ends at +100 kN, γM5 = 1.0, N1 and N2 in kN; the braces
  // at 45° unless said.
  void Channel_K_Joint(double N1, double N2, double theta1 = 45, double theta2 = 45) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    ProfileRecord C = Parametric(PROFILE_U, GRADE_S235);
    C.h = 400, C.t_w = 10, C.b_fo = C.b_fu = 100, C.t_fo = C.t_fu = 14;
    JointGeometryRecord* g = K_Joint_Of(MEMBER_RHS, Box(200, 200, 8), Box(160, 160, 8, GRADE_S235), theta1, theta2, 150);
    g->chordKind = MEMBER_CHANNEL;
    g->chord = Computed(C);
    g->avoidEccentricity = 0;
    joint_.commonMaterial = Steel(GRADE_S235);
    joint_.loads[0].N1 = N1 * 1e3, joint_.loads[0].N2 = N2 * 1e3;
    joint_.loads[0].N0l = joint_.loads[0].N0r = 100e3;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // The combination not determinable, its total saying so, in the print
  // list p.
  void Expect_Not_Determinable(const std::string& p) {
    EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], RESULT_NOT_DETERMINABLE);
    EXPECT_TRUE(Has_Lines(p, Not_Determinable_Total(1, "nicht nach EC 3-1-8, Kap. 7 nachweisbar"))) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
  // Without a print list the same total; the shortest print-out verifies
  // the same without the purple lines.
  void Expect_The_Same_Total_Unprinted_And_Shortest(double total) {
    Print_Joint_Proof(&joint_, nullptr);
    EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], total);
    joint_.print.resultMode = 0;
    const std::string shortest = Proof();
    // Neither the allowance's line nor the purple line of close braces;
    // the red line that the joint cannot be verified says why in any mode.
    EXPECT_FALSE(Has(shortest, "K-Knoten, Gurt aus U-Profil")) << shortest;
    EXPECT_FALSE(Has(shortest, "aus U-Profil nicht geregelt")) << shortest;
    EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], total);
  }
};

// "|N_n,Ed|·sin(θn) = " of brace n, and of it times 1.2.
std::string Component(int n) {
  const std::string k = std::to_string(n);
  return "|N" + Sub(k + ",Ed") + "|" + kDot + "sin(\xB0" + Sub(k) + ") = ";
}
std::string Allowed(int n) { return "1.2" + kDot + Component(n) + "1.2" + kDot; }

}  // namespace

// Chord shear per brace governs (EN 1993-1-8 Table 7.24 with 7.12):
//   b0* = 400 - 2·14 = 372 mm, α = (1 + 4·150²/(3·10²))^-1/2 = 1/√301 =
//   0.057639, A_v = 6520 - (1 - 0.057639)·372·10 = 3014.42 mm²,
//   N_i,Rd = 235·3014.42/(√3·sin 45°)/1.0 = 578 396 N = 578.40 kN
//   (brace failure 943.31 kN, the chord in the gap below 0.13).
// The components n_i = |N_i|·sin 45°, the larger against 1.2 times the
// smaller:
//   -120/+100: 84.853 = 1.2·70.711 = 84.853, on the limit: taken,
//              U1 = 120/578.396 = 0.207470, U2 = 100/578.396 = 0.172892;
//   -100/+120: the same with the braces exchanged;
//   +120/-100: brace 1 pulls (the dispatcher exchanges the braces for the
//              formulas and puts them back): U1 = 0.207470;
//   -100.1/+100 (0.1 %): 70.781 < 84.853, U1 = 100.1/578.396 = 0.173065;
//   -100.01/+100 (0.01 kN): 70.718 < 84.853, U1 = 0.172909;
//   -120.001/+100: 84.854 > 84.853 (1.2000083 times, beyond the data
//              file's precision of 10⁻⁶): refused, not determinable;
//   -124/+100: 87.681 > 84.853, refused, although the difference 16.971
//              lies within 20 % of the larger component (17.536): the
//              allowance is read against the smaller one, on the safe side.
//   -100 at 60°/+125 at 45°: the forces 1.25 apart, the components not:
//              125·0.707107 = 88.388 < 1.2·100·0.866025 = 103.923, taken;
//              brace 1's chord shear 235·3014.42/(√3·sin 60°) = 472.259 kN,
//              U1 = 100/472.259 = 0.211748, U2 = 125/578.396 = 0.216115.
//   -100 at 30°/+110 at 60°: the forces 1.1 apart, the components not:
//              110·0.866025 = 95.263 > 1.2·100·0.5 = 60.00, refused.
// Before, every one was not determinable.
TEST_F(ChannelAllowance, ComponentsWithin20PercentAreVerifiedAsAKJointWithTheWholeForces) {
  const std::string within = Purple_Line(
      "  \x88  Komponenten senkrecht zum Gurt innerhalb 20 % ausgeglichen (CIDECT): Berechnung als K-Knoten mit den "
      "ganzen Kr\x84" "ften");
  const std::string beyond =
      Purple_Line("  \x88  Komponenten senkrecht zum Gurt nicht innerhalb 20 % ausgeglichen (CIDECT)");
  const struct {
    const char* what;
    double N1, N2;
    int larger;                  // the brace of the larger component
    const char *Nl, *sine, *nl;  // its force, sine and component as printed
    const char* sign;
    const char *Ns, *ns;  // the other's force and 1.2 times its component
    double U1, U2;        // -1: not determinable
    double theta1 = 45, theta2 = 45;
    const char* other_sine = nullptr;  // the other's sine where it differs
  } cases[] = {
      {"on the limit", -120, 100, 1, "120.00", "0.7071", "84.85", "\xF3", "100.00", "84.85", 0.207470, 0.172892},
      {"the larger in brace 2", -100, 120, 2, "120.00", "0.7071", "84.85", "\xF3", "100.00", "84.85", 0.172892,
       0.207470},
      {"brace 1 pulls", 120, -100, 1, "120.00", "0.7071", "84.85", "\xF3", "100.00", "84.85", 0.207470, 0.172892},
      {"0.1 %", -100.1, 100, 1, "100.10", "0.7071", "70.78", "<", "100.00", "84.85", 0.173065, 0.172892},
      {"0.01 kN", -100.01, 100, 1, "100.01", "0.7071", "70.72", "<", "100.00", "84.85", 0.172909, 0.172892},
      {"just beyond", -120.001, 100, 1, "120.001", "0.70711", "84.854", ">", "100.00", "84.853", -1, -1},
      {"within 20 % of the larger only", -124, 100, 1, "124.00", "0.7071", "87.68", ">", "100.00", "84.85", -1, -1},
      {"the components within, the forces not", -100, 125, 2, "125.00", "0.7071", "88.39", "<", "100.00", "103.92",
       0.211748, 0.216115, 60, 45, "0.8660"},
      {"the forces within, the components not", -100, 110, 2, "110.00", "0.8660", "95.26", ">", "100.00", "60.00", -1,
       -1, 30, 60, "0.5000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Channel_K_Joint(c.N1, c.N2, c.theta1, c.theta2);
    const std::string p = Proof();
    const bool taken = c.U1 >= 0.0;
    const std::string head =
        Purple_Line("K-Knoten, Gurt aus U-Profil: " + Component(c.larger) + c.Nl + kDot + c.sine + " = " + c.nl +
                    " kN " + c.sign + " " + Allowed(3 - c.larger) + c.Ns + kDot + (c.other_sine ? c.other_sine : c.sine) + " = " + c.ns +
                    " kN");
    EXPECT_TRUE(Has_Lines(p, head + (taken ? within : beyond))) << p;
    const JointResultRecord row = joint_.results[0];
    if (taken) {
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL], c.U1, 1e-6);
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL + 1], c.U2, 1e-6);
      EXPECT_NEAR(row.value[RESULT_U_TOTAL], std::fmax(c.U1, c.U2), 1e-6);
      EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
      EXPECT_FALSE(Has(p, "nicht ausgeglichen, T-Knoten")) << p;
    } else {
      Expect_Not_Determinable(p);
      // The rest no table verifies on a channel chord: why, and what helps.
      EXPECT_TRUE(Has_Lines(p, kNotVerifiable + kChannelTJointReason + kChannelChordRemedy)) << p;
    }
    Expect_The_Same_Total_Unprinted_And_Shortest(row.value[RESULT_U_TOTAL]);
  }
}

// The rule alone, n_l <= 1.2·n_s as the numbers are (braces at 90°, n_i =
// |N_i|): 120 against 100 kN on the limit; 120.0001 kN (1.2000010 times)
// on it within the data file's precision of 10⁻⁶; 120.0002 kN beyond it.
// Braces that do not split (balanced, one sign, a brace without force)
// and K joints on any other chord have no allowance to take.
TEST_F(ChannelAllowance, TheAllowanceIsTheLargerComponentAtMost1Point2TimesTheSmaller) {
  JointGeometryRecord g{};
  g.jointType = JOINT_KN;
  const struct {
    int chord;
    double N1, N2;
    KJointAllowance expected;
  } cases[] = {
      {MEMBER_CHANNEL, -120e3, 100e3, K_ALLOWANCE_WITHIN},  {MEMBER_CHANNEL, 100e3, -120e3, K_ALLOWANCE_WITHIN},
      {MEMBER_CHANNEL, -120000.1, 100e3, K_ALLOWANCE_WITHIN}, {MEMBER_CHANNEL, -120000.2, 100e3, K_ALLOWANCE_BEYOND},
      {MEMBER_CHANNEL, -100e3, 100e3, K_ALLOWANCE_NONE},    {MEMBER_CHANNEL, -100e3, -90e3, K_ALLOWANCE_NONE},
      {MEMBER_CHANNEL, -100e3, 0.0, K_ALLOWANCE_NONE},      {MEMBER_RHS, -120e3, 100e3, K_ALLOWANCE_NONE},
      {MEMBER_IH, -100.1e3, 100e3, K_ALLOWANCE_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chord << ": " << c.N1 << ", " << c.N2);
    g.chordKind = c.chord;
    const KJointShares s = Split_K_Joint_Forces(c.N1, 90, c.N2, 90);
    EXPECT_EQ(Get_K_Joint_Allowance(&g, &s), c.expected);
  }
}

// A channel chord has no T joint, so braces less than 10° apart
// (180° − θ1 − θ2 < 10° as the numbers are) or standing exactly parallel,
// which other chords verify as T and Y joints, are not determinable on it,
// with the lines that say why; braces 10° apart or more keep the K joint's
// formulas however far off the chord they meet.  The joint above, the
// braces balanced at -100 and +100 kN:
//   90°/90°: parallel, not determinable (the K formulas alone gave U =
//     100/408.99 = 0.245, "Nachweis erbracht");
//   90°/120°: brace 2 taken at 90°, parallel;
//   85°/90°: 180 − 85 − 90 = 5° < 10°, not determinable;
//   85.0001°/85°: 9.9999° < 10°, not determinable;
//   85°/85°: 10°, on the limit: the K joint, chord shear per brace
//     235·3014.417/(√3·sin 85°) = 708 388.1/(1.7320508·0.9961947) =
//     410.550 kN, U = 100/410.550 = 0.243576 (brace failure 943.31 kN);
//   45°/45°: the braces meet e = (160/sin 45° + 150)·sin² 45° − 24.325 =
//     188.137 − 24.325 = 163.81 mm off the chord's axis (the web's back
//     24.325 mm from it: (4000·5 + 2·1260·55)/6520), e/h0 = 163.81/100 =
//     1.638 > 0.25, and keep the K joint's formulas: U = 100/578.396 =
//     0.172892.
TEST_F(ChannelAllowance, BracesLessThan10DegreesApartOrParallelAreNotDeterminable) {
  const std::string why = Purple_Line("  \x88  Berechnung als T-Knoten, auf einem Gurt aus U-Profil nicht geregelt") +
                          "Abhilfe: Streben, deren Achsen mindestens 10\xF8 einschlie\xE1" "en, oder ein Gurt aus "
                          "Hohl- oder I-Profil\n";
  const struct {
    const char* what;
    double theta1, theta2;
    const char* rule;  // what the line says of the braces; null: the K joint
    double U;
  } cases[] = {
      {"parallel", 90, 90, "Streben parallel (\xB0" "\xCE\\1\xCEr + \xB0\xCE\\2\xCEr = 90.0\xF8 + 90.0\xF8 = 180\xF8)", -1},
      {"parallel as taken", 90, 120,
       "Streben parallel (\xB0\xCE\\1\xCEr + \xB0\xCE\\2\xCEr = 90.0\xF8 + 90.0\xF8 = 180\xF8)", -1},
      {"5 degrees apart", 85, 90,
       "Streben fast parallel (180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 85.0\xF8 - 90.0\xF8 = "
       "5.0\xF8 < 10\xF8)",
       -1},
      {"just below 10 degrees", 85.0001, 85,
       "Streben fast parallel (180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 85.0001\xF8 - 85.0\xF8 = "
       "9.9999\xF8 < 10\xF8)",
       -1},
      {"10 degrees apart", 85, 85, nullptr, 0.243576},
      {"meeting far off the chord", 45, 45, nullptr, 0.172892},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Channel_K_Joint(-100, 100, c.theta1, c.theta2);
    const std::string p = Proof();
    const JointResultRecord row = joint_.results[0];
    EXPECT_FALSE(Has(p, "Berechnung als T-Knoten\xCE{C 768}")) << p;
    if (c.rule) {
      EXPECT_TRUE(Has_Lines(p, Purple_Line(std::string("K-Knoten, Gurt aus U-Profil: ") + c.rule) + why)) << p;
      Expect_Not_Determinable(p);
    } else {
      EXPECT_FALSE(Has(p, "Gurt aus U-Profil: Streben")) << p;
      EXPECT_NEAR(row.value[RESULT_U_TOTAL], c.U, 1e-6);
      EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
    }
    Expect_The_Same_Total_Unprinted_And_Shortest(row.value[RESULT_U_TOTAL]);
  }
  // The joint meeting far off the chord, as its data check says it.
  Channel_K_Joint(-100, 100);
  const std::string p = Proof();
  EXPECT_TRUE(Has(p, "K-/N-Knoten: e/h" + Sub("0") + " = 163.81/100.0 = 1.638 > 0.25")) << p;
}

}  // namespace channel_k_allowance_test
