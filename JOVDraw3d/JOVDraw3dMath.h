// 3D math of the scene library: points and directions, unit quaternions,
// rigid transforms with a uniform scale, axis-aligned boxes and the outlines
// (points with straight and arc edges) of extruded parts.
//
// Everything is double precision.  Angles are radians here; only the
// transform steps of scene objects take degrees.  A quaternion is (w, x, y,
// z), scalar part first; the rotation by a about the unit axis n is
// (cos(a/2), n sin(a/2)), counter-clockwise seen from the tip of n.
#pragma once

#include <cstdint>
#include <vector>

struct JOVDraw3dQuaternion;
struct JOVDraw3dTransform;

// Degrees to radians and back.
inline constexpr double JOVDraw3d_Deg_To_Rad = 0.017453292519943295;
inline constexpr double JOVDraw3d_Rad_To_Deg = 57.29577951308232;

struct JOVDraw3dVector {
  double x, y, z;

  // Rotated by q in place.
  void rotate(const JOVDraw3dQuaternion& q);
  // Mapped by t in place.
  void transform(const JOVDraw3dTransform& t);
};

struct JOVDraw3dQuaternion {
  double w, x, y, z;

  void setIdentity();
  // The turn by angle about axis; the axis need not be of unit length, one
  // of length 0 gives no rotation.
  void fromAxisAngle(const JOVDraw3dVector& axis, double angle);
  // this := q after this; nothing when q is JOVDraw3d_Identity_Quaternion
  // itself.
  void premultiply(const JOVDraw3dQuaternion& q);
  // this := the conjugate of q (the inverse turn of a unit quaternion).
  void setConjugate(const JOVDraw3dQuaternion& q);
  // The turn angle in [0, 2 pi]; w is taken as at most 1 in magnitude.
  double getAngle() const;
  // The unit axis; (1, 0, 0) for no rotation.
  void getAxis(JOVDraw3dVector* out) const;
  // v rotated in place (the quaternion is not normalised first).
  void rotate(JOVDraw3dVector* v) const;
  // The shortest turn carrying the direction of a onto that of b; a half
  // turn about a perpendicular of a when they are opposite; no rotation when
  // either is of length 0.
  void fromTwoVectors(const JOVDraw3dVector& a, const JOVDraw3dVector& b);
  // The turn carrying X, Y, Z onto the axes a, b, c (normalised first); with
  // inverse set, the turn carrying them back.
  static void fromFrame(JOVDraw3dQuaternion* out, const JOVDraw3dVector& a,
                        const JOVDraw3dVector& b, const JOVDraw3dVector& c, int inverse);
  // The turn of the frame whose X axis points from o to p and whose XY plane
  // holds q.
  static void fromPoints(JOVDraw3dQuaternion* out, const JOVDraw3dVector& o,
                         const JOVDraw3dVector& p, const JOVDraw3dVector& q);
};

// Maps a point p to rotation(factor p) + translation.
struct JOVDraw3dTransform {
  JOVDraw3dQuaternion rotation;
  JOVDraw3dVector translation;
  double factor;

  // this := this followed by t; t may be this transform itself.
  void compose(const JOVDraw3dTransform& t);
  // this followed by the turn q.
  void rotate(const JOVDraw3dQuaternion& q);
  // this := the inverse of t; a scale of 0 stays 0.
  void setInverse(const JOVDraw3dTransform& t);
  // this followed by a uniform scaling about the origin.
  void scale(double f);
};

// An axis-aligned box; with empty set its coordinates carry no meaning.
// The operations leave an empty box empty unless they say otherwise.
struct JOVDraw3dBoundingBox {
  double minX, minY, minZ, maxX, maxY, maxZ;
  bool empty;

  // empty := min above max on any axis; returns it.
  bool updateEmpty();
  // Swaps min and max on each axis where min is above max.
  void order();
  // The four corners at min z counter-clockwise from (min, min), then the
  // same four at max z.
  void getCorners(JOVDraw3dVector out[8]) const;
  // The smallest box holding the points (never empty).
  void fromCorners(const JOVDraw3dVector corners[8]);
  // The smallest box holding the corners turned about the origin; the
  // coordinates of an empty box are turned too.
  void rotate(const JOVDraw3dQuaternion& q);
  void rotateIfNotEmpty(const JOVDraw3dQuaternion& q);
  void rotateAboutX(double angle);
  void rotateAboutY(double angle);
  void rotateAboutZ(double angle);
  // The smallest box holding the corners mapped by t.
  void transform(const JOVDraw3dTransform& t);
  // Every coordinate times f (min and max exchanged for f < 0).
  void scale(double f);
  void scaleX(double f);
  void scaleY(double f);
  void scaleZ(double f);
  void intersect(const JOVDraw3dBoundingBox& box);
  void unite(const JOVDraw3dBoundingBox& box);
  // The point as a box when the box holds it, else empty.
  void intersectPoint(const JOVDraw3dVector& p);
  // Grown to hold the point; an empty box becomes the point.
  void addPoint(const JOVDraw3dVector& p);
  // Boundaries included; false for an empty box.
  bool contains(const JOVDraw3dVector& p) const;
  // The largest edge length; 0 for an empty box.
  double getMaxExtent() const;
};

// A special edge of an outline, from the point with the given index to the
// next: type 0 straight (no parameters), type 1 an arc through a point (three
// reals: the point's x, y, z).
struct JOVDraw3dEdge {
  int32_t type;
  int32_t index;
  std::vector<int32_t> iparam;
  std::vector<double> rparam;

  // Type 1 gets room for the arc point (0, 0, 0); any other type is kept as 0.
  JOVDraw3dEdge(int32_t type, int32_t index);
  // Stores p as the arc point, making the edge an arc; 0 for an arc edge
  // without room.
  int setArcPoint(const JOVDraw3dVector& p);
  // The arc point of an arc edge (1); otherwise (0, 0, 0) and 0.
  int getArcPoint(JOVDraw3dVector* out) const;
};

// The outline of an extruded part: without edges the closed polygon through
// the points in order.  The outline owns its edges.
struct JOVDraw3dPolygon {
  std::vector<JOVDraw3dVector> points;
  std::vector<JOVDraw3dEdge*> edges;

  JOVDraw3dPolygon() = default;
  ~JOVDraw3dPolygon();
  JOVDraw3dPolygon(const JOVDraw3dPolygon&) = delete;
  JOVDraw3dPolygon& operator=(const JOVDraw3dPolygon&) = delete;
};

extern const JOVDraw3dVector JOVDraw3d_Zero_Vector;
extern const JOVDraw3dVector JOVDraw3d_Axis_X;
extern const JOVDraw3dVector JOVDraw3d_Axis_Y;
extern const JOVDraw3dVector JOVDraw3d_Axis_Z;
extern const JOVDraw3dQuaternion JOVDraw3d_Identity_Quaternion;
extern const JOVDraw3dTransform JOVDraw3d_Identity_Transform;

// Vectors.
double Dot_JOVDraw3dVector(const JOVDraw3dVector& a, const JOVDraw3dVector& b);
JOVDraw3dVector Cross_JOVDraw3dVector(const JOVDraw3dVector& a, const JOVDraw3dVector& b);
// v divided by its length; a vector of squared length 0 (or NaN) becomes
// (1, 0, 0).
void Normalize_JOVDraw3dVector(JOVDraw3dVector* v);
void Get_JOVDraw3dUnit_Vector(JOVDraw3dVector* out, const JOVDraw3dVector& v);
// v turned in place by the angle of the given cosine and sine.
void Rotate_JOVDraw3dVector_About_X(JOVDraw3dVector* v, double cos_a, double sin_a);
void Rotate_JOVDraw3dVector_About_Y(JOVDraw3dVector* v, double cos_a, double sin_a);
void Rotate_JOVDraw3dVector_About_Z(JOVDraw3dVector* v, double cos_a, double sin_a);
// The angle between a and b in [0, pi]; 0 when either is of length 0.
double Get_JOVDraw3dVector_Angle(const JOVDraw3dVector& a, const JOVDraw3dVector& b);
double Get_JOVDraw3dTriangle_Area(const JOVDraw3dVector& a, const JOVDraw3dVector& b,
                                  const JOVDraw3dVector& c);
void Transform_JOVDraw3dPoint(JOVDraw3dVector* out, const JOVDraw3dVector& p,
                              const JOVDraw3dTransform& t);

// Quaternions.
// out := b after a (first a, then b); out may be a or b.
void Multiply_JOVDraw3dQuaternion(JOVDraw3dQuaternion* out, const JOVDraw3dQuaternion& a,
                                  const JOVDraw3dQuaternion& b);
// The turn about q's axis by t times q's angle.
void Power_JOVDraw3dQuaternion(JOVDraw3dQuaternion* out, const JOVDraw3dQuaternion& q, double t);

// Transforms: out := a followed by b; out may be a or b.
void Compose_JOVDraw3dTransform(JOVDraw3dTransform* out, const JOVDraw3dTransform& a,
                                const JOVDraw3dTransform& b);
void Scale_JOVDraw3dTransform(JOVDraw3dTransform* out, const JOVDraw3dTransform& t, double f);

// Boxes.  An empty input of an intersection gives an empty box with all
// coordinates 0; an empty input of a union gives the other box.
void Scale_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& box,
                                double f);
void Intersect_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& a,
                                    const JOVDraw3dBoundingBox& b);
void Unite_JOVDraw3dBoundingBox(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& a,
                                const JOVDraw3dBoundingBox& b);
void Intersect_JOVDraw3dBoundingBox_Point(JOVDraw3dBoundingBox* out,
                                          const JOVDraw3dBoundingBox& box,
                                          const JOVDraw3dVector& p);
void Unite_JOVDraw3dBoundingBox_Point(JOVDraw3dBoundingBox* out, const JOVDraw3dBoundingBox& box,
                                      const JOVDraw3dVector& p);

// Outlines.  The parameter counts of an edge type: 1 for types 0 and 1,
// 0 for others (outputs untouched); either output may be null.
int Get_JOVDraw3dEdge_Param_Counts(int32_t type, int* integers, int* reals);
// Frees every edge and empties the list.
void Clear_JOVDraw3dEdge_List(std::vector<JOVDraw3dEdge*>* edges);
