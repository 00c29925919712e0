// Interpolation in tables with unsorted x values.
#include "itools/unsortedtable.h"

#include <gtest/gtest.h>

#include "itools/countmem.h"

TEST(UnsortedTable, InterpolatesAndExtrapolates) {
  Reset_Live_Block_Count();
  const double x[] = {3, 1, 2}, y[] = {30, 10, 20};
  // Between (2,20) and (3,30): 20 + (30-20)/(3-2) * (2.5-2) = 25.
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 2.5), 25);
  // Below the smallest x the first two points: 10 + 10/1 * (0-1) = 0.
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 0), 0);
  // Beyond the largest x the last two: 20 + 10/1 * (4-2) = 40.
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 4), 40);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 1), 10);
  EXPECT_EQ(Get_Live_Block_Count(), 0);  // the index array is released
}

TEST(UnsortedTable, DegenerateTables) {
  const double x[] = {1, 1, 5}, y[] = {10, 20, 0};
  EXPECT_EQ(Interpolate_Unsorted_Table(0, x, y, 1), 0);
  EXPECT_EQ(Interpolate_Unsorted_Table(1, x, y, 7), 10);
  // Two points at x = 1 with different y: no value.
  EXPECT_EQ(Interpolate_Unsorted_Table(2, x, y, 1), 1e100);
  const double nx[] = {-1, -1}, ny[] = {3, 4};
  EXPECT_EQ(Interpolate_Unsorted_Table(2, nx, ny, -1), -1e100);
  const double same[] = {2, 2};
  EXPECT_EQ(Interpolate_Unsorted_Table(2, nx, same, -1), 2);
  // Equal x keep their table order: at 3 the interval is (1,20)..(5,0):
  // 20 + (0-20)/(5-1) * (3-1) = 10.
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, 3), 10);
}
