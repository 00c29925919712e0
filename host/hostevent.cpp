// The event source of the host window library: the scripted queue and the
// window, the mouse and key state they leave, message waits and timers.
#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostintern.h"

int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;
int LAST_SHEET_EDIT_KEY = 0;

using Clock = std::chrono::steady_clock;

static std::deque<HostEvent> queue;
static std::deque<int> keys;
static std::deque<int> answers, choices;
static std::deque<std::string> file_names;
static std::deque<std::string> screenshots;  // paths, in step with their markers
static bool exhausted = false;
// A script file was loaded: the run follows it to its end, then leaves as
// a headless one does, also in a window (see hostevent.h).
static bool script_run = false;
static bool close_pending = false;
static bool exhausted_click_down = false;
static bool wheel_active = true;
static int restrict_x0 = 0, restrict_y0 = 0, restrict_x1 = -1, restrict_y1 = -1;
static int cursor_shape = 0;
static int message_timer = 0;
static int wait_limit_ms = 0;
static Clock::time_point last_window_event = Clock::now();  // for the wait limit

// Set by the signal handler, so of the one type it may write.
static volatile sig_atomic_t end_requested = 0;
static bool catching_end_signals = false;
static struct sigaction old_term_action, old_int_action, old_hup_action;
// A signal does not interrupt the window's wait for the display: the wait
// is cut into pieces this long while the signals are caught.
static const int kEndLookMs = 250;
static const Clock::time_point start_time = Clock::now();

struct Timer {
  void* window;
  unsigned id;
  unsigned period;
  JOVTimerProc proc;
  Clock::time_point due;
};
static std::vector<Timer> timers;

static const int kScreenshot = 1000;  // queue marker kind: save the screen

// --- Queue -------------------------------------------------------------------

static void Push(HostEvent e) {
  queue.push_back(e);
  exhausted = false;
}

void Host_Push_Mouse_Move(int x, int y) {
  HostEvent e;
  e.kind = EV_MOVE;
  e.x = x;
  e.y = y;
  Push(e);
}

static HostEvent Button_Event(int button, int down, int x, int y) {
  HostEvent e;
  e.kind = down ? EV_DOWN : EV_UP;
  e.button = button == 2 ? 2 : 1;
  e.x = x;
  e.y = y;
  return e;
}

void Host_Push_Mouse_Button(int button, int down, int x, int y) {
  Push(Button_Event(button, down, x, y));
}

void Host_Push_Front_Mouse_Button(int button, int down, int x, int y) {
  queue.push_front(Button_Event(button, down, x, y));
  exhausted = false;
}

int Host_Put_Back_Press(void) {
  if (!M_LEFT || exhausted) return 0;
  Host_Push_Front_Mouse_Button(1, 1, M_XPOS, M_YPOS);
  M_LEFT = 0;
  return 1;
}

void Host_Push_Click(int x, int y) {
  Host_Push_Mouse_Move(x, y);
  Host_Push_Mouse_Button(1, 1, x, y);
  Host_Push_Mouse_Button(1, 0, x, y);
}

void Host_Push_Key(int code) {
  HostEvent e;
  e.kind = EV_KEY;
  e.key = code;
  Push(e);
}

void Host_Push_Keys(const char* text) {
  if (!text) return;
  for (const char* p = text; *p; ++p) Host_Push_Key(static_cast<unsigned char>(*p));
}

void Host_Push_Wheel(int steps) {
  HostEvent e;
  e.kind = EV_WHEEL;
  e.wheel = steps;
  Push(e);
}

void Host_Push_Tick(void) {
  HostEvent e;
  e.kind = EV_TICK;
  Push(e);
}

void Host_Push_Close(void) {
  HostEvent e;
  e.kind = EV_CLOSE;
  Push(e);
}

void Host_Push_Answer(int yes) { answers.push_back(yes ? 1 : 0); }
void Host_Push_Choice(int value) { choices.push_back(value); }
void Host_Push_File_Name(const char* path) { file_names.emplace_back(path ? path : ""); }

int Host_Take_Answer(int* yes) {
  if (answers.empty()) return 0;
  if (yes) *yes = answers.front();
  answers.pop_front();
  return 1;
}

int Host_Take_Choice(int* value) {
  if (choices.empty()) return 0;
  if (value) *value = choices.front();
  choices.pop_front();
  return 1;
}

int Host_Take_File_Name(char* buffer, int size) {
  if (file_names.empty() || !buffer || size < 1) return 0;
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", file_names.front().c_str());
  file_names.pop_front();
  return 1;
}

void Host_Reset_Events(void) {
  queue.clear();
  keys.clear();
  answers.clear();
  choices.clear();
  file_names.clear();
  screenshots.clear();
  exhausted = false;
  script_run = false;
  exhausted_click_down = false;
  close_pending = false;
  end_requested = 0;
  M_LEFT = M_RIGHT = M_SCROLL = 0;
  M_XPOS = M_YPOS = 0;
  LAST_SHEET_EDIT_KEY = 0;
}

int Host_Events_Pending(void) { return static_cast<int>(queue.size()); }
int Host_Events_Exhausted(void) { return exhausted ? 1 : 0; }

int Host_Close_Pending(void) { return close_pending || exhausted ? 1 : 0; }
void Host_Take_Close(void) { close_pending = false; }

// --- Script files -------------------------------------------------------------

static bool Parse_Int(const char*& p, int* value) {
  while (*p == ' ' || *p == '\t') ++p;
  char* end = nullptr;
  const long v = std::strtol(p, &end, 10);
  if (end == p || v < -100000 || v > 100000) return false;
  *value = static_cast<int>(v);
  p = end;
  return true;
}

static bool Rest_Is_Empty(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  return *p == '\0';
}

static std::string Rest_Of(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  std::string s(p);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

static bool Parse_Line(const char* line) {
  const char* p = line;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '#' || Rest_Is_Empty(p)) return true;
  char word[16] = {0};
  int n = 0;
  while (*p && !std::isspace(static_cast<unsigned char>(*p)) && n < 15) word[n++] = *p++;
  if (*p && !std::isspace(static_cast<unsigned char>(*p))) return false;
  const std::string w(word);
  int x = 0, y = 0;
  if (w == "move" || w == "down" || w == "up" || w == "rdown" || w == "rup" || w == "click") {
    if (!Parse_Int(p, &x) || !Parse_Int(p, &y) || !Rest_Is_Empty(p)) return false;
    if (w == "move") Host_Push_Mouse_Move(x, y);
    else if (w == "click") Host_Push_Click(x, y);
    else Host_Push_Mouse_Button(w[0] == 'r' ? 2 : 1, w == "down" || w == "rdown", x, y);
    return true;
  }
  if (w == "key" || w == "wheel" || w == "choice") {
    if (!Parse_Int(p, &x) || !Rest_Is_Empty(p)) return false;
    if (w == "key") Host_Push_Key(x);
    else if (w == "wheel") Host_Push_Wheel(x);
    else Host_Push_Choice(x);
    return true;
  }
  if (w == "tick") {
    int count = 1;
    if (!Rest_Is_Empty(p) && (!Parse_Int(p, &count) || count < 0 || !Rest_Is_Empty(p)))
      return false;
    for (int i = 0; i < count; ++i) Host_Push_Tick();
    return true;
  }
  if (w == "close" && Rest_Is_Empty(p)) {
    Host_Push_Close();
    return true;
  }
  if (w == "answer") {
    const std::string a = Rest_Of(p);
    if (a != "yes" && a != "no") return false;
    Host_Push_Answer(a == "yes");
    return true;
  }
  if (w == "text") {
    Host_Push_Keys(cp850::From_Utf8(Rest_Of(p).c_str()).c_str());
    return true;
  }
  if (w == "file" || w == "screenshot") {
    const std::string path = Rest_Of(p);
    if (path.empty()) return false;
    if (w == "file") {
      Host_Push_File_Name(path.c_str());
    } else {
      HostEvent e;
      e.kind = kScreenshot;
      screenshots.push_back(path);
      Push(e);
    }
    return true;
  }
  return false;
}

int Host_Load_Event_Script(const char* path) {
  FILE* f = path ? std::fopen(path, "r") : nullptr;
  if (!f) {
    std::fprintf(stderr, "event script %s cannot be read\n", path ? path : "(none)");
    return 0;
  }
  script_run = true;
  char line[1024];
  int number = 0, ok = 1;
  while (std::fgets(line, sizeof line, f)) {
    ++number;
    if (!std::strchr(line, '\n') && !std::feof(f)) {  // over-long line: refused
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n') {
      }
      ok = 0;
    } else if (!Parse_Line(line)) {
      ok = 0;
    }
    if (!ok) {
      std::fprintf(stderr, "event script %s, line %d not understood\n", path, number);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

// --- Timers --------------------------------------------------------------------

static unsigned long Millis_Since_Start(void) {
  return static_cast<unsigned long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_time).count());
}

unsigned SetTimer(void* window, unsigned id, unsigned period_ms, JOVTimerProc proc) {
  if (!proc || id == 0) return 0;
  if (period_ms < 10) period_ms = 10;
  for (Timer& t : timers)
    if (t.id == id) {
      t = Timer{window, id, period_ms, proc, Clock::now() + std::chrono::milliseconds(period_ms)};
      return id;
    }
  timers.push_back(Timer{window, id, period_ms, proc, Clock::now() + std::chrono::milliseconds(period_ms)});
  return id;
}

int KillTimer(void*, unsigned id) {
  for (std::size_t i = 0; i < timers.size(); ++i)
    if (timers[i].id == id) {
      timers.erase(timers.begin() + static_cast<long>(i));
      return 1;
    }
  return 0;
}

void Host_Fire_Timers(bool all) {
  const Clock::time_point now = Clock::now();
  const std::vector<Timer> due_now = timers;  // a proc may kill or set timers
  for (const Timer& t : due_now) {
    if (!all && t.due > now) continue;
    for (Timer& live : timers)
      if (live.id == t.id) live.due = now + std::chrono::milliseconds(t.period);
    t.proc(t.window, 0x113, t.id, Millis_Since_Start());
  }
}

static int Millis_To_Next_Timer(void) {
  if (timers.empty()) return -1;
  Clock::time_point first = timers[0].due;
  for (const Timer& t : timers)
    if (t.due < first) first = t.due;
  // Rounded up: 0 only once the timer is due, so that a wait that ends on
  // it finds it due.
  const long long us =
      std::chrono::duration_cast<std::chrono::microseconds>(first - Clock::now()).count();
  return us <= 0 ? 0 : static_cast<int>((us + 999) / 1000);
}

int JOVSetTimer(int on) {
  const int old = message_timer;
  message_timer = on;
  return old;
}

// --- End signals -----------------------------------------------------------------

static void On_End_Signal(int) { end_requested = 1; }

void Host_Catch_End_Signals(bool on) {
  if (on == catching_end_signals) return;
  if (on) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = On_End_Signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &old_term_action);
    sigaction(SIGINT, &action, &old_int_action);
    // A hang-up (the terminal the program was started from closed) ends
    // it as they do, but for a program started to outlive its terminal
    // (nohup): an ignored hang-up stays ignored.
    sigaction(SIGHUP, nullptr, &old_hup_action);
    if (old_hup_action.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
  } else {
    sigaction(SIGTERM, &old_term_action, nullptr);
    sigaction(SIGINT, &old_int_action, nullptr);
    sigaction(SIGHUP, &old_hup_action, nullptr);
  }
  catching_end_signals = on;
}

void Host_Request_End(void) { end_requested = 1; }
bool Host_End_Requested(void) { return end_requested != 0; }

// --- Taking events ----------------------------------------------------------------

static void Clamp_Mouse(void) {
  if (restrict_x1 < restrict_x0) return;
  if (M_XPOS < restrict_x0) M_XPOS = restrict_x0;
  if (M_XPOS > restrict_x1) M_XPOS = restrict_x1;
  if (M_YPOS < restrict_y0) M_YPOS = restrict_y0;
  if (M_YPOS > restrict_y1) M_YPOS = restrict_y1;
}

static void Apply(HostEvent& e) {
  switch (e.kind) {
    case EV_MOVE:
    case EV_DOWN:
    case EV_UP:
      M_XPOS = e.x;
      M_YPOS = e.y;
      if (!exhausted) Clamp_Mouse();
      e.x = M_XPOS;
      e.y = M_YPOS;
      if (e.kind != EV_MOVE) (e.button == 2 ? M_RIGHT : M_LEFT) = e.kind == EV_DOWN;
      break;
    case EV_KEY:
      keys.push_back(e.key);
      break;
    case EV_WHEEL:
      if (wheel_active) M_SCROLL = e.wheel;
      break;
    case EV_CLOSE:
      close_pending = true;
      break;
    case EV_TICK:
      if (!e.timers_fired) Host_Fire_Timers(true);
      break;
    default:
      break;
  }
}

// The events of an exhausted source: release, leave the screen, click there.
static HostEvent Exhausted_Event(void) {
  HostEvent e;
  e.x = M_XPOS;
  e.y = M_YPOS;
  if (M_LEFT || M_RIGHT) {
    e.kind = EV_UP;
    e.button = M_LEFT ? 1 : 2;
  } else if (M_XPOS != -1 || M_YPOS != -1) {
    e.kind = EV_MOVE;
    e.x = e.y = -1;
  } else {
    exhausted_click_down = !exhausted_click_down;
    e.kind = exhausted_click_down ? EV_DOWN : EV_UP;
    e.button = 1;
  }
  return e;
}

static long long Millis_Between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// How long the window may wait for its next event: up to the caller's
// timeout, the next timer, the wait limit and the next look at the end
// signals; -1 for ever.
static int Window_Wait(int timeout_ms, Clock::time_point started) {
  const Clock::time_point now = Clock::now();
  long long wait = -1;
  auto bound = [&wait](long long ms) {
    if (ms < 0) ms = 0;
    if (wait < 0 || ms < wait) wait = ms;
  };
  if (timeout_ms >= 0) bound(timeout_ms - Millis_Between(started, now));
  const int to_timer = Millis_To_Next_Timer();
  if (to_timer >= 0) bound(to_timer);
  if (wait_limit_ms > 0) bound(wait_limit_ms - Millis_Between(last_window_event, now));
  if (catching_end_signals) bound(kEndLookMs);
  return static_cast<int>(wait);
}

bool Host_Next_Event(HostEvent* event, int timeout_ms) {
  HostEvent e;
  for (;;) {
    if (end_requested) {  // what is queued is not done any more
      queue.clear();
      screenshots.clear();
      exhausted = true;
    }
    if (!queue.empty()) {
      e = queue.front();
      queue.pop_front();
      if (e.kind == kScreenshot) {  // a marker, not an event
        if (!screenshots.empty()) {
          Host_Save_Screen_PNG(screenshots.front().c_str());
          screenshots.pop_front();
        }
        continue;
      }
      break;
    }
    if (!exhausted && !script_run && Host_Window_Is_Open()) {
      Host_Present();
      const Clock::time_point started = Clock::now();
      bool got = false, timed_out = false;
      while (!end_requested) {
        if (Host_Window_Next_Event(&e, Window_Wait(timeout_ms, started))) {
          last_window_event = Clock::now();
          got = true;
          break;
        }
        if (Millis_To_Next_Timer() == 0) {
          Host_Fire_Timers(false);
          e = HostEvent();
          e.kind = EV_TICK;
          e.timers_fired = true;
          got = true;
          break;
        }
        const Clock::time_point now = Clock::now();
        if (timeout_ms >= 0 && Millis_Between(started, now) >= timeout_ms) {
          timed_out = true;
          break;
        }
        if (wait_limit_ms > 0 && Millis_Between(last_window_event, now) >= wait_limit_ms) break;
      }
      if (got) break;
      if (timed_out) return false;
    }
    exhausted = true;
    e = Exhausted_Event();
    break;
  }
  Apply(e);
  if (event) *event = e;
  return true;
}

static int Kind_Bit(const HostEvent& e) {
  switch (e.kind) {
    case EV_MOVE: return JOV_MSG_MOVE;
    case EV_DOWN:
    case EV_UP: return e.button == 2 ? JOV_MSG_RIGHT : JOV_MSG_LEFT;
    case EV_KEY: return JOV_MSG_KEY;
    case EV_WHEEL: return JOV_MSG_WHEEL;
    case EV_TICK: return JOV_MSG_TIMER;
    case EV_CLOSE: return JOV_MSG_CLOSE;
    default: return 0;
  }
}

void InitJOVMessage(JOVMessage* msg) {
  if (msg) std::memset(msg, 0, sizeof *msg);
}

static int Report(JOVMessage* msg, int type, const HostEvent* e) {
  if (msg) {
    msg->type = type;
    msg->x = M_XPOS;
    msg->y = M_YPOS;
    msg->key = e && e->kind == EV_KEY ? e->key : 0;
    msg->wheel = e && e->kind == EV_WHEEL ? e->wheel : 0;
  }
  return type;
}

int GetJOVMessage(int mask, JOVMessage* msg) {
  HostEvent e;
  if (mask == JOV_MSG_DRAIN) {
    while (!queue.empty()) Host_Next_Event(&e, 0);
    if (Host_Window_Is_Open() && !exhausted)
      while (Host_Window_Next_Event(&e, 0)) Apply(e);
    return Report(msg, 0, nullptr);
  }
  const bool timed = ((mask & JOV_MSG_TIMEOUT) || message_timer) && msg && msg->wait > 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timed ? msg->wait : 0);
  for (;;) {
    int remaining = -1;
    if (timed) {
      const long long left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      remaining = left < 0 ? 0 : static_cast<int>(left);
    }
    if (!Host_Next_Event(&e, remaining)) return Report(msg, JOV_MSG_TIMEOUT, nullptr);
    const int bit = Kind_Bit(e);
    switch (bit) {
      case JOV_MSG_LEFT:
      case JOV_MSG_RIGHT:
      case JOV_MSG_KEY:
      case JOV_MSG_CLOSE:
        return Report(msg, bit, &e);
      case JOV_MSG_MOVE:
        if (mask & (JOV_MSG_DRAIN | JOV_MSG_MOVE)) return Report(msg, bit, &e);
        break;
      case JOV_MSG_WHEEL:
        if (mask & JOV_MSG_WHEEL) return Report(msg, bit, &e);
        break;
      case JOV_MSG_TIMER:
        if (mask & JOV_MSG_TIMER) return Report(msg, bit, &e);
        if (timed) return Report(msg, JOV_MSG_TIMEOUT, &e);
        break;
      default:
        break;
    }
  }
}

int Get_Mouse_Event(void) {
  HostEvent e;
  for (;;) {
    Host_Next_Event(&e, -1);
    if (e.kind == EV_MOVE || e.kind == EV_DOWN || e.kind == EV_UP || e.kind == EV_WHEEL)
      return Kind_Bit(e);
  }
}

// --- Keys and mouse ------------------------------------------------------------------

int hitkey(void) { return keys.empty() ? -1 : keys.front(); }

int getkey(void) {
  HostEvent e;
  while (keys.empty()) {
    if (exhausted && queue.empty()) return -1;
    Host_Next_Event(&e, -1);
  }
  const int key = keys.front();
  keys.pop_front();
  return key;
}

int getkeymask(void) {
  if (Host_Close_Pending()) return 1;
  return Host_Window_Is_Open() ? Host_Window_Modifiers() : 0;
}

int msStat(int* x, int* y) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
  return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msStCu(int x, int y) {
  M_XPOS = x;
  M_YPOS = y;
  Clamp_Mouse();
  if (Host_Window_Is_Open()) Host_Window_Warp(M_XPOS, M_YPOS);
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  restrict_x0 = x0;
  restrict_y0 = y0;
  restrict_x1 = x1;
  restrict_y1 = y1;
  Clamp_Mouse();
}

int Set_MouseWheel_Activity(int on) {
  const int old = wheel_active ? 1 : 0;
  wheel_active = on != 0;
  return old;
}

void setMouseCursor(int cursor) {
  cursor_shape = cursor;
  if (Host_Window_Is_Open()) Host_Window_Cursor(cursor);
}

int currentMouseCursor(void) { return cursor_shape; }

void Host_Show_Mouse_Pointer(int on) {
  if (Host_Window_Is_Open()) Host_Window_Pointer(on != 0);
}

void Host_Set_Event_Wait_Limit(int ms) {
  wait_limit_ms = ms > 0 ? ms : 0;
  last_window_event = Clock::now();
}
