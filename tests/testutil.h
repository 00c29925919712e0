// Small helpers shared by the tests.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// A fresh folder under TMPDIR (or /tmp), removed with everything in it.
class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    path_ = std::string(base && *base ? base : "/tmp") + "/hptest.XXXXXX";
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

 private:
  std::string path_;
};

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
