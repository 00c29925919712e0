// Texts of the print-list viewer: a line of code page 850 text with its
// escapes split into pieces (words, blanks, tabs, inline lines and frames,
// each with its attributes and colour), the fonts they are set in and
// measured with, the readable texts a page keeps (powers marked with "^"),
// and their glyphs gathered into runs of one face, size and colour before
// they go to cairo.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostintern.h"
#include "host/oliview_intern.h"
#include "host/oliview_table.h"

static int Shown_Chars(const char* bytes, std::size_t size) {
  int n = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    n += b >= 0x20 && b != 0x7F;
  }
  return n;
}

OVColour OV_Clamped_RGB(double r, double g, double b) {
  auto part = [](double v) { return v < 0 ? 0.0 : v > 255 ? 1.0 : v / 255.0; };
  return {part(r), part(g), part(b)};
}

// "{C 1 r g b}", "{<0xCE>L s x1 y1 x2 y2}", "{<0xCE>R code x1 x2 y1 y2}".
static void Command(const std::string& body, OVTextState* state, std::vector<OVPiece>* pieces) {
  std::size_t i = 0;
  if (i < body.size() && static_cast<unsigned char>(body[i]) == OLI_ESCAPE_BYTE) ++i;
  if (i >= body.size()) return;
  const char letter = body[i++];
  double n[5] = {-1, -1, -1, -1, -1};
  int count = 0;
  const std::string rest = body.substr(i);
  const char* p = rest.c_str();
  while (count < 5) {
    char* end;
    const double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) break;
    n[count++] = v;
    p = end;
  }
  if (letter == 'C') {
    state->colour = (count == 4 && n[0] == 1) ? OV_Clamped_RGB(n[1], n[2], n[3]) : OV_BLACK;
  } else if (letter == 'L' || letter == 'R') {
    OVPiece piece;
    piece.kind = letter == 'L' ? PIECE_LINE : PIECE_FRAME;
    std::copy(n, n + 5, piece.numbers);
    piece.colour = state->colour;
    pieces->push_back(piece);
  }
}

void OV_Split_Text(OLIViewDoc*, int, const std::string& text, OVTextState* state,
                   bool split_words, std::vector<OVPiece>* pieces) {
  pieces->reserve(pieces->size() + 16);  // a formula line's words and blanks
  std::string run;
  auto add = [&](const char* bytes, std::size_t size, bool blank) {
    const int chars = Shown_Chars(bytes, size);
    if (chars == 0) return;
    pieces->emplace_back();
    OVPiece& piece = pieces->back();
    piece.utf8 = OLIV_Text_Utf8(bytes, size);
    piece.chars = chars;
    piece.attrs = state->attrs;
    piece.colour = state->colour;
    piece.blank = blank;
    piece.power_index = state->power_index && (state->attrs & ATTR_SUB);
  };
  auto flush = [&]() {
    if (run.empty()) return;
    if (!split_words) {
      add(run.data(), run.size(), run.find_first_not_of(' ') == std::string::npos);
    } else {
      std::size_t i = 0;
      while (i < run.size()) {
        const bool blank = run[i] == ' ';
        std::size_t j = i;
        while (j < run.size() && (run[j] == ' ') == blank) ++j;
        add(run.data() + i, j - i, blank);
        i = j;
      }
    }
    run.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b != OLI_ESCAPE_BYTE) {
      run += static_cast<char>(b);
      continue;
    }
    if (i + 1 >= text.size()) break;  // a lone escape at the end is dropped
    const unsigned char letter = static_cast<unsigned char>(text[++i]);
    const OLIVEscape* escape = OLIV_Escape(letter);
    if (!escape) continue;  // letters the module does not write are dropped
    flush();
    switch (escape->action) {
      case ESC_ATTRIBUTE:
        if (escape->attributes & (ATTR_SUB | ATTR_SUP)) {
          // "(1-|n|)<sup>C<sub>1": the index of a name in an exponent
          state->power_index = (escape->attributes & ATTR_SUB) &&
                               ((state->attrs & ATTR_SUP) || state->power_index);
          state->attrs &= ~(ATTR_SUB | ATTR_SUP);
        }
        state->attrs |= escape->attributes;
        break;
      case ESC_END:
        state->attrs = 0;
        state->power_index = false;
        break;
      case ESC_TAB: {
        OVPiece tab;
        tab.kind = PIECE_TAB;
        pieces->push_back(tab);
        break;
      }
      case ESC_NUMBER_MARK:
        state->heading = true;
        break;
      case ESC_COMMAND: {
        std::size_t close = text.find('}', i + 1);
        const std::size_t line_end = text.find('\n', i + 1);
        if (close == std::string::npos || (line_end != std::string::npos && line_end < close))
          close = line_end == std::string::npos ? text.size() : line_end;
        Command(text.substr(i + 1, close - i - 1), state, pieces);
        i = close < text.size() && text[close] == '}' ? close : close - 1;
        break;
      }
    }
  }
  flush();
}

// The texts of the pieces in one, a tab as a blank; without texts as the
// pieces show them.
static std::string Joined(const std::vector<OVPiece>& pieces, const std::vector<std::string>* texts) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].kind == PIECE_TEXT) out += texts ? (*texts)[i] : pieces[i].utf8;
    else if (pieces[i].kind == PIECE_TAB) out += ' ';
  return out;
}

std::string OV_Visible_Utf8(const std::string& text) {
  OVTextState state;
  std::vector<OVPiece> pieces;
  OV_Split_Text(nullptr, 0, text, &state, false, &pieces);
  return Joined(pieces, nullptr);
}

/* ---- the readable text ---- */

static const char Raised_Dot_Utf8[] = "\u00B7";  // the multiplication dot

static bool Is_Text(const OVPiece* p) { return p->kind == PIECE_TEXT; }
static bool In_Exponent(const OVPiece* p) { return Is_Text(p) && ((p->attrs & ATTR_SUP) || p->power_index); }
// The writers' multiplication sign: a full stop raised on its own.
static bool Is_Raised_Dot(const OVPiece* p) { return Is_Text(p) && (p->attrs & ATTR_SUP) && p->utf8 == "."; }

// A Greek letter's first byte in UTF-8 (U+0380 to U+03FF).
static bool Is_Greek_Lead(unsigned char c) { return c == 0xCE || c == 0xCF; }
static bool Is_Letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static bool Is_Digit(unsigned char c) { return c >= '0' && c <= '9'; }

// One number ("2", "0.225") or one name ("C1", a Greek letter): an exponent
// that needs no parentheses.
static bool Is_Single_Term(const std::string& s) {
  if (s.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(s[0]);
  bool number = Is_Digit(first), name = Is_Letter(first) || Is_Greek_Lead(first);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (Is_Greek_Lead(c) && i + 1 < s.size()) {
      number = false;
      ++i;  // its second byte
    } else {
      number = number && (Is_Digit(c) || c == '.');
      name = name && (Is_Letter(c) || Is_Digit(c));
    }
  }
  return (number && s.find('.') == s.rfind('.')) || name;
}

// A text beginning so would read on as part of an exponent before it.
static bool Runs_On(const std::string& s) {
  if (s.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(s[0]);
  return Is_Letter(c) || Is_Digit(c) || c == '.' || Is_Greek_Lead(c);
}

std::string OV_Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> OV_Readable_Texts(const std::vector<const OVPiece*>& pieces) {
  const std::size_t n = pieces.size();
  std::vector<std::string> texts(n);
  for (std::size_t i = 0; i < n; ++i)
    if (Is_Text(pieces[i])) texts[i] = Is_Raised_Dot(pieces[i]) ? Raised_Dot_Utf8 : pieces[i]->utf8;
  for (std::size_t i = 0; i < n;) {
    if (!In_Exponent(pieces[i]) || Is_Raised_Dot(pieces[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;  // the exponent: pieces i to end - 1
    std::string exponent;
    while (end < n && In_Exponent(pieces[end]) && !Is_Raised_Dot(pieces[end])) exponent += pieces[end++]->utf8;
    exponent = OV_Trimmed(exponent);
    // Lines and frames drawn inside the line are no text: they are passed by.
    std::size_t before = i;
    while (before > 0 && !Is_Text(pieces[before - 1]) && pieces[before - 1]->kind != PIECE_TAB) --before;
    const bool has_base = before > 0 && Is_Text(pieces[before - 1]) && !pieces[before - 1]->utf8.empty() &&
                          pieces[before - 1]->utf8.back() != ' ';
    std::size_t after = end;
    while (after < n && !Is_Text(pieces[after]) && pieces[after]->kind != PIECE_TAB) ++after;
    const bool runs_on = after < n && Is_Text(pieces[after]) && Runs_On(texts[after]);
    if (has_base && !exponent.empty()) {
      const bool parentheses = runs_on || !Is_Single_Term(exponent);
      std::size_t first = i, last = end - 1;
      while (OV_Trimmed(texts[first]).empty()) ++first;
      while (OV_Trimmed(texts[last]).empty()) --last;
      std::string& a = texts[first];
      a.insert(a.find_first_not_of(' '), parentheses ? "^(" : "^");
      if (parentheses) {
        std::string& z = texts[last];
        z.insert(z.find_last_not_of(' ') + 1, ")");
      }
    }
    i = end;
  }
  return texts;
}

std::string OV_Readable_Utf8(const std::vector<OVPiece>& pieces) {
  std::vector<const OVPiece*> all;
  all.reserve(pieces.size());
  for (const OVPiece& p : pieces) all.push_back(&p);
  const std::vector<std::string> texts = OV_Readable_Texts(all);
  return Joined(pieces, &texts);
}

/* ---- fonts and measures ---- */

static double Piece_Em(const OVFont& font, unsigned attrs) {
  double em = font.em;
  if (attrs & (ATTR_SUB | ATTR_SUP)) em *= font.mono ? OLIV_TABLE_SCRIPT_SIZE : OLIV_SCRIPT_SIZE;
  if (attrs & ATTR_SMALL) em *= OLIV_SMALL_SIZE;
  return em;
}

static const char* Piece_Face(const OVFont& font, unsigned attrs) {
  const bool bold = font.bold || (attrs & ATTR_BOLD);
  const bool italic = attrs & ATTR_ITALIC;
  return font.mono ? OLIV_Mono_Face(bold, italic) : OLIV_Sans_Face(bold, italic);
}

static cairo_font_options_t* Font_Options(void) {
  static cairo_font_options_t* options = nullptr;
  if (!options) {
    options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  }
  return options;
}

// Scaled fonts for measuring, by face and em (identity transformation).
static cairo_scaled_font_t* Measuring_Font(const char* face, double em) {
  static std::map<std::pair<const char*, long>, cairo_scaled_font_t*> cache;
  static const char* last_face = nullptr;  // a line's pieces mostly share their font
  static double last_em = 0;
  static cairo_scaled_font_t* last = nullptr;
  if (last && face == last_face && em == last_em) return last;
  const auto key = std::make_pair(face, std::lround(em * 1e5));
  const auto found = cache.find(key);
  if (found != cache.end()) {
    last_face = face, last_em = em, last = found->second;
    return last;
  }
  cairo_matrix_t font_matrix, ctm;
  cairo_matrix_init_scale(&font_matrix, em, em);
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* font =
      cairo_scaled_font_create(Host_Font_Face(face), &font_matrix, &ctm, Font_Options());
  cache[key] = font;
  return font;
}

double OV_Text_Width(const OVFont& font, unsigned attrs, const std::string& utf8) {
  if (utf8.empty()) return 0;
  double advance = 0;
  if (!OV_Text_Glyphs(Measuring_Font(Piece_Face(font, attrs), Piece_Em(font, attrs)), 0, 0, utf8,
                      nullptr, nullptr, &advance))
    return 0;
  return std::isfinite(advance) ? advance : 0;
}

void OV_Measure(const OVFont& font, std::vector<OVPiece>* pieces) {
  for (OVPiece& p : *pieces)
    if (p.kind == PIECE_TEXT) p.width = OV_Text_Width(font, p.attrs, p.utf8);
}

// The highest and lowest ink of the pieces against their baseline (down
// positive); false when they show no ink.
bool OV_Ink_Height(const OVFont& font, const std::vector<OVPiece>& pieces, double* top,
                   double* bottom) {
  bool inked = false;
  for (const OVPiece& p : pieces) {
    if (p.kind != PIECE_TEXT || p.blank) continue;
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(Measuring_Font(Piece_Face(font, p.attrs), Piece_Em(font, p.attrs)),
                                   p.utf8.c_str(), &e);
    if (!(e.height > 0) || !std::isfinite(e.y_bearing)) continue;
    double shift = 0;
    if (p.attrs & ATTR_SUB) shift = OLIV_SUB_DROP * font.em;
    if (p.attrs & ATTR_SUP) shift = -OLIV_SUP_RISE * font.em;
    const double t = e.y_bearing + shift, b = e.y_bearing + e.height + shift;
    *top = inked ? std::min(*top, t) : t;
    *bottom = inked ? std::max(*bottom, b) : b;
    inked = true;
  }
  return inked;
}

void OV_Set_Colour(cairo_t* cr, OVColour colour) {
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
}

void OV_Add_Text_Item(OVCanvas* c, double x, double y, double x_end, const std::string& utf8) {
  if ((!c->texts && !c->text_count) || utf8.find_first_not_of(' ') == std::string::npos) return;
  if (c->text_count) ++*c->text_count;
  if (c->texts) c->texts->push_back({c->page, x, y, x_end, utf8});
}

// The face of a piece, looked up once for all documents: fixed or
// proportional, bold, italic.
static cairo_font_face_t* Piece_Font_Face(const OVFont& font, unsigned attrs) {
  static cairo_font_face_t* faces[8];
  const bool bold = font.bold || (attrs & ATTR_BOLD);
  const bool italic = attrs & ATTR_ITALIC;
  const int k = (font.mono ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0);
  if (!faces[k]) faces[k] = Host_Font_Face(Piece_Face(font, attrs));
  return faces[k];
}

// The glyphs of a line or a page in one face, size and colour, shown in
// one call, with their text and clusters so that a PDF keeps the text as
// the glyphs were made from it.
struct GlyphRun {
  cairo_font_face_t* face = nullptr;
  double em = 0;
  OVColour colour = OV_BLACK;
  cairo_scaled_font_t* font = nullptr;  // referenced while the run is open
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
};

static void Use_Font(cairo_t* cr, cairo_font_face_t* face, double em) {
  cairo_set_font_face(cr, face);  // each a no-op when unchanged
  cairo_set_font_size(cr, em);
  cairo_set_font_options(cr, Font_Options());
}

static void Show_Run(cairo_t* cr, GlyphRun* run) {
  if (!run->glyphs.empty()) {
    Use_Font(cr, run->face, run->em);
    OV_Set_Colour(cr, run->colour);
    cairo_show_text_glyphs(cr, run->utf8.data(), static_cast<int>(run->utf8.size()),
                           run->glyphs.data(), static_cast<int>(run->glyphs.size()),
                           run->clusters.data(), static_cast<int>(run->clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
  }
  cairo_scaled_font_destroy(run->font);
  run->font = nullptr;
}

struct OVPageText {
  std::vector<GlyphRun> runs;
};

OVPageText* OV_New_Page_Text(void) { return new OVPageText; }

void OV_Free_Page_Text(OVPageText* text) {
  if (!text) return;
  for (GlyphRun& run : text->runs) cairo_scaled_font_destroy(run.font);
  delete text;
}

void OV_Show_Page_Text(OVCanvas* c) {
  if (!c->page_text) return;
  std::vector<GlyphRun>& runs = c->page_text->runs;
  for (GlyphRun& run : runs) {
    if (c->cr)
      Show_Run(c->cr, &run);  // gives its font back
    else
      cairo_scaled_font_destroy(run.font);
  }
  runs.clear();
}

// Adds the glyphs of a text at (x, y) to the run of its style, placed as
// cairo_show_text would place them with the context's font.  Pieces of one
// style share a run even with other pieces between them: a formula line
// that goes back and forth between letters and their indices is two runs,
// not one for each index.
static void Add_To_Runs(cairo_t* cr, std::vector<GlyphRun>* runs, cairo_font_face_t* face,
                        double em, OVColour colour, double x, double y, const std::string& utf8) {
  GlyphRun* run = nullptr;
  for (GlyphRun& r : *runs)
    if (face == r.face && em == r.em && colour.r == r.colour.r && colour.g == r.colour.g &&
        colour.b == r.colour.b) {
      run = &r;
      break;
    }
  if (!run) {
    Use_Font(cr, face, em);
    runs->emplace_back();
    run = &runs->back();
    run->font = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
    run->face = face, run->em = em, run->colour = colour;
  }
  if (OV_Text_Glyphs(run->font, x, y, utf8, &run->glyphs, &run->clusters, nullptr)) run->utf8 += utf8;
}

void OV_Draw_Pieces(OVCanvas* c, const OVFont& font, const std::vector<OVPlaced>& line,
                    double baseline) {
  cairo_t* cr = c->cr;
  std::vector<GlyphRun> line_runs;
  std::vector<GlyphRun>& runs = c->page_text ? c->page_text->runs : line_runs;
  std::vector<std::string> readable;  // only where the page text is kept
  if (c->texts) {
    std::vector<const OVPiece*> pieces;
    pieces.reserve(line.size());
    for (const OVPlaced& placed : line) pieces.push_back(placed.piece);
    readable = OV_Readable_Texts(pieces);
  }
  bool underlined = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const OVPlaced& placed = line[k];
    const OVPiece& piece = *placed.piece;
    if (piece.kind != PIECE_TEXT) continue;
    underlined = underlined || (piece.attrs & ATTR_UNDERLINE);
    if (piece.blank) continue;
    OV_Add_Text_Item(c, placed.x, baseline, placed.x + piece.width, c->texts ? readable[k] : piece.utf8);
    double y = baseline;
    if (piece.attrs & ATTR_SUB) y += OLIV_SUB_DROP * font.em;
    if (piece.attrs & ATTR_SUP) y -= OLIV_SUP_RISE * font.em;
    if (cr)
      Add_To_Runs(cr, &runs, Piece_Font_Face(font, piece.attrs), Piece_Em(font, piece.attrs),
                  piece.colour, placed.x, y, piece.utf8);
  }
  if (!cr) return;
  for (GlyphRun& run : line_runs) Show_Run(cr, &run);
  if (!underlined) return;
  cairo_set_line_width(cr, 0.05 * font.em);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const OVPlaced& placed : line) {
    const OVPiece& piece = *placed.piece;
    if (piece.kind != PIECE_TEXT || !(piece.attrs & ATTR_UNDERLINE)) continue;
    double y = baseline + 0.12 * font.em;
    if (piece.attrs & ATTR_SUB) y += OLIV_SUB_DROP * font.em;
    if (piece.attrs & ATTR_SUP) y -= OLIV_SUP_RISE * font.em;
    OV_Set_Colour(cr, piece.colour);
    cairo_move_to(cr, placed.x, y);
    cairo_line_to(cr, placed.x + piece.width, y);
    cairo_stroke(cr);
  }
}
