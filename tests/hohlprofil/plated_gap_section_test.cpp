// The chord's cross section in the gap of a K joint where plates are
// welded on it: the chord's section check takes the walls and the plates
// the gap has and says which section that is.  Boxes without corner
// radii, γM0 = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace plated_gap_section_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of the gap section's check up to the next member's.
std::string Gap_Section(const std::string& p) {
  const size_t at = p.find("\xCE_Schnitt I-I im Spalt:\n");
  if (at == std::string::npos) return "";
  return p.substr(at, p.find("\xCE_Strebe", at) - at);
}

class PlatedGapSection : public ProofTest {
 protected:
  // A K joint of braces RHS 150 × 150 × 8 at 45° with a gap of 40 mm on
  // the chord RHS 200 × 200 × 6.3 of the grade, its sections checked
  // plastically, its joint not (the plates' own checks are the joint's).
  void Chord_200_With_Gap_40(int grade) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 6.3, grade)), 1);
    Two_Braces(Computed(Box(150, 150, 8, grade)), 45, 40);
    joint_.checkJoint = 0;
    joint_.checkSections = 1;
    joint_.sectionMethod = 2;
  }
  static void Plate(PlateRecord* p, int grade, double t, double b, double l) {
    Init_Plate_Record(p);
    p->material = Steel(grade);
    p->t = t, p->b = b, p->l = l;
  }
};

}  // namespace

// Side plates 12 × 200 × 800 of S355 on the side walls of the chord RHS
// 200 × 200 × 6.3 of S355: N1 = -700, N2 = +700 kN, N0,l = -300 kN and, in
// equilibrium, N0,r = -300 - 989.949 = -1289.949 kN, M0 = 10 kNm at both
// ends (the balanced braces add no moment in the gap).  The gap carries N
// = -300 - 494.975 = -794.975 kN, V_z = 494.975 kN, M_y = 10 kNm.
// The section there, a box 200 × 224 with webs 6.3 + 12 = 18.3 mm and
// flanges 6.3 mm:
//   A = 2·224·6.3 + 2·18.3·187.4 = 2822.4 + 6858.84 = 9681.24 mm²
//     (the chord's 4881.24 and the plates' 2·12·200 = 4800),
//   N_pl = 9681.24·355 = 3436.84 kN, n = 794.975/3436.84 = 0.231308,
//   A_v,z = A - 2·b·t_f = 6858.84 mm², V_pl,z = 6858.84·355/√3 = 1405.78
//   kN: V/V_pl = 0.35210 < 0.5, no reduction;
//   W_pl,y = 2·224·6.3·96.85 + 2·18.3·187.4²/4 = 273 349.4 + 321 336.6 =
//   594 686.0 mm³, M_pl = 211.114 kNm, a_w = 0.5: M_N,y = M_pl·(1 -
//   0.231308)/0.75 > M_pl: U_M = 10/211.114 = 0.047;
// the gap's largest, the shear's 0.352.  On the bare
// walls (A_v,z = 2440.62 mm², V_pl,z = 500.22 kN) the shear, 0.990 of V_pl,
// had left the walls almost nothing for the axial force and the moment,
// and the proof had failed.
TEST_F(PlatedGapSection, SidePlatesThickenTheWallsOfTheGapSection) {
  Chord_200_With_Gap_40(GRADE_S355);
  JointGeometryRecord& g = joint_.geometry;
  g.sidePlates = 1;
  Plate(&g.sidePlateData, GRADE_S355, 12, 200, 800);
  Chord_Ends(0, -300e3, -300e3 - 1400e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = joint_.loads[0].M0r = 10e6;
  joint_.loads[0].N1 = -700e3, joint_.loads[0].N2 = 700e3;
  const std::string p = Detailed_Proof();
  const std::string gap = Gap_Section(p);
  EXPECT_TRUE(Has(gap, " Gurt mit Seitenlamellen 2 \x9E 12.0 \x9E 200.0 mm als Kasten: h = 200.00 mm, b = 224.00 mm, t" +
                           Sub("w") + " = 18.30 mm, t" + Sub("o") + " = 6.30 mm, t" + Sub("u") + " = 6.30 mm, f" +
                           Sub("y") + " = 355.0 N/mm\xFD\n"))
      << gap;
  EXPECT_TRUE(Has(gap, "N" + Sub("pl,Rd") + " = A" + kDot + "f" + Sub("y") + "/\xC0" + Sub("M0") + " = 3436.84 kN")) << gap;
  EXPECT_TRUE(Has(gap, "|V" + Sub("z,Ed") + "|/V" + Sub("pl,z,Rd") + " = 494.97/1405.78 = 0.352  <  1")) << gap;
  EXPECT_TRUE(Has(gap, "|N" + Sub("Ed") + "|/N" + Sub("pl,Rd") + " = 794.97/3436.84 = 0.231  <  1")) << gap;
  EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
}

// A chord plate 16 × 190 × 800 of S235 on the face of the chord RHS 200 ×
// 200 × 6.3 of S235 under the braces: N1 = N2 = -230 kN push together,
// N0 = -1000 kN at both ends, chord end shears V0,l = 162.635 and V0,r =
// -162.635 kN that the braces take out in the gap (V0,l + N1·sin θ1 = 0 =
// V0,r - N2·sin θ2), no moments: the gap carries N = -1000 - 162.635 =
// -1162.635 kN alone; the ends -1000 kN with a shear below half of V_pl,z
// = 2440.62·235/√3 = 331.14 kN, U = 1000/(4881.24·0.235 = 1147.09) =
// 0.87177.  The plate counts with its area over the chord's width,
// 16·190/200 = 15.2 mm on the chord's 6.3 mm flange (top flange 21.5 mm,
// the box 215.2 mm high), A = 4881.24 + 3040 = 7921.24 mm², and a box with
// unequal flanges is checked elastically:
//   σ = 1 162 635/7921.24 = 146.775 N/mm², U = 146.775/235 = 0.62457.
// The bare walls, 1 162 635/4881.24 = 238.18 N/mm², U = 1.0135, had failed.
TEST_F(PlatedGapSection, AChordPlateAddsItsAreaToTheGapSectionCheckedElastically) {
  Chord_200_With_Gap_40(GRADE_S235);
  JointGeometryRecord& g = joint_.geometry;
  g.chordPlate = 1;
  Plate(&g.chordPlateData, GRADE_S235, 16, 190, 800);
  const double s = 230e3 * std::sqrt(0.5);
  Loads(0, -1000e3, -230e3, -230e3);
  joint_.loads[0].V0l = s, joint_.loads[0].V0r = -s;
  const std::string p = Detailed_Proof();
  const std::string gap = Gap_Section(p);
  EXPECT_TRUE(Has(gap, " Gurt mit Gurtlamelle 16.0 \x9E 190.0 mm als Kasten: h = 215.20 mm, b = 200.00 mm, t" + Sub("w") +
                           " = 6.30 mm, t" + Sub("o") + " = 21.50 mm, t" + Sub("u") + " = 6.30 mm, f" + Sub("y") +
                           " = 235.0 N/mm\xFD\n Kasten mit ungleichen Gurten: plastischer Nachweis nicht vorgesehen  " +
                           kArrow + "  Nachweis elastisch\n"))
      << gap;
  EXPECT_TRUE(Has(gap, "Nachweis: \xCEt\xCC" + Sub("v") + " = 146.77 N/mm\xFD  <  \xCC" + Sub("v,Rd") +
                           " = 235.00 N/mm\xFD  " + kArrow + "  U" + Sub("\xCC") + " = 0.625  <  1  " + kOk))
      << gap;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.87177, 0.00001) << p;
  EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
}

// Without plates over the gap (shorter than the gap, or none) the gap
// section is the bare chord's, and no line names a plated section.
TEST_F(PlatedGapSection, APlateShorterThanTheGapLeavesTheBareChord) {
  Chord_200_With_Gap_40(GRADE_S235);
  JointGeometryRecord& g = joint_.geometry;
  g.chordPlate = 1;
  Plate(&g.chordPlateData, GRADE_S235, 16, 190, 30);
  Loads(0, -500e3, -100e3, 100e3);
  const std::string p = Detailed_Proof();
  EXPECT_NE(Gap_Section(p), "") << p;
  EXPECT_FALSE(Has(p, "Gurt mit Gurtlamelle")) << p;
}

}  // namespace plated_gap_section_test
