// A fast formatter for the conversions that print-list lines are made of.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats like vsnprintf when the format holds only "%s", "%d", "%%" and
// fixed-point numbers ("%f", "%.Nf", "%.Nlf", N up to 17), byte for byte the
// same text: the length of the whole text (as vsnprintf, also when it did
// not fit into size bytes; out is then cut and ends with a zero byte).
// Returns -1 without touching ap for any other conversion, flag or width,
// which the caller leaves to vsnprintf.
int Format_OLI_Simple(char* out, size_t size, const char* format, va_list ap);
