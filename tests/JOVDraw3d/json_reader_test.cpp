// Reading the JSON scene file back: round trips, shorter forms, references by
// id, and refusals of broken or hostile files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "JOVDraw3d/JOVDraw3dWalk.h"
#include "JOVDraw3d/jsonArchiver.h"
#include "scenetest.h"

// A scene of the kind the joint writes: tools, shared unions of extrusions
// with arcs, cut by half-spaces, placed by references in named assemblies,
// a cylinder, welds; and one of every other class besides.
static void Build_Joint_Like_Scene(JOVDraw3dScene* scene) {
  JOVDraw3dObjectAppearance* steel =
      JOVDraw3dObjectAppearance::createCopy(10013, "", Get_JOVDraw3dDefaultAppearance(1));
  steel->addToTools(&scene->tools);
  JOVDraw3dObjectAppearance* welds = JOVDraw3dObjectAppearance::createCopy(10014, "", steel);
  welds->setColor(0.5, 0.8, 0.5);
  welds->addToTools(&scene->tools);
  JOVDraw3dArrowAppearance::create(10018, "", 0, 0, 1)->addToTools(&scene->tools);

  JOVDraw3dUnion* tube = new JOVDraw3dUnion(1, "");
  for (int side = 0; side < 2; ++side) {
    JOVDraw3dExtrusion* half = new JOVDraw3dExtrusion(0, "");
    const double s = side ? -1.0 : 1.0;
    half->outline.points = {{0, 8.415, 0}, {0, -8.415, 0}, {0, -7.915, 0}, {0, 7.915, 0}};
    half->outline.edges.push_back(new JOVDraw3dEdge(1, 0));
    half->outline.edges.back()->setArcPoint({0, 0, s * 8.415});
    half->outline.edges.push_back(new JOVDraw3dEdge(1, 2));
    half->outline.edges.back()->setArcPoint({0, 0, s * 7.915});
    half->vector = {168.3, 0, 0};
    tube->addObject(half);
  }
  JOVDraw3dHalfspace* end_cut = new JOVDraw3dHalfspace(0, "");
  end_cut->origin = {166.196, 0, 0};
  end_cut->dir = {4, 0, 1};
  tube->addCut(end_cut);
  tube->addToScene(scene);

  JOVDraw3dAssembly* root = new JOVDraw3dAssembly(10000, "Hohlprofilknoten");
  root->setAppearance(steel);
  JOVDraw3dAssembly* chord = new JOVDraw3dAssembly(10001, "Gurt");
  chord->setAppearance(steel);
  Add_JOVDraw3dObject_Instance(&chord->parts, tube, {-84.15, 0, 0});
  root->addObject(chord);
  JOVDraw3dAssembly* brace = new JOVDraw3dAssembly(10002, "Strebe 1");
  brace->state = 4;
  JOVDraw3dObjectReference* placed = Add_JOVDraw3dObject_Instance(&brace->parts, tube, {0, 0, 0});
  placed->addRotation(0, 1, 0, 180 - 45);
  placed->addTranslation(0, 0, 0.5);
  root->addObject(brace);
  JOVDraw3dAssembly* lines = new JOVDraw3dAssembly(10011, "Systemlinien");
  JOVDraw3dAssembly* line = new JOVDraw3dAssembly(2, "");
  line->setColor(1, 0, 0);
  JOVDraw3dCylinder* axis = new JOVDraw3dCylinder(3, "");
  axis->geometry[0] = 0.1;
  axis->geometry[1] = 168.3;
  axis->dir = {1, 0, 0};
  line->addObject(axis);
  lines->addObject(line);
  root->addObject(lines);
  JOVDraw3dAssembly* seams = new JOVDraw3dAssembly(10007, "Schwei\xDFn\xE4hte 1");
  seams->setAppearance(welds);
  JOVDraw3dWeld* weld = new JOVDraw3dWeld(4, "");
  JOVDraw3dWeldParameters p = JOVDraw3d_Weld_Defaults;
  p.w[0] = 3.2;
  p.w[3] = 90;
  weld->setGeometry(p, {0, 1.5, 0}, {0, 1, 0}, {-1, 0, 1});
  seams->addObject(weld);
  root->addObject(seams);
  Append_JOVDraw3dObject_Ref(&scene->objects, root);

  JOVDraw3dCompound* other = new JOVDraw3dCompound(20, "other");
  other->description = "rest";
  JOVDraw3dBolt* bolt = new JOVDraw3dBolt(21, "");
  bolt->origin = {1, 2, 3};
  other->addObject(bolt);
  other->addObject(new JOVDraw3dReinforcingMatPolygon(22, ""));
  JOVDraw3dPlate* plate = new JOVDraw3dPlate(23, "");
  plate->outline.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  plate->setThicknessFromPoint({0, 0, 0, 2, 1});
  other->addObject(plate);
  JOVDraw3dMounting* mount = new JOVDraw3dMounting(24, "");
  mount->spring[3] = 1.5;
  other->addObject(mount);
  JOVDraw3dHaunchedBeam* haunch = new JOVDraw3dHaunchedBeam(25, "");
  haunch->outline0.points = {{0, 1, 1}};
  other->addObject(haunch);
  JOVDraw3dSphere* ball = new JOVDraw3dSphere(26, "");
  ball->radius = 2.5;
  ball->setTransparency(0.3);
  ball->scale = 1.5;
  ball->flags |= JOVDRAW3D_SET_SCALE;
  other->addObject(ball);
  JOVDraw3dFileInclude* inc = new JOVDraw3dFileInclude(27, "");
  inc->file = "x.json";
  other->addObject(inc);
  other->addObject(new JOVDraw3dNULL(28, ""));
  Append_JOVDraw3dObject_Ref(&scene->objects, other);

  JOVDraw3dDimension* dim = new JOVDraw3dDimension(30, "", weld);
  dim->flyout = 2.0;
  Append_JOVDraw3dObject_Ref(&scene->presentations, dim);
  JOVDraw3dPointLoad* load = new JOVDraw3dPointLoad(31, "", ball);
  load->setArrowAppearance(static_cast<JOVDraw3dArrowAppearance*>(scene->tools[2]));
  load->load = -12.5;
  Append_JOVDraw3dObject_Ref(&scene->presentations, load);
  JOVDraw3dSelectionTree* tree = new JOVDraw3dSelectionTree(40, "", root);
  const JOVDraw3dClassInfo* selection = Get_JOVDraw3dClassInfo(24);
  Append_JOVDraw3dObject_Ref(&tree->cases, new JOVDraw3dSelection(41, "", dim, selection));
  Append_JOVDraw3dObject_Ref(&tree->cases, new JOVDraw3dSelection(42, "", steel, selection));
  Append_JOVDraw3dObject_Ref(&scene->selections, tree);
}

TEST(SceneFileReader, AWrittenSceneReadsBackEqual) {
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  std::string first, second, compact;
  {
    JOVDraw3dScene scene, back;
    Build_Joint_Like_Scene(&scene);
    Serialize_JOVDraw3dScene_Json(&scene, &first, JOVDraw3d_Json_Options_Default);
    std::string out = Printed([&] { EXPECT_EQ(Load_JOVDraw3dScene_Json(&back, first.c_str()), 1); });
    EXPECT_EQ(out, "");
    Serialize_JOVDraw3dScene_Json(&back, &second, JOVDraw3d_Json_Options_Default);
    EXPECT_EQ(second, first);

    // References and tools are resolved to the very objects read.
    JOVDraw3dBaseObject* tube = back.findObject(1, nullptr);
    ASSERT_NE(tube, nullptr);
    EXPECT_TRUE(tube->isShared());
    auto* chord = dynamic_cast<JOVDraw3dAssembly*>(back.findObject(10001, nullptr));
    ASSERT_NE(chord, nullptr);
    auto* placed = dynamic_cast<JOVDraw3dObjectReference*>(chord->parts[0]);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->object, tube);
    EXPECT_EQ(chord->appearance, back.tools[0]);
    EXPECT_EQ(back.tools[0]->refCount, 4);  // the list, root, chord and the selection
    auto* root = dynamic_cast<JOVDraw3dAssembly*>(back.objects[1]);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(chord->owner, root);
    EXPECT_EQ(placed->owner, chord);
    EXPECT_EQ(Resolve_JOVDraw3dScene_Object(
                  dynamic_cast<JOVDraw3dSelectionTree*>(back.selections[0])->cases[0])
                  ->id,
              4);  // the selection of the dimension of the weld
    auto* load = dynamic_cast<JOVDraw3dPointLoad*>(back.presentations[1]);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->arrow, back.tools[2]);

    // The compact form reads back the same too.
    const JOVDraw3dJsonOptions compact_options = {0, 0, JOVDraw3d_Json_Options_Default.maxDecimalPlaces, 0};
    Serialize_JOVDraw3dScene_Json(&scene, &compact, compact_options);
    EXPECT_EQ(Load_JOVDraw3dScene_Json(&back, compact.c_str()), 1);
    Serialize_JOVDraw3dScene_Json(&back, &second, JOVDraw3d_Json_Options_Default);
    EXPECT_EQ(second, first);
  }
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
}

TEST(SceneFileReader, ClassIdsReadAsWellAsTypes) {
  JOVDraw3dScene scene, back;
  Build_Joint_Like_Scene(&scene);
  std::string by_type, by_id, again;
  Serialize_JOVDraw3dScene_Json(&scene, &by_type, JOVDraw3d_Json_Options_Default);
  const JOVDraw3dJsonOptions ids = {1, 2, JOVDraw3d_Json_Options_Default.maxDecimalPlaces,
                                    JOVDRAW3D_JSON_CLASSID};
  Serialize_JOVDraw3dScene_Json(&scene, &by_id, ids);
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&back, by_id.c_str()), 1);
  Serialize_JOVDraw3dScene_Json(&back, &again, JOVDraw3d_Json_Options_Default);
  EXPECT_EQ(again, by_type);
  // "classid" wins over "type".
  ASSERT_EQ(Load_JOVDraw3dScene_Json(
                &back, "[{\"type\":\"objects\",\"parts\":[{\"classid\":3,\"type\":\"assembly\","
                       "\"geometry\":[1,2,3]}]}]"),
            1);
  EXPECT_TRUE(back.objects[0]->isA(3));
}

TEST(SceneFileReader, AnEmptyArrayIsAnEmptySceneAndUnknownSectionsAreSkipped) {
  JOVDraw3dScene scene;
  Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dBox(1, ""));
  EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, "[]"), 1);
  EXPECT_TRUE(scene.objects.empty());  // the load clears the scene first
  EXPECT_EQ(Load_JOVDraw3dScene_Json(
                &scene, "[{\"type\":\"lights\",\"parts\":[1]},"
                        "{\"type\":\"objects\",\"parts\":[{\"type\":\"NULL\",\"id\":4}]}]"),
            1);
  ASSERT_EQ(scene.objects.size(), 1u);
  EXPECT_EQ(scene.objects[0]->id, 4);
}

TEST(SceneFileReader, ParseErrorsArePrintedAndLoadNothing) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"[1,]", "JSON parse error: Invalid value. (3)\n"},
      {"", "JSON parse error: The document is empty. (0)\n"},
      {"[] x", "JSON parse error: The document root must not be followed by other values. (3)\n"},
      {"[{\"type\":\"objects\"", "JSON parse error: Missing a comma or '}' after an object member. (18)\n"},
  };
  for (const auto& c : cases) {
    JOVDraw3dScene scene;
    int loaded = -1;
    EXPECT_EQ(Printed([&] { loaded = Load_JOVDraw3dScene_Json(&scene, c.text); }), c.line);
    EXPECT_EQ(loaded, 0) << c.text;
  }
}

TEST(SceneFileReader, AStructuralMismatchFailsButKeepsWhatWasRead) {
  const char* cases[] = {
      "{}",                                                              // not an array
      "[1]",                                                             // a section not an object
      "[{\"parts\":[]}]",                                                // no "type"
      "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"box\"}]}]",  // no geometry
      "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\"}]}]",        // a part without prim
      "[{\"type\":\"objects\",\"parts\":[{\"id\":1.5,\"type\":\"NULL\"}]}]",          // id not int
      "[{\"type\":\"objects\",\"parts\":[{\"type\":\"NULL\",\"transform\":[[0,\"x\"]]}]}]",
      "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"weld\",\"weld\":1}]}]",
  };
  for (const char* text : cases) {
    JOVDraw3dScene scene;
    EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, text), 0) << text;
  }
  JOVDraw3dScene scene;
  EXPECT_EQ(Load_JOVDraw3dScene_Json(
                &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":1,\"type\":\"NULL\"},"
                        "{\"id\":2,\"type\":\"part\",\"prim\":\"box\"},{\"id\":3,\"type\":\"NULL\"}]}]"),
            0);
  ASSERT_EQ(scene.objects.size(), 3u);
  EXPECT_EQ(scene.objects[0]->id, 1);
  EXPECT_EQ(scene.objects[1]->id, 2);  // the box whose geometry was missing
  EXPECT_EQ(scene.objects[2], nullptr);
  std::istringstream bad("[1]");
  EXPECT_TRUE(Load_JOVDraw3dScene_Stream(&scene, bad).bad());
  std::istringstream good("[]");
  EXPECT_FALSE(Load_JOVDraw3dScene_Stream(&scene, good).bad());
}

TEST(SceneFileReader, ShorterStepsAreTranslationsOrRotations) {
  JOVDraw3dScene scene;
  ASSERT_EQ(Load_JOVDraw3dScene_Json(
                &scene, "[{\"type\":\"objects\",\"parts\":[{\"type\":\"NULL\",\"transform\":"
                        "[[10,0,0],[0,0,1,90],[2,1,1,1,3,99],[7]]}]}]"),
            1);
  const auto& steps = As_JOVDraw3dObject(scene.objects[0])->steps;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, 0);
  EXPECT_EQ(steps[0].a, 10.0);
  EXPECT_EQ(steps[1].kind, 1);
  EXPECT_EQ(steps[1].c, 1.0);
  EXPECT_EQ(steps[1].d, 90.0);
  EXPECT_EQ(steps[2].kind, 2);  // five or more: the kind first, the rest dropped
  EXPECT_EQ(steps[2].d, 3.0);
  EXPECT_EQ(steps[3].kind, 0);
  EXPECT_EQ(steps[3].a, 7.0);
  JOVDraw3dVector p = {1, 0, 0};
  p.transform(As_JOVDraw3dObject(scene.objects[0])->getTransform());
  // (1,0,0) + (10,0,0) = (11,0,0), a quarter about Z: (0,11,0), scaled by 3
  // about (1,1,1): (-2,31,-2), moved by 7 along X: (5,31,-2).
  EXPECT_NEAR(p.x, 5, 1e-12);
  EXPECT_NEAR(p.y, 31, 1e-12);
  EXPECT_NEAR(p.z, -2, 1e-12);
}

TEST(SceneFileReader, ReferencesResolveOnlyToObjectsReadBeforeThem) {
  JOVDraw3dScene scene;
  std::string out = Printed([&] {
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":2,\"type\":\"reference\","
                          "\"refid\":1},{\"id\":1,\"type\":\"NULL\"}]}]"),
              1);
  });
  EXPECT_EQ(out, "jsonArchiverBegin(Reader): JOVDraw3dObjectReference: object == NULL\n");
  EXPECT_EQ(dynamic_cast<JOVDraw3dObjectReference*>(scene.objects[0])->object, nullptr);

  // Target first: the reference holds and owns it; a second reference on an
  // owned target is refused with the owner line.
  out = Printed([&] {
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":1,\"type\":\"NULL\"},"
                          "{\"id\":2,\"name\":\"R\",\"type\":\"reference\",\"refid\":1},"
                          "{\"id\":3,\"name\":\"S\",\"type\":\"reference\",\"refid\":1}]}]"),
              1);
  });
  EXPECT_EQ(out,
            " jsonArchiverBegin(3, S, ...): obj(1, , ...) wird bereits von owner(2, R, ...) "
            "verwendet\n");
  EXPECT_EQ(As_JOVDraw3dObject(scene.objects[0])->owner, scene.objects[1]);
  EXPECT_EQ(scene.objects[0]->refCount, 2);

  // A reference to the assembly that holds it would never be freed: refused.
  out = Printed([&] {
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":5,\"type\":\"assembly\","
                          "\"parts\":[{\"id\":6,\"type\":\"reference\",\"refid\":5}]}]}]"),
              1);
  });
  EXPECT_EQ(out, "jsonArchiverBegin(Reader): JOVDraw3dObjectReference: object == NULL\n");
}

TEST(SceneFileReader, AssembliesOwnTheirChildrenOnceRead) {
  JOVDraw3dScene scene;
  // The reference inside finds its earlier sibling and owns it first.
  const std::string out = Printed([&] {
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":5,\"name\":\"A\",\"type\":"
                          "\"assembly\",\"parts\":[{\"id\":6,\"name\":\"B\",\"type\":\"NULL\"},"
                          "{\"id\":7,\"name\":\"R\",\"type\":\"reference\",\"refid\":6},"
                          "{\"id\":8,\"type\":\"NULL\",\"state\":2}]}]}]"),
              1);
  });
  EXPECT_EQ(out,
            " JOVDraw3dAssembly_setOwner_Fct(5, A, ...): object(6, B, ...) wird bereits von "
            "owner(7, R, ...) verwendet\n");
  auto* a = dynamic_cast<JOVDraw3dAssembly*>(scene.objects[0]);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(As_JOVDraw3dObject(a->parts[1])->owner, a);
  EXPECT_EQ(As_JOVDraw3dObject(a->parts[2])->owner, nullptr);  // shared
}

TEST(SceneFileReader, SelectionsFindTheirObjectByCategory) {
  JOVDraw3dScene scene;
  ASSERT_EQ(Load_JOVDraw3dScene_Json(
                &scene,
                "[{\"type\":\"tools\",\"parts\":[{\"id\":1,\"type\":\"appearance\",\"state\":2}]},"
                "{\"type\":\"objects\",\"parts\":[{\"id\":1,\"type\":\"NULL\"}]},"
                "{\"type\":\"selections\",\"cases\":["
                "{\"type\":\"selection\",\"stype\":1,\"refid\":1},"
                "{\"type\":\"selection\",\"stype\":2,\"refid\":1},"
                "{\"type\":\"selection\",\"stype\":4,\"refid\":1},"
                "{\"type\":\"selection\",\"stype\":3,\"refid\":1},"
                "{\"type\":\"selection\",\"refid\":1}]}]"),
            1);
  auto selected = [&](int i) { return dynamic_cast<JOVDraw3dSelection*>(scene.selections[i])->object; };
  EXPECT_EQ(selected(0), scene.tools[0]);
  EXPECT_EQ(selected(1), scene.objects[0]);
  EXPECT_EQ(selected(2), nullptr);  // stype 4: no such category
  EXPECT_EQ(selected(3), nullptr);  // no presentation of that id
  EXPECT_EQ(selected(4), nullptr);  // no stype
}

TEST(SceneFileReader, AppearancesByToolIdOrByTheirMembers) {
  JOVDraw3dScene scene;
  const std::string out = Printed([&] {
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene,
                  "[{\"type\":\"tools\",\"parts\":[{\"id\":9,\"type\":\"appearance\","
                  "\"material\":\"wood\",\"state\":2}]},"
                  "{\"type\":\"objects\",\"parts\":["
                  "{\"id\":1,\"type\":\"NULL\",\"appearance\":{\"toolid\":9}},"
                  "{\"id\":2,\"type\":\"NULL\",\"appearance\":{\"toolid\":8}},"
                  "{\"id\":3,\"type\":\"NULL\",\"appearance\":{\"material\":\"Stahl\","
                  "\"texture\":\"concrete\",\"color\":[1,0,0,5]}},"
                  "{\"id\":4,\"type\":\"NULL\",\"material\":\"steel\",\"color\":[0,1]}]}]"),
              1);
  });
  EXPECT_EQ(out, "jsonArchiverEnd(Reader): JOVDraw3dObjectAppearance: object == NULL\n");
  auto object = [&](int i) { return As_JOVDraw3dObject(scene.objects[i]); };
  EXPECT_EQ(object(0)->appearance, scene.tools[0]);
  EXPECT_EQ(object(0)->getMaterial(), 3);
  EXPECT_EQ(object(1)->appearance->flags, 0);  // its own, empty
  EXPECT_EQ(object(2)->getMaterial(), -1);     // an unknown name sets nothing
  EXPECT_EQ(object(2)->getTexture(), 2);
  EXPECT_EQ(object(2)->appearance->flags, 0x11);
  EXPECT_EQ(object(3)->getMaterial(), 1);
  double r = -1, g = -1, b = -1;
  object(3)->getColor(&r, &g, &b);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(g, 1.0);
  EXPECT_EQ(b, 0.0);  // missing elements stay 0
}

TEST(SceneFileReader, ParametersFollowTheTypeRead) {
  JOVDraw3dScene scene;
  ASSERT_EQ(Load_JOVDraw3dScene_Json(
                &scene, "[{\"type\":\"objects\",\"parts\":["
                        "{\"type\":\"part\",\"prim\":\"weld\",\"weld\":1,\"iparam\":[3,4],"
                        "\"rparam\":[9,8]},"
                        "{\"type\":\"part\",\"prim\":\"weld\",\"weld\":7,\"rparam\":\"ignored\"},"
                        "{\"type\":\"part\",\"prim\":\"cone\"},"
                        "{\"type\":\"part\",\"prim\":\"box\",\"geometry\":[1,2,3,4,5],"
                        "\"origin\":[7]}]}]"),
            1);
  auto* weld = dynamic_cast<JOVDraw3dWeld*>(scene.objects[0]);
  ASSERT_NE(weld, nullptr);
  EXPECT_EQ(weld->params.iparam, std::vector<int32_t>({3}));  // the 4 dropped
  EXPECT_EQ(weld->params.rparam, std::vector<double>({9, 8, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dynamic_cast<JOVDraw3dWeld*>(scene.objects[1])->params.type, 0);
  EXPECT_NE(dynamic_cast<JOVDraw3dUnknownObject*>(scene.objects[2]), nullptr);  // kept as read
  auto* box = dynamic_cast<JOVDraw3dBox*>(scene.objects[3]);
  EXPECT_EQ(box->geometry[2], 3.0);
  EXPECT_EQ(box->origin.x, 7.0);
  EXPECT_EQ(box->origin.y, 0.0);
}

// count assemblies, each the only part of the one around it, with the ids 1
// to count from the outside in.
static std::string Nested_Assemblies(int count) {
  std::string text = "[{\"type\":\"objects\",\"parts\":[";
  for (int i = 1; i <= count; ++i)
    text += "{\"id\":" + std::to_string(i) + ",\"type\":\"assembly\",\"parts\":[";
  for (int i = 0; i < count; ++i) text += "]}";
  return text + "]}]";
}

TEST(SceneFileReader, DeeplyNestedObjectsAreRefusedWithoutExhaustingTheStack) {
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  {
    JOVDraw3dScene scene;
    const std::string deepest = Nested_Assemblies(1000);
    EXPECT_EQ(Printed([&] { EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, deepest.c_str()), 1); }), "");
    // As deep a scene is searched and written again.
    ASSERT_NE(scene.findObject(1000, nullptr), nullptr);
    EXPECT_EQ(Compact_Json(scene), deepest);
    std::string out = Printed([&] {
      EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, Nested_Assemblies(1001).c_str()), 0);
    });
    EXPECT_EQ(out, "jsonArchiverBegin(Reader): scene objects nested deeper than 1000 levels\n");
    out = Printed([&] {
      EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, Nested_Assemblies(5000).c_str()), 0);
    });
    EXPECT_EQ(out, "jsonArchiverBegin(Reader): scene objects nested deeper than 1000 levels\n");
    EXPECT_EQ(scene.objects.size(), 1u);  // the levels read stay until the scene is cleared
    // Nesting of plain arrays is no concern of the scene: the parser does not recurse.
    EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, (std::string(100000, '[') + std::string(100000, ']')).c_str()),
              0);
  }
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
}
