// The section values with plastic moduli that the plastic member check
// needs of every profile, kept in the store of a run that meets the same
// profiles again and again: a joint proof checks the same few members in
// every load combination, and the plastic moduli come from the thin-walled
// model's plastic limit states, by far the dearest step of the check.
//
// A kept entry is the profile as it came in, byte for byte, and the
// profile as the computation left it.  Only a profile of exactly the same
// bytes takes the kept values, so that a changed dimension, grade or name
// is always computed afresh; the grade tables and the catalogue, which the
// computation reads besides the profile, stay as they are over the run
// that owns the store.
#include <cassert>
#include <cstring>

#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_check_plastic.h"
#include "stahl_ec3/member_section_store.h"
#include "stahl_ec3/profil_values.h"

// Imported sections own their arrays and a counted reference: a byte copy
// of such a record is no profile of its own.
static bool Keepable(const ProfileRecord* p) {
  return p->source != PROFILE_SOURCE_IMPORTED && !p->imp_nodes && !p->imp_lines && !p->imported_section;
}

#ifdef HP_DEBUG_CHECKS
// The debug builds compute kept section values anew beside them and hold
// the two to each other, byte for byte.
static void Assert_Kept_Values(const KeptSectionValues* kept) {
  ProfileRecord fresh;
  std::memcpy(&fresh, &kept->input, sizeof fresh);
  Start_Fresh_Computation();
  [[maybe_unused]] const int status = Calc_Profile_Section_Values_Moduli(&fresh, nullptr, 0, nullptr, 1);
  End_Fresh_Computation();
  assert(status == kept->status && std::memcmp(&fresh, &kept->output, sizeof fresh) == 0 &&
         "kept section values are not the profile's");
}
#endif

int Calc_Member_Plastic_Section_Values(ProfileRecord* p, MemberSectionStore* store) {
  assert(p);
  const bool keep = store && Keepable(p) && Memos_Answer();
  if (keep) {
    assert(store->count >= 0 && store->count <= KEPT_SECTION_PROFILES);
    for (int k = 0; k < store->count; ++k) {
      // A few dimensions tell most profiles apart before their bytes.
      const KeptSectionValues& kept = store->kept[k];
      const ProfileRecord& in = kept.input;
      if (in.type != p->type || in.h != p->h || in.t_w != p->t_w || in.b_fo != p->b_fo) continue;
      if (std::memcmp(&in, p, sizeof *p) != 0) continue;
#ifdef HP_DEBUG_CHECKS
      Assert_Kept_Values(&kept);
#endif
      std::memcpy(p, &kept.output, sizeof *p);
      return kept.status;
    }
  }
  ProfileRecord input;
  if (keep) std::memcpy(&input, p, sizeof input);
  const int status = Calc_Profile_Section_Values_Moduli(p, nullptr, 0, nullptr, 1);
  if (!keep) return status;
  KeptSectionValues* slot;
  if (store->count < KEPT_SECTION_PROFILES) {
    slot = &store->kept[store->count++];
  } else {
    slot = &store->kept[store->next];
    store->next = (store->next + 1) % KEPT_SECTION_PROFILES;
  }
  std::memcpy(&slot->input, &input, sizeof input);
  std::memcpy(&slot->output, p, sizeof *p);
  slot->status = status;
  return status;
}
