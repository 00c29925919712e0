// Material print lines (writes a material record into the print list).
#include "stahl_ec3/ec3param_print.h"

#include <cstring>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "zarnextr/alguete.h"

// Added to the paragraph indent for the value lines and taken off again after them.
static const double Indent_Step = 0.3;  // cm

// The label without its padding blanks (the record keeps its padding) and
// without the escape byte, which would start an attribute.
static const char* Trimmed_Label(const MaterialRecord* m, char* label) {
  int n = 0;
  // At most MATERIAL_LABEL_SIZE-1 bytes are copied, so the terminator always fits in a buffer of
  // MATERIAL_LABEL_SIZE. Escape bytes are dropped, so a label with n escapes comes out n bytes
  // shorter.
  for (int i = 0; i < MATERIAL_LABEL_SIZE - 1 && m->label[i]; ++i)
    if (static_cast<unsigned char>(m->label[i]) != OLI_ESCAPE_BYTE) label[n++] = m->label[i];
  label[n] = '\0';
  Trim_String(label);
  return label;
}

// The heading of a grade: "...  (label)", then the line end, or
// ", Rechenparameter:" and the line end when the values follow.
static void Print_Label_And_End(OLIFile* pl, const char* label, int withParams) {
  // A label of zero or one character is left out of the heading.
  if (std::strlen(label) > 1) Write_OLI_Text(pl, "  (%s)", label);
  if (withParams) Write_OLI_Text(pl, "%s", ", Rechenparameter:");
  Write_OLI_Text(pl, "%s", "\n");
}

static void Print_Steel_Values(const MaterialRecord* m, OLIFile* pl, int flags, const char* suffix,
                               int withAlphaT) {
  // The indent raised here is lowered at the end by the same step; a new early return between the
  // two would leave later lines indented.
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Indent_Step);
  Write_OLI_Text(pl, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, suffix, m->fy);
  Write_OLI_Text(pl, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, suffix, m->fu);
  if (flags & MATERIAL_PRINT_BETAW)
    Write_OLI_Text(pl, "%sKorrelationsbeiwert für Kehlnähte " OLI_BETA "╬\\w%s╬r = %.2lf\n"_cp,
                   OLI_Indent_Prefix, suffix, m->betaW);
  if (flags & MATERIAL_PRINT_E)
    Write_OLI_Text(pl, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, suffix, m->E);
  // Print_Steel passes !steelPrint, so the steel print never writes the alphaT line, even with the
  // flag set.
  if (withAlphaT && (flags & MATERIAL_PRINT_ALPHAT))
    Write_OLI_Text(pl, "%sTemperaturausdehnungskoeffizient " OLI_ALPHA "╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp,
                   OLI_Indent_Prefix, suffix, m->alphaT, OLI_Multiplication_Sign);
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Indent_Step);
}

// Steel of kinds 0 and 1, and every other kind through the steel print;
// the user-values heading differs between the two callers.
static void Print_Steel(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                        const char* suffix, int steelPrint) {
  char label[MATERIAL_LABEL_SIZE];
  Trimmed_Label(m, label);
  if (m->userDefined) {
    // For user values, the steel print always writes the label before ", Stahlparameter:", even an
    // empty one. The material print writes the label only when it has two characters or more.
    if (steelPrint)
      Write_OLI_Text(pl, "%s%s, Stahlparameter:\n", OLI_Indent_Prefix, label);
    else if (std::strlen(label) > 1)
      Write_OLI_Text(pl, "%s%s, Stahlparameter:\n", OLI_Indent_Prefix, label);
    else
      Write_OLI_Text(pl, "%sStahlparameter:\n", OLI_Indent_Prefix);
  } else {
    Write_OLI_Text(pl, "%sStahlgüte %s"_cp, OLI_Indent_Prefix, Get_Material_Grade_Name(0, m->grade));
    Print_Label_And_End(pl, label, withParams);
    // A grade without withParams ends after its heading; user values always go on to their value
    // lines.
    if (!withParams) return;
  }
  Print_Steel_Values(m, pl, flags, suffix, !steelPrint);
}

static void Print_Aluminium(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                            const char* suffix) {
  char label[MATERIAL_LABEL_SIZE];
  Trimmed_Label(m, label);
  if (m->userDefined) {
    if (std::strlen(label) > 1)
      Write_OLI_Text(pl, "%s%s, Parameter:\n", OLI_Indent_Prefix, label);
    else
      Write_OLI_Text(pl, "%sParameter:\n", OLI_Indent_Prefix);
  } else {
    Write_OLI_Text(pl, "%sLegierung %s, %s", OLI_Indent_Prefix, Get_Alu_Alloy_Designation(m->grade),
                   Get_Alu_Alloy_Temper(m->grade));
    Print_Label_And_End(pl, label, withParams);
    if (!withParams) return;
  }
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Indent_Step);
  // The 0.2% proof strength line takes no suffix, unlike the lines that follow it.
  Write_OLI_Text(pl, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, m->fy);
  Write_OLI_Text(pl, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, suffix, m->fu);
  if (flags & MATERIAL_PRINT_E)
    Write_OLI_Text(pl, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, suffix, m->E);
  // The buckling class is printed as a letter counted from 'A': 0 gives A, 1 gives B.
  Write_OLI_Text(pl, "%sBeulklasse %c\n", OLI_Indent_Prefix, 'A' + m->bucklingClass);
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Indent_Step);
}

void Print_Material_Parameters(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                               const char* suffix) {
  if (!m || !pl) return;
  // A null suffix prints as no suffix in the subscripts.
  if (!suffix) suffix = "";
  // Kinds other than grade table, catalogue and aluminium print nothing here.
  if (m->kind == MATERIAL_KIND_GRADE_TABLE || m->kind == MATERIAL_KIND_CATALOGUE)
    Print_Steel(m, pl, flags, withParams, suffix, 0);
  else if (m->kind == MATERIAL_KIND_ALUMINIUM)
    Print_Aluminium(m, pl, flags, withParams, suffix);
}

void Print_Material_Record(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                           const char* suffix) {
  if (m && pl) Print_Material_Parameters(m, pl, flags, withParams, suffix);
}

void Print_Steel_Parameters(const MaterialRecord* m, OLIFile* pl, int flags, int withParams,
                            const char* suffix) {
  if (!m || !pl) return;
  // Aluminium goes through the material print with its own suffix handling. Every other kind,
  // including ones the material print skips, is printed as steel in steel-print mode.
  if (m->kind == MATERIAL_KIND_ALUMINIUM)
    Print_Material_Parameters(m, pl, flags, withParams, suffix);
  else
    Print_Steel(m, pl, flags, withParams, suffix ? suffix : "", 1);
}
