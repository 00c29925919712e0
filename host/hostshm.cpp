// Named shared memory and named events of the host: the Windows file
// mappings and events on POSIX shared memory objects and named semaphores,
// with the handles that this process holds kept by object name.
#include "host/hostshm.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "host/hostintern.h"
#include "host/hostsvc.h"

// One object held here; every handle of it is this record, counted.
struct HostMapping {
  std::string object;  // the POSIX name
  int fd;
  int handles;
  bool creator;  // removes the name when the last handle goes
};

struct HostNamedEvent {
  std::string object;
  sem_t* semaphore;
  int handles;
  bool creator;
};

struct View {
  void* address;
  unsigned size;
};

// Where the system keeps named semaphores as files: "sem." and the name
// without its slash.  Their owner can be seen only there.
static const char Semaphore_File_Prefix[] = "/dev/shm/sem.";

static std::mutex registry_lock;  // guards the three lists; never held while waiting
static std::vector<HostMapping*> mappings;
static std::vector<HostNamedEvent*> events;
static std::vector<View> views;
static thread_local int last_error;

int GetLastError(void) { return last_error; }
int GetCurrentProcessId(void) { return static_cast<int>(getpid()); }

// The characters a POSIX name may hold after its slash: a semaphore's file
// is "sem." and the name, within the NAME_MAX of a file name.
enum {
  OBJECT_NAME_MAX = NAME_MAX - (sizeof Semaphore_File_Prefix - sizeof "/dev/shm/"),
  OBJECT_NAME_HEAD = 100,  // kept of a longer name's start
  OBJECT_NAME_HASH = 18,   // "~", sixteen hex digits, "~"
};

// FNV-1a of the whole name: two long names that differ anywhere stay apart.
static unsigned long long Name_Hash(const std::string& text) {
  unsigned long long hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// A Windows name may be longer than a POSIX name: a longer one keeps its
// head and its tail (a process id, "_event") around the hash of the whole,
// the same in every program that names it.
static std::string Object_Name(const char* name) {
  std::string object = "/";
  for (const char* p = name; *p; ++p) object += *p == '\\' || *p == '/' ? '_' : *p;
  if (object.size() - 1 <= OBJECT_NAME_MAX) return object;
  char hash[OBJECT_NAME_HASH + 1];
  std::snprintf(hash, sizeof hash, "~%016llx~", Name_Hash(object));
  const size_t tail = OBJECT_NAME_MAX - OBJECT_NAME_HEAD - OBJECT_NAME_HASH;
  std::string shortened = object.substr(0, 1 + OBJECT_NAME_HEAD) + hash + object.substr(object.size() - tail);
  assert(shortened.size() - 1 == OBJECT_NAME_MAX);
  return shortened;
}

// Sets the error code; null for the caller to return.
static std::nullptr_t Failed(int error) {
  last_error = error;
  return nullptr;
}

template <typename T>
static T* Held(const std::vector<T*>& list, const std::string& object) {
  for (T* held : list)
    if (held->object == object) return held;
  return nullptr;
}

// The object when this process holds it already, with one handle more.
template <typename T>
static T* Hand_Out_Held(const std::vector<T*>& list, const std::string& object) {
  T* held = Held(list, object);
  if (held) ++held->handles;
  return held;
}

template <typename T>
static T* Keep(std::vector<T*>* list, T* handle) {
  list->push_back(handle);
  return handle;
}

// A shared memory object in the way of a creation: removed when it is a
// leftover of our own user, else kept (false).
static bool Remove_Leftover_Memory(const std::string& object) {
  const int fd = shm_open(object.c_str(), O_RDONLY, 0);
  if (fd < 0) return false;
  struct stat st;
  const bool ours = fstat(fd, &st) == 0 && st.st_uid == geteuid();
  close(fd);
  return ours && shm_unlink(object.c_str()) == 0;
}

// 0 when the semaphore of that name is ours, else ENOENT or EACCES.
static int Semaphore_Owner_Error(const std::string& object) {
  struct stat st;
  const std::string file = Semaphore_File_Prefix + object.substr(1);
  if (lstat(file.c_str(), &st) != 0) return ENOENT;
  return st.st_uid == geteuid() ? 0 : EACCES;
}

HostMapping* CreateFileMappingA(const char* name, unsigned size) {
  if (!name) return Failed(EINVAL);
  const std::string object = Object_Name(name);
  std::lock_guard<std::mutex> hold(registry_lock);
  if (HostMapping* held = Held(mappings, object)) {
    struct stat st;
    if (fstat(held->fd, &st) != 0 ||
        (static_cast<unsigned long long>(st.st_size) < size && ftruncate(held->fd, size) != 0)) {
      return Failed(errno);
    }
    ++held->handles;
    return held;
  }
  const int flags = O_RDWR | O_CREAT | O_EXCL;
  int fd = shm_open(object.c_str(), flags, 0600);
  if (fd < 0 && errno == EEXIST) {
    if (!Remove_Leftover_Memory(object)) return Failed(EEXIST);
    fd = shm_open(object.c_str(), flags, 0600);
  }
  if (fd < 0) return Failed(errno);
  if (ftruncate(fd, size) != 0) {
    const int error = errno;
    close(fd);
    shm_unlink(object.c_str());
    return Failed(error);
  }
  return Keep(&mappings, new HostMapping{object, fd, 1, true});
}

HostMapping* OpenFileMappingA(const char* name) {
  if (!name) return Failed(EINVAL);
  const std::string object = Object_Name(name);
  std::lock_guard<std::mutex> hold(registry_lock);
  if (HostMapping* held = Hand_Out_Held(mappings, object)) return held;
  const int fd = shm_open(object.c_str(), O_RDWR, 0);
  if (fd < 0) return Failed(errno);
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) {
    close(fd);
    return Failed(EACCES);
  }
  return Keep(&mappings, new HostMapping{object, fd, 1, false});
}

void* MapViewOfFile(HostMapping* mapping, int writable) {
  if (!mapping) return Failed(EINVAL);
  // The object's size now: another program may have grown it.
  struct stat st;
  if (fstat(mapping->fd, &st) != 0) return Failed(errno);
  if (st.st_size <= 0 || static_cast<unsigned long long>(st.st_size) > 0x7FFFFFFFu) return Failed(EINVAL);
  const unsigned size = static_cast<unsigned>(st.st_size);
  const int protection = PROT_READ | (writable ? PROT_WRITE : 0);
  void* address = mmap(nullptr, size, protection, MAP_SHARED, mapping->fd, 0);
  if (address == MAP_FAILED) return Failed(errno);
  std::lock_guard<std::mutex> hold(registry_lock);
  views.push_back(View{address, size});
  return address;
}

static std::vector<View>::iterator Find_View(const void* view) {
  return std::find_if(views.begin(), views.end(), [view](const View& v) { return v.address == view; });
}

unsigned Host_View_Size(const void* view) {
  std::lock_guard<std::mutex> hold(registry_lock);
  const auto it = Find_View(view);
  return it == views.end() ? 0 : it->size;
}

int UnmapViewOfFile(const void* view) {
  std::lock_guard<std::mutex> hold(registry_lock);
  const auto it = Find_View(view);
  if (it == views.end()) {
    last_error = EINVAL;
    return 0;
  }
  munmap(it->address, it->size);
  views.erase(it);
  return 1;
}

// Stores into a shared mapping reach the other program through the same
// pages; what has to be ordered is that they are seen before the event.
int FlushViewOfFile(const void* view, unsigned bytes) {
  const unsigned size = Host_View_Size(view);
  if (size == 0 || bytes > size) {
    last_error = EINVAL;
    return 0;
  }
  std::atomic_thread_fence(std::memory_order_seq_cst);
  return 1;
}

HostNamedEvent* CreateEventA(const char* name) {
  if (!name) return Failed(EINVAL);
  const std::string object = Object_Name(name);
  std::lock_guard<std::mutex> hold(registry_lock);
  if (HostNamedEvent* held = Hand_Out_Held(events, object)) return held;
  sem_t* semaphore = sem_open(object.c_str(), O_CREAT | O_EXCL, 0600, 0);
  if (semaphore == SEM_FAILED && errno == EEXIST) {
    if (Semaphore_Owner_Error(object) != 0 || sem_unlink(object.c_str()) != 0) return Failed(EEXIST);
    semaphore = sem_open(object.c_str(), O_CREAT | O_EXCL, 0600, 0);
  }
  if (semaphore == SEM_FAILED) return Failed(errno);
  return Keep(&events, new HostNamedEvent{object, semaphore, 1, true});
}

HostNamedEvent* OpenEventA(const char* name) {
  if (!name) return Failed(EINVAL);
  const std::string object = Object_Name(name);
  std::lock_guard<std::mutex> hold(registry_lock);
  if (HostNamedEvent* held = Hand_Out_Held(events, object)) return held;
  if (const int error = Semaphore_Owner_Error(object)) return Failed(error);
  sem_t* semaphore = sem_open(object.c_str(), 0);
  if (semaphore == SEM_FAILED) return Failed(errno);
  return Keep(&events, new HostNamedEvent{object, semaphore, 1, false});
}

// The semaphore's count is the event's state: 0 not signalled, 1 signalled.
int ResetEvent(HostNamedEvent* event) {
  if (!event) {
    last_error = EINVAL;
    return 0;
  }
  for (;;) {
    if (sem_trywait(event->semaphore) == 0 || errno == EINTR) continue;
    if (errno == EAGAIN) return 1;
    last_error = errno;
    return 0;
  }
}

int SetEvent(HostNamedEvent* event) {
  if (!event) {
    last_error = EINVAL;
    return 0;
  }
  int count = 0;
  if (sem_getvalue(event->semaphore, &count) != 0 || (count <= 0 && sem_post(event->semaphore) != 0)) {
    last_error = errno;
    return 0;
  }
  return 1;
}

static const int Test_Clock_Step_Ms = 50;  // pauses of a wait under a test clock

// A manual-reset event stays signalled after a wait: the count taken is
// given back.
int WaitForSingleObject(HostNamedEvent* event, int milliseconds) {
  if (!event) {
    last_error = EINVAL;
    return HOST_WAIT_FAILED;
  }
  const double deadline = Host_Clock_Seconds() + std::max(milliseconds, 0) / 1000.0;
  for (;;) {
    if (sem_trywait(event->semaphore) == 0) break;
    if (errno != EAGAIN && errno != EINTR) {
      last_error = errno;
      return HOST_WAIT_FAILED;
    }
    const double left = deadline - Host_Clock_Seconds();
    if (left <= 0) return HOST_WAIT_TIMEOUT;
    if (Host_Test_Clock_Is_On()) {  // the pause moves the test clock on
      JOVSleep(std::min(Test_Clock_Step_Ms, static_cast<int>(std::ceil(left * 1000.0))));
      continue;
    }
    struct timespec at;
    clock_gettime(CLOCK_REALTIME, &at);
    const long long ns = at.tv_nsec + std::llround(left * 1e9);
    at.tv_sec += static_cast<time_t>(ns / 1000000000LL);
    at.tv_nsec = static_cast<long>(ns % 1000000000LL);
    if (sem_timedwait(event->semaphore, &at) == 0) break;
    if (errno != ETIMEDOUT && errno != EINTR) {
      last_error = errno;
      return HOST_WAIT_FAILED;
    }
  }
  sem_post(event->semaphore);
  return HOST_WAIT_SIGNALLED;
}

template <typename T>
static bool Forget(std::vector<T*>* list, T* handle) {
  const auto it = std::find(list->begin(), list->end(), handle);
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

// Closes one handle; the last one lets the object go (and its name, when
// this process made it).
template <typename T, typename Release>
static int Close_Held(std::vector<T*>* list, T* handle, Release release) {
  if (!handle) return 0;
  std::lock_guard<std::mutex> hold(registry_lock);
  assert(handle->handles > 0);
  if (--handle->handles > 0) return 1;
  if (!Forget(list, handle)) return 0;
  release(handle);
  delete handle;
  return 1;
}

int CloseHandle(HostMapping* mapping) {
  return Close_Held(&mappings, mapping, [](HostMapping* m) {
    close(m->fd);
    if (m->creator) shm_unlink(m->object.c_str());
  });
}

int CloseHandle(HostNamedEvent* event) {
  return Close_Held(&events, event, [](HostNamedEvent* e) {
    sem_close(e->semaphore);
    if (e->creator) sem_unlink(e->object.c_str());
  });
}
