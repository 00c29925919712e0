// The file-name prompt sheet and the file chooser of the host window
// library, headless: their answers come from a script that tests (and
// headless runs) fill beforehand.  With nothing scripted the prompt is
// cancelled and the chooser chooses nothing, the default answers of a run
// without a window.
#pragma once

// Buttons of the prompt sheet.
enum { FILE_PROMPT_CANCEL = 0, FILE_PROMPT_OK = 1, FILE_PROMPT_EXPLORER = 2 };

// Shows a sheet titled title with the prompt line, an edit field holding
// name (a buffer of size bytes) and the buttons; x and y hold the sheet's
// position (-1: centred on the screen) and receive where the user left it.
// Returns the button that ended the sheet; name holds the edited text.
int Ask_File_Name_Sheet(const char* title, const char* prompt, char* name, int size, int* x,
                        int* y);

// The file chooser: set up once with its title, filter and the buffer (of
// size bytes) that receives the chosen path; then each call shows it,
// starting in folder, in the given chooser mode.  Nonzero when a file was
// chosen.
void InitJOVGetFileNameEx(const char* title, const char* filter, char* name, int size);
int JOVGetFileNameEx(const char* folder, int mode);

// The script: each call adds one answer, taken in order.  A null text leaves
// the edit field as it is; a null chosen name cancels the chooser.
void Script_File_Name_Sheet(int button, const char* text);
void Script_JOVGetFileNameEx(const char* chosen);
void Clear_File_Dialog_Script(void);
// What the chooser was last asked: its start folder and mode.
const char* Last_JOVGetFileNameEx_Folder(void);
int Last_JOVGetFileNameEx_Mode(void);
