// EC5 print-out (the timber tables of the active annex).
#include "nad/nad_ec5_print.h"

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_printtab.h"

// Prints the timber values of the active annex into a print-list file as #SHOWTABLE blocks, each
// closed by #END_OF_TEXT or a zero layout line. Print_NAD_EC5_Parameters refreshes the shared
// section flags and then prints the shown tables in a fixed order. The flags also set the layout:
// with the buckling section shown, the heading stores its y position in slot STORE_SLOT. The kmod,
// kdef and deflection tables then print in a right-hand column from that y, and the deflection
// table moves the margin back. The clause table adds a crack table of its own, except in the
// German variant when the crack section was already printed.
enum { STORE_SLOT = 4 };

// Reads the flags as the last Set_EC5_Section_Flags left them.
static int Shown(int section) { return Get_EC5_Section_Flag(section); }

// Printing through "%s" keeps any percent sign in the text literal.
static void Text(OLIFile* file, const char* text) { OLI_Print(file, "%s", text); }

static void Print_Heading(OLIFile* file) {
  Text(file, "#SHOWTABLE\n1 3 0\n");
  Text(file, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
  OLI_Print(file, " %s\n", Get_Active_NAD_Print_Name());
  Text(file, " \n");
  Text(file, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
  Text(file, "0 0 0 0 0\n");
  OLI_setYPositionCM(file, 1, -0.5f);
  // The stored y is where the left column begins, so Print_Factors can bring the right-hand tables
  // back up to it.
  if (Shown(NAD_EC5_BUCKLING)) OLI_storeYPosition(file, STORE_SLOT);
}

static void Print_Factors(OLIFile* file, const NadEC5Block* b) {
  Text(file, "#SHOWTABLE\n0 1 0\n");
  Text(file, " Materialsicherheitsbeiwerte\n");
  Text(file, "1 0 -1 -1 2\n 27 45\n");
  Text(file, " Bemessungssituation         Holzart            Wert\n");
  OLI_Print(file, " ständig und vorübergehend   Vollholz           %.2f\n"_cp, b->gMSolid);
  OLI_Print(file, "                             Brettschichtholz   %.2f\n", b->gMGlulam);
  OLI_Print(file, " außergewöhnlich             alle Arten         %.2f\n"_cp, b->gMAccidental);
  OLI_Print(file, " Brandschutz                 alle Arten         %.2f\n", b->gMFire);
  Text(file, "#END_OF_TEXT\n");
  if (Shown(NAD_EC5_BUCKLING)) {  // the next tables stand to the right
    // Both the store and this restore depend on the same flag, so the slot is never restored
    // without having been stored.
    OLI_restoreYPosition(file, STORE_SLOT);
    OLI_setMarginsCM(file, 1, 11.0f, 0.0f);
  }
}

// Shared header of the kmod and kdef tables: three service-class columns under one heading.
static void Begin_Service_Class_Table(OLIFile* file, const char* title) {
  Text(file, "#SHOWTABLE\n0 1 0\n");
  Text(file, title);
  Text(file, "2 0 -1 -1 1\n 10\n");
  Text(file, "            Nutzungsklasse\n");
  Text(file, " KLED        1     2     3\n");
}

static void Print_Kmod(OLIFile* file, const NadEC5Block* b) {
  // Each name is padded to 12 characters, so the values line up under the class columns.
  static const char* const Classes[NAD_EC5_DURATION_CLASSES] = {" ständig    "_cp, " lange      ", " mittel     ",
                                                                " kurz       ", " sehr kurz  "};
  Begin_Service_Class_Table(file, " Modifikationsbeiwerte\n");
  for (int d = 0; d < NAD_EC5_DURATION_CLASSES; ++d)
    OLI_Print(file, "%s%.2f  %.2f  %.2f\n", Classes[d], b->kmod[d][0], b->kmod[d][1], b->kmod[d][2]);
  Text(file, "#END_OF_TEXT\n");
}

static void Print_Kdef(OLIFile* file, const NadEC5Block* b) {
  Begin_Service_Class_Table(file, " Verformungsbeiwerte\n");
  OLI_Print(file, " k╬\\def╬r =     %.2f  %.2f  %.2f\n"_cp, b->kdef[0], b->kdef[1], b->kdef[2]);
  Text(file, "#END_OF_TEXT\n");
}

static void Print_Deflection_Limits(OLIFile* file, const NadEC5Block* b) {
  Text(file, "#SHOWTABLE\n0 1 1\n");
  Text(file, " Verformungsgrenzwerte\n");
  Text(file, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
  Text(file, "1 0 -1 -1 1\n 10\n");
  Text(file, " Nachweis     normal    Kragarm\n");
  OLI_Print(file, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n"_cp, b->deflection[0][0], b->deflection[0][1]);
  OLI_Print(file, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n"_cp, b->deflection[1][0], b->deflection[1][1]);
  OLI_Print(file, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n"_cp, b->deflection[2][0], b->deflection[2][1]);
  Text(file, "#END_OF_TEXT\n");
  if (Shown(NAD_EC5_BUCKLING)) {  // back below the tables on the left
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(file, 1, -6.2f);
  }
}

// The crack factor: the two recommended values (the stored ones are never
// printed) or the four of the German rules.
enum CrackLines { CRACK_FIXED, CRACK_RECOMMENDED, CRACK_GERMAN };

// CRACK_FIXED and CRACK_RECOMMENDED print the same two values, FIXED without the leading space;
// CRACK_GERMAN prints four rules; none reads kcrSolid or kcrOther.
static void Print_Crack_Table(OLIFile* file, CrackLines lines) {
  Text(file, "#SHOWTABLE\n0 1 2\n");
  Text(file, " Rissfaktor\n");
  Text(file, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
  Text(file, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
  Text(file, "0 0 -1 -1 0\n");
  if (lines == CRACK_GERMAN) {
    Text(file, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
    Text(file, " k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
    Text(file, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
    Text(file, " k╬\\cr╬r = 1.0        sonst\n"_cp);
  } else {
    const char* indent = lines == CRACK_FIXED ? "" : " ";
    OLI_Print(file, "%sk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp, indent);
    OLI_Print(file, "%sk╬\\cr╬r = 1.00   sonst                         \n"_cp, indent);
  }
  Text(file, "#END_OF_TEXT\n");
}

static void Print_Notes(OLIFile* file, const NadEC5Block* b) {
  // Each note is printed only when its section is shown, independently of the others.
  if (Shown(NAD_EC5_TORSION)) {
    Text(file, "#SHOWTABLE\n0 2 0\n");
    Text(file, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    OLI_Print(file, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n"_cp, b->kshapeFactor, b->kshapeMax);
    Text(file, "0 0 0 0 0\n");
  }
  if (Shown(NAD_EC5_NET_DEFLECTION)) {
    Text(file, "#SHOWTABLE\n0 3 1\n");
    Text(file, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Text(file, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
    // Only 1 selects the characteristic combination; 2 or any other value prints the
    // quasi-permanent one.
    if (b->netDeflectionOption == 1) {
      Text(file, " charakteristischer Kombination\n");
      Text(file, " gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
    } else {
      Text(file, " quasiständiger Kombination\n"_cp);
      Text(file, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
    }
    Text(file, "0 0 0 0 0\n");
  }
  if (Shown(NAD_EC5_BUCKLING)) {
    Text(file, "#SHOWTABLE\n0 2 0\n");
    Text(file,
         " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_cp);
    OLI_Print(file, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_cp, b->nciFactor);
    Text(file, "0 0 0 0 0\n");
  }
}

static void Print_Factor_Row(OLIFile* file, double value, const char* material) {
  // The material name follows at a fixed distance after the value.
  OLI_Print(file, "              " OLI_GAMMA "╬\\M╬r = %.2lf                     %s\n"_cp, value, material);
}

// A clause whose rule of the German annex is on or off.
struct SwitchRow {
  // The format takes one %s, which is filled with the on or the off text; each pair has the same
  // width, so the clause text lines up.
  const char* format;
  const char* on;
  const char* off;
};

static void Print_German_Rows(OLIFile* file, const NadEC5Block* b) {
  Print_Factor_Row(file, b->gMSteel, "Stahl in Verbindungen");
  Print_Factor_Row(file, b->gMPlasterboard, "Gipskarton, etc.");
  const struct {
    SwitchRow row;
    int on;
  } switches[] = {
      {{" 3.1.3        %s Modifikationsbeiwerte\n", "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "},
       b->na4},
      {{" 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"_cp, "Tabelle NA.15 anwenden       ",
        "Tabelle NA.15 nicht anwenden "},
       b->na15},
      {{" 8.3.1.2      %s Einschlagtiefen > 4 d\n", "NA.11 anwenden               ", "NA.11 nicht anwenden         "},
       b->na11},
      {{" 8.5.3 (2)    %s Gewindestangen zulassen\n", "Gewindestangen nach NAD      ", "keine Gewindestangen         "},
       b->threadedRods},
      {{" 6.3.3 (7)    %s Biegedrillknicknachweis\n", "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  "},
       b->lateralBuckling},
      {{" 8.2.4 (1)    %s Verbindungsmittel\n", "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "},
       b->simplifiedFasteners},
  };
  for (const auto& s : switches) {
    // A non-zero switch prints the on text, and the extra newline leaves an empty line after each
    // row.
    OLI_Print(file, s.row.format, s.on ? s.row.on : s.row.off);
    Text(file, "\n");
  }
  const struct {
    const char* clause;
    const char* on;
    const char* off;
    const char* rule;
    int value;
  } rules[] = {
      {" 9.2.4.2      %s\n", "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_cp,
       "Keine Abminderung der Tragf.", " (NA.20)  \n", b->na20},
      {" 9.2.4.2      %s\n", "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_cp,
       "Keine Erhöhung der char. Tragf."_cp, " (NA.21)  \n", b->na21},
      {" 6.1          %s\n", "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_cp,
       "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_cp, " (NA.8.1.6)  \n", b->na816},
      {" 8.6          %s\n", "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_cp,
       "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_cp, " (NA.7)  \n", b->na7},
  };
  for (const auto& r : rules) {
    // The clause format ends in a newline, so the NA tag of the rule stands on its own line below.
    OLI_Print(file, r.clause, r.value ? r.on : r.off);
    Text(file, r.rule);
  }
}

// crack_printed tells whether the crack section has already printed its table.
static void Print_Clause_Table(OLIFile* file, const NadEC5Block* b, bool crack_printed) {
  Begin_NAD_Value_Table(file);
  OLI_Print(file, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
            b->na1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
  Text(file, "\n");
  Text(file, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
  // Solid timber is printed on its own because it carries the "Tab. 2.3" chapter; the other
  // factors follow without one.
  OLI_Print(file, " Tab. 2.3     " OLI_GAMMA "╬\\M╬r = %.2lf                     Vollholz\n"_cp, b->gMSolid);
  const struct {
    const char* material;
    double value;
  } factors[] = {{"Brettschichtholz", b->gMGlulam},           {"Brettsperrholz", b->gMClt},
                 {"LVL, Sperrholz, OSB", b->gMLvl},           {"Spanplatten", b->gMParticleboard},
                 {"Harte Faserplatten", b->gMHardFibreboard}, {"Mittelharte Faserplatten", b->gMMediumFibreboard},
                 {"MDF-Faserplatten", b->gMMdfFibreboard},    {"Weiche Faserplatten", b->gMSoftFibreboard},
                 {"Verbindungen", b->gMConnections},          {"Nagelplatten", b->gMNailPlates}};
  for (const auto& f : factors) Print_Factor_Row(file, f.value, f.material);
  // German variant: German rows, close the table, then the German crack rules unless already
  // printed. Otherwise: two empty lines, close the table, and the recommended crack values in
  // every case.
  if (b->naVariant) {
    Print_German_Rows(file, b);
    Text(file, "\n");
    Text(file, "#END_OF_TEXT\n");
    if (!crack_printed) Print_Crack_Table(file, CRACK_GERMAN);
    Text(file, "\n");
  } else {
    Text(file, "\n");
    Text(file, "\n");
    Text(file, "#END_OF_TEXT\n");
    Print_Crack_Table(file, CRACK_RECOMMENDED);
  }
}

int Print_NAD_EC5_Parameters(OLIFile* file) {
  // Without a file, the block is not looked up and 0 is returned, as for a missing block.
  const NadEC5Block* b = file ? Get_NAD_EC5_Block() : nullptr;
  if (!b) return 0;
  Set_EC5_Section_Flags();
  OLI_setFlags(file, 896);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(file, 6.0f);
  bool any = false;
  // Only sections 0 to 7 count, so a shown torsion note alone prints no heading.
  for (int k = NAD_EC5_BUCKLING; k <= NAD_EC5_CLAUSES; ++k) any = any || Shown(k);
  if (any) Print_Heading(file);
  if (Shown(NAD_EC5_FACTORS)) Print_Factors(file, b);
  if (Shown(NAD_EC5_KMOD)) Print_Kmod(file, b);
  if (Shown(NAD_EC5_KDEF)) Print_Kdef(file, b);
  if (Shown(NAD_EC5_DEFLECTION)) Print_Deflection_Limits(file, b);
  const bool crack_printed = Shown(NAD_EC5_CRACK);
  // kcrOption 1 prints the two fixed values; any other value prints the German rules.
  if (crack_printed) Print_Crack_Table(file, b->kcrOption == 1 ? CRACK_FIXED : CRACK_GERMAN);
  Print_Notes(file, b);
  // Without the clause table the result is 0, even when other tables were printed.
  if (!Shown(NAD_EC5_CLAUSES)) return 0;
  Print_Clause_Table(file, b, crack_printed);
  Text(file, "\n");
  return OLI_Print(file, "#END_OF_TEXT\n");
}
