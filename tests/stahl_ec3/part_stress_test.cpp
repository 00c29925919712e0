// Stresses over the plates of a profile: the compressed fraction α and the
// largest compressive stress of the top flange, bottom flange and web under
// N, My and Mz, with the sign that angle legs and T stems carry, plates
// parallel to the neutral axis, tubes, and the note that α was found
// elastically.
#include <gtest/gtest.h>

#include "profile_fixture.h"
#include "stahl_ec3/profil_stress.h"

namespace {

class PartStress : public ProfileEnvironment {
 protected:
  struct Slots {
    double alpha[3], sigma[3];  // top, bottom, web
  };
  static Slots Stresses(const ProfileRecord& p, double N, double My, double Mz,
                        OLIFile* oli = nullptr) {
    Slots s;
    for (int i = 0; i < 3; ++i) s.alpha[i] = s.sigma[i] = -99;
    Calc_Part_Stress_Ratios(&p, &s.alpha[0], &s.alpha[1], N, My, Mz, &s.alpha[2], &s.sigma[0],
                            &s.sigma[1], &s.sigma[2], oli);
    return s;
  }

  // A section of a table under N (compression positive), My and Mz at the
  // strength f, and the plastic α its three slots take.
  struct PlasticCase {
    const char* what;
    int section;
    double f, N, My, Mz;
    double top, bottom, web;
  };
  static void Expect_Plastic_Ratios(const ProfileRecord* sections, const PlasticCase& c, double tolerance) {
    SCOPED_TRACE(c.what);
    double a[3] = {-9, -9, -9};
    EXPECT_EQ(Calc_Part_Plastic_Ratios(&sections[c.section], c.f, c.N, c.My, c.Mz, &a[0], &a[1], &a[2]), 1);
    EXPECT_NEAR(a[0], c.top, tolerance);
    EXPECT_NEAR(a[1], c.bottom, tolerance);
    EXPECT_NEAR(a[2], c.web, tolerance);
  }

  // L 100 × 100 × 10, welded, no roundings.  Legs 10 × 90 at (5, 45) and
  // 100 × 10 at (50, 95) from the heel's edges: A = 1900,
  // z_s = (900·45 + 1000·95)/1900 = 71.3158, y_s = −(900·5 + 1000·50)/1900 = −28.6842,
  // I_y = I_z = 607500 + 900·26.3158² + 8333.3 + 1000·23.6842² = 1 800 043.9,
  // I_yz = 900·23.6842·(−26.3158) + 1000·(−21.3158)·23.6842 = −1 065 789.5.
  static ProfileRecord Angle() {
    ProfileRecord p = Parametric(PROFILE_L);
    p.h = 100, p.t_w = 10, p.b_fo = 100, p.t_fo = 10;
    p.A = 1900, p.z_s = 135500.0 / 1900, p.y_s = -54500.0 / 1900;
    p.I_y = p.I_z = 1800043.8596491227, p.I_yz = -1065789.4736842106;
    return p;
  }

  // T 100 × 100 × 10 × 10, welded without fillet.  Flange 1000 at z 5, stem
  // 900 at z 55: z_s = 54500/1900 = 28.6842, I_y = 1 800 043.9,
  // I_z = 10·100³/12 + 90·10³/12 = 840 833.3.
  static ProfileRecord Tee() {
    ProfileRecord p = Parametric(PROFILE_T);
    p.h = 100, p.t_w = 10, p.b_fo = 100, p.t_fo = 10;
    p.A = 1900, p.z_s = 54500.0 / 1900, p.y_s = -50;
    p.I_y = 1800043.8596491227, p.I_z = 840833.3;
    return p;
  }
};

}  // namespace

TEST_F(PartStress, MinorAxisMomentCompressesTheFlangeTipsAgainstTheirRoots) {
  // Mz: σ ∝ y.  Tip at 75 mm, root at t_w/2 + r = 20 mm from the axis:
  // α = 75/(75 − 20) = 1.3636; tip stress 2·10⁷·75/8.46·10⁶ = 177.30 N/mm².
  // The web lies on the neutral axis: no compression.
  const Slots s = Stresses(Rolled_I_300(), 0, 0, 20e6);
  EXPECT_NEAR(s.alpha[0], 75.0 / 55, 1e-9);
  EXPECT_NEAR(s.alpha[1], 75.0 / 55, 1e-9);
  EXPECT_EQ(s.alpha[2], 0.0);
  EXPECT_NEAR(s.sigma[0], 177.30, 0.01);
  EXPECT_NEAR(s.sigma[1], 177.30, 0.01);
}

TEST_F(PartStress, MajorAxisMomentBendsTheWebAndCompressesTheBottomFlangeWithTheNote) {
  // My > 0 compresses the bottom: top flange in tension, bottom flange
  // parallel to the neutral axis, its largest compression at its outer
  // face (σ = 10⁸·150/107.9·10⁶ = 139.02; its mid-plane, 142.5, had 132.07),
  // the web from z = −120 to +120 about the centroid: α = 0.5.
  const std::string note = Printed([&](OLIFile* f) {
    const Slots s = Stresses(Rolled_I_300(), 0, 100e6, 0, f);
    EXPECT_EQ(s.alpha[0], 0.0);
    EXPECT_EQ(s.alpha[1], 1000.0);
    EXPECT_NEAR(s.alpha[2], 0.5, 1e-12);
    EXPECT_LT(s.sigma[0], 0.0);  // the top flange's most compressed end is in tension
    EXPECT_NEAR(s.sigma[1], 139.02, 0.01);
    EXPECT_NEAR(s.sigma[2], 111.21, 0.01);  // 10⁸·120/107.9·10⁶
  });
  EXPECT_EQ(note, Lines_Of("Der Beiwert \xBA wird elastisch ermittelt.\n"));
}

TEST_F(PartStress, AxialForceAloneCompressesEveryPlateUniformlyAndTensionNone) {
  struct Case {
    double N;
    double alpha, sigma;
  } cases[] = {
      {500000, 1000, 500000 / 7393.1},  // 67.63 N/mm²
      {-500000, 0, 0},                  // tension
      {0.09, 0, 0},                     // below 0.1 N: no force at all
  };
  for (const Case& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      const Slots s = Stresses(Rolled_I_300(), c.N, 0.05, -0.05, f);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.alpha[i], c.alpha) << c.N;
        EXPECT_NEAR(s.sigma[i], c.sigma, 1e-9) << c.N;
      }
    });
    EXPECT_EQ(printed, "") << c.N;  // no note without bending
  }
}

TEST_F(PartStress, AngleLegsAndTeeStemsCarryTheSideOfTheirLargestCompression) {
  // Angle under My = ±5 kNm: det = I_y·I_z − I_yz² = 2.10425·10¹²,
  // k_y = My·I_yz/det = ∓2.5325, k_z = −My·I_z/det = ∓4.2772.
  // Vertical leg at y = −5 + 28.6842 = 23.6842 from the tip z = −71.3158 to
  // the root z = 18.6842: +5 kNm gives tip +245.05, root −139.89 (tension-
  // positive), so the root is compressed: α = −139.89/(−139.89 − 245.05) = −0.3634;
  // −5 kNm compresses the tip: α = +245.05/(245.05 + 139.89) = 0.6366.
  // The largest compression of the leg 10 thick lies on a face, y = 18.6842
  // or 28.6842: +5 kNm at the root, −2.53248·28.6842 − 4.27720·18.6842 =
  // −152.557; −5 kNm at the tip, 2.53248·18.6842 − 4.27720·71.3158 =
  // −257.712.
  struct Case {
    double My;
    double web_alpha, web_sigma;
  } angle[] = {{5e6, -0.3634157, 152.5572}, {-5e6, 0.6365843, 257.7120}};
  for (const Case& c : angle) {
    const Slots s = Stresses(Angle(), 0, c.My, 0);
    EXPECT_NEAR(s.alpha[2], c.web_alpha, 1e-6) << c.My;
    EXPECT_NEAR(s.sigma[2], c.web_sigma, 1e-4) << c.My;
  }

  // Tee: the stem runs from its foot z = 100 − 28.6842 = 71.3158 to its root
  // z = 10 − 28.6842 = −18.6842; My > 0 compresses the foot:
  // α = 71.3158/90 = 0.7924; My < 0 the root: α = −18.6842/90 = −0.2076.
  // The flange is parallel to the neutral axis: compressed only by My < 0.
  const Slots down = Stresses(Tee(), 0, 5e6, 0);
  EXPECT_NEAR(down.alpha[2], 71.3157894736842 / 90, 1e-9);
  EXPECT_EQ(down.alpha[0], 0.0);
  const Slots up = Stresses(Tee(), 0, -5e6, 0);
  EXPECT_NEAR(up.alpha[2], -18.684210526315791 / 90, 1e-9);
  EXPECT_EQ(up.alpha[0], 1000.0);
  // N with Mz leaves the stem on the neutral axis's parallel: uniformly
  // compressed by 100000/1900 = 52.63 along its mid-plane, which counts as
  // compressed at its root; its face 5 mm aside carries 52.6316 + 10⁶·5/
  // 840 833.3 = 58.5781.
  const Slots side = Stresses(Tee(), 100000, 0, 1e6);
  EXPECT_EQ(side.alpha[2], -1000.0);
  EXPECT_NEAR(side.sigma[2], 58.5781, 1e-4);
}

TEST_F(PartStress, TubeInTensionWithASmallMomentHasNoCompressedFraction) {
  // N = −100 kN, My = 1 kNm: σ_N = 100000/1317.898 = 75.878 (tension),
  // σ_M = 44.45·10⁶/1 163 738.6 = 38.196; the extreme fibres 37.683 and
  // 114.074 are both in tension: α = 37.683/(37.683 − 114.074) = −0.4933.
  const Slots s = Stresses(Tube_88_9(), -100000, 1e6, 0);
  EXPECT_NEAR(s.alpha[2], -0.49328, 1e-5);
  EXPECT_NEAR(s.sigma[2], -37.683, 1e-3);
  EXPECT_EQ(s.alpha[0], 0.0);  // a tube fills only the web slot
  EXPECT_EQ(s.alpha[1], 0.0);
  // Compression with the resultant of both moments: σ_M = 44.45·√2·10⁶/I = 54.017;
  // fibres −75.878 ∓ 54.017: α = −129.895/(−129.895 + 21.861) = 1.2024.
  const Slots c = Stresses(Tube_88_9(), 100000, 1e6, -1e6);
  EXPECT_NEAR(c.alpha[2], 129.895 / 108.034, 1e-4);
  EXPECT_NEAR(c.sigma[2], 129.895, 1e-3);
}

TEST_F(PartStress, BoxTakesTheMoreCompressedWebAndParallelWebsAreUniform) {
  // RHS 200 × 100 × 8 welded: A = 4544, I_z = 2·8·100³/12 + 2·1472·46² + 2·184·8³/12
  // = 7 578 538.7.  N = 100 kN, Mz = 20 kNm: σ_N = −22.007, k_y = 2.6390.
  // Webs at y = ±46 are parallel to the neutral axis: −143.40 and +99.39;
  // the compressed one is uniform, its largest compression on its outer
  // face y = 50: −22.007 − 2.63904·50 = −153.959.  Flanges between y = ±42:
  // −132.85 and +88.83, α = 132.85/(132.85 + 88.83) = 0.5993.
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8;
  p.A = 4544, p.z_s = 100, p.y_s = -50;
  p.I_y = 24e6, p.I_z = 7578538.666666666;
  const Slots s = Stresses(p, 100000, 0, 20e6);
  EXPECT_EQ(s.alpha[2], 1000.0);
  EXPECT_NEAR(s.sigma[2], 153.9586, 1e-4);
  EXPECT_NEAR(s.alpha[0], 0.5992745, 1e-6);
  EXPECT_NEAR(s.alpha[1], 0.5992745, 1e-6);
  EXPECT_NEAR(s.sigma[0], 132.8464, 1e-4);
}

// The parts of a tube with rounded corners end where their widths c end,
// b − 3t and h − 3t for corners of inner radius t/2 and more (EN 1993-1-1
// Table 5.2), not at the flat width b − 2t − 2r2: RHS 200 × 100 × 8
// cold-formed, r 16, r2 8, with the echo's values A = 4544 − (4 − π)·192 =
// 4379.186 mm², I_y = 23 060 138.7 − 4·54.938·(100 − 3.5739)² +
// 4·13.7345·(92 − 1.78696)² = 21 463 992.0 and I_z = 7 578 538.7 −
// 4·54.938·(50 − 3.5739)² + 4·13.7345·(42 − 1.78696)² = 7 193 728.5 mm⁴
// (the spandrels' own moments left out).
//   N 100 kN, M_z 20 kNm: σ_N = 22.8353, k_y = 2.780200: the flanges from
//   y = −38 to 38 (c = 76, no longer 68), compressed 22.8353 + 105.6476 =
//   128.4829 at one end and in tension 82.8123 at the other: α =
//   128.4829/211.2952 = 0.608073 (0.620787 and 117.36 from ±34)
//   M_y 50 kNm: the webs from z = −88 to 88 (c = 176, no longer 168): their
//   largest compression 50·10⁶·88/21 463 992.0 = 204.9945 (195.68 at 84)
TEST_F(PartStress, ATubesPartsEndWhereTheWidthsOfItsClassEnd) {
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.rolled = 1, p.r = 16, p.r2 = 8;
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8;
  p.A = 4379.18578948924, p.z_s = 100, p.y_s = -50;
  p.I_y = 21463991.98219437, p.I_z = 7193728.523451266;
  const Slots across = Stresses(p, 100000, 0, 20e6);
  EXPECT_NEAR(across.sigma[0], 128.4829, 1e-4);
  EXPECT_NEAR(across.alpha[0], 0.608073, 1e-6);
  EXPECT_NEAR(across.alpha[1], 0.608073, 1e-6);
  const Slots along = Stresses(p, 0, 50e6, 0);
  EXPECT_NEAR(along.sigma[2], 204.9945, 1e-4);
  EXPECT_NEAR(along.alpha[2], 0.5, 1e-12);
}

TEST_F(PartStress, ChannelWebReachesFromFlangeToFlange) {
  // U 200 × 75 × 8.5 × 11.5, r 11.5: the record keeps only the top flange;
  // the web runs from z = 23 to 177, symmetric about z_s = 100: pure
  // bending gives α = 0.5 (the bottom flange mirrors the top one).
  ProfileRecord p = Parametric(PROFILE_U);
  p.rolled = 1;
  p.h = 200, p.b_fo = 75, p.t_w = 8.5, p.t_fo = 11.5, p.r = 11.5;
  p.A = 3220, p.z_s = 100, p.y_s = -20.1, p.I_y = 19.1e6, p.I_z = 1.48e6;
  EXPECT_NEAR(Stresses(p, 0, 10e6, 0).alpha[2], 0.5, 1e-12);
  EXPECT_NEAR(Stresses(p, 0, -10e6, 0).alpha[2], 0.5, 1e-12);
}

// Welded channel 200 × 100 × 10 × 10 without fillets, its web's back at
// y = e from the centroid, its flange tips at e − 100, their roots at e − 10:
//   A = 2·100·10 + 180·10 = 3800, e = (2000·50 + 1800·5)/3800 = 28.684211,
//   I_y = 2·(100·10³/12 + 1000·95²) + 10·180³/12 = 22 926 666.7,
//   I_z = 2·10·100³/12 + 2000·21.315789² + 180·10³/12 + 1800·23.684211²
//       = 1 666 666.7 + 908 725.8 + 15 000 + 1 009 695.3 = 3 600 087.7.
// N = 200 kN: σ_N = −52.631579; Mz = ±10 kNm: k_y = ±2.7777102.
//   Mz > 0 compresses the tips: tip (y = −71.315789) −52.631579 − 198.094588
//     = −250.726167, root (y = 18.684211) −52.631579 + 51.899320 = −0.732259:
//     α = 250.726167/249.993908 = 1.002929 (wholly compressed, the tip the
//     more); the web's faces at y = 28.684211 (+27.044842) and 18.684211
//     (−0.732259), its mid-plane y = 23.684211 at −52.631579 + 65.787871 =
//     +13.156292: in tension, no compressed part (its largest compressive
//     stress is still its inner face's 0.732259).
//   Mz < 0 compresses the back: tip +145.463009, root −104.530899, the root
//     the more compressed: α = −104.530899/249.993908 = −0.418134; the web
//     uniform at its back, −52.631579 − 79.676421 = −132.308000.
// My = ±10 kNm compresses one flange uniformly, whichever, the most at its
// outer face z = ±100:
//   σ = 52.631579 + 10⁷·100/22 926 666.7 = 52.631579 + 43.617331 = 96.248910;
//   the web from z = −90 to 90, −52.631579 ∓ 39.255598: wholly compressed,
//   α = 91.887177/(91.887177 − 13.375981) = 1.170370.
// The plastic distribution (f = 235): Mz < 0 compresses (3800 + 200 000/235)/2
//   = 2325.532 mm² from the back, the first 10 mm holding 2000 of it, the
//   flanges' 20 mm² per mm the rest: 16.277 mm of the 90 mm flange beside
//   its root, α = −0.180851; Mz > 0 compresses the tips' side, 1800 mm² in
//   the flanges and 525.532 at 200 mm² per mm into the web's 10 mm: the
//   flanges wholly (1), the web only in a layer of 2.628 mm at its inner
//   face, its mid-plane in tension: no compressed part (0).  The section is
//   symmetric about the axis of Mz: the plastic axis stands along it.
TEST_F(PartStress, ChannelFlangesRunFromTheWebsBackToTheirTipsAndTheCompressedOneCounts) {
  ProfileRecord p = Parametric(PROFILE_U);
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 10;
  p.A = 3800, p.z_s = 100, p.y_s = -109000.0 / 3800;
  p.I_y = 22926666.666666668, p.I_z = 3600087.7192982454;
  const struct Case {
    double My, Mz;
    double flange_alpha, flange_sigma, web_alpha, web_sigma;
  } cases[] = {
      {0, 10e6, 1.002929, 250.726167, 0, 0.732259},
      {0, -10e6, -0.418134, 104.530899, 1000, 132.308000},
      {10e6, 0, 1000, 96.248910, 1.170370, 91.887177},
      {-10e6, 0, 1000, 96.248910, 1.170370, 91.887177},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "My " << c.My << ", Mz " << c.Mz);
    const Slots s = Stresses(p, 200e3, c.My, c.Mz);
    EXPECT_NEAR(s.alpha[0], c.flange_alpha, 1e-6);
    EXPECT_NEAR(s.sigma[0], c.flange_sigma, 1e-5);
    EXPECT_EQ(s.alpha[1], 0.0);  // the flange slot holds the compressed flange
    EXPECT_NEAR(s.alpha[2], c.web_alpha, 1e-6);
    EXPECT_NEAR(s.sigma[2], c.web_sigma, 1e-5);
  }
  const struct Plastic {
    double Mz, flange, web;
  } plastic[] = {{-10e6, -16.276596 / 90, 1}, {10e6, 1, 0}};
  for (const Plastic& c : plastic) {
    double a[3] = {-9, -9, -9};
    EXPECT_EQ(Calc_Part_Plastic_Ratios(&p, 235, 200e3, 0, c.Mz, &a[0], &a[1], &a[2]), 1) << c.Mz;
    EXPECT_NEAR(a[0], c.flange, 1e-6) << c.Mz;
    EXPECT_EQ(a[1], 0.0) << c.Mz;
    EXPECT_NEAR(a[2], c.web, 1e-6) << c.Mz;
  }
}

TEST_F(PartStress, SectionWithoutStiffnessIsUniformlyStressedByTheAxialForce) {
  ProfileRecord p = Rolled_I_300();
  p.I_y = p.I_z = 0;
  const Slots s = Stresses(p, 100000, 5e6, 0);  // σ_N = −100000/7393.1 = −13.526
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.alpha[i], 1000.0);
    EXPECT_NEAR(s.sigma[i], 13.526, 1e-3);
  }
  p.A = 0;  // not even an area: no stress, nothing compressed
  const Slots none = Stresses(p, 100000, 5e6, 0);
  EXPECT_EQ(none.alpha[2], 0.0);
  EXPECT_EQ(none.sigma[2], 0.0);
}

// The plastic distribution (EN 1993-1-1 Table 5.2, classes 1 and 2): the
// stress blocks of f on both sides of the plastic axis carry N, and the
// moment of a section symmetric about the moment's axis with the axis
// parallel to it.  In a doubly symmetric section the axis leaves the centroid by
// e = N/(2 f Σt_w) inside the webs, so a web of depth c gets
// α = 0.5 (1 + N/(f Σ c t_w)), within 0 and 1.
//   I 300 rolled, S235 (f 235), web c 240, t_w 10: f c t_w = 564 000 N
//     N 500 kN: α = 0.5·(1 + 0.886525) = 0.943262; the bottom flange wholly
//       compressed (1), the top one in tension (0)
//     N −500 kN (tension): α = 0.5·(1 − 0.886525) = 0.056738
//     N 800 kN: the web and its roots (564 + 45.4 kN) are not enough, the
//       compressed area (7393.1 + 800000/235)/2 = 5398.7 mm² reaches 1.7 mm
//       into the top flange's thickness: web 1, and the top flange, whose
//       mid-plane 7.5 mm in is still in tension, compressed only in that
//       layer at its inner face: no compressed part (0)
//   RHS 200 × 100 × 8 welded, two webs c 184: f Σ c t_w = 691 840 N
//     N 300 kN: α = 0.5·(1 + 0.433626) = 0.716813
TEST_F(PartStress, ThePlasticDistributionGivesTheWebsTheirCompressedFraction) {
  ProfileRecord rhs = Parametric(PROFILE_RHS);
  rhs.h = 200, rhs.b_fo = rhs.b_fu = 100, rhs.t_w = rhs.t_fo = rhs.t_fu = 8;
  rhs.A = 4544, rhs.z_s = 100, rhs.y_s = -50, rhs.d_w = 184, rhs.c_f = rhs.c_fu = 84;
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My;
    double top, bottom, web;
  } cases[] = {
      {"I, N 500 kN", Rolled_I_300(), 500e3, 100e6, 0, 1, 0.943262},
      {"I, tension 500 kN", Rolled_I_300(), -500e3, 100e6, 0, 1, 0.056738},
      {"I, N 800 kN", Rolled_I_300(), 800e3, 100e6, 0, 1, 1},
      {"RHS, N 300 kN", rhs, 300e3, 50e6, 0, 1, 0.716813},
  };
  for (const Case& c : cases) {
    double a[3] = {-9, -9, -9};
    EXPECT_EQ(Calc_Part_Plastic_Ratios(&c.p, 235, c.N, c.My, 0, &a[0], &a[1], &a[2]), 1) << c.what;
    EXPECT_NEAR(a[0], c.top, 1e-6) << c.what;
    EXPECT_NEAR(a[1], c.bottom, 1e-6) << c.what;
    EXPECT_NEAR(a[2], c.web, 1e-6) << c.what;
  }
  // Without an axial force the plastic axis of a section symmetric about
  // it halves the web: α = 0.5 exactly, whichever way the moment turns it,
  // not a residue of the axis search above 0.5, where the class limits of
  // Table 5.2 change formula.
  const auto rolled_i = [&](double h, double b, double tw, double tf, double r) {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 1, p.h = h, p.b_fo = p.b_fu = b, p.t_w = tw, p.t_fo = p.t_fu = tf, p.r = r;
    return Computed(p);
  };
  const struct {
    const char* what;
    ProfileRecord p;
  } symmetric[] = {{"IPE 270", rolled_i(270, 135, 6.6, 10.2, 15)},
                   {"HE 200 A", rolled_i(190, 200, 6.5, 10, 18)},
                   {"IPE 300", rolled_i(300, 150, 7.1, 10.7, 15)},
                   {"RHS", rhs}};
  for (const auto& c : symmetric)
    for (double My : {50e6, -30e6}) {
      double web = -9;
      EXPECT_EQ(Calc_Part_Plastic_Ratios(&c.p, 235, 0, My, 0, nullptr, nullptr, &web), 1) << c.what;
      EXPECT_EQ(web, 0.5) << c.what << " " << My;
    }
  // Without a moment the elastic distribution is the plastic one: nothing
  // found, the outputs 0; likewise for a tube.
  double a = -9;
  EXPECT_EQ(Calc_Part_Plastic_Ratios(&cases[0].p, 235, 500e3, 0, 0, nullptr, nullptr, &a), 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(Calc_Part_Plastic_Ratios(&cases[0].p, 0, 500e3, 100e6, 0, nullptr, nullptr, &a), 0);
  ProfileRecord tube = Tube_88_9();
  EXPECT_EQ(Calc_Part_Plastic_Ratios(&tube, 235, 500e3, 100e6, 0, nullptr, nullptr, &a), 0);
}

// A plate is read at its mid-line, as Table 5.2 measures it, and the flange
// whose outer face is the section's most compressed fibre, compressed in a
// layer that does not reach through it, within that layer, which counts
// over the whole width however thin it is where it is uniform.  Under a
// tension N with bending the compressed area (A − N/f)/2 lies in the
// flange on the moment's side as a layer of depth d from its outer face;
// beyond N = (A − b t_f)·f, i.e. n = 1 − b t_f/A, d is less than t_f/2 and
// the flange's mid-plane is in tension, its outer face compressed over its
// width: it counts (1).  My >
// 0 compresses the bottom flange (N compression positive, tension
// negative):
//   RHS 207.268 × 6 S355 (f 355), sharp corners: A = 207.268² − 195.268² =
//     4830.432 mm², b t = 1243.608, limit (4830.432 − 1243.608)·355 =
//     1273.3225 kN (n = 0.742547); N −1250 kN: d = (4830.432 −
//     3521.127)/2/207.268 = 3.1585 mm > 3; at the limit d = 3.0000; N
//     −1303.24 kN: d = 579.667/207.268 = 2.7967 < 3; N −1713.09 kN (0.999
//     N_pl): d = 0.0117 mm.  The bottom flange 1 throughout, the top one
//     and the webs (the layer stays within the flange) 0.
//   welded I 200, t_w 8, flanges 259.3377 × 12 (welds a 4), S235: A =
//     2·3112.052 + 176·8 = 7632.105, limit (7632.105 − 3112.052)·235 =
//     1062.212 kN; N −1050 kN: d = 1582.010/259.3377 = 6.1002 > 6; N −1070
//     kN: d = 1539.457/259.3377 = 5.9361 < 6.
//   rolled I 200, t_w 9, flanges 379.034 × 17, r 15, S235: A = 2·6443.578 +
//     166·9 + (4 − π)·15² = 14 574.298 mm², limit (14 574.298 − 6443.578)·235
//     = 1910.719 kN; N −1880 kN: d = 3287.149/379.034 = 8.6724 > 8.5; N
//     −1966.91 kN: d = 3102.234/379.034 = 8.1846 < 8.5.
//   channel 200 × 100, web and flanges 10, S235, under M_z −10 kNm, which
//     compresses the web's back, the section's edge (symmetric about the
//     axis of M_z, the axis stands along it): A = 3800, the back's 10 mm
//     strip over the whole height 2000 mm²; N −400 kN: (3800 −
//     1702.128)/2 = 1048.936 mm², d = 5.245 mm > 5, the web's mid-plane
//     compressed along its depth: 1; N −480 kN: 878.723 mm², d = 4.394 mm
//     < 5, its back compressed along its depth: 1.  The flanges' parts,
//     from their tips to their roots 10 mm from the back, in tension: 0.
// Parts that are not compressed at their mid-line and whose compressed
// face is not the section's edge count as none:
//   the welded I S235 of unequal flanges, h 300, top 150 × 20, web 264 ×
//     10, bottom 400 × 16, welds a 4, in M_y −240 kNm alone, which
//     compresses the top: A = 3000 + 2640 + 6400 = 12 040 mm², half of it
//     6020, the top flange and the web 5640, the axis (6020 − 5640)/400 =
//     0.95 mm into the bottom flange: its mid-plane 8 mm in, in tension, a
//     layer at its inner face compressed: 0; the web and the top flange
//     wholly compressed: 1.
//   the welded I S355, h 200, flanges 150 × 12, web 5, welds a 4, under
//     M_z 34 kNm: A = 3600 + 176·5 = 4480 mm²; the compressed area on the
//     side y < e, 24(e + 75) + 176(e + 2.5) = 200 e + 2240: alone, e = 0,
//     the web's mid-plane on the axis, bent only through its thickness: 0;
//     in N −354 kN, (4480 − 997.183)/2 = 1741.408 mm², e = −2.4930, the
//     axis inside the web, its mid-plane in tension: 0; in N +354 kN, e =
//     +2.4930, its mid-plane compressed along its depth: 1.  The flanges'
//     parts, from the tips at y = −75 to their roots 2.5 + 4√2 = 8.157 from
//     the web's mid-plane, wholly compressed: 1.
//   the T 100 × 100 × 10 × 10 under M_z 1 kNm alone (symmetric about the
//     axis of M_z): the stem's mid-plane on the axis: 0; the flange from
//     its tip −50 to its root −5 wholly compressed: 1.
TEST_F(PartStress, APlateIsReadAtItsMidLineAndTheFlangeAtTheSectionsEdgeAtItsOuterFace) {
  ProfileRecord rhs = Parametric(PROFILE_RHS, GRADE_S355);
  rhs.h = rhs.b_fo = rhs.b_fu = 207.268, rhs.t_w = rhs.t_fo = rhs.t_fu = 6;
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 200, channel.b_fo = channel.b_fu = 100, channel.t_w = channel.t_fo = channel.t_fu = 10;
  ProfileRecord unequal = Parametric(PROFILE_I);
  unequal.h = 300, unequal.t_w = 10, unequal.b_fo = 150, unequal.t_fo = 20, unequal.b_fu = 400, unequal.t_fu = 16;
  unequal.a_o = unequal.a_u = 4;
  const ProfileRecord sections[] = {Computed(rhs),     Welded_I(200, 8, 259.3377, 12, 4), Rolled_I(200, 9, 379.034, 17, 15),
                                    Computed(channel), Tee(),                              Computed(unequal),
                                    Welded_I(200, 5, 150, 12, 4, GRADE_S355)};
  const PlasticCase cases[] = {
      {"RHS below the limit", 0, 355, -1250e3, 40.25e6, 0, 0, 1, 0},
      {"RHS at the limit", 0, 355, -1273322.52, 40.25e6, 0, 0, 1, 0},
      {"RHS above the limit", 0, 355, -1303.24e3, 40.25e6, 0, 0, 1, 0},
      {"RHS near N_pl", 0, 355, -0.999 * 4830.432 * 355, 40.25e6, 0, 0, 1, 0},
      {"welded I below the limit", 1, 235, -1050e3, 64e6, 0, 0, 1, 0},
      {"welded I above the limit", 1, 235, -1070e3, 64e6, 0, 0, 1, 0},
      {"rolled I below the limit", 2, 235, -1880e3, 127.24e6, 0, 0, 1, 0},
      {"rolled I above the limit", 2, 235, -1966.91e3, 127.24e6, 0, 0, 1, 0},
      {"channel's back, mid-plane compressed", 3, 235, -400e3, 0, -10e6, 0, 0, 1},
      {"channel's back, mid-plane in tension", 3, 235, -480e3, 0, -10e6, 0, 0, 1},
      {"tension flange's inner layer", 5, 235, 0, -240e6, 0, 1, 0, 1},
      {"I web on the axis", 6, 355, 0, 0, 34e6, 1, 1, 0},
      {"I web in tension, the axis inside it", 6, 355, -354e3, 0, 34e6, 1, 1, 0},
      {"I web in compression", 6, 355, 354e3, 0, 34e6, 1, 1, 1},
      {"T stem on the axis", 4, 235, 0, 0, 1e6, 1, 0, 0},
  };
  for (const PlasticCase& c : cases) Expect_Plastic_Ratios(sections, c, 0.0);
}

// The plastic distribution carries N and the moments in their ratio: its
// blocks' first moment about the centroid, ∫s·(y, z) dA with s = +1 in
// tension, −1 in compression, points along the moments' (M_z, −M_y) (z
// downwards).  Laid across the moment, the axis carries another ratio
// wherever the section is not symmetric about the moment's direction.
//   RHS 270.35 × 172.723 × 5 S355 (f 355), sharp corners, N −768.70 kN,
//     M_y 17.77, M_z 41.82 kNm (ratio 2.35340): A = 4330.73 mm², (4330.73
//     − 2165.352)/2 = 1082.689 mm² compressed at the corner (−y, +z), where
//     0.998054·y − 0.062352·z < −79.2632.  The web y = −83.8615 has its
//     outer face crossed at z = −111.148, its inner face at −31.113, its
//     mid-line at −71.130: its wedge 5·80.034/2 = 200.086 mm² at
//     (−84.6948, −57.7914), its full thickness on to the flange at 130.175,
//     806.441 at (−83.8615, 49.5309), and the bottom flange from −86.3615
//     to −71.1291, 76.162 at (−78.7453, 132.675): 1082.689 mm², ∫y dA =
//     −90 573.0, ∫z dA = 38 485.3, in the ratio 2.35344 (the moments the
//     blocks carry 2f times these: 64.31 and 27.32 kNm).  The web's part
//     from z = −130.175 to 130.175 compressed at its mid-line from −71.130:
//     α = 201.305/260.35 = 0.773211; the bottom flange's from −81.3615 to
//     81.3615 from its end to −71.1291: 10.232/162.723 = 0.062882; the top
//     flange in tension.  (Laid across the moment the web got α 0.574 at
//     its mid-line, 0.597 at its outer face.)
//   welded I 300 × 200, flanges 15, web 10 without welds, S355, N −2875.5
//     kN, M_y −44 and M_z −24 kNm (ratio 6/11): (8700 − 8100)/2 = 300 mm²
//     compressed, the triangle at the top flange's tip (100, −150) with
//     legs 60 along its outer face and 10 down its tip, 60·10/2 = 300 mm²,
//     centred at (100 − 20, −150 + 10/3): the blocks' first moment −2·300·
//     (80, −146.667), along (−24, 44) = (M_z, −M_y).  The flange's outer
//     face is the section's edge and its compressed layer reaches 10 of
//     its 15 mm, nowhere through it: the flange is read at the middle of
//     that depth, 5 mm in, z = −145, compressed from y = 40 + 60·5/10 = 70
//     to its tip: α = 30/95 = 0.315789 of its part from the tip to the
//     web's face at 5 (its mid-plane from 85, 15/95; its outer face from
//     40, 60/95); the web and the bottom flange in tension.
//   welded channel 200 × 130 × 10, S235, N −700 kN, M_y 24 kNm (M_z 0):
//     compressed towards the web's back, the flange's tip in tension, as
//     the elastic check's tests work it out: α = −0.497854 (its root the
//     more compressed), the web none.
TEST_F(PartStress, AnAxisTurnsUntilItsBlocksCarryTheMomentsInTheirRatio) {
  ProfileRecord rhs = Parametric(PROFILE_RHS, GRADE_S355);
  rhs.h = 270.35, rhs.b_fo = rhs.b_fu = 172.723, rhs.t_w = rhs.t_fo = rhs.t_fu = 5;
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 200, channel.b_fo = channel.b_fu = 130, channel.t_w = channel.t_fo = channel.t_fu = 10;
  const ProfileRecord sections[] = {Computed(rhs), Welded_I(300, 10, 200, 15, 0, GRADE_S355), Computed(channel)};
  const PlasticCase cases[] = {
      {"RHS", 0, 355, -768.70e3, 17.77e6, 41.82e6, 0, 0.062882, 0.773211},
      {"welded I", 1, 355, -2875.5e3, -44e6, -24e6, 30.0 / 95, 0, 0},
      {"channel", 2, 235, -700e3, 24e6, 0, -0.497854, 0, 0},
  };
  for (const PlasticCase& c : cases) Expect_Plastic_Ratios(sections, c, 1e-6);
}
