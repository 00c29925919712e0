// Parameters of welds, bolts and mats, the weld's placement by its
// direction, and plate thickness rows.
#include <gtest/gtest.h>

#include <cmath>

#include "JOVDraw3d/JOVDraw3dObject.h"
#include "scenetest.h"

TEST(PartParameters, CountsAreKnownForTypesNoneAndStandardOnly) {
  const struct {
    int (*counts)(int32_t, int*, int*);
    int ints, reals;
  } cases[] = {{Get_JOVDraw3dWeld_Param_Counts, 1, 8},
               {Get_JOVDraw3dBolt_Param_Counts, 2, 18},
               {Get_JOVDraw3dMat_Param_Counts, 4, 7}};
  for (const auto& c : cases) {
    int i = -1, r = -1;
    EXPECT_EQ(c.counts(1, &i, &r), 1);
    EXPECT_EQ(i, c.ints);
    EXPECT_EQ(r, c.reals);
    EXPECT_EQ(c.counts(0, &i, &r), 1);
    EXPECT_EQ(i + r, 0);
    i = r = -1;
    EXPECT_EQ(c.counts(2, &i, &r), 0);
    EXPECT_EQ(i, -1);  // untouched
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c.counts(1, nullptr, nullptr), 1);
  }
}

TEST(PartParameters, AStandardWeldIsWrittenWithItsDefaults) {
  JOVDraw3dScene scene;
  JOVDraw3dWeld* weld = new JOVDraw3dWeld(3, "");
  weld->setWeldType(1);
  Append_JOVDraw3dObject_Ref(&scene.objects, weld);
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, JOVDraw3d_Json_Options_Default);
  EXPECT_EQ(text,
            "[{\n"
            "    \"type\": \"objects\",\n"
            "    \"parts\": [{\n"
            "        \"id\": 3,\n"
            "        \"type\": \"part\",\n"
            "        \"prim\": \"weld\",\n"
            "        \"weld\": 1,\n"
            "        \"iparam\": [0],\n"
            "        \"rparam\": [1.0, 0.0, 6.0, 60.0, 0.0, 0.0, 0.0, 0.001]\n"
            "      }]\n"
            "  }]");
  weld->setWeldType(5);  // unknown: none, without arrays
  EXPECT_EQ(weld->params.type, 0);
  EXPECT_EQ(Compact_Json(scene),
            "[{\"type\":\"objects\",\"parts\":[{\"id\":3,\"type\":\"part\",\"prim\":\"weld\","
            "\"weld\":0}]}]");
}

TEST(PartParameters, AFreshMatWritesItsIntegersInTheirOwnOrder) {
  JOVDraw3dReinforcingMat* mat = new JOVDraw3dReinforcingMat(0, "");
  EXPECT_EQ(Object_Json(mat),
            "[{\"type\":\"objects\",\"parts\":[{\"type\":\"part\",\"prim\":\"reinforcingmat\","
            "\"rmat\":1,\"iparam\":[0,0,16,40],"
            "\"rparam\":[150.0,150.0,25.0,75.0,6.0,6.0,0.001]}]}]");
}

TEST(PartParameters, RecordsSwitchToTheStandardTypeAndRoundTrip) {
  JOVDraw3dWeld weld(1, "");
  weld.setWeldType(0);
  EXPECT_TRUE(weld.params.rparam.empty());
  JOVDraw3dWeldParameters p = JOVDraw3d_Weld_Defaults;
  p.w[2] = 4.0;
  p.i0 = 7;
  EXPECT_EQ(weld.setParams(p), 1);
  EXPECT_EQ(weld.params.type, 1);
  EXPECT_EQ(weld.params.rparam[2], 4.0);
  JOVDraw3dWeldParameters back = {};
  EXPECT_EQ(weld.getParams(&back), 1);
  EXPECT_EQ(back.i0, 7);
  EXPECT_EQ(back.w[7], 0.001);

  JOVDraw3dBolt bolt(2, "");
  bolt.setBoltType(0);
  JOVDraw3dBoltParameters b = JOVDraw3d_Bolt_Defaults;
  b.i[0] = -99;
  EXPECT_EQ(bolt.getParams(&b), 0);
  EXPECT_EQ(b.i[0], -99);  // untouched
  bolt.setParams(JOVDraw3d_Bolt_Defaults);
  EXPECT_EQ(bolt.getParams(&b), 1);
  EXPECT_TRUE(Compare_JOVDraw3dBolt_Params(b, JOVDraw3d_Bolt_Defaults, 0.0));
  b.b[17] += 0.01;
  EXPECT_TRUE(Compare_JOVDraw3dBolt_Params(b, JOVDraw3d_Bolt_Defaults, 0.011));
  EXPECT_FALSE(Compare_JOVDraw3dBolt_Params(b, JOVDraw3d_Bolt_Defaults, 0.009));
  b.i[1] = 3;
  EXPECT_FALSE(Compare_JOVDraw3dBolt_Params(b, JOVDraw3d_Bolt_Defaults, 1.0));

  JOVDraw3dReinforcingMat mat(3, "");
  JOVDraw3dMatParameters m = {};
  EXPECT_EQ(mat.getParams(&m), 1);
  EXPECT_EQ(m.c0, 16);
  EXPECT_EQ(m.c1, 40);
  EXPECT_EQ(m.m6, 0.001);
  mat.freeParams();
  EXPECT_EQ(mat.getParams(&m), 0);
}

TEST(WeldPlacement, ADirectionAndAReferenceGiveOneTurnAboutTheOrigin) {
  // u = (0,0,1), v = unit((1,0,0) x (0,0,1)) = (0,-1,0), w = u x v = (1,0,0):
  // X onto Z, Y onto -Y, Z onto X is the half turn about (1,0,1)/sqrt 2.
  JOVDraw3dWeld* weld = new JOVDraw3dWeld(0, "");
  JOVDraw3dWeldParameters p = JOVDraw3d_Weld_Defaults;
  p.w[0] = 12.5;
  weld->addTranslation(9, 9, 9);  // replaced
  EXPECT_EQ(weld->setGeometry(p, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1);
  ASSERT_EQ(weld->steps.size(), 1u);
  EXPECT_EQ(weld->params.rparam[0], 12.5);
  JOVDraw3dVector x = {1, 0, 0}, y = {0, 1, 0};
  x.transform(weld->getTransform());
  y.transform(weld->getTransform());
  EXPECT_NEAR(x.z, 1.0, 1e-12);
  EXPECT_NEAR(y.y, -1.0, 1e-12);
  const std::string text = Object_Json(weld);
  const std::string step = "\"transform\":[[1,0.707106,0.0,0.707106,180.0]]";
  const std::string flipped = "\"transform\":[[1,-0.707106,-0.0,-0.707106,180.0]]";
  EXPECT_TRUE(text.find(step) != std::string::npos || text.find(flipped) != std::string::npos)
      << text;
}

TEST(WeldPlacement, AWeldAwayFromTheOriginTurnsAboutItsOwnOrigin) {
  JOVDraw3dWeld weld(0, "");
  const JOVDraw3dVector at = {1, 2, 3};
  weld.setGeometry(JOVDraw3d_Weld_Defaults, at, {0, 1, 0}, {0, 0, 1});
  ASSERT_EQ(weld.steps.size(), 3u);
  EXPECT_EQ(weld.origin.z, 3.0);
  // Its own origin stays; one further along X lands one further along the
  // direction (0,1,0).
  JOVDraw3dVector o = at, ox = {2, 2, 3};
  o.transform(weld.getTransform());
  ox.transform(weld.getTransform());
  EXPECT_NEAR(o.x, 1, 1e-12);
  EXPECT_NEAR(o.y, 2, 1e-12);
  EXPECT_NEAR(ox.x, 1, 1e-12);
  EXPECT_NEAR(ox.y, 3, 1e-12);
  EXPECT_NEAR(ox.z, 3, 1e-12);
}

TEST(WeldPlacement, BetweenTwoFacesTheAngleBecomesTheFourthReal) {
  // Normals X and Y: 90 degrees apart; X of the weld along Y x X = -Z, its Z
  // along the mean (1,1,0)/sqrt 2.
  JOVDraw3dWeld weld(0, "");
  weld.setGeometryBetween(JOVDraw3d_Weld_Defaults, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_NEAR(weld.params.rparam[3], 90.0, 1e-12);
  JOVDraw3dVector x = {1, 0, 0}, z = {0, 0, 1};
  x.transform(weld.getTransform());
  z.transform(weld.getTransform());
  EXPECT_NEAR(x.z, -1.0, 1e-12);
  EXPECT_NEAR(z.x, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(z.y, std::sqrt(0.5), 1e-12);
}

TEST(PlateThickness, RowsAreStoredAsPointsThenFirstThenSecondValues) {
  JOVDraw3dPlate plate(1, "");
  JOVDraw3dPlateThicknessRow rows[3];
  plate.getThicknessRows(rows);
  EXPECT_EQ(rows[1].x, 1.0);
  EXPECT_EQ(rows[2].y, 1.0);
  EXPECT_EQ(rows[0].first, 1.0);
  EXPECT_EQ(rows[2].second, 0.5);
  plate.setThicknessFromPoint({5, 6, 7, 12, 8});
  EXPECT_EQ(plate.thickness[1].x, 6.0);  // row 1 at the point plus X
  EXPECT_EQ(plate.thickness[2].y, 7.0);  // row 2 at the point plus Y
  EXPECT_EQ(plate.thickness[3].z, 12.0);
  EXPECT_EQ(plate.thickness[4].y, 8.0);
  plate.getThicknessRows(rows);
  EXPECT_EQ(rows[2].x, 5.0);
  EXPECT_EQ(rows[2].y, 7.0);
  EXPECT_EQ(rows[1].second, 8.0);
}
