// Drawing of view areas: the window filled with the background, then every
// item in list order with the host's primitives, clipped to the window.
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "widgets/mlineedit.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_intern.h"

// --- Glyphs -------------------------------------------------------------------------------

const unsigned short kGlyphCheckOn[13] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                          0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
// The check glyphs have 13 rows and are drawn 13 by 13, the option glyphs have 12 rows and are
// drawn 12 by 12; each row is one 16-bit word handed to pxMask by Draw_Glyph.
const unsigned short kGlyphCheckOff[13] = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018, 0xc018,
                                           0xc018, 0xc018, 0xc018, 0xc018, 0xfff8, 0xfff8};
const unsigned short kGlyphOptionOn[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                           0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short kGlyphOptionOff[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                            0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short kGlyphArrowDown[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8008, 0xbfe8, 0x9fc8,
                                            0x8f88, 0x8708, 0x8208, 0x8008, 0x8008, 0xfff8};
const unsigned short kGlyphArrowUp[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8f88,
                                          0x9fc8, 0xbfe8, 0x8008, 0x8008, 0x8008, 0xfff8};
const unsigned short kGlyphDot[10] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0,
                                      0x7fc0, 0x7fc0, 0x7fc0, 0x3f80, 0x1f00};

// -1 marks colours not yet looked up. Look_Up_Colours tests only grey, so the first call of any
// accessor sets all three together.
static int grey = -1, black = -1, white = -1;

static void Look_Up_Colours(void) {
  if (grey >= 0) return;
  grey = Nearest_RGB_Color(190, 190, 190);
  black = Nearest_RGB_Color(0, 0, 0);
  white = Nearest_RGB_Color(255, 255, 255);
}

int View_Area_Grey(void) {
  Look_Up_Colours();
  return grey;
}
int View_Area_Black(void) {
  Look_Up_Colours();
  return black;
}
int View_Area_White(void) {
  Look_Up_Colours();
  return white;
}

// The glyph covers x..x+w-1 and y..y+h-1 inclusive, so a 13 by 13 glyph at (100, 50) fills
// 100..112 and 50..62. The foreground colour stays set after the call.
void Draw_Glyph(const unsigned short* rows, int w, int h, int x, int y, int colour) {
  pxFgc(colour);
  pxMask(x, y, x + w - 1, y + h - 1, rows, 2);
}

// The line pattern 0xaaaaaaaa alternates one set and one clear bit. All four edges are drawn with
// it before pxSLn(0) is called.
void Draw_Dotted_Frame(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  pxSULn(0xaaaaaaaau);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y1, x1, y1);
  pxLine(x0, y0, x0, y1);
  pxLine(x1, y0, x1, y1);
  pxSLn(0);
}

static void RGB_Of(int colour, int* r, int* g, int* b) { pxQCR(colour, r, g, b); }

void Draw_Strip_Cell(const char* strip, int column, int row0, int w, int h, int x, int y,
                     int key_colour) {
  if (!strip) return;
  int r = 0, g = 0, b = 0;
  RGB_Of(key_colour, &r, &g, &b);
  pxDrawPartialTransparentDIB(strip, column * w, row0, (column + 1) * w - 1, row0 + h - 1, x, y,
                              x + w - 1, y + h - 1, 201, -1, r, g, b);
}

// A centre of (100, 40) gives the corner (95, 35).
void Draw_Centred_Tree_Image(int image, int x, int y, int colour) {
  Draw_TreeViewImage(image, x - 5, y - 5, colour);  // the host places images by their corner
}

// --- Items --------------------------------------------------------------------------------

// Where an item's content points lie on the screen.
struct Placement {
  int wx0, wy0, wx1, wy1;  // window on the screen
  int dx, dy;              // content to screen: + window corner - scroll
  // A window at x 10 scrolled by 30 gives dx -20, so content x 50 lands at screen x 30.
  int X(int x) const { return x + dx; }
  int Y(int y) const { return y + dy; }
};

// Bold is a second pass one pixel to the right. Null text draws nothing.
static void Text_With_Copy(int x, int y, const char* text, bool bold) {
  if (!text) return;
  pxText(x, y, text, -1);
  if (bold) pxText(x + 1, y, text, -1);
}

// A soft shadow: the item colour blended into the background, per channel
// percent of the colour, truncated.
static int Shadow_Colour(int background, int colour, int percent) {
  // Example: background channel 200, colour channel 0 and percent 35 give keep 65 and (65*200 +
  // 0)/100 = 130.
  int br = 0, bg = 0, bb = 0, cr = 0, cg = 0, cb = 0;
  RGB_Of(background, &br, &bg, &bb);
  RGB_Of(colour, &cr, &cg, &cb);
  const int keep = 100 - percent;
  return Nearest_RGB_Color((keep * br + percent * cr) / 100, (keep * bg + percent * cg) / 100,
                           (keep * bb + percent * cb) / 100);
}

// x1 selects the style. 1 is bold; 2 and 3 first draw a copy one pixel right in a shadow blended
// at 35 or 10 percent. Each Pop_RFont here is matched by Push_RFont before return.
static void Draw_Text_Item(const ViewAreaItem& it, const Placement& p, int background) {
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  // The item is skipped when its y is above the window, more than 12 below its bottom, or its x is
  // right of the window. A start left of the window is still drawn.
  if (sy < p.wy0 || sy > p.wy1 + 12 || sx > p.wx1) return;
  Pop_RFont(it.font);
  if (it.x1 == 2 || it.x1 == 3) {
    pxFgc(Shadow_Colour(background, it.colour, it.x1 == 2 ? 35 : 10));
    Text_With_Copy(sx + 1, sy, it.text, false);
  }
  pxFgc(it.colour);
  Text_With_Copy(sx, sy, it.text, it.x1 == 1);
  Push_RFont();
}

// Outside is true only when both ends lie beyond the same edge. With a window at x 0..100, an item
// from x -5 to 50 crosses the window and is drawn.
static bool Outside(const Placement& p, int x0, int y0, int x1, int y1) {
  return (x0 < p.wx0 && x1 < p.wx0) || (x0 > p.wx1 && x1 > p.wx1) || (y0 < p.wy0 && y1 < p.wy0) ||
         (y0 > p.wy1 && y1 > p.wy1);
}

// y1 is passed through as pxBTxt's last argument. For bold, the second pass is offset by y1: 0x200
// one left, 0 one right, 0x400 one down, 0x100 one up, and any other value draws at the same spot.
// No window test is made.
static void Draw_Rotated_Text(const ViewAreaItem& it, const Placement& p) {
  if (!it.text) return;
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  Pop_RFont(it.font);
  pxFgc(it.colour);
  pxBTxt(sx, sy, sx, sy, it.text, -1, it.y1);
  if (it.x1 == 1) {
    const int bx = it.y1 == 0x200 ? sx - 1 : it.y1 == 0 ? sx + 1 : sx;
    const int by = it.y1 == 0x400 ? sy + 1 : it.y1 == 0x100 ? sy - 1 : sy;
    pxBTxt(bx, by, bx, by, it.text, -1, it.y1);
  }
  Push_RFont();
}

// A check is on when its bound int is nonzero; an option is on when its bound int equals aux. A
// null int_value draws off. While disabled, text and glyph use grey, but tree images keep
// it.colour.
static void Draw_Check_Or_Option(const ViewAreaItem& it, const Placement& p) {
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  const bool check = it.type == VA_CHECK;
  const int ink = Is_View_Area_Item_Enabled(&it) ? it.colour : View_Area_Grey();
  const bool on = it.int_value && (check ? *it.int_value != 0 : *it.int_value == it.aux);
  Pop_RFont(it.font);
  pxFgc(ink);
  Text_With_Copy(sx, sy, it.text, it.x1 == 1);
  Push_RFont();
  if (it.has_images)
    Draw_Centred_Tree_Image(on ? it.image_on : it.image_off, sx - 13, sy - 3, it.colour);
  else if (check)
    Draw_Glyph(on ? kGlyphCheckOn : kGlyphCheckOff, 13, 13, sx - 20, sy - 10, ink);
  else
    Draw_Glyph(on ? kGlyphOptionOn : kGlyphOptionOff, 12, 12, sx - 20, sy - 10, ink);
}

// The highlight is drawn in aux2 before the text, so the text lies over it. It spans sx-2 to the
// text width plus 4.
static void Draw_Selectable_Text(const ViewAreaItem& it, const Placement& p) {
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  if (it.target && *it.target == it.value) {
    pxFgc(it.aux2);
    pxRect(sx - 2, sy - 10, sx + Item_Text_Width(it.text, it.font) + 4, sy + 2);
  }
  Pop_RFont(it.font);
  pxFgc(it.colour);
  Text_With_Copy(sx, sy, it.text, it.x1 == 1);
  Push_RFont();
}

// The text a numeric or text field shows, cut at its length.
static void Field_Text(const ViewAreaItem& it, char* out, int size) {
  // For a float field, text is the format for the real value and the result is cut at aux. A text
  // field is copied and cut at y1. A negative length, or one not below size, leaves what snprintf
  // wrote.
  out[0] = '\0';
  int length = 0;
  if (it.type == VA_FLOAT_FIELD) {
    if (it.real_value) std::snprintf(out, static_cast<size_t>(size), it.text, *it.real_value);
    length = it.aux;
  } else {
    if (it.text) std::snprintf(out, static_cast<size_t>(size), "%s", it.text);
    length = it.y1;
  }
  if (length >= 0 && length < size) out[length] = '\0';
}

// Odd widths round up: 7 gives 8, 8 stays 8.
static int Even(int w) { return w + (w & 1); }

// A field's body: white fill while enabled, its text (or the text shown
// while disabled) clipped at clip_x, the dotted frame from sx - 7 to
// sx + w + frame_extra.
static void Draw_Field_Body(const ViewAreaItem& it, int sx, int sy, int w, const char* text,
                            int text_colour, int fill_extra, int frame_extra, int clip_x) {
  const bool enabled = Is_View_Area_Item_Enabled(&it);
  if (enabled) {
    pxFgc(View_Area_White());
    // The white fill starts at sx-6, and the frame drawn last starts one pixel further out at
    // sx-7.
    pxRect(sx - 6, sy - 13, sx + w + fill_extra, sy + 5);
  }
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The right edge only narrows, to the smaller of clip_x and the current viewport edge. The full
  // viewport is restored before the frame is drawn, so the frame is not cut.
  pxView(vx0, vy0, clip_x < vx1 ? clip_x : vx1, vy1);
  pxFgc(text_colour);
  // A disabled item with second_text shows that text in font 0x1000 without bold, instead of its
  // value.
  if (!enabled && it.second_text) {
    Pop_RFont(0x1000);
    pxText(sx, sy, it.second_text, -1);
  } else {
    Pop_RFont(it.font);
    Text_With_Copy(sx, sy, text, it.x1 == 1);
  }
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  Draw_Dotted_Frame(sx - 7, sy - 13, sx + w + frame_extra, sy + 5,
                    enabled ? View_Area_Black() : View_Area_Grey());
}

static void Draw_Field(const ViewAreaItem& it, const Placement& p) {
  char text[512];
  Field_Text(it, text, sizeof text);
  // The box width follows the shown text, so the field grows with its value.
  const int w = Even(Item_Text_Width(text, it.font));
  Draw_Field_Body(it, p.X(it.x0), p.Y(it.y0), w, text, it.colour, 6, 7, p.wx1);
}

static void Draw_Choice(const ViewAreaItem& it, const Placement& p) {
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  const int w = Even(it.aux);
  const int index = it.int_value ? *it.int_value : 0;
  // aux2 is the entry count. A missing list, a missing int or an index out of range leaves the
  // text null, so only the empty box is drawn. For example, aux 61 gives w 62, and the arrow sits
  // at sx+72.
  const bool valid = it.entries && index >= 0 && index < it.aux2;
  Draw_Field_Body(it, sx, sy, w, valid ? it.entries[index].text : nullptr,
                  valid ? it.entries[index].colour : View_Area_Black(), 24, 25, sx + w + 6);
  const int ink = Is_View_Area_Item_Enabled(&it) ? View_Area_Black() : View_Area_Grey();
  Draw_Glyph(kGlyphArrowDown, 13, 13, sx + w + 10, sy - 10, ink);
}

static void Draw_List_Box(const ViewAreaItem& it, const Placement& p) {
  const int sx = p.X(it.x0), sy = p.Y(it.y0);
  // Both sizes come out even. x1 41 gives W 62; y1 16 gives H 22, and y1 15 gives H 20.
  const int W = it.x1 + 20 + (it.x1 & 1), H = it.y1 + 5 + (it.y1 % 2 == 0 ? 1 : 0);
  if (Outside(p, sx, sy, sx + W, sy + H)) return;
  const bool enabled = Is_View_Area_Item_Enabled(&it);
  if (enabled) {
    pxFgc(View_Area_White());
    pxRect(sx, sy, sx + W, sy + H);
  }
  const int ink = enabled ? View_Area_Black() : View_Area_Grey();
  Draw_Dotted_Frame(sx, sy, sx + W, sy + H, ink);
  Draw_Glyph(kGlyphArrowDown, 13, 13, sx + W - 15, sy + 3, ink);
  const int index = it.int_value ? *it.int_value : 0;
  // Each entry is a row of height y1 in the strip. Index 2 with y1 16 reads from row 32. Column 0
  // is used while enabled and column 1 while disabled.
  if (index >= 0 && index < it.aux2)
    Draw_Strip_Cell(it.text, enabled ? 0 : 1, index * it.y1, it.x1, it.y1, sx + 3, sy + 3, View_Area_White());
}

static void Draw_Item(const ViewAreaItem& it, const Placement& p, int background) {
  // The endpoints are computed for every type, but text, check, field, choice and list box items
  // use only x0 and y0 as their anchor.
  const int sx0 = p.X(it.x0), sy0 = p.Y(it.y0), sx1 = p.X(it.x1), sy1 = p.Y(it.y1);
  switch (it.type) {
    case VA_TEXT:
      Draw_Text_Item(it, p, background);
      break;
    case VA_LINE:
      if (Outside(p, sx0, sy0, sx1, sy1)) break;
      pxFgc(it.colour);
      pxLine(sx0, sy0, sx1, sy1);
      break;
    case VA_PICTURE: {
      int r = 0, g = 0, b = 0;
      RGB_Of(it.colour, &r, &g, &b);
      if (it.aux)  // fixed: does not scroll
        pxDrawTransparentDIB(it.text, p.wx0 + it.x0, p.wy0 + it.y0, p.wx0 + it.x1, p.wy0 + it.y1, 201, -1, r, g, b);
      else
        pxDrawTransparentDIB(it.text, sx0, sy0, sx1, sy1, 201, -1, r, g, b);
      break;
    }
    case VA_DRAW_CALLBACK:
      // The callback gets the screen rectangle and user pointer, with no Outside test.
      if (it.draw_callback) it.draw_callback(sx0, sy0, sx1, sy1, it.user);
      break;
    case VA_MASK: {
      // user holds a ViewAreaMask whose bits and kind go straight to pxMask.
      const auto* mask = static_cast<const ViewAreaMask*>(it.user);
      if (!mask || Outside(p, sx0, sy0, sx1, sy1)) break;
      pxFgc(it.colour);
      pxMask(sx0, sy0, sx1, sy1, mask->bits, mask->kind);
      break;
    }
    case VA_ROTATED_TEXT:
      Draw_Rotated_Text(it, p);
      break;
    case VA_CHECK:
    case VA_OPTION:
      Draw_Check_Or_Option(it, p);
      break;
    case VA_SELECTABLE_TEXT:
      Draw_Selectable_Text(it, p);
      break;
    case VA_FLOAT_FIELD:
    case VA_TEXT_FIELD:
      Draw_Field(it, p);
      break;
    case VA_CHOICE_LIST:
      Draw_Choice(it, p);
      break;
    case VA_LIST_BOX:
      Draw_List_Box(it, p);
      break;
    case VA_BITMAP_BUTTON:
      // Here column 1 is used while enabled and column 0 while disabled. aux is the strip row,
      // aux2 the key colour, and the size is the item's rectangle.
      Draw_Strip_Cell(it.text, Is_View_Area_Item_Enabled(&it) ? 1 : 0, it.aux, it.x1 - it.x0,
                      it.y1 - it.y0, sx0, sy0, it.aux2);
      break;
    case VA_MULTI_LINE_EDITOR:
      if (it.aux)
        Draw_Dotted_Frame(sx0, sy0, sx1, sy1, Is_View_Area_Item_Enabled(&it) ? View_Area_Black() : View_Area_Grey());
      // The const_cast is needed because Draw_Editor_Text takes a non-const item.
      Draw_Editor_Text(const_cast<ViewAreaItem*>(&it), sx0, sy0, sx1, sy1);
      break;
    case VA_RECTANGLE:
      if (Outside(p, sx0, sy0, sx1, sy1)) break;
      pxFgc(it.colour);
      pxRect(sx0, sy0, sx1, sy1);
      break;
    case VA_ICON:
      if (Outside(p, sx0, sy0, sx1, sy1)) break;
      // The centre uses truncating halves, so 10..15 gives 12.
      Draw_Centred_Tree_Image(it.image, (sx0 + sx1) / 2, (sy0 + sy1) / 2, it.colour);
      break;
    default:  // hot spots and group markers are not drawn
      break;
  }
}

// --- The area -------------------------------------------------------------------------------

void Draw_View_Area_Items(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                          ScrollableViewArea* area) {
  if (!area) return;
  Host_Draw_Lock();
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The frame is drawn before the viewport is narrowed because it lies 2 pixels outside the
  // window.
  if (area->frame_flag) Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
  pxView(x0, y0, x1, y1);
  // The value pxBuff(-1) returns is passed back to pxBuff once every item is drawn.
  const int buffering = pxBuff(-1);
  pxFgc(area->background);
  pxRect(x0, y0, x1, y1);
  const Placement p{x0, y0, x1, y1, x0 - scroll_x, y0 - scroll_y};
  // Items are drawn in list order, so later items paint over earlier ones.
  for (const ViewAreaItem* it = area->first; it; it = it->next) Draw_Item(*it, p, area->background);
  pxBuff(buffering);
  pxFgc(colour);
  // The caller's colour and viewport, saved before any drawing, are restored before the lock is
  // released.
  pxView(vx0, vy0, vx1, vy1);
  Host_Draw_Unlock();
}

void View_Area_Draw_Callback(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                             void* area) {
  auto* a = static_cast<ScrollableViewArea*>(area);
  // Only active equal to 1 draws here, while Redraw_View_Area accepts any nonzero active.
  if (a && a->active == 1) Draw_View_Area_Items(scroll_x, scroll_y, x0, y0, x1, y1, a);
}

void Redraw_View_Area(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || !a->active) return;
  // Window and scroll both come from View_Area_Screen, so a redraw matches the area's current
  // position.
  const ViewAreaScreen s = View_Area_Screen(a);
  Draw_View_Area_Items(s.sx, s.sy, s.x0, s.y0, s.x1, s.y1, a);
}
