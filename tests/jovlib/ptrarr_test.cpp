// Pointer arrays: growth, insertion and removal, sorting and searching.
#include <gtest/gtest.h>

#include <cstring>

#include "jovlib/ptrarr.h"

// Sort_PtrArr hands this comparator the items themselves, read as C strings.
static int Compare_Names(const void* a, const void* b) {
  return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

// Both arguments are dereferenced once, so the searches that use it pass the address of a slot and
// the address of the key, not the strings.
static int Compare_Name_Addresses(const void* item_address, const void* key_address) {
  return std::strcmp(*static_cast<char* const*>(item_address),
                     *static_cast<const char* const*>(key_address));
}

// Returns nonzero on a match: a predicate for Find_PtrArr_Item, not an ordering.
static int Same_Name(const void* item, const void* key) {
  return std::strcmp(static_cast<const char*>(item), static_cast<const char*>(key)) == 0;
}

// Separate arrays give each item its own address, so the checks below compare items by pointer.
static char kA[] = "A", kB[] = "B", kC[] = "C", kD[] = "D", kE[] = "E";

TEST(PointerArrays, SettingBeyondTheEndGrows) {
  PtrArr* a = Create_PtrArr(0);
  ASSERT_NE(a, nullptr);
  // Setting index 25 on an empty array makes capacity and count 26, fills slots 0 to 24 with null
  // and returns the old item there, null.
  EXPECT_EQ(Set_PtrArr_Item(a, 25, kA), nullptr);
  EXPECT_EQ(Get_PtrArr_Capacity(a), 26);
  EXPECT_EQ(Get_PtrArr_Count(a), 26);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(Get_PtrArr_Item(a, i), nullptr);
  EXPECT_EQ(Set_PtrArr_Item(a, 25, kB), kA);  // the previous item comes back
  EXPECT_EQ(Set_PtrArr_Item(a, -1, kB), nullptr);
  Free_PtrArr(a);

  PtrArr* b = Create_PtrArr(8);
  Set_PtrArr_Item(b, 5, kA);
  EXPECT_EQ(Get_PtrArr_Capacity(b), 8);
  // Index 8 lies just past capacity 8: capacity grows to 18, while the count becomes 9, one past
  // the highest index set.
  Set_PtrArr_Item(b, 8, kA);
  EXPECT_EQ(Get_PtrArr_Capacity(b), 18);
  EXPECT_EQ(Get_PtrArr_Count(b), 9);
  Free_PtrArr(b);
}

TEST(PointerArrays, InsertAndRemoveMoveTheLaterItems) {
  PtrArr a;
  ASSERT_EQ(Init_PtrArr(&a, 3), 1);
  Set_PtrArr_Item(&a, 0, kA);
  Set_PtrArr_Item(&a, 1, kB);
  Set_PtrArr_Item(&a, 2, kC);
  // Inserting into a full array of 3 grows it to 13 and returns the inserted item.
  EXPECT_EQ(Insert_PtrArr_Item(&a, 0, kD), kD);
  EXPECT_EQ(Get_PtrArr_Capacity(&a), 13);
  EXPECT_EQ(Get_PtrArr_Count(&a), 4);
  const char* expected[] = {kD, kA, kB, kC};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Get_PtrArr_Item(&a, i), expected[i]);

  EXPECT_EQ(Remove_PtrArr_Item(&a, 3), kC);
  EXPECT_EQ(a.items[3], nullptr);  // the vacated slot is cleared
  EXPECT_EQ(Remove_PtrArr_Item(&a, -1), nullptr);
  // After the first removal the count is 3, so index 3 is out of range.
  EXPECT_EQ(Remove_PtrArr_Item(&a, 3), nullptr);
  EXPECT_EQ(Remove_PtrArr_Item(&a, 0), kD);
  EXPECT_EQ(Get_PtrArr_Item(&a, 0), kA);
  EXPECT_EQ(Get_PtrArr_Count(&a), 2);

  // Shrinking the capacity to 1 also cuts the count from 2 to 1.
  EXPECT_EQ(Set_PtrArr_Capacity(&a, 1), 1);
  EXPECT_EQ(Get_PtrArr_Count(&a), 1);
  // Frees only the slot storage of this stack-held array; Free_PtrArr is for arrays from
  // Create_PtrArr.
  Free_PtrArr_Items(&a);
  EXPECT_EQ(a.items, nullptr);
  EXPECT_EQ(a.capacity, 0);
}

TEST(PointerArrays, SortPutsNullItemsLast) {
  PtrArr* a = Create_PtrArr(0);
  Set_PtrArr_Item(a, 0, kB);
  Set_PtrArr_Item(a, 1, nullptr);
  Set_PtrArr_Item(a, 2, kA);
  Sort_PtrArr(a, Compare_Names);
  EXPECT_EQ(Get_PtrArr_Item(a, 0), kA);
  EXPECT_EQ(Get_PtrArr_Item(a, 1), kB);
  EXPECT_EQ(Get_PtrArr_Item(a, 2), nullptr);
  Free_PtrArr(a);
}

TEST(PointerArrays, SortedSearchGivesTheInsertionIndex) {
  PtrArr* a = Create_PtrArr(5);
  char* items[] = {kA, kB, kC, kD, kE};
  for (int i = 0; i < 5; ++i) Set_PtrArr_Item(a, i, items[i]);
  const struct {
    const char* key;
    const void* found;
    int index;
  } cases[] = {
      {"A", kA, 0}, {"C", kC, 2}, {"E", kE, 4}, {"Bx", nullptr, 2},
      {"0", nullptr, 0}, {"F", nullptr, 5}, {"Dx", nullptr, 4},
  };
  for (const auto& c : cases) {
    // The -7 start shows the index is written on hits and misses alike.
    int index = -7;
    EXPECT_EQ(Search_PtrArr_Sorted(a, c.key, Compare_Name_Addresses, &index), c.found) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
  PtrArr* empty = Create_PtrArr(0);
  int index = -7;
  // On an empty array the insertion index is 0.
  EXPECT_EQ(Search_PtrArr_Sorted(empty, "A", Compare_Name_Addresses, &index), nullptr);
  EXPECT_EQ(index, 0);
  Free_PtrArr(empty);
  Free_PtrArr(a);
}

TEST(PointerArrays, LinearSearches) {
  PtrArr* a = Create_PtrArr(0);
  Set_PtrArr_Item(a, 0, kA);
  Set_PtrArr_Item(a, 1, kB);
  int index = -1;
  EXPECT_EQ(Find_PtrArr_Item(a, "B", Same_Name, &index), kB);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Find_PtrArr_Item(a, "Z", Same_Name, &index), nullptr);
  // A miss leaves the index at the count, 2.
  EXPECT_EQ(index, 2);
  // The _Va search takes the address comparator, where 0 means a match.
  EXPECT_EQ(Find_PtrArr_Item_Va(a, "A", Compare_Name_Addresses, &index), kA);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Find_PtrArr_Item_Va(a, "Z", Compare_Name_Addresses, &index), nullptr);
  EXPECT_EQ(index, 2);
  Free_PtrArr(a);
}
