// The sheets of the annex subsystem: the selection sheet "Nationale
// Anwendungsdokumente" with its list of annexes and their flags, the
// missing-annex warning "Warnung" and the display options
// "Darstellungsoptionen".  NAD_Startup_Hook installs the first two into
// the active annex (nad_active.h); none of them opens in batch mode.
#pragma once

// Lets the user choose the annex (and start the external annex editor
// "VUZ-Edez" of the program folder); returns the result of the activation
// the sheet ends with: OK activates the row clicked last (or the active
// one) as the user's choice, which a data file saved then names in place
// of an annex not found (Keep_Chosen_NAD); cancel the annex active when
// the sheet opened (its file is read again).
int Edit_NAD_Selection_Sheet(void);
// The warning that a data file names an annex the registry lacks, with the
// requested and the active name; 1 when the user asks to choose another
// annex, 0 when "Deutschland" stays.
int Show_NAD_Missing_Warning(const char* requested, const char* active);

// The rows of the registry into the list's view area, the active one framed.
void Draw_NAD_List(int slot);
// Owner-draw callback of a list row: the flag of *flag at the rectangle's
// top-left corner (an int, the flag picture).
void Draw_NAD_List_Flag(int x0, int y0, int x1, int y1, void* flag);
// The active annex's flag with its top-left corner at (x, y).
void Draw_Active_NAD_Flag(int x, int y);
// Flag cell f (17 for numbers above 19) of the program folder's
// "NAD/EuroFlags.bmp" into the rectangle.
void Draw_NAD_Flag_Cell(int x0, int y0, int x1, int y1, int mode, int f);

// Which rules the annex print-outs and editors show: all, or those of an
// application of the registry; 1 when closed with "ok", else 0.
int Edit_NAD_Display_Options(void);
