// The cross sections of library boxes turned by 90° in a joint proved from
// end to end: the proof stands each turned box on its other side before any
// check, so that the chord's moment and brace 1's in-plane moment bend them
// about the axis their joint bends them, the one whose depth lies in the
// joint's plane (the depth the joint's own check reads as h0 and h1),
// elastically and plastically.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "joint_proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace turned_box_sections_test {

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

class TurnedBoxSections : public JointProof {
 protected:
  // A library RHS h × b × t (its catalogue's height first) named as the
  // library names it.
  static ProfileRecord Library_Box(double h, double b, double t, const char* name) {
    ProfileRecord p = Computed(Box(h, b, t));
    p.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", name);
    return p;
  }

  // A T joint of the library box 100 × 50 × 5 on the library box
  // 200 × 100 × 10, both turned by 90°, S235, γM0 = 1, the sections
  // checked by the method given.
  void Turned_T_Joint(int method) {
    JointRecord& j = joint_;
    JointGeometryRecord& g = j.geometry;
    g.chordKind = g.braceKind = MEMBER_RHS;
    g.chord = Library_Box(200, 100, 10, "RHS 200x100x10");
    g.chordTurned = 1;
    g.braces[0].profile = Library_Box(100, 50, 5, "RHS 100x50x5");
    g.braces[0].turned = 1;
    j.checkSections = 1;
    j.sectionMethod = method;
    j.print.resultMode = 2;
  }
};

}  // namespace

// Turned, the chord stands with its 100 mm side in the joint's plane and
// its 200 mm side across it (the joint's check reads b0 = 200, h0 = 100);
// brace 1 with its 50 mm side in the plane.  Plates without corner radii,
// f_y = 235 N/mm²:
//   chord: A = 2·10·(200 + 100) − 4·10² = 5600 mm²,
//     I = (200·100³ − 180·80³)/12 = 8 986 666.7 mm⁴, W_el = I/50 =
//     179 733.3 mm³, W_pl = 200·100²/4 − 180·80²/4 = 212 000 mm³, the
//     shear area of the walls in the plane A·100/300 = 1866.67 mm²
//     (about the other axis: I = (100·200³ − 80·180³)/12 = 27 786 666.7,
//     W_el = 277 866.7, W_pl = 100·200²/4 − 80·180²/4 = 352 000, the
//     shear area A·200/300 = 3733.33);
//   brace: A = 2·5·(100 + 50) − 4·5² = 1400 mm²,
//     I = (100·50³ − 90·40³)/12 = 561 666.7 mm⁴, W_el = I/25 = 22 466.7 mm³,
//     W_pl = 100·50²/4 − 90·40²/4 = 26 500 mm³
//     (about the other axis: I = (50·100³ − 40·90³)/12 = 1 736 666.7,
//     W_el = 34 733.3, W_pl = 50·100²/4 − 40·90²/4 = 44 000).
// Elastic, σ = |N|/A + |M|/W_el:
//   chord N0 = −300 kN, M0 = 20 kNm: 53.5714 + 111.2760 = 164.8474 N/mm²,
//     U = 0.701478 (about the other axis 53.5714 + 71.9770: 0.534249);
//   brace N1 = −50 kN, M_ip,1 = 2 kNm: 35.7143 + 89.0208 = 124.7351 N/mm²,
//     U = 0.530787 (about the other axis 35.7143 + 57.5816: 0.397004).
// Plastic, without N, both sections of class 1:
//   chord M0 = 20 kNm: 20/(212 000·235) = 20/49.82 = 0.401445 (the other
//     axis 20/82.72 = 0.241779), with V0 = 120 kN in the plane,
//     V_pl,z,Rd = 1866.67·235/√3 = 253.264 kN: 120/253.264 = 0.473813,
//     which governs (below 0.5: no reduction of the moment; on the other
//     walls 120/506.529 = 0.236907);
//   brace M_ip,1 = 3.5 kNm: 3.5/(26 500·235) = 3.5/6.2275 = 0.562023 (the
//     other axis 3.5/10.34 = 0.338491).
// Each above the c/t utilisation the plastic resistance counts, that of the
// walls in the plane against the class-2 limit (S235, ε = 1): chord
// (200 − 2·10)/10 = 18, brace (100 − 2·5)/5 = 18: 18/38 = 0.473684.
// The library's plastic moduli along the walls lie within 0.1 %.
TEST_F(TurnedBoxSections, TurnedBoxesBendAboutTheAxisTheirJointBendsThem) {
  const struct {
    const char* what;
    int method;
    double N0, V0, N1, Mip1;
    double chord, brace, tolerance;
    std::string chordForces, braceForces;
  } cases[] = {
      {"elastic", 0, -300e3, 0, -50e3, 2e6, 0.701478, 0.530787, 1e-5,
       "elastischer Spannungsnachweis f\x81r  N = -300.00 kN, M\xCE\\y\xCEr = 20.00 kNm\n",
       "elastischer Spannungsnachweis f\x81r  N = -50.00 kN, M\xCE\\y\xCEr = 2.00 kNm\n"},
      {"plastic", 2, 0, 120e3, 0, 3.5e6, 0.473813, 0.562023, 0.001,
       "plastischer Spannungsnachweis f\x81r  M\xCE\\y,Ed\xCEr = 20.00 kNm, V\xCE\\z,Ed\xCEr = 120.00 kN\n",
       "plastischer Spannungsnachweis f\x81r  M\xCE\\y,Ed\xCEr = 3.50 kNm\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Turned_T_Joint(c.method);
    joint_.loads[0].N0l = c.N0, joint_.loads[0].M0l = 20e6, joint_.loads[0].V0l = c.V0;
    joint_.loads[0].N1 = c.N1, joint_.loads[0].Mip1 = c.Mip1;
    const std::string p = Proof();
    ASSERT_EQ(joint_.resultCount, 1);
    const double* v = joint_.results[0].value;
    EXPECT_NEAR(v[RESULT_U_CHORD_SECTION], c.chord, c.tolerance * c.chord);
    EXPECT_NEAR(v[RESULT_U_SECTION], c.brace, c.tolerance * c.brace);
    const size_t chord = p.find("\xCE_Gurt:\n"), brace = p.find("\xCE_Strebe 1:\n");
    ASSERT_NE(chord, std::string::npos) << p;
    ASSERT_NE(brace, std::string::npos) << p;
    EXPECT_TRUE(Has(p.substr(chord, brace - chord), c.chordForces)) << p;
    EXPECT_TRUE(Has(p.substr(brace), c.braceForces)) << p;
  }
}

}  // namespace turned_box_sections_test
