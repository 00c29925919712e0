// The walk over a scene and the lookups by id.
#include <gtest/gtest.h>

#include <vector>

#include "JOVDraw3d/JOVDraw3dWalk.h"

// Records the ids shown and answers with fixed bits (a stop for one id).
struct Visit {
  // Ids in the order the walk showed them.
  std::vector<int32_t> ids;
  // The answer returned for every object except stop_at.
  int32_t bits;
  // Id answered with JOVDRAW3D_WALK_STOP_ALSO; -1 never matches, so such a walk is never stopped.
  int32_t stop_at;
};

static int32_t Record_Visit(JOVDraw3dBaseObject* object, void* context) {
  Visit* v = static_cast<Visit*>(context);
  v->ids.push_back(object->id);
  // The answer decides what the walk opens below this object, so the same bits are passed at the
  // start and returned here.
  return object->id == v->stop_at ? JOVDRAW3D_WALK_STOP_ALSO : v->bits;
}

// objects: [shared box 1, assembly 2 {box 3, shared box 4, reference 5 -> box 1}, box 6]
class SceneWalk : public testing::Test {
 protected:
  void SetUp() override {
    // Box 1 is added through addToScene and is shown only when the walk includes shared entries,
    // so it lies in the objects list as a shared entry.
    shared = new JOVDraw3dBox(1, "");
    shared->addToScene(&scene);
    JOVDraw3dAssembly* a = new JOVDraw3dAssembly(2, "");
    a->addObject(new JOVDraw3dBox(3, ""));
    inner_shared = new JOVDraw3dBox(4, "");
    // Marked shared, box 4 is passed over inside the assembly unless shared entries are asked for.
    inner_shared->markShared();
    a->addObject(inner_shared);
    // The reference points at box 1, so a walk that follows references meets box 1 a second time.
    a->addObject(new JOVDraw3dObjectReference(5, "", shared));
    Append_JOVDraw3dObject_Ref(&scene.objects, a);
    Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dBox(6, ""));
  }

  JOVDraw3dScene scene;
  JOVDraw3dBox* shared = nullptr;
  JOVDraw3dBox* inner_shared = nullptr;
};

TEST_F(SceneWalk, TheBitsOfEachAnswerOpenWhatLiesBelow) {
  const struct {
    int32_t bits;
    std::vector<int32_t> ids;
  } cases[] = {
      {0, {2, 6}},                      // shared entries passed over, nothing opened
      {JOVDRAW3D_WALK_SHARED, {1, 2, 6}},
      {JOVDRAW3D_WALK_PARTS, {2, 3, 5, 6}},
      // The reference's target is shared: shown only with 0x8; the walk
      // then goes on with the next entry.
      {JOVDRAW3D_WALK_PARTS | JOVDRAW3D_WALK_REFERENCES, {2, 3, 5, 6}},
      {JOVDRAW3D_WALK_PARTS | JOVDRAW3D_WALK_REFERENCES | JOVDRAW3D_WALK_SHARED,
       {1, 2, 3, 4, 5, 1, 6}},
  };
  // Traced for parts only: 2 opens to 3, shared 4 is skipped, 5 is shown without its target, then
  // 6 follows, giving {2, 3, 5, 6}.
  for (const auto& c : cases) {
    Visit v = {{}, c.bits, -1};
    // A walk that reaches the end of the list returns 1.
    EXPECT_EQ(Walk_JOVDraw3dObject_Tree(&scene.objects, Record_Visit, &v, c.bits, nullptr), 1);
    EXPECT_EQ(v.ids, c.ids) << "bits " << c.bits;
  }
  // Without a callback the walk returns 0 and shows nothing.
  EXPECT_EQ(Walk_JOVDraw3dObject_Tree(&scene.objects, nullptr, nullptr, 0, nullptr), 0);
  const JOVDraw3dObjectList empty;
  // An empty list never calls the callback, so a null context is never read and the walk returns
  // 1.
  EXPECT_EQ(Walk_JOVDraw3dObject_Tree(&empty, Record_Visit, nullptr, 0, nullptr), 1);
}

TEST_F(SceneWalk, AStopEndsTheWholeWalk) {
  Visit first = {{}, JOVDRAW3D_WALK_PARTS, 2};
  // The walk starts with bits 0, yet object 2's answer alone would decide what opens; its stop
  // ends everything, so 6 is never shown and the result is 0.
  EXPECT_EQ(Walk_JOVDraw3dObject_Tree(&scene.objects, Record_Visit, &first, 0, nullptr), 0);
  EXPECT_EQ(first.ids, std::vector<int32_t>({2}));
  Visit inner = {{}, JOVDRAW3D_WALK_PARTS, 3};  // a stop below ends the levels above too
  // Object 2 answers with parts, so 3 is reached inside it; the stop there also skips 4, 5 and the
  // top-level 6.
  EXPECT_EQ(Walk_JOVDraw3dObject_Tree(&scene.objects, Record_Visit, &inner, 0, nullptr), 0);
  EXPECT_EQ(inner.ids, std::vector<int32_t>({2, 3}));
}

TEST_F(SceneWalk, FindObjectSearchesAssembliesAndReferences) {
  JOVDraw3dObjectPath path;
  EXPECT_EQ(scene.findObject(3, &path)->id, 3);  // nested in an assembly
  EXPECT_EQ(path.depth, 0);
  EXPECT_EQ(path.items.size(), 1u);  // the assembly was pushed once
  EXPECT_EQ(scene.findObject(1, &path), shared);  // a shared top-level entry
  // The plain search does not find a shared entry inside an assembly, while the search given the
  // flags 0xe does.
  EXPECT_EQ(scene.findObject(4, &path), nullptr);  // shared, only inside an assembly
  EXPECT_EQ(path.depth, 0);
  EXPECT_EQ(Find_JOVDraw3dObject_With_Flags(&scene.objects, 4, 0xe, nullptr), inner_shared);
  EXPECT_EQ(scene.findObject(6, nullptr)->id, 6);  // after the reference, the search goes on
  // The list lookup stays on the top level and does not enter assembly 2.
  EXPECT_EQ(Find_JOVDraw3dObject_In_List(&scene.objects, 3, nullptr), nullptr);
  EXPECT_EQ(scene.findObject(77, nullptr), nullptr);
}

TEST(SceneLookups, ATopLevelReferenceLeadsToItsTarget) {
  JOVDraw3dScene scene;
  JOVDraw3dAssembly* holder = new JOVDraw3dAssembly(1, "");
  JOVDraw3dBox* target = new JOVDraw3dBox(9, "");
  Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dObjectReference(2, "", target));
  Append_JOVDraw3dObject_Ref(&scene.objects, holder);
  Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dBox(3, ""));
  // The target 9 lies in no list; it is reached only by following the top-level reference 2, which
  // the list lookup does not do.
  EXPECT_EQ(scene.findObject(9, nullptr), target);
  EXPECT_EQ(scene.findObject(3, nullptr)->id, 3);
  EXPECT_EQ(Find_JOVDraw3dObject_In_List(&scene.objects, 9, nullptr), nullptr);
}

TEST(SceneLookups, PlainListLookupSkipsNullsAndTakesTheFirst) {
  JOVDraw3dObjectList list;
  JOVDraw3dBox* first = new JOVDraw3dBox(4, "a");
  list.push_back(nullptr);
  Append_JOVDraw3dObject_Ref(&list, first);
  Append_JOVDraw3dObject_Ref(&list, new JOVDraw3dBox(4, "b"));
  // The null entry is skipped, and of the two boxes with id 4 the first appended one is returned.
  EXPECT_EQ(Find_JOVDraw3dObject_By_Id(&list, 4), first);
  EXPECT_EQ(Find_JOVDraw3dObject_By_Id(&list, 5), nullptr);
  Clear_JOVDraw3dObject_List(&list);
}

TEST(SceneLookups, ToolsCasesAndWhatPresentationsShow) {
  JOVDraw3dScene scene;
  JOVDraw3dObjectAppearance::create(7, "", 1, 1)->addToTools(&scene.tools);
  JOVDraw3dArrowAppearance::create(8, "", 0, 0, 1)->addToTools(&scene.tools);
  // findToolAppearance matches only appearance tools, while findTool takes any tool with the id.
  EXPECT_EQ(scene.findToolAppearance(7, nullptr)->id, 7);
  EXPECT_EQ(scene.findToolAppearance(8, nullptr), nullptr);  // an arrow, not an appearance
  EXPECT_EQ(scene.findTool(8, nullptr)->id, 8);

  JOVDraw3dBox* box = new JOVDraw3dBox(1, "");
  box->addToScene(&scene);
  JOVDraw3dDimension* dim = new JOVDraw3dDimension(20, "", box);
  Append_JOVDraw3dObject_Ref(&scene.presentations, dim);
  EXPECT_EQ(scene.findPresentation(20, nullptr), dim);
  JOVDraw3dSelectionTree* tree = new JOVDraw3dSelectionTree(30, "", nullptr);
  JOVDraw3dSelectionTree* inner = new JOVDraw3dSelectionTree(31, "", nullptr);
  JOVDraw3dSelection* of_dim = new JOVDraw3dSelection(32, "", dim, nullptr);
  JOVDraw3dSelection* of_tool = new JOVDraw3dSelection(33, "", scene.tools[0], nullptr);
  Append_JOVDraw3dObject_Ref(&inner->cases, of_dim);
  Append_JOVDraw3dObject_Ref(&tree->cases, inner);
  Append_JOVDraw3dObject_Ref(&tree->cases, of_tool);
  Append_JOVDraw3dObject_Ref(&scene.selections, tree);
  JOVDraw3dObjectPath path;
  // findCase goes down into the nested tree 31 to find selection 32.
  EXPECT_EQ(tree->findCase(32, &path), of_dim);
  EXPECT_EQ(path.depth, 0);
  EXPECT_EQ(tree->findCase(99, &path), nullptr);

  // Resolving follows a selection to what it selects and on through the dimension to its box; a
  // selection of a tool, a tree and a plain box all give nullptr.
  EXPECT_EQ(Resolve_JOVDraw3dScene_Object(of_dim), box);  // selection -> dimension -> box
  EXPECT_EQ(Resolve_JOVDraw3dScene_Object(of_tool), nullptr);
  EXPECT_EQ(Resolve_JOVDraw3dScene_Object(inner), nullptr);  // selects nothing
  EXPECT_EQ(Resolve_JOVDraw3dScene_Object(box), nullptr);
}
