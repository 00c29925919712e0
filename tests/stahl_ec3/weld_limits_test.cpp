// Effective length, minimum length and constructive limits of welds
// (EN 1993-1-8 4.1, 4.3.5, 4.5.2, 4.5.4 and the German annex).
#include <gtest/gtest.h>

#include "host/cp850.h"
#include "stahl_ec3/weld_limits.h"
#include "weld_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_limits_test {

namespace {

class WeldLimits : public WeldEnvironment {};

WeldRecord Weld(int kind, double a, double length = 0.0, double angle = 90.0) {
  WeldRecord w;
  Init_Weld_Record(&w);
  w.kind = kind;
  w.throat = a;
  w.length = length;
  w.openingAngle = angle;
  return w;
}

const std::string kLeff = "wirksame Nahtlänge l"_cp + Sub("eff");
const std::string kIneffective = "  " + kArrow + "  statisch nicht wirksam " + kAdvice + "\n";

}  // namespace

TEST_F(WeldLimits, EffectiveLengthByWeldKind) {
  WeldRecord slot = Weld(WELD_SLOT, 5);
  slot.holeDiameter = 20, slot.holeLength = 60;
  WeldRecord plug = Weld(WELD_PLUG, 10);
  plug.holeDiameter = 20, plug.holeLength = 30;
  WeldRecord full = Weld(WELD_FILLET, 5, 100);
  full.fullLength = 1;
  struct Case {
    const char* what;
    WeldRecord weld;
    double l_eff;
    std::string line;
  } cases[] = {
      {"fillet weld, craters deducted", Weld(WELD_FILLET, 5, 100), 90, " = l" + Sub("w") + "-2" + kDot + "a = 90.0 mm\n"},
      {"fillet weld over the full length", full, 100, " = l" + Sub("w") + " = 100.0 mm\n"},
      {"slot l 60, d 20", slot, 80, " = 2" + kDot + "(l-d) = 80.0 mm\n"},
      {"plug l 30", plug, 30, " = l = 30.0 mm\n"},
      {"butt weld", Weld(WELD_BUTT, 6, 150), 150, " = l" + Sub("w") + " = 150.0 mm\n"},
      {"fillet weld without length", Weld(WELD_FILLET, 5), 0, ""},
  };
  for (const Case& c : cases) {
    double l_eff = -1;
    const std::string printed = Printed([&](OLIFile* f) { l_eff = Calc_Weld_Effective_Length(&c.weld, f); });
    EXPECT_EQ(l_eff, c.l_eff) << c.what;
    EXPECT_EQ(printed, c.line.empty() ? "" : Lines_Of(kLeff + c.line)) << c.what;
  }
}

// l_eff ≥ 30 mm and ≥ 6a (EN 1993-1-8 4.5.4): a weld that is shorter is a
// remark with the purple marker, result 1.
TEST_F(WeldLimits, WeldShorterThan30mmOrSixThroatsIsStaticallyNotEffective) {
  struct Case {
    const char* what;
    int kind, throughWelded;
    double a, l_eff;
    int verbose, result;
    std::string printed;
  } cases[] = {
      {"29.9 mm, 6a = 18 mm", WELD_FILLET, 0, 3, 29.9, 0, 1, kLeff + " = 29.9 mm < 30 mm" + kIneffective},
      {"30 mm, 6a = 36 mm", WELD_FILLET, 0, 6, 30, 0, 1, kLeff + " = 30.0 mm < 6" + kDot + "a = 36.0 mm" + kIneffective},
      {"90 mm, 6a = 30 mm", WELD_FILLET, 0, 5, 90, 0, 0, ""},
      {"90 mm, rules shown", WELD_BUTT, 0, 5, 90, 1, 0,
       kLeff + " = 90.0 mm > 30 mm  " + kOk + "\n" + kLeff + " = 90.0 mm > 6" + kDot + "a = 30.0 mm  " + kOk + "\n"},
      {"shorter than its end craters", WELD_FILLET, 0, 4, -3, 0, 1,
       kLeff + " = -3.0 mm < 30 mm" + kIneffective + kLeff + " = -3.0 mm < 6" + kDot + "a = 24.0 mm" + kIneffective},
      {"through-welded butt weld", WELD_BUTT, 1, 5, 10, 1, 0, ""},
      {"no length: per unit length", WELD_FILLET, 0, 5, 0, 1, 0, ""},
      // As the numbers are, printed with the digits that show the side:
      // 29.96 mm is too short, not "30.0 mm < 30 mm"; 30 mm meets it.
      {"29.96 mm, 6a = 18 mm", WELD_FILLET, 0, 3, 29.96, 0, 1, kLeff + " = 29.96 mm < 30 mm" + kIneffective},
      {"30 mm, rules shown", WELD_FILLET, 0, 3, 30, 1, 0,
       kLeff + " = 30.0 mm " + kGE + " 30 mm  " + kOk + "\n" + kLeff + " = 30.0 mm > 6" + kDot + "a = 18.0 mm  " + kOk +
           "\n"},
  };
  for (const Case& c : cases) {
    const std::string printed = Printed([&](OLIFile* f) {
      EXPECT_EQ(Check_Weld_Effective_Length(c.kind, c.throughWelded, c.a, c.l_eff, f, "", c.verbose), c.result)
          << c.what;
    });
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_EQ(Check_Weld_Effective_Length(c.kind, c.throughWelded, c.a, c.l_eff, nullptr, "", c.verbose), c.result)
        << c.what;
  }
}

// Plate thicknesses (4 mm, hollow sections 2.5 mm), the throat rules of
// fillet welds (a ≥ 3 mm; German annex: a ≥ 5 mm from t_max 30 mm, else
// a ≥ √t_max − 0.5, a ≤ 0.7 t_min as advice), partial-penetration butt
// welds and the hole lengths of slot and plug welds.
TEST_F(WeldLimits, ConstructiveLimitsRefuseOnlyWhatTheyForbid) {
  const std::string tmax = "NA-DE: Blechdicke t" + Sub("max") + " " + kGE;
  WeldRecord slot = Weld(WELD_SLOT, 5);
  slot.holeDiameter = slot.holeLength = 20;
  WeldRecord plug = Weld(WELD_PLUG, 10);
  plug.holeDiameter = 20, plug.holeLength = 10;
  WeldRecord through = Weld(WELD_BUTT, 0);
  through.throughWelded = 1;
  struct Case {
    const char* what;
    int german;
    WeldRecord weld;
    double t1, t2;
    int side, hollow, verbose, result, pending;
    std::string printed, box;
  } cases[] = {
      {"plate of 3.5 mm", 0, Weld(WELD_FILLET, 3), 3.5, 10, 1, 0, 0, 1, 0,
       "Blechdicke t" + Sub("1") + " = 3.5 mm < 4 mm  " + kNotOk + "\n", "Blechdicke t1 = 3.5 mm < 4 mm"},
      {"hollow section of 3.5 mm", 0, Weld(WELD_FILLET, 3), 3.5, 10, 1, 1, 0, 0, 0, "", ""},
      // 3.5 mm lies between 2.5 and 4 mm: the rules met are shown.
      {"hollow section of 3.5 mm, rules shown", 0, Weld(WELD_FILLET, 3), 3.5, 10, 0, 1, 1, 0, 0,
       "Hohlprofil: Blechdicke t" + Sub("1") + " = 3.5 mm > 2.5 mm  " + kOk + "\n" + "Hohlprofil: Blechdicke t" +
           Sub("2") + " = 10.0 mm > 2.5 mm  " + kOk + "\n" + "Nahtdicke a = 3.0 mm " + kGE + " a" + Sub("min") +
           " = 3 mm  " + kOk + "\n",
       ""},
      // t_max 40 mm: a ≥ 5 mm fails with the red marker, a ≥ 3 mm is not
      // asked again; a = 4 ≤ 0.7·20 = 14 mm.
      {"German rules, t_max 40 mm, a 4 mm", 1, Weld(WELD_FILLET, 4), 40, 20, 1, 0, 0, 0, 0,
       tmax + " 30 mm: Nahtdicke a = 4.0 mm < a" + Sub("min") + " = 5 mm  " + kFailed + "\n",
       "NA-DE: Blechdicke tmax \xF2 30 mm: Nahtdicke a = 4.0 mm < amin = 5.00 mm"},
      // a_min = √16 − 0.5 = 3.50 mm
      {"German rules, t_max 16 mm, a 3 mm", 1, Weld(WELD_FILLET, 3), 16, 10, 1, 0, 0, 0, 1,
       tmax + " 3 mm: Nahtdicke a = 3.0 mm < a" + Sub("min") + " = t" + Sub("max") + kRoot + " - 0.5 = 3.50 mm  " +
           kEc3 + "\n",
       "NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 3.0 mm < amin = 3.50 mm"},
      // a_max = 0.7·6 = 4.2 mm; a_min = √10 − 0.5 = 2.66 mm is met
      {"German rules, a above 0.7 t_min", 1, Weld(WELD_FILLET, 5), 6, 10, 1, 0, 0, 0, 0,
       "Nahtdicke a = 5.0 mm > a" + Sub("max") + " = 0.7" + kDot + "t" + Sub("min") +
           " = 4.2 mm (Schweißtechnik, s. DIN 18800)  "_cp + kAdvice + "\n",
       ""},
      {"throat below 3 mm", 0, Weld(WELD_FILLET, 2.5), 10, 10, 1, 0, 0, 0, 1,
       "Nahtdicke a = 2.5 mm < a" + Sub("min") + " = 3 mm  " + kEc3 + "\n", "Nahtdicke a = 2.5 mm < amin = 3 mm"},
      // α 0, two-sided: Δt(20) = 0.2·20 = 4, c = 20 − 4 = 16, a_lim = 8 mm
      {"two-sided partial butt weld, a 9 mm", 0, Weld(WELD_BUTT, 9, 0, 0), 20, 12, 0, 0, 0, 1, 0,
       "nicht durchgeschweißt: Nahtdicke a = 9.0 mm > (t-"_cp + kDelta + "t)/2 = 8.0 mm, t = 20.0 mm, " + kDelta +
           "t = 4.0 mm  " + kNotOk + "\n",
       "nicht durchgeschweißt: Nahtdicke a = 9.0 mm "_cp + kGE + " (t-" + kDelta + "t)/2 = 8.0 mm, t = 20.0 mm, " + kDelta +
           "t = 4.0 mm\n"},
      // α 90, one-sided: t_2' = 12, Δt = 0.2·12 = 2.4, a_lim = 9.6 mm
      {"one-sided partial butt weld, a 9.6 mm", 0, Weld(WELD_BUTT, 9.6), 10, 12, 1, 0, 1, 0, 0,
       "Blechdicke t" + Sub("1") + " = 10.0 mm > 4 mm  " + kOk + "\n" + "Blechdicke t" + Sub("2") + " = 12.0 mm > 4 mm  " +
           kOk + "\n" + "nicht durchgeschweißt: Nahtdicke a = 9.6 mm "_cp + kGE + " t-" + kDelta + "t = 9.6 mm, t = 12.0 mm, " + kDelta +
           "t = 2.4 mm  " + kOk + "\n",
       ""},
      {"through-welded butt weld on thin plates", 0, through, 3, 3, 0, 0, 1, 0, 0, "", ""},
      {"slot no longer than wide", 0, slot, 10, 10, 1, 0, 0, 1, 0,
       "Lochlänge l = 20.0 mm "_cp + kLE + " Schlitzdurchmesser d\n", ""},
      {"plug hole shorter than its diameter", 0, plug, 10, 10, 1, 0, 0, 0, 0,
       "Lochlänge l = 10.0 mm < Lochdurchmesser d  "_cp + kArrow + "  l = d\n", ""},
      // The throats are compared as the numbers are, with no slack beyond
      // the data file's precision, and printed with the decimals that show
      // the side.  2.99 mm against 3 mm is too thin.
      {"throat a hundredth below 3 mm", 0, Weld(WELD_FILLET, 2.99), 10, 10, 1, 1, 0, 0, 1,
       "Nahtdicke a = 2.99 mm < a" + Sub("min") + " = 3 mm  " + kEc3 + "\n", "Nahtdicke a = 2.99 mm < amin = 3 mm"},
      // a_min = √12.5 − 0.5 = 3.5355 − 0.5 = 3.0355 mm: a throat of 3.035 mm
      // lies below it, printed with the digits it has: "3.035 < 3.04".
      {"German rules, throat a little below a_min", 1, Weld(WELD_FILLET, 3.035), 12.5, 10, 1, 1, 0, 0, 1,
       tmax + " 3 mm: Nahtdicke a = 3.035 mm < a" + Sub("min") + " = t" + Sub("max") + kRoot + " - 0.5 = 3.04 mm  " +
           kEc3 + "\n",
       "NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 3.035 mm < amin = 3.04 mm"},
      // a_min = √16 − 0.5 = 3.5 mm, met exactly: "≥", ok.
      {"German rules, throat exactly a_min", 1, Weld(WELD_FILLET, 3.5), 16, 10, 1, 1, 1, 0, 0,
       tmax + " 3 mm: Nahtdicke a = 3.5 mm " + kGE + " a" + Sub("min") + " = t" + Sub("max") + kRoot +
           " - 0.5 = 3.50 mm  " + kOk + "\nNahtdicke a = 3.5 mm > a" + Sub("min") + " = 3 mm  " + kOk + "\n",
       ""},
      // t_max 40 mm asks 5 mm: 4.99 mm is too thin.
      {"German rules, t_max 40 mm, a 4.99 mm", 1, Weld(WELD_FILLET, 4.99), 40, 20, 1, 1, 0, 0, 0,
       tmax + " 30 mm: Nahtdicke a = 4.99 mm < a" + Sub("min") + " = 5 mm  " + kFailed + "\n",
       "NA-DE: Blechdicke tmax \xF2 30 mm: Nahtdicke a = 4.99 mm < amin = 5.00 mm"},
      // 5 mm exactly is thick enough: "≥", ok; 5.01 mm lies above it and,
      // not shown, leaves no line and no box.
      {"German rules, t_max 40 mm, a 5 mm", 1, Weld(WELD_FILLET, 5), 40, 20, 1, 1, 1, 0, 0,
       tmax + " 30 mm: Nahtdicke a = 5.0 mm " + kGE + " a" + Sub("min") + " = 5 mm  " + kOk + "\nNahtdicke a = 5.0 mm > a" +
           Sub("min") + " = 3 mm  " + kOk + "\n",
       ""},
      {"German rules, t_max 40 mm, a 5.01 mm", 1, Weld(WELD_FILLET, 5.01), 40, 20, 1, 1, 0, 0, 0, "", ""},
      // a_max = 0.7·6 = 4.2 mm: 4.25 mm lies above it and is said, however
      // little (it passed unsaid within 0.1 mm).
      {"German rules, a a little above 0.7 t_min", 1, Weld(WELD_FILLET, 4.25), 6, 10, 1, 0, 0, 0, 0,
       "Nahtdicke a = 4.25 mm > a" + Sub("max") + " = 0.7" + kDot + "t" + Sub("min") +
           " = 4.2 mm (Schweißtechnik, s. DIN 18800)  "_cp + kAdvice + "\n",
       ""},
      // a_lim = 8 mm as above: 8.0005 mm is too thick as the numbers are.
      {"two-sided partial butt weld, a 8.0005 mm", 0, Weld(WELD_BUTT, 8.0005, 0, 0), 20, 12, 0, 0, 0, 1, 0,
       "nicht durchgeschweißt: Nahtdicke a = 8.0005 mm > (t-"_cp + kDelta + "t)/2 = 8.0 mm, t = 20.0 mm, " + kDelta +
           "t = 4.0 mm  " + kNotOk + "\n",
       "nicht durchgeschweißt: Nahtdicke a = 8.0005 mm "_cp + kGE + " (t-" + kDelta + "t)/2 = 8.0 mm, t = 20.0 mm, " +
           kDelta + "t = 4.0 mm\n"},
  };
  for (Case& c : cases) {
    Set_German_Rules(c.german);
    advice = EC3AdviceRecord{};
    Message_Lines.clear();
    const std::string printed = Printed([&](OLIFile* f) {
      EXPECT_EQ(
          Check_Weld_Constructive_Limits(&c.weld, c.t1, c.t2, c.side, c.hollow, f, 1, "", c.verbose, &advice),
          c.result)
          << c.what;
    });
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_EQ(advice.pending, c.pending) << c.what;
    if (c.box.empty())
      EXPECT_TRUE(Message_Lines.empty()) << c.what;
    else
      EXPECT_EQ(Message_Lines, std::vector<std::string>{c.box}) << c.what;
  }
  // The plug hole now has its diameter as length; slot and plug welds
  // and fillet welds below 0.1° take 90°.
  EXPECT_EQ(cases[11].weld.holeLength, 20.0);
  EXPECT_EQ(cases[11].weld.openingAngle, 90.0);
  WeldRecord flat = Weld(WELD_FILLET, 4, 0, 0.05);
  EXPECT_EQ(Check_Weld_Constructive_Limits(&flat, 10, 10, 1, 0, nullptr, 0, "", 0, &advice), 0);
  EXPECT_EQ(flat.openingAngle, 90.0);
}

// Each rule that holds from a thickness on takes it as the numbers are,
// exactly on the limit and 0.0005 mm either side (the rules met not shown
// unless said):
//   German, a = 4.99 mm, t = (t_max, 20): from t_max = 30 mm a ≥ 5 mm, red;
//     29.9995 mm asks √29.9995 - 0.5 = 5.47718 - 0.5 = 4.98 mm: met, and
//     a ≤ 0.7·20 = 14 mm, a ≥ 3 mm: nothing said.
//   German, hollow, a = 1.2 mm, t1 = t2 = t_max: from 3 mm a ≥ √t_max - 0.5
//     (√3 - 0.5 = 1.2321, √3.0005 - 0.5 = 1.2322: 1.23 mm), below it only
//     a ≥ 3 mm.
//   German, a = 3.5 mm, t = (10, t2): t_min below 4 mm is a plate too thin
//     (refused), and a_max takes the other, 0.7·10 = 7 mm: met; from 4 mm
//     on 0.7·t2 = 2.8 mm (0.7·4.0005 = 2.80035): above it, said.
//   hollow, verbose, a = 3 mm, t = (t1, 10): a wall from 2.5 mm to below
//     4 mm shows the walls that keep 2.5 mm; 2.4995 mm is too thin, and
//     the chord's 10 mm alone is not shown; 4 mm shows nothing.
//   a two-sided partial-penetration butt weld at 0°, a = 0.6 mm, t = (t1,
//     10): from t1 = 4 mm the root Δt = 3 mm stays unwelded, (t1 - 3)/2 =
//     0.5 mm (0.50025 mm of 4.0005): too thick; 3.9995 mm takes no part
//     (and is a plate too thin).
TEST_F(WeldLimits, ThicknessRulesTakeTheirLimitsAsTheNumbersAre) {
  const std::string tmax = "NA-DE: Blechdicke t" + Sub("max") + " " + kGE;
  const std::string thirty = tmax + " 30 mm: Nahtdicke a = 4.99 mm < a" + Sub("min") + " = 5 mm  " + kFailed + "\n";
  const std::string three_mm = "Nahtdicke a = 1.2 mm < a" + Sub("min") + " = 3 mm  " + kEc3 + "\n";
  const std::string root = tmax + " 3 mm: Nahtdicke a = 1.2 mm < a" + Sub("min") + " = t" + Sub("max") + kRoot +
                           " - 0.5 = 1.23 mm  " + kEc3 + "\n" + three_mm;
  const std::string most = "Nahtdicke a = 3.5 mm > a" + Sub("max") + " = 0.7" + kDot + "t" + Sub("min") +
                           " = 2.8 mm (Schweißtechnik, s. DIN 18800)  "_cp + kAdvice + "\n";
  const std::string wall = "Hohlprofil: Blechdicke t" + Sub("1") + " = ";
  const std::string chord = "Hohlprofil: Blechdicke t" + Sub("2") + " = 10.0 mm > 2.5 mm  " + kOk + "\n";
  const std::string least = "Nahtdicke a = 3.0 mm " + kGE + " a" + Sub("min") + " = 3 mm  " + kOk + "\n";
  const std::string butt = "nicht durchgeschweißt: Nahtdicke a = 0.6 mm > (t-"_cp + kDelta + "t)/2 = 0.5 mm, t = 4.0 mm, " +
                           kDelta + "t = 3.0 mm  " + kNotOk + "\n";
  const struct {
    int german;
    WeldRecord weld;
    double t1, t2;
    int hollow, verbose, result;
    std::string printed;
  } cases[] = {
      {1, Weld(WELD_FILLET, 4.99), 29.9995, 20, 0, 0, 0, ""},
      {1, Weld(WELD_FILLET, 4.99), 30, 20, 0, 0, 0, thirty},
      {1, Weld(WELD_FILLET, 4.99), 30.0005, 20, 0, 0, 0, thirty},
      {1, Weld(WELD_FILLET, 1.2), 2.9995, 2.9995, 1, 0, 0, three_mm},
      {1, Weld(WELD_FILLET, 1.2), 3, 3, 1, 0, 0, root},
      {1, Weld(WELD_FILLET, 1.2), 3.0005, 3.0005, 1, 0, 0, root},
      {1, Weld(WELD_FILLET, 3.5), 10, 3.9995, 0, 0, 1, "Blechdicke t" + Sub("2") + " = 3.9995 mm < 4 mm  " + kNotOk + "\n"},
      {1, Weld(WELD_FILLET, 3.5), 10, 4, 0, 0, 0, most},
      {1, Weld(WELD_FILLET, 3.5), 10, 4.0005, 0, 0, 0, most},
      {0, Weld(WELD_FILLET, 3), 2.4995, 10, 1, 1, 1, wall + "2.4995 mm < 2.5 mm  " + kNotOk + "\n" + least},
      {0, Weld(WELD_FILLET, 3), 2.5, 10, 1, 1, 0, wall + "2.5 mm " + kGE + " 2.5 mm  " + kOk + "\n" + chord + least},
      {0, Weld(WELD_FILLET, 3), 2.5005, 10, 1, 1, 0, wall + "2.5005 mm > 2.5 mm  " + kOk + "\n" + chord + least},
      {0, Weld(WELD_FILLET, 3), 3.9995, 10, 1, 1, 0, wall + "3.9995 mm > 2.5 mm  " + kOk + "\n" + chord + least},
      {0, Weld(WELD_FILLET, 3), 4, 10, 1, 1, 0, least},
      {0, Weld(WELD_FILLET, 3), 4.0005, 10, 1, 1, 0, least},
      {0, Weld(WELD_BUTT, 0.6, 0, 0), 3.9995, 10, 0, 0, 1, "Blechdicke t" + Sub("1") + " = 3.9995 mm < 4 mm  " + kNotOk + "\n"},
      {0, Weld(WELD_BUTT, 0.6, 0, 0), 4, 10, 0, 0, 1, butt},
      {0, Weld(WELD_BUTT, 0.6, 0, 0), 4.0005, 10, 0, 0, 1, butt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weld.throat << " mm on " << c.t1 << " and " << c.t2 << " mm");
    Set_German_Rules(c.german);
    WeldRecord weld = c.weld;
    const std::string printed = Printed([&](OLIFile* f) {
      EXPECT_EQ(Check_Weld_Constructive_Limits(&weld, c.t1, c.t2, WELD_BOTH_SIDES, c.hollow, f, 0, "", c.verbose,
                                               &advice),
                c.result);
    });
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed));
  }
  Set_German_Rules(0);
}

// The caller's prefix stands before the text of every line and box; the
// joint's data check passes no thicknesses and prints nothing.
TEST_F(WeldLimits, PrefixLeadsLinesAndBoxes) {
  Set_German_Rules(0);
  WeldRecord w = Weld(WELD_FILLET, 2);
  const std::string printed = Printed([&](OLIFile* f) {
    EXPECT_EQ(Check_Weld_Constructive_Limits(&w, 3, 10, 1, 0, f, 1, "Strebe 1: ", 0, &advice), 1);
  });
  EXPECT_EQ(printed, Lines_Of("Strebe 1: Blechdicke t" + Sub("1") + " = 3.0 mm < 4 mm  " + kNotOk + "\n" +
                              "Strebe 1: Nahtdicke a = 2.0 mm < a" + Sub("min") + " = 3 mm  " + kEc3 + "\n"));
  EXPECT_EQ(Message_Lines, (std::vector<std::string>{"Strebe 1: Blechdicke t1 = 3.0 mm < 4 mm",
                                                      "Strebe 1: Nahtdicke a = 2.0 mm < amin = 3 mm"}));
  EXPECT_STREQ(advice.conditions, ("Strebe 1: Nahtdicke a = 2.0 mm < a" + Sub("min") + " = 3 mm\n").c_str());
  advice = EC3AdviceRecord{};
  EXPECT_EQ(Check_Weld_Constructive_Limits(&w, 0, 0, 0, 0, nullptr, 0, "", 0, &advice), 0);
  EXPECT_EQ(advice.pending, 1);
}

// A throat rule not met names itself in the advice as its line shows it,
// also where nothing is printed: a_min = √16 − 0.5 = 3.50 mm of the German
// annex for a = 3 mm, a_min = 3 mm for a = 2.5 mm.
TEST_F(WeldLimits, AThroatRuleNotMetNamesItselfInTheAdvice) {
  const struct {
    int german;
    double a;
    std::string condition;
  } cases[] = {
      {1, 3, "Strebe 2: NA-DE: Blechdicke t" + Sub("max") + " " + kGE + " 3 mm: Nahtdicke a = 3.0 mm < a" + Sub("min") +
                 " = t" + Sub("max") + kRoot + " - 0.5 = 3.50 mm\n"},
      {0, 2.5, "Strebe 2: Nahtdicke a = 2.5 mm < a" + Sub("min") + " = 3 mm\n"},
  };
  for (const auto& c : cases) {
    Set_German_Rules(c.german);
    WeldRecord w = Weld(WELD_FILLET, c.a);
    advice = EC3AdviceRecord{};
    EXPECT_EQ(Check_Weld_Constructive_Limits(&w, 16, 10, 1, 0, nullptr, 0, "Strebe 2: ", 0, &advice), 0);
    EXPECT_EQ(advice.pending, 1) << c.a;
    EXPECT_STREQ(advice.conditions, c.condition.c_str()) << c.a;
  }
}

}  // namespace weld_limits_test
