// Feedback for long computations: the progress panel, a small sheet that
// stays on the screen while the caller works and shows up to five labelled
// progress bars, and the wait message "Bitte etwas Geduld" with the wait
// animation and one changeable text line.
//
// Neither shows anything in a batch run or while the message output runs
// without a window (Set_Message_Console); the wait message also follows the
// output switch of the message output.  Bars are numbered 0 to 4; other
// numbers are ignored.
#pragma once

enum {
  PROGRESS_BARS_MAX = 5,
  PROGRESS_TITLE_SIZE = 100,
  PROGRESS_BAR_TEXT_SIZE = 200,
  WAIT_TEXT_SIZE = 256,  // 255 characters
};

struct ProgressBarRecord {
  char text[PROGRESS_BAR_TEXT_SIZE];  // shown left of the bar
  int maximum;                        // above 0: the bar has a scale
  int kind;                           // 1: "%d von maximal %d", else "%d von %d"
};

// The caller's record, read when the panel opens and while it is drawn.
struct ProgressPanelRecord {
  char title[PROGRESS_TITLE_SIZE];
  char second_text[PROGRESS_TITLE_SIZE];
  int width;  // content width; below 200 counts as 200
  int count;  // bars shown; more than five count as five
  ProgressBarRecord bars[PROGRESS_BARS_MAX];
};

// Texts empty, width -1, the count, and every bar without text, maximum
// and kind.
void Init_Progress_Panel_Record(ProgressPanelRecord* record, int count);
// While disabled, opening, redrawing and closing do nothing (enabled at start).
void Enable_Progress_Panel(void);
void Disable_Progress_Panel(void);
// Opens the panel sheet at the remembered place (the screen centre first);
// the caller goes on at once.
void Open_Progress_Panel(ProgressPanelRecord* record);
int Is_Progress_Panel_Open(void);
// Each redraws the panel when it is open.
void Set_Progress_Title(int bar, const char* text);  // at most 99 characters
void Set_Progress_Maximum(int bar, int maximum);     // and the value 0
void Step_Progress(int bar);                         // bars with a maximum only
void Step_Progress_With_Title(int bar, const char* text);
void Set_Progress_Value(int bar, int value);         // bars with a maximum only
int Get_Progress_Value(int bar);                     // -1 for a bar above 4
// Greys the bar out: value 0, maximum -1.
void Remove_Progress_Bar(int bar);
void Close_Progress_Panel(void);
void Draw_Progress_Panel(void);

// The wait message: shown at the first call with the text line (at most
// 255 characters), which later calls change.
void Show_Wait_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Changes the text line only while the message is shown.
void Update_Wait_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Show_Wait_Text(const char* text);
void Close_Wait_Message(void);

// Test fixtures: panel and message closed, the panel enabled and its place
// forgotten, as at program start.
void Restart_Progress_Feedback(void);
