// 3D math: vectors, quaternions, transforms, boxes and outline edges.
#include <gtest/gtest.h>

#include <cmath>

#include "JOVDraw3d/JOVDraw3dMath.h"

static const double Pi = 3.141592653589793;
static const double R2 = 0.7071067811865476;  // sqrt(1/2)

static void Expect_Vector(const JOVDraw3dVector& v, double x, double y, double z,
                          double tol = 1e-12) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

static void Expect_Quaternion(const JOVDraw3dQuaternion& q, double w, double x, double y,
                              double z, double tol = 1e-12) {
  EXPECT_NEAR(q.w, w, tol);
  EXPECT_NEAR(q.x, x, tol);
  EXPECT_NEAR(q.y, y, tol);
  EXPECT_NEAR(q.z, z, tol);
}

static JOVDraw3dVector Rotated(const JOVDraw3dQuaternion& q, JOVDraw3dVector v) {
  q.rotate(&v);
  return v;
}

TEST(Vectors, NormalisingKeepsTheDirectionAndTurnsNoDirectionIntoX) {
  JOVDraw3dVector v = {3, 4, 0};
  Normalize_JOVDraw3dVector(&v);
  Expect_Vector(v, 0.6, 0.8, 0.0);  // 3/5, 4/5
  JOVDraw3dVector zero = {0, 0, 0}, nan = {NAN, 0, 0};
  Normalize_JOVDraw3dVector(&zero);
  Normalize_JOVDraw3dVector(&nan);
  Expect_Vector(zero, 1, 0, 0, 0);
  Expect_Vector(nan, 1, 0, 0, 0);
  JOVDraw3dVector u;
  Get_JOVDraw3dUnit_Vector(&u, {0, 0, -2});
  Expect_Vector(u, 0, 0, -1, 0);
}

TEST(Vectors, AxisTurnsAndAnglesAndAreas) {
  // A quarter turn (cos 0, sin 1) carries the next axis onto the one after.
  JOVDraw3dVector a = {0, 1, 0}, b = {0, 0, 1}, c = {1, 0, 0};
  Rotate_JOVDraw3dVector_About_X(&a, 0.0, 1.0);
  Rotate_JOVDraw3dVector_About_Y(&b, 0.0, 1.0);
  Rotate_JOVDraw3dVector_About_Z(&c, 0.0, 1.0);
  Expect_Vector(a, 0, 0, 1, 0);
  Expect_Vector(b, 1, 0, 0, 0);
  Expect_Vector(c, 0, 1, 0, 0);

  EXPECT_DOUBLE_EQ(Get_JOVDraw3dVector_Angle({1, 0, 0}, {2, 0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(Get_JOVDraw3dVector_Angle({1, 0, 0}, {1, 1, 0}), Pi / 4);
  EXPECT_DOUBLE_EQ(Get_JOVDraw3dVector_Angle({1, 0, 0}, {-3, 0, 0}), Pi);
  EXPECT_EQ(Get_JOVDraw3dVector_Angle({0, 0, 0}, {1, 0, 0}), 0.0);
  // Right triangle with legs 2 and 3: area 3.
  EXPECT_DOUBLE_EQ(Get_JOVDraw3dTriangle_Area({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 3.0);
  EXPECT_EQ(Get_JOVDraw3dTriangle_Area({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0.0);
}

TEST(Quaternions, AnAxisOfAnyLengthGivesTheTurnAboutItsDirection) {
  // (0, 0, 2), pi/2: (cos pi/4, 0, 0, 2 sin(pi/4) / 2).
  JOVDraw3dQuaternion q;
  q.fromAxisAngle({0, 0, 2}, Pi / 2);
  Expect_Quaternion(q, R2, 0, 0, R2);
  // 2 (w (u x v) + (u.v) u + (w^2 - 1/2) v) with u = (0, 0, r), v = X: 2 r^2 Y = Y.
  Expect_Vector(Rotated(q, {1, 0, 0}), 0, 1, 0);
  JOVDraw3dQuaternion none;
  none.fromAxisAngle({0, 0, 0}, 1.0);
  Expect_Quaternion(none, 1, 0, 0, 0, 0);
}

TEST(Quaternions, TheProductTurnsByTheFirstFactorFirst) {
  JOVDraw3dQuaternion about_z, about_x, both;
  about_z.fromAxisAngle({0, 0, 1}, Pi / 2);
  about_x.fromAxisAngle({1, 0, 0}, Pi / 2);
  Multiply_JOVDraw3dQuaternion(&both, about_z, about_x);
  // X -> (about Z) Y -> (about X) Z
  Expect_Vector(Rotated(both, {1, 0, 0}), 0, 0, 1);
  // premultiply: this turn first, then the given one.
  JOVDraw3dQuaternion p = about_z;
  p.premultiply(about_x);
  Expect_Quaternion(p, both.w, both.x, both.y, both.z);
}

TEST(Quaternions, AngleAndAxisAndPowers) {
  JOVDraw3dQuaternion id = JOVDraw3d_Identity_Quaternion;
  JOVDraw3dVector axis;
  id.getAxis(&axis);
  EXPECT_EQ(id.getAngle(), 0.0);
  Expect_Vector(axis, 1, 0, 0, 0);
  // w a hair above 1 counts as 1: angle 0, no NaN.
  const JOVDraw3dQuaternion over = {1.0 + 1e-15, 0, 0, 0};
  EXPECT_EQ(over.getAngle(), 0.0);

  JOVDraw3dQuaternion q, half;
  q.fromAxisAngle({0, 3, 0}, Pi / 2);
  EXPECT_NEAR(q.getAngle(), Pi / 2, 1e-15);
  q.getAxis(&axis);
  Expect_Vector(axis, 0, 1, 0);
  // The square of a quarter turn about Y is the half turn (cos pi/2, 0, sin pi/2, 0).
  Power_JOVDraw3dQuaternion(&half, q, 2.0);
  Expect_Quaternion(half, 0, 0, 1, 0);
}

TEST(Quaternions, TwoDirectionsGiveTheShortestTurnBetweenThem) {
  JOVDraw3dQuaternion q;
  // Opposite: |x| > |y| and |y| <= |z| takes the perpendicular (a.z, 0, -a.x) = (0, 0, -1).
  q.fromTwoVectors({1, 0, 0}, {-1, 0, 0});
  Expect_Quaternion(q, 0, 0, 0, -1, 0);
  q.fromTwoVectors({0, 0, 0}, {1, 0, 0});
  Expect_Quaternion(q, 1, 0, 0, 0, 0);
  // X onto Y: g = 1, h = 1, w = sqrt 2 / 2, (x, y, z) = (X x Y) / sqrt 2.
  q.fromTwoVectors({2, 0, 0}, {0, 5, 0});
  Expect_Quaternion(q, R2, 0, 0, R2);
  // Opposite along Y: |x| <= |y| and |x| > |z| fails, so (0, -a.z, a.y) = (0, 0, 1).
  q.fromTwoVectors({0, 1, 0}, {0, -1, 0});
  Expect_Vector(Rotated(q, {0, 1, 0}), 0, -1, 0);
  EXPECT_NEAR(q.w, 0.0, 1e-15);
}

TEST(Quaternions, AFrameGivesTheTurnCarryingTheAxesOntoIt) {
  JOVDraw3dQuaternion q;
  for (int inverse = 0; inverse <= 1; ++inverse) {
    JOVDraw3dQuaternion::fromFrame(&q, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, inverse);
    Expect_Quaternion(q, 1, 0, 0, 0, 0);
  }
  // The frame turned a quarter about Z.
  JOVDraw3dQuaternion::fromFrame(&q, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, 0);
  Expect_Quaternion(q, R2, 0, 0, R2);
  JOVDraw3dQuaternion::fromFrame(&q, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, 1);
  Expect_Quaternion(q, R2, 0, 0, -R2);
  // Axes of any length: X onto Z, Y onto -Y, Z onto X is the half turn about
  // (1, 0, 1)/sqrt 2, with exact zeros where they belong.
  JOVDraw3dQuaternion::fromFrame(&q, {0, 0, 4}, {0, -1, 0}, {2, 0, 0}, 0);
  Expect_Quaternion(q, 0, R2, 0, R2, 1e-15);
  EXPECT_EQ(q.w, 0.0);
  EXPECT_EQ(q.y, 0.0);
}

TEST(Quaternions, AFrameRecoversAnyTurnThatMadeIt) {
  // Turns near the half turn put one axis almost onto its opposite.
  const struct {
    JOVDraw3dVector axis;
    double angle;
  } cases[] = {{{1, 2, 3}, 2.5},      {{1, 1, 1}, Pi - 1e-3}, {{0, 1, 0}, Pi},
               {{-1, 0, 2}, 0.1},     {{1, -1, 0}, 3.0},      {{0, 0, 1}, -2.0}};
  for (const auto& c : cases) {
    JOVDraw3dQuaternion q, back;
    q.fromAxisAngle(c.axis, c.angle);
    JOVDraw3dQuaternion::fromFrame(&back, Rotated(q, {1, 0, 0}), Rotated(q, {0, 1, 0}),
                                   Rotated(q, {0, 0, 1}), 0);
    for (const JOVDraw3dVector& p : {JOVDraw3dVector{1, 0, 0}, JOVDraw3dVector{0, 1, 0},
                                     JOVDraw3dVector{0.3, -2, 5}}) {
      const JOVDraw3dVector want = Rotated(q, p);
      Expect_Vector(Rotated(back, p), want.x, want.y, want.z, 1e-9);
    }
  }
}

TEST(Quaternions, ThreePointsGiveTheFrameOfTheirPlane) {
  // X from (1,1,1) towards (1,3,1) is +Y; the third point lies towards -X: Y' = -X.
  JOVDraw3dQuaternion q;
  JOVDraw3dQuaternion::fromPoints(&q, {1, 1, 1}, {1, 3, 1}, {-4, 1, 1});
  Expect_Vector(Rotated(q, {1, 0, 0}), 0, 1, 0);
  Expect_Vector(Rotated(q, {0, 1, 0}), -1, 0, 0);
  Expect_Vector(Rotated(q, {0, 0, 1}), 0, 0, 1);
}

TEST(Transforms, ComposeAppliesTheFirstTransformFirst) {
  JOVDraw3dTransform move = JOVDraw3d_Identity_Transform, turn = JOVDraw3d_Identity_Transform, t;
  move.translation = {1, 0, 0};
  turn.rotation.fromAxisAngle({0, 0, 1}, Pi / 2);
  turn.factor = 2.0;
  Compose_JOVDraw3dTransform(&t, move, turn);
  // (0,0,0) -> (1,0,0) -> times 2, a quarter about Z: (0,2,0).
  JOVDraw3dVector p = {0, 0, 0};
  p.transform(t);
  Expect_Vector(p, 0, 2, 0);
  // Composing with itself in place: (1,0,0) -> (2,0,0) -> (3,0,0).
  JOVDraw3dTransform twice = move;
  twice.compose(twice);
  Transform_JOVDraw3dPoint(&p, {1, 0, 0}, twice);
  Expect_Vector(p, 3, 0, 0);
}

TEST(Transforms, TheInverseMapsEveryPointBack) {
  JOVDraw3dTransform t = JOVDraw3d_Identity_Transform, inv, both;
  t.rotation.fromAxisAngle({1, -2, 0.5}, 1.2);
  t.translation = {3, -1, 7};
  t.factor = 2.5;
  inv.setInverse(t);
  Compose_JOVDraw3dTransform(&both, t, inv);
  for (const JOVDraw3dVector& p : {JOVDraw3dVector{0, 0, 0}, JOVDraw3dVector{1, 2, 3}}) {
    JOVDraw3dVector q = p;
    q.transform(both);
    Expect_Vector(q, p.x, p.y, p.z, 1e-12);
  }
  JOVDraw3dTransform flat = t, flat_inv;
  flat.factor = 0.0;
  flat_inv.setInverse(flat);
  EXPECT_EQ(flat_inv.factor, 0.0);
  Expect_Vector(flat_inv.translation, 0, 0, 0, 0);
}

TEST(Transforms, ScalingAndTurningActAfterTheTransform) {
  JOVDraw3dTransform t = JOVDraw3d_Identity_Transform, s;
  t.translation = {1, 0, 0};
  Scale_JOVDraw3dTransform(&s, t, 3.0);
  EXPECT_EQ(s.factor, 3.0);
  Expect_Vector(s.translation, 3, 0, 0, 0);
  JOVDraw3dQuaternion q;
  q.fromAxisAngle({0, 0, 1}, Pi / 2);
  t.rotate(q);  // (1,0,0) moved, then turned: (0,1,0)
  Expect_Vector(t.translation, 0, 1, 0);
}

static JOVDraw3dBoundingBox Box(double lo, double hi) { return {lo, lo, lo, hi, hi, hi, false}; }

TEST(BoundingBoxes, IntersectionAndUnion) {
  JOVDraw3dBoundingBox r;
  Intersect_JOVDraw3dBoundingBox(&r, Box(0, 2), Box(5, 6));
  EXPECT_TRUE(r.empty);
  EXPECT_EQ(r.minX, 5.0);  // crossed coordinates stay
  EXPECT_EQ(r.maxX, 2.0);
  Unite_JOVDraw3dBoundingBox(&r, Box(0, 2), Box(5, 6));
  EXPECT_FALSE(r.empty);
  EXPECT_EQ(r.minX, 0.0);
  EXPECT_EQ(r.maxZ, 6.0);
  Intersect_JOVDraw3dBoundingBox(&r, Box(0, 2), Box(1, 6));
  EXPECT_FALSE(r.empty);
  EXPECT_EQ(r.minY, 1.0);
  EXPECT_EQ(r.maxY, 2.0);

  JOVDraw3dBoundingBox empty = Box(7, 9);
  empty.empty = true;
  Intersect_JOVDraw3dBoundingBox(&r, empty, Box(0, 2));
  EXPECT_TRUE(r.empty);
  EXPECT_EQ(r.maxX, 0.0);
  Unite_JOVDraw3dBoundingBox(&r, empty, Box(0, 2));
  EXPECT_FALSE(r.empty);
  EXPECT_EQ(r.maxX, 2.0);
}

TEST(BoundingBoxes, PointsGrowAndTestTheBox) {
  JOVDraw3dBoundingBox r;
  Unite_JOVDraw3dBoundingBox_Point(&r, Box(0, 2), {4, 1, 1});
  EXPECT_EQ(r.maxX, 4.0);
  EXPECT_EQ(r.maxY, 2.0);
  JOVDraw3dBoundingBox grown = {0, 0, 0, 0, 0, 0, true};
  grown.addPoint({3, -1, 2});
  EXPECT_FALSE(grown.empty);
  EXPECT_EQ(grown.minY, -1.0);
  EXPECT_EQ(grown.maxY, -1.0);
  EXPECT_TRUE(Box(0, 2).contains({2, 0, 1}));  // boundaries included
  EXPECT_FALSE(Box(0, 2).contains({2.001, 0, 1}));
  EXPECT_FALSE(JOVDraw3dBoundingBox({0, 0, 0, 1, 1, 1, true}).contains({0.5, 0.5, 0.5}));
  Intersect_JOVDraw3dBoundingBox_Point(&r, Box(0, 2), {1, 1, 1});
  EXPECT_FALSE(r.empty);
  EXPECT_EQ(r.minX, 1.0);
  EXPECT_EQ(r.maxX, 1.0);
  Intersect_JOVDraw3dBoundingBox_Point(&r, Box(0, 2), {3, 1, 1});
  EXPECT_TRUE(r.empty);
}

TEST(BoundingBoxes, ExtentScalingAndTurning) {
  EXPECT_EQ(JOVDraw3dBoundingBox({0, 0, 0, 1, 2, 5, false}).getMaxExtent(), 5.0);
  EXPECT_EQ(JOVDraw3dBoundingBox({0, 0, 0, 1, 2, 5, true}).getMaxExtent(), 0.0);
  JOVDraw3dBoundingBox s;
  Scale_JOVDraw3dBoundingBox(&s, Box(1, 2), -2.0);  // [1,2] * -2 = [-4,-2]
  EXPECT_EQ(s.minX, -4.0);
  EXPECT_EQ(s.maxX, -2.0);
  JOVDraw3dBoundingBox e = Box(1, 2);
  e.empty = true;
  Scale_JOVDraw3dBoundingBox(&s, e, 3.0);
  EXPECT_TRUE(s.empty);
  EXPECT_EQ(s.maxX, 0.0);
  JOVDraw3dBoundingBox z = Box(1, 2);
  z.scaleZ(-1.0);
  EXPECT_EQ(z.minZ, -2.0);
  EXPECT_EQ(z.minX, 1.0);
  // [0,2]x[0,1]x[0,1] a quarter about Z: x in [-1,0], y in [0,2].
  JOVDraw3dBoundingBox t = {0, 0, 0, 2, 1, 1, false};
  t.rotateAboutZ(Pi / 2);
  EXPECT_NEAR(t.minX, -1, 1e-12);
  EXPECT_NEAR(t.maxX, 0, 1e-12);
  EXPECT_NEAR(t.maxY, 2, 1e-12);
  JOVDraw3dBoundingBox o = {2, 0, 0, 0, 1, 1, false};
  EXPECT_TRUE(o.updateEmpty());
  o.order();
  EXPECT_FALSE(o.updateEmpty());
  EXPECT_EQ(o.maxX, 2.0);
}

TEST(OutlineEdges, OnlyArcsCarryTheirPoint) {
  const JOVDraw3dEdge odd(7, 3);  // an unknown type is kept as straight
  EXPECT_EQ(odd.type, 0);
  EXPECT_EQ(odd.index, 3);
  EXPECT_TRUE(odd.rparam.empty());
  JOVDraw3dVector p;
  EXPECT_EQ(odd.getArcPoint(&p), 0);
  Expect_Vector(p, 0, 0, 0, 0);

  JOVDraw3dEdge e(0, 1);
  EXPECT_EQ(e.setArcPoint({1, 2, 3}), 1);
  EXPECT_EQ(e.type, 1);
  EXPECT_EQ(e.getArcPoint(&p), 1);
  Expect_Vector(p, 1, 2, 3, 0);

  int ints = -5, reals = -5;
  EXPECT_EQ(Get_JOVDraw3dEdge_Param_Counts(1, &ints, &reals), 1);
  EXPECT_EQ(ints, 0);
  EXPECT_EQ(reals, 3);
  ints = reals = -5;
  EXPECT_EQ(Get_JOVDraw3dEdge_Param_Counts(2, &ints, &reals), 0);
  EXPECT_EQ(ints, -5);  // untouched
  EXPECT_EQ(reals, -5);
}
