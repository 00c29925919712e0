// Sorting with tolerance, index sorts, unique sorts, point pairs and extremes.
#include "itools/sorting.h"

#include <gtest/gtest.h>

#include <vector>

#include "itools/countmem.h"

TEST(ToleranceComparators, ValuesCloserThanTheToleranceAreEqual) {
  const struct {
    double a, b;
    int asc;
  } cases[] = {
      {1.0, 1.000009, 0},  // |a - b| = 9e-6 < 1e-5
      {1.0, 1.00002, -1},  // 2e-5 apart
      {2.0, 1.0, 1},
      {-1.0, 1.0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compare_Doubles_Asc(&c.a, &c.b), c.asc) << c.a << " " << c.b;
    EXPECT_EQ(Compare_Doubles_Desc(&c.a, &c.b), -c.asc) << c.a << " " << c.b;
  }
}

TEST(DoubleSorts, SortsInPlaceBothWays) {
  double v[] = {1.0, 1.000001, 0.5, 3.0};
  Sort_Doubles(4, v, 1);
  EXPECT_EQ(v[0], 0.5);  // the two values within 1e-5 follow in either order
  EXPECT_NEAR(v[1], 1.0, 1e-5);
  EXPECT_NEAR(v[2], 1.0, 1e-5);
  EXPECT_EQ(v[3], 3.0);
  Sort_Doubles(4, v, 0);
  EXPECT_EQ(v[0], 3.0);
  EXPECT_EQ(v[3], 0.5);
}

TEST(DoubleSorts, UniqueSortCollapsesChainsOfCloseValues) {
  Reset_Live_Block_Count();
  // Sorted predecessors differ by 0.003, 0.003 and 0.993; at 2 decimals the
  // first two round to 0.00 and are dropped, 0.993 rounds to 0.99 and stays.
  double v[] = {1.007, 2.0, 1.001, 1.004};
  EXPECT_EQ(Sort_Doubles_Unique(4, v, 1, 2), 2);
  EXPECT_EQ(v[0], 1.001);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(Get_Live_Block_Count(), 0);  // the work array is released

  double d[] = {5.0, 1.0, 5.0, 3.0};
  EXPECT_EQ(Sort_Doubles_Unique(4, d, 0, 3), 3);
  EXPECT_EQ(d[0], 5.0);
  EXPECT_EQ(d[1], 3.0);
  EXPECT_EQ(d[2], 1.0);
  EXPECT_EQ(Sort_Doubles_Unique(0, d, 1, 3), 0);
}

TEST(IndexSorts, OrderTheIndexNotTheValues) {
  const double v[] = {2, 8, 5};
  int index[3];
  Sort_Index_By_Values(3, v, index, 0);
  EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));
  Sort_Index_Ascending(v, index, 3);
  EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(v[1], 8);

  const int iv[] = {4, -1, 9, 0};
  int iindex[4];
  Sort_Index_By_Int_Values(4, iv, iindex, 1);
  EXPECT_EQ(std::vector<int>(iindex, iindex + 4), (std::vector<int>{1, 3, 0, 2}));
  Sort_Index_By_Int_Values(4, iv, iindex, 0);
  EXPECT_EQ(std::vector<int>(iindex, iindex + 4), (std::vector<int>{2, 0, 3, 1}));
}

TEST(PointPairs, EqualXAreOrderedByAscendingY) {
  Reset_Live_Block_Count();
  double x[] = {2, 1, 2, 1};
  double y[] = {5, 9, 1, 3};
  Sort_Point_Pairs(4, x, 1, y, 1, 3);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 1, 2, 2}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{3, 9, 1, 5}));

  // Descending in x, the groups still run upward in y; 2.0004 and 2 agree at
  // 3 decimals (difference 0.0004 rounds to 0.000) and form one group.
  double dx[] = {1, 2, 3, 2.0004};
  double dy[] = {0, 7, 4, -1};
  Sort_Point_Pairs(4, dx, 0, dy, 1, 3);
  EXPECT_EQ(dx[0], 3);
  EXPECT_EQ(std::vector<double>(dy + 1, dy + 3), (std::vector<double>{-1, 7}));
  EXPECT_EQ(dx[1], 2.0004);
  EXPECT_EQ(dx[3], 1);
  EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST(Extremes, FirstOfEqualExtremesWins) {
  const double v[] = {3, 7, 7, 1};
  EXPECT_EQ(Find_Extreme_Index(4, v, 1), 1);
  EXPECT_EQ(Find_Extreme_Index(4, v, 0), 3);
  EXPECT_EQ(Find_Extreme_Index(1, v, 1), 0);
}

TEST(Swaps, ExchangeTheValues) {
  double a = 1, b = 2;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  float f = 1.5f, g = -3.0f;
  Swap_Floats(&f, &g);
  EXPECT_EQ(f, -3.0f);
  EXPECT_EQ(g, 1.5f);
}
