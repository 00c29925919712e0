// The faces of a brace's weld and their angles: where the toe of an
// overlapping brace stands, and the widest point of a tube's footprint on
// a tube, which only the notes read.
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"

#include <gtest/gtest.h>

#include "joint_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace brace_weld_faces_test {

namespace {

class BraceWeldFaces : public JointTest {
 protected:
  // The angle of the first face at place, 0 when there is none.
  static double Angle_At(const BraceWeldFace* faces, int count, int place) {
    for (int n = 0; n < count; ++n)
      if (faces[n].place == place) return faces[n].angle;
    return 0.0;
  }
};

}  // namespace

// Along the footprint of a tube d1 at θ on a tube d0, β = d1/d0, the walls
// meet at cos ψ = cos θ·cos φ·(1 − β²·sin²φ)^½ − β·sin²φ (φ round the
// brace's axis from the heel); between saddle and toe its smallest value,
// where sin θ > (1 − β²)/(1 + β²), is
//   cos ψ = −((1 + β²) − (1 − β²)·sin θ)/(2·β):
//   θ 45°, β 0.8:  0.7071 > 0.2195: −(1.64 − 0.36·0.707107)/1.6 = −0.865901,
//                  ψ = 149.99°, wider than the toe's 135° and the saddles'
//                  90° + arcsin 0.8 = 143.13°
//   θ 60°, β 0.64: 0.8660 > 0.4188: −(1.4096 − 0.5904·0.866025)/1.28
//                  = −0.701796, ψ = 134.57° (toe 120°, saddles 129.79°)
//   θ 75°, β 0.2:  0.9659 > 0.9231: −(1.04 − 0.96·0.965926)/0.4 = −0.281778,
//                  ψ = 106.37° (toe 105°, saddles 101.54°)
//   θ 30°, β 0.4:  0.5 < 0.7241: widest at the toe, 150°: no face of its own
// The face is formed only where asked for (the notes): the weld check
// without a print list never reads it.
TEST_F(BraceWeldFaces, TheWidestPointOfATubesFootprintOnATubeIsFormedWhereAskedFor) {
  const struct {
    double theta, d1, widest;
  } cases[] = {{45, 80, 149.986}, {60, 64, 134.571}, {75, 20, 106.366}, {30, 40, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta);
    JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS);
    j.geometry.chord = Tube(100, 5);
    j.geometry.braces[0].profile = Tube(c.d1, 3);
    j.geometry.braces[0].angle = c.theta;
    BraceWeldFace faces[BRACE_WELD_FACES];
    int count = Get_Brace_Weld_Faces(&j.geometry, 0, faces, true);
    EXPECT_NEAR(Angle_At(faces, count, WELD_PLACE_WIDEST), c.widest, 0.001);
    count = Get_Brace_Weld_Faces(&j.geometry, 0, faces, false);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Angle_At(faces, count, WELD_PLACE_WIDEST), 0.0);
  }
}

// The overlapping brace's toe stands on the overlapped brace: 180° − θi −
// θj; the overlapped brace's toe, and every brace of a gap joint, on the
// chord at 180° − θ.  An I section's toe flange inside opens at 180° less
// its outer face's angle: 90°/60° gives the overlapping brace's outer toe
// 30°, inside 150°.
TEST_F(BraceWeldFaces, TheOverlappingBracesToeStandsOnTheOverlappedBrace) {
  const struct {
    const char* what;
    double theta1, theta2, gap;
    int overlapped;
    double toe1, toe2;
    int support1, support2;
  } cases[] = {
      {"N overlap, brace 2 overlapping", 90, 60, -50, 0, 90, 30, -1, 0},
      {"N overlap, brace 1 overlapping", 60, 90, -50, 1, 30, 90, 1, -1},
      {"K overlap at 30 degrees", 30, 30, -20, 0, 150, 120, -1, 0},
      {"K gap", 45, 60, 20, 0, 135, 120, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_KN, MEMBER_IH, 2, MEMBER_IH);
    j.geometry.gap = c.gap;
    j.geometry.overlappedBrace = c.overlapped;
    j.geometry.hiddenToeWelded = 1;
    j.geometry.braces[0].angle = c.theta1;
    j.geometry.braces[1].angle = c.theta2;
    EXPECT_NEAR(Get_Brace_Toe_Angle(&j.geometry, 0), c.toe1, 1e-9);
    EXPECT_NEAR(Get_Brace_Toe_Angle(&j.geometry, 1), c.toe2, 1e-9);
    EXPECT_EQ(Get_Brace_Toe_Support(&j.geometry, 0), c.support1);
    EXPECT_EQ(Get_Brace_Toe_Support(&j.geometry, 1), c.support2);
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Rolled_I_300();
      BraceWeldFace faces[BRACE_WELD_FACES];
      const int count = Get_Brace_Weld_Faces(&j.geometry, k, faces, true);
      const bool on_brace = (k == 0 ? c.support1 : c.support2) >= 0;
      const double toe = k == 0 ? c.toe1 : c.toe2;
      EXPECT_EQ(Angle_At(faces, count, on_brace ? WELD_PLACE_TOE_ON_BRACE : WELD_PLACE_TOE), toe) << k;
      EXPECT_EQ(Angle_At(faces, count, on_brace ? WELD_PLACE_TOE : WELD_PLACE_TOE_ON_BRACE), 0.0) << k;
      EXPECT_NEAR(Angle_At(faces, count, WELD_PLACE_TOE_INNER), 180.0 - toe, 1e-9) << k;
    }
  }
}

}  // namespace brace_weld_faces_test
