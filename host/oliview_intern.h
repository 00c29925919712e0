// What the viewer's layout (oliview_render*.cpp), its texts
// (oliview_text.cpp) and its figures (oliview_draw.cpp) share.  Lengths are
// cm on the page, y downwards from the top edge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/hostcairo.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"

struct OVColour {
  double r, g, b;
};
inline constexpr OVColour OV_BLACK = {0, 0, 0};
inline constexpr OVColour OV_WHITE = {1, 1, 1};

// Where drawing goes: cr is null while the layout only measures.
// The text runs of a page, kept to be shown when the page ends.
struct OVPageText;

struct OVCanvas {
  cairo_t* cr;
  OLIViewDoc* doc;
  int page;  // from 1
  std::vector<OLIViewTextItem>* texts;  // null: texts are not collected
  std::size_t* text_count;  // when not null, counts the texts (the page count's pass)
  OVPageText* page_text;  // null: a line's text is shown at once
};

/* ---- texts with escapes (oliview_text.cpp) ---- */

enum OVPieceKind { PIECE_TEXT, PIECE_TAB, PIECE_LINE, PIECE_FRAME };
// A word, a run of blanks, a tab or a line or frame command of a text line.
struct OVPiece {
  OVPieceKind kind = PIECE_TEXT;
  std::string utf8;
  int chars = 0;  // characters shown
  unsigned attrs = 0;
  bool blank = false;
  bool power_index = false;  // a subscript opened inside a superscript: part of the exponent
  OVColour colour = OV_BLACK;
  double numbers[5] = {0, 0, 0, 0, 0};  // code and four measures of a command
  double width = 0;
};

// Attributes and colour run on from one line of a paragraph to the next.
struct OVTextState {
  unsigned attrs = 0;
  OVColour colour = OV_BLACK;
  bool heading = false;  // 0xCE @ was met
  bool power_index = false;  // a subscript was opened inside a superscript
};

// The font of a text: fixed (tables) or proportional, its weight and em.
struct OVFont {
  bool mono = false;
  bool bold = false;
  double em = 0.3;  // cm
};

// Splits code page 850 text with escapes into pieces; with split_words each
// word and each run of blanks is a piece of its own.
void OV_Split_Text(OLIViewDoc* doc, int line, const std::string& text, OVTextState* state,
                   bool split_words, std::vector<OVPiece>* pieces);
// The text without the blanks at its ends.
std::string OV_Trimmed(const std::string& s);
// The text as shown, without escapes, in UTF-8.
std::string OV_Visible_Utf8(const std::string& text);
// The readable text of each piece (empty for what is no text), as the page
// text gives it: a superscript after its base is a power, "^" and its
// exponent, in parentheses unless it is one number or one name that the
// text after it does not run on ("(1-0.369)^0.225", "3^(1/2)", "N^(I)0,Ed");
// the raised dot is the multiplication dot; a superscript after a blank
// (a bullet) stays as it is.
std::vector<std::string> OV_Readable_Texts(const std::vector<const OVPiece*>& pieces);
// The readable texts of the pieces in one, a tab as a blank.
std::string OV_Readable_Utf8(const std::vector<OVPiece>& pieces);
// Measures every text piece.
void OV_Measure(const OVFont& font, std::vector<OVPiece>* pieces);
double OV_Text_Width(const OVFont& font, unsigned attrs, const std::string& utf8);
// A piece of a line with the left end of its baseline at x.
struct OVPlaced {
  const OVPiece* piece;
  double x;
};
// Draws the text pieces of one line on the baseline.  Pieces in one face,
// size and colour go to cairo as one run of glyphs, each glyph where
// drawing its piece alone would put it: a PDF page costs per call, not per
// glyph.  With the canvas's page text the runs are those of the whole
// page, shown by OV_Show_Page_Text: each call, and each change of size,
// face or colour between calls, costs the PDF a text object or a text
// matrix, whose six numbers cairo formats slowly, while a new line within
// a run costs two.
void OV_Draw_Pieces(OVCanvas* c, const OVFont& font, const std::vector<OVPlaced>& line,
                    double baseline);
// The page text kept for a canvas (the owner frees it), and its runs shown
// on the canvas and forgotten: before the page ends.
OVPageText* OV_New_Page_Text(void);
void OV_Free_Page_Text(OVPageText* text);
void OV_Show_Page_Text(OVCanvas* c);
void OV_Add_Text_Item(OVCanvas* c, double x, double y, double x_end, const std::string& utf8);
void OV_Set_Colour(cairo_t* cr, OVColour colour);
// A colour from red, green and blue of 0 to 255, each held to that range.
OVColour OV_Clamped_RGB(double r, double g, double b);
// The highest and lowest ink of the pieces against their baseline (down
// positive); false when they show no ink.
bool OV_Ink_Height(const OVFont& font, const std::vector<OVPiece>& pieces, double* top,
                   double* bottom);

/* ---- fills and figures (oliview_draw.cpp) ---- */

// Fills the current path of cr with fill pattern k in the fill colour and
// clears the path.
void OV_Fill_Path(cairo_t* cr, int k, OVColour fill);
// Draws a figure whose window's top left corner lies at (left, top), its
// lengths times scale; depth counts symbol drawings inside symbol drawings.
void OV_Draw_Figure(OVCanvas* c, const OLIViewGraphic& g, double left, double top, double scale,
                    int depth);
// Width and height of a figure's window in cm.
double OV_Figure_Width(const OLIViewGraphic& g);
double OV_Figure_Height(const OLIViewGraphic& g);

/* ---- pictures ---- */

// A picture as the viewer keeps it for a document (oliview_picture.cpp).
struct OVPicture {
  cairo_surface_t* image = nullptr;  // the copy drawn; null: a crossed box stands for it
  long long width = 0, height = 0;   // pixels of the picture itself, as declared or decoded
  bool too_large = false;            // declares more than OLIV_MAX_PICTURE_PIXELS
  // What it was made from: the path of a named picture, the size and a
  // check sum of embedded bytes.
  bool embedded = false;
  std::string path;
  std::size_t bytes = 0;
  uint64_t check = 0;
};
// The picture of a picture record, loaded on its first use in the
// document; the document owns it.
const OVPicture* OV_Find_Picture(OLIViewDoc* doc, const OLIViewRecord& rec);

/* ---- glyphs ---- */

// Appends the glyphs of UTF-8 text placed from (x, y) in the font, each
// with its cluster of one character, exactly as
// cairo_scaled_font_text_to_glyphs would make them, and sets *advance to
// the distance to the end of the text (oliview_glyphs.cpp).  glyphs,
// clusters and advance may each be null.  False, with nothing appended,
// when the text cannot be made into glyphs.
bool OV_Text_Glyphs(cairo_scaled_font_t* font, double x, double y, const std::string& utf8,
                    std::vector<cairo_glyph_t>* glyphs, std::vector<cairo_text_cluster_t>* clusters,
                    double* advance);

/* ---- PNG pages ---- */

// Writes a page drawn into an RGB24 image surface as a PNG file, quickly
// compressed (oliview_png.cpp), put in place whole under its name (a link
// there replaced, not written through): 1 written, 0 not, the old file
// then as it was.
int OV_Write_Page_Png(cairo_surface_t* image, const char* path);
