// The host's tool programs: the launch with its wait box, the command lines
// of the section-force set selection, the component selection and the plan
// editor, the reading of the component selection's result, and the photo
// viewer and picture sheet.
#include "jovlib/hosttools.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostcursor.h"
#include "host/hostdraw.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/modctx.h"

enum {
  WINDOW_POLLS = 30,  // tests for the tool's window to appear
  POLL_MS = 100,
  STEP_MS = 120,      // one step of the wait animation
  SQUARES = 10,
  SQUARE_SIZE = 15,
  SQUARE_STEP = 23,
  WAIT_CURSOR = 6,
  ARROW_CURSOR = 0,
  PATH_SIZE = 1024,
};

// One tool: its window title (code page 850), the first lines of the
// message when its window is already open, its program and its wait text.
struct HostTool {
  const char* title;
  const char* first_line;
  const char* second_line;
  const char* program;
  const char* wait_text;
  int text_x;  // the wait text's start left of the screen centre
};

static const HostTool Section_Force_Tool = {
    "JOV - Schnittgrößenauswahl"_cp, "Das JOV-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
    "sätzen ist bereits aktiv. Bitte schließen Sie"_cp, "Murtavex",
    "Bitte wählen Sie Schnittgrößen aus"_cp, 110};
static const HostTool Component_Tool = {
    "JOV - Bauteilauswahl", "Das JOV-Werkzeug zur Auswahl von Bauteilen",
    "ist bereits aktiv. Bitte schließen Sie"_cp, "Pelkorin", "Bitte wählen Sie ein Bauteil aus"_cp, 110};
static const HostTool Plan_Tool = {
    "JOV - Planbearbeitung", "Das JOV-Werkzeug zur Planbearbeitung",
    "ist bereits aktiv. Bitte schließen Sie"_cp, "Linorama", "Warte auf Ende des Planerstellungsmoduls", 130};

static bool Window_Open(const HostTool& tool) {
  return FindJOVWindow(tool.title, static_cast<int>(std::strlen(tool.title))) != 0;
}

static void Frame(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

// The square i of the wait box: white with a blue edge, or blue with a
// black edge while it is the current one.
static void Draw_Square(int cx, int cy, int i, bool current) {
  const int x = cx - 110 + SQUARE_STEP * i;
  const int blue = Nearest_RGB_Color(0, 128, 255);
  pxFgc(current ? blue : Nearest_RGB_Color(255, 255, 255));
  pxRect(x, cy, x + SQUARE_SIZE - 1, cy + SQUARE_SIZE - 1);
  Frame(x, cy, x + SQUARE_SIZE - 1, cy + SQUARE_SIZE - 1, current ? Nearest_RGB_Color(0, 0, 0) : blue);
}

// The wait box in the middle of the screen, animated while the tool's
// window is open; the screen under it is put back.  A tool that has ended
// before its window showed is not waited for.
static void Wait_For_Tool(const HostTool& tool, int pid) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  void* saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
  Frame(cx - 130, cy - 30, cx + 130, cy + 30, Nearest_RGB_Color(0, 0, 0));
  Pop_RFont(4096);
  pxText(cx - tool.text_x, cy - 10, tool.wait_text, -1);
  pxText(cx - tool.text_x + 1, cy - 10, tool.wait_text, -1);  // drawn twice: bold
  Push_RFont();
  for (int i = 0; i < SQUARES; ++i) Draw_Square(cx, cy, i, false);
  setMouseCursor(WAIT_CURSOR);
  pxFlsh();
  bool shown = false;
  for (int poll = 0; poll < WINDOW_POLLS && !(shown = Window_Open(tool)); ++poll) {
    if (CheckJOVProcess(pid, 0) != 5) break;
    JOVSleep(POLL_MS);
  }
  for (int current = 0; shown && Window_Open(tool);) {
    Draw_Square(cx, cy, current, false);
    current = (current + 1) % SQUARES;
    Draw_Square(cx, cy, current, true);
    pxFlsh();
    JOVSleep(STEP_MS);
  }
  setMouseCursor(ARROW_CURSOR);
  Restore_Screen_Rectangle(saved);
  pxFlsh();
}

// Starts the tool with the arguments after its program path and waits
// while its window is open; 1 after it ran.
static int Launch_Tool(const HostTool& tool, const std::vector<std::string>& arguments, int* started = nullptr) {
  if (Batch_Mode_Flag) return 0;
  if (Window_Open(tool)) {
    Init_Message();
    Fill_Message(tool.first_line);
    Fill_Message(tool.second_line);
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
    return 0;
  }
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return 0;
  std::string program = std::string(exec) + "/" + tool.program;
  std::vector<char*> argv;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;  // the vector holds writable texts
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);  // what is written so far is in the files the tool may read
  const int pid = JOVSpawnv(1, program.c_str(), argv.data());
  if (pid <= 0) return 0;
  Wait_For_Tool(tool, pid);
  if (started) *started = pid;
  return 1;
}

int Run_Murtavex(const char* path, int a, int b, int c, int d, int n, const char* const* names) {
  if (!path || n < 0 || n > BEAMCUT_POINTS_MAX || (n > 0 && !names)) return 0;
  std::vector<std::string> arguments = {path, std::to_string(a), std::to_string(b), std::to_string(c),
                                        std::to_string(d)};
  if (n != 0) {
    arguments.push_back(std::to_string(n));
    for (int i = 0; i < n; ++i) arguments.push_back(names[i] ? names[i] : "");
  }
  return Launch_Tool(Section_Force_Tool, arguments);
}

int Run_Linorama(const char* file, const char* second) {
  if (!file) return 0;
  std::vector<std::string> arguments = {Host_Path_Argument(file)};  // a base "-x" would be an option
  if (second) arguments.push_back(second);
  return Launch_Tool(Plan_Tool, arguments);
}

int Open_Plot_In_Linorama(const char* file) { return Run_Linorama(file, nullptr); }

/* ---- result files ---- */

char* Prepare_Tool_Result(const char* name, char* out, int size) {
  const char* temp = JOVGetEnv("TEMP");
  if (!temp || !name || !out || size < 1) return nullptr;
  const int n = std::snprintf(out, static_cast<size_t>(size), "%s/%s", temp, name);
  if (n < 0 || n >= size) return nullptr;
  unlink(out);
  return out;
}

FILE* Open_Tool_Result(const char* path) {
  // A pipe put under the name would block the open, a device feed the
  // reader without end: only a regular file is read.
  return Host_Open_Regular_File(path, nullptr, nullptr, O_NOFOLLOW);
}

/* ---- the component selection ---- */

static ComponentSelection selection;

// The next «»-framed text into a field, cut to it; the field keeps its
// value when the opening « is missing.
static void Read_Field(FILE* file, char* field, int size) {
  char text[QUOTED_TEXT_SIZE];
  if (Read_Quoted_Text(file, text) >= 0) Copy_String_Bounded(field, text, size);
}

// Nothing can be chosen where no project of the host is there: said, so
// that the button that asked does not seem to do nothing.
static void Say_No_Project(void) {
  Init_Message();
  Set_Message_Title("Bauteilauswahl");
  Fill_Message("Es ist kein Projekt mit Bauteilen vorhanden:");
  Fill_Message("Schnittgrößen anderer Bauteile können"_cp);
  Fill_Message("hier nicht übernommen werden."_cp);
  Draw_Message();
}

ComponentSelection* Run_Pelkorin(int mode) {
  char path[PATH_SIZE];
  if (!Prepare_Tool_Result("Pelkorin.tmp", path, sizeof path)) return nullptr;
  int pid = 0;
  if (!Launch_Tool(Component_Tool, {std::to_string(mode)}, &pid)) return nullptr;
  FILE* file = Open_Tool_Result(path);
  if (!file) {
    if (Host_Process_Exit_Status(pid) == HOST_NO_PROJECT_STATUS) Say_No_Project();
    return nullptr;
  }
  ComponentSelection& s = selection;
  // A number beyond int is passed over and not taken, never wrapped:
  // 4294967297 = 2^32 + 1 is no archived switch 1.  A missing one is not
  // passed over, so the texts are read where they stand either way.
  s.number1 = s.number2 = 0;
  s.archived = 0;
  s.archive_path[0] = '\0';
  Read_Int_Within(file, &s.number1, INT_MIN, INT_MAX);
  Read_Int_Within(file, &s.number2, INT_MIN, INT_MAX);
  Read_Field(file, s.name, sizeof s.name);
  Read_Field(file, s.text2, sizeof s.text2);
  Read_Field(file, s.last_action, sizeof s.last_action);
  Read_Field(file, s.path, sizeof s.path);
  Read_Field(file, s.text5, sizeof s.text5);
  Read_Field(file, s.text6, sizeof s.text6);
  int archived = 0;
  if (Read_Int_Within(file, &archived, INT_MIN, INT_MAX) && archived != 0) {
    s.archived = 1;
    Read_Field(file, s.archive_path, sizeof s.archive_path);
  }
  std::fclose(file);
  unlink(path);
  return &s;
}

/* ---- the photo viewer and the picture sheet ---- */

static int viewer_pid = -1;

static void Say_Installation(const char* title, const char* const* lines, int count) {
  Init_Message();
  Set_Message_Title(title);
  for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
  Draw_Message();
}

int Show_Photo_Viewer(const char* picture) {
  if (Batch_Mode_Flag || !picture) return 0;
  if (viewer_pid > 0 && CheckJOVProcess(viewer_pid, 0) == 5) {  // 5: it still runs
    ShowJOVProcessWindow(viewer_pid, 4);
    return viewer_pid;
  }
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) {
    static const char* const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
    Say_Installation("Installationsfehler", lines, 2);
    return 0;
  }
  std::string program = std::string(exec) + "/BASKELOR";
  if (access(program.c_str(), X_OK) != 0) {
    static const char* const lines[] = {"Das JOV-Werkzeug", "- BASKELOR -", "ist nicht installiert!"};
    Say_Installation("Installationsproblem", lines, 3);
    return 0;
  }
  std::string shown = Host_Path_Argument(picture);
  char* argv[] = {program.data(), shown.data(), nullptr};
  viewer_pid = JOVSpawnv(2, program.c_str(), argv);
  return viewer_pid;
}

void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height) {
  if (Batch_Mode_Flag) return;
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const int sheet_w = width + 4, sheet_h = height + 66;
  const int x0 = (W - sheet_w) / 2, y0 = (H - sheet_h) / 2;
  Define_Prop_Sheet(x0, y0, x0 + sheet_w - 1, y0 + sheet_h - 1, 1, 1, title, 10, 1);
  if (bitmap) pxDrawTransparentDIB(bitmap, x0 + 2, y0 + 32, x0 + 1 + width, y0 + 31 + height, 201, 0, -1, -1, -1);
  const int button = Add_Single_Button_to_PS(W / 2 - 18, y0 + 37 + height, 1, 1, 0, SYMBOLIC_OK_RASTER, nullptr);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 0, 0);
  Activate_Prop_Sheet();
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}
