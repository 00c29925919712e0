// The rule that verifies a K joint as T joints as well: a gap wide against
// the chord, a large eccentricity or braces standing parallel, with the
// reason its line prints, and the verdict a fixed geometry keeps over the
// combinations (a part of the load-case driver, joint_load_case.h).
#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/kept_answers.h"

// A K joint whose gap is wide against the chord (g/b0 > 1.5·(1-β) and
// g > t1+t2; of a plane KT joint either gap beside brace 3, against the
// walls beside it) or whose eccentricity is large (e/h0 > 0.25), or whose
// braces stand parallel (their axes never meet: no eccentricity bounds
// them), is verified as two T joints as well (a KT joint as three), β its
// width ratio.  A ratio that is no number is not taken for small.  The
// reason goes into text; false when none holds or the braces overlap.
static bool Wide_K_Joint_Of(const JointGeometryRecord* g, double beta, char text[K_SPLIT_REASON_SIZE]) {
  if (Is_Overlap_Gap(g->gap)) return false;
  // Braces on a channel chord are verified as K and N gap joints only
  // (those too close to parallel are not determinable before): as T
  // joints no family could take them, and the split would leave the
  // combination not determinable however sound the K joint is.
  if (g->chordKind == MEMBER_CHANNEL) return false;
  if (Are_Braces_Parallel(g)) {
    char braces[K_SPLIT_REASON_SIZE - 40];
    Format_Parallel_Braces(g, braces, sizeof braces);
    std::snprintf(text, K_SPLIT_REASON_SIZE, "%s: Achsen ohne Schnittpunkt", braces);
    return true;
  }
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  const double h0 = Get_Member_Height(&g->chord, 0, g->chordTurned);
  const double t[3] = {Get_Member_Thickness(&g->braces[0].profile, g->plateOrientation),
                       Get_Member_Thickness(&g->braces[1].profile, g->plateOrientation),
                       Get_Member_Thickness(&g->braces[2].profile, g->plateOrientation)};
  // The braces stand apart by the gap between them, those of a plane KT
  // joint by the gaps beside brace 3: a pair whose gap is wide stands as
  // separate joints.
  const bool kt = Has_KT_Side_Gaps(g);
  double gaps[2] = {g->gap, NAN};
  if (kt) Get_KT_Side_Gaps(g, gaps);
  for (int m = 0; m < (kt ? 2 : 1); ++m) {
    const double walls = kt ? t[m] + t[2] : t[0] + t[1];
    // The limits hold as the numbers are; the printed ones show it.  The
    // printed numbers are made only for a joint that is split: most are not.
    const double gap_ratio = b0 > 0.0 ? gaps[m] / b0 : NAN, gap_limit = 1.5 * (1.0 - beta);
    const LimitSide wide = Compare_To_Limit(gap_ratio, gap_limit), clear = Compare_To_Limit(gaps[m], walls);
    if (wide == LIMIT_UNKNOWN || clear == LIMIT_UNKNOWN) {
      std::snprintf(text, K_SPLIT_REASON_SIZE, "%sg/b╬\\0╬r nicht ermittelbar"_cp,
                    kt ? (m ? "Streben 3-2: " : "Streben 1-3: ") : "");
      return true;
    }
    if (wide != LIMIT_ABOVE || clear != LIMIT_ABOVE) continue;
    LimitNumber ratio{gap_ratio, 3, ""}, limit{gap_limit, 3, ""};
    Format_Limit_Numbers(&ratio, &limit, 1);
    std::snprintf(text, K_SPLIT_REASON_SIZE, "%sg/b╬\\0╬r = %s > 1.5%s(1-" OLI_BETA ") = %s"_cp,
                  kt ? (m ? "Streben 3-2: " : "Streben 1-3: ") : "", ratio.text, OLI_Mult_Dot, limit.text);
    return true;
  }
  const double e_ratio = h0 > 0.0 ? g->eccentricity / h0 : NAN;
  if (Compare_To_Limit(e_ratio, 0.25) == LIMIT_UNKNOWN) {
    std::snprintf(text, K_SPLIT_REASON_SIZE, "%s", "e/h╬\\0╬r nicht ermittelbar"_cp);
    return true;
  }
  if (Compare_To_Limit(e_ratio, 0.25) == LIMIT_ABOVE) {
    LimitNumber e{e_ratio, 3, ""}, quarter{0.25, -1, ""};
    Format_Limit_Numbers(&e, &quarter, 1);
    std::snprintf(text, K_SPLIT_REASON_SIZE, "e/h╬\\0╬r = %s > 0.25"_cp, e.text);
    return true;
  }
  return false;
}

bool Wide_K_Joint(const JointRecord* W, char text[K_SPLIT_REASON_SIZE]) {
  return Wide_K_Joint_Of(&W->geometry, W->geometry.beta, text);
}

bool Is_Wide_K_Joint(const JointGeometryRecord* g, double beta) {
  assert(g);
  char text[K_SPLIT_REASON_SIZE];
  return Wide_K_Joint_Of(g, beta, text);
}

bool Is_Split_K_Joint(JointProofRun* run, char* reason) {
  char text[K_SPLIT_REASON_SIZE];
  if (!run->fixedGeometry || !Memos_Answer()) return Wide_K_Joint(&run->work, reason ? reason : text);
  if (run->wideKJoint == 0) {
    run->wideKJoint = Wide_K_Joint(&run->work, reason ? reason : text) ? 2 : 1;
    return run->wideKJoint == 2;
  }
#ifdef HP_DEBUG_CHECKS
  // The debug builds decide a kept verdict anew beside it.
  Start_Fresh_Computation();
  [[maybe_unused]] const bool split = Wide_K_Joint(&run->work, text);
  End_Fresh_Computation();
  assert(split == (run->wideKJoint == 2) && "a kept split of a K joint is not the joint's");
#endif
  if (run->wideKJoint != 2) return false;
  if (reason) Wide_K_Joint(&run->work, reason);
  return true;
}
