// Spatial joints verified plane by plane, end to end: a spatial KT joint's
// braces 1 and 2 as the K joint of their plane (the balanced shares by the
// K formulas, the rest as T or Y joints, braces of one sign or a brace
// without force as T joints), brace 3 as the T joint of its own plane with
// its whole force, then µ; on box and tube chords, by EN 1993-1-8 and by
// the CIDECT formulas, braces 1 and 2 entered in either order.  And a
// spatial K joint takes its braces' angles as the plane K joint does: at
// most 90°, so that no braces are proved that run into each other above
// the chord face.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

namespace spatial_joint_planes_test {

// "Strebe n:  U_n = U_n,K + U_n,T = <numbers>" of a brace whose force the
// K joint and a T joint share.
std::string Share_Sum_Line(int n, const std::string& numbers) {
  const std::string i = std::to_string(n);
  return "Strebe " + i + ":  U" + Sub(i) + " = U" + Sub(i + ",K") + " + U" + Sub(i + ",T") + " = " + numbers + "\n";
}

const std::string kPlanes = "r\x84umlicher KT-Knoten: Berechnung der Streben 1 und 2 als K-Knoten ihrer Ebene, "
                            "Strebe 3 als T-Knoten ihrer eigenen Ebene\n";

class SpatialJointPlanes : public ProofTest {
 protected:
  // The spatial KT joint of the tests, φ = 90°, S355, braces 1 and 2 at
  // 45°, brace 3 at 90°: on the box chord RHS 200 × 200 × 8 braces RHS 100
  // × 100 × 5 with a gap of 100 mm, brace 3 the same; on the tube chord CHS
  // 219.1 × 8 braces CHS 88.9 × 5 with a gap of 150 mm, brace 3 d3 × t3.
  void Spatial_KT(bool box, double d3 = 0, double t3 = 0) {
    if (box) {
      Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, 100);
      Brace(2, Computed(Box(100, 100, 5, GRADE_S355)), 90);
    } else {
      Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 150);
      Brace(2, Computed(Tube(d3, t3, GRADE_S355)), 90);
    }
    joint_.geometry.avoidEccentricity = 0;
    joint_.geometry.spatial = 1;
    joint_.geometry.spatialAngle = 90;
  }
  double Value(int field) const { return joint_.results[0].value[field]; }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// One spatial KT joint (φ = 90°, braces 1 and 2 alike at 45°, brace 3 at
// 90° on the other face) as the user enters it: the forces, the chord's
// ends and the utilisations worked by hand, brace by brace, as entered.
struct SpatialKt {
  const char* what;
  bool box, cidect;
  double d3, t3;             // brace 3 of a tube chord (d × t)
  double N1, N2, N3;         // kN
  double N0l, N0r;           // kN
  double U1, U2, U3;         // after the division by µ
  std::string lines;         // printed where not empty (braces as entered)
};

// S355 throughout, γM5 = 1.0, eccentricity moments off.
//
// Box: chord RHS 200 × 200 × 8 (sharp corners, A0 = 6144 mm²), braces RHS
// 100 × 100 × 5, gap 100 mm (e = 20.71 mm, e/h0 = 0.104), N0 = -300 kN at
// both ends; N1 -350, N2 +150, N3 +141.42 kN:
//   β = (100+100+100+100)/(4·200) = 0.5 of braces 1 and 2, γ = 12.5; the
//   gap beside brace 1, N = -300 - 350·0.707107 = -547.487 kN, the most
//   compressed section;
//   EN (Tables 7.10, 7.11): n = 547.487/(6144·355) = 0.251, k_n = 1.3 -
//   0.4·0.251/0.5 > 1: k_n = 1;
//     brace 1 balances 150 kN of brace 2 (150·sin 45° = 106.066 kN), its
//     rest -200 kN is a Y joint;
//     K joint: N1,Rd = 8.9·355·8²·√12.5/sin 45°·0.5 = 505.520 kN;
//     Y joint: 355·8²/(0.5·sin 45°)·(2·0.5/sin 45° + 4·√0.5) = 272.640 kN;
//     U1 = 150/505.520 + 200/272.640 = 0.296724 + 0.733568 = 1.030292,
//     divided by µ = 0.9: 1.144769; U2 = 150/505.520/0.9 = 0.329694;
//     brace 3, the T joint of its plane (β = 0.5): 355·8²/0.5·(1 + 4·√0.5)
//     = 173.964 kN, U3 = 141.42/173.964/0.9 = 0.903253.
//   CIDECT (µ = 1): n = -0.251012;
//     K joint: Q_u = 14·0.5·12.5^0.3 = 14.933825, Q_f = (1 - 0.251012)^0.25
//     = 0.930291, N1,Rd = 14.933825·0.930291·22720/sin 45° = 446.389 kN;
//     Y joint: Q_u = 2·0.5/(0.5·sin 45°) + 4/√0.5 = 8.485281, Q_f = (1 -
//     0.251012)^(0.6 - 0.5·0.5) = 0.903787, N1,Rd = 246.409 kN;
//     U1 = 150/446.389 + 200/246.409 = 0.336030 + 0.811660 = 1.147690,
//     U2 = 0.336030;
//     brace 3: Q_u = 2·0.5/0.5 + 4/√0.5 = 7.656854, N3,Rd = 7.656854·
//     0.903787·22720 = 157.226 kN, U3 = 141.42/157.226 = 0.899468.
// Before, brace 3's pull "balanced" brace 1's push on the face of braces 1
// and 2 (EN 0.903, CIDECT 0.899: the joint passed).
//
// Tube: chord CHS 219.1 × 8 (A0 = 5305.52 mm², γ = 13.69375, γ^0.2 =
// 1.687736), braces 1 and 2 CHS 88.9 × 5 (β = 88.9/219.1 = 0.405751, β² =
// 0.164634), gap 150 mm (k_g = 1.688036), brace 3 at 90°; EN Table 7.2:
//   K joint N_Rd = k_g·k_p·355·8²/sin 45°·(1.8 + 10.2·0.405751) = k_p·
//   322.102 kN, Y joint at 45° γ^0.2·k_p·22720/sin 45°·(2.8 + 14.2·β²) =
//   k_p·278.615 kN, T joint of 88.9 × 5 at 90° k_p·197.011 kN, of 114.3 ×
//   6.3 (β = 0.521680) k_p·255.554 kN.
//   N1 -265, N2 +100, N3 +116.67 kN, the chord's prestress -300 kN (the
//   left end -300, the right end -300 + (N1 - N2)·cos 45°): n_p = 300/
//   (5305.52·0.355) = 0.159282, k_p = 1 - 0.3·0.159282·1.159282 =
//   0.944604: brace 1 keeps 100 kN in the K joint, its rest -165 kN is a
//   Y joint: U1 = (100/304.259 + 165/263.181)/0.9 = (0.328667 + 0.626945)/
//   0.9 = 1.061791; U2 = 100/304.259/0.9 = 0.365186; U3 = 116.67/186.097/
//   0.9 = 0.696589 (before 0.968).
//   The chord without force, k_p = 1:
//   N1 -285, N2 0, N3 +100 kN: brace 1 alone, a Y joint, U1 = 285/
//   278.615/0.9 = 1.136573; U3 = 100/197.011/0.9 = 0.563985.
//   N1 -180, N2 +281.82, N3 -72 kN: brace 2 keeps 180 kN in the K joint,
//   its rest 101.82 kN is a Y joint: U2 = (180/322.102 + 101.82/278.615)/
//   0.9 = (0.558829 + 0.365451)/0.9 = 1.026977; U1 = 180/322.102/0.9 =
//   0.620921; U3 = 72/197.011/0.9 = 0.406069 (before 0.972).
//   Brace 3 114.3 × 6.3: N1 -250, N2 +250, N3 -265.8 kN: the K joint
//   balances, U1 = U2 = 250/322.102/0.9 = 0.862391; U3 = 265.8/255.554/
//   0.9 = 1.155661 (before 2.025: brace 3's push added to brace 1's).
//   N1 = N2 = -289.8, N3 +204.9 kN: braces 1 and 2 push, each a Y joint,
//   U1 = U2 = 289.8/278.615/0.9 = 1.155716; U3 = 204.9/255.554/0.9 =
//   0.890876 (before 1.875).
//   CIDECT (µ = 1), N1 -300, N2 0, N3 +150 kN, the chord's ends without
//   force: the gap beside brace 1 carries -300·cos 45° = -212.132 kN, n =
//   -212.132/(5305.52·0.355) = -0.112629, C1 = 0.45 - 0.25·0.405751 =
//   0.348562, Q_f = 0.887371^0.348562 = 0.959205, Q_u = 2.6·(1 + 6.8·
//   0.164634)·1.687736 = 9.300647: brace 1 alone, N1,Rd = 9.300647·
//   0.959205·22720/sin 45° = 286.647 kN, U1 = 300/286.647 = 1.046582;
//   brace 3 N3,Rd = 9.300647·0.959205·22720 = 202.690 kN, U3 = 150/
//   202.690 = 0.740045.
TEST_F(SpatialJointPlanes, ASpatialKtJointVerifiesEachPlaneOnItsOwn) {
  const SpatialKt cases[] = {
      {"box", true, false, 0, 0, -350, 150, 141.42, -300, -300, 1.144769, 0.329694, 0.903253,
       Share_Sum_Line(1, "0.2967 + 0.7336 = 1.030  >  1  " + kNotOk)},
      {"box CIDECT", true, true, 0, 0, -350, 150, 141.42, -300, -300, 1.147690, 0.336030, 0.899468,
       Share_Sum_Line(1, "0.336 + 0.812 = 1.148  >  1  " + kNotOk)},
      // Brace 3 in equilibrium across the chord with braces 1 and 2, N3 =
      // N1·sin θ1 + N2·sin θ2 = (-350 + 150)·0.707107 = -141.42 kN, as the
      // reference of the data file works it: it pushes, and its T joint's
      // chord face takes the same 173.964 kN, U3 = 0.903253.
      {"box, brace 3 in equilibrium", true, false, 0, 0, -350, 150, -141.42, -300, -300, 1.144769, 0.329694,
       0.903253, Share_Sum_Line(1, "0.2967 + 0.7336 = 1.030  >  1  " + kNotOk)},
      {"tube, brace 1 pushes beyond brace 2", false, false, 88.9, 5, -265, 100, 116.67, -300,
       -300 - 365 * std::sqrt(0.5), 1.061791, 0.365186, 0.696589, ""},
      {"tube, brace 2 without force", false, false, 88.9, 5, -285, 0, 100, 0, 0, 1.136573, 0, 0.563985, ""},
      {"tube, brace 2 pulls beyond brace 1", false, false, 88.9, 5, -180, 281.82, -72, 0, 0, 0.620921, 1.026977,
       0.406069, ""},
      {"tube, brace 3 pushes alone", false, false, 114.3, 6.3, -250, 250, -265.8, 0, 0, 0.862391, 0.862391,
       1.155661, ""},
      {"tube, braces 1 and 2 push", false, false, 114.3, 6.3, -289.8, -289.8, 204.9, 0, 0, 1.155716, 1.155716,
       0.890876, ""},
      {"tube CIDECT", false, true, 88.9, 5, -300, 0, 150, 0, 0, 1.046582, 0, 0.740045, ""},
  };
  for (const auto& c : cases) {
    for (const bool mirrored : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (mirrored ? ", braces 1 and 2 exchanged" : ""));
      Spatial_KT(c.box, c.d3, c.t3);
      joint_.useCidect = c.cidect;
      // Mirrored, the chord's ends change places with the braces.
      Loads(0, 0, (mirrored ? c.N2 : c.N1) * 1e3, (mirrored ? c.N1 : c.N2) * 1e3, c.N3 * 1e3);
      Chord_Ends(0, (mirrored ? c.N0r : c.N0l) * 1e3, (mirrored ? c.N0l : c.N0r) * 1e3);
      const std::string p = Detailed_Proof();
      EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + (mirrored ? 1 : 0)), c.U1, 2e-6);
      EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + (mirrored ? 0 : 1)), c.U2, 2e-6);
      EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), c.U3, 2e-6);
      EXPECT_NEAR(joint_.maxUtilisation, std::fmax(std::fmax(c.U1, c.U2), c.U3), 2e-6);
      EXPECT_TRUE(Has(p, kPlanes)) << p;
      EXPECT_FALSE(Has(p, "je Vorzeichen")) << p;
      EXPECT_TRUE(Has(p, "Strebe 3: Berechnung als T-Knoten")) << p;
      EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
      EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
      if (!c.lines.empty() && !mirrored) {
        EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
      }
    }
  }
}

// The data check's line and the total of the EN box joint above: brace
// 1's two parts, 1.030292 divided by µ = 0.9, 1.145.
TEST_F(SpatialJointPlanes, TheTotalOfASpatialKtJointIsItsPlanesDividedByMu) {
  Spatial_KT(true);
  Loads(0, -300e3, -350e3, 150e3, 141.42e3);
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") +
                               ")/(4" + kDot + "b" + Sub("0") + ") = 0.500\n" + kPlanes))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("3") + " = |N" + Sub("3,Ed") + "|/N" + Sub("3,Rd") +
                               " = 141.42/173.96 = 0.813  <  1  " + kOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCEHGesamt\nU" + Sub("Lk1") + " = 1.0303 / \xC6 = 1.145  >  1  " + kNotOk + "\n")) << p;
}

// A spatial K joint takes its braces' angles as the plane K joint does:
// each at 90° at most, with the line that says so.  Braces typed at 90°
// and 90.01°, or 90° and 120°, then stand parallel and are proved as T
// joints (S355, γM5 = 1.0, gap 60 mm, eccentricity moments off); the
// spatial joint divides by µ = 0.9, the plane one not:
//   CHS 219.1 × 8, braces 88.9 × 5, N1 -170, N2 +170 kN, N0 = -300 kN at
//   both ends (the braces at 90° add nothing along the chord: n_p =
//   0.159282, k_p = 0.944604): N_Rd = 1.687736·0.944604·355·8²·(2.8 +
//   14.2·0.164634) = 186.097 kN, U = 170/186.097 = 0.913501, spatial
//   1.015001 (before 0.840, by the K formulas with e/h0 = -3371);
//   RHS 200 × 200 × 8, braces 100 × 100 × 5, N1 -160, N2 +160 kN, N0 =
//   +100 kN (k_n = 1): N_Rd = 355·8²/0.5·(1 + 4·√0.5) = 173.964 kN, U =
//   160/173.964 = 0.919731, spatial 1.021924 (before 0.712);
//   the same RHS, 90° and 120°, N1 -150, N2 +240 kN: U2 = 240/173.964 =
//   1.379598, spatial 1.532887 (before 0.821: e = -390.53 mm, the braces
//   running into each other 104 mm above the face).
// Entered the other way round, the brace typed above 90° is brace 1.
TEST_F(SpatialJointPlanes, ASpatialKJointTakesItsAnglesAsThePlaneKJoint) {
  const struct {
    const char* what;
    bool box;
    double theta_a, theta_b;  // brace a stands at its angle, b is typed above 90°
    double N_a, N_b, N0;      // kN
    const char* typed;        // θ_b as its line prints it, and 90° so
    const char* taken;
    double U;                 // of the plane joint
  } cases[] = {
      {"tube 90/90.01", false, 90, 90.01, -170, 170, -300, "90.01", "90.00", 0.913501},
      {"box 90/90.01", true, 90, 90.01, -160, 160, 100, "90.01", "90.00", 0.919731},
      {"box 90/120", true, 90, 120, -150, 240, 100, "120.0", "90.0", 1.379598},
  };
  const std::string parallel = "Streben parallel (\xB0" + Sub("1") + " + \xB0" + Sub("2") +
                               " = 90.0\xF8 + 90.0\xF8 = 180\xF8)";
  for (const auto& c : cases) {
    for (const int spatial : {0, 1}) {
      for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (spatial ? " spatial" : " plane") + (mirrored ? ", mirrored" : ""));
        if (c.box) {
          Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
          Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 90, 60);
        } else {
          Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
          Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 90, 60);
        }
        JointGeometryRecord& g = joint_.geometry;
        g.avoidEccentricity = 0;
        g.spatial = spatial;
        g.spatialAngle = 90;
        const int b = mirrored ? 0 : 1;  // the position of brace b
        g.braces[1 - b].angle = c.theta_a;
        g.braces[b].angle = c.theta_b;
        Loads(0, c.N0 * 1e3, (mirrored ? c.N_b : c.N_a) * 1e3, (mirrored ? c.N_a : c.N_b) * 1e3);
        const std::string p = Detailed_Proof();
        const std::string n = std::to_string(b + 1);
        EXPECT_TRUE(Has_Lines(p, "Strebe " + n + ": Winkel \xB0" + Sub(n) + " = " + c.typed + "\xF8  \x88  " + c.taken +
                                     "\xF8  " + kPurpleOn + "\xCEH!!" + kColourOff + "\n"))
            << p;
        EXPECT_TRUE(Has_Lines(p, Purple_Line(parallel + ": Achsen ohne Schnittpunkt  \x88  Berechnung als T-Knoten")))
            << p;
        EXPECT_FALSE(Has(p, "Knotenexzentrizit\x84t")) << p;
        const double U = spatial ? c.U / 0.9 : c.U;
        EXPECT_NEAR(joint_.maxUtilisation, U, 2e-6);
        EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + b), U, 2e-6);
        EXPECT_EQ(Has(p, "Nachweis erbracht"), U < 1.0) << p;
      }
    }
  }
}

}  // namespace spatial_joint_planes_test
