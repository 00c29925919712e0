// What the viewer's layout (oliview_render.cpp) and its laying out of
// tables (oliview_render_tables.cpp) share: the state of a layout pass, the
// steps from page to page and the text lines between the margins.  No
// other file includes it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/oliview_intern.h"
#include "host/oliview_table.h"

struct OLITable;

// Lengths closer than this (cm) are the same.
inline constexpr double kEps = 1e-6;

// A writing position kept in one of the ten slots.
struct OVSlot {
  bool used = false;
  int page = 0;
  double y = 0;
};

// A bookmark that waits for the next thing placed (its kind as the
// directive says it).
struct OVBookmark {
  int kind;
  std::string title;
};

// One pass of the layout over a document, with its target.
struct OVLayout {
  OLIViewDoc* doc = nullptr;
  OLIViewResult* out = nullptr;
  OVCanvas canvas = {nullptr, nullptr, 0, nullptr, nullptr, nullptr};
  std::unique_ptr<OVPageText, void (*)(OVPageText*)> page_text{OV_New_Page_Text(), OV_Free_Page_Text};
  cairo_surface_t* pdf = nullptr;      // PDF target
  std::string png_folder;              // PNG target
  double dpi = 0;
  cairo_surface_t* png = nullptr;
  int total_pages = 0;                 // from the first pass; 0 in it
  bool stopped = false;                // too many pages
  bool png_failed = false;
  // the page
  int page = 0;
  bool page_open = false;
  bool page_empty = true;
  double y = OLIV_BODY_TOP;
  double lowest = OLIV_BODY_TOP;
  std::string page_contents;
  // layout state of the print list
  double left = 0, right = 0;
  std::vector<std::pair<double, double>> margin_stack;
  OVSlot slots[10];
  unsigned flags = OLIV_FLAGS_AT_START;
  std::string contents, module_title;
  bool expect_title = false;
  double contents_y = 0;
  double pending_space = 0;
  bool heading_next = false;  // a bookmark announced a heading
  // bookmarks
  std::vector<OVBookmark> pending;
  std::vector<int> open_nodes;  // outline index of each open node, -1 for one without a title
  bool after_heading_figure = false;
  int heading_page = 0;
  double heading_y = 0;
};

/* ---- pages (oliview_render.cpp) ---- */

// Opens the next page, or stops the layout past the most pages.
void OV_Open_Page(OVLayout* L);
// Ends the open page: its head, its texts, and the page to the target.
void OV_Finish_Page(OVLayout* L);
// Room for h cm below the writing position, on a new page when needed.
void OV_Need(OVLayout* L, double h);
// Something is placed at the writing position.
void OV_Anchor(OVLayout* L);
// Drawn down to bottom: the lowest point of the page so far.
void OV_Reached(OVLayout* L, double bottom);
// The room below a table or a figure, which the writers' moves take back.
void OV_Block_Foot(OVLayout* L);

/* ---- text lines (oliview_render.cpp) ---- */

// The baseline of a line of height h below y: the capitals in the middle.
double OV_Baseline(double y, double h, double em);
// One placed line of text: frames, words, lines; the baseline in the middle
// of the line unless one is given.
void OV_Draw_Line(OVLayout* L, const OVFont& font, const std::vector<OVPlaced>& line,
                  double x0, double x1, double h, double baseline = -1);
// Splits a text line into the lines it takes between the margins.
std::vector<std::vector<OVPlaced>> OV_Wrap(const OLIViewPara& para, const OVFont& font,
                                           const std::vector<OVPiece>& pieces, double x0,
                                           double x1, double indent2);
// The font of a paragraph's style, made bold when asked.
OVFont OV_Para_Font(const OLIViewPara& para, bool bold);
// The edges of paragraph text: the left edge with the indent, the right one.
void OV_Para_Edges(const OVLayout* L, const OLIViewPara& para, double* x0, double* x1);
// Lays out one text line of a paragraph, wrapped, at the writing position.
void OV_Lay_Text_Line(OVLayout* L, const OLIViewPara& para, OVTextState* state,
                      const std::string& text, int line_no, bool bold = false);

/* ---- tables (oliview_render_tables.cpp) ---- */

// Lays out a table block: its headings, then its rows.
void OV_Lay_Table(OVLayout* L, const OLITable* t);
