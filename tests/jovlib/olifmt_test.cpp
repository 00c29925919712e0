// The fast formatter of print-list lines: the same bytes as printf, and
// every other format left to printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "jovlib/olifmt.h"
#include "testutil.h"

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
  for (const char* format : {"%G", "%.18g", "%#g", "%ld", "%c", "%u", "%.*lf", "%.18lf", "%.2e", "%.3s", "%",
                             "%05d", "%+d", "% d", "%#x", "%.d", "%-%", "%1234d"})
    EXPECT_EQ(Formatted(64, format, 1.5), "refused") << format;
  // More conversions than it keeps track of.
  std::string many;
  for (int i = 0; i < 25; ++i) many += "%%";
  EXPECT_EQ(Formatted(64, many.c_str()), "refused");
  EXPECT_EQ(Formatted(64, many.c_str() + 2), "24:%%%%%%%%%%%%%%%%%%%%%%%%");
}

TEST(PrintListFormatter, AgreesWithPrintfOverEveryMagnitudeAndPrecision) {
  // Values from the subnormal to beyond 2^52 (above it the exact integer
  // rounding gives way), each with 0 to 17 decimals; among them exact
  // ties (k + 0.5) / 2^n and their neighbours, and quotients with long
  // expansions.
  std::vector<double> values = {4.9406564584124654e-324, 2.2250738585072014e-308, 1e-300, 1e-18,
                                5e-18, 4503599627370495.5, 4503599627370496.0, 9007199254740993.0,
                                1.8446744073709552e19, 1e22, 1.7976931348623157e308};
  for (int e = -60; e <= 60; e += 3)
    for (double m : {1.0, 1.5, 2.5, 0.1, 1.0 / 3.0, 123456.785, 0.0625})
      values.push_back(std::ldexp(m, e));
  for (double v : std::vector<double>(values))
    values.insert(values.end(), {-v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v + 1)});
  char format[16], expected[400], got[400];
  for (double v : values)
    for (int d = 0; d <= 17; ++d) {
      std::snprintf(format, sizeof format, "%%.%dlf", d);
      const int n = std::snprintf(expected, sizeof expected, format, v);
      ASSERT_EQ(Format_OLI_Fixed(got, sizeof got, v, d), n) << format << " " << v;
      ASSERT_STREQ(got, expected) << format << " " << v;
    }
}

// Numbers of N significant digits ("%g", "%.6g": the spaces and tab stops
// of a print list's paragraph records) as printf writes them: the
// shortest of the fixed and the exponent form, trailing zeros dropped.
TEST(PrintListFormatter, WritesSignificantDigitsAsPrintf) {
  EXPECT_EQ(Formatted(64, "%d %.6g\n", 2, 0.3), "6:2 0.3\n");
  EXPECT_EQ(Formatted(64, "%g|%.6g|%.3lg|%-8.2g|%8g", 0.254, 1234567.0, 2.0 / 3.0, 0.0001234, 100.0),
                      "41:0.254|1.23457e+06|0.667|0.00012 |     100");
  std::vector<double> values = {0.0, -0.0, 1e-5, 1e-4, 999999.5, 1e6, 0.1, 0.254, 2.5, 1e22, 5e-324,
                                1.7976931348623157e308, INFINITY, -INFINITY, NAN};
  for (int e = -40; e <= 40; e += 3)
    for (double m : {1.0, 1.5, 0.1, 1.0 / 3.0, 123456.785, 9.9999995})
      values.push_back(std::ldexp(m, e));
  for (double v : std::vector<double>(values)) values.insert(values.end(), {-v, std::nextafter(v, 0.0)});
  char format[16], expected[400];
  for (double v : values)
    for (int digits = 0; digits <= 17; ++digits) {
      std::snprintf(format, sizeof format, "%%.%dg", digits);
      const int n = std::snprintf(expected, sizeof expected, format, v);
      ASSERT_EQ(Formatted(64, format, v), std::to_string(n) + ":" + expected) << format << " " << v;
    }
}

// What a reader takes from value printed with decimals: strtod of printf's
// text.
static double Read_Back(double value, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*lf", decimals, value);
  return std::strtod(text, nullptr);
}

// The same double, bit for bit (a negative zero is not zero), or both NaN.
static bool Same_Double(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(PrintListFormatter, ReadsAPrintedNumberBackWithoutItsText) {
  // Ties of the exact binary value go to the even digit (0.125 and 0.375
  // are exact); 2.675 and 1.005 are stored a little below the tie, 0.015
  // a little above; -0.0004 with three decimals prints "-0.000", which
  // reads as a negative zero; 1/3 with 15 to 17 decimals; integers beyond
  // 2^53 and values beyond 2^52, whose digits no longer fit the exact
  // integer; the largest and the smallest doubles.
  struct Case {
    double value;
    int decimals;
  } cases[] = {{0.125, 2},   {0.375, 2},    {2.675, 2},        {-2.675, 2},      {1.005, 2},
               {0.015, 2},   {2.5, 0},      {3.5, 0},          {0.5, 0},         {-0.5, 0},
               {-0.0004, 3}, {-0.0, 3},     {0.0, 0},          {1.0 / 3, 15},    {1.0 / 3, 16},
               {1.0 / 3, 17}, {0.1, 17},    {466.98449999999997, 2}, {123456.785, 2}, {1e15 + 0.5, 0},
               {4503599627370495.5, 0}, {4503599627370495.5, 1}, {4503599627370496.0, 3},
               {9007199254740993.0, 2}, {0.9999999999999999, 15}, {9.5, 17}, {1e22, 5},
               {1.7976931348623157e308, 2}, {4.9406564584124654e-324, 17}, {NAN, 2}, {-INFINITY, 1}};
  for (const Case& c : cases)
    EXPECT_TRUE(Same_Double(Printed_OLI_Fixed(c.value, c.decimals), Read_Back(c.value, c.decimals)))
        << c.value << " with " << c.decimals << ": " << Printed_OLI_Fixed(c.value, c.decimals);
  EXPECT_EQ(Printed_OLI_Fixed(0.125, 2), 0.12);
  EXPECT_EQ(Printed_OLI_Fixed(2.675, 2), 2.67);
  EXPECT_EQ(Printed_OLI_Fixed(1.005, 2), 1.0);
  EXPECT_EQ(Printed_OLI_Fixed(-0.0004, 3), 0.0);
  EXPECT_TRUE(std::signbit(Printed_OLI_Fixed(-0.0004, 3)));
}

TEST(PrintListFormatter, ReadsBackNumbersOfSixteenAndMoreDigitsAsStrtod) {
  // Where the printed digits no longer fit a double's 53 bits: sixteen
  // digits above 2^53 = 9007199254740992 (a number from 9.007... to
  // 9.999... times a power of ten), seventeen and more, each read back as
  // the value itself, and fifteen and sixteen below 2^53, read back as the
  // quotient of their integer and the power of ten.  A fixed seed:
  // mantissas from 1 to 10 of every power from 0.1 to 10^14, each with
  // the decimals that give it 15 to 19 digits, and its neighbours.
  std::mt19937_64 random(20270101u);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0), band(9.007199254740993, 10.0);
  int sixteen_digits_above_2_53 = 0;
  for (int i = 0; i < 5000; ++i) {
    const int power = int(random() % 16) - 1;
    const double m = i % 2 ? band(random) : mantissa(random);
    const double value = m * std::pow(10.0, power);
    for (double v : {value, -value, std::nextafter(value, 0.0), std::nextafter(value, INFINITY)})
      for (int digits = 15; digits <= 19; ++digits) {
        const int d = digits - 1 - power;
        if (d < 0 || d > 17) continue;
        ASSERT_TRUE(Same_Double(Printed_OLI_Fixed(v, d), Read_Back(v, d))) << v << " with " << d;
        char text[400];
        std::snprintf(text, sizeof text, "%.*lf", d, std::fabs(v));
        std::string digits_printed;
        for (const char* p = text; *p; ++p)
          if (*p != '.' && (*p != '0' || !digits_printed.empty())) digits_printed += *p;
        if (digits_printed.size() == 16 && digits_printed > "9007199254740992") ++sixteen_digits_above_2_53;
      }
  }
  EXPECT_GT(sixteen_digits_above_2_53, 2500);
}

TEST(PrintListFormatter, ReadsBackAndFormatsAsPrintfOverManyRandomValues) {
  // A fixed seed: random doubles of every magnitude from their bits,
  // decimal fractions m/10^j as a proof's numbers are (ties of the decimal
  // text, stored just off them) and binary ties (2k+1)/2^j, each with its
  // neighbours below and above and either sign, at 0 to 17 decimals.
  std::mt19937_64 random(20261214u);
  std::vector<double> values;
  for (int i = 0; i < 1500; ++i) {
    const uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (int i = 0; i < 3000; ++i) {
    const double m = double(random() % 100000000u), j = double(random() % 9);
    values.push_back(m / std::pow(10.0, j));
  }
  for (int i = 0; i < 1500; ++i) {
    const double odd = double(2 * (random() % 1000000u) + 1);
    values.push_back(std::ldexp(odd, -int(1 + random() % 30)));
  }
  char expected[400], got[400];
  for (double value : values)
    for (double v : {value, -value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)})
      for (int d = 0; d <= 17; ++d) {
        ASSERT_TRUE(Same_Double(Printed_OLI_Fixed(v, d), Read_Back(v, d))) << v << " with " << d;
        const int n = std::snprintf(expected, sizeof expected, "%.*lf", d, v);
        ASSERT_EQ(Format_OLI_Fixed(got, sizeof got, v, d), n) << v << " with " << d;
        ASSERT_STREQ(got, expected) << v << " with " << d;
      }
}

// The text of a plot line reaches the file as its bytes; one too long for
// the line buffer and a conversion the formatter leaves alone go through
// the C library and come out the same.
static int Print_To(FILE* file, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Print_OLI_Simple(file, format, ap);
  va_end(ap);
  return n;
}

TEST(PrintListFormatter, WritesPlotLinesToAFileAsPrintfWould) {
  TempDir dir;
  FILE* file = std::fopen(dir.File("plot").c_str(), "w+");
  ASSERT_NE(file, nullptr);
  const std::string long_text(600, 'x');
  EXPECT_EQ(Print_To(file, " %d %lf %lf\n", 12, 14.5, -0.25), 24);
  EXPECT_EQ(Print_To(file, "%s|\n", long_text.c_str()), 602);
  EXPECT_EQ(Print_To(file, "%g %.254s\n", 0.5, "ab"), 7);
  EXPECT_EQ(Print_To(file, "*EOT\n"), 5);
  std::rewind(file);
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(file);
  EXPECT_EQ(bytes, " 12 14.500000 -0.250000\n" + long_text + "|\n0.5 ab\n*EOT\n");
}
