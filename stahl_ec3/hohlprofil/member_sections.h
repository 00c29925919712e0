// Cross sections of the joint members ("Querschnittsnachweise"): for one
// load combination the chord at both ends (and in the gap section I-I of a
// spatial K joint with a gap) and every brace, verified with the member
// cross-section checks of the profile library, elastically or plastically
// as the joint's section method asks; the utilisations go into the
// combination's result row.  The governing chord end takes the
// eccentricity moment its joint adds to it.  A channel chord is bent about
// the axis parallel to its web, the one its joint bends it about, and is
// checked elastically under either method.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Answers of Check_Joint_Member_Sections.
enum {
  SECTIONS_CHECKED = 0,          // every check ran (or none was needed)
  SECTIONS_NOT_VERIFIED = 1,     // a section could not be verified
  SECTIONS_CHOOSE_PROFILE = 2,   // a profile the checks cannot take: choose it again
  SECTIONS_BEYOND_METHOD = 3,    // a class beyond what the chosen method covers, said by its check
};

// Runs on the proof's working joint, whose library boxes turned by 90° stand
// already on their other side, at its print control's result mode, printing
// into file (none: nothing printed) under a heading of level headingLevel.  Each section that could not be
// verified stores -1 as its utilisation, which then also marks the chord's
// and the total utilisation.  Answers the code of the last section that
// failed, SECTIONS_CHECKED when none did or the combination is not in the
// result rows.
int Check_Joint_Member_Sections(const JointRecord* work, int loadCase, OLIFile* file, int headingLevel);

// The members' profiles with their plastic section values, computed at the
// first combination that checks a member plastically and taken by every
// later one: the members stay as they are over a proof.  Zeroed at the
// start of a proof.
struct MemberSectionValues {
  bool computed[1 + JOINT_BRACES];     // chord, then the braces
  ProfileRecord input[1 + JOINT_BRACES];   // the member's profile as it was
  ProfileRecord values[1 + JOINT_BRACES];  // and with its section values
};

// The same check, keeping the members' plastic section values in kept.
int Check_Joint_Member_Sections_Kept(const JointRecord* work, int loadCase, OLIFile* file,
                                     int headingLevel, MemberSectionValues* kept);
