// Lines of the printed account of the cross-section check: the forces, the
// elastic stresses, the outcome of the standard-shape interaction and the
// failure lines of the plastic procedures.  Each writes whole lines into
// the account's stream.
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "zarnextr/seccheck.h"

// The run's own notation is used when it has one; otherwise the current check notation supplies
// the shear symbol and torsion names.
static const CheckNotation* Notation_of(const SectionCheckRun* run) {
  return run->notation ? run->notation : Get_Current_Check_Notation();
}

// Writes to standard output rather than to a report stream, and only when U exceeds 990000; any
// smaller value prints nothing.
void Report_Large_Utilisation(double U) {
  if (U > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
}

void Print_Check_Forces(FILE* p, const SectionCheckRun* run) {
  if (!p) return;
  const CheckNotation* n = Notation_of(run);
  const char* in = run->indent;
  // The combination line appears only when the run has a norm whose situation word has a nonzero
  // low 16 bits; it shows gamma_M0.
  if (run->norm && (run->norm->situation & 0xFFFF))
    std::fprintf(p, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, in, OLI_GAMMA ""_cp,
                 run->gamma_M0);
  // A plane run prints a single line with N, Vz and My and returns, so Vy, Mz and torsion never
  // appear.
  if (!run->spatial) {
    std::fprintf(p, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, in,
                 run->N, n->shear, run->Vz, run->My);
    return;
  }
  // The printed T is the sum T + Tw, so the moment line shows total torsion even when warping
  // torsion is split out.
  std::fprintf(p,
               "%sSchnittkräfte:  N = %.2f kN,  %s╬\\" OLI_ETA "╬r = %.2f kN,  %s╬\\" OLI_ZETA
               "╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  M╬\\" OLI_ETA "╬r = %.2f kNm,  M╬\\" OLI_ZETA
               "╬r = %.2f kNm\n"_cp,
               in, run->N, n->shear, run->Vy, n->shear, run->Vz, in, run->T + run->Tw, run->My,
               run->Mz);
  // The split follows only when Tw or B is nonzero: T = 1.2, Tw = 0.3 prints 1.500 above, then
  // 1.200 and 0.300 here.
  if (run->Tw != 0 || run->B != 0)
    std::fprintf(p, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"_cp,
                 in, n->torsion, run->T, n->warping_torsion, run->Tw, n->bimoment, run->B);
}

void Print_Check_Stresses(FILE* p, const SectionCheckRun* run) {
  if (!p) return;
  std::fprintf(p, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"_cp,
               run->indent, OLI_SIGMA ""_cp, run->sigma_max, OLI_SIGMA ""_cp, run->sigma_min);
  std::fprintf(p, "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
               run->indent, OLI_SIGMA ""_cp, run->sigma_extr, OLI_TAU ""_cp, run->tau_max,
               OLI_SIGMA ""_cp, run->sigma_v_max);
}

void Print_Interaction_Outcome(FILE* p, const SectionCheckRun* run, int status, double M_limit,
                               double U, const double pair[2]) {
  if (!p) return;
  // Status 0 prints the limit moment and U on one line; pair is not read.
  if (status == 0) {
    std::fprintf(p, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
                 run->indent, M_limit, OLI_ARROW ""_cp, OLI_SIGMA ""_cp, U);
    return;
  }
  // A null pair prints ratio and limit as 0.00.
  const double ratio = pair ? pair[0] : 0.0, limit = pair ? pair[1] : 0.0;
  std::fprintf(p, "%s╬bFehler╬r in Interaktion:  "_cp, run->indent);
  const char* shear = Notation_of(run)->shear;
  // Statuses 1 to 4 name the ratio that exceeded its limit; any other nonzero status gets the
  // unknown-error text, and the newline below ends the line in every case.
  switch (status) {
    case 1:
      std::fprintf(p, "N / N╬\\pl╬r = %.2f > %.2f"_cp, ratio, limit);
      break;
    case 2:
      std::fprintf(p, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, shear, shear, ratio, limit);
      break;
    case 3:
      std::fprintf(p, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, ratio, limit);
      break;
    case 4:
      std::fprintf(p, "M / M╬\\pl╬r = %.2f > %.2f"_cp, ratio, limit);
      break;
    default:
      std::fputs("unbekannter Fehler !!!", p);
  }
  std::fputs("\n", p);
}

void Print_Procedure_Failure(FILE* p, const char* indent, int method) {
  if (!p) return;
  // Only these two methods produce a line; any other method writes nothing.
  if (method == CHECK_METHOD_PLO)
    std::fprintf(p, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp, indent);
  else if (method == CHECK_METHOD_TSV_EX)
    std::fprintf(p, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp, indent);
}
