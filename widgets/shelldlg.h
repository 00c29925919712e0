// The sheets of the module shell: the leave dialog "BEARBEITUNG BEENDEN" and
// the query sheet ("Nachfrage" or "Info") whose body the caller draws into a
// view area.  Each sheet opens centred the first time and later where the
// user left it (its centre moves with every drag of the sheet).  In a batch
// run neither opens.
#pragma once

// Draws the body into the cleared view area, starting at (x, *y) with x and
// *y 20, and stores into *y the y below its last line.
typedef void (*QueryBodyFct)(int view, int x, int* y, void* data);

// 1 save and leave, 0 leave without saving, -1 cancelled (and in the
// three-choice form of application 166, 2 save without computing).  A batch
// run gets -1.
int Leave_Dialog(void);
// mode 1: a question with OK and cancel, the mouse on OK; 0 the same with
// the mouse on cancel; 2 or more: cancel only; negative: an "Info" sheet
// with cancel only.  width and height: the body's area in pixels (wider
// where a line of the body needs it, cut to the screen, with a slider when
// too high).  The body is drawn once more beforehand, into an area that is
// never shown, to measure its lines.  help: null, or a help topic for a
// help button.  1 = OK, 0 = cancel (always 0 without an OK button, and in a
// batch run).
int Ask_Query_Sheet(int mode, int width, int height, const char* help, void* data,
                    QueryBodyFct body);

// Test fixtures: both sheets open centred again, as at the first opening of
// the run; and the corners of the query sheet while one runs (1), so that a
// scripted click can find its buttons (0 while none runs).
void Restart_Shell_Dialogs(void);
int Open_Query_Sheet_Box(int* x0, int* y0, int* x1, int* y1);
