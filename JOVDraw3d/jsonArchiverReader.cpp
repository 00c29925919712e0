// Reader of the JSON scene file: per scene class the members it reads,
// through the facade of jsonReaderFacade.h.
//
// It accepts what the writer writes and a few shorter forms, resolves ids
// against what was read before, and hands out ownership of assembly
// children.  An object of a class it does not know is kept whole as its
// text, so that the scene is written again as it was read.  Any structural
// mismatch sets a sticky error flag: the rest is skipped and the load fails,
// keeping what was read.  The document is parsed without recursion and scene
// objects may nest at most JOVDRAW3D_JSON_MAX_NESTING deep, so that no file
// can exhaust the stack.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dWalk.h"
#include "JOVDraw3d/jsonArchiver.h"
#include "JOVDraw3d/jsonReaderFacade.h"

// Objects nest through jsonArchiverBegin, Read_Class_Members, the list
// reader and jsonArchiverEnd.  Everything else is kept out of their frames,
// so that a thousand levels need little stack even in a sanitized build.
#define LEAF __attribute__((noinline))

typedef JOVDraw3dJsonReader Reader;

static void jsonArchiverBegin(Reader* r, JOVDraw3dBaseObject** slot);

/*
** Values
*/

static bool Read_Int_Member(Reader* r, const char* key, int32_t* v) {
  return r->member(key) && r->readInt(v);
}

static bool Read_Double_Member(Reader* r, const char* key, double* v) {
  return r->member(key) && r->readDouble(v);
}

static bool Read_String_Member(Reader* r, const char* key, std::string* v) {
  return r->member(key) && r->readString(v);
}

// A fixed-length number array: the target is set to zero, then filled with
// the elements it has room for; further elements are read and dropped.
static bool Read_JOVDraw3d_Doubles_Json(Reader* r, double* dest, int count) {
  std::fill(dest, dest + count, 0.0);
  uint32_t n = 0;
  if (!r->startArray(&n)) return false;
  for (uint32_t i = 0; i < n; ++i) {
    double dropped;
    if (!r->readDouble(i < static_cast<uint32_t>(count) ? &dest[i] : &dropped)) return false;
  }
  return r->endArray();
}

static bool Read_Ints(Reader* r, int32_t* dest, int count) {
  std::fill(dest, dest + count, 0);
  uint32_t n = 0;
  if (!r->startArray(&n)) return false;
  for (uint32_t i = 0; i < n; ++i) {
    int32_t dropped;
    if (!r->readInt(i < static_cast<uint32_t>(count) ? &dest[i] : &dropped)) return false;
  }
  return r->endArray();
}

static bool Read_Doubles_Member(Reader* r, const char* key, double* dest, int count) {
  return r->member(key) && Read_JOVDraw3d_Doubles_Json(r, dest, count);
}

static bool Read_Vector(Reader* r, JOVDraw3dVector* v) {
  double xyz[3];
  if (!Read_JOVDraw3d_Doubles_Json(r, xyz, 3)) return false;
  *v = {xyz[0], xyz[1], xyz[2]};
  return true;
}

static bool Read_Vector_Member(Reader* r, const char* key, JOVDraw3dVector* v) {
  return r->member(key) && Read_Vector(r, v);
}

static void Read_Optional_Vector(Reader* r, const char* key, JOVDraw3dVector* v) {
  if (r->hasMember(key)) Read_Vector_Member(r, key, v);
}

// One array of scene objects into a list: the list's entries are released
// first, then each slot holds what was read.
static void Read_JOVDraw3dObject_List_Json(Reader* r, JOVDraw3dObjectList* list) {
  Clear_JOVDraw3dObject_List(list);
  uint32_t n = 0;
  if (!r->startArray(&n)) return;
  list->assign(n, nullptr);
  for (uint32_t i = 0; i < n && !r->failed(); ++i) {
    // The object stands in its slot while its members are read, so that the
    // lookups of references below it see the siblings read before them.
    jsonArchiverBegin(r, &(*list)[i]);
    AddRef_JOVDraw3dObject((*list)[i]);
  }
  r->endArray();
}

/*
** References by id
*/

// A found object may be held unless it is still being read: it encloses the
// holder, and holding it would make a loop of references that is never freed.
static JOVDraw3dBaseObject* Holdable(Reader* r, JOVDraw3dBaseObject* found) {
  if (std::find(r->open.begin(), r->open.end(), found) != r->open.end()) return nullptr;
  return found;
}

static void Read_Reference_Target(Reader* r, JOVDraw3dObjectReference* reference) {
  int32_t refid = 0;
  if (!r->hasMember("refid") || !Read_Int_Member(r, "refid", &refid)) return;
  JOVDraw3dObject* target = As_JOVDraw3dObject(Holdable(r, r->scene->findObject(refid, nullptr)));
  if (!target) {
    Print_JOVDraw3d_Message("jsonArchiverBegin(Reader): JOVDraw3dObjectReference: object == NULL");
    return;
  }
  if (target->owner) {
    Print_JOVDraw3d_Message(" jsonArchiverBegin(%d, %s, ...): obj(%d, %s, ...) wird bereits von "
                            "owner(%d, %s, ...) verwendet",
                            reference->id, reference->name.c_str(), target->id,
                            target->name.c_str(), target->owner->id, target->owner->name.c_str());
    return;
  }
  if (!target->isShared()) target->setOwner(reference);
  reference->object = AddRef_JOVDraw3dObject(target);
}

static void Hold_Presented(JOVDraw3dBaseObject** held, JOVDraw3dBaseObject* found) {
  if (!found) return;
  AddRef_JOVDraw3dObject(found);
  Release_JOVDraw3dObject(*held);
  *held = found;
}

static void Read_JOVDraw3dPresentation_Ref_Json(Reader* r, JOVDraw3dPresentation* p) {
  int32_t refid = 0;
  if (!r->hasMember("refid") || !Read_Int_Member(r, "refid", &refid)) return;
  Hold_Presented(&p->object, Holdable(r, r->scene->findObject(refid, nullptr)));
}

// The selected object by its category: 1 tools, 2 objects, 3 presentations;
// any other category, or an id not found, leaves the selection empty.  So
// does an object found under the id that is not of that category (an object
// of an unknown class): the writer could not name it again.
static LEAF void Read_JOVDraw3dSelection_Json(Reader* r, JOVDraw3dSelection* s) {
  int32_t stype = 0, refid = 0;
  if (!r->hasMember("stype") || !r->hasMember("refid")) return;
  if (!Read_Int_Member(r, "stype", &stype) || !Read_Int_Member(r, "refid", &refid)) return;
  JOVDraw3dBaseObject* found = nullptr;
  if (stype == 1)
    found = r->scene->findTool(refid, nullptr);
  else if (stype == 2)
    found = r->scene->findObject(refid, nullptr);
  else if (stype == 3)
    found = r->scene->findPresentation(refid, nullptr);
  if (found && found->category() != stype) found = nullptr;
  Hold_Presented(&s->object, Holdable(r, found));
}

/*
** Member readers
*/

// The index of the material name under the key; -1 when the key is missing
// or the name unknown.
static int32_t Read_Material_Member(Reader* r, const char* key) {
  std::string name;
  if (!r->hasMember(key) || !Read_String_Member(r, key, &name)) return -1;
  return Find_JOVDraw3dMaterial_Index(name.c_str());
}

static void Read_JOVDraw3dObjectAppearance_Json(Reader* r, JOVDraw3dObjectAppearance* a) {
  const int32_t material = Read_Material_Member(r, "material");
  if (material > 0) a->setMaterial(material);
  const int32_t texture = Read_Material_Member(r, "texture");
  if (texture > 0) a->setTexture(texture);
  double rgb[3];
  if (r->hasMember("color") && Read_Doubles_Member(r, "color", rgb, 3))
    a->setColor(rgb[0], rgb[1], rgb[2]);
  if (r->hasMember("state")) Read_Int_Member(r, "state", &a->state);
}

static void Read_JOVDraw3dArrowAppearance_Json(Reader* r, JOVDraw3dArrowAppearance* a) {
  if (r->hasMember("color")) Read_Doubles_Member(r, "color", a->color, 3);
  if (r->hasMember("rparam")) Read_Doubles_Member(r, "rparam", a->param, 3);
  if (r->hasMember("state")) Read_Int_Member(r, "state", &a->state);
}

// "points" (required) replaces the outline's points, "edges" (when present)
// its edges.
static void Read_JOVDraw3dPolygon_Json(Reader* r, JOVDraw3dPolygon* polygon,
                                       const char* points_key, const char* edges_key) {
  uint32_t n = 0;
  if (!r->member(points_key) || !r->startArray(&n)) return;
  polygon->points.assign(n, JOVDraw3d_Zero_Vector);
  for (uint32_t i = 0; i < n && !r->failed(); ++i) Read_Vector(r, &polygon->points[i]);
  if (!r->endArray() || !r->hasMember(edges_key)) return;
  Clear_JOVDraw3dEdge_List(&polygon->edges);
  if (!r->member(edges_key) || !r->startArray(&n)) return;
  for (uint32_t i = 0; i < n && !r->failed(); ++i) {
    int32_t type = 0;
    if (!r->startObject() || !Read_Int_Member(r, "type", &type)) return;
    JOVDraw3dEdge* edge = new JOVDraw3dEdge(type, 0);
    polygon->edges.push_back(edge);
    Read_Int_Member(r, "index", &edge->index);
    int n_int = 0, n_real = 0;
    Get_JOVDraw3dEdge_Param_Counts(edge->type, &n_int, &n_real);
    edge->iparam.assign(n_int, 0);
    if (n_int > 0 && r->member("iparam")) Read_Ints(r, edge->iparam.data(), n_int);
    if (n_real > 0) Read_Doubles_Member(r, "rparam", edge->rparam.data(), n_real);
    r->endObject();
  }
  r->endArray();
}

static void Read_JOVDraw3dPart_Origin_Json(Reader* r, JOVDraw3dPart* part) {
  Read_Optional_Vector(r, "origin", &part->origin);
}

static void Read_Extrusion(Reader* r, JOVDraw3dExtrusion* e) {
  Read_JOVDraw3dPart_Origin_Json(r, e);
  if (!r->member("geometry") || !r->startObject()) return;
  Read_JOVDraw3dPolygon_Json(r, &e->outline, "points", "edges");
  Read_Vector_Member(r, "vector", &e->vector);
  r->endObject();
}

typedef int (*Param_Counts_Fct)(int32_t type, int* integers, int* reals);

// The type (unknown types become 0) sets up the arrays anew; each array the
// type has is required and read over zeros.
static void Read_Part_Params(Reader* r, const char* type_key, JOVDraw3dPartParams* p,
                             Param_Counts_Fct counts) {
  int32_t type = 0;
  if (!Read_Int_Member(r, type_key, &type)) return;
  int n_int = 0, n_real = 0;
  if (!counts(type, &n_int, &n_real)) {
    type = 0;
    n_int = n_real = 0;
  }
  p->type = type;
  p->iparam.assign(n_int, 0);
  p->rparam.assign(n_real, 0.0);
  if (n_int > 0 && r->member("iparam")) Read_Ints(r, p->iparam.data(), n_int);
  if (n_real > 0) Read_Doubles_Member(r, "rparam", p->rparam.data(), n_real);
}

static void Read_JOVDraw3dReinforcingMat_Json(Reader* r, JOVDraw3dReinforcingMat* mat) {
  Read_JOVDraw3dPart_Origin_Json(r, mat);
  Read_Part_Params(r, "rmat", &mat->params, Get_JOVDraw3dMat_Param_Counts);
}

// The walk callback with which an assembly owns its children once they are
// read; shared children are not shown to it.
static int32_t JOVDraw3dAssembly_setOwner_Fct(JOVDraw3dBaseObject* child, void* context) {
  JOVDraw3dAssembly* assembly = static_cast<JOVDraw3dAssembly*>(context);
  JOVDraw3dObject* object = As_JOVDraw3dObject(child);
  if (!object || object->isShared()) return 0;
  if (object->owner) {
    Print_JOVDraw3d_Message(" JOVDraw3dAssembly_setOwner_Fct(%d, %s, ...): object(%d, %s, ...) "
                            "wird bereits von owner(%d, %s, ...) verwendet",
                            assembly->id, assembly->name.c_str(), object->id,
                            object->name.c_str(), object->owner->id, object->owner->name.c_str());
    return 0;
  }
  object->setOwner(assembly);
  return 0;
}

static void Read_Parts(Reader* r, JOVDraw3dAssembly* assembly) {
  if (!r->member("parts")) return;
  Read_JOVDraw3dObject_List_Json(r, &assembly->parts);
  Walk_JOVDraw3dObject_Tree(&assembly->parts, JOVDraw3dAssembly_setOwner_Fct, assembly, 0,
                            nullptr);
}

static void Read_Point_Load_Arrow(Reader* r, JOVDraw3dPointLoad* load) {
  load->releaseArrowAppearance();
  load->ensureArrowAppearance();
  if (!r->member("appearance") || !r->startObject()) return;
  int32_t toolid = 0;
  if (r->hasMember("toolid")) {
    if (!Read_Int_Member(r, "toolid", &toolid)) return;
    JOVDraw3dBaseObject* tool = r->scene->findTool(toolid, nullptr);
    if (tool && tool->isA(28))
      load->setArrowAppearance(static_cast<JOVDraw3dArrowAppearance*>(tool));
    else
      Print_JOVDraw3d_Message("jsonArchiverEnd(Reader): JOVDraw3dArrowAppearance: object == NULL");
  } else {
    Read_JOVDraw3dArrowAppearance_Json(r, load->arrow);
  }
  r->endObject();
}

/*
** Objects
*/

// A new object of a class the reader knows; null for any other class id.
static JOVDraw3dBaseObject* Create_Object_Of_Class(int32_t class_id, int32_t id, const char* name) {
  switch (class_id) {
    case 1: return new JOVDraw3dObjectReference(id, name);
    case 2: return new JOVDraw3dFileInclude(id, name);
    case 3: return new JOVDraw3dBox(id, name);
    case 4: return new JOVDraw3dCylinder(id, name);
    case 5: return new JOVDraw3dExtrusion(id, name);
    case 6: return new JOVDraw3dMounting(id, name);
    case 7: return new JOVDraw3dAssembly(id, name);
    case 8: return new JOVDraw3dPresentation(id, name, nullptr, Get_JOVDraw3dClassInfo(8));
    case 9: return new JOVDraw3dUnion(id, name);
    case 10: return new JOVDraw3dNULL(id, name);
    case 11: return new JOVDraw3dHaunchedBeam(id, name);
    case 12: return new JOVDraw3dHalfspace(id, name);
    case 13: return new JOVDraw3dBolt(id, name);
    case 14: return new JOVDraw3dWeld(id, name);
    case 15: return new JOVDraw3dReinforcingMat(id, name);
    case 16: return new JOVDraw3dReinforcingMatPolygon(id, name);
    case 17: return new JOVDraw3dPlate(id, name);
    case 18: return new JOVDraw3dCompound(id, name);
    case 19: return new JOVDraw3dObjectAppearance(id, name);
    case 23: return new JOVDraw3dDimension(id, name, nullptr);
    case 24: return new JOVDraw3dSelection(id, name, nullptr, Get_JOVDraw3dClassInfo(24));
    case 25: return new JOVDraw3dSelectionTree(id, name, nullptr);
    case 26: return new JOVDraw3dPointLoad(id, name, nullptr);
    case 28: return new JOVDraw3dArrowAppearance(id, name);
    case 29: return new JOVDraw3dSphere(id, name);
    default: return nullptr;
  }
}

// The members of the classes that hold no list of objects, for an object
// made by Create_Object_Of_Class for the same class id; true when the trailer
// follows.
static LEAF bool Read_Leaf_Members(Reader* r, JOVDraw3dBaseObject* o, int32_t class_id) {
  switch (class_id) {
    case 1:
      Read_Reference_Target(r, static_cast<JOVDraw3dObjectReference*>(o));
      return true;
    case 2:
      if (r->hasMember("file"))
        Read_String_Member(r, "file", &static_cast<JOVDraw3dFileInclude*>(o)->file);
      return true;
    case 3: {
      JOVDraw3dBox* b = static_cast<JOVDraw3dBox*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, b);
      Read_Doubles_Member(r, "geometry", b->geometry, 3);
      return true;
    }
    case 4: {
      JOVDraw3dCylinder* c = static_cast<JOVDraw3dCylinder*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, c);
      Read_Doubles_Member(r, "geometry", c->geometry, 2);
      Read_Optional_Vector(r, "dir", &c->dir);
      return true;
    }
    case 5:
      Read_Extrusion(r, static_cast<JOVDraw3dExtrusion*>(o));
      return true;
    case 6: {
      JOVDraw3dMounting* m = static_cast<JOVDraw3dMounting*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, m);
      Read_Int_Member(r, "flags", &m->mountingFlags);
      Read_Doubles_Member(r, "spring", m->spring, 7);
      return true;
    }
    case 10:
      return true;
    case 11: {
      JOVDraw3dHaunchedBeam* h = static_cast<JOVDraw3dHaunchedBeam*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, h);
      if (!r->member("geometry") || !r->startObject()) return true;
      Read_JOVDraw3dPolygon_Json(r, &h->outline0, "points0", "edges0");
      Read_JOVDraw3dPolygon_Json(r, &h->outline1, "points1", "edges1");
      Read_Vector_Member(r, "vector", &h->vector);
      r->endObject();
      return true;
    }
    case 12: {
      JOVDraw3dHalfspace* s = static_cast<JOVDraw3dHalfspace*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, s);
      Read_Vector_Member(r, "dir", &s->dir);
      return true;
    }
    case 13: {
      JOVDraw3dBolt* b = static_cast<JOVDraw3dBolt*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, b);
      Read_Part_Params(r, "bolt", &b->params, Get_JOVDraw3dBolt_Param_Counts);
      Read_Vector_Member(r, "dir", &b->dir);
      return true;
    }
    case 14: {
      JOVDraw3dWeld* w = static_cast<JOVDraw3dWeld*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, w);
      Read_Part_Params(r, "weld", &w->params, Get_JOVDraw3dWeld_Param_Counts);
      return true;
    }
    case 15:
      Read_JOVDraw3dReinforcingMat_Json(r, static_cast<JOVDraw3dReinforcingMat*>(o));
      return true;
    case 16: {
      JOVDraw3dReinforcingMatPolygon* m = static_cast<JOVDraw3dReinforcingMatPolygon*>(o);
      Read_JOVDraw3dReinforcingMat_Json(r, m);
      if (!r->member("geometry") || !r->startObject()) return true;
      Read_JOVDraw3dPolygon_Json(r, &m->outline, "points", "edges");
      r->endObject();
      return true;
    }
    case 17: {
      JOVDraw3dPlate* p = static_cast<JOVDraw3dPlate*>(o);
      Read_Extrusion(r, p);
      uint32_t n = 0;
      if (!r->member("thickness") || !r->startArray(&n)) return true;
      for (JOVDraw3dVector& v : p->thickness) v = JOVDraw3d_Zero_Vector;
      for (uint32_t i = 0; i < n && !r->failed(); ++i) {
        JOVDraw3dVector dropped;
        Read_Vector(r, i < 5 ? &p->thickness[i] : &dropped);
      }
      r->endArray();
      return true;
    }
    case 8:
      Read_JOVDraw3dPresentation_Ref_Json(r, static_cast<JOVDraw3dPresentation*>(o));
      return false;
    case 19:
      Read_JOVDraw3dObjectAppearance_Json(r, static_cast<JOVDraw3dObjectAppearance*>(o));
      return false;
    case 23: {
      JOVDraw3dDimension* d = static_cast<JOVDraw3dDimension*>(o);
      Read_JOVDraw3dPresentation_Ref_Json(r, d);
      Read_Int_Member(r, "flags", &d->flags);
      Read_Vector_Member(r, "pnt1", &d->pnt1);
      Read_Vector_Member(r, "pnt2", &d->pnt2);
      Read_Vector_Member(r, "dir", &d->dir);
      Read_Double_Member(r, "flyout", &d->flyout);
      return false;
    }
    case 24:
      Read_JOVDraw3dSelection_Json(r, static_cast<JOVDraw3dSelection*>(o));
      return false;
    case 26: {
      JOVDraw3dPointLoad* l = static_cast<JOVDraw3dPointLoad*>(o);
      Read_JOVDraw3dPresentation_Ref_Json(r, l);
      Read_Int_Member(r, "ltype", &l->loadType);
      Read_Int_Member(r, "flags", &l->flags);
      Read_Vector_Member(r, "pnt", &l->pnt);
      Read_Vector_Member(r, "dir", &l->dir);
      Read_Double_Member(r, "load", &l->load);
      Read_Double_Member(r, "scale", &l->scale);
      if (r->hasMember("appearance")) Read_Point_Load_Arrow(r, l);
      return false;
    }
    case 28:
      Read_JOVDraw3dArrowAppearance_Json(r, static_cast<JOVDraw3dArrowAppearance*>(o));
      return false;
    case 29: {
      JOVDraw3dSphere* s = static_cast<JOVDraw3dSphere*>(o);
      Read_JOVDraw3dPart_Origin_Json(r, s);
      Read_Doubles_Member(r, "geometry", &s->radius, 1);
      return true;
    }
    default:
      return false;
  }
}

// The class members of an object made by Create_Object_Of_Class for the
// same class id; true when the trailer follows.  Only the lists of objects
// are read here, on the recursive path.
static bool Read_Class_Members(Reader* r, JOVDraw3dBaseObject* o, int32_t class_id) {
  switch (class_id) {
    case 7:
    case 9:
    case 18:
      Read_Parts(r, static_cast<JOVDraw3dAssembly*>(o));
      return true;
    case 25: {
      JOVDraw3dSelectionTree* t = static_cast<JOVDraw3dSelectionTree*>(o);
      Read_JOVDraw3dSelection_Json(r, t);
      if (r->member("cases")) Read_JOVDraw3dObject_List_Json(r, &t->cases);
      Read_Int_Member(r, "flags", &t->flags);
      return false;
    }
    default:
      return Read_Leaf_Members(r, o, class_id);
  }
}

// One step: five or more elements are the kind and four numbers (the rest
// dropped); fewer fill the numbers in order, a rotation when there are four,
// else a translation.
static void Read_Transform_Step(Reader* r, JOVDraw3dObject* o) {
  JOVDraw3dTransformStep s = {0.0, 0.0, 0.0, 0.0, JOVDRAW3D_STEP_TRANSLATION};
  double* values[4] = {&s.a, &s.b, &s.c, &s.d};
  uint32_t n = 0;
  if (!r->startArray(&n)) return;
  uint32_t i = 0;
  if (n >= 5) {
    if (!r->readInt(&s.kind)) return;
    i = 1;
  } else if (n == 4) {
    s.kind = JOVDRAW3D_STEP_ROTATION;
  }
  for (uint32_t k = 0; i < n && !r->failed(); ++i, ++k) {
    double dropped;
    r->readDouble(k < 4 ? values[k] : &dropped);
  }
  if (r->endArray()) o->steps.push_back(s);
}

// The trailer's "appearance": a tool by id, or the members of the object's
// own appearance.
static void Read_Trailer_Appearance(Reader* r, JOVDraw3dObject* o) {
  o->clearAppearance();
  o->ensureOwnAppearance();
  if (!r->member("appearance") || !r->startObject()) return;
  if (r->hasMember("toolid")) {
    int32_t toolid = 0;
    if (!Read_Int_Member(r, "toolid", &toolid)) return;
    JOVDraw3dBaseObject* tool = r->scene->findTool(toolid, nullptr);
    if (tool && tool->isA(19))
      o->setAppearance(static_cast<JOVDraw3dObjectAppearance*>(tool));
    else
      Print_JOVDraw3d_Message("jsonArchiverEnd(Reader): JOVDraw3dObjectAppearance: object == NULL");
  } else {
    Read_JOVDraw3dObjectAppearance_Json(r, o->appearance);
  }
  r->endObject();
}

// The trailer's members before "cut".
static LEAF void Read_Trailer_Placement(Reader* r, JOVDraw3dObject* o) {
  if (r->hasMember("state")) Read_Int_Member(r, "state", &o->state);
  if (r->hasMember("scale") && Read_Double_Member(r, "scale", &o->scale))
    o->flags |= JOVDRAW3D_SET_SCALE;
  uint32_t n = 0;
  if (r->hasMember("transform") && r->member("transform") && r->startArray(&n)) {
    for (uint32_t i = 0; i < n && !r->failed(); ++i) Read_Transform_Step(r, o);
    r->endArray();
  }
}

// The trailer's members after "cut", and the shorter forms the writer never
// produces: the appearance's items among the object's own members.
static LEAF void Read_Trailer_Looks(Reader* r, JOVDraw3dObject* o) {
  if (r->hasMember("appearance")) Read_Trailer_Appearance(r, o);
  if (r->hasMember("transparency") && Read_Double_Member(r, "transparency", &o->transparency))
    o->flags |= JOVDRAW3D_SET_TRANSPARENCY;
  const int32_t material = Read_Material_Member(r, "material");
  if (material > 0) o->setMaterial(material);
  const int32_t texture = Read_Material_Member(r, "texture");
  if (texture > 0) o->setTexture(texture);
  double rgb[3];
  if (r->hasMember("color") && Read_Doubles_Member(r, "color", rgb, 3))
    o->setColor(rgb[0], rgb[1], rgb[2]);
}

static void jsonArchiverEnd(Reader* r, JOVDraw3dObject* o) {
  if (!o) return;
  Read_Trailer_Placement(r, o);
  if (r->hasMember("cut") && r->member("cut")) Read_JOVDraw3dObject_List_Json(r, &o->cuts);
  Read_Trailer_Looks(r, o);
}

// The class of an object value: "classid" when present and not 0, else the
// registry's class of "type" (with "prim" for parts); 0 when unknown.
static int32_t Read_Class_Id(Reader* r) {
  int32_t class_id = 0;
  if (r->hasMember("classid")) Read_Int_Member(r, "classid", &class_id);
  if (class_id != 0 || !r->hasMember("type")) return class_id;
  std::string type, prim;
  if (!Read_String_Member(r, "type", &type)) return 0;
  if (type.find('\0') != std::string::npos) return 0;  // no registered word holds one
  if (type != "part") return Find_JOVDraw3dClassId_By_Type(type.c_str());
  if (!Read_String_Member(r, "prim", &prim) || prim.find('\0') != std::string::npos) return 0;
  return Find_JOVDraw3dClassId_By_Type_Prim(type.c_str(), prim.c_str());
}

// The head of an object value: the new object of its class with its id, name
// and description, an unknown object for a class the reader does not know.
// False when the value is no object or its head is broken.
static LEAF bool Read_Object_Head(Reader* r, JOVDraw3dBaseObject** object, int32_t* class_id) {
  if (!r->startObject()) return false;
  int32_t id = 0;
  if (r->hasMember("id")) Read_Int_Member(r, "id", &id);
  *class_id = Read_Class_Id(r);
  std::string name, description;
  if (r->hasMember("name")) Read_String_Member(r, "name", &name);
  if (r->hasMember("description")) Read_String_Member(r, "description", &description);
  if (r->failed()) return false;
  *object = Create_Object_Of_Class(*class_id, id, "");
  if (!*object) *object = new JOVDraw3dUnknownObject(id, "", std::string());
  (*object)->name = name;  // whole, even past a zero byte
  (*object)->description = description;
  return true;
}

static void jsonArchiverBegin(Reader* r, JOVDraw3dBaseObject** slot) {
  if (r->failed()) return;
  if (r->open.size() >= JOVDRAW3D_JSON_MAX_NESTING) {
    Print_JOVDraw3d_Message("jsonArchiverBegin(Reader): scene objects nested deeper than %d "
                            "levels",
                            static_cast<int>(JOVDRAW3D_JSON_MAX_NESTING));
    r->fail();
    return;
  }
  JOVDraw3dBaseObject* object = nullptr;
  int32_t class_id = 0;
  if (!Read_Object_Head(r, &object, &class_id)) return;
  *slot = object;
  if (auto* unknown = dynamic_cast<JOVDraw3dUnknownObject*>(object)) {
    r->endObjectKept(&unknown->json);
    return;
  }
  r->open.push_back(object);
  if (Read_Class_Members(r, object, class_id)) jsonArchiverEnd(r, As_JOVDraw3dObject(object));
  r->open.pop_back();
  r->endObject();
}

/*
** Scene
*/

static void Read_JOVDraw3dScene_Sections(Reader* r, JOVDraw3dScene* scene) {
  uint32_t n = 0;
  if (!r->startArray(&n)) return;
  for (uint32_t i = 0; i < n && !r->failed(); ++i) {
    std::string type;
    if (!r->startObject() || !Read_String_Member(r, "type", &type)) return;
    if (type == "tools" && r->member("parts"))
      Read_JOVDraw3dObject_List_Json(r, &scene->tools);
    else if (type == "objects" && r->member("parts"))
      Read_JOVDraw3dObject_List_Json(r, &scene->objects);
    else if (type == "presentations" && r->member("parts"))
      Read_JOVDraw3dObject_List_Json(r, &scene->presentations);
    else if (type == "selections" && r->member("cases"))
      Read_JOVDraw3dObject_List_Json(r, &scene->selections);
    r->endObject();
  }
  r->endArray();
}

int Load_JOVDraw3dScene_Json(JOVDraw3dScene* scene, const char* text, size_t length) {
  scene->clear();
  JOVDraw3dJsonReader reader(text ? text : "", text ? length : 0, scene);
  Read_JOVDraw3dScene_Sections(&reader, scene);
  return reader.failed() ? 0 : 1;
}

int Load_JOVDraw3dScene_Json(JOVDraw3dScene* scene, const char* text) {
  return Load_JOVDraw3dScene_Json(scene, text, text ? std::strlen(text) : 0);
}

std::istream& Load_JOVDraw3dScene_Stream(JOVDraw3dScene* scene, std::istream& in) {
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!Load_JOVDraw3dScene_Json(scene, text.data(), text.size())) in.setstate(std::ios::badbit);
  return in;
}
