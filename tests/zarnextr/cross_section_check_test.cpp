// The cross-section check driver: the procedures its code words select, an
// elastic and a partial-internal-forces check of a rolled I end to end, a
// section whose model cannot be prepared, the DIN defaults of a missing
// design-code record, and the account on its print stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "stress_model_fixture.h"
#include "testutil.h"
#include "zarnextr/checkdriver.h"
#include "zarnextr/profil.h"
#include "zarnextr/plo.h"
#include "zarnextr/tsv.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace cross_section_check_test {

namespace {

// A code word with the same number in the DIN and the EN half, as the
// member check writes it (the rule word without the added 0.1).
float Both_Halves(int value, bool exact = false) {
  return float(double((value << 16) | value) + (exact ? 0.0 : 0.1));
}

// The member check's words: base procedure m0, c/t check on, the
// equivalent stress, redistribution.
void Member_Code_Words(SectionCheckData* d, int m0) {
  d->code_word[0] = Both_Halves(m0);
  d->code_word[1] = Both_Halves(1);
  d->code_word[2] = Both_Halves(CHECK_M2_EQUIVALENT);
  d->code_word[3] = Both_Halves(CHECK_M3_REDISTRIBUTION, true);
}

const SectionCheckNorm kEN1993 = {CHECK_CODE_EN1993, 0};

class CrossSectionCheck : public SectionStressModel {
 protected:
  SectionCheckRecords IPE_140(int m0) {
    const int code = Get_Profile_Table_Values("IPE140", nullptr, nullptr);
    EXPECT_GE(code, 1);
    SectionCheckRecords r = Rolled("IPE140", code);
    r.shape.state = 2;
    r.shape.grade = 0;  // S235
    Member_Code_Words(&r.data, m0);
    return r;
  }
  int Check(const SectionCheckNorm* norm, SectionCheckRecords& r, double My,
            SectionCheckResult* result = nullptr) {
    return Check_Cross_Section(norm, 0, 0, 0, 0, My, 0, 0, 0, &r.shape, &r.name, &r.data, 1.0,
                               out, 0, 1, nullptr, nullptr, result);
  }
  double out[CHECK_DRIVER_OUTPUTS];
};

}  // namespace

// IPE 140, S235, γ 1.0, spatial, My 10 kNm.  Elastic (m0 2): σ = 1000 kNcm
// / W_el 77.317 cm³ = 12.934 kN/cm², U = 129.34/235 = 0.55037; the word is
// checked 0x100, stresses 0x600, utilisation 0x800, c/t 0x1000 and elastic
// 0x2000.  The web in bending is far from its limits.
TEST_F(CrossSectionCheck, AnElasticCheckOfARolledI) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_ELASTIC);
  SectionCheckResult result;
  EXPECT_EQ(Check(&kEN1993, r, 10, &result), 0x3F00);
  EXPECT_NEAR(out[8], 0.55037, 0.0055);
  EXPECT_NEAR(out[0], 129.34, 1.3);   // largest normal stress
  EXPECT_NEAR(out[1], -129.34, 1.3);  // smallest
  EXPECT_NEAR(out[3], 129.34, 1.3);   // equivalent stress
  EXPECT_NEAR(out[4], out[8] * 235, 1e-9);
  EXPECT_EQ(out[5], 0.0);
  EXPECT_GT(out[6], 0.0);
  EXPECT_LT(out[6], 1.0);
  EXPECT_EQ(result.methods_final, CHECK_METHOD_CT | CHECK_METHOD_EQUIVALENT);
  EXPECT_EQ(result.result_word, 0x3F00);
  EXPECT_EQ(result.class_word, 2);  // elastic: class-3 limits
  EXPECT_NEAR(result.u_all, out[8], 1e-12);
  EXPECT_NEAR(result.points[1].sigma, 0.1 * out[0], 1e-9);
  EXPECT_NEAR(std::fabs(result.points[1].z), 7.0, 0.01);  // the flange's outer face
}

// The partial-internal-forces method (m0 3) prepared as the member check
// prepares it: plastic word 0x5F00, the utilisation of the three plates
// (U_My = 1000/2064.670 = 0.484339, the load factor within [0.484339,
// 0.486773]) and the limit moment M_pl = 20.65 kNm; no elastic bit.
TEST_F(CrossSectionCheck, APartialInternalForcesCheckGivesTheLimitMoment) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_TSV);
  ASSERT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  SectionCheckResult result;
  EXPECT_EQ(Check(&kEN1993, r, 10, &result), 0x5F00);
  EXPECT_GE(out[8], 0.484339 - 1e-6);
  EXPECT_LE(out[8], 0.486773);
  EXPECT_NEAR(out[5], 20.6467, 0.0001);
  EXPECT_EQ(out[4], 0.0);
  EXPECT_EQ(result.methods_final,
            CHECK_METHOD_TSV | CHECK_METHOD_REDISTRIBUTION | CHECK_METHOD_CT);
  TSVResult t;
  std::memcpy(&t, result.tsv_result, sizeof t);
  EXPECT_NEAR(t.U, out[8], 1e-12);
  // A negative moment takes the limit of its own sign.
  EXPECT_EQ(Check(&kEN1993, r, -10), 0x5F00);
  EXPECT_NEAR(out[5], 20.6467, 0.0001);
}

// A section that cannot be prepared: 0x1F008000 and every output 0.
TEST_F(CrossSectionCheck, ASectionWithoutModelIsNotChecked) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_ELASTIC);
  std::snprintf(r.name.text, sizeof r.name.text, "    %-35s", "NOSUCH99");
  for (double& o : out) o = 7;
  EXPECT_EQ(Check(&kEN1993, r, 10), 0x1F008000);
  for (double o : out) EXPECT_EQ(o, 0.0);
}

// Selection from the code words.  EN 1993 reads the high halves, DIN 18800
// (and a missing record) the low ones with the fallback 0x3FC.
//   m0 3 (TSV) unprepared, m0 4 (PLO) and 5 (extended TSV) without the
//   prepared bit: the elastic fallback instead.
//   m0 1 (interaction) in a spatial check: the fallback; plane with type 2:
//   the interaction.
TEST_F(CrossSectionCheck, CodeWordsSelectTheProcedures) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_ELASTIC);
  const int ct_eq = CHECK_METHOD_CT | CHECK_METHOD_EQUIVALENT;
  const struct {
    int m0, method_word, spatial, interaction_type, flags;
  } cases[] = {
      {CHECK_PROCEDURE_TSV, 0x13, 1, 0, ct_eq},
      {CHECK_PROCEDURE_TSV, 0x1000013, 1, 0,
       CHECK_METHOD_TSV | CHECK_METHOD_REDISTRIBUTION | CHECK_METHOD_CT},
      {CHECK_PROCEDURE_TSV, 0x1000014, 1, 0, ct_eq},  // no plate idealisation
      {CHECK_PROCEDURE_PLO, 0x13, 1, 0, ct_eq},
      {CHECK_PROCEDURE_PLO, 0x1000000, 1, 0,
       CHECK_METHOD_PLO | CHECK_METHOD_REDISTRIBUTION | CHECK_METHOD_CT},
      {CHECK_PROCEDURE_TSV_EX, 0x13, 1, 0, ct_eq},
      {CHECK_PROCEDURE_TSV_EX, 0x1000000, 1, 0,
       CHECK_METHOD_TSV_EX | CHECK_METHOD_REDISTRIBUTION | CHECK_METHOD_CT},
      {CHECK_PROCEDURE_INTERACTION, 0, 1, 2, ct_eq},
      {CHECK_PROCEDURE_INTERACTION, 0, 0, 2, CHECK_METHOD_INTERACTION | CHECK_METHOD_CT},
  };
  for (const auto& c : cases) {
    r.data.code_word[0] = Both_Halves(c.m0);
    r.data.method_word = c.method_word;
    r.shape.interaction_type = c.interaction_type;
    EXPECT_EQ(Select_Check_Methods(&kEN1993, &r.shape, &r.name, &r.data, c.spatial), c.flags)
        << c.m0 << " " << std::hex << c.method_word;
  }
  // Low halves: TSV in the DIN half, elastic in the EN half; normal
  // stresses only in the DIN half.
  r.data.code_word[0] = float((CHECK_PROCEDURE_ELASTIC << 16 | CHECK_PROCEDURE_TSV) + 0.1);
  r.data.code_word[2] = float((CHECK_M2_EQUIVALENT << 16 | CHECK_M2_NORMAL) + 0.1);
  r.data.method_word = 0;
  EXPECT_EQ(Select_Check_Methods(nullptr, &r.shape, &r.name, &r.data, 1),
            CHECK_METHOD_CT | CHECK_FALLBACK_OTHER);
  EXPECT_EQ(Select_Check_Methods(&kEN1993, &r.shape, &r.name, &r.data, 1),
            CHECK_METHOD_CT | CHECK_METHOD_EQUIVALENT);
  // The whole check under no record: DIN grade ids, the old notation.
  Member_Code_Words(&r.data, CHECK_PROCEDURE_ELASTIC);
  Select_Check_Notation(&kEN1993);
  EXPECT_EQ(Check(nullptr, r, 10) & 0x2F00, 0x2F00);
  EXPECT_EQ(Get_Current_Check_Notation(), Get_Old_DIN_Check_Notation());
}

// The account on the check's print stream.  IPE 140 as its line model:
// flanges 7.3 × 0.69 at z = ±6.655, web 13.31 × 0.47: A = 10.074 + 6.2557 =
// 16.3297 cm², I = 10.074·6.655² + 0.47·13.31³/12 = 446.17 + 92.35 =
// 538.52 cm⁴.  N -20 kN, Vz 30 kN, My 10 kNm:
//   σ_N = -1.2248, σ_M at the faces (z 7.0) ±12.999 kN/cm²:
//     σmax 117.74, σmin -142.23 MN/m²
//   τ at the centroid 30·(5.037·6.655 + 0.47·6.655²/2)/(538.52·0.47) = 52.07
//   σv at the web's ends: σ -13.583, τ 3.973 → √(13.583² + 3·3.973²) = 152.27,
//     U = 152.27/235 = 0.648
//   c/t, class 3: the compressed flange's outstand 3.9348 at -135.83 N/mm²,
//     ε' = √(235/135.83) = 1.3153, 21·√0.43·ε' = 18.112 → 0.217; the web
//     23.872 from -135.83 to +111.33: ψ -0.81963, 42ε'/(0.67 + 0.33ψ) =
//     138.27 → 0.173
TEST_F(CrossSectionCheck, TheAccountGoesToThePrintStream) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_ELASTIC);
  MemFile account;
  Set_Check_Print_Stream(account.get());
  EXPECT_EQ(Check_Cross_Section(&kEN1993, -20, 0, 30, 0, 10, 0, 0, 0, &r.shape, &r.name, &r.data,
                                1.0, out, 0, 1, nullptr, nullptr, nullptr),
            0x3F00);
  Set_Check_Print_Stream(nullptr);
  const std::string e = "\xCE", m2 = " MN/m" + e + "/2" + e + "r";
  auto sub = [&](const std::string& x) { return e + "\\" + x + e + "r"; };
  EXPECT_EQ(account.Text(),
            "   Schnittkr\x84" "fte:  N = -20.00 kN,  V" + sub("\xC1") + " = 0.00 kN,  V" +
                sub("\xD3") + " = 30.00 kN\n"
                "   Momente:  T = 0.000 kNm,  M" + sub("\xC1") + " = 10.00 kNm,  M" + sub("\xD3") +
                " = 0.00 kNm\n"
                "   Normalspannungen (elast.):  \xCC" + sub("max") + " = 117.74" + m2 + ",  \xCC" +
                sub("min") + " = -142.23" + m2 + "\n"
                "   extr. Spannungen (elast.):  \xCC = 142.23" + m2 + ",  \xD6 = 52.07" + m2 +
                ",  \xCC" + sub("v") + " = 152.27" + m2 + "\n"
                "   \xCC" + sub("v") + "/\xCC" + sub("vR,d") + " = 152.3/235.0 = 0.648\n"
                "   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, \xBE = 1.315):  c/t" + sub("o-o") +
                " = 0.173,  c/t" + sub("--o") + " = 0.217\n");
}

// The plastic limit state on the mask of the full analysis (m0 4, prepared
// with the default parameters).  The mask takes the outlines of IPE 140's
// lines, the web between the flanges' faces: W_pl = 7.3·0.69·13.31 +
// 0.47·12.62²/4 = 67.04 + 18.71 = 85.76 cm³, M_pl = 2015.3 kNcm, reached at
// 0.99967 by the bilinear law: My 10 kNm gives U = 1000/2014.6 = 0.49637
// and a limit moment of 20.15 kNm.
TEST_F(CrossSectionCheck, ThePlasticLimitStateOfTheMaskChecksTheSection) {
  DWQB_Model.full_analysis_switch = 1;
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_PLO);
  ASSERT_EQ(Init_PLO_Method(nullptr, &r.shape, &r.data, &r.name), PLO_PREPARED);
  EXPECT_EQ(r.data.method_word, 0x1000000);
  const int engine = Get_XMasque_Engine_Flags();
  SectionCheckResult result;
  EXPECT_EQ(Check(&kEN1993, r, 10, &result), 0x5F00);
  EXPECT_NEAR(out[8], 0.49637, 0.0005);
  EXPECT_NEAR(out[5], 20.15, 0.01);
  EXPECT_EQ(result.methods_final,
            CHECK_METHOD_PLO | CHECK_METHOD_REDISTRIBUTION | CHECK_METHOD_CT);
  PLOResult plo;
  std::memcpy(&plo, result.plo_result, sizeof plo);
  EXPECT_EQ(plo.flags & PLO_NO_SHEAR, PLO_NO_SHEAR);
  EXPECT_NEAR(plo.U, out[8], 1e-12);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), engine);
  Set_Material_Factor_Set(nullptr);
}

// The extended method has no extension in the module: prepared or not, its
// run fails (0x11008000), the elastic checks take over and the account
// says so.
TEST_F(CrossSectionCheck, AProcedureThatFailsFallsBackToTheElasticChecks) {
  SectionCheckRecords r = IPE_140(CHECK_PROCEDURE_TSV_EX);
  r.data.method_word = CHECK_METHOD_PREPARED;
  MemFile account;
  Set_Check_Print_Stream(account.get());
  SectionCheckResult result;
  EXPECT_EQ(Check(&kEN1993, r, 10, &result), 0x11008000 | 0x3F00);
  Set_Check_Print_Stream(nullptr);
  EXPECT_NEAR(out[8], 0.553, 0.003);  // the elastic utilisation
  EXPECT_EQ(result.methods_final, CHECK_METHOD_CT | CHECK_METHOD_EQUIVALENT |
                                      CHECK_METHOD_REDISTRIBUTION);
  EXPECT_EQ(result.class_word, 2);
  EXPECT_NE(account.Text().find("   \xCE" "bUnbekannter Fehler\xCEr im Teilschnittgr\x94\xE1"
                                "en-Verfahren !!!\n"),
            std::string::npos);
}

}  // namespace cross_section_check_test
