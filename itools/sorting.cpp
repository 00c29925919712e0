// Sorting with tolerance, index sorts and extreme values.
#include "itools/sorting.h"

#include <cmath>
#include <cstdlib>

#include "itools/countmem.h"
#include "itools/rounding.h"

// Two doubles whose difference lies strictly inside ±1e-5 compare equal in every double
// comparator: 1 and 1.000009 are equal, 1 and 1.00002 are not.
static const double SORT_TOLERANCE = 1e-5;

// The value arrays of the index sort that runs (not reentrant).
static const double* Index_Double_Values = nullptr;
// Set only while Sort_Index_Range or Sort_Index_By_Int_Values runs qsort, and set back to null
// afterwards.
static const int* Index_Int_Values = nullptr;

static int Compare_With_Tolerance(double a, double b) {
  const double d = a - b;
  if (d > -SORT_TOLERANCE && d < SORT_TOLERANCE) return 0;
  return a > b ? 1 : -1;
}

// qsort hands the index comparators pointers to index entries; this reads the index, whose value
// then selects the compared value.
static int Index_At(const void* p) { return *static_cast<const int*>(p); }

int Compare_Doubles_Asc(const void* a, const void* b) {
  return Compare_With_Tolerance(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Doubles_Desc(const void* a, const void* b) { return -Compare_Doubles_Asc(a, b); }

int Compare_Index_By_Double_Asc(const void* i, const void* j) {
  return Compare_With_Tolerance(Index_Double_Values[Index_At(i)], Index_Double_Values[Index_At(j)]);
}

int Compare_Index_By_Double_Desc(const void* i, const void* j) {
  return -Compare_Index_By_Double_Asc(i, j);
}

int Compare_Index_By_Int_Asc(const void* i, const void* j) {
  const int a = Index_Int_Values[Index_At(i)], b = Index_Int_Values[Index_At(j)];
  // Compares instead of subtracting, so INT_MIN against INT_MAX cannot overflow.
  if (a == b) return 0;
  return a > b ? 1 : -1;
}

int Compare_Index_By_Int_Desc(const void* i, const void* j) {
  return -Compare_Index_By_Int_Asc(i, j);
}

static void Fill_Index(int index[], int n) {
  for (int k = 0; k < n; ++k) index[k] = k;
}

// Sorts index[0..n-1] by values[index[k]] (the index is not refilled).
static void Sort_Index_Range(int n, const double values[], int index[], int ascending) {
  // Sorts an index as it stands, so Sort_Point_Pairs can sort a slice of one already ordered by x.
  if (n < 2) return;
  Index_Double_Values = values;
  std::qsort(index, n, sizeof(int),
             ascending ? Compare_Index_By_Double_Asc : Compare_Index_By_Double_Desc);
  Index_Double_Values = nullptr;
}

void Sort_Index_Ascending(const double values[], int index[], int n) {
  // Sorts ascending; it differs from Sort_Index_By_Values only in the argument order.
  Sort_Index_By_Values(n, values, index, 1);
}

void Sort_Index_By_Values(int n, const double values[], int index[], int ascending) {
  if (n < 1) return;
  // The index is refilled with 0 to n - 1 first, so its earlier content does not matter.
  Fill_Index(index, n);
  Sort_Index_Range(n, values, index, ascending);
}

void Sort_Index_By_Int_Values(int n, const int values[], int index[], int ascending) {
  if (n < 1) return;
  Fill_Index(index, n);
  // A single entry stays 0 without the comparators' pointer being set.
  if (n < 2) return;
  Index_Int_Values = values;
  std::qsort(index, n, sizeof(int),
             ascending ? Compare_Index_By_Int_Asc : Compare_Index_By_Int_Desc);
  Index_Int_Values = nullptr;
}

void Sort_Doubles(int n, double values[], int ascending) {
  if (n < 2) return;
  std::qsort(values, n, sizeof(double), ascending ? Compare_Doubles_Asc : Compare_Doubles_Desc);
}

int Sort_Doubles_Unique(int n, double values[], int ascending, int decimals) {
  if (n < 1) return 0;
  Sort_Doubles(n, values, ascending);
  // Example at 2 decimals, sorted 1.000, 1.004, 1.008: each neighbour difference 0.004 rounds to
  // 0, so only 1.000 is kept, though 1.008 differs from it by 0.008, which rounds to 0.01.
  double* kept = static_cast<double*>(Realloc_Counted_Memory(nullptr, n * sizeof(double), 0));
  int count = 0;
  // The first sorted value is always kept, so any n of 1 or more returns at least 1.
  kept[count++] = values[0];
  for (int k = 1; k < n; ++k)  // against the sorted predecessor: a chain of close values collapses
    if (Round_To_Decimals(std::fabs(values[k] - values[k - 1]), decimals) != 0)
      kept[count++] = values[k];
  // The kept values overwrite the front of values; entries from count on keep their sorted
  // content.
  for (int k = 0; k < count; ++k) values[k] = kept[k];
  Free_And_Null(&kept);
  return count;
}

void Sort_Point_Pairs(int n, double x[], int ascending, double y[], int by_second, int decimals) {
  if (n < 1) return;
  double* xs = nullptr;
  double* ys = nullptr;
  // The copies stay readable while x and y are overwritten at the end.
  Copy_To_Double_Array(n, &xs, x);
  Copy_To_Double_Array(n, &ys, y);
  int* index = static_cast<int*>(Realloc_Counted_Memory(nullptr, n * sizeof(int), 0));
  Sort_Index_By_Values(n, xs, index, ascending);
  if (by_second > 0) {
    int first = 0;  // first entry of the group that runs
    // k runs to n so that the last group is sorted too; a group ends where a neighbour's x differs
    // by more than rounds to 0. Example x 2, 1, 1.001 at 2 decimals: index 1, 2, 0; the first two
    // form a group ordered by y, and 2 stands alone.
    for (int k = 1; k <= n; ++k) {
      if (k < n && Round_To_Decimals(std::fabs(xs[index[k]] - xs[index[k - 1]]), decimals) == 0)
        continue;
      // Groups are ordered by ascending y even when x is sorted descending.
      Sort_Index_Range(k - first, ys, index + first, 1);
      first = k;
    }
  }
  for (int k = 0; k < n; ++k) {
    x[k] = xs[index[k]];
    y[k] = ys[index[k]];
  }
  Free_And_Null(&index);
  Free_And_Null(&ys);
  Free_And_Null(&xs);
}

void Swap_Doubles(double* a, double* b) {
  const double t = *a;
  *a = *b;
  *b = t;
}

void Swap_Floats(float* a, float* b) {
  const float t = *a;
  *a = *b;
  *b = t;
}

int Find_Extreme_Index(int n, const double values[], int largest) {
  int best = 0;
  // Strict comparisons keep the first of equal extremes; for n of 1 or less the loop never runs
  // and 0 comes back without values being read.
  for (int k = 1; k < n; ++k)
    if (largest ? values[k] > values[best] : values[k] < values[best]) best = k;
  return best;
}
