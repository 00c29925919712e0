// The check-data record: an id with two arrays sized at its creation, pairs
// of 32-bit words and single words, and the words an optional source object
// asks for, all in one buffer that starts cleared.  A check record carries
// it through its data word.
#pragma once

#include <cstdint>

// The creator's callback: the source object for an id, with the number of
// words it reserves (a negative count reserves none).
typedef void* (*NCHWSourceCallback)(int id, int* count);

struct NCHWData {
  int id;
  int pair_count;    // two words each, at the start of the buffer
  int32_t* buffer;   // one allocation for all arrays
  int word_count;
  int32_t* words;    // after the pairs
  int32_t* extra;    // the source object's words, after the single words
  void* source;      // null without a callback
  int spare;
};

// Negative counts count as 0.  Null when an allocation fails.
NCHWData* New_NCHW_Data(int id, int pairs, int words, NCHWSourceCallback source);
void Free_NCHW_Data(NCHWData* data);
