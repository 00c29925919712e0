// Section mask engine: a cross section described as a mask of materials with
// stress-strain laws, nodes, edges between nodes and groups that give the
// geometry area.  The engine prepares a mask lazily (transformed coordinates,
// strain limits, curve tables, prestrain scan) and evaluates its laws.
//
// Units inside the engine: lengths in m, stresses in kN/m², strains in per
// mille, curvatures in per mille per m, angles in radians.  Compressive strains
// and stresses are negative.  Functions take null arguments quietly and return
// 0, null or -1; the engine shows no messages.
//
// Every mask object starts with an XMasqueHeader, so that the header
// operations take any object.  The mask owns every object in its four lists
// and frees them with itself; reference counts are use counts only.
#pragma once

#include "jovlib/ptrarr.h"

// The largest single-precision float: the open end of the strain axis.
inline constexpr double XMASQUE_FLOAT_MAX = 3.4028234663852886e38;

// ---------------------------------------------------------------------------
// Object header and kinds

// One constant descriptor per object kind; kinds compare by address.
struct XMasqueKind {
  const char* name;
  const char* letter;  // one character, the tag of the text format
  int code;
};

extern const XMasqueKind XMasque_Material_Kind;  // "Spannungsdehnungslinie" M 0
extern const XMasqueKind XMasque_Node_Kind;      // "Querschnittsknoten" N 1
extern const XMasqueKind XMasque_Edge_Kind;      // "Querschnittskante" E 2
extern const XMasqueKind XMasque_Group_Kind;     // "Querschnittsgruppe" G 3
extern const XMasqueKind XMasque_Mask_Kind;      // "Querschnitt" Q 4

struct XMasqueHeader {
  const XMasqueKind* kind;
  int id;      // external id, the creator's; not unique
  int number;  // internal number: 0 until added to a mask, then unique in it
  int refs;    // references held by other objects of the mask
};

void* Init_XMasque_Header(void* object, const XMasqueKind* kind, int id, int refs);
void* Copy_XMasque_Header(void* object, const XMasqueHeader* header);
void* Set_XMasque_Number(void* object, int number);
void* Ref_XMasque_Object(void* object);
void* Unref_XMasque_Object(void* object);
int Get_XMasque_Ref_Count(const void* object);
int Get_XMasque_Id(const void* object);
int Get_XMasque_Number(const void* object);
const XMasqueKind* Get_XMasque_Kind(const void* object);

// Match callbacks for Find_PtrArr_Item: the key is the object itself, or a
// pointer to an int internal number or external id.
int Match_XMasque_Object(const void* object, const void* key);
int Match_XMasque_Number(const void* object, const void* key);
int Match_XMasque_Id(const void* object, const void* key);

// ---------------------------------------------------------------------------
// Strain planes and the engine's process-wide state

// Four values in one of two forms.  Cartesian (in the mask's reference
// system): eps0, ky, kz, w; strain at (y, z) = eps0 + ky y + kz z.  Polar:
// angle a, eps0, kappa, w; strain = eps0 + kappa (y cos a + z sin a).  The
// fourth value w scales the groups' initial strains.  A plane that describes
// an initial strain carries its flag word in flags (bit STRAIN_PLANE_GIVEN);
// flags and spare are copied with the plane and read only there.
struct StrainPlane {
  double v[4];
  int flags;
  int spare;
};
enum { SP_EPS0 = 0, SP_KY = 1, SP_KZ = 2, SP_W = 3 };  // cartesian slots
enum { SP_ANGLE = 0, SP_POLAR_EPS0 = 1, SP_KAPPA = 2 };  // polar slots
enum { STRAIN_PLANE_GIVEN = 0x10000 };

// Engine flag word; bit XMASQUE_ENGINE_INITIAL_STRAINS lets the groups'
// initial strain planes take part.  Callers save and restore the word.
enum { XMASQUE_ENGINE_INITIAL_STRAINS = 0x10000 };
int Get_XMasque_Engine_Flags(void);
void Set_XMasque_Engine_Flags(int flags);

struct XMasque;
int Has_Initial_Strain_Plane(const StrainPlane* plane);
double Calc_Initial_Strain_at_Point(const StrainPlane* plane, double y, double z);
int XMasque_Uses_Initial_Strains(const XMasque* mask);

// Scale of the strain and curvature of every material's own prestrain plane.
extern double MaterialPrestrainScale;

// Factors applied to strain, stress and tangent at or below (lower) and above
// (upper) the threshold strain; flags bit 0 enables the lower, bit 1 the
// upper side.  Each side: strain factor, stress factor, tangent factor.
struct StrainSideFactors {
  double threshold;
  double lower[3];
  double upper[3];
  int flags;
  int spare;
};
StrainSideFactors* Get_Strain_Side_Factors(StrainSideFactors* block);
void Set_Strain_Side_Factors(const StrainSideFactors* block);
double Lookup_Strain_Side_Factors(double strain, double* stress_factor, double* tangent_factor);

// The four weights of the resultant components N, My, Mz and R3.
int Set_Material_Factor_Set(const double* weights);
const double* Get_Material_Factor_Set(double* weights);
int Multiply_Factor_Sets(double* target, const double* factors);
int Apply_Material_Factor_Set(double* vector);

// Puts every process-wide block of the engine back to its start value: the
// engine flag word, the strain-side factors, the material factor set, the
// prestrain scale and the solvers' shared state.
void Reset_XMasque_Engine_State(void);

// ---------------------------------------------------------------------------
// Materials, law blocks and curve tables

// The 14 law values, in this order and without padding (the text format
// copies them as an array of 14 doubles).
struct XMasqueMaterialLaw {
  double betaD;     // compressive strength (positive)
  double betaZ;     // tensile strength (positive)
  double epsD;      // strain at the compressive strength (negative)
  double epsZ;      // strain at the tensile strength (positive)
  double epsu;      // limit strain; its magnitude bounds the usable strains
  double epsV;      // prestrain at the reference point
  double exponent;  // of the rising branch; 10000 or more: rigid-plastic
  double steigung;  // slope after the strength is reached
  double prestrain_curvature;
  double prestrain_angle;
  double hardening_ratio;         // fkt 8: final over initial tensile strength
  double hardening_strain_ratio;  // fkt 8: hardening range in multiples of epsZ
  double spare[2];
};
static_assert(sizeof(XMasqueMaterialLaw) == 14 * sizeof(double), "law block is 14 doubles");

// Type word of a material.
enum {
  XMASQUE_TYP_MASK = 0x3FFF,  // curve class: 1 compression-governed, 2 symmetric
  XMASQUE_EXTERN = 0x8000,    // a copy of a built-in material
  XMASQUE_TEXT_COUNT = 0x400000,
  XMASQUE_TEXT_REFERENCE = 0x800000,
};
inline int XMasque_Type_Typ(int type) { return type & XMASQUE_TYP_MASK; }
inline int XMasque_Type_Fkt(int type) { return (type >> 24) & 0xFF; }

// Shapes of curve segments.
enum {
  CURVE_NONE = -1,
  CURVE_CONSTANT = 0,
  CURVE_LINEAR = 1,
  CURVE_PARABOLA = 2,
  CURVE_POWER = 3,
  CURVE_SARGIN = 4,
  CURVE_RATIONAL = 5,
  CURVE_CIRCULAR = 6,
};

// Stress in a segment: base + amplitude × shape(type, factor × (strain -
// origin), parameter).  The segment covers the strains above the previous
// segment's end up to and including its own end.
struct XMasqueCurveSegment {
  double origin;
  double end;
  double stress_jump;   // at the end, where the construction puts one
  double tangent_jump;  // next segment's tangent minus this one's, at the end
  double base;
  double amplitude;
  double factor;
  double parameter;
  int type;
};

enum { XMASQUE_CURVE_SEGMENTS = 10 };

// The evaluation block of a material: the polar plane being evaluated
// (written by the integrating code), the material's own prestrain plane
// (polar) and the curve table, segments in ascending order of their ends.
struct XMasqueCurve {
  StrainPlane plane;
  StrainPlane prestrain;
  int count;
  XMasqueCurveSegment segments[XMASQUE_CURVE_SEGMENTS];
};

struct XMasqueMaterial {
  XMasqueHeader header;
  int type;
  char* name;  // owned, may be null
  XMasqueMaterialLaw law;
  XMasqueMaterial* reference;  // counted; integrated once more with reference_value
  double reference_value;      // -1.0 when none is set
  int reference_number;        // the reference's internal number when it was set
  XMasqueCurve curve;
};

XMasqueMaterial* New_XMasque_Material(int id, int type, const char* name,
                                      const XMasqueMaterialLaw* law);
void Free_XMasque_Material(XMasqueMaterial* material);
int Set_XMasque_Material_Law(XMasque* mask, XMasqueMaterial* material,
                             const XMasqueMaterialLaw* law);
int Copy_XMasque_Material(XMasqueMaterial* target, const XMasqueMaterial* source);
int Set_XMasque_Material_Reference(XMasqueMaterial* material, XMasqueMaterial* reference,
                                   double value);
XMasqueMaterial* Clone_XMasque_Material(const XMasqueMaterial* source);
const XMasqueMaterial* Find_Builtin_Material(const char* name);
int Count_Builtin_Materials(void);
const XMasqueMaterial* Get_Builtin_Material(int index);
int Init_Bilinear_Steel_Law(double E, double strength, double ultimate_strain,
                            double hardening, XMasqueMaterialLaw* law);
// Curve class 1 or 2 from the type word and epsu; 0 for a null material.
int Get_XMasque_Material_Class(const XMasqueMaterial* material);
int Get_Material_Strain_Limits(const XMasqueMaterial* material, double* lower, double* upper);

struct XMasqueOptions;
int Calc_XMasque_Strain_Limits(XMasque* mask);
int Prepare_XMasque_Curves(XMasque* mask);
int Prepare_XMasque_Curves_One_Side(XMasque* mask, int side);
int Build_Material_Curve(XMasqueMaterial* material, const XMasqueOptions* options);

// Shape functions and the evaluation of a curve table.
double Calc_Curve_Stress_Ratio(int type, double eta, double k);
double Calc_Curve_Stress_Ratio_Slope(int type, double eta, double k);
// Stress and tangent of the curve at a strain by the engine's evaluation
// rule (strain-side factors, first segment whose end reaches the strain,
// shape); zero beyond the table.  Either output may be null.
void Evaluate_XMasque_Curve(const XMasqueCurve* curve, double strain, double* stress,
                            double* tangent);

// ---------------------------------------------------------------------------
// Nodes, edges and groups

struct XMasqueNode {
  XMasqueHeader header;
  double y, z;    // input coordinates
  double ty, tz;  // in the applied reference system of the mask
};

struct XMasqueEdge {
  XMasqueHeader header;
  int type;  // 1 when the rise is non-zero (arc), else 0
  XMasqueNode* anf;
  XMasqueNode* end;
  double stich;  // rise; stored only, the engine uses the straight line
};

enum { XMASQUE_POINT_GROUP = 0, XMASQUE_FACE = 1, XMASQUE_CIRCLE = 2, XMASQUE_LINE_GROUP = 3 };

// An item of a point group (node and area in m²) or of a line group (edge and
// thickness in m); the group owns its items.
struct XMasqueItem {
  XMasqueNode* node;
  XMasqueEdge* edge;
  double value;
};

struct XMasqueGroupFactors {
  int designable;       // the reinforcement factor applies (class-2 materials)
  int spare;
  double contribution;  // 0 leaves the group out
};

struct XMasqueGroup {
  XMasqueHeader header;
  int subtype;
  XMasqueMaterial* material;  // counted
  PtrArr* members;            // owned: items (point and line groups) or edges (faces)
  XMasqueNode* centre;        // circles, counted
  double radius;              // circles
  XMasqueGroupFactors factors;
  StrainPlane initial;  // cartesian; zero when none is set
};

XMasqueNode* New_XMasque_Node(int id, double y, double z);
void Free_XMasque_Node(XMasqueNode* node);
int Set_XMasque_Node_Coords(XMasqueNode* node, double y, double z);

XMasqueEdge* New_XMasque_Edge(int id, XMasqueNode* start, XMasqueNode* end, double rise);
void Free_XMasque_Edge(XMasqueEdge* edge);
int Set_XMasque_Edge_Rise(XMasqueEdge* edge, double rise);

XMasqueGroup* New_XMasque_Point_Group(int id, XMasqueMaterial* material);
XMasqueGroup* New_XMasque_Face(int id, XMasqueMaterial* material);
XMasqueGroup* New_XMasque_Thick_Line_Group(int id, XMasqueMaterial* material);
XMasqueGroup* New_XMasque_Circle(int id, XMasqueMaterial* material, XMasqueNode* centre,
                                 double radius);
void Free_XMasque_Group(XMasqueGroup* group);
int Set_XMasque_Group_Material(XMasqueGroup* group, XMasqueMaterial* material);
XMasqueItem* Add_Node_to_XMasque_Point_Group(XMasqueGroup* group, XMasqueNode* node, double area);
int Add_Edge_to_XMasque_Face(XMasqueGroup* group, XMasqueEdge* edge);
XMasqueItem* Add_Edge_to_XMasque_Thick_Line_Group(XMasqueGroup* group, XMasqueEdge* edge,
                                                  double thickness);
int Count_XMasque_Point_Group_Items(const XMasqueGroup* group);
XMasqueItem* Get_XMasque_Point_Group_Item(const XMasqueGroup* group, int index);
int Count_XMasque_Face_Edges(const XMasqueGroup* group);
XMasqueEdge* Get_XMasque_Face_Edge(const XMasqueGroup* group, int index);
int Count_XMasque_Thick_Line_Items(const XMasqueGroup* group);
XMasqueItem* Get_XMasque_Thick_Line_Item(const XMasqueGroup* group, int index);
int Set_XMasque_Item_Value(XMasqueItem* item, double value);
int Set_XMasque_Circle_Radius(XMasqueGroup* group, double radius);
XMasqueGroupFactors* Get_XMasque_Group_Factors(XMasqueGroupFactors* block,
                                               const XMasqueGroup* group);
XMasqueGroupFactors* Swap_XMasque_Group_Factors(XMasqueGroupFactors* result, XMasqueGroup* group,
                                                const XMasqueGroupFactors* block);
int Set_XMasque_Group_Prestrain(XMasqueGroup* group, const StrainPlane* plane);
XMasqueMaterialLaw* Get_XMasque_Group_Law(XMasqueMaterialLaw* law, const XMasqueGroup* group);
XMasqueMaterialLaw* Swap_XMasque_Group_Law(XMasqueMaterialLaw* law, XMasqueGroup* group,
                                           const XMasqueMaterialLaw* new_law);

// The names other parts of the module use for faces.
inline XMasqueGroup* New_XMasque_Line_Group(int id, XMasqueMaterial* material) {
  return New_XMasque_Face(id, material);
}
inline int Add_Edge_to_XMasque_Line_Group(XMasqueGroup* group, XMasqueEdge* edge) {
  return Add_Edge_to_XMasque_Face(group, edge);
}

// ---------------------------------------------------------------------------
// The mask

// Bits of XMasqueOptions.flags.
enum {
  XMASQUE_OPT_RESIDUAL = 0x1,             // residual stiffness beyond the limit strains
  XMASQUE_OPT_NO_RESIDUAL_CLASS1 = 0x2,
  XMASQUE_OPT_NO_RESIDUAL_CLASS2 = 0x4,
  XMASQUE_OPT_NO_PRESTRAIN = 0x1000,      // material prestrains are ignored
  XMASQUE_OPT_INITIAL_STRAINS = 0x2000,   // groups' initial strain planes enter the analysis
};

struct XMasqueOptions {
  int flags;
  int spare;
  double value;  // residual stiffness ratio
};

// Bits of XMasque.flags.
enum {
  XMASQUE_TRANSFORMED = 0x1,        // nodes are in the applied reference system
  XMASQUE_LIMITS_READY = 0x2,       // strain limits are up to date
  XMASQUE_CURVES_READY = 0x4,       // curve tables are up to date
  XMASQUE_HULL_VALID = 0x800,
  XMASQUE_KEPT = 0x1000,            // freeing leaves the mask alone
  XMASQUE_HAS_PRESTRAIN = 0x2000,   // some material has a prestrain
  XMASQUE_HULL_PRESTRAIN = 0x4000,  // material prestrains enter the hull
  XMASQUE_USE_HULL = 0x8000,        // analysis queries use the hull table
  XMASQUE_PRESTRAIN_SCANNED = 0x10000,
  XMASQUE_HAS_INITIAL_PLANES = 0x20000,
  XMASQUE_PREPARATION_BITS = 0x10007,
};

// Written by the strain-limit stage; the first and the further values are
// set to 0 and read by nobody.
struct XMasqueStrainLimits {
  double first;
  double compression_low, compression_high;  // range of class-1 materials
  double symmetric_low, symmetric_high;      // range of class-2 materials
  double further[4];
};

// The hull table belongs to the hull code; the mask frees it as one tracked
// block.
struct XMasqueHullTable;

struct XMasque {
  XMasqueHeader header;
  int highest_number;  // shared by the four lists
  PtrArr* nodes;
  PtrArr* edges;
  PtrArr* materials;
  PtrArr* groups;
  double reference[3];  // origin y0, z0 and angle
  double applied[3];    // the reference system the nodes were last transformed with
  XMasqueStrainLimits limits;
  XMasqueOptions options;
  int flags;
  int extra_size;  // caller's bytes following the record
  XMasqueHullTable* hull;
};

XMasque* New_XMasque(int id, int extra_size);
void Free_XMasque(XMasque* mask);
void* Get_XMasque_Extra(XMasque* mask);

int Add_Node_to_XMasque(XMasque* mask, XMasqueNode* node);
int Add_Edge_to_XMasque(XMasque* mask, XMasqueEdge* edge);
int Add_Material_to_XMasque(XMasque* mask, XMasqueMaterial* material);
int Add_Group_to_XMasque(XMasque* mask, XMasqueGroup* group);
XMasqueNode* Remove_XMasque_Node(XMasque* mask, int index);
XMasqueEdge* Remove_XMasque_Edge(XMasque* mask, int index);
XMasqueMaterial* Remove_XMasque_Material(XMasque* mask, int index);
XMasqueGroup* Remove_XMasque_Group(XMasque* mask, int index);
int Count_XMasque_Nodes(const XMasque* mask);
int Count_XMasque_Edges(const XMasque* mask);
int Count_XMasque_Materials(const XMasque* mask);
int Count_XMasque_Groups(const XMasque* mask);
int Index_of_XMasque_Node(const XMasque* mask, const XMasqueNode* node);
int Index_of_XMasque_Edge(const XMasque* mask, const XMasqueEdge* edge);
int Index_of_XMasque_Material(const XMasque* mask, const XMasqueMaterial* material);
int Index_of_XMasque_Group(const XMasque* mask, const XMasqueGroup* group);
XMasqueNode* Get_XMasque_Node(const XMasque* mask, int index);
XMasqueEdge* Get_XMasque_Edge(const XMasque* mask, int index);
XMasqueMaterial* Get_XMasque_Material(const XMasque* mask, int index);
XMasqueGroup* Get_XMasque_Group(const XMasque* mask, int index);
XMasqueNode* Find_XMasque_Node(const XMasque* mask, int id);
XMasqueEdge* Find_XMasque_Edge(const XMasque* mask, int id);
XMasqueMaterial* Find_XMasque_Material(const XMasque* mask, int id);
XMasqueGroup* Find_XMasque_Group(const XMasque* mask, int id);
XMasqueNode* Find_XMasque_Node_by_Number(const XMasque* mask, int number);
XMasqueEdge* Find_XMasque_Edge_by_Number(const XMasque* mask, int number);
XMasqueMaterial* Find_XMasque_Material_by_Number(const XMasque* mask, int number);
XMasqueGroup* Find_XMasque_Group_by_Number(const XMasque* mask, int number);

// ---------------------------------------------------------------------------
// Reference system, options and preparation

int Set_XMasque_Reference(XMasque* mask, double y0, double z0, double angle, int flags);
int Copy_XMasque_Reference(XMasque* mask, const double* block, int flags);
int Invert_XMasque_Reference(const double* source, double* target, int flags);
int Transform_Strain_Plane(const StrainPlane* plane, double y0, double z0, double angle,
                           StrainPlane* target);
int Set_XMasque_Options(XMasque* mask, const XMasqueOptions* options);
int Get_XMasque_Options(const XMasque* mask, XMasqueOptions* options);
int Invalidate_XMasque(XMasque* mask, int bits);
int Prepare_XMasque(XMasque* mask, int bits);
int Scan_XMasque_Group_Prestrains(XMasque* mask);
int Set_XMasque_Use_Hull(XMasque* mask, int on);
