// The multi-line editor of view areas: a caller's text buffer of fixed
// capacity shown word-wrapped in a framed rectangle and edited in place
// with mouse, keys, clipboard and a menu of special characters.
#pragma once

struct ViewAreaItem;

struct MultiLineEditor {
  int line_capacity;  // entries of the line table
  int line_count;     // line starts plus one for the terminator's position
  int caret_x, caret_y;  // drawn caret; caret_x 0: none drawn
  int left, top, right, bottom;  // screen rectangle while editing
  int font;           // font flags; 0: fixed cells of 8 px
  int background;
  int text_colour;
  int capacity;       // most characters the text may hold
  int length;
  int visible_lines;  // (bottom - top - 22) / 14
  int first_line;
  char** lines;       // start of every line
  char* caret;        // the character before which the caret stands
  char* text;         // the caller's buffer
  char* selection_start;
  char* selection_end;  // equal to the start (or both null): no selection
  ViewAreaItem* item;
};

// A new editor over a caller's buffer: 50 line entries, font 0x1003.
MultiLineEditor* New_Multi_Line_Editor(ViewAreaItem* item, char* text, int capacity);
void Free_Multi_Line_Editor(MultiLineEditor** editor);

// Lays the text out into lines and draws the visible ones.
void Draw_Editor_Text(ViewAreaItem* item, int left, int top, int right, int bottom);
void Draw_Editor_Caret(MultiLineEditor* editor);
void Draw_Editor_Gauges(MultiLineEditor* editor);
void Set_Editor_Caret_From_Mouse(MultiLineEditor* editor);
void Move_Editor_Caret(int dx, int dy, MultiLineEditor* editor);
void Scroll_Editor_To_Caret(MultiLineEditor* editor);
void Delete_Editor_Selection(MultiLineEditor* editor);
// Menu action: inserts the character chosen in the host's chooser.
void Insert_Special_Character(void);
// Width of the first n characters in the editor's font (8 n - 3 in font 0).
int Get_Editor_Text_Extent(const MultiLineEditor* editor, const char* text, int n);
