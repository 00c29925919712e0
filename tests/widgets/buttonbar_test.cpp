// The bitmap button bar: cells drawn per state, the mouse loop's clicks,
// hovers, tool tips and sub-bars, and the module's bar over the shipped
// strip "Buttons.bmp".
#include <string>
#include <vector>

#include "itools/feedback.h"
#include "widgets/buttonbar.h"
#include "widgettest.h"

namespace {

constexpr int kKey = 0xC0C0C0;          // transparent in every cell
constexpr int kBackdrop = 0xD4D0C8;     // host colour -1
constexpr int kW = 20, kH = 16;         // cells of the test strip

// Cell colour of button column c (0, 1, 2) in state row r (0 normal,
// 1 hover, 2 inactive, 3 pressed).
int Cell_Colour(int c, int r) { return 0x200000 * (c + 1) + 0x40 * (r + 1); }

class ButtonBarTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Button_Bar();
    Host_Clear_Screen(3);  // dark cyan: neither a cell nor the tip's white face
    Write_Test_Strip();
    for (int c = 0; c < 3; ++c) {
      ButtonBarButton& b = buttons[c];
      b = ButtonBarButton{};
      b.width = kW;
      b.height = kH;
      b.normal_x = b.hover_x = b.inactive_x = b.pressed_x = c * kW;
      b.normal_y = 0;
      b.hover_y = kH;
      b.inactive_y = 2 * kH;
      b.pressed_y = 3 * kH;
      b.x = 10 + c * 30;
      b.y = 5;
      b.active = 1;
      b.id = 11 + c;
    }
    buttons[0].tooltip = "erster";
    buttons[1].tooltip = "zweiter\nlange zweite Zeile";
    buttons[2].active = 0;
    bar = ButtonBar{3, 100, 50, 199, 79, strip_path.c_str(), buttons};
  }
  void TearDown() override {
    Restart_Button_Bar();
    ViewAreaTest::TearDown();
  }

  // Three columns of four cells, each cell one colour inside a one-pixel
  // border of the key colour.
  void Write_Test_Strip() {
    std::vector<uint32_t> px(static_cast<size_t>(3 * kW * 4 * kH));
    for (int y = 0; y < 4 * kH; ++y)
      for (int x = 0; x < 3 * kW; ++x) {
        const int cx = x % kW, cy = y % kH;
        const bool border = cx == 0 || cy == 0 || cx == kW - 1 || cy == kH - 1;
        px[static_cast<size_t>(y * 3 * kW + x)] = border ? kKey : Cell_Colour(x / kW, y / kH);
      }
    strip_path = dram.File("strip.bmp");
    Write_BMP(strip_path, 3 * kW, 4 * kH, px);
  }

  // Centre of button c on the screen, and its first inner pixel.
  int CX(int c) const { return bar.x0 + buttons[c].x + kW / 2; }
  int CY(int) const { return bar.y0 + 5 + kH / 2; }
  int Corner_X(int c) const { return bar.x0 + buttons[c].x; }
  int Corner_Y(int) const { return bar.y0 + 5; }

  std::string strip_path;
  ButtonBarButton buttons[3];
  ButtonBar bar;
};

TEST_F(ButtonBarTest, EachStateDrawsItsCellAndInactiveButtonsTheirInactiveCell) {
  Draw_Button_Bar(&bar);
  EXPECT_EQ(Pixel(CX(0), CY(0)), Cell_Colour(0, 0));
  EXPECT_EQ(Pixel(CX(1), CY(1)), Cell_Colour(1, 0));
  EXPECT_EQ(Pixel(CX(2), CY(2)), Cell_Colour(2, 2));  // not active
  const struct {
    int state, row;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {7, 0}};
  for (const auto& c : cases) {
    Draw_Button_Bar_Button_State(bar.x0, bar.y0, &buttons[0], &bar, c.state);
    EXPECT_EQ(Pixel(CX(0), CY(0)), Cell_Colour(0, c.row)) << "state " << c.state;
    Draw_Button_Bar_Button_State(bar.x0, bar.y0, &buttons[2], &bar, c.state);
    EXPECT_EQ(Pixel(CX(2), CY(2)), Cell_Colour(2, 2)) << "state " << c.state;
  }
}

TEST_F(ButtonBarTest, KeyColourShowsTheBackdropOrWhatWasThere) {
  Draw_Button_Bar_Button(bar.x0, bar.y0, &buttons[0], &bar);
  EXPECT_EQ(Pixel(Corner_X(0), Corner_Y(0)), kBackdrop);
  Host_Clear_Screen(15);
  Set_Button_Bar_Backdrop(0);
  Draw_Button_Bar_Button(bar.x0, bar.y0, &buttons[0], &bar);
  EXPECT_EQ(Pixel(Corner_X(0), Corner_Y(0)), 0xFFFFFF);
  EXPECT_EQ(Pixel(CX(0), CY(0)), Cell_Colour(0, 0));
}

TEST_F(ButtonBarTest, PressShowsThePressedCellUntilReleaseAndReturnsTheId) {
  Draw_Button_Bar(&bar);
  Sample_At_Ticks({{CX(0), CY(0)}});
  msStCu(bar.x0 + 2, bar.y0 + 2);           // the move that ended the sheet's wait
  Host_Push_Mouse_Move(CX(0), CY(0));
  Host_Push_Tick();                         // hover cell
  Host_Push_Mouse_Button(1, 1, CX(0), CY(0));
  Host_Push_Tick();                         // pressed cell while held
  Host_Push_Mouse_Move(CX(0) + 40, CY(0));  // moved off before the release
  Host_Push_Mouse_Button(1, 0, CX(0) + 40, CY(0));
  Host_Push_Mouse_Move(10, 10);
  EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 11);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0], Cell_Colour(0, 1));
  EXPECT_EQ(samples[1], Cell_Colour(0, 3));
  EXPECT_EQ(Pixel(CX(0), CY(0)), Cell_Colour(0, 0));
}

TEST_F(ButtonBarTest, LeavingWithoutPressReturnsZeroAndRestsEveryButton) {
  Draw_Button_Bar(&bar);
  msStCu(bar.x0 + 2, bar.y0 + 2);
  Host_Push_Mouse_Move(CX(0), CY(0));
  Host_Push_Mouse_Move(CX(1), CY(1));
  Host_Push_Mouse_Move(CX(1), bar.y1 + 5);
  EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 0);
  EXPECT_EQ(Pixel(CX(0), CY(0)), Cell_Colour(0, 0));
  EXPECT_EQ(Pixel(CX(1), CY(1)), Cell_Colour(1, 0));
  EXPECT_EQ(Host_Events_Pending(), 0);
}

TEST_F(ButtonBarTest, PressOnNoActiveButtonWaitsForTheReleaseAndReturnsZero) {
  const struct {
    int x, y;
  } presses[] = {
      {bar.x0 + 2, bar.y0 + 2},                 // between the buttons
      {CX(2), CY(2)},                           // inactive button
      {Corner_X(0), CY(0)},                     // the border pixel is no hit
  };
  for (const auto& p : presses) {
    Draw_Button_Bar(&bar);
    msStCu(bar.x0 + 1, bar.y0 + 1);
    Host_Push_Mouse_Move(p.x, p.y);
    Host_Push_Mouse_Button(1, 1, p.x, p.y);
    Host_Push_Mouse_Button(1, 0, p.x, p.y);
    Host_Push_Mouse_Move(CX(0), CY(0));  // must not be taken as a new hover
    EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 0) << p.x;
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Host_Events_Pending(), 1);
    Host_Reset_Events();
  }
}

TEST_F(ButtonBarTest, ToolTipAppearsAfterAStillPassOnceAndIsGoneAtTheEnd) {
  Draw_Button_Bar(&bar);
  const int mx = CX(0), my = CY(0);
  // Inside the tip: its top-left border and a pixel of its white face.
  Sample_At_Ticks({{mx, my + 20}, {mx + 2, my + 22}});
  msStCu(bar.x0 + 2, bar.y0 + 2);
  Host_Push_Mouse_Move(mx, my);
  Host_Push_Tick();  // first sample: nothing yet; the still pass shows the tip
  Host_Push_Tick();  // shown
  Host_Push_Mouse_Move(mx + 1, my);
  Host_Push_Tick();  // still shown, not drawn again
  Host_Push_Mouse_Move(10, 10);
  const int under = Pixel(mx + 2, my + 22);
  EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 0);
  ASSERT_EQ(samples.size(), 6u);
  EXPECT_EQ(samples[1], under);
  EXPECT_EQ(samples[2], 0x000000);
  EXPECT_EQ(samples[3], 0xFFFFFF);
  EXPECT_EQ(samples[5], 0xFFFFFF);
  EXPECT_EQ(Pixel(mx + 2, my + 22), under);
}

TEST_F(ButtonBarTest, MultiLineTipIsAsWideAsItsWidestLineAndStaysOnTheScreen) {
  // Button 1 moved to the right screen edge: the tip ends 5 pixels inside.
  bar.x0 = 560;
  bar.x1 = 639;
  buttons[1].x = 40;
  const int mx = bar.x0 + 40 + kW / 2, my = CY(1);
  Pop_RFont(0x1000);
  const int widest = Get_Text_Pixel_Width("lange zweite Zeile");
  const int lines_h = 2 * RFONT_HEIGHT + 5;
  Push_RFont();
  const int right = 640 - 5, left = right - (widest + 10);
  ASSERT_LT(left, mx);  // the tip was shifted
  Sample_At_Ticks({{left, my + 20}, {right, my + 20 + lines_h}, {left - 1, my + 21}, {right + 1, my + 21}});
  Draw_Button_Bar(&bar);
  msStCu(bar.x0 + 2, bar.y0 + 2);
  Host_Push_Mouse_Move(mx, my);
  Host_Push_Tick();
  Host_Push_Tick();
  Host_Push_Mouse_Move(10, 10);
  const int outside = Pixel(left - 1, my + 21);
  Run_Button_Bar_Mouse_Loop(&bar);
  ASSERT_EQ(samples.size(), 8u);
  EXPECT_EQ(samples[4], 0x000000);  // top-left corner of the frame
  EXPECT_EQ(samples[5], 0x000000);  // bottom-right corner
  EXPECT_EQ(samples[6], outside);
  EXPECT_EQ(samples[7], Pixel(right + 1, my + 21));
}

class SubBarTest : public ButtonBarTest {
 protected:
  void SetUp() override {
    ButtonBarTest::SetUp();
    sub_buttons[0] = buttons[0];
    sub_buttons[0].x = 5;
    sub_buttons[0].y = 4;
    sub_buttons[0].id = 21;
    sub_buttons[0].tooltip = nullptr;
    // Below button 1, which carries it.
    sub_bar = ButtonBar{1, CX(1) - 15, bar.y1 + 1, CX(1) + 14, bar.y1 + 24, strip_path.c_str(),
                        sub_buttons};
    buttons[1].subbar = &sub_bar;
  }
  int Sub_CX() const { return sub_bar.x0 + 5 + kW / 2; }
  int Sub_CY() const { return sub_bar.y0 + 4 + kH / 2; }
  ButtonBarButton sub_buttons[1];
  ButtonBar sub_bar;
};

TEST_F(SubBarTest, HoverUnrollsTheSubBarWhoseButtonReturnsItsId) {
  Draw_Button_Bar(&bar);
  const int under = Pixel(Sub_CX(), Sub_CY());
  Sample_At_Ticks({{Sub_CX(), Sub_CY()}});
  msStCu(bar.x0 + 2, bar.y0 + 2);
  Host_Push_Mouse_Move(CX(1), CY(1));
  Host_Push_Tick();  // unrolled on this pass
  Host_Push_Tick();
  Host_Push_Mouse_Move(Sub_CX(), bar.y1 + 3);  // down into the sub-bar
  Host_Push_Mouse_Move(Sub_CX(), Sub_CY());
  Host_Push_Mouse_Button(1, 1, Sub_CX(), Sub_CY());
  Host_Push_Mouse_Button(1, 0, Sub_CX(), Sub_CY());
  Host_Push_Mouse_Move(10, 10);
  EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 21);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0], under);
  EXPECT_EQ(samples[1], Cell_Colour(0, 0));  // the sub-bar's button, resting
  EXPECT_EQ(Pixel(Sub_CX(), Sub_CY()), under);  // the sub-bar is gone
  EXPECT_EQ(Pixel(CX(1), CY(1)), Cell_Colour(1, 0));
}

TEST_F(SubBarTest, MovingUpOrStrayingSidewaysClosesTheSubBar) {
  const struct {
    int dx, dy;
  } leaves[] = {{0, -30}, {sub_bar.x1 + 8 - CX(1), 30}};
  for (const auto& l : leaves) {
    Draw_Button_Bar(&bar);
    const int under = Pixel(Sub_CX(), Sub_CY());
    msStCu(bar.x0 + 2, bar.y0 + 2);
    Host_Push_Mouse_Move(CX(1), CY(1));
    Host_Push_Tick();
    Host_Push_Mouse_Move(CX(1) + l.dx, CY(1) + l.dy);
    Host_Push_Mouse_Move(10, 10);
    EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&bar), 0);
    EXPECT_EQ(Pixel(Sub_CX(), Sub_CY()), under) << l.dx;
    EXPECT_EQ(Host_Events_Pending(), 1);  // ended by the move that closed the sub-bar
    Host_Reset_Events();
  }
}

// --- The module's bar over the shipped strip --------------------------------------------

class ModuleBarTest : public ButtonBarTest {
 protected:
  void SetUp() override {
    ButtonBarTest::SetUp();
    Init_Module_Button_Bar(&module_bar, module_buttons);
    module_bar.x0 = NPIXEL_X - 428;  // as the shell places it
    module_bar.x1 = NPIXEL_X - 6;
  }
  int MX(int i) const { return module_bar.x0 + module_buttons[i].x + module_buttons[i].width / 2; }
  int MY(int) const { return module_bar.y0 + 6 + 18; }
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
  ButtonBar module_bar;
  ButtonBarButton module_buttons[MODULE_BAR_BUTTONS];
};

TEST_F(ModuleBarTest, EveryButtonReturnsItsIdAndShowsItsTip) {
  const int ids[MODULE_BAR_BUTTONS] = {9, 8, 1, 2, 3, 6, 7};
  const char* tips[MODULE_BAR_BUTTONS] = {"3D-Viewer an/aus", "nationaler Anhang zum EC",
                                          "Druckeinstellung", "Vorschau", "drucken", "Hilfe", "Ende"};
  for (int i = 0; i < MODULE_BAR_BUTTONS; ++i) {
    EXPECT_STREQ(module_buttons[i].tooltip, tips[i]);
    Draw_Button_Bar(&module_bar);
    const int mx = MX(i), my = MY(i);
    Sample_At_Ticks({{mx, my + 20}, {mx + 2, my + 21}});
    msStCu(module_bar.x0 + 2, module_bar.y0 + 2);
    Host_Push_Mouse_Move(mx, my);
    Host_Push_Tick();
    Host_Push_Tick();
    Host_Push_Click(mx, my);
    Host_Push_Mouse_Move(mx, 200);
    EXPECT_EQ(Run_Button_Bar_Mouse_Loop(&module_bar), ids[i]) << tips[i];
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[2], 0x000000) << tips[i];  // the tip's frame
    EXPECT_EQ(samples[3], 0xFFFFFF) << tips[i];  // its face
    Host_Reset_Events();
  }
}

// The shipped strip: each state cell of each button shows something and
// differs from the button's other cells; the 3D button's on and off
// columns differ.
TEST_F(ModuleBarTest, ShippedStripHasFourDistinctCellsPerButton) {
  int w = 0, h = 0;
  ASSERT_EQ(Host_Bitmap_Size("Buttons.bmp", &w, &h), 1);
  EXPECT_GE(w, BAR_3D_OFF_COLUMN + 45);
  EXPECT_GE(h, 165 + 37);
  const int columns[] = {1, 130, 173, 216, 259, 302, BAR_3D_ON_COLUMN, BAR_3D_OFF_COLUMN};
  const int widths[] = {42, 42, 42, 42, 42, 42, 45, 45};
  const int rows[] = {51, 89, 127, 165};
  auto cell = [&](int column, int width, int row) {
    Host_Clear_Screen(15);
    pxDrawPartialTransparentDIB("Buttons.bmp", column, row, column + width - 1, row + 36, 0, 0,
                                width - 1, 36, 201, -1, -1, 0, 0);
    std::vector<int> px;
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < width; ++x) px.push_back(Pixel(x, y));
    return px;
  };
  std::vector<std::vector<int>> on_cells;
  for (int c = 0; c < 8; ++c) {
    std::vector<std::vector<int>> cells;
    for (int r : rows) cells.push_back(cell(columns[c], widths[c], r));
    for (int a = 0; a < 4; ++a) {
      int shown = 0;
      for (int p : cells[a]) shown += p != kKey;
      EXPECT_GT(shown, 300) << "column " << columns[c] << " row " << rows[a];
      EXPECT_EQ(cells[a][0], kKey) << "column " << columns[c] << ": corners are transparent";
      for (int b = a + 1; b < 4; ++b)
        EXPECT_NE(cells[a], cells[b]) << "column " << columns[c] << " rows " << rows[a] << ", " << rows[b];
    }
    if (columns[c] == BAR_3D_ON_COLUMN) on_cells = cells;
    if (columns[c] == BAR_3D_OFF_COLUMN) {
      EXPECT_NE(cells[0], on_cells[0]);
    }
  }
}

}  // namespace
