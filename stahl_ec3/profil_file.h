// The profile block of the component data file: the input fields of a
// profile as versioned text (the writer writes version 10, the reader takes
// every version from 0 on and brings older blocks up to date).  Derived
// values are never stored; the caller computes them after reading.
#pragma once

#include <cstdio>

#include "stahl_ec3/profil.h"

enum { PROFILE_BLOCK_VERSION = 10 };

// 0 written; 1 for a null argument or a failed write (the first failing
// write ends the block).
int Write_Profile(FILE* file, const ProfileRecord* profile);
// 0 read; 1 for a null argument, a field that does not convert or lies
// outside its range, a refused version or a failed material block.  The
// record is initialised first, so that after a failure it holds the
// defaults and what was read before the failure.
int Read_Profile(FILE* file, ProfileRecord* profile);
// Each of the reader's two notices about the section manager is shown once
// per run; this forgets that they were shown, as at the start of a run.
void Reset_Profile_Block_Notices(void);
