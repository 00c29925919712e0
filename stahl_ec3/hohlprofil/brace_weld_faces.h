// The faces of a brace's weld: on which part of the brace's footprint each
// line of its weld group lies (toe, heel, sides; a tube's one line round
// all of them) and the angle at which the brace wall and the face it stands
// on meet there, the opening angle of a fillet weld in that corner.  The
// weld check, the throat the rotation capacity asks for and the notes on
// EN 1993-1-8 4.3.2.1 all take the faces from here.
//
// The convention: the toe is the end of the brace's depth on the side of
// the other brace of a K joint, where the brace wall and the chord meet at
// 180° − θ (the overlapped brace's hidden toe); the heel the other end, at
// the acute θ.  The overlapping brace of an overlap joint ends on the
// overlapped brace: its toe wall stands on that brace's wall, and as the
// two lean towards each other the walls meet at 180° − θi − θj (90° and
// 60°: 30°).  A weld group's line 1 (a transverse plate's line 2) lies at
// the toe.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

enum BraceWeldPlace {
  WELD_PLACE_HEEL,        // outer face at the heel: θ
  WELD_PLACE_TOE,         // outer face at the toe: 180° − θ
  WELD_PLACE_TOE_INNER,   // an I section's flange at the toe, its inner faces: 180° less the toe's
  WELD_PLACE_HEEL_INNER,  // the flange at the heel, its inner faces: 180° − θ
  WELD_PLACE_SIDE,        // faces along the depth: 90°, on a tube chord 90° + arcsin(b/d0)
  WELD_PLACE_SADDLE,      // a tube's two points across the chord: the same
  WELD_PLACE_WIDEST,      // a tube's widest point between toe and saddles on a tube chord's face
  WELD_PLACE_TOE_ON_BRACE,  // the overlapping brace's toe on the overlapped brace: 180° − θi − θj
};

struct BraceWeldFace {
  int place;        // BraceWeldPlace
  double angle;     // degrees, between the brace wall and the face it stands on
  unsigned lines;   // bit code − 1 for each line code of the weld group lying on it
  int welded;       // 0: the overlapped brace's hidden toe left unwelded
};

enum { BRACE_WELD_FACES = 8 };

// The faces of brace k's weld, heel first, then toe, the inner faces, the
// sides or saddles: a tube's one line lies on its heel, toe and saddles
// (and with widest, on a tube chord, on the widest point of its footprint
// on the chord where that is wider than its toe on the chord and the
// saddles: only the notes and the throat line read it, never the smallest
// angle a line is checked at); a box, a plate and an I section each line
// on one face.  Of an overlapping tube the widest point is that of the
// part of its footprint on the chord: next to its toe the footprint
// stands on the overlapped brace, whose face the toe's angle speaks for,
// and where that covers the footprint's widest point, the widest on the
// chord lies where the footprint leaves the overlapped brace.  Returns the
// count; 0 for a profile without weld lines or a brace out of range.
int Get_Brace_Weld_Faces(const JointGeometryRecord* g, int k, BraceWeldFace faces[BRACE_WELD_FACES], bool widest);

// The brace whose wall brace k's toe stands on: the overlapped brace (0 or
// 1) for the overlapping brace of a K or N joint with an overlap, else -1
// (the toe stands on the chord).
int Get_Brace_Toe_Support(const JointGeometryRecord* g, int k);

// The angle at which brace k's toe wall meets the face it stands on: the
// chord's 180° − θ, the overlapped brace's 180° − θi − θj (θ each brace's
// acute angle to the chord).
double Get_Brace_Toe_Angle(const JointGeometryRecord* g, int k);

// The smallest angle of the faces that line code lies on, 0 for none: the
// angle its fillet weld is checked at, which gives condition 1 of the
// directional method its largest factor (2 + cos φ)^½.
double Get_Brace_Weld_Line_Angle(const BraceWeldFace* faces, int count, int code);

// Where a face lies, as the notes and lines say it: "an der Ferse", ...
const char* Get_Brace_Weld_Place_Text(int place);
