// The chord's cross section in the gap of a K joint where plates are
// welded on it: the gap section counts the plates the joint's check
// counts for both braces by the table it verifies them with, whether the
// joint is checked or not, and only those, saying which it leaves out;
// it checks the chord with them elastically (the chord's force at the
// bare chord's axis, each plate at its own width and each part against
// its own steel at its own fibres, the chord's walls classified at their
// own thickness, a plate of its own steel with its own ε), and takes the
// smaller utilisation of the bare chord and the plated section.
// γM0 = 1; boxes without corner radii where not said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace plated_gap_section_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of the check of the gap section beside brace 1 up to the
// next section's.
std::string Gap_Section(const std::string& p) {
  const size_t at = p.find("\xCE_Schnitt I-I im Spalt neben Strebe 1:\n");
  if (at == std::string::npos) return "";
  return p.substr(at, p.find("\xCE_Schnitt I-I im Spalt neben Strebe 2:\n", at) - at);
}

const std::string kOkEnd = "  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_cp;
const std::string kNotOkEnd = "  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"_cp;

// The line of the gap section's verdict.
std::string Gap_Verdict(const std::string& bare, const std::string& plated, const std::string& U, bool ok) {
  return " Schnitt I-I: U = min(U╬\\ohne Lamellen╬r, U╬\\mit Lamellen╬r) = min("_cp + bare + ", " + plated + ") = " +
         U + (ok ? kOkEnd : kNotOkEnd);
}

// A part's verdict: "Gurt:  σv = (σ²+3·τ²)^½ = (s²+3·t²)^½ = v N/mm²,
// U = σv·γM0/fy0 = v·1.00/f = U".
std::string Part_Verdict(const std::string& part, const std::string& fy_index, const std::string& sigma,
                         const std::string& tau, const std::string& sigma_v, const std::string& fy,
                         const std::string& U, bool ok) {
  return " " + part + ":  ╠╬\\v╬r = (╠²+3╬/.╬rÍ²)╬/1/2╬r = ("_cp + sigma + "²+3╬/.╬r"_cp + tau +
         "²)╬/1/2╬r = "_cp + sigma_v + " N/mm²,  U = ╠╬\\v╬r╬/.╬r└╬\\M0╬r/f╬\\"_cp + fy_index + "╬r = "_cp +
         sigma_v + "╬/.╬r1.00/"_cp + fy + " = " + U + (ok ? kOkEnd : kNotOkEnd);
}

class PlatedGapSection : public ProofTest {
 protected:
  // A K joint of braces RHS 150 × 150 × 8 at 45° with a gap of 40 mm on
  // the chord RHS 200 × 200 × t0 of the grade, its sections checked
  // plastically, its joint not (the plates' own checks are the joint's).
  // Table 7.18 asks plates over the gap of 1.5·(2·150/sin 45° + 40) =
  // 1.5·464.264 = 696.396 mm.
  void Chord_200_With_Gap_40(int grade, double t0 = 6.3) {
    Chord_With_Gap_40(Box(200, 200, t0, grade), Box(150, 150, 8, grade));
  }
  void Chord_With_Gap_40(ProfileRecord chord, ProfileRecord brace) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(chord), 1);
    Two_Braces(Computed(brace), 45, 40);
    joint_.checkJoint = 0;
    joint_.checkSections = 1;
    joint_.sectionMethod = 2;
  }
  static void Plate(PlateRecord* p, int grade, double t, double b, double l) {
    Init_Plate_Record(p);
    p->material = Steel(grade);
    p->t = t, p->b = b, p->l = l;
  }
  // Braces ∓F at 45° and N0,l at the left end, the right end in
  // equilibrium (N0,l - 2·F·cos 45°): the gap carries N = N0,l - F·cos 45°
  // and V_z = F·sin 45°.
  void Braces_Against(double N0l, double F) {
    Chord_Ends(0, N0l, N0l - 2 * F * std::sqrt(0.5));
    joint_.loads[0].N1 = -F, joint_.loads[0].N2 = F;
  }
  double Chord_U() const { return joint_.results[0].value[RESULT_U_CHORD_SECTION]; }
  // Each case of a table from the state a test starts with.
  void Fresh_Start() {
    TearDown();
    SetUp();
  }
};

// Side plates 10 mm thick where Table 7.17 asks 2·t_i = 12 mm of the
// braces of 6 mm (GapSectionPlates), alike for both braces.
const std::string kLeftOut717 =
    "Die Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die Mindestmaße nach Tabelle 7.17 nicht "
    "für beide Streben: t╬\\p╬r = 10.0 mm < 12.0 mm\n"_cp;

class GapSectionPlates : public PlatedGapSection {
 protected:
  // The K joint of an RHS 200 × 150 × 8 of S355 (sharp corners) and
  // braces RHS 100 × 100 × 6 of S355 at 45°, the eccentricity avoided:
  // g = 100·sin 90°/sin² 45° - 2·100/(2·sin 45°) = 200 - 141.421 = 58.58
  // mm.  Its sections checked plastically; the chord at -1760 kN on both
  // ends, the braces N1 and N2.  Side plates t × l of S355 where l > 0.
  void Start_Joint(double N1, double N2, double t, double l) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Box(100, 100, 6, GRADE_S355)), 45, 0);
    joint_.geometry.avoidEccentricity = 1;
    joint_.checkSections = 1;
    joint_.sectionMethod = 2;
    Loads(0, -1760e3, N1, N2);
    if (l > 0) {
      joint_.geometry.sidePlates = 1;
      Plate(&joint_.geometry.sidePlateData, GRADE_S355, t, 0, l);
    }
  }
};

}  // namespace

// Side plates 12 × 200 × 800 of S355 (Table 7.18 asks 696.4 mm) on the
// side walls of the chord RHS 200 × 200 × 6.3 of S355: N1 = -700, N2 =
// +700 kN, N0,l = -300 kN, M0 = 10 kNm at both ends.  The gap carries N =
// -300 - 494.975 = -794.975 kN, V_z = 494.975 kN, M_y = 10 kNm.
// The bare chord: A0 = 2·200·6.3 + 2·6.3·187.4 = 4881.24 mm², I0 =
// (200⁴ - 187.4⁴)/12 = 30 556 058 mm⁴; V_pl,z = 2440.62·355/√3 = 500.228
// kN, V/V_pl = 0.989, its utilisation (c/t 0.962, N 0.881, M 0.933).
// The plated section, the side plates 2·12·200 = 4800 mm² and
// 2·12·200³/12 = 16 000 000 mm⁴ beside the chord's own values:
//   A = 48.81 + 48.00 = 96.81 cm², I_y = 3055.61 + 1600.00 = 4655.61 cm⁴,
//   σ_N = -794 975/9681.24 = -82.115, W = I/100 = 465.56 cm³,
//   top σ = -82.115 - 10e6/465 561 = -103.594, bottom -60.636 N/mm²;
//   S across the webs at the centroid (flat walls): 200·6.3·96.85 +
//   2·6.3·93.7²/2 + 2·12·100²/2 = 122 031 + 55 312 + 120 000 = 297 343
//   mm³, τ = 494 975·297 343/(46 556 058·2·(6.3 + 12)) = 86.37 N/mm²;
//   a flange at its corner: S = 122 031 mm³, τ = 494 975·122 031/
//   (46 556 058·2·6.3) = 102.97 N/mm²;
//   chord (103.594² + 3·102.97²)^½ = 206.25 N/mm², U = 206.25/355 = 0.581;
//   side plates (103.594² + 3·86.374²)^½ = 181.97 N/mm², U = 0.513.
// The gap section takes the smaller: min(0.989, 0.581) = 0.581.
TEST_F(PlatedGapSection, SidePlatesThickenTheWallsOfTheGapSection) {
  Chord_200_With_Gap_40(GRADE_S355);
  JointGeometryRecord& g = joint_.geometry;
  g.sidePlates = 1;
  Plate(&g.sidePlateData, GRADE_S355, 12, 200, 800);
  Braces_Against(-300e3, 700e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 10e6;
  const std::string p = Detailed_Proof();
  const std::string gap = Gap_Section(p);
  EXPECT_TRUE(Has(gap, " Gurt ohne Lamellen:\n")) << gap;
  EXPECT_TRUE(Has(gap, "|V" + Sub("z,Ed") + "|/V" + Sub("pl,z,Rd") + " = 494.97/500.23 = 0.989  <  1")) << gap;
  EXPECT_TRUE(Has(gap, " Gurt mit Seitenlamellen 2 × 12.0 × 200.0 mm, elastisch, jedes Teil mit seiner "
                       "Streckgrenze:\n A = A╬\\0╬r + 2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r = 48.81 + 48.00 = 96.81 cm²\n"
                       " I╬\\y╬r = I╬\\0╬r + 2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r╬/3╬r/12 = 3055.61 + 1600.00 = 4655.61 "
                       "cm╬/4╬r\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " Gurt oben:  z = 100.00 mm,  W = I╬\\y╬r/|z| = 465.56 cm·,  ╠ = ╠╬\\N╬r - M╬\\y╬r/W = "
                       "-82.11 - 10.00/465.56 = -103.59 N/mm²\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " Stege mit Seitenlamellen in der Schwerachse:  Í = |V╬\\z,Ed╬r|╬/.╬rS/(I╬\\y╬r╬/.╬r2╬/.╬r"
                       "(t╬\\0╬r+t╬\\ps╬r)) = 494.97╬/.╬r297.34/(4655.61╬/.╬r36.60) = 86.37 N/mm²\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " Gurtflansch an der Ecke:  Í = |V╬\\z,Ed╬r|╬/.╬rS/(I╬\\y╬r╬/.╬r2╬/.╬rt╬\\0╬r) = "
                       "494.97╬/.╬r122.03/(4655.61╬/.╬r12.60) = 102.97 N/mm²\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, Part_Verdict("Gurt", "y0", "103.59", "102.97", "206.25", "355.0", "0.581", true))) << gap;
  EXPECT_TRUE(Has(gap, Part_Verdict("Seitenlamellen", "yps", "103.594", "86.374", "181.97", "355.0", "0.513", true)))
      << gap;
  EXPECT_TRUE(Has(gap, Gap_Verdict("0.989", "0.581", "0.581", true))) << gap;
  // The joint check off: the sections hold, and the proof says that the
  // joint itself was not proved.
  EXPECT_FALSE(Has(p, kCapacityFailed)) << p;
  EXPECT_TRUE(Has(p, kJointOff)) << p;
}

// A chord plate 16 × 190 × 800 of S235 on the face of the chord RHS 200 ×
// 200 × 6.3 of S235 under the braces: N1 = N2 = -230 kN push together,
// N0 = -1000 kN at both ends, chord end shears V0,l = 162.635 and V0,r =
// -162.635 kN that the braces take out in the gap, no moments: the gap
// carries N = -1000 - 162.635 = -1162.635 kN alone, at the bare chord's
// axis.  The ends: U = 1000/(4881.24·0.235 = 1147.09) = 0.87177.
// The plate counts with its own width and thickness:
//   A = 48.81 + 16·190 = 48.81 + 30.40 = 79.21 cm²,
//   Δz = 3040·(200 + 16)/(2·7921.24) = 41.448 mm above the chord's axis,
//   I_y = 3055.61 + 4881.24·41.448² + 190·16³/12 + 3040·(108 - 41.448)²
//       = 3055.61 + 838.57 + 6.49 + 1346.47 = 5247.12 cm⁴,
//   M_y = 0 + (-1162.635)·0.041448 = -48.19 kNm about the centroid,
//   σ_N = -1 162 635/7921.24 = -146.774 N/mm²,
//   the plate's top z = 100 + 16 - 41.448 = 74.552 mm: σ = -146.774 +
//   48.189e6·74.552/52 471 246 = -78.31 N/mm²; the chord's top z = 58.552:
//   -93.00; its bottom z = -141.448: σ = -146.774 - 48.189e6·141.448/
//   52 471 246 = -276.68 N/mm².
//   Chord U = 276.68/235 = 1.177, plate U = 93.00/235 = 0.396.
// The force below the plated section's centroid bends it towards the
// bottom: the plate makes that face worse, and the gap section is the
// bare chord's, 1 162 635/1 147 091 = 1.01355.
TEST_F(PlatedGapSection, TheChordPlateTakesTheChordsForceAtTheBareChordsAxis) {
  Chord_200_With_Gap_40(GRADE_S235);
  JointGeometryRecord& g = joint_.geometry;
  g.chordPlate = 1;
  Plate(&g.chordPlateData, GRADE_S235, 16, 190, 800);
  const double s = 230e3 * std::sqrt(0.5);
  Loads(0, -1000e3, -230e3, -230e3);
  joint_.loads[0].V0l = s, joint_.loads[0].V0r = -s;
  const std::string p = Detailed_Proof();
  const std::string gap = Gap_Section(p);
  EXPECT_TRUE(Has(gap, " Gurt mit Gurtlamelle 16.0 × 190.0 mm, elastisch, jedes Teil mit seiner Streckgrenze:\n"
                       " A = A╬\\0╬r + t╬\\pg╬r╬/.╬rb╬\\pg╬r = 48.81 + 30.40 = 79.21 cm²,  úz = t╬\\pg╬r╬/.╬rb╬\\pg╬r"
                       "╬/.╬r(h╬\\0╬r+t╬\\pg╬r)/(2╬/.╬rA) = 30.40╬/.╬r(200.0+16.0)/(2╬/.╬r79.21) = 41.45 mm\n"
                       " I╬\\y╬r = I╬\\0╬r + A╬\\0╬r╬/.╬rúz² + b╬\\pg╬r╬/.╬rt╬\\pg╬r╬/3╬r/12 + t╬\\pg╬r╬/.╬rb╬\\pg╬r"
                       "╬/.╬r(h╬\\0╬r/2+t╬\\pg╬r/2-úz)² = 3055.606 + 838.568 + 6.485 + 1346.465 = 5247.12 cm╬/4╬r\n"
                       " M╬\\y╬r = M╬\\y,Ed╬r + N╬\\Ed╬r╬/.╬rúz = 0.00 + (-1162.63)╬/.╬r0.04145 = -48.19 kNm\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " Gurtlamelle oben:  z = 74.55 mm,  W = I╬\\y╬r/|z| = 703.821 cm·,  ╠ = ╠╬\\N╬r - "
                       "M╬\\y╬r/W = -146.774 - (-48.189)/703.821 = -78.31 N/mm²\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " Gurt unten:  z = -141.45 mm,  W = I╬\\y╬r/|z| = 370.96 cm·,  ╠ = ╠╬\\N╬r + M╬\\y╬r/W = "
                       "-146.77 + (-48.19)/370.96 = -276.68 N/mm²\n"_cp))
      << gap;
  EXPECT_TRUE(Has(gap, Part_Verdict("Gurt", "y0", "276.68", "0.00", "276.68", "235.0", "1.177", false))) << gap;
  EXPECT_TRUE(Has(gap, Part_Verdict("Gurtlamelle", "ypg", "93.00", "0.00", "93.00", "235.0", "0.396", true))) << gap;
  EXPECT_TRUE(Has(gap, Gap_Verdict("1.014", "1.177", "1.014", false))) << gap;
  EXPECT_NEAR(Chord_U(), 1.01355, 0.00001) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// A plate counts in the gap where the joint counts it, whether the joint
// is checked or not: side plates of Table 7.18's length 1.5·(2·150/sin 45°
// + 40) = 696.396103 mm (judged as the numbers are: 0.006 mm short falls
// short, the length as the data file keeps it meets it), a chord plate of
// its width b0 - 2·t0 as well.  The braces ∓700 kN, N0,l = -300 kN, M0 = 20 kNm:
// the gap N = -794.975 kN, V_z = 494.975 kN, M_y = 20 kNm.  The bare
// chord RHS 200 × 200 × 6.3 there (EN 1993-1-1 6.2.8, 6.2.9.1):
//   ρ = (2·0.98950 - 1)² = 0.95844, A_red = 4881.24 - 0.95844·2440.62 =
//   2542.06 mm², N_pl,V = 902.43 kN, n = 794.975/902.43 = 0.88092;
//   W_pl = (200·200² - 187.4·187.4²)/4 = 354.69 cm³, its flanges'
//   2·200·6.3·96.85 = 244.06 cm³, W_V = 354.69 - 0.95844·110.62 = 248.66
//   cm³, M_pl,V = 88.27 kNm; a = (4881.24 - 2520)·(1 - ρ)/2542.06 =
//   0.0386, f_N = (1 - 0.88092)/(1 - 0.0193) = 0.12142: M = 10.72 kNm,
//   U = 20/10.72 = 1.866.
TEST_F(PlatedGapSection, TheGapCountsOnlyThePlatesTheJointCounts) {
  struct Case {
    const char* what;
    double t0;
    bool side;  // else a chord plate
    double t, b, l;
    int checkJoint;
    bool counted;
    const char* joint_line;  // what the joint says of the plates, or null
  };
  const Case cases[] = {
      {"side plates exactly as long as the gap, joint not checked", 6.3, true, 12, 200, 40, 0, false, nullptr},
      {"side plates of 500 mm", 6.3, true, 12, 200, 500, 1, false,
       "Die Seitenlamellen erfüllen die Mindestmaße nicht (l╬\\p╬r = 500.0 mm < 696.4 mm): sie werden nicht "
       "angesetzt"_cp},
      {"side plates 0.016 mm short", 6.3, true, 12, 200, 696.38, 1, false, "sie werden nicht angesetzt"},
      {"side plates 0.006 mm short", 6.3, true, 12, 200, 696.39, 1, false, "sie werden nicht angesetzt"},
      {"side plates of the minimum as the file keeps it", 6.3, true, 12, 200, 696.396103, 1, true,
       "Seitenlamellen  ê  Tabelle 7.12 mit "_cp},
      {"side plates of 800 mm, joint not checked", 6.3, true, 12, 200, 800, 0, true, nullptr},
      // b_p,min = 200 - 2·8 = 184 mm.
      {"a chord plate 30 × 100 on RHS 200 × 200 × 8", 8, false, 30, 100, 800, 1, false,
       "Die Gurtlamelle wird in der Berechnung als K-/N-Knoten (Tabelle 7.18) für keine Strebe angesetzt: "
       "nachgewiesen wird der Knoten ohne sie"_cp},
      {"a chord plate 30 × 100 on RHS 200 × 200 × 8, joint not checked", 8, false, 30, 100, 800, 0, false,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh_Start();
    Chord_200_With_Gap_40(GRADE_S355, c.t0);
    joint_.checkJoint = c.checkJoint;
    JointGeometryRecord& g = joint_.geometry;
    (c.side ? g.sidePlates : g.chordPlate) = 1;
    Plate(c.side ? &g.sidePlateData : &g.chordPlateData, GRADE_S355, c.t, c.b, c.l);
    Braces_Against(-300e3, 700e3);
    joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
    const std::string p = Detailed_Proof();
    const std::string gap = Gap_Section(p);
    ASSERT_NE(gap, "") << p;
    EXPECT_EQ(Has(gap, " Gurt mit "), c.counted) << gap;
    EXPECT_EQ(Has(gap, " Gurt ohne Lamellen:\n"), c.counted) << gap;
    if (c.joint_line) {
      EXPECT_TRUE(Has(p, c.joint_line)) << p;
    }
    if (c.t0 == 6.3 && !c.counted) {
      EXPECT_TRUE(Has(gap, "|M" + Sub("y,Ed") + "|/M" + Sub("pl,V,N,y,Rd") + " = 20.00/10.72 = 1.866  >  1")) << gap;
      EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    }
  }
}

// A plate of weaker steel, or of the chord's own, on the chord RHS 200 ×
// 200 × 6.3 of S355 where the bare chord passes: braces ∓600 kN, N0,l =
// -300 kN; the gap N = -300 - 424.264 = -724.264 kN, V_z = 424.264 kN.
// The bare chord: V/V_pl = 424.264/500.228 = 0.848, ρ = (2·0.84814 -
// 1)² = 0.48481, N_pl,V = (4881.24 - 0.48481·2440.62)·355 = 1312.79 kN,
// n = 0.552; its c/t against class 2, 29.746/(38·0.81362) = 0.962,
// governs: U = 0.962.
// The chord plate 16 × 190 (A, Δz, I_y as with S235 above):
//   M_y = -724.264·0.041448 = -30.019 kNm, σ_N = -91.433 N/mm²;
//   the chord's bottom σ = -91.433 - 30.019e6·141.448/52 471 246 =
//   -172.357, its top -57.935 N/mm² (the plate's bottom);
//   webs at the centroid: S = 200·6.3·(96.85 - 41.448) + 6.3·(93.7 -
//   41.448)² + 3040·(108 - 41.448) = 69 807 + 17 201 + 202 318 = 289 325
//   mm³, τ = 424 264·289 325/(52 471 246·12.6) = 185.665 N/mm²;
//   the plate at its welds: S = 202 318 mm³, τ = 424 264·202 318/
//   (52 471 246·32) = 51.12 N/mm²;
//   chord (172.357² + 3·185.665²)^½ = 364.86 N/mm², U = 364.86/355 =
//   1.028; plate (57.94² + 3·51.12²)^½ = 105.81 N/mm², U = 105.81/235 =
//   0.450 of S235, 105.81/355 = 0.298 of S355.
// The plated section does not pass, the bare chord does: the gap section
// takes min(0.962, 1.028) = 0.962, and the proof holds.
TEST_F(PlatedGapSection, EachPartIsHeldToItsOwnSteelAndNeverAboveTheBareChord) {
  const struct {
    int grade;
    const char *fy, *U;
  } cases[] = {{GRADE_S235, "235.0", "0.450"}, {GRADE_S355, "355.0", "0.298"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fy);
    Fresh_Start();
    Chord_200_With_Gap_40(GRADE_S355);
    JointGeometryRecord& g = joint_.geometry;
    g.chordPlate = 1;
    Plate(&g.chordPlateData, c.grade, 16, 190, 800);
    Braces_Against(-300e3, 600e3);
    const std::string p = Detailed_Proof();
    const std::string gap = Gap_Section(p);
    EXPECT_TRUE(Has(gap, Part_Verdict("Gurt", "y0", "172.357", "185.665", "364.86", "355.0", "1.028", false)))
        << gap;
    EXPECT_TRUE(Has(gap, Part_Verdict("Gurtlamelle", "ypg", "57.94", "51.12", "105.81", c.fy, c.U, true))) << gap;
    EXPECT_TRUE(Has(gap, Gap_Verdict("0.962", "1.028", "0.962", true))) << gap;
    EXPECT_NEAR(Chord_U(), 29.746 / (38 * std::sqrt(235.0 / 355)), 0.00001) << p;
    EXPECT_FALSE(Has(p, kCapacityFailed)) << p;
    EXPECT_TRUE(Has(p, kJointOff)) << p;
  }
}

// Each part of the plated section is held to its own steel at its own
// fibres, and a plate of another steel than the chord's names its own ε
// above its class lines, under the chord's head.  The chord RHS 200 ×
// 200 × 16 of S355 (sharp corners: A0 = 2·16·368 = 11776 mm², I0 =
// (200⁴ - 168⁴)/12 = 6695.05 cm⁴, W0 = 669.50 cm³), its sections checked
// elastically; the plates of S235, ε = (235/235)^½ = 1.00.
//   Side plates 12 × 200 × 800 under M0 = 60 kNm at both ends, no force
//   else: the bare chord σ = 60/669.50 = 89.62 N/mm², U = 89.62/355 =
//   0.252 (its flanges' c/t 168/16 = 10.5 against 42·0.81362·(355/
//   89.62)^½ = 68.01: 0.154).  With the plates A = 117.76 + 48.00 = 165.76
//   cm², I_y = 6695.05 + 1600.00 = 8295.05 cm⁴, W = 829.50 cm³, σ =
//   ∓60/829.50 = ∓72.33 N/mm² at both faces: the chord 72.33/355 = 0.204,
//   the side plates 72.33/235 = 0.308.  The gap section takes min(0.252,
//   0.308) = 0.252; held to the chord's 355 the plates' 0.204 would have
//   hidden the bare chord's 0.252.
//   A chord plate 16 × 190 × 800, braces ∓200 kN (the gap: N = -300 -
//   141.42 = -441.42 kN, V = 141.42 kN), M0 = +40 kNm at both ends:
//     A = 117.76 + 30.40 = 148.16 cm², Δz = 30.40·(200 + 16)/(2·148.16) =
//     22.160 mm, I_y = 6695.05 + 11776·22.160² + 190·16³/12 + 3040·(108 -
//     22.160)² = 6695.05 + 578.27 + 6.49 + 2240.03 = 9519.84 cm⁴;
//     M_y = 40 - 441.42·0.022160 = 30.218 kNm, σ_N = -441.42/148.16 =
//     -29.794 N/mm²; the plate's top, z = 116 - 22.160 = 93.840 mm: σ =
//     -29.794 - 30.218e6·93.840/95.1984e6 = -59.581; its bottom, the
//     chord's top (z = 77.840): -54.502; the chord's bottom (z =
//     -122.160): +8.98 N/mm²;
//     the plate at its welds S = 3040·(108 - 22.160) = 260954 mm³, τ =
//     141421·260954/(95.1984e6·2·16) = 12.114 N/mm²: its top fibre σv =
//     (59.581² + 3·12.114²)^½ = 63.17 N/mm², U = 63.17/235 = 0.269 (0.178
//     at 355);
//     the chord's webs at the centroid S = 200·16·69.840 + 16·61.840² +
//     260954 = 223489 + 61187 + 260954 = 545630 mm³, τ = 141421·545630/
//     (95.1984e6·32) = 25.330: its top face σv = (54.502² + 3·25.330²)^½
//     = 69.97 N/mm², U = 0.197;
//     the bare chord's compressed face σ = -441.42/117.76 - 40/669.50 =
//     -37.49 - 59.75 = -97.23 N/mm² (with its shear there the bare check
//     prints 0.288, above 0.274 at any rate): the gap takes the plated
//     section's 0.269, where the plate held to 355 would have left the
//     chord's 0.197.
TEST_F(PlatedGapSection, EachPartIsHeldToItsOwnSteelAtItsOwnFibresAndNamesItsOwnEpsilon) {
  const struct {
    const char* what;
    bool side;  // else a chord plate
    std::vector<std::string> parts;
  } cases[] = {
      {"side plates", true,
       {"max |╠╬\\x╬r| = 89.62 N/mm²"_cp,
        " Seitenlamellen (¥ = 1.00)\n   Q-Klasse 1 für ║ = 0.500,  c/t = 16.67 (beidseitig gestützt, Biegung) < "
        "72.00╬/.╬r¥ = 72.00\n"_cp,
        Part_Verdict("Gurt", "y0", "72.33", "0.00", "72.33", "355.0", "0.204", true),
        Part_Verdict("Seitenlamellen", "yps", "72.33", "0.00", "72.33", "235.0", "0.308", true),
        Gap_Verdict("0.252", "0.308", "0.252", true)}},
      {"a chord plate", false,
       {" Gurtlamelle oben:  z = 93.84 mm,  W = I╬\\y╬r/|z| = 1014.47 cm·,  ╠ = ╠╬\\N╬r - M╬\\y╬r/W = -29.79 - "
        "30.22/1014.47 = -59.58 N/mm²\n"_cp,
        " Gurtlamelle an den Nähten:  Í = |V╬\\z,Ed╬r|╬/.╬rS/(I╬\\y╬r╬/.╬r2╬/.╬rt╬\\pg╬r) = "
        "141.42╬/.╬r260.95/(9519.84╬/.╬r32.00) = 12.11 N/mm²\n"_cp,
        " Gurtlamelle (¥ = 1.00)\n   Q-Klasse 1 für ║ = 1.000,  c/t = 11.88 (beidseitig gestützt) < "
        "33.00╬/.╬r¥ = 33.00\n"_cp,
        Part_Verdict("Gurt", "y0", "54.502", "25.330", "69.97", "355.0", "0.197", true),
        Part_Verdict("Gurtlamelle", "ypg", "59.581", "12.114", "63.17", "235.0", "0.269", true),
        Gap_Verdict("0.288", "0.269", "0.269", true)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh_Start();
    Chord_200_With_Gap_40(GRADE_S355, 16);
    joint_.sectionMethod = 0;
    JointGeometryRecord& g = joint_.geometry;
    if (c.side) {
      g.sidePlates = 1;
      Plate(&g.sidePlateData, GRADE_S235, 12, 200, 800);
      joint_.loads[0].M0l = joint_.loads[0].M0r = 60e6;
    } else {
      g.chordPlate = 1;
      Plate(&g.chordPlateData, GRADE_S235, 16, 190, 800);
      Braces_Against(-300e3, 200e3);
      joint_.loads[0].M0l = joint_.loads[0].M0r = 40e6;
    }
    const std::string gap = Gap_Section(Detailed_Proof());
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(gap, part)) << gap;
  }
}

// A plate welded on a wall along its edges leaves the wall as thin as it
// is: side plates 12 × 300 × 800 on the webs of the chord RHS 300 × 150 ×
// 6.3 of S355 (300 deep in the joint's plane; braces RHS 120 × 120 × 6.3,
// Table 7.18 asks 1.5·(2·120/sin 45° + 40) = 569.1 mm), the gap under N
// alone.  The chord's webs keep c/t = 287.4/6.3 = 45.62 (as one wall of
// 18.3 mm they would have 15.70), its flanges 137.4/6.3 = 21.81, the
// plates 300/12 = 25.00, against class 3: 42·ε = 42·0.81362 = 34.172,
// raised by (f_y/σ_com)^½ (EN 1993-1-1 5.5.2(9)).
// A = 55.11 + 72.00 = 127.11 cm² (A0 = 2·150·6.3 + 2·6.3·287.4 = 5511.24).
//   N = -1000 kN: σ = 78.671 N/mm², limit 34.172·(355/78.671)^½ = 72.59,
//     webs 45.619/72.59 = 0.628 (flanges 0.300, plates 0.344, stresses
//     78.67/355 = 0.222); the bare chord, class 3 for the plastic check,
//     elastically: σ = 181.45, limit 34.172·(355/181.45)^½ = 47.80, c/t
//     45.619/47.80 = 0.954.
//   N = -1400 kN: σ = 110.139, limit 61.35, webs 0.744; the bare chord,
//     σ = 254.03, limit 40.40 < 45.62, is of class 4 and cannot be
//     verified: the plated section's 0.744 stands.
TEST_F(PlatedGapSection, TheChordsWallsKeepTheirOwnClass) {
  const struct {
    double N;
    const char *limit, *U_webs, *bare;
  } cases[] = {{-1000e3, "72.59", "0.628", "0.954"}, {-1400e3, "61.35", "0.744", "nicht ermittelbar"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.U_webs);
    Fresh_Start();
    Chord_With_Gap_40(Box(300, 150, 6.3, GRADE_S355), Box(120, 120, 6.3, GRADE_S355));
    JointGeometryRecord& g = joint_.geometry;
    g.sidePlates = 1;
    Plate(&g.sidePlateData, GRADE_S355, 12, 300, 800);
    Loads(0, c.N, 0, 0);
    const std::string p = Detailed_Proof();
    const std::string gap = Gap_Section(p);
    const size_t plated = gap.find(" Gurt mit Seitenlamellen 2 × 12.0 × 300.0 mm"_cp);
    ASSERT_NE(plated, std::string::npos) << gap;
    const std::string section = gap.substr(plated);
    EXPECT_TRUE(Has(section, " A = A╬\\0╬r + 2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r = 55.11 + 72.00 = 127.11 cm²\n"_cp)) << section;
    EXPECT_TRUE(Has(section, " Stege\n   Q-Klasse 4 nach Tab. 5.2 für ║ = 1.000,  c/t = 45.62 (beidseitig gestützt) > "
                             "42.00╬/.╬r¥ = 34.17\n"_cp))
        << section;
    EXPECT_TRUE(Has(section, "Ausnutzung U╬\\c/t╬r = (c/t)/(max c/t) = 45.62/"_cp + std::string(c.limit) + " = " +
                                 c.U_webs + "\n"))
        << section;
    EXPECT_TRUE(Has(section, " Seitenlamellen\n   Q-Klasse 1 für ║ = 1.000,  c/t = 25.00 (beidseitig gestützt)"_cp))
        << section;
    EXPECT_TRUE(Has(section, " c/t-Verhältnisse bzgl. Q-Klasse 3: U╬\\c/t╬r = "_cp + std::string(c.U_webs) + kOkEnd))
        << section;
    EXPECT_TRUE(Has(gap, Gap_Verdict(c.bare, c.U_webs, c.U_webs, true))) << gap;
  }
}

// The chord's own area and second moment, rounded corners and all: a
// hot-rolled RHS 200 × 200 × 8 with an outer radius of 12 and an inner one
// of 8 mm (each corner's spandrel k·r², k = 1 - π/4, at 0.22337·r from
// both faces, its own moment left out):
//   A0 = 6144 - 4·k·(12² - 8²) = 6144 - 68.673 = 6075.33 mm²,
//   I0 = (200⁴ - 184⁴)/12 + 4·k·8²·(92 - 0.22337·8)² - 4·k·12²·(100 -
//   0.22337·12)² = 37 814 272 + 447 108 - 1 170 729 = 37 090 651 mm⁴;
// with side plates 12 × 200: A = 60.75 + 48.00 = 108.75 cm² (a box whose
// flanges give up what the corners lack had 108.88, its webs grown by
// it), I_y = 3709.07 + 1600.00 = 5309.07 cm⁴.
TEST_F(PlatedGapSection, RoundedCornersCountTheChordsOwnArea) {
  ProfileRecord chord = Box(200, 200, 8, GRADE_S355);
  chord.rolled = 1, chord.r = 12, chord.r2 = 8;
  Chord_With_Gap_40(chord, Box(150, 150, 8, GRADE_S355));
  JointGeometryRecord& g = joint_.geometry;
  g.sidePlates = 1;
  Plate(&g.sidePlateData, GRADE_S355, 12, 200, 800);
  Braces_Against(-300e3, 700e3);
  const std::string gap = Gap_Section(Detailed_Proof());
  EXPECT_TRUE(Has(gap, " A = A╬\\0╬r + 2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r = 60.75 + 48.00 = 108.75 cm²\n"
                       " I╬\\y╬r = I╬\\0╬r + 2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r╬/3╬r/12 = 3709.07 + 1600.00 = 5309.07 "
                       "cm╬/4╬r\n"_cp))
      << gap;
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

// A chord plate wider than the chord counts with its whole width, its
// overhangs beyond the chord's walls classified as outstands: 16 × 240 on
// the chord RHS 200 × 200 × 6.3 of S355 under N = -1000 kN alone:
//   A = 48.81 + 16·240/100 = 48.81 + 38.40 = 87.21 cm²,
//   Δz = 38.40·(200 + 16)/(2·87.2124) = 47.55 mm;
// the plate between the walls c/t = 200/16 = 12.50, its overhangs
// (240 - 200)/2/16 = 1.25.
TEST_F(PlatedGapSection, APlateWiderThanTheChordCountsWithItsOwnWidth) {
  Chord_200_With_Gap_40(GRADE_S355);
  JointGeometryRecord& g = joint_.geometry;
  g.chordPlate = 1;
  Plate(&g.chordPlateData, GRADE_S355, 16, 240, 800);
  Loads(0, -1000e3, 0, 0);
  const std::string gap = Gap_Section(Detailed_Proof());
  EXPECT_TRUE(Has(gap, " Gurt mit Gurtlamelle 16.0 × 240.0 mm, elastisch, jedes Teil mit seiner Streckgrenze:\n"
                       " A = A╬\\0╬r + t╬\\pg╬r╬/.╬rb╬\\pg╬r = 48.81 + 38.40 = 87.21 cm²,  úz = "_cp))
      << gap;
  EXPECT_TRUE(Has(gap, " = 47.55 mm\n")) << gap;
  EXPECT_TRUE(Has(gap, " Gurtlamelle\n   Q-Klasse 1 für ║ = 1.000,  c/t = 12.50 (beidseitig gestützt)"_cp)) << gap;
  EXPECT_TRUE(Has(gap, " Gurtlamelle, Überstand\n   Q-Klasse 1 für ║ = 1.000,  c/t = 1.25 (einseitig gestützt"_cp))
      << gap;
}

// The braces push together with 200 kN each: the joint verifies them as
// T joints, with the minima of Table 7.17, l ≥ 1.5·100/sin 45° = 212.13
// mm and t ≥ 2·6 = 12 mm (Table 7.18 would ask l ≥ 1.5·(141.42 + 58.58 +
// 141.42) = 512.13 mm alone).  The gap next to brace 1 carries N = -1760 -
// 200·cos 45° = -1901.42 kN and V = 200·sin 45° = 141.42 kN.
// The bare chord: A0 = 2·8·(200 + 150 - 16) = 5344 mm², N_pl = 5344·355
// = 1897.12 kN, A_v = 5344·200/350 = 3053.71 mm², V_pl = 3053.71·355/√3
// = 625.89 kN, V/V_pl = 0.226 < 0.5 leaves N_pl: U = 1901.42/1897.12 =
// 1.002 > 1; its ends 1760/1897.12 = 0.928.
// Side plates 10 × 520 meet Table 7.18, not Table 7.17 (10 < 12): the
// joint leaves them out, the gap section too, whose bare chord fails:
// the capacity is not ensured, the joint checked or not.
// Side plates 12 × 500 meet Table 7.17, not Table 7.18: the joint counts
// them, the gap section too.  With them, A = 5344 + 2·12·200 = 10144 mm²,
// I_y = (150·200³ - 134·184³)/12 + 2·12·200³/12 = 3043.72 + 1600.00 =
// 4643.72 cm⁴; σ = -1901.42/101.44 = -187.44 N/mm² throughout; across the
// webs at the axis S = 150·8·96 + 2·8·92²/2 + 2·12·100²/2 = 115200 +
// 67712 + 120000 = 302912 mm³, τ = 141421·302912/(46437205·2·(8 + 12)) =
// 23.06 N/mm²; chord and plates (187.44² + 3·23.06²)^½ = 191.65 N/mm²,
// U = 191.65/355 = 0.540: the gap section takes min(1.002, 0.540) =
// 0.540, and the ends' 0.928 govern.
TEST_F(GapSectionPlates, TheGapCountsThePlatesOfTheTableTheBracesAreVerifiedWith) {
  const struct {
    const char* what;
    double t, l;
    int checkJoint;
    bool counted;
  } cases[] = {
      {"side plates 10 × 520, the joint checked", 10, 520, 1, false},
      {"side plates 10 × 520, the joint not checked", 10, 520, 0, false},
      {"side plates 12 × 500, the joint checked", 12, 500, 1, true},
      {"side plates 12 × 500, the joint not checked", 12, 500, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh_Start();
    Start_Joint(-200e3, -200e3, c.t, c.l);
    joint_.checkJoint = c.checkJoint;
    const std::string p = Detailed_Proof();
    const std::string gap = Gap_Section(p);
    ASSERT_NE(gap, "") << p;
    EXPECT_TRUE(Has(gap, "|N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = 1901.42/1897.12 = 1.002  >  1")) << gap;
    EXPECT_EQ(Has_Lines(gap, kLeftOut717), !c.counted) << gap;
    if (c.checkJoint) {
      EXPECT_EQ(Has(p, "Die Seitenlamellen erfüllen die Mindestmaße nicht (t╬\\p╬r = 10.0 mm < 12.0 mm): sie werden "
                       "nicht angesetzt"_cp),
                !c.counted)
          << p;
    }
    if (c.counted) {
      EXPECT_TRUE(Has(gap, " Gurt mit Seitenlamellen 2 × 12.0 × 200.0 mm, elastisch"_cp)) << gap;
      EXPECT_TRUE(Has(gap, " Stege mit Seitenlamellen in der Schwerachse:  Í = |V╬\\z,Ed╬r|╬/.╬rS/(I╬\\y╬r╬/.╬r2╬/.╬r"
                           "(t╬\\0╬r+t╬\\ps╬r)) = 141.42╬/.╬r302.91/(4643.72╬/.╬r40.00) = 23.06 N/mm²\n"_cp))
          << gap;
      EXPECT_TRUE(Has(gap, "min(U╬\\ohne Lamellen╬r, U╬\\mit Lamellen╬r) = min(1.002, 0.540) = 0.540  <  1"_cp)) << gap;
      EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 1760 / 1897.12, 1e-5) << p;
      EXPECT_FALSE(Has(p, kCapacityFailed)) << p;
      // Without the joint check the proof says that the joint was not proved.
      EXPECT_EQ(Has(p, "Nachweis erbracht"), c.checkJoint == 1) << p;
      EXPECT_EQ(Has(p, kJointOff), c.checkJoint == 0) << p;
    } else {
      EXPECT_FALSE(Has(gap, " Gurt mit ")) << gap;
      EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 1901.42 / 1897.12, 1e-5) << p;
      EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
      EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    }
  }
}

// The gap section names the table a plate it leaves out falls short of:
// side plates 12 × 500 (l < 512.13 mm of Table 7.18, t = 12 mm as Table
// 7.17 asks)
//   - under braces of opposite signs, a K joint by Table 7.18;
//   - in a gap of 100 mm (the eccentricity not avoided), wide against the
//     chord: β = 4·100/(4·150) = 0.667, g/b0 = 0.667 > 1.5·(1 - 0.667) =
//     0.5 and g > 6 + 6, the K joint is verified as T joints as well, by
//     both tables (Table 7.18: l ≥ 1.5·(282.84 + 100) = 574.26 mm);
//   - under braces of opposite signs that do not balance across the chord
//     (-200 and +150 kN at 45°): the share of brace 1 that brace 2 does
//     not balance, 50 kN, is verified as a T joint by Table 7.17, the
//     rest as the K joint by Table 7.18, and the gap holds the plates to
//     both;
// and a chord plate 16 × 150 × 200 shorter than the footprints with their
// gap, 141.42 + 58.58 + 141.42 = 341.42 mm, on which the braces do not
// stand.  Each line names the minimum the plates miss, with its table
// where two are in play: Table 7.18 asks 1.5·(141.42 + 58.58 + 141.42) =
// 512.13 mm, with the gap of 100 mm 1.5·(141.42 + 100 + 141.42) = 574.26
// mm; Table 7.17 asks of brace i 1.5·h_i/sin θi + |g + h_j/sin θj| =
// 212.13 + 200 = 412.13 mm (gap 100: 212.13 + 241.42 = 453.55 mm) and t
// = 2·6 = 12 mm, which the plates meet.
TEST_F(GapSectionPlates, TheGapSaysWhichPlateItLeavesOutAndWhy) {
  const struct {
    const char* what;
    double gap;  // 0: the one of centred axes; -1: that one, and brace 2 at +150 kN
    bool chord_plate;
    std::string line;
  } cases[] = {
      {"braces of opposite signs", 0, false,
       "Die Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die Mindestmaße nach Tabelle 7.18 nicht "
       "für beide Streben: l╬\\p╬r = 500.0 mm < 512.1 mm\n"_cp},
      {"a wide gap", 100, false,
       "Die Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die Mindestmaße nach den Tabellen 7.17 und "
       "7.18 nicht für beide Streben: Tab. 7.18: l╬\\p╬r = 500.0 mm < 574.3 mm\n"_cp},
      {"braces of opposite signs that do not balance", -1, false,
       "Die Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die Mindestmaße nach den Tabellen 7.17 und "
       "7.18 nicht für beide Streben: Tab. 7.18: l╬\\p╬r = 500.0 mm < 512.1 mm\n"_cp},
      {"a chord plate not under the braces", 0, true,
       "Die Gurtlamelle wird im Spalt nicht angesetzt: sie liegt nicht unter den Streben\n"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh_Start();
    Start_Joint(-200e3, c.gap < 0 ? 150e3 : 200e3, 12, c.chord_plate ? 0 : 500);
    if (c.gap > 0) joint_.geometry.avoidEccentricity = 0, joint_.geometry.gap = c.gap;
    if (c.chord_plate) {
      joint_.geometry.chordPlate = 1;
      Plate(&joint_.geometry.chordPlateData, GRADE_S355, 16, 150, 200);
    }
    const std::string gap = Gap_Section(Detailed_Proof());
    ASSERT_NE(gap, "");
    EXPECT_TRUE(Has_Lines(gap, c.line)) << gap;
    EXPECT_FALSE(Has(gap, " Gurt mit ")) << gap;
  }
}

// A chord plate 0.005 mm narrower than Table 7.18 asks is not counted,
// and the lines say which minimum it misses with the digits that show the
// side; the echo of the input prints its width with the digits it has.
// RHS 200 × 200 × 8 S355, braces 150 × 150 × 8 at 45°, gap 40 mm, ∓700
// kN: b_p,min = b0 - 2·t0 = 200 - 16 = 184 mm, t_p,min = max(t0, 2·t_i)
// = 16 mm, l_p,min = 1.5·(2·150/sin 45° + 40) = 696.40 mm.  A plate 16 ×
// 183.995 × 800 falls short by its width alone; one of 184 mm counts.
TEST_F(PlatedGapSection, AChordPlateJustUnderItsMinimumWidthNamesTheWidthAndBothNumbers) {
  const struct {
    double b;
    std::string echo;
    bool counted;
  } cases[] = {{183.995, "Breite b╬\\pg╬r = 183.995 mm"_cp, false}, {184.0, "Breite b╬\\pg╬r = 184.0 mm"_cp, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    Fresh_Start();
    Chord_200_With_Gap_40(GRADE_S355, 8);
    joint_.checkJoint = 1;
    joint_.geometry.chordPlate = 1;
    Plate(&joint_.geometry.chordPlateData, GRADE_S355, 16, c.b, 800);
    Braces_Against(-300e3, 700e3);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has(p, "Dicke t╬\\pg╬r = 16.0 mm,  "_cp + c.echo + ",  Länge l╬\\pg╬r = 800.0 mm"_cp)) << p;
    const std::string gap = Gap_Section(p);
    ASSERT_NE(gap, "") << p;
    EXPECT_EQ(Has_Lines(gap, "Die Gurtlamelle wird im Spalt nicht angesetzt: sie erfüllt die Mindestmaße nach "
                             "Tabelle 7.18 nicht für beide Streben: b╬\\p╬r = 183.995 mm < 184.0 mm\n"_cp),
              !c.counted)
        << gap;
    EXPECT_EQ(Has(gap, " Gurt mit "), c.counted) << gap;
    EXPECT_EQ(Has(p, "Gurtlamelle (Strebe 1): b╬\\p╬r = 183.995 mm < 184.0 mm"_cp), !c.counted) << p;
  }
}

}  // namespace plated_gap_section_test
