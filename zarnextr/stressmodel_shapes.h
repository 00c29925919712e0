// The thin-walled models of the standard shapes for the stress model: the
// built-in models formed from a shape's values, and the outline of a
// catalogue section taken over in the node and line order of those models.
// Coordinates before centring, z positive downward, cm.
#pragma once

struct SectionOutline;

enum ShapeModelKind {
  SHAPE_MODEL_NONE,
  SHAPE_MODEL_I,
  SHAPE_MODEL_T,
  SHAPE_MODEL_CHANNEL,
  SHAPE_MODEL_ANGLE,
  SHAPE_MODEL_Z,
  SHAPE_MODEL_RHS,
  SHAPE_MODEL_CHS,
  SHAPE_MODEL_UNEQUAL_I,  // "Q22"
  SHAPE_MODEL_PI,         // "Q23"
  SHAPE_MODEL_SINGLE_BOX, // "Q24"
  SHAPE_MODEL_BOX,        // "Q31"
};

enum { SHAPE_MODEL_ROWS = 16 };

// Node k has the id k + 1, line k the id k + 1; lines name their nodes by id.
struct ShapeModel {
  int node_count, line_count;
  double y[SHAPE_MODEL_ROWS], z[SHAPE_MODEL_ROWS];
  int start[SHAPE_MODEL_ROWS], end[SHAPE_MODEL_ROWS];
  double t[SHAPE_MODEL_ROWS];
  int ct_kind[SHAPE_MODEL_ROWS];
  double ct_ratio[SHAPE_MODEL_ROWS];
};

// The model a name's first letters select.
int Get_Shape_Model_of_Name(const char* name);
// The model of a catalogue shape family; none for 0 and the solid shapes.
int Get_Shape_Model_of_Family(int family);
// The model from the shape's values v (h, b, t_w, t_f, ... by model) and the
// root radius r of a rolled I (0 otherwise); 0 for SHAPE_MODEL_NONE.
int Build_Shape_Model(int kind, const float* v, double r, ShapeModel* out);

// Adds the outline's nodes, shifted by (-b, -h), and lines in the order of
// the built-in model of its shape letter, lines that run the other way
// reversed; 1 added, 0 (nothing added) when the letter has no template or
// the outline's counts differ from it.
int Add_Outline_to_DWQB(const SectionOutline* outline, int letter, double b, double h);
