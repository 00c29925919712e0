// Elastic steps of the cross-section check: the factors of rule "El. 750",
// the normal, shear and equivalent stress checks, and the edge-stress check
// of a section that has no section model.
//
// A zero design strength, area or modulus switches only its own term off:
// each division is guarded by its own test, so no step hands on a NaN.
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profil.h"
#include "zarnextr/seccheck.h"

static const double Sqrt3 = 1.7320508075688772;

void Init_Section_Check_Run(SectionCheckRun* run) {
  std::memset(run, 0, sizeof *run);
  run->gamma_M0 = run->gamma_M1 = 1.0;
  run->eps_factor = 1.0;
  run->indent = "";
}

double Get_Check_Section_Value(const SectionCheckRun* run, int index) {
  return run->section ? run->section->value[index] : 0.0;
}

int Get_Check_Run_Family(const SectionCheckRun* run) {
  if (run->catalogue_number <= 0) return PROFILE_FAMILY_NONE;
  char name[CHECK_NAME_SIZE];
  Get_Check_Profile_Name(run->name, name, sizeof name);
  return Get_Profile_Family_of_Name(name);
}

// a / b, or 0 when b is not positive.
static double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

// W_pl, for DIN 18800 capped at 1.25 times the smaller elastic modulus.
static double Rule_750_Modulus(const SectionCheckRun* run, int plastic, int edge_1, int edge_2) {
  double W = Get_Check_Section_Value(run, plastic);
  if (run->code == CHECK_CODE_DIN18800) {
    const double w1 = std::fabs(Get_Check_Section_Value(run, edge_1));
    const double w2 = std::fabs(Get_Check_Section_Value(run, edge_2));
    const double cap = 1.25 * (w1 < w2 ? w1 : w2);
    if (cap < W) W = cap;
  }
  return W;
}

void Calc_Rule_750_Factors(SectionCheckRun* run) {
  run->k_y = run->k_z = run->k_omega = 0.0;
  run->inv_A = Ratio(1.0, Get_Check_Section_Value(run, DWQB_R_A));
  if (run->catalogue_number <= 0) {
    run->methods &= ~CHECK_METHOD_RULE_750;
    return;
  }
  bool keep = Get_Check_Run_Family(run) == PROFILE_FAMILY_I;
  const double Wy = Rule_750_Modulus(run, DWQB_R_WPL_Y, DWQB_R_W1_MAX, DWQB_R_W1_MIN);
  if (Wy > 0)
    run->k_y = 1e6 / Wy;
  else
    keep = false;
  if (run->spatial) {
    const double Wz = Rule_750_Modulus(run, DWQB_R_WPL_Z, DWQB_R_W2_MAX, DWQB_R_W2_MIN);
    if (Wz > 0)
      run->k_z = 1e6 / Wz;
    else
      keep = false;
    const double Iw = Get_Check_Section_Value(run, DWQB_R_IW);
    const double w1 = std::fabs(Get_Check_Section_Value(run, DWQB_R_OMEGA_MIN));
    const double w2 = std::fabs(Get_Check_Section_Value(run, DWQB_R_OMEGA_MAX));
    const double w = w1 < w2 ? w1 : w2;
    if (Iw > 0) {
      if (w > 0)
        run->k_omega = 1e8 * w / Iw;
      else
        keep = false;
    }
  }
  if (!keep) run->methods &= ~CHECK_METHOD_RULE_750;
}

// Rule "El. 749": the equivalent stress may reach 1.1 fy,d where the
// normal stresses stay at 0.8 fy,d.
static bool Rule_749_Applies(const SectionCheckRun* run) {
  const double limit = 0.8 * run->fy_d;
  if (!run->spatial) return run->sigma_extr <= limit;
  const double W1[2] = {Get_Check_Section_Value(run, DWQB_R_W1_MAX),
                        Get_Check_Section_Value(run, DWQB_R_W1_MIN)};
  const double W2[2] = {Get_Check_Section_Value(run, DWQB_R_W2_MAX),
                        Get_Check_Section_Value(run, DWQB_R_W2_MIN)};
  if (W1[0] == 0 || W1[1] == 0 || W2[0] == 0 || W2[1] == 0) return true;
  const double sN = 0.001 * 1e4 * run->inv_A * run->N;
  for (int i = 0; i < 2; ++i)
    if (!(std::fabs(sN + 1000 * run->My / W1[i]) <= limit) ||
        !(std::fabs(sN - 1000 * run->Mz / W2[i]) <= limit))
      return false;
  return true;
}

// The normal stress of rule "El. 750" with the plastic moduli.
static double Rule_750_Stress(const SectionCheckRun* run) {
  double s = std::fabs(1e4 * run->inv_A * run->N) + std::fabs(run->k_y * run->My);
  if (run->spatial) s += std::fabs(run->k_z * run->Mz);
  if (run->B != 0) s += std::fabs(run->k_omega * run->B);
  return 0.001 * s;
}

static void Print_Elastic_Checks(FILE* p, const SectionCheckRun* run, int m, double Us, double Ut,
                                 double Uv, double tRd, double svRd) {
  const double fyd = run->fy_d;
  const char* sep = "";
  std::fprintf(p, "%s", run->indent);
  if (m & CHECK_METHOD_NORMAL) {
    std::fprintf(p, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, OLI_SIGMA ""_cp,
                 OLI_SIGMA ""_cp, Us * fyd, fyd, Us);
    sep = ",  ";
  }
  if (m & CHECK_METHOD_SHEAR) {
    std::fprintf(p, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, OLI_TAU ""_cp, OLI_TAU ""_cp,
                 Ut * tRd, tRd, Ut);
    sep = ",  ";
  }
  if (m & CHECK_METHOD_EQUIVALENT) {
    if (m & CHECK_METHOD_RULE_747)
      std::fputs("  (El. 747)", p);
    else
      std::fprintf(p, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, sep, OLI_SIGMA ""_cp,
                   OLI_SIGMA ""_cp, Uv * svRd, svRd, Uv);
  }
  if (m & CHECK_METHOD_RULE_749) std::fputs("  (El. 749)", p);
  if (m & CHECK_METHOD_RULE_750) std::fputs("  (El. 750)", p);
  std::fputs("\n", p);
}

void Run_Elastic_Checks(SectionCheckRun* run, FILE* print) {
  int m = run->methods;
  if (!(m & CHECK_METHOD_ELASTIC)) return;
  const double fyd = run->fy_d;
  // Rules 747 and 749 are DIN 18800-1's: under EN 1993-1-1 6.2.1(5) and
  // EN 1999-1-1 6.2.1(5) the equivalent stress is always checked against
  // the design strength itself.
  if (run->code != CHECK_CODE_DIN18800) m &= ~(CHECK_METHOD_RULE_747 | CHECK_METHOD_RULE_749);

  double Us = 0, Ut = 0, Uv = 0, Us750 = 0, Uv750 = 0;
  bool rule_750 = false;
  if (m & CHECK_METHOD_NORMAL) Us = Ratio(run->sigma_extr, fyd);
  if (m & CHECK_METHOD_RULE_750) {
    if (m & CHECK_METHOD_NORMAL) {
      const double s = Rule_750_Stress(run);
      Us750 = Ratio(s, fyd);
      Uv750 = Ratio(std::sqrt(s * s + 3 * run->tau_max * run->tau_max), fyd);
      rule_750 = true;
    }
    m &= ~CHECK_METHOD_RULE_750;
  }

  const double tRd = fyd / Sqrt3;
  if (m & CHECK_METHOD_SHEAR) Ut = Ratio(run->tau_max, tRd);

  double svRd = fyd;
  if (m & CHECK_METHOD_EQUIVALENT) {
    if ((m & CHECK_METHOD_RULE_747) &&
        (run->sigma_extr <= 0.5 * fyd || run->tau_max <= 0.5 * tRd)) {
      m &= ~CHECK_METHOD_RULE_749;  // not needed: U_v stays 0
    } else {
      if (m & CHECK_METHOD_RULE_749) {
        if (Rule_749_Applies(run))
          svRd = 1.1 * fyd;
        else
          m &= ~CHECK_METHOD_RULE_749;
      }
      if (run->code == CHECK_CODE_EN1999) svRd *= std::sqrt(Get_C_Factor());
      Uv = Ratio(run->sigma_v_max, svRd);
      m &= ~CHECK_METHOD_RULE_747;
    }
  }

  if (rule_750 && ((Us > 1 && Us750 < Us) || (Uv > 1 && Uv750 < Uv))) {
    svRd = fyd;
    if (run->demand < CHECK_DEMAND_PLASTIC) run->demand = CHECK_DEMAND_PLASTIC;
    m |= CHECK_METHOD_RULE_750;
    m &= ~(CHECK_METHOD_RULE_747 | CHECK_METHOD_RULE_749);
    Us = Us750;
    Uv = Uv750;
  }

  double U = run->U;
  if (Ut > U) U = Ut;
  if (Us > U) U = Us;
  if (Uv > U) U = Uv;
  // A stress that is not a number makes the section not determinable.
  if (!std::isfinite(Us) || !std::isfinite(Ut) || !std::isfinite(Uv) || !std::isfinite(U))
    U = -1.0;
  run->U = U;
  run->methods = m;
  run->result_word |= CHECK_RESULT_UTILISATION;
  if (SectionCheckResult* r = run->result) {
    r->fy_d = 0.1 * fyd;
    r->tau_r_d = 0.1 * tRd;
    r->sigma_v_r_d = 0.1 * svRd;
    r->u_sigma = Us;
    r->u_tau = Ut;
    r->u_sigma_v = Uv;
    r->u_elastic = U;
  }
  if (print) Print_Elastic_Checks(print, run, m, Us, Ut, Uv, tRd, svRd);
}

void Check_Section_Without_Model(SectionCheckRun* run, FILE* print) {
  const float* d = run->data ? run->data->dims : nullptr;
  const double A = d ? d[0] : 0.0, W_o = d ? d[2] : 0.0, W_u = d ? d[3] : 0.0;  // m², m³
  const double sN = A != 0 ? run->N / A : 0.0;  // kN/m²
  const double s_o = sN - (W_o != 0 ? run->My * std::fabs(1 / W_o) : 0.0);
  const double s_u = sN + (W_u != 0 ? run->My * std::fabs(1 / W_u) : 0.0);
  run->out[CHECK_OUT_SIGMA_1] = 0.001 * s_o;  // MN/m²
  run->out[CHECK_OUT_SIGMA_2] = 0.001 * s_u;
  run->result_word = CHECK_RESULT_CHECKED;
  if (print)
    std::fprintf(print, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r"_cp,
                 run->indent, OLI_SIGMA ""_cp, run->out[CHECK_OUT_SIGMA_1], OLI_SIGMA ""_cp,
                 run->out[CHECK_OUT_SIGMA_2]);
  if (run->methods & CHECK_METHOD_ELASTIC) {
    double f = Get_Check_Material_fy(run->norm, run->grade_id, 0.0);
    if ((run->methods & CHECK_METHOD_FIRE) && run->data) f *= run->data->fire[0];
    const double s1 = std::fabs(run->out[CHECK_OUT_SIGMA_1]);
    const double s2 = std::fabs(run->out[CHECK_OUT_SIGMA_2]);
    const double governing = s1 > s2 ? s1 : s2;
    const double fd = Ratio(f, run->gamma_M0);
    run->out[CHECK_OUT_GOVERNING] = governing;
    run->U = Ratio(governing, fd);
    run->out[CHECK_OUT_SECTION] = run->U;
    run->result_word = CHECK_RESULT_CHECKED | CHECK_RESULT_UTILISATION | CHECK_RESULT_ELASTIC;
    if (print)
      std::fprintf(print, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp, OLI_SIGMA ""_cp,
                   OLI_SIGMA ""_cp, governing, fd, run->U);
  } else if (print) {
    std::fputs("\n", print);
  }
}
