// The host desktop's tool programs: the section-force set selection
// (Murtavex), the component selection (Pelkorin), the plan editor
// (Linorama) and the photo viewer (BASKELOR), each a program of the program
// folder (host value "EXEC") started with an argument vector.  The module
// starts a tool without waiting, shows a small animated wait box while the
// tool's window is open, and then reads what the tool left in its result
// file in the TEMP folder.  A batch run starts none of them.
#pragma once

#include <cstdio>

// The component picked with the component selection tool.  Texts longer
// than their field are cut to it.
struct ComponentSelection {
  int number1, number2;  // the first two numbers of the result file
  int archived;          // 1: the component lies in an archive
  char name[41];         // shown in the question "Gleiches Bauteil (%s) wie zuvor?"
  char text2[41];
  char last_action[41];
  char path[261];  // path prefix of the component's files (its exchange file: path + ".EX2")
  char text5[41];
  char text6[41];
  char archive_path[257];  // read only when archived is set
};

enum { BEAMCUT_POINTS_MAX = 10 };  // cut points of one section-force request

// Starts the section-force set selection with the exchange file's path, the
// four integers and, when n is not 0, n and the n cut-point names; waits
// while its window is open.  1 after the tool ran; 0 when its window was
// already open (with a message), when it cannot be started, when n lies
// outside 0 to 10, and in a batch run.
int Run_Murtavex(const char* path, int a, int b, int c, int d, int n, const char* const* names);
// Starts the component selection in a mode and reads its result
// TEMP/Pelkorin.tmp, which is then deleted.  The one record of the run,
// or null when the tool could not run or left no result (cancelled, or
// no project there, which is said in a message).  A text whose opening «
// is missing keeps the value of the previous choice.
ComponentSelection* Run_Pelkorin(int mode);
// Starts the plan editor with the file (and the second argument when not
// null) and waits while its window is open; 1 after it ran, else 0.
int Run_Linorama(const char* file, const char* second);
int Open_Plot_In_Linorama(const char* file);
// Shows the picture in the photo viewer: a viewer started earlier that
// still runs is brought to the front, else a new one is started with the
// picture.  Its process id; 0 after the message that the viewer or the
// program folder is missing, and in a batch run; -1 when it cannot start.
int Show_Photo_Viewer(const char* picture);
// A small sheet in the middle of the screen with the title, the bitmap of
// width x height pixels and one button under it; ends at the next event of
// the sheet.
void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height);

// The path TEMP/name of a tool's result file in out (size bytes); null
// without TEMP or when the path does not fit.  The file is removed first,
// so that a result left from an earlier run never passes for this one.
char* Prepare_Tool_Result(const char* name, char* out, int size);
// Opens that file for reading without following a symbolic link put in its
// place; null when there is none, or when it is no regular file (a pipe
// would block the open, a device feed the reader without end).
FILE* Open_Tool_Result(const char* path);
