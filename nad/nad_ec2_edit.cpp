// EC2 annex editor page (keeps the open flags of its sections, the enable
// flags its items are bound to, and the row builders of its sections).
#include "nad/nad_ec2_edit.h"

#include <algorithm>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "jovlib/olifont.h"
#include "nad/nad_ec2_edit_rows.h"
#include "nad/nad_ec2_groups.h"
#include "nad/nad_pagerow.h"
#include "widgets/viewarea.h"

// Builds the scrolling editor page for the EC2 block of an annex: Build_NAD_EC2_Editor_Page clears
// the view area, lays out up to three collapsible sections and then shows the area. Each row
// builder places its items at p.y and advances p.y by the row's height, so rows stack in the order
// of the calls. Fields and option items receive the addresses of the block's values and of the
// enable flags. The rule groups selected at the start of each build decide which sections and rows
// appear, and Section_Open keeps each section's open state from one build to the next. The enum
// holds the fonts and the fixed offsets the builders use.
enum {
  NORMAL = NAD_PAGE_NORMAL_FONT,
  SMALL = NAD_PAGE_SMALL_FONT,
  LINE = 11,    // between explanation lines
  ROW = 18,     // a row of one line
  MODE_X = 55,  // options and symbols of switched values
  MODE_SUB_X = 75,
  PICTURE_X0 = 206,
  PICTURE_X1 = 382,
};

enum { SECTION_1_1, SECTION_1_2, SECTION_2, SECTIONS };

// Enable flag for most items; it is set from the editable argument on each build, before any row
// receives its address.
int NadEC2Editable = 0;
int NadEC2Locked = 0;  // fields shown but never edited
// Open state of each section, kept across builds and handed to the section bar by address.
static int Section_Open[SECTIONS] = {1, 0, 1};

void Restart_NAD_EC2_Editor(void) {
  // Back to the first state: the building and bridge sections open, the fire section closed.
  Section_Open[SECTION_1_1] = Section_Open[SECTION_2] = 1;
  Section_Open[SECTION_1_2] = 0;
}

int Add_NAD_EC2_Editor_Row(int slot, int y, int height, const char* clause, const char* parameter,
                           const char* explanation, int font) {
  return Add_NAD_Editor_Row(slot, y, height, clause, parameter, explanation, font);
}

/* ---- row builders ---- */

static int Count(std::initializer_list<const char*> lines) { return static_cast<int>(lines.size()); }

// The lines go into the explanation column in the small font, LINE apart; three lines land at y, y
// + 11 and y + 22.
static void Explanation_Lines(const EC2Page& p, int y, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    Add_NAD_Column_Texts(p.slot, y, nullptr, nullptr, line, SMALL);
    y += LINE;
  }
}

// A picture always spans the right-hand strip from x 206 to 382, from top to top + height, on
// white.
static void Picture(const EC2Page& p, const char* file, int top, int height) {
  Add_Picture_Item_to_Area(p.slot, file, PICTURE_X0, top, PICTURE_X1, top + height, WHITE_CI);
}

// A non-zero symbol.x overrides the given x, and the subscript goes at symbol.subscriptX, or at
// that x when subscriptX is 0.
void EC2_Symbol_At(const EC2Page& p, int x, int y, EC2Symbol symbol) {
  if (symbol.x) x = symbol.x;
  Add_NAD_Symbol(p.slot, x, y, symbol.text, symbol.subscriptX ? symbol.subscriptX : x, symbol.subscript);
}

void EC2_Text_At(const EC2Page& p, int x, int y, const char* text, int small) {
  Add_Text_Item_to_Area(p.slot, x, y, text, small ? SMALL : NORMAL, BLACK_CI, 0);
}

void EC2_Field_At(const EC2Page& p, int x, int y, double* value, const char* format, int* enabled) {
  Add_Float_Field_to_Area(p.slot, x, y, value, format, NORMAL, BLACK_CI, enabled);
}

void EC2_Grey_Line(const EC2Page& p, int x0, int x1, int y) {
  Add_Line_Item_to_Area(p.slot, x0, y, x1, y, Nearest_RGB_Color(130, 130, 130));
}

void EC2_Heading(EC2Page& p, const char* clause, std::initializer_list<const char*> topic, const char* picture,
                 int pictureHeight) {
  // The height is 12, plus 11 per topic line, plus the picture's height and 2 when there is a
  // picture; e.g. two lines and a 50-high picture give 12 + 22 + 52 = 86, with the picture's top
  // at p.y + 12.
  const int lines = Count(topic);
  const int height = 12 + LINE * lines + (picture ? pictureHeight + 2 : 0);
  Add_NAD_EC2_Editor_Row(p.slot, p.y, height, clause, nullptr, nullptr, NORMAL);
  Explanation_Lines(p, p.y, topic);
  if (picture) Picture(p, picture, p.y - 10 + LINE * lines, pictureHeight);
  p.y += height;
}

int EC2_Text_Row(EC2Page& p, const char* clause, std::initializer_list<const char*> explanation, int minHeight) {
  const int y = p.y;
  const int lines = Count(explanation);
  // None or one explanation line gives ROW (18); more lines give 11 per line plus 7, so two lines
  // give 29. minHeight can only raise the height.
  const int height = std::max(minHeight, lines > 1 ? LINE * lines + 7 : ROW);
  Add_NAD_EC2_Editor_Row(p.slot, y, height, clause, nullptr, nullptr, NORMAL);
  Explanation_Lines(p, y, explanation);
  p.y += height;
  return y;
}

int EC2_Value(EC2Page& p, const char* clause, EC2Symbol symbol, double* value, const char* format,
              std::initializer_list<const char*> explanation, int x, int* enabled) {
  const int y = EC2_Text_Row(p, clause, explanation);
  // Without symbol text no symbol is placed; the field is placed in either case.
  if (symbol.text) EC2_Symbol_At(p, NAD_PAGE_PARAMETER_X, y, symbol);
  EC2_Field_At(p, x, y, value, format, enabled);
  return y;
}

int EC2_Mode_Rows(EC2Page& p, const EC2Mode& m, int* mode, double* value, const char* format1, const char* format2,
                  int x1, int x2, int* optionsEnabled, int german) {
  const int upper = p.y, lower = p.y + ROW;
  const int lines = Count(m.explanation);
  // At least two rows high; e.g. no explanation and a 50-high picture give max(36, 52) = 52.
  const int height = std::max(2 * ROW, LINE * lines + (m.picture ? m.pictureHeight + 2 : 0));
  Add_NAD_EC2_Editor_Row(p.slot, upper, height, m.clause, nullptr, nullptr, NORMAL);
  Explanation_Lines(p, upper, m.explanation);
  if (m.picture) Picture(p, m.picture, upper - 10 + LINE * lines, m.pictureHeight);
  Add_Option_Item_to_Area(p.slot, MODE_X, upper, "    ", NORMAL, BLACK_CI, 1, mode, optionsEnabled);
  Add_Option_Item_to_Area(p.slot, MODE_X, lower, "    ", NORMAL, BLACK_CI, 2, mode, optionsEnabled);
  // The switch symbol always goes at MODE_X with its subscript at MODE_SUB_X, whatever the
  // EC2Mode's symbol holds for them.
  const EC2Symbol symbol = {m.symbol.text, m.symbol.subscript, MODE_SUB_X, MODE_X};
  EC2_Symbol_At(p, MODE_X, upper, symbol);
  p.y += height;
  // The items follow *mode as it is during this build. In mode 1 the fixed value goes on the upper
  // line with format1, the lower line only notes that the function is ignored, and the upper
  // line's y is returned.
  if (*mode == 1) {
    if (m.lower) EC2_Text_At(p, MODE_X, lower, m.lower);
    EC2_Text_At(p, 82, lower, "(Funktion wird ignoriert)");
    if (value) EC2_Field_At(p, x1, upper, value, format1);
    return upper;
  }
  // With german set, mode 2 places no field: both lines only point to the German annex, and the
  // lower line's y is returned.
  if (german) {  // the German annex gives a rule of its own here
    EC2_Text_At(p, 105, upper, "(Fkt. wird ignoriert)", 1);
    EC2_Symbol_At(p, MODE_X, lower, symbol);
    EC2_Text_At(p, 105, lower, "s. NA-DE");
    return lower;
  }
  // Any mode other than 1 lands here: the upper line names the function of x, x is edited on the
  // lower line with format2, and shortText picks the shorter wording at x 99.
  if (m.shortText)
    EC2_Text_At(p, 99, upper, "= Funkt. von x");
  else
    EC2_Text_At(p, 87, upper, "= Funktion von x");
  EC2_Text_At(p, MODE_X, lower, "   mit x =");
  if (value) EC2_Field_At(p, x2, lower, value, format2);
  return lower;
}

void EC2_Column_Pair(EC2Page& p, const char* clause, EC2Symbol left, EC2Symbol right,
                     std::initializer_list<const char*> explanation) {
  const int y = EC2_Text_Row(p, clause, explanation);
  EC2_Symbol_At(p, 97, y, left);
  EC2_Symbol_At(p, 156, y, right);
  EC2_Grey_Line(p, 67, 186, y + 4);
}

void EC2_Pair_Row(EC2Page& p, const char* situation, double* left, double* right) {
  const int y = EC2_Text_Row(p, nullptr, {situation});
  EC2_Field_At(p, 76, y, left, "%5.2f");
  EC2_Field_At(p, 136, y, right, "%5.2f");
}

// Three parts: a heading, the switched minimum with its formula picture, and a row for the lower
// bound with an A_c symbol after its field.
void EC2_Column_Minimum(EC2Page& p, double* value, int* mode, double* lower) {
  EC2_Heading(p, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
  EC2_Mode_Rows(p, {"(2)", {"   A     ", "s,min", 0}, "   x    ", 1, "NAD/NAD_Func3a.bmp", 50, {}}, mode, value,
                "%5.2f", "%5.3f", 136, 136);
  const int y = EC2_Text_Row(p, nullptr, {});
  EC2_Symbol_At(p, 99, y, {"   min A", "s,min", 0});
  EC2_Field_At(p, 136, y, lower, "%5.3f");
  EC2_Symbol_At(p, 188, y, {"A", "c", 196});
}

void EC2_Situation_Rows(EC2Page& p, double* gammaC, double* gammaS) {
  static const char* const Situations[NAD_EC2_SITUATIONS] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben",
                                                             "außergewöhnlich"_cp};
  // Without the SITUATIONS_MORE rule group only the first situation's pair is shown; the other
  // values stay in the block untouched.
  const int situations = Get_NAD_EC2_Rule_Group(NAD_EC2_SITUATIONS_MORE) ? NAD_EC2_SITUATIONS : 1;
  for (int i = 0; i < situations; ++i) EC2_Pair_Row(p, Situations[i], &gammaC[i], &gammaS[i]);
}

void EC2_Shear_Resistance_Rows(EC2Page& p, const char* clause, double* cRdC, double* vMin, int* vMinMode, double* k1) {
  const int y = EC2_Value(p, clause, {"C", "   Rd,c"}, cRdC, "%5.2f",
                          {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"}, 121);
  EC2_Symbol_At(p, 171, y, {"/" OLI_GAMMA ""_cp, "c", 180});
  const int yv =
      EC2_Mode_Rows(p, {nullptr, {"   " OLI_NU "     "_cp, "min"}, "   x    ", 1, "NAD/NAD_Func2a.bmp", 20, {}},
                    vMinMode, vMin, "%5.3f", "%6.4f", 136, 121);
  // The divisor symbol follows the x field only when *vMinMode is not 1, so in mode 1 nothing is
  // placed after the fixed value.
  if (*vMinMode != 1) EC2_Symbol_At(p, 178, yv, {"/" OLI_GAMMA ""_cp, "c", 187});
  EC2_Value(p, nullptr, {"k", "   1"}, k1, "%5.2f");
}

void EC2_Shear_Reinforcement_Rows(EC2Page& p, const char* clause, double* cotMin, double* cotMax, double* alphaCw,
                                  double* nu1, int* nu1Mode, const char* picture) {
  EC2_Heading(p, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
  EC2_Text_Row(p, "(2)", {"Grenzen für die Druckstrebenneigung"_cp});
  EC2_Value(p, nullptr, {"min  cot " OLI_THETA ""_cp, nullptr, 0, 63}, cotMin, "%5.2f", {"untere Grenze"}, 142);
  EC2_Value(p, nullptr, {"max cot " OLI_THETA ""_cp, nullptr, 0, 63}, cotMax, "%5.2f", {"obere Grenze"}, 142);
  EC2_Text_Row(p, clause, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp});
  EC2_Value(p, nullptr, {OLI_ALPHA2 ""_cp, "   cw"}, alphaCw, "%5.2f",
            {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"});
  // The picture takes 30 units of height only when a picture is given.
  EC2_Mode_Rows(p,
                {nullptr,
                 {"   " OLI_NU "     "_cp, "1"},
                 "   x    ",
                 0,
                 picture,
                 picture ? 30 : 0,
                 {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"}},
                nu1Mode, nu1, "%5.3f", "%5.3f", 136, 136);
}

/* ---- sections ---- */

static int Shown(std::initializer_list<int> groups) {
  // Every listed rule group must be selected; an empty list counts as shown.
  for (int k : groups)
    if (!Get_NAD_EC2_Rule_Group(k)) return 0;
  return 1;
}

void EC2_Fire_Rows(EC2Page& p) {
  NadEC2Block* b = p.b;
  int* fire_enabled = b->naVariant ? &NadEC2Locked : &NadEC2Editable;  // the German annex fixes them
  EC2_Heading(p, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
  // Always tied to the locked flag, since Check_NAD_EC2_Switches forces gammaMFi to 1.0 in any
  // case.
  EC2_Value(p, "(2)", {"   " OLI_GAMMA "     "_cp, "M,fi", MODE_SUB_X, MODE_X}, &b->gammaMFi, "%5.2f",
            {"Materialsicherheitsbeiwert"}, 136, &NadEC2Locked);
  EC2_Heading(p, "3.2.3", {"Betonstahl"});
  int y = EC2_Text_Row(p, "(5)", {"Betonstahl-Klasse"});
  EC2_Text_At(p, NAD_PAGE_PARAMETER_X, y, "Klasse");
  // Option values 0 and 1 are the range Check_NAD_EC2_Switches accepts for steelClassX.
  Add_Option_Item_to_Area(p.slot, 132, y, "N", NORMAL, BLACK_CI, 0, &b->steelClassX, &NadEC2Editable);
  Add_Option_Item_to_Area(p.slot, 182, y, "X", NORMAL, BLACK_CI, 1, &b->steelClassX, &NadEC2Editable);
  EC2_Heading(p, "3.3.3", {"thermische Leitfähigkeit des Betons"_cp});
  // Switch 1 takes the limit value of the design options: no value then.
  y = EC2_Mode_Rows(p, {"(1)", {"   " OLI_LAMBDA_BAR "     "_cp, "c"}, "   x    ", 1, "NAD/NAD_Func4.bmp", 55, {}},
                    &b->lambdaCMode, b->lambdaCMode == 1 ? nullptr : &b->lambdaCX, "%5.3f", "%5.3f", 136, 136);
  // In mode 1 EC2_Mode_Rows returns the upper line, so the limit note takes the place of the field
  // that was left out.
  if (b->lambdaCMode == 1) EC2_Text_At(p, 87, y, "=  Grenzwert");
  EC2_Heading(p, "6.1", {"Hochfester Beton"});
  y = EC2_Text_Row(p, "(5)", {"Beton-Klasse für hochfesten Beton"_cp});
  EC2_Text_At(p, 62, y, "Klasse");
  static const char* const Classes[3] = {"1", "2", "3"};
  // Options 1 to 3 at x 127, 157 and 187, the range the switch check accepts for hscClass.
  for (int c = 1; c <= 3; ++c)
    Add_Option_Item_to_Area(p.slot, 97 + 30 * c, y, Classes[c - 1], NORMAL, BLACK_CI, c, &b->hscClass, &NadEC2Editable);
  if (Shown({NAD_EC2_FIRE_COLUMNS})) {
    EC2_Heading(p, "6.4.2.1", {"Stützen und Wände"_cp});
    EC2_Value(p, "(3)", {"   k     ", nullptr, 0, MODE_X}, &b->kFireHsc, "%5.3f",
              {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, 136, fire_enabled);
  }
  if (Shown({NAD_EC2_FIRE_BEAMS})) {
    EC2_Heading(p, "6.4.2.2", {"Balken und Platten"});
    EC2_Value(p, "(2)", {"   k     ", "m", MODE_SUB_X, MODE_X}, &b->kmFireHsc, "%5.3f",
              {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"}, 136, fire_enabled);
  }
}

void EC2_Bridge_Rows(EC2Page& p) {
  NadEC2Block* b = p.b;
  // Each block of rows appears only when its rule group is selected.
  if (Shown({NAD_EC2_FACTORS})) {
    EC2_Heading(p, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl nach Tab. 2.1DE"});
    EC2_Column_Pair(p, "(1)", {OLI_GAMMA ""_cp, "c", 105}, {OLI_GAMMA ""_cp, "s", 164},
                    {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"});
    EC2_Situation_Rows(p, b->gammaCBridge, b->gammaSBridge);
    EC2_Heading(p, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
    EC2_Column_Pair(p, "(1)P", {"r", "sup", 105}, {"r", "inf", 164}, {"und der Ermüdung"_cp});
    EC2_Pair_Row(p, "sofortiger oder ohne Verbund", &b->rSup[0], &b->rInf[0]);
    // The post-tensioned pair needs SITUATIONS_MORE, the same group that shows the three further
    // situations.
    if (Shown({NAD_EC2_SITUATIONS_MORE})) EC2_Pair_Row(p, "Nachträglicher Verbund"_cp, &b->rSup[1], &b->rInf[1]);
  }
  // One heading serves both alpha rows, so it appears if either group is selected.
  if (Shown({NAD_EC2_ALPHA_CC}) || Shown({NAD_EC2_ALPHA_CT}))
    EC2_Heading(p, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
  if (Shown({NAD_EC2_ALPHA_CC}))
    EC2_Value(p, "(101)P", {OLI_ALPHA2 ""_cp, "   cc"}, &b->alphaCCBridge, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
  if (Shown({NAD_EC2_ALPHA_CT}))
    EC2_Value(p, "(102)P", {OLI_ALPHA2 ""_cp, "   ct"}, &b->alphaCTBridge, "%5.2f",
              {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
  if (Shown({NAD_EC2_SHEAR})) {
    EC2_Shear_Resistance_Rows(p, "(101)", &b->cRdCBridge, &b->vMinBridge, &b->vMinModeBridge, &b->k1ShearBridge);
    EC2_Shear_Reinforcement_Rows(p, "(103)", &b->cotThetaMinBridge, &b->cotThetaMaxBridge, &b->alphaCwBridge,
                                 &b->nu1Bridge, &b->nu1ModeBridge, nullptr);
  }
  if (Shown({NAD_EC2_FATIGUE})) {
    EC2_Heading(p, "6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
    EC2_Value(p, "(101)", {"k", "   1"}, &b->k1FatBridge, "%5.2f",
              {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
  }
  // The stress factors appear under the ALPHA_CC rule group, which has no group of its own for
  // them.
  if (Shown({NAD_EC2_ALPHA_CC})) {
    EC2_Heading(p, "7.2", {"Begrenzung der Spannungen"});
    EC2_Value(p, "(102)", {"k", "   1"}, &b->k1Stress, "%5.2f", {"Faktor für zulässige"_cp, "Betondruckspannung"});
    EC2_Value(p, "(3)", {"k", "   2"}, &b->k2Stress, "%5.2f",
              {"Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"});
    EC2_Value(p, "(5)", {"k", "   3"}, &b->k3Stress, "%5.2f", {"Faktor fü Stahlspannung"_cp});
    EC2_Value(p, "(5)", {"k", "   4"}, &b->k4Stress, "%5.2f",
              {"Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"});
    EC2_Value(p, "(5)", {"k", "   5"}, &b->k5Stress, "%5.2f", {"Faktor fü Spannstahlspannung"_cp});
  }
  if (Shown({NAD_EC2_COLUMN_MINIMUM}))
    EC2_Column_Minimum(p, &b->asMinColumnBridge, &b->asMinColumnModeBridge, &b->asMinColumnLowerBridge);
}

/* ---- the page ---- */

// The bar of a section at the page's baseline and, when the section is
// open, its column heads; returns whether it is open.
static int Section(EC2Page& p, int top, const char* title, int section) {
  // The bar always appears; a closed section leaves p.y 13 below its top, so the next bar follows
  // at top + 30.
  Add_NAD_Section_Bar(p.slot, top, title, &Section_Open[section]);
  p.y = top + 13;
  if (!Section_Open[section]) return 0;
  Add_NAD_EC2_Editor_Row(p.slot, top + 32, 11, nullptr, nullptr, nullptr, NORMAL);
  Add_NAD_EC2_Editor_Row(p.slot, top + 43, 30, nullptr, nullptr, nullptr, NAD_PAGE_TITLE_FONT);
  Add_NAD_Column_Heads(p.slot, top + 43);
  // The rows of an open section start 73 below its bar, after two header rows, 11 and 30 high, at
  // top + 32 and top + 43 that carry the column heads.
  p.y = top + 73;
  return 1;
}

int Build_NAD_EC2_Editor_Page(int slot, NadEC2Block* block, int editable) {
  if (!block) return 0;  // nothing to show: the page stays as it is
  // Selected first, because Shown and EC2_Situation_Rows read the groups while the rows are built.
  Select_NAD_EC2_Rule_Groups();
  NadEC2Editable = editable ? 1 : 0;
  Clear_View_Area(slot);
  EC2Page p{slot, 0, block};
  // The first bar sits at 7, and each later bar 17 below where the previous section ended; with
  // the first section closed, p.y is 20 and the fire bar goes at 37.
  if (Section(p, 7, "EN 1992-1-1 (Eurocode 2, Hochbau)", SECTION_1_1)) EC2_Building_Rows(p);
  if (Shown({NAD_EC2_FIRE}) && Section(p, p.y + 17, "EN 1992-1-2 (Eurocode 2, Brandfall)", SECTION_1_2))
    EC2_Fire_Rows(p);
  if (Shown({NAD_EC2_BRIDGES}) && Section(p, p.y + 17, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, SECTION_2))
    EC2_Bridge_Rows(p);
  // Forced again after the rows are built: for a national variant both fire factors stay 1.0
  // whatever the block held, as Check_NAD_EC2_Switches also does.
  if (block->naVariant) block->kFireHsc = block->kmFireHsc = 1.0;
  return Show_View_Area(slot);
}
