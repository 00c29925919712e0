// A brace the data check takes at another angle than the one typed is said
// in every place the proof shows the joint: the data check's line with
// the two angles, the reason below it and, where one helps, the remedy;
// the input echo with the angle taken and the one typed beside it, as the
// drawing labels it; and the final result's list of what the joint was
// proved with in place of its input.  In every joint type: a brace of a
// plane joint above 90° lowered to 90° (of T, Y, X and DY joints, which
// the mirrored joint enters at the acute angle; of braces 1 and 2 of K, N,
// KT and DK joints and of spatial K joints, which would lean over each
// other, unless the angle was measured from the other side),
// one below 15° raised to 15°, and the braces of spatial T, Y and X joints
// and brace 3 of a spatial KT joint at 90°, whatever angle the data file
// or the window gave them.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_input.h"

namespace brace_angle_taken_test {

// The purple "!!" after a change the data check says, with its blanks.
const std::string kTakenMark = "  " + kPurpleOn + "\xCEH!!" + kColourOff;
const std::string kSummaryHead =
    Purple_Line("Nachgewiesen abweichend von der Eingabe (s. Datencheck):");

std::string Theta(int n) { return "\xB0" + Sub(std::to_string(n)); }

// The reasons, as the print list gives them.
const std::string kBeyond90 =
    "Grund: EC 3-1-8 rechnet mit dem Winkel zwischen Strebe und Gurt bis 90\xF8; ein gr\x94\xE1"
    "erer wird mit 90\xF8 angesetzt\n";
// Of braces 1 and 2 of a K, N, KT or DK joint, whose angle may have been
// measured from the other side: 180° less the angle typed, as printed.
std::string Leaning(int n, int other, const std::string& type, const std::string& typed, const std::string& acute) {
  return "Grund: \x81" "ber 90\xF8 neigte sich Strebe " + std::to_string(n) + " \x81" "ber Strebe " +
         std::to_string(other) + "; im " + type + "-Knoten werden die Streben 1 und 2 mit h\x94" "chstens 90\xF8 "
         "angesetzt\n"
         "Abhilfe: falls der Winkel von der anderen Seite gemessen ist, " + Theta(n) + " = 180\xF8 - " + typed +
         "\xF8 = " + acute + "\xF8 eingeben\n";
}
const std::string kBelow15 =
    "Grund: Strebenwinkel unter 15\xF8 werden mit 15\xF8 angesetzt; die Tabellen gelten erst ab gr\x94\xE1"
    "eren Winkeln (G\x81ltigkeitsbereich)\n";
std::string Spatial_Braces(const std::string& type) {
  return "Grund: im r\x84umlichen " + type + "-Knoten werden die Streben senkrecht zum Gurt angesetzt\n";
}
const std::string kSpatialBrace3 = "Grund: im r\x84umlichen KT-Knoten wird Strebe 3 senkrecht zum Gurt angesetzt\n";

struct AngleCase {
  const char* what;
  int type;
  bool tubes;      // KT joint of tubes 48.3 × 4 on a tube 400 × 16; else boxes 100 × 100 × 6 on 200 × 200 × 8
  bool spatial;
  double theta[3];
  int brace;       // the brace taken otherwise (1-based)
  const char* typed;  // as the data check prints them
  const char* taken;
  const char* typed2;  // as the echo prints them, two decimals at least
  const char* taken2;
  std::string reason;  // the line(s) after the angle's line
};

// Remedy of a brace above 90° of a joint whose mirror image enters it at
// the acute angle: 180° less the angle typed, as printed.
std::string Mirrored(int n, const std::string& typed, const std::string& acute) {
  return "Abhilfe: den Knoten gespiegelt eingeben, mit " + Theta(n) + " = 180\xF8 - " + typed + "\xF8 = " + acute +
         "\xF8\n";
}

const AngleCase kCases[] = {
    // 180° - 120.0° = 60.0°.
    {"T joint above 90", JOINT_TY, false, false, {120, 90, 90}, 1, "120.0", "90.0", "120.00", "90.00",
     kBeyond90 + Mirrored(1, "120.0", "60.0")},
    {"X joint above 90", JOINT_X, false, false, {120, 90, 90}, 1, "120.0", "90.0", "120.00", "90.00",
     kBeyond90 + Mirrored(1, "120.0", "60.0")},
    // 180° - 135.5° = 44.5°.
    {"DY joint above 90", JOINT_DY, false, false, {135.5, 90, 90}, 1, "135.5", "90.0", "135.50", "90.00",
     kBeyond90 + Mirrored(1, "135.5", "44.5")},
    {"K joint, brace 2 above 90", JOINT_KN, false, false, {45, 120, 90}, 2, "120.0", "90.0", "120.00", "90.00",
     Leaning(2, 1, "K-/N", "120.0", "60.0")},
    {"spatial K joint, brace 1 above 90", JOINT_KN, false, true, {100, 45, 90}, 1, "100.0", "90.0", "100.00",
     "90.00", Leaning(1, 2, "K-/N", "100.0", "80.0")},
    {"KT joint, brace 1 above 90", JOINT_KT, true, false, {95, 45, 120}, 1, "95.0", "90.0", "95.00", "90.00",
     Leaning(1, 2, "KT", "95.0", "85.0")},
    {"DK joint, brace 2 above 90", JOINT_DK, false, false, {30, 100, 90}, 2, "100.0", "90.0", "100.00", "90.00",
     Leaning(2, 1, "DK", "100.0", "80.0")},
    {"T joint below 15", JOINT_TY, false, false, {10, 90, 90}, 1, "10.0", "15.0", "10.00", "15.00", kBelow15},
    // Told apart by a decimal more: 14.96 and 15.00.
    {"K joint below 15", JOINT_KN, false, false, {14.96, 45, 90}, 1, "14.96", "15.00", "14.96", "15.00", kBelow15},
    {"spatial T joint", JOINT_TY, false, true, {60, 90, 90}, 1, "60.0", "90.0", "60.00", "90.00",
     Spatial_Braces("T-/Y")},
    {"spatial X joint, brace 2", JOINT_X, false, true, {90, 80, 90}, 2, "80.0", "90.0", "80.00", "90.00",
     Spatial_Braces("X")},
    {"spatial KT joint, brace 3", JOINT_KT, false, true, {45, 45, 60}, 3, "60.0", "90.0", "60.00", "90.00",
     kSpatialBrace3},
};

class BraceAngleTaken : public ProofTest {
 protected:
  // The joint of a case (S355), its braces at their angles, N1 = -100 kN,
  // N2 = +100 kN where it has a brace 2, the graphic off.
  void Build(int type, bool tubes, bool spatial, const double theta[3]) {
    const int braces = type == JOINT_KT ? 3 : type == JOINT_KN || type == JOINT_DK || (type == JOINT_X && spatial) ? 2
                                                                                                               : 1;
    if (tubes) {
      Start(type, MEMBER_CHS, braces, MEMBER_CHS, Computed(Tube(400, 16, GRADE_S355)), 1);
      for (int k = 0; k < braces; ++k) Brace(k, Computed(Tube(48.3, 4, GRADE_S355)), theta[k]);
      joint_.geometry.avoidEccentricity = 1;
    } else {
      Start(type, MEMBER_RHS, braces, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
      for (int k = 0; k < braces; ++k) Brace(k, Computed(Box(100, 100, 6, GRADE_S355)), theta[k]);
      joint_.geometry.gap = 50;
    }
    joint_.geometry.spatial = spatial;
    joint_.geometry.spatialAngle = 90;
    Loads(0, 0, -100e3, braces > 1 ? 100e3 : 0.0, 0);
  }
  // The joint built anew and proved as the reader and the window leave it:
  // a spatial joint's braces stood at 90°, the angle typed noted.
  std::string Normalised_Proof(int type, bool tubes, bool spatial, const double theta[3]) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Build(type, tubes, spatial, theta);
    Normalize_Joint_Record(&joint_, nullptr);
    return Proof();
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(BraceAngleTaken, AnAngleTakenOtherwiseIsSaidWithItsReasonInTheEchoTheDataCheckAndTheFinalResult) {
  for (const AngleCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string p = Normalised_Proof(c.type, c.tubes, c.spatial, c.theta);
    const std::string n = std::to_string(c.brace);
    const std::string line = "Strebe " + n + ": Winkel " + Theta(c.brace) + " = " + c.typed + "\xF8  \x88  " +
                             c.taken + "\xF8" + kTakenMark + "\n";
    EXPECT_TRUE(Has_Lines(p, line + c.reason)) << p;
    EXPECT_EQ(Count_Lines(p, line), 1) << p;
    EXPECT_TRUE(Has(p, " Strebe " + n + ":  Anschlusswinkel \xB0 = " + c.taken2 + "\xF8 (Eingabe " + c.typed2 +
                           "\xF8),  "))
        << p;
    EXPECT_TRUE(Has_Lines(p, kSummaryHead)) << p;
    EXPECT_TRUE(Has_Lines(p, Purple_Line("  Strebe " + n + " mit " + Theta(c.brace) + " = " + c.taken +
                                         "\xF8 (Eingabe " + c.typed + "\xF8)")))
        << p;
  }
}

// Angles the check takes as typed say nothing: braces 1 and 2 of a K joint
// up to 90°, brace 3 of a plane KT joint above 90° (it stands between
// them), a spatial joint's brace typed at 90°.
TEST_F(BraceAngleTaken, AnAngleTakenAsTypedSaysNothing) {
  const struct {
    const char* what;
    int type;
    bool tubes, spatial;
    double theta[3];
  } kept[] = {
      {"K joint at 45 and 90", JOINT_KN, false, false, {45, 90, 90}},
      {"KT joint, brace 3 at 120", JOINT_KT, true, false, {80, 45, 120}},
      {"spatial T joint at 90", JOINT_TY, false, true, {90, 90, 90}},
  };
  for (const auto& c : kept) {
    SCOPED_TRACE(c.what);
    const std::string p = Normalised_Proof(c.type, c.tubes, c.spatial, c.theta);
    EXPECT_FALSE(Has(p, ": Winkel \xB0")) << p;
    EXPECT_FALSE(Has(p, "(Eingabe")) << p;
    EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
    EXPECT_TRUE(Has(p, "Endergebnis")) << p;
  }
}

// A T joint, its brace typed at 120° and proved
// at 90° (chord RHS 200 × 200 × 8, brace RHS 100 × 100 × 6, S355, γM5 =
// 1.0, the chord unloaded, k_n = 1): β = η = 100/200 = 0.5, f_y0·t0² =
// 355·64 = 22720 N/mm,
//   N1,Rd = 22720/((1 - 0.5)·sin 90°)·(2·0.5/sin 90° + 4·(1 - 0.5)^½)
//         = 45440·(1 + 2.828427) = 45440·3.828427 = 173963.7 N (173.96 kN),
//   U1 = 100/173.96 = 0.575: proved, and the final result says at which
// angle.
TEST_F(BraceAngleTaken, TheVerdictOfABraceTakenAt90DegreesNamesTheAngleItWasProvedAt) {
  const double theta[3] = {120, 90, 90};
  Build(JOINT_TY, false, false, theta);
  const std::string p = Proof();
  EXPECT_TRUE(Has(p, "/ \xC0" + Sub("M5") + " = 173.96 kN\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                               " = 100.00/173.96 = 0.575  <  1  " + kOk + "\n"))
      << p;
  EXPECT_NEAR(joint_.maxUtilisation, 100.0 / 173.9637, 1e-6);
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kPassedJointAlone + "\n" + kSummaryHead +
                               Purple_Line("  Strebe 1 mit " + Theta(1) + " = 90.0\xF8 (Eingabe 120.0\xF8)")))
      << p;
}

}  // namespace brace_angle_taken_test
