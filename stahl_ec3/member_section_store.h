// What a run of member checks keeps of the profiles it meets again and
// again (a joint proof over its load combinations): their section values
// with the plastic moduli, and the profile the module's section descriptor
// was last built from.  The run owns the store and passes it down, so that
// nothing of it outlives the run; a zeroed store has kept nothing yet, and
// where none is passed every value is computed afresh.
//
// Only for a run in which the grade tables, the catalogue and the imported
// sections stay as they are: the store compares profiles byte for byte,
// not what they name.
#pragma once

#include "stahl_ec3/profil.h"
#include "stahl_ec3/profil_export.h"

enum { KEPT_SECTION_PROFILES = 8 };  // a joint has a chord and three braces

// A profile as it came in, byte for byte, and as the computation of its
// section values left it.
struct KeptSectionValues {
  ProfileRecord input, output;
  int status;  // of the computation
};

struct MemberSectionStore {
  KeptSectionValues kept[KEPT_SECTION_PROFILES];
  int count;
  int next;  // the entry replaced next once the store is full
  SectionDescriptorMemo described;
};
