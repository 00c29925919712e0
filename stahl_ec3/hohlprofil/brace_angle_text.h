// The angle a brace was typed at beside the angle the proof takes, as
// texts: the data check's line that says the change, and the drawings of
// the joint, which draw every brace at the angle the proof takes and name
// the typed one beside it.
#pragma once

#include <cstddef>

struct JointGeometryRecord;

enum { BRACE_ANGLE_TEXT_SIZE = 32 };  // holds any angle the pair functions write

// given and used (degrees) into a and b with the fewest decimals, one to
// nine, at which the two texts differ (nine where they never do).
void Format_Angle_Pair(double given, double used, char* a, char* b, size_t size);

// 1 when the proof takes brace k (0-based) of the geometry at another angle
// than the one the record holds (Get_Checked_Brace_Angle): the angle taken
// into taken and the one held into typed, as Format_Angle_Pair writes them.
// 0, both texts empty, where the proof takes the angle as it stands.
int Format_Typed_Brace_Angle(const JointGeometryRecord* geometry, int k, char* taken, char* typed, size_t size);
