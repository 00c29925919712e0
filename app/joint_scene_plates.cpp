// The joint's 3D scene: the chord plate and side plates of a rectangular
// chord, and the web stiffeners of an I-section chord with their flange
// welds.  Lengths of the joint in mm, of the scene in cm.
#include <cmath>
#include <cstdio>

#include "app/joint_scene_intern.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

static const double Scene_Scale = 0.1;  // mm -> cm
static const double Deg = JOVDraw3d_Deg_To_Rad;

// "Schweißnähte" in code page 1252, as the viewer reads it.
static const char Welds_Name[] = "Schwei\xDFn\xE4hte %d";

// As the braces stand in the scene: at the angle the data check takes.
static double Brace_Angle(const JointSceneBuild* b, int i) { return Get_Checked_Brace_Angle(b->g, i) * Deg; }

// A box handed to the scene in an inner assembly of its own, moved first.
static JOVDraw3dAssembly* Shared_Box(JointSceneBuild* b, const JOVDraw3dVector& size,
                                     const JOVDraw3dVector& move) {
  JOVDraw3dAssembly* inner = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", nullptr);
  JOVDraw3dBox* box = New_Joint_Scene_Box(b, size.x, size.y, size.z);
  box->addTranslation(move.x, move.y, move.z);
  inner->addObject(box);
  inner->addToScene(b->scene);
  return inner;
}

static void Add_Placed(JointSceneBuild* b, JOVDraw3dAssembly* holder, JOVDraw3dObject* target,
                       const JOVDraw3dVector& move) {
  JOVDraw3dObjectReference* r = New_Joint_Scene_Reference(b, target);
  r->addTranslation(move.x, move.y, move.z);
  holder->addObject(r);
}

// Where a plate on the chord face is centred along the chord (mm): under
// the brace of a T, Y or X joint, between the braces of a K or N joint.
// t is the thickness of a chord plate under the braces (0 for none).
static double Plate_Centre(const JointSceneBuild* b, double t) {
  const JointGeometryRecord* g = b->g;
  const double h = b->chord_profile.h, t1 = Brace_Angle(b, 0);
  if (g->jointType != JOINT_KN) return -(h / 2) / std::tan(t1);
  const double t2 = Brace_Angle(b, 1), H = h / 2 + g->eccentricity + t;
  const double h1 = Get_Member_Height(&g->braces[0].profile, g->plateOrientation, g->braces[0].turned);
  const double h2 = Get_Member_Height(&g->braces[1].profile, g->plateOrientation, g->braces[1].turned);
  // Braces standing parallel stand at their footprints about the gap's
  // middle (Get_Parallel_Brace_Axis), not by where their axes meet.
  const double x1 = Are_Braces_Parallel(g) ? Get_Parallel_Brace_Axis(b, 0) : -H / std::tan(t1);
  const double x2 = Are_Braces_Parallel(g) ? Get_Parallel_Brace_Axis(b, 1) : H / std::tan(t2);
  return 0.5 * ((x1 - h1 / (2 * std::sin(t1))) + (x2 + h2 / (2 * std::sin(t2))));
}

static bool Is_Plate_Given(const PlateRecord& p) { return p.t > 0.1 && p.b > 0.1 && p.l > 0.1; }

// Whether the braces the plates are placed by stand off the chord: an
// angle the data check refuses (the window keeps it as typed) places none.
static bool Braces_Stand_Off_Chord(const JointSceneBuild* b) {
  const int n = b->g->jointType == JOINT_KN ? 2 : 1;
  for (int i = 0; i < n; ++i)
    if (!(std::sin(Brace_Angle(b, i)) > 0.001)) return false;
  return true;
}

void Add_Joint_Scene_Plates(JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  if (g->chordKind != MEMBER_RHS || g->spatial || g->jointType > JOINT_KN) return;
  if (!Braces_Stand_Off_Chord(b)) return;
  const double h = b->chord_profile.h, s = Scene_Scale;
  const bool chord_plate = g->chordPlate && Is_Plate_Given(g->chordPlateData);
  // The braces stand on the chord plate where it lies under them, else on
  // the chord's face, where the plate then lies too.
  const bool on_plate = chord_plate && Braces_Stand_On_Chord_Plate(g);
  const double t = on_plate ? g->chordPlateData.t : 0.0;
  const double x0 = Plate_Centre(b, t);
  if (chord_plate) {
    const PlateRecord& p = g->chordPlateData;
    JOVDraw3dAssembly* plate = New_Joint_Scene_Assembly(JOINT_SCENE_CHORD_PLATE, "Gurtlamelle", b->plate_colour);
    JOVDraw3dAssembly* inner = Shared_Box(b, {p.l * s, p.b * s, p.t * s}, {-p.l / 2 * s, -p.b / 2 * s, -p.t * s});
    Add_Placed(b, plate, inner, {x0 * s, 0.0, -h / 2 * s});
    if (g->jointType == JOINT_X)  // the opposite face
      Add_Placed(b, plate, inner, {(b->hc / 2 + t) / std::tan(Brace_Angle(b, 0)) * s, 0.0, (h / 2 + p.t) * s});
    b->root->addObject(plate);
    if (on_plate) b->chord_plate = plate;
  }
  const PlateRecord& p = g->sidePlateData;
  if (g->sidePlates && p.t > 0.1 && p.l > 0.1) {
    JOVDraw3dAssembly* plates = New_Joint_Scene_Assembly(JOINT_SCENE_SIDE_PLATES, "Seitenlamellen", b->plate_colour);
    const double along = g->jointType == JOINT_KN ? x0 * s : 0.0;
    JOVDraw3dAssembly* inner = Shared_Box(b, {p.l * s, p.t * s, p.b * s}, {-p.l / 2 * s + along, 0.0, -p.b / 2 * s});
    Add_Placed(b, plates, inner, {0.0, b->bc / 2 * s, 0.0});
    Add_Placed(b, plates, inner, {0.0, -(b->bc / 2 + p.t) * s, 0.0});
    b->root->addObject(plates);
  }
}

/*
** Web stiffeners
*/

// The sizes of one stiffener pair and its chord, mm.
struct StiffenerSizes {
  double t, a;        // stiffener thickness and weld throat
  double w, clear;    // stiffener width and height between the flanges
  double h, tw, tfo, tfu, r;  // chord height, web, flanges, root radius
};

// One fillet weld of the stiffener, length in cm along dir, placed at position.
static void Add_Weld(JointSceneBuild* b, JOVDraw3dAssembly* holder, const StiffenerSizes& z, double length,
                     const JOVDraw3dVector& dir, const JOVDraw3dVector& reference,
                     const JOVDraw3dVector& position) {
  JOVDraw3dWeld* weld = new JOVDraw3dWeld(Next_Joint_Scene_Id(b), "");
  weld->setWeldType(1);
  JOVDraw3dWeldParameters p = JOVDraw3d_Weld_Defaults;
  p.w[0] = length;
  p.w[2] = z.a;
  p.w[3] = 90.0;
  p.w[4] = z.a * Scene_Scale;
  p.w[7] = 0.1;
  weld->setGeometry(p, JOVDraw3d_Zero_Vector, dir, reference);
  Add_JOVDraw3dObject_Instance(&holder->parts, weld, position);
}

// The three welds of a stiffener to one flange: up is 1 for the top flange,
// -1 for the bottom one.
static JOVDraw3dAssembly* Flange_Welds(JointSceneBuild* b, const StiffenerSizes& z, double up) {
  const double s = Scene_Scale, along = (z.w - 1.5 * z.r) * s, off = (z.tw / 2 + 1.5 * z.r) * s;
  JOVDraw3dAssembly* welds = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", nullptr);
  Add_Weld(b, welds, z, along, JOVDraw3d_Axis_Y, {-1.0, 0.0, up}, {0.0, off, 0.0});
  Add_Weld(b, welds, z, along, JOVDraw3d_Axis_Y, {1.0, 0.0, up}, {z.t * s, off, 0.0});
  Add_Weld(b, welds, z, z.t * s, JOVDraw3d_Axis_X, {0.0, 1.0, up}, {0.0, (z.tw / 2 + z.w) * s, 0.0});
  return welds;
}

// Placed on this side of the web and, turned half about Z, on the other.
static void Add_Both_Sides(JointSceneBuild* b, JOVDraw3dAssembly* holder, JOVDraw3dObject* target,
                           const StiffenerSizes& z, double y, double height) {
  const double s = Scene_Scale;
  JOVDraw3dObjectReference* near = New_Joint_Scene_Reference(b, target);
  near->addTranslation(0.0, y, height);
  holder->addObject(near);
  JOVDraw3dObjectReference* far = New_Joint_Scene_Reference(b, target);
  if (y != 0.0) far->addTranslation(0.0, y, 0.0);
  far->addRotation(0.0, 0.0, 1.0, 180.0);
  far->addTranslation(z.t * s, 0.0, height);
  holder->addObject(far);
}

static void Add_Stiffener_Pair(JointSceneBuild* b, int i, const StiffenerSizes& z) {
  const double s = Scene_Scale;
  const JointGeometryRecord* g = b->g;
  // Along the chord to where the brace's axis meets the chord face.
  double x = 0.0;
  if (g->jointType != JOINT_X) x = (i == 0 ? -1.0 : 1.0) * (z.h / 2) / std::tan(Brace_Angle(b, i)) * s;
  char name[32];

  std::snprintf(name, sizeof name, "Steifen %d", i + 1);
  JOVDraw3dAssembly* pair = New_Joint_Scene_Assembly(JOINT_SCENE_STIFFENERS + i, name, b->stiffener_colour);
  JOVDraw3dBox* plate = New_Joint_Scene_Box(b, z.t * s, z.w * s, z.clear * s);
  JOVDraw3dAssembly* corners = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", nullptr);
  JOVDraw3dCylinder* notch = new JOVDraw3dCylinder(Next_Joint_Scene_Id(b), "");
  notch->geometry[0] = 1.5 * z.r * s;
  notch->geometry[1] = 1.2 * z.t * s;
  notch->dir = JOVDraw3d_Axis_X;
  notch->addToScene(b->scene);
  Add_JOVDraw3dObject_Instance(&corners->parts, notch, {-0.1 * z.t * s, 0.0, 0.0});
  Add_JOVDraw3dObject_Instance(&corners->parts, notch, {-0.1 * z.t * s, 0.0, z.clear * s});
  plate->addCut(corners);
  plate->addToScene(b->scene);
  Add_Both_Sides(b, pair, plate, z, z.tw / 2 * s, 0.0);
  pair->addTranslation(0.0, 0.0, (z.tfo - z.h / 2) * s);
  pair->addTranslation(x, 0.0, 0.0);
  b->root->addObject(pair);

  std::snprintf(name, sizeof name, Welds_Name, i + 1);
  JOVDraw3dAssembly* welds = New_Joint_Scene_Assembly(JOINT_SCENE_WELDS + i, name, b->weld_colour);
  JOVDraw3dAssembly* top = Flange_Welds(b, z, 1.0);
  JOVDraw3dAssembly* bottom = Flange_Welds(b, z, -1.0);
  top->addToScene(b->scene);
  bottom->addToScene(b->scene);
  Add_Both_Sides(b, welds, top, z, 0.0, (z.tfo - z.h / 2) * s);
  Add_Both_Sides(b, welds, bottom, z, 0.0, (z.h / 2 - z.tfu) * s);
  welds->addTranslation(x, 0.0, 0.0);
  b->root->addObject(welds);
}

void Add_Joint_Scene_Stiffeners(JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  if (g->chordKind != MEMBER_IH || g->jointType > JOINT_KN) return;
  if (g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap)) return;
  if (!Braces_Stand_Off_Chord(b)) return;
  const ProfileRecord& c = b->chord_profile;
  for (int i = 0; i < b->brace_count && i < 2; ++i) {
    const MemberRecord& brace = g->braces[i];
    if (!brace.stiffeners || !(brace.stiffenerThickness > 0.1)) continue;
    StiffenerSizes z;
    z.t = brace.stiffenerThickness;
    z.a = brace.stiffenerWeld;
    z.h = c.h, z.tw = c.t_w, z.tfo = c.t_fo, z.tfu = c.t_fu, z.r = c.r;
    z.w = (c.b_fo - c.t_w) / 2 - 2 * z.a;
    z.clear = c.h - c.t_fo - c.t_fu;
    Add_Stiffener_Pair(b, i, z);
  }
}
