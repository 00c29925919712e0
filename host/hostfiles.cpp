// Copying files and scanning folders with DOS wildcards.
#include "host/hostfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <new>
#include <string>

int JOVCopyFile(const char* source, const char* destination, int keep_existing) {
  if (!source || !destination) return 0;
  const int in = open(source, O_RDONLY | O_CLOEXEC);
  if (in < 0) return 0;
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (keep_existing ? O_EXCL : O_TRUNC);
  const int out = open(destination, flags, 0666);
  if (out < 0) {
    close(in);
    return 0;
  }
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = write(out, buffer + done, n - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) ok = false;
      else done += w;
    }
    if (!ok) break;
  }
  close(in);
  if (close(out) != 0) ok = false;
  return ok ? 1 : 0;
}

static bool Matches_Dos_Pattern(const char* pattern, const char* name) {
  const char* star = nullptr;  // the last '*' and where its run began in name
  const char* resume = nullptr;
  while (*name) {
    const unsigned char p = static_cast<unsigned char>(*pattern);
    const unsigned char c = static_cast<unsigned char>(*name);
    if (p == '*') {
      star = pattern++;
      resume = name;
    } else if (p && (p == '?' || std::tolower(p) == std::tolower(c))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

struct DosScan {
  DIR* dir;
  std::string folder;
  std::string pattern;
  std::string found;
};

static bool Is_Regular_File(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int DOSFindNext(DOSFindRecord* record) {
  if (!record || !record->scan) return 0;
  DosScan* scan = static_cast<DosScan*>(record->scan);
  record->name = nullptr;
  while (const dirent* entry = readdir(scan->dir)) {
    if (!Matches_Dos_Pattern(scan->pattern.c_str(), entry->d_name)) continue;
    if (!Is_Regular_File(scan->folder + "/" + entry->d_name)) continue;
    scan->found = entry->d_name;
    record->name = scan->found.c_str();
    return 1;
  }
  return 0;
}

int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) {
  if (!record) return 0;
  record->name = nullptr;
  record->scan = nullptr;
  if (!pattern) return 0;
  const std::string path(pattern);
  const std::size_t slash = path.find_last_of('/');
  DosScan* scan = new (std::nothrow) DosScan;
  if (!scan) return 0;
  scan->folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  scan->pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  scan->dir = opendir(scan->folder.c_str());
  if (!scan->dir) {
    delete scan;
    return 0;
  }
  record->scan = scan;
  return DOSFindNext(record);
}

void DOSFindClose(DOSFindRecord* record) {
  if (!record || !record->scan) return;
  DosScan* scan = static_cast<DosScan*>(record->scan);
  closedir(scan->dir);
  delete scan;
  record->scan = nullptr;
  record->name = nullptr;
}
