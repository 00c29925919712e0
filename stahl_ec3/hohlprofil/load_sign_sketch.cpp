// The sign-convention sketch of a plane T, Y or X joint, drawn from the
// joint: a symbol drawing shows its brace upright whatever the joint's
// angle, and an X joint's second brace with a force N2 the joint does not
// have.  The sketch keeps the symbol drawings' measures (cm on paper, y
// upwards): the chord band 0.25 high across 0.3 to 3.2, members 0.2 wide,
// force arrows 0.3 long (0.25 at the chord's ends), labels 0.16 high, a
// brace 1.1 long in a T joint's sketch and 0.8 in an X joint's.
#include "stahl_ec3/hohlprofil/load_sign_sketch.h"

#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

static const double Width = 3.5;
static const double Chord_Left = 0.3, Chord_Right = 3.2, Chord_Half = 0.125;
static const double Brace_Half = 0.1;
static const double Arrow_Length = 0.3, Chord_Arrow_Length = 0.25, Head_Length = 0.09, Head_Half = 0.043;
static const double Label_Ahead = 0.15, Label_Aside = 0.18;  // from the arrow's tip

struct Vec {
  double x, y;
};

static Vec Add(Vec a, Vec b, double k = 1.0) { return {a.x + k * b.x, a.y + k * b.y}; }

static void Line(OLIFile* f, Vec a, Vec b) { std::fprintf(f, " 1  %.3f %.3f %.3f %.3f\n", a.x, a.y, b.x, b.y); }

// The force arrow from `from` along the unit vector u, its head at the tip.
static void Arrow(OLIFile* f, Vec from, Vec u, double length) {
  const Vec tip = Add(from, u, length), n = {-u.y, u.x};
  Line(f, from, tip);
  Line(f, tip, Add(Add(tip, u, -Head_Length), n, Head_Half));
  Line(f, tip, Add(Add(tip, u, -Head_Length), n, -Head_Half));
}

static void Label(OLIFile* f, Vec at, const char* text) {
  std::fprintf(f, " 9 %.3f %.3f %.3f %.3f 210 \xAE%s\xAF\n", at.x, at.y, at.x, at.y, text);
}

static void Axis_Style(OLIFile* f) { std::fprintf(f, " 6 0.010\n 38 4 0.2 0.04 0.02 0.04 0\n"); }
static void Solid(OLIFile* f) { std::fprintf(f, " 38 0 0\n"); }

// A brace standing on the chord face at foot along the unit vector u (away
// from the chord), length long up to its force arrow, with its axis and
// the label on the side n of the arrow.  Its sides, 0.1 either side of the
// axis, start on the face (0.1/sin θ from the foot) and end square to the
// axis.
static void Brace(OLIFile* f, Vec foot, Vec u, double length, Vec n, const char* label) {
  const Vec top = Add(foot, u, length), m = {u.y, -u.x};
  std::fprintf(f, " 6 0.030\n");
  for (const double s : {-1.0, 1.0})
    Line(f, {foot.x + s * Brace_Half / u.y, foot.y}, Add(top, m, s * Brace_Half));
  Axis_Style(f);
  Line(f, foot, top);
  Solid(f);
  std::fprintf(f, " 6 0.015\n");
  Arrow(f, top, u, Arrow_Length);
  Label(f, Add(Add(top, u, Arrow_Length + Label_Ahead), n, Label_Aside), label);
}

bool Has_Drawn_Load_Sign_Sketch(const JointGeometryRecord* g) {
  return g && !g->spatial && (g->jointType == JOINT_TY || g->jointType == JOINT_X);
}

void Write_Load_Sign_Sketch(OLIFile* f, const JointGeometryRecord* g) {
  if (!f || !Has_Drawn_Load_Sign_Sketch(g)) return;
  const bool x_joint = g->jointType == JOINT_X;
  // An X joint's chord lies in the middle of its sketch, with shorter
  // braces; a T joint's low, with a longer brace.
  const double height = x_joint ? 3.0 : 2.5, axis = x_joint ? 1.5 : 0.6, middle = Width / 2;
  const double length = x_joint ? 0.8 : 1.1;
  // Brace 1 at the angle the proof computes with, which its data check
  // raises to 15° (an angle of 1e-300° drawn as given put coordinates of
  // hundreds of digits, or of infinity, into the print list) and lowers to
  // 90°; one that the check refuses stands upright.
  double theta = Get_Checked_Brace_Angle(g, 0);
  if (!(theta > 0.0 && theta < 180.0)) theta = 90.0;
  const double rad = theta * M_PI / 180.0, sn = std::sin(rad), cs = std::cos(rad);

  std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %lf 0 %lf\n", Width, height);
  std::fprintf(f, " 13 0.16\n 50 0 0 0\n");
  // The chord: its faces, its axis and the forces at both ends.
  std::fprintf(f, " 6 0.030\n");
  Line(f, {Chord_Left, axis + Chord_Half}, {Chord_Right, axis + Chord_Half});
  Line(f, {Chord_Left, axis - Chord_Half}, {Chord_Right, axis - Chord_Half});
  Axis_Style(f);
  Line(f, {Chord_Left, axis}, {Chord_Right, axis});
  Solid(f);
  std::fprintf(f, " 6 0.015\n");
  Arrow(f, {Chord_Left, axis}, {-1.0, 0.0}, Chord_Arrow_Length);
  Label(f, {Chord_Left - 0.05, axis + 0.25}, "N╬\\0l╬r"_cp);
  Arrow(f, {Chord_Right, axis}, {1.0, 0.0}, Chord_Arrow_Length);
  Label(f, {Chord_Right + 0.05, axis + 0.25}, "N╬\\0r╬r"_cp);
  // Brace 1 leans to the left for θ below 90°, as in the joint drawing; the
  // label stands right of its arrow.  An X joint has it on the other face
  // too, turned half round about the joint's centre, with the same force.
  const Vec up = {-cs, sn}, right = {sn, cs};
  Brace(f, {middle, axis + Chord_Half}, up, length, right, "N╬\\1╬r"_cp);
  if (x_joint) Brace(f, {middle, axis - Chord_Half}, {cs, -sn}, length, right, "N╬\\1╬r"_cp);
  std::fprintf(f, " -1\n");
}
