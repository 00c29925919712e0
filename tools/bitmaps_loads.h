// What the pictures of the loads page show, as the bitmap generator draws
// them (tools/bitmaps_loads.cpp): every symbol a column title or a sign
// convention names is taken from these tables, so that they can be held
// against the values each joint type takes.
#pragma once

// A symbol with its index ("N" with "0,l"); a moment is measured in kNm
// (or kNcm, Nm) under its column, a force in kN (or N).
struct LoadSymbol {
  const char* main;
  const char* index;
  bool moment;
};

inline constexpr LoadSymbol Load_Chord_Columns[6] = {{"N", "0,l", false}, {"M", "0,l", true},
                                                     {"V", "0,l", false}, {"N", "0,r", false},
                                                     {"M", "0,r", true},  {"V", "0,r", false}};
inline constexpr LoadSymbol Load_Brace_Columns[3] = {{"N", "1", false}, {"N", "2", false}, {"N", "3", false}};
inline constexpr LoadSymbol Load_Plane_Columns[5] = {
    {"N", "1", false}, {"M", "ip,1", true}, {"V", "ip,1", false}, {"M", "op,1", true}, {"V", "op,1", false}};

// A picture of column titles: the chord's six symbols, then count symbols
// of the braces.
struct LoadTitlesPicture {
  const char* name;
  int width;
  const LoadSymbol* columns;
  int count;
};

inline constexpr LoadTitlesPicture Load_Titles_Pictures[] = {
    {"EC3_hohllasten_n0.bmp", 945, Load_Brace_Columns, 0},
    {"EC3_hohllasten_n1.bmp", 945, Load_Brace_Columns, 1},
    {"EC3_hohllasten_n2.bmp", 945, Load_Brace_Columns, 2},
    {"EC3_hohllasten_n3.bmp", 945, Load_Brace_Columns, 3},
    {"EC3_hohllasten_m3.bmp", 1290, Load_Plane_Columns, 5},
};

// A brace of a sign convention.  It stands on the chord at dx from the
// middle, on the upper face when its angle (degrees from the chord's
// positive x, turning upwards) lies between 0 and 180 and on the lower face
// otherwise, and its axial force N<index> pulls outwards.  A brace in the
// second plane of a spatial joint is dashed.
struct LoadBraceMark {
  double angle, length, dx;
  const char* index;
  bool dashed;
};

// A sign convention: the chord at chord_y with its end forces N0, M0 and
// V0 left and right, and the braces; the moments and shears of brace 1
// stand bending_dy above the chord (0: the joint takes none).  The frame
// corner shows its two legs with their end forces instead.
struct LoadConventionPicture {
  const char* name;
  int width, height;
  bool frame_corner;
  double chord_y;
  int braces;
  LoadBraceMark brace[4];
  double bending_dy;
};

inline constexpr LoadConventionPicture Load_Convention_Pictures[] = {
    {"EC3_hohllasten_T_pic.bmp", 371, 256, false, 190, 1, {{90, 95, 0, "1", false}}, 60},
    {"EC3_hohllasten_TT_pic.bmp", 371, 256, false, 190, 2, {{90, 95, 0, "1", false}, {60, 80, 0, "1", true}}, 0},
    {"EC3_hohllasten_K_pic.bmp", 371, 256, false, 190, 2, {{135, 100, -12, "1", false}, {45, 100, 12, "2", false}}, 0},
    {"EC3_hohllasten_KT_pic.bmp", 371, 256, false, 190, 3,
     {{135, 100, -20, "1", false}, {45, 100, 20, "2", false}, {90, 80, 0, "3", false}}, 0},
    // DY and DK joints: brace 1 (and 2) mirrored about the chord's axis.
    {"EC3_hohllasten_DY_pic.bmp", 371, 266, false, 150, 2, {{120, 70, 0, "1", false}, {240, 70, 0, "1", false}}, 0},
    {"EC3_hohllasten_DK_pic.bmp", 371, 266, false, 150, 4,
     {{135, 85, -12, "1", false}, {45, 85, 12, "2", false}, {225, 85, -12, "1", false}, {315, 85, 12, "2", false}},
     0},
    {"EC3_hohllasten_X_pic.bmp", 371, 266, false, 150, 2, {{90, 80, 0, "1", false}, {270, 60, 0, "1", false}}, 50},
    // A spatial X joint: N1 on both faces in one plane, N2 in the other.
    {"EC3_hohllasten_XX_pic.bmp", 371, 266, false, 150, 4,
     {{90, 80, 0, "1", false}, {270, 60, 0, "1", false}, {60, 70, 0, "2", true}, {240, 60, 0, "2", true}}, 0},
    {"EC3_hohllasten_RE_pic.bmp", 221, 226, true, 0, 0, {}, 0},
};
