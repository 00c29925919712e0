// Counted allocators: live-block count, extra bytes and the out-of-memory stop.
#include "itools/countmem.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "itools/toolsmsg.h"
#include "itools/trackmem.h"

static int Live_Blocks = 0;
static int Extra_Bytes = 0;

// Reports through a static text only: the heap has just failed, and the
// report must not ask the counted allocators for memory again.
[[noreturn]] static void Stop_Out_Of_Memory(void) {
  Output_Fixed_Message("Speicher nicht aussreichend!");
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(0);
}

// size plus the extra bytes; a sum beyond the address space is a refusal.
static size_t Total_Of(size_t size) {
  const size_t extra = static_cast<size_t>(Extra_Bytes);
  if (size > SIZE_MAX - extra) Stop_Out_Of_Memory();
  return size + extra;
}

// One counted request of total bytes: never null for a total above 0.
static void* Resize_Block(void* block, size_t total, int zero) {
  void* result = nullptr;
  if (total) {
    result = Tracked_Realloc(__FILE__, __LINE__, "null", block, total);
    if (!result) Stop_Out_Of_Memory();
    if (zero) std::memset(result, 0, total);
  }
  if (!block) ++Live_Blocks;
  return result;
}

void Reset_Live_Block_Count(void) { Live_Blocks = 0; }

int Get_Live_Block_Count(void) { return Live_Blocks; }

int Set_Alloc_Extra_Bytes(int bytes) {
  Extra_Bytes = bytes < 0 ? 0 : bytes;
  return Extra_Bytes;
}

void* Require_Memory(void* block) {
  if (!block) Stop_Out_Of_Memory();
  return block;
}

void* Realloc_Counted_Memory(void* block, size_t size, int zero) {
  return Resize_Block(block, Total_Of(size), zero);
}

void* Alloc_Zeroed_Counted_Memory(size_t size) { return Resize_Block(nullptr, Total_Of(size), 1); }

double** Alloc_Row_Pointer_Matrix(double** block, int n, int m) {
  static_assert(sizeof(double*) % alignof(double) == 0, "rows follow the pointers unaligned");
  if (n < 1 || m < 1) return nullptr;
  size_t cells, row_bytes, bytes;
  if (__builtin_mul_overflow(static_cast<size_t>(n), static_cast<size_t>(m), &cells) ||
      __builtin_mul_overflow(cells, sizeof(double), &row_bytes) ||
      __builtin_add_overflow(row_bytes, static_cast<size_t>(n) * sizeof(double*), &bytes))
    Stop_Out_Of_Memory();
  double** matrix = static_cast<double**>(Resize_Block(block, Total_Of(bytes), 0));
  double* rows = reinterpret_cast<double*>(matrix + n);
  for (int i = 0; i < n; ++i) matrix[i] = rows + static_cast<size_t>(i) * m;
  return matrix;
}

char* Dup_Counted_String(const char* text) {
  ++Live_Blocks;
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text);
  if (text && !copy) Stop_Out_Of_Memory();
  return copy;
}

double* Copy_To_Double_Array(int n, double** array, const double* source) {
  const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  if (count > SIZE_MAX / sizeof(double)) Stop_Out_Of_Memory();
  double* values = static_cast<double*>(Resize_Block(*array, Total_Of(count * sizeof(double)), 0));
  if (!values) return *array;  // nothing asked for: the old array stays
  if (count && source) std::memcpy(values, source, count * sizeof(double));
  *array = values;
  return values;
}

void Free_And_Null(void** block) {
  if (!block || !*block) return;
  Tracked_Free(__FILE__, __LINE__, "null", *block);
  --Live_Blocks;
  *block = nullptr;
}
