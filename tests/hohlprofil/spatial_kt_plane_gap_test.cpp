// The gap of a spatial KT joint's braces 1 and 2 as the K joint of their
// plane takes: the sections beside brace 1 and beside brace 2 with the
// chord's shear's part in that plane, never brace 3, which stands in the
// other plane (its shear and the part across belong to the spatial gap
// section, which takes both planes).  On a box chord by EN 1993-1-8 Table
// 7.12 and by the CIDECT formulas, on a tube in the node's record; the
// braces entered either way round; a plane KT joint keeps brace 3 between
// its sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

namespace spatial_kt_plane_gap_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "Schubkraft V_Ed = max(|V0l,Ed·cos(φ/2)+N1,Ed·sinθ1|, |V0r,Ed·cos(φ/2)-
// N2,Ed·sinθ2|) = max(|left|, |right|) = V kN".
std::string Plane_Shear_Line(const std::string& left, const std::string& right, const std::string& V) {
  return "Schubkraft V" + Sub("Ed") + " = max(|V" + Sub("0l,Ed") + kDot + "cos(\xDA/2)+N" + Sub("1,Ed") + kDot +
         "sin\xB0" + Sub("1") + "|, |V" + Sub("0r,Ed") + kDot + "cos(\xDA/2)-N" + Sub("2,Ed") + kDot + "sin\xB0" +
         Sub("2") + "|) = max(|" + left + "|, |" + right + "|) = " + V + " kN\n";
}

// "Normalkraft N0,gap,Ed = max(|N0l,Ed+N1,Ed·cos(θ1)|, |N0r,Ed+N2,Ed·
// cos(θ2)|) = max(<left in numbers>, <right in numbers>) = max(|-N|,
// |-N|) = N kN" of sections in compression that agree.
std::string Plane_Force_Line(const std::string& numbers, const std::string& N) {
  return "Normalkraft N" + Sub("0,gap,Ed") + " = max(|N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "cos(\xB0" +
         Sub("1") + ")|, |N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")|) = max(" +
         numbers + ") = max(|-" + N + "|, |-" + N + "|) = " + N + " kN\n";
}

class SpatialKtPlaneGap : public ProofTest {
 protected:
  // The spatial KT joint of the tests at φ, its results cleared: on the box
  // chord braces 1 and 2 on its 200 mm face, brace 3 on its 120 mm wall; on
  // the tube chord CHS 219.1 × 8, braces 1 and 2 CHS 88.9 × 5 at 45° with a
  // gap of 150 mm, brace 3 CHS 60.3 × 5 at 90°.  S355 throughout.
  void Spatial_Kt(bool tube, double phi, bool cidect = false) {
    if (tube) {
      Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 150);
      Brace(2, Computed(Tube(60.3, 5, GRADE_S355)), 90);
    } else {
      Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(120, 200, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 64);
      Brace(2, Computed(Box(110, 110, 6, GRADE_S355)), 90);
    }
    joint_.geometry.avoidEccentricity = 0;
    joint_.geometry.spatial = 1;
    joint_.geometry.spatialAngle = phi;
    joint_.useCidect = cidect;
    Renew_Joint_Results(&joint_);
  }
  // The forces of combination 0 (N), with braces 1 and 2 as entered or the
  // joint mirrored about the middle of the chord: braces and ends
  // exchanged, the ends' shears turned (V0l' = -V0r, V0r' = -V0l).
  void Forces(bool mirrored, double N0l, double N0r, double V0l, double V0r, double N1, double N2, double N3) {
    Loads(0, 0, mirrored ? N2 : N1, mirrored ? N1 : N2, N3);
    Chord_Ends(0, mirrored ? N0r : N0l, mirrored ? N0l : N0r);
    joint_.loads[0].V0l = mirrored ? -V0r : V0l;
    joint_.loads[0].V0r = mirrored ? -V0l : V0r;
  }
  double Value(int field) const { return joint_.results[0].value[field]; }
};

}  // namespace

// Chord RHS 120 (in the plane of braces 1 and 2) × 200 × 8 S355, sharp
// corners, A0 = 2·8·(120 + 200 - 16) = 4864 mm²; braces 1 and 2 RHS 80 × 80
// × 5 S355 at 45° on the 200 mm face, gap 64 mm (g/b0 = 0.32 above 0.5·(1 -
// 0.4) = 0.30; e = (64 + 2·40/sin 45°)·sin² 45°/sin 90° - 60 = 28.57 mm,
// e/h0 = 0.238); brace 3 RHS 110 × 110 × 6 S355 at 90° on the 120 mm wall;
// φ = 90°, γM5 = 1.  The chord in the gap of braces 1 and 2, EN 1993-1-8
// Table 7.12:
//   α = [1/(1 + 4·64²/(3·8²))]^½ = [1/86.3333]^½ = 0.107624,
//   A_v = (2·120 + 0.107624·200)·8 = 2092.199 mm²,
//   V_pl,Rd = 355·2092.199/√3 = 428.816 kN,
//   N0,Rd = [(A0 - A_v)·f_y0 + A_v·f_y0·(1 - (V_Ed/V_pl,Rd)²)^½]/γM5.
// Both sections beside braces 1 and 2 carry the chord's shear's part in
// their plane, V0·cos(φ/2) = V0·0.707107, and their own brace's; brace 3
// stands in the other plane.  µ = 0.9 by EN, 1 by CIDECT (the chord's
// utilisation divided by it); the CIDECT route checks the chord in the gap
// alike.
//  A: V0 = 0, N1 = +200, N2 = -200, N3 = +400 kN (brace 3 out of
//     equilibrium with the chord's shear, which the proof leaves to the
//     user), N0,l = -600, N0,r = -600 + (200 + 200)·0.707107 = -317.157 kN:
//     V_Ed = max(|0 + 141.421|, |0 + 141.421|) = 141.421 kN,
//     N0,gap = max(|-600 + 141.421|, |-317.157 - 141.421|) = 458.579 kN,
//     N0,Rd = [2771.801·355 + 2092.199·355·(1 - 0.108764)^½] = 983 989.4 +
//       701 176.7 = 1685.166 kN, U0 = 458.579/1685.166 = 0.272127, /0.9 =
//       0.302363.
//     Before, brace 3 counted in two more sections, V0 + N1·sin θ1 + N3 =
//     541.42 kN > V_pl,Rd: the combination was not determinable.
//     Brace 3 by EN as the T joint of its wall (b0 = 120, β = η = 110/120
//     = 0.916667, in tension, k_n = 1): Table 7.11 between the chord face
//     at β = 0.85, 355·8²/(0.15)·(2·0.916667 + 4·0.15^½) = 512.340 kN, and
//     the side wall, 355·8·(2·110 + 10·8) = 852.000 kN: 512.340 + (0.066667/
//     0.15)·339.660 = 663.300 kN, U3 = 400/663.300/0.9 = 0.670050, which
//     governs the combination (brace failure 834.01 kN, braces 1 and 2 at
//     most 200/385.21/0.9 = 0.577).
//  B: in equilibrium, V0,l = -100, V0,r = +100, N1 = +300, N2 = -100 kN,
//     N3 = (V0,r - V0,l)·sin(φ/2) = 141.421 kN = N1·sin θ1 + N2·sin θ2,
//     N0,l = -600, N0,r = -600 + 400·0.707107 = -317.157 kN:
//     V_Ed = max(|-70.711 + 212.132|, |70.711 + 70.711|) = 141.421 kN (the
//     two sections agree, as they do in equilibrium),
//     N0,gap = max(|-600 + 212.132|, |-317.157 - 70.711|) = 387.868 kN,
//     U0 = 387.868/1685.166 = 0.230166, /0.9 = 0.255740.
//     Before, brace 3's section V0,l + N1·sin θ1 + N3 = 253.55 kN gave
//     N0,Rd = 1583.0 kN, U0 = 0.2450 (the chord's shear whole in the
//     plane would give the sections 112.13 and 170.71 kN, which do not
//     agree though the loads are in equilibrium).
// The spatial gap section takes both planes, each on its own walls
// (A_v,z = 4864·120/320 = 1824 mm², V_pl,z = 373.846 kN beside the face of
// braces 1 and 2; A_v,y = 3040 mm², V_pl,y = 623.076 kN the walls across,
// which carry V0's part across, V0·sin(φ/2), on either side of brace 3;
// N_pl = 4864·355 = 1726.72 kN):
//   A: (458.579/1726.72)² + (141.421/373.846)² + 0 = 0.070532 + 0.143102 =
//      0.213633; CIDECT 0.070532 + 0.5·0.143102 = 0.142083;
//   B: V0,y = ∓70.711 kN, (387.868/1726.72)² + 0.143102 + (70.711/
//      623.076)² = 0.050457 + 0.143102 + 0.012879 = 0.206438; CIDECT
//      0.050457 + 0.5·(0.143102 + 0.012879) = 0.128448.
TEST_F(SpatialKtPlaneGap, TheChordInTheGapOfBraces1And2TakesTheShearOfTheirPlaneAlone) {
  const double s = std::sqrt(0.5);
  const struct Case {
    const char* what;
    double V0l, V0r, N1, N2, N3;
    double U0;
    std::string left, right, numbers, mirrored_numbers, N, U_line;
    std::string Vy, spatial_U[2];  // the spatial gap section's V0,y and U by EN and CIDECT
  } cases[] = {
      {"A: brace 3 out of equilibrium", 0, 0, 200e3, -200e3, 400e3, 0.272127, "141.4", "141.4",
       "|-600.00+200.00" + kDot + "cos(45.00\xF8)|, |-317.16-200.00" + kDot + "cos(45.00\xF8)|",
       "|-317.16-200.00" + kDot + "cos(45.00\xF8)|, |-600.00+200.00" + kDot + "cos(45.00\xF8)|", "458.58",
       "458.58/1685.17 = 0.272", "0.00", {"0.214", "0.142"}},
      {"B: in equilibrium", -100e3, 100e3, 300e3, -100e3, 200e3 * s, 0.230166, "141.4", "141.4",
       "|-600.00+300.00" + kDot + "cos(45.00\xF8)|, |-317.16-100.00" + kDot + "cos(45.00\xF8)|",
       "|-317.16-100.00" + kDot + "cos(45.00\xF8)|, |-600.00+300.00" + kDot + "cos(45.00\xF8)|", "387.87",
       "387.87/1685.17 = 0.230", "70.71", {"0.206", "0.128"}},
  };
  for (const Case& c : cases) {
    for (const bool cidect : {false, true}) {
      for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (cidect ? ", CIDECT" : ", EN") + (mirrored ? ", mirrored" : ""));
        Spatial_Kt(false, 90, cidect);
        Forces(mirrored, -600e3, -600e3 + (c.N1 - c.N2) * s, c.V0l, c.V0r, c.N1, c.N2, c.N3);
        const std::string p = Detailed_Proof();
        const double mu = cidect ? 1.0 : 0.9;
        EXPECT_NEAR(Value(RESULT_U_CHORD_SHEAR), c.U0 / mu, 2e-6);
        const std::string sign = mirrored ? "-" : "";
        EXPECT_TRUE(Has_Lines(p, Plane_Shear_Line(sign + c.left, sign + c.right, "141.4") +
                                     Plane_Force_Line(mirrored ? c.mirrored_numbers : c.numbers, c.N)))
            << p;
        EXPECT_TRUE(Has(p, "] / \xC0" + Sub("M5") + " = 1685.17 kN  mit  A" + Sub("v") + " = 2092.2 mm\xFD,  V" +
                               Sub("Ed") + " = 141.42 kN,  V" + Sub("pl,Rd") + " = 428.82 kN\n"))
            << p;
        EXPECT_TRUE(Has_Lines(p, Ok_Line("Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") +
                                         " = " + c.U_line + "  <  1")))
            << p;
        EXPECT_FALSE(Has(p, "N" + Sub("3,Ed") + kDot + "sin")) << p;
        EXPECT_TRUE(Has(p, "141.42/373.85)\xFD+" + std::string(cidect ? "0.5" + kDot : "") + "(") &&
                    Has(p, c.Vy + "/623.08)\xFD = " + c.spatial_U[cidect] + "  <  1"))
            << p;
        EXPECT_GE(Value(RESULT_U_TOTAL), 0.0);  // determinable
        if (!cidect && c.N3 == 400e3) {
          EXPECT_NEAR(Value(RESULT_U_TOTAL), 0.670050, 2e-6);
          EXPECT_TRUE(Has(p, kPassedJointAlone)) << p;
        }
      }
    }
  }
}

// The node's record of a spatial KT joint: the K joint of braces 1 and 2
// takes two sections, each with its own brace and the ends' part in their
// plane; the spatial gap section keeps both planes.  θ1 = θ2 = 45°, brace 3
// at 90°; N0,l = -500, N0,r = -700, V0,l = +30, V0,r = -20, N1 = -200, N2
// = +150, N3 = -80 kN (sin 45° = cos 45° = 0.707107):
//   gap force: -500 - 141.421 = -641.421, -700 + 106.066 = -593.934 kN,
//     N = -641.421 kN (brace 3 at 90° has no component along the chord);
//   tube, φ = 60° (cos 30° = 0.866025, sin 30° = 0.5):
//     K joint's shear: 30·0.866025 - 141.421 = -115.441, -20·0.866025 -
//       106.066 = -123.387 kN, V = 123.387 kN;
//     spatial gap section, in the bisector and across it: beside brace 1
//       Vz = 30 - 141.421·0.866025 = -92.474, Vy = 141.421·0.5 = 70.711
//       (V 116.414); beside brace 2 Vz = -20 - 106.066·0.866025 =
//       -111.856, Vy = 106.066·0.5 = 53.033 kN (V 123.792), which governs
//       on the tube's like shear areas;
//   box RHS 120 × 200 × 8, φ = 90°:
//     K joint's shear: 30·0.707107 - 141.421 = -120.208, -20·0.707107 -
//       106.066 = -120.208 kN;
//     spatial gap section: the walls beside the face Vz = -120.208 (both),
//       the other walls V0's part across, 30·0.707107 = 21.213 and
//       -20·0.707107 = -14.142 kN on either side of brace 3 (in
//       equilibrium they would differ by its N3), the section beside brace
//       1 governing on A_v,z = 4864·120/320 = 1824 and A_v,y = 3040 mm²:
//       (120.208/1824)² + (21.213/3040)² above (120.208/1824)² +
//       (14.142/3040)².
// Before, the K joint's shear had two more sections past brace 3 (of the
// tube -111.421 - 80 = -191.421 kN).  The mirrored joint gives the same
// magnitudes.  A plane KT joint keeps its four sections, brace 3 between.
TEST_F(SpatialKtPlaneGap, TheNodeFormsTheGapOfBraces1And2WithoutBrace3) {
  const struct Case {
    const char* what;
    bool tube;
    double phi;
    double shear[2], Vz[2], Vy[2];
    int gap;  // the inner section the spatial gap section takes
  } cases[] = {
      {"tube", true, 60, {-115.4406, -123.3865}, {-92.4745, -111.8559}, {70.7107, 53.0330}, 1},
      {"box", false, 90, {-120.2082, -120.2082}, {-120.2082, -120.2082}, {21.2132, -14.1421}, 0},
  };
  for (const Case& c : cases) {
    for (const bool mirrored : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (mirrored ? ", mirrored" : ""));
      Spatial_Kt(c.tube, c.phi);
      Forces(mirrored, -500e3, -700e3, 30e3, -20e3, -200e3, 150e3, -80e3);
      Form_Node(joint_);
      const ChordNodeRecord& node = joint_.results[0].node;
      const GapForce& f = node.gapForce;
      const GapShear& v = node.gapShear;
      ASSERT_EQ(f.count, 2);
      ASSERT_EQ(v.count, 2);
      EXPECT_EQ(f.planes, 1);
      EXPECT_EQ(v.phi, c.phi);
      // Mirrored, the section beside brace 1 is the one beside brace 2 of
      // the joint as entered, its shear turned.
      const int a = mirrored ? 1 : 0, b = 1 - a;
      const double turn = mirrored ? -1.0 : 1.0;
      EXPECT_NEAR(f.section[a] * 0.001, -641.4214, 1e-4);
      EXPECT_NEAR(f.section[b] * 0.001, -593.9340, 1e-4);
      EXPECT_NEAR(f.N * 0.001, -641.4214, 1e-4);
      EXPECT_NEAR(v.section[a] * 0.001, turn * c.shear[0], 1e-4);
      EXPECT_NEAR(v.section[b] * 0.001, turn * c.shear[1], 1e-4);
      EXPECT_NEAR(v.V * 0.001, std::fabs(c.shear[1]), 1e-4);
      // The spatial gap section: both planes, from each side.
      const ChordSectionForces* inner = &node.section[CHORD_INNER];
      for (int k = 0; k < 2; ++k) {
        const int at = mirrored ? 1 - k : k;
        EXPECT_NEAR(inner[at].Vz * 0.001, turn * c.Vz[k], 1e-4) << k;
        EXPECT_NEAR(inner[at].Vy * 0.001, turn * c.Vy[k], 1e-4) << k;
      }
      const int gap = mirrored ? 1 - c.gap : c.gap;
      EXPECT_NEAR(node.gapSection.Vz * 0.001, turn * c.Vz[c.gap], 1e-4);
      EXPECT_NEAR(node.gapSection.Vy * 0.001, turn * c.Vy[c.gap], 1e-4);
      EXPECT_NEAR(node.gapV, std::hypot(inner[gap].Vz, inner[gap].Vy), 1e-6);
      EXPECT_NEAR(node.gapSection.N * 0.001, -641.4214, 1e-4);
    }
  }
  // The tube's joint plane: brace 3 stands between braces 1 and 2 in the
  // gap of 150 mm, and the sections pass it, V0 whole: 30 - 141.421 =
  // -111.421, -111.421 - 80 = -191.421, -20 - 106.066 + 80 = -46.066,
  // -126.066 kN.
  Spatial_Kt(true, 90);
  joint_.geometry.spatial = 0;
  Forces(false, -500e3, -700e3, 30e3, -20e3, -200e3, 150e3, -80e3);
  Form_Node(joint_);
  const GapShear& v = joint_.results[0].node.gapShear;
  ASSERT_EQ(v.count, 4);
  EXPECT_EQ(v.phi, 0.0);
  const double plane[4] = {-111.4214, -191.4214, -46.0660, -126.0660};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(v.section[k] * 0.001, plane[k], 1e-4) << k;
  EXPECT_EQ(joint_.results[0].node.gapForce.count, 4);
}

}  // namespace spatial_kt_plane_gap_test
