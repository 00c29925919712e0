// The braces of a rectangular chord stand on its chord plate only where
// the plate lies under them: as long as the footprints of both braces
// with the gap between them (of one brace its footprint) and as wide as
// the widest brace.  Elsewhere they stand on the chord's face: the
// eccentricity is measured from it, the plate counts nowhere, the data
// check says so in one line, and the welds, the drawings and the scene
// place the braces there.  A plate under the braces that misses a minimum
// of its table still carries them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/member_welds.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace braces_on_chord_plate_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BracesOnChordPlate : public ProofTest {
 protected:
  // The K joint of a hot-finished RHS 200 × 200 × 8 of S355 (EN 10210,
  // outer corner radius 12, inner 8 mm), braces RHS 180 × 180 × 8 of S355
  // at 45° with a gap of 20 mm, both pushing with 900 kN, the chord at
  // -1000 kN on both ends, the eccentricity moment on; a chord plate t × b
  // × l of S355 where l > 0.
  void Start_Pushing_Braces(double t, double b, double l) {
    ProfileRecord chord = Box(200, 200, 8, GRADE_S355);
    chord.rolled = 1, chord.r = 12, chord.r2 = 8, chord.hot_finished = 1;
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(chord), 1);
    Two_Braces(Computed(Box(180, 180, 8, GRADE_S355)), 45, 20);
    joint_.noEccentricityMoment = 0;
    Loads(0, -1000e3, -900e3, -900e3);
    if (l > 0) Plate(t, b, l);
  }
  void Plate(double t, double b, double l) {
    JointGeometryRecord& g = joint_.geometry;
    g.chordPlate = 1;
    Init_Plate_Record(&g.chordPlateData);
    g.chordPlateData.material = Steel(GRADE_S355);
    g.chordPlateData.t = t, g.chordPlateData.b = b, g.chordPlateData.l = l;
  }
  // The RHS K joint of the examples: chord 200 × 150 × 8, braces 80 × 80
  // × 5 at 45°, S355, the eccentricity avoided (the data check derives
  // the gap), a chord plate 12 × 150 × l.
  void Start_Centred_K_Joint(double l) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 0);
    joint_.geometry.avoidEccentricity = 1;
    Plate(12, 150, l);
    Loads(0, 100e3, -300e3, 300e3);
  }
  void Fresh_Start() {
    TearDown();
    SetUp();
  }
};

const std::string kAdvice = kPurpleOn + "\xCEH!!" + kColourOff;
const std::string kFace = "  \x88  die Streben stehen auf der Gurtfl\x84" "che\n";

}  // namespace

// The K joint's braces push together: each is verified as a T joint by
// EN 1993-1-8 Table 7.11 (Table 7.17 for the plate), its chord side wall
// governing (β = η = 180/200 = 0.9, interpolated between 0.85 and 1).
// The chord: A0 = 6075.33 mm², I0 = 3709.07 cm⁴ (corners and all, as the
// plated gap section's test works them out), W0 = I0/100 = 370.907 cm³.
// The braces' axes meet (d + g)·sin²45°/sin 90° below their face, d =
// 2·180/(2·sin 45°) = 254.558 mm: (254.558 + 20)·0.5 = 137.279 mm.
//   On the chord's face, 100 mm above its axis: e = 37.279 mm.  The gap
//   next to brace 1: N = -1000 - 900·cos 45° = -1636.40 kN, M = e·N1·cos
//   45° = 0.037279·(-900)·0.707107 = -23.724 kNm; σ0,Ed = 1636396/6075.33
//   + 23.724e6/370907 = 269.351 + 63.963 = 333.314 N/mm², n = 0.938913.
//   Side wall (β = 1): λ = 3.46·(200/8 - 2)·(1/sin 45°)^½/(π·(210000/
//   355)^½) = 94.6371/76.4092 = 1.238557, hot-finished: curve a, φ =
//   0.5·(1 + 0.21·1.038557 + 1.534023) = 1.376061, χ = 1/(1.376061 +
//   (1.893543 - 1.534023)^½) = 0.506160, f_b = 179.687 N/mm²; k_n =
//   1.3 - 0.4·0.938913 = 0.924435: N_100 = 0.924435·179.687·8/0.707107·
//   (2·180/0.707107 + 80) = 1107.13 kN.
//   Face (β = 0.85, η = 0.9): k_n = 1.3 - 0.4·0.938913/0.85 = 0.858158:
//   N_85 = 0.858158·355·8²/(0.15·0.707107)·(2·0.9/0.707107 + 4·0.15^½)
//   = 183823.3·4.094777 = 752.71 kN.
//   N1,Rd = 752.71 + (1107.13 - 752.71)·(0.9 - 0.85)/0.15 = 870.85 kN,
//   U = 900/870.85 = 1.033 (brace failure 1340.48 kN, punching 1514.48 kN
//   less): the capacity is not ensured.
// A plate 16 × 184 × 100 is shorter than the footprints with their gap,
// 254.56 + 20.00 + 254.56 = 529.12 mm, one 16 × 100 × 850 narrower than
// the braces: the braces stand on the chord's face, as without a plate.
TEST_F(BracesOnChordPlate, APlateNotUnderTheBracesLeavesThemOnTheChordFace) {
  const struct {
    const char* what;
    double t, b, l;
    const char* line;  // the data check's, null without a plate
  } cases[] = {
      {"no plate", 0, 0, 0, nullptr},
      {"a plate shorter than the footprints", 16, 184, 100,
       "Gurtlamelle liegt nicht unter den Streben: l\xCE\\p\xCEr = 100.0 mm < h\xCE\\1\xCEr/sin \xB0\xCE\\1\xCEr + g + "
       "h\xCE\\2\xCEr/sin \xB0\xCE\\2\xCEr = 254.56 + 20.00 + 254.56 = 529.12 mm"},
      {"a plate narrower than the braces", 16, 100, 850,
       "Gurtlamelle liegt nicht unter den Streben: b\xCE\\p\xCEr = 100.0 mm < b\xCE\\1\xCEr = 180.0 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh_Start();
    Start_Pushing_Braces(c.t, c.b, c.l);
    const std::string p = Detailed_Proof();
    if (c.line) {
      EXPECT_TRUE(Has_Lines(p, c.line + kFace + "K-/N-Knoten: Knotenexzentrizit\x84t e = 37.28 mm\n")) << p;
      // Under each brace the plate's lines say it too, as an advice.
      EXPECT_TRUE(Has_Lines(p, c.line + std::string("  ") + kAdvice + "\n")) << p;
      EXPECT_FALSE(Has(p, "\xCE" "BGurtlamelle")) << p;
    } else {
      EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 37.28 mm\n")) << p;
    }
    EXPECT_TRUE(Has(p, " = 269.351+63.963 = 333.314 N/mm\xFD  (Spalt neben Strebe 1: N = -1636.40 kN, M = -23.72 kNm)"))
        << p;
    EXPECT_TRUE(Has(p, ") / \xC0\xCE\\M5\xCEr = 1107.13 kN\n")) << p;
    EXPECT_TRUE(Has(p, ") / \xC0\xCE\\M5\xCEr = 752.71 kN\n")) << p;
    EXPECT_TRUE(Has(p, "...N\xCE\\1,Rd,100\xCEr = 870.85 kN\n")) << p;
    EXPECT_TRUE(Has(p, Brace1_Utilisation("900.00", "870.85") + " = 1.033  >  1")) << p;
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 900 / 870.853, 2e-5) << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// A plate 16 × 184 × 850 lies under both braces (529.12 mm long, 180 mm
// wide), though β_p = 180/184 = 0.978 > 0.85 leaves it out of the joint's
// check: the braces stand on it, 116 mm above the chord's axis.
//   e = 137.279 - 116 = 21.279 mm, M = 0.021279·(-900)·0.707107 =
//   -13.542 kNm, σ0,Ed = 269.351 + 13.542e6/370907 = 269.351 + 36.511 =
//   305.862, n = 0.861582; k_n = 0.955367 (β = 1) and 0.894550 (0.85):
//   N_100 = 1107.13·0.955367/0.924435 = 1144.18 kN, N_85 =
//   752.71·0.894550/0.858158 = 784.63 kN, N1,Rd = 784.63 + (1144.18 -
//   784.63)/3 = 904.48 kN, U = 900/904.48 = 0.995.
TEST_F(BracesOnChordPlate, APlateUnderTheBracesCarriesThemWhereItMissesAMinimum) {
  Start_Pushing_Braces(16, 184, 850);
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 21.28 mm\n")) << p;
  EXPECT_FALSE(Has(p, "liegt nicht unter")) << p;
  EXPECT_TRUE(Has(p, " = 269.35+36.51 = 305.86 N/mm\xFD  (Spalt neben Strebe 1: N = -1636.40 kN, M = -13.54 kNm)"))
      << p;
  EXPECT_TRUE(Has(p, "...N\xCE\\1,Rd,100\xCEr = 904.48 kN\n")) << p;
  EXPECT_TRUE(Has(p, Brace1_Utilisation("900.00", "904.48") + " = 0.995  <  1")) << p;
  EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
}

// With the eccentricity avoided the gap follows from the face the braces
// stand on, and whether they stand on the plate from the gap on it: the
// braces' axes meet on the chord's axis where g = r·sin 90°/sin² 45° -
// 2·80/(2·sin 45°) = 2·r - 113.137 mm.  On the plate r = 100 + 12 = 112
// mm, g = 110.863 mm, and the footprints with it take 113.137 + 110.863 +
// 113.137 = 337.14 mm.  A plate of 340 mm lies under them (g = 110.86
// mm); one of 300 mm does not, and the braces stand on the chord's face,
// r = 100 mm: g = 86.86 mm.  Both gaps stand in the data check's block
// then, each named: the plate's line takes the one on the plate, g_p, the
// eccentricity's line says its gap is the one on the chord's face.
TEST_F(BracesOnChordPlate, TheGapOfCentredAxesFollowsTheFaceTheBracesStandOn) {
  const struct {
    double l;
    std::string lines;
    bool on_plate;
  } cases[] = {
      {340, "K-/N-Knoten: Knotenexzentrizit\x84t e = 0  \x88  Abstand g = 110.86 mm\n", true},
      {300,
       "Gurtlamelle liegt nicht unter den Streben: l\xCE\\p\xCEr = 300.0 mm < h\xCE\\1\xCEr/sin \xB0\xCE\\1\xCEr + "
       "g\xCE\\p\xCEr + h\xCE\\2\xCEr/sin \xB0\xCE\\2\xCEr = 113.14 + 110.86 + 113.14 = 337.14 mm,  g\xCE\\p\xCEr = "
       "Abstand der Streben auf der Gurtlamelle mit e = 0" + kFace +
           "K-/N-Knoten: Knotenexzentrizit\x84t e = 0  \x88  Abstand g = 86.86 mm auf der Gurtfl\x84" "che\n",
       false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    Fresh_Start();
    Start_Centred_K_Joint(c.l);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    EXPECT_EQ(Has(p, "liegt nicht unter"), !c.on_plate) << p;
    EXPECT_EQ(Has(p, "auf der Gurtfl\x84" "che"), !c.on_plate) << p;
    EXPECT_EQ(Braces_Stand_On_Chord_Plate(&joint_.geometry), c.on_plate);
  }
}

// A brace on the plate is welded to the plate, one on the chord's face to
// the chord's wall: the plate's 16 mm or the chord's 8 mm are the other
// part of its weld.
TEST_F(BracesOnChordPlate, TheBracesWeldsJoinThemToTheFaceTheyStandOn) {
  const struct {
    double b, l;
    int part;
    double t;
  } cases[] = {{184, 850, WELDED_TO_PLATE, 16}, {184, 100, WELDED_TO_CHORD_WALL, 8}, {100, 850, WELDED_TO_CHORD_WALL, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l + c.b);
    Fresh_Start();
    Start_Pushing_Braces(16, c.b, c.l);
    for (int k = 0; k < 2; ++k) {
      PlateRecord part;
      EXPECT_EQ(Set_Joint_Weld_Part(&joint_, k, &part), c.part) << k;
      EXPECT_EQ(part.t, c.t) << k;
    }
  }
}

}  // namespace braces_on_chord_plate_test
