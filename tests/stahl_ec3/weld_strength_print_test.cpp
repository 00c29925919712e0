// The print-outs of a weld's strength alone: f_1w,d and f_vw,d of two
// plates and the resistance F_w,Rd of the weld of a connection, each line
// on exact bytes and its number worked out by hand from what it prints.
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/weld_resistance.h"
#include "weld_fixture.h"

namespace {

class WeldStrengthPrint : public WeldEnvironment {};

const std::string kMM2 = " N/mm" + kSquared;
const std::string kCondition1 =
    "Tragfähigkeit einer Kehlnaht (Bed.1):  f"_cp + Sub("1w,d") + " = f" + Sub("u") + " / (" + kBeta + Sub("w") + kDot +
    kGamma + Sub("M2") + ") = ";
const std::string kShear = "Scherfestigkeit:  f" + Sub("vw,d") + " = (f" + Sub("u") + "/3" + kRoot + ") / (" + kBeta +
                           Sub("w") + kDot + kGamma + Sub("M2") + ") = ";

std::string Tail(const std::string& fu, const std::string& betaW) {
  return ",  f" + Sub("u") + " = " + fu + kMM2 + ",  " + kBeta + Sub("w") + " = " + betaW + "\n";
}

}  // namespace

// S355 of 10 mm on both sides: f_u 490 N/mm², β_w 0.9, γM2 1.25:
//   f_1w,d = 490/(0.90·1.25) = 490/1.125 = 435.56 N/mm²
//   f_vw,d = 490/(1.7320508·0.90·1.25) = 490/1.9485572 = 251.47 N/mm²
// Level 0 prints nothing, level 1 the formula, level 2 also f_u and β_w.
TEST_F(WeldStrengthPrint, StrengthLinesGrowWithTheLevel) {
  const PlateRecord p = Plate(GRADE_S355, 10);
  const struct {
    int level;
    std::string condition1, shear;
  } cases[] = {
      {0, "", ""},
      {1, Lines_Of(kCondition1 + "435.6" + kMM2 + "\n"), Lines_Of(kShear + "251.5" + kMM2 + "\n")},
      {2, Lines_Of(kCondition1 + "435.6" + kMM2 + Tail("490.0", "0.90")),
       Lines_Of(kShear + "251.5" + kMM2 + Tail("490.0", "0.90"))},
  };
  for (const auto& k : cases) {
    double f1 = 0, fv = 0;
    EXPECT_EQ(Printed([&](OLIFile* f) { f1 = Print_Weld_Condition1_Strength(&p, &p, 1.25, f, k.level); }),
              k.condition1)
        << k.level;
    EXPECT_EQ(Printed([&](OLIFile* f) { fv = Print_Weld_Shear_Strength(&p, &p, 1.25, f, k.level); }), k.shear)
        << k.level;
    EXPECT_NEAR(f1, 490.0 / 1.125, 1e-9);
    EXPECT_NEAR(fv, 490.0 / (std::sqrt(3.0) * 1.125), 1e-9);
  }
  EXPECT_NEAR(Print_Weld_Shear_Strength(&p, &p, 1.25, nullptr, 2), 251.468, 0.001);
}

// The weaker plate governs in either order: S235 (f_u 360, β_w 0.8) against
// S355:  f_1w,d = 360/(0.8·1.25) = 360.0,  f_vw,d = 360/(1.7320508·1.0) = 207.8.
// The German rules give a 50 mm S355 plate (f_u 470) its 490 of t ≤ 40 mm:
//   f_1w,d = 490/1.125 = 435.6 instead of 470/1.125 = 417.8.
TEST_F(WeldStrengthPrint, StrengthsTakeTheMaterialOfTheWeld) {
  const PlateRecord s235 = Plate(GRADE_S235, 10), s355 = Plate(GRADE_S355, 10);
  for (bool swapped : {false, true}) {
    const PlateRecord* p1 = swapped ? &s355 : &s235;
    const PlateRecord* p2 = swapped ? &s235 : &s355;
    EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_NEAR(Print_Weld_Condition1_Strength(p1, p2, 1.25, f, 2), 360.0, 1e-9); }),
              Lines_Of(kCondition1 + "360.0" + kMM2 + Tail("360.0", "0.80")))
        << swapped;
    EXPECT_EQ(Printed([&](OLIFile* f) { Print_Weld_Shear_Strength(p1, p2, 1.25, f, 1); }),
              Lines_Of(kShear + "207.8" + kMM2 + "\n"))
        << swapped;
  }
  const PlateRecord thick = Plate(GRADE_S355, 50), other = Plate(GRADE_S355_H, 20);
  Set_German_Rules(1);
  EXPECT_NEAR(Print_Weld_Condition1_Strength(&thick, &other, 1.25, nullptr, 1), 490.0 / 1.125, 1e-9);
  Set_German_Rules(0);
  EXPECT_NEAR(Print_Weld_Condition1_Strength(&thick, &other, 1.25, nullptr, 1), 470.0 / 1.125, 1e-9);
}

// Without γM2 no strength exists: -1 with the red line, never a division
// by zero.
TEST_F(WeldStrengthPrint, MissingPartialFactorLeavesTheStrengthNotDeterminable) {
  const PlateRecord p = Plate(GRADE_S235, 10);
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Weld_Condition1_Strength(&p, &p, 0.0, f, 2), -1.0); }),
            Lines_Of(kRedOn + "f" + Sub("1w,d") + " nicht ermittelbar" + kColourOff + "  " + kFailed + "\n"));
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Weld_Shear_Strength(&p, &p, 0.0, f, 2), -1.0); }),
            Lines_Of(kRedOn + "Scherfestigkeit f"_cp + Sub("vw,d") + " nicht ermittelbar" + kColourOff + "  " +
                     kFailed + "\n"));
}

// F_w,Rd of a fillet weld, a = 5 mm between S235 plates, γM2 1.25:
//   f_vw,d = 360/(1.7320508·0.80·1.25) = 207.846 N/mm²
//   F_w,Rd = 207.846·5 = 1039.23 N/mm = 1039.23 kN/m
// Its line prints the numbers it takes, f_vw,d with the digits that bring
// F_w,Rd back (207.846·5.0 = 1039.230; the 207.85 of the line above gives
// 1039.25).  The results of an earlier check are cleared first.
TEST_F(WeldStrengthPrint, FilletWeldResistanceIsShearStrengthTimesThroat) {
  WeldConnectionRecord c = Connection(5);
  c.status = 3;
  c.maxUtilisation = 0.7;
  c.actingForce = 5000;
  c.f1wd = 360;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Print_Butt_Weld_Resistance(&c, f, 2), 0); });
  EXPECT_EQ(printed, Lines_Of("Scherfestigkeit:  f" + Sub("vw,d") + " = (f" + Sub("u") + "/3" + kRoot + ") / (" +
                              kBeta + Sub("w") + kDot + kGamma + Sub("M2") + ") = 207.85" + kMM2 +
                              Tail("360.0", "0.80") + "Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" +
                              Sub("vw,d") + kDot + "a = 1039.23 kN/m,  f" + Sub("vw,d") + " = 207.846" + kMM2 +
                              ",  a = 5.0 mm\n"));
  EXPECT_NEAR(c.resistanceForce, 1039230.5, 0.1);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.maxUtilisation, 0.0);
  EXPECT_EQ(c.actingForce, 0.0);
  EXPECT_EQ(c.f1wd, 0.0);
}

// A butt weld that is not through-welded takes f_vw,d·a with its own
// throat, whatever its plates: a = 4 mm gives 207.846·4 = 831.38 kN/m
// (printed so: 207.85·4.0 = 831.40).
// A through-welded one is as strong as the weaker part over t_eff = t_2:
// S460 of 10 and 12 mm, min(f_y/γM0 = 460, 0.9·540/1.25 = 388.8)·12 =
// 4665.60 kN/m; its own throat and the record's switches stay.
TEST_F(WeldStrengthPrint, ButtWeldResistanceFollowsItsPenetration) {
  WeldConnectionRecord c = Connection(4);
  c.weld.kind = WELD_BUTT;
  c.side = WELD_LEFT;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Butt_Weld_Resistance(&c, f, 1), 0); }),
            Lines_Of("Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") + kDot +
                     "a = 831.38 kN/m,  f" + Sub("vw,d") + " = 207.846" + kMM2 + ",  a = 4.0 mm\n"));
  c = Connection(0, 0, Plate(GRADE_S460, 10), Plate(GRADE_S460, 12));
  c.weld.kind = WELD_BUTT;
  c.weld.throughWelded = 1;
  c.checkForces = 1;
  c.forceMode = WELD_FORCES_PER_LENGTH;
  c.resultantForce = 9e6;  // an acting value the print-out does not verify
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Butt_Weld_Resistance(&c, f, 1), 0); }),
            Lines_Of("Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F"_cp + Sub("w,Rd") + " = 0.9" + kDot + "f" +
                     Sub("u") + kDot + "a/" + kGamma + Sub("M2") + " = 4665.60 kN/m\n"));
  EXPECT_NEAR(c.resistanceForce, 4665600.0, 1e-6);
  EXPECT_EQ(c.maxUtilisation, 0.0);
  EXPECT_EQ(c.weld.throat, 0.0);
  EXPECT_EQ(c.checkForces, 1);
}

// Slot and plug welds have no resistance per unit length of this kind: 0
// at once, nothing printed.  A negative tensile strength gives a negative
// F_w,Rd: 1.
TEST_F(WeldStrengthPrint, SlotPlugAndNegativeResistances) {
  for (int kind : {WELD_SLOT, WELD_PLUG}) {
    WeldConnectionRecord c = Connection(5);
    c.weld.kind = kind;
    c.resistanceForce = 1;
    EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Butt_Weld_Resistance(&c, f, 2), 0); }), "") << kind;
    EXPECT_EQ(c.resistanceForce, 0.0) << kind;
  }
  WeldConnectionRecord c = Connection(5);
  c.plate1.material.fu = c.plate2.material.fu = -360;
  EXPECT_EQ(Print_Butt_Weld_Resistance(&c, nullptr, 0), 1);
  EXPECT_NEAR(c.resistanceForce, -1039230.5, 0.1);
}
