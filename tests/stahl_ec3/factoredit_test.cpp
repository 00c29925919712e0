// The partial safety factor editor on a view-area page: the rows of the
// joint page's selection with long labels, "genormt" locking the factors
// in blue, the compact form with all eleven rows, and the columns of each
// layout.
#include <string>
#include <vector>

#include "editorpage.h"
#include "host/cp850.h"
#include "stahl_ec3/ec3param_factoredit.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace factoredit_test {

namespace {

constexpr int kX = 10, kY = 30, kH = 20;

class FactorEditor : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    Init_Safety_Factor_Record(&r);
    r.gM0 = 1.0;
    r.gM2 = 1.25;
    r.gM5 = 1.0;
    slot = Open_Area();
  }
  int Build(int flags, int layout, int editable = 1) {
    Rebuild(slot);
    int y = kY;
    Add_Safety_Factor_Fields_to_PS(&r, slot, kX, &y, kH, 0, 0, editable, flags, layout);
    Show_View_Area(slot);
    return y;
  }
  SafetyFactorRecord r;
  int slot = -1;
};

TEST_F(FactorEditor, TheJointSelectionShowsThreeRowsWithLongLabelsAndLeaders) {
  r.fromCode = 0;
  EXPECT_EQ(Build(0x1006, 1), kY + 4 * kH);
  EXPECT_EQ(Text(slot, "Materialsicherheit")->font, 0x1000);  // bold: style bit apart
  EXPECT_EQ(Text(slot, "(")->x0, kX + 110);
  ASSERT_EQ(Items(slot, VA_CHECK).size(), 1u);
  EXPECT_EQ(Items(slot, VA_CHECK)[0]->x0, kX + 137);
  EXPECT_EQ(Items(slot, VA_CHECK)[0]->int_value, &r.fromCode);
  const struct {
    const char* label;
    const char* index;
    const double* value;
  } rows[] = {{"Beanspruchbarkeit von Querschnitten", "M0", &r.gM0},
              {"Beanspruchbarkeit von Verbindungsmitteln", "M2", &r.gM2},
              {"Beanspruchbarkeit von Hohlprofilverbindungen", "M5", &r.gM5}};
  ASSERT_EQ(Items(slot, VA_FLOAT_FIELD).size(), 3u);
  std::vector<const ViewAreaItem*> gammas;
  for (const ViewAreaItem* it : Items(slot, VA_TEXT))
    if (std::string(it->text) == "\xC0") gammas.push_back(it);
  ASSERT_EQ(gammas.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const int y = kY + (k + 1) * kH;
    const ViewAreaItem* label = Text(slot, rows[k].label);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->x0, kX);
    EXPECT_EQ(label->y0, y);
    EXPECT_EQ(gammas[k]->x0, kX + 325);
    EXPECT_EQ(Text(slot, rows[k].index)->x0, kX + 333);
    EXPECT_EQ(Text(slot, rows[k].index)->y0, y + 2);
    const ViewAreaItem* field = Field(slot, rows[k].value);
    ASSERT_NE(field, nullptr) << k;
    EXPECT_EQ(field->x0, kX + 360);
    EXPECT_EQ(field->y0, y);
    EXPECT_STREQ(field->text, "%6.2f");
    EXPECT_TRUE(Enabled(field));
    EXPECT_EQ(field->colour, Sketch_Palette.black);
  }
  // The leaders end 10 pixels before the symbol.
  const ViewAreaItem* leader = Text(slot, ". . . . . . . . . . . . .");
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->colour, Sketch_Palette.grey130);
  int x1 = 0, x2 = 0;
  Pop_RFont(Sketch_Palette.normal_font);
  pxQTxX(leader->text, -1, &x1, &x2);
  Push_RFont();
  EXPECT_EQ(leader->x0 + (x2 - x1), kX + 315);
}

TEST_F(FactorEditor, GenormtLocksTheFactorsInBlueUntilItIsSwitchedOff) {
  r.fromCode = 1;
  Build(0x1006, 1);
  for (const ViewAreaItem* field : Items(slot, VA_FLOAT_FIELD)) {
    EXPECT_FALSE(Enabled(field));
    EXPECT_EQ(field->colour, Sketch_Palette.blue);
  }
  EXPECT_EQ(Text(slot, "Beanspruchbarkeit von Querschnitten")->colour, Sketch_Palette.blue);
  EXPECT_TRUE(Ink_At(0x0402FC, Text(slot, "Beanspruchbarkeit von Querschnitten")));
  const ViewAreaItem* gm0 = Field(slot, &r.gM0);
  EXPECT_TRUE(Ink_Of(0x0402FC, SX(gm0->x0), SY(gm0->y0) - 10, SX(gm0->x0) + 50, SY(gm0->y0) + 2));
  Host_Push_Click(SX(gm0->x0) + 4, SY(gm0->y0) - 4);
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);  // a locked factor takes no edit
  // The user switches "genormt" off: its box lies 20 px left of the item.
  Host_Push_Click(SX(kX + 137 - 15), SY(kY) - 3);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(r.fromCode, 0);
  Build(0x1006, 1);
  for (const ViewAreaItem* field : Items(slot, VA_FLOAT_FIELD)) {
    EXPECT_TRUE(Enabled(field));
    EXPECT_EQ(field->colour, Sketch_Palette.black);
  }
  EXPECT_TRUE(Ink_At(0x000000, Text(slot, "Beanspruchbarkeit von Querschnitten")));
  // Not editable: everything locked, the switch light grey.
  Build(0x1006, 1, 0);
  EXPECT_FALSE(Enabled(Items(slot, VA_CHECK)[0]));
  EXPECT_EQ(Items(slot, VA_CHECK)[0]->colour, Sketch_Palette.light_grey192);
  EXPECT_FALSE(Enabled(Field(slot, &r.gM0)));
}

// A factor divides a resistance: one typed as 0 or below becomes 0.01, the
// least the field shows, and none goes above 10, as the data file takes
// them.
TEST_F(FactorEditor, TypedFactorsStayAbove0AndAtMost10) {
  r.fromCode = 0;
  const struct {
    const char* typed;
    double kept;
  } cases[] = {{"0", 0.01}, {"-1", 0.01}, {"0.5", 0.5}, {"1.1", 1.1}, {"10", 10.0}, {"1e300", 10.0}};
  for (const auto& c : cases) {
    Build(0x1006, 1);
    const ViewAreaItem* gm5 = Field(slot, &r.gM5);
    ASSERT_NE(gm5, nullptr);
    Host_Push_Click(SX(gm5->x0) + 4, SY(gm5->y0) - 4);
    Host_Push_Keys(c.typed);
    Host_Push_Key(13);
    Handle_View_Area_Event(slot);
    EXPECT_EQ(Host_Events_Pending(), 0);
    EXPECT_EQ(r.gM5, c.kept) << c.typed;
  }
}

TEST_F(FactorEditor, TheCompactFormShowsAllElevenRowsWithShortLabels) {
  r.fromCode = 1;
  EXPECT_EQ(Build(0, 0), kY + 5 + 12 * kH);
  const std::vector<std::string> labels = {"Querschnitte", "Stabilität"_cp, "Verbindungsmittel",
                                           "Schrauben (Kat. C)", "Schrauben (Kat. B)", "Injektionsschrauben",
                                           "Bolzen", "", "Vorspannung", "Gebrauchstauglichkeit", "Brandfall"};
  const double* values[] = {&r.gM0, &r.gM1, &r.gM2, &r.gM3, &r.gM3ser, &r.gM4,
                            &r.gM6ser, &r.gM5, &r.gM7, &r.gMser, &r.gMfi};
  std::vector<std::string> shown;
  for (const ViewAreaItem* it : Items(slot, VA_TEXT))
    if (it->x0 == kX && it->y0 > kY) shown.push_back(it->text);
  EXPECT_EQ(shown, labels);
  for (int k = 0; k < 11; ++k) {
    const ViewAreaItem* field = Field(slot, values[k]);
    ASSERT_NE(field, nullptr) << k;
    EXPECT_EQ(field->x0, kX + 200);
    EXPECT_EQ(field->y0, kY + 5 + (k + 1) * kH);
    EXPECT_EQ(field->colour, Sketch_Palette.black);  // black in the compact form, even locked
  }
  EXPECT_EQ(Text(slot, ". . . . . . . . . . . . ."), nullptr);  // no leaders
  EXPECT_NE(Text(slot, "M3,ser"), nullptr);
}

TEST_F(FactorEditor, ColumnsOfEachLayout) {
  struct Case {
    int flags, layout;
    int symbol, field;
  } cases[] = {
      {0x1006, 0, 165, 200},  {0, 1, 335, 385},      {0, -1, 350, 385},     {0x008, 1, 350, 385},
      {0x088, 1, 335, 385},   {0x404, 1, 310, 360},  {0x004, 1, 325, 360},  {0x020, -1, 350, 385},
      {0x004, -1, 325, 360},  {0x480, -2, 325, 360},
  };
  for (const Case& c : cases) {
    Build(c.flags, c.layout);
    const std::vector<const ViewAreaItem*> fields = Items(slot, VA_FLOAT_FIELD);
    ASSERT_FALSE(fields.empty()) << c.flags << " " << c.layout;
    EXPECT_EQ(fields[0]->x0, kX + c.field) << c.flags << " " << c.layout;
    EXPECT_EQ(Text(slot, "\xC0")->x0, kX + c.symbol) << c.flags << " " << c.layout;
    // The unit column: an empty text 65 pixels right of the field.
    bool unit = false;
    for (const ViewAreaItem* it : Items(slot, VA_TEXT)) unit = unit || (it->text[0] == '\0' && it->x0 == kX + c.field + 65);
    EXPECT_TRUE(unit) << c.flags << " " << c.layout;
  }
  // Short labels at the places of the long form.
  Build(0x004, -1);
  EXPECT_NE(Text(slot, "Querschnitte"), nullptr);
}

}  // namespace

}  // namespace factoredit_test
