// Painting of property sheets: the frame, buttons, help buttons, float
// fields, register tabs, sliders and scrollable areas, and the tool tips.
#include <algorithm>
#include <cstdio>
#include <string>

#include "host/hostsheet_intern.h"

static void* tool_tip = nullptr;  // saved screen under the shown tool tip
// Handle of the element whose tip is shown, or 0 when none is shown. PS_Show_Tool_Tip_Of uses it
// to skip drawing the same tip twice.
static int tool_tip_owner = 0;

void PS_Fill(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  pxRect(x0, y0, x1, y1);
}

// Each text is drawn between Pop_RFont(font) and Push_RFont(), the same pairing used around every
// font change in these files.
void PS_Text_At(int x, int y, const std::string& text, int font, int colour) {
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text.c_str(), -1);
  Push_RFont();
}

// The width is the difference of the two x values that pxQTxX reports for the text in that font.
int PS_Text_Width(const std::string& text, int font) {
  Pop_RFont(font);
  int a = 0, b = 0;
  pxQTxX(text.c_str(), -1, &a, &b);
  Push_RFont();
  return b - a;
}

// Fills the sheet box. An unframed sheet gets only a one-pixel outline. A framed one gets a 3D
// frame and a title bar ending kTitleHeight - 2 below the top, with the title in it.
void PS_Paint_Frame(const PropSheet& s) {
  SheetDrawState keep;
  const SheetBox b = PS_Sheet_Box(s);
  PS_Fill(b.x0, b.y0, b.x1, b.y1, GetJOVColor(-1));
  if (!s.framed) {
    pxFgc(GetJOVColor(-4));
    pxLine(b.x0, b.y0, b.x1, b.y0);
    pxLine(b.x0, b.y1, b.x1, b.y1);
    pxLine(b.x0, b.y0, b.x0, b.y1);
    pxLine(b.x1, b.y0, b.x1, b.y1);
    return;
  }
  Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, 1);
  PS_Fill(b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y0 + 2 + kTitleHeight - 4, GetJOVColor(-11));
  PS_Text_At(b.x0 + 8, b.y0 + 17, s.title, 0x1001, GetJOVColor(-12));
}

// Size of a button picture. The four built-in symbols have fixed sizes and a bitmap has its own
// size. A text is its width plus 16 by 20: a text 50 px wide gives 66 by 20. Otherwise the
// raster's size is used, with 20 for any side that is not positive.
void PS_Raster_Size(const JOVRaster& r, const std::string& text, int* w, int* h) {
  switch (r.symbol) {
    case 1:
    case 2: *w = 28; *h = 20; return;
    case 3: *w = 20; *h = 14; return;
    case 4: *w = 13; *h = 13; return;
    default: break;
  }
  if (r.bits) {
    *w = r.width;
    *h = r.height;
  } else if (!text.empty()) {
    *w = PS_Text_Width(text, 0x1000) + 16;
    *h = 20;
  } else {
    *w = r.width > 0 ? r.width : 20;
    *h = r.height > 0 ? r.height : 20;
  }
}

// Centres the picture in b. When greyed, everything but the radio button's white fill is drawn in
// grey.
static void Paint_Picture(const SheetElement& e, const SheetBox& b, bool greyed) {
  const JOVRaster& r = e.picture;
  const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const int ink = greyed ? GetJOVColor(-6) : BLACK_CI;
  switch (r.symbol) {
    case 1:  // cancel: a red cross
      pxFgc(greyed ? ink : Nearest_RGB_Color(200, 0, 0));
      pxTkLn(cx - 6, cy - 6, cx + 6, cy + 6, 3);
      pxTkLn(cx - 6, cy + 6, cx + 6, cy - 6, 3);
      return;
    case 2:  // confirm: a green tick
      pxFgc(greyed ? ink : Nearest_RGB_Color(0, 150, 0));
      pxTkLn(cx - 7, cy, cx - 2, cy + 5, 3);
      pxTkLn(cx - 2, cy + 5, cx + 7, cy - 6, 3);
      return;
    case 3:  // more: three dots
      pxFgc(ink);
      for (int k = -1; k <= 1; ++k) pxRect(cx + 5 * k - 1, cy - 1, cx + 5 * k + 1, cy + 1);
      return;
    case 4: {  // radio button
      pxFgc(Nearest_RGB_Color(255, 255, 255));
      const int xs[4] = {cx - 4, cx + 4, cx + 4, cx - 4}, ys[4] = {cy - 4, cy - 4, cy + 4, cy + 4};
      pxFill(4, xs, ys);
      pxFgc(ink);
      pxCrcl(cx, cy, 6);
      // The dot is drawn only when the bound target holds this button's value.
      if (e.target && *e.target == e.value) pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
      return;
    }
    default:
      break;
  }
  // The bitmap starts half its size before the centre and ends start + width - 1, so an odd width
  // keeps all its columns. Width 13 spans cx-6..cx+6.
  if (r.bits) {
    pxFgc(ink);
    pxMask(cx - r.width / 2, cy - r.height / 2, cx - r.width / 2 + r.width - 1,
           cy - r.height / 2 + r.height - 1, r.bits, 1);
  } else if (!e.picture_text.empty()) {
    Pop_RFont(0x1000);
    pxFgc(ink);
    pxBTxt(b.x0, b.y0, b.x1, b.y1, e.picture_text.c_str(), -1, 210);
    Push_RFont();
  }
}

// An element with no action is only restored from its snapshot, if it has one. Otherwise a
// snapshot, if any, takes the place of the fill and picture. A framed button gets a 3D frame with
// 0 when pressed and 1 otherwise.
void PS_Paint_Button(const PropSheet& s, const SheetElement& e, bool pressed) {
  SheetDrawState keep;
  const SheetBox b = PS_Box_Of(s, e);
  if (!e.action) {
    if (!e.snapshot.empty()) pxStRc(b.x0, b.y0, e.snapshot.data());
    return;
  }
  if (!e.snapshot.empty()) {
    pxStRc(b.x0, b.y0, e.snapshot.data());
  } else {
    // A radio button (symbol 4) sits on the sheet colour rather than the button colour.
    PS_Fill(b.x0, b.y0, b.x1, b.y1, e.picture.symbol == 4 ? GetJOVColor(-1) : BUTTON_CI);
    // A framed button's picture is inset 2 px to clear the frame. Any activity other than 1 greys
    // it.
    Paint_Picture(e, e.framed ? SheetBox{b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2} : b, e.activity != 1);
  }
  if (e.framed) Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, pressed ? 0 : 1);
}

// A help button is a "?" on the button colour, blue when its activity is 1 and grey otherwise.
void PS_Paint_Help(const PropSheet& s, const SheetElement& e, bool pressed) {
  SheetDrawState keep;
  const SheetBox b = PS_Box_Of(s, e);
  PS_Fill(b.x0, b.y0, b.x1, b.y1, BUTTON_CI);
  Pop_RFont(0x1001);
  pxFgc(e.activity == 1 ? Nearest_RGB_Color(0, 0, 160) : GetJOVColor(-6));
  pxBTxt(b.x0, b.y0, b.x1, b.y1, "?", 1, 210);
  Push_RFont();
  Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, pressed ? 0 : 1);
}

// An empty format falls back to %g. The 64-byte buffer cuts the result to 63 characters.
static std::string Format_Number(const std::string& format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format.empty() ? "%g" : format.c_str(), value);
  return text;
}

// A float field with a stepper gives its right 13 px to the arrows. The field is white when its
// activity is 1.
void PS_Paint_Float(const PropSheet& s, const SheetElement& e) {
  SheetDrawState keep;
  const SheetBox b = PS_Box_Of(s, e);
  const int field_x1 = e.stepper ? b.x1 - 13 : b.x1;
  PS_Fill(b.x0, b.y0, field_x1, b.y1,
       e.activity == 1 ? Nearest_RGB_Color(255, 255, 255) : GetJOVColor(-1));
  Host_Draw_3D_Frame(b.x0, b.y0, field_x1, b.y1, 0);
  if (e.number) {
    Pop_RFont(0);
    pxFgc(e.activity == 1 ? BLACK_CI : GetJOVColor(-6));
    // pxView is set to the field's inner box while the number is drawn. It is set back to the
    // whole screen afterwards.
    pxView(b.x0 + 2, b.y0 + 2, field_x1 - 2, b.y1 - 2);
    pxText(b.x0 + 4, b.y1 - 5, Format_Number(e.format, *e.number).c_str(), -1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Push_RFont();
  }
  if (e.stepper) {
    // The stepper is split at mid into two framed halves, with an up triangle above and a down
    // triangle below.
    const int ax0 = field_x1 + 1, mid = (b.y0 + b.y1) / 2;
    PS_Fill(ax0, b.y0, b.x1, b.y1, BUTTON_CI);
    Host_Draw_3D_Frame(ax0, b.y0, b.x1, mid, 1);
    Host_Draw_3D_Frame(ax0, mid + 1, b.x1, b.y1, 1);
    pxFgc(e.activity == 1 ? BLACK_CI : GetJOVColor(-6));
    const int cx = (ax0 + b.x1) / 2;
    pxTri(cx - 3, mid - 2, cx + 3, mid - 2, cx, mid - 5);
    pxTri(cx - 3, mid + 3, cx + 3, mid + 3, cx, mid + 6);
  }
}

// Draws a tab outline for each member of the register, skipping handles that PS_Find does not
// resolve. The tab at index reg.selected gets other edge colours.
void PS_Paint_Register(const PropSheet& s, const SheetElement& reg) {
  SheetDrawState keep;
  for (std::size_t i = 0; i < reg.members.size(); ++i) {
    SheetElement* m = PS_Find(reg.members[i]);
    if (!m) continue;
    const SheetBox b = PS_Box_Of(s, *m);
    const bool selected = static_cast<int>(i) == reg.selected;
    pxFgc(selected ? GetJOVColor(-3) : GetJOVColor(-4));
    pxLine(b.x0, b.y1, b.x0, b.y0 + 2);
    pxLine(b.x0 + 2, b.y0, b.x1 - 2, b.y0);
    pxFgc(selected ? GetJOVColor(-5) : GetJOVColor(-4));
    pxLine(b.x1, b.y0 + 2, b.x1, b.y1);
    if (selected) {  // the selected tab stands out by a bar across its top
      pxFgc(GetJOVColor(-7));
      pxRect(b.x0 + 2, b.y0 + 1, b.x1 - 2, b.y0 + 2);
    }
  }
}

// Places a slider kSliderWidth wide beside the area: right of it when vertical, below it
// otherwise. Boxes 16 px long at both ends hold the arrows, with the track between them. thumb0
// and thumb1 are set only when the content is larger than the window and the track is longer than
// 12 px.
SliderGeometry PS_Slider_Of(const PropSheet& s, const SheetElement& slider, const SheetElement& area) {
  SliderGeometry g;
  const SheetBox a = PS_Box_Of(s, area);
  g.vertical = slider.type == E_VSLIDER;
  if (g.vertical) {
    g.box = SheetBox{a.x1 + 1, a.y0, a.x1 + kSliderWidth, a.y1};
    g.arrow0 = SheetBox{g.box.x0, a.y0, g.box.x1, a.y0 + 15};
    g.arrow1 = SheetBox{g.box.x0, a.y1 - 15, g.box.x1, a.y1};
    g.track = SheetBox{g.box.x0, a.y0 + 16, g.box.x1, a.y1 - 16};
  } else {
    g.box = SheetBox{a.x0, a.y1 + 1, a.x1, a.y1 + kSliderWidth};
    g.arrow0 = SheetBox{a.x0, g.box.y0, a.x0 + 15, g.box.y1};
    g.arrow1 = SheetBox{a.x1 - 15, g.box.y0, a.x1, g.box.y1};
    g.track = SheetBox{a.x0 + 16, g.box.y0, a.x1 - 16, g.box.y1};
  }
  const int window = g.vertical ? a.y1 - a.y0 + 1 : a.x1 - a.x0 + 1;
  const int content = g.vertical ? area.content_h : area.content_w;
  const int scroll = g.vertical ? area.sy : area.sx;
  const int t0 = g.vertical ? g.track.y0 : g.track.x0, t1 = g.vertical ? g.track.y1 : g.track.x1;
  const int len = t1 - t0 + 1;
  if (content > window && len > 12) {
    // The thumb takes the track's share of content shown, and is at least 12 px. Its position
    // scales the scroll offset over the free track. With len 200, window 100 and content 400, the
    // thumb is 50; sy 150 of at most 300 gives pos 75. The long long products keep large values
    // from overflowing int.
    const int thumb = std::max(12, static_cast<int>(static_cast<long long>(len) * window / content));
    const int pos = static_cast<int>(static_cast<long long>(len - thumb) * scroll / (content - window));
    g.thumb0 = t0 + pos;
    g.thumb1 = g.thumb0 + thumb - 1;
  }
  return g;
}

// Paints nothing when the slider's area handle does not resolve. Both arrows are always drawn. The
// thumb is drawn only when the activity is 1 and thumb1 >= thumb0.
static void Paint_Slider(const PropSheet& s, const SheetElement& slider) {
  SheetElement* area = PS_Find(slider.area);
  if (!area) return;
  SheetDrawState keep;
  const SliderGeometry g = PS_Slider_Of(s, slider, *area);
  PS_Fill(g.box.x0, g.box.y0, g.box.x1, g.box.y1, GetJOVColor(-19));
  const bool live = slider.activity == 1;
  for (const SheetBox& a : {g.arrow0, g.arrow1}) {
    PS_Fill(a.x0, a.y0, a.x1, a.y1, BUTTON_CI);
    Host_Draw_3D_Frame(a.x0, a.y0, a.x1, a.y1, 1);
  }
  pxFgc(live ? BLACK_CI : GetJOVColor(-6));
  const int c0x = (g.arrow0.x0 + g.arrow0.x1) / 2, c0y = (g.arrow0.y0 + g.arrow0.y1) / 2;
  const int c1x = (g.arrow1.x0 + g.arrow1.x1) / 2, c1y = (g.arrow1.y0 + g.arrow1.y1) / 2;
  if (g.vertical) {
    // The triangles point away from the track: up and down when vertical, left and right
    // otherwise.
    pxTri(c0x - 4, c0y + 2, c0x + 4, c0y + 2, c0x, c0y - 2);
    pxTri(c1x - 4, c1y - 2, c1x + 4, c1y - 2, c1x, c1y + 2);
  } else {
    pxTri(c0x + 2, c0y - 4, c0x + 2, c0y + 4, c0x - 2, c0y);
    pxTri(c1x - 2, c1y - 4, c1x - 2, c1y + 4, c1x + 2, c1y);
  }
  if (live && g.thumb1 >= g.thumb0) {
    const SheetBox t = g.vertical ? SheetBox{g.track.x0, g.thumb0, g.track.x1, g.thumb1}
                             : SheetBox{g.thumb0, g.track.y0, g.thumb1, g.track.y1};
    PS_Fill(t.x0, t.y0, t.x1, t.y1, GetJOVColor(-20));
    Host_Draw_3D_Frame(t.x0, t.y0, t.x1, t.y1, 1);
  }
}

// The draw callback gets the scroll offsets, the area's screen box and its user data, and runs
// only when the activity is 1. Host_Screen_Changed follows it. The area's sliders are painted in
// either case.
void PS_Paint_Area(const PropSheet& s, const SheetElement& area) {
  if (area.activity == 1 && area.draw) {
    const SheetBox b = PS_Box_Of(s, area);
    area.draw(area.sx, area.sy, b.x0, b.y0, b.x1, b.y1, area.user);
    Host_Screen_Changed();
  }
  for (int h : {area.vslider, area.hslider})
    if (SheetElement* sl = PS_Find(h)) Paint_Slider(s, *sl);
}

// Dispatches by type. A member element repaints its whole register, and other types paint nothing.
void PS_Paint_Element(const PropSheet& s, const SheetElement& e) {
  switch (e.type) {
    case E_AREA: PS_Paint_Area(s, e); break;
    case E_VSLIDER:
    case E_HSLIDER: Paint_Slider(s, e); break;
    case E_BUTTON: PS_Paint_Button(s, e, false); break;
    case E_HELP: PS_Paint_Help(s, e, false); break;
    case E_FLOAT: PS_Paint_Float(s, e); break;
    case E_REGISTER: PS_Paint_Register(s, e); break;
    case E_MEMBER:
      if (SheetElement* reg = PS_Find(e.reg)) PS_Paint_Register(s, *reg);
      break;
    default: break;
  }
}

// Puts back the screen under a shown tip and clears the owner, so the next show draws again.
void PS_Hide_Tool_Tip(void) {
  if (tool_tip) Restore_Screen_Rectangle(tool_tip);
  tool_tip = nullptr;
  tool_tip_owner = 0;
}

// Does nothing for an element with no comment, or one whose tip is already shown. The tip is the
// comment width plus 8 by 16 px, set 4 px below the element. The screen under it is saved first so
// PS_Hide_Tool_Tip can restore it.
void PS_Show_Tool_Tip_Of(const PropSheet& s, const SheetElement& e) {
  if (e.comment.empty() || tool_tip_owner == e.handle) return;
  PS_Hide_Tool_Tip();
  SheetDrawState keep;
  const SheetBox b = PS_Box_Of(s, e);
  const int w = PS_Text_Width(e.comment, 0x1002) + 8;
  int x0 = b.x0, y0 = b.y1 + 4;
  // Moved left to fit the screen. With NPIXEL_X 800 and w 108, x0 750 becomes 691. Near the
  // bottom, the tip goes above the element instead.
  if (x0 + w >= NPIXEL_X) x0 = NPIXEL_X - w - 1;
  if (y0 + 16 >= NPIXEL_Y) y0 = b.y0 - 20;
  tool_tip = Save_Screen_Rectangle(x0, y0, x0 + w, y0 + 16);
  tool_tip_owner = e.handle;
  PS_Fill(x0, y0, x0 + w, y0 + 16, GetJOVColor(-14));
  pxFgc(BLACK_CI);
  pxLine(x0, y0, x0 + w, y0);
  pxLine(x0, y0 + 16, x0 + w, y0 + 16);
  pxLine(x0, y0, x0, y0 + 16);
  pxLine(x0 + w, y0, x0 + w, y0 + 16);
  PS_Text_At(x0 + 4, y0 + 12, e.comment, 0x1002, BLACK_CI);
}
