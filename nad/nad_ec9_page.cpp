// EC9 annex editor page and print-out (keeps the rules of the running
// application and the enable flag the fields are bound to).
#include "nad/nad_ec9_page.h"

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_pagerow.h"
#include "nad/nad_printtab.h"
#include "widgets/viewarea.h"

// Part number for the rule lookup, plus the indices into Rules of the three rules that the header
// describes.
enum { EC9_PART = 9, FACTORS_RULE = 0, TENSION_RULE = 1, CONNECTIONS_RULE = 2 };

// Rule flags as of the last update. The print-out and the editor both refresh them first;
// Get_NAD_EC9_Display_Flag reads them as they stand.
static int Rules[NAD_EC9_RULES];
// Bound by address to every float field of the page and set by the editor before any field is
// added.
static int Values_Enabled;

void Update_NAD_EC9_Display_Flags(void) {
  Scan_Application_Registry();
  const int given = Has_NAD_Rule_Strings();
  // Without rule strings every rule is shown; with them, each rule follows its own visibility in
  // part 9. The condition groups as (!given || visible) ? 1 : 0.
  for (int k = 0; k < NAD_EC9_RULES; ++k) Rules[k] = !given || Is_NAD_Rule_Visible(EC9_PART, k) ? 1 : 0;
}

// A negative k, or one of 3 or more, gives 0 rather than reading outside Rules.
int Get_NAD_EC9_Display_Flag(int k) { return k >= 0 && k < NAD_EC9_RULES ? Rules[k] : 0; }

// The factors of members and of connections: index, value and meaning.
struct Factor {
  const char* index;
  // Points into the block, so an editor field bound to it writes straight into the annex record.
  double* value;
  const char* meaning;
};

// All three entries are filled, but the return says how many to use: 3 when the tension rule is
// on, otherwise 2, which drops gamma_M2. Callers loop only up to that count.
static int Member_Factors(NadEC9Block* b, Factor (&factors)[3]) {
  factors[0] = {"M0", &b->gM0, "Querschnittsversagen"};
  factors[1] = {"M1", &b->gM1, "Stabilitätsversagen"_cp};
  factors[2] = {"M2", &b->gM2, "Bruchversagen infolge Zug"};
  return Rules[TENSION_RULE] ? 3 : 2;
}

// All six connection factors are filled every time; the callers decide from rules 0 and 2 whether
// to use them.
static void Connection_Factors(NadEC9Block* b, Factor (&factors)[6]) {
  factors[0] = {"Mp", &b->gMp, "Bolzenverbindungen"};
  factors[1] = {"Mw", &b->gMw, "Schweißverbindungen"_cp};
  factors[2] = {"Ms,ser", &b->gMsser, "Gleitwiderstand im GZ d. Gebrauchst."};
  factors[3] = {"Ms,ult", &b->gMsult, "Gleitwiderstand im GZ d. Tragf."};
  factors[4] = {"Ma", &b->gMa, "Geklebte Verbindungen"};
  factors[5] = {"Mp,ser", &b->gMpser, "Bolzen im GZ d. Gebrauchst."};
}

/* ---- print-out ---- */

int Print_NAD_EC9_Block(OLIFile* file) {
  // Without a file the block is not asked for; a null file or a missing block returns 0 before
  // anything is printed.
  NadEC9Block* b = file ? Get_NAD_EC9_Block() : nullptr;
  if (!b) return 0;
  // The flags are refreshed so that the print-out follows the same rules as the editor page.
  Update_NAD_EC9_Display_Flags();
  OLI_setFlags(file, 0x380);
  OLI_reserveSpaceCM(file, 6.0f);
  Print_NAD_Norm_Table(file, NORM_EC9_1_1, 0);
  Begin_NAD_Value_Table(file);
  if (Rules[FACTORS_RULE]) {
    OLI_Print(file, "%s", " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
    Factor members[3];
    const int count = Member_Factors(b, members);
    for (int i = 0; i < count; ++i)
      Print_NAD_Factor_Row(file, Numbered_NAD_Factor_Index(i), *members[i].value, members[i].meaning);
  }
  // The C row is printed regardless of any rule.
  OLI_Print(file, "%s", " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  OLI_Print(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C, "Konstante, ANMERKUNG 2");
  // The connections need both rules, so rule 2 alone shows nothing.
  if (Rules[FACTORS_RULE] && Rules[CONNECTIONS_RULE]) {
    OLI_Print(file, "%s", " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
    Factor connections[6];
    Connection_Factors(b, connections);
    for (const Factor& f : connections) Print_NAD_Factor_Row(file, f.index, *f.value, f.meaning);
  }
  OLI_Print(file, "\n");
  return End_NAD_Table(file);
}

/* ---- editor page ---- */

int Add_NAD_EC9_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* meaning,
                    int font) {
  // Passes its arguments through unchanged.
  return Add_NAD_Editor_Row(slot, y, height, chapter, parameter, meaning, font);
}

// A factor row: gamma with its index, the value and the meaning.
static int Factor_Row(int slot, int y, const Factor& f) {
  Add_NAD_EC9_Row(slot, y, 18, nullptr, nullptr, f.meaning, NAD_PAGE_SMALL_FONT);
  Add_NAD_Symbol(slot, NAD_PAGE_PARAMETER_X, y, OLI_GAMMA ""_cp, 75, f.index);
  // Each factor row is 18 pixels high; returning the next y lets the rows be chained.
  Add_Float_Field_to_Area(slot, 136, y, f.value, "%5.2f", NAD_PAGE_NORMAL_FONT, BLACK_CI, &Values_Enabled);
  return y + 18;
}

// A row of the chapter column with its meaning in the small font.
static int Chapter_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* meaning) {
  // The meaning is placed by Add_NAD_Column_Texts in the small font, not by the row itself.
  Add_NAD_EC9_Row(slot, y, height, chapter, parameter, nullptr, NAD_PAGE_NORMAL_FONT);
  Add_NAD_Column_Texts(slot, y, nullptr, nullptr, meaning, NAD_PAGE_SMALL_FONT);
  return y + height;
}

int Edit_NAD_EC9_Page(int slot, NadEC9Block* b, int editable) {
  if (!b) return 0;
  Update_NAD_EC9_Display_Flags();
  Values_Enabled = editable ? 1 : 0;
  Clear_View_Area(slot);
  Add_NAD_EC9_Row(slot, 24, 6, nullptr, nullptr, nullptr, NAD_PAGE_NORMAL_FONT);
  Add_NAD_EC9_Row(slot, 30, 30, nullptr, nullptr, nullptr, NAD_PAGE_TITLE_FONT);
  Add_NAD_Column_Heads(slot, 30);
  // y becomes 83, just below the 6.1.3 heading.
  int y = Chapter_Row(slot, 60, 23, "6.1.3", nullptr, "Teilsicherheitsbeiwerte");
  if (Rules[FACTORS_RULE]) {
    Add_NAD_EC9_Row(slot, 83, 18, "(1)", nullptr, nullptr, NAD_PAGE_NORMAL_FONT);
    Add_NAD_Column_Texts(slot, 78, nullptr, nullptr, "Teilsicherheitsbeiwerte für"_cp, NAD_PAGE_SMALL_FONT);
    Add_NAD_Column_Texts(slot, 89, nullptr, nullptr, "Querschnitte / Bauteile", NAD_PAGE_SMALL_FONT);
    Factor members[3];
    const int count = Member_Factors(b, members);
    // Factor rows start at 105, below the heading lines at 78 and 89. With three factors y ends at
    // 159, or 162 after the 3-pixel gap; with two factors, at 141 and then 144.
    y = 105;
    for (int i = 0; i < count; ++i) y = Factor_Row(slot, y, members[i]);
    y += 3;
  }
  // When rule 0 is off, y is still 83, and the 6.2 heading follows the 6.1.3 heading directly.
  y = Chapter_Row(slot, y, 23, "6.2", nullptr, "Beanspruchbarkeit der Querschnitte");
  // The returned y is dropped: the C field is placed on this same y, which is then advanced by 18
  // by hand.
  Chapter_Row(slot, y, 18, "(5)", "C", "Konstante C, Gleichung 6.15");
  Add_Float_Field_to_Area(slot, 136, y, &b->C, "%5.2f", NAD_PAGE_NORMAL_FONT, BLACK_CI, &Values_Enabled);
  y += 18;
  if (Rules[FACTORS_RULE] && Rules[CONNECTIONS_RULE]) {
    y = Chapter_Row(slot, y, 23, "8", nullptr, "Bemessung von Anschlüssen"_cp);
    y = Chapter_Row(slot, y, 23, "8.1.1", nullptr, "Einführung"_cp);
    // Its returned y is dropped as well. y + 11 puts the second heading line inside the 23-pixel
    // row, and the advance of 27 clears it by 4 pixels.
    Chapter_Row(slot, y, 23, "(2)", nullptr, "Teilsicherheitsbeiwerte für"_cp);
    Add_NAD_Column_Texts(slot, y + 11, nullptr, nullptr, "Anschlüsse"_cp, NAD_PAGE_SMALL_FONT);
    y += 27;
    Factor connections[6];
    Connection_Factors(b, connections);
    // Six rows of 18 pixels, 108 in all.
    for (const Factor& f : connections) y = Factor_Row(slot, y, f);
  }
  // The area is shown whatever the rules hide.
  return Show_View_Area(slot);
}
