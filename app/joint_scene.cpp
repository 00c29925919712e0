// The joint's 3D scene: tools, chord, braces, frame corner and system lines,
// the scene file and the viewer call.  The plates and stiffeners are in
// joint_scene_plates.cpp.
//
// Every build starts afresh from the joint record: work copies of the
// member profiles (turned as the joint says) and solid copies of them that
// cut the members they meet.  Parts that are placed more than once are
// handed to the scene as shared objects and placed through references.
#include "app/joint_scene_intern.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "JOVDraw3d/jsonArchiver.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostreplace.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/profil_export.h"

// Names of the frame corner's legs in code page 1252, as the viewer reads them.
static const char Column_Name[] = "St\xFCtze";
static const char Beam_Name[] = "Tr\xE4ger";

static const JOVDraw3dOutlineOptions Member_Outline_Options = {1.0, 1e-6, 1000000, 1};
static const double Scene_Scale = 0.1;  // mm -> cm
static const double Deg = JOVDraw3d_Deg_To_Rad;

/*
** Objects of the build
*/

int32_t Next_Joint_Scene_Id(JointSceneBuild* b) { return b->next_id++; }

JOVDraw3dAssembly* New_Joint_Scene_Assembly(int32_t id, const char* name,
                                            JOVDraw3dObjectAppearance* appearance) {
  JOVDraw3dAssembly* a = new JOVDraw3dAssembly(id, name);
  if (appearance) a->setAppearance(appearance);
  return a;
}

JOVDraw3dObjectReference* New_Joint_Scene_Reference(JointSceneBuild* b, JOVDraw3dObject* target) {
  return new JOVDraw3dObjectReference(Next_Joint_Scene_Id(b), "", target);
}

JOVDraw3dBox* New_Joint_Scene_Box(JointSceneBuild* b, double x, double y, double z) {
  JOVDraw3dBox* box = new JOVDraw3dBox(Next_Joint_Scene_Id(b), "");
  box->geometry[0] = x;
  box->geometry[1] = y;
  box->geometry[2] = z;
  return box;
}

void Cut_Joint_Scene_Object(JOVDraw3dObject* object, const JOVDraw3dVector& origin,
                            const JOVDraw3dVector& dir) {
  JOVDraw3dHalfspace* h = new JOVDraw3dHalfspace(0, "");
  h->origin = origin;
  h->dir = dir;
  object->addCut(h);
}

// A thin red line along X of the given length (cm) in an assembly of its own.
static JOVDraw3dAssembly* New_Axis_Line(JointSceneBuild* b, double length) {
  JOVDraw3dAssembly* a = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", b->line_colour);
  JOVDraw3dCylinder* line = new JOVDraw3dCylinder(Next_Joint_Scene_Id(b), "");
  line->geometry[0] = 0.1;
  line->geometry[1] = length;
  line->dir = JOVDraw3d_Axis_X;
  a->addObject(line);
  return a;
}

static JOVDraw3dObjectAppearance* New_Tool(JointSceneBuild* b, int32_t id,
                                           const JOVDraw3dObjectAppearance* from) {
  JOVDraw3dObjectAppearance* tool = JOVDraw3dObjectAppearance::createCopy(id, "", from);
  tool->addToTools(&b->scene->tools);
  return tool;
}

static void Create_Tools(JointSceneBuild* b) {
  b->steel = New_Tool(b, JOINT_SCENE_STEEL, Get_JOVDraw3dDefaultAppearance(1));
  b->weld_colour = New_Tool(b, JOINT_SCENE_WELD_COLOUR, b->steel);
  b->weld_colour->setColor(0.5, 0.8, 0.5);
  b->plate_colour = New_Tool(b, JOINT_SCENE_PLATE_COLOUR, b->steel);
  b->plate_colour->setColor(0.8, 0.5, 0.5);
  b->stiffener_colour = New_Tool(b, JOINT_SCENE_STIFFENER_COLOUR, b->steel);
  b->stiffener_colour->setColor(0.8, 0.8, 0.8);
  b->line_colour = New_Tool(b, JOINT_SCENE_LINE_COLOUR, Get_JOVDraw3dDefaultAppearance(0));
  b->line_colour->setColor(1.0, 0.0, 0.0);
}

/*
** Work profiles and measures
*/

// The copy that cuts what it meets: a tube becomes a full disc 1 mm wider,
// a rectangular tube a solid block 1 mm larger each way.
static void Make_Solid_Copy(const ProfileRecord* work, ProfileRecord* solid) {
  Copy_Profile(work, solid);
  if (solid->type == PROFILE_CHS) {
    const double D = work->h;
    solid->source = PROFILE_SOURCE_PARAMETRIC;
    solid->h = D + 1;
    solid->t_w = D / 2;
  } else if (solid->type == PROFILE_RHS) {
    const double h = work->h, w = work->b_fo;
    solid->source = PROFILE_SOURCE_PARAMETRIC;
    solid->h = h + 1;
    solid->b_fo = solid->b_fu = w + 1;
    solid->t_w = w / 2;
    solid->t_fo = solid->t_fu = h / 2;
    solid->r = solid->r2 = 0.0;
  }
}

static void Prepare_Work_Profiles(JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  Copy_Profile(&g->chord, &b->chord_profile);
  Rotate_RHS_Member_Profile(&b->chord_profile, g->chordTurned, 0);
  Make_Solid_Copy(&b->chord_profile, &b->chord_solid);
  b->brace_count = std::clamp(g->braceCount, 0, static_cast<int>(JOINT_BRACES));
  for (int i = 0; i < b->brace_count; ++i) {
    ProfileRecord* p = &b->brace_profile[i];
    Copy_Profile(&g->braces[i].profile, p);
    if (g->braceKind == MEMBER_PLATE && g->plateOrientation)
      std::swap(p->h, p->t_w);  // a plate set across the chord
    else
      Rotate_RHS_Member_Profile(p, g->braces[i].turned, 0);
    Make_Solid_Copy(p, &b->brace_solid[i]);
  }
  b->hc = Get_Member_Height(&b->chord_profile, 0, g->chordTurned);
  b->bc = Get_Member_Width(&b->chord_profile, 0, g->chordTurned);
  b->tc = Get_Member_Thickness(&b->chord_profile, 0);
  if (g->jointType == JOINT_RE) {
    const double half = g->chordAngle / 2 * Deg;
    b->L = 0.2 * b->hc;
    b->c = 0.0;
    b->m = std::sin(half) == 0.0 ? 0.0 : 0.05 * b->hc * std::cos(half) / std::sin(half);
  } else {
    const double larger = std::max(b->hc, b->bc);
    b->L = larger;  // ten times the section in mm, read as cm
    b->c = 0.0125 * larger;
    b->m = 0.0;
  }
}

static void Release_Work_Profiles(JointSceneBuild* b) {
  Release_Profile(&b->chord_profile);
  Release_Profile(&b->chord_solid);
  for (int i = 0; i < b->brace_count; ++i) {
    Release_Profile(&b->brace_profile[i]);
    Release_Profile(&b->brace_solid[i]);
  }
}

// The union of a member's section along X; parametric sections other than
// tubes come from their top edge and are centred on the axis.  Null when
// the section cannot be described or drawn.
static JOVDraw3dUnion* Member_Union(JointSceneBuild* b, const ProfileRecord* p, double length) {
  const SectionDescriptor* d = Build_DWQB_Section_of_Profile(p, 0, 1);
  if (!d) return nullptr;
  JOVDraw3dUnion* u = Build_JOVDraw3dProfile_Union(Next_Joint_Scene_Id(b), "", 0.5, d,
                                                   {length, 0.0, 0.0}, &Member_Outline_Options);
  if (u && p->source == PROFILE_SOURCE_PARAMETRIC && p->type != PROFILE_CHS)
    u->addTranslation(0.0, 0.0, -p->h / 2 * Scene_Scale);
  return u;
}

/*
** The chord
*/

static void Add_Chord(JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  const bool corner = g->jointType == JOINT_RE;
  if (!Build_DWQB_Section_of_Profile(&b->chord_profile, 0, 1)) return;
  b->chord = New_Joint_Scene_Assembly(JOINT_SCENE_CHORD, corner ? "" : "Gurt", b->steel);
  JOVDraw3dUnion* u = Member_Union(b, &b->chord_profile, b->L + 2 * b->m);
  if (u) {
    if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, b->chord_profile.type))
      u->addRotation(1.0, 0.0, 0.0, -90.0);
    if (b->c > 0.01) {  // both ends cut slanted
      Cut_Joint_Scene_Object(u, {b->L - b->c, 0.0, 0.0}, {4.0, 0.0, 1.0});
      Cut_Joint_Scene_Object(u, {b->c, 0.0, 0.0}, {-4.0, 0.0, 1.0});
    }
    u->addToScene(b->scene);
    JOVDraw3dObjectReference* placed = New_Joint_Scene_Reference(b, u);
    if (!corner) placed->addTranslation(-b->L / 2, 0.0, 0.0);
    b->chord->addObject(placed);
  }
  if (g->spatial) b->chord->addRotation(1.0, 0.0, 0.0, g->spatialAngle / 2);
  // The frame corner places the chord twice, as its two legs.
  if (corner)
    b->chord->addToScene(b->scene);
  else
    b->root->addObject(b->chord);
}

// How far below the middle of the chord's depth, where the scene centres a
// parametric section, a K joint's chord axis runs (mm): its centroidal
// axis, from which the joint's eccentricity is measured, off the middle in
// a welded I whose flanges differ.  The braces of the other joints stand
// on the middle, as they always have.
static double Chord_Axis_Depth(const JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  const ProfileRecord* c = &b->chord_profile;
  if (g->jointType != JOINT_KN && g->jointType != JOINT_KT) return 0.0;
  if (g->chordKind != MEMBER_IH || c->source != PROFILE_SOURCE_PARAMETRIC) return 0.0;
  if (!(c->z_s > 0.0 && c->z_s < c->h)) return 0.0;  // no section values, no eccentricity either
  return c->z_s - c->h / 2;
}

static JOVDraw3dAssembly* Add_Chord_Line(JointSceneBuild* b) {
  JOVDraw3dAssembly* line = New_Axis_Line(b, b->L + b->m);
  if (b->g->jointType != JOINT_RE) {
    line->addTranslation(-b->L / 2, 0.0, Chord_Axis_Depth(b) * Scene_Scale);
    b->lines->addObject(line);
  } else {
    line->addToScene(b->scene);
  }
  return line;
}

/*
** The braces
*/

double Get_Parallel_Brace_Axis(const JointSceneBuild* b, int i) {
  const JointGeometryRecord* g = b->g;
  assert(i == 0 || i == 1);
  const MemberRecord* m = &g->braces[i];
  const double h = Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
  const double half = g->gap / 2 + h / (2 * Sin_Degrees(Get_Checked_Brace_Angle(g, i)));
  return i == 0 ? -half : half;
}

// Brace 2 turns by its angle, braces 1 and 3 by its supplement, the angle
// the data check takes, from which it derives the eccentricity (a brace
// typed at 120° stands at 90°, as the proof computes it); an eccentricity
// above 0.1 mm moves the brace off the chord axis, which a K joint's braces
// meet below the middle of the chord's depth where the axis runs there.
// Braces standing nearly parallel meet far beyond the chord: such a brace
// starts where its axis leaves the chord's far face, so that its length
// still reaches as far past the chord as any brace's.  Braces standing
// parallel never meet: each moves along the chord to its footprint, its
// axis crossing the face (the chord's half depth above the axis) there.
static void Place_Brace(const JointSceneBuild* b, JOVDraw3dObject* object, int i) {
  const double angle = Get_Checked_Brace_Angle(b->g, i), turn = i == 1 ? angle : 180.0 - angle;
  object->addRotation(0.0, 1.0, 0.0, turn);
  if (i < 2 && Are_Braces_Parallel(b->g)) {
    const double along = Get_Parallel_Brace_Axis(b, i) - b->hc / 2 * std::cos(turn * Deg) / std::sin(turn * Deg);
    object->addTranslation(along * Scene_Scale, 0.0, Chord_Axis_Depth(b) * Scene_Scale);
    return;
  }
  const double e = b->g->eccentricity;
  const double depth = (std::fabs(e) > 0.1 ? e : 0.0) + Chord_Axis_Depth(b), far = b->hc / 2;
  const double sn = std::sin(turn * Deg);
  if (depth > far && sn > 0.01) {  // along its axis (cos, -sin) from the meeting point up to the far face
    const double along = (depth - far) / sn;
    object->addTranslation(along * std::cos(turn * Deg) * Scene_Scale, 0.0, far * Scene_Scale);
  } else if (depth != 0.0) {
    object->addTranslation(0.0, 0.0, depth * Scene_Scale);
  }
}

// The move of the braces out of the chord axis in spatial joints.
static double Spatial_Move(const JointSceneBuild* b) {
  if (b->g->chordKind == MEMBER_RHS && std::fabs(b->hc - b->bc) > 0.01) return (b->hc - b->bc) * 0.05;
  if (b->g->chordKind == MEMBER_IH) return (b->hc - b->tc) * 0.05;
  return 0.0;
}

static void Add_Copy(JointSceneBuild* b, JOVDraw3dAssembly* holder, JOVDraw3dObject* target,
                     double move, const JOVDraw3dVector& axis, double angle) {
  JOVDraw3dObjectReference* r = New_Joint_Scene_Reference(b, target);
  if (move != 0.0) r->addTranslation(0.0, 0.0, move);
  if (angle != 0.0) r->addRotation(axis.x, axis.y, axis.z, angle);
  holder->addObject(r);
}

// The placements of brace i (or its line) in holder: once, with the opposite
// brace of X, DK and DY joints, or turned into the planes of a spatial joint.
static void Add_Brace_Copies(JointSceneBuild* b, JOVDraw3dAssembly* holder, JOVDraw3dObject* target,
                             int i) {
  const JointGeometryRecord* g = b->g;
  if (!g->spatial) {
    Add_Copy(b, holder, target, 0.0, JOVDraw3d_Axis_Y, 0.0);
    // An X joint turns its brace half round about the joint's centre; DY
    // and DK joints mirror theirs about the chord axis, as their checks
    // take them.
    if (g->jointType == JOINT_X)
      Add_Copy(b, holder, target, 0.0, JOVDraw3d_Axis_Y, 180.0);
    else if (g->jointType == JOINT_DY || g->jointType == JOINT_DK)
      Add_Copy(b, holder, target, 0.0, JOVDraw3d_Axis_X, 180.0);
    return;
  }
  const double half = g->spatialAngle / 2, move = Spatial_Move(b);
  if (g->jointType == JOINT_KT) {
    if (i < 2)
      Add_Copy(b, holder, target, 0.0, JOVDraw3d_Axis_X, half);
    else
      Add_Copy(b, holder, target, move, JOVDraw3d_Axis_X, -half);
  } else if (g->jointType == JOINT_X) {
    const double extra = i == 1 ? 90.0 : 0.0, shift = i == 1 ? move : 0.0;
    Add_Copy(b, holder, target, shift, JOVDraw3d_Axis_X, half + extra);
    Add_Copy(b, holder, target, shift, JOVDraw3d_Axis_X, half + 180.0 + extra);
  } else {
    Add_Copy(b, holder, target, 0.0, JOVDraw3d_Axis_X, half);
    Add_Copy(b, holder, target, move, JOVDraw3d_Axis_X, -half);
  }
}

// The chord's solid copy, built once per scene, that cuts every brace of a
// hollow-section chord where it enters the chord.
static JOVDraw3dUnion* Chord_Solid(JointSceneBuild* b) {
  if (!b->chord_solid_tried) {
    b->chord_solid_tried = 1;
    b->chord_solid_union = Member_Union(b, &b->chord_solid, b->L);
    if (b->chord_solid_union) b->chord_solid_union->addToScene(b->scene);
  }
  return b->chord_solid_union;
}

static void Cut_Where_Brace_Meets_Chord(JointSceneBuild* b, JOVDraw3dUnion* u) {
  if (!b->chord) return;
  const int kind = b->g->chordKind;
  if (kind == MEMBER_IH || kind == MEMBER_CHANNEL) {
    Cut_Joint_Scene_Object(u, {0.0, 0.0, -b->chord_solid.h / 2 * Scene_Scale}, JOVDraw3d_Axis_Z);
    return;
  }
  JOVDraw3dUnion* solid = Chord_Solid(b);
  if (solid) {
    JOVDraw3dObjectReference* placed = New_Joint_Scene_Reference(b, solid);
    placed->addTranslation(-b->L / 2, 0.0, 0.0);
    u->addCut(placed);
  }
  Cut_Joint_Scene_Object(u, JOVDraw3d_Zero_Vector, JOVDraw3d_Axis_Z);
}

// The overlapping brace is cut by the overlapped brace's solid copy, placed
// as that brace is.
static void Cut_By_Overlapped_Brace(JointSceneBuild* b, JOVDraw3dUnion* u, int overlapped) {
  JOVDraw3dUnion* solid = Member_Union(b, &b->brace_solid[overlapped], b->L / 2);
  if (!solid) return;
  solid->addToScene(b->scene);
  JOVDraw3dObjectReference* placed = New_Joint_Scene_Reference(b, solid);
  Place_Brace(b, placed, overlapped);
  u->addCut(placed);
}

// Brace i with its assembly "Strebe i+1" and its system line; overlapped is
// the brace whose solid copy also cuts it, or -1.
static void Add_Brace(JointSceneBuild* b, int i, int overlapped) {
  if (!Build_DWQB_Section_of_Profile(&b->brace_profile[i], 0, 1)) return;
  JOVDraw3dAssembly* inner = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", nullptr);
  JOVDraw3dUnion* u = Member_Union(b, &b->brace_profile[i], b->L / 2);
  if (u) {
    if (b->c > 0.01) Cut_Joint_Scene_Object(u, {b->L / 2 - b->c, 0.0, 0.0}, {4.0, 0.0, 1.0});
    Cut_Where_Brace_Meets_Chord(b, u);
    if (overlapped >= 0) Cut_By_Overlapped_Brace(b, u, overlapped);
    u->addToScene(b->scene);
    JOVDraw3dObjectReference* placed = New_Joint_Scene_Reference(b, u);
    Place_Brace(b, placed, i);
    inner->addObject(placed);
  }
  inner->addToScene(b->scene);

  char name[24];  // room for any int, so that the optimiser sees no cut
  std::snprintf(name, sizeof name, "Strebe %d", i + 1);
  JOVDraw3dAssembly* brace = New_Joint_Scene_Assembly(JOINT_SCENE_BRACE + i, name, b->steel);
  brace->state |= 4;
  Add_Brace_Copies(b, brace, inner, i);
  if (b->chord_plate) brace->addCut(b->chord_plate);
  b->root->addObject(brace);

  JOVDraw3dAssembly* line = New_Axis_Line(b, b->L / 2);
  Place_Brace(b, line, i);
  line->addToScene(b->scene);
  Add_Brace_Copies(b, b->lines, line, i);
}

static void Add_Braces(JointSceneBuild* b) {
  const JointGeometryRecord* g = b->g;
  if (g->jointType == JOINT_KN && g->gap < -0.1 && b->brace_count >= 2) {
    const int overlapped = g->overlappedBrace ? 1 : 0;
    Add_Brace(b, overlapped, -1);
    Add_Brace(b, 1 - overlapped, overlapped);
    return;
  }
  for (int i = 0; i < b->brace_count; ++i) Add_Brace(b, i, -1);
}

/*
** The frame corner
*/

static void Add_Frame_Corner(JointSceneBuild* b, JOVDraw3dAssembly* chord_line) {
  const JointGeometryRecord* g = b->g;
  const double theta = g->chordAngle, s = std::sin(theta / 2 * Deg), c = std::cos(theta / 2 * Deg);
  const double reach = b->L + b->m;
  JOVDraw3dAssembly* corner = New_Joint_Scene_Assembly(JOINT_SCENE_FRAME_CORNER, "Rahmenecke", nullptr);
  if (b->chord) {
    JOVDraw3dObjectReference* column =
        new JOVDraw3dObjectReference(Next_Joint_Scene_Id(b), Column_Name, b->chord);
    Cut_Joint_Scene_Object(column, {reach, 0.0, 0.0}, {s, 0.0, c});
    column->addRotation(0.0, 1.0, 0.0, 90.0);
    corner->addObject(column);
    JOVDraw3dObjectReference* beam = new JOVDraw3dObjectReference(Next_Joint_Scene_Id(b), Beam_Name, b->chord);
    Cut_Joint_Scene_Object(beam, {b->m, 0.0, 0.0}, {-s, 0.0, c});
    beam->addTranslation(-b->m, 0.0, 0.0);
    beam->addRotation(0.0, 1.0, 0.0, theta - 90.0);
    beam->addTranslation(0.0, 0.0, -reach);
    corner->addObject(beam);
  }
  b->corner = corner;

  const double t = g->chordPlateData.t;
  double width, length;
  Get_Frame_Corner_Plate_Size(g, &width, &length);
  if (g->chordPlate && t > 0.1 && width > 0.1 && length > 0.1) {
    JOVDraw3dAssembly* plate = New_Joint_Scene_Assembly(JOINT_SCENE_CHORD_PLATE, "Versteifung", b->plate_colour);
    JOVDraw3dAssembly* inner = New_Joint_Scene_Assembly(Next_Joint_Scene_Id(b), "", nullptr);
    JOVDraw3dBox* box = New_Joint_Scene_Box(b, length * Scene_Scale, width * Scene_Scale, t * Scene_Scale);
    box->addTranslation(-length / 2 * Scene_Scale, -width / 2 * Scene_Scale, -t / 2 * Scene_Scale);
    inner->addObject(box);
    inner->addToScene(b->scene);
    JOVDraw3dObjectReference* placed = New_Joint_Scene_Reference(b, inner);
    placed->addRotation(0.0, 1.0, 0.0, theta / 2 + 90.0);
    placed->addTranslation(0.0, 0.0, -reach);
    plate->addObject(placed);
    b->corner_plate = plate;
  }
  if (chord_line) {
    JOVDraw3dObjectReference* column = New_Joint_Scene_Reference(b, chord_line);
    column->addRotation(0.0, 1.0, 0.0, 90.0);
    b->lines->addObject(column);
    JOVDraw3dObjectReference* beam = New_Joint_Scene_Reference(b, chord_line);
    beam->addRotation(0.0, 1.0, 0.0, theta - 180.0);
    beam->addTranslation(0.0, 0.0, -reach);
    b->lines->addObject(beam);
  }
}

/*
** The scene
*/

void Build_Joint_3D_Scene(const JointRecord* joint, JOVDraw3dScene* scene) {
  if (!joint || !scene) return;
  JointSceneBuild b = {};
  b.scene = scene;
  b.joint = joint;
  b.g = &joint->geometry;
  b.next_id = 1;
  Create_Tools(&b);
  b.root = New_Joint_Scene_Assembly(JOINT_SCENE_ROOT, "Hohlprofilknoten", b.steel);
  b.lines = New_Joint_Scene_Assembly(JOINT_SCENE_SYSTEM_LINES, "Systemlinien", nullptr);
  Prepare_Work_Profiles(&b);

  Add_Chord(&b);  // the members first, then their system lines and the corner
  JOVDraw3dAssembly* chord_line = b.chord ? Add_Chord_Line(&b) : nullptr;
  if (b.g->jointType == JOINT_RE) {
    Add_Frame_Corner(&b, chord_line);
  } else {
    Add_Joint_Scene_Plates(&b);
    Add_Joint_Scene_Stiffeners(&b);
    Add_Braces(&b);
  }
  b.root->addObject(b.lines);
  if (b.corner) b.root->addObject(b.corner);
  if (b.corner_plate) b.root->addObject(b.corner_plate);
  // After the shared parts it places, as a reader resolves references by
  // what it has read.
  Append_JOVDraw3dObject_Ref(&scene->objects, b.root);
  Release_Work_Profiles(&b);
}

int Write_Joint_3D_Scene(const JointRecord* joint) {
  char path[SCENE_NAME_SIZE];
  Make_Scene_File_Name(path);
  JOVDraw3dScene scene;
  Build_Joint_3D_Scene(joint, &scene);
  std::ostringstream text;
  Write_JOVDraw3dScene_Json(&scene, text, JOVDraw3d_Json_Options_Default);
  scene.clear();
  const std::string bytes = text.str();
  int error = 0;
  if (FILE* out = Open_Replacing_File(path)) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);  // a failure stays in the stream for the finish
    error = Finish_Replacing_File(out);
  } else {
    error = errno;
  }
  errno = error;
  return error ? 0 : 1;
}

int Update_Joint_3D_View(void) {
  char path[SCENE_NAME_SIZE], title[128];
  Make_Scene_File_Name(path);
  if (!Write_Joint_3D_Scene(&Joint_Data)) {
    char line[SCENE_NAME_SIZE + 200];
    std::snprintf(line, sizeof line, "Die 3D-Szene %s konnte nicht geschrieben werden (%s).", path,
                  File_Error_Text(errno));
    PrintMessage(line);
    return 0;
  }
  std::snprintf(title, sizeof title, "9Z-AR3 - Hohlprofilknoten [Position %s: %s]",
                Module_File_Context.position_number, Module_File_Context.position_title);
  Start_JOVDraw3dViewer(path, title);
  return 1;
}
