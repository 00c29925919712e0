// Keyword-block files: the tolerant block reader, the column reader, the
// file-name dialog, the block writer and the circular-section sample file.
#include "itools/keyblock.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "host/cp850.h"
#include "host/hostread.h"
#include "host/hostwin.h"
#include "itools/strops.h"
#include "itools/textfile.h"

static const char separators[] = " ;";

// Says that the read of the file the dialog named failed (an errno value).
static void Say_Prompted_File_Unread(int error);

/* ---- reading ---- */

// A file written on the host is code page 850; one written by an editor on
// Linux is UTF-8.  A line is read as bytes, as many as its characters take
// in UTF-8, so that it keeps KEYWORD_LINE_MAX characters either way.
enum {
  UTF8_CHARACTER_BYTES = 3,  // a character of code page 850 in UTF-8, at most
  RAW_LINE_SIZE = KEYWORD_LINE_MAX * UTF8_CHARACTER_BYTES + 1,
};

// Whether the lines from the file's position to its end are UTF-8: every
// line well-formed and at least one with a letter beyond ASCII, as the
// position text is judged.  The position stays.
static bool Is_Utf8_From_Here(FILE* file) {
  const long start = std::ftell(file);
  if (start < 0) return false;
  char raw[RAW_LINE_SIZE];
  bool utf8 = false;
  for (;;) {
    const int n = Read_Line_Bounded(file, raw, sizeof raw) - 1;
    if (n == 0 && std::feof(file)) break;
    if (std::ferror(file)) break;  // no end: the block reader meets it again and stops there
    const cp850::TextBytes kind = cp850::Classify_Text_Bytes(raw, size_t(n), n == RAW_LINE_SIZE - 1);
    if (kind == cp850::TextBytes::Other) {
      utf8 = false;
      break;
    }
    utf8 = utf8 || kind == cp850::TextBytes::Utf8;
  }
  std::clearerr(file);
  return std::fseek(file, start, SEEK_SET) == 0 && utf8;
}

// Whether the token is a number with German thousands points before its
// decimal comma: sign, one to three digits, groups of a point and three
// digits, then the comma ("1.000,5", "-2.500.000,25").
static bool Has_Thousands_Points(const char* p, size_t length) {
  size_t i = length > 0 && (p[0] == '+' || p[0] == '-') ? 1 : 0;
  const size_t first = i;
  while (i < length && std::isdigit(static_cast<unsigned char>(p[i]))) ++i;
  if (i == first || i - first > 3 || i >= length || p[i] != '.') return false;
  while (i < length && p[i] == '.') {
    if (i + 3 >= length) return false;
    for (size_t k = 1; k <= 3; ++k)
      if (!std::isdigit(static_cast<unsigned char>(p[i + k]))) return false;
    i += 4;
  }
  return i < length && p[i] == ',';
}

// Converts one token whole, as the standard "%lf" converts a number, a ','
// taken for '.'; the thousands points of a number with a decimal comma are
// passed over ("1.000,5" is 1000.5).  0 when the token is no number or
// holds anything after its number: a number is never taken cut short
// ("1.000.5" is not 1).  Nor is a number taken that is not finite ("nan",
// "inf", "1e400") or whose magnitude lies above limit.
static int Convert_Token(const char* p, size_t length, double limit, double* value) {
  char token[KEYWORD_LINE_MAX + 1];
  if (length > KEYWORD_LINE_MAX) return 0;
  const bool thousands = Has_Thousands_Points(p, length);
  size_t n = 0;
  for (size_t i = 0; i < length; ++i) {
    if (thousands && p[i] == '.') continue;
    token[n++] = p[i] == ',' ? '.' : p[i];
  }
  token[n] = '\0';
  char* end = nullptr;
  const double v = std::strtod(token, &end);
  if (end == token || *end != '\0') return 0;
  if (!std::isfinite(v) || std::fabs(v) > limit) return 0;
  *value = v;
  return 1;
}

// Whether the text begins with a word that is a number as the block's
// values are read (any finite magnitude).
static bool Begins_With_Number(const char* text) {
  const size_t length = std::strcspn(text, separators);
  double value;
  return length > 0 && Convert_Token(text, length, DBL_MAX, &value);
}

int Read_Keyword_Block_Rows(FILE* file, double* values, int n, int stride, int capacity,
                            char* texts, int text_width, int key, int* row_count, int* rows_left,
                            KeywordRowNoted noted, void* context, double limit) {
  if (rows_left) *rows_left = 0;
  if (!file || n < 1 || n > KEYWORD_ROW_NUMBERS_MAX) return 0;
  if (n >= capacity || !values || stride < 0) {
    if (row_count) *row_count = 0;
    return 0;
  }
  if (text_width < 1) texts = nullptr;
  key &= 0xFF;
  Skip_Byte_Order_Mark(file);  // an editor that saved the file as UTF-8 put one first

  // Only texts (the rows' names, the lines refused) tell the code pages
  // apart: numbers and keys are ASCII in both.
  const bool utf8 = (texts || noted) && Is_Utf8_From_Here(file);
  int rows = 0, base = 0, column = 0, current_key = -1, left = 0;
  long line_number = 0;  // counted from where reading began
  long block_end = -1;  // after the last line of the wanted block seen so far
  char line[KEYWORD_LINE_MAX + 1];
  char raw[RAW_LINE_SIZE];  // a line of a UTF-8 file before its conversion
  double spare[KEYWORD_ROW_NUMBERS_MAX];  // the rows beyond capacity, only counted
  long row_line = 0;  // where the row being read begins, and that line's text
  char row_text[KEYWORD_LINE_MAX + 1] = "";
  bool full = false, stop = false, failed = false;
  while (!stop) {
    if (Read_Line_Bounded(file, utf8 ? raw : line, utf8 ? sizeof raw : sizeof line) <= 1 && std::feof(file)) break;
    if (utf8) Copy_String_Bounded(line, cp850::From_Utf8(raw).c_str(), sizeof line);
    ++line_number;
    if (std::ferror(file)) {  // no end of the file: the caller asks why (Host_Read_File_Error)
      failed = true;
      break;
    }
    if (line[0] == '#') {
      if (block_end >= 0) {  // the wanted block is over: the next read starts here
        std::fseek(file, block_end, SEEK_SET);
        break;
      }
      current_key = static_cast<unsigned char>(line[1]);
      continue;
    }
    if (current_key != key) continue;
    block_end = std::ftell(file);
    if (block_end < 0) block_end = 0;  // not seekable: still marks the block as seen
    for (const char* p = line; !stop;) {
      p += std::strspn(p, separators);
      if (!*p) break;
      const size_t length = std::strcspn(p, separators);
      if (!Convert_Token(p, length, limit, full ? &spare[column] : &values[base + column])) {
        if (!noted) {
          stop = true;  // a malformed number ends the block
          break;
        }
        // The row is refused whole, with what it had on earlier lines;
        // the next row begins on the next line.
        noted(context, line_number, line, KEYWORD_ROW_MALFORMED, -1);
        column = 0;
        break;
      }
      if (column == 0) {
        row_line = line_number;
        Copy_String_Bounded(row_text, line, sizeof row_text);
      }
      p += length;
      if (++column < n) continue;
      column = 0;
      if (texts) {
        p += std::strspn(p, separators);
        if (!full) {
          Copy_String_Bounded(texts + size_t(rows) * size_t(text_width), p, text_width);
          if (noted && Begins_With_Number(p)) noted(context, row_line, row_text, KEYWORD_ROW_NUMBER_TEXT, rows);
        }
        p += std::strlen(p);
      }
      if (full) {
        ++left;
        continue;
      }
      ++rows;
      base += stride;
      full = base + n > capacity || (rows + 1) * n > capacity;
      if (full && !rows_left) stop = true;
    }
  }
  // A row begun is no row: the block ended before its last number.
  if (noted && column > 0 && !failed) noted(context, row_line, row_text, KEYWORD_ROW_CUT_SHORT, -1);
  if (row_count) *row_count = rows;
  if (rows_left) *rows_left = left;
  return rows > 0 ? 1 : 0;
}

int Read_Keyword_Block_Columns(FILE* file, double* first, double* second, double* third,
                               int columns, int* row_count, int max_rows, int key) {
  static double staging[KEYWORD_STAGING_SIZE];
  if (!file || columns < 1 || columns > 3) return 0;
  long capacity = long(columns) * (max_rows < 0 ? 0 : max_rows);
  if (capacity > KEYWORD_STAGING_SIZE) capacity = KEYWORD_STAGING_SIZE;
  int rows = 0;
  const int result = Read_Keyword_Block_Rows(file, staging, columns, columns, int(capacity),
                                             nullptr, 0, key, &rows);
  double* targets[3] = {first, second, third};
  for (int c = 0; c < columns; ++c)
    for (int r = 0; targets[c] && r < rows; ++r) targets[c][r] = staging[r * columns + c];
  if (row_count) *row_count = rows;
  return result;
}

static FILE* Open_Prompted(int write_flag, bool* chosen);

int Read_Prompted_Keyword_Block(double* values, int* row_count, int n, int stride, int max_rows,
                                char* texts, int text_width, int key, int* rows_left,
                                KeywordRowNoted noted, void* context, double limit) {
  if (rows_left) *rows_left = 0;
  bool chosen = false;
  FILE* file = Open_Prompted(0, &chosen);
  if (!file) return chosen ? -1 : 1;
  long capacity = long(n) * (max_rows < 0 ? 0 : max_rows);
  if (capacity > INT_MAX) capacity = INT_MAX;
  const int result =
      Read_Keyword_Block_Rows(file, values, n, stride, int(capacity), texts, text_width, key,
                              row_count, rows_left, noted, context, limit);
  // A read that failed is no end of the file: the rows before it are not
  // the block, and a row after it may be the failed bytes read again.
  const int error = Host_Read_File_Error(file);
  std::fclose(file);
  if (!error) return result;
  Say_Prompted_File_Unread(error);
  if (row_count) *row_count = 0;
  if (rows_left) *rows_left = 0;
  return -1;
}

const char* Read_Line_Trimmed(FILE* file, int max_length) {
  static char buffer[KEYWORD_LINE_MAX + 1];
  if (max_length > KEYWORD_LINE_MAX) max_length = KEYWORD_LINE_MAX;
  int n = 0;
  while (file && n < max_length) {
    const int c = std::getc(file);
    if (c == EOF || c == '\n') break;
    buffer[n++] = static_cast<char>(c);
  }
  while (n > 0 && (buffer[n - 1] == ' ' || buffer[n - 1] == '\r')) --n;  // CRLF files too
  buffer[n] = '\0';
  return buffer;
}

/* ---- the file-name dialog ---- */

// Layout of the sheet, relative to its top-left corner.
enum {
  SHEET_WIDTH = 430, SHEET_HEIGHT = 123,
  FIELD_X0 = 12, FIELD_Y0 = 50, FIELD_X1 = 384, FIELD_Y1 = 70,
  FIELD_CHARACTERS = 45,  // shown at once; the field scrolls up to the whole name
  EXPLORER_X = 392, EXPLORER_Y = 48,
  BUTTON_Y = 88, CANCEL_X = 12, OK_X = 386,
};
// Codes of the sheet's elements.
enum { CODE_CANCEL = 1, CODE_OK = 2, CODE_EXPLORER = 3, CODE_FIELD = 4 };

static const char explorer_bitmap[] = "expl_but.bmp";

static char prompted_name[PROMPTED_NAME_SIZE];   // the last entered name
static char chooser_folder[PROMPTED_NAME_SIZE];  // of the last chosen file
static char chosen_name[PROMPTED_NAME_SIZE];
static int sheet_x = -1, sheet_y = -1;  // where the user left the sheet; -1: centre it

static void Say_Prompted_File_Unread(int error) {
  char message[PROMPTED_NAME_SIZE + 120];
  std::snprintf(message, sizeof message, "Die Datei: %s %s; es wird nichts übernommen."_cp, prompted_name,
                Host_Read_Failure_Text(error));
  PrintMessage(message);
}

static void Draw_Name_Field(int x0, int y0) {
  const int fx0 = x0 + FIELD_X0, fy0 = y0 + FIELD_Y0, fx1 = x0 + FIELD_X1, fy1 = y0 + FIELD_Y1;
  pxFgc(WHITE_CI);
  pxRect(fx0, fy0, fx1, fy1);
  Draw_Funny_Area_to_PS(2, fx0, fy0, fx1, fy1, 0);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(fx0 + 2, fy0 + 2, fx1 - 2, fy1 - 2);
  Pop_RFont(0);
  pxFgc(BLACK_CI);
  pxText(fx0 + 4, fy1 - 6, prompted_name, -1);
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
}

// The explorer button shows the bitmap, taken from the screen.
static void Add_Explorer_Button(int x0, int y0) {
  int w = 24, h = 18;
  Host_Bitmap_Size(explorer_bitmap, &w, &h);
  const JOVRaster face = {w, h, nullptr, nullptr, 0};
  const int x = x0 + EXPLORER_X, y = y0 + EXPLORER_Y;
  const int button = Add_Single_Button_to_PS(x, y, 1, CODE_EXPLORER, 0, &face, nullptr);
  pxFgc(BUTTON_CI);
  pxRect(x, y, x + w + 3, y + h + 3);
  pxDrawTransparentDIB(explorer_bitmap, x + 2, y + 2, x + w + 1, y + h + 1, 201, 0, 255, 0, 255);
  Snap_Colored_Layout_of_Single_Button(button);
}

static void Choose_File(int write_flag) {
  Copy_String_Bounded(chosen_name, prompted_name, sizeof chosen_name);
  InitJOVGetFileNameEx("Dateiname", chooser_folder[0] ? chooser_folder : "/",
                       "alle Dateien (*.*)", chosen_name, sizeof chosen_name,
                       write_flag ? FILE_CHOOSER_WRITE_MODE : FILE_CHOOSER_READ_MODE);
  if (!JOVGetFileNameEx()) return;
  Copy_String_Bounded(prompted_name, chosen_name, sizeof prompted_name);
  Copy_String_Bounded(chooser_folder, chosen_name, sizeof chooser_folder);
  char* slash = std::strrchr(chooser_folder, '/');
  if (slash)
    slash[slash == chooser_folder ? 1 : 0] = '\0';  // the root keeps its slash
  else
    chooser_folder[0] = '\0';
}

// Runs the sheet until OK or cancel; 1 for OK.
static int Ask_File_Name(int write_flag) {
  char title[64];
  std::snprintf(title, sizeof title, "%s%s", "DATEI ÖFFNEN ZUM "_cp,
                write_flag ? "SCHREIBEN" : "LESEN");
  if (sheet_x < 0) {
    sheet_x = (NPIXEL_X - SHEET_WIDTH) / 2;
    sheet_y = (NPIXEL_Y - SHEET_HEIGHT) / 2;
  }
  const int x0 = sheet_x, y0 = sheet_y;
  int dx = 0, dy = 0;
  Define_Prop_Sheet(x0, y0, x0 + SHEET_WIDTH - 1, y0 + SHEET_HEIGHT - 1, 1, 1, title, 0, 0);
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_OK_Button(CODE_OK);
  Set_Windows_Break_Button(CODE_CANCEL);
  pxFgc(BLACK_CI);
  Draw_Funny_Text_to_PS(x0 + FIELD_X0, y0 + 42,
                        "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 0x1000, 0);
  Draw_Name_Field(x0, y0);
  Add_Escape_Area_to_PS(x0 + FIELD_X0, y0 + FIELD_Y0, x0 + FIELD_X1, y0 + FIELD_Y1, 1, CODE_FIELD);
  Add_Explorer_Button(x0, y0);
  Add_Single_Button_to_PS(x0 + CANCEL_X, y0 + BUTTON_Y, 1, CODE_CANCEL, 0, SYMBOLIC_BREAK_RASTER,
                          nullptr);
  Add_Single_Button_to_PS(x0 + OK_X, y0 + BUTTON_Y, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, nullptr);
  Activate_Prop_Sheet();
  int answer = -1;
  while (answer < 0) {
    switch (Edit_Prop_Sheet()) {
      case CODE_OK: answer = 1; break;
      case CODE_FIELD:
        Set_Short_Edit_Text_Scrollmode(PROMPTED_NAME_SIZE - 1);
        Short_Edit_Text(x0 + dx + FIELD_X0 + 2, y0 + dy + FIELD_Y0 + 2, prompted_name,
                        FIELD_CHARACTERS, 0);
        Draw_Name_Field(x0 + dx, y0 + dy);
        if (LAST_SHEET_EDIT_KEY == 13) {
          answer = 1;  // Enter in the field confirms
        } else if (LAST_SHEET_EDIT_KEY == 0 && M_LEFT && !Host_Events_Exhausted()) {
          // A press outside the field ended the editing; it was meant for
          // what it hit (OK, cancel, the explorer button), so the sheet
          // takes it as its own, and its release, next.
          Host_Push_Front_Mouse_Button(1, 1, M_XPOS, M_YPOS);
        }
        break;
      case CODE_EXPLORER:
        Choose_File(write_flag);
        Draw_Name_Field(x0 + dx, y0 + dy);
        break;
      default: answer = 0; break;  // cancel, Esc, the close button
    }
  }
  Undefine_Prop_Sheet();
  sheet_x = x0 + dx;
  sheet_y = y0 + dy;
  return answer;
}

// The name typed with a leading "~" (alone or before '/') as the home
// folder, as a terminal takes it.
static std::string Home_Expanded(const char* name) {
  if (name[0] != '~' || (name[1] != '\0' && name[1] != '/')) return name;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  return home && *home ? std::string(home) + (name + 1) : std::string(name);
}

// The dialog and the open; *chosen tells a name given from a cancel.
static FILE* Open_Prompted(int write_flag, bool* chosen) {
  *chosen = false;
  if (!Ask_File_Name(write_flag)) return nullptr;
  *chosen = true;
  prompted_name[Trimmed_Length(prompted_name)] = '\0';
  const std::string path = Home_Expanded(prompted_name);
  // A file to read must be a regular one: a pipe would block the open, a
  // device such as /dev/zero would feed the reader without end.
  int error = 0;
  FILE* file = write_flag ? std::fopen(path.c_str(), "w") : Host_Open_Regular_File(path.c_str(), &error);
  if (!file) {
    std::string message = "Die Datei: " + path;
    if (write_flag)
      message += " kann nicht geöffnet werden."_cp;
    else  // a name that is not there is not there, not a file of a wrong format
      message += std::string(" ") + Host_Read_Error_Text(error) + (error < 0 ? "; sie wird nicht gelesen." : ".");
    PrintMessage(message.c_str());
  }
  return file;
}

FILE* Open_Prompted_File(int write_flag) {
  bool chosen = false;
  return Open_Prompted(write_flag, &chosen);
}

void Report_Reading_Unavailable(void) { PrintMessage("Lesen z.Zt. nicht möglich"_cp); }

/* ---- writing ---- */

int Write_Keyword_Block(FILE* file, const double* first, const double* second,
                        const double* third, int columns, int rows, const char* key) {
  if (!file || columns < 1 || columns > 3) return 0;
  const double* sources[3] = {first, second, third};
  std::fprintf(file, "#%s\n", key ? key : "");
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) std::fprintf(file, " %f", sources[c] ? sources[c][r] : 0.0);
    std::fputc('\n', file);
  }
  std::fputc('\n', file);
  return std::ferror(file) ? 0 : 1;
}

// Letters of the two comment lines that the sample file has always carried
// in code page 1252.
static const char CP1252_SMALL_O_UMLAUT = '\xF6';
static const char CP1252_SMALL_A_UMLAUT = '\xE4';

static void Write_Circle(FILE* file, const char* heading, double radius, int points) {
  const double step = 2 * std::numbers::pi / points;
  std::fprintf(file, "%s\n", heading);
  for (int k = 0; k < points; ++k)
    std::fprintf(file, " %f %f\n", radius * std::cos(k * step), radius * std::sin(k * step));
  std::fputc('\n', file);
}

int Write_Circle_Section_Keyword_File(double outer_radius, double hole_radius, double outer_cover,
                                      double inner_cover, int line_flag, int points) {
  FILE* file = Open_Prompted_File(1);
  if (!file) return 0;
  if (points < 1) points = 32;
  std::fprintf(file,
               "#Kommentar\n"
               " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am "
               "Anfang einer Zeile\n"
               " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
               " In den folgenden Zeilen k%cnnen bis zu 6 verschiedene Argumente folgen, die "
               "mittels eines Leerzeichens,\n"
               " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n%cchsten "
               "Steuerwort gelesen.\n"
               "\n",
               CP1252_SMALL_O_UMLAUT, CP1252_SMALL_A_UMLAUT);
  Write_Circle(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)", outer_radius, points);
  Write_Circle(file,
               line_flag ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)"
                         : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)",
               outer_radius - outer_cover, points);
  if (hole_radius > 0.01) {
    Write_Circle(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)", hole_radius,
                 points);
    Write_Circle(file,
                 line_flag ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)"
                           : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)",
                 hole_radius + inner_cover, points);
  }
  const bool failed = std::ferror(file) != 0;
  return std::fclose(file) == 0 && !failed ? 1 : 0;  // a lost write is not reported as done
}
