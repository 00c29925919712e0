// EC6 annex editor page and print-out (keeps the open flag of the section
// and the enable flag the fields are bound to).
#include "nad/nad_ec6_page.h"

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_pagerow.h"
#include "nad/nad_printtab.h"
#include "widgets/viewarea.h"

// Part number under which the rule strings of EN 1996-1-1 are looked up in Is_NAD_Rule_Visible.
enum { EC6_PART = 6 };

// Add_NAD_Section_Bar gets this flag's address, so the open or closed state survives each rebuild
// of the page; Restart_NAD_EC6_Editor sets it back to 1.
static int Section_Open = 1;
// Every float field of the page is bound to this flag by address. Edit_NAD_EC6_Block sets it
// before any field is added, so all fields of one build share one enabled state.
static int Values_Enabled;

void Restart_NAD_EC6_Editor(void) { Section_Open = 1; }

// The rows shown: the partial factors of 2.4.3 and 2.4.4, and among them
// those of the accidental and seismic situations.
struct Rows {
  // factors gates the whole 2.4.3/2.4.4 table and extra only the accidental and seismic rows
  // inside it, so extra has no effect when factors is 0.
  int factors, extra;
};

// When the registry has rule strings, rules 0 and 1 of part 6 decide both rows. Otherwise the
// factors are always shown, and the extra rows only for applications 100 and 94. Example:
// application 94 without rule strings gives {1, 1}, which shows all four factors.
static Rows Rows_Shown(void) {
  // The registry is scanned on every call, before either question is put to it.
  Scan_Application_Registry();
  if (Has_NAD_Rule_Strings() == 1) return {Is_NAD_Rule_Visible(EC6_PART, 0), Is_NAD_Rule_Visible(EC6_PART, 1)};
  const int number = Find_Current_Application();
  return {1, number == 100 || number == 94};
}

int Print_NAD_EC6_Parameters(OLIFile* file) {
  // The block is not asked for without a file, and both a null file and a missing block return 0
  // before anything is printed.
  const NadEC6Block* b = file ? Get_NAD_EC6_Block() : nullptr;
  if (!b) return 0;
  const Rows rows = Rows_Shown();
  OLI_setFlags(file, 896);
  OLI_reserveSpaceCM(file, 6.0f);
  Print_NAD_Parameters_Title(file);
  OLI_setYPositionCM(file, 1, -0.5f);
  Print_NAD_Norm_Table(file, NORM_EC6, 0);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  Begin_NAD_Value_Table(file);
  if (rows.factors) {
    OLI_Print(file, "%s", " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
    OLI_Print(file, "%s", "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
    // One format serves all three situation rows: the value left-aligned in five places with two
    // decimals, followed by the situation's text.
    const char* const Situation = "              " OLI_GAMMA "╬\\M╬r = %-5.2lf                    - %s\n"_cp;
    OLI_Print(file, Situation, b->gMpersistent, "ständige und vorübergehende Bemessungssituation"_cp);
    if (rows.extra) {
      OLI_Print(file, Situation, b->gMaccidental, "außergewöhnliche Bemessungssituation"_cp);
      OLI_Print(file, Situation, b->gMseismic, "Erdbeben-Bemessungssituation");
    }
    // The serviceability factor is printed whenever the factors are, whatever extra says.
    OLI_Print(file,
              " 2.4.4        " OLI_GAMMA
              "╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
              b->gMserviceability);
  }
  // When factors is 0 the table holds only its opening, and the result is whatever closing it
  // returns.
  return End_NAD_Table(file);
}

int Edit_NAD_EC6_Block(int slot, NadEC6Block* b, int editable) {
  if (!b) return 0;
  const Rows rows = Rows_Shown();
  // The flag is normalised to 0 or 1 before the fields that read it through its address are added.
  Values_Enabled = editable ? 1 : 0;
  Clear_View_Area(slot);
  // The bar toggles Section_Open; while the section is closed, the bar is all the page holds.
  Add_NAD_Section_Bar(slot, 7, "EN 1996-1-1 (Eurocode 6)", &Section_Open);
  if (Section_Open) {
    Add_NAD_Editor_Row(slot, 39, 11, nullptr, nullptr, nullptr, NAD_PAGE_NORMAL_FONT);
    Add_NAD_Editor_Row(slot, 50, 30, nullptr, nullptr, nullptr, NAD_PAGE_TITLE_FONT);
    Add_NAD_Column_Heads(slot, 50);
  }
  if (Section_Open && rows.factors) {
    Add_NAD_Editor_Row(slot, 80, 23, "2.4.3", nullptr, "Materialsicherheitsbeiwerte", NAD_PAGE_NORMAL_FONT);
    Add_NAD_Column_Texts(slot, 91, nullptr, nullptr, "im Grenzzustand der Tragfähigkeit"_cp, NAD_PAGE_SMALL_FONT);
    Add_NAD_Editor_Row(slot, 103, 18, "(1)", nullptr, "Bemessungssituation:", NAD_PAGE_SMALL_FONT);
    Add_NAD_Symbol(slot, NAD_PAGE_PARAMETER_X, 103, OLI_GAMMA ""_cp, 75, "M");
    const struct {
      const char* situation;
      double* value;
    } situations[3] = {{"ständig und vorübergehend"_cp, &b->gMpersistent},
                       {"außergewöhnlich"_cp, &b->gMaccidental},
                       {"Erdbeben", &b->gMseismic}};
    // Situation rows start at y 121 and are 18 pixels each. The 2.4.4 row therefore lands at 139
    // with one situation and at 175 with three.
    int y = 121;
    // The persistent situation is the first entry, so extra 0 shows only that row.
    for (int i = 0; i < (rows.extra ? 3 : 1); ++i) {
      Add_NAD_Editor_Row(slot, y, 18, nullptr, nullptr, situations[i].situation, NAD_PAGE_SMALL_FONT);
      Add_Float_Field_to_Area(slot, 106, y, situations[i].value, "%5.2f", NAD_PAGE_NORMAL_FONT, BLACK_CI,
                              &Values_Enabled);
      y += 18;
    }
    Add_NAD_Editor_Row(slot, y, 23, "2.4.4", nullptr, "Materialsicherheitsbeiwert", NAD_PAGE_NORMAL_FONT);
    // The second heading line sits 11 pixels below the row's top, inside its 23-pixel height.
    Add_NAD_Column_Texts(slot, y + 11, nullptr, nullptr, "im Grenzzustand der Gebrauchstaugl.", NAD_PAGE_SMALL_FONT);
    Add_NAD_Symbol(slot, NAD_PAGE_PARAMETER_X, y, OLI_GAMMA ""_cp, 75, "M");
    Add_Float_Field_to_Area(slot, 106, y, &b->gMserviceability, "%5.2f", NAD_PAGE_NORMAL_FONT, BLACK_CI,
                            &Values_Enabled);
  }
  // The area is shown even when the section is closed.
  return Show_View_Area(slot);
}
