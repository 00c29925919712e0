// The fast formatter of print-list lines: the same bytes as printf, and
// every other format left to printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "jovlib/olifmt.h"

// The formatter's text, or "refused" when it leaves the format to printf.
static std::string Formatted(size_t size, const char* format, ...) {
  char out[64];
  va_list ap;
  va_start(ap, format);
  const int n = Format_OLI_Simple(out, size, format, ap);
  va_end(ap);
  if (n < 0) return "refused";
  return std::to_string(n) + ":" + out;
}

TEST(PrintListFormatter, WritesTextsIntegersAndFixedPointNumbersAsPrintf) {
  EXPECT_EQ(Formatted(64, "a%sb%dc%%", "XY", -42), "9:aXYb-42c%");
  EXPECT_EQ(Formatted(64, "%s", static_cast<const char*>(nullptr)), "6:(null)");
  EXPECT_EQ(Formatted(64, "U = %.3lf  %s", 0.6424, "ok"), "13:U = 0.642  ok");
  EXPECT_EQ(Formatted(64, "%.2lf kN", 466.984), "9:466.98 kN");
  EXPECT_EQ(Formatted(64, "%.0lf|%.1f|%f", 2.5, -0.05, 1.0 / 3.0), "15:2|-0.1|0.333333");
  // Ties of the exact binary value go to the even digit: 0.125 and 0.375
  // are exact, 2.675 is stored as 2.67499999...; a negative zero keeps
  // its sign.
  EXPECT_EQ(Formatted(64, "%.2lf %.2lf %.2lf %.3lf", 0.125, 0.375, 2.675, -0.0),
            "21:0.12 0.38 2.67 -0.000");
  EXPECT_EQ(Formatted(64, "%.2lf %.1lf %.1lf", NAN, INFINITY, -INFINITY), "12:nan inf -inf");
  EXPECT_EQ(Formatted(64, "%.17lf", 1e-17), "19:0.00000000000000001");
}

TEST(PrintListFormatter, FillsFieldsOfAWidthOnEitherSide) {
  EXPECT_EQ(Formatted(64, "[%8.2lf][%-4d][%5s][%-5s]", -3.14159, 7, "ab", "cd"),
            "30:[   -3.14][7   ][   ab][cd   ]");
  EXPECT_EQ(Formatted(64, "0x%x %d|%2d|%lf", 0x380u, 12345, 123, 0.5), "24:0x380 12345|123|0.500000");
}

TEST(PrintListFormatter, AgreesWithPrintfOnRoundingOfManyValues) {
  // Halves, thirds and values next to a rounding tie, with each precision.
  const double values[] = {0.005, 0.015, 0.025, 1.005, 2.5, 3.5, -0.5, 1.0 / 3.0, 2.0 / 3.0,
                           466.98449999999997, 1e15 + 0.5, 123456.785, -7.0625, 1e-7};
  for (double v : values)
    for (const char* format : {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4f", "%10.3lf", "%-9.1f"}) {
      char expected[64];
      const int n = std::snprintf(expected, sizeof expected, format, v);
      EXPECT_EQ(Formatted(64, format, v), std::to_string(n) + ":" + expected) << format << " " << v;
    }
}

TEST(PrintListFormatter, CountsTheWholeTextAndCutsWhatDoesNotFit) {
  EXPECT_EQ(Formatted(6, "%s = %.2lf", "Nrd", 12.5), "11:Nrd =");
  EXPECT_EQ(Formatted(1, "%d", 123), "3:");
}

TEST(PrintListFormatter, LeavesEveryOtherConversionToPrintf) {
  for (const char* format : {"%g", "%.6g", "%ld", "%c", "%u", "%.*lf", "%.18lf", "%.2e", "%.3s", "%",
                             "%05d", "%+d", "% d", "%#x", "%.d", "%-%", "%1234d"})
    EXPECT_EQ(Formatted(64, format, 1.5), "refused") << format;
  // More conversions than it keeps track of.
  std::string many;
  for (int i = 0; i < 25; ++i) many += "%%";
  EXPECT_EQ(Formatted(64, many.c_str()), "refused");
  EXPECT_EQ(Formatted(64, many.c_str() + 2), "24:%%%%%%%%%%%%%%%%%%%%%%%%");
}
