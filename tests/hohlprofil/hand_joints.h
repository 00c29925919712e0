// Joints for the tests that check the joint families against joints worked
// out by hand: tube and box joints with their design forces, plates, and
// the table of expected fields each joint must meet.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"

class HandJointTest : public JointTest {
 protected:
  // The design forces of the first combination: the braces' into the
  // row, the chord's N0 and M0 at its governing end (Chord_Forces).
  static void Forces(JointRecord& j, double N0, double M0, double N1, double N2 = 0,
                     double Mip = 0, double Mop = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_N_ED + 1] = N2;
    v[RESULT_MIP1_ED] = Mip, v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, M0);
  }
  JointRecord Tube_Joint(int type, int braces, ProfileRecord chord, ProfileRecord brace,
                         double angle) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.geometry.chord = Computed(chord);
    for (int k = 0; k < braces; ++k) {
      j.geometry.braces[k].profile = Computed(brace);
      j.geometry.braces[k].angle = angle;
    }
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
    return j;
  }
  // RHS brace(s) h × b × t on an RHS chord, β and η = h/b0 as the proof
  // sets them (β = b/b0, of K joints (b1+b2+h1+h2)/(4 b0)).
  JointRecord Box_Joint(int type, int braces, ProfileRecord chord, ProfileRecord brace,
                        double angle) {
    JointRecord j = Joint(type, MEMBER_RHS, braces, MEMBER_RHS);
    j.geometry.chord = Computed(chord);
    for (int k = 0; k < braces; ++k) {
      j.geometry.braces[k].profile = Computed(brace);
      j.geometry.braces[k].angle = angle;
    }
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
    j.geometry.eta = brace.h / chord.b_fo;
    return j;
  }
  // K joint with gap 120 on the welded I 300 × 300 S235 (web 10, flanges
  // 15, A0 = 2·300·15 + 270·10 = 11700 mm²), RHS braces 120 × 120 × 6 S235
  // at θ1 and θ2.
  JointRecord I_Gap_Joint(double theta1, double theta2) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH);
    ProfileRecord& chord = j.geometry.chord;
    chord = Parametric(PROFILE_I);
    chord.h = 300, chord.t_w = 10, chord.b_fo = chord.b_fu = 300, chord.t_fo = chord.t_fu = 15;
    chord.A = 11700;
    for (int k = 0; k < 2; ++k) j.geometry.braces[k].profile = Computed(Box(120, 120, 6));
    j.geometry.braces[0].angle = theta1;
    j.geometry.braces[1].angle = theta2;
    j.geometry.gap = 120;
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
    return j;
  }
  static ProfileRecord Plate(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT, GRADE_S355);
    p.h = h, p.t_w = t;
    return p;
  }
};

struct ExpectedField {
  int field;
  double value;
  double tolerance = 1e-3;  // relative
};

inline void Expect_Fields(const JointResultRecord& row, const std::vector<ExpectedField>& expected) {
  for (const ExpectedField& e : expected) {
    SCOPED_TRACE(e.field);
    EXPECT_NEAR(row.value[e.field], e.value, e.tolerance * std::fabs(e.value));
  }
}
