// The frame that the joint families on I-section and channel chords share
// (EN 1993-1-8 Tables 7.21 and 7.24): the working values of one load
// combination, the braces with their dimensions in the joint plane, the
// moments of brace 1, the π/4 of circular braces and the 0.9 of
// high-strength steel, the chord in the gap with the chord shear per
// brace, and the brace failure of overlapping and overlapped braces.
#pragma once

#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"

// The working values of one load combination.  Forces in N, moments in Nmm.
struct OpenChordCheck {
  JointRecord* joint;
  JointResultRecord* row;
  JointPrint p;
  int type;
  bool gap;                     // a K or N joint with a gap
  bool overlap;                 // a K or N joint whose braces overlap
  int overlapping, overlapped;  // their positions when they do
  int braces;                   // brace positions verified: 1 or 2
  double fy0, gM5;
  double Av;                    // the chord's shear area in the gap, -1 not yet formed
  double N[JOINT_BRACES], Mip, Mop;
  bool with_Mip, with_Mop;      // a moment of brace 1 that counts
  bool moment_dropped;          // a moment of brace 1 the family cannot take
};

// One brace: a tube's diameter stands for both its width and height.
struct OpenBrace {
  int k, n;             // position and printed number
  bool circular;
  double b, h, t, fy;   // b across the joint plane, h in it
  double sin_theta;
  double reduction;     // 0.9 above 355 N/mm² of chord or brace, else 1
  char strength[16];    // the print name of the yield strength that brings it
};

// Fills the working values of load combination load_case; moments says
// whether the moments of brace 1 count for this joint.  False when the
// joint has no such result row.
bool Start_Open_Chord_Check(OpenChordCheck* c, JointRecord* joint, int load_case, OLIFile* file,
                            bool moments);
OpenBrace Get_Open_Brace(const OpenChordCheck* c, int k);
// A family's checks of one brace that is not overlapped; returns its
// brace failure resistance N_i,Rd (what an overlapped brace takes over).
typedef double (*OpenBraceCheck)(OpenChordCheck* c, const OpenBrace* b, void* user);
// A family's checks after those of each brace; false: not verifiable.
typedef bool (*OpenBraceFinish)(OpenChordCheck* c, const OpenBrace* b);
// Walks the braces, an overlapped one after the brace that overlaps it:
// "Strebe n:" (with the line of a moment brace 1 cannot take), then check
// or, for the overlapped brace, the efficiency of the overlapping one, then
// finish when given.  False when a finish failed or brace 1 carries a
// moment the family cannot take.
bool Walk_Open_Braces(OpenChordCheck* c, OpenBraceCheck check, OpenBraceFinish finish, void* user);
// A brace's axial resistance ('N') times π/4 for a tube and 0.9 for
// high-strength steel, each with its line; moments ('i', 'o') only the
// latter.
double Finish_Brace_Resistance(const JointPrint* p, const OpenBrace* b, double value, char kind);
// The utilisation of a mode of brace b with its axial resistance and, for
// brace 1, the moment resistances given (the smallest of the modes),
// into the utilisation field.
void Store_Brace_Utilisation(OpenChordCheck* c, const OpenBrace* b, int field, const char* check,
                             double NRd, double MipRd, double MopRd);

// The chord in the gap of a K or N joint: fields 24 and 50.
void Check_Open_Chord_Gap(OpenChordCheck* c);
// Chord shear of brace b in the gap: N_i,Rd = f_y0 A_v/(√3 sin θ_i)/γM5
// into field 21 + k, its utilisation into field 43 + k.
void Check_Brace_Chord_Shear(OpenChordCheck* c, const OpenBrace* b);
// The terms of the overlapping brace b's resistance with the effective
// width w of its table (p_eff on an I-section, b_eff on a channel) in the
// place of b_eff: λov and b_e,ov formed without a print.
OverlapTerms Get_Open_Overlap_Terms(const OpenChordCheck* c, const OpenBrace* b, double w);
// Brace failure of the overlapping brace b with those terms, the width
// printed before as w_printed (symbol is its print name), by the overlap
// λov: fields 18 + k and 40 + k.  Returns N_i,Rd.
double Check_Overlapping_Brace(OpenChordCheck* c, const OpenBrace* b, const OverlapTerms* terms,
                               double w_printed, const char* symbol);
// Brace failure of the overlapped brace b, whose efficiency is that of the
// overlapping brace i with the resistance Ni:
// N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi), fields 18 + k and 40 + k.
void Check_Overlapped_Brace(OpenChordCheck* c, const OpenBrace* b, const OpenBrace* i, double Ni);
