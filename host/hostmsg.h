// Message boxes and notices of the host window library.
//
// A message box is filled line by line and then shown.  Without a window
// (batch runs, tests, no display) its lines go to standard error as UTF-8,
// one line each, and nothing waits for the user.
#pragma once

void Init_Message(void);
void Fill_Message(const char* line);
void Draw_Message(void);
void PrintMessage(const char* text);

// Where message lines go when no window shows them; standard error unless a
// test or the window layer sets another sink.  Texts arrive as code page 850.
typedef void (*HostMessageSink)(const char* cp850_text);
void Set_Host_Message_Sink(HostMessageSink sink);
