// The values of a load row that a joint type takes count in every check and
// show in the print list exactly where the type takes them: the moments
// and shears of brace 1 in plane T, Y and X joints alone, never in the
// X joints a DY or DK joint is verified through, nor in the welds and
// cross-sections of a K joint.  Those the type does not take change no
// check: the data check says them, and the final result that the joint
// was proved without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_file.h"

namespace {

class LoadValues : public JointProof {
 protected:
  // The fixture's T joint (CHS 88.9 × 5 on CHS 168.3 × 10, S235) as a
  // joint of the type, its welds and cross-sections checked too: braces
  // 1 and 2 at 45° with a gap of 20 mm where the type has two, brace 1
  // upright otherwise; N1 -100 kN, N2 -80 kN.
  void Make(int type, int braces) {
    JointGeometryRecord& g = joint_.geometry;
    g.jointType = type;
    g.braceCount = braces;
    for (int k = 0; k < braces; ++k) {
      g.braces[k].profile = Computed(Tube(88.9, 5));
      g.braces[k].angle = braces == 2 ? 45 : 90;
    }
    g.gap = braces == 2 ? 20 : 0;
    joint_.checkWelds = joint_.checkSections = 1;
    joint_.loads[0].N2 = braces == 2 ? -80e3 : 0.0;
  }
  // The proof with its headings numbered from the start.
  std::string Proved() {
    Restart_OLI_Headings();
    return Proof();
  }
  static void Bend(LoadCaseRow* row) {
    row->Mip1 = 3e6, row->Vip1 = 5e3, row->Mop1 = 2e6, row->Vop1 = 4e3;
  }
  // The text without each of the lines, each found once.
  static std::string Without_Lines(std::string text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const size_t at = text.find("\n" + line);
      EXPECT_NE(at, std::string::npos) << line;
      if (at == std::string::npos) continue;
      EXPECT_EQ(text.find("\n" + line, at + 1), std::string::npos) << line;
      text.erase(at + 1, line.size());
    }
    return text;
  }
  // The data check's lines and the final result's list that say the
  // moments and shears of Bend taken nowhere in the joint named.
  static std::vector<std::string> Bending_Said(const std::string& joint, const std::string& reason,
                                               const std::string& values) {
    const std::string purple = "\xCE{C 1 165 75 165}", off = "\xCE{C 768}";
    return {" " + joint + ": Biegemomente und Querkr\x84" "fte der Strebe 1 werden nicht angesetzt (Lk 1: " + values +
                ")  " + purple + "\xCEH!!" + off + "\n",
            " " + reason + "\n",
            " " + purple + "Nachgewiesen abweichend von der Eingabe (s. Datencheck):" + off + "\n",
            " " + purple + "  ohne die Biegemomente und Querkr\x84" "fte der Strebe 1" + off + "\n"};
  }
};

const std::string kBent = "M\xCE\\ip,1,Ed\xCEr = 3.00 kNm, V\xCE\\ip,1,Ed\xCEr = 5.00 kN, M\xCE\\op,1,Ed\xCEr = 2.00 kNm, "
                          "V\xCE\\op,1,Ed\xCEr = 4.00 kN";
std::string Moments_Reason(const std::string& joint) {
  return "Grund: EC 3-1-8 gibt Biegetragf\x84higkeiten der Streben nur f\x81r ebene T-, Y- und X-Knoten an; der " +
         joint + " wird f\x81r die Normalkr\x84" "fte seiner Streben nachgewiesen";
}

}  // namespace

// The DY joint is brace 1 with its mirror as an X joint (EN 1993-1-8 Table
// 7.2, k_p = 1): β = 88.9/168.3 = 0.52822,
//   N1,Rd = f_y0·t0²/sin θ1·5.2/(1 - 0.81·β) = 23 500·5.2/0.57214
//         = 213 584 N,  U = 100/213.58 = 0.4682.
// Moments of brace 1 in the load row change the proof of a T or X joint,
// and change no check of a DY, DK or K joint: its print list is the one
// without them but for the data check's two lines that say them, with
// their values and why, and the final result's list, which says that the
// joint was proved without them.
TEST_F(LoadValues, BraceMomentsCountWhereTheJointTypeTakesThemAndNowhereElse) {
  const struct {
    const char* what;
    int type, braces;
    bool taken;
    const char* joint;
  } cases[] = {
      {"T", JOINT_TY, 1, true, ""},          {"X", JOINT_X, 1, true, ""},
      {"DY", JOINT_DY, 1, false, "DY-Knoten"}, {"DK", JOINT_DK, 2, false, "DK-Knoten"},
      {"K", JOINT_KN, 2, false, "K-/N-Knoten"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.type, c.braces);
    const std::string plain = Proved();
    const double U = joint_.results[0].value[RESULT_U_TOTAL];
    const double face = joint_.results[0].value[RESULT_U_CHORD_FACE];
    if (c.type == JOINT_DY) {
      EXPECT_NEAR(face, 100e3 / 213584.0, 1e-4);
    }
    ASSERT_GT(U, 0.0);
    EXPECT_NE(plain.find("\xCE_Strebe 1:\n"), std::string::npos) << "brace 1's weld and section are checked";

    Bend(&joint_.loads[0]);
    const std::string bent = Proved();
    if (c.taken) {
      EXPECT_NE(bent, plain);
      EXPECT_GT(joint_.results[0].value[RESULT_U_TOTAL], U);
    } else {
      const std::string joint = c.joint;
      EXPECT_EQ(Without_Lines(bent, Bending_Said(joint, Moments_Reason(joint), kBent)), plain);
      EXPECT_EQ(joint_.results[0].value[RESULT_U_TOTAL], U);
      EXPECT_EQ(joint_.results[0].value[RESULT_U_CHORD_FACE], face);
    }
    joint_.loads[0] = LoadCaseRow{};
    joint_.loads[0].N1 = -100e3;
  }
}

// The K joint of the examples read from its data file with moments and
// shears of brace 1 written by hand into its load row: its proof, welds
// and cross-sections checked, is the proof of the file without them but
// for the lines that say them (8.00 kNm, 20.00 kN, 5.00 kNm, 15.00 kN).
TEST_F(LoadValues, AKJointDataFileWithBraceMomentsIsProvedAsWithoutThem) {
  const std::string text = Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK_01.INP");
  const std::string row = " -300000.000000 300000.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  ASSERT_NE(text.find(row), std::string::npos);
  std::string bent = text;
  bent.replace(bent.find(row), row.size(),
               " -300000.000000 300000.000000 0.000000 8000000.000000 20000.000000 5000000.000000 "
               "15000.000000\n");
  std::string proof[2];
  for (int k = 0; k < 2; ++k) {
    FileWith in(k ? bent : text);
    ASSERT_NE(in.get(), nullptr);
    Free_Joint_Data(&joint_);
    joint_ = JointRecord{};
    ASSERT_EQ(Read_Joint_Data(in.get(), &joint_), 0);
    ASSERT_EQ(joint_.loads[0].Mip1, k ? 8e6 : 0.0);  // kept as read
    joint_.checkWelds = joint_.checkSections = 1;
    joint_.print.graphic = 0;
    proof[k] = Proved();
  }
  EXPECT_NE(proof[0].find("\xCE_Strebe 1:\n"), std::string::npos);
  const std::string values = "M\xCE\\ip,1,Ed\xCEr = 8.00 kNm, V\xCE\\ip,1,Ed\xCEr = 20.00 kN, M\xCE\\op,1,Ed\xCEr = 5.00 kNm, "
                             "V\xCE\\op,1,Ed\xCEr = 15.00 kN";
  EXPECT_EQ(Without_Lines(proof[1], Bending_Said("K-/N-Knoten", Moments_Reason("K-/N-Knoten"), values)), proof[0]);
}
