// Opening outside input for reading: regular files only, opened without
// waiting on a pipe or a device, and the reasons of a refusal in German.
#include "host/hostread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"

static int Not_Regular(mode_t mode) {
  if (S_ISDIR(mode)) return HOST_READ_FOLDER;
  if (S_ISFIFO(mode)) return HOST_READ_PIPE;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return HOST_READ_DEVICE;
  if (S_ISSOCK(mode)) return HOST_READ_SOCKET;
  return HOST_READ_SPECIAL;
}

// An open that failed with ENXIO met a socket or a device without its
// driver, neither of which is a missing device to the user: what stands
// at path, looked at as the open looked (extra_flags may hold O_NOFOLLOW).
static int Open_Failure(const char* path, int extra_flags, int error) {
  struct stat st;
  if (error != ENXIO) return error;
  const int looked = Host_Look_At_Path(path, !(extra_flags & O_NOFOLLOW), &st);
  return looked == 0 && !S_ISREG(st.st_mode) ? Not_Regular(st.st_mode) : error;
}

static int Look_At_Path(const char* path, bool follow, struct stat* status) {
  return follow ? stat(path, status) : lstat(path, status);
}
static RegularFilePathLook Path_Look_Call = Look_At_Path;

void Set_Regular_File_Path_Look_Call(RegularFilePathLook look_call) {
  Path_Look_Call = look_call ? look_call : Look_At_Path;
}

int Host_Look_At_Path(const char* path, bool follow, struct stat* status) {
  assert(path && status);
  return Host_Retry_Interrupted([&] { return Path_Look_Call(path, follow, status); });
}

static int Open_File(const char* path, int flags) { return open(path, flags); }
static int Control_File(int fd, int command, int argument) { return fcntl(fd, command, argument); }
static RegularFileOpen Open_Call = Open_File;
static RegularFileLook Look_Call = fstat;
static RegularFileControl Control_Call = Control_File;

void Set_Regular_File_Open_Calls(RegularFileOpen open_call, RegularFileLook look_call) {
  Open_Call = open_call ? open_call : Open_File;
  Look_Call = look_call ? look_call : fstat;
}

void Set_Regular_File_Control_Call(RegularFileControl control_call) {
  Control_Call = control_call ? control_call : Control_File;
}

// Host_Open_Regular, the file's status at the open into *status.  Each of
// its calls that a signal interrupts (EINTR, where the file system lets a
// signal interrupt it: a network share, FUSE) is made again: a signal says
// nothing of the file, which must be neither refused nor taken for
// damaged for it.
static int Open_Regular(const char* path, int extra_flags, int* error, struct stat* status) {
  int failure = ENOENT;
  if (!path || !*path) {
    if (error) *error = failure;
    return -1;
  }
  // Without O_NONBLOCK the open of a pipe would wait for a writer; a
  // device would open, and a read on /dev/zero never ends.
  const int open_flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | extra_flags;
  const int fd = Host_Retry_Interrupted([&] { return Open_Call(path, open_flags); });
  if (fd < 0) {
    if (error) *error = Open_Failure(path, extra_flags, errno);
    return -1;
  }
  int flags = -1;
  if (Host_Retry_Interrupted([&] { return Look_Call(fd, status); }) != 0) {
    failure = errno;
  } else if (!S_ISREG(status->st_mode)) {
    failure = Not_Regular(status->st_mode);
  } else if ((flags = Host_Retry_Interrupted([&] { return Control_Call(fd, F_GETFL, 0); })) == -1 ||
             Host_Retry_Interrupted([&] { return Control_Call(fd, F_SETFL, flags & ~O_NONBLOCK); }) != 0) {
    failure = errno;
  } else {
    if (error) *error = 0;
    return fd;
  }
  close(fd);
  if (error) *error = failure;
  return -1;
}

int Host_Open_Regular(const char* path, int extra_flags, int* error, long long* size) {
  struct stat st;
  const int fd = Open_Regular(path, extra_flags, error, &st);
  if (size) *size = fd >= 0 ? st.st_size : 0;
  return fd;
}

/* ---- the streams of outside files ---- */

// A stream over the descriptor that notes the first read (or seek) that
// failed: the stream itself only sets its error flag, and errno is gone by
// the time the reader has given up.  The open streams are chained to be found by
// their FILE.
struct RegularStream {
  FILE* file;
  int fd;
  int error;
  RegularStream* next;
  long long position;   // of fd, as the stream's reads and seeks moved it
  bool digesting;       // Host_Keep_Read_Digest asked for the digest
  int digest_error;     // the read for it that failed, 0 while none
  long long digested;   // the bytes of the file's start in hash
  unsigned long long hash;
  long long error_at;   // where the read that failed first began, -1 for a seek
  struct stat status;   // of the file, as its open looked at it
};

static RegularStream* Open_Streams = nullptr;
static RegularFileRead Read_Call = read;
static RegularFileSeek Seek_Call = lseek;
static RegularFileRead Digest_Read_Call = read;

void Set_Regular_File_Read_Call(RegularFileRead read_call) { Read_Call = read_call ? read_call : read; }
void Set_Regular_File_Seek_Call(RegularFileSeek seek_call) { Seek_Call = seek_call ? seek_call : lseek; }

static int Put_In_Digest(void* context, const char* bytes, size_t count) {
  RegularStream* s = static_cast<RegularStream*>(context);
  s->hash = Host_Digest_Bytes(s->hash, bytes, count);
  s->digested += static_cast<long long>(count);
  return 0;
}

static int Read_Bytes_At(int fd, long long from, long long size, HostBytesPut put, void* context);

// The bytes of the file from the end of the digest up to until (or its
// end) into it, read from the open file without moving its position.
static void Digest_File_Up_To(RegularStream* s, long long until) {
  if (!s->digest_error && until > s->digested)
    s->digest_error = Read_Bytes_At(s->fd, s->digested, until - s->digested, Put_In_Digest, s);
}

// The count bytes the reader just took at the stream's position into the
// digest, those not in it yet: bytes read again after a seek back are in
// it once, bytes skipped by a seek forward are read for it first.
static void Digest_Read(RegularStream* s, const char* bytes, size_t count) {
  Digest_File_Up_To(s, s->position);
  if (!s->digest_error && s->digested < s->position)
    s->digest_error = ESTALE;  // the file ended before bytes its reader took: it changed under it
  const long long end = s->position + static_cast<long long>(count);
  if (s->digest_error || end <= s->digested) return;
  const size_t known = size_t(s->digested - s->position);
  Put_In_Digest(s, bytes + known, count - known);
}

// Once the end of the program is asked, every read fails as interrupted:
// the reader stops at once, and what it stopped at is not taken for the
// end of the file, which would make a whole file look cut short.
static ssize_t Stream_Read(void* cookie, char* bytes, size_t count) {
  RegularStream* s = static_cast<RegularStream*>(cookie);
  for (;;) {
    if (Host_End_Requested()) {
      if (!s->error) s->error = EINTR, s->error_at = s->position;
      return -1;
    }
    const ssize_t n = Read_Call(s->fd, bytes, count);
    if (n >= 0) {
      if (s->digesting) Digest_Read(s, bytes, size_t(n));
      s->position += n;
      return n;
    }
    if (errno == EINTR) continue;
    if (!s->error) s->error = errno ? errno : EIO, s->error_at = s->position;
    return -1;
  }
}

// A seek that a signal interrupted is made again.  One that fails
// otherwise is the stream's failure as a failed read is: the reader that
// asked where it stands, or went back to read again, goes on from a wrong
// place, and what it then finds is no damage of the file.
static int Stream_Seek(void* cookie, off64_t* position, int whence) {
  RegularStream* s = static_cast<RegularStream*>(cookie);
  const off_t at = Host_Retry_Interrupted([&] { return Seek_Call(s->fd, off_t(*position), whence); });
  if (at < 0) {
    if (!s->error) s->error = errno ? errno : EIO, s->error_at = -1;  // no line of the file failed
    return -1;
  }
  *position = at;
  s->position = at;
  return 0;
}

static int Stream_Close(void* cookie) {
  RegularStream* s = static_cast<RegularStream*>(cookie);
  for (RegularStream** p = &Open_Streams; *p; p = &(*p)->next)
    if (*p == s) {
      *p = s->next;
      break;
    }
  const int closed = close(s->fd);
  std::free(s);
  return closed;
}

static RegularStream* Stream_Of(FILE* file) {
  if (!file) return nullptr;
  for (RegularStream* s = Open_Streams; s; s = s->next)
    if (s->file == file) return s;
  return nullptr;
}

FILE* Host_Open_Regular_File(const char* path, int* error, long long* size, int extra_flags) {
  struct stat st;
  const int fd = Open_Regular(path, extra_flags, error, &st);
  if (size) *size = fd >= 0 ? st.st_size : 0;
  if (fd < 0) return nullptr;
  RegularStream* s = static_cast<RegularStream*>(std::malloc(sizeof(RegularStream)));
  static const cookie_io_functions_t calls = {Stream_Read, nullptr, Stream_Seek, Stream_Close};
  if (s) *s = RegularStream{nullptr, fd, 0, Open_Streams, 0, false, 0, 0, HOST_DIGEST_START, 0, st};
  if (!s || !(s->file = fopencookie(s, "r", calls))) {
    if (error) *error = s ? errno : ENOMEM;
    close(fd);
    std::free(s);
    return nullptr;
  }
  Open_Streams = s;
  return s->file;
}

int Host_Read_File_Error(FILE* file) {
  if (const RegularStream* s = Stream_Of(file)) return s->error;
  return file && std::ferror(file) ? EIO : 0;
}

static int Count_Line_Ends(void* context, const char* bytes, size_t count) {
  long* lines = static_cast<long*>(context);
  for (size_t i = 0; i < count; ++i) *lines += bytes[i] == '\n';
  return 0;
}

long Host_Read_File_Error_Line(FILE* file) {
  const RegularStream* s = Stream_Of(file);
  if (!s || !s->error || s->error_at < 0) return 0;
  long lines = 1;
  return Read_Bytes_At(s->fd, 0, s->error_at, Count_Line_Ends, &lines) == 0 ? lines : 0;
}

int Host_Read_File_Status(FILE* file, struct stat* status) {
  assert(status);
  const RegularStream* s = Stream_Of(file);
  if (!s) return EBADF;
  *status = s->status;
  return 0;
}

int Host_Read_File_Descriptor(FILE* file) {
  if (const RegularStream* s = Stream_Of(file)) return s->fd;
  return file ? fileno(file) : -1;
}

unsigned long long Host_Digest_Bytes(unsigned long long hash, const void* bytes, size_t count) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < count; ++i) hash = (hash ^ p[i]) * 0x100000001B3ULL;  // the FNV prime of 64 bits
  return hash;
}

void Host_Keep_Read_Digest(FILE* file) {
  RegularStream* s = Stream_Of(file);
  assert(s && s->position == 0 && s->digested == 0);  // before the first read
  if (s) s->digesting = true;
}

int Host_Read_File_Digest(FILE* file, HostFileDigest* digest) {
  assert(digest);
  RegularStream* s = Stream_Of(file);
  if (!s || !s->digesting) return EINVAL;
  Digest_File_Up_To(s, LLONG_MAX);
  if (s->digest_error) return s->digest_error;
  *digest = HostFileDigest{s->hash, s->digested};
  return 0;
}

void Set_File_Digest_Read_Call(RegularFileRead read_call) { Digest_Read_Call = read_call ? read_call : read; }

// The first most bytes of fd, read from its position on, into the digest
// of s: 0, or the error number of the read that failed.  The end of the
// program is not asked: a file is short, and its check is finished.
static int Digest_Descriptor(RegularStream* s, long long most) {
  char buffer[65536];
  while (s->digested < most) {
    const long long left = most - s->digested;
    const size_t want = left < static_cast<long long>(sizeof buffer) ? size_t(left) : sizeof buffer;
    const ssize_t n = Digest_Read_Call(s->fd, buffer, want);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;  // the signal of an end: the read is done all the same
      return errno ? errno : EIO;
    }
    Put_In_Digest(s, buffer, size_t(n));
  }
  return 0;
}

int Host_Digest_Regular_File(const char* path, long long most, HostFileDigest* digest, struct stat* status) {
  assert(digest && status);
  int error = 0;
  const int fd = Open_Regular(path, 0, &error, status);
  if (fd < 0) return error;
  RegularStream s = {nullptr, fd, 0, nullptr, 0, true, 0, 0, HOST_DIGEST_START, 0, *status};
  s.digest_error = Digest_Descriptor(&s, most);
  close(fd);
  if (s.digest_error) return s.digest_error;
  *digest = HostFileDigest{s.hash, s.digested};
  return 0;
}

int Host_Read_Refusal(const char* path, int error) {
  if (error != ENOENT && error != ENOTDIR) return error;
  struct stat status;
  if (!path || Host_Look_At_Path(path, false, &status) != 0) return 0;
  return S_ISLNK(status.st_mode) ? HOST_READ_LINK_TO_NOTHING : error;
}

// The size bytes of fd from the offset from on to put, as Host_Read_Bytes
// hands them.
static int Read_Bytes_At(int fd, long long from, long long size, HostBytesPut put, void* context) {
  char buffer[65536];
  for (long long at = from; at - from < size;) {
    if (Host_End_Requested()) return ECANCELED;
    const long long left = size - (at - from);
    const size_t want = left < static_cast<long long>(sizeof buffer) ? size_t(left) : sizeof buffer;
    const ssize_t n = pread(fd, buffer, want, at);
    if (n == 0) break;  // the file became shorter: what there is
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno ? errno : EIO;
    }
    if (const int error = put(context, buffer, size_t(n))) return error;
    at += n;
  }
  return 0;
}

int Host_Read_Bytes(int fd, long long size, HostBytesPut put, void* context) {
  return Read_Bytes_At(fd, 0, size, put, context);
}

static int Append_Bytes(void* context, const char* bytes, size_t count) {
  std::vector<unsigned char>* v = static_cast<std::vector<unsigned char>*>(context);
  v->insert(v->end(), bytes, bytes + count);
  return 0;
}

int Host_Read_Whole_File(const char* path, long long min_size, long long max_size, std::vector<unsigned char>* bytes) {
  assert(bytes);
  bytes->clear();
  int error = 0;
  long long size = 0;
  const int fd = Host_Open_Regular(path, 0, &error, &size);
  if (fd < 0) return error;
  if (size < min_size || size > max_size) error = EFBIG;
  if (!error) bytes->reserve(size_t(size));
  if (!error) error = Host_Read_Bytes(fd, size, Append_Bytes, bytes);
  if (!error && (long long)bytes->size() != size) error = EIO;  // cut short meanwhile
  close(fd);
  if (error) bytes->clear();
  return error;
}

int Host_Write_All(int fd, const char* bytes, size_t count,
                   ssize_t (*write_call)(int fd, const void* bytes, size_t count)) {
  for (size_t done = 0; done < count;) {
    const ssize_t n = write_call(fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 && errno ? errno : EIO;  // nothing written is no progress either
    done += size_t(n);
  }
  return 0;
}

const char* Host_Read_Error_Text(int error) {
  static char text[120];
  switch (error) {
    case HOST_READ_FOLDER: return "ist ein Ordner und keine Datei";
    case HOST_READ_PIPE: return "ist eine benannte Pipe (FIFO) und keine Datei";
    case HOST_READ_DEVICE: return "ist ein Gerät und keine Datei"_cp;
    case HOST_READ_SOCKET: return "ist ein Socket und keine Datei";
    case HOST_READ_SPECIAL: return "ist keine gewöhnliche Datei"_cp;
    case HOST_READ_LINK_TO_NOTHING: return "ist ein Verweis auf eine nicht vorhandene Datei";
    case ENOENT:
    case ENOTDIR: return "ist nicht vorhanden";
    case EACCES:
    case EPERM:
    case EIO:
    case EINTR: return Host_Read_Failure_Text(error);
    default:
      std::snprintf(text, sizeof text, "kann nicht geöffnet werden (%s)"_cp, File_Error_Text(error));
      return text;
  }
}

const char* Host_Read_Refusal_Text(const char* path, int error) {
  if (error != HOST_READ_LINK_TO_NOTHING || !path) return Host_Read_Error_Text(error);
  static char text[PATH_MAX + 80];
  char target[PATH_MAX];
  const ssize_t n = readlink(path, target, sizeof target - 1);
  target[n > 0 ? n : 0] = '\0';
  std::snprintf(text, sizeof text, "ist eine symbolische Verknüpfung, deren Ziel %s nicht vorhanden ist"_cp,
                n > 0 ? target : "?");
  return text;
}

const char* Host_Read_Failure_Text(int error) {
  if (error == EINTR) return "wurde nicht zu Ende gelesen, da das Programm beendet wird";  // only the end sets it
  static char text[120];
  std::snprintf(text, sizeof text, "kann nicht gelesen werden (%s)", File_Error_Text(error));
  return text;
}

void Host_Format_File_Not_Read(char* text, size_t size, const char* what, const char* path, int error,
                               int read_failed, const char* tail) {
  std::snprintf(text, size, "%s %s %s; %s", what, path,
                read_failed ? Host_Read_Failure_Text(error) : Host_Read_Refusal_Text(path, error), tail);
}

void Host_Say_File_Not_Read(const char* what, const char* path, int error, int read_failed, const char* tail) {
  char text[2 * PATH_MAX + 400];
  Host_Format_File_Not_Read(text, sizeof text, what, path, error, read_failed, tail);
  PrintMessage(text);
}
