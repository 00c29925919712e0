// A fast formatter for the conversions that print-list lines are made of.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Formats like vsnprintf when the format holds only "%%", "%s", "%d", "%x",
// fixed-point numbers ("%f", "%.Nf", "%.Nlf", N up to 17) and numbers of N
// significant digits ("%g", "%.Ng", N up to 17: the paragraph records of
// print lists), each but "%%" with a width and the flag "-" if wanted,
// byte for byte the same text: the length of the whole text (as
// vsnprintf, also when it did not fit into size bytes; out is then cut and
// ends with a zero byte).
// Returns -1 without touching ap for any other conversion or flag, which
// the caller leaves to vsnprintf.
int Format_OLI_Simple(char* out, size_t size, const char* format, va_list ap);

// snprintf(out, size, format, ...), by Format_OLI_Simple where it can.
int Format_OLI_Text(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// vsnprintf(out, size, format, ap), by Format_OLI_Simple where it can.
int Format_OLI_Va(char* out, size_t size, const char* format, va_list ap);
// snprintf(out, size, "%.*lf", decimals, value) for decimals up to 17.
int Format_OLI_Fixed(char* out, size_t size, double value, int decimals);

// strtod of the text of Format_OLI_Fixed(value, decimals), the value a
// reader takes from the number as printed, bit for bit, mostly without
// the text: the integer n nearest value·10^decimals, rounded exactly as
// printf rounds it, over 10^decimals (0.125 with 2 decimals: 0.12;
// -0.0004 with 3: -0.0), never through the text for 0 to 17 decimals
// (digits beyond 2^53 read back as the value itself).  Cheap enough for
// trying a number at many lengths.
double Printed_OLI_Fixed(double value, int decimals);

// vfprintf(file, format, ap), by Format_OLI_Simple where it can: the lines
// of plot files and figure records are mostly coordinates in fixed point.
int Print_OLI_Simple(FILE* file, const char* format, va_list ap);
