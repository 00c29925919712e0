// KT joints verified end to end through the load-case driver: brace 3
// presses on the chord face together with the compression brace of the
// K joint (N1·sin θ1 + N3·sin θ3 and N2·sin θ2 against N1,Rd·sin θ1, the
// K joint's chord face resistance at the mean width of all three braces,
// each utilisation printed with the magnitudes and sines it took),
// on tube and on rectangular chords; brace 3 takes the K joint's other
// modes on a rectangular chord and is also verified as a T joint.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"

namespace {

class KtJoint : public JointTest {
 protected:
  // Braces 1 and 2 at 45°, brace 3 at 90°, gap 20 mm, the chord in
  // tension (300 kN at both ends, so k_p = k_n = 1) and the loads of the
  // rows.
  void Set_Loads(std::initializer_list<std::array<double, 3>> rows) {
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->braces[0].angle = g->braces[1].angle = 45;
    g->braces[2].angle = 90;
    int i = 0;
    for (const auto& r : rows) {
      LoadCaseRow* row = &loads_[i++];
      row->N1 = r[0], row->N2 = r[1], row->N3 = r[2];
      row->N0l = row->N0r = 300e3;
    }
  }
  int Run(int i, std::string* printed) {
    Test_Proof_Run.headingLevel = 1;
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(i, f); });
    return result;
  }
  double Value(int i, int field) { return Test_Proof_Run.work.results[i].value[field]; }
};

// "|N_a,Ed|·sin θa" as the print list spells it: forces by their magnitudes.
std::string Term(int a) {
  return "|N" + Sub(std::to_string(a) + ",Ed") + "|" + kDot + "sin\xB0" + Sub(std::to_string(a));
}
std::string Sum(int a, int b) { return Term(a) + "+" + Term(b); }
const std::string kRd1 = "N" + Sub("1,Rd") + kDot + "sin\xB0" + Sub("1");
const std::string kHeading = Purple_Line(
    "Nachweis Flanschversagen des Gurtstabs im KT-Knoten: N" + Sub("1,Ed") + kDot + "sin\xB0" +
    Sub("1") + " + N" + Sub("3,Ed") + kDot + "sin\xB0" + Sub("3") + " \xF3 " + kRd1);

const std::string kI = "\xCE/I\xCEr";

// The parts of the shear in the section beside brace n (1 from the left
// chord end, 2 from the right), as printed: "neben Strebe n:  V^I_0,z,Ed =
// ... = Vz kN,  V^I_0,y,Ed = ... = Vy kN".
std::string Gap_Shear_Line(int n, const std::string& Vz, const std::string& Vy) {
  const std::string i = std::to_string(n), phi = "\xDA/2";
  const std::string brace = "N" + Sub(i + ",Ed") + kDot + "sin(\xB0" + Sub(i) + ")" + kDot;
  return "neben Strebe " + i + ":  V" + kI + Sub("0,z,Ed") + " = V" + Sub(n == 1 ? "0l,Ed" : "0r,Ed") +
         (n == 1 ? "+" : "-") + brace + "cos(" + phi + ") = " + Vz + " kN,  V" + kI + Sub("0,y,Ed") + " = " + brace +
         "sin(" + phi + ") = " + Vy + " kN\n";
}

// The design forces of a KT joint's gap, the 0.9 line if any, and its
// utilisation with the numbers "(N/N_pl)²+k·(Vz/V_pl,z)²+k·(Vy/V_pl,y)²"
// in kN, as printed (k "" or "0.5·").
std::string Gap_Parts_Lines(const std::string& N, const std::string& Vz, const std::string& Vy,
                            const std::string& numbers, const std::string& U, const std::string& reduction = "",
                            const std::string& k = "") {
  return "Bemessungsgr\x94\xE1" "en im Schnitt I-I im Spalt:  N" + kI + Sub("0,Ed") + " = " + N + " kN,  V" + kI +
         Sub("0,z,Ed") + " = " + Vz + " kN,  V" + kI + Sub("0,y,Ed") + " = " + Vy + " kN\n" + reduction +
         "Ausnutzung: U" + kI + Sub("0") + " = (N" + kI + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + ")\xFD+" + k + "(V" +
         kI + Sub("0,z,Ed") + "/V" + Sub("pl,0,z,Rd") + ")\xFD+" + k + "(V" + kI + Sub("0,y,Ed") + "/V" +
         Sub("pl,0,y,Rd") + ")\xFD = " + numbers + " = " + U + "  <  1  " + kOk + "\n";
}

}  // namespace

TEST_F(KtJoint, ATubeChordTakesBrace3OnItsFaceWithTheCompressionBrace) {
  // Chord CHS 168.3 × 10 S355, braces 88.9 × 5 S355 (1 and 2 at 45°, 3 at
  // 90°), gap 20 mm, γM5 1.0, k_p 1 (chord in tension):
  //   γ = 8.415, γ^0.2 = 1.53113, γ^1.2 = 12.88442, g/t0 = 2,
  //   k_g = 1.53113·(1 + 0.024·12.88442/(1 + e^(1 - 1.33))) = 1.80657,
  //   (d1+d2+d3)/(3·d0) = 88.9/168.3 = 0.52822, 1.8 + 10.2·0.52822 = 7.18788,
  //   N1,Rd·sin θ1 = 1.80657·355·10²·7.18788 = 460.98 kN (N1,Rd 651.93 kN).
  // Row 1, N1 -150, N2 +200, N3 -60 kN.  Braces 1 and 2 do not balance
  //   across the chord (200·0.70711 = 141.421 > 106.066 kN): brace 2's share
  //   that brace 1 balances, 150 kN, is verified in the K joint, the rest,
  //   50 kN, as a T joint of brace 2 alone (brace 3 whole in both, as
  //   before: on the safe side its balancing share is not counted):
  //   U1 = (150·0.70711 + 60)/460.98 = 166.066/460.98 = 0.360,
  //   U2,K = 150·0.70711/460.98 = 0.230087;
  //   brace 2 as a T joint at 45°: 1.53113·35500/0.70711·(2.8 + 14.2·
  //   0.52822²) = 519.80 kN, U2,T = 50/519.80 = 0.096191 (punching 50/977.19
  //   = 0.051); U2 = 0.230087 + 0.096191 = 0.326279;
  //   brace 3 as a T joint: 1.53113·35500·(2.8 + 14.2·0.52822²) = 367.55 kN,
  //   U = 0.163; punching of brace 3 355/√3·10·π·88.9 = 572.43 kN, U = 0.105;
  //   the face of brace 1 governs: total 0.360.
  // Row 2, N3 +60 kN pulls with brace 2: U2,K = (106.066 + 60)/460.98 =
  //   0.360245, U2 = 0.360245 + 0.096191 = 0.456436, which governs; U1
  //   stays 0.360 as brace 3 counts with brace 1 as well.
  Test_Proof_Run.work = Joint(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, 2);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Tube(168.3, 10, GRADE_S355));
  for (int k = 0; k < 3; ++k) g->braces[k].profile = Computed(Tube(88.9, 5, GRADE_S355));
  g->beta = 88.9 / 168.3;
  g->gap = 20;
  Set_Loads({{-150e3, 200e3, -60e3}, {-150e3, 200e3, 60e3}});

  const double R = 1.80657 * 35500 * 7.18788, T2 = 50e3 / 519.80e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE), 166.066e3 / R, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE), 0.3602, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 1), 106.066e3 / R + T2, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_BRACE_TOTAL + 1), 0.326279, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 2), 60e3 / 367.55e3, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_PUNCHING + 2), 60e3 / 572.43e3, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 0.3602, 1e-4);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_KT-Knoten:\n" + kHeading +
                                     "Tragf\x84higkeit: N" + Sub("1,Rd") + " = (k" + Sub("g") + kDot +
                                     "k" + Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
                                     "\xFD)/sin(\xB0" + Sub("1") + ")" + kDot + "(1.8+10.2" + kDot + "(d" +
                                     Sub("1") + "+d" + Sub("2") + "+d" + Sub("3") + ")/(3" + kDot + "d" +
                                     Sub("0") + ")) / \xC0" + Sub("M5") + " = 651.93 kN\n" +
                                     "Ausnutzung: U" + Sub("1") + " = (" + Sum(1, 3) + ")/(" + kRd1 +
                                     ") = (150.00" + kDot + "0.7071+60.00" + kDot + "1.0000)/(651.93" +
                                     kDot + "0.7071) = 0.360  <  1  " + kOk + "\n" +
                                     "Ausnutzung: U" + Sub("2") + " = " + Term(2) + "/(" + kRd1 +
                                     ") = 150.00" + kDot + "0.7071/(651.93" + kDot +
                                     "0.7071) = 0.230  <  1  " + kOk + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Strebe 2:  U" + Sub("2") + " = U" + Sub("2,K") + " + U" + Sub("2,T") +
                                     " = 0.230 + 0.096 = 0.326  <  1  " + kOk + "\n"))
      << printed;
  // Brace 3 is still verified as a T joint after the K joint.
  EXPECT_LT(printed.find("im KT-Knoten"), printed.find("Strebe 3: Berechnung als T-Knoten"));
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.360  <  1  " + kOk + "\n"))
      << printed;

  EXPECT_EQ(Run(1, &printed), 0);
  EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE), 166.066e3 / R, 2e-5);
  EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE + 1), 166.066e3 / R + T2, 2e-5);
  EXPECT_NEAR(Value(1, RESULT_U_TOTAL), 0.456436, 2e-5);
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("2") + " = (" + Sum(2, 3) + ")/(" + kRd1 +
                                     ") = (150.00" + kDot + "0.7071+60.00" + kDot + "1.0000)/(651.93" +
                                     kDot + "0.7071) = 0.360  <  1  " + kOk + "\n"))
      << printed;
}

// The joint above made spatial, φ = 90°: braces 1 and 2 in one plane,
// brace 3 at 90° in the other, the chord compressed and its shear in the
// bisector of the planes, in equilibrium along the chord and across it
// in the bisector: N0l = -900 kN, N0r = -900 + (-150 - N2)·0.70711,
// V0l = 0, V0r = (-150 + N2)·0.70711·0.70711 - 60·0.70711.  Its chord in
// the gap (section I-I), with cos(φ/2) = sin(φ/2) = sin 45° = 0.70711,
// N_pl,0,Rd = π·1583·355 = 1765.47 kN, V_pl,0,Rd = 3166·355/√3 = 648.90 kN:
//   N beside brace 1: -900 - 150·0.70711 = -1006.07; beside brace 2:
//   N0r + N2·0.70711 = -1006.07 kN;
//   V beside brace 1: Vz = 0 - 150·0.70711·0.70711 = -75, Vy = -75,
//   √(75² + 75²) = 106.07 kN.
// N2 = +200 kN: N0r = -1147.487, V0r = 25 - 42.426 = -17.426 kN;
//   V beside brace 2: Vz = -17.426 - 200·0.5 = -117.43, Vy = 200·0.5 = 100,
//   √(117.43² + 100²) = 154.24 kN, the larger: a tube's shear area is the
//   same both ways, A_v = 2·A0/π, and the section with the larger V uses
//   more of it;
//   U = (1006.07/1765.47)² + (117.43/648.90)² + (100/648.90)²
//     = 0.32474 + 0.03275 + 0.02375 = 0.381 (= 0.32474 + (154.24/648.90)²),
//   divided by µ = 0.9 of a spatial K joint: 0.4236.
// N2 = +210 kN: N0r = -1154.558, V0r = 30 - 42.426 = -12.426 kN;
//   V beside brace 2: Vz = -12.426 - 105 = -117.426, Vy = 105,
//   √(117.426² + 105²) = 157.5245 kN;
//   U = 0.32474 + (117.426/648.90)² + (105/648.90)² = 0.32474 + 0.03275
//     + 0.02618 = 0.384, divided by µ: 0.4263.
TEST_F(KtJoint, ASpatialKTJointChecksItsChordInTheGap) {
  const struct {
    double N2, V, U;
    std::string Vz, Vy, U_text;  // the parts beside brace 2 and U as printed
  } cases[] = {
      {200e3, 154.2367e3, 0.381235, "-117.43", "100.00", "0.381"},
      {210e3, 157.5245e3, 0.383669, "-117.43", "105.00", "0.384"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N2);
    Test_Proof_Run.work = Joint(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->chord = Computed(Tube(168.3, 10, GRADE_S355));
    for (int k = 0; k < 3; ++k) g->braces[k].profile = Computed(Tube(88.9, 5, GRADE_S355));
    g->beta = 88.9 / 168.3;
    g->gap = 20;
    g->spatial = 1;
    g->spatialAngle = 90;
    Set_Loads({{-150e3, c.N2, -60e3}});
    const double cos45 = std::cos(M_PI / 4);
    loads_[0].N0l = -900e3, loads_[0].N0r = -900e3 - (150e3 + c.N2) * cos45;
    loads_[0].V0l = 0, loads_[0].V0r = (c.N2 - 150e3) * cos45 * cos45 - 60e3 * cos45;

    std::string printed;
    EXPECT_EQ(Run(0, &printed), 0);
    const double Npl = M_PI * 1583 * 355, Vpl = 3166 * 355 / std::sqrt(3.0);
    const double N = -900e3 - 150e3 * cos45, V = std::hypot(loads_[0].V0r - c.N2 * cos45 * cos45, c.N2 * cos45 * cos45);
    const ChordNodeRecord& node = Test_Proof_Run.work.results[0].node;
    EXPECT_NEAR(node.gapSection.N, N, 1e-6);
    EXPECT_NEAR(node.gapV, V, 1e-6);
    EXPECT_NEAR(V, c.V, 0.1);
    const double U = (N / Npl) * (N / Npl) + (V / Vpl) * (V / Vpl);
    EXPECT_NEAR(U, c.U, 1e-5);
    EXPECT_NEAR(Value(0, RESULT_U_JOINT), U / 0.9, 1e-9);
    EXPECT_TRUE(Has_Lines(
        printed,
        "\xCE_r\x84umlicher KT-Knoten mit Spalt:\n"
        "N" + kI + Sub("0,Ed") + " = max(|N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") +
            ")|, |N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") +
            ")|) = max(|-1006.07|, |-1006.07|) = 1006.07 kN\n" +
            Gap_Shear_Line(1, "-75.00", "-75.00") + Gap_Shear_Line(2, c.Vz, c.Vy) +
            Gap_Parts_Lines("-1006.07", c.Vz, c.Vy,
                            "(-1006.07/1765.47)\xFD+(" + c.Vz + "/648.90)\xFD+(" + c.Vy + "/648.90)\xFD", c.U_text)))
        << printed;
  }
}

// A spatial KT joint's shear across the joint's plane is carried by the
// walls across it, a box chord's flanges: each part of the gap's shear is
// checked on the shear area of its direction, the two together by
// ((Vz/V_pl,z)² + (Vy/V_pl,y)²)^1/2 in place of V/V_pl.
//
// Chord RHS 200 (in the plane) × 100 × 10 S355, sharp corners: A0 = 200·100
// - 180·80 = 5600 mm², A_v,z = 5600·200/300 = 3733.33, A_v,y = 5600·100/300
// = 1866.67 mm²; N_pl,0,Rd = 5600·355 = 1988.00 kN, V_pl,0,z,Rd =
// 3733.33·355/√3 = 765.18 kN, V_pl,0,y,Rd = 1866.67·355/√3 = 382.59 kN.
// Braces 1 and 2 at 45°, φ = 90°: sin θ·cos(φ/2) = sin θ·sin(φ/2) = 0.5,
// cos θ = 0.70711.
//   Sections apart: N1 = -400, N2 = +500 kN, N0l = -400, N0r = -1000 kN,
//   V0l = -100, V0r = +350 kN:
//     beside brace 1: N = -400 - 282.84 = -682.84, Vz = -100 - 200 = -300,
//       Vy = -200 (V 360.56 kN);
//     beside brace 2: N = -1000 + 353.55 = -646.45, Vz = 350 - 250 = 100,
//       Vy = 250 (V 269.26 kN), yet it uses more of the chord:
//       (300/3733.33)² + (200/1866.67)² = 0.006458 + 0.011480 = 0.017938
//       < (100/3733.33)² + (250/1866.67)² = 0.000718 + 0.017935 = 0.018653
//     U = (682.84/1988)² + (100/765.18)² + (250/382.59)²
//       = 0.117980 + 0.017079 + 0.426983 = 0.562043
//     (the resultant on the webs, beside brace 1: 0.117980 + (360.56/765.18)²
//     = 0.340011)
//     CIDECT: 0.117980 + 0.5·(0.017079 + 0.426983) = 0.340011
//     brace 2 of S420: the resistances ·0.9, 1789.20, 688.66 and 344.33 kN:
//       (682.84/1789.20)² + (100/688.66)² + (250/344.33)²
//       = 0.145654 + 0.021086 + 0.527146 = 0.693886 (exactly 0.693880)
//   All the shear across: N1 = -800, N2 = +800 kN, V0l = V0r = 400 kN,
//   N0l = N0r = 0: N = ∓565.69, Vz = 0, Vy = ∓400 kN on both sides;
//     U = (565.685/1988)² + (400/382.591)² = 0.2845500² + 1.0455035²
//       = 0.0809687 + 1.0930776 = 1.1740463
//     (on the webs: 0.0809687 + (400/765.182)² = 0.0809687 + 0.2732694
//     = 0.354238)
TEST_F(KtJoint, ARectangularChordCarriesTheGapsShearAcrossTheJointOnItsFlanges) {
  const std::string sides = Gap_Shear_Line(1, "-300.00", "-200.00") + Gap_Shear_Line(2, "100.00", "250.00");
  const std::string reduced = "f" + Sub("y2") + " > 355 N/mm\xFD: N" + Sub("pl,0,Rd") + kDot + "0.9 = 1988.00" +
                              kDot + "0.9 = 1789.20 kN,  V" + Sub("pl,0,z,Rd") + kDot + "0.9 = 765.18" + kDot +
                              "0.9 = 688.66 kN,  V" + Sub("pl,0,y,Rd") + kDot + "0.9 = 382.59" + kDot +
                              "0.9 = 344.33 kN\n";
  const std::string half = "0.5" + kDot;
  const struct {
    const char* what;
    double N1, N2, N0l, N0r, V0l, V0r;
    bool cidect, high_strength;
    double U;
    std::string printed;  // from the sections' shear on; none where only U is checked
  } cases[] = {
      {"sections apart", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, false, false, 0.562043,
       sides + Gap_Parts_Lines("-682.84", "100.00", "250.00",
                               "(-682.84/1988.00)\xFD+(100.00/765.18)\xFD+(250.00/382.59)\xFD", "0.562")},
      {"CIDECT", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, true, false, 0.340011,
       sides + Gap_Parts_Lines("-682.84", "100.00", "250.00",
                               "(-682.84/1988.00)\xFD+" + half + "(100.00/765.18)\xFD+" + half +
                                   "(250.00/382.59)\xFD",
                               "0.340", "", half)},
      {"a brace above S355", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, false, true, 0.693880,
       sides + Gap_Parts_Lines("-682.84", "100.00", "250.00",
                               "(-682.84/1789.20)\xFD+(100.00/688.66)\xFD+(250.00/344.33)\xFD", "0.694",
                               reduced)},
      {"all across", -800e3, 800e3, 0, 0, 400e3, 400e3, false, false, 1.1740463, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS);
    JointGeometryRecord* g = &j.geometry;
    g->chord = Computed(Box(200, 100, 10, GRADE_S355));
    for (int k = 0; k < 3; ++k) g->braces[k].profile = Computed(Box(60, 60, 4, GRADE_S355));
    if (c.high_strength) g->braces[1].profile = Computed(Box(60, 60, 4, GRADE_S420));
    g->braces[0].angle = g->braces[1].angle = 45;
    g->gap = 20;
    g->spatial = 1;
    g->spatialAngle = 90;
    j.useCidect = c.cidect;
    LoadCaseRow* l = &loads_[0];
    l->N1 = c.N1, l->N2 = c.N2, l->N0l = c.N0l, l->N0r = c.N0r, l->V0l = c.V0l, l->V0r = c.V0r;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    double U = -2;
    const std::string printed = Printed([&](OLIFile* f) { U = Check_Spatial_K_Gap_Section(&j, 0, f); });
    EXPECT_NEAR(U, c.U, 1e-6);
    EXPECT_NEAR(j.results[0].value[RESULT_U_JOINT], c.U, 1e-6);
    if (!c.printed.empty()) {
      EXPECT_TRUE(Has_Lines(printed, c.printed)) << printed;
    }
  }
}

TEST_F(KtJoint, ARectangularChordTakesAllSixBraceDimensionsOnItsFace) {
  // Chord RHS 200 (in the plane) × 150 × 8 S355, braces 1 and 2 RHS 80 × 80
  // × 5 at 45°, brace 3 60 × 60 × 4 at 90°, all S355, gap 20 mm, γM5 1.0,
  // k_n 1 (chord in tension), γ = 150/16 = 9.375, √γ = 3.06186:
  //   β = (80+80+60+80+80+60)/(6·150) = 440/900 = 0.48889,
  //   N1,Rd·sin θ1 = 8.9·1·355·8²·3.06186·0.48889 = 302.69 kN
  //   (N1,Rd = 428.06 kN); the plain K joint's 320/600 gives 466.98 kN.
  // N1 -150, N2 +200, N3 -60 kN; brace 2's share that brace 1 balances
  // across the chord, 150 kN, in the K joint, the rest, 50 kN, as a T
  // joint of brace 2 alone:
  //   U1 = (106.066 + 60)/302.69 = 0.549 (plain K: 150/466.98 = 0.321),
  //   U2,K = 106.066/302.69 = 0.350414 (plain K: 150/466.98 = 0.321);
  //   brace 2 as a T joint (Table 7.11, β = η = 80/150 = 0.53333, k_n 1):
  //   355·64/(0.46667·sin 45°)·(2·0.53333/sin 45° + 4·0.46667^0.5) =
  //   68852.0·4.241015 = 292.00 kN, U2,T = 50/292.00 = 0.171232;
  //   U2 = 0.350414 + 0.171232 = 0.521646 (its K modes beside the face
  //   smaller: chord shear 150/1041.39 = 0.144, brace failure 150/511.67 =
  //   0.293, punching 150/809.14 = 0.185).
  // Brace 3 in the K joint's other modes (α = 1/√(1 + 4·20²/(3·8²)) =
  // 0.32733, A_v = (2·200 + 0.32733·150)·8 = 3592.8 mm²):
  //   chord shear 355·3592.8/√3 = 736.38 kN, U = 0.081;
  //   brace failure, b_eff = 10/18.75·(355·8)/(355·4)·60 = 64 > 60 → 60:
  //     355·4·(2·60 - 16 + 60 + 60) = 318.08 kN, U = 0.189;
  //   punching (β 220/450 = 0.48889 < 1 - 1/γ), b_e,p = 10/18.75·60 = 32:
  //     355·8/√3·(120 + 60 + 32) = 347.61 kN, U = 0.173.
  // Brace 3 as a T joint (β = η = 0.4): 355·64/0.6·(0.8 + 4·√0.6) =
  //   147.62 kN, U = 0.406.  The face of brace 1 governs: 0.549.
  Test_Proof_Run.work = Joint(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Box(200, 150, 8, GRADE_S355));
  for (int k = 0; k < 2; ++k) g->braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
  g->braces[2].profile = Computed(Box(60, 60, 4, GRADE_S355));
  g->beta = 220.0 / 450;
  g->eta = 80.0 / 150;
  g->gap = 20;
  Set_Loads({{-150e3, 200e3, -60e3}});

  const double R = 8.9 * 355 * 64 * 3.06186 * 0.48889;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_NEAR(R, 302.69e3, 10);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE), 166.066e3 / R, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 1), 106.066e3 / R + 50e3 / 292.00e3, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_BRACE_TOTAL + 1), 0.521646, 2e-5);
  EXPECT_NEAR(Value(0, RESULT_U_SIDE_WALL + 2), 60e3 / 736.38e3, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_BRACE + 2), 60e3 / 318.08e3, 1e-5);
  EXPECT_NEAR(Value(0, RESULT_U_PUNCHING + 2), 60e3 / 347.61e3, 1e-5);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 2), 60e3 / 147.62e3, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 0.5486, 1e-4);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_KT-Knoten:\n" + kHeading +
                                     "Tragf\x84higkeit: N" + Sub("1,Rd") + " = 8.9" + kDot + "k" +
                                     Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD" +
                                     kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("1") + kDot +
                                     "\xBB / \xC0" + Sub("M5") + " = 428.06 kN\n" +
                                     "Ausnutzung: U" + Sub("1") + " = (" + Sum(1, 3) + ")/(" + kRd1 +
                                     ") = (150.00" + kDot + "0.7071+60.00" + kDot + "1.0000)/(428.06" +
                                     kDot + "0.7071) = 0.549  <  1  " + kOk + "\n"))
      << printed;
}
