// The button look of the bitmap generator (a rounded face whose colour and
// frame tell the state, a symbol on it) and the buttons drawn with it:
//   Buttons.bmp        the menu bar: the module's title head in rows 0 to 47
//                      (key 219/213/203), then per button a strip column
//                      with its normal, hover, inactive and pressed cells of
//                      37 rows at y = 51, 89, 127 and 165 (key 192/192/192).
//   act_but.bmp        the small action button of the pages, 14 x 14, key
//                      white.
//   Glory3.bmp         the user comment dialog's buttons: 36 x 36 cells in
//                      the columns disabled, normal, hover, pressed and the
//                      rows cancel, help, confirm, key 255/251/240.
//   UComment.bmp       the user comment dialog's picture: a note pad with a
//                      pencil, 62 x 66, key 255/251/240.
//   NAD/Buttons.bmp    the buttons of the annex sheets: each button's row
//                      holds its four states side by side (disabled, normal,
//                      hover, pressed); rows 435 (cancel, 20 x 20) and 458
//                      (ok, 20 x 21) and 598 (choose an annex, 40 x 41) on
//                      the key 255/251/240, rows 577 (a pointer to the edit
//                      button, 42 x 8) and 587 (edit the annexes, 9 x 7) on
//                      the key 212/208/200.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tools/bitmaps.h"

// --- Buttons --------------------------------------------------------------------------
//
// Button cells share one look: a rounded face whose colour and frame tell the
// state, the symbol on it greyed while inactive and shifted while pressed.

Rgb Rgb8(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }

// The colour of a symbol's part in a state: greyed and faded while inactive.
static void Ink(cairo_t* cr, Rgb c, CellState state) {
  if (state == INACTIVE) {
    const double grey = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    const double faded = 0.45 * grey + 0.5;
    cairo_set_source_rgb(cr, faded, faded, faded * 0.98);
  } else {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
  }
}

void Rounded_Rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

static void Face(cairo_t* cr, int x, int y, int w, int h, CellState state) {
  static const Rgb fills[] = {Rgb8(236, 233, 226), Rgb8(255, 244, 196), Rgb8(226, 224, 220),
                              Rgb8(196, 192, 184)};
  static const Rgb frames[] = {Rgb8(128, 128, 128), Rgb8(30, 90, 200), Rgb8(176, 176, 176),
                               Rgb8(80, 80, 80)};
  Rounded_Rect(cr, x + 1, y + 1, w - 2, h - 2, 5);
  cairo_set_source_rgb(cr, fills[state].r, fills[state].g, fills[state].b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, frames[state].r, frames[state].g, frames[state].b);
  cairo_set_line_width(cr, state == HOVER ? 2 : 1);
  cairo_stroke(cr);
  if (state == PRESSED) {  // the shadow of a sunken face
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_rectangle(cr, x + 4, y + 3, w - 8, 1);
    cairo_rectangle(cr, x + 3, y + 4, 1, h - 8);
    cairo_fill(cr);
  }
}

static void Box(cairo_t* cr, double x, double y, double w, double h, Rgb fill, Rgb line,
                CellState state) {
  cairo_rectangle(cr, x, y, w, h);
  Ink(cr, fill, state);
  cairo_fill_preserve(cr);
  Ink(cr, line, state);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb c,
          CellState state) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_width(cr, width);
  Ink(cr, c, state);
  cairo_stroke(cr);
}

void Text(cairo_t* cr, double x, double y, double size, const char* text, Rgb c,
          CellState state, bool centred) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  Ink(cr, c, state);
  if (centred)
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  else
    cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

static const Rgb kWhite = Rgb8(255, 255, 255), kBlack = Rgb8(0, 0, 0), kDark = Rgb8(60, 60, 70),
                 kGrey = Rgb8(120, 120, 130), kRed = Rgb8(210, 20, 20), kGreen = Rgb8(20, 150, 40),
                 kBlue = Rgb8(30, 90, 200), kYellow = Rgb8(255, 204, 0);

// A printer: the body, the paper going in, the printed sheet coming out.
static void Printer(cairo_t* cr, double cx, double cy, CellState s) {
  Box(cr, cx - 8, cy - 13, 16, 9, kWhite, kDark, s);
  Box(cr, cx - 13, cy - 5, 26, 11, Rgb8(100, 100, 112), kBlack, s);
  Box(cr, cx - 8, cy + 3, 16, 9, kWhite, kDark, s);
  Line(cr, cx - 5, cy + 7, cx + 5, cy + 7, 1, kBlack, s);
  Line(cr, cx - 5, cy + 9.5, cx + 3, cy + 9.5, 1, kBlack, s);
  cairo_arc(cr, cx + 9, cy - 2, 1.5, 0, 2 * M_PI);
  Ink(cr, kGreen, s);
  cairo_fill(cr);
}

// A sheet of paper with text lines.
static void Page(cairo_t* cr, double x, double y, double w, double h, CellState s) {
  Box(cr, x, y, w, h, kWhite, kDark, s);
  for (double ly = y + 4; ly < y + h - 3; ly += 3.5) Line(cr, x + 3, ly, x + w - 3, ly, 1, kGrey, s);
}

static void Symbol_Preview(cairo_t* cr, double cx, double cy, CellState s) {
  Page(cr, cx - 13, cy - 14, 17, 24, s);
  cairo_arc(cr, cx + 4, cy + 2, 6.5, 0, 2 * M_PI);
  Ink(cr, Rgb8(200, 225, 255), s);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  Ink(cr, kBlue, s);
  cairo_stroke(cr);
  Line(cr, cx + 9, cy + 7, cx + 14, cy + 12, 3.5, Rgb8(120, 70, 20), s);
}

static void Symbol_Print_Settings(cairo_t* cr, double cx, double cy, CellState s) {
  Box(cr, cx - 11, cy - 14, 22, 28, kWhite, kDark, s);
  for (int i = 0; i < 3; ++i) {
    const double y = cy - 10 + i * 8;
    Box(cr, cx - 8, y, 5, 5, kWhite, kBlack, s);
    Line(cr, cx - 7, y + 2.5, cx - 5.5, y + 4, 1.5, kRed, s);  // the tick
    Line(cr, cx - 5.5, y + 4, cx - 2.5, y - 1, 1.5, kRed, s);
    Line(cr, cx, y + 2.5, cx + 8, y + 2.5, 1, kGrey, s);
  }
}

// The European flag with a national stripe in its corner.
static void Symbol_National_Annex(cairo_t* cr, double cx, double cy, CellState s) {
  Box(cr, cx - 15, cy - 11, 30, 21, Rgb8(0, 51, 153), kBlack, s);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_arc(cr, cx - 3 + 6.5 * std::cos(a), cy - 1 + 6.5 * std::sin(a), 1.2, 0, 2 * M_PI);
    Ink(cr, kYellow, s);
    cairo_fill(cr);
  }
  const Rgb stripes[] = {kBlack, kRed, kYellow};
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, cx + 6, cy + 2 + i * 2.5, 9, 2.5);
    Ink(cr, stripes[i], s);
    cairo_fill(cr);
  }
}

// A cube in isometric view: shaded faces while the 3D view is on, a grey
// wire frame with a red light while it is off.
static void Symbol_3D(cairo_t* cr, double cx, double cy, bool on, CellState s) {
  const double a = 10, h = 6;  // half width, slope of the top edges
  cx -= 5;                     // room for the label on the right
  const double top[4][2] = {{cx, cy - 14}, {cx + a, cy - 14 + h}, {cx, cy - 14 + 2 * h}, {cx - a, cy - 14 + h}};
  const Rgb faces[3] = {on ? Rgb8(150, 200, 255) : kWhite, on ? Rgb8(60, 130, 220) : kWhite,
                        on ? Rgb8(20, 60, 150) : Rgb8(235, 235, 235)};
  const double polys[3][4][2] = {
      {{top[0][0], top[0][1]}, {top[1][0], top[1][1]}, {top[2][0], top[2][1]}, {top[3][0], top[3][1]}},
      {{top[3][0], top[3][1]}, {top[2][0], top[2][1]}, {top[2][0], top[2][1] + 14}, {top[3][0], top[3][1] + 14}},
      {{top[2][0], top[2][1]}, {top[1][0], top[1][1]}, {top[1][0], top[1][1] + 14}, {top[2][0], top[2][1] + 14}}};
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, polys[f][0][0], polys[f][0][1]);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, polys[f][k][0], polys[f][k][1]);
    cairo_close_path(cr);
    Ink(cr, faces[f], s);
    cairo_fill_preserve(cr);
    Ink(cr, on ? kBlack : kGrey, s);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  Text(cr, cx + 18, cy - 8, 8, "3D", on ? kBlue : kGrey, s);
  cairo_arc(cr, cx + 18, cy + 9, 2.5, 0, 2 * M_PI);
  Ink(cr, on ? kGreen : kRed, s);
  cairo_fill(cr);
}

// An open door with an arrow leaving through it.
static void Symbol_Leave(cairo_t* cr, double cx, double cy, CellState s) {
  Box(cr, cx - 13, cy - 14, 15, 28, Rgb8(60, 40, 20), kBlack, s);
  cairo_move_to(cr, cx - 11, cy - 12);
  cairo_line_to(cr, cx - 3, cy - 15);
  cairo_line_to(cr, cx - 3, cy + 15);
  cairo_line_to(cr, cx - 11, cy + 12);
  cairo_close_path(cr);
  Ink(cr, Rgb8(190, 120, 50), s);
  cairo_fill(cr);
  Line(cr, cx - 2, cy, cx + 9, cy, 4, kRed, s);
  cairo_move_to(cr, cx + 15, cy);
  cairo_line_to(cr, cx + 8, cy - 7);
  cairo_line_to(cr, cx + 8, cy + 7);
  cairo_close_path(cr);
  Ink(cr, kRed, s);
  cairo_fill(cr);
}

static void Symbol_Help(cairo_t* cr, double cx, double cy, CellState s) {
  cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
  Ink(cr, kBlue, s);
  cairo_fill(cr);
  Text(cr, cx, cy, 19, "?", kWhite, s);
}

enum BarSymbol { PRINT, HELP, LEAVE, PREVIEW, SETTINGS, ANNEX, VIEW_ON, VIEW_OFF };

static void Bar_Symbol(cairo_t* cr, BarSymbol symbol, double cx, double cy, CellState s) {
  switch (symbol) {
    case PRINT: Printer(cr, cx, cy, s); break;
    case HELP: Symbol_Help(cr, cx, cy, s); break;
    case LEAVE: Symbol_Leave(cr, cx, cy, s); break;
    case PREVIEW: Symbol_Preview(cr, cx, cy, s); break;
    case SETTINGS: Symbol_Print_Settings(cr, cx, cy, s); break;
    case ANNEX: Symbol_National_Annex(cr, cx, cy, s); break;
    case VIEW_ON: Symbol_3D(cr, cx, cy, true, s); break;
    case VIEW_OFF: Symbol_3D(cr, cx, cy, false, s); break;
  }
}

// Pixels of a cell's face that came out in the key colour would let the
// backdrop through: they are nudged off it.
static void Keep_Off_Key(cairo_surface_t* surface, int x0, int y0, int x1, int y1, uint32_t key) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = y0; y <= y1; ++y) {
    uint32_t* px = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = x0; x <= x1; ++x)
      if ((px[x] & 0xFFFFFF) == key) px[x] ^= 0x010101;
  }
  cairo_surface_mark_dirty(surface);
}

void Button_Cell(cairo_t* cr, int x, int y, int w, int h, CellState state,
                 void (*symbol)(cairo_t*, double, double, CellState), int kind, uint32_t key) {
  Face(cr, x, y, w, h, state);
  const double shift = state == PRESSED ? 1 : 0;
  const double cx = x + w / 2.0 + shift, cy = y + h / 2.0 + shift;
  if (symbol)
    symbol(cr, cx, cy, state);
  else
    Bar_Symbol(cr, static_cast<BarSymbol>(kind), cx, cy, state);
  Keep_Off_Key(cairo_get_target(cr), x + 3, y + 3, x + w - 4, y + h - 4, key);
}

// The module's title head: the title over the labels of the sheet's three
// register tabs (the tabs' frames at x -2 to 68, 69 to 139 and 140 to 210 of
// the head, rows 22 to 47, are the host's), then a K joint of hollow
// sections.
static void Title_Head(cairo_t* cr) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13);
  cairo_set_source_rgb(cr, 20 / 255.0, 40 / 255.0, 90 / 255.0);
  cairo_move_to(cr, 4, 15);
  cairo_show_text(cr, "Hohlprofil-Anschl\xC3\xBC" "sse nach EN 1993-1-8, Kapitel 7");
  static const struct {
    double x;
    const char* label;
  } kTabs[] = {{33, "Eingabe"}, {104, "Belastung"}, {175, "Ergebnisse"}};
  for (const auto& t : kTabs) Text(cr, t.x, 36, 10, t.label, Rgb8(0, 0, 0), NORMAL);
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.62);
  cairo_rectangle(cr, 232, 36, 60, 10);  // the chord
  cairo_fill(cr);
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgb(cr, 0.35, 0.45, 0.65);
  cairo_move_to(cr, 254, 36);
  cairo_line_to(cr, 240, 20);  // the braces
  cairo_move_to(cr, 270, 36);
  cairo_line_to(cr, 284, 20);
  cairo_stroke(cr);
}

cairo_t* Crisp_Canvas(cairo_surface_t* s, double r, double g, double b) {
  cairo_t* cr = Canvas(s, r, g, b);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  return cr;
}

bool Write_Menu_Bar(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 552, 203);
  cairo_t* cr = Crisp_Canvas(s, 192 / 255.0, 192 / 255.0, 192 / 255.0);
  cairo_set_source_rgb(cr, 219 / 255.0, 213 / 255.0, 203 / 255.0);
  cairo_rectangle(cr, 0, 0, 552, 48);
  cairo_fill(cr);
  Title_Head(cr);
  static const struct {
    int column, width;
    BarSymbol symbol;
  } kColumns[] = {{1, 42, PRINT},     {130, 42, HELP},   {173, 42, LEAVE},
                  {216, 42, PREVIEW}, {259, 42, SETTINGS}, {302, 42, ANNEX},
                  {345, 45, VIEW_ON}, {391, 45, VIEW_OFF}};
  static const int kRows[] = {51, 89, 127, 165};
  for (const auto& c : kColumns)
    for (int st = 0; st < 4; ++st)
      Button_Cell(cr, c.column, kRows[st], c.width, 37, static_cast<CellState>(st), nullptr,
                  c.symbol, 0xC0C0C0);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/Buttons.bmp");
  cairo_surface_destroy(s);
  return ok;
}

cairo_t* Small_Key(cairo_surface_t* s, Rgb face, Rgb edge) {
  cairo_t* cr = Canvas(s, 1.0, 1.0, 1.0);
  Rounded_Rect(cr, 0.5, 0.5, 13, 13, 3);
  cairo_set_source_rgb(cr, face.r, face.g, face.b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return cr;
}

// The action button: a small blue key with a pointer to the right.
bool Write_Action_Button(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 14, 14);
  cairo_t* cr = Small_Key(s, Rgb8(70, 130, 200), Rgb8(20, 60, 130));
  cairo_move_to(cr, 5, 3.5);
  cairo_line_to(cr, 10.5, 7);
  cairo_line_to(cr, 5, 10.5);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 250 / 255.0, 250 / 255.0, 235 / 255.0);
  cairo_fill(cr);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/act_but.bmp");
  cairo_surface_destroy(s);
  return ok;
}

static void Symbol_Cancel(cairo_t* cr, double cx, double cy, CellState s) {
  Line(cr, cx - 8, cy - 8, cx + 8, cy + 8, 4, kRed, s);
  Line(cr, cx - 8, cy + 8, cx + 8, cy - 8, 4, kRed, s);
}

static void Symbol_Confirm(cairo_t* cr, double cx, double cy, CellState s) {
  cairo_move_to(cr, cx - 10, cy);
  cairo_line_to(cr, cx - 3, cy + 8);
  cairo_line_to(cr, cx + 10, cy - 9);
  cairo_set_line_width(cr, 4);
  Ink(cr, kGreen, s);
  cairo_stroke(cr);
}

static void Symbol_Small_Help(cairo_t* cr, double cx, double cy, CellState s) {
  cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
  Ink(cr, kBlue, s);
  cairo_fill(cr);
  Text(cr, cx, cy, 16, "?", kWhite, s);
}

bool Write_Dialog_Buttons(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * 36, 3 * 36);
  cairo_t* cr = Crisp_Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  static const CellState kColumns[] = {INACTIVE, NORMAL, HOVER, PRESSED};
  void (*const symbols[])(cairo_t*, double, double, CellState) = {Symbol_Cancel, Symbol_Small_Help,
                                                                  Symbol_Confirm};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      Button_Cell(cr, col * 36, row * 36, 36, 36, kColumns[col], symbols[row], 0, 0xFFFBF0);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/Glory3.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// A note pad with a pencil lying across it.
bool Write_Comment_Picture(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 62, 66);
  cairo_t* cr = Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, 46, 6);
  cairo_line_to(cr, 54, 14);
  cairo_line_to(cr, 54, 62);
  cairo_line_to(cr, 6, 62);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1.0, 240 / 255.0, 150 / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.45, 0.40, 0.20);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.2, 0.3, 0.6);  // ring binding
  for (int x = 12; x < 50; x += 8) cairo_rectangle(cr, x, 3, 3, 7);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);  // lines of writing
  for (int y = 20; y < 58; y += 6) cairo_rectangle(cr, 11, y, y < 50 ? 38 : 22, 1);
  cairo_fill(cr);
  cairo_set_line_width(cr, 6);  // the pencil
  cairo_set_source_rgb(cr, 0.95, 0.55, 0.10);
  cairo_move_to(cr, 58, 22);
  cairo_line_to(cr, 30, 50);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.95, 0.65, 0.70);
  cairo_move_to(cr, 61, 19);
  cairo_line_to(cr, 58, 22);
  cairo_stroke(cr);
  cairo_move_to(cr, 32, 52);  // the sharpened tip
  cairo_line_to(cr, 28, 48);
  cairo_line_to(cr, 23, 57);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.85, 0.72, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, 25, 53);
  cairo_line_to(cr, 23, 57);
  cairo_line_to(cr, 27, 55);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_fill(cr);
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/UComment.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// --- Annex sheet buttons --------------------------------------------------------------------

// A dotted line with an arrow head pointing to the edit button on its right.
static void Pointer_Cell(cairo_t* cr, int x, int y, CellState s) {
  cairo_set_source_rgb(cr, 212 / 255.0, 208 / 255.0, 200 / 255.0);
  cairo_rectangle(cr, x, y, 42, 8);
  cairo_fill(cr);
  for (int k = 0; k < 34; k += 3) {
    cairo_rectangle(cr, x + k, y + 3, 2, 2);
    Ink(cr, kGrey, s);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x + 36, y);
  cairo_line_to(cr, x + 41, y + 4);
  cairo_line_to(cr, x + 36, y + 8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A small pencil, on a light face while the mouse is over it.
static void Pencil_Cell(cairo_t* cr, int x, int y, CellState s) {
  const Rgb face = s == HOVER ? Rgb8(255, 244, 196) : s == PRESSED ? Rgb8(196, 192, 184)
                                                                   : Rgb8(212, 208, 200);
  cairo_set_source_rgb(cr, face.r, face.g, face.b);
  cairo_rectangle(cr, x, y, 9, 7);
  cairo_fill(cr);
  const double shift = s == PRESSED ? 1 : 0;
  Line(cr, x + 2 + shift, y + 6, x + 8 + shift, y, 2, kBlue, s);
  cairo_rectangle(cr, x + shift, y + 6, 2, 1);
  Ink(cr, kRed, s);
  cairo_fill(cr);
}

// The cancel and confirm symbols at the size of 20-pixel buttons.
static void Symbol_Small_Cancel(cairo_t* cr, double cx, double cy, CellState s) {
  Line(cr, cx - 5, cy - 5, cx + 5, cy + 5, 3, kRed, s);
  Line(cr, cx - 5, cy + 5, cx + 5, cy - 5, 3, kRed, s);
}

static void Symbol_Small_Confirm(cairo_t* cr, double cx, double cy, CellState s) {
  cairo_move_to(cr, cx - 6, cy);
  cairo_line_to(cr, cx - 2, cy + 5);
  cairo_line_to(cr, cx + 6, cy - 6);
  cairo_set_line_width(cr, 3);
  Ink(cr, kGreen, s);
  cairo_stroke(cr);
}

// A list of three annexes with their flags.
static void Symbol_Annex_List(cairo_t* cr, double cx, double cy, CellState s) {
  const Rgb flags[3] = {Rgb8(0, 51, 153), Rgb8(221, 0, 0), Rgb8(0, 146, 70)};
  for (int k = 0; k < 3; ++k) {
    Box(cr, cx - 13, cy - 12 + 9 * k, 8, 6, flags[k], kDark, s);
    Line(cr, cx - 2, cy - 9 + 9 * k, cx + 13, cy - 9 + 9 * k, 2, kDark, s);
  }
}

// Each button's row holds its four states side by side.
bool Write_Annex_Buttons(const std::string& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * 42, 639);
  cairo_t* cr = Crisp_Canvas(s, 1.0, 251 / 255.0, 240 / 255.0);
  static const CellState kColumns[] = {INACTIVE, NORMAL, HOVER, PRESSED};
  for (int col = 0; col < 4; ++col) {
    Button_Cell(cr, col * 20, 435, 20, 20, kColumns[col], Symbol_Small_Cancel, 0, 0xFFFBF0);
    Button_Cell(cr, col * 20, 458, 20, 21, kColumns[col], Symbol_Small_Confirm, 0, 0xFFFBF0);
    Pointer_Cell(cr, col * 42, 577, kColumns[col]);
    Pencil_Cell(cr, col * 9, 587, kColumns[col]);
    Button_Cell(cr, col * 40, 598, 40, 41, kColumns[col], Symbol_Annex_List, 0, 0xFFFBF0);
  }
  cairo_destroy(cr);
  const bool ok = Write_BMP(s, folder + "/NAD/Buttons.bmp");
  cairo_surface_destroy(s);
  return ok;
}
