// The visible forms of the tools library's message output (itools/
// toolsmsg.h): message lines drawn into the current form area (mode 4),
// the notice sheet that shows a message channel with a check box "Diesen
// Hinweis nicht nochmal anzeigen", and the channel as a notice list of the
// print list.
//
// Markers at the start of a drawn line: "^b" bold, "^p" the small font,
// "^2" half the line advance (8 pixels instead of 16).  Inline segments:
// 0xCE and a letter open one, 0xCE and any character close it; "b" draws
// its text with the soft shadow, "c" is a colour index, a blank and the
// text in that colour; other letters are not drawn.
#pragma once

#include <cstdio>

// Hands the line drawer and the notice sheet to the message output; main
// calls it once the screen is set up.  A batch run keeps the message
// output's own forms whatever is installed.
void Install_Message_Drawing(void);

// One line at the message output's draw position, which moves down.
void Draw_Message_Line(const char* text);
// One line with its inline segments into the current form area.
void Draw_Message_Text(int x, int y, const char* text);

// The notice sheet of the current channel (when the output is on and the
// channel open).  With the built-in check box: 0 when the user ticked it,
// else 1.  With the caller's check-box text: 1 when ticked, else 0.
int Show_Notice_Sheet(void);
int Show_Notice_Sheet_With_Check(const char* text);
// -1 selects RGB 255/245/220.
void Set_Notice_Sheet_Background(int colour);

// The current channel's lines, each bold, as notice list 4 in a framed box.
void Print_Message_Channel(FILE* print_list);

// Test fixtures: the notice sheet as at program start.
void Restart_Notice_Sheet(void);
