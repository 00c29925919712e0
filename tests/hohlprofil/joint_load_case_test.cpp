// One load combination of the working joint verified end to end: the
// reduction factor of spatial joints and the user's factor, the partial
// computations of spatial, KT, DY, DK and wide K joints through the family
// dispatcher, the chord in the gap of spatial K joints, the total line and
// the division by µ.
#include "stahl_ec3/hohlprofil/joint_load_case.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

class LoadCase : public JointTest {
 protected:
  // Row 0 with the brace forces N1 and N2 (kN), as the design forces
  // leave them.
  static JointResultRecord Forces(double N1, double N2) {
    JointResultRecord row{};
    row.value[RESULT_N_ED] = N1 * 1e3;
    row.value[RESULT_N_ED + 1] = N2 * 1e3;
    return row;
  }
  // Runs combination i of Test_Proof_Run.work with a print list (or without);
  // the heading level starts at 1.
  int Run(int i, std::string* printed = nullptr) {
    Test_Proof_Run.headingLevel = 1;
    int result = -1;
    if (!printed) return Check_Test_Joint_Load_Case(i, nullptr);
    *printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(i, f); });
    return result;
  }
  double Value(int field, int i = 0) { return Test_Proof_Run.work.results[i].value[field]; }
};

}  // namespace

/* ---- reduction factor ---- */

TEST_F(LoadCase, ReductionFactorOfSpatialJointsByTypeChordAndRules) {
  // EN 1993-1-8 Table 7.7 (CHS chords) and 7.19 (RHS chords), CIDECT with
  // 0.35 in the X formula and 1.0 for K joints:
  //   XX, N1 -100, N2 +50: µ = 1 + 0.33·(50/-100) = 0.835; RHS 0.9·0.835 = 0.7515
  //   N1 = N2: 1 + 0.33 = 1.33, CIDECT 1.35; TT 1.0, RHS 0.9; KK 0.9, CIDECT 1.0.
  const struct {
    int type, chord, cidect;
    double N1, N2, mu;
  } cases[] = {
      {JOINT_X, MEMBER_CHS, 0, -100, 50, 0.835},     {JOINT_X, MEMBER_RHS, 0, -100, 50, 0.7515},
      {JOINT_X, MEMBER_CHS, 0, 50, -100, 0.835},     {JOINT_X, MEMBER_CHS, 1, -100, 50, 0.825},
      {JOINT_X, MEMBER_RHS, 1, -100, 50, 0.825},     {JOINT_X, MEMBER_CHS, 0, -80, -80, 1.33},
      {JOINT_X, MEMBER_CHS, 1, -80, -80, 1.35},      {JOINT_X, MEMBER_CHS, 0, 0, 0, 1.33},
      {JOINT_X, MEMBER_CHS, 0, 0, 20, 1.0},          {JOINT_TY, MEMBER_CHS, 0, -100, 0, 1.0},
      {JOINT_TY, MEMBER_RHS, 0, -100, 0, 0.9},       {JOINT_TY, MEMBER_RHS, 1, -100, 0, 1.0},
      {JOINT_KN, MEMBER_RHS, 0, -100, 100, 0.9},     {JOINT_KN, MEMBER_RHS, 1, -100, 100, 1.0},
      {JOINT_KN, MEMBER_CHS, 0, -100, 100, 0.9},     {JOINT_KT, MEMBER_CHS, 0, -100, 100, 0.9},
      {JOINT_DY, MEMBER_CHS, 0, -100, 0, 0.0},       {JOINT_DK, MEMBER_RHS, 0, -100, 0, 0.0},
      {JOINT_RE, MEMBER_RHS, 0, 0, 0, 0.0},          {JOINT_X, MEMBER_IH, 0, -100, 50, 0.0},
      {JOINT_KN, MEMBER_PLATE, 1, -100, 100, 0.0},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint(c.type, MEMBER_CHS, 2, c.chord);
    j.geometry.spatial = 1;
    j.useCidect = c.cidect;
    const JointResultRecord row = Forces(c.N1, c.N2);
    EXPECT_NEAR(Calc_Joint_Reduction_Factor(&j, &row), c.mu, 1e-12)
        << c.type << " " << c.chord << " " << c.cidect << " " << c.N1 << " " << c.N2;
  }
}

TEST_F(LoadCase, UserFactorHoldsAboveOneThousandth) {
  const JointResultRecord row = Forces(-100, 50);
  JointRecord j = Joint(JOINT_X, MEMBER_CHS, 2, MEMBER_CHS);
  j.geometry.userReduction = 1;
  j.geometry.reductionFactor = 0.8;
  EXPECT_EQ(Calc_Joint_Reduction_Factor(&j, &row), 0.8);  // a plane joint too
  j.geometry.spatial = 1;
  EXPECT_EQ(Calc_Joint_Reduction_Factor(&j, &row), 0.8);  // in place of the table's 0.835
  j.geometry.reductionFactor = 0.001;                      // counts as none
  EXPECT_NEAR(Calc_Joint_Reduction_Factor(&j, &row), 0.835, 1e-12);
  j.geometry.spatial = 0;
  EXPECT_EQ(Calc_Joint_Reduction_Factor(&j, &row), 1.0);
  j.geometry.reductionFactor = 0.8;
  j.geometry.userReduction = 0;  // a factor without the switch is no user value
  EXPECT_EQ(Calc_Joint_Reduction_Factor(&j, &row), 1.0);
}

TEST_F(LoadCase, SpatialJointWithoutReductionFactorIsNotComputed) {
  // A spatial DY joint has no factor: the line ends in 0 with the red
  // marker, the combination is not verifiable, nothing is computed, and
  // its total says why.
  Test_Proof_Run.work = Joint(JOINT_DY, MEMBER_CHS, 1, MEMBER_CHS);
  Test_Proof_Run.work.geometry.spatial = 1;
  Test_Proof_Run.work.geometry.chord = Tube(168.3, 10);
  Test_Proof_Run.work.geometry.braces[0].profile = Tube(88.9, 5);
  loads_[0].N1 = -100e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "r\x84umlicher Anschluss: Traglast-Abminderungsfaktor f\x81r einen "
                                 "DY-Knoten \xC6 = 0  " + kFailed + "\n" +
                                 Not_Determinable_Total(1, "Traglast-Abminderungsfaktor \xC6 = 0")))
      << printed;
  EXPECT_EQ(Test_Proof_Run.headingLevel, 1);
  EXPECT_EQ(Value(RESULT_U_TOTAL), -1.0);
  EXPECT_EQ(Value(RESULT_U_CHORD_FACE), 0.0);
  // The case copy is empty again, as a reset leaves it.
  EXPECT_EQ(Test_Proof_Run.caseCopy.geometry.jointType, JOINT_TY);
  EXPECT_EQ(Test_Proof_Run.caseCopy.loadCount, 1);
  EXPECT_EQ(Test_Proof_Run.caseCopy.geometry.chord.h, 0.0);
  // Without a print list the same verdict.
  Test_Proof_Run.work.results[0] = JointResultRecord{};
  EXPECT_EQ(Run(0), 1);
  EXPECT_EQ(Value(RESULT_U_TOTAL), -1.0);
  EXPECT_EQ(Test_Proof_Run.headingLevel, 1);
}

TEST_F(LoadCase, CombinationBeyondTheResultRowsIsLeftAlone) {
  Test_Proof_Run.work = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS);
  std::string printed;
  EXPECT_EQ(Run(1, &printed), 0);
  EXPECT_EQ(Run(-1, &printed), 0);
  EXPECT_EQ(printed, "");
}

TEST_F(LoadCase, JointOnAPlateChordIsNotVerifiable) {
  // No family verifies a plate chord: the red line with why and what
  // helps, total -1 with the line that says why, result 1.
  Test_Proof_Run.work = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_PLATE);
  Test_Proof_Run.work.geometry.chord = Parametric(PROFILE_FLAT);
  Test_Proof_Run.work.geometry.chord.h = 200, Test_Proof_Run.work.geometry.chord.t_w = 20;
  Test_Proof_Run.work.geometry.braces[0].profile = Tube(88.9, 5);
  loads_[0].N1 = -100e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, kPlateChordNotVerifiable +
                                 Not_Determinable_Total(1, "nicht nach EC 3-1-8, Kap. 7 nachweisbar")))
      << printed;
  EXPECT_EQ(Value(RESULT_U_TOTAL), -1.0);
}

/* ---- plates on a tube chord: totals, the division by µ and the splits ---- */

namespace {

// Chord CHS 168.3 × 10 S355, transverse plates 84.15 × 10 S355 (β 0.5),
// γM5 1.0: Q = f_y0·t0² = 35500 N;
//   T joint: N1,Rd = Q·(4 + 20·0.25) = 319500 N;
//   X joint: N1,Rd = 5·Q/(1 - 0.81·0.5) = 298319.33 N;
//   punching: n_Rd = 2·t0·f_y0/√3 = 4099.187 N/mm,
//             n_Ed = N/(84.15·10)·10 = N/84.15 N/mm.
const double kTeeRd = 319500.0;
const double kCrossRd = 5 * 35500.0 / 0.595;
const double kPunchRd = 7100.0 / std::sqrt(3.0);
double Punching(double N) { return N / 84.15 / kPunchRd; }

class PlateLoadCase : public LoadCase {
 protected:
  void Plate_Joint(int type, int count, int cases = 1) {
    Test_Proof_Run.work = Joint(type, MEMBER_PLATE, count, MEMBER_CHS, cases);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->plateOrientation = 1;
    g->chord = Tube(168.3, 10, GRADE_S355);
    for (int k = 0; k < count; ++k) {
      ProfileRecord& p = g->braces[k].profile;
      p = Parametric(PROFILE_FLAT, GRADE_S355);
      p.h = 84.15, p.t_w = 10;
    }
    g->beta = 0.5;
  }
};

std::string Total(const std::string& values, const std::string& verdict = "<  1  " + kOk) {
  return "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = " + values + "  " + verdict + "\n";
}

}  // namespace

TEST_F(PlateLoadCase, TotalOfAPlaneJointWithoutFactor) {
  // U = 200/319.5 = 0.626 (chord face), 200000/84.15/4099.19 = 0.580.
  Plate_Joint(JOINT_TY, 1);
  loads_[0].N1 = -200e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Total("0.626"))) << printed;
  EXPECT_EQ(printed.find("Abminderungsfaktor"), std::string::npos);
  EXPECT_NE(printed.find("Nachweis eines geschwei\xE1ten Hohlprofilknotens"), std::string::npos);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 200e3 / kTeeRd, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING), Punching(200e3), 1e-12);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 200e3 / kTeeRd, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 200e3 / kTeeRd, 1e-12);
  EXPECT_EQ(Value(RESULT_N_ED), -200e3);  // the design forces of the working row
  EXPECT_EQ(Test_Proof_Run.headingLevel, 1);
}

TEST_F(PlateLoadCase, UserFactorDividesEveryUtilisation) {
  // µ = 0.8: total 0.62598/0.8 = 0.78247; punching 0.57980/0.8 = 0.72475.
  // The total's line prints U with the digits that give 0.782 back:
  // 0.626/0.8 and 0.6260/0.8 = 0.7825 lie on the tie of 0.782 and 0.783,
  // 0.62598/0.8 = 0.782475.
  Plate_Joint(JOINT_TY, 1);
  Test_Proof_Run.work.geometry.userReduction = 1;
  Test_Proof_Run.work.geometry.reductionFactor = 0.8;
  loads_[0].N1 = -200e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "Traglast-Abminderungsfaktor f\x81r einen T-/Y-Knoten \xC6 = 0.800\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Total("0.62598 / \xC6 = 0.782"))) << printed;
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 200e3 / kTeeRd / 0.8, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_PUNCHING), Punching(200e3) / 0.8, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 200e3 / kTeeRd / 0.8, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 200e3 / kTeeRd / 0.8, 1e-12);
  // A factor of 1 prints its line but divides nothing.
  Test_Proof_Run.work.results[0] = JointResultRecord{};
  Test_Proof_Run.work.geometry.reductionFactor = 1.0;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Total("0.626"))) << printed;
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 200e3 / kTeeRd, 1e-12);
}

// Any factor but 1 divides the utilisations, and the total line shows the
// division exactly when it is made.  U = 200/319.5 = 0.625978:
//   µ = 1/1.001: 0.625978·1.001 = 0.626604;  µ = 0.9995: 0.626291;
//   µ = 1.0005: 0.625665.
TEST_F(PlateLoadCase, AnyFactorButOneDividesAndTheTotalLineShowsTheDivision) {
  const struct {
    double mu;
    std::string line;
  } cases[] = {{1 / 1.001, "0.626 / \xC6 = 0.627"}, {0.9995, "0.626 / \xC6 = 0.626"},
               {1.0005, "0.626 / \xC6 = 0.626"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mu);
    Plate_Joint(JOINT_TY, 1);
    Test_Proof_Run.work.geometry.userReduction = 1;
    Test_Proof_Run.work.geometry.reductionFactor = c.mu;
    loads_[0].N1 = -200e3;
    std::string printed;
    EXPECT_EQ(Run(0, &printed), 0);
    EXPECT_TRUE(Has_Lines(printed, Total(c.line))) << printed;
    EXPECT_NEAR(Value(RESULT_U_TOTAL), 200e3 / kTeeRd / c.mu, 1e-12);
    EXPECT_NEAR(Value(RESULT_U_PUNCHING), Punching(200e3) / c.mu, 1e-12);
  }
}

TEST_F(PlateLoadCase, CombinationWithoutForcesPrintsNoTotal) {
  Plate_Joint(JOINT_TY, 1, 2);
  loads_[0].N1 = -200e3;
  std::string printed;
  EXPECT_EQ(Run(1, &printed), 0);
  EXPECT_EQ(printed.find("Gesamt"), std::string::npos) << printed;
  EXPECT_EQ(Value(RESULT_U_TOTAL, 1), 0.0);
  EXPECT_EQ(Value(RESULT_U_TOTAL, 0), 0.0);  // the other row is not touched
  EXPECT_EQ(Value(RESULT_N_ED, 0), 0.0);
}

TEST_F(PlateLoadCase, DoubleJointsAreVerifiedAsXJoints) {
  // DY: one X joint, U = 200/298.319 = 0.670.
  Plate_Joint(JOINT_DY, 1);
  loads_[0].N1 = -200e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Total("0.670"))) << printed;
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 200e3 / kCrossRd, 1e-12);
}

TEST_F(PlateLoadCase, DoubleKJointOfPlatesIsNotVerifiable) {
  // No table of DK joints takes plates: the braces' X joints alone would
  // read each brace apart from the other's load on the chord.  The red
  // line, total -1 with the line that says why, result 1, nothing computed.
  Plate_Joint(JOINT_DK, 2);
  loads_[0].N1 = -200e3;
  loads_[0].N2 = -100e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("DK-Knoten: nur mit Streben aus Hohlprofilen auf einem Gurt aus "
                                             "Hohlprofil nachweisbar") +
                                 Not_Determinable_Total(1, "nicht nach EC 3-1-8, Kap. 7 nachweisbar")))
      << printed;
  EXPECT_EQ(Value(RESULT_U_TOTAL), -1.0);
  EXPECT_EQ(Value(RESULT_U_CHORD_FACE), 0.0);
  EXPECT_EQ(Test_Proof_Run.headingLevel, 1);
}

TEST_F(PlateLoadCase, SpatialCrossJointOfPlatesDividedByItsFactor) {
  // XX, N1 -100 kN, N2 +50 kN: µ = 0.835; brace 1: 100/298.319 = 0.33522,
  // brace 2 in the second plane: 0.16761; total 0.33522/0.835 = 0.401.
  Plate_Joint(JOINT_X, 2);
  Test_Proof_Run.work.geometry.spatial = 1;
  loads_[0].N1 = -100e3;
  loads_[0].N2 = 50e3;
  std::string printed;
  EXPECT_EQ(Run(0, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "r\x84umlicher Anschluss: Traglast-Abminderungsfaktor f\x81r einen "
                                 "X-Knoten \xC6 = 0.835\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Total("0.335 / \xC6 = 0.401"))) << printed;
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 100e3 / kCrossRd / 0.835, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), 50e3 / kCrossRd / 0.835, 1e-12);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 100e3 / kCrossRd / 0.835, 1e-12);
}

/* ---- chord in the gap of a spatial K joint ---- */

namespace {

// The lines of the section I-I of a spatial K joint with N 600 kN and
// V -200 kN: the design forces, the reduction line if any, and the
// utilisation with the resistances it divides (kN) and its value.
std::string Spatial_Gap_Lines(bool cidect, const std::string& reduction, const std::string& Npl,
                              const std::string& Vpl, const std::string& U) {
  const std::string I = "\xCE/I\xCEr";
  const std::string half = cidect ? "0.5" + kDot : "";
  const std::string cos_phi = kDot + "cos(\xDA/2)";
  return Lines_Of("\xCE_r\x84umlicher K-Knoten mit Spalt:\n"
                  "N" + I + Sub("0,Ed") + " = max(|N" + Sub("0l,Ed") + "+2" + kDot + "N" + Sub("1,Ed") + kDot +
                  "cos(\xB0" + Sub("1") + ")|, |N" + Sub("0r,Ed") + "+2" + kDot + "N" + Sub("2,Ed") + kDot +
                  "cos(\xB0" + Sub("2") + ")|) = max(|600.00|, |600.00|) = 600.00 kN\n"
                  "V" + I + Sub("0,Ed") + " = max(|V" + Sub("0l,Ed") + "+2" + kDot + "N" + Sub("1,Ed") + kDot +
                  "sin(\xB0" + Sub("1") + ")" + cos_phi + "|, |V" + Sub("0r,Ed") + "-2" + kDot + "N" +
                  Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") + ")" + cos_phi +
                  "|) = max(|-200.00|, |-200.00|) = 200.00 kN\n"
                  "Bemessungsgr\x94\xE1" "en im Schnitt I-I im Spalt:  N" + I + Sub("0,Ed") +
                  " = 600.00 kN,  V" + I + Sub("0,Ed") + " = -200.00 kN\n" + reduction +
                  "Ausnutzung: U" + I + Sub("0") + " = (N" + I + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + ")\xFD+" +
                  half + "(V" + I + Sub("0,Ed") + "/V" + Sub("pl,0,Rd") + ")\xFD = (600.00/" + Npl + ")\xFD+" +
                  half + "(-200.00/" + Vpl + ")\xFD = " + U + "  <  1  " + kOk + "\n");
}

}  // namespace

TEST_F(LoadCase, ChordInTheGapOfASpatialKJoint) {
  // CHS 168.3 × 10 S235, γM5 1.0: A0 = π·1583 = 4973.14 mm², A_v = 2·A0/π
  // = 3166 mm²; N_pl = 4973.14·235 = 1168.69 kN, V_pl = 3166·235/√3 =
  // 429.55 kN; N 600 kN, V 200 kN:
  //   EN:     (600/1168.69)² + (200/429.55)² = 0.26358 + 0.21679 = 0.480
  //   CIDECT: 0.26358 + 0.5·0.21679 = 0.372
  // The line prints the terms' numbers, the shear with its sign.
  const double Npl = M_PI * 1583 * 235, Vpl = 3166 * 235 / std::sqrt(3.0);
  const double n = 600e3 / Npl, v = 200e3 / Vpl;
  for (int cidect = 0; cidect < 2; ++cidect) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS);
    j.geometry.spatial = 1;
    j.geometry.gap = 20;
    j.geometry.chord = Computed(Tube(168.3, 10));
    j.useCidect = cidect;
    // Chord ends of 600 kN and shear -200 kN, braces without force.
    j.loads[0].N0l = j.loads[0].N0r = 600e3;
    j.loads[0].V0l = j.loads[0].V0r = -200e3;
    Form_Node(j);
    j.results[0].value[RESULT_U_TOTAL] = 0.3;
    std::string printed;
    double U = -2;
    printed = Printed([&](OLIFile* f) { U = Check_Spatial_K_Gap_Section(&j, 0, f); });
    const double expected = n * n + (cidect ? 0.5 : 1.0) * v * v;
    EXPECT_NEAR(U, expected, 1e-9);
    EXPECT_NEAR(j.results[0].value[RESULT_U_JOINT], expected, 1e-9);
    EXPECT_NEAR(j.results[0].value[RESULT_U_TOTAL], expected, 1e-9);
    EXPECT_EQ(printed, Spatial_Gap_Lines(cidect, "", "1168.69", "429.55", cidect ? "0.372" : "0.480"));
  }
}

TEST_F(LoadCase, ChordInTheGapOfASpatialKJointTakesTheHighStrengthOfABrace) {
  // The joint above with the chord of S355 and brace 2 of S420: EN 1993-1-8
  // 7.1.1(4) reduces the joint whichever member is above S355, and the line
  // names f_y2.  N_pl = 4973.14·355 = 1765.47 kN, ·0.9 = 1588.92 kN;
  // V_pl = 3166·355/√3 = 648.90 kN, ·0.9 = 584.01 kN; N 600 kN, V 200 kN:
  //   EN:     (600/1588.92)² + (200/584.01)² = 0.142593 + 0.117279 = 0.259872
  //   CIDECT: 0.142593 + 0.5·0.117279 = 0.201232
  const double Npl = 0.9 * M_PI * 1583 * 355, Vpl = 0.9 * 3166 * 355 / std::sqrt(3.0);
  const double n = 600e3 / Npl, v = 200e3 / Vpl;
  for (int cidect = 0; cidect < 2; ++cidect) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS);
    j.geometry.spatial = 1;
    j.geometry.gap = 20;
    j.geometry.chord = Computed(Tube(168.3, 10, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Tube(88.9, 5, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Tube(76.1, 4, GRADE_S420));
    j.useCidect = cidect;
    // Chord ends of 600 kN and shear -200 kN, braces without force.
    j.loads[0].N0l = j.loads[0].N0r = 600e3;
    j.loads[0].V0l = j.loads[0].V0r = -200e3;
    Form_Node(j);
    double U = -2;
    const std::string printed = Printed([&](OLIFile* f) { U = Check_Spatial_K_Gap_Section(&j, 0, f); });
    const double expected = n * n + (cidect ? 0.5 : 1.0) * v * v;
    EXPECT_NEAR(U, expected, 1e-9);
    EXPECT_NEAR(U, cidect ? 0.201232 : 0.259872, 1e-6);
    EXPECT_NEAR(j.results[0].value[RESULT_U_JOINT], expected, 1e-9);
    const std::string reduction =
        Chord_High_Strength_Line("y2", "1765.47" + kDot + "0.9 = 1588.92", "648.90" + kDot + "0.9 = 584.01");
    EXPECT_EQ(printed, Spatial_Gap_Lines(cidect, reduction, "1588.92", "584.01", cidect ? "0.201" : "0.260"))
        << cidect;
  }
}

TEST_F(LoadCase, GapSectionOnlyForSpatialKGapJointsWithForces) {
  const struct {
    int type, spatial;
    double gap, N, V, U;
  } cases[] = {
      {JOINT_KN, 0, 20, 600e3, 0, 0},   {JOINT_X, 1, 20, 600e3, 0, 0},
      {JOINT_KN, 1, -20, 600e3, 0, 0},  {JOINT_KN, 1, 0, 0.0005, -0.0005, 0},
      {JOINT_KT, 1, 0, 0, 200e3, -1},   {JOINT_KN, 1, -0.0005, 600e3, 0, -1},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint(c.type, MEMBER_CHS, 2, MEMBER_CHS);
    j.geometry.spatial = c.spatial;
    j.geometry.gap = c.gap;
    j.geometry.chord = Tube(168.3, 10);  // no shear area: V_pl not determinable
    // Braces without force: the chord ends' forces pass the gap.
    j.loads[0].N0l = j.loads[0].N0r = c.N;
    j.loads[0].V0l = j.loads[0].V0r = c.V;
    Form_Node(j);
    const double U = Check_Spatial_K_Gap_Section(&j, 0, nullptr);
    EXPECT_EQ(U, c.U) << c.type << " " << c.spatial << " " << c.gap;
    EXPECT_EQ(j.results[0].value[RESULT_U_TOTAL], c.U) << c.type << " " << c.spatial;
  }
}

TEST_F(PlateLoadCase, CombinationsInAnyOrderGiveTheResultsOfTheirOwnLoads) {
  // The case copy refreshes only the combination's row; a combination
  // computed after others gives what it gives alone.  T joint, N1 -200,
  // 0 and +100 kN: 0.626, none, 100/319.5 = 0.313.
  const double N1[] = {-200e3, 0.0, 100e3};
  const double U[] = {200e3 / kTeeRd, 0.0, 100e3 / kTeeRd};
  for (int order = 0; order < 2; ++order) {
    Plate_Joint(JOINT_TY, 1, 3);
    for (int i = 0; i < 3; ++i) loads_[i].N1 = N1[i];
    for (int n = 0; n < 3; ++n) {
      const int i = order == 0 ? n : 2 - n;
      EXPECT_EQ(Run(i), 0);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(Value(RESULT_U_TOTAL, i), U[i], 1e-12) << order << " " << i;
      EXPECT_NEAR(Value(RESULT_U_PUNCHING, i), Punching(std::fabs(N1[i])), 1e-12) << i;
      EXPECT_EQ(Value(RESULT_N_ED, i), N1[i]);
    }
  }
}
