// Counted allocators: counting, extra bytes, matrices and the out-of-memory stop.
#include "itools/countmem.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstring>

#include "itools/toolsmsg.h"

// A refused request must reach the allocator's own stop; without this the
// sanitizer would end the program itself on a request it cannot serve.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

class CountedAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Live_Block_Count();
    Set_Alloc_Extra_Bytes(0);
  }
  void TearDown() override { Set_Alloc_Extra_Bytes(0); }
};

TEST_F(CountedAllocation, ExtraBytesAreAddedAndZeroed) {
  EXPECT_EQ(Set_Alloc_Extra_Bytes(16), 16);
  unsigned char* block = static_cast<unsigned char*>(Realloc_Counted_Memory(nullptr, 100, 1));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  // 100 asked + 16 extra = 116 bytes, all of them zero (reading byte 115
  // of a 100-byte block would stop the sanitized run).
  EXPECT_GE(malloc_usable_size(block), 116u);
  for (int i = 0; i < 116; ++i) ASSERT_EQ(block[i], 0) << i;
  Free_And_Null(&block);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, NegativeExtraBytesAreStoredAsZero) {
  EXPECT_EQ(Set_Alloc_Extra_Bytes(-5), 0);
  // With no extra bytes a request of 0 is a total of 0: nothing is allocated.
  char old[4] = "abc";
  EXPECT_EQ(Realloc_Counted_Memory(old, 0, 1), nullptr);
  EXPECT_STREQ(old, "abc");
}

TEST_F(CountedAllocation, ResizingKeepsTheCountAndTheContents) {
  char* block = static_cast<char*>(Realloc_Counted_Memory(nullptr, 8, 0));
  std::memcpy(block, "Gurt", 5);
  block = static_cast<char*>(Realloc_Counted_Memory(block, 4000, 0));
  EXPECT_STREQ(block, "Gurt");
  EXPECT_EQ(Get_Live_Block_Count(), 1);  // a resize is not a new block
  Free_And_Null(&block);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, FreeingANullPointerChangesNothing) {
  double* nothing = nullptr;
  Free_And_Null(&nothing);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
  EXPECT_EQ(nothing, nullptr);
}

TEST_F(CountedAllocation, RowPointerMatrixRowsFollowThePointers) {
  double** matrix = Alloc_Row_Pointer_Matrix(nullptr, 3, 2);
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  // 3 pointers of 8 bytes, then rows of 2 doubles (16 bytes) each.
  const char* base = reinterpret_cast<const char*>(matrix);
  EXPECT_EQ(reinterpret_cast<const char*>(matrix[0]), base + 24);
  EXPECT_EQ(reinterpret_cast<const char*>(matrix[1]), base + 24 + 16);
  EXPECT_EQ(reinterpret_cast<const char*>(matrix[2]), base + 24 + 32);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) matrix[i][j] = 10 * i + j;
  EXPECT_EQ(matrix[2][1], 21);

  // Grown to 5 x 4 the pointers are laid out again inside the new block.
  matrix = Alloc_Row_Pointer_Matrix(matrix, 5, 4);
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  base = reinterpret_cast<const char*>(matrix);
  EXPECT_EQ(reinterpret_cast<const char*>(matrix[4]), base + 5 * 8 + 4 * 4 * 8);
  matrix[4][3] = 1;  // the last cell lies inside the block

  EXPECT_EQ(Alloc_Row_Pointer_Matrix(matrix, 0, 4), nullptr);
  EXPECT_EQ(Alloc_Row_Pointer_Matrix(matrix, 5, 0), nullptr);
  EXPECT_EQ(reinterpret_cast<const char*>(matrix[4]), base + 5 * 8 + 4 * 4 * 8);  // untouched
  Free_And_Null(&matrix);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, DoubleArrayCopies) {
  const double values[3] = {1.5, -2.0, 7.25};
  double* array = nullptr;
  Copy_To_Double_Array(3, &array, values);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  EXPECT_EQ(array[0], 1.5);
  EXPECT_EQ(array[2], 7.25);
  const double more[5] = {1, 2, 3, 4, 5};
  Copy_To_Double_Array(5, &array, more);
  EXPECT_EQ(array[4], 5);
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  Free_And_Null(&array);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, StringCopiesAreCounted) {
  char* copy = Dup_Counted_String("Knotenblech");
  EXPECT_STREQ(copy, "Knotenblech");
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  Free_And_Null(&copy);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, ZeroedBlocks) {
  Set_Alloc_Extra_Bytes(3);
  unsigned char* block = static_cast<unsigned char*>(Alloc_Zeroed_Counted_Memory(5));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0);  // 5 + 3 extra
  EXPECT_EQ(Get_Live_Block_Count(), 1);
  Free_And_Null(&block);
}

TEST_F(CountedAllocation, ARefusedRequestStopsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Realloc_Counted_Memory(nullptr, SIZE_MAX / 2, 0), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");
  EXPECT_EXIT(Require_Memory(nullptr), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");
  // 16 extra bytes on a request near the top of the address space would wrap
  // round to a tiny block; it is refused instead.
  Set_Alloc_Extra_Bytes(16);
  EXPECT_EXIT(Realloc_Counted_Memory(nullptr, SIZE_MAX - 4, 0), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");
  EXPECT_EXIT(Alloc_Row_Pointer_Matrix(nullptr, 1 << 30, 1 << 30), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");

  // While messages are collected the report still reaches the screen: a
  // collected line would end with the process unseen.
  const int channel = Open_Message_Channel();
  Set_Message_Mode(2);
  EXPECT_EXIT(Realloc_Counted_Memory(nullptr, SIZE_MAX / 2, 0), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");
  Set_Message_Mode(0);
  Close_Message_Channel(channel);
}
