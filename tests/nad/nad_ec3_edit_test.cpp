// The EC3 annex editor page: every section and value with all rules shown,
// the sections and rows an application's rules select, closing a section,
// the factor f and kc switches, a read-only page, an edit through the page
// and the colours of its boxes and bars on the screen.
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "nad/nad_ec3_edit.h"
#include "nadpage.h"

namespace {

class EC3EditorPage : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Restart_NAD_EC3_Editor();
    block = *Get_NAD_EC3_Block();
  }
  void TearDown() override {
    Restart_NAD_EC3_Editor();
    AnnexPageTest::TearDown();
  }
  void Build(int editable = 1) { EXPECT_EQ(Edit_NAD_EC3_Block(slot, &block, editable), 1); }

  // The doubles of the block, each once.
  std::vector<const double*> Values() {
    const NadEC3_1Block& a = block.ec3_1;
    const NadEC3_8Block& b = block.ec3_8;
    std::vector<const double*> v = {&a.gM0, &a.gM1, &a.gM2, &a.gM0acc, &a.gM1acc, &a.gM2acc, &a.gMfi,
                                    &a.lambdaLT0, &a.betaLT, &a.f, &a.kc, &b.gM3, &b.gM4, &b.gM5,
                                    &b.gM6ser, &b.gM7, &b.gM3ser, &b.eta, &b.gMser};
    for (int i = 0; i < 5; ++i) v.insert(v.end(), {&a.e0Elastic[i], &a.e0Plastic[i]});
    for (int i = 0; i < 4; ++i) v.push_back(&b.gMf[i]);
    return v;
  }

  const std::vector<std::string> kAllSections = {
      "EN 1993-1-1 (Eurocode 3, Grundnorm)",      "EN 1993-1-2 (Eurocode 3, Brandfall)",
      "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
      "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp,   "EN 1993-6 (Eurocode 3, Kranbahnen)"};

  NadEC3Block block;
};

TEST_F(EC3EditorPage, WithoutRulesOfTheApplicationEverySectionAndValueIsShown) {
  Build();
  EXPECT_EQ(Section_Titles(), kAllSections);
  const std::vector<const double*> values = Values();
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), values.size());
  for (const double* v : values) {
    const ViewAreaItem* f = Field(v);
    ASSERT_NE(f, nullptr);
    const bool divisor = v >= block.ec3_1.e0Elastic && v < block.ec3_1.e0Plastic + 5;
    const bool three_places = v == &block.ec3_1.f || v == &block.ec3_1.kc;
    EXPECT_STREQ(f->text, three_places ? "%5.3f" : divisor ? "1/%-3.0f" : "%5.2f");
  }
  for (const char* text : {"Kapitel", "Parameter", "Knicklinie a0", "Querschnittsversagen", "Biegedrillknicken",
                           "Hohlprofile in Fachwerken", "Schadenstoleranz", "Materialsicherheit (GZG)"})
    EXPECT_TRUE(Has_Text(text)) << text;
  EXPECT_TRUE(Has_Text("Erläuterung"_cp));
  // The column titles stand in the columns.
  for (const ViewAreaItem* it : Items(VA_TEXT)) {
    if (std::string(it->text) == "Parameter") {
      EXPECT_EQ(it->x0, 67);
    }
  }
  EXPECT_EQ(Field(&block.ec3_8.gMf[0])->x0, 67);
  EXPECT_EQ(Field(&block.ec3_8.gMf[2])->x0, 136);
}

TEST_F(EC3EditorPage, TheApplicationsRulesSelectSectionsAndRows) {
  // The running application (170) uses rules 0 to 3 of EN 1993.
  mkdir(exec.File("HOHL").c_str(), 0755);
  Write_File(exec.File("HOHL/APP0170.DEF"), "#NADS -1\n0 0 0 1111 0 0 0 0 0 0\n");
  Reset_Application_Registry();  // scanned again with the new description
  Build();
  EXPECT_EQ(Section_Titles(), (std::vector<std::string>{kAllSections[0], kAllSections[2]}));
  EXPECT_FALSE(Has_Text("5.3.2"));
  EXPECT_TRUE(Has_Text("6.1"));
  EXPECT_FALSE(Has_Text("ständige und vorüber-"_cp));  // the short heading of rule 2
  EXPECT_TRUE(Has_Text("Bruchversagen infolge Zug"));
  EXPECT_TRUE(Has_Text("Schweißnaht, Blech auf Lochleibung"_cp));
  EXPECT_FALSE(Has_Text("außergewöhnliche"_cp));
  EXPECT_FALSE(Has_Text("6.3.2.2"));
  EXPECT_EQ(Field(&block.ec3_1.gM0acc), nullptr);
  EXPECT_NE(Field(&block.ec3_8.gM5), nullptr);
}

TEST_F(EC3EditorPage, ClosingASectionHidesItsRowsOnly) {
  Build();
  // The switch of the first section: its box lies 20 px left of x 26, the
  // bar's row at content y 20 to 39.
  Host_Push_Click(SX(26 - 15), SY(20 + 11));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  Build();
  EXPECT_EQ(Section_Titles(), kAllSections);
  EXPECT_EQ(Field(&block.ec3_1.gM0), nullptr);
  EXPECT_FALSE(Has_Text("5.3.2"));
  EXPECT_NE(Field(&block.ec3_1.gMfi), nullptr);
  EXPECT_NE(Field(&block.ec3_8.gM5), nullptr);
}

TEST_F(EC3EditorPage, FactorFAndCorrectionKcAreEditableByTheirSwitches) {
  struct Case {
    int fGiven, kcFromTable;
    bool f, choice, kc;
  } cases[] = {{0, 0, false, true, true}, {0, 1, false, true, false}, {1, 0, true, false, false}};
  for (const Case& c : cases) {
    block.ec3_1.fGiven = c.fGiven;
    block.ec3_1.kcFromTable = c.kcFromTable;
    Build();
    EXPECT_EQ(Is_View_Area_Item_Enabled(Field(&block.ec3_1.f)), c.f) << c.fGiven << c.kcFromTable;
    EXPECT_EQ(Is_View_Area_Item_Enabled(Field(&block.ec3_1.kc)), c.kc) << c.fGiven << c.kcFromTable;
    const std::vector<const ViewAreaItem*> options = Items(VA_OPTION);
    int kc_options = 0;
    for (const ViewAreaItem* o : options)
      if (o->int_value == &block.ec3_1.kcFromTable) {
        ++kc_options;
        EXPECT_EQ(Is_View_Area_Item_Enabled(o), c.choice);
      }
    EXPECT_EQ(kc_options, 2);
  }
}

TEST_F(EC3EditorPage, AReadOnlyPageLocksEverythingButTheSectionSwitches) {
  Build(0);
  for (const ViewAreaItem* f : Items(VA_FLOAT_FIELD)) EXPECT_FALSE(Is_View_Area_Item_Enabled(f));
  for (const ViewAreaItem* o : Items(VA_OPTION)) EXPECT_FALSE(Is_View_Area_Item_Enabled(o));
  int switches = 0;
  for (const ViewAreaItem* c : Items(VA_CHECK)) {
    const bool section = c->x0 == 26;
    switches += section;
    EXPECT_EQ(Is_View_Area_Item_Enabled(c), section) << c->text;
  }
  EXPECT_EQ(switches, 6);
}

TEST_F(EC3EditorPage, AValueTypedIntoThePageReachesTheBlock) {
  Build();
  const ViewAreaItem* f = Field(&block.ec3_1.gM0);
  ASSERT_NE(f, nullptr);
  ASSERT_LT(f->y0, 400);  // in the window
  EXPECT_EQ(Type_Into(f, "1,05"), 1);
  EXPECT_EQ(block.ec3_1.gM0, 1.05);
}

TEST_F(EC3EditorPage, BoxesAndBarsInTheirColours) {
  Build();
  // The first section's bar (content 2..382, 20..39) right of its title;
  // the chapter and explanation boxes of the row "(3)b)" (content y 98).
  EXPECT_EQ(Pixel(SX(375), SY(30)), 0xCDFEF4);
  EXPECT_EQ(Pixel(SX(50), SY(100)), 0xEAFFFB);
  EXPECT_EQ(Pixel(SX(380), SY(100)), 0xEAFFFB);
  EXPECT_NE(Pixel(SX(120), SY(100)), 0xEAFFFB);  // the parameter column has no box
  // The locked factor f is shown in the greyed colour.
  const ViewAreaItem* f = Field(&block.ec3_1.f);
  int labels = 0;
  for (const ViewAreaItem* it : Items(VA_TEXT)) {
    if (std::string(it->text) != "f" || it->y0 != f->y0) continue;
    ++labels;
    EXPECT_EQ(it->colour, Nearest_RGB_Color(192, 192, 192));
  }
  EXPECT_EQ(labels, 1);
}

}  // namespace
