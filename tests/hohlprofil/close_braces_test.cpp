// Braces 1 and 2 of a K joint less than 10° apart: they keep the angles
// typed, meet far off the chord, and are proved brace by brace as T and Y
// joints at their own angles; overlapping, they are refused as parallel
// braces are.  Worked by hand from EN 1993-1-8.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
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
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    Box_K_Joint(c.theta1, c.theta2);
    joint_.loads[0].N1 = c.N1, joint_.loads[0].N2 = c.N2;
    joint_.loads[0].N0l = 0, joint_.loads[0].N0r = c.N0r;
    Normalize_Joint_Record(&joint_, nullptr);  // as the data file's reader does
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

// Overlapping braces less than 10° apart (180° − θ1 − θ2 < 10°, or
// θ1 + θ2 − 180° where they lean over each other) lie in each other over
// a length that grows without bound as they close to parallel: the data
// check refuses them with a red line and a box that name both angles, the
// angle between them worked from the angles as printed, before anything is
// derived of them.  An overlap that the avoided eccentricity derives is
// refused after its line.  The joint above with an overlap of 20 mm:
//   85/90: 180 − 85 − 90 = 5° < 10°, refused;
//   80.0004/90: 9.9996°, printed with the digits that show it below 10;
//   100/85 in space (angles above 90° kept): 100 + 85 − 180 = 5°, refused;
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
       "\xB0\xCE\\1\xCEr + \xB0\xCE\\2\xCEr - 180\xF8 = 100.0\xF8 + 85.0\xF8 - 180\xF8 = 5.0\xF8 < 10\xF8",
       "100.0\xF8 und 85.0\xF8", nullptr},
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

}  // namespace close_braces_test
