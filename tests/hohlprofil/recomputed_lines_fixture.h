// The joints of the tests of the formula lines that a checker recomputes by
// hand, each proved from end to end with γM5 = 1: tubes of S355, a plate
// along a tube chord, and the end of a CIDECT "mit Q_u" line with the chord
// stress function.  The tests print the intermediates (stresses, ratios,
// areas, resistances) with the digits that bring the next number out at its
// last printed digit.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "proof_fixture.h"

// The names of the fixture in a namespace of their own, which the tests
// share: the test programs compile their files together, in batches.
namespace recomputed_lines {

class RecomputedLines : public ProofTest {
 protected:
  static ProfileRecord Tube_355(double d, double t) { return Computed(Tube(d, t, GRADE_S355)); }
  // joint_ anew: a plate 150 × 10 along a CHS 219.1 × 10 chord, both S355,
  // N0 = -1000 kN, N1 = -100 kN, by the CIDECT formulas or EN 1993-1-8.
  void Start_Plate_Along_Tube(bool cidect) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = 150, plate.t_w = 10;
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, Tube_355(219.1, 10), 1);
    joint_.useCidect = cidect ? 1 : 0;
    Brace(0, Computed(plate), 90);
    Loads(0, -1000e3, -100e3);
  }
};

inline const std::string kTheta = "\xB0";

// The end of a CIDECT "mit Q_u" line: "Q_f = (1-|n|)^C1 = (1-|n|)^C1 = Q_f,
// C1 = <expression> = C1" in numbers, with the exponent's symbol as the
// family prints it ("C1", "C" with the index 1).
inline std::string Qf_Tail(const std::string& exponent, const std::string& n, const std::string& C1,
                           const std::string& Qf, const std::string& expression) {
  return ",  Q" + Sub("f") + " = (1-|n|)\xCE/" + exponent + "\xCEr = (1-" + n + ")\xCE/" + C1 + "\xCEr = " + Qf +
         ",  C" + Sub("1") + " = " + expression + " = " + C1 + "\n";
}

}  // namespace recomputed_lines
