// Width-to-thickness (c/t) checks of the plate parts of the prepared
// section: the limits of one part for the stress distribution along it
// (EN 1993-1-1 Table 5.2, EN 1999-1-1 Table 6.2, DIN 18800-1 Tables 12
// to 18), and the largest utilisation c/t ÷ limit per part kind and class
// over every plate element of a stress-point table.  The elastic end
// stresses give ψ; under EN 1993 the classes 1 and 2 take α from the
// plastic distribution of the forces that the table's stresses were
// evaluated for (plastic_axis.h), where the table holds them; a part that
// only the plastic distribution compresses (tension with bending) has
// those two limits and no class-3 limit.
//
// Two generations: the newer pair serves steel and aluminium and reports
// the ε of the governing parts; the older pair is steel only, takes γM in
// place of E and fy,d, and leaves the modulus out of ε.
//
// Stresses in N/mm², tension positive, as the stress-point table gives
// them at the ends of its plate elements.
#pragma once

#include <cstdint>

struct SectionStressPoints;

// Mode bits of a request.
enum {
  CT_MODE_RAISE_CLASS3 = 0x1,     // EN 1993: the class-3 limit rises with the stress level
  CT_MODE_ALPHA_ONE = 0x2,        // parts with stress reversal keep α = 1
  CT_MODE_EPS_FACTOR = 0x4,       // ε times the request's factor (fire: 0.85)
  CT_MODE_ALU_CLASS_B = 0x1000,   // aluminium of buckling class B
  CT_MODE_ALU_WELDED = 0x2000,    // aluminium with welds
};

// Kinds of plate part as the stress-point table gives them per line.
enum {
  CT_KIND_NONE = -2,              // no plate: takes no part
  CT_KIND_TUBE = -1,              // circular tube wall
  CT_KIND_OUTSTAND_FREE = 0,      // outstand, larger compression at the free edge
  CT_KIND_OUTSTAND_SUPPORTED = 1, // outstand, larger compression at the supported edge
  CT_KIND_INTERNAL = 2,
};

struct CTPartRequest {
  int32_t code;        // design code in the low 16 bits (checkrec.h)
  int32_t mode;        // CT_MODE_* bits
  int32_t kind;        // CT_KIND_*
  double fy;           // N/mm²
  double E;            // N/mm²; the older check reads γM here
  double fy_d;         // N/mm²; the older check forms fy/γM itself
  double sigma_start;  // the normal stresses at the part's two ends
  double sigma_end;
  double eps_factor;   // read with CT_MODE_EPS_FACTOR
  // EN 1993-1-1 Table 5.2 takes α of the classes 1 and 2 from the plastic
  // stress distribution: its compressed fraction (below 0: unknown, the
  // elastic α serves) and whether the start is its more compressed end.
  double alpha_plastic = -1.0;
  int plastic_start_more = 1;
};

// Before any test ε, ε', α and ψ are 1, the rest 0.
struct CTPartLimits {
  double eps;
  double eps_class3;  // ε' of the class-3 limit, raised by the stress level
  double alpha;       // compressed share of the part in the class 1 and 2 limits
  double psi;         // stress ratio, -1000 for a part without compression
  double k_sigma;
  double limit[3];    // c/t limits of the classes 1, 2 and 3; 0: no limit
};

// The largest utilisations c/t ÷ limit of the classes 1 to 3.
struct CTRatioResult {
  double outstand[3];   // part kinds 0 and 1
  double internal[3];   // part kinds 2 and -1
  double overall[3];
  double unused[2];
  // The largest square of a part kind's class-3 utilisation whose value
  // measured with the unraised ε exceeds 1 (only with CT_MODE_RAISE_CLASS3).
  double class4;
  double eps_governing[3];  // ε of the parts governing classes 1 and 2, ε' of class 3
};

struct CTRatioRequest {
  int32_t code;
  int32_t mode;
  double fy, E, fy_d;  // N/mm²
  double eps_factor;
  const SectionStressPoints* table;  // null: the current one
};

// The older check's request: γM instead of E and fy,d.
struct CTRatioRequestSteel {
  int32_t code;  // 1 EN 1993, any other DIN 18800
  int32_t mode;
  double fy;
  double gamma_M;
  double eps_factor;
  const SectionStressPoints* table;
};

// 1, or 0 for a null request; a given limits record is initialised first.
int Check_CT_Part_NCHW(const CTPartRequest* request, CTPartLimits* limits);
int Check_CT_Part(const CTPartRequest* request, CTPartLimits* limits);

// 1; 0 for a null result, or for a null request (the result then zeroed).
// The older check fills the first nine values.
int Check_CT_Ratios_NCHW(const CTRatioRequest* request, CTRatioResult* result);
int Check_CT_Ratios(const CTRatioRequestSteel* request, CTRatioResult* result);
