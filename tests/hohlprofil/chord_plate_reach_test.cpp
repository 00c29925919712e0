// A chord plate counts for a brace only where it reaches past both the
// brace's toes as far as EN 1993-1-8 Table 7.17 asks of a plate centred on
// the brace: l_p >= h_i/sin θi + (b_p·(b_p - b_i))^½ reaches half the
// root past each toe.  Plates under two braces lie centred under the pair
// and its gap: for either brace they must be longer by the gap and the
// other footprint.  A brace of a K joint verified alone stands where the
// pair stands; plates that count for no brace leave the bare joint, with
// the bare chord's table and values.  Each table asks its own minima: the
// thickness of Table 7.18 of both braces, β_p <= 0.85 of T joints only.
//
// Chord RHS 250 × 250 × 10 of S355 (sharp corners, A0 = 250² - 230² =
// 9600 mm²), braces RHS of S355, γM5 = 1, the eccentricity moments left
// out, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chord_plate_reach_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ChordPlateReach : public ProofTest {
 protected:
  // A K joint on the chord of braces b1 × b1 × t1 and b2 × b2 × t2 at
  // θ1 and θ2 with the gap g; one combination.
  void Start_K_Joint(double b1, double t1, double theta1, double b2, double t2, double theta2, double gap) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(250, 250, 10, GRADE_S355)), 1);
    Brace(0, Computed(Box(b1, b1, t1, GRADE_S355)), theta1);
    Brace(1, Computed(Box(b2, b2, t2, GRADE_S355)), theta2);
    joint_.geometry.gap = gap;
  }
  // The same joint of braces a and b at θ, brace a first as given or
  // brace b first (the braces exchanged).
  void Start_K_Joint_In_Order(bool a_first, double ba, double ta, double bb, double tb, double theta, double gap) {
    if (a_first)
      Start_K_Joint(ba, ta, theta, bb, tb, theta, gap);
    else
      Start_K_Joint(bb, tb, theta, ba, ta, theta, gap);
  }
  // A chord plate t × b × l, side plates t × l, of S355.
  void Chord_Plate(double t, double b, double l) {
    joint_.geometry.chordPlate = 1;
    Set_Plate(&joint_.geometry.chordPlateData, t, b, l);
  }
  void Side_Plates(double t, double l) {
    joint_.geometry.sidePlates = 1;
    Set_Plate(&joint_.geometry.sidePlateData, t, 0, l);
  }
  static void Set_Plate(PlateRecord* p, double t, double b, double l) {
    Init_Plate_Record(p);
    p->material = Steel(GRADE_S355);
    p->t = t, p->b = b, p->l = l;
  }
  void Fresh_Start() {
    TearDown();
    SetUp();
  }
  const double* Row() const { return joint_.results[0].value; }
};

const std::string kAdvice = kPurpleOn + "\xCEH!!" + kColourOff;
const std::string kNoChordPlate =
    Advice_Line("Die Gurtlamelle wird in der Berechnung als T-/Y-Knoten (Tabelle 7.17) f\x81r keine Strebe "
                "angesetzt: nachgewiesen wird der Knoten ohne sie");
const std::string kTable710T = "\xCEHTragf\x84higkeit (Tabelle 7.10, T-/Y-Knoten)\n";
const std::string kTable717 = "\xCEHTragf\x84higkeit (Tabelle 7.17, T-/Y-Knoten mit Lamellen)\n";

// l_p,min of brace n beside brace m with the numbers as printed: "h_n/sin
// θn + (b_p·(b_p-b_n))^½ + g + h_m/sin θm = <numbers> = <sum> mm".
std::string Pair_Length(int n, int m, const std::string& numbers) {
  const std::string N = std::to_string(n), M = std::to_string(m);
  return "l" + Sub("p,min") + " = h" + Sub(N) + "/sin \xB0" + Sub(N) + " + (b" + Sub("p") + kDot + "(b" + Sub("p") +
         "-b" + Sub(N) + "))\xCE/1/2\xCEr + g + h" + Sub(M) + "/sin \xB0" + Sub(M) + " = " + numbers +
         " mm, mittig unter beiden Streben\n";
}

}  // namespace

// Braces 150 × 150 × 8 at 60° with a gap of 30 mm, both pushing with
// 600 kN (the chord without force), verified as T joints; a chord plate
// 16 × 230 of S355 (b_p,min = 250 - 2·10 = 230 mm, t_p,min = max(10, 2·8)
// = 16 mm, β_p = 150/230 = 0.652).  Each footprint h/sin θ = 150/0.866025
// = 173.2051 mm, both with the gap 2·173.2051 + 30 = 376.4102 mm.
// Table 7.17 asks (b_p·(b_p - b_i))^½ = (230·80)^½ = 135.6466 mm more,
// half past each toe: under the pair the plate must be 376.4102 + 135.6466
// = 512.0568 mm long for either brace.
//   376.41 mm (exactly the footprints with the gap): the braces stand on
//   the plate, but it ends at each brace's outer toe: it counts for
//   neither, and the bare joint is proved by the square chord's Table 7.10
//   (b0/t0 = 25 >= 10, b_i/b0 = 0.6 <= 0.85; k_n = 1, the chord's stress
//   between the braces 300 kN/9600 mm² = 31.25 N/mm² only):
//     N_i,Rd = 355·10²/((1 - 0.6)·sin 60°)·(2·0.6/sin 60° + 4·0.4^½) =
//     102 479.7·3.915463 = 401.26 kN, U = 600/401.26 = 1.495.
//   512.047 mm and 512.05 mm, 0.010 and 0.007 mm short, count for neither
//   (judged as the numbers are, with no slack in the plate's favour);
//   512.056761 mm, the minimum as the data file keeps it, and 512.06 mm
//   count for both: on the plate t0 = 16 mm, the chord's b0 = 250 mm in
//   compression and k_n = 1 (Table 7.11):
//     N_i,Rd = 355·16²/((1 - 0.6)·sin 60°)·(2·0.6/sin 60° + 4·0.4^½) =
//     1027.21 kN, U = 600/1027.21 = 0.584.
TEST_F(ChordPlateReach, AChordPlateCountsForABraceOnlyWhereItReachesPastBothItsToes) {
  const struct {
    double l;
    bool counted;
    std::string length_line;
  } cases[] = {
      {376.41, false, "l" + Sub("p") + " = 376.41 mm < 512.1 mm  " + kAdvice + "\n"},
      {512.047, false, "l" + Sub("p") + " = 512.047 mm < 512.1 mm  " + kAdvice + "\n"},
      {512.05, false, "l" + Sub("p") + " = 512.05 mm < 512.1 mm  " + kAdvice + "\n"},
      {512.056761, true, "l" + Sub("p") + " = 512.057 mm \xF2 512.057 mm\n"},
      {512.06, true, "l" + Sub("p") + " = 512.060 mm > 512.057 mm\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    Fresh_Start();
    Start_K_Joint(150, 8, 60, 150, 8, 60, 30);
    Loads(0, 0, -600e3, -600e3);
    Chord_Plate(16, 230, c.l);
    const std::string p = Detailed_Proof();
    // The plate lies under the braces in every case: they stand on it.
    EXPECT_FALSE(Has(p, "liegt nicht unter")) << p;
    for (int n = 1; n <= 2; ++n)
      EXPECT_TRUE(Has_Lines(p, Pair_Length(n, 3 - n, "173.205 + 135.647 + 30.00 + 173.205 = 512.06") + c.length_line))
          << n << p;
    EXPECT_EQ(Has_Lines(p, kNoChordPlate + "\xCEHG\x81ltigkeitsbereich (Tabelle 7.8, T-/Y-Knoten)\n"), !c.counted)
        << p;
    EXPECT_EQ(Has(p, kTable710T), !c.counted) << p;
    EXPECT_EQ(Has(p, kTable717), c.counted) << p;
    const std::string NRd = c.counted ? "1027.21" : "401.26";
    const double U = c.counted ? 600 / 1027.2137 : 600 / 401.2553;
    EXPECT_TRUE(Has(p, Brace1_Utilisation("600.00", NRd) + (c.counted ? " = 0.584  <  1" : " = 1.495  >  1"))) << p;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + k], U, 2e-6) << k;
    EXPECT_NEAR(Row()[RESULT_U_TOTAL], U, 2e-6);
    EXPECT_EQ(Has(p, "Nachweis erbracht"), c.counted) << p;
  }
}

// Braces of different widths ask different lengths of one plate: brace
// 150 × 150 × 8 and brace 100 × 100 × 8 at 60° with a gap of 60 mm, both
// pushing with 300 kN, under a chord plate 16 × 230 × 500 (footprints
// 173.2051 and 100/0.866025 = 115.4701 mm):
//   the wide brace:   173.2051 + (230·80)^½ + 60 + 115.4701 = 173.2051 +
//                     135.6466 + 60 + 115.4701 = 484.32 mm <= 500: counts;
//   the narrow brace: 115.4701 + (230·130)^½ + 60 + 173.2051 = 115.4701 +
//                     172.9162 + 60 + 173.2051 = 521.59 mm > 500: not (about
//                     the brace alone it asked 288.39 mm only).
// β_p = 150/230 and 100/230; the chord's stress between the braces
// 150 kN/9600 mm² leaves k_n = 1.
//   wide brace on the plate (Table 7.11, β = η = 0.6): 1027.21 kN, U =
//   300/1027.21 = 0.292;
//   narrow brace on the bare face (β = η = 0.4): 355·10²/(0.6·sin 60°)·
//   (2·0.4/sin 60° + 4·0.6^½) = 68 319.8·4.022147 = 274.7922 kN, U =
//   300/274.79 = 1.092 (on the plate 703.47 kN, 0.426, would pass).
// Entered in either order, the same.
TEST_F(ChordPlateReach, BracesOfDifferentWidthsAskDifferentLengthsOfOnePlate) {
  for (const bool wide_first : {true, false}) {
    SCOPED_TRACE(wide_first);
    Fresh_Start();
    Start_K_Joint_In_Order(wide_first, 150, 8, 100, 8, 60, 60);
    Loads(0, 0, -300e3, -300e3);
    Chord_Plate(16, 230, 500);
    const std::string p = Detailed_Proof();
    const int wide = wide_first ? 1 : 2, narrow = 3 - wide;
    EXPECT_TRUE(Has_Lines(p, Pair_Length(wide, narrow, "173.205 + 135.647 + 60.00 + 115.470 = 484.32") + "l" +
                                 Sub("p") + " = 500.0 mm > 484.3 mm\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, Pair_Length(narrow, wide, "115.470 + 172.916 + 60.00 + 173.205 = 521.59") + "l" +
                                 Sub("p") + " = 500.0 mm < 521.6 mm  " + kAdvice + "\n"))
        << p;
    EXPECT_TRUE(Has(p, kTable717)) << p;
    EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + wide - 1], 300 / 1027.2137, 2e-6);
    EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + narrow - 1], 300 / 274.7922, 2e-6);
    EXPECT_NEAR(Row()[RESULT_U_TOTAL], 300 / 274.7922, 2e-6);
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  }
}

// The braces stand on the plate only where it is as wide as the widest of
// them: braces 150 and 100 wide at 60° with a gap of 60 mm under a chord
// plate 16 mm thick and 800 mm long.  The braces' axes meet (d + g)·sin²
// 60°/sin 120° below their face, d = (150 + 100)/(2·sin 60°) = 144.3376
// mm: 204.3376·0.866025 = 176.9615 mm; on the chord's face 125 mm above
// its axis e = 51.96 mm, on the plate 141 mm above it e = 35.96 mm.
//   120 mm wide: on the face, whichever brace is the wide one;
//   149.98 mm and 149.995 mm (0.02 and 0.005 mm short of 150): on the face,
//   the width judged as the numbers are; 149.9999 mm (on 150 within the
//   data file's precision) and 150 mm: on the plate.
TEST_F(ChordPlateReach, ThePlateIsJudgedByTheWidestBrace) {
  const struct {
    double b;
    const char* e;
    const char* width;  // the plate's line of its width, null: none
  } cases[] = {
      {120, "51.96", "120.0 mm"},      {149.98, "51.96", "149.98 mm"}, {149.995, "51.96", "149.995 mm"},
      {149.9999, "35.96", nullptr}, {150, "35.96", nullptr},
  };
  for (const auto& c : cases)
    for (const bool wide_first : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.b << (wide_first ? ", wide brace 1" : ", wide brace 2"));
      Fresh_Start();
      Start_K_Joint_In_Order(wide_first, 150, 8, 100, 8, 60, 60);
      Loads(0, 0, -300e3, 300e3);
      Chord_Plate(16, c.b, 800);
      const std::string p = Detailed_Proof();
      EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = " + std::string(c.e) + " mm\n")) << p;
      EXPECT_EQ(Braces_Stand_On_Chord_Plate(&joint_.geometry), c.width == nullptr);
      if (c.width) {
        const std::string n = wide_first ? "1" : "2";
        EXPECT_TRUE(Has_Lines(p, "Gurtlamelle liegt nicht unter den Streben: b" + Sub("p") + " = " + c.width +
                                     " < b" + Sub(n) + " = 150.0 mm  \x88  die Streben stehen auf der Gurtfl\x84" "che\n"))
            << p;
      } else {
        EXPECT_FALSE(Has(p, "liegt nicht unter")) << p;
      }
    }
}

// A brace of a K joint verified alone, the share that the other brace
// does not balance as a T joint, stands where the pair stands and asks of
// a chord plate the pair's length of Table 7.17: braces 150 × 150 × 8 at
// 45° with a gap of 60 mm, N1 = +500 kN, N2 = -1000 kN, the chord in
// tension (+1000 kN at both ends: k_n = 1), a chord plate 16 × 230 × l.
// Footprints 150/sin 45° = 212.1320 mm; the pair takes 2·212.1320 + 60 =
// 484.26 mm; of the plate the brace alone asks 212.1320 + (230·80)^½ +
// 60 + 212.1320 = 212.1320 + 135.6466 + 60 + 212.1320 = 619.91 mm (about
// itself alone 212.1320 + 135.6466 = 347.78 mm only), t_p,min = max(10,
// 2·8) = 16 mm, β_p = 150/230 = 0.652.  Brace 2 carries 500 kN beyond
// brace 1's share (equal angles).
//   T joint of brace 2 with -500 kN on the bare face (Table 7.10, β =
//   0.6): 355·10²/(0.4·sin 45°)·(2·0.6/sin 45° + 4·0.4^½) = 125 511.5·
//   4.226878 = 530.52 kN, U2,T = 500/530.52 = 0.942469; on the plate
//   (Table 7.11, t0 = 16 mm) 530.5217·16²/10² = 1358.14 kN, U2,T =
//   500/1358.14 = 0.368152;
//   K joint of the balanced shares ±500 kN (Table 7.18 asks 1.5·(2·212.132
//   + 60) = 726.40 mm: no l counts it; Table 7.10: 8.9·12.5^½·355·10²/sin
//   45°·0.6 = 8.9·5·35 500·0.6 = 947.85 kN): U2,K = 500/947.85 = 0.527510.
//   450 mm, short of the pair: the braces stand on the chord's face (brace
//   2 alone, 212.13 mm and the 347.78 mm, it would cover); U2 = 0.527510 +
//   0.942469 = 1.469978, not ensured;
//   500 mm: the braces stand on it, but it is short of 619.91 mm: the bare
//   joint, U2 = 1.469978 (about brace 2 alone it had counted: 0.896);
//   620 mm: it counts, U2 = 0.527510 + 0.368152 = 0.895662, ensured.
// The braces' numbers in the lines are theirs, entered in either order.
TEST_F(ChordPlateReach, ABraceVerifiedAloneStandsWhereThePairStands) {
  const std::string off = "Gurtlamelle liegt nicht unter den Streben: l" + Sub("p") + " = 450.0 mm < h" + Sub("1") +
                          "/sin \xB0" + Sub("1") + " + g + h" + Sub("2") + "/sin \xB0" + Sub("2") +
                          " = 212.13 + 60.00 + 212.13 = 484.26 mm  " + kAdvice + "\n";
  const struct {
    double l;
    bool counted;
    std::string off_line, length_line;
  } cases[] = {
      {450, false, off, "l" + Sub("p") + " = 450.0 mm < 619.9 mm  " + kAdvice + "\n"},
      {500, false, "", "l" + Sub("p") + " = 500.0 mm < 619.9 mm  " + kAdvice + "\n"},
      {620, true, "", "l" + Sub("p") + " = 620.0 mm > 619.9 mm\n"},
  };
  for (const auto& c : cases)
    for (const bool pushing_second : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.l << (pushing_second ? ", brace 2 pushing" : ", brace 1 pushing"));
      Fresh_Start();
      Start_K_Joint(150, 8, 45, 150, 8, 45, 60);
      if (pushing_second)
        Loads(0, 1000e3, 500e3, -1000e3);
      else
        Loads(0, 1000e3, -1000e3, 500e3);
      Chord_Plate(16, 230, c.l);
      const std::string p = Detailed_Proof();
      const int pushing = pushing_second ? 2 : 1;
      const std::string N = std::to_string(pushing);
      // The plate's lines of the brace computed alone, as a T joint.
      EXPECT_TRUE(Has_Lines(p, "\xCE_Strebe " + N + "\xCEr\nGurtlamelle:\nMindestma\xE1" "e: l" + Sub("p,min") +
                                   " = 619.9 mm,  b" + Sub("p,min") + " = 230.0 mm,  t" + Sub("p,min") + " = 16.0 mm\n" +
                                   c.off_line +
                                   Pair_Length(pushing, 3 - pushing, "212.13 + 135.65 + 60.00 + 212.13 = 619.91") +
                                   c.length_line))
          << p;
      EXPECT_EQ(Has(p, "liegt nicht unter"), !c.off_line.empty()) << p;
      EXPECT_EQ(Has(p, " = 530.52 kN\n"), !c.counted) << p;
      EXPECT_EQ(Has(p, " = 1358.14 kN\n"), c.counted) << p;
      const double U = 500 / 947.85 + (c.counted ? 500 / 1358.1354 : 500 / 530.52165);
      EXPECT_NEAR(Row()[RESULT_U_BRACE_TOTAL + pushing - 1], U, 2e-6);
      EXPECT_NEAR(Row()[RESULT_U_TOTAL], c.counted ? 0.895662 : 1.469978, 2e-6);
      EXPECT_EQ(Has(p, kCapacityFailed), !c.counted) << p;
      EXPECT_EQ(Has(p, "Nachweis erbracht"), c.counted) << p;
    }
}

// Braces standing parallel (at 90° and 90°, their axes never meet) stand
// on the plate where it lies under both and their gap as entered, 60 mm,
// and the plate counts for either where it reaches past its toes; the
// plate's lines judge it as the joint does.  Braces 150 × 150 × 8 pushing
// with 400 kN, a chord plate 16 × 230; the pair covers 150 + 60 + 150 =
// 360 mm, Table 7.17 asks 150 + (230·80)^½ + 60 + 150 = 150 + 135.6466 +
// 60 + 150 = 495.6466 mm of either brace.
//   340 mm and 359.98 mm (0.02 short) do not lie under the pair: the
//   braces stand on the chord's face; 360 mm and 495.63 mm (0.017 short)
//   lie under it but are too short: the plate counts for neither brace;
//   the bare joint (Table 7.10): 355·10²/0.4·(2·0.6 + 4·0.4^½) = 88 750·
//   3.729822 = 331.02 kN, U = 400/331.02 = 1.208;
//   495.65 mm and 800 mm: it counts, t0 = 16 mm: 355·16²/0.4·3.729822 =
//   847.42 kN, U = 0.472.
TEST_F(ChordPlateReach, ParallelBracesStandOnThePlateOnlyWhereItLiesUnderBoth) {
  const struct {
    double l;
    bool counted;
    const char* off;  // the plate's length as the line of the plate off the braces shows it, null: on them
    const char* length;  // l_p against the 495.65 mm of Table 7.17
  } cases[] = {
      {340, false, "340.0", "340.0 mm < 495.6 mm"},       {359.98, false, "359.98", "359.98 mm < 495.6 mm"},
      {360, false, nullptr, "360.0 mm < 495.6 mm"},       {495.63, false, nullptr, "495.63 mm < 495.65 mm"},
      {495.65, true, nullptr, "495.65 mm > 495.6 mm"}, {800, true, nullptr, "800.0 mm > 495.6 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    Fresh_Start();
    Start_K_Joint(150, 8, 90, 150, 8, 90, 60);
    Loads(0, 0, -400e3, -400e3);
    Chord_Plate(16, 230, c.l);
    const std::string p = Detailed_Proof();
    EXPECT_EQ(Braces_Stand_On_Chord_Plate(&joint_.geometry), c.off == nullptr);
    EXPECT_EQ(Has(p, "liegt nicht unter"), c.off != nullptr) << p;
    if (c.off) {
      EXPECT_TRUE(Has_Lines(p, "Gurtlamelle liegt nicht unter den Streben: l" + Sub("p") + " = " + c.off + " mm < h" +
                                   Sub("1") + "/sin \xB0" + Sub("1") + " + g + h" + Sub("2") + "/sin \xB0" + Sub("2") +
                                   " = 150.00 + 60.00 + 150.00 = 360.00 mm  \x88  die Streben stehen auf der Gurtfl\x84"
                                   "che\n"))
          << p;
    }
    for (int n = 1; n <= 2; ++n)
      EXPECT_TRUE(Has_Lines(p, Pair_Length(n, 3 - n, "150.00 + 135.65 + 60.00 + 150.00 = 495.65") + "l" + Sub("p") +
                                   " = " + c.length + (c.counted ? "\n" : "  " + kAdvice + "\n")))
          << n << p;
    const double U = c.counted ? 400 / 847.4156 : 400 / 331.0217;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + k], U, 2e-6) << k;
    EXPECT_EQ(Has(p, kTable717), c.counted) << p;
    EXPECT_EQ(Has(p, "Nachweis erbracht"), c.counted) << p;
  }
}

// Side plates under two braces lie centred under the pair too: Table
// 7.17's l_p >= 1.5·h_i/sin θi reaches a quarter of the footprint past
// each toe only where they are longer by the gap and the other footprint.
// Braces 220 × 220 × 10 at 45° with a gap of 30 mm, both pulling with 2000
// kN (the chord +1500 kN at both ends, in tension everywhere: k_n = 1, f_b
// = f_y0), side plates 20 mm thick (t_p,min = 2·10 mm); footprints
// 220/sin 45° = 311.1270 mm:
//   l_p,min = 1.5·311.1270 + 30 + 311.1270 = 807.8175 mm (about the brace
//   alone 466.69 mm).
// β = η = 220/250 = 0.88, between 0.85 and 1 (Table 7.11; Table 7.10 asks
// β <= 0.85):
//   face at β = 0.85: 355·10²/(0.15·sin 45°)·(2·0.88/sin 45° + 4·0.15^½)
//   = 334 697.2·4.038209 = 1351.58 kN;
//   side walls of 10 mm: 355·10/sin 45°·(2·220/sin 45° + 10·10) =
//   5020.46·722.254 = 3626.05 kN; of 10 + 20 = 30 mm: 355·30/sin 45°·
//   (622.254 + 300) = 13890.41 kN;
//   N_i,Rd = 1351.58 + (3626.05 - 1351.58)·0.03/0.15 = 1806.47 kN on the
//   bare walls, 1351.58 + (13890.41 - 1351.58)·0.2 = 3859.34 kN on the
//   thickened ones;
//   brace failure b_eff = 10/25·220 = 88 mm: 355·10·(440 - 40 + 176) =
//   2044.80 kN; punching (0.88 < 1 - 1/12.5 = 0.92) b_e,p = 88 mm:
//   355·10/(3^½·sin 45°)·(622.254 + 176) = 2313.79 kN.
//   500 mm and 807.80 mm long (0.018 short): they count for neither
//   brace, the bare joint: U = 2000/1806.47 = 1.107, not ensured (about
//   the brace alone they would have counted: U = 2000/2044.80 = 0.978);
//   807.82 mm and 810 mm long: they count, U = max(2000/3859.34, 2000/
//   2044.80, 2000/2313.79) = 0.978.
TEST_F(ChordPlateReach, SidePlatesUnderTwoBracesReachPastEachBracesToes) {
  const struct {
    double l;
    double U;
    std::string length_line;
  } cases[] = {{500, 2000 / 1806.4710, "l" + Sub("p") + " = 500.0 mm < 807.8 mm  " + kAdvice + "\n"},
               {807.80, 2000 / 1806.4710, "l" + Sub("p") + " = 807.80 mm < 807.82 mm  " + kAdvice + "\n"},
               {807.82, 2000 / 2044.8, "l" + Sub("p") + " = 807.82 mm > 807.8 mm\n"},
               {810, 2000 / 2044.8, "l" + Sub("p") + " = 810.0 mm > 807.8 mm\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    Fresh_Start();
    Start_K_Joint(220, 10, 45, 220, 10, 45, 30);
    Loads(0, 1500e3, 2000e3, 2000e3);
    Side_Plates(20, c.l);
    const std::string p = Detailed_Proof();
    for (int n = 1; n <= 2; ++n) {
      const std::string N = std::to_string(n), M = std::to_string(3 - n);
      EXPECT_TRUE(Has_Lines(p, "l" + Sub("p,min") + " = 1.5" + kDot + "h" + Sub(N) + "/sin \xB0" + Sub(N) + " + g + h" +
                                   Sub(M) + "/sin \xB0" + Sub(M) + " = 1.5" + kDot +
                                   "311.127 + 30.00 + 311.127 = 807.82 mm, mittig unter beiden Streben\n" +
                                   c.length_line))
          << n << p;
    }
    EXPECT_EQ(Has(p, "Seitenlamellen erf\x81llen die Mindestma\xE1" "e nicht"), c.U > 1) << p;
    EXPECT_NEAR(Row()[RESULT_U_TOTAL], c.U, 2e-6);
    EXPECT_EQ(Has(p, "Nachweis erbracht"), c.U < 1) << p;
  }
}

// Under overlapping braces the plates reach past a brace's toes by the
// rest of the pair, the other footprint less the overlap: braces 150 ×
// 150 × 8 at 45° overlapping by 60 mm (g = -60 mm, λ_ov = 60/212.132 =
// 28 %), both pushing with 300 kN (T joints, Table 7.17), footprints
// 150/sin 45° = 212.1320 mm:
//   a chord plate 16 × 230 × 520: 212.1320 + (230·80)^½ + (-60) + 212.1320
//   = 212.1320 + 135.6466 - 60 + 212.1320 = 499.9107 mm;
//   side plates 20 × 520: 1.5·212.1320 - 60 + 212.1320 = 318.1981 - 60 +
//   212.1320 = 470.3301 mm (of the footprints printed with two decimals,
//   1.5·212.13 - 60 + 212.13 = 470.325 lies on the rounding tie: they
//   print with three).
// The negative gap stands in brackets.
TEST_F(ChordPlateReach, UnderOverlappingBracesThePlatesReachPastTheRestOfThePair) {
  for (const bool chord_plate : {true, false}) {
    SCOPED_TRACE(chord_plate ? "chord plate" : "side plates");
    Fresh_Start();
    Start_K_Joint(150, 8, 45, 150, 8, 45, -60);
    Loads(0, 0, -300e3, -300e3);
    if (chord_plate)
      Chord_Plate(16, 230, 520);
    else
      Side_Plates(20, 520);
    const std::string p = Detailed_Proof();
    for (int n = 1; n <= 2; ++n) {
      const std::string N = std::to_string(n), M = std::to_string(3 - n);
      const std::string lines =
          chord_plate ? Pair_Length(n, 3 - n, "212.13 + 135.65 + (-60.00) + 212.13 = 499.91") + "l" + Sub("p") +
                            " = 520.0 mm > 499.9 mm\n"
                      : "l" + Sub("p,min") + " = 1.5" + kDot + "h" + Sub(N) + "/sin \xB0" + Sub(N) + " + g + h" +
                            Sub(M) + "/sin \xB0" + Sub(M) + " = 1.5" + kDot +
                            "212.132 + (-60.00) + 212.132 = 470.33 mm, mittig unter beiden Streben\n" + "l" + Sub("p") +
                            " = 520.0 mm > 470.3 mm\n";
      EXPECT_TRUE(Has_Lines(p, lines)) << n << p;
    }
  }
}

// Of braces that overlap beyond the other brace's far toe the plates reach
// past the part beyond, |g + h_j/sin θj|: brace 1 200 × 200 × 8 at 45°
// (footprint 200/sin 45° = 282.8427 mm), brace 2 100 × 100 × 8 at 90°
// (100 mm), g = -120 mm; a chord plate 230 mm wide, side plates:
//   brace 1, chord plate: 282.8427 + (230·30)^½ + |-120 + 100| = 282.8427
//   + 83.0662 + 20 = 385.9089 mm; side plates: 1.5·282.8427 + 20 =
//   444.2641 mm;
//   brace 2, chord plate: 100 + (230·130)^½ + (-120 + 282.8427) = 100 +
//   172.9162 + 162.8427 = 435.7589 mm; side plates: 1.5·100 + 162.8427 =
//   312.8427 mm.
// No joint the data check lets through overlaps so far (it refuses q >
// h_j/sin θj of either brace): the rule is asked of the plates' minima
// themselves.
TEST_F(ChordPlateReach, BracesOverlappingBeyondTheOtherBracesToeAskThePartBeyond) {
  Start_K_Joint(200, 8, 45, 100, 8, 90, -120);
  Chord_Plate(16, 230, 1000);
  Side_Plates(20, 1000);
  const JointGeometryRecord* g = &joint_.geometry;
  const std::string chord_root = " + (b" + Sub("p") + kDot + "(b" + Sub("p") + "-b";
  const struct {
    int i;
    bool chord_plate;
    double l;
    std::string text;
  } cases[] = {
      {0, true, 385.9089,
       "h" + Sub("1") + "/sin \xB0" + Sub("1") + chord_root + Sub("1") + "))\xCE/1/2\xCEr + |g + h" + Sub("2") +
           "/sin \xB0" + Sub("2") + "| = 282.84 + 83.07 + |(-120.00) + 100.00| = 385.91 mm"},
      {1, true, 435.7589,
       "h" + Sub("2") + "/sin \xB0" + Sub("2") + chord_root + Sub("2") + "))\xCE/1/2\xCEr + g + h" + Sub("1") +
           "/sin \xB0" + Sub("1") + " = 100.00 + 172.92 + (-120.00) + 282.84 = 435.76 mm"},
      {0, false, 444.2641,
       "1.5" + kDot + "h" + Sub("1") + "/sin \xB0" + Sub("1") + " + |g + h" + Sub("2") + "/sin \xB0" + Sub("2") +
           "| = 1.5" + kDot + "282.84 + |(-120.00) + 100.00| = 444.26 mm"},
      {1, false, 312.8427,
       "1.5" + kDot + "h" + Sub("2") + "/sin \xB0" + Sub("2") + " + g + h" + Sub("1") + "/sin \xB0" + Sub("1") +
           " = 1.5" + kDot + "100.00 + (-120.00) + 282.84 = 312.84 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "brace " << c.i + 1 << (c.chord_plate ? ", chord plate" : ", side plates"));
    const PlateMinima m = c.chord_plate ? Get_Chord_Plate_Minima(g, c.i, PLATE_TABLE_717)
                                        : Get_Side_Plate_Minima(g, c.i, PLATE_TABLE_717);
    EXPECT_NEAR(m.l, c.l, 1e-4);
    char text[320];
    ASSERT_TRUE(Format_Pair_Plate_Length(g, c.i, c.chord_plate, text, sizeof text));
    EXPECT_EQ(std::string(text), c.text);
  }
}

// Table 7.18 asks of the chord plate under a K joint twice the wall of
// both braces: braces 150 × 150 × 6 and 150 × 150 × 8 at 45° with a gap
// of 60 mm, N1 = -400 kN, N2 = +400 kN (balanced; the chord +1000 kN: k_n
// = 1), a chord plate t × 230 × 800 (l_p,min = 1.5·(2·212.132 + 60) =
// 726.40 mm, b_p,min = 230 mm): t_p,min = max(10, 2·6, 2·8) = 16 mm for
// each brace (of brace 1 alone 12 mm).
//   14 mm and 15.99 mm: it counts for neither, the bare joint (Table 7.10,
//   β = 0.6, γ = 12.5): 8.9·12.5^½·355·10²/sin 45°·0.6 = 947.85 kN, U =
//   400/947.85 = 0.422;
//   16 mm: it counts for both (Table 7.12 on the plate, t0 = 16 mm, γ =
//   250/(2·16) = 7.8125): 8.9·7.8125^½·355·16²/sin 45°·0.6 = 1918.31 kN,
//   the chord face's U = 400/1918.31 = 0.209.
// The braces exchanged (the thick one first, the same forces), the same:
// the chord face's resistance takes neither brace's wall.
TEST_F(ChordPlateReach, TheThicknessOfAKJointsPlateIsAskedOfBothBraces) {
  const struct {
    double t;
    bool counted;
    const char* line;
  } cases[] = {{14, false, "14.0 mm < 16.0 mm"}, {15.99, false, "15.99 mm < 16.0 mm"}, {16, true, "16.0 mm \xF2 16.0 mm"}};
  for (const auto& c : cases)
    for (const bool thin_first : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.t << (thin_first ? ", thin brace 1" : ", thin brace 2"));
      Fresh_Start();
      Start_K_Joint_In_Order(thin_first, 150, 6, 150, 8, 45, 60);
      Loads(0, 1000e3, -400e3, 400e3);
      Chord_Plate(c.t, 230, 800);
      const std::string p = Detailed_Proof();
      EXPECT_EQ(Count_Lines(p, "Mindestma\xE1" "e: l" + Sub("p,min") + " = 726.4 mm,  b" + Sub("p,min") +
                                   " = 230.0 mm,  t" + Sub("p,min") + " = 16.0 mm\n"),
                2)
          << p;
      EXPECT_EQ(Count_Lines(p, "t" + Sub("p") + " = " + c.line + (c.counted ? "\n" : "  " + kAdvice + "\n")), 2) << p;
      EXPECT_EQ(Has(p, "\xCEHTragf\x84higkeit (Tabelle 7.10, K-/N-Knoten)\n"), !c.counted) << p;
      EXPECT_EQ(Has(p, "\xCEHTragf\x84higkeit (Tabelle 7.18, K-/N-Knoten mit Lamellen)\n"), c.counted) << p;
      const double U = c.counted ? 400 / 1918.3135 : 400 / 947.85;
      for (int k = 0; k < 2; ++k) EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + k], U, 2e-6) << k;
    }
}

// β_p = b_i/b_p <= 0.85 is asked of a plate under a T, Y or X joint only
// (Table 7.17), not under a K joint (Table 7.18).  Braces 200 × 200 × 8 at
// 45° with a gap of 40 mm, a chord plate 16 × b_p × 950 (Table 7.18 asks
// 1.5·(2·282.843 + 40) = 908.53 mm, Table 7.17 of either brace 282.843 +
// (230·30)^½ + 40 + 282.843 = 688.75 mm at b_p = 230, 696.81 mm at 235.29),
// the chord +1000 kN (k_n = 1), β = 0.8:
//   K joint, N1 = -800 kN, N2 = +800 kN, b_p = 230 (β_p = 200/230 =
//   0.870): the plate counts, the chord face on it (t0 = 16 mm, γ =
//   7.8125): 8.9·7.8125^½·355·16²/sin 45°·0.8 = 2557.75 kN, U =
//   800/2557.75 = 0.313 (the bare joint's Table 7.10: 8.9·5·35 500·0.8 =
//   1263.80 kN);
//   both pushing with 800 kN, T joints: at b_p = 230 mm β_p = 0.870 and at
//   235.29 mm 200/235.29 = 0.850015 lie above 0.85: the plate counts for
//   neither, the bare joint's Table 7.10: 355·10²/(0.2·sin 45°)·(2·0.8/
//   sin 45° + 4·0.2^½) = 251 022.6·4.051596 = 1017.04 kN, U = 800/1017.04
//   = 0.787; at b_p = 235.294118 mm (200/0.85 with the data file's six
//   decimals) β_p = 0.85 on its limit: it counts, Table 7.11 on the plate
//   355·16²/(0.2·sin 45°)·4.051596 = 2603.63 kN, U = 800/2603.63 = 0.307.
TEST_F(ChordPlateReach, BetaOfThePlateIsAskedOfTJointsOnly) {
  const struct {
    bool k_joint;
    double b_p;
    const char* beta_p;  // the line's value and relation, null: none
    bool counted;
  } cases[] = {
      {true, 230, nullptr, true},
      {false, 230, "0.870 > 0.85", false},
      {false, 235.29, "0.85001 > 0.85", false},
      {false, 235.294118, "0.850 \xF3 0.85", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.k_joint ? "K joint, " : "T joints, ") << c.b_p);
    Fresh_Start();
    Start_K_Joint(200, 8, 45, 200, 8, 45, 40);
    Loads(0, 1000e3, -800e3, c.k_joint ? 800e3 : -800e3);
    Chord_Plate(16, c.b_p, 950);
    const std::string p = Detailed_Proof();
    EXPECT_EQ(Has(p, "Beiwert \xBB" + Sub("p")), c.beta_p != nullptr) << p;
    if (c.beta_p) {
      EXPECT_TRUE(Has_Lines(p, "Beiwert \xBB" + Sub("p") + " = b" + Sub("1") + "/b" + Sub("p") + " = " + c.beta_p +
                                   (c.counted ? "\n" : "  " + kAdvice + "\n")))
          << p;
    }
    EXPECT_EQ(Has(p, "\xCEHTragf\x84higkeit (Tabelle 7.18, K-/N-Knoten mit Lamellen)\n"), c.k_joint) << p;
    EXPECT_EQ(Has(p, kTable717), !c.k_joint && c.counted) << p;
    EXPECT_EQ(Has(p, kTable710T), !c.k_joint && !c.counted) << p;
    const double U = c.k_joint ? 800 / 2557.7514 : c.counted ? 800 / 2603.6312 : 800 / 1017.0434;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(Row()[RESULT_U_CHORD_FACE + k], U, 2e-6) << k;
  }
}

// The gap section counts a plate only where the joint counts it for both
// braces: braces 150 × 150 × 6 and 150 × 150 × 8 at 45° with a gap of 60
// mm, both pushing with 400 kN (T joints, Table 7.17), the chord -500 kN,
// a chord plate 14 × 230 × 800 (long enough for either brace: 212.132 +
// 135.647 + 60 + 212.132 = 619.91 mm): t_p,min = max(10, 2·6) = 12 mm
// under the thin brace, max(10, 2·8) = 16 mm under the thick one.  The
// joint counts it for the thin brace alone; the gap section for neither.
// Entered in either order, the same.
TEST_F(ChordPlateReach, TheGapSectionAsksThePlateMinimaOfBothBraces) {
  for (const bool thin_first : {true, false}) {
    SCOPED_TRACE(thin_first);
    Fresh_Start();
    Start_K_Joint_In_Order(thin_first, 150, 6, 150, 8, 45, 60);
    joint_.checkSections = 1;
    Loads(0, -500e3, -400e3, -400e3);
    Chord_Plate(14, 230, 800);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(p, "t" + Sub("p") + " = 14.0 mm > 12.0 mm\n")) << p;
    EXPECT_TRUE(Has_Lines(p, "t" + Sub("p") + " = 14.0 mm < 16.0 mm  " + kAdvice + "\n")) << p;
    EXPECT_TRUE(Has(p, kTable717)) << p;
    // The line names the minimum the plate misses, and under which brace.
    EXPECT_TRUE(Has_Lines(p, "Die Gurtlamelle wird im Spalt nicht angesetzt: sie erf\x81llt die Mindestma\xE1" "e "
                             "nach Tabelle 7.17 nicht f\x81r beide Streben: Strebe " + std::string(thin_first ? "2" : "1") +
                             ": t" + Sub("p") + " = 14.0 mm < 16.0 mm\n"))
        << p;
    EXPECT_FALSE(Has(p, " Gurt mit Gurtlamelle")) << p;
  }
}

// A K joint with a wide gap is verified as T joints as well, and its gap
// section holds the plates to both tables, by the joint's width ratio
// also where the joint is not checked.  Chord RHS 400 (in the plane) ×
// 200 × 10, braces 80 × 80 × 5 at 45° with a gap of 286.86 mm (their axes
// meet (113.137 + 286.86)·0.5 = 199.998 mm below the face: e = 0),
// N1 = -300 kN, N2 = +300 kN, the chord -500 kN; β = (4·80)/(4·200) =
// 0.4, g/b0 = 286.86/200 = 1.434 > 1.5·(1 - 0.4) = 0.9 and g > 5 + 5:
// wide (with β taken 0 it were not: 1.434 < 1.5).  Side plates 8 × 800:
// Table 7.18's l_p >= 1.5·(113.137 + 286.86 + 113.137) = 769.70 mm is
// met, Table 7.17's t_p >= 2·5 = 10 mm is not (its l_p >= 1.5·113.137 +
// |286.86 + 113.137| = 569.70 mm is): the gap leaves them out, with the
// joint checked or not, and says which minimum of which table they miss.
TEST_F(ChordPlateReach, TheWideGapRuleTakesTheJointsWidthRatioWithTheJointCheckOff) {
  for (const int checked : {0, 1}) {
    SCOPED_TRACE(checked);
    Fresh_Start();
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(400, 200, 10, GRADE_S355)), 1);
    Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 286.86);
    joint_.checkJoint = checked;
    joint_.checkSections = 1;
    Loads(0, -500e3, -300e3, 300e3);
    Side_Plates(8, 800);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(p, "Die Seitenlamellen werden im Spalt nicht angesetzt: sie erf\x81llen die Mindestma\xE1"
                             "e nach den Tabellen 7.17 und 7.18 nicht f\x81r beide Streben: Tab. 7.17: t" + Sub("p") +
                             " = 8.0 mm < 10.0 mm\n"))
        << p;
    EXPECT_FALSE(Has(p, " Gurt mit Seitenlamellen")) << p;
  }
}

}  // namespace chord_plate_reach_test
