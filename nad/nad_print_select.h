// Which Eurocode parts the module prints the annex tables of: a part counts
// as used when the module's membership flags over the part's item codes
// add up to more than 0.  The joint proof itself prints the EC3 tables
// directly; these composite print-outs complete the annex library.
#pragma once

#include "jovlib/olipara.h"

// The module's flag of an item code: 1 for every code.
int Module_Membership_Flag(int code);
// The sums of the flags over the item codes of each part.
int NAD_Uses_EC2(void);
int NAD_Uses_EC3(void);
int NAD_Uses_EC5(void);
int NAD_Uses_EC6(void);
int NAD_Uses_EC9(void);
int NAD_Uses_Other_Items(void);

// The EC0 tables when any part is used: their print result, else 0.
int Print_NAD_EC0_If_Used(OLIFile* file);
// The tables of EC2, EC3, EC5, EC6 and EC9, each when its part is used;
// the result of the EC9 print-out, 0 when EC9 is not used.
int Print_NAD_Part_Tables(OLIFile* file);
