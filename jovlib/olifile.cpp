// The print list of the component: header, close, position title, module
// codes, table cells and the symbol graphic.
#include "jovlib/olifile.h"

#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "host/hostsvc.h"
#include "itools/ioliwrt.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/toolsfile.h"
#include "itools/versbackup.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/progversion.h"
#include "jovlib/utilisation.h"

enum {
  APPLICATION_NUMBER = 170,
  POSITION_NUMBER_MAX = 6,
  POSITION_TITLE_MAX = 50,
  FIRST_LINE_SIZE = 101,   // 100 characters
  NUMBER_LINE_SIZE = 11,   // 10 characters
  FOLDER_SIZE = BASE_PATH_MAX + 1,
};

/* ---- module codes ---- */

static void Write_Code(char* code, const char* ours) {
  if (!code) return;
  const bool known = CurOb_Application_Number() == APPLICATION_NUMBER;
  std::memcpy(code, known ? ours : "??", 2);
  code[2] = '\0';
}

void Get_Module_Code(char* code) { Write_Code(code, "YJ"); }
void Get_Module_Number_Code(char* code) { Write_Code(code, "20"); }

// The other group's tables are not part of this module.
void Get_Group_Letter_Code(char* code) {
  if (code) std::memcpy(code, "??", 3);
}

void Get_Group_Number_Code(char* code) {
  if (code) std::memcpy(code, "??", 3);
}

/* ---- opening and closing ---- */

static void Write_Contents_Line(OLIFile* file, const char* number, const char* title) {
  std::string line;
  if (*number) {
    line = std::string(" POS. ") + number;
    if (*title) line += std::string(": ") + title;
  } else if (*title) {
    line = std::string(" ") + title;
  }
  OLI_Print(file, "#CONTENTS\n%s\n", line.c_str());
}

// The module title beside the contents line, from 13 cm on.
static void Write_Module_Title(OLIFile* file) {
  char number_code[3];
  Get_Module_Number_Code(number_code);
  const std::string folder = std::string("9Z-AR3") + number_code;
  const char* version = Read_Program_Version(folder.c_str());
  if (!version) return;
  std::string title = version;
  char module_code[3];
  Get_Module_Code(module_code);
  for (size_t i = 6; i < 8 && i < title.size(); ++i) title[i] = module_code[i - 6];

  OLI_storeYPosition(file, 1);
  OLI_setMarginsCM(file, 1, 13.0f, 0.0f);
  OLI_Print(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n"_cp, title.c_str());
  OLI_restoreYPosition(file, 1);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
}

OLIFile* Open_OLI_File(const char* number, const char* title, int first, double space_cm,
                       int no_numbers) {
  return Open_OLI_File_Named(Module_File_Context.print_list_name, number, title, first, space_cm, no_numbers);
}

OLIFile* Open_OLI_File_Named(const char* suffix, const char* number, const char* title, int first,
                             double space_cm, int no_numbers) {
  OLIFile* file = Open_Replacing_Base_File(suffix);
  if (!file) return nullptr;
  Init_OLI_Heading_Numbers(0, 0, no_numbers ? 3 : 1);
  Set_OLI_Heading_Depth(6);
  Set_OLI_Bookmark_Depth(1);
  Reset_OLI_Margins();
  if (first == 0) OLI_Print(file, "#NEWPAGE\n");
  // A block left open by an earlier print list is dropped, not closed into
  // this file.
  End_OLI_Text(nullptr);
  Reset_OLI_Para_Format();
  OLI_reserveSpaceCM(file, static_cast<float>(space_cm));
  Write_Contents_Line(file, number ? number : "", title ? title : "");
  Write_Module_Title(file);
  return file;
}

OLIFile* Open_OLI_File_Simple(const char* number, const char* title, int first) {
  OLIFile* file = Open_Replacing_Base_File(Module_File_Context.print_list_name);
  if (!file) return nullptr;
  if (first == 0) OLI_Print(file, "#NEWPAGE\n");
  OLI_setFlags(file, 896);
  OLI_setLayout(file, 4115);
  OLI_Print(file, "#CONTENTS\n POS. %s: %s\n", number ? number : "", title ? title : "");
  return file;
}

int Close_OLI_File(OLIFile* file) {
  if (!file) return 0;
  End_OLI_Text(file);
  const int error = Close_Written_File(file);
  if (!error) return 0;
  errno = error;
  return EOF;
}

/* ---- position title ---- */

// A position text written on the host is code page 850; one written by an
// editor on Linux is UTF-8.  The lines are read as bytes, bounded so that
// each keeps as many characters in UTF-8 as the reader takes; the file is
// taken as UTF-8 when its lines are UTF-8 with a byte above 0x7F among
// them, and then converted, so that the fields hold code page 850 either
// way.  The cuts to the field lengths come after the conversion: they count
// characters, not bytes.
enum {
  UTF8_CHARACTER_BYTES = 3,  // a character of code page 850 in UTF-8, at most
  RAW_LINE_SIZE = (FIRST_LINE_SIZE - 1) * UTF8_CHARACTER_BYTES + 1,
  POSITION_LINES = 3,
};

struct PositionLine {
  char bytes[RAW_LINE_SIZE];
  size_t length;
  bool cut;  // filled its bound: the end of a UTF-8 sequence may be missing
};

// One line without its line end, cut to the bytes of `characters`
// characters in UTF-8 (the rest of the line is passed over); false at the
// end of the file.  Nothing stored with the end of the file reached means
// there was no line left.
static bool Read_Position_Line(FILE* file, PositionLine* line, int characters) {
  const int size = characters * UTF8_CHARACTER_BYTES + 1;
  assert(size <= RAW_LINE_SIZE);
  if (Read_Line_Bounded(file, line->bytes, size) == 1 && std::feof(file)) return false;
  line->length = std::strlen(line->bytes);
  line->cut = line->length == size_t(size - 1);
  return true;
}

static bool Is_Utf8_File(const PositionLine* lines, int count) {
  bool utf8 = false;
  for (int i = 0; i < count; ++i) {
    const cp850::TextBytes kind = cp850::Classify_Text_Bytes(lines[i].bytes, lines[i].length, lines[i].cut);
    if (kind == cp850::TextBytes::Other) return false;
    utf8 = utf8 || kind == cp850::TextBytes::Utf8;
  }
  return utf8;
}

// The line in code page 850, cut to `characters` characters.
static std::string Position_Line_Text(const PositionLine* line, bool utf8, int characters) {
  std::string text = utf8 ? cp850::From_Utf8(line->bytes) : std::string(line->bytes, line->length);
  if (text.size() > size_t(characters)) text.resize(size_t(characters));
  return text;
}

int Read_Position_File(const char* path) {
  char* number = Module_File_Context.position_number;
  char* title = Module_File_Context.position_title;
  number[0] = title[0] = '\0';
  Module_File_Context.position_text_missing = false;
  if (!path) return 1;
  // Only a regular file is read: a pipe would block the open, a device
  // such as /dev/zero would feed the reader without end.
  int error = 0;
  FILE* file = Host_Open_Regular_File(path, &error);
  // The message names the path and, of a link, its target.
  char line[2 * PATH_MAX + 400];
  if (!file) {
    // A missing text is no fault: the proof's hints say that its head has
    // no position.  Only a name that is not there at all is missing; a link
    // whose target is gone is not, and is said as what it is.
    const int refusal = Host_Read_Refusal(path, error);
    if (refusal == 0) {
      Module_File_Context.position_text_missing = true;
      return 1;
    }
    Host_Format_File_Not_Read(line, sizeof line, "Der Positionstext", path, refusal, 0, "er wird nicht gelesen.");
    Host_Message_Line(line);
    return 1;
  }
  static const int characters[POSITION_LINES] = {FIRST_LINE_SIZE - 1, NUMBER_LINE_SIZE - 1, FIRST_LINE_SIZE - 1};
  PositionLine lines[POSITION_LINES];
  int count = 0;
  // The byte order mark that some editors begin a UTF-8 file with is taken
  // off before the first line, so that it costs the line none of its letters.
  Skip_Byte_Order_Mark(file);
  while (count < POSITION_LINES && Read_Position_Line(file, &lines[count], characters[count])) ++count;
  // A read that failed leaves lines that are not the file's (the free
  // first line taken for "number:title"), and a seek that failed the byte
  // order mark in the first: none of them is used.
  const int failed = Host_Read_File_Error(file);
  std::fclose(file);
  if (failed) {
    std::snprintf(line, sizeof line, "Der Positionstext %s kann nicht gelesen werden (%s); Positionsnummer und "
                  "Titel bleiben leer.", path, File_Error_Text(failed));
    Host_Message_Line(line);
    return 1;
  }
  if (count == 0) return 1;
  const bool utf8 = Is_Utf8_File(lines, count);
  std::string text[POSITION_LINES];
  for (int i = 0; i < count; ++i) text[i] = Position_Line_Text(&lines[i], utf8, characters[i]);
  if (count > 1) {
    Copy_String_Bounded(number, text[1].c_str(), POSITION_NUMBER_MAX + 1);
    if (count < 3) return 1;  // the number stays
    Copy_String_Bounded(title, text[2].c_str(), POSITION_TITLE_MAX + 1);
    return 0;
  }
  const size_t colon = text[0].find(':');
  if (colon != std::string::npos) Copy_String_Bounded(title, text[0].c_str() + colon + 1, POSITION_TITLE_MAX + 1);
  Copy_String_Bounded(number, text[0].substr(0, colon).c_str(), POSITION_NUMBER_MAX + 1);
  return 0;
}

int Read_Position_Title(const char* base) {
  if (!base) return 1;
  char path[FOLDER_SIZE];
  if (!Compose_Short_Base_Path(path, base, Module_File_Context.text_file_name, sizeof path)) {
    Module_File_Context.position_number[0] = Module_File_Context.position_title[0] = '\0';
    return 1;
  }
  return Read_Position_File(path);
}

/* ---- files ---- */

const char* Get_File_Folder(const char* path) {
  static char folder[FOLDER_SIZE];
  folder[0] = '\0';
  if (!path) return folder;
  std::string full = path;
  if (full.empty() || full[0] != '/') {
    char cwd[FOLDER_SIZE];
    if (getcwd(cwd, sizeof cwd)) full = std::string(cwd) + "/" + full;
  }
  const size_t slash = full.rfind('/');
  if (slash != std::string::npos && slash + 1 < sizeof folder) {
    std::memcpy(folder, full.data(), slash + 1);
    folder[slash + 1] = '\0';
  }
  return folder;
}

int Copy_Text_File(const char* source, const char* target) {
  return Copy_Text_File_Bytes(target, source);
}

/* ---- symbol graphic and cells ---- */

void Write_OLI_Symbol_Graphic(OLIFile* file, const char* name, double width, double height) {
  if (!file || !name || !*name || width < 1.0 || height < 0.5) return;
  Fprintf_If_Open(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Fprintf_If_Open(file, "0 %lf 0 %lf\n", width, height);
  Fprintf_If_Open(file, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
  Fprintf_If_Open(file, "-1\n");
}

int Write_OLI_Cell(OLIFile* file, int index, int per_line, const char* text) {
  if (!file || !text || !*text) return index;
  if (per_line <= 0) per_line = 3;
  if (index > 0) Write_OLI_Text(file, "%s", index % per_line ? ";  " : "\n");
  return Write_OLI_Text(file, "%s", text);
}

static bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// format holds one number conversion; underlined when marked.
static void Write_Number(OLIFile* file, const char* format, double value, bool underline) {
  if (underline) Fprintf_If_Open(file, "%s", "╬u"_cp);
  Fprintf_If_Open(file, format, value);
  if (underline) Fprintf_If_Open(file, "%s", "╬r"_cp);
}

// A utilisation cell (judged) shows the value as its verdict shows it, red
// when that lies above 1; one that cannot be determined reads "Fehler".
static void Write_Ratio_Cell(OLIFile* file, double governing, double value, const char* format,
                             const char* zero, bool judged) {
  if (!file) return;
  const UtilisationVerdict verdict = Judge_Utilisation(value);
  if (judged && verdict.side == UTILISATION_NOT_DETERMINABLE && governing >= -1.1) value = -1.0;
  if (governing < -1.1) {
    Fprintf_If_Open(file, " ");
    Fprintf_If_Open(file, format, value);
  } else if (value > 0.0001) {
    const bool red = judged && verdict.side == UTILISATION_ABOVE;
    Fprintf_If_Open(file, " %s", red ? Get_OLI_Red_On() : "");
    Write_Number(file, format, judged ? verdict.shown : value, Near(value, governing, 0.0001));
    if (red) Fprintf_If_Open(file, "%s", Get_OLI_Colour_Off());
  } else if (value > -0.0001) {
    Fprintf_If_Open(file, "%s", zero);
  } else {
    Fprintf_If_Open(file, "%s  Fehler%s", Get_OLI_Red_On(), Get_OLI_Colour_Off());
  }
}

void Write_OLI_Utilisation_Cell(OLIFile* file, double governing, double value) {
  Write_Ratio_Cell(file, governing, value, "%7.3lf", "   ---  ", true);
}

void Write_OLI_Value_Cell(OLIFile* file, double governing, double value) {
  Write_Ratio_Cell(file, governing, value, "%7.2lf", "    --- ", false);
}

void Write_OLI_Extreme_Cell(OLIFile* file, double minimum, double maximum, double value) {
  if (!file) return;
  Fprintf_If_Open(file, " ");
  Write_Number(file, "%8.2lf", value, Near(value, minimum, 0.001) || Near(value, maximum, 0.001));
}

void Write_OLI_Extreme_Cell_Fine(OLIFile* file, double minimum, double maximum, double value) {
  if (!file) return;
  Fprintf_If_Open(file, " ");
  Write_Number(file, "%8.3lf", value,
               Near(value, minimum, 0.0001) || Near(value, maximum, 0.0001));
}

void Write_OLI_Cell_8_1(OLIFile* file, double value) { Fprintf_If_Open(file, " %8.1lf", value); }
void Write_OLI_Cell_7_1(OLIFile* file, double value) { Fprintf_If_Open(file, " %7.1lf", value); }
void Write_OLI_Cell_6_1(OLIFile* file, double value) { Fprintf_If_Open(file, " %6.1lf", value); }
void Write_OLI_Cell_4_1(OLIFile* file, double value) { Fprintf_If_Open(file, " %4.1lf", value); }
void Write_OLI_Cell_9_2(OLIFile* file, double value) { Fprintf_If_Open(file, " %9.2lf", value); }
