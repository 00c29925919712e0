// Calculation records of the thin-walled section model: the result tree of
// the full analysis with the sums of its records and the chains of lines, the
// reference records, the section values, walks over the tree, integration
// along lines, the values of a line at a natural coordinate, the small linear
// systems of closed cells and the derived section record.
//
// The result tree is one block: a root group whose members are the connected
// parts, each part a group of the line records of its lines; a second root,
// the shear root, holds all line records.  The tree and the reference records
// stay valid until the next calculation or until the model is emptied.
// Units as in the model: cm, kN, radians.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zarnextr/dwqb.h"

// ---------------------------------------------------------------------------
// Integration along a line: composite 5-point Gauss-Legendre over m equal
// sub-intervals of xi in [-1, 1], m the arc pieces clamped to 1..4.  The
// weights sum to 1, so the weighted sum is the mean of the integrand over the
// line; integrals over the length multiply by the length themselves.

enum { DWQB_GAUSS_ORDER = 5, DWQB_GAUSS_MAX_POINTS = 20 };

// The sub-intervals of a line: its arc pieces clamped to 1..4.
int Count_DWQB_Subintervals(const DWQBLineGeometry* g);
// Points and weights for m sub-intervals (clamped to 1..4); returns 5m.
int Get_DWQB_Gauss_Points(int m, double xi[DWQB_GAUSS_MAX_POINTS],
                          double weight[DWQB_GAUSS_MAX_POINTS]);

// ---------------------------------------------------------------------------
// Sums of a result record and section values

// The sums of a record: the first 16 (outline integrals, box and thickness
// range) are the section sums from which section values are derived.
enum {
  DWQB_S_A = 0, DWQB_S_Y = 1, DWQB_S_Z = 2,
  DWQB_S_YY = 3, DWQB_S_YZ = 4, DWQB_S_ZZ = 5,
  DWQB_S_YYY = 6, DWQB_S_YYZ = 7, DWQB_S_YZZ = 8, DWQB_S_ZZZ = 9,
  DWQB_S_Y_MIN = 10, DWQB_S_Y_MAX = 11, DWQB_S_Z_MIN = 12, DWQB_S_Z_MAX = 13,
  DWQB_S_T_MIN = 14, DWQB_S_T_MAX = 15,
  DWQB_S_OMEGA_MIN = 16, DWQB_S_OMEGA_MAX = 17,
  DWQB_S_CENTRE_LINE = 18,  // 18 to 27: the ten integrals along the centreline
  DWQB_S_OMEGA = 28,        // 28 to 34: ∫ω, ∫yω, ∫zω, ∫ω², ∫y²ω, ∫yzω, ∫z²ω
  DWQB_S_SHEAR_FORCES = 35, // 35 to 38: resultants of the unit shear flows
  DWQB_S_WARPING_FORCES = 39,
  DWQB_S_DEFORMATION = 41,  // 41 to 43: A∫q1²/t, A∫q1q2/t, A∫q2²/t
  DWQB_S_WARPING_DEFORMATION = 44,
  DWQB_S_IT_OPEN = 45,
  DWQB_S_IT_CELLS = 46,     // torque of the circulating flows
  DWQB_S_IT_JOINTS = 47,
  DWQB_S_OUTER_PERIMETER = 48,
  DWQB_S_INNER_PERIMETER = 49,
  DWQB_SUM_COUNT = 50,
  DWQB_SECTION_SUMS = 16,
};

struct DWQBSectionSums {
  double value[DWQB_SECTION_SUMS];
};

// The 38 section values.  eta is the principal axis at alpha from y, zeta
// the one across it; I_eta = ∫zeta² dA belongs to alpha.
enum {
  DWQB_V_A = 0, DWQB_V_YS = 1, DWQB_V_ZS = 2,
  DWQB_V_SY = 3, DWQB_V_SZ = 4,
  DWQB_V_SZZ = 5, DWQB_V_SYY = 6, DWQB_V_SYZ = 7,
  DWQB_V_IY = 8, DWQB_V_IZ = 9, DWQB_V_IYZ = 10,
  DWQB_V_ALPHA = 11, DWQB_V_I_ETA = 12, DWQB_V_I_ZETA = 13,
  DWQB_V_WAGNER_ETA = 14,   // ∫eta (eta² + zeta²) dA / I_zeta
  DWQB_V_WAGNER_ZETA = 15,  // ∫zeta (eta² + zeta²) dA / I_eta
  DWQB_V_DY_MIN = 16, DWQB_V_DY_MAX = 17, DWQB_V_DZ_MIN = 18, DWQB_V_DZ_MAX = 19,
  DWQB_V_T_MIN = 20, DWQB_V_T_MAX = 21,
  DWQB_V_WY_MIN = 22, DWQB_V_WY_MAX = 23,  // Iy/(z_min - zs), Iy/(z_max - zs)
  DWQB_V_WZ_MIN = 24, DWQB_V_WZ_MAX = 25,  // Iz/(y_min - ys), Iz/(y_max - ys)
  DWQB_V_K1_MIN = 26, DWQB_V_K1_MAX = 27,  // reciprocals of the bending coefficients
  DWQB_V_K2_MIN = 28, DWQB_V_K2_MAX = 29,
  DWQB_V_ETA_MIN = 30, DWQB_V_ETA_MAX = 31, DWQB_V_ZETA_MIN = 32, DWQB_V_ZETA_MAX = 33,
  DWQB_V_W_ETA_MIN = 34, DWQB_V_W_ETA_MAX = 35,    // I_eta/zeta_min, I_eta/zeta_max
  DWQB_V_W_ZETA_MIN = 36, DWQB_V_W_ZETA_MAX = 37,  // I_zeta/eta_min, I_zeta/eta_max
  DWQB_VALUE_COUNT = 38,
};

struct DWQBSectionValues {
  double value[DWQB_VALUE_COUNT];
};

// Centroid and second moments from the centre-line sums of a record.
struct DWQBCentroidRecord {
  double a, ys, zs;
  double sy, sz;           // ∫y dA, ∫z dA
  double szz, syy, syz;    // about the origin
  double iy, iz, iyz;      // about the centroid
  double alpha, i1, i2;
};

// Shear centre and warping values of a set of sums.
struct DWQBWarpingRecord {
  double ym, zm;
  double omega_min, omega_max;
  double iw;           // about the shear centre
  double iw_s;         // with the centroid as pole
  double p1, p2;       // sectorial products about the centroid
  double r_omega;
};

// The records that a full analysis fills; null before the first one and
// after the model was emptied.
struct DWQBReferencePoints {
  DWQBWarpingRecord* warping;
  DWQBCentroidRecord* centroid;
  DWQBSectionValues* values;
};
extern DWQBReferencePoints DWQB_Reference_Points;

// Zeroes the three records and points DWQB_Reference_Points at them.
void Reset_DWQB_Reference_Points(void);

// Principal axes of (Iy = ∫z², Iz = ∫y², Iyz): alpha within [-pi/4, pi/4]
// and the second moments about the axis at alpha and across it; alpha 0 when
// |Iyz| <= (|Iy| + |Iz|) 1e-6.
void Calc_DWQB_Principal_Axes(double iy, double iz, double iyz, double* alpha, double* i_eta,
                              double* i_zeta);

// The second moments of a section given by its area, centroid, principal
// angle and principal values: out = {∫z², ∫y², ∫yz about the origin, I_y,
// I_z, I_yz}; with alpha and the centroid all exactly 0 the two sets agree.
void Calc_DWQB_Principal_Moments_Back(double a, double ys, double zs, double alpha, double i1,
                                      double i2, double out[6]);

// Adds the directed edge (y1, z1) -> (y2, z2) of a counter-clockwise polygon
// to the ten area integrals and the box (the first 14 sums); *first 0 makes
// the edge start the box.
void Add_Polygon_Edge_Moments(double* sums, int* first, double y1, double z1, double y2,
                              double z2);

// Extremes over the outline points of a tree, relative to the centroid.
struct DWQBExtentContext {
  double ys, zs;
  double iy, iz, iyz;
  double inv_d;           // 1/(Iy Iz - Iyz²), 0 for a singular section
  double cos_a, sin_a;
  int rotate;             // |alpha| > 1e-6
  int points;             // points seen so far
  double k1[2], k2[2];    // minimum and maximum of the bending coefficients
  double eta[2], zeta[2];
};
void Calc_DWQB_Outline_Extents(const DWQBResultNode* group, DWQBExtentContext* context);

// Section values from section sums; with a tree, the outline extents too.
void Calc_DWQB_Section_Values(const DWQBResultNode* tree, const DWQBSectionSums* sums,
                              DWQBSectionValues* out);

// ---------------------------------------------------------------------------
// The result tree

enum {
  DWQB_RECORD_LINE = 1,          // a line of type 0
  DWQB_RECORD_BARE_LINE = 2,  // a line of type 1: centre-line integrals only
  DWQB_RECORD_GROUP = 3,         // the root, the shear root or a part
};

// One entry of a chain of lines along which shear flows are accumulated.
struct DWQBShearPair {
  uint32_t flags;
  DWQBLine* line;
};

enum {
  DWQB_CHAIN_FORWARD = 0x1,         // travelled from the start to the end node
  DWQB_CHAIN_REVERSED = 0x2,
  DWQB_CHAIN_GROUP = 0x10000,       // begins a chain group
  DWQB_CHAIN_AT_FREE_END = 0x20000,
  DWQB_CHAIN_AT_JUNCTION = 0x30000, // begins at a node with several line ends left
  DWQB_CHAIN_END = 0x40000,
  DWQB_CHAIN_DONE = 0x100000,
};

// The values a line record carries after its sums.
enum {
  DWQB_L_OMEGA_A = 0, DWQB_L_OMEGA_E = 1,
  DWQB_L_REF_Y = 2, DWQB_L_REF_Z = 3,  // shear-centre terms of the warping ordinate
  DWQB_L_S1 = 4,       // first static moment, later q1: start, end, four deviations
  DWQB_L_S2 = 10,      // second function, same layout
  DWQB_L_S_OMEGA = 16, // sectorial static moment, later q_omega
  DWQB_L_QT = 22,      // circulating flow, scaled to a unit torque
  DWQB_L_QT_RAW = 23,  // the same, unscaled
  DWQB_L_INV_T = 24,   // ∫ds/t
  DWQB_L_Q1_T = 25, DWQB_L_Q2_T = 26, DWQB_L_QW_T = 27,
  DWQB_LINE_VALUE_COUNT = 28,
};

struct DWQBResultNode {
  int kind;         // DWQB_RECORD_*
  int count;        // members of a group; 1 for a line record
  int chain_count;  // chain entries of a part, or of the section at the shear root
  int cell_count;
  union {
    DWQBResultNode** members;  // groups
    DWQBLine* line;            // line records
  };
  DWQBShearPair* chain;  // a part's first entry, or a line's own entry
  double sums[DWQB_SUM_COUNT];
  double values[DWQB_LINE_VALUE_COUNT];  // line records only
};

// A group record that stands for one connected part.
typedef DWQBResultNode DWQBPart;

// Grows a working block of the calculation to at least size bytes (never
// shrinks it); *capacity holds its size.  The process ends when memory is out.
void* Grow_DWQB_Block(void* block, size_t* capacity, size_t size);

// Grows the result buffer for the given numbers of parts and lines (the
// process ends when memory runs out), clears it and places the empty root
// and shear root.  Parts are then added in order, each followed by its lines.
DWQBResultNode* Prepare_DWQB_Result_Buffer(int parts, int lines);
DWQBResultNode* Add_DWQB_Result_Part(void);
// The line's record in the part added last; kind by the line's type.
DWQBResultNode* Add_DWQB_Result_Line(DWQBResultNode* part, DWQBLine* line);
// Forgets the tree and the reference records (the memory stays for the next).
void Clear_DWQB_Result_Tree(void);
DWQBResultNode* Get_DWQB_Result_Root(void);
DWQBResultNode* Get_DWQB_Shear_Root(void);

// Working values of one calculation, taken at its start.
struct DWQBWorkingValues {
  uint32_t options;
  int full;             // option bit or the full-analysis switch
  int plate_stiffness;  // the switch, otherwise the option bit
  DWQBResults presets;  // DWQBResults as the caller left them
};
extern DWQBWorkingValues DWQB_Working_Values;
void Take_DWQB_Working_Values(void);

// ---------------------------------------------------------------------------
// Sums over the tree

// Clears every group's sums and adds its members': the outline integrals,
// box and thickness range of lines of type 0, the centre-line integrals,
// open torsion constants and perimeters of all.
void Sum_DWQB_Result_Tree(DWQBResultNode* group);
// Adds the members' warping integrals into every group, without clearing.
void Sum_DWQB_Warping_Integrals(DWQBResultNode* group);
int Scale_DWQB_Line_Torsion_Flow(DWQBShearPair* entry, double* factor);
void Calc_DWQB_Centroid_Record(const double* sums, DWQBCentroidRecord* out);
// Shear centre, warping constants, sectorial products and warping radius
// from the centre-line and warping sums of a record.
void Calc_DWQB_Warping_Values(const double* sums, DWQBWarpingRecord* out);
// Sort key of line-group items: the difference of their first int words.
int Compare_DWQB_TSG_Items(const void* a, const void* b);

// ---------------------------------------------------------------------------
// Values of a line

// The part of a line from its start up to xi: A, ∫y, ∫z, ∫y², ∫z², ∫yz
// (without the thickness's own moments); null outputs are skipped.
void Calc_DWQB_Line_Part_Values(const DWQBLine* line, double xi, double* a, double* sy,
                                double* sz, double* syy, double* szz, double* syz);
// The polynomial of degree 5 through the end values and the deviations
// d[0..3] at xi = -0.6, -0.2, 0.2, 0.6 from the straight interpolation.
double Interpolate_DWQB_Line_Function(const double d[4], double f_start, double f_end, double xi);
// out: q1, q2, q_T, torsion factor, 1/t at xi.  1; 0 with zeroed outputs for
// a line without a record of the full analysis.
int Get_DWQB_Line_Shear_Values(const DWQBLine* line, int axis_kind, double out[5], double xi,
                               double angle, int per_thickness);
// out: mode 0 the ordinate about the pole, the pole, S_omega, 1/t; mode 1
// the normal stress per unit bimoment about the shear centre, the shear
// centre, the shear stress per unit warping torque, 1/t.
int Get_DWQB_Line_Warping_Values(const DWQBLine* line, int pole_system, double out[5], double xi,
                                 double pole_y, double pole_z, int mode);
void Calc_DWQB_Unit_Normal_Stresses(double out[3], double y, double z);
double Get_DWQB_Line_Warping_Ordinate(const DWQBLine* line, double xi);
// A point given in section axes (0), relative to the centroid (1) or to the
// shear centre (2) in section axes; 0 for another system.
int Convert_DWQB_Point(int system, double y, double z, double* y_out, double* z_out);

// ---------------------------------------------------------------------------
// Small linear algebra

// 1/(I1 I2) of the principal values of (Ia, Ib, Iab), or their product when
// that is not positive; 1.  When one principal value is below 1e-6 of the
// other it is raised to that, the three values are rewritten and 0 returned.
int Calc_DWQB_Shear_Factor(double* ia, double* ib, double* iab, double* factor);
// Gaussian elimination without pivoting on the n×n matrix (row by row, used
// as working storage); the right-hand sides receive the solution; a zero
// pivot gives 0 in that row.
void Solve_DWQB_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n);
void Solve_DWQB_Cell_System_Single(double* matrix, double* b, int n);

// ---------------------------------------------------------------------------
// Walks over the section tree

struct DWQBWalker {
  int (*root_enter)(DWQBResultNode* root, void* data);
  int (*part_enter)(DWQBResultNode* part, void* data);
  int (*line_record)(DWQBLine* line, int kind, void* data);
  int (*chain_entry)(DWQBShearPair* entry, void* data);
  int (*part_leave)(DWQBResultNode* part, void* data);
  int (*root_leave)(DWQBResultNode* root, void* data);
  void* root_data;
  void* part_data;
  void* line_data;
  void* entry_data;
};

// 1 when every slot called returned non-zero; the first 0 ends the walk.
int Walk_DWQB_Sections(const DWQBWalker* walker);
int Walk_DWQB_Part(DWQBResultNode* part, const DWQBWalker* walker);

// ---------------------------------------------------------------------------
// Section record: the derived values of the full analysis

union DWQBSectionSlot {
  double value;
  int count[2];  // slot 0: parts and closed cells
};
enum { DWQB_SECTION_SLOTS = 86 };
struct DWQBSectionRecord {
  DWQBSectionSlot slot[DWQB_SECTION_SLOTS];
};

int Fill_DWQB_Section_Record(DWQBSectionRecord* out, const DWQBResultNode* root,
                             const DWQBSectionValues* values, const DWQBWarpingRecord* warping);
// Zeroes the record; 1 filled from the last full analysis, 0 without one.
int Calc_DWQB_Section_Record(DWQBSectionRecord* out);

// ---------------------------------------------------------------------------
// End of a calculation

// The finishing stage of the full analysis: the flat tables, the section
// values with the caller's presets, the section record and from them
// DWQBResults, the unit shear extremes and the plastic axes.
void Finish_DWQB_Results(void);
// The section values as the finishing stage left them (presets applied),
// and the section record it built; zero before the first full analysis.
DWQBSectionValues* Get_DWQB_Finished_Values(void);
const DWQBSectionRecord* Get_DWQB_Finished_Record(void);

// Joins collinear lines into the plate elements of the width-to-thickness
// checks and classes their ends as supported or free; with `full`, lines of
// type 1 start no element and the ends are cut back by the outlines of the
// joints (rule 0: as far as the inner faces reach; rule 1: out to the
// outer corner).  Returns the number of elements.
int Calc_DWQB_Plate_Elements(int full, int rule);
// The next line of the element begun by `first` at the node: attached to it,
// not `current`, not between first's two nodes, and within 0.1 rad of
// first's direction.  Null when there is none.
DWQBLine* Next_DWQB_Plate_Line(const DWQBLine* first, const DWQBLine* current,
                               const DWQBNode* node);
