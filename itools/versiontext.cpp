// Version words of titles.
#include "itools/versiontext.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "itools/numscan.h"
#include "jovlib/progversion.h"

static int Last_Version_Year = 0;

// The word after the last blank, or null when there is none.
static const char* Last_Word(const char* text) {
  if (!text) return nullptr;
  const char* blank = std::strrchr(text, ' ');
  if (!blank || blank[1] == '\0') return nullptr;
  return blank + 1;
}

// The fields of "%d%c%d%c%4s" that word holds, in turn, as sscanf counts
// them; a number beyond int is no field, never wrapped into one (the year
// 4294969319 = 2^32 + 2023 is not 2023).
static int Scan_Version_Word(const char* word, int* a, int* b, char read[5]) {
  const char* p = word;
  if (!Scan_Int_Within(&p, a, INT_MIN, INT_MAX)) return 0;
  if (!*p++) return 1;  // the separator
  if (!Scan_Int_Within(&p, b, INT_MIN, INT_MAX)) return 2;
  if (!*p++) return 3;
  return std::sscanf(p, "%4s", read) == 1 ? 5 : 4;
}

void Parse_Version_Suffix(const char* text, int* first, int* second, char suffix[4]) {
  int a = 0, b = 0;
  char read[5] = "";
  const char* word = Last_Word(text);
  const int fields = word ? Scan_Version_Word(word, &a, &b, read) : 0;
  if (fields < 1) a = 0;
  if (fields < 3) b = 0;
  if (fields < 5) std::strcpy(read, "???");
  if (first) *first = a;
  if (second) *second = b;
  if (suffix) {  // NUL-filled to 4
    std::memset(suffix, 0, 4);
    std::memcpy(suffix, read, strnlen(read, 3));
  }
}

int Compare_Version_Suffixes(const char* a, const char* b) {
  int a1, a2, b1, b2;
  char sa[4], sb[4];
  Parse_Version_Suffix(a, &a1, &a2, sa);
  Parse_Version_Suffix(b, &b1, &b2, sb);
  if (a2 != b2) return a2 > b2 ? 1 : -1;
  if (a1 != b1) return a1 > b1 ? 1 : -1;
  const int order = std::strcmp(sa, sb);
  return (order > 0) - (order < 0);
}

int Get_Program_Version_Year(const char* folder) {
  const char* title = Read_Program_Version(folder);
  if (!Last_Word(title)) return Last_Version_Year;
  Parse_Version_Suffix(title, nullptr, &Last_Version_Year, nullptr);
  return Last_Version_Year;
}
