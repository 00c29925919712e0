// The verdict on a utilisation: the value shown with three decimals and
// its side of 1, with the relation signs and markers printed from it.
#include "jovlib/utilisation.h"

#include <cmath>

#include "jovlib/olitext.h"

UtilisationVerdict Judge_Utilisation(double U) {
  if (!std::isfinite(U) || U < -0.1) return UtilisationVerdict{-1.0, UTILISATION_NOT_DETERMINABLE};
  const double thousandths = std::round(U * 1000.0);
  // Beyond any thousandth a double can tell apart the value is shown as it is.
  double shown = std::isfinite(thousandths) && std::fabs(thousandths) < 1e15 ? thousandths / 1000.0 : U;
  shown += 0.0;  // -0.000 reads as 0.000
  return UtilisationVerdict{shown, shown > 1.0 ? UTILISATION_ABOVE : UTILISATION_WITHIN};
}

bool Is_Verdict_Tolerated(const UtilisationVerdict* v, double tolerance) {
  if (v->side != UTILISATION_ABOVE || !(tolerance > 0.0)) return false;
  // Both sides in thousandths; the limit's own noise (2.3·10 is
  // 22.999999999999996) never takes a thousandth from it.
  return std::round(v->shown * 1000.0) <= 1000.0 + tolerance * 10.0 + 1e-6;
}

const char* Get_Verdict_Sign(const UtilisationVerdict* v) {
  static const char less_equal[2] = {OLI_FONT_LESS_EQUAL, '\0'};
  switch (v->side) {
    case UTILISATION_WITHIN:
      return v->shown < 1.0 ? "<" : less_equal;
    case UTILISATION_ABOVE:
      return ">";
    default:
      return Get_Failed_LE_Sign();
  }
}

const char* Get_Verdict_Check_Sign(const UtilisationVerdict* v) {
  switch (v->side) {
    case UTILISATION_WITHIN:
      return v->shown < 1.0 ? "<" : "=";
    default:  // the red ">" of a relation that fails
      return Get_Failed_LE_Sign();
  }
}

const char* Get_Verdict_Marker(const UtilisationVerdict* v) {
  return v->side == UTILISATION_WITHIN ? Get_OK_Marker() : Get_Not_OK_Marker();
}

double Get_Shown_Utilisation(double U) { return Judge_Utilisation(U).shown; }

const char* Get_Utilisation_Sign(double U) {
  const UtilisationVerdict v = Judge_Utilisation(U);
  return Get_Verdict_Sign(&v);
}

const char* Get_Utilisation_Marker(double U) {
  const UtilisationVerdict v = Judge_Utilisation(U);
  return Get_Verdict_Marker(&v);
}
