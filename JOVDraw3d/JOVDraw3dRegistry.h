// Class registry of the scene library: the class id of every scene class
// that can stand in a scene file, with the two words that name it there, the
// JSON "type" and, for geometric parts, the "prim".
#pragma once

#include <cstdint>

// One registered class; the texts are constants and live for the whole run.
struct JOVDraw3dClassInfo {
  int32_t classId;
  const char* type;  // "" for class 0
  const char* prim;  // "" for every class that is not a part

  constexpr JOVDraw3dClassInfo(int32_t id, const char* type_word, const char* prim_word)
      : classId(id), type(type_word), prim(prim_word) {}
};

enum { JOVDRAW3D_CLASS_RECORDS = 26, JOVDRAW3D_CLASS_TABLE_SLOTS = 30 };

// The records in class id order; the first is class 0 (no type, no prim), the
// record of objects constructed without one.
extern const JOVDraw3dClassInfo JOVDraw3d_Class_Info_Records[JOVDRAW3D_CLASS_RECORDS];
// The table through which the lookups scan the registry; empty slots are null.
extern const JOVDraw3dClassInfo* const JOVDraw3d_Class_Table[JOVDRAW3D_CLASS_TABLE_SLOTS];

// The class id of the first record whose type is the text (same bytes, same
// length); 0 when none is.  The part classes share "part", which finds the box.
int32_t Find_JOVDraw3dClassId_By_Type(const char* type);
// The same with the prim as well; 0 when no record has both.
int32_t Find_JOVDraw3dClassId_By_Type_Prim(const char* type, const char* prim);
// The record of a class id; the record of class 0 for an id without one.
const JOVDraw3dClassInfo* Get_JOVDraw3dClassInfo(int32_t class_id);
