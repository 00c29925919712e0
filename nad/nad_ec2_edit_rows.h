// The row builders of the EC2 annex editor page, shared by the files that
// lay out its three sections.  A page is built top to bottom: every
// builder places its items at the page's current baseline and moves it
// below what it placed.
#pragma once

#include <initializer_list>

#include "nad/nad_ec2.h"

struct EC2Page {
  int slot;
  int y;  // baseline of the next row
  NadEC2Block* b;
};

// What the fields and switches of the page are bound to: editable while the
// page is, never editable, always on.
extern int NadEC2Editable;
extern int NadEC2Locked;

// A symbol with its subscript (null for none) at subscriptX (0: where the
// symbol starts; the subscript text then begins with blanks), standing at x
// (0: the parameter column).
struct EC2Symbol {
  const char* text;
  const char* subscript = nullptr;
  int subscriptX = 0;
  int x = 0;
};

// A row that opens a clause: the clause and its topic in up to three lines,
// and the picture of a formula below the topic (null for none).
void EC2_Heading(EC2Page& p, const char* clause, std::initializer_list<const char*> topic,
                 const char* picture = nullptr, int pictureHeight = 0);
// A row with a symbol at x 67 and the value at x (format), with its
// explanation lines.  Returns the baseline of the row.
int EC2_Value(EC2Page& p, const char* clause, EC2Symbol symbol, double* value, const char* format,
              std::initializer_list<const char*> explanation = {}, int x = 136, int* enabled = &NadEC2Editable);
// A row of texts only; returns its baseline.
int EC2_Text_Row(EC2Page& p, const char* clause, std::initializer_list<const char*> explanation, int minHeight = 18);
// A symbol and a text placed on the row at baseline y.
void EC2_Symbol_At(const EC2Page& p, int x, int y, EC2Symbol symbol);
void EC2_Text_At(const EC2Page& p, int x, int y, const char* text, int small = 0);
void EC2_Field_At(const EC2Page& p, int x, int y, double* value, const char* format, int* enabled = &NadEC2Editable);
// A grey rule below column symbols.
void EC2_Grey_Line(const EC2Page& p, int x0, int x1, int y);

// A value that is the coefficient of a formula unless its switch is 1:
// the two options, the symbol on the upper line, the value on the line the
// switch names and the picture of the formula beside the two lines.
struct EC2Mode {
  const char* clause;
  EC2Symbol symbol;     // on the upper line at x 55 (its subscript at x 75)
  const char* lower;    // the lower line's symbol text of switch 1
  int shortText;        // "= Funkt. von x" at x 99 instead of "= Funktion von x" at x 87
  const char* picture;  // null for none
  int pictureHeight;
  std::initializer_list<const char*> explanation;
};
// Returns the baseline of the line that holds the value (no field for a
// null value).  The German annex (german non-zero) replaces the formula by
// its own rule: no value then.
int EC2_Mode_Rows(EC2Page& p, const EC2Mode& m, int* mode, double* value, const char* format1, const char* format2,
                  int x1, int x2, int* optionsEnabled = &NadEC2Editable, int german = 0);

// The sections' rows.
void EC2_Building_Rows(EC2Page& p);
void EC2_Fire_Rows(EC2Page& p);
void EC2_Bridge_Rows(EC2Page& p);
// The symbols of the partial factor columns with the rows of the design
// situations shown (gamma_c and gamma_s, or the bridges' scatter factors).
void EC2_Column_Pair(EC2Page& p, const char* clause, EC2Symbol left, EC2Symbol right,
                     std::initializer_list<const char*> explanation);
void EC2_Pair_Row(EC2Page& p, const char* situation, double* left, double* right);
// The rows of gamma_c and gamma_s of the design situations shown.
void EC2_Situation_Rows(EC2Page& p, double* gammaC, double* gammaS);
// C_Rd,c, v_min and k1 of the shear resistance without shear reinforcement.
void EC2_Shear_Resistance_Rows(EC2Page& p, const char* clause, double* cRdC, double* vMin, int* vMinMode, double* k1);
// 6.2.3: the limits of the strut inclination, then under the clause alpha_cw
// and nu_1 (with the picture of its formula, null for none).
void EC2_Shear_Reinforcement_Rows(EC2Page& p, const char* clause, double* cotMin, double* cotMax, double* alphaCw,
                                  double* nu1, int* nu1Mode, const char* picture);
// The 9.5.2 rows of the column minimum with its lower limit.
void EC2_Column_Minimum(EC2Page& p, double* value, int* mode, double* lower);
