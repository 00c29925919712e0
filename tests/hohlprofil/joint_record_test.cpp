// The joint record's reset, its default joint, copy and the comparison of
// two geometries that decides whether the 3D scene is stale.
#include <gtest/gtest.h>

#include <cstring>

#include "joint_fixture.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

namespace {

class JointRecordOps : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
  }
  void TearDown() override {
    Free_Joint_Data(&a);
    Free_Joint_Data(&b);
    JointTest::TearDown();
  }
  JointRecord a{}, b{};
};

bool All_Zero(const void* p, size_t size) {
  const unsigned char* bytes = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < size; ++i)
    if (bytes[i]) return false;
  return true;
}

}  // namespace

TEST_F(JointRecordOps, ResetLeavesOneBlankRowOneZeroResultAndNoGoverningCase) {
  Reset_Joint_Data(&a);
  ASSERT_EQ(a.loadCount, 1);
  EXPECT_STREQ(a.loads[0].name, " ");
  EXPECT_FALSE(Has_Load_Values(&a.loads[0]));
  EXPECT_EQ(a.loadUnit, 0);
  ASSERT_EQ(a.resultCount, 1);
  EXPECT_TRUE(All_Zero(a.results, sizeof *a.results));
  EXPECT_EQ(a.governingCase, -1);
  EXPECT_EQ(a.checkWeldThickness, 1);
  EXPECT_EQ(a.failed, 0);
  EXPECT_EQ(a.maxUtilisation, 0.0);
  EXPECT_EQ(a.geometry.braceOnly, -1);
  EXPECT_EQ(a.geometry.hiddenToeWelded, 1);
  EXPECT_EQ(a.geometry.braces[0].angle, 40.0);
  EXPECT_EQ(a.geometry.braces[2].angle, 90.0);
  // A second reset replaces the rows of a longer table without a leak.
  Resize_Load_Table(&a, 7);
  Reset_Joint_Data(&a);
  EXPECT_EQ(a.loadCount, 1);
  EXPECT_EQ(a.resultCount, 1);
  Reset_Joint_Data(nullptr);  // nothing happens
}

TEST_F(JointRecordOps, DefaultJointIsAKJointWithTheGapOfBracesMeetingOnTheAxis) {
  Set_Default_Joint_Data(&a);
  const JointGeometryRecord& g = a.geometry;
  EXPECT_EQ(g.jointType, JOINT_KN);
  EXPECT_EQ(g.braceCount, 2);
  EXPECT_EQ(g.avoidEccentricity, 1);
  EXPECT_EQ(a.uniformGrade, 1);
  EXPECT_EQ(a.uniformWelds, 1);
  EXPECT_EQ(a.checkJoint, 1);
  EXPECT_EQ(a.checkSections, 1);
  EXPECT_EQ(a.sectionMethod, 2);
  EXPECT_EQ(a.weld.throat, 5.0);
  EXPECT_EQ(a.print.scale, 0.0);
  EXPECT_EQ(a.factors.fromCode, 1);
  EXPECT_DOUBLE_EQ(a.factors.gM0, 1.0);  // German annex
  EXPECT_EQ(std::strncmp(g.chord.name, "R 168.3 x 10.0(w)", 17), 0);
  EXPECT_EQ(std::strncmp(g.braces[0].profile.name, "R 88.9 x 5.0(w)", 15), 0);
  EXPECT_EQ(std::strncmp(g.braces[2].profile.name, "R 60.3 x 4.0(w)", 15), 0);
  EXPECT_EQ(g.braces[0].angle, 40.0);
  EXPECT_EQ(g.braces[1].angle, 40.0);
  // e = 0: g = sin(θ1+θ2)·r/(sin θ1·sin θ2) − (h1/(2 sin θ1) + h2/(2 sin θ2))
  //   r = 168.3/2 = 84.15, sin 40° = 0.6427876, sin 80° = 0.9848078
  //   g = 0.9848078·84.15/0.4131759 − 88.9/0.6427876 = 200.5723 − 138.3040 = 62.268
  EXPECT_NEAR(g.gap, 62.268, 0.001);
  EXPECT_EQ(g.eccentricity, 0.0);
}

// A proof renews its result rows every time: rows of the table's length
// are cleared where they are (new pages would cost more than computing
// them), others come anew; either way every row is zero.
TEST_F(JointRecordOps, RenewedResultsAreOneZeroRowPerLoadRow) {
  const struct {
    int results, loads;
    bool same_block;
  } cases[] = {{3, 3, true}, {3, 5, false}, {4, 2, false}};
  for (const auto& c : cases) {
    Reset_Joint_Data(&a);
    Resize_Load_Table(&a, c.results);
    Renew_Joint_Results(&a);
    ASSERT_EQ(a.resultCount, c.results);
    for (int i = 0; i < a.resultCount; ++i) {
      a.results[i].kTransformed = 1;
      a.results[i].value[RESULT_U_TOTAL] = 0.5 + i;
      a.results[i].validityViolated = 1;
    }
    const JointResultRecord* before = a.results;
    Resize_Load_Table(&a, c.loads);
    Renew_Joint_Results(&a);
    ASSERT_EQ(a.resultCount, c.loads) << c.results << " to " << c.loads;
    EXPECT_TRUE(All_Zero(a.results, c.loads * sizeof *a.results)) << c.results << " to " << c.loads;
    if (c.same_block) {
      EXPECT_EQ(a.results, before);
    }
  }
}

TEST_F(JointRecordOps, CopyTakesEverythingButTheResults) {
  Set_Default_Joint_Data(&a);
  Resize_Load_Table(&a, 3);
  a.loadUnit = 2;
  a.loads[2].N1 = -150e3;
  std::strcpy(a.loads[2].name, "Druck");
  Set_Print_Remark(&a.print, "Vorbemerkung");
  a.view3D = 1;
  a.loadedCaseCount = 3;
  a.geometry.eccentricity = 4.5;
  a.governingCase = 2;
  a.maxUtilisation = 0.7;
  Copy_Joint_Data(&a, &b);
  EXPECT_EQ(b.loadCount, 3);
  EXPECT_EQ(b.loadUnit, 2);
  EXPECT_STREQ(b.loads[2].name, "Druck");
  EXPECT_EQ(b.loads[2].N1, -150e3);
  ASSERT_NE(b.print.remark, nullptr);
  EXPECT_NE(b.print.remark, a.print.remark);
  EXPECT_STREQ(b.print.remark, "Vorbemerkung");
  EXPECT_EQ(b.view3D, 1);
  EXPECT_EQ(b.loadedCaseCount, 3);
  EXPECT_EQ(b.geometry.eccentricity, 4.5);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(b.resultCount, 1);
  EXPECT_EQ(b.governingCase, -1);
  EXPECT_EQ(b.maxUtilisation, 0.0);

  // A null side changes nothing; a record copied onto itself stays.
  Copy_Joint_Data(nullptr, &b);
  Copy_Joint_Data(&a, nullptr);
  EXPECT_EQ(b.loadCount, 3);
  Copy_Joint_Record(&a, &a);
  EXPECT_EQ(a.loadCount, 3);
  EXPECT_STREQ(a.print.remark, "Vorbemerkung");
}

TEST_F(JointRecordOps, SettingsAreCopiedWithoutAnyRows) {
  Set_Default_Joint_Data(&a);
  Resize_Load_Table(&a, 3);
  a.loadUnit = 1;
  a.loads[2].N1 = -150e3;
  Set_Print_Remark(&a.print, "Vorbemerkung");
  a.useCidect = 1;
  a.geometry.eccentricity = 4.5;
  Copy_Joint_Settings(&a, &b);
  EXPECT_EQ(b.loads, nullptr);
  EXPECT_EQ(b.results, nullptr);
  EXPECT_EQ(b.loadCount, 0);
  EXPECT_EQ(b.resultCount, 0);
  EXPECT_EQ(b.loadUnit, 1);
  EXPECT_EQ(b.useCidect, 1);
  ASSERT_NE(b.print.remark, nullptr);
  EXPECT_NE(b.print.remark, a.print.remark);
  EXPECT_STREQ(b.print.remark, "Vorbemerkung");
  EXPECT_EQ(b.geometry.eccentricity, 4.5);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(b.governingCase, -1);
  // The source keeps its rows; onto itself nothing changes.
  Copy_Joint_Settings(&a, &a);
  EXPECT_EQ(a.loadCount, 3);
  EXPECT_EQ(a.loads[2].N1, -150e3);
}

TEST_F(JointRecordOps, GeometriesCompareByWhatTheSceneShows) {
  Set_Default_Joint_Data(&a);
  Copy_Joint_Data(&a, &b);
  JointGeometryRecord* g = &b.geometry;
  // Not shown: the eccentricity switch, transverse distances, working fields.
  g->avoidEccentricity = 0;
  g->braces[0].transverseDistance = 12.0;
  g->chordDistortionPrevented = 1;
  g->eccentricity = 3.0;
  g->beta = 0.5;
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, g));

  const struct {
    double JointGeometryRecord::*field;
    double step;
    bool equal;
  } cases[] = {
      {&JointGeometryRecord::spatialAngle, 0.01, true},  // 90 and 90.01
      {&JointGeometryRecord::spatialAngle, 0.02, false},
      {&JointGeometryRecord::gap, -0.01, true},
      {&JointGeometryRecord::gap, 0.02, false},
      {&JointGeometryRecord::reductionFactor, 0.02, false},
  };
  for (const auto& c : cases) {
    JointGeometryRecord changed = *g;
    changed.*c.field += c.step;
    EXPECT_EQ(Compare_Joint_Geometry(&a.geometry, &changed), c.equal ? 1 : 0) << c.step;
  }
  for (const double step : {0.01, -0.01, 0.02}) {
    JointGeometryRecord changed = *g;
    changed.braces[0].angle += step;
    EXPECT_EQ(Compare_Joint_Geometry(&a.geometry, &changed), step < 0.015 ? 1 : 0) << step;
  }
  // Brace 3 lies beyond the count of a K joint and still counts.
  JointGeometryRecord changed = *g;
  changed.braces[2].angle = 60.0;
  EXPECT_EQ(Compare_Joint_Geometry(&a.geometry, &changed), 0);
  changed = *g;
  changed.overlappedBrace = 1;
  EXPECT_EQ(Compare_Joint_Geometry(&a.geometry, &changed), 0);
  EXPECT_EQ(Compare_Joint_Geometry(nullptr, g), 0);
  EXPECT_EQ(Compare_Joint_Geometry(g, nullptr), 0);
}

TEST_F(JointRecordOps, OnlyATurnedLibraryRhsIsTurnedIntoItsParametricTwin) {
  ProfileRecord library = Box(200, 100, 8);
  library.source = PROFILE_SOURCE_LIBRARY;
  library.t_fo = library.t_fu = 6;
  EXPECT_EQ(Get_Member_Width(&library, 0, 1), 200.0);
  EXPECT_EQ(Get_Member_Height(&library, 0, 1), 100.0);
  ProfileRecord unchanged[] = {Box(200, 100, 8), Tube(168.3, 10), library};
  for (int i = 0; i < 3; ++i) {
    ProfileRecord p = unchanged[i];
    Rotate_RHS_Member_Profile(&p, i < 2 ? 1 : 0, 0);
    EXPECT_EQ(std::memcmp(&p, &unchanged[i], sizeof p), 0) << i;
  }
  ProfileRecord p = library;
  Rotate_RHS_Member_Profile(&p, 1, 0);
  EXPECT_EQ(p.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(p.h, 100.0);
  EXPECT_EQ(p.b_fo, 200.0);
  EXPECT_EQ(p.b_fu, 200.0);
  EXPECT_EQ(p.t_w, 6.0);
  EXPECT_EQ(p.t_fo, 8.0);
  const ProfileRecord tube = Tube(168.3, 10);
  EXPECT_EQ(Get_Member_Width(&tube, 0, 0), 168.3);
}

// Height in the joint plane, width across it and wall of every kind of
// member, of a profile whose four dimensions all differ: h 200, b 100,
// t_w 8, t_f 6.  An RHS takes h, b and t_w, a library RHS turned by 90°
// b and h; a CHS its diameter both ways; a flat plate its plate
// thickness across the joint plane, or, set transverse, in the plane and
// as its wall; a channel stands on its flange width; every other section
// as an RHS does.
TEST_F(JointRecordOps, MemberDimensionsInAndAcrossTheJointPlaneByProfileKind) {
  const struct {
    const char* what;
    int type, source, transverse, turned;
    double height, width, thickness;
  } cases[] = {
      {"RHS", PROFILE_RHS, PROFILE_SOURCE_PARAMETRIC, 0, 0, 200, 100, 8},
      {"parametric RHS, turned", PROFILE_RHS, PROFILE_SOURCE_PARAMETRIC, 0, 1, 200, 100, 8},
      {"library RHS", PROFILE_RHS, PROFILE_SOURCE_LIBRARY, 0, 0, 200, 100, 8},
      {"library RHS, turned", PROFILE_RHS, PROFILE_SOURCE_LIBRARY, 1, 1, 100, 200, 8},
      {"library CHS, turned", PROFILE_CHS, PROFILE_SOURCE_LIBRARY, 0, 1, 200, 200, 8},
      {"plate along the chord", PROFILE_FLAT, PROFILE_SOURCE_PARAMETRIC, 0, 0, 200, 8, 8},
      {"transverse plate", PROFILE_FLAT, PROFILE_SOURCE_PARAMETRIC, 1, 0, 8, 200, 200},
      {"U", PROFILE_U, PROFILE_SOURCE_PARAMETRIC, 0, 0, 100, 200, 8},
      {"C", PROFILE_C, PROFILE_SOURCE_PARAMETRIC, 1, 0, 100, 200, 8},
      {"I", PROFILE_I, PROFILE_SOURCE_PARAMETRIC, 1, 1, 200, 100, 8},
  };
  for (const auto& c : cases) {
    ProfileRecord p = Parametric(c.type);
    p.source = c.source;
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = 8, p.t_fo = p.t_fu = 6;
    EXPECT_EQ(Get_Member_Height(&p, c.transverse, c.turned), c.height) << c.what;
    EXPECT_EQ(Get_Member_Width(&p, c.transverse, c.turned), c.width) << c.what;
    EXPECT_EQ(Get_Member_Thickness(&p, c.transverse), c.thickness) << c.what;
  }
  EXPECT_EQ(Get_Member_Height(nullptr, 0, 1), 0.0);
  EXPECT_EQ(Get_Member_Width(nullptr, 1, 1), 0.0);
  EXPECT_EQ(Get_Member_Thickness(nullptr, 1), 0.0);
}

TEST_F(JointRecordOps, AStalePictureOfTheSceneIsRemovedWithANotice) {
  TempDir dir;
  Set_Base_Name(dir.File("Bauteil").c_str());
  const int kept_id = Module_File_Context.file_id;
  Module_File_Context.file_id = 1;
  const std::string picture = dir.File("Bauteil_01.json.png");
  EXPECT_EQ(Has_3D_Viewer_Photo(), 0);
  Remove_3D_Viewer_Photo();  // nothing there: no notice
  EXPECT_TRUE(Message_Lines.empty());
  Write_File_Bytes(picture, "png");
  EXPECT_EQ(Has_3D_Viewer_Photo(), 1);
  Remove_3D_Viewer_Photo();
  EXPECT_EQ(Has_3D_Viewer_Photo(), 0);
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0],
            "### 3D-Viewer ###\nSystem\x84nderungen vorhanden\nDas f\x81r das Druckdokument vorgesehene Foto muss neu "
            "erstellt werden !");
  Batch_Mode_Flag = 1;  // removed silently
  Write_File_Bytes(picture, "png");
  Remove_3D_Viewer_Photo();
  Batch_Mode_Flag = 0;
  EXPECT_EQ(Has_3D_Viewer_Photo(), 0);
  EXPECT_EQ(Message_Lines.size(), 1u);
  Set_Base_Name(nullptr);
  Module_File_Context.file_id = kept_id;
}
