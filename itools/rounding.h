// Numeric functions of the tools library: rounding to decimals (used before
// every number is printed or compared), powers, table interpolation, digit
// counts, extremes of arrays and a bisection root finder.
//
// 1e100 and -1e100 stand for the absence of a value (no sign change, a
// degenerate interpolation interval, the extreme of no values).
#pragma once

double Round_To_Decimals(double x, int n);
// Half away from zero (pixels of drawings); values beyond int (or NaN) are
// held at the limits (NaN gives 0).
int Round_To_Int(double v);
double Calc_Power(double x, double y);
double Interpolate_Table_Column(const double table[], int rows, int stride, double key,
                                int key_column, int value_column, int extrapolate);
double Interpolate_Table_2D(const double table[], int rows, int columns, double row_key,
                            double column_key, int extrapolate);
int Count_Decimal_Digits(int n);
double Find_Max_Value(int n, const double values[]);
double Find_Min_Value(int n, const double values[]);
int Find_Max_Index(int n, const double values[]);
int Find_Min_Index(int n, const double values[]);
double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance);
