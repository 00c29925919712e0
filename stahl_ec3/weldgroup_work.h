// Working state of one weld group check, shared by the files that build
// its lines, compute it and print it.  Lives on the stack of
// Check_Weld_Group; nothing of it outlasts the call.
#pragma once

#include "stahl_ec3/weldgroup.h"

enum {
  GROUP_CODES = 13,   // position codes 1..12 index the lines
  GROUP_POINTS = 4,   // straight lines use points 0 and 1, the circle 0..3
  GROUP_PARTS = 4,
  GROUP_PART_CODES = 6,
};

enum { SHEAR_NONE = 0, SHEAR_Y = 1, SHEAR_Z = 2 };

// One face of the profile that may carry a weld line, and the line on it.
struct GroupLine {
  // The face (set for every code the profile type has).
  int face;              // the type has this face
  double startY, startZ;  // (y', z) where the face's straight part starts
  double dirY, dirZ;     // unit direction along the face
  double faceLength;     // its straight length: the line's length all round
  double tp;             // thickness of the profile part under the line
  int shearClass;        // SHEAR_*
  int part;              // index into the parts
  int tip;               // an end face of a flange or leg
  int anchored;          // a shorter line starts at the face's start, else it is centred
  // The line.
  int slot;              // the slot holding the code, -1: none
  int exists;
  int dropped;           // removed by its effective length: listed with a = l = 0
  double a, l;
  int pointCount;
  double y[GROUP_POINTS], z[GROUP_POINTS];
  double yc, zc;         // centre
  int vertical;          // runs along z
  double sigma[GROUP_POINTS], tauA[GROUP_POINTS], tauB[GROUP_POINTS];
  double tauT[GROUP_POINTS];  // the share of torsion in tauA
  int contact[GROUP_POINTS];  // the compressive stress was reduced by contact
  int partner;           // code reported in its place by the symmetric shortcut, 0 none
  double Nw, Myw, Mzw;   // force distribution
};

// The faces welded with one throat and checked once for their constructive
// limits when the member end is welded all round.
struct GroupPart {
  int headingCode;       // 0: the circle, without a heading
  int throatSlot;
  double t;              // thickness for the constructive limits
  int codeCount;
  int codes[GROUP_PART_CODES];
};

struct GroupWork {
  WeldGroupRecord* g;
  const ProfileRecord* p;
  OLIFile* f;            // null: nothing is printed
  EC3AdviceRecord* advicePending;  // where the EC 3 advice goes, never null
  int level, limits, graphic, intermediate;
  const char* word;      // "Naht" or "Linie"
  const char* words;     // "Nähte" or "Linien"
  int lineMode;
  int circle;
  int iLike;
  int hollow;            // constructive limits of hollow sections
  int symmetric;         // the symmetric shortcut of I-like profiles is taken
  double r1, r3;
  double radius;         // the circle's
  int maxCode;
  GroupLine line[GROUP_CODES];
  int partCount;
  GroupPart parts[GROUP_PARTS];
  int orderCount;        // faces in the type's own order, for lines not all round
  int order[8];
  double N, My, Mz, Vy, Vz, Mx;  // about the centroid of the lines once it is known
  double offsetMy, offsetMz;     // the moments of N off that centroid, in My and Mz
  double sumA, Awy, Awz, sumL;
  double yc, zc;         // centroid of the line section, (y', z)
  double Iy, Iz, Iyz, D, Wt;
  double tauT;
  int torsionTaken;
  double sigmaMax, sigmaMin, tauYMax, tauZMax;
  int govCode, govPoint;
};

// Faces, parts and order of the profile's type.
void Describe_Group_Faces(GroupWork* w);
// Throats and lengths, constructive limits and effective lengths, and the
// points of every line; 1 when a constructive limit is violated.
int Build_Group_Lines(GroupWork* w);

// Print-out (weldgroup_print.cpp); each does nothing without a print list.
// The line heading of a constructive-limit block: returns the prefix its
// checks put in front of their lines.
const char* Begin_Group_Limit_Block(GroupWork* w, int code, char* prefix, int size);
void End_Group_Limit_Block(GroupWork* w, int code);
void Print_Group_Limits_Heading(GroupWork* w);
void Print_Group_Figure_or_List(GroupWork* w);
void Print_Group_Forces(GroupWork* w);
void Print_Group_Section_Values(GroupWork* w);
void Print_Group_Forces_Not_Taken(GroupWork* w);
void Print_Group_Distribution(GroupWork* w, int forcesTaken);
void Print_Group_Shear_Not_Taken(GroupWork* w, int vz);
void Print_Group_End_Points(GroupWork* w);
void Print_Group_Stresses(GroupWork* w);
void Print_Group_Extremes(GroupWork* w);
void Print_Group_Checks_Heading(GroupWork* w);
// Before a point's weld check (level 2 and more) and after it.
void Print_Group_Point_Head(GroupWork* w, int code, int point, double theta, double sigmaPerp, double tauPerp,
                            double tauPar);
void Print_Group_Point_Tail(GroupWork* w);
// Level 1: the point's line with its verdict.
void Print_Group_Point_Line(GroupWork* w, int code, int point, double U);
void Print_Group_Result(GroupWork* w);
void Print_Group_End(GroupWork* w);

// Helpers of both sides.
// Whether the point is printed: the symmetric shortcut reports a mirrored
// line by its partner and a horizontal line by its point 0.
bool Group_Point_Reported(const GroupWork* w, int code, int point);
// Whether any stress acts at the point (points without are neither listed
// nor verified).
bool Group_Point_Stressed(const GroupLine* l, int point);
// Whether the line is drawn and listed: every line but the partner-less
// end points of the symmetric shortcut.
bool Group_Point_Listed(const GroupWork* w, int code, int point);
// The opening angle of the line's welded faces, degrees (0: parts
// butt-joined in line).
double Group_Line_Opening_Angle(const GroupWork* w, int code);
double Group_Tau_Y(const GroupLine* l, int point);
double Group_Tau_Z(const GroupLine* l, int point);
