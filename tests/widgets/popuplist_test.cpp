// Popup lists of choice and drop-down items: placement below or above the
// field, the scroll bar, keys, wheel and clicks, sampled while they are open.
#include <string>
#include <vector>

#include "widgets/widgettest.h"

namespace {

using PopupLists = ViewAreaTest;

const int kPopupBackground = 0xEBFFFF;  // 235/255/255
const int kTrack = 0xC9EDED;            // 201/237/237
const int kHighlight = 0x005096;        // 0/80/150

std::vector<int> index_calls;
void Record_Index(int v) { index_calls.push_back(v); }

// n entries "Eintrag k" in black.
std::vector<ViewAreaChoiceEntry> Entries(int n) {
  static std::vector<std::string> texts;
  texts.clear();
  for (int i = 0; i < n; ++i) texts.push_back("Eintrag " + std::to_string(i));
  std::vector<ViewAreaChoiceEntry> entries;
  for (const std::string& t : texts) entries.push_back({0, t.c_str()});
  return entries;
}

}  // namespace

// A choice of 10 characters (80 px) at content (60, y): the popup's left is
// the screen anchor 80 - 7 = 73, its width 80 + 32 = 112, right 185.
TEST_F(PopupLists, ChoicePopupIsPlacedBelowOrAboveWithAScrollBarWhenNeeded) {
  struct Case {
    const char* name;
    int n, index, y;
    std::vector<std::pair<int, int>> points;
    std::vector<int> expected;
  };
  const Case cases[] = {
      // Field at screen y 240: 3 rows need 3 x 13 + 6 = 45 < 240 - 30, so the
      // popup drops below at 245 (bottom 290) and has no scroll bar.
      {"three below", 3, 0, 200, {{175, 288}, {176, 265}, {175, 200}}, {kPopupBackground, kPopupBackground, 0xFFFBF0}},
      // At screen y 420 only 60 px are below: above at 420 - 45 - 13 = 362.
      {"three above", 3, 0, 380, {{175, 405}, {175, 360}}, {kPopupBackground, 0xFFFBF0}},
      // 60 rows fit on neither side: (240 - 48) / 13 = 14 rows below at 245,
      // height 188; the track runs from 261 to 417; the thumb is
      // 14 x 156 / 60 = 36 px high from 261.
      {"sixty with a bar", 60, 0, 200, {{176, 320}, {176, 297}}, {kTrack, 0}},
      // 1000 rows: 14 x 156 / 1000 = 2, so the thumb keeps 6 px: 261 to 267.
      {"thumb at least 6 px", 1000, 0, 200, {{176, 261}, {176, 264}, {176, 267}, {176, 270}},
       {0, kPopupBackground, 0, kTrack}},
  };
  for (const Case& c : cases) {
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    int on = 1, index = c.index;
    const std::vector<ViewAreaChoiceEntry> entries = Entries(c.n);
    Add_Choice_List_to_Area(slot, 60, c.y, entries.data(), 0x1003, 10, c.n, &index, &on);
    Show_View_Area(slot);
    Sample_At_Ticks(c.points);
    Host_Push_Click(SX(64), SY(c.y) - 4);
    Host_Push_Tick();
    Host_Push_Key(27);
    EXPECT_EQ(Handle_View_Area_Event(slot), 1) << c.name;
    EXPECT_EQ(samples, c.expected) << c.name;
    EXPECT_EQ(index, c.index) << c.name;  // Esc changes nothing
    EXPECT_EQ(Pixel(175, c.y == 200 ? 288 : 405), 0xFFFBF0) << c.name;  // the screen is back
  }
}

TEST_F(PopupLists, KeysMoveTheHighlightAndEnterChoosesAndGoesOn) {
  struct Case {
    const char* name;
    int index;
    std::vector<int> keys;
    int chosen, result;
  };
  const Case cases[] = {
      {"two down, Enter", 1, {336, 336, 13}, 3, 1},
      {"down on the last entry stays", 3, {336, 336, 13}, 4, 1},
      {"up on the first entry stays", 0, {328, 13}, 0, 1},
      {"any other key closes unchanged", 2, {336, 'x'}, 2, 0},
  };
  for (const Case& c : cases) {
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    int on = 1, index = c.index, next_index = 0;
    const std::vector<ViewAreaChoiceEntry> entries = Entries(5);
    Add_Choice_List_to_Area(slot, 60, 100, entries.data(), 0x1003, 10, 5, &index, &on);
    Set_Value_Callback_to_Last_Item(slot, Record_Index);
    Add_Choice_List_to_Area(slot, 60, 140, entries.data(), 0x1003, 10, 5, &next_index, &on);
    Show_View_Area(slot);
    index_calls.clear();
    Host_Push_Click(SX(64), SY(96));
    for (int key : c.keys) Host_Push_Key(key);
    // Enter goes on to the next field, whose popup the Esc closes.
    if (c.result) Host_Push_Key(27);
    EXPECT_EQ(Handle_View_Area_Event(slot), 1) << c.name;
    EXPECT_EQ(index, c.chosen) << c.name;
    EXPECT_EQ(index_calls, std::vector<int>{c.chosen}) << c.name;
    EXPECT_EQ(Host_Events_Pending(), 0) << c.name;
  }
}

TEST_F(PopupLists, WheelScrollsTheRowsAndAClickChoosesWithoutGoingOn) {
  const int slot = Open_Area();
  int on = 1, index = 0, next_index = 0;
  const std::vector<ViewAreaChoiceEntry> entries = Entries(60);
  Add_Choice_List_to_Area(slot, 60, 200, entries.data(), 0x1003, 10, 60, &index, &on);
  Add_Choice_List_to_Area(slot, 60, 240, entries.data(), 0x1003, 10, 60, &next_index, &on);
  Show_View_Area(slot);
  Host_Push_Click(SX(64), SY(196));
  for (int i = 0; i < 5; ++i) Host_Push_Wheel(-1);  // five rows down
  Host_Push_Wheel(1);                               // one back up
  // The first visible row is now entry 4: row = (251 - 245 - 2) / 13 + 4.
  Host_Push_Click(129, 251);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(next_index, 0);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

TEST_F(PopupLists, ScrollBarArrowsAndTrackMoveTheRows) {
  const int slot = Open_Area();
  int on = 1, index = 0;
  const std::vector<ViewAreaChoiceEntry> entries = Entries(60);
  Add_Choice_List_to_Area(slot, 60, 200, entries.data(), 0x1003, 10, 60, &index, &on);
  Show_View_Area(slot);
  // Rows 14 from 245, bottom 433: down arrow box from 418 to 430; the track
  // below the thumb jumps to the last page (first row 60 - 14 = 46).
  Host_Push_Click(SX(64), SY(196));
  Host_Push_Click(176, 400);
  Host_Push_Click(129, 251);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(index, 46);
  // The down arrow moves one row per step: two clicks, first row 2.
  Host_Push_Click(SX(64), SY(196));
  Host_Push_Click(176, 425);
  Host_Push_Click(176, 425);
  Host_Push_Click(129, 251);
  index = 0;
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(index, 2);
}

TEST_F(PopupLists, DropDownListShowsStripRowsAndChoosesOne) {
  // Entry i is row i of the strip: column 0 red, green, blue by row; column 1 grey.
  const uint32_t colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  std::vector<uint32_t> px;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 80; ++x) px.push_back(x < 40 ? colours[y / 16] : 0x808080);
  const std::string strip = dram.File("liste.bmp");
  Write_BMP(strip, 80, 48, px);
  const int slot = Open_Area();
  int on = 1, index = 0;
  Add_List_Box_to_Area(slot, 100, 50, strip.c_str(), 40, 16, 3, 0, &index, &on);
  Set_Value_Callback_to_Last_Item(slot, Record_Index);
  Show_View_Area(slot);
  EXPECT_EQ(Pixel(SX(110), SY(60)), 0xFF0000);  // the current entry in the field
  // Box 40 + 20 wide, 16 + 6 high; rows of 16 + 4 px; 3 x 20 + 6 = 66 fits
  // below the field (top 90): the popup's top is 90 + 22 = 112, left 120.
  Sample_At_Ticks({{128, 118}, {128, 138}, {122, 114}});
  index_calls.clear();
  Host_Push_Click(SX(110), SY(55));
  Host_Push_Tick();
  Host_Push_Key(336);
  Host_Push_Key(13);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(samples, (std::vector<int>{0xFF0000, 0x00FF00, kHighlight}));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(index_calls, std::vector<int>{1});
  EXPECT_EQ(Pixel(SX(110), SY(60)), 0x00FF00);
  on = 0;  // disabled: the second column, and no popup
  Redraw_View_Area(slot);
  EXPECT_EQ(Pixel(SX(110), SY(60)), 0x808080);
  Host_Push_Click(SX(110), SY(55));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
}

// A press outside an open choice popup closed it and was lost: the popup
// kept the mouse inside itself, so that the press fell on its nearest edge
// and chose the entry there.  It closes the popup unchanged and acts where
// it was made.  The list (5 entries, current 2) at content (60, 100) opens
// its popup from (73, 145) to (185, 216); a second list at (300, 100), a
// check box at (60, 250) and a number at (60, 300) lie in the same area,
// and a sheet button with the code 7 below the area at (30, 450).
TEST_F(PopupLists, APressOutsideThePopupClosesItAndActsWhereItWasMade) {
  const struct {
    const char* what;
    std::function<void()> press;  // after the list's popup opened
    int events;                   // Handle_View_Area_Event calls it takes
    int sheet_code;               // what Edit_Prop_Sheet returns then (0: not asked)
    int second, check;
    double number;
  } cases[] = {
      {"on a number field: it is edited",
       [] {
         Host_Push_Click(SX(64), SY(295));
         Host_Push_Keys("7");
         Host_Push_Key(13);
       },
       2, 0, 0, 0, 7},
      // The second popup opens from (313, 145); its row 3 is at y 145 + 2 + 39.
      {"on another list: its popup opens", [] { Host_Push_Click(SX(304), SY(96)); Host_Push_Click(330, 191); },
       2, 0, 3, 0, 1.5},
      {"on a check box: it is ticked", [] { Host_Push_Click(SX(64), SY(246)); }, 2, 0, 0, 1, 1.5},
      {"on a button of the sheet: it is pressed", [] { Host_Push_Click(40, 460); }, 1, 7, 0, 0, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_View_Areas();
    Host_Reset_State();
    const int slot = Open_Area();
    Add_Single_Button_to_PS(30, 450, 1, 7, 0, SYMBOLIC_OK_RASTER, nullptr);
    int on = 1, index = 2, second = 0, check = 0;
    double number = 1.5;
    const std::vector<ViewAreaChoiceEntry> entries = Entries(5);
    Add_Choice_List_to_Area(slot, 60, 100, entries.data(), 0x1003, 10, 5, &index, &on);
    Add_Choice_List_to_Area(slot, 300, 100, entries.data(), 0x1003, 10, 5, &second, &on);
    Add_Check_Item_to_Area(slot, 60, 250, "Haken", 0x1003, BLACK_CI, &check, &on);
    Add_Float_Field_to_Area(slot, 60, 300, &number, "%8.3f", 0x1003, BLACK_CI, &on);
    Show_View_Area(slot);
    Host_Push_Click(SX(64), SY(96));
    c.press();
    for (int i = 0; i < c.events; ++i) EXPECT_EQ(Handle_View_Area_Event(slot), 1) << i;
    if (c.sheet_code) {
      EXPECT_EQ(Edit_Prop_Sheet(), c.sheet_code);
    }
    EXPECT_EQ(Host_Events_Pending(), 0);
    EXPECT_EQ(index, 2);  // unchanged
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(check, c.check);
    EXPECT_DOUBLE_EQ(number, c.number);
  }
}
