// Dialog gadgets in screen pixels: texts and fields, HSL shading, the
// opening animation, the picture-button popups and small helpers of the
// sketches.
#include "widgets/dlggadget.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "itools/countmem.h"
#include "itools/feedback.h"
#include "itools/oligraphic.h"

// Gadgets drawn straight in screen pixels through the host's px calls. Most drawing helpers read
// the drawing colour (and the viewport or font where they change them) first and put it back
// before returning, so they can be called in the middle of other drawing; Fill_Screen_Rectangle is
// the exception and leaves its colour set. The two picture-button popups share Run_Popup, which
// lays out a title and a row or column of buttons, plays the zoom animation, runs the sheet until
// it ends and keeps, per kind, where the mouse was when it closed. NO_COLOUR marks an absent
// colour, BOLD_BIT is a flag inside a font number and POPUP_ESCAPE is the code a click outside a
// popup returns.
enum { NO_COLOUR = -10000, BOLD_BIT = 0x10000, POPUP_ESCAPE = 99 };

// --- Screen texts and fields ----------------------------------------------------------

void Fill_Screen_Rectangle(int x0, int y0, int x1, int y1, int colour) {
  // Unlike the text helpers, this leaves colour as the current drawing colour.
  pxFgc(colour);
  pxRect(x0, y0, x1, y1);
}

// The cleared box runs from one pixel left of x to x + 8 n, and from 10 pixels above the baseline
// to 3 below it; n = 2.5 gives a right edge at x + 20, because the width is truncated after the
// multiplication.
void Clear_Screen_Text_Field(int x, int y, double n) {
  const int colour = pxQFgc(nullptr);
  pxFgc(GetJOVColor(-1));
  pxRect(x - 1, y + 3, x + static_cast<int>(8 * n), y - 10);
  pxFgc(colour);
}

void Draw_Screen_Text_Coloured(int x, int y, const char* text, int font, int colour) {
  // A null text returns before colour or font are touched, so nothing has to be restored.
  if (!text) return;
  const int old = pxQFgc(nullptr);
  // Pop_RFont and Push_RFont are paired around the text, so the font in use before the call comes
  // back.
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, -1);
  Push_RFont();
  pxFgc(old);
}

void Draw_Screen_Text_State(int x, int y, const char* text, int font, int state) {
  // Maps state -1 to -6, 0 to -1 and any other value to -9; every other state, such as 2 or -3,
  // takes the last case.
  const int code = state == -1 ? -6 : state == 0 ? -1 : -9;
  Draw_Screen_Text_Coloured(x, y, text, font, code);
}

int Measure_Label_Width(const char* text, int font) {
  // The bold bit is masked off before measuring and only widens the margin: a text 40 pixels wide
  // gives 43, or 45 with BOLD_BIT set.
  const int w = Get_Text_Pixel_Width_In_Font(text, font & ~BOLD_BIT);
  return w + (font & BOLD_BIT ? 5 : 3);
}

void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char* text, int alignment,
                            int frame_style, int font, int text_colour, int background_colour) {
  const int colour = pxQFgc(nullptr);
  int vx0, vy0, vx1, vy1;
  // The caller's viewport is saved here and restored at the end, because the field clips itself to
  // its own rectangle first and then to the inside of its frame.
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  int inset = 0;
  if (frame_style > 0) {
    Draw_Funny_Area_to_PS(frame_style, x0, y0, x1, y1, 0);
    // Styles 1 and 2 take one pixel of frame, higher styles two; with x0 = 10 and style 3 the
    // clipping starts at 12 and the text box at 15.
    inset = frame_style <= 2 ? 1 : 2;
    pxView(x0 + inset, y0 + inset, x1 - inset, y1 - inset);
  }
  if (background_colour != NO_COLOUR) {
    pxFgc(background_colour);
    pxRect(x0 + inset, y0 + inset, x1 - inset, y1 - inset);
  }
  if (text && text_colour != NO_COLOUR) {
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    // Inside a frame the text box also starts 3 pixels right of the inset and ends one pixel
    // before the right inset, so the text keeps clear of the frame.
    if (frame_style > 0)
      pxBTxt(x0 + inset + 3, y0 + inset, x1 - inset - 1, y1 - inset, text, -1, alignment);
    else
      pxBTxt(x0, y0, x1, y1, text, -1, alignment);
    if (font >= 0) Push_RFont();
  }
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
  // The flush at the end makes the field appear at once, even when it is drawn outside a sheet's
  // own redraw.
  pxFlsh();
}

// --- Colours ------------------------------------------------------------------------------

void Shade_RGB_HSL(int* r, int* g, int* b, double percent) {
  assert(r && g && b);
  // The three channels are packed into one value, lightened and unpacked back into the same
  // variables.
  Unpack_RGB(Lighten_Packed_RGB(Pack_RGB(*r, *g, *b), percent), r, g, b);
}

int Shade_Color_HSL(int colour, double percent) {
  int r = 0, g = 0, b = 0;
  // The host colour index is first turned into its RGB values, because the lightening works on
  // packed RGB.
  pxQCR(colour, &r, &g, &b);
  return Lighten_To_Host_Colour(Pack_RGB(r, g, b), percent);
}

// --- Opening animation ----------------------------------------------------------------------

static void Outline(const int c[4]) {
  // c holds two corners, {x0, y0, x1, y1}; the four lines trace them clockwise from (x0, y0).
  pxLine(c[0], c[1], c[2], c[1]);
  pxLine(c[2], c[1], c[2], c[3]);
  pxLine(c[2], c[3], c[0], c[3]);
  pxLine(c[0], c[3], c[0], c[1]);
}

void Animate_Zoom_Rectangle(int sx0, int sy0, int sx1, int sy1, int ex0, int ey0, int ex1,
                            int ey1) {
  const int colour = pxQFgc(nullptr);
  pxFgc(1);
  // Raster operation 3 draws in exclusive or (see the header), so drawing the same outline twice
  // erases it and leaves the screen as it was.
  pxSBop(3);
  const int from[4] = {sx0, sy0, sx1, sy1}, to[4] = {ex0, ey0, ex1, ey1};
  for (int k = 0; k <= 6; ++k) {
    int c[4];
    // Step k of 6 lies k/6 of the way from start to end, truncated: from 0 to 60 the edges pass 0,
    // 10, 20 ... 60, so the last frame equals the end rectangle.
    for (int i = 0; i < 4; ++i) c[i] = from[i] + (k * (to[i] - from[i])) / 6;
    Outline(c);
    pxFlsh();
    JOVSleep(10);
    Outline(c);
  }
  pxFgc(colour);
  // Drawing goes back to operation 0 and the saved colour, so later drawing is not done in
  // exclusive or.
  pxSBop(0);
}

// --- Picture-button popups ------------------------------------------------------------------

// Where the mouse was, relative to the popup, when each kind closed last
// (0, 0: not yet known).
static int row_mouse_x = 0, row_mouse_y = 0, column_mouse_x = 0, column_mouse_y = 0;

static int Font0_Width(const char* text) {
  if (!text) return 0;
  int a = 0, b = 0;
  // The width is the distance between the two extents the host reports for the text in the current
  // font, which Run_Popup has set to font 0.
  pxQTxX(text, -1, &a, &b);
  return b - a;
}

static int Run_Popup(PickButtonPopup p, bool column) {
  const int n = p.count, w = p.cell_width, h = p.cell_height;
  Pop_RFont(0);
  const int line = RFONT_HEIGHT;
  const int tw = Font0_Width(p.title);
  int comments_w = 0;
  for (int i = 0; column && p.comments && i < n; ++i) {
    const int cw = Font0_Width(p.comments[i]);
    if (cw > comments_w) comments_w = cw;
  }
  // Content width, title offset and where the pictures start.
  int d = column ? w + comments_w + 27 : n * (w + 5) + 11;
  int title_x, pictures_x = 8;
  if (d < tw) {
    title_x = 8;
    // When the title is wider the row is centred under it: tw = 200 gives pictures_x = (200 - 148
    // + 21) / 2 = 36 and d = 216.
    if (!column) pictures_x = (tw - n * (w + 5) + 21) / 2;
    d = tw + 16;
  } else {
    title_x = (d - tw) / 2;
  }
  // A column with no pictures still reserves the height of one row.
  const int height = line + (column ? (n > 0 ? n : 1) * (h + 5) : h) + 20;
  int x0 = p.x0, y0 = p.y0, x1 = x0 + d, y1 = y0 + height;
  // The host may move the corners here; the animation, sheet and buttons all use the adjusted
  // values.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // The animation starts from a rectangle half the popup's size at the start point and grows onto
  // the popup.
  Animate_Zoom_Rectangle(p.start_x, p.start_y, p.start_x + d / 2, p.start_y + height / 2, x0, y0,
                         x1, y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "", n, 0);
  pxFgc(BLACK_CI);
  pxText(x0 + title_x, y0 + line + 6, p.title ? p.title : "", -1);
  // The title is drawn a second time one pixel to the left, which thickens its strokes.
  pxText(x0 + title_x - 1, y0 + line + 6, p.title ? p.title : "", -1);
  const int top = y0 + line + 12;
  // The buttons get an empty picture of the cell's size; their looks come from the strip drawn
  // underneath and snapped after.
  const JOVRaster empty{w, h, nullptr, nullptr, 0};
  int first = 0;
  int buttons[64];
  // At most 64 buttons are made, the size of the buttons array.
  const int made = n < 64 ? n : 64;
  for (int i = 1; i <= made; ++i) {
    const int bx = column ? x0 + pictures_x : x0 + pictures_x + (i - 1) * (w + 5);
    const int by = column ? top + (i - 1) * (h + 5) : top;
    // Button codes run from 1, so the code Edit_Prop_Sheet returns is the picture's 1-based
    // number.
    const int b = Add_Single_Button_to_PS(bx, by, 0, i, 0, &empty, nullptr);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    if (p.comments && p.comments[i - 1]) Set_Comment_to_Button_PS(b, p.comments[i - 1]);
    buttons[i - 1] = b;
    if (i == 1) first = b;
  }
  // The pictures under the buttons, then every button takes what it shows.
  if (!column) {
    // In a row the strip is drawn in one piece, since its pictures lie w + 5 apart just like the
    // buttons.
    pxDrawTransparentDIB(p.strip, x0 + pictures_x - 1, top, x1, top + h - 1, 201, -1, 192, 192, 192);
  } else {
    for (int i = 1; i <= n; ++i) {
      // sx picks the i-th cell out of the strip, e.g. with w = 32 the third picture starts at 74.
      const int by = top + (i - 1) * (h + 5), sx = (i - 1) * (w + 5);
      pxDrawPartialTransparentDIB(p.strip, sx, 0, sx + w - 1, h - 1, x0 + pictures_x, by,
                                  x0 + pictures_x + w - 1, by + h - 1, 201, -1, 192, 192, 192);
      if (p.comments && p.comments[i - 1])
        pxText(x0 + pictures_x + w + 8, by + h / 2 + 4, p.comments[i - 1], -1);
    }
  }
  for (int i = 0; i < made; ++i) Snap_Colored_Layout_of_Single_Button(buttons[i]);
  Add_Escape_Area_to_PS(x0, y0, x1, y1, 1, POPUP_ESCAPE);
  // A click outside the popup ends the sheet with POPUP_ESCAPE, which the caller receives as 99.
  Set_ClickOutsideEvent_to_PS(POPUP_ESCAPE);
  int& mx = column ? column_mouse_x : row_mouse_x;
  int& my = column ? column_mouse_y : row_mouse_y;
  // On the first opening of each kind the mouse goes to the first button; afterwards it returns to
  // the saved offset inside the popup.
  if (mx == 0 && my == 0) {
    if (first) Move_Mouse_Cursor_to_Button_of_PS(first, 0, 0);
  } else {
    msStCu(x0 + mx, y0 + my);
  }
  Activate_Prop_Sheet();
  int code = Edit_Prop_Sheet();
  GetJOVMessage(1, nullptr);
  int x = 0, y = 0;
  msStat(&x, &y);
  mx = x - x0;
  // The offset is stored relative to the popup's corner, so it still fits when the next popup
  // opens elsewhere.
  my = y - y0;
  Undefine_Prop_Sheet();
  Push_RFont();
  // Code n + 1 becomes -1; every other code, including 99 and the picture numbers, passes through.
  return code == n + 1 ? -1 : code;
}

int Pick_Bitmap_Button_Row(PickButtonPopup popup) { return Run_Popup(popup, false); }
int Pick_Bitmap_Button_Column(PickButtonPopup popup) { return Run_Popup(popup, true); }

// --- Sheet button, bit sets, fill patterns ---------------------------------------------------

static const unsigned char kEye[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0f, 0xfe, 0x00, 0x00,
    0x00, 0x38, 0x03, 0x80, 0x00, 0x00, 0xc0, 0x00, 0x60, 0x00, 0x01, 0x01, 0xf0, 0x10, 0x00,
    0x06, 0x03, 0x18, 0x0c, 0x00, 0x0c, 0x04, 0x04, 0x06, 0x00, 0x10, 0x04, 0xe4, 0x01, 0x00,
    0x20, 0x0d, 0xf6, 0x00, 0x80, 0x20, 0x0d, 0xf6, 0x00, 0x80, 0x10, 0x04, 0xe4, 0x01, 0x00,
    0x0c, 0x04, 0x04, 0x06, 0x00, 0x06, 0x03, 0x18, 0x0c, 0x00, 0x01, 0x01, 0xf0, 0x10, 0x00,
    0x00, 0xc0, 0x00, 0x60, 0x00, 0x00, 0x38, 0x03, 0x80, 0x00, 0x00, 0x0f, 0xfe, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

int Add_Optical_Check_Button(int x, int y, int code) {
  // The picture is 35 pixels wide and 20 high; kEye holds 5 bytes per row, enough for 35 bits.
  static const JOVRaster eye{35, 20, kEye, nullptr, 0};
  const int button = Add_Single_Button_to_PS(x, y, 1, code, 0, &eye, nullptr);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, "optische Kontrolle");
  return button;
}

void Init_Bit_Set(BitSet* set, int count, int value) {
  assert(set);
  set->count = count;
  set->value = value;
  set->reserved = 0;
  // The byte count rounds up: 10 bits need 2 bytes, 16 need 2, 17 need 3; a count of 0 or less
  // asks for 0 bytes.
  const size_t bytes = count > 0 ? (size_t(count) + 7) / 8 : 0;
  set->bits = static_cast<unsigned char*>(Realloc_Counted_Memory(nullptr, bytes, 1));
}

void Set_Dot_Fill_Pattern(void) {
  unsigned short rows[16];
  // Even rows alternate set and clear bits, odd rows stay empty.
  for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0;
  pxSUFA(rows);
}

void Set_Knot_Fill_Pattern(void) {
  static const unsigned short kKnot[4] = {0x0810, 0x0660, 0x9189, 0x6006};
  unsigned short rows[16];
  // The four-row motif is repeated four times to fill all 16 rows.
  for (int i = 0; i < 16; ++i) rows[i] = kKnot[i % 4];
  pxSUFA(rows);
}

void Set_Stripe_Fill_Pattern(void) {
  unsigned short rows[16];
  // Every row is the same, so one bit in each group of four lines up into vertical stripes four
  // pixels apart.
  for (unsigned short& r : rows) r = 0x1111;
  pxSUFA(rows);
}
