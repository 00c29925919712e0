// Weld group at a member end, verified by the line cross-section method
// (EN 1993-1-8 4.5.3): straight weld lines (or one circular line) on the
// faces of the member's profile, each with its throat, form a thin-walled
// section of their own whose section values take the member's section
// forces, given at the profile's centroid and moved to the centroid of the
// lines (N off it bends them); the normal stresses at the end points of
// every line follow from bending theory, each shear force goes to the lines
// parallel to it, torsion is added for closed rings of welds, and every end
// point is verified as a weld by the directional or the simplified method.
// The directional method puts the throat where it bisects the angle φ of
// the welded faces: the line's normal stress σ_w splits into
// σ⊥ = σ_w·sin(φ/2) and τ⊥ = σ_w·cos(φ/2).
//
// The record holds the group and its results; the standard layout of weld
// lines fills its slots from the profile; Check_Weld_Group computes and
// prints the whole proof ("Berechnungsquerschnitt", section values,
// stresses, point checks, "Ergebnis").
//
// Units: N, mm, N·mm, N/mm²; F_w in N/m.  Coordinates of the line section:
// z downwards from the top edge of the profile, y' horizontal from the
// profile's centroid, positive towards the left of the figure.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil.h"

enum { WELD_GROUP_SLOTS = 20 };

// lineStressExtremes rows.
enum {
  WELD_GROUP_SIGMA_MAX = 0,
  WELD_GROUP_SIGMA_MIN = 1,
  WELD_GROUP_TAU_Y_MAX = 2,
  WELD_GROUP_TAU_Z_MAX = 3,
};

struct WeldGroupRecord {
  double gammaM2;
  PlateRecord plate;       // the part the member end is welded to: material and t
  double openingAngle;     // degrees; 90 after initialisation
  int weldKind;            // WeldKind
  int throughWelded;
  int notFullLength;       // fillet lines lose 2a of their length
  int fullPenetration;     // set while a through-welded butt weld is verified
  ProfileRecord profile;   // the member's profile; the lines lie on its faces
  double throats[WELD_GROUP_SLOTS];
  double lengths[WELD_GROUP_SLOTS];
  // The opening angle of each slot's line (degrees) where it differs from
  // the group's: the faces of a member end that meets its plate at an angle
  // are welded at angles of their own.  0: the group's openingAngle.
  double lineAngles[WELD_GROUP_SLOTS];
  int positionCodes[WELD_GROUP_SLOTS];  // 0: slot empty
  int allRound;            // welded all round: lengths and throats by part of the profile
  int shearMode;           // 0 conventional distribution (2 is taken as 0)
  int skipEffectiveLength;
  int skipConstructiveLimits;
  int noSymmetry;          // never take the symmetric shortcut of I-like profiles
  double contactShare;     // share of compressive stresses carried by contact, at most 0.75
  int lineMode;            // below 0: a line section without weld checks
  int directionalMethod;   // directional method, else the simplified one
  double normalForce;      // N_Ed at the profile's centroid, tension positive; off the
                           // centroid of the lines it bends them too
  double momentY;          // M_y,Ed: tension at the bottom
  double momentZ;          // M_z,Ed: tension on the side of negative y'
  double shearY;
  double shearZ;
  double torsion;          // M_x,Ed
  // Results.
  double maxUtilisation;   // -1: the check was impossible
  double lineUtilisation[WELD_GROUP_SLOTS];
  double govSigmaPerp, govTauPerp, govTauPar;
  double govSigma1, govF1wd;
  double govSigma2, govF2wd;
  double govSigmaX, govTauY, govTauZ;  // a circular line's tangential stress in govTauZ
  double govForce, govResistance;      // N/m, simplified method
  double lineStressExtremes[4][WELD_GROUP_SLOTS];  // line mode: by WELD_GROUP_* and slot
  double gammaM0;          // of a full-penetration butt weld's parts; 0: the annex's
  // The indices of the thicknesses of the plate and of the profile in the
  // lines of the constructive limits; empty: "1" and "2".
  char partIndex[2][12];
  // The plate's thickness in the constructive limits where it differs from
  // plate.t: the thickest part the member end's weld touches, where the
  // plate is the weaker one the resistance takes.  0: plate.t.
  double limitThickness;
};

// Profile and plate initialised, every other field 0, opening angle 90;
// returns 0.
int Init_Weld_Group_Record(WeldGroupRecord* group);
// The standard layout of the profile's type into 20 lengths and position
// codes (all zeroed first); returns the number of slots it spans, 0 for a
// null profile (nothing touched), -1 for type 0 and types above 15.
int Set_Weld_Group_Lines_from_Profile(const ProfileRecord* profile, double lengths[WELD_GROUP_SLOTS],
                                      int codes[WELD_GROUP_SLOTS]);
// Each length of a standard layout held to the layout's length of its slot;
// round bars, tubes and types without a layout unchanged.
void Clamp_Weld_Group_Line_Lengths(const ProfileRecord* profile, double lengths[WELD_GROUP_SLOTS]);
// One weld of the group as a one-sided weld connection: with the
// directional method the group's section forces on a weld of the given
// length, otherwise the given resultant stress by the simplified method.
// Raises maxUtilisation; 1 when the weld check reported an error.  The EC 3
// advice as in Check_Weld_Connection.
int Check_Weld_Group_Weld_Connection(WeldGroupRecord* group, double throat, double t1, double lengthOrStress,
                                     const MaterialRecord* material1, OLIFile* file, int level, EC3AdviceRecord* advice_pending);

// An example group: an HE 400 A of S235 welded all round to a plate of 24 mm
// (throats 10, 10, 5, 10, 10 in slots 0 to 4), directional method, γM2 of
// the active annex, N −1190 kN, M_y 225 kNm, M_z −26 kNm, V_y −180 kN,
// V_z 370 kN; its lines still need Set_Weld_Group_Lines_from_Profile.
// Returns the plate check's result.
int Set_Default_Weld_Group(WeldGroupRecord* group);

// The check.  Level 0 prints the constructive-limit violations, the figure
// (graphic switch) and the result line; 1 all headed blocks; 2 and more the
// end points, the stresses and the detailed point checks.  limits prints
// the limits that are met and the extreme stresses, intermediate the force
// distribution.  0 when the check ran through; 1 when the group cannot take
// its forces or a weld check failed (maxUtilisation then -1, or 0 for a
// group without lines).  The constructive limits make the EC 3 advice
// pending in advice_pending, and the point checks print a pending one; with
// a null flag the group collects and prints its own advice.
int Check_Weld_Group(WeldGroupRecord* group, OLIFile* file, int level, int limits, int graphic,
                     int intermediate, EC3AdviceRecord* advice_pending);
