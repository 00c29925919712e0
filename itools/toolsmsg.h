// Message output of the tools library: one printf-style routine whose target
// is a global mode, ten channels that collect lines (each line once) to show
// them together, and the wrappers that frame a text as error, warning or
// notice.
//
// Modes: 1 standard output, 2 collect into the current channel, 3 drop,
// 4 draw into the current form-text area; 0 and any other value the host's
// message line.  A text may begin with pairs of '^' and one character (style
// markers, "^b" bold): mode 4 reads them, collected lines keep them, every
// other target skips them.
#pragma once

enum { MESSAGE_TEXT_SIZE = 500, MESSAGE_CHANNEL_COUNT = 10, MESSAGE_TITLE_SIZE = 200 };

// [0] to [9]: 1 while channel i is closed, 0 while it is open; [10]: the
// output switch (1 on, 0 off: nothing is output or collected).
extern int Message_Channel_Flags[MESSAGE_CHANNEL_COUNT + 1];

// Formats (at most 500 characters) and outputs by the mode.
void Output_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Outputs in the given mode, then restores the mode before.
void Output_Message_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." around the text.
void Output_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Output_Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Output_Notice(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As above in the given mode; a mode below 0 means the current one.
void Output_Error_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Output_Warning_In_Mode(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Output_Notice_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Set_Message_Mode(int mode);
int Get_Message_Mode(void);
void Set_Message_Output_On(void);
void Set_Message_Output_Off(void);
// Nonzero: runs without a window; modes 0 and 4 turn into mode 1 at the next
// output.
void Set_Message_Console(int flag);
int Get_Message_Console(void);

// Opens the lowest closed channel, selects it and returns its number; -1
// when all ten are open.
int Open_Message_Channel(void);
// 0 done, 1 the channel is closed, 2 its number is above 9.
int Select_Message_Channel(int channel);
int Set_Message_Channel_Title(int channel, const char* text);
// The host's symbol for the channel's message box; -1 none.
void Set_Message_Channel_Symbol(int channel, int symbol);
int Count_Message_Channel_Lines(int channel);
int Count_Current_Channel_Lines(void);
void Close_Message_Channel(int channel);
// Sets the global mode (it stays) and shows the channel's lines: mode 1 on
// standard output, mode 4 as the notice sheet, any other as a message box.
void Show_Message_Channel_In_Mode(int channel, int mode);
// The same while the output is on and the channel open.
void Show_Message_Channel(int channel, int mode);
void Show_Current_Message_Channel(int mode);
// The current channel's lines as a yes/no question: the host's answer, with
// flag as its default; 0 when the output is off, the channel closed or the
// mode is 1.
int Ask_Message_Channel(int flag);
int Ask_Message_Channel_Yes(void);
int Ask_Message_Channel_No(void);

// The visible forms of mode 4, supplied by the form kit: a drawer of one line
// at the draw position (it moves the position down), and the notice sheet of
// a channel.  Until they are set, and always in a batch run, mode 4 lines go
// to the host's message line and the sheet is shown as a message box (also
// while the console switch is set).
typedef void (*MessageLineDrawer)(const char* text);
typedef void (*MessageNoticeSheet)(int channel);
void Set_Message_Drawing(MessageLineDrawer draw_line, MessageNoticeSheet notice_sheet);
void Get_Message_Draw_Position(int* x, int* y);
void Set_Message_Draw_Position(int x, int y);
int Get_Current_Message_Channel(void);
// A stored line with its line feed and markers (null when there is none).
const char* Get_Message_Channel_Line(int channel, int line);
const char* Get_Message_Channel_Title(int channel);

// Outputs a finished text without taking memory (the out-of-memory report):
// like Output_Message, except that collecting and drawing modes give it to
// the host's message line, since the process ends right after.
void Output_Fixed_Message(const char* text);
