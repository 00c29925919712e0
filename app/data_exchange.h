// Copying a joint between components: the export file in the TEMP folder
// ("9V-VO3RI#export.dat", the layout of the component data file with the
// active annex name after the joint block) written from one component and
// read into another.  The fixed name is never followed when it is a
// symbolic link.
#pragma once

enum { EXCHANGE_PATH_SIZE = 300 };

// TEMP + "/9V-VO3RI#export.dat" into path (EXCHANGE_PATH_SIZE bytes); null
// without a TEMP value or when the path does not fit.
char* Make_Exchange_File_Path(char* path);

// Writes Joint_Data and the active annex name into the export file and says
// how it went.  A failed write or close removes the half-written file and
// says that the data cannot be exported.
void Export_Joint_Data(void);
// Reads the export file into Joint_Data with its annex and says how it went.
// A file that cannot be read whole (a read that fails, a joint block
// damaged or too new, a file that ends in or before its annex section)
// leaves the joint and the annex as they were, and the box names the file
// and says why, with the line where it is known.
void Import_Joint_Data(void);
