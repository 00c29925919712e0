// The module file context and the batch switch, owned by main.
#include "jovlib/modctx.h"

#include <unistd.h>

#include <string>

#include "host/hostenv.h"

ModuleFileContext Module_File_Context;
int Batch_Mode_Flag = 0;

int Is_Murtavex_Available(void) {
  const char* exec = JOVGetEnv("EXEC");
  if (!exec) return 0;
  const std::string path = std::string(exec) + "/Murtavex";
  return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}
