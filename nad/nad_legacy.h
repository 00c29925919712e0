// The old annex collection "NADs-EC2.DEF" of the user data folder, which held
// all user annexes (EC0, EC2, EC3 and EC5 values) in one file, and the old
// annex block "ACTIV_NAD_EC2" of component data files.  A one-time migration
// turns the collection into numbered annex files; the collection is also
// loaded as a list so that an old data file's embedded annex can be matched
// to a named annex.
#pragma once

#include <cstdio>

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

enum { LEGACY_LOAD_FACTORS = 92, LEGACY_NAME_SIZE = 32, LEGACY_NAME_MAX = 25 };

struct LegacyNadRecord {  // heap, linked both ways in load order
  int flagPicture;
  int origin;  // 0 the built-in default record, 1 from the collection, 2 from a data file
  char name[LEGACY_NAME_SIZE];
  NadEC2Block ec2;
  NadEC3Block ec3;
  NadEC5Block ec5;
  // Four groups of seven (gamma sup, gamma inf) pairs, then twelve
  // (psi0, psi1, psi2) triples.
  double loadFactors[LEGACY_LOAD_FACTORS];
  LegacyNadRecord* previous;
  LegacyNadRecord* next;
};

// The one-time migration into the folder NADS of the user data folder (the
// folder is its marker, made only when every file in it is written); a
// user data folder that is not there is made first.  0, or the error
// number (1 no user data folder, 2 a folder cannot be made, 3 it is missing
// after that, 4 the collection could not be written out) after a German
// line on standard error naming the folder and the reason.  Both the
// migration and the old list take at most NAD_REGISTRY_MAX records of the
// collection (the registry takes no more); the migration says so in a
// message line.
int Safeguard_Proper_Version(void);
// Back to the state of a new process (tests): a fault is said again.
void Restart_NAD_Migration(void);

// Builds the old list once; returns the active legacy record.
LegacyNadRecord* Load_Legacy_NAD_EC2_List(void);
// 1 when the component data file holds the old annex block (its annex is then
// the active legacy record), 0 when it does not.
int Read_ACTIV_NAD_EC2(FILE* file);
// The active legacy record's name, or "*** unbekannt ***".
const char* Get_Legacy_NAD_EC2_Name(void);
// Frees the list; the next use loads it anew.
void Reset_Legacy_NAD_EC2_List(void);
