// Section keys: the byte-for-byte comparison of kind, description and buffer
// length with the buffers behind them, copying with a growing buffer, and
// the cache key of the prepared stress model.
#include <cstring>

#include "dwqb_fixture.h"
#include "itools/trackmem.h"

using SectionKey = ThinWalled;

// A zeroed key with the given kind, one description word and buffer bytes.
static DWQBSectionKey Make_Key(int kind, int word, const char* bytes) {
  DWQBSectionKey key;
  std::memset(&key, 0, sizeof key);
  key.kind = kind;
  key.description[54] = word;
  if (bytes) {
    key.buffer = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes));
    key.buffer_length = int(std::strlen(bytes));
    key.buffer_capacity = key.buffer_length;
  }
  return key;
}

TEST_F(SectionKey, KeysCompareByTheirBlockAndThenByTheirBuffers) {
  char abc[] = "abc", abd[] = "abd";
  DWQBSectionKey plain = Make_Key(3, 1, nullptr);
  DWQBSectionKey with_abc = Make_Key(3, 1, abc);
  DWQBSectionKey with_abd = Make_Key(3, 1, abd);
  DWQBSectionKey other_word = Make_Key(3, 2, nullptr);
  DWQBSectionKey no_section = Make_Key(DWQB_KEY_NO_SECTION, 1, nullptr);
  DWQBSectionKey length_only = Make_Key(3, 1, abc);
  length_only.buffer = nullptr;
  DWQBSectionKey length_only_too = length_only;
  DWQBSectionKey empty_abc = Make_Key(3, 1, abc), empty_abd = Make_Key(3, 1, abd);
  empty_abc.buffer_length = empty_abd.buffer_length = 0;  // the bytes behind do not count

  struct Case {
    const DWQBSectionKey* a;
    const DWQBSectionKey* b;
    int result;
  } cases[] = {
      {nullptr, nullptr, 0},
      {nullptr, &plain, -1},
      {&plain, nullptr, 1},
      {&plain, &plain, 0},
      {&with_abc, &with_abd, -1},  // equal blocks, buffers differ in their last byte
      {&with_abd, &with_abc, 1},
      {&empty_abc, &empty_abd, 0},
      {&plain, &other_word, -1},  // 1 < 2 in the last description word
      {&no_section, &plain, 1},
      {&plain, &with_abc, -1},  // the buffer length is part of the block
      {&length_only, &length_only_too, 0},
      {&length_only, &with_abc, -1},
      {&with_abc, &length_only, 1},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Compare_DWQB_Section_Key(cases[i].a, cases[i].b), cases[i].result);
  }
}

TEST_F(SectionKey, ACopyGrowsItsBufferToTheLengthAndThenEqualsItsSource) {
  char text[] = "outline bytes";
  DWQBSectionKey source = Make_Key(12, 77, text);
  DWQBSectionKey copy = Make_Key(0, 0, nullptr);
  ASSERT_EQ(Copy_DWQB_Section_Key(&copy, &source), 1);
  EXPECT_EQ(copy.buffer_capacity, 13);
  ASSERT_NE(copy.buffer, nullptr);
  EXPECT_NE(copy.buffer, source.buffer);
  EXPECT_EQ(Compare_DWQB_Section_Key(&copy, &source), 0);

  char shorter[] = "abc";
  DWQBSectionKey small = Make_Key(12, 77, shorter);
  unsigned char* kept = copy.buffer;
  ASSERT_EQ(Copy_DWQB_Section_Key(&copy, &small), 1);
  EXPECT_EQ(copy.buffer, kept);  // room enough: no new allocation
  EXPECT_EQ(copy.buffer_capacity, 13);
  EXPECT_EQ(Compare_DWQB_Section_Key(&copy, &small), 0);

  DWQBSectionKey plain = Make_Key(5, 0, nullptr);
  ASSERT_EQ(Copy_DWQB_Section_Key(&copy, &plain), 1);
  EXPECT_EQ(copy.kind, 5);
  EXPECT_EQ(copy.buffer_length, 0);
  EXPECT_EQ(Compare_DWQB_Section_Key(&copy, &plain), 0);

  EXPECT_EQ(Copy_DWQB_Section_Key(nullptr, &plain), 0);
  EXPECT_EQ(Copy_DWQB_Section_Key(&copy, nullptr), 0);
  Free_DWQB_Section_Key(&copy);
}

TEST_F(SectionKey, AKeyWithALengthButNoBytesIsNotCopiedAsEqual) {
  char text[] = "xyz";
  DWQBSectionKey source = Make_Key(1, 1, text);
  source.buffer = nullptr;
  DWQBSectionKey copy = Make_Key(0, 0, nullptr);
  EXPECT_EQ(Copy_DWQB_Section_Key(&copy, &source), 0);
  EXPECT_EQ(copy.buffer_length, 0);
  EXPECT_NE(Compare_DWQB_Section_Key(&copy, &source), 0);
}

// A freed key keeps no pointer to the freed bytes: copying into it again
// allocates instead of writing into them (AddressSanitizer checks this).
TEST_F(SectionKey, AFreedKeyCanBeFilledAgain) {
  char text[] = "first";
  DWQBSectionKey source = Make_Key(2, 3, text);
  DWQBSectionKey key = Make_Key(0, 0, nullptr);
  ASSERT_EQ(Copy_DWQB_Section_Key(&key, &source), 1);
  Free_DWQB_Section_Key(&key);
  EXPECT_EQ(key.buffer, nullptr);
  EXPECT_EQ(key.buffer_capacity, 0);
  EXPECT_EQ(key.buffer_length, 0);
  ASSERT_EQ(Copy_DWQB_Section_Key(&key, &source), 1);
  EXPECT_EQ(std::memcmp(key.buffer, "first", 5), 0);
  Free_DWQB_Section_Key(&key);
  Free_DWQB_Section_Key(nullptr);
}

TEST_F(SectionKey, TheCacheKeyStartsInvalidAndIsInvalidatedAgain) {
  EXPECT_EQ(Section_Model_Cache_Key.kind, DWQB_KEY_NO_SECTION);
  Section_Model_Cache_Key.kind = 0;
  Invalidate_Section_Model_Cache();
  EXPECT_EQ(Section_Model_Cache_Key.kind, DWQB_KEY_NO_SECTION);
  DWQBSectionKey request = Make_Key(0, 0, nullptr);
  EXPECT_NE(Compare_DWQB_Section_Key(&Section_Model_Cache_Key, &request), 0);
}
