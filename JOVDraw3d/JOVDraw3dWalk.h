// The walk over a scene's forest (the lists hold objects, assemblies hold
// parts, references point to objects, selection trees hold cases) driven by
// the result bits of a callback, and the lookups by id built on it.
#pragma once

#include <cstdint>
#include <vector>

#include "JOVDraw3d/JOVDraw3dObject.h"

// Result bits of a walk callback, also the walk's flags.
enum {
  JOVDRAW3D_WALK_STOP = 0x1,  // ends the whole walk; so does 0x1000
  JOVDRAW3D_WALK_STOP_ALSO = 0x1000,
  JOVDRAW3D_WALK_PARTS = 0x2,       // descend into an assembly's parts
  JOVDRAW3D_WALK_REFERENCES = 0x4,  // show a reference's target
  JOVDRAW3D_WALK_SHARED = 0x8,      // include shared objects
  JOVDRAW3D_WALK_CASES = 0x10       // descend into a selection tree's cases
};

// The containers through which a walk has descended: entries 0 to depth - 1,
// outermost first.  The array keeps its size when the walk comes back up.
struct JOVDraw3dObjectPath {
  std::vector<JOVDraw3dBaseObject*> items;
  int32_t depth = 0;
};

// The record of a lookup by id.
struct JOVDraw3dIdSearch {
  int32_t key;
  int32_t flags;  // walk bits
  JOVDraw3dBaseObject* found;
};

typedef int32_t (*JOVDraw3dWalkCallback)(JOVDraw3dBaseObject* object, void* context);

// Shows every non-null entry (and what the result bits open below it) to the
// callback.  1 when the walk ran through, 0 when it was stopped or the
// callback is null.  After a reference's target the walk goes on with the
// next entry; it does not descend into the target.
int Walk_JOVDraw3dObject_Tree(const JOVDraw3dObjectList* list, JOVDraw3dWalkCallback callback,
                              void* context, int32_t flags, JOVDraw3dObjectPath* path);
// Stores the object and stops when its id is the key, else hands back the
// record's flags.
int32_t Match_Scene_Object_Id(JOVDraw3dBaseObject* object, void* search);
// The lookup by id; the result is the record's found member.  Top-level
// entries are compared even when shared.
void Find_JOVDraw3dScene_Object_By_Id(const JOVDraw3dObjectList* list, JOVDraw3dIdSearch* search,
                                      JOVDraw3dObjectPath* path);

// Lookups with a fresh record: the entries only, through assemblies and
// references (0x6), or with the caller's flags.
JOVDraw3dBaseObject* Find_JOVDraw3dObject_In_List(const JOVDraw3dObjectList* list, int32_t id,
                                                  JOVDraw3dObjectPath* path);
JOVDraw3dBaseObject* Find_JOVDraw3dObject_In_Tree(const JOVDraw3dObjectList* list, int32_t id,
                                                  JOVDraw3dObjectPath* path);
JOVDraw3dBaseObject* Find_JOVDraw3dObject_With_Flags(const JOVDraw3dObjectList* list, int32_t id,
                                                     int32_t flags, JOVDraw3dObjectPath* path);
// The first non-null entry of that id, without descending.
JOVDraw3dBaseObject* Find_JOVDraw3dObject_By_Id(const JOVDraw3dObjectList* list, int32_t id);

// The placed object behind a presentation or selection, through any chain of
// them; null when the chain ends or reaches anything else.
JOVDraw3dObject* Resolve_JOVDraw3dScene_Object(JOVDraw3dBaseObject* presentation_or_selection);
