// Exchange of the two braces of a K or N joint with reversed forces.
#include "stahl_ec3/hohlprofil/k_joint_swap.h"

#include <utility>

#include "host/cp850.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"

// The fields of the results that belong to braces 1 and 2: resistances
// and failure modes, and the brace's total.
static const int BRACE_PAIRS[] = {RESULT_RD_CHORD_FACE, RESULT_RD_PUNCHING,  RESULT_RD_BRACE,
                                  RESULT_RD_SIDE_WALL,  RESULT_U_CHORD_FACE, RESULT_U_PUNCHING,
                                  RESULT_U_BRACE,       RESULT_U_SIDE_WALL,  RESULT_U_STIFFENERS,
                                  RESULT_U_BRACE_TOTAL};

int Transform_K_Joint_Braces(JointGeometryRecord* g, JointResultRecord* row,
                             int uniform_grade, int uniform_welds,
                             int unit, OLIFile* file, int result_mode) {
  if (!g || !row) return 0;
  const bool back = row->kTransformed != 0;
  // The member records move whole: each keeps its own profile (with any
  // imported section it owns), weld and stiffeners.
  std::swap(g->braces[0], g->braces[1]);
  g->bracesExchanged = !back;  // the checks print each brace by the number it was entered with
  double* v = row->value;
  std::swap(v[RESULT_N_ED], v[RESULT_N_ED + 1]);
  v[RESULT_MIP1_ED] = v[RESULT_MOP1_ED] = 0.0;  // the moments belong to no brace of a K joint
  if (g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap)) g->overlappedBrace = !g->overlappedBrace;
  if (back)
    for (int field : BRACE_PAIRS) std::swap(v[field], v[field + 1]);

  if (file && result_mode == 1 && !back)
    Print_Advice_Line(file, "K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
  if (file && result_mode >= 2) {
    Add_OLI_Space_Before(0.3);
    if (back) {
      Print_Advice_Line(file, "K-Knoten: Modell wird zurückgesetzt"_cp);
    } else {
      Print_Advice_Line(file, "K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
      // The braces in the order the families now take them, each under
      // the number it was entered with, as every check prints it.
      const int bits = uniform_grade ? 0 : 7;
      for (int i = 0; i < 2; ++i)
        Print_Brace_Description(g, i, file, result_mode, 0, bits, uniform_welds);
      Print_Brace_Design_Forces(g, row, unit, file);
    }
  }
  row->kTransformed = !back;
  return row->kTransformed;
}
