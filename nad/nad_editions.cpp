// Edition switches of the German concrete documents.
#include "nad/nad_editions.h"

// Initially 1, which selects the older editions; each setter stores the flag as given and returns
// it.
static int DIN1045_Edition_Flag = 1;
static int ENV1992_1_2_Flag = 0;

int Get_DIN1045_Edition_Flag(void) { return DIN1045_Edition_Flag; }
int Set_DIN1045_Edition_Flag(int flag) { return DIN1045_Edition_Flag = flag; }
int Get_ENV1992_1_2_Flag(void) { return ENV1992_1_2_Flag; }
int Set_ENV1992_1_2_Flag(int flag) { return ENV1992_1_2_Flag = flag; }
