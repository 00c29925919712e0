// The angle a brace was typed at beside the angle the proof takes, as
// texts: the data check's line that says the change, and the drawings of
// the joint, which draw every brace at the angle the proof takes and name
// the typed one beside it.
#pragma once

#include <cstddef>

struct JointGeometryRecord;

enum { BRACE_ANGLE_TEXT_SIZE = 32 };  // holds any angle the pair functions write

// given and used (degrees, or any two numbers) into a and b with the
// fewest decimals, from decimals to nine, at which the two texts differ
// (nine where they never do).
void Format_Angle_Pair(double given, double used, char* a, char* b, size_t size, int decimals = 1);

// The angle brace k (0-based) was typed at: the angle the normalisation
// noted where it stood a brace of a spatial joint at 90°, else the angle
// the brace was given (the record's, or the one the data check noted
// beside the one it took, Get_Given_Brace_Angle).
double Get_Typed_Brace_Angle(const JointGeometryRecord* geometry, int k);
// 1 when the proof takes brace k (0-based) of the geometry at another angle
// than the one typed (Get_Checked_Brace_Angle against
// Get_Typed_Brace_Angle): the angle taken into taken and the one typed into
// typed, as Format_Angle_Pair writes them with at least decimals.  0, both
// texts empty, where the proof takes the angle as typed.
int Format_Typed_Brace_Angle(const JointGeometryRecord* geometry, int k, char* taken, char* typed, size_t size,
                             int decimals = 1);
