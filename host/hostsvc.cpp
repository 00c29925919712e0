// Services of the host window library: the user settings file, pauses and
// the clock, the clipboard, the help viewer, the current object and the
// file chooser.
#include "host/hostsvc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostedit.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "host/hostsheet.h"

// --- User settings -------------------------------------------------------------------

static std::string Settings_Path(void) {
  // An unset or empty DRAM gives an empty path. Read_Lines counts that as a failure,
  // JOVSetUserString then refuses to write, and JOVGetUserString finds no key.
  const char* dram = JOVGetEnv("DRAM");
  return dram && *dram ? std::string(dram) + "/settings.txt" : std::string();
}

// The lines of the file into *lines: true when it was read whole or no
// file has the name.  Only a regular file is read: a pipe would block the
// open and a device such as /dev/zero never end.
static bool Read_Lines(const std::string& path, std::vector<std::string>* lines) {
  lines->clear();
  int error = 0;
  // An empty path is never opened and always answers false. A failed open answers true only when
  // Host_Read_Refusal rates the path and its error as 0, and the lines then stay empty.
  FILE* f = path.empty() ? nullptr : Host_Open_Regular_File(path.c_str(), &error);
  if (!f) return !path.empty() && Host_Read_Refusal(path.c_str(), error) == 0;
  std::string line;
  // Lines are split on '\n' only, so a '\r' before it stays in the line; Topic_Lines strips it
  // itself.
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      lines->push_back(line);
      line.clear();
    } else if (line.size() < 4096) {  // longer lines are cut
      line += static_cast<char>(c);
    }
  }
  // A last line without a closing newline is still kept, and an empty last piece adds no line.
  if (!line.empty()) lines->push_back(line);
  // A read error answers false even though *lines holds what came before it.
  const bool read = !std::ferror(f);
  std::fclose(f);
  return read;
}

// A key is the text before the first '=' of a line, so a key holding '=' or a line break could not
// be written as one line and found again.
static bool Valid_Key(const char* key) {
  return key && *key && !std::strpbrk(key, "=\n\r");
}

int JOVGetUserString(const char* key, char* buffer, int size) {
  // The buffer is emptied first, so every 0 result leaves an empty string.
  if (buffer && size > 0) buffer[0] = '\0';
  if (!Valid_Key(key)) return 0;
  const std::string prefix = std::string(key) + "=";
  std::vector<std::string> lines;
  Read_Lines(Settings_Path(), &lines);
  for (const std::string& line : lines) {
    // Lines are compared on the key plus '=', so key "ab" does not match the line "abc=1". The
    // first matching line wins.
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    if (buffer && size > 0)
      std::snprintf(buffer, static_cast<std::size_t>(size), "%s", line.c_str() + prefix.size());
    return 1;
  }
  return 0;
}

int JOVSetUserString(const char* key, const char* value) {
  if (!Valid_Key(key) || !value || std::strpbrk(value, "\n\r")) return 0;
  const std::string path = Settings_Path();
  if (path.empty()) return 0;
  const std::string prefix = std::string(key) + "=";
  std::vector<std::string> lines;
  if (!Read_Lines(path, &lines)) return 0;  // the other settings would be lost
  bool replaced = false;
  // Every line with the key is replaced, so duplicate entries all take the new value.
  for (std::string& line : lines)
    if (line.compare(0, prefix.size(), prefix) == 0) {
      line = prefix + value;
      replaced = true;
    }
  // A key not yet in the file is added at its end.
  if (!replaced) lines.push_back(prefix + value);
  FILE* f = Open_Replacing_File(path.c_str());
  if (!f) return 0;
  for (const std::string& line : lines) std::fprintf(f, "%s\n", line.c_str());
  // The whole file is written anew, and only a result of 0 from Finish_Replacing_File counts as
  // success.
  return Finish_Replacing_File(f) == 0 ? 1 : 0;
}

// --- Pauses and the clock -------------------------------------------------------------

static std::atomic<bool> test_clock_on{false};
// Whole nanoseconds, so repeated pauses add up exactly; atomic, so that any thread may read or
// move the clock.
static std::atomic<long long> test_clock_ns{0};

void JOVSleep(int milliseconds) {
  if (milliseconds <= 0) return;
  if (test_clock_on) {
    // A pause of 250 ms adds 250000000 ns and returns at once.
    test_clock_ns += 1000000LL * milliseconds;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double Host_Clock_Seconds(void) {
  if (test_clock_on) return static_cast<double>(test_clock_ns.load()) / 1e9;
  // The real clock counts from the first call that reads it, so that first answer is near 0.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Host_Set_Test_Clock(int on) {
  // Turning the test clock on or off restarts it at 0 seconds.
  test_clock_ns = 0;
  test_clock_on = on != 0;
}

bool Host_Test_Clock_Is_On(void) { return test_clock_on; }

void Host_Advance_Test_Clock(double seconds) {
  // The step is rounded to whole nanoseconds, and zero or negative steps are ignored, so the test
  // clock never goes back.
  if (seconds > 0) test_clock_ns += static_cast<long long>(std::llround(seconds * 1e9));
}

// --- Clipboard --------------------------------------------------------------------------

static std::string process_clipboard;  // code page 850

int JOVSetClipboardText(const char* text) {
  // Null empties the clipboard. The process copy is kept even while a window is open, and it
  // answers once no window is.
  process_clipboard = text ? text : "";
  if (Host_Window_Is_Open()) Host_Window_Set_Clipboard(cp850::To_Utf8(process_clipboard.c_str()));
  return 1;
}

int JOVGetClipboardText(char* buffer, int size) {
  if (!buffer || size < 1) return 0;
  std::string text = process_clipboard;
  std::string utf8;
  // The window's clipboard, converted from UTF-8, wins when a window is open and answers;
  // otherwise the process copy is used.
  if (Host_Window_Is_Open() && Host_Window_Get_Clipboard(&utf8)) text = cp850::From_Utf8(utf8.c_str());
  // At most size - 1 bytes are copied, so size 1 gives an empty string and 0.
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// --- Help ----------------------------------------------------------------------------------

static std::string help_file;

int Init_Helpview(const char* folder, const char* file) {
  // Clearing first means a failed call leaves no help file from an earlier call.
  help_file.clear();
  if (!file || !*file) return 0;
  if (folder && *folder) {
    std::string in_folder = std::string(folder) + "/" + file;
    // Backslashes of a Windows-style folder become '/' before the path is looked up.
    for (char& c : in_folder)
      if (c == '\\') c = '/';
    in_folder = Host_Find_Path(in_folder);
    if (access(in_folder.c_str(), R_OK) == 0) help_file = in_folder;
  }
  // The program folder is tried only when the given folder gave no readable file.
  if (help_file.empty()) {
    const std::string in_program = Host_Program_File(file);
    if (!in_program.empty() && access(in_program.c_str(), R_OK) == 0) help_file = in_program;
  }
  return help_file.empty() ? 0 : 1;
}

// The lines of a topic, code page 850; empty when there is none.
static bool Topic_Lines(const char* key, std::vector<std::string>* out) {
  // Without a help file set, the fixed file DUVE_170.HLP is tried, and only in the program folder,
  // since the folder passed is null.
  if (help_file.empty()) Init_Helpview(nullptr, "DUVE_170.HLP");
  if (!key || !*key || help_file.empty()) return false;
  bool inside = false, found = false;
  std::vector<std::string> lines;
  Read_Lines(help_file, &lines);
  for (const std::string& line : lines) {
    // A "#TOPIC " line opens a topic, and its name must equal the key exactly once trailing blanks
    // and '\r' are removed. A later topic of the same name appends its lines as well.
    if (line.compare(0, 7, "#TOPIC ") == 0) {
      std::string name = line.substr(7);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
      inside = name == key;
      found = found || inside;
      continue;
    }
    // At most 200 lines are kept, each converted from UTF-8 to code page 850.
    if (inside && out->size() < 200) {
      std::string text = line;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      out->push_back(cp850::From_Utf8(text.c_str()));
    }
  }
  while (!out->empty() && out->back().empty()) out->pop_back();
  return found;
}

int Helpview(const char* key) {
  std::vector<std::string> lines;
  // A missing topic still shows a box that names the key, and returns 0.
  if (!Topic_Lines(key, &lines)) {
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message("Zu diesem Thema gibt es keine Hilfe:");
    Fill_Message(key ? key : "");
    Draw_Message();
    return 0;
  }
  Init_Message();
  Set_Message_Title("Hilfe");
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
  return 1;
}

// --- Current object --------------------------------------------------------------------------

static std::string object_folder, object_name, program_path;

void Set_CurOb_Component(const char* base) {
  // "C:\data\beam" becomes folder "C:/data" and name "beam"; "beam" alone gives "." and "beam";
  // "/beam" gives "/" and "beam".
  std::string b = base ? base : "";
  for (char& c : b)
    if (c == '\\') c = '/';
  const std::size_t slash = b.find_last_of('/');
  object_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : b.substr(0, slash);
  object_name = slash == std::string::npos ? b : b.substr(slash + 1);
}

const char* CurOb_Privat_Datapath(void) {
  // Before Set_CurOb_Component, the folder is the working directory, fixed at the first call, or
  // "." when getcwd fails.
  if (object_folder.empty()) {
    char cwd[4096];
    object_folder = getcwd(cwd, sizeof cwd) ? cwd : ".";
  }
  return object_folder.c_str();
}

// An empty base name is answered as null.
const char* CurOb_Basicname(void) { return object_name.empty() ? nullptr : object_name.c_str(); }
const char* CurOb_Filername(void) { return nullptr; }
const char* CurOb_Suffixname(void) { return nullptr; }
const char* CurOb_Programname(void) { return "hohlprofil"; }
const char* CurOb_Programstring(void) { return "hohlprofil"; }
const char* CurOb_Versionstring(void) { return nullptr; }

const char* CurOb_Programpath(void) {
  const char* exec = JOVGetEnv("EXEC");
  // An unset or empty EXEC gives null.
  if (!exec || !*exec) return nullptr;
  program_path = exec;
  while (program_path.size() > 1 && program_path.back() == '/') program_path.pop_back();
  return program_path.c_str();
}

int CurOb_Application_Number(void) { return 170; }
int CurOb_Object_Id(void) { return 0; }

// --- File chooser ------------------------------------------------------------------------------

static std::string chooser_title = "Dateiname";
static char* chooser_buffer = nullptr;
static int chooser_size = 0;
static int chooser_mode = 0;

void InitJOVGetFileNameEx(const char* title, const char*, const char*, char* buffer, int size,
                          int mode) {
  // Only a pointer to the caller's buffer is kept, so the buffer must outlive JOVGetFileNameEx.
  // The folder and filter are not kept.
  chooser_title = title ? title : "";
  chooser_buffer = buffer;
  chooser_size = size;
  chooser_mode = mode;
}

int JOVGetFileNameEx(void) {
  // With fewer than 2 bytes there is no room for a one-character name.
  if (!chooser_buffer || chooser_size < 2) return 0;
  std::vector<char> name(static_cast<std::size_t>(chooser_size), '\0');
  // A name from Host_Take_File_Name comes first; the user is asked only when it gives none and a
  // window is open.
  if (!Host_Take_File_Name(name.data(), chooser_size)) {
    if (!Host_Window_Is_Open()) return 0;
    // In a window: the name typed into an edit line under the title.
    std::snprintf(name.data(), name.size(), "%s", chooser_buffer);
    // A box of 520 by 90 pixels, centred on the screen.
    const int w = 60 * 8 + 40, h = 90;
    int x0 = (NPIXEL_X - w) / 2, y0 = (NPIXEL_Y - h) / 2, x1 = x0 + w, y1 = y0 + h;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, chooser_title.c_str(), 0, 0);
    Activate_Prop_Sheet();
    Set_Short_Edit_Text_Scrollmode(chooser_size - 1);
    Short_Edit_Text(x0 + 16, y0 + 40, name.data(), 60, 0);
    // Keys 13, 9 and Shift-Tab take the name; any other ending key counts as a cancel, as does an
    // empty name.
    const bool taken = LAST_SHEET_EDIT_KEY == 13 || LAST_SHEET_EDIT_KEY == 9 ||
                       LAST_SHEET_EDIT_KEY == HOST_KEY_SHIFT_TAB;
    Undefine_Prop_Sheet();
    if (!taken || !name[0]) return 0;
  }
  struct stat st;
  // Only mode 4105 checks that the file exists; any other mode accepts a name that does not exist
  // yet.
  if (chooser_mode == 4105 && stat(name.data(), &st) != 0) return 0;  // reading: must exist
  // The caller's buffer is written only on success, cut to its size.
  std::snprintf(chooser_buffer, static_cast<std::size_t>(chooser_size), "%s", name.data());
  return 1;
}
