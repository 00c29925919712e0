// Steel grade catalogue: value sets, thickness bands, design strengths and
// user grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/hostdraw.h"
#include "host/hostsheet.h"
#include "zarnextr/stguete.h"

// Fixture for the steel grade lookups, which answer from a fixed catalogue plus a user table that
// persists between calls, so every test starts and ends with that user table emptied.
class SteelGrades : public ::testing::Test {
 protected:
  void SetUp() override { Clear_User_Steel_Grades(); }
  void TearDown() override { Clear_User_Steel_Grades(); }

  // Builds a user row by copying the value-set-1 default row and overriding only id, name and fy1;
  // fy2, tlim, tmax, fu and the elastic constants keep the default row's values, and name points
  // at the caller's string.
  static SteelGradeRecord Grade(int id, const char* name, double fy1) {
    SteelGradeRecord r = *Get_Default_Steel_Grade_Record(1);
    r.id = id;
    r.name = name;
    r.fy1 = fy1;
    return r;
  }
};

// OR-ing this bit into a row number selects value set 1, whose rows carry the EN names and yield
// strengths; ids without it, or with another value-set bit such as 0x20007, resolve to the DIN
// rows.
static const int EN = 0x10000;

TEST_F(SteelGrades, ValueSetChoosesDinOrEnNameAndYieldStrength) {
  const struct {
    SteelGradeId id;
    const char* name;
    double fy1;
  } cases[] = {
      {7, "S355 (St52)", 360},       {EN | 7, "S355", 355},
      {5, "S235 (St37)", 240},       {EN | 5, "S235", 235},
      {6, "S275 (St44)", 275},       {EN | 6, "S275", 275},
      {0, "S235JR (St37-2)", 240},   {EN | 0, "S235JR (St37-2)", 235},
      {11, "S355 M/ML", 360},        {EN | 11, "S355 M/ML", 355},
      {0x20007, "S355 (St52)", 360},  // every value set but 1 is DIN 18800
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(std::string(Get_Steel_Grade_Name(c.id)), c.name);
    EXPECT_EQ(Get_Steel_Grade_Record(c.id)->fy1, c.fy1);
  }
}

// Walks catalogue rows 0 to 43 in both value sets; the DIN row keeps its own fy1 and name but
// shares fy2, tlim, tmax, fu and betaW with the EN row of the same number.
TEST_F(SteelGrades, DinRowsDifferFromEnOnlyInTheOlderYieldStrengthsAndNames) {
  for (int row = 0; row < 44; ++row) {
    SCOPED_TRACE(row);
    const SteelGradeRecord* din = Get_Steel_Grade_Record(row);
    const SteelGradeRecord* en = Get_Steel_Grade_Record(EN | row);
    EXPECT_EQ(din->id, row);
    EXPECT_EQ(en->id, row);
    // Example: row 5 gives 240 under DIN against 235 under EN, and row 7 gives 360 against 355;
    // rows outside both lists must match the EN fy1 exactly.
    const bool fy240 = row <= 3 || row == 5;
    const bool fy360 = row == 4 || row == 7 || row == 10 || row == 11;
    EXPECT_EQ(din->fy1, fy240 ? 240 : fy360 ? 360 : en->fy1);
    // Rows 5 to 7 carry the older DIN designation in brackets, so only their names differ.
    if (row < 5 || row > 7) {
      EXPECT_EQ(std::string(din->name), en->name);
    }
    EXPECT_EQ(din->fy2, en->fy2);
    EXPECT_EQ(din->tlim, en->tlim);
    EXPECT_EQ(din->tmax, en->tmax);
    EXPECT_EQ(din->fu, en->fu);
    EXPECT_EQ(din->betaW, en->betaW);
  }
}

// Spot checks of EN rows covering plate grades, bolt classes and thin-sheet grades; every row also
// carries the same E, G, nu and alphaT.
TEST_F(SteelGrades, CatalogueRowsAsTabulated) {
  const struct {
    int row;
    const char* name;
    double fy1, fy2, tlim, tmax, fu, betaW;
  } rows[] = {
      {4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
      {12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6},
      {14, "S 240 GP", 240, 215, 40, 80, 340, 0.95},
      {22, "FK 3.6", 180, 180, 80, 80, 300, 0.6},
      {28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6},
      {31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8},
      {32, "S450", 440, 410, 40, 80, 550, 0.6},
      {43, "S550GD", 550, 550, 40, 100, 560, 0.6},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const SteelGradeRecord* g = Get_Steel_Grade_Record(EN | r.row);
    EXPECT_EQ(std::string(g->name), r.name);
    EXPECT_EQ(g->fy1, r.fy1);
    EXPECT_EQ(g->fy2, r.fy2);
    EXPECT_EQ(g->tlim, r.tlim);
    EXPECT_EQ(g->tmax, r.tmax);
    EXPECT_EQ(g->fu, r.fu);
    EXPECT_EQ(g->betaW, r.betaW);
    EXPECT_EQ(g->E, 210000);
    EXPECT_EQ(g->G, 81000);
    EXPECT_EQ(g->nu, 0.3);
    EXPECT_EQ(g->alphaT, 1.2e-5);
  }
}

// EN 10025-2 grades in the two bands of EN 1993-1-1 table 3.1:
// S235 fy 235 for t <= 40 mm, 215 for 40 < t <= 80, fu 360;
// S355 fy 355 for t <= 40 mm, 335 above.
TEST_F(SteelGrades, YieldStrengthDropsAboveTheLimitThickness) {
  const struct {
    SteelGradeId id;
    double t, fy;
  } cases[] = {
      {EN | 7, 40, 355},      {EN | 7, 40.0001, 335}, {7, 40, 360}, {7, 40.0001, 335},
      {EN | 5, 16, 235},      {EN | 5, 41, 215},      {EN | 27, 40.0001, 640},
      {EN | 27, 80.0001, 640},  // bolt classes: both bands alike
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    // The limit is inclusive: t = 40 still gives fy1, while 40.0001 gives fy2. Above the limit DIN
    // row 7 drops to the same 335 as EN, since the value sets differ only in fy1.
    EXPECT_EQ(Get_Steel_Grade_fy(c.id, c.t), c.fy);
  }
  EXPECT_EQ(Get_Steel_Grade_Record(EN | 5)->fu, 360);
}

// Row 44 is the first number with no catalogue row, and unregistered user numbers also fall back
// by value set; both defaults share one name text and differ only in fy1.
TEST_F(SteelGrades, IdsWithoutRowGiveTheDefaultRowOfTheirValueSet) {
  const SteelGradeRecord* din = Get_Steel_Grade_Record(44);
  const SteelGradeRecord* en = Get_Steel_Grade_Record(EN | 44);
  EXPECT_EQ(din, Get_Default_Steel_Grade_Record(0));
  EXPECT_EQ(en, Get_Default_Steel_Grade_Record(1));
  EXPECT_EQ(Get_Steel_Grade_Record(0x7FFF), din);
  EXPECT_EQ(Get_Steel_Grade_Record(EN | 0x8005), en);  // user number not registered
  EXPECT_EQ(std::string(Get_Steel_Grade_Name(44)), "?????");
  EXPECT_EQ(din->name, en->name);  // one shared text
  EXPECT_EQ(din->id, 44);
  EXPECT_EQ(din->fy1, 240);
  EXPECT_EQ(en->fy1, 235);
  for (const SteelGradeRecord* d : {din, en}) {
    EXPECT_EQ(d->fy2, 215);
    EXPECT_EQ(d->tlim, 40);
    EXPECT_EQ(d->tmax, 100);
    EXPECT_EQ(d->fu, 360);
    EXPECT_EQ(d->betaW, 0.95);
  }
  double G = 0;
  EXPECT_EQ(Get_Steel_Grade_E_G(EN | 44, &G), 210000);
  EXPECT_EQ(G, 81000);
  EXPECT_EQ(Get_Steel_Grade_E_G(7, nullptr), 210000);
}

// fy 355, gamma 1.0: 355, 355, 355 / sqrt 3 = 204.959, 355.
// fy 335 (t = 50), gamma 1.1: 304.545, 304.545, 335 / (1.1 * 1.732051) = 175.829.
TEST_F(SteelGrades, DesignStrengths) {
  SteelDesignStrengths s{};
  EXPECT_EQ(Calc_Steel_Design_Strengths(EN | 7, 10, 1.0, &s), 1);
  EXPECT_DOUBLE_EQ(s.f[0], 355);
  EXPECT_DOUBLE_EQ(s.f[1], 355);
  EXPECT_NEAR(s.f[2], 204.959, 0.001);
  EXPECT_DOUBLE_EQ(s.f[3], 355);

  EXPECT_EQ(Calc_Steel_Design_Strengths(EN | 7, 50, 1.1, &s), 1);
  EXPECT_NEAR(s.f[0], 304.545, 0.001);
  EXPECT_NEAR(s.f[2], 175.829, 0.001);

  // A partial factor of zero gives zeros in all four entries instead of a division result, while
  // still answering 1.
  EXPECT_EQ(Calc_Steel_Design_Strengths(EN | 7, 10, 0.0, &s), 1);
  for (double f : s.f) EXPECT_EQ(f, 0.0);

  // No row: the default row's fy 240 is still written, the answer is 0.
  EXPECT_EQ(Calc_Steel_Design_Strengths(44, 10, 1.0, &s), 0);
  EXPECT_DOUBLE_EQ(s.f[0], 240);
  EXPECT_EQ(Calc_Steel_Design_Strengths(EN | 44, 10, 1.0, &s), 0);
  EXPECT_DOUBLE_EQ(s.f[0], 235);

  // Without an output record the call answers 0.
  EXPECT_EQ(Calc_Steel_Design_Strengths(EN | 7, 10, 1.0, nullptr), 0);
  // A user id answers 1 even when its number is not registered.
  EXPECT_EQ(Calc_Steel_Design_Strengths(0x8064, 10, 1.0, &s), 1);
}

// The stored id keeps only the user number with its flag, so 0x18064 and EN | 0x8064 both land on
// 0x8064; the second add overwrites row 0 in place, leaving the count at 2 and the other row at
// index 1.
TEST_F(SteelGrades, AddingTheSameUserNumberTwiceReplacesTheRowInPlace) {
  SteelGradeRecord first = Grade(EN | 0x8064, "frei", 300);
  SteelGradeRecord other = Grade(0x8065, "anders", 250);
  SteelGradeRecord second = Grade(0x18064, "zweiter", 310);
  EXPECT_EQ(Add_User_Steel_Grade(&first), 0x8064);
  EXPECT_EQ(Add_User_Steel_Grade(&other), 0x8065);
  EXPECT_EQ(Add_User_Steel_Grade(&second), 0x8064);
  ASSERT_EQ(Get_User_Steel_Grade_Count(), 2);
  EXPECT_EQ(std::string(Get_User_Steel_Grade_at(0)->name), "zweiter");
  EXPECT_EQ(Get_User_Steel_Grade_at(0)->id, 0x8064);
  EXPECT_EQ(Get_Steel_Grade_fy(0x8064, 10), 310);
  EXPECT_EQ(Get_Steel_Grade_fy(EN | 0x8064, 10), 310);  // value set only for the fallback
  EXPECT_EQ(Get_User_Steel_Grade_at(1)->id, 0x8065);
  // The table holds its own copy of the name, so the caller's string may go away after the add.
  EXPECT_NE(Get_User_Steel_Grade_at(0)->name, second.name);  // a copy of its own
}

// A source id without the user flag gets it added: 100 = 0x64 becomes 0x8064; looking up plain 100
// still goes to the catalogue, which has no such row.
TEST_F(SteelGrades, UserGradeNumbersStayWithoutTheUserFlagInTheSource) {
  SteelGradeRecord plain = Grade(100, "ohne Kennung", 280);
  EXPECT_EQ(Add_User_Steel_Grade(&plain), 0x8064);
  EXPECT_EQ(Get_Steel_Grade_fy(0x8064, 5), 280);
  EXPECT_EQ(std::string(Get_Steel_Grade_Name(100)), "?????");  // 100 is a catalogue id without row
}

// A null name is stored and reported as the shared unknown text; a null record is refused with 0.
TEST_F(SteelGrades, UserGradeWithoutNameIsNamedUnknown) {
  SteelGradeRecord nameless = Grade(0x8001, nullptr, 200);
  EXPECT_EQ(Add_User_Steel_Grade(&nameless), 0x8001);
  EXPECT_EQ(std::string(Get_Steel_Grade_Name(0x8001)), "?????");
  EXPECT_EQ(Add_User_Steel_Grade(nullptr), 0);
}

// Source and destination alias here, so the name read from the source must survive the overwrite
// of that same row.
TEST_F(SteelGrades, ReAddingAUserRowReadFromTheTableKeepsItsName) {
  SteelGradeRecord g = Grade(0x8064, "frei", 300);
  Add_User_Steel_Grade(&g);
  // The source is the very row that gets replaced.
  EXPECT_EQ(Add_User_Steel_Grade(Get_Steel_Grade_Record(0x8064)), 0x8064);
  EXPECT_EQ(std::string(Get_Steel_Grade_Name(0x8064)), "frei");
}

// Adds 25 rows with ids 0x8001 to 0x8019 (0x19 = 25, so fy 225); removal answers 1 once and 0
// after, and shifts later rows down so index 2 holds G4.
TEST_F(SteelGrades, UserTableGrowsAndRemovingMovesTheLaterRowsForward) {
  for (int n = 1; n <= 25; ++n) {
    const std::string name = "G" + std::to_string(n);
    SteelGradeRecord r = Grade(n, name.c_str(), 200 + n);
    ASSERT_EQ(Add_User_Steel_Grade(&r), 0x8000 | n);
  }
  EXPECT_EQ(Get_User_Steel_Grade_Count(), 25);
  EXPECT_EQ(Get_Steel_Grade_fy(0x8019, 1), 225);
  EXPECT_EQ(Remove_User_Steel_Grade(0x8003), 1);
  EXPECT_EQ(Remove_User_Steel_Grade(0x8003), 0);
  EXPECT_EQ(Get_User_Steel_Grade_Count(), 24);
  EXPECT_EQ(std::string(Get_User_Steel_Grade_at(2)->name), "G4");
  EXPECT_EQ(std::string(Get_User_Steel_Grade_at(23)->name), "G25");
  // Positions outside 0 to count minus 1, negative ones included, give the EN default record
  // rather than null.
  EXPECT_EQ(Get_User_Steel_Grade_at(24), Get_Default_Steel_Grade_Record(1));
  EXPECT_EQ(Get_User_Steel_Grade_at(-1), Get_Default_Steel_Grade_Record(1));
}

// Clearing empties the table, so the same number then falls back to its value set's default (240
// or 235) until it is added again.
TEST_F(SteelGrades, AfterClearingUserIdsFallBackToTheirValueSet) {
  SteelGradeRecord g = Grade(0x8064, "frei", 300);
  Add_User_Steel_Grade(&g);
  Clear_User_Steel_Grades();
  EXPECT_EQ(Get_User_Steel_Grade_Count(), 0);
  EXPECT_EQ(Remove_User_Steel_Grade(0x8064), 0);
  EXPECT_EQ(Get_Steel_Grade_fy(0x8064, 10), 240);        // DIN default
  EXPECT_EQ(Get_Steel_Grade_fy(EN | 0x8064, 10), 235);   // EN default
  EXPECT_EQ(Add_User_Steel_Grade(&g), 0x8064);            // the storage is reused
  EXPECT_EQ(Get_Steel_Grade_fy(0x8064, 10), 300);
}

// In range the call returns ids[pos]; an index past the end, a negative index or a null list gives
// id 5 without a value-set bit.
TEST_F(SteelGrades, IdAtAPositionOfAChoiceList) {
  const SteelGradeId ids[] = {EN | 5, EN | 7, 0x8064};
  EXPECT_EQ(Get_Steel_Grade_Id_at(1, ids, 3), EN | 7);
  EXPECT_EQ(Get_Steel_Grade_Id_at(2, ids, 3), 0x8064);
  EXPECT_EQ(Get_Steel_Grade_Id_at(3, ids, 3), 5);
  EXPECT_EQ(Get_Steel_Grade_Id_at(-1, ids, 3), 5);
  EXPECT_EQ(Get_Steel_Grade_Id_at(0, nullptr, 3), 5);
}

// Each call appends one entry per id, with its name and colour, and answers the index of the last
// id equal to the key: ids 0 and 2 match, so 2. No match also answers 0.
TEST_F(SteelGrades, ChoiceListTakesTheNamesInBlackAndMarksTheLastMatchingKey) {
  const SteelGradeId ids[] = {EN | 5, EN | 7, EN | 5};
  JOVStringList list = {};
  EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list, ids, 3, EN | 5), 2);
  ASSERT_EQ(list.count, 3);
  EXPECT_STREQ(list.texts[0], "S235");
  EXPECT_STREQ(list.texts[1], "S355");
  EXPECT_EQ(list.colours[1], BLACK_CI);
  EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list, ids, 3, 5), 0);  // DIN 5 is no entry
  EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list, nullptr, 3, EN | 5), 0);
  EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list, ids, 0, EN | 5), 0);
  // Six entries: three from the first call and three from the call with key 5, which appends its
  // names even though nothing matched; the null list and zero-count calls append none.
  EXPECT_EQ(list.count, 6);  // the empty calls added nothing
  Free_Stringlist_of_PS(&list);
}
