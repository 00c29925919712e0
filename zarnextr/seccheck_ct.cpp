// The width-to-thickness step of the cross-section check: the c/t ratio
// check over the prepared section's plate elements for the class that the
// run's plastic demand asks, and its account line.
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "zarnextr/alguete.h"
#include "zarnextr/ctcheck.h"
#include "zarnextr/seccheck.h"

static void Print_CT_Step(FILE* p, const SectionCheckRun* run, int demand, double eps,
                          double internal, double outstand) {
  const CheckNotation* n = run->notation ? run->notation : Get_Current_Check_Notation();
  if (run->code == CHECK_CODE_DIN18800) {
    static const char* const Tables[3] = {"12-14", "15", "18"};
    std::fprintf(p, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                 run->indent, n->ratio, Tables[demand], OLI_EPSILON ""_cp, eps, n->ratio, internal,
                 n->ratio, outstand);
    return;
  }
  const char* standard =
      run->code == CHECK_CODE_EN1999 ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2";
  std::fprintf(p, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
               run->indent, n->ratio, standard, 3 - demand, OLI_EPSILON ""_cp, eps, n->ratio,
               internal, n->ratio, outstand);
}

void Run_CT_Check_Step(SectionCheckRun* run, FILE* print) {
  if (!(run->methods & CHECK_METHOD_CT)) return;
  int mode = CT_MODE_RAISE_CLASS3;
  if (run->code == CHECK_CODE_EN1999) {
    if (Is_Alu_Buckling_Class_B(run->grade_id)) mode |= CT_MODE_ALU_CLASS_B;
    if (run->catalogue_number <= 0) mode |= CT_MODE_ALU_WELDED;
  }
  double eps_factor = 1.0;
  if (run->methods & CHECK_METHOD_FIRE) {
    eps_factor = run->eps_factor;
    mode |= CT_MODE_EPS_FACTOR;
  }
  const CTRatioRequest request = {run->norm ? run->norm->code : CHECK_CODE_DIN18800, mode, run->fy,
                                  run->E, run->fy_d, eps_factor, nullptr};
  CTRatioResult r;
  const int ok = Check_CT_Ratios_NCHW(&request, &r);
  run->result_word |= CHECK_RESULT_CT;

  int demand = run->demand;
  if (demand < CHECK_DEMAND_ELASTIC) demand = CHECK_DEMAND_ELASTIC;
  if (demand > CHECK_DEMAND_FULL) demand = CHECK_DEMAND_FULL;
  const int k = 2 - demand;  // class 3 - d
  const double internal = ok ? r.internal[k] : 0.0, outstand = ok ? r.outstand[k] : 0.0;
  run->out[CHECK_OUT_CT_INTERNAL] = internal;
  run->out[CHECK_OUT_CT_OUTSTAND] = outstand;
  if (SectionCheckResult* res = run->result) {
    res->u_ct_internal = internal;
    res->u_ct_outstand = outstand;
    res->class_word = k;  // 0 class-1 demand, 1 class 2, 2 class 3
    res->u_ct = internal > outstand ? internal : outstand;
  }
  if (print) Print_CT_Step(print, run, demand, ok ? r.eps_governing[k] : 0.0, internal, outstand);
}
