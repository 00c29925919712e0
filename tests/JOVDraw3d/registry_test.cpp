// The class registry: the words of the scene file find their class ids.
#include <gtest/gtest.h>

#include "JOVDraw3d/JOVDraw3dRegistry.h"

TEST(ClassRegistry, ATypeFindsTheFirstClassOfExactlyThatWord) {
  const struct {
    const char* type;
    int32_t id;
  } cases[] = {
      {"selection", 24}, {"selectiontree", 25},  // equal length: a prefix never matches
      {"part", 3},                               // every part is a "part": the box comes first
      {"NULL", 10},      {"null", 0},             // case counts
      {"", 0},                                   // the record of class 0
      {"reference", 1},  {"arrowapp", 28},       {"presentation", 8}, {"cone", 0},
      {nullptr, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Find_JOVDraw3dClassId_By_Type(c.type), c.id) << (c.type ? c.type : "(null)");
}

TEST(ClassRegistry, PartsAreFoundByTypeAndPrimTogether) {
  const struct {
    const char* type;
    const char* prim;
    int32_t id;
  } cases[] = {
      {"part", "reinfmatpoly", 16}, {"part", "reinforcingmat", 15}, {"part", "sphere", 29},
      {"part", "cone", 0},          {"part", "", 0},                 {"assembly", "", 7},
      {"box", "part", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Find_JOVDraw3dClassId_By_Type_Prim(c.type, c.prim), c.id) << c.type << "/" << c.prim;
}

TEST(ClassRegistry, TheTableLeavesTheAbstractBasesWithoutRecord) {
  int filled = 0;
  for (int slot = 0; slot < JOVDRAW3D_CLASS_TABLE_SLOTS; ++slot) {
    const JOVDraw3dClassInfo* info = JOVDraw3d_Class_Table[slot];
    if (!info) continue;
    ++filled;
    EXPECT_NE(info->classId, 20);
    EXPECT_NE(info->classId, 21);
    EXPECT_NE(info->classId, 22);
    EXPECT_NE(info->classId, 27);
    EXPECT_EQ(Get_JOVDraw3dClassInfo(info->classId), info);
  }
  EXPECT_EQ(filled, JOVDRAW3D_CLASS_RECORDS);
  EXPECT_EQ(Get_JOVDraw3dClassInfo(21)->classId, 0);  // no record: that of class 0
}
