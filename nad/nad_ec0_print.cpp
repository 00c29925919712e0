// EC0 print-out (the EN 1990 tables of the active annex).
#include "nad/nad_ec0_print.h"

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_printtab.h"

// EC0_PART and BUILDINGS_RULE share the value 0 but are passed as different arguments of
// Is_NAD_Rule_Visible. STORE_SLOT is the one saved-position slot that every store and restore in
// this file uses.
enum { EC0_PART = 0, BUILDINGS_RULE = 0, BRIDGES_RULE = 1, STORE_SLOT = 4 };

static const char* const Building_Actions[NAD_EC0_BUILDING_ACTIONS] = {"ständige Lasten"_cp,
                                                                       "veränderliche Lasten"_cp,
                                                                       "Flüssigkeitsdruck/Maschinenlasten"_cp,
                                                                       "Zwang",
                                                                       "Vorspannung",
                                                                       "außergewöhnliche Einwirkungen"_cp,
                                                                       "Erdbeben"};

static const char* const Building_Rows[NAD_EC0_BUILDING_ROWS] = {"Wohn-, Büroräume"_cp,
                                                                 "Versammlungs-, Verkaufsräume"_cp,
                                                                 "Lagerräume"_cp,
                                                                 "Fahrzeuge bis 30 kN",
                                                                 "Fahrzeuge bis 160 kN",
                                                                 "Dächer"_cp,
                                                                 "Schnee/Eis bis 1000 m ü.NN"_cp,
                                                                 "Schnee/Eis über 1000 m ü.NN"_cp,
                                                                 "Wind",
                                                                 "Temperatur",
                                                                 "Baugrundsetzungen",
                                                                 "sonstige Einwirkungen"};

// Only the first six building rows carry a category. Rows 7 to 12 print an empty category column.
static const char* const Building_Categories[NAD_EC0_BUILDING_ROWS] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                                       "",     "",     "",     "",     "",     ""};

static const char* const Bridge_Actions[NAD_EC0_BRIDGE_ACTIONS] = {"ständige Lasten"_cp,
                                                                   "Vorspannung linear",
                                                                   "Vorspannung nichtlinear",
                                                                   "Vorspannung lokal",
                                                                   "Setzung linear",
                                                                   "Setzung nichtlinear",
                                                                   "Straßenverkehr"_cp,
                                                                   "Fußgängerverkehr"_cp,
                                                                   "Schienenverkehr Lastgruppe 11 bis 31",
                                                                   "Schienenverkehr Lastgr. 16, 17, SW/2",
                                                                   "veränderliche Lasten"_cp,
                                                                   "Bauausführung"_cp,
                                                                   "Temperatur",
                                                                   "außergwöhnliche Einwirkungen"_cp,
                                                                   "Erdbeben"};

static const char* const Road_Rows[NAD_EC0_ROAD_ROWS] = {"gr1a Doppelachse",
                                                         "gr1a Gleichmäßig verteilte Last"_cp,
                                                         "gr1a Geh- und Radwegbelastung",
                                                         "gr1b (Einzelachse)",
                                                         "gr2 (Horizontalkräfte"_cp,
                                                         "gr3 (Gehwegbelastung)",
                                                         "gr4 (LM4 - Menschengedränge)"_cp,
                                                         "gr5 (LM5 - Spezialfahrzeuge)",
                                                         "Wind ständige Bemessungssituation"_cp,
                                                         "Temperatur",
                                                         "Baugrundsetzungen",
                                                         "Temperaturlasten",
                                                         "Schneelasten (Bauzeit)",
                                                         "Lasten aus Bauausführung"_cp};

static const char* const Foot_Rows[NAD_EC0_FOOT_ROWS] = {"gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp,  "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp,
                                                         "T╬\\k╬r"_cp,   "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp};

// Rows 1 to 26 of the railway bridges; 27 to 31 carry escapes and are
// written with wider fields.
static const char* const Rail_Rows[26] = {"LM 71",
                                          "SW/0",
                                          "SW/2",
                                          "Unbeladener Zug",
                                          "HSLM",
                                          "Seitenstoä"_cp,
                                          "Lasten auf Dienstwege",
                                          "Betriebslastenzug",
                                          "Horizontaler Erddruck infolge",
                                          "Aerodynamische Einwirkungen",
                                          "gr11 (LM 71 + SW/0)",
                                          "gr12 (LM 71 + SW/0)",
                                          "gr13 (Bremsen/Anfahren)",
                                          "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
                                          "gr15 (unbeladener Zug)",
                                          "gr16 (SW/2)",
                                          "gr17 (SW/2)",
                                          "gr21 (LM 71 +SW/0)",
                                          "gr22 (LM 71 +SW/0)",
                                          "gr23 (Bremsen/Anfahren)",
                                          "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
                                          "gr26 (SW/2)",
                                          "gr27 (SW/2)",
                                          "gr31 (LM 71 +SW/0)",
                                          "Aerodynamische Einwirkungen",
                                          "Allgemeine Lasten aus"};

// Each tail row brings its own format, so the name column can differ in width from the " %-34s" of
// the first 26 rows.
static const struct {
  const char* format;
  const char* label;
} Rail_Tail_Rows[5] = {{" %-38s %5.2lf %5.2lf %5.2lf\n", "F╬\\wk╬r   "_cp},
                       {" %-40s %5.2lf %5.2lf %5.2lf\n", "F╬\\W╬/**   ╬r"_cp},
                       {" %-38s %5.2lf %5.2lf %5.2lf\n", "T╬\\k╬r   "_cp},
                       {" %-38s %5.2lf %5.2lf %5.2lf\n", "Q╬\\Sn,k╬r (Bauausführung)   "_cp},
                       {" %-38s %5.2lf %5.2lf %5.2lf\n", "Q╬\\c╬r   "_cp}};

static const char* const Situation_Headings[NAD_EC0_SITUATIONS] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n"_cp, "  der außergewöhnlichen Bemessungssituation\n"_cp,
    "  der Erdbebenbemessungssituation\n", "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp};

// The text is passed as an argument to "%s", so a percent sign in it is printed as it stands and
// is never taken as a conversion.
static void Text(OLIFile* file, const char* text) { OLI_Print(file, "%s", text); }

// The factor tables of a part: the column line, the width of the name
// column, the left margin of the right-hand tables, the names and the
// actions each design situation lists (-1 ends a list).
struct FactorLayout {
  const char* columns;
  int width;
  float right;  // cm
  const char* const* names;
  const int* rows[NAD_EC0_SITUATIONS];
};

// The common list serves both situation 0 and situation 3. The accidental list adds action 5, and
// the seismic list adds action 6 in its place.
static const int Building_Rows_Common[] = {0, 1, 2, 3, 4, -1};
static const int Building_Rows_Accidental[] = {0, 1, 2, 3, 4, 5, -1};
static const int Building_Rows_Seismic[] = {0, 1, 2, 3, 4, 6, -1};
static const FactorLayout Building_Layout = {
    "1 0 -1 -1 2\n 34 40\n",
    33,
    9.5f,
    Building_Actions,
    {Building_Rows_Common, Building_Rows_Accidental, Building_Rows_Seismic, Building_Rows_Common}};

// "Bauausführung" and the accidental and seismic actions are not printed.
static const int Bridge_Rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};
static const FactorLayout Bridge_Layout = {
    "1 0 -1 -1 2\n 38 44\n", 37, 9.0f, Bridge_Actions, {Bridge_Rows, Bridge_Rows, Bridge_Rows, Bridge_Rows}};

// Each entry of the situation's list picks both the name and the row of the pairs array. For the
// accidental buildings list, index 5 prints "außergewöhnliche Einwirkungen" with pairs[5][0] and
// pairs[5][1]. The -1 sentinel is what stops the loop, so every list must end with it.
static void Print_Factor_Table(OLIFile* file, const FactorLayout& layout, int situation, const double (*pairs)[2]) {
  Text(file, "#SHOWTABLE\n0 1 1\n");
  Text(file, " ╬HTeilsicherheitsfaktoren für Einwirkungen\n"_cp);
  Text(file, Situation_Headings[situation]);
  Text(file, layout.columns);
  // The heading pads "Einwirkungsart" to layout.width, the same width the %-*s rows use, so the
  // factor columns line up under their headings.
  OLI_Print(file, " %-*s  " OLI_GAMMA "╬\\Fsup╬r " OLI_GAMMA "╬\\Finf╬r\n"_cp, layout.width, "Einwirkungsart");
  for (const int* a = layout.rows[situation]; *a >= 0; ++a)
    OLI_Print(file, " %-*s %5.2lf %5.2lf\n", layout.width, layout.names[*a], pairs[*a][0], pairs[*a][1]);
  Text(file, "#END_OF_TEXT\n");
}

// The tables of the four design situations, two by two side by side.
static void Print_Factor_Tables(OLIFile* file, const FactorLayout& layout,
                                const double (*const situations[NAD_EC0_SITUATIONS])[2]) {
  OLI_setYPositionCM(file, 1, -0.5f);
  for (int s = 0; s < NAD_EC0_SITUATIONS; s += 2) {
    // From the second pair on, the position moves below the previous pair and 5 cm are reserved
    // before the starting height is stored. The stored height therefore belongs to the place where
    // the left table actually begins.
    if (s > 0) {
      OLI_setYPositionCM(file, 4, 0.0f);
      OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
      OLI_reserveSpaceCM(file, 5.0f);
      OLI_storeYPosition(file, STORE_SLOT);
    } else {
      OLI_storeYPosition(file, STORE_SLOT);
      OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    }
    Print_Factor_Table(file, layout, s, situations[s]);
    // Going back to the height stored before the left table makes the right-hand table start level
    // with it, not below it.
    OLI_restoreYPosition(file, STORE_SLOT);
    OLI_setMarginsCM(file, 0x10001, layout.right, 0.0f);
    Print_Factor_Table(file, layout, s + 1, situations[s + 1]);
  }
}

// Begin_Psi_Table writes this heading right after the padded "Einwirkung", so the psi columns
// follow the name column.
static const char* const Psi_Header = "   " OLI_PSI "╬\\0╬r    " OLI_PSI "╬\\1╬r    " OLI_PSI "╬\\2╬r \n"_cp;

// The buildings part consists of the four factor tables, then the psi table with a psi2E column,
// then a note. It returns what OLI_resetMaxMargin returns.
static int Print_Buildings(OLIFile* file, const NadEC0Block* b) {
  OLI_setFlags(file, 896);
  OLI_reserveSpaceCM(file, 6.0f);
  Print_NAD_Title_Table(file, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
  // Each entry points at one situation's pairs, so Print_Factor_Tables reaches a factor as
  // situations[s][action][0 or 1].
  const double(*const situations[NAD_EC0_SITUATIONS])[2] = {b->building[0], b->building[1], b->building[2],
                                                            b->building[3]};
  Print_Factor_Tables(file, Building_Layout, situations);
  // After the right-hand table of the last pair, the position and the margin go back to the left
  // edge before the psi table.
  OLI_setYPositionCM(file, 4, 0.0f);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(file, 8.0f);
  Text(file, "#SHOWTABLE\n0 1 1\n");
  Text(file, " ╬HKombinationsbeiwerte\n"_cp);
  Text(file, " Die Werte in der " OLI_PSI "╬\\2E╬r-Spalte sind die " OLI_PSI
             "╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp);
  Text(file, "1 0 -1 -1 4\n 30 41 47 53\n");
  OLI_Print(file,
            " %-30s %-10s  " OLI_PSI "╬\\0╬r    " OLI_PSI "╬\\1╬r    " OLI_PSI "╬\\2╬r    " OLI_PSI "╬\\2E╬r \n"_cp,
            "Einwirkung", "Kategorie");
  // Each building row prints four values. psi[3] is the psi2E value, which the note above the
  // table names as psi2 for the seismic design situation.
  for (int r = 0; r < NAD_EC0_BUILDING_ROWS; ++r) {
    const double* psi = b->buildingPsi[r];
    OLI_Print(file, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", Building_Rows[r], Building_Categories[r], psi[0],
              psi[1], psi[2], psi[3]);
  }
  Text(file, "#END_OF_TEXT\n");
  Text(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Text(file,
       " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
       "Einwirkungen\n"_cp);
  Text(file, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  Text(file, "#END_OF_TEXT\n");
  return OLI_resetMaxMargin(file);
}

// A table of psi0, psi1 and psi2 with its heading.
static void Begin_Psi_Table(OLIFile* file, const char* heading, const char* columns, int width) {
  Text(file, "#SHOWTABLE\n0 1 0\n");
  OLI_Print(file, " ╬H%s\n"_cp, heading);
  Text(file, columns);
  OLI_Print(file, " %-*s%s", width, "Einwirkung", Psi_Header);
}

static void Print_Psi_Row(OLIFile* file, const char* format, const char* name, const double* psi) {
  OLI_Print(file, format, name, psi[0], psi[1], psi[2]);
}

// Rows 0 to 25 use the labels of Rail_Rows. Rows from 26 take both label and format from
// Rail_Tail_Rows at r - 26, which has five entries.
static void Print_Railway_Table(OLIFile* file, const NadEC0Block* b) {
  Begin_Psi_Table(file, "Kombinationsbeiwerte Eisenbahnbrücken"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
  for (int r = 0; r < 26; ++r) {
    const double* psi = b->railPsi[r];
    // For these rows psi[1] is not printed. Only psi[0] and psi[2] appear, with "a" between them.
    if (r == 0 || r == 1 || r == 8)  // psi1 is given by the loaded tracks (footnote a)
      OLI_Print(file, " %-34s %5.2lf   a   %5.2lf\n", Rail_Rows[r], psi[0], psi[2]);
    else
      Print_Psi_Row(file, " %-34s %5.2lf %5.2lf %5.2lf\n", Rail_Rows[r], psi);
    // Rows 8 and 25 are followed by a line holding only the rest of their label and no values.
    if (r == 8) OLI_Print(file, " %-34s\n", "Überschreitung der Verkehrslasten"_cp);
    if (r == 25) OLI_Print(file, " %-34s\n", "Instandhaltung für Dienstgehwege"_cp);
  }
  for (int r = 26; r < NAD_EC0_RAIL_ROWS; ++r)
    Print_Psi_Row(file, Rail_Tail_Rows[r - 26].format, Rail_Tail_Rows[r - 26].label, b->railPsi[r]);
  Text(file, "#END_OF_TEXT\n");
  Text(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // The footnote gives the three values of the tracks array, for one, for two, and for three or
  // more tracks loaded at once.
  OLI_Print(file, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, b->tracks[0]);
  OLI_Print(file, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", b->tracks[1]);
  OLI_Print(file, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b->tracks[2]);
  Text(file, "    belastet werden\n");
  Text(file, "#END_OF_TEXT\n");
}

// The bridges part places the factor tables on top. Below them, the road and footbridge psi tables
// stand on the left and the railway table on the right, from the same starting height.
static int Print_Bridges(OLIFile* file, const NadEC0Block* b) {
  OLI_setFlags(file, 896);
  OLI_reserveSpaceCM(file, 6.0f);
  // The extra heading table is written only when Find_Current_Application returns non-zero.
  if (Find_Current_Application() != 0) {
    Text(file, "#SHOWTABLE\n1 0 0\n");
    Text(file, " Nationale Anhänge zu den Eurocodes\n"_cp);
    Text(file, "0 0 -1 -1\n");
    Text(file, "#END_OF_TEXT\n");
  }
  Print_NAD_Title_Table(file, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
  const double(*const situations[NAD_EC0_SITUATIONS])[2] = {b->bridge[0], b->bridge[1], b->bridge[2], b->bridge[3]};
  Print_Factor_Tables(file, Bridge_Layout, situations);
  OLI_setYPositionCM(file, 4, 0.0f);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  // This height, taken below the factor tables, is restored before the railway table so that it
  // starts level with the road table.
  OLI_storeYPosition(file, STORE_SLOT);
  OLI_reserveSpaceCM(file, 11.0f);
  Begin_Psi_Table(file, "Kombinationsbeiwerte Straßenbrücken"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
  for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r)
    Print_Psi_Row(file, " %-33s %5.2lf %5.2lf %5.2lf\n", Road_Rows[r], b->roadPsi[r]);
  Text(file, "#END_OF_TEXT\n");
  Begin_Psi_Table(file, "Kombinationsbeiwerte Fußgängerbrücken"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
  // The footbridge rows pad their names to 37 characters, while the heading above them is padded
  // to 33.
  for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r)
    Print_Psi_Row(file, " %-37s %5.2lf %5.2lf %5.2lf\n", Foot_Rows[r], b->footPsi[r]);
  Text(file, "#END_OF_TEXT\n");
  OLI_restoreYPosition(file, STORE_SLOT);
  // The railway table is placed 9.0 cm in from the left. Afterwards the margin is set back to 0
  // before the result is taken.
  OLI_setMarginsCM(file, 0x10001, 9.0f, 0.0f);
  OLI_reserveSpaceCM(file, 12.0f);
  Print_Railway_Table(file, b);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  return OLI_resetMaxMargin(file);
}

// A null file returns 0 without asking for the block. When both parts are visible, the buildings
// result is overwritten by the bridges result.
int Print_NAD_EC0_Parameters(OLIFile* file) {
  const NadEC0Block* b = file ? Get_NAD_EC0_Block() : nullptr;
  if (!b) return 0;
  int result = 0;
  if (Is_NAD_Rule_Visible(EC0_PART, BUILDINGS_RULE)) result = Print_Buildings(file, b);
  if (Is_NAD_Rule_Visible(EC0_PART, BRIDGES_RULE)) result = Print_Bridges(file, b);
  return result;
}
