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
  // joint_ anew: a joint of box sections on chord with one combination,
  // by the CIDECT formulas or EN 1993-1-8.
  void Restart_Box_Joint(int type, int braces, const ProfileRecord& chord, bool cidect) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(type, MEMBER_RHS, braces, MEMBER_RHS, chord, 1);
    joint_.useCidect = cidect ? 1 : 0;
  }
  // A KT joint of S355 box sections proved in detail, by the CIDECT formulas
  // or EN 1993-1-8: braces 1 and 2 at 45° with a gap of 120 mm, brace 3 at
  // 90°, N0 = -400 kN, N1 = -150 kN, N2 = 150 kN, N3 = -50 kN.
  std::string Prove_KT_Joint(bool cidect, const ProfileRecord& chord, const ProfileRecord& braces,
                             const ProfileRecord& brace_3) {
    Restart_Box_Joint(JOINT_KT, 3, chord, cidect);
    Two_Braces(braces, 45, 120);
    Brace(2, brace_3, 90);
    Balanced_Loads(0, -400e3, -150e3, 150e3, -50e3);
    return Detailed_Proof();
  }
  // A spatial X joint of S355 box sections proved in detail, by the CIDECT
  // formulas or EN 1993-1-8: both braces at 90°, N0 = -400 kN, N1 = -150
  // kN, N2 = -100 kN.
  std::string Prove_Spatial_X_Joint(bool cidect, const ProfileRecord& chord, const ProfileRecord& brace_1,
                                    const ProfileRecord& brace_2) {
    Restart_Box_Joint(JOINT_X, 2, chord, cidect);
    joint_.geometry.spatial = 1;
    Brace(0, brace_1, 90);
    Brace(1, brace_2, 90);
    Loads(0, -400e3, -150e3, -100e3);
    return Detailed_Proof();
  }
  // The lines of one plane of a spatial X joint: its own ratios, and its
  // face lines after them; none where ratios is empty.
  struct PlaneLines {
    std::string ratios, face;
  };
  // That a spatial X joint's proof prints the mean β of both braces,
  // "(b1+b2)/(2·b0) = 0.500", with after it the lines more, and each
  // plane's run, from its design forces on, the lines of planes.
  static void Expect_Planes(const std::string& printed, const std::string& more, const PlaneLines planes[2]) {
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + ")/(2" + kDot + "b" + Sub("0") +
                                       ") = 0.500\n" + more))
        << printed;
    const std::string forces = "Bemessungsgr\x94\xE1" "en: ";
    const size_t plane_1 = printed.find(forces), plane_2 = printed.find(forces, plane_1 + 1);
    ASSERT_NE(plane_2, std::string::npos) << printed;
    const std::string runs[2] = {printed.substr(plane_1, plane_2 - plane_1), printed.substr(plane_2)};
    for (int k = 0; k < 2; ++k)
      if (!planes[k].ratios.empty()) Expect_Ratios_Before_Face(runs[k], planes[k].ratios, planes[k].face);
  }
  // What a proof prints of brace 3's run as a T joint (of the rest of its
  // force that the sign groups of a KT joint leave unbalanced), up to the
  // next computation; empty without one.
  static std::string Brace_3_Run(const std::string& printed) {
    const size_t start = printed.find("Berechnung als T-Knoten mit dem nicht ausgeglichenen Anteil: N" + Sub("3,Ed"));
    if (start == std::string::npos) return std::string();
    const size_t end = printed.find("Berechnung als ", start + 1);
    return printed.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  // That brace 3's run prints the lines of ratios (its own β first) and,
  // after them, those of face.
  static void Expect_Ratios_Before_Face(const std::string& brace_3, const std::string& ratios, const std::string& face) {
    EXPECT_TRUE(Has_Lines(brace_3, ratios)) << brace_3;
    EXPECT_TRUE(Has_Lines(brace_3, face)) << brace_3;
    EXPECT_LT(brace_3.find(ratios.substr(0, ratios.find('\n'))), brace_3.find(face.substr(0, face.find('\n'))))
        << brace_3;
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

// The chord face lines of brace n of a T, Y or X joint: EN 1993-1-8's
// "k_n·f_y0·t0²/((1-β)·sinθn)·(2·<ratio>/sinθn+4·(1-β)^1/2) / γM5 = N kN"
// (ratio β of a square chord's table, η of the general one), and the
// CIDECT "Q_u·Q_f·f_y0·t0²/sinθn / γM5 = N kN" with the head of its "mit
// Q_u = 2·η/((1-β)·sinθ)+4/(1-β)^1/2 = Q_u" line, each after "N_n,Rd = ".
inline std::string Face_EN_Lines(const std::string& n, const std::string& ratio, const std::string& N) {
  return "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD/((1-\xBB)" + kDot + "sin\xB0" + Sub(n) +
         ")" + kDot + "(2" + kDot + ratio + "/sin\xB0" + Sub(n) + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr) / \xC0" +
         Sub("M5") + " = " + N + " kN\n";
}
inline std::string Face_Cidect_Lines(const std::string& n, const std::string& N, const std::string& Qu) {
  return "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD/sin\xB0" +
         Sub(n) + " / \xC0" + Sub("M5") + " = " + N + " kN\nmit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot +
         "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = " + Qu;
}

}  // namespace recomputed_lines
