// Numbered headings and bookmarks of the print list.
#include "jovlib/oliheading.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "jovlib/olifmt.h"

enum { HEADING_LEVELS = 6, TITLE_SIZE = 256, NUMBER_SIZE = 80 };

struct OLIHeadingState {
  int counters[HEADING_LEVELS];
  int levels_in_use;
  int width_modes[HEADING_LEVELS];
  double widths[HEADING_LEVELS];  // cm
  int no_hanging;
  int no_number;
  int last_bookmark_level;
  int entry_depth;
  int node_depth;
  int print;
  double base_indent_text, base_indent_graphic;  // cm
  char last_number[NUMBER_SIZE];
};

static const OLIHeadingState initial_state = {
    {0, 0, 0, 0, 0, 0}, 3, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 0, 0, -1, 2, 3, 1, 0.0, 0.0,
    "???",
};

static OLIHeadingState heading = initial_state;

void Restart_OLI_Headings(void) { heading = initial_state; }

static int Min(int a, int b) { return a < b ? a : b; }
static int Clamp_Level(int level) { return level < 1 ? 1 : level > HEADING_LEVELS ? HEADING_LEVELS : level; }

static double Hanging_Width(void) {
  const int levels = heading.levels_in_use;
  if (levels <= 0) return 0.35;
  double width = levels == 3 ? 0.3 : levels == 4 ? 0.2 : 0.35;
  for (int i = 0; i < Min(levels, HEADING_LEVELS); ++i) width += heading.widths[i];
  return width;
}

// Counts the heading of level n; returns the level it counts as (1..6).
static int Count_Level(int n, char number[NUMBER_SIZE]) {
  const int end = Min(n, HEADING_LEVELS);
  if (heading.levels_in_use < end) heading.levels_in_use = end;
  if (heading.levels_in_use < 1) heading.levels_in_use = 1;
  if (end == 1) heading.base_indent_text = heading.base_indent_graphic = 0.0;
  heading.counters[end - 1] += 1;
  for (int i = end; i < HEADING_LEVELS; ++i) heading.counters[i] = 0;
  number[0] = '\0';
  for (int i = 0; i < end; ++i) {
    const size_t used = std::strlen(number);
    std::snprintf(number + used, NUMBER_SIZE - used, "%d.", heading.counters[i]);
  }
  return end;
}

static void Store_Number(const char* number) {
  if (!heading.no_number) std::snprintf(heading.last_number, sizeof heading.last_number, "%s", number);
}

// The bookmark text: "╬@NUMBER TITLE", or the title alone without numbers.
static std::string Bookmark_Text(const char* number, const char* title) {
  if (heading.no_number) return title;
  return std::string("╬@"_cp) + number + " " + title;
}

void Write_OLI_Text_Heading(OLIFile* file, int level, const char* title, int bookmark, int kind) {
  if (level < 1) return;
  if (!title) title = "";
  char number[NUMBER_SIZE];
  const int end = Count_Level(level, number);
  const bool first_level = end == 1;
  const int style = first_level ? 5 : 4;
  if (!file) return;

  if (heading.print) {
    if (!heading.no_hanging) Set_OLI_Left_Margin(file, heading.base_indent_text);
    OLI_setYPositionCM(file, 1, 0.254f);
    OLI_reserveSpaceCM(file, 3.0f);
  }
  std::string text = title;
  if (!heading.no_number) {
    text = std::string("╬@"_cp) + number + (heading.no_hanging ? " " : "╬t"_cp) + title;
    Store_Number(number);
  }
  if (bookmark && end <= heading.entry_depth)
    OLI_setBookmark(file, kind, Bookmark_Text(number, title).c_str());
  if (!heading.print) return;

  Set_OLI_Para_Style(style);
  const double hanging = Hanging_Width();
  if (!heading.no_hanging) Set_OLI_Tabs(17, nullptr, &hanging, 1);
  if (first_level)
    Write_OLI_Text(file, "%s\n", text.c_str());
  else
    Write_OLI_Text(file, "╬H%s╬r\n"_cp, text.c_str());
  if (first_level) {
    Add_OLI_Space_Before(0.1);
    End_OLI_Text(file);
    OLI_setYPositionCM(file, 1, 0.1f);
  } else {
    End_OLI_Text(file);
  }
  if (!heading.no_hanging) Set_OLI_Left_Margin(file, hanging + heading.base_indent_text);
}

void Write_OLI_Graphic_Heading(OLIFile* file, int level, const char* title, int bookmark,
                               int kind) {
  if (level < 1) return;
  if (!title) title = "";
  char number[NUMBER_SIZE];
  const int end = Count_Level(level, number);
  const bool first_level = end == 1;
  const int size = first_level ? 5 : 4;
  const double y = first_level ? 0.2 : 0.1, second_y = first_level ? 0.21 : 0.11;
  const double height = first_level ? 0.8 : 0.7;
  const bool bold = end == 2 || end == 3;
  if (!file) return;
  Store_Number(number);

  const double hanging = Hanging_Width();
  if (heading.print) {
    Set_OLI_Left_Margin(file, heading.base_indent_graphic);
    OLI_reserveSpaceCM(file, 3.0f);
    Fprintf_If_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(file, "%d\n", -1);
    Fprintf_If_Open(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Fprintf_If_Open(file, " 7 %d\n", size);
    auto text_record = [&](double x, const char* text) {
      Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x, y, text);
      if (!bold) return;
      Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x + 0.01, y, text);
      Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x, second_y, text);
      Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x + 0.01, second_y, text);
    };
    if (heading.no_number) {
      text_record(0.0, title);
    } else if (heading.no_hanging) {
      text_record(0.0, (std::string(number) + " " + title).c_str());
    } else {
      for (int i = 0; i < end; ++i) {
        char part[16];
        std::snprintf(part, sizeof part, "%d.", heading.counters[i]);
        text_record(i * heading.widths[i], part);
      }
      text_record(hanging, title);
    }
    Fprintf_If_Open(file, " -1\n");
  }
  if (bookmark && end <= heading.entry_depth) {
    OLI_setBookmark(file, kind, Bookmark_Text(number, title).c_str());
    OLI_setBookmark(file, 15, "");
  }
  if (!heading.print) return;
  OLI_setYPositionCM(file, 1, -0.6f);
  Set_OLI_Left_Margin(file, heading.no_hanging ? 0.0 : hanging);
}

/* ---- the callers' entries ---- */

enum BookmarkUse { BOOKMARK_NODES, BOOKMARK_CALLER_KIND, BOOKMARK_NONE };

// Closes the nodes this writer opened at the level and deeper, so that a
// node opened at the level stands beside them.
static void Close_Nodes_From(OLIFile* file, int level) {
  if (heading.last_bookmark_level >= level)
    for (int i = heading.last_bookmark_level - level + 1; i > 0; --i)
      OLI_setBookmark(file, 17, nullptr);
}

static int Print_Heading(OLIFile* file, int level, BookmarkUse use, int caller_kind,
                         const char* title) {
  if (!file || level < 0) return 0;
  int kind = use == BOOKMARK_CALLER_KIND ? caller_kind : 0;
  const bool node_level = level >= 1 && level <= Min(heading.node_depth, heading.entry_depth - 1);
  if (use == BOOKMARK_NODES && node_level) {
    Close_Nodes_From(file, level);
    heading.last_bookmark_level = level;
    kind = 16;
  } else if (use == BOOKMARK_CALLER_KIND && kind == 16 && node_level) {
    // A node the caller opens and closes itself: it stands beside the open
    // ones of its level, and the next heading leaves its closing to it.
    Close_Nodes_From(file, level);
    heading.last_bookmark_level = Min(heading.last_bookmark_level, level - 1);
  }

  if (level == 0) {
    if (!heading.print) return 1;  // counting: a plain line has no number
    const int style = Get_OLI_Para_Style();
    OLI_setYPositionCM(file, 1, 0.114f);
    Set_OLI_Para_Style(4);
    Write_OLI_Text(file, "╬H%s╬r\n"_cp, title);
    End_OLI_Text(file);
    if (style != 4) Set_OLI_Para_Style(style);  // after the block end, which resets the format
    return 1;
  }
  const int bookmark = use != BOOKMARK_NONE;
  if (Get_OLI_Heading_Mode() > 334)
    Write_OLI_Text_Heading(file, level, title, bookmark, kind);
  else
    Write_OLI_Graphic_Heading(file, level, title, bookmark, kind);
  if (level == 1 && heading.print) OLI_setYPositionCM(file, 1, -0.19f);
  return 1;
}

// The title formatted into at most 255 characters.
#define FORMAT_TITLE(title, format)                            \
  char title[TITLE_SIZE] = "";                                 \
  do {                                                         \
    va_list ap;                                                \
    va_start(ap, format);                                      \
    if (format) Format_OLI_Va(title, sizeof title, format, ap); \
    va_end(ap);                                                \
  } while (0)

int Print_OLI_Heading(OLIFile* file, int level, const char* format, ...) {
  FORMAT_TITLE(title, format);
  return Print_Heading(file, level, BOOKMARK_NODES, 0, title);
}

int Print_OLI_Heading_Bookmark(OLIFile* file, int level, int kind, const char* format, ...) {
  FORMAT_TITLE(title, format);
  return Print_Heading(file, level, BOOKMARK_CALLER_KIND, kind, title);
}

int Print_OLI_Heading_No_Bookmark(OLIFile* file, int level, const char* format, ...) {
  FORMAT_TITLE(title, format);
  return Print_Heading(file, level, BOOKMARK_NONE, 0, title);
}

int Count_OLI_Heading(OLIFile* file, int level, const char* format, ...) {
  FORMAT_TITLE(title, format);
  const int print = heading.print;
  heading.print = 0;
  const int result = Print_Heading(file, level, BOOKMARK_NODES, 0, title);
  heading.print = print;
  return result;
}

void Close_OLI_Bookmarks(OLIFile* file) {
  for (int i = heading.last_bookmark_level; i > 0; --i) OLI_setBookmark(file, 17, nullptr);
}

/* ---- numbering state ---- */

static void Compute_Widths(void) {
  for (int i = 0; i < HEADING_LEVELS; ++i) heading.widths[i] = heading.width_modes[i] == 1 ? 0.28 : 0.48;
}

void Init_OLI_Heading_Numbers(int levels, int width_mode, int flags) {
  if (levels > HEADING_LEVELS) levels = HEADING_LEVELS;
  if (levels < 0) levels = 0;
  for (int i = 0; i < HEADING_LEVELS; ++i) {
    heading.counters[i] = 0;
    heading.width_modes[i] = width_mode;
  }
  heading.levels_in_use = levels;
  Compute_Widths();
  heading.no_hanging = flags & 1;
  heading.no_number = (flags >> 1) & 1;
  heading.last_bookmark_level = -1;
}

void Set_OLI_Heading_Depth(int depth) { heading.entry_depth = depth; }
void Set_OLI_Bookmark_Depth(int depth) { heading.node_depth = depth; }

void Set_OLI_Heading_Number_Widths(const int modes[]) {
  if (!modes) return;
  for (int i = 0; i < Min(heading.levels_in_use, HEADING_LEVELS); ++i) heading.width_modes[i] = modes[i];
  Compute_Widths();
}

int Get_OLI_Heading_Counter(int level) { return heading.counters[Clamp_Level(level) - 1]; }
void Set_OLI_Heading_Counter(int level, int value) { heading.counters[Clamp_Level(level) - 1] = value; }
void Step_OLI_Heading_Counter(int level) { heading.counters[Clamp_Level(level) - 1] += 1; }

const char* Get_OLI_Heading_Number(void) { return heading.no_number ? nullptr : heading.last_number; }
void Hide_OLI_Heading_Numbers(void) { heading.no_number = 1; }
void Show_OLI_Heading_Numbers(void) { heading.no_number = 0; }
