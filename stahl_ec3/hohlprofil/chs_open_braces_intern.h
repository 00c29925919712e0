// What the checks of plates, I-sections and RHS braces on circular chords
// share between their resistances (chs_open_braces.cpp) and their
// utilisations (chs_open_braces_utilisation.cpp): the working values of one
// check, the brace's resistances and the section that takes the punching
// stress.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The working values of one check.  Forces in N, moments in Nmm.
struct OpenBraceCheck {
  JointRecord* joint;
  JointResultRecord* row;
  OLIFile* file;  // null: nothing is printed
  bool normal;    // result mode 1 and more
  bool detailed;  // normal, in result mode 1 only with intermediate results
  bool extended;  // result mode 2 and more
  int level;      // the result mode, the print level of the shared formulas
  int n;          // the brace's printed number
  bool plate, transverse, ih, x_joint, cidect;
  double d0, t0, fy0, gM5;
  double h1, b1, fy1;  // in the joint plane and across it
  double beta, eta;
  double reduction;  // 0.9 when a yield strength exceeds 355 N/mm², else 1
  double N1, Mip, Mop;
  bool with_Mip, with_Mop;        // the moment counts: not 0 and a plane joint
  bool moment_dropped;            // a spatial joint carried a brace moment
  double kp;                      // EN 1993-1-8
  double gamma, n_chord, C1, Qf;  // CIDECT, n_chord of the face that governs
  unsigned Qf_recomputing;        // CIDECT in detail: the decimal counts with which its lines recompute
};

struct BraceResistances {
  double N, Mip, Mop;
};

// The section of brace 1 that takes the punching stress.
struct PunchingSection {
  double A, t;        // area and the thickness that carries n1,Ed
  double W_ip, W_op;  // elastic moduli for bending in the joint plane and across it
  bool print_t;       // the thickness is printed with the stress
};

// The 0.9 of a yield strength above 355 N/mm² on one resistance: N, a
// moment ("ip", "op") or the punching resistance ("n"), with its line.
double Reduce(const OpenBraceCheck* c, const char* what, double value);

// Chord face failure: the utilisation of N1, M_ip and M_op against the
// resistances r, into the result row and the print list.
void Check_Chord_Face(OpenBraceCheck* c, const BraceResistances* r);
// Punching shear of brace 1 against factor·t0 of the chord face.
void Check_Punching(OpenBraceCheck* c, double factor, const PunchingSection* s);
// The section that takes the punching stress: of a plate, or of an
// I-section or RHS brace.
PunchingSection Plate_Section(const OpenBraceCheck* c, const ProfileRecord* p);
PunchingSection Open_Section(const OpenBraceCheck* c, const ProfileRecord* p);
