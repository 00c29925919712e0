// The checks that stay switched on when the joint itself is not checked:
// the braces' and the chord's cross sections and the welds take the design
// forces of their combination, formed once for every check, the governing
// chord end with the eccentricity moment of a K joint; the proof prints no
// line of a joint check, holds the welds to the cross sections alone, and
// its final result counts every check that ran.  Joints of rectangular
// hollow sections without corner radii, S235 (f_y = 235, f_u = 360 N/mm²,
// β_w = 0.8), γM0 = 1.0, γM2 = 1.25, worked by hand: the sections
// elastically by σ = |N|/A + |M|/W_el against f_y/γM0 (EN 1993-1-1
// 6.2.1(7)), the welds by the directional method (EN 1993-1-8 4.5.3.2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace checks_without_joint_test {

namespace {

const std::string kSigma = "\xCC";  // σ of the print font

// The two lines of a section's elastic check, each a paragraph of its
// own: its forces, then σ_v against σ_v,Rd = 235 N/mm² and U_σ with its
// verdict.
void Expect_Elastic_Check(const std::string& p, const std::string& forces, const std::string& sigma,
                          const std::string& U, bool ok) {
  const std::string relation = ok ? "<" : ">";
  EXPECT_TRUE(Has_Lines(p, "elastischer Spannungsnachweis f\x81r  " + forces + "\n")) << forces << p;
  EXPECT_TRUE(Has_Lines(p, "Nachweis: \xCEt" + kSigma + Sub("v") + " = " + sigma + " N/mm\xFD  " + relation + "  " +
                               kSigma + Sub("v,Rd") + " = 235.00 N/mm\xFD  " + kArrow + "  U" + Sub(kSigma) + " = " +
                               U + "  " + relation + "  1  " + (ok ? kOk : kNotOk) + "\n"))
      << forces << p;
}

// The two lines of a weld group's largest stresses against f_1w,d = 360
// and f_2w,d = 259.2 N/mm², with U_w within 1.
std::string Weld_Check(const std::string& sigma1, const std::string& sigma2, const std::string& U) {
  return "Max:  \xCEt" + kSigma + Sub("1,w,Ed") + " = " + sigma1 + " N/mm\xFD  <  f" + Sub("1w,d") +
         " = 360.00 N/mm\xFD,\n \xCEt" + kSigma + Sub("2,w,Ed") + " = " + sigma2 + " N/mm\xFD  <  f" + Sub("2w,d") +
         " = 259.20 N/mm\xFD  " + kArrow + "  U" + Sub("w") + " = " + U + "  <  1  " + kOk + "\n";
}

// The maximum of the final result, failed, and the verdict after it, each
// a paragraph of its own.
void Expect_Failed_Final_Result(const std::string& p, const std::string& lk, const std::string& U) {
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung" + lk + ":\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " + U + " " +
                               kRedGreater + " 1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kCapacityFailed + "\n")) << p;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Lines that only a joint check prints: its heading, a joint utilisation
// in the weld's rotation check, the combination's joint total.
void Expect_No_Joint_Lines(const std::string& p) {
  EXPECT_FALSE(Has(p, "\xCEtNachweis eines geschwei\xE1ten Hohlprofilknotens")) << p;
  EXPECT_FALSE(Has(p, "U\xCE\\Lk")) << p;
  EXPECT_FALSE(Has(p, "\xCE_Gesamt:\xCEr")) << p;
}

class ChecksWithoutJoint : public JointProof {
 protected:
  // A joint of the type on the chord RHS 200 × 200 × 10 with brace 1 RHS
  // 100 × 100 × 5, its joint not checked, its cross sections checked
  // elastically:
  //   chord A0 = 200² − 180² = 7600 mm², I0 = (200⁴ − 180⁴)/12 =
  //     45 853 333.3 mm⁴, W0 = I0/100 = 458 533.3 mm³;
  //   brace 1 A1 = 100² − 90² = 1900 mm², I1 = (100⁴ − 90⁴)/12 =
  //     2 865 833.3 mm⁴, W1 = I1/50 = 57 316.7 mm³.
  void Box_Joint(int type) {
    JointRecord& j = joint_;
    JointGeometryRecord& g = j.geometry;
    g.jointType = type;
    g.chordKind = g.braceKind = MEMBER_RHS;
    g.chord = Computed(Box(200, 200, 10));
    g.braces[0].profile = Computed(Box(100, 100, 5));
    j.checkJoint = 0;
    j.checkSections = 1;
    j.sectionMethod = 0;
  }
  // The K joint: brace 2 RHS 80 × 80 × 4 (A2 = 80² − 72² = 1216 mm²), both
  // braces at 45°, fillet welds a = 6 mm all round, the gap
  // g = 240 − 90·√2 = 112.721 mm, which gives the eccentricity
  //   e = (h1/(2·sin θ1) + h2/(2·sin θ2) + g)·sin θ1·sin θ2/sin(θ1 + θ2) − h0/2
  //     = (70.711 + 56.569 + 112.721)·0.5 − 100 = 20.000 mm.
  // N1 = −150 kN, N2 = +300 kN, N0,l = −100 kN and, in equilibrium,
  // N0,r = N0,l + (N1 − N2)·cos 45° = −100 − 318.198 = −418.198 kN.
  void K_Joint() {
    Box_Joint(JOINT_KN);
    JointRecord& j = joint_;
    JointGeometryRecord& g = j.geometry;
    g.braceCount = 2;
    g.braces[1].profile = Computed(Box(80, 80, 4));
    g.braces[0].angle = g.braces[1].angle = 45;
    g.gap = 240 - 90 * std::sqrt(2.0);
    j.checkWelds = 1;
    j.weldMethod = 0;
    j.weld.throat = 6;
    LoadCaseRow& l = j.loads[0];
    l.N0l = -100e3, l.N0r = -418.198e3, l.N1 = -150e3, l.N2 = 300e3;
  }
  double Value(int i, int field) const { return joint_.results[i].value[field]; }
};

}  // namespace

// The T joint in two combinations:
//   Lk 1, N1 = −150 kN, M_ip,1 = 5 kNm: σ = 150 000/1900 + 5·10⁶/57 316.7
//     = 78.947 + 87.235 = 166.182 N/mm², U = 166.182/235 = 0.70716;
//     the chord's left end M0 = 20 kNm: σ = 20·10⁶/458 533.3 = 43.617 N/mm²,
//     U = 0.18561;
//   Lk 2, N1 = −300 kN, M_ip,1 = 5 kNm: σ = 157.895 + 87.235 = 245.130
//     N/mm², U = 1.04311 > 1: the proof is not provided.
// (The c/t of the brace's walls, 90/5 = 18, is class 1 and uses less.)
// Without its axial force the brace took M_ip,1 alone, U = 87.235/235 =
// 0.371, and the proof passed.
TEST_F(ChecksWithoutJoint, ATJointsBraceSectionTakesItsForceWithItsMoment) {
  Box_Joint(JOINT_TY);
  JointRecord& j = joint_;
  Resize_Load_Table(&j, 2);
  j.loads[0].N1 = -150e3, j.loads[0].Mip1 = 5e6, j.loads[0].M0l = 20e6;
  j.loads[1].N1 = -300e3, j.loads[1].Mip1 = 5e6;
  const std::string p = Proof();
  EXPECT_NEAR(Value(0, RESULT_U_SECTION), 0.70716, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_SECTION), 0.18561, 0.00001);
  EXPECT_NEAR(Value(1, RESULT_U_SECTION), 1.04311, 0.00001);
  EXPECT_NEAR(j.maxUtilisation, 1.04311, 0.00001);
  EXPECT_EQ(j.governingCase, 2);
  EXPECT_EQ(j.failed, 0);  // no check failed to run: the numbers fail the proof
  // The design forces the sections take stand at the head of each
  // combination.
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: M" + Sub("0,Ed") + " = 20.00 kNm,  N" + Sub("1,Ed") +
                               " = -150.00 kN,  M" + Sub("ip,1,Ed") + " = 5.00 kNm\n"))
      << p;
  const std::string moment = ", M" + Sub("y") + " = 5.00 kNm";
  Expect_Elastic_Check(p, "N = -150.00 kN" + moment, "166.18", "0.707", true);
  Expect_Elastic_Check(p, "N = -300.00 kN" + moment, "245.13", "1.043", false);
  Expect_Failed_Final_Result(p, " [Lk 2]", "1.043");
  Expect_No_Joint_Lines(p);
  // The verdict does not depend on what is printed.
  for (int mode : {0, 2, 3}) {
    j.print.resultMode = mode;
    EXPECT_TRUE(Has_Lines(Proof(), "\xCE" "B" + kCapacityFailed + "\n")) << mode;
    EXPECT_NEAR(j.maxUtilisation, 1.04311, 0.00001) << mode;
  }
}

// The K joint with its welds and cross sections checked:
//   the braces' resultant along the chord H = -(N1·cos θ1 - N2·cos θ2) =
//     (150 + 300)·0.70711 = 318.198 kN acts e = 20 mm beyond the chord's
//     axis: the chord moment jumps by H·e = 6.36396 kNm at the node, the
//     left end takes +H·e/2 = +3.18198 kNm, the right end -3.18198 kNm;
//   the right chord end is the more compressed and governs: σ = 418 198/
//     7600 + 3.18198·10⁶/458 533.3 = 55.026 + 6.939 = 61.966 N/mm², U =
//     0.26368; the left end σ = 13.158 + 6.939 = 20.097 N/mm², U = 0.08552;
//   the gap sections between the braces, each with its own forces: beside
//     brace 1 from the left N = N0l + N1·cos θ1 = -100 - 106.066 =
//     -206.066 kN, V = V0l + N1·sin θ1 = -106.066 kN (the chord ends carry
//     no shear), M the left end's with brace 1's moment about the axis,
//     3.18198 + 0.020·(-106.066) = 1.06066 kNm; beside brace 2 from the
//     right N = -418.198 + 212.132 = -206.066 kN, V = V0r - N2·sin θ2 =
//     -212.132 kN, M = -3.18198 + 0.020·212.132 = 1.06066 kNm (at the
//     axis, where τ peaks, M adds nothing): the library's thin-walled box
//     (walls on their centre lines, 190 × 190) has I = 45 726 667 mm⁴ and
//     at its axis S = 190·10·95 + 2·10·95·47.5 = 270 750 mm³, σ = 206 066/
//     7600 = 27.114 N/mm², so beside brace 1 τ = 106 066·270 750/
//     (45 726 667·20) = 31.401 N/mm², σ_v = (27.114² + 3·31.401²)^½ =
//     60.772 N/mm², U = 0.25861, and beside brace 2 τ = 62.802 N/mm²,
//     σ_v = (27.114² + 3·62.802²)^½ = 112.105 N/mm², U = 0.47704, which
//     governs the chord;
//   brace 1: σ = 150 000/1900 = 78.947 N/mm², U = 0.33595;
//   brace 2: σ = 300 000/1216 = 246.711 N/mm², U = 1.04983 > 1;
//   welds, ΣA_w = 4·b·a: brace 1 4·100·6 = 2400 mm², σ_w = 62.5 N/mm²;
//     brace 2 4·80·6 = 1920 mm², σ_w = 156.25 N/mm²; at the toe φ = 45°
//     σ_1,w,Ed = σ_w·(2 + cos 45°)^½ = σ_w·1.645329 against f_u/(β_w·γM2)
//     = 360: 102.833 (U_w = 0.28565) and 257.083 N/mm² (U_w = 0.71412),
//     σ⊥ = σ_w·sin 22.5° = 23.92 and 59.79 N/mm² (the heel at 135°:
//     σ_w·sin 67.5°/259.2 = 0.2228 and 0.5569, the sides σ_w·√2/360 =
//     0.2455 and 0.6138, both below);
//   each weld within its brace's section: 0.286 < 0.336, 0.714 < 1.050;
//   brace 2's line says that the rotation holds and that its section's
//   1.050 is above 1.
// Brace 2 fails: the proof is not provided.  Without the joint check the
// braces took no force: brace 2 and the welds went unchecked and the proof
// passed at the chord's 0.234.
TEST_F(ChecksWithoutJoint, AKJointsSectionsAndWeldsTakeTheirBracesForces) {
  K_Joint();
  JointRecord& j = joint_;
  const std::string p = Proof();
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_SECTION), 0.47704, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_SECTION), 0.33595, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_SECTION + 1), 1.04983, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_WELD), 0.28565, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_WELD + 1), 0.71412, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 1.04983, 0.00001);
  EXPECT_EQ(Value(0, RESULT_U_BRACE_TOTAL), 0.0);
  EXPECT_EQ(Value(0, RESULT_U_BRACE_TOTAL + 1), 0.0);
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = -418.20 kN,  N" + Sub("1,Ed") +
                               " = -150.00 kN,  N" + Sub("2,Ed") + " = 300.00 kN\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Exzentrizit\x84tsmoment, Anteil Gurtende rechts: \xA3M = -H" + kDot + "e/2 = -318.20" + kDot +
                               "0.0200/2 = -3.18 kNm  " + kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") +
                               "+\xA3M = 0.00-3.18 = -3.18 kNm\n"))
      << p;
  Expect_Elastic_Check(p, "N = -100.00 kN, M" + Sub("y") + " = 3.18 kNm", "20.10", "0.086", true);
  Expect_Elastic_Check(p, "N = -418.20 kN, M" + Sub("y") + " = -3.18 kNm", "61.97", "0.264", true);
  Expect_Elastic_Check(p, "N = -206.07 kN, M" + Sub("y") + " = 1.06 kNm, V" + Sub("z") + " = -106.07 kN", "60.77",
                       "0.259", true);
  Expect_Elastic_Check(p, "N = -206.07 kN, M" + Sub("y") + " = 1.06 kNm, V" + Sub("z") + " = -212.13 kN", "112.11",
                       "0.477", true);
  Expect_Elastic_Check(p, "N = -150.00 kN", "78.95", "0.336", true);
  Expect_Elastic_Check(p, "N = 300.00 kN", "246.71", "1.050", false);
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: N = -150.00 kN\n" + Weld_Check("102.83", "23.92", "0.286"))) << p;
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: N = 300.00 kN\n" + Weld_Check("257.08", "59.79", "0.714"))) << p;
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 0.286  <  U" + Sub(kSigma + ",1") + " = 0.336  " +
                               kOk + "\nStrebe 2: U" + Sub("w,2") + " = 0.714  <  U" + Sub(kSigma + ",2") +
                               " = 1.050  Gelenkrotation eingehalten,  U" + Sub(kSigma + ",2") + " > 1  " + kNotOk + "\n"))
      << p;
  Expect_Failed_Final_Result(p, "", "1.050");
  Expect_No_Joint_Lines(p);
  EXPECT_NEAR(j.maxUtilisation, 1.04983, 0.00001);
}

// The K joint with its welds alone checked: each weld takes its brace's
// force (U_w = 0.28565 and 0.71412, as above), and with neither the joint
// nor the cross sections checked there is nothing to hold a weld to in the
// rotation check, which stays out.  The welds hold at 0.714 (without the
// braces' forces nothing was checked and it had no result at all), and the
// final result says that the joint itself was not proved.
TEST_F(ChecksWithoutJoint, WeldsAloneTakeTheirBracesForcesAndGovern) {
  K_Joint();
  JointRecord& j = joint_;
  j.checkSections = 0;
  const std::string p = Proof();
  EXPECT_NEAR(Value(0, RESULT_U_WELD), 0.28565, 0.00001);
  EXPECT_NEAR(Value(0, RESULT_U_WELD + 1), 0.71412, 0.00001);
  EXPECT_EQ(j.results[0].rotationOk, 0);
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: N = 300.00 kN\n" + Weld_Check("257.08", "59.79", "0.714"))) << p;
  EXPECT_FALSE(Has(p, "Gelenkrotation")) << p;
  EXPECT_FALSE(Has(p, "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed"))) << p;  // no section takes the chord's forces
  // Only a proof that holds ends the line in "ok".
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.714  <  1\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kJointOff + "\n")) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  Expect_No_Joint_Lines(p);
  EXPECT_NEAR(j.maxUtilisation, 0.71412, 0.00001);
}

// The K joint checked for its ranges alone ("NUR Gültigkeitsbereich der
// Tabellen überprüfen"), its welds checked and its cross sections not: the
// joint utilisations stay 0, not computed, and held the welds to them in
// the rotation check, "U_w,1 = 0.286 > U_Lk1,1 = 0.000 nicht ok", which
// failed the proof for a weld compared with nothing.  The welds are held to
// no joint utilisation, as without the joint check (none to hold them to,
// the rotation check stays out), and with the cross sections checked to
// theirs alone, "U_σ,j" (U_w = 0.28565 and 0.71412, U_σ = 0.33595 and
// 1.04983, as above).  The final result says that the joint was not proved
// and never "Nachweis erbracht", whatever else fails.
TEST_F(ChecksWithoutJoint, AJointWhoseRangesAloneAreCheckedHoldsItsWeldsToNoJointUtilisation) {
  for (const int sections : {0, 1}) {
    SCOPED_TRACE(sections);
    K_Joint();
    JointRecord& j = joint_;
    j.checkJoint = 1;
    j.validityOnly = 1;
    j.checkSections = sections;
    const std::string p = Proof();
    EXPECT_NEAR(Value(0, RESULT_U_WELD), 0.28565, 0.00001);
    EXPECT_NEAR(Value(0, RESULT_U_WELD + 1), 0.71412, 0.00001);
    EXPECT_EQ(Value(0, RESULT_U_BRACE_TOTAL), 0.0);
    EXPECT_EQ(Value(0, RESULT_U_BRACE_TOTAL + 1), 0.0);
    EXPECT_FALSE(Has(p, "U\xCE\\Lk1,1")) << p;  // no weld held to a joint utilisation
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kRangesOnly + "\n")) << p;
    if (sections) {
      EXPECT_EQ(j.results[0].rotationOk, 1);  // each weld within its section; brace 2 fails by its own
      EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 0.286  <  U" + Sub(kSigma + ",1") + " = 0.336  " +
                                   kOk + "\nStrebe 2: U" + Sub("w,2") + " = 0.714  <  U" + Sub(kSigma + ",2") +
                                   " = 1.050  Gelenkrotation eingehalten,  U" + Sub(kSigma + ",2") + " > 1  " + kNotOk + "\n"))
          << p;
      Expect_Failed_Final_Result(p, "", "1.050");
    } else {
      EXPECT_EQ(j.results[0].rotationOk, 0);
      EXPECT_FALSE(Has(p, "Gelenkrotation")) << p;
      EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.714  <  1\n")) << p;
      EXPECT_FALSE(Has(p, kCapacityFailed)) << p;
    }
  }
}

// A spatial K joint (φ = 90°) whose chord ends carry nothing, its braces
// CHS 88.9 × 5 at 45° with N1 = −250 kN and N2 = +250 kN in both planes,
// on the chord RHS 200 × 100 × 12.5, its cross sections checked
// plastically, its eccentricity moments left out:
//   braces A = π/4·(88.9² − 78.9²) = 1317.898 mm², N_pl,Rd = 309.706 kN:
//     250/309.706 = 0.807217 each;
//   chord A0 = 2·12.5·300 − 4·12.5² = 6875 mm², N_pl,Rd = 1615.625 kN, the
//     webs' A_v,z = 6875·200/300 = 4583.33 mm², V_pl,z,Rd = 4583.33·235/√3
//     = 621.854 kN, the flanges' A_v,y = 6875·100/300 = 2291.67 mm²,
//     V_pl,y,Rd = 310.927 kN; each plane's braces stand on a face of their
//     own, and the walls beside it carry the plane's shear: the gap
//     sections, each checked: beside brace 1 N = 2·N1·cos 45° = −353.553
//     kN, V_z = V_y = N1·sin 45° = −176.777 kN, beside brace 2 +353.553
//     and −176.777: each 353.553/1615.625 = 0.218834 and ((176.777/
//     621.854)² + (176.777/310.927)²)^½ = (0.080813 + 0.323253)^½ =
//     0.635655, which governs over the webs' c/t = 175/12.5 = 14 against
//     the class-2 limit 38: 0.368421.  (Before, both planes' shear 250 kN
//     stood in the bisector on the webs alone: 0.402.)
// Without the braces' forces neither the braces nor the gap section were
// checked, and the proof had no result.
TEST_F(ChecksWithoutJoint, ASpatialKJointsGapSectionTakesItsBracesForces) {
  JointRecord& j = joint_;
  JointGeometryRecord& g = j.geometry;
  g.jointType = JOINT_KN;
  g.spatial = 1;
  g.spatialAngle = 90;
  g.chordKind = MEMBER_RHS;
  g.braceKind = MEMBER_CHS;
  g.braceCount = 2;
  g.chord = Computed(Box(200, 100, 12.5));
  g.braces[1].profile = g.braces[0].profile;  // CHS 88.9 × 5
  g.braces[0].angle = g.braces[1].angle = 45;
  g.gap = 20;
  j.noEccentricityMoment = 1;
  j.checkJoint = 0;
  j.checkSections = 1;
  j.sectionMethod = 2;
  j.loads[0].N1 = -250e3, j.loads[0].N2 = 250e3;
  const std::string p = Proof();
  EXPECT_NEAR(Value(0, RESULT_U_SECTION), 0.807217, 0.000001);
  EXPECT_NEAR(Value(0, RESULT_U_SECTION + 1), 0.807217, 0.000001);
  EXPECT_NEAR(Value(0, RESULT_U_CHORD_SECTION), 0.635655, 0.000001);
  EXPECT_TRUE(Has_Lines(p, "\xCE_Schnitt I-I im Spalt neben Strebe 1:\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE_Schnitt I-I im Spalt neben Strebe 2:\n")) << p;
  for (const char* N : {"-353.55", "353.55"})
    EXPECT_TRUE(Has_Lines(p, "plastischer Spannungsnachweis f\x81r  N" + Sub("Ed") + " = " + N + " kN, V" +
                                 Sub("z,Ed") + " = -176.78 kN, V" + Sub("y,Ed") + " = -176.78 kN\n"))
        << N << p;
  EXPECT_FALSE(Has(p, "Schnitt links") || Has(p, "Schnitt rechts")) << p;
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 0.807  <  1\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kJointOff + "\n")) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  Expect_No_Joint_Lines(p);
}

}  // namespace checks_without_joint_test
