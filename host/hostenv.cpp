// Host values with the fallbacks of a Linux installation.
#include "host/hostenv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

static bool Is_Directory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Walks up from the running executable's folder to the first folder that
// holds "exec/": that is the build tree's program folder.
static std::string Find_Exec_Folder(void) {
  static const std::string self = [] {  // the executable stays the same for the run
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
  }();
  if (self.empty()) return std::string();
  std::string dir(self);
  for (;;) {
    const std::size_t slash = dir.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return std::string();
    dir.erase(slash);
    if (Is_Directory(dir + "/exec")) return dir + "/exec";
  }
}

int Make_Folder_Path(const char* path) {
  const std::string whole = path ? path : "";
  if (whole.empty()) return ENOENT;
  for (std::size_t pos = 1; pos <= whole.size(); ++pos) {
    if (pos == whole.size() || whole[pos] == '/') {
      const std::string part = whole.substr(0, pos);
      if (Is_Directory(part)) continue;
      if (mkdir(part.c_str(), 0700) == 0) continue;
      const int error = errno;
      if (Is_Directory(part)) continue;  // made meanwhile by another run
      if (error != EEXIST) return error;
      return pos == whole.size() ? EEXIST : ENOTDIR;  // a file holds the name
    }
  }
  return 0;
}

static const char* Keep(std::string& slot, const std::string& value) {
  slot = value;
  return slot.empty() ? nullptr : slot.c_str();
}

const char* JOVGetEnv(const char* name) {
  static std::string exec_value, data_value, dram_value, temp_value;
  if (!name) return nullptr;
  const char* set = std::getenv(name);
  if (set && *set) return set;
  if (std::strcmp(name, "EXEC") == 0) return Keep(exec_value, Find_Exec_Folder());
  if (std::strcmp(name, "DATA") == 0) {
    const char* exec = JOVGetEnv("EXEC");
    return Keep(data_value, exec ? exec : "");
  }
  if (std::strcmp(name, "DRAM") == 0) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return nullptr;
    const std::string path = std::string(home) + "/.local/share/hohlprofil";
    return Keep(dram_value, Make_Folder_Path(path.c_str()) == 0 ? path : "");
  }
  if (std::strcmp(name, "TEMP") == 0) {
    const char* tmp = std::getenv("TMPDIR");
    return Keep(temp_value, tmp && *tmp ? tmp : "/tmp");
  }
  return nullptr;
}
