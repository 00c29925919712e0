// Host values: the program folder, the data folders and the temporary folder.
#pragma once

// "EXEC", "DATA", "DRAM" and "TEMP" come from the process environment; when a
// value is not set: EXEC is the build's program folder (build/exec, found from
// the running executable), DATA is the program folder too, DRAM is
// ~/.local/share/hohlprofil (created when missing), TEMP is $TMPDIR or /tmp.
// Any other name is read from the environment as it is.  Returns null when
// there is no value.  The text stays valid until the next call with the same
// name.
const char* JOVGetEnv(const char* name);

// Makes every missing folder of path (mode 0700, as the default DRAM): 0
// when it is a folder afterwards, else the error number of the step that
// failed (EEXIST when a file holds the name of the folder itself, ENOTDIR
// when one holds the name of a folder above it).
int Make_Folder_Path(const char* path);
