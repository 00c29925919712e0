// Export geometry: member frames, member transforms, the joint frame of two
// member lines, force transforms, direction angles and a chord-brace pair,
// each worked out by hand.
//
// A member line stores its axes so that the frame read with transposition
// has the member axis as its x axis: the stored triples are the columns of
// the member's axis matrix.  Member_Along below takes the wanted (already
// transposed) axes and stores their columns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "jovlib/jovexputil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace jovexputil_test {

namespace {

const double pi = std::acos(-1.0);
const double r = std::sqrt(0.5);  // cos 45 degrees = sin 45 degrees

struct Object {
  JOVExportObject* o;
  explicit Object(JOVExportObject* object) : o(object) {}
  ~Object() { Free_JOVExportObject(o); }
};

// A member line at origin with the (transposed) axes x, y, z, roll angle,
// position factor t and length L.
JOVExportObject* Member_Along(const double origin[3], const double x[3], const double y[3],
                              const double z[3], double t, double length, double roll = 0) {
  JOVExportObject* o = Create_JOVExportObject(EXPORT_TYPE_MEMBER_LINE, 1, 1, "Stab",
                                              EXPORT_PAYLOAD_NONE, nullptr);
  double d[16] = {0};
  for (int k = 0; k < 3; ++k) d[1 + k] = origin[k];
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const double* axis = col == 0 ? x : col == 1 ? y : z;
      d[4 + 3 * row + col] = axis[row];  // stored row = column of the axis matrix
    }
  d[13] = roll;
  d[14] = t;
  d[15] = length;
  Set_JOVParamList_Mapped(&o->parameters, nullptr, nullptr, 0, nullptr, d, nullptr, 16, nullptr,
                          nullptr, nullptr, 0, nullptr);
  return o;
}

void Expect_Vector(const double* got, double x, double y, double z, const char* what) {
  EXPECT_NEAR(got[0], x, 1e-9) << what;
  EXPECT_NEAR(got[1], y, 1e-9) << what;
  EXPECT_NEAR(got[2], z, 1e-9) << what;
}

void Expect_Matrix(const double* got, const std::vector<double>& expected, const char* what) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << what << " [" << i << "]";
}

const double X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
const double mX[3] = {-1, 0, 0}, mY[3] = {0, -1, 0}, mZ[3] = {0, 0, -1};
const double O[3] = {0, 0, 0};

}  // namespace

TEST(ExportFrames, DirectionAnglesInTheIdentityFrame) {
  const struct {
    double d[3];
    double angle;
  } cases[] = {
      {{1, 0, 0}, 0},           {{0, 0, 1}, -pi / 2},     {{0, 0, -1}, pi / 2},
      {{0, 1, 0}, 0},           // no part in the x-z plane
      {{r, 0, r}, -pi / 4},     // atan2(-r, r)
      {{-r, 5, -r}, 3 * pi / 4},  // atan2(r, -r); y plays no part
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Calc_Direction_Angle_In_Frame(nullptr, c.d), c.angle, 1e-12)
        << c.d[0] << " " << c.d[1] << " " << c.d[2];
  EXPECT_EQ(Calc_Direction_Angle_In_Frame(&Identity_Export_Frame, nullptr), 0);

  // in a frame whose x axis is global y and z axis global x:
  // (0,0,1) has a = 0, c = 0 -> 0; (1,0,0) has a = 0, c = 1 -> -pi/2
  const JOVExportFrame f = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
  EXPECT_NEAR(Calc_Direction_Angle_In_Frame(&f, X), -pi / 2, 1e-12);
  EXPECT_EQ(Calc_Direction_Angle_In_Frame(&f, Z), 0);
}

TEST(ExportFrames, AnglesBetweenDirections) {
  const double diagonal[3] = {r, r, 0};
  const double long_x[3] = {2, 0, 0}, long_diagonal[3] = {3, 3, 0};
  EXPECT_NEAR(Angle_Between_Directions(X, Y), pi / 2, 1e-12);
  EXPECT_NEAR(Angle_Between_Directions(X, mX), pi, 1e-12);
  EXPECT_NEAR(Angle_Between_Directions(X, diagonal), pi / 4, 1e-12);
  // directions of any length: (2,0,0).(3,3,0) = 6, |a|^2|b|^2 = 4 * 18 = 72,
  // atan2(sqrt(72 - 36), 6) = atan2(6, 6) = pi/4
  EXPECT_NEAR(Angle_Between_Directions(long_x, long_diagonal), pi / 4, 1e-12);
  EXPECT_EQ(Angle_Between_Directions(O, X), 0);
  EXPECT_EQ(Angle_Between_Directions(nullptr, nullptr), 0);
  EXPECT_EQ(Angle_Between_Directions(X, X), 0);
}

TEST(ExportFrames, FlippingTwiceRestoresTheFrame) {
  JOVExportFrame f = {{1, 2, 3}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}};
  const JOVExportFrame before = f;
  Flip_Frame_YZ_Axes(&f);
  Expect_Vector(f.x, r, r, 0, "x stays");
  Expect_Vector(f.y, r, -r, 0, "y turned");
  Expect_Vector(f.z, 0, 0, -1, "z turned");
  Flip_Frame_YZ_Axes(&f);
  EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
  Flip_Frame_YZ_Axes(nullptr);
}

TEST(ExportFrames, FramesOfMemberLinesAndFrameObjects) {
  // stored as columns: the member axis is global y, its y axis -x, z axis z
  const double at[3] = {1, 2, 3};
  Object m(Member_Along(at, Y, mX, Z, 0, 100, pi / 2));
  JOVExportFrame f;
  ASSERT_EQ(Get_Export_Object_Frame(m.o, &f, EXPORT_FRAME_AXES, 1), 1);
  Expect_Vector(f.origin, 1, 2, 3, "origin");
  Expect_Vector(f.x, 0, 1, 0, "x");
  Expect_Vector(f.y, -1, 0, 0, "y");
  Expect_Vector(f.z, 0, 0, 1, "z");
  // untransposed: the stored rows (0,-1,0), (1,0,0), (0,0,1)
  Get_Export_Object_Frame(m.o, &f, EXPORT_FRAME_AXES, 0);
  Expect_Vector(f.x, 0, -1, 0, "stored x");
  Expect_Vector(f.y, 1, 0, 0, "stored y");
  // mode 1 turns each stored axis (a, b, c) by the roll of 90 degrees:
  // (a, cos*b - sin*c, sin*b + cos*c) = (a, -c, b)
  Get_Export_Object_Frame(m.o, &f, EXPORT_FRAME_ROLLED_AXES, 0);
  Expect_Vector(f.x, 0, 0, -1, "rolled x from (0,-1,0)");
  Expect_Vector(f.y, 1, 0, 0, "rolled y from (1,0,0)");
  Expect_Vector(f.z, 0, -1, 0, "rolled z from (0,0,1)");
  // mode 2: global axes turned about x: y = (0, cos, sin) = (0,0,1), z = (0,-sin,cos) = (0,-1,0)
  Get_Export_Object_Frame(m.o, &f, EXPORT_FRAME_ROLL_ONLY, 0);
  Expect_Vector(f.x, 1, 0, 0, "x");
  Expect_Vector(f.y, 0, 0, 1, "y");
  Expect_Vector(f.z, 0, -1, 0, "z");

  // mode 2 without a roll: the identity axes at the reference point
  Object straight(Member_Along(at, Y, mX, Z, 0, 100));
  Get_Export_Object_Frame(straight.o, &f, EXPORT_FRAME_ROLL_ONLY, 1);
  Expect_Vector(f.origin, 1, 2, 3, "origin");
  Expect_Vector(f.x, 1, 0, 0, "x");
  Expect_Vector(f.y, 0, 1, 0, "y");
  Expect_Vector(f.z, 0, 0, 1, "z");

  Object frame(Create_JOVExportObject(EXPORT_TYPE_FRAME, 1, 1, "F", 0, nullptr));
  const double twelve[12] = {7, 8, 9, 0, 1, 0, 0, 0, 1, 1, 0, 0};
  Set_JOVParamList_Mapped(&frame.o->parameters, nullptr, nullptr, 0, nullptr, twelve, nullptr, 12,
                          nullptr, nullptr, nullptr, 0, nullptr);
  Get_Export_Object_Frame(frame.o, &f, EXPORT_FRAME_AXES, 0);
  Expect_Vector(f.origin, 7, 8, 9, "origin");
  Expect_Vector(f.x, 0, 1, 0, "x");
  Expect_Vector(f.z, 1, 0, 0, "z");

  EXPECT_EQ(Get_Export_Object_Frame(nullptr, &f, 0, 1), 0);
  EXPECT_EQ(std::memcmp(&f, &Identity_Export_Frame, sizeof f), 0);
  EXPECT_EQ(Get_Export_Object_Frame(m.o, nullptr, 0, 1), 0);

  // start = origin - t*L*x = (10,0,0) - 0.25*4*(1,0,0) = (9,0,0); end = start + 4*x
  const JOVExportFrame line = {{10, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double start[3], end[3];
  Calc_Member_End_Points(&line, start, end, 4, 0.25);
  Expect_Vector(start, 9, 0, 0, "start");
  Expect_Vector(end, 13, 0, 0, "end");
}

TEST(ExportTransforms, MemberTransformAgainstAFrame) {
  JOVExportMemberTransform t;
  // member axis -y in the identity frame: d = x.(0,-1,0) = 0, e = 1; the rows
  // are the member axes in the frame: (0,-1,0), (1,0,0), (0,0,1);
  // angles acos(0) = pi/2, acos(0) = pi/2, acos(1) = 0
  Object m(Member_Along(O, mY, X, Z, 0, 1));
  ASSERT_EQ(Calc_Member_Transform(&Identity_Export_Frame, m.o, &t), 1);
  Expect_Matrix(t.r1, {0, -1, 0, 1, 0, 0, 0, 0, 1}, "R1");
  Expect_Matrix(t.r2, {0, -1, 0, 1, 0, 0, 0, 0, 1}, "R2");
  Expect_Vector(t.angles, pi / 2, pi / 2, 0, "angles");
  // a force of 10 along the member, moment 4 about its z axis:
  // out = R1^T in = (R1[0][j]*10) = (0,-10,0); moment (0,0,4)
  const double force[3] = {10, 0, 0}, moment[3] = {0, 0, 4};
  double f_out[3], m_out[3];
  ASSERT_EQ(Transform_Force_Vector(&t, force, moment, f_out, m_out), 1);
  Expect_Vector(f_out, 0, -10, 0, "force");
  Expect_Vector(m_out, 0, 0, 4, "moment");
  Transform_Force_Vector(&t, nullptr, moment, f_out, nullptr);
  Expect_Vector(f_out, 0, 0, 0, "missing input");

  // member axis -x: d = -1, e = -1; rows -(-1,0,0), -(0,-1,0), -(0,0,1);
  // angles acos(-1) = pi, acos(-1) = pi, acos(1) = 0
  Object back(Member_Along(O, mX, mY, Z, 0, 1));
  ASSERT_EQ(Calc_Member_Transform(&Identity_Export_Frame, back.o, &t), 1);
  Expect_Matrix(t.r1, {1, 0, 0, 0, 1, 0, 0, 0, -1}, "R1 reversed");
  Expect_Vector(t.angles, pi, pi, 0, "angles reversed");

  // not a member line, or no frame: neutral
  Object frame(Create_JOVExportObject(EXPORT_TYPE_FRAME, 1, 1, "F", 0, nullptr));
  EXPECT_EQ(Calc_Member_Transform(&Identity_Export_Frame, frame.o, &t), 0);
  Expect_Matrix(t.r1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "neutral");
  EXPECT_EQ(Calc_Member_Transform(nullptr, m.o, &t), 0);
  EXPECT_EQ(Calc_Member_Transform_Of_Pair(nullptr, m.o, &t, 0), 0);
  Expect_Matrix(t.r2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "neutral");
}

TEST(ExportTransforms, TransformListsGrowWithNeutralItems) {
  JOVExportTransformList* list = nullptr;
  ASSERT_EQ(Ensure_JOVExportTransformList(&list, 2), 1);
  ASSERT_NE(list, nullptr);
  list->items[0].r1[1] = 7;
  list->items[1].angles[2] = 3;
  ASSERT_EQ(Ensure_JOVExportTransformList(&list, 5), 1);
  EXPECT_EQ(list->count, 5);
  EXPECT_EQ(list->capacity, 5);
  EXPECT_EQ(list->items[0].r1[1], 7);
  EXPECT_EQ(list->items[1].angles[2], 3);
  for (int i = 2; i < 5; ++i) Expect_Matrix(list->items[i].r1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "new");
  ASSERT_EQ(Ensure_JOVExportTransformList(&list, -3), 1);  // negative counts as 0
  EXPECT_EQ(list->count, 0);
  EXPECT_EQ(list->capacity, 5);
  EXPECT_EQ(Ensure_JOVExportTransformList(nullptr, 1), 0);

  // neutral transforms copy the forces; no input writes zeros; in place works
  Ensure_JOVExportTransformList(&list, 2);
  double forces[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, out[12];
  ASSERT_EQ(Transform_Export_Force_Vectors(list, forces, out), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], forces[i]);
  Transform_Export_Force_Vectors(list, nullptr, out);
  for (double v : out) EXPECT_EQ(v, 0);
  // a half turn about z for member 1: rows (-1,0,0), (0,-1,0), (0,0,1)
  list->items[1].r1[0] = list->items[1].r1[4] = -1;
  Transform_Export_Force_Vectors(list, forces, forces);
  const double expected[12] = {1, 2, 3, 4, 5, 6, -7, -8, 9, 10, 11, 12};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(forces[i], expected[i]) << i;
  EXPECT_EQ(Transform_Export_Force_Vectors(nullptr, forces, out), 0);

  Free_JOVExportTransformList(&list);
  EXPECT_EQ(list, nullptr);
  Free_JOVExportTransformList(&list);
}

namespace {

// A T joint in the plane x = 100: the chord along global y from
// (100,-800,300) to the joint (100,200,300), L = 1000, t = 0; the brace along
// global z from (100+offset,200,300) to (100+offset,200,900), L = 600, t = 0.
const double chord_start[3] = {100, -800, 300};

struct TJoint {
  double brace_start[3];
  Object chord, brace;
  JOVExportObject* members[2];
  explicit TJoint(double offset)
      : brace_start{100 + offset, 200, 300},
        chord(Member_Along(chord_start, Y, mX, Z, 0, 1000)),
        brace(Member_Along(brace_start, Z, Y, X, 0, 600)),
        members{chord.o, brace.o} {}
};

}  // namespace

TEST(ExportJointFrames, TwoPerpendicularMemberLines) {
  // Common point: A1 = (100,-800,300), A2 = (100,200,300), B1 = (100,200,300),
  // B2 = (100,200,900); d = min(|B1-A1| = 1000, |B2-A1| = 1166.2) = 1000 and
  // |B1-A2| = 0 < d, so Q = A2.
  // Chord: near end P2 = Q, far end (100,-800,300); J.x = (0,1,0), J.y = (-1,0,0).
  // Brace: near end P1 = Q, far end (100,200,900).
  // Newell, (100,-800,300) -> (100,200,900):
  //   N.x += (-800-200)(300+900) = -1200000; N.y += (300-900)(100+100) = -120000;
  //   N.z += (100-100)(...) = 0
  // average of the near ends A = ((100,200,300) + (100,200,300)) / 2 = (100,200,300)
  // (100,200,900) -> A: N.y += (900-300)(100+100) = 120000, N.x and N.z += 0
  // A -> (100,-800,300): N.x += (200+800)(300+300) = 600000
  // N = (-600000, 0, 0): twice the triangle's area 1000*600/2, normal to x = 100.
  // |N|^2 = 3.6e11 > 1e-6 * (1000^2 + 600^2): J.y = (-1,0,0); J.x = (0,1,0) - 0*J.y;
  // J.z = J.x x J.y = (0,1,0) x (-1,0,0) = (0,0,1), its third component not negative.
  TJoint joint(0);
  JOVExportFrame j;
  double deviation = -1;
  ASSERT_EQ(Calc_Export_Joint_Frame(joint.members, 2, EXPORT_FRAME_ROLLED_AXES, &j, &deviation), 1);
  Expect_Vector(j.origin, 100, 200, 300, "origin");
  Expect_Vector(j.x, 0, 1, 0, "x");
  Expect_Vector(j.y, -1, 0, 0, "y");
  Expect_Vector(j.z, 0, 0, 1, "z");
  EXPECT_NEAR(deviation, 0, 1e-9);  // every end lies in x = 100

  // The brace's local frame (flag 0): v = M.x - (M.x.J.x) J.x = (0,0,1); its
  // start (100,200,300) is nearer the origin than its end, so v stays; flag 0
  // negates it: y = (0,0,-1); z = v x J.x = (0,0,-1) x (0,1,0) = (1,0,0).
  // Rows of R1 (member axes (0,0,1), (0,1,0), (1,0,0) in the local frame):
  // (0,-1,0), (1,0,0), (0,0,1).  The brace force N = 10 along the member:
  // out = R1^T (10,0,0) = (0,-10,0).
  // The chord runs along J.x: v = J.x = (0,1,0), flag 1 keeps it, z = v x J.x = 0.
  // d = 1, e = 1: rows (1,1,0), (0,0,0), (0,0,0).
  const int flags[2] = {1, 0};
  JOVExportTransformList* list = nullptr;
  JOVExportFrame member_frames[2], local_frames[2];
  ASSERT_EQ(Calc_Export_Member_Transforms(&j, joint.members, flags, 2, EXPORT_FRAME_ROLLED_AXES,
                                          &list, member_frames, local_frames),
            1);
  ASSERT_EQ(list->count, 2);
  Expect_Vector(member_frames[1].x, 0, 0, 1, "brace axis");
  Expect_Vector(local_frames[1].origin, 100, 200, 300, "brace local origin");
  Expect_Vector(local_frames[1].x, 0, 1, 0, "brace local x");
  Expect_Vector(local_frames[1].y, 0, 0, -1, "brace local y");
  Expect_Vector(local_frames[1].z, 1, 0, 0, "brace local z");
  Expect_Matrix(list->items[1].r1, {0, -1, 0, 1, 0, 0, 0, 0, 1}, "brace R1");
  Expect_Vector(local_frames[0].y, 0, 1, 0, "chord local y");
  Expect_Vector(local_frames[0].z, 0, 0, 0, "chord local z");
  Expect_Matrix(list->items[0].r1, {1, 1, 0, 0, 0, 0, 0, 0, 0}, "chord R1");
  for (double a : list->items[0].angles) EXPECT_TRUE(std::isfinite(a));
  double forces[12] = {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0};
  Transform_Export_Force_Vectors(list, forces, forces);
  Expect_Vector(forces + 6, 0, -10, 0, "brace force");

  // turned by 180 degrees about x, the frame's y and z change sign
  Flip_Frame_YZ_Axes(&j);
  Expect_Vector(j.y, 1, 0, 0, "flipped y");
  Expect_Vector(j.z, 0, 0, -1, "flipped z");
  Free_JOVExportTransformList(&list);
}

TEST(ExportJointFrames, DeviationFromThePlane) {
  // The brace moved by 5 in x: B1 = (105,200,300), B2 = (105,200,900).
  // Q = A2 = (100,200,300) since |B1-A2| = 5 < d = |B1-A1| = 1000.0125.
  // Near ends (100,200,300) and (105,200,300): A = (102.5,200,300).
  // Newell (100,-800,300) -> (105,200,900): N += (-1000*1200, -600*205, -5*-600)
  //   = (-1200000, -123000, 3000)
  // (105,200,900) -> A: N += (0*1200, 600*207.5, 2.5*400) = (0, 124500, 1000)
  // A -> (100,-800,300): N += (1000*600, 0*202.5, 2.5*-600) = (600000, 0, -1500)
  // N = (-600000, 1500, 2500); J.y = N/|N|.
  // The near end (100,200,300) - A = (-2.5,0,0) lies 2.5*600000/|N| off the
  // plane; the far ends lie in it: (-2.5,-1000,0).N = 1500000 - 1500000 = 0.
  TJoint joint(5);
  JOVExportFrame j;
  double deviation = -1;
  ASSERT_EQ(Calc_Export_Joint_Frame(joint.members, 2, EXPORT_FRAME_ROLLED_AXES, &j, &deviation), 1);
  const double n_length = std::sqrt(600000.0 * 600000 + 1500.0 * 1500 + 2500.0 * 2500);
  Expect_Vector(j.origin, 102.5, 200, 300, "origin");
  Expect_Vector(j.y, -600000 / n_length, 1500 / n_length, 2500 / n_length, "y");
  EXPECT_NEAR(deviation, 2.5 * 600000 / n_length, 1e-9);
  EXPECT_NEAR(j.x[0] * j.y[0] + j.x[1] * j.y[1] + j.x[2] * j.y[2], 0, 1e-12);
  EXPECT_GT(j.z[2], 0);
}

TEST(ExportJointFrames, OneMemberLineOrNone) {
  // Along x at the origin, L = 10.  t = 0.8: start (-8,0,0), end (2,0,0); alone,
  // Q is the end because t > 0.5.  The end is the near end, so J.x and J.y
  // stay the member's; the Newell normal of the line is 0, too small to use.
  Object late(Member_Along(O, X, Y, Z, 0.8, 10));
  JOVExportObject* one[1] = {late.o};
  JOVExportFrame j;
  ASSERT_EQ(Calc_Export_Joint_Frame(one, 1, EXPORT_FRAME_AXES, &j, nullptr), 1);
  Expect_Vector(j.origin, 2, 0, 0, "origin at the end");
  Expect_Vector(j.x, 1, 0, 0, "x");
  Expect_Vector(j.z, 0, 0, 1, "z");
  // t = 0.2: start (-2,0,0) = Q is the near end: x and y negated, x points to Q;
  // z = (-1,0,0) x (0,-1,0) = (0,0,1)
  Object early(Member_Along(O, X, Y, Z, 0.2, 10));
  one[0] = early.o;
  ASSERT_EQ(Calc_Export_Joint_Frame(one, 1, EXPORT_FRAME_AXES, &j, nullptr), 1);
  Expect_Vector(j.origin, -2, 0, 0, "origin at the start");
  Expect_Vector(j.x, -1, 0, 0, "x");
  Expect_Vector(j.y, 0, -1, 0, "y");
  Expect_Vector(j.z, 0, 0, 1, "z");

  Object frame(Create_JOVExportObject(EXPORT_TYPE_FRAME, 1, 1, "F", 0, nullptr));
  JOVExportObject* none[2] = {frame.o, nullptr};
  double deviation = 5;
  ASSERT_EQ(Calc_Export_Joint_Frame(none, 2, EXPORT_FRAME_AXES, &j, &deviation), 1);
  EXPECT_EQ(std::memcmp(&j, &Identity_Export_Frame, sizeof j), 0);
  EXPECT_EQ(deviation, 0);
  EXPECT_EQ(Calc_Export_Joint_Frame(nullptr, 3, EXPORT_FRAME_AXES, &j, nullptr), 1);
  EXPECT_EQ(Calc_Export_Joint_Frame(none, 2, EXPORT_FRAME_AXES, nullptr, nullptr), 0);
}

TEST(ExportTransforms, LocalYAxesPointAwayFromTheJoint) {
  // Joint frame: the identity.  Member "out" along +z from (0,0,5) to (0,0,10)
  // (t = 0, L = 5); member "in" along -z from (0,0,10) to (0,0,5): its start
  // is farther from the origin (100 > 25), so v = (0,0,-1) is turned to
  // (0,0,1).  With flag 1 both local y axes are (0,0,1); the local z axis is
  // (0,0,1) x (1,0,0) = (0,1,0).
  const double low[3] = {0, 0, 5}, high[3] = {0, 0, 10};
  Object out(Member_Along(low, Z, Y, mX, 0, 5));
  Object in(Member_Along(high, mZ, Y, X, 0, 5));
  // along J.x: v = J.x, negated by flag 0; z = (-1,0,0) x (1,0,0) = 0.
  // R1 rows with F = identity, e = 1: (1,-1,0), (0,0,0), (0,0,0)
  Object along(Member_Along(O, X, Y, Z, 0, 5));
  Object frame(Create_JOVExportObject(EXPORT_TYPE_FRAME, 1, 1, "F", 0, nullptr));
  JOVExportObject* members[4] = {out.o, in.o, along.o, frame.o};
  const int flags[4] = {1, 1, 0, 1};
  JOVExportTransformList* list = nullptr;
  JOVExportFrame local[4];
  ASSERT_EQ(Calc_Export_Member_Transforms(nullptr, members, flags, 4, EXPORT_FRAME_AXES, &list,
                                          nullptr, local),
            1);
  Expect_Vector(local[0].y, 0, 0, 1, "out y");
  Expect_Vector(local[0].z, 0, 1, 0, "out z");
  Expect_Vector(local[1].y, 0, 0, 1, "in y");
  Expect_Vector(local[1].origin, 0, 0, 10, "in origin");
  Expect_Vector(local[2].y, -1, 0, 0, "along y");
  Expect_Vector(local[2].z, 0, 0, 0, "along z");
  Expect_Matrix(list->items[2].r1, {1, -1, 0, 0, 0, 0, 0, 0, 0}, "along R1");
  Expect_Vector(list->items[2].angles, 0, pi / 2, pi / 2, "along angles");
  Expect_Matrix(list->items[3].r1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "frame object: neutral");
  // "in": F rows (0,0,-1), (0,1,0), (1,0,0) in the local frame x (1,0,0),
  // y (0,0,1), z (0,1,0); e = 1 (d = 0): (0,-1,0), (0,0,1), (1,0,0).
  // Its axial force 10 (pointing to the joint) is -10 along local y.
  Expect_Matrix(list->items[1].r1, {0, -1, 0, 0, 0, 1, 1, 0, 0}, "in R1");
  double f[3];
  const double n[3] = {10, 0, 0};
  Transform_Force_Vector(&list->items[1], n, nullptr, f, nullptr);
  Expect_Vector(f, 0, -10, 0, "in force");

  // without flags every local y axis is negated once
  ASSERT_EQ(Calc_Export_Member_Transforms_Unflagged(nullptr, members, 2, EXPORT_FRAME_AXES, &list,
                                                    nullptr, local),
            1);
  EXPECT_EQ(list->count, 2);
  Expect_Vector(local[0].y, 0, 0, -1, "out y unflagged");
  Expect_Vector(local[1].y, 0, 0, -1, "in y unflagged");

  // against one frame for all: the member transform of each member line
  JOVExportObject* mixed[2] = {frame.o, out.o};
  ASSERT_EQ(Calc_Member_Transforms_In_Frame(&Identity_Export_Frame, mixed, nullptr, 2, &list), 1);
  Expect_Matrix(list->items[0].r1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "neutral");
  Expect_Matrix(list->items[1].r1, {0, 0, 1, 0, 1, 0, -1, 0, 0}, "out against identity");
  ASSERT_EQ(Calc_Export_Member_Transforms(nullptr, nullptr, nullptr, 1, 0, &list, nullptr,
                                          nullptr),
            1);
  Expect_Matrix(list->items[0].r1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "no objects");
  EXPECT_EQ(Calc_Export_Member_Transforms(nullptr, members, nullptr, 1, 0, nullptr, nullptr,
                                          nullptr),
            0);
  Free_JOVExportTransformList(&list);
}

TEST(ExportFrames, MembersProjectedToAPlane) {
  // placement x0 = 10, y0 = 20, angle 90 degrees: x' = cos*x - sin*z = (0,0,-1),
  // z' = sin*x + cos*z = (1,0,0).
  // member at (3,4,5): (10 + x'.(3,4,5), 20 + z'.(3,4,5)) = (10 - 5, 20 + 3) = (5, 23);
  //   its axis (1,0,0): a = 0, c = 1, atan2(-1, 0) = -pi/2
  // member at (0,0,0) with axis (r,0,r): a = -r, c = r, atan2(-r, -r) = -3pi/4
  JOVExportFrame members[2] = {{{3, 4, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                               {{0, 0, 0}, {r, 0, r}, {0, 1, 0}, {-r, 0, r}}};
  const double placement[3] = {10, 20, pi / 2};
  double results[6];
  JOVExportFrame plane;
  ASSERT_EQ(Project_Members_To_Plane(nullptr, placement, members, 2, results, &plane), 1);
  Expect_Vector(results, 5, 23, -pi / 2, "first");
  Expect_Vector(results + 3, 10, 20, -3 * pi / 4, "second");
  Expect_Vector(plane.x, 0, 0, -1, "x'");
  Expect_Vector(plane.y, 0, 1, 0, "y");
  Expect_Vector(plane.z, 1, 0, 0, "z'");
  plane.x[0] = 9;
  EXPECT_EQ(Project_Members_To_Plane(nullptr, placement, nullptr, 2, results, &plane), 0);
  EXPECT_EQ(std::memcmp(&plane, &Identity_Export_Frame, sizeof plane), 0);
}

TEST(ExportPairs, BraceAtFortyFiveDegreesToTheChord) {
  // Chord FA: origin (-500,0,0), axes x, y, z; t = 0.5, L = 1000.
  // Brace FB: axis (r,0,r), y (0,1,0), z (-r,0,r), origin 300 along its axis
  // from (200,0,0): (200+300r, 0, 300r); t = 0, L = 600.
  // n = FA.x x FB.x = (0,-r,0): frame 0's y = (0,-1,0), z = x x y = (r,0,-r).
  // c = FB.x.FA.x = r; w = z.FA.x = r; z.FB.o = r(200+300r) - 300r^2 = 200r,
  // z.FA.o = -500r: s = c(200r + 500r)/w = 700r; p = FB.x.FA.o + s = -500r + 700r = 200r.
  // FB.x.FB.o = 200r + 300; crossing = FB.o + (200r - 200r - 300) FB.x = (200,0,0).
  // g = 300 > 0 with t = 0: the brace is reversed: x (-r,0,-r), y (0,1,0), c = -r,
  // g = -300 (s stays 700r).
  // h = z.FA.o - z.FB.o = -500r - 200r = -700r < -1e-5*1000: plane side reversed:
  // y (0,-1,0), z (-r,0,r), w = -r, h = 700r.
  // values: g = -300, 0, s = 700r, h = 700r, y.(FA.o - crossing) = y.(-700,0,0) = 0,
  // w < 0: atan2(-c, -w) = atan2(r, r) = pi/4.
  // Frame 1: origin FA.o, x = -FA.x (w < 0), y = (0,-1,0), z = x x y = (0,0,1).
  const double chord_origin[3] = {-500, 0, 0};
  const double brace_origin[3] = {200 + 300 * r, 0, 300 * r};
  const double bx[3] = {r, 0, r}, bz[3] = {-r, 0, r};
  Object chord(Member_Along(chord_origin, X, Y, Z, 0.5, 1000));
  Object brace(Member_Along(brace_origin, bx, Y, bz, 0, 600));
  JOVExportMemberPair pair;
  ASSERT_EQ(Calc_Member_Pair_Geometry_Unflipped(chord.o, brace.o, &pair), 1);
  const JOVExportFrame& f0 = pair.frames[0];
  const JOVExportFrame& f1 = pair.frames[1];
  Expect_Vector(f0.origin, 200 + 300 * r, 0, 300 * r, "brace origin");
  Expect_Vector(f0.x, -r, 0, -r, "brace x");
  Expect_Vector(f0.y, 0, -1, 0, "brace y");
  Expect_Vector(f0.z, -r, 0, r, "brace z");
  Expect_Vector(f1.origin, -500, 0, 0, "chord origin");
  Expect_Vector(f1.x, -1, 0, 0, "chord x");
  Expect_Vector(f1.y, 0, -1, 0, "chord y");
  Expect_Vector(f1.z, 0, 0, 1, "chord z");
  Expect_Vector(pair.crossing, 200, 0, 0, "crossing");
  const double values[6] = {-300, 0, 700 * r, 700 * r, 0, pi / 4};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(pair.values[i], values[i], 1e-9) << i;

  // The brace against frame 0: F rows (r,0,r), (0,1,0), (-r,0,r); d = -1, e = -1:
  // rows -(-1, 0, 0), -(0, -1, 0), -(0, 0, 1) = diag(1, 1, -1)
  JOVExportMemberTransform t;
  ASSERT_EQ(Calc_Member_Transform_Of_Pair(&pair, brace.o, &t, 0), 1);
  Expect_Matrix(t.r1, {1, 0, 0, 0, 1, 0, 0, 0, -1}, "brace against its pair frame");

  // flipped: frame 0's y and z, frame 1's x and y, h and the fifth value turn
  ASSERT_EQ(Calc_Member_Pair_Geometry(chord.o, brace.o, &pair, 1), 1);
  Expect_Vector(f0.y, 0, 1, 0, "flipped brace y");
  Expect_Vector(f0.z, r, 0, -r, "flipped brace z");
  Expect_Vector(f1.x, 1, 0, 0, "flipped chord x");
  Expect_Vector(f1.y, 0, 1, 0, "flipped chord y");
  Expect_Vector(f1.z, 0, 0, 1, "chord z stays");
  EXPECT_NEAR(pair.values[3], -700 * r, 1e-9);
  EXPECT_NEAR(pair.values[5], pi / 4, 1e-12);

  Object frame(Create_JOVExportObject(EXPORT_TYPE_FRAME, 1, 1, "F", 0, nullptr));
  EXPECT_EQ(Calc_Member_Pair_Geometry(chord.o, frame.o, &pair, 0), 0);
  EXPECT_EQ(std::memcmp(&pair.frames[0], &Identity_Export_Frame, sizeof pair.frames[0]), 0);
  EXPECT_EQ(pair.values[0], 0);
}

}  // namespace jovexputil_test
