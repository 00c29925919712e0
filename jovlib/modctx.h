// The current component's names and paths, and the batch switch.  Main fills
// them once at start-up from its command line; the file and print-list
// layers below read them.
#pragma once

struct ModuleFileContext {
  char base[261];              // path prefix of every file of the component
  int file_id;                 // NN of the working-file names
  char suffix[16];             // "_%02d" of the file id
  char position_number[7];     // from the position text file
  char position_title[51];
  char input_name[24];         // "_%02d.INP", appended to the base
  char print_list_name[24];    // "_%02d.OLI", appended to the base
  char text_file_name[24];     // "_%02d.TXT", appended to the position's prefix
  char plot_path[300];         // "%s%04d.SPF" of the base and the position id
  char program_folder[261];    // host value EXEC
  char private_data_path[261]; // the host's private data folder of the component
};

extern ModuleFileContext Module_File_Context;

// 1 in a "-refresh" run: no window, no message box, no question.
extern int Batch_Mode_Flag;

// Results of Init_Module_File_Context.
enum {
  MODULE_CONTEXT_READY = 0,
  MODULE_CONTEXT_USAGE = 1,              // fewer than four arguments
  MODULE_CONTEXT_BASE_TOO_LONG = 2,      // a base over 260 characters names other files
  MODULE_CONTEXT_NO_PROGRAM_FOLDER = 3,  // no EXEC, or one over 260 characters
  MODULE_CONTEXT_NO_DATA_PATH = 4,       // no private data path, or one too long
};

// Fills the context and the batch switch from main's arguments
// "BASE ICON-ID FILE-ID POS-ID [-refresh]": the base and its folder, the
// file id and its working-file names, the plot path, the position number
// and title from the position text file, the program folder and the
// private data path.  Only the exact fifth argument "-refresh" switches
// batch mode on; ids that are no number or lie beyond int count as 0.  On any result but
// MODULE_CONTEXT_READY the run cannot go on (main ends with status 0).
int Init_Module_File_Context(int argc, const char* const argv[]);

// 1 when the program folder holds an executable section-force selection tool.
int Is_Murtavex_Available(void);
