// KT joints verified end to end through the load-case driver: the braces'
// components across the chord taken by sign (those that push added, those
// that pull added), each group against N1,Rd·sin θ1, the K joint's chord
// face resistance at the mean width of all three braces, each utilisation
// printed with the magnitudes and sines it took; where the groups do not
// balance also the balanced shares by the KT joint and the rests as T
// joints, each brace the larger; on tube and on rectangular chords, brace
// 3 in the KT joint's other modes; the chord in the gap of spatial ones.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "joint_lines.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/member_check.h"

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
const std::string kHeading = Purple_Line("Nachweis Flanschversagen des Gurtstabs im KT-Knoten: \xB2|N" + Sub("i,Ed") + "|" +
                                         kDot + "sin\xB0" + Sub("i") + " je Vorzeichen \xF3 " + kRd1);

const std::string kI = "\xCE/I\xCEr";

// The parts of the shear in the section beside brace n (1 from the left
// chord end, 2 from the right), as printed: "neben Strebe n:  V^I_0,z,Ed =
// ... = Vz kN,  V^I_0,y,Ed = ... = Vy kN"; the part across holds back what
// the brace passed pulls across, -N1·... from the left, N2·... from the
// right.
std::string Gap_Shear_Line(int n, const std::string& Vz, const std::string& Vy) {
  const std::string i = std::to_string(n), phi = "\xDA/2";
  const std::string brace = "N" + Sub(i + ",Ed") + kDot + "sin(\xB0" + Sub(i) + ")" + kDot;
  return "neben Strebe " + i + ":  V" + kI + Sub("0,z,Ed") + " = V" + Sub(n == 1 ? "0l,Ed" : "0r,Ed") +
         (n == 1 ? "+" : "-") + brace + "cos(" + phi + ") = " + Vz + " kN,  V" + kI + Sub("0,y,Ed") + " = " +
         (n == 1 ? "-" : "") + brace + "sin(" + phi + ") = " + Vy + " kN\n";
}

// The same on a box chord, whose braces 1 and 2 stand on its face and
// carry their shear on the walls beside it, V0's part across on the other
// walls: "neben Strebe 1:  V_0,z = V0l·cos(φ/2)+N1·sin(θ1) = Vz kN,  V_0,y =
// V0l·sin(φ/2) = Vy kN".
std::string Box_Gap_Shear_Line(int n, const std::string& Vz, const std::string& Vy) {
  const std::string i = std::to_string(n), end = n == 1 ? "0l,Ed" : "0r,Ed";
  return "neben Strebe " + i + ":  V" + kI + Sub("0,z,Ed") + " = V" + Sub(end) + kDot + "cos(\xDA/2)" +
         (n == 1 ? "+" : "-") + "N" + Sub(i + ",Ed") + kDot + "sin(\xB0" + Sub(i) + ") = " + Vz + " kN,  V" + kI +
         Sub("0,y,Ed") + " = V" + Sub(end) + kDot + "sin(\xDA/2) = " + Vy + " kN\n";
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

TEST_F(KtJoint, ATubeChordTakesTheBracesOfOneSignTogetherOnItsFace) {
  // Chord CHS 168.3 × 10 S355, braces 88.9 × 5 S355 (1 and 2 at 45°, 3 at
  // 90°), gap 110 mm (10.55 mm beside brace 3 on either side), γM5 1.0,
  // k_p 1 (chord in tension):
  //   γ = 8.415, γ^0.2 = 1.53113, γ^1.2 = 12.88442, g/t0 = 11,
  //   k_g = 1.53113·(1 + 0.024·12.88442/(1 + e^(5.5 - 1.33))) = 1.538330,
  //   (d1+d2+d3)/(3·d0) = 88.9/168.3 = 0.528223, 1.8 + 10.2·0.528223 =
  //   7.187879, N1,Rd·sin θ1 = 1.538330·355·10²·7.187879 = 392.535 kN
  //   (N1,Rd 555.13 kN).
  // Row 1, N1 -150, N2 +200, N3 -60 kN: braces 1 and 3 push n_D = 150·
  //   0.707107 + 60 = 166.066 kN, brace 2 pulls n_Z = 141.421 kN.
  //   The whole forces: U1 = U3 = 166.066/392.535 = 0.423060, U2 =
  //   141.421/392.535 = 0.360277.
  //   The groups do not balance: braces 1 and 3 keep 141.421/166.066 =
  //   0.851597 of their forces in the KT joint (U = 0.360277), the rest as
  //   T joints: brace 1 22.260 kN at 45°, 1.53113·35500/0.707107·(2.8 +
  //   14.2·0.528223²) = 519.798 kN, U1 = 0.360277 + 0.042825 = 0.403102;
  //   brace 3 8.904 kN, 1.53113·35500·(2.8 + 14.2·0.279020) = 367.553 kN,
  //   U3 = 0.360277 + 0.024226 = 0.384502.  Each brace the larger: U1 = U3
  //   = 0.423060, U2 = 0.360277 (its own K face 200/555.13 the same).
  //   Punching of brace 3, 355/√3·10·π·88.9 = 572.43 kN: U = 0.104817.
  // Row 2, N3 +60 kN pulls with brace 2: n_D = 106.066, n_Z = 141.421 + 60
  //   = 201.421 kN: U1 = 0.270208, U2 = U3 = 201.421/392.535 = 0.513129;
  //   by the shares (0.526588 kept) U2 = 0.270208 + 94.682/519.798 =
  //   0.452360, U3 = 0.270208 + 28.405/367.553 = 0.347488, the smaller.
  Test_Proof_Run.work = Joint(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, 2);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Tube(168.3, 10, GRADE_S355));
  for (int k = 0; k < 3; ++k) g->braces[k].profile = Computed(Tube(88.9, 5, GRADE_S355));
  g->beta = 88.9 / 168.3;
  g->gap = 110;
  Set_Loads({{-150e3, 200e3, -60e3}, {-150e3, 200e3, 60e3}});
  g->eccentricity = (88.9 / std::sqrt(0.5) + 110) * 0.5 - 84.15;  // as the data check derives it
  Test_Proof_Run.work.noEccentricityMoment = 1;

  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE), 0.423060, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 1), 0.360277, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 2), 0.423060, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_PUNCHING + 2), 0.104817, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 0.423060, 1e-6);
  EXPECT_EQ(Test_Proof_Run.work.results[0].validityViolated, 0);
  const std::string face = "Tragf\x84higkeit: N" + Sub("1,Rd") + " = (k" + Sub("g") + kDot + "k" + Sub("p") + kDot + "f" +
                           Sub("y0") + kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub("1") + ")" + kDot + "(1.8+10.2" +
                           kDot + "(d" + Sub("1") + "+d" + Sub("2") + "+d" + Sub("3") + ")/(3" + kDot + "d" + Sub("0") +
                           ")) / \xC0" + Sub("M5") + " = 555.13 kN\n";
  EXPECT_TRUE(Has_Lines(printed, "\xCE_KT-Knoten:\n" + kHeading + face + "Ausnutzung: U" + Sub("1") + " = U" + Sub("3") +
                                     " = (" + Sum(1, 3) + ")/(" + kRd1 + ") = (150.00" + kDot + "0.7071+60.00" + kDot +
                                     "1.0000)/(555.13" + kDot + "0.7071) = 0.423  <  1  " + kOk + "\n" +
                                     "Ausnutzung: U" + Sub("2") + " = " + Term(2) + "/(" + kRd1 + ") = 200.00" + kDot +
                                     "0.7071/(555.13" + kDot + "0.7071) = 0.360  <  1  " + kOk + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Strebe 1:  U" + Sub("1") + " = U" + Sub("1,KT") + " + U" + Sub("1,T") +
                                     " = 0.360 + 0.043 = 0.403  <  1  " + kOk + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Strebe 3:  U" + Sub("3") + " = max(U" + Sub("3") + " (ganze Kr\x84" "fte), U" +
                                     Sub("3,KT") + " + U" + Sub("3,T") + ") = max(0.423, 0.385) = 0.423  <  1  " + kOk +
                                     "\n"))
      << printed;
  // Brace 3 is no T joint of its whole force.
  EXPECT_EQ(printed.find("Strebe 3: Berechnung als T-Knoten"), std::string::npos);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = 0.423  <  1  " + kOk + "\n")) << printed;

  EXPECT_EQ(Run(1, &printed), 0);
  EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE), 0.270208, 1e-6);
  EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE + 1), 0.513129, 1e-6);
  EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE + 2), 0.513129, 1e-6);
  EXPECT_NEAR(Value(1, RESULT_U_TOTAL), 0.513129, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("2") + " = U" + Sub("3") + " = (" + Sum(2, 3) + ")/(" + kRd1 +
                                     ") = (200.00" + kDot + "0.7071+60.00" + kDot + "1.0000)/(555.13" + kDot +
                                     "0.7071) = 0.513  <  1  " + kOk + "\n"))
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
//   V beside brace 1: Vz = 0 - 150·0.70711·0.70711 = -75, Vy =
//   -(-150)·0.70711·0.70711 = 75 (the face holds back what brace 1 pushes
//   across), √(75² + 75²) = 106.07 kN.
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
            Gap_Shear_Line(1, "-75.00", "75.00") + Gap_Shear_Line(2, c.Vz, c.Vy) +
            Gap_Parts_Lines("-1006.07", c.Vz, c.Vy,
                            "(-1006.07/1765.47)\xFD+(" + c.Vz + "/648.90)\xFD+(" + c.Vy + "/648.90)\xFD", c.U_text)))
        << printed;
  }
}

// A spatial KT joint on a box chord has braces 1 and 2 on its face: their
// shear and the chord's shear's part in their plane are carried by the
// walls beside that face (z), the chord's shear's part across, in the
// bisector of the planes, by the flanges (y): each part of the gap's shear
// is checked on the shear area of its direction, the two together by
// (Vz/V_pl,z)² + (Vy/V_pl,y)².
//
// Chord RHS 200 (in the plane) × 100 × 10 S355, sharp corners: A0 = 200·100
// - 180·80 = 5600 mm², A_v,z = 5600·200/300 = 3733.33, A_v,y = 5600·100/300
// = 1866.67 mm²; N_pl,0,Rd = 5600·355 = 1988.00 kN, V_pl,0,z,Rd =
// 3733.33·355/√3 = 765.18 kN, V_pl,0,y,Rd = 1866.67·355/√3 = 382.59 kN.
// Braces 1 and 2 at 45°, φ = 90°: sin θ = cos θ = cos(φ/2) = sin(φ/2) =
// 0.70711.
//   Sections apart: N1 = -400, N2 = +500 kN, N0l = -400, N0r = -1000 kN,
//   V0l = -100, V0r = +350 kN:
//     beside brace 1: N = -400 - 282.84 = -682.84, Vz = -70.71 - 282.84 =
//       -353.55, Vy = -70.71 kN;
//     beside brace 2: N = -1000 + 353.55 = -646.45, Vz = 247.49 - 353.55 =
//       -106.07, Vy = 247.49 kN, which uses more of the chord:
//       (353.553/3733.33)² + (70.711/1866.67)² = 0.008969 + 0.001435 =
//       0.010403 < (106.066/3733.33)² + (247.487/1866.67)² = 0.000807 +
//       0.017578 = 0.018385
//     U = (682.843/1988)² + (106.066/765.182)² + (247.487/382.591)²
//       = 0.117980 + 0.019214 + 0.418444 = 0.555638
//     CIDECT: 0.117980 + 0.5·(0.019214 + 0.418444) = 0.336809
//     brace 2 of S420: the resistances ·0.9, 1789.20, 688.66 and 344.33 kN:
//       (682.843/1789.20)² + (106.066/688.663)² + (247.487/344.332)²
//       = 0.145654 + 0.023721 + 0.516597 = 0.685973
//   The chord's shear in the bisector: N1 = -800, N2 = +800 kN, V0l = V0r =
//   400 kN, N0l = N0r = 0: N = ∓565.69, Vz = 282.84 - 565.69 = -282.84,
//   Vy = 282.84 kN on both sides;
//     U = (565.685/1988)² + (282.843/765.182)² + (282.843/382.591)²
//       = 0.080969 + 0.136635 + 0.546539 = 0.764142
// (Before, braces 1 and 2 leaned out of the joint's plane as on a tube and
// the chord's shear stayed in it: 0.562043, CIDECT 0.340011, S420
// 0.693880, and 1.174046 for the second.)
TEST_F(KtJoint, ABoxChordCarriesTheGapsShearOnTheWallsBesideEachFace) {
  const std::string sides = Box_Gap_Shear_Line(1, "-353.55", "-70.71") + Box_Gap_Shear_Line(2, "-106.07", "247.49");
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
      {"sections apart", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, false, false, 0.555638,
       sides + Gap_Parts_Lines("-682.84", "-106.07", "247.49",
                               "(-682.84/1988.00)\xFD+(-106.07/765.18)\xFD+(247.49/382.59)\xFD", "0.556")},
      {"CIDECT", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, true, false, 0.336809,
       sides + Gap_Parts_Lines("-682.84", "-106.07", "247.49",
                               "(-682.84/1988.00)\xFD+" + half + "(-106.07/765.18)\xFD+" + half +
                                   "(247.49/382.59)\xFD",
                               "0.337", "", half)},
      {"a brace above S355", -400e3, 500e3, -400e3, -1000e3, -100e3, 350e3, false, true, 0.685973,
       sides + Gap_Parts_Lines("-682.84", "-106.07", "247.49",
                               "(-682.84/1789.20)\xFD+(-106.07/688.66)\xFD+(247.49/344.33)\xFD", "0.686",
                               reduced)},
      {"the chord's shear in the bisector", -800e3, 800e3, 0, 0, 400e3, 400e3, false, false, 0.764142, ""},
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
  // × 5 at 45°, brace 3 60 × 60 × 4 at 90°, all S355, gap 140 mm (40 mm
  // beside brace 3 on either side: g/b0 = 0.267 >= 0.5·(1 - β) = 0.256),
  // γM5 1.0, k_n 1 (chord in tension), γ = 150/16 = 9.375, √γ = 3.06186:
  //   β = (80+80+60+80+80+60)/(6·150) = 440/900 = 0.48889,
  //   N1,Rd·sin θ1 = 8.9·1·355·8²·3.06186·0.48889 = 302.687 kN
  //   (N1,Rd = 428.06 kN); the plain K joint's 320/600 gives 466.98 kN.
  // N1 -150, N2 +200, N3 -60 kN: braces 1 and 3 push n_D = 106.066 + 60 =
  // 166.066 kN, brace 2 pulls n_Z = 141.421 kN:
  //   the whole forces: U1 = U3 = 166.066/302.687 = 0.548639, U2 =
  //   141.421/302.687 = 0.467219;
  //   by the shares (braces 1 and 3 keep 0.851597 of their forces): brace 1's
  //   rest 22.260 kN as a T joint (Table 7.11, β = η = 0.53333, k_n 1):
  //   355·64/(0.46667·sin 45°)·(2·0.53333/sin 45° + 4·0.46667^0.5) =
  //   292.002 kN, U1 = 0.467219 + 0.076234 = 0.543453; brace 3's 8.904 kN
  //   (β = η = 0.4): 355·64/0.6·(0.8 + 4·√0.6) = 147.619 kN, U3 = 0.467219
  //   + 0.060319 = 0.527538; each brace the larger: U1 = U3 = 0.548639.
  // Brace 3 in the KT joint's other modes with its whole force
  // (α = 1/√(1 + 4·140²/(3·8²)) = 0.049427, A_v = (2·200 + 0.049427·150)·8
  // = 3259.3 mm²):
  //   chord shear 355·3259.3/√3 = 668.04 kN, U = 0.090;
  //   brace failure, b_eff = 10/18.75·(355·8)/(355·4)·60 = 64 > 60 → 60:
  //     355·4·(2·60 - 16 + 60 + 60) = 318.08 kN, U = 0.188632;
  //   punching (β 0.48889 < 1 - 1/γ), b_e,p = 10/18.75·60 = 32:
  //     355·8/√3·(120 + 60 + 32) = 347.61 kN, U = 0.172607.
  // The face of braces 1 and 3 governs: 0.549.
  Test_Proof_Run.work = Joint(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS);
  JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
  g->chord = Computed(Box(200, 150, 8, GRADE_S355));
  for (int k = 0; k < 2; ++k) g->braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
  g->braces[2].profile = Computed(Box(60, 60, 4, GRADE_S355));
  g->beta = 220.0 / 450;
  g->eta = 80.0 / 150;
  g->gap = 140;
  Set_Loads({{-150e3, 200e3, -60e3}});
  g->eccentricity = (80 / std::sqrt(0.5) + 140) * 0.5 - 100;  // as the data check derives it
  Test_Proof_Run.work.noEccentricityMoment = 1;

  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_EQ(Test_Proof_Run.work.results[0].validityViolated, 0);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE), 0.548639, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 1), 0.467219, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + 2), 0.548639, 1e-6);
  EXPECT_NEAR(Value(0, RESULT_U_SIDE_WALL + 2), 60e3 / 668.04e3, 1e-4);
  EXPECT_NEAR(Value(0, RESULT_U_BRACE + 2), 60e3 / 318.08e3, 1e-5);
  EXPECT_NEAR(Value(0, RESULT_U_PUNCHING + 2), 60e3 / 347.61e3, 1e-5);
  EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 0.548639, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_KT-Knoten:\n" + kHeading +
                                     "Tragf\x84higkeit: N" + Sub("1,Rd") + " = 8.9" + kDot + "k" +
                                     Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD" +
                                     kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("1") + kDot +
                                     "\xBB / \xC0" + Sub("M5") + " = 428.06 kN\n" +
                                     "Ausnutzung: U" + Sub("1") + " = U" + Sub("3") + " = (" + Sum(1, 3) + ")/(" + kRd1 +
                                     ") = (150.00" + kDot + "0.7071+60.00" + kDot + "1.0000)/(428.06" +
                                     kDot + "0.7071) = 0.549  <  1  " + kOk + "\n"))
      << printed;
  // The gaps beside brace 3 as the range of validity prints them in
  // detail.
  Test_Proof_Run.work.print.resultMode = 2;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "Streben 1-3: g = 40.00 mm > t" + Sub("1") + "+t" + Sub("3") + " = 9.0 mm  " + kOk +
                                     "\nStreben 3-2: g = 40.00 mm > t" + Sub("3") + "+t" + Sub("2") + " = 9.0 mm  " + kOk +
                                     "\n"))
      << printed;
}

// Everything below in a namespace of its own: the test programs compile
// their files together, in batches.
namespace kt_joint_proofs {

// One brace as the user gives it: its angle and force.
struct BraceInput {
  double angle, N;
};

// A spatial KT joint, φ = 90°: chord RHS 200 (in the plane) × 100 × 12.5,
// braces RHS 80 × 80 × 5 (brace 3 at 90° in the other plane), all S355,
// gap 40 mm, its sections checked elastically.  Brace a is entered as
// brace 1 and b as brace 2, or the other way round (mirrored): the chord's
// ends change places and its shears their signs with them.  The chord is
// in equilibrium: along it N0 beside b = N0 beside a + N_a·cos θa -
// N_b·cos θb; across the plane brace 3 (in the other plane, on the other
// side) holds the braces of the first, N3 = N_a·sin θa + N_b·sin θb, and
// in the bisector V0 beside b = V0 beside a (0) + (N_a·sin θa + N_b·sin θb
// + N3)·cos 45°, taken from the left to the right end.
struct SpatialKt {
  BraceInput a, b;
  double N0_a, M0;
  bool moment;  // the eccentricity moment on
};

class KtJointProof : public ProofTest {
 protected:
  void Enter(const SpatialKt& in, bool mirrored) {
    Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 100, 12.5, GRADE_S355)), 1);
    const BraceInput& first = mirrored ? in.b : in.a;
    const BraceInput& second = mirrored ? in.a : in.b;
    const ProfileRecord brace = Computed(Box(80, 80, 5, GRADE_S355));
    Brace(0, brace, first.angle);
    Brace(1, brace, second.angle);
    Brace(2, brace, 90);
    JointGeometryRecord& g = joint_.geometry;
    g.gap = 40;
    g.spatial = 1;
    g.spatialAngle = 90;
    g.avoidEccentricity = 0;
    joint_.noEccentricityMoment = in.moment ? 0 : 1;
    joint_.checkSections = 1;
    joint_.sectionMethod = 0;
    auto deg = [](double a) { return a * M_PI / 180.0; };
    const double across = in.a.N * std::sin(deg(in.a.angle)) + in.b.N * std::sin(deg(in.b.angle));
    const double N0_b = in.N0_a + in.a.N * std::cos(deg(in.a.angle)) - in.b.N * std::cos(deg(in.b.angle));
    const double V0_b = 2.0 * across * std::cos(M_PI / 4);
    LoadCaseRow& l = joint_.loads[0];
    l.N1 = first.N, l.N2 = second.N, l.N3 = across;
    l.N0l = mirrored ? N0_b : in.N0_a, l.N0r = mirrored ? in.N0_a : N0_b;
    l.V0l = mirrored ? -V0_b : 0.0, l.V0r = mirrored ? 0.0 : V0_b;
    l.M0l = l.M0r = in.M0;
  }
};

// The shear of braces 1 and 2 between them, on the walls beside their
// face, is the same whichever end it is taken from; the flanges carry the
// chord's shear's part across, which brace 3 between the sections changes
// by its force.  Braces a -300 kN and b +100 kN at 45°: N3 = -212.13 +
// 70.71 = -141.42 kN, V0 beside b = 2·(-141.42)·0.70711 = -200 kN:
//   beside brace 1 (a) from the left: Vz = 0 + (-300)·0.70711 = -212.13,
//     Vy = 0·0.70711 = 0;
//   beside brace 2 (b) from the right: Vz = -200·0.70711 - 100·0.70711 =
//     -212.13, Vy = -200·0.70711 = -141.42 kN = N3.
// Mirrored, b stands first with V0 = +200 kN at its end: b from the left
// Vz = 141.42 + 70.71 = 212.13, Vy = 141.42; a from the right Vz =
// -(-300)·0.70711 = 212.13, Vy = 0.
// (Before, braces 1 and 2 leaned out of the joint's plane as on a tube:
// with b at +300 kN, Vz = -150, Vy = 150 kN on both sides.)
TEST_F(KtJointProof, TheShearOfBraces1And2IsTheSameFromEitherEndAndBrace3ChangesTheOneAcross) {
  const SpatialKt joint = {{45, -300e3}, {45, 100e3}, -500e3, 0, false};
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "b entered first" : "a entered first");
    Enter(joint, mirrored);
    const std::string p = Detailed_Proof();
    const std::string z = mirrored ? "212.13" : "-212.13";
    EXPECT_TRUE(Has_Lines(p, Box_Gap_Shear_Line(1, z, mirrored ? "141.42" : "0.00") +
                                 Box_Gap_Shear_Line(2, z, mirrored ? "0.00" : "-141.42")))
        << p;
    const ChordNodeRecord& node = joint_.results[0].node;
    EXPECT_NEAR(node.section[CHORD_INNER].Vz, node.section[CHORD_INNER + 1].Vz, 1e-6);
    EXPECT_NEAR(node.section[CHORD_INNER].Vy - node.section[CHORD_INNER + 1].Vy, 141.421356e3, 1e-3);
  }
}

// A section whose chord end carries nothing takes one brace's force alone:
// its shear stays on the walls beside the face it stands on and its moment
// in its plane, about y.  Braces a -300 kN and b +100 kN at 45°, M0 = 0,
// N0 = 0 beside a, the eccentricity moment on:
//   e = (80/(2·sin 45°)·2 + 40)·sin² 45°/sin 90° - 100 = 153.137·0.5 - 100
//     = -23.4315 mm;
//   H = 300·0.70711 + 100·0.70711 = 282.843 kN;
//   beside a, from its end: V_z = 0 + (-300)·0.70711 = -212.132 kN, V_y =
//   0; M_y = e·(H/2 + N_a·cos θa) = -0.0234315·(141.421 - 212.132) =
//   1.65685 kNm, M_z = 0.
// Mirrored, b stands first and a is passed from the right end: the shear
// changes its sign, the moment keeps its (-H·e/2 + e·N_a·cos θa with H =
// -282.843 kN).  (Before, both leaned from the joint's plane by 45° as on a
// tube: V_z = -150, V_y = 150 kN, M_y = M_z = 1.17157 kNm.)
TEST_F(KtJointProof, AShearAloneOfOneBraceStaysOnTheWallsBesideItsFaceAsItsMomentStaysInItsPlane) {
  const SpatialKt joint = {{45, -300e3}, {45, 100e3}, 0, 0, true};
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "b entered first" : "a entered first");
    Enter(joint, mirrored);
    Detailed_Proof();
    const ChordSectionForces& a = joint_.results[0].node.section[CHORD_INNER + (mirrored ? 1 : 0)];
    const double sign = mirrored ? -1.0 : 1.0;
    EXPECT_NEAR(a.Vz, sign * -212.132034e3, 1e-3);
    EXPECT_EQ(a.Vy, 0.0);
    EXPECT_NEAR(a.M, 1.65685e6, 20.0);
    EXPECT_EQ(a.Mz, 0.0);
  }
  // The elastic check's reading of a box bent in its diagonal plane with
  // the shear of that plane, V_z and V_y of opposite signs, against the
  // same shears of one sign, which add where the bending stresses peak:
  // RHS 200 × 200 × 10 of S355, M_y = M_z = 60 kNm, V_z = 400 kN.
  ProfileRecord box = Box(200, 200, 10, GRADE_S355);
  ASSERT_EQ(Calc_Profile_Section_Values(&box, nullptr, 0, ""), 0);
  double U[2];
  for (int k = 0; k < 2; ++k) {
    double Us = 0, Uc = 0, smax = 0, smin = 0, tau = 0, sv = 0, Mpl = 0;
    Check_Section_Elastic(&box, 1.0, 0, 0, 1, 0, 0.0, 60.0, 60.0, k ? 400.0 : -400.0, 400.0, 0, 0, 0, &U[k], &Us, &Uc,
                          &smax, &smin, &tau, &sv, &Mpl, nullptr, 0, nullptr);
  }
  EXPECT_LT(U[0], U[1] - 0.2);  // V_y against V_z: the diagonal plane's own shear
}

// The section check of the box chord under N, M_y, V_z and V_y adds the
// stresses of the shears where they meet in the chord, in either order of
// the braces.  Braces a -300 kN at 45°, b +200 kN at 60°, M0 = -30 kNm at
// both ends, N0 = 0 beside a, the eccentricity moment on:
//   N3 = -212.132 + 173.205 = -38.927 kN, N0 beside b = -212.132 - 100 =
//   -312.132 kN, V0 beside b = 2·(-38.927)·0.70711 = -55.051 kN;
//   e = (80/(2·sin 45°) + 80/(2·sin 60°) + 40)·sin 45°·sin 60°/sin 105°
//     - 100 = 142.7566·0.633975 - 100 = -9.49596 mm;
//   H = 300·0.70711 + 200·0.5 = 312.132 kN, H·e/2 = -1.48200 kNm to the
//   left end, all about y (braces 1 and 2 stand on the box's face);
//   beside a, from the left: N = -212.132 kN, M_y = -30 - 1.48200 +
//   (-0.0094960)·(-212.132) = -29.46760 kNm, V_z = -212.132, V_y = 0;
//   beside b, from the right: N = -312.132 + 100 = -212.132 kN, M_y = -30 +
//   1.48200 + (-0.0094960)·100 = -29.46760 kNm, V_z = -55.051·0.70711 -
//   173.205 = -212.132 kN, V_y = -55.051·0.70711 = -38.927 kN, which uses
//   the chord more.
// The elastic check: σ of the section (A = 6875 mm², I_y = 33 170 572.9
// mm⁴, z away from the braces, σ = N/A + M_y·z/I_y), τ of the closed
// centre line (I_y = 2·12.5·187.5³/12 + 2·87.5·12.5·93.75² = 32 958 984.4,
// I_z = 2·12.5·87.5³/12 + 2·187.5·12.5·43.75² = 10 367 838.5 mm⁴).  V_z and
// V_y of one sign meet at a corner of the flange far from the braces,
// which M_y < 0 presses: at y = 50 mm of its outer face (centre line 43.75
// mm):
//   σ = -30.856 - 29.46760·10⁶·100/33 170 572.9 = -30.856 - 88.837 =
//     -119.692 N/mm²,
//   τ = 212 132·93.75·43.75/32 958 984.4 + 38 927·93.75·43.75/
//     10 367 838.5 = 26.399 + 15.400 = 41.798 N/mm²,
//   σ_v = (119.692² + 3·41.798²)^½ = 139.884 N/mm², U = 139.884/355 =
//   0.394039 (at y = 40: 136.44, at y = 0: 124.13; beside a 128.13).
// Mirrored, the section beside b is taken from the left (V_z = 212.132,
// V_y = 38.927 kN): the same stresses at the mirrored corner.  (Before,
// the moment and shear of braces 1 and 2 leaned out of the joint's plane
// as on a tube: 0.516585.)
TEST_F(KtJointProof, TheSectionCheckMeetsTheShearsWhereTheyMeetInTheChord) {
  const SpatialKt joint = {{45, -300e3}, {60, 200e3}, 0, -30e6, true};
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "b entered first" : "a entered first");
    Enter(joint, mirrored);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.394039, 2e-6) << p;
    EXPECT_NE(p.find(Box_Gap_Shear_Line(mirrored ? 1 : 2, mirrored ? "212.13" : "-212.13",
                                        mirrored ? "38.93" : "-38.93")),
              std::string::npos)
        << p;
  }
}

// Braces 1 and 2 of a KT joint are proved at the angles entered.  Chord
// RHS 200 × 200 × 8, braces 1 and 2 RHS 100 × 100 × 6.3 at 80°, brace 3
// RHS 80 × 80 × 5 at 90°, all S355, gap 100 mm, γM5 1.0; N1 = -180, N2 =
// +180, N3 = -50 kN, the chord in tension (N0,l = +300 kN, N0,r in
// equilibrium 300 - 2·180·cos 80° = 237.49 kN), so k_n = 1:
//   e = (2·100/(2·sin 80°) + 100)·sin² 80°/sin 160° - 100
//     = 201.5427·0.969846/0.342020 - 100 = 471.50 mm, e/h0 = 2.36 > 0.25:
//     braces 1 and 2 first as T joints (Table 7.10, β = 100/200 = 0.5):
//   N1,Rd = 355·8²/((1 - 0.5)·sin 80°)·(2·0.5/sin 80° + 4·0.5^½)
//         = 46140.19·(1.015427 + 2.828427) = 177359.2 N,
//   U1 = 180/177.3592 = 1.014890 > 1: the joint fails.  Taken at 75° it
//   was 181760.0 N and U1 = 0.990 ("Nachweis erbracht").
//   Brace 3 stands between them: it is a T joint too (β 0.4): 22720/0.6·
//   (0.8 + 4·0.6^½) = 147618.9 N, U3 = 50/147.6189 = 0.338710.
//   The KT joint's face by the sign groups, braces 1 and 3 pushing (β =
//   (4·100 + 2·80)/(6·200) = 0.466667): N1,Rd = 8.9·12.5^½·355·64·
//   0.466667/sin 80° = 338772.9 N, U1 = U3 = (180·0.984808 + 50·1)/
//   (338.7729·0.984808) = 0.681198, brace 3's larger.
TEST_F(KtJointProof, BracesOneAndTwoAreProvedAtTheAnglesEntered) {
  Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 6.3, GRADE_S355)), 80, 100);
  Brace(2, Computed(Box(80, 80, 5, GRADE_S355)), 90);
  joint_.geometry.avoidEccentricity = 0;
  Balanced_Loads(0, 300e3, -180e3, 180e3, -50e3);
  const std::string p = Detailed_Proof();
  EXPECT_NE(p.find("KT-Knoten: Knotenexzentrizit\x84t e = 471.50 mm\n"), std::string::npos) << p;
  EXPECT_EQ(p.find("Winkel \xB0"), std::string::npos) << p;  // no angle taken in place of one given
  const std::string face = "Tragf\x84higkeit: N" + Sub("1,Rd") + " = k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" +
                           Sub("0") + "\xFD/((1-\xBB)" + kDot + "sin\xB0" + Sub("1") + ")" + kDot + "(2" + kDot +
                           "\xBB/sin\xB0" + Sub("1") + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr) / \xC0" + Sub("M5") +
                           " = 177.36 kN\n";
  EXPECT_TRUE(Has_Lines(p, face + "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                               " = 180.00/177.36 = 1.015  >  1  " + kNotOk + "\n"))
      << p;
  const double* v = joint_.results[0].value;
  EXPECT_NE(p.find(" = 147.62 kN\n"), std::string::npos) << p;
  EXPECT_NE(p.find("= 50.00/147.62 = 0.339  <  1  "), std::string::npos) << p;
  EXPECT_NEAR(v[RESULT_U_CHORD_FACE + 2], 0.681198, 1e-6);
  EXPECT_NEAR(v[RESULT_U_TOTAL], 1.014890, 1e-6);
  EXPECT_NE(p.find("= (180.00" + kDot + "0.9848+50.00" + kDot + "1.0000)/(338.77" + kDot + "0.9848) = 0.681  <  1  "),
            std::string::npos)
      << p;
  EXPECT_NE(p.find(kCapacityFailed), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

}  // namespace kt_joint_proofs
