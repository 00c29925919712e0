// Annex section line search (finds a keyword line before a stop line).
#include "nad/nad_search.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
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

int Read_NAD_Doubles_As(FILE* file, const char* format, std::initializer_list<double*> targets) {
  for (double* target : targets)
    if (!Read_Double_As_Written(file, format, target, -DBL_MAX, DBL_MAX)) return 0;
  return 1;
}

int Read_NAD_Doubles(FILE* file, std::initializer_list<double*> targets) {
  return Read_NAD_Doubles_As(file, "%lf", targets);
}

int Read_NAD_Partial_Factors(FILE* file, std::initializer_list<double*> factors) {
  return Read_Doubles_Within(file, factors, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT);
}

int NAD_Number_Follows(FILE* file) {
  int c;
  do c = std::getc(file);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return 0;
  std::ungetc(c, file);
  return std::isdigit(c) || std::strchr("+-.nNiI", c) != nullptr;
}

int Read_NAD_Ints(FILE* file, std::initializer_list<int*> targets) {
  return Read_Ints_Within(file, targets, INT_MIN, INT_MAX);
}

int NAD_Values_Differ(double a, double b) { return !(std::fabs(a - b) <= 0.0001); }
