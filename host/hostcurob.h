// The host's queries about the current object: the component the module
// works on and the program that runs it.  Texts the host does not know are
// null.
#pragma once

const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);
int CurOb_Application_Number(void);  // 170 for this module
int CurOb_Object_Id(void);
