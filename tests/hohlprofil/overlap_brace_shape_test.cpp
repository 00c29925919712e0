// Overlap joints of rectangular braces less high (in the joint's plane)
// than wide: EN 1993-1-8 7.1.2(6) asks of them a check of the shear between
// the braces and the chord face, which the module does not make, so the
// data check refuses them as it refuses an overlap beyond its limit, and
// the proof never ends with "Nachweis erbracht".  Braces at least as high
// as wide are proved as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace overlap_brace_shape_test {

namespace {

class OverlapBraceShape : public ProofTest {
 protected:
  // K joint on the chord RHS 200 × 200 × 8, braces h × b × 6.3 at 45°, all
  // S235, brace 2 overlapping brace 1 (hidden toe welded) by q = -gap;
  // N1 = -350 kN, N2 = +350 kN.
  void Overlap_Joint(double h, double b, double gap) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8)), 1);
    Two_Braces(Computed(Box(h, b, 6.3)), 45, gap);
    joint_.geometry.overlappedBrace = 0;
    joint_.geometry.hiddenToeWelded = 1;
    Loads(0, 0, -350e3, 350e3);
  }
  // The data check's geometry pass over the joint as it stands, printed.
  std::string Checked(int* result) {
    Message_Lines.clear();
    return Printed([&](OLIFile* f) { *result = Check_Joint_Plausibility(&joint_.geometry, f, 1, 1, &advice_); });
  }
  EC3AdviceRecord advice_{};
};

// The refusal of brace n, h_n = h mm < b_n = b mm, as the print list and
// the message (a line on standard error in batch mode) give it.
std::string Refusal_Line(int n, const std::string& h, const std::string& b) {
  const std::string i = std::to_string(n);
  return "K-Knoten mit \x9A" "berlappung: Fehler: Strebe " + i + ": h" + Sub(i) + " = " + h + " mm < b" + Sub(i) +
         " = " + b + " mm, Abscheren zwischen Streben und Gurtfl\x84" "che nicht nachgewiesen (EC 3-1-8, 7.1.2(6)) " +
         kFailed + "\n";
}
std::string Refusal_Message(int n) {
  return "K-Knoten mit \x9A" "berlappung: Fehler: Strebe " + std::to_string(n) +
         ": h < b, Abscheren zwischen Streben und Gurtfl\x84" "che nicht nachgewiesen";
}

}  // namespace

// The joint of the report: braces 100 (in the plane) × 150 × 6.3, p =
// h2/sin 45° = 100/0.7071068 = 141.421 mm, q = 50 mm: λov = 35.355 %, well
// within 25 % to 80 %.  Both braces have h = 100 < b = 150: the data check
// names each, the proof stops at the input, fails, and never says
// "Nachweis erbracht".
TEST_F(OverlapBraceShape, BracesLessHighThanWideStopTheProofAtTheInput) {
  Overlap_Joint(100, 150, -50);
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, Refusal_Line(1, "100.0", "150.0") + Refusal_Line(2, "100.0", "150.0"))) << p;
  EXPECT_TRUE(Has_Lines(p, Failed_Line("Fehler in den Eingabedaten"))) << p;
  EXPECT_NE(p.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  EXPECT_EQ(joint_.maxUtilisation, -1.0);
  EXPECT_EQ(joint_.failed, 1);
}

// The same braces turned to stand 150 high in the plane, 100 wide: h ≥ b,
// proved as before.  p = 150/0.7071068 = 212.132 mm, q = 75 mm: λov =
// 35.355 % (25 % to 50 %), EN 1993-1-8 Table 7.10 (via 7.12), γM5 = 1:
//   b_eff = 10/(b0/t0)·(f_y0·t0)/(f_y2·t2)·b2 = 10/25·(235·8)/(235·6.3)·100
//         = 0.4·1.269841·100 = 50.794 mm ≤ b2;
//   b_e,ov = 10/(b1/t1)·(f_y1·t1)/(f_y2·t2)·b2 = 10/(100/6.3)·1·100 = 63.0 mm;
//   N2,Rd = f_y2·t2·(b_eff + b_e,ov + 2·h2·λov/50 − 4·t2)
//         = 235·6.3·(50.794 + 63.0 + 300·0.7071068 − 25.2)
//         = 1480.5·300.726 = 445224 N;  U2 = 350/445.224 = 0.786121;
//   the overlapped brace alike: N1,Rd = N2,Rd·(A1·f_y1)/(A2·f_y2) = N2,Rd,
//   U1 = 0.786121.
TEST_F(OverlapBraceShape, BracesAtLeastAsHighAsWideAreProvedAsBefore) {
  Overlap_Joint(150, 100, -75);
  const std::string p = Detailed_Proof();
  EXPECT_EQ(p.find("Abscheren"), std::string::npos) << p;
  EXPECT_EQ(p.find("Fehler in den Eingabedaten"), std::string::npos) << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE], 350e3 / 445224.0, 2e-6);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE + 1], 350e3 / 445224.0, 2e-6);
  EXPECT_NEAR(joint_.maxUtilisation, 350e3 / 445224.0, 2e-6);
  EXPECT_NE(p.find("Nachweis erbracht"), std::string::npos) << p;
}

// Which braces the check names, h against b as the numbers are, in the
// joint's plane: a library RHS 150 × 100 turned by 90° stands 100 high and
// 150 wide.  A gap joint of such braces is no overlap and not refused.
TEST_F(OverlapBraceShape, EachBraceLessHighThanWideIsNamedByItsSizesInThePlane) {
  struct Case {
    const char* what;
    double h1, b1, h2, b2;
    double gap;
    int library;  // both braces library RHS: 1 as they stand, 2 turned by 90°
    std::vector<std::string> lines;
  } cases[] = {
      {"brace 1 alone", 100, 150, 150, 150, -50, 0, {Refusal_Line(1, "100.0", "150.0")}},
      {"brace 2 alone", 150, 150, 120, 150, -60, 0, {Refusal_Line(2, "120.0", "150.0")}},
      {"h = b keeps", 150, 150, 150, 150, -75, 0, {}},
      // 149.9995/150 lies 3.3·10⁻⁶ below, beyond the file's precision of
      // 10⁻⁶: refused, with the digits that show it below.
      {"just below", 149.9995, 150, 150, 150, -75, 0, {Refusal_Line(1, "149.9995", "150.0")}},
      // 149.99995/150 lies 3.3·10⁻⁷ below: on the limit, kept.
      {"on the limit", 149.99995, 150, 150, 150, -75, 0, {}},
      {"library 150 × 100 turned", 150, 100, 150, 100, -50, 2,
       {Refusal_Line(1, "100.0", "150.0"), Refusal_Line(2, "100.0", "150.0")}},
      {"library 150 × 100 not turned", 150, 100, 150, 100, -75, 1, {}},
      {"a gap", 100, 150, 100, 150, 20, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Overlap_Joint(c.h1, c.b1, c.gap);
    JointGeometryRecord& g = joint_.geometry;
    g.braces[1].profile = Computed(Box(c.h2, c.b2, 6.3));
    for (MemberRecord& b : g.braces) {
      if (c.library) {
        b.profile.source = PROFILE_SOURCE_LIBRARY;
        std::snprintf(b.profile.name, sizeof b.profile.name, "%s", "RHS 150x100x6.3");
      }
      b.turned = c.library == 2;
    }
    int result = -1;
    const std::string text = Checked(&result);
    std::string lines;
    std::vector<std::string> messages;
    for (const std::string& line : c.lines) {
      lines += line;
      const int n = line.find("Strebe 1:") != std::string::npos ? 1 : 2;
      messages.push_back(Refusal_Message(n));
    }
    EXPECT_EQ(result, c.lines.empty() ? 0 : 1);
    if (c.lines.empty())
      EXPECT_EQ(text.find("Abscheren"), std::string::npos) << text;
    else
      EXPECT_TRUE(Has_Lines(text, lines)) << text;
    EXPECT_EQ(Message_Lines, messages);
  }
}

}  // namespace overlap_brace_shape_test
