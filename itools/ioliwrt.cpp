// Layout services of the print-list writer: text width, moves, y slots,
// margins and characters per line.
#include "itools/ioliwrt.h"

#include <cmath>

#include "host/hostoli.h"
#include "itools/debugout.h"
#include "itools/strops.h"

// Page text width in cm, 17 at start; it divides the margin-reduced width in
// Chars_Per_Line_For_Style.
static double text_width = 17.0;
static float left_margin = 0.0f, right_margin = 0.0f;
// Which y slots hold a stored position; Store_OLI_Y_Slot takes the lowest free index.
static bool slot_used[OLI_Y_SLOTS];
static int formula_style = 7;

// Sets every layout static back to its start value; margins and slots change only in memory, and
// nothing is written to a file.
void Restart_OLI_Layout(void) {
  text_width = 17.0;
  Reset_OLI_Margins();
  Free_All_OLI_Y_Slots();
  formula_style = 7;
}

double Get_OLI_Text_Width(void) { return text_width; }
void Set_OLI_Text_Width(double cm) { text_width = cm; }

void Move_OLI_Lines(FILE* file, int n) {
  // Whole lines become centimetres, for example 3 lines give 3 × 0.38 = 1.14 cm.
  OLI_setYPositionCM(file, 1, static_cast<float>(n * OLI_LINE_HEIGHT));
}

void Move_OLI_Y(FILE* file, double cm) { OLI_setYPositionCM(file, 1, static_cast<float>(cm)); }

void Reset_OLI_Y_Position(FILE* file) { OLI_setYPositionCM(file, 4, 0.0f); }

void Reserve_OLI_Lines(FILE* file, int n) {
  OLI_reserveSpaceCM(file, static_cast<float>(n * OLI_LINE_HEIGHT));
}

void Reserve_OLI_Small_Lines(FILE* file, int n) {
  OLI_reserveSpaceCM(file, static_cast<float>(n * OLI_SMALL_LINE_HEIGHT));
}

/* ---- y slots ---- */

static bool Valid_Slot(int slot) { return slot >= 0 && slot < OLI_Y_SLOTS; }

int Store_OLI_Y_Slot(FILE* file) {
  if (!file) return -1;
  for (int slot = 0; slot < OLI_Y_SLOTS; ++slot) {
    if (slot_used[slot]) continue;
    // The slot is marked before the host call, so the index returned is never handed out twice.
    slot_used[slot] = true;
    OLI_storeYPosition(file, slot);
    return slot;
  }
  Print_Debug_Message("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
  // Flushes every output stream so the debug message is out before the caller sees -1.
  std::fflush(nullptr);
  return -1;
}

void Restore_OLI_Y_Slot(FILE* file, int slot) {
  if (!file || !Valid_Slot(slot)) return;
  // Only a used slot writes a restore directive, but the slot ends free either way.
  if (slot_used[slot]) OLI_restoreYPosition(file, slot);
  slot_used[slot] = false;
}

void Return_To_OLI_Y_Slot(FILE* file, int slot) {
  if (file && Valid_Slot(slot) && slot_used[slot]) OLI_restoreYPosition(file, slot);
}

// Frees the slot without writing to any file.
void Free_OLI_Y_Slot(int slot) {
  if (Valid_Slot(slot)) slot_used[slot] = false;
}

void Free_All_OLI_Y_Slots(void) {
  for (bool& used : slot_used) used = false;
}

/* ---- margins ---- */

void Set_OLI_Left_Margin(FILE* file, double cm) {
  if (!file) return;
  left_margin = static_cast<float>(cm);
  // Each setter sends both stored margins, so the other margin keeps its last value.
  OLI_setMarginsCM(file, 1, left_margin, right_margin);
}

void Set_OLI_Right_Margin(FILE* file, double cm) {
  if (!file) return;
  right_margin = static_cast<float>(cm);
  OLI_setMarginsCM(file, 1, left_margin, right_margin);
}

double Get_OLI_Left_Margin(void) { return left_margin; }
double Get_OLI_Right_Margin(void) { return right_margin; }

// Writes nothing, so the host keeps its margins until the next setter call.
void Reset_OLI_Margins(void) { left_margin = right_margin = 0.0f; }

/* ---- characters per line ---- */

int Chars_Per_Line_For_Style(int style) {
  static const int full_line[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  // Styles outside 0 to 10 fall back to 96 characters.
  const int n = style >= 0 && style <= 10 ? full_line[style] : 96;
  // Scales the full line by the share of text width left of the left margin; the right margin is
  // not used. Style 7 (106) with a 2 cm margin on 17 cm gives 106 × 15 / 17 ≈ 93.5, which rounds
  // to 94.
  return static_cast<int>(std::lround(n * (text_width - left_margin) / text_width));
}

int Chars_Per_Line(void) { return Chars_Per_Line_For_Style(formula_style); }
void Set_OLI_Formula_Style(int style) { formula_style = style; }
int Get_OLI_Formula_Style(void) { return formula_style; }

int Trimmed_Text_Length(const char* text) { return Trimmed_Length(text); }
