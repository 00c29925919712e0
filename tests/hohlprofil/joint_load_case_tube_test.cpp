// Load combinations of tube joints verified end to end through their
// families: the planes of a spatial X joint divided by µ, the sign rules
// of K joints, brace 3 of a KT joint as a T joint, K joints with a wide
// gap or a large eccentricity also as T joints, and the plane of a spatial
// K joint with the chord in its gap.
#include <gtest/gtest.h>

#include <tuple>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_load_case_tube_test {

namespace {

// Chord CHS 168.3 × 10 S235, γM5 1.0 (EN 1993-1-8 Table 7.2):
//   γ = 168.3/20 = 8.415, Q = f_y0·t0² = 23500 N;
//   X joint: N_Rd = Q/sin θ·5.2/(1 - 0.81·β);
//   T/Y joint: N_Rd = γ^0.2·Q/sin θ·(2.8 + 14.2·β²);
//   K gap joint: N_Rd = k_g·Q/sin θ1·(1.8 + 10.2·d1/d0),
//     k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + e^(0.5·g/t0 - 1.33)));
//   punching: f_y0/√3·t0·π·d_i·(1 + sin θ)/(2·sin²θ).
// k_p = 1 wherever the chord carries no compression beside the braces.
const double kQ = 23500.0;
const double kGamma = 168.3 / 20;
double Sin(double degrees) { return std::sin(degrees * M_PI / 180.0); }
double Cross_Rd(double d, double theta = 90) { return kQ / Sin(theta) * 5.2 / (1 - 0.81 * d / 168.3); }
double Tee_Rd(double d, double theta = 90) {
  const double beta = d / 168.3;
  return std::pow(kGamma, 0.2) * kQ / Sin(theta) * (2.8 + 14.2 * beta * beta);
}
double K_Gap_Rd(double d1, double theta1, double gap) {
  const double kg = std::pow(kGamma, 0.2) *
                    (1 + 0.024 * std::pow(kGamma, 1.2) / (1 + std::exp(0.5 * gap / 10 - 1.33)));
  return kg * kQ / Sin(theta1) * (1.8 + 10.2 * d1 / 168.3);
}
double Punching_Rd(double d, double theta = 90) {
  const double s = Sin(theta);
  return 235 / std::sqrt(3.0) * 10 * M_PI * d * (1 + s) / (2 * s * s);
}

class TubeLoadCase : public JointTest {
 protected:
  // The working joint: tube braces (diameter × wall of each position) on
  // the chord 168.3 × 10, β as the proof gives it (the mean of the braces).
  void Tube_Joint(int type, int count, std::initializer_list<std::pair<double, double>> braces) {
    Test_Proof_Run.work = Joint(type, MEMBER_CHS, count, MEMBER_CHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->chord = Computed(Tube(168.3, 10));
    double sum = 0;
    int k = 0;
    for (const auto& [d, t] : braces) {
      g->braces[k++].profile = Computed(Tube(d, t));
      if (k <= count) sum += d;
    }
    g->beta = sum / (count * 168.3);
  }
  // A K joint of braces 88.9 × 5 at 45° with the gap, N1 -100 and
  // N2 +100 kN.
  JointGeometryRecord* K_Tube_Joint(double gap) {
    Tube_Joint(JOINT_KN, 2, {{88.9, 5}, {88.9, 5}});
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->gap = gap;
    g->braces[0].angle = g->braces[1].angle = 45;
    loads_[0].N1 = -100e3, loads_[0].N2 = 100e3;
    return g;
  }
  int Run(std::string* printed) {
    Test_Proof_Run.headingLevel = 1;
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(0, f); });
    return result;
  }
  double Value(int field) { return Test_Proof_Run.work.results[0].value[field]; }
};

}  // namespace

TEST_F(TubeLoadCase, SpatialCrossJointPlaneByPlaneDividedByItsFactor) {
  // XX, braces 88.9 × 5 at 90°, φ 90°, N1 -100 kN, N2 +50 kN: µ = 0.835.
  //   β = 88.9/168.3 = 0.52822, N_Rd = 23500·5.2/(1 - 0.42786) = 213.58 kN,
  //   punching 135.677·10·π·88.9 = 378.93 kN;
  //   brace 1: 100/213.58 = 0.468, 100/378.93 = 0.264;
  //   brace 2 (second plane): 50/213.58 = 0.234, 50/378.93 = 0.132;
  //   total 0.468200/0.835 = 0.560719: 0.561, printed with the total's
  //   fourth decimal, 0.4682/0.835 = 0.560719 (0.468/0.835 = 0.560479
  //   would give 0.560).
  Tube_Joint(JOINT_X, 2, {{88.9, 5}, {88.9, 5}});
  Test_Proof_Run.work.geometry.spatial = 1;
  loads_[0].N1 = -100e3;
  loads_[0].N2 = 50e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "r\x84umlicher Anschluss: Traglast-Abminderungsfaktor f\x81r einen "
                                 "X-Knoten \xC6 = 0.835\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Gesamt:\xCEr U\xCE\\Lk1\xCEr = 0.4682 / \xC6 = 0.561  <  1  " +
                                     kOk + "\n"))
      << printed;
  const double mu = 0.835, NRd = Cross_Rd(88.9), nRd = Punching_Rd(88.9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / NRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 0.5607, 1e-4);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING), 100e3 / nRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 50e3 / NRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING + 1), 50e3 / nRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 100e3 / NRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 1), 50e3 / NRd / mu, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 100e3 / NRd / mu, 1e-9);
}

TEST_F(TubeLoadCase, SecondPlaneOfACrossJointWithItsOwnBrace) {
  // XX with brace 2 of 60.3 × 4 (β 0.35829): the second plane takes its
  // own β: N_Rd = 23500·5.2/(1 - 0.29022) = 172.17 kN, U = 50/172.17.
  Tube_Joint(JOINT_X, 2, {{88.9, 5}, {60.3, 4}});
  Test_Proof_Run.work.geometry.spatial = 1;
  loads_[0].N1 = -100e3;
  loads_[0].N2 = -50e3;  // µ = 1 + 0.33·0.5 = 1.165
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / Cross_Rd(88.9) / 1.165, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 50e3 / Cross_Rd(60.3) / 1.165, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING + 1), 50e3 / Punching_Rd(60.3) / 1.165, 1e-9);
}

// The second plane of a spatial X joint is brace 2's, computed in brace
// position 1: its lines name brace 2's force and wall, not brace 1's.  XX
// with RHS braces 100 × 100 × 6 and 80 × 80 × 5 (sharp corners) at 90° on
// the chord 168.3 × 10, N1 = -100 kN, N2 = -80 kN.  Punching of brace 2:
// A2 = 4·80·5 − 4·5² = 1500 mm², σ_max = 80 000/1500 = 53.3333 N/mm²,
// n2,Ed = σ_max·t2 = 53.3333·5 = 266.67 kN/m.
TEST_F(TubeLoadCase, TheSecondPlaneOfACrossJointNamesBrace2sForceAndWall) {
  Tube_Joint(JOINT_X, 2, {{88.9, 5}, {88.9, 5}});
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->spatial = 1;
  g->braceKind = MEMBER_RHS;
  g->braces[0].profile = Computed(Box(100, 100, 6));
  g->braces[1].profile = Computed(Box(80, 80, 5));
  g->beta = 90.0 / 168.3;
  Test_Proof_Run.work.print.resultMode = 2;
  loads_[0].N1 = -100e3;
  loads_[0].N2 = -80e3;
  std::string printed;
  Run(&printed);
  const std::string forces = "Bemessungsgr\x94\xE1" "en: N";
  EXPECT_TRUE(Has_Lines(printed, forces + Sub("1,Ed") + " = -100.00 kN\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, forces + Sub("2,Ed") + " = -80.00 kN\n")) << printed;
  EXPECT_EQ(printed.find(forces + Sub("1,Ed") + " = -80.00 kN"), std::string::npos) << printed;
  EXPECT_TRUE(Has_Lines(printed, "n" + Sub("2,Ed") + " = \xCC" + Sub("max") + kDot + "t" + Sub("2") +
                                     " = 266.67 kN/m  mit  \xCC" + Sub("max") + " = |N" + Sub("2") + "|/A" + Sub("2") +
                                     "+|M" + Sub("2") + "|/W" + Sub("el,2") + " = 53.3333 N/mm\xFD,  t" + Sub("2") +
                                     " = 5.0 mm\n"))
      << printed;
}

/* ---- sign rules of K joints ---- */

namespace {

// K joint, gap g, brace 1 88.9 × 5 and brace 2 60.3 × 4, both at 45°,
// forces in the row as the driver leaves them (kN).
class KSigns : public TubeLoadCase {
 protected:
  JointRecord K_Joint(double gap, double N1, double N2) {
    Tube_Joint(JOINT_KN, 2, {{88.9, 5}, {60.3, 4}});
    JointRecord j = Test_Proof_Run.work;
    Test_Proof_Run.work = JointRecord{};
    j.geometry.gap = gap;
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.results[0].value[RESULT_N_ED] = N1 * 1e3;
    j.results[0].value[RESULT_N_ED + 1] = N2 * 1e3;
    return j;
  }
  int Check(JointRecord& j, std::string* printed) {
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Dispatch_Joint_Check(&j, 0, f); });
    return result;
  }
};

const std::string kTransformed = Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");

}  // namespace

TEST_F(KSigns, CompressionInBothBracesVerifiesEachAsAYJoint) {
  // N1 -200, N2 -150 kN: Y joints at 45°, each with its own β:
  //   N1,Rd = 1.53106·23500/0.70711·(2.8 + 14.2·0.27902) = 344.09 kN,
  //   N2,Rd with β 0.35829: 1.53106·23500/0.70711·4.62288 = 235.23 kN.
  JointRecord j = K_Joint(20, -200, -150);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("K-Knoten: Gleichgerichtete Normalkr\x84" "fte in den "
                                             "Streben 1 und 2  \x88  Berechnung als T-Knoten")))
      << printed;
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE], 200e3 / Tee_Rd(88.9, 45), 1e-9);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE + 1], 150e3 / Tee_Rd(60.3, 45), 1e-9);
}

TEST_F(KSigns, TensionBrace1BesideCompressionBrace2IsExchangedForTheCheck) {
  // N1 +60, N2 -100 kN, gap 20: the compressed brace 60.3 × 4 is brace 1
  // of the check, N_Rd = k_g·23500/sin 45°·(1.8 + 10.2·0.35829) (k_g
  // 1.80649, 326.27 kN), which brace 2 of the check shares (equal angles);
  // afterwards each utilisation stands under the brace as entered.
  JointRecord j = K_Joint(20, 60, -100);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, kTransformed)) << printed;
  EXPECT_TRUE(Has_Lines(printed, Advice_Line("K-Knoten: Modell wird zur\x81" "ckgesetzt"))) << printed;
  const double NRd = K_Gap_Rd(60.3, 45, 20);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE], 60e3 / NRd, 1e-9);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE + 1], 100e3 / NRd, 1e-9);
  EXPECT_NEAR(j.results[0].value[RESULT_U_PUNCHING], 60e3 / Punching_Rd(88.9, 45), 1e-9);
  EXPECT_NEAR(j.results[0].value[RESULT_U_PUNCHING + 1], 100e3 / Punching_Rd(60.3, 45), 1e-9);
  EXPECT_EQ(j.geometry.braces[0].profile.h, 88.9);
  EXPECT_EQ(j.results[0].value[RESULT_N_ED], 60e3);
  EXPECT_EQ(j.results[0].kTransformed, 0);
  EXPECT_EQ(j.geometry.jointType, JOINT_KN);

}

// Unequal angles: brace 1 88.9 × 5 at 45° pulls with +60 kN, brace 2
// 60.3 × 4 at 60° pushes with -100 kN, gap 20; the chord in tension at
// +200 kN (k_p = 1 whichever end takes D = 92.43 kN).  The check takes
// brace 2 as its compression brace, with its d2/d0 in both resistances,
// and prints each brace under its own number:
//   k_g = 1.53113·(1 + 0.024·12.88378/(1 + e^(1 - 1.33))) = 1.806568
//   k_g·f_y0·t0²·(1.8 + 10.2·60.3/168.3) = 1.806568·23500·5.454545
//     = 231569.5 N
//   N2,Rd = 231569.5/sin 60° = 267.39 kN, U2 = 100/267.39 = 0.374
//   N1,Rd = 231569.5/sin 45° = 327.49 kN, U1 = 60/327.49 = 0.183
TEST_F(KSigns, TheExchangedTubeBracesArePrintedUnderTheirOwnNumbers) {
  JointRecord j = K_Joint(20, 60, -100);
  j.geometry.braces[1].angle = 60;
  loads_[0].N0l = loads_[0].N0r = 200e3;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  const std::string kG = "\xC0" + Sub("M5");
  for (const auto& [n, theta, NEd, kN, U] :
       {std::tuple{2, "2", "100.00", "267.39", "0.374"}, std::tuple{1, "1", "60.00", "327.49", "0.183"}}) {
    const std::string i = std::to_string(n);
    EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe " + i + ":\n" + Purple_Line("Nachweis Flanschversagen des Gurtstabs") +
                                       "Tragf\x84higkeit: N" + Sub(i + ",Rd") + " = (k" + Sub("g") + kDot + "k" +
                                       Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" +
                                       Sub(theta) + ")" + kDot + "(1.8+10.2" + kDot + "d" + Sub("2") + "/d" + Sub("0") +
                                       ") / " + kG + " = " + kN + " kN\n" + "Ausnutzung: U" + Sub(i) + " = |N" +
                                       Sub(i + ",Ed") + "|/N" + Sub(i + ",Rd") + " = " + NEd + "/" + kN + " = " + U +
                                       "  <  1  " + kOk + "\n"))
        << printed;
  }
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("Nachweis Durchstanzen f\x81r d" + Sub("2") + " = 60.3 mm  \xF3  d" +
                                             Sub("0") + "-2" + kDot + "t" + Sub("0") + " = 148.3 mm")))
      << printed;
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE], 60e3 / 327488.2, 1e-6);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE + 1], 100e3 / 267393.0, 1e-6);
}

TEST_F(KSigns, ABraceWhoseForceNoOtherBalancesIsVerifiedAsAYJoint) {
  // N1 0, N2 -50 kN: brace 2's force goes through the chord as in a Y
  // joint.  Its horizontal component, D = -(-50)·cos 45° = +35.355 kN,
  // reaches the right end; the chord ends carry nothing, and the larger
  // compression of the two ends' N_p, the right end's 0 and the left
  // end's 0 + 35.355 kN, is none: k_p = 1 (the ends' force with the
  // component taken off, -35.355 kN, had been taken, k_p 0.990650);
  // N2,Rd = 1.53106·23500/0.70711·(2.8 + 14.2·0.35829²) = 235.237 kN,
  // U = 50/235.237 = 0.212551 (the K joint's 326.27 kN would overrate it by
  // 39 %).
  JointRecord j = K_Joint(20, 0, -50);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("K-Knoten: Normalkraft nur in Strebe 2  \x88  Berechnung als "
                                             "T-Knoten")))
      << printed;
  EXPECT_EQ(printed.find("transformiert"), std::string::npos) << printed;
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
  EXPECT_EQ(j.results[0].value[RESULT_U_CHORD_FACE], 0.0);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE + 1], 50e3 / Tee_Rd(60.3, 45), 1e-6);
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_FACE + 1], 50.0 / 235.237, 1e-4);
}

TEST_F(KSigns, OverlapOrNoForcesLeaveTheKJointAsItIs) {
  const struct {
    double gap, N1, N2;
  } cases[] = {{-20, 100, -100}, {20, 0.5e-6, -0.5e-6}, {20, -100, 60}};
  for (const auto& c : cases) {
    JointRecord j = K_Joint(c.gap, c.N1, c.N2);
    j.geometry.hiddenToeWelded = 1;
    j.print.resultMode = 2;
    std::string printed;
    Check(j, &printed);
    EXPECT_EQ(printed.find("transformiert"), std::string::npos) << c.gap << " " << c.N1;
    EXPECT_EQ(printed.find("Gleichgerichtete"), std::string::npos) << c.gap << " " << c.N1;
    EXPECT_EQ(j.geometry.jointType, JOINT_KN);
    EXPECT_EQ(j.geometry.braces[0].profile.h, 88.9);
  }
}

/* ---- KT joints and wide K joints ---- */

TEST_F(TubeLoadCase, TheRestOfAKTJointsBrace3IsVerifiedAsATJointInItsOwnPosition) {
  // KT: braces 88.9 × 5 at 45° (gap 80, N1 -100, N2 +100 kN) and brace 3
  // 60.3 × 4 at 90°, N3 -80 kN between them; the chord without force, k_p 1.
  // Braces 1 and 3 push 70.711 + 80 = 150.711 kN across the chord, brace 2
  // pulls 70.711 kN: k_g = 1.53113·(1 + 0.024·12.8844/(1 + e^(4 - 1.33)))
  // = 1.56179 (g/t0 = 8), (d1+d2+d3)/(3·d0) = 238.1/504.9 = 0.47158,
  // N1,Rd·sin θ1 = 1.56179·23500·(1.8 + 10.2·0.47158) = 242.604 kN:
  //   the whole forces: U1 = U3 = 150.711/242.604 = 0.621220;
  //   brace 3's rest, 80·(1 - 70.711/150.711) = 42.4655 kN, as a T joint
  //   (β 0.35829): N3,Rd = 1.53113·23500·(2.8 + 14.2·0.12837) = 166.337 kN,
  //   U3 = 70.711/242.604 + 42.4655/166.337 = 0.291465 + 0.255297 =
  //   0.546762, the smaller;
  //   punching of brace 3 135.677·10·π·60.3 = 257.02 kN, U = 0.311 with
  //   the whole force and as the sum of its shares alike.
  Tube_Joint(JOINT_KT, 3, {{88.9, 5}, {88.9, 5}, {60.3, 4}});
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->gap = 80;
  g->braces[0].angle = g->braces[1].angle = 45;
  g->eccentricity = (88.9 / Sin(45) + 80) * 0.5 - 84.15;  // as the data check derives it
  Test_Proof_Run.work.noEccentricityMoment = 1;
  loads_[0].N1 = -100e3, loads_[0].N2 = 100e3, loads_[0].N3 = -80e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("  \x88  Berechnung als T-Knoten mit dem nicht ausgeglichenen Anteil: N" +
                                             Sub("3,Ed") + " = -42.47 kN") +
                                     "\xCE_Strebe 3:\n"))
      << printed;
  const double kt_face = K_Gap_Rd(238.1 / 3, 45, 80) * Sin(45);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 2), (100e3 * Sin(45) + 80e3) / kt_face, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 2), 0.621220, 1e-6);
  // The program's sum of brace 3's shares, as it prints it and judges it
  // against the whole forces (the row keeps the larger, 0.621220).
  EXPECT_TRUE(Has_Lines(printed, KT_Share_Sum_Line(3, "0.2915 + 0.2553 = 0.547  <  1  " + kOk))) << printed;
  EXPECT_TRUE(Has_Lines(printed, KT_Larger_Line(3, "max(0.621, 0.547) = 0.621  <  1  " + kOk))) << printed;
  EXPECT_NEAR(Value(RESULT_U_PUNCHING + 2), 80e3 / Punching_Rd(60.3), 1e-9);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), 0.621220, 1e-6);
  EXPECT_EQ(Value(RESULT_U_BRACE + 2), 0.0);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), (100e3 * Sin(45) + 80e3) / kt_face, 1e-9);
  EXPECT_EQ(Test_Proof_Run.work.geometry.substituteBrace, 0);  // the later checks print their own numbers
  EXPECT_EQ(Test_Proof_Run.work.results[0].validityViolated, 0);
  // Braces 1 and 3 on the chord face govern the total.
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.621  <  1  " + kOk + "\n"))
      << printed;
}

TEST_F(TubeLoadCase, KJointWithAWideGapIsAlsoVerifiedAsTwoTJoints) {
  // Braces 88.9 × 5 at 45°, gap 120 mm: β 0.52822, g/d0 = 120/168.3 =
  // 0.713 > 1.5·(1 - 0.52822) = 0.708 and 120 > 5 + 5.  N1 -100, N2 +100:
  //   Y joints: 100/344.09 kN each; K joint: k_g = 1.53106·(1 + 0.30922/
  //   (1 + e^4.67)) = 1.53443, N1,Rd = 1.53443·23500/0.70711·7.18787 =
  //   366.55 kN, U = 0.273; the Y joint governs with 0.291.
  JointGeometryRecord* g = K_Tube_Joint(120);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("g/b" + Sub("0") + " = 0.713 > 1.5" + kDot + "(1-\xBB) = 0.708  \x88  "
                                             "Berechnung als T-Knoten")))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("  \x88  Berechnung als K-Knoten"))) << printed;
  EXPECT_LT(printed.find("als T-Knoten"), printed.find("als K-Knoten"));
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / Tee_Rd(88.9, 45), 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 100e3 / Tee_Rd(88.9, 45), 1e-9);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 100e3 / Tee_Rd(88.9, 45), 1e-9);

  // An overlapping K joint is never split; a narrow gap with a large
  // eccentricity is: e/d0 = 45/168.3 = 0.267 > 0.25.
  Test_Proof_Run.work.results[0] = JointResultRecord{};
  g->gap = -20;
  Run(&printed);
  EXPECT_EQ(printed.find("Berechnung als"), std::string::npos) << printed;
  Test_Proof_Run.work.results[0] = JointResultRecord{};
  g->gap = 20;
  g->eccentricity = 45;
  Test_Proof_Run.work.noEccentricityMoment = 1;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("e/h" + Sub("0") + " = 0.267 > 0.25  \x88  Berechnung als T-Knoten")))
      << printed;
  // e/d0 = 0.2504 > 0.25 (e = 0.2504·168.3 = 42.14232 mm) splits as well,
  // shown with the fourth decimal.
  Test_Proof_Run.work.results[0] = JointResultRecord{};
  g->eccentricity = 0.2504 * 168.3;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("e/h" + Sub("0") + " = 0.2504 > 0.25  \x88  Berechnung als T-Knoten")))
      << printed;
}

// A proof whose geometry stays fixed decides once whether its K joint is
// split, and still prints why at every combination it prints.  The
// joints of the test above: gap 120 splits (0.713 > 0.708), gap 20 does
// not (20/168.3 = 0.119).  N1 = -N2 = 100, then 150 kN, no chord force:
// the Y joints govern a split joint with N/344.09 kN (100 kN: 0.291,
// 150 kN: 0.436); the K joint of gap 20 alone has k_g = 1.53106·(1 +
// 0.30922/(1 + e^-0.33)) = 1.80654, N1,Rd = 1.80654·23500/0.70711·
// 7.18787 = 431.55 kN (0.232, 0.348).
TEST_F(TubeLoadCase, AFixedProofSplitsEveryCombinationOfAWideKJointAsItsFirst) {
  for (const double gap : {120.0, 20.0}) {
    Test_Proof_Run = JointProofRun{};
    K_Tube_Joint(gap);
    Test_Proof_Run.fixedGeometry = true;
    const bool split = gap > 100;
    const double Rd = split ? Tee_Rd(88.9, 45) : K_Gap_Rd(88.9, 45, 20);
    const double tolerance = 1e-9;
    // The first combination computed without a print list, the next ones
    // printed.
    EXPECT_EQ(Check_Test_Joint_Load_Case(0, nullptr), 0);
    EXPECT_NEAR(Value(RESULT_U_TOTAL), 100e3 / Rd, tolerance) << gap;
    for (const double N : {150e3, 100e3}) {
      Test_Proof_Run.work.results[0] = JointResultRecord{};
      loads_[0].N1 = -N, loads_[0].N2 = N;
      std::string printed;
      EXPECT_EQ(Run(&printed), 0);
      EXPECT_NEAR(Value(RESULT_U_TOTAL), N / Rd, tolerance) << gap << " " << N;
      EXPECT_EQ(Has_Lines(printed, Purple_Line("g/b" + Sub("0") + " = 0.713 > 1.5" + kDot +
                                               "(1-\xBB) = 0.708  \x88  Berechnung als T-Knoten")),
                split)
          << gap << " " << N << printed;
      EXPECT_EQ(printed.find("Berechnung als") != std::string::npos, split) << gap << " " << N;
    }
  }
}

/* ---- spatial K joints ---- */

TEST_F(TubeLoadCase, PlaneOfASpatialKJointKeepsTheChordForces) {
  // KK gap joint, braces 88.9 × 5 at 45°, gap 20, N1 -100, N2 +100 kN,
  // chord N0 -600 kN at both ends: the plane is the plane K joint under
  // the same chord forces, divided by µ 0.9.  Its chord force beside the
  // braces leaves out the braces of both planes; the ends, equally
  // stressed, break the equilibrium, and the larger compression of the two
  // ends' N_p holds: the left end, which the components (D < 0) do not
  // reach, -600 kN, against the right end's -600 - D:
  //   plane K: D = (-100 - 100)·0.70711 = -141.421 kN, -458.579 kN;
  //   KK: D = 2·(-141.421) = -282.843 kN, -317.157 kN;
  //   N_p = -600 kN both: σ_p = 600000/4973.141 = 120.648, n_p =
  //     120.648/235 = 0.513396, k_p = 1 - 0.3·0.513396·1.513396 = 0.766908;
  //   N1,Rd = k_p·431.557 kN: U1 = 100/(431.557·0.766908) = 0.302147
  //   (plane), the same divided by 0.9 (KK).  (N0 - D had been taken,
  //   k_p 0.836093 and 0.896492.)
  JointGeometryRecord* g = K_Tube_Joint(20);
  loads_[0].N0l = loads_[0].N0r = -600e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  const double plane_punching = Value(RESULT_U_PUNCHING);
  const double plane_kp = 0.766908, spatial_kp = 0.766908;
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / (K_Gap_Rd(88.9, 45, 20) * plane_kp), 1e-6);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 0.302147, 1e-6);

  Test_Proof_Run.work.results[0] = JointResultRecord{};
  g->spatial = 1;
  Test_Proof_Run.work.print.resultMode = 2;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "r\x84umlicher K-/N-Knoten  \x88  nur eine Ebene wird berechnet\n"))
      << printed;
  const double spatial_face = 100e3 / (K_Gap_Rd(88.9, 45, 20) * spatial_kp);
  EXPECT_NEAR(spatial_face, 0.302147, 1e-6);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), spatial_face / 0.9, 1e-6);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING), plane_punching / 0.9, 1e-9);
  // Section I-I in the gap: N = 2·(-100)·cos 45° - 600 = -741.42 kN,
  // V = 2·(-100)·sin 45°·cos 45° = -100 kN; N_pl 1168.69, V_pl 429.55 kN:
  // U = 0.40247 + 0.05420 = 0.45667, divided by 0.9 in field 49.
  const double N = -200e3 * Sin(45) - 600e3, V = -100e3;
  const double Npl = M_PI * 1583 * 235, Vpl = 3166 * 235 / std::sqrt(3.0);
  const double U = (N / Npl) * (N / Npl) + (V / Vpl) * (V / Vpl);
  EXPECT_NEAR(Value(RESULT_U_JOINT), U / 0.9, 1e-9);
  EXPECT_TRUE(Has_Lines(printed, "Bemessungsgr\x94\xE1" "en im Schnitt I-I im Spalt:  N\xCE/I\xCEr" +
                                     Sub("0,Ed") + " = -741.42 kN,  V\xCE/I\xCEr" + Sub("0,Ed") +
                                     " = -100.00 kN\n"))
      << printed;
  EXPECT_NEAR(Value(RESULT_U_TOTAL), std::max(U, spatial_face) / 0.9, 1e-9);
}

TEST_F(TubeLoadCase, SpatialKJointChecksTheLargerOfItsTwoGapSections) {
  // The KK joint above (braces 88.9 × 5 at 45°, gap 20, φ 90°, N1 -100,
  // N2 +100 kN) with chord ends out of equilibrium, N0l -100, N0r -700 kN,
  // no chord shear.  The section beside brace 1 and the one beside brace 2,
  // each passing its brace in both planes:
  //   N: -100 + 2·(-100)·cos 45° = -241.42, -700 + 2·100·cos 45° = -558.58
  //   V: 0 + 2·(-100)·sin 45°·cos 45° = -100, 0 - 2·100·sin 45°·cos 45° = -100
  // N_pl = π·1583·235 = 1168.69 kN, V_pl = 3166·235/√3 = 429.55 kN:
  //   U = (558.579/1168.688)² + (100/429.554)² = 0.228440 + 0.054195
  //     = 0.282635, divided by µ 0.9: 0.314039
  // (the compressed brace's side alone, -241.42 kN, would give 0.096869).
  JointGeometryRecord* g = K_Tube_Joint(20);
  g->spatial = 1;
  Test_Proof_Run.work.print.resultMode = 2;
  loads_[0].N0l = -100e3;
  loads_[0].N0r = -700e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  const ChordNodeRecord& node = Test_Proof_Run.work.results[0].node;
  EXPECT_NEAR(node.gapSection.N, -700e3 + 200e3 * Sin(45), 1e-6);
  EXPECT_NEAR(node.gapV, -100e3, 1e-6);
  EXPECT_NEAR(Value(RESULT_U_JOINT), 0.2826351 / 0.9, 1e-6);
  const std::string I = "\xCE/I\xCEr", cos_phi = kDot + "cos(\xDA/2)";
  EXPECT_TRUE(Has_Lines(printed, "N" + I + Sub("0,Ed") + " = max(|N" + Sub("0l,Ed") + "+2" + kDot + "N" + Sub("1,Ed") +
                                     kDot + "cos(\xB0" + Sub("1") + ")|, |N" + Sub("0r,Ed") + "+2" + kDot + "N" +
                                     Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") +
                                     ")|) = max(|-241.42|, |-558.58|) = 558.58 kN\n"
                                     "V" + I + Sub("0,Ed") + " = max(|V" + Sub("0l,Ed") + "+2" + kDot + "N" +
                                     Sub("1,Ed") + kDot + "sin(\xB0" + Sub("1") + ")" + cos_phi + "|, |V" +
                                     Sub("0r,Ed") + "-2" + kDot + "N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") +
                                     ")" + cos_phi + "|) = max(|-100.00|, |-100.00|) = 100.00 kN\n"
                                     "Bemessungsgr\x94\xE1" "en im Schnitt I-I im Spalt:  N" + I + Sub("0,Ed") +
                                     " = -558.58 kN,  V" + I + Sub("0,Ed") + " = -100.00 kN\n"))
      << printed;
}

/* ---- a rectangular chord ---- */

TEST_F(TubeLoadCase, WideGapOnARectangularChordTellsItsRatio) {
  // RHS chord 150 × 150 × 8, braces 80 × 80 × 5 at 45°, S235, g 120 mm,
  // eccentricity not avoided: β = 160/300 = 0.53333, g/b0 = 0.800 >
  // 1.5·(1 - 0.53333) = 0.700 and 120 > 10.  N1 -100, N2 +100 kN.
  //   T joints (EN Table 7.11, η = 80/150, k_n 1):
  //     N_Rd = 235·64/(0.46667·0.70711)·(2·0.53333/0.70711 + 4·√0.46667)
  //          = 45577.9·(1.50849 + 2.73252) = 193.30 kN, U = 0.517;
  //   K joint (Table 7.12): 8.9·235·64·√9.375/0.70711·0.53333 = 309.12 kN.
  Test_Proof_Run.work = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Box(150, 150, 8));
  for (int k = 0; k < 2; ++k) {
    g->braces[k].profile = Computed(Box(80, 80, 5));
    g->braces[k].angle = 45;
  }
  g->beta = 160.0 / 300;
  g->gap = 120;
  loads_[0].N1 = -100e3, loads_[0].N2 = 100e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("g/b" + Sub("0") + " = 0.800 > 1.5" + kDot +
                                             "(1-\xBB) = 0.700  \x88  Berechnung als T-Knoten")))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("  \x88  Berechnung als K-Knoten"))) << printed;
  const double tee = 235 * 64 / (1 - 160.0 / 300) / Sin(45) *
                     (2 * (80.0 / 150) / Sin(45) + 4 * std::sqrt(1 - 160.0 / 300));
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / tee, 1e-9);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 100e3 / tee, 1e-9);
}

TEST_F(TubeLoadCase, KJointOfAKTJointKeepsBrace3InTheEccentricityMoment) {
  // KT, e 20 mm, braces 1 and 2 at 45° with N1 -100 and N2 +100 kN, brace
  // 3 at 60° with N3 -80 kN: the braces' resultant along the chord
  //   H = -(N1·cos 45° - N2·cos 45° + N3·cos 60°) = 70.711 + 70.711 + 40
  //     = 181.421 kN,
  // the chord ends carry nothing and are equal, the left one governs and
  // takes H·e/2 = 181.42·0.020/2 = 1.81 kNm.
  Tube_Joint(JOINT_KT, 3, {{88.9, 5}, {88.9, 5}, {60.3, 4}});
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->gap = 20;
  g->eccentricity = 20;
  g->braces[0].angle = g->braces[1].angle = 45;
  g->braces[2].angle = 60;
  loads_[0].N1 = -100e3, loads_[0].N2 = 100e3, loads_[0].N3 = -80e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "Exzentrizit\x84tsmoment, Anteil Gurtende links: \xA3M = H" + kDot + "e/2 = 181.42" +
                                     kDot + "0.0200/2 = 1.81 kNm  \x88  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") +
                                     "+\xA3M = 0.00+1.81 = 1.81 kNm\n"))
      << printed;
}

// The K joint with a wide gap of the test above (gap 120: g/d0 = 0.713 >
// 0.708) and e = 20 mm, N1 = -100 kN, N2 = +60 kN, the chord N0 = -200 kN
// with M0 = 3 kNm at both ends: the braces' resultant along the chord
//   H = -(N1·cos 45° - N2·cos 45°) = 160·0.707107 = 113.137 kN
// gives the left end +H·e/2 = 1.131371 kNm and the right end -1.131371:
// the left end, M0,Ed = 3 + 1.131371 = 4.131371 kNm, governs.
// Its T joints bear on the same chord: their forces print as the K
// joint's do, M0,Ed = 3.00 kNm with H and ΔM on the line after it, so that
// the 4.13 kNm they take follows from what is printed.
TEST_F(TubeLoadCase, TheTJointsOfAWideKJointPrintTheEccentricityMomentTheirChordTakes) {
  JointGeometryRecord* g = K_Tube_Joint(120);
  g->eccentricity = 20;
  loads_[0].N2 = 60e3;
  loads_[0].N0l = loads_[0].N0r = -200e3;
  loads_[0].M0l = loads_[0].M0r = 3e6;
  Test_Proof_Run.work.print.resultMode = 2;
  std::string printed;
  Run(&printed);
  const std::string forces = "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = -200.00 kN,  M" + Sub("0,Ed") +
                             " = 3.00 kNm,  N" + Sub("1,Ed") + " = -100.00 kN,  N" + Sub("2,Ed") + " = 60.00 kN\n";
  const std::string moment = "Exzentrizit\x84tsmoment: H = -(N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")-N" +
                             Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")) = -(-100.00" + kDot + "0.7071-60.00" +
                             kDot + "0.7071) = 113.14 kN,  Anteil Gurtende links: \xA3M = H" + kDot + "e/2 = 113.14" +
                             kDot + "0.0200/2 = 1.13 kNm  \x88  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") +
                             "+\xA3M = 3.00+1.13 = 4.13 kNm\n";
  // Each pass prints its forces (the tab stops of their line between them)
  // and then the moment.
  const size_t tee = printed.find("Berechnung als T-Knoten"), kay = printed.find("Berechnung als K-Knoten");
  ASSERT_LT(tee, kay) << printed;
  for (const size_t start : {tee, kay}) {
    const size_t end = start == tee ? kay : std::string::npos;
    const size_t f = printed.find("\n " + forces, start), m = printed.find("\n " + moment, start);
    EXPECT_LT(f, m) << printed;
    EXPECT_LT(m, end) << printed;
  }
  EXPECT_EQ(printed.find("M" + Sub("0,Ed") + " = 4.13 kNm,"), std::string::npos) << printed;
}

TEST_F(TubeLoadCase, AChannelChordsKJointIsNeverSplitIntoTJointsNoFamilyTakes) {
  // Welded channel 400 × 100 (web 10, flanges 14) S235, RHS braces 160 × 160
  // × 8 at 45°, gap 150, e = 120 mm: e/h0 = 0.3 > 0.25 would split any
  // other K joint; N1 -100, N2 +100 kN.
  Test_Proof_Run.work = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  ProfileRecord& c = g->chord;
  c = Parametric(PROFILE_U);
  c.h = 400, c.t_w = 10, c.b_fo = c.b_fu = 100, c.t_fo = c.t_fu = 14;
  c.A = 6520;
  for (int k = 0; k < 2; ++k) {
    g->braces[k].profile = Computed(Box(160, 160, 8));
    g->braces[k].angle = 45;
  }
  g->gap = 150;
  g->beta = 0.4;
  g->eccentricity = 120;
  Test_Proof_Run.work.noEccentricityMoment = 1;
  loads_[0].N1 = -100e3, loads_[0].N2 = 100e3;
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_EQ(printed.find("Berechnung als T-Knoten"), std::string::npos) << printed;
  EXPECT_GT(Value(RESULT_U_TOTAL), 0.0);
}

}  // namespace joint_load_case_tube_test
