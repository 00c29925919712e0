// File services of the tools library: writing to a file only while it is
// open, replacing a text throughout a file, replacing a whole file through a
// temporary file, and the test whether the cross-section program is
// installed.
#pragma once

#include <cstdio>

// fprintf when file is not null; 0 otherwise.
int Fprintf_If_Open(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Replaces every occurrence of pattern in every line of a regular file,
// every other byte kept as it is (NUL bytes too); returns the number of
// replacements, -1 on any failure, the file then unchanged: also for a line
// that, with its line end, is longer than 4095 bytes before or after the
// replacements.
int Replace_Text_In_File(const char* path, const char* pattern, const char* replacement);
// Writes a file through a temporary file in the same folder
// (Open_Replacing_File): writer fills the open temporary (a non-zero result
// means it failed), and only a complete write, flush, sync and close
// replace the file, in one rename.  The file keeps the mode of the one it
// replaces; a new one gets 0666 less the umask.  0 when the file was
// replaced; 1 otherwise (errno telling why: EIO when the writer failed
// without a file operation failing), the old file then as it was and no
// temporary left behind.
typedef int (*FileContentWriter)(FILE* file, const void* data);
int Replace_File_Contents(const char* path, FileContentWriter writer, const void* data);
// 1 when "9V-TAVO/T" exists in the program folder (environment value EXEC);
// tested on the first call only.
int Is_TAVO_Installed(void);
// Back to the state of a new process (tests): the next call tests again.
void Restart_Tools_File(void);
