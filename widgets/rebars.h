// Reinforcing bars of concrete members: areas, counts, spacings and pitches
// over the standard bar diameters (itools/bardiameters.h), and the sheet
// "Bew.fläche Stabstahl" in which the user counts the bars of each
// diameter and reads their steel area.
//
// Lengths are metres and areas square metres.  "R6" below is rounding to
// six decimals (Round_To_Decimals).  Where a quantity cannot be determined
// (a diameter or spacing that is not positive) the count functions answer
// -1 and the spacing functions 1e100, never a number that looks valid.
#pragma once

enum { BAR_AREA_TEXT_SIZE = 32 };

// The largest standard diameter strictly below d; -1 when d is 6 mm or less.
double Next_Smaller_Bar_Diameter(double d);
// Distance of the bar centre from the edge: a + b + d / 2 for fewer than
// two layers, a + b + d otherwise.
double Bar_Centre_Distance(double a, double b, unsigned layers, double d);
// The smallest whole number of bars of diameter d not below the area A.
int Bars_For_Area(double A, double d);
// The same for the area A - A0 still missing, with bundles of |k| bars.
int Bars_For_Remaining_Area(double A, double d, double k, double A0);
// The spacing (m) that gives the area per metre a with bars of diameter d,
// cut down to whole or half centimetres; 0 when |a| is below 1e-8.
double Spacing_For_Area(double a, double d);
// The first diameter index whose n bars, times the factor f, reach A;
// -1 when none does.
int Find_Bar_Diameter_For_Area(double A, int n, double f);
// The smallest count from n0 and, for it, the first diameter index from i0
// to i1 whose bars, times the factor f, reach A.  Counts up to 10000 are
// tried; a factor that is not positive, an empty index range or an area no
// such count reaches give *n 0 and *i -1.
void Find_Bar_Count_And_Diameter(double A, int n0, int i0, int i1, double f, int* n, int* i);
// R6(n pi/4 d²).
double Bars_Area(double n, double d);
// Area of n bundles of k bars: n pi/4 (sqrt(k) d)²; 0 when k or the area
// is negative.
double Bundle_Area(double n, double k, double d);
// Area per metre of bars at spacing s; 0 when |s| is below 1e-8.
double Area_Per_Length(double s, double d);
// Bars over a length l at spacing s: l / s + 1 cut to a whole number, at
// least 2; -1 for a spacing that is not positive.
int Bar_Count_For_Length(double l, double s);
// How many gaps of d + clear spacing fit into width - d - 2 cover; 0 when
// not even one does.
int Bar_Gap_Count(double width, double cover, double clear, double d);
// Spacing of n bars on a circle of radius r; 1e100 for n below 1.
double Bar_Circle_Spacing(int n, double r);
// Spacing of n bars over a length l; 1e100 for n below 2.
double Bar_Spacing_For_Length(int n, double l);
// How many bars at spacing s fit on a circle of radius r; 0 when s or r is
// not positive, 1 when s exceeds the diameter.
int Max_Bars_On_Circle(double s, double r);
// "%6.2f cm²" of the value.
void Format_Area_Cm2(char buffer[BAR_AREA_TEXT_SIZE], double value);

// Runs the sheet; the total area of the bars counted (m²), or -1 when the
// user cancels (the counts are kept for the next opening either way).  In a
// batch run no sheet opens: -1.
double Edit_Bar_Area_Sheet(void);
// Test fixtures: all counts 0 and the place forgotten, as at program start.
void Restart_Bar_Area_Sheet(void);
