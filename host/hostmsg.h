// Message boxes, notices and questions of the host window library.
//
// A message box is filled line by line (Init_Message, Fill_Message) and then
// shown: Draw_Message waits for OK, Answer_is_Yes asks yes or no, Show_Message
// leaves the box on the screen without waiting until Quit_Message.
// PrintMessage shows one notice (line breaks split it into lines).
//
// In a window the box is drawn centred on the screen.  Without a window
// (batch runs, tests, headless runs) its lines go to standard error as
// UTF-8, one line each (the title is not written), and nothing waits: a
// question takes its scripted answer (hostevent.h) or else its default.
// Texts are code page 850; the bytes of the print-list font's symbols
// show there as the print list shows them (0xF2 "≥", 0xC0 "γ").
#pragma once

void Init_Message(void);  // a new, empty box; title and symbol reset
void Set_Message_Title(const char* title);
// Symbol beside the text: 0 question, 1 information, 2 warning, 3 error,
// 4 hourglass (waiting); others none.  The further values are unused.
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Fill_Message(const char* line);
void Draw_Message(void);
// Asks the box's question; returns nonzero for yes.  The default (nonzero:
// yes) is the answer of Enter, and of a headless run without a scripted
// answer.
int Answer_is_Yes(int default_yes);
void Show_Message(void);
void Quit_Message(void);
void PrintMessage(const char* text);

// Where message lines go when no window shows them; standard error unless a
// test or the window layer sets another sink.  Texts arrive as code page 850.
typedef void (*HostMessageSink)(const char* cp850_text);
void Set_Host_Message_Sink(HostMessageSink sink);
// One line to the sink (or standard error), after the context when one is
// set.
void Host_Message_Line(const char* cp850_text);
// While set (not null, not empty), every line without a window begins with
// the context and ": ", so that a line of a batch run over many components
// names the one it is about (the shell sets the data file's path around
// the proof).  Null ends it.  The text is copied.
void Set_Host_Message_Context(const char* context);
