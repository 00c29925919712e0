// The fixtures of the tests of what the normalisation of the input and
// the data check take otherwise than given: a joint proved as the reader
// and the window leave it (boxes of S355 of every joint type, an I chord,
// a frame corner), a joint written to its data file and read and proved
// as a batch run proves it, and the lines that say what was taken.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "joint_file_fixture.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_input.h"

// The names of the fixtures in a namespace of their own: the test programs
// compile their files together, in batches.
namespace input_taken {

// The data check's line of a value taken otherwise, with its mark; the
// final result's heading and one item of its list.
const std::string kTakenMark = "  " + kPurpleOn + "\xCEH!!" + kColourOff;
const std::string kSummaryHead = Purple_Line("Nachgewiesen abweichend von der Eingabe (s. Datencheck):");
inline std::string Summary_Item(const std::string& text) { return Purple_Line("  " + text); }
inline std::string Taken(const std::string& text) { return text + kTakenMark + "\n"; }
const std::string kNoMoments = "ohne die Biegemomente und Querkr\x84" "fte der Strebe 1";

class InputTaken : public ProofTest {
 protected:
  // Boxes of S355: braces 100 × 100 × 6 on a chord 200 × 200 × 8, the
  // braces of K, N and DK joints at 45° (those of a DK joint at 30° and
  // 90°) with a gap of 50 mm, the others at 90°; N1 = -100 kN, N2 = +100
  // kN where the joint has a brace 2.
  void Boxes(int type, bool spatial = false) {
    const int braces = type == JOINT_KT ? 3 : type == JOINT_KN || type == JOINT_DK || (type == JOINT_X && spatial) ? 2
                                                                                                               : 1;
    Start(type, MEMBER_RHS, braces, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
    for (int k = 0; k < braces; ++k) Brace(k, Computed(Box(100, 100, 6, GRADE_S355)), 90);
    if (type == JOINT_KN || type == JOINT_KT) joint_.geometry.braces[0].angle = joint_.geometry.braces[1].angle = 45;
    if (type == JOINT_DK) joint_.geometry.braces[0].angle = 30;
    joint_.geometry.gap = 50;
    joint_.geometry.spatial = spatial;
    joint_.geometry.spatialAngle = 90;
    Loads(0, 0, -100e3, braces > 1 ? 100e3 : 0.0, 0);
  }
  // The chord made a welded I 300 × 300 (web 11, flanges 19) of S355.
  void On_I_Chord() {
    joint_.geometry.chordKind = MEMBER_IH;
    joint_.geometry.chord = Welded_Unequal_I(300, 11, 300, 19, 300, 19, GRADE_S355);
  }
  // A frame corner of RHS 200 × 200 × 10, S355, its legs under N -300
  // kN, M 60 kNm.
  void Frame_Corner(double angle) {
    Start(JOINT_RE, MEMBER_CHS, 0, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
    joint_.geometry.chordAngle = angle;
    LoadCaseRow& l = joint_.loads[0];
    l.N0l = l.N0r = -300e3, l.M0l = l.M0r = 60e6;
  }
  // The frame corner at 90°, or boxes of the joint type.
  void Boxes_Or_Frame_Corner(int type, bool spatial = false) {
    if (type == JOINT_RE)
      Frame_Corner(90);
    else
      Boxes(type, spatial);
  }
  // The proof of the joint as the reader and the window leave it.
  std::string Normalised_Proof() {
    Normalize_Joint_Record(&joint_, nullptr);
    return Proof();
  }
  void Restart() {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

using joint_file::JointFile;

class InputTakenFile : public JointFile {
 protected:
  // A joint of boxes of S355 (chord 200 × 200 × 8, braces 100 × 100 × 6)
  // into a, checked alone with one combination N1 = -100 kN.
  void Boxes(int type, int braces) {
    Set_Default_Joint_Data(&a);
    a.uniformGrade = 0;
    a.checkSections = 0;
    a.print.resultMode = 1;
    JointGeometryRecord& g = a.geometry;
    g.jointType = type;
    g.braceKind = g.chordKind = MEMBER_RHS;
    g.braceCount = braces;
    g.chord = Box(200, 200, 8, GRADE_S355);
    for (int k = 0; k < braces; ++k) g.braces[k].profile = Box(100, 100, 6, GRADE_S355), g.braces[k].angle = 90;
    Resize_Load_Table(&a, 1);
    a.loads[0].N1 = -100e3;
  }
  // A spatial KT joint whose file gives brace 3 at 60°, φ = 60° and a
  // chord plate 10 × 200 × 600, braces 1 and 2 at 45°, N2 = +100 kN.
  void Spatial_KT_With_Plate() {
    Boxes(JOINT_KT, 3);
    JointGeometryRecord& g = a.geometry;
    g.spatial = 1, g.spatialAngle = 60;
    g.braces[0].angle = g.braces[1].angle = 45, g.braces[2].angle = 60;
    g.chordPlate = 1, g.chordPlateData.t = 10, g.chordPlateData.b = 200, g.chordPlateData.l = 600;
    a.loads[0].N2 = 100e3;
  }
  std::string Read_And_Proved() {
    EXPECT_EQ(Read(Written(&a), &b), 0);
    return Proved(&b);
  }
  // The proof of the file saved of the joint read into b, read anew, and
  // its largest utilisation into U (may be null).
  std::string Saved_And_Proved(double* U = nullptr) {
    JointRecord again{};
    EXPECT_EQ(Read(Written(&b), &again), 0);
    const std::string p = Proved(&again);
    if (U) *U = again.maxUtilisation;
    Free_Joint_Data(&again);
    return p;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace input_taken
