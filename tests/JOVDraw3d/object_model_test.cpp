// The scene object model: classes, counting, ownership, transform steps and
// the scene's lists.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "JOVDraw3d/JOVDraw3dObject.h"
#include "JOVDraw3d/JOVDraw3dWalk.h"
#include "scenetest.h"

// The ids among 0 to 30 that isA answers.
static std::set<int> Answered_Ids(const JOVDraw3dBaseObject& o) {
  std::set<int> ids;
  for (int id = 0; id <= 30; ++id)
    if (o.isA(id)) ids.insert(id);
  return ids;
}

TEST(SceneClasses, EachClassAnswersExactlyItsIdsAndCategory) {
  const struct {
    std::function<JOVDraw3dBaseObject*()> make;
    std::set<int> ids;
    int category;
  } cases[] = {
      {[] { return new JOVDraw3dBaseObject(1, "", nullptr); }, {20}, 0},
      {[] { return new JOVDraw3dObject(); }, {21}, 2},
      {[] { return new JOVDraw3dObjectReference(1, ""); }, {1, 21}, 2},
      {[] { return new JOVDraw3dFileInclude(1, ""); }, {2, 21}, 2},
      {[] { return new JOVDraw3dBox(1, ""); }, {3, 21, 22}, 2},
      {[] { return new JOVDraw3dCylinder(1, ""); }, {4, 21, 22}, 2},
      {[] { return new JOVDraw3dExtrusion(1, ""); }, {5, 21, 22}, 2},
      {[] { return new JOVDraw3dMounting(1, ""); }, {6, 21, 22}, 2},
      {[] { return new JOVDraw3dAssembly(1, ""); }, {7, 21}, 2},
      {[] { return new JOVDraw3dPresentation(1, "", nullptr, nullptr); }, {8, 20}, 3},
      {[] { return new JOVDraw3dUnion(1, ""); }, {7, 9, 21}, 2},
      {[] { return new JOVDraw3dNULL(1, ""); }, {10, 21}, 2},
      {[] { return new JOVDraw3dHaunchedBeam(1, ""); }, {11, 21, 22}, 2},
      {[] { return new JOVDraw3dHalfspace(1, ""); }, {12, 21, 22}, 2},
      {[] { return new JOVDraw3dBolt(1, ""); }, {13, 21, 22}, 2},
      {[] { return new JOVDraw3dWeld(1, ""); }, {14, 21, 22}, 2},
      {[] { return new JOVDraw3dReinforcingMat(1, ""); }, {15, 21, 22}, 2},
      {[] { return new JOVDraw3dReinforcingMatPolygon(1, ""); }, {15, 16, 21, 22}, 2},
      {[] { return new JOVDraw3dPlate(1, ""); }, {5, 17, 21, 22}, 2},
      {[] { return new JOVDraw3dCompound(1, ""); }, {7, 18, 21}, 2},
      {[] { return new JOVDraw3dObjectAppearance(1, ""); }, {19, 20}, 1},
      {[] { return new JOVDraw3dDimension(1, "", nullptr); }, {8, 20, 23}, 3},
      {[] { return new JOVDraw3dSelection(1, "", nullptr, nullptr); }, {20, 24}, 0},
      {[] { return new JOVDraw3dSelectionTree(1, "", nullptr); }, {20, 24, 25}, 0},
      {[] { return new JOVDraw3dPointLoad(1, "", nullptr); }, {8, 20, 26}, 3},
      {[] { return new JOVDraw3dArrowAppearance(1, ""); }, {20, 28}, 1},
      {[] { return new JOVDraw3dSphere(1, ""); }, {21, 22, 29}, 2},
  };
  for (const auto& c : cases) {
    std::unique_ptr<JOVDraw3dBaseObject> o(c.make());
    const int registered = o->classInfo->classId;
    EXPECT_EQ(Answered_Ids(*o), c.ids) << "class record " << registered;
    EXPECT_EQ(o->category(), c.category) << "class record " << registered;
    EXPECT_FALSE(o->hasContent()) << "class record " << registered;
    EXPECT_FALSE(o->isShared()) << "class record " << registered;
    // The record is that of the class's own id (none for the abstract bases).
    if (registered != 0) {
      EXPECT_TRUE(o->isA(registered));
    }
  }
}

TEST(SceneObjects, ANewObjectHasNoHolderAndNeutralAttributes) {
  const int32_t before = JOVDraw3d_Live_Object_Count;
  JOVDraw3dBox box(4, "Platte");
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, before + 1);
  EXPECT_EQ(box.refCount, 0);
  EXPECT_EQ(box.state, 0);
  EXPECT_EQ(box.flags, 0);
  EXPECT_EQ(box.transparency, 1.0);
  EXPECT_EQ(box.scale, 1.0);
  EXPECT_EQ(box.appearance, nullptr);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.name, "Platte");
  EXPECT_TRUE(box.description.empty());
  EXPECT_EQ(JOVDraw3dHalfspace(0, "").state, 1);
  const JOVDraw3dDimension d(0, nullptr, nullptr);
  EXPECT_EQ(d.flyout, 0.0);
  EXPECT_EQ(d.pnt2.x, 1.0);
  EXPECT_EQ(d.dir.z, 1.0);
}

TEST(SceneObjects, ListsHoldReferencesAndTheLastReleaseDeletes) {
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  const int32_t references = JOVDraw3d_Live_Reference_Count;
  JOVDraw3dObjectList a, b;
  JOVDraw3dBox* box = new JOVDraw3dBox(1, "");
  EXPECT_EQ(Append_JOVDraw3dObject_Ref(&a, box), box);
  Append_JOVDraw3dObject_Ref(&b, box);
  EXPECT_EQ(Append_JOVDraw3dObject_Ref(&a, nullptr), nullptr);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(box->refCount, 2);
  EXPECT_EQ(JOVDraw3d_Live_Reference_Count, references + 2);
  Clear_JOVDraw3dObject_List(&a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(box->refCount, 1);  // still held by b
  a.push_back(nullptr);         // null entries are skipped
  Clear_JOVDraw3dObject_List(&a);
  Clear_JOVDraw3dObject_List(&b);
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
  EXPECT_EQ(JOVDraw3d_Live_Reference_Count, references);
}

TEST(SceneObjects, AnOwnedChildIsRefusedByASecondContainer) {
  JOVDraw3dObjectList scene_list;
  JOVDraw3dAssembly* a = new JOVDraw3dAssembly(5, "A");
  JOVDraw3dAssembly* c = new JOVDraw3dAssembly(6, "C");
  JOVDraw3dBox* b = new JOVDraw3dBox(7, "B");
  Append_JOVDraw3dObject_Ref(&scene_list, a);
  Append_JOVDraw3dObject_Ref(&scene_list, c);
  ASSERT_EQ(c->addObject(b), b);
  EXPECT_EQ(b->owner, c);

  JOVDraw3dObject* refused = b;
  const std::string out = Printed([&] { refused = a->addObject(b); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(out,
            " JOVDraw3dAssembly(5, A, ...)::addObject: object(7, B, ...) wird bereits von "
            "owner(6, C, ...) verwendet\n");
  EXPECT_TRUE(a->parts.empty());
  EXPECT_EQ(c->parts.size(), 1u);
  EXPECT_EQ(b->refCount, 1);
  EXPECT_EQ(b->owner, c);

  // Shared, it may stand in both; it has no owner then.
  b->markShared();
  EXPECT_EQ(a->addObject(b), b);
  EXPECT_EQ(b->owner, nullptr);
  EXPECT_EQ(b->refCount, 2);
  Clear_JOVDraw3dObject_List(&scene_list);
}

TEST(SceneObjects, AReferenceOnAnOwnedObjectHasNoTarget) {
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  JOVDraw3dAssembly* holder = new JOVDraw3dAssembly(2, "H");
  JOVDraw3dBox* box = new JOVDraw3dBox(3, "X");
  holder->addObject(box);
  JOVDraw3dObjectList list;
  Append_JOVDraw3dObject_Ref(&list, holder);

  JOVDraw3dObjectReference* r = nullptr;
  std::string out = Printed([&] { r = new JOVDraw3dObjectReference(9, "R", box); });
  EXPECT_EQ(out,
            " JOVDraw3dObjectReference::JOVDraw3dObjectReference(9, R, ...): object(3, X, ...) "
            "wird bereits von owner(2, H, ...) verwendet\n");
  EXPECT_EQ(r->object, nullptr);
  EXPECT_FALSE(r->hasContent());
  EXPECT_EQ(box->refCount, 1);
  Append_JOVDraw3dObject_Ref(&list, r);

  out = Printed([&] { Append_JOVDraw3dObject_Ref(&list, new JOVDraw3dObjectReference(8, "N", nullptr)); });
  EXPECT_EQ(out, "JOVDraw3dObjectReference::JOVDraw3dObjectReference(8, N, ...): object == NULL\n");

  // An object without id is still taken, after a line; the reference owns it.
  JOVDraw3dBox* anonymous = new JOVDraw3dBox(0, "ohne");
  out = Printed([&] { r = new JOVDraw3dObjectReference(7, "Q", anonymous); });
  EXPECT_EQ(out,
            "JOVDraw3dObjectReference::JOVDraw3dObjectReference(7, Q, ...): object.id == 0, "
            "object.name = ohne\n");
  EXPECT_EQ(r->object, anonymous);
  EXPECT_EQ(anonymous->owner, r);
  Append_JOVDraw3dObject_Ref(&list, r);
  Clear_JOVDraw3dObject_List(&list);
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
}

TEST(SceneObjects, ADeletedContainerLeavesNoOwnerBehind) {
  JOVDraw3dObjectList keep, parts;
  JOVDraw3dAssembly* a = new JOVDraw3dAssembly(1, "A");
  JOVDraw3dBox* box = new JOVDraw3dBox(2, "B");
  a->addObject(box);
  Append_JOVDraw3dObject_Ref(&keep, box);  // a second holder that does not own it
  Append_JOVDraw3dObject_Ref(&parts, a);
  Clear_JOVDraw3dObject_List(&parts);  // deletes the assembly
  EXPECT_EQ(box->refCount, 1);
  EXPECT_EQ(box->owner, nullptr);
  JOVDraw3dAssembly* b = new JOVDraw3dAssembly(3, "C");
  Append_JOVDraw3dObject_Ref(&parts, b);
  EXPECT_EQ(b->addObject(box), box);  // free to be owned again
  Clear_JOVDraw3dObject_List(&parts);
  Clear_JOVDraw3dObject_List(&keep);
}

TEST(TransformSteps, ARotationAboutACentreIsMoveTurnMoveBack) {
  JOVDraw3dObject o;
  o.addRotation(JOVDraw3d_Axis_Z, 90.0, {1, 2, 0});
  ASSERT_EQ(o.steps.size(), 3u);
  const JOVDraw3dTransformStep want[3] = {
      {-1, -2, -0.0, 0, 0}, {0, 0, 1, 90, 1}, {1, 2, 0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(o.steps[i].kind, want[i].kind) << i;
    EXPECT_EQ(o.steps[i].a, want[i].a) << i;
    EXPECT_EQ(o.steps[i].b, want[i].b) << i;
    EXPECT_EQ(o.steps[i].c, want[i].c) << i;
    EXPECT_EQ(std::signbit(o.steps[i].c), std::signbit(want[i].c)) << i;
    EXPECT_EQ(o.steps[i].d, want[i].d) << i;
  }
  JOVDraw3dObject at_origin, nan_centre;
  at_origin.addRotation(JOVDraw3d_Axis_Z, 90.0, {0, 0, 0});
  nan_centre.addRotation(JOVDraw3d_Axis_Z, 90.0, {NAN, 0, 0});  // NaN counts as zero
  EXPECT_EQ(at_origin.steps.size(), 1u);
  EXPECT_EQ(nan_centre.steps.size(), 1u);
  EXPECT_EQ(at_origin.steps[0].kind, 1);

  // A quaternion as axis and degrees: a quarter about Z is (0, 0, 1; 90).
  JOVDraw3dQuaternion q;
  q.fromAxisAngle({0, 0, 1}, 3.141592653589793 / 2);
  JOVDraw3dObject p;
  p.addRotation(q);
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_NEAR(p.steps[0].c, 1.0, 1e-15);
  EXPECT_NEAR(p.steps[0].d, 90.0, 1e-12);
  p.addScaling(2.0, {1, 2, 3});
  EXPECT_EQ(p.steps[1].kind, 2);
  EXPECT_EQ(p.steps[1].d, 2.0);
  p.clearTransform();
  EXPECT_TRUE(p.steps.empty());
}

static JOVDraw3dVector Placed(const JOVDraw3dObject& o, JOVDraw3dVector p) {
  p.transform(o.getTransform());
  return p;
}

TEST(TransformSteps, ThePlacementAppliesTheStepsFirstToLastThenTheScale) {
  JOVDraw3dObject turn, move, about, grow, none;
  turn.addRotation(0, 0, 2, 90);
  JOVDraw3dVector p = Placed(turn, {1, 0, 0});
  EXPECT_NEAR(p.x, 0, 1e-15);
  EXPECT_NEAR(p.y, 1, 1e-15);

  move.addTranslation(1, 0, 0);
  move.scale = 2.0;  // acts after the steps: (p + (1,0,0)) * 2
  EXPECT_EQ(Placed(move, {0, 0, 0}).x, 2.0);
  EXPECT_EQ(Placed(move, {1, 0, 0}).x, 4.0);

  // About (1,2,0): (2,2,0) - c = (1,0,0), turned (0,1,0), + c = (1,3,0).
  about.addRotation(JOVDraw3d_Axis_Z, 90.0, {1, 2, 0});
  p = Placed(about, {2, 2, 0});
  EXPECT_NEAR(p.x, 1, 1e-15);
  EXPECT_NEAR(p.y, 3, 1e-15);
  p = Placed(about, {1, 2, 0});
  EXPECT_NEAR(p.x, 1, 1e-15);
  EXPECT_NEAR(p.y, 2, 1e-15);

  // Scaling by 3 about (1,0,0): (2,0,0) -> 1 + 3 (2 - 1) = 4; a step of kind 7 does nothing.
  grow.addScaling(3.0, {1, 0, 0});
  grow.steps.push_back({5, 5, 5, 5, 7});
  EXPECT_EQ(Placed(grow, {2, 0, 0}).x, 4.0);

  const JOVDraw3dTransform id = none.getTransform();
  EXPECT_EQ(id.factor, 1.0);
  EXPECT_EQ(id.rotation.w, 1.0);
  EXPECT_EQ(id.translation.x, 0.0);
}

TEST(SceneObjects, SetFlagsCombineTheObjectAndItsAppearance) {
  JOVDraw3dBox box(1, "");
  box.setTransparency(0.5);
  box.setColor(1, 0, 0);
  box.setMaterial(1);
  EXPECT_EQ(box.getSetFlags(0x1f), 0x0b);  // 2 | 1 | 8
  EXPECT_EQ(box.getSetFlags(0x08), 0x08);
  JOVDraw3dObjectAppearance* own = box.appearance;
  box.resetAttributes();  // drops the pointer without releasing it
  EXPECT_EQ(box.getSetFlags(0x1f), 0);
  EXPECT_EQ(own->refCount, 1);
  Release_JOVDraw3dObject(own);
}

TEST(SceneObjects, AnInstanceIsAReferenceMovedToItsPosition) {
  JOVDraw3dObjectList list;
  JOVDraw3dBox* box = new JOVDraw3dBox(1, "");
  box->markShared();
  JOVDraw3dObjectReference* here = Add_JOVDraw3dObject_Instance(&list, box, {0, 0, 0});
  JOVDraw3dObjectReference* there = Add_JOVDraw3dObject_Instance(&list, box, {1, 2, 3});
  EXPECT_EQ(Add_JOVDraw3dObject_Instance(&list, nullptr, {1, 0, 0}), nullptr);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(here->steps.empty());
  EXPECT_EQ(here->id, 0);
  EXPECT_TRUE(here->name.empty());
  ASSERT_EQ(there->steps.size(), 1u);
  EXPECT_EQ(there->steps[0].kind, 0);
  EXPECT_EQ(there->steps[0].c, 3.0);
  EXPECT_EQ(box->refCount, 2);
  EXPECT_EQ(box->owner, nullptr);
  Clear_JOVDraw3dObject_List(&list);
}

// A scene like the joint's: tools, shared parts placed through references,
// nested assemblies, cuts, a dimension and a selection.
static void Build_Scene(JOVDraw3dScene* scene) {
  JOVDraw3dObjectAppearance* steel =
      JOVDraw3dObjectAppearance::createCopy(10, "", Get_JOVDraw3dDefaultAppearance(1));
  steel->addToTools(&scene->tools);
  JOVDraw3dUnion* tube = new JOVDraw3dUnion(1, "");
  JOVDraw3dExtrusion* half = new JOVDraw3dExtrusion(0, "");
  half->outline.points = {{0, 5, 0}, {0, -5, 0}, {0, -4, 0}, {0, 4, 0}};
  half->outline.edges.push_back(new JOVDraw3dEdge(1, 0));
  tube->addObject(half);
  JOVDraw3dHalfspace* cut = new JOVDraw3dHalfspace(0, "");
  tube->addCut(cut);
  tube->addToScene(scene);
  JOVDraw3dAssembly* root = new JOVDraw3dAssembly(100, "root");
  root->setAppearance(steel);
  JOVDraw3dAssembly* member = new JOVDraw3dAssembly(101, "Gurt");
  member->setAppearance(steel);
  Add_JOVDraw3dObject_Instance(&member->parts, tube, {-5, 0, 0})->addRotation(0, 1, 0, 45);
  root->addObject(member);
  JOVDraw3dWeld* weld = new JOVDraw3dWeld(2, "");
  weld->setColor(0.5, 0.8, 0.5);
  root->addObject(weld);
  Append_JOVDraw3dObject_Ref(&scene->objects, root);
  Append_JOVDraw3dObject_Ref(&scene->presentations, new JOVDraw3dDimension(50, "", weld));
  Append_JOVDraw3dObject_Ref(&scene->selections, new JOVDraw3dSelection(60, "", root, nullptr));
}

TEST(Scenes, ClearingABuiltSceneDeletesEverythingItBuilt) {
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  const int32_t references = JOVDraw3d_Live_Reference_Count;
  JOVDraw3dScene scene;
  Build_Scene(&scene);
  // 1 tool, union, extrusion, half-space, root, member, reference, weld and its
  // private appearance, dimension, selection.
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects + 11);
  scene.clear();
  EXPECT_TRUE(scene.tools.empty() && scene.objects.empty() && scene.presentations.empty() &&
              scene.selections.empty());
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
  EXPECT_EQ(JOVDraw3d_Live_Reference_Count, references);
}
