// Print-list paragraph writer: "#SHOWPARA" blocks from formatted text.
#include "jovlib/olipara.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/hostoli.h"
#include "host/hoststdio.h"
#include "jovlib/olifmt.h"

enum {
  PARA_UNINITIALISED = 0,
  PARA_NO_BLOCK = 1,
  PARA_LINE_START = 2,
  PARA_IN_LINE = 3,
};

enum { OLI_TEXT_BUFFER = 1000, OLI_MAX_TABS = 100 };

// Flag bits that the header writer recomputes from the format.
enum : unsigned {
  HEAD_FIRST = 0x1,
  HEAD_SECOND = 0x2,
  HEAD_SPACE = 0x10,
  HEAD_INDENT = 0x20,
  HEAD_TABS = 0x40,
  HEAD_EXTRA = 0x200,
  HEAD_LINE_FACTOR = 0x400,
  HEAD_SECOND_SPACE = 0x800,
  HEAD_DATA_BITS = HEAD_FIRST | HEAD_SECOND | HEAD_SPACE | HEAD_INDENT | HEAD_TABS |
                   HEAD_EXTRA | HEAD_LINE_FACTOR | HEAD_SECOND_SPACE,
  CALLER_BITS = 0x188,
  CALLER_KEEP_TOGETHER = 0x80,
  LAST_PARA = 0x2000,
};

enum : unsigned {
  CLOSE_MORE = 0x4,
  CLOSE_BOTH_TOGETHER = 0x100,
  CLOSE_SPACE = 0x1000,
  CLOSE_LAST = 0x2000,
};

const OLIParaFormat OLI_Default_Para_Format = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};

static const OLIParaClose default_close = {0, 0.0, 2};

static int para_state = PARA_UNINITIALISED;
static OLIParaFormat current_format;
static OLIParaFormat written_format;
static int tab_count;  // 0 none, -1 a regular interval, else explicit stops
static int tab_units[OLI_MAX_TABS];
static double tab_positions[OLI_MAX_TABS];
static int tab_generation;
static int written_tab_generation;

int Write_OLI_Bytes(OLIFile* file, const char* text, size_t length) {
  if (length == 0) return 0;
  const size_t written = JOV_STDIO_FCT && JOV_STDIO_FCT->write
                             ? JOV_STDIO_FCT->write(text, 1, length, file)
                             : std::fwrite(text, 1, length, file);
  return written == length ? static_cast<int>(length) : -1;
}

// The text is formatted once, into a buffer on the stack (a longer one is
// formatted again into one of its size), and its bytes are written as they
// are: formatting it a second time through "%s" would only copy it.
int OLI_Print(OLIFile* file, const char* format, ...) {
  if (!std::strchr(format, '%')) return Write_OLI_Bytes(file, format, std::strlen(format));
  char small[2048];
  va_list ap;
  va_start(ap, format);
  int n = Format_OLI_Simple(small, sizeof small, format, ap);
  va_end(ap);
  if (n < 0) {
    va_start(ap, format);
    n = std::vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
  }
  if (n < 0) return -1;
  if (static_cast<size_t>(n) < sizeof small) return Write_OLI_Bytes(file, small, static_cast<size_t>(n));
  std::string large(static_cast<size_t>(n) + 1, '\0');
  va_start(ap, format);
  std::vsnprintf(large.data(), large.size(), format, ap);
  va_end(ap);
  return Write_OLI_Bytes(file, large.data(), static_cast<size_t>(n));
}

static int Written_Unit(int code) {
  if (code & 2) return 2;
  if (code & 1) return 1;
  return 4;
}

static void Initialise(void) {
  para_state = PARA_NO_BLOCK;
  current_format = OLI_Default_Para_Format;
  written_format = OLI_Default_Para_Format;
  tab_count = 0;
  tab_generation = 0;
  written_tab_generation = 0;
}

static void Initialise_If_New(void) {
  if (para_state == PARA_UNINITIALISED) Initialise();
}

void Restart_OLI_Para_Writer(void) {
  para_state = PARA_UNINITIALISED;
  std::memset(&current_format, 0, sizeof current_format);
  std::memset(&written_format, 0, sizeof written_format);
  tab_count = 0;
  tab_generation = 0;
  written_tab_generation = 0;
}

static bool Same_Format(const OLIParaFormat& a, const OLIParaFormat& b) {
  return a.flags == b.flags && a.head1 == b.head1 && a.head2 == b.head2 && a.style == b.style &&
         a.space_before == b.space_before && a.second_space == b.second_space &&
         a.space_before_unit == b.space_before_unit &&
         a.second_space_unit == b.second_space_unit && a.indent == b.indent &&
         a.second_indent == b.second_indent && a.indent_unit == b.indent_unit &&
         a.second_indent_unit == b.second_indent_unit && a.line_factor == b.line_factor &&
         a.extra1 == b.extra1 && a.extra2 == b.extra2 && a.tab_writer == b.tab_writer &&
         a.data == b.data;
}

static bool Paragraph_Changed(void) {
  return !Same_Format(current_format, written_format) ||
         tab_generation != written_tab_generation;
}

// The closing record of the open paragraph, before the current format is
// written: the pending space before belongs to the paragraph that follows.
static OLIParaClose Compose_Close(void) {
  OLIParaClose close = default_close;
  if ((current_format.flags & CALLER_KEEP_TOGETHER) &&
      (written_format.flags & CALLER_KEEP_TOGETHER))
    close.flags |= CLOSE_BOTH_TOGETHER;
  if (current_format.space_before != 0.0) {
    close.flags |= CLOSE_SPACE;
    close.space = current_format.space_before;
    close.unit = 2;
  }
  if (written_format.flags & LAST_PARA) close.flags |= CLOSE_LAST;
  return close;
}

int Write_OLI_Para_Header(OLIFile* file, const OLIParaFormat* format, int block_line) {
  if (!file) return -1;
  const OLIParaFormat& f = format ? *format : OLI_Default_Para_Format;
  unsigned flags = f.flags & ~HEAD_DATA_BITS;
  if (f.head1) flags |= HEAD_FIRST;
  if (f.head2) flags |= HEAD_SECOND;
  if (f.space_before != 0.0) flags |= HEAD_SPACE;
  if (f.indent != 0.0 || f.second_indent != 0.0) flags |= HEAD_INDENT;
  if (f.tab_writer) flags |= HEAD_TABS;
  if (f.extra1 != 0 || f.extra2 != 0) flags |= HEAD_EXTRA;
  if (f.line_factor != 1.0) flags |= HEAD_LINE_FACTOR;
  if (f.second_space != 0.0) flags |= HEAD_SECOND_SPACE;

  if (block_line && OLI_Print(file, "\n#SHOWPARA\n") < 0) return -1;
  if (OLI_Print(file, "0x%x\n", flags) < 0) return -1;
  if ((flags & HEAD_FIRST) && !f.head1(file, f.data)) return -1;
  if ((flags & HEAD_SECOND) && !f.head2(file, f.data)) return -1;
  if (OLI_Print(file, "%d\n", f.style) < 0) return -1;
  if ((flags & HEAD_SPACE) &&
      OLI_Print(file, "%d %.6g\n", Written_Unit(f.space_before_unit), f.space_before) < 0)
    return -1;
  if ((flags & HEAD_INDENT) &&
      OLI_Print(file, "%d %.6g %d %.6g\n", Written_Unit(f.indent_unit), f.indent,
                Written_Unit(f.second_indent_unit), f.second_indent) < 0)
    return -1;
  if ((flags & HEAD_TABS) && !f.tab_writer(file, f.data)) return -1;
  if ((flags & HEAD_LINE_FACTOR) && OLI_Print(file, "%.6g\n", f.line_factor) < 0) return -1;
  if ((flags & HEAD_SECOND_SPACE) &&
      OLI_Print(file, "%d %.6g\n", Written_Unit(f.second_space_unit), f.second_space) < 0)
    return -1;
  if ((flags & HEAD_EXTRA) && OLI_Print(file, "%d %d\n", f.extra1, f.extra2) < 0) return -1;
  return 0;
}

int Begin_OLI_Para_Block(OLIFile* file, const OLIParaFormat* format) {
  return Write_OLI_Para_Header(file, format, 1);
}

int Write_OLI_Para_Close(OLIFile* file, const OLIParaClose* close, int final) {
  if (!file) return -1;
  const OLIParaClose& c = close ? *close : default_close;
  unsigned flags = c.flags;
  if (c.space != 0.0)
    flags |= CLOSE_SPACE;
  else
    flags &= ~CLOSE_SPACE;
  if (final)
    flags &= ~CLOSE_MORE;
  else
    flags |= CLOSE_MORE;
  if (OLI_Print(file, "0x%x\n", flags) < 0) return -1;
  if ((flags & CLOSE_SPACE) && OLI_Print(file, "%d %.6g\n", Written_Unit(c.unit), c.space) < 0)
    return -1;
  if (final && OLI_Print(file, "-1\n") < 0) return -1;
  return 0;
}

int Continue_OLI_Para_Block(OLIFile* file, const OLIParaClose* close, const OLIParaFormat* next) {
  if (Write_OLI_Para_Close(file, close, 0) < 0) return -1;
  return Write_OLI_Para_Header(file, next, 0);
}

int Finish_OLI_Para_Block(OLIFile* file, const OLIParaClose* close) {
  return Write_OLI_Para_Close(file, close, 1);
}

int Write_OLI_List_End(OLIFile* file) {
  if (!file) return -1;
  return OLI_Print(file, "-1\n") < 0 ? -1 : 0;
}

int Write_OLI_End_Of_Text(OLIFile* file) {
  if (!file) return -1;
  return OLI_Print(file, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int Write_OLI_Tab_List(OLIFile* file, int unit, const int* units, const double* positions,
                       int count) {
  if (!file) return 0;
  if (count < 0) count = 0;
  if (OLI_Print(file, "0x%x %d\n", 0u, count) < 0) return 0;
  for (int i = 0; i < count; ++i) {
    const int code = units ? units[i] : unit;
    if (OLI_Print(file, "%d %.6g\n", Written_Unit(code), positions[i]) < 0) return 0;
  }
  return 1;
}

int Write_OLI_Tab_Interval(OLIFile* file, int unit, double interval) {
  if (!file) return 0;
  if (OLI_Print(file, "0x%x\n", 2u) < 0) return 0;
  if (OLI_Print(file, "%d %.6g\n", Written_Unit(unit), interval) < 0) return 0;
  return 1;
}

int Write_Current_OLI_Tabs(OLIFile* file, void*) {
  if (tab_count == -1) return Write_OLI_Tab_Interval(file, tab_units[0], tab_positions[0]);
  return Write_OLI_Tab_List(file, 0, tab_units, tab_positions, tab_count);
}

// The host's layout directives stand on lines of their own: they end an
// open text line first, and the text goes on in a new line.
static void End_Open_Line(OLIFile* file) {
  if (para_state != PARA_IN_LINE || !file) return;
  Write_OLI_Bytes(file, "\n", 1);
  para_state = PARA_LINE_START;
}

// Writes the text line by line into the open paragraph: each line begins
// with a blank.  The lines are gathered and written at once.
static int Write_Text_Lines(OLIFile* file, const char* text, size_t length) {
  assert(length < OLI_TEXT_BUFFER);
  char lines[2 * OLI_TEXT_BUFFER];  // a blank at most before each byte
  size_t used = 0;
  bool opened = false;
  const char* p = text;
  const char* end = text + length;
  while (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const size_t piece = nl ? static_cast<size_t>(nl - p) + 1 : static_cast<size_t>(end - p);
    if (para_state != PARA_IN_LINE) {
      lines[used++] = ' ';
      para_state = PARA_IN_LINE;
      opened = true;
    }
    std::memcpy(lines + used, p, piece);  // with its line end
    used += piece;
    if (!nl) break;
    para_state = PARA_LINE_START;
    p = nl + 1;
  }
  if (opened) Set_OLI_Open_Line_Closer(End_Open_Line);
  return Write_OLI_Bytes(file, lines, used) < 0 ? -1 : 0;
}

int Write_OLI_Text(OLIFile* file, const char* format, ...) {
  if (!file) return -1;
  // A format without conversions, or "%s" with its one text, is written as
  // it stands: formatting it would only copy it.  Either is held to the
  // size of the buffer all the same.
  char buffer[OLI_TEXT_BUFFER];
  const char* text = nullptr;
  va_list ap;
  if (!std::strchr(format, '%')) {
    text = format;
  } else if (std::strcmp(format, "%s") == 0) {
    va_start(ap, format);
    text = va_arg(ap, const char*);
    va_end(ap);
  }
  int n;
  if (text) {
    const size_t length = strnlen(text, OLI_TEXT_BUFFER);
    if (length >= OLI_TEXT_BUFFER) return -1;
    n = static_cast<int>(length);
  } else {
    va_start(ap, format);
    n = Format_OLI_Simple(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0) {
      va_start(ap, format);
      n = std::vsnprintf(buffer, sizeof buffer, format, ap);
      va_end(ap);
    }
    if (n < 0 || n >= OLI_TEXT_BUFFER) return -1;
    text = buffer;
  }

  Initialise_If_New();
  if (para_state == PARA_NO_BLOCK) {
    if (Write_OLI_Para_Header(file, &current_format, 1) < 0) return -1;
    if (Write_OLI_List_End(file) < 0) return -1;
    current_format.space_before = 0.0;
    written_format = current_format;
    para_state = PARA_LINE_START;
    tab_generation = 0;
    written_tab_generation = 0;
  } else if (para_state == PARA_LINE_START || para_state == PARA_IN_LINE) {
    if (Paragraph_Changed()) {
      if (para_state == PARA_IN_LINE) {
        if (OLI_Print(file, "\n") < 0) return -1;
        para_state = PARA_LINE_START;
      }
      const OLIParaClose close = Compose_Close();
      current_format.space_before = 0.0;
      if (Write_OLI_End_Of_Text(file) < 0) return -1;
      if (Write_OLI_Para_Close(file, &close, 0) < 0) return -1;
      if (Write_OLI_Para_Header(file, &current_format, 0) < 0) return -1;
      if (Write_OLI_List_End(file) < 0) return -1;
      written_format = current_format;
      written_tab_generation = tab_generation;
    }
  } else {
    return -1;
  }
  if (n == 0) return 0;
  return Write_Text_Lines(file, text, static_cast<size_t>(n));
}

int End_OLI_Text(OLIFile* file) {
  if (para_state == PARA_UNINITIALISED) {
    Reset_OLI_Para_Format();
    return -1;
  }
  int result = -1;
  if (file && (para_state == PARA_LINE_START || para_state == PARA_IN_LINE)) {
    if (para_state == PARA_IN_LINE) OLI_Print(file, "\n");  // result not needed
    if (Write_OLI_End_Of_Text(file) == 0) {
      const OLIParaClose close = Compose_Close();
      result = Write_OLI_Para_Close(file, &close, 1);
    }
  }
  current_format = OLI_Default_Para_Format;
  tab_count = 0;
  ++tab_generation;
  para_state = PARA_NO_BLOCK;
  return result;
}

void Reset_OLI_Para_Format(void) {
  if (para_state == PARA_UNINITIALISED) {
    para_state = PARA_NO_BLOCK;
    written_format = OLI_Default_Para_Format;
    written_tab_generation = 0;
    tab_generation = 1;
  } else {
    ++tab_generation;
  }
  current_format = OLI_Default_Para_Format;
  tab_count = 0;
}

void Set_OLI_Para_Style(int style) {
  Initialise_If_New();
  current_format.style = style;
}

int Get_OLI_Para_Style(void) {
  Initialise_If_New();
  return current_format.style;
}

void Add_OLI_Space_Before(double cm) {
  Initialise_If_New();
  current_format.space_before += cm;
}

void Set_OLI_Para_Indent(double cm) {
  Initialise_If_New();
  current_format.indent = cm;
}

double Get_OLI_Para_Indent(void) {
  Initialise_If_New();
  return current_format.indent;
}

void Set_OLI_Para_Second_Indent(double cm) {
  Initialise_If_New();
  current_format.second_indent = cm;
}

double Get_OLI_Para_Second_Indent(void) {
  Initialise_If_New();
  return current_format.second_indent;
}

void Set_OLI_Para_Second_Space(double cm) {
  Initialise_If_New();
  current_format.second_space = cm;
}

double Get_OLI_Para_Second_Space(void) {
  Initialise_If_New();
  return current_format.second_space;
}

void Set_OLI_Para_Line_Factor(double factor) {
  Initialise_If_New();
  current_format.line_factor = factor;
}

double Get_OLI_Para_Line_Factor(void) {
  Initialise_If_New();
  return current_format.line_factor;
}

void Set_OLI_Para_Flags(unsigned flags) {
  Initialise_If_New();
  current_format.flags = (current_format.flags & ~CALLER_BITS) | (flags & CALLER_BITS);
}

void Set_OLI_Last_Para_Flag(void) {
  Initialise_If_New();
  written_format.flags |= LAST_PARA;
}

static void Tabs_Changed(void) {
  ++tab_generation;
  current_format.tab_writer = Write_Current_OLI_Tabs;
}

void Clear_OLI_Tabs(void) {
  if (tab_count == 0) return;
  tab_count = 0;
  Tabs_Changed();
}

void Set_OLI_Tabs(int unit, const int* units, const double* positions, int count) {
  if (count <= 0 || !positions) {
    Clear_OLI_Tabs();
    return;
  }
  const int n = count < OLI_MAX_TABS ? count : OLI_MAX_TABS;
  for (int i = 0; i < n; ++i) {
    tab_units[i] = units ? units[i] : unit;
    tab_positions[i] = positions[i];
  }
  tab_count = n;
  Tabs_Changed();
}

void Set_OLI_Tab_Interval(int unit, double interval) {
  if (interval <= 0.0) {
    Clear_OLI_Tabs();
    return;
  }
  tab_count = -1;
  tab_units[0] = unit;
  tab_positions[0] = interval;
  Tabs_Changed();
}
