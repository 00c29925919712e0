// Formula lines, small and large lines, tabbed lines, the failure mark and
// comparison texts of the print list.
#include "itools/oliformula.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/oligraphic.h"
#include "itools/rounding.h"
#include "itools/trackmem.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "jovlib/progversion.h"

// DECIMALS_MAX bounds the precision passed to "%.*f" by the comparison texts. VERSION_TEXT_SIZE
// sizes the version line.
enum {
  GRAPHIC_HEADING_MODE_MAX = 334,  // at or below: the one-line table forms
  TEXT_CHUNK = 900,                // below the paragraph writer's 999 per call
  SMALL_STYLE = 3,
  LARGE_STYLE = 5,
  VERSION_TEXT_SIZE = 101,
  DECIMALS_MAX = 15,
};

static const char ESCAPE = static_cast<char>(OLI_ESCAPE_BYTE);

// Process-wide settings read by every formula line and small line; Restart_OLI_Formula puts them
// back to 0 and 1.
static int trim_zeros = 0;
static int small_line_switch = 1;

void Restart_OLI_Formula(void) {
  trim_zeros = 0;
  small_line_switch = 1;
}

void Set_OLI_Trim_Zeros(int on) { trim_zeros = on; }
int Get_OLI_Trim_Zeros(void) { return trim_zeros; }

int Set_OLI_Small_Line_Switch(int on) {
  const int old = small_line_switch;
  small_line_switch = on;
  return old;
}

// Above the limit every line is written as a paragraph; at or below it, as a one-line SHOWTABLE
// block.
static bool Text_Mode(void) { return Get_OLI_Heading_Mode() > GRAPHIC_HEADING_MODE_MAX; }

// For example, -2 becomes 0 and 40 becomes 15.
static int Clamp_Decimals(int n) { return n < 0 ? 0 : n > DECIMALS_MAX ? DECIMALS_MAX : n; }

/* ---- attributes ---- */

int Is_OLI_Attribute_Open(const char* text, const char* escape, int pos) {
  // A null argument or pos 0 gives 0; a pos past the end is taken as the end.
  if (!text || !escape || pos <= 0) return 0;
  const int length = static_cast<int>(std::strlen(text));
  if (pos > length) pos = length;
  int open = 0;
  // Each escape is read as two bytes and its letter skipped, so a letter byte is never taken as a
  // new escape. Only the wanted letter opens and only 'r' closes; other escapes leave the state
  // alone. For example, in "╬bX╬rY", pos 3 gives 1, while pos 5 counts the ╬r at bytes 3 and 4 and
  // gives 0.
  for (int i = 0; i + 1 < pos; ++i) {
    if (text[i] != ESCAPE) continue;
    if (text[i + 1] == escape[1])
      open = 1;
    else if (text[i + 1] == 'r')
      open = 0;
    ++i;  // the letter belongs to the escape
  }
  return open;
}

// Builds the two-byte escape from one letter so the public tests name only the letter.
static int Is_Open(const char* text, char letter, int pos) {
  const char escape[3] = {ESCAPE, letter, '\0'};
  return Is_OLI_Attribute_Open(text, escape, pos);
}

int Is_OLI_Subscript_Open(const char* text, int pos) { return Is_Open(text, '\\', pos); }
int Is_OLI_Superscript_Open(const char* text, int pos) { return Is_Open(text, '/', pos); }
int Is_OLI_Underscore_Open(const char* text, int pos) { return Is_Open(text, '_', pos); }
int Is_OLI_Bold_Open(const char* text, int pos) { return Is_Open(text, 'b', pos); }
int Is_OLI_S_Span_Open(const char* text, int pos) { return Is_Open(text, 's', pos); }

// A failed allocation is handed to Abort_Out_Of_Memory.
static void* Working_Memory(size_t size) {
  void* block = Tracked_Malloc(__FILE__, __LINE__, "null", size);
  if (!block) Abort_Out_Of_Memory();
  return block;
}

void Replace_Keeping_Attributes(char* text, const char* pattern, const char* replacement,
                                int size) {
  // Letters of the escapes written again after each replacement, in this order.
  static const char reopened[] = {'\\', '/', '_', 'u', 'b', 's'};
  if (!text || !pattern || !*pattern || !replacement || size < 1) return;
  const size_t pattern_length = std::strlen(pattern);
  const size_t replacement_length = std::strlen(replacement);
  size_t count = 0;
  // Matches are counted without overlap, stepping past each one, just as the copy loop below
  // consumes them.
  for (const char* p = std::strstr(text, pattern); p; p = std::strstr(p + pattern_length, pattern))
    ++count;
  if (count == 0) return;
  const size_t length = std::strlen(text);
  // Each match can add the replacement plus two bytes for each of the six escapes. For example, a
  // 10-byte text with 2 matches and a 5-byte replacement needs 10 + 2 * (5 + 12) + 1 = 45 bytes.
  const size_t capacity = length + count * (replacement_length + 2 * sizeof reopened) + 1;
  char* work = static_cast<char*>(Working_Memory(capacity));
  size_t out = 0;
  for (size_t i = 0; i < length;) {
    if (std::strncmp(text + i, pattern, pattern_length) != 0) {
      work[out++] = text[i++];
      continue;
    }
    std::memcpy(work + out, replacement, replacement_length);
    out += replacement_length;
    for (char letter : reopened) {
      // Openness is tested on the original text up to the match, so a span open before the pattern
      // is reopened after a replacement that ends with ╬r, as the square and cube ones do.
      if (!Is_Open(text, letter, static_cast<int>(i))) continue;
      work[out++] = ESCAPE;
      work[out++] = letter;
    }
    i += pattern_length;
  }
  work[out] = '\0';
  // Only size - 1 bytes go back into text, with a terminator after them.
  const size_t kept = out < static_cast<size_t>(size) - 1 ? out : static_cast<size_t>(size) - 1;
  std::memcpy(text, work, kept);
  text[kept] = '\0';
  Tracked_Free(__FILE__, __LINE__, "null", work);
}

int OLI_Escape_Length(const char* text) {
  if (!text || *text != ESCAPE) return 0;
  if (!text[1]) return 1;
  if (text[1] != '{') return 2;
  const char* close = std::strchr(text + 2, '}');
  // For example, "╬{abc}x" gives 6, the brace at index 5 plus one.
  return static_cast<int>(close ? close - text + 1 : std::strlen(text));
}

void Copy_Visible_Text(char* target, int size, const char* text, int max_visible) {
  if (!target || size < 1) return;
  int used = 0, shown = 0;
  // Escapes never count as shown and are copied even after the limit. Plain characters past the
  // limit are skipped, but the scan goes on to pick up later escapes. For example, "ab╬bcd╬r" with
  // max_visible 2 gives "ab╬b╬r".
  for (const char* p = text ? text : ""; *p;) {
    const int escape = OLI_Escape_Length(p);
    const int length = escape ? escape : 1;
    if (!escape && shown++ >= max_visible) {
      ++p;
      continue;
    }
    // A piece that would leave no room for the terminator ends the copy, so an escape is never
    // split at the target's end.
    if (used + length >= size) break;
    std::memcpy(target + used, p, static_cast<size_t>(length));
    used += length;
    p += length;
  }
  target[used] = '\0';
}

/* ---- numbers ---- */

static bool Is_Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A point between two digits starts a fraction; a point without digits
// after it (the end of a sentence) is left alone.
void Trim_OLI_Number_Zeros(char* text) {
  if (!text) return;
  size_t length = std::strlen(text);
  // i runs from 1 to the last character but one, since a fraction point needs a digit on each
  // side.
  for (size_t i = 1; i + 1 < length; ++i) {
    if (text[i] != '.' || !Is_Digit(text[i - 1]) || !Is_Digit(text[i + 1])) continue;
    size_t end = i + 1;
    while (end < length && Is_Digit(text[end])) ++end;
    size_t keep = end;
    while (keep > i + 1 && text[keep - 1] == '0') --keep;
    if (keep == i + 1) keep = i;  // no digit left: the point goes too
    // memmove also moves the terminator; length shrinks, so later points are sought in the
    // shortened text.
    std::memmove(text + keep, text + end, length - end + 1);
    length -= end - keep;
  }
}

/* ---- lines ---- */

static void Format_Line(char* text, const char* format, va_list ap) {
  // A formatting error leaves an empty line; longer results are cut to OLI_LINE_TEXT_SIZE - 1
  // characters.
  if (std::vsnprintf(text, OLI_LINE_TEXT_SIZE, format, ap) < 0) text[0] = '\0';
}

// Declares text and formats the variable arguments after format into it.
#define FORMAT_LINE(text, format)   \
  char text[OLI_LINE_TEXT_SIZE];    \
  do {                              \
    va_list ap;                     \
    va_start(ap, format);           \
    Format_Line(text, format, ap);  \
    va_end(ap);                     \
  } while (0)

static bool Ends_With_Line_End(const char* text) {
  const size_t n = std::strlen(text);
  return n > 0 && text[n - 1] == '\n';
}

// A text of any length into the open paragraph, in pieces the paragraph
// writer accepts.
static int Write_Long_Text(FILE* file, const char* text) {
  int result = 0;
  // Each piece goes through "%.*s", so a '%' in the text is never read as a format. A failing
  // piece sets -1, but the rest is still written.
  for (size_t n = std::strlen(text); n > 0;) {
    const int piece = n > TEXT_CHUNK ? TEXT_CHUNK : static_cast<int>(n);
    if (Write_OLI_Text(file, "%.*s", piece, text) != 0) result = -1;
    text += piece;
    n -= static_cast<size_t>(piece);
  }
  return result;
}

static int Write_Paragraph_Line(FILE* file, int style, const char* text) {
  Set_OLI_Para_Style(style);
  int result = Write_Long_Text(file, text);
  // A line end is added only when the text lacks one, then the paragraph is closed.
  if (!Ends_With_Line_End(text) && Write_OLI_Text(file, "\n") != 0) result = -1;
  End_OLI_Text(file);
  return result;
}

static int Write_Table_Line(FILE* file, const char* text) {
  // The leading blank is part of the table row, as in the " TEXT" row of the header's forms.
  int result = OLI_Print(file, " %s", text) < 0 ? -1 : 0;
  if (!Ends_With_Line_End(text) && OLI_Print(file, "\n") < 0) result = -1;
  return result;
}

static int Write_Formula_Text(FILE* file, const char* formatted) {
  if (!file) return -1;
  const size_t length = std::strlen(formatted);
  size_t powers = 0;
  for (const char* p = formatted; *p; ++p) powers += *p == OLI_SQUARE_BYTE || *p == OLI_CUBE_BYTE;
  const size_t capacity = length + powers * 20 + 1;  // "╬/2╬r" and six reopened escapes each
  char* text = static_cast<char*>(Working_Memory(capacity));
  std::memcpy(text, formatted, length + 1);
  // Trimming works on the private copy, since formatted is const.
  if (trim_zeros) Trim_OLI_Number_Zeros(text);
  const char square[] = {OLI_SQUARE_BYTE, '\0'}, cube[] = {OLI_CUBE_BYTE, '\0'};
  // Squares are replaced before cubes, both inside the capacity counted above.
  Replace_Keeping_Attributes(text, square, "╬/2╬r"_cp, static_cast<int>(capacity));
  Replace_Keeping_Attributes(text, cube, "╬/3╬r"_cp, static_cast<int>(capacity));

  int result;
  if (Text_Mode()) {
    result = Write_Paragraph_Line(file, Get_OLI_Formula_Style(), text);
  } else {
    // A paragraph still open is ended before the table block goes straight to the file.
    End_OLI_Text(file);
    const bool underscore = std::strstr(text, "╬_"_cp) != nullptr;
    result = OLI_Print(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") < 0 ? -1 : 0;
    if (Write_Table_Line(file, text) != 0) result = -1;
    if (underscore && OLI_Print(file, " \n") < 0) result = -1;
    if (Write_OLI_End_Of_Text(file) != 0) result = -1;
    if (underscore) Move_OLI_Y(file, -OLI_LINE_HEIGHT);
    Move_OLI_Y(file, -0.601133);
  }
  // The working copy is freed on every path after writing, also when a write failed.
  Tracked_Free(__FILE__, __LINE__, "null", text);
  return result;
}

int Print_OLI_Formula(FILE* file, const char* format, ...) {
  FORMAT_LINE(text, format);
  return Write_Formula_Text(file, text);
}

int Print_OLI_Formula_With_Mark(FILE* file, const char* text, int passed) {
  if (!file) return -1;
  // Two line heights are reserved before the formula; the mark is then placed by moving back up
  // one line height.
  OLI_reserveSpaceCM(file, static_cast<float>(2 * OLI_LINE_HEIGHT));
  // The text goes through "%s", so a '%' in it prints as it is.
  int result = Print_OLI_Formula(file, "%s", text ? text : "");
  if (!passed) {
    Move_OLI_Y(file, -OLI_LINE_HEIGHT);
    // The margin sits at the text width only while the mark is written, and is restored even if
    // that write failed.
    const double margin = Get_OLI_Left_Margin();
    Set_OLI_Left_Margin(file, Get_OLI_Text_Width());
    if (Print_OLI_Formula(file, "%s", "╬b!!"_cp) != 0) result = -1;
    Set_OLI_Left_Margin(file, margin);
  }
  return result;
}

int Print_OLI_Tabbed_Line(FILE* file, double position_cm, const char* text) {
  if (!file) return -1;
  Set_OLI_Para_Style(Get_OLI_Formula_Style());
  // One tab stop is set for this line and cleared after it, so later paragraphs do not inherit it.
  Set_OLI_Tabs(50, nullptr, &position_cm, 1);
  const int result = Write_Long_Text(file, text ? text : "");
  Clear_OLI_Tabs();
  End_OLI_Text(file);
  return result;
}

int Print_OLI_Tabbed_Line_F(FILE* file, double position_cm, const char* format, ...) {
  FORMAT_LINE(text, format);
  return Print_OLI_Tabbed_Line(file, position_cm, text);
}

// A small or large line: a paragraph in its style, or a one-line table
// whose heading counts place the text in the matching heading style.
static int Write_Single_Line(FILE* file, int style, const char* counts, double move,
                             const char* text) {
  if (!file) return -1;
  if (Text_Mode()) return Write_Paragraph_Line(file, style, text);
  End_OLI_Text(file);
  int result = OLI_Print(file, "#SHOWTABLE\n %s\n", counts) < 0 ? -1 : 0;
  if (Write_Table_Line(file, text) != 0) result = -1;
  if (OLI_Print(file, " 0 0 0 0\n") < 0) result = -1;
  Move_OLI_Y(file, move);
  return result;
}

static int Write_Small_Line(FILE* file, const char* text) {
  // With the switch off nothing is written and -1 is returned, as for a failed write.
  if (!small_line_switch) return -1;
  return Write_Single_Line(file, SMALL_STYLE, "0 0 1", -0.85, text);
}

int Print_OLI_Small_Line(FILE* file, const char* format, ...) {
  FORMAT_LINE(text, format);
  return Write_Small_Line(file, text);
}

int Print_OLI_Small_Line_Always(FILE* file, const char* format, ...) {
  FORMAT_LINE(text, format);
  // The switch is forced on for this one line, and the previous setting is restored afterwards.
  const int old = Set_OLI_Small_Line_Switch(1);
  const int result = Write_Small_Line(file, text);
  Set_OLI_Small_Line_Switch(old);
  return result;
}

int Print_OLI_Large_Line(FILE* file, const char* format, ...) {
  FORMAT_LINE(text, format);
  return Write_Single_Line(file, LARGE_STYLE, "1 0 0", -0.9, text);
}

int Print_OLI_Version_Line(FILE* file, const char* folder) {
  if (!file) return -1;
  char text[VERSION_TEXT_SIZE];
  const char* version = Read_Program_Version(folder);
  if (version) {
    std::snprintf(text, sizeof text, "%s", version);
  } else {
    char upper[VERSION_TEXT_SIZE - sizeof " Version: ???"];
    std::snprintf(upper, sizeof upper, "%s", folder ? folder : "");
    Upper_String(upper);
    std::snprintf(text, sizeof text, "%s Version: ???", upper);
  }
  const double margin = Get_OLI_Left_Margin();
  // The margin moves right by the text width plus 1 and back left 0.13333 per character. For
  // example, margin 2, width 16 and 20 characters give 2 - 2.6666 + 16 + 1 = 16.3334.
  Set_OLI_Left_Margin(file, margin - 0.13333 * static_cast<double>(std::strlen(text)) +
                                Get_OLI_Text_Width() + 1.0);
  const int result = Print_OLI_Small_Line(file, "%s", text);
  Set_OLI_Left_Margin(file, margin);
  return result;
}

/* ---- comparisons ---- */

char Compare_Rounded(double a, double b, int n) {
  // For example, a = 1.004, b = 1.0 and n = 2: the difference rounds to 0.00, giving '='.
  const double d = Round_To_Decimals(a - b, n);
  if (std::isnan(d)) return '?';  // nothing compared with it can be shown to pass
  if (d == 0.0) return '=';
  return d > 0.0 ? '>' : '<';
}

char Compare_With_Tolerance(double a, double b, int n, double tolerance) {
  // Only '<' can become about-equal. For example, a = 9.98, b = 10, n = 2 and tolerance 0.05 give
  // |a - b| - 0.05 = -0.03, so about-equal.
  const char relation = Compare_Rounded(a, b, n);
  if (relation == '<' && Round_To_Decimals(std::fabs(a - b) - tolerance, n) <= 0.0)
    return OLI_FONT_ABOUT_EQUAL;
  return relation;
}

// Appends to a text of the given size, cutting what does not fit.
static void Append(char* text, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
static void Append(char* text, size_t size, const char* format, ...) {
  const size_t used = std::strlen(text);
  // A text with no room left is not touched; vsnprintf cuts whatever does not fit.
  if (used + 1 >= size) return;
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(text + used, size - used, format, ap);
  va_end(ap);
}

// A compared value as the tables print it: "n.e." when it cannot be
// determined, the infinity sign when it is infinite, else n decimals.
static void Append_Value(char* text, size_t size, double v, int n) {
  if (std::isnan(v))
    Append(text, size, "n.e.");
  else if (std::isinf(v))
    Append(text, size, "%s%c", v < 0.0 ? "-" : "", OLI_FONT_INFINITY);
  else
    Append(text, size, "%.*f", n, v);
}

// The red sign of a relation ("<=", ">=", ...; null for a comparison
// without one, read as "<=") that cannot be determined.
static const char* Failed_Sign_Of(const char* relation) {
  // Any relation starting with '>' or equal to "=>" selects the GE sign; everything else, null
  // included, selects the LE sign.
  const bool greater = relation && (relation[0] == '>' || !std::strcmp(relation, "=>"));
  return greater ? Get_Failed_GE_Sign() : Get_Failed_LE_Sign();
}

// "A R B" with the unit after each value.  A value that is not a finite
// number puts the red failed sign of the relation in place of R (and fails
// the run).
static void Append_Comparison(char* text, size_t size, double a, double b, int n,
                              double tolerance, const char* unit, const char* relation) {
  Append_Value(text, size, a, n);
  if (unit) Append(text, size, " %s", unit);
  // The sign is computed only for two finite values; otherwise the failed sign stands in its
  // place.
  if (std::isfinite(a) && std::isfinite(b))
    Append(text, size, " %c ", Compare_With_Tolerance(a, b, n, tolerance));
  else
    Append(text, size, " %s ", Failed_Sign_Of(relation));
  Append_Value(text, size, b, n);
  if (unit) Append(text, size, " %s", unit);
}

const char* Format_Comparison_Text(double a, double b, int n, double tolerance, int type,
                                   const char* name, const char* unit) {
  // Twice a line long, as the comparison, the name, the governing value and the units together may
  // exceed one line.
  static char text[2 * OLI_LINE_TEXT_SIZE];
  n = Clamp_Decimals(n);
  text[0] = '\0';
  Append_Comparison(text, sizeof text, a, b, n, tolerance, unit, nullptr);
  // Without a name, or with a value that is not finite, the text is the comparison alone.
  if (!name || !std::isfinite(a) || !std::isfinite(b)) return text;
  // Decided on the rounded values, as the relation is: two values that
  // print alike have no governing one.
  const char relation = Compare_Rounded(a, b, n);
  bool governing = false;
  double v = 0.0;
  // For example, type 3 with a = 4, b = 5 and n = 0 gives '<', so the arrow and "NAME = 5" follow.
  // With a = 5 and b = 4 nothing follows.
  if (type == 3) {
    governing = relation == '<', v = b;
  } else if (type == 4) {
    governing = relation == '>', v = b;
  } else if (type == 2) {
    governing = relation == '>', v = a;
  } else {
    governing = relation == '<', v = a;
  }
  if (!governing) return text;
  Append(text, sizeof text, "  %c %s = %.*f", OLI_FONT_RESULT_ARROW, name, n, v);
  if (unit) Append(text, sizeof text, " %s", unit);
  return text;
}

int OLI_Relation_Holds(double value, const char* relation, double limit, int n) {
  if (!relation || !std::isfinite(value) || !std::isfinite(limit)) return 0;
  // Equality after rounding satisfies only the non-strict relations. For example, 2.004 against 2
  // with n = 2 holds for "<=" but not for "<".
  const char r = Compare_With_Tolerance(value, limit, n, 0.0);
  if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return r == '<' || r == '=';
  if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return r == '>' || r == '=';
  if (!std::strcmp(relation, "<")) return r == '<';
  if (!std::strcmp(relation, ">")) return r == '>';
  return 0;
}

static void Format_Comparison_Core(double value, const char* relation, double limit, int n,
                                   char* target, int size) {
  target[0] = '\0';
  // No tolerance and no unit; the relation is passed so that a non-finite value gets the matching
  // failed sign.
  Append_Comparison(target, static_cast<size_t>(size), value, limit, Clamp_Decimals(n), 0.0,
                    nullptr, relation);
}

int Format_Check_Comparison(const char* name, double value, const char* relation, double limit,
                            int n, char* target, int size) {
  const int holds = OLI_Relation_Holds(value, relation, limit, n);
  // Without a target only the result is computed.
  if (!target || size < 1) return holds;
  Format_Comparison_Core(value, relation, limit, n, target, size);
  if (!holds) {
    Append(target, static_cast<size_t>(size), "  %c  %s = ", OLI_FONT_RESULT_ARROW,
           name ? name : "");
    Append_Value(target, static_cast<size_t>(size), limit, Clamp_Decimals(n));
  }
  return holds;
}

int Print_OLI_Check_Line(FILE* file, const char* label, double value, const char* relation,
                         double limit, int n, const char* second, const char* note,
                         const char* failure_note) {
  const int holds = OLI_Relation_Holds(value, relation, limit, n);
  char comparison[OLI_LINE_TEXT_SIZE];
  Format_Comparison_Core(value, relation, limit, n, comparison, sizeof comparison);
  // A failing comparison and its note are set in bold; the ╬r after the comparison is written in
  // both cases.
  const char* bold = holds ? "" : "╬b"_cp;
  const char* ending = holds ? note : failure_note;
  char text[OLI_LINE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s %s%s╬r %s %s%s"_cp, label ? label : "", bold, comparison,
                second ? second : "", bold, ending ? ending : "");
  // The mark appears only for a failed relation with a non-empty failure note. The return value
  // reports the relation, not whether the line was written.
  const bool marked = !holds && failure_note && *failure_note;
  Print_OLI_Formula_With_Mark(file, text, !marked);
  return holds;
}
