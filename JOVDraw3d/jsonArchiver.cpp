// Writer of the JSON scene file: a facade over rapidjson's writers with the
// calls of an archiver, and per scene class the order and presence of its
// keys.  The reader of the same format is jsonArchiverReader.cpp.
#include "JOVDraw3d/jsonArchiver.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include "JOVDraw3d/jsonValue.h"

// Writes a scene as JSON text. A small writer class drives either rapidjson's indented writer or
// its compact writer over one string buffer. The four scene lists become sections, and each list
// entry goes through jsonArchiverBegin. That function writes an unknown object again from its kept
// text. For any other object it writes the head, then the class members, whose object lists
// recurse back into jsonArchiverBegin, and then, for placed classes, the trailer. A context
// holding the option flags rides on the writer and decides whether objects are named by class id.
// The whole text is built in memory before anything reaches a stream.
const JOVDraw3dJsonOptions JOVDraw3d_Json_Options_Default = {1, 2, JOVDRAW3D_JSON_ALL_PLACES, 0};

namespace {

// What the object writer needs to know besides the object.
struct JOVDraw3dJsonContext {
  const JOVDraw3dScene* scene;
  int32_t flags;
};

// One rapidjson writer, indented or compact, over one string buffer.
class JOVDraw3dJsonWriter {
 public:
  // The context pointer is held, not copied, so the context must outlive the writer, as it does in
  // Serialize_JOVDraw3dScene_Json.
  JOVDraw3dJsonWriter(const JOVDraw3dJsonOptions& options, const JOVDraw3dJsonContext* ctx)
      : context(ctx), places_(options.maxDecimalPlaces) {
    assert(options.maxDecimalPlaces >= 1 && options.indent >= 0);
    // Only the lowest byte of pretty counts, so 0x100 gives compact output. Exactly one of the two
    // writers is made, which emit relies on.
    if (options.pretty & 0xff) {
      pretty_ = std::make_unique<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(buffer_);
      pretty_->SetIndent(' ', static_cast<unsigned>(options.indent));
      // Arrays stay on one line, so a vector prints as [x, y, z] rather than one number per line.
      pretty_->SetFormatOptions(rapidjson::kFormatSingleLineArray);
    } else {
      compact_ = std::make_unique<rapidjson::Writer<rapidjson::StringBuffer>>(buffer_);
    }
  }

  void startObject() {
    emit([](auto& w) { w.StartObject(); });
  }
  void endObject() {
    emit([](auto& w) { w.EndObject(); });
  }
  void member(const char* key) {
    emit([key](auto& w) { w.Key(key); });
  }
  // The count serves only the reader side.
  void startArray(size_t /*count*/) {
    emit([](auto& w) { w.StartArray(); });
  }
  void endArray() {
    emit([](auto& w) { w.EndArray(); });
  }
  void writeInt(int32_t v) {
    emit([v](auto& w) { w.Int(v); });
  }
  void writeUnsigned(uint32_t v) {
    emit([v](auto& w) { w.Uint(v); });
  }
  // JSON has no NaN and no infinity; 0.0 keeps the file readable.
  void writeDouble(double v) {
    if (!std::isfinite(v)) {
      Print_JOVDraw3d_Message("JOVDraw3dJsonWriter::writeDouble(%g): not a finite number, "
                              "written as 0.0",
                              v);
      v = 0.0;
    }
    // The number text is made here and written raw with the number type, so rapidjson's own double
    // formatting is bypassed and the place limit applies.
    const std::string number = Format_JOVDraw3d_Json_Number(v, places_);
    emit([&number](auto& w) { w.RawValue(number.data(), number.size(), rapidjson::kNumberType); });
  }
  void writeBool(bool v) {
    emit([v](auto& w) { w.Bool(v); });
  }
  void writeString(const char* s, size_t length) {
    emit([s, length](auto& w) { w.String(s, static_cast<rapidjson::SizeType>(length)); });
  }
  void writeString(const std::string& s) { writeString(s.data(), s.size()); }
  void writeNull() {
    emit([](auto& w) { w.Null(); });
  }
  // A value kept as its JSON text, written as if by the calls above.
  void writeKept(const std::string& json) {
    rapidjson::Document value;
    // Text that does not parse is replaced by an empty object, so the document stays well formed.
    if (Parse_JOVDraw3d_Json_Exact(&value, json.data(), json.size()).IsError()) {
      Print_JOVDraw3d_Message("JOVDraw3dJsonWriter::writeKept: no JSON value, written as {}");
      value.SetObject();
    }
    // The kept value passes through the same writer, so it takes the same indentation and number
    // cutting as the rest of the file.
    emit([this, &value](auto& w) { Emit_JOVDraw3d_Json_Value(value, w, places_); });
  }
  // Built from the buffer's size, so the text holds exactly the bytes written.
  std::string text() const { return std::string(buffer_.GetString(), buffer_.GetSize()); }

  const JOVDraw3dJsonContext* context;

 private:
  // The generic lambda is instantiated for both writer types and called on whichever one the
  // constructor made.
  template <typename F>
  void emit(F f) {
    if (pretty_)
      f(*pretty_);
    else
      f(*compact_);
  }

  int places_;  // decimal places after which numbers are cut
  rapidjson::StringBuffer buffer_;
  std::unique_ptr<rapidjson::PrettyWriter<rapidjson::StringBuffer>> pretty_;
  std::unique_ptr<rapidjson::Writer<rapidjson::StringBuffer>> compact_;
};

}  // namespace

// Objects nest through jsonArchiverBegin, Write_Class_Members, the list
// writer and jsonArchiverEnd.  Everything else is kept out of their frames,
// so that deep scenes need little stack.
#define LEAF __attribute__((noinline))

// Declared ahead because Write_Object_List calls it, closing the recursion through nested lists.
static void jsonArchiverBegin(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* object);

/*
** Values
*/

static void Write_Int_Member(JOVDraw3dJsonWriter* w, const char* key, int32_t v) {
  w->member(key);
  w->writeInt(v);
}

static void Write_Double_Member(JOVDraw3dJsonWriter* w, const char* key, double v) {
  w->member(key);
  w->writeDouble(v);
}

static void Write_String_Member(JOVDraw3dJsonWriter* w, const char* key, const std::string& s) {
  w->member(key);
  w->writeString(s);
}

static void Write_Doubles(JOVDraw3dJsonWriter* w, const double* v, int n) {
  w->startArray(n);
  for (int i = 0; i < n; ++i) w->writeDouble(v[i]);
  w->endArray();
}

static void Write_Doubles_Member(JOVDraw3dJsonWriter* w, const char* key, const double* v, int n) {
  w->member(key);
  Write_Doubles(w, v, n);
}

// A vector is written as the array [x, y, z].
static void Write_Vector(JOVDraw3dJsonWriter* w, const JOVDraw3dVector& v) {
  const double xyz[3] = {v.x, v.y, v.z};
  Write_Doubles(w, xyz, 3);
}

static void Write_Vector_Member(JOVDraw3dJsonWriter* w, const char* key, const JOVDraw3dVector& v) {
  w->member(key);
  Write_Vector(w, v);
}

// n elements of an array; elements the array lacks are written as 0.
template <typename T>
static void Write_Param_Array(JOVDraw3dJsonWriter* w, const char* key, const std::vector<T>& v,
                              int n) {
  w->member(key);
  w->startArray(n);
  for (int i = 0; i < n; ++i) {
    // Elements past the vector's end become 0, and elements past n are dropped: with n = 3 and v =
    // {4, 5}, the array is [4, 5, 0].
    const T x = static_cast<size_t>(i) < v.size() ? v[i] : T(0);
    // Integral element types are narrowed to int32 for the writer; all others are written as
    // doubles.
    if constexpr (std::is_integral_v<T>)
      w->writeInt(static_cast<int32_t>(x));
    else
      w->writeDouble(static_cast<double>(x));
  }
  w->endArray();
}

// A list of scene objects, each in full; null entries are left out.
static void Write_Object_List(JOVDraw3dJsonWriter* w, const char* key,
                              const JOVDraw3dObjectList& list) {
  w->member(key);
  w->startArray(list.size());
  for (const JOVDraw3dBaseObject* entry : list)
    if (entry) jsonArchiverBegin(w, entry);
  w->endArray();
}

/*
** Member writers
*/

static void Write_JOVDraw3dObjectAppearance_Json(JOVDraw3dJsonWriter* w,
                                                 const JOVDraw3dObjectAppearance* a) {
  // A name is written only when its flag is set and the name lookup gives non-null.
  const char* material = Get_JOVDraw3dMaterial_Name(a->material);
  const char* texture = Get_JOVDraw3dMaterial_Name(a->texture);
  if ((a->flags & JOVDRAW3D_SET_MATERIAL) && material) Write_String_Member(w, "material", material);
  if ((a->flags & JOVDRAW3D_SET_TEXTURE) && texture) Write_String_Member(w, "texture", texture);
  if (a->flags & JOVDRAW3D_SET_COLOR) {
    const double rgb[3] = {a->red, a->green, a->blue};
    Write_Doubles_Member(w, "color", rgb, 3);
  }
  // State 0 leaves no key.
  if (a->state != 0) Write_Int_Member(w, "state", a->state);
}

// The state is written even when it is 0, since a new arrow, which the
// reader makes, is in state 2.
static void Write_JOVDraw3dArrowAppearance_Json(JOVDraw3dJsonWriter* w,
                                                const JOVDraw3dArrowAppearance* a) {
  Write_Doubles_Member(w, "color", a->color, 3);
  Write_Doubles_Member(w, "rparam", a->param, 3);
  Write_Int_Member(w, "state", a->state);
}

static void Write_JOVDraw3dPolygon_Json(JOVDraw3dJsonWriter* w, const JOVDraw3dPolygon& polygon,
                                        const char* points_key, const char* edges_key) {
  // The points key is written even for an empty outline, while the edges key is left out when
  // there are no edges.
  w->member(points_key);
  w->startArray(polygon.points.size());
  for (const JOVDraw3dVector& p : polygon.points) Write_Vector(w, p);
  w->endArray();
  if (polygon.edges.empty()) return;
  w->member(edges_key);
  w->startArray(polygon.edges.size());
  for (const JOVDraw3dEdge* e : polygon.edges) {
    w->startObject();
    Write_Int_Member(w, "type", e->type);
    Write_Int_Member(w, "index", e->index);
    int n_int = 0, n_real = 0;
    // The edge's type alone fixes how many integer and real parameters follow. Unlike
    // Write_Part_Params, the return of the count function is not checked.
    Get_JOVDraw3dEdge_Param_Counts(e->type, &n_int, &n_real);
    if (n_int > 0) Write_Param_Array(w, "iparam", e->iparam, n_int);
    if (n_real > 0) Write_Param_Array(w, "rparam", e->rparam, n_real);
    w->endObject();
  }
  w->endArray();
}

static void Write_JOVDraw3dPart_Origin_Json(JOVDraw3dJsonWriter* w, const JOVDraw3dPart* part) {
  const JOVDraw3dVector& o = part->origin;
  // The comparison is exact, so an origin at exactly 0,0,0 leaves no key, while any nonzero
  // component writes all three.
  if (o.x != 0.0 || o.y != 0.0 || o.z != 0.0) Write_Vector_Member(w, "origin", o);
}

static void Write_JOVDraw3dExtrusion_Json(JOVDraw3dJsonWriter* w, const JOVDraw3dExtrusion* e) {
  Write_JOVDraw3dPart_Origin_Json(w, e);
  w->member("geometry");
  w->startObject();
  Write_JOVDraw3dPolygon_Json(w, e->outline, "points", "edges");
  Write_Vector_Member(w, "vector", e->vector);
  w->endObject();
}

typedef int (*Param_Counts_Fct)(int32_t type, int* integers, int* reals);

// The type under its key, then the arrays the type has.
static void Write_Part_Params(JOVDraw3dJsonWriter* w, const char* type_key,
                              const JOVDraw3dPartParams& p, Param_Counts_Fct counts) {
  Write_Int_Member(w, type_key, p.type);
  int n_int = 0, n_real = 0;
  // A zero return from the count function leaves only the type written.
  if (!counts(p.type, &n_int, &n_real)) return;
  if (n_int > 0) Write_Param_Array(w, "iparam", p.iparam, n_int);
  if (n_real > 0) Write_Param_Array(w, "rparam", p.rparam, n_real);
}

static void Write_JOVDraw3dReinforcingMat_Json(JOVDraw3dJsonWriter* w,
                                               const JOVDraw3dReinforcingMat* mat) {
  Write_JOVDraw3dPart_Origin_Json(w, mat);
  Write_Part_Params(w, "rmat", mat->params, Get_JOVDraw3dMat_Param_Counts);
}

// "refid" of a presented object that has an id.
static void Write_Presented_Ref(JOVDraw3dJsonWriter* w, const JOVDraw3dPresentation* p) {
  if (p->object && p->object->id != 0) Write_Int_Member(w, "refid", p->object->id);
}

static LEAF void Write_JOVDraw3dSelection_Json(JOVDraw3dJsonWriter* w, const JOVDraw3dSelection* s) {
  // A selection without an object, or whose object's category is outside 1 to 3, writes neither
  // stype nor refid. Otherwise refid is written even when the id is 0.
  if (!s->object) return;
  const int32_t category = s->object->category();
  if (category < 1 || category > 3) return;
  Write_Int_Member(w, "stype", category);
  Write_Int_Member(w, "refid", s->object->id);
}

/*
** Objects
*/

// The trailer's members before "cut".  A half-space writes its state even
// when it is 0, since a new one, which the reader makes, is in state 1.
static LEAF void Write_Trailer_Placement(JOVDraw3dJsonWriter* w, const JOVDraw3dObject* o) {
  // Class 12 is the half-space case that forces the state key. Scale depends on its flag, not on
  // its value.
  if (o->state != 0 || o->classInfo->classId == 12) Write_Int_Member(w, "state", o->state);
  if (o->flags & JOVDRAW3D_SET_SCALE) Write_Double_Member(w, "scale", o->scale);
  if (o->steps.empty()) return;
  w->member("transform");
  w->startArray(o->steps.size());
  for (const JOVDraw3dTransformStep& s : o->steps) {
    // Each step is a five-element array: kind followed by a, b, c and d.
    w->startArray(5);
    w->writeInt(s.kind);
    w->writeDouble(s.a);
    w->writeDouble(s.b);
    w->writeDouble(s.c);
    w->writeDouble(s.d);
    w->endArray();
  }
  w->endArray();
}

// The trailer's members after "cut".
static LEAF void Write_Trailer_Looks(JOVDraw3dJsonWriter* w, const JOVDraw3dObject* o) {
  if (o->appearance) {
    w->member("appearance");
    w->startObject();
    // An appearance marked as a tool is written only by its id. Any other appearance is written
    // inline.
    if (o->appearance->state & JOVDRAW3D_APPEARANCE_TOOL)
      Write_Int_Member(w, "toolid", o->appearance->id);
    else
      Write_JOVDraw3dObjectAppearance_Json(w, o->appearance);
    w->endObject();
  }
  if (o->flags & JOVDRAW3D_SET_TRANSPARENCY) Write_Double_Member(w, "transparency", o->transparency);
}

// The trailer of a placed object.
static void jsonArchiverEnd(JOVDraw3dJsonWriter* w, const JOVDraw3dObject* o) {
  // The order here is the key order in the file: placement keys, then "cut", then the look keys.
  // The cut list recurses through jsonArchiverBegin.
  Write_Trailer_Placement(w, o);
  if (!o->cuts.empty()) Write_Object_List(w, "cut", o->cuts);
  Write_Trailer_Looks(w, o);
}

// The members of the classes that hold no list of objects, chosen by the
// object's class record; an object that is not of the class its record
// names gets none.  True when the trailer follows.
static LEAF bool Write_Leaf_Members(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* o,
                                    int32_t class_id) {
  switch (class_id) {
    case 1:
      // A reference to null, or to an object with id 0, writes no refid but still gets the
      // trailer.
      if (auto* r = dynamic_cast<const JOVDraw3dObjectReference*>(o))
        if (r->object && r->object->id != 0) Write_Int_Member(w, "refid", r->object->id);
      return true;
    case 2:
      if (auto* f = dynamic_cast<const JOVDraw3dFileInclude*>(o))
        if (!f->file.empty()) Write_String_Member(w, "file", f->file);
      return true;
    case 3:
      if (auto* b = dynamic_cast<const JOVDraw3dBox*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, b);
        Write_Doubles_Member(w, "geometry", b->geometry, 3);
      }
      return true;
    case 4:
      if (auto* c = dynamic_cast<const JOVDraw3dCylinder*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, c);
        Write_Doubles_Member(w, "geometry", c->geometry, 2);
        // A direction of exactly (0, 0, 1) leaves no key.
        if (c->dir.x != 0.0 || c->dir.y != 0.0 || c->dir.z != 1.0)
          Write_Vector_Member(w, "dir", c->dir);
      }
      return true;
    case 5:
      if (auto* e = dynamic_cast<const JOVDraw3dExtrusion*>(o)) Write_JOVDraw3dExtrusion_Json(w, e);
      return true;
    case 6:
      if (auto* m = dynamic_cast<const JOVDraw3dMounting*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, m);
        Write_Int_Member(w, "flags", m->mountingFlags);
        Write_Doubles_Member(w, "spring", m->spring, 7);
      }
      return true;
    // Class 10 has no members of its own; only the trailer is written.
    case 10:
      return true;
    case 11:
      if (auto* h = dynamic_cast<const JOVDraw3dHaunchedBeam*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, h);
        w->member("geometry");
        w->startObject();
        Write_JOVDraw3dPolygon_Json(w, h->outline0, "points0", "edges0");
        Write_JOVDraw3dPolygon_Json(w, h->outline1, "points1", "edges1");
        Write_Vector_Member(w, "vector", h->vector);
        w->endObject();
      }
      return true;
    case 12:
      if (auto* s = dynamic_cast<const JOVDraw3dHalfspace*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, s);
        Write_Vector_Member(w, "dir", s->dir);
      }
      return true;
    case 13:
      if (auto* b = dynamic_cast<const JOVDraw3dBolt*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, b);
        Write_Part_Params(w, "bolt", b->params, Get_JOVDraw3dBolt_Param_Counts);
        Write_Vector_Member(w, "dir", b->dir);
      }
      return true;
    case 14:
      if (auto* wd = dynamic_cast<const JOVDraw3dWeld*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, wd);
        Write_Part_Params(w, "weld", wd->params, Get_JOVDraw3dWeld_Param_Counts);
      }
      return true;
    case 15:
      if (auto* m = dynamic_cast<const JOVDraw3dReinforcingMat*>(o))
        Write_JOVDraw3dReinforcingMat_Json(w, m);
      return true;
    case 16:
      if (auto* m = dynamic_cast<const JOVDraw3dReinforcingMatPolygon*>(o)) {
        Write_JOVDraw3dReinforcingMat_Json(w, m);
        w->member("geometry");
        w->startObject();
        Write_JOVDraw3dPolygon_Json(w, m->outline, "points", "edges");
        w->endObject();
      }
      return true;
    case 17:
      if (auto* p = dynamic_cast<const JOVDraw3dPlate*>(o)) {
        Write_JOVDraw3dExtrusion_Json(w, p);
        w->member("thickness");
        w->startArray(5);
        // Each thickness vector is written as [x, y, z] inside the thickness array.
        for (const JOVDraw3dVector& v : p->thickness) Write_Vector(w, v);
        w->endArray();
      }
      return true;
    case 8:
      if (auto* p = dynamic_cast<const JOVDraw3dPresentation*>(o)) Write_Presented_Ref(w, p);
      // Cases 8 to 28 are not placed objects, so they return false and get no trailer.
      return false;
    case 19:
      if (auto* a = dynamic_cast<const JOVDraw3dObjectAppearance*>(o))
        Write_JOVDraw3dObjectAppearance_Json(w, a);
      return false;
    case 23:
      if (auto* d = dynamic_cast<const JOVDraw3dDimension*>(o)) {
        Write_Presented_Ref(w, d);
        Write_Int_Member(w, "flags", d->flags);
        Write_Vector_Member(w, "pnt1", d->pnt1);
        Write_Vector_Member(w, "pnt2", d->pnt2);
        Write_Vector_Member(w, "dir", d->dir);
        Write_Double_Member(w, "flyout", d->flyout);
      }
      return false;
    case 24:
      if (auto* s = dynamic_cast<const JOVDraw3dSelection*>(o)) Write_JOVDraw3dSelection_Json(w, s);
      return false;
    case 26:
      if (auto* l = dynamic_cast<const JOVDraw3dPointLoad*>(o)) {
        Write_Presented_Ref(w, l);
        Write_Int_Member(w, "ltype", l->loadType);
        Write_Int_Member(w, "flags", l->flags);
        Write_Vector_Member(w, "pnt", l->pnt);
        Write_Vector_Member(w, "dir", l->dir);
        Write_Double_Member(w, "load", l->load);
        Write_Double_Member(w, "scale", l->scale);
        if (l->arrow) {
          w->member("appearance");
          w->startObject();
          if (l->arrow->state & JOVDRAW3D_ARROW_TOOL)
            Write_Int_Member(w, "toolid", l->arrow->id);
          else
            Write_JOVDraw3dArrowAppearance_Json(w, l->arrow);
          w->endObject();
        }
      }
      return false;
    case 28:
      if (auto* a = dynamic_cast<const JOVDraw3dArrowAppearance*>(o))
        Write_JOVDraw3dArrowAppearance_Json(w, a);
      return false;
    case 29:
      if (auto* s = dynamic_cast<const JOVDraw3dSphere*>(o)) {
        Write_JOVDraw3dPart_Origin_Json(w, s);
        // The radius goes into a one-element geometry array.
        Write_Doubles_Member(w, "geometry", &s->radius, 1);
      }
      return true;
    default:  // classes without a record: the head only
      return false;
  }
}

// The head: id, class, name and description.
static LEAF void Write_Object_Head(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* o) {
  if (o->id != 0) Write_Int_Member(w, "id", o->id);
  const JOVDraw3dClassInfo* info = o->classInfo;
  // With the class-id flag set but a class id of 0, the object falls back to its type name. An
  // empty type name writes neither key.
  if ((w->context->flags & JOVDRAW3D_JSON_CLASSID) && info->classId != 0) {
    Write_Int_Member(w, "classid", info->classId);
  } else if (info->type[0]) {
    Write_String_Member(w, "type", info->type);
    // Only type "part" adds the prim key.
    if (std::strcmp(info->type, "part") == 0) Write_String_Member(w, "prim", info->prim);
  }
  if (!o->name.empty()) Write_String_Member(w, "name", o->name);
  if (!o->description.empty()) Write_String_Member(w, "description", o->description);
}

// The class members; only the lists of objects are written here, on the
// recursive path.  True when the trailer follows.
static bool Write_Class_Members(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* o,
                                int32_t class_id) {
  switch (class_id) {
    // These three class ids share the assembly writing: their parts, then the trailer.
    case 7:
    case 9:
    case 18:
      if (auto* a = dynamic_cast<const JOVDraw3dAssembly*>(o)) Write_Object_List(w, "parts", a->parts);
      return true;
    case 25:
      if (auto* t = dynamic_cast<const JOVDraw3dSelectionTree*>(o)) {
        // A selection tree writes its own stype and refid as a selection does, then its cases,
        // then its flags, and no trailer.
        Write_JOVDraw3dSelection_Json(w, t);
        Write_Object_List(w, "cases", t->cases);
        Write_Int_Member(w, "flags", t->flags);
      }
      return false;
    default:
      return Write_Leaf_Members(w, o, class_id);
  }
}

// An object of a class the library does not know, as it was read.
static LEAF bool Write_Unknown_Object(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* o) {
  auto* unknown = dynamic_cast<const JOVDraw3dUnknownObject*>(o);
  // No head is added, so the object's kept text is all that appears in the file.
  if (unknown) w->writeKept(unknown->json);
  return unknown != nullptr;
}

static void jsonArchiverBegin(JOVDraw3dJsonWriter* w, const JOVDraw3dBaseObject* o) {
  if (Write_Unknown_Object(w, o)) return;
  w->startObject();
  Write_Object_Head(w, o);
  // The trailer needs both a true return and an object that is a JOVDraw3dObject, so a mismatched
  // class record gets no trailer.
  if (Write_Class_Members(w, o, o->classInfo->classId))
    if (auto* placed = dynamic_cast<const JOVDraw3dObject*>(o)) jsonArchiverEnd(w, placed);
  w->endObject();
}

/*
** Scene
*/

static void Write_JOVDraw3dScene_Section_Json(JOVDraw3dJsonWriter* w,
                                              const JOVDraw3dObjectList& list,
                                              const char* section, const char* list_key) {
  w->startObject();
  Write_String_Member(w, "type", section);
  Write_Object_List(w, list_key, list);
  w->endObject();
}

static void Write_JOVDraw3dScene_Sections(JOVDraw3dJsonWriter* w, const JOVDraw3dScene* scene) {
  // The count is unused on the writing side, so the array holds only the non-empty sections, from
  // none to four.
  w->startArray(4);
  if (!scene->tools.empty()) Write_JOVDraw3dScene_Section_Json(w, scene->tools, "tools", "parts");
  if (!scene->objects.empty())
    Write_JOVDraw3dScene_Section_Json(w, scene->objects, "objects", "parts");
  if (!scene->presentations.empty())
    Write_JOVDraw3dScene_Section_Json(w, scene->presentations, "presentations", "parts");
  if (!scene->selections.empty())
    Write_JOVDraw3dScene_Section_Json(w, scene->selections, "selections", "cases");
  w->endArray();
}

void Serialize_JOVDraw3dScene_Json(const JOVDraw3dScene* scene, std::string* text,
                                   const JOVDraw3dJsonOptions& options) {
  // The context lives on this frame for the writer's whole life, as its held pointer requires.
  const JOVDraw3dJsonContext context = {scene, options.flags};
  JOVDraw3dJsonWriter writer(options, &context);
  Write_JOVDraw3dScene_Sections(&writer, scene);
  *text = writer.text();
}

std::ostream& Write_JOVDraw3dScene_Json(const JOVDraw3dScene* scene, std::ostream& out,
                                        const JOVDraw3dJsonOptions& options) {
  std::string text;
  Serialize_JOVDraw3dScene_Json(scene, &text, options);
  // The text is built in full first, so a failure while building it leaves the stream untouched.
  // The stream is returned so that calls can be chained.
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return out;
}
