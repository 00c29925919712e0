// Message lines drawn into form areas, the notice sheet of a message
// channel and the channel's print-out as a notice list.
#include "widgets/msgdraw.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "host/hostwin.h"
#include "itools/olilists.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "itools/toolsmsg.h"
#include "widgets/formfield.h"
#include "widgets/formsheet.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

enum {
  SEGMENT_BYTE = 0xCE,
  LINE_ADVANCE = 16,
  WIDTH_MAX = 800,
  NOTICE_LIST = 4,
  SMALL_FONT_BIT = 0x1000,
};

static int on = 1;

// --- Drawn lines -------------------------------------------------------------------------------

void Draw_Message_Line(const char* text) {
  // A null text draws nothing and leaves the draw position where it was.
  if (!text) return;
  char line[MESSAGE_TEXT_SIZE];
  Copy_String_Bounded(line, text, sizeof line);
  const size_t length = std::strlen(line);
  // Only one trailing line feed is dropped, so a stored line ending in "\n" draws no empty cell
  // after its text.
  if (length && line[length - 1] == '\n') line[length - 1] = '\0';
  int font = FORM_FONT, advance = LINE_ADVANCE;
  const char* p = line;
  // Markers are read in pairs until the first pair that is not '^' plus a character, so
  // "^b^2Title" draws "Title" bold with half the advance. An unknown pair such as "^x" is skipped
  // without effect, and a lone '^' at the end stays in the text.
  for (; p[0] == '^' && p[1]; p += 2) {
    if (p[1] == 'b') font |= FORM_BOLD;
    else if (p[1] == 'p') font ^= SMALL_FONT_BIT;
    else if (p[1] == '2') advance = LINE_ADVANCE / 2;
  }
  Set_Form_Text_Font(font);
  int x = 0, y = 0;
  Get_Message_Draw_Position(&x, &y);
  Draw_Message_Text(x, y, p);
  // The next line starts below this one: 16 pixels down normally, 8 after "^2".
  Set_Message_Draw_Position(x, y + advance);
}

// Adds n characters of text (nothing for none); returns the width taken.
static int Text_Span(int x, int y, const char* text, size_t n, bool shadow) {
  if (n == 0) return 0;
  char span[MESSAGE_TEXT_SIZE];
  // Longer spans are cut to what the local buffer holds, keeping room for the terminator.
  if (n > sizeof span - 1) n = sizeof span - 1;
  std::memcpy(span, text, n);
  span[n] = '\0';
  return shadow ? Add_Form_Shadow_Text(x, y, span, &on) : Add_Form_Text(x, y, span, &on);
}

// A colour segment: the colour index, a blank and the text.
static int Coloured_Span(int x, int y, const char* content, size_t n) {
  char span[MESSAGE_TEXT_SIZE];
  if (n > sizeof span - 1) n = sizeof span - 1;
  std::memcpy(span, content, n);
  span[n] = '\0';
  char* rest = nullptr;
  errno = 0;
  // A segment "12 red" gives colour 12 and the text "red". Without leading digits strtol leaves
  // rest at the start, so the whole content is drawn in colour 0.
  long colour = std::strtol(span, &rest, 10);
  if (errno == ERANGE || colour < INT_MIN || colour > INT_MAX) colour = 0;  // as no number, never wrapped
  if (*rest == ' ') ++rest;
  // The previous colour is put back afterwards, so a colour segment never leaks into the text that
  // follows it.
  const int kept = Get_Form_Text_Color();
  Set_Form_Text_Color(static_cast<int>(colour));
  const int width = Text_Span(x, y, rest, std::strlen(rest), false);
  Set_Form_Text_Color(kept);
  return width;
}

// The text alternates plain runs and segments. Each segment is the segment byte, a letter, its
// content, then the segment byte plus one more character, and drawing resumes after that pair. The
// x position grows by each drawn width, so the runs follow one another on the line.
void Draw_Message_Text(int x, int y, const char* text) {
  if (!text) return;
  const char* p = text;
  for (;;) {
    const char* open = std::strchr(p, SEGMENT_BYTE);
    x += Text_Span(x, y, p, open ? size_t(open - p) : std::strlen(p), false);
    // A segment byte at the very end of the text opens nothing and is not drawn.
    if (!open || !open[1]) return;
    const int letter = std::tolower(static_cast<unsigned char>(open[1]));
    const char* content = open + 2;
    const char* close = std::strchr(content, SEGMENT_BYTE);
    const size_t n = close ? size_t(close - content) : std::strlen(content);
    if (letter == 'b') x += Text_Span(x, y, content, n, true);
    else if (letter == 'c') x += Coloured_Span(x, y, content, n);
    if (!close || !close[1]) return;  // without its closing pair the segment ran to the end
    p = close + 2;
  }
}

// --- The notice sheet ---------------------------------------------------------------------------

static const char DEFAULT_CHECK_TEXT[] = "Diesen Hinweis nicht nochmal anzeigen";

// State shared between a run of the sheet and its page callback, which is only told the area;
// Restart_Notice_Sheet puts every field back.
static RegisterTableSheet notice_sheet;
static RegisterTablePage notice_page;
// The page description is set up once, on the first run; later runs reuse it.
static bool page_described = false;
static int shown_channel = -1;
static int sheet_background = -1;
static int sheet_width = 0;
static int check_flag = 0, check_value = 0;
static const char* custom_text = nullptr;

void Set_Notice_Sheet_Background(int colour) { sheet_background = colour; }

void Restart_Notice_Sheet(void) {
  page_described = false;
  shown_channel = sheet_background = -1;
  sheet_width = check_flag = check_value = 0;
  custom_text = nullptr;
}

// The check box appears either for Show_Notice_Sheet, which sets check_flag, or whenever a caller
// supplied its own text.
static bool Has_Check_Box(void) { return check_flag || custom_text; }
static const char* Check_Text(void) { return custom_text ? custom_text : DEFAULT_CHECK_TEXT; }
// The width of the check box with its text (formfield.h).
static int Check_Box_Width(void) { return Measure_Form_Label_Width(Check_Text(), FORM_FONT) + 20; }

static void Draw_Notice_Sheet_Page(int area, int) {
  Select_Form_Text_Area(area);
  // A negative background, as after Restart_Notice_Sheet, falls back to the fixed light tone.
  const int background = sheet_background >= 0 ? sheet_background : Nearest_RGB_Color(255, 245, 220);
  Set_Form_Background_Color(background);
  Set_View_Area_Background(area, background);
  Set_Form_Text_Color(BLACK_CI);
  Set_Message_Draw_Position(15, 20);
  const int lines = Count_Message_Channel_Lines(shown_channel);
  // Each stored line goes back through the message output, which in mode 4 draws it with
  // Draw_Message_Line, so markers and segments are honoured.
  for (int i = 0; i < lines; ++i) Output_Message("%s", Get_Message_Channel_Line(shown_channel, i));
  if (!Has_Check_Box()) return;
  int x = 0, y = 0;
  Get_Message_Draw_Position(&x, &y);
  // The box sits 25 pixels below the last line.
  Set_Message_Draw_Position(x, y += 25);
  // Only the built-in text is greyed; a caller's text stays black.
  if (!custom_text) Set_Form_Text_Color(Nearest_RGB_Color(130, 130, 130));
  // The box is centred in the sheet: with a sheet 400 wide and a box 220 wide it starts at x 90.
  Add_Form_Check_Box(Round_To_Int((sheet_width - Check_Box_Width()) / 2.0), y, Check_Text(), &check_value, &on);
  Set_Form_Text_Color(BLACK_CI);
}

// The width a stored line takes in the base font, without its markers and
// its line feed.
static int Line_Width(const char* line) {
  char text[MESSAGE_TEXT_SIZE];
  while (line[0] == '^' && line[1]) line += 2;
  Copy_String_Bounded(text, line, sizeof text);
  const size_t length = std::strlen(text);
  if (length && text[length - 1] == '\n') text[length - 1] = '\0';
  return Measure_Form_Label_Width(text, FORM_FONT);
}

// The notice sheet of a channel: mode 4 of the message output's channel
// display.
static void Run_Notice_Sheet(int channel) {
  // The page callback reads shown_channel, so it is set before the sheet runs.
  Init_Register_Table_Sheet(&notice_sheet);
  notice_sheet.type = 1;
  const char* title = Get_Message_Channel_Title(channel);
  Copy_String_Bounded(notice_sheet.title, title ? title : "", sizeof notice_sheet.title);
  if (!page_described) {
    Init_Register_Table_Pages(1, &notice_page);
    page_described = true;
  }
  shown_channel = channel;
  const int lines = Count_Message_Channel_Lines(channel);
  // 16 pixels per line plus margins of 70 with a check box or 50 without; 3 lines with a box give
  // 118.
  notice_sheet.content_height = LINE_ADVANCE * lines + (Has_Check_Box() ? 70 : 50);
  int widest = 0;
  for (int i = 0; i < lines; ++i) {
    const int w = Line_Width(Get_Message_Channel_Line(channel, i));
    if (w > widest) widest = w;
  }
  // The check box must fit beside its margins, or it could not be ticked.
  if (Has_Check_Box() && Check_Box_Width() > widest) widest = Check_Box_Width();
  // The content width is the widest line plus 40 pixels of margins. A widest line of 790 gives
  // 830, which turns on the horizontal slider and is cut to 800.
  int width = widest + 40;
  notice_page.hslider = width > WIDTH_MAX;
  if (width > WIDTH_MAX) width = WIDTH_MAX;
  notice_sheet.content_width = sheet_width = width;
  notice_page.vslider = 1;
  notice_page.page_build = Draw_Notice_Sheet_Page;
  while (M_LEFT) Get_Mouse_Event();  // the click that led here ends first
  Run_Register_Table_Sheet(&notice_sheet, 1, &notice_page);
}

void Install_Message_Drawing(void) { Set_Message_Drawing(Draw_Message_Line, Run_Notice_Sheet); }

int Show_Notice_Sheet(void) {
  check_flag = 1;
  check_value = 0;
  Show_Current_Message_Channel(4);
  check_flag = 0;
  // The result is inverted: 1 means "keep showing", which holds while the box is left unticked.
  return check_value == 0 ? 1 : 0;
}

int Show_Notice_Sheet_With_Check(const char* text) {
  check_value = 0;
  custom_text = text;
  Show_Current_Message_Channel(4);
  const int ticked = check_value != 0;
  // The custom text is cleared again, so a later Show_Notice_Sheet shows the default text.
  custom_text = nullptr;
  return ticked;
}

// --- The print-out ---------------------------------------------------------------------------------

void Print_Message_Channel(FILE* print_list) {
  Reset_Notice_List(NOTICE_LIST);
  const int channel = Get_Current_Message_Channel();
  const int lines = Count_Message_Channel_Lines(channel);
  for (int i = 0; i < lines; ++i) {
    char line[MESSAGE_TEXT_SIZE];
    Copy_String_Bounded(line, Get_Message_Channel_Line(channel, i), sizeof line);
    const size_t length = std::strlen(line);
    if (length && line[length - 1] == '\n') line[length - 1] = '\0';
    // Each line is wrapped in an open "b" segment with no closing pair, so the whole line prints
    // with the shadow style.
    Add_Notice(NOTICE_LIST, "\xCE" "b%s", line);
  }
  Print_Notice_List(print_list, NOTICE_LIST, -1.0);
}
