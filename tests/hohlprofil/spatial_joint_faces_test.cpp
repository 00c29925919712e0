// Spatial joints on a rectangular chord verified plane by plane, each on
// the face it stands on: that face's width as b0, the other side as h0,
// the walls beside it for the plane's shear, the chord's stress as the
// node forms it; by EN 1993-1-8 and by the CIDECT formulas, the chord
// entered either way round.  A square chord's planes stay one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

namespace spatial_joint_faces_test {

// The chord of the tests: RHS 200 × 120 × 8 S355 with sharp corners
// (A0 = 2·8·(200+120-16) = 4864 mm²), entered with the 120 mm face under
// braces 1 and 2 (h0 = 200 in their plane) or turned (the 200 mm face
// under them); braces RHS 80 × 80 × 5 S355; γM5 = 1, eccentricity moments
// off.  f_y0·t0² = 355·64 = 22720 N.
//
// Table 7.11, chord face, k_n = 1:
//   on the 200 mm face (β = η = 0.4): at 90° 22720/0.6·(0.8 + 4·√0.6) =
//     147.619 kN, at 45° 22720/(0.6·sin 45°)·(0.8/sin 45° + 4·√0.6) =
//     226.510 kN;
//   on the 120 mm face (β = η = 0.666667): at 90° 22720/0.333333·(1.333333
//     + 4·√0.333333) = 248.289 kN.
// Table 7.12, chord face, β = (4·80)/(4·b0): on the 200 mm face 8.9·22720·
//   √12.5·0.4/sin 45° = 404.416 kN, on the 120 mm face 8.9·22720·√7.5·
//   0.666667/sin 45° = 522.099 kN.
// µ: spatial T and K joints on a box chord 0.9; X joints 0.9·(1 + 0.33·
//   N_small/N_large).
class SpatialJointFaces : public ProofTest {
 protected:
  // A spatial joint of `type` on the chord, the 120 mm face under braces
  // 1 and 2 or (turned) the 200 mm one; the braces of K and KT joints at
  // 45° with a gap of 60 mm, the others at 90°.
  void Spatial(int type, int braces, bool turned, bool cidect = false) {
    Start(type, MEMBER_RHS, braces, MEMBER_RHS,
          Computed(turned ? Box(120, 200, 8, GRADE_S355) : Box(200, 120, 8, GRADE_S355)), 1);
    for (int k = 0; k < braces; ++k) {
      const bool leaning = type == JOINT_KN || (type == JOINT_KT && k < 2);
      Brace(k, Computed(Box(80, 80, 5, GRADE_S355)), leaning ? 45 : 90);
    }
    joint_.geometry.gap = 60;
    joint_.geometry.avoidEccentricity = 0;
    joint_.geometry.spatial = 1;
    joint_.geometry.spatialAngle = 90;
    joint_.useCidect = cidect;
  }
  double Value(int field) const { return joint_.results[0].value[field]; }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // The line naming the face a computation stands on.
  static std::string Face_Line(const std::string& type, const std::string& what, const std::string& b0,
                               const std::string& h0) {
    return "r\x84umlicher " + type + "-Knoten  " + kArrow + "  " + what + " auf der Gurtseite b" + Sub("0") + " = " +
           b0 + " mm, h" + Sub("0") + " = " + h0 + " mm\n";
  }
};

// Spatial T joint, N1 = +140 kN, the chord without force: on the 120 mm
// face 140/248.289/0.9 = 0.626511, on the 200 mm face 140/147.619/0.9 =
// 1.053764, which governs whichever way round the chord is entered (before:
// 0.627 "Nachweis erbracht" on the 120 mm face alone, 1.054 turned).
TEST_F(SpatialJointFaces, ASpatialTJointIsVerifiedOnBothFacesOfTheChord) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_TY, 1, turned);
    Loads(0, 0, 140e3);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 1.053764, 2e-6);
    EXPECT_NEAR(joint_.maxUtilisation, 1.053764, 2e-6);
    EXPECT_TRUE(Has_Lines(p, Face_Line("T-/Y", "Ebene 1", turned ? "200.0" : "120.0", turned ? "120.0" : "200.0")))
        << p;
    EXPECT_TRUE(Has_Lines(p, Face_Line("T-/Y", "Ebene 2", turned ? "120.0" : "200.0", turned ? "200.0" : "120.0")))
        << p;
    EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                                 " = 140.00/147.62 = 0.948  <  1  " + kOk + "\n"))
        << p;
    EXPECT_FALSE(Has(p, "nur eine Ebene")) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// The chord compressed, N0 = -800 kN and M0 = 15 kNm at both ends, N1 =
// +100 kN: I_y = (120·200³ - 104·184³)/12 = 26010965 mm⁴, W_el = 260109.7
// mm³, σ0 = 800000/4864 + 15e6/260109.7 = 164.474 + 57.668 = 222.142
// N/mm², n = 0.625751 on both faces (the chord's stress as its moment
// bends it, largest in the corners the faces share):
//   120 mm face: k_n = 1.3 - 0.4·0.625751/0.666667 = 0.924549, U =
//     100/(0.924549·248.289)/0.9 = 0.484028;
//   200 mm face: k_n = 1.3 - 0.4·0.625751/0.4 = 0.674249, N1,Rd = 99.532
//     kN, U = 100/99.532/0.9 = 1.116337 (before 0.484).
TEST_F(SpatialJointFaces, TheSideWallTakesItsOwnChordFactorOfTheSameChordStress) {
  Spatial(JOINT_TY, 1, false);
  Loads(0, -800e3, 100e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 15e6;
  const std::string p = Detailed_Proof();
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 1.116337, 2e-6);
  EXPECT_TRUE(Has(p, "= 1.3 - 0.4" + kDot + "0.62575/0.400 = 0.67425  mit  n = ")) << p;
  EXPECT_TRUE(Has(p, "= 222.14 N/mm\xFD\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                               " = 100.00/99.53 = 1.005  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                               " = 100.00/229.56 = 0.436  <  1  " + kOk + "\n"))
      << p;
}

// Spatial X joint, N1 = -60 kN (brace 1 on the 120 mm face), N2 = -160 kN
// (brace 2 on the 200 mm face), at 90°: µ = 0.9·(1 + 0.33·60/160) =
// 1.011375; U1 = 60/248.289/1.011375 = 0.238936, U2 = 160/147.619/
// 1.011375 = 1.071682 (before 0.637 with brace 2 on the 120 mm face).
// Turned, with the forces exchanged, each brace stands on the same face:
// the same values in exchanged positions.
TEST_F(SpatialJointFaces, ASpatialXJointsSecondBraceStandsOnTheSideWall) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_X, 2, turned);
    Loads(0, 0, turned ? -160e3 : -60e3, turned ? -60e3 : -160e3);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + (turned ? 1 : 0)), 0.238936, 2e-6);
    EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + (turned ? 0 : 1)), 1.071682, 2e-6);
    EXPECT_TRUE(Has_Lines(p, Face_Line("X", "Strebe 2", turned ? "120.0" : "200.0", turned ? "200.0" : "120.0")))
        << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// Spatial K joint, gap 60 mm, the chord's ends without force:
//   N1 = -380, N2 = +380 kN: the gap beside brace 1 carries 2·(-380)·cos
//   45° = -537.401 kN, the chord's most compressed section: σ0 = 537401/
//   4864 = 110.485 N/mm², n = 0.311227;
//     120 mm face: k_n = 1.3 - 0.4·0.311227/0.666667 > 1: 1, U = 380/
//       522.099/0.9 = 0.808702;
//     200 mm face: k_n = 1.3 - 0.4·0.311227/0.4 = 0.988773, N_Rd = 399.876
//       kN, U = 380/399.876/0.9 = 1.055883 (before 0.809: that plane was
//       not checked);
//     section I-I: each plane's shear 380·sin 45° = 268.701 kN on the walls
//       beside its face, A_v,z = 4864·200/320 = 3040 mm² (V_pl = 623.076
//       kN) and A_v,y = 1824 mm² (373.846 kN), N_pl = 1726.72 kN: U =
//       (537.401/1726.72)² + (268.701/623.076)² + (268.701/373.846)² =
//       0.096862 + 0.185975 + 0.516598 = 0.799434, divided by µ: 0.888260
//       (before both planes' 380 kN on one pair of walls: 0.492 or, turned,
//       1.172);
//   N1 = -220 kN, N2 = 0: brace 1 alone as a Y joint; the gap's -311.127
//   kN leaves k_n = 1 on both faces; on the 200 mm face U = 220/226.510/
//   0.9 = 1.079177 (before 0.605).
// Both ways round the same.
TEST_F(SpatialJointFaces, ASpatialKJointVerifiesEachPlaneOnItsFaceAndItsShearOnItsWalls) {
  const struct {
    const char* what;
    double N1, N2, U1, U2, U_gap;
  } cases[] = {
      {"braces balanced", -380e3, 380e3, 1.055883, 1.055883, 0.888260},
      {"brace 2 without force", -220e3, 0, 1.079177, 0, -1},
  };
  for (const auto& c : cases) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (turned ? ", turned" : ""));
      Spatial(JOINT_KN, 2, turned);
      Loads(0, 0, c.N1, c.N2);
      const std::string p = Detailed_Proof();
      EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), c.U1, 2e-6);
      if (c.U2 > 0) {
        EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 1), c.U2, 2e-6);
      }
      if (c.U_gap > 0) {
        EXPECT_NEAR(Value(RESULT_U_JOINT), c.U_gap, 2e-6);
        EXPECT_TRUE(Has_Lines(p, "neben Strebe 1:  V\xCE/I\xCEr" + Sub("0,z,Ed") + " = V\xCE/I\xCEr" + Sub("0,y,Ed") +
                                     " = V" + Sub("0l,Ed") + kDot + "cos(\xDA/2)+N" + Sub("1,Ed") + kDot + "sin(\xB0" +
                                     Sub("1") + ") = -268.70 kN\n"))
            << p;
      }
      EXPECT_TRUE(Has_Lines(p, Face_Line("K-/N", "Ebene 2", turned ? "120.0" : "200.0", turned ? "200.0" : "120.0")))
          << p;
      EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    }
  }
}

// The same joint by CIDECT (µ = 1), N1 = -330, N2 = +330 kN, the chord's
// ends at -600 kN: the gap beside brace 1 carries -600 - 2·330·cos 45° =
// -1066.690 kN (the other -133.310 kN), n = -1066.690/1726.72 = -0.617755
// on both faces;
//   120 mm face: β = 0.666667, γ = 7.5, Q_u = 14·0.666667·7.5^0.3 =
//     17.082647, C1 = max(0.5 - 0.5·β, 0.1) = 0.166667, Q_f =
//     0.382245^0.166667 = 0.851903, N_Rd = 17.082647·0.851903·22720/sin 45°
//     = 467.594 kN, U = 0.705741;
//   200 mm face: β = 0.4, γ = 12.5, Q_u = 14·0.4·12.5^0.3 = 11.947060, C1 =
//     0.3, Q_f = 0.382245^0.3 = 0.749381, N_Rd = 287.665 kN, U = 330/
//     287.665 = 1.147168 (before 0.706).
TEST_F(SpatialJointFaces, ByCidectEachPlaneTakesItsOwnStressFunction) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_KN, 2, turned, true);
    Loads(0, -600e3, -330e3, 330e3);
    Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 1.147168, 2e-6);
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 1.147168, 2e-6);
  }
}

// Spatial KT joint, braces 1 and 2 on the 120 mm face (N1 = -100, N2 =
// +100 kN, the gap's -70.711 kN leaves k_n = 1), brace 3 at 90° on the 200
// mm face: 80 × 80 × 5 with N3 = +140 kN: U3 = 140/147.619/0.9 = 1.053764
// (before 0.681 on the 120 mm face); 110 × 110 × 6 (β = η = 0.55) with N3
// = +180 kN: N3,Rd = 22720/0.45·(1.1 + 4·√0.45) = 191.014 kN, U3 = 180/
// 191.014/0.9 = 1.047045 (before 0.693).
TEST_F(SpatialJointFaces, ASpatialKtJointsBrace3StandsOnTheSideWall) {
  const struct {
    double b3, t3, N3, U3;
  } cases[] = {{80, 5, 140e3, 1.053764}, {110, 6, 180e3, 1.047045}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b3);
    Spatial(JOINT_KT, 3, false);
    Brace(2, Computed(Box(c.b3, c.b3, c.t3, GRADE_S355)), 90);
    Loads(0, 0, -100e3, 100e3, c.N3);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), c.U3, 2e-6);
    EXPECT_TRUE(Has_Lines(p, Face_Line("KT", "Strebe 3", "200.0", "120.0"))) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// Brace 3 of a spatial KT joint longer along the chord than the side wall
// is wide: chord RHS 100 (h0) × 300 × 8 S355, braces 1 and 2 80 × 80 × 5
// at 45° without force, brace 3 RHS 120 (along the chord) × 80 (across)
// × 5 at 90° on the 100 mm wall, N3 = +300 kN.  Its T joint there takes
// the wall as its face: β = 80/100 = 0.8, η = 120/100 = 1.2 (Table 7.11,
// β ≤ 0.85, chord face alone), k_n = 1:
//   N3,Rd = 355·8²/((1 - 0.8)·sin 90°)·(2·1.2/sin 90° + 4·√0.2) = 113600·
//   (2.4 + 1.788854) = 475.854 kN, U3 = 300/475.854/0.9 = 0.700495.
// (Before, the data check refused it: "Gurthöhe h0 = 100.0 mm <
// Strebenhöhe h3 = 120.0 mm".)
TEST_F(SpatialJointFaces, ASpatialKtJointsBrace3StandsOnTheWallByItsWidth) {
  Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(100, 300, 8, GRADE_S355)), 1);
  Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 45);
  Brace(1, Computed(Box(80, 80, 5, GRADE_S355)), 45);
  Brace(2, Computed(Box(120, 80, 5, GRADE_S355)), 90);
  joint_.geometry.gap = 60;
  joint_.geometry.avoidEccentricity = 0;
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  Loads(0, 0, 0, 0, 300e3);
  const std::string p = Detailed_Proof();
  EXPECT_FALSE(Has(p, "Strebenh\x94he")) << p;
  EXPECT_TRUE(Has_Lines(p, Face_Line("KT", "Strebe 3", "100.0", "300.0"))) << p;
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), 0.700495, 2e-6);
}

// The rotation check holds the weld of each brace to each plane's own
// joint utilisation: the brace's copy in the second plane has its section,
// angle, force and throat, so one weld utilisation stands against both.
// Welds checked (S355: f_u = 490, β_w = 0.9, γM2 = 1.25, f_1w,d = 490/
// (0.9·1.25) = 435.556 N/mm², f_2w,d = 0.9·490/1.25 = 352.8 N/mm²), the
// weld of brace RHS 80 × 80 × 5 four fillets 80 long, σ_w = N/ΣA_w, at an
// opening angle ψ: σ_1,w = σ_w·√(2 + cos ψ), σ_2,w = σ_w·sin(ψ/2).
//   K joint, gap 60 mm, N1 = -300, N2 = +300 kN, a = 5 mm: ΣA_w = 1600
//   mm², σ_w = 187.5 N/mm², at the heel (ψ = 45°) U_w = 187.5·1.645329/
//   435.556 = 0.708289 (σ_2,w/f_2w,d = 71.75/352.8 = 0.203).  The gap
//   carries 2·300·cos 45° = 424.264 kN, n = 424264/4864/355 = 0.245705,
//   k_n = 1 on both faces (1.3 - 0.4·0.245705/0.666667 and /0.4 exceed 1):
//     120 mm face (β = 0.666667, γ = 7.5): chord face 300/522.099 =
//       0.574604; chord shear A_v = (2·200 + 120/√76)·8 = 3310.12 mm²,
//       300/959.46; brace b_eff = 80, 355·5·(160 - 20 + 80 + 80) = 532.5
//       kN, 0.563380; punching b_e,p = 53.333, 833.88 kN: U_1 = 0.574604/
//       0.9 = 0.638449;
//     200 mm face (β = 0.4, γ = 12.5): chord face 300/404.416 = 0.741810;
//       shear A_v = (2·120 + 200/√76)·8 = 2103.53 mm², 609.72 kN; brace
//       b_eff = 51.2, 481.38 kN, 0.623209; punching 784.41 kN: U_1 =
//       0.741810/0.9 = 0.824234.
//   The weld 0.708 lies above the 120 mm face's 0.638 and below the 200 mm
//   face's 0.824: it fails the first (before: held to 0.824 alone, "ok",
//   "Nachweis erbracht").  Brace 2 alike.
//   T joint at 90°, N1 = +100 kN, a = 2 mm: ΣA_w = 640 mm², σ_w = 156.25
//   N/mm², U_w = √2·156.25/435.556 = 0.507331; U_1 = 100/248.289/0.9 =
//   0.447508 on the 120 mm face, 100/147.619/0.9 = 0.752689 on the 200 mm
//   face.
// The lines name their plane as the joint check does ("Ebene 1" on the
// face of braces 1 and 2); turned, the same values change planes.  Each
// names the plane's joint utilisation by its plane and prints it as the
// plane's U_j over µ = 0.9 (the line of µ prints 0.900), with the digits
// that recompute the value compared: 0.5746/0.9 = 0.63844 (0.575/0.9
// would give 0.639), 0.742/0.9 = 0.82444, 0.403/0.9 = 0.44778, 0.6774/0.9
// = 0.75267 (0.677/0.9 would give 0.752).  Before, both lines of a brace
// read "U_Lk1,j = 0.638" and "U_Lk1,j = 0.824": one name for two values,
// neither printed elsewhere.
TEST_F(SpatialJointFaces, TheRotationCheckHoldsEachPlanesWeldToThatPlanesJoint) {
  const std::string red_greater = kRedGreater.substr(1, kRedGreater.size() - 2);
  const struct {
    const char* what;
    int type, braces;
    double throat, N1, N2;
    // The weld, and the joint on the 120 and the 200 mm face, as "U_j/µ = U_j/µ".
    std::string weld, narrow, wide;
  } cases[] = {
      {"K joint", JOINT_KN, 2, 5, -300e3, 300e3, "0.708", "0.5746/\xC6 = 0.638", "0.742/\xC6 = 0.824"},
      {"T joint", JOINT_TY, 1, 2, 100e3, 0, "0.507", "0.403/\xC6 = 0.448", "0.6774/\xC6 = 0.753"},
  };
  for (const auto& c : cases) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (turned ? ", turned" : ""));
      Spatial(c.type, c.braces, turned);
      joint_.checkWelds = 1;
      joint_.weld.throat = c.throat;
      Loads(0, 0, c.N1, c.N2);
      const std::string p = Detailed_Proof();
      for (int j = 1; j <= c.braces; ++j) {
        const std::string n = std::to_string(j);
        const std::string weld = "U" + Sub("w," + n) + " = " + c.weld + "  ";
        const auto line = [&](int plane, bool narrow) {
          const std::string joint = "U" + Sub("Lk1," + n) + "(Ebene " + std::to_string(plane) + ") = ";
          return "Strebe " + n + ", Ebene " + std::to_string(plane) + ": " + weld +
                 (narrow ? red_greater + "  " + joint + c.narrow + "  " + kNotOk
                         : "<  " + joint + c.wide + "  " + kOk) +
                 "\n";
        };
        EXPECT_TRUE(Has_Lines(p, line(1, !turned) + line(2, turned))) << p;
      }
      EXPECT_EQ(joint_.results[0].rotationOk, -1);
      EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kCapacityFailed + "\n" + kRedOn + "Kontrolle der Gelenkrotation in Lk 1" +
                                   kColourOff + "\n"))
          << p;
      EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    }
  }
}

// With the cross sections checked as well, each plane's line prints the
// plane's joint utilisation over µ and the brace's section utilisation
// inside the max it compares, and a plane whose joint fails names it by
// its plane.  K joint, gap 110 mm, N1 = -300, N2 = +300 kN, welds a = 5
// (U_w = 0.708289 at the heel, as above).  The gap carries 424.264 kN, n =
// 0.245705, k_n = 1 on both faces (1.3 − 0.4·0.2457/0.667 = 1.153 and
// 1.3 − 0.4·0.2457/0.4 = 1.054).  Each face takes its braces as T joints
// as well (120 mm face: g/b0 = 110/120 = 0.917 > 1.5·(1 − 0.667) = 0.5;
// 200 mm face: e/h0 = 51.57/120 = 0.430 > 0.25), and the T joint's chord
// face governs (Table 7.11, β ≤ 0.85, θ = 45°):
//   120 mm face (β = η = 0.666667): 22720/(0.333333·sin 45°)·(2·0.666667/
//     sin 45° + 4·√0.333333) = 96393.7·(1.885618 + 2.309401) = 404.373
//     kN, U = 300/404.373 = 0.741893 (the K joint's largest, its chord face
//     300/522.099 = 0.574604, is below), over µ 0.824326: printed
//     0.742/µ = 0.824 (0.742/0.9 = 0.82444);
//   200 mm face (β = η = 0.4): 226.510 kN, U = 300/226.510 = 1.324445, over
//     µ 1.471605: printed 1.3244/µ = 1.472 (1.324/0.9 = 1.47111 would give
//     1.471).
// The braces' sections: σ = 300 000/1500 = 200 N/mm², U_σ = 200/355 =
// 0.563380, below both.  Plane 2's joint above 1 fails the combination
// though the weld holds: "Gelenkrotation eingehalten, U_Lk1,j(Ebene 2) >
// 1".  Turned, the two faces change planes.
TEST_F(SpatialJointFaces, EachPlanesRotationLineRecomputesFromThatPlanesJointAndTheSection) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_KN, 2, turned);
    joint_.geometry.gap = 110;
    joint_.checkWelds = 1;
    joint_.checkSections = 1;
    joint_.weld.throat = 5;
    Loads(0, 0, -300e3, 300e3);
    const std::string p = Detailed_Proof();
    std::string lines;
    for (int j = 1; j <= 2; ++j) {
      const std::string n = std::to_string(j);
      for (int plane = 1; plane <= 2; ++plane) {
        const bool wide = (plane == 2) != turned;  // the 200 mm face
        lines += "Strebe " + n + ", Ebene " + std::to_string(plane) + ": U" + Sub("w," + n) + " = 0.708  <  max(U" +
                 Sub("Lk1," + n) + "(Ebene " + std::to_string(plane) + ") = " + (wide ? "1.3244" : "0.742") +
                 "/\xC6, U" + Sub("\xCC," + n) + " = 0.563) = " + (wide ? "1.472" : "0.824") + "  " +
                 (wide ? "Gelenkrotation eingehalten,  U" + Sub("Lk1," + n) + "(Ebene " + std::to_string(plane) +
                             ") > 1  " + kNotOk
                       : kOk) +
                 "\n";
      }
    }
    EXPECT_TRUE(Has_Lines(p, lines)) << p;
    EXPECT_EQ(joint_.results[0].rotationOk, 1);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// A spatial K joint's plane on the side wall takes the width ratio of
// that face in its range of validity.  Gap 40 mm, N1 = -100, N2 = +100 kN,
// N0,l = 0, N0,r = -4·100·cos 45° = -282.84 kN: on the 200 mm face β =
// 320/800 = 0.400, g/b0 = 40/200 = 0.200 < 0.5·(1 - 0.400) = 0.300,
// outside the range (the face of braces 1 and 2: β = 0.667, g/b0 = 0.333
// > 0.167); with the first face's β it would print "g/b0 = 0.200 >
// 0.5·(1-β) = 0.167 ok".  The braces meet (40 + 113.137)·0.5 = 76.569 mm
// below each face, e = -23.43 and 16.57 mm, both within -0.55·h0 and
// 0.25·h0.
TEST_F(SpatialJointFaces, TheSideWallsPlaneTakesItsOwnWidthRatioInItsRangeOfValidity) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_KN, 2, turned);
    joint_.geometry.gap = 40;
    Loads(0, 0, -100e3, 100e3);
    Chord_Ends(0, 0, -400e3 * std::sqrt(0.5));
    const std::string p = Detailed_Proof();
    const std::string wall = Face_Line("K-/N", turned ? "Ebene 1" : "Ebene 2", "200.0", "120.0");
    const size_t at = p.find(wall);
    ASSERT_NE(at, std::string::npos) << p;
    const std::string block = p.substr(at, p.find("Gesamt", at) - at);
    EXPECT_TRUE(Has_Lines(block, Failed_Line("Gurt: g/b" + Sub("0") + " = 0.200 < 0.5" + kDot + "(1-\xBB) = 0.300")))
        << block;
    EXPECT_TRUE(Has_Lines(block, kRangeViolated)) << block;
    EXPECT_TRUE(Has_Lines(p, "Gurt: g/b" + Sub("0") + " = 0.333 > 0.5" + kDot + "(1-\xBB) = 0.167  " + kOk + "\n")) << p;
    EXPECT_EQ(joint_.results[0].validityViolated, 1);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// The gap of a spatial K joint on a rectangular chord takes each plane's
// part of the chord's shear, which lies in the bisector of the planes,
// V0·cos(φ/2), on the walls beside that plane's face.  N1 = -380, N2 =
// +380 kN, N0 = 0 and V0 = 150 kN at both ends: beside brace 1 N = 2·(-380)·
// cos 45° = -537.401 kN, each plane's shear 150·cos 45° - 380·sin 45° =
// 106.066 - 268.701 = -162.635 kN (beside brace 2 106.066 - 268.701, the
// same), on A_v,z = 3040 mm² (V_pl = 623.076 kN) and A_v,y = 1824 mm²
// (373.846 kN), N_pl = 1726.72 kN:
//   U = (537.401/1726.72)² + (162.635/623.076)² + (162.635/373.846)² =
//   0.096862 + 0.068131 + 0.189252 = 0.354245, divided by µ = 0.9: 0.393606
// (with V0 whole in each plane, 150 - 268.701 = -118.70 kN: 0.234/0.9).
// Each plane's K joint checks the chord in its gap with the same shear of
// its plane, EN 1993-1-8 Table 7.12, gap 60 mm: α = [1/(1 + 4·60²/(3·8²))]^½
// = 76^-½ = 0.114708, N0,gap = 537.401 kN,
//   N0,gap,Rd = (A0 - A_v)·f_y0 + A_v·f_y0·(1 - (V_Ed/V_pl,Rd)²)^½,
//   on the 120 mm face (h0 = 200): A_v = (2·200 + 0.114708·120)·8 =
//     3310.120 mm², V_pl,Rd = 678.440 kN, N0,gap,Rd = 1692.457 kN, U0 =
//     0.317527;
//   on the 200 mm face (h0 = 120): A_v = (2·120 + 0.114708·200)·8 =
//     2103.533 mm², V_pl,Rd = 431.139 kN, N0,gap,Rd = 1671.552 kN, U0 =
//     0.321498, divided by µ: 0.357220, which the row keeps.
// With V0 whole, 118.70 kN, the 200 mm face gave 1697.860 kN and 0.351685.
TEST_F(SpatialJointFaces, TheGapOfASpatialKJointTakesEachPlanesPartOfTheChordsShear) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as entered");
    Spatial(JOINT_KN, 2, turned);
    Loads(0, 0, -380e3, 380e3);
    joint_.loads[0].V0l = joint_.loads[0].V0r = 150e3;
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_JOINT), 0.393606, 2e-6);
    EXPECT_NEAR(Value(RESULT_U_CHORD_SHEAR), 0.357220, 2e-6);
    const std::string shear = "Schubkraft V" + Sub("Ed") + " = max(|V" + Sub("0l,Ed") + kDot + "cos(\xDA/2)+N" +
                              Sub("1,Ed") + kDot + "sin\xB0" + Sub("1") + "|, |V" + Sub("0r,Ed") + kDot +
                              "cos(\xDA/2)-N" + Sub("2,Ed") + kDot + "sin\xB0" + Sub("2") +
                              "|) = max(|-162.6|, |-162.6|) = 162.6 kN\n";
    const size_t first = p.find("Ebene 1 auf der Gurtseite"), second = p.find("Ebene 2 auf der Gurtseite", first);
    ASSERT_NE(second, std::string::npos) << p;
    EXPECT_TRUE(Has_Lines(p.substr(first, second - first), shear)) << p;
    EXPECT_TRUE(Has_Lines(p.substr(second), shear)) << p;
    EXPECT_TRUE(Has_Lines(p, "neben Strebe 1:  V\xCE/I\xCEr" + Sub("0,z,Ed") + " = V\xCE/I\xCEr" + Sub("0,y,Ed") + " = V" +
                                 Sub("0l,Ed") + kDot + "cos(\xDA/2)+N" + Sub("1,Ed") + kDot + "sin(\xB0" + Sub("1") +
                                 ") = -162.63 kN\n"))
        << p;
  }
}

// A spatial KT joint on a box chord has braces 1 and 2 on one face: their
// shear runs along the face's walls, carried by the walls beside it, not
// split by φ/2 between the planes.  Chord RHS 120 (in the plane) × 200 ×
// 8 S355 (braces 1 and 2 on the 200 mm face, brace 3 on the 120 mm wall),
// braces 1 and 2 RHS 100 × 100 × 6 at 45°, gap 30 mm, brace 3 RHS 60 × 60
// × 4 at 90° without force, N0,l = +1508.70, N0,r = +971.30, N1 = -380, N2
// = +380 kN, V0 = 0:
//   N = max(|1508.70 - 268.70|, |971.30 + 268.70|) = 1240.00 kN, the
//   shear beside either brace 380·sin 45° = 268.701 kN on A_v,z =
//   4864·120/320 = 1824 mm² (V_pl,z = 373.846 kN), none across (A_v,y =
//   3040 mm², V_pl,y = 623.076 kN), N_pl = 1726.72 kN:
//   U = (1240.00/1726.72)² + (268.701/373.846)² = 0.515702 + 0.516597 =
//   1.032300, divided by µ = 0.9: 1.147000; by CIDECT (µ = 1) 0.515702 +
//   0.5·0.516597 = 0.774001.
// Before, 190 kN in the plane and 190 kN across: 0.867, 0.963 by µ.
TEST_F(SpatialJointFaces, ASpatialKtJointsGapCarriesTheShearOfBraces1And2OnTheWallsBesideTheirFace) {
  for (const bool cidect : {false, true}) {
    for (const bool mirrored : {false, true}) {
      SCOPED_TRACE(std::string(cidect ? "CIDECT" : "EN") + (mirrored ? ", braces exchanged" : ""));
      Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(120, 200, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Box(100, 100, 6, GRADE_S355)), 45, 30);
      Brace(2, Computed(Box(60, 60, 4, GRADE_S355)), 90);
      joint_.geometry.avoidEccentricity = 0;
      joint_.geometry.spatial = 1;
      joint_.geometry.spatialAngle = 90;
      joint_.useCidect = cidect;
      Loads(0, 0, mirrored ? 380e3 : -380e3, mirrored ? -380e3 : 380e3);
      Chord_Ends(0, mirrored ? 971.30e3 : 1508.70e3, mirrored ? 1508.70e3 : 971.30e3);
      const std::string p = Detailed_Proof();
      EXPECT_NEAR(Value(RESULT_U_JOINT), cidect ? 0.774001 : 1.147000, 2e-6);
      if (!cidect) {
        EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
      }
      const std::string V = mirrored ? "268.70" : "-268.70";
      EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en im Schnitt I-I im Spalt:  N\xCE/I\xCEr" + Sub("0,Ed") +
                                   " = 1240.00 kN,  V\xCE/I\xCEr" + Sub("0,z,Ed") + " = " + V + " kN,  V\xCE/I\xCEr" +
                                   Sub("0,y,Ed") + " = 0.00 kN\n"))
          << p;
    }
  }
}

// A square chord's faces are alike: one plane stands for both, as before
// (RHS 200 × 200 × 8, brace 80 × 80 × 5 at 90°, N1 = +100 kN: β = η = 0.4,
// N1,Rd = 147.619 kN, U = 100/147.619/0.9 = 0.752689).
TEST_F(SpatialJointFaces, ASquareChordKeepsOnePlane) {
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 90);
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  Loads(0, 0, 100e3);
  const std::string p = Detailed_Proof();
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 0.752689, 2e-6);
  EXPECT_TRUE(Has(p, "r\x84umlicher T-/Y-Knoten  " + kArrow + "  nur eine Ebene wird berechnet\n")) << p;
  EXPECT_FALSE(Has(p, "Gurtseite")) << p;
}

}  // namespace spatial_joint_faces_test
