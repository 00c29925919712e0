// The pictures of the annex pages in the program folder: every name the
// pages load exists at the size its box on the page expects.
#include <gtest/gtest.h>

#include <string>

#include "host/hostdraw.h"
#include "testutil.h"

TEST(AnnexPagePictures, EveryPictureFitsItsBox) {
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {
      // The formulas of the EC2 page: boxes from x 206 to 382.
      {"NAD/NAD_Func1.bmp", 176, 70},
      {"NAD/NAD_Func2a.bmp", 176, 20},
      {"NAD/NAD_Func2b.bmp", 176, 32},
      {"NAD/NAD_Func2c.bmp", 176, 20},
      {"NAD/NAD_Func2d.bmp", 176, 32},
      {"NAD/NAD_Func3a.bmp", 176, 50},
      {"NAD/NAD_Func3b.bmp", 176, 20},
      {"NAD/NAD_Func4.bmp", 176, 55},
      {"NAD/NAD_Func5.bmp", 176, 48},
      {"NAD/NAD_Func6.bmp", 176, 40},
      {"NAD/NAD_Func7a.bmp", 176, 30},
      {"NAD/NAD_Func7b.bmp", 176, 30},
      {"NAD/NAD_Func8.bmp", 176, 15},
      // The tables of the EC0 page.
      {"NAD/NAD-Kbws.bmp", 519, 1500},
      {"NAD/NAD_bridge_str_b.bmp", 381, 375},
      {"NAD/NAD_bridge_ausser.bmp", 381, 400},
      {"NAD/NAD_bridge_erdbeben.bmp", 381, 400},
      {"NAD/NAD_bridge_gebrauch.bmp", 381, 375},
      {"NAD/NAD_bridge_str_psi.bmp", 381, 400},
      {"NAD/NAD_bridge_fuss_psi.bmp", 381, 241},
      {"NAD/NAD_bridge_bahn_psi.bmp", 381, 864},
      // The nine help cells of the EC5 page, the last ending at 940 + 109.
      {"NAD/EC5KalmuNads.bmp", 376, 1049},
  };
  for (const auto& p : pictures) {
    int w = 0, h = 0;
    EXPECT_EQ(Host_Bitmap_Size(p.name, &w, &h), 1) << p.name;
    EXPECT_EQ(w, p.width) << p.name;
    EXPECT_EQ(h, p.height) << p.name;
  }
}
