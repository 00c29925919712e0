// Stand-in for the host's section manager:
//     Raridav TRANSFER [DEFAULT=NAME] [FILTER=LETTERS]
// NAME carries '~' for its blanks; LETTERS are the shape letters of the
// section families offered.  The chosen name goes as one line into
// TEMP/PROFIL; nothing is written when nothing was chosen, or when it was
// started without "TRANSFER" (to browse the sections only).
//
// With a display (or the event script of a headless run) it shows the
// window "JOV - Vevevodaduzav 2.0" listing the names of the rolled-section
// database DATA/ProfilData.bin whose shape letter is in the filter, the
// default preselected.  Without either it answers the environment value
// HOHLPROFIL_RARIDAV_ANSWER when set (tests), else the default with its
// blanks back.  When HOHLPROFIL_RARIDAV_MARKER names a
// file, the argument vector is appended to it, one argument a line and
// "--" after the last, so that tests can see how it was started.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "host/tools/standin.h"
#include "widgets/viewarea.h"
#include "zarnextr/profildb.h"

enum {
  ROW_STEP = 18,
};

// The answer file is a fixed name in TEMP: it is written without following
// a link put in its place.
static int Write_Answer(const std::string& name) {
  const char* temp = JOVGetEnv("TEMP");
  if (!temp) return 1;
  const std::string path = std::string(temp) + "/PROFIL";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  if (fd < 0) return 1;
  const std::string line = name + "\n";
  const bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  return close(fd) == 0 && ok ? 0 : 1;
}

// The display names of the database's sections whose letter is in the
// filter (every section without one).
static std::vector<std::string> Database_Names(const char* filter) {
  std::vector<std::string> names;
  FILE* file = Open_Section_Catalogue_File("ProfilData.bin");
  if (!file) return names;
  SectionDatabaseRecord r = {};
  while (Read_Section_Database_Record(file, &r)) {
    const char* name = r.name2 ? r.name2 : r.name1;
    if (name && r.shape && (!filter || !*filter || std::strchr(filter, r.shape))) names.push_back(name);
    Free_Section_Database_Names(&r);
  }
  std::fclose(file);
  return names;
}

// The list in a window of its own; true with the name chosen by OK.
static bool Pick_Name(const std::vector<std::string>& names, const std::string& preset, std::string* answer) {
  const int w = NPIXEL_X, h = NPIXEL_Y;
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, w - 1, h - 1, 1, 0, "Profil auswählen"_cp, 1, 1);
  Add_Single_Button_to_PS(16, h - 42, 1, 3, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  Add_Single_Button_to_PS(w - 56, h - 42, 1, 2, 0, SYMBOLIC_OK_RASTER, nullptr);
  Set_Windows_OK_Button(2);
  Set_Windows_Break_Button(3);
  Add_Escape_Area_to_PS(10, 36, w - 11, h - 52, 1, 1);
  const int list = Create_Scrollable_View_Area(10, 36, w - 11, h - 52, 0, 1);
  int picked = 0, on = 1;
  for (size_t i = 0; i < names.size(); ++i) {
    if (strcasecmp(names[i].c_str(), preset.c_str()) == 0) picked = static_cast<int>(i);
    Add_Option_Item_to_Area(list, 24, 20 + ROW_STEP * static_cast<int>(i), names[i].c_str(), 0x1000, BLACK_CI,
                            static_cast<int>(i), &picked, &on);
  }
  if (names.empty()) Add_Text_Item_to_Area(list, 10, 20, "Keine Profile gefunden.", 0x1000, BLACK_CI, 0);
  Show_View_Area(list);
  Activate_Prop_Sheet();
  int code;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == 2 || code == 3 || code < 0) break;
    if (code == 1) Handle_View_Area_Event(list);
  }
  Delete_View_Area(list);
  Undefine_Prop_Sheet();
  if (code != 2 || names.empty()) return false;
  *answer = names[picked];
  return true;
}

int main(int argc, char** argv) {
  Note_Arguments("RARIDAV", argc, argv);
  std::string preset;
  const char* filter = nullptr;
  bool has_default = false, transfer = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "TRANSFER") == 0) {
      transfer = true;
    } else if (std::strncmp(argv[i], "DEFAULT=", 8) == 0) {
      preset = argv[i] + 8;
      has_default = true;
    } else if (std::strncmp(argv[i], "FILTER=", 7) == 0) {
      filter = argv[i] + 7;
    }
  }
  for (char& c : preset)
    if (c == '~') c = ' ';

  const char* scripted = std::getenv("HOHLPROFIL_RARIDAV_ANSWER");
  if (scripted) return transfer ? Write_Answer(scripted) : 0;
  Host_Set_Screen_Size(360, 480);
  Init_Grafik_Mode();
  const char* script = std::getenv("HOHLPROFIL_EVENTS");
  if (!Host_Window_Open() && !(script && *script)) {
    Exit_Grafik_Mode();
    return transfer && has_default ? Write_Answer(preset) : 0;
  }
  JOVSetFrameTitle("JOV - Vevevodaduzav 2.0");
  std::string chosen;
  const bool picked = Pick_Name(Database_Names(filter), preset, &chosen);
  Exit_Grafik_Mode();
  return picked && transfer ? Write_Answer(chosen) : 0;
}
