// A proof computed with an annex file that lacked a block of its EC 3
// section: the block's recommended values are taken, and the print list
// says so under its title with the file and the values, whatever else it
// prints of the annex; the proof's numbers are those said.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "nad/nad_active.h"
#include "nad/nadtext.h"
#include "proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace annex_recommended_blocks_test {

namespace {

const double kSin45 = std::sqrt(0.5);

class AnnexBlocksProof : public ProofTest {
 protected:
  void TearDown() override {
    Restart_Active_NAD();
    ProofTest::TearDown();
  }
  // User annex 1 "Meine" as text, activated, the joint's factors taken
  // from it ("genormt").
  void Use_Annex(const std::string& text) {
    std::filesystem::create_directories(dram.File("NADS"));
    Write_File_Bytes(Annex_Path(), text);
    Activate_NAD_by_Name("Meine");
    joint_.factors.fromCode = 1;
  }
  std::string Annex_Path() const { return dram.File("NADS/1.NAD"); }

  // A plane KT joint by the CIDECT formulas, chord CHS 219.1 × 8, braces 1
  // and 2 88.9 × 5 at 45° with a gap of 150 mm, brace 3 60.3 × 5 at 90°
  // between them, all S355, the joint checked alone: N1 = -200 kN, N2 = 0,
  // N3 = -70 kN, the chord's right end -476.777 kN and its left end in
  // equilibrium with the braces, -476.777 + 200·cos 45° = -335.355 kN.
  void Kt_Joint() {
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 150);
    Brace(2, Computed(Tube(60.3, 5, GRADE_S355)), 90);
    joint_.geometry.avoidEccentricity = 0;
    joint_.useCidect = 1;
    Loads(0, 0, -200e3, 0, -70e3);
    Chord_Ends(0, -476.777e3 + 200e3 * kSin45, -476.777e3);
  }

  TempDir dram;
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
};

}  // namespace

// The braces that push, 1 and 3, act together on the chord face (CIDECT
// design guide 1, the KT joint as a K joint of the three braces' mean
// diameter), brace 2 pulls nothing:
//   A0 = π/4·(219.1² − 203.1²) = 5305.52 mm², A0·f_y0 = 1883.46 kN; the
//   chord's most compressed end gives n = 476.777·γM5/1883.46 (the chord's
//   resistance taken with γM5, as the program forms it: on the safe side of
//   the guide's A0·f_y0), and Q_f = (1 − n)^0.25;
//   β = (88.9 + 88.9 + 60.3)/(3·219.1) = 0.362239, γ = 219.1/16 =
//   13.69375, g/t0 = 150/8 = 18.75: Q_u = 1.65·(1 + 8·0.362239^1.6)·
//   13.69375^0.3·(1 + 1/(1.2 + 18.75^0.8)) = 10.119457;
//   N1,Rd·sin θ1 = Q_u·Q_f·f_y0·t0²/γM5 = 10.119457·Q_f·355·64/γM5;
//   U1 = U3 = (200·sin 45° + 70·sin 90°)/(N1,Rd·sin θ1) = 211.421 kN/...:
//   γM5 = 1.00: n = 0.253138, Q_f = 0.929630, 213.735 kN, U = 0.989176;
//   γM5 = 1.10: n = 0.278453, Q_f = 0.921650, 192.637 kN, U = 1.097513.
// The annex "Meine" sets γM5 = 1.10 in its block "EC3-8 Parameter": the
// joint fails at 1.098.  Lacking that block, the file was read with its
// recommended γM5 = 1.00 and the joint passed at 0.989, while the print
// list named the annex "Meine (benutzerdefiniert)" and said nothing of the
// block unless it printed the annex's values.  The line under the title
// says so now, and the final result stands on 1.00, as said.
TEST_F(AnnexBlocksProof, AKTJointOfAnAnnexLackingItsJointBlockSaysUnderItsTitleWhichValuesItTook) {
  const std::string said = kPurpleOn + "Block \xAE" "EC3-8 Parameter\xAF fehlt in der Datei ";
  const std::string values = ": es gelten seine empfohlenen Werte, unter ihnen \xC0\xCE\\M3\xCEr = 1.25, "
                             "\xC0\xCE\\M3,ser\xCEr = 1.10, \xC0\xCE\\M4\xCEr = 1.00, \xC0\xCE\\M5\xCEr = 1.00, "
                             "\xC0\xCE\\M6,ser\xCEr = 1.00, \xC0\xCE\\M7\xCEr = 1.10 !" + kColourOff + "\n";
  const struct {
    const char* what;
    int lacking;
    double U;
    std::string shown;
    bool passed;
  } cases[] = {
      {"the annex holding its block", 0, 1.097513, "1.098", false},
      {"the annex lacking it", NAD_EC3_8_DEFAULTED, 0.989176, "0.989", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Kt_Joint();
    Use_Annex(Meine_Annex_With_Joint_Factor_1_10(c.lacking));
    const std::string p = Proof();
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], c.U, 2e-6);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 2], c.U, 2e-6);
    EXPECT_NEAR(joint_.maxUtilisation, c.U, 2e-6);
    EXPECT_TRUE(Has_Lines(p, "Nachweis eines geschwei\xE1ten Hohlprofilknotens  \xCESEC 3-1-8 (12.10), NA: Meine "
                             "(benutzerdefiniert)\n" +
                                 (c.lacking ? said + Annex_Path() + values : std::string())))
        << p;
    EXPECT_EQ(p.find("EC3-8 Parameter") != std::string::npos, c.lacking != 0) << p;
    EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = " + c.shown +
                                 (c.passed ? "  <  1  " + kOk : " " + kRedGreater + " 1  " + kNotOk) + "\n"))
        << p;
    EXPECT_EQ(p.find("Nachweis erbracht") != std::string::npos, c.passed) << p;
  }
}

// The annex "Meine" holds γM0 = 1.10, γM1 = 1.10 and γM2 = 1.30 in its
// block "EC3-1 Parameter".  Lacking that block, the file is read with the
// block's recommended γM0 = 1.00, γM1 = 1.00, γM2 = 1.25: the line under
// the title says so with the file and those values, and the cross sections
// are checked with γM0 = 1.00.  Only the block "EC3-8 Parameter" was
// tried, so that a fault that dropped this line passed.  A T joint, chord
// RHS 200 × 200 × 8, brace RHS 100 × 100 × 6 at 90° (sharp corners), S355,
// N1 = -160 kN, the cross sections checked (elastically):
//   A1 = 2·(100 + 100)·6 − 4·6² = 2256 mm², σ = 160000/2256 = 70.92 N/mm²;
//   γM0 = 1.10: σ_Rd = 355/1.10 = 322.73 N/mm², U_σ = 70.922/322.727 = 0.21976;
//   γM0 = 1.00: σ_Rd = 355.00 N/mm², U_σ = 70.922/355 = 0.19978.
TEST_F(AnnexBlocksProof, AProofOfAnAnnexLackingItsSteelBlockSaysUnderItsTitleWhichValuesItTook) {
  const std::string said = kPurpleOn + "Block \xAE" "EC3-1 Parameter\xAF fehlt in der Datei ";
  const std::string values = ": es gelten seine empfohlenen Werte, unter ihnen \xC0\xCE\\M0\xCEr = 1.00, "
                             "\xC0\xCE\\M1\xCEr = 1.00, \xC0\xCE\\M2\xCEr = 1.25 !" + kColourOff + "\n";
  const struct {
    const char* what;
    int lacking;
    double U;
    std::string resistance, shown;
  } cases[] = {
      {"the annex holding its block", 0, 0.219758, "322.73", "0.220"},
      {"the annex lacking it", NAD_EC3_1_DEFAULTED, 0.199780, "355.00", "0.200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
    Brace(0, Computed(Box(100, 100, 6, GRADE_S355)), 90);
    Loads(0, 0, -160e3);
    joint_.checkSections = 1;
    Use_Annex(Meine_Annex_With_Joint_Factor_1_10(c.lacking));
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(joint_.results[0].sectionLoad[0], c.U, 1e-6);
    EXPECT_TRUE(Has_Lines(p, "Nachweis eines geschwei\xE1ten Hohlprofilknotens  \xCESEC 3-1-8 (12.10), NA: Meine "
                             "(benutzerdefiniert)\n" +
                                 (c.lacking ? said + Annex_Path() + values : std::string())))
        << p;
    EXPECT_EQ(p.find("EC3-1 Parameter") != std::string::npos, c.lacking != 0) << p;
    EXPECT_NE(p.find("\xCC\xCE\\v,Rd\xCEr = " + c.resistance + " N/mm\xFD  \x88  U\xCE\\\xCC\xCEr = " + c.shown +
                     "  <  1  " + kOk + "\n"),
              std::string::npos)
        << p;
  }
}

}  // namespace annex_recommended_blocks_test
