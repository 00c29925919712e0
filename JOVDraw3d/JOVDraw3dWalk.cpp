// The walk over a scene's forest and the lookups by id: the scene's lists,
// a selection tree's cases, and the object behind a presentation or
// selection.
#include "JOVDraw3d/JOVDraw3dWalk.h"

// Walks a forest of scene objects depth first and builds the lookups by id on that walk. At each
// entry a callback's result bits decide what happens next: stop, descend into an assembly's parts
// or a selection tree's cases, or show a reference's target. The bits a callback returns for a
// container become the flags of the walk below it, so the shared-object filter one level down
// follows that result rather than the caller's flags. An optional path records the containers
// passed through: pushed before each descent and popped after it. The scene and selection-tree
// lookups each pick the flags that set how far a search reaches.
static bool Walk_Stops(int32_t bits) {
  return (bits & (JOVDRAW3D_WALK_STOP | JOVDRAW3D_WALK_STOP_ALSO)) != 0;
}

static bool Walk_Descends(int32_t bits) {
  return (bits & (JOVDRAW3D_WALK_PARTS | JOVDRAW3D_WALK_REFERENCES | JOVDRAW3D_WALK_CASES)) != 0;
}

// Grows the array only when it is shorter than depth + 1 and never shrinks it, so entries at depth
// and above may be stale. A null path makes the walk record nothing.
static void Push_Path(JOVDraw3dObjectPath* path, JOVDraw3dBaseObject* container) {
  if (!path) return;
  if (static_cast<int32_t>(path->items.size()) < path->depth + 1)
    path->items.resize(path->depth + 1);
  path->items[path->depth++] = container;
}

// Depth never goes below 0, so a pop on an empty path does nothing.
static void Pop_Path(JOVDraw3dObjectPath* path) {
  if (path && path->depth > 0) --path->depth;
}

// The list below a container that the bits open: an assembly's parts or a
// selection tree's cases; null for anything else.
static const JOVDraw3dObjectList* Opened_List(JOVDraw3dBaseObject* s, int32_t bits) {
  // Both the class test and the cast must pass, and parts are tried before cases. An object that
  // answers isA(7) but is no assembly yields null.
  if ((bits & JOVDRAW3D_WALK_PARTS) && s->isA(7))
    if (auto* assembly = dynamic_cast<JOVDraw3dAssembly*>(s)) return &assembly->parts;
  if ((bits & JOVDRAW3D_WALK_CASES) && s->isA(25))
    if (auto* tree = dynamic_cast<JOVDraw3dSelectionTree*>(s)) return &tree->cases;
  return nullptr;
}

// The target of a reference that the bits let the walk show; null when
// there is none to show.
static JOVDraw3dObject* Shown_Target(JOVDraw3dBaseObject* s, int32_t bits) {
  if (!(bits & JOVDRAW3D_WALK_REFERENCES) || !s->isA(1)) return nullptr;
  auto* reference = dynamic_cast<JOVDraw3dObjectReference*>(s);
  JOVDraw3dObject* t = reference ? reference->object : nullptr;
  // A target that is null is not shown. Neither is a shared target while the bits lack the shared
  // bit.
  if (!t || (t->isShared() && !(bits & JOVDRAW3D_WALK_SHARED))) return nullptr;
  return t;
}

int Walk_JOVDraw3dObject_Tree(const JOVDraw3dObjectList* list, JOVDraw3dWalkCallback callback,
                              void* context, int32_t flags, JOVDraw3dObjectPath* path) {
  if (!callback) return 0;
  for (size_t i = 0; i < list->size(); ++i) {  // the end is read again: a callback may append
    JOVDraw3dBaseObject* s = (*list)[i];
    if (!s) continue;
    // For a sublist, the flags read here are the result the callback gave that sublist's
    // container.
    if (!(flags & JOVDRAW3D_WALK_SHARED) && s->isShared()) continue;
    const int32_t r = callback(s, context);
    if (Walk_Stops(r)) return 0;
    // An entry without content is not opened, even when the callback asked to descend.
    if (!Walk_Descends(r) || !s->hasContent()) continue;
    if (const JOVDraw3dObjectList* below = Opened_List(s, r)) {
      Push_Path(path, s);
      // The callback's result becomes the sub-walk's flags. For example, a result of 0x2 on an
      // assembly walks its parts with flags 0x2, so shared parts are skipped there because 0x8 is
      // absent.
      const int ran = Walk_JOVDraw3dObject_Tree(below, callback, context, r, path);
      Pop_Path(path);
      // A stop at any depth makes each level above return 0 at once.
      if (!ran) return 0;
    } else if (JOVDraw3dObject* t = Shown_Target(s, r)) {
      // Only the stop bits of the target's result count; its other bits open nothing.
      if (Walk_Stops(callback(t, context))) return 0;
    }
  }
  return 1;
}

int32_t Match_Scene_Object_Id(JOVDraw3dBaseObject* object, void* search) {
  JOVDraw3dIdSearch* s = static_cast<JOVDraw3dIdSearch*>(search);
  if (object->id == s->key) {
    s->found = object;
    return JOVDRAW3D_WALK_STOP;
  }
  // Handing back the record's flags keeps every level on the same bits. Flags that hold a stop bit
  // end the walk at the first entry that does not match.
  return s->flags;
}

void Find_JOVDraw3dScene_Object_By_Id(const JOVDraw3dObjectList* list, JOVDraw3dIdSearch* search,
                                      JOVDraw3dObjectPath* path) {
  // The top level is compared here without the walk, so shared entries are checked at this level.
  // Below it, the walk's shared filter applies with the record's flags.
  for (JOVDraw3dBaseObject* s : *list) {
    if (!s) continue;
    if (s->id == search->key) {
      search->found = s;
      return;
    }
    const int32_t f = search->flags;
    // With a stop bit in the flags, only the first non-null entry is compared.
    if (Walk_Stops(f)) return;
    if (!Walk_Descends(f) || !s->hasContent()) continue;
    if (const JOVDraw3dObjectList* below = Opened_List(s, f)) {
      Push_Path(path, s);
      const int ran = Walk_JOVDraw3dObject_Tree(below, Match_Scene_Object_Id, search, f, path);
      Pop_Path(path);
      if (!ran) return;  // found below
    } else if (JOVDraw3dObject* t = Shown_Target(s, f)) {
      // A reference's target is compared, but nothing below it is searched.
      if (t->id == search->key) {
        search->found = t;
        return;
      }
    }
  }
}

JOVDraw3dBaseObject* Find_JOVDraw3dObject_With_Flags(const JOVDraw3dObjectList* list, int32_t id,
                                                     int32_t flags, JOVDraw3dObjectPath* path) {
  // found starts null, so null comes back when no entry matches.
  JOVDraw3dIdSearch search = {id, flags, nullptr};
  Find_JOVDraw3dScene_Object_By_Id(list, &search, path);
  return search.found;
}

JOVDraw3dBaseObject* Find_JOVDraw3dObject_In_List(const JOVDraw3dObjectList* list, int32_t id,
                                                  JOVDraw3dObjectPath* path) {
  // Flags 0 open nothing, so only the list's own entries are compared.
  return Find_JOVDraw3dObject_With_Flags(list, id, 0, path);
}

JOVDraw3dBaseObject* Find_JOVDraw3dObject_In_Tree(const JOVDraw3dObjectList* list, int32_t id,
                                                  JOVDraw3dObjectPath* path) {
  // 0x6 opens assemblies' parts and compares references' targets. Shared objects below the top
  // level are skipped.
  return Find_JOVDraw3dObject_With_Flags(
      list, id, JOVDRAW3D_WALK_PARTS | JOVDRAW3D_WALK_REFERENCES, path);
}

JOVDraw3dBaseObject* Find_JOVDraw3dObject_By_Id(const JOVDraw3dObjectList* list, int32_t id) {
  for (JOVDraw3dBaseObject* s : *list)
    if (s && s->id == id) return s;
  return nullptr;
}

JOVDraw3dBaseObject* JOVDraw3dScene::findTool(int32_t id, JOVDraw3dObjectPath* path) {
  return Find_JOVDraw3dObject_In_List(&tools, id, path);
}

JOVDraw3dObjectAppearance* JOVDraw3dScene::findToolAppearance(int32_t id,
                                                              JOVDraw3dObjectPath* path) {
  // Null both when no tool has the id and when the tool found is not an appearance.
  return dynamic_cast<JOVDraw3dObjectAppearance*>(findTool(id, path));
}

JOVDraw3dBaseObject* JOVDraw3dScene::findObject(int32_t id, JOVDraw3dObjectPath* path) {
  return Find_JOVDraw3dObject_In_Tree(&objects, id, path);
}

JOVDraw3dBaseObject* JOVDraw3dScene::findPresentation(int32_t id, JOVDraw3dObjectPath* path) {
  return Find_JOVDraw3dObject_In_List(&presentations, id, path);
}

JOVDraw3dBaseObject* JOVDraw3dSelectionTree::findCase(int32_t id, JOVDraw3dObjectPath* path) {
  // Only nested selection trees are opened; assemblies inside the cases are not searched.
  return Find_JOVDraw3dObject_With_Flags(&cases, id, JOVDRAW3D_WALK_CASES, path);
}

JOVDraw3dObject* Resolve_JOVDraw3dScene_Object(JOVDraw3dBaseObject* start) {
  JOVDraw3dBaseObject* x = start;
  // Each pass steps from a presentation or selection to its object and returns it once
  // As_JOVDraw3dObject accepts it. Otherwise the next pass steps again, so a selection on a
  // presentation resolves to that presentation's object. A null object, or any other class, gives
  // null.
  while (x) {
    if (auto* presentation = dynamic_cast<JOVDraw3dPresentation*>(x))
      x = presentation->object;
    else if (auto* selection = dynamic_cast<JOVDraw3dSelection*>(x))
      x = selection->object;
    else
      return nullptr;
    if (JOVDraw3dObject* object = As_JOVDraw3dObject(x)) return object;
  }
  return nullptr;
}
