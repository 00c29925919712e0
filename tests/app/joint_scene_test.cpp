// The joint's 3D scene: the default K joint of tubes with its tools, chord
// and braces, the cuts at the member ends, the frame corner's two legs, the
// eccentricity and the opposite brace of an X joint, and the scene file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "JOVDraw3d/jsonArchiver.h"
#include "app/joint_scene.h"
#include "host/tools/stagelux_camera.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/profile_files_fixture.h"

namespace {

class JointScene : public ProfileFiles {
 protected:
  void SetUp() override {
    ProfileFiles::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
    DWQB_Model.full_analysis_switch = 1;          // as the module sets it at start-up
  }
  void TearDown() override {
    scene.clear();
    Free_Joint_Data(&joint);
    ProfileFiles::TearDown();
  }
  void Build() { Build_Joint_3D_Scene(&joint, &scene); }
  // The joint made a frame corner of 90 degrees on an RHS 200 x 100 x 8;
  // its geometry.
  JointGeometryRecord* Frame_Corner_Of_90_Degrees() {
    Reset_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = JOINT_RE;
    g->chordKind = MEMBER_RHS;
    g->braceCount = 0;
    g->chordAngle = 90.0;
    ProfileRecord& chord = g->chord;
    chord = Parametric(PROFILE_RHS);
    chord.h = 200, chord.b_fo = chord.b_fu = 100, chord.t_w = chord.t_fo = chord.t_fu = 8;
    EXPECT_EQ(Calc_Profile_Section_Values(&chord, nullptr, 0, nullptr), 0);
    return g;
  }
  // The default K joint with its braces at 45° on an RHS 200 x 100 x 8,
  // a chord plate t x b x l on it; its geometry.
  JointGeometryRecord* K_Joint_With_Chord_Plate(double t, double b, double l) {
    Set_Default_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->chordKind = MEMBER_RHS;
    ProfileRecord& chord = g->chord;
    chord = Parametric(PROFILE_RHS);
    chord.h = 200, chord.b_fo = chord.b_fu = 100, chord.t_w = chord.t_fo = chord.t_fu = 8;
    EXPECT_EQ(Calc_Profile_Section_Values(&chord, nullptr, 0, nullptr), 0);
    g->braces[0].angle = g->braces[1].angle = 45.0;
    g->chordPlate = 1;
    g->chordPlateData.t = t, g->chordPlateData.b = b, g->chordPlateData.l = l;
    return g;
  }
  JOVDraw3dAssembly* Root() {
    EXPECT_FALSE(scene.objects.empty());
    return scene.objects.empty() ? nullptr : dynamic_cast<JOVDraw3dAssembly*>(scene.objects.back());
  }

  JointRecord joint{};
  JOVDraw3dScene scene;
};

template <typename T>
T* Part(JOVDraw3dAssembly* a, size_t k) {
  if (!a || k >= a->parts.size()) return nullptr;
  return dynamic_cast<T*>(a->parts[k]);
}

// The object a reference places.
template <typename T>
T* Target(JOVDraw3dBaseObject* reference) {
  auto* r = dynamic_cast<JOVDraw3dObjectReference*>(reference);
  return r ? dynamic_cast<T*>(r->object) : nullptr;
}

std::vector<int32_t> Ids(const JOVDraw3dAssembly* a) {
  std::vector<int32_t> ids;
  for (const JOVDraw3dBaseObject* o : a->parts) ids.push_back(o ? o->id : -1);
  return ids;
}

void Expect_Vector(const JOVDraw3dVector& v, double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(v.x, x, 1e-9) << what;
  EXPECT_NEAR(v.y, y, 1e-9) << what;
  EXPECT_NEAR(v.z, z, 1e-9) << what;
}

void Expect_Step(const JOVDraw3dObject* o, size_t k, int kind, double a, double b, double c, double d,
                 const std::string& what) {
  ASSERT_NE(o, nullptr) << what;
  ASSERT_LT(k, o->steps.size()) << what;
  const JOVDraw3dTransformStep& s = o->steps[k];
  EXPECT_EQ(s.kind, kind) << what;
  EXPECT_NEAR(s.a, a, 1e-9) << what;
  EXPECT_NEAR(s.b, b, 1e-9) << what;
  EXPECT_NEAR(s.c, c, 1e-9) << what;
  EXPECT_NEAR(s.d, d, 1e-9) << what;
}

void Expect_Halfspace(JOVDraw3dBaseObject* cut, double x, double y, double z, const JOVDraw3dVector& dir,
                      const std::string& what) {
  auto* h = dynamic_cast<JOVDraw3dHalfspace*>(cut);
  ASSERT_NE(h, nullptr) << what;
  EXPECT_EQ(h->id, 0) << what;
  Expect_Vector(h->origin, x, y, z, what);
  Expect_Vector(h->dir, dir.x, dir.y, dir.z, what);
}

}  // namespace

// The default joint: K joint, chord R 168.3 x 10.0, braces R 88.9 x 5.0 at
// 40 degrees.  L = max(168.3, 168.3) = 168.3 cm, c = 0.0125 x 168.3 =
// 2.10375 cm, so the chord's ends are cut at 168.3 - 2.10375 = 166.19625 and
// at 2.10375; braces are L/2 = 84.15 long and cut at 84.15 - 2.10375 =
// 82.04625; brace 1 turns by 180 - 40 = 140, brace 2 by 40.
TEST_F(JointScene, TheDefaultJointShowsTheChordAndTwoBracesCutAtTheirEnds) {
  Set_Default_Joint_Data(&joint);
  Build();
  ASSERT_EQ(scene.tools.size(), 5u);
  const int32_t tool_ids[5] = {10013, 10014, 10015, 10016, 10017};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(scene.tools[k]->id, tool_ids[k]);
  auto* weld_colour = dynamic_cast<JOVDraw3dObjectAppearance*>(scene.tools[1]);
  ASSERT_NE(weld_colour, nullptr);
  EXPECT_EQ(weld_colour->material, 1) << "a copy of steel";
  EXPECT_EQ(weld_colour->green, 0.8);

  JOVDraw3dAssembly* root = Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->id, 10000);
  EXPECT_EQ(root->name, "Hohlprofilknoten");
  EXPECT_EQ(root->appearance, scene.tools[0]);
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10001, 10002, 10003, 10011}));
  EXPECT_EQ(root->parts[0]->name, "Gurt");
  EXPECT_EQ(root->parts[1]->name, "Strebe 1");
  EXPECT_EQ(root->parts[2]->name, "Strebe 2");
  EXPECT_EQ(As_JOVDraw3dObject(root->parts[1])->state & 4, 4);
  EXPECT_EQ(As_JOVDraw3dObject(root->parts[2])->state & 4, 4);
  EXPECT_EQ(root->parts[3]->name, "Systemlinien");

  // The chord: one reference, centred, to a union of two half rings of
  // radius 168.3 mm / 2 = 8.415 cm.
  JOVDraw3dAssembly* chord = Part<JOVDraw3dAssembly>(root, 0);
  ASSERT_EQ(chord->parts.size(), 1u);
  auto* placed = Part<JOVDraw3dObjectReference>(chord, 0);
  Expect_Step(placed, 0, JOVDRAW3D_STEP_TRANSLATION, -84.15, 0, 0, 0, "chord centred");
  auto* u = dynamic_cast<JOVDraw3dUnion*>(placed->object);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->state & JOVDRAW3D_STATE_SHARED, JOVDRAW3D_STATE_SHARED) << "handed to the scene";
  ASSERT_EQ(u->parts.size(), 2u);
  auto* ring = Part<JOVDraw3dExtrusion>(u, 0);
  ASSERT_NE(ring, nullptr);
  Expect_Vector(ring->vector, 168.3, 0, 0, "chord length");
  EXPECT_NEAR(ring->outline.points[0].y, 8.415, 1e-6);  // the catalogue keeps floats
  ASSERT_EQ(u->cuts.size(), 2u);
  Expect_Halfspace(u->cuts[0], 166.19625, 0, 0, {4, 0, 1}, "far chord end");
  Expect_Halfspace(u->cuts[1], 2.10375, 0, 0, {-4, 0, 1}, "near chord end");

  // The braces: turned about Y, cut at the far end, by the chord's solid
  // copy (placed as the chord is) and by the plane through the chord axis.
  const double turn[2] = {140.0, 40.0};
  for (int i = 0; i < 2; ++i) {
    const std::string what = "brace " + std::to_string(i + 1);
    JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, 1 + i);
    ASSERT_EQ(brace->parts.size(), 1u) << what;
    auto* inner = Target<JOVDraw3dAssembly>(brace->parts[0]);
    ASSERT_NE(inner, nullptr) << what;
    auto* turned = Part<JOVDraw3dObjectReference>(inner, 0);
    ASSERT_NE(turned, nullptr) << what;
    ASSERT_EQ(turned->steps.size(), 1u) << what << ": no eccentricity";
    Expect_Step(turned, 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, turn[i], what);
    auto* bu = dynamic_cast<JOVDraw3dUnion*>(turned->object);
    ASSERT_NE(bu, nullptr) << what;
    Expect_Vector(Part<JOVDraw3dExtrusion>(bu, 0)->vector, 84.15, 0, 0, what);
    ASSERT_EQ(bu->cuts.size(), 3u) << what;
    Expect_Halfspace(bu->cuts[0], 82.04625, 0, 0, {4, 0, 1}, what + " far end");
    auto* solid = dynamic_cast<JOVDraw3dObjectReference*>(bu->cuts[1]);
    ASSERT_NE(solid, nullptr) << what;
    Expect_Step(solid, 0, JOVDRAW3D_STEP_TRANSLATION, -84.15, 0, 0, 0, what + " chord solid");
    auto* disc = Part<JOVDraw3dExtrusion>(dynamic_cast<JOVDraw3dUnion*>(solid->object), 0);
    ASSERT_NE(disc, nullptr) << what;
    Expect_Vector(disc->vector, 168.3, 0, 0, what + " chord solid");
    Expect_Halfspace(bu->cuts[2], 0, 0, 0, {0, 0, 1}, what + " chord axis");
  }

  // The system lines: the chord's, centred, and one per brace turned as
  // the brace.
  JOVDraw3dAssembly* lines = Part<JOVDraw3dAssembly>(root, 3);
  ASSERT_EQ(lines->parts.size(), 3u);
  auto* chord_line = Part<JOVDraw3dAssembly>(lines, 0);
  ASSERT_NE(chord_line, nullptr);
  EXPECT_EQ(chord_line->appearance, scene.tools[4]);
  Expect_Step(chord_line, 0, JOVDRAW3D_STEP_TRANSLATION, -84.15, 0, 0, 0, "chord line");
  auto* axis = Part<JOVDraw3dCylinder>(chord_line, 0);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->geometry[0], 0.1);
  EXPECT_EQ(axis->geometry[1], 168.3);
  Expect_Vector(axis->dir, 1, 0, 0, "along the chord");
  auto* brace_line = Target<JOVDraw3dAssembly>(lines->parts[2]);
  ASSERT_NE(brace_line, nullptr);
  Expect_Step(brace_line, 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 40.0, "line of brace 2");
  EXPECT_EQ(Part<JOVDraw3dCylinder>(brace_line, 0)->geometry[1], 84.15);
}

TEST_F(JointScene, EveryObjectButTheCutsHasItsOwnIdAndReferencesFollowTheirTargets) {
  Set_Default_Joint_Data(&joint);
  Build();
  // The scene file read back resolves every reference: each target stands
  // before the objects that place it.
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, JOVDraw3d_Json_Options_Default);
  JOVDraw3dScene back;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Load_JOVDraw3dScene_Json(&back, text.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no unresolved reference";
  std::string again;
  Serialize_JOVDraw3dScene_Json(&back, &again, JOVDraw3d_Json_Options_Default);
  EXPECT_EQ(again, text);
  back.clear();
}

// Eccentricity 5 mm: the braces move by 5 x 0.1 = 0.5 cm along Z after
// their turn; 0.05 mm is not above 0.1 mm and moves nothing.
TEST_F(JointScene, AnEccentricityAboveATenthOfAMillimetreMovesTheBraces) {
  const struct {
    double e;
    size_t steps;
  } cases[] = {{5.0, 2}, {-5.0, 2}, {0.05, 1}};
  for (const auto& c : cases) {
    Set_Default_Joint_Data(&joint);
    joint.geometry.eccentricity = c.e;
    Build();
    JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(Root(), 1);
    auto* turned = Part<JOVDraw3dObjectReference>(Target<JOVDraw3dAssembly>(brace->parts[0]), 0);
    ASSERT_NE(turned, nullptr);
    ASSERT_EQ(turned->steps.size(), c.steps) << c.e;
    if (c.steps == 2) Expect_Step(turned, 1, JOVDRAW3D_STEP_TRANSLATION, 0, 0, c.e / 10, 0, "moved");
    scene.clear();
  }
}

// A K joint's eccentricity is measured from the chord's centroidal axis,
// which a welded I with unequal flanges has off the middle of its depth,
// where the scene centres the section: welded I 430 deep, top flange 150 ×
// 10, web 400 × 12, bottom flange 300 × 20, z_s = (1500·5 + 4800·210 +
// 6000·420)/12300 = 287.439024 mm below its top, 287.439024 − 215 =
// 72.439024 mm below the middle.  L = 430 cm, the chord line moved back
// by L/2 = 215 and down to the axis by 7.2439024 cm; the braces meet e =
// −172.586211 mm from it: moved by (−172.586211 + 72.439024)·0.1 =
// −10.0147187 cm, 287.439024 − 172.586211 = 114.852813 mm below the top
// face, where braces with a gap of 60 mm meet: (60 + 2·84.852814)·0.5 =
// 114.852814 mm.  A T joint's brace stands on the middle as before.
TEST_F(JointScene, AKJointsBracesMeetTheirEccentricityFromTheCentroidalAxisOfAnUnequalIChord) {
  const double below_middle = 3535500.0 / 12300 - 215;  // z_s − h/2, mm
  const struct {
    int type, braces;
    double e, line_z, brace_z;
  } cases[] = {{JOINT_KN, 2, -172.586211, below_middle * 0.1, (-172.586211 + below_middle) * 0.1},
               {JOINT_TY, 1, 0.0, 0.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Set_Default_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = c.type;
    g->braceCount = c.braces;
    g->chordKind = MEMBER_IH;
    ProfileRecord chord = Parametric(PROFILE_I);
    chord.h = 430, chord.t_w = 12;
    chord.b_fo = 150, chord.t_fo = 10;
    chord.b_fu = 300, chord.t_fu = 20;
    g->chord = Computed(chord);
    ASSERT_NEAR(g->chord.z_s, 287.439024, 1e-6);
    g->gap = 60;
    g->eccentricity = c.e;
    Build();
    JOVDraw3dAssembly* root = Root();
    ASSERT_NE(root, nullptr);
    JOVDraw3dAssembly* lines = Part<JOVDraw3dAssembly>(root, 1 + c.braces);
    ASSERT_NE(lines, nullptr);
    Expect_Step(As_JOVDraw3dObject(lines->parts[0]), 0, JOVDRAW3D_STEP_TRANSLATION, -215, 0, c.line_z, 0,
                "the chord line");
    for (int k = 0; k < c.braces; ++k) {
      JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, 1 + k);
      ASSERT_NE(brace, nullptr);
      auto* turned = Part<JOVDraw3dObjectReference>(Target<JOVDraw3dAssembly>(brace->parts[0]), 0);
      ASSERT_NE(turned, nullptr);
      if (c.brace_z == 0.0) {
        EXPECT_EQ(turned->steps.size(), 1u) << "brace " << k + 1 << " only turned";
      } else {
        ASSERT_EQ(turned->steps.size(), 2u) << "brace " << k + 1;
        Expect_Step(turned, 1, JOVDRAW3D_STEP_TRANSLATION, 0, 0, c.brace_z, 0, "brace moved");
      }
    }
    scene.clear();
    Free_Joint_Data(&joint);
    joint = JointRecord{};
  }
}

// Where a reference's target puts a point in the scene: mapped by each
// object's own steps from the innermost outwards, as the viewer places it.
static JOVDraw3dVector Placed(JOVDraw3dVector p, std::initializer_list<const JOVDraw3dObject*> inner_first) {
  for (const JOVDraw3dObject* o : inner_first) p.transform(o->getTransform());
  return p;
}

// Where the point `along` cm up brace i's axis from its start stands in the
// scene, as the viewer places it; NaN, and a failure, where the brace is
// missing.
static JOVDraw3dVector Brace_Point(JOVDraw3dAssembly* root, int i, double along) {
  JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, 1 + i);
  auto* inner = brace && !brace->parts.empty() ? Target<JOVDraw3dAssembly>(brace->parts[0]) : nullptr;
  auto* turned = Part<JOVDraw3dObjectReference>(inner, 0);
  if (!turned) {
    ADD_FAILURE() << "brace " << i + 1 << " missing";
    return {NAN, NAN, NAN};
  }
  return Placed({along, 0, 0}, {turned, inner, As_JOVDraw3dObject(brace->parts[0]), brace, root});
}

// The default K joint seen in the viewer as in the sketch: the far ends of
// both braces (84.15 cm along their turned axes, z = -84.15 sin 40 = -54.09
// cm) stand above the chord's top face (z = -8.415 cm, the tube's radius),
// and brace 1 (turned by 140 degrees, x = 84.15 cos 140 = -64.46) lies left
// of brace 2 (x = +64.46).  Picture rows grow downwards: "above" is a
// smaller v.
TEST_F(JointScene, TheViewerShowsTheBracesAboveTheChordAsTheSketchDoes) {
  Set_Default_Joint_Data(&joint);
  Build();
  JOVDraw3dAssembly* root = Root();
  ASSERT_NE(root, nullptr);
  double u, v_top, v_bottom;
  Project_Stagelux_Point({0, 0, -8.415}, &u, &v_top);
  Project_Stagelux_Point({0, 0, 8.415}, &u, &v_bottom);
  EXPECT_LT(v_top, v_bottom) << "the chord's top face is drawn above its bottom face";
  double u_end[2], v_end[2];
  for (int i = 0; i < 2; ++i) {
    const JOVDraw3dVector end = Brace_Point(root, i, 84.15);
    EXPECT_NEAR(end.x, 84.15 * std::cos((i == 0 ? 140 : 40) * JOVDraw3d_Deg_To_Rad), 1e-6) << "brace " << i + 1;
    EXPECT_NEAR(end.z, -84.15 * std::sin(40 * JOVDraw3d_Deg_To_Rad), 1e-6) << "brace " << i + 1 << " at negative Z";
    Project_Stagelux_Point(end, &u_end[i], &v_end[i]);
    EXPECT_LT(v_end[i], v_top) << "brace " << i + 1 << " ends above the chord";
  }
  EXPECT_LT(u_end[0], u_end[1]) << "brace 1 on the left, as in the sketch";
}

// Braces standing 5° apart meet far beyond the chord: the default joint's
// tubes 88.9 × 5 on 168.3 × 10 at 85° and 90° with a gap of 40 mm meet
// (44.61978 + 44.45 + 40)·sin 85°/sin 175° = 1475.27 mm below the face,
// e = 1391.12 mm below the axis.  From there a brace of L/2 = 84.15 cm
// ended 139.11 − 84.15·sin 95° = 55.28 cm below the axis, under the chord,
// which cut it away.  Each brace now starts where its axis leaves the
// chord's far face (z = 168.3/2 mm = 8.415 cm), (1391.12 − 84.15)/sin θ =
// 1311.962 mm along it from the meeting point: brace 1 (turned by 95°) at
// x = 1311.962·cos 95° = −114.345 mm, and ends at x = −11.4345 +
// 84.15·cos 95° = −18.7687 cm, z = 8.415 − 84.15·sin 95° = −75.4148 cm,
// above the chord's top face (z = −8.415); brace 2 (90°) straight above
// the meeting point, ending at z = 8.415 − 84.15 = −75.735.  A brace typed
// at 120° stands at 90°, the angle the data check takes and derives e of:
// the same joint mirrored.
// Braces standing parallel never meet (e stays 0): each stands at its own
// footprint, its axis crossing the chord's face half the gap and half its
// own footprint from the gap's middle, -(40/2 + 88.9/(2·sin 90°)) =
// -64.45 mm for brace 1 and +64.45 mm for brace 2 (x = ∓6.445 cm), from
// the chord's axis (z = 0) straight up to z = -84.15 cm at 84.15 cm along
// its axis.  Typed at 100° and 95° they stand at 90° and 90° alike.
// Before, both stood on the chord's axis, one inside the other.
TEST_F(JointScene, BracesMeetingFarBeyondTheChordOrNeverStandWhereTheyMeetIt) {
  const struct {
    double typed1, typed2, e;
    double start_x[2], start_z, end_x[2], end_z[2];
  } cases[] = {
      {85, 90, 1391.12, {-11.4345, 0.0}, 8.415, {-18.7687, 0.0}, {-75.4148, -75.735}},
      {120, 85, 1391.12, {0.0, 11.4345}, 8.415, {0.0, 18.7687}, {-75.735, -75.4148}},
      {90, 90, 0.0, {-6.445, 6.445}, 0.0, {-6.445, 6.445}, {-84.15, -84.15}},
      {100, 95, 0.0, {-6.445, 6.445}, 0.0, {-6.445, 6.445}, {-84.15, -84.15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed1);
    Set_Default_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->braces[0].angle = c.typed1;
    g->braces[1].angle = c.typed2;
    g->gap = 40;
    g->eccentricity = c.e;
    Build();
    JOVDraw3dAssembly* root = Root();
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i + 1);
      const JOVDraw3dVector start = Brace_Point(root, i, 0), end = Brace_Point(root, i, 84.15);
      EXPECT_NEAR(start.x, c.start_x[i], 1e-3);
      EXPECT_NEAR(start.z, c.start_z, 1e-5);
      EXPECT_NEAR(end.x, c.end_x[i], 1e-3);
      EXPECT_NEAR(end.z, c.end_z[i], 1e-3);
    }
    scene.clear();
  }
}

// Braces 1 and 2 of a KT joint stand at the angles typed up to 90°, as
// the data check takes them, above it at 90°: the default tubes at 80° and
// 80° (brace 3 at 90° between them), their axes through the chord's (e =
// 0), end 84.15 cm up their axes at x = 84.15·cos 100° = -14.6125 and
// 84.15·cos 80° = 14.6125 cm, z = -84.15·sin 80° = -82.8716 cm, brace 3
// at x = 0, z = -84.15; brace 1 typed at 95° stands at 90° (x = 0).
TEST_F(JointScene, AKTJointsBracesStandAtTheAnglesTyped) {
  const struct {
    double typed1;
    double end_x[3], end_z[3];
  } cases[] = {
      {80, {-14.6125, 14.6125, 0.0}, {-82.8716, -82.8716, -84.15}},
      {95, {0.0, 14.6125, 0.0}, {-84.15, -82.8716, -84.15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed1);
    Set_Default_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = JOINT_KT;
    g->braceCount = 3;
    g->braces[2].profile = g->braces[0].profile;
    g->braces[0].angle = c.typed1;
    g->braces[1].angle = 80;
    g->braces[2].angle = 90;
    g->eccentricity = 0;
    Build();
    JOVDraw3dAssembly* root = Root();
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i + 1);
      const JOVDraw3dVector end = Brace_Point(root, i, 84.15);
      EXPECT_NEAR(end.x, c.end_x[i], 1e-3);
      EXPECT_NEAR(end.z, c.end_z[i], 1e-3);
    }
    scene.clear();
  }
}

// An X joint: brace 1 and its opposite, turned half about Y; its line too.
TEST_F(JointScene, AnXJointShowsTheOppositeBraceAndItsLine) {
  Set_Default_Joint_Data(&joint);
  joint.geometry.jointType = JOINT_X;
  joint.geometry.braceCount = 1;
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10001, 10002, 10011}));
  JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, 1);
  ASSERT_EQ(brace->parts.size(), 2u);
  EXPECT_EQ(Target<JOVDraw3dAssembly>(brace->parts[0]), Target<JOVDraw3dAssembly>(brace->parts[1]));
  EXPECT_TRUE(As_JOVDraw3dObject(brace->parts[0])->steps.empty());
  Expect_Step(As_JOVDraw3dObject(brace->parts[1]), 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 180, "opposite");
  EXPECT_EQ(Part<JOVDraw3dAssembly>(root, 2)->parts.size(), 3u) << "chord line and both brace lines";
}

// The brace on the other face: an X joint turns its brace half round about
// Y (point-symmetric about the joint's centre), DY and DK joints turn each
// brace half round about the chord's axis X, mirroring it about the chord
// as their checks take them; the lines follow their braces.
TEST_F(JointScene, TheBracesOnTheOtherFaceStandAsTheJointTypeTakesThem) {
  const struct {
    const char* what;
    int type, braces;
    double x, y;  // the axis of the half turn
  } cases[] = {{"X", JOINT_X, 1, 0, 1}, {"DY", JOINT_DY, 1, 1, 0}, {"DK", JOINT_DK, 2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene.clear();
    Free_Joint_Data(&joint);
    joint = JointRecord{};
    Set_Default_Joint_Data(&joint);
    joint.geometry.jointType = c.type;
    joint.geometry.braceCount = c.braces;
    joint.geometry.braces[1].angle = 65;
    Build();
    JOVDraw3dAssembly* root = Root();
    ASSERT_EQ(root->parts.size(), size_t(c.braces) + 2) << "chord, braces, lines";
    for (int k = 0; k < c.braces; ++k) {
      JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, 1 + k);
      ASSERT_NE(brace, nullptr);
      ASSERT_EQ(brace->parts.size(), 2u);
      EXPECT_TRUE(As_JOVDraw3dObject(brace->parts[0])->steps.empty());
      Expect_Step(As_JOVDraw3dObject(brace->parts[1]), 0, JOVDRAW3D_STEP_ROTATION, c.x, c.y, 0, 180, "other face");
    }
    JOVDraw3dAssembly* lines = Part<JOVDraw3dAssembly>(root, 1 + c.braces);
    ASSERT_EQ(lines->parts.size(), 1u + 2 * c.braces);
    for (size_t k = 2; k < lines->parts.size(); k += 2)
      Expect_Step(As_JOVDraw3dObject(lines->parts[k]), 0, JOVDRAW3D_STEP_ROTATION, c.x, c.y, 0, 180, "its line");
  }
}

// A frame corner of 90 degrees on an RHS 200 x 100 x 8: L = 0.2 x 200 = 40,
// m = 0.05 x 200 x cos 45 / sin 45 = 10.  "Stütze" is cut at L + m = 50
// along (sin 45, 0, cos 45) = (0.707107, 0, 0.707107) and stands up (90
// about Y); "Träger" is cut at m = 10 along (-0.707107, 0, 0.707107), moved
// back by m, turned by 90 - 90 = 0 and lowered by L + m = 50.
TEST_F(JointScene, AFrameCornerPlacesTheChordTwiceAsItsTwoLegs) {
  Frame_Corner_Of_90_Degrees();
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10011, 10012}));
  JOVDraw3dAssembly* corner = Part<JOVDraw3dAssembly>(root, 1);
  EXPECT_EQ(corner->name, "Rahmenecke");
  ASSERT_EQ(corner->parts.size(), 2u);

  auto* column = Part<JOVDraw3dObjectReference>(corner, 0);
  EXPECT_EQ(column->name, "St\xFCtze") << "code page 1252";
  auto* chord_asm = dynamic_cast<JOVDraw3dAssembly*>(column->object);
  ASSERT_NE(chord_asm, nullptr);
  EXPECT_EQ(chord_asm->id, 10001);
  EXPECT_EQ(chord_asm->name, "");
  const double s = std::sqrt(0.5);
  ASSERT_EQ(column->cuts.size(), 1u);
  Expect_Halfspace(column->cuts[0], 50, 0, 0, {s, 0, s}, "column");
  ASSERT_EQ(column->steps.size(), 1u);
  Expect_Step(column, 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 90, "column stands up");

  auto* beam = Part<JOVDraw3dObjectReference>(corner, 1);
  EXPECT_EQ(beam->name, "Tr\xE4ger");
  EXPECT_EQ(beam->object, chord_asm);
  Expect_Halfspace(beam->cuts[0], 10, 0, 0, {-s, 0, s}, "beam");
  ASSERT_EQ(beam->steps.size(), 3u);
  Expect_Step(beam, 0, JOVDRAW3D_STEP_TRANSLATION, -10, 0, 0, 0, "beam");
  Expect_Step(beam, 1, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 0, "beam");
  Expect_Step(beam, 2, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -50, 0, "beam");

  // The chord: L + 2m = 60 long, not centred, no end cuts; the RHS comes
  // from its top edge and is lowered by 200/2 mm = 10 cm.
  auto* placed = Part<JOVDraw3dObjectReference>(chord_asm, 0);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->steps.empty());
  auto* u = dynamic_cast<JOVDraw3dUnion*>(placed->object);
  ASSERT_NE(u, nullptr);
  EXPECT_TRUE(u->cuts.empty());
  Expect_Step(u, 0, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -10, 0, "lowered");
  Expect_Vector(Part<JOVDraw3dExtrusion>(u, 0)->vector, 60, 0, 0, "chord");

  // The chord's line (L + m = 50) stands up and lies along the beam.
  JOVDraw3dAssembly* lines = Part<JOVDraw3dAssembly>(root, 0);
  ASSERT_EQ(lines->parts.size(), 2u);
  Expect_Step(As_JOVDraw3dObject(lines->parts[0]), 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 90, "column line");
  Expect_Step(As_JOVDraw3dObject(lines->parts[1]), 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, -90, "beam line");
  Expect_Step(As_JOVDraw3dObject(lines->parts[1]), 1, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -50, 0, "beam line");
  EXPECT_EQ(Part<JOVDraw3dCylinder>(Target<JOVDraw3dAssembly>(lines->parts[0]), 0)->geometry[1], 50.0);
}

TEST_F(JointScene, AMemberThatCannotBeDescribedIsLeftOutWithItsLine) {
  Set_Default_Joint_Data(&joint);
  Init_Profile(&joint.geometry.braces[1].profile);  // no profile chosen
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10001, 10002, 10011}));
  EXPECT_EQ(Part<JOVDraw3dAssembly>(root, 2)->parts.size(), 2u);
}

// The scene file starts with the five tools, exactly as the viewer reads
// them, and holds the chord's end cut with every digit it needs: 168.3 is
// held as 168.30000000000001137 and 0.0125 x 168.3 as 2.1037500000000002309,
// so the cut stands at 168.3 - 2.10375 = 166.19625000000002046, one step of
// 2.8e-14 above the double nearest 166.19625, and needs 17 digits to read
// back as itself.
TEST_F(JointScene, TheSceneFileHoldsTheToolsAndTheCuts) {
  Set_Default_Joint_Data(&joint);
  ASSERT_EQ(Write_Joint_3D_Scene(&joint), 1);
  const std::string text = Read_File_Bytes(dir_.File("TESTBAU_07.json"));
  auto tool = [](int id, const char* more) {
    return "        \"id\": " + std::to_string(id) +
           ",\n"
           "        \"type\": \"appearance\",\n" +
           std::string(more) + "        \"state\": 2\n";
  };
  const std::string steel = "        \"material\": \"steel\",\n        \"texture\": \"steel\",\n";
  const std::string want = "[{\n    \"type\": \"tools\",\n    \"parts\": [{\n" + tool(10013, steel.c_str()) +
                           "      }, {\n" +
                           tool(10014, (steel + "        \"color\": [0.5, 0.8, 0.5],\n").c_str()) +
                           "      }, {\n" +
                           tool(10015, (steel + "        \"color\": [0.8, 0.5, 0.5],\n").c_str()) +
                           "      }, {\n" +
                           tool(10016, (steel + "        \"color\": [0.8, 0.8, 0.8],\n").c_str()) +
                           "      }, {\n" + tool(10017, "        \"color\": [1.0, 0.0, 0.0],\n") +
                           "      }]\n  }, {\n    \"type\": \"objects\",\n";
  EXPECT_EQ(text.substr(0, want.size()), want);
  EXPECT_NE(text.find("\"origin\": [166.19625000000002, 0.0, 0.0],\n"), std::string::npos);
  EXPECT_NE(text.find("\"vector\": [168.3, 0.0, 0.0]"), std::string::npos);
  std::remove(dir_.File("TESTBAU_07.json").c_str());

  // A scene file that cannot be written reports it and leaves nothing.
  Set_Base_Name(dir_.File("missing/TESTBAU").c_str());
  EXPECT_EQ(Write_Joint_3D_Scene(&joint), 0);
  Set_Base_Name(dir_.File("TESTBAU").c_str());
}

// The scene was written in place: one that failed on the way left the old
// scene empty or cut.  Now the old one stays until the new one is whole,
// and a link at its name is replaced, not written through.
TEST_F(JointScene, ASceneNotWrittenWholeLeavesTheOldOne) {
  Set_Default_Joint_Data(&joint);
  const std::string scene = dir_.File("TESTBAU_07.json"), old = "[]\n";
  Write_File_Bytes(scene, old);
  int written = -1, error = 0;
  {
    FileSizeLimit limit(4096);  // the scene of the default joint is larger
    written = Write_Joint_3D_Scene(&joint);
    error = errno;
  }
  EXPECT_EQ(written, 0);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Read_File_Bytes(scene), old);

  const std::string target = dir_.File("fremd.json");
  Write_File_Bytes(target, old);
  std::remove(scene.c_str());
  ASSERT_EQ(symlink(target.c_str(), scene.c_str()), 0);
  EXPECT_EQ(Write_Joint_3D_Scene(&joint), 1);
  EXPECT_FALSE(std::filesystem::is_symlink(scene));
  EXPECT_EQ(Read_File_Bytes(scene).substr(0, 5), "[{\n  ");
  EXPECT_EQ(Read_File_Bytes(target), old);
  std::remove(scene.c_str());
  std::remove(target.c_str());
}

// A K joint on an RHS 200 x 100 x 8 with a chord plate 10 x 150 x 400 and
// side plates: the plates stand before the braces, and the chord plate also
// cuts both braces.  With braces at 45 degrees, h1 = h2 = 88.9, e = 0 and
// H = 100 + 10 = 110 the plate's middle is -0.5 x ((110 - 62.862) + (62.862
// - 110)) = 0, so it lies under the chord face: moved by (0, 0, -10).
// The stiffening plate of a frame corner is given by its thickness: it
// covers the chord's width and the mitre, whatever its record holds for
// width and length (the data file keeps them as it holds them; they were
// set by the data check, and a plate of width and length 0 read from a
// file and not checked was not drawn).  RHS 200 x 100 x 8 at 90 degrees,
// t = 12: b = b0 + t = 112 mm, l = t + h0/sin 45 = 12 + 282.842712 =
// 294.842712 mm, in the scene's centimetres 29.4842712 x 11.2 x 1.2,
// centred on its reference, turned by 90/2 + 90 = 135 about Y and lowered
// by L + m = 50.
TEST_F(JointScene, AFrameCornersStiffeningPlateCoversTheChordsWidthAndTheMitre) {
  JointGeometryRecord* g = Frame_Corner_Of_90_Degrees();
  g->chordPlate = 1;
  g->chordPlateData.t = 12, g->chordPlateData.b = 0, g->chordPlateData.l = 0;
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10011, 10012, 10009}));
  JOVDraw3dAssembly* plate = Part<JOVDraw3dAssembly>(root, 2);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->name, "Versteifung");
  ASSERT_EQ(plate->parts.size(), 1u);
  const JOVDraw3dObject* placed = As_JOVDraw3dObject(plate->parts[0]);
  Expect_Step(placed, 0, JOVDRAW3D_STEP_ROTATION, 0, 1, 0, 135, "across the mitre");
  Expect_Step(placed, 1, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -50, 0, "at the corner");
  auto* box = Part<JOVDraw3dBox>(Target<JOVDraw3dAssembly>(plate->parts[0]), 0);
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->geometry[0], 29.4842712, 1e-6);
  EXPECT_NEAR(box->geometry[1], 11.2, 1e-9);
  EXPECT_NEAR(box->geometry[2], 1.2, 1e-9);
  const double l = (12 + 200 * std::sqrt(2.0)) / 10;  // 29.4842712 cm
  Expect_Step(box, 0, JOVDRAW3D_STEP_TRANSLATION, -l / 2, -5.6, -0.6, 0, "centred");
}

TEST_F(JointScene, PlatesOfARectangularChordStandBeforeTheBracesAndTheChordPlateCutsThem) {
  JointGeometryRecord* g = K_Joint_With_Chord_Plate(10, 150, 400);
  g->sidePlates = 1;
  g->sidePlateData.t = 8, g->sidePlateData.b = 120, g->sidePlateData.l = 300;
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10001, 10009, 10010, 10002, 10003, 10011}));
  JOVDraw3dAssembly* plate = Part<JOVDraw3dAssembly>(root, 1);
  EXPECT_EQ(plate->name, "Gurtlamelle");
  EXPECT_EQ(plate->appearance, scene.tools[2]);
  ASSERT_EQ(plate->parts.size(), 1u);
  Expect_Step(As_JOVDraw3dObject(plate->parts[0]), 0, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -10, 0, "on the face");
  auto* box = Part<JOVDraw3dBox>(Target<JOVDraw3dAssembly>(plate->parts[0]), 0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->geometry[0], 40.0);
  Expect_Step(box, 0, JOVDRAW3D_STEP_TRANSLATION, -20, -7.5, -1, 0, "hangs under the face");
  JOVDraw3dAssembly* sides = Part<JOVDraw3dAssembly>(root, 2);
  ASSERT_EQ(sides->parts.size(), 2u);
  Expect_Step(As_JOVDraw3dObject(sides->parts[0]), 0, JOVDRAW3D_STEP_TRANSLATION, 0, 5, 0, 0, "left wall");
  Expect_Step(As_JOVDraw3dObject(sides->parts[1]), 0, JOVDRAW3D_STEP_TRANSLATION, 0, -5.8, 0, 0, "right wall");
  for (int i = 3; i <= 4; ++i) {
    JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, i);
    ASSERT_EQ(brace->cuts.size(), 1u);
    EXPECT_EQ(brace->cuts[0], plate);
  }
}

// The chord plate of a T joint stands centred under its brace where the
// brace's axis crosses the chord's axis: -(h0/2)/tan θ along the chord.  A
// brace typed at 120° stands at 90°, as the data check takes it, and its
// plate under it at x = 0, not at -(200/2)/tan 120° = 57.735 mm, where a
// brace at 120° would stand; one at 60°: -100/tan 60° = -57.735 mm.
TEST_F(JointScene, AChordPlateStandsUnderTheBraceAtTheAngleTheCheckTakes) {
  const struct {
    double typed, x;
  } cases[] = {{120, 0.0}, {60, -10 / std::sqrt(3.0)}};  // -5.7735 cm
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Set_Default_Joint_Data(&joint);
    JointGeometryRecord* g = &joint.geometry;
    g->jointType = JOINT_TY;
    g->braceCount = 1;
    g->chordKind = MEMBER_RHS;
    ProfileRecord& chord = g->chord;
    chord = Parametric(PROFILE_RHS);
    chord.h = 200, chord.b_fo = chord.b_fu = 100, chord.t_w = chord.t_fo = chord.t_fu = 8;
    ASSERT_EQ(Calc_Profile_Section_Values(&chord, nullptr, 0, nullptr), 0);
    g->braces[0].angle = c.typed;
    g->chordPlate = 1;
    g->chordPlateData.t = 10, g->chordPlateData.b = 150, g->chordPlateData.l = 400;
    Build();
    JOVDraw3dAssembly* plate = Part<JOVDraw3dAssembly>(Root(), 1);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->name, "Gurtlamelle");
    Expect_Step(As_JOVDraw3dObject(plate->parts[0]), 0, JOVDRAW3D_STEP_TRANSLATION, c.x, 0, -10, 0, "under the brace");
    scene.clear();
    Free_Joint_Data(&joint);
    joint = JointRecord{};
  }
}

// The chord plate of a K joint whose braces stand parallel lies under
// their footprints as they stand (ParallelBracesStandAtTheirFootprints):
// tubes 88.9 and 60.3 at 90°, gap 40, brace 1 from -(20 + 88.9) to -20
// mm, brace 2 from 20 to 80.3 mm, the plate centred at (-108.9 + 80.3)/2 =
// -14.3 mm (-1.43 cm), not at -(88.9 - 60.3)/4 = -7.15 mm of the axes
// taken to meet on the chord's axis.
TEST_F(JointScene, AChordPlateUnderParallelBracesLiesUnderTheirFootprints) {
  JointGeometryRecord* g = K_Joint_With_Chord_Plate(10, 150, 400);
  ProfileRecord& small = g->braces[1].profile;
  small = Parametric(PROFILE_CHS);
  small.h = 60.3, small.t_w = 4;
  ASSERT_EQ(Calc_Profile_Section_Values(&small, nullptr, 0, nullptr), 0);
  g->braces[0].angle = g->braces[1].angle = 90;
  g->gap = 40;
  g->avoidEccentricity = 0;
  g->eccentricity = 0;
  Build();
  JOVDraw3dAssembly* plate = Part<JOVDraw3dAssembly>(Root(), 1);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->name, "Gurtlamelle");
  Expect_Step(As_JOVDraw3dObject(plate->parts[0]), 0, JOVDRAW3D_STEP_TRANSLATION, -1.43, 0, -10, 0,
              "under the braces");
}

// A chord plate that does not lie under the braces (100 mm long, where
// the two tubes of 88.9 mm at 45° take 2·125.7 mm and the gap) stands in
// the scene, on the chord's face where the braces stand as well: it cuts
// neither of them.
TEST_F(JointScene, AChordPlateNotUnderTheBracesCutsNoBrace) {
  const JointGeometryRecord* g = K_Joint_With_Chord_Plate(10, 150, 100);
  ASSERT_FALSE(Braces_Stand_On_Chord_Plate(g));
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Part<JOVDraw3dAssembly>(root, 1)->name, "Gurtlamelle");
  for (int i = 2; i <= 3; ++i) {
    JOVDraw3dAssembly* brace = Part<JOVDraw3dAssembly>(root, i);
    EXPECT_TRUE(brace->cuts.empty()) << i;
  }
}

// An I-section chord with stiffened braces: a pair of stiffeners and their
// welds per brace, the welds of type 1 with the throat.
TEST_F(JointScene, StiffenedBracesOnAnISectionChordGetStiffenersAndWelds) {
  Set_Default_Joint_Data(&joint);
  JointGeometryRecord* g = &joint.geometry;
  g->chordKind = MEMBER_IH;
  g->chord = Computed(Rolled_I_300());
  g->gap = 20.0;
  for (int i = 0; i < 2; ++i) {
    g->braces[i].stiffeners = 1;
    g->braces[i].stiffenerThickness = 10;
    g->braces[i].stiffenerWeld = 4;
  }
  Build();
  JOVDraw3dAssembly* root = Root();
  EXPECT_EQ(Ids(root), (std::vector<int32_t>{10001, 10005, 10007, 10006, 10008, 10002, 10003, 10011}));
  EXPECT_EQ(root->parts[2]->name, "Schwei\xDFn\xE4hte 1") << "code page 1252";
  // Stiffener 1: a box of t = 10, w = (150 - 10)/2 - 2 x 4 = 62 and 300 - 2
  // x 15 = 270 mm, on both sides of the web.
  JOVDraw3dAssembly* pair = Part<JOVDraw3dAssembly>(root, 1);
  ASSERT_EQ(pair->parts.size(), 2u);
  auto* box = Target<JOVDraw3dBox>(pair->parts[0]);
  ASSERT_NE(box, nullptr);
  Expect_Vector({box->geometry[0], box->geometry[1], box->geometry[2]}, 1.0, 6.2, 27.0, "stiffener");
  // Lowered to the top flange: (15 - 150) x 0.1 = -13.5; moved to where
  // brace 1 meets the chord: -(150)/tan 40 x 0.1 = -17.876 cm.
  Expect_Step(pair, 0, JOVDRAW3D_STEP_TRANSLATION, 0, 0, -13.5, 0, "lowered");
  Expect_Step(pair, 1, JOVDRAW3D_STEP_TRANSLATION, -15.0 / std::tan(40 * M_PI / 180), 0, 0, 0, "along");
  JOVDraw3dAssembly* welds = Part<JOVDraw3dAssembly>(root, 2);
  ASSERT_EQ(welds->parts.size(), 4u) << "top and bottom welds on both sides";
  auto* top = Target<JOVDraw3dAssembly>(welds->parts[0]);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->parts.size(), 3u);
  auto* weld = Target<JOVDraw3dWeld>(top->parts[0]);
  ASSERT_NE(weld, nullptr);
  JOVDraw3dWeldParameters p;
  ASSERT_EQ(weld->getParams(&p), 1);
  // Length (62 - 1.5 x 15) x 0.1 = 3.95 cm, throat 4, 90 degrees, 0.4 cm.
  EXPECT_NEAR(p.w[0], 3.95, 1e-9);
  EXPECT_EQ(p.w[2], 4.0);
  EXPECT_EQ(p.w[3], 90.0);
  EXPECT_NEAR(p.w[4], 0.4, 1e-12);
  EXPECT_EQ(p.w[7], 0.1);
}
