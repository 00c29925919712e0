// The print control sheet driven headless through the scripted event
// source: the detailed load combination split for editing and stored back,
// the tolerance field's range, the remark editor with its 4-character
// rule, the breaking of long remark lines and their count on the page, the
// page's items by the record, the remembered place and batch runs without
// any sheet.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/oliprops.h"
#include "widgets/sketchpal.h"
#include "widgets/usercomment.h"
#include "widgets/widgettest.h"

namespace {

// The sheet of 369 x 606 pixels centred on the 1024 x 768 screen:
// (328, 81)-(696, 686); its OK button's picture lies at (648, 650) and is
// 32 x 24 pixels with its frame.
constexpr int kSheetX = 328, kSheetY = 81;
constexpr int kOkX = 648 + 16, kOkY = 650 + 12;

class PrintControlDialog : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Host_Set_Screen_Size(1024, 768);
    Init_Sketch_Palette();
    Restart_Print_Control_Dialog();
    Restart_User_Comment();
    Batch_Mode_Flag = 0;
    Init_Print_Control(&record);
  }
  void TearDown() override {
    Init_Print_Control(&record);
    Restart_Print_Control_Dialog();
    Restart_User_Comment();
    Batch_Mode_Flag = 0;
    ViewAreaTest::TearDown();
  }

  // Opens the sheet and runs the user's actions one at a time while the
  // sheets wait, each at a tick that the one before queued after its own
  // events.
  void Run(std::vector<std::function<void()>> list) {
    actions.assign(list.begin(), list.end());
    On_Tick([this] {
      if (actions.empty()) return;
      const std::function<void()> action = actions.front();
      actions.pop_front();
      action();
      if (!actions.empty()) Host_Push_Tick();
    });
    Host_Push_Tick();
    EXPECT_EQ(Edit_Print_Control(&record), 0);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(View_Area_Record(kPage), nullptr);  // the sheet removed its area
  }

  // The screen point of a content point of an open sheet's area.
  static std::pair<int, int> Screen(int slot, int x, int y) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(slot, &ox, &oy);
    Get_View_Area_Scroll_Position(slot, &sx, &sy);
    return {ox + x - sx, oy + y - sy};
  }
  static const ViewAreaItem* Item(const std::string& text) {
    for (const ViewAreaItem* it : Area_Items(kPage))
      if (it->text && text == it->text) return it;
    return nullptr;
  }
  static const ViewAreaItem* Field(const double* value) {
    for (const ViewAreaItem* it : Area_Items(kPage, VA_FLOAT_FIELD))
      if (it->real_value == value) return it;
    return nullptr;
  }
  // The number field beside the option of the numbered combination.
  static const ViewAreaItem* Detail_Field() {
    const ViewAreaItem* option = Item("Lastkombination detailliert: Nr.");
    for (const ViewAreaItem* it : Area_Items(kPage, VA_FLOAT_FIELD))
      if (option && it->y0 == option->y0) return it;
    return nullptr;
  }
  // A click on the start of an item's text (or number).
  static void Click(const ViewAreaItem* it) {
    ASSERT_NE(it, nullptr);
    const auto p = Screen(kPage, it->x0 + 3, it->y0 - 4);
    Host_Push_Click(p.first, p.second);
  }
  static void Type_Into(const double* value, const char* text) {
    Click(Field(value));
    Host_Push_Keys(text);
    Host_Push_Key(13);
  }
  // The text of the selected detail option on the page, "" for none.
  static std::string Selected_Detail() {
    for (const char* text : {"maßgebende Lastkombination detailliert"_cp, "Lastkombination detailliert: Nr.",
                             "keine detaillierte Ausgabe"})
      if (const ViewAreaItem* it = Item(text); it && *it->int_value == it->aux) return text;
    return "";
  }

  static constexpr int kPage = 0;  // the sheet's area takes the first slot
  PrintControlRecord record{};
  std::deque<std::function<void()>> actions;
  ScopedEnv data_env{"DATA", HP_EXEC_DIR};
  ScopedEnv exec_env{"EXEC", HP_EXEC_DIR};
};

}  // namespace

TEST_F(PrintControlDialog, DetailedCombinationIsSplitForEditingAndStoredBack) {
  const std::string governing = "maßgebende Lastkombination detailliert"_cp;
  const std::string numbered = "Lastkombination detailliert: Nr.";
  const std::string none = "keine detaillierte Ausgabe";
  const struct {
    const char* what;
    int stored;
    std::string opened;    // the option the sheet opens with
    double number;         // and the number it shows, kept for the run
    std::string chosen;    // "" none
    const char* typed;     // into the number field, null none
    bool ok;               // left by OK, else by Esc
    int result;
  } cases[] = {
      {"-3, the governing one chosen", -3, numbered, 3, governing, nullptr, true, 1},
      {"none chosen, left by cancel", 1, governing, 3, none, nullptr, false, 0},
      {"number 5 chosen", 0, none, 3, numbered, "5", false, -5},
      {"number 0 typed becomes 1", -3, numbered, 3, "", "0", true, -1},
      {"number 2.4 shown and stored as 2", -3, numbered, 3, "", "2.4", true, -2},
  };
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    record.detailedCase = c.stored;
    std::string opened;
    double number = -1;
    int number_enabled = -1;
    std::vector<std::function<void()>> list;
    list.push_back([&] {
      opened = Selected_Detail();
      ASSERT_NE(Detail_Field(), nullptr);
      number = *Detail_Field()->real_value;
      number_enabled = Is_View_Area_Item_Enabled(Detail_Field());
      if (!c.chosen.empty()) Click(Item(c.chosen));
    });
    if (c.typed) list.push_back([&] { Type_Into(Detail_Field()->real_value, c.typed); });
    list.push_back([&] {
      if (c.ok)
        Host_Push_Click(kOkX, kOkY);
      else
        Host_Push_Key(27);
    });
    Run(list);
    EXPECT_EQ(opened, c.opened) << c.what;
    EXPECT_EQ(number, c.number) << c.what;
    EXPECT_EQ(number_enabled, c.opened == numbered) << c.what;
    EXPECT_EQ(record.detailedCase, c.result) << c.what;
  }
}

TEST_F(PrintControlDialog, ToleranceTypedIsKeptBetween0And10) {
  const struct {
    const char* typed;
    double kept;
  } cases[] = {{"12", 10}, {"-1", 0}, {"2.5", 2.5}};
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    Run({[&] { Type_Into(&record.tolerance, c.typed); }, [] { Host_Push_Key(27); }});
    EXPECT_EQ(record.tolerance, c.kept) << c.typed;
  }
}

// The scale 1 : n is kept between 0 (automatic) and 1000, so that the
// saved file reads back and the drawing's label stays short.
TEST_F(PrintControlDialog, ScaleTypedIsKeptBetween0And1000) {
  const struct {
    const char* typed;
    double kept;
  } cases[] = {{"1e300", 1000}, {"1000.5", 1000}, {"1000", 1000}, {"25", 25}, {"-3", 0}};
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    Run({[&] { Type_Into(&record.scale, c.typed); }, [] { Host_Push_Key(27); }});
    EXPECT_EQ(record.scale, c.kept) << c.typed;
  }
}

TEST_F(PrintControlDialog, ChecksAndOptionsChangeTheRecordDirectly) {
  record.graphic = 0;
  record.noNumbering = 0;
  bool scale_before = true, scale_after = false;
  Run({[&] {
         scale_before = Field(&record.scale) != nullptr;  // no scale while the graphic is off
         Click(Item("Grafik"));
       },
       [&] {
         scale_after = Field(&record.scale) != nullptr;
         Click(Item("Abschnittsnummerierung unterdrücken"_cp));
       },
       [&] { Click(Item("ausführlich"_cp)); },
       [&] { Type_Into(&record.scale, "-50"); },  // below 0 becomes 0
       [] { Host_Push_Key(27); }});
  EXPECT_FALSE(scale_before);
  EXPECT_TRUE(scale_after);
  EXPECT_EQ(record.graphic, 1);
  EXPECT_EQ(record.noNumbering, 1);
  EXPECT_EQ(record.resultMode, PRINT_RESULTS_DETAILED);
  EXPECT_EQ(record.scale, 0.0);
}

// The remark editor opened from the page and left by its close button
// returns the remark unchanged: the 4-character rule alone decides.
TEST_F(PrintControlDialog, RemarkOfFourCharactersIsDroppedAndOfFiveKept) {
  const struct {
    const char* remark;
    const char* kept;  // null: none
  } cases[] = {{"abcd", nullptr}, {"abcde", "abcde"}};
  for (const auto& c : cases) {
    Init_Print_Control(&record);
    record.detailedCase = -3;  // survives the editor's round trip
    Set_Print_Remark(&record, c.remark);
    bool editor_open = false;
    Run({[&] { Click(Item("Vorbemerkungen")); },
         [&] {
           editor_open = View_Area_Record(kPage + 1) != nullptr;
           Host_Push_Close();
         },
         [] { Host_Push_Key(27); }});
    EXPECT_TRUE(editor_open) << c.remark;
    if (c.kept) {
      EXPECT_STREQ(record.remark, c.kept);
    } else {
      EXPECT_EQ(record.remark, nullptr) << c.remark;
    }
    EXPECT_EQ(record.detailedCase, -3) << c.remark;
  }
}

TEST_F(PrintControlDialog, ConfirmedRemarkIsStoredAndCountedOnThePage) {
  Set_Print_Remark(&record, "Hallo Welt\n");
  std::string count_before, count_after;
  const int editor = kPage + 1;
  auto find = [&](int type) -> const ViewAreaItem* {
    for (const ViewAreaItem* it : Area_Items(editor, type))
      if (type != VA_BITMAP_BUTTON || std::string(it->second_text) == "bestätigen"_cp) return it;
    return nullptr;
  };
  Run({[&] {
         count_before = Item("(1 Zeilen)") ? "(1 Zeilen)" : "";
         Click(Item("Vorbemerkungen"));
       },
       [&] {  // in the editor: a new first line, then confirm
         const ViewAreaItem* text = find(VA_MULTI_LINE_EDITOR);
         const ViewAreaItem* ok = find(VA_BITMAP_BUTTON);
         ASSERT_TRUE(text && ok);
         const auto in = Screen(editor, text->x0 + 20, text->y0 + 8);
         const auto beside = Screen(editor, 270, 26);
         const auto button = Screen(editor, (ok->x0 + ok->x1) / 2, (ok->y0 + ok->y1) / 2);
         Host_Push_Mouse_Move(in.first, in.second);
         Host_Push_Click(in.first, in.second);
         Host_Push_Key(327);  // Home
         Host_Push_Keys("Statik");
         Host_Push_Key(13);
         Host_Push_Click(beside.first, beside.second);
         Host_Push_Mouse_Move(button.first, button.second);
         Host_Push_Click(button.first, button.second);
       },
       [&] {
         count_after = Item("(2 Zeilen)") ? "(2 Zeilen)" : "";
         Host_Push_Key(27);
       }});
  EXPECT_EQ(count_before, "(1 Zeilen)");
  EXPECT_EQ(count_after, "(2 Zeilen)");
  EXPECT_STREQ(record.remark, "Statik\nHallo Welt\n");
}

TEST_F(PrintControlDialog, LongRemarkLinesBreakAtTheirLastBlankWithin110Characters) {
  // Words of nine letters and a blank: the blanks stand at 9, 19, 29, ...
  auto words = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string(9, 'a' + i % 26);
    return s;
  };
  const std::string w20 = words(20) + "x";  // 200 characters, blanks at 9 .. 189
  const std::string w30 = words(30);        // 299 characters
  const struct {
    const char* what;
    std::string remark, broken;
    int lines;
  } cases[] = {
      // The last blank at or before the 110th character is the one at 109.
      {"200 characters", w20 + "\n", w20.substr(0, 109) + "\n" + w20.substr(110) + "\n", 2},
      // 299: breaks at 109 and, in the rest from 110, at 219 (its 110th is 219).
      {"299 characters", w30 + "\n",
       w30.substr(0, 109) + "\n" + w30.substr(110, 109) + "\n" + w30.substr(220) + "\n", 3},
      {"exactly 110", std::string(110, 'b') + "\nx\n", std::string(110, 'b') + "\nx\n", 2},
      {"one long word", std::string(150, 'c') + " d\n", std::string(150, 'c') + " d\n", 1},
      {"last line without a line feed", w20, w20, 0},
  };
  const int slot = Open_Area();
  for (const auto& c : cases) {
    Set_Print_Remark(&record, c.remark.c_str());
    EXPECT_EQ(Edit_Print_Remarks(&record), 0) << c.what;  // nothing clicked: no editor
    EXPECT_EQ(record.remark, c.broken) << c.what;
    Build_Print_Control_Sheet(&record, slot);
    const std::string count = "(" + std::to_string(c.lines) + " Zeilen)";
    EXPECT_NE(Area_Text(slot, count), nullptr) << c.what;
  }
}

TEST_F(PrintControlDialog, DetailOptionsShowOnlyForTheTabularResults) {
  const int slot = Open_Area();
  for (int mode = PRINT_RESULTS_MINIMAL; mode <= PRINT_RESULTS_GOVERNING; ++mode) {
    record.resultMode = mode;
    Build_Print_Control_Sheet(&record, slot);
    EXPECT_EQ(Area_Items(slot, VA_OPTION).size(), mode == PRINT_RESULTS_TABULAR ? 8u : 5u) << mode;
    EXPECT_EQ(Area_Items(slot, VA_FLOAT_FIELD).size(), mode == PRINT_RESULTS_TABULAR ? 3u : 2u) << mode;
  }
}

TEST_F(PrintControlDialog, SheetOpensWhereTheUserLeftIt) {
  std::pair<int, int> first, second;
  // Dragged by its title bar 30 pixels right and 20 down.
  Run({[&] {
         first = Screen(kPage, 0, 0);
         Host_Push_Mouse_Move(kSheetX + 100, kSheetY + 10);
         Host_Push_Mouse_Button(1, 1, kSheetX + 100, kSheetY + 10);
         Host_Push_Mouse_Move(kSheetX + 130, kSheetY + 30);
         Host_Push_Mouse_Button(1, 0, kSheetX + 130, kSheetY + 30);
       },
       [] { Host_Push_Key(27); }});
  Run({[&] {
         second = Screen(kPage, 0, 0);
         Host_Push_Key(27);
       }});
  EXPECT_EQ(first, std::make_pair(kSheetX + 10, kSheetY + 34));
  EXPECT_EQ(second, std::make_pair(kSheetX + 40, kSheetY + 54));
}

TEST_F(PrintControlDialog, BatchRunOpensNoSheet) {
  Batch_Mode_Flag = 1;
  record.tolerance = 3;
  Host_Push_Key(27);
  EXPECT_EQ(Edit_Print_Control(&record), 0);
  EXPECT_EQ(Host_Events_Pending(), 1);  // nothing waited for an event
  EXPECT_EQ(View_Area_Record(kPage), nullptr);
  EXPECT_EQ(record.tolerance, 3);
}
