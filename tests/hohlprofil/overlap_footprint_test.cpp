// An overlap that the braces cannot have: the overlap q lies on the chord
// face below the overlapped brace (EN 1993-1-8 Figure 1.3), so it cannot
// be longer than that brace's footprint on the chord, whatever ratio
// λov = q/p the overlapping brace's own footprint p gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace overlap_footprint_test {

namespace {

class OverlapFootprint : public JointProof {
 protected:
  // An overlapping K joint of S355: braces of one profile at θ1 and θ2 on
  // the chord, the overlap q (gap -q) on the brace overlapped, the hidden
  // toe welded (λov up to 80 %).
  JointGeometryRecord* K_Joint(int kind, const ProfileRecord& chord, const ProfileRecord& brace, double theta1,
                               double theta2, double q, int overlapped) {
    JointGeometryRecord* g = K_Joint_Of(kind, chord, brace, theta1, theta2, -q);
    g->overlappedBrace = overlapped;
    g->hiddenToeWelded = 1;
    return g;
  }
};

}  // namespace

// Braces RHS 100 × 100 × 5 on an RHS 200 × 200 × 10, or CHS 88.9 × 5 on a
// CHS 168.3 × 10, one at 90° overlapped by one at 30° with λov = 80 %:
//   RHS: p = 100/sin 30° = 200 mm, q = 0.8·200 = 160 mm on the overlapped
//        brace's footprint of 100/sin 90° = 100 mm: refused;
//   CHS: p = 88.9/sin 30° = 177.8 mm, q = 0.8·177.8 = 142.24 mm on
//        88.9/sin 90° = 88.9 mm: refused (here brace 2 is the overlapped
//        one, brace 1 the overlapping);
//   RHS, q = 100.001 mm: 10⁻⁵ of the footprint beyond it, refused, the
//        overlap printed with the digits that show its side;
//   RHS, q = 100 mm (λov = 50 %) and q = 99.9 mm: on and within the
//        footprint, accepted;
//   RHS, q = 100.00005 mm: beyond by 5·10⁻⁷, within the precision the data
//        file keeps its numbers with: on it, accepted.
// Refused by a red line with both lengths and a box, the data check's
// result 1; before, each was proved.
TEST_F(OverlapFootprint, AnOverlapLongerThanTheOverlappedBracesFootprintIsRefused) {
  const ProfileRecord box = Box(100, 100, 5, GRADE_S355), tube = Tube(88.9, 5, GRADE_S355);
  const ProfileRecord box_chord = Box(200, 200, 10, GRADE_S355), tube_chord = Tube(168.3, 10, GRADE_S355);
  const struct {
    const char* what;
    int kind;
    double theta1, theta2, q;
    int overlapped;
    const char* line;  // null: accepted
    const char* box;
  } cases[] = {
      {"RHS 80 %", MEMBER_RHS, 90, 30, 160, 0,
       "q = -g = 160.00 mm > L\x84nge der \x81" "berlappten Strebe 1 auf dem Gurt h\xCE\\1\xCEr/sin(\xB0\xCE\\1\xCEr) = 100.00 mm",
       "q = 160.00 mm > L\x84nge der \x81" "berlappten Strebe 1 auf dem Gurt = 100.00 mm"},
      {"CHS 80 %", MEMBER_CHS, 30, 90, 142.24, 1,
       "q = -g = 142.24 mm > L\x84nge der \x81" "berlappten Strebe 2 auf dem Gurt d\xCE\\2\xCEr/sin(\xB0\xCE\\2\xCEr) = 88.90 mm",
       "q = 142.24 mm > L\x84nge der \x81" "berlappten Strebe 2 auf dem Gurt = 88.90 mm"},
      {"RHS just beyond", MEMBER_RHS, 90, 30, 100.001, 0,
       "q = -g = 100.001 mm > L\x84nge der \x81" "berlappten Strebe 1 auf dem Gurt h\xCE\\1\xCEr/sin(\xB0\xCE\\1\xCEr) = 100.00 mm",
       "q = 100.001 mm > L\x84nge der \x81" "berlappten Strebe 1 auf dem Gurt = 100.00 mm"},
      {"RHS on it", MEMBER_RHS, 90, 30, 100, 0, nullptr, nullptr},
      {"RHS within", MEMBER_RHS, 90, 30, 99.9, 0, nullptr, nullptr},
      {"RHS on it at the file's precision", MEMBER_RHS, 90, 30, 100.00005, 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Tube_T_Joint();
    const bool rhs = c.kind == MEMBER_RHS;
    K_Joint(c.kind, rhs ? box_chord : tube_chord, rhs ? box : tube, c.theta1, c.theta2, c.q, c.overlapped);
    Message_Lines.clear();
    int result = -1;
    const std::string text = Printed([&](OLIFile* f) { result = Check_Joint_Input_Data(&joint_, f, 1, 1); });
    const std::string head = "K-Knoten mit \x9A" "berlappung: Fehler: \x9A" "berlappung ";
    if (!c.line) {
      EXPECT_EQ(result, 0) << text;
      EXPECT_EQ(text.find(head), std::string::npos) << text;
      EXPECT_TRUE(Message_Lines.empty());
      continue;
    }
    EXPECT_EQ(result, 1) << text;
    EXPECT_TRUE(Has_Lines(text, head + c.line + " " + kFailed + "\n")) << text;
    EXPECT_EQ(Message_Lines, std::vector<std::string>{head + c.box});
  }
}

// The RHS joint above proved from end to end prints the refusal in its
// data check and never ends with "Nachweis erbracht".
TEST_F(OverlapFootprint, AProofOfSuchAnOverlapStopsAtTheDataCheck) {
  K_Joint(MEMBER_RHS, Box(200, 200, 10, GRADE_S355), Box(100, 100, 5, GRADE_S355), 90, 30, 160, 0);
  joint_.loads[0].N0l = 0, joint_.loads[0].N0r = 0, joint_.loads[0].N1 = -100e3, joint_.loads[0].N2 = 0;
  const std::string p = Proof();
  EXPECT_TRUE(p.find("auf dem Gurt h" + Sub("1") + "/sin(\xB0" + Sub("1") + ") = 100.00 mm " + kFailed) !=
              std::string::npos)
      << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

}  // namespace overlap_footprint_test
