// Dimension chains: points collected in a pointer array, lined up along a
// projected or an axis-parallel dimension line, sorted, dimensioned pair
// by pair, and released.
#include <gtest/gtest.h>

#include <string>

#include "graphic_fixture.h"
#include "itools/oligfx_chain.h"
#include "jovlib/ptrarr.h"

namespace {

class DimensionChains : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Set_OLI_Colour_Mode(0);
    chain = Create_PtrArr(4);
    Begin(-20, -20, 20, 20);
  }
  void TearDown() override {
    // A chain the writers refused still holds the caller's points.
    for (int i = 0; i < Get_PtrArr_Count(chain); ++i)
      std::free(Get_PtrArr_Item(chain, i));
    Free_PtrArr(chain);
    GraphicTest::TearDown();
  }
  void Add(std::initializer_list<std::pair<double, double>> points) {
    for (const auto& p : points) ASSERT_EQ(Add_OLI_Dimension_Point(chain, p.first, p.second), 1);
  }
  // The dimension lines (the first line record of each group).
  std::vector<std::vector<double>> Dimension_Lines() {
    std::vector<std::vector<double>> lines;
    bool first = false;
    for (const std::string& l : Lines_Of(Records())) {
      if (l == " 30") first = true;
      if (first && l.rfind(" 1  ", 0) == 0) {
        lines.push_back(Numbers_Of(l));
        first = false;
      }
    }
    return lines;
  }
  PtrArr* chain = nullptr;
};

TEST_F(DimensionChains, PairsWithoutLengthAlongTheLineAreSkipped) {
  Add({{0, 0}, {2, 5}, {2, 1}});
  // Type 2: x ascending, horizontal at y = 3; h = 0.2, the line reaches h
  // beyond both points.
  EXPECT_EQ(Draw_OLI_Axis_Dimension_Chain(chain, "mm", 2, 3, 0.2, 1, 0), 0.0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2", " "}));
  const auto lines = Dimension_Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (std::vector<double>{-0.2, 3, 2.2, 3}));
  EXPECT_EQ(Get_PtrArr_Count(chain), 0);
}

TEST_F(DimensionChains, AxisTypesChooseTheOrderAndTheLine) {
  struct Case {
    int type;
    std::vector<double> first_line;
  } cases[] = {
      {0, {3.2, 7, 0.8, 7}},    // x descending: 3, 1, 0 at y = 7
      {1, {7, 4.2, 7, 1.8}},    // y descending: 4, 2, 0 at x = 7
      {3, {7, -0.2, 7, 2.2}},   // y ascending
  };
  for (const Case& c : cases) {
    Begin(-20, -20, 20, 20);
    Add({{0, 0}, {3, 4}, {1, 2}});
    Draw_OLI_Axis_Dimension_Chain(chain, nullptr, c.type, 7, 0.2, 1, 0);
    const auto lines = Dimension_Lines();
    ASSERT_EQ(lines.size(), 2u) << c.type;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(lines[0][k], c.first_line[k], 1e-6) << c.type;
  }
}

TEST_F(DimensionChains, ProjectedChainLinesThePointsUpThroughTheReferencePoint) {
  Add({{3, 5}, {1, 2}, {0, 0}});
  // Angle 0 through (0, -1): all at y = -1, sorted by x: 0, 1, 3; in metres.
  // "1.00" needs 4 x 1.68 x 0.2 = 1.344 and is raised above the 1 m pair.
  EXPECT_EQ(Draw_OLI_Projected_Dimension_Chain(chain, "m", 0, -1, 0, 0.2, 1, 0), 2.0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1.00", "2.00"}));
  const auto lines = Dimension_Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<double>{-0.2, -1, 1.2, -1}));
  EXPECT_EQ(Get_PtrArr_Count(chain), 0);
}

TEST_F(DimensionChains, ScaledUnitWithoutFactorDrawsNothingButReleasesThePoints) {
  Add({{0, 0}, {5, 0}});
  EXPECT_EQ(Draw_OLI_Axis_Dimension_Chain(chain, "cm", 2, 0, 0.2, 0, 0), 0.0);
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(Get_PtrArr_Count(chain), 0);
  Add({{0, 0}, {50, 0}});
  Draw_OLI_Axis_Dimension_Chain(chain, "cm", 2, 0, 0.2, 10, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"5"}));
}

TEST_F(DimensionChains, ResultIsTheHighestRaiseLevel) {
  // "mm", h = 1: a text of one character needs 2 units; the pairs 0-1 and
  // 1-2 are too short (levels 2.0 then 3.2 alternating), 2-12 is not.
  Add({{0, 0}, {1, 0}, {2, 0}, {12, 0}});
  EXPECT_EQ(Draw_OLI_Axis_Dimension_Chain(chain, "mm", 2, 0, 1, 1, 0), 3.2);
  Add({{0, 0}, {1, 0}, {11, 0}});
  EXPECT_EQ(Draw_OLI_Projected_Dimension_Chain(chain, "mm", 0, 0, 0, 1, 1, 0), 2.0);
}

TEST_F(DimensionChains, RefusedChainsStayWithTheCaller) {
  EXPECT_EQ(Draw_OLI_Axis_Dimension_Chain(nullptr, "mm", 0, 0, 1, 1, 0), 0.0);
  EXPECT_EQ(Add_OLI_Dimension_Point(nullptr, 1, 1), 0);
  Add({{0, 0}});
  EXPECT_EQ(Draw_OLI_Projected_Dimension_Chain(chain, "mm", 0, 0, 0, 1, 1, 0), 0.0);
  Add({{5, 0}});
  EXPECT_EQ(Draw_OLI_Axis_Dimension_Chain(chain, "mm", 4, 0, 1, 1, 0), 0.0);
  EXPECT_EQ(Get_PtrArr_Count(chain), 2);
  EXPECT_EQ(Records(), "");
}

}  // namespace
