// The component base and the files named from it.
//
// Every file of a component is named by appending a suffix (the file-id
// suffix "_NN", an extension, a sub-path) to the component base, the path
// prefix the host passes as the first command-line argument.  A stored base
// and every composed path hold at most 260 characters; an operation whose
// path would be longer fails without touching a file.  While the base is
// empty, remove and wildcard delete refuse to act (they would act on the
// current folder).
//
// Also here: unique temporary files in the host's TEMP folder (prefix "JOV",
// at most five open at a time) and rows of numbers read from text files.
#pragma once

#include <cstdio>

enum {
  BASE_PATH_MAX = 260,     // characters of a base or a composed path
  SCENE_NAME_SIZE = 300,   // buffers of Make_Scene_File_Name and Make_Scene_Picture_Name
  TEMP_NAME_SIZE = 261,    // buffers of Make_Temp_File_Name
  TEMP_FILES_MAX = 5,
};

const char* Set_Base_Name(const char* base);
const char* Get_Base_Name(void);
const char* Get_Base_Folder(void);
// The base's file name: what follows its last "/".
const char* Get_Base_File_Name(void);

// Base and suffix cut to size - 1 characters; null when cut (or no buffer).
char* Compose_Base_Path(char* destination, const char* suffix, int size);
// In a static buffer that the next call overwrites; null when too long.
const char* Make_Base_Path(const char* suffix);
// The short name of the position text, an input the host names so: the
// first four characters of the base's file name (letters, not bytes: a
// letter of several bytes in UTF-8 counts once), in the base's folder,
// followed by the suffix.  The module's own working files take the whole
// base (Compose_Base_Path), so that no two components share one.
// Null when cut (or no buffer or base).
char* Compose_Short_Base_Path(char* destination, const char* base, const char* suffix, int size);
// errno says why a file was not opened (ENAMETOOLONG for a path too long).
FILE* Open_Base_File(const char* suffix, const char* mode);
// Opens base + suffix for reading when it is a regular file, without
// waiting on a pipe or device (host/hostread.h): null with *error (when
// given) the errno of the open or a HOST_READ_* value.
FILE* Open_Base_File_To_Read(const char* suffix, int* error);
// The base and suffix written anew under a temporary name beside it, put in
// place by Finish_Replacing_File (host/hostreplace.h); null with errno set
// when the path is too long (ENAMETOOLONG) or no temporary can be made.
FILE* Open_Replacing_Base_File(const char* suffix);
int Base_File_Exists(const char* suffix);          // 1 exists, 0 not
int Remove_Base_File(const char* suffix);          // 0 removed, 1 failed
int Copy_Base_File(const char* source_suffix, const char* destination_suffix, int flag);  // 1 copied
// A copy of an open file (base + source_suffix, read from its start) under
// the name base + destination_suffix, made under a temporary name beside
// the source and put in place whole, and only while no file has that name
// (Copy_Open_File_As_New, host/hostreplace.h): at most its first size
// bytes, the size it had when it was opened.  0 copied, else the error
// number (EEXIST when the name is taken, ECANCELED when the end of the
// program was asked meanwhile); nothing is left behind when it fails.
int Copy_Open_File_To_Base(FILE* source, long long size, const char* source_suffix, const char* destination_suffix);
int Rename_Base_File(const char* old_suffix, const char* new_suffix);                    // 1 moved
// The call that renames for Rename_Base_File, rename(2) unless a test puts
// in one that fails; null puts rename(2) back.
typedef int (*BaseFileRename)(const char* old_path, const char* new_path);
void Set_Base_File_Rename_Call(BaseFileRename rename_call);
int Delete_Base_Files(const char* wildcard_suffix);  // files deleted, -1 refused

// "_%02d" of the file id, kept in the module file context.
const char* Get_File_Suffix(void);
// The 3D scene "<base>_NN.json" and its picture "<base>_NN.json.png";
// both answer the length of the scene file name.
int Make_Scene_File_Name(char* destination);
int Make_Scene_Picture_Name(char* destination);

// A new empty file in TEMP, kept for the caller, who removes it.  Null for a
// null buffer or when no file could be made.
char* Make_Temp_File_Name(char* destination);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* file);  // 1 closed and removed, 0 not one of ours or close failed

// One line of numbers (1 read, 0 at the end of the file); values not read
// are 0.  The numbers end at the first that is no number, or no value: an
// integer beyond int (neither wrapped nor cut to the nearest int), a
// number that is not finite.
int Read_Double_Row(FILE* file, double values[], int count);
int Read_Int_Row(FILE* file, int values[], int count);
// Numbers across line breaks, ending as a line's do; answers how many were
// read, the rest are 0.
int Scan_Doubles(FILE* file, double values[], int count);
int Scan_Ints(FILE* file, int values[], int count);
