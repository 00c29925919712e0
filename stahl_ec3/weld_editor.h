// Weld editor: the input rows of one weld on a property-sheet page -- its
// kind, the through-welded switch of butt welds, hole or slot sizes, length
// and full-length switch, throat, penetration and opening angle, each with
// symbol and unit -- bound straight to the record.  The page is built again
// after every event, so the rows follow the current kind.
#pragma once

#include "stahl_ec3/weld.h"

// Editor modes: which rows stand on the page.
enum {
  WELD_EDITOR_ALL = 0,        // four kinds, holes, length, full length, penetration, angle
  WELD_EDITOR_THROAT = 1,     // no kind choice (a fillet weld), the throat only
  WELD_EDITOR_LENGTH = 2,     // fillet or butt weld with length and angle
  WELD_EDITOR_MEMBER = 3,     // fillet or butt weld, throat only (the joint page's welds)
  WELD_EDITOR_PARTIAL = 4,    // fillet or partially penetrated butt weld, throat only
};

// Adds the weld's rows to the view area at column x from *y on and leaves
// *y below the last row; field rows advance by rowStep, option rows by
// optionStep.  Without editable every item is light grey and cannot be
// changed.  A negative mode is the compact form of mode 1: no throat
// label, symbol left of x, value at x.  The editor writes into the record
// what its mode stands for (a fillet weld in the throat-only forms, no
// full penetration in the partial form) while it builds; what it does not
// show (length, full-length switch, opening angle) stays as the record
// holds it.  The seventh argument is not read.
void Add_Weld_Editor_to_PS(WeldRecord* weld, int area, int x, int* y, int rowStep, int optionStep, int ignored,
                           int editable, int mode);
// Value callback of the opening angle: below 0° or above 179° (or not a
// number) it becomes 0.  Returns the field.
double* Clamp_Opening_Angle(double* value);
// The constructive limits of the weld alone, without plate thicknesses, no
// print list and no message boxes; the result of the limit check.
int Check_Weld_Limits_Unplated(WeldRecord* weld);
// A value callback that does nothing.
void Weld_Editor_Noop(void);

// Sketches of the weld editor, drawn on the drawing area of the current
// sheet (pixels, y downwards), filled in the palette's pale olive (welds)
// and grey 180 (plates) and outlined in black.
//
// Where the dimension of a sketch is placed.
enum {
  WELD_SKETCH_HORIZONTAL = 0,  // the throat lies horizontal, measured above it
  WELD_SKETCH_VERTICAL = 1,    // the throat stands vertical, measured right of it
  WELD_SKETCH_INSIDE = 2,      // the dimension runs along the throat inside the weld
};
enum { WELD_SKETCH_EXTENSION = 25 };  // length of the dashed extension lines

// The section of a 90° fillet weld whose root is at (x, y) and whose throat
// is a pixels: the triangle of the root and the two ends of its face (the
// face a from the root, 2a long), filled and edged with 3-pixel black
// lines, and the dimension "a" of the throat.  Horizontal: the face stands
// vertical right of the root and the dimension line runs 25 pixels above
// the face between dashed extension lines up from the root and from the
// face's upper end.  Vertical and inside: the face lies horizontal above
// the root; vertically the dimension line stands 25 pixels right of the
// face between dashed extension lines from the root and from the face's
// right end; inside it runs along the throat.  Nothing for a below 1.
void Draw_Weld_Section_Sketch(int x, int y, int a, int placement);
// A T-joint: a plate of thickness t standing on a base plate whose face
// runs through (x, y), the standing plate's axis at x, with a fillet weld
// of leg w on each side (the weld triangles of Draw_Weld_Triangle).  The
// throat of the right weld carries the dimension "a" along it; the
// penetration e into the base plate below the right weld's root carries
// "e" (a vertical dimension line 25 pixels right of the weld's toe, with
// dashed extension lines) when e is at least 1.  The standing plate is 4w
// high above the weld, the base plate 2t thick and reaching 4w beyond it
// on each side.  Nothing for t or w below 1.
void Draw_Weld_Joint_Sketch(int x, int y, int t, int w, int e);
// The plates of a lap connection in section: plate 2 on top from (x, y),
// width wide, the packing plate (tp at least 1) and plate 1 below it,
// plate 1 shifted right by half the width; each a filled quadrilateral
// with its number ("1", "2") or "tp" right of it.  Thicknesses in pixels;
// a plate thinner than 1 pixel is left out.
void Draw_Weld_Plates_Sketch(int x, int y, int width, int t1, int t2, int tp);
