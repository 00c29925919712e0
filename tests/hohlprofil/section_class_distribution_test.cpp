// The plates a brace's cross-section check classes under the plastic
// method, as EN 1993-1-1 Table 5.2 measures them: at their mid-lines, in
// the plastic distribution that carries the brace's N and both its moments
// in their ratio.  A web bent only through its thickness and a tension
// flange compressed in a layer at its inner face are not classed, so that
// the plastic resistance stands, and their lines say which of the two they
// are; a brace bent in both planes is classed by the distribution that
// carries its moments, not by one laid across their resultant.  γM0 = 1.0,
// the braces on an RHS 300 × 300 × 12.5 chord.
#include <gtest/gtest.h>

#include <string>

#include "joint_fixture.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/member_sections.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace section_class_distribution_test {

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

const std::string kDot = "\xCE/.\xCEr", kEps = "\xBE";
const std::string kElasticFollows =
    "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n  \x88  Nachweis elastisch\n";

class SectionClassDistribution : public JointTest {
 protected:
  // A T joint of the brace given, checked plastically (method 2) at result
  // mode 2, with its axial force (tension positive) and moments in and
  // out of the joint's plane.
  int Run(const ProfileRecord& brace, int kind, double N, double Mip, double Mop, std::string* out) {
    JointRecord j = Joint(JOINT_TY, kind, 1, MEMBER_RHS);
    j.factors.gM0 = 1.0;
    j.checkSections = 1;
    j.sectionMethod = 2;
    j.print.resultMode = 2;
    j.geometry.chord = Computed(Box(300, 300, 12.5));
    j.geometry.braces[0].profile = brace;
    j.results[0].value[RESULT_N_ED] = N;
    loads_[0].Mip1 = Mip, loads_[0].Mop1 = Mop;
    Test_Proof_Run.work = j;
    Form_Node(Test_Proof_Run.work);
    int result = -1;
    *out = Printed([&](OLIFile* f) { result = Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, f, 0); });
    return result;
  }
  double Stored(int field) const { return results_[0].value[field]; }
};

}  // namespace

// A welded I brace bent about its weak axis: S355 (ε = 0.8136), h 200,
// flanges 150 × 12, web 5 between welds a = 4 (c/t = (176 − 2·√2·4)/5 =
// 32.94 = 40.5ε, of class 3 were it compressed), M_op = M_z = 34 kNm, alone
// and with a tension.  A = 2·150·12 + 176·5 = 4480 mm²; the compressed area
// on the side y < e, 24(e + 75) + 176(e + 2.5) = 200 e + 2240:
//   alone e = 0: the web's mid-plane on the axis, bent only through its
//     thickness: no compressed part (it was classed 3 by its face and
//     checked elastically, 34·10⁶/90 024/355 = 1.064), half its thickness
//     compressed: its line says it is bent through its thickness and not
//     compressed over its width c, not that it is in tension;
//   N +354 kN: (4480 − 997.183)/2 = 1741.408 mm², e = −2.4930, inside the
//     web, its mid-plane in tension, a layer of 2.5 − 2.4930 = 0.0070 mm
//     at its face compressed (it was classed 3 as well, elastic 1.161):
//     the same words;
//   N +356 kN: e = −2.5070, the axis beside the web: wholly in tension.
// The flanges' outstands on the compressed side from their tips to the
// welds, c/t = (75 − 2.5 − 4√2)/12 = 5.570, wholly compressed: class 1, U
// against class 2 = 5.570/(10ε = 8.136) = 0.685.  The section is of class
// 1 and checked plastically.
TEST_F(SectionClassDistribution, AnIBraceBentAboutItsWeakAxisIsNotClassedByItsWeb) {
  const ProfileRecord brace = Welded_I(200, 5, 150, 12, 4, GRADE_S355);
  const std::string bent = "\x81" "ber die Dicke gebogen, \x81" "ber die Breite c nicht gedr\x81" "ckt";
  const struct {
    double N;
    std::string web;
  } cases[] = {{0.0, bent}, {354e3, bent}, {356e3, "auf Zug beansprucht"}};
  for (const auto& c : cases) {
    const double N = c.N;
    SCOPED_TRACE(N);
    std::string out;
    EXPECT_EQ(Run(brace, MEMBER_IH, N, 0, 34e6, &out), SECTIONS_CHECKED);
    EXPECT_TRUE(Has(out, " Steg\n   " + c.web + ", keine c/t-Grenze\n"
                         " Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.685  <  1  "))
        << out;
    EXPECT_TRUE(Has(out, "Q-Klasse des Profils 1 \xF3 2")) << out;
    EXPECT_TRUE(Has(out, "plastischer Spannungsnachweis")) << out;
    EXPECT_FALSE(Has(out, "Nachweis elastisch")) << out;
    EXPECT_GT(Stored(RESULT_U_SECTION), 0.0);
    EXPECT_LT(Stored(RESULT_U_SECTION), 1.0);
  }
}

// A welded I of unequal flanges bent so that its small flange is
// compressed: S235, h 300, top 150 × 20, web 264 × 10, bottom 400 × 16,
// welds a = 4, M_ip = 240 kNm compressing the top.  A = 3000 + 2640 + 6400
// = 12 040 mm²:
//   alone, the compressed half 6020 mm² reaches (6020 − 5640)/400 = 0.95
//     mm into the bottom flange: its mid-plane 8 mm in is in tension, a
//     layer at its inner face compressed: no compressed part (it was
//     classed 3 by that layer, c/t = (200 − 5 − 4√2)/16 = 11.83 > 10ε, and
//     checked elastically, 1.065);
//   N +178 kN: (12 040 − 757.447)/2 = 5641.277 mm², 1.277 mm² in the
//     bottom flange: the same (it was classed 3, elastic 1.047); N +180
//     kN: 5637.021 mm², the axis in the web.
// Its mid-plane in tension over its whole width, the flange is a tension
// part, and its line says so in each case.
// The web, its part between the welds from 20 + 4√2 to 284 − 4√2 wholly
// compressed: α = 1, c/t = (264 − 8√2)/10 = 25.27 against 456ε/12 = 38:
// U = 0.665; the top flange c/t = (75 − 5 − 4√2)/20 = 3.22, U = 0.322.
// Class 1, checked plastically.
TEST_F(SectionClassDistribution, ATensionFlangeCompressedOnlyAtItsInnerFaceIsNotClassed) {
  ProfileRecord brace = Parametric(PROFILE_I);
  brace.h = 300, brace.t_w = 10, brace.b_fo = 150, brace.t_fo = 20, brace.b_fu = 400, brace.t_fu = 16;
  brace.a_o = brace.a_u = 4;
  brace = Computed(brace);
  for (const double N : {0.0, 178e3, 180e3}) {
    SCOPED_TRACE(N);
    std::string out;
    EXPECT_EQ(Run(brace, MEMBER_IH, N, 240e6, 0, &out), SECTIONS_CHECKED);
    EXPECT_TRUE(Has(out, " Flansch unten\n   auf Zug beansprucht, keine c/t-Grenze\n")) << out;
    EXPECT_TRUE(Has(out, " Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.665  <  1  ")) << out;
    EXPECT_TRUE(Has(out, "Q-Klasse des Profils 1 \xF3 2")) << out;
    EXPECT_FALSE(Has(out, "Nachweis elastisch")) << out;
    EXPECT_LT(Stored(RESULT_U_SECTION), 1.0);
  }
}

// An RHS brace bent in both planes: 270.35 × 172.723 × 5 S355, sharp
// corners, N1 = +768.70 kN (0.50 N_pl), M_ip = M_y 17.77, M_op = M_z 41.82
// kNm.  The distribution that carries N and M_z/M_y = 2.35340 compresses
// the web at the corner both moments compress over α = 0.773211 at its
// mid-line (worked in the part stresses' tests); its c/t = 260.35/5 =
// 52.07 = 64.0ε; class 2 up to 456/(13·0.7732 − 1) = 456/9.0516 = 50.38ε
// = 40.99: class 3 (the axis laid across the moments' resultant carried
// M_z/M_y = 0.936 and gave α = 0.59668, class 2, and the plastic check
// 0.395).  Elastically A = 4330.73 mm², W_y = 333 740.19, W_z = 261 797.94
// mm³: σ = 177.4989 + 53.2450 + 159.7415 = 390.4855 N/mm², U = 1.099959.
TEST_F(SectionClassDistribution, ABraceBentInBothPlanesIsClassedByTheDistributionThatCarriesItsMoments) {
  ProfileRecord brace = Parametric(PROFILE_RHS, GRADE_S355);
  brace.h = 270.35, brace.b_fo = brace.b_fu = 172.723, brace.t_w = brace.t_fo = brace.t_fu = 5;
  brace = Computed(brace);
  std::string out;
  EXPECT_EQ(Run(brace, MEMBER_RHS, 768.70e3, 17.77e6, 41.82e6, &out), SECTIONS_CHECKED);
  EXPECT_TRUE(Has(out, " Stege\n   Q-Klasse 3 f\x81r \xBA = 0.7732,  c/t = 52.07 (beidseitig gest\x81tzt, ")) << out;
  EXPECT_TRUE(Has(out, ") > 50.38" + kDot + kEps + " = 40.99 und < ")) << out;
  EXPECT_TRUE(Has(out, kElasticFollows)) << out;
  EXPECT_TRUE(Has(out, "Nachweis: \xCEt\xCC\xCE\\v\xCEr = 390.49 N/mm\xFD  >  \xCC\xCE\\v,Rd\xCEr = 355.00 N/mm\xFD  \x88  "
                       "U\xCE\\\xCC\xCEr = 1.100  >  1  " + kNotOk + "\n"))
      << out;
  EXPECT_NEAR(Stored(RESULT_U_SECTION), 1.099959, 1e-5);
}

}  // namespace section_class_distribution_test
