// Reader of print lists for the viewer: turns the file into a flat list of
// items (page breaks, the contents line, paragraph beginnings, text lines
// and ends, tables, figures and layout directives) in the order of the file.
// The reader trusts nothing: every count is checked before it is used, an
// unknown record or a damaged block is skipped with a warning (one line on
// standard error, or to the sink set here) and reading goes on with the next
// block.  Texts stay code page 850.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct OLITable;

struct OLIViewTab {
  int unit;
  double position;
};

// The format of one paragraph, as its header gives it.
struct OLIViewPara {
  unsigned flags = 0;
  int style = 4;
  int space_unit = 2;
  double space = 0;  // before the paragraph
  int indent_unit = 2;
  double indent = 0;
  int indent2_unit = 2;
  double indent2 = 0;
  int tab_kind = 0;  // 0 no stops, 1 a list of stops, 2 a regular interval
  std::vector<OLIViewTab> tabs;  // the list, or one entry holding the interval
  double line_factor = 1;
  int space2_unit = 2;
  double space2 = 0;
};

// One drawing record of a figure.
struct OLIViewRecord {
  int code = 0;
  std::vector<double> numbers;
  std::string text;                // framed text, drawing name or word
  std::vector<unsigned char> data; // embedded picture bytes
  bool embedded = false;
  int line = 0;
};

struct OLIViewGraphic {
  std::string titles[6];  // three heading lines, three footer lines
  bool title_present[6] = {false, false, false, false, false, false};
  int flags = 0;  // of a "-999 FLAGS" header
  int mode = -1;
  double window[4] = {0, 0, 0, 0};  // x1 x2 y1 y2, cm
  std::vector<OLIViewRecord> records;
};

struct OLIViewDirective {
  std::string name;  // after "#OLI_"
  std::vector<double> numbers;
  std::string text;
  bool has_text = false;
};

enum OLIViewKind {
  OV_PAGE_BREAK,
  OV_CONTENTS,     // text: the contents line
  OV_PARA_BEGIN,   // para
  OV_TEXT_LINE,    // text
  OV_PARA_END,     // close_flags, close_space (cm, already converted)
  OV_TABLE,        // table
  OV_GRAPHIC,      // graphic
  OV_DIRECTIVE,    // directive
  OV_STRAY_TEXT,   // text outside any block
};

struct OLIViewItem {
  OLIViewKind kind = OV_PAGE_BREAK;
  int line = 0;
  std::string text;
  OLIViewPara para;
  unsigned close_flags = 0;
  double close_space = 0;
  std::shared_ptr<OLITable> table;
  std::shared_ptr<OLIViewGraphic> graphic;
  OLIViewDirective directive;
};

struct OVPictureCache;  // the decoded pictures of a document (oliview_picture.cpp)

struct OLIViewDoc {
  std::string name;    // for warnings
  std::string folder;  // of the file, for pictures named by a relative path
  std::vector<OLIViewItem> items;
  int warnings = 0;
  // Why the file was not read: an errno value or a HOST_READ_* value
  // (host/hostread.h); 0 when it was.
  int read_error = 0;
  bool quiet = false;  // warnings are neither counted nor shown (a measuring pass)
  bool end_said = false;  // a symbol drawing's read cut short by the end of the program was said
  // Each distinct picture is decoded once however often it is referenced,
  // and only the copies it keeps (at most OLIV_MAX_KEPT_PICTURE_PIXELS each,
  // OLIV_MAX_KEPT_PICTURES_PIXELS together) stay until the document goes.
  std::shared_ptr<OVPictureCache> pictures;
  int pictures_decoded = 0;
  long long picture_pixels_kept = 0;
};

// Reads a print list: 1 read (possibly with warnings), 0 when the file
// cannot be read, is no regular file or is larger than 256 MB (with a
// warning, and doc->read_error saying why).
int OLIView_Read_File(const char* path, OLIViewDoc* doc);
// The same for bytes in memory; name is used in warnings.
int OLIView_Read_Buffer(const char* data, std::size_t size, const char* name, OLIViewDoc* doc);
// Reads a symbol drawing: "#OCM", the window line "x1 x2 y1 y2" (cm) and
// drawing records as in a figure, up to "-1".  Null when unreadable (a
// missing file without a warning, a damaged one with); *read_error (when
// given) then why the file was not read (as OLIViewDoc's read_error: EINTR
// when the end of the program cut the read short), else 0.
std::shared_ptr<OLIViewGraphic> OLIView_Read_Symbol(const char* path, int* read_error = nullptr);

// Where warnings go: one UTF-8 line each; null restores standard error.
typedef void (*OLIViewWarningSink)(const char* line);
void OLIView_Set_Warning_Sink(OLIViewWarningSink sink);
// A warning about the document (counted in doc->warnings); at most 100 a
// document reach the sink.  The text is code page 850.
void OLIView_Warn(OLIViewDoc* doc, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
