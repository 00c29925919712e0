// 3D math of the scene library: vectors, quaternions, transforms and the
// edges of outlines.  Boxes are in JOVDraw3dBounds.cpp.
#include "JOVDraw3d/JOVDraw3dMath.h"

#include <cassert>
#include <cmath>

// getArcPoint writes the zero vector for an edge that is not an arc. The three axes serve as the
// turning axes of boxes and as the fallback direction of Normalize, getAxis and getCorners'
// callers.
const JOVDraw3dVector JOVDraw3d_Zero_Vector = {0.0, 0.0, 0.0};
const JOVDraw3dVector JOVDraw3d_Axis_X = {1.0, 0.0, 0.0};
const JOVDraw3dVector JOVDraw3d_Axis_Y = {0.0, 1.0, 0.0};
const JOVDraw3dVector JOVDraw3d_Axis_Z = {0.0, 0.0, 1.0};
const JOVDraw3dQuaternion JOVDraw3d_Identity_Quaternion = {1.0, 0.0, 0.0, 0.0};
// The identity transform has no turn, no translation and factor 1, so Transform_JOVDraw3dPoint
// returns the point unchanged.
const JOVDraw3dTransform JOVDraw3d_Identity_Transform = {{1.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 1.0};

/*
** Vectors
*/

double Dot_JOVDraw3dVector(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

JOVDraw3dVector Cross_JOVDraw3dVector(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void Normalize_JOVDraw3dVector(JOVDraw3dVector* v) {
  const double q = Dot_JOVDraw3dVector(*v, *v);
  if (!(q > 0.0)) {  // zero or NaN: no direction to keep
    *v = JOVDraw3d_Axis_X;
    return;
  }
  const double len = std::sqrt(q);
  v->x /= len;
  v->y /= len;
  v->z /= len;
}

// A zero input gives the X axis, not a zero vector.
void Get_JOVDraw3dUnit_Vector(JOVDraw3dVector* out, const JOVDraw3dVector& v) {
  *out = v;
  Normalize_JOVDraw3dVector(out);
}

// c and s are the cosine and sine of the angle. The new y goes to a local first because the new z
// needs the old y. Example: (0, 1, 0) with c 0 and s 1 becomes (0, 0, 1).
void Rotate_JOVDraw3dVector_About_X(JOVDraw3dVector* v, double c, double s) {
  const double y = v->y * c - v->z * s;
  v->z = v->y * s + v->z * c;
  v->y = y;
}

// This follows the same scheme about Y. Example: (0, 0, 1) with c 0 and s 1 becomes (1, 0, 0).
void Rotate_JOVDraw3dVector_About_Y(JOVDraw3dVector* v, double c, double s) {
  const double z = v->z * c - v->x * s;
  v->x = v->z * s + v->x * c;
  v->z = z;
}

// This follows the same scheme about Z. Example: (1, 0, 0) with c 0 and s 1 becomes (0, 1, 0).
void Rotate_JOVDraw3dVector_About_Z(JOVDraw3dVector* v, double c, double s) {
  const double x = v->x * c - v->y * s;
  v->y = v->x * s + v->y * c;
  v->x = x;
}

// atan2 of the cross product's length and the dot product gives an angle from 0 to pi, and a zero
// vector gives 0. Example: (1, 0, 0) and (0, 1, 0) give atan2(1, 0) = pi/2.
double Get_JOVDraw3dVector_Angle(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  if (Dot_JOVDraw3dVector(a, a) == 0.0 || Dot_JOVDraw3dVector(b, b) == 0.0) return 0.0;
  const JOVDraw3dVector n = Cross_JOVDraw3dVector(a, b);
  return std::atan2(std::sqrt(Dot_JOVDraw3dVector(n, n)), Dot_JOVDraw3dVector(a, b));
}

// The area is half the length of the cross product of the two edges from a. Example: (0, 0, 0),
// (1, 0, 0) and (0, 1, 0) give 0.5, and collinear points give 0.
double Get_JOVDraw3dTriangle_Area(const JOVDraw3dVector& a, const JOVDraw3dVector& b,
                                  const JOVDraw3dVector& c) {
  const JOVDraw3dVector ab = {b.x - a.x, b.y - a.y, b.z - a.z};
  const JOVDraw3dVector ac = {c.x - a.x, c.y - a.y, c.z - a.z};
  const JOVDraw3dVector n = Cross_JOVDraw3dVector(ab, ac);
  return 0.5 * std::sqrt(Dot_JOVDraw3dVector(n, n));
}

void JOVDraw3dVector::rotate(const JOVDraw3dQuaternion& q) { q.rotate(this); }

void JOVDraw3dVector::transform(const JOVDraw3dTransform& t) {
  Transform_JOVDraw3dPoint(this, *this, t);
}

// The point is scaled first, then turned, then translated. p is read into v before out is written,
// so out may be the same vector as p.
void Transform_JOVDraw3dPoint(JOVDraw3dVector* out, const JOVDraw3dVector& p,
                              const JOVDraw3dTransform& t) {
  JOVDraw3dVector v = {p.x * t.factor, p.y * t.factor, p.z * t.factor};
  t.rotation.rotate(&v);
  out->x = v.x + t.translation.x;
  out->y = v.y + t.translation.y;
  out->z = v.z + t.translation.z;
}

/*
** Quaternions
*/

void JOVDraw3dQuaternion::setIdentity() { *this = JOVDraw3d_Identity_Quaternion; }

// The axis need not be of unit length, since s divides by its length. Example: axis (0, 0, 2) and
// angle pi give s = 1/2, so w = 0 and z = 1. A zero axis gives the identity.
void JOVDraw3dQuaternion::fromAxisAngle(const JOVDraw3dVector& axis, double angle) {
  const double q = Dot_JOVDraw3dVector(axis, axis);
  if (q == 0.0) {
    setIdentity();
    return;
  }
  const double s = std::sin(angle * 0.5) / std::sqrt(q);
  w = std::cos(angle * 0.5);
  x = axis.x * s;
  y = axis.y * s;
  z = axis.z * s;
}

// The Hamilton product p q: the turn q first, then p.
static JOVDraw3dQuaternion Hamilton_Product(const JOVDraw3dQuaternion& p,
                                            const JOVDraw3dQuaternion& q) {
  return {p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z,
          p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
          p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
          p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w};
}

// The product is b a: the turn a first, then b.
void Multiply_JOVDraw3dQuaternion(JOVDraw3dQuaternion* out, const JOVDraw3dQuaternion& a,
                                  const JOVDraw3dQuaternion& b) {
  *out = Hamilton_Product(b, a);
}

void JOVDraw3dQuaternion::premultiply(const JOVDraw3dQuaternion& q) {
  // Only the identity constant object itself is skipped, by address. An equal quaternion held
  // elsewhere is still multiplied.
  if (&q == &JOVDraw3d_Identity_Quaternion) return;
  *this = Hamilton_Product(q, *this);
}

// For a unit quaternion this is the reverse turn. q may be *this, because the new value is built
// in full before it is assigned.
void JOVDraw3dQuaternion::setConjugate(const JOVDraw3dQuaternion& q) {
  *this = {q.w, -q.x, -q.y, -q.z};
}

// Half the turn angle; w beyond [-1, 1] (a quaternion not quite of unit
// length) counts as its bound, so that no square root of a negative number
// is taken.
static double Half_Angle(double w) {
  const double c = std::fmax(-1.0, std::fmin(1.0, w));
  return std::atan2(std::sqrt(1.0 - c * c), c);
}

// Since the half angle is from 0 to pi, the result is from 0 to 2 pi.
double JOVDraw3dQuaternion::getAngle() const { return 2.0 * Half_Angle(w); }

// x, y and z are divided by the sine of the half angle. With no turn (w of 1, or beyond 1) the
// sine is 0, and the X axis is written instead.
void JOVDraw3dQuaternion::getAxis(JOVDraw3dVector* out) const {
  const double s = std::sin(Half_Angle(w));
  if (s == 0.0) {
    *out = JOVDraw3d_Axis_X;
    return;
  }
  *out = {x / s, y / s, z / s};
}

// The identity holds only for a unit quaternion, since it uses w^2 + x^2 + y^2 + z^2 = 1. The
// vector is turned in place.
void JOVDraw3dQuaternion::rotate(JOVDraw3dVector* v) const {
  // q v q* = 2 (w (u x v) + (u . v) u + (w^2 - 1/2) v) with u = (x, y, z)
  const JOVDraw3dVector u = {x, y, z};
  const JOVDraw3dVector c = Cross_JOVDraw3dVector(u, *v);
  const double d = Dot_JOVDraw3dVector(u, *v);
  const double k = w * w - 0.5;
  *v = {2.0 * (w * c.x + d * u.x + k * v->x), 2.0 * (w * c.y + d * u.y + k * v->y),
        2.0 * (w * c.z + d * u.z + k * v->z)};
}

void Power_JOVDraw3dQuaternion(JOVDraw3dQuaternion* out, const JOVDraw3dQuaternion& q, double t) {
  JOVDraw3dVector axis;
  q.getAxis(&axis);
  const double angle = q.getAngle();
  out->fromAxisAngle(axis, t * angle);
}

// This builds the turn carrying the direction of a onto that of b, as the normalised quaternion
// (|a||b| + a.b, a x b). Here g is |a|^2 |b|^2, h is |a||b| + a.b, and r s is that quaternion's
// length. Example: (1, 0, 0) to (0, 1, 0) gives h 1, r 1 and s sqrt 2, so w = z = 1/sqrt 2: a
// quarter turn about Z.
void JOVDraw3dQuaternion::fromTwoVectors(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  const double g = Dot_JOVDraw3dVector(a, a) * Dot_JOVDraw3dVector(b, b);
  // A zero or NaN vector has no direction, which gives the identity.
  if (!(g > 0.0)) {
    setIdentity();
    return;
  }
  const double h = Dot_JOVDraw3dVector(a, b) + std::sqrt(g);
  if (2.0 * h > 0.0) {
    const double r = std::sqrt(std::sqrt(g));
    const double s = std::sqrt(2.0 * h);
    const JOVDraw3dVector n = Cross_JOVDraw3dVector(a, b);
    *this = {s * 0.5 / r, n.x / (r * s), n.y / (r * s), n.z / (r * s)};
    return;
  }
  // Opposite directions: a half turn about a perpendicular of a, built from
  // its components so that the perpendicular is never of length 0.
  const double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
  JOVDraw3dVector u;
  // Example: a (1, 0, 0) with b (-1, 0, 0) takes the middle case, u (0, 0, -1), so the result is a
  // half turn about -Z.
  if ((ax > ay && ay > az) || (ax <= ay && ax > az))
    u = {-a.y, a.x, 0.0};
  else if (ax > ay && ay <= az)
    u = {a.z, 0.0, -a.x};
  else
    u = {0.0, -a.z, a.y};
  Normalize_JOVDraw3dVector(&u);
  *this = {0.0, u.x, u.y, u.z};
}

void JOVDraw3dQuaternion::fromFrame(JOVDraw3dQuaternion* out, const JOVDraw3dVector& a,
                                    const JOVDraw3dVector& b, const JOVDraw3dVector& c,
                                    int inverse) {
  // a, b and c are the wanted images of the X, Y and Z axes, and each is normalised on its own.
  // Only targets k and m shape the result; the third only takes part in choosing k.
  assert(out);
  static const JOVDraw3dVector* const Global[3] = {&JOVDraw3d_Axis_X, &JOVDraw3d_Axis_Y,
                                                   &JOVDraw3d_Axis_Z};
  JOVDraw3dVector target[3];
  Get_JOVDraw3dUnit_Vector(&target[0], a);
  Get_JOVDraw3dUnit_Vector(&target[1], b);
  Get_JOVDraw3dUnit_Vector(&target[2], c);

  // The axis that lies nearest its target is aligned first.  The cosines of
  // a rotation's three axis pairs add up to 1 + 2 cos(angle), at least -1,
  // so the nearest one is never turned onto its opposite.
  int k = 0;
  // target[0].x, target[1].y and target[2].z are the cosines between each axis and its target.
  if (target[1].y > target[k].x) k = 1;
  if (target[2].z > (k == 0 ? target[0].x : target[1].y)) k = 2;
  JOVDraw3dQuaternion align;
  align.fromTwoVectors(*Global[k], target[k]);

  // The turn left about the aligned axis: the angle from the next axis, as
  // the alignment carried it, to its target.  Its half angle is taken from
  // the normalised cosine and sine, which keeps quarter and half turns exact.
  const int m = (k + 1) % 3;
  JOVDraw3dVector r = *Global[m];
  align.rotate(&r);
  const double cos_a = Dot_JOVDraw3dVector(r, target[m]);
  const double sin_a = Dot_JOVDraw3dVector(Cross_JOVDraw3dVector(r, target[m]), target[k]);
  const double len = std::hypot(cos_a, sin_a);
  JOVDraw3dQuaternion twist = JOVDraw3d_Identity_Quaternion;
  if (len > 0.0) {
    const double c1 = cos_a / len;
    const double ch = std::sqrt(std::fmax(0.0, 0.5 * (1.0 + c1)));
    double sh = std::sqrt(std::fmax(0.0, 0.5 * (1.0 - c1)));
    if (sin_a < 0.0) sh = -sh;
    // ch and sh are the cosine and sine of half the twist angle, from the half-angle formulas, and
    // sh takes the sign of sin_a. The twist axis is target[k], along which the aligned axis
    // already points.
    twist = {ch, target[k].x * sh, target[k].y * sh, target[k].z * sh};
  }
  // Multiply gives twist times align: the alignment first, then the twist. Example: targets (0, 1,
  // 0), (-1, 0, 0) and (0, 0, 1) pick k = 2 with align as the identity; the twist from X to (0, 1,
  // 0) has cos 0 and sin 1, a quarter turn about Z.
  Multiply_JOVDraw3dQuaternion(out, align, twist);
  // A non-zero inverse gives the reverse turn, which carries each target back onto its axis.
  if (inverse) out->setConjugate(*out);
}

// The frame's X axis runs from o towards p, and its Y axis towards q with the X part removed. Z is
// x cross oq, which points like x cross y; fromFrame normalises it. If p equals o, X falls back to
// the X axis.
void JOVDraw3dQuaternion::fromPoints(JOVDraw3dQuaternion* out, const JOVDraw3dVector& o,
                                     const JOVDraw3dVector& p, const JOVDraw3dVector& q) {
  JOVDraw3dVector x = {p.x - o.x, p.y - o.y, p.z - o.z};
  Normalize_JOVDraw3dVector(&x);
  const JOVDraw3dVector oq = {q.x - o.x, q.y - o.y, q.z - o.z};
  const double d = Dot_JOVDraw3dVector(oq, x);
  JOVDraw3dVector y = {oq.x - d * x.x, oq.y - d * x.y, oq.z - d * x.z};
  Normalize_JOVDraw3dVector(&y);
  const JOVDraw3dVector z = Cross_JOVDraw3dVector(x, oq);
  fromFrame(out, x, y, z, 0);
}

/*
** Transforms
*/

void Compose_JOVDraw3dTransform(JOVDraw3dTransform* out, const JOVDraw3dTransform& a,
                                const JOVDraw3dTransform& b) {
  // The result maps a point as b after a. The turns multiply as b a, a's translation is carried
  // through b, and the factors multiply. Building it in r lets out be a or b.
  JOVDraw3dTransform r;
  r.rotation = Hamilton_Product(b.rotation, a.rotation);
  Transform_JOVDraw3dPoint(&r.translation, a.translation, b);
  r.factor = a.factor * b.factor;
  *out = r;
}

void JOVDraw3dTransform::compose(const JOVDraw3dTransform& t) {
  Compose_JOVDraw3dTransform(this, *this, t);
}

// This is the same as composing with a pure turn q afterwards: both the turn and the translation
// are turned, and the factor stays.
void JOVDraw3dTransform::rotate(const JOVDraw3dQuaternion& q) {
  rotation.premultiply(q);
  q.rotate(&translation);
}

void JOVDraw3dTransform::setInverse(const JOVDraw3dTransform& t) {
  // p -> f R p + t is inverted as p -> (1/f) R* p - (1/f) R* t, and a factor of 0 gives factor 0
  // instead of a division. All reads of t come before the writes, so t may be *this.
  const double s = t.factor == 0.0 ? 0.0 : 1.0 / t.factor;
  JOVDraw3dQuaternion c;
  c.setConjugate(t.rotation);
  JOVDraw3dVector v = t.translation;
  c.rotate(&v);
  rotation = c;
  translation = {-v.x * s, -v.y * s, -v.z * s};
  factor = s;
}

// This scales the transform's output: the translation and the factor are both multiplied by f, and
// the turn is unchanged. Example: factor 2 and translation (1, 0, 0) with f 3 give factor 6 and
// translation (3, 0, 0).
void JOVDraw3dTransform::scale(double f) {
  translation = {translation.x * f, translation.y * f, translation.z * f};
  factor *= f;
}

void Scale_JOVDraw3dTransform(JOVDraw3dTransform* out, const JOVDraw3dTransform& t, double f) {
  *out = t;
  out->scale(f);
}

/*
** Edges of outlines
*/

int Get_JOVDraw3dEdge_Param_Counts(int32_t type, int* integers, int* reals) {
  // Type 0 has no parameters, and type 1, the kind setArcPoint makes, has three reals. Any other
  // type returns 0 and leaves both counts unwritten. A null count pointer is skipped.
  if (type != 0 && type != 1) return 0;
  if (integers) *integers = 0;
  if (reals) *reals = type == 1 ? 3 : 0;
  return 1;
}

// Any type other than 1 is stored as 0. Type 1 starts with its three reals at 0.
JOVDraw3dEdge::JOVDraw3dEdge(int32_t edge_type, int32_t start) : type(0), index(start) {
  if (edge_type == 1) {
    type = 1;
    rparam.assign(3, 0.0);
  }
}

// An edge of another type is turned into type 1, dropping its integer parameters, before the point
// is stored in the three reals.
int JOVDraw3dEdge::setArcPoint(const JOVDraw3dVector& p) {
  if (type != 1) {
    type = 1;
    iparam.clear();
    rparam.assign(3, 0.0);
  }
  if (rparam.size() < 3) return 0;
  rparam[0] = p.x;
  rparam[1] = p.y;
  rparam[2] = p.z;
  return 1;
}

int JOVDraw3dEdge::getArcPoint(JOVDraw3dVector* out) const {
  // An edge of another type, or one with fewer than three reals, reads as the zero vector and
  // returns 0.
  if (type != 1 || rparam.size() < 3) {
    *out = JOVDraw3d_Zero_Vector;
    return 0;
  }
  *out = {rparam[0], rparam[1], rparam[2]};
  return 1;
}

void Clear_JOVDraw3dEdge_List(std::vector<JOVDraw3dEdge*>* edges) {
  // The list owns its edges: each is deleted, then the pointers are removed so that none is left
  // pointing at a deleted edge.
  for (JOVDraw3dEdge* e : *edges) delete e;
  edges->clear();
}

// The polygon's edges are deleted with it.
JOVDraw3dPolygon::~JOVDraw3dPolygon() { Clear_JOVDraw3dEdge_List(&edges); }
