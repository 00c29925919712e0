// EC2 annex editor page: the rows of the EN 1992-1-1 section, each group of
// rules only when the running application uses it.

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "jovlib/olifont.h"
#include "nad/nad_ec2_edit_rows.h"
#include "nad/nad_ec2_groups.h"
#include "nad/nad_pagerow.h"
#include "widgets/viewarea.h"

// Returns 1 only when every listed group is active according to Get_NAD_EC2_Rule_Group, and 0 as
// soon as one is not. For example, Shown({NAD_EC2_BUILDINGS, NAD_EC2_ALPHA_CC}) is 0 if either
// group is off. An empty list yields 1.
static int Shown(std::initializer_list<int> groups) {
  for (int k : groups)
    if (!Get_NAD_EC2_Rule_Group(k)) return 0;
  return 1;
}

// The formula picture shared by the nu rows of shear and of torsion, so both rows show the same
// formula.
static const char* const Functions_Of_Shear = "NAD/NAD_Func2b.bmp";
static const char* const Functions_Of_Lightweight_Shear = "NAD/NAD_Func2d.bmp";

static void Factor_Rows(EC2Page& p, NadEC2Block* b) {
  EC2_Heading(p, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl"});
  EC2_Column_Pair(p, "(1)", {OLI_GAMMA ""_cp, "c", 105}, {OLI_GAMMA ""_cp, "s", 164},
                  {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"});
  // Adds one row of gamma_c and gamma_s for each design situation shown. The rows sit under the
  // column symbols that the call above placed.
  EC2_Situation_Rows(p, b->gammaC, b->gammaS);
  // The serviceability row carries only text. Its two fields are then put on the baseline it
  // returns, at x 76 and x 136, under the two column symbols.
  const int y = EC2_Text_Row(p, "(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
  EC2_Field_At(p, 76, y, &b->gammaCSls, "%5.2f");
  EC2_Field_At(p, 136, y, &b->gammaSSls, "%5.2f");
}

static void Strength_Rows(EC2Page& p, NadEC2Block* b) {
  // Each reduction factor needs the buildings group and its own group. The shared 3.1.6 heading
  // appears once if at least one of them is shown.
  const int cc = Shown({NAD_EC2_BUILDINGS, NAD_EC2_ALPHA_CC}), ct = Shown({NAD_EC2_BUILDINGS, NAD_EC2_ALPHA_CT});
  if (cc || ct) EC2_Heading(p, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
  if (cc)
    EC2_Value(p, "(1)P", {OLI_ALPHA2 ""_cp, "   cc"}, &b->alphaCC, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
  if (ct)
    EC2_Value(p, "(2)P", {OLI_ALPHA2 ""_cp, "   ct"}, &b->alphaCT, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
  // The lightweight and plain-concrete clauses depend only on their own group, not on the
  // buildings group.
  if (Shown({NAD_EC2_LIGHTWEIGHT})) {
    EC2_Heading(p, "11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    EC2_Value(p, "(1)", {OLI_ALPHA2 ""_cp, "   lcc"}, &b->alphaLCC, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", "Leichtbeton"});
    EC2_Value(p, "(2)", {OLI_ALPHA2 ""_cp, "   lct"}, &b->alphaLCT, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", "Leichtbeton"});
  }
  if (Shown({NAD_EC2_PLAIN})) {
    EC2_Heading(p, "12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    EC2_Value(p, "(1)", {OLI_ALPHA2 ""_cp, "   cc,pl"}, &b->alphaCCPl, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", "unbewehrtem Beton"});
    // A null clause continues the row block of clause (1) without repeating its label.
    EC2_Value(p, nullptr, {OLI_ALPHA2 ""_cp, "   ct,pl"}, &b->alphaCTPl, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", "unbewehrtem Beton"});
  }
}

static void Cover_Rows(EC2Page& p, NadEC2Block* b) {
  EC2_Heading(p, "4.4.1.2", {"Mindestbetondeckung"});
  // On a locked page the explanation of (5) has two more lines, naming class S4 and table 4.4N.
  const int y5 =
      NadEC2Editable
          ? EC2_Text_Row(p, "(5)", {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]"})
          : EC2_Text_Row(p, "(5)",
                         {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]",
                          "für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)"});
  // Column heads of the class rows: the class name at x 59, c_min,dur at x 94 and delta
  // c_dur,gamma at x 150. Each head stands over the matching field of the loop below.
  EC2_Text_At(p, 59, y5, "Exp.");
  EC2_Symbol_At(p, 94, y5, {"C", "min,dur", 101});
  EC2_Symbol_At(p, 150, y5, {OLI_DELTA "c"_cp, "dur," OLI_GAMMA ""_cp, 164});
  EC2_Grey_Line(p, 59, 197, y5 + 4);
  // (6) stands beside the class rows, below the explanation of (5).
  const int y6 = NadEC2Editable ? y5 + 30 : y5 + 52;
  // These texts go straight into the area at a fixed baseline and do not move p.y. They therefore
  // sit in the explanation column beside the class rows that follow.
  Add_NAD_Column_Texts(p.slot, y6, "(6)", nullptr, "Mindestbetondeckung: additives", NAD_PAGE_NORMAL_FONT);
  Add_NAD_Column_Texts(p.slot, y6 + 11, nullptr, nullptr, "Sicherheitselement [cm]", NAD_PAGE_SMALL_FONT);
  // One row per exposure class. The row has no explanation lines, so it only advances p.y and
  // gives the baseline for the class name and its two fields.
  for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) {
    const int y = EC2_Text_Row(p, nullptr, {});
    Add_Text_Item_to_Area(p.slot, 59, y, b->exposureClass[i], 0, BLACK_CI, 0);
    EC2_Field_At(p, 94, y, &b->cMinDur[i], "%5.2f");
    EC2_Field_At(p, 150, y, &b->deltaCDurGamma[i], "%5.2f");
  }
  // Clauses (7) and (8) follow the last class row, because the loop left p.y below it.
  EC2_Value(p, "(7)", {OLI_DELTA "c"_cp, "     dur,st"}, &b->deltaCDurSt, "%5.2f",
            {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
  EC2_Value(p, "(8)", {OLI_DELTA "c"_cp, "     dur,add"}, &b->deltaCDurAdd, "%5.2f",
            {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp});
  EC2_Heading(p, "4.4.1.3", {"Vorhaltemaß"_cp});
  EC2_Value(p, "(1)P", {OLI_DELTA "c"_cp, "     dev"}, &b->deltaCDev, "%5.2f",
            {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"});
}

static void Analysis_Rows(EC2Page& p, NadEC2Block* b) {
  if (Shown({NAD_EC2_IMPERFECTIONS})) {
    EC2_Heading(p, "5.2", {"Imperfektionen"});
    // The field holds the denominator and sits at x 141, with "1/" placed at x 121 before it. A
    // stored value of 200 therefore reads as 1/ 200 with format %5.0f.
    const int y =
        EC2_Value(p, "(5)", {OLI_THETA ""_cp, "   0"}, &b->theta0Inv, "%5.0f", {"Grundwert der Schiefstellung"}, 141);
    EC2_Text_At(p, 121, y, "1/");
  }
  if (Shown({NAD_EC2_REDISTRIBUTION})) {
    EC2_Heading(p, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    EC2_Value(p, "(4)", {"k", "   1"}, &b->redistK1, "%5.2f",
              {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
    EC2_Value(p, nullptr, {"k", "   3"}, &b->redistK3, "%5.2f",
              {"zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"_cp});
    EC2_Value(p, nullptr, {"k", "   5"}, &b->redistK5, "%5.2f");
    EC2_Value(p, nullptr, {"k", "   6"}, &b->redistK6, "%5.2f");
    // One picture beside the rows of k2 and k4.
    EC2_Mode_Rows(p, {nullptr, {"   k", "2"}, "   x    ", 0, "NAD/NAD_Func1.bmp", 70, {}}, &b->k2Mode, &b->redistK2,
                  "%5.2f", "%5.2f", 136, 136);
    EC2_Mode_Rows(p, {nullptr, {"   k", "4"}, "   x    ", 0, nullptr, 0, {}}, &b->k4Mode, &b->redistK4, "%5.2f",
                  "%5.2f", 136, 136);
  }
  if (Shown({NAD_EC2_SLENDERNESS})) {
    // This heading carries the 15-high picture of the slenderness formula below its topic.
    EC2_Heading(p, "5.8.3.1", {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"}, "NAD/NAD_Func8.bmp", 15);
    const EC2Symbol lambda = {"   " OLI_LAMBDA_BAR ""_cp, "lim", 75, 55};
    if (b->naVariant) {  // the German annex gives its own limit
      // Under the German annex no field or switch is built for lambda_lim. Only its symbol and a
      // reference to the German annex are shown.
      const int y = EC2_Text_Row(p, "(1)", {});
      EC2_Symbol_At(p, NAD_PAGE_PARAMETER_X, y, lambda);
      EC2_Text_At(p, 97, y, "s. NA-DE");
    } else {
      EC2_Mode_Rows(p, {"(1)", lambda, "   x    ", 0, nullptr, 0, {}}, &b->lambdaLimMode, &b->lambdaLim, "%5.2f",
                    "%5.2f", 136, 136);
    }
  }
  if (Shown({NAD_EC2_GENERAL_METHOD})) {
    EC2_Heading(p, "5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
    EC2_Value(p, "(3)", {OLI_GAMMA ""_cp, "   cE"}, &b->gammaCE, "%5.2f",
              {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp});
  }
}

// nu of shear or of torsion: a value, or the coefficient of (1 - fck/250).
static void Nu_Rows(EC2Page& p, const char* clause, double* value, int* mode, int* optionsEnabled,
                    std::initializer_list<const char*> explanation) {
  // The value uses x 136 and %5.3f whichever switch is set. optionsEnabled decides whether the
  // switch itself can be changed: torsion passes NadEC2Locked.
  EC2_Mode_Rows(p, {clause, {"   " OLI_NU "     "_cp}, "   x    ", 0, Functions_Of_Shear, 32, explanation}, mode, value,
                "%5.3f", "%5.3f", 136, 136, optionsEnabled);
}

// nu_l of lightweight concrete: with switch 1 the value times eta_1.
static void Lightweight_Nu_Rows(EC2Page& p, const char* clause, const char* subscript, double* value, int* mode,
                                int* optionsEnabled, const char* picture, int pictureHeight,
                                std::initializer_list<const char*> explanation) {
  // Places the value at x 121 under switch 1 and at x 136 under switch 2.
  const int y = EC2_Mode_Rows(
      p, {clause, {"   " OLI_NU "     "_cp, subscript}, "   x    ", 0, picture, pictureHeight, explanation}, mode,
      value, "%5.3f", "%5.3f", 121, 136, optionsEnabled);
  // The symbol eta_1 after the value depends on the switch at build time. Changing the switch does
  // not add or remove it until the page is rebuilt.
  if (*mode == 1) EC2_Symbol_At(p, 171, y, {" " OLI_ETA ""_cp, "1", 183});
}

// Lays out the shear clauses: 6.2.2 and the torsion nu, lightweight 11.6.x, plain concrete 12.6.3,
// 6.2.3, flanges 6.2.4 and joints 6.2.5.
static void Shear_Rows(EC2Page& p, NadEC2Block* b) {
  EC2_Heading(p, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
  // The 6.2.2 heading and the nu_v rows appear whenever shear is shown. C_Rd,c, v_min and k1
  // appear only if the buildings group is also active.
  if (Shown({NAD_EC2_BUILDINGS})) EC2_Shear_Resistance_Rows(p, "(1)", &b->cRdC, &b->vMin, &b->vMinMode, &b->k1Shear);
  Nu_Rows(p, "(6)", &b->nuV, &b->nuVMode, &NadEC2Editable, {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
  if (Shown({NAD_EC2_TORSION})) {  // torsion takes the switch of shear
    const int y = p.y;             // "6.3.2(4)" in two lines, clear of the options
    // nu_t is bound to the shear switch nuVMode, and its options use NadEC2Locked. The torsion row
    // therefore follows the shear switch and cannot change it.
    Nu_Rows(p, "6.3.2", &b->nuT, &b->nuVMode, &NadEC2Locked, {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp});
    // "(4)" goes 18 below the baseline saved before the rows, so the clause label reads as "6.3.2"
    // over "(4)".
    EC2_Text_At(p, NAD_PAGE_CHAPTER_X, y + 18, "(4)");
  }
  if (Shown({NAD_EC2_LIGHTWEIGHT_SHEAR})) {
    EC2_Heading(p, "11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    // The value sits at x 121 with "/gamma_c" at x 171, so C_lRd,c is entered as the numerator of
    // a quotient by gamma_c.
    const int y = EC2_Value(p, "(1)", {"C", "   lRd,c"}, &b->cLRdC, "%5.2f",
                            {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"}, 121);
    EC2_Symbol_At(p, 171, y, {"/" OLI_GAMMA ""_cp, "c", 180});
    // shortText is 1, so the short "Funkt. von x" text is used. Switch 1 puts the value at x 136
    // with %5.3f; switch 2 puts it at x 121 with %6.4f.
    const int yv =
        EC2_Mode_Rows(p, {nullptr, {"   " OLI_NU "     "_cp, "l,min"}, "   x    ", 1, "NAD/NAD_Func2c.bmp", 20, {}},
                      &b->vLMinMode, &b->vLMin, "%5.3f", "%6.4f", 136, 121);
    // The divisor gamma_c is shown only when the switch is not 1. Like the eta_1 symbol, this
    // follows the switch at build time.
    if (b->vLMinMode != 1) EC2_Symbol_At(p, 178, yv, {"/" OLI_GAMMA ""_cp, "c", 187});
    EC2_Value(p, nullptr, {"k", "   l1"}, &b->kL1, "%5.2f");
    Lightweight_Nu_Rows(p, "(2)", "l", &b->nuL, &b->nuLMode, &NadEC2Editable, Functions_Of_Lightweight_Shear, 32,
                        {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp});
  }
  // The lightweight torsion value shares the switch nuLMode of lightweight shear. Its options are
  // locked, as for normal-weight torsion.
  if (Shown({NAD_EC2_LIGHTWEIGHT_TORSION}))
    Lightweight_Nu_Rows(p, nullptr, "l", &b->nuLT, &b->nuLMode, &NadEC2Locked, Functions_Of_Lightweight_Shear, 32,
                        {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp});
  if (Shown({NAD_EC2_PLAIN_SHEAR})) {
    EC2_Heading(p, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
    const int y = EC2_Text_Row(p, "(2)", {"Beiwert für die Bemessungs-"_cp, "spannung"});
    EC2_Symbol_At(p, NAD_PAGE_PARAMETER_X, y, {"k", "   p"});
    // Under the German annex k_p gets a reference text instead of a field.
    if (b->naVariant)
      EC2_Text_At(p, 87, y, "s. NA-DE");
    else
      EC2_Field_At(p, 121, y, &b->kP, "%5.2f");
  }
  if (Shown({NAD_EC2_BUILDINGS})) {
    // Clause (3) lies under 6.2.3 together with the strut inclination limits, alpha_cw and nu_1,
    // with the picture of the nu_1 formula.
    EC2_Shear_Reinforcement_Rows(p, "(3)", &b->cotThetaMin, &b->cotThetaMax, &b->alphaCw, &b->nu1, &b->nu1Mode,
                                 "NAD/NAD_Func7a.bmp");
  }
  if (Shown({NAD_EC2_LIGHTWEIGHT_SHEAR})) {
    EC2_Heading(p, "11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Lightweight_Nu_Rows(p, "(1)", "1l", &b->nu1L, &b->nu1LMode, &NadEC2Editable, "NAD/NAD_Func7b.bmp", 30,
                        {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"});
  }
  if (Shown({NAD_EC2_FLANGE_SHEAR})) {
    EC2_Heading(p, "6.2.4", {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
    // The subscript starts at x 99, after the text "cot theta", instead of at the start of the
    // symbol.
    EC2_Value(p, "(4)", {"cot " OLI_THETA ""_cp, "fz", 99}, &b->cotThetaFz, "%5.2f",
              {"Druckstrebenneigung für Zuggurte"_cp});
    EC2_Value(p, nullptr, {"cot " OLI_THETA ""_cp, "fd", 99}, &b->cotThetaFd, "%5.2f",
              {"Druckstrebenneigung für Druckgurte"_cp});
    EC2_Value(p, "(6)", {"k"}, &b->kFlange, "%5.2f",
              {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"});
  }
  if (Shown({NAD_EC2_INTERFACE_SHEAR})) {
    EC2_Heading(p, "6.2.5", {"Schubkraftübertragung in Fugen"_cp});
    // The explanation has three lines. The column heads c, mu and nu go on that row's baseline,
    // each 5 to the right of the field below it.
    const int y = EC2_Text_Row(p, "(1)",
                               {"Rauhigkeitsbeiwerte c, " OLI_MU " und " OLI_NU ""_cp, "in Abhängigkeit von der"_cp,
                                "Oberflächenkategorie"_cp});
    EC2_Text_At(p, 67, y, "c");
    EC2_Text_At(p, 115, y, OLI_MU ""_cp);
    EC2_Text_At(p, 163, y, OLI_NU ""_cp);
    EC2_Grey_Line(p, 62, 197, y + 4);
    // One row per joint surface. The surface name is the row's explanation text, and three fields
    // sit at x 62, 110 and 158.
    for (int i = 0; i < NAD_EC2_INTERFACES; ++i) {
      const int yi = EC2_Text_Row(p, nullptr, {b->interfaceName[i]});
      EC2_Field_At(p, 62, yi, &b->cInterface[i], "%4.2f");
      EC2_Field_At(p, 110, yi, &b->muInterface[i], "%4.2f");
      EC2_Field_At(p, 158, yi, &b->nuInterface[i], "%4.2f");
    }
  }
}

// Lays out fatigue, crack width, deflection and bar spacing. Each clause depends on its own group.
static void Serviceability_Rows(EC2Page& p, NadEC2Block* b) {
  if (Shown({NAD_EC2_FATIGUE})) {
    EC2_Heading(p, "6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
    EC2_Value(p, "(1)", {OLI_GAMMA ""_cp, "   F,fat"}, &b->gammaFFat, "%5.2f",
              {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"});
  }
  // Clause 6.8.7 needs both the fatigue group and the buildings group.
  if (Shown({NAD_EC2_FATIGUE, NAD_EC2_BUILDINGS})) {
    EC2_Heading(p, "6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
    EC2_Value(p, "(1)", {"k", "   1"}, &b->k1Fat, "%5.2f",
              {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
  }
  if (Shown({NAD_EC2_CRACKS})) {
    EC2_Heading(p, "7.3.4", {"Berechnung der Rissbreite"});
    EC2_Value(p, "(3)", {"k", "   3"}, &b->k3Crack, "%5.2f",
              {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
    EC2_Value(p, nullptr, {"k", "   4"}, &b->k4Crack, "%5.3f");
  }
  if (Shown({NAD_EC2_DEFLECTION})) {
    EC2_Heading(p, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    // The order of these names must match kSystem: entry i labels the field of kSystem[i].
    static const char* const Systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
    const int y2 = p.y;
    for (int i = 0; i < 5; ++i) {
      const int y = EC2_Text_Row(p, i == 0 ? "(2)" : nullptr, {});
      EC2_Symbol_At(p, NAD_PAGE_PARAMETER_X, y, {"K", Systems[i], 76});
      EC2_Field_At(p, 141, y, &b->kSystem[i], "%5.2f");
    }
    Add_NAD_Column_Texts(p.slot, y2, nullptr, nullptr, "Biegeschlankheit:", NAD_PAGE_SMALL_FONT);
    Add_NAD_Column_Texts(p.slot, y2 + 11, nullptr, nullptr, "Beiwert zur Berücksichtigung des"_cp, NAD_PAGE_SMALL_FONT);
    Add_NAD_Column_Texts(p.slot, y2 + 22, nullptr, nullptr, "statischen Systems", NAD_PAGE_SMALL_FONT);
    // The table reference is shown only on a locked page. It goes two explanation lines below the
    // three lines above (y2 + 44) and passes 1 as the small flag.
    if (!NadEC2Editable) EC2_Text_At(p, 301, y2 + 44, "(vgl. Tabelle 7.4N)", 1);
  }
  if (Shown({NAD_EC2_BAR_SPACING})) {
    EC2_Heading(p, "8.2", {"Stababstände von Betonstählen"_cp});
    EC2_Value(p, "(2)", {"k", "   1"}, &b->k1Spacing, "%5.2f",
              {"Beiwert für den lichten Abstand zw."_cp, "parellelen Einzelstählen od. Stahllagen"_cp});
  }
}

// Lays out the minimum reinforcement and detailing clauses of chapter 9.
static void Detailing_Rows(EC2Page& p, NadEC2Block* b) {
  // Normalised to 0 or 1 and passed to EC2_Mode_Rows. There it replaces the formula value by the
  // German annex's own rule.
  const int german = b->naVariant != 0;
  if (Shown({NAD_EC2_BEAM_MINIMUM})) {
    EC2_Heading(p, "9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_cp});
    // Under the German annex the lower line has no symbol text, and EC2_Mode_Rows builds no value.
    EC2_Mode_Rows(p, {"(1)", {"   A     ", "s,min"}, german ? nullptr : "   x    ", 1, "NAD/NAD_Func5.bmp", 48, {}},
                  &b->asMinBeamMode, &b->asMinBeam, "%5.2f", "%5.2f", 136, 136, &NadEC2Editable, german);
  }
  if (Shown({NAD_EC2_SUPPORT_MOMENTS})) {
    EC2_Heading(p, "9.2.1.2", {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern"});
    EC2_Value(p, "(1)", {OLI_BETA ""_cp, "   1"}, &b->beta1, "%5.3f",
              {"Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp});
  }
  if (Shown({NAD_EC2_ANCHORAGE})) {
    EC2_Heading(p, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
    EC2_Value(p, "(1)", {OLI_BETA ""_cp, "   2"}, &b->beta2, "%5.3f",
              {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
  }
  if (Shown({NAD_EC2_SHEAR_MINIMUM})) {
    EC2_Heading(p, "9.2.2", {"Querkraftbewehrung"});
    EC2_Mode_Rows(p,
                  {"(5)",
                   {"   " OLI_RHO "     "_cp, "w,min"},
                   german ? nullptr : "   x    ",
                   1,
                   "NAD/NAD_Func6.bmp",
                   40,
                   {"Mindestbewehrungsgrad der", "Querkraftbewehrung"}},
                  &b->rhoWMinMode, &b->rhoWMin, "%5.3f", "%5.3f", 136, 136, &NadEC2Editable, german);
  }
  // The column minimum needs both the column group and the buildings group.
  if (Shown({NAD_EC2_COLUMN_MINIMUM, NAD_EC2_BUILDINGS}))
    EC2_Column_Minimum(p, &b->asMinColumn, &b->asMinColumnMode, &b->asMinColumnLower);
  if (Shown({NAD_EC2_WALL_MINIMUM})) {
    EC2_Heading(p, "9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
    // The wall minimum always passes a lower symbol text, unlike the beam and shear minimum. It
    // still passes german through to EC2_Mode_Rows.
    EC2_Mode_Rows(p, {"(1)", {"   A     ", "s,vmin"}, "   x    ", 1, "NAD/NAD_Func3b.bmp", 20, {}}, &b->asVMinWallMode,
                  &b->asVMinWall, "%5.2f", "%5.3f", 136, 136, &NadEC2Editable, german);
  }
}

// Builds the EN 1992-1-1 rows top to bottom, each helper moving p.y below its rows. Factors, cover
// and shear are gated here. The other helpers test their groups clause by clause.
void EC2_Building_Rows(EC2Page& p) {
  NadEC2Block* b = p.b;
  if (Shown({NAD_EC2_FACTORS})) Factor_Rows(p, b);
  Strength_Rows(p, b);
  if (Shown({NAD_EC2_COVER})) Cover_Rows(p, b);
  Analysis_Rows(p, b);
  if (Shown({NAD_EC2_SHEAR})) Shear_Rows(p, b);
  Serviceability_Rows(p, b);
  Detailing_Rows(p, b);
}
