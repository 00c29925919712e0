// Sorting with a tolerance of 1e-5 (two doubles closer than that compare
// equal), index sorts, a sort that drops near-duplicates, point pairs sorted
// by x and then y, swaps, and the index of an extreme value.
//
// The sorts are the runtime's quicksort: equal entries keep no defined order.
// The index sorts hand their value array to the comparators through a
// file-level pointer, so no index sort may start inside another one.
#pragma once

// qsort comparators.  The index comparators compare values[i] and values[j]
// of the array of the index sort that runs.
int Compare_Doubles_Asc(const void* a, const void* b);
int Compare_Doubles_Desc(const void* a, const void* b);
int Compare_Index_By_Double_Asc(const void* i, const void* j);
int Compare_Index_By_Double_Desc(const void* i, const void* j);
int Compare_Index_By_Int_Asc(const void* i, const void* j);
int Compare_Index_By_Int_Desc(const void* i, const void* j);

// index[k] = k, then ordered ascending by values[index[k]].  Note the
// argument order, unlike the other index sorts.
void Sort_Index_Ascending(const double values[], int index[], int n);
void Sort_Index_By_Values(int n, const double values[], int index[], int ascending);
void Sort_Index_By_Int_Values(int n, const int values[], int index[], int ascending);
void Sort_Doubles(int n, double values[], int ascending);
// Sorts and keeps a value only when it differs from its sorted predecessor
// by more than rounds to 0 at the given decimals; returns the count kept.
int Sort_Doubles_Unique(int n, double values[], int ascending, int decimals);
// Sorts the pairs (x[k], y[k]) by x; with by_second > 0 the pairs whose x
// agree to the given decimals are ordered by ascending y.
void Sort_Point_Pairs(int n, double x[], int ascending, double y[], int by_second, int decimals);
void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);
// Index of the first largest (largest != 0) or smallest value; 0 for n < 2.
int Find_Extreme_Index(int n, const double values[], int largest);
