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
