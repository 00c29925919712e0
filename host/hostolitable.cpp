// Print-list tables: the reader of "#SHOWTABLE" blocks and the table sheet.
#include "host/hostolitable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostoli.h"
#include "host/hostsheet.h"

enum {
  MAX_HEADINGS = 30,
  MAX_POSITIONS = 200,
  MAX_ROWS = 100000,
  MAX_ROW_CHARS = 1000,
  MAX_LAYOUT_NUMBERS = 16,
  TABLE_CLOSE_CODE = 9001,
  CELL_MARGIN = 4,
};

struct OLITable {
  std::vector<std::string> headings;
  int heading_counts[3] = {0, 0, 0};  // lines of the first, second and third heading style
  int header_rows = 0;
  std::vector<long> layout;  // the numbers of the layout line
  std::vector<double> positions;
  std::vector<std::string> rows;
  std::vector<bool> line_after;  // a thin line follows the row
  bool closed = false;           // ended by "#END_OF_TEXT"
};

static OLITableColours table_colours = {15, 7, 8, 0};

/* ---- reading ---- */

// One line without its line end, cut to MAX_ROW_CHARS; false at the end of
// the file.
static bool Read_Line(FILE* file, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::getc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line->size() < MAX_ROW_CHARS) *line += static_cast<char>(c);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}

static std::string Without_Leading_Blank(const std::string& line) {
  return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

// The text as shown: escapes left out.
static std::string Visible_Text(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) != OLI_ESCAPE_BYTE) {
      shown += text[i];
      continue;
    }
    if (++i < text.size() && text[i] == '{') {
      const size_t close = text.find('}', i);
      i = close == std::string::npos ? text.size() : close;
    }
  }
  return shown;
}

// The line starts another block or a directive: a table that reaches it
// was not closed.
static bool Starts_Other_Block(const std::string& line) {
  return line.compare(0, 5, "#SHOW") == 0 || line.compare(0, 8, "#NEWPAGE") == 0 ||
         line.compare(0, 9, "#CONTENTS") == 0 || line.compare(0, 5, "#OLI_") == 0;
}

// A line drawn by escapes only, such as the table writers' thin lines.
static bool Is_Thin_Line(const std::string& row) {
  return row.find(static_cast<char>(OLI_ESCAPE_BYTE)) != std::string::npos &&
         Visible_Text(row).find_first_not_of(' ') == std::string::npos;
}

// Whitespace-separated integers of a line, at most max of them.
static std::vector<long> Integers_Of(const std::string& line, size_t max) {
  std::vector<long> values;
  const char* p = line.c_str();
  while (values.size() < max) {
    char* end;
    const long v = std::strtol(p, &end, 10);
    if (end == p) break;
    values.push_back(v);
    p = end;
  }
  return values;
}

OLITable* readOLITableFromFILE(FILE* file) {
  if (!file) return nullptr;
  std::string line;
  do {
    if (!Read_Line(file, &line)) return nullptr;
  } while (line.find_first_not_of(" \t") == std::string::npos);
  if (line.compare(0, 10, "#SHOWTABLE") != 0) return nullptr;

  auto table = std::make_unique<OLITable>();
  if (!Read_Line(file, &line)) return nullptr;
  const std::vector<long> counts = Integers_Of(line, 3);
  if (counts.size() != 3) return nullptr;
  long headings = 0;
  for (int i = 0; i < 3; ++i) {
    if (counts[i] < 0 || counts[i] > MAX_HEADINGS) return nullptr;
    table->heading_counts[i] = static_cast<int>(counts[i]);
    headings += counts[i];
  }
  if (headings > MAX_HEADINGS) return nullptr;
  for (long i = 0; i < headings; ++i) {
    if (!Read_Line(file, &line)) return nullptr;
    table->headings.push_back(Without_Leading_Blank(line));
  }

  if (!Read_Line(file, &line)) return nullptr;
  const std::vector<long> layout = Integers_Of(line, MAX_LAYOUT_NUMBERS);
  if (layout.size() < 4) return nullptr;
  table->layout = layout;
  if (layout[0] < 0 || layout[0] > MAX_ROWS) return nullptr;
  table->header_rows = static_cast<int>(layout[0]);
  const long separators = layout.size() > 4 ? layout[4] : 0;
  if (separators < 0 || separators > MAX_POSITIONS) return nullptr;
  if (separators > 0) {
    if (!Read_Line(file, &line)) return nullptr;
    const char* p = line.c_str();
    for (long i = 0; i < separators; ++i) {
      char* end;
      const double v = std::strtod(p, &end);
      if (end == p || !std::isfinite(v)) return nullptr;  // a NaN or an infinity is no position
      table->positions.push_back(v);
      p = end;
    }
  } else if (layout.size() > 4) {
    // Tables of several columns without separators write an empty
    // position line; rows always begin with a blank.
    const long at = std::ftell(file);
    if (Read_Line(file, &line) && !line.empty() && at >= 0) std::fseek(file, at, SEEK_SET);
  }

  for (;;) {
    const long at = std::ftell(file);
    if (!Read_Line(file, &line)) break;
    if (line.compare(0, 12, "#END_OF_TEXT") == 0) {
      table->closed = true;
      break;
    }
    if (Starts_Other_Block(line) && at >= 0) {
      std::fseek(file, at, SEEK_SET);  // left for the reader of that block
      break;
    }
    if (Is_Thin_Line(line)) {
      if (!table->line_after.empty()) table->line_after.back() = true;
      continue;
    }
    if (table->rows.size() >= MAX_ROWS) return nullptr;
    table->rows.push_back(Without_Leading_Blank(line));
    table->line_after.push_back(false);
  }
  if (table->header_rows > static_cast<int>(table->rows.size()))
    table->header_rows = static_cast<int>(table->rows.size());
  return table.release();
}

void deleteOLITable(OLITable* table) { delete table; }

int Count_OLI_Table_Headings(const OLITable* table) {
  return table ? static_cast<int>(table->headings.size()) : 0;
}

const char* Get_OLI_Table_Heading(const OLITable* table, int index) {
  if (!table || index < 0 || index >= Count_OLI_Table_Headings(table)) return nullptr;
  return table->headings[index].c_str();
}

int Count_OLI_Table_Header_Rows(const OLITable* table) { return table ? table->header_rows : 0; }

int Get_OLI_Table_Heading_Style(const OLITable* table, int index) {
  if (!table || index < 0) return -1;
  for (int style = 0; style < 3; ++style) {
    if (index < table->heading_counts[style]) return style;
    index -= table->heading_counts[style];
  }
  return -1;
}

int Count_OLI_Table_Layout_Numbers(const OLITable* table) {
  return table ? static_cast<int>(table->layout.size()) : 0;
}

long Get_OLI_Table_Layout_Number(const OLITable* table, int index) {
  if (!table || index < 0 || index >= Count_OLI_Table_Layout_Numbers(table)) return 0;
  return table->layout[index];
}

int Count_OLI_Table_Positions(const OLITable* table) {
  return table ? static_cast<int>(table->positions.size()) : 0;
}

double Get_OLI_Table_Position(const OLITable* table, int index) {
  if (!table || index < 0 || index >= Count_OLI_Table_Positions(table)) return 0;
  return table->positions[index];
}

int Is_OLI_Table_Line_After(const OLITable* table, int index) {
  if (!table || index < 0 || index >= Count_OLI_Table_Rows(table)) return 0;
  return table->line_after[index] ? 1 : 0;
}

int Is_OLI_Table_Closed(const OLITable* table) { return table && table->closed ? 1 : 0; }

int Count_OLI_Table_Rows(const OLITable* table) {
  return table ? static_cast<int>(table->rows.size()) : 0;
}

const char* Get_OLI_Table_Row(const OLITable* table, int index) {
  if (!table || index < 0 || index >= Count_OLI_Table_Rows(table)) return nullptr;
  return table->rows[index].c_str();
}

/* ---- colours ---- */

int getOLITableColours(OLITableColours* colours) {
  if (!colours) return 0;
  *colours = table_colours;
  return 1;
}

int setOLITableColours(const OLITableColours* colours) {
  if (!colours) return 0;
  table_colours = *colours;
  return 1;
}

/* ---- the sheet ---- */

struct TableView {
  const OLITable* table;
  int line_height;
};

static void Draw_Table_Lines(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                             void* user) {
  const TableView& view = *static_cast<const TableView*>(user);
  const OLITable& t = *view.table;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  pxFgc(table_colours.background);
  pxRect(x0, y0, x1, y1);
  Set_RFont(0);
  int y = y0 - scroll_y;
  const int x = x0 - scroll_x + CELL_MARGIN;
  auto text_line = [&](const std::string& text, int background, bool line_after) {
    if (background != table_colours.background) {
      pxFgc(background);
      pxRect(x0, y, x1, y + view.line_height - 1);
    }
    pxFgc(table_colours.text);
    const std::string shown = Visible_Text(text);
    pxText(x, y + view.line_height - 4, shown.c_str(), -1);
    y += view.line_height;
    if (line_after) {
      pxFgc(table_colours.frame);
      pxLine(x0, y - 1, x1, y - 1);
    }
  };
  for (const std::string& heading : t.headings)
    text_line(heading, table_colours.header_background, false);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const bool header = static_cast<int>(i) < t.header_rows;
    text_line(t.rows[i], header ? table_colours.header_background : table_colours.background,
              t.line_after[i] || static_cast<int>(i) + 1 == t.header_rows);
  }
  pxView(vx0, vy0, vx1, vy1);
}

int OLITablePropSheet(const char* title, int, OLITable* table, const OLITableLayout* layout) {
  if (!table) return 0;
  int x0 = 0, y0 = 0, x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
  if (layout && layout->x1 > layout->x0 && layout->y1 > layout->y0) {
    x0 = layout->x0;
    y0 = layout->y0;
    x1 = layout->x1;
    y1 = layout->y1;
  }
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);

  Set_RFont(0);
  TableView view = {table, RFONT_HEIGHT + 4};
  size_t widest = 0;
  for (const std::string& h : table->headings) widest = std::max(widest, Visible_Text(h).size());
  for (const std::string& r : table->rows) widest = std::max(widest, Visible_Text(r).size());
  const int lines = static_cast<int>(table->headings.size() + table->rows.size());

  const int title_height = 24, button_height = 32, slider = 17;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "", 0, 0);
  const int ax0 = x0 + 8, ay0 = y0 + title_height + 4;
  const int ax1 = std::max(ax0 + 10, x1 - 8 - slider);
  const int ay1 = std::max(ay0 + 10, y1 - button_height - 8 - slider);
  const int area = Add_Scrollable_Area_to_PS(ax0, ay0, ax1, ay1, 1, 0, 10, 10, Draw_Table_Lines,
                                             &view, 1);
  Resize_Origin_of_Scrollable_Area_PS(area,
                                      static_cast<int>(widest) * RFONT_WIDTH + 2 * CELL_MARGIN,
                                      lines * view.line_height);
  Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
  Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
  Add_Single_Button_to_PS(x1 - 40, y1 - button_height, 1, TABLE_CLOSE_CODE, 0,
                          SYMBOLIC_BREAK_RASTER, nullptr);
  Set_Windows_Break_Button(TABLE_CLOSE_CODE);
  Activate_Prop_Sheet();
  // The caller's return flag (set by its timer) would end every wait at
  // once: the table waits for its own close only.
  int* const return_flag = Get_Prop_Sheet_ReturnFlag();
  Set_Prop_Sheet_ReturnFlag(nullptr);
  for (int code = 0; code != TABLE_CLOSE_CODE && code != -1;) code = Edit_Prop_Sheet();
  Set_Prop_Sheet_ReturnFlag(return_flag);
  Undefine_Prop_Sheet();
  return 1;
}
