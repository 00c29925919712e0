// Plastic N-V-M interaction of five standard shapes with closed formulas:
// the DIN 18800-1 interaction rules of doubly and singly symmetric I
// sections about y, of doubly symmetric ones about z, and the exact plastic
// interaction of a circular ring.
//
// The six dimensions of a shape (the first floats of the check data
// record), by type:
//   1  I about y, doubly symmetric:  A, h_S, s, W_pl, fy,d, W_el
//   2  I about y, singly symmetric:  A_1, A_2, A_3, h_S, fy,d, W_el
//   3  I about y, doubly symmetric:  A, A_S, h_S, -, fy,d, W_el
//   4  I about z, doubly symmetric:  A_G, A_S, b, -, fy,d, W_el
//   5  circular ring:                d_M, t, -, -, fy,d, W_el
// fy,d times an area gives the unit of N and Vz, times a modulus the unit
// of My; W_el caps the moment of types 4 and 5 at 1.25e-6 fy,d W_el.
#pragma once

struct SectionCheckNorm;

enum {
  INTERACTION_OK = 0,
  INTERACTION_NO_TYPE = -1,
  INTERACTION_N = 1,       // N / N_pl above its limit
  INTERACTION_SHEAR = 2,   // V / V_pl above its limit
  INTERACTION_N0 = 3,      // N_0 / N_pl above 1 (singly symmetric)
  INTERACTION_M = 4,       // M / M_pl above 1 (ring)
};

// The status; before any test U = -1, exceeded = 0 and M_gr = My.  On
// success M_gr is the limit moment with the sign of My, U = max(v, |n|,
// |My/M_gr|) and exceeded 1 when |My| > |M_gr| or U ≥ 1; on an error U and
// the pair {ratio, limit} tell what failed.  Outputs may be null.
int Check_Shape_Interaction(const SectionCheckNorm* norm, double N, double My, double Vz,
                            const float dims[6], int type, double* M_gr, int* exceeded, double* U,
                            double pair[2], int reserve);

// |a| with the sign of b (b = 0 counts as positive).
double Copy_Sign(double a, double b);

// The print callback of the check description, never registered by the
// module: answers 0 without one.
typedef int (*InteractionPrintCallback)(int value, void* p, void* q, void* r);
void Set_Interaction_Print_Callback(InteractionPrintCallback callback);
int Call_Interaction_Print_Callback(int value, void* p, void* q, void* r);
