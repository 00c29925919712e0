// The fixture of the form sheet tests: the headless 640 x 480 screen of the
// widget tests, the form kit as at program start, a sheet description and
// three page descriptions at their defaults, and a record of what the
// callbacks saw.
//
// A default sheet (type 0, content 200 x 150, margins 8) is 8 + 200 + 8 =
// 216 wide and 150 + 33 + 8 + 8 + 27 = 226 high, centred on (320, 240):
// (212, 127) to (427, 352).  Its page area is (220, 168) to (419, 317); the
// button row's top is y1 - 29 = 323: cancel at x0 + 8 - 3 = 217, confirm at
// x1 - 8 - 23 = 396, each 28 + 4 by 20 + 4 pixels.
#pragma once

#include <cstring>
#include <vector>

#include "widgets/edittable.h"
#include "widgets/formsheet.h"
#include "widgets/formtext.h"
#include "widgettest.h"

namespace sheet_test {

constexpr int kX0 = 212, kY0 = 127, kX1 = 427, kY1 = 352;
constexpr int kAreaX = 220, kAreaY = 168;
constexpr int kCancelX = 232, kConfirmX = 411, kButtonY = 335;  // button centres

// What the callbacks saw; emptied before every test.
struct Seen {
  int builds = 0;
  std::vector<int> areas;  // the area of every build
  std::vector<double> values;
  std::vector<int> ints;
  int checks = 0;
};
inline Seen seen;

}  // namespace sheet_test

class FormSheetTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Edit_Tables();
    Restart_Form_Sheets();
    Init_Register_Table_Sheet(&sheet);
    Init_Register_Table_Pages(3, pages);
    sheet_test::seen = sheet_test::Seen{};
  }
  void TearDown() override {
    Restart_Form_Sheets();
    Restart_Edit_Tables();
    ViewAreaTest::TearDown();
  }
  RegisterTableSheet sheet;
  RegisterTablePage pages[3];
};
