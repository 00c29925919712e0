// The scene object model: construction, reference counting, ownership,
// transform steps, cuts, containers and the scene's lists.  Appearances of
// objects are in JOVDraw3dAppearance.cpp, part parameters in
// JOVDraw3dParams.cpp, lookups in JOVDraw3dWalk.cpp.
#include "JOVDraw3d/JOVDraw3dObject.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <utility>

// Rises with each constructed object and falls only when Release_JOVDraw3dObject deletes one;
// objects deleted any other way stay counted.
int32_t JOVDraw3d_Live_Object_Count = 0;
// Counts AddRef calls minus Release calls on non-null objects, whether or not a release deletes.
int32_t JOVDraw3d_Live_Reference_Count = 0;
// The name given to the unnamed references that Add_JOVDraw3dObject_Instance creates.
const char* const JOVDraw3d_Empty_Name = "";

// Prints the formatted text, then a newline, and flushes stdout so each message appears at once
// and whole, before any later output.
void Print_JOVDraw3d_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

/*
** Base object and counting
*/

JOVDraw3dBaseObject::JOVDraw3dBaseObject(int32_t object_id, const char* object_name,
                                         const JOVDraw3dClassInfo* info)
    : id(object_id),
      name(object_name ? object_name : ""),
      classInfo(info ? info : &JOVDraw3d_Class_Info_Records[0]),
      refCount(0) {
  // A new object starts with refCount 0; the first Append or AddRef makes it 1, and the matching
  // release deletes it.
  ++JOVDraw3d_Live_Object_Count;
}

JOVDraw3dBaseObject::~JOVDraw3dBaseObject() {}

// Only 20; JOVDraw3dObject::isA does not chain to this, so placed objects answer false for 20,
// while presentations and selections, which chain here, answer true.
bool JOVDraw3dBaseObject::isA(int32_t class_id) const { return class_id == 20; }
bool JOVDraw3dBaseObject::isShared() const { return false; }
bool JOVDraw3dBaseObject::hasContent() const { return false; }
int32_t JOVDraw3dBaseObject::category() const { return 0; }

// Returns its argument so the call can be nested in an assignment; null is passed through
// uncounted.
JOVDraw3dBaseObject* AddRef_JOVDraw3dObject(JOVDraw3dBaseObject* object) {
  if (object) {
    ++object->refCount;
    ++JOVDraw3d_Live_Reference_Count;
  }
  return object;
}

void Release_JOVDraw3dObject(JOVDraw3dBaseObject* object) {
  if (!object) return;
  --JOVDraw3d_Live_Reference_Count;
  // Deletes when the count reaches 0 or below: an object appended to two lists has refCount 2, the
  // first clear leaves 1, the second deletes it.
  if (--object->refCount > 0) return;
  --JOVDraw3d_Live_Object_Count;
  delete object;
}

// Null is neither appended nor counted; otherwise the list gets the entry and the object one more
// reference, and the same object may be appended several times, each entry counted.
JOVDraw3dBaseObject* Append_JOVDraw3dObject_Ref(JOVDraw3dObjectList* list,
                                                JOVDraw3dBaseObject* object) {
  if (!object) return nullptr;
  list->push_back(object);
  return AddRef_JOVDraw3dObject(object);
}

// Each entry is released once per occurrence, so entries also held elsewhere survive and only
// those whose last reference this was are deleted.
void Clear_JOVDraw3dObject_List(JOVDraw3dObjectList* list) {
  for (JOVDraw3dBaseObject* entry : *list) Release_JOVDraw3dObject(entry);
  list->clear();
}

JOVDraw3dObject* As_JOVDraw3dObject(JOVDraw3dBaseObject* object) {
  return dynamic_cast<JOVDraw3dObject*>(object);
}

// Lets go of a child that this container may own: an owner pointer must not
// outlive its container, since the child may outlive it through other holders.
static void Release_Owned(JOVDraw3dBaseObject* container, JOVDraw3dBaseObject* child) {
  // Null when the child is null or not a placed object; then only the release remains.
  JOVDraw3dObject* object = As_JOVDraw3dObject(child);
  // Cleared before the release because the release may delete the child, after which it could not
  // be touched.
  if (object && object->owner == container) object->owner = nullptr;
  Release_JOVDraw3dObject(child);
}

/*
** Placed objects
*/

JOVDraw3dObject::JOVDraw3dObject() : JOVDraw3dObject(0, nullptr, nullptr) {}

JOVDraw3dObject::JOVDraw3dObject(int32_t object_id, const char* object_name,
                                 const JOVDraw3dClassInfo* info)
    : JOVDraw3dBaseObject(object_id, object_name, info),
      owner(nullptr),
      transparency(1.0),
      scale(1.0),
      appearance(nullptr),
      state(0),
      flags(0) {}

// Releases the appearance, private or a tool held by reference, and one reference per cut.
JOVDraw3dObject::~JOVDraw3dObject() {
  Release_JOVDraw3dObject(appearance);
  Clear_JOVDraw3dObject_List(&cuts);
}

bool JOVDraw3dObject::isA(int32_t class_id) const { return class_id == 21; }
// Tests only the shared bit; the half-space bit and any other state bits do not matter.
bool JOVDraw3dObject::isShared() const { return (state & JOVDRAW3D_STATE_SHARED) != 0; }
int32_t JOVDraw3dObject::category() const { return 2; }

// Only the offset is recorded; getTransform adds it to the translation gathered so far.
void JOVDraw3dObject::addTranslation(double x, double y, double z) {
  steps.push_back({x, y, z, 0.0, JOVDRAW3D_STEP_TRANSLATION});
}

void JOVDraw3dObject::addRotation(double ax, double ay, double az, double angle) {
  steps.push_back({ax, ay, az, angle, JOVDRAW3D_STEP_ROTATION});
}

void JOVDraw3dObject::addRotation(const JOVDraw3dVector& axis, double angle,
                                  const JOVDraw3dVector& c) {
  // A NaN component counts as zero here, as an unplaced centre.
  const bool at_origin = !(c.x < 0.0 || c.x > 0.0 || c.y < 0.0 || c.y > 0.0 || c.z < 0.0 ||
                           c.z > 0.0);
  if (at_origin) {
    addRotation(axis.x, axis.y, axis.z, angle);
    return;
  }
  // Steps run first step first, so the turn is about c: with c = (1, 0, 0) and 90 degrees about Z,
  // the point (2, 0, 0) goes to (1, 0, 0), then (0, 1, 0), then (1, 1, 0).
  addTranslation(-c.x, -c.y, -c.z);
  addRotation(axis.x, axis.y, axis.z, angle);
  addTranslation(c.x, c.y, c.z);
}

void JOVDraw3dObject::addRotation(const JOVDraw3dQuaternion& rotation) {
  JOVDraw3dVector axis;
  rotation.getAxis(&axis);
  // getAngle gives radians in [0, 2 pi] while steps take degrees; for no rotation getAxis gives
  // (1, 0, 0), so a turn of 0 degrees about X is stored.
  addRotation(axis.x, axis.y, axis.z, rotation.getAngle() * JOVDraw3d_Rad_To_Deg);
}

void JOVDraw3dObject::addRotation(const JOVDraw3dQuaternion& rotation,
                                  const JOVDraw3dVector& centre) {
  JOVDraw3dVector axis;
  rotation.getAxis(&axis);
  addRotation(axis, rotation.getAngle() * JOVDraw3d_Rad_To_Deg, centre);
}

void JOVDraw3dObject::addScaling(double factor, const JOVDraw3dVector& centre) {
  // The centre goes into a, b, c and the factor into d, the layout the scaling case of
  // getTransform reads.
  steps.push_back({centre.x, centre.y, centre.z, factor, JOVDRAW3D_STEP_SCALING});
}

// Only the steps go; the object's own scale still applies in getTransform.
void JOVDraw3dObject::clearTransform() { steps.clear(); }

JOVDraw3dTransform JOVDraw3dObject::getTransform() const {
  // Starts from the identity on each call, so the result depends only on the current steps and
  // scale.
  JOVDraw3dTransform t = JOVDraw3d_Identity_Transform;
  // m aliases the transform's translation, so each step updates it in place.
  JOVDraw3dVector& m = t.translation;
  for (const JOVDraw3dTransformStep& s : steps) {
    switch (s.kind) {
      case JOVDRAW3D_STEP_TRANSLATION:
        // The transform maps p to rotation(factor p) + translation, so a following move only adds
        // to the translation.
        m = {m.x + s.a, m.y + s.b, m.z + s.c};
        break;
      case JOVDRAW3D_STEP_ROTATION: {
        JOVDraw3dQuaternion q;
        q.fromAxisAngle({s.a, s.b, s.c}, s.d * JOVDraw3d_Deg_To_Rad);
        // The turn follows what came before, so the translation gathered so far is turned with the
        // rest.
        t.rotate(q);
        break;
      }
      case JOVDRAW3D_STEP_SCALING:  // about the point (a, b, c)
        // Scaling about (a, b, c): with m = (3, 0, 0), centre (1, 0, 0) and d = 2, m becomes ((3 -
        // 1) 2 + 1, 0, 0) = (5, 0, 0), and the factor doubles.
        m = {(m.x - s.a) * s.d + s.a, (m.y - s.b) * s.d + s.b, (m.z - s.c) * s.d + s.c};
        t.factor *= s.d;
        break;
      // A step of another kind is skipped, leaving the transform as it was.
      default:
        break;
    }
  }
  // The object's own scale comes after every step and is taken about the origin, so it also scales
  // the gathered translation.
  t.scale(scale);
  return t;
}

void JOVDraw3dObject::setTransparency(double value) {
  transparency = value;
  // The flag marks the value as set even when it equals the default 1.
  flags |= JOVDRAW3D_SET_TRANSPARENCY;
}

int32_t JOVDraw3dObject::getSetFlags(int32_t mask) const {
  // A flag counts as set when either the appearance or the object carries it; without an
  // appearance only the object's own flags count.
  return ((appearance ? appearance->flags : 0) | flags) & mask;
}

void JOVDraw3dObject::resetAttributes() {
  // Steps and cuts are kept; the pointers are overwritten without any release.
  owner = nullptr;
  transparency = 1.0;
  scale = 1.0;
  appearance = nullptr;
  state = 0;
  flags = 0;
}

JOVDraw3dObject* JOVDraw3dObject::addCut(JOVDraw3dObject* tool) {
  // A null tool adds nothing and null is returned; otherwise the cut list holds one counted
  // reference and the tool itself is returned.
  Append_JOVDraw3dObject_Ref(&cuts, tool);
  return tool;
}

void JOVDraw3dObject::clearCuts() { Clear_JOVDraw3dObject_List(&cuts); }

void JOVDraw3dObject::markShared() {
  state |= JOVDRAW3D_STATE_SHARED;
  // Clearing owner lets any number of containers take the object; a container that owned it keeps
  // its reference, and Release_Owned then leaves the owner pointer alone.
  owner = nullptr;
}

void JOVDraw3dObject::setOwner(JOVDraw3dBaseObject* new_owner) { owner = new_owner; }

void JOVDraw3dObject::addToScene(JOVDraw3dScene* scene) {
  // Marked shared first, so the scene entry never owns it and later containers accept it.
  markShared();
  Append_JOVDraw3dObject_Ref(&scene->objects, this);
}

JOVDraw3dPart::JOVDraw3dPart(int32_t object_id, const char* object_name,
                             const JOVDraw3dClassInfo* info)
    : JOVDraw3dObject(object_id, object_name, info), origin(JOVDraw3d_Zero_Vector) {}

// A part answers 22 and, through JOVDraw3dObject::isA, 21.
bool JOVDraw3dPart::isA(int32_t class_id) const {
  return class_id == 22 || JOVDraw3dObject::isA(class_id);
}

/*
** References and containers
*/

JOVDraw3dObjectReference::JOVDraw3dObjectReference(int32_t object_id, const char* object_name)
    : JOVDraw3dObject(object_id, object_name, Get_JOVDraw3dClassInfo(1)), object(nullptr) {}

JOVDraw3dObjectReference::JOVDraw3dObjectReference(int32_t object_id, const char* object_name,
                                                   JOVDraw3dObject* target)
    : JOVDraw3dObjectReference(object_id, object_name) {
  // Each early return leaves a reference with a null object (hasContent false) that is still valid
  // and released as usual.
  if (!target) {
    Print_JOVDraw3d_Message("JOVDraw3dObjectReference::JOVDraw3dObjectReference(%d, %s, ...): "
                            "object == NULL",
                            id, name.c_str());
    return;
  }
  // An id of 0 is only reported; the target is still taken.
  if (target->id == 0)
    Print_JOVDraw3d_Message("JOVDraw3dObjectReference::JOVDraw3dObjectReference(%d, %s, ...): "
                            "object.id == 0, object.name = %s",
                            id, name.c_str(), target->name.c_str());
  // Any owner refuses the target, and it then gets no reference from this one.
  if (target->owner) {
    Print_JOVDraw3d_Message(" JOVDraw3dObjectReference::JOVDraw3dObjectReference(%d, %s, ...): "
                            "object(%d, %s, ...) wird bereits von owner(%d, %s, ...) verwendet",
                            id, name.c_str(), target->id, target->name.c_str(),
                            target->owner->id, target->owner->name.c_str());
    return;
  }
  // A shared target stays without owner; an unshared one is owned by this reference, so no second
  // container can take it.
  if (!target->isShared()) target->owner = this;
  object = AddRef_JOVDraw3dObject(target);
}

// With a null object Release_Owned does nothing.
JOVDraw3dObjectReference::~JOVDraw3dObjectReference() { Release_Owned(this, object); }

bool JOVDraw3dObjectReference::isA(int32_t class_id) const {
  return class_id == 1 || JOVDraw3dObject::isA(class_id);
}

bool JOVDraw3dObjectReference::hasContent() const { return object != nullptr; }

JOVDraw3dAssembly::JOVDraw3dAssembly(int32_t object_id, const char* object_name)
    : JOVDraw3dAssembly(object_id, object_name, Get_JOVDraw3dClassInfo(7)) {}

JOVDraw3dAssembly::JOVDraw3dAssembly(int32_t object_id, const char* object_name,
                                     const JOVDraw3dClassInfo* info)
    : JOVDraw3dObject(object_id, object_name, info) {}

JOVDraw3dAssembly::~JOVDraw3dAssembly() {
  // Each part drops this assembly as owner before its reference goes, so a part held elsewhere
  // outlives the assembly without pointing to it.
  for (JOVDraw3dBaseObject* part : parts) Release_Owned(this, part);
  parts.clear();
}

bool JOVDraw3dAssembly::isA(int32_t class_id) const {
  return class_id == 7 || JOVDraw3dObject::isA(class_id);
}

bool JOVDraw3dAssembly::hasContent() const { return !parts.empty(); }

JOVDraw3dObject* JOVDraw3dAssembly::addObject(JOVDraw3dObject* child) {
  if (!child) return nullptr;
  // Checked only when NDEBUG is not defined.
  assert(child != this);
  // Any owner refuses, this assembly included, so an unshared child cannot be added twice; a
  // shared child has no owner and may appear in parts several times, each entry counted.
  if (child->owner) {
    Print_JOVDraw3d_Message(" JOVDraw3dAssembly(%d, %s, ...)::addObject: object(%d, %s, ...) "
                            "wird bereits von owner(%d, %s, ...) verwendet",
                            id, name.c_str(), child->id, child->name.c_str(), child->owner->id,
                            child->owner->name.c_str());
    // A refused child gets no reference and is not appended.
    return nullptr;
  }
  if (!child->isShared()) child->owner = this;
  Append_JOVDraw3dObject_Ref(&parts, child);
  return child;
}

JOVDraw3dUnion::JOVDraw3dUnion(int32_t object_id, const char* object_name)
    : JOVDraw3dAssembly(object_id, object_name, Get_JOVDraw3dClassInfo(9)) {}

// A union answers 9 and every id its assembly base answers: 7 and 21.
bool JOVDraw3dUnion::isA(int32_t class_id) const {
  return class_id == 9 || JOVDraw3dAssembly::isA(class_id);
}

JOVDraw3dCompound::JOVDraw3dCompound(int32_t object_id, const char* object_name)
    : JOVDraw3dAssembly(object_id, object_name, Get_JOVDraw3dClassInfo(18)) {}

bool JOVDraw3dCompound::isA(int32_t class_id) const {
  return class_id == 18 || JOVDraw3dAssembly::isA(class_id);
}

JOVDraw3dObjectReference* Add_JOVDraw3dObject_Instance(JOVDraw3dObjectList* list,
                                                       JOVDraw3dObject* object,
                                                       const JOVDraw3dVector& position) {
  if (!object) return nullptr;
  // The new reference starts at refCount 0 and appending gives it 1, so the list is its only
  // holder; if the object is owned elsewhere the constructor prints and the reference is appended
  // without a target.
  JOVDraw3dObjectReference* reference =
      new JOVDraw3dObjectReference(0, JOVDraw3d_Empty_Name, object);
  // Any component unequal to 0 adds a translation step; -0.0 compares equal to 0 and adds none.
  if (position.x != 0.0 || position.y != 0.0 || position.z != 0.0)
    reference->addTranslation(position.x, position.y, position.z);
  Append_JOVDraw3dObject_Ref(list, reference);
  return reference;
}

/*
** The other placed classes
*/

JOVDraw3dFileInclude::JOVDraw3dFileInclude(int32_t object_id, const char* object_name)
    : JOVDraw3dObject(object_id, object_name, Get_JOVDraw3dClassInfo(2)) {}

bool JOVDraw3dFileInclude::isA(int32_t class_id) const {
  return class_id == 2 || JOVDraw3dObject::isA(class_id);
}

JOVDraw3dBox::JOVDraw3dBox(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(3)), geometry{0.0, 0.0, 0.0} {}

bool JOVDraw3dBox::isA(int32_t class_id) const {
  return class_id == 3 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dCylinder::JOVDraw3dCylinder(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(4)),
      geometry{0.0, 0.0},
      dir(JOVDraw3d_Axis_Z) {}

bool JOVDraw3dCylinder::isA(int32_t class_id) const {
  return class_id == 4 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dExtrusion::JOVDraw3dExtrusion(int32_t object_id, const char* object_name)
    : JOVDraw3dExtrusion(object_id, object_name, Get_JOVDraw3dClassInfo(5)) {}

JOVDraw3dExtrusion::JOVDraw3dExtrusion(int32_t object_id, const char* object_name,
                                       const JOVDraw3dClassInfo* info)
    : JOVDraw3dPart(object_id, object_name, info), vector(JOVDraw3d_Zero_Vector) {}

bool JOVDraw3dExtrusion::isA(int32_t class_id) const {
  return class_id == 5 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dMounting::JOVDraw3dMounting(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(6)),
      spring{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      mountingFlags(0) {}

bool JOVDraw3dMounting::isA(int32_t class_id) const {
  return class_id == 6 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dNULL::JOVDraw3dNULL(int32_t object_id, const char* object_name)
    : JOVDraw3dObject(object_id, object_name, Get_JOVDraw3dClassInfo(10)) {}

bool JOVDraw3dNULL::isA(int32_t class_id) const {
  return class_id == 10 || JOVDraw3dObject::isA(class_id);
}

JOVDraw3dHaunchedBeam::JOVDraw3dHaunchedBeam(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(11)),
      vector(JOVDraw3d_Zero_Vector) {}

bool JOVDraw3dHaunchedBeam::isA(int32_t class_id) const {
  return class_id == 11 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dHalfspace::JOVDraw3dHalfspace(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(12)), dir(JOVDraw3d_Axis_X) {
  // Set after the base constructors, which start state at 0.
  state = JOVDRAW3D_STATE_HALFSPACE;
}

bool JOVDraw3dHalfspace::isA(int32_t class_id) const {
  return class_id == 12 || JOVDraw3dPart::isA(class_id);
}

JOVDraw3dSphere::JOVDraw3dSphere(int32_t object_id, const char* object_name)
    : JOVDraw3dPart(object_id, object_name, Get_JOVDraw3dClassInfo(29)), radius(0.0) {}

bool JOVDraw3dSphere::isA(int32_t class_id) const {
  return class_id == 29 || JOVDraw3dPart::isA(class_id);
}

/*
** Presentations and selections
*/

JOVDraw3dPresentation::JOVDraw3dPresentation(int32_t object_id, const char* object_name,
                                             JOVDraw3dBaseObject* presented,
                                             const JOVDraw3dClassInfo* info)
    : JOVDraw3dBaseObject(object_id, object_name, info), object(presented) {
  // Null leaves object null and counts nothing; the destructor's release then does nothing.
  if (!presented) return;
  if (presented->id == 0)
    Print_JOVDraw3d_Message("JOVDraw3dPresentation::JOVDraw3dPresentation(%d, %s, ...): "
                            "object.id == 0, object.name = %s",
                            id, name.c_str(), presented->name.c_str());
  // An id of 0 is only reported; the presented object is still held.
  AddRef_JOVDraw3dObject(presented);
}

JOVDraw3dPresentation::~JOVDraw3dPresentation() { Release_JOVDraw3dObject(object); }

bool JOVDraw3dPresentation::isA(int32_t class_id) const {
  return class_id == 8 || JOVDraw3dBaseObject::isA(class_id);
}

int32_t JOVDraw3dPresentation::category() const { return 3; }

JOVDraw3dDimension::JOVDraw3dDimension(int32_t object_id, const char* object_name,
                                       JOVDraw3dBaseObject* presented)
    : JOVDraw3dPresentation(object_id, object_name, presented, Get_JOVDraw3dClassInfo(23)),
      flags(0),
      pnt1(JOVDraw3d_Zero_Vector),
      pnt2(JOVDraw3d_Axis_X),
      dir(JOVDraw3d_Axis_Z),
      flyout(0.0) {}

bool JOVDraw3dDimension::isA(int32_t class_id) const {
  return class_id == 23 || JOVDraw3dPresentation::isA(class_id);
}

JOVDraw3dPointLoad::JOVDraw3dPointLoad(int32_t object_id, const char* object_name,
                                       JOVDraw3dBaseObject* presented)
    : JOVDraw3dPresentation(object_id, object_name, presented, Get_JOVDraw3dClassInfo(26)),
      loadType(0),
      flags(0),
      pnt(JOVDraw3d_Zero_Vector),
      dir(JOVDraw3d_Axis_Z),
      load(0.0),
      scale(0.0),
      arrow(nullptr) {}

// A null arrow reaches Release, which returns at once.
JOVDraw3dPointLoad::~JOVDraw3dPointLoad() { Release_JOVDraw3dObject(arrow); }

bool JOVDraw3dPointLoad::isA(int32_t class_id) const {
  return class_id == 26 || JOVDraw3dPresentation::isA(class_id);
}

JOVDraw3dSelection::JOVDraw3dSelection(int32_t object_id, const char* object_name,
                                       JOVDraw3dBaseObject* selected,
                                       const JOVDraw3dClassInfo* info)
    : JOVDraw3dBaseObject(object_id, object_name, info), object(selected) {
  if (!selected) return;
  if (selected->id == 0)
    Print_JOVDraw3d_Message("JOVDraw3dSelection::JOVDraw3dSelection(%d, %s, ...): "
                            "object.id == 0, object.name = %s",
                            id, name.c_str(), selected->name.c_str());
  // As in presentations, an id of 0 is only reported and the object is still held.
  AddRef_JOVDraw3dObject(selected);
}

JOVDraw3dSelection::~JOVDraw3dSelection() { Release_JOVDraw3dObject(object); }

bool JOVDraw3dSelection::isA(int32_t class_id) const {
  return class_id == 24 || JOVDraw3dBaseObject::isA(class_id);
}

JOVDraw3dSelectionTree::JOVDraw3dSelectionTree(int32_t object_id, const char* object_name,
                                               JOVDraw3dBaseObject* selected)
    : JOVDraw3dSelection(object_id, object_name, selected, Get_JOVDraw3dClassInfo(25)),
      flags(0) {}

// Runs before the selection destructor, so the cases are released before the selected object.
JOVDraw3dSelectionTree::~JOVDraw3dSelectionTree() { Clear_JOVDraw3dObject_List(&cases); }

bool JOVDraw3dSelectionTree::isA(int32_t class_id) const {
  return class_id == 25 || JOVDraw3dSelection::isA(class_id);
}

bool JOVDraw3dSelectionTree::hasContent() const { return !cases.empty(); }

/*
** Objects of unknown classes
*/

JOVDraw3dUnknownObject::JOVDraw3dUnknownObject(int32_t object_id, const char* object_name,
                                               std::string json_text)
    : JOVDraw3dBaseObject(object_id, object_name, nullptr), json(std::move(json_text)) {}

/*
** Scene
*/

void JOVDraw3dScene::clear() {
  // Each list releases only the scene's references; entries with other holders survive until those
  // let go.
  Clear_JOVDraw3dObject_List(&tools);
  Clear_JOVDraw3dObject_List(&objects);
  Clear_JOVDraw3dObject_List(&presentations);
  Clear_JOVDraw3dObject_List(&selections);
}

// Releasing the lists here deletes the objects that only the scene held.
JOVDraw3dScene::~JOVDraw3dScene() { clear(); }
