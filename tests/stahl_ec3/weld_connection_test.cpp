// The weld connection record: its initial state, the data-file block and
// the migration of older blocks with their notices outside batch mode.
#include <gtest/gtest.h>

#include "jovlib/modctx.h"
#include "profile_fixture.h"
#include "stahl_ec3/weld_connection.h"

namespace {

class WeldConnection : public ProfileEnvironment {
 protected:
  void TearDown() override {
    Batch_Mode_Flag = 0;
    ProfileEnvironment::TearDown();
  }

  // A block of the version: the weld and plate blocks as written today,
  // a packing plate of the thickness, then the numbers of that version.
  static std::string Block(int version, double packing, const std::string& numbers) {
    MemFile out;
    std::fprintf(out.get(), " %d\n", version);
    WeldRecord w;
    Init_Weld_Record_Default(&w);
    Write_Weld_Record(out.get(), &w);
    PlateRecord p;
    Init_Plate_Record(&p);
    p.t = 10;
    Write_Plate_Record(out.get(), &p);
    Write_Plate_Record(out.get(), &p);
    p.t = packing;
    Write_Plate_Record(out.get(), &p);
    std::fprintf(out.get(), "%s\n", numbers.c_str());
    return out.Text();
  }

  // Reads the block into a fresh record; returns the reader's result.
  static int Read(const std::string& bytes, WeldConnectionRecord* r, int check_forces = 0) {
    Init_Weld_Connection_Record(r);
    r->checkForces = check_forces;
    std::string text = bytes;
    FILE* in = fmemopen(text.data(), text.size(), "r");
    const int result = Read_Weld_Connection_Record(in, r);
    std::fclose(in);
    return result;
  }
};

// checkFlags forceMode N V_p M_s | V_s | F_σs F_τs F_τp | σs τs τp F_w σ_w
const std::string kForces = " 8 1 1000 2000 3000 4000 10 20 30 1 2 3 40 5";

}  // namespace

TEST_F(WeldConnection, InitialRecordIsAFilletWeldBetweenSteelPlates) {
  WeldConnectionRecord r;
  r.maxUtilisation = 0.7;  // results stay
  Init_Weld_Connection_Record(&r);
  EXPECT_EQ(r.weld.kind, WELD_FILLET);
  EXPECT_EQ(r.weld.openingAngle, 90);
  EXPECT_EQ(r.weld.fullLength, 0);
  EXPECT_EQ(r.plate1.material.grade, 0);
  EXPECT_EQ(r.plate2.t, 0);
  EXPECT_EQ(r.factors, nullptr);
  EXPECT_EQ(r.checkFlags, 0);
  EXPECT_EQ(r.maxUtilisation, 0.7);
}

TEST_F(WeldConnection, WrittenRecordReadsBackEveryInputField) {
  WeldConnectionRecord a;
  Init_Weld_Connection_Record(&a);
  Init_Weld_Record_Default(&a.weld);
  a.weld.length = 120;
  a.side = WELD_RIGHT;
  Reset_Material_Record(&a.plate1.material);  // S235 completed, as read back
  Reset_Material_Record(&a.plate2.material);
  a.plate1.t = 12, a.plate2.t = 8, a.plate2.b = 100;
  a.hasPackingPlate = 1, a.packingThickness = 4;
  a.checkFlags = WELD_CHECK_DIRECTIONAL, a.forceMode = WELD_FORCES_SECTION;
  a.normalForce = 1000, a.momentP = 50, a.momentS = 60, a.shearP = 2000, a.shearS = 3000;
  a.forceSigmaS = 10, a.forceTauS = 20, a.forceTauP = 30;
  a.sigmaS = 1, a.tauS = 2, a.tauP = 3, a.resultantForce = 40, a.resultantStress = 5;
  a.extraInt = 7, a.extraValue = 8.5;
  MemFile out;
  ASSERT_EQ(Write_Weld_Connection_Record(out.get(), &a), 0);
  WeldConnectionRecord b;
  ASSERT_EQ(Read(out.Text(), &b), 0);
  EXPECT_EQ(Equal_Weld_Records(&a.weld, &b.weld), 1);
  EXPECT_EQ(Compare_Plate_Records(&a.plate1, &b.plate1), 1);
  EXPECT_EQ(Compare_Plate_Records(&a.plate2, &b.plate2), 1);
  EXPECT_EQ(b.side, WELD_RIGHT);
  EXPECT_EQ(b.hasPackingPlate, 1);
  EXPECT_EQ(b.packingThickness, 4);
  EXPECT_EQ(b.checkFlags, WELD_CHECK_DIRECTIONAL | WELD_CHECK_ECCENTRIC_MOMENT);
  const double WeldConnectionRecord::*values[] = {
      &WeldConnectionRecord::normalForce, &WeldConnectionRecord::momentP,     &WeldConnectionRecord::momentS,
      &WeldConnectionRecord::shearP,      &WeldConnectionRecord::shearS,      &WeldConnectionRecord::forceSigmaS,
      &WeldConnectionRecord::forceTauS,   &WeldConnectionRecord::forceTauP,   &WeldConnectionRecord::sigmaS,
      &WeldConnectionRecord::tauS,        &WeldConnectionRecord::tauP,        &WeldConnectionRecord::resultantForce,
      &WeldConnectionRecord::resultantStress, &WeldConnectionRecord::extraValue};
  for (auto v : values) EXPECT_EQ(b.*v, a.*v);
  EXPECT_EQ(b.extraInt, 7);
  // The copy takes the input, not the control fields.
  a.checkForces = 1;
  WeldConnectionRecord c;
  Copy_Weld_Connection_Record(&a, &c);
  EXPECT_EQ(c.checkForces, 0);
  EXPECT_EQ(c.normalForce, 1000);
  EXPECT_EQ(c.plate2.b, 100);
}

TEST_F(WeldConnection, OlderBlocksMigrateSideAndPackingPlate) {
  struct Case {
    const char* what;
    int version;
    double packing;
    std::string tail;
    int side, packing_plate;
  } cases[] = {
      // up to version 5 the stored side is a two-sided switch
      {"version 5, side 0", 5, 0, " 0 1 50", 1, 1},
      {"version 5, side 1", 5, 0, " 1 0 50", 0, 0},
      {"version 6 keeps the side", 6, 0, " 0 1 50", 0, 1},
      {"version 7", 7, 0, " 2 0 50 7 8.5", 2, 0},
      // version 2 takes the packing plate from its thickness
      {"version 2, 0.2 mm", 2, 0.2, " 0", 1, 1},
      {"version 2, 0.05 mm", 2, 0.05, " 0", 1, 0},
      {"version 1", 1, 0.2, "", 0, 1},
  };
  for (const Case& c : cases) {
    WeldConnectionRecord r;
    ASSERT_EQ(Read(Block(c.version, c.packing, kForces + c.tail), &r), 0) << c.what;
    EXPECT_EQ(r.side, c.side) << c.what;
    EXPECT_EQ(r.hasPackingPlate, c.packing_plate) << c.what;
    EXPECT_EQ(r.packingThickness, c.packing) << c.what;
    EXPECT_EQ(r.checkFlags, 8 | WELD_CHECK_ECCENTRIC_MOMENT) << c.what;
    EXPECT_EQ(r.momentP, c.version >= 4 ? 50 : 0) << c.what;
  }
  // Version 0 stored the weld length where the shear V_s stands now.
  WeldConnectionRecord r;
  ASSERT_EQ(Read(Block(0, 0, kForces), &r), 0);
  EXPECT_EQ(r.weld.length, 4000);
  EXPECT_EQ(r.shearS, 0);
  // Cut short, or newer than the program.
  EXPECT_EQ(Read(Block(7, 0, " 8 1 1000"), &r), 1);
  EXPECT_EQ(Read(Block(8, 0, kForces + " 0 0 50 0 0"), &r), 1);
  EXPECT_EQ(Read(Block(9999, 0, kForces + " 0 0 50 7 8.5"), &r), 0);
  EXPECT_EQ(r.extraInt, 7);
}

// "%d" wrapped numbers beyond int into switches that fit (4294967297 =
// 2^32 + 1 was the force mode 1, 4294967298 the right side), "%lf" took NaN
// and infinities: such a block is damaged.  A number is taken as the
// writer's "%lf" writes it back.
TEST_F(WeldConnection, NumbersBeyondTheirFieldsOrNotFiniteDamageTheBlock) {
  const struct {
    const char* forces;
    const char* tail;
  } cases[] = {
      {" 8 4294967297 1000 2000 3000 4000 10 20 30 1 2 3 40 5", " 2 0 50 7 8.5"},
      {" 8 3 1000 2000 3000 4000 10 20 30 1 2 3 40 5", " 2 0 50 7 8.5"},
      {" -8 1 1000 2000 3000 4000 10 20 30 1 2 3 40 5", " 2 0 50 7 8.5"},
      {" 8 1 nan 2000 3000 4000 10 20 30 1 2 3 40 5", " 2 0 50 7 8.5"},
      {" 8 1 1000 2000 3000 4000 10 20 30 1 2 3 40 inf", " 2 0 50 7 8.5"},
      {kForces.c_str(), " 4294967298 0 50 7 8.5"},
      {kForces.c_str(), " 3 0 50 7 8.5"},
      {kForces.c_str(), " 2 4294967297 50 7 8.5"},
      {kForces.c_str(), " 2 0 -inf 7 8.5"},
      {kForces.c_str(), " 2 0 50 4294967303 8.5"},
      {kForces.c_str(), " 2 0 50 7 nan"},
  };
  for (const auto& c : cases) {
    WeldConnectionRecord r;
    EXPECT_EQ(Read(Block(7, 0, std::string(c.forces) + c.tail), &r), 1) << c.forces << c.tail;
  }
  WeldConnectionRecord r;
  ASSERT_EQ(Read(Block(7, 0, " 8 1 1000.0000004 2000 3000 4000 10 20 30 1 2 3 40 5 2 0 50 7 8.4999996"), &r), 0);
  EXPECT_EQ(r.normalForce, 1000.0);
  EXPECT_EQ(r.extraValue, 8.5);
}

TEST_F(WeldConnection, ForcesOfOneRootAreDoubledWithANoticeOutsideBatchMode) {
  // Version 4, two-sided (stored 1), forces per length: 10, 20, 30 and 40
  // N/m of one root become 20, 40, 60 and 80.
  WeldConnectionRecord r;
  ASSERT_EQ(Read(Block(4, 0, kForces + " 1 0 50"), &r), 0);
  EXPECT_EQ(r.forceSigmaS, 20);
  EXPECT_EQ(r.forceTauS, 40);
  EXPECT_EQ(r.forceTauP, 60);
  EXPECT_EQ(r.resultantForce, 80);
  EXPECT_EQ(r.sigmaS, 1);
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0],
            "*** Die Bemessungskr\x84" "fte in der Nahtwurzel werden nun auf die gesamte Nahtl\x84nge bezogen. ***");
  Message_Lines.clear();
  Batch_Mode_Flag = 1;
  ASSERT_EQ(Read(Block(4, 0, kForces + " 1 0 50"), &r), 0);
  EXPECT_EQ(r.forceSigmaS, 20);
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(WeldConnection, OneSidedWeldWithGivenForcesIsToldOfTheEccentricMoment) {
  // Version 6, side 1, section forces, bit 32 not yet set.
  const std::string block = Block(6, 0, " 8 0 1000 2000 3000 4000 10 20 30 1 2 3 40 5 1 0 50");
  WeldConnectionRecord r;
  ASSERT_EQ(Read(block, &r, 1), 0);
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0], "Einseitige Schwei\xE1naht:\nZusatzspannungen aus Lastexzentrizit\x84t werden jetzt immer "
                              "ber\x81" "cksichtigt");
  EXPECT_EQ(r.checkFlags, 8 | 32);
  Message_Lines.clear();
  ASSERT_EQ(Read(block, &r, 0), 0);  // without forces to check: no notice
  Batch_Mode_Flag = 1;
  ASSERT_EQ(Read(block, &r, 1), 0);
  EXPECT_TRUE(Message_Lines.empty());
  EXPECT_EQ(r.checkFlags, 8 | 32);
}
