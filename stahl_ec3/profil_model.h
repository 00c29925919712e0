// Thin-walled line model of a profile: every plate of a parametric profile
// as one straight line along its centre line, with its thickness and, for
// rolled profiles, the corner roundings at its ends; the geometry of the
// inclined webs of a trapezoid and the queries of C-, U- and trapezoid
// profiles used as stiffeners.
//
// Profile frame: z down from the top edge, y to the left, 0 on the axis of
// symmetry (flat, I-like, T, box, tube, bar, trapezoid), on the web of a Z
// or in the middle of the width (L, C, U).  The description is in the
// record's mm; the model takes it in cm (× 0.1).
#pragma once

#include "stahl_ec3/profil.h"
#include "zarnextr/dwqb.h"

// The lists of a flat plate with welded-on stiffeners (profil_stiffened.h).
// The module never builds such a section.
struct ProfileStiffenerList;
struct PlateSegmentList;
struct ProfileSectionPoint;

enum { PROFILE_MODEL_ROWS = 32 };  // the 32-sided ring of a tube or bar is the largest

struct ProfileModelNode {
  int id;
  double y, z;  // mm
};
struct ProfileModelLine {
  int id, start, end;
  DWQBLineParams params;  // mm; thickness twice, radii in parameters 5 to 8
};
// The nodes and lines of a profile, ids from 1 in the order of creation.
struct ProfileLineModel {
  int node_count, line_count;
  ProfileModelNode nodes[PROFILE_MODEL_ROWS];
  ProfileModelLine lines[PROFILE_MODEL_ROWS];
};

// The line model of a parametric profile (mirror != 0 mirrors an L);
// the number of lines.  Type 0, unknown types and imported profiles give
// an empty model.  Welded profiles carry no roundings.
int Describe_Profile_Line_Model(const ProfileRecord* profile, int mirror, ProfileLineModel* model);
// The line model of a rectangular tube with rounded corners (rolled, radii
// r and r2) for the section import, which takes no radii: each corner as
// straight lines whose section has the area and second moments of the
// rounded one within a few hundredths of a percent and never above.  The
// number of lines; 0 for any other profile and for radii the tube cannot
// hold.
int Describe_Faceted_Tube_Model(const ProfileRecord* profile, ProfileLineModel* model);
// Empties the thin-walled model and builds the profile into it: with a
// stiffener or segment list a flat plate with its stiffeners (a plate that
// cannot carry the lists leaves the model empty); with points, the line of
// every point that asks for one is filled in.  An imported profile leaves
// the model untouched.  The module passes null lists and point_count 0.
void Build_Profile_DWQB_Model(const ProfileRecord* profile, const ProfileStiffenerList* stiffeners,
                              const PlateSegmentList* plate_segments, int mirror, int point_count,
                              ProfileSectionPoint* points);
// Adds a straight line whose nine parameters are given in mm.
void Add_Profile_Line_mm(int id, int start, int end, const DWQBLineParams* params_mm);
// The same for a line of the model's type (1: a bare line without outline).
void Add_Profile_Line_of_Type_mm(int id, int type, int start, int end,
                                 const DWQBLineParams* params_mm);

// The webs of a box girder or trapezoid: inclination γ (rad), horizontal web
// thickness t_w / cos γ, horizontal offset tan γ · (h + a/2 − t_fo/2) and
// foot half-width (b_fu + a tan γ − t')/2 for a plate of thickness a below
// the foot.  Outputs may be null; nothing is written for a null profile.
void Calc_Inclined_Web_Geometry(const ProfileRecord* profile, double a, double* gamma,
                                double* t_horizontal, double* offset, double* foot_half_width);
// The same with every output set to 0 first.
void Get_Trapez_Web_Geometry(const ProfileRecord* profile, double a, double* gamma,
                             double* t_horizontal, double* offset, double* foot_half_width);

// Stiffener queries of C, U and trapezoid profiles.
int Is_Trough_Stiffener_Type(const ProfileRecord* profile);
void Get_Stiffener_Web_Geometry(const ProfileRecord* profile, double a, double* out1,
                                double* out2, double* out3, double* out4);
double Get_Stiffener_Plate_Thickness(const ProfileRecord* profile);
void Set_Stiffener_Height_Mode(void* flag);
void* Get_Stiffener_Height_Mode(void);
double Get_Stiffener_Height(const ProfileRecord* profile, double a);
