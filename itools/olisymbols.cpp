// Symbol blocks, inline lines and frames, and the load-combination table.
#include "itools/olisymbols.h"

#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/olitable.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "itools/toolsfile.h"
#include "itools/trackmem.h"
#include "jovlib/olipara.h"

enum {
  SYMBOL_NAME_SIZE = 300,
  FORMULA_SIZE = 512,
  NAME_RECORD = 31,        // 30 characters of a combination name
  FRAME_CODE_LIMIT = 65,   // codes from here on are written as 0
  FRAME_FILLED = 3840,
  FACTOR_FLAGS = 882,
  MANY_COMBINATIONS = 10,
  FLAGS_KEEP_TOGETHER = 640,
  FLAGS_RELEASE = 896,
};

// The prefix goes only before names in Write_OLI_Symbol_Block; framed blocks use names as given.
static char symbol_prefix[OLI_SYMBOL_PREFIX_SIZE];
static const OLICombinationSet* printed_set;

void Restart_OLI_Symbols(void) {
  symbol_prefix[0] = '\0';
  printed_set = nullptr;
}

void Set_OLI_Symbol_Prefix(const char* text) {
  // A null text clears the prefix. A longer text is cut to OLI_SYMBOL_PREFIX_SIZE - 1 characters.
  std::snprintf(symbol_prefix, sizeof symbol_prefix, "%s", text ? text : "");
}

/* ---- symbol blocks ---- */

static void Write_Symbol(FILE* file, double width, double height, const char* prefix,
                         const char* name, bool framed) {
  if (!file) return;
  char path[SYMBOL_NAME_SIZE];
  // Prefix plus name is cut to 299 characters.
  std::snprintf(path, sizeof path, "%s%s", prefix, name ? name : "");
  Remove_Print_Breaks(path);  // a file name as a record
  // Any open text paragraph is ended before the graphic block starts.
  End_OLI_Text(file);
  Fprintf_If_Open(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_If_Open(file, "-1\n");
  // Window "0 W 0 H" at one decimal, so a width of 2.34 is written 2.3.
  Fprintf_If_Open(file, "0 %.1lf 0 %.1lf\n", width, height);
  // "%%" writes one '%', giving " 27 0 H %FONT%\PATH".
  Fprintf_If_Open(file, " 27 0 %.1lf %%FONT%%\\%s\n", height, path);
  if (framed) {
    // Five corners make four segments: left side, top, right side, bottom, back to the origin.
    const double corners[5][2] = {{0, 0}, {0, height}, {width, height}, {width, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      Fprintf_If_Open(file, " 1  %lf %lf %lf %lf\n", corners[i][0], corners[i][1],
                      corners[i + 1][0], corners[i + 1][1]);
  }
  Fprintf_If_Open(file, "-1\n");
  Move_OLI_Y(file, -0.3);
}

void Write_OLI_Symbol_Block(FILE* file, double width_cm, double height_cm, const char* name) {
  Write_Symbol(file, width_cm, height_cm, symbol_prefix, name, false);
}

void Write_OLI_Framed_Symbol_Block(FILE* file, double width_cm, double height_cm,
                                   const char* name) {
  Write_Symbol(file, width_cm, height_cm, "", name, true);
}

/* ---- inline lines and frames ---- */

static double Clamp_Unit(double v) { return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v; }

// The line record holds both x values before both y values, as the rules
// below show ("-1 -1 y y" is a full-width rule at height y).
void Write_OLI_Inline_Line(FILE* file, double x1, double y1, double x2, double y2) {
  Fprintf_If_Open(file, " ╬{╬L 0 %f %f %f %f } "_cp, Clamp_Unit(x1), Clamp_Unit(x2),
                  Clamp_Unit(y1), Clamp_Unit(y2));
}

void Write_OLI_Inline_Rule(FILE* file, double y) {
  y = Clamp_Unit(y);
  Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, y, y);
}

void Write_OLI_Inline_Double_Rule(FILE* file, double y) {
  y = Clamp_Unit(y);
  // Two full-width rules 0.1 either side of the clamped y. For example, 0.5 gives 0.4 and 0.6.
  Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f } "_cp, y - 0.1, y - 0.1);
  Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f } "_cp, y + 0.1, y + 0.1);
}

static int Frame_Code(int filled, int code) {
  // Codes of 65 or more fall back to 0 before the filled offset. Code 5 filled gives 3845, and
  // code 70 filled gives 3840.
  if (code >= FRAME_CODE_LIMIT) code = 0;
  return filled ? code + FRAME_FILLED : code;
}

void Write_OLI_Inline_Frame(FILE* file, int filled, int code, double x1, double x2, double y1,
                            double y2) {
  // x values pass unclamped. The y values are ordered so the smaller comes first, then clamped.
  Fprintf_If_Open(file, " ╬{╬R %d %f %f %f %f } "_cp, Frame_Code(filled, code), x1, x2,
                  Clamp_Unit(std::fmin(y1, y2)), Clamp_Unit(std::fmax(y1, y2)));
}

void Write_OLI_Inline_Frame_Full(FILE* file, int filled, int code) {
  // -1 for all four coordinates, as with the full-width rules.
  Fprintf_If_Open(file, " ╬{╬R %d -1 -1 -1 -1} "_cp, Frame_Code(filled, code));
}

/* ---- load combinations ---- */

static void* Working_Memory(size_t count, size_t size) {
  // A count of 0 is raised to 1 so the allocator is never asked for zero bytes. The block is
  // zeroed. Failure aborts, so callers never see null.
  void* block = Tracked_Calloc(__FILE__, __LINE__, "null", count > 0 ? count : 1, size);
  if (!block) Abort_Out_Of_Memory();
  return block;
}

static void Release(void* block) { Tracked_Free(__FILE__, __LINE__, "null", block); }

int Init_OLI_Combination_Set(int n, int m, OLICombinationSet* set) {
  if (!set || n < 0 || m < 0) return -1;
  *set = OLICombinationSet{0, 1, nullptr, n, nullptr, m, nullptr, nullptr, nullptr};
  set->load_case_numbers = static_cast<int*>(Working_Memory(static_cast<size_t>(n), sizeof(int)));
  for (int j = 0; j < n; ++j) set->load_case_numbers[j] = j + 1;
  set->combinations = static_cast<OLICombination*>(
      Working_Memory(static_cast<size_t>(m), sizeof(OLICombination)));
  for (int i = 0; i < m; ++i) {
    OLICombination& c = set->combinations[i];
    c.first = static_cast<double*>(Working_Memory(static_cast<size_t>(n), sizeof(double)));
    c.second = static_cast<double*>(Working_Memory(static_cast<size_t>(n), sizeof(double)));
    for (int j = 0; j < n; ++j) c.first[j] = c.second[j] = 1.0;
  }
  return 0;
}

void Free_OLI_Combination_Set(OLICombinationSet* set) {
  if (!set) return;
  // Pointers and counts are reset below, so on a second call the loop runs zero times.
  for (int i = 0; set->combinations && i < set->combination_count; ++i) {
    Release(set->combinations[i].first);
    Release(set->combinations[i].second);
  }
  Release(set->combinations);
  Release(set->load_case_numbers);
  set->combinations = nullptr;
  set->load_case_numbers = nullptr;
  set->combination_count = set->load_case_count = 0;
}

const char* Get_OLI_Combination_Name(int i) {
  if (!printed_set || i < 0 || i >= printed_set->combination_count) return "???";
  // A set without names, or a null entry, reads as "".
  return printed_set->names && printed_set->names[i] ? printed_set->names[i] : "";
}

// Appends what fits of text to a formula of the given size.
static void Append(char* formula, int size, const char* text) {
  const size_t used = std::strlen(formula);
  // A formula already full is left unchanged. Otherwise snprintf appends what fits and keeps the
  // terminator.
  if (used + 1 >= static_cast<size_t>(size)) return;
  std::snprintf(formula + used, static_cast<size_t>(size) - used, "%s", text);
}

// Removes a final "+" (a formula cut to its size may end otherwise).
static void Drop_Plus(char* formula) {
  const size_t n = std::strlen(formula);
  if (n > 0 && formula[n - 1] == '+') formula[n - 1] = '\0';
}

// Factors equal at two decimals count as one, so 1.004 is written as no factor.
static bool Is_One(double factor) { return Round_To_Decimals(factor, 2) == 1.0; }

// Two cases share a group when both factors agree at six decimals.
static bool Same_Pair(const OLICombination& c, int a, int b) {
  return Round_To_Decimals(c.first[a], 6) == Round_To_Decimals(c.first[b], 6) &&
         Round_To_Decimals(c.second[a], 6) == Round_To_Decimals(c.second[b], 6);
}

static bool Takes_Part(const OLICombinationSet* set, const OLICombination& c, int j) {
  // A number of -1 or a zero factor leaves the case out of the formula.
  return set->load_case_numbers[j] != -1 && c.first[j] != 0.0 && c.second[j] != 0.0;
}

static void Append_Factor(char* formula, int size, double factor) {
  char number[FORMAT_NUMBER_SIZE];
  Append(formula, size, formatNumber(factor, FACTOR_FLAGS, 20, 5, 2, number));
  Append(formula, size, "╬/.╬r"_cp);
}

static void Append_Load_Case(char* formula, int size, const OLICombinationSet* set, int j) {
  char name[FORMULA_SIZE];
  if (set->load_case_name) {
    const char* given = set->load_case_name(j);
    // Each name is followed by "+". Drop_Plus removes the one ending a group or the formula.
    std::snprintf(name, sizeof name, "%s+", given ? given : "");
  } else {
    std::snprintf(name, sizeof name, "Lf%d+", set->load_case_numbers[j]);
  }
  Append(formula, size, name);
}

void Format_OLI_Combination_Formula(const OLICombinationSet* set, int i, char* formula,
                                    int size) {
  if (!formula || size < 1) return;
  formula[0] = '\0';
  if (!set || i < 0 || i >= set->combination_count || !set->load_case_numbers) return;
  const OLICombination& c = set->combinations[i];
  const int n = set->load_case_count;
  // Zeroed by the allocator. It marks cases already written in an earlier group so none appears
  // twice.
  bool* used = static_cast<bool*>(Working_Memory(static_cast<size_t>(n), sizeof(bool)));
  for (int j = 0; j < n; ++j) {
    if (used[j] || !Takes_Part(set, c, j)) continue;
    const bool factors = !Is_One(c.first[j]) || !Is_One(c.second[j]);
    if (!Is_One(c.first[j])) Append_Factor(formula, size, c.first[j]);
    if (!Is_One(c.second[j])) Append_Factor(formula, size, c.second[j]);
    if (factors) Append(formula, size, "(");
    // Gathers every later case with the same factor pair into one group. With first factors {1,
    // 1.35, 1.35} and second all 1, the formula is "Lf1+", then F for the formatted 1.35 with its
    // escape, then "(Lf2+Lf3)".
    for (int k = j; k < n; ++k) {
      if (used[k] || !Takes_Part(set, c, k) || !Same_Pair(c, j, k)) continue;
      used[k] = true;
      Append_Load_Case(formula, size, set, k);
    }
    if (factors) {
      Drop_Plus(formula);  // the group's last "+"
      Append(formula, size, ")+");
    }
  }
  // The trailing "+" of the last case or group goes.
  Drop_Plus(formula);
  Release(used);
}

// A text column whose records are filled by the caller.
static char* Text_Column(OLITableColumn& column, const char* header, int rows, int record) {
  std::snprintf(column.header, sizeof column.header, "%s", header);
  std::snprintf(column.type, sizeof column.type, "TXT");
  // The record size goes into both decimals and stride of a text column.
  column.decimals = record;
  column.stride = record;
  char* texts = static_cast<char*>(Working_Memory(static_cast<size_t>(rows), static_cast<size_t>(record)));
  column.values = texts;
  return texts;
}

static int Widest(const char* texts, int rows, int record) {
  int widest = 0;
  for (int i = 0; i < rows; ++i) {
    const int n = MT_String_Length(texts + static_cast<size_t>(i) * record);
    if (n > widest) widest = n;
  }
  return widest;
}

int Print_OLI_Combination_Table(FILE* file, const OLICombinationSet* set) {
  int result = 0;
  const int m = set ? set->combination_count : 0;
  // More than 10 combinations set FLAGS_KEEP_TOGETHER. FLAGS_RELEASE is set at the end on every
  // path, including an empty set.
  if (m > MANY_COMBINATIONS) OLI_setFlags(file, FLAGS_KEEP_TOGETHER);
  if (set && m > 0 && set->combinations) {
    // Lets Get_OLI_Combination_Name read this set's names while the table is built.
    printed_set = set;
    // Columns are LK, an optional name column, the situation and the formula.
    const int ncols = set->name_switch ? 4 : 3;
    OLITableColumn* columns = nullptr;
    Alloc_OLI_Table_Columns(ncols, &columns);
    int c = 0;
    std::snprintf(columns[c].header, sizeof columns[c].header, "LK");
    columns[c++].width = 3;
    char* names = nullptr;
    if (set->name_switch) {
      names = Text_Column(columns[c], "Bezeichnung", m, NAME_RECORD);
      columns[c++].width = NAME_RECORD + 1;  // two blanks lead a text cell
      for (int i = 0; i < m; ++i)
        std::snprintf(names + static_cast<size_t>(i) * NAME_RECORD, NAME_RECORD, "%s",
                      Get_OLI_Combination_Name(i));
    }
    char* situations = Text_Column(columns[c], "Bemessungssit.", m, FORMULA_SIZE);
    for (int i = 0; i < m; ++i) {
      const char* s = set->situation_name ? set->situation_name(i) : nullptr;
      std::snprintf(situations + static_cast<size_t>(i) * FORMULA_SIZE, FORMULA_SIZE, "%s",
                    s ? s : "");
    }
    // Each text column is as wide as its longest entry plus the two blanks leading a text cell.
    columns[c++].width = Widest(situations, m, FORMULA_SIZE) + 2;
    char* formulas = Text_Column(columns[c], "Faktorisierung", m, FORMULA_SIZE);
    for (int i = 0; i < m; ++i)
      Format_OLI_Combination_Formula(set, i, formulas + static_cast<size_t>(i) * FORMULA_SIZE,
                                     FORMULA_SIZE);
    columns[c].width = Widest(formulas, m, FORMULA_SIZE) + 2;
    // Bit 1 of set->flags chooses between the two table modes 9 and 1.
    result = OliTabelle(file, ncols, m, columns, nullptr, nullptr, 0, set->flags & 1 ? 9 : 1,
                        nullptr, nullptr, 0, nullptr);
    // names stays null without a name column.
    Release(names);
    Release(situations);
    Release(formulas);
    Free_OLI_Table_Columns(&columns);
    printed_set = nullptr;
  }
  OLI_setFlags(file, FLAGS_RELEASE);
  return result;
}
