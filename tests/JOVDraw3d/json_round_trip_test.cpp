// The JSON scene file reads back as it was written: every class and state,
// objects of classes the library does not know, and numbers to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "JOVDraw3d/jsonArchiver.h"
#include "scenetest.h"

/*
** Every member of every object, numbers in hexadecimal (exact, -0 kept),
** references by the id of what they hold.
*/

static std::string Num(double v) {
  // %a prints the exact binary value in hexadecimal, so 0.1 + 0.2 and 0.3 print differently and
  // -0.0 keeps its sign; a double in this form fits well within 64 bytes.
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// Joins n values as "[a,b,c]", with a comma before every value but the first; n of 0 gives "[]",
// which is what an empty rparam vector prints.
static std::string Nums(const double* v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + Num(v[i]);
  return s + "]";
}

// A vector prints as a list of three numbers, in x, y, z order.
static std::string Vec(const JOVDraw3dVector& v) {
  const double xyz[3] = {v.x, v.y, v.z};
  return Nums(xyz, 3);
}

// Prints the id of the object held rather than its address, so dumps of two separately loaded
// scenes match when their references point at objects with the same ids; a null pointer prints
// "->none".
static std::string Held(const JOVDraw3dBaseObject* o) {
  return o ? "->" + std::to_string(o->id) : "->none";
}

// Points come first, then each edge as type@index, its integer parameters each followed by a
// comma, and its real parameters; an outline with no edges prints only its points.
static std::string Outline(const JOVDraw3dPolygon& p) {
  std::string s = " points";
  for (const JOVDraw3dVector& v : p.points) s += Vec(v);
  for (const JOVDraw3dEdge* e : p.edges) {
    s += " edge " + std::to_string(e->type) + "@" + std::to_string(e->index) + " i";
    for (int32_t i : e->iparam) s += std::to_string(i) + ",";
    s += " r" + Nums(e->rparam.data(), static_cast<int>(e->rparam.size()));
  }
  return s;
}

// Bolts, welds and reinforcing mats share this form: the type, the integer parameters each
// followed by a comma, then the real parameters.
static std::string Params(const JOVDraw3dPartParams& p) {
  std::string s = " type " + std::to_string(p.type) + " i";
  for (int32_t i : p.iparam) s += std::to_string(i) + ",";
  return s + " r" + Nums(p.rparam.data(), static_cast<int>(p.rparam.size()));
}

// Dereferences a without a check; callers only pass an appearance they have already found to be
// non-null.
static std::string Appearance(const JOVDraw3dObjectAppearance* a) {
  return " material " + std::to_string(a->material) + " texture " + std::to_string(a->texture) +
         " rgb " + Num(a->red) + "," + Num(a->green) + "," + Num(a->blue) + " state " +
         std::to_string(a->state) + " flags " + std::to_string(a->flags);
}

// color and param are each printed as arrays of exactly three numbers.
static std::string Arrow(const JOVDraw3dArrowAppearance* a) {
  return " color " + Nums(a->color, 3) + " param " + Nums(a->param, 3) + " state " +
         std::to_string(a->state);
}

// Declared ahead because Dump_List and Dump call each other to walk nested lists.
static void Dump(const JOVDraw3dBaseObject* o, const std::string& indent, std::string* out);

// Writes a heading with the count, then each member two spaces deeper than the heading, so the
// nesting of assemblies, cuts and selection trees shows in the indentation.
static void Dump_List(const char* what, const JOVDraw3dObjectList& list, const std::string& indent,
                      std::string* out) {
  *out += indent + what + " " + std::to_string(list.size()) + "\n";
  for (const JOVDraw3dBaseObject* o : list) Dump(o, indent + "  ", out);
}

// The members of the placed object after those of its own class.
static void Dump_Placed(const JOVDraw3dObject* o, const std::string& indent, std::string* out) {
  // The owner is printed by id, so a dangling or differently resolved owner shows up as a
  // differing line.
  std::string s = indent + "state " + std::to_string(o->state) + " flags " +
                  std::to_string(o->flags) + " scale " + Num(o->scale) + " transparency " +
                  Num(o->transparency) + " owner " + Held(o->owner);
  // Each transform step prints its kind followed by its four numbers, in the order the steps are
  // applied in the list.
  for (const JOVDraw3dTransformStep& t : o->steps) {
    const double abcd[4] = {t.a, t.b, t.c, t.d};
    s += " step " + std::to_string(t.kind) + Nums(abcd, 4);
  }
  // An appearance with the tool bit set is printed only by id, like any reference; one without it
  // is printed member by member, so an owned appearance is compared by content.
  if (o->appearance && (o->appearance->state & JOVDRAW3D_APPEARANCE_TOOL))
    s += " tool " + Held(o->appearance);
  else if (o->appearance)
    s += " own" + Appearance(o->appearance);
  *out += s + "\n";
  // Cuts come after the placed members, as a nested list one level deeper.
  Dump_List("cut", o->cuts, indent, out);
}

static void Dump(const JOVDraw3dBaseObject* o, const std::string& indent, std::string* out) {
  // A null entry in a list still prints a line, so a lost object changes the dump instead of
  // vanishing from it.
  if (!o) {
    *out += indent + "null\n";
    return;
  }
  // The name's length is printed after it, so a name holding a zero byte ("A\0B", length 3)
  // differs from one cut short at that byte.
  std::string s = indent + o->classInfo->type + "/" + o->classInfo->prim + " class " +
                  std::to_string(o->classInfo->classId) + " id " + std::to_string(o->id) +
                  " name \"" + o->name + "\" (" + std::to_string(o->name.size()) +
                  ") description \"" + o->description + "\"";
  // The casts are separate ifs, not else-ifs: each one that matches appends its members, in the
  // order written, so an object of a derived class gets the members of every class here that it
  // is. For an unknown class only the kept JSON text shows its contents.
  if (auto* u = dynamic_cast<const JOVDraw3dUnknownObject*>(o)) s += " kept " + u->json;
  if (auto* p = dynamic_cast<const JOVDraw3dPart*>(o)) s += " origin " + Vec(p->origin);
  // References, presentations and selections print their target by id, so a target resolved to a
  // different object changes the dump.
  if (auto* r = dynamic_cast<const JOVDraw3dObjectReference*>(o)) s += " target " + Held(r->object);
  if (auto* f = dynamic_cast<const JOVDraw3dFileInclude*>(o)) s += " file " + f->file;
  if (auto* b = dynamic_cast<const JOVDraw3dBox*>(o)) s += " box " + Nums(b->geometry, 3);
  if (auto* c = dynamic_cast<const JOVDraw3dCylinder*>(o))
    s += " cylinder " + Nums(c->geometry, 2) + " dir " + Vec(c->dir);
  if (auto* e = dynamic_cast<const JOVDraw3dExtrusion*>(o))
    s += Outline(e->outline) + " vector " + Vec(e->vector);
  if (auto* m = dynamic_cast<const JOVDraw3dMounting*>(o))
    s += " spring " + Nums(m->spring, 7) + " flags " + std::to_string(m->mountingFlags);
  if (auto* h = dynamic_cast<const JOVDraw3dHaunchedBeam*>(o))
    s += Outline(h->outline0) + " |" + Outline(h->outline1) + " vector " + Vec(h->vector);
  if (auto* h = dynamic_cast<const JOVDraw3dHalfspace*>(o)) s += " dir " + Vec(h->dir);
  // A bolt adds its direction to the shared parameter form; welds and reinforcing mats print the
  // parameters alone.
  if (auto* b = dynamic_cast<const JOVDraw3dBolt*>(o)) s += Params(b->params) + " dir " + Vec(b->dir);
  if (auto* w = dynamic_cast<const JOVDraw3dWeld*>(o)) s += Params(w->params);
  if (auto* m = dynamic_cast<const JOVDraw3dReinforcingMat*>(o)) s += Params(m->params);
  if (auto* m = dynamic_cast<const JOVDraw3dReinforcingMatPolygon*>(o)) s += Outline(m->outline);
  // Each thickness vector gets its own label, so the number of vectors shows as well as their
  // values.
  if (auto* p = dynamic_cast<const JOVDraw3dPlate*>(o))
    for (const JOVDraw3dVector& v : p->thickness) s += " thickness " + Vec(v);
  if (auto* b = dynamic_cast<const JOVDraw3dSphere*>(o)) s += " radius " + Num(b->radius);
  if (auto* p = dynamic_cast<const JOVDraw3dPresentation*>(o)) s += " presents " + Held(p->object);
  if (auto* d = dynamic_cast<const JOVDraw3dDimension*>(o))
    s += " flags " + std::to_string(d->flags) + " pnt1 " + Vec(d->pnt1) + " pnt2 " +
         Vec(d->pnt2) + " dir " + Vec(d->dir) + " flyout " + Num(d->flyout);
  if (auto* l = dynamic_cast<const JOVDraw3dPointLoad*>(o)) {
    s += " ltype " + std::to_string(l->loadType) + " flags " + std::to_string(l->flags) +
         " pnt " + Vec(l->pnt) + " dir " + Vec(l->dir) + " load " + Num(l->load) + " scale " +
         Num(l->scale);
    // Same tool-or-own choice as for object appearances, using the arrow's tool bit.
    if (l->arrow && (l->arrow->state & JOVDRAW3D_ARROW_TOOL))
      s += " arrow tool " + Held(l->arrow);
    else if (l->arrow)
      s += " arrow own" + Arrow(l->arrow);
  }
  if (auto* a = dynamic_cast<const JOVDraw3dObjectAppearance*>(o)) s += Appearance(a);
  if (auto* a = dynamic_cast<const JOVDraw3dArrowAppearance*>(o)) s += Arrow(a);
  if (auto* l = dynamic_cast<const JOVDraw3dSelection*>(o)) s += " selects " + Held(l->object);
  *out += s + "\n";
  if (auto* a = dynamic_cast<const JOVDraw3dAssembly*>(o)) Dump_List("parts", a->parts, indent, out);
  // The tree's flags are printed before its cases, at the tree's own indentation.
  if (auto* t = dynamic_cast<const JOVDraw3dSelectionTree*>(o)) {
    *out += indent + "tree flags " + std::to_string(t->flags) + "\n";
    Dump_List("cases", t->cases, indent, out);
  }
  // Placed members come last, after any parts list, so an assembly's children appear between its
  // header and its state line.
  if (auto* p = dynamic_cast<const JOVDraw3dObject*>(o)) Dump_Placed(p, indent, out);
}

// The four lists are dumped in a fixed order, so two dumps compare as plain strings.
static std::string Dump(const JOVDraw3dScene& scene) {
  std::string out;
  Dump_List("tools", scene.tools, "", &out);
  Dump_List("objects", scene.objects, "", &out);
  Dump_List("presentations", scene.presentations, "", &out);
  Dump_List("selections", scene.selections, "", &out);
  return out;
}

// Uses the default options; the tests below show these write indented text.
static std::string Written(const JOVDraw3dScene& scene) {
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, JOVDraw3d_Json_Options_Default);
  return text;
}

// Compares the bytes rather than using ==, which would count -0.0 equal to 0.0.
static bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One object of every class the file knows, with the states a new object of
// its class does not have, objects of classes the library does not know,
// and numbers that need all their digits.  Code page 850 bytes in texts
// (0x84 is a-umlaut), a zero byte inside a name.
static const char Every_Class_Text[] =
    "[{\"type\":\"tools\",\"parts\":["
    "{\"id\":1,\"type\":\"appearance\",\"material\":\"steel\",\"texture\":\"wood\","
    "\"color\":[0.1,0.2,0.30000000000000004],\"state\":2},"
    "{\"id\":2,\"type\":\"arrowapp\",\"color\":[1.0,0.0,0.0],"
    "\"rparam\":[0.03333333333333333,0.1,0.25],\"state\":16},"
    "{\"id\":3,\"type\":\"lamp\",\"name\":\"Licht\",\"power\":[1.5,-0.0,1e-300],\"on\":true,"
    "\"off\":null,\"parts\":[{\"x\":\"y\"}]}]},"
    "{\"type\":\"objects\",\"parts\":["
    "{\"id\":10,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[100.0,10.0,8.5],\"state\":2},"
    "{\"id\":11,\"type\":\"reference\",\"refid\":10,\"transform\":[[0,0.0,0.0,-50.0,0.0],"
    "[1,0.0,1.0,0.0,135.0],[2,1.0,2.0,3.0,0.5],[7,1.0,1.0,1.0,1.0]]},"
    "{\"id\":12,\"type\":\"include\",\"file\":\"nebenan.json\"},"
    "{\"id\":13,\"type\":\"part\",\"prim\":\"cylinder\",\"origin\":[1.0,2.0,3.0],"
    "\"geometry\":[0.1,168.3],\"dir\":[1.0,0.0,0.0]},"
    "{\"id\":14,\"type\":\"part\",\"prim\":\"extrusion\",\"geometry\":{\"points\":"
    "[[0.0,8.415,0.0],[0.0,-8.415,0.0]],\"edges\":[{\"type\":0,\"index\":1},"
    "{\"type\":1,\"index\":0,\"rparam\":[0.0,0.0,8.415]}],\"vector\":[168.3,0.0,0.0]}},"
    "{\"id\":15,\"type\":\"part\",\"prim\":\"mounting\",\"flags\":5,"
    "\"spring\":[1.0,2.0,3.0,4.0,5.0,6.0,7.0]},"
    "{\"id\":16,\"type\":\"assembly\",\"name\":\"Gurt\",\"description\":\"Tr\x84ger\",\"parts\":["
    "{\"id\":17,\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[4.0,0.0,1.0],\"state\":0},"
    "{\"id\":18,\"type\":\"part\",\"prim\":\"halfspace\",\"origin\":[166.196,0.0,0.0],"
    "\"dir\":[0.0,0.0,1.0]},"
    "{\"id\":19,\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[1.0,0.0,0.0],\"state\":5},"
    "{\"id\":20,\"type\":\"reference\",\"refid\":10},"
    "{\"id\":21,\"type\":\"NULL\",\"name\":\"A\\u0000B\"}],"
    "\"state\":4,\"appearance\":{\"toolid\":1}},"
    "{\"id\":30,\"type\":\"union\",\"parts\":[{\"id\":31,\"type\":\"part\",\"prim\":"
    "\"haunchedbeam\",\"geometry\":{\"points0\":[[0.0,1.0,1.0]],\"points1\":[[1.0,2.0,3.0]],"
    "\"edges1\":[{\"type\":1,\"index\":0,\"rparam\":[1.0,1.0,1.0]}],\"vector\":[0.0,0.0,10.0]}}],"
    "\"cut\":[{\"type\":\"part\",\"prim\":\"halfspace\",\"dir\":[-1.0,0.0,0.0],\"state\":0}],"
    "\"scale\":1.5,\"transparency\":0.25},"
    "{\"id\":40,\"type\":\"compound\",\"parts\":["
    "{\"id\":41,\"type\":\"part\",\"prim\":\"bolt\",\"origin\":[1.0,2.0,3.0],\"bolt\":1,"
    "\"iparam\":[23,2],\"rparam\":[20.0,20.0,13.0,16.0,32.0,37.0,4.0,6.0,0.0,50.0,1.0,2.5,"
    "0.0,0.0,3.0,2.0,0.5,0.001],\"dir\":[0.0,1.0,0.0]},"
    "{\"id\":42,\"type\":\"part\",\"prim\":\"weld\",\"weld\":1,\"iparam\":[0],"
    "\"rparam\":[3.2,0.0,6.0,90.0,0.0,0.0,0.0,0.001]},"
    "{\"id\":43,\"type\":\"part\",\"prim\":\"weld\",\"weld\":0},"
    "{\"id\":44,\"type\":\"part\",\"prim\":\"reinforcingmat\",\"rmat\":1,\"iparam\":[0,0,16,40],"
    "\"rparam\":[150.0,150.0,25.0,75.0,6.0,6.0,0.001]},"
    "{\"id\":45,\"type\":\"part\",\"prim\":\"reinfmatpoly\",\"rmat\":0,\"geometry\":{\"points\":"
    "[[0.0,0.0,0.0],[1.0,0.0,0.0],[1.0,1.0,0.0]]}},"
    "{\"id\":46,\"type\":\"part\",\"prim\":\"plate\",\"geometry\":{\"points\":[[0.0,0.0,0.0],"
    "[1.0,0.0,0.0],[1.0,1.0,0.0]],\"vector\":[0.0,0.0,2.0]},\"thickness\":[[0.0,0.0,0.0],"
    "[1.0,0.0,0.0],[0.0,1.0,0.0],[2.0,2.0,2.0],[1.0,1.0,1.0]]},"
    "{\"id\":47,\"type\":\"part\",\"prim\":\"sphere\",\"geometry\":[2.5],\"appearance\":"
    "{\"material\":\"concrete\",\"color\":[0.5,0.8,0.5],\"state\":8}},"
    "{\"id\":48,\"type\":\"part\",\"prim\":\"cone\",\"geometry\":[1.0,2.0]},"
    "{\"id\":49,\"classid\":27,\"name\":\"frei\"}]},"
    "{\"id\":50,\"type\":\"part\",\"prim\":\"box\",\"geometry\":[0.30000000000000004,1e-300,-0.0]}]},"
    "{\"type\":\"presentations\",\"parts\":["
    "{\"id\":60,\"type\":\"presentation\",\"refid\":13},"
    "{\"id\":61,\"type\":\"dimension\",\"refid\":14,\"flags\":1,\"pnt1\":[0.0,0.0,0.0],"
    "\"pnt2\":[168.3,0.0,0.0],\"dir\":[0.0,1.0,0.0],\"flyout\":12.5},"
    "{\"id\":62,\"type\":\"pload\",\"refid\":47,\"ltype\":1,\"flags\":2,\"pnt\":[1.0,0.0,0.0],"
    "\"dir\":[0.0,0.0,-1.0],\"load\":-12.5,\"scale\":0.1,\"appearance\":{\"toolid\":2}},"
    "{\"id\":63,\"type\":\"pload\",\"ltype\":0,\"flags\":0,\"pnt\":[0.0,0.0,0.0],"
    "\"dir\":[0.0,0.0,1.0],\"load\":0.0,\"scale\":0.0,\"appearance\":{\"color\":[0.0,0.0,1.0],"
    "\"rparam\":[0.2,0.1,0.25],\"state\":0}},"
    "{\"id\":64}]},"
    "{\"type\":\"selections\",\"cases\":["
    "{\"id\":70,\"type\":\"selection\",\"stype\":1,\"refid\":1},"
    "{\"id\":71,\"type\":\"selectiontree\",\"stype\":2,\"refid\":16,\"cases\":["
    "{\"id\":72,\"type\":\"selection\",\"stype\":3,\"refid\":61},"
    "{\"id\":73,\"type\":\"selection\"},"
    "{\"id\":74,\"type\":\"selection\",\"stype\":1,\"refid\":3},"
    "{\"id\":75,\"type\":\"selection\",\"stype\":2,\"refid\":49}],\"flags\":3}]}]";

TEST(SceneFileRoundTrip, EveryClassAndStateReadsBackAsWritten) {
  // The count is taken before the scenes exist; after the inner block ends their destructors run,
  // and an equal count means every object that loading created was freed.
  const int32_t objects = JOVDraw3d_Live_Object_Count;
  {
    // Both scenes live inside the block so they are destroyed before the count is checked at the
    // end.
    JOVDraw3dScene first, second;
    // Printed runs the lambda and returns what it printed; an empty result means the reader
    // reported nothing.
    std::string printed = Printed([&] {
      // Passes the length explicitly: sizeof counts the array's terminating zero, which the minus
      // one leaves out.
      EXPECT_EQ(Load_JOVDraw3dScene_Json(&first, Every_Class_Text, sizeof Every_Class_Text - 1), 1);
    });
    EXPECT_EQ(printed, "");
    const std::string written = Written(first);
    // The second read uses the overload without a length, on the text the writer produced.
    printed = Printed([&] { EXPECT_EQ(Load_JOVDraw3dScene_Json(&second, written.c_str()), 1); });
    EXPECT_EQ(printed, "");
    // Writing the reread scene gives the same text, and the dumps compare every member, including
    // ones the writer might leave out.
    EXPECT_EQ(Written(second), written);
    EXPECT_EQ(Dump(second), Dump(first));

    // What was read is what the text says.
    ASSERT_EQ(first.objects.size(), 10u);
    auto* gurt = dynamic_cast<JOVDraw3dAssembly*>(first.objects[6]);
    ASSERT_NE(gurt, nullptr);
    // The code page 850 byte is kept as read, without re-encoding.
    EXPECT_EQ(gurt->description, "Tr\x84ger");
    // Parts 0 to 2 are ids 17, 18 and 19; id 18 has no state in the text.
    EXPECT_EQ(As_JOVDraw3dObject(gurt->parts[0])->state, 0);  // a half-space in state 0
    EXPECT_EQ(As_JOVDraw3dObject(gurt->parts[1])->state, 1);  // one without a state: a new one's
    EXPECT_EQ(As_JOVDraw3dObject(gurt->parts[2])->state, 5);
    EXPECT_EQ(gurt->parts[4]->name, std::string("A\0B", 3));
    auto* cut_union = dynamic_cast<JOVDraw3dUnion*>(first.objects[7]);
    ASSERT_NE(cut_union, nullptr);
    // The cut has no id but an explicit state 0, which the reader keeps.
    EXPECT_EQ(As_JOVDraw3dObject(cut_union->cuts[0])->state, 0);
    // presentations[3] is id 63, whose arrow is owned and given state 0 in the text.
    auto* own_arrow = dynamic_cast<JOVDraw3dPointLoad*>(first.presentations[3]);
    ASSERT_NE(own_arrow, nullptr);
    EXPECT_EQ(own_arrow->arrow->state, 0);
    auto* numbers = dynamic_cast<JOVDraw3dBox*>(first.objects[9]);
    ASSERT_NE(numbers, nullptr);
    // The texts 0.30000000000000004, 1e-300 and -0.0 must give these exact bits.
    EXPECT_TRUE(Same_Bits(numbers->geometry[0], 0.1 + 0.2));
    EXPECT_TRUE(Same_Bits(numbers->geometry[1], 1e-300));
    EXPECT_TRUE(Same_Bits(numbers->geometry[2], -0.0));
    auto* presentation = dynamic_cast<JOVDraw3dPresentation*>(first.presentations[0]);
    ASSERT_NE(presentation, nullptr);
    // refid 13 resolves to the object with that id, which stands fourth in the objects list.
    EXPECT_EQ(presentation->object, first.objects[3]);  // the cylinder

    // Objects of unknown classes are kept, in every list they stand in.
    auto* lamp = dynamic_cast<JOVDraw3dUnknownObject*>(first.tools[2]);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->id, 3);
    EXPECT_EQ(lamp->name, "Licht");
    // The kept text is the object exactly as it stood in the input, with -0.0, 1e-300, true, null
    // and the nested parts array unchanged.
    EXPECT_EQ(lamp->json,
              "{\"id\":3,\"type\":\"lamp\",\"name\":\"Licht\",\"power\":[1.5,-0.0,1e-300],"
              "\"on\":true,\"off\":null,\"parts\":[{\"x\":\"y\"}]}");
    auto* compound = dynamic_cast<JOVDraw3dCompound*>(first.objects[8]);
    ASSERT_NE(compound, nullptr);
    // Nine parts, ids 41 to 49: index 7 is id 48, a part of an unknown prim, and index 8 is id 49,
    // which has a class id but no type.
    ASSERT_EQ(compound->parts.size(), 9u);
    auto* cone = dynamic_cast<JOVDraw3dUnknownObject*>(compound->parts[7]);
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->json, "{\"id\":48,\"type\":\"part\",\"prim\":\"cone\",\"geometry\":[1.0,2.0]}");
    auto* free_class = dynamic_cast<JOVDraw3dUnknownObject*>(compound->parts[8]);
    ASSERT_NE(free_class, nullptr);
    EXPECT_EQ(free_class->name, "frei");
    EXPECT_EQ(free_class->json, "{\"id\":49,\"classid\":27,\"name\":\"frei\"}");
    // presentations[4] is id 64, which has nothing but an id and is kept whole.
    auto* no_class = dynamic_cast<JOVDraw3dUnknownObject*>(first.presentations[4]);
    ASSERT_NE(no_class, nullptr);
    EXPECT_EQ(no_class->json, "{\"id\":64}");
    // A selection names its object by category, which such an object has
    // none of: it selects nothing.
    auto* tree = dynamic_cast<JOVDraw3dSelectionTree*>(first.selections[1]);
    ASSERT_NE(tree, nullptr);
    // The cases are ids 72 to 75; index 2 selects id 3, the lamp, and index 3 selects id 49, the
    // object with only a class id.
    ASSERT_EQ(tree->cases.size(), 4u);
    EXPECT_EQ(dynamic_cast<JOVDraw3dSelection*>(tree->cases[2])->object, nullptr);
    EXPECT_EQ(dynamic_cast<JOVDraw3dSelection*>(tree->cases[3])->object, nullptr);
  }
  // The scenes are gone here; a different count means an object leaked or was freed twice.
  EXPECT_EQ(JOVDraw3d_Live_Object_Count, objects);
}

TEST(SceneFileRoundTrip, AHalfSpaceInStateZeroAndAnArrowInStateZeroStayInStateZero) {
  // A new half-space is in state 1 and a new arrow in state 2, so state 0
  // must be written for the reader to keep it.
  JOVDraw3dHalfspace* cut = new JOVDraw3dHalfspace(0, "");
  // A half-space made with id 0 and an empty name, set to the state a new one does not have.
  cut->state = 0;
  // The expected text has no id member for id 0, and shows the direction the new half-space starts
  // with.
  const std::string text = Object_Json(cut);
  EXPECT_EQ(text,
            "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"halfspace\","
            "\"dir\":[1.0,0.0,0.0],\"state\":0}]}]");
  JOVDraw3dScene back;
  // back is reused for both reads below; each asserts on index 0 of the list it reads into.
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&back, text.c_str()), 1);
  EXPECT_EQ(As_JOVDraw3dObject(back.objects[0])->state, 0);

  JOVDraw3dScene scene;
  // A point load with id 5 and no target; the expected text accordingly has no refid.
  JOVDraw3dPointLoad* load = new JOVDraw3dPointLoad(5, "", nullptr);
  // The arrow must exist before its state can be set; the expected text shows the values it gets.
  load->ensureArrowAppearance();
  load->arrow->state = 0;
  Append_JOVDraw3dObject_Ref(&scene.presentations, load);
  const std::string loads = Compact_Json(scene);
  EXPECT_EQ(loads,
            "[{\"type\":\"presentations\",\"parts\":[{\"id\":5,\"type\":\"pload\",\"ltype\":0,"
            "\"flags\":0,\"pnt\":[0.0,0.0,0.0],\"dir\":[0.0,0.0,1.0],\"load\":0.0,\"scale\":0.0,"
            "\"appearance\":{\"color\":[0.0,0.0,1.0],\"rparam\":[0.033333,0.1,0.25],"
            "\"state\":0}}]}]");
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&back, loads.c_str()), 1);
  // State 0 survives the read only because the writer put it in the text.
  EXPECT_EQ(dynamic_cast<JOVDraw3dPointLoad*>(back.presentations[0])->arrow->state, 0);
}

// A sphere of that radius, written on one line with the default number of
// decimal places.
static std::string Radius_Json(double radius) {
  // The sphere has id 0 and an empty name, so the text holds no id or name and the radius is its
  // only number.
  JOVDraw3dScene scene;
  JOVDraw3dSphere* ball = new JOVDraw3dSphere(0, "");
  ball->radius = radius;
  Append_JOVDraw3dObject_Ref(&scene.objects, ball);
  // Only the decimal-places field is taken from the defaults; the others are zero, and the
  // expected texts below are on one line.
  const JOVDraw3dJsonOptions exact = {0, 0, JOVDraw3d_Json_Options_Default.maxDecimalPlaces, 0};
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, exact);
  return text;
}

static double Radius_Read(const std::string& text) {
  JOVDraw3dScene scene;
  EXPECT_EQ(Load_JOVDraw3dScene_Json(&scene, text.c_str()), 1) << text;
  // An empty list or an object of another class yields NaN, which fails the bit comparison for
  // every value in the tables.
  auto* ball = scene.objects.empty() ? nullptr : dynamic_cast<JOVDraw3dSphere*>(scene.objects[0]);
  return ball ? ball->radius : NAN;
}

TEST(SceneFileRoundTrip, NumbersAreWrittenWithAllTheDigitsTheyNeedAndReadBackToTheBit) {
  // The shortest decimal that reads back as the same double: 0.1 + 0.2 is
  // one step above the double nearest 0.3 and needs 17 digits; 2/3 needs 16
  // (0.666666666666667 is 3.7e-16 off, more than half a step of 1.1e-16);
  // 180 plus one step (2.8e-14) needs its 17th digit.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {2.0 / 3.0, "0.6666666666666666"},
      {180.00000000000003, "180.00000000000003"},
      {0.1234567, "0.1234567"},
      {0.1, "0.1"},
      {100.0, "100.0"},
      {-84.15, "-84.15"},
      {-0.0, "-0.0"},
      {1e-7, "1e-7"},
      {1e-9, "1e-9"},
      {1e-300, "1e-300"},
      {5e-324, "5e-324"},
      {1e22, "1e22"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
  };
  // Each value is written, compared with the expected text exactly, then read back and compared
  // bit for bit. For example 100.0 keeps its ".0", 1e-7 takes the exponent form, and 5e-324, the
  // smallest subnormal, keeps its one digit.
  for (const auto& c : cases) {
    const std::string text = Radius_Json(c.value);
    EXPECT_EQ(text, std::string("[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\","
                                "\"prim\":\"sphere\",\"geometry\":[") +
                        c.text + "]}]}]")
        << c.text;
    EXPECT_TRUE(Same_Bits(Radius_Read(text), c.value)) << c.text;
  }
  // The default options write the same digits, indented.
  JOVDraw3dScene scene;
  JOVDraw3dSphere* ball = new JOVDraw3dSphere(0, "");
  ball->radius = 0.1 + 0.2;
  Append_JOVDraw3dObject_Ref(&scene.objects, ball);
  // Nested levels go four, then eight spaces deep, and closing brackets share lines.
  EXPECT_EQ(Written(scene),
            "[{\n"
            "    \"type\": \"objects\",\n"
            "    \"parts\": [{\n"
            "        \"type\": \"part\",\n"
            "        \"prim\": \"sphere\",\n"
            "        \"geometry\": [0.30000000000000004]\n"
            "      }]\n"
            "  }]");
}

TEST(SceneFileRoundTrip, NumbersWrittenByOthersReadAsTheNearestDouble) {
  // Each text is read as the compiler reads the same literal: the nearest
  // double.  7.450580596923828e-9 is 2^-27 cut to 16 digits.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0.184467440737095516159", 0.184467440737095516159},
      {"0.9187219868413551", 0.9187219868413551},
      {"7.450580596923828e-9", 0x1p-27},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"123456789012345678901234567890e-20", 1234567890.1234567890123456789},
      {"3", 3.0},
      {"-0.0", -0.0},
      {"1E5", 1e5},
  };
  // Each text is put in place of the radius and read back. The first has 21 significant digits,
  // more than a double holds, and must still round to the nearest one; the 30-digit mantissa times
  // 1e-20 gives 1234567890.1234567890123456789; "3" has no point and "1E5" an uppercase exponent.
  for (const auto& c : cases) {
    const std::string text = std::string("[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\","
                                         "\"prim\":\"sphere\",\"geometry\":[") +
                             c.text + "]}]}]";
    EXPECT_TRUE(Same_Bits(Radius_Read(text), c.value)) << c.text;
  }
  // A number beyond the largest double has no value: the file is refused.
  JOVDraw3dScene scene;
  // Starts at -1 so that a read that never sets it fails the check below.
  int loaded = -1;
  const std::string printed = Printed([&] {
    // 10e308 is 1e309, above the largest double of about 1.8e308.
    loaded = Load_JOVDraw3dScene_Json(
        &scene, "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"sphere\","
                "\"geometry\":[10e308]}]}]");
  });
  // A number out of range fails the whole file, and the read returns 0.
  EXPECT_EQ(loaded, 0);
  // The number starts at byte 71: 2 + 7 + 1 + 9 + 1 + 7 + 1 + 2 + 6 + 1 + 6 +
  // 1 + 6 + 1 + 8 + 1 + 10 + 1 bytes before it.
  EXPECT_EQ(printed,
            "JSON number 10e308 is beyond the largest double\n"
            "JSON parse error: Terminate parsing due to Handler error. (71)\n");
}

TEST(SceneFileRoundTrip, AnyFiniteDoubleReadsBackToTheBit) {
  // Doubles of every exponent (random bits) and of the sizes a joint has.
  std::mt19937_64 random(20240611);
  // Random sizes between -1000 and 1000 fill the places that random bits cannot.
  std::uniform_real_distribution<double> size(-1000.0, 1000.0);
  JOVDraw3dScene scene;
  JOVDraw3dExtrusion* e = new JOVDraw3dExtrusion(1, "");
  // 20000 points, each read back and compared below.
  while (e->outline.points.size() < 20000) {
    double v[3];
    for (double& x : v) {
      // Raw 64-bit patterns give doubles of every exponent, subnormals and both zeros included.
      const uint64_t bits = random();
      std::memcpy(&x, &bits, sizeof x);
    }
    // A pattern with an all-ones exponent is infinite or NaN; then the whole point is made from
    // sizes, so every number written is finite.
    if (std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]))
      e->outline.points.push_back({v[0], size(random), size(random) / 7.0});
    else
      e->outline.points.push_back({size(random) * 1e-3, size(random), size(random) * 3.0});
  }
  Append_JOVDraw3dObject_Ref(&scene.objects, e);
  JOVDraw3dScene back;
  // Written with the default options, so the indented form is what must carry every digit.
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&back, Written(scene).c_str()), 1);
  auto* read = dynamic_cast<JOVDraw3dExtrusion*>(back.objects[0]);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->outline.points.size(), e->outline.points.size());
  // Counts points with any coordinate changed, so a failure reports how many differ rather than
  // stopping at the first.
  int differing = 0;
  for (size_t i = 0; i < e->outline.points.size(); ++i) {
    const JOVDraw3dVector& a = e->outline.points[i];
    const JOVDraw3dVector& b = read->outline.points[i];
    if (!Same_Bits(a.x, b.x) || !Same_Bits(a.y, b.y) || !Same_Bits(a.z, b.z)) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

TEST(SceneFileRoundTrip, AnObjectOfAnUnknownClassIsWrittenAgainAsItWasRead) {
  const char text[] =
      "[{\"type\":\"objects\",\"parts\":[{\"id\":7,\"type\":\"lamp\",\"name\":\"L\","
      "\"power\":[1.5,2,-0.0],\"on\":true,\"off\":null,"
      "\"more\":{\"deep\":[[1,[2]],{}],\"text\":\"a\\\"b\"}}]}]";
  JOVDraw3dScene scene;
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&scene, text), 1);
  ASSERT_EQ(scene.objects.size(), 1u);
  auto* lamp = dynamic_cast<JOVDraw3dUnknownObject*>(scene.objects[0]);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->id, 7);
  EXPECT_EQ(lamp->name, "L");
  // The compact form reproduces the input byte for byte: the integer 2 stays without ".0", and the
  // escaped quote inside the string stays escaped.
  EXPECT_EQ(Compact_Json(scene), text);
  // Indented, arrays of plain values stay on one line with a space after each comma, while objects
  // open a line per member.
  EXPECT_EQ(Written(scene),
            "[{\n"
            "    \"type\": \"objects\",\n"
            "    \"parts\": [{\n"
            "        \"id\": 7,\n"
            "        \"type\": \"lamp\",\n"
            "        \"name\": \"L\",\n"
            "        \"power\": [1.5, 2, -0.0],\n"
            "        \"on\": true,\n"
            "        \"off\": null,\n"
            "        \"more\": {\n"
            "          \"deep\": [[1, [2]], {}],\n"
            "          \"text\": \"a\\\"b\"\n"
            "        }\n"
            "      }]\n"
            "  }]");
  // A reference to it finds no object it could place.
  const std::string printed = Printed([&] {
    // Reads into the same scene again. The reference names id 7, an object of an unknown class, so
    // it has nothing to place; the read still returns 1 and only prints the message.
    EXPECT_EQ(Load_JOVDraw3dScene_Json(
                  &scene, "[{\"type\":\"objects\",\"parts\":[{\"id\":7,\"type\":\"lamp\"},"
                          "{\"type\":\"reference\",\"refid\":7}]}]"),
              1);
  });
  EXPECT_EQ(printed, "jsonArchiverBegin(Reader): JOVDraw3dObjectReference: object == NULL\n");
}

TEST(SceneFileRoundTrip, APlainPresentationNamesItsObject) {
  JOVDraw3dScene scene;
  // addToScene is what puts the box into the objects list here; the presentation goes in through
  // the list append instead.
  JOVDraw3dBox* box = new JOVDraw3dBox(13, "");
  box->addToScene(&scene);
  Append_JOVDraw3dObject_Ref(&scene.presentations,
                             new JOVDraw3dPresentation(60, "", box, Get_JOVDraw3dClassInfo(8)));
  // The presentation is written with only its id, type and the refid of its object.
  const std::string text = Compact_Json(scene);
  EXPECT_EQ(text,
            "[{\"type\":\"objects\",\"parts\":[{\"id\":13,\"type\":\"part\",\"prim\":\"box\","
            "\"geometry\":[0.0,0.0,0.0],\"state\":2}]},"
            "{\"type\":\"presentations\",\"parts\":[{\"id\":60,\"type\":\"presentation\","
            "\"refid\":13}]}]");
  JOVDraw3dScene back;
  ASSERT_EQ(Load_JOVDraw3dScene_Json(&back, text.c_str()), 1);
  auto* presentation = dynamic_cast<JOVDraw3dPresentation*>(back.presentations[0]);
  ASSERT_NE(presentation, nullptr);
  // The refid is resolved on reading to the box just read, not to the one in the first scene.
  EXPECT_EQ(presentation->object, back.objects[0]);
}
