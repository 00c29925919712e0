// View-area events driven through the scripted source: clicks on items,
// in-place editing and moving on to the next or the previous field, short
// keys from the user settings, hover images and tool tips.
#include <functional>
#include <string>
#include <vector>

#include "itools/feedback.h"
#include "widgets/widgettest.h"

namespace {

using ViewAreaEvents = ViewAreaTest;

std::vector<int> int_calls;
void Record_Int(int v) { int_calls.push_back(v); }
std::vector<double> real_calls;
void Record_Real(double* v) { real_calls.push_back(*v); }
std::vector<int*> address_calls;
void Record_Address(int* v) { address_calls.push_back(v); }

}  // namespace

TEST_F(ViewAreaEvents, ClickTogglesAnEnabledCheckItemOnly) {
  const int slot = Open_Area();
  int on = 1, off = 0, value = 0, locked = 0;
  Add_Check_Item_to_Area(slot, 40, 30, "Prüfen", 0x1003, BLACK_CI, &value, &on);
  Set_Value_Callback_to_Last_Item(slot, Record_Int);
  Add_Check_Item_to_Area(slot, 40, 60, "Gesperrt", 0x1003, BLACK_CI, &locked, &off);
  Show_View_Area(slot);
  int_calls.clear();
  // The glyph lies from 20 px left of the anchor to 2 px below it.
  Host_Push_Click(SX(25), SY(28));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(value, 1);
  Host_Push_Click(SX(45), SY(25));  // on its text
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(int_calls, (std::vector<int>{1, 0}));
  Host_Push_Click(SX(25), SY(58));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(M_LEFT, 0);  // the release was waited for
}

// A callback that takes an address learns which int the user set, so that
// one callback can serve the items of several records.
TEST_F(ViewAreaEvents, AnAddressCallbackIsGivenTheIntTheUserSet) {
  const int slot = Open_Area();
  int on = 1, first = 0, second = 0;
  Add_Option_Item_to_Area(slot, 40, 30, "eins", 0x1003, BLACK_CI, 2, &first, &on);
  Set_Value_Callback_to_Last_Item(slot, Record_Address);
  Add_Check_Item_to_Area(slot, 40, 60, "zwei", 0x1003, BLACK_CI, &second, &on);
  Set_Value_Callback_to_Last_Item(slot, Record_Address);
  Show_View_Area(slot);
  address_calls.clear();
  Host_Push_Click(SX(25), SY(28));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(first, 2);
  Host_Push_Click(SX(25), SY(58));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(address_calls, (std::vector<int*>{&first, &second}));
}

TEST_F(ViewAreaEvents, HitBoxesOfClickableItems) {
  int on = 1, value = 0, target = 0, option = 0;
  struct Case {
    const char* name;
    int x, y;  // click, content coordinates
    int result;
  };
  // A check item without text at (100, 30): hit from x 80 to 91, y 20 to 32.
  const Case check_cases[] = {{"left end", 80, 25, 1}, {"right end", 91, 25, 1},
                              {"just right", 92, 25, 0}, {"above", 85, 19, 0},
                              {"bottom", 85, 32, 1}};
  for (const Case& c : check_cases) {
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    Add_Check_Item_to_Area(slot, 100, 30, nullptr, 0x1003, BLACK_CI, &value, &on);
    Show_View_Area(slot);
    Host_Push_Click(SX(c.x), SY(c.y));
    EXPECT_EQ(Handle_View_Area_Event(slot), c.result) << c.name;
  }
  // A numeric field is clickable only with its anchor at least 12 px below
  // the top of the view.
  double number = 1.0;
  for (int y : {11, 12}) {
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    Add_Float_Field_to_Area(slot, 100, y, &number, "%6.2f", 0x1003, BLACK_CI, &on);
    Show_View_Area(slot);
    Host_Push_Click(SX(102), SY(y) + 2);
    Host_Push_Key(27);  // ends the editor when it opens
    EXPECT_EQ(Handle_View_Area_Event(slot), y == 12 ? 1 : 0) << y;
  }
  // Option items set their own value; hot spots store theirs, also a pointer.
  Restart_View_Areas();
  Host_Reset_State();
  const int slot = Open_Area();
  Add_Option_Item_to_Area(slot, 100, 30, "A", 0x1003, BLACK_CI, 1, &option, &on);
  Add_Option_Item_to_Area(slot, 100, 50, "B", 0x1003, BLACK_CI, 2, &option, &on);
  Add_Hot_Spot_to_Area(slot, 200, 100, 260, 130, 7, &target);
  static int record = 42;
  void* picked = nullptr;
  Add_Hot_Spot_to_Area(slot, 300, 100, 360, 130, &record, &picked);
  Show_View_Area(slot);
  Host_Push_Click(SX(85), SY(45));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(option, 2);
  Host_Push_Click(SX(260), SY(130));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(target, 7);
  Host_Push_Click(SX(330), SY(110));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(picked, &record);
}

TEST_F(ViewAreaEvents, SelectedTextIsResetByAnyClick) {
  const int slot = Open_Area();
  int target = 0;
  Add_Selectable_Text_to_Area(slot, 50, 40, "eins", 0x1003, BLACK_CI, 0, 12, 1, &target);
  Add_Selectable_Text_to_Area(slot, 50, 60, "zwei", 0x1003, BLACK_CI, 0, 12, 2, &target);
  Show_View_Area(slot);
  Host_Push_Click(SX(55), SY(58));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(target, 2);
  Host_Push_Click(SX(400), SY(300));  // on nothing
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(target, 0);
  Host_Push_Click(SX(400), SY(300));  // nothing was selected
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
}

TEST_F(ViewAreaEvents, NumericFieldEditsAndTabMovesToTheNextEditableField) {
  const int slot = Open_Area();
  int on = 1, off = 0, check = 0;
  double a = 1.5, skipped = 9.0, b = 2.0;
  Add_Float_Field_to_Area(slot, 60, 30, &a, "%8.3f", 0x1003, BLACK_CI, &on);
  Set_Value_Callback_to_Last_Item(slot, Record_Real);
  Add_Check_Item_to_Area(slot, 60, 60, "dazwischen", 0x1003, BLACK_CI, &check, &on);
  Add_Float_Field_to_Area(slot, 60, 90, &skipped, "%8.3f", 0x1003, BLACK_CI, &off);
  Add_Float_Field_to_Area(slot, 60, 120, &b, "%8.3f", 0x1003, BLACK_CI, &on);
  Show_View_Area(slot);
  real_calls.clear();
  Host_Push_Click(SX(64), SY(25));
  Host_Push_Keys("3,25");
  Host_Push_Key(9);  // Tab: go on
  Host_Push_Keys("4.5");
  Host_Push_Key(13);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_DOUBLE_EQ(a, 3.25);
  EXPECT_DOUBLE_EQ(skipped, 9.0);
  EXPECT_DOUBLE_EQ(b, 4.5);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(real_calls, (std::vector<double>{3.25}));
  EXPECT_EQ(Host_Events_Pending(), 0);
}

// Shift+Tab went on to the next field like Tab; it goes back to the
// previous live field.  A press on another field while one is edited ended
// the edit and was lost; it ends the edit and edits the field it hits.
// Fields a (y 30), a switched-off one (y 90) and b (y 120); key 271 is
// Shift+Tab.
TEST_F(ViewAreaEvents, ShiftTabGoesBackAndAPressOnAnotherFieldEditsThatField) {
  const struct {
    const char* what;
    std::function<void()> script;
    int events;  // Handle_View_Area_Event calls the script takes
    double a, b;
  } cases[] = {
      {"Shift+Tab from b, over the switched-off field",
       [] {
         Host_Push_Click(SX(64), SY(115));
         Host_Push_Key(HOST_KEY_SHIFT_TAB);
         Host_Push_Keys("7");
         Host_Push_Key(13);
       },
       1, 7, 2},
      {"Tab, then Shift+Tab back",
       [] {
         Host_Push_Click(SX(64), SY(25));
         Host_Push_Key(9);
         Host_Push_Key(HOST_KEY_SHIFT_TAB);
         Host_Push_Keys("6");
         Host_Push_Key(13);
       },
       1, 6, 2},
      {"Shift+Tab from the first field ends the edit",
       [] {
         Host_Push_Click(SX(64), SY(25));
         Host_Push_Keys("5");
         Host_Push_Key(HOST_KEY_SHIFT_TAB);
       },
       1, 5, 2},
      {"a press on b while a is edited",
       [] {
         Host_Push_Click(SX(64), SY(25));
         Host_Push_Keys("3");
         Host_Push_Click(SX(64), SY(115));
         Host_Push_Keys("4");
         Host_Push_Key(13);
       },
       2, 3, 4},
      {"a press on a while b is edited after a Tab",
       [] {
         Host_Push_Click(SX(64), SY(25));
         Host_Push_Key(9);
         Host_Push_Click(SX(64), SY(25));
         Host_Push_Keys("8");
         Host_Push_Key(13);
       },
       2, 8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    int on = 1, off = 0;
    double a = 1.5, skipped = 9.0, b = 2.0;
    Add_Float_Field_to_Area(slot, 60, 30, &a, "%8.3f", 0x1003, BLACK_CI, &on);
    Add_Float_Field_to_Area(slot, 60, 90, &skipped, "%8.3f", 0x1003, BLACK_CI, &off);
    Add_Float_Field_to_Area(slot, 60, 120, &b, "%8.3f", 0x1003, BLACK_CI, &on);
    Show_View_Area(slot);
    c.script();
    for (int i = 0; i < c.events; ++i) EXPECT_EQ(Handle_View_Area_Event(slot), 1);
    EXPECT_DOUBLE_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(skipped, 9.0);
    EXPECT_EQ(Host_Events_Pending(), 0);
  }
}

// A choice list reached by Shift+Tab and left by Enter in its popup goes
// on to the next field: the key that moved back was its editor's, not the
// popup's.  Fields a (y 30), the list (y 70) and b (y 120).
TEST_F(ViewAreaEvents, APopupLeftWithEnterGoesOnAfterAShiftTabLedToIt) {
  const int slot = Open_Area();
  int on = 1, index = 0;
  double a = 1.0, b = 2.0;
  const ViewAreaChoiceEntry entries[2] = {{BLACK_CI, "eins"}, {BLACK_CI, "zwei"}};
  Add_Float_Field_to_Area(slot, 60, 30, &a, "%8.3f", 0x1003, BLACK_CI, &on);
  Add_Choice_List_to_Area(slot, 60, 70, entries, 0x1003, 10, 2, &index, &on);
  Add_Float_Field_to_Area(slot, 60, 120, &b, "%8.3f", 0x1003, BLACK_CI, &on);
  Show_View_Area(slot);
  Host_Push_Click(SX(64), SY(115));
  Host_Push_Key(HOST_KEY_SHIFT_TAB);
  Host_Push_Key(336);  // the popup's second entry
  Host_Push_Key(13);
  Host_Push_Keys("9");
  Host_Push_Key(13);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(b, 9.0);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

// A text field edits its buffer, whose blanks pad it to the field's
// capacity.  The padding was edited as text: End went behind it, and what
// was typed there was dropped without a word, since the text was full.  The
// field's text is its value without the padding, and it is written back
// padded, so that the field keeps its capacity (here 12) at the next build.
TEST_F(ViewAreaEvents, ATextFieldEditsItsValueWithoutThePaddingAndKeepsItsCapacity) {
  const struct {
    const char* what;
    std::vector<int> keys;
    const char* typed;  // after the keys
    const char* kept;
  } cases[] = {
      {"End, then typed", {335}, "x", "Lk 1x       "},
      {"Home, then typed", {327}, "A", "ALk 1       "},
      {"typed over the old text", {}, "Neu", "Neu         "},
      {"typed at the end beyond the capacity", {335}, "123456789", "Lk 112345678"},
      {"the old text deleted", {8}, "", "            "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    int on = 1;
    char name[13] = "Lk 1        ";
    Add_Text_Field_to_Area(slot, 60, 30, name, 0x1003, BLACK_CI, &on);
    Show_View_Area(slot);
    Host_Push_Click(SX(64), SY(25));
    for (int key : c.keys) Host_Push_Key(key);
    Host_Push_Keys(c.typed);
    Host_Push_Key(13);
    EXPECT_EQ(Handle_View_Area_Event(slot), 1);
    EXPECT_EQ(std::string(name), c.kept);
  }
}

TEST_F(ViewAreaEvents, NextFieldIsScrolledIntoView) {
  const int slot = Open_Area(0, 1);
  int on = 1;
  double a = 1.0, b = 2.0;
  char name[9] = "Knoten  ";
  Add_Float_Field_to_Area(slot, 60, 30, &a, "%8.3f", 0x1003, BLACK_CI, &on);
  Add_Text_Field_to_Area(slot, 60, 1000, name, 0x1003, BLACK_CI, &on);
  Add_Float_Field_to_Area(slot, 60, 1040, &b, "%8.3f", 0x1003, BLACK_CI, &on);
  Show_View_Area(slot);
  Host_Push_Click(SX(64), SY(25));
  Host_Push_Key(9);
  Host_Push_Keys("K7");
  Host_Push_Key(13);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_STREQ(name, "K7      ");  // padded to the field's 8 characters
  // Below the window: ny = Y0 + y0 + 5 - Y1 = 40 + 1000 + 5 - 440.
  int x = -1, y = -1;
  Get_View_Area_Scroll_Position(slot, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 605);
}

// A page that places items by the part of it in view is built again for
// the position a Tab scrolls it to before the field there is edited: the
// event ends with the area scrolled (as in the test above: 605) and the
// text field's value untouched, and the next event of the area edits that
// field of the new build without waiting, with the keys typed meanwhile.
// A new build without the field (here, with it switched off) ends the
// editing, and the keys stay for the sheet.
TEST_F(ViewAreaEvents, AnAreaThatReturnsOnScrollingGoesOnEditingInItsNextBuild) {
  for (const int field_on : {1, 0}) {
    SCOPED_TRACE(field_on ? "the field built again" : "the field switched off");
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area(0, 1);
    Set_View_Area_Scroll_Return(slot, 1);
    int on = 1;
    double a = 1.0, b = 2.0;
    char name[9] = "Knoten  ";
    auto build = [&](int* name_on) {
      Clear_View_Area(slot);
      Add_Float_Field_to_Area(slot, 60, 30, &a, "%8.3f", 0x1003, BLACK_CI, &on);
      Add_Text_Field_to_Area(slot, 60, 1000, name, 0x1003, BLACK_CI, name_on);
      Add_Float_Field_to_Area(slot, 60, 1040, &b, "%8.3f", 0x1003, BLACK_CI, &on);
      Show_View_Area(slot);
    };
    build(&on);
    Host_Push_Click(SX(64), SY(25));
    Host_Push_Keys("3");
    Host_Push_Key(9);
    Host_Push_Keys("K7");
    Host_Push_Key(13);
    EXPECT_EQ(View_Area_Edit_Goes_On(slot), 0);
    EXPECT_EQ(Handle_View_Area_Event(slot), 1);
    EXPECT_DOUBLE_EQ(a, 3.0);
    EXPECT_STREQ(name, "Knoten  ");
    int x = -1, y = -1;
    Get_View_Area_Scroll_Position(slot, &x, &y);
    EXPECT_EQ(y, 605);
    EXPECT_EQ(View_Area_Edit_Goes_On(slot), 1);
    int field = field_on;
    build(&field);
    EXPECT_EQ(Handle_View_Area_Event(slot), field_on);
    EXPECT_EQ(View_Area_Edit_Goes_On(slot), 0);
    EXPECT_STREQ(name, field_on ? "K7      " : "Knoten  ");
    EXPECT_EQ(Host_Events_Pending(), field_on ? 0 : 3);
    Get_View_Area_Scroll_Position(slot, &x, &y);
    EXPECT_EQ(y, 605);
  }
}

TEST_F(ViewAreaEvents, ShortKeysComeFromTheUserSettings) {
  struct Case {
    const char* name;
    const char* settings;
    int key;
    bool bind;
    int result, target;
    bool key_left;
  };
  const Case cases[] = {
      {"Esc bound", "UseSheetBreakShortKey=1\n", 27, true, 1, 5, false},
      {"Esc unbound", "UseSheetBreakShortKey=1\n", 27, false, 0, 0, true},
      {"Esc switched off", "UseSheetBreakShortKey=0\nUseSheetOkShortKey=1\n", 27, true, 0, 0, true},
      {"Esc setting not a number", "UseSheetBreakShortKey=ja\n", 27, true, 0, 0, true},
      {"Esc setting beyond int", "UseSheetBreakShortKey=4294967297\n", 27, true, 0, 0, true},  // 2^32 + 1
      {"Enter", "UseSheetOkShortKey=1\n", 13, true, 1, 6, false},
      {"F1 is 315", "UseSheetHelpShortKey=1\n", 315, true, 1, 7, false},
      {"another key", "UseSheetBreakShortKey=1\n", 'a', true, 0, 0, true},
  };
  for (const Case& c : cases) {
    Restart_View_Areas();
    Host_Reset_State();
    Settings(c.settings);
    const int slot = Open_Area();
    int target = 0;
    if (c.bind) {
      Set_View_Area_Break_Key_Target(slot, 5, &target);
      Set_View_Area_Ok_Key_Target(slot, 6, &target);
      Set_View_Area_Help_Key_Target(slot, 7, &target);
    }
    Show_View_Area(slot);
    Host_Push_Mouse_Move(SX(100), SY(100));
    Host_Push_Key(c.key);
    EXPECT_EQ(Handle_View_Area_Event(slot), c.result) << c.name;
    EXPECT_EQ(target, c.target) << c.name;
    EXPECT_EQ(hitkey() == c.key, c.key_left) << c.name;
  }
}

TEST_F(ViewAreaEvents, ToolTipAppearsWhileHoveringAHotSpot) {
  const int slot = Open_Area();
  int target = 0;
  Add_Hot_Spot_to_Area(slot, 100, 100, 150, 130, 3, &target);
  Set_Hot_Spot_Cursor(slot, 18);
  Set_Hot_Spot_Tooltip(slot, "Hinweis", 0x1000, BLACK_CI, 0);
  Show_View_Area(slot);
  // The tool tip's box starts at the mouse, 20 px lower: (140, 170).
  Sample_At_Ticks({{142, 172}});
  Host_Push_Mouse_Move(SX(120), SY(110));
  Host_Push_Tick();
  Host_Push_Mouse_Move(SX(300), SY(300));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);  // the source ran dry: the mouse left
  EXPECT_EQ(samples, std::vector<int>{0xFFFFFF});  // the tool tip's white
  EXPECT_EQ(Pixel(142, 172), 0xFFFBF0);   // taken away again
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_EQ(target, 0);
}

TEST_F(ViewAreaEvents, ToolTipNearTheCornerEndsBeforeTheScreenEdges) {
  Pop_RFont(0x1000);
  const int w = Get_Text_Pixel_Width("zwei Zeilen"), line = RFONT_HEIGHT;
  Push_RFont();
  M_XPOS = 630;
  M_YPOS = 470;
  Show_Tool_Tip("eins\nzwei Zeilen", 1);
  // right = 640 - 9, left = right - (w + 10); bottom = 480 - 9, top = bottom - (2 lines + 5).
  EXPECT_EQ(Pixel(631, 471), 0x000000);
  EXPECT_EQ(Pixel(631 - (w + 10), 471 - (2 * line + 5)), 0x000000);
  EXPECT_EQ(Pixel(629, 469), 0xFFFFFF);
  EXPECT_EQ(Pixel(632, 472), 0xFFFFFF);  // the screen's own white, untouched
  Show_Tool_Tip("eins\nzwei Zeilen", 0);
  EXPECT_EQ(Pixel(631, 471), 0xFFFFFF);
}

TEST_F(ViewAreaEvents, BitmapButtonShowsHoverAndPressedImagesAndStoresItsId) {
  const int slot = Open_Area();
  const std::string strip = Strip("knopf.bmp", 20, 20, 1, {0x808080, 0x00C000, 0xFFFF00, 0xFF0000});
  int on = 1, clicked = 0;
  Add_Bitmap_Button_to_Area(slot, 100, 100, 20, 20, strip.c_str(), 0, 15, 18, "Knopf", 4, &clicked, &on);
  Show_View_Area(slot);
  EXPECT_EQ(Pixel(SX(110), SY(110)), 0x00C000);  // normal
  Sample_At_Ticks({{SX(110), SY(110)}});
  Host_Push_Mouse_Move(SX(110), SY(110));
  Host_Push_Tick();
  Host_Push_Mouse_Button(1, 1, SX(110), SY(110));
  Host_Push_Tick();
  Host_Push_Mouse_Button(1, 0, SX(110), SY(110));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(clicked, 4);
  EXPECT_EQ(samples, (std::vector<int>{0xFFFF00, 0xFF0000}));  // hover, pressed
  EXPECT_EQ(Pixel(SX(110), SY(110)), 0x00C000);
  on = 0;  // disabled buttons are not hit
  clicked = 0;
  Host_Push_Click(SX(110), SY(110));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(clicked, 0);
}

TEST_F(ViewAreaEvents, TrackingReturnsAtOnceWhileItsFlagIsSet) {
  const int slot = Open_Area();
  int flag = 1;
  Set_View_Area_Tracking_Flag(slot, &flag);
  Show_View_Area(slot);
  Host_Push_Mouse_Move(SX(50), SY(50));
  Track_View_Area(slot);
  EXPECT_EQ(Host_Events_Pending(), 1);  // nothing was taken
  flag = 0;
  Host_Push_Tick();  // a timed wait of the tracking loop ends at a tick
  Host_Push_Key('x');
  Set_View_Area_Key_Return(slot, 1);
  Track_View_Area(slot);
  EXPECT_EQ(hitkey(), 'x');
}

TEST_F(ViewAreaEvents, PageLoopRebuildsTheAreaAfterEveryEventOfAMovedSheet) {
  Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Seite", 10, 1);
  const int escape = Add_Escape_Area_to_PS(60, 100, 440, 390, 1, 100);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_Windows_Break_Button(2);
  const int slot = Create_Scrollable_View_Area(60, 100, 440, 390, 0, 1);
  Activate_Prop_Sheet();
  int on = 1, value = 0, passes = 0, changes = 0;
  // The user drags the sheet 30 px right and 20 px down by its title bar,
  // then clicks the check box at its new place and closes the window.
  Host_Push_Mouse_Move(100, 60);
  Host_Push_Mouse_Button(1, 1, 100, 60);
  Host_Push_Mouse_Move(130, 80);
  Host_Push_Mouse_Button(1, 0, 130, 80);
  Host_Push_Mouse_Move(60 + 30 + 100, 100 + 20 + 100);
  Host_Push_Click(60 + 30 + 25, 100 + 20 + 28);
  Host_Push_Close();
  for (;;) {
    ++passes;
    Clear_View_Area(slot);
    Add_Check_Item_to_Area(slot, 40, 30, value ? "an" : "aus", 0x1003, BLACK_CI, &value, &on);
    Show_View_Area(slot);
    const int code = Edit_Prop_Sheet();
    if (code == 2) break;
    if (code == 100) changes += Handle_View_Area_Event(slot);
  }
  EXPECT_EQ(value, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(passes, 2);
  int x = 0, y = 0;
  Get_View_Area_Screen_Origin(slot, &x, &y);
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 120);
  Delete_View_Area(slot);
  Undefine_Prop_Sheet();
}
