// The current mask and its numbered calculations: the input in degrees, with
// the fibre switch, forces moved to the concrete centroid in mode 0, the
// reinforcement ratio turned into a factor, and a zeroed record for a failed
// or unknown calculation.
#include <cmath>

#include "xmasque_rc_fixture.h"

class CurrentMask : public MaskEngine {
 protected:
  void TearDown() override {
    Clear_Current_XMasque();
    MaskEngine::TearDown();
  }
};

namespace {

bool All_Zero(const XMasqueStateRecord* r) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(r);
  for (size_t i = 0; i < sizeof *r; ++i)
    if (p[i]) return false;
  return true;
}

// Fills the record with something other than zeros.
void Scribble(XMasqueStateRecord* r) { std::memset(r, 0x41, sizeof *r); }

}  // namespace

TEST_F(CurrentMask, AMaskIsCurrentUntilItIsClearedOrReplaced) {
  XMasque* a = New_RC_Rectangle();
  EXPECT_EQ(Clear_Current_XMasque(), 0);
  EXPECT_EQ(Set_Current_XMasque(0, 0, 0, nullptr, 1, 0), 0);
  EXPECT_EQ(Set_Current_XMasque(0, 0, 0, a, 1, 0), 1);
  EXPECT_EQ(Set_Current_XMasque(0, 0, 0, a, 0, 1), 1);
  EXPECT_EQ(Clear_Current_XMasque(), 1);
  EXPECT_EQ(Clear_Current_XMasque(), 0);
  // Without a current mask every calculation leaves a zeroed record.
  RecordHolder h;
  Scribble(h.r);
  const double in[XMASQUE_CALC_INPUTS] = {90, -3.5, 0, 1, 0, 0, 0};
  EXPECT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, in, h.r), 1);
  EXPECT_TRUE(All_Zero(h.r));
  Free_XMasque(a);
}

TEST_F(CurrentMask, ThePlaneStateTakesDegreesAndTheFibreOfTheSecondStrain) {
  XMasque* m = New_RC_Rectangle();
  for (int mode : {1, 0}) {  // the strains are no forces: mode 0 leaves them alone
    SCOPED_TRACE(mode);
    Set_Current_XMasque(0, 0, 0, m, mode, 1);
    RecordHolder h;
    // 1.0: 0 at the highest concrete fibre z 0.5; strain -3.5 + 7 z.
    const double concrete[XMASQUE_CALC_INPUTS] = {90, -3.5, 0, 1.0, 0, 0, 0};
    ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, concrete, h.r), 1);
    EXPECT_NEAR(h.r->state.angle, 90.0, 1e-9);
    EXPECT_NEAR(h.r->strain[2], 0.0, 1e-12);
    EXPECT_NEAR(h.r->state.N, -2695.0, 0.01);
    EXPECT_EQ(h.r->input[0], 90.0);
    EXPECT_EQ(h.r->input[1], -3.5);
    // Anything else: 0 at the highest bar z 0.45; strain -3.5 + 7.7778 z,
    // 0.388889 at the concrete's top edge.
    const double bars[XMASQUE_CALC_INPUTS] = {90, -3.5, 0, 0.0, 0, 0, 0};
    ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, bars, h.r), 1);
    EXPECT_NEAR(h.r->strain[2], 0.388889, 1e-6);
    EXPECT_NEAR(h.r->strain[6], 0.0, 1e-12);
  }
  Free_XMasque(m);
}

// The forces of the ultimate plane -3.5 / 0 halved (about the centroid z
// 0.25): N -1347.5, My 87.642857; about the origin My = 87.642857 - 0.25 ×
// 1347.5 = -249.232143.  Both reach λ 2.
TEST_F(CurrentMask, ForcesAboutTheOriginAreMovedToTheCentroidInModeZero) {
  XMasque* m = New_RC_Rectangle();
  struct Case {
    int mode;
    double My;
  };
  for (const Case& c : {Case{1, 87.64285714}, Case{0, -249.23214286}}) {
    SCOPED_TRACE(c.mode);
    Set_Current_XMasque(0, 0, 0, m, c.mode, 1);
    RecordHolder h;
    const double in[XMASQUE_CALC_INPUTS] = {-1347.5, c.My, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_ULTIMATE, in, h.r), 1);
    EXPECT_NEAR(h.r->state.load_factor, 2.0, 2e-4);
    EXPECT_NEAR(h.r->state.My, 87.642857, 0.01);
    EXPECT_NEAR(h.r->input[1], 87.642857, 1e-5);  // as the calculation took them
  }
  Free_XMasque(m);
}

// A1 = 0.15 m², A2 = 4 × 0.0005 = 0.002 m² of designable bars: the highest
// ratio 4 % gives the factor 4 × 0.01 × 0.15 / 0.002 = 3.  The step from μ1 2
// with γ 1.25 (tension N 1000, λ = μ): μ2 = 2 × 1.25 / 2 = 1.25.
TEST_F(CurrentMask, TheDesignTurnsTheRatioIntoAFactorOfTheDesignableBars) {
  XMasque* m = New_RC_Rectangle(true);
  Set_Current_XMasque(0, 0, 0, m, 1, 0);
  RecordHolder h;
  const double step[XMASQUE_CALC_INPUTS] = {1000, 0, 0, 2.0, 4.0, 1.0, 1.25};
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_DESIGN, step, h.r), 1);
  EXPECT_NEAR(h.r->state.factor, 1.25, 1e-9);
  EXPECT_NEAR(h.r->state.N, 1000.0, 1.0);
  // μ1 1 does not suffice for the step: the search between 1 and 3.
  const double search[XMASQUE_CALC_INPUTS] = {1000, 0, 0, 1.0, 4.0, 1.0, 1.25};
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_DESIGN, search, h.r), 1);
  EXPECT_NEAR(h.r->state.factor, 1.25, 0.003);
  // A highest ratio of 0 % leaves only the lowest factor 1: too little,
  // λ 1 under γ 1.25, and still the result.
  const double none[XMASQUE_CALC_INPUTS] = {1000, 0, 0, 1.0, 0.0, 1.0, 1.25};
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_DESIGN, none, h.r), 1);
  EXPECT_NEAR(h.r->state.factor, 1.0, 1e-12);
  EXPECT_NEAR(h.r->state.load_factor, 1.0, 0.003);
  Free_XMasque(m);
}

TEST_F(CurrentMask, AnUnknownOrFailedCalculationLeavesTheRecordZeroed) {
  XMasque* m = New_RC_Rectangle();
  Set_Current_XMasque(0, 0, 0, m, 1, 0);
  RecordHolder h;
  const double in[XMASQUE_CALC_INPUTS] = {90, -3.5, 0, 1.0, 0, 0, 0};
  for (int calculation : {0, 6, -1}) {
    SCOPED_TRACE(calculation);
    Scribble(h.r);
    EXPECT_EQ(Calc_Current_XMasque(calculation, in, h.r), 1);
    EXPECT_TRUE(All_Zero(h.r));
  }
  // The zero plane has no neutral axis: the plane state fails.
  const double zero[XMASQUE_CALC_INPUTS] = {90, 0, 0, 1.0, 0, 0, 0};
  Scribble(h.r);
  EXPECT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, zero, h.r), 1);
  EXPECT_TRUE(All_Zero(h.r));
  // The lever arms of a bent section come through the same entry.
  const double bent[XMASQUE_CALC_INPUTS] = {90, -3.5, 5.0, 0.0, 0, 0, 0};
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_LEVER_ARMS, bent, h.r), 1);
  EXPECT_NEAR(h.r->arms.effective_depth, 0.45, 1e-9);
  EXPECT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, in, nullptr), 1);
  Free_XMasque(m);
}

TEST_F(CurrentMask, EveryCalculationPreparesTheMaskAfresh) {
  XMasque* m = New_RC_Rectangle();
  Set_Current_XMasque(0, 0, 0, m, 1, 0);
  RecordHolder h;
  const double in[XMASQUE_CALC_INPUTS] = {90, -3.5, 0, 1.0, 0, 0, 0};
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, in, h.r), 1);
  // A change made directly to a node, which no setter announces.
  Get_XMasque_Node(m, 2)->z = 1.0;
  ASSERT_EQ(Calc_Current_XMasque(XMASQUE_CALC_PLANE_STATE, in, h.r), 1);
  EXPECT_NEAR(h.r->state.high1, 0.0, 1e-12);
  EXPECT_NEAR(h.r->strain[2], 0.0, 1e-12);  // the moved corner is the top fibre now
  EXPECT_NEAR(h.r->strain[3], -3.5 + 3.5 * 0.5, 1e-12);
  Free_XMasque(m);
}
