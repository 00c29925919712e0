// Web stiffeners of an I- or H-section chord under a brace force across its
// flange: a pair of ribs, one on each side of the web.  The proof fixes the
// rib geometry and the lever arms, splits the force into the force per rib
// F and the couple force H, checks that the rib does not buckle, checks the
// rib's sections at the flange and at the web (EN 1993-1-1 6.2) and the
// fillet welds of the rib to the flange and to the web by the simplified or
// the directional method of EN 1993-1-8 4.5.3.
//
// Forces in N, lengths in mm; weld forces per unit length in N/m.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil.h"

// Load kinds: only STIFFENER_TENSION is tension; the others get the buckling
// and compression checks, and the share carried by contact applies to
// STIFFENER_COMPRESSION only.
enum {
  STIFFENER_COMPRESSION = 0,  // print subscript "c"
  STIFFENER_TENSION = 1,      // "t"
  STIFFENER_LOAD_D = 2,       // "d"
  STIFFENER_COLUMN = 3,       // compression worded for a beam-to-column joint
};

// Proves the stiffener pair for one load case:
//   chord        the I- or H-section chord (read only)
//   loadKind     above
//   sectionCheck non-zero: the rib's sections are checked
//   weldMethod   1 directional, otherwise simplified
//   FEd          the force of the whole pair (absolute value)
//   ribs         the number of ribs sharing it
//   rib          thickness t_R, width (0: the flange outstand), length (0:
//                the clear web height) and material of a rib
//   snip         above 0.001 the rib's corner snip; below -0.001 no snip;
//                otherwise 1.5·r of a rolled chord or 1.5·√2·a_u
//   aF, aW       throats of the rib-to-flange and rib-to-web welds (0.1 or
//                less: not checked)
//   contact      share of a compression force carried by contact (0..1)
//   gM0, gM2     partial factors
//   utilisation  receives the largest utilisation (0 when nothing was compared)
//   webShare     may be null: the part of FEd the ribs do not take
//   file, detail print list (may be null) and detail: 0 one line per check,
//                1 headings and formulas, 2 and more dimensions and
//                intermediate values
// 0 when the proof ran through; 1 on failure (rib in class 4, invalid rib
// section or geometry, failed weld input check, or a weld resistance that
// is not positive or cannot be determined); after a failure utilisation
// holds what was found so far.  The weld checks make the EC 3 advice
// pending in advice_pending and print a pending one after their verdicts;
// with a null flag the proof collects and prints its own advice.
int Check_Stiffener_Welds(const ProfileRecord* chord, int loadKind, int sectionCheck, int weldMethod, double FEd,
                          int ribs, const PlateRecord* rib, double snip, double aF, double aW, double contact,
                          double gM0, double gM2, double* utilisation, double* webShare, OLIFile* file, int detail,
                          EC3AdviceRecord* advice_pending);

// Load kinds of the single stiffener plate.
enum { STIFFENER_PLATE_TENSION = 0, STIFFENER_PLATE_COMPRESSION = 1 };

// Proves a single stiffener plate across the chord's flange width, welded
// to the top flange and to the web:
//   loadKind     STIFFENER_PLATE_TENSION, any other value is compression
//   weldMethod   1 directional, otherwise simplified
//   F            the force the plate takes (its magnitude counts)
//   plate        thickness t_k, width b_k (below 0.1: the top flange's
//                width), length l_k (printed only) and material
//   buttWeld     non-zero: butt-welded through to the flange; 0: a fillet
//                weld on each face of the plate.  On a rolled chord, whose
//                root radii the plate is snipped at, the flange weld takes
//                the part of F beside the web and its roots,
//                F·(b_f − t_w − 2·r)/b_f, over b_z = b_k − t_w − 2·r; the
//                web welds take that part behind fillet welds and the
//                whole F behind a butt weld
//   aF, aW       throats at the flange and the web (0.1 or less: not checked)
// One section check of the plate over b_k with F (in compression with the
// class of each half standing out from the web, c = (b_k − t_w)/2; class 4
// is flagged red and counts with the full width), then the flange and web
// welds.  Plate 2 of a weld is the part that carries the force into it:
// at the flange the stiffener plate (t_k, its material) on the flange
// (t_fo, the chord's), at the web the chord's web (t_w) beside the plate.
// The directional method splits the force across a fillet weld onto its
// throat plane as the rib pair does; a butt weld takes it normal to its
// throat.  Results, failures and the EC 3 advice as Check_Stiffener_Welds.
int Check_Stiffener_Plate_Welds(const ProfileRecord* chord, int loadKind, int weldMethod, double F,
                                const PlateRecord* plate, int buttWeld, double aF, double aW, double gM0, double gM2,
                                double* utilisation, OLIFile* file, int detail, EC3AdviceRecord* advice_pending);
