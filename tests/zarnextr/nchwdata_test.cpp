// The check-data record: its arrays in one cleared buffer, negative counts
// taken as none, and the words its source object reserves.
#include <gtest/gtest.h>

#include "zarnextr/nchwdata.h"

namespace {

int source_object = 0;
int asked_id = 0;

void* Source(int id, int* count) {
  asked_id = id;
  *count = 3;
  return &source_object;
}

void* Negative_Source(int, int* count) {
  *count = -4;
  return &source_object;
}

TEST(CheckData, ArraysFollowEachOtherInOneClearedBuffer) {
  // n = -3 counts as 0, m = 2: no pairs, two words, a buffer of 2 words.
  NCHWData* d = New_NCHW_Data(7, -3, 2, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->id, 7);
  EXPECT_EQ(d->pair_count, 0);
  EXPECT_EQ(d->word_count, 2);
  EXPECT_EQ(d->words, d->buffer);
  EXPECT_EQ(d->extra, d->buffer + 2);
  EXPECT_EQ(d->source, nullptr);
  EXPECT_EQ(d->spare, 0);
  EXPECT_EQ(d->words[0], 0);
  EXPECT_EQ(d->words[1], 0);
  Free_NCHW_Data(d);

  // Two pairs, one word and the source's three: 2·2 + 1 + 3 = 8 words.
  d = New_NCHW_Data(11, 2, 1, Source);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(asked_id, 11);
  EXPECT_EQ(d->source, &source_object);
  EXPECT_EQ(d->words, d->buffer + 4);
  EXPECT_EQ(d->extra, d->buffer + 5);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d->buffer[i], 0) << i;
  Free_NCHW_Data(d);

  // A negative count reserves nothing; nothing at all still makes a record.
  d = New_NCHW_Data(1, -1, -1, Negative_Source);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->word_count, 0);
  EXPECT_EQ(d->extra, d->buffer);
  Free_NCHW_Data(d);
  Free_NCHW_Data(nullptr);
}

}  // namespace
