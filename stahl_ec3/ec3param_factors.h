// Partial safety factors gamma_M of a check: either taken from the active
// national annex ("genormt", refilled whenever the annex may have changed)
// or typed by the user; with their file block (version 3) and print lines.
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"

// Annex blocks the factors come from.
enum { SAFETY_FACTORS_FROM_EC3 = 0, SAFETY_FACTORS_FROM_EC9 = 2 };
enum { NAD_SAFETY_FACTOR_COUNT = 9 };  // gM0 to gM3ser

struct SafetyFactorRecord {
  int fromCode;   // 1: the factors follow the active annex
  double gM0;     // cross sections
  double gM1;     // members, instability
  double gM2;     // bolts, welds, plates in bearing; tension fracture
  double gM3;     // slip resistance, category C
  double gM4;     // bearing of injection bolts
  double gM5;     // joints in hollow-section lattice girders
  double gM6ser;  // pins at serviceability
  double gM7;     // preload of high-strength bolts
  double gM3ser;  // slip resistance at serviceability, category B
  double gMser;   // serviceability
  double gMfi;    // fire
  int source;     // SAFETY_FACTORS_FROM_EC3 or _EC9; others have no annex source
};

int Init_Safety_Factor_Record(SafetyFactorRecord* r);
void Copy_Safety_Factor_Record(const SafetyFactorRecord* from, SafetyFactorRecord* to);
// 1 when fromCode and the eleven factors agree (within 0.01).
int Compare_Safety_Factor_Records(const SafetyFactorRecord* a, const SafetyFactorRecord* b);
// The nine factors gM0 ... gM3ser of the annex block of source into values
// (when given); returns that block (NadEC3Block or NadEC9Block), or null.
const void* Get_NAD_Safety_Factors(int source, double values[NAD_SAFETY_FACTOR_COUNT]);
void Reload_Safety_Factors_from_NAD(SafetyFactorRecord* r);
double Get_NAD_gMser(void);
double Get_NAD_gMfi(void);
// File block: 0 success, 1 error.
int Write_Safety_Factor_Record(FILE* file, const SafetyFactorRecord* r);
int Read_Safety_Factor_Record(FILE* file, SafetyFactorRecord* r);
// The lines of the factors the flags select (0: the usual set).
void Print_Safety_Factors(const SafetyFactorRecord* r, OLIFile* pl, int flags);
