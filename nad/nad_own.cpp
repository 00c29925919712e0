// Annexes of one's own (the name check and the copy saved as a user annex).
#include "nad/nad_own.h"

#include <strings.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "itools/strops.h"
#include "nad/nad_active.h"

int Check_New_NAD_Name(const char* name) {
  if (!name || !*name) return NAD_NEW_NAME_EMPTY;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
    if (*p == CP850_LEFT_GUILLEMET || *p == CP850_RIGHT_GUILLEMET || *p < 0x20 || *p == 0x7F)
      return NAD_NEW_NAME_BAD_BYTES;
  if (std::strlen(name) >= NAD_NAME_SIZE) return NAD_NEW_NAME_TOO_LONG;
  // Names differing only in letter case are different annexes to the
  // program but one to the reader of a proof: refused as well.
  if (strcasecmp(name, NAD_LOCAL_NAME) == 0) return NAD_NEW_NAME_TAKEN;
  Scan_NAD_Registry();
  for (int i = 0; i < Get_NAD_Registry_Count(); ++i)
    if (strcasecmp(Get_NAD_Registry_Name(i), name) == 0) return NAD_NEW_NAME_TAKEN;
  return NAD_NEW_NAME_FITS;
}

void Describe_New_NAD_Name_Fault(char* text, int size, int fault, const char* name) {
  if (!text || size < 1) return;
  const char* format = "";
  switch (fault) {
    case NAD_NEW_NAME_EMPTY: format = "Bitte geben Sie dem neuen Anwendungsdokument einen Namen."; break;
    case NAD_NEW_NAME_TAKEN:
      format = "Ein Anwendungsdokument «%s» gibt es schon; bitte wählen Sie einen anderen Namen."_cp;
      break;
    case NAD_NEW_NAME_TOO_LONG: format = "Der Name «%s» ist zu lang: höchstens %d Zeichen."_cp; break;
    case NAD_NEW_NAME_BAD_BYTES:
      format = "Der Name darf weder « noch » noch Steuerzeichen enthalten."_cp;
      break;
    default: break;
  }
  std::snprintf(text, size_t(size), format, name ? name : "", NAD_NAME_SIZE - 1);
}

// The wind and snow tables of the source annex, as its activation would
// select them, written as the new annex's entry of the user's values file
// with each table titled "benutzerdefiniert, editierbar".  Without table
// definitions in the installation there is nothing to carry: 1.
static int Copy_EC1_Tables(const NadRecord* record, int sourceFile, const char* name) {
  NadEC1Block source{}, copy{};
  int written = 1;
  if (Load_NAD_EC1_Shapes(&source) > 0 && Load_NAD_EC1_Shapes(&copy) > 0) {
    Init_NAD_EC1_Block(&source);
    Select_NAD_EC1_Values(sourceFile, record->name, &source);
    Set_NAD_EC1_Mode(&source, record->naVariant);
    Copy_NAD_EC1_Block(&copy, &source);
    copy.mode = source.mode;
    written = Write_NAD_EC1_User_Values(1, name, &copy);
  }
  Free_NAD_EC1_Tables(&source);
  Free_NAD_EC1_Tables(&copy);
  return written;
}

int Save_NAD_Copy_As_User_Annex(const NadRecord* record, int sourceFile, const char* name) {
  if (!record || !name) return 0;
  assert(std::strlen(name) < NAD_NAME_SIZE);
  // The tables first: an annex is never listed without them.
  if (!Copy_EC1_Tables(record, sourceFile, name)) return 0;
  NadRecord copy = *record;
  Copy_String_Bounded(copy.name, name, sizeof copy.name);
  copy.userAnnex = 1;
  return Save_New_User_NAD_File(&copy);
}
