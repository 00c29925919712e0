// The window on a display of its own (Xvfb): it opens, shows the screen,
// takes a click sent through the display server and closes; the window
// manager's close request reaches the program once; waiting for a timer is
// one wait, not a poll.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"
#include "virtual_display.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hostwindow_test {

// The display libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:SDL_\nleak:X11_\nleak:libdbus\n";
}

namespace {

// Reads a window pixel until it shows the expected colour (the window may
// take a moment to appear).
int Window_Pixel_When_Shown(int x, int y, int expected) {
  int rgb = -1;
  for (int i = 0; i < 500; ++i) {  // up to 10 s on a loaded machine
    GetJOVMessage(JOV_MSG_DRAIN, nullptr);  // lets the window see its exposure
    pxFlsh();
    rgb = Host_Window_Read_Pixel(x, y);
    if (rgb == expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return rgb;
}

}  // namespace

// The window tests share one display: the window library keeps its
// connection to the display server for windows opened again.
class Window : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (access("/usr/bin/Xvfb", X_OK) == 0) display = new VirtualDisplay;
  }
  static void TearDownTestSuite() {
    delete display;
    display = nullptr;
  }
  void SetUp() override {
    if (!display) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
  }
  // Opens the window on a small screen; 1 when open.
  int Open(void) {
    Host_Set_Screen_Size(320, 240);
    Host_Reset_State();
    Host_Set_Event_Wait_Limit(5000);  // a lost event must not hang the test
    Host_Clear_Screen(15);
    return Host_Open_Window();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Host_Close_Window();
    Host_Set_Event_Wait_Limit(0);
    Host_Reset_State();
  }

  static VirtualDisplay* display;
  ScopedEnv display_env{"DISPLAY", display ? display->name().c_str() : nullptr};
  ScopedEnv headless{"HOHLPROFIL_HEADLESS", nullptr};
  ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
};
VirtualDisplay* Window::display = nullptr;

namespace {

int close_questions = 0, close_yes = 0;
std::vector<int> exits;
int Ask_To_Close(void) {
  ++close_questions;
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  const int yes = Answer_is_Yes(1);
  close_yes += yes;
  return yes ? 0x8000 : 0;
}
void Record_Exit(int status) { exits.push_back(status); }

int ticks = 0;
void Count_Tick(void*, unsigned, unsigned, unsigned long) { ++ticks; }

}  // namespace

TEST_F(Window, OpensShowsTheScreenTakesAClickAndCloses) {
  Host_Set_Screen_Size(320, 240);
  Host_Reset_State();
  Host_Set_Event_Wait_Limit(5000);  // a lost event must not hang the test
  Host_Clear_Screen(15);
  ASSERT_EQ(Host_Open_Window(), 1);

  pxFgc(12);
  pxRect(10, 10, 100, 100);
  pxFgc(9);
  pxRect(200, 150, 300, 230);
  pxFlsh();
  EXPECT_EQ(Window_Pixel_When_Shown(50, 50, 0xFF0000), 0xFF0000);
  for (const auto& p : {std::pair{250, 200}, std::pair{5, 5}, std::pair{150, 120}})
    EXPECT_EQ(Host_Window_Read_Pixel(p.first, p.second), Host_Read_Screen_Pixel(p.first, p.second));

  Define_Prop_Sheet(20, 20, 300, 220, 1, 0, "Fenster", 10, 1);
  Add_Escape_Area_to_PS(100, 100, 200, 150, 1, 100);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  ASSERT_EQ(Host_Window_Inject_Click(150, 120), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 100);
  EXPECT_EQ(M_XPOS, 150);
  EXPECT_EQ(M_YPOS, 120);
  ASSERT_EQ(Host_Window_Inject_Close(), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(Host_Events_Exhausted(), 0);  // both came from the window
  Undefine_Prop_Sheet();

  // In a window a question is a box on the screen; Enter takes its default.
  const int under_box = Host_Read_Screen_Pixel(160, 120);
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  Host_Push_Key(13);
  EXPECT_EQ(Answer_is_Yes(1), 1);
  EXPECT_EQ(Host_Read_Screen_Pixel(160, 120), under_box);

  Host_Close_Window();
  EXPECT_EQ(Host_Window_Open(), 0);
  EXPECT_EQ(Host_Window_Read_Pixel(50, 50), -1);
  Host_Set_Event_Wait_Limit(0);
  Host_Reset_State();
}

// One close request asks once, and the question box takes its answer from
// the window (Enter: the default "Ja"); the program then ends.
TEST_F(Window, OneCloseRequestAsksOnceAndTheAnswerComesFromTheWindow) {
  ASSERT_EQ(Open(), 1);
  close_questions = close_yes = 0;
  exits.clear();
  Host_Set_Exit_Function(Record_Exit);
  JOVSetCloseFct(Ask_To_Close);
  Define_Prop_Sheet(20, 20, 300, 220, 1, 0, "Fenster", 10, 1);  // no break button: the close is asked
  Activate_Prop_Sheet();
  ASSERT_EQ(Host_Window_Inject_Close(), 1);
  ASSERT_EQ(Host_Window_Inject_Key(13), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), -1);
  EXPECT_EQ(close_questions, 1);
  EXPECT_EQ(close_yes, 1);
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(Host_Events_Exhausted(), 0);  // the answer came from the window
  Host_Set_Exit_Function(nullptr);
}

// Idle until a timer is due, the event source waits once for the display
// (a poll would wake every few milliseconds).
TEST_F(Window, WaitingForATimerIsOneWaitForTheDisplay) {
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(Window_Pixel_When_Shown(5, 5, Host_Read_Screen_Pixel(5, 5)), Host_Read_Screen_Pixel(5, 5));
  GetJOVMessage(JOV_MSG_DRAIN, nullptr);
  ticks = 0;
  ASSERT_NE(SetTimer(nullptr, 7, 300, Count_Tick), 0u);
  const long before = Host_Window_Display_Waits();
  JOVMessage msg;
  InitJOVMessage(&msg);
  // Buttons are always reported; a release of an earlier test's click that
  // the display delivers late (under load) may come first, and costs a wait.
  int got = 0, strays = 0;
  while ((got = GetJOVMessage(JOV_MSG_TIMER, &msg)) == JOV_MSG_LEFT && strays < 3) ++strays;
  EXPECT_EQ(got, JOV_MSG_TIMER);
  EXPECT_EQ(ticks, 1);
  EXPECT_LE(Host_Window_Display_Waits() - before, 2 + strays);
  KillTimer(nullptr, 7);
}

namespace {

// The viewable top-level windows of the display, once there is one alone
// or after a few seconds (a window of an earlier test may still be going).
std::vector<::Window> Viewable_Windows(Display* x) {
  std::vector<::Window> found;
  for (int i = 0; i < 250; ++i) {
    found.clear();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
      for (unsigned k = 0; k < count; ++k) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x, children[k], &a) && a.map_state == IsViewable)
          found.push_back(children[k]);
      }
      if (children) XFree(children);
    }
    if (found.size() == 1) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return found;
}

// Where the display sends the keys, once it is the expected window or after
// a few seconds (the display takes the program's request in its own time).
::Window Focus_When(Display* x, ::Window expected) {
  ::Window focus = 0;
  for (int i = 0; i < 250; ++i) {
    int revert = 0;
    XGetInputFocus(x, &focus, &revert);
    if (focus == expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return focus;
}

}  // namespace

// Another program's window that had the keyboard went away with that
// program (the annex editor): without a window manager the keyboard then
// goes nowhere, until the window that waited for the program takes it back.
// Shift+Tab came from the window as Tab, so that it moved on through a
// list of fields; it comes as its own key, 271.
TEST_F(Window, TabAndShiftTabComeFromTheWindowAsTwoKeys) {
  ASSERT_EQ(Open(), 1);
  GetJOVMessage(JOV_MSG_DRAIN, nullptr);
  std::vector<int> keys;
  for (int code : {9, HOST_KEY_SHIFT_TAB, 9}) {
    ASSERT_EQ(Host_Window_Inject_Key(code), 1);
    JOVMessage msg;
    InitJOVMessage(&msg);
    // A release of an earlier test's click that the display delivers late
    // (under load) may come first.
    int got = 0, strays = 0;
    while ((got = GetJOVMessage(JOV_MSG_KEY, &msg)) == JOV_MSG_LEFT && strays < 3) ++strays;
    ASSERT_EQ(got, JOV_MSG_KEY);
    keys.push_back(getkey());
  }
  EXPECT_EQ(keys, (std::vector<int>{9, HOST_KEY_SHIFT_TAB, 9}));
}

TEST_F(Window, TheKeyboardComesBackWhenAProgramWaitedForEnds) {
  ASSERT_EQ(Open(), 1);
  Display* x = XOpenDisplay(display->name().c_str());
  ASSERT_NE(x, nullptr);
  const std::vector<::Window> shown = Viewable_Windows(x);
  ASSERT_EQ(shown.size(), 1u);
  XSetInputFocus(x, None, RevertToNone, CurrentTime);  // as the other window left it
  XSync(x, False);
  ASSERT_EQ(Focus_When(x, None), static_cast<::Window>(None));
  char program[] = "/bin/true";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(JOVSpawnv(0, program, argv), 0);
  EXPECT_EQ(Focus_When(x, shown[0]), shown[0]);
  XCloseDisplay(x);
}

}  // namespace hostwindow_test
