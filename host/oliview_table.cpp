// The rendering table of the print-list viewer: one entry per thing the
// module writes, with the decision how it looks on paper.  The aim is a
// proof as engineers file it: A4, a filing margin, a page head naming the
// position and the module, every number in a plain face, verdicts in their
// colours, figures to scale and tables with their columns lined up.
#include "host/oliview_table.h"

#include <cstring>

#include "host/cp850.h"

/* ---- paragraph styles ---- */

// The writers count 106, 106, 165, 125, 96, 73, 106, 106, 132, 132 and 165
// characters on 17 cm for the styles 0 to 10; the sizes follow from that
// count (an average DejaVu Sans character is about 0.55 em).  Lines of the
// normal styles are 0.38 cm high and small lines 0.286 cm, as the writers'
// moves and reservations assume.
static const OLIVStyle kStyles[] = {
    {8.5, false, 0.38, "style 0: as the formula style"},
    {8.5, false, 0.38, "style 1: as the formula style"},
    {5.5, false, 0.25, "style 2: tiny print"},
    {7.0, false, 0.286, "style 3: small lines, notices, footnotes, notes below tables"},
    {9.0, false, 0.38, "style 4: body text and headings of levels 2 to 6 (their title emphasised)"},
    {12.0, true, 0.50, "style 5: large lines and level-1 headings, bold"},
    {8.5, false, 0.38, "style 6: as the formula style"},
    {8.5, false, 0.38, "style 7: formula lines and tabbed rows (the formula style)"},
    {6.5, false, 0.30, "style 8: narrow print"},
    {6.5, false, 0.30, "style 9: narrow print"},
    {5.5, false, 0.25, "style 10: tiny print"},
};

const OLIVStyle& OLIV_Style(int style) {
  // The bound is the array's own element count, so a row added to kStyles widens the accepted
  // range without a change here.
  if (style < 0 || style >= static_cast<int>(sizeof kStyles / sizeof kStyles[0]))
    return kStyles[4];
  return kStyles[style];
}

// Picks one of four DejaVu Sans file names; bold is tested first, then italic selects the oblique
// file of that weight.
const char* OLIV_Sans_Face(bool bold, bool italic) {
  if (bold) return italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf";
  return italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf";
}

// The same four-way choice as OLIV_Sans_Face, over the DejaVu Sans Mono files.
const char* OLIV_Mono_Face(bool bold, bool italic) {
  if (bold) return italic ? "DejaVuSansMono-BoldOblique.ttf" : "DejaVuSansMono-Bold.ttf";
  return italic ? "DejaVuSansMono-Oblique.ttf" : "DejaVuSansMono.ttf";
}

/* ---- escapes ---- */

static const OLIVEscape kEscapes[] = {
    {'r', ESC_END, 0, "ends spans everywhere",
     "ends every open attribute span (sub-, superscript, emphasis, bold, underline, small); the "
     "writers reopen what they still want, so one end closes all; the colour stays"},
    {'\\', ESC_ATTRIBUTE, ATTR_SUB, "indices: f, subscript y",
     "subscript at 70 % of the size, 0.2 em lower (80 % in tables: the table writers count "
     "0.8 characters)"},
    {'/', ESC_ATTRIBUTE, ATTR_SUP, "powers, footnote marks, the raised dot",
     "superscript at 70 % of the size, 0.4 em higher (80 % in tables)"},
    {'H', ESC_ATTRIBUTE, ATTR_BOLD, "verdict markers, Fehler, Vorbemerkungen, heading titles",
     "bold: emphasis must survive a black and white copy; like every span it ends with its "
     "text line (the verdict markers leave it open)"},
    {'b', ESC_ATTRIBUTE, ATTR_BOLD, "bold cells and failed comparisons", "bold"},
    {'B', ESC_ATTRIBUTE, ATTR_BOLD, "caption before a tolerance remark", "bold"},
    {'u', ESC_ATTRIBUTE, ATTR_UNDERLINE, "governing values in tables", "underlined"},
    {'_', ESC_ATTRIBUTE, ATTR_UNDERLINE, "member sub-headings (Gurt:, Strebe 1:)", "underlined"},
    {'S', ESC_ATTRIBUTE, ATTR_SMALL, "the module title, remarks in parentheses",
     "small: 85 % of the size"},
    {'s', ESC_ATTRIBUTE, ATTR_SMALL, "the same span in lower case (attribute tests)",
     "small: 85 % of the size"},
    {'t', ESC_TAB, 0, "columns inside a line, between heading number and title",
     "jumps to the next tab stop of the paragraph right of the pen; without tab stops every "
     "1 cm; past the last stop one blank"},
    {'@', ESC_NUMBER_MARK, 0, "before a heading number",
     "invisible; marks the paragraph as a heading (kept with what follows)"},
    {'{', ESC_COMMAND, 0, "colours, lines and frames inside a line",
     "{C 1 r g b}: text colour r g b from here on; {C 768} (or any other C form): the default "
     "black; {<0xCE>L s x1 x2 y1 y2}: a thin line inside the line box from (x1, y1) to (x2, "
     "y2), x from the paragraph's left edge (0) to the right edge of the text (1), y from the "
     "top (0) to the bottom (1) of the line, -1 for x1 the left and for x2 the right edge (the "
     "table writers' rules \"-1 -1 y y\" fix this order); {<0xCE>R code x1 x2 y1 y2}: a frame "
     "inside the line box in the same measures, filled with fill pattern code - 3840 when "
     "code is 3840 or more, drawn behind the text; other commands are dropped"},
};

// Linear search of kEscapes by the letter that follows the escape byte. Each letter appears once
// in the table, so the first match is the only one; a letter without an entry gives null, which
// callers must handle.
const OLIVEscape* OLIV_Escape(unsigned char letter) {
  for (const OLIVEscape& e : kEscapes)
    if (e.letter == letter) return &e;
  return nullptr;
}

/* ---- unit codes ---- */

double OLIV_Length_Cm(int unit, double value, int style, bool horizontal) {
  // Only unit 4 is converted; every other code, 1 and 2 included, is taken as centimetres
  // unchanged.
  if (unit != 4) return value;  // 2 and 1: cm; the writer writes nothing else but 4
  // OLIV_Style clamps an unknown style to style 4, so a bad style number still gives a length.
  const OLIVStyle& s = OLIV_Style(style);
  // Vertical lengths count lines of the style: 2 lines of style 3 are 2 x 0.286 = 0.572 cm.
  if (!horizontal) return value * s.line_cm;
  // Horizontal lengths count average characters of 0.55 em at the style's size: 10 characters of
  // style 4 are 10 x 9 pt x OLIV_POINT_CM x 0.55.
  return value * s.points * OLIV_POINT_CM * 0.55;  // an average character
}

/* ---- records ---- */

static const OLIVRecordRule kRecords[] = {
    {-1, SHAPE_END, 0, "block end", "closes the graphic block; the figure's height is taken"},
    {0, SHAPE_END, 0, "header end (Write_OLI_Graphic_Header_End)",
     "closes the block like -1: the line \"0\" and an empty line end a picture block"},
    {1, SHAPE_NUMBERS, 4, "line", "straight line in the pen colour, width and dash"},
    {2, SHAPE_TEXT, 2, "text", "horizontal text, left end of its baseline at the point"},
    {3, SHAPE_TEXT, 2, "text along the text angle",
     "text turned by the angle of record 14, left end of its baseline at the point"},
    {4, SHAPE_NUMBERS, 1, "line-width code",
     "1 thin 0.18 mm (dimensions, outlines), 2 medium 0.35 mm (arrows, circles), 3 wide "
     "0.5 mm (member axes of diagrams), 4 0.25 mm (axis symbols); other codes n x 0.18 mm up "
     "to 5 mm; replaced by a later record 6"},
    {6, SHAPE_NUMBERS, 1, "line width", "line width in cm (0: the thinnest line, 0.05 mm)"},
    {7, SHAPE_NUMBERS, 1, "text style",
     "the texts that follow take the size and weight of paragraph style n (graphic headings "
     "write 5 and 4), until a record 13 sets a height"},
    {8, SHAPE_NUMBERS, 1, "text setting",
     "6: the texts that follow are set on a white box (a knock-out), so that dimension and "
     "axis labels stay readable over lines; 0 and others: texts are transparent"},
    {9, SHAPE_TEXT, 5, "aligned text",
     "horizontal text placed by its text code (0x08 bottom = baseline, 0x10 middle of the "
     "capitals, 0x20 top of the capitals; 1 left end, 2 centre, 4 right end; 0x100 turned by "
     "90 degrees, read from below); two different points give a box the text is aligned in"},
    {10, SHAPE_TEXT, 5, "aligned text along the text angle",
     "as 9, turned by the angle of record 14; texts are never shown upside down: an angle "
     "between 90 and 270 degrees is turned half round with the alignment mirrored, as "
     "drawing standards ask (read from below or from the right)"},
    {13, SHAPE_NUMBERS, 1, "text height", "capital height of the texts that follow, in cm"},
    {14, SHAPE_NUMBERS, 2, "text angle",
     "angle in degrees, counter-clockwise on the paper, of records 3 and 10 (the writers have "
     "applied the window's angle sign); the second number is read and not used"},
    {16, SHAPE_NUMBERS, 1, "viewer setting", "read and not used (no visible effect)"},
    {18, SHAPE_POLYGON, 0, "filled polygon", "the polygon filled with the fill pattern"},
    {20, SHAPE_NUMBERS, 1, "fill pattern", "fill pattern k of the fills that follow"},
    {21, SHAPE_NUMBERS, 1, "section drawing setting", "read and not used"},
    {23, SHAPE_NUMBERS, 2, "viewer setting", "read and not used"},
    {24, SHAPE_NUMBERS, 4, "filled rectangle",
     "axis-parallel rectangle between two opposite corners, filled with the fill pattern"},
    {27, SHAPE_SYMBOL, 2, "symbol drawing",
     "the drawing %FONT%\\NAME from the FONT folder of the program folder (name without "
     "regard to case, folders in the name ignored) at its own size, its top left corner at "
     "the point; a missing drawing is a dashed 1 cm box with its name.  The drawings are "
     "our own, in the record format of a figure: \"#OCM\", the window line, records, "
     "\"-1\"; shipped: UserCommentLogo.ocm (speech bubble, 1.2 cm), DURCHM.OCM (diameter "
     "sign, 0.25 cm), hohllasten_T, _X, _K, _KT, _DY, _DK, _RE, _TT, _XX.ocm (the joints' "
     "load conventions, 3.5 x 2.5 cm, 3.0 cm high for X, XX, DY and DK)"},
    {30, SHAPE_NUMBERS, 0, "group begins",
     "saves pen and fill colour, line width, dash, fill pattern and the text settings"},
    {31, SHAPE_NUMBERS, 0, "group ends", "restores what its group saved"},
    {34, SHAPE_WORD, 2, "node mask of section drawings", "read and not used"},
    {38, SHAPE_DASH, 0, "dash list",
     "dash and gap lengths in cm, alternating; count 0 is a solid line; lengths that are "
     "negative or all zero give a solid line"},
    {50, SHAPE_NUMBERS, 3, "pen colour", "colour of lines and texts, r g b 0 to 255"},
    {51, SHAPE_NUMBERS, 3, "fill colour", "colour of fills and hatches, r g b 0 to 255"},
    {52, SHAPE_NUMBERS, 0, "colour group begins", "no further effect (record 30 saves)"},
    {53, SHAPE_NUMBERS, 0, "colour group ends", "no further effect (record 31 restores)"},
    {59, SHAPE_NUMBERS, 0, "fill definition: pattern follows", "no effect"},
    {60, SHAPE_NUMBERS, 0, "fill definition ends", "no effect"},
    {61, SHAPE_NUMBERS, 0, "fill definition begins", "no effect (its record 20 sets the pattern)"},
    {62, SHAPE_NUMBERS, 1, "fill definition parameter", "read and not used"},
    {75, SHAPE_PICTURE, 0, "picture",
     "a PNG or BMP picture, embedded (flag 0x1000: hexadecimal bytes in braces) or named by "
     "its path (relative paths from the print list's folder), its top left corner at the "
     "point; size: the box of the second pair in cm (flags 0x2, 0x4, 0x8), else its pixels at "
     "the resolution of the integer (flags 0x10, 0x20; 300 dpi otherwise) times the first "
     "pair (flag 0x1: factors in x and y), fitted into the box keeping its proportions; "
     "pictures coarser than 0.05 cm a pixel keep sharp pixels; an unreadable picture is a "
     "crossed box with its name"},
};

// Linear search of kRecords by record code. Each code appears once; a code with no entry, such as
// 5, 11 or 12, gives null.
const OLIVRecordRule* OLIV_Record_Rule(int code) {
  for (const OLIVRecordRule& r : kRecords)
    if (r.code == code) return &r;
  return nullptr;
}

// Turns the line-width code of record 4 into centimetres. Codes 1 to 4 have fixed widths, and code
// 4 (0.025 cm) lies between codes 1 and 2, not above code 3.
double OLIV_Line_Width_Code(int code) {
  switch (code) {
    case 1: return 0.018;
    case 2: return 0.035;
    case 3: return 0.05;
    case 4: return 0.025;
    default:
      // Zero and negative codes take the thinnest line.
      if (code <= 0) return OLIV_MIN_LINE_CM;
      // Codes 5 to 27 are n x 0.018 cm, e.g. 5 gives 0.09 cm and 27 gives 0.486 cm; 28 and above
      // take OLIV_MAX_LINE_CM.
      return code > 27 ? OLIV_MAX_LINE_CM : code * 0.018;
  }
}

/* ---- fill patterns ---- */

// The 65 patterns of the fill-pattern sheet.  The writers use 0 for blank
// boxes behind labels and circled numbers, 64 and 55 for arrow heads and
// dots, 11 for value diagrams, 1 and 19 for hatches of opposite direction
// (the point symbols swap them when the drawing is flipped), 45 for the
// hatched band under supports.
static const double kSpacings[9] = {0.06, 0.08, 0.10, 0.12, 0.15, 0.20, 0.25, 0.30, 0.40};

// Maps a fill-pattern number to its drawing. The hatches and dots come in blocks of nine that step
// through kSpacings from 0.06 to 0.40 cm; each block subtracts its own first number, so k - 19 for
// 19 to 27 runs 0 to 8 and stays inside kSpacings.
OLIVPattern OLIV_Fill_Pattern(int k) {
  // Zero and every negative number are blank paper.
  if (k <= 0) return {PAT_BLANK, 0, 0, 0, 0};                       // 0: blank paper
  if (k <= 9) return {PAT_HATCH, 45, kSpacings[k - 1], 0.01, 1};     // 1-9: "/" hatch
  // Tints in steps of a tenth: k = 12 gives 0.3.
  if (k <= 18) return {PAT_TINT, 0, 0, 0, (k - 9) * 0.1};            // 10-18: 10 % to 90 %
  if (k <= 27) return {PAT_HATCH, -45, kSpacings[k - 19], 0.01, 1};  // 19-27: "\" hatch
  if (k <= 36) return {PAT_CROSS, 45, kSpacings[k - 28], 0.01, 1};   // 28-36: cross hatch
  // The same angle and spacings as 1 to 9 with a wider line of 0.025 cm.
  if (k <= 45) return {PAT_HATCH, 45, kSpacings[k - 37], 0.025, 1};  // 37-45: wide "/" hatch
  if (k <= 54) return {PAT_DOTS, 0, kSpacings[k - 46], 0.02, 1};     // 46-54: dots
  if (k == 55) return {PAT_SOLID, 0, 0, 0, 1};                       // 55: solid
  // Tints between the tenth steps: k = 56 gives 0.15, k = 63 gives 0.85.
  if (k <= 63) return {PAT_TINT, 0, 0, 0, (k - 55) * 0.1 + 0.05};    // 56-63: 15 % to 85 %
  // Every number above 63 is solid, like 55.
  return {PAT_SOLID, 0, 0, 0, 1};                                    // 64 and above: solid
}

/* ---- directives ---- */

static const OLIVDirectiveRule kDirectives[] = {
    {"setYPositionCM", 2, false,
     "mode 1: moves the writing position down by the length (up when negative, never above "
     "the top of the body); mode 4: to the lowest point anything reached on the page since "
     "the last stored or restored position, then by the length; mode 0: to the length below "
     "the top of the body; a move past the foot of the page ends the page"},
    {"reserveSpaceCM", 1, false,
     "a new page unless that much room is left below the writing position (nothing at the "
     "top of a page)"},
    {"setMarginsCM", 3, false,
     "left and right margin of what follows, in cm inside the text area of 17 cm; any mode"},
    {"storeYPosition", 1, false, "keeps page and writing position in slot 0 to 9"},
    {"restoreYPosition", 1, false,
     "back to the slot's position when it lies on the same page, else stays"},
    {"pushMargins", 1, false, "saves the margins (16 deep); the flags are not used"},
    {"popMargins", 0, false, "restores the margins saved last"},
    {"setBookmark", 1, true,
     "PDF outline: 16 opens a node with the text, 17 closes one, 15 (after a graphic "
     "heading) and 19 and 20 (the frame of a section's bookmarks) are ignored, any other "
     "kind adds an entry; each points at the next thing placed on a page; an entry without "
     "a text is left out, and a node without one gives its entries to its parent"},
    {"setFlags", 1, false,
     "layout switches: 0x100 keeps a table on one page when it fits (896 = 0x380 around "
     "tables, and at the start of a print list), without it (640 = 0x280, long tables) tables "
     "run over pages with their header rows repeated; 0x80, 0x200, 0x1000000, 0x2000000 and "
     "0x8000000 (around the user remark) are read and have no visible effect"},
    {"setLayout", 1, false, "read; the page head shows what the file gives (4115 included)"},
    {"setConvertionFlags", 1, false, "read; the literature list is code page 850 like all text"},
    {"resetMaxMargin", 0, false, "read and not used"},
};

// Matches a name that need not end with a zero byte: the whole entry name must have exactly the
// given length, so a prefix such as "setFlag" or a longer name never matches. Null for an unknown
// directive.
const OLIVDirectiveRule* OLIV_Directive_Rule(const char* name, std::size_t length) {
  for (const OLIVDirectiveRule& d : kDirectives)
    if (std::strlen(d.name) == length && std::strncmp(d.name, name, length) == 0) return &d;
  return nullptr;
}

/* ---- font symbols ---- */

// Bytes that the print-list font draws as symbols instead of their code
// page 850 letters.  0xDA stands for the angles of welds and spatial joints
// and for the auxiliary buckling value: one glyph, phi.
static const struct {
  // The byte as it stands in a print-list text.
  unsigned char byte;
  // Its glyph as a UTF-8 string literal.
  const char* utf8;
} kSymbols[] = {
    {0x88, "\u21D2"},  // arrow before a consequence or a governing value
    {0x8C, "\u2300"},  // diameter
    {0xA3, "\u0394"},  // Delta
    {0xB0, "\u03B8"},  // theta
    {0xB2, "\u03A3"},  // Sigma (sums)
    {0xB8, "\u03C8"},  // psi (combination factors of the annex tables)
    {0xBA, "\u03B1"},  // alpha
    {0xBB, "\u03B2"},  // beta
    {0xBC, "\u03C7"},  // chi
    {0xBE, "\u03B5"},  // epsilon
    {0xC0, "\u03B3"},  // gamma
    {0xC1, "\u03B7"},  // eta
    {0xC5, "\u03BB"},  // lambda
    {0xC6, "\u03BC"},  // mu
    {0xC7, "\u03BD"},  // nu
    {0xC9, "\u03C0"},  // pi
    {0xCB, "\u03C1"},  // rho
    {0xCC, "\u03C3"},  // sigma
    {0xD0, "\u03C9"},  // omega
    {0xD2, "\u03C8"},  // psi
    {0xD3, "\u03B6"},  // zeta
    {0xD5, "\u03BA"},  // kappa
    {0xD6, "\u03C4"},  // tau
    {0xDA, "\u03C6"},  // phi
    {0xE0, "\u03B1"},  // alpha (the annex tables' alpha)
    {0xEC, "\u221E"},  // infinity
    {0xF2, "\u2265"},  // greater or equal
    {0xF3, "\u2264"},  // less or equal
    {0xF7, "\u2248"},  // approximately equal
    {0xFA, "\u00B3"},  // superscript three
    {0xFD, "\u00B2"},  // superscript two
};

// The UTF-8 text of a print-list font symbol byte, or null when the byte
// shows its code page 850 letter.
static const char* Symbol_Utf8(unsigned char byte) {
  // Linear search; each byte appears once, though two bytes can give the same glyph (0xB8 and 0xD2
  // are both psi, 0xBA and 0xE0 both alpha).
  for (const auto& s : kSymbols)
    if (s.byte == byte) return s.utf8;
  return nullptr;
}

// The UTF-8 text of every byte, made once: a print list converts each of
// its texts at least twice (the page count, then the drawing).
static const std::string* Byte_Utf8_Table(void) {
  // One string per byte value, kept for the life of the program and shared by every conversion.
  static std::string table[256];
  // Set only after all 256 entries are filled, so later calls return the table without rebuilding
  // it.
  static bool made = false;
  if (!made) {
    // The loop starts at 0x20, so bytes 0x00 to 0x1F keep empty strings like 0x7F; Bytes_Utf8
    // therefore drops them unless it keeps controls.
    for (int b = 0x20; b < 256; ++b) {
      if (b == 0x7F) continue;  // control characters stay empty
      // A symbol byte takes its symbol in place of its code page 850 character: 0xDA becomes phi.
      if (const char* symbol = Symbol_Utf8(static_cast<unsigned char>(b))) table[b] = symbol;
      else cp850::Append_Utf8(table[b], cp850::Code_Point_Of(static_cast<unsigned char>(b)));
    }
    made = true;
  }
  return table;
}

// The bytes as UTF-8 through the table; control bytes left out, or kept
// as they are.
static std::string Bytes_Utf8(const char* text, std::size_t length, bool keep_controls) {
  // The first call builds the table.
  const std::string* table = Byte_Utf8_Table();
  std::string out;
  // A quarter extra, since every byte above 0x7F grows to two or more bytes in UTF-8.
  out.reserve(length + length / 4);
  // Each pass copies one run of printable ASCII and then converts at most one other byte, so i
  // moves forward on every pass and the loop ends at length.
  for (std::size_t i = 0; i < length;) {
    // Printable ASCII is its own UTF-8 and no symbol: such a stretch goes
    // over as it is.
    std::size_t plain = i;
    while (plain < length && text[plain] >= 0x20 && text[plain] < 0x7F) ++plain;
    // For "a=", the byte 0xFD and "x", the first pass copies "a=" and appends the superscript two;
    // the second pass copies "x".
    out.append(text + i, plain - i);
    // False only when the ASCII run reached the end of the text.
    if (plain < length) {
      const unsigned char byte = static_cast<unsigned char>(text[plain++]);
      // With keep_controls, bytes below 0x20 and 0x7F go over raw, so a line break stays one;
      // otherwise their table entry is empty and they vanish.
      if (keep_controls && (byte < 0x20 || byte == 0x7F))
        out += static_cast<char>(byte);
      else
        out += table[byte];
    }
    // Go on after the byte just converted.
    i = plain;
  }
  return out;
}

// Converts exactly length bytes, with control bytes dropped; a zero byte inside the range is
// treated as a control byte and does not end the text.
std::string OLIV_Text_Utf8(const char* text, std::size_t length) { return Bytes_Utf8(text, length, false); }

// Line breaks and tabs of a message stay.
std::string OLIV_Terminal_Utf8(const char* text) { return text ? Bytes_Utf8(text, std::strlen(text), true) : std::string(); }

// The page number of the page head; the first %d takes the page, the second the total.
const char* OLIV_Page_Number_Format(void) { return "Seite %d von %d"; }

/* ---- the table as text ---- */

static const struct {
  // The block keyword, or the kind of input described.
  const char* keyword;
  // How the viewer shows it, as OLIV_Print_Table prints it.
  const char* rendering;
} kBlocks[] = {
    {"#CONTENTS", "the next line names the position: it stands bold in the body (12 pt) and, "
                  "from that page on, on the left of the page head"},
    {"#NEWPAGE", "a new page, unless the page is still empty"},
    {"#SHOWPARA", "paragraphs: each text line a line of the page, word-wrapped at the right "
                  "margin (wrapped lines indented by the second indent); space before, closing "
                  "space and second space as vertical space (space before is dropped at the top "
                  "of a page); line factor times the style's line height; a heading paragraph "
                  "(0xCE @ or a bookmark before it) is kept with what follows"},
    {"#SHOWTABLE", "tables with header rows or separators: fixed font 8 pt (7 pt with the layout "
                   "extra number 2, smaller down to 5 pt when the widest row needs it), header "
                   "rows bold on a light grey band, rules above, below the header and at the "
                   "end, vertical rules at the separator positions (counted in characters from "
                   "the first cell; the rule stands in the middle of the character there, the "
                   "blank that opens the next cell), thin-line rows as rules; split over pages with the header "
                   "rows repeated. Plain tables (no header rows, no separators) look like "
                   "formula lines. Heading lines: first style as style 5, second bold style 4, "
                   "third style 3. A module title row (0xCE S) right after #CONTENTS also "
                   "feeds the page head and stands on the contents line. Every table is "
                   "followed by 0.6 cm of room (a one-line table moves up 0.601133 cm after "
                   "itself, the table writer 0.4 cm)"},
    {"#SHOWGRAFIC", "a figure to scale: the window x1 x2 y1 y2 (cm) spans the figure's box, its "
                    "left edge at the left margin; x grows to the right when x2 > x1, y grows "
                    "upwards when y2 > y1 (downwards otherwise); heading lines above it bold "
                    "(style 4), footer lines below it (style 3); taller than the body or wider "
                    "than the paper: scaled down as a whole; not clipped; followed by 0.6 cm of "
                    "room, which the writers take back with their moves (a graphic heading "
                    "moves up 0.6 cm after its block)"},
    {"#END_OF_TEXT", "ends text and table blocks; outside a block it is skipped with a warning"},
    {"text outside a block", "shown as a body line (style 4) with a warning"},
    {"anything else", "skipped with a warning on standard error"},
};

// Descriptions of header flags, closing records, colours and the page head, printed under "Flags
// and colours".
static const struct {
  const char* field;
  const char* rendering;
} kFlags[] = {
    {"paragraph header 0x1, 0x2", "caller head parts: no writer sets them; a block with them "
                                  "is damaged (skipped with a warning)"},
    {"paragraph header 0x10 0x20 0x40 0x200 0x400 0x800", "say which lines follow"},
    {"paragraph header 0x08", "keeps the paragraph's lines on one page when they fit"},
    {"paragraph header 0x80", "keeps the paragraph with the next one"},
    {"paragraph header 0x100", "no visible effect"},
    {"paragraph header extra numbers", "read and not used"},
    {"closing record 0x4", "another paragraph of the block follows"},
    {"closing record 0x1000", "a space line follows: vertical space before what comes next"},
    {"closing record 0x100, 0x2000", "no visible effect"},
    {"tab record 0x2", "a regular interval; otherwise a list of stops; 0x0 0 clears the stops"},
    {"colours", "grey 110 110 110 secondary text, purple 165 75 165 advice, blue 40 140 255 "
                "passed checks, red 230 0 0 failed checks: exactly as the escapes give them"},
    {"page head", "7 pt: position on the left, module title in the middle, \"Seite N von M\" on "
                  "the right, a thin rule below"},
};

// Writes the whole rendering table as readable text to out, section by section: page, blocks,
// styles, escapes, records, fill patterns, directives, flags and font symbols. The page measures
// come from the OLIV_ constants, and most sections loop over their table, so new entries show up
// without a change here.
void OLIV_Print_Table(FILE* out) {
  std::fprintf(out, "Page: A4, text area %.1f cm from the left edge, %.1f cm wide; body from "
                    "%.1f to %.1f cm below the top edge.\n\nBlocks\n",
               OLIV_TEXT_LEFT, OLIV_TEXT_WIDTH, OLIV_BODY_TOP, OLIV_BODY_BOTTOM);
  // %-22s pads each keyword to 22 columns so the descriptions line up; the longest keyword, "text
  // outside a block", fits.
  for (const auto& b : kBlocks) std::fprintf(out, "  %-22s %s\n", b.keyword, b.rendering);
  std::fprintf(out, "\nParagraph styles\n");
  for (const OLIVStyle& s : kStyles)
    std::fprintf(out, "  %4.1f pt%s, lines %.3f cm  %s\n", s.points, s.bold ? " bold" : "",
                 s.line_cm, s.use);
  // A fixed line that restates the cases of OLIV_Length_Cm; it must be changed with that function.
  std::fprintf(out, "  unit codes: 2 and 1 cm, 4 characters or lines of the style\n");
  // Escapes are printed by their letter alone; the heading names the byte each letter follows.
  std::fprintf(out, "\nEscapes (0xCE and)\n");
  for (const OLIVEscape& e : kEscapes)
    std::fprintf(out, "  %c  %s: %s\n", e.letter, e.writers, e.rendering);
  std::fprintf(out, "\nGraphic records\n");
  // %3d right-aligns the codes, -1 included, in three columns.
  for (const OLIVRecordRule& r : kRecords)
    std::fprintf(out, "  %3d  %s: %s\n", r.code, r.name, r.rendering);
  // The fill patterns are a fixed summary, not read from OLIV_Fill_Pattern, so a change to the
  // ranges there needs this text changed too; %% prints a percent sign.
  std::fprintf(out, "\nFill patterns\n  0 blank (white), 1-9 \"/\" hatch, 10-18 tints 10-90 %%, "
                    "19-27 \"\\\" hatch, 28-36 cross hatch, 37-45 wide \"/\" hatch, 46-54 dots,"
                    " 55 solid, 56-63 tints 15-85 %%, 64 solid; spacings 0.06 to 0.4 cm\n");
  std::fprintf(out, "\nDirectives (#OLI_)\n");
  for (const OLIVDirectiveRule& d : kDirectives)
    std::fprintf(out, "  %-20s %s\n", d.name, d.rendering);
  std::fprintf(out, "\nFlags and colours\n");
  for (const auto& f : kFlags) std::fprintf(out, "  %s: %s\n", f.field, f.rendering);
  std::fprintf(out, "\nFont symbols (byte: symbol)\n ");
  // Every symbol on one line as its byte in two hex digits and its UTF-8 glyph.
  for (const auto& s : kSymbols) std::fprintf(out, " %02X %s", s.byte, s.utf8);
  // Ends the symbol line and the printout.
  std::fprintf(out, "\n");
}
