// View areas as a data model: the table of slots, items and content growth,
// stacking by the next y, group deletion and scrolling.
#include <string>

#include "itools/feedback.h"
#include "widgets/widgettest.h"

using ViewAreas = ViewAreaTest;

// Fills every slot, expecting them to be handed out in order from 0. Once the table is full, both
// creating and reserving return -1, and each refused call prints the message once. After freeing 7
// and then 3, the next creations get 3 before 7, so a new area takes the lowest free slot, not the
// one freed last.
TEST_F(ViewAreas, TwentyFirstAreaIsRefusedAndAFreedSlotIsTakenAgain) {
  Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Test", 10, 1);
  // ASSERT stops the test at the first wrong slot, since the later expectations name slots 3 and 7
  // directly.
  for (int i = 0; i < MAX_VIEW_AREAS; ++i) ASSERT_EQ(Create_Scrollable_View_Area(10, 30, 200, 200, 0, 0), i);
  // The refusal is reported on standard output, so it is captured here and compared below.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_Scrollable_View_Area(10, 30, 200, 200, 0, 0), -1);
  EXPECT_EQ(Reserve_View_Area_Slot(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n"
            "maximale Anzahl Scrollable_View_Areas erreicht\n");
  Delete_View_Area(7);
  Delete_View_Area(3);
  EXPECT_EQ(Create_Scrollable_View_Area(10, 30, 200, 200, 0, 0), 3);
  EXPECT_EQ(Create_Scrollable_View_Area(10, 30, 200, 200, 0, 0), 7);
}

// Slots -1 and 20 are tried as slots outside the table, and 5 as one that was never created; each
// must leave the table and the caller's variables untouched.
TEST_F(ViewAreas, BadOrFreeSlotsDoNothing) {
  const int slot = Open_Area();
  int w = 123, h = 456;
  for (int bad : {-1, 20, 5}) {
    // For a bad slot the add function hands back the y it was given, 5, as the next y, so a
    // caller's stacking goes on unchanged; the streamed slot labels a failure.
    EXPECT_EQ(Add_Text_Item_to_Area(bad, 10, 5, "x", 0x1000, 0, 0), 5) << bad;
    EXPECT_EQ(Get_View_Area_Background(bad), -1);
    EXPECT_EQ(Show_View_Area(bad), 0);
    Get_View_Area_Content_Size(bad, &w, &h);
    EXPECT_EQ(Handle_View_Area_Event(bad), 0);
  }
  // The size getter returned without writing through its pointers, so the sentinels 123 and 456
  // survive.
  EXPECT_EQ(w, 123);
  EXPECT_EQ(h, 456);
  // The real slot shows with 1, so the zeros above come from the slot checks and not from Show
  // failing in general.
  EXPECT_EQ(Show_View_Area(slot), 1);
}

TEST_F(ViewAreas, NewAreaTakesItsDefaultsAndSlidersNarrowTheWindow) {
  const int slot = Open_Area(1, 1);
  const ScrollableViewArea* a = View_Area_Record(slot);
  ASSERT_NE(a, nullptr);
  int r, g, b;
  pxQCR(Get_View_Area_Background(slot), &r, &g, &b);
  // The components are packed back into one 0xRRGGBB value so the default background is compared
  // as a single number.
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xFFFBF0);
  EXPECT_EQ(a->frame_flag, 1);
  EXPECT_EQ(a->active, 1);
  int w = 0, h = 0, x = 0, y = 0;
  // With both sliders the window is 600 - 17 - 20 = 563 wide and 440 - 17 - 40 = 383 high, while
  // the screen origin is not moved by them.
  Get_View_Area_Window_Size(slot, &w, &h);
  EXPECT_EQ(w, kX1 - 17 - kX0);  // 17 px per slider
  EXPECT_EQ(h, kY1 - 17 - kY0);
  Get_View_Area_Screen_Origin(slot, &x, &y);
  EXPECT_EQ(x, kX0);
  EXPECT_EQ(y, kY0);
  EXPECT_NE(a->vslider, 0);
  EXPECT_NE(a->hslider, 0);
}

TEST_F(ViewAreas, TextItemsStackByTheNextY) {
  const int slot = Open_Area();
  // y = 5 in an empty area: 5 + 9 = 14 lies outside the content (0), so
  // 5 + 10 = 15, which is the new content height; again at 5: 14 < 15.
  EXPECT_EQ(Add_Text_Item_to_Area(slot, 10, 5, "eins", 0x1000, 0, 0), 15);
  int w = 0, h = 0;
  Get_View_Area_Content_Size(slot, &w, &h);
  EXPECT_EQ(h, 15);
  // The second text at y 5 gets 5 + 9 = 14, because 14 now lies inside the content height of 15.
  EXPECT_EQ(Add_Text_Item_to_Area(slot, 10, 5, "zwei", 0x1000, 0, 0), 14);
  // Lines and pictures stack from their bottom edge.
  EXPECT_EQ(Add_Line_Item_to_Area(slot, 0, 20, 100, 40, 0), 50);
  // The line's bottom 40 gave 40 + 9 = 49, outside the content of 15, hence 50; the picture's
  // bottom 18 gives 18 + 9 = 27, which lies inside the content of 50.
  EXPECT_EQ(Add_Picture_Item_to_Area(slot, "expl_but.bmp", 0, 0, 24, 18, 15), 27);
  // A hot spot grows the content only to its top + 10.
  EXPECT_EQ(Add_Hot_Spot_to_Area(slot, 0, 100, 50, 300, 1, nullptr), 110);
  Get_View_Area_Content_Size(slot, &w, &h);
  // The hot spot's top 100 gave 109, outside the content of 50, so both the next y and the content
  // height became 110; its bottom at 300 was not counted.
  EXPECT_EQ(h, 110);
}

// Each case clears the area first, so the size checked comes from that single item. The text,
// line, rotated text and hot spot cases add 10 past their far edges, while the rectangle and
// bitmap button add none.
TEST_F(ViewAreas, ContentGrowsWithEveryItem) {
  const int slot = Open_Area();
  // The width depends on the font, so it is measured rather than written as a number.
  const int text_w = Get_Text_Pixel_Width_In_Font("Wert", 0x1003);
  struct Case {
    const char* name;
    void (*add)(int slot);
    int w, h;
  };
  // The case functions are captureless lambdas turned into plain function pointers and cannot
  // capture text_w; a static variable is visible to them without capture.
  static int text_width;
  text_width = text_w;
  // Traced: right-aligned text at x 200 ends there, giving 200 + 10. The line from x 80 gives 80 +
  // 10 = 90, and its bottom 60 gives 70. Text rotated by 270 runs downward from y 20, so its
  // height is 20 + 10 + width, while rotated by 90 it adds only 20 + 10.
  const Case cases[] = {
      {"right-aligned text", [](int s) { Add_Text_Item_to_Area(s, 200, 30, "Wert", 0x1003, 0, 1); }, 210, 40},
      {"text", [](int s) { Add_Text_Item_to_Area(s, 100, 30, "Wert", 0x11003, 0, 0); }, 110 + text_width, 40},
      {"rectangle without margin", [](int s) { Add_Rectangle_Item_to_Area(s, 5, 5, 70, 90, 0); }, 70, 90},
      {"line with margin", [](int s) { Add_Line_Item_to_Area(s, 80, 5, 5, 60, 0); }, 90, 70},
      {"rotated 270", [](int s) { Add_Rotated_Text_to_Area(s, 50, 20, "Wert", 0x1003, 0, 270); }, 60, 30 + text_width},
      {"rotated 90", [](int s) { Add_Rotated_Text_to_Area(s, 50, 20, "Wert", 0x1003, 0, 90); }, 60, 30},
      {"hot spot", [](int s) { Add_Hot_Spot_to_Area(s, 10, 20, 90, 200, 1, nullptr); }, 100, 30},
      {"bitmap button without margin",
       [](int s) { Add_Bitmap_Button_to_Area(s, 10, 20, 36, 36, "b.bmp", 0, 15, 0, nullptr, 1, nullptr, nullptr); },
       46, 56},
      {"drop-down", [](int s) { Add_List_Box_to_Area(s, 10, 20, "l.bmp", 40, 16, 3, 0, nullptr, nullptr); }, 81, 52},
      {"editor", [](int s) {
         // The buffer is static, so it still exists after the lambda returns.
         static char text[8] = "\n";
         Add_Multi_Line_Editor_to_Area(s, 10, 20, 200, 100, text, 7, 0, 15, 1, nullptr);
       }, 204, 104},
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    c.add(slot);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(slot, &w, &h);
    EXPECT_EQ(w, c.w) << c.name;
    EXPECT_EQ(h, c.h) << c.name;
  }
  // The right-aligned text ends at x: x0 = 200 - width.
  Clear_View_Area(slot);
  Add_Text_Item_to_Area(slot, 200, 30, "Wert", 0x1003, 0, 1);
  // x0 is the item's left edge, so a right-aligned text placed at x 200 starts one text width to
  // the left.
  EXPECT_EQ(View_Area_Record(slot)->first->x0, 200 - text_w);
}

TEST_F(ViewAreas, AddFunctionsRecordStylesFieldsAndIndexes) {
  const int slot = Open_Area();
  Add_Text_Item_to_Area(slot, 10, 10, "a", 0x61003, 0, 0);  // both shadows: the first wins
  const ViewAreaItem* it = View_Area_Record(slot)->last;
  // For text items x1 holds the shadow style, and font is stored without the 0x60000 bits, so
  // 0x61003 becomes 0x1003 with style 2.
  EXPECT_EQ(it->x1, 2);
  EXPECT_EQ(it->font, 0x1003);
  Add_Text_Item_to_Area(slot, 10, 10, "a", 0x41003, 0, 0);
  // With only the 0x40000 bit set the style is 3.
  EXPECT_EQ(View_Area_Record(slot)->last->x1, 3);
  int on = 1, value = 0;
  Add_Check_Item_to_Area(slot, 10, 10, "a", 0x41003 | VA_FONT_BOLD, 0, &value, &on);
  EXPECT_EQ(View_Area_Record(slot)->last->x1, 1);  // check items know only the bold copy
  double number = 2.5;
  // aux of a float field receives the width, 8, of its formatted value.
  Add_Float_Field_to_Area(slot, 10, 10, &number, "%8.3f", 0x1003, 0, &on);
  it = View_Area_Record(slot)->last;
  EXPECT_EQ(it->aux, 8);  // "%8.3f" of 0.0 is "   0.000"
  EXPECT_EQ(it->font, 0x0003);  // the 0x1000 bit is cleared
  char name[21] = "Knoten 1            ";
  Add_Text_Field_to_Area(slot, 10, 10, name, 0x1003, 0, &on);
  // The limit is capped at 20, the length of the text in name, so 100 becomes 20 while 8 below is
  // kept.
  Set_Text_Field_Max_Length(slot, 100);
  EXPECT_EQ(View_Area_Record(slot)->last->y1, 20);
  Set_Text_Field_Max_Length(slot, 8);
  EXPECT_EQ(View_Area_Record(slot)->last->y1, 8);
  static const ViewAreaChoiceEntry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
  int index = 7;
  // An index of 7 is out of range for the 5 entries and is reset to 0 through the pointer; 4 is in
  // range and kept.
  Add_Choice_List_to_Area(slot, 10, 10, entries, 0x1003, 10, 5, &index, &on);
  EXPECT_EQ(index, 0);
  index = 4;
  Add_Choice_List_to_Area(slot, 10, 10, entries, 0x1003, 10, 5, &index, &on);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(View_Area_Record(slot)->last->aux, 80);  // 10 characters of the 8-pixel font 0
  // Setters for the last item act only on their own item type.
  Set_Text_Field_Max_Length(slot, 1);
  Set_Last_Picture_Fixed(slot);
  EXPECT_EQ(View_Area_Record(slot)->last->aux, 80);
}

TEST_F(ViewAreas, GroupDeletionFreesTheMarkerAndEverythingAfterIt) {
  const int slot = Open_Area();
  Add_Text_Item_to_Area(slot, 10, 10, "vorher", 0x1000, 0, 0);
  Add_Group_Marker_to_Area(slot, 4);
  Add_Text_Item_to_Area(slot, 10, 30, "Gruppe", 0x1000, 0, 0);
  Add_Group_Marker_to_Area(slot, 5);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 5, 5, 0);
  // A missing marker deletes nothing: both texts, both markers and the rectangle stay.
  Delete_View_Area_Group(slot, 9);  // no such marker
  int count = 0;
  for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next) ++count;
  EXPECT_EQ(count, 5);
  // Deleting group 4 removes its marker, the text after it, marker 5 and the rectangle. Only the
  // text added before the marker remains, as both first and last.
  Delete_View_Area_Group(slot, 4);
  const ScrollableViewArea* a = View_Area_Record(slot);
  ASSERT_NE(a->first, nullptr);
  EXPECT_EQ(a->first, a->last);
  EXPECT_STREQ(a->last->text, "vorher");
  // The new item is linked right after the survivor, which shows that last was moved back when the
  // tail was cut off.
  Add_Text_Item_to_Area(slot, 10, 50, "danach", 0x1000, 0, 0);
  EXPECT_EQ(a->first->next, a->last);
}

// A background put behind the items added since a mark, once their
// extent is known: after the mark's item (at the head for a mark taken in
// an empty area, at the end when nothing followed the mark), drawn before
// them; the content grows with it as with any rectangle.
TEST_F(ViewAreas, ARectangleInsertedBehindAMarkLiesUnderTheItemsAddedSince) {
  // Lists the items in drawing order: rectangles as [y0-y1], other items by their text followed by
  // a space.
  auto texts = [](int slot) {
    std::string order;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next)
      order += it->type == VA_RECTANGLE ? "[" + std::to_string(it->y0) + "-" + std::to_string(it->y1) + "]"
                                        : std::string(it->text) + " ";
    return order;
  };
  const int slot = Open_Area();
  // A mark taken in an empty area is null; inserting behind null puts the rectangle at the head.
  const ViewAreaItem* head = Mark_View_Area_Items(slot);
  EXPECT_EQ(head, nullptr);
  Add_Text_Item_to_Area(slot, 10, 20, "Kopf", 0x1000, 0, 0);
  const ViewAreaItem* block = Mark_View_Area_Items(slot);
  Add_Text_Item_to_Area(slot, 10, 40, "Block", 0x1000, 0, 0);
  Add_Text_Item_to_Area(slot, 10, 60, "Ende", 0x1000, 0, 0);
  // The rectangle goes after Kopf, the marked item, and before Block and Ende.
  Insert_Rectangle_Item_Behind(slot, block, 5, 26, 300, 66, 0);
  Insert_Rectangle_Item_Behind(slot, head, 0, 0, 320, 900, 0);
  // The mark is now Ende, the last item, so the rectangle behind it is appended and becomes last.
  const ViewAreaItem* last = Mark_View_Area_Items(slot);
  Insert_Rectangle_Item_Behind(slot, last, 0, 70, 10, 80, 0);
  EXPECT_EQ(texts(slot), "[0-900]Kopf [26-66]Block Ende [70-80]");
  EXPECT_EQ(View_Area_Record(slot)->last->y0, 70);  // the Set functions' item
  int w = 0, h = 0;
  Get_View_Area_Content_Size(slot, &w, &h);
  // Rectangles add no margin, so the 320 x 900 background alone sets the content size.
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 900);
}

TEST_F(ViewAreas, ScrollByReturnsTheShiftApplied) {
  const int slot = Open_Area(1, 1);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 2000, 1500, 0);
  View_Area_Record(slot)->scroll_x = 20;
  View_Area_Record(slot)->scroll_y = 20;
  Show_View_Area(slot);
  // Each delta is clamped to the room left on its axis and written back as the shift actually
  // made.
  int dx = -50, dy = 10000;
  Scroll_View_Area_By(slot, &dx, &dy);
  EXPECT_EQ(dx, -20);  // from 20 down to 0
  const int h = kY1 - 17 - kY0;
  // With h = 440 - 17 - 40 = 383, the largest y position is 1500 - 383 = 1117, so from 20 the
  // shift is 1097.
  EXPECT_EQ(dy, 1500 - h - 20);  // up to content - window
  EXPECT_EQ(View_Area_Record(slot)->scroll_x, 0);
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, 1500 - h);

  // An axis without a slider keeps its delta and its position.
  const int plain = Create_Scrollable_View_Area(kX0, kY0, kX1, kY1, 0, 0);
  Add_Rectangle_Item_to_Area(plain, 0, 0, 2000, 1500, 0);
  dx = -50;
  // A null pointer skips the vertical axis; the horizontal one, lacking a slider, neither moves
  // nor changes dx.
  Scroll_View_Area_By(plain, &dx, nullptr);
  EXPECT_EQ(dx, -50);
  EXPECT_EQ(View_Area_Record(plain)->scroll_x, 0);
}

TEST_F(ViewAreas, ScrollFractionsUseTheStoredPosition) {
  const int slot = Open_Area(1, 1);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 1000, 800, 0);
  View_Area_Record(slot)->scroll_y = 100;
  const int w = kX1 - 17 - kX0, h = kY1 - 17 - kY0;
  // A fraction above 1 is clamped to 1, giving 1000 - 563 = 437, while a negative fraction leaves
  // that axis's position alone.
  Set_View_Area_Scroll_Fraction(slot, 2.0, -1.0);
  EXPECT_EQ(View_Area_Record(slot)->scroll_x, 1000 - w);  // fully right
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, 100);        // left alone
  Set_View_Area_Scroll_Fraction(slot, 0.5, 0.25);
  EXPECT_EQ(View_Area_Record(slot)->scroll_x, (1000 - w) / 2);
  // 0.25 of 800 - 383 = 417 is 104.25, truncated to 104; 0.5 of 437 gives 218 by integer division.
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, static_cast<int>(0.25 * (800 - h)));
  double fx = -1, fy = -1;
  View_Area_Record(slot)->scroll_x = (1000 - w) / 4;
  // The fraction comes from the stored scroll_x set just above: 109 of 437.
  Get_View_Area_Scroll_Fraction(slot, &fx, &fy);
  EXPECT_DOUBLE_EQ(fx, static_cast<double>((1000 - w) / 4) / (1000 - w));
  // Showing the area takes the stored positions, so both read back unchanged: 109 and 104.
  Show_View_Area(slot);
  int x = -1, y = -1;
  Get_View_Area_Scroll_Position(slot, &x, &y);
  EXPECT_EQ(x, (1000 - w) / 4);
  EXPECT_EQ(y, static_cast<int>(0.25 * (800 - h)));
}

TEST_F(ViewAreas, ScrollPositionSurvivesClearAndShowButAnInactiveAreaKeepsItsOwn) {
  const int slot = Open_Area(0, 1);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 100, 2000, 0);
  Show_View_Area(slot);
  // Setting the sheet's position stands for the user's scrolling; clearing an active area copies
  // it into scroll_y.
  Set_Scrollable_Area_PS(View_Area_Record(slot)->handle, 0, 300);  // the user scrolled
  Clear_View_Area(slot);
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, 300);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 100, 2000, 0);
  // Showing the refilled area restores the 300 kept through the clear.
  Show_View_Area(slot);
  int x = 0, y = 0;
  Get_View_Area_Scroll_Position(slot, &x, &y);
  EXPECT_EQ(y, 300);
  Set_View_Area_Activity(slot, 0);
  Set_Scrollable_Area_PS(View_Area_Record(slot)->handle, 0, 500);
  // Once inactive, clearing does not read the sheet's 500, so the stored 300 stays.
  Clear_View_Area(slot);
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, 300);  // the sheet was not asked
}

TEST_F(ViewAreas, ScrollToRectangleAnimatesOnlyWhenNeeded) {
  const int slot = Open_Area(0, 1);
  Add_Rectangle_Item_to_Area(slot, 0, 0, 100, 2000, 0);
  Show_View_Area(slot);
  // TestClock adds up the time of the pauses the animation takes, starting at 0.
  TestClock clock;
  Scroll_View_Area_to_Rectangle(slot, 10, 10, 50, 50);  // already in view
  EXPECT_EQ(clock.Now(), 0.0);  // no animation: no pause at all
  EXPECT_EQ(View_Area_Record(slot)->scroll_y, 0);
  // Below the view and less high than the window: its bottom comes to the
  // window's bottom, ty = 1010 - 400, in 10 steps of 30 ms.
  Scroll_View_Area_to_Rectangle(slot, 10, 990, 50, 1010);
  // Without a horizontal slider the window is 440 - 40 = 400 high, so the target is 1010 - 400 =
  // 610, reached in 10 steps of 30 ms.
  EXPECT_NEAR(clock.Now(), 10 * 0.030, 1e-9);
  int x = 0, y = 0;
  Get_View_Area_Scroll_Position(slot, &x, &y);
  EXPECT_EQ(y, 1010 - (kY1 - kY0));
}

TEST_F(ViewAreas, ReservedSlotTakesItemsAndIsAttachedLater) {
  Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Test", 10, 1);
  int flag = 0;
  const int first = Create_Scrollable_View_Area(kX0, kY0, kX1, kY1, 0, 0);
  Set_View_Area_Tracking_Flag(first, &flag);
  // Deleting frees the slot, so the reservation below takes it back.
  Delete_View_Area(first);
  const int slot = Reserve_View_Area_Slot();
  ASSERT_EQ(slot, first);
  EXPECT_EQ(View_Area_Record(slot)->handle, VIEW_AREA_RESERVED);
  EXPECT_EQ(View_Area_Record(slot)->active, 0);
  // The reservation clears the tracking flag set while the slot belonged to the deleted area.
  EXPECT_EQ(View_Area_Record(slot)->tracking_flag, nullptr);  // not the earlier owner's
  // Items can be added while the slot is only reserved, and they are still there after attaching.
  Add_Text_Item_to_Area(slot, 10, 20, "früh", 0x1000, 0, 0);
  Attach_View_Area_to_Sheet(slot, kX0, kY0, kX1, kY1, 0, 1);
  const ScrollableViewArea* a = View_Area_Record(slot);
  EXPECT_NE(a->handle, VIEW_AREA_RESERVED);
  EXPECT_EQ(a->active, 1);
  // With slider flags 0 and 1, the right edge ends 17 px short of kX1, the width of one slider.
  EXPECT_EQ(a->right, kX1 - 17);
  ASSERT_NE(a->first, nullptr);
  // A second attach is ignored: its other rectangle and flags leave right as it was.
  Attach_View_Area_to_Sheet(slot, 0, 0, 10, 10, 0, 0);  // attached once only
  EXPECT_EQ(a->right, kX1 - 17);
}
