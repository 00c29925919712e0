// The c/t check of a member cross section with its account, on plate
// elements of the stress-point table filled by hand: the class the
// utilisations give, ε with the fire reduction, and the lines of each print
// level.
#include <gtest/gtest.h>

#include <string>

#include "profile_files_fixture.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/ct_print.h"
#include "zarnextr/ctcheck.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/stressmodel.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_ct_print_test {

namespace {

class MemberCtPrint : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Clear_Table();
  }
  void TearDown() override {
    Clear_Table();
    ProfileEnvironment::TearDown();
  }
  static void Clear_Table() {
    Reset_Section_Stress_Points();
    for (int& kind : Section_Stress_Points.ct_kind) kind = -2;
  }
  // A plate element at a uniform stress in N/mm² (tension positive).
  static void Plate(int row, int kind, double ratio, double sigma) {
    SectionStressPoints& t = Section_Stress_Points;
    t.ct_kind[row] = kind;
    t.ct_ratio[row] = ratio;
    t.end_points[row][0] = 2 * row;
    t.end_points[row][1] = 2 * row + 1;
    t.sigma[2 * row] = t.sigma[2 * row + 1] = 0.1 * sigma;
    if (t.line_rows <= row) t.line_rows = row + 1;
    if (t.point_count <= 2 * row + 1) t.point_count = 2 * row + 2;
  }
  std::string Check(const ProfileRecord& p, int fire, double k, int plastic, int level,
                    double* U = nullptr) {
    return Printed([&](OLIFile* f) {
      Reset_OLI_Para_Format();
      EXPECT_EQ(Check_Section_ct_Stresses_Print(&p, 1.0, 0, fire, k, plastic, U, f, level), 0);
    });
  }
};

const std::string kEsc = "\xCE";
const std::string kUct = "Ausnutzung U" + kEsc + "\\c/t" + kEsc + "r = ";
const std::string kTab = kEsc + "t";
// One block with a tab stop at 10 cm.
std::string Tab_Block(const std::string& lines) {
  return "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 10\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

}  // namespace

// The utilisations r6, r7, r8 against the class 1, 2 and 3 limits; a
// limit holds as its utilisation reads with three decimals (1.0004 shows
// 1.000, 1.0006 shows 1.001).
TEST(MemberCtClass, TheClassIsTheLowestWhoseLimitHolds) {
  const struct {
    double r6, r7, r8;
    int cls;
  } cases[] = {{0.8, 0.7, 0.6, 1},     {1.2, 0.9, 0.8, 2},     {1.5, 1.2, 0.95, 3},
               {1.5, 1.2, 1.1, 3},     {1.0004, 0.9, 0.8, 1},  {1.2, 1.0004, 0.9, 2},
               {1.0006, 0.9, 0.8, 2},  {1.2, 1.0006, 0.9, 3}};
  for (const auto& c : cases) {
    CTRatioResult r = {};
    r.overall[0] = c.r6, r.overall[1] = c.r7, r.overall[2] = c.r8;
    EXPECT_EQ(Get_Section_ct_Class(&r), c.cls) << c.r6 << " " << c.r7 << " " << c.r8;
  }
}

// S235, γ 1.0, class 3 demanded; plates at -235 (the class-3 limit is not
// raised): internal c/t 30 → 30/33 = 0.909, 30/38 = 0.789, 30/42 = 0.714;
// outstand c/t 8 → 8/9, 8/10, 8/13.771 = 0.581.  Class 1; U_c/t = 0.714.
TEST_F(MemberCtPrint, TheAccountGivesClassPartsAndTotalByLevel) {
  ProfileRecord p = Rolled_I_300();
  Plate(0, 2, 30, -235);
  Plate(1, 0, 8, -235);
  const std::string ok = "  <  1  " + kOk + kEsc + "r";
  double U = 0;
  EXPECT_EQ(Check(p, 0, 0, 0, 2, &U),
            Tab_Block(" Querschnitt in Klasse 1,  Materialbeiwert \xBE = (235/235)" + kEsc + "/0.5" +
                      kEsc + "r = 1.000\n c/t-Nachweis: " + kTab + "einseitig gest\x81tzt: " + kUct +
                      "0.581" + ok + "\n " + kTab + "beidseitig gest\x81tzt: " + kUct + "0.714" +
                      ok + "\n " + kTab + "gesamt: " + kUct + "0.714" + ok +
                      "  (bzgl. Querschnittsklasse 3)\n"));
  EXPECT_NEAR(U, 30.0 / 42, 1e-9);
  EXPECT_EQ(Check(p, 0, 0, 0, 1), Tab_Block(" c/t-Nachweis: " + kTab + kUct + "0.714" + ok + "\n"));
  EXPECT_EQ(Check(p, 0, 0, 0, 0), Lines_Of("U" + kEsc + "\\c/t" + kEsc + "r = 0.714" + ok + "\n"));
  // Class 2 demanded: the larger of 30/38 = 0.789 and 8/10 = 0.800.
  EXPECT_EQ(Check(p, 0, 0, 1, 1), Tab_Block(" c/t-Nachweis: " + kTab + kUct + "0.800" + ok + "\n"));
}

// The fire factor 0 acts as 0.85: ε 0.85, 30/(42·0.85) = 0.840 and the
// class 2 (30/28.05 > 1, 30/32.3 = 0.929); the factor 1.0 prints no fire.
// A tube names no part kind; c/t 50 of a tube wall at -235 is class 1
// (50/50) and 50/90 = 0.556 against class 3.
TEST_F(MemberCtPrint, FireAndTubesChangeTheWording) {
  ProfileRecord p = Rolled_I_300();
  Plate(0, 2, 30, -235);
  const std::string ok = "  <  1  " + kOk + kEsc + "r";
  EXPECT_EQ(Check(p, 1, 0, 0, 2),
            Tab_Block(" Querschnitt in Klasse 2,  Materialbeiwert \xBE = (235/235)" + kEsc + "/0.5" +
                      kEsc + "r = 1.000,  Brandfall: 0.85" + kDot + "\xBE = 0.850\n c/t-Nachweis: " +
                      kTab + "beidseitig gest\x81tzt: " + kUct + "0.840" + ok + "\n " + kTab + kUct +
                      "0.840" + ok + "  (bzgl. Querschnittsklasse 3)\n"));
  const std::string plain = Check(p, 1, 1.0, 0, 2);
  EXPECT_EQ(plain.find("Brandfall"), std::string::npos);
  EXPECT_NE(plain.find(kUct + "0.714"), std::string::npos);

  ProfileRecord tube = Tube_88_9();
  Clear_Table();
  Plate(0, -1, 50, -235);
  EXPECT_EQ(Check(tube, 0, 0, 0, 2),
            Tab_Block(" Querschnitt in Klasse 1,  Materialbeiwert \xBE = (235/235)" + kEsc + "/0.5" +
                      kEsc + "r = 1.000\n c/t-Nachweis: " + kTab + kUct + "0.556" + ok + "\n " + kTab +
                      kUct + "0.556" + ok + "  (bzgl. Querschnittsklasse 3)\n"));
}

// Beyond every limit (internal c/t 50: 50/42 = 1.190) the class is 3 and
// the total carries the not-ok marker.  No compressed plate: nothing at all.
TEST_F(MemberCtPrint, AnExceededClass3LimitIsMarkedAndNoCompressionPrintsNothing) {
  ProfileRecord p = Rolled_I_300();
  Plate(0, 2, 50, -235);
  const std::string text = Check(p, 0, 0, 0, 2);
  EXPECT_NE(text.find("Querschnitt in Klasse 3"), std::string::npos);
  EXPECT_NE(text.find(kUct + "1.190  >  1  " + kNotOk + kEsc + "r  (bzgl."), std::string::npos);
  Clear_Table();
  Plate(0, 2, 50, 100);
  double U = -1;
  EXPECT_EQ(Check(p, 0, 0, 0, 2, &U), "");
  EXPECT_EQ(U, -1.0);  // left as the caller set it
}

// Forces below the tolerances count as 0; all of them zero: only the advice.
TEST_F(MemberCtPrint, ZeroForcesPrintOnlyTheAdvice) {
  double N = 0.009, My = 0.00009, Mz = 0, Vy = -0.009, Vz = 0, Tt = 0, Tw = 0.00009, B = 9e-7;
  EXPECT_EQ(Zero_Small_Member_Forces(&N, &My, &Mz, &Vy, &Vz, &Tt, &Tw, &B), 1);
  EXPECT_EQ(N + My + Vy + Tw + B, 0.0);
  double N2 = 0.02, zero = 0;
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  EXPECT_EQ(Zero_Small_Member_Forces(&N2, &zero, &a, &b, &c, &d, &e, &f), 0);
  EXPECT_EQ(N2, 0.02);
  const std::string advice = Get_Advice_Marker();
  EXPECT_EQ(Printed([](OLIFile* out) { Print_Member_Forces_Zero(out, 1); }),
            Lines_Of("Schnittgr\x94\xE1" "en = 0: Nachweis nicht erforderlich " + advice + "\n"));
  EXPECT_EQ(Printed([](OLIFile* out) { Print_Member_Forces_Zero(out, 0); }), "");
}

class MemberCtCheck : public ProfileFiles {};

// Welded I 300 × 150 × 10 × 15 (a 4), S235, N -500 kN: σ = 500000/7200 =
// 69.444 N/mm² everywhere.  The section's plate elements: web c/t 25, four
// outstands c/t 4.  ε' = √(235/69.444) = 1.839563: web 25/(42ε') =
// 0.323575, outstands 4/(21√0.43 ε') = 0.157903; class 1 (25/33 = 0.758).
TEST_F(MemberCtCheck, TheMemberIsCheckedOnTheStressesOfItsOwnSection) {
  ProfileRecord p = Parametric(PROFILE_I);
  p.h = 300, p.b_fo = p.b_fu = 150, p.t_w = 10, p.t_fo = p.t_fu = 15, p.a_o = p.a_u = 4;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
  double U = -1;
  const std::string text = Printed([&](OLIFile* f) {
    EXPECT_EQ(Check_Section_ct_Print(&p, 1.0, 0, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U, f, 2), 0);
  });
  EXPECT_NEAR(U, 0.323575, 1e-6);
  EXPECT_NE(text.find("Querschnitt in Klasse 1"), std::string::npos);
  EXPECT_NE(text.find("einseitig gest\x81tzt: " + kUct + "0.158"), std::string::npos);
  EXPECT_NE(text.find("gesamt: " + kUct + "0.324"), std::string::npos);

  // No force: the advice alone, U 0.
  const std::string advice = Get_Advice_Marker();
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Check_Section_ct_Print(&p, 1.0, 0, 0, 0, 0, 0, 0, 0, 0.001, 0, 0, 0, 0,
                                               &U, f, 2), 0);
            }),
            Lines_Of("Schnittgr\x94\xE1" "en = 0: Nachweis nicht erforderlich " + advice + "\n"));
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(Check_Section_ct_Print(nullptr, 1.0, 0, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U,
                                   nullptr, 2), 1);
}

}  // namespace member_ct_print_test
