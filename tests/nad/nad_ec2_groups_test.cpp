// The EC2 rule groups of the running application: from its rule string,
// from the table of application numbers, or all of them.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec2_groups.h"
#include "nadfixture.h"

namespace {

class EC2RuleGroups : public AnnexTest {
 protected:
  // The groups shown, as a string of '0' and '1'.
  static std::string Groups() {
    Select_NAD_EC2_Rule_Groups();
    std::string groups;
    for (int k = 0; k < NAD_EC2_RULE_GROUPS; ++k) groups += Get_NAD_EC2_Rule_Group(k) ? '1' : '0';
    return groups;
  }
  static std::string Only(std::initializer_list<int> groups) {
    std::string s(NAD_EC2_RULE_GROUPS, '0');
    for (int k : groups) s[static_cast<size_t>(k)] = '1';
    return s;
  }
};

TEST_F(EC2RuleGroups, WithoutAnEntryOfTheApplicationEveryGroupIsShown) {
  EXPECT_EQ(Groups(), std::string(NAD_EC2_RULE_GROUPS, '1'));
  EXPECT_EQ(Get_NAD_EC2_Rule_Group(-1), 0);
  EXPECT_EQ(Get_NAD_EC2_Rule_Group(NAD_EC2_RULE_GROUPS), 0);
}

TEST_F(EC2RuleGroups, AnApplicationWithoutRuleStringsTakesTheGroupsOfItsNumber) {
  const struct {
    int number;
    std::string groups;
  } cases[] = {
      {170, Only({0, 2, 30})},  // every number not in the table
      {33, Only({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30})},
      {114, Only({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31})},
      {220, Only({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30})},
  };
  for (const auto& c : cases) Describe_Application(exec, c.number, "#NADS 4\n");
  for (const auto& c : cases) {
    Run_As(c.number);
    EXPECT_EQ(Groups(), c.groups) << c.number;
  }
  // The user's choice to show every rule turns every group on.
  Run_As(170);
  NadShowAllRules = 1;
  EXPECT_EQ(Groups(), std::string(NAD_EC2_RULE_GROUPS, '1'));
}

TEST_F(EC2RuleGroups, ARuleStringWithoutBuildingsOrBridgesShowsOneOfThem) {
  const std::string none(NAD_EC2_RULE_GROUPS, '0');
  std::string bridges_only = none;
  bridges_only[31] = '1';
  const struct {
    int number;
    std::string rules, groups;
  } cases[] = {
      {170, none, Only({30})},
      {115, none, Only({31})},
      {114, none, Only({31})},
      {170, bridges_only, Only({31})},
      {170, "1111", Only({0, 1, 2, 3, 30})},  // positions beyond the string are hidden
  };
  for (const auto& c : cases) {
    Reset_Application_Registry();
    Describe_Application(exec, c.number, "#NADS -1\n0 0 " + c.rules + "\n");
    Run_As(c.number);
    EXPECT_EQ(Groups(), c.groups) << c.number << " " << c.rules;
    // Rule strings leave no room for the choice to show every rule.
    NadShowAllRules = 1;
    EXPECT_EQ(Groups(), c.groups) << c.number << " " << c.rules;
  }
}

}  // namespace
