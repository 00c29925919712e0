// The force-import protocol and its listing, the import button's tool tip
// and the question before many load collectives are printed.
#include "stahl_ec3/hohlprofil/loadnotes.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

enum {
  PROTOCOL_MAX = 16 << 20,  // bytes of an old protocol taken on
  CHUNK_SIZE = 200,  // a protocol line is read in chunks of 199 characters
  LINE_STEP = 18,
  HEADING_STEP = 22,
  TOOLTIP_SIZE = 99,  // the tool tip's 98 characters and the end
  RESULT_MODE_ONE_COMBINATION = 5,  // after the tabular and governing modes
};

// "_NN.EXP" of the current file id.
static const char* Protocol_Suffix(void) {
  static char suffix[32];
  std::snprintf(suffix, sizeof suffix, "%s.EXP", Get_File_Suffix());
  return suffix;
}

// Adding to the protocol writes it anew, the old lines first, under a
// temporary name put in place at the close: a pipe at its name would block
// an open for appending, a link would be written through.  An old protocol
// that cannot be read (or is beyond PROTOCOL_MAX) takes nothing, and stays.
static FILE* Open_Protocol_To_Add(void) {
  char path[BASE_PATH_MAX + 1];
  if (!Compose_Base_Path(path, Protocol_Suffix(), sizeof path)) return nullptr;
  std::string old;
  int error = 0;
  if (FILE* in = Host_Open_Regular_File(path, &error)) {
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0 && old.size() <= PROTOCOL_MAX;)
      old.append(block, n);
    error = Host_Read_File_Error(in);
    std::fclose(in);
    if (error || old.size() > PROTOCOL_MAX) return nullptr;
  } else if (Host_Read_Refusal(path, error) != 0) {
    return nullptr;  // there, but not to be read: a pipe, a link to nothing, ...
  }
  FILE* file = Open_Replacing_File(path);
  if (file && !old.empty()) std::fwrite(old.data(), 1, old.size(), file);
  return file;
}

FILE* Open_Import_Protocol(int delete_it, int read) {
  if (delete_it) {
    Remove_Base_File(Protocol_Suffix());
    return nullptr;
  }
  // Read only when it is a regular file: the listing and its count run at
  // every build of the loads page, and a pipe would block it, a device
  // feed it without end.
  return read ? Open_Base_File_To_Read(Protocol_Suffix(), nullptr) : Open_Protocol_To_Add();
}

int Close_Import_Protocol(FILE* file) {
  if (!file) return EBADF;
  return Is_Replacing_File(file) ? Finish_Replacing_File(file) : (std::fclose(file) == 0 ? 0 : EIO);
}

int Count_Import_Protocol_Lines(void) {
  FILE* file = Open_Import_Protocol(0, 1);
  if (!file) return 0;
  int count = 0;
  char chunk[CHUNK_SIZE];
  while (std::fgets(chunk, sizeof chunk, file))
    if (chunk[0]) ++count;
  std::fclose(file);
  return count;
}

void Show_Import_Protocol(int view, int x, int* y, void*) {
  FILE* file = Open_Import_Protocol(0, 1);
  if (!file) return;
  const SketchPalette& p = Sketch_Palette;
  Add_Text_Item_to_Area(view, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp,
                        p.normal_font, p.black, 0);
  *y += HEADING_STEP;
  char chunk[CHUNK_SIZE];
  while (std::fgets(chunk, sizeof chunk, file)) {
    // Only a line end is dropped: a chunk cut from a longer line keeps its
    // last character, which the next chunk does not repeat.
    size_t n = std::strlen(chunk);
    if (n > 0 && chunk[n - 1] == '\n') chunk[--n] = '\0';
    if (n > 0 && chunk[n - 1] == '\r') chunk[--n] = '\0';
    if (n > 0) Add_Text_Item_to_Area(view, x, *y, chunk, p.normal_font, p.black, 0);
    *y += LINE_STEP;
  }
  std::fclose(file);
}

const char* Get_Import_Button_Tooltip(void) {
  static char copy[TOOLTIP_SIZE];  // a caller that writes into it changes no later call
  std::snprintf(copy, sizeof copy, "%s",
                "Schnittgrößenimport aus\n9V-PEDA² (2D-Rahmen)\n9V-MOLV² (3D-Stabtragwerk)\n"
                "9V-RINKO (Durchlaufträger)"_cp);
  return copy;
}

void Show_Many_Load_Collectives_Text(int view, int x, int* y, void*) {
  const SketchPalette& p = Sketch_Palette;
  const int top = *y;
  Add_Text_Item_to_Area(view, x, top, "Es sind mehr als 10 Lastkollektive zu berechnen.", p.normal_font, p.brown2, 0);
  Add_Text_Item_to_Area(view, x, top + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                        p.normal_font_bold, p.brown2, 0);
  Add_Text_Item_to_Area(view, x, top + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                        p.normal_font, p.brown2, 0);
  Add_Text_Item_to_Area(view, x, top + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp,
                        p.normal_font, p.brown2, 0);
  Add_Text_Item_to_Area(view, x, top + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                        p.small_font, p.grey130, 0);
  *y = top + 84;
}

int Confirm_Many_Load_Collectives(int* ask) {
  if (!ask || !*ask || Batch_Mode_Flag) return 1;  // a batch run prints what it computes
  Get_Load_Table_from_Page(&Joint_Data);  // the count the user sees on the page
  const int mode = Joint_Data.print.resultMode;
  const bool tabular = mode == PRINT_RESULTS_TABULAR || mode == PRINT_RESULTS_GOVERNING || mode == RESULT_MODE_ONE_COMBINATION;
  if (tabular || Joint_Data.loadCount <= 10) return 1;
  *ask = 0;
  return Ask_Query_Sheet(1, 390, 115, nullptr, nullptr, Show_Many_Load_Collectives_Text);
}
