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
  // The position text is not there at all (not even as a link): the proof
  // says so, since its head then has no position.
  bool position_text_missing;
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
  // A base whose longest file would have a path over BASE_PATH_MAX
  // characters (Base_Length_Limit), or a file name over NAME_MAX
  // (Base_Name_Length_Limit): such a file could never be written.
  MODULE_CONTEXT_BASE_PATH_TOO_LONG = 5,
  MODULE_CONTEXT_BASE_NAME_TOO_LONG = 6,
};

// The copies kept of a data file that could not be read are numbered
// "BASE_NN.INP.~1~" up to this.
enum { INPUT_BACKUPS_MAX = 999 };

// Fills the context and the batch switch from main's arguments
// "BASE ICON-ID FILE-ID POS-ID [-refresh]": the base and its folder, the
// file id and its working-file names, the plot path, the position number
// and title from the position text file, the program folder and the
// private data path.  Only the exact fifth argument "-refresh" switches
// batch mode on; ids that are no number or lie beyond int count as 0.  On any result but
// MODULE_CONTEXT_READY the run cannot go on (main ends with status 0).
int Init_Module_File_Context(int argc, const char* const argv[]);

// The characters a base may have, and the file name in it (after its last
// "/"), so that every file named from it fits BASE_PATH_MAX and NAME_MAX:
// those less the longest tail this run appends (with the file id in two
// digits and the position id in four, "_NN.INP.~999~" of 13 characters:
// 247 and 242).  From the ids of the last Init_Module_File_Context.
int Base_Length_Limit(void);
int Base_Name_Length_Limit(void);

// 1 when the program folder holds an executable section-force selection tool.
int Is_Murtavex_Available(void);
