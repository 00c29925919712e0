// Tables of a print list as the viewer lays them out: a table with column
// positions or header rows as a grid in the fixed font, shrunk to the text
// width and carried over pages with its header repeated; plain rows as
// formula lines; the module title row of the file header beside the
// contents line.
#include <algorithm>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostolitable.h"
#include "host/oliview_intern.h"
#include "host/oliview_render_intern.h"
#include "host/oliview_table.h"

static bool Has_Escape(const char* row, char letter) {
  for (const char* p = row; *p && p[1]; ++p)
    if (static_cast<unsigned char>(*p) == OLI_ESCAPE_BYTE && p[1] == letter) return true;
  return false;
}

// Characters a row takes in the fixed font.  Every character, a smaller
// index or exponent too, takes one cell: the writers line their columns up
// by counting characters, header texts with indices over plain numbers.
static double Row_Chars(const char* row) {
  OVTextState state;
  std::vector<OVPiece> pieces;
  OV_Split_Text(nullptr, 0, row, &state, false, &pieces);
  double n = 0;
  for (const OVPiece& p : pieces) n += p.kind == PIECE_TAB ? 1 : p.chars;
  return n;
}

static void Table_Headings(OVLayout* L, const OLITable* t) {
  for (int i = 0; i < Count_OLI_Table_Headings(t); ++i) {
    OLIViewPara para;
    const int kind = Get_OLI_Table_Heading_Style(t, i);
    para.style = kind == 0 ? 5 : kind == 1 ? 4 : 3;
    OVTextState state;
    OV_Lay_Text_Line(L, para, &state, Get_OLI_Table_Heading(t, i), 0, kind == 1);
  }
}

// The module title row of the file header, on the contents line.
static void Table_As_Title(OVLayout* L, const OLITable* t) {
  L->module_title = Get_OLI_Table_Row(t, 0);
  OLIViewPara para;
  para.style = OLIV_PLAIN_TABLE_STYLE;
  const double saved = L->y;
  L->y = L->contents_y;
  const double h = OLIV_Style(5).line_cm;
  const OVFont font = OV_Para_Font(para, false);
  double x0, x1;
  OV_Para_Edges(L, para, &x0, &x1);
  OVTextState state;
  std::vector<OVPiece> pieces;
  OV_Split_Text(L->doc, 0, L->module_title, &state, true, &pieces);
  OV_Measure(font, &pieces);
  const double baseline = OV_Baseline(L->y, h, OLIV_Style(5).points * OLIV_POINT_CM);
  for (const std::vector<OVPlaced>& line : OV_Wrap(para, font, pieces, x0, x1 + 1.5, 0)) {
    OV_Draw_Line(L, font, line, x0, x1, h, baseline);
    break;  // one line beside the contents
  }
  L->y = saved;
}

struct TableGeometry {
  double x0, width, em, cw, row_h;
  int header;  // rows of the header block (header rows and unit row)
};

static void Draw_Rule(OVLayout* L, double x0, double x1, double y, double width) {
  cairo_t* cr = L->canvas.cr;
  if (!cr) return;
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, width);
  OV_Set_Colour(cr, OV_BLACK);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_stroke(cr);
}

static void Table_Row(OVLayout* L, const OLITable* t, const TableGeometry& g, int row, bool bold) {
  OVFont font;
  font.mono = true;
  font.bold = bold;
  font.em = g.em;
  OVTextState state;
  std::vector<OVPiece> pieces;
  OV_Split_Text(L->doc, 0, Get_OLI_Table_Row(t, row), &state, false, &pieces);
  OV_Measure(font, &pieces);
  std::vector<OVPlaced> line;
  double x = g.x0;
  for (const OVPiece& p : pieces) {
    if (p.kind == PIECE_TAB) {
      x += g.cw;
      continue;
    }
    line.push_back({&p, x});
    x += p.kind == PIECE_TEXT ? p.chars * g.cw : p.width;  // the cells of its characters
  }
  OV_Draw_Line(L, font, line, g.x0, g.x0 + g.width, g.row_h);
}

// Closes the part of a table on one page: the rule below, the separators.
static void Close_Table_Part(OVLayout* L, const OLITable* t, const TableGeometry& g, double top) {
  Draw_Rule(L, g.x0, g.x0 + g.width, L->y, 0.02);
  cairo_t* cr = L->canvas.cr;
  if (!cr) return;
  cairo_set_line_width(cr, 0.01);
  for (int i = 0; i < Count_OLI_Table_Positions(t); ++i) {
    const double x = g.x0 + (Get_OLI_Table_Position(t, i) + 0.5) * g.cw;  // inside the blank
    if (x < g.x0 - 2 || x > g.x0 + g.width + 2) continue;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, L->y);
  }
  cairo_stroke(cr);
}

static void Table_Header(OVLayout* L, const OLITable* t, const TableGeometry& g) {
  if (cairo_t* cr = L->canvas.cr) {
    OV_Set_Colour(cr, {0.92, 0.92, 0.92});
    cairo_rectangle(cr, g.x0, L->y, g.width, g.header * g.row_h);
    cairo_fill(cr);
  }
  Draw_Rule(L, g.x0, g.x0 + g.width, L->y, 0.02);
  const int header_rows = Count_OLI_Table_Header_Rows(t);
  for (int r = 0; r < g.header; ++r) {
    Table_Row(L, t, g, r, r < header_rows);
    L->y += g.row_h;
  }
  if (g.header > 0) Draw_Rule(L, g.x0, g.x0 + g.width, L->y, 0.015);
}

static void Lay_Column_Table(OVLayout* L, const OLITable* t) {
  const int rows = Count_OLI_Table_Rows(t);
  const int layout_numbers = Count_OLI_Table_Layout_Numbers(t);
  const bool compact = layout_numbers > 5 && Get_OLI_Table_Layout_Number(t, layout_numbers - 1) == 2;
  TableGeometry g;
  g.x0 = OLIV_TEXT_LEFT + L->left;
  const int unit_row = Get_OLI_Table_Layout_Number(t, 1) == 1 ? 1 : 0;
  g.header = std::min(rows, Count_OLI_Table_Header_Rows(t) + unit_row);
  double chars = 0;
  for (int r = 0; r < rows; ++r) chars = std::max(chars, Row_Chars(Get_OLI_Table_Row(t, r)));
  for (int i = 0; i < Count_OLI_Table_Positions(t); ++i)
    chars = std::max(chars, std::min(Get_OLI_Table_Position(t, i), 400.0));
  OVFont probe;
  probe.mono = true;
  probe.em = 1;
  const double advance = OV_Text_Width(probe, 0, "0");  // of the em
  const double room = OLIV_TEXT_WIDTH - L->left - L->right + 1.0;
  g.em = (compact ? OLIV_TABLE_COMPACT_POINTS : OLIV_TABLE_POINTS) * OLIV_POINT_CM;
  if (chars > 0 && chars * advance * g.em > room)
    g.em = std::max(OLIV_TABLE_MIN_POINTS * OLIV_POINT_CM, room / (chars * advance));
  g.cw = advance * g.em;
  g.width = (chars + 0.5) * g.cw;
  g.row_h = g.em * OLIV_TABLE_ROW_FACTOR;
  const double total = rows * g.row_h;
  if ((L->flags & OLIV_FLAG_KEEP_TABLES) && total <= OLIV_BODY_BOTTOM - OLIV_BODY_TOP)
    OV_Need(L, total);
  else
    OV_Need(L, std::min(rows, g.header + 1) * g.row_h);
  if (L->stopped) return;
  OV_Anchor(L);
  double top = L->y;
  Table_Header(L, t, g);
  for (int r = g.header; r < rows; ++r) {
    if (L->y + g.row_h > OLIV_BODY_BOTTOM + kEps) {
      Close_Table_Part(L, t, g, top);
      OV_Finish_Page(L);
      OV_Open_Page(L);
      if (L->stopped) return;
      OV_Anchor(L);
      top = L->y;
      Table_Header(L, t, g);
    }
    Table_Row(L, t, g, r, false);
    L->y += g.row_h;
    if (Is_OLI_Table_Line_After(t, r) && r + 1 < rows)
      Draw_Rule(L, g.x0, g.x0 + g.width, L->y, 0.01);
  }
  Close_Table_Part(L, t, g, top);
  OV_Reached(L, L->y);
}


void OV_Lay_Table(OVLayout* L, const OLITable* t) {
  const int rows = Count_OLI_Table_Rows(t);
  if (L->expect_title && rows >= 1 && Count_OLI_Table_Header_Rows(t) == 0 &&
      Count_OLI_Table_Positions(t) == 0 && Has_Escape(Get_OLI_Table_Row(t, 0), 'S')) {
    L->expect_title = false;
    Table_As_Title(L, t);
    return;
  }
  L->expect_title = false;
  Table_Headings(L, t);
  if (rows > 0 && (Count_OLI_Table_Header_Rows(t) > 0 || Count_OLI_Table_Positions(t) > 0)) {
    Lay_Column_Table(L, t);
    OV_Block_Foot(L);
    return;
  }
  OLIViewPara para;  // plain rows look like formula lines
  para.style = OLIV_PLAIN_TABLE_STYLE;
  for (int r = 0; r < rows; ++r) {
    OVTextState state;
    OV_Lay_Text_Line(L, para, &state, Get_OLI_Table_Row(t, r), 0);
    if (Is_OLI_Table_Line_After(t, r)) {
      double x0, x1;
      OV_Para_Edges(L, para, &x0, &x1);
      Draw_Rule(L, x0, x1, L->y, 0.01);
    }
  }
  OV_Block_Foot(L);
}
