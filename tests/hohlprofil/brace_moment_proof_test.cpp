// A whole proof of a T or X joint of rectangular tubes whose brace 1
// carries a moment: every combination is computed, printed in detail
// beside its silent pass, and the moment resistances print as EN 1993-1-8
// Table 7.14 (or CIDECT) gives them, in each combination alike.
//
// The joints, worked by hand (γM5 = 1.0, the chord unloaded: k_n = 1,
// CIDECT Q_f = (1-0)^C1 = 1), welded boxes without corner radii:
//
// Chord 200 (in the plane) × 150 × 8, brace 80 × 80 × 5 at 90°, S355:
//   β = η = 80/150 = 0.533333, 1-β = 0.466667, √(1-β) = 0.683130,
//   f_y0·t0² = 355·64 = 22720 N/mm.
//   Chord face, N1,Rd = 22720/0.466667·(2·0.533333 + 4·0.683130)
//     = 48685.71·3.799187 = 184966.1 N (184.97 kN).
//   M_ip,1,Rd = 22720·h1·(1/(2η) + 2/√(1-β) + η/(1-β))
//     = 22720·80·(0.9375 + 2.927700 + 1.142857) = 1817600·5.008057
//     = 9102645 Nmm (9.10 kNm); CIDECT takes the same Q_u.
//   M_op,1,Rd = 22720·(h1(1+β)/(2(1-β)) + √(2·b0·b1·(1+β)/(1-β)))
//     = 22720·(131.428571 + √78857.14) = 22720·(131.428571 + 280.815138)
//     = 9366177 Nmm (9.37 kNm).
//   CIDECT punching (b1 < b0 - 2 t0): b_e,p = 10/18.75·80 = 42.667 mm,
//     355·8/√3·(2·80 + 2·42.667) = 1639.675·245.333 = 402266.9 N.
//
// Chord as above, brace 100 (in the plane) × 150 × 6 at 90°, S355, β = 1,
// the brace in tension (f_b = f_y0):
//   side wall N1,Rd = 355·8·(2·100 + 10·8) = 795200 N,
//     M_ip,1,Rd = 0.5·355·8·(100 + 5·8)² = 1420·19600 = 27832000 Nmm;
//   brace failure: b_eff = 10/18.75·(355·8)/(355·6)·150 = 106.667 mm,
//     N1,Rd = 355·6·(200 - 24 + 2·106.667) = 829280 N; W_pl,1 = 2·150·6·47
//     + 2·6·88²/4 = 84600 + 23232 = 107832 mm³, M_ip,1,Rd = 355·(107832
//     - (1 - 106.667/150)·150·94·6) = 355·(107832 - 24440) = 29604160 Nmm;
//   each mode's moment term against the smaller, the side wall's.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "proof_fixture.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace brace_moment_proof_test {

namespace {

// One combination: N1 (N), M_ip,1 and M_op,1 (Nmm), and its total by hand.
struct MomentCase {
  double N1, Mip, Mop, U;
};

struct MomentJoint {
  const char* what;
  int type;
  bool cidect;
  double h, b, t;     // the brace, h in the plane
  MomentCase lk[2];
  const char* lines;  // lines the print list holds, as by hand
};

const MomentJoint kJoints[] = {
    // Combination 1: 100/184.966 + 5/9.102645 = 0.540640 + 0.549291;
    // combination 2: 60/184.966 + 4/9.102645 = 0.324384 + 0.439433.
    {"T joint, M_ip,1, EN", JOINT_TY, false, 80, 80, 5,
     {{-100e3, 5e6, 0, 1.089930}, {-60e3, 4e6, 0, 0.763817}},
     "kleinste Biegetragfähigkeiten der Versagensarten:  M╬\\ip,1,Rd╬r = 9.10 kNm\n"
     "╬{C 1 165 75 165}Nachweis Flanschversagen des Gurtstabs╬{C 768}\n"
     "Tragfähigkeit für ╗ ¾ 0.85: N╬\\1,Rd╬r = k╬\\n╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²/((1-╗)╬/.╬rsin░╬\\1╬r)╬/.╬r"
     "(2╬/.╬r┴/sin░╬\\1╬r+4╬/.╬r(1-╗)╬/1/2╬r) / └╬\\M5╬r = 184.97 kN\n"
     "Biegetragfähigkeit: M╬\\ip,1,Rd╬r = k╬\\n╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²╬/.╬rh╬\\1╬r╬/.╬r"
     "(1/(2╬/.╬r┴)+2/(1-╗)╬/1/2╬r+┴/(1-╗)) / └╬\\M5╬r = 9.10 kNm\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = 100.00/184.97+5.00/9.10 = "
     "1.090  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"_cp},
    // The same by CIDECT; punching 100/402.267 + 0.549291 = 0.797882 and
    // 60/402.267 + 0.439433 = 0.588587 do not govern.
    {"T joint, M_ip,1, CIDECT", JOINT_TY, true, 80, 80, 5,
     {{-100e3, 5e6, 0, 1.089930}, {-60e3, 4e6, 0, 0.763817}},
     "Biegetragfähigkeit: M╬\\ip,1,Rd╬r = Q╬\\u╬r╬/.╬rQ╬\\f╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²╬/.╬rh╬\\1╬r / "
     "└╬\\M5╬r = 9.10 kNm\n"
     "mit Q╬\\u╬r = 1/(2╬/.╬r┴)+2/(1-╗)╬/1/2╬r+┴/(1-╗) = 5.008\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = 100.00/184.97+5.00/9.10 = "
     "1.090  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"
     "Nachweis des Seitenwandversagens des Gurtstabs nicht erforderlich\n"
     "Nachweis des Versagens der Strebe nicht erforderlich\n"
     "╬{C 1 165 75 165}Nachweis Durchstanzen╬{C 768}\n"
     "Parameter b╬\\e,p╬r = 10/(b╬\\0╬r/t╬\\0╬r)╬/.╬rb╬\\1╬r = 42.667 mm\n"
     "Tragfähigkeit: N╬\\1,Rd╬r = f╬\\y0╬r╬/.╬rt╬\\0╬r/(3╬/1/2╬r╬/.╬rsin░╬\\1╬r)╬/.╬r(2╬/.╬rh╬\\1╬r/sin░╬\\1╬r+"
     "2╬/.╬rb╬\\e,p╬r) / └╬\\M5╬r = 402.27 kN\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = 100.00/402.27+5.00/9.10 = "
     "0.798  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_cp},
    // Combination 1: 100/184.966 + 3/9.366177 = 0.540640 + 0.320301;
    // combination 2: 60/184.966 + 2/9.366177 = 0.324384 + 0.213534.
    {"X joint, M_op,1, EN", JOINT_X, false, 80, 80, 5,
     {{-100e3, 0, 3e6, 0.860941}, {-60e3, 0, 2e6, 0.537918}},
     "Tragfähigkeit rechtwinklig zur Ebene des Fachwerks:\n"
     "Biegetragfähigkeit: M╬\\op,1,Rd╬r = k╬\\n╬r╬/.╬rf╬\\y0╬r╬/.╬rt╬\\0╬r²╬/.╬r(h╬\\1╬r╬/.╬r(1+╗)/"
     "(2╬/.╬r(1-╗))+(2╬/.╬rb╬\\0╬r╬/.╬rb╬\\1╬r╬/.╬r(1+╗)/(1-╗))╬/1/2╬r) / └╬\\M5╬r = 9.37 kNm\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\op,1,Ed╬r|/M╬\\op,1,Rd╬r = 100.00/184.97+3.00/9.37 = "
     "0.861  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_cp},
    // β = 1, the side wall's moment governs both modes; brace failure
    // prints its own from the brace's plastic modulus.  Combination 1:
    // side wall 100/795.2 + 10/27.832 = 0.125755 + 0.359299, brace
    // failure 100/829.28 + 0.359299 = 0.479885; combination 2: 50/795.2 +
    // 12/27.832 = 0.062877 + 0.431158.
    {"T joint, M_ip,1, EN, beta 1", JOINT_TY, false, 100, 150, 6,
     {{100e3, 10e6, 0, 0.485054}, {50e3, 12e6, 0, 0.494035}},
     "kleinste Biegetragfähigkeiten der Versagensarten:  M╬\\ip,1,Rd╬r = 27.83 kNm\n"
     "Nachweis des Flanschversagens des Gurtstabs nicht erforderlich\n"
     "╬{C 1 165 75 165}Nachweis Seitenwandversagen des Gurtstabs╬{C 768}\n"
     "Zugfestigkeit f╬\\b╬r = f╬\\y0╬r = 355.0 N/mm²\n"
     "Tragfähigkeit für ╗ = 1: N╬\\1,Rd╬r = k╬\\n╬r╬/.╬rf╬\\b╬r╬/.╬rt╬\\0╬r/sin░╬\\1╬r╬/.╬r(2╬/.╬rh╬\\1╬r/sin░╬\\1╬r+"
     "10╬/.╬rt╬\\0╬r) / └╬\\M5╬r = 795.20 kN\n"
     "Biegetragfähigkeit: M╬\\ip,1,Rd╬r = 0.5╬/.╬rf╬\\yk╬r╬/.╬rt╬\\0╬r╬/.╬r(h╬\\1╬r+5╬/.╬rt╬\\0╬r)² / └╬\\M5╬r = "
     "27.83 kNm\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = 100.00/795.20+10.00/27.83 = "
     "0.485  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
     "╬{C 1 165 75 165}Nachweis Versagen der Strebe╬{C 768}\n"
     "Parameter b╬\\eff╬r = 10/(b╬\\0╬r/t╬\\0╬r)╬/.╬r(f╬\\y0╬r╬/.╬rt╬\\0╬r)/(f╬\\y1╬r╬/.╬rt╬\\1╬r)╬/.╬rb╬\\1╬r = "
     "106.667 mm\n"
     "Tragfähigkeit: N╬\\1,Rd╬r = f╬\\y1╬r╬/.╬rt╬\\1╬r╬/.╬r(2╬/.╬rh╬\\1╬r-4╬/.╬rt╬\\1╬r+2╬/.╬rb╬\\eff╬r) / "
     "└╬\\M5╬r = 829.28 kN\n"
     "Biegetragfähigkeit: M╬\\ip,1,Rd╬r = f╬\\y1╬r╬/.╬r(W╬\\pl,1╬r-(1-b╬\\eff╬r/b╬\\1╬r)╬/.╬rb╬\\1╬r╬/.╬r"
     "(h╬\\1╬r-t╬\\1╬r)╬/.╬rt╬\\1╬r) / └╬\\M5╬r = 29.60 kNm\n"
     "Ausnutzung: U╬\\1╬r = |N╬\\1,Ed╬r|/N╬\\1,Rd╬r+|M╬\\ip,1,Ed╬r|/M╬\\ip,1,Rd╬r = 100.00/829.28+10.00/27.83 = "
     "0.480  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_cp},
};

class BraceMomentProof : public ProofTest {
 protected:
  void Build(const MomentJoint& m) {
    Start(m.type, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)));
    Brace(0, Computed(Box(m.h, m.b, m.t, GRADE_S355)), 90);
    joint_.useCidect = m.cidect;
    for (int i = 0; i < 2; ++i) {
      Loads(i, 0, m.lk[i].N1);
      joint_.loads[i].Mip1 = m.lk[i].Mip;
      joint_.loads[i].Mop1 = m.lk[i].Mop;
    }
  }
};

}  // namespace

TEST_F(BraceMomentProof, ARectangularTOrXJointWithABraceMomentIsProvedInEveryCombination) {
  for (const MomentJoint& m : kJoints) {
    SCOPED_TRACE(m.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Build(m);
    const int compared = Count_Compared_Load_Case_Passes();
    const std::string printed = Detailed_Proof();
    EXPECT_EQ(result_, JOINT_PROOF_DONE);
    // Each combination printed beside its silent pass (debug builds).
    EXPECT_EQ(Count_Compared_Load_Case_Passes() - compared, Count_In_Debug_Builds(2));
    ASSERT_EQ(joint_.resultCount, 2);
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(joint_.results[i].value[RESULT_U_TOTAL], m.lk[i].U, 1e-5) << "Lk " << i + 1;
    EXPECT_TRUE(Has_Lines(printed, m.lines)) << printed;
  }
}

}  // namespace brace_moment_proof_test
