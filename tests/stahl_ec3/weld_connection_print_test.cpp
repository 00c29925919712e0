// The print of a weld connection as a whole: weld, plates, packing plate,
// common material, method and the design actions in each of their forms,
// on exact bytes.
#include <gtest/gtest.h>

#include "host/cp850.h"
#include "stahl_ec3/weld_check.h"
#include "weld_fixture.h"

namespace {

class WeldConnectionPrint : public WeldEnvironment {
 protected:
  std::string Print(const WeldConnectionRecord& c, int level = 0) {
    return Printed([&](OLIFile* f) { EXPECT_EQ(Print_Weld_Connection(&c, f, level), 0); });
  }
};

// Lines at the indent 0 (headings) or 0.3 cm (their contents).
std::string Indented(std::initializer_list<std::pair<double, std::string>> lines) {
  return Paragraph_Of(std::vector<std::pair<double, std::string>>(lines));
}

const std::string kHeading = kBold + "Verbindungsmittel\n";

}  // namespace

// A one-sided fillet weld over a packing plate under section forces:
// N 10 kN, M_p 500 N·m = 0.50 kNm, V_s −3 kN; the eccentricity of N counts.
TEST_F(WeldConnectionPrint, FilletWeldWithPackingPlateAndSectionForces) {
  WeldConnectionRecord c = Connection(4, 120, Plate(GRADE_S235, 10), Plate(GRADE_S235, 12));
  c.side = WELD_LEFT;
  c.hasPackingPlate = 1;
  c.packingThickness = 6;
  c.checkForces = 1;
  c.checkFlags = WELD_CHECK_ECCENTRIC_MOMENT;
  c.forceMode = WELD_FORCES_SECTION;
  c.normalForce = 10000;
  c.momentP = 500;
  c.shearS = -3000;
  EXPECT_EQ(Print(c),
            Indented({{0.0, kHeading},
                      {0.3, "Kehlnaht, einseitig, Nahtdicke a = 4.0 mm, Nahtlänge l"_cp + Sub("w") +
                                " = 120.0 mm (voll ausgeführt)\n"_cp},
                      {0.0, kBold + "Anschlussbleche\n"},
                      {0.3, "Blech 1 mit Dicke t" + Sub("1") + " = 10.0 mm,  Stahlgüte S235\n"_cp},
                      {0.3, "Blech 2 mit Dicke t" + Sub("2") + " = 12.0 mm,  Stahlgüte S235\n"_cp},
                      {0.3, "Futterblech mit Dicke t" + Sub("p") + " = 6.0 mm\n"},
                      {0.0, kBold + "Nachweise\n"},
                      {0.3, "vereinfachtes Verfahren\n"},
                      {0.3, "Bemessungsschnittgrößen im Anschlussblech 2\n"_cp},
                      {0.3, "Normalkraft  N" + Sub("Ed") + " = 10.00 kN\n"},
                      {0.3, "Biegemoment parallel zur Nahtachse  M" + Sub("p,Ed") + " = 0.50 kNm\n"},
                      {0.3, "Querkraft senkrecht zur Nahtachse  V" + Sub("s,Ed") + " = -3.00 kN\n"},
                      {0.3, "einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer Belastung werden "
                            "berücksichtigt\n"_cp}}));
  // Without actions the print ends with the plates.
  c.checkForces = 0;
  EXPECT_EQ(Print(c).find("Nachweise"), std::string::npos);
}

// A plug weld has one plate; a common material is shown once after it;
// no method for a plug weld; a stress as the action.
TEST_F(WeldConnectionPrint, PlugWeldWithCommonMaterialAndAStress) {
  WeldConnectionRecord c = Connection(10);
  c.weld.kind = WELD_PLUG;
  c.weld.holeDiameter = c.weld.holeLength = 20;
  c.commonMaterial = 1;
  c.checkForces = 1;
  c.forceMode = WELD_FORCES_STRESSES;
  c.resultantStress = 80;
  EXPECT_EQ(Print(c), Indented({{0.0, kHeading},
                                {0.3, "Lochschweißung, Lochdurchmesser d = 20.0 mm, Lochlänge l = 20.0 mm, Dicke der "
                                      "Lochschweißung a = 10.0 mm\n"_cp},
                                {0.0, kBold + "Anschlussblech\n"},
                                {0.3, "Blech 1 mit Dicke t" + Sub("1") + " = 10.0 mm\n"},
                                {0.3, "Stahlgüte S235\n"_cp},
                                {0.0, kBold + "Nachweise\n"},
                                {0.3, "Bemessungsspannung in der Schweißnaht  "_cp + kSigma + Sub("w,Ed") + " = 80.00 N/mm" +
                                          kSquared + "\n"}}));
}

// The actions line by form, method and side.  Forces per unit length of a
// weld with a length are totals over l_eff = l_w − 2a = 100 − 2·5 = 90 mm:
//   20 N/mm·90 = 1.80 kN, 10·90 = 0.90 kN, 30·90 = 2.70 kN, 52·90 = 4.68 kN.
TEST_F(WeldConnectionPrint, ActionsByFormMethodAndSide) {
  const std::string sigma = "F" + Sub("Ed") + "(" + kSigma + Sub("s") + ")", tauS = "F" + Sub("Ed") + "(" + kTau + Sub("s") + ")",
                    tauP = "F" + Sub("Ed") + "(" + kTau + Sub("p") + ")", lEff = kDot + "l" + Sub("eff");
  struct Case {
    int flags, mode, side;
    double length;
    std::string line;
  } cases[] = {
      {WELD_CHECK_DIRECTIONAL, WELD_FORCES_PER_LENGTH, WELD_BOTH_SIDES, 100,
       "Bemessungskräfte in der Schweißnaht (je Naht)  "_cp + sigma + lEff + " = 1.80 kN,  " + tauS + lEff +
           " = 0.90 kN,  " + tauP + lEff + " = 2.70 kN,  l" + Sub("eff") + " = 90.0 mm\n"},
      {WELD_CHECK_DIRECTIONAL, WELD_FORCES_PER_LENGTH, WELD_LEFT, 0,
       "Bemessungskräfte in der Schweißnaht  "_cp + sigma + " = 20.00 kN/m,  " + tauS + " = 10.00 kN/m,  " + tauP +
           " = 30.00 kN/m\n"},
      {0, WELD_FORCES_PER_LENGTH, WELD_BOTH_SIDES, 100,
       "Bemessungskraft in der Schweißnaht (je Naht)  F"_cp + Sub("w,Ed") + lEff + " = 4.68 kN,  l" + Sub("eff") +
           " = 90.0 mm\n"},
      {0, WELD_FORCES_PER_LENGTH, WELD_LEFT, 0, "Bemessungskraft in der Schweißnaht  F"_cp + Sub("w,Ed") + " = 52.00 kN/m\n"},
      {WELD_CHECK_DIRECTIONAL, WELD_FORCES_STRESSES, WELD_LEFT, 0,
       "Bemessungsspannungen in der Schweißnaht  "_cp + kSigma + Sub("s") + " = 4.00 N/mm" + kSquared + ",  " + kTau +
           Sub("s") + " = 2.00 N/mm" + kSquared + ",  " + kTau + Sub("p") + " = 6.00 N/mm" + kSquared + "\n"},
      {0, WELD_FORCES_SECTION, WELD_RIGHT, 0, "beidseitige Schweißnaht, Nachweisführung nur für die rechte Seite\n"_cp},
  };
  for (const Case& k : cases) {
    WeldConnectionRecord c = Connection(5, k.length);
    c.weld.fullLength = 0;
    c.checkForces = 1;
    c.checkFlags = k.flags;
    c.forceMode = k.mode;
    c.side = k.side;
    c.forceSigmaS = 20000, c.forceTauS = 10000, c.forceTauP = 30000, c.resultantForce = 52000;
    c.sigmaS = 4, c.tauS = 2, c.tauP = 6;
    c.normalForce = 1000;
    const std::string printed = Print(c);
    EXPECT_NE(printed.find(" " + k.line), std::string::npos) << k.line;
    EXPECT_NE(printed.find(k.flags ? " richtungsbezogenes Verfahren\n" : " vereinfachtes Verfahren\n"),
              std::string::npos)
        << k.line;
  }
  WeldConnectionRecord c = Connection(5);
  EXPECT_EQ(Print_Weld_Connection(nullptr, nullptr, 0), 1);
  EXPECT_EQ(Print_Weld_Connection(&c, nullptr, 0), 1);
}
