// Axis-aligned boxes of the scene library: corners, turning and mapping
// (by the smallest box around the mapped corners), scaling, intersection and
// union with boxes and points.
#include <algorithm>
#include <cmath>
#include <utility>

#include "JOVDraw3d/JOVDraw3dMath.h"

// This box is written by scaling, intersection with a point and intersection with an empty operand
// when there is nothing to keep. Its coordinates are all 0 and its flag is empty.
static const JOVDraw3dBoundingBox Empty_Box = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, true};

bool JOVDraw3dBoundingBox::updateEmpty() {
  // A box is empty when any axis has its min above its max. Equal bounds give a flat box or a
  // point that still counts as non-empty. Example: minX 2 and maxX 1 make the box empty.
  empty = minX > maxX || minY > maxY || minZ > maxZ;
  return empty;
}

// Swaps crossed bounds so that each axis runs from min to max. The empty flag is not updated; a
// caller that needs it current calls updateEmpty.
void JOVDraw3dBoundingBox::order() {
  if (minX > maxX) std::swap(minX, maxX);
  if (minY > maxY) std::swap(minY, maxY);
  if (minZ > maxZ) std::swap(minZ, maxZ);
}

// Corners 0 to 3 go round the face at minZ, and 4 to 7 repeat them at maxZ, so corner i + 4 lies
// above corner i.
void JOVDraw3dBoundingBox::getCorners(JOVDraw3dVector out[8]) const {
  out[0] = {minX, minY, minZ};
  out[1] = {maxX, minY, minZ};
  out[2] = {maxX, maxY, minZ};
  out[3] = {minX, maxY, minZ};
  for (int i = 0; i < 4; ++i) out[i + 4] = {out[i].x, out[i].y, maxZ};
}

// The box is always marked non-empty afterwards, even when the corners came from an empty box;
// rotate restores the flag for that reason.
void JOVDraw3dBoundingBox::fromCorners(const JOVDraw3dVector corners[8]) {
  minX = maxX = corners[0].x;
  minY = maxY = corners[0].y;
  minZ = maxZ = corners[0].z;
  for (int i = 1; i < 8; ++i) {
    minX = std::min(minX, corners[i].x);
    maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y);
    maxY = std::max(maxY, corners[i].y);
    minZ = std::min(minZ, corners[i].z);
    maxZ = std::max(maxZ, corners[i].z);
  }
  empty = false;
}

// The result is the smallest axis-aligned box around the turned corners, so it can be larger than
// the turned box. Example: a unit cube turned 45 degrees about Z spans about 1.414 in X and in Y.
void JOVDraw3dBoundingBox::rotate(const JOVDraw3dQuaternion& q) {
  const bool was_empty = empty;
  JOVDraw3dVector c[8];
  getCorners(c);
  for (JOVDraw3dVector& p : c) q.rotate(&p);
  fromCorners(c);
  empty = was_empty;  // turning gives meaningless coordinates no meaning
}

void JOVDraw3dBoundingBox::rotateIfNotEmpty(const JOVDraw3dQuaternion& q) {
  if (!empty) rotate(q);
}

// The turn is about an axis through the origin, not through the centre of the box.
static void Rotate_Box_About(JOVDraw3dBoundingBox* box, const JOVDraw3dVector& axis,
                             double angle) {
  JOVDraw3dQuaternion q;
  q.fromAxisAngle(axis, angle);
  box->rotate(q);
}

void JOVDraw3dBoundingBox::rotateAboutX(double angle) {
  Rotate_Box_About(this, JOVDraw3d_Axis_X, angle);
}

void JOVDraw3dBoundingBox::rotateAboutY(double angle) {
  Rotate_Box_About(this, JOVDraw3d_Axis_Y, angle);
}

void JOVDraw3dBoundingBox::rotateAboutZ(double angle) {
  Rotate_Box_About(this, JOVDraw3d_Axis_Z, angle);
}

void JOVDraw3dBoundingBox::transform(const JOVDraw3dTransform& t) {
  // An empty box is left as it is, coordinates and all. Otherwise the result is the smallest box
  // around the mapped corners, as in rotate.
  if (empty) return;
  JOVDraw3dVector c[8];
  getCorners(c);
  for (JOVDraw3dVector& p : c) Transform_JOVDraw3dPoint(&p, p, t);
  fromCorners(c);
}

// One axis of a box scaled by f; a negative factor exchanges min and max.
static void Scale_Box_Axis(double* lo, double* hi, double f) {
  *lo *= f;
  *hi *= f;
  // Example: min 1, max 3 and f = -2 give -2 and -6, which are swapped to min -6, max -2. A factor
  // of 0 shrinks the axis to 0 without making the box empty.
  if (f < 0.0) std::swap(*lo, *hi);
}

void JOVDraw3dBoundingBox::scale(double f) {
  if (empty) return;
  Scale_Box_Axis(&minX, &maxX, f);
  Scale_Box_Axis(&minY, &maxY, f);
  Scale_Box_Axis(&minZ, &maxZ, f);
}

void JOVDraw3dBoundingBox::scaleX(double f) {
  if (!empty) Scale_Box_Axis(&minX, &maxX, f);
}

void JOVDraw3dBoundingBox::scaleY(double f) {
  if (!empty) Scale_Box_Axis(&minY, &maxY, f);
}

void JOVDraw3dBoundingBox::scaleZ(double f) {
  if (!empty) Scale_Box_Axis(&minZ, &maxZ, f);
}

void Scale_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& box,
                                double f) {
  // An empty input gives the all-zero empty box, not a copy of the input's coordinates.
  if (box.empty) {
    *out = Empty_Box;
    return;
  }
  *out = box;
  out->scale(f);
}

void Intersect_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& a,
                                    const JOVDraw3dBoundingBox& b) {
  if (a.empty || b.empty) {
    *out = Empty_Box;
    return;
  }
  // Each axis keeps the larger min and the smaller max. Example: X ranges 0 to 2 and 1 to 3 give 1
  // to 2, while 0 to 1 and 2 to 3 give min 2, max 1, so the result is empty.
  JOVDraw3dBoundingBox r = {std::max(a.minX, b.minX), std::max(a.minY, b.minY),
                            std::max(a.minZ, b.minZ), std::min(a.maxX, b.maxX),
                            std::min(a.maxY, b.maxY), std::min(a.maxZ, b.maxZ), false};
  r.updateEmpty();  // crossed coordinates stay as they are
  *out = r;
}

void JOVDraw3dBoundingBox::intersect(const JOVDraw3dBoundingBox& box) {
  // *this may be both input and output, since the result is built in a local box and written last.
  Intersect_JOVDraw3dBoundingBox(this, *this, box);
}

void Unite_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& a,
                                const JOVDraw3dBoundingBox& b) {
  // An empty operand gives the other one unchanged, and two empty boxes give b.
  if (a.empty) {
    *out = b;
    return;
  }
  if (b.empty) {
    *out = a;
    return;
  }
  *out = {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::min(a.minZ, b.minZ),
          std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY), std::max(a.maxZ, b.maxZ), false};
}

void JOVDraw3dBoundingBox::unite(const JOVDraw3dBoundingBox& box) {
  Unite_JOVDraw3dBoundingBox(this, *this, box);
}

void Intersect_JOVDraw3dBoundingBox_Point(JOVDraw3dBoundingBox* out,
                                          const JOVDraw3dBoundingBox& box,
                                          const JOVDraw3dVector& p) {
  // A point on a face counts as inside, because contains compares with <= and >=. The result is
  // then the box of that single point.
  if (box.contains(p))
    *out = {p.x, p.y, p.z, p.x, p.y, p.z, false};
  else
    *out = Empty_Box;
}

void JOVDraw3dBoundingBox::intersectPoint(const JOVDraw3dVector& p) {
  Intersect_JOVDraw3dBoundingBox_Point(this, *this, p);
}

void JOVDraw3dBoundingBox::addPoint(const JOVDraw3dVector& p) {
  // An empty box becomes the box of just that point, whatever its old coordinates were. Example:
  // adding (1, 2, 3) to Empty_Box gives min and max both (1, 2, 3).
  if (empty) {
    *this = {p.x, p.y, p.z, p.x, p.y, p.z, false};
    return;
  }
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  minZ = std::min(minZ, p.z);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
  maxZ = std::max(maxZ, p.z);
}

void Unite_JOVDraw3dBoundingBox_Point(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& box,
                                      const JOVDraw3dVector& p) {
  *out = box;
  out->addPoint(p);
}

bool JOVDraw3dBoundingBox::contains(const JOVDraw3dVector& p) const {
  // An empty box contains nothing, not even a point that lies within its crossed coordinates.
  return !empty && minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY && minZ <= p.z &&
         p.z <= maxZ;
}

double JOVDraw3dBoundingBox::getMaxExtent() const {
  if (empty) return 0.0;
  // The Z extent is clamped at 0, which keeps the result from ever being negative. Example: a box
  // flat in Z with X extent 2 and Y extent 1 gives 2.
  return std::max({maxX - minX, maxY - minY, std::max(maxZ - minZ, 0.0)});
}
