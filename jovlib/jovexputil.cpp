// Export geometry: member and joint frames, member transforms, force
// transforms, direction angles and chord-brace pairs.
#include "jovlib/jovexputil.h"

#include <cmath>
#include <cstring>

#include "itools/trackmem.h"

// Builds coordinate frames for member lines and frame objects from their parameter doubles, then
// derives from them the geometry an export needs. Get_Export_Object_Frame and Member_Ends are the
// common source: the later routines read member frames through them in transposed form, with end
// points placed by length and reference factor. Calc_Export_Joint_Frame fits a frame to members
// meeting at a joint. Calc_Export_Member_Transforms compares each member's frame with a frame
// local to the joint and keeps the resulting rotation matrices in a growable list, which
// Transform_Export_Force_Vectors then applies to six-double force records. The remaining routines
// measure direction angles, project members into a turned plane and place a chord against a brace.
const JOVExportFrame Identity_Export_Frame = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Roll angles no larger than this in magnitude count as no roll, so the axes stay exactly as
// stored or global.
static const double ROLL_TOLERANCE = 1e-10;

/* ---- vectors ---- */

static double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

static void Cross(const double a[3], const double b[3], double out[3]) {
  const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
  std::memcpy(out, c, sizeof c);
}

static void Negate(double v[3]) {
  for (int k = 0; k < 3; ++k) v[k] = -v[k];
}

static void Copy(double to[3], const double from[3]) { std::memcpy(to, from, 3 * sizeof(double)); }

static double Distance2(const double a[3], const double b[3]) {
  double s = 0;
  for (int k = 0; k < 3; ++k) s += (a[k] - b[k]) * (a[k] - b[k]);
  return s;
}

// Scales v to length 1; answers its former length.
static double Normalise(double v[3]) {
  // A zero vector is left as it is and answers 0.
  const double length = std::sqrt(Dot(v, v));
  if (length > 0)
    for (int k = 0; k < 3; ++k) v[k] /= length;
  return length;
}

// The angle of a cosine, the cosine clamped to [-1, 1] first.
static double Angle_Of_Cosine(double v) {
  // Rounding can push a dot product of unit vectors just past ±1, and then sqrt(1 - v*v) would be
  // NaN. atan2 gives 0 to π; for example v = 0 gives π/2.
  if (v > 1) v = 1;
  if (v < -1) v = -1;
  return std::atan2(std::sqrt(1 - v * v), v);
}

// Index 0, 1 and 2 pick x, y and z; any other index also gives z.
static double* Axis(JOVExportFrame* f, int k) { return k == 0 ? f->x : k == 1 ? f->y : f->z; }
static const double* Axis(const JOVExportFrame* f, int k) {
  return k == 0 ? f->x : k == 1 ? f->y : f->z;
}

/* ---- frames of objects ---- */

static double Member_Double(const JOVExportObject* object, int index) {
  return Get_JOVParam_Double(&object->parameters, index);
}

int Get_Export_Object_Frame(const JOVExportObject* object, JOVExportFrame* frame, int mode,
                            int transpose) {
  // The frame is reset to the identity before anything else, so an early return or an unknown
  // object type leaves the identity.
  if (!frame) return 0;
  *frame = Identity_Export_Frame;
  if (!object) return 0;
  // A member line's origin is its reference point, the doubles at indexes 1 to 3.
  if (object->header.type == EXPORT_TYPE_MEMBER_LINE) {
    for (int k = 0; k < 3; ++k) frame->origin[k] = Member_Double(object, EXPORT_MEMBER_POINT + k);
    const double roll = Member_Double(object, EXPORT_MEMBER_ROLL);
    const bool rolled = std::fabs(roll) > ROLL_TOLERANCE;
    const double c = std::cos(roll), s = std::sin(roll);
    // Roll-only mode ignores the stored axes. x stays global x, and y and z are global y and z
    // turned about x by the roll; for example a roll of π/2 gives y = (0,0,1) and z = (0,-1,0).
    if (mode == EXPORT_FRAME_ROLL_ONLY) {
      if (rolled) {
        const double y[3] = {0, c, s}, z[3] = {0, -s, c};
        Copy(frame->y, y);
        Copy(frame->z, z);
      }
    } else {
      // Any mode other than roll-only reads the nine stored axis doubles, three per axis, x first.
      for (int a = 0; a < 3; ++a) {
        double* axis = Axis(frame, a);
        for (int k = 0; k < 3; ++k) axis[k] = Member_Double(object, EXPORT_MEMBER_AXES + 3 * a + k);
        // Rolled mode turns the second and third components of each stored axis by the roll, which
        // rotates each axis about the global x direction; the plain axes mode keeps them as
        // stored.
        if (mode == EXPORT_FRAME_ROLLED_AXES && rolled) {
          const double b = axis[1], d = axis[2];
          axis[1] = c * b - s * d;
          axis[2] = s * b + c * d;
        }
      }
    }
  } else if (object->header.type == EXPORT_TYPE_FRAME) {
    // A frame object stores its 12 doubles in the struct's own order, so they are copied as one
    // block; doubles missing from the list read as 0.
    double values[12];
    for (int i = 0; i < 12; ++i) values[i] = Get_JOVParam_Double(&object->parameters, i);
    std::memcpy(frame, values, sizeof values);
  }
  // Transposing swaps the 3 × 3 axis block across its diagonal and leaves the origin alone, so x
  // afterwards is (old x[0], old y[0], old z[0]).
  if (transpose) {
    for (int r = 0; r < 3; ++r)
      for (int c = r + 1; c < 3; ++c) {
        const double t = Axis(frame, r)[c];
        Axis(frame, r)[c] = Axis(frame, c)[r];
        Axis(frame, c)[r] = t;
      }
  }
  // Any object type answers 1, even one that kept the identity.
  return 1;
}

void Calc_Member_End_Points(const JOVExportFrame* frame, double start[3], double end[3],
                            double length, double factor) {
  // The origin lies factor × length from the start along x: factor 0 puts it at the start and 1 at
  // the end. For example, origin (0,0,0), x (1,0,0), length 4 and factor 0.5 give start (-2,0,0)
  // and end (2,0,0).
  for (int k = 0; k < 3; ++k) {
    start[k] = frame->origin[k] - factor * length * frame->x[k];
    end[k] = start[k] + length * frame->x[k];
  }
}

// A member line's frame with the given mode, transposed, and its end points;
// answers its length.
static double Member_Ends(const JOVExportObject* object, int mode, JOVExportFrame* frame,
                          double start[3], double end[3]) {
  // Callers in this file take member frames through here or with transpose 1, so they all compare
  // axes in the same transposed form.
  Get_Export_Object_Frame(object, frame, mode, 1);
  const double length = Member_Double(object, EXPORT_MEMBER_LENGTH);
  Calc_Member_End_Points(frame, start, end, length, Member_Double(object, EXPORT_MEMBER_FACTOR));
  return length;
}

static bool Is_Member_Line(const JOVExportObject* object) {
  return object && object->header.type == EXPORT_TYPE_MEMBER_LINE;
}

/* ---- member transforms ---- */

static void Set_Neutral(JOVExportMemberTransform* t) {
  // The neutral transform is all zero except the identity matrices: indexes 0, 4 and 8 are the
  // diagonal of a row-major 3 × 3.
  std::memset(t, 0, sizeof *t);
  for (int k = 0; k < 3; ++k) t->r1[4 * k] = t->r2[4 * k] = 1;
}

int Calc_Member_Transform(const JOVExportFrame* frame, const JOVExportObject* object,
                          JOVExportMemberTransform* transform) {
  if (!transform) return 0;
  // The transform is made neutral before the checks, so a null frame or an object that is not a
  // member line leaves the identity and answers 0.
  Set_Neutral(transform);
  if (!frame || !Is_Member_Line(object)) return 0;
  JOVExportFrame f;
  Get_Export_Object_Frame(object, &f, EXPORT_FRAME_AXES, 1);
  // e is -1 when the member's x axis points against the frame's x (a negative dot product), and
  // then every matrix entry is negated.
  const double e = Dot(frame->x, f.x) < 0 ? -1 : 1;
  // Entry (row, col) is the cosine between member axis row and frame axis col. R1 therefore maps
  // frame components to member components, and its transpose maps member components back into the
  // frame.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      transform->r1[3 * row + col] = e * Dot(Axis(frame, col), Axis(&f, row));
  // Moments use the same rotation, so R2 is a plain copy.
  std::memcpy(transform->r2, transform->r1, sizeof transform->r1);
  // The angles compare each pair of matching axes directly and ignore e, so they lie between 0 and
  // π.
  for (int k = 0; k < 3; ++k) transform->angles[k] = Angle_Of_Cosine(Dot(Axis(frame, k), Axis(&f, k)));
  return 1;
}

int Calc_Member_Transform_Of_Pair(const JOVExportMemberPair* pair, const JOVExportObject* object,
                                  JOVExportMemberTransform* transform, int which) {
  if (!pair) {
    if (transform) Set_Neutral(transform);
    return 0;
  }
  // which = 1 takes frames[1], at the chord; every other value takes frames[0], at the brace.
  return Calc_Member_Transform(&pair->frames[which == 1 ? 1 : 0], object, transform);
}

/* ---- transform lists ---- */

int Ensure_JOVExportTransformList(JOVExportTransformList** list, int n) {
  if (!list) return 0;
  // A negative size is treated as 0.
  if (n < 0) n = 0;
  // A missing list header is allocated zeroed, so count, capacity and items start empty.
  if (!*list) {
    *list = static_cast<JOVExportTransformList*>(
        Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(JOVExportTransformList)));
    if (!*list) return 0;
  }
  JOVExportTransformList* l = *list;
  // Capacity only grows; shrinking keeps the block and lowers count. A failed reallocation leaves
  // the old items and counts untouched and answers 0.
  if (l->capacity < n) {
    auto* items = static_cast<JOVExportMemberTransform*>(Tracked_Realloc(
        __FILE__, __LINE__, "null", l->items, sizeof(JOVExportMemberTransform) * size_t(n)));
    if (!items) return 0;
    l->items = items;
    l->capacity = n;
  }
  // Only entries beyond the previous count are made neutral; existing entries keep their values.
  for (int i = l->count; i < n; ++i) Set_Neutral(&l->items[i]);
  l->count = n;
  return 1;
}

void Free_JOVExportTransformList(JOVExportTransformList** list) {
  if (!list || !*list) return;
  // The items are freed before the header, and the caller's pointer is nulled, so a second call
  // does nothing.
  Tracked_Free(__FILE__, __LINE__, "null", (*list)->items);
  Tracked_Free(__FILE__, __LINE__, "null", *list);
  *list = nullptr;
}

int Calc_Export_Member_Transforms(const JOVExportFrame* joint, JOVExportObject* const* objects,
                                  const int* flags, int n, int mode,
                                  JOVExportTransformList** list, JOVExportFrame* member_frames,
                                  JOVExportFrame* local_frames) {
  // The list is sized to n first; on failure nothing else is touched.
  if (!Ensure_JOVExportTransformList(list, n)) return 0;
  const JOVExportFrame* j = joint ? joint : &Identity_Export_Frame;
  for (int i = 0; i < n; ++i) {
    JOVExportMemberTransform* transform = &(*list)->items[i];
    // Every entry is reset first, so an object that is not a member line leaves a neutral
    // transform and identity output frames.
    Set_Neutral(transform);
    if (member_frames) member_frames[i] = Identity_Export_Frame;
    if (local_frames) local_frames[i] = Identity_Export_Frame;
    const JOVExportObject* object = objects ? objects[i] : nullptr;
    if (!Is_Member_Line(object)) continue;

    // The local frame starts as the joint frame. It then takes the member's origin and new y and z
    // axes, and keeps the joint's x axis.
    JOVExportFrame m, local = *j;
    double start[3], end[3];
    Member_Ends(object, mode, &m, start, end);
    if (member_frames) member_frames[i] = m;
    Copy(local.origin, m.origin);

    // The local y axis: the member's direction across the joint's x axis,
    // pointing from the member's end nearer the joint origin to the other.
    double v[3];
    const double along = Dot(m.x, j->x);
    // Removing the part along the joint's x axis leaves the component across it. For example, m.x
    // (1,1,0) with joint x (1,0,0) leaves (0,1,0).
    for (int k = 0; k < 3; ++k) v[k] = m.x[k] - along * j->x[k];
    if (Dot(v, v) > 0) {
      Normalise(v);
      // m.x runs from start to end, so when the start is farther from the joint origin, v is
      // reversed to run outwards from the nearer end.
      if (Distance2(start, j->origin) > Distance2(end, j->origin)) Negate(v);
    } else {
      // A member parallel to the joint's x axis has no across component, and v falls back to the
      // joint's x.
      Copy(v, j->x);
    }
    // A zero flag, or no flags array at all, reverses v so that y points back towards the joint.
    if ((flags ? flags[i] : 0) == 0) Negate(v);
    Copy(local.x, j->x);
    Copy(local.y, v);
    // z is v crossed with the joint's x; for a unit v across x it is a unit vector perpendicular
    // to both.
    Cross(v, j->x, local.z);

    // The answer is not checked because the object is already known to be a member line.
    Calc_Member_Transform(&local, object, transform);
    if (local_frames) local_frames[i] = local;
  }
  return 1;
}

int Calc_Export_Member_Transforms_Unflagged(const JOVExportFrame* joint,
                                            JOVExportObject* const* objects, int n, int mode,
                                            JOVExportTransformList** list,
                                            JOVExportFrame* member_frames,
                                            JOVExportFrame* local_frames) {
  // Without flags every member counts as flag 0, so each local y axis is reversed.
  return Calc_Export_Member_Transforms(joint, objects, nullptr, n, mode, list, member_frames,
                                       local_frames);
}

int Calc_Member_Transforms_In_Frame(const JOVExportFrame* frame, JOVExportObject* const* objects,
                                    const int*, int n, JOVExportTransformList** list) {
  if (!Ensure_JOVExportTransformList(list, n)) return 0;
  // Every member is compared with the same frame. Flags are ignored, and null or non-member
  // objects leave neutral entries.
  for (int i = 0; i < n; ++i)
    Calc_Member_Transform(frame, objects ? objects[i] : nullptr, &(*list)->items[i]);
  return 1;
}

/* ---- force transforms ---- */

// out = R transposed times in; zero without an input.
static void Apply_Transposed(const double r[9], const double in[3], double out[3]) {
  // A null output is skipped. The result is built in a local, so in and out may share storage.
  if (!out) return;
  double result[3] = {0, 0, 0};
  // result[col] sums column col of R times in, so R transposed is applied and member-axis
  // components turn into the reference frame's components.
  if (in)
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) result[col] += r[3 * row + col] * in[row];
  Copy(out, result);
}

int Transform_Force_Vector(const JOVExportMemberTransform* transform, const double force_in[3],
                           const double moment_in[3], double force_out[3], double moment_out[3]) {
  if (!transform) return 0;
  // Forces go through R1 and moments through R2; a null input gives a zero output for that half.
  Apply_Transposed(transform->r1, force_in, force_out);
  Apply_Transposed(transform->r2, moment_in, moment_out);
  return 1;
}

int Transform_Export_Force_Vectors(const JOVExportTransformList* list, const double* in,
                                   double* out) {
  if (!list) return 0;
  // Record i occupies in[6i] to in[6i+5] and the same range of out, so both arrays must hold 6 ×
  // count doubles. A null out writes nothing but still answers 1.
  for (int i = 0; out && i < list->count; ++i)
    Transform_Force_Vector(&list->items[i], in ? in + 6 * i : nullptr,
                           in ? in + 6 * i + 3 : nullptr, out + 6 * i, out + 6 * i + 3);
  return 1;
}

/* ---- the joint frame ---- */

// Adds the polygon edge from a to b to the normal n (Newell's rule).
static void Add_Newell_Edge(const double a[3], const double b[3], double n[3]) {
  // Summed over a closed loop, these terms give a normal whose length is twice the polygon's area,
  // and the normal stays usable for a slightly non-planar loop.
  n[0] += (a[1] - b[1]) * (a[2] + b[2]);
  n[1] += (a[2] - b[2]) * (a[0] + b[0]);
  n[2] += (a[0] - b[0]) * (a[1] + b[1]);
}

// The common point of the members: the end of the first member line that
// the second one touches (or, alone, the end its reference point is nearer).
static void Common_Point(JOVExportObject* const* objects, int n, int mode, int first,
                         double q[3]) {
  JOVExportFrame f;
  double a1[3], a2[3];
  // Only the end points are used here; the frame is scratch.
  Member_Ends(objects[first], mode, &f, a1, a2);
  // The second member is the next member line after the first; other objects are skipped.
  int second = first + 1;
  while (second < n && !Is_Member_Line(objects[second])) ++second;
  if (second < n) {
    double b1[3], b2[3];
    Member_Ends(objects[second], mode, &f, b1, b2);
    // d is how near the second member comes to a1. If either of its ends is strictly nearer a2 the
    // joint is at a2, otherwise at a1, so ties keep a1. For example, a1 (0,0,0), a2 (5,0,0) and
    // ends (5,0,1) and (5,3,0) give d = 26 and a distance of 1 to a2, so q = a2.
    const double d = std::fmin(Distance2(b1, a1), Distance2(b2, a1));
    Copy(q, Distance2(b1, a2) < d || Distance2(b2, a2) < d ? a2 : a1);
  } else {
    // A factor above 0.5 puts the reference point past the middle, towards the end.
    Copy(q, Member_Double(objects[first], EXPORT_MEMBER_FACTOR) > 0.5 ? a2 : a1);
  }
}

int Calc_Export_Joint_Frame(JOVExportObject* const* objects, int n, int mode,
                            JOVExportFrame* joint, double* deviation) {
  // No objects or no member lines still answer 1, with the identity frame and a zero deviation.
  if (!joint) return 0;
  *joint = Identity_Export_Frame;
  if (deviation) *deviation = 0;
  if (!objects || n < 1) return 1;
  int first = 0;
  while (first < n && !Is_Member_Line(objects[first])) ++first;
  if (first == n) return 1;

  double q[3];
  // q decides for each member which of its ends is near the joint.
  Common_Point(objects, n, mode, first, q);

  double length2_sum = 0, near_sum[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
  double previous_far[3], first_far[3];
  bool have_previous = false;
  for (int i = 0; i < n; ++i) {
    if (!Is_Member_Line(objects[i])) continue;
    JOVExportFrame m;
    double p1[3], p2[3];
    const double length = Member_Ends(objects[i], mode, &m, p1, p2);
    // The summed squared lengths set the scale for the flatness test below.
    length2_sum += length * length;
    // A tie counts p2 as the near end.
    const bool p1_near = Distance2(p1, q) < Distance2(p2, q);
    const double* near = p1_near ? p1 : p2;
    const double* far = p1_near ? p2 : p1;
    for (int k = 0; k < 3; ++k) near_sum[k] += near[k];
    if (i == 0) {  // the x axis along member 0, towards the common point
      Copy(joint->x, m.x);
      Copy(joint->y, m.y);
      // m.x runs from p1 to p2. When p1 is near, x is reversed so that it points from the far end
      // to the common point.
      if (p1_near) {
        Negate(joint->x);
        Negate(joint->y);
      }
    }
    // The far ends, in object order, are the loop's vertices. Consecutive ones add an edge, and
    // the first is kept to close the loop.
    if (have_previous)
      Add_Newell_Edge(previous_far, far, normal);
    else
      Copy(first_far, far);
    Copy(previous_far, far);
    have_previous = true;
    // At the last index the loop is closed through the average of the near ends, which also
    // becomes the joint origin.
    if (i == n - 1) {
      double average[3];
      for (int k = 0; k < 3; ++k) average[k] = near_sum[k] / n;
      Add_Newell_Edge(far, average, normal);
      Add_Newell_Edge(average, first_far, normal);
      Copy(joint->origin, average);
    }
  }

  // The normal counts only when its squared size exceeds 1e-6 of the summed squared lengths, a
  // test that does not depend on scale; for example, three unit members need more than 3e-6.
  // Otherwise y stays as set from the member.
  if (Dot(normal, normal) > 1e-6 * length2_sum) {
    // y becomes the unit normal of the loop, and x is made perpendicular to it by removing its
    // part along y.
    Copy(joint->y, normal);
    Normalise(joint->y);
    const double along = Dot(joint->x, joint->y);
    for (int k = 0; k < 3; ++k) joint->x[k] -= along * joint->y[k];
    // A remainder at rounding level would give an x axis along y.
    if (Normalise(joint->x) < 1e-9) {
      const double* ny = joint->y;
      // For a y with no x component, (0, y2, -y1) is perpendicular to it and already of unit
      // length. Otherwise (y1, -y0, 0)/r is a horizontal unit vector perpendicular to y, with r >
      // 0 because y0 is not zero.
      if (ny[0] == 0) {
        const double x[3] = {0, ny[2], -ny[1]};
        Copy(joint->x, x);
      } else {
        const double r = std::sqrt(ny[0] * ny[0] + ny[1] * ny[1]);
        const double x[3] = {ny[1] / r, -ny[0] / r, 0};
        Copy(joint->x, x);
      }
    }
  }
  // If z points downwards, y and z are both reversed. This is a half turn about x, so the frame
  // keeps its handedness and z points upwards.
  Cross(joint->x, joint->y, joint->z);
  if (joint->z[2] < 0) {
    Negate(joint->y);
    Negate(joint->z);
  }

  // The deviation is the largest distance of any member end from the joint's x–z plane, measured
  // along y.
  if (deviation) {
    double largest = 0;
    for (int i = 0; i < n; ++i) {
      if (!Is_Member_Line(objects[i])) continue;
      JOVExportFrame m;
      double ends[2][3];
      Member_Ends(objects[i], mode, &m, ends[0], ends[1]);
      for (const double* p : ends) {
        double rel[3];
        for (int k = 0; k < 3; ++k) rel[k] = p[k] - joint->origin[k];
        largest = std::fmax(largest, std::fabs(Dot(rel, joint->y)));
      }
    }
    *deviation = largest;
  }
  return 1;
}

/* ---- angles ---- */

double Calc_Direction_Angle_In_Frame(const JOVExportFrame* frame, const double direction[3]) {
  static const double x_axis[3] = {1, 0, 0};
  if (!frame) frame = &Identity_Export_Frame;
  if (!direction) direction = x_axis;
  // Only the components in the frame's x–z plane count. The angle runs from x, with positive
  // values towards -z; for example, a direction along the frame's z gives -π/2. A direction with
  // no x or z component answers 0.
  const double a = Dot(direction, frame->x), c = Dot(direction, frame->z);
  if (a == 0 && c == 0) return 0;
  return std::atan2(-c, a);
}

// For unit directions the root is sqrt(1 - (a.b)^2); scaled by the lengths
// the same angle comes out for directions of any length.
double Angle_Between_Directions(const double a[3], const double b[3]) {
  static const double x_axis[3] = {1, 0, 0};
  if (!a) a = x_axis;
  if (!b) b = x_axis;
  const double d = Dot(a, b);
  // fmax keeps rounding from putting a negative number under the root. For example, a (1,0,0) and
  // b (0,2,0) give d = 0, r = 2 and an angle of π/2.
  const double r = std::sqrt(std::fmax(0, Dot(a, a) * Dot(b, b) - d * d));
  // A zero-length direction answers 0.
  if (d == 0 && r == 0) return 0;
  return std::atan2(r, d);
}

void Flip_Frame_YZ_Axes(JOVExportFrame* frame) {
  if (!frame) return;
  // Reversing y and z is a half turn about x, so the frame keeps its handedness.
  Negate(frame->y);
  Negate(frame->z);
}

int Project_Members_To_Plane(const JOVExportFrame* frame, const double placement[3],
                             const JOVExportFrame* member_frames, int n, double* results,
                             JOVExportFrame* plane) {
  // Without member frames, the plane is set to the identity and 0 is answered.
  if (!member_frames) {
    if (plane) *plane = Identity_Export_Frame;
    return 0;
  }
  JOVExportFrame p = frame ? *frame : Identity_Export_Frame;
  // A null placement means no offset and no turn.
  const double x0 = placement ? placement[0] : 0, y0 = placement ? placement[1] : 0;
  const double angle = placement ? placement[2] : 0;
  const double c = std::cos(angle), s = std::sin(angle);
  // The plane's x and z axes are turned by the placement angle about its y axis.
  for (int k = 0; k < 3; ++k) {
    const double x = p.x[k], z = p.z[k];
    p.x[k] = c * x - s * z;
    p.z[k] = s * x + c * z;
  }
  for (int i = 0; results && i < n; ++i) {
    double rel[3];
    for (int k = 0; k < 3; ++k) rel[k] = member_frames[i].origin[k] - p.origin[k];
    // Each member's origin is measured from the plane's origin along the turned x and z axes, then
    // shifted by x0 and y0. The third result is the angle of the member's x axis in the turned
    // plane. For example, angle 0, placement (10,5,0) and an origin 2 along x give 12 and 5.
    results[3 * i] = x0 + Dot(p.x, rel);
    results[3 * i + 1] = y0 + Dot(p.z, rel);
    results[3 * i + 2] = Calc_Direction_Angle_In_Frame(&p, member_frames[i].x);
  }
  if (plane) *plane = p;
  return 1;
}

/* ---- chord and brace ---- */

int Calc_Member_Pair_Geometry(const JOVExportObject* chord, const JOVExportObject* brace,
                              JOVExportMemberPair* pair, int flip) {
  // The pair is reset first, so a failure leaves identity frames and zero values.
  if (!pair) return 0;
  pair->frames[0] = pair->frames[1] = Identity_Export_Frame;
  std::memset(pair->crossing, 0, sizeof pair->crossing);
  std::memset(pair->values, 0, sizeof pair->values);
  if (!Is_Member_Line(chord) || !Is_Member_Line(brace)) return 0;

  JOVExportFrame fa, fb;
  Get_Export_Object_Frame(chord, &fa, EXPORT_FRAME_AXES, 1);
  Get_Export_Object_Frame(brace, &fb, EXPORT_FRAME_AXES, 1);
  const double ta = Member_Double(chord, EXPORT_MEMBER_FACTOR);
  const double la = Member_Double(chord, EXPORT_MEMBER_LENGTH);
  const double tb = Member_Double(brace, EXPORT_MEMBER_FACTOR);
  const double lb = Member_Double(brace, EXPORT_MEMBER_LENGTH);

  JOVExportFrame& f1 = pair->frames[0];
  JOVExportFrame& f2 = pair->frames[1];
  Copy(f2.origin, fa.origin);
  Copy(f1.origin, fb.origin);
  Copy(f1.x, fb.x);
  double normal[3];
  // y is normal to the plane of the two member axes. When the squared cross product is under
  // 1e-10, the axes count as parallel and the brace's own y is used.
  Cross(fa.x, fb.x, normal);
  if (Dot(normal, normal) < 1e-10) {
    Copy(f1.y, fb.y);
  } else {
    Copy(f1.y, normal);
    Normalise(f1.y);
  }
  Cross(f1.x, f1.y, f1.z);

  // c is the cosine between brace and chord, and w is the chord axis's component along f1.z. p
  // starts as the chord origin's position along the brace axis.
  double c = Dot(fb.x, fa.x), w = Dot(f1.z, fa.x);
  double s = 0, p = Dot(fb.x, fa.origin);
  // Seen along y, the chord line meets the brace line t = (z·brace origin − z·chord origin)/w
  // along the chord, and that moves p by c·t, which s holds. When |w| is under 1e-5 the chord runs
  // nearly along the brace, and the plain projection is kept.
  if (std::fabs(w) >= 1e-5) {
    s = c * (Dot(f1.z, fb.origin) - Dot(f1.z, fa.origin)) / w;
    p += s;
  }
  // crossing is the point on the brace axis at position p.
  const double along = p - Dot(fb.x, fb.origin);
  for (int k = 0; k < 3; ++k) pair->crossing[k] = fb.origin[k] + along * fb.x[k];

  // g is how far the brace reference point lies past the crossing along the brace.
  double g = Dot(fb.x, fb.origin) - p;
  if (g > -1e-5 * lb && (tb < 1e-5 || g > 1e-5 * lb)) {  // the brace points away from the chord
    // Reversing x and y turns f1 half about z, and g and c change sign with x. Near the crossing,
    // a brace factor under 1e-5 also causes the flip. Afterwards g is at most 1e-5 × the brace
    // length.
    Negate(f1.x);
    Negate(f1.y);
    c = -c;
    g = -g;
  } else {
    // In both branches s ends as the chord origin's offset from the crossing along f1.x.
    s = Dot(fb.x, fa.origin) - p;
  }

  // h is the chord origin's offset from the brace axis along f1.z. When h is clearly negative, or
  // near zero with a chord factor above 0.99999, y and z are reversed, so h ends no lower than
  // -1e-5 × the chord length.
  double h = Dot(f1.z, fa.origin) - Dot(f1.z, fb.origin);
  if (h < 1e-5 * la && (h < -1e-5 * la || ta > 0.99999)) {
    Negate(f1.y);
    Negate(f1.z);
    w = -w;
    h = -h;
  }

  double offset[3];
  for (int k = 0; k < 3; ++k) offset[k] = fa.origin[k] - pair->crossing[k];
  // values[0] to values[4] are offsets: g and s along f1.x, a fixed 0, h along f1.z, and the chord
  // origin's offset from the crossing along f1.y.
  pair->values[0] = g;
  pair->values[1] = 0;
  pair->values[2] = s;
  pair->values[3] = h;
  pair->values[4] = Dot(f1.y, offset);
  // This is atan2(c, w) with the chord direction taken so that w is not negative, which gives -π/2
  // to π/2. A chord along f1.z gives 0, and one along f1.x gives π/2.
  pair->values[5] = w < 0 ? std::atan2(-c, -w) : std::atan2(c, w);

  // f2's x is the chord axis turned the same way, so its component along f1.z is not negative; f2
  // shares f1's y.
  Copy(f2.x, fa.x);
  if (w < 0) Negate(f2.x);
  Copy(f2.y, f1.y);
  Cross(f2.x, f2.y, f2.z);

  // The flip turns f1 half about its x axis and f2 half about its z axis, so h and the offset
  // along y change sign.
  if (flip) {
    Negate(f1.y);
    Negate(f1.z);
    Negate(f2.x);
    Negate(f2.y);
    pair->values[3] = -pair->values[3];
    pair->values[4] = -pair->values[4];
  }
  return 1;
}

int Calc_Member_Pair_Geometry_Unflipped(const JOVExportObject* chord,
                                        const JOVExportObject* brace, JOVExportMemberPair* pair) {
  return Calc_Member_Pair_Geometry(chord, brace, pair, 0);
}
