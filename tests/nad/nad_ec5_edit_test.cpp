// The EC5 editor page: the sections in their order with fields over the
// cells of the help picture, collapsed sections, the crack factor's
// option, and the clause table with and without the German annex.
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "nad/nad_ec5_edit.h"
#include "nadpage.h"

namespace {

class EC5EditorPage : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Restart_NAD_EC5_Editor();
    Init_NAD_EC5_Block(&block);
  }
  void TearDown() override {
    Restart_NAD_EC5_Editor();
    AnnexPageTest::TearDown();
  }
  void Build(int editable = 1) { EXPECT_EQ(Edit_NAD_EC5_Page(slot, &block, editable), 1); }
  NadEC5Block block;
};

const std::vector<std::string> kTitles = {"Materialsicherheitsbeiwerte",
                                          "Modifikationsbeiwerte",
                                          "Verformungsbeiwerte",
                                          "Verformungsgrenzwerte",
                                          "Tragf\x84higkeit: Rissfaktor",
                                          "Tragf\x84higkeit: Nachweis der Torsionsspannungen",
                                          "Gebrauchstauglichkeit: 3. Teilnachweis",
                                          "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                                          "EN 1995-1-1 (Eurocode 5, Grundnorm)"};

TEST_F(EC5EditorPage, SectionsInTheirOrderWithFieldsOverThePictureCells) {
  Build();
  EXPECT_EQ(Section_Titles(), kTitles);
  EXPECT_NE(Item_With_Text(VA_TEXT, "Parameter für alle zarn-Stabwerksprogramme"_cp), nullptr);
  // The first section from y 32: gamma_M of solid timber at 32 + 62; kmod
  // of the second section (from 32 + 263) at its columns and rows.
  const struct {
    const double* value;
    int x, y;
  } cells[] = {{&block.gMSolid, 201, 32 + 62},
               {&block.gMFire, 201, 32 + 196},
               {&block.kmod[0][0], 94, 295 + 99},
               {&block.kmod[4][2], 202, 295 + 171},
               {&block.kdef[1], 146, 605 + 100},
               {&block.deflection[2][1], 170, 725 + 145},
               {&block.kcrOther, 187, 890 + 103},
               {&block.kshapeMax, 290, 1075 + 121},
               {&block.nciFactor, 76, 1375 + 58}};
  for (const auto& c : cells) {
    const ViewAreaItem* f = Field(c.value);
    ASSERT_NE(f, nullptr) << c.y;
    EXPECT_EQ(f->x0, c.x) << c.y;
    EXPECT_EQ(f->y0, c.y);
  }
  EXPECT_STREQ(Field(&block.deflection[0][0])->text, "%3.0f");
  // The help pictures are drawn by their cell.
  int owner_drawn = 0;
  for (const ViewAreaItem* it : Items(VA_DRAW_CALLBACK)) {
    ++owner_drawn;
    EXPECT_EQ(it->draw_callback, Draw_EC5_Help_Picture);
  }
  EXPECT_EQ(owner_drawn, 9);
  // The clause table below its bar (15 px lower), with the recommended
  // values: the two kcr rows last and no switches of the German annex.
  const ViewAreaItem* clauses = Item_With_Text(VA_CHECK, kTitles[8]);
  ASSERT_NE(clauses, nullptr);
  const int top = clauses->y0 - 13;
  EXPECT_EQ(top, 1440 + 15);
  EXPECT_EQ(Field(&block.gMNailPlates)->y0, top + 142 + 10 * 18);
  EXPECT_EQ(Field(&block.kcrSolid)->y0, 890 + 85);  // the crack factor section's field
  int kcr_fields = 0;
  for (const ViewAreaItem* f : Items(VA_FLOAT_FIELD)) kcr_fields += f->real_value == &block.kcrOther;
  EXPECT_EQ(kcr_fields, 2);  // and the clause table's
  EXPECT_FALSE(Has_Text("NA.20 anwenden"));
  EXPECT_TRUE(Has_Text("Andere"));
}

TEST_F(EC5EditorPage, CollapsedHeadersStand25PixelsApart) {
  Build();
  for (int k = 0; k < 9; ++k) {  // close them from the top; the last bar stands 15 px lower
    EXPECT_EQ(Click_Section_Switch(k < 8 ? 32 + 25 * k + 13 : 260), 1) << k;
    Build();
  }
  std::vector<int> checks;
  for (const ViewAreaItem* it : Items(VA_CHECK))
    if (it->x0 == 26) checks.push_back(it->y0);
  EXPECT_EQ(checks, (std::vector<int>{45, 70, 95, 120, 145, 170, 195, 220, 260}));
  EXPECT_TRUE(Items(VA_FLOAT_FIELD).empty());
}

TEST_F(EC5EditorPage, TheCrackFactorsOptionLocksItsValues) {
  block.kcrOption = 2;
  Build();
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.kcrSolid)));
  EXPECT_EQ(Switches(&block.kcrOption).size(), 2u);
  // Choosing the values takes effect at the next build.
  EXPECT_EQ(Click_Switch(Switches(&block.kcrOption)[0]), 1);
  EXPECT_EQ(block.kcrOption, 1);
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.kcrSolid)));
  Build();
  EXPECT_TRUE(Is_View_Area_Item_Enabled(Field(&block.kcrSolid)));
  Build(0);
  EXPECT_FALSE(Is_View_Area_Item_Enabled(Field(&block.kcrSolid)));
}

TEST_F(EC5EditorPage, GermanAnnexListsItsSwitchesAndKcrByItsRules) {
  // The clause table alone (the connections programs 73 to 76).
  Describe_Application(exec, 73, "#NADS 32\n");
  Run_As(73);
  block.naVariant = 1;
  Build();
  EXPECT_EQ(Section_Titles(), std::vector<std::string>{kTitles[8]});
  const int top = 7 + 15;
  for (const int* s : {&block.na1, &block.na4, &block.na15, &block.na11, &block.threadedRods, &block.lateralBuckling,
                       &block.simplifiedFasteners, &block.na20, &block.na21, &block.na816, &block.na7})
    EXPECT_EQ(Switches(s).size(), 1u);
  EXPECT_EQ(Switches(&block.na7)[0]->y0, top + 778);
  EXPECT_NE(Field(&block.gMPlasterboard), nullptr);
  EXPECT_EQ(Field(&block.kcrSolid), nullptr);
  // "kcr nach NA-DE anwenden" sets the option.
  Scroll_View_Area_to_Rectangle(slot, 0, top + 500, 382, top + 600);
  int sx = 0, sy = 0;
  Get_View_Area_Scroll_Position(slot, &sx, &sy);
  const ViewAreaItem* german = nullptr;
  for (const ViewAreaItem* it : Items(VA_CHECK))
    if (it->y0 == top + 545) german = it;
  ASSERT_NE(german, nullptr);
  Host_Push_Click(SX(german->x0 - 15), SY(german->y0 - 3 - sy));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(block.kcrOption, 2);
}

TEST_F(EC5EditorPage, HelpPicturesAreCellsOfOneBitmap) {
  ScopedEnv installed("EXEC", HP_EXEC_DIR);  // where the program folder holds the bitmap
  Host_Clear_Screen(15);
  int cell = 6;
  Draw_EC5_Help_Picture(10, 10, 400, 200, &cell);
  int inked = 0;
  for (int y = 10; y < 10 + 157; y += 3)
    for (int x = 10; x < 10 + 376; x += 3) inked += Pixel(x, y) != 0xFFFFFF;
  EXPECT_GT(inked, 100);  // the cell's table is drawn
  Host_Clear_Screen(15);
  int none = 10;
  Draw_EC5_Help_Picture(10, 10, 400, 200, &none);
  Draw_EC5_Help_Picture(10, 10, 400, 200, nullptr);
  EXPECT_EQ(Pixel(100, 50), 0xFFFFFF);
  EXPECT_EQ(Edit_NAD_EC5_Page(slot, nullptr, 1), 0);
}

}  // namespace
