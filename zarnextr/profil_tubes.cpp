// Round tubes of the profile table (keeps the lists of outside diameters and
// wall thicknesses that the tube names are formed from).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/hostdraw.h"
#include "host/hostsheet.h"
#include "itools/strops.h"
#include "zarnextr/profil.h"

// Holds the round-tube outside diameters and wall thicknesses in mm as text, with the inclusive
// range of wall indexes each diameter allows, and maps index pairs to table names of the form
// R<diameter>X<wall> and back. A wall's position is its offset from the first wall its diameter
// allows. Clamping and the list fillers keep a selection inside these ranges.
static const char* const Tube_Diameters[] = {
    "  10.2", "  13.5", "  16.0", "  17.2", "  19.0", "  20.0", "  21.3", "  25.0",
    "  26.9", "  30.0", "  31.8", "  33.7", "  38.0", "  42.4", "  44.5", "  48.3",
    "  51.0", "  54.0", "  57.0", "  60.3", "  63.5", "  70.0", "  73.0", "  76.1",
    "  82.5", "  88.9", " 101.6", " 108.0", " 114.3", " 127.0", " 133.0", " 139.7",
    " 152.4", " 159.0", " 168.3", " 177.8", " 193.7", " 219.1", " 244.5", " 273.0",
    " 298.5", " 323.9", " 355.6", " 406.4", " 457.0", " 508.0", " 559.0", " 610.0",
    " 660.0", " 711.0", " 762.0", " 813.0", " 864.0", " 914.0", "1016.0",
};

static const char* const Tube_Walls[] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0",
};

// Wall indexes each diameter allows (first, last).
static const int Tube_Wall_Range[][2] = {
    {0, 7},   {0, 10},  {0, 11},  {0, 12},  {0, 13},  {0, 13},  {0, 13},  {0, 15},
    {0, 16},  {0, 16},  {0, 17},  {0, 17},  {0, 18},  {1, 19},  {1, 20},  {1, 21},
    {1, 22},  {1, 22},  {1, 23},  {1, 23},  {2, 23},  {3, 24},  {3, 24},  {3, 25},
    {3, 26},  {3, 27},  {5, 28},  {5, 29},  {5, 30},  {5, 31},  {5, 31},  {5, 32},
    {5, 33},  {5, 33},  {8, 34},  {8, 35},  {8, 36},  {9, 37},  {9, 37},  {9, 37},
    {9, 37},  {9, 37},  {9, 37},  {9, 37},  {10, 37}, {10, 37}, {10, 37}, {12, 37},
    {12, 37}, {12, 37}, {12, 30}, {12, 31}, {12, 32}, {12, 32}, {12, 32},
};

// These keep every diameter paired with one wall range and the lengths equal to the header counts.
static_assert(sizeof Tube_Diameters / sizeof Tube_Diameters[0] == ROUND_TUBE_DIAMETER_COUNT);
static_assert(sizeof Tube_Walls / sizeof Tube_Walls[0] == ROUND_TUBE_WALL_COUNT);
static_assert(sizeof Tube_Wall_Range / sizeof Tube_Wall_Range[0] == ROUND_TUBE_DIAMETER_COUNT);

// Texts and parsed names are compared as numbers within this tolerance, not as strings.
static const double Tube_Match = 0.01;  // mm

// Every range lies within 0 to 37, so the range test also bounds the wall index.
static int Wall_Allowed(int diameter_index, int wall_index) {
  return diameter_index >= 0 && diameter_index < ROUND_TUBE_DIAMETER_COUNT &&
         wall_index >= Tube_Wall_Range[diameter_index][0] &&
         wall_index <= Tube_Wall_Range[diameter_index][1];
}

void Get_Round_Tube_Name(int diameter_index, int wall_index, char* name) {
  if (!name) return;
  // The placeholder stays when the pair is not allowed, the file cannot be opened or no record
  // matches.
  std::strcpy(name, " ??? ");
  if (!Wall_Allowed(diameter_index, wall_index)) return;
  const double diameter = std::atof(Tube_Diameters[diameter_index]);
  const double wall = std::atof(Tube_Walls[wall_index]);
  FILE* file = Open_PROFIL_File();
  if (!file) return;
  // The tube records are found by their names wherever they stand.
  unsigned char raw[PROFIL_RECORD_SIZE];
  // Records are read in file order and only their first 15 name bytes are parsed, so "R10.2X1.0"
  // gives the pair (0, 0). The name is copied with its padding blanks, which takes up to 16 bytes.
  while (std::fread(raw, 1, sizeof raw, file) == sizeof raw) {
    char stored[PROFIL_NAME_MAX + 1];
    std::memcpy(stored, raw, PROFIL_NAME_MAX);
    stored[PROFIL_NAME_MAX] = '\0';
    float d, t;
    if (std::sscanf(stored, "R%fX%f", &d, &t) == 2 && std::fabs(d - diameter) <= Tube_Match &&
        std::fabs(t - wall) <= Tube_Match) {
      std::strcpy(name, stored);
      break;
    }
  }
  std::fclose(file);
}

int Get_Round_Tube_Indexes(const char* name, int* diameter_index, int* wall_position,
                           int* wall_index) {
  int d_index = -1, w_index = -1, w_position = -1;
  char copy[100];
  float d, t;
  // Only a leading upper-case R is accepted. It and each upper-case X become blanks, so
  // "R48.3X3.2" reads as 48.3 and 3.2.
  if (name && name[0] == 'R') {
    Copy_String_Bounded(copy, name, sizeof copy);
    copy[0] = ' ';
    for (char* p = copy; *p; ++p)
      if (*p == 'X') *p = ' ';
    if (std::sscanf(copy, "%f%f", &d, &t) == 2) {
      for (int i = 0; i < ROUND_TUBE_DIAMETER_COUNT && d_index < 0; ++i)
        if (std::fabs(std::atof(Tube_Diameters[i]) - d) <= Tube_Match) d_index = i;
      // The wall is searched only inside the range of the matched diameter. 48.3 is diameter 15
      // with walls 1 to 21, so 3.2 is wall 9 at position 8. A wall outside the range leaves both
      // wall outputs at -1 while the diameter index stays set.
      for (int w = d_index < 0 ? 0 : Tube_Wall_Range[d_index][0];
           d_index >= 0 && w <= Tube_Wall_Range[d_index][1] && w_index < 0; ++w)
        if (std::fabs(std::atof(Tube_Walls[w]) - t) <= Tube_Match) {
          w_index = w;
          w_position = w - Tube_Wall_Range[d_index][0];
        }
    }
  }
  if (diameter_index) *diameter_index = d_index;
  if (wall_position) *wall_position = w_position;
  if (wall_index) *wall_index = w_index;
  return w_index >= 0;
}

void Clamp_Round_Tube_Indexes(int* diameter_index, int* wall_index, int* wall_position) {
  if (!diameter_index || !wall_index) return;
  // The diameter is clamped first because it selects the wall range. Diameter 60 with wall 40
  // becomes 54 and 32, with position 20.
  if (*diameter_index < 0) *diameter_index = 0;
  if (*diameter_index >= ROUND_TUBE_DIAMETER_COUNT) *diameter_index = ROUND_TUBE_DIAMETER_COUNT - 1;
  const int* range = Tube_Wall_Range[*diameter_index];
  if (*wall_index < range[0]) *wall_index = range[0];
  if (*wall_index > range[1]) *wall_index = range[1];
  if (wall_position) *wall_position = *wall_index - range[0];
}

void Fill_Round_Tube_Diameter_List(JOVStringList* list) {
  if (!list) return;
  for (const char* text : Tube_Diameters) Fill_Stringlist_of_PS(list, text, BLACK_CI);
}

void Fill_Round_Tube_Wall_List(int diameter_index, JOVStringList* list) {
  if (!list || diameter_index < 0 || diameter_index >= ROUND_TUBE_DIAMETER_COUNT) return;
  // Only the allowed walls are added, in order, so the k-th text added is the wall at position k.
  for (int w = Tube_Wall_Range[diameter_index][0]; w <= Tube_Wall_Range[diameter_index][1]; ++w)
    Fill_Stringlist_of_PS(list, Tube_Walls[w], BLACK_CI);
}
