// The module program in its window on a display of its own (Xvfb): the
// window manager's close request asks whether to leave and ends on the
// answer, the end signals and an event script used up end it as leaving
// without saving does, and in each case the data file keeps its bytes; an
// end signal while the annex is read is said as the end of the program.
// The window is SDL's frame buffer, without OpenGL.  The window that shows stays
// the program's window.  The screenshot of a run shows the last page, not
// the empty screen.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "end_signal.h"
#include "testutil.h"
#include "virtual_display.h"

namespace {

const std::chrono::seconds kDeadline(60);  // only a hung program takes this long

class ModuleWindow : public ::testing::Test {
 protected:
  // Starts "hohlprofil FOLDER/BAUT 0 3 12" without waiting for it.
  void Start(void) {
    std::vector<std::string> words = {HP_MODULE_PROGRAM, File("BAUT"), "0", "3", "12"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string err = scratch.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid, HP_MODULE_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // The same on the example's data file and its text.
  void Start_On_Example(void) {
    Write_File_Bytes(File("BAUT_03.INP"), data);
    Write_File_Bytes(File("BAUT_03.TXT"), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.TXT"));
    Start();
  }
  // The exit status once the program has ended; -1 when it was killed or
  // did not end before the deadline (it is then killed).
  int Wait_For_End(void) {
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    int status = 0;
    while (pid > 0) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Kill();
    return -1;
  }
  void Kill(void) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  void TearDown() override { Kill(); }

  std::string File(const std::string& name) const { return folder.File(name); }

  TempDir folder, scratch, dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv tempEnv{"TEMP", scratch.path().c_str()};
  ScopedEnv pathEnv{"PATH", scratch.path().c_str()};  // no desktop programs
  pid_t pid = -1;
  std::string data = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
};

// The program's window once it is shown (0 when none came before the
// deadline): the only window of the display that is mapped.
Window Shown_Window(Display* x, pid_t pid) {
  const auto until = std::chrono::steady_clock::now() + kDeadline;
  while (std::chrono::steady_clock::now() < until && waitpid(pid, nullptr, WNOHANG) == 0) {
    Window root = 0, parent = 0, *children = nullptr, found = 0;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable) found = children[i];
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// What a window manager sends when the user closes the window.
void Send_Close_Request(Display* x, Window w) {
  XEvent ev;
  std::memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, w, False, NoEventMask, &ev);
}

void Send_Key(Display* x, Window w, KeySym key) {
  for (int press = 1; press >= 0; --press) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xkey.type = press ? KeyPress : KeyRelease;
    ev.xkey.display = x;
    ev.xkey.window = w;
    ev.xkey.root = DefaultRootWindow(x);
    ev.xkey.keycode = XKeysymToKeycode(x, key);
    ev.xkey.same_screen = True;
    ev.xkey.time = CurrentTime;
    XSendEvent(x, w, True, press ? KeyPressMask : KeyReleaseMask, &ev);
  }
}

// Presses Enter every quarter of a second until the program has ended or
// the deadline has passed.  A loaded machine may show the question later
// than the key would come if sent once; an Enter before the question has
// nothing to answer, and the program is left to Wait_For_End.
void Answer_Until_End(Display* x, Window w, pid_t pid) {
  const auto until = std::chrono::steady_clock::now() + kDeadline;
  for (;;) {
    siginfo_t ended = {};
    if (waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid == pid) return;
    if (std::chrono::steady_clock::now() > until) return;
    Send_Key(x, w, XK_Return);
    XFlush(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
}

// The position of the file descriptor of process pid open on path, once
// one is; -1 while none is.
long long Read_Position(pid_t pid, const std::string& path) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
    std::error_code link_error;
    if (std::filesystem::read_symlink(entry.path(), link_error) != path) continue;
    std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + entry.path().filename().string());
    std::string key;
    long long value = -1;
    while (info >> key >> value)
      if (key == "pos:") return value;
  }
  return -1;
}

}  // namespace

// The close request asks "Aktuelle Bearbeitung abbrechen?" in a box; Enter
// takes its default "Ja" and the program ends with nothing saved.  A
// second close request during the question would answer "Nein" (the box's
// own close), so one request must reach the program as one close.  The end
// signals need no answer; a hang-up (SIGHUP: the terminal the window was
// started from closed) killed the program with status 129, and ends it as
// they do.
TEST_F(ModuleWindow, TheCloseRequestAndTheEndSignalsEndTheProgramWithoutSaving) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  ProgramDisplay screen;
  const VirtualDisplay& display = screen.display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv no_leak_check("ASAN_OPTIONS", "detect_leaks=0");  // see the window tests of the host
  Display* x = XOpenDisplay(display.name().c_str());
  ASSERT_NE(x, nullptr);
  // A window may go between listing and looking at it: no error ends the test.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  DefaultHangUp hang_up;  // the program's own start action, as a terminal leaves it
  const int kCloseRequest = 0;
  for (const int how : {kCloseRequest, SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(how == kCloseRequest ? "the close request" : End_Signal_Name(how));
    Start_On_Example();
    ASSERT_GT(pid, 0);
    const Window w = Shown_Window(x, pid);
    ASSERT_NE(w, 0u) << "no window came";
    if (how == kCloseRequest) {
      Send_Close_Request(x, w);
      XFlush(x);
      Answer_Until_End(x, w, pid);
    } else {
      kill(pid, how);
    }
    EXPECT_EQ(Wait_For_End(), 0);
    EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
    EXPECT_EQ(Read_File_Bytes(scratch.File("err")), "");
  }
  XCloseDisplay(x);
}

// The window is mapped once: a window shown and then replaced by another
// would lose what was sent to the first (a close request, typed keys).
TEST_F(ModuleWindow, TheWindowThatShowsStaysTheProgramsWindow) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  ProgramDisplay screen;
  ASSERT_FALSE(screen.display.name().empty()) << "Xvfb did not start";
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv no_leak_check("ASAN_OPTIONS", "detect_leaks=0");
  Display* x = XOpenDisplay(screen.display.name().c_str());
  ASSERT_NE(x, nullptr);
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // as above
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, False);
  Start_On_Example();
  ASSERT_GT(pid, 0);
  const Window w = Shown_Window(x, pid);
  ASSERT_NE(w, 0u) << "no window came";
  kill(pid, SIGTERM);
  EXPECT_EQ(Wait_For_End(), 0);
  XSync(x, False);
  std::vector<Window> mapped;
  while (XPending(x)) {
    XEvent ev;
    XNextEvent(x, &ev);
    if (ev.type == MapNotify) mapped.push_back(ev.xmap.window);
  }
  EXPECT_EQ(mapped, std::vector<Window>{w});
  XCloseDisplay(x);
}

// The window shows the screen through the display's own shared-memory
// frame buffer: no OpenGL library is loaded into the program (a renderer
// on a display without a graphics driver would bring a software OpenGL
// with its threads, some hundred megabytes and thirty libraries more).
TEST_F(ModuleWindow, TheWindowShowsTheScreenWithoutOpenGL) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  ProgramDisplay screen;
  ASSERT_FALSE(screen.display.name().empty()) << "Xvfb did not start";
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv no_leak_check("ASAN_OPTIONS", "detect_leaks=0");  // see the window tests of the host
  Display* x = XOpenDisplay(screen.display.name().c_str());
  ASSERT_NE(x, nullptr);
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // as above
  Start_On_Example();
  ASSERT_GT(pid, 0);
  ASSERT_NE(Shown_Window(x, pid), 0u) << "no window came";
  const std::string maps = Read_File_Bytes("/proc/" + std::to_string(pid) + "/maps");
  EXPECT_NE(maps.find("/libSDL2"), std::string::npos);  // the window's library is there
  EXPECT_EQ(maps.find("/libGL"), std::string::npos);
  EXPECT_EQ(maps.find("/libEGL"), std::string::npos);
  kill(pid, SIGTERM);
  EXPECT_EQ(Wait_For_End(), 0);
  XCloseDisplay(x);
}

// A run given an event script follows it in its window too, and leaves
// once the script is used up as a user who closes the window does: the
// question (a box in the window, so nothing on standard error) takes its
// default "Ja" and nothing is saved.
TEST_F(ModuleWindow, AScriptUsedUpInTheWindowEndsTheRunAsTheCloseDoes) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  ProgramDisplay screen;
  ASSERT_FALSE(screen.display.name().empty()) << "Xvfb did not start";
  Write_File_Bytes(scratch.File("events"), "move 640 512\n");
  ScopedEnv script("HOHLPROFIL_EVENTS", scratch.File("events").c_str());
  ScopedEnv no_leak_check("ASAN_OPTIONS", "detect_leaks=0");  // see the window tests of the host
  Start_On_Example();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait_For_End(), 0);
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_EQ(Read_File_Bytes(scratch.File("err")), "");
}

// A headless run whose events are used up asks to leave and ends; the
// screenshot it was asked for shows the page the program ended on (a
// drawn page has many colours; the screen under the sheets has one).
TEST_F(ModuleWindow, TheScreenshotShowsTheLastPage) {
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv shot("HOHLPROFIL_SCREENSHOT", scratch.File("end.png").c_str());
  Start_On_Example();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait_For_End(), 0);
  EXPECT_EQ(Read_File_Bytes(scratch.File("err")), "Aktuelle Bearbeitung abbrechen?\n");
  cairo_surface_t* png = cairo_image_surface_create_from_png(scratch.File("end.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 1280);
  std::vector<uint32_t> colours;
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  const int stride = cairo_image_surface_get_stride(png) / 4;
  const uint32_t* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png));
  for (int y = 0; y < h && colours.size() < 8; ++y)
    for (int x = 0; x < w && colours.size() < 8; ++x) {
      const uint32_t rgb = px[y * stride + x] & 0xFFFFFF;
      if (std::find(colours.begin(), colours.end(), rgb) == colours.end()) colours.push_back(rgb);
    }
  EXPECT_EQ(colours.size(), 8u);
  cairo_surface_destroy(png);
}

// A SIGTERM while the window read at its start the annex the data file
// names said on standard error "Das Anwendungsdokument «Meine» kann nicht
// gelesen werden: die Datei ... kann nicht gelesen werden (unterbrochen);
// bis es neu gelesen wird, wird mit ihm nichts nachgewiesen." and
// "\"speichern und beenden\" liest es neu und weist mit ihm nach, wenn es
// dann gelesen werden kann.", though nothing was to be read anew.  The
// user's annex "Meine" carries 24 MB of lines without meaning before its
// first section, so that its read lasts; the signal comes once the program
// has read 1 MB of it (its header, read for the list of annexes, takes one
// block).  Standard error holds the one line of the annex and the question
// of the close, which the end takes with its default answer; the run ends
// with 0 and the data file keeps its bytes.
TEST_F(ModuleWindow, ASigtermDuringTheAnnexReadAtTheStartSaysThatTheProgramEnds) {
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv no_script("HOHLPROFIL_EVENTS", nullptr);
  std::string annex = Read_File_Bytes(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const size_t first_section = annex.find("#EC0");
  ASSERT_NE(first_section, std::string::npos);
  std::string filler;
  for (int i = 0; i < 1 << 20; ++i) filler += "ohne Bedeutung\n";  // 15 bytes a line
  annex.insert(first_section, filler + filler.substr(0, filler.size() / 2));
  std::filesystem::create_directories(dram.File("NADS"));
  const std::string annex_path = std::filesystem::canonical(dram.path()).string() + "/NADS/1.NAD";
  Write_File_Bytes(annex_path, annex);
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  ASSERT_NE(data.find(german), std::string::npos);
  data.replace(data.find(german), german.size(), "ACTIV_NADNAME\n\xAEMeine\xAF");
  Start_On_Example();
  ASSERT_GT(pid, 0);
  const auto until = std::chrono::steady_clock::now() + kDeadline;
  bool sent = false;
  while (!sent && std::chrono::steady_clock::now() < until) {
    siginfo_t ended = {};
    if (waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid == pid) break;
    if (Read_Position(pid, annex_path) > (1 << 20)) sent = kill(pid, SIGTERM) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(sent) << "the annex was never seen being read";
  EXPECT_EQ(Wait_For_End(), 0);
  EXPECT_EQ(Read_File_Bytes(scratch.File("err")),
            "Das Anwendungsdokument «Meine» wurde nicht zu Ende gelesen, da das Programm beendet wird.\n"
            "Aktuelle Bearbeitung abbrechen?\n");
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), data);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"BAUT_03.INP", "BAUT_03.TXT"}));
}
