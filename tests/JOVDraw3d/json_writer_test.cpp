// Writing the JSON scene file: exact bytes of sections, heads, class
// members, trailers and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "JOVDraw3d/jsonArchiver.h"
#include "scenetest.h"

// Fills a string with the default (indented) form of the whole scene. Callers compare its result
// byte for byte, so any change in spacing or member order in the writer shows up as a failed
// match.
static std::string Pretty_Json(const JOVDraw3dScene& scene) {
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, JOVDraw3d_Json_Options_Default);
  return text;
}

// The expected text shows the indentation rule: section members sit at four spaces, members of a
// part at eight, the appearance member at ten, and each closing bracket two spaces left of the
// members it closes.
TEST(SceneFile, AToolAndABoxThatUsesItAreWrittenIndented) {
  JOVDraw3dScene scene;
  // The tool goes into the tools list under id 1. The box later names it only by "toolid" instead
  // of repeating the tool's members.
  JOVDraw3dObjectAppearance* tool = JOVDraw3dObjectAppearance::create(1, "", 1, 1);
  tool->addToTools(&scene.tools);
  JOVDraw3dBox* box = new JOVDraw3dBox(2, "");
  box->geometry[0] = 100.0;
  box->geometry[1] = 10.0;
  box->geometry[2] = 8.5;
  // A translation becomes one transform row whose leading integer is 0, written without a decimal
  // point, followed by the three offsets and a trailing 0.0. A rotation row starts with 1 instead;
  // see the trailer case below.
  box->addTranslation(0, 0, -50);
  box->setAppearance(tool);
  // A box appended directly to the objects list writes no "state" member. Boxes placed with
  // addToScene write "state":2 in the later cases.
  Append_JOVDraw3dObject_Ref(&scene.objects, box);
  const std::string want =
      "[{\n"
      "    \"type\": \"tools\",\n"
      "    \"parts\": [{\n"
      "        \"id\": 1,\n"
      "        \"type\": \"appearance\",\n"
      "        \"material\": \"steel\",\n"
      "        \"texture\": \"steel\",\n"
      "        \"state\": 2\n"
      "      }]\n"
      "  }, {\n"
      "    \"type\": \"objects\",\n"
      "    \"parts\": [{\n"
      "        \"id\": 2,\n"
      "        \"type\": \"part\",\n"
      "        \"prim\": \"box\",\n"
      "        \"geometry\": [100.0, 10.0, 8.5],\n"
      "        \"transform\": [[0, 0.0, 0.0, -50.0, 0.0]],\n"
      "        \"appearance\": {\n"
      "          \"toolid\": 1\n"
      "        }\n"
      "      }]\n"
      "  }]";
  EXPECT_EQ(Pretty_Json(scene), want);
  std::ostringstream out;
  // Writing to a stream must give the same bytes as writing to a string. good() confirms the
  // stream took them all.
  EXPECT_TRUE(Write_JOVDraw3dScene_Json(&scene, out, JOVDraw3d_Json_Options_Default).good());
  EXPECT_EQ(out.str(), want);
  // Only the lowest byte of the indentation switch counts.
  const JOVDraw3dJsonOptions high_byte = {0x100, 2, 6, 0};
  std::string text;
  // Here the indentation switch holds 0x100, whose lowest byte is 0, so the output must match the
  // compact form.
  Serialize_JOVDraw3dScene_Json(&scene, &text, high_byte);
  EXPECT_EQ(text, Compact_Json(scene));
}

// Sections always come in the order tools, objects, presentations, selections, whatever order the
// lists were filled in. The selection is added first here yet written last, and its list uses
// "cases" where the others use "parts".
TEST(SceneFile, OnlyListsThatHoldSomethingGetASection) {
  JOVDraw3dScene scene;
  EXPECT_EQ(Pretty_Json(scene), "[]");
  // With id 0, an empty name and no target, a selection writes only its type.
  Append_JOVDraw3dObject_Ref(&scene.selections, new JOVDraw3dSelection(0, "", nullptr, Get_JOVDraw3dClassInfo(24)));
  EXPECT_EQ(Compact_Json(scene), "[{\"type\":\"selections\",\"cases\":[{\"type\":\"selection\"}]}]");
  Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dNULL(0, ""));
  // A presentation built with null arguments writes an empty object with no type at all.
  Append_JOVDraw3dObject_Ref(&scene.presentations, new JOVDraw3dPresentation(0, "", nullptr, nullptr));
  // A null pointer in a list is skipped, not written as JSON null.
  scene.objects.push_back(nullptr);  // left out
  EXPECT_EQ(Compact_Json(scene),
            "[{\"type\":\"objects\",\"parts\":[{\"type\":\"NULL\"}]},"
            "{\"type\":\"presentations\",\"parts\":[{}]},"
            "{\"type\":\"selections\",\"cases\":[{\"type\":\"selection\"}]}]");
}

TEST(SceneFile, TheHeadNamesWhatIsSetOrTheClassIdWhenAsked) {
  // Id 0 and an empty name are left out, so the head is just type and prim, followed by the
  // cylinder's two geometry values.
  JOVDraw3dCylinder* c = new JOVDraw3dCylinder(0, "");
  EXPECT_EQ(Object_Json(c),
            "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"cylinder\","
            "\"geometry\":[0.0,0.0]}]}]");
  JOVDraw3dAssembly* a = new JOVDraw3dAssembly(4, "Gurt \"A\"\\");
  a->description = "Tr\xE4ger";  // bytes of the program's code page pass unchanged
  // Child objects nest inside the assembly's own "parts" array with their full heads.
  a->addObject(new JOVDraw3dSphere(5, ""));
  EXPECT_EQ(Object_Json(a),
            "[{\"type\":\"objects\",\"parts\":[{\"id\":4,\"type\":\"assembly\","
            "\"name\":\"Gurt \\\"A\\\"\\\\\",\"description\":\"Tr\xE4ger\","
            "\"parts\":[{\"id\":5,\"type\":\"part\",\"prim\":\"sphere\",\"geometry\":[0.0]}]}]}]");
  JOVDraw3dAssembly* b = new JOVDraw3dAssembly(4, "");
  b->addObject(new JOVDraw3dBox(5, ""));
  // With this option, "classid" replaces both "type" and "prim": 7 for the assembly and 3 for the
  // box. Geometry is still written.
  EXPECT_EQ(Object_Json(b, JOVDRAW3D_JSON_CLASSID),
            "[{\"type\":\"objects\",\"parts\":[{\"id\":4,\"classid\":7,"
            "\"parts\":[{\"id\":5,\"classid\":3,\"geometry\":[0.0,0.0,0.0]}]}]}]");
  // A plain object has the record of class 0: no type and no class id.
  EXPECT_EQ(Object_Json(new JOVDraw3dObject(), JOVDRAW3D_JSON_CLASSID),
            "[{\"type\":\"objects\",\"parts\":[{}]}]");
}

TEST(SceneFile, OptionalMembersAppearOnlyWhenTheyDifferFromTheirDefault) {
  const struct {
    const char* what;
    JOVDraw3dObject* (*make)();
    // The expected text here excludes the head, which the loop below builds from each object's
    // class record.
    const char* members;  // what follows "type" and "prim"
  } cases[] = {
      {"origin at zero, even -0", [] () -> JOVDraw3dObject* {
         // -0.0 compares equal to zero, so the origin counts as default and is not written.
         auto* b = new JOVDraw3dBox(0, ""); b->origin = {-0.0, 0, 0}; return b; },
       "\"geometry\":[0.0,0.0,0.0]"},
      {"origin 1e-9 off", [] () -> JOVDraw3dObject* {
         // An offset of 1e-9 is enough to make the origin differ from its default. It still prints
         // as 0.0, because numbers are cut after the sixth place.
         auto* b = new JOVDraw3dBox(0, ""); b->origin = {0, 0, 1e-9}; return b; },
       "\"origin\":[0.0,0.0,0.0],\"geometry\":[0.0,0.0,0.0]"},
      {"cylinder along Z", [] () -> JOVDraw3dObject* { return new JOVDraw3dCylinder(0, ""); },
       "\"geometry\":[0.0,0.0]"},
      {"cylinder along X", [] () -> JOVDraw3dObject* {
         // A direction other than the default Z is written after the geometry.
         auto* c = new JOVDraw3dCylinder(0, ""); c->dir = {1, 0, 0}; return c; },
       "\"geometry\":[0.0,0.0],\"dir\":[1.0,0.0,0.0]"},
      {"half-space always has its direction and state 1",
       [] () -> JOVDraw3dObject* { return new JOVDraw3dHalfspace(0, ""); },
       "\"dir\":[1.0,0.0,0.0],\"state\":1"},
      {"empty assembly keeps its parts and trailer", [] () -> JOVDraw3dObject* {
         // An assembly with no children still writes an empty "parts" array, followed by its
         // state.
         auto* a = new JOVDraw3dAssembly(0, ""); a->state = 4; return a; },
       "\"parts\":[],\"state\":4"},
      {"outline without edges", [] () -> JOVDraw3dObject* {
         // An outline with no edges omits "edges" but always writes "vector", even when it is
         // zero.
         auto* e = new JOVDraw3dExtrusion(0, ""); e->outline.points = {{0, 1, 2}}; return e; },
       "\"geometry\":{\"points\":[[0.0,1.0,2.0]],\"vector\":[0.0,0.0,0.0]}"},
      {"outline with an arc", [] () -> JOVDraw3dObject* {
         // A straight edge writes only its type and index. The arc edge becomes type 1 once
         // setArcPoint runs, and carries that point as "rparam".
         auto* e = new JOVDraw3dExtrusion(0, "");
         e->outline.points = {{0, 5, 0}, {0, -5, 0}};
         e->outline.edges.push_back(new JOVDraw3dEdge(0, 1));
         e->outline.edges.push_back(new JOVDraw3dEdge(0, 0));
         e->outline.edges.back()->setArcPoint({0, 0, 5});
         // 84.15 prints without padding zeros, as "84.15".
         e->vector = {84.15, 0, 0};
         return e; },
       "\"geometry\":{\"points\":[[0.0,5.0,0.0],[0.0,-5.0,0.0]],\"edges\":[{\"type\":0,"
       "\"index\":1},{\"type\":1,\"index\":0,\"rparam\":[0.0,0.0,5.0]}],"
       "\"vector\":[84.15,0.0,0.0]}"},
      {"weld without type", [] () -> JOVDraw3dObject* {
         // With weld type 0, the weld writes only "weld":0 after its head.
         auto* w = new JOVDraw3dWeld(0, ""); w->setWeldType(0); return w; },
       "\"weld\":0"},
      {"mat whose arrays were freed: zeros, never a missing array", [] () -> JOVDraw3dObject* {
         // After freeParams the mat still writes four zero integers and seven zero reals, never an
         // absent array.
         auto* m = new JOVDraw3dReinforcingMat(0, ""); m->freeParams(); return m; },
       "\"rmat\":1,\"iparam\":[0,0,0,0],\"rparam\":[0.0,0.0,0.0,0.0,0.0,0.0,0.0]"},
      {"trailer in its order", [] () -> JOVDraw3dObject* {
         // The members are set in a different order from the one they are written in: state,
         // scale, transform, cut, appearance, transparency. The scale is set together with its
         // flag bit.
         auto* n = new JOVDraw3dNULL(0, "");
         n->setTransparency(0.25);
         n->scale = 2.0;
         n->flags |= JOVDRAW3D_SET_SCALE;
         n->addRotation(0, 1, 0, 45);
         // A cut object is written in full inside "cut", with its own head and members.
         n->addCut(new JOVDraw3dHalfspace(0, ""));
         // A plain colour becomes an inline appearance holding only "color".
         n->setColor(1, 0, 0);
         n->state = 8;
         return n; },
       "\"state\":8,\"scale\":2.0,\"transform\":[[1,0.0,1.0,0.0,45.0]],"
       "\"cut\":[{\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[1.0,0.0,0.0],\"state\":1}],"
       "\"appearance\":{\"color\":[1.0,0.0,0.0]},\"transparency\":0.25"},
  };
  for (const auto& c : cases) {
    JOVDraw3dObject* o = c.make();
    // Id 0 and an empty name are omitted, so the head is just the type, plus the prim when the
    // type is "part".
    std::string head = "{\"type\":\"" + std::string(o->classInfo->type) + "\"";
    if (std::string(o->classInfo->type) == "part")
      head += ",\"prim\":\"" + std::string(o->classInfo->prim) + "\"";
    const std::string want = "[{\"type\":\"objects\",\"parts\":[" + head + "," + c.members + "}]}]";
    // c.what labels which case failed.
    EXPECT_EQ(Object_Json(o), want) << c.what;
  }
}

// Values are cut, not rounded: 2/3 gives 0.666666, and 180.00000000000003 gives 180.0. Whole
// values keep ".0", -0.0 keeps its sign, 1e22 and 1e-7 use exponent form, and 1e-9 falls to 0.0.
TEST(SceneFile, NumbersAreCutAfterTheSixthPlace) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1234567, "0.123456"}, {2.0 / 3.0, "0.666666"}, {2.0, "2.0"},   {0.1, "0.1"},
      {-0.0, "-0.0"},          {1e22, "1e22"},         {1e-7, "1e-7"}, {1e-9, "0.0"},
      {-84.15, "-84.15"},      {180.00000000000003, "180.0"},
  };
  for (const auto& c : cases) {
    JOVDraw3dSphere* s = new JOVDraw3dSphere(0, "");
    // The radius is the sphere's only geometry value, so it is the one number that appears in the
    // array.
    s->radius = c.value;
    EXPECT_EQ(Object_Json(s), std::string("[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\","
                                          "\"prim\":\"sphere\",\"geometry\":[") +
                                  c.text + "]}]}]")
        << c.text;
  }
}

TEST(SceneFile, ANumberThatIsNotFiniteIsWrittenAsZeroWithALine) {
  JOVDraw3dBox* box = new JOVDraw3dBox(0, "");
  box->geometry[1] = INFINITY;
  std::string text;
  // Printed captures what the lambda prints, so both the written text and the printed line can be
  // checked.
  const std::string out = Printed([&] { text = Object_Json(box); });
  EXPECT_EQ(text,
            "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"box\","
            "\"geometry\":[0.0,0.0,0.0]}]}]");
  // The line names the offending value as printed, here inf.
  EXPECT_EQ(out, "JOVDraw3dJsonWriter::writeDouble(inf): not a finite number, written as 0.0\n");
}

TEST(SceneFile, PresentationsSelectionsAndArrows) {
  JOVDraw3dScene scene;
  JOVDraw3dArrowAppearance* arrow = JOVDraw3dArrowAppearance::create(3, "", 1, 0, 0);
  arrow->addToTools(&scene.tools);
  JOVDraw3dBox* box = new JOVDraw3dBox(1, "");
  // addToScene puts the box in the objects list. The box then writes "state":2.
  box->addToScene(&scene);
  // A dimension names its target by id, here "refid":1.
  JOVDraw3dDimension* dim = new JOVDraw3dDimension(10, "", box);
  JOVDraw3dPointLoad* shared_arrow = new JOVDraw3dPointLoad(11, "", box);
  // A shared arrow tool is written only as "toolid":3.
  shared_arrow->setArrowAppearance(arrow);
  // With no target, the load omits "refid". ensureArrowAppearance gives it an inline appearance
  // with colour, three reals and state 2, where the tool form has state 18.
  JOVDraw3dPointLoad* own_arrow = new JOVDraw3dPointLoad(12, "", nullptr);
  own_arrow->ensureArrowAppearance();
  Append_JOVDraw3dObject_Ref(&scene.presentations, dim);
  Append_JOVDraw3dObject_Ref(&scene.presentations, shared_arrow);
  Append_JOVDraw3dObject_Ref(&scene.presentations, own_arrow);
  // The selection targets the dimension, so refid is 10 and stype is 3.
  Append_JOVDraw3dObject_Ref(&scene.selections, new JOVDraw3dSelection(20, "", dim, Get_JOVDraw3dClassInfo(24)));
  // The tree targets the tool with id 3. It writes stype 1 and an empty "cases" array, and its
  // flags come after the cases.
  JOVDraw3dSelectionTree* tree = new JOVDraw3dSelectionTree(21, "", scene.tools[0]);
  tree->flags = 3;
  Append_JOVDraw3dObject_Ref(&scene.selections, tree);
  EXPECT_EQ(Compact_Json(scene),
            "[{\"type\":\"tools\",\"parts\":[{\"id\":3,\"type\":\"arrowapp\","
            "\"color\":[1.0,0.0,0.0],\"rparam\":[0.033333,0.1,0.25],\"state\":18}]},"
            "{\"type\":\"objects\",\"parts\":[{\"id\":1,\"type\":\"part\",\"prim\":\"box\","
            "\"geometry\":[0.0,0.0,0.0],\"state\":2}]},"
            "{\"type\":\"presentations\",\"parts\":["
            "{\"id\":10,\"type\":\"dimension\",\"refid\":1,\"flags\":0,\"pnt1\":[0.0,0.0,0.0],"
            "\"pnt2\":[1.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],\"flyout\":0.0},"
            "{\"id\":11,\"type\":\"pload\",\"refid\":1,\"ltype\":0,\"flags\":0,"
            "\"pnt\":[0.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],\"load\":0.0,\"scale\":0.0,"
            "\"appearance\":{\"toolid\":3}},"
            "{\"id\":12,\"type\":\"pload\",\"ltype\":0,\"flags\":0,"
            "\"pnt\":[0.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],\"load\":0.0,\"scale\":0.0,"
            "\"appearance\":{\"color\":[0.0,0.0,1.0],\"rparam\":[0.033333,0.1,0.25],"
            "\"state\":2}}]},"
            "{\"type\":\"selections\",\"cases\":["
            "{\"id\":20,\"type\":\"selection\",\"stype\":3,\"refid\":10},"
            "{\"id\":21,\"type\":\"selectiontree\",\"stype\":1,\"refid\":3,\"cases\":[],"
            "\"flags\":3}]}]");
}

TEST(SceneFile, TheRemainingPartsWriteTheirMembersInOrder) {
  JOVDraw3dScene scene;
  JOVDraw3dBox* target = new JOVDraw3dBox(1, "");
  target->addToScene(&scene);
  // A reference writes only its head and the id of its target.
  Append_JOVDraw3dObject_Ref(&scene.objects, new JOVDraw3dObjectReference(2, "", target));
  JOVDraw3dFileInclude* inc = new JOVDraw3dFileInclude(3, "");
  inc->file = "a.json";
  Append_JOVDraw3dObject_Ref(&scene.objects, inc);
  JOVDraw3dMounting* m = new JOVDraw3dMounting(4, "");
  // Only index 6 is set, yet all seven spring values are written. mountingFlags appears as "flags"
  // before them.
  m->spring[6] = 7.0;
  m->mountingFlags = 5;
  Append_JOVDraw3dObject_Ref(&scene.objects, m);
  JOVDraw3dBolt* bolt = new JOVDraw3dBolt(5, "");
  // With bolt type 0, the bolt writes "bolt":0 and its default direction along X.
  bolt->setBoltType(0);
  Append_JOVDraw3dObject_Ref(&scene.objects, bolt);
  // A fresh plate writes an empty outline plus five default thickness triples.
  JOVDraw3dPlate* plate = new JOVDraw3dPlate(6, "");
  Append_JOVDraw3dObject_Ref(&scene.objects, plate);
  JOVDraw3dHaunchedBeam* h = new JOVDraw3dHaunchedBeam(7, "");
  // Both outlines of a haunched beam are written, the empty "points0" included.
  h->outline1.points = {{1, 2, 3}};
  Append_JOVDraw3dObject_Ref(&scene.objects, h);
  JOVDraw3dReinforcingMatPolygon* mp = new JOVDraw3dReinforcingMatPolygon(8, "");
  // The mat polygon's geometry holds only "points", with no "vector".
  mp->setMatType(0);
  Append_JOVDraw3dObject_Ref(&scene.objects, mp);
  EXPECT_EQ(Compact_Json(scene),
            "[{\"type\":\"objects\",\"parts\":["
            "{\"id\":1,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[0.0,0.0,0.0],\"state\":2},"
            "{\"id\":2,\"type\":\"reference\",\"refid\":1},"
            "{\"id\":3,\"type\":\"include\",\"file\":\"a.json\"},"
            "{\"id\":4,\"type\":\"part\",\"prim\":\"mounting\",\"flags\":5,"
            "\"spring\":[0.0,0.0,0.0,0.0,0.0,0.0,7.0]},"
            "{\"id\":5,\"type\":\"part\",\"prim\":\"bolt\",\"bolt\":0,\"dir\":[1.0,0.0,0.0]},"
            "{\"id\":6,\"type\":\"part\",\"prim\":\"plate\",\"geometry\":{\"points\":[],"
            "\"vector\":[0.0,0.0,0.0]},\"thickness\":[[0.0,0.0,0.0],[1.0,0.0,0.0],"
            "[0.0,1.0,0.0],[1.0,1.0,1.0],[0.5,0.5,0.5]]},"
            "{\"id\":7,\"type\":\"part\",\"prim\":\"haunchedbeam\",\"geometry\":{"
            "\"points0\":[],\"points1\":[[1.0,2.0,3.0]],\"vector\":[0.0,0.0,0.0]}},"
            "{\"id\":8,\"type\":\"part\",\"prim\":\"reinfmatpoly\",\"rmat\":0,"
            "\"geometry\":{\"points\":[]}}]}]");
}

TEST(SceneFile, AnObjectNotOfTheClassItsRecordNamesWritesOnlyItsHead) {
  // A plain placed object given the box's record has no box members to write.
  JOVDraw3dObject* o = new JOVDraw3dObject(3, "", Get_JOVDraw3dClassInfo(3));
  // The transform is part of the trailer, which every object writes, so it still appears.
  o->addTranslation(1, 0, 0);
  EXPECT_EQ(Object_Json(o),
            "[{\"type\":\"objects\",\"parts\":[{\"id\":3,\"type\":\"part\",\"prim\":\"box\","
            "\"transform\":[[0,1.0,0.0,0.0,0.0]]}]}]");
}
