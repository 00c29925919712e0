// The growable user tables of the grade catalogues (steel grades, aluminium
// alloys): rows kept by value, found by their stored id, grown by ten rows.
#pragma once

#include <cstddef>

#include "itools/trackmem.h"

template <typename Row>
struct UserRowTable {
  Row* rows;
  int count;
  int capacity;
};

// The first row whose id is key, with its position; null when none.
template <typename Row>
Row* Find_User_Row(UserRowTable<Row>* table, int key, int* position) {
  for (int i = 0; i < table->count; ++i) {
    if (table->rows[i].id == key) {
      if (position) *position = i;
      return &table->rows[i];
    }
  }
  return nullptr;
}

// A new row at the end (contents undefined); null, with the table as it was,
// when a full table cannot grow.  Earlier row pointers may move.
template <typename Row>
Row* Append_User_Row(UserRowTable<Row>* table) {
  if (table->count == table->capacity) {
    const int capacity = table->count + 10;
    void* rows = Tracked_Realloc(__FILE__, __LINE__, "null", table->rows,
                                 sizeof(Row) * static_cast<size_t>(capacity));
    if (!rows) return nullptr;
    table->rows = static_cast<Row*>(rows);
    table->capacity = capacity;
  }
  return &table->rows[table->count++];
}

// Drops the row at position; the later rows move one place forward.
template <typename Row>
void Remove_User_Row(UserRowTable<Row>* table, int position) {
  for (int i = position + 1; i < table->count; ++i) table->rows[i - 1] = table->rows[i];
  --table->count;
}
