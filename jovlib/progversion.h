// The module title: the first line of the text file "VERSION" in the
// module's folder under the program folder (EXEC), printed at the top of
// every print list.  Later lines may correct its last two characters.
#pragma once

// The title in a static buffer that the next call overwrites, or null when
// the process environment has no "EXEC" or the file cannot be opened or
// read: it is read only as a regular file, without waiting on a pipe.
const char* Read_Program_Version(const char* folder);
