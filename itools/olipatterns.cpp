// Fill-pattern sample sheet.
#include "itools/olipatterns.h"

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/oliformula.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "jovlib/basepath.h"
#include "jovlib/olipara.h"

// LAST_PATTERN is inclusive, so the loop below draws 65 cells, patterns 0 to 64.
enum { LAST_PATTERN = 64 };

static const double CELL_WIDTH = 2.5, CELL_HEIGHT = 2.0, LAST_COLUMN_X = 12.5;

void Write_OLI_Fill_Pattern_Sheet(FILE* file) {
  if (!file) return;
  Print_OLI_Formula(file, "╬b%s"_cp, "Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
  Begin_OLI_Graphic(file, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
  double x = 0.0, y = 0.0;
  // Cells go left to right at x 0, 2.5, … 12.5, six a row; the cell at x 12.5 wraps the next one
  // to x 0 one CELL_HEIGHT further on. For example, pattern 5 lands at (12.5, 0) and pattern 6 at
  // (0, 2).
  for (int k = 0; k <= LAST_PATTERN; ++k) {
    Set_OLI_Fill_Pattern(k);
    Fill_OLI_Rectangle(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
    Draw_OLI_Rectangle(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
    // Pattern 0 fills the small square from 1 to 1.5 across and 0.75 to 1.25 up inside the cell,
    // and the number is centred on it at (1.25, 1.0).
    Set_OLI_Fill_Pattern(0);
    Fill_OLI_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
    char number[16];
    std::snprintf(number, sizeof number, "%d", k);
    Draw_OLI_Text_Centred(x + 1.25, y + 1.0, number);
    if (x >= LAST_COLUMN_X) {
      x = 0.0;
      y += CELL_HEIGHT;
    } else {
      x += CELL_WIDTH;
    }
  }
  // Ends the graphic block begun above. Show_OLI_Fill_Pattern_Sheet then ends the text.
  OLI_Print(file, " -1\n");
}

int Show_OLI_Fill_Pattern_Sheet(void) {
  FILE* file = Open_Base_File(".TMP", "w");
  if (!file) return 0;
  Write_OLI_Fill_Pattern_Sheet(file);
  End_OLI_Text(file);
  // With the stream cleared before fclose, the graphic state holds no pointer to the closed FILE.
  OLI_Graphic.stream = nullptr;  // the file is closed now
  std::fclose(file);
  char path[BASE_PATH_MAX + 1];
  // The path is composed only after the file is written and closed. A path that does not fit gives
  // 0, and otherwise the result is the viewer's.
  if (!Compose_Base_Path(path, ".TMP", sizeof path)) return 0;
  return Quick_OLI_View(Get_Base_Name(), path);
}
