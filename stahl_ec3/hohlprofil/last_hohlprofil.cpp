// The load table of a joint: its rows, its block in the component data file
// and the zeroing of values too small to show.
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/olitext.h"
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

// The name as the one word of 40 characters the file holds: padded with
// blanks, and every white-space byte (a typed tab or line end would split
// the word) as '~'.
static void Encode_Name(const char* name, char word[LOAD_CASE_NAME_LENGTH + 1]) {
  Copy_String_Bounded(word, name, LOAD_CASE_NAME_LENGTH + 1);
  Pad_String(word, LOAD_CASE_NAME_LENGTH + 1);
  for (char* c = word; *c; ++c)
    if (std::isspace(static_cast<unsigned char>(*c))) *c = '~';
}

int Write_Load_Table(FILE* f, const JointRecord* r) {
  if (!f || !r || !r->loads) return 1;
  if (std::fprintf(f, " %d\n %d\n %d\n", static_cast<int>(LOAD_TABLE_VERSION), r->loadUnit, r->loadCount) < 0)
    return 1;
  for (int i = 0; i < r->loadCount; ++i) {
    const LoadCaseRow* row = &r->loads[i];
    char word[LOAD_CASE_NAME_LENGTH + 1];
    Encode_Name(row->name, word);
    if (std::fprintf(f, " %s\n", word) < 0) return 1;
    for (int k = 0; k < ROW_VALUES; ++k)
      if (std::fprintf(f, " %lf", row->*File_Order[k]) < 0) return 1;
    if (std::fprintf(f, "\n") < 0) return 1;
  }
  return 0;
}

// A name of at most 40 characters; a longer word is an error.
static int Read_Name(FILE* f, char* name) {
  char word[LOAD_CASE_NAME_LENGTH + 2];
  if (!Read_Word_Bounded(f, word, sizeof word)) return 1;
  if (std::strlen(word) > LOAD_CASE_NAME_LENGTH) return 1;
  Tilde_To_Blank(word);
  Trim_String(word);
  std::strcpy(name, word);
  return 0;
}

int Load_Count_Refused = 0;

int Read_Load_Table(FILE* f, JointRecord* r) {
  if (!f || !r) return 1;
  int version, unit, count;
  if (std::fscanf(f, "%d", &version) != 1 || version < 0) return 1;
  if (!Check_Data_Version(version, LOAD_TABLE_VERSION, 0)) return 1;
  if (std::fscanf(f, "%d%d", &unit, &count) != 2) return 1;
  if (count > LOAD_CASE_MAX_ROWS) Load_Count_Refused = 1;
  if (count < 1 || count > LOAD_CASE_MAX_ROWS) return 1;
  Resize_Load_Table(r, count);
  r->loadUnit = unit;
  const int values = version >= 1 ? ROW_VALUES : VERSION_0_VALUES;
  for (int i = 0; i < count; ++i) {
    LoadCaseRow* row = &r->loads[i];
    if (Read_Name(f, row->name)) return 1;
    for (int k = 0; k < values; ++k) {
      double v;
      if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v)) return 1;
      row->*File_Order[k] = v;
    }
  }
  return 0;
}

/* ---- values ---- */

int Has_Load_Values(const LoadCaseRow* row) {
  if (!row) return 0;
  for (double LoadCaseRow::*v : File_Order)
    if (std::fabs(row->*v) > 0.001) return 1;
  return 0;
}

static bool Is_Moment(double LoadCaseRow::*v) {
  return v == &LoadCaseRow::M0l || v == &LoadCaseRow::M0r || v == &LoadCaseRow::Mip1 ||
         v == &LoadCaseRow::Mop1;
}

void Zero_Small_Loads(JointRecord* r) {
  if (!r || !r->loads) return;
  double force, moment;
  Get_Display_Unit_Factors(r->loadUnit, &force, &moment);
  for (int i = 0; i < r->loadCount; ++i)
    for (double LoadCaseRow::*v : File_Order) {
      double& value = r->loads[i].*v;
      if (std::fabs(value * (Is_Moment(v) ? moment : force)) < 0.01) value = 0.0;
    }
}
