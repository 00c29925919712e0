// Class registry of the scene library: the records of the registered scene
// classes and the lookups by the words of the scene file.  The records are
// constant data, complete before any code runs.
#include "JOVDraw3d/JOVDraw3dRegistry.h"

#include <cstring>

const JOVDraw3dClassInfo JOVDraw3d_Class_Info_Records[JOVDRAW3D_CLASS_RECORDS] = {
    {0, "", ""},
    {1, "reference", ""},
    {2, "include", ""},
    {3, "part", "box"},
    {4, "part", "cylinder"},
    {5, "part", "extrusion"},
    {6, "part", "mounting"},
    {7, "assembly", ""},
    {8, "presentation", ""},
    {9, "union", ""},
    {10, "NULL", ""},
    {11, "part", "haunchedbeam"},
    {12, "part", "halfspace"},
    {13, "part", "bolt"},
    {14, "part", "weld"},
    {15, "part", "reinforcingmat"},
    {16, "part", "reinfmatpoly"},
    {17, "part", "plate"},
    {18, "compound", ""},
    {19, "appearance", ""},
    {23, "dimension", ""},
    {24, "selection", ""},
    {25, "selectiontree", ""},
    {26, "pload", ""},
    {28, "arrowapp", ""},
    {29, "part", "sphere"},
};

// The abstract bases 20 to 22 have no slot of their own.
#define R(i) (&JOVDraw3d_Class_Info_Records[i])
const JOVDraw3dClassInfo* const JOVDraw3d_Class_Table[JOVDRAW3D_CLASS_TABLE_SLOTS] = {
    R(0),  R(1),  R(2),  R(3),  R(4),    R(5),    R(6),    R(7),  R(8),  R(9),
    R(10), R(11), R(12), R(13), R(14),   R(15),   R(16),   R(17), R(18), R(19),
    nullptr, nullptr, nullptr, R(20), R(21), R(22), R(23), R(24), R(25), nullptr,
};
#undef R

static bool Same_Word(const char* word, const char* text) {
  return text && std::strcmp(word, text) == 0;
}

int32_t Find_JOVDraw3dClassId_By_Type(const char* type) {
  for (const JOVDraw3dClassInfo* info : JOVDraw3d_Class_Table)
    if (info && Same_Word(info->type, type)) return info->classId;
  return 0;
}

int32_t Find_JOVDraw3dClassId_By_Type_Prim(const char* type, const char* prim) {
  for (const JOVDraw3dClassInfo* info : JOVDraw3d_Class_Table)
    if (info && Same_Word(info->type, type) && Same_Word(info->prim, prim)) return info->classId;
  return 0;
}

const JOVDraw3dClassInfo* Get_JOVDraw3dClassInfo(int32_t class_id) {
  for (const JOVDraw3dClassInfo& info : JOVDraw3d_Class_Info_Records)
    if (info.classId == class_id) return &info;
  return &JOVDraw3d_Class_Info_Records[0];
}
