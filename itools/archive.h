// Unpacking files from a 7-Zip archive with the archiver 7za, its console
// output kept in the protocol file "7zprot.txt" of the TEMP folder.
#pragma once

// Unpacks the files named in names (blank-separated, wildcards allowed; all
// files when empty) from archive into folder, without the archive's folders,
// overwriting files there.  0 when the archiver answered 0; 1 the archive
// cannot be read, 2 the folder is none or cannot be written, 3 no "EXEC" and 4 no
// "TEMP" in the process environment, 5 the archiver failed.
int Extract_From_7z_Archive(const char* archive, const char* names, const char* folder);
