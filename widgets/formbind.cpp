// Value bindings of form fields: int proxies, display factors and limits,
// kept per open form sheet and written back when the sheet confirms or
// ends.
//
// Each table holds its entries in one array, the blocks of the open sheets
// one after the other (outermost first), with one count per sheet level;
// the innermost sheet's entries are the last ones.
#include <cassert>
#include <cstring>

#include "itools/rounding.h"
#include "widgets/form_intern.h"
#include "widgets/formfield.h"

enum { ENTRIES_MAX = 99, LEVELS_MAX = 5, NO_PROXY_VALUE = -99999999 };

struct IntProxy {
  int* variable;
  double value;
};

struct DisplayFactor {
  double* variable;
  double factor;
};

struct ValueLimits {
  double* variable;
  double minimum, maximum;
};

template <typename Entry>
struct BindingTable {
  Entry entries[ENTRIES_MAX];
  int counts[LEVELS_MAX];
};

static BindingTable<IntProxy> proxies;
static BindingTable<DisplayFactor> factors;
static BindingTable<ValueLimits> limits;
static int level_count = 0;
static int commit_mode = 1;  // 0: a commit leaves the int proxies in place

template <typename Entry>
static int Start_Of(const BindingTable<Entry>& t, int level) {
  int start = 0;
  for (int k = 0; k < level; ++k) start += t.counts[k];
  return start;
}

template <typename Entry>
static int Total_Of(const BindingTable<Entry>& t) {
  return Start_Of(t, level_count);
}

// The entry of a variable in a level's block, null when it has none.
template <typename Entry, typename Variable>
static Entry* Find_In_Level(BindingTable<Entry>& t, int level, Variable* variable) {
  if (level < 0 || level >= level_count) return nullptr;
  const int start = Start_Of(t, level);
  for (int i = start; i < start + t.counts[level]; ++i)
    if (t.entries[i].variable == variable) return &t.entries[i];
  return nullptr;
}

// A new entry of the innermost level, null when the table is full or no
// sheet is open.
template <typename Entry>
static Entry* Append(BindingTable<Entry>& t) {
  if (level_count < 1) return nullptr;
  const int total = Total_Of(t);
  if (total >= ENTRIES_MAX) return nullptr;
  ++t.counts[level_count - 1];
  return &t.entries[total];
}

// Drops a level's block; the blocks of inner levels move down.
template <typename Entry>
static void Remove_Level(BindingTable<Entry>& t, int level) {
  const int start = Start_Of(t, level), n = t.counts[level];
  const int rest = Total_Of(t) - start - n;
  assert(rest >= 0);
  if (rest > 0) std::memmove(&t.entries[start], &t.entries[start + n], sizeof(Entry) * size_t(rest));
  t.counts[level] = 0;
}

// --- Levels ------------------------------------------------------------------------------------

int Open_Form_Binding_Level(void) {
  if (level_count >= LEVELS_MAX) return -1;
  proxies.counts[level_count] = factors.counts[level_count] = limits.counts[level_count] = 0;
  return level_count++;
}

int Count_Form_Binding_Levels(void) { return level_count; }

// Divides the level's variables back by their factors and writes its
// proxies into their ints.
static void Write_Back(int level, bool remove_proxies) {
  const int fs = Start_Of(factors, level);
  for (int i = fs; i < fs + factors.counts[level]; ++i) *factors.entries[i].variable /= factors.entries[i].factor;
  Remove_Level(factors, level);
  const int ps = Start_Of(proxies, level);
  for (int i = ps; i < ps + proxies.counts[level]; ++i)
    *proxies.entries[i].variable = Round_To_Int(proxies.entries[i].value);
  if (remove_proxies) Remove_Level(proxies, level);
}

void Close_Form_Binding_Level(void) {
  if (level_count < 1) return;
  const int level = level_count - 1;
  Write_Back(level, true);
  Remove_Level(limits, level);
  --level_count;
}

// --- Bindings --------------------------------------------------------------------------------

void Bind_Form_Display_Factor(double* variable, double factor) {
  if (!variable || factor == 1 || factor == 0) return;
  if (Find_In_Level(factors, level_count - 1, variable)) return;
  DisplayFactor* entry = Append(factors);
  if (!entry) return;
  entry->variable = variable;
  entry->factor = factor;
  *variable *= factor;
}

void Bind_Form_Limits(double* variable, double minimum, double maximum) {
  if (!variable || Find_In_Level(limits, level_count - 1, variable)) return;
  ValueLimits* entry = Append(limits);
  if (!entry) return;
  entry->variable = variable;
  entry->minimum = minimum;
  entry->maximum = maximum;
}

double* Get_Int_Field_Proxy(int* variable) {
  if (!variable) return nullptr;
  if (IntProxy* p = Find_In_Level(proxies, level_count - 1, variable)) {
    *variable = Round_To_Int(p->value);
    return &p->value;
  }
  IntProxy* p = Append(proxies);
  if (!p) return nullptr;
  p->variable = variable;
  p->value = *variable;
  return &p->value;
}

void Set_Int_Field_Value(int* variable, int value) {
  const int total = Total_Of(proxies);
  for (int i = 0; i < total; ++i)
    if (proxies.entries[i].variable == variable) {
      *variable = value;
      proxies.entries[i].value = value;
    }
}

int Get_Int_Field_Value(int* variable) {
  const int total = Total_Of(proxies);
  for (int i = 0; i < total; ++i)
    if (proxies.entries[i].variable == variable) return *variable;
  return NO_PROXY_VALUE;
}

double Get_Form_Display_Factor(const double* variable) {
  const DisplayFactor* entry = Find_In_Level(factors, level_count - 1, variable);
  return entry ? entry->factor : 1;
}

void Clamp_Form_Value(double* variable) {
  const ValueLimits* l = Find_In_Level(limits, level_count - 1, variable);
  if (!l) return;
  if (*variable < l->minimum) *variable = l->minimum;
  else if (*variable > l->maximum) *variable = l->maximum;
}

int Commit_Form_Values(int level) {
  if (level < 0 || level >= level_count) return 0;
  Write_Back(level, commit_mode == 1);
  return Check_Form_Sheet_Pages(level);
}

int Commit_All_Form_Values(void) {
  if (level_count < 1) return 0;
  commit_mode = 0;
  int result = 0;
  for (int level = level_count - 1; level >= 0 && result == 0; --level)
    result = Commit_Form_Values(level);
  commit_mode = 1;
  return result;
}
