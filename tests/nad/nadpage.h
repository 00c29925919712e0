// The fixture of the annex editor page tests: the headless screen with a
// sheet and one view area (ViewAreaTest), the installed annex files, an
// empty program folder for application descriptions, and what a test asks
// of the items a page placed.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "nadfixture.h"
#include "widgets/widgettest.h"

class AnnexPageTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Active_NAD();
    Reset_Application_Registry();
    mkdir((dram.path() + "/NADS").c_str(), 0755);
    slot = Open_Area();
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    ViewAreaTest::TearDown();
  }

  std::vector<const ViewAreaItem*> Items(int type) {
    std::vector<const ViewAreaItem*> items;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
      if (it->type == type) items.push_back(it);
    return items;
  }
  static void Run_As(int number) { Run_As_Application(number); }
  // The first item of the type with this text, or null.
  const ViewAreaItem* Item_With_Text(int type, const std::string& text) {
    for (const ViewAreaItem* it : Items(type))
      if (it->text && text == it->text) return it;
    return nullptr;
  }
  bool Has_Text(const std::string& text) { return Item_With_Text(VA_TEXT, text) != nullptr; }
  const ViewAreaItem* Field(const double* value) {
    for (const ViewAreaItem* it : Items(VA_FLOAT_FIELD))
      if (it->real_value == value) return it;
    return nullptr;
  }
  // The check and option items bound to the int.
  std::vector<const ViewAreaItem*> Switches(const int* value) {
    std::vector<const ViewAreaItem*> items;
    for (int type : {VA_CHECK, VA_OPTION})
      for (const ViewAreaItem* it : Items(type))
        if (it->int_value == value) items.push_back(it);
    return items;
  }
  // The titles of the section switches (check items at x 26).
  std::vector<std::string> Section_Titles() {
    std::vector<std::string> titles;
    for (const ViewAreaItem* it : Items(VA_CHECK))
      if (it->x0 == 26) titles.push_back(it->text);
    return titles;
  }
  // Clicks the box of a check or option item, scrolled into the window
  // first; whether the area reported a change.
  int Click_Switch(const ViewAreaItem* item) {
    Scroll_View_Area_to_Rectangle(slot, 0, item->y0 - 20, 382, item->y0 + 20);
    int sx = 0, sy = 0;
    Get_View_Area_Scroll_Position(slot, &sx, &sy);
    Host_Push_Click(SX(item->x0 - 15 - sx), SY(item->y0 - 3 - sy));
    return Handle_View_Area_Event(slot);
  }
  // Clicks the section switch whose check item stands at content y.
  int Click_Section_Switch(int y) {
    for (const ViewAreaItem* it : Items(VA_CHECK))
      if (it->x0 == 26 && it->y0 == y) return Click_Switch(it);
    ADD_FAILURE() << "no section switch at " << y;
    return 0;
  }

  // Types the text into the numeric field and ends with Enter; whether the
  // area reported a change.
  int Type_Into(const ViewAreaItem* field, const char* text) {
    Host_Push_Click(SX(field->x0) + 4, SY(field->y0) - 4);
    Host_Push_Keys(text);
    Host_Push_Key(13);
    return Handle_View_Area_Event(slot);
  }

  int slot = -1;
  TempDir exec;
  ScopedEnv dataEnv{"DATA", HP_EXEC_DIR};
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};
};
