// Value fields of form pages and their bindings: display factors, int
// proxies and limits bound to an open sheet and written back when it ends,
// the limit report, and the widths and states of the fields.
#include "host/hostwin.h"
#include "itools/feedback.h"
#include "widgets/formfield.h"
#include "formsheettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace formfield_test {

namespace {

using sheet_test::seen;

int on = 1;
double stress = 0;  // kN/m² in the caller's record, shown in MN/m² (factor 0.001)
int count = 0;
double density = 0;

// The field sits at content (20, 30): its number at (27, 30), on the screen
// (247, 198); a click at (250, 193) hits it.
constexpr int kFieldX = 250, kFieldY = 193;

// Every build binds stress with factor 0.001, 8 characters and 1 decimal. The value is recorded
// right after binding, when the sheet has replaced it with the displayed number.
void Build_Factor_Field(int, int) {
  ++seen.builds;
  Add_Form_Float_Field(20, 30, &stress, 0.001, 8, 1, &on);
  seen.values.push_back(stress);
}

// Ten clicks on the empty page each rebuild it. The value must still be scaled only once when the
// sheet opens, and divided back once on confirm.
TEST_F(FormSheetTest, AFactorFieldShowsDisplayUnitsAndGivesTheValueBackAfterRebuilds) {
  stress = 30000;
  pages[0].page_build = Build_Factor_Field;
  for (int i = 0; i < 10; ++i) Host_Push_Click(sheet_test::kAreaX + 150, sheet_test::kAreaY + 120);
  Host_Push_Click(sheet_test::kConfirmX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
  EXPECT_EQ(stress, 30000);  // 30 / 0.001
  EXPECT_GE(seen.builds, 11);
  for (double shown : seen.values) EXPECT_EQ(shown, 30);  // 30000 x 0.001, scaled once
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(FormSheetTest, ACancelledSheetAlsoGivesTheValueBackInItsOwnUnits) {
  stress = 2200;
  pages[0].page_build = Build_Factor_Field;
  // The preset cancel ends the sheet after the first build, so exactly one shown value is
  // recorded.
  sheet.preset_event = FORM_SHEET_CANCEL;
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(seen.values, (std::vector<double>{2.2}));
  EXPECT_EQ(stress, 2200);
}

void Build_Int_Field(int, int) {
  ++seen.builds;
  Add_Form_Int_Field(20, 30, &count, 6, &on);
  seen.ints.push_back(count);
}

// Typed numbers are rounded half away from zero: 7.6 gives 8 and -7.5 gives -8. "7,5" shows that a
// comma is taken as the decimal point.
TEST_F(FormSheetTest, IntFieldsRoundTheTypedNumberHalfAwayFromZero) {
  struct Case {
    const char* typed;
    int result;
  } cases[] = {{"7.6", 8}, {"-7.5", -8}, {"7.4", 7}, {"7,5", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    count = 7;
    // The record and the sheet are reset each round, so builds and the sheet state of one case
    // cannot carry into the next.
    seen = sheet_test::Seen{};
    Init_Register_Table_Sheet(&sheet);
    pages[0].page_build = Build_Int_Field;
    Host_Push_Click(kFieldX, kFieldY);
    Host_Push_Keys(c.typed);
    // Key 13 ends the edit and writes the typed number into the proxy before the page is rebuilt.
    Host_Push_Key(13);
    Host_Push_Click(sheet_test::kConfirmX, sheet_test::kButtonY);
    EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
    EXPECT_EQ(count, c.result);
    ASSERT_GE(seen.ints.size(), 2u);
    EXPECT_EQ(seen.ints[0], 7);
    EXPECT_EQ(seen.ints[1], c.result);  // the next build already rounds the proxy
    EXPECT_FALSE(Host_Events_Exhausted());
  }
}

void Build_Density(int, int) {
  ++seen.builds;
  Add_Form_Density_Field(20, 30, &density, &on);
  seen.values.push_back(density);
}

// Each edit is clamped before the next build: 450 and 300 become 500, 3000 becomes 2200, and 1800
// stays.
TEST_F(FormSheetTest, ADensityIsHeldWithin500And2200AfterEveryEdit) {
  density = 450;
  pages[0].page_build = Build_Density;
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("300");
  Host_Push_Key(13);
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("3000");
  Host_Push_Key(13);
  Host_Push_Click(kFieldX, kFieldY);
  Host_Push_Keys("1800");
  Host_Push_Key(13);
  Host_Push_Click(sheet_test::kCancelX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);  // cancelling keeps the edits
  EXPECT_EQ(seen.values, (std::vector<double>{450, 500, 2200, 1800}));
  EXPECT_EQ(density, 1800);
}

// 100 float and 100 int fields per build. The int fields bound in between do not use up the float
// bindings, since the 99th float field still scales.
double many[100];
int many_ints[100];

void Build_Hundred_Fields(int, int) {
  ++seen.builds;
  for (int i = 0; i < 100; ++i) {
    Add_Form_Float_Field(20, 30 + 20 * i, &many[i], 0.001, 8, 1, &on);
    Add_Form_Int_Field(120, 30 + 20 * i, &many_ints[i], 4, &on);
  }
  // Only the 99th and 100th float values are recorded: the last one inside the limit and the first
  // one beyond it.
  seen.values.push_back(many[98]);
  seen.values.push_back(many[99]);
}

TEST_F(FormSheetTest, BeyondNinetyNineBindingsAFieldShowsUnbound) {
  for (int i = 0; i < 100; ++i) {
    many[i] = 1000;
    many_ints[i] = i;
  }
  pages[0].page_build = Build_Hundred_Fields;
  // A click beside the fields only rebuilds the page, which gives the second build.
  Host_Push_Click(sheet_test::kAreaX + 190, sheet_test::kAreaY + 120);  // beside the fields
  Host_Push_Click(sheet_test::kConfirmX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
  // The 99th value is scaled once, the 100th not at all, in both builds.
  EXPECT_EQ(seen.values, (std::vector<double>{1, 1000, 1, 1000}));
  for (int i = 0; i < 100; ++i) {
    // Bound values go back as 1 / 0.001 = 1000, and the unbound 100th was never touched, so every
    // value reads 1000.
    EXPECT_EQ(many[i], 1000) << i;
    EXPECT_EQ(many_ints[i], i) << i;
  }
  EXPECT_EQ(Get_Int_Field_Value(&many_ints[0]), -99999999);  // the sheet took its proxies along
}

double outer_value = 0, inner_value = 0;
std::vector<double> committed;
RegisterTableSheet inner_sheet;
RegisterTablePage inner_page;

// The inner sheet binds inner_value with factor 0.01, so 300 shows as 3. Committing all sheets
// from inside the build must restore both sheets' values before they are read.
void Build_Inner(int, int) {
  Add_Form_Float_Field(20, 30, &inner_value, 0.01, 8, 1, &on);
  EXPECT_EQ(Commit_All_Form_Values(), 0);
  committed = {outer_value, inner_value};
}

// The outer field is bound first, so the outer sheet holds a scaled value when the inner sheet
// opens. The seen.builds++ guard opens the inner sheet on the first build only.
void Build_Outer(int, int) {
  Add_Form_Float_Field(20, 30, &outer_value, 0.001, 8, 1, &on);
  if (seen.builds++ > 0) return;
  Init_Register_Table_Sheet(&inner_sheet);
  Init_Register_Table_Pages(1, &inner_page);
  inner_page.page_build = Build_Inner;
  inner_sheet.preset_event = FORM_SHEET_CONFIRM;
  Run_Form_Sheet(&inner_sheet, &inner_page);
}

TEST_F(FormSheetTest, CommittingAllSheetsGivesEverySheetsValuesBackInTheirOwnUnits) {
  outer_value = 2000;
  inner_value = 300;
  pages[0].page_build = Build_Outer;
  sheet.preset_event = FORM_SHEET_CONFIRM;
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
  EXPECT_EQ(committed, (std::vector<double>{2000, 300}));  // not 2 and 3
  EXPECT_EQ(outer_value, 2000);
  EXPECT_EQ(inner_value, 300);
}

// --- The limit report ----------------------------------------------------------------------------

std::vector<std::string> lines;
// Collects each host message so that the reports can be compared line by line.
void Sink(const char* text) { lines.emplace_back(text); }

// The fixture routes host messages into lines and field items into a fresh area, and undoes both
// in TearDown.
class LimitedField : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    lines.clear();
    Set_Host_Message_Sink(Sink);
    slot = Open_Area();
    Select_Form_Text_Area(slot);
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Select_Form_Text_Area(-1);
    ViewAreaTest::TearDown();
  }
  int slot = -1;
};

// The arguments after the pointer are factor 1, width 8, decimals 2, lower limit 2 and upper limit
// 10. A value outside the limits is always clamped. A report appears only when the excess still
// shows at 2 decimals: 10.006 exceeds by 0.01, but 10.004 does not.
TEST_F(LimitedField, ALimitIsReportedOnlyWhenExceededAtTheFieldsDecimals) {
  struct Case {
    double value, result;
    const char* report;  // null: none
  } cases[] = {
      {10.004, 10, nullptr},  // 0.004 rounds to 0.00
      {10.006, 10, "HINWEIS: Spannweite darf den Wert 10.00 nicht \x81" "berschreiten."},
      {1.996, 2, nullptr},    // -0.004 rounds to 0.00
      {1.99, 2, "HINWEIS: Spannweite darf den Wert 2.00 nicht unterschreiten."},
      {5, 5, nullptr},
  };
  for (const Case& c : cases) {
    lines.clear();
    double value = c.value;
    EXPECT_EQ(Add_Form_Float_Field_Limited(10, 30, &value, 1, 8, 2, 2, 10, "Spannweite", &on), 79);
    EXPECT_EQ(value, c.result) << c.value;
    EXPECT_EQ(lines, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{})
        << c.value;
  }
}

// The name is copied into the report as it stands, so its % sign is not taken as a format.
TEST_F(LimitedField, ANameWithAPercentSignIsReportedAsWritten) {
  double value = 12;
  Add_Form_Float_Field_Limited(10, 30, &value, 1, 8, 1, 0, 10, "100%", &on);
  EXPECT_EQ(lines, (std::vector<std::string>{"HINWEIS: 100% darf den Wert 10.0 nicht \x81" "berschreiten."}));
  EXPECT_EQ(value, 10);
  // Without a name nothing is reported, the value is held all the same.
  lines.clear();
  value = -3;
  // A null name suppresses the report only: -3 is still raised to the lower limit 0.
  Add_Form_Float_Field_Limited(10, 30, &value, 1, 8, 1, 0, 10, nullptr, &on);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(value, 0);
}

TEST_F(LimitedField, FieldsReturnTheirWidthAndShowTheirState) {
  int read_only = -1, inactive = 0;
  double v = 1;
  EXPECT_EQ(Add_Form_Float_Field_Plain(10, 30, &v, 6, 2, &on), 8 * 6 + 15);
  // A width of 0 characters gives a field 0 pixels wide.
  EXPECT_EQ(Add_Form_Float_Field_Plain(10, 60, &v, 0, 2, &on), 0);
  Clear_View_Area(slot);
  // A read-only field gets a grey rectangle first. Its corners run from (10, 35) to (72, 17),
  // bottom before top, and the field item starts at x + 7.
  Add_Form_Float_Field_Plain(10, 30, &v, 6, 2, &read_only);  // a grey box, then the field
  const ViewAreaItem* box = View_Area_Record(slot)->first;
  ASSERT_EQ(box->type, VA_RECTANGLE);
  EXPECT_EQ((std::vector<int>{box->x0, box->y0, box->x1, box->y1}),
            (std::vector<int>{10, 35, 10 + 8 * 6 + 14, 17}));
  EXPECT_EQ(box->colour, Nearest_RGB_Color(220, 220, 220));
  const ViewAreaItem* field = box->next;
  EXPECT_EQ(field->x0, 17);
  EXPECT_EQ(*field->enabled, 0);
  Clear_View_Area(slot);
  Add_Form_Float_Field_Plain(10, 30, &v, 6, 2, &inactive);
  // An inactive field's first item takes another grey than the read-only box.
  EXPECT_EQ(View_Area_Record(slot)->first->colour, Nearest_RGB_Color(198, 195, 198));
  // Texts and check boxes: raw width + 16 in font 0; raw width + 25 - 2.
  char name[] = "Knoten";
  EXPECT_EQ(Add_Form_Text_Field(10, 90, name, 0, &on), 6 * 8 + 16);
  const int w = Get_Text_Pixel_Width_In_Font("Ja", FORM_FONT);
  int flag = 0;
  EXPECT_EQ(Add_Form_Check_Box(10, 120, "Ja", &flag, &on), w + 23);
  // An empty label leaves only the box, 13 wide.
  EXPECT_EQ(Add_Form_Check_Box(10, 150, "", &flag, &on), 13);
  EXPECT_EQ(Add_Form_Option(10, 180, "Ja", 1, &flag, &on), w + 23);  // not selected
  flag = 1;  // selected: bold, 2 more
  EXPECT_EQ(Add_Form_Option(10, 210, "Ja", 1, &flag, &on), w + 25);
}

TEST_F(LimitedField, ChoiceListsNeedAStrideOfTwoAndTakeTheWidestLabel) {
  static const char names[3][6] = {"C20", "C25", "C100"};
  int index = 1;
  // A stride of 1 is refused: the result is 0 and nothing is drawn.
  EXPECT_EQ(Add_Form_Choice_List(10, 30, names[0], nullptr, 1, 3, &index, &on), 0);
  EXPECT_EQ(View_Area_Record(slot)->first, nullptr);
  const int m = Get_Text_Pixel_Width_In_Font("C100", FORM_FONT) + 3;  // the widest label
  // Stride 6 is the row length of names. With m the widest label + 3, the width is 8 × (m / 8) +
  // 33, and the list item starts at x + 7 with aux2 holding the count 3.
  EXPECT_EQ(Add_Form_Choice_List(10, 30, names[0], nullptr, 6, 3, &index, &on), 8 * (m / 8) + 33);
  const ViewAreaItem* list = View_Area_Record(slot)->first;
  ASSERT_EQ(list->type, VA_CHOICE_LIST);
  EXPECT_EQ(list->x0, 17);
  EXPECT_EQ(list->aux2, 3);
  EXPECT_STREQ(list->entries[2].text, "C100");
}

}  // namespace

}  // namespace formfield_test
