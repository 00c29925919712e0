// Aluminium alloy catalogue: the wrought alloys and tempers of EN 1999-1-1
// (sheet, strip and plate; extruded products; forgings) with their
// characteristic values, and the table of user alloys registered at run time.
//
// Rows are looked up through an AluAlloyId; an id without a row yields the
// default row ("?????"), never null.  The catalogue owns every row and text it
// hands out; a pointer to a user row stays valid until the next add, remove
// or clear of the user table.
#pragma once

// Only the low 16 bits count: bit 15 marks a user alloy whose number is in
// bits 0-14; otherwise bits 0-14 are the catalogue row.
typedef int AluAlloyId;

enum {
  ALU_ALLOY_USER_FLAG = 0x8000,
  ALU_ALLOY_NUMBER_MASK = 0x7FFF,
  ALU_ALLOY_ROW_COUNT = 97,  // catalogue rows 0..96; the default row has id 97
};

// One catalogue row; strengths and moduli in N/mm2, thicknesses in mm.  Names
// may hold the print-list font's less-or-equal sign (OLI_FONT_LESS_EQUAL).
struct AluAlloyRecord {
  int id;                  // row; user rows: number | 0x8000
  const char* name;        // full designation, "6082 T6 > 20"
  const char* alloy;       // "6082"
  const char* temper;      // "T6, t > 20 mm"
  double tmin, tmax;       // thickness range of the row
  double E, G, nu, alphaT;
  double f0;               // 0.2% proof strength
  double fu;
  double A;                // minimum elongation in %
  double f0haz, fuhaz;     // strengths in the heat-affected zone
  double rho0haz, rhouhaz;
  const char* bucklingClass;  // "A" or "B"
  int reserved;
  double np;               // exponent of the stress-strain relation
};

const AluAlloyRecord* Get_Alu_Alloy_Record(AluAlloyId id);
double Get_Alu_Alloy_f0(AluAlloyId id);
double Get_Alu_Alloy_fu(AluAlloyId id);
double Get_Alu_Alloy_tmin(AluAlloyId id);
double Get_Alu_Alloy_tmax(AluAlloyId id);
double Get_Alu_Alloy_E_G(AluAlloyId id, double* G);
const char* Get_Alu_Alloy_Name(AluAlloyId id);
const char* Get_Alu_Alloy_Designation(AluAlloyId id);
const char* Get_Alu_Alloy_Temper(AluAlloyId id);
int Is_Alu_Buckling_Class_B(AluAlloyId id);
const AluAlloyRecord* Get_Default_Alu_Alloy_Record(void);

// User alloys; the caller chooses the number (low 15 bits of src's id).
AluAlloyId Add_User_Alu_Alloy(const AluAlloyRecord* src);
int Remove_User_Alu_Alloy(AluAlloyId id);
void Clear_User_Alu_Alloys(void);
int Get_User_Alu_Alloy_Count(void);
const AluAlloyRecord* Get_User_Alu_Alloy_at(int position);
