// Thin-walled section model: one section at a time, described by nodes in the
// section plane and lines between them.  A line is a straight or circular-arc
// plate strip whose thickness runs linearly from its start to its end node.
//
// The model is the process-wide record DWQB_Model; callers fill its name,
// section number, option word and preset results directly, add the nodes and
// then the lines, run the calculation and read the results from it.  Node and
// line records are recycled through free lists and never handed back to the
// heap while the program runs, so rebuilding a model allocates nothing once a
// few sections have been built.  Nothing here is re-entrant.
//
// Units: lengths in cm, forces in kN, angles in radians.  Positions on a line:
// the natural coordinate xi runs from -1 at the start to +1 at the end node;
// the offset c counts half thicknesses across the wall, +1 on the face to the
// left of the direction start->end, -1 on the right face, 0 the centreline.
#pragma once

#include <cstdint>

struct DWQBLine;
struct DWQBResultNode;
struct XMasque;

// ---------------------------------------------------------------------------
// Status and options

// The status stays set until the model is emptied; every calculation returns
// it at once without doing anything.
enum {
  DWQB_OK = 0,
  DWQB_NO_NODE_OR_LINE = 1,
  DWQB_ZERO_LENGTH = 2,          // start and end point of a line coincide
  DWQB_NO_THICKNESS = 3,         // mean thickness of a line not above 0
  DWQB_NODE_WITHOUT_PART = 4,    // the line model needs one connected part
  DWQB_NO_BENDING_STIFFNESS = 5, // a principal second moment below 0.0001
  DWQB_MISSING_NODE = 6,         // a line names a node id that no node carries
  DWQB_TREE_INCOMPLETE = 7,      // the full analysis could not place every line in its tree
  DWQB_STORE_RESULTS_FAILED = 10,  // the stress-point table cannot hold the model
  DWQB_STORE_CODES_FAILED = 11,
};

// Bits of the option word.  The preset bits say that the caller wrote these
// values of DWQBResults before the calculation and wants them kept.
enum {
  DWQB_OPT_PLATE_STIFFNESS = 0x1,  // plates' own bending stiffness in the second moments
  DWQB_OPT_PRESET_VALUES = 0x2,    // area, centroid, principal values and moduli
  DWQB_OPT_PRESET_IT = 0x4,        // torsion constant, kept when positive
  DWQB_OPT_PRESET_IW = 0x8,        // warping constant, kept when positive
  DWQB_OPT_PRESET_WPL = 0x10,      // plastic moduli, kept when not both 0
  DWQB_OPT_PRESET_SHEAR_CENTRE = 0x20,
  DWQB_OPT_FULL_ANALYSIS = 0x1000, // outlines, cells, shear flows and warping per part
};

// ---------------------------------------------------------------------------
// Geometry of a line

// Also built on the stack for auxiliary segments and arcs.
struct DWQBLineGeometry {
  double ya, za;      // start point
  double ye, ze;      // end point
  double rise;        // signed rise of the arc over the chord, as passed
  double h_mid;       // half thickness at the middle, (ta + te)/4
  double h_slope;     // (te - ta)/4: the half thickness at xi is h_mid + xi h_slope
  double length;      // chord for a straight line, |2 R phi| for an arc
  double half_chord;  // straight lines only
  double cy, cz;      // chord mid point, or the centre of the arc
  double radius;      // signed; 0 for a straight line
  double direction;   // chord angle
  double phi;         // half opening angle with the sign of the rise; 0 when straight
  double cos, sin;    // chord direction; 1 and 0 for a degenerate line
  double tolerance;   // always 0.001
  int pieces;         // chords of an arc for drawing and integration; 0 when straight
};

// One of the ten pieces that close a line's outline counter-clockwise:
// 0 start face half on side 1, 1 transition on side 1 at the start, 2 side-1
// face, 3 transition on side 1 at the end, 4 end face half on side 1, 5 end
// face half on side 2, 6 transition on side 2 at the end, 7 side-2 face run
// from the end to the start, 8 transition on side 2 at the start, 9 start face
// half on side 2.  Side 1 is the face at offset -1.
struct DWQBLineOutline {
  uint32_t flags;
  int pieces;             // chords of an arc piece
  double p1y, p1z;        // first point
  double p2y, p2z;        // last point
  double rise;            // of an arc piece that has its own arc
  double xi1, xi2;        // range of xi on the referenced line
  double c1, c2;          // range of the offset on the referenced line
  DWQBLine* line;         // line whose geometry the piece follows, or null
};

enum {
  DWQB_OUTLINE_INVALID = 0x80000000u,  // readers skip the piece
  DWQB_OUTLINE_AT_NODE = 0x40000000u,  // at a node where the line has neighbours
  DWQB_OUTLINE_ARC = 0x20000000u,
  DWQB_OUTLINE_COMPUTED = 0x10000000u,
  DWQB_OUTLINE_CODE = 0xFFFFu,         // piece number 0 to 9
};
enum { DWQB_OUTLINE_COUNT = 10 };

void Calc_DWQB_Line_Geometry(double ya, double za, double ye, double ze, double rise, double ta,
                             double te, double tolerance, DWQBLineGeometry* out);
void Get_DWQB_Line_Point(double xi, double c, const DWQBLineGeometry* g, double* y, double* z);
void Get_DWQB_Line_Tangent(double xi, double c, const DWQBLineGeometry* g, double* dy,
                           double* dz);
void Get_DWQB_Centre_Point(const DWQBLine* line, double xi, double* y, double* z);
// Outputs in the order z, y.
void Get_DWQB_Geometry_Point(const DWQBLineGeometry* g, double xi, double* z, double* y);
// The inverse of Get_DWQB_Line_Point on the line's geometry.
void Get_DWQB_Line_Coordinates(const DWQBLine* line, double y, double z, double* xi, double* c);
// The same on a geometry record (0 and 0 for a null one); null outputs are
// skipped.
void Locate_DWQB_Point_On_Line(double y, double z, const DWQBLineGeometry* g, double* xi,
                               double* c);
// The point of a piece at s in [-1, 1]; (0, 0) for a null piece.
void Get_DWQB_Outline_Point(double s, const DWQBLineOutline* piece, double* y, double* z);
// 1 when a piece is computed and not marked invalid.
int Is_DWQB_Outline_Valid(const DWQBLineOutline* piece);
// The chords along which a piece is walked: 1 for a straight piece, twice the
// stored count (at least 1) for an arc; the points lie at s = -1 + 2k/chords.
int Count_DWQB_Outline_Chords(const DWQBLineOutline* piece);
// The two end-face halves at one end of a line share the node as their
// common point (first's P2 = second's P1); a corner point lying more than
// 1e-7 on the wrong side of the axis from the opposite node (y, z) through
// that node becomes the shared point.
void Fix_DWQB_End_Face_Point(DWQBLineOutline* first, DWQBLineOutline* second, double y, double z);

// ---------------------------------------------------------------------------
// Nodes and lines

struct DWQBNode {
  int id;
  int use_count;  // line ends attached; a line from the node to itself counts twice
  int index;      // row in the flat tables; the calculation reuses it as a mark
  double y, z;
  double work[4];  // relative coordinates and warping ordinate of the calculation
  DWQBNode* prev;
  DWQBNode* next;
  int flags;       // working flags of the topology
  double more[4];  // further working values, cleared at every full analysis
};

// The nine values handed to Add_DWQB_Line, all in cm.
struct DWQBLineParams {
  double ta, te;          // thickness at the start and at the end node
  double rise;            // 0 for a straight line
  double cut_start;       // rotation of the end cut at the start node
  double cut_end;
  double radius_start_2;  // corner-rounding radii by end and outline side
  double radius_start_1;
  double radius_end_2;
  double radius_end_1;
};

enum { DWQB_STATIONS = 11 };  // stations of the line model's tables

struct DWQBLine {
  int id;
  DWQBNode* start;  // null when no node carried the id
  DWQBNode* end;
  int type;         // 1: a bare line, whose faces form no outline of the section
  DWQBLineParams param;
  double tm;        // mean thickness (ta + te)/2
  DWQBLineGeometry geometry;
  DWQBLineOutline outlines[DWQB_OUTLINE_COUNT];
  DWQBLine* prev;
  DWQBLine* next;

  // Filled by the calculation; zero when the line is added.
  int mark;
  int element_number;        // plate element of the c/t classification
  int element_start_at_end;  // the element's start node is its start line's end node
  int element_end_at_end;
  int element_start_row;     // list positions of the element's first and last line
  int element_end_row;
  int element_kind;
  double element_thickness;
  double element_length;
  double element_start_cut;  // length cut off at each end, as a fraction
  double element_end_cut;
  double length;             // chord
  double area;
  double omega_a, omega_e;   // warping ordinates at the start and end node
  double torsion_flow;       // circulating torsional shear flow per unit torque
  double s_y[DWQB_STATIONS], s_z[DWQB_STATIONS];  // line model static moments
  double q_z[DWQB_STATIONS], q_y[DWQB_STATIONS];  // line model unit shear flows
  double s_omega[DWQB_STATIONS], q_omega[DWQB_STATIONS];
  DWQBLine* start_next;      // winged-edge neighbours by angle at both nodes
  DWQBLine* start_prev;
  DWQBLine* end_prev;
  DWQBLine* end_next;
  uint32_t side1_flags, side2_flags;
  DWQBLine* side1_face;      // representative line of the face on each side
  DWQBLine* side2_face;
  DWQBLine* part;            // first line of the connected part
  DWQBResultNode* record;    // the line's record in the result buffer
};

// ---------------------------------------------------------------------------
// Flat tables: the model in array form, for callers that exchange it so

enum { DWQB_FLAT_ROWS = 100 };

struct DWQBFlatTables {
  int line_count;
  int node_count;
  int node_id[DWQB_FLAT_ROWS];
  int line_id[DWQB_FLAT_ROWS];
  int start_index[DWQB_FLAT_ROWS];  // node row, -1 without a node
  int end_index[DWQB_FLAT_ROWS];
  float node_y[DWQB_FLAT_ROWS];
  float node_z[DWQB_FLAT_ROWS];
  float thickness[DWQB_FLAT_ROWS];  // mean thickness
};

// ---------------------------------------------------------------------------
// Section values of the last calculation, read by every user of the model.
// Some are also inputs: a caller presets them together with an option bit.
// xi and eta are the principal axes through the centroid, xi at alpha from y.

enum {
  DWQB_R_A = 0,
  DWQB_R_YS = 1, DWQB_R_ZS = 2,
  DWQB_R_SY = 3, DWQB_R_SZ = 4,                   // first moments about the origin
  DWQB_R_SZZ = 5, DWQB_R_SYY = 6, DWQB_R_SYZ = 7, // second moments about the origin
  DWQB_R_IT = 8,
  DWQB_R_IY = 9, DWQB_R_IZ = 10, DWQB_R_IYZ = 11,
  DWQB_R_IP = 12,                                 // I1 + I2
  DWQB_R_ALPHA = 13,                              // within [-pi/4, pi/4]
  DWQB_R_I1 = 14, DWQB_R_I2 = 15,                 // about xi and about eta
  DWQB_R_W1_MAX = 16, DWQB_R_W1_MIN = 17,         // I1/eta_max, I1/eta_min, signed
  DWQB_R_W2_MAX = 18, DWQB_R_W2_MIN = 19,         // I2/xi_max, I2/xi_min
  DWQB_R_WAGNER_ETA = 20,                         // integral eta (xi² + eta²) dA / I1
  DWQB_R_WAGNER_XI = 21,                          // integral xi (xi² + eta²) dA / I2
  DWQB_R_YM = 22, DWQB_R_ZM = 23,                 // shear centre
  DWQB_R_IP2 = 24,                                // (I1 + I2)/A
  DWQB_R_R_OMEGA = 25,
  DWQB_R_P_Z = 26, DWQB_R_P_Y = 27,               // sectorial products about the centroid
  DWQB_R_IW_S = 28,                               // warping constant, centroid as pole
  DWQB_R_IW = 29,                                 // about the shear centre
  DWQB_R_Y_PL = 30, DWQB_R_Z_PL = 31,             // plastic neutral axes
  DWQB_R_KAPPA_Y = 32, DWQB_R_KAPPA_Z = 33,       // shear deformation factors
  DWQB_R_WPL_Y = 34, DWQB_R_WPL_Z = 35,
  DWQB_R_OMEGA_MIN = 36, DWQB_R_OMEGA_MAX = 37,
  DWQB_R_TORSION_MIN = 38, DWQB_R_TORSION_MAX = 39,
  DWQB_R_FLOW_MIN = 40, DWQB_R_FLOW_MAX = 41,     // unit shear flows
  DWQB_R_TAU_MIN = 42, DWQB_R_TAU_MAX = 43,       // unit shear stresses
  DWQB_R_Y_MIN = 44, DWQB_R_Y_MAX = 45,           // extent including plate thicknesses
  DWQB_R_Z_MIN = 46, DWQB_R_Z_MAX = 47,
  DWQB_R_T_MAX = 48,                              // largest plate thickness
  DWQB_RESULT_COUNT = 49,
};

struct DWQBResults {
  double value[DWQB_RESULT_COUNT];
};

// ---------------------------------------------------------------------------
// Attachments to the current section

// The callbacks through which another component attaches one evaluation
// object to the current section.
struct DWQBExtensionTable {
  void* (*create)(const double* key_record, void* context);
  int (*evaluate)(void* a, void* b, void* c, void* d, void* e, void* f, void* context);
  void (*release)(void* object, void* context);
  void* context;
};

struct DWQBExtensionState {
  DWQBExtensionTable* table;  // survives Reset_DWQB
  void* object;
  double key;
  int failed;                 // the creation for this key failed
};

// A cached mask of the plastic analysis: slot 0 for the section moduli, slot 1
// for the plastic procedure with the caller's law.
struct DWQBMaskSlot {
  XMasque* mask;
  int built;
  int failed;        // not rebuilt until the inputs change or the model is emptied
  double input[5];   // the request that built the mask (slot 1)
};

// ---------------------------------------------------------------------------
// The model

struct DWQBModel {
  char name[28];          // at most 27 characters; " " after a reset
  int section_number;     // -1: none
  int descriptor[2];      // further words of an imported section's description
  uint32_t options;       // DWQB_OPT_* bits, cleared by Reset_DWQB
  DWQBFlatTables flat;
  int cell_count;         // closed cells found by the last calculation
  DWQBResults results;
  int full_analysis_switch;    // set once at start-up for the rest of the run
  int plate_stiffness_switch;  // the plates' own stiffness always counts
  int status;
  DWQBNode* node_head;
  DWQBNode* node_tail;
  DWQBNode* node_free;
  DWQBLine* line_head;
  DWQBLine* line_tail;
  DWQBLine* line_free;
  int cached_line_id;     // the last line found by id
  DWQBLine* cached_line;
  DWQBMaskSlot masks[2];
  DWQBExtensionState extension;
};

extern DWQBModel DWQB_Model;

// Free_DWQB_Model, then name " ", option word 0, results zero, section number
// and descriptor words -1, flat-table counts 0, cell count 0.  The two
// switches and the extension table stay.
void Reset_DWQB(void);
// Empties the model: status 0, nodes and lines back to their free lists, the
// masks freed, the extension object released, the result tree of the last
// calculation forgotten.  Name, option word, flat tables and results stay.
void Free_DWQB_Model(void);
// Nodes first: a line links only nodes added before it.  A line whose node is
// missing sets DWQB_MISSING_NODE and stays in the list without geometry.
DWQBNode* Add_DWQB_Node(int id, double y, double z);
DWQBLine* Add_DWQB_Line(int id, int type, int start_id, int end_id, const DWQBLineParams* params);
void Add_DWQB_Line_Const(int id, int start_id, int end_id, double t);
// 0 written; 1 when more than 100 nodes or lines: the tables hold the first
// 100 rows (with more than 100 nodes no line row at all).
int Fill_DWQB_Flat_Tables(void);
DWQBLine* Find_DWQB_Line(int id);
DWQBLineOutline* Get_DWQB_Line_Outlines(int id);  // ten in a row
int Get_DWQB_Line_Warping(int id, double* omega_a, double* omega_e);
// The plate-element codes of a line: codes {start at end node, end at end
// node, start row, end row, kind}, values {thickness, length, start cut, end
// cut}.  1 found, 0 not found; either array may be null.
int Get_DWQB_Line_Codes(int id, int codes[5], double values[4]);

// ---------------------------------------------------------------------------
// Section key: the description of the section last built into the model, so
// that a repeated request for the same section can reuse it.

enum { DWQB_KEY_WORDS = 55, DWQB_KEY_NO_SECTION = 99999 };

struct DWQBSectionKey {
  int32_t kind;                         // DWQB_KEY_NO_SECTION matches nothing
  int32_t description[DWQB_KEY_WORDS];  // laid out by the key's user
  int32_t buffer_length;                // bytes of the variable part
  int32_t buffer_capacity;
  unsigned char* buffer;                // owned by the key
};

// Kind, description and buffer length form the block compared byte for byte;
// users zero a key before filling it.
enum { DWQB_KEY_BLOCK = 228 };

// 0 equal, otherwise the sign of the first difference.
int Compare_DWQB_Section_Key(const DWQBSectionKey* a, const DWQBSectionKey* b);
// 1 copied; 0 for null arguments or when the buffer cannot grow (the
// destination's buffer length is then 0).
int Copy_DWQB_Section_Key(DWQBSectionKey* destination, const DWQBSectionKey* source);
// Frees the buffer and leaves the key without one.
void Free_DWQB_Section_Key(DWQBSectionKey* key);

// ---------------------------------------------------------------------------
// Calculation and placement

// Section values of the model into DWQB_Model.results and the plate elements
// of its lines: the line model, or with the option bit or the switch the full
// analysis.  Returns the status: a status already set is returned at once
// without work; a calculation that finds a section without bending stiffness
// returns 5 and leaves what it wrote readable.
int Calc_DWQB_Model(void);
// Calc_DWQB_Model, then the section-values cache is invalidated.
int Calc_DWQB(void);
// The box of the section with its plate thicknesses: 0 when the box stored
// by the last calculation was returned, 1 when it was computed afresh (0 0 0
// 0 without lines).  Null outputs are skipped.
int Calc_DWQB_Extent(double* y_min, double* z_min, double* y_max, double* z_max);
// Moves every node by {dy, dz} and then turns it by the angle about the
// origin; the lines' geometry follows.  Results and outlines stay as they
// were until the next calculation.  Returns 1.
int Move_DWQB_Model(const double move[3]);

// The key of the section whose stress model was prepared last; starts, and
// is reset to, DWQB_KEY_NO_SECTION.
extern DWQBSectionKey Section_Model_Cache_Key;
void Invalidate_Section_Model_Cache(void);
