// What the files of the joint sketch share: the work of one drawing.
#pragma once

#include "stahl_ec3/hohlprofil/joint_sketch.h"

// One call of Draw_Joint_Sketch: the item, the scale, the working copies of
// the profiles and where the chord lies.
struct JointSketchWork {
  const JointGeometryRecord* g;
  int x0, y0, x1, y1, xm;
  double s;
  ProfileRecord chord;
  ProfileRecord brace[JOINT_BRACES];
  double d;        // the chord's height in the joint plane, mm
  int dPx;
  int face;        // the chord's upper face
  int bottom;      // its lower face
  int axisY;       // its centroid axis
  int plate;       // pixels of the chord plate's thickness, drawn on the face (0 without one)
  int raise;       // pixels by which the chord plate raises the face braces stand on (0 where they stand on the chord's)
  double tp;       // that plate's thickness, mm (0 where the braces stand on the chord's face)
  JointSketchFigure* fig;
};

// Millimetres to pixels at the sketch's scale.
int Sketch_Px(const JointSketchWork* w, double mm);
// The braces of the joint (footprints, bodies, overlap cut, stiffeners,
// axes, discs and angle marks, mirrored views), the chord plate under the
// first brace and the gap dimension.
void Draw_Sketch_Braces(JointSketchWork* w);
// The side plate of a rectangular chord; needs the brace footprints.
void Draw_Sketch_Side_Plate(JointSketchWork* w);
// A disc with a number: the brace numbers of the sketch.
void Draw_Sketch_Number_Disc(int x, int y, int number);
