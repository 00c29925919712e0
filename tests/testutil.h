// Small helpers shared by the tests.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/hostread.h"
#include "host/hostreplace.h"
#include "host/hostsvc.h"

// A FILE* that writes into memory; Text() returns everything written so far.
class MemFile {
 public:
  MemFile() { file_ = open_memstream(&buf_, &size_); }
  ~MemFile() {
    if (file_) std::fclose(file_);
    std::free(buf_);
  }
  MemFile(const MemFile&) = delete;
  MemFile& operator=(const MemFile&) = delete;
  FILE* get() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  size_t size_ = 0;
  FILE* file_ = nullptr;
};

// The bytes of a file (empty when it cannot be read).
inline std::string Read_File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file holding exactly these bytes.
inline void Write_File_Bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The text with the one place of from replaced by to; a test that relies on
// the place fails when it is not there exactly once.
inline std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// The text with the nth place of from (counted from 1) replaced by to; the
// test fails when there are fewer places.
inline std::string Replaced_Nth(const std::string& text, const std::string& from, const std::string& to, int nth) {
  size_t at = text.find(from);
  for (int i = 1; i < nth && at != std::string::npos; ++i) at = text.find(from, at + 1);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// The names in a folder, sorted.
inline std::vector<std::string> Sorted_Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder under TMPDIR (or /tmp), removed with everything in it.
// A test that needs a folder of at most `longest` characters (to make
// paths near the limits of the module's files) gets one under /tmp when
// TMPDIR lies too deep, as in a checkout deep in the user's folders.
class TempDir {
 public:
  explicit TempDir(size_t longest = 0) {
    const char* base = std::getenv("TMPDIR");
    path_ = std::string(base && *base ? base : "/tmp") + "/hptest.XXXXXX";
    if (longest > 0 && path_.size() > longest) path_ = "/tmp/hptest.XXXXXX";
    if (!mkdtemp(path_.data())) path_.clear();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const { return Sorted_Names(path_); }

 private:
  std::string path_;
};

// The count of a check that the debug builds make beside the path the
// optimised program runs (printed combinations held to their silent pass,
// kept answers computed anew): `debug` there, none in a build without the
// debug checks, which makes no such check.
constexpr int Count_In_Debug_Builds(int debug) {
#ifdef HP_DEBUG_CHECKS
  return debug;
#else
  (void)debug;
  return 0;
#endif
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

// A temporary file that holds the given bytes, open for reading and writing
// at its start; removed when closed.
class FileWith {
 public:
  explicit FileWith(const std::string& bytes) {
    file_ = std::tmpfile();
    if (file_) {
      std::fwrite(bytes.data(), 1, bytes.size(), file_);
      std::rewind(file_);
    }
  }
  ~FileWith() {
    if (file_) std::fclose(file_);
  }
  FileWith(const FileWith&) = delete;
  FileWith& operator=(const FileWith&) = delete;
  FILE* get() { return file_; }
  // The bytes from the current position to the end.
  std::string Rest() {
    std::string rest;
    for (int c; (c = std::getc(file_)) != EOF;) rest += static_cast<char>(c);
    return rest;
  }

 private:
  FILE* file_ = nullptr;
};

// What may stand under a file's name instead of a regular file: a named
// pipe (whose open blocks until a writer comes), a link to a device
// (/dev/zero, read without end), a folder and a socket (whose open fails
// with "no such device"); each with what the program says it is.
struct SpecialFile {
  void (*make)(const std::string& path);
  const char* what;
};
inline void Make_Named_Pipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
inline void Make_Device_Link(const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }
inline void Make_Folder(const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }
// A socket bound at the name, as a server leaves one in a folder.  A
// socket address holds a path of at most 107 bytes, fewer than a folder
// deep in a checkout may need: the socket is bound through the open
// folder's entry in /proc, so that only the file's own name counts.
inline void Make_Socket(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const int dir = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0) << folder;
  const std::string short_path = "/proc/self/fd/" + std::to_string(dir) + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(short_path.size(), sizeof address.sun_path) << name;
  short_path.copy(address.sun_path, short_path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const int bound = fd < 0 ? -1 : bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (fd >= 0) close(fd);  // the socket stays in the folder
  close(dir);
  ASSERT_EQ(bound, 0) << path;
}
// Three folder names of 200 characters each, each with its "/": deep
// enough for a path longer than any fixed line of a message.
inline std::string Deep_Folders() {
  std::string folders;
  for (char c : {'a', 'b', 'c'}) folders += std::string(200, c) + "/";
  return folders;
}
// A symbolic link whose target is not there, as to an unmounted share.
inline void Make_Link_To_Nothing(const std::string& path) {
  ASSERT_EQ(symlink((path + ".Ziel/fehlt").c_str(), path.c_str()), 0);
}
inline const SpecialFile kNamedPipe = {Make_Named_Pipe, "ist eine benannte Pipe (FIFO) und keine Datei"};
inline const SpecialFile kDeviceLink = {Make_Device_Link, "ist ein Gerät und keine Datei"};
inline const SpecialFile kFolder = {Make_Folder, "ist ein Ordner und keine Datei"};
inline const SpecialFile kSocket = {Make_Socket, "ist ein Socket und keine Datei"};
inline const SpecialFile kLinkToNothing = {Make_Link_To_Nothing, "ist ein Verweis auf eine nicht vorhandene Datei"};

// What is at a name: a file, a link, a pipe, ... (a link is not followed).
inline std::filesystem::file_type Kind_At(const std::string& path) {
  return std::filesystem::symlink_status(path).type();
}

// Runs fn in a child process: true when it ended by itself with 0 within
// the bound.  The bound is a watchdog against a wait without end (a pipe
// opened for reading, /dev/zero read to its end), generous for a slow
// machine under the sanitizers: no test measures speed with it.
inline bool Ends_In_Child(const std::function<int()>& fn, int seconds = 30) {
  const pid_t child = fork();
  if (child == 0) _exit(fn());
  if (child < 0) return false;
  int status = 0;
  for (int waited_ms = 0; waited_ms < seconds * 1000; waited_ms += 10) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0) return false;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

// The temporary that a writer killed while writing leaves beside path (a
// child process that opens it as Open_Replacing_File does and ends without
// finishing): its name in path's folder, or "" when none was left.
inline std::string Leave_Killed_Writers_Temporary(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('/'));
  const std::vector<std::string> before = Sorted_Names(folder);
  const pid_t child = fork();
  if (child == 0) {
    FILE* file = Open_Replacing_File(path.c_str());
    if (file) {
      std::fputs("halb", file);
      std::fflush(file);
    }
    _exit(file ? 0 : 1);  // killed: nothing finished, nothing renamed
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
  for (const std::string& name : Sorted_Names(folder))
    if (std::find(before.begin(), before.end(), name) == before.end()) return name;
  return "";
}

// A 24-bit BMP of rows given top row first as 0xRRGGBB values.
inline void Write_BMP(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
  const int row = (w * 3 + 3) & ~3;
  std::vector<unsigned char> out(54 + row * h, 0);
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = px[(h - 1 - y) * w + x];
      unsigned char* p = &out[54 + y * row + x * 3];
      p[0] = c & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = (c >> 16) & 0xFF;
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                              static_cast<std::streamsize>(out.size()));
}

// The host's clock stands still for the lifetime of the object and moves
// only by Host_Advance_Test_Clock and by pauses (JOVSleep, which then
// returns at once): timed behaviour is checked without wall time.
class TestClock {
 public:
  TestClock() { Host_Set_Test_Clock(1); }
  ~TestClock() { Host_Set_Test_Clock(0); }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;
  double Now() const { return Host_Clock_Seconds(); }
  void Advance(double seconds) { Host_Advance_Test_Clock(seconds); }
};

// Files of this process (and of the programs it starts meanwhile) may grow
// to at most `bytes` for the lifetime of the object: a write beyond fails
// with EFBIG, as on a disk that is full, also for the root user.  Keep it
// short: the test's own output to a file is held to the limit too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    struct rlimit small = {bytes, old_.rlim_max};
    old_handler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit old_;
  void (*old_handler_)(int);
};

// File permissions hold for this process for the lifetime of the object,
// also for the root user, who reads and writes past them: the two
// capabilities that override them leave the effective set and come back
// from the permitted set at the end.  A user without them is held anyway.
// Ok() is false when the capabilities could not be read or dropped.
class PermissionsHold {
 public:
  PermissionsHold() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
    const unsigned override_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    held[0].effective &= ~override_bits;
    ok_ = syscall(SYS_capset, &header_, held) == 0;
  }
  ~PermissionsHold() {
    if (ok_) syscall(SYS_capset, &header_, saved_);
  }
  bool Ok() const { return ok_; }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

 private:
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool ok_ = false;
};

// For the lifetime of the object the reads of the file at path (found by
// its inode, so that its other names count too) through the streams of
// Host_Open_Regular_File go at most chunk bytes at a time, and those that
// fails(call, offset) names (call counted from 1, offset where the read
// begins) fail with EIO, as a disk with a bad block does.
class ReadFault {
 public:
  using Fails = std::function<bool(int call, off_t at)>;
  ReadFault(const std::string& path, Fails fails, size_t chunk = 512) {
    struct stat st;
    inode_ = stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    fails_ = std::move(fails);
    chunk_ = chunk;
    calls_ = 0;
    Set_Regular_File_Read_Call(Read);
  }
  ~ReadFault() {
    Set_Regular_File_Read_Call(nullptr);
    fails_ = nullptr;
  }
  ReadFault(const ReadFault&) = delete;
  ReadFault& operator=(const ReadFault&) = delete;

 private:
  static ssize_t Read(int fd, void* bytes, size_t count) {
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_ino != inode_) return read(fd, bytes, count);
    if (fails_(++calls_, lseek(fd, 0, SEEK_CUR))) {
      errno = EIO;
      return -1;
    }
    return read(fd, bytes, count < chunk_ ? count : chunk_);
  }
  inline static ino_t inode_ = 0;
  inline static Fails fails_;
  inline static size_t chunk_ = 0;
  inline static int calls_ = 0;
};

// Counts a call of the kind kind in counts (each kind counted from 1):
// whether it is the one numbered nth of the kind fail_kind, the one a test
// fails (nth 0: none; -1: every call of that kind).
inline bool Count_Call_Of_Kind(int* counts, int kind, int fail_kind, int nth) {
  const int n = ++counts[kind];
  return kind == fail_kind && (n == nth || nth < 0);
}

// Calls of one or several kinds counted together, the one numbered at
// (from 1; 0: none) failing once as a call that a signal interrupted: the
// stand-in of each call asks Interrupted() before it makes the call.
struct InterruptedCall {
  int calls = 0, at = 0;
  // Counts from 0 again, at the one to interrupt.
  void Restart(int interrupt_at) {
    calls = 0;
    at = interrupt_at;
  }
  // Counts a call: whether it is the one to interrupt, with errno EINTR.
  bool Interrupted() {
    if (!Count_Call_Of_Kind(&calls, 0, 0, at)) return false;
    errno = EINTR;
    return true;
  }
};

// The calls through which an outside file is opened (Host_Open_Regular:
// the open, the look at the file opened, the two that end its
// non-blocking mode), its stream seeks or tells where it stands, and its
// name is looked at (Host_Look_At_Path: what a failed open met, whether a
// name that opened nothing is a link or free).
enum class OpenCall { OPEN, LOOK, GET_FLAGS, SET_FLAGS, SEEK, PATH_LOOK };
// How many kinds OpenCall has: OpenCall(k) for k from 0 below it is each.
inline constexpr int kOpenCallKinds = int(OpenCall::PATH_LOOK) + 1;
inline const char* Open_Call_Name(OpenCall call) {
  static const char* const names[kOpenCallKinds] = {"the open", "the look at the file opened",
                                                    "the question of its flags", "the end of its non-blocking mode",
                                                    "a seek", "the look at its name"};
  return names[int(call)];
}
// The four calls of an open, each of which a fault meets once per open.
inline constexpr OpenCall kOpenCalls[] = {OpenCall::OPEN, OpenCall::LOOK, OpenCall::GET_FLAGS, OpenCall::SET_FLAGS};

// How many calls of each kind of OpenCall a run made on a file.
struct OpenCallCounts {
  int of[kOpenCallKinds] = {};
  int operator[](OpenCall call) const { return of[int(call)]; }
};
// Every call that a run made (counts, by kind: that of the run with
// nothing failing) as the pairs of its kind and number to fail one at a
// time: each call of each kind in turn, the look at a name included.
inline std::vector<std::pair<OpenCall, int>> Each_Open_Call(const OpenCallCounts& counts) {
  std::vector<std::pair<OpenCall, int>> calls;
  for (int k = 0; k < kOpenCallKinds; ++k)
    for (int nth = 1; nth <= counts.of[k]; ++nth) calls.push_back({OpenCall(k), nth});
  return calls;
}

// For the lifetime of the object the calls of OpenCall on the file at path
// (the file that has the name at the moment of the call, found by its
// inode, so that a file saved anew under the name is met too; a look at
// the name itself also where nothing or a link to nothing has it) are
// counted, each kind from 1, and the one numbered nth of the kind call
// fails with error: EINTR, as a call that a signal interrupted on a
// network share or FUSE, is not made; any other error as the file system
// would give it.  With nth 0 none fails (the calls are only counted); with
// nth -1 every call of the kind fails.
class OpenFault {
 public:
  OpenFault(const std::string& path, OpenCall call, int nth = 1, int error = EINTR) {
    path_ = path;
    call_ = call;
    nth_ = nth;
    error_ = error;
    for (int& c : counts_) c = 0;
    Set_Regular_File_Open_Calls(Open, Look);
    Set_Regular_File_Control_Call(Control);
    Set_Regular_File_Seek_Call(Seek);
    Set_Regular_File_Path_Look_Call(Path_Look);
  }
  ~OpenFault() {
    Set_Regular_File_Open_Calls(nullptr, nullptr);
    Set_Regular_File_Control_Call(nullptr);
    Set_Regular_File_Seek_Call(nullptr);
    Set_Regular_File_Path_Look_Call(nullptr);
  }
  OpenFault(const OpenFault&) = delete;
  OpenFault& operator=(const OpenFault&) = delete;
  // The calls of the kind made on the file (a failed one included).
  static int Count(OpenCall call) { return counts_[int(call)]; }
  // How many calls of each kind were made on the file (kept after the
  // object is gone, until the next one is made).
  static OpenCallCounts Counts() {
    OpenCallCounts counts;
    for (int k = 0; k < kOpenCallKinds; ++k) counts.of[k] = counts_[k];
    return counts;
  }
  // Whether the call to fail came.
  static bool Met() { return nth_ != 0 && counts_[int(call_)] >= (nth_ < 0 ? 1 : nth_); }

 private:
  static bool Fails(OpenCall call) { return Count_Call_Of_Kind(counts_, int(call), int(call_), nth_); }
  static bool Same_File(const struct stat& st) {
    struct stat named;
    return stat(path_.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino;
  }
  static bool Of_File(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && Same_File(st);
  }
  static bool Of_File(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && Same_File(st);
  }
  static int Failed() {
    errno = error_;
    return -1;
  }
  static int Open(const char* path, int flags) {
    return Of_File(path) && Fails(OpenCall::OPEN) ? Failed() : open(path, flags);
  }
  static int Look(int fd, struct stat* st) { return Of_File(fd) && Fails(OpenCall::LOOK) ? Failed() : fstat(fd, st); }
  static int Control(int fd, int command, int argument) {
    const OpenCall call = command == F_GETFL ? OpenCall::GET_FLAGS : OpenCall::SET_FLAGS;
    return Of_File(fd) && Fails(call) ? Failed() : fcntl(fd, command, argument);
  }
  static off_t Seek(int fd, off_t offset, int whence) {
    return Of_File(fd) && Fails(OpenCall::SEEK) ? off_t(Failed()) : lseek(fd, offset, whence);
  }
  static bool Of_Name(const char* path) {
    const auto normal = [](const std::string& p) { return std::filesystem::absolute(p).lexically_normal(); };
    return normal(path) == normal(path_) || Of_File(path);
  }
  static int Path_Look(const char* path, bool follow, struct stat* st) {
    if (Of_Name(path) && Fails(OpenCall::PATH_LOOK)) return Failed();
    return follow ? stat(path, st) : lstat(path, st);
  }
  inline static std::string path_;
  inline static OpenCall call_ = OpenCall::OPEN;
  inline static int nth_ = 0, error_ = 0;
  inline static int counts_[kOpenCallKinds] = {};
};

// For the lifetime of the object the look whether a file may be written
// before it is replaced (access(2), host/hostreplace.h) fails with the
// error set (Set), or is the system's own while it is 0.
class AccessFault {
 public:
  explicit AccessFault(int error = 0) {
    error_ = error;
    Set_Replacing_File_Access_Call(Access);
  }
  ~AccessFault() {
    Set_Replacing_File_Access_Call(nullptr);
    error_ = 0;
  }
  AccessFault(const AccessFault&) = delete;
  AccessFault& operator=(const AccessFault&) = delete;
  static void Set(int error) { error_ = error; }

 private:
  static int Access(const char* path, int mode) {
    if (!error_) return access(path, mode);
    errno = error_;
    return -1;
  }
  inline static int error_ = 0;
};
