// The section values with plastic moduli that the plastic member check
// needs of every profile, kept for the profiles a run of checks meets
// again and again: a joint proof checks the same few members in every
// load combination, and the plastic moduli come from the thin-walled
// model's plastic limit states, by far the dearest step of the check.
//
// A kept entry is the profile as it came in, byte for byte, and the
// profile as the computation left it.  Only a profile of exactly the same
// bytes takes the kept values, so that a changed dimension, grade or name
// is always computed afresh; the grade tables and the catalogue, which the
// computation reads besides the profile, must stay as they are while
// keeping is on: the caller switches it on at the start of such a run and
// off at its end, and every switch empties the store.
#include <cassert>
#include <cstring>

#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_check_plastic.h"
#include "stahl_ec3/profil_export.h"
#include "stahl_ec3/profil_values.h"

enum { KEPT_PROFILES = 8 };  // a joint has a chord and three braces

struct KeptSectionValues {
  ProfileRecord input, output;
  int status;  // of the computation
};

static bool Keeping = false;
static KeptSectionValues Kept[KEPT_PROFILES];
static int Kept_Count = 0;
static int Next_Slot = 0;  // the entry replaced next once the store is full

void Keep_Member_Section_Values(int on) {
  Keeping = on != 0;
  Kept_Count = Next_Slot = 0;
  Keep_Profile_Section_Descriptor(on);
}

// Imported sections own their arrays and a counted reference: a byte copy
// of such a record is no profile of its own.
static bool Keepable(const ProfileRecord* p) {
  return p->source != PROFILE_SOURCE_IMPORTED && !p->imp_nodes && !p->imp_lines && !p->imported_section;
}

int Calc_Member_Plastic_Section_Values(ProfileRecord* p) {
  assert(p);
  const bool keep = Keeping && Keepable(p);
  if (keep) {
    for (int k = 0; k < Kept_Count; ++k) {
      // A few dimensions tell most profiles apart before their bytes.
      const ProfileRecord& in = Kept[k].input;
      if (in.type != p->type || in.h != p->h || in.t_w != p->t_w || in.b_fo != p->b_fo) continue;
      if (std::memcmp(&in, p, sizeof *p) != 0) continue;
      std::memcpy(p, &Kept[k].output, sizeof *p);
      return Kept[k].status;
    }
  }
  ProfileRecord input;
  if (keep) std::memcpy(&input, p, sizeof input);
  const int status = Calc_Profile_Section_Values_Moduli(p, nullptr, 0, nullptr, 1);
  if (!keep) return status;
  KeptSectionValues* slot;
  if (Kept_Count < KEPT_PROFILES) {
    slot = &Kept[Kept_Count++];
  } else {
    slot = &Kept[Next_Slot];
    Next_Slot = (Next_Slot + 1) % KEPT_PROFILES;
  }
  std::memcpy(&slot->input, &input, sizeof input);
  std::memcpy(&slot->output, p, sizeof *p);
  slot->status = status;
  return status;
}
