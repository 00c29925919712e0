// The account of the partial-internal-forces method: the partial forces of
// the plates, their utilisations and limits, and in the check driver the
// first part check that failed.  Moments are printed in kNm.
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "zarnextr/tsv.h"

static const char* const Sigma = OLI_SIGMA ""_cp;
static const char* const Tau = OLI_TAU ""_cp;
static const char* const Rho = OLI_RHO ""_cp;
static const char* const Arrow = OLI_ARROW ""_cp;
static const char* const LE = OLI_LESS_EQUAL ""_cp;

static void Print_Circular(FILE* p, const char* in, const TSVResult* r) {
  std::fprintf(p, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
               in, r->V_s, 0.01 * r->M_xp_s, Arrow, Tau, r->U_tau);
  if (r->status & TSV_SHEAR_OK)
    std::fprintf(p, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"_cp, in, Rho, Tau,
                 r->rho_s);
  if (r->status & TSV_FLANGE_BENDING_OK)
    std::fprintf(p, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp,
                 in, r->N_min, LE, LE, r->N_max, r->N, Arrow, r->U_N);
  if (r->status & TSV_NORMAL_FORCE_OK)
    std::fprintf(p, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                 in, 0.01 * r->M_min, LE, LE, 0.01 * r->M_max, 0.01 * r->M_c, Arrow, r->U_My);
  if ((r->status & TSV_MOMENT_OK) && (r->status & TSV_VALID))
    std::fprintf(p, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"_cp, in, Sigma,
                 r->U);
}

static void Print_Rectangle(FILE* p, const char* in, const TSVResult* r) {
  std::fprintf(p, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
               in, r->V_s, 0.01 * r->M_xp_s, Arrow, Tau, r->U_tau);
  std::fprintf(p, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
               in, r->N, 0.01 * r->M_c, Arrow, r->U_My);
  std::fprintf(p, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"_cp,
               in, 0.01 * r->M_Sa_u, r->U_My, Arrow, r->U_MS);
  std::fprintf(p, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"_cp, in, Sigma, r->U);
}

static void Print_Plates(FILE* p, const char* in, const TSVResult* r) {
  const bool o = r->status & TSV_TOP_FLANGE, u = r->status & TSV_BOTTOM_FLANGE;
  const bool s = r->status & TSV_WEB;
  if (o)
    std::fprintf(p, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n"_cp,
                 in, r->V_o, 0.01 * r->M_xp_o, 0.01 * r->M_Sa_o);
  if (u)
    std::fprintf(p, "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n"_cp,
                 in, r->V_u, 0.01 * r->M_xp_u, 0.01 * r->M_Sa_u);
  if (s)
    std::fprintf(p, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"_cp, in,
                 r->V_s, 0.01 * r->M_xp_s);
  std::fprintf(p, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"_cp,
               in, r->N, 0.01 * r->M_y_s);

  const char* sep = "";
  std::fprintf(p, "%sAusnutzung aus Schub:", in);
  if (o) std::fprintf(p, "%s  U╬\\%s,o╬r = %.3f"_cp, sep, Tau, r->U_tau_o), sep = ",";
  if (u) std::fprintf(p, "%s  U╬\\%s,u╬r = %.3f"_cp, sep, Tau, r->U_tau_u), sep = ",";
  if (s) std::fprintf(p, "%s  U╬\\%s,s╬r = %.3f"_cp, sep, Tau, r->U_tau_s);
  std::fprintf(p, "  %s  U╬\\%s╬r = %.3f\n"_cp, Arrow, Tau, r->U_tau);
  if (r->status & TSV_SHEAR_OK) {
    sep = "";
    std::fprintf(p, "%sReduktionsfaktoren der Streckgrenzen: ", in);
    if (o) std::fprintf(p, "%s  %s╬\\y,%s,o╬r = %.3f"_cp, sep, Rho, Tau, r->rho_o), sep = ",";
    if (u) std::fprintf(p, "%s  %s╬\\y,%s,u╬r = %.3f"_cp, sep, Rho, Tau, r->rho_u), sep = ",";
    if (s) std::fprintf(p, "%s  %s╬\\y,%s,s╬r = %.3f"_cp, sep, Rho, Tau, r->rho_s);
    std::fputs("\n", p);
  }
  sep = "";
  std::fprintf(p, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "_cp, in);
  if (o) std::fprintf(p, "%s  U╬\\MS,o╬r = %.3f"_cp, sep, r->U_MS_o), sep = ",";
  if (u) std::fprintf(p, "%s  U╬\\MS,u╬r = %.3f"_cp, sep, r->U_MS_u);
  std::fprintf(p, "  %s  U╬\\MS╬r = %.3f\n"_cp, Arrow, r->U_MS);
  if (r->status & TSV_FLANGE_BENDING_OK) {
    if (o)
      std::fprintf(p, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"_cp, in,
                   r->N_o_min, LE, LE, r->N_o_max);
    if (u)
      std::fprintf(p, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"_cp, in,
                   r->N_u_min, LE, LE, r->N_u_max);
    std::fprintf(p, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"_cp, in, r->N_s_min,
                 LE, LE, r->N_s_max);
    std::fprintf(p, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp,
                 in, r->N_min, LE, LE, r->N_max, Arrow, r->U_N);
  }
  if (r->status & TSV_NORMAL_FORCE_OK)
    std::fprintf(p, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                 in, 0.01 * r->M_y_s_min, LE, LE, 0.01 * r->M_y_s_max, Arrow, r->U_My);
}

void Print_TSV_Results(FILE* p, int reserve, const char* indent, const TSVResult* r) {
  (void)reserve;
  if (!p || !r || !(r->status & TSV_EVALUATED)) return;
  const char* in = indent ? indent : "";
  if (r->status & TSV_CIRCULAR_SECTION)
    Print_Circular(p, in, r);
  else if (r->status & TSV_RECTANGLE_SECTION)
    Print_Rectangle(p, in, r);
  else
    Print_Plates(p, in, r);
  if ((r->status & TSV_VALID) && !(r->status & TSV_RECTANGLE_SECTION))
    std::fprintf(p, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"_cp,
                 in, Sigma, r->U);
}

static const char* const No_Result_Text =
    "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp;

// The first part check the result lacks, or null.
static const char* Missing_Check_Text(int status, int idealisation) {
  if (!(status & TSV_EVALUATED)) return "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp;
  if (!(status & TSV_SHEAR_OK))
    return "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp;
  if (!(status & TSV_FLANGE_BENDING_OK)) {
    if (idealisation == TSV_CIRCULAR_TUBE || idealisation == TSV_SOLID_BAR ||
        idealisation == TSV_RECTANGLE)
      return "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
    return "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
  }
  if (!(status & TSV_NORMAL_FORCE_OK))
    return "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp;
  if (!(status & TSV_MOMENT_OK))
    return "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp;
  return nullptr;
}

void Print_TSV_Outcome(FILE* p, const char* indent, int ran, const TSVResult* r,
                       int idealisation) {
  if (!p) return;
  const char* in = indent ? indent : "";
  const bool valid = ran && r && (r->status & TSV_VALID);
  if (!ran || !r) {
    std::fprintf(p, No_Result_Text, in);
  } else {
    Print_TSV_Results(p, 0, in, r);
    const char* missing = Missing_Check_Text(r->status, idealisation);
    if (missing)
      std::fprintf(p, missing, in);
    else if (!valid)
      std::fprintf(p, No_Result_Text, in);
  }
  if (!valid) std::fprintf(p, "%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp, in);
}
