// Appearances: the appearance records, the material names, the start-up
// appearances, the arrow of point loads, and how an object or a load gets,
// shares, copies and changes its appearance.
#include "JOVDraw3d/JOVDraw3dAppearance.h"

#include <cassert>
#include <cstring>

#include "JOVDraw3d/JOVDraw3dObject.h"

const char* const JOVDraw3d_Material_Names[4] = {nullptr, "steel", "concrete", "wood"};

static bool Valid_Material_Index(int32_t index) { return index >= 1 && index <= 3; }

const char* Get_JOVDraw3dMaterial_Name(int32_t index) {
  return Valid_Material_Index(index) ? JOVDraw3d_Material_Names[index] : nullptr;
}

int32_t Find_JOVDraw3dMaterial_Index(const char* name) {
  if (!name) return -1;
  // The loop starts at 1 because slot 0 is null and must not reach strcmp. The match is byte for
  // byte and case-sensitive, so "Steel" gives -1.
  for (int32_t i = 1; i <= 3; ++i)
    if (std::strcmp(name, JOVDraw3d_Material_Names[i]) == 0) return i;
  return -1;
}

/*
** Appearance records
*/

JOVDraw3dObjectAppearance::JOVDraw3dObjectAppearance(int32_t object_id, const char* object_name)
    : JOVDraw3dBaseObject(object_id, object_name, Get_JOVDraw3dClassInfo(19)) {
  // The record starts with no material or texture, a white colour and no flags. create and
  // createCopy build on this state before they set or copy items.
  reset();
}

bool JOVDraw3dObjectAppearance::isA(int32_t class_id) const {
  // Class id 19 is the one whose class record goes to the base constructor. Any other id is left
  // to the base class.
  return class_id == 19 || JOVDraw3dBaseObject::isA(class_id);
}

// Category 1 is the appearance category in the base class's scheme.
int32_t JOVDraw3dObjectAppearance::category() const { return 1; }

JOVDraw3dObjectAppearance* JOVDraw3dObjectAppearance::create(int32_t object_id,
                                                             const char* object_name,
                                                             int32_t material_index,
                                                             int32_t texture_index) {
  // The indexes go through setMaterial and setTexture so that an invalid one becomes -1 with its
  // flag clear. Example: create(…, 2, 7) keeps material 2 with JOVDRAW3D_SET_MATERIAL, and texture
  // -1 without JOVDRAW3D_SET_TEXTURE.
  JOVDraw3dObjectAppearance* a = new JOVDraw3dObjectAppearance(object_id, object_name);
  a->setMaterial(material_index);
  a->setTexture(texture_index);
  return a;
}

JOVDraw3dObjectAppearance* JOVDraw3dObjectAppearance::createWithColor(
    int32_t object_id, const char* object_name, int32_t material_index, int32_t texture_index,
    double r, double g, double b) {
  JOVDraw3dObjectAppearance* a = create(object_id, object_name, material_index, texture_index);
  // setColor also raises JOVDRAW3D_SET_COLOR, so the colour counts as set even when it is 1, 1, 1.
  a->setColor(r, g, b);
  return a;
}

JOVDraw3dObjectAppearance* JOVDraw3dObjectAppearance::createCopy(
    int32_t object_id, const char* object_name, const JOVDraw3dObjectAppearance* source) {
  JOVDraw3dObjectAppearance* a = new JOVDraw3dObjectAppearance(object_id, object_name);
  // copyFrom drops the tool bit, so the copy starts private even when source is in the tools list.
  a->copyFrom(source);
  return a;
}

// Only the items go back to the constructor's values. The id, name and reference count are not
// touched.
void JOVDraw3dObjectAppearance::reset() {
  material = -1;
  texture = -1;
  red = green = blue = 1.0;
  state = 0;
  flags = 0;
}

void JOVDraw3dObjectAppearance::copyFrom(const JOVDraw3dObjectAppearance* source) {
  // The id, name and reference count stay this object's own; only the items cross over. flags is
  // copied as it stands, so an item marked as set in source is marked set here too.
  assert(source);
  material = source->material;
  texture = source->texture;
  red = source->red;
  green = source->green;
  blue = source->blue;
  state = source->state & ~JOVDRAW3D_APPEARANCE_TOOL;  // a copy of a tool is private
  flags = source->flags;
}

void JOVDraw3dObjectAppearance::copyFromDefault(int32_t index) {
  if (Valid_Material_Index(index)) copyFrom(JOVDraw3d_Default_Appearances[index]);
}

// Example: setMaterial(3) keeps 3 and raises JOVDRAW3D_SET_MATERIAL. A later setMaterial(0) turns
// it back to -1 and clears the flag, so the flag tracks whether a valid index is stored.
int32_t JOVDraw3dObjectAppearance::setMaterial(int32_t index) {
  if (Valid_Material_Index(index)) {
    material = index;
    flags |= JOVDRAW3D_SET_MATERIAL;
  } else {
    material = -1;
    flags &= ~JOVDRAW3D_SET_MATERIAL;
  }
  return material;
}

// Textures use the same index range as materials, checked by the same test.
int32_t JOVDraw3dObjectAppearance::setTexture(int32_t index) {
  if (Valid_Material_Index(index)) {
    texture = index;
    flags |= JOVDRAW3D_SET_TEXTURE;
  } else {
    texture = -1;
    flags &= ~JOVDRAW3D_SET_TEXTURE;
  }
  return texture;
}

void JOVDraw3dObjectAppearance::setColor(double r, double g, double b) {
  red = r;
  green = g;
  blue = b;
  flags |= JOVDRAW3D_SET_COLOR;
}

// The colour goes back to white with its flag cleared, so it counts as unset again.
void JOVDraw3dObjectAppearance::resetColor() {
  red = green = blue = 1.0;
  flags &= ~JOVDRAW3D_SET_COLOR;
}

void JOVDraw3dObjectAppearance::addToTools(JOVDraw3dObjectList* list) {
  // The tool bit goes on before the append. From then on JOVDraw3dObject::setAppearance holds this
  // record by reference instead of copying it, and privateAppearance copies it away before any
  // change.
  state |= JOVDRAW3D_APPEARANCE_TOOL;
  Append_JOVDraw3dObject_Ref(list, this);
}

// Made before main and never deleted: they are only ever copied from.
const JOVDraw3dObjectAppearance* const JOVDraw3d_Default_Appearances[4] = {
    nullptr, JOVDraw3dObjectAppearance::create(0, nullptr, 1, 1),
    JOVDraw3dObjectAppearance::create(0, nullptr, 2, 2),
    JOVDraw3dObjectAppearance::create(0, nullptr, 3, 3)};

// Built by the constructor alone, so it keeps material and texture -1, colour 1, 1, 1 and flags 0.
// The getters of JOVDraw3dObject read it when an object has no appearance.
const JOVDraw3dObjectAppearance JOVDraw3d_Neutral_Appearance(0, nullptr);

const JOVDraw3dObjectAppearance* Get_JOVDraw3dDefaultAppearance(int32_t index) {
  // The result is never null: indexes outside 1 to 3 fall back to the neutral appearance, so
  // callers may copy from it directly.
  return Valid_Material_Index(index) ? JOVDraw3d_Default_Appearances[index]
                                     : &JOVDraw3d_Neutral_Appearance;
}

/*
** The appearance of a placed object
*/

// The object's private appearance, made when it has none.  A tool it holds
// is first swapped for a private copy: changing the tool itself would change
// every object that shares it.
JOVDraw3dObjectAppearance* JOVDraw3dObject::privateAppearance() {
  // Only a tool is replaced. A private appearance already held is returned as is and changed in
  // place.
  if (appearance && (appearance->state & JOVDRAW3D_APPEARANCE_TOOL)) {
    JOVDraw3dObjectAppearance* own =
        JOVDraw3dObjectAppearance::createCopy(0, JOVDraw3d_Empty_Name, appearance);
    // The copy takes its reference before the tool is released. The release drops only this
    // object's share, so the tool lives on while the tools list holds it.
    AddRef_JOVDraw3dObject(own);
    Release_JOVDraw3dObject(appearance);
    appearance = own;
  }
  // When the object had no appearance, this creates a blank one with no material, no texture, a
  // white colour and no flags. After a swap above it does nothing.
  ensureOwnAppearance();
  return appearance;
}

void JOVDraw3dObject::setAppearance(JOVDraw3dObjectAppearance* given) {
  // Null detaches the appearance, and the getters then fall back to the neutral one.
  if (!given) {
    clearAppearance();
    return;
  }
  // A tool is shared by reference. Any other given appearance is not held: only its items are
  // copied into the object's private appearance, so later changes to given do not reach the
  // object.
  if (given->state & JOVDRAW3D_APPEARANCE_TOOL) {
    AddRef_JOVDraw3dObject(given);  // first, since it may be the one held now
    Release_JOVDraw3dObject(appearance);
    appearance = given;
    return;
  }
  // If the object holds a tool, privateAppearance first swaps in a copy of it, which copyFrom then
  // overwrites. The tool itself is left unchanged.
  privateAppearance()->copyFrom(given);
}

void JOVDraw3dObject::ensureOwnAppearance() {
  // Index -1 for both gives no material, no texture and no flags. The new appearance has a count
  // of 0, so AddRef gives the object its first reference.
  if (!appearance)
    appearance = AddRef_JOVDraw3dObject(
        JOVDraw3dObjectAppearance::create(0, JOVDraw3d_Empty_Name, -1, -1));
}

void JOVDraw3dObject::clearAppearance() {
  // Releasing null does nothing, so this also works on an object without an appearance.
  Release_JOVDraw3dObject(appearance);
  appearance = nullptr;
}

// Every setter goes through privateAppearance, so a change to one object does not reach a tool it
// shares with others.
void JOVDraw3dObject::setMaterial(int32_t index) { privateAppearance()->setMaterial(index); }

void JOVDraw3dObject::setTexture(int32_t index) { privateAppearance()->setTexture(index); }

void JOVDraw3dObject::setColor(double r, double g, double b) {
  privateAppearance()->setColor(r, g, b);
}

// An index outside 1 to 3 still makes the appearance private, creating it when missing, but copies
// nothing into it.
void JOVDraw3dObject::setDefaultAppearance(int32_t index) {
  privateAppearance()->copyFromDefault(index);
}

void JOVDraw3dObject::copyAppearance(const JOVDraw3dObjectAppearance* source) {
  privateAppearance()->copyFrom(source);
}

int32_t JOVDraw3dObject::getMaterial() const {
  // An object without an appearance reads as material -1. No appearance is created just for
  // reading.
  return (appearance ? appearance : &JOVDraw3d_Neutral_Appearance)->material;
}

int32_t JOVDraw3dObject::getTexture() const {
  return (appearance ? appearance : &JOVDraw3d_Neutral_Appearance)->texture;
}

void JOVDraw3dObject::getColor(double* r, double* g, double* b) const {
  // No appearance reads as white, 1, 1, 1. All three out pointers are written, so each must point
  // to a double.
  const JOVDraw3dObjectAppearance* a = appearance ? appearance : &JOVDraw3d_Neutral_Appearance;
  *r = a->red;
  *g = a->green;
  *b = a->blue;
}

/*
** Arrows of point loads
*/

JOVDraw3dArrowAppearance::JOVDraw3dArrowAppearance(int32_t object_id, const char* object_name)
    : JOVDraw3dBaseObject(object_id, object_name, Get_JOVDraw3dClassInfo(28)) {
  initDefaults();
}

bool JOVDraw3dArrowAppearance::isA(int32_t class_id) const {
  return class_id == 28 || JOVDraw3dBaseObject::isA(class_id);
}

int32_t JOVDraw3dArrowAppearance::category() const { return 1; }

JOVDraw3dArrowAppearance* JOVDraw3dArrowAppearance::create(int32_t object_id,
                                                           const char* object_name, double r,
                                                           double g, double b) {
  JOVDraw3dArrowAppearance* a = new JOVDraw3dArrowAppearance(object_id, object_name);
  // Only the colour is given; the sizes and state keep the constructor's defaults.
  a->setColor(r, g, b);
  return a;
}

JOVDraw3dArrowAppearance* JOVDraw3dArrowAppearance::createCopy(
    int32_t object_id, const char* object_name, const JOVDraw3dArrowAppearance* other) {
  JOVDraw3dArrowAppearance* a = new JOVDraw3dArrowAppearance(object_id, object_name);
  // copyFrom leaves param alone, so the copy keeps the default sizes 1/30, 0.1 and 0.25 whatever
  // the sizes of other are. Private_Arrow copies the sizes separately.
  a->copyFrom(other);
  return a;
}

void JOVDraw3dArrowAppearance::initDefaults() {
  color[0] = 0.0;
  color[1] = 0.0;
  color[2] = 1.0;
  param[0] = 1.0 / 30.0;
  param[1] = 0.1;
  param[2] = 0.25;
  // State 2 leaves the arrow tool bit 0x10 clear, so a new arrow is private.
  state = 2;
}

void JOVDraw3dArrowAppearance::copyFrom(const JOVDraw3dArrowAppearance* other) {
  assert(other);
  color[0] = other->color[0];
  color[1] = other->color[1];
  color[2] = other->color[2];
  // The tool bit of arrows is 0x10, not the 0x2 used by object appearances. The sizes in param are
  // not copied.
  state = other->state & ~JOVDRAW3D_ARROW_TOOL;
}

void JOVDraw3dArrowAppearance::setColor(double r, double g, double b) {
  color[0] = r;
  color[1] = g;
  color[2] = b;
}

void JOVDraw3dArrowAppearance::setParam(int index, double value) {
  // Example: setParam(3, 1.0) is ignored, and getParam(3) reads 0.0.
  if (index >= 0 && index <= 2) param[index] = value;
}

double JOVDraw3dArrowAppearance::getParam(int index) const {
  return index >= 0 && index <= 2 ? param[index] : 0.0;
}

void JOVDraw3dArrowAppearance::addToTools(JOVDraw3dObjectList* list) {
  // From here on setArrowAppearance holds this arrow by reference, and Private_Arrow copies it
  // before any change.
  state |= JOVDRAW3D_ARROW_TOOL;
  Append_JOVDraw3dObject_Ref(list, this);
}

// The load's own arrow; a shared one is first swapped for a private copy
// with the same sizes, as for the appearances of objects.
static JOVDraw3dArrowAppearance* Private_Arrow(JOVDraw3dPointLoad* load) {
  JOVDraw3dArrowAppearance* held = load->arrow;
  if (held && (held->state & JOVDRAW3D_ARROW_TOOL)) {
    JOVDraw3dArrowAppearance* own =
        JOVDraw3dArrowAppearance::createCopy(0, JOVDraw3d_Empty_Name, held);
    // createCopy keeps the default sizes, so the tool's sizes are copied here by hand while held
    // is still referenced.
    for (int i = 0; i < 3; ++i) own->param[i] = held->param[i];
    // The copy takes its reference before held is released. Only the load's own reference to the
    // tool is dropped.
    load->arrow = AddRef_JOVDraw3dObject(own);
    Release_JOVDraw3dObject(held);
  }
  // A load without an arrow gets a default one here. After a swap above, this does nothing.
  load->ensureArrowAppearance();
  return load->arrow;
}

void JOVDraw3dPointLoad::ensureArrowAppearance() {
  // The new arrow has the defaults: colour 0, 0, 1, the default sizes and state 2. Its first
  // reference is the load's.
  if (!arrow) arrow = AddRef_JOVDraw3dObject(new JOVDraw3dArrowAppearance(0, JOVDraw3d_Empty_Name));
}

void JOVDraw3dPointLoad::releaseArrowAppearance() {
  Release_JOVDraw3dObject(arrow);
  arrow = nullptr;
}

void JOVDraw3dPointLoad::copyArrowAppearance(const JOVDraw3dArrowAppearance* other) {
  // The colour and state of other reach the load's own arrow, but the arrow keeps the sizes it
  // already had.
  Private_Arrow(this)->copyFrom(other);
}

void JOVDraw3dPointLoad::setArrowAppearance(JOVDraw3dArrowAppearance* given) {
  // Null and tools are held by reference, and null simply detaches. The reference to given is
  // taken before the old arrow is released, so passing the arrow already held keeps it alive.
  if (!given || (given->state & JOVDRAW3D_ARROW_TOOL)) {
    AddRef_JOVDraw3dObject(given);
    Release_JOVDraw3dObject(arrow);
    arrow = given;
    return;
  }
  // A private arrow given here is not held. Only its colour and state are copied, so its sizes are
  // not passed on.
  Private_Arrow(this)->copyFrom(given);
}
