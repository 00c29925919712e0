// The bitmap button bar: a row of picture buttons whose cells (normal,
// hover, inactive, pressed) come from one bitmap strip, with tool tips and
// drop-down sub-bars, and the modal mouse loop that returns the id of the
// button clicked.
//
// A page builder uses it like this in every pass of its main loop:
//     Draw_Button_Bar(&bar);                 // resting pictures
//     code = Edit_Prop_Sheet();              // the bar's escape area (with
//     if (code == bar_code)                  //   mouse-move events) ends it
//       switch (Run_Button_Bar_Mouse_Loop(&bar)) { case 2: ... }
// The loop returns as soon as the mouse leaves the bar; it leaves no tool tip
// and no sub-bar on the screen.  The bar keeps no heap memory: the records
// are the caller's, usually static.
#pragma once

struct ButtonBar;

struct ButtonBarButton {
  int width, height;            // cell size, the same in the strip and on the screen
  int normal_x, normal_y;       // top-left corners of the four cells in the strip
  int hover_x, hover_y;
  int inactive_x, inactive_y;
  int pressed_x, pressed_y;
  int x, y;                     // place relative to the bar's x0, y0
  int active;                   // > 0: can be hovered and clicked
  int id;                       // returned when clicked
  const char* tooltip;          // null: none; '\n' separates lines
  ButtonBar* subbar;            // null: none; unrolls below while hovered
};

struct ButtonBar {
  int count;
  int x0, y0, x1, y1;           // screen rectangle, corners included
  const char* strip;            // bitmap strip of every cell of the bar
  ButtonBarButton* buttons;     // count buttons, in hit-test order
};

// When nonzero (1 at start), every cell is drawn over the host background
// colour rather than over what the screen showed.
extern int Button_Bar_Backdrop_Flag;
void Set_Button_Bar_Backdrop(int flag);

void Draw_Button_Bar(const ButtonBar* bar);
// One button of the bar whose origin is (x0, y0): normal cell, or the
// inactive cell when the button is not active.
void Draw_Button_Bar_Button(int x0, int y0, const ButtonBarButton* button, const ButtonBar* bar);
// State 2 hover, 3 inactive, 4 pressed, any other normal; an inactive
// button always shows its inactive cell.
void Draw_Button_Bar_Button_State(int x0, int y0, const ButtonBarButton* button,
                                  const ButtonBar* bar, int state);
// Takes over the mouse while it is over the bar; returns the id of the
// button clicked, 0 when the mouse left the bar or a press hit no button.
int Run_Button_Bar_Mouse_Loop(ButtonBar* bar);

// The module's menu bar with its initial values: seven buttons of
// "Buttons.bmp" (3D view, national annex, print settings, preview, print,
// help, leave).  The caller moves x0 and x1 to the screen's right edge.
enum { MODULE_BAR_BUTTONS = 7 };
void Init_Module_Button_Bar(ButtonBar* bar, ButtonBarButton buttons[MODULE_BAR_BUTTONS]);
// Strip columns of the 3D button: 345 while the 3D view is on, 391 off.
enum { BAR_3D_ON_COLUMN = 345, BAR_3D_OFF_COLUMN = 391 };
// Moves all four cells of a button to another strip column.
void Set_Button_Bar_Button_Column(ButtonBarButton* button, int column);

// Test fixtures: the colours looked up again and no tip or sub-bar shown.
void Restart_Button_Bar(void);
