// EC2 rule groups (keeps the groups of the running application).
#include "nad/nad_ec2_groups.h"

#include <initializer_list>

#include "nad/nad_appreg.h"

enum { EC2_PART = 2 };

// One flag per rule group, 1 for shown and 0 for hidden, written by Select_NAD_EC2_Rule_Groups and
// read by Get_NAD_EC2_Rule_Group. As a static array it starts all zero, so before the first
// selection every group reads as hidden.
static int Groups[NAD_EC2_RULE_GROUPS];

// Only sets flags and never clears any, so the caller zeroes the array first. Each index is used
// as given and must lie in 0 to NAD_EC2_RULE_GROUPS - 1.
static void Groups_On(std::initializer_list<int> groups) {
  for (int k : groups) Groups[k] = 1;
}

// The groups of an application whose description gives no rule strings.
static void Groups_Of_Application(int number) {
  // No list here contains group 32 (NAD_EC2_IMPERFECTIONS), so on this path that group is shown
  // only through NadShowAllRules. Any number not listed falls to the default, which shows groups
  // 0, 2 and 30.
  switch (number) {
    case 32:
      Groups_On({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30});
      break;
    case 33:
    case 84:
      Groups_On({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30});
      break;
    case 50:
    case 54:
      Groups_On({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31});
      break;
    case 56:
      Groups_On({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30});
      break;
    case 58:
      Groups_On({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30});
      break;
    case 94:
      Groups_On({0, 1, 2, 3, 4, 8, 18, 25, 26, 30});
      break;
    case 103:
      Groups_On({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30});
      break;
    case 104:
      Groups_On({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30});
      break;
    case 105:
      Groups_On({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30});
      break;
    case 114:
      Groups_On({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31});
      break;
    case 115:
      Groups_On({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
      break;
    case 121:
      Groups_On({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30});
      break;
    case 220:
      Groups_On({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30});
      break;
    case 242:
      Groups_On({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30});
      break;
    default:
      Groups_On({0, 2, 30});
      break;
  }
}

void Select_NAD_EC2_Rule_Groups(void) {
  // Runs before the rule-string and application queries below.
  Scan_Application_Registry();
  // Clearing first means no flag from an earlier selection survives into either branch.
  for (int& g : Groups) g = 0;
  if (Has_NAD_Rule_Strings()) {
    // Each of the 33 positions is read from part EC2_PART of the rule strings and stored as
    // exactly 0 or 1.
    for (int k = 0; k < NAD_EC2_RULE_GROUPS; ++k) Groups[k] = Is_NAD_Rule_Visible(EC2_PART, k) ? 1 : 0;
    // A page without buildings and bridges would show nothing of either.
    if (!Groups[NAD_EC2_BUILDINGS] && !Groups[NAD_EC2_BRIDGES]) {
      // Example: application 114 with groups 30 and 31 both off gets group 31 on; application 56
      // in the same state gets group 30 on.
      const int number = Find_Current_Application();
      Groups[number == 114 || number == 115 ? NAD_EC2_BRIDGES : NAD_EC2_BUILDINGS] = 1;
    }
    // Returning here skips both the table and the NadShowAllRules override, so that switch has no
    // effect when rule strings exist.
    return;
  }
  Groups_Of_Application(Find_Current_Application());
  // Only the value 1 turns every group on, group 32 included.
  if (NadShowAllRules == 1)
    for (int& g : Groups) g = 1;
}

// Example: k = -1 or k = 33 gives 0 without reading the array.
int Get_NAD_EC2_Rule_Group(int k) { return k >= 0 && k < NAD_EC2_RULE_GROUPS ? Groups[k] : 0; }
