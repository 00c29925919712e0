// The user comment: its dialog (a sheet with a view area, three bitmap
// buttons and the multi-line editor), the word wrapping in screen pixels
// and the print variants.
#include "widgets/usercomment.h"

#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "host/hostwin.h"
#include "itools/textblob.h"
#include "widgets/viewarea.h"

static bool first_call = true;
static int centre_x = 0, centre_y = 0;  // where the dialog was placed last
static int page_colour = 0, white = 0;
static int always_enabled = 1;
static int wrap_width = 600;  // pixels of the screen font

enum {
  LINE_BUFFER = 320,             // a printed line with its line feed
  LINE_MAX = LINE_BUFFER - 2,
  MIN_CAPACITY = 5000,
  RESULT_CANCEL = 1, RESULT_HELP = 2, RESULT_CONFIRM = 3,
  TEXT_FONT = 0x41003, BLOCK_FONT = 0x1000,
};

void Restart_User_Comment(void) {
  first_call = true;
  wrap_width = 600;
}

// --- Word wrapping -----------------------------------------------------------------------

static int Width(const char* text, int n) {
  int x1 = 0, x2 = 0;
  pxQTxX(text, n, &x1, &x2);
  return x2 - x1;
}

// Calls emit(line, length) for every line of the text wrapped at width
// pixels of the current font; an empty line has length 0.
template <typename Emit>
static void Wrap_Text(const char* text, int width, Emit emit) {
  if (!text) return;
  const char* p = text;
  while (*p) {
    if (*p == '\n') {
      emit(p, 0);
      ++p;
      continue;
    }
    int length = 0;
    while (p[length] && p[length] != '\n') ++length;
    int n = 0;  // the first count too wide (or too long for the line buffer)
    for (int k = 1; k <= length && n == 0; ++k)
      if (k > LINE_MAX || Width(p, k) > width) n = k > LINE_MAX ? LINE_MAX : k;
    int take = length;
    if (n > 0) {
      take = n;
      for (int k = n; k >= 1; --k)
        if (p[k - 1] == ' ') {  // the blank stays at the end of the line
          take = k;
          break;
        }
    }
    emit(p, take);
    p += take;
    if (*p == '\n') ++p;
  }
}

void Add_Wrapped_Text_to_Area(int slot, int x, int width, int* y, const char* text, int font,
                              int colour, int step) {
  if (!y) return;
  Pop_RFont(font);
  char line[LINE_BUFFER];
  Wrap_Text(text, width, [&](const char* p, int n) {
    if (n > 0) {
      std::memcpy(line, p, static_cast<size_t>(n));
      line[n] = '\0';
      Add_Text_Item_to_Area(slot, x, *y, line, font, colour, 0);
    }
    *y += step;
  });
  Push_RFont();
}

// --- Print-outs -------------------------------------------------------------------------------

void Print_User_Comment(OLIFile* file, const char* text) {
  char line[LINE_BUFFER];
  Wrap_Text(text, wrap_width, [&](const char* p, int n) {
    if (n == 0) {
      Write_OLI_Text(file, "%s", " \n");
      return;
    }
    std::memcpy(line, p, static_cast<size_t>(n));
    line[n] = '\n';
    line[n + 1] = '\0';
    Write_OLI_Text(file, "%s", line);
  });
}

static bool Has_Remark(const char* text) {
  return text && *text && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

// The flags that open the comment, its paragraphs in the screen font at the
// given wrap width, and the flag that closes it.
static void Open_Comment(OLIFile* file) {
  End_OLI_Text(file);  // a graphic block must not land inside an open text block
  OLI_setFlags(file, 0x1000000);
  OLI_setFlags(file, 0x8000000);
  OLI_setFlags(file, 0x200);
}

static void Print_Paragraphs(OLIFile* file, const char* text, int width) {
  wrap_width = width;
  Pop_RFont(BLOCK_FONT);
  Reset_OLI_Para_Format();
  Print_User_Comment(file, text);
  Set_OLI_Last_Para_Flag();
  End_OLI_Text(file);
  Push_RFont();
}

void Print_User_Comment_Block(OLIFile* file, const char* text) {
  if (!Has_Remark(text)) return;
  Open_Comment(file);
  OLI_storeYPosition(file, 1);
  OLI_Print(file, "#SHOWGRAFIC\n");
  OLI_Print(file, "0 0 0\n");
  OLI_Print(file, "0 0 0\n");
  OLI_Print(file, "-1\n");
  OLI_Print(file, "0.0 1.2 1.2 0.0\n");
  OLI_Print(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");  // the logo from the font folder
  OLI_Print(file, "-1\n");
  OLI_pushMargins(file);
  OLI_setMarginsCM(file, 1, 1.4f, 0.0f);
  OLI_restoreYPosition(file, 1);
  Print_Paragraphs(file, text, 600);
  OLI_popMargins(file, 0x100000);
  OLI_setYPositionCM(file, 4, 0.0f);
  OLI_setFlags(file, 0x2000000);
}

void Print_User_Comment_Lines(OLIFile* file, const char* text) {
  if (!Has_Remark(text)) return;
  Open_Comment(file);
  Print_Paragraphs(file, text, 675);
  OLI_setFlags(file, 0x2000000);
}

// --- The dialog ------------------------------------------------------------------------------------

static void Build_Page(int slot, char* working, int capacity, int* result) {
  int w = 0, h = 0;
  Get_View_Area_Window_Size(slot, &w, &h);
  Add_Picture_Item_to_Area(slot, "UComment.bmp", 14, 5, 75, 70, page_colour);
  Add_Text_Item_to_Area(slot, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", TEXT_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 85, 35, "Diese werden an geeigneter Stelle", TEXT_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 85, 50, "in der Druckliste ausgegeben.", TEXT_FONT, BLACK_CI, 0);
  static const struct {
    int dx, row, id;
    const char* tip;
  } kButtons[] = {{120, 0, RESULT_CANCEL, "abbrechen"},
                  {80, 36, RESULT_HELP, "Hilfe"},
                  {40, 72, RESULT_CONFIRM, "bestätigen"_cp}};
  for (const auto& b : kButtons)
    Add_Bitmap_Button_to_Area(slot, w - b.dx, 15, 36, 36, "Glory3.bmp", b.row, page_colour, 18,
                              b.tip, b.id, result, &always_enabled);
  Add_Multi_Line_Editor_to_Area(slot, 5, 60, w - 5, h - 5, working, capacity, BLACK_CI, white, 1,
                                &always_enabled);
  Show_View_Area(slot);
}

char* Edit_User_Comment(char* text, const char* title) {
  if (first_call) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    page_colour = Nearest_RGB_Color(255, 251, 240);
    white = Nearest_RGB_Color(255, 255, 255);
    first_call = false;
  }
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  const int capacity = 4 * length > MIN_CAPACITY ? 4 * length : MIN_CAPACITY;
  char* working = Create_Text_Blob(text, capacity);
  if (!working) {
    Init_Message();
    Fill_Message("Für die Anmerkungen ist nicht genug Speicher frei."_cp);
    Draw_Message();
    return text;
  }
  const int buffering = pxBuff(-1);
  const int width = NPIXEL_X <= 649 ? NPIXEL_X - 50 : 600;
  const int height = NPIXEL_Y <= 449 ? NPIXEL_Y - 50 : 400;
  int x0 = centre_x - width / 2, y0 = centre_y - height / 2;
  int x1 = x0 + width - 1, y1 = y0 + height - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  centre_x = x0 + width / 2;
  centre_y = y0 + height / 2;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 10, 1);
  const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int slot = Create_Scrollable_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
  Set_View_Area_Background(slot, page_colour);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int result = 0;
  Build_Page(slot, working, capacity, &result);
  pxBuff(buffering);
  bool confirmed = false;
  for (;;) {
    if (Edit_Prop_Sheet() == 2) break;  // the window's close button
    if (Handle_View_Area_Event(slot) == 0) continue;
    const int chosen = result;
    result = 0;
    if (chosen == RESULT_HELP) Helpview("USER_COMMENT");
    if (chosen == RESULT_CANCEL) break;
    if (chosen == RESULT_CONFIRM) {
      confirmed = true;
      break;
    }
  }
  char* kept = text;
  if (confirmed) {
    char* copy = Create_Text_Blob(working, static_cast<int>(std::strlen(working)));
    if (copy) {
      Free_Text_Blob(text);
      kept = copy;
    }
  }
  Free_Text_Blob(working);
  Delete_View_Area(slot);
  Undefine_Prop_Sheet();
  return kept;
}
