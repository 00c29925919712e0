// The user comment: its dialog (size, editing, confirm, cancel, close, the
// editor's capacity), the word wrapping and the print variants on exact
// bytes.
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/textblob.h"
#include "widgets/mlineedit.h"
#include "widgets/usercomment.h"
#include "widgettest.h"

namespace {

class UserCommentTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_User_Comment();
    Restart_OLI_Para_Writer();
  }
  void TearDown() override {
    Restart_OLI_Para_Writer();
    ViewAreaTest::TearDown();
  }
  // Screen points of the dialog on the 640 x 480 screen: the sheet is
  // (25, 40)-(614, 439), its page area starts at (30, 74).
  static constexpr int kAreaX = 30, kAreaY = 74, kAreaW = 579;
  static int Button_X(int dx) { return kAreaX + kAreaW - dx + 18; }
  static constexpr int kButtonY = kAreaY + 15 + 18;
  void Press_Button(int dx) {
    Host_Push_Mouse_Move(Button_X(dx), kButtonY);
    Host_Push_Click(Button_X(dx), kButtonY);
  }
  void Type_In_Editor(const char* text) {
    Host_Push_Mouse_Move(300, 300);
    Host_Push_Click(300, 300);
    Host_Push_Keys(text);
    Host_Push_Click(300, 100);  // ends the editor (above it, beside the texts)
  }
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
};

TEST_F(UserCommentTest, ConfirmReturnsANewCopyOfTheEditedText) {
  char* text = Create_Text_Blob("Anmerkung", 9);
  Type_In_Editor("!");
  Press_Button(40);  // "bestätigen"
  char* result = Edit_User_Comment(text, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, text);  // the old text was freed (the sanitizer watches)
  EXPECT_NE(std::strchr(result, '!'), nullptr);
  EXPECT_NE(std::strstr(result, "Anmerkung"), nullptr);
  EXPECT_EQ(View_Area_Record(0), nullptr);  // the dialog removed its area
  Free_Text_Blob(result);
}

TEST_F(UserCommentTest, CancelAndCloseReturnTheTextPassedIn) {
  for (int way = 0; way < 2; ++way) {
    char* text = Create_Text_Blob("bleibt", 6);
    Type_In_Editor("x");
    if (way == 0)
      Press_Button(120);  // "abbrechen"
    else
      Host_Push_Close();
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkungen"), text) << way;
    EXPECT_STREQ(text, "bleibt");
    Free_Text_Blob(text);
    Host_Reset_Events();
  }
  EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkungen"), nullptr);  // the exhausted source closes
}

TEST_F(UserCommentTest, HelpKeepsTheDialogOpen) {
  Press_Button(80);  // "Hilfe"
  Type_In_Editor("neu");
  Press_Button(40);
  char* result = Edit_User_Comment(nullptr, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  EXPECT_NE(std::strstr(result, "neu"), nullptr);
  Free_Text_Blob(result);
}

TEST_F(UserCommentTest, DialogSizeFollowsTheScreen) {
  const struct {
    int screen_w, screen_h;
    int x0, y0, x1, y1;  // the sheet: 590 x 400 on 640 x 480, 600 x 400 on 1024 x 768
  } cases[] = {{640, 480, 25, 40, 614, 439}, {1024, 768, 212, 184, 811, 583}};
  for (const auto& c : cases) {
    Host_Set_Screen_Size(c.screen_w, c.screen_h);
    Host_Clear_Screen(1);  // dark blue: nothing of the sheet is drawn in it
    const int screen = Pixel(0, 0);
    Restart_User_Comment();
    const int my = (c.y0 + c.y1) / 2, mx = (c.x0 + c.x1) / 2;
    Sample_At_Ticks({{c.x0 - 1, my}, {c.x0, my}, {c.x1, my}, {c.x1 + 1, my},
                     {mx, c.y0 - 1}, {mx, c.y0}, {mx, c.y1}, {mx, c.y1 + 1}});
    Host_Push_Tick();
    Host_Push_Close();
    Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_EQ(samples.size(), 8u);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(samples[i] == screen, i % 4 == 0 || i % 4 == 3) << c.screen_w << " sample " << i;
    Host_Reset_Events();
  }
}

TEST_F(UserCommentTest, EditorCapacityIsFourTimesALongText) {
  const struct {
    int length, capacity;
  } cases[] = {{100, 5000}, {1250, 5000}, {2000, 8000}};
  for (const auto& c : cases) {
    std::string remark(static_cast<size_t>(c.length), 'a');
    char* text = Create_Text_Blob(remark.c_str(), c.length);
    int capacity = -1;
    On_Tick([&] {
      for (const ViewAreaItem* it = View_Area_Record(0)->first; it; it = it->next)
        if (it->type == VA_MULTI_LINE_EDITOR) capacity = it->editor->capacity;
    });
    Host_Push_Tick();
    Host_Push_Close();
    EXPECT_EQ(Edit_User_Comment(text, "Anmerkungen"), text);
    EXPECT_EQ(capacity, c.capacity) << c.length;
    Free_Text_Blob(text);
    Host_Reset_Events();
  }
}

// --- Wrapping ------------------------------------------------------------------------------

// Font 0 draws 8 pixels a character: a width of 80 holds 10 characters.
TEST_F(UserCommentTest, WrappingBreaksAfterTheLastBlankOrTheFirstCharacterTooMany) {
  const int slot = Open_Area();
  Pop_RFont(0);
  ASSERT_EQ(Get_Text_Extent_Width("abc", 3), 24);
  Push_RFont();
  const std::string long_word(700, 'x');
  const struct {
    const char* text;
    std::vector<std::pair<int, std::string>> lines;  // line index, text
    int rows;                                        // lines counted, empty ones too
  } cases[] = {
      {"aaaa bbbb cccc", {{0, "aaaa bbbb "}, {1, "cccc"}}, 2},  // 11th character too many
      {"abcdefghijklmno", {{0, "abcdefghijk"}, {1, "lmno"}}, 2},  // no blank: 11 characters
      {"abcdefghij", {{0, "abcdefghij"}}, 1},                     // fits exactly
      {"ab\n\ncd", {{0, "ab"}, {2, "cd"}}, 3},                    // two line feeds: an empty line
      {"ab\ncd\n", {{0, "ab"}, {1, "cd"}}, 2},
      {"\n", {}, 1},
      {"", {}, 0},
  };
  for (const auto& c : cases) {
    Clear_View_Area(slot);
    int y = 100;
    Add_Wrapped_Text_to_Area(slot, 10, 80, &y, c.text, 0, BLACK_CI, 14);
    EXPECT_EQ(y, 100 + 14 * c.rows) << c.text;
    std::vector<std::pair<int, std::string>> got;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next) {
      EXPECT_EQ(it->x0, 10);
      got.emplace_back((it->y0 - 100) / 14, it->text);
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
  // A line never outgrows the print line buffer of 320 characters.
  Clear_View_Area(slot);
  int y = 0;
  Add_Wrapped_Text_to_Area(slot, 0, 100000, &y, long_word.c_str(), 0, BLACK_CI, 10);
  std::vector<size_t> lengths;
  for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
    lengths.push_back(std::strlen(it->text));
  EXPECT_EQ(lengths, (std::vector<size_t>{318, 318, 64}));
}

// --- Print-outs ------------------------------------------------------------------------------

const char* const kOpening =
    "#OLI_setFlags 16777216\n"   // 0x1000000
    "#OLI_setFlags 134217728\n"  // 0x8000000
    "#OLI_setFlags 512\n";       // 0x200

TEST_F(UserCommentTest, BlockPrintsTheLogoGraphicAndTheTextInAMargin) {
  MemFile out;
  Print_User_Comment_Block(out.get(), "Erste Zeile\n\nzweiter Absatz\n");
  EXPECT_EQ(out.Text(),
            std::string(kOpening) +
                "#OLI_storeYPosition 1\n"
                "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
                "#OLI_pushMargins 0\n"
                "#OLI_setMarginsCM 1 1.400000 0.000000\n"
                "#OLI_restoreYPosition 1\n"
                "\n#SHOWPARA\n0x0\n4\n-1\n"
                " Erste Zeile\n"
                "  \n"  // the empty line, written as " \n"
                " zweiter Absatz\n"
                "#END_OF_TEXT\n0x2000\n-1\n"  // marked as the last paragraph
                "#OLI_popMargins 1048576\n"   // 0x100000
                "#OLI_setYPositionCM 4 0.000000\n"
                "#OLI_setFlags 33554432\n");  // 0x2000000
}

TEST_F(UserCommentTest, LinesPrintTheTextWithoutLogoOrMargins) {
  MemFile out;
  Print_User_Comment_Lines(out.get(), "Nur Text");
  EXPECT_EQ(out.Text(), std::string(kOpening) +
                            "\n#SHOWPARA\n0x0\n4\n-1\n Nur Text\n#END_OF_TEXT\n0x2000\n-1\n"
                            "#OLI_setFlags 33554432\n");
}

TEST_F(UserCommentTest, NoRemarkPrintsNothing) {
  for (const char* text : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    MemFile out;
    Print_User_Comment_Block(out.get(), text);
    Print_User_Comment_Lines(out.get(), text);
    EXPECT_EQ(out.Text(), "");
  }
}

TEST_F(UserCommentTest, BlockAfterOpenTextClosesTheTextFirst) {
  MemFile out;
  Write_OLI_Text(out.get(), "Vorbemerkungen\n");
  Print_User_Comment_Block(out.get(), "x");
  const std::string closed =
      std::string("\n#SHOWPARA\n0x0\n4\n-1\n Vorbemerkungen\n#END_OF_TEXT\n0x0\n-1\n") + kOpening;
  EXPECT_EQ(out.Text().substr(0, closed.size()), closed);
}

// The wrap width of the last print variant stays: 675 pixels after the
// lines, 600 after the block (80 characters of font 0 are 640 pixels).
TEST_F(UserCommentTest, WrapWidthOfTheLastPrintVariantStays) {
  const std::string text(80, 'x');
  const std::string one = "\n#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
  const std::string two = "\n#SHOWPARA\n0x0\n4\n-1\n " + text.substr(0, 76) + "\n " +
                          text.substr(76) + "\n#END_OF_TEXT\n0x0\n-1\n";
  const struct {
    void (*variant)(OLIFile*, const char*);
    std::string expected;
  } cases[] = {{Print_User_Comment_Lines, one}, {Print_User_Comment_Block, two}};
  for (const auto& c : cases) {
    MemFile scratch;
    c.variant(scratch.get(), "x");
    MemFile out;
    Pop_RFont(0);
    Print_User_Comment(out.get(), text.c_str());
    End_OLI_Text(out.get());
    Push_RFont();
    EXPECT_EQ(out.Text(), c.expected);
  }
}

}  // namespace
