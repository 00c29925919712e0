// Pointer arrays (keeps borrowed pointers in growable slot buffers).
#include "jovlib/ptrarr.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "itools/trackmem.h"

enum { PTRARR_GROWTH = 10 };

static int Resize_Slots(PtrArr* a, int n) {
  if (n < 1) {
    Tracked_Free(__FILE__, __LINE__, "null", a->items);
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
    return 1;
  }
  void** slots = static_cast<void**>(
      Tracked_Realloc(__FILE__, __LINE__, "null", a->items, sizeof(void*) * static_cast<size_t>(n)));
  if (!slots) return 0;
  for (int i = a->capacity; i < n; ++i) slots[i] = nullptr;
  a->items = slots;
  a->capacity = n;
  if (a->count > n) a->count = n;
  return 1;
}

// Makes index a valid slot.
static int Ensure_Slot(PtrArr* a, int index) {
  if (index < a->capacity) return 1;
  const int grown = a->capacity + PTRARR_GROWTH;
  return Resize_Slots(a, index + 1 > grown ? index + 1 : grown);
}

int Init_PtrArr(PtrArr* array, int capacity) {
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  return capacity > 0 ? Resize_Slots(array, capacity) : 1;
}

PtrArr* Create_PtrArr(int capacity) {
  PtrArr* a = static_cast<PtrArr*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(PtrArr)));
  if (!a) return nullptr;
  if (!Init_PtrArr(a, capacity)) {
    Tracked_Free(__FILE__, __LINE__, "null", a);
    return nullptr;
  }
  return a;
}

void Free_PtrArr_Items(PtrArr* array) {
  if (!array) return;
  Resize_Slots(array, 0);
}

void Free_PtrArr(PtrArr* array) {
  if (!array) return;
  Free_PtrArr_Items(array);
  Tracked_Free(__FILE__, __LINE__, "null", array);
}

int Set_PtrArr_Capacity(PtrArr* array, int n) { return Resize_Slots(array, n); }

int Get_PtrArr_Count(const PtrArr* array) { return array->count; }

int Get_PtrArr_Capacity(const PtrArr* array) { return array->capacity; }

void* Get_PtrArr_Item(const PtrArr* array, int index) {
  if (index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

void* Set_PtrArr_Item(PtrArr* array, int index, void* item) {
  if (index < 0 || !Ensure_Slot(array, index)) return nullptr;
  void* previous = index < array->count ? array->items[index] : nullptr;
  array->items[index] = item;
  if (index >= array->count) array->count = index + 1;
  return previous;
}

void* Insert_PtrArr_Item(PtrArr* array, int index, void* item) {
  if (index < 0) return nullptr;
  if (index >= array->count) {
    if (!Ensure_Slot(array, index)) return nullptr;
    Set_PtrArr_Item(array, index, item);
    return item;
  }
  if (!Ensure_Slot(array, array->count)) return nullptr;
  std::memmove(array->items + index + 1, array->items + index,
               sizeof(void*) * static_cast<size_t>(array->count - index));
  array->items[index] = item;
  ++array->count;
  return item;
}

void* Remove_PtrArr_Item(PtrArr* array, int index) {
  if (index < 0 || index >= array->count) return nullptr;
  void* removed = array->items[index];
  std::memmove(array->items + index, array->items + index + 1,
               sizeof(void*) * static_cast<size_t>(array->count - index - 1));
  array->items[--array->count] = nullptr;
  return removed;
}

static PtrArrItemCompare sort_compare;  // the user's comparator during a sort

static int Compare_Slots(const void* a, const void* b) {
  const void* x = *static_cast<void* const*>(a);
  const void* y = *static_cast<void* const*>(b);
  if (x && y) return sort_compare(x, y);
  if (x) return -1;
  if (y) return 1;
  return 0;
}

void Sort_PtrArr(PtrArr* array, PtrArrItemCompare compare) {
  if (array->count < 2) return;
  sort_compare = compare;
  std::qsort(array->items, static_cast<size_t>(array->count), sizeof(void*), Compare_Slots);
}

void* Find_PtrArr_Item(const PtrArr* array, const void* key, PtrArrMatch match, int* index) {
  for (int i = 0; i < array->count; ++i) {
    if (match(array->items[i], key)) {
      *index = i;
      return array->items[i];
    }
  }
  *index = array->count;
  return nullptr;
}

void* Find_PtrArr_Item_Va(const PtrArr* array, const void* key, PtrArrAddressCompare compare,
                          int* index) {
  for (int i = 0; i < array->count; ++i) {
    void* copy = array->items[i];
    if (compare(&copy, &key) == 0) {
      *index = i;
      return array->items[i];
    }
  }
  *index = array->count;
  return nullptr;
}

void* Search_PtrArr_Sorted(const PtrArr* array, const void* key, PtrArrAddressCompare compare,
                           int* index) {
  const int n = array->count;
  if (n <= 0) {
    *index = 0;
    return nullptr;
  }
  int c = compare(&array->items[n - 1], &key);
  if (c == 0) {
    *index = n - 1;
    return array->items[n - 1];
  }
  if (c < 0) {
    *index = n;
    return nullptr;
  }
  c = compare(&array->items[0], &key);
  if (c == 0) {
    *index = 0;
    return array->items[0];
  }
  if (c > 0) {
    *index = 0;
    return nullptr;
  }
  int low = 0, high = n;
  while (low < high) {
    const int middle = (low + high) / 2;
    c = compare(&array->items[middle], &key);
    if (c == 0) {
      *index = middle;
      return array->items[middle];
    }
    if (c < 0)
      low = middle + 1;
    else
      high = middle;
  }
  assert(low >= 0 && low <= n);
  *index = low;
  return nullptr;
}
