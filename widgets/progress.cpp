// The progress panel and the wait message.
#include "widgets/progress.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "itools/toolsmsg.h"
#include "jovlib/modctx.h"
#include "widgets/dlggadget.h"
#include "widgets/form_intern.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

enum { MIN_WIDTH = 200, BAR_PITCH = 47, NUMBER_SIZE = 64 };

struct PanelBar {
  char title[PROGRESS_TITLE_SIZE];
  int value;
  int maximum;  // -1: greyed out
};

// Opening, redrawing and closing do nothing while this is 0.
static int allowed = 1;
// The caller's record is kept only as a pointer. Drawing reads its bar texts and kinds, so it must
// stay alive until the panel closes.
static ProgressPanelRecord* open_record = nullptr;
static int area = -1;
static int width = MIN_WIDTH;  // W of the open panel
// The panel's own copy of each bar's title, value and maximum. Only the maximum is taken from the
// record when the panel opens.
static PanelBar bars[PROGRESS_BARS_MAX];
static int bar_colour = 0, background = 0;
// The sheet's centre is kept across openings, so a panel the user moved opens at the same place
// next time.
static bool centre_known = false;
static int centre_x = 0, centre_y = 0;

static bool Shows_Nothing(void) { return Batch_Mode_Flag || Get_Message_Console(); }

static bool Is_Bar(int bar) { return bar >= 0 && bar < PROGRESS_BARS_MAX; }

// The bars of a record: a count beyond the record's five counts as five.
static int Bar_Count(const ProgressPanelRecord* record) {
  const int n = record->count;
  return n < 0 ? 0 : n > PROGRESS_BARS_MAX ? PROGRESS_BARS_MAX : n;
}

void Init_Progress_Panel_Record(ProgressPanelRecord* record, int count) {
  if (!record) return;
  // The record is zeroed throughout. A width of -1 is below the minimum, so the panel opens 200
  // wide.
  std::memset(record, 0, sizeof *record);
  record->width = -1;
  record->count = count;
}

void Enable_Progress_Panel(void) { allowed = 1; }
void Disable_Progress_Panel(void) { allowed = 0; }

// A disabled panel reports itself closed, which makes Redraw skip drawing.
int Is_Progress_Panel_Open(void) { return open_record && allowed ? 1 : 0; }

void Open_Progress_Panel(ProgressPanelRecord* record) {
  if (!allowed || !record || Shows_Nothing()) return;
  if (open_record) Close_Progress_Panel();
  open_record = record;
  bar_colour = Nearest_RGB_Color(0, 88, 176);
  background = Nearest_RGB_Color(233, 240, 245);
  // Opening clears every title and value, and takes each maximum from the record. A record maximum
  // of 0 or below draws the bar as greyed out.
  for (int i = 0; i < PROGRESS_BARS_MAX; ++i) bars[i] = PanelBar{{0}, 0, record->bars[i].maximum};
  if (!centre_known) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_known = true;
  }
  // The content is 200 to NPIXEL_X-44 wide, and each bar is 48 high. For example, width -1 and
  // three bars give b = 200 and a = 175, which makes a sheet of 214 by 217 pixels.
  int b = record->width < MIN_WIDTH ? MIN_WIDTH : record->width;
  if (b > NPIXEL_X - 44) b = NPIXEL_X - 44;
  int a = 48 * Bar_Count(record) + 31;
  if (a > NPIXEL_Y - 87) a = NPIXEL_Y - 87;
  width = b;
  int x0 = centre_x - (b + 14) / 2, y0 = centre_y - (a + 42) / 2;
  int x1 = x0 + b + 13, y1 = y0 + a + 41;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // The centre is taken from the frame after Check_Prop_Sheet_Frames, so a frame it moved onto the
  // screen stays in its new place.
  centre_x = x0 + (b + 14) / 2;
  centre_y = y0 + (a + 42) / 2;
  const int buffering = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, record->title, 40, 1);
  // The drawing area sits 14 pixels inside the frame, below the 42-pixel title strip.
  area = Create_Scrollable_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffering);
}

void Close_Progress_Panel(void) {
  if (open_record && allowed) {
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
  }
  open_record = nullptr;
  area = -1;
}

static void Redraw(void) {
  if (Is_Progress_Panel_Open()) Draw_Progress_Panel();
}

void Set_Progress_Title(int bar, const char* text) {
  if (!Is_Bar(bar) || !text) return;
  Copy_String_Bounded(bars[bar].title, text, PROGRESS_TITLE_SIZE);
  Redraw();
}

void Set_Progress_Maximum(int bar, int maximum) {
  if (!Is_Bar(bar)) return;
  bars[bar].maximum = maximum;
  // A new maximum restarts the bar at 0.
  bars[bar].value = 0;
  Redraw();
}

void Step_Progress(int bar) {
  if (!Is_Bar(bar) || bars[bar].maximum <= 0) return;
  ++bars[bar].value;
  Redraw();
}

void Step_Progress_With_Title(int bar, const char* text) {
  if (!Is_Bar(bar)) return;
  // The title is changed even for a bar without a scale. That bar is not stepped, and the panel is
  // not redrawn until some later change.
  if (text) Copy_String_Bounded(bars[bar].title, text, PROGRESS_TITLE_SIZE);
  if (bars[bar].maximum <= 0) return;
  ++bars[bar].value;
  Redraw();
}

void Set_Progress_Value(int bar, int value) {
  if (!Is_Bar(bar) || bars[bar].maximum <= 0) return;
  bars[bar].value = value;
  Redraw();
}

int Get_Progress_Value(int bar) { return Is_Bar(bar) ? bars[bar].value : -1; }

void Remove_Progress_Bar(int bar) {
  if (!Is_Bar(bar)) return;
  bars[bar].value = 0;
  bars[bar].maximum = -1;
  Redraw();
}

// A filled box in a colour of its own.
static void Box(int colour, int x0, int y0, int x1, int y1) {
  Set_Form_Background_Color(colour);
  Add_Form_Filled_Box(x0, y0, x1, y1);
}

// A bar with its scale at row y: title, count, trough and the shaded bar.
static void Scaled_Bar(const PanelBar& bar, const ProgressBarRecord& shown, int W, int y) {
  static int on = 1;
  if (bar.title[0]) {
    Set_Form_Text_Font(FORM_INDEX_FONT);
    Add_Form_Label((W - 60) / 2 + 20, y, bar.title, 2, 4, &on);
  }
  char count[NUMBER_SIZE];
  std::snprintf(count, sizeof count, shown.kind == 1 ? "%d von maximal %d" : "%d von %d", bar.value,
                bar.maximum);
  Set_Form_Text_Font(0);
  Add_Form_Label(W - 40, y, count, 2, 1, &on);
  Box(Nearest_RGB_Color(255, 255, 225), 20, y + 7, W - 40, y + 22);
  Set_Form_Text_Color(BLACK_CI);
  Add_Form_Frame(20, y + 7, W - 40, y + 22);
  // The maximum is above 0 here, because only scaled bars reach this function.
  double fraction = double(bar.value) / bar.maximum;
  if (fraction < 0) fraction = 0;
  if (fraction > 1) fraction = 1;  // a value beyond the maximum stays in the trough
  // The bar runs from x 22 to at most W-42, inside the trough's frame. For example, W = 200 and
  // half done gives end = 68+22 = 90.
  const int end = Round_To_Int(fraction * (W - 64)) + 22;
  for (int k = 0; k < 7; ++k)  // nested boxes, lighter inwards
    Box(k == 0 ? bar_colour : Shade_Color_HSL(bar_colour, 10 * k), 22, y + 9 + k, end, y + 20 - k);
}

void Draw_Progress_Panel(void) {
  if (!Is_Progress_Panel_Open()) return;
  FormTextState kept;
  // The form text settings are saved and restored around the drawing, so the caller's text state
  // is unchanged afterwards.
  Save_Form_Text_State(&kept);
  Clear_View_Area(area);
  Select_Form_Text_Area(area);
  Set_View_Area_Background(area, background);
  static int on = 1;
  const int W = width;
  for (int i = 0; i < Bar_Count(open_record); ++i) {
    // Bars are 47 pixels apart, starting 30 below the area's top.
    const int y = 30 + BAR_PITCH * i;
    const bool scaled = bars[i].maximum > 0;
    Set_Form_Text_Color(scaled ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
    Set_Form_Text_Font(FORM_FONT);
    Add_Form_Text(20, y, open_record->bars[i].text, &on);
    if (scaled) {
      Scaled_Bar(bars[i], open_record->bars[i], W, y);
    } else {
      Set_Form_Text_Color(Nearest_RGB_Color(80, 80, 80));
      Add_Form_Frame(20, y + 7, W - 40, y + 22);
      Box(Nearest_RGB_Color(225, 225, 225), 22, y + 9, W - 42, y + 20);
    }
  }
  Set_View_Area_Activity(area, 1);
  Show_View_Area(area);
  Restore_Form_Text_State(&kept);
}

// --- The wait message ----------------------------------------------------------------------------

static bool wait_shown = false;
static char wait_text[WAIT_TEXT_SIZE];

// Reads the output switch of the message output. The formatted calls and Close_Wait_Message do
// nothing while it is off.
static bool Output_Is_On(void) { return Message_Channel_Flags[MESSAGE_CHANNEL_COUNT] != 0; }

void Show_Wait_Text(const char* text) {
  if (Shows_Nothing() || !text) return;
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // Only the first call builds the message box and starts the animation. Later calls only replace
  // the text strip under the centre.
  if (!wait_shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message(" ");
    Show_Message();
    Start_Wait_Animation(cx - 48, cy - 62);
  }
  // The lock keeps the animation from drawing while the strip is blanked and rewritten. The
  // caller's foreground colour is put back afterwards.
  Host_Draw_Lock();  // the animation draws meanwhile
  const int colour = pxQFgc(nullptr);
  pxFgc(GetJOVColor(-1));
  pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
  pxFgc(BLACK_CI);
  Pop_RFont(FORM_INDEX_FONT);
  pxBTxt(cx, cy + 53, cx, cy + 53, text, int(std::strlen(text)), 210);
  Push_RFont();
  pxFgc(colour);
  pxFlsh();
  Host_Draw_Unlock();
  wait_shown = true;
}

static void Show_Formatted(bool only_shown, const char* format, va_list args) {
  if (!Output_Is_On() || !format || (only_shown && !wait_shown)) return;
  // Texts longer than 255 characters are cut to fit wait_text.
  std::vsnprintf(wait_text, sizeof wait_text, format, args);
  Show_Wait_Text(wait_text);
}

void Show_Wait_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Show_Formatted(false, format, args);
  va_end(args);
}

void Update_Wait_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Show_Formatted(true, format, args);
  va_end(args);
}

void Close_Wait_Message(void) {
  if (!Output_Is_On() || !wait_shown) return;
  Stop_Wait_Animation();
  Quit_Message();
  wait_shown = false;
}

void Restart_Progress_Feedback(void) {
  // The gate is opened first so that Close_Progress_Panel really removes a sheet that is open.
  allowed = 1;
  Close_Progress_Panel();
  centre_known = false;
  if (wait_shown) {
    Stop_Wait_Animation();
    Quit_Message();
    wait_shown = false;
  }
}
