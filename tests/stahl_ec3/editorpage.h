// The fixture of the editor tests: the widget test screen and view area,
// the shipped annex files with a fresh user folder, the sketch palette and
// an empty field-id table, and lookups of the items an editor added.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "host/hostevent.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "stahl_ec3/ec3param_plateedit.h"
#include "widgets/sketchpal.h"
#include "widgets/widgettest.h"

class EditorPage : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Active_NAD();
    Reset_Application_Registry();
    mkdir((dram.path() + "/NADS").c_str(), 0755);
    Init_Sketch_Palette();
    Reset_PS_Field_Id_Table();
    Restart_Grade_Editors();
    Set_Editor_Label_Mode(0);
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    Set_Editor_Label_Mode(0);
    ViewAreaTest::TearDown();
  }

  // What a page builder does before it builds the page again.
  void Rebuild(int slot) {
    Clear_View_Area(slot);
    Reset_PS_Field_Id_Table();
    Set_Grade_Editor_Counter(0);
  }

  static std::vector<const ViewAreaItem*> Items(int slot, int type = 0) {
    return Area_Items(slot, type);
  }
  static const ViewAreaItem* Text(int slot, const std::string& text) { return Area_Text(slot, text); }
  // The numeric field bound to the value; null when there is none.
  static const ViewAreaItem* Field(int slot, const double* value) {
    for (const ViewAreaItem* it : Items(slot, VA_FLOAT_FIELD))
      if (it->real_value == value) return it;
    return nullptr;
  }
  static bool Enabled(const ViewAreaItem* it) { return it && Is_View_Area_Item_Enabled(it); }
  // Clicks into the field of an unscrolled area, types the text and ends
  // with Enter, as the user edits it.
  static void Type_Into(int slot, const ViewAreaItem* field, const char* text) {
    ASSERT_NE(field, nullptr);
    Host_Push_Click(SX(field->x0) + 4, SY(field->y0) - 4);
    Host_Push_Keys(text);
    Host_Push_Key(13);
    Handle_View_Area_Event(slot);
    EXPECT_EQ(Host_Events_Pending(), 0);
  }

  // Whether a pixel near the colour lies in the screen box: the strokes of
  // a text drawn in that colour.
  static bool Ink_Of(int rgb, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const int p = Pixel(x, y);
        const int dr = ((p >> 16) & 0xFF) - ((rgb >> 16) & 0xFF), dg = ((p >> 8) & 0xFF) - ((rgb >> 8) & 0xFF),
                  db = (p & 0xFF) - (rgb & 0xFF);
        if (dr * dr + dg * dg + db * db < 30 * 30) return true;
      }
    return false;
  }
  // The same around a text item's anchor of an unscrolled area: the box
  // of its first characters.
  static bool Ink_At(int rgb, const ViewAreaItem* it, int width = 30) {
    return it && Ink_Of(rgb, SX(it->x0), SY(it->y0) - 10, SX(it->x0) + width, SY(it->y0) + 1);
  }

  ScopedEnv data_env{"DATA", HP_EXEC_DIR};
  TempDir exec;
  ScopedEnv exec_env{"EXEC", exec.path().c_str()};
};
