// The multi-line editor of view areas: layout into word-wrapped lines,
// drawing with caret, selection and gauges, and the editing loop with its
// keys, clipboard and special characters.
#include "widgets/mlineedit.h"

#include <cstdlib>
#include <cstring>

#include "host/hostwin.h"
#include "itools/trackmem.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_intern.h"

// Layout constants in pixels: 14 between baselines, the first baseline 16 below the top, text 7
// right of the left edge. At most 5000 clipboard bytes are read per paste.
static const int kLinePitch = 14;
static const int kFirstBaseline = 16;
static const int kTextIndent = 7;
static const int kPasteLimit = 5000;

// The editor whose loop is running; the special-character menu entry inserts into it. It is
// cleared when that editor is freed or its loop ends.
static MultiLineEditor* active_editor = nullptr;
// All -1 until Look_Up_Colours; only caret_colour is tested, since all four are set together.
static int caret_colour = -1, selection_colour = -1, gauge_colour = -1, indicator_colour = -1;

static void Look_Up_Colours(void) {
  if (caret_colour >= 0) return;
  caret_colour = Nearest_RGB_Color(0, 0, 255);
  selection_colour = Nearest_RGB_Color(153, 180, 209);
  gauge_colour = Nearest_RGB_Color(255, 140, 140);
  indicator_colour = Nearest_RGB_Color(88, 199, 143);
}

static void* Require(void* block) {
  // Aborts on a failed allocation, so no caller checks for null.
  if (!block) Abort_Out_Of_Memory();
  return block;
}

// The editor works in the caller's buffer and never frees it. Insert_Char writes the terminator at
// text[length] after growing length up to capacity, so the buffer needs capacity + 1 bytes. A
// capacity of zero or less becomes 0, which blocks typing and hides the fill gauge. text must be a
// terminated string.
MultiLineEditor* New_Multi_Line_Editor(ViewAreaItem* item, char* text, int capacity) {
  auto* e = static_cast<MultiLineEditor*>(
      Require(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(MultiLineEditor))));
  e->line_capacity = 50;
  e->lines = static_cast<char**>(
      Require(Tracked_Calloc(__FILE__, __LINE__, "null", 50, sizeof(char*))));
  e->font = 0x1003;
  e->capacity = capacity > 0 ? capacity : 0;
  e->length = static_cast<int>(std::strlen(text));
  e->text = text;
  e->caret = text;
  e->item = item;
  return e;
}

void Free_Multi_Line_Editor(MultiLineEditor** editor) {
  if (!editor || !*editor) return;
  // Clears active_editor first, so the menu callback cannot reach the freed editor; the text
  // buffer stays with the caller.
  if (active_editor == *editor) active_editor = nullptr;
  Tracked_Free(__FILE__, __LINE__, "null", (*editor)->lines);
  Tracked_Free(__FILE__, __LINE__, "null", *editor);
  *editor = nullptr;
}

int Get_Editor_Text_Extent(const MultiLineEditor* e, const char* text, int n) {
  if (n <= 0 || !text) return 0;
  // Font 0 uses a fixed pitch: 5 characters give 8 * 5 - 3 = 37. Other fonts are measured by the
  // host in its current font, so callers select e->font first.
  if (e->font == 0) return 8 * n - 3;
  int x1 = 0, x2 = 0;
  pxQTxX(text, n, &x1, &x2);
  return x2 - x1;
}

// --- Layout ---------------------------------------------------------------------------------

static void Add_Line_Start(MultiLineEditor* e, char* start) {
  // The line table grows fourfold (50, 200, 800 ...); the old pointers are copied and the old
  // block freed.
  if (e->line_count >= e->line_capacity) {
    const int capacity = e->line_capacity * 4;
    auto* lines = static_cast<char**>(
        Require(Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(capacity), sizeof(char*))));
    std::memcpy(lines, e->lines, sizeof(char*) * static_cast<size_t>(e->line_count));
    Tracked_Free(__FILE__, __LINE__, "null", e->lines);
    e->lines = lines;
    e->line_capacity = capacity;
  }
  e->lines[e->line_count++] = start;
}

// Lines end at a line feed (kept on the line) or, when wider than the
// limit, after the last blank before the overflow, else after the
// character that overflowed.
static void Lay_Out(MultiLineEditor* e, int limit) {
  // Each line start is recorded, plus a final entry at the terminator, so line_count is the line
  // count plus one. "ab\ncd" gives starts 0, 3, 5 and a count of 3; "ab\n" gives 0, 3 and a count
  // of 2. The loop always advances at least one byte, even when one character alone exceeds the
  // limit.
  e->line_count = 0;
  char* p = e->text;
  for (;;) {
    Add_Line_Start(e, p);
    if (*p == '\0') break;
    int n = 0;
    bool wide = false;
    while (p[n] != '\0' && p[n] != '\n') {
      ++n;
      if (Get_Editor_Text_Extent(e, p, n) > limit) {
        wide = true;
        break;
      }
    }
    if (!wide) {
      p += p[n] == '\n' ? n + 1 : n;
      continue;
    }
    int cut = n;
    for (int k = n; k >= 1; --k)
      if (p[k - 1] == ' ') {
        cut = k;
        break;
      }
    p += cut;
  }
}

static int Line_Of(const MultiLineEditor* e, const char* c) {
  int i = 0;
  while (i + 1 < e->line_count && e->lines[i + 1] <= c) ++i;
  return i;
}

// Index of the last real line, since the final entry only marks the end; 0 when there are fewer
// than two entries.
static int Last_Line(const MultiLineEditor* e) { return e->line_count >= 2 ? e->line_count - 2 : 0; }

// Characters of a line without its closing line feed.
static int Line_Chars(const MultiLineEditor* e, int line) {
  // The final entry, and any index past it, has no following start and yields 0.
  if (line + 1 >= e->line_count) return 0;
  int n = static_cast<int>(e->lines[line + 1] - e->lines[line]);
  if (n > 0 && e->lines[line][n - 1] == '\n') --n;
  return n;
}

// The caret stays before a final line feed; a text without one (not made
// by this editor) can also be typed into at its end.
static char* Caret_Limit(const MultiLineEditor* e) {
  if (e->length > 0 && e->text[e->length - 1] == '\n') return e->text + e->length - 1;
  return e->text + e->length;
}

// The caret at the end of a line: its last character, or the text's end
// when the last line has no line feed.
static char* Line_End_Caret(const MultiLineEditor* e, int line) {
  char* next = e->lines[line + 1];
  if (*next == '\0' && next > e->text && next[-1] != '\n') return next;
  return next > e->text ? next - 1 : next;
}

static void Clamp_Caret(MultiLineEditor* e) {
  // A null caret, or one before the text, goes to the start; one past the limit goes to the limit.
  if (!e->caret || e->caret < e->text) e->caret = e->text;
  if (e->caret > Caret_Limit(e)) e->caret = Caret_Limit(e);
}

// Caret offset in its line: 0 at the line start, else the text width + 2.
static int Offset_In_Line(const MultiLineEditor* e, const char* start, const char* c) {
  return c <= start ? 0 : Get_Editor_Text_Extent(e, start, static_cast<int>(c - start)) + 2;
}

static bool Has_Selection(const MultiLineEditor* e) {
  // Both ends set and different. Draw_Line assumes start is not after end, which the drag and
  // select-all paths keep.
  return e->selection_start && e->selection_end && e->selection_start != e->selection_end;
}

static void Clear_Selection(MultiLineEditor* e) { e->selection_start = e->selection_end = nullptr; }

// --- Drawing ----------------------------------------------------------------------------------

static void Draw_Line(const MultiLineEditor* e, int line, int baseline) {
  const char* start = e->lines[line];
  const int n = Line_Chars(e, line);
  const int x = e->left + kTextIndent;
  if (Has_Selection(e)) {
    // The selection is clipped to this line's characters. The highlight is drawn before the text
    // so the characters stay on top, 10 pixels above to 2 below the baseline.
    const char* a = e->selection_start > start ? e->selection_start : start;
    const char* b = e->selection_end < start + n ? e->selection_end : start + n;
    if (a < b) {
      pxFgc(selection_colour);
      pxRect(x + Get_Editor_Text_Extent(e, start, static_cast<int>(a - start)) + 1, baseline - 10,
             x + Get_Editor_Text_Extent(e, start, static_cast<int>(b - start)) + 1, baseline + 2);
    }
  }
  pxFgc(e->text_colour);
  if (n > 0) pxText(x, baseline, start, n);
}

void Draw_Editor_Text(ViewAreaItem* item, int left, int top, int right, int bottom) {
  MultiLineEditor* e = item ? item->editor : nullptr;
  if (!e) return;
  Look_Up_Colours();
  // Stores the rectangle for later caret, gauge and mouse maths, and the colours come from the
  // item. Example: a height of 100 gives (100 - 22) / 14 = 5 visible lines, and the loop draws up
  // to 6, from first_line to first_line + 5. The wrap width is the width minus 20.
  e->left = left;
  e->top = top;
  e->right = right;
  e->bottom = bottom;
  e->background = item->aux2;
  e->text_colour = item->colour;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int cx0 = left + 1 > vx0 ? left + 1 : vx0, cy0 = top + 1 > vy0 ? top + 1 : vy0;
  const int cx1 = right - 1 < vx1 ? right - 1 : vx1, cy1 = bottom - 1 < vy1 ? bottom - 1 : vy1;
  Pop_RFont(e->font);
  e->visible_lines = (bottom - top - 22) / kLinePitch;
  if (e->visible_lines < 0) e->visible_lines = 0;
  Lay_Out(e, right - left - 20);
  // After relayout the text may have fewer lines, so first_line is pulled back to the last real
  // line.
  if (e->first_line > Last_Line(e)) e->first_line = Last_Line(e);
  // Drawing is clipped to the inside of the border intersected with the current viewport. When
  // that is empty, layout still runs and nothing is painted.
  if (cx0 <= cx1 && cy0 <= cy1) {
    pxView(cx0, cy0, cx1, cy1);
    pxFgc(e->background);
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    for (int i = e->first_line; i <= e->first_line + e->visible_lines && i + 1 < e->line_count; ++i)
      Draw_Line(e, i, top + kFirstBaseline + kLinePitch * (i - e->first_line));
    pxView(vx0, vy0, vx1, vy1);
  }
  e->caret_x = 0;  // the fill took it away
  Push_RFont();
}

void Draw_Editor_Caret(MultiLineEditor* e) {
  Look_Up_Colours();
  // caret_x 0 means no caret is on screen. Otherwise the old caret is painted over in the
  // background colour before a new one is drawn.
  if (e->caret_x) {
    pxFgc(e->background);
    pxLine(e->caret_x, e->caret_y - 10, e->caret_x, e->caret_y + 4);
    e->caret_x = 0;
  }
  if (!e->caret || e->line_count < 1) return;
  const int line = Line_Of(e, e->caret);
  // A caret line outside the drawn range leaves caret_x at 0, so nothing has to be erased later.
  if (line < e->first_line || line > e->first_line + e->visible_lines) return;
  const int x = e->left + kTextIndent + Offset_In_Line(e, e->lines[line], e->caret);
  const int y = e->top + kFirstBaseline + kLinePitch * (line - e->first_line);
  pxFgc(caret_colour);
  pxLine(x, y - 10, x, y + 4);
  e->caret_x = x;
  e->caret_y = y;
}

// Rounds to nearest, with halves upward for positive operands: 7 / 2 gives (14 + 2) / 4 = 4.
static int Round_Div(long long a, long long b) { return static_cast<int>((2 * a + b) / (2 * b)); }

void Draw_Editor_Gauges(MultiLineEditor* e) {
  Look_Up_Colours();
  // The fill bar along the bottom is proportional to length / capacity. Example: width 200, length
  // 50, capacity 100 gives (193 * 50) / 100 = 96.5, rounded to 97.
  if (e->capacity > 0) {
    pxFgc(gauge_colour);
    pxRect(e->left + 2, e->bottom - 3,
           e->left + 2 + Round_Div(static_cast<long long>(e->right - e->left - 7) * e->length, e->capacity),
           e->bottom - 2);
  }
  const int lines = e->line_count - 1;
  // The scroll indicator appears only when real lines exceed the drawn lines. It runs from
  // first_line / lines to (first_line + visible_lines + 1) / lines of the height, capped at the
  // bottom.
  if (lines > e->visible_lines + 1) {
    const int span = e->bottom - e->top - 4;
    int y1 = e->top + 2 + Round_Div(static_cast<long long>(e->first_line + e->visible_lines + 1) * span, lines);
    if (y1 > e->bottom - 2) y1 = e->bottom - 2;
    pxFgc(indicator_colour);
    pxRect(e->right - 3, e->top + 2 + Round_Div(static_cast<long long>(e->first_line) * span, lines),
           e->right - 2, y1);
  }
}

// Text, view position, caret and gauges, after a change.
static void Redraw(MultiLineEditor* e) {
  // Order matters: the text fill clears caret_x, scrolling may redraw once more, and the caret and
  // gauges are drawn last on top.
  Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
  Scroll_Editor_To_Caret(e);
  Draw_Editor_Caret(e);
  Draw_Editor_Gauges(e);
}

// --- Caret ---------------------------------------------------------------------------------------

void Set_Editor_Caret_From_Mouse(MultiLineEditor* e) {
  // With no real line yet, the caret goes to the start of the text.
  if (e->line_count < 2) {
    e->caret = e->text;
    return;
  }
  // Example: top 100 and mouse y 130 give (130 - 107) / 14 = 1, the line after first_line. A mouse
  // below the last line puts the caret at the limit.
  int line = (M_YPOS - e->top - 7) / kLinePitch + e->first_line;
  if (line < 0) line = 0;
  if (line > Last_Line(e)) {
    e->caret = Caret_Limit(e);
    return;
  }
  char* start = e->lines[line];
  const int n = Line_Chars(e, line);
  const int mx = M_XPOS - e->left - kTextIndent;
  e->caret = Line_End_Caret(e, line);  // past the end
  // Finds the first character whose right boundary lies past the mouse, then takes whichever of
  // its two boundaries is nearer; ties go left. A mouse past every boundary keeps the line-end
  // caret.
  for (int j = 1; j <= n; ++j) {
    const int right = Get_Editor_Text_Extent(e, start, j) + 2;
    if (right <= mx) continue;
    const int left = j == 1 ? 0 : Get_Editor_Text_Extent(e, start, j - 1) + 2;
    e->caret = mx - left <= right - mx ? start + j - 1 : start + j;
    break;
  }
  Clamp_Caret(e);
}

void Scroll_Editor_To_Caret(MultiLineEditor* e) {
  if (!e->caret || e->line_count < 1) return;
  const int line = Line_Of(e, e->caret);
  int first = e->first_line;
  // Keeps the caret line within first_line .. first_line + visible_lines. Only the text is redrawn
  // here; the caret and gauges are left to the caller.
  if (line < first) first = line;
  else if (line > first + e->visible_lines) first = line - e->visible_lines;
  if (first == e->first_line) return;
  e->first_line = first;
  Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
}

void Move_Editor_Caret(int dx, int dy, MultiLineEditor* e) {
  // Any selection is dropped, and the text is redrawn to remove the highlight. dx moves by bytes,
  // clamped to the text.
  const bool had_selection = Has_Selection(e);
  Clear_Selection(e);
  if (had_selection) Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
  e->caret += dx;
  Clamp_Caret(e);
  const int line = Line_Of(e, e->caret);
  // Vertical moves that start on the first line going up, or on the last line going down, are
  // ignored. Otherwise the target line is clamped and the caret takes the first position whose
  // pixel offset reaches the old offset, or the line end.
  if (dy != 0 && !(dy < 0 && line == 0) && !(dy > 0 && line >= Last_Line(e))) {
    int target = line + dy;
    if (target < 0) target = 0;
    if (target > Last_Line(e)) target = Last_Line(e);
    const int offset = Offset_In_Line(e, e->lines[line], e->caret);
    char* start = e->lines[target];
    const int n = Line_Chars(e, target);
    e->caret = target + 1 < e->line_count ? Line_End_Caret(e, target) : start;
    for (int j = 0; j <= n; ++j)
      if (Offset_In_Line(e, start, start + j) >= offset) {
        e->caret = start + j;
        break;
      }
    Clamp_Caret(e);
  }
  Scroll_Editor_To_Caret(e);
  Draw_Editor_Caret(e);
}

// --- Editing ----------------------------------------------------------------------------------------

void Delete_Editor_Selection(MultiLineEditor* e) {
  // Without a real selection the ends are only reset.
  if (!Has_Selection(e)) {
    Clear_Selection(e);
    return;
  }
  char* a = e->selection_start < e->selection_end ? e->selection_start : e->selection_end;
  char* b = e->selection_start < e->selection_end ? e->selection_end : e->selection_start;
  const size_t after = std::strlen(b);
  // The tail and its terminator move down, and the bytes freed at the end are zeroed. The length
  // is recounted from the text.
  std::memmove(a, b, after + 1);
  std::memset(a + after, 0, static_cast<size_t>(b - a));  // the freed tail
  e->caret = a;
  Clear_Selection(e);
  e->length = static_cast<int>(std::strlen(e->text));
  Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
}

// A typed character before the caret while there is room (13 as a line feed).
static void Insert_Char(MultiLineEditor* e, int c) {
  // At capacity the character is dropped silently. Text from the caret onward moves up one byte to
  // make room.
  if (e->length >= e->capacity) return;
  Clamp_Caret(e);
  char* end = e->text + e->length;
  std::memmove(e->caret + 1, e->caret, static_cast<size_t>(end - e->caret));
  *e->caret++ = static_cast<char>(c == 13 ? 10 : c);
  e->text[++e->length] = '\0';
}

static void Remove_Char(MultiLineEditor* e, char* at) {
  char* end = e->text + e->length;
  // Positions outside the text are ignored, and the tail moves down over the removed byte.
  if (at < e->text || at >= end) return;
  std::memmove(at, at + 1, static_cast<size_t>(end - at - 1));
  e->text[--e->length] = '\0';
}

static void Copy_Selection(const MultiLineEditor* e) {
  if (!Has_Selection(e)) return;
  const char* a = e->selection_start < e->selection_end ? e->selection_start : e->selection_end;
  const char* b = e->selection_start < e->selection_end ? e->selection_end : e->selection_start;
  // A terminated temporary copy of the ordered selection is handed to the clipboard, then freed.
  char* copy = static_cast<char*>(Require(Tracked_Malloc(__FILE__, __LINE__, "null", static_cast<size_t>(b - a) + 1)));
  std::memcpy(copy, a, static_cast<size_t>(b - a));
  copy[b - a] = '\0';
  JOVSetClipboardText(copy);
  Tracked_Free(__FILE__, __LINE__, "null", copy);
}

static void Paste(MultiLineEditor* e) {
  // The selection is removed first, so pasting replaces it. Pasting stops once the text reaches
  // capacity. A CR becomes a line feed in Insert_Char, and the LF after it is skipped.
  Delete_Editor_Selection(e);
  char buffer[kPasteLimit + 1];
  const int n = JOVGetClipboardText(buffer, sizeof buffer);
  for (int i = 0; i < n && e->length < e->capacity; ++i) {
    if (buffer[i] == '\n' && i > 0 && buffer[i - 1] == '\r') continue;  // CR LF is one break
    Insert_Char(e, static_cast<unsigned char>(buffer[i]));
  }
}

// One key of the editing loop (host key code).
static void Editor_Key(MultiLineEditor* e, int key) {
  // line is taken before the key acts, so the line-start and line-end keys use the line the caret
  // was on.
  Clamp_Caret(e);
  const int line = e->line_count > 0 ? Line_Of(e, e->caret) : 0;
  switch (key) {
    // Key 8 deletes the selection, or else the byte before the caret.
    case 8:
      if (Has_Selection(e)) {
        Delete_Editor_Selection(e);
      } else if (e->caret > e->text) {
        Remove_Char(e, --e->caret);
      }
      break;
    // Key 339 deletes the selection, or else the byte at the caret; the final line feed is kept.
    case 339:
      if (Has_Selection(e)) Delete_Editor_Selection(e);
      else if (e->caret < Caret_Limit(e)) Remove_Char(e, e->caret);
      break;
    // Key 1 selects everything up to the caret limit and puts the caret at its end.
    case 1:
      if (e->length > 0) {
        e->selection_start = e->text;
        e->selection_end = Caret_Limit(e);
        e->caret = e->selection_end;
      }
      break;
    // Keys 3, 24 and 22 copy, cut and paste; a cut without a selection does nothing.
    case 3:
      Copy_Selection(e);
      break;
    case 24:
      Copy_Selection(e);
      Delete_Editor_Selection(e);
      break;
    case 22:
      Paste(e);
      break;
    // Keys 327 and 335 go to the start or end of the caret's line; 375 and 373 go to the start of
    // the text or to the caret limit.
    case 327:
      Clear_Selection(e);
      if (e->line_count > 0) e->caret = e->lines[line];
      break;
    case 335:
      Clear_Selection(e);
      e->caret = line + 1 < e->line_count ? Line_End_Caret(e, line) : Caret_Limit(e);
      break;
    case 375:
      Clear_Selection(e);
      e->caret = e->text;
      break;
    case 373:
      Clear_Selection(e);
      e->caret = Caret_Limit(e);
      break;
    // 331 and 333 move one byte back or forward, 328 and 336 one line, and 329 and 337 by
    // visible_lines.
    case 331:
    case 333:
      Move_Editor_Caret(key == 331 ? -1 : 1, 0, e);
      break;
    case 328:
    case 336:
      Move_Editor_Caret(0, key == 328 ? -1 : 1, e);
      break;
    case 329:
    case 337:
      Move_Editor_Caret(0, key == 329 ? -e->visible_lines : e->visible_lines, e);
      break;
    default:
      // Bytes 32 to 255 and 13 replace any selection; other keys are ignored.
      if ((key >= 32 && key <= 255) || key == 13) {
        Delete_Editor_Selection(e);
        Insert_Char(e, key);
      }
      break;
  }
  Clamp_Caret(e);
}

void Insert_Special_Character(void) {
  const int c = Get_UserSelected_SpecialCharacter();
  // A negative choice, or no running editor, inserts nothing. The loop calls Redraw after
  // Menue_Manager returns.
  if (c < 0 || !active_editor) return;
  Delete_Editor_Selection(active_editor);
  Insert_Char(active_editor, c);
}

// --- The editing loop ------------------------------------------------------------------------------

static bool Inside(const MultiLineEditor* e, int x, int y) {
  // Bounds are inclusive, border included.
  return x >= e->left && x <= e->right && y >= e->top && y <= e->bottom;
}

// A press inside: the caret to the mouse, then a selection dragged while
// the button is held, scrolling when the mouse leaves the editor.
static void Press_Inside(MultiLineEditor* e) {
  Set_Editor_Caret_From_Mouse(e);
  Clear_Selection(e);
  Redraw(e);
  // The caret at the press is the selection anchor. A drag only starts once the mouse has moved
  // more than 5 pixels on some axis.
  const int press_x = M_XPOS, press_y = M_YPOS;
  char* anchor = e->caret;
  bool moved = false;
  JOVMessage msg;
  InitJOVMessage(&msg);
  msg.wait = 50;
  while (M_LEFT) {
    GetJOVMessage(0x40000021, &msg);
    if (!M_LEFT) break;
    if (!moved && std::abs(M_XPOS - press_x) <= 5 && std::abs(M_YPOS - press_y) <= 5) continue;
    moved = true;
    const bool more_below = e->first_line + e->visible_lines < e->line_count - 2;
    // Outside the box vertically, the view scrolls one line per step with a 50 ms pause, only
    // while lines remain in that direction.
    if ((M_YPOS > e->bottom && more_below) || (M_YPOS < e->top && e->first_line > 0)) {
      e->first_line += M_YPOS > e->bottom ? 1 : -1;
      Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
      JOVSleep(50);
    }
    Set_Editor_Caret_From_Mouse(e);
    e->selection_start = anchor < e->caret ? anchor : e->caret;
    e->selection_end = anchor < e->caret ? e->caret : anchor;
    Draw_Editor_Text(e->item, e->left, e->top, e->right, e->bottom);
    Draw_Editor_Caret(e);
  }
  // A press without a drag leaves equal ends, which are reset here.
  if (!Has_Selection(e)) Clear_Selection(e);
}

static JOVMenuItem special_item = {"Sonderzeichen", 1, nullptr, "_SPEC", 0, Insert_Special_Character};
static JOVMenu special_menu = {1, 13, 0, 0, 0, &special_item, {0, 0, 0, 0}};

void Run_Multi_Line_Editor(ScrollableViewArea* area, ViewAreaItem* item) {
  MultiLineEditor* e = item->editor;
  if (!e) return;
  Look_Up_Colours();
  const ViewAreaScreen s = View_Area_Screen(area);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(s.x0, s.y0, s.x1, s.y1);
  // dx and dy turn item content coordinates into screen coordinates: the area's screen origin
  // minus its scroll.
  const int dx = s.x0 - s.sx, dy = s.y0 - s.sy;
  active_editor = e;
  Pop_RFont(e->font);
  Draw_Editor_Text(item, item->x0 + dx, item->y0 + dy, item->x1 + dx, item->y1 + dy);
  Press_Inside(e);
  Redraw(e);
  JOVMessage msg;
  InitJOVMessage(&msg);
  // The loop ends on a close message, or on a left press outside the editor. Messages the loop
  // does not handle skip the redraw.
  for (;;) {
    const int type = GetJOVMessage(0x1400a, &msg);
    if (type == JOV_MSG_CLOSE) break;  // the sheet takes the close afterwards
    if (type == JOV_MSG_KEY) {
      Editor_Key(e, getkey());
    } else if (type == JOV_MSG_WHEEL) {
      // The wheel scrolls one line and moves the caret the same way, so the caret stays visible.
      // M_SCROLL is reset to 0 either way.
      if (M_SCROLL < 0 && e->first_line + e->visible_lines < e->line_count - 2) {
        ++e->first_line;
        Move_Editor_Caret(0, 1, e);
      } else if (M_SCROLL > 0 && e->first_line > 0) {
        --e->first_line;
        Move_Editor_Caret(0, -1, e);
      }
      M_SCROLL = 0;
    } else if (type == JOV_MSG_LEFT && M_LEFT) {
      if (!Inside(e, M_XPOS, M_YPOS)) break;
      Press_Inside(e);
    } else if (type == JOV_MSG_RIGHT && M_RIGHT) {
      Menue_Manager(&special_menu);
    } else {
      continue;
    }
    Redraw(e);
  }
  // On exit the caret is erased, the selection dropped and the view returned to the top. The font,
  // viewport and active_editor are then restored.
  if (e->caret_x) {
    pxFgc(e->background);
    pxLine(e->caret_x, e->caret_y - 10, e->caret_x, e->caret_y + 4);
    e->caret_x = 0;
  }
  Clear_Selection(e);
  e->first_line = 0;
  Draw_Editor_Text(item, e->left, e->top, e->right, e->bottom);
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
  active_editor = nullptr;
}
