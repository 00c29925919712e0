// The root of the scene classes and their reference counting.
//
// Scene objects live on the heap and count their holders: a new object has
// the count 0, every counted holder (a scene list, an assembly's parts, a
// cut list, the appearance, referenced, presented and selected pointers)
// adds a reference when it takes the object and releases it when it lets
// go, and the release that brings the count to 0 deletes the object and
// releases what it holds.  Texts are byte strings in the program's code page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dRegistry.h"

class JOVDraw3dBaseObject;

// A list of counted object pointers; null entries are allowed and skipped.
typedef std::vector<JOVDraw3dBaseObject*> JOVDraw3dObjectList;

// Objects alive (raised by every construction, lowered by every deleting
// release) and references held; nothing in the library reads them.
extern int32_t JOVDraw3d_Live_Object_Count;
extern int32_t JOVDraw3d_Live_Reference_Count;

// The name of every unnamed object.
extern const char* const JOVDraw3d_Empty_Name;

class JOVDraw3dBaseObject {
 public:
  // A null class record stands for the record of class 0, a null name for "".
  JOVDraw3dBaseObject(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
  JOVDraw3dBaseObject(const JOVDraw3dBaseObject&) = delete;
  JOVDraw3dBaseObject& operator=(const JOVDraw3dBaseObject&) = delete;

  // Whether the object is of the class with that id.
  virtual bool isA(int32_t class_id) const;
  // Whether the object may have many holders and no owner.
  virtual bool isShared() const;
  // Whether a walk finds children or a target below the object.
  virtual bool hasContent() const;
  // 1 appearances, 2 placed objects, 3 presentations, 0 everything else.
  virtual int32_t category() const;
  virtual ~JOVDraw3dBaseObject();

  int32_t id;  // the builder's id; 0 none; the key of references by id
  std::string name;
  std::string description;
  const JOVDraw3dClassInfo* classInfo;
  int32_t refCount;
};

// Adds a reference; null passes through.
JOVDraw3dBaseObject* AddRef_JOVDraw3dObject(JOVDraw3dBaseObject* object);
template <typename T>
inline T* AddRef_JOVDraw3dObject(T* object) {
  AddRef_JOVDraw3dObject(static_cast<JOVDraw3dBaseObject*>(object));
  return object;
}
// Drops a reference and deletes the object when none is left; null does
// nothing.
void Release_JOVDraw3dObject(JOVDraw3dBaseObject* object);

// Appends the object with a reference and returns it; null does nothing.
// The object's owner is neither set nor tested.
JOVDraw3dBaseObject* Append_JOVDraw3dObject_Ref(JOVDraw3dObjectList* list,
                                                JOVDraw3dBaseObject* object);
// Releases every entry and empties the list (its storage stays).
void Clear_JOVDraw3dObject_List(JOVDraw3dObjectList* list);

// One line on standard output (the line break is added): the library's
// refusals and failures.
void Print_JOVDraw3d_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
