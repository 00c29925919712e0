// The stand-in 3D viewer's fixed camera: where a point of the scene lands in
// its picture.  The viewer and the tests that look at its picture share it.
//
// The module's scenes follow the structural convention of the section
// figures: z points down, so a joint's braces lie on the side of negative Z
// and the sketch and the drawing show them above the chord.  The camera
// therefore looks with -Z upwards: the scene is first turned by 180 degrees
// about X (y and z change sign, a rotation, so nothing is mirrored), then seen
// from the front, from the right and a little from the braces' side.
#pragma once

#include <cmath>

#include "JOVDraw3d/JOVDraw3dMath.h"

// Picture coordinates of p before the fit into the picture: u to the right,
// v downwards like the picture's rows.
inline void Project_Stagelux_Point(const JOVDraw3dVector& p, double* u, double* v) {
  const double turn = 30 * JOVDraw3d_Deg_To_Rad, tilt = 25 * JOVDraw3d_Deg_To_Rad;
  const double px = p.x, py = -p.y, pz = -p.z;  // z down: -Z shows upwards
  const double x = px * std::cos(turn) + py * std::sin(turn);
  const double y = -px * std::sin(turn) + py * std::cos(turn);
  *u = x;
  *v = -(y * std::sin(tilt) + pz * std::cos(tilt));
}
