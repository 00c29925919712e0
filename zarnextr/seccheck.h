// The steps of the cross-section check that need no plastic procedure, on
// the state of one check run: the factors of rule "El. 750", the elastic
// stress checks, the check of a section without section model, the
// width-to-thickness step and flexural buckling to EN 1993-1-1 6.3.1 with
// the curves of its Table 6.2; and the lines of the printed account.
//
// The check driver fills a SectionCheckRun, calls the steps in its order
// and hands each the print stream of the account (null: nothing printed).
// Units: forces kN, moments kNm, bimoment kNm²; stresses and strengths
// N/mm²; section values cm.
#pragma once

#include <cstdio>

#include "zarnextr/checkrec.h"

struct DWQBResults;

enum {
  // Plastic demand of a run: drives the class whose c/t limits apply.
  CHECK_DEMAND_ELASTIC = 0,  // class 3
  CHECK_DEMAND_PLASTIC = 1,  // class 2: plastic reserve used
  CHECK_DEMAND_FULL = 2,     // class 1: full plastic
  CHECK_OUTPUTS = 10,        // the nine outputs of the driver and the buckling utilisation
};

// Indexes of SectionCheckRun.out.
enum {
  CHECK_OUT_SIGMA_1 = 0,   // upper edge (plane) or largest normal stress
  CHECK_OUT_SIGMA_2 = 1,   // lower edge (plane) or smallest normal stress
  CHECK_OUT_TAU = 2,
  CHECK_OUT_SIGMA_V = 3,
  CHECK_OUT_GOVERNING = 4, // governing stress
  CHECK_OUT_M_LIMIT = 5,   // limit moment of the plastic procedure, kNm
  CHECK_OUT_CT_INTERNAL = 6,
  CHECK_OUT_CT_OUTSTAND = 7,
  CHECK_OUT_SECTION = 8,   // cross-section utilisation
  CHECK_OUT_BUCKLING = 9,
};

struct SectionCheckRun {
  // Set by the driver before the steps.
  const SectionCheckNorm* norm;
  int code;                       // design code of norm (Get_Check_Code)
  int spatial;                    // 0 plane check with N, Vz and My
  const SectionCheckShape* shape;
  const SectionCheckName* name;
  const SectionCheckData* data;
  // The section values of the prepared model; null for a section without
  // model, whose values then count as 0.
  const DWQBResults* section;
  const CheckNotation* notation;  // null: the current notation
  const char* indent;             // of every printed line
  int grade_id;                   // steel grade id or aluminium alloy number
  int catalogue_number;           // 0 for an imported section
  double N, Vy, Vz, T, My, Mz, Tw, B;
  double gamma_M0, gamma_M1;
  double sigma_max, sigma_min;    // extremes of the normal stress
  double sigma_extr;              // largest magnitude of σ
  double tau_max, sigma_v_max;    // largest magnitudes of τ and σv
  double fy, fy_d, E;             // fy after the fire reduction
  double eps_factor;              // 0.85 in a fire check, else 1
  // Factors of rule "El. 750" and 1/A (0 when A is not positive).
  double k_y, k_z, k_omega, inv_A;
  // Changed by the steps.
  int methods;                    // method flags (checkrec.h)
  int demand;                     // CHECK_DEMAND_*
  double U;                       // utilisation of the section
  int result_word;
  double out[CHECK_OUTPUTS];
  SectionCheckResult* result;     // may be null
};

// A run with every value 0, no pointers, and the factors γM0, γM1 and ε 1.
void Init_Section_Check_Run(SectionCheckRun* run);

// A value of the run's section model (DWQB_R_* of dwqb.h); 0 without one.
double Get_Check_Section_Value(const SectionCheckRun* run, int index);
// The profile family of a catalogue section (profil.h), 0 for any other.
int Get_Check_Run_Family(const SectionCheckRun* run);

// Factors of rule "El. 750" and 1/A; drops the rule where it cannot apply.
void Calc_Rule_750_Factors(SectionCheckRun* run);
// The normal, shear and equivalent stress checks with the rules of DIN
// 18800-1 elements 747, 749 and 750 and the C-factor of EN 1999-1-1.
// U -1: not determinable (a stress that is not a number).
void Run_Elastic_Checks(SectionCheckRun* run, FILE* print);
// Edge stresses and their check for a section given by A and two moduli.
void Check_Section_Without_Model(SectionCheckRun* run, FILE* print);
// The width-to-thickness step: utilisations of internal and outstand parts
// for the class the plastic demand asks.
void Run_CT_Check_Step(SectionCheckRun* run, FILE* print);
// Flexural buckling of a compressed member, cases 1 and 2; the buckling
// utilisation -1 when a case has no resistance (not determinable).
void Run_Buckling_Checks(SectionCheckRun* run, FILE* print);

// The buckling curve: 0 a0, 1 a, 2 b, 3 c, 4 d, -1 none.  type is the
// profile family for a catalogue section (catalogue number above 0), else
// the shape kind; t in mm.
int Select_Buckling_Curve(int turned, int grade_id, int type, double h_b, double t,
                          int catalogue_number);
// The imperfection factor of a curve: 0.76 for d and for none.
double Get_Buckling_Curve_Alpha(int curve);
// Writes "  pl: U > 0.99e6\n" to standard output for U above 990000.
void Report_Large_Utilisation(double U);

// Lines of the account, each written whole.
void Print_Check_Forces(FILE* print, const SectionCheckRun* run);
void Print_Check_Stresses(FILE* print, const SectionCheckRun* run);
// The outcome of the standard-shape interaction: its status, the limit
// moment in kNm, its utilisation and error pair.
void Print_Interaction_Outcome(FILE* print, const SectionCheckRun* run, int status,
                               double M_limit, double U, const double pair[2]);
// The failure line of the plastic limit state (CHECK_METHOD_PLO) or of the
// extended partial-internal-forces method (CHECK_METHOD_TSV_EX).
void Print_Procedure_Failure(FILE* print, const char* indent, int method);
