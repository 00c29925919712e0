// Welds on the reinforcing plates of a box chord: a brace on a flange plate
// is welded to the plate and a brace as wide as the chord also to its side
// plates; the weld check and the throat the rotation capacity asks for take
// f_u and β_w of the weaker part joined (EN 1993-1-8 4.5.3.3(3)), the
// plate's where it is the weaker, and the proof ends in their verdicts.
//
// The joint of every test: chord RHS 200 × 200 × 6.3 of S355, brace RHS
// b × b × 5 of S355 at 90° (sharp corners: its weld lines 4·b long), a
// fillet weld a = 3 mm all round, the simplified method, γM2 = 1.25,
// γM0 = 1.0.  f_u and β_w by grade (Table 4.1): S235 360 and 0.80, S355
// 490 and 0.90.
//   f_vw,d = f_u/(√3·β_w·γM2): S235 360/(1.732051·0.80·1.25) = 207.846 N/mm²,
//                              S355 490/(1.732051·0.90·1.25) = 251.467 N/mm²
//   F_w,Rd = f_vw,d·a:         S235 623.54 kN/m, S355 754.40 kN/m
#include <gtest/gtest.h>

#include <string>

#include "joint_proof_fixture.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/member_welds.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace plate_welds_test {

namespace {

const int kNone = -1;  // no such plate

struct Plates {
  int flange, side;  // grades, or kNone
};

class PlateWelds : public JointProof {
 protected:
  // The joint above with brace b × b × 5 on the chord of chord_grade, a
  // flange plate 12 × 190 × 400 and side plates 10 × 400 (as wide as the
  // chord is high) of the grades given.
  static void Shape(JointRecord& j, int chord_grade, Plates plates, double b) {
    j.uniformGrade = 0;
    j.weldMethod = 1;
    j.factors.gM0 = 1.0;
    j.factors.gM2 = 1.25;
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_TY;
    g.braceCount = 1;
    g.braceKind = g.chordKind = MEMBER_RHS;
    g.chord = Computed(Box(200, 200, 6.3, chord_grade));
    g.braces[0].profile = Computed(Box(b, b, 5, GRADE_S355));
    g.braces[0].angle = 90;
    Init_Weld_Record(&g.braces[0].weld);
    g.braces[0].weld.throat = 3;
    g.chordPlate = plates.flange != kNone;
    Init_Plate_Record(&g.chordPlateData);
    if (g.chordPlate) {
      g.chordPlateData.material = Steel(plates.flange);
      g.chordPlateData.t = 12, g.chordPlateData.b = 190, g.chordPlateData.l = 400;
    }
    g.sidePlates = plates.side != kNone;
    Init_Plate_Record(&g.sidePlateData);
    if (g.sidePlates) {
      g.sidePlateData.material = Steel(plates.side);
      g.sidePlateData.t = 10, g.sidePlateData.b = 200, g.sidePlateData.l = 400;
    }
  }

  // Brace 1's weld group under N1 at result mode 2: its printed lines and
  // its stored utilisation.
  double Weld(int chord_grade, Plates plates, double b, double N1, std::string* printed) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    Shape(j, chord_grade, plates, b);
    j.print.resultMode = 2;
    j.results[0].value[RESULT_N_ED] = N1;
    *printed = Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Welds(&j, 0, f, 0), 0); });
    return Value(j, RESULT_U_WELD);
  }

  // The data check's lines of the joint with the weld a (a flange plate
  // of thickness plate_t and length plate_l).
  std::string Data_Check(int chord_grade, Plates plates, double b, double a, int mode, double plate_t = 12,
                         double plate_l = 400) {
    Shape(joint_, chord_grade, plates, b);
    joint_.geometry.chordPlateData.t = plate_t, joint_.geometry.chordPlateData.l = plate_l;
    joint_.weld.throat = a;
    EC3AdviceRecord advice{};
    joint_.advicePending = &advice;
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, mode, 0); });
    joint_.advicePending = nullptr;
    EXPECT_EQ(result, 0) << text;
    return text;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The governing line of the simplified method: F_w,Ed = N/ΣL against the
// F_w,Rd of the steel the weld takes.
std::string Force_Line(const std::string& FRd, const std::string& U, bool ok) {
  const std::string sign = ok ? "<" : ">";
  return "Max:  \xCEtF" + Sub("w,Ed") + " = 650.00 kN/m  " + sign + "  F" + Sub("w,Rd") + " = " + FRd +
         " kN/m  \x88  U" + Sub("w") + " = " + U + "  " + sign + "  1  " + (ok ? kOk : kNotOk) + "\n";
}

}  // namespace

// The brace on a flange plate is welded to the plate alone; a brace as
// wide as the chord (b = b0 = 200) without one has its side faces in line
// with the side walls, where the side plates' edges lie flush with the
// face: its weld joins the side plates too, and takes the weaker of them
// and the chord wall.  A narrower brace stays clear of the side plates.
// F_w,Ed = N/(4·b) = 650 N/mm in every case:
//   brace 100, N1 = 260 kN: 260 000/400; brace 200, N1 = 520 kN:
//   520 000/800; brace 180, N1 = 468 kN: 468 000/720.
//   S235 the weaker part: U_w = 650/623.54 = 1.04243 (the chord's S355
//     gave 650/754.40 = 0.86162 where the plate is of S235)
//   S355 the weaker part: U_w = 650/754.40 = 0.86162 (the chord's S235
//     gave 1.04243 under a flange plate of S355)
TEST_F(PlateWelds, TheBracesWeldTakesTheSteelOfThePlateItJoins) {
  const double weak = 650 / 623.538, strong = 650 / 754.400;
  EXPECT_NEAR(weak, 1.04243, 0.00001);
  EXPECT_NEAR(strong, 0.86162, 0.00001);
  const struct {
    const char* what;
    int chord;
    Plates plates;
    double b, N1, U;
  } cases[] = {
      {"flange plate of S235 on a chord of S355", GRADE_S355, {GRADE_S235, kNone}, 100, 260e3, weak},
      {"flange plate of S355 on a chord of S235", GRADE_S235, {GRADE_S355, kNone}, 100, 260e3, strong},
      {"flange plate of S355 over side plates of S235", GRADE_S355, {GRADE_S355, GRADE_S235}, 100, 260e3, strong},
      {"brace as wide as the chord, side plates of S235", GRADE_S355, {kNone, GRADE_S235}, 200, 520e3, weak},
      {"brace as wide as the chord, side plates of S355 on S235", GRADE_S235, {kNone, GRADE_S355}, 200, 520e3, weak},
      {"narrower brace, side plates of S235", GRADE_S355, {kNone, GRADE_S235}, 180, 468e3, strong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out;
    EXPECT_NEAR(Weld(c.chord, c.plates, c.b, c.N1, &out), c.U, 0.00001);
    const bool s235 = c.U > 1.0;
    EXPECT_TRUE(Has_Lines(out, s235 ? Force_Line("623.54", "1.042", false) : Force_Line("754.40", "0.862", true)))
        << out;
  }
}

// The plate is the part the weld joins in its constructive limits too: the
// German annex asks a ≥ √t_max − 0.5 of the thicker part.  Under a flange
// plate 20 × 190 × 400 of S355 (t_max = max(20, 5) = 20 mm) the weld of
// a = 3 mm falls short, √20 − 0.5 = 4.4721 − 0.5 = 3.97 mm, and the advice
// becomes pending; on the bare chord wall (t_max = 6.3 mm) √6.3 − 0.5 =
// 2.01 mm is met and nothing is said.
TEST_F(PlateWelds, TheGermanThroatRuleTakesTheThicknessOfThePlateTheWeldJoins) {
  NadEC3Block* annex = Get_NAD_EC3_Block();
  const int german = annex->naVariant;
  annex->naVariant = 1;
  const std::string line = "NA-DE: Blechdicke t" + Sub("max") + " \xF2 3 mm: Nahtdicke a = 3.0 mm < a" + Sub("min") +
                           " = t" + Sub("max") + "\xCE/1/2\xCEr - 0.5 = 3.97 mm  " + Get_EC3_Condition_Marker() + "\n";
  for (const bool plate : {true, false}) {
    SCOPED_TRACE(plate);
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    Shape(j, GRADE_S355, {plate ? GRADE_S355 : kNone, kNone}, 100);
    j.geometry.chordPlateData.t = 20;
    j.results[0].value[RESULT_N_ED] = 100e3;
    EC3AdviceRecord advice{};
    j.advicePending = &advice;
    const std::string out = Printed([&](OLIFile* f) { Check_Joint_Member_Welds(&j, 0, f, 0); });
    EXPECT_EQ(Has(out, line), plate) << out;
    EXPECT_EQ(advice.pending, plate ? 1 : 0);
  }
  annex->naVariant = german;
}

// The data check judges the weld by the same part: a brace standing on the
// flange plate takes the plate's thickness for the German least throat,
// as the weld check does, once, a = 3.2 mm:
//   plate 16 mm: t_max = max(16, 5) = 16, a_min = √16 - 0.5 = 3.50 mm: too
//   thin (on the chord's wall of 6.3 mm it asked √6.3 - 0.5 = 2.01 mm);
//   plate 32 mm: t_max = 32 >= 30 mm, a_min = 5 mm: too thin;
//   plate 32 × 190 × 50, shorter than the brace's footprint of 100 mm:
//   the brace stands on the chord's face, welded to its wall: 2.01 mm.
TEST_F(PlateWelds, TheDataCheckTakesTheLeastThroatOfThePlateTheWeldJoins) {
  NadEC3Block* annex = Get_NAD_EC3_Block();
  const int german = annex->naVariant;
  annex->naVariant = 1;
  const std::string rule = "Strebe 1: NA-DE: Blechdicke t" + Sub("max") + " \xF2 ";
  const std::string root = " = t" + Sub("max") + "\xCE/1/2\xCEr - 0.5 = ";
  const struct {
    double t, l;
    std::string line;
  } cases[] = {
      {16, 400, rule + "3 mm: Nahtdicke a = 3.2 mm < a" + Sub("min") + root + "3.50 mm  " + Get_EC3_Condition_Marker()},
      {32, 400, rule + "30 mm: Nahtdicke a = 3.2 mm < a" + Sub("min") + " = 5 mm  " + Get_Failed_Marker()},
      {32, 50, rule + "3 mm: Nahtdicke a = 3.2 mm > a" + Sub("min") + root + "2.01 mm  " + kOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " x 190 x " << c.l);
    const std::string text = Data_Check(GRADE_S355, {GRADE_S355, kNone}, 100, 3.2, 2, c.t, c.l);
    EXPECT_TRUE(Has(text, " " + c.line + "\n")) << text;
    EXPECT_EQ(Has(text, "2.01 mm"), c.l < 100) << text;
  }
  annex->naVariant = german;
}

// A brace as wide as the chord touches the side plates' edges too: the
// constructive limits take the thickest part its weld touches, whichever
// the resistance takes by f_u.  Side plates of 16 mm, a = 3.2 mm, the
// German annex:
//   side plates of S355 on the chord of S235: the resistance takes the
//   chord wall (f_u 360 < 490), the limits t_max = max(6.3, 16, 5) = 16,
//   a_min = √16 - 0.5 = 3.50 mm: the advice (the chord wall alone gave
//   √6.3 - 0.5 = 2.51 - 0.5 = 2.01 mm and passed);
//   side plates of S235 on the chord of S355: both take the side plates,
//   3.50 mm;
//   the narrower brace of 180 stays clear of them: t_max = 6.3, 2.01 mm.
// The data check prints the line, the weld check (N1 = 520 kN) the line
// of the advice.
TEST_F(PlateWelds, TheLeastThroatTakesTheThickestPartTheWeldTouchesNotTheWeakest) {
  NadEC3Block* annex = Get_NAD_EC3_Block();
  const int german = annex->naVariant;
  annex->naVariant = 1;
  const std::string rule = "NA-DE: Blechdicke t" + Sub("max") + " \xF2 3 mm: Nahtdicke a = 3.2 mm ";
  const std::string root = " = t" + Sub("max") + "\xCE/1/2\xCEr - 0.5 = ";
  const std::string low = rule + "< a" + Sub("min") + root + "3.50 mm  " + Get_EC3_Condition_Marker() + "\n";
  const struct {
    const char* what;
    int chord, side;
    double b;
    std::string line;
  } cases[] = {
      {"side plates of S355 on a chord of S235", GRADE_S235, GRADE_S355, 200, low},
      {"side plates of S235 on a chord of S355", GRADE_S355, GRADE_S235, 200, low},
      {"narrower brace", GRADE_S235, GRADE_S355, 180, rule + "> a" + Sub("min") + root + "2.01 mm  " + kOk + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shape(joint_, c.chord, {kNone, c.side}, c.b);
    joint_.geometry.sidePlateData.t = 16;
    joint_.weld.throat = 3.2;
    int result = -1;
    const std::string data = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, 2, 0); });
    EXPECT_EQ(result, 0) << data;
    EXPECT_TRUE(Has(data, " Strebe 1: " + c.line)) << data;
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    Shape(j, c.chord, {kNone, c.side}, c.b);
    j.geometry.sidePlateData.t = 16;
    j.geometry.braces[0].weld.throat = 3.2;
    j.print.resultMode = 2;
    j.results[0].value[RESULT_N_ED] = 520e3;
    const std::string out = Printed([&](OLIFile* f) { Check_Joint_Member_Welds(&j, 0, f, 0); });
    EXPECT_EQ(Has(out, low), c.line == low) << out;  // a rule met is not said here
    EXPECT_FALSE(Has(out, "2.01 mm")) << out;
  }
  annex->naVariant = german;
}

// The throat the rotation capacity asks for takes f_u and β_w as the
// weld's check does, and its formula names the plate's by "p" (the brace's
// f_y, t = 5 mm):
//   S235 the weaker: 0.80·√2·355/360·1.25/1.0 = 1.394572, erf a = 6.97 mm
//   S355 the weaker: 0.90·√2·355/490·1.25/1.0 = 1.152656, erf a = 5.76 mm
// (the factors print with the digits that bring erf a back: 1.3946·5 =
// 6.973 and 1.1527·5 = 5.7635, where 1.395·5 = 6.975 and 1.153·5 = 5.765
// lie on ties).
TEST_F(PlateWelds, TheThroatTheRotationAsksForTakesThePlatesSteelAsTheWeldDoes) {
  const struct {
    const char* what;
    int chord;
    Plates plates;
    double b;
    std::string part, betaW, fu, factor, need;
  } cases[] = {
      {"flange plate of S235 on a chord of S355", GRADE_S355, {GRADE_S235, kNone}, 100, "p", "0.80", "360.0",
       "1.3946", "6.97"},
      {"flange plate of S355 on a chord of S235", GRADE_S235, {GRADE_S355, kNone}, 100, "p", "0.90", "490.0",
       "1.1527", "5.76"},
      {"brace as wide as the chord, side plates of S235", GRADE_S355, {kNone, GRADE_S235}, 200, "p", "0.80", "360.0",
       "1.3946", "6.97"},
      {"narrower brace, side plates of S235", GRADE_S355, {kNone, GRADE_S235}, 180, "0", "0.90", "490.0", "1.1527",
       "5.76"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tail = c.factor + kDot + "t" + Sub("1") + " = " + c.need + " mm  ";
    std::string text = Data_Check(c.chord, c.plates, c.b, 3, 1);
    EXPECT_TRUE(Has(text, " Strebe 1: a = 3.0 mm < erf a = " + tail + Get_EC3_Condition_Marker())) << text;
    text = Data_Check(c.chord, c.plates, c.b, 3, 2);
    EXPECT_TRUE(Has(text, " Strebe 1: a = 3.0 mm < erf a = \xBB" + Sub("w," + c.part) + kDot + "2\xCE/1/2\xCEr" + kDot +
                              "f" + Sub("y1") + "/f" + Sub("u" + c.part) + kDot + "\xC0" + Sub("M2") + "/\xC0" +
                              Sub("M0") + kDot + "t" + Sub("1") + " = " + c.betaW + kDot + "2\xCE/1/2\xCEr" + kDot +
                              "355.0/" + c.fu + kDot + "1.25/1.00" + kDot + "5.0 = " + tail))
        << text;
  }
}

// The proof of the joint with the flange plate of S235, N1 = +260 kN, the
// welds checked: the joint (EN 1993-1-8 Table 7.17, the brace in tension
// on the plate of its own strength, β_p = 100/190 = 0.526316):
//   N1,Rd = 235·12²/(1 - 0.526316)·(2·0.526316 + 4·√0.473684)
//         = 71 440.0·3.805620 = 271 873.5 N, U_Lk1,1 = 260/271.8735 = 0.956
// (punching 531.3 kN and the brace 674.5 kN are not governing); the weld
// U_w = 1.042 > 1 and above the joint's 0.956, so the rotation check fails
// as well, and the proof is not provided.
TEST_F(PlateWelds, AWeldWeakerThanItsPlateFailsTheProof) {
  Shape(joint_, GRADE_S355, {GRADE_S235, kNone}, 100);
  joint_.weld.throat = 3;
  joint_.checkWelds = 1;
  joint_.loads[0].N1 = 260e3;
  joint_.print.resultMode = 1;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, Force_Line("623.54", "1.042", false))) << p;
  EXPECT_TRUE(Has_Lines(p, "Strebe 1: U" + Sub("w,1") + " = 1.042  " + Get_Failed_LE_Sign() + "  U" + Sub("Lk1,1") +
                               " = 0.956  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has(p, " Strebe 1: a = 3.0 mm < erf a = 1.3946" + kDot + "t" + Sub("1") + " = 6.97 mm  ")) << p;
  EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  EXPECT_EQ(joint_.results[0].rotationOk, -1);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_WELD], 650 / 623.538, 0.00001);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE_TOTAL], 260 / 271.8735, 0.00001);
}

}  // namespace plate_welds_test
