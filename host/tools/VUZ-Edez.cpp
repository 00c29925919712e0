// The annex editor program, started by the annex selection sheet with the
// name of the active annex (in UTF-8, as arguments are on Linux; an
// argument that is not UTF-8 is read as code page 850): the annex in the
// editor sheet (nad_editor.h), in a window when a display is there, else
// headless.  A built-in annex is shown read only and may be saved as a new
// user annex of one's own.
//
// Environment values of its own, so that a module run and the editor it
// starts can each follow a script of their own:
//     HOHLPROFIL_VUZ_EVENTS      the editor's event script (hostevent.h);
//                                the module's HOHLPROFIL_EVENTS is never
//                                read here
//     HOHLPROFIL_VUZ_SCREENSHOT  where the editor's screen is saved at the
//                                end (instead of HOHLPROFIL_SCREENSHOT)
//     HOHLPROFIL_VUZ_MARKER      a file to which the name given is
//                                appended as one line, as given
// Exit status: 0 when the annex was saved or left as it was, 1 when it
// could not be opened or saved, or no name was given.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "nad/nad_editor.h"

static void Note_Name(const char* name) {
  const char* marker = std::getenv("HOHLPROFIL_VUZ_MARKER");
  if (!marker || !*marker) return;
  FILE* file = std::fopen(marker, "a");
  if (!file) return;
  std::fprintf(file, "%s\n", name);
  std::fclose(file);
}

// The host reads NAME when the screen opens; the editor's own value, or
// none, takes its place.
static void Use_Own_Value(const char* name, const char* own) {
  const char* value = std::getenv(own);
  if (value && *value) setenv(name, value, 1);
  else unsetenv(name);
}

int main(int argc, char** argv) {
  const char* argument = argc > 1 ? argv[1] : "";
  Note_Name(argument);
  if (!*argument) return 1;
  // Arguments are UTF-8 on Linux; the annexes keep their names in code
  // page 850, in which an older caller may pass the name.
  const std::string name = cp850::From_Utf8_Or_Cp850(argument);
  Use_Own_Value("HOHLPROFIL_EVENTS", "HOHLPROFIL_VUZ_EVENTS");
  Use_Own_Value("HOHLPROFIL_SCREENSHOT", "HOHLPROFIL_VUZ_SCREENSHOT");
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  const int result = Edit_NAD_File(name.c_str());
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return result >= NAD_EDIT_CANCELLED ? 0 : 1;
}
