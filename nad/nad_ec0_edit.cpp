// EC0 editor page (keeps the expanded flags of its two parts and the enable
// flag its fields are bound to).
#include "nad/nad_ec0_edit.h"

#include <initializer_list>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "nad/nad_appreg.h"
#include "widgets/viewarea.h"

enum {
  EC0_PART = 0,
  ROW = 22,  // between the rows of a picture's table
  SUP_X = 262,
  INF_X = 321,
  PSI_X = 231,  // the psi columns, 50 px apart
  PSI_STEP = 50,
  FIRST_TOP = 14,
  COLLAPSED = 30,
  BUILDINGS_HEIGHT = 1541,
};

static int Expanded[2] = {1, 1};  // buildings, bridges
static int Always_On = 1;
static int Values_Enabled;

void Restart_NAD_EC0_Editor(void) { Expanded[0] = Expanded[1] = 1; }

struct Page {
  int slot;
  int top;  // of the part being built
};

static void Factor_Field(const Page& p, int x, int y, double* value) {
  Add_Float_Field_to_Area(p.slot, x, p.top + y, value, "%5.2f", 0, BLACK_CI, &Values_Enabled);
}

static void Psi_Field(const Page& p, int column, int y, double* value) {
  Add_Float_Field_to_Area(p.slot, PSI_X + PSI_STEP * column, p.top + y, value, "%4.2f", 0, BLACK_CI, &Values_Enabled);
}

// sup and inf of the actions listed, one row slot each (-1 leaves a slot
// empty), from the first row's y.
static void Factor_Rows(const Page& p, int first, double (*pairs)[2], std::initializer_list<int> actions) {
  int y = first;
  for (int a : actions) {
    if (a >= 0) {
      Factor_Field(p, SUP_X, y, &pairs[a][0]);
      Factor_Field(p, INF_X, y, &pairs[a][1]);
    }
    y += ROW;
  }
}

static void Part_Header(const Page& p, const char* title, int* expanded) {
  Add_Rectangle_Item_to_Area(p.slot, 10, p.top, 350, p.top + 19, Nearest_RGB_Color(83, 217, 190));
  Add_Check_Item_to_Area(p.slot, 35, p.top + 14, "                         ", 0, BLACK_CI, expanded, &Always_On);
  Add_Text_Item_to_Area(p.slot, 35, p.top + 15, title, 0x11004, BLACK_CI, 0);
}

static void Picture(const Page& p, const char* file, int y0, int y1, int width) {
  Add_Picture_Item_to_Area(p.slot, file, 0, p.top + y0, width, p.top + y1, Nearest_RGB_Color(255, 255, 255));
}

static void Buildings(const Page& p, NadEC0Block* b) {
  Picture(p, "NAD/NAD-Kbws.bmp", 16, 1516, 519);
  Factor_Rows(p, 110, b->building[0], {0, 1, 2, 3, 4});
  Factor_Rows(p, 355, b->building[1], {0, 1, 2, 3, 4, 5});
  Factor_Rows(p, 599, b->building[2], {0, 1, 2, 3, 4, -1, 6});  // no field in the slot of accidental actions
  Factor_Rows(p, 847, b->building[3], {0, 1, 2, 3, 4});
  static const int Slots[NAD_EC0_BUILDING_ROWS] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};  // two gaps
  for (int r = 0; r < NAD_EC0_BUILDING_ROWS; ++r)
    for (int c = 0; c < 4; ++c) Psi_Field(p, c, 1099 + ROW * Slots[r], &b->buildingPsi[r][c]);
}

// "Bauausführung" (action 12) has no field; the accidental and the seismic
// picture each add their own action.
static void Bridges(const Page& p, NadEC0Block* b) {
  Picture(p, "NAD/NAD_bridge_str_b.bmp", 15, 390, 381);
  Factor_Rows(p, 109, b->bridge[0], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12});
  Picture(p, "NAD/NAD_bridge_ausser.bmp", 401, 801, 381);
  Factor_Rows(p, 495, b->bridge[1], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12, 13});
  Picture(p, "NAD/NAD_bridge_erdbeben.bmp", 809, 1209, 381);
  Factor_Rows(p, 903, b->bridge[2], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12, 14});
  Picture(p, "NAD/NAD_bridge_gebrauch.bmp", 1217, 1592, 381);
  Factor_Rows(p, 1311, b->bridge[3], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12});
  Picture(p, "NAD/NAD_bridge_str_psi.bmp", 1603, 2003, 381);
  for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r)
    for (int c = 0; c < 3; ++c) Psi_Field(p, c, 1678 + ROW * r, &b->roadPsi[r][c]);
  Picture(p, "NAD/NAD_bridge_fuss_psi.bmp", 1991, 2232, 381);
  for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r)
    for (int c = 0; c < 3; ++c) Psi_Field(p, c, 2066 + ROW * r, &b->footPsi[r][c]);
  Picture(p, "NAD/NAD_bridge_bahn_psi.bmp", 2225, 3089, 381);
  for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
    const int y = r < 9 ? 2300 + ROW * r : 2516 + ROW * (r - 9);
    const bool tracks_psi1 = r == 0 || r == 1 || r == 8;  // psi1 by the loaded tracks below
    for (int c = 0; c < 3; ++c)
      if (!(tracks_psi1 && c == 1)) Psi_Field(p, c, y, &b->railPsi[r][c]);
  }
  for (int t = 0; t < 3; ++t) Psi_Field(p, 1, 3030 + ROW * t, &b->tracks[t]);
}

int Edit_NAD_EC0_Page(int slot, NadEC0Block* block, int editable) {
  if (!block) return 0;
  Scan_Application_Registry();
  Values_Enabled = editable ? 1 : 0;
  Clear_View_Area(slot);
  Page p{slot, FIRST_TOP};
  if (Is_NAD_Rule_Visible(EC0_PART, 0)) {
    Part_Header(p, "Faktoren für den Hochbau"_cp, &Expanded[0]);
    if (Expanded[0]) Buildings(p, block);
    p.top += Expanded[0] ? BUILDINGS_HEIGHT : COLLAPSED;
  }
  if (Is_NAD_Rule_Visible(EC0_PART, 1)) {
    Part_Header(p, "Faktoren für den Brückenbau"_cp, &Expanded[1]);
    if (Expanded[1]) Bridges(p, block);
  }
  return Show_View_Area(slot);
}
