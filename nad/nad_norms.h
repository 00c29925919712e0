// Designations and literature lines of the standards, by one numbering of
// the standards, so that one wording and one edition date serve every
// print-out.  Both services answer in static storage that their next call
// overwrites.
#pragma once

typedef int NormCode;

enum {
  NORM_DIN1045 = 0,
  NORM_DIN1045_1 = 1,
  NORM_DIN_FB102 = 2,
  NORM_OENORM_B4700 = 3,
  NORM_EC2_1_1 = 4,
  NORM_DIN_FB101 = 5,
  NORM_DIN_FB103 = 6,
  NORM_DIN_FB104 = 7,
  NORM_DIN1055_100 = 8,
  NORM_DIN1053_100 = 9,
  NORM_EC2_1_2 = 10,
  NORM_EC0 = 11,
  NORM_EC3_1_1 = 12,
  NORM_EC3_1_8 = 13,
  NORM_DIN4085 = 14,
  NORM_DIN1054 = 15,
  NORM_DIN18800 = 16,
  NORM_DIN1052_1988 = 17,
  NORM_DIN1052_2008 = 18,
  NORM_EC5_1_1 = 19,
  NORM_EC5_1_2 = 20,
  NORM_EC2_2 = 21,
  NORM_EC6 = 22,
  NORM_EC1 = 23,
  NORM_EC3_1_5 = 24,
  NORM_DIN18800_1 = 25,
  NORM_EC3_1_9 = 26,
  NORM_EC3_6 = 27,
  NORM_EC1_3 = 28,
  NORM_EC9_1_1 = 29,
  NORM_WU_RICHTLINIE = 30,
  NORM_EC3_1_2 = 31,
  NORM_EC1_1_2 = 32,
  NORM_EC3_1_14 = 33,
  NORM_CODE_COUNT = 34,
};

enum { NORM_REFERENCES_MAX = 6 };

// The short title of a standard: the long or (shortForm non-zero) the short
// form, with the edition as month and two-digit year when withEdition is
// non-zero; "" for a code without a designation.
const char* Get_Norm_Designation(NormCode code, int withEdition, int shortForm);
// The literature lines of a standard, with the lines of the German national
// annex while "Deutschland" is active and its file was read: their count,
// lines[0..count-1] set.
int Get_Norm_References(NormCode code, const char* lines[NORM_REFERENCES_MAX]);
