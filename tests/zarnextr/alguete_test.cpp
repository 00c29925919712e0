// Aluminium alloy catalogue: rows, the default row and user alloys.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "zarnextr/alguete.h"

class AluAlloys : public ::testing::Test {
 protected:
  // Clearing in both SetUp and TearDown keeps the global user-alloy table empty between tests,
  // since every test below adds rows to it.
  void SetUp() override { Clear_User_Alu_Alloys(); }
  void TearDown() override { Clear_User_Alu_Alloys(); }

  // Starts from a copy of the default row, so every field not set here keeps the default's value;
  // designation and temper are fixed to 6082 and T6.
  static AluAlloyRecord Alloy(int id, const char* name, const char* cls, double f0) {
    AluAlloyRecord r = *Get_Default_Alu_Alloy_Record();
    r.id = id;
    r.name = name;
    r.alloy = "6082";
    r.temper = "T6";
    r.bucklingClass = cls;
    r.f0 = f0;
    return r;
  }
};

TEST_F(AluAlloys, CatalogueRowsAsTabulated) {
  const struct {
    AluAlloyId id;
    const char *name, *alloy, *temper;
    double tmin, tmax, f0, fu;
    int classB;
  } rows[] = {
      {0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1},
      {13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 1},
      {30, "5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 1},
      {34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 0},
      {43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 0},
      {76, "6005A T6 \xF3 10", "6000A", "T6, t \xF3 10 mm", 5.001, 10, 215, 260, 0},
      {83, "6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, 0},
      {86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 0},
      {92, "5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, 1},
      {96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 0},
      {0x10025, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 0},  // row 37
  };
  // Besides its own values, each listed row has E 70000, G 27000, ν 0.3 and αT 2.3e-5.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(std::string(Get_Alu_Alloy_Name(r.id)), r.name);
    EXPECT_EQ(std::string(Get_Alu_Alloy_Designation(r.id)), r.alloy);
    EXPECT_EQ(std::string(Get_Alu_Alloy_Temper(r.id)), r.temper);
    EXPECT_EQ(Get_Alu_Alloy_tmin(r.id), r.tmin);
    EXPECT_EQ(Get_Alu_Alloy_tmax(r.id), r.tmax);
    EXPECT_EQ(Get_Alu_Alloy_f0(r.id), r.f0);
    EXPECT_EQ(Get_Alu_Alloy_fu(r.id), r.fu);
    EXPECT_EQ(Is_Alu_Buckling_Class_B(r.id), r.classB);
    double G = 0;
    EXPECT_EQ(Get_Alu_Alloy_E_G(r.id, &G), 70000);
    EXPECT_EQ(G, 27000);
    EXPECT_EQ(Get_Alu_Alloy_Record(r.id)->nu, 0.3);
    EXPECT_EQ(Get_Alu_Alloy_Record(r.id)->alphaT, 2.3e-5);
  }
  // 0x10025 resolves to row 37: its low bits 0x25 are 37, and the higher bit does not select
  // another row.
  EXPECT_EQ(Get_Alu_Alloy_Record(0x10025)->id, 37);
  // Each of the 97 rows, 0 to 96, carries its own row number as id.
  for (int row = 0; row < 97; ++row) EXPECT_EQ(Get_Alu_Alloy_Record(row)->id, row);
}

TEST_F(AluAlloys, IdsWithoutRowGiveTheDefaultRow) {
  // 97 is one past the last row, and 0x8005 is a user number that no test here adds; each id gets
  // the default row.
  for (AluAlloyId id : {97, 0x7FFF, 0x8005}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Get_Alu_Alloy_Record(id), Get_Default_Alu_Alloy_Record());
    EXPECT_EQ(Get_Alu_Alloy_f0(id), 180);
    EXPECT_EQ(Get_Alu_Alloy_fu(id), 220);
    EXPECT_EQ(Get_Alu_Alloy_tmin(id), 0);
    EXPECT_EQ(Get_Alu_Alloy_tmax(id), 10);
    EXPECT_EQ(std::string(Get_Alu_Alloy_Name(id)), "?????");
    EXPECT_EQ(std::string(Get_Alu_Alloy_Designation(id)), "?????");
    EXPECT_EQ(std::string(Get_Alu_Alloy_Temper(id)), "?????");
    EXPECT_EQ(Is_Alu_Buckling_Class_B(id), 0);
  }
  const AluAlloyRecord* d = Get_Default_Alu_Alloy_Record();
  EXPECT_EQ(d->id, 97);
  EXPECT_EQ(d->np, 23);
  EXPECT_EQ(std::string(d->bucklingClass), "A");
  double G = 0;
  EXPECT_EQ(Get_Alu_Alloy_E_G(97, &G), 70000);
  EXPECT_EQ(G, 27000);
  // The G output pointer may be null; E is still returned.
  EXPECT_EQ(Get_Alu_Alloy_E_G(97, nullptr), 70000);
}

TEST_F(AluAlloys, UserBucklingClassIsBOnlyForTheLetterB) {
  const struct {
    const char* cls;
    int classB;
  } cases[] = {{"B", 1}, {"b", 1}, {"A", 0}, {"a", 0}, {"C", 0}, {"Bx", 0}, {"", 0}, {nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls ? c.cls : "(none)");
    // Every case adds number 0x8001 again, which replaces the earlier row, so the count stays 1 at
    // the end.
    AluAlloyRecord r = Alloy(0x8001, "eigene", c.cls, 200);
    ASSERT_EQ(Add_User_Alu_Alloy(&r), 0x8001);
    EXPECT_EQ(Is_Alu_Buckling_Class_B(0x8001), c.classB);
    // The stored class is normalised: "B" for the letter B in either case, "A" for anything else,
    // including empty and null.
    EXPECT_EQ(std::string(Get_Alu_Alloy_Record(0x8001)->bucklingClass), c.classB ? "B" : "A");
  }
  EXPECT_EQ(Get_User_Alu_Alloy_Count(), 1);
}

TEST_F(AluAlloys, AddingTheSameUserNumberTwiceKeepsOneRowWithTheSecondTexts) {
  // User ids come out as 0x8000 with the low bits: 0x10000|0x8064 gives 0x8064, and 100 = 0x64
  // below gives 0x8064 as well.
  AluAlloyRecord first = Alloy(0x10000 | 0x8064, "erste", "A", 200);
  AluAlloyRecord other = Alloy(0x8065, "andere", "B", 150);
  AluAlloyRecord second = Alloy(100, "zweite", "B", 210);
  second.temper = nullptr;
  EXPECT_EQ(Add_User_Alu_Alloy(&first), 0x8064);
  EXPECT_EQ(Add_User_Alu_Alloy(&other), 0x8065);
  EXPECT_EQ(Add_User_Alu_Alloy(&second), 0x8064);
  ASSERT_EQ(Get_User_Alu_Alloy_Count(), 2);
  // The replaced row keeps its slot 0, and the other alloy stays at slot 1.
  EXPECT_EQ(std::string(Get_User_Alu_Alloy_at(0)->name), "zweite");
  EXPECT_EQ(std::string(Get_Alu_Alloy_Temper(0x8064)), "?????");
  EXPECT_EQ(Get_Alu_Alloy_f0(0x8064), 210);
  EXPECT_EQ(Is_Alu_Buckling_Class_B(0x8064), 1);
  EXPECT_EQ(Get_User_Alu_Alloy_at(1)->id, 0x8065);
  // Re-adding the row itself keeps its texts.
  EXPECT_EQ(Add_User_Alu_Alloy(Get_Alu_Alloy_Record(0x8064)), 0x8064);
  EXPECT_EQ(std::string(Get_Alu_Alloy_Name(0x8064)), "zweite");
  EXPECT_EQ(std::string(Get_Alu_Alloy_Designation(0x8064)), "6082");
  // A null record is not added and answers 0.
  EXPECT_EQ(Add_User_Alu_Alloy(nullptr), 0);
}

TEST_F(AluAlloys, UserTableGrowsRemovesAndClears) {
  for (int n = 1; n <= 21; ++n) {
    const std::string name = "L" + std::to_string(n);
    AluAlloyRecord r = Alloy(n, name.c_str(), "A", 100 + n);
    // Row n is stored as 0x8000|n, so L21 becomes 0x8015.
    ASSERT_EQ(Add_User_Alu_Alloy(&r), 0x8000 | n);
  }
  EXPECT_EQ(Get_User_Alu_Alloy_Count(), 21);
  // The first removal answers 1; the second finds nothing and answers 0.
  EXPECT_EQ(Remove_User_Alu_Alloy(0x8001), 1);
  EXPECT_EQ(Remove_User_Alu_Alloy(0x8001), 0);
  // Removing slot 0 shifts the later rows down by one, so L2 moves to the front.
  EXPECT_EQ(std::string(Get_User_Alu_Alloy_at(0)->name), "L2");
  // After one removal 20 rows remain, so index 20 is out of range; it and -1 both give the default
  // row.
  EXPECT_EQ(Get_User_Alu_Alloy_at(20), Get_Default_Alu_Alloy_Record());
  EXPECT_EQ(Get_User_Alu_Alloy_at(-1), Get_Default_Alu_Alloy_Record());
  // 0x8015 is 21, and its f0 is 100 + 21 = 121.
  EXPECT_EQ(Get_Alu_Alloy_f0(0x8015), 121);
  Clear_User_Alu_Alloys();
  EXPECT_EQ(Get_User_Alu_Alloy_Count(), 0);
  // Once the table is cleared, the id falls back to the default row's f0 of 180.
  EXPECT_EQ(Get_Alu_Alloy_f0(0x8015), 180);
}
