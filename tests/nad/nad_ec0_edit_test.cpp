// The EC0 editor page: fields over the cells of the buildings and bridges
// pictures, the parts the running application shows, collapsing the
// buildings part, and a read-only page.
#include <string>
#include <vector>

#include "host/cp850.h"
#include "nad/nad_ec0_edit.h"
#include "nadpage.h"

namespace {

class EC0EditorPage : public AnnexPageTest {
 protected:
  void SetUp() override {
    AnnexPageTest::SetUp();
    Restart_NAD_EC0_Editor();
    Init_NAD_EC0_Block(&block);
  }
  void TearDown() override {
    Restart_NAD_EC0_Editor();
    AnnexPageTest::TearDown();
  }
  void Build(int editable = 1) { EXPECT_EQ(Edit_NAD_EC0_Page(slot, &block, editable), 1); }
  // The tops of the part headers, in page order.
  std::vector<int> Header_Tops() {
    std::vector<int> tops;
    for (const ViewAreaItem* it : Items(VA_RECTANGLE))
      if (it->colour == Nearest_RGB_Color(83, 217, 190)) tops.push_back(it->y0);
    return tops;
  }
  NadEC0Block block;
};

TEST_F(EC0EditorPage, BothPartsWithAFieldOverEveryCell) {
  Build();
  EXPECT_EQ(Header_Tops(), (std::vector<int>{14, 14 + 1541}));
  EXPECT_NE(Item_With_Text(VA_TEXT, "Faktoren für den Hochbau"_cp), nullptr);
  const ViewAreaItem* kbws = Item_With_Text(VA_PICTURE, "NAD/NAD-Kbws.bmp");
  ASSERT_NE(kbws, nullptr);
  EXPECT_EQ(kbws->y0, 30);
  EXPECT_EQ(kbws->x1, 519);
  // Buildings: 5 + 6 + 6 + 5 pairs and 12 x 4 psi; bridges: 12 + 13 + 13 + 12
  // pairs, 14 + 7 road and foot rows of 3 psi, 31 railway rows of 3 psi but
  // psi1 of rows 1, 2 and 9, and the 3 track factors.
  EXPECT_EQ(Items(VA_FLOAT_FIELD).size(), 2u * 22 + 48 + 2 * 50 + 3 * 21 + 3 * 31 - 3 + 3);
  const struct {
    const double* value;
    int x, y;
    const char* format;
  } cells[] = {
      {&block.building[0][0][0], 262, 14 + 110, "%5.2f"},
      {&block.building[0][4][1], 321, 14 + 110 + 4 * 22, "%5.2f"},
      {&block.building[2][6][0], 262, 14 + 599 + 6 * 22, "%5.2f"},  // the slot of row 6 stays empty
      {&block.buildingPsi[3][0], 231, 14 + 1099 + 4 * 22, "%4.2f"},  // after the first gap
      {&block.buildingPsi[11][3], 381, 14 + 1099 + 13 * 22, "%4.2f"},
      {&block.bridge[0][12][0], 262, 1555 + 109 + 12 * 22, "%5.2f"},
      {&block.bridge[2][14][1], 321, 1555 + 903 + 13 * 22, "%5.2f"},
      {&block.railPsi[8][2], 331, 1555 + 2300 + 8 * 22, "%4.2f"},
      {&block.railPsi[9][1], 281, 1555 + 2516, "%4.2f"},
      {&block.tracks[2], 281, 1555 + 3074, "%4.2f"},
  };
  for (const auto& c : cells) {
    const ViewAreaItem* f = Field(c.value);
    ASSERT_NE(f, nullptr) << c.y;
    EXPECT_EQ(f->x0, c.x) << c.y;
    EXPECT_EQ(f->y0, c.y);
    EXPECT_STREQ(f->text, c.format);
  }
  for (const double* none : {&block.building[2][5][0], &block.bridge[0][11][0], &block.bridge[0][13][0],
                             &block.railPsi[0][1], &block.railPsi[1][1], &block.railPsi[8][1]})
    EXPECT_EQ(Field(none), nullptr);
  for (const char* picture : {"NAD/NAD_bridge_str_b.bmp", "NAD/NAD_bridge_ausser.bmp", "NAD/NAD_bridge_erdbeben.bmp",
                              "NAD/NAD_bridge_gebrauch.bmp", "NAD/NAD_bridge_str_psi.bmp",
                              "NAD/NAD_bridge_fuss_psi.bmp", "NAD/NAD_bridge_bahn_psi.bmp"}) {
    const ViewAreaItem* it = Item_With_Text(VA_PICTURE, picture);
    ASSERT_NE(it, nullptr) << picture;
    EXPECT_EQ(it->x1, 381) << picture;
  }
}

TEST_F(EC0EditorPage, HiddenOrCollapsedBuildingsMoveTheBridgesUp) {
  Describe_Application(exec, 170, "#NADS -1\n01\n");  // bridges only
  Run_As(170);
  Build();
  EXPECT_EQ(Header_Tops(), std::vector<int>{14});
  EXPECT_EQ(Field(&block.bridge[0][0][0])->y0, 123);
  EXPECT_EQ(Field(&block.building[0][0][0]), nullptr);
  // Both parts, the buildings collapsed by their header's switch.
  Describe_Application(exec, 170, "#NADS 1\n");
  Run_As(170);
  Build();
  Host_Push_Click(SX(35 - 15), SY(28 - 3));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  Build();
  EXPECT_EQ(Header_Tops(), (std::vector<int>{14, 44}));
  EXPECT_EQ(Field(&block.building[0][0][0]), nullptr);
  EXPECT_EQ(Field(&block.bridge[0][0][0])->y0, 44 + 109);
}

TEST_F(EC0EditorPage, AReadOnlyPageStillOpensAndClosesItsParts) {
  Build(0);
  for (const ViewAreaItem* f : Items(VA_FLOAT_FIELD)) EXPECT_FALSE(Is_View_Area_Item_Enabled(f));
  Host_Push_Click(SX(35 - 15), SY(28 - 3));
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  Build(0);
  EXPECT_EQ(Header_Tops(), (std::vector<int>{14, 44}));
  EXPECT_EQ(Edit_NAD_EC0_Page(slot, nullptr, 1), 0);
}

TEST_F(EC0EditorPage, AValueTypedOverTheBuildingsPictureReachesTheBlock) {
  Build();
  const ViewAreaItem* f = Field(&block.building[0][1][0]);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Type_Into(f, "1,45"), 1);
  EXPECT_EQ(block.building[0][1][0], 1.45);
}

}  // namespace
