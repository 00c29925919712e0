// Numbers scanned from a text, each bounded by the field it goes into.
#include "itools/numscan.h"

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

int Scan_Int_Within(const char** text, int* value, int low, int high) {
  assert(text && *text && value);
  const char* p = *text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  // A sign counts only when a digit follows it at once, so "-", "+ 3" and "-.5" give 0 and leave
  // *text and *value untouched.
  const char* digits = *p == '+' || *p == '-' ? p + 1 : p;
  if (!std::isdigit(static_cast<unsigned char>(*digits))) return 0;  // strtoll would take "0x" or blanks here
  char* end = nullptr;
  // errno is cleared first so that an ERANGE left by an earlier call is not read as an overflow of
  // this number.
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  // The range test runs on the long long before it is narrowed, so "4294967298" with high INT_MAX
  // is refused here and never becomes 2.
  if (errno == ERANGE || v < low || v > high) return 0;  // beyond long long is beyond every int
  *value = static_cast<int>(v);
  *text = end;
  return 1;
}

int Scan_Double_Within(const char** text, double* value, double low, double high) {
  assert(text && *text && value);
  char* end = nullptr;
  // strtod also takes leading blanks, "inf" and "nan"; end == *text means nothing was read, and
  // the finiteness test refuses the last two.
  const double v = std::strtod(*text, &end);
  if (end == *text || !std::isfinite(v) || v < low || v > high) return 0;
  *value = v;
  *text = end;
  return 1;
}

// A '*' slot reads an int over the full range of int and stores nothing, because its target is
// null.
static int Scan_Slot(const char** text, const NumberSlot& slot) {
  int i = 0;
  double d = 0.0;
  switch (slot.kind) {
    case 'i':
    case '*':
      if (!Scan_Int_Within(text, &i, INT_MIN, INT_MAX)) return 0;
      if (slot.target) *static_cast<int*>(slot.target) = i;
      return 1;
    case 'd':
      if (!Scan_Double_Within(text, &d, -DBL_MAX, DBL_MAX)) return 0;
      *static_cast<double*>(slot.target) = d;
      return 1;
    case 'f':
      if (!Scan_Double_Within(text, &d, -FLT_MAX, FLT_MAX)) return 0;
      *static_cast<float*>(slot.target) = static_cast<float>(d);
      return 1;
  }
  assert(!"slot kind");
  return 0;
}

int Scan_Numbers(const char* text, std::initializer_list<NumberSlot> slots) {
  if (!text) return 0;
  int taken = 0;
  // Slots fill in order up to the first that fails. For example, "3 x 4" into an int and a double
  // sets the int and returns 1.
  for (const NumberSlot& slot : slots) {
    if (!Scan_Slot(&text, slot)) break;
    ++taken;
  }
  return taken;
}
