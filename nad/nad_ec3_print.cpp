// EC3 annex print-outs (keeps the print items of the running application).
#include "nad/nad_ec3_print.h"

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_norms.h"
#include "nad/nad_printtab.h"

// Part number handed to Is_NAD_Rule_Visible, so that the rule strings of this part decide each
// print item.
enum { EC3_PART = 3 };

// One on/off flag per print item. Select_NAD_EC3_Print_Items fills it, and every print-out and
// Get_NAD_EC3_Print_Item read it. Before the first selection the static array is zero, so every
// item reads as off.
static int Print_Items[NAD_EC3_PRINT_ITEMS];

// Only switches items on and never clears any, so callers must zero the array first.
static void Items_On(std::initializer_list<int> items) {
  for (int k : items) Print_Items[k] = 1;
}

// The array is cleared first. Then either the rule strings of part 3 or the application number
// sets the items, and NadShowAllRules comes last so it overrides both. Example: application 151
// turns on items 0, 1, 4 and 5 (factors, tension, accidental, lateral-torsional buckling). An
// application number not in the switch leaves every item off.
void Select_NAD_EC3_Print_Items(void) {
  for (int& item : Print_Items) item = 0;
  if (Has_NAD_Rule_Strings() == 1) {
    for (int k = 0; k < NAD_EC3_PRINT_ITEMS; ++k) Print_Items[k] = Is_NAD_Rule_Visible(EC3_PART, k) ? 1 : 0;
  } else {
    switch (Find_Current_Application()) {
      case 150: Items_On({0, 1, 2, 3}); break;
      case 151: Items_On({0, 1, 4, 5}); break;
      case 152:
      case 153: Items_On({0, 1, 2}); break;
      case 154: Items_On({0, 1, 2, 6}); break;
      case 34:
      case 242: Items_On({0, 4}); break;
      default: break;
    }
  }
  if (NadShowAllRules)
    for (int& item : Print_Items) item = 1;
}

// An index outside 0..10, such as -1 or 11, yields 0 instead of reading past the array.
int Get_NAD_EC3_Print_Item(int k) { return k >= 0 && k < NAD_EC3_PRINT_ITEMS ? Print_Items[k] : 0; }

/* ---- tables ---- */

// The heading table, then the value table up to its column titles.  The
// values come from the sub-block of bit: the heading says when the annex
// file lacked it.
static void Begin_Value_Table(OLIFile* file, NormCode code, int bit) {
  Print_NAD_Norm_Table(file, code, 1, Get_NAD_Defaulted_Block_Row(bit));
  Begin_NAD_Value_Table(file);
}

// Indexed in the same order as e0Elastic and e0Plastic, one name per buckling curve.
static const char* const Curve_Names[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};

static void Print_Imperfection_Rows(OLIFile* file, const NadEC3_1Block* b) {
  OLI_Print(file, "%s", " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
  // One row per curve; "%-3.0lf" prints the denominator with no decimals, left-aligned, so 200.0
  // appears as 1/200.
  for (int i = 0; i < 5; ++i)
    OLI_Print(file, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n"_cp, b->e0Elastic[i],
              b->e0Plastic[i], Curve_Names[i]);
}

static void Print_Factor_Rows(OLIFile* file, const NadEC3_1Block* b) {
  // The short heading leaves the situation column blank; the long one names the
  // persistent/transient situation.
  if (Print_Items[NAD_EC3_ITEM_SHORT_HEADING])
    OLI_Print(file, "%s", " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  else
    OLI_Print(file, "%s", " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(0), b->gM0, "Querschnittsversagen");
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(1), b->gM1, "Stabilitätsversagen"_cp);
  // The gamma_M2 row needs TENSION, and the two extra lines on bolts, welds and plates need both
  // TENSION and SHORT_HEADING.
  if (Print_Items[NAD_EC3_ITEM_TENSION]) {
    Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(2), b->gM2, "Bruchversagen infolge Zug");
    if (Print_Items[NAD_EC3_ITEM_SHORT_HEADING]) {
      OLI_Print(file, "%s", "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
      OLI_Print(file, "%s", "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
    }
  }
  // The accidental block repeats the same rows with the accidental values, again showing gamma_M2
  // only when TENSION is on.
  if (!Print_Items[NAD_EC3_ITEM_ACCIDENTAL]) return;
  OLI_Print(file, "%s", "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(0), b->gM0acc, "Querschnittsversagen");
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(1), b->gM1acc, "Stabilitätsversagen"_cp);
  if (Print_Items[NAD_EC3_ITEM_TENSION])
    Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(2), b->gM2acc, "Bruchversagen infolge Zug");
}

static void Print_Buckling_Rows(OLIFile* file, const NadEC3_1Block* b) {
  OLI_Print(file, "%s", " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
  if (b->applyF)
    OLI_Print(file, "%s", "              von " OLI_CHI "╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp);
  else
    OLI_Print(file, "%s", "              von " OLI_CHI "╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
  OLI_Print(file, " 6.3.2.3(1)   " OLI_LAMBDA_BAR "╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_cp,
            b->lambdaLT0);
  OLI_Print(file, "              " OLI_BETA " = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_cp,
            b->betaLT);
  // Three-way choice in which fGiven wins even when kcFromTable is also set. Only the last case
  // prints kc, with three decimals; the table case prints no number.
  if (b->fGiven)
    OLI_Print(file,
              " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors " OLI_CHI
              "╬\\LT╬r\n"_cp,
              b->f);
  else if (b->kcFromTable)
    OLI_Print(file, "%s",
              " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors " OLI_CHI
              "╬\\LT╬r\n"_cp);
  else
    OLI_Print(file,
              " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor " OLI_CHI
              "╬\\LT╬r\n"_cp,
              b->kc);
}

/* ---- the print-outs ---- */

// The annex block when the print-out has a file and its item is on (a
// negative item: always), after the items were selected anew.
static const NadEC3Block* Block_To_Print(OLIFile* file, int item) {
  // Returns null before any selection when the file or the block is missing. Otherwise it
  // reselects the items on every call, so each print-out follows the running application's current
  // rules.
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  if (!file || !ec3) return nullptr;
  Select_NAD_EC3_Print_Items();
  // Example: for JOINTS with application 151, item 3 is off, so the caller gets null and prints
  // nothing.
  return item < 0 || Print_Items[item] ? ec3 : nullptr;
}

int Print_NAD_EC3_1_Parameters(OLIFile* file) {
  // Item -1 makes this print-out unconditional: the heading and column titles print even if all
  // three row groups are off.
  const NadEC3Block* ec3 = Block_To_Print(file, -1);
  if (!ec3) return 0;
  const NadEC3_1Block* b = &ec3->ec3_1;
  Begin_Value_Table(file, NORM_EC3_1_1, NAD_EC3_1_DEFAULTED);
  if (Print_Items[NAD_EC3_ITEM_IMPERFECTIONS]) Print_Imperfection_Rows(file, b);
  if (Print_Items[NAD_EC3_ITEM_FACTORS]) Print_Factor_Rows(file, b);
  if (Print_Items[NAD_EC3_ITEM_LTB]) Print_Buckling_Rows(file, b);
  // When the fire table is printed, its result replaces this one, so the function returns the last
  // table's result.
  int result = End_NAD_Table(file);
  if (Print_Items[NAD_EC3_ITEM_FIRE]) {
    Begin_Value_Table(file, NORM_EC3_1_2, NAD_EC3_1_DEFAULTED);
    OLI_Print(file, "%s", " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
    // Uses a literal label instead of a numbered factor index.
    Print_NAD_Factor_Row(file, "M,fi", b->gMfi, "mechanisches Versagen");
    result = End_NAD_Table(file);
  }
  return result;
}

int Print_NAD_EC3_8_Parameters(OLIFile* file) {
  const NadEC3Block* ec3 = Block_To_Print(file, NAD_EC3_ITEM_JOINTS);
  // Needs both JOINTS and FACTORS. Example: application 150 has both, while application 242 has
  // FACTORS but not JOINTS and so gets 0.
  if (!ec3 || !Print_Items[NAD_EC3_ITEM_FACTORS]) return 0;
  const NadEC3_8Block* b = &ec3->ec3_8;
  Begin_Value_Table(file, NORM_EC3_1_8, NAD_EC3_8_DEFAULTED);
  OLI_Print(file, "%s", " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(3), b->gM3, "Gleitfestigkeit (Kat.C, GZT)");
  Print_NAD_Factor_Row(file, "M3,ser", b->gM3ser, "Gleitfestigkeit (Kat.B, GZG)");
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(4), b->gM4, "Injektionsschrauben");
  Print_NAD_Factor_Row(file, "M6,ser", b->gM6ser, "Bolzen (GZG)");
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(7), b->gM7, "Vorspannung hochfester Schrauben");
  Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(5), b->gM5, "Hohlprofile in Fachwerken");
  return End_NAD_Table(file);
}

int Print_NAD_EC3_1_5_Parameters(OLIFile* file) {
  const NadEC3Block* ec3 = Block_To_Print(file, NAD_EC3_ITEM_PLATES);
  if (!ec3) return 0;
  // The EN 1993-1-5, -1-9 and -6 values all live in the ec3_8 sub-block, so their headings use its
  // defaulted flag.
  Begin_Value_Table(file, NORM_EC3_1_5, NAD_EC3_8_DEFAULTED);
  OLI_Print(file, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp,
            ec3->ec3_8.shearLagNote);
  OLI_Print(file,
            " 5.1(2)       " OLI_ETA " = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_cp,
            ec3->ec3_8.eta);
  return End_NAD_Table(file);
}

int Print_NAD_EC3_1_9_Parameters(OLIFile* file) {
  const NadEC3Block* ec3 = Block_To_Print(file, NAD_EC3_ITEM_FATIGUE);
  if (!ec3) return 0;
  // Judging by the columns printed below, indices 0 and 1 fill the "low" column and 2 and 3 the
  // "high" column; 0 and 2 form the damage-tolerance row, 1 and 3 the other row.
  const double* gMf = ec3->ec3_8.gMf;
  Begin_Value_Table(file, NORM_EC3_1_9, NAD_EC3_8_DEFAULTED);
  OLI_Print(file, "%s", " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
  OLI_Print(file, "%s", "              niedrig        hoch           \n");
  OLI_Print(file, "              " OLI_GAMMA "╬\\Mf╬r = %-5.2lf    " OLI_GAMMA "╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp,
            gMf[0], gMf[2]);
  OLI_Print(file,
            "              " OLI_GAMMA "╬\\Mf╬r = %-5.2lf    " OLI_GAMMA
            "╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n"_cp,
            gMf[1], gMf[3]);
  return End_NAD_Table(file);
}

int Print_NAD_EC3_6_Parameters(OLIFile* file) {
  const NadEC3Block* ec3 = Block_To_Print(file, NAD_EC3_ITEM_CRANES);
  if (!ec3) return 0;
  Begin_Value_Table(file, NORM_EC3_6, NAD_EC3_8_DEFAULTED);
  OLI_Print(file, " 7.5(1)       " OLI_GAMMA "╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_cp,
            ec3->ec3_8.gMser);
  return End_NAD_Table(file);
}

int Print_NAD_EC3_All(OLIFile* file) {
  // The check comes before any layout call, so a missing file or block leaves the file untouched.
  if (!file || !Get_NAD_EC3_Block()) return 0;
  OLI_setFlags(file, 896);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(file, 6.0f);
  Print_NAD_Parameters_Title(file);
  OLI_setYPositionCM(file, 1, -0.5f);
  int result = Print_NAD_EC3_1_Parameters(file);
  // A print-out that prints nothing returns 0 and does not overwrite result. Example: if the 1-1
  // output returns r1, 1-8 returns 0 and 1-5 returns r3, the function returns r3 unless a later
  // one is nonzero.
  for (int (*print)(OLIFile*) : {Print_NAD_EC3_8_Parameters, Print_NAD_EC3_1_5_Parameters,
                                 Print_NAD_EC3_1_9_Parameters, Print_NAD_EC3_6_Parameters}) {
    const int r = print(file);
    if (r) result = r;
  }
  return result;
}
