// Notice, abbreviation and literature lists of the print list.
#include "itools/olilists.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"
#include "itools/olirows.h"
#include "jovlib/olipara.h"

// BLANK_TEST_MAX bounds how far Blank_Format reads a format. JOINED_SIZE holds a full small line
// plus one more abbreviation piece and some slack, so appending a piece before the length check
// cannot overflow. SMALL_FORM is print form 4.
enum {
  BLANK_TEST_MAX = 99,
  LINE_CHARS_FULL = 160,   // characters of a small line over the text width
  LINE_CHARS_MAX = 159,
  JOINED_SIZE = LINE_CHARS_FULL + ABBREVIATION_LINE_SIZE + 8,
  SMALL_FORM = 4,
};

// Converts between cm and characters in both directions. For example, a tab stop of 3.6 cm counts
// as 20 characters, and a widest entry of 50 characters gives a 9 cm frame.
static const double CM_PER_CHARACTER = 0.18;
static const double HALF_LINE = 0.19;

/* ---- notice lists ---- */

struct NoticeList {
  // Set by a reset and cleared by printing; Add_Notice and both print paths do nothing while it is
  // 0.
  int open;
  int kind;  // columns
  char entries[NOTICE_ENTRIES][NOTICE_TEXT_SIZE];
  bool blank[NOTICE_ENTRIES];
  // Their sum is the index of the next slot, because text and blank entries share one sequence of
  // slots in the order they were added.
  int text_count, blank_count;
  int widest;  // characters, with the tab position of a last column
};

static NoticeList notice_lists[NOTICE_LISTS];
// Shared by all eleven lists, so the last Reset_Notice_List_2 or _3 call decides the tabs of
// whichever list prints next.
static double notice_tabs[3];

// A null result for an index outside 0..NOTICE_LISTS-1 is what makes every public call on a bad
// index do nothing.
static NoticeList* List(int i) { return i >= 0 && i < NOTICE_LISTS ? &notice_lists[i] : nullptr; }

void Reset_Notice_List(int i) {
  NoticeList* l = List(i);
  if (!l) return;
  l->open = 1;
  l->kind = 1;
  l->text_count = l->blank_count = l->widest = 0;
}

void Reset_Notice_List_2(int i, double tab1_cm, double tab2_cm) {
  Reset_Notice_List(i);
  if (!List(i)) return;
  List(i)->kind = 2;
  // The third tab is left as it was before this call.
  notice_tabs[0] = tab1_cm, notice_tabs[1] = tab2_cm;
}

void Reset_Notice_List_3(int i, double tab1_cm, double tab2_cm, double tab3_cm) {
  Reset_Notice_List(i);
  if (!List(i)) return;
  List(i)->kind = 3;
  notice_tabs[0] = tab1_cm, notice_tabs[1] = tab2_cm, notice_tabs[2] = tab3_cm;
}

// Tests the format, not the formatted text: an empty format or one of only blanks in its first 99
// characters is blank, while "%s" with an empty argument still counts as text.
static bool Blank_Format(const char* format) {
  for (int k = 0; format[k] && k < BLANK_TEST_MAX; ++k)
    if (format[k] != ' ') return false;
  return true;
}

int Add_Notice(int i, const char* format, ...) {
  NoticeList* l = List(i);
  if (!l || !l->open || !format) return -1;
  const int k = l->text_count + l->blank_count;
  if (k >= NOTICE_ENTRIES) return -1;
  va_list ap;
  va_start(ap, format);
  // vsnprintf cuts the entry to 300 characters; a formatting error stores an empty entry.
  if (std::vsnprintf(l->entries[k], NOTICE_TEXT_SIZE, format, ap) < 0) l->entries[k][0] = '\0';
  va_end(ap);
  l->blank[k] = Blank_Format(format);
  if (l->blank[k]) {
    ++l->blank_count;
    return k + 1;
  }
  ++l->text_count;
  // Widens only on an entry that ends a row: every entry in one column, every kind-th text entry
  // otherwise. Example: kind 2 with tab 2 at 3.6 cm gives 20 characters, so a last-column entry of
  // 3 characters yields a width of 23.
  if (l->kind == 1 || l->text_count % l->kind == 0) {
    // The last column starts at its tab stop: counted in characters too.
    const double tab = l->kind == 1 ? 0.0 : notice_tabs[l->kind - 1] / CM_PER_CHARACTER;
    const int width = MT_String_Length(l->entries[k]) + static_cast<int>(std::ceil(tab));
    if (width > l->widest) l->widest = width;
  }
  return k + 1;
}

int Is_Notice_List_Open(int i) { return List(i) && List(i)->open ? 1 : 0; }

const char* Get_Notice(int i, int k) {
  const NoticeList* l = List(i);
  if (!l || k < 0 || k >= l->text_count + l->blank_count) return "?????";
  return l->entries[k];
}

int Get_Notice_Count(int i) { return List(i) ? List(i)->text_count + List(i)->blank_count : 0; }

void Drop_Notices(int i, int n) {
  NoticeList* l = List(i);
  if (!l) return;
  // Lowers only text_count, clamped at 0. The last n slots leave the count whether they were text
  // or blank, while blank_count and widest keep their values.
  l->text_count = l->text_count > n ? l->text_count - n : 0;
}

// Cells fill the columns in order; a blank entry takes no cell and instead adds half a line of
// space before the next one.
static void Print_Columns(NoticeList& l, FILE* file) {
  Set_OLI_Row_Columns(l.kind, notice_tabs);
  for (int k = 0; k < l.text_count + l.blank_count; ++k) {
    if (l.blank[k])
      Add_OLI_Space_Before(HALF_LINE);
    else
      Write_OLI_Row_Cell(file, "%s", l.entries[k]);
  }
  End_OLI_Row_Table(file);
}

// form must be 0..3 because it indexes continued[]; the caller clamps it first. k is the slot
// position from 0 and counts blank entries too.
static void Print_Entry(FILE* file, int form, int k, const char* entry) {
  if (*entry == '+') {
    static const char* const continued[] = {" %s\n", "   %s\n", "    %s\n", "     %s !\n"};
    OLI_Print(file, continued[form], entry + 1);
    return;
  }
  switch (form) {
    case 1:
      OLI_Print(file, " ╬/o╬r %s\n"_cp, entry);
      break;
    case 2:
      OLI_Print(file, " %2d %s\n", k, entry);
      break;
    case 3:
      OLI_Print(file, " >>> %s !\n", entry);
      break;
    default:
      OLI_Print(file, " %s\n", entry);
  }
}

void Print_Notice_List_Text(int i, int form, FILE* file) {
  NoticeList* l = List(i);
  if (!l || !l->open || !file) return;
  const int count = l->text_count + l->blank_count;
  // Multi-column lists ignore form. Form 4 prints blank entries as small lines of their own text.
  if (l->kind > 1) {
    Print_Columns(*l, file);
  } else if (form == SMALL_FORM) {
    for (int k = 0; k < count; ++k) Print_OLI_Small_Line(file, "%s", l->entries[k]);
  } else {
    // Out-of-range forms fall back to 0, which keeps the continued[] index in range.
    if (form < 0 || form > 3) form = 0;
    End_OLI_Text(file);
    OLI_Print(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int k = 0; k < count; ++k) {
      if (l->blank[k])
        OLI_Print(file, " \n");
      else
        Print_Entry(file, form, k, l->entries[k]);
    }
    Write_OLI_End_Of_Text(file);
  }
  // The entries stay stored, but the list refuses new ones until it is reset.
  l->open = 0;
  l->kind = 1;
}

void Print_Notice_List_Framed(FILE* file, int i, int small, double width_cm) {
  NoticeList* l = List(i);
  if (!l || !l->open || !file) return;
  const double h = small ? OLI_SMALL_LINE_HEIGHT : OLI_LINE_HEIGHT;
  // Rows round up: with kind 2, 5 text entries and 1 blank in normal lines, rows is 3 and the
  // height is 3.8 × OLI_LINE_HEIGHT + 0.19.
  const int rows = (l->text_count + l->kind - 1) / l->kind;
  // In one column a blank takes a full normal line even in small form; in several columns it takes
  // the half line Print_Columns adds.
  const double blank_height = l->kind == 1 ? OLI_LINE_HEIGHT : HALF_LINE;
  const double height = (rows + 0.8) * h + l->blank_count * blank_height;
  if (width_cm < 0.0) width_cm = l->widest * CM_PER_CHARACTER;
  // Reserves 0.5 cm more than the box height.
  OLI_reserveSpaceCM(file, static_cast<float>(height + 0.5));
  End_OLI_Text(file);
  // The y position is stored before the graphic and restored after it, so the list text is written
  // over the box's area rather than after it. A negative slot skips the restore.
  const int slot = Store_OLI_Y_Slot(file);
  Begin_OLI_Graphic(file, 0.0, 0.0, width_cm, height, 1.0, 1.0, 0.0, nullptr);
  Draw_OLI_Rectangle(0.0, 0.0, width_cm, height);
  // Closes the block that Begin_OLI_Graphic opened; closing it is left to the caller.
  OLI_Print(file, " -1\n");
  if (slot >= 0) Restore_OLI_Y_Slot(file, slot);
  Move_OLI_Y(file, HALF_LINE);
  const double margin = Get_OLI_Left_Margin();
  // The text is indented 0.3 cm inside the frame, and the margin is restored after printing.
  Set_OLI_Left_Margin(file, margin + 0.3);
  Print_Notice_List_Text(i, small ? SMALL_FORM : 0, file);
  Set_OLI_Left_Margin(file, margin);
}

void Print_Notice_List(FILE* file, int i, double width_cm) {
  Print_Notice_List_Framed(file, i, 0, width_cm);
}

void Print_Notice_List_Small(FILE* file, int i, double width_cm) {
  // The switch is held on only while the framed list prints, then put back to its previous value.
  const int old = Set_OLI_Small_Line_Switch(1);
  Print_Notice_List_Framed(file, i, 1, width_cm);
  Set_OLI_Small_Line_Switch(old);
}

/* ---- abbreviations ---- */

struct Abbreviation {
  char symbol[ABBREVIATION_SYMBOL_SIZE];
  char explanation[ABBREVIATION_TEXT_SIZE];
  char line[ABBREVIATION_LINE_SIZE];
};

static Abbreviation abbreviations[ABBREVIATIONS_MAX];
static int abbreviation_count;
static int abbreviations_marked;
// While off, printing the abbreviations only moves down half a line.
static int abbreviation_switch = 1;

void Clear_OLI_Abbreviations(void) { abbreviation_count = 0; }
int Get_OLI_Abbreviation_Count(void) { return abbreviation_count; }
void Mark_OLI_Abbreviations(void) { abbreviations_marked = abbreviation_count; }
void Set_OLI_Abbreviation_Switch(int on) { abbreviation_switch = on; }

void Restore_OLI_Abbreviations(void) {
  // Restore only shrinks the count. If the list was cleared below the mark, the count stays where
  // it is.
  if (abbreviations_marked < abbreviation_count) abbreviation_count = abbreviations_marked;
}

void Drop_OLI_Abbreviations(int n) {
  abbreviation_count = abbreviation_count > n ? abbreviation_count - n : 0;
}

static int Add_Abbreviation_Text(const char* symbol, const char* explanation) {
  char key[ABBREVIATION_SYMBOL_SIZE];
  // The symbol is cut to 25 characters before the duplicate test, so two symbols sharing their
  // first 25 characters count as one.
  std::snprintf(key, sizeof key, "%s", symbol ? symbol : "");
  for (int k = 0; k < abbreviation_count; ++k)
    if (!std::strcmp(abbreviations[k].symbol, key)) return 0;
  // A known symbol returns 0 even when the list is full; only a new symbol can get -1.
  if (abbreviation_count >= ABBREVIATIONS_MAX) return -1;
  Abbreviation& a = abbreviations[abbreviation_count];
  std::memcpy(a.symbol, key, sizeof key);
  std::snprintf(a.explanation, sizeof a.explanation, "%s", explanation);
  // The joined-line form is built once here: symbol, " - ", explanation, each followed by the code
  // page's ╬r sequence, cut to 235 characters.
  std::snprintf(a.line, sizeof a.line, "%s╬r - %s╬r"_cp, a.symbol, a.explanation);
  return ++abbreviation_count;
}

int Add_OLI_Abbreviation(const char* symbol, const char* format, ...) {
  char explanation[ABBREVIATION_TEXT_SIZE] = "";
  va_list ap;
  va_start(ap, format);
  if (format && std::vsnprintf(explanation, sizeof explanation, format, ap) < 0)
    explanation[0] = '\0';
  va_end(ap);
  return Add_Abbreviation_Text(symbol, explanation);
}

int Add_OLI_Abbreviation_F(const char* symbol_format, const char* explanation, int value) {
  char symbol[ABBREVIATION_SYMBOL_SIZE];
  // symbol_format is used as a printf format that takes the single int value.
  std::snprintf(symbol, sizeof symbol, symbol_format ? symbol_format : "", value);
  return Add_Abbreviation_Text(symbol, explanation ? explanation : "");
}

int Add_OLI_Abbreviation_Ref(const char* symbol, const char* explanation_format,
                             const char* literature) {
  // The literature entry is added first, even when the symbol later proves a duplicate. Its
  // number, 0 when the list is full or the text is null, fills the explanation format.
  const int number = Add_OLI_Literature(literature);
  char explanation[ABBREVIATION_TEXT_SIZE];
  std::snprintf(explanation, sizeof explanation, explanation_format ? explanation_format : "",
                number);
  return Add_Abbreviation_Text(symbol, explanation);
}

int Add_OLI_Abbreviation_Ref_F(const char* symbol_format, int value,
                               const char* explanation_format, const char* literature) {
  char symbol[ABBREVIATION_SYMBOL_SIZE];
  std::snprintf(symbol, sizeof symbol, symbol_format ? symbol_format : "", value);
  return Add_OLI_Abbreviation_Ref(symbol, explanation_format, literature);
}

// A joined line without its last three blanks, at most 159 characters.
static void Write_Joined(FILE* file, char* joined) {
  const size_t length = std::strlen(joined);
  // Each piece ends in five blanks; dropping three leaves two at the line's end.
  joined[length >= 3 ? length - 3 : 0] = '\0';
  char cut[JOINED_SIZE];
  Copy_Visible_Text(cut, sizeof cut, joined, LINE_CHARS_MAX);
  Print_OLI_Small_Line(file, "%s", cut);
}

static void Print_Abbreviation_Lines(FILE* file) {
  const double width = Get_OLI_Text_Width();
  // The line length in characters is scaled to the part of the text width right of the margin.
  // With a 16 cm width and a 2 cm margin, 160 × 14 / 16 gives 140.
  const int chars = static_cast<int>(
      std::lround(static_cast<double>(LINE_CHARS_FULL) * (width - Get_OLI_Left_Margin()) / width));
  char joined[JOINED_SIZE] = "";
  for (int k = 0; k < abbreviation_count; ++k) {
    char piece[ABBREVIATION_LINE_SIZE + 6];
    std::snprintf(piece, sizeof piece, "%s     ", abbreviations[k].line);
    // A piece starts a new line when it would pass the limit. A single piece longer than the limit
    // still goes out alone, because joined is then empty.
    if (*joined && MT_String_Length(joined) + MT_String_Length(piece) > chars) {
      Write_Joined(file, joined);
      joined[0] = '\0';
    }
    // Appends at most the room left in joined.
    std::strncat(joined, piece, sizeof joined - std::strlen(joined) - 1);
  }
  if (*joined) Write_Joined(file, joined);
  Move_OLI_Y(file, 0.3);
}

static void Print_Abbreviation_Table(FILE* file) {
  const int style = Get_OLI_Row_Style();
  int widest = 0;
  for (int k = 0; k < abbreviation_count; ++k) {
    const int n = MT_String_Length(abbreviations[k].symbol);
    if (n > widest) widest = n;
  }
  // The caller's row style is saved and restored around style 3. The second column starts one past
  // the longest symbol's length.
  Set_OLI_Row_Style(3);
  Set_OLI_Row_Columns_2(0.0, widest + 1);
  for (int k = 0; k < abbreviation_count; ++k) {
    Write_OLI_Row_Cell(file, "%s", abbreviations[k].symbol);
    Write_OLI_Row_Cell(file, "%s", abbreviations[k].explanation);
  }
  End_OLI_Row_Table(file);
  Set_OLI_Row_Style(style);
}

void Print_OLI_Abbreviations(FILE* file, int mode) {
  if (!file) return;
  if (!abbreviation_switch) {
    Move_OLI_Y(file, HALF_LINE);
    return;
  }
  if (mode == 1)
    Print_Abbreviation_Table(file);
  else
    Print_Abbreviation_Lines(file);
}

void Print_OLI_Abbreviation_Lines(FILE* file) { Print_OLI_Abbreviations(file, 0); }
void Print_OLI_Abbreviation_Table(FILE* file) { Print_OLI_Abbreviations(file, 1); }

/* ---- literature ---- */

static char literature[LITERATURE_MAX][LITERATURE_TEXT_SIZE];
static int literature_count;
static int literature_switch = 1;

void Clear_OLI_Literature(void) { literature_count = 0; }
int Get_OLI_Literature_Count(void) { return literature_count; }
void Set_OLI_Literature_Switch(int on) { literature_switch = on; }

int Add_OLI_Literature(const char* text) {
  if (!text) return 0;
  char entry[LITERATURE_TEXT_SIZE];
  std::snprintf(entry, sizeof entry, "%s", text);
  for (char* p = entry; *p; ++p)
    if (*p == '\n' || *p == '\r') *p = ' ';  // one heading line each
  for (int k = 0; k < literature_count; ++k)
    if (!std::strcmp(literature[k], entry)) return k + 1;
  if (literature_count >= LITERATURE_MAX) return 0;
  std::memcpy(literature[literature_count], entry, sizeof entry);
  return ++literature_count;
}

void Print_OLI_Literature(FILE* file) {
  if (!literature_switch || !file || literature_count < 1) return;
  End_OLI_Text(file);
  // Reserves room for the entries plus three small lines.
  OLI_reserveSpaceCM(file, static_cast<float>((literature_count + 3) * OLI_SMALL_LINE_HEIGHT));
  OLI_Print(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  OLI_Print(file, "0 0 -1 -1\n");
  Write_OLI_End_Of_Text(file);
  // Pulls the numbered table up by 0.8 cm toward the heading table written just before.
  Move_OLI_Y(file, -0.8);
  // Conversion is switched on only for the numbered entries and switched off after them.
  OLI_setConvertionFlags(file, 1);
  OLI_Print(file, "#SHOWTABLE\n 0 0 %d\n", literature_count);
  for (int k = 0; k < literature_count; ++k) OLI_Print(file, "  [%d] %s\n", k + 1, literature[k]);
  OLI_Print(file, "0 0 -1 -1\n");
  Write_OLI_End_Of_Text(file);
  OLI_setConvertionFlags(file, 0);
}

void Restart_OLI_Lists(void) {
  // Only counts, flags and kinds are reset; stored entry texts remain but are no longer counted.
  for (NoticeList& l : notice_lists) l.open = 0, l.kind = 1, l.text_count = l.blank_count = l.widest = 0;
  notice_tabs[0] = notice_tabs[1] = notice_tabs[2] = 0.0;
  abbreviation_count = abbreviations_marked = 0;
  abbreviation_switch = 1;
  literature_count = 0;
  literature_switch = 1;
}
