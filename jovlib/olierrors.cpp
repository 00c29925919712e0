// Error messages on screen: message boxes, the error-list table and its
// sheet, framed texts of data files and the picture preview.
#include "jovlib/olierrors.h"

#include <cstring>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostmsg.h"
#include "host/hostolitable.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"

// A source line longer than ERROR_LINE_SIZE is copied in several fgets pieces and still arrives
// unchanged. Both preview paths share PREVIEW_PATH_SIZE.
enum { ERROR_LINE_SIZE = 200, PREVIEW_PATH_SIZE = 600 };

// This marker closes the table text that readOLITableFromFILE reads. Show_Error_List,
// Copy_Error_Lines and Write_Proof_Impossible each append it.
static const char TABLE_END[] = "#END_OF_TEXT\n";

// These are once-per-run flags. Restart_OLI_Error_Lists clears them, so the next sheet sets the
// colours again and rebuilds the layout.
static bool colours_set;
static bool layout_set;
static OLITableLayout table_layout;

void Restart_OLI_Error_Lists(void) {
  colours_set = false;
  layout_set = false;
}

void Show_Message_Box(const char* text) {
  Init_Message();
  Fill_Message(text ? text : "");
  Draw_Message();
}

// The codes 101, 102 and 103 are returned so that a caller can show the message and return its
// result in one step.
int Show_Read_Error(void) {
  Show_Message_Box("Lesefehler !!!");
  return 101;
}

int Show_Write_Error(void) {
  Show_Message_Box("Schreibfehler !!!");
  return 102;
}

int Show_Data_Error(void) {
  Show_Message_Box("Datenfehler !!!");
  return 103;
}

void Do_Nothing(void) {}

// "w+" empties the file and also allows it to be read back later. The table head goes first, and
// Add_Error_Line then appends one row per message, each starting with a space.
FILE* Open_Error_List(const char* suffix) {
  FILE* file = Open_Base_File(suffix, "w+");
  if (file) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
  return file;
}

int Add_Error_Line(FILE* file, int value, const char* message) {
  if (file) std::fprintf(file, " %s\n", message ? message : "");
  return value;
}

void Set_OLI_Table_Colours_Once(void) {
  if (colours_set) return;
  colours_set = true;
  OLITableColours colours;
  // The flag is already set, so a failed colour query is not retried until Restart_OLI_Error_Lists
  // runs.
  if (!getOLITableColours(&colours)) return;
  colours.background = colours.header_background = Nearest_Color_Index(240, 240, 240);
  colours.frame = BUTTON_CI;
  setOLITableColours(&colours);
}

static const OLITableLayout* Table_Layout(void) {
  if (!layout_set) {
    layout_set = true;
    table_layout = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2,
                    (NPIXEL_Y - 7) / 2, {0, 0, 0, 0}};
  }
  return &table_layout;
}

// A batch run shows no sheet: the rows go to standard error.
static void Report_Rows(const OLITable* table) {
  for (int i = 0; i < Count_OLI_Table_Rows(table); ++i)
    Host_Message_Line(Get_OLI_Table_Row(table, i));
}

// The seek puts the end marker after the last row even when an earlier rewind moved the position.
// The rewind that follows lets the table reader start at "#SHOWTABLE". The final rewind leaves the
// file ready to be read again.
void Show_Error_List(FILE* file) {
  if (!file) return;
  std::fseek(file, 0, SEEK_END);
  std::fputs(TABLE_END, file);
  std::fflush(file);
  std::rewind(file);
  Set_OLI_Table_Colours_Once();
  OLITable* table = readOLITableFromFILE(file);
  if (Batch_Mode_Flag)
    Report_Rows(table);
  else
    OLITablePropSheet("Fehlermeldungen", 0, table, Table_Layout());
  deleteOLITable(table);
  std::rewind(file);
}

// Returns 1 when either file is null and 0 otherwise. The copy starts at the beginning of source,
// whatever its position was.
int Copy_Error_Lines(FILE* target, FILE* source) {
  if (!target || !source) return 1;
  std::rewind(source);
  char line[ERROR_LINE_SIZE];
  while (std::fgets(line, sizeof line, source)) std::fputs(line, target);
  std::fputs(TABLE_END, target);
  return 0;
}

// The heading row is closed by its own end marker before the source's lines are copied.
// Copy_Error_Lines then adds a second marker.
int Write_Proof_Impossible(FILE* target, FILE* source) {
  if (!target) return 1;
  std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp, target);
  std::fputs(TABLE_END, target);
  if (source) Copy_Error_Lines(target, source);
  return 0;
}

int Read_Framed_Text(FILE* file, char* target) {
  if (!file || !target) return 1;
  // Skips leading whitespace and reads up to 100 characters between the frame bytes, so target
  // needs 101 bytes. An empty frame gives no match and therefore returns 1.
  return std::fscanf(file, " \xAE%100[^\xAF]\xAF", target) == 1 ? 0 : 1;
}

int Write_Framed_Text(FILE* file, const char* text) {
  if (!file || !text) return 1;
  return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

void Draw_Picture_Preview(const char* name, int a, int b) {
  if (!name) return;
  char picture[PREVIEW_PATH_SIZE];
  const int length = std::snprintf(picture, sizeof picture, "%s/%s.BMP",
                                   Module_File_Context.private_data_path, name);
  // An snprintf result of the buffer size or more means the path was cut. A cut path is never
  // opened, and the RPC drawing is used instead.
  const bool path_fits = length > 0 && length < static_cast<int>(sizeof picture);
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  int width = 0, height = 0;
  // The bitmap is drawn only when its size can be read. Otherwise the preview falls back to
  // "name.RPC", drawn with a and b.
  if (path_fits && Host_Bitmap_Size(picture, &width, &height)) {
    pxDrawTransparentDIB(picture, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  } else {
    char drawing[PREVIEW_PATH_SIZE];
    std::snprintf(drawing, sizeof drawing, "%s.RPC", name);
    Draw_RPC_File(drawing, a, b);
  }
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
}
