// Annex sheets (keeps the remembered centres of the selection sheet, the
// missing-annex warning and the display options, and the list's pick).
#include "nad/nad_sheets.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "widgets/viewarea.h"

enum {
  FLAG_CELL_HEIGHT = 19,
  FLAG_COUNT = 20,
  FLAG_OTHER = 17,          // the cell of numbers beyond the bitmap
  NAME_WIDTH_LIMIT = 180,   // pixels of a list name in font 0x1000
  LIST_ROW_STEP = 25,
  SERVICE_TEXT_SIZE = 120,
};

static const char Buttons_Bitmap[] = "NAD\\Buttons.bmp";

// known stays 0 until the sheet is first placed; x and y are the sheet's centre on the screen.
struct SheetCentre {
  int known;
  int x, y;
};

// These are static, so each sheet reopens where it was last placed or moved.
static SheetCentre Selection_Centre, Warning_Centre, Options_Centre;
static void* Pick = nullptr;  // the registry name of the row clicked last
// The draw callback items get pointers into this array, so each row's flag number lives in static
// storage rather than in Draw_NAD_List's frame.
static int List_Flags[NAD_REGISTRY_MAX];

// The rectangle of a sheet around its remembered centre (the screen's at
// first), moved onto the screen by the host; the centre follows the move.
static void Place_Sheet(SheetCentre* c, int left, int right, int up, int down, int* x0, int* y0, int* x1,
                        int* y1) {
  if (!c->known) {
    c->known = 1;
    c->x = NPIXEL_X / 2;
    c->y = NPIXEL_Y / 2;
  }
  *x0 = c->x - left;
  *x1 = c->x + right;
  *y0 = c->y - up;
  *y1 = c->y + down;
  Check_Prop_Sheet_Frames(x0, y0, x1, y1);
  // The centre is taken back from the corrected rectangle, so a sheet pushed onto the screen stays
  // there next time. Left and right of 145 with up 145 and down 144 give the selection sheet 290
  // by 289 px.
  c->x = *x0 + left;
  c->y = *y0 + up;
}

// The caller's sheet-return flag would end every wait of a nested sheet at
// once while it is set (the shell's timer sets it); the sheets here wait
// for their own events and hand it back when they end.
static int* Hold_Return_Flag(void) {
  int* flag = Get_Prop_Sheet_ReturnFlag();
  Set_Prop_Sheet_ReturnFlag(nullptr);
  return flag;
}

static int Text_Width_In_Font(const char* text, int font) {
  int x1 = 0, x2 = 0;
  Pop_RFont(font);
  pxQTxX(text, -1, &x1, &x2);
  Push_RFont();
  return x2 - x1;
}

/* ---- flags ---- */

static void Draw_Flag_From(const char* bitmap, int f, int x0, int y0, int mode) {
  // A negative number draws nothing, and numbers from 20 up share cell 17. Cell f spans rows 19f
  // to 19f + 18, so f = 3 spans rows 57 to 75.
  if (f < 0) return;
  if (f >= FLAG_COUNT) f = FLAG_OTHER;
  const int top = FLAG_CELL_HEIGHT * f;
  pxDrawPartialTransparentDIB(bitmap, 0, top, 25, top + FLAG_CELL_HEIGHT - 1, x0, y0, x0 + 24, y0 + 18,
                              mode, -1, 255, 251, 240);
}

void Draw_NAD_List_Flag(int x0, int y0, int, int, void* flag) {
  const char* data = JOVGetEnv("DATA");
  // Without the DATA variable or a flag pointer nothing is drawn.
  if (!data || !flag) return;
  const std::string path = std::string(data) + "/NAD/EuroFlags.bmp";
  Draw_Flag_From(path.c_str(), *static_cast<int*>(flag), x0, y0, 201);
}

void Draw_Active_NAD_Flag(int x, int y) {
  // The flag is copied to a local whose address is used only during this call.
  int flag = Get_Active_NAD_Flag();
  Draw_NAD_List_Flag(x, y, x + 24, y + 18, &flag);
}

void Draw_NAD_Flag_Cell(int x0, int y0, int, int, int mode, int f) {
  Draw_Flag_From("NAD\\EuroFlags.bmp", f, x0, y0, mode);
}

/* ---- the list ---- */

// The name cut to its longest prefix that fits the list with "...".
static std::string Shortened_Name(const char* name) {
  std::string text = name;
  // Each pass drops one more character and appends "...", until the text fits 180 px or no
  // character of the name is left, which gives just "...". A name that already fits comes back
  // unchanged.
  for (size_t keep = text.size(); keep > 0 && Text_Width_In_Font(text.c_str(), 0x1000) > NAME_WIDTH_LIMIT;)
    text = std::string(name, --keep) + "...";
  return text;
}

void Draw_NAD_List(int slot) {
  // A hot spot stores the clicked row's name in Pick. It becomes the active name here, before the
  // rows are built, so the highlight follows the click; Pick is then cleared so the click applies
  // only once.
  if (Pick) {
    Set_Active_NAD_Name(static_cast<const char*>(Pick));
    Pick = nullptr;
  }
  Clear_View_Area(slot);
  const std::string active = Get_Active_NAD_Name();
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int builtin = Nearest_RGB_Color(0, 100, 150);
  int mark = 0;
  for (int i = 0; i < Get_NAD_Registry_Count(); ++i) {
    // Row i stands at 5 + 25i, so row 2 is at 55.
    const int y = 5 + LIST_ROW_STEP * i;
    const char* name = Get_NAD_Registry_Name(i);
    if (active == name) {
      Add_Rectangle_Item_to_Area(slot, 2, y - 1, 240, y + 23, white);
      Add_Line_Item_to_Area(slot, 2, y - 1, 240, y - 1, BLACK_CI);
      Add_Line_Item_to_Area(slot, 240, y - 1, 240, y + 23, BLACK_CI);
      Add_Line_Item_to_Area(slot, 2, y + 23, 240, y + 23, BLACK_CI);
      Add_Line_Item_to_Area(slot, 2, y - 1, 2, y + 23, BLACK_CI);
      // mark is the top of the row after the active one, and stays 0 while no row is active.
      mark = y + LIST_ROW_STEP;
    }
    List_Flags[i] = Get_NAD_Registry_Flag(i);
    Add_Draw_Callback_Item_to_Area(slot, 5, y + 2, 220, y + 27, &List_Flags[i], Draw_NAD_List_Flag);
    // The first two registry rows are drawn in the builtin colour, all others in black.
    Add_Text_Item_to_Area(slot, 37, y + 14, Shortened_Name(name).c_str(), 0x11000, i < 2 ? builtin : BLACK_CI,
                          0);
    Add_Hot_Spot_to_Area(slot, 2, y - 1, 220, y + 23, const_cast<char*>(name), &Pick);
  }
  // The view scrolls to 35 px on either side of mark. Active row 2 gives mark 80 and the span 45
  // to 115; without an active row the top is shown.
  Scroll_View_Area_to_Rectangle(slot, 0, mark - 35, 100, mark + 35);
  Show_View_Area(slot);
}

/* ---- the selection sheet ---- */

// The annex editor of the program folder, started with the active name (in
// UTF-8, as arguments are on Linux) and waited for; an installation
// without it says so.
static void Run_Annex_Editor(void) {
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return;
  std::string path = std::string(exec) + "/VUZ-Edez";
  if (access(path.c_str(), X_OK) != 0) {
    PrintMessage("Der Editor der Anwendungsdokumente (VUZ-Edez) ist nicht installiert."_cp);
    return;
  }
  // Arguments go out in UTF-8, so the code page 850 name is converted first.
  std::string name = cp850::To_Utf8(Get_Active_NAD_Name());
  // argv needs non-const char*, which std::string::data gives; both strings outlive the spawn
  // call.
  char* argv[] = {path.data(), name.data(), nullptr};
  JOVSpawnv(0, path.c_str(), argv);
}

// The header strip over the list: "Auswahl:" and the button that starts
// the annex editor; returns its view area.
static int Add_Header_Strip(int x0, int y0, int* clicked, int* off, int* on) {
  // The escape area covers the strip; its last argument, 4, is the code the sheet loop tests
  // before handing an event to the strip.
  const int escape = Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, 4);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int strip = Create_Scrollable_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
  Set_View_Area_Background(strip, GetJOVColor(-1));
  Set_View_Area_Frame_Flag(strip, 0);
  Add_Text_Item_to_Area(strip, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
  const int face = Nearest_RGB_Color(212, 208, 200);
  Add_Bitmap_Button_to_Area(strip, 206, 6, 42, 8, Buttons_Bitmap, 577, face, 0, nullptr, 1, clicked, off);
  Add_Bitmap_Button_to_Area(strip, 251, 7, 9, 7, Buttons_Bitmap, 587, face, 0, "Anwendungs-\ndokumente\nbearbeiten",
                            1, clicked, on);
  Show_View_Area(strip);
  return strip;
}

int Edit_NAD_Selection_Sheet(void) {
  if (Batch_Mode_Flag) return Activate_NAD();
  // The registry is rescanned at each opening, so annexes added since the last one are listed.
  Scan_NAD_Registry();
  // The name is kept so it can be restored, because list clicks change the active name at once.
  const std::string previous = Get_Active_NAD_Name();
  int x0, y0, x1, y1;
  Place_Sheet(&Selection_Centre, 145, 145, 145, 144, &x0, &y0, &x1, &y1);
  int* return_flag = Hold_Return_Flag();
  const int buffer = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
  // The cancel and OK buttons are given 3 and 2, the codes that end the loop below.
  const int cancel = Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  Add_Help_to_PS(x0 + 133, y0 + 261, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, 0, SYMBOLIC_OK_RASTER, nullptr);
  // The "more" button lies over the list and leads nowhere of its own: it
  // is kept, but neither drawn nor clickable.
  const int more = Add_Single_Button_to_PS(x0 + 237, y0 + 113, 0, 4, 0, SYMBOLIC_MORE_RASTER, nullptr);
  Change_Action_State_PS(more, 0);
  Change_Activity_PS(more, 0);
  Set_Windows_Break_Button(3);  // Esc and the window's close button cancel
  Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, y1 - 37, 1, 1);
  const int list = Create_Scrollable_View_Area(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 0, 1);
  // The strip's button flags live in this frame; the strip is deleted at the end, before they go
  // out of scope.
  int clicked = 0, off = 0, on = 1;
  const int strip = Add_Header_Strip(x0, y0, &clicked, &off, &on);
  Draw_NAD_List(list);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  int dx = 0, dy = 0;
  // dx and dy, given to the host before the loop, are added to the centre after it.
  Prop_Sheet_Displacement(&dx, &dy);
  int code;
  for (;;) {
    code = Edit_Prop_Sheet();
    // 2 is OK and 3 is cancel; a negative code also ends the sheet.
    if (code == 2 || code == 3 || code < 0) break;
    // A list event that the area handled redraws the list, and the redraw takes over a clicked
    // name.
    if (code == 1 && Handle_View_Area_Event(list)) Draw_NAD_List(list);
    if (code == 4 && Handle_View_Area_Event(strip) && clicked) {
      Run_Annex_Editor();
      Scan_NAD_Registry();
      Draw_NAD_List(list);
      // The editor may have changed the annex files, so the registry is rescanned and the list
      // redrawn; clicked is reset so the next click is seen.
      clicked = 0;
    }
  }
  Selection_Centre.x += dx;
  Selection_Centre.y += dy;
  Delete_View_Area(list);
  Delete_View_Area(strip);
  Undefine_Prop_Sheet();
  Set_Prop_Sheet_ReturnFlag(return_flag);
  // A click after the last redraw is dropped and never carries into the next opening.
  Pick = nullptr;
  // Any ending other than OK, Esc and the close button included, sets back the name kept at the
  // start, which undoes any list clicks.
  if (code != 2)
    Set_Active_NAD_Name(previous.c_str());
  else
    Keep_Chosen_NAD();  // the user's choice: a data file saved now names it
  return Activate_NAD();
}

/* ---- the missing-annex warning ---- */

static void Add_Name_Box(int slot, int y, const char* name, int yellow) {
  Add_Rectangle_Item_to_Area(slot, 10, y, 230, y + 15, yellow);
  Add_Text_Item_to_Area(slot, 14, y + 11, name, 0x11003, BLACK_CI, 0);
}

int Show_NAD_Missing_Warning(const char* requested, const char* active) {
  if (Batch_Mode_Flag) return 0;
  int x0, y0, x1, y1;
  // The warning is a 260 by 224 px sheet around the remembered warning centre.
  Place_Sheet(&Warning_Centre, 130, 130, 112, 112, &x0, &y0, &x1, &y1);
  int* return_flag = Hold_Return_Flag();
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 16, 1);
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int slot = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 0);
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  const int font = 0x41003;
  Add_Text_Item_to_Area(slot, 10, 20, "Das mit dem Programm verknüpfte NAD"_cp, font, BLACK_CI, 0);
  Add_Name_Box(slot, 27, requested ? requested : "", yellow);
  Add_Text_Item_to_Area(slot, 10, 56, "kann nicht gefunden werden.", font, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 10, 79, "Um die Stabilität des Programms zu"_cp, font, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 10, 95, "gewährleisten, wird auf das NAD"_cp, font, BLACK_CI, 0);
  Add_Name_Box(slot, 102, active ? active : "", yellow);
  Add_Text_Item_to_Area(slot, 10, 131, "umgeschaltet. Wenn Sie dies", font, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 10, 147, "nicht wünschen, wählen Sie"_cp, font, BLACK_CI, 0);
  Add_Text_Item_to_Area(slot, 10, 163, "bitte ein anderes NAD aus.", font, BLACK_CI, 0);
  int clicked = 0, on = 1;
  Add_Bitmap_Button_to_Area(slot, 173, 124, 40, 41, Buttons_Bitmap, 598, Get_View_Area_Background(slot), 0,
                            "Anwendungs-\ndokument\nauswählen"_cp, 1, &clicked, &on);
  Show_View_Area(slot);
  // The OK and break buttons both give 2, which ends the loop.
  Set_Windows_OK_Button(2);
  Set_Windows_Break_Button(2);  // closing the warning keeps "Deutschland"
  Activate_Prop_Sheet();
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == 2 || code < 0) break;
    // A click on the selection button also ends the sheet.
    if (code == 1 && Handle_View_Area_Event(slot) && clicked) break;
  }
  Delete_View_Area(slot);
  Undefine_Prop_Sheet();
  Set_Prop_Sheet_ReturnFlag(return_flag);
  // Returns 1 only when the button ended the sheet; OK and closing both give 0.
  return clicked ? 1 : 0;
}

/* ---- display options ---- */

static void Add_Application_Options(int slot, int* found, int* index, int* on) {
  const int grey = Nearest_RGB_Color(150, 150, 150);
  // The two options write 0 or 1 into found, and the entries below write their own index into
  // index.
  Add_Option_Item_to_Area(slot, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0, found, on);
  Add_Option_Item_to_Area(slot, 30, 38, "Darstellung optimieren für"_cp, 0x41003, BLACK_CI, 1, found, on);
  for (int i = 0; i < Get_Application_Entry_Count(); ++i) {
    const ApplicationEntry* e = Get_Application_Entry(i);
    const int y = 58 + 18 * i;
    // Each entry is bound to found in the place where the two options above take on.
    Add_Option_Item_to_Area(slot, 50, y, e->name, 0x11000, BLACK_CI, i, index, found);
    char service[SERVICE_TEXT_SIZE];
    std::snprintf(service, sizeof service, "(%s)", e->service);
    Add_Text_Item_to_Area(slot, 120, y, service, 0x1000, grey, 0);
  }
}

int Edit_NAD_Display_Options(void) {
  if (Batch_Mode_Flag) return 0;
  Scan_Application_Registry();
  const int count = Get_Application_Entry_Count();
  int index = 0;
  int found = Get_NAD_Display_Options(&index);
  // With no application entries, found falls back to 0, the first option.
  if (count == 0) found = 0;
  int height = 130 + 18 * count;
  // The height is 130 px plus 18 per entry, so 5 entries give 220; a height within 59 px of the
  // screen's takes the whole screen height.
  if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
  int x0, y0, x1, y1;
  // The height is split so that y1 - y0 is height - 1: 220 gives 110 above the centre and 109
  // below. The width is 160 + 159.
  Place_Sheet(&Options_Centre, 160, 159, height / 2, height - 1 - height / 2, &x0, &y0, &x1, &y1);
  int* return_flag = Hold_Return_Flag();
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Darstellungsoptionen", 12, 1);
  const int list_escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 39, x1 - 30, y1 - 35, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
  const int list = Create_Scrollable_View_Area(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 0, 1);
  const int strip_escape = Add_Escape_Area_to_PS(x0 + 10, y1 - 29, x1 - 30, y1 - 5, 1, 2);
  Set_Escape_Area_to_MouseMoveEvent(strip_escape, 1);
  const int strip = Create_Scrollable_View_Area(x0 + 10, y1 - 28, x1 - 25, y1 - 7, 0, 0);
  Set_View_Area_Frame_Flag(strip, 0);
  // Esc and the close button give 9, which ends the loop without storing anything.
  Set_Windows_Break_Button(9);
  int on = 1, result = 0;
  Add_Application_Options(list, &found, &index, &on);
  Show_View_Area(list);
  const int face = Nearest_RGB_Color(255, 251, 240);
  // Cancel writes 1 into result and OK writes 2.
  Add_Bitmap_Button_to_Area(strip, 240, 1, 20, 20, Buttons_Bitmap, 435, face, 0, "abbrechen", 1, &result, &on);
  Add_Bitmap_Button_to_Area(strip, 262, 1, 20, 21, Buttons_Bitmap, 458, face, 0, "ok", 2, &result, &on);
  Show_View_Area(strip);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == 9 || code < 0) break;
    if (code == 1) Handle_View_Area_Event(list);
    if (code == 2 && Handle_View_Area_Event(strip) && result) break;
  }
  Options_Centre.x += dx;
  Options_Centre.y += dy;
  Delete_View_Area(list);
  Delete_View_Area(strip);
  Undefine_Prop_Sheet();
  Set_Prop_Sheet_ReturnFlag(return_flag);
  // found and index are local copies, so only OK stores them; cancel and close leave the options
  // as they were.
  if (result != 2) return 0;
  Set_NAD_Display_Options(found, index);
  return 1;
}
