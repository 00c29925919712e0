// Short editors driven by key sequences, and the chooser of special characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/hostwin.h"

namespace {

class ShortEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(320, 240);
    Host_Reset_State();
    Host_Clear_Screen(15);
  }
  void TearDown() override { Host_Reset_State(); }
};

// Keys: printable text, then special codes; -1 stands for a click outside.
void Queue(const std::string& text, const std::vector<int>& codes) {
  Host_Push_Keys(text.c_str());
  for (int code : codes) {
    if (code == -1) Host_Push_Click(300, 230);
    else Host_Push_Key(code);
  }
}

}  // namespace

TEST_F(ShortEditors, FloatEditorTakesTheTypedNumber) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> codes;
    double value;
    int result;
    int last_key;
  } cases[] = {
      {"enter", "12.5", {13}, 12.5, 0, 13},
      {"decimal comma, tab goes on", "3,25", {9}, 3.25, 1, 9},
      {"backspace at the end", "", {335, 8, '7', 13}, 1.57, 0, 13},
      {"the first key replaces the old text", "4", {13}, 4.0, 0, 13},
      {"letters are refused", "ab", {13}, 1.5, 0, 13},
      {"escape keeps the old value", "99", {27}, 1.5, 0, 27},
      {"cursor down ends", "4", {336}, 4.0, 0, 336},
      {"click outside ends", "8", {-1}, 8.0, 0, 0},
      {"exponent", "1e3", {13}, 1000.0, 0, 13},
      {"not a number keeps the old value", "-", {13}, 1.5, 0, 13},
      {"delete in the middle", "", {327, 333, 339, 13}, 150.0, 0, 13},  // "1.50" loses its point
  };
  for (const Case& c : cases) {
    Host_Reset_Events();
    double value = 1.5;
    Queue(c.text, c.codes);
    EXPECT_EQ(Short_Edit_Float(20, 20, "%6.2f", &value), c.result) << c.name;
    EXPECT_DOUBLE_EQ(value, c.value) << c.name;
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key) << c.name;
  }
}

TEST_F(ShortEditors, FloatEditorEndsWhenTheSourceRunsDry) {
  double value = 2.0;
  Host_Push_Keys("7");
  EXPECT_EQ(Short_Edit_Float(20, 20, "%g", &value), 0);  // the exhausted source clicks outside
  EXPECT_DOUBLE_EQ(value, 7.0);
}

TEST_F(ShortEditors, EditorPutsTheScreenBack) {
  pxFgc(12);
  pxRect(0, 0, 319, 239);
  double value = 1;
  Host_Push_Key(13);
  Short_Edit_Float(20, 20, "%g", &value);
  EXPECT_EQ(Host_Read_Screen_Pixel(30, 30), 0xFF0000);
}

TEST_F(ShortEditors, TextEditorKeepsWithinItsCapacity) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> codes;
    int scroll_capacity;
    const char* expected;
    int result;
  } cases[] = {
      {"replace", "xy", {13}, 0, "xy", 0},
      {"append to the visible length", "", {335, 'd', 'e', 'f', 'g', 13}, 0, "abcde", 0},
      {"scrolling box holds more", "", {335, 'd', 'e', 'f', 'g', 'h', 'i', 13}, 8, "abcdefgh", 0},
      {"escape", "zz", {27}, 0, "abc", 0},
      {"tab goes on", "", {335, 8, 9}, 0, "ab", 1},
      {"left and insert", "", {335, 331, 'X', 13}, 0, "abXc", 0},
      {"code page 850 bytes", "\x84\x94", {13}, 0, "\x84\x94", 0},
  };
  for (const Case& c : cases) {
    Host_Reset_Events();
    char buffer[16] = "abc";
    Queue(c.text, c.codes);
    if (c.scroll_capacity) Set_Short_Edit_Text_Scrollmode(c.scroll_capacity);
    EXPECT_EQ(Short_Edit_Text(20, 20, buffer, 5, 0), c.result) << c.name;
    EXPECT_STREQ(buffer, c.expected) << c.name;
  }
}

TEST_F(ShortEditors, SpecialCharacterComesFromTheScript) {
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);  // no window, no choice
  Host_Push_Choice(0xE6);  // µ
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xE6);
}
