// Renderer of print lists: lays the items of a read print list out on A4
// pages as the rendering table (oliview_table.h) says, and draws them with
// cairo into a PDF (with the bookmark tree as its outline), into PNG files,
// or only into the readable text of each page.  Problems met while drawing
// (a missing symbol drawing, an unreadable picture) are warnings of the
// document; nothing in a print list can stop the renderer.
#pragma once

#include <string>
#include <vector>

#include "host/oliview_read.h"

// One entry of the outline: parent is the index of its node, -1 at the top.
struct OLIViewOutlineEntry {
  int parent;
  std::string title;  // UTF-8
  int page;           // from 1
  double y;           // cm below the top edge
  bool node;
};

// One text as placed: baseline y and x in cm on its page (from 1).
struct OLIViewTextItem {
  int page;
  double x, y, x_end;
  std::string text;  // UTF-8
};

struct OLIViewResult {
  int pages = 0;
  std::vector<OLIViewOutlineEntry> outline;
  std::vector<OLIViewTextItem> texts;
  // Set false before a PDF or PNG is written that nobody reads the text of:
  // a long proof has some 100000 texts, whose copies cost more memory than
  // the rest of its layout.
  bool keep_texts = true;
};

// Lays out without drawing.
void OLIView_Lay_Out(OLIViewDoc* doc, OLIViewResult* result);
// The PDF beside a print list: its path with ".pdf" in place of the file's
// extension (appended when the file name has none).
std::string OLIView_Pdf_Path(const std::string& print_list);
// Renders into a PDF file, put in place whole under its name (a link there
// is replaced, not written through): 1 written, 0 not (with a warning, errno
// then saying why, and an old file as it was).
int OLIView_Write_PDF(OLIViewDoc* doc, const char* pdf_path, OLIViewResult* result);
// Renders each page into FOLDER/page-001.png ... at the resolution, each
// put in place whole under its name (a link there is replaced, not written
// through): 1 written, 0 not (with a warning; a page not written stays as
// it was).
int OLIView_Write_PNG(OLIViewDoc* doc, const char* folder, double dpi, OLIViewResult* result);
// The readable text of the pages: lines in reading order, texts on one line
// set apart by blanks as on paper, a form feed between pages.
std::string OLIView_Page_Text(const OLIViewResult& result);
