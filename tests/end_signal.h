// An end signal sent to the program at a chosen moment of its reading and
// writing, as a user's kill (SIGTERM), Ctrl+C in its terminal (SIGINT),
// the close of that terminal (SIGHUP) or the desktop's logout may come at
// any of them: the calls through which the program reads outside files
// and writes the files it replaces are counted, and the one numbered at is
// preceded by the signal.  Tests run it at every call in turn, so that no
// moment is left out, and with each of the signals (kEndSignals).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostread.h"
#include "host/hostreplace.h"

// The signals that ask the end of the program while the window runs.
inline constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The name of an end signal, for the names of the tests run with each.
inline std::string End_Signal_Name(int signal) {
  return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "none";
}

// For the lifetime of the object SIGHUP has its default action, ending the
// program, whatever the process that started the tests left it (nohup
// ignores it, and an ignored hang-up stays ignored in the window).
class DefaultHangUp {
 public:
  DefaultHangUp() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, &old_);
  }
  ~DefaultHangUp() { sigaction(SIGHUP, &old_, nullptr); }
  DefaultHangUp(const DefaultHangUp&) = delete;
  DefaultHangUp& operator=(const DefaultHangUp&) = delete;

 private:
  struct sigaction old_;
};

// Sends signal to the program as it comes from outside, which must find
// the program catching it: one that would end the program unasked fails
// the test, and the end is then asked as the handler would ask it.
inline void Send_End_Signal(int signal, const std::string& when) {
  struct sigaction now;
  sigaction(signal, nullptr, &now);
  if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) {
    ADD_FAILURE() << End_Signal_Name(signal) << " " << when << " is not caught";
    Host_Request_End();
    return;
  }
  raise(signal);
}

// For the lifetime of the object the reads of the streams of
// Host_Open_Regular_File and of Host_Digest_Regular_File (at most chunk
// bytes each, when chunk is given) and the writes, syncs and closes of the
// temporaries of Open_Replacing_File are counted from 1, and so are the
// calls of a test's own stand-ins that call Count_Call; before call at the
// program gets signal (Send_End_Signal).  With only_path the reads of that
// file alone are counted (found by its inode), and the stand-ins' calls,
// nothing else.
class EndSignalAtCall {
 public:
  explicit EndSignalAtCall(int at, const std::string& only_path = "", size_t chunk = 0, int signal = SIGTERM) {
    at_ = at;
    signal_ = signal;
    calls_ = 0;
    chunk_ = chunk;
    inode_ = 0;
    struct stat st;
    if (!only_path.empty() && stat(only_path.c_str(), &st) == 0) inode_ = st.st_ino;
    only_ = !only_path.empty();
    Set_Regular_File_Read_Call(Read);
    Set_File_Digest_Read_Call(Read);
    if (!only_) Set_Replacing_File_Calls(Write, Sync, Close);
  }
  ~EndSignalAtCall() {
    Set_Regular_File_Read_Call(nullptr);
    Set_File_Digest_Read_Call(nullptr);
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
  }
  EndSignalAtCall(const EndSignalAtCall&) = delete;
  EndSignalAtCall& operator=(const EndSignalAtCall&) = delete;
  // Whether the signal was sent: a number beyond the calls made sends none.
  static bool Sent() { return calls_ >= at_; }
  // A call of a test's own stand-in, counted as the calls above: whether
  // the signal came right before it.
  static bool Count_Call() {
    Count();
    return calls_ == at_;
  }

 private:
  static void Count() {
    if (++calls_ == at_) Send_End_Signal(signal_, "at call " + std::to_string(at_));
  }
  static ssize_t Read(int fd, void* bytes, size_t count) {
    struct stat st;
    if (!only_ || (fstat(fd, &st) == 0 && st.st_ino == inode_)) Count();
    return read(fd, bytes, chunk_ && count > chunk_ ? chunk_ : count);
  }
  static ssize_t Write(int fd, const void* bytes, size_t count) {
    Count();
    return write(fd, bytes, count);
  }
  static int Sync(int fd) {
    Count();
    return fsync(fd);
  }
  static int Close(int fd) {
    Count();
    return close(fd);
  }
  inline static int at_ = 0, calls_ = 0, signal_ = SIGTERM;
  inline static size_t chunk_ = 0;
  inline static ino_t inode_ = 0;
  inline static bool only_ = false;
};

// While it lives the end signals are caught as while the window runs, for
// tests of code that the window calls without the window.
struct CaughtEndSignals {
  CaughtEndSignals() { Host_Catch_End_Signals(true); }
  ~CaughtEndSignals() { Host_Catch_End_Signals(false); }
  CaughtEndSignals(const CaughtEndSignals&) = delete;
  CaughtEndSignals& operator=(const CaughtEndSignals&) = delete;
};
