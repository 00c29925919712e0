// The resistance of a weld between two plates: per unit length or as a
// force, doubled for a fillet weld on both sides, by either method; its
// input check and file block.
#include <gtest/gtest.h>

#include <cmath>

#include "host/cp850.h"
#include "stahl_ec3/plate_weld.h"
#include "weld_fixture.h"

namespace {

class PlateWeld : public WeldEnvironment {
 protected:
  static PlateWeldRecord Default() {
    PlateWeldRecord r;
    Set_Default_Plate_Weld_Record(&r);
    return r;
  }
};

// One 4 mm fillet weld of S235, γM2 1.25: F_w,Rd = 4·360/√3 = 831.384 kN/m,
// its line with f_vw,d = 207.846 N/mm², as 207.846·4.0 = 831.384 gives
// 831.38 (207.85·4.0 = 831.40 does not).
const double FwRd = 4 * 360.0 / std::sqrt(3.0) * 1000;

const std::string kFourMillimetres = "Tragfähigkeit einer Schweißnaht:  F"_cp + Sub("w,Rd") + " = f" + Sub("vw,d") + kDot +
                                     "a = 831.38 kN/m,  f" + Sub("vw,d") + " = 207.846 N/mm" + kSquared +
                                     ",  a = 4.0 mm\n";

}  // namespace

// The default record: a 4 mm fillet weld on both sides between 13 and 20 mm
// plates of S235: 2·831.384 = 1662.77 kN/m; with 200 mm of weld over the
// full length 2·831.384·0.2 = 332.55 kN.
TEST_F(PlateWeld, FilletWeldOnBothSidesCountsTwice) {
  PlateWeldRecord r = Default();
  EXPECT_EQ(r.weld.throat, 4.0);
  EXPECT_EQ(r.plate1.t, 13.0);
  EXPECT_EQ(r.plate2.t, 20.0);
  EXPECT_EQ(r.gammaM2, 1.25);
  ASSERT_EQ(Check_Plate_Weld_Record(&r, nullptr, 0, 0, &advice), 0);
  std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, f, 1, &advice), 0); });
  EXPECT_NEAR(r.totalResistance, 2 * FwRd, 1e-6);
  EXPECT_EQ(printed, Lines_Of(kFourMillimetres + "Gesamt F" + Sub("w,Rd") + " = 1662.77 kN/m\n"));
  r.weld.length = 200;
  r.weld.fullLength = 0;  // the plate weld always runs over its full length
  printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, f, 1, &advice), 0); });
  EXPECT_NEAR(r.totalResistance, 2 * FwRd * 0.2, 1e-6);
  EXPECT_EQ(printed, Lines_Of(kFourMillimetres + "Gesamt F" + Sub("w,Rd") + " = 332.6 kN\n"));
  // At detail 2 the doubling has a line of its own, indented.
  r.weld.length = 0;
  printed = Printed([&](OLIFile* f) { Calc_Plate_Weld_Resistance(&r, f, 2, &advice); });
  EXPECT_NE(printed.find(" beidseitige Naht  " + kArrow + "  2" + kDot + "F" + Sub("w,Rd") + " = 1662.77 kN/m\n"),
            std::string::npos);
}

TEST_F(PlateWeld, OneWeldOrAButtWeldIsNotDoubled) {
  PlateWeldRecord oneSide = Default();
  oneSide.side = WELD_LEFT;
  PlateWeldRecord butt = Default();
  butt.weld.kind = WELD_BUTT;
  for (PlateWeldRecord* r : {&oneSide, &butt}) {
    const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Weld_Resistance(r, f, 1, &advice), 0); });
    EXPECT_NEAR(r->totalResistance, FwRd, 1e-6);
    EXPECT_EQ(printed, Lines_Of(kFourMillimetres));
  }
}

// Directional method: f_1w,d = 360/(0.8·1.25) = 360, f_2w,d = 0.9·360/1.25
// = 259.2 N/mm², doubled on both sides to 720.0 and 518.4.
TEST_F(PlateWeld, DirectionalMethodGivesTheTwoLimitStresses) {
  PlateWeldRecord r = Default();
  r.directional = 1;
  const std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, f, 0, &advice), 0); });
  EXPECT_NEAR(r.totalF1wd, 720.0, 1e-9);
  EXPECT_NEAR(r.totalF2wd, 518.4, 1e-9);
  EXPECT_EQ(printed, Lines_Of("Tragfähigkeiten einer Schweißnaht:  f"_cp + Sub("1w,d") + " = 360.00 N/mm" + kSquared +
                              ", f" + Sub("2w,d") + " = 259.20 N/mm" + kSquared + "\n"));
}

// Input only: nothing is stored, the weld check's status comes back; a
// plate of 3.5 mm is refused by the input check and by the weld check.
TEST_F(PlateWeld, InputOnlyReturnsTheStatusOfTheWeldCheck) {
  PlateWeldRecord r = Default();
  r.inputOnly = 1;
  r.totalF1wd = 7;
  EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, nullptr, 0, &advice), 0);
  EXPECT_EQ(r.totalResistance, 0.0);
  EXPECT_EQ(r.totalF1wd, 7.0);
  r.plate1.t = 3.5;
  EXPECT_EQ(Check_Plate_Weld_Record(&r, nullptr, 0, 0, &advice), 1);
  EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, nullptr, 0, &advice), WELD_STATUS_NOT_DETERMINABLE);
  r.inputOnly = 0;
  EXPECT_EQ(Calc_Plate_Weld_Resistance(&r, nullptr, 0, &advice), 1);  // no resistance
  EXPECT_EQ(r.totalResistance, 0.0);
}

TEST_F(PlateWeld, BlockReadsBackWithOlderVersionsKeepingTheirFields) {
  PlateWeldRecord w = Default();
  w.gammaM2 = 1.3;
  w.side = WELD_RIGHT;
  w.hasPackingPlate = 1;
  w.packingThickness = 6;
  w.fromCode = 0;
  w.directional = 1;
  MemFile out;
  ASSERT_EQ(Write_Plate_Weld_Record(out.get(), &w), 0);
  const std::string block = out.Text();
  EXPECT_EQ(block.substr(0, 34), " 3\n 1.300000 2 1 6.000000\n 3\n 0 4.");
  EXPECT_EQ(block.substr(block.size() - 5), " 0 1\n");
  FileWith in(block);
  PlateWeldRecord r;
  Init_Plate_Weld_Record(&r);
  ASSERT_EQ(Read_Plate_Weld_Record(in.get(), &r), 0);
  EXPECT_EQ(r.gammaM2, 1.3);
  EXPECT_EQ(r.side, WELD_RIGHT);
  EXPECT_EQ(r.packingThickness, 6.0);
  EXPECT_EQ(r.fromCode, 0);
  EXPECT_EQ(r.directional, 1);
  EXPECT_EQ(Equal_Weld_Records(&r.weld, &w.weld), 1);
  EXPECT_EQ(r.plate2.t, 20.0);
  // A version-1 block leaves the factor source and the method as they were.
  const std::string v1 = " 1" + block.substr(2, block.size() - 2 - 5);
  FileWith old(v1);
  PlateWeldRecord o = Default();
  ASSERT_EQ(Read_Plate_Weld_Record(old.get(), &o), 0);
  EXPECT_EQ(o.fromCode, 1);
  EXPECT_EQ(o.directional, 0);
  EXPECT_EQ(o.gammaM2, 1.3);
  FileWith newer(" 4\n");
  EXPECT_EQ(Read_Plate_Weld_Record(newer.get(), &r), 1);
  // A side or switch off its list ("%d" took 4294967298 = 2^32 + 2 as the
  // right side), a partial factor below 0.01 or not finite, a packing plate
  // below 0: the block is damaged.
  for (const char* head : {" 3\n 1.300000 4294967298 1 6.000000\n", " 3\n 1.300000 3 1 6.000000\n",
                           " 3\n 1.300000 2 2 6.000000\n", " 3\n 0.000000 2 1 6.000000\n",
                           " 3\n nan 2 1 6.000000\n", " 3\n 1.300000 2 1 -6.000000\n"}) {
    FileWith bad(head + block.substr(std::string(" 3\n 1.300000 2 1 6.000000\n").size()));
    PlateWeldRecord d = Default();
    EXPECT_EQ(Read_Plate_Weld_Record(bad.get(), &d), 1) << head;
  }
  FileWith bad_method(block.substr(0, block.size() - 5) + " 0 4294967297\n");
  PlateWeldRecord d = Default();
  EXPECT_EQ(Read_Plate_Weld_Record(bad_method.get(), &d), 1);
}
