// Factor tables: default and added columns, the header rows, the header
// over a table's own columns, and the legend column.
#include "widgets/factorhead.h"

#include <string>
#include <vector>

#include "host/hostwin.h"
#include "itools/countmem.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"
#include "widgettest.h"

namespace {

TEST(FactorTables, ANewTableIsEightWideWithColumnsEverySixtyEightPixels) {
  FactorTable t{};
  Reset_Factor_Table(&t, 3);
  ASSERT_EQ(t.capacity, 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(t.columns[j].x, 68 * j);
    EXPECT_EQ(t.columns[j].width, 63);
    EXPECT_EQ(t.columns[j].gap, 5);
    EXPECT_EQ(t.columns[j].format, 6);
    EXPECT_STREQ(t.columns[j].name, "Welcher Faktor ?");
    EXPECT_STREQ(t.columns[j].symbol, "???");
    EXPECT_STREQ(t.columns[j].unit, "???");
    EXPECT_STREQ(t.columns[j].index, "");
  }
  EXPECT_EQ(Get_Factor_Table_Width(&t), 8);
  EXPECT_EQ(t.minimum_end, -1);
  EXPECT_EQ(std::vector<int>(t.settings, t.settings + 5), (std::vector<int>{0, 1, 1, 0, 0}));
  Free_Factor_Table(&t);
  EXPECT_EQ(t.columns, nullptr);
  // The caller's own array: the table keeps none.
  FactorColumn* columns = nullptr;
  // The new array of 2 defaults goes back through the out pointer only. The same x spacing of 68
  // appears there.
  Init_Factor_Columns(&t, 2, &columns);
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(columns[1].x, 68);
  EXPECT_EQ(t.columns, nullptr);
  // A table without an array takes no column and answers -1 instead of an index.
  EXPECT_EQ(Add_Factor_Column(&t, "a", "b", "", "", 6, 63, 5), -1);
  // The caller frees the array from Init_Factor_Columns itself, because the table never held it.
  Free_And_Null(&columns);
}

// Each added column goes into the next free slot and returns that slot's index. The first sits at
// left + 8, and each later one at the previous x + width + gap. The width is the last x + width +
// gap.
TEST(FactorTables, AddedColumnsFollowOneAnotherUntilTheArrayIsFull) {
  FactorTable t{};
  Reset_Factor_Table(&t, 3);
  // The left edge moves every added column: with 10 the first lands at 18.
  t.left = 10;
  EXPECT_EQ(Add_Factor_Column(&t, "Moment", "M", "Rd", "kNm", 6, 50, 4), 0);
  EXPECT_EQ(Add_Factor_Column(&t, "Kraft", "N", "", "kN", 6, 60, 5), 1);
  EXPECT_EQ(t.columns[0].x, 18);       // 10 + 8
  EXPECT_EQ(t.columns[1].x, 72);       // 18 + 50 + 4
  EXPECT_EQ(Get_Factor_Table_Width(&t), 137);  // 72 + 60 + 5
  const std::string long_symbol(60, 's');
  EXPECT_EQ(Add_Factor_Column(&t, "x", long_symbol.c_str(), "", "", 6, 10, 1), 2);
  EXPECT_EQ(std::string(t.columns[2].symbol), std::string(50, 's'));
  // The fourth add on a capacity of 3 answers -1, and the array is not grown.
  EXPECT_EQ(Add_Factor_Column(&t, "y", "y", "", "", 6, 10, 1), -1);  // full
  Free_Factor_Table(&t);
}

// Each test gets a fresh view area that receives the form texts, plus a new 3-column table.
// TearDown frees the table and deselects the area with -1 before the base fixture closes it.
class FactorHeaders : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    slot = Open_Area();
    Select_Form_Text_Area(slot);
    Reset_Factor_Table(&t, 3);
  }
  void TearDown() override {
    Free_Factor_Table(&t);
    Select_Form_Text_Area(-1);
    ViewAreaTest::TearDown();
  }
  std::vector<const ViewAreaItem*> Items(int type) const { return Area_Items(slot, type); }
  const ViewAreaItem* Text(const std::string& text) const { return Area_Text(slot, text); }
  // The x at which a label of the font centred on c starts.
  static int Centred(int c, const char* text, int font) {
    // For a label w pixels wide this gives c - (w + 1) / 2. With w = 9 the label starts 5 pixels
    // left of the centre.
    return c - (Measure_Form_Label_Width(text, font) + 1) / 2;
  }
  int slot = -1;
  FactorTable t{};
};

// With y 100, the symbols stand at 69, the units at 85 and the rule at 91. The index "Rd" is an
// item of its own, and the font is left at FORM_FONT afterwards.
TEST_F(FactorHeaders, SymbolsAndUnitsStandCentredOverTheirColumns) {
  std::snprintf(t.columns[0].symbol, FACTOR_SYMBOL_SIZE, "M");
  std::snprintf(t.columns[0].index, FACTOR_INDEX_SIZE, "Rd");
  std::snprintf(t.columns[0].unit, FACTOR_UNIT_SIZE, "kNm");
  std::snprintf(t.columns[1].symbol, FACTOR_SYMBOL_SIZE, "N");
  std::snprintf(t.columns[1].unit, FACTOR_UNIT_SIZE, "kN");
  Add_Factor_Table_Header(10, 100, 0, 2, t.columns);
  // Centres 10 + 0 + 32 = 42 and 10 + 68 + 32 = 110.
  const ViewAreaItem* m = Text("M");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->y0, 69);
  EXPECT_EQ(m->x1, 1);  // bold
  ASSERT_NE(Text("Rd"), nullptr);
  const ViewAreaItem* n = Text("N");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->x0, Centred(110, "N", FORM_FONT | FORM_BOLD));
  EXPECT_EQ(n->y0, 69);
  const ViewAreaItem* unit = Text("kNm");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->x0, Centred(42, "kNm", FORM_FONT));
  EXPECT_EQ(unit->y0, 85);
  // Units are drawn in grey, symbols in the current text colour.
  EXPECT_EQ(unit->colour, Nearest_RGB_Color(160, 160, 164));
  ASSERT_EQ(Items(VA_LINE).size(), 1u);  // the rule to 10 + 68 + 63 + 5
  const ViewAreaItem* rule = Items(VA_LINE)[0];
  EXPECT_EQ(std::vector<int>({rule->x0, rule->y0, rule->x1, rule->y1}), (std::vector<int>{10, 91, 146, 91}));
  EXPECT_EQ(Get_Form_Text_Font(), FORM_FONT);
}

// With a count of 0 nothing is drawn, yet the default font, black text and line drawing are all
// set.
TEST_F(FactorHeaders, NoColumnsOnlySetTheStyle) {
  Set_Form_Text_Font(0x1002);
  Set_Form_Line_Drawing(0);
  Add_Factor_Table_Header(10, 100, 0, 0, t.columns);
  EXPECT_EQ(Get_Form_Text_Font(), FORM_FONT);
  EXPECT_EQ(Get_Form_Text_Color(), Nearest_RGB_Color(0, 0, 0));
  EXPECT_EQ(View_Area_Record(slot)->first, nullptr);
  Add_Form_Line(0, 0, 10, 0);  // the line switch is on again
  EXPECT_EQ(Items(VA_LINE).size(), 1u);
}

TEST_F(FactorHeaders, TheTableHeaderLeavesOutAMissingUnitRowAndKeepsTheStyle) {
  Add_Factor_Column(&t, "Alpha", "a", "", "", 6, 63, 5);  // at 8, 63 wide
  Set_Form_Text_Font(0x1002);
  Set_Form_Text_Color(Nearest_RGB_Color(200, 0, 0));
  Add_Factor_Table_Header_Ex(20, 100, &t);
  // No unit: the symbol at y - 16, centred on 20 + 8 + 32 - 4 = 56.
  const ViewAreaItem* a = Text("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->y0, 84);
  EXPECT_EQ(a->x0, Centred(56, "a", FORM_FONT | FORM_BOLD));
  EXPECT_EQ(Items(VA_TEXT).size(), 1u);
  const ViewAreaItem* rule = Items(VA_LINE)[0];
  // With one column the table is 8 + 68 = 76 wide, so the rule ends at 20 + 76.
  EXPECT_EQ(rule->x1, 20 + 8 + 68);  // the table width from x
  EXPECT_EQ(Get_Form_Text_Font(), 0x1002);
  EXPECT_EQ(Get_Form_Text_Color(), Nearest_RGB_Color(200, 0, 0));
  // A unit brings the unit row; the minimum end lengthens the rule.
  Clear_View_Area(slot);
  // The second column lands at x 76. Its unit moves the symbol row of every column up to 69.
  Add_Factor_Column(&t, "Moment", "M", "", "kNm", 6, 63, 5);
  // The rule runs to minimum_end when that passes the table's own end, here 300 against 20 + 144.
  t.minimum_end = 300;
  Add_Factor_Table_Header_Ex(20, 100, &t);
  EXPECT_EQ(Text("a")->y0, 69);
  ASSERT_NE(Text("kNm"), nullptr);
  EXPECT_EQ(Text("kNm")->x0, Centred(20 + 76 + 32 - 4, "kNm", FORM_FONT));
  EXPECT_EQ(Items(VA_TEXT).size(), 3u);  // no unit under "a"
  EXPECT_EQ(Items(VA_LINE)[0]->x1, 300);
}

// The name column starts at x + max(50, 8 per symbol character + 6 per index character + 5). Rows
// are 18 apart and names are grey. A column with an empty name gets no row, and its 16-character
// symbol would give 133, yet it does not widen the legend.
TEST_F(FactorHeaders, TheLegendColumnIsAtLeastFiftyWide) {
  struct Case {
    const char* symbol;
    const char* index;
    int name_x;
  } cases[] = {
      {"Mpl", "Rd", 10 + 50},       // 8 x 3 + 6 x 2 + 5 = 41
      {"Nplastic", "Rd", 10 + 81},  // 8 x 8 + 6 x 2 + 5 = 81
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    // The loop reuses one table, so each case rewrites all three columns.
    std::snprintf(t.columns[0].symbol, FACTOR_SYMBOL_SIZE, "a");
    std::snprintf(t.columns[0].name, FACTOR_NAME_SIZE, "Alpha");
    std::snprintf(t.columns[1].symbol, FACTOR_SYMBOL_SIZE, "%s", c.symbol);
    std::snprintf(t.columns[1].index, FACTOR_INDEX_SIZE, "%s", c.index);
    std::snprintf(t.columns[1].name, FACTOR_NAME_SIZE, "Moment");
    std::snprintf(t.columns[2].symbol, FACTOR_SYMBOL_SIZE, "Wwwwwwwwwwwwwwww");  // no name: no row
    t.columns[2].name[0] = '\0';
    Add_Factor_Legend(10, 40, 3, t.columns);
    const ViewAreaItem* alpha = Text("Alpha");
    const ViewAreaItem* moment = Text("Moment");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(alpha->x0, c.name_x);
    EXPECT_EQ(alpha->y0, 40);
    EXPECT_EQ(moment->x0, c.name_x);
    EXPECT_EQ(moment->y0, 58);
    EXPECT_EQ(moment->colour, Nearest_RGB_Color(128, 128, 128));
    EXPECT_EQ(Text("Wwwwwwwwwwwwwwww"), nullptr);
  }
}

}  // namespace
