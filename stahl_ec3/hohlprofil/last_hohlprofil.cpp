// The load table of a joint: its rows, its block in the component data file
// and the zeroing of values too small to show.
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

#include <bit>
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The values of a row in the order of the data file: the chord ends, then
// the braces.  Version 0 blocks end each row before Mop1.
static double LoadCaseRow::* const File_Order[] = {
    &LoadCaseRow::N0l, &LoadCaseRow::M0l, &LoadCaseRow::V0l,  &LoadCaseRow::N0r, &LoadCaseRow::M0r,
    &LoadCaseRow::V0r, &LoadCaseRow::N1,  &LoadCaseRow::N2,   &LoadCaseRow::N3,  &LoadCaseRow::Mip1,
    &LoadCaseRow::Vip1, &LoadCaseRow::Mop1, &LoadCaseRow::Vop1};
enum { ROW_VALUES = 13, CHORD_VALUES = 6, VERSION_0_VALUES = 11 };
static_assert(sizeof File_Order / sizeof File_Order[0] == ROW_VALUES);
// Their names, as the reference of the data file gives them.
static const char* const File_Names[ROW_VALUES] = {"N0,l", "M0,l", "V0,l", "N0,r",  "M0,r",  "V0,r", "N1",
                                                   "N2",   "N3",   "Mip,1", "Vip,1", "Mop,1", "Vop,1"};

static bool Is_Moment(double LoadCaseRow::*v) {
  return v == &LoadCaseRow::M0l || v == &LoadCaseRow::M0r || v == &LoadCaseRow::Mip1 ||
         v == &LoadCaseRow::Mop1;
}

void Resize_Load_Table(JointRecord* r, int n) {
  if (!r) return;
  r->loadUnit = 0;
  r->loadCount = n < 1 ? 1 : n;
  Tracked_Free(__FILE__, __LINE__, "null", r->loads);
  r->loads = static_cast<LoadCaseRow*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(r->loadCount), sizeof *r->loads));
  if (!r->loads) Abort_Out_Of_Memory();
  for (int i = 0; i < r->loadCount; ++i) std::strcpy(r->loads[i].name, " ");
}

void Copy_Load_Table(const JointRecord* from, JointRecord* to) {
  if (!from || !to || from == to) return;
  const int count = from->loads ? from->loadCount : 0;
  Resize_Load_Table(to, count);
  to->loadUnit = from->loadUnit;
  for (int i = 0; i < count; ++i) {
    to->loads[i] = from->loads[i];
    to->loads[i].name[LOAD_CASE_NAME_SIZE - 1] = '\0';
  }
}

/* ---- file block ---- */

// A name is one word of the file: padded with blanks to 40 characters, and
// every white-space byte (a typed tab or line end would split the word)
// written as '~'.  A block of version 1 reads every '~' back as a blank, so
// a name with a '~' of its own goes into a block of version 2, in which
// '\' escapes the byte after it: the name's '~' is written "\~", its '\'
// "\\".  Every other table keeps version 1, which older programs read.
enum { NAME_WORD_SIZE = 2 * LOAD_CASE_NAME_LENGTH + 1, NAME_ESCAPE = '\\' };

static int Name_Needs_Escapes(const char* name) {
  return std::memchr(name, '~', strnlen(name, LOAD_CASE_NAME_LENGTH)) != nullptr;
}

static void Encode_Name(const char* name, int version, char word[NAME_WORD_SIZE]) {
  char padded[LOAD_CASE_NAME_LENGTH + 1];
  Copy_String_Bounded(padded, name, sizeof padded);
  Pad_String(padded, sizeof padded);
  char* out = word;
  for (const char* c = padded; *c; ++c) {
    if (version >= 2 && (*c == '~' || *c == NAME_ESCAPE)) *out++ = NAME_ESCAPE;
    *out++ = std::isspace(static_cast<unsigned char>(*c)) ? '~' : *c;
  }
  *out = '\0';
  assert(out < word + NAME_WORD_SIZE);
}

int Write_Load_Table(FILE* f, const JointRecord* r) {
  if (!f || !r || !r->loads) return 1;
  int version = 1;
  for (int i = 0; i < r->loadCount; ++i)
    if (Name_Needs_Escapes(r->loads[i].name)) version = LOAD_TABLE_VERSION;
  if (std::fprintf(f, " %d\n %d\n %d\n", version, r->loadUnit, r->loadCount) < 0) return 1;
  for (int i = 0; i < r->loadCount; ++i) {
    const LoadCaseRow* row = &r->loads[i];
    char word[NAME_WORD_SIZE];
    Encode_Name(row->name, version, word);
    if (std::fprintf(f, " %s\n", word) < 0) return 1;
    for (int k = 0; k < ROW_VALUES; ++k)
      if (std::fprintf(f, " %lf", row->*File_Order[k]) < 0) return 1;
    if (std::fprintf(f, "\n") < 0) return 1;
  }
  return 0;
}

// The name that the word of a table of version stands for, into text (of
// LOAD_CASE_NAME_SIZE): 0 when it is none, for more than 40 characters or
// an escape at the end of the word.
static int Decode_Name(const char* word, int version, char* text) {
  int n = 0;
  for (const char* c = word; *c; ++c) {
    if (n == LOAD_CASE_NAME_LENGTH) return 0;
    if (version >= 2 && *c == NAME_ESCAPE) {
      if (!*++c) return 0;
      text[n++] = *c;
    } else {
      text[n++] = *c == '~' ? ' ' : *c;
    }
  }
  text[n] = '\0';
  return 1;
}

// A name of at most 40 characters, in the encoding of the file; a longer
// one is an error, and so is an escape at the end of the word.
static int Read_Name(FILE* f, int version, char* name) {
  char word[NAME_WORD_SIZE + 1], text[LOAD_CASE_NAME_SIZE];
  if (Read_Text_Word(f, word, sizeof word) != TEXT_READ) return 1;
  if (!Decode_Name(word, version, text)) return 1;
  Trim_String(text);
  std::strcpy(name, text);
  return 0;
}

int Load_Count_Refused = 0;

// The bound of a load value: forces in N, moments in Nmm.
static double Load_Limit(int moment) { return moment ? MOMENT_LIMIT : FORCE_LIMIT; }

int Read_Load_Table(FILE* f, JointRecord* r) {
  if (!f || !r) return 1;
  int version, unit, count;
  if (!Read_Int_Field(f, "Version", &version, 0, INT_MAX)) return 1;
  if (!Check_Data_Version(version, LOAD_TABLE_VERSION, 0)) return 1;
  // The units the loads page offers: 0 kN and kNm, 1 kN and kNcm, 2 N and Nm.
  if (!Read_Int_Field(f, "loadUnit", &unit, 0, 2) || !Read_Int_Field(f, "loadCount", &count, INT_MIN, INT_MAX))
    return 1;
  if (count > LOAD_CASE_MAX_ROWS) Load_Count_Refused = 1;
  if (count < 1 || count > LOAD_CASE_MAX_ROWS) return 1;
  Resize_Load_Table(r, count);
  r->loadUnit = unit;
  const int values = version >= 1 ? ROW_VALUES : VERSION_0_VALUES;
  for (int i = 0; i < count; ++i) {
    LoadCaseRow* row = &r->loads[i];
    Note_Read_Field("Name");
    if (Read_Name(f, version, row->name)) return 1;
    for (int k = 0; k < values; ++k) {
      const double limit = Load_Limit(Is_Moment(File_Order[k]));
      if (!Read_Double_Field(f, File_Names[k], &(row->*File_Order[k]), -limit, limit)) return 1;
    }
    // A row of a table of version 0 ends before the out-of-plane forces: a
    // value left on its line would be taken for the next row's name.
    if (!Read_Line_End(f)) return 1;
  }
  return 0;
}

/* ---- values ---- */

int Is_Load_Within_Bounds(double value, int moment) { return std::fabs(value) <= Load_Limit(moment); }

int Has_Load_Values(const LoadCaseRow* row) {
  if (!row) return 0;
  for (double LoadCaseRow::*v : File_Order)
    if (std::fabs(row->*v) > 0.001) return 1;
  return 0;
}

// Whether value of the kind v shows below 0.01 in the display unit.
static bool Is_Small_Load(double LoadCaseRow::*v, double value, double force, double moment) {
  return std::fabs(value * (Is_Moment(v) ? moment : force)) < 0.01;
}

int Is_Small_Load_Value(double value, int moment, int unit) {
  double force_factor, moment_factor;
  Get_Display_Unit_Factors(unit, &force_factor, &moment_factor);
  return std::fabs(value * (moment ? moment_factor : force_factor)) < 0.01;
}

void Get_Load_Unit_Names(int unit, const char** force, const char** moment) {
  static const char* const Force[] = {"kN", "kN", "N"}, *const Moment[] = {"kNm", "kNcm", "Nm"};
  const bool known = unit >= 0 && unit <= 2;
  *force = known ? Force[unit] : "";
  *moment = known ? Moment[unit] : "";
}

void Zero_Small_Loads(JointRecord* r) {
  if (!r || !r->loads) return;
  double force, moment;
  Get_Display_Unit_Factors(r->loadUnit, &force, &moment);
  for (int i = 0; i < r->loadCount; ++i)
    for (double LoadCaseRow::*v : File_Order) {
      double& value = r->loads[i].*v;
      if (Is_Small_Load(v, value, force, moment)) value = 0.0;
    }
}

// Whether value shows below 0.01 at the unit's factor and is not +0,
// which zeroing leaves as it is (a negative zero shows as "-0.00").  The
// proof asks this of every value of its table: most are +0 or show, and
// are passed by the first test or the second.
static bool Zeroing_Changes(double value, double factor) {
  return std::bit_cast<std::uint64_t>(value) != 0 && std::fabs(value * factor) < 0.01;
}

// Whether zeroing changes a value of the row, each at its unit's factor:
// the values of File_Order written out, for the proof asks it of every row
// of its table (the debug builds hold it to the values of File_Order).
static bool Zeroing_Changes_Row(const LoadCaseRow& l, double force, double moment) {
  static_assert(ROW_VALUES == 13, "every value of the row below");
  return Zeroing_Changes(l.N0l, force) || Zeroing_Changes(l.M0l, moment) || Zeroing_Changes(l.V0l, force) ||
         Zeroing_Changes(l.N0r, force) || Zeroing_Changes(l.M0r, moment) || Zeroing_Changes(l.V0r, force) ||
         Zeroing_Changes(l.N1, force) || Zeroing_Changes(l.N2, force) || Zeroing_Changes(l.N3, force) ||
         Zeroing_Changes(l.Mip1, moment) || Zeroing_Changes(l.Vip1, force) || Zeroing_Changes(l.Mop1, moment) ||
         Zeroing_Changes(l.Vop1, force);
}

int Has_Small_Loads(const JointRecord* r) {
  if (!r || !r->loads) return 0;
  double force, moment;
  Get_Display_Unit_Factors(r->loadUnit, &force, &moment);
  for (int i = 0; i < r->loadCount; ++i) {
#ifdef HP_DEBUG_CHECKS
    bool any = false;
    for (double LoadCaseRow::*v : File_Order) any = any || Zeroing_Changes(r->loads[i].*v, Is_Moment(v) ? moment : force);
    assert(any == Zeroing_Changes_Row(r->loads[i], force, moment));
#endif
    if (Zeroing_Changes_Row(r->loads[i], force, moment)) return 1;
  }
  return 0;
}
