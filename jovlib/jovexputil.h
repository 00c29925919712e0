// Export geometry: the frames of member lines taken over from a frame
// program, the joint frame built from them, the transforms that turn a
// member's section forces into a frame local to the joint, direction angles
// and the geometry of a chord and brace pair.
//
// Missing inputs give identity frames, neutral transforms or zero vectors;
// only list allocation failures are reported.
#pragma once

#include "jovlib/jovexport.h"

// Origin, then the x, y and z axes: 12 doubles in this order.
struct JOVExportFrame {
  double origin[3];
  double x[3];
  double y[3];
  double z[3];
};

// R1 turns forces, R2 moments (both 3 x 3, row-major); the angles between
// the matching axes of the two frames, in radians.
struct JOVExportMemberTransform {
  double r1[9];
  double r2[9];
  double angles[3];
};

struct JOVExportTransformList {
  int count;
  int capacity;
  JOVExportMemberTransform* items;
};

// A chord and brace pair: frame 0 at the brace's reference point, its x
// axis along the brace; frame 1 at the chord's; the point where the brace
// axis meets the chord; six values of their relative position, the last the
// angle between the members in radians.
struct JOVExportMemberPair {
  JOVExportFrame frames[2];
  double crossing[3];
  double values[6];
};

// Modes of Get_Export_Object_Frame for member lines.
enum {
  EXPORT_FRAME_AXES = 0,         // the stored axes
  EXPORT_FRAME_ROLLED_AXES = 1,  // the stored axes turned by the roll angle
  EXPORT_FRAME_ROLL_ONLY = 2,    // the global axes turned by the roll angle
};

// Indexes of a member line's doubles.
enum {
  EXPORT_MEMBER_POINT = 1,   // 1 to 3
  EXPORT_MEMBER_AXES = 4,    // 4 to 12: x, y, z axis
  EXPORT_MEMBER_ROLL = 13,   // radians
  EXPORT_MEMBER_FACTOR = 14, // position of the reference point along the member
  EXPORT_MEMBER_LENGTH = 15,
};

extern const JOVExportFrame Identity_Export_Frame;

int Get_Export_Object_Frame(const JOVExportObject* object, JOVExportFrame* frame, int mode,
                            int transpose);
void Calc_Member_End_Points(const JOVExportFrame* frame, double start[3], double end[3],
                            double length, double factor);
int Calc_Member_Transform(const JOVExportFrame* frame, const JOVExportObject* object,
                          JOVExportMemberTransform* transform);
int Calc_Member_Transform_Of_Pair(const JOVExportMemberPair* pair, const JOVExportObject* object,
                                  JOVExportMemberTransform* transform, int which);
int Ensure_JOVExportTransformList(JOVExportTransformList** list, int n);
void Free_JOVExportTransformList(JOVExportTransformList** list);
// A null joint frame stands for the identity.
int Calc_Export_Member_Transforms(const JOVExportFrame* joint, JOVExportObject* const* objects,
                                  const int* flags, int n, int mode,
                                  JOVExportTransformList** list, JOVExportFrame* member_frames,
                                  JOVExportFrame* local_frames);
int Calc_Export_Member_Transforms_Unflagged(const JOVExportFrame* joint,
                                            JOVExportObject* const* objects, int n, int mode,
                                            JOVExportTransformList** list,
                                            JOVExportFrame* member_frames,
                                            JOVExportFrame* local_frames);
int Calc_Member_Transforms_In_Frame(const JOVExportFrame* frame, JOVExportObject* const* objects,
                                    const int* unused, int n, JOVExportTransformList** list);
// Force records are 6 doubles: force 1 to 3, moment 1 to 3.
int Transform_Export_Force_Vectors(const JOVExportTransformList* list, const double* in,
                                   double* out);
int Transform_Force_Vector(const JOVExportMemberTransform* transform, const double force_in[3],
                           const double moment_in[3], double force_out[3], double moment_out[3]);
int Calc_Export_Joint_Frame(JOVExportObject* const* objects, int n, int mode,
                            JOVExportFrame* joint, double* deviation);
double Calc_Direction_Angle_In_Frame(const JOVExportFrame* frame, const double direction[3]);
double Angle_Between_Directions(const double a[3], const double b[3]);
void Flip_Frame_YZ_Axes(JOVExportFrame* frame);
// placement: x0, y0 and an angle in radians; results: 3 doubles per member.
int Project_Members_To_Plane(const JOVExportFrame* frame, const double placement[3],
                             const JOVExportFrame* member_frames, int n, double* results,
                             JOVExportFrame* plane);
int Calc_Member_Pair_Geometry(const JOVExportObject* chord, const JOVExportObject* brace,
                              JOVExportMemberPair* pair, int flip);
int Calc_Member_Pair_Geometry_Unflipped(const JOVExportObject* chord,
                                        const JOVExportObject* brace, JOVExportMemberPair* pair);
