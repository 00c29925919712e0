// The input items of a member's profile on a page: the choice between a
// rolled section of the section manager and a parametric steel profile, the
// profile types the member allows, the dimension rows of each type, how the
// profile is made (rolled radii or welds) and its steel grade.  The page is
// built anew after every event; each block keeps its state (the library
// reference and the manager button) in the instance of its position.
#pragma once

#include "stahl_ec3/profil.h"

enum {
  PROFILE_INPUT_INSTANCES = 10,  // profile blocks on one page
  PROFILE_INPUT_CHOICES = 16,    // types 0 to 15 are offered in the list
  PROFILE_INPUT_ALLOWED_MAX = 18,
};

// Set when the message about a type that does not fit was shown; it keeps
// the library message from coming back on every rebuild.  The page may
// clear it.
extern int Profile_Type_Message_Shown;

// Adds the block of the profile to the view area from *y on and leaves *y
// below it.  allowed_types: a list ended by a negative value (at most 18
// entries read; 0 allows every type; null allows none).  Bit 0 of the
// material flags adds the steel grade fields (bits 1 and 2 select their
// extra values).  unequal_flanges offers the bottom flange and weld apart;
// name_length_limit (1 to 39) limits the name field, 26 also moves the
// manager block; layout_mode 1 puts the manager block beside the source
// options.  The text is shown above the message about a type that does not
// fit.  The member index is not used.  Beyond the tenth block since the
// last counter reset nothing is added and *y stays.
void Add_Profile_Input_Items(ProfileRecord* profile, int area, int x, int* y, int line_step,
                             int small_step, int material_layout, int enabled,
                             const int* allowed_types, int material_flags, int member_index,
                             int unequal_flanges, int name_length_limit, int layout_mode,
                             const char* message);
// The page sets 0 before it builds its blocks (a new build).
void Reset_Profile_Input_Counter(int value);
// A block shows its profile as the record holds it and changes only what
// the user changes: its type, name and dimensions stay, also where the
// member does not allow the type or the catalogue knows the name with
// other dimensions (the data check then says so).  The profile adapts to
// its member (a type the member allows, with a message for another one;
// the catalogue's dimensions of a library name; no library name for its
// dimensions) when the block showed the record at an earlier build with
// other allowed types or another source, or shows it for the first time
// on a page built before (a member that appears).  A field that shows one
// value for two (the plate thickness of a channel or an RHS, the flange of
// an I-like profile) carries a value typed into it to the other one.
// Profile_Input_Adapts answers for the block the counter stands at, so
// that its page can bring the member's last library profile first.
int Profile_Input_Adapts(const ProfileRecord* profile, const int* allowed_types);
// Forgets what the blocks showed: the next build shows every profile as
// its record holds it (after a joint was read or imported).
void Forget_Profile_Input_Blocks(void);
// Stands beside the profile items of the joint form; does nothing.
void Profile_Input_Noop(void);
// The message box about a profile type that the member does not allow:
// the text (when not empty), whether the type is missing in the library
// (library_mode) or cannot be computed, and the types allowed.
void Show_Profile_Type_Not_Available(int count, const int* allowed_types, int library_mode,
                                     const char* text);
// Test fixtures: every instance as at program start.
void Restart_Profile_Input_Items(void);
