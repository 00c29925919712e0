// Flexural buckling of a compressed member to EN 1993-1-1 6.3.1: the
// buckling curve of the section (Table 6.2), the reduction factor χ and the
// utilisation N/N_b,Rd for buckling about both axes.
//
// Hollow sections take curve c (cold-formed), on the safe side of the
// curve a of hot-finished ones; a section without curve takes α = 0.76.
#include <cmath>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profil.h"
#include "zarnextr/seccheck.h"

enum { CURVE_A0, CURVE_A, CURVE_B, CURVE_C, CURVE_D, CURVE_NONE = -1 };

static const char* const Curve_Names[] = {"a0", "a", "b", "c", "d"};
static const double Curve_Alphas[] = {0.13, 0.21, 0.34, 0.49};

double Get_Buckling_Curve_Alpha(int curve) {
  return curve >= CURVE_A0 && curve <= CURVE_C ? Curve_Alphas[curve] : 0.76;
}

static const char* Curve_Name(int curve) {
  return curve >= CURVE_A0 && curve <= CURVE_D ? Curve_Names[curve] : "?";
}

int Select_Buckling_Curve(int turned, int grade_id, int type, double h_b, double t,
                          int catalogue_number) {
  const int row = grade_id & 0xFFFF;
  const bool s460 = row == 12 || row == 13;  // S460 N/NL and M/ML
  if (catalogue_number > 0) {
    switch (type) {
      case PROFILE_FAMILY_I:
        if (h_b > 1.201) {
          if (t <= 40.001) return s460 ? CURVE_A0 : turned ? CURVE_B : CURVE_A;
          if (t <= 100.001) return s460 ? CURVE_A : turned ? CURVE_C : CURVE_B;
          return CURVE_NONE;
        }
        if (t <= 100.001) return s460 ? CURVE_A : turned ? CURVE_C : CURVE_B;
        return s460 ? CURVE_C : CURVE_D;
      case PROFILE_FAMILY_ANGLE:
        return CURVE_B;
      case PROFILE_FAMILY_T:
      case PROFILE_FAMILY_CHANNEL:
      case PROFILE_FAMILY_RHS:
      case PROFILE_FAMILY_Z:
      case PROFILE_FAMILY_CHS:
      case PROFILE_FAMILY_FLAT:
      case PROFILE_FAMILY_ROUND_BAR:
        return CURVE_C;
      default:
        return CURVE_NONE;
    }
  }
  switch (type) {
    case CHECK_SHAPE_I:  // welded: b about y, c about z; one curve worse above 40 mm
    case CHECK_SHAPE_T:
      return (turned ? 1 : 0) + CURVE_B + (t > 40.001 ? 1 : 0);
    case CHECK_SHAPE_CHANNEL:
    case CHECK_SHAPE_RHS:
    case CHECK_SHAPE_CHS:
    case CHECK_SHAPE_FLAT:
    case CHECK_SHAPE_ROUND_BAR:
      return CURVE_C;
    case CHECK_SHAPE_ANGLE:
      return CURVE_B;
    default:
      return CURVE_NONE;
  }
}

// One buckling case; values that cannot be formed stay 0.
struct BucklingCase {
  double beta, L;         // length factor, length in m
  int curve;
  double alpha, lambda_bar, Phi, chi, N_b;
  double u;               // -N/N_b,Rd; -1 when not determinable
  bool determinable;
};

static BucklingCase Calc_Buckling_Case(double I, double A, double beta, double L, int curve,
                                       double N_pl, double lambda_1, double N) {
  BucklingCase c = {beta, L, curve, Get_Buckling_Curve_Alpha(curve), 0, 0, 0, 0, -1.0, false};
  if (!(A > 0 && lambda_1 > 0 && N_pl > 0 && std::isfinite(N_pl))) return c;
  const double i = std::sqrt(I / A);
  c.lambda_bar = beta * 100 * L / (i * lambda_1);
  c.Phi = 0.5 * (1 + c.alpha * (c.lambda_bar - 0.2) + c.lambda_bar * c.lambda_bar);
  c.chi = 1.0;
  if (c.lambda_bar <= c.Phi) {
    const double chi = 1 / (c.Phi + std::sqrt(c.Phi * c.Phi - c.lambda_bar * c.lambda_bar));
    if (chi < 1) c.chi = chi;
  }
  c.N_b = c.chi * N_pl;
  const double u = -N / c.N_b;
  if (c.N_b > 0 && std::isfinite(u)) {
    c.u = u;
    c.determinable = true;
  }
  return c;
}

static void Print_Buckling_Case(FILE* p, const SectionCheckRun* run, int second,
                                const BucklingCase* c, double N_pl) {
  if (run->spatial)
    std::fprintf(p, "%sKnicken um die %s-Achse", run->indent,
                 second ? OLI_ZETA ""_cp : OLI_ETA ""_cp);
  else
    std::fprintf(p, second ? "%sKnicken aus der Ebene heraus" : "%sKnicken in der Ebene",
                 run->indent);
  std::fprintf(p, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n"_cp,
               OLI_BETA ""_cp, c->beta, 100 * c->L, 100 * c->beta * c->L, OLI_LAMBDA_BAR ""_cp,
               c->lambda_bar, OLI_ALPHA ""_cp, Curve_Name(c->curve), c->alpha);
  std::fprintf(p, "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f"_cp,
               run->indent, OLI_PHI ""_cp, c->Phi, OLI_CHI ""_cp, c->chi, N_pl, c->N_b,
               OLI_ARROW ""_cp, c->u);
  if (!c->determinable) std::fprintf(p, "  %s", Get_Failed_Marker());
  std::fputs("\n", p);
}

void Run_Buckling_Checks(SectionCheckRun* run, FILE* print) {
  const int cases = run->methods & (CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2 |
                                    CHECK_METHOD_BUCKLING_3);
  if (!cases) return;
  run->out[CHECK_OUT_BUCKLING] = 0.0;
  if (run->N >= 0) {  // tension or none
    run->result_word |= cases;
    if (print)
      std::fprintf(print, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n",
                   run->indent, run->N);
    return;
  }
  const bool catalogue = run->catalogue_number > 0;
  const int turned = catalogue && Is_Check_Name_Turned(run->name);
  const int type = catalogue ? Get_Check_Run_Family(run) : run->shape ? run->shape->shape_kind : -1;
  const double t_max = Get_Check_Section_Value(run, DWQB_R_T_MAX);
  double G = 0.0;
  double fy = Get_Check_Material_fy(run->norm, run->grade_id, 10 * t_max);
  double E = Get_Check_Material_E_G(run->norm, run->grade_id, &G);
  if ((run->methods & CHECK_METHOD_FIRE) && run->data) {
    fy *= run->data->fire[0];
    E *= run->data->fire[1];
  }
  fy *= 0.1;  // kN/cm²
  E *= 0.1;
  const double A = Get_Check_Section_Value(run, DWQB_R_A);
  const double N_pl = run->gamma_M1 > 0 ? A * fy / run->gamma_M1 : 0.0;
  const double lambda_1 = fy > 0 && E > 0 ? M_PI * std::sqrt(E / fy) : 0.0;

  const double dy = Get_Check_Section_Value(run, DWQB_R_Y_MAX) -
                    Get_Check_Section_Value(run, DWQB_R_Y_MIN);
  const double dz = Get_Check_Section_Value(run, DWQB_R_Z_MAX) -
                    Get_Check_Section_Value(run, DWQB_R_Z_MIN);
  const double num = turned ? dy : dz, den = turned ? dz : dy;
  const double h_b = den != 0 ? num / den : num;

  const double I_eta = Get_Check_Section_Value(run, DWQB_R_I1);
  const double I_zeta = Get_Check_Section_Value(run, DWQB_R_I2);
  const bool rotated = std::fabs(Get_Check_Section_Value(run, DWQB_R_ALPHA)) > 0.001;
  const double I_min = I_eta < I_zeta ? I_eta : I_zeta;
  const float* lengths = run->data ? run->data->buckling : nullptr;

  double u = 0.0;
  bool undeterminable = false;
  for (int second = 0; second < 2; ++second) {
    const int bit = second ? CHECK_METHOD_BUCKLING_2 : CHECK_METHOD_BUCKLING_1;
    if (!(cases & bit)) continue;
    run->result_word |= bit;
    double I;
    if (run->spatial)
      I = second ? I_zeta : I_eta;
    else if (rotated)
      I = I_min;
    else
      I = Get_Check_Section_Value(run, second ? DWQB_R_IZ : DWQB_R_IY);
    if (!(I > 1e-8)) continue;
    const int curve = Select_Buckling_Curve(second ? !turned : turned, run->grade_id, type, h_b,
                                            10 * t_max, run->catalogue_number);
    const double beta = lengths ? lengths[2 * second] : 0.0;
    const double L = lengths ? lengths[2 * second + 1] : 0.0;
    const BucklingCase c = Calc_Buckling_Case(I, A, beta, L, curve, N_pl, lambda_1, run->N);
    if (print) Print_Buckling_Case(print, run, second, &c, N_pl);
    if (!c.determinable)
      undeterminable = true;
    else if (c.u > u)
      u = c.u;
  }
  run->out[CHECK_OUT_BUCKLING] = undeterminable ? -1.0 : u;
}
