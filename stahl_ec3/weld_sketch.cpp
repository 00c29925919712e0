// Weld sketches of the weld editor: the section of a fillet weld with its
// throat, a welded T-joint with throat and penetration, and the plates of a
// lap connection with a packing plate.  All of them draw with the screen
// sketch primitives on the current sheet's drawing area.
#include "host/hostdraw.h"
#include "stahl_ec3/weld_editor.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

enum { OUTLINE = 3, DASHED = 1, SOLID = 0 };

static void Dashed_Line(int x1, int y1, int x2, int y2) {
  pxFgc(Sketch_Palette.black);
  pxSLn(DASHED);
  pxLine(x1, y1, x2, y2);
  pxSLn(SOLID);
}

// The caller's drawing colour, which the dimension lines leave black.
struct KeptColour {
  int colour = 0;
  KeptColour() { pxQFgc(&colour); }
  ~KeptColour() { pxFgc(colour); }
};

void Draw_Weld_Section_Sketch(int x, int y, int a, int placement) {
  if (a < 1) return;
  const KeptColour kept;
  const SketchPalette& pal = Sketch_Palette;
  const int d = WELD_SKETCH_EXTENSION;
  if (placement == WELD_SKETCH_HORIZONTAL) {
    const int px[3] = {x, x + a, x + a}, py[3] = {y, y - a, y + a};
    Draw_Polygon(3, px, py, pal.pale_olive, OUTLINE, pal.black);
    Dashed_Line(x, y, x, y - a - d);  // clear of the face's upper end
    Dashed_Line(x + a, y - a, x + a, y - a - d);
    Draw_Dimension_Line_with_Text(x, y - a - d, x + a, y - a - d, "a", 0);
    return;
  }
  const int px[3] = {x, x - a, x + a}, py[3] = {y, y - a, y - a};
  Draw_Polygon(3, px, py, pal.pale_olive, OUTLINE, pal.black);
  if (placement == WELD_SKETCH_VERTICAL) {
    Dashed_Line(x, y, x + a + d, y);
    Dashed_Line(x + a, y - a, x + a + d, y - a);
    Draw_Dimension_Line_with_Text(x + a + d, y, x + a + d, y - a, "a", 1);
  } else {
    Draw_Dimension_Line_with_Text(x, y, x, y - a, "a", 2);
  }
}

void Draw_Weld_Joint_Sketch(int x, int y, int t, int w, int e) {
  if (t < 1 || w < 1) return;
  const KeptColour kept;
  const SketchPalette& pal = Sketch_Palette;
  const int left = x - t / 2, right = left + t;
  // The base plate below the face, the standing plate above it.
  Draw_Framed_Rect(left - 4 * w, y, right + 4 * w, y + 2 * t, pal.grey180, 1, pal.black);
  Draw_Framed_Rect(left, y - 5 * w, right, y, pal.grey180, 1, pal.black);
  // The welds in the two corners: the right one from the plate's face
  // (right, y − w) to its toe (right + w, y), the left one mirrored.
  Draw_Weld_Triangle(right, y - w, -w, w, 0.0, 0, pal.pale_olive, pal.black);
  Draw_Weld_Triangle(left, y - w, w, w, 0.0, 0, pal.pale_olive, pal.black);
  // The throat of the right weld: from its root to the middle of its face.
  Draw_Dimension_Line_with_Text(right, y, right + w / 2, y - w / 2, "a", 2);
  if (e < 1) return;
  const int toe = right + w, at = toe + WELD_SKETCH_EXTENSION;
  Dashed_Line(toe, y, at, y);
  Dashed_Line(right, y + e, at, y + e);
  Draw_Dimension_Line_with_Text(at, y, at, y + e, "e", 1);
}

// One plate: a filled quadrilateral from (x1, y1) to (x2, y2) and its
// label right of it at mid-height.
static void Plate(int x1, int y1, int x2, int y2, const char* label) {
  const SketchPalette& pal = Sketch_Palette;
  const int px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
  Draw_Four_Point_Polygon(px, py, pal.grey180, 1, pal.black);
  Draw_Bold_Text(x2 + 4, (y1 + y2) / 2 + 4, label, 0, pal.black, 1);
}

void Draw_Weld_Plates_Sketch(int x, int y, int width, int t1, int t2, int tp) {
  if (width < 2) return;
  const KeptColour kept;
  int top = y;
  if (t2 >= 1) {
    Plate(x, top, x + width, top + t2, "2");
    top += t2;
  }
  const int shift = width / 2;
  if (tp >= 1) {  // under the overlap only
    Plate(x + shift, top, x + width, top + tp, "tp");
    top += tp;
  }
  if (t1 >= 1) Plate(x + shift, top, x + shift + width, top + t1, "1");
}
