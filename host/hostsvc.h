// Services of the host window library: user settings, pauses and the
// clock, the clipboard, the help viewer, the current object of the host and the file
// chooser.
#pragma once

// User settings live in the file "settings.txt" in the user data folder
// (host value "DRAM"), one "key=value" per line.  JOVGetUserString copies
// the value (cut to size - 1 bytes) and returns 1 when the key is there,
// else 0 with an empty buffer.  JOVSetUserString writes or replaces a key
// (the file is written anew through a temporary file, host/hostreplace.h);
// 1 on success, 0 also when the file is there but cannot be read (a pipe,
// a device, a link to nothing), whose settings would be lost.  Only a
// regular file is read.  Keys hold no '=' and no line break.
int JOVGetUserString(const char* key, char* buffer, int size);
int JOVSetUserString(const char* key, const char* value);

void JOVSleep(int milliseconds);

// The clock of pauses, deadlines and run-time measurements: seconds of a
// monotonic clock.  A test puts a clock of its own in its place with
// Host_Set_Test_Clock(1): it stands still until Host_Advance_Test_Clock or
// a JOVSleep moves it on (the pause then returns at once), so that timed
// behaviour is checked without wall time, also on a loaded machine.
// Host_Set_Test_Clock(0) gives the real clock back.
double Host_Clock_Seconds(void);
void Host_Set_Test_Clock(int on);
void Host_Advance_Test_Clock(double seconds);

// The clipboard holds code page 850 text: the window's clipboard when a
// window is open, else one of the process.  Get copies at most size - 1
// bytes and returns their count; Set returns 1.
int JOVGetClipboardText(char* buffer, int size);
int JOVSetClipboardText(const char* text);

// Help files are text files (UTF-8) of topics:
//     #TOPIC key
//     lines of the topic ...
// up to the next "#TOPIC" line.  Init_Helpview names the help file: it is
// looked for in the folder given, then in the program folder; 1 when found.
// Helpview shows a topic: in a window as a box, else its lines go to the
// message output (standard error); 1 when the topic was found.
int Init_Helpview(const char* folder, const char* file);
int Helpview(const char* key);

// The host's current object.  Main names the component with
// Set_CurOb_Component (its base path): the private data path is the base's
// folder, the basic name its file name.  Texts that the host does not
// supply are null: here the component is only a folder and a base name,
// and the host desktop that would give it a filer name, a suffix name and
// a version string of its own is not there.  The export header writes each
// of them as «», as it does for any text the host leaves out.
void Set_CurOb_Component(const char* base);
const char* CurOb_Privat_Datapath(void);
const char* CurOb_Basicname(void);
const char* CurOb_Filername(void);     // null: no filer
const char* CurOb_Suffixname(void);    // null: no suffix
const char* CurOb_Programname(void);   // "hohlprofil"
const char* CurOb_Programstring(void); // "hohlprofil"
const char* CurOb_Versionstring(void); // null: no version string of the host
const char* CurOb_Programpath(void);   // the program folder without closing slash
int CurOb_Application_Number(void);    // 170
int CurOb_Object_Id(void);             // 0

// The file chooser.  Init keeps the title, start folder, filter, the
// caller's name buffer (size bytes) and the mode (8196 for writing, 4105
// for reading: a file to read must exist).  JOVGetFileNameEx lets the user
// choose: 1 with the name in the buffer, 0 when cancelled.  From the
// scripted source the next "file" is the choice.
void InitJOVGetFileNameEx(const char* title, const char* folder, const char* filter,
                          char* buffer, int size, int mode);
int JOVGetFileNameEx(void);
