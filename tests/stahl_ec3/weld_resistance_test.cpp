// Weld resistance to EN 1993-1-8 4.5.3 and 4.7.1: the strength of the
// weaker plate, the German annex's tensile strength of thick plates, the
// forces and stresses on the throat, the two conditions of the directional
// method, the verdict of a utilisation just above 1 and full-penetration
// butt welds.  Every number is worked out by hand in its comment.
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_resistance.h"
#include "weld_fixture.h"

namespace {

class WeldResistance : public WeldEnvironment {};

const std::string kOkTail = "  " + kOk + "\n";

}  // namespace

// f_vw,d = f_u/(√3·β_w·γM2) of the weaker plate: S235 (f_u 360, β_w 0.8)
// against S355 H (f_u 510, β_w 0.9), in either order, γM2 1.25:
//   f_vw,d = 360/(1.7320508·0.8·1.25) = 207.846 N/mm²
//   F_w,Rd = 207.846·5 = 1039.23 N/mm = 1039.23 kN/m, printed with
//   f_vw,d = 207.846 (207.846·5.0 = 1039.230; 207.85·5.0 = 1039.25)
//   f_1w,d = 360/(0.8·1.25) = 360.00, f_2w,d = 0.9·360/1.25 = 259.20 N/mm²
TEST_F(WeldResistance, WeldTakesTheStrengthAndCorrelationFactorOfTheWeakerPlate) {
  const PlateRecord s235 = Plate(GRADE_S235, 10), s355h = Plate(GRADE_S355_H, 10);
  ASSERT_EQ(s355h.material.fu, 510.0);
  for (bool swapped : {false, true}) {
    WeldConnectionRecord c = swapped ? Connection(5, 0, s355h, s235) : Connection(5, 0, s235, s355h);
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Weld_Resistance_per_Length(&c, f, 1), 0); });
    EXPECT_NEAR(c.fvwd, 207.846, 0.001) << swapped;
    EXPECT_NEAR(c.resistanceForce, 1039230.5, 1.0) << swapped;
    EXPECT_EQ(printed, Lines_Of("Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") + kDot +
                                "a = 1039.23 kN/m,  f" + Sub("vw,d") + " = 207.846 N/mm" + kSquared + ",  a = 5.0 mm\n"));
    // Without actions the directional method gives its two limits.
    c.checkFlags = WELD_CHECK_DIRECTIONAL;
    EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, f, 0, ""), 0); }),
              Lines_Of("Tragfähigkeiten einer Schweißnaht:  f"_cp + Sub("1w,d") + " = 360.00 N/mm" + kSquared + ", f" +
                       Sub("2w,d") + " = 259.20 N/mm" + kSquared + "\n"));
    EXPECT_NEAR(c.f1wd, 360.0, 1e-9);
    EXPECT_NEAR(c.f2wd, 259.2, 1e-9);
  }
}

// The throat prints with the digits it has, as F_w,Rd takes it, and
// f_vw,d with the digits that bring F_w,Rd back, a = 6.443 mm, γM2 1.25:
//   S235 plates: f_vw,d = 360/(1.7320508·0.8·1.25) = 207.8461,
//     F_w,Rd = 207.846·6.443 = 1339.152 → 1339.15 kN/m (207.85·6.443 =
//     1339.178 would print 1339.18; "a = 6.4 mm" gives 1330.21)
//   S355 plates: f_vw,d = 490/(1.7320508·0.9·1.25) = 251.4680,
//     F_w,Rd = 251.468·6.443 = 1620.208 → 1620.21 kN/m (251.47·6.443 =
//     1620.221 would print 1620.22)
TEST_F(WeldResistance, TheResistanceLinePrintsTheThroatWithTheDigitsItHas) {
  const struct {
    int grade;
    double F;
    std::string FRd, fvwd;
  } cases[] = {
      {GRADE_S235, 1339152.4, "1339.15", "207.846"},
      {GRADE_S355, 1620208.3, "1620.21", "251.468"},
  };
  for (const auto& k : cases) {
    WeldConnectionRecord c = Connection(6.443, 0, Plate(k.grade, 10), Plate(k.grade, 10));
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Weld_Resistance_per_Length(&c, f, 1), 0); });
    EXPECT_NEAR(c.resistanceForce, k.F, 1.0) << k.FRd;
    EXPECT_EQ(printed, Lines_Of("Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") + kDot +
                                "a = " + k.FRd + " kN/m,  f" + Sub("vw,d") + " = " + k.fvwd + " N/mm" + kSquared +
                                ",  a = 6.443 mm\n"));
  }
}

// S355 of 50 mm has f_u 470 N/mm² (490 up to 40 mm), β_w 0.9; the other
// plate is S355 H (f_u 510), so the 50 mm plate governs.  √3·0.9·1.25 =
// 1.9485572:
//   German rules: f_vw,d = 490/1.9485572 = 251.468 N/mm²
//   without them: f_vw,d = 470/1.9485572 = 241.204 N/mm²
TEST_F(WeldResistance, GermanRulesGiveThickPlatesTheirTensileStrengthUpTo40mm) {
  const PlateRecord thick = Plate(GRADE_S355, 50), other = Plate(GRADE_S355_H, 20);
  ASSERT_EQ(thick.material.fu, 470.0);
  WeldConnectionRecord c = Connection(5, 0, thick, other);
  Set_German_Rules(1);
  ASSERT_EQ(Calc_Weld_Shear_Strength(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.fvwd, 251.468, 0.001);
  Set_German_Rules(0);
  ASSERT_EQ(Calc_Weld_Shear_Strength(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.fvwd, 241.204, 0.001);
}

// A partial factor of 0 or a correlation factor of 0 leave f_vw,d without
// a value: the resistance is not determinable, never a division by zero.
TEST_F(WeldResistance, MissingFactorLeavesTheResistanceNotDeterminable) {
  WeldConnectionRecord c = Connection(5);
  factors.gM2 = 0.0;
  const std::string printed =
      Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Weld_Resistance_per_Length(&c, f, 1), 1); });
  EXPECT_EQ(printed, Lines_Of(kRedOn + "Scherfestigkeit f" + Sub("vw,d") + " nicht ermittelbar" + kColourOff + "  " +
                              kFailed + "\n"));
  EXPECT_EQ(c.resistanceForce, 0.0);
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  c.checkForces = 1;
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.forceTauP = 100000;
  EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, nullptr, 0, ""), 1);
  EXPECT_TRUE(std::isfinite(c.f1wd) && std::isfinite(c.f2wd));
}

// Two-sided fillet weld, α 90°, l_eff 100 mm, N 10 kN only, a 5 mm:
//   per weld F_N = 10000/2/100 = 50 N/mm, θ = 45°
//   F_Ed(σ_s) = F_Ed(τ_s) = 50·sin 45° = 35.355 kN/m, σ_s = τ_s = 35.355/5 = 7.071 N/mm²
//   σ_1,w,Ed = (7.071² + 3·7.071²)^½ = 14.142 N/mm², U = 14.142/360 = 0.0393
//   σ_2,w,Ed = 7.071, U = 7.071/259.2 = 0.0273
TEST_F(WeldResistance, NormalForceOnATwoSidedFilletWeldSplitsOntoTheThroatPlane) {
  WeldConnectionRecord c = Connection(5, 100);
  c.side = WELD_BOTH_SIDES;
  c.forceMode = WELD_FORCES_SECTION;
  c.normalForce = 10000;
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 1, 0, "", &advice), 0); });
  EXPECT_NEAR(c.forceSigmaS, 35355.3, 0.1);
  EXPECT_NEAR(c.forceTauS, 35355.3, 0.1);
  EXPECT_NEAR(c.sigmaS, 7.0711, 1e-4);
  EXPECT_NEAR(c.sigmaW, 14.1421, 1e-4);
  EXPECT_NEAR(c.maxUtilisation, 14.1421 / 360.0, 1e-6);
  const std::string sigma = kSigma + Sub("s"), tauS = kTau + Sub("s"), tauP = kTau + Sub("p");
  EXPECT_EQ(printed,
            Lines_Of("Kräfte auf der wirksamen Nahtfläche: F"_cp + Sub("Ed") + "(" + sigma + ") = 35.36 kN/m, F" +
                     Sub("Ed") + "(" + tauS + ") = 35.36 kN/m\n" +
                     "Spannungen auf der wirksamen Nahtfläche:  "_cp + sigma + " = 7.07 N/mm" + kSquared + ", " + tauS +
                     " = 7.07 N/mm" + kSquared + "\n" +
                     kSigma + Sub("1,w,Ed") + " = (" + sigma + kSquared + " + 3" + kDot + "(" + tauS + kSquared + " + " +
                     tauP + kSquared + "))" + kRoot + " = 14.14 N/mm" + kSquared + "\n" +
                     "Tragfähigkeit einer Kehlnaht (Bed.1):  f"_cp + Sub("1w,d") + " = f" + Sub("u") + " / (" + kBeta +
                     Sub("w") + kDot + kGamma + Sub("M2") + ") = 360.00 N/mm" + kSquared + "\n" +
                     kSigma + Sub("1,w,Ed") + " = 14.14 N/mm" + kSquared + "  <  f" + Sub("1w,d") + " = 360.00 N/mm" +
                     kSquared + U_Tail("0.039", "<", kOk) +
                     kSigma + Sub("2,w,Ed") + " = |" + sigma + "| = 7.07 N/mm" + kSquared + "\n" +
                     "Tragfähigkeit einer Kehlnaht (Bed.2):  f"_cp + Sub("2w,d") + " = 0.9" + kDot + "f" + Sub("u") +
                     " / " + kGamma + Sub("M2") + " = 259.20 N/mm" + kSquared + "\n" +
                     kSigma + Sub("2,w,Ed") + " = 7.07 N/mm" + kSquared + "  <  f" + Sub("2w,d") + " = 259.20 N/mm" +
                     kSquared + U_Tail("0.027", "<", kOk)));
}

// N 10 kN with a transverse shear V_s 3 kN on the same two-sided weld:
// per weld F_N = 50, F_Vs = 1500/100 = 15 N/mm.  The weld on one face
// sees σ⊥ = (50 + 15)/√2, τ⊥ = (50 − 15)/√2, the one on the other face
// σ⊥ = (50 − 15)/√2, τ⊥ = (50 + 15)/√2 (N/mm, over a = 5 mm):
//   first:  σ = 9.192, τ = 4.950: σ_1 = (84.50 + 3·24.50)^½ = 12.570
//   second: σ = 4.950, τ = 9.192: σ_1 = (24.50 + 3·84.50)^½ = 16.673, U = 0.04631
TEST_F(WeldResistance, TransverseShearIsCheckedOnBothFacesOfTheWeld) {
  WeldConnectionRecord c = Connection(5, 100);
  c.side = WELD_BOTH_SIDES;
  c.forceMode = WELD_FORCES_SECTION;
  c.normalForce = 10000;
  c.shearS = -3000;  // the sign of a shear tells nothing about the face
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 0);
  EXPECT_NEAR(c.maxUtilisation, 16.673 / 360.0, 2e-6);
  // The simplified method takes the resultant, which has no face:
  //   F = (50² + 15²)^½ = 52.202 N/mm against F_w,Rd = 1039.23 N/mm: U = 0.05023
  c.checkFlags = 0;
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 0);
  EXPECT_NEAR(c.maxUtilisation, 52.202 / 1039.23, 2e-6);
}

// Simplified method, forces per unit length, a = 5 mm: F_w,Rd = 1039.230 kN/m.
//   F_w,Ed = 1.0004·1039.230 = 1039.646 kN/m: U = 1.0004 shows 1.000, "ok",
//     and F_w,Ed stands to F_w,Rd as U to 1;
//   F_w,Ed = 1.0006·1039.230 = 1039.854 kN/m: U = 1.0006 shows 1.001 and fails;
//   F_w,Ed = 1.0011·1039.230 = 1040.374 kN/m: U = 1.0011 fails.
// U is kept as computed.
TEST_F(WeldResistance, AUtilisationIsJudgedAsItShowsWithThreeDecimals) {
  const double FwRd = 360.0 / std::sqrt(3.0) / (0.8 * 1.25) * 5 * 1000;
  struct Case {
    double factor;
    double U;
    std::string printed;
  } cases[] = {
      {1.0004, 1.0004, "1039.65 kN/m  " + kLE + "  F" + Sub("w,Rd") + " = 1039.23 kN/m" + U_Tail("1.000", kLE, kOk)},
      {1.0006, 1.0006, "1039.85 kN/m  >  F" + Sub("w,Rd") + " = 1039.23 kN/m" + U_Tail("1.001", ">", kNotOk)},
      {1.0011, 1.0011, "1040.37 kN/m  >  F" + Sub("w,Rd") + " = 1039.23 kN/m" + U_Tail("1.001", ">", kNotOk)},
  };
  for (const Case& k : cases) {
    WeldConnectionRecord c = Connection(5);
    c.forceMode = WELD_FORCES_PER_LENGTH;
    c.resultantForce = k.factor * FwRd;
    c.checkForces = 1;
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, f, 0, ""), 0); });
    EXPECT_EQ(printed, Lines_Of("F" + Sub("w,Ed") + " = " + k.printed)) << k.factor;
    EXPECT_NEAR(c.maxUtilisation, k.U, 1e-9) << k.factor;
  }
}

// The verdict's forces print with the decimals their quotient needs to
// come out at the utilisation shown.  Simplified method, a = 3 mm:
// F_w,Rd = 360/(√3·0.8·1.25)·3 = 623.538 kN/m; F_w,Ed = 400 kN/m:
// U = 400/623.5383 = 0.6415003, shown 0.642; 400.00/623.54 = 0.6414985
// would give 0.641, 400.00/623.538 = 0.6415005.
TEST_F(WeldResistance, TheVerdictsForcesPrintTheDecimalsTheirUtilisationNeeds) {
  WeldConnectionRecord c = Connection(3);
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.resultantForce = 400e3;
  c.checkForces = 1;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, f, 0, ""), 0); });
  EXPECT_EQ(printed, Lines_Of("F" + Sub("w,Ed") + " = 400.00 kN/m  <  F" + Sub("w,Rd") + " = 623.538 kN/m" +
                              U_Tail("0.642", "<", kOk)));
}

// A weld without throat: with nothing acting there are no stresses (not
// 0/0) and no verdict; with a force acting the stresses cannot be
// determined.
TEST_F(WeldResistance, WeldWithoutThroatHasNoStressesUntilAForceActs) {
  WeldConnectionRecord c = Connection(0.0);
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  c.forceSigmaS = c.forceTauP = 0.0005;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, f, 0, ""), 0); }), "");
  EXPECT_EQ(c.sigmaS, 0.0);
  EXPECT_EQ(c.sigmaW, 0.0);
  EXPECT_EQ(c.maxUtilisation, 0.0);
  c.forceTauP = 2000;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Fillet_Weld_Resistance(&c, f, 0, ""), 1); }),
            Lines_Of("wirksame Nahtdicke = 0  " + kArrow + "  Spannungen nicht ermittelbar " + kFailed + "\n"));
  EXPECT_EQ(c.maxUtilisation, WELD_U_STRESSES_UNKNOWN);
  // The driver reports the weld as not determinable.
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 1);
  EXPECT_EQ(c.maxUtilisation, WELD_U_NOT_DETERMINABLE);
}

// A full-penetration butt weld is as strong as the weaker part:
// min(f_y/γM0, 0.9·f_u/γM2)·t, γM0 1.0 of the annex, γM2 1.25, t = 10 mm.
//   S235: min(235, 0.9·360/1.25 = 259.2) = 235:  F_w,Rd = 2350 kN/m
//   S460: min(460, 0.9·540/1.25 = 388.8) = 388.8: F_w,Rd = 3888 kN/m
// Acting σ = 200 N/mm² over 10 mm: F_w,Ed = 2000 kN/m; U = 0.8511 and 0.5144.
TEST_F(WeldResistance, FullPenetrationButtWeldIsAsStrongAsTheWeakerPart) {
  struct Case {
    int grade;
    double U;
    std::string formula, U_text;
  } cases[] = {
      {GRADE_S235, 2000.0 / 2350.0, "f" + Sub("y") + kDot + "a/" + kGamma + Sub("M0") + " = 2350.00 kN/m\n", "0.851"},
      {GRADE_S460, 2000.0 / 3888.0, "0.9" + kDot + "f" + Sub("u") + kDot + "a/" + kGamma + Sub("M2") + " = 3888.00 kN/m\n",
       "0.514"},
  };
  for (const Case& k : cases) {
    WeldConnectionRecord c = Connection(0, 100, Plate(k.grade, 10), Plate(k.grade, 10));
    c.weld.kind = WELD_BUTT;
    c.weld.throughWelded = 1;
    c.forceMode = WELD_FORCES_STRESSES;
    c.resultantStress = 200;
    c.checkForces = 1;
    const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Butt_Weld(&c, f, 1, ""), 0); });
    EXPECT_NEAR(c.maxUtilisation, k.U, 1e-6) << k.grade;
    const std::string FwRd = k.formula.substr(k.formula.find(" = ") + 3, 7);
    EXPECT_EQ(printed, Lines_Of("Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F"_cp + Sub("w,Rd") + " = " +
                                k.formula + "F" + Sub("w,Ed") + " = 2000.00 kN/m  <  F" + Sub("w,Rd") + " = " + FwRd +
                                " kN/m" + U_Tail(k.U_text, "<", kOk)))
        << k.grade;
    EXPECT_EQ(c.weld.throat, 0.0);  // the weld's own throat is kept
  }
  // The directional method compares the equivalent stress:
  //   σ 100, τ_p 100: (100² + 3·100²)^½ = 200 N/mm², U = 2000/2350
  WeldConnectionRecord c = Connection(0, 100);
  c.weld.kind = WELD_BUTT;
  c.weld.throughWelded = 1;
  c.forceMode = WELD_FORCES_STRESSES;
  c.sigmaS = c.tauP = 100;
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  EXPECT_EQ(Check_Butt_Weld(&c, nullptr, 0, ""), 0);
  EXPECT_NEAR(c.resultantStress, 200.0, 1e-9);
  EXPECT_NEAR(c.maxUtilisation, 2000.0 / 2350.0, 1e-6);
}

// Two partial-penetration butt welds from both faces whose throats are half
// the plate each penetrate it fully: the whole force on the whole plate.
//   N 100 kN, l_eff 100 mm, t 10 mm: F = 1000 N/mm against 235·10 = 2350 N/mm,
//   U = 0.4255 (not 0.2128 of half the force against the whole plate).
// A throat 0.01 mm short of it stays a partial-penetration weld, checked
// as a fillet weld with its own throat.
TEST_F(WeldResistance, TwoHalfPenetrationsCarryTheWholeForceOnTheWholePlate) {
  WeldConnectionRecord c = Connection(5, 100);
  c.weld.kind = WELD_BUTT;
  c.side = WELD_BOTH_SIDES;
  c.effectiveLength = 100;
  c.forceMode = WELD_FORCES_SECTION;
  c.normalForce = 100000;
  c.checkForces = 1;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Butt_Weld(&c, f, 2, ""), 0); });
  EXPECT_NEAR(c.maxUtilisation, 1000.0 / 2350.0, 1e-6);
  EXPECT_NE(printed.find("Die Naht ist durchgeschweißt (a = 5.0 mm)\n"_cp), std::string::npos);
  EXPECT_EQ(c.weld.throughWelded, 0);
  EXPECT_EQ(c.weld.throat, 5.0);
  // a = 4.99 mm, θ = α = 90°, per weld F_N = 500 N/mm:
  //   F_w,Ed = 500 N/mm against F_w,Rd = 207.846·4.99 = 1037.15 N/mm: U = 0.4821
  c.weld.throat = 4.99;
  EXPECT_EQ(Check_Butt_Weld(&c, nullptr, 0, ""), 0);
  EXPECT_NEAR(c.maxUtilisation, 500.0 / (360.0 / std::sqrt(3.0) / 1.0 * 4.99), 1e-6);
}

// A through-welded butt weld takes N and M_p on the more stressed face of
// plate 2: t 10 mm, l_eff 100 mm, N 100 kN, M_p −0.1667 kNm (6·M_p/t =
// −100 kN): F = (100 + 100)/100 = 2000 N/mm against 235·10 = 2350 N/mm,
// U = 0.8511; the faces' stresses do not cancel to 0.
TEST_F(WeldResistance, ButtWeldTakesTheMoreStressedFaceOfThePlate) {
  WeldConnectionRecord c = Connection(0, 100);
  c.weld.kind = WELD_BUTT;
  c.weld.throughWelded = 1;
  c.effectiveLength = 100;
  c.normalForce = 100000;
  c.momentP = -100000.0 * 10 / 6 / 1000;  // N·m
  c.checkForces = 1;
  EXPECT_EQ(Check_Butt_Weld(&c, nullptr, 0, ""), 0);
  EXPECT_NEAR(c.actingForce, 2000000.0, 1e-6);
  EXPECT_NEAR(c.maxUtilisation, 2000.0 / 2350.0, 1e-9);
}

// No resistance with a force acting is a failure, never a passed check;
// without a force there is nothing to verify.
TEST_F(WeldResistance, ZeroResistanceFailsOnlyUnderLoad) {
  WeldConnectionRecord c = Connection(5);
  const std::string name = "F" + Sub("w,Rd");
  std::string printed;
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Limit(&c, f, 5000, 0, name.c_str(), "", 0.001, ""), 1); });
  EXPECT_EQ(printed, Lines_Of(name + " = 0  " + kArrow + "  Nachweis wird nicht geführt "_cp + kFailed + "\n"));
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Limit(&c, f, 0, 0, name.c_str(), "", 0.001, ""), 0); });
  EXPECT_EQ(printed, Lines_Of(name + " = 0  " + kArrow + "  Nachweis wird nicht geführt "_cp + kAdvice + "\n"));
  EXPECT_EQ(c.maxUtilisation, 0.0);
}
