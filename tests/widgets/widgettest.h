// The fixture of the widget tests: a 640 x 480 headless screen, a framed
// sheet over all of it with one view area, user settings in a folder of
// their own, and the scripted event source.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"
#include "widgets/viewarea.h"

// What a test does at each scripted timer tick, while a loop of the
// widgets waits (see ViewAreaTest::On_Tick).
inline std::function<void()> tick_action;
inline void Run_Tick_Action(void*, unsigned, unsigned, unsigned long) {
  if (tick_action) tick_action();
}

class ViewAreaTest : public ::testing::Test {
 protected:
  // The area's window on the screen: (kX0, kY0)-(kX1, kY1); it has no sliders.
  static constexpr int kX0 = 20, kY0 = 40, kX1 = 600, kY1 = 440;

  void SetUp() override {
    Host_Set_Screen_Size(640, 480);
    Host_Reset_State();
    Restart_View_Areas();
    Host_Clear_Screen(15);
  }
  void TearDown() override {
    KillTimer(nullptr, kTickTimer);
    tick_action = nullptr;
    Restart_View_Areas();
    Host_Reset_State();
  }

  // Runs the action at every "tick" of the scripted source.
  void On_Tick(std::function<void()> action) {
    tick_action = std::move(action);
    SetTimer(nullptr, kTickTimer, 100000, Run_Tick_Action);
  }

  // The pixels at the points, read at every tick.
  void Sample_At_Ticks(const std::vector<std::pair<int, int>>& points) {
    samples.clear();
    On_Tick([this, points] {
      for (const auto& p : points) samples.push_back(Pixel(p.first, p.second));
    });
  }
  std::vector<int> samples;
  static constexpr unsigned kTickTimer = 4711;

  // User settings, read by the first area the test creates.
  void Settings(const std::string& lines) {
    std::ofstream(dram.File("settings.txt")) << lines;
  }

  // The sheet and its area; returns the slot.
  int Open_Area(int hslider = 0, int vslider = 0) {
    Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Test", 10, 1);
    Add_Escape_Area_to_PS(kX0, kY0, kX1, kY1, 1, 100);
    const int slot = Create_Scrollable_View_Area(kX0, kY0, kX1, kY1, hslider, vslider);
    Activate_Prop_Sheet();
    return slot;
  }

  // Screen point of a content point of an unscrolled area.
  static int SX(int x) { return kX0 + x; }
  static int SY(int y) { return kY0 + y; }

  static int Pixel(int x, int y) { return Host_Read_Screen_Pixel(x, y); }

  // A strip of cells (w x h) in rows x columns, every cell of a column in
  // that column's colour; returns its path.
  std::string Strip(const std::string& name, int w, int h, int rows,
                    const std::vector<uint32_t>& column_colours) {
    const int columns = static_cast<int>(column_colours.size());
    std::vector<uint32_t> px(static_cast<size_t>(w * columns * h * rows));
    for (int y = 0; y < h * rows; ++y)
      for (int x = 0; x < w * columns; ++x) px[static_cast<size_t>(y * w * columns + x)] = column_colours[x / w];
    const std::string path = dram.File(name);
    Write_BMP(path, w * columns, h * rows, px);
    return path;
  }

  TempDir dram;
  ScopedEnv dram_env{"DRAM", dram.path().c_str()};
};

// The items of an area, of one type (0: every type), in the order added.
inline std::vector<const ViewAreaItem*> Area_Items(int slot, int type = 0) {
  std::vector<const ViewAreaItem*> out;
  for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
    if (type == 0 || it->type == type) out.push_back(it);
  return out;
}

// The first text item showing the text; null when there is none.
inline const ViewAreaItem* Area_Text(int slot, const std::string& text) {
  for (const ViewAreaItem* it : Area_Items(slot, VA_TEXT))
    if (text == it->text) return it;
  return nullptr;
}
