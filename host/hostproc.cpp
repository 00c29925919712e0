// Processes and files of the host window library: host programs started
// through posix_spawn with an argument vector, their watch and end, file
// copies and DOS-style folder scans.
#include "host/hostproc.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostread.h"

extern char** environ;

// Children started without waiting; each is collected once it has ended.
struct Child {
  pid_t pid;
  bool running;
  std::string program;  // file name of the program, without its folder
  int status;           // exit status once ended normally, else -1
};
static std::vector<Child> children;

static std::string Slashes(const char* path) {
  std::string p = path ? path : "";
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

static std::string Program_Path(const char* path) {
  std::string p = Host_Program_File(path);
  struct stat st;
  if (stat(p.c_str(), &st) != 0 && p.size() > 4) {
    std::string tail = p.substr(p.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".exe") p = Host_Find_Path(p.substr(0, p.size() - 4));
  }
  return p;
}

static pid_t Spawn(const std::string& program, char* const argv[], const char* output_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output_path) {
    posix_spawn_file_actions_addopen(&actions, 1, output_path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  char* fallback[2] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                             argv && argv[0] ? argv : fallback, environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Waits for the child's end: its exit status, -1 when it did not end
// normally.  An end of the program asked meanwhile (SIGTERM, SIGINT or
// SIGHUP in the window, which cut the pause short) ends the wait at once
// with -1: the program ends without waiting for the opener or the print
// command, which go on by themselves.  The child is asked in pauses that
// grow to a twentieth of a second, so that a signal that comes just
// between the question and the pause holds the end up no longer than that.
static int Wait_For(pid_t pid) {
  int status = 0;
  for (long pause_us = 1000;; pause_us = std::min(2 * pause_us, 50000L)) {
    if (Host_End_Requested()) return -1;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) return -1;
    const struct timespec pause = {0, pause_us * 1000};
    nanosleep(&pause, nullptr);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int JOVSpawnv(int mode, const char* path, char* const argv[]) {
  if (!path || !*path) return -1;
  const std::string program = Program_Path(path);
  const pid_t pid = Spawn(program, argv, nullptr);
  if (pid <= 0) return -1;
  if (mode == 0) {
    const int status = Wait_For(pid);
    // The program waited for is done with the screen (the annex editor
    // shows a window of its own): typing goes to this window again.
    Host_Window_Take_Focus();
    return status;
  }
  children.push_back(Child{pid, true, program.substr(program.find_last_of('/') + 1), -1});
  return static_cast<int>(pid);
}

int Host_Run_Program(const char* path, char* const argv[], const char* output_path) {
  if (!path || !*path || !output_path) return -1;
  const pid_t pid = Spawn(Program_Path(path), argv, output_path);
  return pid > 0 ? Wait_For(pid) : -1;
}

static Child* Child_Of(int pid) {
  for (Child& c : children)
    if (c.pid == pid) return &c;
  return nullptr;
}

// Collects a child that has ended; true while it runs.
static bool Still_Running(Child& c) {
  if (!c.running) return false;
  int status = 0;
  const pid_t r = waitpid(c.pid, &status, WNOHANG);
  if (r == 0) return true;
  c.running = false;
  if (r == c.pid && WIFEXITED(status)) c.status = WEXITSTATUS(status);
  return false;
}

int CheckJOVProcess(int pid, int) {
  Child* c = pid > 0 ? Child_Of(pid) : nullptr;
  return c && Still_Running(*c) ? 5 : 0;
}

int Host_Process_Exit_Status(int pid) {
  Child* c = pid > 0 ? Child_Of(pid) : nullptr;
  return c && !Still_Running(*c) ? c->status : -1;
}

int TerminateJOVProcess(int pid, int) {
  Child* c = pid > 0 ? Child_Of(pid) : nullptr;
  if (!c) return 0;
  if (!Still_Running(*c)) return 1;
  kill(c->pid, SIGTERM);
  for (int i = 0; i < 100 && Still_Running(*c); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (Still_Running(*c)) {
    kill(c->pid, SIGKILL);
    int status = 0;
    waitpid(c->pid, &status, 0);
    c->running = false;
  }
  return 1;
}

int ShowJOVProcessWindow(int pid, int) { return CheckJOVProcess(pid, 0) == 5 ? 1 : 0; }

// Windows whose titles name their program: such a window belongs to that
// program alone, so that another host program running (the 3D viewer, say)
// does not pass for it.
static const struct {
  const char* title;
  const char* program;
} Program_Windows[] = {
    {"JOV - Vevevodaduzav 2.0", "Raridav"},           // the section manager
    {"JOV - Vevevodaduzav", "DIDORUV"},               // its predecessor
    {"JOV - Schnittgrößenauswahl"_cp, "Murtavex"},  // section-force sets
    {"JOV - Bauteilauswahl", "Pelkorin"},             // components of the project
    {"JOV - Planbearbeitung", "Linorama"},            // plan editing
};

int FindJOVWindow(const char* title, int length) {
  if (!title || length <= 0 || !*title) return 0;
  const std::string asked(title, strnlen(title, static_cast<size_t>(length)));
  const char* program = nullptr;
  for (const auto& w : Program_Windows)
    if (asked == w.title) program = w.program;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((!program || it->program == program) && Still_Running(*it)) return static_cast<int>(it->pid);
  return 0;
}

// --- Files -------------------------------------------------------------------------------

// Writes all of the bytes to the descriptor in context: 0, or the error
// number of the write that failed.
static int Put_Bytes(void* context, const char* bytes, std::size_t count) {
  return Host_Write_All(*static_cast<const int*>(context), bytes, count, write);
}

// Copies the first size bytes of in into the new or emptied destination
// (flags of its open as JOVCopyFile's); the caller closes in.  An end of the
// program asked meanwhile stops the copy, which then fails.
static int Copy_Bytes(int in, long long size, const char* destination, int flags) {
  // Emptied only once it is known to be a regular file (opened without
  // waiting: a pipe there would block the open until a reader came) and not
  // the source itself (a copy onto itself, also through another name, would
  // lose the file).
  int out = open(destination, flags | O_NONBLOCK, 0644);
  struct stat source_stat, destination_stat;
  if (out < 0 || fstat(in, &source_stat) != 0 || fstat(out, &destination_stat) != 0 ||
      !S_ISREG(destination_stat.st_mode) ||
      (source_stat.st_dev == destination_stat.st_dev &&
       source_stat.st_ino == destination_stat.st_ino) ||
      ftruncate(out, 0) != 0) {
    if (out >= 0) close(out);
    if (out >= 0 && (flags & O_EXCL)) unlink(destination);  // made new here: no copy is left
    return 0;
  }
  bool ok = Host_Read_Bytes(in, size, Put_Bytes, &out) == 0;
  if (close(out) != 0) ok = false;
  // A copy that stopped halfway is no copy; one made new is removed.
  if (!ok && (flags & O_EXCL)) unlink(destination);
  return ok ? 1 : 0;
}

static int Copy_Flags(int fail_if_exists) {
  return O_WRONLY | O_CREAT | O_NOFOLLOW | (fail_if_exists ? O_EXCL : 0);
}

int JOVCopyFile(const char* source, const char* destination, int fail_if_exists) {
  const std::string from = Slashes(source), to = Slashes(destination);
  if (from.empty() || to.empty()) return 0;
  long long size = 0;
  const int in = Host_Open_Regular(from.c_str(), 0, nullptr, &size);
  if (in < 0) return 0;
  const int copied = Copy_Bytes(in, size, to.c_str(), Copy_Flags(fail_if_exists));
  close(in);
  return copied;
}

std::string Host_Path_Argument(const char* path) {
  const std::string p = path ? path : "";
  return !p.empty() && p[0] == '-' ? "./" + p : p;
}

int JOVRemoveFile(const char* path) {
  const std::string p = Slashes(path);
  return !p.empty() && unlink(p.c_str()) == 0 ? 1 : 0;
}

// --- Folder scans ----------------------------------------------------------------------------

static bool Match(const char* p, const char* n) {
  for (; *p; ++p, ++n) {
    if (*p == '*') {
      while (p[1] == '*') ++p;
      for (const char* rest = n;; ++rest) {
        if (Match(p + 1, rest)) return true;
        if (!*rest) return false;
      }
    }
    if (!*n) return false;
    if (*p != '?' &&
        std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*n)))
      return false;
  }
  return *n == '\0';
}

int DOS_Name_Matches(const char* pattern, const char* name) {
  if (!pattern || !name) return 0;
  if (std::strcmp(pattern, "*.*") == 0) return 1;
  return Match(pattern, name) ? 1 : 0;
}

struct FindState {
  std::vector<std::string> names;
  std::vector<int> directories;
  std::vector<long long> sizes;
  std::size_t next = 0;
};

static int Take_Next(DOSFindRecord* record) {
  FindState* state = static_cast<FindState*>(record->internal);
  if (!state || state->next >= state->names.size()) return 1;
  const std::size_t i = state->next++;
  record->name = state->names[i].data();
  record->is_directory = state->directories[i];
  record->size = state->sizes[i];
  return 0;
}

// kind: 0 files and folders, 1 files, 2 folders.
static int Find_First(const char* pattern, DOSFindRecord* record, int kind) {
  if (!record) return 1;
  record->name = nullptr;
  record->is_directory = 0;
  record->size = 0;
  record->internal = nullptr;
  const std::string p = Slashes(pattern);
  if (p.empty()) return 1;
  const std::size_t slash = p.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
  const std::string name_pattern = slash == std::string::npos ? p : p.substr(slash + 1);
  folder = Host_Find_Path(folder);
  FindState* state = new FindState;
  record->internal = state;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 1;
  std::vector<std::string> found;
  while (dirent* e = readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    // The folder says what most entries are: those of the other kind need
    // no stat (a link or an unknown type is asked for what it leads to).
    const bool known = e->d_type != DT_UNKNOWN && e->d_type != DT_LNK;
    if (known && ((kind == 1 && e->d_type == DT_DIR) || (kind == 2 && e->d_type != DT_DIR))) continue;
    if (DOS_Name_Matches(name_pattern.c_str(), e->d_name)) found.emplace_back(e->d_name);
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
  for (const std::string& name : found) {
    struct stat st;
    if (stat((folder + "/" + name).c_str(), &st) != 0) continue;
    const bool is_dir = S_ISDIR(st.st_mode);
    if ((kind == 1 && is_dir) || (kind == 2 && !is_dir)) continue;
    state->names.push_back(name);
    state->directories.push_back(is_dir ? 1 : 0);
    state->sizes.push_back(static_cast<long long>(st.st_size));
  }
  return Take_Next(record);
}

int DOSFindFirst(const char* pattern, DOSFindRecord* record) { return Find_First(pattern, record, 0); }
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) { return Find_First(pattern, record, 1); }
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record) {
  return Find_First(pattern, record, 2);
}
int DOSFindNext(DOSFindRecord* record) { return record ? Take_Next(record) : 1; }

int DOSFindClose(DOSFindRecord* record) {
  if (!record) return 0;
  delete static_cast<FindState*>(record->internal);
  record->internal = nullptr;
  record->name = nullptr;
  return 0;
}
