// The window run of the tests of the window's loop, driven by scripted
// events on a headless 1280 x 1024 screen: the screen points of the bar's
// buttons, the register's tabs and the leave dialog, actions run at
// scripted ticks, the exit status the host was given, and the component
// "BAUT" started from the example RHSK with the state of a new run.
#pragma once

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "app/shell_loop.h"
#include "app/shell_pages.h"
#include "host/hostevent.h"
#include "host/hostwin.h"
#include "shell_fixture.h"
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "stahl_ec3/hohlprofil/joint_input_page.h"
#include "widgets/buttonbar.h"
#include "widgets/edittable.h"
#include "widgets/shelldlg.h"
#include "widgets/viewarea.h"

// The names of the fixture in a namespace of their own: the test programs
// compile their files together, in batches.
namespace shell_loop {

// Screen points of the sheet on 1280 x 1024.  The bar stands from x 852;
// its buttons are 42 (the 3D button 45) wide and 37 high, 6 below its top
// at y 3.
struct Point {
  int x, y;
};
constexpr Point Bar_Button(int x_in_bar, int width = 42) { return {852 + x_in_bar + width / 2, 3 + 6 + 18}; }
inline constexpr Point k3DButton = Bar_Button(100, 45), kPreview = Bar_Button(245), kPrint = Bar_Button(290),
                       kHelp = Bar_Button(335), kLeave = Bar_Button(380);
// The register's tabs: pages 1, 4 and 5.
inline constexpr Point kInputTab = {40, 42}, kLoadsTab = {110, 42}, kResultsTab = {180, 42};
// The leave dialog, centred: 260 x 155 from (510, 435); its OK button and
// the option "beenden ohne zu speichern".
inline constexpr Point kLeaveOk = {719 + 16, 561 + 12}, kWithoutSaving = {580, 531};

inline std::deque<std::function<void()>> tick_actions;  // one per scripted tick, in order
inline void Run_Tick_Action(void*, unsigned, unsigned, unsigned long) {
  if (tick_actions.empty()) return;
  const std::function<void()> action = tick_actions.front();
  tick_actions.pop_front();
  action();
}

inline int exit_status = -1;
inline void Record_Exit(int status) { exit_status = status; }

class ShellRun : public ShellTest {
 protected:
  static constexpr unsigned kTestTimer = 4713;

  void SetUp() override {
    ShellTest::SetUp();
    Host_Set_Screen_Size(1280, 1024);
    Restart_All();
    Set_MouseWheel_Activity(1);  // as the program's start leaves it
    tick_actions.clear();
    exit_status = -1;
    Host_Set_Exit_Function(Record_Exit);
    SetTimer(nullptr, kTestTimer, 100000, Run_Tick_Action);
  }
  void TearDown() override {
    KillTimer(nullptr, kTestTimer);
    tick_actions.clear();
    Close_JOVDraw3dViewer();
    Restart_All();
    Host_Set_Exit_Function(nullptr);
    ShellTest::TearDown();
  }
  static void Restart_All() {
    Host_Reset_State();
    Restart_View_Areas();
    Restart_Shell();
    Restart_Shell_Pages();
    Restart_Shell_Dialogs();
    Restart_Button_Bar();
    Restart_Loads_Page();
    Restart_Edit_Tables();
    Restart_Joint_Input_Page();
  }

  // The example RHSK as the component "BAUT" with file id 3 and position
  // id 12, started with the fifth argument given.
  std::string Start_Component(const char* fifth = nullptr) {
    Write_File_Bytes(File("BAUT_03.INP"), Example_Bytes("RHSK_01.INP"));
    Write_File_Bytes(File("BAUT_03.TXT"), Example_Bytes("RHSK_01.TXT"));
    const std::string base = File("BAUT");
    const char* argv[] = {"hohlprofil", base.c_str(), "0", "3", "12", fifth, nullptr};
    Set_CurOb_Component(base.c_str());
    EXPECT_EQ(Init_Module_File_Context(fifth ? 6 : 5, argv), MODULE_CONTEXT_READY);
    return base;
  }
  // The same as the next case of a test: the state of a new run, the
  // folder emptied.
  std::string Start_Component_Afresh() {
    Restart_All();
    Message_Lines.clear();
    Empty_Joint_Data();
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    return Start_Component();
  }
  // The data file with n copies of the example's load combination.
  void Use_Combinations(int n) {
    JointRecord j{};
    FileWith file(Example_Bytes("RHSK_01.INP"));
    ASSERT_EQ(Read_Joint_Data(file.get(), &j), 0);
    std::vector<LoadCaseRow> rows(static_cast<size_t>(n), j.loads[0]);
    LoadCaseRow* own = j.loads;
    j.loads = rows.data();
    j.loadCount = n;
    j.print.resultMode = PRINT_RESULTS_STANDARD;
    EXPECT_EQ(Save_Joint_Data_File(File("BAUT_03.INP").c_str(), &j), 0);
    j.loads = own;
    j.loadCount = 1;
    Free_Joint_Data(&j);
  }

  static void Click(Point p) { Host_Push_Click(p.x, p.y); }
  // The bar takes over the mouse when it enters; a button is clicked after
  // the mouse rested on it.
  static void Click_Bar(Point p) {
    Host_Push_Mouse_Move(p.x, p.y);
    Host_Push_Click(p.x, p.y);
  }
  static void At_Tick(std::function<void()> action) {
    tick_actions.push_back(std::move(action));
    Host_Push_Tick();
  }
  // At a tick, the cancel button of the query sheet that runs then (30
  // right of its left edge, 28 above its bottom), clicked before whatever
  // is queued behind the tick; the sheet is as wide as its longest line.
  static void Cancel_Question() {
    At_Tick([] {
      int x0, y0, x1, y1;
      ASSERT_TRUE(Open_Query_Sheet_Box(&x0, &y0, &x1, &y1)) << "no question";
      Host_Push_Front_Mouse_Button(1, 0, x0 + 30 + 16, y1 - 28 + 12);
      Host_Push_Front_Mouse_Button(1, 1, x0 + 30 + 16, y1 - 28 + 12);
    });
  }
  static void Leave(bool save) {
    Click_Bar(kLeave);
    if (!save) Click(kWithoutSaving);
    Click(kLeaveOk);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  bool Said(const std::string& line) const {
    for (const std::string& m : Message_Lines)
      if (m == line) return true;
    return false;
  }
  int Said_Count(const std::string& start) const {
    int n = 0;
    for (const std::string& m : Message_Lines) n += m.rfind(start, 0) == 0;
    return n;
  }

  ScopedEnv exec_{"EXEC", HP_EXEC_DIR};
  ScopedEnv temp_{"TEMP", folder.path().c_str()};
  ScopedEnv path_{"PATH", folder.path().c_str()};  // no desktop viewer: the viewer says where the PDF is
  ScopedEnv headless_{"HOHLPROFIL_HEADLESS", "1"};
  ScopedEnv viewer_log_{"HOHLPROFIL_STAGELUX_LOG", folder.File("stagelux.log").c_str()};
};

// The screen point (dx, dy) from the corner of the first item that the
// pages show and that is the one looked for; (-1, -1) for none.
template <class Wanted>
Point Item_Point_Where(Wanted wanted, int dx, int dy) {
  for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
    if (const ScrollableViewArea* a = View_Area_Record(slot))
      for (const ViewAreaItem* it = a->first; it; it = it->next) {
        if (!wanted(*it)) continue;
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_View_Area_Screen_Origin(slot, &ox, &oy);
        Get_View_Area_Scroll_Position(slot, &sx, &sy);
        return {ox - sx + it->x0 + dx, oy - sy + it->y0 + dy};
      }
  return {-1, -1};
}

// The same for the first item of the type (with the int, when one is given).
inline Point Item_Point(int type, const int* value, int dx, int dy) {
  return Item_Point_Where(
      [&](const ViewAreaItem& it) { return it.type == type && (!value || it.int_value == value); }, dx, dy);
}

// Types "x" at the end of the first combination's name on the loads page
// and leaves it with Enter: the example's "Lk 1" becomes "Lk 1x".
inline void Type_At_The_End_Of_The_First_Combination_Name() {
  const Point name = Item_Point(VA_TEXT_FIELD, nullptr, 4, -4);
  ASSERT_GE(name.x, 0);
  Host_Push_Click(name.x, name.y);
  Host_Push_Key(335);  // End
  Host_Push_Keys("x");
  Host_Push_Key(13);
}

// The identity of a file: a save through a temporary file gives it a new
// one.
inline ino_t Inode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace shell_loop
