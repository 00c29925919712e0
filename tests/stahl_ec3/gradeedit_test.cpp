// The material grade editor on a view-area page: the lists of the three
// kinds with their colours, a choice that changes the record and its
// strengths, user values with the red tensile strength, the pairs by
// thickness, the extra fields and their clamps, a read-only editor, and the
// slots that follow their records.
#include <cstring>
#include <string>

#include "editorpage.h"
#include "host/cp850.h"
#include "zarnextr/alguete.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace gradeedit_test {

namespace {

constexpr int kX = 20, kY = 30, kH = 20, kD = 14;

class GradeEditor : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    Init_Material_Record(&m);
    slot = Open_Area();
  }
  // Builds the page: one editor for m (editable, black) with the flags.
  int Build(int flags = 0, int editable = 1, bool by_thickness = false) {
    Rebuild(slot);
    int y = kY;
    if (by_thickness)
      Add_Steel_Grade_Fields_by_Thickness_to_PS(&m, slot, kX, &y, kH, kD, 0, editable, Sketch_Palette.black, flags);
    else
      Add_Steel_Grade_Fields_to_PS(&m, slot, kX, &y, kH, kD, 0, editable, Sketch_Palette.black, flags);
    Show_View_Area(slot);
    return y;
  }
  const ViewAreaItem* List() { return Items(slot, VA_CHOICE_LIST).empty() ? nullptr : Items(slot, VA_CHOICE_LIST)[0]; }
  const ViewAreaItem* Check() { return Items(slot, VA_CHECK).empty() ? nullptr : Items(slot, VA_CHECK)[0]; }

  MaterialRecord m;
  int slot = -1;
};

TEST_F(GradeEditor, AGradeOfTheTableIsShownInItsColourAndAChoiceChangesTheRecord) {
  m.grade = 7;
  EXPECT_EQ(Build(), kY + 2 * kH);  // list line and designation line
  const ViewAreaItem* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->x0, kX + 80);
  EXPECT_EQ(list->aux2, 26);
  EXPECT_EQ(list->colour, 12);  // characters wide
  EXPECT_EQ(*list->int_value, 7);
  EXPECT_STREQ(list->entries[7].text, "S460 N/NL");
  EXPECT_EQ(list->entries[7].colour, Sketch_Palette.brown);
  EXPECT_EQ(list->entries[2].colour, Sketch_Palette.green);
  EXPECT_EQ(list->entries[18].colour, Sketch_Palette.brown);
  EXPECT_TRUE(Enabled(list));
  ASSERT_NE(Text(slot, "Stahlsorte"), nullptr);
  EXPECT_EQ(Text(slot, "Kennung")->y0, kY + kH);
  EXPECT_EQ(Check()->x0, kX + 242);
  EXPECT_EQ(Check()->int_value, &m.userDefined);
  // The shown grade is drawn in brown.
  EXPECT_TRUE(Ink_Of(0x804000, SX(kX + 80), SY(kY) - 10, SX(kX + 150), SY(kY) + 2));

  // The user opens the list and goes five entries up: S355.
  Host_Push_Click(SX(kX + 84), SY(kY) - 4);
  for (int i = 0; i < 5; ++i) Host_Push_Key(328);
  Host_Push_Key(13);
  Host_Push_Key(27);  // Enter went on to the designation; Esc leaves it
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(m.grade, 7);  // the page writes the choice when it is built again
  Build();
  EXPECT_EQ(m.grade, 2);
  // S355 of EN 10025-2: fy 355 / fu 490 up to 40 mm, 335 / 470 up to 80 mm.
  EXPECT_EQ(Update_Material_Record(&m, 20.0, nullptr, 0, ""), 0);
  EXPECT_EQ(m.fy, 355.0);
  EXPECT_EQ(m.fu, 490.0);
  Update_Material_Record(&m, 50.0, nullptr, 0, "");
  EXPECT_EQ(m.fy, 335.0);
  EXPECT_EQ(m.fu, 470.0);
  Build();
  EXPECT_EQ(m.grade, 2);  // the choice stays
}

// A stored grade of the table beyond the 26 offered rows became S235 once
// its editor was built: the stainless 1.4301 (row 26, fy = 210 N/mm²) was
// proved with 235 N/mm² without a word.  It is kept and shown: the list then
// holds the whole table.  A grade the table does not have still starts
// from the first entry.
TEST_F(GradeEditor, AStoredGradeBeyondTheOfferedRowsIsKeptAndShown) {
  const struct {
    int stored, kept, entries;
  } cases[] = {{26, 26, 48}, {47, 47, 48}, {25, 25, 26}, {48, 0, 26}, {-1, 0, 26}};
  for (const auto& c : cases) {
    Restart_Grade_Editors();
    m.grade = c.stored;
    Build();
    EXPECT_EQ(*List()->int_value, c.kept) << c.stored;
    EXPECT_EQ(List()->aux2, c.entries) << c.stored;
    EXPECT_EQ(m.grade, c.kept) << c.stored;
    Build();  // and again, as the page is built after every change
    EXPECT_EQ(m.grade, c.kept) << c.stored;
  }
  m.grade = 26;
  Restart_Grade_Editors();
  Build();
  EXPECT_STREQ(List()->entries[26].text, "1.4301");
}

// User values of their own for each thickness range (a data file may hold
// them) are shown as the one pair of the first range and kept until that
// pair is changed: then the value typed holds for every range.  The pair
// had been copied into the other ranges at every build, so that a file
// only opened and saved lost its fy,80 = 280 N/mm², with which a part
// thicker than 40 mm is proved.
TEST_F(GradeEditor, OnePairOfUserValuesKeepsTheOtherRangesUntilItIsChanged) {
  m.userDefined = 1;
  m.fy40 = 300, m.fu40 = 400, m.fy80 = 280, m.fu80 = 390, m.fyOver80 = 260, m.fuOver80 = 380;
  EXPECT_EQ(Build(), kY + 4 * kH);
  EXPECT_EQ(Build(), kY + 4 * kH);
  EXPECT_EQ(Field(slot, &m.fy80), nullptr);
  EXPECT_EQ(m.fy80, 280.0);
  EXPECT_EQ(m.fu80, 390.0);
  EXPECT_EQ(m.fyOver80, 260.0);
  EXPECT_EQ(m.fuOver80, 380.0);
  // Entered again unchanged: still kept.
  Type_Into(slot, Field(slot, &m.fy40), "300");
  EXPECT_EQ(m.fy80, 280.0);
  // The tensile strength changed: it holds for every range, the yield
  // strength still keeps its own.
  Build();
  Type_Into(slot, Field(slot, &m.fu40), "410");
  EXPECT_EQ(m.fu80, 410.0);
  EXPECT_EQ(m.fuOver80, 410.0);
  EXPECT_EQ(m.fy80, 280.0);
  Build();
  Type_Into(slot, Field(slot, &m.fy40), "310");
  EXPECT_EQ(m.fy80, 310.0);
  EXPECT_EQ(m.fyOver80, 310.0);
}

TEST_F(GradeEditor, UserValuesDisableTheListAndShowTheStrengths) {
  m.grade = 2;
  Update_Material_Record(&m, 10.0, nullptr, 0, "");
  Build();
  EXPECT_EQ(Field(slot, &m.fy40), nullptr);
  // "Vorgabe": the glyph lies 20 px left of the item's anchor.
  Host_Push_Click(SX(kX + 242 - 15), SY(kY) - 3);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(m.userDefined, 1);
  EXPECT_EQ(Build(), kY + 4 * kH);
  Type_Into(slot, Field(slot, &m.fy40), "300");
  Type_Into(slot, Field(slot, &m.fu40), "290");
  EXPECT_EQ(Build(), kY + 4 * kH);
  EXPECT_FALSE(Enabled(List()));
  const ViewAreaItem* fy = Field(slot, &m.fy40);
  const ViewAreaItem* fu = Field(slot, &m.fu40);
  ASSERT_NE(fy, nullptr);
  ASSERT_NE(fu, nullptr);
  EXPECT_EQ(fy->x0, kX + 180);
  EXPECT_EQ(fy->y0, kY + 2 * kH);
  EXPECT_EQ(fu->y0, kY + 3 * kH);
  EXPECT_STREQ(fy->text, "%6.1f");
  EXPECT_EQ(fy->colour, Sketch_Palette.black);
  EXPECT_EQ(fu->colour, Sketch_Palette.red);
  EXPECT_EQ(Text(slot, "char. Streckgrenze")->x0, kX + 20);
  EXPECT_EQ(Text(slot, "char. Zugfestigkeit")->y0, kY + 3 * kH);
  EXPECT_EQ(Text(slot, "N/mm²"_cp)->x0, kX + 245);
  EXPECT_EQ(Text(slot, "N/mm²"_cp)->colour, Sketch_Palette.grey160);
  // The pair typed holds for every thickness until the update reports it.
  EXPECT_EQ(m.fy80, 300.0);
  EXPECT_EQ(m.fyOver80, 300.0);
  EXPECT_EQ(m.fu80, 290.0);
  EXPECT_EQ(m.fuOver80, 290.0);
  EXPECT_EQ(m.fy, 300.0);
  EXPECT_EQ(m.fu, 290.0);
  EXPECT_EQ(Update_Material_Record(&m, 10.0, nullptr, 0, ""), 1);
  // The red tensile strength on the screen.
  EXPECT_TRUE(Ink_Of(0xFF0000, SX(kX + 180), SY(kY + 3 * kH) - 10, SX(kX + 240), SY(kY + 3 * kH) + 2));
  EXPECT_FALSE(Ink_Of(0xFF0000, SX(kX + 180), SY(kY + 2 * kH) - 10, SX(kX + 240), SY(kY + 2 * kH) + 2));
}

TEST_F(GradeEditor, ExtraFieldsSitAtTheirColumnsAndClampTheirValues) {
  m.userDefined = 1;
  m.betaW = 0.8;
  const int y = Build(GRADE_FIELD_E | GRADE_FIELD_BETAW | GRADE_FIELD_ALPHAT);
  EXPECT_EQ(y, kY + 7 * kH);
  const ViewAreaItem* e = Field(slot, &m.E);
  const ViewAreaItem* beta = Field(slot, &m.betaW);
  const ViewAreaItem* alpha = Field(slot, &m.alphaT);
  ASSERT_TRUE(e && beta && alpha);
  EXPECT_EQ(e->x0, kX + 164);
  EXPECT_STREQ(e->text, "%8.1f");
  EXPECT_EQ(e->y0, kY + 4 * kH);
  EXPECT_EQ(beta->x0, kX + 180);
  EXPECT_STREQ(beta->text, "%6.2f");
  EXPECT_EQ(alpha->y0, kY + 6 * kH);
  EXPECT_EQ(Text(slot, "10   1/K")->x0, kX + 245);
  EXPECT_EQ(Text(slot, "-5")->x0, kX + 258);
  EXPECT_EQ(Text(slot, "-5")->y0, kY + 6 * kH - 6);
  EXPECT_EQ(Text(slot, "w")->x0, kX + 153);
  EXPECT_EQ(Text(slot, "T")->x0, kX + 163);
  // A correlation factor above 1 is cut to 1, a negative modulus to 0;
  // the modulus, the expansion and the strengths stay within the bounds
  // the data file is read with (10^7 N/mm², 100, 10000 N/mm²).
  const ViewAreaItem* fy = Field(slot, &m.fy40);
  ASSERT_NE(fy, nullptr);
  struct Case {
    const ViewAreaItem* field;
    const char* typed;
    double* value;
    double expected;
  } cases[] = {{beta, "1.5", &m.betaW, 1.0}, {beta, "-0.2", &m.betaW, 0.0}, {e, "-5", &m.E, 0.0},
               {e, "1e300", &m.E, 1e7},      {alpha, "1e300", &m.alphaT, 100.0}, {fy, "1e300", &m.fy40, 10000.0}};
  for (const Case& c : cases) {
    Host_Push_Click(SX(c.field->x0) + 4, SY(c.field->y0) - 4);
    Host_Push_Keys(c.typed);
    Host_Push_Key(13);
    EXPECT_EQ(Handle_View_Area_Event(slot), 1) << c.typed;
    EXPECT_EQ(*c.value, c.expected) << c.typed;
    EXPECT_EQ(Host_Events_Pending(), 0) << c.typed;
  }
}

TEST_F(GradeEditor, PairsByThicknessKeepTheirOwnValuesWithRemarksBelow) {
  m.grade = 2;
  Update_Material_Record(&m, 10.0, nullptr, 0, "");
  m.userDefined = 1;
  m.fy80 = 480.0;  // above fu80 = 470
  const int y = Build(0, 1, true);
  // Pair k: rows at r and r + h, the remark at r + h + 12, the next pair d below it.
  const int step = kH + 12 + kD;  // from one pair's first row to the next
  const int first = kY + 2 * kH;
  const double* fys[] = {&m.fy40, &m.fy80, &m.fyOver80};
  const double* fus[] = {&m.fu40, &m.fu80, &m.fuOver80};
  // 0xF3 (the glyph ¾ of the code page) is the window font's less-or-equal sign.
  const char* remarks[] = {"für Blechdicke max t ¾ 40 mm"_cp, "für Blechdicke 40 mm < max t ¾ 80 mm"_cp,
                           "für Blechdicke max t > 80 mm"_cp};
  for (int k = 0; k < 3; ++k) {
    const int r = first + k * step;
    ASSERT_NE(Field(slot, fys[k]), nullptr) << k;
    EXPECT_EQ(Field(slot, fys[k])->y0, r) << k;
    EXPECT_EQ(Field(slot, fus[k])->y0, r + kH) << k;
    EXPECT_EQ(Field(slot, fus[k])->colour, k == 1 ? Sketch_Palette.red : Sketch_Palette.black) << k;
    const ViewAreaItem* remark = Text(slot, remarks[k]);
    ASSERT_NE(remark, nullptr) << k;
    EXPECT_EQ(remark->y0, r + kH + 12) << k;
    EXPECT_EQ(remark->colour, Sketch_Palette.blue) << k;
  }
  EXPECT_EQ(y, first + 3 * step);
  EXPECT_NE(Text(slot, "y,\xEC"), nullptr);
  // Nothing is copied between the ranges.
  EXPECT_EQ(m.fy40, 355.0);
  EXPECT_EQ(m.fy80, 480.0);
  EXPECT_EQ(m.fyOver80, 335.0);
}

TEST_F(GradeEditor, CatalogueAndAlloyListsOfTheirKinds) {
  m.kind = MATERIAL_KIND_CATALOGUE;
  m.grade = 6;
  Build();
  const ViewAreaItem* list = List();
  ASSERT_EQ(list->aux2, 11);
  EXPECT_EQ(list->int_value, &m.grade);
  // Positions are module grades: 6 and 10 are computed as S420.
  const char* names[] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---", "S275 N/NL", "S355 N/NL",
                         "S420 N/NL", "---", "S275 M/ML", "S355 M/ML", "S420 M/ML"};
  for (int i = 0; i < 11; ++i) EXPECT_STREQ(list->entries[i].text, names[i]) << i;
  EXPECT_EQ(list->entries[3].colour, Sketch_Palette.red);
  EXPECT_EQ(list->entries[5].colour, Sketch_Palette.brown);
  EXPECT_EQ(list->entries[9].colour, Sketch_Palette.green);
  Update_Material_Record(&m, 10.0, nullptr, 0, "");
  EXPECT_EQ(m.fy, 420.0);  // what position 6 shows

  m.kind = MATERIAL_KIND_ALUMINIUM;
  m.grade = 5;
  Build();
  list = List();
  ASSERT_EQ(list->aux2, ALU_ALLOY_ROW_COUNT);
  EXPECT_EQ(list->colour, 16);
  EXPECT_STREQ(list->entries[5].text, Get_Alu_Alloy_Name(5));
  EXPECT_EQ(list->entries[5].colour, Sketch_Palette.brown);
  EXPECT_EQ(list->entries[54].colour, Sketch_Palette.brown);
  EXPECT_EQ(list->entries[55].colour, Sketch_Palette.green);
  EXPECT_NE(Text(slot, "Legierung"), nullptr);
  EXPECT_EQ(Check()->x0, kX + 265);
  m.userDefined = 1;
  Build();
  EXPECT_NE(Text(slot, "0,2%-Dehngrenze"), nullptr);
  EXPECT_NE(Text(slot, "o"), nullptr);
}

TEST_F(GradeEditor, AReadOnlyEditorIsGreyAndTakesNoClick) {
  m.grade = 4;
  Build(0, 0);
  for (const ViewAreaItem* it : Items(slot, VA_TEXT)) EXPECT_EQ(it->colour, Sketch_Palette.light_grey192) << it->text;
  for (int i = 0; i < 26; ++i) EXPECT_EQ(List()->entries[i].colour, Sketch_Palette.light_grey192);
  EXPECT_FALSE(Enabled(List()));
  EXPECT_FALSE(Enabled(Check()));
  EXPECT_FALSE(Enabled(Items(slot, VA_TEXT_FIELD)[0]));
  Host_Push_Click(SX(kX + 242 - 15), SY(kY) - 3);
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  Host_Push_Click(SX(kX + 84), SY(kY) - 4);
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(m.userDefined, 0);
  EXPECT_TRUE(Ink_At(0xC0C0C0, Text(slot, "Stahlsorte")));
  // User values of a read-only editor: labels grey 130.
  m.userDefined = 1;
  Build(0, 0);
  EXPECT_EQ(Text(slot, "char. Streckgrenze")->colour, Sketch_Palette.grey130);
  EXPECT_TRUE(Ink_At(0x828282, Text(slot, "char. Streckgrenze")));
}

TEST_F(GradeEditor, EachEditorSlotFollowsItsRecord) {
  MaterialRecord a, b;
  Init_Material_Record(&a);
  Init_Material_Record(&b);
  a.grade = 1;
  b.grade = 5;
  auto page = [&](bool with_a) {
    Rebuild(slot);
    int y = kY;
    if (with_a) Add_Steel_Grade_Fields_to_PS(&a, slot, kX, &y, kH, kD, 0, 1, Sketch_Palette.black, 0);
    Add_Steel_Grade_Fields_to_PS(&b, slot, kX, &y, kH, kD, 0, 1, Sketch_Palette.black, 0);
  };
  page(true);
  page(false);  // b is now the page's first editor
  EXPECT_EQ(b.grade, 5);
  page(true);
  EXPECT_EQ(a.grade, 1);
  EXPECT_EQ(b.grade, 5);
  a.grade = 9;  // read from a file meanwhile
  page(true);
  EXPECT_EQ(a.grade, 9);
  EXPECT_EQ(*Items(slot, VA_CHOICE_LIST)[0]->int_value, 9);
}

}  // namespace

}  // namespace gradeedit_test
