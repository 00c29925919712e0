// Annex section line search (finds a keyword line before a stop line).
#include "nad/nad_search.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/numscan.h"
#include "itools/textfile.h"
#include "stahl_ec3/ec3param_bounds.h"

enum { BLOCK_LINE_SIZE = 300 };

int NadTraceSwitch = 0;

int NAD_Line_Begins_With(const char* line, const char* head) {
  return std::strncmp(line, head, std::strlen(head)) == 0;
}

int Find_Block_Keyword(FILE* file, const char* keyword, const char* stop, int* value) {
  if (!file || !keyword) return 0;
  fpos_t start;
  if (std::fgetpos(file, &start) != 0) return 0;
  char line[BLOCK_LINE_SIZE];
  while (std::fgets(line, sizeof line, file)) {
    // A longer line is still one line: its rest must not count as a line start.
    if (!std::strchr(line, '\n')) Skip_Rest_Of_Line(file);
    if (NAD_Line_Begins_With(line, keyword)) {
      const char* rest = line + std::strlen(keyword);
      if (value) Scan_Int_Within(&rest, value, INT_MIN, INT_MAX);  // beyond int: not wrapped, not taken
      return 1;
    }
    if (stop && NAD_Line_Begins_With(line, stop)) {
      std::fsetpos(file, &start);
      return 2;
    }
    if (NadTraceSwitch && std::strlen(line) > 1) std::printf("***** Spooling *****: %s", line);
  }
  std::fsetpos(file, &start);
  return 0;
}

/* ---- where the readers are ---- */

static const char* Value_Field = nullptr;  // of the value noted last
static int Value_Number = 0;               // since the last restart
static int Value_At_End = 0;               // the file ended before it

void Restart_NAD_Value_Place(void) {
  Value_Field = nullptr;
  Value_Number = 0;
  Value_At_End = 0;
}

void Note_NAD_Value(FILE* file, const char* field) {
  int c;
  do c = std::getc(file);
  while (c != EOF && std::isspace(c));
  Value_At_End = c == EOF;
  if (c != EOF) std::ungetc(c, file);
  Value_Field = field;
  ++Value_Number;
}

int Get_NAD_Value_Place(const char** field, int* at_end) {
  if (field) *field = Value_Field;
  if (at_end) *at_end = Value_At_End;
  return Value_Number;
}

// Whether the file stands at white space or at its end: a number read
// ends there, else it was read from the front of a word ("1,1x" as 1)
// and would leave the rest to the next field, which the message of the
// damage would then blame.
static bool At_Word_End(FILE* file) {
  const int c = std::getc(file);
  if (c == EOF) return true;
  std::ungetc(c, file);
  return std::isspace(c) != 0;
}

// Each target in turn, its value noted with its name (names may be fewer,
// or none) and taken when read takes it whole: 1 when every one is; a
// target refused keeps its value.
template <typename T, typename Read>
static int Read_Noted(FILE* file, std::initializer_list<const char*> names, std::initializer_list<T*> targets,
                      Read read) {
  const char* const* name = names.begin();
  for (T* target : targets) {
    Note_NAD_Value(file, name != names.end() ? *name++ : nullptr);
    T value = *target;
    if (!read(&value) || !At_Word_End(file)) return 0;
    *target = value;
  }
  return 1;
}

int Read_NAD_Doubles_As(FILE* file, const char* format, std::initializer_list<double*> targets) {
  return Read_Noted(file, {}, targets,
                    [&](double* v) { return Read_Double_As_Written(file, format, v, -DBL_MAX, DBL_MAX); });
}

int Read_NAD_Doubles(FILE* file, std::initializer_list<double*> targets) {
  return Read_NAD_Doubles_As(file, "%lf", targets);
}

int Read_NAD_Doubles(FILE* file, std::initializer_list<const char*> names, std::initializer_list<double*> targets) {
  return Read_Noted(file, names, targets,
                    [&](double* v) { return Read_Double_As_Written(file, "%lf", v, -DBL_MAX, DBL_MAX); });
}

int Read_NAD_Partial_Factors(FILE* file, std::initializer_list<double*> factors) {
  return Read_NAD_Partial_Factors(file, {}, factors);
}

int Read_NAD_Partial_Factors(FILE* file, std::initializer_list<const char*> names,
                             std::initializer_list<double*> factors) {
  return Read_Noted(file, names, factors, [&](double* v) {
    return Read_Double_Within(file, v, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT);
  });
}

int Read_NAD_Int_Within(FILE* file, const char* name, int* value, int low, int high) {
  return Read_Noted(file, {name}, {value}, [&](int* v) { return Read_Int_Within(file, v, low, high); });
}

int Read_NAD_Line_End(FILE* file, const char* field) {
  static char name[80];  // the field noted, kept for the message of the damage
  int c;
  do c = std::getc(file);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v');
  if (c == EOF || c == '\n') return 1;
  std::ungetc(c, file);
  std::snprintf(name, sizeof name, "Zeilenende nach %s", field ? field : "");
  Note_NAD_Value(file, name);
  return 0;
}

int NAD_Number_Follows(FILE* file) {
  int c;
  do c = std::getc(file);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return 0;
  std::ungetc(c, file);
  return std::isdigit(c) || std::strchr("+-.nNiI", c) != nullptr;
}

int Read_NAD_Ints(FILE* file, std::initializer_list<int*> targets) { return Read_NAD_Ints(file, {}, targets); }

int Read_NAD_Ints(FILE* file, std::initializer_list<const char*> names, std::initializer_list<int*> targets) {
  return Read_Noted(file, names, targets, [&](int* v) { return Read_Int_Within(file, v, INT_MIN, INT_MAX); });
}

int NAD_Values_Differ(double a, double b) { return !(std::fabs(a - b) <= 0.0001); }
