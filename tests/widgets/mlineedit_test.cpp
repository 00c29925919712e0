// The multi-line editor driven by clicks and keys: typing, selection,
// deleting, the clipboard, special characters, word wrap and scrolling.
#include <cstring>
#include <string>
#include <vector>

#include "widgets/mlineedit.h"
#include "widgets/widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace mlineedit_test {

namespace {

class MultiLineEditing : public ViewAreaTest {
 protected:
  // An editor from (10, 10) to (300, 120) over a buffer of the capacity.
  void Open_Editor(const char* text, int capacity, int font = -1) {
    buffer.assign(static_cast<size_t>(capacity) + 1, '\0');
    std::memcpy(buffer.data(), text, std::strlen(text));
    slot = Open_Area();
    Add_Multi_Line_Editor_to_Area(slot, 10, 10, 300, 120, buffer.data(), capacity, BLACK_CI, WHITE_CI, 1, &on);
    if (font >= 0) Set_Editor_Font(slot, font);
    Show_View_Area(slot);
  }
  MultiLineEditor* Editor() { return View_Area_Record(slot)->last->editor; }
  // Clicks into the first line, runs the keys, clicks outside (the button
  // stays down for the page).
  int Edit(const std::vector<int>& keys) {
    while (M_LEFT) Get_Mouse_Event();  // the click that ended the last edit
    Host_Push_Click(SX(20), SY(25));
    for (int key : keys) Host_Push_Key(key);
    Host_Push_Click(SX(400), SY(300));
    return Handle_View_Area_Event(slot);
  }
  std::string Text() const { return buffer.data(); }

  std::vector<char> buffer;
  int slot = -1, on = 1;
};

std::vector<int> Keys(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const int kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kDelete = 339, kHome = 327,
          kEnd = 335, kLeft = 331, kDown = 336, kCtrlEnd = 373;

}  // namespace

TEST_F(MultiLineEditing, KeysEditTheBufferInPlace) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<int> keys;
    const char* result;
  };
  const Case cases[] = {
      {"typing into a new editor", "\n", Keys("ab"), "ab\n"},
      {"Enter inserts a line feed", "\n", Keys("a") + std::vector<int>{13} + Keys("b"), "a\nb\n"},
      {"Ctrl+A then typing replaces all but the final line feed", "\n", Keys("ab") + std::vector<int>{kCtrlA} + Keys("x"), "x\n"},
      {"Delete never removes the final line feed", "\n", Keys("ab") + std::vector<int>{kDelete, kDelete}, "ab\n"},
      {"Delete at the line start", "abc\n", {kHome, kDelete}, "bc\n"},
      {"Backspace", "abc\n", {kEnd, 8, 8}, "a\n"},
      {"Backspace at the text start does nothing", "abc\n", {kHome, 8}, "abc\n"},
      {"Left, then typing", "abc\n", std::vector<int>{kEnd, kLeft} + Keys("X"), "abXc\n"},
      {"Ctrl+X cuts the selection", "abc\n", {kCtrlA, kCtrlX}, "\n"},
      {"Down to the next line", "ab\ncd\n", std::vector<int>{kHome, kDown} + Keys("X"), "ab\nXcd\n"},
      {"Ctrl+End", "ab\ncd\n", std::vector<int>{kCtrlEnd} + Keys("X"), "ab\ncdX\n"},
      {"Tab and Esc change nothing", "ab\n", {9, 27}, "ab\n"},
      {"a text without a final line feed is typed into at its end", "ab", std::vector<int>{kEnd} + Keys("c"), "abc"},
      {"an empty buffer", "", Keys("ab"), "ab"},
      {"a full editor ignores typing", "abcdefg\n", std::vector<int>{kEnd} + Keys("xyz"), "abcdefg\n"},
  };
  for (const Case& c : cases) {
    Restart_View_Areas();
    Host_Reset_State();
    Open_Editor(c.start, 8);
    EXPECT_EQ(Edit(c.keys), 0) << c.name;  // editing reports no change
    EXPECT_EQ(Text(), c.result) << c.name;
    EXPECT_EQ(Editor()->length, static_cast<int>(std::strlen(c.result))) << c.name;
    EXPECT_EQ(buffer[8], '\0') << c.name;
  }
}

TEST_F(MultiLineEditing, ClipboardCopiesAndPastesLineBreaksOnce) {
  Open_Editor("\n", 100);
  EXPECT_EQ(Edit(Keys("Wand") + std::vector<int>{kCtrlA, kCtrlC, kCtrlEnd, kCtrlV}), 0);
  EXPECT_EQ(Text(), "WandWand\n");
  char clip[16] = "";
  EXPECT_EQ(JOVGetClipboardText(clip, sizeof clip), 4);
  EXPECT_STREQ(clip, "Wand");
  JOVSetClipboardText("x\r\ny\rz");
  EXPECT_EQ(Edit({kCtrlA, kCtrlV}), 0);
  EXPECT_EQ(Text(), "x\ny\nz\n");
  // A paste stops when the editor is full.
  JOVSetClipboardText(std::string(200, 'q').c_str());
  EXPECT_EQ(Edit({kCtrlA, kCtrlV}), 0);
  EXPECT_EQ(Text(), std::string(99, 'q') + "\n");
  EXPECT_EQ(Editor()->length, 100);
}

TEST_F(MultiLineEditing, SpecialCharacterComesFromTheRightClickMenu) {
  Open_Editor("ab\n", 20);
  Host_Push_Click(SX(20), SY(25));
  Host_Push_Key(kEnd);
  Host_Push_Mouse_Button(2, 1, SX(50), SY(50));
  Host_Push_Choice(1);     // the menu's one entry, "Sonderzeichen"
  Host_Push_Choice(0x81);  // ü in the chooser
  Host_Push_Mouse_Button(2, 0, SX(50), SY(50));
  Host_Push_Click(SX(400), SY(300));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(Text(), "ab\x81\n");
}

TEST_F(MultiLineEditing, LinesWrapAfterABlankOrAfterTheCharacterThatOverflows) {
  // Font 0: n characters measure 8 n - 3; the editor is 290 px wide, so a
  // line may be 270 px: 34 characters (269 px) fit, the 35th overflows.
  MultiLineEditor fixed{};
  fixed.font = 0;
  EXPECT_EQ(Get_Editor_Text_Extent(&fixed, "abcd", 4), 8 * 4 - 3);
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> starts;  // line starts, the terminator's position last
  };
  const std::string word(40, 'a');
  const std::string words = std::string(30, 'b') + " " + std::string(10, 'c') + "\n";
  const Case cases[] = {
      {"a long word is cut after the overflowing character", word + "\n", {0, 35, 41}},
      {"a text with a blank breaks after the blank", words, {0, 31, 42}},
      {"line feeds end lines", "ab\n\ncd", {0, 3, 4, 6}},
  };
  for (const Case& c : cases) {
    Restart_View_Areas();
    Host_Reset_State();
    Open_Editor(c.text.c_str(), 200, 0);
    const MultiLineEditor* e = Editor();
    std::vector<int> starts;
    for (int i = 0; i < e->line_count; ++i) starts.push_back(static_cast<int>(e->lines[i] - e->text));
    EXPECT_EQ(starts, c.starts) << c.name;
  }
}

TEST_F(MultiLineEditing, CaretFollowsTheMouseAndTheLineTableGrows) {
  std::string many;
  for (int i = 0; i < 120; ++i) many += "z\n";
  Open_Editor(many.c_str(), 400, 0);
  EXPECT_EQ(Editor()->line_count, 121);  // grown from 50 entries to 200
  EXPECT_EQ(Editor()->line_capacity, 200);
  // Font 0: "z" measures 5; a click 2 px right of the text start lies
  // nearer to the start (0) than to the end of "z" (7).
  Host_Push_Click(SX(10) + 7 + 2, SY(10) + 7 + 14 * 3);
  Host_Push_Keys("A");
  Host_Push_Click(SX(10) + 7 + 6, SY(10) + 7 + 14 * 4);
  Host_Push_Keys("B");
  Host_Push_Click(SX(400), SY(300));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(Text().substr(0, 14), "z\nz\nz\nAz\nzB\nz\n");
}

TEST_F(MultiLineEditing, DraggingBelowTheEditorScrollsAndSelects) {
  std::string many;
  for (int i = 0; i < 30; ++i) many += "line\n";
  Open_Editor(many.c_str(), 400, 0);
  // Visible lines: (110 - 22) / 14 = 6.
  EXPECT_EQ(Editor()->visible_lines, 6);
  std::vector<int> first_lines;
  On_Tick([this, &first_lines] { first_lines.push_back(Editor()->first_line); });
  Host_Push_Mouse_Move(SX(20), SY(25));
  Host_Push_Mouse_Button(1, 1, SX(20), SY(25));
  for (int i = 0; i < 3; ++i) Host_Push_Mouse_Move(SX(20), SY(140));  // below the bottom (120)
  Host_Push_Tick();
  Host_Push_Mouse_Button(1, 0, SX(20), SY(140));
  Host_Push_Key(kDelete);  // removes the selection
  Host_Push_Click(SX(400), SY(300));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(first_lines, std::vector<int>{3});
  EXPECT_EQ(Editor()->first_line, 0);  // shown from the top again
  EXPECT_LT(Editor()->length, 150);
  EXPECT_EQ(Text().substr(Text().size() - 5), "line\n");
}

TEST_F(MultiLineEditing, WheelScrollsOneLineAndCarriesTheCaret) {
  std::string many;
  for (int i = 0; i < 30; ++i) many += std::to_string(i % 10) + "\n";
  Open_Editor(many.c_str(), 400, 0);
  std::vector<int> first_lines;
  On_Tick([this, &first_lines] { first_lines.push_back(Editor()->first_line); });
  Host_Push_Click(SX(20), SY(25));
  Host_Push_Wheel(-1);
  Host_Push_Wheel(-1);
  Host_Push_Tick();
  Host_Push_Wheel(1);
  Host_Push_Keys("X");
  Host_Push_Click(SX(400), SY(300));
  EXPECT_EQ(Handle_View_Area_Event(slot), 0);
  EXPECT_EQ(first_lines, std::vector<int>{2});
  EXPECT_EQ(Text().substr(0, 6), "0\nX1\n2");
}

}  // namespace mlineedit_test
