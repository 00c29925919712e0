// Norm designations and literature lines (keeps the wording and the
// editions of the standards the print-outs cite).
#include "nad/nad_norms.h"

#include <cstring>

#include "host/cp850.h"
#include "itools/strops.h"
#include "nad/nad_active.h"
#include "nad/nad_editions.h"

// Buffer sizes for the two static answers: a designation of at most 40 characters plus its
// terminator, and up to ten literature lines of at most 109 bytes each.
enum { DESIGNATION_SIZE = 41, REFERENCE_SLOTS = 10, REFERENCE_SIZE = 110 };

// The four spellings of one standard, picked by the withEdition and shortForm switches of
// Get_Norm_Designation. A row left empty by `{}` has all four pointers null, and its designation
// comes out as "".
struct Designation {
  const char* longForm;
  const char* longEdition;
  const char* shortForm;
  const char* shortEdition;
};

// With the DIN 1045 edition flag at its initial value 1.
static const Designation Designations[NORM_CODE_COUNT] = {
    {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
    {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},
    {"DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102", "DIN-Fb 102 (3.03)"},
    {"ÖNORM B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖN B 4700"_cp, "ÖN B 4700 (6.01)"_cp},
    {"EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
    {"DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101", "DIN-Fb 101 (3.03)"},
    {"DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103", "DIN-Fb 103 (3.03)"},
    {"DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104", "DIN-Fb 104 (3.03)"},
    {"DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
    {"DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
    {"EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2",
     "EC 2-1-2 (12.10)"},
    {"EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
    {"EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1",
     "EC 3-1-1 (12.10)"},
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, "EC 3-1-8",
     "EC 3-1-8 (12.10)"},
    {},
    {},
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {},
    {},
    {},
    {},
    {"EN 1992-2 (EC 2, Betonbrücken)"_cp, "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, "EC 2-2",
     "EC 2-2 (12.10)"},
    {"EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
    {"EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5",
     "EC 3-1-5 (10.19)"},
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {"EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9",
     "EC 3-1-9 (12.10)"},
    {"EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6",
     "EC 3-6 (12.10)"},
    {},
    {"EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
    {},
    {"EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2",
     "EC 3-1-2 (12.10)"},
    {"EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2",
     "EC 1-1-2 (12.10)"},
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)",
     "prEC 3-1-14", "prEC 3-1-14 (9.23)"},
};

// The editions that the DIN 1045 edition flag 0 selects.
static const char* Designation_For_Flag_0(NormCode code, int withEdition, int shortForm) {
  // Undated forms are the same under both flag values, so without an edition nothing is replaced
  // and the table's column stands.
  if (!withEdition) return nullptr;
  switch (code) {
    // The long and the short dated form of DIN 1045-1 are the same text here, so shortForm is not
    // consulted.
    case NORM_DIN1045_1: return "DIN 1045-1 (8.08)";
    case NORM_DIN_FB102: return shortForm ? "DIN-Fb 102 (3.09)" : "DIN-Fachbericht 102 (3.09)";
    case NORM_DIN_FB101: return shortForm ? "DIN-Fb 101 (3.09)" : "DIN-Fachbericht 101 (3.09)";
    case NORM_DIN_FB103: return shortForm ? "DIN-Fb 103 (3.09)" : "DIN-Fachbericht 103 (3.09)";
    case NORM_DIN_FB104: return shortForm ? "DIN-Fb 104 (3.09)" : "DIN-Fachbericht 104 (3.09)";
    // Every other code keeps the dated text of the table, whatever the flag.
    default: return nullptr;
  }
}

// Chooses one of the row's four columns from the two switches, then lets the flag-0 editions
// replace it. For example, code NORM_DIN_FB102 with withEdition 1 and shortForm 1 gives "DIN-Fb
// 102 (3.03)" while the flag is non-zero, and "DIN-Fb 102 (3.09)" while it is 0.
const char* Get_Norm_Designation(NormCode code, int withEdition, int shortForm) {
  static char text[DESIGNATION_SIZE];
  // Cleared on every call, so an out-of-range code or an empty row answers "" and not the text of
  // the previous call.
  text[0] = '\0';
  // A negative code, or one from NORM_CODE_COUNT (34) up, would index past the table.
  if (code < 0 || code >= NORM_CODE_COUNT) return text;
  const Designation& d = Designations[code];
  // For empty rows such as codes 14, 15 and 28, chosen is null here; the flag-0 step below cannot
  // give them a text either.
  const char* chosen = shortForm ? (withEdition ? d.shortEdition : d.shortForm)
                                 : (withEdition ? d.longEdition : d.longForm);
  // The flag is read on each call, so a change of it shows in the next designation without any
  // reload.
  if (!Get_DIN1045_Edition_Flag()) {
    if (const char* older = Designation_For_Flag_0(code, withEdition, shortForm)) chosen = older;
  }
  // A null choice skips the copy and leaves the cleared buffer, which gives "".
  if (chosen) Copy_String_Bounded(text, chosen, sizeof text);
  return text;
}

/* ---- literature lines ---- */

// The lines of a standard; the last nationalLines of them are added only
// while the German annex is active.
struct References {
  // Rows with fewer than six lines end in null pointers, because aggregate initialisation fills
  // the rest. Get_Norm_References counts up to the first null.
  const char* lines[NORM_REFERENCES_MAX];
  // Counted from the end of the row, so the national-annex lines must come last. For example, the
  // EC 5-1-1 row has six lines with 3 national, and the EC 9-1-1 row has five lines with 2
  // national.
  int nationalLines;
};

// Taken for NORM_DIN1045_1 while the DIN 1045 edition flag is non-zero. Its corrections are listed
// as ordinary lines, not as national ones.
static const References DIN1045_1_2001 = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
     "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
     "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003"_cp,
     "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
    0};

// Taken for NORM_DIN1045_1 while the DIN 1045 edition flag is 0.
static const References DIN1045_1_2008 = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
     "  Ausgabe August 2008",
     "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"_cp},
    0};

// Taken for NORM_EC2_1_2 while the ENV 1992-1-2 flag is 0. Its last line, the national annex, is
// dropped unless the German annex is active.
static const References EN1992_1_2 = {
    {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
     "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
     "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010",
     "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"},
    1};

// Taken for NORM_EC2_1_2 while the ENV 1992-1-2 flag is non-zero. Here the counted national line
// is the DIN-Fachbericht 92 annex.
static const References ENV1992_1_2 = {
    {"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -",
     "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
     "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997",
     "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
    1};

// Codes 1 and 10 depend on the edition flags and are taken from above.
static const References Reference_Table[NORM_CODE_COUNT] = {
    {{"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp,
      "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp,
      "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"_cp},
     0},
    {{}, 0},
    {{"DIN-Fachbericht 102: Betonbrücken, März 2009"_cp}, 0},
    {{"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp,
      "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp},
     0},
    {{"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011",
      "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"},
     1},
    {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp}, 0},
    {{}, 0},
    {{}, 0},
    {{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
      "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
     0},
    {{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
      "  Ausgabe September 2007"},
     0},
    {{}, 0},
    {{"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
      "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
      "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
     1},
    {{"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
      "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp,
      "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"},
     1},
    {{"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-8: Bemessung von Anschlüssen;"_cp,
      "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
      "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020"},
     1},
    {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"}, 0},
    {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"}, 0},
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
      "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp,
      "  Ausgabe November 2008",
      "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp},
     0},
    {{"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp,
      "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp},
     0},
    {{"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
      "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
     0},
    {{"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010",
      "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
      "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp,
      "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp},
     3},
    {{"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010",
      "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"},
     1},
    {{"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp,
      "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010",
      "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"},
     1},
    {{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
      "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp,
      "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013",
      "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"},
     1},
    {{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
      "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010",
      "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"},
     1},
    {{"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
      "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
      "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"},
     1},
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"}, 0},
    {{"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp,
      "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010",
      "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"},
     1},
    {{"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
      "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010",
      "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
     1},
    {{"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
      "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
      "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010",
      "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"},
     1},
    {{"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
      "  Teil 1-1: Allgemeine Bemessungsregeln;",
      "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp,
      "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
      "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp},
     2},
    {{"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp,
      "  Ausgabe Dezember 2017"},
     0},
    {{"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
      "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"_cp,
      "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"},
     1},
    {{"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
      "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010",
      "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"},
     1},
    {{"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;",
      "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
     0},
};

// Maps a code to its row, switching the two edition-dependent codes to the separate tables above.
// The code must already be in range, which Get_Norm_References checks before calling.
static const References* References_Of(NormCode code) {
  if (code == NORM_DIN1045_1) return Get_DIN1045_Edition_Flag() ? &DIN1045_1_2001 : &DIN1045_1_2008;
  if (code == NORM_EC2_1_2) return Get_ENV1992_1_2_Flag() ? &ENV1992_1_2 : &EN1992_1_2;
  return &Reference_Table[code];
}

// Copies the chosen row into static slots and points lines at them, so the pointers stay valid
// until the next call. For example, NORM_EC5_1_1 gives 6 lines while "Deutschland" is active and 3
// otherwise. The codes with empty rows give 0 lines.
int Get_Norm_References(NormCode code, const char* lines[NORM_REFERENCES_MAX]) {
  static char slots[REFERENCE_SLOTS][REFERENCE_SIZE];
  // Every slot is emptied first, so a slot not filled by this call never keeps a line from the
  // previous call.
  for (char* slot : slots) slot[0] = '\0';
  // The German annex is cited only when its values are the ones in use.
  const int german = std::strcmp(Get_Active_NAD_Print_Name(), "Deutschland") == 0;
  // Unlike the designation, an unknown code still counts one line, which is the empty first slot.
  if (code < 0 || code >= NORM_CODE_COUNT) {  // unknown: one empty line
    // lines may be null; the call then only counts.
    if (lines) lines[0] = slots[0];
    return 1;
  }
  const References* refs = References_Of(code);
  int total = 0;
  while (total < NORM_REFERENCES_MAX && refs->lines[total]) ++total;
  // The German check compares the active print name exactly, letter case included. Any other annex
  // drops the row's last nationalLines lines: 5 − 2 = 3 for EC 9-1-1.
  const int count = german ? total : total - refs->nationalLines;
  for (int i = 0; i < count; ++i) {
    // Each line is copied into its own slot, bounded by REFERENCE_SIZE.
    Copy_String_Bounded(slots[i], refs->lines[i], REFERENCE_SIZE);
    if (lines) lines[i] = slots[i];
  }
  return count;
}
