// The exchange of the braces of a K joint whose brace 1 is in tension and
// brace 2 in compression, and its way back with the results.
#include "stahl_ec3/hohlprofil/k_joint_swap.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

class KJointSwap : public JointTest {
 protected:
  // A K gap joint: brace 1 a tube 88.9 × 5 at 45°, brace 2 an RHS
  // 100 × 100 × 5 at 60° with a web stiffener; N1 +50 kN, N2 -50 kN and a
  // moment of brace 1 in the row.
  JointRecord K_Joint(double gap = 20) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS);
    JointGeometryRecord& g = j.geometry;
    g.gap = gap;
    g.braces[0].profile = Tube(88.9, 5);
    g.braces[0].angle = 45;
    g.braces[0].weld.throat = 4;
    g.braces[1].profile = Box(100, 100, 5);
    g.braces[1].angle = 60;
    g.braces[1].stiffeners = 1;
    g.braces[1].weld.throat = 6;
    double* v = j.results[0].value;
    v[RESULT_N_ED] = 50e3, v[RESULT_N_ED + 1] = -50e3, v[RESULT_MIP1_ED] = 1e6,
    v[RESULT_MOP1_ED] = 2e6;
    return j;
  }
  int Swap(JointRecord& j, OLIFile* file = nullptr, int mode = 0) {
    return Transform_K_Joint_Braces(&j.geometry, &j.results[0], j.uniformGrade, 0, j.loadUnit, file,
                                    mode);
  }
};

}  // namespace

TEST_F(KJointSwap, ExchangesTheBracesAndPutsTheResultsBack) {
  JointRecord j = K_Joint();
  JointResultRecord& row = j.results[0];
  EXPECT_EQ(Swap(j), 1);
  EXPECT_EQ(row.kTransformed, 1);
  const JointGeometryRecord& g = j.geometry;
  EXPECT_EQ(g.braces[0].profile.type, PROFILE_RHS);
  EXPECT_EQ(g.braces[0].angle, 60);
  EXPECT_EQ(g.braces[0].stiffeners, 1);
  EXPECT_EQ(g.braces[0].weld.throat, 6);
  EXPECT_EQ(g.braces[1].profile.type, PROFILE_CHS);
  EXPECT_EQ(g.braces[1].angle, 45);
  EXPECT_EQ(row.value[RESULT_N_ED], -50e3);
  EXPECT_EQ(row.value[RESULT_N_ED + 1], 50e3);
  EXPECT_EQ(row.value[RESULT_MIP1_ED], 0.0);
  EXPECT_EQ(row.value[RESULT_MOP1_ED], 0.0);

  // The families compute the exchanged model: its brace 1 is brace 2 as
  // entered.
  const int pairs[] = {12, 15, 18, 21, 34, 37, 40, 43, 46, 52};
  for (int f : pairs) row.value[f] = 0.7, row.value[f + 1] = 0.2;
  row.value[RESULT_U_CHORD] = 0.5;
  EXPECT_EQ(Swap(j), 0);
  EXPECT_EQ(row.kTransformed, 0);
  EXPECT_EQ(g.braces[0].profile.type, PROFILE_CHS);
  EXPECT_EQ(g.braces[0].angle, 45);
  EXPECT_EQ(g.braces[0].weld.throat, 4);
  EXPECT_EQ(g.braces[1].stiffeners, 1);
  EXPECT_EQ(row.value[RESULT_N_ED], 50e3);
  EXPECT_EQ(row.value[RESULT_N_ED + 1], -50e3);
  for (int f : pairs) {
    EXPECT_EQ(row.value[f], 0.2) << f;
    EXPECT_EQ(row.value[f + 1], 0.7) << f;
  }
  EXPECT_EQ(row.value[RESULT_U_CHORD], 0.5);
}

TEST_F(KJointSwap, TheOverlapFlagNamesTheSamePhysicalBrace) {
  JointRecord j = K_Joint(-20);
  j.geometry.overlappedBrace = 0;
  EXPECT_EQ(Swap(j), 1);
  EXPECT_EQ(j.geometry.overlappedBrace, 1);
  EXPECT_EQ(Swap(j), 0);
  EXPECT_EQ(j.geometry.overlappedBrace, 0);
  // With a gap the flag stays.
  j = K_Joint(20);
  Swap(j);
  EXPECT_EQ(j.geometry.overlappedBrace, 0);
}

TEST_F(KJointSwap, PrintsTheExchangeByTheResultMode) {
  const std::string forth =
      Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
  // Standard output: only the way forth.
  JointRecord j = K_Joint();
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 1); }), Lines_Of(forth));
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 1); }), "");
  // Minimal output: nothing.
  EXPECT_EQ(Printed([&](OLIFile* f) { Swap(j, f, 0); }), "");
  Swap(j);
  // Detailed output: the way back too, and the exchanged forces.
  j = K_Joint();
  const std::string detailed = Printed([&](OLIFile* f) { Swap(j, f, 2); });
  EXPECT_TRUE(Has_Lines(detailed, forth));
  EXPECT_TRUE(Has_Lines(detailed,
                        "Bemessungsgr\x94\xE1"
                        "en: N" +
                            Sub("1,Ed") + " = -50.00 kN,  N" + Sub("2,Ed") + " = 50.00 kN\n"));
  EXPECT_TRUE(Has_Lines(Printed([&](OLIFile* f) { Swap(j, f, 2); }),
                        Advice_Line("K-Knoten: Modell wird zur\x81"
                                    "ckgesetzt")));
}
