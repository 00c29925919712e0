// Glyphs of the viewer's texts: the glyph and advance of each character of
// a scaled font, asked of cairo once.  Laying out and drawing a line then
// costs no call into cairo per word.  The glyphs come out exactly where
// cairo_scaled_font_text_to_glyphs puts them: it too maps each character
// to one glyph and adds the glyphs' advances one after the other.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/oliview_intern.h"

namespace {

struct CharGlyph {
  unsigned long index = 0;
  double x_advance = 0, y_advance = 0;
  bool known = false;
};

struct FontGlyphs {
  std::vector<CharGlyph> low = std::vector<CharGlyph>(0x800);  // the code points below 0x800
  std::unordered_map<uint32_t, CharGlyph> high;
};

}  // namespace

// The glyphs of a font, kept with a reference to the font so that its
// address names it for as long as the process runs.
static FontGlyphs* Glyphs_Of(cairo_scaled_font_t* font) {
  static std::unordered_map<cairo_scaled_font_t*, FontGlyphs> fonts;  // nodes stay put
  static cairo_scaled_font_t* last_font = nullptr;
  static FontGlyphs* last = nullptr;
  if (font == last_font) return last;
  const auto [at, added] = fonts.try_emplace(font);
  if (added) cairo_scaled_font_reference(font);
  last_font = font;
  last = &at->second;
  return last;
}

// The next character of UTF-8 text at *at and its length; false for a
// byte sequence that is not UTF-8.
static bool Next_Char(const std::string& utf8, std::size_t at, uint32_t* code, int* length) {
  const unsigned char b = static_cast<unsigned char>(utf8[at]);
  int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || at + static_cast<std::size_t>(n) > utf8.size()) return false;
  uint32_t c = n == 1 ? b : b & (0x7F >> n);
  for (int i = 1; i < n; ++i) {
    const unsigned char next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return false;
    c = c << 6 | (next & 0x3F);
  }
  *code = c;
  *length = n;
  return true;
}

static const CharGlyph* Char_Glyph(cairo_scaled_font_t* font, FontGlyphs* glyphs,
                                   const std::string& utf8, std::size_t at, int length,
                                   uint32_t code) {
  CharGlyph& slot = code < glyphs->low.size() ? glyphs->low[code] : glyphs->high[code];
  if (slot.known) return &slot;
  cairo_glyph_t* one = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data() + at, length, &one, &count, nullptr,
                                       nullptr, nullptr) != CAIRO_STATUS_SUCCESS ||
      count != 1) {
    cairo_glyph_free(one);
    return nullptr;
  }
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(font, one, 1, &extents);
  slot.index = one[0].index;
  slot.x_advance = extents.x_advance;
  slot.y_advance = extents.y_advance;
  slot.known = true;
  cairo_glyph_free(one);
  return &slot;
}

bool OV_Text_Glyphs(cairo_scaled_font_t* font, double x, double y, const std::string& utf8,
                    std::vector<cairo_glyph_t>* glyphs, std::vector<cairo_text_cluster_t>* clusters,
                    double* advance) {
  FontGlyphs* known = Glyphs_Of(font);
  const std::size_t first_glyph = glyphs ? glyphs->size() : 0;
  const std::size_t first_cluster = clusters ? clusters->size() : 0;
  const double x0 = x;
  for (std::size_t at = 0; at < utf8.size();) {
    uint32_t code;
    int length;
    const CharGlyph* g = Next_Char(utf8, at, &code, &length)
                             ? Char_Glyph(font, known, utf8, at, length, code)
                             : nullptr;
    if (!g) {  // leaves nothing half added
      if (glyphs) glyphs->resize(first_glyph);
      if (clusters) clusters->resize(first_cluster);
      return false;
    }
    if (glyphs) glyphs->push_back({g->index, x, y});
    if (clusters) clusters->push_back({length, 1});
    x += g->x_advance;
    y += g->y_advance;
    at += static_cast<std::size_t>(length);
  }
  if (advance) *advance = x - x0;
  return true;
}
