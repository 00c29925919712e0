// Print control dialog (keeps the sheet's place for the run, the detail
// mode and number of the detailed load combination, the remark button's
// click and the remark's line count).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/textblob.h"
#include "itools/trackmem.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "stahl_ec3/oliprops.h"
#include "widgets/actbutton.h"
#include "widgets/usercomment.h"
#include "widgets/viewarea.h"

enum {
  SHEET_WIDTH = 369,
  SHEET_HEIGHT = 606,
  RESULT_PAGE = 1,   // an event of the page area
  RESULT_OK = 8,
  RESULT_CANCEL = 9,
  ROW = 22,          // pixels between the rows of the page
  OPTION_ROW = 18,   // between the options of the result mode
  PAGE_FONT = 0x1000,
  HEADING_FONT = 0x11000,
  PRINT_REMARK_LINE = 110,  // characters of a remark line before it is broken
};

// The detailed combination while the dialog edits it: a mode (0 none,
// 1 the governing one, 2 the one numbered) and the number.
enum { DETAIL_NONE = 0, DETAIL_GOVERNING = 1, DETAIL_NUMBERED = 2 };
static const double MAX_CASE_NUMBER = 999999.0;  // keeps the stored int in range

static int Place_Known = 0;
static int Centre_X = 0, Centre_Y = 0;
static int Detail_Mode = DETAIL_GOVERNING;
static double Detail_Number = 1.0;
static int Number_Enabled = 0;  // the number field is live in mode 2 only
static int Remark_Clicked = 0;
static int Remark_Lines = 0;

void Restart_Print_Control_Dialog(void) {
  Place_Known = 0;
  Detail_Mode = DETAIL_GOVERNING;
  Detail_Number = 1.0;
  Number_Enabled = 0;
  Remark_Clicked = 0;
  Remark_Lines = 0;
}

/* ---- the detailed combination ---- */

static void Split_Detailed_Case(const PrintControlRecord* r) {
  if (r->detailedCase < 0) {
    Detail_Mode = DETAIL_NUMBERED;
    Detail_Number = -static_cast<double>(r->detailedCase);
  } else {
    Detail_Mode = r->detailedCase ? DETAIL_GOVERNING : DETAIL_NONE;
  }
  if (!(Detail_Number >= 0.1)) Detail_Number = 1.0;
}

// The number is stored as the field shows it: rounded to a whole number.
static void Store_Detailed_Case(PrintControlRecord* r) {
  if (Detail_Mode != DETAIL_NUMBERED) {
    r->detailedCase = Detail_Mode == DETAIL_GOVERNING ? 1 : 0;
    return;
  }
  double n = Detail_Number;
  if (!(n >= 1.0)) n = 1.0;
  if (n > MAX_CASE_NUMBER) n = MAX_CASE_NUMBER;
  r->detailedCase = -static_cast<int>(std::lround(n));
}

/* ---- the remark ---- */

// Breaks every line that a line feed ends and that is longer than the
// remark line at its last blank within the first PRINT_REMARK_LINE
// characters, as often as the rest is still too long; returns the number of
// line feeds.
static int Break_Remark_Lines(char* text) {
  if (!text) return 0;
  int count = 0;
  char* line = text;
  for (char* end; (end = std::strchr(line, '\n')) != nullptr; line = end + 1) {
    while (end - line > PRINT_REMARK_LINE) {
      char* blank = nullptr;
      for (char* p = line + PRINT_REMARK_LINE - 1; p >= line && !blank; --p)
        if (*p == ' ') blank = p;
      if (!blank) break;  // one long word: the line stays as it is
      *blank = '\n';
      ++count;
      line = blank + 1;
    }
    ++count;
  }
  return count;
}

// The remark editor on a copy of the record's remark; a text of at most 4
// characters leaves the record without one.
static void Edit_Remark_Text(PrintControlRecord* r) {
  char* text = nullptr;
  if (r->remark) {
    text = Create_Text_Blob(r->remark, static_cast<int>(std::strlen(r->remark)));
    if (!text) Abort_Out_Of_Memory();
  }
  Set_Print_Remark(r, nullptr);
  text = Edit_User_Comment(text, "Vorbemerkungen");
  if (text && std::strlen(text) > 4) Set_Print_Remark(r, text);
  Free_Text_Blob(text);
}

int Edit_Print_Remarks(PrintControlRecord* r) {
  if (!r) return 0;
  int rebuild = 0;
  if (Remark_Clicked) {
    Store_Detailed_Case(r);
    Edit_Remark_Text(r);
    Split_Detailed_Case(r);
    Remark_Clicked = 0;
    rebuild = 1;
  }
  Remark_Lines = Break_Remark_Lines(r->remark);
  return rebuild;
}

/* ---- the page ---- */

static int Band(int slot, int y, const char* heading) {
  int w = 0, h = 0;
  Get_View_Area_Window_Size(slot, &w, &h);
  Add_Rectangle_Item_to_Area(slot, 0, y - 15, w, y + 6, Nearest_RGB_Color(203, 248, 235));
  Add_Text_Item_to_Area(slot, 10, y, heading, HEADING_FONT, BLACK_CI, 0);
  return y + ROW + 4;
}

static int Check(int slot, int y, const char* text, int* value) {
  Add_Check_Item_to_Area(slot, 30, y, text, PAGE_FONT, BLACK_CI, value, nullptr);
  return y + ROW;
}

static int Option(int slot, int x, int y, const char* text, int value, int* target) {
  Add_Option_Item_to_Area(slot, x, y, text, PAGE_FONT, BLACK_CI, value, target, nullptr);
  return y + OPTION_ROW;
}

void Build_Print_Control_Sheet(PrintControlRecord* r, int slot) {
  if (!r) return;
  Clear_View_Area(slot);
  int y = Band(slot, 20, "Eingabeprotokoll");
  Add_Action_Button(slot, 40, y, &Remark_Clicked, "Vorbemerkungen", 0);
  char lines[32];
  std::snprintf(lines, sizeof lines, "(%d Zeilen)", Remark_Lines);
  Add_Text_Item_to_Area(slot, 170, y, lines, PAGE_FONT, BLACK_CI, 0);
  y += ROW;
  y = Check(slot, y, "fotorealistische Darstellung", &r->photorealistic);
  Add_Check_Item_to_Area(slot, 30, y, "Grafik", PAGE_FONT, BLACK_CI, &r->graphic, nullptr);
  if (r->graphic) {
    Add_Text_Item_to_Area(slot, 120, y, "im Maßstab  1 :"_cp, PAGE_FONT, BLACK_CI, 0);
    Add_Float_Field_to_Area(slot, 230, y, &r->scale, "%5.1f", PAGE_FONT, BLACK_CI, nullptr);
    Set_Value_Callback_to_Last_Item(slot, Clamp_Print_Scale);
  }
  y += ROW;
  y = Check(slot, y, "Eingabeparameter", &r->inputParameters);
  y = Check(slot, y, "Materialsicherheitsbeiwerte", &r->partialFactors);
  y = Check(slot, y, "zusätzliche Informationen"_cp, &r->additionalInfo);
  y = Check(slot, y, "Parameter des nationalen Anhangs", &r->annexParameters);
  y = Check(slot, y, "Vorschriften", &r->rules);

  y = Band(slot, y + 8, "Ergebnisse");
  y = Option(slot, 30, y, "ausführlich"_cp, PRINT_RESULTS_DETAILED, &r->resultMode);
  y = Option(slot, 30, y, "standard", PRINT_RESULTS_STANDARD, &r->resultMode);
  y = Option(slot, 30, y, "minimal", PRINT_RESULTS_MINIMAL, &r->resultMode);
  y = Option(slot, 30, y, "tabellarisch", PRINT_RESULTS_TABULAR, &r->resultMode);
  if (r->resultMode == PRINT_RESULTS_TABULAR) {
    y = Option(slot, 50, y, "maßgebende Lastkombination detailliert"_cp, DETAIL_GOVERNING, &Detail_Mode);
    Add_Option_Item_to_Area(slot, 50, y, "Lastkombination detailliert: Nr.", PAGE_FONT, BLACK_CI,
                            DETAIL_NUMBERED, &Detail_Mode, nullptr);
    Number_Enabled = Detail_Mode == DETAIL_NUMBERED;
    Add_Float_Field_to_Area(slot, 270, y, &Detail_Number, "%4.0f", PAGE_FONT, BLACK_CI, &Number_Enabled);
    Set_Value_Callback_to_Last_Item(slot, Clamp_At_Least_One);
    y += OPTION_ROW;
    y = Option(slot, 50, y, "keine detaillierte Ausgabe", DETAIL_NONE, &Detail_Mode);
  }
  y = Option(slot, 30, y, "maßgebende Lastkombination"_cp, PRINT_RESULTS_GOVERNING, &r->resultMode);
  y += ROW - OPTION_ROW;
  y = Check(slot, y, "Zwischenergebnisse", &r->intermediateResults);
  y = Check(slot, y, "Erläuterungsskizzen"_cp, &r->sketches);
  y = Check(slot, y, "Abschnittsnummerierung unterdrücken"_cp, &r->noNumbering);

  Add_Text_Item_to_Area(slot, 10, y, "Toleranz im Endergebnis", PAGE_FONT, BLACK_CI, 0);
  Add_Float_Field_to_Area(slot, 180, y, &r->tolerance, "%4.1f", PAGE_FONT, BLACK_CI, nullptr);
  Set_Value_Callback_to_Last_Item(slot, Clamp_Tolerance);
  Add_Text_Item_to_Area(slot, 220, y, "%", PAGE_FONT, BLACK_CI, 0);
  Show_View_Area(slot);
}

/* ---- the sheet ---- */

int Edit_Print_Control(PrintControlRecord* r) {
  if (!r || Batch_Mode_Flag) return 0;
  if (!Place_Known) {
    Place_Known = 1;
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
  }
  int x0 = Centre_X - SHEET_WIDTH / 2, y0 = Centre_Y - SHEET_HEIGHT / 2;
  int x1 = x0 + SHEET_WIDTH - 1, y1 = y0 + SHEET_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Centre_X = x0 + SHEET_WIDTH / 2;
  Centre_Y = y0 + SHEET_HEIGHT / 2;
  // The shell's return flag would end every wait of this sheet at once.
  int* return_flag = Get_Prop_Sheet_ReturnFlag();
  Set_Prop_Sheet_ReturnFlag(nullptr);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Ausdrucksteuerung", 10, 1);
  Add_Single_Button_to_PS(x0 + 16, y1 - 36, 1, RESULT_CANCEL, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 32, "ec301_ausdruck");
  const int ok = Add_Single_Button_to_PS(x1 - 48, y1 - 36, 1, RESULT_OK, 0, SYMBOLIC_OK_RASTER, nullptr);
  Set_Windows_Break_Button(RESULT_CANCEL);  // Esc and the window's close button
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 34, x1 - 27, y1 - 45, 1, RESULT_PAGE);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int slot = Create_Scrollable_View_Area(x0 + 10, y0 + 34, x1 - 27, y1 - 45, 0, 1);
  Split_Detailed_Case(r);
  Edit_Print_Remarks(r);
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    Build_Print_Control_Sheet(r, slot);
    if (Edit_Print_Remarks(r)) Build_Print_Control_Sheet(r, slot);
    const int code = Edit_Prop_Sheet();
    if (code == RESULT_OK || code == RESULT_CANCEL || code < 0) break;
    if (code == RESULT_PAGE) Handle_View_Area_Event(slot);
  }
  Centre_X += dx;
  Centre_Y += dy;
  Delete_View_Area(slot);
  Undefine_Prop_Sheet();
  Set_Prop_Sheet_ReturnFlag(return_flag);
  Store_Detailed_Case(r);
  return 0;
}
