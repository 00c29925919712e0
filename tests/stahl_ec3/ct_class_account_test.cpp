// The account of the width-to-thickness classification in the print list,
// in the long and the short form: a part's class with its limit, the
// class-3 extension by the stress level and the utilisation, each plate of
// a section and the section's total with its verdict; nothing where every
// plate is in tension.
#include <gtest/gtest.h>

#include <string>

#include "ct_class_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace ct_class {

TEST_F(CtClass, PartAccountInTheLongAndTheShortForm) {
  struct Case {
    const char* what;
    MaterialRecord m;
    int kind, not_welded;
    double c_t, alpha, sigma, gamma;
    int requested, mode;
    const char* label;
    std::string printed;
  } cases[] = {
      // Class 4 by Table 5.2 (35/0.813617 = 43.018 > 42, 42·ε = 34.17),
      // taken as class 3 by the limit raised with F = 355/(1.0·200) =
      // 1.775: 42·1.775^0.5 = 42·1.332291 = 55.956, 55.956·ε = 45.527;
      // U = 35/45.527 = 0.769.
      {"S355 internal with the class-3 extension", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.0, 3, 2,
       "Steg",
       "Steg\n  Q-Klasse 4 nach Tab. 5.2 f\x81r \xBA = 1.000,  c/t = 35.00 (beidseitig gest\x81tzt) > 42.00" + kDot +
           kEps + " = 34.17\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" +
           kDot + "200.00) = 1.7750\n  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.3323" + kDot +
           "42.00" + kDot + kEps + " = 55.96" + kDot + kEps + " = 45.53  \x88  Q-Klasse 3 nach EC 3-1-1, 5.5.2(9)\n" +
           "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 35.00/45.53 = 0.769"},
      // The short form prints the ratio and the limit it is divided by, the
      // limit in units of ε with ε: 9.5/(10·1.00000) = 0.950; the class-1
      // limit 9ε = 9.00, which c/t exceeds, decides its class 2.
      {"S235 outstand, short", Steel(GRADE_S235), 1, 0, 9.5, 1000, 0, 0, 2, 1, "Flansch",
       "Flansch: Q-Klasse 2,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 9.50/10.00 = 0.950\n  mit  max c/t = "
       "10.00" + kDot + kEps + " = 10.00" + kDot + "1.00000 = 10.00\n  Q-Klasse 2: c/t = 9.50 > 9.00" + kDot + kEps +
           " = 9.00"},
      // ε = (235/355)^0.5 = 0.813616, F = 355/(1.0·200) = 1.775, F^0.5 =
      // 1.332291: max c/t = 42·0.813616·1.332291 = 45.527, 35/45.527 = 0.769.
      {"S355 internal with the class-3 extension, short", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.0, 3, 1,
       "Steg",
       "Steg: Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = "
       "(c/t)/(max c/t) = 35.00/45.53 = 0.769\n  mit  max c/t = "
       "42.00" + kDot + kEps + kDot + "F\xCE/0.5\xCEr = 42.00" + kDot + "0.81362" + kDot + "1.3323 = 45.53\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" +
           kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" + kDot + "200.00) = 1.7750"},
      // The stress factor with γM0 1.1: F = 355/(1.1·200) = 1.613636, F^0.5
      // = 1.270290, max c/t = 42·0.813617·1.270290 = 43.408, 35/43.408 =
      // 0.806.
      {"S355 internal, γM0 1.1, short", Steel(GRADE_S355), 0, 0, 35, 1000, 200, 1.1, 3, 1, "Steg",
       "Steg: Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = "
       "(c/t)/(max c/t) = 35.00/43.41 = 0.806\n  mit  max c/t = 42.00" + kDot + kEps + kDot + "F\xCE/0.5\xCEr = 42.00" +
           kDot + "0.81362" + kDot + "1.2703 = 43.41\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot +
           "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.10" + kDot + "200.00) = 1.6136"},
      // A round tube of d/t = 48.7 at S460 in little compression: ε² =
      // 235/460 = 0.510870, 90 ε² = 45.98 < 48.7, but F = 460/(1.0·92.5) =
      // 4.972973 raises the class-3 limit (EN 1993-1-1 5.5.2(9)) to
      // 90·0.510870·4.972973 = 228.649: class 3, U = 48.7/228.649 = 0.213.
      {"S460 tube with the class-3 extension, short", Steel(GRADE_S460), 2, 0, 48.7, 1000, 92.5, 1.0, 3, 1,
       nullptr,
       "Q-Klasse 3 (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9)),  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = "
       "48.70/228.65 = 0.213\n  mit  max d/t = 90.00" + kDot +
           kEps + kSquare + kDot + "F = 90.00" + kDot + "0.51087" + kDot + "4.9730 = 228.65\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" +
           kDot + "\xCC\xCE\\com,Ed\xCEr) = 460.0/(1.00" + kDot + "92.50) = 4.9730"},
      // The limit with the decimals the utilisation needs: d/t = 101.6/5 =
      // 20.32 of S355 (ε² = 235/355 = 0.661972) against class 2, 70·ε² =
      // 46.33803: U = 20.32/46.33803 = 0.438517, 0.439; 20.32/46.34 =
      // 0.438498 would give 0.438, 20.32/46.338 = 0.438517.  70·0.66197 =
      // 46.3379: 46.338.  Its class 1 is decided by 50·ε² = 33.0986 ≥ 20.32,
      // which its line of its own names.
      {"S355 tube whose limit takes a decimal more, short", Steel(GRADE_S355), 2, 0, 101.6 / 5, 1000, 0, 0, 2, 1,
       nullptr,
       "Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 20.32/46.338 = 0.439\n  mit  max d/t = 70.00" +
           kDot + kEps + kSquare + " = 70.00" + kDot + "0.66197 = 46.338\n  Q-Klasse 1: d/t = 20.32 < 50.00" + kDot +
           kEps + kSquare + " = 33.10"},
      // The same tube without the stress level: 48.7/(90·0.510870) = 1.059.
      {"S460 tube, short", Steel(GRADE_S460), 2, 0, 48.7, 1000, 0, 0, 3, 1, nullptr,
       "Q-Klasse 4,  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 48.70/45.98 = 1.059\n  mit  max d/t = 90.00" + kDot +
           kEps + kSquare + " = 90.00" + kDot + "0.51087 = 45.98"},
      // The class-2 limit 10/α = 10/0.6 = 16.67 names its α, beside the
      // class-1 limit 9/α = 15.00 that c/t exceeds; u = 16/16.667 = 0.960
      {"S235 outstand with a gradient", Steel(GRADE_S235), 1, 0, 16, 0.6, 0, 0, 2, 2, nullptr,
       "Q-Klasse 2 f\x81r \xBA = 0.600,  c/t = 16.00 (einseitig gest\x81tzt, " + kPsi +
           " = -0.67, k\xCE\\\xCC\xCEr = 0.74) > 15.00" + kDot + kEps + " = 15.00 und < 16.67" + kDot + kEps +
           " = 16.67\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.00/16.67 = 0.960,  max c/t = 16.67" +
           kDot + kEps + " = 16.67"},
      // A root compressed below ψ = −1 names the kσ it takes, that of ψ =
      // −1: 1.7 + 5 + 17.1 = 23.8, L3 = 21·23.8^0.5 = 102.449, U =
      // 103/102.449 = 1.005 (ψ = −3 would give kσ 170.6).
      {"root compressed below ψ −1", Steel(GRADE_S235), 1, 0, 103, -0.25, 0, 0, 3, 2, nullptr,
       "Q-Klasse 4 f\x81r c/t = 103.00 (einseitig gest\x81tzt, " + kPsi + " = -3.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -1) = 23.80) > 102.45" + kDot + kEps + " = 102.45\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
           "103.00/102.45 = 1.005,  max c/t = 102.45" + kDot + kEps + " = 102.45"},
      {"root compressed below ψ −1, short", Steel(GRADE_S235), 1, 0, 103, -0.25, 0, 0, 3, 1, nullptr,
       "Q-Klasse 4,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 103.00/102.45 = 1.005\n  mit  max c/t = 102.45" +
           kDot + kEps + " = 102.45" + kDot + "1.00000 = 102.45 (" + kPsi + " = -3.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -1) = 23.80)"},
      // ψ below -3, where EN 1993-1-5 Tables 4.1 and 4.2 end: the ψ
      // computed prints, and the cap the limit is formed at is named.
      // α = 0.125: ψ = 1 − 1/0.125 = −7.  S235, c/t = 50, against class 3.
      // Internal: class 1 by 36/α = 288 (class 2 41.5/α = 332), the
      // class-3 limit of ψ = −3: 62·(1 + 3)·3^0.5 = 429.549, U = 50/429.549
      // = 0.116 (ψ = −7 itself would give 62·8·7^0.5 = 1312.3).
      {"internal part below ψ −3", Steel(GRADE_S235), 0, 0, 50, 0.125, 0, 0, 3, 2, nullptr,
       "Q-Klasse 1 f\x81r \xBA = 0.125,  c/t = 50.00 (beidseitig gest\x81tzt, " + kPsi + " = -7.00, Grenze mit " +
           kPsi + " = -3) < 288.00" + kDot + kEps + " = 288.00\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
           "50.00/429.55 = 0.116,  max c/t = 429.55" + kDot + kEps + " = 429.55"},
      {"internal part below ψ −3, short", Steel(GRADE_S235), 0, 0, 50, 0.125, 0, 0, 3, 1, nullptr,
       "Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 50.00/429.55 = 0.116\n  mit  max c/t = 429.55" +
           kDot + kEps + " = 429.55" + kDot + "1.00000 = 429.55 (" + kPsi + " = -7.00, Grenze mit " + kPsi +
           " = -3)\n  Q-Klasse 1: c/t = 50.00 < 288.00" + kDot + kEps + " = 288.00 (\xBA = 0.125)"},
      // An outstand whose tip is the more compressed end takes kσ of
      // ψ = −3: 0.57 + 0.21·3 + 0.07·9 = 1.83, 21·1.83^0.5 = 28.408,
      // U = 50/28.408 = 1.760, class 4.
      {"outstand, tip compressed, below ψ −3", Steel(GRADE_S235), 1, 0, 50, 0.125, 0, 0, 3, 2, nullptr,
       "Q-Klasse 4 f\x81r c/t = 50.00 (einseitig gest\x81tzt, " + kPsi + " = -7.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -3) = 1.83) > 28.41" + kDot + kEps + " = 28.41\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
           "50.00/28.41 = 1.760,  max c/t = 28.41" + kDot + kEps + " = 28.41"},
      // Its root the more compressed end: kσ of ψ = −1, 23.8, 21·23.8^0.5
      // = 102.449, U = 50/102.449 = 0.488; class 1 by 9/(α·α^0.5) =
      // 9/0.0441942 = 203.65.
      {"outstand, root compressed, below ψ −3, short", Steel(GRADE_S235), 1, 0, 50, -0.125, 0, 0, 3, 1, nullptr,
       "Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 50.00/102.45 = 0.488\n  mit  max c/t = 102.45" +
           kDot + kEps + " = 102.45" + kDot + "1.00000 = 102.45 (" + kPsi + " = -7.00, k\xCE\\\xCC\xCEr(" + kPsi +
           " = -1) = 23.80)\n  Q-Klasse 1: c/t = 50.00 < 203.65" + kDot + kEps + " = 203.65 (\xBA = 0.125)"},
      // The short form against class 3 names the limits of its class 2
      // with the α they are formed from: 10/0.6 = 16.667 ≥ 16 > 9/0.6 = 15;
      // against class 3, kσ = 0.57 + 0.21·2/3 + 0.07·4/9 = 0.741111, 21·
      // kσ^0.5 = 18.0784, U = 16/18.0784 = 0.885.
      {"S235 outstand with a gradient, short", Steel(GRADE_S235), 1, 0, 16, 0.6, 0, 0, 3, 1, nullptr,
       "Q-Klasse 2,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.00/18.08 = 0.885\n  mit  max c/t = 18.08" + kDot +
           kEps + " = 18.08" + kDot + "1.00000 = 18.08 (" + kPsi + " = -0.667, k\xCE\\\xCC\xCEr = 0.741)\n  Q-Klasse 2: c/t "
           "= 16.00 > 15.00" + kDot + kEps + " = 15.00 und < 16.67" + kDot + kEps + " = 16.67 (\xBA = 0.600)"},
      {"aluminium internal with η", Alu(0), 0, 1, 30, 0.75, 0, 1.0, 0, 2, "Steg",
       "Steg (ungeschwei\xE1t)\n  Q-Klasse 3 f\x81r 0.60" + kDot +
           "c/t = 18.00 (beidseitig gest\x81tzt, Druck+Biegung (" + kPsi +
           " = -0.33, \xC1 = 0.60)) > 16.00" + kDot + kEps + " = 16.00 und < 22.00" + kDot + kEps + " = 22.00"},
      // Aluminium below ψ −3 takes η of ψ = −3: 0.80/(1 + 3) = 0.20 (not
      // 0.80/(1 + 7) = 0.10 of ψ = −7), 0.20·50 = 10.00 ≤ 11 (class A,
      // not welded): class 1.
      {"aluminium internal below ψ −3", Alu(0), 0, 1, 50, 0.125, 0, 1.0, 0, 2, "Steg",
       "Steg (ungeschwei\xE1t)\n  Q-Klasse 1 f\x81r 0.20" + kDot +
           "c/t = 10.00 (beidseitig gest\x81tzt, Druck+Biegung (" + kPsi + " = -7.00, \xC1(" + kPsi +
           " = -3) = 0.20)) < 11.00" + kDot + kEps + " = 11.00"},
      // An aluminium outstand below ψ −3 (α = 0.125, ψ = 1 − 1/0.125 =
      // −7) takes η of ψ = −3 only where its root is the more compressed
      // end (class A, not welded: 3, 4.5 and 6 times ε = 1):
      //   tip compressed: η = 1, c/t = 5, 4.5 < 5 ≤ 6: class 3;
      //   root compressed: η = 0.80/(1 + 3) = 0.20, 0.20·20 = 4.00,
      //   3 < 4 ≤ 4.5: class 2.
      {"aluminium outstand, tip compressed, below ψ −3", Alu(0), 1, 1, 5, 0.125, 0, 1.0, 0, 2, "Flansch",
       "Flansch (ungeschwei\xE1t)\n  Q-Klasse 3 f\x81r c/t = 5.00 (einseitig gest\x81tzt, Druck+Biegung (" + kPsi +
           " = -7.00, \xC1 = 1.00)) > 4.50" + kDot + kEps + " = 4.50 und < 6.00" + kDot + kEps + " = 6.00"},
      {"aluminium outstand, root compressed, below ψ −3", Alu(0), 1, 1, 20, -0.125, 0, 1.0, 0, 2, "Flansch",
       "Flansch (ungeschwei\xE1t)\n  Q-Klasse 2 f\x81r 0.20" + kDot + "c/t = 4.00 (einseitig gest\x81tzt, Druck+Biegung (" +
           kPsi + " = -7.00, \xC1(" + kPsi + " = -3) = 0.20)) > 3.00" + kDot + kEps + " = 3.00 und < 4.50" + kDot + kEps +
           " = 4.50"},
      // 50 < 60 ≤ 70: class 2; u = 60/70 = 0.857
      {"tube", Steel(GRADE_S235), 2, 0, 60, 1000, 0, 0, 2, 2, nullptr,
       "Q-Klasse 2 f\x81r d/t = 60.00 (runder Hohlquerschnitt) > 50.00" + kDot + kEps + kSquare + " = 50.00 und < 70.00" +
           kDot + kEps + kSquare +
           " = 70.00\n  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 60.00/70.00 = 0.857,  max d/t = 70.00" +
           kDot + kEps + kSquare + " = 70.00"},
      {"angle condition 1", Steel(GRADE_S235), 3, 0, 12, 1000, 0, 0, 0, 2, nullptr,
       "Q-Klasse 3 f\x81r c/t = 12.00 (knickstab\x84hnl. Verhalten) < 15.00" + kDot + kEps + " = 15.00"},
      {"not compressed: says so", Steel(GRADE_S235), 0, 0, 30, 0, 0, 0, 3, 2, "Steg",
       "Steg\n  auf Zug beansprucht, keine c/t-Grenze"},
      {"not compressed, short", Steel(GRADE_S235), 0, 0, 30, 0, 0, 0, 3, 1, "Steg", "Steg: auf Zug beansprucht"},
      {"print mode 0: nothing", Steel(GRADE_S235), 0, 0, 30, 1000, 0, 0, 3, 0, "Steg", ""},
  };
  for (const Case& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct(&c.m, c.kind, c.not_welded, c.c_t, c.alpha, c.sigma, c.gamma, c.requested,
                       nullptr, f, c.mode, c.label);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.what;
  }
}

// A web in compression and bending, as the chord RHS 200 × 150 × 8 (sharp
// corners) of S355 carries N = 800 kN and M_y = 15 kNm: A = 5344 mm²,
// I_y = 150·200³/12 − 134·184³/12 = 30 437 205.3 mm⁴, σ_N = 149.7006,
// ε = (235/355)^0.5 = 0.8136165.
//   Webs, c/t = 184/8 = 23: σ = 149.7006 ± 15·10⁶·92/I_y = 149.7006 ±
//   45.3390, ψ = 104.3616/195.0396 = 0.535080; the class-3 limit is
//   42/(0.67 + 0.33ψ) = 42/0.846576 = 49.6118 (not the 42 of uniform
//   compression), raised by F = 355/195.04 = 1.82014: 49.6118·1.349125
//   = 66.933, 66.933·ε = 54.458, U = 23/54.458 = 0.422 (42 gave 0.499).
//   The plastic distribution: tension on (5344 − 800 000/355)/2 = 1545.24
//   mm², the flange 1200 and 2·8·21.578 of the webs: α = (184 −
//   21.578)/184 = 0.882731, class 1 up to 396/(13α − 1) = 37.8025.
//   The less compressed flange lies in tension in the plastic
//   distribution: class 1 with no limit of the classes 1 and 2; against
//   class 3 it takes its largest compressive stress (EN 1993-1-1
//   5.5.2(9)), at its inner face z = −92: σ = 149.7006 − 45.3390 =
//   104.3614, 42·(355/104.3614)^0.5 = 42·1.844354 = 77.463, ·ε = 63.025,
//   U = 16.75/63.025 = 0.266 (the mid-plane's 102.3904 gave 0.263).  The
//   other flange at its outer face z = 100: σ = 149.7006 + 15·10⁶·100/I_y
//   = 198.9824, 42·1.335694 = 56.099, ·ε = 45.643, U = 0.367 (the
//   mid-plane's 197.0108 gave 0.365).
// ψ, α and ε print with the digits that make their limits recompute:
// 42/(0.67 + 0.33·0.535) = 49.613, 396/(13·0.882731 − 1) = 37.8025; ε =
// 0.81362 gives 66.93·ε = 54.456 (0.8136 would give 54.454, 54.45).
TEST_F(CtClass, AWebUnderCompressionAndBendingTakesTheLimitsOfItsPsiAndPlasticAlpha) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S355);
  p.h = 200, p.b_fo = p.b_fu = 150, p.t_w = p.t_fo = p.t_fu = 8;
  p = Computed(p);
  ASSERT_NEAR(p.I_y, 30437205.33, 0.01);
  double u = 0;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 800e3, 15e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &u, f, 2, ""), 1);
  });
  EXPECT_NEAR(u, 23 / (49.611768 * 1.3491245 * 0.8136165), 1e-5);
  const std::string F = "F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 355.0/(1.00" + kDot;
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse (" + kEps + " = 0.81362),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                     "Flansch oben\n"
                     "  Q-Klasse 1 f\x81r c/t = 16.75 (beidseitig gest\x81tzt,\n  in der plastischen Spannungsverteilung auf Zug)\n"
                     "  " + F + "104.3614) = 3.40164\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.84435" + kDot + "42.00" + kDot + kEps +
                     " = 77.463" + kDot + kEps + " = 63.03\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.75/63.03 = 0.266\n"
                     "Flansch unten\n"
                     "  Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 16.75 (beidseitig gest\x81tzt) < 33.00" + kDot + kEps + " = 26.85\n"
                     "  " + F + "198.98) = 1.7841\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 1.3357" + kDot + "42.00" + kDot + kEps +
                     " = 56.10" + kDot + kEps + " = 45.64\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 16.75/45.64 = 0.367\n"
                     "Stege\n"
                     "  Q-Klasse 1 f\x81r \xBA = 0.882731,  c/t = 23.00 (beidseitig gest\x81tzt, " + kPsi + " = 0.535) < 37.802" +
                     kDot + kEps + " = 30.76\n"
                     "  " + F + "195.04) = 1.8201\n"
                     "  max c/t = F\xCE/0.5\xCEr" + kDot + "49.61" + kDot + kEps + " = 1.3491" + kDot + "49.61" + kDot + kEps +
                     " = 66.93" + kDot + kEps + " = 54.46\n"
                     "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 23.00/54.46 = 0.422\n"
                     "Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.422  <  1  " + kOk + "\xCEr\n"));
}

// A part compressed in the elastic distribution, which its class-3 limit
// and σ_com come from, but in tension in the plastic one, which the limits
// of classes 1 and 2 take, names the distribution that puts it in tension:
// outstand c/t = 12, S235, uniform elastic compression σ_com = 22.96
// N/mm², γM0 = 1.0: class 1 (no class 1 or 2 limit); against class 3 14
// raised by F = 235/22.96 = 10.2352, F^0.5 = 3.1992: 14·3.1992 = 44.79, U
// = 12/44.79 = 0.268.
TEST_F(CtClass, APartInTensionOnlyInThePlasticDistributionNamesThatDistribution) {
  const MaterialRecord m = Steel(GRADE_S235);
  const std::string F = "F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 235.0/(1.00" +
                        kDot + "22.96) = 10.2352";
  const struct {
    int mode;
    std::string printed;
  } cases[] = {
      {2, "Q-Klasse 1 f\x81r c/t = 12.00 (einseitig gest\x81tzt,\n  in der plastischen Spannungsverteilung auf Zug)\n"
          "  " + F + "\n  max c/t = F\xCE/0.5\xCEr" + kDot + "14.00" + kDot + kEps + " = 3.1992" + kDot + "14.00" + kDot +
          kEps + " = 44.79" + kDot + kEps + " = 44.79\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 12.00/44.79 = 0.268"},
      {1, "Q-Klasse 1 (in der plastischen Spannungsverteilung auf Zug),\n  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = "
          "12.00/44.79 = 0.268\n  mit  max c/t = 14.00" + kDot + kEps + kDot + "F\xCE/0.5\xCEr = 14.00" + kDot + "1.00000" +
          kDot + "3.1992 = 44.79\n  " + F},
  };
  for (const auto& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      Classify_Part_ct_Plastic(&m, CT_PART_OUTSTAND, 0, 12, CT_ALPHA_UNIFORM, 0, 22.96, 1.0, 3, nullptr, f, c.mode,
                               nullptr);
      Write_OLI_Text(f, "\n");
    });
    EXPECT_EQ(printed, Lines_Of(c.printed + "\n")) << c.mode;
  }
}

// A section of class 4 by Table 5.2 that the stress level raises to class
// 3 (EN 1993-1-1 5.5.2(9)) says both: RHS 200 × 200 × 5 (sharp corners) of
// S460 under N = 400 kN, A = 3900 mm², σ = 102.564 N/mm², every wall c/t =
// 190/5 = 38, ε = (235/460)^0.5 = 0.714751, R = 53.165 > 42 (42·ε =
// 30.02); F = 460/102.564 = 4.48500, 42·4.485^0.5 = 42·2.117782 = 88.947,
// 88.947·ε = 63.575: class 3, U = 38/63.575 = 0.598.  88.95·ε = 63.577
// would print 63.58: the raised limit takes a digit more.
TEST_F(CtClass, AWallOfClass4ByTheTableTakenAsClass3SaysBoth) {
  ProfileRecord p = Parametric(PROFILE_RHS, GRADE_S460);
  p.h = 200, p.b_fo = p.b_fu = 200, p.t_w = p.t_fo = p.t_fu = 5;
  p = Computed(p);
  ASSERT_NEAR(p.A, 3900, 1e-9);
  int top = 0, bottom = 0, web = 0;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 400e3, 0, 0, 1.0, 0, 0, &top, &bottom, &web, 3, nullptr, f, 2, ""), 3);
  });
  EXPECT_EQ(top + bottom + web, 9);
  const std::string wall =
      "  Q-Klasse 4 nach Tab. 5.2 f\x81r \xBA = 1.000,  c/t = 38.00 (beidseitig gest\x81tzt) > 42.00" + kDot + kEps +
      " = 30.02\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot + "\xCC\xCE\\com,Ed\xCEr) = 460.0/(1.00" + kDot +
      "102.564) = 4.4850\n  max c/t = F\xCE/0.5\xCEr" + kDot + "42.00" + kDot + kEps + " = 2.11778" + kDot + "42.00" + kDot +
      kEps + " = 88.947" + kDot + kEps + " = 63.57  \x88  Q-Klasse 3 nach EC 3-1-1, 5.5.2(9)\n"
      "  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 38.00/63.57 = 0.598\n";
  EXPECT_EQ(printed, Lines_Of("Querschnittsklasse (" + kEps + " = 0.71475),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                              "Flansch oben\n" + wall + "Flansch unten\n" + wall + "Stege\n" + wall +
                              "Gesamt: Q-Klasse 3,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.598  <  1  " + kOk + "\xCEr\n"));
}

TEST_F(CtClass, TubeClassAndUtilisationWithAndWithoutTheStressLevel) {
  // CHS 88.9 × 5, S235, N = 100 kN: d/t = 17.78 ≤ 50 ε²: class 1.
  // No reduction: u3 = 17.78/90 = 0.19756.  γM0 1.0: σ = 100000/1317.898 = 75.878,
  // F = 235/75.878 = 3.0971, u3 = 0.19756/3.0971 = 0.06379.
  const ProfileRecord p = Tube_88_9();
  struct Case {
    int no_reduction;
    double u;
  } cases[] = {{1, 0.197556}, {0, 0.063788}};
  for (const Case& c : cases) {
    int top = -1, bottom = -1, web = -1;
    double u = -1;
    EXPECT_EQ(Classify_Section_ct(&p, 100000, 0, 0, 1.0, c.no_reduction, 0, &top, &bottom, &web, 3,
                                  &u, nullptr, 0, nullptr),
              1);
    EXPECT_NEAR(u, c.u, 1e-6);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(web, 1);
  }
  // The long account: one part, so no total line.  F = 235/(1.0·75.878)
  // = 3.09708 (75.88 would give 3.0970), L3 = 90·3.0971 = 278.74,
  // U = 17.78/278.74 = 0.064.
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&p, 100000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, f, 2,
                        " Gurt");
  });
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse Gurt (" + kEps +
                                  " = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3\n"
                                  "Q-Klasse 1 f\x81r d/t = 17.78 (runder Hohlquerschnitt) < 50.00" +
                                  kDot + kEps + kSquare + " = 50.00\n  F = f\xCE\\y\xCEr/(\xC0\xCE\\M0\xCEr" + kDot +
                                  "\xCC\xCE\\com,Ed\xCEr) = 235.0/(1.00" + kDot + "75.878) = 3.0971\n  max d/t = F" + kDot +
                                  "90.00" + kDot + kEps + kSquare + " = 3.0971" + kDot + "90.00" + kDot + kEps +
                                  kSquare + " = 278.74" + kDot + kEps + kSquare + " = 278.74\n" +
                                  "  Ausnutzung U\xCE\\c/t\xCEr = (d/t)/(max d/t) = 17.78/278.74 = 0.064\n"));
}

TEST_F(CtClass, ISectionInBendingAccountsForEachPlateAndTheTotal) {
  // My = 100 kNm: top flange in tension (not classified, and said so),
  // bottom flange c/t = 55/15 = 3.67 in compression, web c/t = 240/10 = 24
  // in bending: 36/α = 36/0.5 = 72 ε with α of the plastic distribution,
  // which the line names; no note that α was found elastically.
  const ProfileRecord p = Rolled_I_300();
  int top = -1, bottom = -1, web = -1;
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Classify_Section_ct(&p, 0, 100e6, 0, 1.0, 0, 0, &top, &bottom, &web, 0, nullptr, f, 2,
                                  nullptr),
              1);
  });
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 1);
  EXPECT_EQ(printed,
            Lines_Of("Querschnittsklasse (" + kEps + " = 1.00)\n"
                              "Flansch oben\n  auf Zug beansprucht, keine c/t-Grenze\n"
                              "Flansch unten\n  Q-Klasse 1 f\x81r \xBA = 1.000,  c/t = 3.67 (einseitig "
                              "gest\x81tzt) < 9.00" + kDot + kEps + " = 9.00\n"
                              "Steg\n  Q-Klasse 1 f\x81r \xBA = 0.500,  c/t = 24.00 (beidseitig gest\x81tzt, "
                              "Biegung) < 72.00" + kDot + kEps + " = 72.00\n"
                              "Gesamt: Q-Klasse 1\n"));
}

// A plate that holds the centroid within its thickness and is bent
// through it is no tension part: where its width c carries no compression
// at its mid-line its line says it is bent through its thickness, in the
// distribution that classes it (the plastic one as well for the plastic
// resistance); a plate that is in tension all through stays "auf Zug".
//   Welded I S355 h 200, flanges 150 × 12, web 176 × 5 (A = 3600 + 880 =
//   4480 mm², I_z = 2·12·150³/12 + 176·5³/12 = 6 751 833 mm⁴), M_z = 34
//   kNm about the web's own weak axis, N compression positive:
//   - N = 0: both distributions put the axis on the web's mid-plane y = 0,
//     half its thickness compressed (elastic face stress 34·10⁶·2.5/
//     6 751 833 = 12.59 N/mm²): bent, for either class;
//   - N = −354 kN: elastically σ_N = 354 000/4480 = 79.02 > 12.59, the web
//     wholly in tension ("auf Zug" for the class of the elastic check);
//     plastically the compressed area (4480 − 354 000/355)/2 = 1741.408 =
//     24(e + 75) + 176(e + 2.5) = 200e + 2240 gives e = −2.4930, inside
//     the web: a layer of 0.0070 mm at its face compressed, bent;
//   - N = −356 kN: e = ((4480 − 1002.817)/2 − 2240)/200 = −2.5070, beside
//     the web: wholly in tension for either class.
//   T 100 × 100 × 10 × 10 (stem 90 × 10), M_z = 5 kNm alone: symmetric
//   about its stem, whose mid-plane the axis of either distribution
//   follows: the stem bent.
TEST_F(CtClass, APlateBentThroughItsThicknessIsSaidToBeNoTensionPart) {
  const std::string bent = "\x81" "ber die Dicke gebogen, \x81" "ber die Breite c nicht gedr\x81" "ckt";
  const std::string tension = "auf Zug beansprucht";
  const ProfileRecord i = Welded_I(200, 5, 150, 12, 4, GRADE_S355);
  ProfileRecord tee = Parametric(PROFILE_T);
  tee.h = 100, tee.t_w = 10, tee.b_fo = 100, tee.t_fo = 10;
  tee = Computed(tee);
  const struct Case {
    const char* what;
    const ProfileRecord* p;
    double N, Mz;
    bool plastic;
    std::string words;
  } cases[] = {
      {"I, plastic, N = 0", &i, 0, 34e6, true, bent},
      {"I, elastic, N = 0", &i, 0, 34e6, false, bent},
      {"I, plastic, N = -354 kN", &i, -354e3, 34e6, true, bent},
      {"I, elastic, N = -354 kN", &i, -354e3, 34e6, false, tension},
      {"I, plastic, N = -356 kN", &i, -356e3, 34e6, true, tension},
      {"I, elastic, N = -356 kN", &i, -356e3, 34e6, false, tension},
      {"T, plastic", &tee, 0, 5e6, true, bent},
      {"T, elastic", &tee, 0, 5e6, false, bent},
  };
  for (const Case& c : cases)
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
      const std::string printed = Printed([&](OLIFile* f) {
        (c.plastic ? Classify_Section_ct_Plastic_Resistance : Classify_Section_ct)(
            c.p, c.N, 0, c.Mz, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f, mode, nullptr);
      });
      // Each line of the paragraph after its blank.
      const std::string line =
          mode == 1 ? "\n Steg: " + c.words + "\n " : "\n Steg\n   " + c.words + ", keine c/t-Grenze\n ";
      EXPECT_NE(printed.find(line), std::string::npos) << printed;
      EXPECT_EQ(printed.find(c.words == bent ? tension : bent), std::string::npos) << printed;
    }
}

TEST_F(CtClass, ShortAccountEndsWithTheTotalUtilisationAndItsVerdict) {
  // N = 500 kN, no reduction, class 3 asked: flanges 3.667/14 = 0.262,
  // web 24/42 = 0.571.  Each part of class 1 names the limit that decides
  // its class beside the class-3 limit of its utilisation: 9ε = 9.00 and
  // 33ε = 33.00 (ε of S235 = 1.00).
  const ProfileRecord p = Rolled_I_300();
  const std::string total = "Gesamt: Q-Klasse 1,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 0.571  <  1  " + kOk + "\xCEr\n";
  const std::string flange = "Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 3.67/14.00 = 0.262\n  mit  max c/t = 14.00" +
                             kDot + kEps + " = 14.00" + kDot + "1.00000 = 14.00\n  Q-Klasse 1: c/t = 3.67 < 9.00" + kDot +
                             kEps + " = 9.00\n";
  EXPECT_EQ(Printed([&](OLIFile* f) {
              Classify_Section_ct(&p, 500000, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3,
                                  nullptr, f, 1, nullptr);
            }),
            Lines_Of("\xCESc/t-Ausnutzung bzgl. Q-Klasse 3\n"
                              "Flansch oben: Q-Klasse 1,  " + flange + "Flansch unten: Q-Klasse 1,  " + flange +
                              "Steg: Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = (c/t)/(max c/t) = 24.00/42.00 = 0.571\n  mit  "
                              "max c/t = 42.00" + kDot + kEps + " = 42.00" + kDot + "1.00000 = 42.00\n  Q-Klasse 1: c/t = "
                              "24.00 < 33.00" + kDot + kEps + " = 33.00\n" + total));
  // Print mode 0 writes the total alone; a web of c/t 48 > 42 fails (u = 1.143).
  ProfileRecord thin = p;
  thin.t_w = 5;
  double u = 0;
  EXPECT_EQ(Printed([&](OLIFile* f) {
              EXPECT_EQ(Classify_Section_ct(&thin, 500000, 0, 0, 1.0, 1, 0, nullptr, nullptr,
                                            nullptr, 3, &u, f, 0, nullptr),
                        4);
            }),
            Lines_Of("Q-Klasse 4,  U\xCE\\c/t\xCEr = 1.143  >  1  " + kNotOk + "\xCEr\n"));
  EXPECT_NEAR(u, 48.0 / 42, 1e-9);
}

TEST_F(CtClass, TensionWithAMomentThatLeavesEveryPlateInTensionPrintsNothingNotEvenTheHead) {
  // I 300, N = 1000 kN tension, My = 30 kNm: σ_N = 1e6/7393.1 = 135.26,
  //   σ_M = 30e6·150/107.9e6 = 41.71 < σ_N: no fibre in compression.
  // RHS 200 × 100 × 8, N = 300 kN tension, My = 10 kNm: σ_N = 300e3/4544
  //   = 66.02, σ_M = 10e6·100/23060138.7 = 43.37 < σ_N.
  const ProfileRecord rhs = Rhs_200_100_8();
  const struct Case {
    const char* what;
    ProfileRecord p;
    double N, My;
  } cases[] = {{"I", Rolled_I_300(), -1000e3, 30e6}, {"RHS", rhs, -300e3, 10e6}};
  for (const Case& c : cases)
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
      int top = 7, bottom = 7, web = 7;
      double u = 7;
      EXPECT_EQ(Printed([&](OLIFile* f) {
                  EXPECT_EQ(Classify_Section_ct(&c.p, c.N, c.My, 0, 1.0, 0, 0, &top, &bottom, &web,
                                                3, &u, f, mode, " Strebe"),
                            0);
                }),
                "");
      EXPECT_EQ(top + bottom + web, 0);
      EXPECT_EQ(u, 0.0);
    }
  // My = 150 kNm on the I 300 in the same tension: σ_M = 150e6·135/107.9e6
  //   = 187.67 > 135.26 already at the inner face of the flange, so the
  //   bottom flange is compressed and the head stands above its account.
  const ProfileRecord i = Rolled_I_300();
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&i, -1000e3, 150e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f,
                        2, nullptr);
  });
  EXPECT_NE(printed.find("Querschnittsklasse (" + kEps + " = 1.00)\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Flansch unten\n"), std::string::npos) << printed;
}

// Aluminium keeps its limits by ψ of the elastic distribution, and the
// account keeps the note.  6082 T6-like f0 250, I 300 under My 100 kNm.
TEST_F(CtClass, AluminiumKeepsTheElasticAlphaAndItsNote) {
  ProfileRecord p = Rolled_I_300();
  p.material = Alu(0);
  const std::string printed = Printed([&](OLIFile* f) {
    Classify_Section_ct(&p, 0, 100e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, f, 2,
                        nullptr);
  });
  EXPECT_NE(printed.find("Der Beiwert \xBA wird elastisch ermittelt.\n"), std::string::npos);
}

}  // namespace ct_class
