// Appearances: records, start-up appearances, sharing tools between objects,
// and the arrows of point loads.
#include <gtest/gtest.h>

#include "JOVDraw3d/JOVDraw3dObject.h"
#include "scenetest.h"

TEST(Appearances, InvalidIndexesAreStoredAsNoneWithoutTheirFlag) {
  JOVDraw3dObjectList tools;
  JOVDraw3dObjectAppearance* a = JOVDraw3dObjectAppearance::create(0, "", 2, 7);
  Append_JOVDraw3dObject_Ref(&tools, a);
  EXPECT_EQ(a->material, 2);
  EXPECT_EQ(a->texture, -1);
  EXPECT_EQ(a->flags, 0x08);
  EXPECT_EQ(a->red, 1.0);
  EXPECT_EQ(a->setTexture(3), 3);
  EXPECT_EQ(a->flags, 0x18);
  EXPECT_EQ(a->setMaterial(0), -1);
  EXPECT_EQ(a->flags, 0x10);
  a->setColor(0.5, 0.8, 0.5);
  EXPECT_EQ(a->flags, 0x11);
  a->resetColor();
  EXPECT_EQ(a->flags, 0x10);
  EXPECT_EQ(a->green, 1.0);
  a->reset();
  EXPECT_EQ(a->flags, 0);
  EXPECT_EQ(a->texture, -1);
  Clear_JOVDraw3dObject_List(&tools);
}

TEST(Appearances, MaterialNamesAreExactWords) {
  const struct {
    const char* name;
    int32_t index;
  } cases[] = {{"steel", 1}, {"concrete", 2}, {"wood", 3}, {"Steel", -1}, {"", -1}, {nullptr, -1}};
  for (const auto& c : cases) EXPECT_EQ(Find_JOVDraw3dMaterial_Index(c.name), c.index);
  EXPECT_STREQ(Get_JOVDraw3dMaterial_Name(3), "wood");
  EXPECT_EQ(Get_JOVDraw3dMaterial_Name(0), nullptr);
  EXPECT_EQ(Get_JOVDraw3dMaterial_Name(-1), nullptr);
  EXPECT_EQ(Get_JOVDraw3dMaterial_Name(4), nullptr);
}

TEST(Appearances, StartUpAppearancesAreSteelConcreteWoodOrNeutral) {
  EXPECT_EQ(Get_JOVDraw3dDefaultAppearance(0), &JOVDraw3d_Neutral_Appearance);
  EXPECT_EQ(Get_JOVDraw3dDefaultAppearance(5), &JOVDraw3d_Neutral_Appearance);
  const JOVDraw3dObjectAppearance* steel = Get_JOVDraw3dDefaultAppearance(1);
  EXPECT_EQ(steel->material, 1);
  EXPECT_EQ(steel->texture, 1);
  EXPECT_EQ(steel->flags, 0x18);
  EXPECT_EQ(steel->state, 0);
  EXPECT_EQ(Get_JOVDraw3dDefaultAppearance(3)->material, 3);
  EXPECT_EQ(JOVDraw3d_Neutral_Appearance.material, -1);
  EXPECT_EQ(JOVDraw3d_Neutral_Appearance.flags, 0);
}

TEST(Appearances, ACopyOfAToolIsPrivate) {
  JOVDraw3dObjectList tools;
  JOVDraw3dObjectAppearance* tool =
      JOVDraw3dObjectAppearance::createCopy(13, "", Get_JOVDraw3dDefaultAppearance(1));
  tool->setColor(0.5, 0.8, 0.5);
  tool->addToTools(&tools);
  EXPECT_EQ(tool->state, 2);
  JOVDraw3dObjectAppearance* copy = JOVDraw3dObjectAppearance::createCopy(14, "x", tool);
  Append_JOVDraw3dObject_Ref(&tools, copy);
  EXPECT_EQ(copy->state, 0);
  EXPECT_EQ(copy->flags, 0x19);
  EXPECT_EQ(copy->material, 1);
  EXPECT_EQ(copy->green, 0.8);
  EXPECT_EQ(copy->id, 14);
  EXPECT_EQ(copy->refCount, 1);  // the list's
  Clear_JOVDraw3dObject_List(&tools);
}

TEST(Appearances, ObjectsShareAToolAndCopyAnythingElse) {
  JOVDraw3dObjectList tools;
  JOVDraw3dObjectAppearance* tool = JOVDraw3dObjectAppearance::create(13, "", 1, 1);
  tool->addToTools(&tools);
  JOVDraw3dBox a(1, ""), b(2, "");
  a.setAppearance(tool);
  b.setAppearance(tool);
  EXPECT_EQ(a.appearance, tool);
  EXPECT_EQ(tool->refCount, 3);
  a.setAppearance(tool);  // the one it holds: kept alive, count unchanged
  EXPECT_EQ(tool->refCount, 3);

  // A private template is copied, not held.
  JOVDraw3dObjectAppearance* templ = JOVDraw3dObjectAppearance::createWithColor(0, "", 2, 2, 1, 0, 0);
  Append_JOVDraw3dObject_Ref(&tools, templ);
  JOVDraw3dCylinder c(3, "");
  c.setAppearance(templ);
  ASSERT_NE(c.appearance, nullptr);
  EXPECT_NE(c.appearance, templ);
  EXPECT_EQ(c.getMaterial(), 2);
  EXPECT_EQ(c.appearance->flags, 0x19);
  EXPECT_EQ(templ->refCount, 1);

  // A setter on an object holding a tool gives that object a private copy:
  // the tool and the other object keep their steel.
  b.setMaterial(3);
  EXPECT_NE(b.appearance, tool);
  EXPECT_EQ(b.getMaterial(), 3);
  EXPECT_EQ(b.getTexture(), 1);
  EXPECT_EQ(b.appearance->state, 0);
  EXPECT_EQ(tool->material, 1);
  EXPECT_EQ(tool->state, 2);
  EXPECT_EQ(tool->refCount, 2);
  a.copyAppearance(templ);
  EXPECT_EQ(tool->refCount, 1);
  EXPECT_EQ(a.getMaterial(), 2);

  a.setAppearance(nullptr);
  b.clearAppearance();
  c.clearAppearance();
  EXPECT_EQ(a.appearance, nullptr);
  Clear_JOVDraw3dObject_List(&tools);
}

TEST(Appearances, AnObjectWithoutAppearanceReadsNeutralValues) {
  JOVDraw3dBox box(1, "");
  double r = 0, g = 0, b = 0;
  box.getColor(&r, &g, &b);
  EXPECT_EQ(box.getMaterial(), -1);
  EXPECT_EQ(box.getTexture(), -1);
  EXPECT_EQ(r + g + b, 3.0);
  box.setDefaultAppearance(2);
  EXPECT_EQ(box.getMaterial(), 2);
  EXPECT_EQ(box.appearance->flags, 0x18);
  box.setDefaultAppearance(4);  // no such start-up appearance: unchanged
  EXPECT_EQ(box.getMaterial(), 2);
  box.ensureOwnAppearance();
  EXPECT_EQ(box.appearance->refCount, 1);
  box.clearAppearance();
}

TEST(ArrowAppearances, DefaultsCopiesAndParameters) {
  JOVDraw3dObjectList tools;
  JOVDraw3dArrowAppearance* a = JOVDraw3dArrowAppearance::create(5, "", 1, 0, 0);
  Append_JOVDraw3dObject_Ref(&tools, a);
  EXPECT_EQ(a->color[0], 1.0);
  EXPECT_EQ(a->state, 2);
  EXPECT_EQ(a->getParam(0), 1.0 / 30.0);
  EXPECT_EQ(a->getParam(2), 0.25);
  EXPECT_EQ(a->getParam(3), 0.0);
  a->setParam(3, 9.0);
  a->setParam(-1, 9.0);
  a->setParam(1, 0.7);
  EXPECT_EQ(a->getParam(1), 0.7);
  a->addToTools(&tools);
  EXPECT_EQ(a->state, 0x12);
  JOVDraw3dArrowAppearance* copy = JOVDraw3dArrowAppearance::createCopy(6, "", a);
  Append_JOVDraw3dObject_Ref(&tools, copy);
  EXPECT_EQ(copy->getParam(1), 0.1);  // default sizes
  EXPECT_EQ(copy->color[0], 1.0);
  EXPECT_EQ(copy->state, 2);  // tool mark cleared
  Clear_JOVDraw3dObject_List(&tools);
}

TEST(ArrowAppearances, APointLoadSharesAToolArrowAndCopiesOthers) {
  JOVDraw3dObjectList tools;
  JOVDraw3dArrowAppearance* tool = JOVDraw3dArrowAppearance::create(5, "", 0, 1, 0);
  tool->addToTools(&tools);
  JOVDraw3dPointLoad load(1, "", nullptr);
  load.setArrowAppearance(tool);
  EXPECT_EQ(load.arrow, tool);
  EXPECT_EQ(tool->refCount, 2);
  JOVDraw3dArrowAppearance red(0, "");
  red.setColor(1, 0, 0);
  load.setArrowAppearance(&red);  // copied into a private arrow; the tool is left alone
  ASSERT_NE(load.arrow, tool);
  EXPECT_EQ(load.arrow->color[0], 1.0);
  EXPECT_EQ(tool->color[0], 0.0);
  EXPECT_EQ(tool->refCount, 1);
  load.releaseArrowAppearance();
  EXPECT_EQ(load.arrow, nullptr);
  load.copyArrowAppearance(tool);
  EXPECT_EQ(load.arrow->color[1], 1.0);
  EXPECT_EQ(load.arrow->state, 2);
  load.setArrowAppearance(nullptr);
  EXPECT_EQ(load.arrow, nullptr);
  Clear_JOVDraw3dObject_List(&tools);
}
