// The check-data record and its one buffer.
#include "zarnextr/nchwdata.h"

#include <cstring>

#include "itools/trackmem.h"

NCHWData* New_NCHW_Data(int id, int pairs, int words, NCHWSourceCallback source) {
  void* object = nullptr;
  int reserved = 0;
  if (source) {
    object = source(id, &reserved);
    if (reserved < 0) reserved = 0;
  }
  if (pairs < 0) pairs = 0;
  if (words < 0) words = 0;
  const size_t n = 2 * size_t(pairs) + size_t(words) + size_t(reserved);
  NCHWData* d = static_cast<NCHWData*>(Tracked_Malloc(__FILE__, __LINE__, "nchwdata", sizeof *d));
  if (!d) return nullptr;
  // A record of no words still owns a buffer, so that every record frees one.
  d->buffer = static_cast<int32_t*>(
      Tracked_Malloc(__FILE__, __LINE__, "nchwdata", (n > 0 ? n : 1) * sizeof(int32_t)));
  if (!d->buffer) {
    Tracked_Free(__FILE__, __LINE__, "nchwdata", d);
    return nullptr;
  }
  std::memset(d->buffer, 0, (n > 0 ? n : 1) * sizeof(int32_t));
  d->id = id;
  d->pair_count = pairs;
  d->word_count = words;
  d->words = d->buffer + 2 * pairs;
  d->extra = d->words + words;
  d->source = object;
  d->spare = 0;
  return d;
}

void Free_NCHW_Data(NCHWData* data) {
  if (!data) return;
  Tracked_Free(__FILE__, __LINE__, "nchwdata", data->buffer);
  Tracked_Free(__FILE__, __LINE__, "nchwdata", data);
}
