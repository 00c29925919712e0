// EN 1991 annex block (keeps the wind and snow tables of an annex).
#include "nad/nad_ec1.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "itools/numscan.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "nad/nad_active.h"
#include "nad/nad_search.h"

enum {
  SHAPE_LINE_SIZE = 199,
  VALUE_LINE_SIZE = 299,
  MAX_TABLE_SIDE = 1000,        // rows or columns of one table
  MAX_TABLE_VALUES = 100000,
  TAB99_COUNT = 10,
};

static const char User_Value_Title[] = "benutzerdefiniert, editierbar";
static const char Value_Format[] = " %6.3f";  // a table value in the user file

static char* Copy_Text(const char* text) { return Tracked_Strdup(__FILE__, __LINE__, "null", text); }

static void Free_Table(NadEC1Table* t) {
  if (!t) return;
  for (char* text : {t->title1, t->title2, t->valueTitle, t->extraWord})
    Tracked_Free(__FILE__, __LINE__, "null", text);
  Tracked_Free(__FILE__, __LINE__, "null", t->values);
  Tracked_Free(__FILE__, __LINE__, "null", t);
}

static int Table_Size(const NadEC1Table* t) { return t->columns * t->rows; }

// The second group's first two numbers are kept as their differences to
// the first group's, which must fit an int as well.
static int Keep_Difference(int* second, int first) {
  const long long d = static_cast<long long>(*second) - first;
  if (d < INT_MIN || d > INT_MAX) return 0;
  *second = static_cast<int>(d);
  return 1;
}

// One table after its heading line; null when a line or number does not
// read, the shape is out of bounds or memory runs out.
static NadEC1Table* Read_Table_Shape(FILE* file) {
  NadEC1Table* t =
      static_cast<NadEC1Table*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(NadEC1Table)));
  if (!t) return nullptr;
  char line[SHAPE_LINE_SIZE];
  char word[SHAPE_LINE_SIZE];
  int* g1 = t->group1;
  int* g2 = t->group2;
  const int ok =
      Read_Line_No_Newline(line, sizeof line, file) && (t->title1 = Copy_Text(line)) != nullptr &&
      Read_Line_No_Newline(line, sizeof line, file) && (t->title2 = Copy_Text(line)) != nullptr &&
      Read_NAD_Ints(file, {&g1[0], &g1[1], &g1[2], &g1[3], &g2[0], &g2[1], &g2[2], &g2[3]}) &&
      Keep_Difference(&g2[0], g1[0]) && Keep_Difference(&g2[1], g1[1]) &&
      Read_Int_Within(file, &t->columns, 1, MAX_TABLE_SIDE) && Read_Int_Within(file, &t->rows, 1, MAX_TABLE_SIDE) &&
      std::fscanf(file, "%198s", word) == 1 && Table_Size(t) <= MAX_TABLE_VALUES &&
      (t->extraWord = Copy_Text(word)) != nullptr &&
      (t->values = static_cast<double*>(
           Tracked_Calloc(__FILE__, __LINE__, "null", Table_Size(t), sizeof(double)))) != nullptr;
  if (!ok) {
    Free_Table(t);
    return nullptr;
  }
  return t;
}

// The table number after "#TAB" or "~TAB" on its line; 0 when none or one
// beyond int stands there.
static int Table_Number(const char* line) {
  const char* rest = line + 4;
  int n = 0;
  return Scan_Int_Within(&rest, &n, INT_MIN, INT_MAX) ? n : 0;
}

int Load_NAD_EC1_Shapes(NadEC1Block* block) {
  if (!block) return 0;
  std::memset(block->tab99, 0, sizeof block->tab99);
  for (NadEC1Table*& t : block->tables) t = nullptr;
  const char* data = JOVGetEnv("DATA");
  if (!data) return 0;
  // Read only as a regular file: a pipe in the program folder would hold
  // up every run, a device feed the reader without end.
  FILE* file = Host_Open_Regular_File((std::string(data) + "/NAD/WUSL-Tabs.def").c_str(), nullptr);
  if (!file) return 0;
  int count = 0;
  char line[SHAPE_LINE_SIZE];
  while (Read_Line_No_Newline(line, sizeof line, file)) {
    const int n = NAD_Line_Begins_With(line, "#TAB") ? Table_Number(line) : 0;
    if (n < 1 || n > NAD_EC1_TABLES) continue;
    NadEC1Table* t = Read_Table_Shape(file);
    if (!t) break;  // the rest of the file is not trusted
    Free_Table(block->tables[n - 1]);  // a table defined twice: the later one holds
    block->tables[n - 1] = t;
    ++count;
  }
  std::fclose(file);
  return count;
}

static void Switch_Off(NadEC1Table* t) {
  if (!t) return;
  Tracked_Free(__FILE__, __LINE__, "null", t->valueTitle);
  t->valueTitle = nullptr;
  t->set = 0;
}

// The values of one table after its "~TAB" line; set only when all were
// read.  Each is taken as the user file's " %6.3f" writes it back, to
// three decimals, so that a table read and written again keeps its values;
// a NaN or an infinity is not read.
static void Read_Table_Values(FILE* file, NadEC1Table* t) {
  char line[VALUE_LINE_SIZE];
  if (!Read_Line_No_Newline(line, sizeof line, file)) return;
  Switch_Off(t);
  t->valueTitle = Copy_Text(line);
  for (int i = 0; i < Table_Size(t); ++i)
    if (!Read_Double_As_Written(file, Value_Format, &t->values[i], -DBL_MAX, DBL_MAX)) return;
  t->set = 1;
  if (NadTraceSwitch) std::printf(".");
}

static void Read_Tab99(FILE* file, NadEC1Block* block) {
  int count, unused;
  if (!Read_NAD_Ints(file, {&count, &unused})) return;
  if (count > TAB99_COUNT) count = TAB99_COUNT;
  for (int i = 0; i < count; ++i)
    if (!Read_NAD_Ints(file, {&block->tab99[i]})) return;
}

// The lines of the entry after its mode, up to and including the next "#NAD".
static void Read_Entry(FILE* file, NadEC1Block* block) {
  char line[VALUE_LINE_SIZE];
  while (Read_Line_No_Newline(line, sizeof line, file)) {
    if (NAD_Line_Begins_With(line, "#NAD")) return;
    if (NAD_Line_Begins_With(line, "~DATA")) {
      int unused, s1, s2;
      if (Read_NAD_Ints(file, {&unused, &s1, &s2})) {
        block->setting1 = s1;
        block->setting2 = s2;
      }
    } else if (NAD_Line_Begins_With(line, "~TAB")) {
      const int n = Table_Number(line);
      if (n == 99)
        Read_Tab99(file, block);
      else if (n >= 1 && n <= NAD_EC1_TABLES && block->tables[n - 1])
        Read_Table_Values(file, block->tables[n - 1]);
    }
  }
}

void Select_NAD_EC1_Values(int fileNumber, const char* name, NadEC1Block* block) {
  if (!name || !block) return;
  const char* folder = JOVGetEnv(fileNumber ? "DRAM" : "DATA");
  if (!folder) return;
  const std::string path =
      std::string(folder) + (fileNumber ? "/WUSL-NADs.def" : "/NAD/WUSL-Tabs.val");
  // Only a regular file: a pipe or a device would hold the run up for ever.
  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
  if (!file) return;
  if (NadTraceSwitch) std::printf(" EC1: searching %s\n", name);
  char line[VALUE_LINE_SIZE];
  while (Read_Line_No_Newline(line, sizeof line, file)) {
    if (!NAD_Line_Begins_With(line, "#NAD")) continue;
    if (!Read_Line_No_Newline(line, sizeof line, file)) break;
    if (!NAD_Line_Begins_With(line, name)) continue;
    int mode;  // 1 recommended, 2 national: anything else is not taken
    if (Read_Int_Within(file, &mode, 1, 2)) block->mode = mode;
    if (NadTraceSwitch) std::printf(" EC1: reading ... ");
    Read_Entry(file, block);  // consumes the next "#NAD": that entry is not examined
    if (NadTraceSwitch) std::printf("\n");
  }
  std::fclose(file);
}

void Select_NAD_EC1_DIN1055_Set(void) {
  Select_NAD_EC1_Values(0, "DIN 1055-(4+5)", Get_NAD_EC1_Block());
}

void Init_NAD_EC1_Block(NadEC1Block* block) {
  if (!block) return;
  block->setting1 = 2;
  block->setting2 = 2;
  Select_NAD_EC1_Values(0, "EC-Standardparameter", block);
}

void Set_NAD_EC1_Mode(NadEC1Block* block, int naVariant) {
  if (!block) return;
  block->mode = naVariant ? 2 : 1;
  Switch_Off(block->tables[naVariant ? 8 : 7]);  // table 9 or table 8
}

// The entry of one annex in the user's values file.
static void Write_User_Entry(FILE* file, const char* name, const NadEC1Block* block) {
  std::fprintf(file, "#NAD\n");
  std::fprintf(file, "%s\n", name);
  std::fprintf(file, "%d\n\n", block->mode);
  std::fprintf(file, "~DATA\n");
  std::fprintf(file, "%d %d %d\n\n", 1, block->setting1, block->setting2);
  for (int n = 0; n < NAD_EC1_TABLES; ++n) {
    const NadEC1Table* t = block->tables[n];
    if (!t || !t->set) continue;
    std::fprintf(file, "~TAB%d\n", n + 1);
    std::fprintf(file, "%s\n", t->valueTitle ? t->valueTitle : "");
    for (int r = 0; r < t->rows; ++r) {
      for (int c = 0; c < t->columns; ++c) std::fprintf(file, Value_Format, t->values[r * t->columns + c]);
      std::fprintf(file, "\n");
    }
    std::fprintf(file, "\n");
  }
  std::fprintf(file, "~TAB99\n %d 0", TAB99_COUNT);
  for (int v : block->tab99) std::fprintf(file, " %d", v);
  std::fprintf(file, "\n\n");
}

// Copies what the file holds to the open file; 1 when all of it was read
// (a file that is not there, not even as a link, holds nothing; anything
// but a regular file is not read).
static int Copy_File_Bytes(const std::string& path, FILE* to) {
  int error = 0;
  FILE* from = Host_Open_Regular_File(path.c_str(), &error);
  if (!from) return Host_Read_Refusal(path.c_str(), error) == 0;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;) std::fwrite(buffer, 1, n, to);
  const int read = !std::ferror(from);
  std::fclose(from);
  return read;
}

// The file is written anew under a temporary name beside it (with the old
// entries first when appending) and renamed over the old one, so that a
// failed write leaves the entries as they were.
int Write_NAD_EC1_User_Values(int append, const char* name, const NadEC1Block* block) {
  if (!name || !block) return 0;
  const char* dram = JOVGetEnv("DRAM");
  if (!dram) return 0;
  const std::string path = std::string(dram) + "/WUSL-NADs.def";
  FILE* file = Open_Replacing_File(path.c_str());
  if (!file) return 0;
  if (append && !Copy_File_Bytes(path, file)) {
    Abandon_Replacing_File(file);
    return 0;
  }
  Write_User_Entry(file, name, block);
  return Finish_Replacing_File(file) == 0;
}

static int Shared_Size(const NadEC1Table* a, const NadEC1Table* b) {
  const int na = Table_Size(a), nb = Table_Size(b);
  return na < nb ? na : nb;
}

int Compare_NAD_EC1_Blocks(const NadEC1Block* a, const NadEC1Block* b) {
  if (!a || !b) return 1;
  for (int n = 0; n < NAD_EC1_TABLES; ++n) {
    const NadEC1Table* ta = a->tables[n];
    const NadEC1Table* tb = b->tables[n];
    if (!ta || !tb) continue;
    if (ta->set != tb->set) return 1;
    if (!ta->set) continue;
    for (int i = 0; i < Shared_Size(ta, tb); ++i)
      if (NAD_Values_Differ(ta->values[i], tb->values[i])) return 1;
  }
  if (std::memcmp(a->tab99, b->tab99, sizeof a->tab99) != 0) return 1;
  return a->setting1 != b->setting1 || a->setting2 != b->setting2;
}

void Copy_NAD_EC1_Block(NadEC1Block* to, const NadEC1Block* from) {
  if (!to || !from) return;
  for (int n = 0; n < NAD_EC1_TABLES; ++n) {
    NadEC1Table* target = to->tables[n];
    const NadEC1Table* source = from->tables[n];
    if (!target || !source) continue;
    if (!source->set) {
      target->set = 0;
      continue;
    }
    std::memcpy(target->values, source->values, Shared_Size(target, source) * sizeof(double));
    Switch_Off(target);
    target->valueTitle = Copy_Text(User_Value_Title);
    target->set = 1;
  }
  std::memcpy(to->tab99, from->tab99, sizeof to->tab99);
  to->setting1 = from->setting1;
  to->setting2 = from->setting2;
}

void Free_NAD_EC1_Tables(NadEC1Block* block) {
  if (!block) return;
  for (NadEC1Table*& t : block->tables) {
    Free_Table(t);
    t = nullptr;
  }
}
