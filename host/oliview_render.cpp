// Layout of the print-list viewer: pages, the page head, paragraphs with
// their tabs and wrapping, figures, the directives of the host's
// print-list library and the bookmark tree; then the targets (PDF with its
// outline, PNG pages, page text).  Tables are laid out in
// oliview_render_tables.cpp.  A document is laid out twice: the first
// pass only counts the pages, so that every page head can say "von N".
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/hostfileerror.h"
#include "host/hostreplace.h"
#include "host/oliview_intern.h"
#include "host/oliview_render_intern.h"
#include "host/oliview_table.h"

static const double kPointsPerCm = 72.0 / 2.54;

/* ---- pages ---- */

static void Draw_Head(OVLayout* L) {
  OVCanvas* c = &L->canvas;
  OVFont font;
  font.em = OLIV_HEAD_POINTS * OLIV_POINT_CM;
  char number[64];
  std::snprintf(number, sizeof number, OLIV_Page_Number_Format(), L->page,
                L->total_pages > 0 ? L->total_pages : L->page);
  const std::string left = OV_Trimmed(OV_Visible_Utf8(L->page_contents));
  const std::string middle = OV_Trimmed(OV_Visible_Utf8(L->module_title));
  const double x0 = OLIV_TEXT_LEFT, x1 = OLIV_TEXT_LEFT + OLIV_TEXT_WIDTH;
  auto piece = [&](const std::string& text) {
    OVPiece p;
    p.utf8 = text;
    p.width = OV_Text_Width(font, 0, text);
    return p;
  };
  const OVPiece a = piece(left), b = piece(middle), n = piece(number);
  std::vector<OVPlaced> head;
  if (!left.empty()) head.push_back({&a, x0});
  if (!middle.empty()) head.push_back({&b, (x0 + x1 - b.width) / 2});
  head.push_back({&n, x1 - n.width});
  OV_Draw_Pieces(c, font, head, OLIV_HEAD_BASELINE);
  if (cairo_t* cr = c->cr) {
    cairo_set_line_width(cr, 0.01);
    cairo_set_dash(cr, nullptr, 0, 0);
    OV_Set_Colour(cr, OV_BLACK);
    cairo_move_to(cr, x0, OLIV_HEAD_RULE);
    cairo_line_to(cr, x1, OLIV_HEAD_RULE);
    cairo_stroke(cr);
  }
}

void OV_Open_Page(OVLayout* L) {
  if (L->page >= OLIV_MAX_PAGES) {
    if (!L->stopped)
      OLIView_Warn(L->doc, 0, "more than %d pages: the rest is left out", OLIV_MAX_PAGES);
    L->stopped = true;
    return;
  }
  ++L->page;
  L->page_open = true;
  L->page_empty = true;
  L->y = L->lowest = OLIV_BODY_TOP;
  L->page_contents = L->contents;
  L->canvas.page = L->page;
  if (L->pdf) {
    // White paper under everything.  It also keeps cairo's bookkeeping of
    // the page's drawn area to one rectangle, which otherwise grows with
    // every text run and line and costs more than drawing them.
    OV_Set_Colour(L->canvas.cr, OV_WHITE);
    cairo_paint(L->canvas.cr);
  }
  if (!L->png_folder.empty()) {
    const int w = static_cast<int>(std::lround(OLIV_PAGE_WIDTH / 2.54 * L->dpi));
    const int h = static_cast<int>(std::lround(OLIV_PAGE_HEIGHT / 2.54 * L->dpi));
    L->png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(L->png);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, L->dpi / 2.54, L->dpi / 2.54);
    L->canvas.cr = cr;
  }
}

void OV_Finish_Page(OVLayout* L) {
  if (!L->page_open) return;
  Draw_Head(L);
  OV_Show_Page_Text(&L->canvas);
  L->page_open = false;
  if (L->pdf) {
    cairo_show_page(L->canvas.cr);
  } else if (L->png) {
    char name[64];
    std::snprintf(name, sizeof name, "/page-%03d.png", L->page);
    cairo_destroy(L->canvas.cr);
    L->canvas.cr = nullptr;
    if (!OV_Write_Page_Png(L->png, (L->png_folder + name).c_str())) L->png_failed = true;
    cairo_surface_destroy(L->png);
    L->png = nullptr;
  }
}

static void Ensure_Page(OVLayout* L) {
  if (!L->page_open && !L->stopped) OV_Open_Page(L);
}

// Room for h cm below the writing position, on a new page when needed.
void OV_Need(OVLayout* L, double h) {
  Ensure_Page(L);
  if (L->stopped) return;
  if (L->y + h > OLIV_BODY_BOTTOM + kEps && !(L->page_empty && L->y <= OLIV_BODY_TOP + kEps)) {
    OV_Finish_Page(L);
    OV_Open_Page(L);
  }
}

// The innermost open node with a title: the parent of a new entry.
static int Outline_Parent(const OVLayout* L) {
  for (auto it = L->open_nodes.rbegin(); it != L->open_nodes.rend(); ++it)
    if (*it >= 0) return *it;
  return -1;
}

// An outline entry needs a title: a node without one still opens and
// closes (its entries go to its parent), an entry without one is left out.
static void Resolve_Bookmarks(OVLayout* L, int page, double y) {
  for (const OVBookmark& b : L->pending) {
    if (b.kind == 17) {
      if (!L->open_nodes.empty()) L->open_nodes.pop_back();
      continue;
    }
    const bool node = b.kind == 16;
    int index = -1;
    if (!b.title.empty()) {
      L->out->outline.push_back({Outline_Parent(L), b.title, page, y, node});
      index = static_cast<int>(L->out->outline.size()) - 1;
    }
    if (node) L->open_nodes.push_back(index);
  }
  L->pending.clear();
}

// Something is placed at the writing position.
void OV_Anchor(OVLayout* L) {
  if (!L->pending.empty()) Resolve_Bookmarks(L, L->page, L->y);
  L->page_empty = false;
  L->after_heading_figure = false;
  L->heading_next = false;
}

void OV_Reached(OVLayout* L, double bottom) { L->lowest = std::max(L->lowest, bottom); }

/* ---- text lines ---- */

static double Next_Tab(const OLIViewPara& para, double x0, double x, double em) {
  if (para.tab_kind == 1) {
    for (const OLIViewTab& t : para.tabs) {
      const double stop = x0 + OLIV_Length_Cm(t.unit, t.position, para.style, true);
      if (stop > x + 0.01) return stop;
    }
    return x + 0.25 * em;  // past the last stop: one blank
  }
  double step = OLIV_DEFAULT_TAB_CM;
  if (para.tab_kind == 2 && !para.tabs.empty())
    step = OLIV_Length_Cm(para.tabs[0].unit, para.tabs[0].position, para.style, true);
  if (!(step > 0.05)) step = OLIV_DEFAULT_TAB_CM;
  const double k = std::floor((x - x0) / step + 0.01) + 1;
  return x0 + k * step;
}

static double Box_X(double v, bool low, double x0, double x1) {
  if (v < 0) return low ? x0 : x1;
  return x0 + std::min(v, 1.0) * (x1 - x0);
}

static double Box_Y(double v, double y0, double y1) {
  if (v < 0) return (y0 + y1) / 2;
  return y0 + std::min(v, 1.0) * (y1 - y0);
}

// Inline lines and frames of one line, in the line box x0..x1, y0..y1.
static void Draw_Commands(OVLayout* L, const std::vector<OVPlaced>& line, double x0, double x1,
                          double y0, double y1, bool frames) {
  cairo_t* cr = L->canvas.cr;
  if (!cr) return;
  for (const OVPlaced& p : line) {
    const OVPiece& q = *p.piece;
    if ((q.kind == PIECE_FRAME) != frames || (q.kind != PIECE_FRAME && q.kind != PIECE_LINE))
      continue;
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 0.01);
    if (q.kind == PIECE_LINE) {  // x1 x2 y1 y2, as the rules "-1 -1 y y" show
      cairo_move_to(cr, Box_X(q.numbers[1], true, x0, x1), Box_Y(q.numbers[3], y0, y1));
      cairo_line_to(cr, Box_X(q.numbers[2], false, x0, x1), Box_Y(q.numbers[4], y0, y1));
      OV_Set_Colour(cr, q.colour);
      cairo_stroke(cr);
      continue;
    }
    const double fx0 = Box_X(q.numbers[1], true, x0, x1), fx1 = Box_X(q.numbers[2], false, x0, x1);
    const double fy0 = q.numbers[3] < 0 ? y0 : Box_Y(q.numbers[3], y0, y1);
    const double fy1 = q.numbers[4] < 0 ? y1 : Box_Y(q.numbers[4], y0, y1);
    const int code = static_cast<int>(q.numbers[0]);
    if (code >= 3840) {
      cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
      OV_Fill_Path(cr, code - 3840, q.colour);
    }
    cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
    OV_Set_Colour(cr, q.colour);
    cairo_stroke(cr);
  }
}

// The baseline of a line of height h below y: the capitals in the middle.
double OV_Baseline(double y, double h, double em) { return y + h / 2 + em * OLIV_CAP_HEIGHT / 2; }

// One placed line of text: frames, words, lines.
void OV_Draw_Line(OVLayout* L, const OVFont& font, const std::vector<OVPlaced>& line,
                  double x0, double x1, double h, double baseline) {
  const double y0 = L->y;
  if (baseline < 0) baseline = OV_Baseline(y0, h, font.em);
  Draw_Commands(L, line, x0, x1, y0, y0 + h, true);
  OV_Draw_Pieces(&L->canvas, font, line, baseline);
  Draw_Commands(L, line, x0, x1, y0, y0 + h, false);
}

// The width of each word from each of its pieces to its end, by piece: a
// word is a run of text pieces with no blank or tab between them, such as
// a symbol and its index ("N" and "1,Ed", split by the escapes between
// them); other pieces (inline lines and frames) take no room and part no
// word.  0 for a blank or a tab.
static std::vector<double> Word_Rests(const std::vector<OVPiece>& pieces) {
  std::vector<double> rest(pieces.size(), 0.0);
  double after = 0.0;  // of the word that goes on after the piece
  for (std::size_t i = pieces.size(); i-- > 0;) {
    const OVPiece& p = pieces[i];
    if (p.kind == PIECE_TAB || (p.kind == PIECE_TEXT && p.blank)) {
      after = 0.0;
    } else if (p.kind == PIECE_TEXT) {
      after += p.width;
      rest[i] = after;
    }
  }
  return rest;
}

// Splits a text line into the lines it takes between the margins.  A line
// breaks between words only, never inside one (a symbol stays whole with
// its index); a word wider than a whole line breaks where it must.
std::vector<std::vector<OVPlaced>> OV_Wrap(const OLIViewPara& para, const OVFont& font,
                                           const std::vector<OVPiece>& pieces, double x0,
                                           double x1, double indent2) {
  const std::vector<double> rest = Word_Rests(pieces);
  std::vector<std::vector<OVPlaced>> lines(1);
  double x = x0;
  bool word = false, continued = false, in_word = false;
  double word_width = 0.0;  // of the word the piece belongs to
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const OVPiece& p = pieces[i];
    if (p.kind == PIECE_TAB) {
      x = Next_Tab(para, x0, x, font.em);
      in_word = false;
      continue;
    }
    if (p.kind != PIECE_TEXT) {
      lines.back().push_back({&p, x});
      continue;
    }
    // At a word's start the whole word must fit; inside one only a word
    // wider than a wrapped line breaks, where its next piece overflows.
    const bool starts = !p.blank && !in_word;
    if (starts) word_width = rest[i];
    const bool too_wide = word_width > x1 - (x0 + indent2) + kEps;
    const double need = starts && !too_wide ? word_width : p.width;
    if (!p.blank && word && (starts || too_wide) && x + need > x1 + kEps) {
      lines.emplace_back();
      x = x0 + indent2;
      word = false;
      continued = true;
    }
    in_word = !p.blank;
    if (p.blank && continued && !word) continue;  // no blanks at the start of a wrapped line
    lines.back().push_back({&p, x});
    x += p.width;
    word = word || !p.blank;
  }
  return lines;
}

OVFont OV_Para_Font(const OLIViewPara& para, bool bold) {
  const OLIVStyle& style = OLIV_Style(para.style);
  OVFont font;
  font.em = style.points * OLIV_POINT_CM;
  font.bold = style.bold || bold;
  return font;
}

static double Para_Line_Height(const OLIViewPara& para) {
  return OLIV_Style(para.style).line_cm * para.line_factor;
}

// The edges of paragraph text: the left edge with the indent, the right one.
void OV_Para_Edges(const OVLayout* L, const OLIViewPara& para, double* x0, double* x1) {
  *x0 = OLIV_TEXT_LEFT + L->left + OLIV_Length_Cm(para.indent_unit, para.indent, para.style, true);
  *x1 = OLIV_TEXT_LEFT + OLIV_TEXT_WIDTH - L->right;
  if (*x1 < *x0 + 1) *x1 = *x0 + 1;  // a margin at the text width: marks beside the text
}

void OV_Lay_Text_Line(OVLayout* L, const OLIViewPara& para, OVTextState* state,
                      const std::string& text, int line_no, bool bold) {
  if (L->stopped) return;
  const OVFont font = OV_Para_Font(para, bold);
  double x0, x1;
  OV_Para_Edges(L, para, &x0, &x1);
  std::vector<OVPiece> pieces;
  OV_Split_Text(L->doc, line_no, text, state, true, &pieces);
  state->attrs = 0;  // spans end with their line (the verdict markers leave theirs open)
  OV_Measure(font, &pieces);
  const double indent2 = OLIV_Length_Cm(para.indent2_unit, para.indent2, para.style, true);
  const double h = Para_Line_Height(para);
  const std::vector<std::vector<OVPlaced>> lines = OV_Wrap(para, font, pieces, x0, x1, indent2);
  // A wrapped line stays whole on its page where a page can hold it: its
  // rest never stands alone after the next page's head.
  const double whole = static_cast<double>(lines.size()) * h;
  if (lines.size() > 1 && whole <= OLIV_BODY_BOTTOM - OLIV_BODY_TOP) OV_Need(L, whole);
  for (const std::vector<OVPlaced>& line : lines) {
    OV_Need(L, h);
    if (L->stopped) return;
    OV_Anchor(L);
    OV_Draw_Line(L, font, line, x0, x1, h);
    L->y += h;
    OV_Reached(L, L->y);
  }
}

/* ---- directives ---- */

static void Set_Bookmark(OVLayout* L, const OLIViewDirective& d) {
  const int kind = static_cast<int>(d.numbers[0]);
  // 15 follows a graphic heading; 19 and 20 frame the bookmarks of a
  // section: none of them is an entry or announces a heading.
  if (kind == 15 || kind == 19 || kind == 20) return;
  OVBookmark b = {kind, OV_Trimmed(OV_Visible_Utf8(d.text))};
  L->pending.push_back(b);
  if (kind != 17) L->heading_next = true;
  if (L->after_heading_figure) {  // the bookmark of a graphic heading follows its block
    Resolve_Bookmarks(L, L->heading_page, L->heading_y);
    L->heading_next = false;
  }
}

static int Slot_Of(OVLayout* L, const OLIViewDirective& d) {
  const double v = d.numbers[0];
  if (v < 0 || v > 9 || v != std::floor(v)) {
    OLIView_Warn(L->doc, 0, "position slot %g out of range (0 to 9)", v);
    return -1;
  }
  return static_cast<int>(v);
}

static void Do_Directive(OVLayout* L, const OLIViewDirective& d) {
  const std::string& name = d.name;
  if (name == "setYPositionCM") {
    Ensure_Page(L);
    const int mode = static_cast<int>(d.numbers[0]);
    const double v = d.numbers[1];
    if (mode == 1) L->y += v;
    else if (mode == 4) L->y = std::max(L->y, L->lowest) + v;
    else if (mode == 0) L->y = OLIV_BODY_TOP + v;
    else OLIView_Warn(L->doc, 0, "y position mode %d not known (ignored)", mode);
    L->y = std::min(std::max(L->y, OLIV_BODY_TOP), OLIV_BODY_BOTTOM + 1);
  } else if (name == "reserveSpaceCM") {
    OV_Need(L, std::max(d.numbers[0], 0.0));
  } else if (name == "setMarginsCM") {
    L->left = std::min(std::max(d.numbers[1], -2.0), OLIV_TEXT_WIDTH);
    L->right = std::min(std::max(d.numbers[2], -1.0), OLIV_TEXT_WIDTH);
  } else if (name == "storeYPosition") {
    const int slot = Slot_Of(L, d);
    if (slot < 0) return;
    Ensure_Page(L);
    L->slots[slot] = {true, L->page, L->y};
    L->lowest = L->y;
  } else if (name == "restoreYPosition") {
    const int slot = Slot_Of(L, d);
    if (slot < 0) return;
    if (L->slots[slot].used && L->slots[slot].page == L->page && L->page_open)
      L->y = L->slots[slot].y;
  } else if (name == "pushMargins") {
    if (L->margin_stack.size() < 16) L->margin_stack.push_back({L->left, L->right});
  } else if (name == "popMargins") {
    if (!L->margin_stack.empty()) {
      L->left = L->margin_stack.back().first;
      L->right = L->margin_stack.back().second;
      L->margin_stack.pop_back();
    }
  } else if (name == "setBookmark") {
    Set_Bookmark(L, d);
  } else if (name == "setFlags") {
    L->flags = static_cast<unsigned>(static_cast<long long>(d.numbers[0]));
  }
  // setLayout, setConvertionFlags and resetMaxMargin have no visible effect.
}

/* ---- paragraphs ---- */

static bool Is_Heading_Text(const std::string& text) {
  return text.find("\xCE@") != std::string::npos;
}

// Items from a paragraph's beginning to its end; returns the index after it.
static std::size_t Lay_Paragraph(OVLayout* L, std::size_t i) {
  const std::vector<OLIViewItem>& items = L->doc->items;
  const OLIViewPara& para = items[i].para;
  std::size_t end = i + 1;
  int lines = 0;
  bool heading = L->heading_next;
  while (end < items.size() && items[end].kind != OV_PARA_END &&
         items[end].kind != OV_PARA_BEGIN) {
    if (items[end].kind == OV_TEXT_LINE) {
      ++lines;
      heading = heading || Is_Heading_Text(items[end].text);
    }
    ++end;
  }
  L->expect_title = false;
  const double h = Para_Line_Height(para);
  const double space = L->pending_space + OLIV_Length_Cm(para.space_unit, para.space, para.style, false);
  L->pending_space = 0;
  Ensure_Page(L);
  if (!(L->page_empty && L->y <= OLIV_BODY_TOP + kEps)) L->y += space;
  double keep = 0;
  if (heading || (para.flags & OLIV_PARA_KEEP_WITH_NEXT)) keep = lines * h + OLIV_HEADING_KEEP_CM;
  else if (para.flags & OLIV_PARA_KEEP_LINES) keep = lines * h;
  if (keep > 0 && keep <= OLIV_BODY_BOTTOM - OLIV_BODY_TOP) OV_Need(L, keep);
  OVTextState state;
  for (std::size_t k = i + 1; k < end; ++k) {
    if (items[k].kind == OV_TEXT_LINE)
      OV_Lay_Text_Line(L, para, &state, items[k].text, items[k].line);
    else if (items[k].kind == OV_DIRECTIVE) Do_Directive(L, items[k].directive);
  }
  if (end < items.size() && items[end].kind == OV_PARA_END) {
    L->pending_space = items[end].close_space;
    L->y += OLIV_Length_Cm(para.space2_unit, para.space2, para.style, false);
    ++end;
  }
  return end;
}

// The room below a table or a figure, which the writers' moves take back.
void OV_Block_Foot(OVLayout* L) {
  if (!L->page_open) return;
  L->y += OLIV_BLOCK_FOOT_CM;
  OV_Reached(L, L->y);
}

/* ---- figures ---- */

static bool Is_Heading_Figure(const OLIViewGraphic& g) {
  if (OV_Figure_Height(g) > 1.2) return false;
  bool style = false, text = false;
  for (const OLIViewRecord& r : g.records) {
    if (r.code == 7) style = true;
    else if (r.code == 2 || r.code == 3 || r.code == 9 || r.code == 10) text = true;
    else if (r.code != 4 && r.code != 6 && r.code != 8 && r.code != 13 && r.code != 14) return false;
  }
  return style && text;
}

static void Lay_Figure(OVLayout* L, const OLIViewGraphic& g) {
  L->expect_title = false;
  const double w = OV_Figure_Width(g), h = OV_Figure_Height(g);
  double titles = 0;
  for (int i = 0; i < 6; ++i)
    if (g.title_present[i]) titles += i < 3 ? OLIV_Style(4).line_cm : OLIV_Style(3).line_cm;
  const double left = OLIV_TEXT_LEFT + L->left;
  double scale = 1;
  const double tallest = OLIV_BODY_BOTTOM - OLIV_BODY_TOP - titles;
  if (h > tallest && h > 0) scale = std::max(tallest, 1.0) / h;
  const double widest = OLIV_PAGE_WIDTH - 0.5 - std::max(left, 0.0);
  if (w * scale > widest && w > 0) scale = std::max(widest, 1.0) / w;
  const bool heading = Is_Heading_Figure(g);
  const double total = titles + h * scale;
  OV_Need(L, heading ? total + OLIV_HEADING_KEEP_CM : total);
  if (L->stopped) return;
  OV_Anchor(L);
  OVTextState state;
  for (int i = 0; i < 3; ++i) {
    if (!g.title_present[i]) continue;
    OLIViewPara para;
    OV_Lay_Text_Line(L, para, &state, g.titles[i], 0, true);
  }
  const double top = L->y;
  OV_Draw_Figure(&L->canvas, g, left, top, scale, 0);
  L->y += h * scale;
  OV_Reached(L, L->y);
  for (int i = 3; i < 6; ++i) {
    if (!g.title_present[i]) continue;
    OLIViewPara para;
    para.style = 3;
    OV_Lay_Text_Line(L, para, &state, g.titles[i], 0);
  }
  OV_Block_Foot(L);
  if (heading) {
    L->after_heading_figure = true;
    L->heading_page = L->page;
    L->heading_y = top;
  }
}

/* ---- the document ---- */

static void Lay_Contents(OVLayout* L, const std::string& text) {
  L->contents = text;
  Ensure_Page(L);
  if (L->page_empty) L->page_contents = text;
  L->expect_title = true;
  OLIViewPara para;
  para.style = 5;
  if (OV_Trimmed(text).empty()) {
    L->contents_y = L->y;
    return;
  }
  OV_Need(L, OLIV_Style(5).line_cm);
  if (L->page_empty) L->page_contents = text;
  L->contents_y = L->y;
  OVTextState state;
  const double left = L->left;
  L->left = 0;
  OV_Lay_Text_Line(L, para, &state, OV_Trimmed(text), 0);
  L->left = left;
  L->expect_title = true;
}

static void Run(OVLayout* L) {
  const std::vector<OLIViewItem>& items = L->doc->items;
  std::size_t i = 0;
  while (i < items.size() && !L->stopped) {
    const OLIViewItem& item = items[i];
    switch (item.kind) {
      case OV_PARA_BEGIN:
        i = Lay_Paragraph(L, i);
        continue;
      case OV_PAGE_BREAK:
        if (L->page_open && !L->page_empty) OV_Finish_Page(L);
        break;
      case OV_CONTENTS:
        Lay_Contents(L, item.text);
        break;
      case OV_TABLE:
        OV_Lay_Table(L, item.table.get());
        break;
      case OV_GRAPHIC:
        Lay_Figure(L, *item.graphic);
        break;
      case OV_DIRECTIVE:
        Do_Directive(L, item.directive);
        break;
      case OV_STRAY_TEXT: {
        OLIViewPara para;
        OVTextState state;
        OV_Lay_Text_Line(L, para, &state, item.text, item.line);
        break;
      }
      case OV_TEXT_LINE:
      case OV_PARA_END:
        break;
    }
    ++i;
  }
  if (!L->stopped) {
    Ensure_Page(L);  // an empty print list still gives one page
    if (!L->pending.empty()) Resolve_Bookmarks(L, L->page, L->y);
  }
  OV_Finish_Page(L);
  L->out->pages = L->page;
}

// The first pass: the number of pages and of texts, nothing drawn or said.
static int Count_Pages(OLIViewDoc* doc, std::size_t* texts) {
  OLIViewResult result;
  OVLayout L;
  L.doc = doc;
  L.out = &result;
  L.canvas.doc = doc;
  L.canvas.text_count = texts;
  const bool quiet = doc->quiet;
  doc->quiet = true;
  Run(&L);
  doc->quiet = quiet;
  return result.pages;
}

static void Start(OVLayout* L, OLIViewDoc* doc, OLIViewResult* result) {
  const bool keep_texts = result->keep_texts;
  *result = OLIViewResult();
  result->keep_texts = keep_texts;
  L->doc = doc;
  L->out = result;
  L->canvas.doc = doc;
  L->canvas.texts = keep_texts ? &result->texts : nullptr;
  L->canvas.page_text = L->page_text.get();
  std::size_t texts = 0;
  L->total_pages = Count_Pages(doc, keep_texts ? &texts : nullptr);
  result->texts.reserve(texts);  // a long proof has some 100000
}

void OLIView_Lay_Out(OLIViewDoc* doc, OLIViewResult* result) {
  OVLayout L;
  Start(&L, doc, result);
  Run(&L);
}

static std::string Outline_Link(const OLIViewOutlineEntry& e) {
  char link[96];
  std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", e.page,
                OLIV_TEXT_LEFT * kPointsPerCm, std::max(0.0, e.y - 0.3) * kPointsPerCm);
  return link;
}

std::string OLIView_Pdf_Path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (dot == std::string::npos || dot <= name) return path + ".pdf";  // ".name" has none
  return path.substr(0, dot) + ".pdf";
}

// Cairo's output into the temporary of the PDF; a failed write stays in
// the stream for the finish to name.
static cairo_status_t Put_Pdf_Bytes(void* file, const unsigned char* bytes, unsigned int length) {
  return std::fwrite(bytes, 1, length, static_cast<FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                           : CAIRO_STATUS_WRITE_ERROR;
}

// The words of the module's messages (the viewer says them for the
// preview too), with the reason: an error number as File_Error_Text words
// it, which knows the host's own numbers (a pipe at the name, say) that
// strerror calls unknown, or what the drawing library says.
static void Warn_Pdf_Not_Written(OLIViewDoc* doc, const char* pdf_path, const char* why) {
  OLIView_Warn(doc, 0, "Das PDF %s kann nicht geschrieben werden (%s).", pdf_path, why);
}

// The PDF is written under a temporary name beside it and renamed only
// whole: a link at its name is replaced, never written through.
int OLIView_Write_PDF(OLIViewDoc* doc, const char* pdf_path, OLIViewResult* result) {
  FILE* file = Open_Replacing_File(pdf_path);
  if (!file) {
    const int error = errno;
    Warn_Pdf_Not_Written(doc, pdf_path, File_Error_Text(error));
    errno = error;
    return 0;
  }
  OVLayout L;
  Start(&L, doc, result);
  cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Put_Pdf_Bytes, file, OLIV_PAGE_WIDTH * kPointsPerCm,
                                                             OLIV_PAGE_HEIGHT * kPointsPerCm);
  cairo_status_t drawn = cairo_surface_status(pdf);
  cairo_status_t written = drawn;
  if (drawn == CAIRO_STATUS_SUCCESS) {
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "oliview");
    L.pdf = pdf;
    L.canvas.cr = cairo_create(pdf);
    cairo_scale(L.canvas.cr, kPointsPerCm, kPointsPerCm);
    Run(&L);
    std::vector<int> ids;
    for (const OLIViewOutlineEntry& e : result->outline) {
      const int parent = e.parent >= 0 ? ids[e.parent] : CAIRO_PDF_OUTLINE_ROOT;
      ids.push_back(cairo_pdf_surface_add_outline(
          pdf, parent, e.title.c_str(), Outline_Link(e).c_str(),
          e.node ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0)));
    }
    drawn = cairo_status(L.canvas.cr);
    cairo_destroy(L.canvas.cr);
    cairo_surface_finish(pdf);
    written = cairo_surface_status(pdf);
  }
  cairo_surface_destroy(pdf);
  int error = 0;
  if (drawn == CAIRO_STATUS_SUCCESS && written == CAIRO_STATUS_SUCCESS) {
    error = Finish_Replacing_File(file);
  } else if (std::ferror(file)) {
    error = Finish_Replacing_File(file);  // the write's own reason; nothing is renamed
  } else {
    Abandon_Replacing_File(file);
    error = drawn == CAIRO_STATUS_NO_MEMORY || written == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO;
  }
  if (error) {
    Warn_Pdf_Not_Written(doc, pdf_path,
                         drawn != CAIRO_STATUS_SUCCESS     ? cairo_status_to_string(drawn)
                         : written != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(written)
                                                           : File_Error_Text(error));
    errno = error;
    return 0;
  }
  return 1;
}

int OLIView_Write_PNG(OLIViewDoc* doc, const char* folder, double dpi, OLIViewResult* result) {
  if (!(dpi >= 10 && dpi <= 1200)) {
    OLIView_Warn(doc, 0, "resolution %g dpi out of range (10 to 1200)", dpi);
    return 0;
  }
  mkdir(folder, 0777);
  OVLayout L;
  Start(&L, doc, result);
  L.png_folder = folder;
  L.dpi = dpi;
  Run(&L);
  if (L.png_failed) {
    OLIView_Warn(doc, 0, "cannot write the pages into %s", folder);
    return 0;
  }
  return 1;
}

std::string OLIView_Page_Text(const OLIViewResult& result) {
  static const double kColumn = 0.2;  // cm per character of the text
  std::string out;
  std::vector<OLIViewTextItem> items = result.texts;
  std::stable_sort(items.begin(), items.end(),
                   [](const OLIViewTextItem& a, const OLIViewTextItem& b) {
                     if (a.page != b.page) return a.page < b.page;
                     return a.y < b.y;
                   });
  std::size_t i = 0;
  for (int page = 1; page <= result.pages; ++page) {
    if (page > 1) out += '\f';
    while (i < items.size() && items[i].page == page) {
      std::size_t j = i + 1;  // one line: baselines within 0.1 cm
      while (j < items.size() && items[j].page == page && items[j].y - items[i].y < 0.1) ++j;
      std::vector<OLIViewTextItem> line(items.begin() + static_cast<std::ptrdiff_t>(i),
                                        items.begin() + static_cast<std::ptrdiff_t>(j));
      std::stable_sort(line.begin(), line.end(),
                       [](const OLIViewTextItem& a, const OLIViewTextItem& b) { return a.x < b.x; });
      std::string text;
      double end = OLIV_TEXT_LEFT;
      for (std::size_t k = 0; k < line.size(); ++k) {
        const double gap = line[k].x - end;
        int blanks = static_cast<int>(std::lround(gap / kColumn));
        if (k > 0 && gap > 0.04 && blanks < 1) blanks = 1;
        if (blanks > 0) text.append(static_cast<std::size_t>(std::min(blanks, 200)), ' ');
        text += line[k].text;
        end = std::max(end, line[k].x_end);
      }
      out += text;
      out += '\n';
      i = j;
    }
  }
  return out;
}
