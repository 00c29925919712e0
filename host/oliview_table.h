// The rendering table of the print-list viewer: for every block kind,
// record, directive, escape, unit code, paragraph style, flag value, fill
// pattern, line width and font-symbol byte that the module writes into a
// print list, how the viewer shows it.  The reader takes the shapes of the
// records from here, the layout and the drawing take every size, font and
// meaning from here, and "oliview --rules" prints the whole table with the
// reason of each entry.  Lengths are centimetres on A4 paper.
#pragma once

#include <cstdio>
#include <string>

/* ---- the page ---- */

inline constexpr double OLIV_PAGE_WIDTH = 21.0;
inline constexpr double OLIV_PAGE_HEIGHT = 29.7;
inline constexpr double OLIV_TEXT_LEFT = 2.5;    // filing margin on the left
inline constexpr double OLIV_TEXT_WIDTH = 17.0;  // the writers' text width
inline constexpr double OLIV_HEAD_BASELINE = 1.25;
inline constexpr double OLIV_HEAD_RULE = 1.45;
inline constexpr double OLIV_BODY_TOP = 2.0;
inline constexpr double OLIV_BODY_BOTTOM = 28.2;
inline constexpr int OLIV_MAX_PAGES = 20000;

/* ---- paragraph styles ---- */

struct OLIVStyle {
  double points;       // em size of the font
  bool bold;
  double line_cm;      // height of one text line
  const char* use;     // who writes the style
};
// Any style number; those without an entry look like style 4.
const OLIVStyle& OLIV_Style(int style);
// Face of the proportional and of the fixed fonts.
const char* OLIV_Sans_Face(bool bold, bool italic);
const char* OLIV_Mono_Face(bool bold, bool italic);
// Capital height of the faces, in em: graphic text heights are capital
// heights, as drawing standards measure them.
inline constexpr double OLIV_CAP_HEIGHT = 0.729;
inline constexpr double OLIV_POINT_CM = 2.54 / 72.0;

/* ---- tables ---- */

inline constexpr double OLIV_TABLE_POINTS = 8.0;          // fixed font of column tables
inline constexpr double OLIV_TABLE_COMPACT_POINTS = 7.0;  // layout extra number 2
inline constexpr double OLIV_TABLE_MIN_POINTS = 5.0;      // narrowest when shrunk to fit
inline constexpr double OLIV_TABLE_ROW_FACTOR = 1.6;      // row height in em
inline constexpr int OLIV_PLAIN_TABLE_STYLE = 7;  // plain rows look like formula lines

/* ---- escapes (0xCE and a letter, or a braced command) ---- */

enum OLIVAttribute : unsigned {
  ATTR_BOLD = 1,
  ATTR_ITALIC = 2,
  ATTR_UNDERLINE = 4,
  ATTR_SUB = 8,
  ATTR_SUP = 16,
  ATTR_SMALL = 32,
};
enum OLIVEscapeAction { ESC_ATTRIBUTE, ESC_END, ESC_TAB, ESC_NUMBER_MARK, ESC_COMMAND };
struct OLIVEscape {
  unsigned char letter;
  OLIVEscapeAction action;
  unsigned attributes;  // set by ESC_ATTRIBUTE
  const char* writers;
  const char* rendering;
};
// Null for a letter the module does not write (it is dropped with its escape).
const OLIVEscape* OLIV_Escape(unsigned char letter);
inline constexpr double OLIV_SCRIPT_SIZE = 0.7;        // sub- and superscripts, of the em
inline constexpr double OLIV_TABLE_SCRIPT_SIZE = 0.8;  // in tables; each character keeps its cell
inline constexpr double OLIV_SUB_DROP = 0.2;           // of the em, downwards
inline constexpr double OLIV_SUP_RISE = 0.4;           // of the em, upwards
inline constexpr double OLIV_SMALL_SIZE = 0.85;
inline constexpr double OLIV_DEFAULT_TAB_CM = 1.0;     // stops without a tab list

/* ---- unit codes of lengths ---- */

// A length of a paragraph header or tab list in cm.  2 and 1 are cm (the
// writers pass cm with both), 4 counts characters (horizontal) or lines
// (vertical) of the paragraph's style; any other code is taken as 2.
double OLIV_Length_Cm(int unit, double value, int style, bool horizontal);

/* ---- graphic records ---- */

enum OLIVShape {
  SHAPE_NUMBERS,  // `numbers` numbers
  SHAPE_TEXT,     // `numbers` numbers, then a text framed by « »
  SHAPE_POLYGON,  // a count n, then n points
  SHAPE_DASH,     // a count n, n lengths, then one number
  SHAPE_SYMBOL,   // two numbers, then the drawing's name to the end of the line
  SHAPE_WORD,     // `numbers` numbers, then one word
  SHAPE_PICTURE,  // the picture record
  SHAPE_END,      // closes the block
};
struct OLIVRecordRule {
  int code;
  OLIVShape shape;
  int numbers;
  const char* name;
  const char* rendering;
};
// Null for a code the module does not write.
const OLIVRecordRule* OLIV_Record_Rule(int code);
inline constexpr int OLIV_MAX_POLYGON_POINTS = 100000;
inline constexpr int OLIV_MAX_DASHES = 32;
inline constexpr long OLIV_MAX_PICTURE_BYTES = 64L * 1024 * 1024;
// Pictures: a header that declares more pixels is not decoded; the copy kept
// of a picture is reduced to at most a page's worth (A4 at 300 dpi is 8.7
// million); all copies kept for a document together.
inline constexpr long long OLIV_MAX_PICTURE_PIXELS = 16LL * 1024 * 1024;
inline constexpr long long OLIV_MAX_KEPT_PICTURE_PIXELS = 4LL * 1024 * 1024;
inline constexpr long long OLIV_MAX_KEPT_PICTURES_PIXELS = 64LL * 1024 * 1024;
inline constexpr double OLIV_MAX_COORDINATE = 5000.0;  // cm; beyond it a record is damaged

// Text codes of the aligned texts (records 9 and 10).
inline constexpr int OLIV_TEXT_BOTTOM = 0x08, OLIV_TEXT_MIDDLE = 0x10, OLIV_TEXT_TOP = 0x20;
inline constexpr int OLIV_TEXT_LEFT_END = 1, OLIV_TEXT_CENTRE = 2, OLIV_TEXT_RIGHT_END = 4;
inline constexpr int OLIV_TEXT_TURNED = 0x100;

// Line widths in cm.
double OLIV_Line_Width_Code(int code);  // record 4
inline constexpr double OLIV_MIN_LINE_CM = 0.005;
inline constexpr double OLIV_MAX_LINE_CM = 0.5;
inline constexpr double OLIV_DEFAULT_TEXT_HEIGHT = 0.25;  // cm, until a record 7 or 13

// Fill patterns 0 to 64 (record 20, the inline frames).
enum OLIVPatternKind { PAT_BLANK, PAT_HATCH, PAT_CROSS, PAT_LINES, PAT_TINT, PAT_DOTS, PAT_SOLID };
struct OLIVPattern {
  OLIVPatternKind kind;
  double angle;    // degrees, of the hatch lines
  double spacing;  // cm between lines or dots
  double width;    // cm of the lines, size of the dots
  double tint;     // 0..1 share of the fill colour
};
OLIVPattern OLIV_Fill_Pattern(int k);

/* ---- directives of the print-list library ---- */

struct OLIVDirectiveRule {
  const char* name;  // after "#OLI_"
  int numbers;       // numbers it needs
  bool text;         // a framed text may follow
  const char* rendering;
};
const OLIVDirectiveRule* OLIV_Directive_Rule(const char* name, std::size_t length);

// Layout flags of #OLI_setFlags that the viewer acts on.
inline constexpr unsigned OLIV_FLAG_KEEP_TABLES = 0x100;
inline constexpr unsigned OLIV_FLAGS_AT_START = 0x380;
// Caller bits of a paragraph header.
inline constexpr unsigned OLIV_PARA_KEEP_LINES = 0x08;
inline constexpr unsigned OLIV_PARA_KEEP_WITH_NEXT = 0x80;
// Picture record flags.
inline constexpr int OLIV_PICTURE_EMBEDDED = 0x1000;
inline constexpr int OLIV_PICTURE_RESOLUTION = 0x30;
inline constexpr int OLIV_PICTURE_SCALE = 0x1;
inline constexpr int OLIV_PICTURE_BOX = 0xE;
inline constexpr int OLIV_DEFAULT_PICTURE_DPI = 300;

// Room below every table and figure: the writers move up by it after a
// one-line table (0.601133 cm) and a graphic heading (0.6 cm).
inline constexpr double OLIV_BLOCK_FOOT_CM = 0.6;

// Keep-with-next of headings: room for the heading and this much of what follows.
inline constexpr double OLIV_HEADING_KEEP_CM = 2 * 0.38;

/* ---- text ---- */

// Code page 850 text as UTF-8 with the print-list font's symbols; control
// bytes are left out.
std::string OLIV_Text_Utf8(const char* text, std::size_t length);
// The same for a text ended by its NUL, control bytes kept (line breaks,
// tabs): the characters a terminal shows of a message, as the print list
// shows them ("≥" for 0xF2, not the "‗" of code page 850).
std::string OLIV_Terminal_Utf8(const char* text);

/* ---- page head ---- */

inline constexpr double OLIV_HEAD_POINTS = 7.0;
// "Seite %d von %d"
const char* OLIV_Page_Number_Format(void);

// The whole table, readable, with the reason of every entry.
void OLIV_Print_Table(FILE* out);
