// Material pick lists (entries, codes, separators), the grade selectors on
// a page, and the parameter sheets of concrete and reinforcing steel.
#include "stahl_ec3/ec3param_matpages.h"

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/countmem.h"
#include "widgets/formsheettest.h"
#include "widgets/formtext.h"

namespace {

// The list keeps all entry texts in one flat buffer of fixed-width slots, stride bytes each, so
// entry i starts at i * stride and is read up to its terminator.
std::string Text_Of(const PickList* list, int i) { return list->texts + i * list->stride; }

TEST(PickLists, AConcreteListOfEveryKind) {
  // The full concrete list in mode 1 with all three kind flags; entries are checked by sampling
  // one row of each section rather than every row.
  PickList* list = Create_Concrete_Pick_List(1, PICK_WITH_OLD_CLASSES | PICK_WITH_LIGHTWEIGHT | PICK_WITH_FREE);
  // 5 old classes, a separator, 15 classes, a separator, 11 lightweight
  // classes, a separator and "frei".
  ASSERT_EQ(list->count, 35);
  // The code is the value a caller stores for the entry, and separators carry -1. The colour is
  // given as an RGB triple and compared after mapping.
  struct Entry {
    int index;
    const char* text;
    int code, flags, r, g, b;
  } entries[] = {
      {0, "B15", 0, PICK_OLD_CONCRETE, 0, 164, 0},
      {5, "-------", -1, PICK_SEPARATOR, 234, 164, 0},
      {6, "C12/15", 5, 0, 0, 0, 0},
      {20, "C100/115", 19, 0, 0, 0, 0},
      {22, "LC12/13", 5, PICK_LIGHTWEIGHT, 155, 126, 66},
      {34, "frei", 20, PICK_FREE_CONCRETE, 0, 0, 255},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(Text_Of(list, e.index), e.text);
    EXPECT_EQ(list->codes[e.index], e.code) << e.text;
    EXPECT_EQ(list->flags[e.index], e.flags) << e.text;
    // Nearest_RGB_Color maps the expected triple to the same palette value the list stores, so the
    // test does not depend on the palette's exact entries.
    EXPECT_EQ(list->colours[e.index], Nearest_RGB_Color(e.r, e.g, e.b)) << e.text;
  }
  EXPECT_EQ(list->stride, 9);
  // The codes of C and LC classes overlap; the mask tells them apart.
  EXPECT_EQ(Find_Pick_List_Entry(list, 5, PICK_LIGHTWEIGHT), 22);
  // With mask 0, code 5 finds C12/15 at index 6 and not LC12/13 at 22. An unknown code such as 99
  // falls back to index 0 rather than -1.
  EXPECT_EQ(Find_Pick_List_Entry(list, 5, 0), 6);
  EXPECT_EQ(Find_Pick_List_Entry(list, 99, 0), 0);
  // Every list made in these tests is released with Free_Pick_List; the block count test below
  // relies on that balance.
  Free_Pick_List(list);
}

// Get_Pick_List_Entry returns the index it actually read. On a separator this is the entry just
// above it, and it reports that entry's code and flags. An index out of range in either direction
// gives -1, code -1 and flags 0.
TEST(PickLists, ASeparatorStandsForTheEntryAboveIt) {
  PickList* list = Create_Concrete_Pick_List(1, PICK_WITH_OLD_CLASSES | PICK_WITH_LIGHTWEIGHT);
  struct Case {
    int index, read, code, flags;
  } cases[] = {
      {21, 20, 19, 0},                  // the separator below C100/115
      {5, 4, 4, PICK_OLD_CONCRETE},     // the separator below B55
      {22, 22, 5, PICK_LIGHTWEIGHT},
      {list->count, -1, -1, 0},         // beyond the list
      {-1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    // Both outputs are preset to 77, which shows they are written in every case, including out of
    // range.
    int code = 77, flags = 77;
    EXPECT_EQ(Get_Pick_List_Entry(list, c.index, &code, &flags), c.read) << c.index;
    EXPECT_EQ(code, c.code) << c.index;
    EXPECT_EQ(flags, c.flags) << c.index;
  }
  Free_Pick_List(list);
}

// Mode 0 yields the 5 old classes only when their flag is set, and nothing otherwise. Mode 1
// yields 15 classes. The lightweight flag adds 12 entries (11 classes and a separator), and the
// free flag adds 2 ("frei" and its separator).
TEST(PickLists, ModesAndCreationFlagsChooseTheEntries) {
  struct Case {
    int mode, flags, count;
  } cases[] = {
      {0, PICK_WITH_OLD_CLASSES, 5}, {0, 0, 0}, {1, 0, 15},
      {1, PICK_WITH_LIGHTWEIGHT, 27}, {1, PICK_WITH_FREE, 17},
  };
  for (const Case& c : cases) {
    PickList* list = Create_Concrete_Pick_List(c.mode, c.flags);
    EXPECT_EQ(list->count, c.count) << c.mode << " " << c.flags;
    EXPECT_EQ(list->with_factor_line, 0);
    Free_Pick_List(list);
  }
  // The factor line flag adds no entries. It only sets with_factor_line, which the grade selector
  // reads to add the alpha field.
  PickList* list = Create_Concrete_Pick_List(1, PICK_WITH_FACTOR_LINE);
  EXPECT_EQ(list->with_factor_line, 1);
  Free_Pick_List(list);
}

// Mode 0 gives the 3 old steels. Mode 1 gives 8 entries, with a separator at 6 and "frei" at 7
// carrying code 5. Mode 2 names entries 4 and 5 B500A and B500B.
TEST(PickLists, SteelListsByMode) {
  PickList* old = Create_Rebar_Steel_Pick_List(0);
  EXPECT_EQ(old->count, 3);
  EXPECT_EQ(Text_Of(old, 2), "BSt 500 S");
  EXPECT_EQ(old->flags[2], PICK_OLD_STEEL);
  PickList* full = Create_Rebar_Steel_Pick_List(1);
  ASSERT_EQ(full->count, 8);
  EXPECT_EQ(Text_Of(full, 4), "BSt 500 (A)");
  EXPECT_EQ(full->codes[5], 4);
  EXPECT_EQ(full->flags[6], PICK_SEPARATOR);
  EXPECT_EQ(Text_Of(full, 7), "frei");
  EXPECT_EQ(full->codes[7], 5);
  EXPECT_EQ(full->flags[7], PICK_FREE_STEEL);
  PickList* newer = Create_Rebar_Steel_Pick_List(2);
  EXPECT_EQ(Text_Of(newer, 4), "B500A");
  EXPECT_EQ(Text_Of(newer, 5), "B500B");
  Free_Pick_List(old);
  Free_Pick_List(full);
  Free_Pick_List(newer);
}

// The live block count from countmem must return to its starting value, so creating and freeing a
// list balances every allocation. Freeing nullptr must simply return.
TEST(PickLists, FreeingReleasesEveryBlock) {
  const int live = Get_Live_Block_Count();
  Free_Pick_List(Create_Concrete_Pick_List(1, PICK_WITH_FREE));
  EXPECT_EQ(Get_Live_Block_Count(), live);
  Free_Pick_List(nullptr);
}

// --- Selectors on a page --------------------------------------------------------------------------

class Selectors : public ViewAreaTest {
 protected:
  // The link mode is shared state, so it is reset in both SetUp and TearDown; otherwise a test
  // that sets mode 1 would change the selectors of the tests after it.
  void SetUp() override {
    ViewAreaTest::SetUp();
    slot = Open_Area();
    Select_Form_Text_Area(slot);
    Set_Material_Link_Mode(0);
    Init_Concrete_Class(&concrete, 3, 0, 2200);
    Init_Steel_Class(&steel, 1);
  }
  void TearDown() override {
    Set_Material_Link_Mode(0);
    Select_Form_Text_Area(-1);
    ViewAreaTest::TearDown();
  }
  std::vector<const ViewAreaItem*> Items(int type) const { return Area_Items(slot, type); }
  // Finds the float field bound to a record member by pointer identity, or nullptr when the
  // selector added no field for it.
  const ViewAreaItem* Field(const double* value) const {
    for (const ViewAreaItem* it : Items(VA_FLOAT_FIELD))
      if (it->real_value == value) return it;
    return nullptr;
  }
  const ViewAreaItem* Text(const std::string& text) const { return Area_Text(slot, text); }
  int slot = -1;
  ConcreteClassRecord concrete{};
  SteelClassRecord steel{};
};

TEST_F(Selectors, FreeConcreteShowsItsParametersInPlace) {
  PickList* list = Create_Concrete_Pick_List(1, PICK_WITH_OLD_CLASSES | PICK_WITH_LIGHTWEIGHT | PICK_WITH_FREE);
  int index = 34;
  // Index 34 is "frei", so the selector lays out the concrete parameters below the choice list.
  // The return value is 0 when nothing but the list is added, and grows with the rows that follow.
  EXPECT_EQ(Add_Concrete_Grade_Selector(slot, 100, 60, &concrete, list, &index), 183);
  // The fields from (25, 26): fck in the row 26 + 103, its field at 25 + 75 + 7.
  const ViewAreaItem* fck = Field(&concrete.fck);
  ASSERT_NE(fck, nullptr);
  EXPECT_EQ(fck->x0, 107);
  EXPECT_EQ(fck->y0, 129);
  ASSERT_NE(Field(&concrete.Ecm), nullptr);
  EXPECT_EQ(Field(&concrete.Ecm)->y0, 26 + 207);
  ASSERT_EQ(Items(VA_PICTURE).size(), 1u);
  EXPECT_EQ(Items(VA_PICTURE)[0]->x0, 225);
  EXPECT_EQ(Items(VA_CHECK).size(), 1u);  // "E-Modul automatisch ermitteln"
  Free_Pick_List(list);
}

TEST_F(Selectors, LightweightConcreteAsksForItsDensityAndTheFactorLineFollows) {
  PickList* list = Create_Concrete_Pick_List(
      1, PICK_WITH_OLD_CLASSES | PICK_WITH_LIGHTWEIGHT | PICK_WITH_FREE | PICK_WITH_FACTOR_LINE);
  int index = 22;
  // LC12/13 adds only the density row at y 83. Because the list was made with the factor line, the
  // alpha field follows at y 106, which gives the return value 46.
  EXPECT_EQ(Add_Concrete_Grade_Selector(slot, 100, 60, &concrete, list, &index), 46);
  ASSERT_NE(Text("Rohdichte"), nullptr);
  EXPECT_EQ(Text("Rohdichte")->x0, 25);
  EXPECT_EQ(Text("Rohdichte")->y0, 83);
  ASSERT_NE(Field(&concrete.density), nullptr);
  EXPECT_EQ(Field(&concrete.density)->y0, 83);
  ASSERT_NE(Field(&concrete.alpha), nullptr);  // the factor line
  EXPECT_EQ(Field(&concrete.alpha)->x0, 107);
  EXPECT_EQ(Field(&concrete.alpha)->y0, 106);
  Free_Pick_List(list);
}

TEST_F(Selectors, OtherClassesAddNothingAndSeparatorsAreLeft) {
  PickList* list = Create_Concrete_Pick_List(1, PICK_WITH_OLD_CLASSES | PICK_WITH_LIGHTWEIGHT);
  // A separator is not a class: the selector moves the index through the pointer to the entry
  // above (20) and adds only the choice list.
  int index = 21;  // the separator below C100/115
  EXPECT_EQ(Add_Concrete_Grade_Selector(slot, 100, 60, &concrete, list, &index), 0);
  EXPECT_EQ(index, 20);
  EXPECT_EQ(Items(VA_CHOICE_LIST).size(), 1u);
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), 0u);
  Free_Pick_List(list);
}

TEST_F(Selectors, InLinkModeFreeMaterialsShowALink) {
  // In link mode a free material gets a blue link text and one hot spot instead of fields. The
  // link sits 23 below the selector's y: 60 + 23 = 83 for concrete and 200 + 23 = 223 for steel.
  Set_Material_Link_Mode(1);
  PickList* concretes = Create_Concrete_Pick_List(1, PICK_WITH_FREE);
  int index = 16;  // "frei"
  EXPECT_EQ(Add_Concrete_Grade_Selector(slot, 100, 60, &concrete, concretes, &index), 23);
  const ViewAreaItem* link = Text("-> Betonparameter definieren");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->x0, 25);
  EXPECT_EQ(link->y0, 83);
  EXPECT_EQ(link->colour, Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(Items(VA_HOT_SPOT).size(), 1u);
  PickList* steels = Create_Rebar_Steel_Pick_List(1);
  index = 7;
  EXPECT_EQ(Add_Steel_Grade_Selector(slot, 10, 200, &steel, steels, &index), 23);
  ASSERT_NE(Text("-> Stahlparameter definieren"), nullptr);
  EXPECT_EQ(Text("-> Stahlparameter definieren")->y0, 223);
  Free_Pick_List(concretes);
  Free_Pick_List(steels);
}

TEST_F(Selectors, FreeSteelShowsItsParametersAndOtherGradesNothing) {
  PickList* list = Create_Rebar_Steel_Pick_List(1);
  int index = 7;
  // Free steel (index 7) lays out its fields and returns 107. A non-free grade (index 4) returns
  // 0; Clear_View_Area before it keeps the first call's fields out of the count.
  EXPECT_EQ(Add_Steel_Grade_Selector(slot, 10, 20, &steel, list, &index), 107);
  const ViewAreaItem* label = Text("Stahlgüte"_cp);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, 2);  // the soft shadow
  ASSERT_NE(Field(&steel.fyk), nullptr);
  EXPECT_EQ(Field(&steel.fyk)->x0, 92);
  EXPECT_EQ(Field(&steel.fyk)->y0, 43);
  EXPECT_EQ(Field(&steel.Es)->y0, 112);
  Clear_View_Area(slot);
  index = 4;
  EXPECT_EQ(Add_Steel_Grade_Selector(slot, 10, 20, &steel, list, &index), 0);
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), 0u);
  Free_Pick_List(list);
}

// --- Parameter sheets ------------------------------------------------------------------------------

// The concrete sheet, 440 x 220, on the 640 x 480 screen: (92, 92) to (547,
// 387), its page from (100, 133); the fields at 20, 0: density in the row
// 57 and fck in the row 103, both from x 102 (screen 202).  Cancel at (97,
// 358), confirm at (516, 358).
constexpr int kDensityX = 210, kDensityY = 186, kFckY = 232;
// The button constants are the screen corners given above, shifted 10 right and 10 down so the
// clicks land inside the buttons.
constexpr int kConcreteCancelX = 107, kConcreteConfirmX = 526, kConcreteButtonY = 368;
// The steel sheet, 470 x 170: (77, 117) to (562, 362), its page from (85,
// 158); fyk in the row 15 + 23 from x 102 (screen 187).  Cancel at (82,
// 333), confirm at (531, 333).
constexpr int kFykX = 195, kFykY = 192;
// Same 10-pixel shift as for the concrete sheet, applied to the steel sheet's button corners.
constexpr int kSteelCancelX = 92, kSteelConfirmX = 541, kSteelButtonY = 343;

using ParameterSheets = FormSheetTest;

// Cancelling returns 0 and drops both the LC30/33 start and the typed density 1500. The record is
// left at the sheet's own start, C25/30 with density 2200. The stored fck of 25000 is 1000 times
// the 25 MN/m² shown.
TEST_F(ParameterSheets, CancellingTheConcreteSheetLeavesC25WithNormalDensity) {
  ConcreteClassRecord c{};
  Init_Concrete_Class(&c, 4, 1, 1600);  // LC30/33
  Host_Push_Click(kDensityX, kDensityY);
  Host_Push_Keys("1500");
  Host_Push_Key(13);
  Host_Push_Click(kConcreteCancelX, kConcreteButtonY);
  EXPECT_EQ(Edit_Concrete_Parameters(&c), 0);
  EXPECT_FALSE(Host_Events_Exhausted());
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_EQ(c.lightweight, 0);
  EXPECT_EQ(c.density, 2200);
  EXPECT_EQ(c.fck, 25000);
  EXPECT_EQ(c.alpha, 0.85);
  EXPECT_NEAR(c.Ecm, 26662629.1, 0.1);  // 9 500 000 x 33^(1/3) x 0.875
}

TEST_F(ParameterSheets, AConfirmedStrengthCarriesItsAutomaticModulus) {
  ConcreteClassRecord c{};
  Host_Push_Click(kDensityX, kFckY);
  // The typed 30 is in MN/m², so the confirmed record holds fck = 30000, and Ecm is computed from
  // it.
  Host_Push_Keys("30");  // MN/m²
  Host_Push_Key(13);
  Host_Push_Click(kConcreteConfirmX, kConcreteButtonY);
  EXPECT_EQ(Edit_Concrete_Parameters(&c), 1);
  EXPECT_FALSE(Host_Events_Exhausted());
  EXPECT_NEAR(c.fck, 30000, 1e-6);
  // 9 500 000 x 38^(1/3) x 0.886364, as the concrete formulas give it.
  EXPECT_NEAR(c.Ecm, 28309361.1, 0.1);
  // The sheet shows and takes the strain in per mille, and the record gets it back as a plain
  // ratio with its sign, so 2 becomes -0.002.
  EXPECT_NEAR(c.eps_c2, -0.002, 1e-12);  // shown as 2 per mille, given back
  EXPECT_EQ(c.density, 2200);
}

// Cancelling leaves the B500 record unchanged, with fyk 500000. Confirming 450 stores 450000,
// while ftk keeps 525000 rather than following the typed fyk.
TEST_F(ParameterSheets, TheSteelSheetStartsFromTheFirstRow) {
  SteelClassRecord s{};
  Init_Steel_Class_B500(&s, 1);
  Host_Push_Click(kFykX, kFykY);
  Host_Push_Keys("400");
  Host_Push_Key(13);
  Host_Push_Click(kSteelCancelX, kSteelButtonY);
  EXPECT_EQ(Edit_Steel_Parameters(&s), 0);
  EXPECT_STREQ(s.name, "BSt 500 (A)");
  EXPECT_EQ(s.fyk, 500000);
  Host_Push_Click(kFykX, kFykY);
  Host_Push_Keys("450");
  Host_Push_Key(13);
  Host_Push_Click(kSteelConfirmX, kSteelButtonY);
  EXPECT_EQ(Edit_Steel_Parameters(&s), 1);
  EXPECT_NEAR(s.fyk, 450000, 1e-6);
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_FALSE(Host_Events_Exhausted());
}

// These live at namespace scope because page_build takes a plain function of (area, int) with no
// user pointer, so the selector's record, list and index must be reachable from it.
ConcreteClassRecord linked{};
PickList* linked_list = nullptr;
int linked_index = 0;

// The second argument is ignored; the selector is rebuilt from the globals on every page build.
void Build_Linked_Selector(int area, int) {
  Add_Concrete_Grade_Selector(area, 80, 20, &linked, linked_list, &linked_index);
}

// Clicking the link in the outer sheet opens the concrete parameter sheet at the next page build.
// Cancelling that sheet resets the record to C25/30 with density 2200, and cancelling the outer
// sheet then makes Run_Form_Sheet return 0.
TEST_F(ParameterSheets, TheLinkOpensTheParameterSheetAtTheNextBuild) {
  Set_Material_Link_Mode(1);
  Init_Concrete_Class(&linked, 4, 1, 1600);
  linked_list = Create_Concrete_Pick_List(1, PICK_WITH_FREE);
  linked_index = 16;  // "frei"
  pages[0].page_build = Build_Linked_Selector;
  // The link at (5, 43) of the default sheet's page from (220, 168).
  Host_Push_Click(sheet_test::kAreaX + 10, sheet_test::kAreaY + 38);
  Host_Push_Click(kConcreteCancelX, kConcreteButtonY);  // the parameter sheet
  Host_Push_Click(sheet_test::kCancelX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_FALSE(Host_Events_Exhausted());
  EXPECT_STREQ(linked.name, "C25/30");  // the parameter sheet's start
  EXPECT_EQ(linked.density, 2200);
  Set_Material_Link_Mode(0);
  Free_Pick_List(linked_list);
}

}  // namespace
