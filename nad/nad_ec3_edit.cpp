// EC3 annex editor page (keeps the open flags of its sections and the
// enable flags its items are bound to while the page is shown).
#include "nad/nad_ec3_edit.h"

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "jovlib/olifont.h"
#include "nad/nad_appreg.h"
#include "nad/nad_ec3_print.h"
#include "stahl_ec3/ec3param_clamp.h"
#include "widgets/viewarea.h"

// Pixel offsets and font codes shared by every row helper. Row advances p.y by ROW before the
// other helpers draw, so they place their items at p.y - ROW + TEXT_BASE; ROW must stay the height
// that Row adds.
enum {
  ROW = 18,             // pixels per row
  BAR = 24,             // a section's heading bar with its spacing
  TEXT_BASE = 13,       // baseline below a row's top
  CHAPTER_X = 10,
  PARAMETER_X = 67,
  SECOND_FIELD_X = 136,
  EXPLANATION_X = 206,
  FIELD_X = 120,        // a value after its symbol
  HEADING_FONT = 0x11000,
  VALUE_FONT = 4096,
  NOTE_FONT = 4098,
};

// Indexes into Section_Open. A new section needs its enumerator before SECTION_COUNT and a start
// value in the initialiser below.
enum { SECTION_1_1, SECTION_1_2, SECTION_1_8, SECTION_1_5, SECTION_1_9, SECTION_6, SECTION_COUNT };

// Open flags kept between builds of the page: the heading check items write into them, and only
// Restart_NAD_EC3_Editor sets them all back to open.
static int Section_Open[SECTION_COUNT] = {1, 1, 1, 1, 1, 1};
// Enable flag of the heading check items, so a section opens and closes even on a page that is not
// editable.
static int Always_On = 1;
// Recomputed by every build; the items point here while the page is shown.
static int Values_Enabled, F_Enabled, Kc_Choice_Enabled, Kc_Enabled;

void Restart_NAD_EC3_Editor(void) {
  for (int& open : Section_Open) open = 1;
}

// State of one build: the view area's slot, the top of the next row (20 at the start) and the box,
// bar and grey colours.
struct EditorPage {
  int slot;
  int y;  // top of the next row
  int box_colour, bar_colour, grey;
};

/* ---- rows ---- */

// A row of up to three texts over the two column boxes.
static void Row(EditorPage& p, const char* chapter, const char* parameter, const char* explanation,
                int parameter_colour = BLACK_CI) {
  // The chapter box spans 4..56 and the explanation box 200..382. Each is ROW - 1 high, so with
  // rows ROW apart the boxes of consecutive rows touch.
  Add_Rectangle_Item_to_Area(p.slot, 4, p.y, 56, p.y + ROW - 1, p.box_colour);
  Add_Rectangle_Item_to_Area(p.slot, 200, p.y, 382, p.y + ROW - 1, p.box_colour);
  const int base = p.y + TEXT_BASE;
  if (chapter) Add_Text_Item_to_Area(p.slot, CHAPTER_X, base, chapter, VALUE_FONT, BLACK_CI, 0);
  if (parameter) Add_Text_Item_to_Area(p.slot, PARAMETER_X, base, parameter, VALUE_FONT, parameter_colour, 0);
  if (explanation) Add_Text_Item_to_Area(p.slot, EXPLANATION_X, base, explanation, NOTE_FONT, BLACK_CI, 0);
  p.y += ROW;
}

// Draws into the last row, so it must follow Row. For a row whose top was 20, p.y is 38 afterwards
// and base = 38 - 18 + 13 = 33, the same baseline Row used. The subscript goes 8 px right and 2 px
// lower, in the note font.
static void Symbol(EditorPage& p, int x, const char* symbol, const char* subscript, int colour = BLACK_CI) {
  const int base = p.y - ROW + TEXT_BASE;
  Add_Text_Item_to_Area(p.slot, x, base, symbol, VALUE_FONT, colour, 0);
  if (subscript) Add_Text_Item_to_Area(p.slot, x + 8, base + 2, subscript, NOTE_FONT, colour, 0);
}

// The field keeps the enabled pointer, so the flag it points to must stay alive while the page is
// shown; the static flags above do.
static void Field(EditorPage& p, int x, double* value, const char* format, int* enabled) {
  Add_Float_Field_to_Area(p.slot, x, p.y - ROW + TEXT_BASE, value, format, VALUE_FONT, BLACK_CI, enabled);
}

// A row of a symbol with its subscript, a value and its explanation.
static void Value_Row(EditorPage& p, const char* chapter, const char* symbol, const char* subscript, double* value,
                      const char* format, const char* explanation) {
  // Row comes first, so that Symbol and Field find the row it added.
  Row(p, chapter, nullptr, explanation);
  Symbol(p, PARAMETER_X, symbol, subscript);
  Field(p, FIELD_X, value, format, &Values_Enabled);
}

// A partial factor stays above 0 and at most 10, as the joint's data file
// takes the factors it fills from the annex.
static void Factor_Row(EditorPage& p, const char* chapter, const char* index, double* value, const char* explanation) {
  // The callback attaches to the last item, the field Value_Row has just added; nothing may be
  // added between these two calls.
  Value_Row(p, chapter, OLI_GAMMA ""_cp, index, value, "%5.2f", explanation);
  Set_Value_Callback_to_Last_Item(p.slot, Clamp_Partial_Factor);
}

// A check item in the parameter column of the last row.
static void Check(EditorPage& p, int x, const char* text, int* value, int* enabled, int colour = BLACK_CI) {
  // The check box sits 20 px right of x. Subscript_After calls pass the same x + 20 so that they
  // line up with the check's text.
  Add_Check_Item_to_Area(p.slot, x + 20, p.y - ROW + TEXT_BASE, text, VALUE_FONT, colour, value, enabled);
}

// The heading bar of a section with its open switch; the column titles
// under it when it is open.  Returns whether it is open.
static int Section(EditorPage& p, const char* title, int section) {
  // The bar is ROW + 2 high, but the cursor moves by BAR (24). A closed section shows only its bar
  // and answers 0, so its caller adds no rows.
  Add_Rectangle_Item_to_Area(p.slot, 2, p.y, 382, p.y + ROW + 1, p.bar_colour);
  Add_Check_Item_to_Area(p.slot, 26, p.y + TEXT_BASE + 1, title, HEADING_FONT, BLACK_CI, &Section_Open[section],
                         &Always_On);
  p.y += BAR;
  if (!Section_Open[section]) return 0;
  const int base = p.y + TEXT_BASE;
  Add_Text_Item_to_Area(p.slot, CHAPTER_X, base, "Kapitel", HEADING_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, PARAMETER_X, base, "Parameter", HEADING_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, EXPLANATION_X, base, "Erläuterung"_cp, HEADING_FONT, BLACK_CI, 0);
  p.y += ROW;
  return 1;
}

// Answers whether print item k was chosen. Select_NAD_EC3_Print_Items in Edit_NAD_EC3_Block must
// run before the first call.
static int Item(int k) { return Get_NAD_EC3_Print_Item(k); }

/* ---- EN 1993-1-1 and -1-2 ---- */

static void Imperfection_Rows(EditorPage& p, NadEC3_1Block* b) {
  // Each curve row holds two fields, elastic at PARAMETER_X and plastic at SECOND_FIELD_X. The
  // format "1/%-3.0f" shows the stored L/e0, for instance 350, as "1/350".
  static const char* const Curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                        "Knicklinie d"};
  Row(p, "5.3.2", "Imperfektionen für die"_cp, nullptr);
  Row(p, nullptr, "Tragwerksberechnung", nullptr);
  Row(p, "(3)b)", " elastisch   plastisch", "eingeprägte Vorkrümmung von"_cp);
  Row(p, nullptr, nullptr, "Bauteilen");
  Symbol(p, PARAMETER_X, "e  /L", nullptr);
  Symbol(p, SECOND_FIELD_X, "e  /L", nullptr);
  // The "0" goes 7 px right and 2 px lower, into the blanks that "e  /L" leaves, and reads as e0.
  Add_Text_Item_to_Area(p.slot, PARAMETER_X + 7, p.y - ROW + TEXT_BASE + 2, "0", NOTE_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, SECOND_FIELD_X + 7, p.y - ROW + TEXT_BASE + 2, "0", NOTE_FONT, BLACK_CI, 0);
  for (int i = 0; i < 5; ++i) {
    Row(p, nullptr, nullptr, Curves[i]);
    Field(p, PARAMETER_X, &b->e0Elastic[i], "1/%-3.0f", &Values_Enabled);
    Field(p, SECOND_FIELD_X, &b->e0Plastic[i], "1/%-3.0f", &Values_Enabled);
  }
}

// The caller also comes here for lateral torsional buckling alone. In that case only the "6.1" row
// is drawn, because the factor rows need NAD_EC3_ITEM_FACTORS.
static void Factor_Rows(EditorPage& p, NadEC3_1Block* b) {
  Row(p, "6.1", "Allgemeines", nullptr);
  if (Item(NAD_EC3_ITEM_FACTORS)) {
    const int short_heading = Item(NAD_EC3_ITEM_SHORT_HEADING);
    // With the short heading the situation texts are left out, and the bolt, weld and bearing
    // lines are added after γM2.
    Row(p, "(1)", short_heading ? nullptr : "ständige und vorüber-"_cp, "Teilsicherheitsbeiwerte für"_cp);
    Row(p, nullptr, short_heading ? nullptr : "gehende Situation", "Baustahl");
    Factor_Row(p, nullptr, "M0", &b->gM0, "Querschnittsversagen");
    Factor_Row(p, nullptr, "M1", &b->gM1, "Stabilitätsversagen"_cp);
    if (Item(NAD_EC3_ITEM_TENSION)) {
      Factor_Row(p, nullptr, "M2", &b->gM2, "Bruchversagen infolge Zug");
      if (short_heading) {
        Row(p, nullptr, nullptr, "Beanspruchbarkeit von Schraube,");
        Row(p, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung"_cp);
      }
    }
    if (Item(NAD_EC3_ITEM_ACCIDENTAL)) {
      Row(p, nullptr, "außergewöhnliche"_cp, nullptr);
      Row(p, nullptr, "Situation", nullptr);
      Factor_Row(p, nullptr, "M0", &b->gM0acc, "Querschnittsversagen");
      Factor_Row(p, nullptr, "M1", &b->gM1acc, "Stabilitätsversagen"_cp);
      // The accidental γM2 appears only where the tension item is chosen as well.
      if (Item(NAD_EC3_ITEM_TENSION)) Factor_Row(p, nullptr, "M2", &b->gM2acc, "Bruchversagen infolge Zug");
    }
  }
}

// A subscript drawn right after the text that starts at x in the last row
// (into the gap the text leaves for it).
static void Subscript_After(EditorPage& p, int x, const char* text, int font, const char* subscript,
                            int colour = BLACK_CI) {
  // The width x2 - x1 of text, measured by pxQTxX with font set around the call, puts the
  // subscript 1 px after the text's end.
  int x1 = 0, x2 = 0;
  Pop_RFont(font);
  pxQTxX(text, -1, &x1, &x2);
  Push_RFont();
  Add_Text_Item_to_Area(p.slot, x + (x2 - x1) + 1, p.y - ROW + TEXT_BASE + 2, subscript, NOTE_FONT, colour, 0);
}

static void Buckling_Rows(EditorPage& p, NadEC3_1Block* b, int grey) {
  const char* const Reduction_Factor = "Abminderungsfaktor " OLI_CHI ""_cp;
  Row(p, "6.3.2.2", nullptr, "Biegedrillknicken");
  Row(p, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall");
  Row(p, nullptr, nullptr, nullptr);
  // The blanks after χ leave the gap that Subscript_After fills with "LT".
  Check(p, PARAMETER_X, "von " OLI_CHI "      ansetzen"_cp, &b->applyF, &Values_Enabled);
  Subscript_After(p, PARAMETER_X + 20, "von " OLI_CHI ""_cp, VALUE_FONT, "LT");
  Row(p, "6.3.2.3", nullptr, "Biegedrillknicken gewalzter oder");
  Row(p, nullptr, nullptr, "gleichartig geschweißter Querschnitte"_cp);
  Value_Row(p, "(1)", OLI_LAMBDA_BAR ""_cp, "LT,0", &b->lambdaLT0, "%5.2f", "Schlankheitsgrad Gl. (6.57)");
  Value_Row(p, nullptr, OLI_BETA ""_cp, nullptr, &b->betaLT, "%5.2f", "Korrekturfaktor Gl. (6.57)");
  Row(p, "(2)", nullptr, Reduction_Factor);
  Subscript_After(p, EXPLANATION_X, Reduction_Factor, NOTE_FONT, "LT");
  Check(p, PARAMETER_X, "Faktor f vorgeben", &b->fGiven, &Values_Enabled);
  Row(p, nullptr, nullptr, nullptr);
  // The enable flags were fixed when the page was built. Ticking "Faktor f vorgeben" does not
  // enable f until the next build. For fGiven = 0 and kcFromTable = 1: f is grey, the choice is
  // enabled and kc is grey.
  Symbol(p, PARAMETER_X, "f", nullptr, F_Enabled ? BLACK_CI : grey);
  Field(p, FIELD_X, &b->f, "%5.3f", &F_Enabled);
  const int choice_colour = Kc_Choice_Enabled ? BLACK_CI : grey;
  Row(p, "(2)", nullptr, Reduction_Factor);
  Subscript_After(p, EXPLANATION_X, Reduction_Factor, NOTE_FONT, "LT");
  // Both option items write into kcFromTable, this one 1 and the next one 0, the two values the
  // reader accepts.
  Add_Option_Item_to_Area(p.slot, PARAMETER_X + 20, p.y - ROW + TEXT_BASE, "aus Tabelle 6.6", VALUE_FONT,
                          choice_colour, 1, &b->kcFromTable, &Kc_Choice_Enabled);
  Row(p, nullptr, nullptr, "Korrekturbeiwert k");
  Subscript_After(p, EXPLANATION_X, "Korrekturbeiwert k", NOTE_FONT, "c");
  Add_Option_Item_to_Area(p.slot, PARAMETER_X + 20, p.y - ROW + TEXT_BASE, "k   vorgeben", VALUE_FONT, choice_colour,
                          0, &b->kcFromTable, &Kc_Choice_Enabled);
  Subscript_After(p, PARAMETER_X + 20, "k", VALUE_FONT, "c", choice_colour);
  Row(p, nullptr, nullptr, nullptr);
  Symbol(p, PARAMETER_X, "k", "c", Kc_Enabled ? BLACK_CI : grey);
  Field(p, FIELD_X, &b->kc, "%5.3f", &Kc_Enabled);
}

// The fire section appears only with its print item; when the section is closed, only its bar is
// drawn.
static void EC3_1_Sections(EditorPage& p, NadEC3_1Block* b) {
  if (Section(p, "EN 1993-1-1 (Eurocode 3, Grundnorm)", SECTION_1_1)) {
    if (Item(NAD_EC3_ITEM_IMPERFECTIONS)) Imperfection_Rows(p, b);
    if (Item(NAD_EC3_ITEM_FACTORS) || Item(NAD_EC3_ITEM_LTB)) Factor_Rows(p, b);
    if (Item(NAD_EC3_ITEM_LTB)) Buckling_Rows(p, b, p.grey);
  }
  if (Item(NAD_EC3_ITEM_FIRE) && Section(p, "EN 1993-1-2 (Eurocode 3, Brandfall)", SECTION_1_2)) {
    Row(p, "2.3", "Mechanisches Verhalten", nullptr);
    Factor_Row(p, "(1)", "M,fi", &b->gMfi, "Materialsicherheit (Brandfall)");
  }
}

/* ---- EN 1993-1-8, -1-5, -1-9 and -6 ---- */

static void EC3_8_Sections(EditorPage& p, NadEC3_8Block* b) {
  // The joints section needs three items at once: factors, short heading and joints.
  if (Item(NAD_EC3_ITEM_FACTORS) && Item(NAD_EC3_ITEM_SHORT_HEADING) && Item(NAD_EC3_ITEM_JOINTS) &&
      Section(p, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, SECTION_1_8)) {
    Row(p, "2.2", "Allgemeine Anforderungen", nullptr);
    Row(p, "(2)", nullptr, "Teilsicherheitsbeiwerte für"_cp);
    Row(p, nullptr, nullptr, "Anschlüsse"_cp);
    Factor_Row(p, nullptr, "M3", &b->gM3, "Gleitfestigkeit (Kat.C, GZT)");
    Factor_Row(p, nullptr, "M3,ser", &b->gM3ser, "Gleitfestigkeit (Kat.B, GZG)");
    Factor_Row(p, nullptr, "M4", &b->gM4, "Injektionsschrauben");
    Factor_Row(p, nullptr, "M6,ser", &b->gM6ser, "Bolzen (GZG)");
    Factor_Row(p, nullptr, "M7", &b->gM7, "Vorspannung hochfester Schrauben");
    Factor_Row(p, nullptr, "M5", &b->gM5, "Hohlprofile in Fachwerken");
  }
  if (Item(NAD_EC3_ITEM_PLATES) && Section(p, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", SECTION_1_5)) {
    Row(p, "3.3", "Schubverzerrungen", nullptr);
    Row(p, "(1)", "Anmerk.", "Anmerkungen");
    // The two options write 2 or 3 into shearLagNote, the only values Read_EC3_8_Body accepts.
    Add_Option_Item_to_Area(p.slot, PARAMETER_X + 75, p.y - ROW + TEXT_BASE, "2", VALUE_FONT, BLACK_CI, 2,
                            &b->shearLagNote, &Values_Enabled);
    Add_Option_Item_to_Area(p.slot, PARAMETER_X + 115, p.y - ROW + TEXT_BASE, "3", VALUE_FONT, BLACK_CI, 3,
                            &b->shearLagNote, &Values_Enabled);
    Row(p, "5.1", "Schubbeulen", nullptr);
    Value_Row(p, "(2)", OLI_ETA ""_cp, nullptr, &b->eta, "%5.2f", "Beiwert");
  }
  if (Item(NAD_EC3_ITEM_FATIGUE) && Section(p, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, SECTION_1_9)) {
    Row(p, "3", "Bemessungskonzepte", nullptr);
    Row(p, "(7)", nullptr, "Teilsicherheitsbeiwerte für"_cp);
    Row(p, nullptr, nullptr, "die Ermüdungsfestigkeit"_cp);
    Row(p, nullptr, "     Schadensfolgen       ", nullptr);
    Row(p, nullptr, "  niedrig             hoch", nullptr);
    Row(p, nullptr, nullptr, "Schadenstoleranz");
    // The low-consequence column holds gMf[0] and gMf[1] and the high-consequence column gMf[2]
    // and gMf[3]. The first row is damage tolerance and the second safe life.
    Symbol(p, CHAPTER_X, OLI_GAMMA ""_cp, "Mf");
    Field(p, PARAMETER_X, &b->gMf[0], "%5.2f", &Values_Enabled);
    Field(p, SECOND_FIELD_X, &b->gMf[2], "%5.2f", &Values_Enabled);
    Row(p, nullptr, nullptr, "Versagen ohne Vorankündigung"_cp);
    Symbol(p, CHAPTER_X, OLI_GAMMA ""_cp, "Mf");
    Field(p, PARAMETER_X, &b->gMf[1], "%5.2f", &Values_Enabled);
    Field(p, SECOND_FIELD_X, &b->gMf[3], "%5.2f", &Values_Enabled);
  }
  if (Item(NAD_EC3_ITEM_CRANES) && Section(p, "EN 1993-6 (Eurocode 3, Kranbahnen)", SECTION_6)) {
    Row(p, "7.5", "Elastisches Verhalten", nullptr);
    Factor_Row(p, "(1)", "M,ser", &b->gMser, "Materialsicherheit (GZG)");
  }
}

// Answers 0 for a null block, otherwise what Show_View_Area answers. The registry scan must come
// before the item selection, which decides every Item call of the build. The enable flags come
// from the block as it stands, and the area is cleared and then rebuilt from the top.
int Edit_NAD_EC3_Block(int slot, NadEC3Block* block, int editable) {
  if (!block) return 0;
  Scan_Application_Registry();  // the block may not come from the getters, which scan
  Select_NAD_EC3_Print_Items();
  const NadEC3_1Block& b = block->ec3_1;
  Values_Enabled = editable ? 1 : 0;
  // fGiven enables f only. Otherwise the kc choice is enabled, and the kc field as well when kc
  // does not come from the table.
  F_Enabled = editable && b.fGiven ? 1 : 0;
  Kc_Choice_Enabled = editable && !b.fGiven ? 1 : 0;
  Kc_Enabled = editable && !b.fGiven && !b.kcFromTable ? 1 : 0;
  EditorPage p{slot, 20, Nearest_RGB_Color(234, 255, 251), Nearest_RGB_Color(205, 254, 244),
               Nearest_RGB_Color(192, 192, 192)};
  Clear_View_Area(slot);
  EC3_1_Sections(p, &block->ec3_1);
  EC3_8_Sections(p, &block->ec3_8);
  return Show_View_Area(slot);
}
