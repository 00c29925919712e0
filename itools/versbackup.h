// Temporary backups of the data being edited: a ".bak" file written while
// editing, a ".clcbak" file, and a ".cmp" file into which the current data are
// written to compare them byte by byte with a backup.  After an irregular end
// of the previous editing, Offer_Backup_Recovery offers to load the ".bak"
// file instead of the regular data.
//
// The data are read and written by the owner's callbacks, which answer 0 on
// success.  Backups can be switched off; they are on at the start.
#pragma once

#include <cstdio>

typedef int (*BackupFileProc)(FILE* file);

enum { BACKUP_PATH_SIZE = 1024 };

// Stores the callbacks and the paths base + extension + ".bak", ".clcbak" and
// ".cmp", and copies of the two optional paths (null: none).  1 when a path
// would be longer than BACKUP_PATH_SIZE - 1 (the backup paths are then
// empty, so that nothing is written under a cut name), else 0.
int Set_Backup_Names(BackupFileProc reader, BackupFileProc writer, const char* base,
                     const char* extension, const char* reference_path, const char* required_path);
// The same with the optional paths base + suffix (a null suffix: none).
int Set_Backup_Names_Joined(BackupFileProc reader, BackupFileProc writer, const char* base,
                            const char* extension, const char* reference_suffix,
                            const char* required_suffix);
void Disable_Backups(void);
void Enable_Backups(void);

int Backup_Exists(void);  // 1 when the ".bak" file exists
// Opens path for writing and calls the writer: its answer, or 1 when backups
// are off, no writer is set or the file cannot be written.
int Write_Backup_To(const char* path);
int Write_Bak_Backup(void);
int Write_Clcbak_Backup(void);
// The ".bak" file open for reading; null when backups are off or it is missing.
FILE* Open_Bak_Backup(void);
// Opens the file for reading and answers the reader's result; 1 when it is
// missing or cannot be opened.
int Read_File_With(BackupFileProc reader, const char* path);
int Read_Bak_With(BackupFileProc reader);
int Read_Clcbak_With(BackupFileProc reader);

// 0 when both files exist and hold the same bytes; 1 otherwise and while
// backups are off.
int Compare_Text_Files(const char* path_a, const char* path_b);
// The current data written into the ".cmp" file and compared: 0 equal,
// 1 different or not comparable.
int Data_Differs_From_File(const char* path);
int Data_Differs_From_Bak(void);
int Data_Differs_From_Reference(void);
// 1 when the required file is set and missing, or backups are off.
int Data_Differs_From_Clcbak(void);

// Only while backups are on; 0.
int Remove_Bak_Backup(void);
int Remove_Clcbak_Backup(void);
int Remove_All_Backups(void);  // ".bak", ".clcbak" and ".cmp"

// 0 when there was nothing to recover, the user declined, or the ".bak"
// data were loaded; the backups are then removed.  1 when the ".bak" file
// could not be read: the backups stay for a later attempt.
int Offer_Backup_Recovery(void);

int File_Exists(const char* path);
// 0, or 1 when a file cannot be opened or a byte not written.
int Copy_Text_File_Bytes(const char* destination, const char* source);
// Both paths relative to the component base, kept for the run; the source is
// copied into the destination.  0, or 1 when a path is too long or a file
// cannot be opened.
int Copy_Base_File_Kept(const char* destination_suffix, const char* source_suffix);
