// Edit tables: slots, rows kept consistent by the icons' clicks, the
// append and duplicate controls at the row limit, cell edits with the
// cursor keys, and the column menu's sorting and filling.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "itools/feedback.h"
#include "widgets/edittable.h"
#include "widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace edittable_test {

namespace {

struct Row {
  char name[4];
  double a;
  double b;
};

constexpr int kTop = 30, kLeft = 30, kRight = 500, kRowH = 22;

void Draw_Row(int, int area, int x, int y, void* data) {
  Row* r = static_cast<Row*>(data);
  Add_Text_Item_to_Area(area, x + 60, y + 15, r->name, 0x1003, BLACK_CI, 0);
  Add_Float_Field_to_Area(area, x + 130, y + 15, &r->a, "%6.2f", 0x1003, BLACK_CI, nullptr);
  Add_Float_Field_to_Area(area, x + 230, y + 15, &r->b, "%6.2f", 0x1003, BLACK_CI, nullptr);
}

class EditTableTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Edit_Tables();
    slot = Open_Area(0, 1);
    t = Create_Edit_Table(slot, kTop, kLeft, kRight, kRowH, sizeof(Row), Draw_Row);
    const Row empty = {"new", 0.0, 0.0};
    Set_Edit_Table_Default_Row(t, &empty);
  }
  void TearDown() override {
    Restart_Edit_Tables();
    ViewAreaTest::TearDown();
  }

  void Add_Rows(const char* names, const std::vector<double>& a = {}) {
    for (size_t i = 0; names[i]; ++i) {
      Row r = {{names[i], 0, 0}, i < a.size() ? a[i] : 0.0, 10.0 * static_cast<double>(i)};
      Append_Edit_Table_Row(t, &r);
    }
  }
  // The rows' names in list order.
  std::string Names() {
    std::string s;
    for (auto* r = static_cast<Row*>(Get_First_Edit_Table_Row(t)); r;
         r = static_cast<Row*>(Get_Next_Edit_Table_Row(t)))
      s += r->name[0];
    return s;
  }
  std::vector<double> Column_A() {
    std::vector<double> v;
    for (auto* r = static_cast<Row*>(Get_First_Edit_Table_Row(t)); r;
         r = static_cast<Row*>(Get_Next_Edit_Table_Row(t)))
      v.push_back(r->a);
    return v;
  }
  Row* Row_At(int n) {
    auto* r = static_cast<Row*>(Get_First_Edit_Table_Row(t));
    for (int i = 1; r && i < n; ++i) r = static_cast<Row*>(Get_Next_Edit_Table_Row(t));
    return r;
  }
  void Build() {
    Clear_View_Area(slot);
    Draw_Edit_Table(t);
    Show_View_Area(slot);
  }
  // Builds the page and hands it a click at a content point, then the keys.
  // A press that is not the table's is left to the caller: dropped here.
  int Click(int x, int y, const std::vector<int>& keys = {}) {
    return Click_Then(x, y, [&keys] {
      for (int k : keys) Host_Push_Key(k);
    });
  }
  int Click_Then(int x, int y, const std::function<void()>& then) {
    Build();
    int sx = 0, sy = 0;
    Get_View_Area_Scroll_Position(slot, &sx, &sy);
    Host_Push_Click(SX(x - sx), SY(y - sy));
    then();
    const int result = Handle_Edit_Table_Event(t);
    if (result == 0) Host_Reset_Events();
    return result;
  }
  static int Row_Top(int n) { return kTop + (n - 1) * kRowH; }
  int Tooltips(const char* text) {
    int n = 0;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
      n += it->type == VA_HOT_SPOT && it->text && std::strcmp(it->text, text) == 0;
    return n;
  }

  int slot = -1;
  int t = -1;
};

TEST_F(EditTableTest, TheFiftySixthTableIsRefusedAndAFreedSlotComesBackClean) {
  for (int i = 1; i < MAX_EDIT_TABLES; ++i) EXPECT_EQ(Create_Edit_Table(slot, 0, 0, 10, 20, 8, nullptr), i);
  EXPECT_EQ(Create_Edit_Table(slot, 0, 0, 10, 20, 8, nullptr), -1);
  Add_Rows("ab");
  Set_Edit_Table_Option(t, EDIT_TABLE_DELETE, 0, -2);
  Set_Edit_Table_Max_Rows(t, 2);
  Free_Edit_Table(t);
  EXPECT_EQ(Count_Edit_Table_Rows(t), 0);
  EXPECT_EQ(Append_Edit_Table_Row(t, "x"), nullptr);  // free slot
  ASSERT_EQ(Create_Edit_Table(slot, kTop, kLeft, kRight, kRowH, sizeof(Row), Draw_Row), t);
  EXPECT_EQ(Count_Edit_Table_Rows(t), 0);
  EXPECT_EQ(Get_First_Edit_Table_Row(t), nullptr);
  Add_Rows("abc");
  Build();
  EXPECT_EQ(Tooltips("Zeile löschen"_cp), 0);  // no option of the old table survives
  EXPECT_EQ(Count_Edit_Table_Rows(t), 3);       // nor its row limit
  Free_Edit_Tables_Of_Area(slot);
  EXPECT_EQ(Create_Edit_Table(slot, 0, 0, 10, 20, 8, nullptr), 0);
  EXPECT_EQ(Create_Edit_Table(slot, 0, 0, 10, 20, 8, nullptr), 1);
}

TEST_F(EditTableTest, BadSlotsAnswerNothing) {
  for (int bad : {-1, int(MAX_EDIT_TABLES), 17}) {
    EXPECT_EQ(Count_Edit_Table_Rows(bad), 0);
    EXPECT_EQ(Append_Edit_Table_Row(bad, "abc"), nullptr);
    EXPECT_EQ(Get_First_Edit_Table_Row(bad), nullptr);
    EXPECT_EQ(Get_Next_Edit_Table_Row(bad), nullptr);
    EXPECT_EQ(Find_Edit_Table_Row(bad, "abc"), 0);
    EXPECT_EQ(Handle_Edit_Table_Event(bad), 0);
  }
}

TEST_F(EditTableTest, RowsAreCopiesFoundByTheirPointers) {
  Row r = {"a", 1.5, 2.5};
  Row* copy = static_cast<Row*>(Append_Edit_Table_Row(t, &r));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &r);
  EXPECT_EQ(copy->a, 1.5);
  r.a = 9.0;  // the caller's record is not the table's
  EXPECT_EQ(copy->a, 1.5);
  Add_Rows("bc");
  EXPECT_EQ(Names(), "abc");
  EXPECT_EQ(Get_Next_Edit_Table_Row(t), nullptr);  // past the end the cursor stays null
  EXPECT_EQ(Find_Edit_Table_Row(t, copy), 1);
  EXPECT_EQ(Find_Edit_Table_Row(t, Row_At(3)), 3);
  EXPECT_EQ(Find_Edit_Table_Row(t, &r), 0);
  Clear_Edit_Table_Rows(t);
  EXPECT_EQ(Count_Edit_Table_Rows(t), 0);
  EXPECT_EQ(Names(), "");
}

TEST_F(EditTableTest, DeleteDuplicateAndAppendKeepTheRowsConsistent) {
  const struct {
    const char* rows;
    const char* action;  // "del", "dup" or "app"
    int row;             // the row clicked
    const char* after;
  } cases[] = {
      {"abc", "del", 1, "bc"}, {"abc", "del", 2, "ac"},  {"abc", "del", 3, "ab"},
      {"a", "del", 1, ""},     {"abc", "dup", 1, "aabc"}, {"abc", "dup", 3, "abcc"},
      {"ab", "app", 3, "abn"}, {"", "app", 1, "n"},
  };
  for (const auto& c : cases) {
    Restart_Edit_Tables();
    t = Create_Edit_Table(slot, kTop, kLeft, kRight, kRowH, sizeof(Row), Draw_Row);
    const Row empty = {"new", 0.0, 0.0};
    Set_Edit_Table_Default_Row(t, &empty);
    Set_Edit_Table_Option(t, EDIT_TABLE_DELETE, 0, -2);
    Set_Edit_Table_Option(t, EDIT_TABLE_DUPLICATE, 19, -2);
    Set_Edit_Table_Option(t, EDIT_TABLE_APPEND, 3, -2);
    Add_Rows(c.rows);
    const std::string act = c.action;
    const int x = act == "del" ? kLeft + 7 : act == "dup" ? kLeft + 28 : kLeft + 20;
    EXPECT_EQ(Click(x, Row_Top(c.row) + 6), 2) << c.rows << " " << c.action << c.row;
    EXPECT_EQ(Names(), c.after) << c.rows << " " << c.action << c.row;
    EXPECT_EQ(Count_Edit_Table_Rows(t), static_cast<int>(std::strlen(c.after)));
    // The list's ends are right: an appended row comes last, the first
    // row is found first.
    Add_Rows("z");
    EXPECT_EQ(Names(), std::string(c.after) + "z");
    EXPECT_EQ(Find_Edit_Table_Row(t, Get_First_Edit_Table_Row(t)), 1);
  }
}

TEST_F(EditTableTest, AtTheRowLimitAppendDisappearsAndDuplicatesAreWithdrawn) {
  Set_Edit_Table_Option(t, EDIT_TABLE_DUPLICATE, 19, -2);
  Set_Edit_Table_Option(t, EDIT_TABLE_APPEND, 3, -2);
  Set_Edit_Table_Option(t, EDIT_TABLE_DELETE, 0, -2);
  Set_Edit_Table_Max_Rows(t, 3);
  Add_Rows("ab");
  Build();
  EXPECT_EQ(Tooltips("neue Zeile anfügen"_cp), 1);
  EXPECT_EQ(Tooltips("Zeile duplizieren"), 2);
  // Pixel (10, 12) of the duplicate icon: red in its plus, pale teal when withdrawn.
  const int px = kLeft + 19 + 1 + 10, py = Row_Top(1) - 2 + 12;
  EXPECT_EQ(Pixel(SX(px), SY(py)), 0xFF0000);
  EXPECT_EQ(Click(kLeft + 20, Row_Top(3) + 6), 2);  // append: now at the limit
  Build();
  EXPECT_EQ(Tooltips("neue Zeile anfügen"_cp), 0);
  EXPECT_EQ(Tooltips("Zeile duplizieren"), 0);
  EXPECT_EQ(Pixel(SX(px), SY(py)), 0x80C0C0);
  EXPECT_NE(Pixel(SX(kLeft + 20), SY(Row_Top(4) + 6)), 0xE8E8E8);  // nor its box
  EXPECT_EQ(Click(kLeft + 28, Row_Top(1) + 6), 1);  // a withdrawn icon does nothing
  EXPECT_EQ(Count_Edit_Table_Rows(t), 3);
  EXPECT_EQ(Click(kLeft + 7, Row_Top(1) + 6), 2);  // deleting one brings both back
  Set_Edit_Table_Option(t, EDIT_TABLE_NUMBERS, -3, 10);
  Build();
  int numbers = 0;
  for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
    if (it->type == VA_TEXT && it->text && it->text[1] == ':') {
      ++numbers;
      EXPECT_EQ(it->text[0], '0' + numbers);
      EXPECT_EQ(it->y0, Row_Top(numbers) + 10);
      EXPECT_EQ(it->x0 + Get_Text_Pixel_Width_In_Font(it->text, 0x1000), kLeft - 3);  // right-aligned
    }
  EXPECT_EQ(numbers, 2);
  EXPECT_EQ(Tooltips("neue Zeile anfügen"_cp), 1);
  EXPECT_EQ(Tooltips("Zeile duplizieren"), 2);
  EXPECT_EQ(Pixel(SX(px), SY(py)), 0xFF0000);
}

TEST_F(EditTableTest, PressesCountForTheTableWithinItsBand) {
  Add_Rows("ab");
  const struct {
    bool columns, append;
    int y;       // content y of a press on no item
    int result;  // 1: the table's, 0: not
  } cases[] = {
      {false, false, kTop - 1, 0},     {false, false, kTop, 1},
      {true, false, kTop - 25, 1},     {true, false, kTop - 26, 0},
      {false, false, Row_Top(3), 1},   {false, false, Row_Top(3) + 1, 0},
      {false, true, Row_Top(4), 1},    {false, true, Row_Top(4) + 1, 0},
  };
  for (const auto& c : cases) {
    Restart_Edit_Tables();
    t = Create_Edit_Table(slot, kTop, kLeft, kRight, kRowH, sizeof(Row), Draw_Row);
    Add_Rows("ab");
    if (c.columns) Add_Edit_Table_Column(t, 400, kTop - 15, 0, 3, nullptr, offsetof(Row, a));
    if (c.append) Set_Edit_Table_Option(t, EDIT_TABLE_APPEND, 3, -2);
    EXPECT_EQ(Click(kRight - 5, c.y), c.result) << c.y << (c.columns ? " columns" : "");
    EXPECT_EQ(Click(kRight + 1, Row_Top(1) + 10), 0);  // right of the band
  }
}

TEST_F(EditTableTest, EditingACellWritesTheRowAndCursorKeysMoveToTheNextRow) {
  Add_Rows("abc", {1.0, 2.0, 3.0});
  const int x = kLeft + 135;
  // "7.5", on to row 3 in the same column, "8", Enter.
  EXPECT_EQ(Click(x, Row_Top(2) + 10, {'7', '.', '5', 336, '8', 13}), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1.0, 7.5, 8.0}));
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Host_Events_Pending(), 0);
  // Up from the first row of an unscrolled area leaves the table: 0.
  EXPECT_EQ(Click(x, Row_Top(1) + 10, {'4', 328}), 0);
  EXPECT_EQ(Row_At(1)->a, 4.0);
  EXPECT_EQ(M_LEFT, 0);  // the press the key made is not left standing
}

TEST_F(EditTableTest, CursorDownOnTheLastVisibleRowScrollsByOneRow) {
  std::string names(30, 'r');
  Add_Rows(names.c_str());
  int w = 0, h = 0;
  Get_View_Area_Window_Size(slot, &w, &h);
  // The first row whose press (8 above the field's baseline), moved one row
  // down, passes h - row height + 10: the last one edited without scrolling.
  int n = 1;
  while (Row_Top(n) + 15 - 8 + kRowH <= h - kRowH + 10) ++n;
  ASSERT_LT(Row_Top(n) + 15 + 2, h);  // its field is shown
  EXPECT_EQ(Click(kLeft + 135, Row_Top(n) + 10, {'5', 336, '6', 13}), 1);
  EXPECT_EQ(Row_At(n)->a, 5.0);
  EXPECT_EQ(Row_At(n + 1)->a, 6.0);
  int sx = 0, sy = 0;
  Get_View_Area_Scroll_Position(slot, &sx, &sy);
  EXPECT_EQ(sy, kRowH);
}

class EditTableColumnTest : public EditTableTest {
 protected:
  void SetUp() override {
    EditTableTest::SetUp();
    Add_Edit_Table_Column(t, kMarkerX, kTop - 15, 0, EDIT_COLUMN_SORTABLE | EDIT_COLUMN_FILLABLE,
                          "%6.2f", offsetof(Row, a));
  }
  int Open_Menu(const std::function<void()>& dialog = [] {}) {
    return Click_Then(kMarkerX, kTop - 15, dialog);
  }
  static constexpr int kMarkerX = kLeft + 160;
};

TEST_F(EditTableColumnTest, SortingExchangesWholeRecordsByTheColumn) {
  Add_Rows("ABCD", {3.0, 1.0, 2.0, 1.0});
  Host_Push_Choice(1);  // "Spalte sortieren"
  Host_Push_Choice(1);  // "aufsteigend"
  EXPECT_EQ(Open_Menu(), 1);
  // By hand, each row against every later one, exchanging when greater:
  // A3 B1 C2 D1 -> B1 A3 C2 D1 -> B1 C2 A3 D1 -> B1 D1 A3 C2 -> B1 D1 C2 A3
  EXPECT_EQ(Names(), "BDCA");
  EXPECT_EQ(Column_A(), (std::vector<double>{1.0, 1.0, 2.0, 3.0}));
  EXPECT_EQ(Row_At(4)->b, 0.0);  // A's own second value came along
  Host_Push_Choice(1);
  Host_Push_Choice(2);  // "absteigend"
  EXPECT_EQ(Open_Menu(), 1);
  EXPECT_EQ(Column_A(), (std::vector<double>{3.0, 2.0, 1.0, 1.0}));
}

TEST_F(EditTableColumnTest, MenuItemsFollowTheColumnFlags) {
  Clear_Edit_Table_Rows(t);
  Free_Edit_Table(t);
  t = Create_Edit_Table(slot, kTop, kLeft, kRight, kRowH, sizeof(Row), Draw_Row);
  Add_Edit_Table_Column(t, kMarkerX, kTop - 15, 0, EDIT_COLUMN_FILLABLE, nullptr, offsetof(Row, a));
  Add_Rows("ABC", {3.0, 1.0, 2.0});
  Host_Push_Choice(1);  // sorting is not active for this column
  Host_Push_Choice(1);
  EXPECT_EQ(Open_Menu(), 1);
  EXPECT_EQ(Names(), "ABC");
}

// The fill dialog, centred on the 640 x 480 screen: its corner (157, 121).
class FillDialogTest : public EditTableColumnTest {
 protected:
  static constexpr int kX = 157, kY = 121;
  void Type_Into(int x, int y, const char* text) {
    Host_Push_Click(kX + x + 5, kY + y + 5);
    Host_Push_Keys(text);
    Host_Push_Key(13);
  }
  void Choose_Range() { Host_Push_Click(kX + 110 + 6, kY + 67 + 6); }
  void Ok() { Host_Push_Click(kX + 285 + 8, kY + 210 + 8); }
  void Cancel() { Host_Push_Click(kX + 19 + 8, kY + 210 + 8); }
  void Start(const char* start, const char* increment) {
    Host_Push_Choice(2);  // "Spalte belegen"
    Type_Into(197, 133, start);
    Type_Into(197, 165, increment);
  }
};

TEST_F(FillDialogTest, FillsTheWholeColumnOrARangeOfRows) {
  const struct {
    const char* first;  // null: whole column
    const char* last;
    std::vector<double> column;
  } cases[] = {
      {nullptr, nullptr, {5, 7, 9, 11, 13, 15}},
      {"2.5", "4", {0, 0, 5, 7, 0, 0}},       // starts at row 3
      {"5", "9", {0, 0, 0, 0, 5, 7}},         // the rows run out
      {"7", "9", {0, 0, 0, 0, 0, 0}},         // beyond the last row
  };
  for (const auto& c : cases) {
    Clear_Edit_Table_Rows(t);
    Add_Rows("ABCDEF");
    EXPECT_EQ(Open_Menu([&] {
                Start("5", "2");
                if (c.first) {
                  Choose_Range();
                  Type_Into(237, 91, c.last);
                  Type_Into(90, 91, c.first);
                }
                Ok();
              }),
              1);
    EXPECT_EQ(Column_A(), c.column) << (c.first ? c.first : "whole");
    EXPECT_EQ(Host_Events_Pending(), 0);
  }
}

TEST_F(FillDialogTest, EditedRangeBoundsPullTheOtherAlong) {
  const struct {
    const char* first_edit[2];  // fields in the order edited: {field, value}
    const char* second_edit[2];
    std::vector<double> column;
  } cases[] = {
      // last 3, then first 5: the last row is raised to 5.
      {{"last", "3"}, {"first", "5"}, {0, 0, 0, 0, 5, 0}},
      // first 4, then last 2: the first row is lowered to 2.
      {{"first", "4"}, {"last", "2"}, {0, 5, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Clear_Edit_Table_Rows(t);
    Add_Rows("ABCDEF");
    EXPECT_EQ(Open_Menu([&] {
                Start("5", "2");
                Choose_Range();
                for (const auto* edit : {c.first_edit, c.second_edit})
                  Type_Into(std::string(edit[0]) == "first" ? 90 : 237, 91, edit[1]);
                Ok();
              }),
              1);
    EXPECT_EQ(Column_A(), c.column) << c.first_edit[0];
  }
}

TEST_F(FillDialogTest, CancelLeavesTheColumn) {
  Add_Rows("AB", {1.0, 2.0});
  EXPECT_EQ(Open_Menu([&] {
              Start("5", "2");
              Cancel();
            }),
            1);
  EXPECT_EQ(Column_A(), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(Host_Events_Pending(), 0);
}

}  // namespace

}  // namespace edittable_test
