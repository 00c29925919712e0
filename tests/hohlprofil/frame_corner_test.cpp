// The welded frame corner of two RHS members (EN 1993-1-8 Table 7.16):
// local chord yielding on each side under N, M and V, the corner factor κ
// of an unstiffened knee, high-strength steel and the range of validity.
#include "stahl_ec3/hohlprofil/frame_corner.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace frame_corner_test {

namespace {


// Welded RHS 200 × 200 × 10 with sharp corners: A0 = 200² - 180² = 7600
// mm²; the exact W_pl,0 = (200³ - 180³)/4 = 542000 mm³, the section library
// takes its thin-walled model, 541913 mm³, so the utilisations below
// carry a tolerance of 2e-4 (0.03 %).
// S355, γM5 1.0: N_pl,0 = 2698 kN, M_pl,0 = 192.41 kNm;
// A_v = 2·200·10 = 4000 mm², V_pl,0 = 4000·355/√3 = 819.84 kN;
// κ90 = 3·1/20^0.8 + 1/(1 + 2) = 0.27309 + 0.33333 = 0.60642.
const double kKappa90 = 3.0 / std::pow(20.0, 0.8) + 1.0 / 3.0;
const double kVpl = 4000 * 355 / std::sqrt(3.0);

double U_Side(double N, double M, double fy) { return N / (7600 * fy) + M / (542000 * fy); }

class FrameCorner : public JointTest {
 protected:
  // A 90° corner of the chord, each side N -300 kN, M 60 kNm, V 50 kN.
  JointRecord Corner(int grade = GRADE_S355, double t0 = 10) {
    JointRecord j = Joint(JOINT_RE, MEMBER_CHS, 0, MEMBER_RHS);
    j.geometry.chord = Box(200, 200, t0, grade);
    j.geometry.chordAngle = 90;
    LoadCaseRow& l = j.loads[0];
    l.N0l = l.N0r = -300e3, l.M0l = l.M0r = 60e6, l.V0l = l.V0r = 50e3;
    return j;
  }
  // A hot-finished RHS h × b × t (EN 10210: r = 1.5·t, r2 = t) of S355 as
  // the legs of the corner, h in its plane, each leg under N and M.
  JointRecord Rounded_Corner(double h, double b, double t, double N, double M) {
    JointRecord j = Corner();
    ProfileRecord& p = j.geometry.chord;
    p = Box(h, b, t, GRADE_S355);
    p.rolled = 1, p.hot_finished = 1, p.r = 1.5 * t, p.r2 = t;
    LoadCaseRow& l = j.loads[0];
    l.N0l = l.N0r = N, l.M0l = l.M0r = M, l.V0l = l.V0r = 0;
    return j;
  }
  double U0(const JointRecord& j) { return j.results[0].value[RESULT_U_CHORD]; }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Frame_Corner(&j, 0, f); });
    if (printed) *printed = text;
    return result;
  }
};

const std::string kNeglected = "Querkraft |V" + Sub("0,Ed") + "| < V" + Sub("pl,0,Rd") +
                               "/2 = 409.92 kN  \x88  V" + Sub("0,Ed") +
                               " wird vernachl\x84ssigt\n";
// The head of the legs' class in pure bending, ε = (235/355)^0.5 =
// 0.813617 with the four decimals with which 33ε, 38ε, 72ε and 83ε
// recompute (33·0.8136 = 26.85, 38·0.8136 = 30.92, 72·0.8136 = 58.58,
// 83·0.8136 = 67.53; 0.814 would give 26.86, 30.93, 58.61, 67.56), the
// flange in tension under the positive moment, and a compressed part's
// line.
const std::string kLegClassHead = "Querschnittsklasse der Schenkel in reiner Biegung (\xBE = 0.8136)\n";
const std::string kTensionFlange = "Flansch oben\n  auf Zug beansprucht, keine c/t-Grenze\n";
// A part's class line; a class above 1 names the limit below it, which c/t
// exceeds, as well (below and its value, given for such a class).
std::string Part_Line(const std::string& label, int cls, const std::string& alpha, const std::string& ratio,
                      const std::string& load, const std::string& limit, const std::string& value,
                      const std::string& below = "", const std::string& below_value = "") {
  const std::string exceeded = below.empty() ? "" : "> " + below + kDot + "\xBE = " + below_value + " und ";
  return label + "\n  Q-Klasse " + std::to_string(cls) + " f\x81r \xBA = " + alpha + ",  c/t = " + ratio +
         " (beidseitig gest\x81tzt" + load + ") " + exceeded + "< " + limit + kDot + "\xBE = " + value + "\n";
}
std::string Leg_Class_Line(const char* side, int cls) {
  return std::string(side) + ": Querschnittsklasse in reiner Biegung " + std::to_string(cls) +
         (cls <= 1 ? " \xF3 1" : " > 1");
}

const std::string kU0Line = "Gurtausnutzung U" + Sub("0") + " = |N" + Sub("0,Ed") + "|/N" +
                            Sub("pl,0,Rd") + " + |M" + Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") + " = ";

}  // namespace

TEST_F(FrameCorner, UnstiffenedCornerDividesTheWorseSideByKappa) {
  // U = 300/2698 + 60/192.41 = 0.11119 + 0.31183 = 0.42303 on each side,
  // printed with its numbers; U/κ90 = 0.42303/0.60642 = 0.69758.
  // M_pl,0,Rd comes from the thin-walled model's plastic limit state,
  // which meets the hand value 542000·355 = 192.41 kNm to 0.02 %: it is
  // read from the line and held to that value, every other byte exactly.
  JointRecord j = Corner();
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  const std::string m_terms = "300.00/2698.00 + 60.00/";
  for (size_t at = printed.find(m_terms); at != std::string::npos; at = printed.find(m_terms, at)) {
    at += m_terms.size();
    const size_t end = printed.find(" = ", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_NEAR(std::stod(printed.substr(at, end - at)), 192.41, 0.05);
    printed.replace(at, end - at, "M_pl");
  }
  const std::string u0 = kU0Line + m_terms + "M_pl = 0.423\n";
  EXPECT_EQ(printed,
            Lines_Of(Purple_Line("Lokales Gurtstabflie\xE1"
                                 "en links") +
                     kNeglected + u0 +
                     Purple_Line("Lokales Gurtstabflie\xE1"
                                 "en rechts") +
                     kNeglected + u0 +
                     "nicht ausgesteifter Rahmeneckknoten:  Grenzwert \xD5 = 0.606\n" +
                     "Ausnutzung (gesamt): U" + Sub("0") + "/\xD5 = 0.698  <  1  " + kOk + "\n"));
  EXPECT_NEAR(U0(j), U_Side(300e3, 60e6, 355) / kKappa90, 2e-4);
  // The brace kind the record still holds does not change the shear area.
  for (int kind : {MEMBER_RHS, MEMBER_PLATE}) {
    JointRecord k = Corner();
    k.geometry.braceKind = kind;
    EXPECT_EQ(Check(k), 1);
    EXPECT_EQ(U0(k), U0(j)) << kind;
  }
}

TEST_F(FrameCorner, ShearReducesTheYieldStrengthOrGovernsAlone) {
  struct Case {
    const char* what;
    double V_left;
    double U;  // slot 51 before κ
  } cases[] = {
      // V = 0.75·V_pl: f_y,red = 355·(1 - (1.5 - 1)²) = 266.25 N/mm²
      {"0.75 V_pl", 0.75 * kVpl, U_Side(300e3, 60e6, 266.25)},
      // V = 900 kN > V_pl: U = 900/819.84 = 1.098 alone
      {"900 kN", 900e3, 900e3 / kVpl},
      // V = V_pl/2 exactly: not reduced
      {"V_pl/2", 0.5 * kVpl, U_Side(300e3, 60e6, 355)},
  };
  for (const Case& c : cases) {
    JointRecord j = Corner();
    j.loads[0].V0l = c.V_left;
    EXPECT_EQ(Check(j), 1) << c.what;
    EXPECT_NEAR(U0(j), c.U / kKappa90, 5e-4) << c.what;
  }
  // The print of the shear beyond V_pl and of the reduced yield strength
  // in standard output, each with the numbers it is formed from:
  // 900/819.84 = 1.098.
  JointRecord j = Corner();
  j.loads[0].V0l = 900e3;
  std::string printed;
  Check(j, &printed);
  EXPECT_TRUE(Has_Lines(printed, "Querkraft |V" + Sub("0,Ed") + "| > V" + Sub("pl,0,Rd") + "  \x88  U" + Sub("0") +
                                     " = |V" + Sub("0,Ed") + "|/V" + Sub("pl,0,Rd") + " = 900.00/819.84 = 1.098\n"))
      << printed;
  j = Corner();
  j.loads[0].V0l = 600e3;  // 2·600/819.84 - 1 = 0.46372: 355·(1 - 0.21504) = 278.66 N/mm²
  Check(j, &printed);
  EXPECT_TRUE(Has_Lines(printed, "Querkraft |V" + Sub("0,Ed") + "| > V" + Sub("pl,0,Rd") + "/2  \x88  f" + Sub("y,red") +
                                     " = f" + Sub("y") + kDot + "(1-(2" + kDot + "|V" + Sub("0,Ed") + "|/V" +
                                     Sub("pl,0,Rd") + "-1)\xFD) = 355.0" + kDot + "(1-(2" + kDot +
                                     "600.00/819.84-1)\xFD) = 278.7 N/mm\xFD\n"))
      << printed;
  // Shear without a shear resistance cannot be verified.
  j = Corner();
  j.factors.gM5 = 1e12;  // V_pl,0 = 8e-7 N
  j.validityNotChecked = 1;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(U0(j), -1.0);
  EXPECT_TRUE(Has_Lines(
      printed, "Ausnutzung (gesamt): U" + Sub("0") + "/\xD5 nicht ermittelbar  " + kNotOk + "\n"));
}

TEST_F(FrameCorner, HighStrengthSteelDividesTheUtilisationBy09BeforeKappa) {
  // S460: U = 300/3496 + 60/249.32 = 0.08581 + 0.24065 = 0.32647;
  // /0.9 = 0.36274; /κ90 = 0.59817 (multiplying by 0.9 gave 0.48452).
  // With the library's W_pl,0 the sum is 0.08581 + 60/(541913·460·1e-6)
  // = 0.08581 + 0.24069 = 0.32651, printed 0.327.
  JointRecord j = Corner(GRADE_S460);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(U0(j), U_Side(300e3, 60e6, 460) / 0.9 / kKappa90, 2e-4);
  EXPECT_TRUE(Has_Lines(printed, "Gesamt: U" + Sub("0") + " = 0.327\n" + Reduced_U0_Line("y", "0.363")));
}

// A utilisation half a thousandth above 1 shows 1.001 on every line that
// prints it, as the verdict does.  Stiffened corners (plate 15 mm = max(1.5
// ·10, 10)), no κ:
//   S460 260 × 260 × 10: A0 = 260² - 240² = 10000 mm², N_pl,0,Rd = 4600 kN;
//     N -4602.3 kN: U0 = 4602.3/4600 = 1.0005, /0.9 = 1.111667;
//     N -4142.07 kN: U0 = 4142.07/4600 = 0.90045, /0.9 = 1.0005.
//   S355 200 × 200 × 10, V = 1.0005·V_pl,0,Rd = 1.0005·819.8402 = 820.2473
//     kN alone: U0 = 1.0005, printed 820.25/819.84 = 1.000500.
TEST_F(FrameCorner, AUtilisationAtHalfAThousandthPrintsAsItsVerdictOnEveryLine) {
  const std::string u0 = "Gurtausnutzung U" + Sub("0") + " = |N" + Sub("0,Ed") + "|/N" + Sub("pl,0,Rd") + " + |M" +
                         Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") + " = ";
  const std::string total = "Ausnutzung (gesamt): U" + Sub("0") + " = ";
  const struct {
    const char* what;
    int grade;
    double b0, N, V;
    std::string lines, shown;  // the lines of the side, the total shown
  } cases[] = {
      {"U0 1.0005", GRADE_S460, 260, -4602.3e3, 0,
       u0 + "4602.30/4600.00 + 0 = 1.001\nGesamt: U" + Sub("0") + " = 1.001\n" + Reduced_U0_Line("y", "1.112"),
       "1.112"},
      {"U0/0.9 1.0005", GRADE_S460, 260, -4142.07e3, 0,
       u0 + "4142.07/4600.00 + 0 = 0.900\nGesamt: U" + Sub("0") + " = 0.900\n" + Reduced_U0_Line("y", "1.001"),
       "1.001"},
      {"shear alone 1.0005", GRADE_S355, 200, -300e3, 1.0005 * kVpl,
       "Querkraft |V" + Sub("0,Ed") + "| > V" + Sub("pl,0,Rd") + "  \x88  U" + Sub("0") + " = |V" + Sub("0,Ed") +
           "|/V" + Sub("pl,0,Rd") + " = 820.25/819.84 = 1.001\n",
       "1.001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Corner(c.grade);
    j.geometry.chord = Box(c.b0, c.b0, 10, c.grade);
    j.geometry.chordPlate = 1;
    j.geometry.chordPlateData.t = 15;
    LoadCaseRow& l = j.loads[0];
    l.N0l = l.N0r = c.N, l.M0l = l.M0r = 0, l.V0l = l.V0r = c.V;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_EQ(j.validityViolated, 0);
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << printed;
    EXPECT_TRUE(Has_Lines(printed, total + c.shown + "  >  1  " + kNotOk + "\n")) << printed;
  }
}

TEST_F(FrameCorner, ACornerOfSteelAbove460IsOutsideItsRange) {
  // The legs' yield strength at 460 N/mm² keeps the range; 460.46 (printed
  // 460.5) and 506 break it, the corner still verified unless the ranges
  // are enforced: U = (300/(7600·f_y) + 60/(542000·f_y))·1000/0.9/κ90,
  // at 506 N/mm² 300/3845.6 + 60/274.252 = 0.078011 + 0.218777 =
  // 0.296788, /0.9 = 0.329765, /0.606418 = 0.543791.
  const struct {
    double fy;
    const char* shown;
  } cases[] = {{460, nullptr}, {460.46, "460.5"}, {506, "506.0"}};
  for (const auto& c : cases)
    for (int enforced : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.fy << (enforced ? " enforced" : ""));
      JointRecord j = Corner();
      MaterialRecord& m = j.geometry.chord.material;  // a steel of the user's
      m.userDefined = 1;
      m.fy = m.fy40 = m.fy80 = c.fy;
      m.fu = m.fu40 = m.fu80 = 560;
      j.validityEnforced = enforced;
      j.print.resultMode = 0;
      std::string printed;
      EXPECT_EQ(Check(j, &printed), 1);
      EXPECT_EQ(j.validityViolated, c.shown ? 1 : 0);
      if (c.shown) {
        EXPECT_TRUE(Has_Lines(printed, Failed_Line("Gurt: f" + Sub("y0") + " = " + c.shown +
                                                   " N/mm\xFD > 460 N/mm\xFD") + kRangeViolated))
            << printed;
      }
      if (enforced && c.shown)
        EXPECT_EQ(U0(j), 0.0);
      else
        EXPECT_NEAR(U0(j), U_Side(300e3, 60e6, c.fy) / 0.9 / kKappa90, 2e-4);
    }
  EXPECT_NEAR(U_Side(300e3, 60e6, 506) / 0.9 / kKappa90, 0.543791, 1e-6);
}

TEST_F(FrameCorner, CornerAngleAbove90RaisesKappaTowards1) {
  // 120°: κ = 1 - √2·cos 60°·(1 - 0.60642) = 0.72170; in detail with its
  // formulas.
  JointRecord j = Corner();
  j.geometry.chordAngle = 120;
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  const double kappa = 1 - std::sqrt(2.0) * 0.5 * (1 - kKappa90);
  EXPECT_NEAR(U0(j), U_Side(300e3, 60e6, 355) / kappa, 2e-4);
  EXPECT_TRUE(Has_Lines(
      printed,
      "nicht ausgesteifter Rahmeneckknoten:  Grenzwert \xD5" + Sub("90") + " = 3" + kDot + "(b" +
          Sub("0") + "/h" + Sub("0") + ")\xCE/1/2\xCEr/(b" + Sub("0") + "/t" + Sub("0") +
          ")\xCE/0.8\xCEr+1/(1+2" + kDot + "b" + Sub("0") + "/h" + Sub("0") +
          ") = 0.606\nWinkel \xB0 = 120.0\xF8 > 90\xF8:  Grenzwert \xD5 = 1-2\xCE/1/2\xCEr" + kDot +
          "cos(\xB0/2)" + kDot + "(1-\xD5" + Sub("90") + ") = 0.722\n"));
}

TEST_F(FrameCorner, RangeOfValidityOfStiffenedAndUnstiffenedCorners) {
  // Unstiffened: |N| <= 0.2·N_pl,0 = 539.6 kN; -600 kN on the left fails.
  JointRecord j = Corner();
  j.loads[0].N0l = -600e3;
  j.print.resultMode = 0;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("links: |N" + Sub("0,Ed") + "| = 600.0 kN > 0.2" +
                                             kDot + "N" + Sub("pl,0,Rd") + " = 539.6 kN") +
                                     kRangeViolated));
  EXPECT_EQ(j.validityViolated, 1);
  EXPECT_GT(U0(j), 0.0);
  // Enforced ranges stop the check; ranges only too, after the test.
  for (int enforced : {1, 0}) {
    j = Corner();
    j.loads[0].N0l = -600e3;
    j.validityEnforced = enforced, j.validityOnly = !enforced;
    EXPECT_EQ(Check(j), 1);
    EXPECT_EQ(U0(j), 0.0) << enforced;
  }
  // Detailed output of an unstiffened corner: the legs' class in pure
  // bending with its account, then each side's lines (welded, sharp
  // corners: c/t = (200 - 20)/10 = 18 < 33ε = 26.85 in the compressed
  // flange, 18 < 72ε = 58.58 in the webs).
  j = Corner();
  j.print.resultMode = 2;
  Check(j, &printed);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHG\x81ltigkeitsbereich (Rahmeneckknoten)\n" + kLegClassHead + kTensionFlange +
                                     Part_Line("Flansch unten", 1, "1.000", "18.00", "", "33.00", "26.85") +
                                     Part_Line("Stege", 1, "0.500", "18.00", ", Biegung", "72.00", "58.58") +
                                     "Gesamt: Q-Klasse 1\n" + Ok_Line(Leg_Class_Line("links", 1)) +
                                     Ok_Line("links: |N" + Sub("0,Ed") + "| = 300.0 kN < 0.2" +
                                             kDot + "N" + Sub("pl,0,Rd") + " = 539.6 kN") +
                                     Ok_Line(Leg_Class_Line("rechts", 1))))
      << printed;
  // Class 1 in pure bending also without compression: 200 × 200 × 6 S355
  // has c/t = 188/6 = 31.3 > 38ε = 30.9 in its compressed flange: class 3.
  j = Corner(GRADE_S355, 6);
  j.loads[0].N0l = j.loads[0].N0r = 0;
  j.print.resultMode = 0;
  Check(j, &printed);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line(Leg_Class_Line("links", 3)))) << printed;

  // Stiffened, t0 6: t_p >= max(1.5·6, 10) = 10 mm; 10 keeps it, 9.99
  // breaks it (printed with the second decimal that shows it, 10.0 would
  // read as the limit), as 9.98; t0 8 needs 12.  No κ.
  struct Case {
    double t0, tp;
    bool passes;
    std::string line;
  } cases[] = {{6, 10, true, ""},
               {6, 9.99, false,
                "Verst\x84rkung: t" + Sub("p") + " = 9.99 mm < max(1.5" + kDot + "t" + Sub("0") +
                    ",10) = 10.0 mm"},
               {6, 9.98, false,
                "Verst\x84rkung: t" + Sub("p") + " = 9.98 mm < max(1.5" + kDot + "t" + Sub("0") +
                    ",10) = 10.0 mm"},
               {8, 12, true, ""},
               {8, 11.99, false,
                "Verst\x84rkung: t" + Sub("p") + " = 11.99 mm < max(1.5" + kDot + "t" + Sub("0") +
                    ",10) = 12.0 mm"},
               {8, 11.5, false,
                "Verst\x84rkung: t" + Sub("p") + " = 11.5 mm < max(1.5" + kDot + "t" + Sub("0") +
                    ",10) = 12.0 mm"}};
  for (const Case& c : cases) {
    j = Corner(GRADE_S355, c.t0);
    j.geometry.chordPlate = 1;
    j.geometry.chordPlateData.t = c.tp;
    j.print.resultMode = 0;
    j.validityViolated = 0;
    EXPECT_EQ(Check(j, &printed), 1) << c.tp;
    EXPECT_EQ(j.validityViolated, c.passes ? 0 : 1) << c.tp;
    if (!c.passes) {
      EXPECT_TRUE(Has_Lines(printed, Failed_Line(c.line) + kRangeViolated)) << c.tp;
    }
  }
  j = Corner();
  j.geometry.chordPlate = 1;
  j.geometry.chordPlateData.t = 15;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(U0(j), U_Side(300e3, 60e6, 355), 2e-4);
  EXPECT_TRUE(
      Has_Lines(printed, "Ausnutzung (gesamt): U" + Sub("0") + " = 0.423  <  1  " + kOk + "\n"));
}

// EN 1993-1-8 Table 7.16 asks the legs of an unstiffened corner to be
// class 1 in pure bending; the axial force has its own limit.  A leg in
// compression is class 1 in bending though its webs would be class 2
// under the compression alone.
// RHS 300 × 150 × 10 S355 hot-finished (r = 15, r2 = 10 mm: rounded
// corners, as the program takes them), h = 300 in the plane, 90°, both
// legs N = -200 kN, M = 100 kNm, V = 0.  The inner radius covers t/2, so
// c = h - 3t (Table 5.2): webs c = 300 - 30 = 270, c/t = 27 < 72ε =
// 58.58 in bending (α = 0.5), class 1 (in compression 27 > 33ε = 26.85:
// class 2); compressed flange c = 150 - 30 = 120, c/t = 12 < 33ε = 26.85.
// A = 2·10·(150 + 300 - 20) - (4 - π)·(15² - 10²) = 8600 - 107.30 =
// 8492.70 mm², N_pl,0,Rd = 3014.91 kN, 0.2·N_pl,0,Rd = 602.98 kN.
// W_pl,0 of the sharp box (150·300² - 130·280²)/4 = 827000 mm³, less the
// four outer spandrels (1 - π/4)·15² = 48.285 mm² at 150 - 0.22337·15 =
// 146.650 mm, plus the four inner ones (1 - π/4)·10² = 21.460 mm² at 140 -
// 0.22337·10 = 137.766 mm (a spandrel's centroid lies r·(10 - 3π)/(12 -
// 3π) = 0.22337·r from its corner): 827000 - 28324.1 + 11826.0 = 810501.9
// mm³, M_pl,0,Rd = 287.73 kNm.  U = 200/3014.91 + 100/287.73 = 0.066337 +
// 0.347551 = 0.413887.  κ90 = 3·0.5^0.5/15^0.8 + 1/(1 + 2·0.5) =
// 2.121320/8.727161 + 0.5 = 0.743071; U/κ = 0.556996, printed 0.557.  The
// section library's thin-walled W_pl,0 (810.33 cm³) differs by 0.02 %.
TEST_F(FrameCorner, LegsAreClassedInPureBendingWhateverTheirAxialForce) {
  JointRecord j = Rounded_Corner(300, 150, 10, -200e3, 100e6);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(j.validityViolated, 0);
  const std::string N_line = "|N" + Sub("0,Ed") + "| = 200.0 kN < 0.2" + kDot + "N" + Sub("pl,0,Rd") + " = 603.0 kN";
  EXPECT_TRUE(Has_Lines(printed, "\xCEHG\x81ltigkeitsbereich (Rahmeneckknoten)\n" + kLegClassHead + kTensionFlange +
                                     Part_Line("Flansch unten", 1, "1.000", "12.00", "", "33.00", "26.85") +
                                     Part_Line("Stege", 1, "0.500", "27.00", ", Biegung", "72.00", "58.58") +
                                     "Gesamt: Q-Klasse 1\n" + Ok_Line(Leg_Class_Line("links", 1)) +
                                     Ok_Line("links: " + N_line) + Ok_Line(Leg_Class_Line("rechts", 1)) +
                                     Ok_Line("rechts: " + N_line) +
                                     "\xCEHTragf\x84higkeit (Tabelle 7.16, Rahmeneckknoten)\n"))
      << printed;
  EXPECT_EQ(printed.find("nicht eingehalten"), std::string::npos) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung (gesamt): U" + Sub("0") + "/\xD5 = 0.557  <  1  " + kOk + "\n"))
      << printed;
  EXPECT_NEAR(U0(j), 0.556996, 3e-4);
  // Without detail a kept class prints nothing.
  j = Rounded_Corner(300, 150, 10, -200e3, 100e6);
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(printed.find("Querschnittsklasse"), std::string::npos) << printed;
  EXPECT_EQ(j.validityViolated, 0);
  // A section without a class (one of the cross-section import, which the
  // data check refuses before a proof) keeps no class 1: it cannot be
  // determined.
  j = Rounded_Corner(300, 150, 10, -200e3, 100e6);
  j.geometry.chord.source = PROFILE_SOURCE_IMPORTED;
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(j.validityViolated, 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("links: Querschnittsklasse in reiner Biegung nicht ermittelbar")))
      << printed;
}

// A leg of class 2 in pure bending breaks the range of an unstiffened
// corner, with the account that shows why; a stiffened corner asks no
// class of its legs (Table 7.16 asks only its plate, t_p >= max(1.5·t0,
// 10 mm) = 10 mm here).  Hot-finished S355, c = h - 3t, ε as above; each
// leg N = -100 kN, M = 50 kNm:
//   400 × 100 × 6.3: webs c/t = (400 - 18.9)/6.3 = 60.49 > 72ε = 58.58, <
//     83ε = 67.53: class 2; flange (100 - 18.9)/6.3 = 12.87 < 33ε, class 1;
//   300 × 200 × 6.3: flange c/t = (200 - 18.9)/6.3 = 28.75 > 33ε = 26.85,
//     < 38ε = 30.92: class 2; webs (300 - 18.9)/6.3 = 44.62 < 72ε, class 1.
TEST_F(FrameCorner, ALegOfClass2InBendingBreaksTheRangeOfAnUnstiffenedCorner) {
  const struct {
    const char* what;
    double h, b;
    std::string parts;
  } cases[] = {
      {"webs", 400, 100,
       Part_Line("Flansch unten", 1, "1.000", "12.87", "", "33.00", "26.85") +
           Part_Line("Stege", 2, "0.500", "60.49", ", Biegung", "83.00", "67.53", "72.00", "58.58")},
      {"flange", 300, 200,
       Part_Line("Flansch unten", 2, "1.000", "28.75", "", "38.00", "30.92", "33.00", "26.85") +
           Part_Line("Stege", 1, "0.500", "44.62", ", Biegung", "72.00", "58.58")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Rounded_Corner(c.h, c.b, 6.3, -100e3, 50e6);
    j.print.resultMode = 0;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_EQ(j.validityViolated, 1);
    EXPECT_TRUE(Has_Lines(printed, kLegClassHead + kTensionFlange + c.parts + "Gesamt: Q-Klasse 2\n" +
                                       Failed_Line(Leg_Class_Line("links", 2)) +
                                       Failed_Line(Leg_Class_Line("rechts", 2)) + kRangeViolated))
        << printed;
    EXPECT_GT(U0(j), 0.0);
    // Enforced, the range stops the check.
    j = Rounded_Corner(c.h, c.b, 6.3, -100e3, 50e6);
    j.validityEnforced = 1;
    EXPECT_EQ(Check(j), 1);
    EXPECT_EQ(j.validityViolated, 1);
    EXPECT_EQ(U0(j), 0.0);
    // Stiffened: no class, in detail neither its line nor its account.
    j = Rounded_Corner(c.h, c.b, 6.3, -100e3, 50e6);
    j.geometry.chordPlate = 1;
    j.geometry.chordPlateData.t = 10;
    j.print.resultMode = 2;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_EQ(j.validityViolated, 0);
    EXPECT_EQ(printed.find("Querschnittsklasse"), std::string::npos) << printed;
    EXPECT_TRUE(Has_Lines(printed, Ok_Line("Verst\x84rkung: t" + Sub("p") + " = 10.0 mm \xF2 max(1.5" + kDot + "t" +
                                           Sub("0") + ",10) = 10.0 mm")))
        << printed;
  }
}

TEST_F(FrameCorner, OnlyFrameCornersOfRectangularChords) {
  JointRecord j = Corner();
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Frame_Corner(&j, -1, f), 1); }), "");
  EXPECT_EQ(U0(j), 0.0);
  j.geometry.chordKind = MEMBER_CHS;
  EXPECT_EQ(Check_Frame_Corner(&j, 0, nullptr), 0);
  j = Corner();
  j.geometry.jointType = JOINT_TY;
  EXPECT_EQ(Check_Frame_Corner(&j, 0, nullptr), 0);
  EXPECT_EQ(U0(j), 0.0);
}

}  // namespace frame_corner_test
