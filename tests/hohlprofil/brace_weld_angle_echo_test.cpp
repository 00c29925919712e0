// The opening angle a weld block gives is not the angle a brace's weld is
// checked at: the brace's weld lies at the angles its walls meet the chord
// at, and the echo says so under the weld's line wherever it names an angle.
#include <gtest/gtest.h>

#include <string>

#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace brace_weld_angle_echo_test {

namespace {

class BraceWeldAngleEcho : public JointProof {
 protected:
  // The tube T joint of the fixture with its brace at 45°, N1 = −100 kN,
  // the welds checked by the directional method, the input echoed.
  void Inclined() {
    joint_.geometry.braces[0].angle = 45;
    joint_.checkWelds = 1;
    joint_.weldMethod = 0;
    joint_.print.designValues = 1;
  }
};

const std::string kNote =
    "F\x81r die Strebenn\x84hte gilt \xDA nicht: Ihre \x99" "ffnungswinkel sind die Winkel, unter denen die "
    "Strebenw\x84nde auf den Gurt treffen.\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// The common weld a = 5 mm given at 60° and at 90°: the proofs differ in
// the echo's weld line alone, which names the 60° and says under it that
// the brace's weld does not take it; every weld block, the data check and
// the result are the same bytes (the brace at 45° is checked at its
// heel's 45° all round).  At 90° the line names no angle and says nothing.
TEST_F(BraceWeldAngleEcho, ACommonWeldsAngleIsSaidNotToHoldForTheBraces) {
  Inclined();
  const std::string square = Proof();
  EXPECT_TRUE(Has_Lines(square, "Kehlnaht, Nahtdicke a = 5.0 mm\n")) << square;
  EXPECT_EQ(square.find("gilt \xDA nicht"), std::string::npos) << square;
  EXPECT_NE(square.find("Schwei\xE1nahtnachweis"), std::string::npos) << square;
  joint_.weld.openingAngle = 60;
  Restart_OLI_Headings();
  Restart_OLI_Graphic();
  const std::string sixty = Proof();
  EXPECT_TRUE(Has_Lines(sixty, "Kehlnaht, Nahtdicke a = 5.0 mm, \x99" "ffnungswinkel \xDA = 60\xF8\n" + kNote))
      << sixty;
  EXPECT_EQ(sixty, Replaced(square, " Kehlnaht, Nahtdicke a = 5.0 mm\n",
                            " Kehlnaht, Nahtdicke a = 5.0 mm, \x99" "ffnungswinkel \xDA = 60\xF8\n " + kNote));
}

// A brace's own weld block: the data check writes the brace's angle into
// it, so that a brace at 45° echoes "Öffnungswinkel φ = 45°" (the heel's
// angle, not the toe's 135°); the line under it says what the check takes.
TEST_F(BraceWeldAngleEcho, ABracesOwnWeldsAngleIsSaidNotToHold) {
  Inclined();
  joint_.uniformWelds = 0;
  WeldRecord& w = joint_.geometry.braces[0].weld;
  Init_Weld_Record(&w);
  w.throat = 4;
  w.openingAngle = 45;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Schwei\xE1naht:  Kehlnaht, Nahtdicke a = 4.0 mm, \x99" "ffnungswinkel \xDA = 45\xF8\n" +
                               kNote))
      << p;
}

// In an overlap joint the overlapping brace's toe meets the overlapped
// brace, not the chord: the line says so.  The tube joint made an N joint
// of two braces with an overlap, the common weld given at 60°; with a gap
// the line stays as it was.
TEST_F(BraceWeldAngleEcho, TheNoteOfAnOverlapJointNamesTheToeOnTheOverlappedBrace) {
  JointGeometryRecord& g = joint_.geometry;
  g.jointType = JOINT_KN;
  g.braceCount = 2;
  g.braces[1] = g.braces[0];
  g.braces[1].angle = 60;
  g.overlappedBrace = 0;
  joint_.weld.openingAngle = 60;
  for (const double gap : {-20.0, 20.0}) {
    g.gap = gap;
    const std::string echo = Printed([&](OLIFile* f) { Print_Joint_Input_Echo(&joint_, f, nullptr, nullptr); });
    const std::string note = gap < 0 ? Replaced(kNote, "Gurt treffen.", "Gurt treffen, an der Zehe der \x81"
                                                                        "berlappenden Strebe auf die \x81" "berlappte Strebe.")
                                     : kNote;
    EXPECT_TRUE(Has_Lines(echo, "Kehlnaht, Nahtdicke a = 5.0 mm, \x99" "ffnungswinkel \xDA = 60\xF8\n" + note)) << echo;
  }
}

// The frame corner's weld is checked at the angle its block gives: its
// line names it and says nothing more, its own weld or the common one.
TEST_F(BraceWeldAngleEcho, AFrameCornersWeldKeepsItsAngle) {
  joint_.geometry.jointType = JOINT_RE;
  joint_.geometry.braceCount = 0;
  joint_.geometry.chordKind = MEMBER_RHS;
  joint_.geometry.chord = Computed(Box(200, 100, 8));
  joint_.print.designValues = 1;
  joint_.weld.openingAngle = 60;
  Init_Weld_Record(&joint_.geometry.chordWeld);
  joint_.geometry.chordWeld.throat = 5;
  joint_.geometry.chordWeld.openingAngle = 60;
  for (const int uniform : {1, 0}) {
    joint_.uniformWelds = uniform;
    const std::string echo = Printed([&](OLIFile* f) { Print_Joint_Input_Echo(&joint_, f, nullptr, nullptr); });
    EXPECT_NE(echo.find("Nahtdicke a = 5.0 mm, \x99" "ffnungswinkel \xDA = 60\xF8\n"), std::string::npos) << echo;
    EXPECT_EQ(echo.find("gilt \xDA nicht"), std::string::npos) << echo;
  }
}

}  // namespace brace_weld_angle_echo_test
