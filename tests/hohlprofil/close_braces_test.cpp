// Braces 1 and 2 of a K joint less than 10° apart: they keep the angles
// typed, meet far off the chord, and are proved brace by brace as T and Y
// joints at their own angles; overlapping, they are refused as parallel
// braces are.  Braces standing exactly parallel (θ1 + θ2 = 180° as the
// check takes them) never meet: they are proved so too.  Worked by hand
// from EN 1993-1-8 and the CIDECT guides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace close_braces_test {

namespace {

class CloseBraces : public JointProof {
 protected:
  // RHS chord 200 × 200 × 8, braces 100 × 100 × 5, all S355 with sharp
  // corners, at θ1 and θ2, gap 40 mm, the eccentricity from the gap.
  JointGeometryRecord* Box_K_Joint(double theta1, double theta2) {
    JointGeometryRecord* g =
        K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), theta1, theta2, 40);
    g->avoidEccentricity = 0;
    return g;
  }
  // The joint of Box_K_Joint made anew with the loads N1, N2 and the
  // chord's ends N0,l, N0,r (N), normalised as the data file's reader does.
  void Loaded_Box_K_Joint(double theta1, double theta2, double N1, double N2, double N0l, double N0r) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    Box_K_Joint(theta1, theta2);
    joint_.loads[0].N1 = N1, joint_.loads[0].N2 = N2;
    joint_.loads[0].N0l = N0l, joint_.loads[0].N0r = N0r;
    Normalize_Joint_Record(&joint_, nullptr);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

const std::string kAdviceMarker = "  \xCE{C 1 165 75 165}EC 3-Bedingung !!" + kColourOff + "\n";

}  // namespace

// RHS 200 × 200 × 8 S355, braces 100 × 100 × 5 S355, gap 40 mm, γM5 = 1.0.
// The brace at 85° beside one at 90° (5° apart), N = -200 kN in it, the
// chord in equilibrium (N0,l = 0, N0,r = -200·cos 85° = -17.431 kN); as
// typed, a brace entered at 120° beside one at 85° stands at 90° (the line
// says so) and is the same joint mirrored.
//   d = 100/(2·sin 85°) + 100/(2·sin 90°) = 50.19099 + 50 = 100.19099 mm,
//   the axes meet (d + g)·sin 85°·sin 90°/sin 175° = 140.19099·0.9961947/
//   0.0871557 = 1602.39 mm below the face: e = 1602.39 - 100 = 1502.39 mm,
//   e/h0 = 1502.39/200.0 = 7.512 > 0.25: verified as T and Y joints.
//   Table 7.10/7.11, β = η = 0.5, n small in compression, k_n = 1:
//   N_Rd = 355·8²/((1 - 0.5)·sin 85°)·(2·0.5/sin 85° + 4·√0.5)/1.0
//        = 45613.57·(1.0038198 + 2.8284271) = 174 802.5 N = 174.80 kN,
//   U = 200/174.80 = 1.144 > 1: "Tragfähigkeit nicht gewährleistet".
// The record's pass moved the brace beside the perpendicular one to 45°
// and proved it there with U = 0.734 and "Nachweis erbracht".
TEST_F(CloseBraces, BracesLessThan10DegreesApartAreProvedAsTJointsAtTheAnglesTyped) {
  const struct {
    const char* what;
    double theta1, theta2;
    double N1, N2, N0r;
    int loaded;               // the brace in compression, 1 or 2
    const char* angle_change;  // the line of an angle taken otherwise
  } cases[] = {
      {"85 beside 90", 85, 90, -200e3, 0, -17431.15, 1, nullptr},
      {"120 beside 85", 120, 85, 0, -200e3, 17431.15, 2, "120.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded_Box_K_Joint(c.theta1, c.theta2, c.N1, c.N2, 0, c.N0r);
    EXPECT_EQ(joint_.geometry.braces[0].angle, c.theta1);
    EXPECT_EQ(joint_.geometry.braces[1].angle, c.theta2);
    const std::string p = Proof();
    if (c.angle_change) {
      EXPECT_TRUE(Has_Lines(p, "Strebe 1: Winkel \xB0" + Sub("1") + " = " + c.angle_change + "\xF8  \x88  90.0\xF8  " +
                                   kPurpleOn + "\xCEH!!" + kColourOff + "\n"))
          << p;
    }
    EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 1502.39 mm\n")) << p;
    EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: e/h" + Sub("0") + " = 1502.39/200.0 = 7.512 > 0.25" + kAdviceMarker))
        << p;
    EXPECT_TRUE(Has_Lines(p, Purple_Line("e/h" + Sub("0") + " = 7.512 > 0.25  \x88  Berechnung als T-Knoten"))) << p;
    const std::string n = std::to_string(c.loaded);
    EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub(n) + " = |N" + Sub(n + ",Ed") + "|/N" + Sub(n + ",Rd") +
                           " = 200.00/174.80 = 1.144  >  1  " + kNotOk + "\n"))
        << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_FALSE(Has(p, "45.0")) << p;
    EXPECT_NEAR(joint_.maxUtilisation, 200e3 / 174802.48, 1e-5);
  }
}

// Overlapping braces less than 10° apart (180° − θ1 − θ2 < 10°) lie in
// each other over a length that grows without bound as they close to
// parallel: the data check refuses them with a red line and a box that
// name both angles, the angle between them worked from the angles as
// printed, before anything is derived of them.  An overlap that the
// avoided eccentricity derives is refused after its line.  The joint
// above with an overlap of 20 mm:
//   85/90: 180 − 85 − 90 = 5° < 10°, refused;
//   80.0004/90: 9.9996°, printed with the digits that show it below 10;
//   100/85 in space: brace 1 stands at 90° as in the plane (no brace of a
//   K joint leans over the other), 180 − 90 − 85 = 5°, refused;
//   80/90: 10° apart, an overlap joint as any (λov = 20/100 = 20 %),
//   d = 50/sin 80° + 50 = 100.77133, e = (100.77133 − 20)·sin 80°/sin 170°
//   − 100 = 80.77133·0.9848078/0.1736482 − 100 = 358.08 mm;
//   85/90 with the eccentricity avoided: g = sin 175°·100/(sin 85°·sin
//   90°) − 100.19099 = 8.74886 − 100.19099 = −91.44 mm, an overlap,
//   refused after the gap's line.
TEST_F(CloseBraces, OverlappingBracesLessThan10DegreesApartAreRefusedNamingTheirAngles) {
  const std::string refused = "K-/N-Knoten: Fehler: Streben fast parallel (";
  const struct {
    const char* what;
    double theta1, theta2;
    int spatial, avoid;
    const char* line;  // after the refusal's head; null: not refused
    const char* box;
    const char* before;  // a line printed before the refusal
  } cases[] = {
      {"85/90", 85, 90, 0, 0, "180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 85.0\xF8 - 90.0\xF8 = 5.0\xF8 < 10\xF8",
       "85.0\xF8 und 90.0\xF8", nullptr},
      {"80.0004/90", 80.0004, 90, 0, 0,
       "180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 80.0004\xF8 - 90.0\xF8 = 9.9996\xF8 < 10\xF8",
       "80.0004\xF8 und 90.0\xF8", nullptr},
      {"100/85 in space", 100, 85, 1, 0,
       "180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 90.0\xF8 - 85.0\xF8 = 5.0\xF8 < 10\xF8",
       "90.0\xF8 und 85.0\xF8", nullptr},
      {"85/90 eccentricity avoided", 85, 90, 0, 1,
       "180\xF8 - \xB0\xCE\\1\xCEr - \xB0\xCE\\2\xCEr = 180\xF8 - 85.0\xF8 - 90.0\xF8 = 5.0\xF8 < 10\xF8",
       "85.0\xF8 und 90.0\xF8",
       "K-/N-Knoten: Knotenexzentrizit\x84t e = 0  \x88  Abstand g = -91.44 mm\n"},
      {"80/90", 80, 90, 0, 0, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    JointGeometryRecord* g = Box_K_Joint(c.theta1, c.theta2);
    g->gap = -20;
    g->spatial = c.spatial;
    g->avoidEccentricity = c.avoid;
    g->hiddenToeWelded = 1;
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, 1, 1); });
    if (!c.line) {
      EXPECT_EQ(result, 0) << text;
      EXPECT_FALSE(Has(text, refused)) << text;
      EXPECT_TRUE(Has_Lines(text, "K-/N-Knoten: Knotenexzentrizit\x84t e = 358.08 mm\n")) << text;
      continue;
    }
    EXPECT_EQ(result, 1) << text;
    const std::string line = refused + c.line + ") und \x81" "berlappen sich " + kFailed + "\n";
    EXPECT_TRUE(Has_Lines(text, c.before ? c.before + line : line)) << text;
    EXPECT_EQ(Message_Lines,
              std::vector<std::string>{std::string("K-/N-Knoten: Fehler: Streben fast parallel (Winkel ") + c.box +
                                       ") und \x81" "berlappen sich"});
    EXPECT_EQ(Has(text, "Knotenexzentrizit\x84t"), c.before != nullptr) << text;
    EXPECT_FALSE(Has(text, "berlappungsverh\x84ltnis")) << text;
    EXPECT_FALSE(Has(text, "erf a")) << text;
  }
}

// The input page runs the data check dry after every change: an
// overlapping pair less than 10° apart is an input error there, and the
// angles stay as typed, as they do with a gap.
TEST_F(CloseBraces, TheInputPageKeepsTheAnglesOfBracesLessThan10DegreesApart) {
  for (double gap : {40.0, -20.0}) {
    SCOPED_TRACE(gap);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    JointGeometryRecord* g = Box_K_Joint(85, 90);
    g->gap = gap;
    Normalize_Joint_Input(&joint_);
    EXPECT_EQ(Joint_Input_State.inputError, gap < 0 ? 1 : 0);
    EXPECT_EQ(g->braces[0].angle, 85.0);
    EXPECT_EQ(g->braces[1].angle, 90.0);
    EXPECT_EQ(g->gap, gap);
  }
}

// Braces standing exactly parallel, θ1 + θ2 = 180° as the check takes
// them: entered at 90° and 90°, at 90° and 120°, or at 100° and 95° (an
// angle above 90° is taken at 90°, with its line).  Their axes never meet,
// so the joint had no eccentricity and the K joint's formula took it,
// "U2 = 0.420 + 0.517 = 0.937", "Nachweis erbracht".  They are verified as
// T and Y joints, as braces less than 10° apart that meet far off the
// chord are (90° beside 89.99°: e/h0 = 4010.205 > 0.25), with the line
// that says why, and then as the K joint.
// RHS 200 × 200 × 8 S355, braces 100 × 100 × 5 S355, gap 40 mm, γM5 = 1.0,
// N1 = -150 kN, N2 = +240 kN, the chord without force (at 90° the braces
// have no component along it).  Table 7.10 (Table 7.9 kept), β = η = 0.5,
// the chord unstressed: k_n = 1,
//   N_Rd = 355·8²/((1 - 0.5)·sin 90°)·(2·0.5/sin 90° + 4·√0.5)/1.0
//        = 45440·3.828427 = 173 963.7 N = 173.96 kN,
//   U2 = 240/173.96 = 1.380 > 1: "Tragfähigkeit nicht gewährleistet";
//   U1 = 150/173.96 = 0.862.
// At 89.99° the chord takes the eccentricity moment H·e/2 = 16.80 kNm of
// the axes meeting 802 m below it; its stress of 44.42 N/mm² leaves k_n =
// 1 (n = 0.125 < 0.375), and the brace's sine 0.99999998: the same 1.380.
// At 90° and 90° the chord takes the couple of the parallel braces: both
// one-sided limits leave k_n = 1 and end alike, and the node takes the one
// that stresses its ends more, the foot on brace 1: M_e/2 = 240·(50 + 40 +
// 50)/2 = 16.80 kNm (44.43 N/mm², n = 0.125; the other 150·0.140/2 =
// 10.50 kNm).  The data check's line says that their axes
// never meet, but gives no advice to keep e/h0 ≤ 0.25, which no gap of
// parallel braces can (it did: "EC 3-Bedingung !!" and "Bedingung nach EC
// 3-1-8 sollte eingehalten werden: ... e/h0 > 0.25" at the end).
TEST_F(CloseBraces, BracesStandingExactlyParallelAreProvedAsTJoints) {
  const std::string parallel = "Streben parallel (\xB0" + Sub("1") + " + \xB0" + Sub("2") +
                               " = 90.0\xF8 + 90.0\xF8 = 180\xF8)";
  const struct {
    const char* what;
    double theta1, theta2;
    const char* changed1;  // the angle typed where it is taken at 90°
    const char* changed2;
  } cases[] = {
      {"90/90", 90, 90, nullptr, nullptr},
      {"90/120", 90, 120, nullptr, "120.0"},
      {"100/95", 100, 95, "100.0", "95.0"},
      {"90/89.99", 90, 89.99, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded_Box_K_Joint(c.theta1, c.theta2, -150e3, 240e3, 0, 0);
    const std::string p = Proof();
    const char* changed[2] = {c.changed1, c.changed2};
    for (int k = 0; k < 2; ++k) {
      if (!changed[k]) continue;
      const std::string n = std::to_string(k + 1);
      EXPECT_TRUE(Has_Lines(p, "Strebe " + n + ": Winkel \xB0" + Sub(n) + " = " + changed[k] + "\xF8  \x88  90.0\xF8  " +
                                   kPurpleOn + "\xCEH!!" + kColourOff + "\n"))
          << p;
    }
    const bool exact = c.theta2 != 89.99;
    EXPECT_EQ(Has_Lines(p, "K-/N-Knoten: " + parallel + ": Achsen ohne Schnittpunkt, e/h" + Sub("0") + " > 0.25\n"),
              exact)
        << p;
    // The advice at the end (it names the welds' throats as well): of
    // braces that meet e/h0 is a condition they could keep.
    const size_t advice = p.find("sollte eingehalten werden");
    ASSERT_NE(advice, std::string::npos) << p;
    EXPECT_EQ(p.find("Achsen ohne Schnittpunkt", advice), std::string::npos) << p;
    EXPECT_EQ(p.find(" > 0.25", advice) != std::string::npos, !exact) << p;
    EXPECT_EQ(Has_Lines(p, Purple_Line(parallel + ": Achsen ohne Schnittpunkt  \x88  Berechnung als T-Knoten")),
              exact)
        << p;
    EXPECT_EQ(Has(p, "Knotenexzentrizit\x84t"), !exact) << p;
    if (!exact) {
      EXPECT_TRUE(Has_Lines(p, Purple_Line("e/h" + Sub("0") + " = 4010.205 > 0.25  \x88  Berechnung als T-Knoten")))
          << p;
    }
    EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") +
                           " = 240.00/173.96 = 1.380  >  1  " + kNotOk + "\n"))
        << p;
    EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                           " = 150.00/173.96 = 0.862  <  1  " + kOk + "\n"))
        << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_NEAR(joint_.maxUtilisation, 240e3 / 173963.7285, 1e-6);
    EXPECT_EQ(joint_.geometry.eccentricity, 0.0) << "the record keeps no eccentricity";
  }
}

// The same by the CIDECT formulas on tubes: CHS 193.7 × 8 S355, braces
// 88.9 × 5 S355 at 90° and 90°, gap 40 mm, N1 = -260 kN, N2 = +260 kN, the
// chord without force.  The K joint's formula gave 260/315.69 = 0.824,
// "Nachweis erbracht".  As T joints (CIDECT, chord plastification, the
// chord unstressed: n = 0, Q_f = 1): β = 88.9/193.7 = 0.458957, γ =
// 193.7/16 = 12.10625,
//   Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 2.6·2.432363·1.646652 = 10.413668,
//   N_Rd = 10.413668·355·8²/sin 90° = 236 598.5 N = 236.60 kN,
//   U = 260/236.60 = 1.099 for either brace (punching shear 355/√3·8·π·
//   88.9·(1 + 1)/2 = 457.94 kN, 0.568), with the chord unstressed.
// But the chord between the braces carries their couple: at 89.99° the
// eccentricity moment of 16.75 kNm at either end (n = 0.171, Q_f < 1)
// makes it 1.170, and the braces standing exactly parallel put the limit
// of it on the chord, the couple n·s = 260·(44.45 + 40 + 44.45) = 33.514
// kNm, 16.757 kNm at either end (was: none, U = 1.099):
//   n = -16.757/97.9965 = -0.170996 (M_pl,0 = 276 046.59·355 N·mm), C1 =
//   0.45 - 0.25·β = 0.335261, Q_f = 0.829004^0.335261 = 0.939064,
//   N_Rd = 10.413668·0.939064·355·8² = 222 181.2 N, U = 260/222.18 =
//   1.170 for either brace.
TEST_F(CloseBraces, ParallelTubesAreProvedAsTJointsByTheCidectFormulas) {
  for (double theta2 : {90.0, 89.99}) {
    SCOPED_TRACE(theta2);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    JointGeometryRecord* g =
        K_Joint_Of(MEMBER_CHS, Tube(193.7, 8, GRADE_S355), Tube(88.9, 5, GRADE_S355), 90, theta2, 40);
    g->avoidEccentricity = 0;
    joint_.useCidect = 1;
    joint_.loads[0].N1 = -260e3, joint_.loads[0].N2 = 260e3;
    joint_.loads[0].N0l = joint_.loads[0].N0r = 0;
    const std::string p = Proof();
    EXPECT_TRUE(Has(p, "Berechnung als T-Knoten")) << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    if (theta2 == 90.0) {
      for (const char* n : {"1", "2"})
        EXPECT_TRUE(Has(p, std::string("Ausnutzung: U") + Sub(n) + " = |N" + Sub(std::string(n) + ",Ed") + "|/N" +
                               Sub(std::string(n) + ",Rd") + " = 260.00/222.18 = 1.170  >  1  " + kNotOk + "\n"))
            << p;
      EXPECT_NEAR(joint_.maxUtilisation, 260e3 / 222181.2, 1e-5);
    } else {
      EXPECT_NEAR(joint_.maxUtilisation, 260e3 / 222181.2, 0.005 * 1.170);
    }
  }
}

// With the eccentricity avoided, braces standing parallel meet on the
// chord's axis only where their axes lie on each other: the gap derived is
// g = sin(180°)·r/(sin θ1·sin θ2) - d = -d = -(50 + 50) = -100 mm, an
// overlap, and the joint is refused as parallel braces that overlap are
// (as braces nearly parallel come to: at 85° and 90° g = -91.44 mm); the
// line and the box name the option that lays them on each other.
// Before, the gap stood as it was stored, unprinted, and the K joint's
// formula took it.  Braces 1 and 2 of a spatial KT joint standing
// parallel (typed 95° and 90°, the first taken at 90° as in the plane)
// leave brace 3 no node to stand at: refused.
TEST_F(CloseBraces, ParallelBracesWithTheEccentricityAvoidedOrBesideABrace3AreRefused) {
  const std::string overlap = "K-/N-Knoten: Fehler: Streben parallel (\xB0" + Sub("1") + " = 90.0\xF8, \xB0" + Sub("2") +
                              " = 90.0\xF8) und \x81" "berlappen sich durch \"Knotenexzentrizit\x84t vermeiden\" " +
                              kFailed + "\n";
  for (double theta1 : {90.0, 100.0}) {
    SCOPED_TRACE(theta1);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    JointGeometryRecord* g = Box_K_Joint(theta1, 90);
    g->avoidEccentricity = 1;
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, 1, 1); });
    EXPECT_EQ(result, 1) << text;
    EXPECT_TRUE(Has_Lines(text, "K-/N-Knoten: Knotenexzentrizit\x84t e = 0  \x88  Abstand g = -100.00 mm\n" + overlap))
        << text;
    EXPECT_EQ(Message_Lines, std::vector<std::string>{"K-/N-Knoten: Fehler: Streben parallel und \x81" "berlappen sich "
                                                      "durch \"Knotenexzentrizit\x84t vermeiden\""});
  }
  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Tube_T_Joint();
  JointGeometryRecord* g = K_Joint_Of(MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), 95, 90, 40);
  g->jointType = JOINT_KT;
  g->braceCount = 3;
  g->spatial = 1;
  g->avoidEccentricity = 0;
  g->braces[2].profile = g->braces[0].profile;
  g->braces[2].angle = 90;
  Message_Lines.clear();
  int result = -1;
  const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, 1, 1); });
  EXPECT_EQ(result, 1) << text;
  EXPECT_TRUE(Has_Lines(text, "KT-Knoten: Fehler: Streben parallel (\xB0" + Sub("1") + " + \xB0" + Sub("2") +
                                  " = 90.0\xF8 + 90.0\xF8 = 180\xF8), kein Knotenpunkt f\x81r Strebe 3 " + kFailed +
                                  "\n"))
      << text;
  EXPECT_EQ(Message_Lines,
            std::vector<std::string>{"KT-Knoten: Fehler: Streben 1 und 2 parallel, kein Knotenpunkt f\x81r Strebe 3"});
}

// A spatial K joint's braces stand parallel as the plane joint takes
// their angles, each at 90° at most: typed 99.95° and 80.05° their axes
// meet (99.95° is taken at 90°, 90° + 80.05° < 180°); typed 90.01° and
// 90°, or 99.95° and 90°, both stand at 90° and read "90.0° + 90.0° =
// 180°".
TEST_F(CloseBraces, ASpatialKJointsBracesStandParallelAsThePlaneJointTakesTheirAngles) {
  const std::string parallel = "Streben parallel (\xB0" + Sub("1") + " + \xB0" + Sub("2") +
                               " = 90.0\xF8 + 90.0\xF8 = 180\xF8)";
  for (const int spatial : {0, 1}) {
    SCOPED_TRACE(spatial);
    JointGeometryRecord* g = K_Joint_Of(MEMBER_CHS, Tube(168.3, 10), Tube(88.9, 5), 99.95, 80.05, 40);
    g->spatial = spatial;
    EXPECT_EQ(Are_Braces_Parallel(g), 0);
    for (const double theta1 : {90.01, 99.95}) {
      g->braces[0].angle = theta1;
      g->braces[1].angle = 90;
      ASSERT_EQ(Are_Braces_Parallel(g), 1) << theta1;
      char text[128];
      Format_Parallel_Braces(g, text, sizeof text);
      EXPECT_EQ(std::string(text), parallel) << theta1;
    }
  }
}

// A K joint is verified as T joints as well where no number says that its
// eccentricity or its gap lies within the K joint's range: e/h0 or g/b0
// that is no number (an eccentricity of NaN or of an infinity) does not
// pass for small.  The joint above with e = 10 mm (e/h0 = 0.05) is a K
// joint; e = NaN, +∞ or -∞ is not; nor a gap of NaN.
TEST_F(CloseBraces, AnEccentricityThatIsNoNumberIsNotTakenForSmall) {
  JointGeometryRecord* g = Box_K_Joint(45, 45);
  const double beta = 0.5;
  g->eccentricity = 10;
  EXPECT_FALSE(Is_Wide_K_Joint(g, beta));
  for (double e : {double(NAN), double(INFINITY), -double(INFINITY)}) {
    g->eccentricity = e;
    EXPECT_TRUE(Is_Wide_K_Joint(g, beta)) << e;
  }
  g->eccentricity = 10;
  g->gap = NAN;
  EXPECT_TRUE(Is_Wide_K_Joint(g, beta));
}

}  // namespace close_braces_test
