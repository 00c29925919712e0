// Plates and I-sections on rectangular chords (EN 1993-1-8 Table 7.13):
// chord face, side wall crushing and punching of plates across the chord,
// chord face with k_m and punching under the line load of plates along
// it, the I-section's two flanges and its moment, the right angle and the
// further limits.  Chord 200 × 200 × 8 S355 (A0 = 6144 mm²), γM5 1.0.
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

class RhsPlates : public JointTest {
 protected:
  // A plate h × t, across the chord (h its width) or along it.
  JointRecord Plate_Joint(int transverse, double h, double t) {
    JointRecord j = Joint(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS);
    j.geometry.plateOrientation = transverse;
    j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
    ProfileRecord p = Parametric(PROFILE_FLAT, GRADE_S355);
    p.h = h, p.t_w = t;
    j.geometry.braces[0].profile = Computed(p);
    return j;
  }
  int Check(JointRecord& j, double N1, double Mip = 0, double N0 = 0,
            std::string* printed = nullptr) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_MIP1_ED] = Mip;
    Chord_Forces(j, N0, 0);
    return Run_Family(Check_RHS_Chord_Plate_Joint, j, printed);
  }
  static double V(const JointRecord& j, int field) { return Value(j, field); }
};

}  // namespace

TEST_F(RhsPlates, APlateAcrossTheChordChecksItsFaceAndPunchingOrItsSideWalls) {
  // 150 × 10: β = 0.75, k_n 1: N1,Rd = 355·64·(2 + 2.1)/√(1 - 0.675)
  //   = 22720·4.1/0.570088 = 163399.4 N;
  // b_e,p = 10/25·150 = 60: punching = 355·8·(20 + 120)/√3 = 229554.5 N;
  // b1 = 150 < b0 - 2 t0 = 184: no side wall.
  JointRecord j = Plate_Joint(1, 150, 10);
  EXPECT_EQ(Check(j, -100e3), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 163399.4, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 100e3 / 163399.4, 1e-6);
  EXPECT_NEAR(V(j, RESULT_RD_PUNCHING), 229554.5, 0.5);
  EXPECT_EQ(V(j, RESULT_U_SIDE_WALL), 0.0);
  // 184 × 10 = b0 - 2 t0: β 0.92, no chord face; side wall
  //   355·8·(20 + 80) = 284000 N; punching (b_e,p 73.6)
  //   2840·(20 + 147.2)/√3 = 274153.6 N.
  JointRecord edge = Plate_Joint(1, 184, 10);
  EXPECT_EQ(Check(edge, -100e3), 1);
  EXPECT_EQ(V(edge, RESULT_U_CHORD_FACE), 0.0);
  EXPECT_NEAR(V(edge, RESULT_RD_SIDE_WALL), 284000, 0.5);
  EXPECT_NEAR(V(edge, RESULT_RD_PUNCHING), 274153.6, 0.5);
  // 190 wide: side wall only.
  JointRecord wide = Plate_Joint(1, 190, 10);
  EXPECT_EQ(Check(wide, -100e3), 1);
  EXPECT_NEAR(V(wide, RESULT_RD_SIDE_WALL), 284000, 0.5);
  EXPECT_EQ(V(wide, RESULT_U_PUNCHING), 0.0);
}

TEST_F(RhsPlates, ThePlatesRatioIsTakenAndPrintedOnItsSideOf085) {
  // β = b1/b0 at 0.85: 169.92/200 = 0.8496 prints with the digit that
  // shows it below 0.85; 170.0001/200 = 0.8500005 lies on 0.85 within the
  // file's precision and is 0.85, its chord face checked:
  //   N1,Rd = 355·64·(2 + 2.8·0.85)/√(1 - 0.9·0.85) = 99513.6/0.484768
  //         = 205280.9 N.
  const struct {
    double b;
    const char* beta;
  } cases[] = {{169.92, "0.8496"}, {170.0001, "0.850"}};
  for (const auto& c : cases) {
    JointRecord j = Plate_Joint(1, c.b, 10);
    std::string printed;
    EXPECT_EQ(Check(j, -100e3, 0, 0, &printed), 1);
    EXPECT_NE(printed.find("Flanschversagen des Gurtstabs" + kColourOff + " f\x81r \xBB = " + c.beta + " \xF3 0.85\n"),
              std::string::npos)
        << c.b << printed;
  }
  JointRecord on = Plate_Joint(1, 170.0001, 10);
  EXPECT_EQ(Check(on, -100e3), 1);
  EXPECT_NEAR(V(on, RESULT_RD_CHORD_FACE), 205280.9, 0.5);
}

TEST_F(RhsPlates, APlateAlongTheChordAddsForceAndMomentStressesForPunching) {
  // 200 × 10, N1 = +150 kN, M_ip = 5 kNm: β = 0.05, η = 1.
  // σ_max = 150000/2000 + 5e6/66666.7 = 75 + 75 = 150 N/mm²,
  // n1,Ed = 1500 N/mm, n1,Rd = 2·8·355/√3 = 3279.35 N/mm, U = 0.457408.
  // Chord face (β <= 0.2, k_m 1): 22720/0.95·(2 + 4·√0.95) = 141072.5 N;
  // M_ip,1,Rd = 0.95·22720·200·(0.5 + 2/√0.95 + 1/0.95) = 15560287 Nmm;
  // U = 150/141.0725 + 5/15.560287 = 1.063283 + 0.321331.
  JointRecord j = Plate_Joint(0, 200, 10);
  std::string printed;
  EXPECT_EQ(Check(j, 150e3, 5e6, 0, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_RD_PUNCHING), 3279.35, 0.01);
  EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 0.457408, 2e-6);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 141072.5, 0.5);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_CHORD_FACE), 15560287, 5);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 1.063283 + 0.321331, 2e-6);
  EXPECT_NE(printed.find(" = 150.0 N/mm\xFD"), std::string::npos);
}

TEST_F(RhsPlates, APlateAlongTheChordBeyondAFifthOfTheChordsWidthIsOutsideTheRangeItsFaceStillVerified) {
  // RHS 150 × 150 × 6.3 S355, plate 200 × t1 along it (η = 200/150),
  // N1 = -150 kN, N0 = -200 kN (n = 200000/(A0·355) = 0.156 < 3/13 for
  // the sharp-cornered A0 = 150² - 137.4² = 3621.24 mm²: k_m = 1), γM5 1:
  //   N1,Rd = 355·6.3²/(1 - β)·(2·200/150 + 4·(1 - β)^½), 355·6.3² = 14089.95
  //   t1 = 29: β = 0.19333, 14089.95/0.806667·(2.666667 + 3.592585)
  //            = 109329.6 N, U = 150/109.3296 = 1.371998
  //   t1 = 30: β = 0.2, 14089.95/0.8·(2.666667 + 3.577709) = 109978.7 N,
  //            U = 1.363901
  //   t1 = 31: β = 0.20667, 14089.95/0.793333·(2.666667 + 3.562770)
  //            = 110637.6 N, U = 1.355778
  //   t1 = 40: β = 0.26667, 14089.95/0.733333·(2.666667 + 3.425395)
  //            = 117050.2 N, U = 1.281501
  // The table's formula holds to t1/b0 = 0.2: beyond it the range is
  // broken (with the CIDECT formulas alike), and the face is verified all
  // the same unless the ranges are enforced.
  const struct {
    double t1;
    const char* beta;  // as the face's heading prints it, with its side
    double NRd, U;
    bool outside;
  } cases[] = {{29, "0.193 \xF3 0.2", 109329.6, 1.371998, false},
               {30, "0.200 \xF3 0.2", 109978.7, 1.363901, false},
               {31, "0.207 > 0.2", 110637.6, 1.355778, true},
               {40, "0.267 > 0.2", 117050.2, 1.281501, true}};
  for (const auto& c : cases)
    for (int cidect : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.t1 << (cidect ? " CIDECT" : " EN"));
      JointRecord j = Plate_Joint(0, 200, c.t1);
      j.useCidect = cidect;
      j.geometry.chord = Computed(Box(150, 150, 6.3, GRADE_S355));
      std::string printed;
      EXPECT_EQ(Check(j, -150e3, 0, -200e3, &printed), 1);
      EXPECT_EQ(j.validityViolated, c.outside ? 1 : 0);
      EXPECT_EQ(Has_Lines(printed, Failed_Line(std::string("\xBB = ") + c.beta) + kRangeViolated), c.outside)
          << printed;
      EXPECT_TRUE(Has_Lines(printed, kPurpleOn + "Nachweis Flanschversagen des Gurtstabs" + kColourOff +
                                         " f\x81r \xBB = " + c.beta + "\n"))
          << printed;
      EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), c.NRd, 0.1);
      EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), c.U, 2e-6);
      // Enforced, the range stops the checks beyond 0.2.
      JointRecord enforced = Plate_Joint(0, 200, c.t1);
      enforced.useCidect = cidect;
      enforced.validityEnforced = 1;
      enforced.geometry.chord = Computed(Box(150, 150, 6.3, GRADE_S355));
      EXPECT_EQ(Check(enforced, -150e3, 0, -200e3), 1);
      EXPECT_EQ(enforced.validityViolated, c.outside ? 1 : 0);
      EXPECT_EQ(V(enforced, RESULT_U_CHORD_FACE), c.outside ? 0.0 : V(j, RESULT_U_CHORD_FACE));
    }
}

// A plate of S460 along the chord reduces its punching resistance per
// length by 0.9, and the line says so in the unit it is taken in: 200 ×
// 10, N1 = +150 kN, n1,Rd = 2·8·355/√3 = 3279.35 kN/m, ·0.9 = 2951.41
// kN/m (not "3.01 kN"); n1,Ed = 150000/2000·10 = 750 N/mm, U = 750/
// 2951.41 = 0.254116.
TEST_F(RhsPlates, TheHighStrengthLineOfPunchingTakesItsResistancePerLength) {
  JointRecord j = Plate_Joint(0, 200, 10);
  j.geometry.braces[0].profile.material = Steel(GRADE_S460);
  std::string printed;
  EXPECT_EQ(Check(j, 150e3, 0, 0, &printed), 1);
  EXPECT_NE(printed.find(") = 3279.35 kN/m\n " + High_Strength_Line("y", "n" + Sub("1,Rd"), "2951.41 kN/m")),
            std::string::npos)
      << printed;
  EXPECT_NEAR(V(j, RESULT_RD_PUNCHING), 2951.41, 0.01);
  EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 0.254116, 2e-6);
}

TEST_F(RhsPlates, KmOfAPlateAlongTheChordFollowsTheChordCompression) {
  // n = 0.2 < 3/13: k_m 1; n = 0.5: k_m = 1.3·0.5 = 0.65 (N0 = -n·355·6144).
  struct Case {
    double n, km;
  } cases[] = {{0.2, 1.0}, {0.5, 0.65}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    JointRecord j = Plate_Joint(0, 200, 10);
    EXPECT_EQ(Check(j, 50e3, 0, -c.n * 355 * 6144), 1);
    EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), c.km * 141072.5, 0.5);
  }
}

TEST_F(RhsPlates, AnISectionTakesTwoFlangesAndTheMomentOfOneFlangePair) {
  // I 300 × 100 (flanges 12), β = 0.5, η = 1.5 >= 2·√0.5: factor 2 on
  // every mode (face: min(2, 1.5/√0.5 = 2.12)).
  // One flange: face 22720·3.4/√0.55 = 104161.2 N; punching (b_e,p 40)
  //   2840·(24 + 80)/√3 = 170526.2 N.
  // M_ip,1,Rd = flange·(300 - 12): face 29998420, punching 49111538
  //   -> the face's is the smallest.
  // N1 = -100 kN, M_ip = 10 kNm: U_face = 100/208.3224 + 10/29.99842
  //   = 0.480025 + 0.333351; U_punching = 100/341.0524 + 0.333351.
  JointRecord j = Joint(JOINT_TY, MEMBER_IH, 1, MEMBER_RHS);
  j.geometry.chord = Computed(Box(200, 200, 8, GRADE_S355));
  ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
  p.h = 300, p.t_w = 8, p.b_fo = p.b_fu = 100, p.t_fo = p.t_fu = 12;
  j.geometry.braces[0].profile = Computed(p);
  EXPECT_EQ(Check(j, -100e3, 10e6), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 2 * 104161.2, 1);
  EXPECT_NEAR(V(j, RESULT_RD_PUNCHING), 2 * 170526.2, 1);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_CHORD_FACE), 29998420, 30);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 0.480025 + 0.333351, 3e-6);
  EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 100.0 / 341.0524 + 0.333351, 3e-6);
}

TEST_F(RhsPlates, OnlyARightAngleIsChecked) {
  JointRecord fine = Plate_Joint(0, 200, 10);
  fine.geometry.braces[0].angle = 89.95;
  EXPECT_EQ(Check(fine, 50e3), 1);
  JointRecord off = Plate_Joint(0, 200, 10);
  off.geometry.braces[0].angle = 89.85;
  std::string printed;
  EXPECT_EQ(Check(off, 50e3, 0, 0, &printed), 0);
  EXPECT_NE(printed.find("nur Gurt-Streben-Verbindungen mit einem rechten Winkel m\x94glich\n"),
            std::string::npos);
  EXPECT_EQ(V(off, RESULT_U_PUNCHING), 0.0);
}

TEST_F(RhsPlates, APlateTooNarrowForTheTableIsReportedAndStopsOnlyWhenRangesAreEnforced) {
  // 90 wide: β = 90/200 = 0.45 < 0.5.
  JointRecord j = Plate_Joint(1, 90, 10);
  std::string printed;
  EXPECT_EQ(Check(j, -50e3, 0, 0, &printed), 1);
  EXPECT_EQ(j.validityViolated, 1);
  EXPECT_GT(V(j, RESULT_U_CHORD_FACE), 0.0);
  JointRecord enforced = Plate_Joint(1, 90, 10);
  enforced.validityEnforced = 1;
  EXPECT_EQ(Check(enforced, -50e3), 1);
  EXPECT_EQ(V(enforced, RESULT_U_CHORD_FACE), 0.0);
  // β = 98/200 = 0.49 breaks the limit 0.5 (no slack), 100/200 = 0.5 keeps it.
  JointRecord below = Plate_Joint(1, 98, 10);
  EXPECT_EQ(Check(below, -50e3, 0, 0, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("\xBB = 0.490 < 0.5") + kRangeViolated)) << printed;
  EXPECT_EQ(below.validityViolated, 1);
  JointRecord edge = Plate_Joint(1, 100, 10);
  EXPECT_EQ(Check(edge, -50e3), 1);
  EXPECT_EQ(edge.validityViolated, 0);
}

TEST_F(RhsPlates, AMomentOnAPlateAcrossTheChordCannotBeChecked) {
  JointRecord j = Plate_Joint(1, 150, 10);
  std::string printed;
  EXPECT_EQ(Check(j, -100e3, 1e6, 0, &printed), 0);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 163399.4, 0.5);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden")));
}

TEST_F(RhsPlates, SideWallCrushingUnderAPlateFallsWithTheChordCompressionByKm) {
  // 190 × 10 across the chord, N0 = -1000 kN: σ0 = 1000000/6144 =
  // 162.7604 N/mm², n = 162.7604/355 = 0.4584801, k_m = 1.3·(1 - n) = 0.7039759
  // (k_n = 1.3 - 0.4·n/β would still give 1): side wall crushing
  // 0.7039759·355·8·(20 + 80) = 199929.2 N; U = 100/199.9292 = 0.500177.
  JointRecord j = Plate_Joint(1, 190, 10);
  EXPECT_EQ(Check(j, -100e3, 0, -1000e3), 1);
  const double km = 1.3 * (1.0 - 1000e3 / 6144.0 / 355.0);
  EXPECT_NEAR(km, 0.7039759, 1e-6);
  EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), 199929.2, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 100e3 / 199929.2, 1e-6);
  // A chord in tension leaves k_m at 1: 284000 N.
  EXPECT_EQ(Check(j, -100e3, 0, 1000e3), 1);
  EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), 284000, 0.5);
}

TEST_F(RhsPlates, TheHeadingsOfTheModesAreInTheListsCodePage) {
  // A plate as wide as the chord between its walls (184 = 200 - 2·8):
  // side wall crushing and punching, each headed with its width limit.
  JointRecord j = Plate_Joint(1, 184, 10);
  std::string printed;
  EXPECT_EQ(Check(j, -100e3, 0, 0, &printed), 1);
  const std::string purple = "\xCE{C 1 165 75 165}";
  EXPECT_NE(printed.find(purple + "Nachweis Seitenwandversagen des Gurtstabs" + kColourOff +
                         " (plast. Stauchen) f\x81r b\xCE\\1\xCEr = 184.0 mm \xF2 b\xCE\\0\xCEr-2" + kDot +
                         "t\xCE\\0\xCEr = 184.0 mm\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find(purple + "Nachweis Durchstanzen" + kColourOff + " f\x81r b\xCE\\1\xCEr = 184.0 mm \xF3 b"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("\xC3\xBC"), std::string::npos);  // no UTF-8 ü
}
