// Steel grade catalogue: structural steels, cold-formed steels and bolt
// classes with their characteristic values, in an EN and a DIN 18800 value
// set, and the table of user grades registered at run time.
//
// Rows are looked up through a SteelGradeId; an id without a row yields the
// default row ("?????", S235-like values) of its value set, never null.  The
// catalogue owns every row it hands out: callers read them and never free
// them.  A pointer to a user row stays valid until the next add, remove or
// clear of the user table.
#pragma once

// Bits 0-14: catalogue row or user number; bit 15: user grade; bits 16-31:
// value set (1 = EN, anything else = DIN 18800).
typedef int SteelGradeId;

enum {
  STEEL_GRADE_USER_FLAG = 0x8000,
  STEEL_GRADE_NUMBER_MASK = 0x7FFF,
  STEEL_GRADE_VALUE_SET_EN = 1,
  STEEL_GRADE_ROW_COUNT = 44,  // catalogue rows 0..43; the default rows have id 44
};

// One catalogue row; strengths and moduli in N/mm2, thicknesses in mm.
struct SteelGradeRecord {
  int id;            // row; user rows: number | 0x8000, no value-set bits
  const char* name;
  double E;
  double G;          // 81000 in every static row, not derived from E
  double nu;
  double alphaT;     // 1/K
  double fy1;        // yield strength for t <= tlim
  double fy2;        // yield strength for t > tlim
  double tlim;
  double tmax;       // largest product thickness; carried for callers
  double fu;
  double betaW;      // correlation factor of fillet welds
};

// Design strengths of a grade: fy/gamma for compression, tension, shear
// (with 1/sqrt 3) and the equivalent stress.
struct SteelDesignStrengths {
  double f[4];
};

const SteelGradeRecord* Get_Steel_Grade_Record(SteelGradeId id);
double Get_Steel_Grade_fy(SteelGradeId id, double t);
double Get_Steel_Grade_E_G(SteelGradeId id, double* G);
const char* Get_Steel_Grade_Name(SteelGradeId id);
const SteelGradeRecord* Get_Default_Steel_Grade_Record(int value_set);
int Calc_Steel_Design_Strengths(SteelGradeId id, double t, double gamma,
                                SteelDesignStrengths* out);

// User grades; the caller chooses the number (low 15 bits of src's id).
SteelGradeId Add_User_Steel_Grade(const SteelGradeRecord* src);
int Remove_User_Steel_Grade(SteelGradeId id);
void Clear_User_Steel_Grades(void);
int Get_User_Steel_Grade_Count(void);
const SteelGradeRecord* Get_User_Steel_Grade_at(int position);

SteelGradeId Get_Steel_Grade_Id_at(int position, const SteelGradeId* ids, int n);

// Appends the names of the n grades to a property-sheet string list, in
// black; returns the last position whose id equals key (0 when none does).
struct JOVStringList;
int Fill_Steel_Grade_Choice_List(JOVStringList* list, const SteelGradeId* ids, int n,
                                 SteelGradeId key);
