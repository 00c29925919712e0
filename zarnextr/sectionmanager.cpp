// The section manager interface: the default name and filter kept for the
// next run, the start of the manager program, the wait box that animates
// while its window is open, and the reading of its answer.
#include "zarnextr/sectionmanager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/modctx.h"
#include "zarnextr/profildb.h"

enum {
  WINDOW_POLLS = 30,  // tests for the manager's window to appear
  POLL_MS = 100,
  CELL_MS = 60,
  ANIMATION_CELLS = 18,
  CELL_SIZE = 63,  // pixels of a cell of "Anima1.bmp"
};

static const char Manager_Title[] = "JOV - Vevevodaduzav 2.0";
static const char Old_Tool_Title[] = "JOV - Vevevodaduzav";

static char* Default_Name = nullptr;
static char* Filter_Letters = nullptr;
static char Answer[PROFILE_ANSWER_MAX + 1];

static void Replace_Setting(char** setting, const char* text) {
  Tracked_Free(__FILE__, __LINE__, "null", *setting);
  *setting = text ? Tracked_Strdup(__FILE__, __LINE__, "null", text) : nullptr;
}

void Set_Profile_Manager_Default(const char* name) {
  Replace_Setting(&Default_Name, name);
  for (char* p = Default_Name; p && *p; ++p)
    if (*p == ' ') *p = '~';
}

void Set_Profile_Manager_Filter(const char* letters) { Replace_Setting(&Filter_Letters, letters); }

static void Say_Manager_Open(void) {
  Init_Message();
  Fill_Message("Der Vevevodaduzav ist bereits aktiv.");
  Fill_Message("Bitte schließen Sie das Fenster"_cp);
  Fill_Message("und versuchen es erneut.");
  Draw_Message();
}

// The manager's window counts only while the manager started here runs.
static bool Window_Open(const char* title, int pid) {
  return FindJOVWindow(title, static_cast<int>(std::strlen(title))) != 0 && CheckJOVProcess(pid, 0) == 5;
}

// The wait box in the middle of the screen, animated while the manager's
// window is open; the screen under it is put back.
static void Wait_For_Manager(const char* title, int pid) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  void* saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(4096);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
  pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
  Push_RFont();
  pxFlsh();
  bool shown = false;
  for (int poll = 0; poll < WINDOW_POLLS && !shown; ++poll) {
    shown = Window_Open(title, pid);
    if (shown || CheckJOVProcess(pid, 0) != 5) break;  // ended without a window: nothing to wait for
    JOVSleep(POLL_MS);
  }
  for (int cell = 0; shown && Window_Open(title, pid); cell = (cell + 1) % ANIMATION_CELLS) {
    const int sx = CELL_SIZE * cell;
    pxDrawPartialTransparentDIB("Anima1.bmp", sx, 0, sx + CELL_SIZE - 1, CELL_SIZE - 1, cx - 100, cy - 30,
                                cx - 38, cy + 32, 201, -1, -1, -1, -1);
    pxFlsh();
    JOVSleep(CELL_MS);
  }
  Restore_Screen_Rectangle(saved);
  pxFlsh();
}

// The first line of the answer file without its line end, trimmed; the
// file is removed.  A link in its place is not followed.
static const char* Read_Answer(const std::string& path) {
  // A regular file only, opened without waiting: a pipe under its name
  // would hold up the window for ever.
  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr, nullptr, O_NOFOLLOW);
  if (!file) {
    unlink(path.c_str());  // whatever stands there is no answer
    return nullptr;
  }
  char line[PROFILE_ANSWER_MAX + 2];  // one more, so that a CR before the cut is seen
  const bool read = Read_Line_No_Newline(line, sizeof line, file) != nullptr;
  std::fclose(file);
  unlink(path.c_str());
  if (!read) return nullptr;
  line[PROFILE_ANSWER_MAX] = '\0';
  const char* name = Trim_Blanks_Static(line);
  if (!*name) return nullptr;
  Copy_String_Bounded(Answer, name, sizeof Answer);
  return Answer;
}

const char* Run_Profile_Manager(int mode) {
  if (Batch_Mode_Flag) return nullptr;
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return nullptr;
  const std::string folder = exec;
  const bool current = Is_Profile_Manager_Available() == 1;
  const char* title = current ? Manager_Title : Old_Tool_Title;
  if (FindJOVWindow(title, static_cast<int>(std::strlen(title)))) {
    Say_Manager_Open();
    return nullptr;
  }
  std::string old_tool = folder + "/DIDORUV";
  if (mode == 0) {
    char* argv[] = {old_tool.data(), nullptr};
    JOVSpawnv(1, old_tool.c_str(), argv);
    return nullptr;
  }
  const char* temp = JOVGetEnv("TEMP");
  if (!temp) return nullptr;
  const std::string answer = std::string(temp) + "/PROFIL";
  unlink(answer.c_str());  // an answer left from before must not pass for this one

  std::string program = current ? folder + "/Raridav" : old_tool;
  std::string default_arg = Default_Name ? std::string("DEFAULT=") + Default_Name : "";
  std::string filter_arg = Filter_Letters ? std::string("FILTER=") + Filter_Letters : "";
  char transfer[] = "TRANSFER";
  char* argv[5] = {program.data(), transfer, nullptr, nullptr, nullptr};
  if (current) {
    int n = 2;
    if (Default_Name) argv[n++] = default_arg.data();
    if (Filter_Letters) argv[n++] = filter_arg.data();
  }
  const int pid = JOVSpawnv(1, program.c_str(), argv);
  if (pid <= 0) return nullptr;
  Wait_For_Manager(title, pid);
  return Read_Answer(answer);
}
