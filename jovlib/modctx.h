// The current component's names and paths, and the batch switch.  Main fills
// them once at start-up; the file and print-list layers below read them.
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

// 1 when the program folder holds an executable section-force selection tool.
int Is_Murtavex_Available(void);
