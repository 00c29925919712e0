// Named shared memory and named events on the real system objects: who may
// use them, when they go, and how the events wait.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "host/hostshm.h"
#include "testutil.h"

namespace {

// A name of this test process, so that parallel runs never meet.
std::string Name(const std::string& tail) { return "hostshm-" + std::to_string(getpid()) + "-" + tail; }

// The files behind the objects: "/dev/shm/NAME" and "/dev/shm/sem.NAME".
std::string Memory_File(const std::string& name) { return "/dev/shm/" + name; }
std::string Event_File(const std::string& name) { return "/dev/shm/sem." + name; }

bool Exists(const std::string& file) {
  struct stat st;
  return lstat(file.c_str(), &st) == 0;
}

int Mode(const std::string& file) {
  struct stat st;
  return lstat(file.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace

TEST(NamedObjects, PrivateToTheUserWithSeparatorsMadeUnderscoresAndGoneWithTheCreatorsLastHandle) {
  const std::string name = Name("a\\b/c"), posix = Name("a_b_c");
  HostMapping* memory = CreateFileMappingA(name.c_str(), 100);
  HostNamedEvent* event = CreateEventA((name + "_event").c_str());
  ASSERT_NE(memory, nullptr);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(Mode(Memory_File(posix)), 0600);
  EXPECT_EQ(Mode(Event_File(posix + "_event")), 0600);
  EXPECT_EQ(Read_File_Bytes(Memory_File(posix)), std::string(100, '\0'));

  // Opened once more here: the same object, and the name stays until the
  // creator's last handle is closed.
  HostMapping* opened = OpenFileMappingA(name.c_str());
  HostNamedEvent* opened_event = OpenEventA((name + "_event").c_str());
  EXPECT_EQ(opened, memory);
  EXPECT_EQ(opened_event, event);
  EXPECT_EQ(CloseHandle(memory), 1);
  EXPECT_EQ(CloseHandle(event), 1);
  EXPECT_TRUE(Exists(Memory_File(posix)));
  EXPECT_TRUE(Exists(Event_File(posix + "_event")));
  EXPECT_EQ(CloseHandle(opened), 1);
  EXPECT_EQ(CloseHandle(opened_event), 1);
  EXPECT_FALSE(Exists(Memory_File(posix)));
  EXPECT_FALSE(Exists(Event_File(posix + "_event")));
  EXPECT_EQ(CloseHandle(static_cast<HostMapping*>(nullptr)), 0);
  EXPECT_EQ(CloseHandle(static_cast<HostNamedEvent*>(nullptr)), 0);
}

TEST(NamedObjects, CreatingANameHeldHereHandsOutThatObjectGrownNeverShrunk) {
  const std::string name = Name("held");
  HostMapping* first = CreateFileMappingA(name.c_str(), 32);
  ASSERT_NE(first, nullptr);
  auto* view = static_cast<char*>(MapViewOfFile(first, 1));
  ASSERT_NE(view, nullptr);
  std::memcpy(view, "kept", 4);

  HostMapping* again = CreateFileMappingA(name.c_str(), 64);
  ASSERT_EQ(again, first);
  auto* second_view = static_cast<char*>(MapViewOfFile(again, 0));
  ASSERT_NE(second_view, nullptr);
  EXPECT_EQ(Host_View_Size(second_view), 64u);
  EXPECT_EQ(std::string(second_view, 4), "kept");
  HostMapping* smaller = CreateFileMappingA(name.c_str(), 8);
  EXPECT_EQ(Read_File_Bytes(Memory_File(name)).size(), 64u);

  EXPECT_EQ(FlushViewOfFile(view, 32), 1);
  EXPECT_EQ(FlushViewOfFile(view, 33), 0);  // beyond the view
  EXPECT_EQ(UnmapViewOfFile(view), 1);
  EXPECT_EQ(UnmapViewOfFile(view), 0);  // not a view any more
  EXPECT_EQ(UnmapViewOfFile(second_view), 1);
  for (HostMapping* handle : {first, again, smaller}) CloseHandle(handle);
  EXPECT_FALSE(Exists(Memory_File(name)));
}

TEST(NamedObjects, ALeftoverOfOurOwnUserIsMadeAnew) {
  const std::string name = Name("leftover");
  const int fd = shm_open(("/" + name).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "junk", 4), 4);
  close(fd);
  sem_t* old = sem_open(("/" + name + "_event").c_str(), O_CREAT, 0644, 1);  // signalled
  ASSERT_NE(old, SEM_FAILED);
  sem_close(old);

  HostMapping* memory = CreateFileMappingA(name.c_str(), 16);
  HostNamedEvent* event = CreateEventA((name + "_event").c_str());
  ASSERT_NE(memory, nullptr);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(Read_File_Bytes(Memory_File(name)), std::string(16, '\0'));
  EXPECT_EQ(Mode(Memory_File(name)), 0600);
  EXPECT_EQ(Mode(Event_File(name + "_event")), 0600);
  EXPECT_EQ(WaitForSingleObject(event, 0), HOST_WAIT_TIMEOUT);  // the new event is not signalled
  CloseHandle(memory);
  CloseHandle(event);
  EXPECT_FALSE(Exists(Memory_File(name)));
  EXPECT_FALSE(Exists(Event_File(name + "_event")));
}

TEST(NamedObjects, AnotherUsersObjectIsNeitherOpenedNorReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give an object to another user";
  const std::string name = Name("foreign");
  const int fd = shm_open(("/" + name).c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fchown(fd, 65534, 65534), 0);
  close(fd);
  sem_t* foreign = sem_open(("/" + name + "_event").c_str(), O_CREAT, 0666, 0);
  ASSERT_NE(foreign, SEM_FAILED);
  sem_close(foreign);
  ASSERT_EQ(chown(Event_File(name + "_event").c_str(), 65534, 65534), 0);

  EXPECT_EQ(CreateFileMappingA(name.c_str(), 16), nullptr);
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_EQ(OpenFileMappingA(name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), EACCES);
  EXPECT_EQ(CreateEventA((name + "_event").c_str()), nullptr);
  EXPECT_EQ(OpenEventA((name + "_event").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), EACCES);
  EXPECT_TRUE(Exists(Memory_File(name)));  // left as it was
  shm_unlink(("/" + name).c_str());
  sem_unlink(("/" + name + "_event").c_str());
}

// A Windows name may be longer than the 255 characters of a POSIX name
// (the 3D viewer's buffer is named after the scene's whole path, up to 300
// characters): such a buffer could not be made, and the viewer of a
// component in a deep folder or of a long name was never told to draw
// anew.  A long name keeps its head and its tail around a hash of the
// whole, so that two names that differ only in their middle stay two
// objects, and every program that opens the name finds the object.
TEST(NamedObjects, ANameLongerThanThePosixNamesTakeIsAnObjectOfItsOwn) {
  const std::string head = Name("lang-"), middle(300, 'x'), tail = "-0x1f_event";
  const std::string a = head + middle + "a" + tail, b = head + middle + "b" + tail;
  HostMapping* memory_a = CreateFileMappingA(a.c_str(), 16);
  HostMapping* memory_b = CreateFileMappingA(b.c_str(), 16);
  HostNamedEvent* event_a = CreateEventA(a.c_str());
  HostNamedEvent* event_b = CreateEventA(b.c_str());
  ASSERT_NE(memory_a, nullptr);
  ASSERT_NE(memory_b, nullptr);
  ASSERT_NE(event_a, nullptr);
  ASSERT_NE(event_b, nullptr);
  EXPECT_NE(memory_a, memory_b);
  EXPECT_NE(event_a, event_b);
  auto* view_a = static_cast<char*>(MapViewOfFile(memory_a, 1));
  auto* view_b = static_cast<char*>(MapViewOfFile(memory_b, 1));
  ASSERT_NE(view_a, nullptr);
  ASSERT_NE(view_b, nullptr);
  view_a[0] = 'A';
  EXPECT_EQ(view_b[0], '\0');
  EXPECT_EQ(SetEvent(event_a), 1);
  EXPECT_EQ(WaitForSingleObject(event_b, 0), HOST_WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(event_a, 0), HOST_WAIT_SIGNALLED);

  // The files behind them are named within the system's limit, with the
  // name's head and tail.
  int files = 0;
  DIR* dir = opendir("/dev/shm");
  ASSERT_NE(dir, nullptr);
  while (const dirent* e = readdir(dir)) {
    const std::string file = e->d_name;
    if (file.find(head) == std::string::npos) continue;
    ++files;
    EXPECT_LE(file.size(), 255u) << file;
    EXPECT_EQ(file.rfind(tail), file.size() - tail.size()) << file;
  }
  closedir(dir);
  EXPECT_EQ(files, 4);

  EXPECT_EQ(UnmapViewOfFile(view_a), 1);
  EXPECT_EQ(UnmapViewOfFile(view_b), 1);
  for (HostMapping* m : {memory_a, memory_b}) EXPECT_EQ(CloseHandle(m), 1);
  for (HostNamedEvent* e : {event_a, event_b}) EXPECT_EQ(CloseHandle(e), 1);
  EXPECT_EQ(OpenFileMappingA(a.c_str()), nullptr);
  EXPECT_EQ(OpenEventA(b.c_str()), nullptr);
}

TEST(NamedObjects, MissingObjectsAreNotFound) {
  const std::string name = Name("missing");
  EXPECT_EQ(OpenFileMappingA(name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_EQ(OpenEventA(name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_EQ(CreateFileMappingA(nullptr, 16), nullptr);
  EXPECT_EQ(MapViewOfFile(nullptr, 1), nullptr);
  EXPECT_EQ(GetCurrentProcessId(), static_cast<int>(getpid()));
}

TEST(NamedEvents, ASetEventStaysSetUntilReset) {
  const std::string name = Name("event");
  HostNamedEvent* event = CreateEventA(name.c_str());
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(WaitForSingleObject(event, 0), HOST_WAIT_TIMEOUT);
  EXPECT_EQ(SetEvent(event), 1);
  EXPECT_EQ(SetEvent(event), 1);
  EXPECT_EQ(WaitForSingleObject(event, 0), HOST_WAIT_SIGNALLED);
  EXPECT_EQ(WaitForSingleObject(event, 0), HOST_WAIT_SIGNALLED);
  EXPECT_EQ(ResetEvent(event), 1);
  EXPECT_EQ(WaitForSingleObject(event, 0), HOST_WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(event, 20), HOST_WAIT_TIMEOUT);  // a real timed wait
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), HOST_WAIT_FAILED);
  EXPECT_EQ(SetEvent(nullptr), 0);
  EXPECT_EQ(ResetEvent(nullptr), 0);
  CloseHandle(event);
}

TEST(NamedEvents, AWaitEndsWhenAnotherThreadSetsTheEvent) {
  const std::string name = Name("answer");
  HostNamedEvent* event = CreateEventA(name.c_str());
  ASSERT_NE(event, nullptr);
  HostNamedEvent* other_side = OpenEventA(name.c_str());
  std::thread answer([other_side] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    SetEvent(other_side);
  });
  EXPECT_EQ(WaitForSingleObject(event, 10000), HOST_WAIT_SIGNALLED);
  answer.join();
  CloseHandle(other_side);
  CloseHandle(event);
}

TEST(NamedEvents, UnderATestClockAWaitMovesTheClockOnByItsWholeTime) {
  const std::string name = Name("clock");
  HostNamedEvent* event = CreateEventA(name.c_str());
  ASSERT_NE(event, nullptr);
  TestClock clock;
  EXPECT_EQ(WaitForSingleObject(event, 10000), HOST_WAIT_TIMEOUT);
  EXPECT_DOUBLE_EQ(clock.Now(), 10.0);
  SetEvent(event);
  EXPECT_EQ(WaitForSingleObject(event, 10000), HOST_WAIT_SIGNALLED);
  EXPECT_DOUBLE_EQ(clock.Now(), 10.0);  // a signalled event does not wait
  CloseHandle(event);
}
