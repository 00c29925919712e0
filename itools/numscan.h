// Numbers scanned from a text (a line of a file, an argument, a setting)
// as "%d" and "%lf" scan them, but each bounded by the field it goes into:
// an integer beyond its range is refused, never wrapped ("%d" took
// 4294967298 = 2^32 + 2 as 2), and a NaN, an infinity or a number too
// large for a double is never taken.
#pragma once

#include <initializer_list>

// The next integer of *text (white space, a sign, decimal digits): 1, *value
// set and *text after it when it lies within [low, high]; else 0 and both
// as they were.
int Scan_Int_Within(const char** text, int* value, int low, int high);
// The next number of *text as "%lf" scans it: 1, *value set and *text after
// it when it is finite and lies within [low, high]; else 0 and both as they
// were.  Nothing is rounded.
int Scan_Double_Within(const char** text, double* value, double low, double high);

// One number of a row: an int within the range of int, a double or a float
// that is finite (as a float, for a float); a skipped slot scans an int and
// keeps nothing.
struct NumberSlot {
  char kind;  // 'i', 'd', 'f' or '*'
  void* target;
  NumberSlot(int* v) : kind('i'), target(v) {}
  NumberSlot(double* v) : kind('d'), target(v) {}
  NumberSlot(float* v) : kind('f'), target(v) {}
};
inline NumberSlot Skipped_Int(void) {
  NumberSlot s(static_cast<int*>(nullptr));
  s.kind = '*';
  return s;
}

// The numbers of the text into the slots in turn, as sscanf would scan
// them: how many were taken (skipped ones counted too) before the first
// that does not scan or lies beyond its slot's range; the slots after it
// keep their values.
int Scan_Numbers(const char* text, std::initializer_list<NumberSlot> slots);
