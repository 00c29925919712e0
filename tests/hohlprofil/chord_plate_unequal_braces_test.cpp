// A chord plate under two braces of different sizes: each brace's share
// computed alone as a T joint keeps its partner beside it for the plate's
// minima, the balanced shares computed as a K joint judge the plate by
// their own table and say so, and a plate narrower than the wider brace
// lies under neither brace (both stand on the chord's face, as the
// eccentricity, the welds and the drawings take them) and carries
// neither, the safe side of a brace that cannot stand on it beside one
// that could.
//
// Chord RHS 200 × 200 × 8 of S355 (sharp corners), braces RHS of S355 at
// 45° with a gap of 60 mm, a chord plate 16 × 190 × l of S355, γM5 = 1,
// the eccentricity moments left out, worked by hand.  sin 45° =
// 0.707107; γ = 200/(2·8) = 12.5, γ^½/sin 45° = 5 exactly.  Entered in
// either order, the same joint: the lines name each brace by its number.
#include <gtest/gtest.h>

#include <string>

#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chord_plate_unequal_braces_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One brace: its size and its force in each combination (N).
struct BraceOf {
  double b, t;
  double N[2];
};

class ChordPlateUnequalBraces : public ProofTest {
 protected:
  // The joint of braces a and b, a as brace 1 or (exchanged) as brace 2,
  // the chord's force N0 at both ends, a chord plate 16 × 190 × l; as
  // many combinations as the braces give forces for.
  void Start_Joint(bool a_first, const BraceOf& a, const BraceOf& b, int cases, double N0, double l) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), cases);
    const BraceOf& first = a_first ? a : b;
    const BraceOf& second = a_first ? b : a;
    Brace(0, Computed(Box(first.b, first.b, first.t, GRADE_S355)), 45);
    Brace(1, Computed(Box(second.b, second.b, second.t, GRADE_S355)), 45);
    joint_.geometry.gap = 60;
    for (int i = 0; i < cases; ++i) Loads(i, N0, first.N[i], second.N[i]);
    JointGeometryRecord& g = joint_.geometry;
    g.chordPlate = 1;
    Init_Plate_Record(&g.chordPlateData);
    g.chordPlateData.material = Steel(GRADE_S355);
    g.chordPlateData.t = 16, g.chordPlateData.b = 190, g.chordPlateData.l = l;
  }
  void Fresh_Start() {
    TearDown();
    SetUp();
  }
  double Value(int i, int field) const { return joint_.results[i].value[field]; }
};

const std::string kAdvice = kPurpleOn + "\xCEH!!" + kColourOff;
std::string No_Plate_Line(const std::string& computation, const std::string& braces) {
  return Advice_Line("Die Gurtlamelle wird in der Berechnung als " + computation + " f\x81r " + braces +
                     " angesetzt: nachgewiesen wird der Knoten ohne sie");
}
const std::string kNotInTheK = No_Plate_Line("K-/N-Knoten (Tabelle 7.18)", "keine Strebe");

}  // namespace

// The share a brace carries beyond the other's, computed alone as a T
// joint, keeps the other brace beside it for the plate: braces 140 × 140 ×
// 8 and 100 × 100 × 6, N = -150 kN and +400 kN, the chord +1000 kN (in
// tension: k_n = 1), a plate 500 mm long.  The narrow brace carries 250
// kN beyond the wide one's 150 kN (equal angles):
//   its rest as a T joint, Table 7.17 beside the wide brace: l_p,min =
//   100/sin 45° + (190·(190 - 100))^½ + 60 + 140/sin 45° = 141.42 +
//   130.77 + 60.00 + 197.99 = 530.18 mm > 500 mm: the plate counts for
//   neither brace (nor for the pair: Table 7.18 asks 1.5·(197.99 + 60 +
//   141.42) = 599.12 mm); on the bare face (Table 7.10, β = 0.5):
//   355·8²/(0.5·sin 45°)·(2·0.5/sin 45° + 4·0.5^½) = 272.640 kN;
//   the balanced shares ±150 kN as a K joint (Table 7.10, β = (2·140 +
//   2·100)/(4·200) = 0.6): 8.9·12.5^½·355·8²/sin 45°·0.6 = 8.9·5·355·64·
//   0.6 = 606.624 kN;
//   U = 150/606.624 + 250/272.640 = 0.247270 + 0.916960 = 1.164230, not
//   ensured.
// Beside a brace like itself the plate would have sufficed, 141.42 +
// 130.77 + 60 + 141.42 = 473.61 mm, and the brace in tension on the plate
// of its own width (Table 7.17: β_p = 100/190) 355·16²/((1 - 0.526316)·
// sin 45°)·(2·0.526316/sin 45° + 4·0.473684^½) = 1150.874 kN: U = 0.247270
// + 250/1150.874 = 0.464496.
TEST_F(ChordPlateUnequalBraces, ABraceComputedAloneKeepsItsPartnerForThePlate) {
  const BraceOf wide = {140, 8, {-150e3}}, narrow = {100, 6, {400e3}};
  for (const bool wide_first : {true, false}) {
    SCOPED_TRACE(wide_first ? "wide brace 1" : "wide brace 2");
    Fresh_Start();
    Start_Joint(wide_first, wide, narrow, 1, 1000e3, 500);
    const std::string p = Detailed_Proof();
    const std::string n = wide_first ? "2" : "1", w = wide_first ? "1" : "2";
    EXPECT_TRUE(Has_Lines(p, "l" + Sub("p,min") + " = h" + Sub(n) + "/sin \xB0" + Sub(n) + " + (b" + Sub("p") + kDot +
                                 "(b" + Sub("p") + "-b" + Sub(n) + "))\xCE/1/2\xCEr + g + h" + Sub(w) + "/sin \xB0" +
                                 Sub(w) + " = 141.42 + 130.77 + 60.00 + 197.99 = 530.18 mm, mittig unter beiden "
                                 "Streben\nl" + Sub("p") + " = 500.0 mm < 530.2 mm  " + kAdvice + "\n"))
        << p;
    EXPECT_EQ(Count(p, No_Plate_Line("T-/Y-Knoten (Tabelle 7.17)", "Strebe " + n + " nicht")), 1) << p;
    EXPECT_EQ(Count(p, kNotInTheK), 1) << p;
    const int k = wide_first ? 1 : 0;
    EXPECT_NEAR(Value(0, RESULT_U_BRACE_TOTAL + k), 150 / 606.624 + 250 / 272.640, 2e-6);
    EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 1.164230, 2e-6);
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// The plate counts for the wide brace's rest as a T joint but not for the
// balanced shares as a K joint, and the K joint's line says for which
// computation it is left out: the same joint with N = -400 kN on the wide
// brace and +150 kN on the narrow one.  The wide brace's rest, -250 kN:
//   Table 7.17 beside the narrow brace: l_p,min = 197.99 + (190·50)^½ +
//   60 + 141.42 = 197.99 + 97.47 + 60.00 + 141.42 = 496.88 mm <= 500 mm,
//   b_p,min = 200 - 2·8 = 184 mm, t_p,min = max(8, 2·8) = 16 mm, β_p =
//   140/190 = 0.737 <= 0.85: it counts; in compression the plate takes
//   the face's place (Table 7.11, t0 = 16 mm, b0 = 200 mm, β = η = 0.7,
//   k_n = 1): 355·16²/(0.3·sin 45°)·(2·0.7/sin 45° + 4·0.3^½) =
//   428 412.4·4.170790 = 1786.818 kN;
//   the balanced shares ±150 kN: Table 7.18 asks 599.12 mm, the bare K
//   joint 606.624 kN as above.
//   U = 150/606.624 + 250/1786.818 = 0.247270 + 0.139914 = 0.387184
//   (on the bare face 250/446.704 = 0.559654: 0.806924).
TEST_F(ChordPlateUnequalBraces, TheKSharesLineSaysForWhichComputationThePlateIsLeftOut) {
  const BraceOf wide = {140, 8, {-400e3}}, narrow = {100, 6, {150e3}};
  for (const bool wide_first : {true, false}) {
    SCOPED_TRACE(wide_first ? "wide brace 1" : "wide brace 2");
    Fresh_Start();
    Start_Joint(wide_first, wide, narrow, 1, 1000e3, 500);
    const std::string p = Detailed_Proof();
    EXPECT_EQ(Count(p, kNotInTheK), 1) << p;
    EXPECT_FALSE(Has(p, "T-/Y-Knoten (Tabelle 7.17) f\x81r")) << p;
    EXPECT_TRUE(Has_Lines(p, "\xCE" "BGurtlamelle\xCEr  \x88  Tabelle 7.11 mit t" + Sub("0") + " = t" + Sub("p") +
                                 " = 16.0 mm, b" + Sub("0") + " = 200.0 mm, f" + Sub("y0") + " = min(f" + Sub("y0") +
                                 ", f" + Sub("yp") + ") = 355.0 N/mm\xFD, k" + Sub("n") + " = 1\n"))
        << p;
    const int k = wide_first ? 0 : 1;
    EXPECT_NEAR(Value(0, RESULT_U_BRACE_TOTAL + k), 150 / 606.624 + 250 / 1786.818, 2e-6);
    EXPECT_NEAR(Value(0, RESULT_U_BRACE_TOTAL + 1 - k), 150 / 606.624, 2e-6);
    EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 0.387184, 2e-6);
    EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
  }
}

// A plate narrower than the wider brace lies under neither: braces 100 ×
// 100 × 6 and 200 × 200 × 8 under a plate 16 × 190 × 850, which meets
// every minimum of Table 7.18 (l_p >= 1.5·(141.42 + 60 + 282.84) = 726.40
// mm, b_p >= 184 mm, t_p >= max(8, 2·6, 2·8) = 16 mm) and, for the narrow
// brace, of Table 7.17 (141.42 + (190·90)^½ + 60 + 282.84 = 615.03 mm):
// the wide brace cannot stand on it, both stand on the chord's face
// (e = (100/(2·sin 45°) + 200/(2·sin 45°) + 60)·sin² 45° - 100 = 36.07
// mm, 20.07 mm on the plate), and the plate counts for no brace in any
// computation.  The chord without force.
//   Combination 1, the narrow brace -300 kN, the wide one +300 kN: the
//   bare K joint (Table 7.12; β = (2·100 + 2·200)/800 = 0.75, b/b0 = 1 of
//   the wide brace leaves Table 7.10; k_n = 1): chord face 8.9·5·355·64·
//   0.75 = 758.280 kN, U = 0.395632 for each brace; the narrow brace's
//   failure, b_eff = 10/25·(355·8)/(355·6)·100 = 53.333 mm: 355·6·(200 -
//   24 + 100 + 53.333) = 701.480 kN, U = 0.427667, which governs.  On
//   the plate Table 7.18 would have counted it for both (t0 = 16 mm).
//   Combination 2, both pushing with 300 kN, two T joints on the bare
//   face: the narrow brace (Table 7.11, β = η = 0.5) 272.640 kN, U =
//   1.100352; the wide one's side walls (β = 1: λ = 3.46·(25 - 2)·(1/sin
//   45°)^½/(π·(210000/355)^½) = 1.238557, curve c, χ = 0.415784, f_b =
//   147.603 N/mm², k_n = 1): 147.603·8/sin 45°·(2·200/sin 45° + 80) =
//   1078.257 kN, U = 0.278227.  On the plate the narrow brace would have
//   had 4·272.640 = 1090.560 kN, U = 0.275.
TEST_F(ChordPlateUnequalBraces, APlateNarrowerThanTheWiderBraceCarriesNeither) {
  const BraceOf narrow = {100, 6, {-300e3, -300e3}}, wide = {200, 8, {300e3, -300e3}};
  for (const bool narrow_first : {true, false}) {
    SCOPED_TRACE(narrow_first ? "narrow brace 1" : "narrow brace 2");
    Fresh_Start();
    Start_Joint(narrow_first, narrow, wide, 2, 0, 850);
    const std::string p = Detailed_Proof();
    EXPECT_FALSE(Braces_Stand_On_Chord_Plate(&joint_.geometry));
    const std::string w = narrow_first ? "2" : "1";
    EXPECT_TRUE(Has_Lines(p, "Gurtlamelle liegt nicht unter den Streben: b" + Sub("p") + " = 190.0 mm < b" + Sub(w) +
                                 " = 200.0 mm  \x88  die Streben stehen auf der Gurtfl\x84" "che\n"
                                 "K-/N-Knoten: Knotenexzentrizit\x84t e = 36.07 mm\n"))
        << p;
    EXPECT_EQ(Count(p, kNotInTheK), 1) << p;
    EXPECT_EQ(Count(p, No_Plate_Line("T-/Y-Knoten (Tabelle 7.17)", "keine Strebe")), 1) << p;
    EXPECT_FALSE(Has(p, "mit Lamellen")) << p;
    const int n = narrow_first ? 0 : 1;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(Value(0, RESULT_U_CHORD_FACE + k), 300 / 758.28, 2e-6) << k;
    EXPECT_NEAR(Value(0, RESULT_U_TOTAL), 300 / 701.48, 2e-6);
    EXPECT_NEAR(Value(1, RESULT_U_CHORD_FACE + n), 300 / 272.64, 2e-6);
    EXPECT_NEAR(Value(1, RESULT_U_SIDE_WALL + 1 - n), 300 / 1078.2568, 2e-6);
    EXPECT_NEAR(Value(1, RESULT_U_TOTAL), 300 / 272.64, 2e-6);
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
  }
}

}  // namespace chord_plate_unequal_braces_test
