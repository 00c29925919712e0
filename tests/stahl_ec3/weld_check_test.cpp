// The weld check driver: both faces of a two-sided weld at an oblique
// angle, plug and slot welds on their holes and areas, welding with packing
// plates, the closing verdict and the EC 3-1-8 advice after it.
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/weld_check.h"
#include "stahl_ec3/weld_resistance.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_check_test {

namespace {

class WeldCheck : public WeldEnvironment {
 protected:
  // A plug weld of thickness a in a hole d × l of a plate t_1, S235.
  WeldConnectionRecord Plug(double a, double d, double l, double t1) {
    WeldConnectionRecord c = Connection(a, 0, Plate(GRADE_S235, t1), Plate(GRADE_S235, 10));
    c.weld.kind = WELD_PLUG;
    c.weld.holeDiameter = d;
    c.weld.holeLength = l;
    return c;
  }
};

// f_vw,d of S235 with γM2 1.25: 360/√3 = 207.846 N/mm².
const double fvwd = 360.0 / std::sqrt(3.0);

std::string Verdict(const std::string& name, const std::string& E, const std::string& R, const std::string& U) {
  return kSigma + Sub(name + ",w,Ed") + " = " + E + " N/mm" + kSquared + "  <  f" + Sub(name + "w,d") + " = " + R +
         " N/mm" + kSquared + U_Tail(U, "<", kOk);
}

}  // namespace

// N 10 kN on a two-sided fillet weld whose faces meet at 60°, a 5 mm,
// l_eff 100 mm: per weld F_N = 50 N/mm.
//   60°:  θ = 30°: σ = 25/5 = 5.00, τ = 43.301/5 = 8.660: σ_1 = (25 + 3·75)^½ = 15.811, U = 0.0439;
//         σ_2 = 5.00: U = 5/259.2 = 0.0193
//   120°: θ = 60°: σ = 8.660, τ = 5.00: σ_1 = (75 + 3·25)^½ = 12.247, U = 0.0340;
//         σ_2 = 8.660: U = 0.0334
TEST_F(WeldCheck, TwoSidedWeldAtAnObliqueAngleIsVerifiedOnBothFaces) {
  WeldConnectionRecord c = Connection(5, 100);
  c.weld.openingAngle = 60;
  c.side = WELD_BOTH_SIDES;
  c.normalForce = 10000;
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_DIRECTIONAL;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 0, 0, "", &advice), 0); });
  EXPECT_EQ(printed, Lines_Of("Schweißnahtwinkel "_cp + kAngle + " = 60.0" + kDegree + ":\n" +
                              Verdict("1", "15.81", "360.00", "0.044") + Verdict("2", "5.00", "259.20", "0.019") +
                              "Schweißnahtwinkel "_cp + kAngle + " = 120.0" + kDegree + ":\n" +
                              Verdict("1", "12.25", "360.00", "0.034") + Verdict("2", "8.66", "259.20", "0.033")));
  EXPECT_NEAR(c.maxUtilisation, std::sqrt(250.0) / 360.0, 1e-6);
  EXPECT_EQ(c.weld.openingAngle, 60.0);
  // At 90° both faces are alike: one check, no angle line.
  c.weld.openingAngle = 90;
  EXPECT_EQ(Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 0, 0, "", &advice); }),
            Lines_Of(Verdict("1", "14.14", "360.00", "0.039") + Verdict("2", "7.07", "259.20", "0.027")));
}

// Plug weld d = l = 20 mm in a plate of 10 mm, a = 10 mm:
//   A_w = π·20²/4 = 314.16 mm² (3.14 cm²), perimeter π·20 = 62.83 mm
//   F_w,Rd = 314.16·207.846/62.83 = 5·207.846 = 1039.23 kN/m
TEST_F(WeldCheck, PlugWeldResistsOnTheAreaOfItsHole) {
  WeldConnectionRecord c = Plug(10, 20, 20, 10);
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 1, 0, "", &advice), 0); });
  EXPECT_EQ(printed, Lines_Of("wirksame Schweißnahtfläche:  A"_cp + Sub("w") + " = " + kPi + kDot + "d" + kSquared +
                              "/4 + (l-d)" + kDot + "d = 3.14 cm" + kSquared + "\n" +
                              "Tragfähigkeit bezogen auf die Nahtlänge:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") +
                              kDot + "A" + Sub("w") + "/(" + kPi + kDot + "d+2" + kDot + "(l-d)) = 1039.23 kN/m,  f" +
                              Sub("vw,d") + " = 207.85 N/mm" + kSquared + "\n"));
  EXPECT_NEAR(c.plugArea, M_PI * 100, 1e-9);
  EXPECT_NEAR(c.resistanceForce, 5 * fvwd * 1000, 1e-6);
  EXPECT_EQ(c.side, WELD_LEFT);
}

// The plug carries V/(A_w·f_vw,d) of EN 1993-1-8 4.5.3.3 whatever the form
// of the actions:
//   V_p or V_s 10 kN: U = 10000/(314.16·207.846) = 0.15315
//   τ 100 N/mm²: U = 100/207.846 = 0.48113
TEST_F(WeldCheck, PlugWeldUtilisationIsTheShearOverTheHoleArea) {
  WeldConnectionRecord c = Plug(10, 20, 20, 10);
  c.checkForces = 1;
  c.shearP = 10000;
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 0);
  EXPECT_NEAR(c.maxUtilisation, 10000 / (M_PI * 100 * fvwd), 1e-6);
  // A shear across the weld axis counts whole, though on the 45° throat
  // it splits into a normal and a shear part.
  c.shearP = 0;
  c.shearS = 10000;
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 0);
  EXPECT_NEAR(c.maxUtilisation, 10000 / (M_PI * 100 * fvwd), 1e-6);
  c.forceMode = WELD_FORCES_STRESSES;
  c.resultantStress = 100;
  EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 0, 0, "", &advice), 0);
  EXPECT_NEAR(c.maxUtilisation, 100 / fvwd, 1e-6);
}

// EN 1993-1-8 4.3.5: the hole at least t + 8 mm wide, the plug as thick as
// a plate up to 16 mm and at least max(16 mm, t/2) in a thicker one; a
// slot at least 4 t wide.  A broken rule leaves the resistance not
// determinable.
TEST_F(WeldCheck, HoleAndPlugRulesRefuseTheWeld) {
  const std::string footer = kBold + "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
                             kFailed + "\n";
  WeldConnectionRecord slot = Connection(5, 0, Plate(GRADE_S235, 10), Plate(GRADE_S235, 10));
  slot.weld.kind = WELD_SLOT;
  slot.weld.holeDiameter = 30, slot.weld.holeLength = 100;
  struct Case {
    const char* what;
    WeldConnectionRecord c;
    int result;
    std::string printed;
  } cases[] = {
      {"hole 19 mm in 12 mm", Plug(12, 19, 19, 12), 1,
       "Lochdurchmesser d = 19.0 mm < 8 mm + t = 20.0 mm  " + kNotOk + "\n" + footer},
      {"plug of 12 mm in 20 mm", Plug(12, 30, 30, 20), 1,
       "Dicke der Lochschweißung für t > 16 mm:  a = 12.0 mm < 16.0 mm  "_cp + kNotOk + "\n" + footer},
      {"plug of 9 mm in 10 mm", Plug(9, 20, 20, 10), 1,
       "Dicke der Lochschweißung für t "_cp + kLE + " 16 mm:  a = 9.0 mm != t = 10.0 mm  " + kNotOk + "\n" + footer},
      {"plug of 20 mm in 40 mm", Plug(20, 50, 50, 40), 0, ""},
      {"slot 30 mm in 10 mm", slot, 1, "Lochdurchmesser d = 30.0 mm < 4" + kDot + "t = 40.0 mm  " + kNotOk + "\n" + footer},
  };
  for (Case& k : cases) {
    k.c.checkForces = 1;
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&k.c, f, 0, 0, "", &advice), k.result) << k.what; });
    EXPECT_EQ(printed, k.printed.empty() ? "" : Lines_Of(k.printed)) << k.what;
    EXPECT_EQ(k.c.maxUtilisation, k.result ? WELD_U_NOT_DETERMINABLE : 0.0) << k.what;
    EXPECT_EQ(k.c.status, k.result ? WELD_STATUS_NOT_DETERMINABLE : 0) << k.what;
  }
}

// A 4 mm fillet weld across a packing plate at U = 0.5 (F_w,Ed half of
// F_w,Rd = 4·207.846 = 831.38 kN/m), α 90°:
//   a_erf = 0.5·4 = 2 mm, raised to 3 mm; leg a_1 = 3/cos 45° = 4.243 mm
//   t_p 6 mm ≥ 4.243: two separate welds of 3 mm, U_p = 3/4 = 0.75: ok
//   t_p 2 mm: one weld across it, a_erf' = (4.243 + 2)·cos 45° = 4.414 mm > 4 mm
TEST_F(WeldCheck, PackingPlateNeedsSeparateWeldsOrAThickerWeldAcrossIt) {
  struct Case {
    double tp;
    std::string required;
    int status;
    std::string verdict;
  } cases[] = {
      {6, "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a"_cp + Sub("erf") +
              " = 3.0 mm.\n",
       0, "Nahtdicke a = 4.0 mm  >  a" + Sub("erf") + " = 3.0 mm  " + kOk + "\n"},
      {2, "erforderliche Schweißnahtdicke  a"_cp + Sub("erf") + " = (a" + Sub("1") + "+t" + Sub("p") + ")" + kDot + "cos(" +
              kAngle + "/2) = 4.4 mm\n",
       WELD_STATUS_NOT_DETERMINABLE, "Nahtdicke a = 4.0 mm  <  a" + Sub("erf") + " = 4.4 mm  " + kNotOk + "\n"},
  };
  for (const Case& k : cases) {
    WeldConnectionRecord c = Connection(4);
    c.hasPackingPlate = 1;
    c.packingThickness = k.tp;
    c.forceMode = WELD_FORCES_PER_LENGTH;
    c.resultantForce = 0.5 * 4 * fvwd * 1000;
    c.checkForces = 1;
    c.printVerdict = 1;
    const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 1, 0, "", &advice), 0); });
    EXPECT_EQ(c.status, k.status) << k.tp;
    EXPECT_NEAR(c.maxUtilisation, 0.5, 1e-9) << k.tp;
    const std::string packing =
        Paragraph_Of({{0.0, "Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") + kDot +
                                "a = 831.38 kN/m,  f" + Sub("vw,d") + " = 207.846 N/mm" + kSquared + ",  a = 4.0 mm\n"},
                      {0.0, "F" + Sub("w,Ed") + " = 415.69 kN/m  <  F" + Sub("w,Rd") + " = 831.38 kN/m" +
                                U_Tail("0.500", "<", kOk)},
                      {0.0, kBold + "Schweißen mit Futterblechen\n"_cp},
                      {0.3, k.required},
                      {0.3, k.verdict}});
    // The packing-plate lines, then the closing verdict: passed with 6 mm,
    // the capacity-failed text with 2 mm although U = 0.5.
    const std::string head = packing.substr(0, packing.rfind("#END_OF_TEXT"));
    EXPECT_EQ(printed.substr(0, head.size()), head) << k.tp;
    EXPECT_NE(printed.find("maximale Ausnutzung U" + Sub("max") + " = 0.500  <  1  " + kOk), std::string::npos);
    EXPECT_EQ(printed.find(k.status ? "Nachweis erbracht" : "Tragfähigkeit nicht gewährleistet"_cp), std::string::npos);
    EXPECT_NE(printed.find(k.status ? "Tragfähigkeit nicht gewährleistet"_cp : "Nachweis erbracht"), std::string::npos);
  }
  // Level 2 shows the way there.
  WeldConnectionRecord c = Connection(4);
  c.hasPackingPlate = 1;
  c.packingThickness = 6;
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.resultantForce = 0.5 * 4 * fvwd * 1000;
  c.checkForces = 1;
  const std::string printed = Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 2, 0, "", &advice); });
  for (const std::string& line :
       {"erforderliche Schweißnahtdicke a"_cp + Sub("erf") + " = U" + Sub("max") + kDot + "a = 2.0 mm,  U" + Sub("max") +
            " = 0.500\n",
        "Nahtdicke a"_cp + Sub("erf") + " = 2.0 mm < 3.0 mm  " + kArrow + "  a" + Sub("erf") + " = 3.0 mm\n",
        "erforderliche Schenkellänge der Schweißnaht a"_cp + Sub("1") + " = a" + Sub("erf") + "/cos(" + kAngle +
            "/2) = 4.2 mm,  cos(" + kAngle + "/2) = 0.707\n"})
    EXPECT_NE(printed.find(line), std::string::npos) << line;
}

// Level 0: a passed check prints no proof text, a failed one the
// capacity-failed text; a caller that validated the input itself gets no
// input lines and keeps its effective length.
TEST_F(WeldCheck, ClosingVerdictAndValidatedInput) {
  WeldConnectionRecord c = Connection(4, 100);
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.resultantForce = 0.5 * 4 * fvwd * 1000;
  c.checkForces = c.printVerdict = 1;
  std::string printed = Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 0, 0, "", &advice); });
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos);
  EXPECT_EQ(printed.find("gewährleistet"_cp), std::string::npos);
  c.resultantForce = 1.2 * 4 * fvwd * 1000;
  printed = Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 0, 0, "", &advice); });
  EXPECT_NE(printed.find("\xCE" "B" + std::string(Get_Capacity_Failed_Text())), std::string::npos);
  EXPECT_NEAR(c.maxUtilisation, 1.2, 1e-9);
  // Validated input: a 3 mm plate passes unseen, l_eff stays 55 mm.
  c.plate1.t = 3;
  c.inputValidated = 1;
  c.effectiveLength = 55;
  c.printVerdict = 0;
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 2, 0, "", &advice), 0); });
  EXPECT_EQ(printed.find("Blechdicke"), std::string::npos);
  EXPECT_EQ(c.effectiveLength, 55.0);
}

// The EC 3-1-8 advice travels in the caller's record.  A fillet weld of 2
// mm between plates of 10 mm (rules without the German annex) breaks
// a ≥ 3 mm: the check makes the advice pending with that condition and,
// after its verdict, prints the advice naming it once and clears the
// record; without a record of the caller it prints its own.  Loaded with F = 0.5·a·f_vw,d per length:
// F_w,Rd = 2·207.846 = 415.69 kN/m, F_w,Ed = 207.85 kN/m, U = 0.500 (a of
// 4 mm: 831.38 and 415.69 kN/m).
TEST_F(WeldCheck, TheAdviceOfTheThroatRuleIsPrintedOnceAfterTheVerdict) {
  Set_German_Rules(0);
  const std::string rule = "Nahtdicke a = 2.0 mm < a" + Sub("min") + " = 3 mm  " + kEc3 + "\n";
  auto force_line = [](const std::string& E, const std::string& R) {
    return "F" + Sub("w,Ed") + " = " + E + " kN/m  <  F" + Sub("w,Rd") + " = " + R + " kN/m" +
           U_Tail("0.500", "<", kOk);
  };
  const std::string advised = kPurple + "Bedingung nach EC 3-1-8 sollte eingehalten werden:" + kColourOff + "\n" +
                              kPurple + "  Nahtdicke a = 2.0 mm < a" + Sub("min") + " = 3 mm" + kColourOff + "\n";
  for (EC3AdviceRecord* flag : {&advice, static_cast<EC3AdviceRecord*>(nullptr)}) {
    WeldConnectionRecord c = Connection(2, 100);
    c.forceMode = WELD_FORCES_PER_LENGTH;
    c.resultantForce = 0.5 * 2 * fvwd * 1000;
    c.checkForces = c.printVerdict = 1;
    advice = EC3AdviceRecord{};
    const std::string printed =
        Printed([&](OLIFile* f) { EXPECT_EQ(Check_Weld_Connection(&c, f, 0, 0, "", flag), 0); });
    EXPECT_EQ(printed, Lines_Of(rule + force_line("207.85", "415.69") + advised))
        << (flag ? "caller's flag" : "own flag");
    EXPECT_NEAR(c.maxUtilisation, 0.5, 1e-9);
    EXPECT_EQ(advice.pending, 0);
  }
  // Advice an earlier check left pending in the caller's flag is printed
  // after the verdict of a weld of 4 mm that keeps every rule; without a
  // verdict it stays pending for the next.
  WeldConnectionRecord c = Connection(4, 100);
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.resultantForce = 0.5 * 4 * fvwd * 1000;
  c.checkForces = 1;
  Request_EC3_1_8_Advice(&advice, "Nahtdicke a = 2.0 mm < a\xCE\\min\xCEr = 3 mm");
  const std::string verdict = force_line("415.69", "831.38");
  std::string printed = Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 0, 0, "", &advice); });
  EXPECT_EQ(printed, Lines_Of(verdict));
  EXPECT_EQ(advice.pending, 1);
  c.printVerdict = 1;
  printed = Printed([&](OLIFile* f) { Check_Weld_Connection(&c, f, 0, 0, "", &advice); });
  EXPECT_EQ(printed, Lines_Of(verdict + advised));
  EXPECT_EQ(advice.pending, 0);
}

// The penetration of a 5 mm fillet weld at 90° reaches at most
//   e_1 = 5/cos 45° − 5·sin 45°/sin 90° = 7.071 − 3.536 = 3.536 mm;
// two welds from both faces of a 10 mm plate leave a root of 3 mm:
//   e ≤ (10 − 3)/2 = 3.5 mm.  With a packing plate nothing is corrected.
TEST_F(WeldCheck, PenetrationDepthIsLimitedByTheWeldAndThePlate) {
  struct Case {
    int side, packing;
    double e;
  } cases[] = {{WELD_LEFT, 0, 5 / std::sqrt(0.5) - 5 * std::sqrt(0.5)}, {WELD_BOTH_SIDES, 0, 3.5}, {WELD_LEFT, 1, 5.0}};
  for (const Case& k : cases) {
    WeldConnectionRecord c = Connection(5, 100);
    c.weld.penetration = 5;
    c.side = k.side;
    c.hasPackingPlate = k.packing;
    c.packingThickness = 6;
    c.forceMode = WELD_FORCES_PER_LENGTH;
    EXPECT_EQ(Check_Weld_Connection_Input(&c, nullptr, 0, 0, &advice), 0);
    EXPECT_NEAR(c.weld.penetration, k.e, 1e-9) << k.side << k.packing;
    EXPECT_EQ(c.weld.throat, 5.0);
    EXPECT_EQ(c.effectiveLength, 100.0);
  }
}

}  // namespace weld_check_test
