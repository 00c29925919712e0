// Reader of print lists for the viewer (see oliview_read.h).  Paragraph
// blocks are read line by line as the paragraph writer writes them; figures
// are read as a stream of numbers and framed texts, because other writers
// spread one record over several lines; tables go through the host's table
// reader.  A damaged block is skipped up to the next line that starts a
// block ("#SHOW...", "#NEWPAGE", "#CONTENTS") or a directive ("#OLI_").
#include "host/oliview_read.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostolitable.h"
#include "host/hostread.h"
#include "host/oliview_table.h"

// MAX_WARNINGS_SHOWN caps the warnings shown per document, MAX_TEXT caps the bytes between the
// guillemets of a framed text, and MAX_TAB_STOPS caps the count of listed tab stops in a paragraph
// header.
enum { MAX_WARNINGS_SHOWN = 100, MAX_TEXT = 4096, MAX_TAB_STOPS = 100 };
// Read_Whole_File refuses a file above this size with EFBIG, before it allocates anything for the
// file's bytes.
static const long kMaxFile = 256L * 1024 * 1024;

// One sink for the whole process, shared by every document; null sends each warning to standard
// error.
static OLIViewWarningSink warning_sink = nullptr;

void OLIView_Set_Warning_Sink(OLIViewWarningSink sink) { warning_sink = sink; }

// Every warning is counted, but only the first 100 are formatted: warning 101 is replaced by a
// single note, and 102 onward return early. For example, at warnings == 100 the text is shown, at
// 101 the note, at 102 nothing.
void OLIView_Warn(OLIViewDoc* doc, int line, const char* format, ...) {
  // A quiet document neither counts nor shows, so a measuring pass leaves doc->warnings as it was.
  if (!doc || doc->quiet) return;
  ++doc->warnings;
  if (doc->warnings > MAX_WARNINGS_SHOWN + 1) return;
  // vsnprintf cuts a longer message to 511 bytes.
  char text[512];
  if (doc->warnings == MAX_WARNINGS_SHOWN + 1) {
    std::snprintf(text, sizeof text, "further warnings left out");
  } else {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
  }
  char where[64];
  // A line of 0 or less leaves out the ":line" part; whole-file warnings pass 0.
  if (line > 0)
    std::snprintf(where, sizeof where, ":%d", line);
  else
    where[0] = '\0';
  // The name and the text are code page 850 and are turned into UTF-8; the line part is digits
  // only.
  const std::string message =
      "oliview: " + cp850::To_Utf8(doc->name.c_str()) + where + ": " + cp850::To_Utf8(text);
  if (warning_sink)
    warning_sink(message.c_str());
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

/* ---- the cursor ---- */

struct Reader {
  OLIViewDoc* doc;
  // The zero byte after the data lets strtod and strtoul stop at the buffer end without a length
  // check.
  const std::string* buf;  // ends with a zero byte (std::string)
  // Line-oriented readers keep pos at a line start; the figure tokenizer moves it inside lines and
  // may leave it on a '\n'.
  std::size_t pos;         // start of the current line, or inside it for tokens
  int line;                // of pos, from 1
};

static bool At_End(const Reader& r) { return r.pos >= r.buf->size(); }

// Returns the index of the '\n', or the buffer size for a last line without a line end.
static std::size_t End_Of_Line(const Reader& r, std::size_t from) {
  const std::size_t eol = r.buf->find('\n', from);
  return eol == std::string::npos ? r.buf->size() : eol;
}

// The current line (from pos) without its line end.
static std::string Current_Line(const Reader& r) {
  // One '\r' before the '\n' is dropped, so lines written with CR LF compare like the others.
  std::size_t eol = End_Of_Line(r, r.pos);
  std::size_t end = eol;
  if (end > r.pos && (*r.buf)[end - 1] == '\r') --end;
  return r.buf->substr(r.pos, end - r.pos);
}

// On the last line pos goes to the buffer size, which makes At_End true; the line count still
// rises.
static void Next_Line(Reader* r) {
  const std::size_t eol = End_Of_Line(*r, r->pos);
  r->pos = eol < r->buf->size() ? eol + 1 : r->buf->size();
  ++r->line;
}

// A string shorter than the prefix compares unequal, so an empty line starts nothing.
static bool Starts_With(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Lines that start a block or are a directive.
static bool Starts_Block(const std::string& line) {
  // "#OLI_" counts here so that Resync and the paragraph reader stop at a directive and leave it
  // for Read_Directive.
  return Starts_With(line, "#SHOW") || Starts_With(line, "#NEWPAGE") ||
         Starts_With(line, "#CONTENTS") || Starts_With(line, "#OLI_");
}

// An empty line is blank too (find_first_not_of gives npos).
static bool Is_Blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Skips the rest of a damaged block: up to the next line that starts a block.
static void Resync(Reader* r) {
  while (!At_End(*r) && !Starts_Block(Current_Line(*r))) Next_Line(r);
}

// The pointer points into doc->items and may move when a later emplace_back grows the vector, so
// callers use it before adding another item.
static OLIViewItem* Add_Item(Reader* r, OLIViewKind kind, int line) {
  r->doc->items.emplace_back();
  OLIViewItem* item = &r->doc->items.back();
  item->kind = kind;
  item->line = line;
  return item;
}

/* ---- numbers of one line ---- */

static bool Finite_In_Range(double v) { return std::isfinite(v) && std::fabs(v) <= 1e9; }

// Exactly n numbers on the line (blanks around them allowed).
static bool Line_Numbers(const std::string& line, int n, double* out) {
  const char* p = line.c_str();
  for (int i = 0; i < n; ++i) {
    char* end;
    out[i] = std::strtod(p, &end);
    // Non-finite values and magnitudes above 1e9 make the line damaged.
    if (end == p || !Finite_In_Range(out[i])) return false;
    p = end;
  }
  while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
  return *p == '\0';
}

// The bound keeps the later cast to int in range; 3.0 passes, 3.5 and 3e10 do not.
static bool Is_Integer(double v) { return v == std::floor(v) && std::fabs(v) < 2147483647.0; }

// A flag word "0x..." (or decimal) at the start of the line; rest in *rest.
static bool Line_Flags(const std::string& line, unsigned long* flags, const char** rest) {
  const char* p = line.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  // Base 16 only after "0x"; for example " 0x14 " gives flags 0x14 and rest " ".
  const int base = (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) ? 16 : 10;
  if (base == 16) p += 2;
  // At least one digit must follow, so a bare "0x" fails.
  if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
  char* end;
  *flags = std::strtoul(p, &end, base);
  // Where unsigned long is wider than 32 bits, larger values are refused, so the later cast to
  // unsigned loses nothing.
  if (*flags > 0xFFFFFFFFul) return false;
  *rest = end;
  return true;
}

/* ---- directives ---- */

static void Read_Directive(Reader* r) {
  const std::string line = Current_Line(*r);
  const int at = r->line;
  Next_Line(r);
  std::size_t name_end = 5;
  while (name_end < line.size() && line[name_end] != ' ' && line[name_end] != '\t') ++name_end;
  // The name ends at the first blank; an unknown name skips the whole line.
  const OLIVDirectiveRule* rule = OLIV_Directive_Rule(line.c_str() + 5, name_end - 5);
  if (!rule) {
    OLIView_Warn(r->doc, at, "unknown directive %s (skipped)", line.substr(0, 60).c_str());
    return;
  }
  OLIViewDirective d;
  d.name = rule->name;
  const char* p = line.c_str() + name_end;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    // Numbers stop at the line end or at a left guillemet that opens the text.
    if (*p == '\0' || *p == '\r' || static_cast<unsigned char>(*p) == CP850_LEFT_GUILLEMET) break;
    char* end;
    const double v = std::strtod(p, &end);
    // More than 8 numbers makes the directive damaged.
    if (end == p || !Finite_In_Range(v) || d.numbers.size() >= 8) {
      OLIView_Warn(r->doc, at, "damaged directive %s (skipped)", rule->name);
      return;
    }
    d.numbers.push_back(v);
    p = end;
  }
  // The text runs to the last right guillemet on the line, or to the line end if there is none;
  // for a rule without text, the framed part is left out.
  if (static_cast<unsigned char>(*p) == CP850_LEFT_GUILLEMET && rule->text) {
    const char* close = std::strrchr(p, static_cast<char>(CP850_RIGHT_GUILLEMET));
    d.text = close ? std::string(p + 1, close) : std::string(p + 1);
    d.has_text = true;
  }
  // Fewer numbers than the rule asks for drops the directive; more, up to 8, are kept.
  if (static_cast<int>(d.numbers.size()) < rule->numbers) {
    OLIView_Warn(r->doc, at, "directive %s without its numbers (skipped)", rule->name);
    return;
  }
  OLIViewItem* item = Add_Item(r, OV_DIRECTIVE, at);
  item->directive = std::move(d);
}

/* ---- paragraph blocks ---- */

// The header of one paragraph up to its line "-1"; false when damaged.
static bool Read_Para_Header(Reader* r, OLIViewPara* p) {
  auto take = [&](std::string* line) {
    if (At_End(*r)) return false;
    *line = Current_Line(*r);
    if (Starts_Block(*line)) return false;
    Next_Line(r);
    return true;
  };
  std::string line;
  unsigned long flags;
  const char* rest;
  double v[4];
  // The first line is a flag word with nothing after it.
  if (!take(&line) || !Line_Flags(line, &flags, &rest) || !Line_Numbers(rest, 0, v)) return false;
  p->flags = static_cast<unsigned>(flags);
  if (flags & 0x3) return false;  // head parts of callers: no writer sets them
  if (!take(&line) || !Line_Numbers(line, 1, v) || !Is_Integer(v[0])) return false;
  p->style = static_cast<int>(v[0]);
  if (flags & 0x10) {
    if (!take(&line) || !Line_Numbers(line, 2, v)) return false;
    p->space_unit = static_cast<int>(v[0]);
    p->space = v[1];
  }
  if (flags & 0x20) {
    if (!take(&line) || !Line_Numbers(line, 4, v)) return false;
    p->indent_unit = static_cast<int>(v[0]);
    p->indent = v[1];
    p->indent2_unit = static_cast<int>(v[2]);
    p->indent2 = v[3];
  }
  if (flags & 0x40) {
    unsigned long tab_flags;
    if (!take(&line) || !Line_Flags(line, &tab_flags, &rest)) return false;
    // Tab flag 0x2 means a regular interval: the flag word stands alone and the next line gives
    // unit and interval. A non-positive interval sets kind 0 but still stores the entry.
    if (tab_flags & 0x2) {
      if (!Line_Numbers(rest, 0, v) || !take(&line) || !Line_Numbers(line, 2, v)) return false;
      p->tab_kind = v[1] > 0 ? 2 : 0;
      p->tabs.push_back({static_cast<int>(v[0]), v[1]});
    } else {
      // Otherwise the count follows the flag word; a negative count reads as no stops, and more
      // than 100 is damage.
      if (!Line_Numbers(rest, 1, v) || !Is_Integer(v[0])) return false;
      const int count = v[0] < 0 ? 0 : static_cast<int>(v[0]);
      if (count > MAX_TAB_STOPS) return false;
      for (int i = 0; i < count; ++i) {
        if (!take(&line) || !Line_Numbers(line, 2, v)) return false;
        p->tabs.push_back({static_cast<int>(v[0]), v[1]});
      }
      p->tab_kind = count > 0 ? 1 : 0;
    }
  }
  if (flags & 0x400) {
    if (!take(&line) || !Line_Numbers(line, 1, v)) return false;
    // Clamped to [0.1, 10]: 0.05 becomes 0.1, and 12 becomes 10.
    p->line_factor = v[0] < 0.1 ? 0.1 : v[0] > 10 ? 10 : v[0];
  }
  if (flags & 0x800) {
    if (!take(&line) || !Line_Numbers(line, 2, v)) return false;
    p->space2_unit = static_cast<int>(v[0]);
    p->space2 = v[1];
  }
  if (flags & 0x200) {
    // This line must hold two numbers; the header stores neither of them.
    if (!take(&line) || !Line_Numbers(line, 2, v)) return false;
  }
  // The header ends only on a line that is exactly the number -1.
  return take(&line) && Line_Numbers(line, 1, v) && v[0] == -1;
}

// Reads header, text lines up to "#END_OF_TEXT", then a closing record. Closing flag 0x4 chains
// the next paragraph's header; otherwise a "-1" line ends the block. Every OV_PARA_BEGIN added
// gets exactly one OV_PARA_END, even when the block breaks off.
static void Read_Para_Block(Reader* r) {
  const int block_line = r->line;
  Next_Line(r);  // "#SHOWPARA"
  for (;;) {
    OLIViewPara para;
    const int header_line = r->line;
    if (!Read_Para_Header(r, &para)) {
      OLIView_Warn(r->doc, header_line, "damaged paragraph header (block skipped)");
      Resync(r);
      return;
    }
    OLIViewItem* begin = Add_Item(r, OV_PARA_BEGIN, header_line);
    begin->para = std::move(para);
    // The style is copied now because the item pointer may move once more items are added.
    const int style = begin->para.style;
    for (;;) {
      if (At_End(*r)) {
        OLIView_Warn(r->doc, block_line, "paragraph block not closed");
        Add_Item(r, OV_PARA_END, r->line);
        return;
      }
      const std::string line = Current_Line(*r);
      if (Starts_With(line, "#END_OF_TEXT")) {
        Next_Line(r);
        break;
      }
      // Directives inside a paragraph stay in file order between its text lines.
      if (Starts_With(line, "#OLI_")) {
        Read_Directive(r);
        continue;
      }
      // The block-start line is left in place for Read_All.
      if (Starts_Block(line)) {
        OLIView_Warn(r->doc, block_line, "paragraph block not closed");
        Add_Item(r, OV_PARA_END, r->line);
        return;
      }
      OLIViewItem* text = Add_Item(r, OV_TEXT_LINE, r->line);
      // One leading blank marks a text line and is dropped; for example "  ab" gives " ab".
      text->text = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
      Next_Line(r);
    }
    // The closing record.
    const int close_line = r->line;
    const std::string line = At_End(*r) ? std::string() : Current_Line(*r);
    unsigned long flags;
    const char* rest;
    double v[2];
    // The closing record is a flag word alone on its line.
    if (At_End(*r) || Starts_Block(line) || !Line_Flags(line, &flags, &rest) ||
        !Line_Numbers(rest, 0, v)) {
      OLIView_Warn(r->doc, close_line, "damaged closing record of a paragraph");
      Add_Item(r, OV_PARA_END, close_line);
      Resync(r);
      return;
    }
    Next_Line(r);
    OLIViewItem* end = Add_Item(r, OV_PARA_END, close_line);
    end->close_flags = static_cast<unsigned>(flags);
    if (flags & 0x1000) {
      const std::string space = At_End(*r) ? std::string() : Current_Line(*r);
      if (!Line_Numbers(space, 2, v)) {
        OLIView_Warn(r->doc, r->line, "damaged space of a closing record");
        Resync(r);
        return;
      }
      Next_Line(r);
      // The length is converted to cm through OLIV_Length_Cm with the paragraph's style, so
      // drawing code needs no style.
      end->close_space = OLIV_Length_Cm(static_cast<int>(v[0]), v[1], style, false);
    }
    if (flags & 0x4) continue;  // the next paragraph's header follows
    const std::string last = At_End(*r) ? std::string() : Current_Line(*r);
    // Anything but "-1" here leaves the block unended; Resync then skips to the next block.
    if (Line_Numbers(last, 1, v) && v[0] == -1) {
      Next_Line(r);
    } else {
      OLIView_Warn(r->doc, r->line, "paragraph block without its end line");
      Resync(r);
    }
    return;
  }
}

/* ---- tables ---- */

static void Read_Table_Block(Reader* r) {
  const int at = r->line;
  FILE* f = fmemopen(const_cast<char*>(r->buf->data() + r->pos), r->buf->size() - r->pos, "r");
  OLITable* table = f ? readOLITableFromFILE(f) : nullptr;
  const long used = f ? std::ftell(f) : -1;
  if (f) std::fclose(f);
  // On failure the "#SHOWTABLE" line is skipped, then lines up to a block start (left in place) or
  // through an "#END_OF_TEXT".
  if (!table || used <= 0) {
    deleteOLITable(table);
    OLIView_Warn(r->doc, at, "damaged table block (skipped)");
    Next_Line(r);
    while (!At_End(*r)) {
      const std::string line = Current_Line(*r);
      if (Starts_Block(line)) break;
      Next_Line(r);
      if (Starts_With(line, "#END_OF_TEXT")) break;
    }
    return;
  }
  const std::size_t end = r->pos + static_cast<std::size_t>(used);
  // Line numbers follow the bytes taken: for example 120 bytes holding 5 line ends add 5.
  for (std::size_t i = r->pos; i < end && i < r->buf->size(); ++i)
    if ((*r->buf)[i] == '\n') ++r->line;
  r->pos = end < r->buf->size() ? end : r->buf->size();
  if (!Is_OLI_Table_Closed(table)) OLIView_Warn(r->doc, at, "table block not closed");
  OLIViewItem* item = Add_Item(r, OV_TABLE, at);
  // The table is freed by deleteOLITable when the last item holding it goes.
  item->table = std::shared_ptr<OLITable>(table, deleteOLITable);
}

/* ---- figures: a stream of tokens ---- */

// Skips blanks and, unless this_line, line ends; stops before a line that
// starts a block.  False at the end or before such a line.
static bool Skip_Space(Reader* r, bool this_line = false) {
  const std::string& b = *r->buf;
  while (r->pos < b.size()) {
    const char c = b[r->pos];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++r->pos;
    } else if (c == '\n') {
      if (this_line) return false;
      ++r->pos;
      ++r->line;
      // The '#' test avoids building the line for every line end.
      if (b.compare(r->pos, 1, "#") == 0 && Starts_Block(Current_Line(*r))) return false;
    } else {
      return true;
    }
  }
  return false;
}

// A number must end at a blank, a line end or the buffer end; "12abc" fails with pos unmoved.
static bool Read_Number(Reader* r, double* v) {
  if (!Skip_Space(r)) return false;
  const char* start = r->buf->c_str() + r->pos;
  char* end;
  *v = std::strtod(start, &end);
  if (end == start || !Finite_In_Range(*v)) return false;
  if (*end && *end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') return false;
  r->pos += static_cast<std::size_t>(end - start);
  return true;
}

static bool Read_Int(Reader* r, int* v) {
  double d;
  if (!Read_Number(r, &d) || !Is_Integer(d)) return false;
  *v = static_cast<int>(d);
  return true;
}

// A text framed by « »; a line end inside it becomes a blank.
static bool Read_Framed(Reader* r, std::string* text) {
  if (!Skip_Space(r)) return false;
  const std::string& b = *r->buf;
  if (static_cast<unsigned char>(b[r->pos]) != CP850_LEFT_GUILLEMET) return false;
  const std::size_t close = b.find(static_cast<char>(CP850_RIGHT_GUILLEMET), r->pos + 1);
  if (close == std::string::npos || close - r->pos > MAX_TEXT) return false;
  text->assign(b, r->pos + 1, close - r->pos - 1);
  for (char& c : *text) {
    if (c == '\n') {
      ++r->line;
      c = ' ';
    } else if (c == '\r') {
      c = ' ';
    }
  }
  r->pos = close + 1;
  return true;
}

// Cannot fail: pos is left on the line's '\n', not past it, and trailing blanks are dropped.
static void Rest_Of_Line(Reader* r, std::string* text) {
  Skip_Space(r, true);
  std::string rest = Current_Line(*r);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
  *text = rest;
  r->pos = End_Of_Line(*r, r->pos);
}

// Skip_Space guarantees at least one byte, so a word is never empty.
static bool Read_Word(Reader* r, std::string* word) {
  if (!Skip_Space(r)) return false;
  const std::string& b = *r->buf;
  std::size_t end = r->pos;
  while (end < b.size() && b[end] != ' ' && b[end] != '\t' && b[end] != '\r' && b[end] != '\n')
    ++end;
  word->assign(b, r->pos, end - r->pos);
  r->pos = end;
  return true;
}

static int Hex_Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "{" hexadecimal bytes "}" (line ends and blanks between the digits).
static bool Read_Hex_Data(Reader* r, std::vector<unsigned char>* data) {
  if (!Skip_Space(r) || (*r->buf)[r->pos] != '{') return false;
  const std::string& b = *r->buf;
  std::size_t i = r->pos + 1;
  int high = -1;
  for (; i < b.size() && b[i] != '}'; ++i) {
    const char c = b[i];
    if (c == '\n') {
      ++r->line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    const int d = Hex_Digit(c);
    if (d < 0) {
      r->pos = i;
      return false;
    }
    if (high < 0) {
      high = d;
    } else {
      // More than OLIV_MAX_PICTURE_BYTES bytes is damage.
      if (data->size() >= static_cast<std::size_t>(OLIV_MAX_PICTURE_BYTES)) {
        r->pos = i;
        return false;
      }
      data->push_back(static_cast<unsigned char>(high * 16 + d));
      high = -1;
    }
  }
  r->pos = i < b.size() ? i + 1 : i;
  return i < b.size() && high < 0;
}

// Every number of the record is checked, not only coordinates, hence the wider bound.
static bool Coordinates_Sane(const std::vector<double>& numbers) {
  for (double v : numbers)
    if (std::fabs(v) > OLIV_MAX_COORDINATE * 20) return false;  // colours, codes, lengths
  return true;
}

// One record after its code; false when damaged.
static bool Read_Record_Fields(Reader* r, const OLIVRecordRule& rule, OLIViewRecord* rec) {
  double v;
  switch (rule.shape) {
    case SHAPE_NUMBERS:
    case SHAPE_TEXT:
    case SHAPE_WORD:
    case SHAPE_SYMBOL:
      for (int i = 0; i < rule.numbers; ++i) {
        if (!Read_Number(r, &v)) return false;
        rec->numbers.push_back(v);
      }
      if (rule.shape == SHAPE_TEXT) return Read_Framed(r, &rec->text);
      if (rule.shape == SHAPE_WORD) return Read_Word(r, &rec->text);
      // The symbol name is the rest of the line.
      if (rule.shape == SHAPE_SYMBOL) Rest_Of_Line(r, &rec->text);
      return Coordinates_Sane(rec->numbers);
    case SHAPE_POLYGON: {
      int n;
      if (!Read_Int(r, &n) || n < 0 || n > OLIV_MAX_POLYGON_POINTS) return false;
      rec->numbers.reserve(2 * static_cast<std::size_t>(n));
      for (int i = 0; i < 2 * n; ++i) {
        if (!Read_Number(r, &v)) return false;
        rec->numbers.push_back(v);
      }
      return Coordinates_Sane(rec->numbers);
    }
    case SHAPE_DASH: {
      int n;
      if (!Read_Int(r, &n) || n < 0 || n > OLIV_MAX_DASHES) return false;
      for (int i = 0; i < n; ++i) {
        if (!Read_Number(r, &v)) return false;
        rec->numbers.push_back(v);
      }
      return Read_Number(r, &v);  // the closing 0
    }
    case SHAPE_PICTURE: {
      int flags;
      if (!Read_Int(r, &flags)) return false;
      // The picture flags are kept as the first number, so users find them in numbers[0].
      rec->numbers.push_back(flags);
      int count = 2;
      // For example RESOLUTION and SCALE give 2 + 1 + 2 = 5 numbers.
      if (flags & OLIV_PICTURE_RESOLUTION) ++count;
      if (flags & OLIV_PICTURE_SCALE) count += 2;
      if (flags & OLIV_PICTURE_BOX) count += 2;
      for (int i = 0; i < count; ++i) {
        if (!Read_Number(r, &v)) return false;
        rec->numbers.push_back(v);
      }
      if (!Read_Framed(r, &rec->text)) return false;
      if (flags & OLIV_PICTURE_EMBEDDED) {
        rec->embedded = true;
        // An embedded picture returns the result of its hex read.
        return Read_Hex_Data(r, &rec->data);
      }
      return Coordinates_Sane(rec->numbers);
    }
    case SHAPE_END:
      return true;
  }
  return false;
}

// Records up to the block end; false when the block was not closed.
static bool Read_Records(Reader* r, OLIViewGraphic* g) {
  for (;;) {
    double code_value;
    if (!Skip_Space(r)) return false;
    const int at = r->line;  // where the record begins, after the line ends skipped
    if (!Read_Number(r, &code_value) || !Is_Integer(code_value)) {
      OLIView_Warn(r->doc, r->line, "damaged record (line skipped)");
      // pos stops on the '\n'; the next Skip_Space crosses it.
      r->pos = End_Of_Line(*r, r->pos);
      continue;
    }
    const int code = static_cast<int>(code_value);
    const OLIVRecordRule* rule = OLIV_Record_Rule(code);
    if (!rule) {
      OLIView_Warn(r->doc, at, "unknown record %d in a graphic block (skipped)", code);
      r->pos = End_Of_Line(*r, r->pos);
      continue;
    }
    if (rule->shape == SHAPE_END) return true;
    OLIViewRecord rec;
    rec.code = code;
    rec.line = at;
    if (!Read_Record_Fields(r, *rule, &rec)) {
      OLIView_Warn(r->doc, at, "damaged record %d (skipped)", code);
      // Records may span lines; only the rest of the line where reading stopped is dropped, and a
      // pos already on '\n' is left there.
      if (r->pos < r->buf->size() && (*r->buf)[r->pos] != '\n')
        r->pos = End_Of_Line(*r, r->pos);
      continue;
    }
    g->records.push_back(std::move(rec));
  }
}

// Four numbers, each within OLIV_MAX_COORDINATE, in the order x1 x2 y1 y2.
static bool Read_Window(Reader* r, OLIViewGraphic* g) {
  for (double& w : g->window)
    if (!Read_Number(r, &w) || std::fabs(w) > OLIV_MAX_COORDINATE) return false;
  return true;
}

// Two parts, headings and footers. Each is a line of three integers telling which title lines
// follow: "1 0 1" reads two lines into slots 0 and 2. Then the mode, or "-999 flags mode". Flag
// 0x10000 adds four numbers that are read and not stored. Then the window, and for mode 3 one
// further number.
static bool Read_Graphic_Header(Reader* r, OLIViewGraphic* g) {
  for (int part = 0; part < 2; ++part) {
    int present[3];
    for (int& p : present)
      if (!Read_Int(r, &p)) return false;
    // Anything after the three integers on that line is dropped.
    r->pos = End_Of_Line(*r, r->pos);
    for (int i = 0; i < 3; ++i) {
      if (!present[i]) continue;
      Next_Line(r);
      if (At_End(*r)) return false;
      const std::string line = Current_Line(*r);
      if (Starts_Block(line)) return false;
      // One leading blank is dropped, as on paragraph text lines.
      g->titles[part * 3 + i] = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
      g->title_present[part * 3 + i] = true;
      r->pos = End_Of_Line(*r, r->pos);
    }
  }
  int mode;
  if (!Read_Int(r, &mode)) return false;
  if (mode == -999) {
    if (!Read_Int(r, &g->flags) || !Read_Int(r, &mode)) return false;
  }
  g->mode = mode;
  if (g->flags & 0x10000) {
    double second[4];
    for (double& s : second)
      if (!Read_Number(r, &s)) return false;
  }
  if (!Read_Window(r, g)) return false;
  double extra;
  if (mode == 3 && !Read_Number(r, &extra)) return false;
  return true;
}

static void Read_Graphic_Block(Reader* r) {
  const int at = r->line;
  // pos stays on the header line's '\n'; Read_Int crosses it.
  r->pos = End_Of_Line(*r, r->pos);  // "#SHOWGRAFIC"
  auto g = std::make_shared<OLIViewGraphic>();
  if (!Read_Graphic_Header(r, g.get())) {
    OLIView_Warn(r->doc, at, "damaged graphic block header (block skipped)");
    Resync(r);
    return;
  }
  if (!Read_Records(r, g.get())) {
    // Stopped at the end of the file or at the start of a line that begins
    // another block: that line is the next block's.
    OLIView_Warn(r->doc, at, "graphic block not closed");
  } else {
    // The rest of the end record's line is dropped.
    r->pos = End_Of_Line(*r, r->pos);
    Next_Line(r);
  }
  // An unclosed figure keeps the records read so far.
  OLIViewItem* item = Add_Item(r, OV_GRAPHIC, at);
  item->graphic = std::move(g);
}

/* ---- the file ---- */

static void Read_All(Reader* r) {
  while (!At_End(*r)) {
    const std::string line = Current_Line(*r);
    const int at = r->line;
    // Blank lines, including empty ones, are handled first, so line[0] below always exists.
    if (Is_Blank(line)) {
      Next_Line(r);
    } else if (Starts_With(line, "#SHOWPARA")) {
      Read_Para_Block(r);
    } else if (Starts_With(line, "#SHOWTABLE")) {
      Read_Table_Block(r);
    } else if (Starts_With(line, "#SHOWGRAFIC")) {
      Read_Graphic_Block(r);
    } else if (Starts_With(line, "#NEWPAGE")) {
      Add_Item(r, OV_PAGE_BREAK, at);
      Next_Line(r);
    } else if (Starts_With(line, "#CONTENTS")) {
      Next_Line(r);
      OLIViewItem* item = Add_Item(r, OV_CONTENTS, at);
      if (!At_End(*r) && !Starts_Block(Current_Line(*r))) {
        item->text = Current_Line(*r);
        Next_Line(r);
      }
    } else if (Starts_With(line, "#OLI_")) {
      Read_Directive(r);
    } else if (Starts_With(line, "#END_OF_TEXT")) {
      OLIView_Warn(r->doc, at, "#END_OF_TEXT outside a block (skipped)");
      Next_Line(r);
    } else if (line[0] == ' ') {
      OLIView_Warn(r->doc, at, "text outside a block");
      Add_Item(r, OV_STRAY_TEXT, at)->text = line.substr(1);
      Next_Line(r);
    } else {
      OLIView_Warn(r->doc, at, "unknown line (skipped)");
      Next_Line(r);
    }
  }
}

// For "a/b/c.txt" this gives "a/b", and for "c.txt" ".".
static std::string Folder_Of(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? std::string(path, slash) : std::string(".");
}

// Resets the document's items, warnings and picture state, but not read_error or quiet, and keeps
// a folder already set. The bytes are copied into a string so they end with a zero byte. A null
// data pointer reads as empty, and the result is always 1.
int OLIView_Read_Buffer(const char* data, std::size_t size, const char* name, OLIViewDoc* doc) {
  doc->name = name ? name : "";
  doc->items.clear();
  doc->warnings = 0;
  doc->pictures.reset();
  doc->pictures_decoded = 0;
  doc->picture_pixels_kept = 0;
  if (doc->folder.empty()) doc->folder = ".";
  const std::string buf(data ? data : "", data ? size : 0);
  // At most an item a line: the items of a long print list are not moved
  // again and again while they are read.
  doc->items.reserve(static_cast<std::size_t>(std::count(buf.begin(), buf.end(), '\n')) + 1);
  Reader r = {doc, &buf, 0, 1};
  Read_All(&r);
  return 1;
}

// Only a regular file is read (a pipe would block the open, a device feed
// the reader without end); doc->read_error says why one was not.
static bool Read_Whole_File(const char* path, std::string* out, OLIViewDoc* doc) {
  long long size = 0;
  FILE* f = Host_Open_Regular_File(path, &doc->read_error, &size);
  if (!f) {
    OLIView_Warn(doc, 0, "cannot read the file");
    return false;
  }
  bool ok = size <= kMaxFile;
  if (!ok) {
    // EFBIG tells callers that the size, not the reading, stopped the file.
    doc->read_error = EFBIG;
    OLIView_Warn(doc, 0, "file unreadable or larger than 256 MB");
  } else {
    out->resize(static_cast<std::size_t>(size));
    ok = std::fread(out->data(), 1, out->size(), f) == out->size();
    if (!ok) {
      // The stream keeps the read's own error: errno may be any earlier
      // call's ("ist nicht vorhanden" for a file being read).
      const int error = Host_Read_File_Error(f);
      // EIO stands in when the stream gives no error of its own.
      doc->read_error = error ? error : EIO;
      OLIView_Warn(doc, 0, error == EINTR ? "not read to the end: the program ends" : "cannot read the file");
    }
  }
  std::fclose(f);
  return ok;
}

// The item list is cleared before reading, so a failed read leaves the document empty. The folder
// is set before Read_Buffer, which keeps it.
int OLIView_Read_File(const char* path, OLIViewDoc* doc) {
  doc->name = path ? path : "";
  doc->warnings = 0;
  doc->read_error = 0;
  doc->items.clear();
  std::string data;
  if (!Read_Whole_File(path, &data, doc)) return 0;
  doc->folder = Folder_Of(path);
  return OLIView_Read_Buffer(data.data(), data.size(), path, doc);
}

// Uses its own document, so warnings name the path and count nowhere else. The drawing is returned
// even when its records end without the closing "-1".
std::shared_ptr<OLIViewGraphic> OLIView_Read_Symbol(const char* path, int* read_error) {
  OLIViewDoc doc;
  doc.name = path ? path : "";
  std::string data;
  doc.quiet = true;  // a missing drawing is the caller's to say
  const bool read = Read_Whole_File(path, &data, &doc);
  if (read_error) *read_error = doc.read_error;
  if (!read) return nullptr;
  doc.quiet = false;
  Reader r = {&doc, &data, 0, 1};
  // Only the first line is tested for "#OCM"; the rest of that line is ignored.
  if (!Starts_With(Current_Line(r), "#OCM")) {
    OLIView_Warn(&doc, 1, "not a symbol drawing");
    return nullptr;
  }
  Next_Line(&r);
  auto g = std::make_shared<OLIViewGraphic>();
  // The window may start on the next line, because Read_Number crosses line ends.
  if (!Read_Window(&r, g.get())) {
    OLIView_Warn(&doc, r.line, "damaged window of a symbol drawing");
    return nullptr;
  }
  if (!Read_Records(&r, g.get())) OLIView_Warn(&doc, r.line, "symbol drawing not closed");
  return g;
}
