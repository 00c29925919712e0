// The fixture of the tests of the width-to-thickness classification: the
// steel and aluminium materials and the profiles the tests classify, and
// the symbols ε, ψ and ² of the print list.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "profile_fixture.h"
#include "stahl_ec3/ct_class.h"

// The names of the fixture in a namespace of their own, which the tests
// share: the test programs compile their files together, in batches.
namespace ct_class {

class CtClass : public ProfileEnvironment {
 protected:
  static MaterialRecord Alu(int buckling_class, double f0 = 250) {
    MaterialRecord m;
    Init_Material_Record(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.fy = f0;  // ε = (250/f0)^0.5
    m.E = 70000;
    m.bucklingClass = buckling_class;
    return m;
  }
  // RHS 200 × 100 × 8 with its section values.
  static ProfileRecord Rhs_200_100_8() {
    ProfileRecord rhs = Parametric(PROFILE_RHS);
    rhs.h = 200, rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 8;
    rhs.A = 4544, rhs.z_s = 100, rhs.y_s = -50, rhs.d_w = 184, rhs.c_f = rhs.c_fu = 84;
    rhs.I_y = 23060138.7, rhs.I_z = 7578538.7;
    return rhs;
  }
};

inline const std::string kEps = "\xBE";
inline const std::string kPsi = "\xD2";
inline const std::string kSquare = "\xFD";

}  // namespace ct_class
