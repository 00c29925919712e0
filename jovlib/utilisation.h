// The verdict on a utilisation (action over resistance, 1 = fully used):
// the value the print list shows and its side of 1.  Every check line, the
// result tables and the final results print from this one answer, so that
// a utilisation is judged as it reads: one shown above 1.000 is never
// "ok", one shown at 1.000 always is, and one that cannot be determined
// never passes.
//
// Utilisations are shown with three decimals.  The value shown is U
// rounded to the nearest thousandth, halves away from zero (1.0005 shows
// 1.001); printed with "%.3lf" it gives back exactly those digits.
#pragma once

enum UtilisationSide {
  UTILISATION_WITHIN,            // shown at most 1.000
  UTILISATION_ABOVE,             // shown above 1.000
  UTILISATION_NOT_DETERMINABLE,  // NaN, infinite, or below -0.1 (the mark -1)
};

struct UtilisationVerdict {
  double shown;          // U at three decimals; -1 when not determinable
  UtilisationSide side;
};

UtilisationVerdict Judge_Utilisation(double U);

// The user's tolerance of the final result ("Toleranz im Endergebnis", in
// percent): a verdict above 1 passes with it when the value shown is at
// most 1 + tolerance/100, judged like 1 itself on the thousandths shown
// (with 3 % both 1.0298 and 1.0304 show 1.030 and pass, 1.0305 shows 1.031
// and does not).  Never for a value not determinable.
bool Is_Verdict_Tolerated(const UtilisationVerdict* v, double tolerance);

// The side alone, as the checks ask it while they compute: U shows at
// most 1.000 exactly when U·1000 rounds to at most 1000, that is lies
// below 1000.5 (NaN and infinities fail the comparisons).
inline bool Is_Utilisation_Within(double U) { return U >= -0.1 && U * 1000.0 < 1000.5; }

// The relation of the shown value to 1 on a check line: "<", the print
// font's "less or equal" at 1.000, ">" above, and the red failed ">" when
// not determinable.
const char* Get_Verdict_Sign(const UtilisationVerdict* v);
// The same relation in the style of a summary line: "<", "=" at 1.000 and
// the red ">" above 1 or when not determinable.
const char* Get_Verdict_Check_Sign(const UtilisationVerdict* v);
// The blue "ok" within 1, else the red "nicht ok !!".
const char* Get_Verdict_Marker(const UtilisationVerdict* v);

// The parts of the verdict on U for lines that print them apart: the
// value shown, its relation sign to 1 (Get_Verdict_Sign) and its marker.
double Get_Shown_Utilisation(double U);
const char* Get_Utilisation_Sign(double U);
const char* Get_Utilisation_Marker(double U);
