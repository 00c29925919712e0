// The sign-convention sketch of a plane T, Y or X joint beside its forces
// in the proof: drawn from the joint, with brace 1 at the angle the proof
// computes with.
#pragma once

#include "jovlib/olipara.h"

struct JointGeometryRecord;

// True for the joints whose sketch is drawn here (plane T, Y and X
// joints); the other joint types show the symbol drawing of their type.
bool Has_Drawn_Load_Sign_Sketch(const JointGeometryRecord* g);

// Writes the sketch as a graphic block of width x height cm (3.5 x 2.5, an
// X joint 3.5 x 3.0, as the symbol drawings): the chord with its end
// forces N0l and N0r, brace 1 with its force N1 at the angle θ to the
// chord that the proof computes with (Get_Checked_Brace_Angle: 15° to
// 90°), leaning to the left for θ below 90° as in the joint drawing; an X
// joint has brace 1 on both faces, point-symmetric, each labelled N1.  An
// angle that the data check refuses (outside 0° to 180°) is drawn at 90°.
// Nothing without a file or for a joint that Has_Drawn_Load_Sign_Sketch
// refuses.
void Write_Load_Sign_Sketch(OLIFile* f, const JointGeometryRecord* g);
