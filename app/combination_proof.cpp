// The proof of one load combination alone, for the results page: the
// joint's print control set for a detailed print of that combination, the
// proof written into the combination's own print list, the settings put
// back, and the print list shown.
#include "app/combination_proof.h"

#include <cstdio>

#include "app/shell_files.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifile.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"

enum { SUFFIX_SIZE = 32 };

// "_NN" + tail: the combination's print list or its PDF.
static const char* Suffix(char* suffix, const char* tail) {
  std::snprintf(suffix, SUFFIX_SIZE, "%s%s", Get_File_Suffix(), tail);
  return suffix;
}

void Show_Load_Combination_Print_List(int k) {
  const ModuleFileContext& c = Module_File_Context;
  PrintControlRecord& print = Joint_Data.print;
  PrintControlRecord kept{};
  Copy_Print_Control(&print, &kept);
  print.graphic = 0;
  print.inputParameters = 0;
  print.partialFactors = 0;
  print.additionalInfo = 0;
  print.annexParameters = 0;
  print.rules = 0;
  print.intermediateResults = 1;
  print.sketches = 1;
  print.resultMode = PRINT_RESULTS_ONE_COMBINATION;
  print.detailedCase = -k;

  char suffix[SUFFIX_SIZE];
  Suffix(suffix, COMBINATION_PROOF_TAIL);
  if (!Batch_Mode_Flag) Store_Page_State(&Joint_Data);
  OLIFile* file = Open_OLI_File_Named(suffix, c.position_number, c.position_title, 1, 6.0, print.noNumbering);
  bool written = file != nullptr;
  if (file) {
    Print_Joint_Proof(&Joint_Data, file);
    written = Close_OLI_File(file) == 0;
  }
  if (!Batch_Mode_Flag) Load_Page_State(&Joint_Data);
  Copy_Print_Control(&kept, &print);
  Init_Print_Control(&kept);  // frees the copy's remark

  char path[BASE_PATH_MAX + 1];
  if (!written || !Compose_Base_Path(path, suffix, sizeof path)) {
    PrintMessage("Die Druckliste konnte nicht geschrieben werden!");
    return;
  }
  Quick_OLI_View(Get_Base_Name(), path);
}

void Remove_Load_Combination_Print_List(void) {
  char suffix[SUFFIX_SIZE];
  Remove_Base_File(Suffix(suffix, COMBINATION_PROOF_TAIL));
  Remove_Base_File(Suffix(suffix, "_LK.pdf"));
}
