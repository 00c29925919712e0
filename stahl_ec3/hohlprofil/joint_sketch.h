// The sketch of the joint on the input page: chord, braces at the angles
// the proof takes (the angle typed said at the angle mark where the proof
// takes another) with gap or overlap, the frame corner, reinforcing plates
// and web stiffeners, brace numbers and angle marks, the members' cross
// sections as a legend, and a red notice when the joint cannot be
// verified.  It is an owner-drawn item of the page; the page computes its
// scale when it builds, the item draws from it at every redraw (also while
// scrolling).
//
// Lengths in mm become pixels through the scale and Round_to_Pixel; the
// joint's own profiles are never changed (the sketch turns copies).
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

enum {
  JOINT_SKETCH_ITEM_HEIGHT = 400,  // pixels
  JOINT_SKETCH_MARGIN = 15,        // between column split and item, and item and right edge
  JOINT_SKETCH_BRACE_VIEWS = 6,    // a brace and its mirrored copy, three braces
};

// The scale of the last page build.
struct JointSketchLayout {
  int margin;
  int drawingHeight;   // Hd: the joint drawing; the legend follows below
  int drawingWidth;    // the chord length fitted into it, at least 100
  double scale;        // pixels per mm; 0: nothing but the background
  double legendScale;  // the cross sections': twice the scale where the item has room, else less
};
extern JointSketchLayout Joint_Sketch_Layout;

// Scale and sizes for a page of the usable width: the frame corner or the
// joint fitted into half of what the right column leaves, and made smaller
// where the legend of cross sections (at least at the same scale) and the
// notice would not fit below it in the item.  Scale 0 for an imported
// chord, a chord type outside 1..15 or a chord size below 1 mm.
void Set_Joint_Sketch_Layout(const JointGeometryRecord* geometry, int width);

// The item's draw callback: its screen rectangle and the geometry record.
void Draw_Joint_Sketch(int x0, int y0, int x1, int y1, void* geometry);

// One member's cross section at the drawing scale (inDrawing 1: at the
// point (x, y)) or at the legend scale (inDrawing 0: in the middle of the
// span x..xEnd with its top at y); a flat bar of a longitudinal plate brace
// and a turned I section are shown turned by 90°, channels by -90°.
void Draw_Member_Section_Symbol(int x, int xEnd, int y, ProfileRecord* profile, int plateOrientation,
                                int inDrawing, int turnedI);

// What the last Draw_Joint_Sketch placed, in screen pixels, so that the
// drawing can be followed without reading it back from the screen.
struct JointSketchBraceView {
  int drawn;              // 0: left out (angle, error or height)
  int axisOnly;           // drawn as its axis alone
  int mirrored;           // the second view of X, DY and DK: 1 turned about the joint's
                          // centre (X), 2 mirrored about the chord's axis (DY, DK); 0 none
  int toeLeft, toeRight;  // the footprint on the chord face
  int faceY;              // the chord face it stands on
  int discX, discY;       // the number disc; 0 when none
};
struct JointSketchFigure {
  int faceY;              // the chord's upper face (raised by a chord plate)
  int chordBottom;        // the chord's lower face
  int axisY;              // the chord's centroid axis
  int viewCount;
  JointSketchBraceView view[JOINT_SKETCH_BRACE_VIEWS];
  int gapDrawn;           // the measure line labelled "g"
  int gapX0, gapX1, gapY;
  int legendBottom;       // the lowest row of the legend
  int noticeY;            // the notice's top; 0 when not shown
  const char* notice;     // the notice's text; null when not shown
};
const JointSketchFigure* Get_Joint_Sketch_Figure(void);
