// Cross sections of the joint members in tension with bending whose
// elastic stresses compress no fibre, checked under the plastic method:
// the part the plastic stress distribution compresses decides whether the
// plastic resistance stands, and a part of class 3 sends the section to
// its elastic check, at the chord's ends, in its sections between the
// braces and in a brace bent in both planes; and a hot-finished brace
// whose walls lie on the class-2 limit keeps its plastic resistance.
// EN 1993-1-1 6.2 with γM0 = 1.0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "joint_fixture.h"
#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/member_sections.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace tension_bending_sections_test {

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

const std::string kDot = "\xCE/.\xCEr", kEps = "\xBE";
// The words of the distribution that leaves a part in tension, on a line of
// their own below the class line they belong to: beside a plate's α,
// which is the plastic distribution's, and beside a tube's d/t.
const std::string kInTension = ",\n   \xBA plastisch ermittelt, elastisch auf Zug";
const std::string kTubeInTension = ",\n   plastisch gedr\x81" "ckt, elastisch auf Zug";
const std::string kElasticFollows =
    "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n  \x88  Nachweis elastisch\n";

class TensionBendingSections : public JointTest {
 protected:
  // A joint of CHS 88.9 × 5 braces, checked plastically (method 2) at
  // result mode 2, on the chord given.
  JointRecord Joint_On(int type, int braces, int chord_kind, const ProfileRecord& chord) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, chord_kind);
    j.factors.gM0 = 1.0;
    j.checkSections = 1;
    j.sectionMethod = 2;
    j.print.resultMode = 2;
    j.geometry.chord = chord;
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Computed(Tube(88.9, 5));
    return j;
  }
  // The cross-section checks of the first combination, its node formed of
  // the load row.
  int Run(const JointRecord& j, std::string* out) {
    Test_Proof_Run.work = j;
    Form_Node(Test_Proof_Run.work);
    int result = -1;
    *out = Printed([&](OLIFile* f) { result = Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, f, 0); });
    return result;
  }
  double Stored(int field) const { return results_[0].value[field]; }
};

// The verdict line of the elastic check on σ_v against f_y.
std::string Elastic_Verdict(const std::string& sigma, const std::string& fy, const std::string& U) {
  return "Nachweis: \xCEt\xCC\xCE\\v\xCEr = " + sigma + " N/mm\xFD  >  \xCC\xCE\\v,Rd\xCEr = " + fy +
         " N/mm\xFD  \x88  U\xCE\\\xCC\xCEr = " + U + "  >  1  " + kNotOk + "\n";
}

}  // namespace

// Chords in tension with a moment that leaves every fibre in tension
// elastically, under the plastic method; both ends carry N and M:
//   RHS 200.19 × 5 S235 (sharp corners), N 550.44 kN, M 29.12 kNm: A =
//     200.19² − 190.19² = 3903.80 mm², I = (200.19⁴ − 190.19⁴)/12 =
//     24 804 833.8 mm⁴, W = I/100.095 = 247 812.9 mm³.  Plastically (A −
//     N/f_y)/2 = (3903.80 − 2342.30)/2 = 780.75 mm² compressed, 3.90 mm of
//     the flange's 5: the flange compressed over its width (α = 1), c/t =
//     190.19/5 = 38.038 > 38ε = 38: class 3, no plastic resistance (its
//     M_N,Rd = 35.51 kNm gave 29.12/35.51 = 0.820).  Elastically σ =
//     550 440/3903.80 + 29.12·10⁶/247 812.9 = 141.0011 + 117.5080 =
//     258.5091 N/mm² > 235: U = 1.100039.
//   RHS 250 × 6.3 S355, N 1264.48 kN, M 86.38 kNm: A = 6141.24 mm², I =
//     60 828 347.6 mm⁴, W = 486 626.8 mm³; 1289.66 mm² compressed, 5.16 of
//     6.3 mm; c/t = 237.4/6.3 = 37.683 > 38ε = 30.917: class 3 (0.781 of
//     M_N,Rd); σ = 205.8998 + 177.5077 = 383.4075 > 355: U = 1.080021.
//   Welded I 300 × 300, web 10, flanges 15, a = 4, S355, N 2284.43 kN, M
//     259.46 kNm: A = 11700 mm², I = 199 327 500 mm⁴, W = 1 328 850 mm³;
//     2632.49 mm² compressed, 8.77 of 15 mm; flange c/t = ((300 − 10)/2 −
//     √2·4)/15 = 9.289543 > 10ε = 8.136165: class 3 (0.989 by the partial
//     internal forces); σ = 195.2504 + 195.2515 = 390.5020 > 355: U =
//     1.100006.
// Each class line names the distribution that leaves the flange in
// tension and the class-2 limit the flange exceeds.
TEST_F(TensionBendingSections, AChordInTensionWithBendingOfAClass3FlangeIsCheckedElastically) {
  ProfileRecord box200 = Box(200.19, 200.19, 5);
  ProfileRecord box250 = Box(250, 250, 6.3, GRADE_S355);
  ProfileRecord welded = Parametric(PROFILE_I, GRADE_S355);
  welded.h = welded.b_fo = welded.b_fu = 300, welded.t_w = 10, welded.t_fo = welded.t_fu = 15;
  welded.a_o = welded.a_u = 4;
  const struct {
    const char* what;
    int kind;
    ProfileRecord chord;
    double N, M, U;
    std::string flange, verdict;
  } cases[] = {
      {"RHS 200.19", MEMBER_RHS, Computed(box200), 550.44e3, 29.12e6, 1.100039,
       "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 38.04 (beidseitig gest\x81tzt" + kInTension + ") > 38.00" + kDot +
           kEps + " = 38.00\n",
       Elastic_Verdict("258.51", "235.00", "1.100")},
      {"RHS 250", MEMBER_RHS, Computed(box250), 1264.48e3, 86.38e6, 1.080021,
       "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 37.68 (beidseitig gest\x81tzt" + kInTension + ") > 38.00" + kDot +
           kEps + " = 30.92\n",
       Elastic_Verdict("383.41", "355.00", "1.080")},
      {"welded I", MEMBER_IH, Computed(welded), 2284.43e3, 259.46e6, 1.100006,
       "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 9.29 (einseitig gest\x81tzt" + kInTension + ") > 10.00" + kDot +
           kEps + " = 8.14\n",
       Elastic_Verdict("390.50", "355.00", "1.100")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint_On(JOINT_TY, 1, c.kind, c.chord);
    loads_[0].N0l = loads_[0].N0r = c.N;
    loads_[0].M0l = loads_[0].M0r = c.M;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, 1e-5);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_CHORD_SECTION));
    EXPECT_EQ(Count(out, "Flansch oben\n   " + c.flange), 2) << out;  // at both ends
    EXPECT_EQ(Count(out, kElasticFollows), 2) << out;
    EXPECT_EQ(Count(out, c.verdict), 2) << out;
    EXPECT_FALSE(Has(out, "Grenzmomente") || Has(out, "M\xCE\\pl,N")) << out;
  }
}

// The chord's sections between the braces take the same rule: a K joint
// with a gap on the RHS 200.19 × 5 chord above, its braces without force
// and no eccentricity, so that each section beside a brace carries the
// chord's N 550.44 kN and M 29.12 kNm as its ends do: four sections of
// class 3, each verified elastically, U = 1.100039.  Likewise on RHS
// 207.268 × 6 S355 in N 1303.24 kN (0.76 N_pl) with M 40.25 kNm, whose
// flange the plastic distribution compresses only in a layer of 2.80 of
// its 6 mm, leaving its mid-plane in tension: c/t = 32.54 = 40ε, class 3;
// σ = 269.7978 + 127.7904 = 397.5882 N/mm², U = 1.119967 (the plastic
// resistance gave 0.981).
TEST_F(TensionBendingSections, TheChordsSectionsBetweenTheBracesAreClassifiedAsItsEnds) {
  const struct {
    const char* what;
    ProfileRecord chord;
    double N, M, U;
    std::string verdict;
  } cases[] = {
      {"RHS 200.19", Computed(Box(200.19, 200.19, 5)), 550.44e3, 29.12e6, 1.100039,
       Elastic_Verdict("258.51", "235.00", "1.100")},
      {"RHS 207.268", Computed(Box(207.268, 207.268, 6, GRADE_S355)), 1303.24e3, 40.25e6, 1.119967,
       Elastic_Verdict("397.59", "355.00", "1.120")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint_On(JOINT_KN, 2, MEMBER_RHS, c.chord);
    j.geometry.gap = 20;
    loads_[0].N0l = loads_[0].N0r = c.N;
    loads_[0].M0l = loads_[0].M0r = c.M;
    results_[0] = JointResultRecord{};
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, 1e-5);
    EXPECT_EQ(Count(out, "\xCE_Schnitt I-I im Spalt neben Strebe "), 2) << out;
    EXPECT_EQ(Count(out, kElasticFollows), 4) << out;
    EXPECT_EQ(Count(out, c.verdict), 4) << out;
  }
}

// A brace in tension bent in both planes, N1 = +120 kN or +200 kN with its
// moments in and out of the joint's plane, S235:
//   RHS 200 × 200 × 4 (sharp corners), Mip1 = Mop1 = 3 kNm: A = 200² − 192²
//     = 3136 mm², I = (200⁴ − 192⁴)/12 = 20 087 125.3 mm⁴, W = 200 871.3
//     mm³; at the corner that both moments stretch σ = 120 000/3136 −
//     2·3·10⁶/200 871.3 = 38.2653 − 29.8699 = 8.3954 > 0: no fibre
//     compressed.  Plastically the axis runs at 45°, cutting off the corner
//     opposite: (A − N/f_y)/2 = (3136 − 510.638)/2 = 1312.681 mm²
//     compressed = 2·t·d − 2t² with d the depth from the corner along each
//     wall: d = (1312.681 + 32)/8 = 168.085 mm.  The wall's part runs from
//     t to b − t; its mid-plane, t/2 in, is compressed over d − 1.5t =
//     162.085 of c = 192, as Table 5.2 measures it (its outer face over
//     164.085, which the axis crossing the wall does not count): α =
//     0.844193 for the flange and the web alike; class 2 up to 456/(13α −
//     1) = 456/9.974509 = 45.7165 < c/t = 48: class 3.  α prints 0.8442,
//     456/(13·0.8442 − 1) = 45.7161, 45.72.  Elastically σ =
//     38.2653 + 29.8699 = 68.1352 N/mm², U = 68.1352/235 = 0.289937.
//   CHS 219.1 × 3, Mip1 = 6.3 and Mop1 = 8.4 kNm, M = 10.5 kNm: A =
//     2036.69 mm², W = 108 546.7 mm³, σ = 98.1983 ∓ 96.7325: no fibre
//     compressed, so near it that its elastic α, -1.4658/193.465 =
//     -0.0076, says none; the tube, bent, by d/t = 73.033 > 70: class 3,
//     with no class-3 limit, which its elastic stresses do not reach; σ =
//     194.9308 N/mm², U = 0.829493 (the library's polygon of the tube
//     within 0.5 %).
TEST_F(TensionBendingSections, ABraceInTensionBentInBothPlanesIsClassifiedByTheCornerItsPlasticDistributionCompresses) {
  const std::string wall = "Q-Klasse 3 f\x81r \xBA = 0.8442,  c/t = 48.00 (beidseitig gest\x81tzt" + kInTension +
                           ") > 45.72" + kDot + kEps + " = 45.72\n";
  const struct {
    const char* what;
    int kind;
    ProfileRecord brace;
    double N, Mip, Mop, U, tolerance;
    std::string line;
    int lines;  // the class lines: the RHS's flange and web, the tube's one
  } cases[] = {
      {"RHS", MEMBER_RHS, Computed(Box(200, 200, 4)), 120e3, 3e6, 3e6, 0.289937, 1e-5, wall, 2},
      {"CHS", MEMBER_CHS, Computed(Tube(219.1, 3)), 200e3, 6.3e6, 8.4e6, 0.829493, 0.005 * 0.829493,
       "Q-Klasse 3 f\x81r d/t = 73.03 (runder Hohlquerschnitt" + kTubeInTension + ") > 70.00" + kDot + kEps +
           "\xFD = 70.00\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint_On(JOINT_TY, 1, MEMBER_RHS, Computed(Box(200, 100, 12.5)));
    j.geometry.braceKind = c.kind;
    j.geometry.braces[0].profile = c.brace;
    j.results[0].value[RESULT_N_ED] = c.N;
    loads_[0].Mip1 = c.Mip, loads_[0].Mop1 = c.Mop;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_SECTION), c.U, c.tolerance);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_SECTION));
    EXPECT_EQ(Count(out, c.line), c.lines) << out;
    EXPECT_EQ(Count(out, kElasticFollows), 1) << out;
    EXPECT_TRUE(Has(out, "elastischer Spannungsnachweis f\x81r  N = ")) << out;
  }
}

// A hot-finished RHS brace whose walls lie on the class-2 limit keeps its
// plastic resistance: S235, t = 5, b = 205, r = 7.5 (c = b − 3t = 190, c/t
// = 38 = 38ε, ε computed just below 1), N1 = −300 kN: class 2, the plastic
// check.  0.05 mm wider (c/t = 38.01) it is of class 3 and checked
// elastically.
TEST_F(TensionBendingSections, AHotFinishedBraceOnTheClass2LimitKeepsItsPlasticResistance) {
  for (double b : {205.0, 205.05}) {
    SCOPED_TRACE(b);
    ProfileRecord brace = Box(b, b, 5);
    brace.rolled = 1, brace.r = 7.5, brace.r2 = 5;
    brace = Computed(brace);
    ASSERT_NEAR(brace.c_f, b - 15, 1e-9);
    JointRecord j = Joint_On(JOINT_TY, 1, MEMBER_RHS, Computed(Box(300, 300, 12.5)));
    j.geometry.braceKind = MEMBER_RHS;
    j.geometry.braces[0].profile = brace;
    j.results[0].value[RESULT_N_ED] = -300e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    const bool kept = b == 205.0;
    EXPECT_EQ(Has(out, "plastische Kenngr\x94\xE1" "en"), kept) << out;
    EXPECT_EQ(Count(out, kElasticFollows), kept ? 0 : 1) << out;
    EXPECT_EQ(Has(out, "Q-Klasse des Profils 2 \xF3 2"), kept) << out;
  }
}

// A chord in a tension beyond n = 1 − b t_f/A with bending, whose plastic
// distribution compresses only a layer of its flange thinner than half the
// flange (its mid-plane in tension), under the plastic method at both
// ends, in every result mode and without a print list: the flange is
// classified, the section checked elastically, σ = N/A + M/W_el:
//   RHS 207.268 × 6 S355, sharp corners, N 1303.24 kN (0.76 N_pl), M 40.25
//     kNm: A = 4830.432 mm², W = 314 968.92 mm³; (A − N/f_y)/2 =
//     579.667 mm², 2.80 of the flange's 6 mm; c/t = 195.268/6 = 32.54 =
//     40ε > 38ε = 30.92: class 3 (the plastic resistance gave 0.981); σ =
//     269.7978 + 127.7904 = 397.5882 N/mm², U = 1.119967.
//   welded I 200, t_w 8, flanges 259.3377 × 12, a = 4, S235, N 1070 kN, M
//     64 kNm: A = 7632.105 mm², W = 587 053.97 mm³; 1539.457 mm², 5.94 of
//     12 mm; c/t = 10.001 > 10ε: class 3 (0.977); σ = 140.1972 + 109.0189
//     = 249.2162 N/mm², U = 1.060494.
//   rolled I 200, t_w 9, flanges 379.034 × 17, r 15, S235, N 1966.91 kN, M
//     127.24 kNm: the plates A = 14 381.156 mm², W = 1 116 355.79 mm³ (the
//     elastic check leaves the roots out, on the safe side: with them A =
//     14 574.30 and W = 1 128 624, U = 1.054); the roots in, 3102.234 mm²,
//     8.18 of 17 mm; c/t = 170.017/17 = 10.001: class 3 (0.995); σ =
//     136.7700 + 113.9780 = 250.7480 N/mm², U = 1.067013.
//   HE 300 A S355, N 2596.58 kN (0.65 N_pl), M 165.43 kNm: A = 11 252.779
//     mm², W = 1 259 440.9 mm³; 1969.234 mm², 6.56 of 14 mm; c/t = 118.75/14
//     = 8.48 > 10ε = 8.14: class 3 (0.996); σ = 230.7501 + 131.3520 =
//     362.1021 N/mm², U = 1.020006 (the library's model of the catalogue
//     section within 0.01 %).
TEST_F(TensionBendingSections, AChordWhoseFlangeIsCompressedOnlyBelowItsMidPlaneIsCheckedElasticallyInEveryMode) {
  const ProfileRecord he = Catalogue("HEA300", GRADE_S355);
  const std::string internal = " (beidseitig gest\x81tzt" + kInTension + ") > 38.00" + kDot + kEps + " = 30.92\n";
  const std::string outstand = " (einseitig gest\x81tzt" + kInTension + ") > 10.00" + kDot + kEps;
  const struct {
    const char* what;
    int kind;
    ProfileRecord chord;
    double N, M, U, tolerance;
    std::string flange, verdict;
  } cases[] = {
      {"RHS", MEMBER_RHS, Computed(Box(207.268, 207.268, 6, GRADE_S355)), 1303.24e3, 40.25e6, 1.119967, 1e-5,
       "c/t = 32.54" + internal, Elastic_Verdict("397.59", "355.00", "1.120")},
      {"welded I", MEMBER_IH, Welded_I(200, 8, 259.3377, 12, 4), 1070e3, 64e6, 1.060494, 1e-5, "c/t = 10.001" + outstand + " = 10.00\n",
       Elastic_Verdict("249.216", "235.00", "1.060")},
      {"rolled I", MEMBER_IH, Rolled_I(200, 9, 379.034, 17, 15), 1966.91e3, 127.24e6, 1.067013, 1e-5,
       "c/t = 10.001" + outstand + " = 10.00\n", Elastic_Verdict("250.75", "235.00", "1.067")},
      {"HE 300 A", MEMBER_IH, he, 2596.58e3, 165.43e6, 1.020006, 1e-4, "c/t = 8.48" + outstand + " = 8.14\n",
       "  \x88  U\xCE\\\xCC\xCEr = 1.020  >  1  " + kNotOk + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int mode : {-1, 0, 1, 2}) {  // -1: without a print list
      SCOPED_TRACE(mode);
      JointRecord j = Joint_On(JOINT_TY, 1, c.kind, c.chord);
      j.print.resultMode = mode < 0 ? 2 : mode;
      loads_[0].N0l = loads_[0].N0r = c.N;
      loads_[0].M0l = loads_[0].M0r = c.M;
      results_[0] = JointResultRecord{};
      std::string out;
      if (mode < 0) {
        Test_Proof_Run.work = j;
        Form_Node(Test_Proof_Run.work);
        EXPECT_EQ(Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, nullptr, 0), SECTIONS_CHECKED);
      } else {
        EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
      }
      EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, c.tolerance);
      EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_CHORD_SECTION));
      // Each line at both ends, where the mode prints it.
      EXPECT_EQ(Count(out, kElasticFollows), mode >= 1 ? 2 : 0) << out;
      EXPECT_EQ(Count(out, "Flansch oben: Q-Klasse 3 (plastisch gedr\x81" "ckt, elastisch auf Zug),\n"),
                mode == 1 ? 2 : 0)
          << out;
      EXPECT_EQ(Count(out, "Flansch oben\n   Q-Klasse 3 f\x81r \xBA = 1.000,  " + c.flange), mode == 2 ? 2 : 0) << out;
      EXPECT_EQ(Count(out, c.verdict), mode >= 1 ? 2 : 0) << out;
      EXPECT_FALSE(Has(out, "Grenzmomente") || Has(out, "M\xCE\\pl,N")) << out;
    }
  }
}

// A brace in tension with bending in or out of the joint's plane takes the
// same rule: RHS 172.723 × 5 S355 (sharp corners), N1 = +905.04 kN (0.76
// N_pl), M_ip,1 or M_op,1 = 23.29 kNm: A = 3354.46 mm², W = 182 272.95 mm³;
// (A − N/f_y)/2 = 402.5 mm², 2.33 of 5 mm of the wall the moment
// compresses, a flange in the plane, a web across it; c/t = 162.723/5 =
// 32.54 = 39.9999ε > 38ε: class 3 (the plastic resistance gave 0.981); σ =
// 269.8020 + 127.7754 = 397.5774 N/mm², U = 1.119936.
TEST_F(TensionBendingSections, ABraceWhoseWallIsCompressedOnlyBelowItsMidPlaneIsCheckedElastically) {
  const std::string wall = "Q-Klasse 3 f\x81r \xBA = 1.000,  c/t = 32.54 (beidseitig gest\x81tzt" + kInTension +
                           ") > 38.00" + kDot + kEps + " = 30.92\n";
  for (const bool in_plane : {true, false}) {
    SCOPED_TRACE(in_plane);
    JointRecord j = Joint_On(JOINT_TY, 1, MEMBER_RHS, Computed(Box(300, 300, 12.5)));
    j.geometry.braceKind = MEMBER_RHS;
    j.geometry.braces[0].profile = Computed(Box(172.723, 172.723, 5, GRADE_S355));
    j.results[0].value[RESULT_N_ED] = 905.04e3;
    loads_[0].Mip1 = in_plane ? 23.29e6 : 0.0;
    loads_[0].Mop1 = in_plane ? 0.0 : 23.29e6;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_SECTION), 1.119936, 1e-5);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_SECTION));
    EXPECT_EQ(Count(out, (in_plane ? "Flansch oben\n   " : "Stege\n   ") + wall), 1) << out;
    EXPECT_EQ(Count(out, kElasticFollows), 1) << out;
    EXPECT_EQ(Count(out, Elastic_Verdict("397.58", "355.00", "1.120")), 1) << out;
  }
}

// The proof of a T joint whose joint is not checked, its cross sections
// plastically, on the RHS 207.268 × 6 chord above in N 1303.24 kN with M
// 40.25 kNm at both ends (brace RHS 100 × 100 × 5 without force): its
// final result stands on the chord's elastic check, max U = 1.120, not
// on the plastic resistance's 0.981, and the proof is not provided.
class TensionBendingProof : public JointProof {};

TEST_F(TensionBendingProof, TheFinalResultStandsOnTheElasticCheckOfAChordWhoseFlangeIsCompressedBelowItsMidPlane) {
  JointRecord& j = joint_;
  j.commonMaterial = Steel(GRADE_S355);
  JointGeometryRecord& g = j.geometry;
  g.braceKind = g.chordKind = MEMBER_RHS;
  g.chord = Computed(Box(207.268, 207.268, 6, GRADE_S355));
  g.braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
  j.checkJoint = 0;
  j.checkSections = 1;
  j.sectionMethod = 2;
  j.loads[0].N1 = 0;
  j.loads[0].N0l = j.loads[0].N0r = 1303.24e3;
  j.loads[0].M0l = j.loads[0].M0r = 40.25e6;
  const std::string p = Proof();
  EXPECT_NEAR(j.results[0].value[RESULT_U_CHORD_SECTION], 1.119967, 1e-5);
  EXPECT_NEAR(j.maxUtilisation, 1.119967, 1e-5);
  EXPECT_TRUE(Has_Lines(p, "Flansch oben: Q-Klasse 3 (plastisch gedr\x81" "ckt, elastisch auf Zug),\n")) << p;
  EXPECT_TRUE(Has_Lines(p, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 1.120 " + kRedGreater +
                               " 1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kCapacityFailed + "\n")) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

}  // namespace tension_bending_sections_test
