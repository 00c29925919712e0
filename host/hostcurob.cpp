// Current-object queries.  No host desktop manages the component here, so
// the names it would supply are unknown; the application number is the
// module's own.
#include "host/hostcurob.h"

enum { MODULE_APPLICATION_NUMBER = 170 };

const char* CurOb_Filername(void) { return nullptr; }
const char* CurOb_Basicname(void) { return nullptr; }
const char* CurOb_Suffixname(void) { return nullptr; }
const char* CurOb_Programname(void) { return nullptr; }
const char* CurOb_Programstring(void) { return nullptr; }
const char* CurOb_Versionstring(void) { return nullptr; }
int CurOb_Application_Number(void) { return MODULE_APPLICATION_NUMBER; }
int CurOb_Object_Id(void) { return 0; }
