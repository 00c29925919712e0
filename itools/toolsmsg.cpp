// Message output of the tools library and its message channels.
#include "itools/toolsmsg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/hostask.h"
#include "host/hostmsg.h"
#include "itools/countmem.h"
#include "itools/strops.h"
#include "jovlib/modctx.h"

// Modes 0 to 4 follow the header's list; OUTPUT_SWITCH is the slot after the ten channel flags, so
// Message_Channel_Flags[10] turns all output on or off.
enum {
  MODE_HOST_LINE = 0,
  MODE_STDOUT = 1,
  MODE_COLLECT = 2,
  MODE_DROP = 3,
  MODE_DRAW = 4,
  OUTPUT_SWITCH = MESSAGE_CHANNEL_COUNT,
  CHANNEL_GROWTH = 10,  // lines added to a full channel
  // Every Set_Message_Mode(MODE_DRAW) puts the draw position back to (15, 20).
  DRAW_START_X = 15,
  DRAW_START_Y = 20,
};

// A channel's lines live in one block of capacity × MESSAGE_TEXT_SIZE bytes, line i starting i ×
// 500 bytes in (Slot).
struct MessageChannel {
  int count;     // lines stored
  int capacity;  // slots of MESSAGE_TEXT_SIZE characters
  char* lines;   // one line per slot, each ending in a line feed
  char title[MESSAGE_TITLE_SIZE];
  // -1 after opening; only a value above 0 is passed to the host when the channel is shown as a
  // box.
  int symbol;
};

// All eleven start at 1: every channel closed, output on.
int Message_Channel_Flags[MESSAGE_CHANNEL_COUNT + 1] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Any int is accepted, and values outside 1 to 4 act like 0; Output_Text overwrites it with 1 for
// good while the console switch is set.
static int Message_Mode = MODE_HOST_LINE;
// Starts at 0 although channel 0 is still closed, so collecting stores nothing until a channel is
// opened.
static int Current_Channel = 0;
static int Console_Switch = 0;
static int Draw_X = 0, Draw_Y = 0;
static MessageChannel Channels[MESSAGE_CHANNEL_COUNT];
static MessageLineDrawer Line_Drawer = nullptr;
// Both null until Set_Message_Drawing; mode 4 then falls back to the host's message line and
// message box.
static MessageNoticeSheet Notice_Sheet = nullptr;

static bool Output_Is_On(void) { return Message_Channel_Flags[OUTPUT_SWITCH] != 0; }

static bool Is_Channel_Number(int channel) {
  return channel >= 0 && channel < MESSAGE_CHANNEL_COUNT;
}

static bool Is_Open(int channel) {
  return Is_Channel_Number(channel) && Message_Channel_Flags[channel] == 0;
}

// Takes off leading pairs: "^b^iText" gives "Text"; a lone '^' just before the NUL is kept.
static const char* Skip_Markers(const char* text) {
  while (text[0] == '^' && text[1] != '\0') text += 2;
  return text;
}

static char* Slot(MessageChannel* channel, int line) {
  return channel->lines + static_cast<size_t>(line) * MESSAGE_TEXT_SIZE;
}

// Stores text in the current channel unless a line there begins with it.
static void Collect_Text(const char* text) {
  if (!Is_Open(Current_Channel)) return;
  MessageChannel* channel = &Channels[Current_Channel];
  char line[MESSAGE_TEXT_SIZE];
  Copy_String_Bounded(line, text, MESSAGE_TEXT_SIZE - 1);  // room for the line feed
  const size_t length = std::strlen(line);
  // Texts of one or two characters are always stored. The compare covers only the new text's
  // length, so a longer stored line can match: with "abcd" stored, "abc" is dropped, while "abcde"
  // against a stored "abc" differs at the stored line feed and is kept.
  if (length > 2)
    for (int i = 0; i < channel->count; ++i)
      if (std::strncmp(Slot(channel, i), line, length) == 0) return;
  // When the channel is full, which includes the first text after opening (both 0), the block
  // grows by ten slots: 0, 10, 20 lines.
  if (channel->count == channel->capacity) {
    channel->capacity += CHANNEL_GROWTH;
    channel->lines = static_cast<char*>(Realloc_Counted_Memory(
        channel->lines, static_cast<size_t>(channel->capacity) * MESSAGE_TEXT_SIZE, 0));
  }
  // The stored form is the text, a line feed and a NUL; markers stay in it.
  char* slot = Slot(channel, channel->count++);
  std::memcpy(slot, line, length);
  slot[length] = '\n';
  slot[length + 1] = '\0';
}

static void Write_To_Stdout(const char* text) {
  std::fputs(Skip_Markers(text), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Outputs a finished text by the mode; a '%' in it is plain text.
static void Output_Text(const char* text) {
  // With the switch off or a null or empty text, nothing is output and nothing collected.
  if (!Output_Is_On() || !text || !*text) return;
  // This changes Message_Mode itself, so the mode stays 1 after this call until it is set again.
  if (Console_Switch && (Message_Mode == MODE_HOST_LINE || Message_Mode == MODE_DRAW))
    Message_Mode = MODE_STDOUT;
  switch (Message_Mode) {
    case MODE_STDOUT:
      Write_To_Stdout(text);
      break;
    case MODE_COLLECT:
      Collect_Text(text);
      break;
    case MODE_DROP:
      break;
    // The drawer gets the text with its markers; without a drawer or in a batch run the text falls
    // through to the host line, markers skipped.
    case MODE_DRAW:
      if (Line_Drawer && !Batch_Mode_Flag) {
        Line_Drawer(text);
        break;
      }
      [[fallthrough]];
    default:
      PrintMessage(Skip_Markers(text));
  }
}

// Formats into a counted work buffer and outputs the result.
static void Output_Formatted(const char* format, va_list args) {
  if (!Output_Is_On() || !format || !*format) return;
  char* text = static_cast<char*>(Realloc_Counted_Memory(nullptr, MESSAGE_TEXT_SIZE, 0));
  // vsnprintf cuts the text at 499 characters; Output_Text does not format it again, so a '%'
  // produced by an argument stays plain.
  std::vsnprintf(text, MESSAGE_TEXT_SIZE, format, args);
  Output_Text(text);
  Free_And_Null(&text);
}

// Set_Message_Mode runs both ways, so entering or returning to mode 4 resets the draw position to
// (15, 20); a switch to mode 1 made by Output_Text for the console is undone here too.
static void Output_Text_In_Mode(int mode, const char* text) {
  const int previous = Message_Mode;
  Set_Message_Mode(mode);
  Output_Text(text);
  Set_Message_Mode(previous);
}

// Wrapper_Mode maps every negative mode to this, and Output_Framed then keeps the current mode
// instead of switching.
static const int CURRENT_MODE = -1000;  // below every mode a caller names

// The formatted text, framed by frame ("^bFEHLER: %s!" ...) when one is
// given, output as a finished text in mode (or the current one).
static void Output_Framed(int mode, const char* frame, const char* format, va_list args) {
  // The output switch is tested later, by Output_Text. With a frame even an empty format gives
  // output, "^bFEHLER: !", since the framed text is not empty.
  if (!format) return;
  char text[MESSAGE_TEXT_SIZE], framed[MESSAGE_TEXT_SIZE];
  std::vsnprintf(text, sizeof text, format, args);
  // The formatted text is only an argument of the frame's %s, so a '%' in it stays plain; each
  // step cuts at 499 characters.
  if (frame) std::snprintf(framed, sizeof framed, frame, text);
  const char* output = frame ? framed : text;
  if (mode == CURRENT_MODE)
    Output_Text(output);
  else
    Output_Text_In_Mode(mode, output);
}

static const char ERROR_FRAME[] = "^bFEHLER: %s!";
static const char WARNING_FRAME[] = "^bWARNUNG: %s!";
static const char NOTICE_FRAME[] = "^bHINWEIS: %s.";

#define FRAMED_OUTPUT(mode, frame)            \
  do {                                        \
    va_list args;                             \
    va_start(args, format);                   \
    Output_Framed(mode, frame, format, args); \
    va_end(args);                             \
  } while (0)

void Output_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Output_Formatted(format, args);
  va_end(args);
}

// A negative mode other than -1000 is not mapped to the current one here: it becomes the mode for
// this output, which then goes to the host's message line.
void Output_Message_In_Mode(int mode, const char* format, ...) { FRAMED_OUTPUT(mode, nullptr); }

// Mode 2 holds for this call only; with the switch off or the current channel closed, nothing is
// stored.
void Collect_Message(const char* format, ...) { FRAMED_OUTPUT(MODE_COLLECT, nullptr); }

void Output_Error(const char* format, ...) { FRAMED_OUTPUT(CURRENT_MODE, ERROR_FRAME); }
void Output_Warning(const char* format, ...) { FRAMED_OUTPUT(CURRENT_MODE, WARNING_FRAME); }
void Output_Notice(const char* format, ...) { FRAMED_OUTPUT(CURRENT_MODE, NOTICE_FRAME); }
// A mode below 0 is the current one.
static int Wrapper_Mode(int mode) { return mode < 0 ? CURRENT_MODE : mode; }

void Output_Error_In_Mode(int mode, const char* format, ...) {
  FRAMED_OUTPUT(Wrapper_Mode(mode), ERROR_FRAME);
}
void Output_Warning_In_Mode(int mode, const char* format, ...) {
  FRAMED_OUTPUT(Wrapper_Mode(mode), WARNING_FRAME);
}
void Output_Notice_In_Mode(int mode, const char* format, ...) {
  FRAMED_OUTPUT(Wrapper_Mode(mode), NOTICE_FRAME);
}

// Choosing mode 4 resets the draw position even when mode 4 was already set.
void Set_Message_Mode(int mode) {
  Message_Mode = mode;
  if (mode == MODE_DRAW) Set_Message_Draw_Position(DRAW_START_X, DRAW_START_Y);
}

int Get_Message_Mode(void) { return Message_Mode; }

void Set_Message_Output_On(void) { Message_Channel_Flags[OUTPUT_SWITCH] = 1; }

void Set_Message_Output_Off(void) { Message_Channel_Flags[OUTPUT_SWITCH] = 0; }

void Set_Message_Console(int flag) { Console_Switch = flag; }

int Get_Message_Console(void) { return Console_Switch; }

// Clears whatever the closed channel still holds and makes the new channel current; the symbol
// starts at -1, none.
int Open_Message_Channel(void) {
  for (int i = 0; i < MESSAGE_CHANNEL_COUNT; ++i) {
    if (Message_Channel_Flags[i] == 0) continue;
    MessageChannel* channel = &Channels[i];
    Free_And_Null(&channel->lines);
    channel->count = channel->capacity = 0;
    channel->title[0] = '\0';
    channel->symbol = -1;
    Message_Channel_Flags[i] = 0;
    Current_Channel = i;
    return i;
  }
  return -1;
}

// 2 for a number above 9 (or below 0), 1 for a closed channel, else 0.
static int Channel_Status(int channel) {
  if (!Is_Channel_Number(channel)) return 2;
  return Is_Open(channel) ? 0 : 1;
}

int Select_Message_Channel(int channel) {
  const int status = Channel_Status(channel);
  if (status == 0) Current_Channel = channel;
  return status;
}

int Set_Message_Channel_Title(int channel, const char* text) {
  const int status = Channel_Status(channel);
  if (status == 0)
    Copy_String_Bounded(Channels[channel].title, text ? text : "", MESSAGE_TITLE_SIZE);
  return status;
}

// Works on a closed channel too, but opening resets the symbol to -1, so it has to be set after
// Open_Message_Channel.
void Set_Message_Channel_Symbol(int channel, int symbol) {
  if (Is_Channel_Number(channel)) Channels[channel].symbol = symbol;
}

int Count_Message_Channel_Lines(int channel) {
  return Is_Open(channel) ? Channels[channel].count : 0;
}

int Count_Current_Channel_Lines(void) { return Count_Message_Channel_Lines(Current_Channel); }

// Current_Channel keeps this number, so later collecting into it stores nothing until another
// channel is opened or selected.
void Close_Message_Channel(int channel) {
  if (!Is_Open(channel)) return;
  MessageChannel* c = &Channels[channel];
  c->title[0] = '\0';
  if (c->capacity) Free_And_Null(&c->lines);
  c->count = c->capacity = 0;
  Message_Channel_Flags[channel] = 1;
}

// Fills the host's message box with the channel's lines, each without its
// line feed (taken off the stored line) and its markers.
static void Fill_Message_Box(MessageChannel* channel) {
  Init_Message();
  for (int i = 0; i < channel->count; ++i) {
    char* line = Slot(channel, i);
    const size_t length = std::strlen(line);
    // The stored line loses its line feed for good: afterwards Get_Message_Channel_Line returns it
    // without one.
    if (length && line[length - 1] == '\n') line[length - 1] = '\0';
    Fill_Message(Skip_Markers(line));
  }
}

void Show_Message_Channel_In_Mode(int channel, int mode) {
  // The mode is set before any test, so it changes even for a channel number out of range.
  Set_Message_Mode(mode);
  if (!Is_Channel_Number(channel)) return;
  MessageChannel* c = &Channels[channel];
  if (mode == MODE_STDOUT) {
    for (int i = 0; i < c->count; ++i)
      Output_Text(Slot(c, i));  // stored lines keep their line feed
    return;
  }
  // The sheet needs a drawer set, no batch run and no console switch; otherwise mode 4 also ends
  // in the message box.
  if (mode == MODE_DRAW && Notice_Sheet && !Batch_Mode_Flag && !Console_Switch) {
    Notice_Sheet(channel);
    return;
  }
  Fill_Message_Box(c);
  // 0 and -1 leave the box without a symbol.
  if (c->symbol > 0) Set_Message_Symbol(c->symbol, 1, 0, 0);
  Draw_Message();
}

void Show_Message_Channel(int channel, int mode) {
  if (Output_Is_On() && Is_Open(channel)) Show_Message_Channel_In_Mode(channel, mode);
}

void Show_Current_Message_Channel(int mode) { Show_Message_Channel(Current_Channel, mode); }

int Ask_Message_Channel(int flag) {
  // In these cases nothing is asked and 0 comes back, whatever flag is.
  if (!Output_Is_On() || !Is_Open(Current_Channel) || Message_Mode == MODE_STDOUT) return 0;
  Fill_Message_Box(&Channels[Current_Channel]);
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(flag);
}

int Ask_Message_Channel_Yes(void) { return Ask_Message_Channel(1); }

int Ask_Message_Channel_No(void) { return Ask_Message_Channel(0); }

void Set_Message_Drawing(MessageLineDrawer draw_line, MessageNoticeSheet notice_sheet) {
  Line_Drawer = draw_line;
  Notice_Sheet = notice_sheet;
}

void Get_Message_Draw_Position(int* x, int* y) {
  if (x) *x = Draw_X;
  if (y) *y = Draw_Y;
}

void Set_Message_Draw_Position(int x, int y) {
  Draw_X = x;
  Draw_Y = y;
}

int Get_Current_Message_Channel(void) { return Current_Channel; }

const char* Get_Message_Channel_Line(int channel, int line) {
  // The pointer points into the channel's block and lasts only until Collect_Text grows the
  // channel or the channel is closed.
  if (!Is_Open(channel) || line < 0 || line >= Channels[channel].count) return nullptr;
  return Slot(&Channels[channel], line);
}

const char* Get_Message_Channel_Title(int channel) {
  return Is_Channel_Number(channel) ? Channels[channel].title : nullptr;
}

void Output_Fixed_Message(const char* text) {
  // This works on a copy of the mode, so Message_Mode never changes; mode 2 and every mode other
  // than 1 and 3 go to the host line.
  if (!Output_Is_On() || !text || !*text) return;
  int mode = Message_Mode;
  if (Console_Switch && (mode == MODE_HOST_LINE || mode == MODE_DRAW)) mode = MODE_STDOUT;
  if (mode == MODE_STDOUT)
    Write_To_Stdout(text);
  else if (mode != MODE_DROP)
    PrintMessage(Skip_Markers(text));
}
