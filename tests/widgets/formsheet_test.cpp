// The form sheet runner: how sheets end (buttons, preset events, checks,
// vetoes), register tabs, the place a moved sheet reopens at, nesting,
// batch runs, and the remark editor.
#include "host/hostwin.h"
#include "itools/textblob.h"
#include "jovlib/modctx.h"
#include "widgets/formfield.h"
#include "formsheettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace formsheet_test {

namespace {

using sheet_test::seen;

int on = 1;

void Count_Build(int area, int) {
  ++seen.builds;
  seen.areas.push_back(area);
}

TEST_F(FormSheetTest, APresetConfirmEndsTheSheetWithoutInput) {
  pages[0].page_build = Count_Build;
  sheet.preset_event = FORM_SHEET_CONFIRM;
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
  EXPECT_EQ(seen.builds, 1);
  EXPECT_EQ(sheet.preset_event, -1);
  EXPECT_FALSE(Host_Events_Exhausted());  // no event was waited for
  EXPECT_EQ(sheet.page, 0);
}

TEST_F(FormSheetTest, ATypeOneSheetEndsOnlyThroughItsButtonAndIsCancelled) {
  sheet.type = 1;
  pages[0].page_build = Count_Build;
  // "Weiter      " at c - 50 = (212 + 427) / 2 - 50 = 269, top 323.
  Host_Push_Click(sheet_test::kAreaX + 100, sheet_test::kAreaY + 50);  // the page: goes on
  Host_Push_Click(275, 333);
  Host_Push_Mouse_Move(10, 10);  // left over: the sheet ended before it
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(seen.builds, 2);
  EXPECT_EQ(Host_Events_Pending(), 1);
  // Enter presses the focus button, the only one.
  Host_Reset_Events();
  Host_Push_Key(13);
  Host_Push_Mouse_Move(10, 10);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(Host_Events_Pending(), 1);
}

int refusals = 0;
int checked_count = -1;
int count = 0;

void Build_Count_Field(int, int) {
  ++seen.builds;
  Add_Form_Int_Field(20, 30, &count, 6, &on);
}

int Refuse_Once(int) {
  ++seen.checks;
  checked_count = count;
  return refusals-- > 0 ? 1 : 0;
}

TEST_F(FormSheetTest, ARefusingPageCheckKeepsTheSheetOpenWithTheIntsWrittenBack) {
  count = 3;
  refusals = 1;
  pages[0].page_build = Build_Count_Field;
  pages[0].check = Refuse_Once;
  Host_Push_Click(250, 193);  // the field
  Host_Push_Keys("4.6");
  Host_Push_Key(13);
  Host_Push_Click(sheet_test::kConfirmX, sheet_test::kButtonY);  // refused
  Host_Push_Click(sheet_test::kConfirmX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 1);
  EXPECT_EQ(seen.checks, 2);
  EXPECT_EQ(checked_count, 5);  // written back before the check saw it
  EXPECT_EQ(count, 5);
  EXPECT_EQ(seen.builds, 3);  // at opening, after the edit, after the refusal
  EXPECT_FALSE(Host_Events_Exhausted());
}

int Veto_Every_Change(int old_page, int new_page) {
  seen.ints.push_back(old_page * 10 + new_page);
  return 1;
}

// Two pages: the sheet grows by 2 x 10 (inner margins) and 40 + 10 (tabs,
// margin below): (202, 102) to (437, 377); the tab strip from x 212 to 427
// at y 143 to 172, two tabs of 216 / 2 - 1 = 107 pixels: the second from
// x 320.  Cancel at (207, 348).
constexpr int kSecondTabX = 370, kTabY = 158, kTwoPageCancelX = 222, kTwoPageCancelY = 360;

TEST_F(FormSheetTest, APageChangeVetoKeepsTheRegisterOnTheOldPage) {
  std::strcpy(pages[0].tab_title, "Eins");
  std::strcpy(pages[1].tab_title, "Zwei");
  pages[0].page_build = pages[1].page_build = Count_Build;
  sheet.page_change_veto = Veto_Every_Change;
  Host_Push_Click(kSecondTabX, kTabY);
  Host_Push_Click(kTwoPageCancelX, kTwoPageCancelY);
  EXPECT_EQ(Run_Register_Table_Sheet(&sheet, 2, pages), 0);
  EXPECT_EQ(seen.ints, (std::vector<int>{1}));  // asked for page 0 -> 1
  ASSERT_EQ(seen.builds, 2);
  EXPECT_EQ(seen.areas[0], seen.areas[1]);  // the first page both times
  EXPECT_EQ(sheet.page, 0);
  // Without the veto the tab shows the second page.
  seen = sheet_test::Seen{};
  sheet.page_change_veto = nullptr;
  Host_Push_Click(kSecondTabX, kTabY);
  Host_Push_Click(kTwoPageCancelX, kTwoPageCancelY);
  EXPECT_EQ(Run_Register_Table_Sheet(&sheet, 2, pages), 0);
  ASSERT_EQ(seen.builds, 2);
  EXPECT_NE(seen.areas[0], seen.areas[1]);
  EXPECT_EQ(sheet.page, 1);
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(FormSheetTest, AGreyedPageCannotBeShown) {
  pages[0].page_build = pages[1].page_build = Count_Build;
  pages[1].mode = 0;
  sheet.page = 1;  // asked for first: the first selectable page is shown
  sheet.preset_event = FORM_SHEET_CANCEL;
  EXPECT_EQ(Run_Register_Table_Sheet(&sheet, 2, pages), 0);
  EXPECT_EQ(sheet.page, 0);
}

int corner_x = 0, corner_y = 0;
void Note_Corner(int, int) { Get_Form_Sheet_Position(&corner_x, &corner_y); }

TEST_F(FormSheetTest, AMovedSheetReopensWhereItWasLeft) {
  pages[0].page_build = Note_Corner;
  // Dragged by its title bar 50 to the right and 30 down, then cancelled.
  Host_Push_Mouse_Move(262, 137);
  Host_Push_Mouse_Button(1, 1, 262, 137);
  Host_Push_Mouse_Move(312, 167);
  Host_Push_Mouse_Button(1, 0, 312, 167);
  Host_Push_Click(sheet_test::kAreaX + 150, sheet_test::kAreaY + 80);  // a page build
  Host_Push_Click(sheet_test::kCancelX + 50, sheet_test::kButtonY + 30);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(corner_x, 262);
  EXPECT_EQ(corner_y, 157);
  sheet.preset_event = FORM_SHEET_CANCEL;
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(corner_x, sheet_test::kX0 + 50);
  EXPECT_EQ(corner_y, sheet_test::kY0 + 30);
}

// Sheets opened from page builds, one inside the other.
RegisterTableSheet nested_sheets[6];
RegisterTablePage nested_page;
std::vector<int> nested_results;

void Open_Inner_Sheet(int area, int) {
  const int level = seen.builds++;
  if (level >= 5) return;
  nested_sheets[level + 1].preset_event = FORM_SHEET_CONFIRM;
  nested_results.push_back(Run_Form_Sheet(&nested_sheets[level + 1], &nested_page));
  EXPECT_EQ(Get_Form_Text_Area(), area);  // the outer page goes on where it was
}

TEST_F(FormSheetTest, FiveSheetsNestAndASixthReturnsAtOnce) {
  for (RegisterTableSheet& s : nested_sheets) Init_Register_Table_Sheet(&s);
  Init_Register_Table_Pages(1, &nested_page);
  nested_page.page_build = Open_Inner_Sheet;
  nested_results.clear();
  nested_sheets[0].preset_event = FORM_SHEET_CONFIRM;
  EXPECT_EQ(Run_Form_Sheet(&nested_sheets[0], &nested_page), 1);
  EXPECT_EQ(seen.builds, 5);  // the sixth built nothing
  EXPECT_EQ(nested_results, (std::vector<int>{0, 1, 1, 1, 1}));
}

TEST_F(FormSheetTest, NoSheetOpensInABatchRun) {
  pages[0].page_build = Count_Build;
  Batch_Mode_Flag = 1;
  sheet.preset_event = FORM_SHEET_CONFIRM;
  const int result = Run_Form_Sheet(&sheet, pages);
  const int register_result = Run_Register_Sheet(100, 100, "Titel", 1, pages, nullptr, "");
  Batch_Mode_Flag = 0;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(register_result, 0);
  EXPECT_EQ(seen.builds, 0);
  EXPECT_EQ(Run_Register_Table_Sheet(&sheet, 0, pages), 0);  // no page at all
}

TEST_F(FormSheetTest, AFixedRegisterSheetConfirmsWithItsOwnButton) {
  pages[0].page_build = Count_Build;
  // One page: 200 + 4 x 7 = 228 wide, 150 + 7 + 7 + 35 + 30 = 229 high:
  // (206, 126) to (433, 354); confirm at min(433 - 27, 433 - 32) = 401,
  // top 325.
  Host_Push_Click(sheet_test::kAreaX + 100, sheet_test::kAreaY + 50);
  Host_Push_Click(415, 337);
  EXPECT_EQ(Run_Register_Sheet(150, 200, "Register", 1, pages, nullptr, ""), 1);
  EXPECT_EQ(seen.builds, 2);
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(FormSheetTest, TheRemarkEditorReplacesTheTextOnlyWhenConfirmed) {
  // Content 440 x 220: (92, 92) to (547, 387); the page from (100, 133), the
  // editor from (110, 143) to (530, 343); confirm at (516, 358).
  char* text = Create_Text_Blob("Alt", 3);
  Host_Push_Click(130, 160);
  Host_Push_Key(335);  // End
  Host_Push_Keys("Neu");
  Host_Push_Click(535, 348);  // beside the editor: editing ends
  Host_Push_Click(530, 370);
  EXPECT_EQ(Edit_Preliminary_Remark(&text), 1);
  EXPECT_STREQ(text, "AltNeu");
  Host_Push_Click(130, 160);
  Host_Push_Keys("X");
  Host_Push_Click(535, 348);
  Host_Push_Click(sheet_test::kCancelX - 120, 370);  // cancel at 92 + 8 - 3 = 97
  EXPECT_EQ(Edit_Preliminary_Remark(&text), 0);
  EXPECT_STREQ(text, "AltNeu");
  Free_Text_Blob(text);
  EXPECT_EQ(Edit_Preliminary_Remark(nullptr), 0);
}

}  // namespace

}  // namespace formsheet_test
