// EC5 annex editor page (keeps the section flags of the running
// application, the open flags of the sections and the enable flags the
// items are bound to while the page is shown).
#include "nad/nad_ec5_edit.h"

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "jovlib/olifont.h"
#include "nad/nad_appreg.h"
#include "nad/nad_pagerow.h"
#include "widgets/viewarea.h"

// Builds the EC5 annex editor page in a view area. Edit_NAD_EC5_Page first refreshes the section
// flags, binds the block to Page_Block and computes the three enable flags. It then walks a table
// of sections at a running y, adding a collapsible bar for each shown one and, when the bar is
// open, the pictures and fields of that section's builder. The fields and check items point
// straight into the block and into the static enable flags, so both must stay valid while the area
// is shown. The clause table comes last and picks its rows by naVariant, and Set_EC5_kcr_Option
// writes back through Page_Block when the German kcr check item changes.
enum {
  EC5_PART = 5,
  HEADING_FONT = NAD_PAGE_TITLE_FONT,
  NORMAL_FONT = NAD_PAGE_NORMAL_FONT,
  TABLE_FONT = NAD_PAGE_SMALL_FONT,
  NOTE_FONT = 0x41006,
  // Vertical advance of a section whose bar is closed; an open section advances by its height in
  // the Sections table instead.
  COLLAPSED = 25,  // advance of a closed section
};

// Every help picture is cut from this one bitmap, with the rectangles given in Cells.
static const char Help_Bitmap[] = "NAD/EC5KalmuNads.bmp";

// The cells of the help bitmap: width, height and top in the bitmap (all
// start at its left edge); cell k is entry k - 1.
static const struct {
  // Cell k covers the rows from top to top + height, e.g. cell 5 (entry 4) covers rows 418 to 541
  // at width 368.
  int width, height, top;
} Cells[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310}, {368, 123, 418},
              {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// Picture passes the address of an entry here as user data, so the int must outlive the item; no
// builder passes 0.
static int Cell_Numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // the callbacks' user data

// Which of the nine sections the running application shows, filled by Set_EC5_Section_Flags; the
// print-out reads it through Get_EC5_Section_Flag.
static int Section_Flags[NAD_EC5_SECTIONS];
// Open state of each section bar, passed by address to the bar and kept across page builds, so a
// closed section stays closed when the page is rebuilt.
static int Section_Open[NAD_EC5_SECTIONS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// Recomputed by every build; the items point here while the page is shown.
static int Values_Enabled, Kcr_Enabled, Kcr_German;
// Block of the last built page and the target of Set_EC5_kcr_Option; while it is null, that
// callback does nothing.
static NadEC5Block* Page_Block = nullptr;

void Restart_NAD_EC5_Editor(void) {
  for (int& open : Section_Open) open = 1;
  // After this, the kcr callback has no block to write to until the next page build.
  Page_Block = nullptr;
}

/* ---- sections shown ---- */

static void Set_Sections(int first, int last, int value) {
  // Inclusive range: both first and last are set.
  for (int k = first; k <= last; ++k) Section_Flags[k] = value;
}

// Starts with every section shown and then takes one of three sources. When rule strings exist,
// each flag is the visibility of that section's rule in part 5, and the application number is not
// consulted. Otherwise the current application number narrows the set, and any number not matched
// below keeps all nine sections.
void Set_EC5_Section_Flags(void) {
  Scan_Application_Registry();
  Set_Sections(0, NAD_EC5_SECTIONS - 1, 1);
  if (Has_NAD_Rule_Strings() == 1) {
    for (int k = 0; k < NAD_EC5_SECTIONS; ++k) Section_Flags[k] = Is_NAD_Rule_Visible(EC5_PART, k) ? 1 : 0;
    return;
  }
  const int number = Find_Current_Application();
  // For application 220 the flags end up as sections 0 to 6 shown and 7 and 8 hidden; 242 also
  // keeps torsion (8).
  if (number == 220 || number == 242) {  // timber members: no clause table
    Section_Flags[NAD_EC5_CLAUSES] = 0;
    Section_Flags[NAD_EC5_TORSION] = number == 242;
  } else if (number >= 73 && number <= 76) {  // connections: the clause table only
    // Everything is cleared first, so only section 7 remains set.
    Set_Sections(0, NAD_EC5_SECTIONS - 1, 0);
    Section_Flags[NAD_EC5_CLAUSES] = 1;
  }
}

// Any k outside 0 to 8 gives 0, so callers can pass any index without checking it.
int Get_EC5_Section_Flag(int k) { return k >= 0 && k < NAD_EC5_SECTIONS ? Section_Flags[k] : 0; }

/* ---- picture cells, table rows, the kcr switch ---- */

void Draw_EC5_Help_Picture(int x0, int y0, int x1, int y1, void* cell) {
  (void)x1;
  (void)y1;
  // The user data is an entry of Cell_Numbers, and its value picks the cell; a null pointer gives
  // 0, which the range test refuses.
  const int k = cell ? *static_cast<const int*>(cell) : 0;
  if (k < 1 || k > 9) return;
  // The size comes from the table, not from x1 and y1, e.g. cell 1 copies rows 0 to 130, 368 wide,
  // to (x0, y0).
  const auto& c = Cells[k - 1];
  pxDrawPartialTransparentDIB(Help_Bitmap, 0, c.top, c.width, c.top + c.height, x0, y0, x0 + c.width, y0 + c.height,
                              201, -1, 255, 251, 240);
}

int Add_EC5_Table_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font) {
  // Height 1 still frames the row from y - 10 to y + 2; larger heights frame y - 10 to y + height,
  // e.g. height 23 at y 100 frames 90 to 123; height 0 or less adds texts only.
  if (height > 0) Add_NAD_Column_Boxes(slot, y - 10, y + (height == 1 ? 2 : height));
  Add_NAD_Column_Texts(slot, y, chapter, parameter, explanation, font);
  // The returned y would let callers stack rows, but the builders here place each row at a fixed
  // offset.
  return y + height;
}

void Set_EC5_kcr_Option(int state) {
  // Any non-zero state selects the German rules (2), zero the two fixed values (1); Kcr_Enabled is
  // only recomputed at the next page build.
  if (Page_Block) Page_Block->kcrOption = state ? 2 : 1;
}

// Slot and section top, so each builder uses y offsets relative to its own section.
struct Page {
  int slot;
  int y;  // top of the section being built
};

// The x coordinates are absolute, and y0 and y1 are offsets from the section top.
static void Picture(const Page& p, int cell, int x0, int y0, int x1, int y1) {
  Add_Draw_Callback_Item_to_Area(p.slot, x0, p.y + y0, x1, p.y + y1, &Cell_Numbers[cell], Draw_EC5_Help_Picture);
}

// Fields default to Values_Enabled, so the whole page locks when it is not editable; the crack
// section passes Kcr_Enabled instead.
static void Field(const Page& p, int x, int y, double* value, const char* format, int* enabled = &Values_Enabled) {
  Add_Float_Field_to_Area(p.slot, x, p.y + y, value, format, NORMAL_FONT, BLACK_CI, enabled);
}

// Notes start at x 16, the left edge of the pictures.
static void Note(const Page& p, int y, const char* text, int font = NOTE_FONT) {
  Add_Text_Item_to_Area(p.slot, 16, p.y + y, text, font, BLACK_CI, 0);
}

/* ---- the sections with help pictures ---- */

static void Factors_Section(const Page& p, NadEC5Block* b) {
  // The fields sit over the value cells of picture 5 and, from offset 161, of picture 8, so their
  // offsets must follow the bitmap's layout.
  Picture(p, 5, 16, 26, 410, 166);
  Field(p, 201, 62, &b->gMSolid, "%4.2f");
  Field(p, 201, 84, &b->gMGlulam, "%4.2f");
  Field(p, 201, 138, &b->gMAccidental, "%4.2f");
  Picture(p, 8, 17, 161, 410, 301);
  Field(p, 201, 196, &b->gMFire, "%4.2f");
}

static void Kmod_Section(const Page& p, NadEC5Block* b) {
  Note(p, 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
  Picture(p, 1, 16, 48, 410, 188);
  for (int d = 0; d < NAD_EC5_DURATION_CLASSES; ++d)
    for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s) Field(p, 94 + 54 * s, 99 + 18 * d, &b->kmod[d][s], "%4.2f");
  Note(p, 198, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
  Picture(p, 2, 16, 208, 410, 298);
  // The label is spaces only, and the item binds na1b through Values_Enabled.
  Add_Check_Item_to_Area(p.slot, 38, p.y + 221, "                                   ", 0, BLACK_CI, &b->na1b,
                         &Values_Enabled);
}

static void Kdef_Section(const Page& p, NadEC5Block* b) {
  Note(p, 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
  Picture(p, 3, 16, 48, 410, 188);
  // Same 54 px column step as kmod, starting 2 px further left, all in one row at offset 100.
  for (int s = 0; s < NAD_EC5_SERVICE_CLASSES; ++s) Field(p, 92 + 54 * s, 100, &b->kdef[s], "%4.2f");
}

static void Deflection_Section(const Page& p, NadEC5Block* b) {
  Note(p, 38, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp);
  Picture(p, 4, 16, 48, 410, 153);
  for (int w = 0; w < 3; ++w) {
    // Column 106 holds the span limit [0] and column 170 the cantilever limit [1]; rows step 21
    // px, so w_net,fin sits at offset 145.
    Field(p, 106, 103 + 21 * w, &b->deflection[w][0], "%3.0f");
    Field(p, 170, 103 + 21 * w, &b->deflection[w][1], "%3.0f");
  }
}

static void Crack_Section(const Page& p, NadEC5Block* b) {
  Picture(p, 6, 16, 23, 410, 183);
  // Both option items bind kcrOption, one with value 1 at offset 86 and one with value 2 at offset
  // 129.
  Add_Option_Item_to_Area(p.slot, 114, p.y + 86, "        ", NORMAL_FONT, BLACK_CI, 1, &b->kcrOption, &Values_Enabled);
  Add_Option_Item_to_Area(p.slot, 114, p.y + 129, "        ", NORMAL_FONT, BLACK_CI, 2, &b->kcrOption, &Values_Enabled);
  // These values can only be edited while the page is editable and kcrOption was 1 when the page
  // was built.
  Field(p, 187, 85, &b->kcrSolid, "%4.2f", &Kcr_Enabled);
  Field(p, 187, 103, &b->kcrOther, "%4.2f", &Kcr_Enabled);
}

static void Torsion_Section(const Page& p, NadEC5Block* b) {
  Picture(p, 9, 16, 23, 410, 183);
  Field(p, 290, 103, &b->kshapeFactor, "%4.2f");
  Field(p, 290, 121, &b->kshapeMax, "%4.2f");
}

static void Net_Deflection_Section(const Page& p, NadEC5Block* b) {
  Picture(p, 7, 16, 23, 410, 153);
  // Option 1 sits at offset 107 and option 2 at 128; both bind netDeflectionOption.
  for (int option = 1; option <= 2; ++option)
    Add_Option_Item_to_Area(p.slot, 160, p.y + 86 + 21 * option, "                  ", NORMAL_FONT, BLACK_CI, option,
                            &b->netDeflectionOption, &Values_Enabled);
}

static void Buckling_Section(const Page& p, NadEC5Block* b) {
  Note(p, 38, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp);
  Note(p, 58, "Faktor                   (nur für Brettschichtholz)"_cp, NORMAL_FONT);
  Field(p, 76, 58, &b->nciFactor, "%4.2f");
}

/* ---- the clause table ---- */

// A row of the clause table at R + y: the height by what it carries.
static void Clause_Row(const Page& p, int y, const char* chapter, const char* parameter, const char* explanation) {
  const bool opens = chapter && *chapter && explanation && *explanation && !(parameter && *parameter);
  const int height = opens ? 23 : parameter && *parameter && explanation && *explanation ? 20 : 18;
  Add_EC5_Table_Row(p.slot, p.y + y, height, chapter, parameter, explanation, TABLE_FONT);
}

static void Factor_Row(const Page& p, int y, const char* chapter, double* value, const char* material) {
  Clause_Row(p, y, chapter, nullptr, material);
  // Draws gamma with a subscript M: the M sits 2 px lower in the smaller font.
  Add_Text_Item_to_Area(p.slot, 67, p.y + y, OLI_GAMMA ""_cp, NORMAL_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, 75, p.y + y + 2, "M", TABLE_FONT, BLACK_CI, 0);
  Field(p, 136, y, value, "%5.2f");
}

static void Switch_Row(const Page& p, int y, const char* chapter, int* value, const char* text,
                       const char* explanation) {
  // The check item at x 62 has an empty label; the text comes from the row's parameter column.
  Clause_Row(p, y, chapter, text, explanation);
  Add_Check_Item_to_Area(p.slot, 62, p.y + y, "", TABLE_FONT, BLACK_CI, value, &Values_Enabled);
}

// These fields take Values_Enabled, not Kcr_Enabled, so in the clause table they follow only the
// editable flag, whatever kcrOption holds.
static void Kcr_Row(const Page& p, int y, const char* chapter, double* value, const char* explanation) {
  Clause_Row(p, y, chapter, nullptr, explanation);
  Add_Text_Item_to_Area(p.slot, 67, p.y + y, "k", NORMAL_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, 75, p.y + y + 2, "cr", TABLE_FONT, BLACK_CI, 0);
  Field(p, 136, y, value, "%5.2f");
}

static void German_Clause_Rows(const Page& p, NadEC5Block* b) {
  // The German rows continue the factor list at 358, right after the twelfth factor row at 142 +
  // 18 * 11 = 340.
  Factor_Row(p, 358, nullptr, &b->gMSteel, "Stahl in Verbindungen");
  Factor_Row(p, 376, nullptr, &b->gMPlasterboard, "Gipskarton, etc.");
  Clause_Row(p, 394, "3.1.3", nullptr, "Modifikationsbeiwerte");
  Switch_Row(p, 417, nullptr, &b->na4, "Tabelle NA.4 anwenden", nullptr);
  Clause_Row(p, 435, "8.3.2", nullptr, "fax, fhead für profilierte Nägel"_cp);
  Switch_Row(p, 458, nullptr, &b->na15, "Tabelle NA.15 anwenden", nullptr);
  Clause_Row(p, 476, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen");
  Switch_Row(p, 499, "(2)P", &b->na11, "NA.11 anwenden", "Einschlagtiefen > 4 d");
  Clause_Row(p, 522, "6.1.7", nullptr, "GZT: Schub");
  Clause_Row(p, 545, "(2)", nullptr, nullptr);
  // This switch is not bound to the block: it toggles Kcr_German, which the page build set from
  // kcrOption, and the value callback writes the state into Page_Block.
  Add_Check_Item_to_Area(p.slot, 62, p.y + 545, "", TABLE_FONT, BLACK_CI, &Kcr_German, &Values_Enabled);
  // Attaches to the item added last, so it must directly follow the kcr check item.
  Set_Value_Callback_to_Last_Item(p.slot, Set_EC5_kcr_Option);
  // The "k" and the indented "cr" two pixels lower in the smaller font together draw k with the
  // subscript cr.
  Add_Text_Item_to_Area(p.slot, 67, p.y + 543, "k", NORMAL_FONT, BLACK_CI, 0);
  Add_Text_Item_to_Area(p.slot, 67, p.y + 545, "   cr nach NA-DE anwenden", TABLE_FONT, BLACK_CI, 0);
  Clause_Row(p, 563, "8.5.3", nullptr, "Gewindestangen zulassen");
  Switch_Row(p, 586, "(2)", &b->threadedRods, "Gewindestangen nach NA-DE", nullptr);
  Clause_Row(p, 604, "6.3.3", nullptr, "Biegedrillknicknachweis");
  Switch_Row(p, 627, "(7)", &b->lateralBuckling, "Biegedrillknicken nach NA-DE", nullptr);
  Clause_Row(p, 645, "8.2.4", nullptr, "Verbindungsmittel");
  Switch_Row(p, 668, "(1)", &b->simplifiedFasteners, "Vereinfachtes Verfahren nach NA-DE", nullptr);
  Clause_Row(p, 686, "9.2.4.2", nullptr, "Wandscheiben Verfahren A");
  Switch_Row(p, 709, nullptr, &b->na20, "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_cp);
  Switch_Row(p, 732, nullptr, &b->na21, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_cp);
  Switch_Row(p, 755, nullptr, &b->na816, "NA.8.1.6 anwenden", "Zugverbindungen");
  Switch_Row(p, 778, nullptr, &b->na7, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
}

// The table below the bar of the clause section, p.y its rectangle's top.
static void Clause_Table(const Page& p, NadEC5Block* b) {
  // An 11 high row under the bar, then a 30 high heading row that carries the column heads.
  Add_EC5_Table_Row(p.slot, p.y + 32, 11, nullptr, nullptr, nullptr, NORMAL_FONT);
  Add_EC5_Table_Row(p.slot, p.y + 43, 30, nullptr, nullptr, nullptr, HEADING_FONT);
  Add_NAD_Column_Heads(p.slot, p.y + 43);
  Clause_Row(p, 73, "2.3.1.2", nullptr, "Zuordnung von Einwirkungen zu");
  Switch_Row(p, 96, "(2)P", &b->na1, "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
  Clause_Row(p, 119, "2.4.1", nullptr, "Teilsicherheitsbeiwerte");
  const struct {
    double* value;
    const char* material;
  } factors[12] = {{&b->gMSolid, "Vollholz"},
                   {&b->gMGlulam, "Brettschichtholz"},
                   {&b->gMClt, "Brettsperrholz"},
                   {&b->gMLvl, "LVL, Sperrholz, OSB"},
                   {&b->gMParticleboard, "Spanplatten"},
                   {&b->gMHardFibreboard, "Harte Faserplatten"},
                   {&b->gMMediumFibreboard, "Mittelharte Faserplatten"},
                   {&b->gMMdfFibreboard, "MDF-Faserplatten"},
                   {&b->gMSoftFibreboard, "Weiche Faserplatten"},
                   {&b->gMConnections, "Verbindungen"},
                   {&b->gMNailPlates, "Nagelplatten"},
                   {&b->gMAccidental, "Außergewöhnliche Kombinationen"_cp}};
  // Row i sits at offset 142 + 18 * i; only the first one carries the chapter "Tab. 2.3", which
  // makes it 23 high in Clause_Row.
  for (int i = 0; i < 12; ++i)
    Factor_Row(p, 142 + 18 * i, i == 0 ? "Tab. 2.3" : nullptr, factors[i].value, factors[i].material);
  // Only the German rows carry the kcr switch; without the national variant, the two kcr value
  // rows follow the factors instead.
  if (b->naVariant) {
    German_Clause_Rows(p, b);
  } else {
    Clause_Row(p, 358, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen");
    Kcr_Row(p, 381, "(2)", &b->kcrSolid, "Voll- und Brettschichtholz");
    Kcr_Row(p, 399, nullptr, &b->kcrOther, "Andere");
  }
}

/* ---- the page ---- */

int Edit_NAD_EC5_Page(int slot, NadEC5Block* block, int editable) {
  // A null block returns before any state changes, so the previous page's binding stays.
  if (!block) return 0;
  // The flags are refreshed on every build, so the page follows the current application.
  Set_EC5_Section_Flags();
  Page_Block = block;
  Values_Enabled = editable ? 1 : 0;
  // The enable flags are computed once per build; the items read them through pointers, so a later
  // change of kcrOption only takes effect at the next build.
  Kcr_Enabled = Values_Enabled && block->kcrOption == 1;
  Kcr_German = block->kcrOption == 2;
  Clear_View_Area(slot);
  // Sections start at y 7, or at 32 when the title line of the buckling section is shown.
  Page p{slot, 7};
  if (Section_Flags[NAD_EC5_BUCKLING]) {
    Add_Text_Item_to_Area(slot, 6, 20, "Parameter für alle zarn-Stabwerksprogramme"_cp, 0x21004, BLACK_CI, 0);
    p.y = 32;
  }
  // The order of this table is the page's top-to-bottom order, not the section numbering; each
  // height is the advance of an open section.
  static const struct {
    int section;
    const char* title;
    int height;
    void (*build)(const Page&, NadEC5Block*);
  } Sections[] = {
      {NAD_EC5_FACTORS, "Materialsicherheitsbeiwerte", 263, Factors_Section},
      {NAD_EC5_KMOD, "Modifikationsbeiwerte", 310, Kmod_Section},
      {NAD_EC5_KDEF, "Verformungsbeiwerte", 120, Kdef_Section},
      {NAD_EC5_DEFLECTION, "Verformungsgrenzwerte", 165, Deflection_Section},
      {NAD_EC5_CRACK, "Tragfähigkeit: Rissfaktor"_cp, 185, Crack_Section},
      {NAD_EC5_TORSION, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, 140, Torsion_Section},
      {NAD_EC5_NET_DEFLECTION, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, Net_Deflection_Section},
      {NAD_EC5_BUCKLING, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65, Buckling_Section},
  };
  for (const auto& s : Sections) {
    if (!Section_Flags[s.section]) continue;
    Add_NAD_Section_Bar(slot, p.y, s.title, &Section_Open[s.section]);
    if (Section_Open[s.section]) s.build(p, block);
    // E.g. with the title line hidden, factors open (263) and kmod closed (25), the kdef bar sits
    // at 7 + 263 + 25 = 295.
    p.y += Section_Open[s.section] ? s.height : COLLAPSED;
  }
  if (Section_Flags[NAD_EC5_CLAUSES]) {
    // The clause table is last, so its own height is never added.
    p.y += 15;  // the clause table's bar stands lower
    Add_NAD_Section_Bar(slot, p.y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &Section_Open[NAD_EC5_CLAUSES]);
    if (Section_Open[NAD_EC5_CLAUSES]) Clause_Table(p, block);
  }
  return Show_View_Area(slot);
}
