// EC2 annex print-outs (the three EN 1992 tables of the active annex).
//
// Every row is written byte for byte as the print list has always carried
// it; a value that may stand for the coefficient of a formula (mode switch
// 2) is printed with that formula, or, under the German annex, with a
// reference to it where the German annex replaces the formula.
#include "nad/nad_ec2_print.h"

#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2_groups.h"
#include "nad/nad_printtab.h"

// Whether every group named is shown.
static bool Shown(std::initializer_list<int> groups) {
  // The result is true only if every listed group is on, and true for an empty list. It reads the
  // flags of the last selection, so callers that do not select first see whatever state the
  // previous selection left.
  for (int k : groups)
    if (!Get_NAD_EC2_Rule_Group(k)) return false;
  return true;
}

// The text goes in as the argument of "%s", so a percent sign in it is printed as it stands and is
// not read as a conversion.
static void Text(OLIFile* file, const char* text) { OLI_Print(file, "%s", text); }

// A row whose explanation goes on in a second line.
static void Print_Two_Lines(OLIFile* file, const char* format, double value, const char* second) {
  // The first format must hold exactly one double conversion. The second line is printed verbatim.
  OLI_Print(file, format, value);
  Text(file, second);
}

/* ---- EN 1992-1-1 ---- */

static const char* const Situation_Meanings[NAD_EC2_SITUATIONS] = {
    "ständige und vorübergehende Bemessungssituation"_cp, "Bemessungssituation für Ermüdung"_cp,
    "Bemessungssituation für Erdbeben"_cp, "außergewöhnliche Bemessungssituation"_cp};

// The heading of 2.4.2.4(1) and gamma_c, gamma_s of the design situations
// shown: the persistent one, with the group of further situations all four.
static void Print_Situation_Rows(OLIFile* file, const double* gammaC, const double* gammaS) {
  // The heading row carries no value. The value rows follow under it.
  Text(file, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
  // Example: with group 1 off, only index 0 (the persistent situation) is printed. With it on, all
  // NAD_EC2_SITUATIONS rows are printed, so both arrays need that many entries.
  const int situations = Shown({NAD_EC2_SITUATIONS_MORE}) ? NAD_EC2_SITUATIONS : 1;
  for (int i = 0; i < situations; ++i)
    OLI_Print(file, "              " OLI_GAMMA "╬\\c╬r = %-5.2lf  " OLI_GAMMA "╬\\s╬r = %-5.2lf        %s\n"_cp,
              gammaC[i], gammaS[i], Situation_Meanings[i]);
}

static void Print_Factor_Rows(OLIFile* file, const NadEC2Block* b) {
  // The building table needs both groups, while the bridge table prints situation rows under
  // NAD_EC2_FACTORS alone, using its own arrays.
  if (!Shown({NAD_EC2_BUILDINGS, NAD_EC2_FACTORS})) return;
  Print_Situation_Rows(file, b->gammaC, b->gammaS);
  OLI_Print(file,
            " 2.4.2.4(2)   " OLI_GAMMA "╬\\c╬r = %-5.2lf  " OLI_GAMMA
            "╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            b->gammaCSls, b->gammaSSls);
}

static void Print_Strength_Rows(OLIFile* file, const NadEC2Block* b) {
  // Each alpha row needs the buildings group as well. The bridge versions in Print_Bridge_Rows
  // read separate fields.
  if (Shown({NAD_EC2_BUILDINGS, NAD_EC2_ALPHA_CC}))
    OLI_Print(file,
              " 3.1.6(1)P    " OLI_ALPHA2
              "╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
              "Betondruckfestigkeit\n"_cp,
              b->alphaCC);
  if (Shown({NAD_EC2_BUILDINGS, NAD_EC2_ALPHA_CT}))
    OLI_Print(file,
              " 3.1.6(2)P    " OLI_ALPHA2
              "╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
              "Betonzugfestigkeit\n"_cp,
              b->alphaCT);
}

static void Print_Cover_Rows(OLIFile* file, const NadEC2Block* b) {
  // Cover is not tied to the buildings group.
  if (!Shown({NAD_EC2_COVER})) return;
  Text(file, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  " OLI_DELTA "c╬\\dur," OLI_GAMMA
             "╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
  OLI_Print(file, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp,
            b->exposureClass[0], b->cMinDur[0], b->deltaCDurGamma[0]);
  OLI_Print(file,
            " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement " OLI_DELTA
            "c╬\\dur," OLI_GAMMA "╬r [cm]\n"_cp,
            b->exposureClass[1], b->cMinDur[1], b->deltaCDurGamma[1]);
  for (int i = 2; i < NAD_EC2_EXPOSURE_CLASSES; ++i)
    OLI_Print(file, "              %5s      %-5.2lf     %-5.2lf    \n", b->exposureClass[i], b->cMinDur[i],
              b->deltaCDurGamma[i]);
  OLI_Print(file,
            " 4.4.1.2(7)   " OLI_DELTA
            "c╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von "
            "rostfreiem Stahl [cm]\n"_cp,
            b->deltaCDurSt);
  OLI_Print(file,
            " 4.4.1.2(8)   " OLI_DELTA
            "c╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit "
            "zusätzlichem Schutz [cm]\n"_cp,
            b->deltaCDurAdd);
  OLI_Print(file,
            " 4.4.1.3(1)P  " OLI_DELTA "c╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
            b->deltaCDev);
}

// A value that is the coefficient of the standard's formula unless its
// mode switch is 1; the German annex gives rules of its own in place of
// such a formula.  The explanation follows on the (last) line.
struct ModeRow {
  // The value and formula formats each take one double. The german text has no conversion and is
  // printed through Text.
  const char* value;    // format of the value of switch 1
  const char* german;   // the reference to the German annex
  const char* formula;  // format of the coefficient
  const char* explanation;
};

// With mode 1 the plain value is printed even under the German annex, because naVariant is
// consulted only when mode is not 1. Example: mode 2, naVariant 0 and value 0.26 print the formula
// text with 0.26 as its coefficient. The explanation always closes the row with its newline.
static void Print_Mode_Row(OLIFile* file, const ModeRow& row, double value, int mode, int naVariant) {
  if (mode == 1)
    OLI_Print(file, row.value, value);
  else if (naVariant)
    Text(file, row.german);
  else
    OLI_Print(file, row.formula, value);
  Text(file, row.explanation);
}

static const ModeRow Slenderness_Row = {" 5.8.3.1(1)   " OLI_LAMBDA_BAR "╬\\lim╬r = %-5.2lf                  "_cp,
                                        " 5.8.3.1(1)   " OLI_LAMBDA_BAR "╬\\lim╬r s. NA-DE                 "_cp,
                                        " 5.8.3.1(1)   " OLI_LAMBDA_BAR "╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp,
                                        "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp};
// The formula format spans two lines, so under the formula the explanation follows the second
// line.
static const ModeRow Beam_Minimum_Row = {" 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp,
                                         " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp,
                                         " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
                                         "                     " OLI_GREATER_EQUAL " 0.0013 b╬\\t╬r d          "_cp,
                                         "Mindestbewehrung für Balken und Platten [cm²]\n"_cp};
// This row prints three decimals in both the value and the formula format, where the other mode
// rows print two in the value format.
static const ModeRow Shear_Minimum_Row = {" 9.2.2(5)     " OLI_RHO "╬\\w,min╬r = %-5.3lf                "_cp,
                                          " 9.2.2(5)     " OLI_RHO "╬\\w,min╬r s. NA-DE               "_cp,
                                          " 9.2.2(5)     " OLI_RHO
                                          "╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp,
                                          "Mindestbewehrungsgrad der Querkraftbewehrung\n"};
static const ModeRow Wall_Minimum_Row = {
    " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp,
    " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp};

// k2 and k4 of 5.5(4): a value, or the coefficient of (0.6 + 0.0014/eps_cu2).
static void Print_Redistribution_Factor(OLIFile* file, int k, double value, int mode) {
  // Prints no newline, so the caller completes the line. Example: k = 2 and value 0.44 print "k"
  // with index 2 and 0.44, followed by the formula text unless mode is 1.
  if (mode == 1)
    OLI_Print(file, "              k╬\\%d╬r = %-5.2lf                    "_cp, k, value);
  else
    OLI_Print(file, "              k╬\\%d╬r = %-5.2lf(0.6+0.0014/" OLI_EPSILON "╬\\cu2╬r)   "_cp, k, value);
}

static void Print_Analysis_Rows(OLIFile* file, const NadEC2Block* b) {
  // The inverse is stored. Example: theta0Inv 200 prints "1/200", since %-5.0lf drops the
  // decimals.
  if (Shown({NAD_EC2_IMPERFECTIONS}))
    OLI_Print(file,
              " 5.2(6)       " OLI_THETA
              "╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der "
              "Schiefstellung\n"_cp,
              b->theta0Inv);
  // The explanation of the six factors is split over the k1 and k2 lines. The Text calls after k2
  // and k4 end those lines, because Print_Redistribution_Factor leaves them open.
  if (Shown({NAD_EC2_REDISTRIBUTION})) {
    OLI_Print(file,
              " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des "
              "erlaubten\n"_cp,
              b->redistK1);
    Print_Redistribution_Factor(file, 2, b->redistK2, b->k2Mode);
    Text(file, "            Umlagerungsverhältnisses\n"_cp);
    OLI_Print(file, "              k╬\\3╬r = %-5.2lf                                \n"_cp, b->redistK3);
    Print_Redistribution_Factor(file, 4, b->redistK4, b->k4Mode);
    Text(file, "            \n");
    OLI_Print(file, "              k╬\\5╬r = %-5.2lf                                \n"_cp, b->redistK5);
    OLI_Print(file, "              k╬\\6╬r = %-5.2lf                                \n"_cp, b->redistK6);
  }
  if (Shown({NAD_EC2_SLENDERNESS})) Print_Mode_Row(file, Slenderness_Row, b->lambdaLim, b->lambdaLimMode, b->naVariant);
  // The explanation wraps onto a second line.
  if (Shown({NAD_EC2_GENERAL_METHOD})) {
    Print_Two_Lines(file,
                    " 5.8.6(3)     " OLI_GAMMA
                    "╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den "
                    "E-Modul beim Nachweis\n"_cp,
                    b->gammaCE,
                    "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
}

// nu of 6.2.2(6), 6.3.2(4) and 6.2.3(3): a value or the coefficient of
// (1 - fck/250); the explanation follows on the same line.
static void Print_Nu_Row(OLIFile* file, const char* head, const char* index, double value, int mode,
                         const char* explanation) {
  // The value always gets three decimals. The head is either the clause column or blank
  // indentation for a continuation row, and the explanation completes the line.
  if (mode == 1)
    OLI_Print(file, "%s" OLI_NU "╬\\%s╬r = %-5.3lf                    "_cp, head, index, value);
  else
    OLI_Print(file, "%s" OLI_NU "╬\\%s╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, head, index, value);
  Text(file, explanation);
}

// v_min of 6.2.2: a value, or the coefficient of k^3/2 fck^1/2 / gamma_c.
static void Print_V_Min(OLIFile* file, double value, int mode) {
  // Mode 1 prints three decimals. The formula prints the coefficient with four decimals in a width
  // of six.
  if (mode == 1)
    OLI_Print(file, "              " OLI_NU "╬\\min╬r = %-5.3lf                  \n"_cp, value);
  else
    OLI_Print(file, "              " OLI_NU "╬\\min╬r = %6.4lf/" OLI_GAMMA "╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp,
              value);
}

// Shared by the building and bridge tables, which pass different fields.
static void Print_Strut_Limits(OLIFile* file, double cotMin, double cotMax) {
  OLI_Print(file,
            " 6.2.3(2)     min cot " OLI_THETA " = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp,
            cotMin);
  OLI_Print(file, "              max cot " OLI_THETA " = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp,
            cotMax);
}

// The head supplies the clause, 6.8.7(1) or 6.8.7(101), and the explanation wraps onto a second
// line.
static void Print_Concrete_Fatigue(OLIFile* file, const char* head, double k1) {
  OLI_Print(file,
            "%sk╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
            "des\n"_cp,
            head, k1);
  Text(file, "                                                      Betons\n");
}

static void Print_Shear_Rows(OLIFile* file, const NadEC2Block* b) {
  // C_Rd,c, v_min and k1 need the buildings group as well. The nu_V and torsion rows below need
  // only their own group, so they are printed between k1 and the strut limits.
  if (Shown({NAD_EC2_SHEAR, NAD_EC2_BUILDINGS})) {
    OLI_Print(file,
              " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / " OLI_GAMMA
              "╬\\c╬r            Beiwerte zur Ermittlung des "
              "Querkraftwiderstandes\n"_cp,
              b->cRdC);
    Print_V_Min(file, b->vMin, b->vMinMode);
    OLI_Print(file, "              k╬\\1╬r = %-5.2lf                    \n"_cp, b->k1Shear);
  }
  if (Shown({NAD_EC2_SHEAR})) {
    Print_Nu_Row(file, " 6.2.2(6)     ", "V", b->nuV, b->nuVMode, "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  }
  if (Shown({NAD_EC2_TORSION})) {
    Print_Nu_Row(file, " 6.3.2(4)     ", "T", b->nuT, b->nuVMode, "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  }
  // The second buildings block continues 6.2.3 after the nu rows.
  if (Shown({NAD_EC2_SHEAR, NAD_EC2_BUILDINGS})) {
    Print_Strut_Limits(file, b->cotThetaMin, b->cotThetaMax);
    OLI_Print(file,
              " 6.2.3(3)     " OLI_ALPHA2
              "╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
              "Spannungszustands im Druckgurt\n"_cp,
              b->alphaCw);
    Print_Nu_Row(file, "              ", "1", b->nu1, b->nu1Mode,
                 "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
  }
  // Flange and interface rows each need the shear group too, so with shear off neither is printed.
  if (Shown({NAD_EC2_SHEAR, NAD_EC2_FLANGE_SHEAR})) {
    OLI_Print(file,
              " 6.2.4(4)     cot " OLI_THETA
              "╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
              "Zuggurte\n"_cp,
              b->cotThetaFz);
    OLI_Print(file,
              "              cot " OLI_THETA
              "╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
              "Druckgurte\n"_cp,
              b->cotThetaFd);
    Print_Two_Lines(file,
                    " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung "
                    "ohne\n"_cp,
                    b->kFlange, "                                                        Anschlussbewehrung\n");
  }
  if (Shown({NAD_EC2_SHEAR, NAD_EC2_INTERFACE_SHEAR})) {
    // Only the first interface row carries the clause and the explanation. Each name is printed
    // directly before "e Fugen", so it is stored without that ending.
    OLI_Print(file,
              " 6.2.5(1)     c = %-4.2lf, " OLI_MU " = %-4.2lf, " OLI_NU
              " = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
              b->cInterface[0], b->muInterface[0], b->nuInterface[0], b->interfaceName[0]);
    // The rows from index 1 onward carry values and name only.
    for (int i = 1; i < NAD_EC2_INTERFACES; ++i)
      OLI_Print(file, "              c = %-4.2lf, " OLI_MU " = %-4.2lf, " OLI_NU " = %-4.2lf         %se Fugen\n"_cp,
                b->cInterface[i], b->muInterface[i], b->nuInterface[i], b->interfaceName[i]);
  }
}

static void Print_Serviceability_Rows(OLIFile* file, const NadEC2Block* b) {
  // gamma_F,fat needs only the fatigue group, while the concrete fatigue k1 also needs buildings.
  if (Shown({NAD_EC2_FATIGUE}))
    OLI_Print(file,
              " 6.8.4(1)     " OLI_GAMMA
              "╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die "
              "Einwirkungen\n"_cp,
              b->gammaFFat);
  if (Shown({NAD_EC2_FATIGUE, NAD_EC2_BUILDINGS})) Print_Concrete_Fatigue(file, " 6.8.7(1)     ", b->k1Fat);
  if (Shown({NAD_EC2_CRACKS})) {
    // Both crack rows share the same second line. k4 gets three decimals.
    Print_Two_Lines(file,
                    " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
                    "Rissabstands bei\n"_cp,
                    b->k3Crack, "                                                   abgeschlossenem Rissbild\n");
    Print_Two_Lines(file,
                    "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
                    "Rissabstands bei\n"_cp,
                    b->k4Crack, "                                                   abgeschlossenem Rissbild\n");
  }
  if (Shown({NAD_EC2_DEFLECTION})) {
    // Names go into an 11-column field cut at 11 characters by %-11.11s. Example: "Flachdecke" (10
    // characters) is padded by one space. kSystem needs five entries, and only the first two rows
    // carry explanation text.
    OLI_Print(file,
              " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung "
              "(Biegeschlankheit):\n"_cp,
              "Einfeld", b->kSystem[0]);
    OLI_Print(file,
              "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen "
              "Systems\n"_cp,
              "Endfeld", b->kSystem[1]);
    // The three names pair with kSystem indices 2 to 4.
    static const char* const Systems[3] = {"Mittelfeld", "Flachdecke", "Kragträger"_cp};
    for (int i = 0; i < 3; ++i)
      OLI_Print(file, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, Systems[i], b->kSystem[2 + i]);
  }
  if (Shown({NAD_EC2_BAR_SPACING})) {
    Print_Two_Lines(
        file,
        " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten "
        "Abstand zwischen\n"_cp,
        b->k1Spacing,
        "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
  }
}

// The lower limit of the column reinforcement and the explanation of 9.5.2.
static void Print_Column_Minimum(OLIFile* file, double value, int mode, double lower) {
  // Mode 1 prints the value with two decimals, and any other mode prints it as a three-decimal
  // coefficient. The lower limit gets its own line only above 0.0001. Example: lower 0 leaves the
  // explanation on the first line, while lower 0.002 prints a second line with 0.002.
  if (mode == 1)
    OLI_Print(file, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, value);
  else
    OLI_Print(file, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, value);
  if (lower > 0.0001) OLI_Print(file, "\n                     " OLI_GREATER_EQUAL " %-5.3lf A╬\\c╬r     "_cp, lower);
  Text(file, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

static void Print_Detailing_Rows(OLIFile* file, const NadEC2Block* b) {
  // Each detailing row needs only its own group, except the column minimum, which also needs
  // buildings. The bridge table prints its own column minimum.
  if (Shown({NAD_EC2_BEAM_MINIMUM}))
    Print_Mode_Row(file, Beam_Minimum_Row, b->asMinBeam, b->asMinBeamMode, b->naVariant);
  if (Shown({NAD_EC2_SUPPORT_MOMENTS})) {
    Print_Two_Lines(file,
                    " 9.2.1.2(1)   " OLI_BETA
                    "╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen "
                    "Endauflagern:\n"_cp,
                    b->beta1,
                    "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
  }
  if (Shown({NAD_EC2_ANCHORAGE})) {
    Print_Two_Lines(
        file,
        " 9.2.1.4(1)   " OLI_BETA
        "╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an "
        "Endauflagern:\n"_cp,
        b->beta2,
        "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
  }
  if (Shown({NAD_EC2_SHEAR_MINIMUM})) Print_Mode_Row(file, Shear_Minimum_Row, b->rhoWMin, b->rhoWMinMode, b->naVariant);
  if (Shown({NAD_EC2_COLUMN_MINIMUM, NAD_EC2_BUILDINGS}))
    Print_Column_Minimum(file, b->asMinColumn, b->asMinColumnMode, b->asMinColumnLower);
  if (Shown({NAD_EC2_WALL_MINIMUM}))
    Print_Mode_Row(file, Wall_Minimum_Row, b->asVMinWall, b->asVMinWallMode, b->naVariant);
}

// nu_l of shear and torsion and nu_1l of lightweight concrete: a value
// times eta_1, or the coefficient of eta_1 (1 - flck/250); the explanation
// starts in the same column for either index.
static void Print_Lightweight_Nu(OLIFile* file, const char* head, const char* index, double value, int mode,
                                 const char* explanation) {
  // The padding keeps the explanation in one column. Example: index "l" (width 1) pads 17 or 2
  // spaces, and "1l" (width 2) pads 16 or 1, depending on mode.
  const int width = static_cast<int>(std::strlen(index));
  if (mode == 1)
    OLI_Print(file, "%s" OLI_NU "╬\\%s╬r = %-5.3lf " OLI_ETA "╬\\1╬r%*s"_cp, head, index, value, 18 - width, "");
  else
    OLI_Print(file, "%s" OLI_NU "╬\\%s╬r = %5.3lf " OLI_ETA "╬\\1╬r (1 - f╬\\lck╬r/250)%*s"_cp, head, index, value,
              3 - width, "");
  Text(file, explanation);
}

static void Print_Lightweight_Rows(OLIFile* file, const NadEC2Block* b) {
  if (Shown({NAD_EC2_LIGHTWEIGHT})) {
    OLI_Print(file,
              " 11.3.5(1)    " OLI_ALPHA2
              "╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
              "Betondruckfestigkeit\n"_cp,
              b->alphaLCC);
    OLI_Print(file,
              " 11.3.5(2)    " OLI_ALPHA2
              "╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
              "Betonzugfestigkeit\n"_cp,
              b->alphaLCT);
  }
  if (Shown({NAD_EC2_LIGHTWEIGHT_SHEAR})) {
    OLI_Print(file,
              " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / " OLI_GAMMA
              "╬\\c╬r            Leichtbeton: Beiwerte zur "
              "Ermittlung des Querkraftwiderstandes\n"_cp,
              b->cLRdC);
    // Mode 1 prints three decimals, and otherwise the coefficient gets four. The Text call below
    // ends this line.
    if (b->vLMinMode == 1)
      OLI_Print(file, "              " OLI_NU "╬\\l,min╬r = %-5.3lf                "_cp, b->vLMin);
    else
      OLI_Print(file, "              " OLI_NU "╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, b->vLMin);
    Text(file, "             \n");
    OLI_Print(file, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, b->kL1);
    Print_Lightweight_Nu(file, " 11.6.1(2)    ", "l", b->nuL, b->nuLMode,
                         "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  }
  if (Shown({NAD_EC2_LIGHTWEIGHT_TORSION})) {
    Print_Lightweight_Nu(file, "              ", "l", b->nuLT, b->nuLMode,
                         "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  }
  // Because this second shear block follows the torsion row, that row sits between 11.6.1(2) and
  // 11.6.2(1). The nu_1l explanation continues on the Text line after it.
  if (Shown({NAD_EC2_LIGHTWEIGHT_SHEAR})) {
    Print_Lightweight_Nu(file, " 11.6.2(1)    ", "1l", b->nu1L, b->nu1LMode,
                         "Leichtbeton: Beiwert zur Ermittlung der maximalen\n"_cp);
    Text(file, "                                                         Querkrafttragfähigkeit\n"_cp);
  }
}

static void Print_Plain_Concrete_Rows(OLIFile* file, const NadEC2Block* b) {
  // The compressive and tensile rows are both printed under NAD_EC2_PLAIN.
  if (Shown({NAD_EC2_PLAIN})) {
    OLI_Print(file,
              " 12.3.1(1)    " OLI_ALPHA2
              "╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für "
              "die Betondruckfestigkeit\n"_cp,
              b->alphaCCPl);
    OLI_Print(file,
              "              " OLI_ALPHA2
              "╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für "
              "die Betonzugfestigkeit\n"_cp,
              b->alphaCTPl);
  }
  if (Shown({NAD_EC2_PLAIN_SHEAR})) {
    // Under the German annex the reference replaces the value whatever the block holds. The second
    // line below is printed in both cases.
    if (!b->naVariant)
      OLI_Print(file,
                " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                "Bemessungsspannung\n"_cp,
                b->kP);
    else
      Text(file,
           " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
           "Bemessungsspannung\n"_cp);
    Text(file, "                                                         bei der Querkraftbemessung\n");
  }
}

void Print_NAD_EC2_1_1_Parameters(OLIFile* file) {
  // A null file means the block is never fetched, and a null block returns before selection.
  // Selecting here makes a direct call reflect the running application; called from
  // Print_NAD_EC2_All, the selection runs a second time. Rows follow the standard's clause order.
  const NadEC2Block* b = file ? Get_NAD_EC2_Block() : nullptr;
  if (!b) return;
  Select_NAD_EC2_Rule_Groups();
  Print_NAD_Norm_Table(file, NORM_EC2_1_1, 1);
  Begin_NAD_Value_Table(file);
  Print_Factor_Rows(file, b);
  Print_Strength_Rows(file, b);
  Print_Cover_Rows(file, b);
  Print_Analysis_Rows(file, b);
  Print_Shear_Rows(file, b);
  Print_Serviceability_Rows(file, b);
  Print_Detailing_Rows(file, b);
  Print_Lightweight_Rows(file, b);
  Print_Plain_Concrete_Rows(file, b);
  End_NAD_Table(file);
}

/* ---- EN 1992-1-2 and EN 1992-2 ---- */

// The heading of a later table: its standard without the annex, margins
// back to the page's.
static void Begin_Later_Table(OLIFile* file, NormCode code) {
  // After reserving 4 cm, the norm table is printed with 0 where the 1-1 table passes 1. The
  // margins are then reset before the value table opens.
  OLI_reserveSpaceCM(file, 4.0f);
  Print_NAD_Norm_Table(file, code, 0);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  Begin_NAD_Value_Table(file);
}

void Print_NAD_EC2_1_2_Parameters(OLIFile* file) {
  const NadEC2Block* b = file ? Get_NAD_EC2_Block() : nullptr;
  // Unlike the 1-1 table, this function does not select the groups, so it depends on the last
  // selection.
  if (!b || !Shown({NAD_EC2_FIRE})) return;
  Begin_Later_Table(file, NORM_EC2_1_2);
  OLI_Print(file, " 2.3(2)       " OLI_GAMMA "╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp,
            b->gammaMFi);
  // Only steelClassX == 1 selects class X, and any other value gives N. Both texts are 16
  // characters long, exactly filling the %16s field.
  OLI_Print(file, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
            b->steelClassX == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  Text(file, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
  // Mode 1 prints the choice of limits with a pointer on the second line. Otherwise it prints the
  // interpolation with lambdaCX as its factor. The Text at 612 picks the matching lead-in so the
  // limit note starts in one column.
  if (b->lambdaCMode == 1)
    Text(file, " 3.3.3(1)     " OLI_LAMBDA_BAR "╬\\c╬r = " OLI_LAMBDA_BAR "╬\\co╬r oder " OLI_LAMBDA_BAR
               "╬\\cu╬r             "_cp);
  else
    OLI_Print(file,
              " 3.3.3(1)     " OLI_LAMBDA_BAR "╬\\c╬r = " OLI_LAMBDA_BAR "╬\\cu╬r + %5.3lf (" OLI_LAMBDA_BAR
              "╬\\co╬r-" OLI_LAMBDA_BAR "╬\\cu╬r)    "_cp,
              b->lambdaCX);
  Text(file, "thermische Leitfähigkeit des Betons\n"_cp);
  Text(file, b->lambdaCMode == 1 ? "              s. Bemessungsoptionen         "
                                 : "                                            ");
  Text(file, OLI_LAMBDA_BAR "╬\\co╬r oberer Grenzwert, " OLI_LAMBDA_BAR "╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
  OLI_Print(file, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
            b->hscClass);
  Text(file, "                                                              Festigkeitsreduktion\n");
  // These rows print only inside the fire table, which already needed NAD_EC2_FIRE.
  if (Shown({NAD_EC2_FIRE_COLUMNS}))
    OLI_Print(file,
              " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
              "Querschnittsreduktion\n"_cp,
              b->kFireHsc);
  if (Shown({NAD_EC2_FIRE_BEAMS})) {
    Print_Two_Lines(
        file,
        " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
        "Momententragfähigkeit\n"_cp,
        b->kmFireHsc,
        "                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
  End_NAD_Table(file);
}

static void Print_Bridge_Rows(OLIFile* file, const NadEC2Block* b) {
  // The bridge table needs no buildings group. The two prestress scatter rows read index 0 and
  // index 1 of rSup and rInf.
  if (Shown({NAD_EC2_FACTORS})) {
    Print_Situation_Rows(file, b->gammaCBridge, b->gammaSBridge);
    Text(file, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    OLI_Print(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
              b->rSup[0], b->rInf[0]);
    OLI_Print(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp, b->rSup[1],
              b->rInf[1]);
  }
  // NAD_EC2_ALPHA_CC also governs the 7.2 stress-limit rows below.
  if (Shown({NAD_EC2_ALPHA_CC}))
    OLI_Print(file,
              " 3.1.6(101)P  " OLI_ALPHA2
              "╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
              "Betondruckfestigkeit\n"_cp,
              b->alphaCCBridge);
  if (Shown({NAD_EC2_ALPHA_CT}))
    OLI_Print(file,
              " 3.1.6(102)P  " OLI_ALPHA2
              "╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
              "Betonzugfestigkeit\n"_cp,
              b->alphaCTBridge);
  // Here the whole shear block needs only the shear group.
  if (Shown({NAD_EC2_SHEAR})) {
    OLI_Print(file,
              " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / " OLI_GAMMA
              "╬\\c╬r            Beiwerte zur Ermittlung des "
              "Querkraftwiderstandes\n"_cp,
              b->cRdCBridge);
    Print_V_Min(file, b->vMinBridge, b->vMinModeBridge);
    OLI_Print(file, "              k╬\\1╬r = %-5.2lf                    \n"_cp, b->k1ShearBridge);
    Print_Strut_Limits(file, b->cotThetaMinBridge, b->cotThetaMaxBridge);
    OLI_Print(file,
              " 6.2.3(103)   " OLI_ALPHA2
              "╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
              "Spannungszustands im Druckgurt\n"_cp,
              b->alphaCwBridge);
    Print_Nu_Row(file, "              ", "1", b->nu1Bridge, b->nu1ModeBridge,
                 "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
  }
  if (Shown({NAD_EC2_FATIGUE})) Print_Concrete_Fatigue(file, " 6.8.7(101)   ", b->k1FatBridge);
  if (Shown({NAD_EC2_ALPHA_CC})) {
    OLI_Print(file,
              " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. "
              "Betondruckspannung\n"_cp,
              b->k1Stress);
    Print_Two_Lines(file,
                    " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung "
                    "für\n"_cp,
                    b->k2Stress, "                                                        lineares Kriechen\n");
    OLI_Print(file, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
              b->k3Stress);
    Print_Two_Lines(
        file, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
        b->k4Stress, "                                                        indirekte Einwirkungen\n");
    OLI_Print(file,
              " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der "
              "Spannstahlspannung\n"_cp,
              b->k5Stress);
  }
  // The lower limit rule of Print_Column_Minimum applies here too.
  if (Shown({NAD_EC2_COLUMN_MINIMUM}))
    Print_Column_Minimum(file, b->asMinColumnBridge, b->asMinColumnModeBridge, b->asMinColumnLowerBridge);
}

void Print_NAD_EC2_2_Parameters(OLIFile* file) {
  const NadEC2Block* b = file ? Get_NAD_EC2_Block() : nullptr;
  // As with the fire table, the flags come from the last selection.
  if (!b || !Shown({NAD_EC2_BRIDGES})) return;
  Begin_Later_Table(file, NORM_EC2_2);
  Print_Bridge_Rows(file, b);
  End_NAD_Table(file);
}

void Print_NAD_EC2_All(OLIFile* file) {
  // A null file prints nothing.
  if (!file) return;
  OLI_setFlags(file, 896);
  // Space is reserved and the title printed before the groups are selected. The y position is
  // moved up 0.5 cm after the title.
  OLI_reserveSpaceCM(file, 6.0f);
  Print_NAD_Parameters_Title(file);
  OLI_setYPositionCM(file, 1, -0.5f);
  // Selecting once here gives the later table tests below their flags.
  Select_NAD_EC2_Rule_Groups();
  Print_NAD_EC2_1_1_Parameters(file);
  // Each later table repeats its own group test, so these checks only skip the call.
  if (Shown({NAD_EC2_FIRE})) Print_NAD_EC2_1_2_Parameters(file);
  if (Shown({NAD_EC2_BRIDGES})) Print_NAD_EC2_2_Parameters(file);
}
