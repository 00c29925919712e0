// The module's material record: the material of one part (the joint's
// common material, the material in every profile, weld and plate record),
// named by a row of the module's grade table, a row of the steel grade
// catalogue, an aluminium alloy, or carrying values the user typed in, and
// holding the characteristic values for the part's thickness.  Also the
// grade table with its catalogue mappings and family predicates, the file
// block (version 3) and two design strengths.
//
// Every operation taking a record does nothing (and returns 0) for null.
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"

enum {
  MATERIAL_LABEL_SIZE = 28,
  MATERIAL_LABEL_LENGTH = 25,  // the label is kept padded to this length
  MATERIAL_GRADE_COUNT = 48,
  MATERIAL_EDITOR_GRADES = 26,  // rows 0 to 25 are offered for choice
};

// Kinds of material.
enum { MATERIAL_KIND_GRADE_TABLE = 0, MATERIAL_KIND_CATALOGUE = 1, MATERIAL_KIND_ALUMINIUM = 2 };

// Strengths and moduli in N/mm2.
struct MaterialRecord {
  int grade;       // kind 0 and 1: row of the grade table; kind 2: AluAlloyId
  char label[MATERIAL_LABEL_SIZE];  // the user's designation, padded to 25
  int userDefined; // 1: the values below were typed by the user
  double fy40, fu40;         // t <= 40 mm
  double fy80, fu80;         // 40 < t <= 80 mm
  double fyOver80, fuOver80; // t > 80 mm
  double E;
  double betaW;              // correlation factor of fillet welds
  int bucklingClass;         // aluminium: 0 = A, 1 = B
  int refGrade;              // nearest table row of user values
  int kind;
  double fy, fu;             // for the part's thickness
  double G;
  double nu;
  double alphaT;             // 1e-5 per K
};

int Init_Material_Record(MaterialRecord* m);
// Sets fy and fu for thickness t (mm) and completes the record; 1 when user
// values are not plausible (reported into pl and, with box set, in a
// message box, each line led by prefix).
int Update_Material_Record(MaterialRecord* m, double t, OLIFile* pl, int box, const char* prefix);
int Reset_Material_Record(MaterialRecord* m);
void Copy_Material_Record(const MaterialRecord* from, MaterialRecord* to);
void Copy_Material_Record_for_Thickness(const MaterialRecord* from, MaterialRecord* to, double t);
// 1 when equal within 0.01.
int Compare_Material_Records(const MaterialRecord* a, const MaterialRecord* b);
// File block: 0 success, 1 error.
int Write_Material_Record(FILE* file, const MaterialRecord* m);
int Read_Material_Record(FILE* file, MaterialRecord* m);

// The grade table's name without trailing blanks for switch 0 and grades 0
// to 47, else "", in one of ten rotating buffers.
const char* Get_Material_Grade_Name(int nameSwitch, int grade);

// Grade table rows and steel catalogue rows (-1 when there is none).
int Map_Material_Grade_to_Catalogue_Index(int grade);
int Map_Catalogue_Index_to_Material_Grade(int row);

int Is_S235_Grade(int grade);
int Is_S275_Grade(int grade);
int Is_S355_Grade(int grade);
int Is_S420_Grade(int grade);
int Is_S460_Grade(int grade);
int Is_Weathering_Grade(int grade);
int Is_Grade_Group_1(int grade);
int Is_Grade_Group_2(int grade);
int Is_Grade_Group_3(int grade);
int Is_Grade_Group_4(int grade);

// f / gamma and f / (sqrt 3 * gamma).
double Calc_Design_Strength(double f, double gamma);
double Calc_Design_Shear_Strength(double f, double gamma);
int Material_Noop_Result(void);
double Material_Fixed_Value(void);
