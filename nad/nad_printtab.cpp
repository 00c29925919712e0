// Print-list tables of the annex print-outs (titles, standards, value
// tables and factor rows in one layout for every Eurocode part).
#include "nad/nad_printtab.h"

#include <cstdio>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"

enum { LABEL_SIZE = 24 };

void Print_NAD_Title_Table(OLIFile* file, const char* title) {
  OLI_Print(file, "#SHOWTABLE\n1 1 0\n");
  OLI_Print(file, "%s", title);
  // The title is written as given, so a title ending in a line end, as in
  // Print_NAD_Parameters_Title, puts the annex name on a line of its own.
  OLI_Print(file, " %s\n", Get_Active_NAD_Print_Name());
  OLI_Print(file, "0 0 -1 -1\n");
  OLI_Print(file, "#END_OF_TEXT\n");
}

void Print_NAD_Parameters_Title(OLIFile* file) {
  Print_NAD_Title_Table(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
}

void Print_NAD_Norm_Table(OLIFile* file, NormCode code, int withAnnex, const char* note) {
  OLI_Print(file, "#SHOWTABLE\n0 0 1\n");
  OLI_Print(file, " %s", Get_Norm_Designation(code, 0, 0));
  if (withAnnex) OLI_Print(file, ", NA %s", Get_Active_NAD_Print_Name());
  OLI_Print(file, "\n");
  OLI_Print(file, "0 0 -1 -1\n");
  // The advice row is asked for only with the annex; an empty row, like an empty or null note,
  // writes nothing.
  const char* advice = withAnnex ? Get_NAD_File_Advice_Row() : "";
  if (*advice) OLI_Print(file, "%s\n", advice);
  if (note && *note) OLI_Print(file, "%s\n", note);
  OLI_Print(file, "#END_OF_TEXT\n");
  OLI_setYPositionCM(file, 1, -0.5f);
}

void Begin_NAD_Value_Table(OLIFile* file) {
  OLI_Print(file, "#SHOWTABLE\n0 0 0\n");
  OLI_Print(file, "1 0 -1 -1 2\n 12 42\n");
  OLI_Print(file, " Kapitel      Wert                          Bedeutung\n");
}

int End_NAD_Table(OLIFile* file) { return OLI_Print(file, "#END_OF_TEXT\n"); }

void Print_NAD_Factor_Row(OLIFile* file, const char* index, double value, const char* meaning) {
  char label[LABEL_SIZE];
  // snprintf cuts the label to 23 characters and its terminator, so a long index cannot overrun
  // label.
  std::snprintf(label, sizeof label, OLI_GAMMA "╬\\%s╬r"_cp, index);
  // %-11.11s pads or cuts the label to exactly 11 characters, and %-5.2lf writes the value with
  // two decimals (1.1 becomes "1.10 "), so the value column stays aligned.
  OLI_Print(file, "              %-11.11s = %-5.2lf               %-40s\n", label, value, meaning);
}

const char* Numbered_NAD_Factor_Index(int n) {
  static char index[LABEL_SIZE];
  // n = 2 gives "M2"; each call overwrites the one static buffer.
  std::snprintf(index, sizeof index, "M%d", n);
  return index;
}
