// Another run on the same component, as the tests of the component lock
// play it: it holds the lock file "BASE.LCK" as a run of the module does
// (an flock of its own), and ends as such a run ends (file removed, then
// let go).  The pauses of a waiting run are counted instead of slept, and
// the other run may end at a given pause.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "jovlib/baselock.h"

class OtherRun {
 public:
  explicit OtherRun(const std::string& base) : path_(base + ".LCK") {
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) End();
  }
  ~OtherRun() { End(); }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;
  bool Holds() const { return fd_ >= 0; }
  void End() {
    if (fd_ < 0) return;
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// The pauses of the waiting run: counted, the run given here ending at
// pause number end_at (1 the first), or a signal arriving in pause number
// signal_at.
struct LockPauses {
  static inline int count = 0, waited = 0;
  static inline int end_at = 0, signal_at = 0;
  static inline OtherRun* other = nullptr;
  static int Pause(int milliseconds) {
    waited += milliseconds;
    if (++count == end_at && other) other->End();
    return count == signal_at;
  }
  // Counted from now on, the other run ending at pause n (0: never).
  static void Start(OtherRun* run = nullptr, int n = 0) {
    count = waited = signal_at = 0;
    end_at = n;
    other = run;
    Set_Base_Lock_Pause(Pause);
  }
};
