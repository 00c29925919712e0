// Counted allocators of the tools library: every block is counted while it
// lives, every request carries a configurable number of extra bytes, and a
// request the heap refuses ends the process (status 0) after the report
// "Speicher nicht aussreichend!", so that no caller ever sees a null block
// for a request of more than 0 bytes.
//
// Blocks are released with Free_And_Null, the only call that lowers the
// live-block count.
#pragma once

#include <cstddef>

void Reset_Live_Block_Count(void);
int Get_Live_Block_Count(void);
// Added to the size of every later request; a negative value counts as 0.
// Returns the value kept.
int Set_Alloc_Extra_Bytes(int bytes);

// The block itself; a null block gives the out-of-memory report and the stop.
void* Require_Memory(void* block);

// Resizes block (null: a new one, counted) to size plus the extra bytes; with
// zero set, all bytes of the result are 0.  A total of 0 returns null and
// leaves block as it was.
void* Realloc_Counted_Memory(void* block, size_t size, int zero);
void* Alloc_Zeroed_Counted_Memory(size_t size);
// One block of n row pointers followed by n rows of m doubles, indexable as
// matrix[i][j]; block (when given) is resized.  n or m below 1 returns null
// and leaves block alone.
double** Alloc_Row_Pointer_Matrix(double** block, int n, int m);
// A counted copy of text (null for a null text).
char* Dup_Counted_String(const char* text);
// Resizes *array to n doubles (null: a new one, counted) and copies n values
// of source into it; n below 1 copies nothing.  Returns *array.
double* Copy_To_Double_Array(int n, double** array, const double* source);

// Releases *block (when not null), lowers the count and sets *block to null.
void Free_And_Null(void** block);
template <typename T>
inline void Free_And_Null(T** block) {
  void* raw = const_cast<void*>(static_cast<const void*>(*block));
  Free_And_Null(&raw);
  *block = static_cast<T*>(raw);
}
