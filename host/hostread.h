// Opening files that come from outside the program for reading (the
// component data file, the position text, annex files, import files): only
// regular files are read, and they are opened without waiting, so that a
// named pipe, a device such as /dev/zero or a folder under such a name is
// refused at once instead of blocking the program on the open or feeding
// it bytes without end.  The digest of a file's bytes tells a file read
// earlier from one changed since.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <vector>

// What an open found besides an errno value: the name is there, but it is
// no regular file.
enum {
  HOST_READ_FOLDER = -1,
  HOST_READ_PIPE = -2,
  HOST_READ_DEVICE = -3,
  HOST_READ_SPECIAL = -4,  // anything else that is no file
  HOST_READ_LINK_TO_NOTHING = -5,  // a symbolic link whose target is not there (Host_Read_Refusal)
  HOST_READ_SOCKET = -6,
};

// Opens path for reading, with extra open flags (O_NOFOLLOW, or 0): the
// descriptor, blocking again and closed on exec, or -1 with *error (when
// given) the errno of the failed open or one of HOST_READ_*; *size (when
// given) the file's size at the open.  Only ENOENT and ENOTDIR mean that
// there is no such file.  Each of its calls (the open, the look at the
// file opened, the two that end its non-blocking mode) that a signal
// interrupts (EINTR) is made again, so that no open fails for a signal.
int Host_Open_Regular(const char* path, int extra_flags, int* error, long long* size = nullptr);
// The calls through which Host_Open_Regular (and so every open of this
// file) opens a file and looks at it opened, open(2) and fstat(2) unless a
// test replaces them to count or fail them (an open or a look interrupted
// by a signal, say); null puts back the system's own.
typedef int (*RegularFileOpen)(const char* path, int flags);
typedef int (*RegularFileLook)(int fd, struct stat* status);
void Set_Regular_File_Open_Calls(RegularFileOpen open_call, RegularFileLook look_call);
// Looks at what stands at path: stat(2) with follow, else lstat(2), which
// sees a symbolic link itself.  0, or -1 with errno.  A look that a signal
// interrupts (EINTR) is made again: the signal says nothing of the name.
// Every look at the name of an outside file is made through it (what an
// open that failed met, whether a name that opened nothing is a link, is
// free for a new component).
int Host_Look_At_Path(const char* path, bool follow, struct stat* status);
// The call through which Host_Look_At_Path looks, stat(2) or lstat(2) as
// follow says unless a test replaces it to count or fail it; null puts
// back the system's own.
typedef int (*RegularFilePathLook)(const char* path, bool follow, struct stat* status);
void Set_Regular_File_Path_Look_Call(RegularFilePathLook look_call);
// The same for the call that takes a file opened out of its non-blocking
// mode, fcntl(2) with F_GETFL and then F_SETFL.
typedef int (*RegularFileControl)(int fd, int command, int argument);
void Set_Regular_File_Control_Call(RegularFileControl control_call);
// The same as a stream opened with "r"; null with *error as above.  The
// stream keeps the first failure of a read of its file: a read error is
// not the end of the file, and the bytes after it may be read again, so a
// reader must ask Host_Read_File_Error whatever its own result was.  Once
// the end of the program is asked (Host_End_Requested) every read fails
// with EINTR: a read cut short by it is said as such (Host_Read_Failure_Text).
FILE* Host_Open_Regular_File(const char* path, int* error, long long* size = nullptr, int extra_flags = 0);
// What a refused open of path (error as the opens above gave it) means:
// 0 when no file has the name, not even a symbolic link, which is the one
// case of a missing file; HOST_READ_LINK_TO_NOTHING for a link whose
// target is not there (an unmounted share: its file is not missing, only
// out of reach); else error.
int Host_Read_Refusal(const char* path, int error);
// The error number of the first read of file that failed, or of the first
// seek (the stream's seeks and the questions where it stands, a seek that
// a signal interrupted made again): 0 when every one succeeded.  For a
// stream not opened by Host_Open_Regular_File, EIO when its error flag is
// set (the reason is not known), else 0.
int Host_Read_File_Error(FILE* file);
// The line of the file (1 the first) in which the first read of the
// stream of Host_Open_Regular_File that failed began, counted in the
// bytes before it, which are read anew for it; 0 when every read
// succeeded, for any other stream, when those bytes cannot be read, or
// when its first failure was a seek, which failed in no line.
long Host_Read_File_Error_Line(FILE* file);
// The status of the file of a stream of Host_Open_Regular_File as its open
// looked at it (the look that found it a regular file): 0, or EBADF for
// any other stream, status then untouched.  The file read is the one so
// looked at, with no later look that could fail in between.
int Host_Read_File_Status(FILE* file, struct stat* status);
// The descriptor of a stream of Host_Open_Regular_File (fileno knows none),
// or fileno of any other stream; -1 for null.
int Host_Read_File_Descriptor(FILE* file);
// The system call that reads the streams of Host_Open_Regular_File,
// replaceable by tests to make an I/O error; null puts back read(2).
typedef ssize_t (*RegularFileRead)(int fd, void* bytes, size_t count);
void Set_Regular_File_Read_Call(RegularFileRead read_call);
// The same for the call that moves or tells their position, lseek(2), for
// tests that count or fail it (interrupted once, it is made again).
typedef off_t (*RegularFileSeek)(int fd, off_t offset, int whence);
void Set_Regular_File_Seek_Call(RegularFileSeek seek_call);
// Hands the first size bytes of fd, read from its start with pread (its
// position stays as it is), block by block to put, which answers 0 or an
// error number.  A file that became shorter meanwhile ends the bytes early.
// An end of the program asked (Host_End_Requested, host/hostevent.h) stops
// before the next block.  0 when every byte was handed over; else
// ECANCELED for the end asked, or the error number of the read or of put.
typedef int (*HostBytesPut)(void* context, const char* bytes, size_t count);
int Host_Read_Bytes(int fd, long long size, HostBytesPut put, void* context);
// The bytes of a file as one number, so that the file a program read can
// be told from one changed since, also where its size, inode and times
// stayed the same (a change made in place within the same second, or with
// its times put back): FNV-1a of 64 bits over the bytes in order, and
// their count.
struct HostFileDigest {
  unsigned long long hash;
  long long length;
};
constexpr unsigned long long HOST_DIGEST_START = 0xCBF29CE484222325ULL;  // the FNV-1a offset basis
// hash (HOST_DIGEST_START to begin) carried on over count bytes.
unsigned long long Host_Digest_Bytes(unsigned long long hash, const void* bytes, size_t count);
// From now on the stream of Host_Open_Regular_File (before its first read)
// keeps the digest of the bytes its reader takes from the file: each byte
// once, in the order of the file, also when the reader goes back; bytes
// it skips (a seek forward) are read for it from the open file.
void Host_Keep_Read_Digest(FILE* file);
// The digest of the file of such a stream from its start to its end: the
// bytes its reader took, and those after where it stopped, read from the
// same open file.  0, or EINVAL for a stream that keeps none, the error
// number of a read that failed, ECANCELED once the end of the program is
// asked; *digest is set only with 0.
int Host_Read_File_Digest(FILE* file, HostFileDigest* digest);
// The digest of the first most bytes (or fewer, to its end) of the regular
// file at path, opened as Host_Open_Regular opens it (a link followed,
// nothing else than a regular file read, never waited for), and *status
// that of the file opened (the look of that open).  0, or the error of the
// refused open (errno value or HOST_READ_*), or the error number of the
// look or the read that failed.  It is read to the end of those bytes also
// once the end of the program is asked: the check that waits for it is
// finished, so that an end asked meanwhile is not taken for a file that
// cannot be read, and every call of it that a signal interrupts (EINTR:
// the open, the look, a read) is made again.
int Host_Digest_Regular_File(const char* path, long long most, HostFileDigest* digest, struct stat* status);
// The call through which Host_Digest_Regular_File reads, read(2) unless a
// test replaces it to count or fail those reads; null puts read(2) back.
void Set_File_Digest_Read_Call(RegularFileRead read_call);
// The bytes of the regular file at path (opened as Host_Open_Regular
// opens it) into *bytes, when it holds min_size to max_size bytes: 0, or
// the error of the refused open, EFBIG for a size outside the bounds, or
// the error number of a read that failed; EIO for a file that became
// shorter meanwhile.  *bytes is empty unless 0.
int Host_Read_Whole_File(const char* path, long long min_size, long long max_size, std::vector<unsigned char>* bytes);
// call() made again for as long as it fails (-1) as interrupted by a
// signal (EINTR): its result.  For the calls of a check that must be
// finished whatever signal comes meanwhile (the save's check whether the
// data file may be replaced and was changed since it was read): the
// signal of an end of the program, or any other one caught, interrupts a
// call on a file system that lets it (a network share, FUSE), and says
// nothing of the file.
template <typename Call>
inline auto Host_Retry_Interrupted(Call call) -> decltype(call()) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}
// Writes all count bytes to fd with write_call (write, or a test's stand-in),
// again after an interruption: 0, or the error number of the write that
// failed (EIO for one that wrote nothing without saying why).
int Host_Write_All(int fd, const char* bytes, size_t count,
                   ssize_t (*write_call)(int fd, const void* bytes, size_t count));
// The error of the two opens above as a German phrase in code page 850 that
// completes "Die Datei NAME ...": "ist ein Gerät und keine Datei", "ist
// nicht vorhanden", "kann nicht gelesen werden (keine Berechtigung)", ...
// (the reason of an errno value as File_Error_Text words it, hostfileerror.h).
// An open that an end signal interrupted (EINTR: the program catches no
// other signal) is said as a read the end cut short.  In a static text
// that the next call may overwrite.
const char* Host_Read_Error_Text(int error);
// The same for the refused open of path, but a symbolic link whose target
// is not there (HOST_READ_LINK_TO_NOTHING) is named with its target: "ist
// eine symbolische Verknüpfung, deren Ziel ZIEL nicht vorhanden ist".
const char* Host_Read_Refusal_Text(const char* path, int error);
// The words for a read of an open file that failed (error the errno value
// of Host_Read_File_Error), completing "Die Datei NAME ...": "kann nicht
// gelesen werden (Ein-/Ausgabefehler)".  A read that the end of the program
// cut short (EINTR) is no fault of the file, and its words say what
// happened: "wurde nicht zu Ende gelesen, da das Programm beendet wird".
// Static text as above.
const char* Host_Read_Failure_Text(int error);
// "WHAT PATH REASON; TAIL" into text: the file at path was not read.
// error is that of a refused open as the opens above gave it, named as
// Host_Read_Refusal_Text names it, or with read_failed the errno value of
// a read that failed.
void Host_Format_File_Not_Read(char* text, size_t size, const char* what, const char* path, int error,
                               int read_failed, const char* tail);
// Says it in a notice (PrintMessage, host/hostmsg.h).
void Host_Say_File_Not_Read(const char* what, const char* path, int error, int read_failed, const char* tail);
