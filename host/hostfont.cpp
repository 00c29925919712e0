// The one font table of the host window library and the texts drawn with
// it: screen fonts by their host selector, the font stack, text extents,
// texts placed in boxes and the scalable graphic texts.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostintern.h"

// Every font selector the module uses, with its face and size.  A selector
// not listed gets the dialog font 0x1000.  Cell > 0 makes a fixed font whose
// characters each take that many pixels.
struct FontEntry {
  int id;
  const char* face;  // file in the DejaVu folder
  double pixels;     // em size in pixels
  int cell;
};

static const FontEntry kFontTable[] = {
    {0x0000, "DejaVuSansMono.ttf", 13.0, 8},  // fixed font: 8 pixels per character
    {0x0001, "DejaVuSansMono.ttf", 11.0, 7},  // small fixed font
    {0x1000, "DejaVuSans.ttf", 12.0, 0},      // 4096: dialog and page text
    {0x1001, "DejaVuSans-Bold.ttf", 13.0, 0}, // 4097: bold notices, large labels
    {0x1002, "DejaVuSans.ttf", 10.0, 0},      // 4098: small text, tab subtitles
    {0x1003, "DejaVuSans.ttf", 11.0, 0},      // text items and editors
    {0x1004, "DejaVuSans-Oblique.ttf", 12.0, 0},  // italic remarks
    {0x1005, "DejaVuSerif.ttf", 12.0, 0},     // serif text
    {0x1006, "DejaVuSans.ttf", 9.0, 0},       // tiny text (tool tips of tables)
    {0x1007, "DejaVuSans-Bold.ttf", 12.0, 0}, // bold dialog text
    {0x1008, "DejaVuSansCondensed.ttf", 12.0, 0},  // narrow table text
};
static const int kDefaultFont = 0x1000;
static const char* kGraphicFace = "DejaVuSans.ttf";
static const double kCapHeight = 0.729;  // DejaVu Sans capital height in em

int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 4;

using Lock = std::lock_guard<std::recursive_mutex>;

static int current_font = kDefaultFont;
static std::vector<int> font_stack;
static double graphic_height = 12.0, graphic_angle = 0.0, graphic_expand = 1.0,
              graphic_spacing = 0.0;

static const FontEntry& Entry_Of(int font) {
  font &= 0xFFFF;
  for (const FontEntry& e : kFontTable)
    if (e.id == font) return e;
  for (const FontEntry& e : kFontTable)
    if (e.id == kDefaultFont) return e;
  return kFontTable[0];
}

static cairo_font_face_t* Face_Of(const char* file) {
  static FT_Library library = nullptr;
  static std::map<std::string, cairo_font_face_t*> faces;
  const auto found = faces.find(file);
  if (found != faces.end()) return found->second;
  const char* dir = std::getenv("HOHLPROFIL_FONT_DIR");
  const std::string path =
      std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
  cairo_font_face_t* face = nullptr;
  FT_Face ft = nullptr;
  if ((library || FT_Init_FreeType(&library) == 0) &&
      FT_New_Face(library, path.c_str(), 0, &ft) == 0) {
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  } else {  // the fonts-dejavu-core package is missing: any sans face
    const bool mono = std::strstr(file, "Mono") != nullptr;
    face = cairo_toy_font_face_create(mono ? "DejaVu Sans Mono" : "DejaVu Sans",
                                      CAIRO_FONT_SLANT_NORMAL,
                                      std::strstr(file, "Bold") ? CAIRO_FONT_WEIGHT_BOLD
                                                                : CAIRO_FONT_WEIGHT_NORMAL);
  }
  faces[file] = face;
  return face;
}

cairo_font_face_t* Host_Font_Face(const char* file) {
  Lock lock(Host_Mutex());
  return Face_Of(file);
}

static cairo_scaled_font_t* Scaled_Font(const char* file, double sx, double sy, bool hinted) {
  static std::map<std::string, cairo_scaled_font_t*> cache;
  char key[160];
  std::snprintf(key, sizeof key, "%s/%.3f/%.3f/%d", file, sx, sy, hinted ? 1 : 0);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  cairo_matrix_t font_matrix, ctm;
  cairo_matrix_init_scale(&font_matrix, sx, sy);
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options,
                                      hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* font = cairo_scaled_font_create(Face_Of(file), &font_matrix, &ctm, options);
  cairo_font_options_destroy(options);
  cache[key] = font;
  return font;
}

static cairo_scaled_font_t* Screen_Font(const FontEntry& e) {
  return Scaled_Font(e.face, e.pixels, e.pixels, true);
}

// Glyphs of a text with their positions from the origin (0, 0).
static std::vector<cairo_glyph_t> Glyphs_Of(cairo_scaled_font_t* font, const std::string& utf8,
                                            int cell, double spacing) {
  std::vector<cairo_glyph_t> out;
  if (utf8.empty()) return out;
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.c_str(), -1, &glyphs, &count, nullptr,
                                       nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
    return out;
  out.assign(glyphs, glyphs + count);
  cairo_glyph_free(glyphs);
  for (int i = 0; i < count; ++i) {
    if (cell > 0) {
      cairo_text_extents_t ext;
      cairo_scaled_font_glyph_extents(font, &out[i], 1, &ext);
      out[i].x = cell * i + (cell - ext.x_advance) / 2.0;
    } else {
      out[i].x += spacing * i;
    }
  }
  return out;
}

static double Advance_Of(cairo_scaled_font_t* font, const std::string& utf8, int cell,
                         double spacing, int chars) {
  if (cell > 0) return double(cell) * chars;
  if (utf8.empty()) return 0.0;
  cairo_text_extents_t ext;
  cairo_scaled_font_text_extents(font, utf8.c_str(), &ext);
  return ext.x_advance + spacing * (chars > 0 ? chars - 1 : 0);
}

static int Char_Count(const char* text, int n) {
  if (!text) return 0;
  const int len = static_cast<int>(std::strlen(text));
  return n < 0 || n > len ? len : n;
}

// Draws glyphs whose origin (baseline start) lies at (x, y), turned by
// angle (radians, counter-clockwise on screen), blended onto the screen.
static void Paint_Glyphs(cairo_scaled_font_t* font, const std::vector<cairo_glyph_t>& glyphs,
                         double x, double y, double angle, double advance) {
  if (glyphs.empty()) return;
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(font, &fe);
  const double reach = advance + fe.height + fe.max_x_advance + 4;  // covers any turn
  const int x0 = static_cast<int>(std::floor(x - reach)), y0 = static_cast<int>(std::floor(y - reach));
  const int x1 = static_cast<int>(std::ceil(x + reach)), y1 = static_cast<int>(std::ceil(y + reach));
  int cx0, cy0, cx1, cy1;
  Host_Clip_Rect(&cx0, &cy0, &cx1, &cy1);
  const int ox = std::max(x0, cx0), oy = std::max(y0, cy0);
  const int w = std::min(x1, cx1) - ox + 1, h = std::min(y1, cy1) - oy + 1;
  if (w <= 0 || h <= 0) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(mask);
  cairo_translate(cr, x - ox, y - oy);
  cairo_rotate(cr, -angle);
  cairo_set_scaled_font(cr, font);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_destroy(cr);
  Host_Paint_Mask(mask, ox, oy, Host_Foreground_RGB(), true, false);
  cairo_surface_destroy(mask);
  Host_Screen_Changed();
}

static void Update_Metrics(void) {
  const FontEntry& e = Entry_Of(current_font);
  cairo_scaled_font_t* font = Screen_Font(e);
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(font, &fe);
  RFONT_HEIGHT = static_cast<int>(std::lround(fe.ascent + fe.descent));
  RFONT_WIDTH = static_cast<int>(std::lround(Advance_Of(font, "x", e.cell, 0, 1)));
  RFONT_SPACE = static_cast<int>(std::lround(Advance_Of(font, " ", e.cell, 0, 1)));
}

void Init_RFont(void) {
  Lock lock(Host_Mutex());
  font_stack.clear();
  current_font = kDefaultFont;
  Update_Metrics();
}

void Set_RFont(int font) {
  Lock lock(Host_Mutex());
  current_font = font & 0xFFFF;
  Update_Metrics();
}

void pxSFnt(int font) { Set_RFont(font); }

int Get_RFont(void) {
  Lock lock(Host_Mutex());
  return current_font;
}

void Pop_RFont(int font) {
  Lock lock(Host_Mutex());
  if (font_stack.size() < 64) font_stack.push_back(current_font);  // deeper nesting is a bug
  Set_RFont(font);
}

void Push_RFont(void) {
  Lock lock(Host_Mutex());
  if (font_stack.empty()) return;
  const int font = font_stack.back();
  font_stack.pop_back();
  Set_RFont(font);
}

// The window fonts draw some code page 850 bytes as the symbols of the
// print list's font (gamma, beta, the diameter sign, ...), not as the
// box-drawing and accented letters of the code page; no German text uses
// those bytes.
static std::string Screen_Utf8(const char* text, int chars) {
  static const struct {
    unsigned char byte;
    const char* utf8;
  } kSymbols[] = {{0x8C, "\u2300"}, {0xA3, "\u0394"}, {0xB0, "\u03B8"}, {0xBA, "\u03B1"}, {0xBB, "\u03B2"},
                  {0xBC, "\u03C7"}, {0xC0, "\u03B3"}, {0xC1, "\u03B7"}, {0xC5, "\u03BB"}, {0xC6, "\u03BC"},
                  {0xC7, "\u03BD"}, {0xCB, "\u03C1"}, {0xE0, "\u03B1"}, {0xEC, "\u221E"}, {0xF2, "\u2265"},
                  {0xF3, "\u2264"}, {0xBE, "\u03B5"}, {0x89, "\u2030"}, {0xB2, "\u03A3"}, {0xFA, "\u00B3"}};
  std::string out;
  for (int i = 0; i < chars; ++i) {
    const char* symbol = nullptr;
    for (const auto& s : kSymbols)
      if (static_cast<unsigned char>(text[i]) == s.byte) symbol = s.utf8;
    out += symbol ? std::string(symbol) : Host_Utf8(text + i, 1);
  }
  return out;
}

void pxQTxX(const char* text, int n, int* x1, int* x2) {
  Lock lock(Host_Mutex());
  const int chars = Char_Count(text, n);
  const FontEntry& e = Entry_Of(current_font);
  const double adv = Advance_Of(Screen_Font(e), Screen_Utf8(text, chars), e.cell, 0, chars);
  if (x1) *x1 = 0;
  if (x2) *x2 = static_cast<int>(std::lround(adv));
}

// A text in the current screen font, laid out from its origin.
struct ScreenText {
  cairo_scaled_font_t* font = nullptr;
  std::vector<cairo_glyph_t> glyphs;
  double advance = 0;
};

static bool Lay_Out(const char* text, int n, ScreenText* out) {
  const int chars = Char_Count(text, n);
  if (chars == 0) return false;
  const FontEntry& e = Entry_Of(current_font);
  out->font = Screen_Font(e);
  const std::string utf8 = Screen_Utf8(text, chars);
  out->glyphs = Glyphs_Of(out->font, utf8, e.cell, 0);
  out->advance = Advance_Of(out->font, utf8, e.cell, 0, chars);
  return true;
}

void pxText(int x, int y, const char* text, int n) {
  Lock lock(Host_Mutex());
  ScreenText t;
  if (Lay_Out(text, n, &t)) Paint_Glyphs(t.font, t.glyphs, x, y, 0.0, t.advance);
}

// Which point of the box the text is placed at.
struct Placement {
  int h;  // -1 left, 0 centre, 1 right
  int v;  // -1 top, 0 middle, 1 baseline at the bottom
};

static Placement Decode_Flags(int flags) {
  const int code = flags & 0xFF;
  Placement p{-1, 1};
  if (code >= 200 && code <= 231) {
    const int c = code - 200;
    p.h = (c & 4) ? 1 : (c & 2) ? 0 : -1;
    p.v = (c & 16) ? -1 : (c & 8) ? 0 : 1;
  } else {
    p.h = (code & 0x40) ? 0 : (code & 0x02) ? 1 : -1;
    p.v = (code & 0x80) ? 0 : (code & 0x20) ? -1 : 1;
  }
  return p;
}

static void Place_Text(cairo_scaled_font_t* font, const std::vector<cairo_glyph_t>& glyphs,
                       double advance, int x1, int y1, int x2, int y2, int flags,
                       double angle) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const Placement p = Decode_Flags(flags);
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(font, &fe);
  // Anchor point in the box and offsets along the text and across it.
  const double ax = p.h < 0 ? x1 : p.h > 0 ? x2 : (x1 + x2) / 2.0;
  const double ay = p.v < 0 ? y1 : p.v > 0 ? y2 : (y1 + y2) / 2.0;
  const double along = p.h < 0 ? 0.0 : p.h > 0 ? -advance : -advance / 2.0;
  const double across = p.v < 0 ? fe.ascent : p.v > 0 ? 0.0 : (fe.ascent - fe.descent) / 2.0;
  const double c = std::cos(angle), s = std::sin(angle);
  // Text direction on screen is (c, -s); "down" across the text is (s, c).
  const double ox = ax + along * c + across * s;
  const double oy = ay - along * s + across * c;
  Paint_Glyphs(font, glyphs, std::round(ox), std::round(oy), angle, advance);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int flags) {
  Lock lock(Host_Mutex());
  ScreenText t;
  if (!Lay_Out(text, n, &t)) return;
  const double angle = (flags & 0x100) ? M_PI / 2 : (flags & 0x200) ? M_PI
                       : (flags & 0x400) ? -M_PI / 2 : 0.0;
  Place_Text(t.font, t.glyphs, t.advance, x1, y1, x2, y2, flags, angle);
}

void pxChH(double height) {
  Lock lock(Host_Mutex());
  if (height > 0 && height < 1000) graphic_height = height;
}

void pxOrnt(double angle, double) {
  Lock lock(Host_Mutex());
  if (std::isfinite(angle)) graphic_angle = angle;
}

void pxExpF(double factor) {
  Lock lock(Host_Mutex());
  if (factor > 0.01 && factor < 100) graphic_expand = factor;
}

void pxSpac(double spacing) {
  Lock lock(Host_Mutex());
  if (std::isfinite(spacing)) graphic_spacing = spacing;
}

static cairo_scaled_font_t* Graphic_Font(void) {
  const double size = graphic_height / kCapHeight;
  return Scaled_Font(kGraphicFace, size * graphic_expand, size, false);
}

void pxQGTX(const char* text, int n, int* x1, int* x2) {
  Lock lock(Host_Mutex());
  const int chars = Char_Count(text, n);
  const double adv = Advance_Of(Graphic_Font(), Screen_Utf8(text, chars), 0,
                                graphic_spacing * graphic_height, chars);
  if (x1) *x1 = 0;
  if (x2) *x2 = static_cast<int>(std::lround(adv));
}

void pxGBTt(int x, int y, const char* text, int n, int flags) {
  Lock lock(Host_Mutex());
  const int chars = Char_Count(text, n);
  if (chars == 0) return;
  cairo_scaled_font_t* font = Graphic_Font();
  const std::string utf8 = Screen_Utf8(text, chars);
  const double spacing = graphic_spacing * graphic_height;
  Place_Text(font, Glyphs_Of(font, utf8, 0, spacing), Advance_Of(font, utf8, 0, spacing, chars),
             x, y, x, y, flags, graphic_angle);
}
