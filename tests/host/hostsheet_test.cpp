// Property sheets driven by the scripted source: the codes Edit_Prop_Sheet
// returns, scrollable areas, timers, fields, buttons, registers, moving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hostsheet_test {

namespace {

class Sheets : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(640, 480);
    Host_Reset_State();
    Host_Clear_Screen(15);
  }
  void TearDown() override { Host_Reset_State(); }

  // A sheet (100, 100)-(400, 300) with two escape areas, a button and a
  // click-outside code.
  void Define_Test_Sheet(void) {
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Test", 10, 1);
    area_a = Add_Escape_Area_to_PS(110, 140, 200, 200, 1, 100);
    area_b = Add_Escape_Area_to_PS(210, 140, 300, 200, 1, 101);
    button = Add_Single_Button_to_PS(120, 260, 1, 7, 0, SYMBOLIC_OK_RASTER, nullptr);
    Set_ClickOutsideEvent_to_PS(99);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
  }
  int area_a = 0, area_b = 0, button = 0;
};

struct DrawCall {
  int sx, sy, x0, y0, x1, y1;
  void* user;
};
std::vector<DrawCall> draw_calls;
void Record_Draw(int sx, int sy, int x0, int y0, int x1, int y1, void* user) {
  draw_calls.push_back({sx, sy, x0, y0, x1, y1, user});
}

int* timer_flag = nullptr;
void Set_Flag_Tick(void*, unsigned, unsigned, unsigned long) { *timer_flag = 1; }
int periodic_calls = 0;
void Periodic(void) { ++periodic_calls; }

std::vector<int> exits;
void Record_Exit(int status) { exits.push_back(status); }
int close_answer = 0;
int Close_Query(void) { return close_answer; }

std::string sink_text;
void Sink(const char* text) { sink_text += std::string(text) + "\n"; }

int menu_runs = 0;
void Menu_Action(void) { ++menu_runs; }

}  // namespace

TEST_F(Sheets, ClickEndsTheEditWithTheCodeOfWhatWasHit) {
  struct Case { const char* name; int x, y, code; } cases[] = {
      {"first escape area", 150, 170, 100},
      {"second escape area", 250, 150, 101},
      {"button", 130, 270, 7},
      {"outside the sheet", 20, 20, 99},
      {"inside the sheet but on nothing, then the close", 350, 250, 2},
  };
  for (const Case& c : cases) {
    Host_Reset_State();
    Define_Test_Sheet();
    Host_Push_Click(c.x, c.y);
    Host_Push_Close();
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.name;
    Undefine_Prop_Sheet();
  }
}

TEST_F(Sheets, CloseButtonEscAndEnterGiveTheWindowCodes) {
  struct Case { const char* name; int key; int code; } cases[] = {
      {"close button", 0, 2}, {"Esc", 27, 2}, {"Enter", 13, 5}};
  for (const Case& c : cases) {
    Host_Reset_State();
    Define_Test_Sheet();
    Set_Windows_OK_Button(5);
    if (c.key) Host_Push_Key(c.key);
    else Host_Push_Close();
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.name;
    EXPECT_EQ(Host_Close_Pending(), 0) << c.name;
  }
}

TEST_F(Sheets, InactiveElementsTakeNoClicks) {
  Define_Test_Sheet();
  Change_Activity_PS(area_a, 0);
  Change_Activity_PS(button, -1);
  EXPECT_EQ(ActivState_of_Button_PS(area_a), 0);
  EXPECT_EQ(ActivState_of_Button_PS(button), -1);
  Host_Push_Click(150, 170);
  Host_Push_Click(130, 270);
  Host_Push_Click(250, 150);
  EXPECT_EQ(Edit_Prop_Sheet(), 101);
}

TEST_F(Sheets, MouseEntryEndsTheEditForAreasThatAskForIt) {
  Define_Test_Sheet();
  Set_Escape_Area_to_MouseMoveEvent(area_b, 1);
  Host_Push_Mouse_Move(150, 150);  // area a reports clicks only
  Host_Push_Mouse_Move(220, 150);
  EXPECT_EQ(Edit_Prop_Sheet(), 101);
  EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Sheets, DrawCallbackGetsTheScrollOffsets) {
  draw_calls.clear();
  int user = 0;
  Define_Prop_Sheet(50, 50, 450, 350, 1, 0, "Bereich", 10, 1);
  const int area = Add_Scrollable_Area_to_PS(60, 80, 360, 280, 1, 0, 10, 10, Record_Draw, &user, 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_VSlider_Speed(slider, 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);  // window 301 x 201
  Activate_Prop_Sheet();
  ASSERT_EQ(draw_calls.size(), 1u);
  EXPECT_EQ(draw_calls[0].sx, 0);
  EXPECT_EQ(draw_calls[0].user, &user);
  struct Case { int x, y, sx, sy; } cases[] = {
      {30, 500, 30, 500}, {5000, -3, 1000 - 301, 0}, {-1, 2000, 0, 2000 - 201}};
  for (const Case& c : cases) {
    draw_calls.clear();
    Set_Scrollable_Area_PS(area, c.x, c.y);
    Change_Activity_PS(area, 1);
    ASSERT_EQ(draw_calls.size(), 1u);
    EXPECT_EQ(draw_calls[0].sx, c.sx);
    EXPECT_EQ(draw_calls[0].sy, c.sy);
    EXPECT_EQ(draw_calls[0].x0, 60);
    EXPECT_EQ(draw_calls[0].y1, 280);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, c.sx);
    EXPECT_EQ(sy, c.sy);
  }
  // The slider's lower arrow (right of the area, at its bottom) scrolls by
  // 0.1 x 201 = 20 pixels; the wheel over the area by the same step.
  Set_Scrollable_Area_PS(area, 0, 100);
  draw_calls.clear();
  Host_Push_Click(361 + 8, 280 - 5);
  Host_Push_Mouse_Move(200, 200);
  Host_Push_Wheel(-1);
  Host_Push_Close();
  Set_Windows_Break_Button(2);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  ASSERT_EQ(draw_calls.size(), 2u);
  EXPECT_EQ(draw_calls[0].sy, 120);
  EXPECT_EQ(draw_calls[1].sy, 140);
  draw_calls.clear();
  Change_Activity_PS(area, 0);  // an inactive area is not drawn
  EXPECT_TRUE(draw_calls.empty());
}

// An area that reports mouse moves through an escape area over it hears
// of its scrolling too: the wheel and the slider that move it end the edit
// with that area's code, so that its owner can build the page for the new
// position; a wheel that cannot move it further goes on waiting.  The area
// of the test above, its window 301 x 201 over a content of 1000 x 2000,
// steps of 20 pixels.
TEST_F(Sheets, ScrollingAnAreaThatReportsMouseMovesEndsTheEdit) {
  draw_calls.clear();
  Define_Prop_Sheet(50, 50, 450, 350, 1, 0, "Bereich", 10, 1);
  const int escape = Add_Escape_Area_to_PS(60, 80, 343, 280, 1, 100);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Add_Scrollable_Area_to_PS(60, 80, 360, 280, 1, 0, 10, 10, Record_Draw, nullptr, 1);
  Set_VSlider_Speed(Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int sx = -1, sy = -1;
  Host_Push_Mouse_Move(200, 200);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);  // the mouse entered
  Host_Push_Wheel(-1);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 20);
  Host_Push_Click(361 + 8, 280 - 5);  // the slider's lower arrow
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 40);
  Set_Scrollable_Area_PS(area, 0, 0);
  Host_Push_Wheel(1);  // at the top already
  Host_Push_Close();
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 0);
}

TEST_F(Sheets, TimerTickReachesTheLoop) {
  int flag = 0;
  timer_flag = &flag;
  periodic_calls = 0;
  Define_Test_Sheet();
  Set_Prop_Sheet_ReturnFlag(&flag);
  Set_CallSometimesFunc_to_PS(Periodic);
  SetTimer(JOVFrameHandle(), 54321, 100, Set_Flag_Tick);
  Host_Push_Mouse_Move(50, 50);
  Host_Push_Tick();
  Host_Push_Click(150, 170);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);  // the timer set the return flag
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(periodic_calls, 1);
  flag = 0;
  EXPECT_EQ(Edit_Prop_Sheet(), 100);  // the next event is the click
  KillTimer(JOVFrameHandle(), 54321);
}

TEST_F(Sheets, FloatFieldIsEditedAndSteps) {
  double value = 5;
  Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Zahl", 11, 1);
  const int field = Add_Float_to_PS(120, 140, 4, "%4.1f", &value, 1, 10);
  Add_SingleStep_to_Float(field, 0, 6, 1.5);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  // Field (120, 140)-(160, 158), arrows right of it at x 161 to 173.
  Host_Push_Click(130, 150);
  Host_Push_Keys("12,5");
  Host_Push_Key(13);
  EXPECT_EQ(Edit_Prop_Sheet(), 10);
  EXPECT_DOUBLE_EQ(value, 12.5);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
  value = 5;
  Host_Push_Click(167, 142);  // the upper arrow
  EXPECT_EQ(Edit_Prop_Sheet(), 10);
  EXPECT_DOUBLE_EQ(value, 6);  // 6.5 is above the maximum
  Host_Push_Click(167, 156);
  EXPECT_EQ(Edit_Prop_Sheet(), 10);
  EXPECT_DOUBLE_EQ(value, 4.5);
}

// In a sheet whose float fields form a list (auto mode), Tab goes on to
// the next live field and Shift+Tab (key 271) went on as well; it goes back
// to the previous live one.  Fields a, b (switched off) and c of width 4
// stand at y 140, 170 and 200 from x 120.
TEST_F(Sheets, TabAndShiftTabStepThroughTheLiveFloatFields) {
  const struct {
    const char* what;
    int click_y;
    std::vector<int> keys;  // after "1", each followed by the next digit
    double a, c;
  } cases[] = {
      {"Tab from a to c", 150, {9}, 1, 2},
      {"Shift+Tab from c to a", 210, {HOST_KEY_SHIFT_TAB}, 2, 1},
      {"Tab and Shift+Tab back", 150, {9, HOST_KEY_SHIFT_TAB}, 3, 2},
      {"Shift+Tab from a ends the list", 150, {HOST_KEY_SHIFT_TAB}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host_Reset_State();
    double a = 0, b = 0, cc = 0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Zahlen", 11, 1);
    Add_Float_to_PS(120, 140, 4, "%4.1f", &a, 1, 10);
    Add_Float_to_PS(120, 170, 4, "%4.1f", &b, 0, 11);
    Add_Float_to_PS(120, 200, 4, "%4.1f", &cc, 1, 12);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Host_Push_Click(130, c.click_y);
    Host_Push_Keys("1");
    for (size_t i = 0; i < c.keys.size(); ++i) {
      Host_Push_Key(c.keys[i]);
      Host_Push_Keys(std::to_string(i + 2).c_str());
    }
    Host_Push_Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), c.click_y == 150 ? 10 : 12);
    EXPECT_DOUBLE_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(cc, c.c);
    Undefine_Prop_Sheet();
  }
}

// A press outside the edit box of a float field ended the edit and was
// lost: the next click on a field or a button did nothing.  It ends the
// edit (the sheet gives the field's code) and acts where it was made, also
// after a Tab moved the edit on.  Fields a and b of width 4 at (120, 140)
// and (120, 200), their edit boxes 6 x 8 + 8 = 56 wide; a button with the
// code 7 at (120, 260).
TEST_F(Sheets, APressThatEndsAFloatEditActsWhereItWasMade) {
  const struct {
    const char* what;
    bool list;  // the fields form a list (auto mode)
    std::vector<int> keys;  // after the click on a and "1"
    int x, y;               // the press
    const char* then;       // typed after it, with Enter
    std::vector<int> codes;
    double a, b;
  } cases[] = {
      {"on the other field: it is edited", false, {}, 130, 210, "2", {10, 12}, 1, 2},
      {"on the field being left after a Tab", true, {9}, 130, 150, "3", {10, 10}, 3, 0},
      {"on a button: it is pressed", false, {}, 130, 270, "", {10, 7}, 1, 0},
      {"after a Tab, on a button", true, {9}, 130, 270, "", {10, 7}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host_Reset_State();
    double a = 0, b = 0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Zahlen", 11, 1);
    Add_Float_to_PS(120, 140, 4, "%4.1f", &a, 1, 10);
    Add_Float_to_PS(120, 200, 4, "%4.1f", &b, 1, 12);
    Add_Single_Button_to_PS(120, 260, 1, 7, 0, SYMBOLIC_OK_RASTER, nullptr);
    if (c.list) Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Host_Push_Click(130, 150);
    Host_Push_Keys("1");
    for (int key : c.keys) Host_Push_Key(key);
    Host_Push_Click(c.x, c.y);
    if (*c.then) {
      Host_Push_Keys(c.then);
      Host_Push_Key(13);
    }
    std::vector<int> codes;
    for (size_t i = 0; i < c.codes.size(); ++i) codes.push_back(Edit_Prop_Sheet());
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(Host_Events_Pending(), 0);
    EXPECT_DOUBLE_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, c.b);
    Undefine_Prop_Sheet();
  }
}

TEST_F(Sheets, RadioButtonsSetTheirVariable) {
  int option = 1;
  Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Auswahl", 11, 1);
  Add_Single_Button_to_PS(110, 150, 0, 3, 1, RADIO_BUTTON_LAYOUT, &option);
  Add_Single_Button_to_PS(110, 167, 0, 3, 2, RADIO_BUTTON_LAYOUT, &option);
  Activate_Prop_Sheet();
  Host_Push_Click(116, 173);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(option, 2);
}

TEST_F(Sheets, ButtonCountsOnlyWhenReleasedOverIt) {
  Define_Test_Sheet();
  Host_Push_Mouse_Button(1, 1, 130, 270);
  Host_Push_Mouse_Move(300, 290);
  Host_Push_Mouse_Button(1, 0, 300, 290);
  Host_Push_Click(150, 170);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
}

TEST_F(Sheets, RegisterMemberSelectsItsPage) {
  Define_Prop_Sheet(0, 0, 600, 400, 1, 0, "", 140, 1);
  const int reg = Add_Register_to_PS(10, 30, 590, 60);
  Add_Member_to_Register(reg, 10, 30, 100, 60, 10001);
  Add_Member_to_Register(reg, 101, 30, 200, 60, 10004);
  Add_Member_to_Register(reg, 201, 30, 300, 60, 10005);
  Set_Selected_Register_Member(reg, 0);
  Activate_Prop_Sheet();
  Host_Push_Click(250, 45);
  EXPECT_EQ(Edit_Prop_Sheet(), 10005);
  Host_Push_Click(150, 45);
  EXPECT_EQ(Edit_Prop_Sheet(), 10004);
}

TEST_F(Sheets, HelpButtonShowsItsTopicAndTheWaitGoesOn) {
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  Init_Helpview("/nonexistent", "DUVE_170.HLP");
  sink_text.clear();
  Set_Host_Message_Sink(Sink);
  Define_Test_Sheet();
  Add_Help_to_PS(200, 260, "za320_register4");
  Host_Push_Click(205, 265);
  Host_Push_Click(150, 170);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(sink_text.substr(0, sink_text.find('\n')), "Belastung");
}

TEST_F(Sheets, DraggedSheetMovesWithItsElements) {
  int dx = -1, dy = -1;
  Define_Test_Sheet();
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  Host_Push_Mouse_Button(1, 1, 200, 110);  // in the title bar
  Host_Push_Mouse_Move(230, 120);
  Host_Push_Mouse_Button(1, 0, 230, 120);
  Host_Push_Click(150 + 30, 170 + 10);  // area a, moved
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(dy, 10);
  int qx = 0, qy = 0;
  Inquire_Prop_Sheet_Displacement(&qx, &qy);
  EXPECT_EQ(qx, 30);
  EXPECT_EQ(qy, 10);
}

TEST_F(Sheets, UndefinedSheetGivesTheScreenBack) {
  pxFgc(12);
  pxRect(0, 0, 639, 479);
  Define_Test_Sheet();
  EXPECT_NE(Host_Read_Screen_Pixel(250, 250), 0xFF0000);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Host_Read_Screen_Pixel(250, 250), 0xFF0000);
  EXPECT_EQ(Host_Read_Screen_Pixel(100, 100), 0xFF0000);
  EXPECT_EQ(Edit_Prop_Sheet(), -1);  // no sheet
}

TEST_F(Sheets, ExhaustedSourceWithoutBreakCodeAsksTheCloseCallback) {
  exits.clear();
  Host_Set_Exit_Function(Record_Exit);
  JOVSetCloseFct(Close_Query);
  struct Case { int answer; } cases[] = {{0x8000}, {0}};
  for (const Case& c : cases) {
    close_answer = c.answer;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Ende", 10, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), -1);  // nothing more can come: the program ends
    Undefine_Prop_Sheet();
  }
  EXPECT_EQ(exits, (std::vector<int>{0, 0}));
  Host_Set_Exit_Function(nullptr);
}

TEST_F(Sheets, FramesAreFittedOntoTheScreen) {
  struct Case { int x0, y0, x1, y1, ex0, ey0, ex1, ey1, moved; } cases[] = {
      {10, 10, 110, 60, 10, 10, 110, 60, 0},
      {-20, 10, 80, 60, 0, 10, 100, 60, 1},
      {600, 450, 700, 500, 539, 429, 639, 479, 1},
      {-5, -5, 900, 100, 0, 0, 639, 105, 1},
  };
  for (const Case& c : cases) {
    int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1), c.moved);
    EXPECT_EQ(x0, c.ex0);
    EXPECT_EQ(y0, c.ey0);
    EXPECT_EQ(x1, c.ex1);
    EXPECT_EQ(y1, c.ey1);
  }
  Set_Prop_Sheet_Screen_Base(2, 2, 630, 470);
  int x0 = 0, y0 = 0, x1 = 50, y1 = 50;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 2);
  EXPECT_EQ(y1, 52);
}

TEST_F(Sheets, PopupMenuRunsTheChosenAction) {
  JOVMenuItem items[2] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Menu_Action},
                          {"gesperrt", 0, nullptr, "_OFF", 0, Menu_Action}};
  JOVMenu menu{2, 13, 0, 0, 0, items, {0, 0, 0, 0}};
  menu_runs = 0;
  struct Case { int choice; int result; int runs; } cases[] = {{1, 1, 1}, {2, 0, 1}, {5, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    if (c.choice >= 0) Host_Push_Choice(c.choice);
    EXPECT_EQ(Menue_Manager(&menu), c.result) << c.choice;
    EXPECT_EQ(menu_runs, c.runs) << c.choice;
  }
}

TEST_F(Sheets, PopupMenuItemWithASubmenuRunsTheSubmenusChoice) {
  JOVMenuItem sub_items[1] = {{"aufsteigend", 1, nullptr, " ", 0, Menu_Action}};
  JOVMenu sub{1, 11, 1, 0, 1, sub_items, {0, 0, 0, 0}};
  JOVMenuItem items[1] = {{"Spalte sortieren", 1, &sub, " ", 0, nullptr}};
  JOVMenu menu{1, 16, 1, 0, 1, items, {0, 0, 0, 0}};
  menu_runs = 0;
  Host_Push_Choice(1);
  Host_Push_Choice(1);
  EXPECT_EQ(Menue_Manager(&menu), 1);
  EXPECT_EQ(menu_runs, 1);
  Host_Push_Choice(1);  // nothing chosen in the submenu
  EXPECT_EQ(Menue_Manager(&menu), 0);
  EXPECT_EQ(menu_runs, 1);
}

TEST_F(Sheets, StringListsKeepCopies) {
  JOVStringList list{0, 0, nullptr, nullptr};
  char text[8] = "S235";
  EXPECT_EQ(Fill_Stringlist_of_PS(&list, text, BLACK_CI), 1);
  text[0] = 'X';
  for (int i = 0; i < 20; ++i) Fill_Stringlist_of_PS(&list, "S355", 3);
  EXPECT_EQ(list.count, 21);
  EXPECT_STREQ(list.texts[0], "S235");
  EXPECT_EQ(list.colours[20], 3);
  Free_Stringlist_of_PS(&list);
  EXPECT_EQ(list.count, 0);
}

}  // namespace hostsheet_test
