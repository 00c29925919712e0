// Annex print selection (the item codes of each Eurocode part).
#include "nad/nad_print_select.h"

#include <initializer_list>

#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec6_page.h"
#include "nad/nad_ec9_page.h"

int Module_Membership_Flag(int code) {
  (void)code;
  return 1;
}

static int Flags_Over(std::initializer_list<int> codes) {
  int sum = 0;
  // Each flag is 1, so the sum is the number of codes listed: 16 for EC2, 4 for EC3 and 2 for EC9.
  for (int code : codes) sum += Module_Membership_Flag(code);
  return sum;
}

int NAD_Uses_EC2(void) { return Flags_Over({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99}); }
int NAD_Uses_EC3(void) { return Flags_Over({211, 212, 213, 214}); }
int NAD_Uses_EC5(void) { return Flags_Over({221, 222, 224, 225}); }
// With no codes the sum is 0, so EC6 counts as unused and Print_NAD_Part_Tables skips its tables.
int NAD_Uses_EC6(void) { return Flags_Over({}); }
int NAD_Uses_EC9(void) { return Flags_Over({261, 262}); }
int NAD_Uses_Other_Items(void) { return Flags_Over({988, 989, 998, 999}); }

int Print_NAD_EC0_If_Used(OLIFile* file) {
  // EC0 is printed when at least one of the five parts is used; the codes of NAD_Uses_Other_Items
  // do not count here.
  if (!NAD_Uses_EC2() && !NAD_Uses_EC3() && !NAD_Uses_EC5() && !NAD_Uses_EC6() && !NAD_Uses_EC9()) return 0;
  return Print_NAD_EC0_Parameters(file);
}

int Print_NAD_Part_Tables(OLIFile* file) {
  if (NAD_Uses_EC2()) Print_NAD_EC2_All(file);
  if (NAD_Uses_EC3()) Print_NAD_EC3_All(file);
  if (NAD_Uses_EC5()) Print_NAD_EC5_Parameters(file);
  if (NAD_Uses_EC6()) Print_NAD_EC6_Parameters(file);
  // Only the EC9 result is returned; the results of the other print-outs are dropped.
  return NAD_Uses_EC9() ? Print_NAD_EC9_Block(file) : 0;
}
