// The working values of one load combination of a tube-on-tube joint and
// the chord factors its checks take, shared by the joint's checks
// (chs_chord_joint.cpp) and its chord factors (chs_chord_factors.cpp).
#pragma once

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"

// The working values of one load combination.  Forces in N, moments in Nmm.
struct ChsCheck {
  JointRecord* joint;
  JointResultRecord* row;
  JointPrint p;
  int type;
  bool cidect;
  bool overlap;                 // a K or N joint whose braces overlap
  int overlapping, overlapped;  // their positions when they do
  int braces;                   // brace positions verified: 1 or 2
  int compressed;               // K and N joints: the compression brace's position
  double d0, t0, fy0, gM5, A0;
  double gamma;                 // d0/(2 t0)
  double gamma_shown;           // and as its line prints it, in detailed output
  double kp, kg;                // EN 1993-1-8
  double kp_shown, kg_shown;    // and as their lines print them, in detailed output
  double n;                     // CIDECT: the chord's stress ratio
  double n_pressed;             // CIDECT: of the face a moment compresses (n where there is none)
  double N[JOINT_BRACES], Mip, Mop;
  bool with_Mip, with_Mop;      // a moment of brace 1 that counts
  bool moment_dropped;          // a moment of brace 1 the joint type cannot take
};

inline const char* Dot() { return OLI_Mult_Dot; }

inline double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

inline const ProfileRecord* Brace(const ChsCheck* c, int k) {
  return &c->joint->geometry.braces[k].profile;
}

inline double Sin_Theta(const ChsCheck* c, int k) {
  return Sin_Degrees(c->joint->geometry.braces[k].angle);
}

// β of the formulas of brace k: d_k/d0 in a T, Y or X joint, whose brace
// is verified on its own; for both braces of a K or N joint by EN
// 1993-1-8 d1/d0 of Table 7.2, whose brace 1 is the compression brace
// wherever it was entered (an overlap joint keeps its braces as entered),
// so that N2,Rd = N1,Rd·sin θ1/sin θ2; the joint's β of a CIDECT K or N
// joint.
inline double Brace_Beta(const ChsCheck* c, int k) {
  if (c->type != JOINT_KN) return Ratio(Brace(c, k)->h, c->d0);
  return c->cidect ? c->joint->geometry.beta : Ratio(Brace(c, c->compressed)->h, c->d0);
}

// Q_f = (1 - |n|)^C1 of the chord (CIDECT) on the face that governs: C1
// 0.20 for a face in tension, in compression 0.25 for K and N joints and
// 0.45 - 0.25 β for T, Y and X joints, whose line then takes the joint's
// β as printed.  A chord at its plastic resistance leaves nothing.
ChordStressFace Chord_Factor_Qf(const ChsCheck* c, double beta);

// Q_u of chord plastification under brace k's axial force (CIDECT).
double CIDECT_Axial_Qu(const ChsCheck* c, double beta);

// Q_u of brace 1's moment in the joint's plane (ip) or across it (CIDECT).
double CIDECT_Moment_Qu(const ChsCheck* c, double beta, bool ip);

// The kN of Q_u·Q_f in brace k's axial resistance, and the kNm in brace
// 1's moment resistances.
double Axial_Unit(const ChsCheck* c, int k);
double Moment_Unit(const ChsCheck* c);

// The numbers of the Q_f line of brace k at β: Q_f with the digits that
// make every resistance of the brace that takes it recompute, its axial
// one and brace 1's moments where they count, so that its lines print it
// alike.
StressFunctionLine Format_Qf_Line(const ChsCheck* c, int k, double beta, const ChordStressFace* f);

// Where C1 takes the joint's β, brace k's Q_f line takes β as printed:
// β's line is told the decimals C1 prints with there.
void Note_Qf_Beta_Use(const ChsCheck* c, int k, double beta, const ChordStressFace* f);

// The decimals of Q_u on brace k's axial "mit" line at β and on brace 1's
// moment lines, beside Q_f as printed.
int Axial_Qu_Decimals(const ChsCheck* c, int k, double beta);
int Moment_Qu_Decimals(const ChsCheck* c, double beta, bool ip);

// Where brace k's β is the joint's, its CIDECT Q_u lines take β as
// printed: noted where the proof collects the lines that take β.
void Note_Qu_Beta_Uses(const ChsCheck* c, int k, double beta);

// Where β is the joint's, brace 1's EN moment lines take β as printed,
// with k_p as it comes: noted likewise.
void Note_EN_Moment_Beta_Uses(const ChsCheck* c, double beta);

// The decimal counts of a brace's own β, printed under the brace where it
// is not the joint's, with which the brace's lines recompute from it, the
// chord factors and γ as printed: by EN 1993-1-8 its face resistance and
// brace 1's moments, with the CIDECT formulas its Q_u lines and C1.
unsigned Brace_Beta_Recomputing(const ChsCheck* c, int k, double beta);
// Those of a KT joint's β on the CIDECT Q_u line of its chord face,
// pressed by brace k.
unsigned KT_Beta_Qu_Recomputing(const ChsCheck* c, int k, double beta);

// The end of a detailed "mit Q_u" line: Q_f and C1.
void Print_Qf(const ChsCheck* c, const JointPrint* p, const ChordStressFace* f, const StressFunctionLine* line);

// γ, and k_p and k_g (EN 1993-1-8) or n and the chord checks (CIDECT).
void Set_Chord_Factors(ChsCheck* c);

// The face resistances of T and X joints (N) of a, the factor before the
// β term (γ^0.2·k_p·f_y0·t0²/sin θ, of X joints without γ^0.2), β and
// γM5: the one formula of the value and of its line, which takes β as
// printed.
double TY_Face(double a, double beta, double gM5);
double X_Face(double a, double beta, double gM5);

// The T and X joints' face resistance lines in kN from β as printed
// (param: a and γM5).
double TY_Face_kN(const double* printed, const void* data);
double X_Face_kN(const double* printed, const void* data);

// A face resistance line takes the joint's β as its line prints it where
// the brace's β is the joint's.
void Note_Face_Beta_Use(const ChsCheck* c, double beta, FormulaOfPrinted formula, double a);

// The face resistance of a K or N joint's brace at sin θ = s with the
// chord factors kg and kp and the width ratio beta (N): the one formula of
// the value and of its line, which takes its factors as printed; of a KT
// joint's chord face too, at the three braces' mean width.
double K_Face(const ChsCheck* c, double s, double kg, double kp, double beta);

// The factor a of the T and X joints' face resistances of brace k with the
// chord factor kp.
double Face_Factor(const ChsCheck* c, int k, double kp);

// Brace k's face resistance at β with the chord factor kp (EN 1993-1-8
// Table 7.2), linear in kp.
double EN_Face(const ChsCheck* c, int k, double beta, double kp);

// Brace 1's face moment resistance in the plane (ip) or across it at β
// with the chord factor kp (EN 1993-1-8 Table 7.5), linear in kp.
double EN_Face_Moment(const ChsCheck* c, double beta, bool ip, double kp);

// β of a KT joint's chord face: (d1 + d2 + d3)/(3 d0).
double KT_Beta(const ChsCheck* c);

// Of tried, the decimal counts of the width ratio beta with which brace k's
// face resistance (of k = 2, a KT joint's chord face) recomputes from it,
// k_g and k_p as printed.
unsigned K_Beta_Recomputing(const ChsCheck* c, int k, double beta, unsigned tried);
