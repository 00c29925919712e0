// The scripted event source: message waits and their masks, keys, timers,
// script files and what an exhausted source does.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "end_signal.h"
#include "host/hostwin.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hostevent_test {

namespace {

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(320, 240);
    Host_Reset_State();
  }
  void TearDown() override { Host_Reset_State(); }
};

std::vector<unsigned> ticks;
void Count_Tick(void*, unsigned message, unsigned id, unsigned long) {
  EXPECT_EQ(message, 0x113u);
  ticks.push_back(id);
}

}  // namespace

TEST_F(Events, MaskDecidesWhichEventsEndTheWait) {
  // Each row: what is queued, the mask, the kind returned and where the mouse is.
  struct Case {
    const char* name;
    void (*queue)();
    int mask;
    int kind;
    int x, y, left;
  } cases[] = {
      {"move asked for", [] { Host_Push_Mouse_Move(5, 6); }, JOV_MSG_MOVE, JOV_MSG_MOVE, 5, 6, 0},
      {"move passed over", [] { Host_Push_Mouse_Move(5, 6); Host_Push_Mouse_Button(1, 1, 7, 8); },
       JOV_MSG_KEY, JOV_MSG_LEFT, 7, 8, 1},
      {"right button", [] { Host_Push_Mouse_Button(2, 1, 1, 2); }, 0, JOV_MSG_RIGHT, 1, 2, 0},
      {"key always ends", [] { Host_Push_Key(13); }, JOV_MSG_MOVE, JOV_MSG_KEY, 0, 0, 0},
      {"wheel asked for", [] { Host_Push_Wheel(-2); }, JOV_MSG_WHEEL, JOV_MSG_WHEEL, 0, 0, 0},
      {"tick asked for", [] { Host_Push_Tick(); }, JOV_MSG_TIMER, JOV_MSG_TIMER, 0, 0, 0},
      {"close always ends", [] { Host_Push_Close(); }, 0, JOV_MSG_CLOSE, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Host_Reset_Events();
    c.queue();
    JOVMessage msg;
    InitJOVMessage(&msg);
    EXPECT_EQ(GetJOVMessage(c.mask, &msg), c.kind) << c.name;
    EXPECT_EQ(msg.type, c.kind) << c.name;
    EXPECT_EQ(M_XPOS, c.x) << c.name;
    EXPECT_EQ(M_YPOS, c.y) << c.name;
    EXPECT_EQ(M_LEFT, c.left) << c.name;
  }
}

TEST_F(Events, TimedWaitEndsAtTheNextTick) {
  Host_Push_Mouse_Move(3, 3);
  Host_Push_Tick();
  Host_Push_Key(65);
  JOVMessage msg;
  InitJOVMessage(&msg);
  msg.wait = 100;
  EXPECT_EQ(GetJOVMessage(0x40000022, &msg), JOV_MSG_MOVE);
  EXPECT_EQ(GetJOVMessage(0x40000020, &msg), JOV_MSG_TIMEOUT);
  EXPECT_EQ(GetJOVMessage(0x40000020, &msg), JOV_MSG_KEY);
  EXPECT_EQ(msg.key, 65);
}

TEST_F(Events, KeysWaitInTheirQueue) {
  Host_Push_Keys("ab");
  Host_Push_Key(315);
  EXPECT_EQ(hitkey(), -1);  // nothing taken from the source yet
  GetJOVMessage(JOV_MSG_KEY, nullptr);
  EXPECT_EQ(hitkey(), 'a');
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(getkey(), 'b');  // getkey takes the next events itself
  EXPECT_EQ(getkey(), 315);
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(getkey(), -1);  // an exhausted source has no more keys
}

TEST_F(Events, TimerTicksCallTheWindowTimers) {
  ticks.clear();
  EXPECT_EQ(SetTimer(JOVFrameHandle(), 54321, 100, Count_Tick), 54321u);
  EXPECT_EQ(SetTimer(JOVFrameHandle(), 7, 100, Count_Tick), 7u);
  Host_Push_Tick();
  Host_Push_Tick();
  GetJOVMessage(JOV_MSG_TIMER, nullptr);
  EXPECT_EQ(ticks, (std::vector<unsigned>{54321, 7}));
  EXPECT_EQ(KillTimer(JOVFrameHandle(), 7), 1);
  EXPECT_EQ(KillTimer(JOVFrameHandle(), 7), 0);
  GetJOVMessage(JOV_MSG_TIMER, nullptr);
  EXPECT_EQ(ticks, (std::vector<unsigned>{54321, 7, 54321}));
  KillTimer(JOVFrameHandle(), 54321);
}

TEST_F(Events, ExhaustedSourceReleasesLeavesAndClicksOutside) {
  Host_Push_Mouse_Button(1, 1, 40, 50);
  GetJOVMessage(JOV_MSG_LEFT, nullptr);
  ASSERT_EQ(M_LEFT, 1);
  EXPECT_EQ(getkeymask(), 0);
  // The queue is empty now: release first, then off the screen, then clicks.
  EXPECT_EQ(GetJOVMessage(JOV_MSG_MOVE, nullptr), JOV_MSG_LEFT);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(M_XPOS, 40);
  EXPECT_EQ(GetJOVMessage(JOV_MSG_MOVE, nullptr), JOV_MSG_MOVE);
  EXPECT_EQ(M_XPOS, -1);
  EXPECT_EQ(M_YPOS, -1);
  EXPECT_EQ(GetJOVMessage(0, nullptr), JOV_MSG_LEFT);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(Get_Mouse_Event(), JOV_MSG_LEFT);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Host_Events_Exhausted(), 1);
  EXPECT_EQ(getkeymask(), 1);  // the window counts as closing
  Host_Push_Key(13);  // new events wake the source again
  EXPECT_EQ(Host_Events_Exhausted(), 0);
}

TEST_F(Events, ScriptFileFillsTheQueues) {
  TempDir dir;
  std::ofstream(dir.File("events.txt")) << "# a small session\n"
                                           "move 10 20\n"
                                           "click 30 40\n"
                                           "text Maß\n"
                                           "key 9\n"
                                           "wheel 3\n"
                                           "tick 2\n"
                                           "answer no\n"
                                           "choice 4\n"
                                           "file /tmp/x.txt\n"
                                           "\n"
                                           "close\n";
  ASSERT_EQ(Host_Load_Event_Script(dir.File("events.txt").c_str()), 1);
  // move, click (3), 3 characters, key, wheel, 2 ticks, close
  EXPECT_EQ(Host_Events_Pending(), 1 + 3 + 3 + 1 + 1 + 2 + 1);
  EXPECT_EQ(GetJOVMessage(JOV_MSG_MOVE, nullptr), JOV_MSG_MOVE);
  EXPECT_EQ(M_XPOS, 10);
  EXPECT_EQ(M_YPOS, 20);
  EXPECT_EQ(GetJOVMessage(0, nullptr), JOV_MSG_LEFT);
  EXPECT_EQ(M_XPOS, 30);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(getkey(), 'M');
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(getkey(), 0xE1);  // ß in code page 850
  EXPECT_EQ(getkey(), 9);
  int value = 0;
  EXPECT_EQ(Host_Take_Answer(&value), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(Host_Take_Choice(&value), 1);
  EXPECT_EQ(value, 4);
  char name[32];
  EXPECT_EQ(Host_Take_File_Name(name, sizeof name), 1);
  EXPECT_STREQ(name, "/tmp/x.txt");
  EXPECT_EQ(GetJOVMessage(JOV_MSG_WHEEL, nullptr), JOV_MSG_WHEEL);
  EXPECT_EQ(M_SCROLL, 3);
  EXPECT_EQ(GetJOVMessage(0, nullptr), JOV_MSG_CLOSE);  // the ticks pass on the way
  EXPECT_EQ(Host_Close_Pending(), 1);
}

TEST_F(Events, ScriptFileStopsAtALineItCannotRead) {
  TempDir dir;
  struct Case { const char* text; int ok; int queued; } cases[] = {
      {"move 1 2\nclick 3\nkey 13\n", 0, 1},
      {"move 1 2\njump 3 4\n", 0, 1},
      {"answer maybe\n", 0, 0},
      {"key 13 14\n", 0, 0},
      {"tick\nkey 27\n", 1, 2},
  };
  for (const Case& c : cases) {
    Host_Reset_Events();
    std::ofstream(dir.File("e.txt")) << c.text;
    EXPECT_EQ(Host_Load_Event_Script(dir.File("e.txt").c_str()), c.ok) << c.text;
    EXPECT_EQ(Host_Events_Pending(), c.queued) << c.text;
  }
  EXPECT_EQ(Host_Load_Event_Script(dir.File("missing.txt").c_str()), 0);
}

TEST_F(Events, MouseMovesStayInTheRestriction) {
  Init_Mouse_Move_Restriction(10, 10, 100, 50);
  Host_Push_Mouse_Move(5, 80);
  GetJOVMessage(JOV_MSG_MOVE, nullptr);
  EXPECT_EQ(M_XPOS, 10);
  EXPECT_EQ(M_YPOS, 50);
  msStCu(300, 0);
  int x = 0, y = 0;
  EXPECT_EQ(msStat(&x, &y), 0);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 10);
  Init_Mouse_Move_Restriction(0, 0, -1, -1);
}

TEST_F(Events, WheelCanBeSwitchedOff) {
  EXPECT_EQ(Set_MouseWheel_Activity(0), 1);
  Host_Push_Wheel(2);
  GetJOVMessage(JOV_MSG_WHEEL, nullptr);
  EXPECT_EQ(M_SCROLL, 0);
  EXPECT_EQ(Set_MouseWheel_Activity(1), 0);
}

TEST_F(Events, HeadlessGraphicsModeReadsTheScriptNamedInTheEnvironment) {
  TempDir dir;
  std::ofstream(dir.File("run.txt")) << "click 5 6\nclose\n";
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv script("HOHLPROFIL_EVENTS", dir.File("run.txt").c_str());
  ScopedEnv shot("HOHLPROFIL_SCREENSHOT", dir.File("end.png").c_str());
  Init_Grafik_Mode();
  EXPECT_EQ(Host_Window_Open(), 0);
  EXPECT_EQ(Host_Events_Pending(), 4);
  EXPECT_EQ(Get_RFont(), 0x1000);
  Exit_Grafik_Mode();
  std::ifstream png(dir.File("end.png"));
  EXPECT_TRUE(png.good());
}

// The screen size of the environment: a number beyond int is no size,
// which "%d" wrapped into one (4294968320 = 2^32 + 1024 was 1024).
TEST_F(Events, AScreenSizeBeyondIntIsNoSize) {
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv shot("HOHLPROFIL_SCREENSHOT", nullptr);
  const int width = NPIXEL_X, height = NPIXEL_Y;
  const struct {
    const char* size;
    int width, height;
  } cases[] = {{"4294968320x768", width, height}, {"1024x4294968064", width, height}, {"1024x768", 1024, 768},
               {"800 600", 1024, 768} /* no size: the last stays */, {"640x480x", 640, 480}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ScopedEnv screen("HOHLPROFIL_SCREEN", c.size);
    Init_Grafik_Mode();
    EXPECT_EQ(NPIXEL_X, c.width);
    EXPECT_EQ(NPIXEL_Y, c.height);
    Exit_Grafik_Mode();
  }
  Host_Set_Screen_Size(width, height);
}

namespace {

int Own_Signals = 0;  // the signals the test's own handler took
void Own_Handler(int) { ++Own_Signals; }

// The action of signal now.
struct sigaction Action_Of(int signal) {
  struct sigaction now;
  sigaction(signal, nullptr, &now);
  return now;
}

// For the lifetime of the object signal has the test's own handler or is
// ignored (ignore), as the process that started the program may leave it.
class OwnAction {
 public:
  OwnAction(int signal, bool ignore) : signal_(signal) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = ignore ? SIG_IGN : Own_Handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &old_);
  }
  ~OwnAction() { sigaction(signal_, &old_, nullptr); }
  OwnAction(const OwnAction&) = delete;
  OwnAction& operator=(const OwnAction&) = delete;

 private:
  int signal_;
  struct sigaction old_;
};

}  // namespace

// SIGTERM and SIGINT while the graphics mode runs ask the end of the
// program, which the long loops of reading, copying and importing poll; a
// pending request is seen before any of them starts.  A hang-up (SIGHUP:
// the terminal the window was started from closed) ended the program
// with status 129, and a save under way lost the window's edit: it asks
// the end as they do.  Outside the graphics mode the signals keep their
// own action, which the graphics mode's end puts back.
TEST_F(Events, EndSignalsInTheGraphicsModeAskTheEndOfTheProgram) {
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv shot("HOHLPROFIL_SCREENSHOT", nullptr);
  for (const int signal : kEndSignals) {
    SCOPED_TRACE(End_Signal_Name(signal));
    OwnAction own(signal, false);
    Own_Signals = 0;
    Host_Reset_Events();
    EXPECT_FALSE(Host_End_Requested());
    Init_Grafik_Mode();
    ASSERT_EQ(raise(signal), 0);
    EXPECT_TRUE(Host_End_Requested());
    EXPECT_EQ(Own_Signals, 0);
    Exit_Grafik_Mode();
    EXPECT_TRUE(Host_End_Requested());
    EXPECT_EQ(Action_Of(signal).sa_handler, Own_Handler);  // put back
    Host_Reset_Events();
    EXPECT_FALSE(Host_End_Requested());
  }
}

// A program started to outlive the terminal it was started from (nohup,
// which ignores SIGHUP) is not ended by the terminal's close: an ignored
// hang-up stays ignored in the graphics mode, and after it.
TEST_F(Events, AnIgnoredHangUpStaysIgnoredInTheGraphicsMode) {
  ScopedEnv headless("HOHLPROFIL_HEADLESS", "1");
  ScopedEnv script("HOHLPROFIL_EVENTS", nullptr);
  ScopedEnv shot("HOHLPROFIL_SCREENSHOT", nullptr);
  OwnAction nohup(SIGHUP, true);
  Init_Grafik_Mode();
  EXPECT_EQ(Action_Of(SIGHUP).sa_handler, SIG_IGN);
  ASSERT_EQ(raise(SIGHUP), 0);
  EXPECT_FALSE(Host_End_Requested());
  Exit_Grafik_Mode();
  EXPECT_EQ(Action_Of(SIGHUP).sa_handler, SIG_IGN);
}

}  // namespace hostevent_test
