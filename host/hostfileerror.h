// The reasons of failed file operations, in German, for the messages that
// name a file and why it could not be read or written.
#pragma once

// The reason of an error number (an errno value) as a short German text in
// code page 850, for example "kein Platz mehr auf dem Datenträger"; an
// error without a text of its own gives "Systemfehler N" in a static text
// that the next such call overwrites.  The one table of these reasons: the
// phrases of refused reads (Host_Read_Error_Text, hostread.h) take theirs
// from here.
const char* File_Error_Text(int error);

// Not a system error number, beyond all of them: a file that the module
// would replace is write-protected (host/hostreplace.h), and is kept.
enum { FILE_WRITE_PROTECTED = 0x10000 };
// Neither: what stands at a file's name is no file at all, which a file
// written there would replace: a device, a named pipe, a socket, or
// something else that is no regular file, folder or link.
enum { FILE_IS_DEVICE = 0x10001, FILE_IS_PIPE, FILE_IS_SOCKET, FILE_NOT_REGULAR };
// The one of these four for the file type of mode (st_mode of stat).
int Not_Regular_File_Error(unsigned mode);
