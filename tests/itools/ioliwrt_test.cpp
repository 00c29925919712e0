// Layout services of the print-list writer: moves, reservations, y slots,
// margins and characters per line, as the directive lines they write.
#include <gtest/gtest.h>

#include <string>

#include "itools/ioliwrt.h"
#include "testutil.h"

class LayoutServices : public ::testing::Test {
 protected:
  void SetUp() override { Restart_OLI_Layout(); }
  void TearDown() override { Restart_OLI_Layout(); }
  MemFile out;
};

TEST_F(LayoutServices, MovesAndReservationsCountLines) {
  Move_OLI_Lines(out.get(), 2);           // 2 x 0.38
  Move_OLI_Y(out.get(), -0.5);
  Reset_OLI_Y_Position(out.get());
  Reserve_OLI_Lines(out.get(), 3);        // 3 x 0.38
  Reserve_OLI_Small_Lines(out.get(), 2);  // 2 x 0.286
  Move_OLI_Lines(nullptr, 2);
  EXPECT_EQ(out.Text(),
            "#OLI_setYPositionCM 1 0.760000\n#OLI_setYPositionCM 1 -0.500000\n"
            "#OLI_setYPositionCM 4 0.000000\n#OLI_reserveSpaceCM 1.140000\n"
            "#OLI_reserveSpaceCM 0.572000\n");
}

TEST_F(LayoutServices, TenSlotsThenAMessage) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Store_OLI_Y_Slot(out.get()), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Store_OLI_Y_Slot(out.get()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
  EXPECT_EQ(out.Text().substr(0, 44), "#OLI_storeYPosition 0\n#OLI_storeYPosition 1\n");
  EXPECT_EQ(out.Text().size(), 10 * 22u);  // the eleventh call writes nothing
  EXPECT_EQ(Store_OLI_Y_Slot(nullptr), -1);
}

TEST_F(LayoutServices, RestoreFreesReturnKeeps) {
  MemFile f;
  Store_OLI_Y_Slot(f.get());  // 0
  Store_OLI_Y_Slot(f.get());  // 1
  Return_To_OLI_Y_Slot(f.get(), 1);
  EXPECT_EQ(Store_OLI_Y_Slot(f.get()), 2);  // 1 is still used
  Restore_OLI_Y_Slot(f.get(), 1);
  Restore_OLI_Y_Slot(f.get(), 1);  // free now: no directive
  Restore_OLI_Y_Slot(f.get(), 12);
  EXPECT_EQ(Store_OLI_Y_Slot(f.get()), 1);
  Free_OLI_Y_Slot(0);
  EXPECT_EQ(Store_OLI_Y_Slot(f.get()), 0);
  Free_All_OLI_Y_Slots();
  EXPECT_EQ(Store_OLI_Y_Slot(f.get()), 0);
  EXPECT_EQ(f.Text(),
            "#OLI_storeYPosition 0\n#OLI_storeYPosition 1\n#OLI_restoreYPosition 1\n"
            "#OLI_storeYPosition 2\n#OLI_restoreYPosition 1\n#OLI_storeYPosition 1\n"
            "#OLI_storeYPosition 0\n#OLI_storeYPosition 0\n");
}

TEST_F(LayoutServices, MarginsAreKeptAndPassedTogether) {
  Set_OLI_Left_Margin(out.get(), 1.5);
  Set_OLI_Right_Margin(out.get(), 2.0);
  Set_OLI_Left_Margin(nullptr, 9.0);
  EXPECT_EQ(Get_OLI_Left_Margin(), 1.5);
  EXPECT_EQ(Get_OLI_Right_Margin(), 2.0);
  EXPECT_EQ(out.Text(),
            "#OLI_setMarginsCM 1 1.500000 0.000000\n#OLI_setMarginsCM 1 1.500000 2.000000\n");
  Reset_OLI_Margins();
  EXPECT_EQ(Get_OLI_Left_Margin(), 0.0);
}

TEST_F(LayoutServices, CharactersPerLineOfAStyle) {
  EXPECT_EQ(Chars_Per_Line_For_Style(2), 165);
  EXPECT_EQ(Chars_Per_Line_For_Style(99), 96);
  EXPECT_EQ(Chars_Per_Line_For_Style(-1), 96);
  EXPECT_EQ(Chars_Per_Line(), 106);  // formula style 7
  MemFile f;
  Set_OLI_Left_Margin(f.get(), 1.7);
  EXPECT_EQ(Chars_Per_Line_For_Style(4), 86);  // 96 x 15.3 / 17 = 86.4
  Set_OLI_Left_Margin(f.get(), 8.5);
  EXPECT_EQ(Chars_Per_Line_For_Style(5), 37);  // 73 x 8.5 / 17 = 36.5, half away from zero
  Set_OLI_Formula_Style(3);
  EXPECT_EQ(Chars_Per_Line(), 63);  // 125 / 2 = 62.5
}

TEST(TrimmedLength, TrailingBlanksDoNotCount) {
  EXPECT_EQ(Trimmed_Text_Length(""), 0);
  EXPECT_EQ(Trimmed_Text_Length("   "), 0);
  EXPECT_EQ(Trimmed_Text_Length(" ab  "), 3);
  EXPECT_EQ(Trimmed_Text_Length(nullptr), 0);
}
