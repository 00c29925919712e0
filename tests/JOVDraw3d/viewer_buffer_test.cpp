// The command buffer between the module and its viewer, on the real shared
// memory: its header bytes, both sides' operations, and the wait for the
// viewer's acknowledgement.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "JOVDraw3d/JOVDraw3dViewerBuffer.h"
#include "host/hostshm.h"
#include "scenetest.h"
#include "testutil.h"
#include "viewertest.h"

namespace {

// Builds a name through the module's own name maker, so each test uses the form the viewer side
// would compute; the maker must answer 1 for the name to count as made.
std::string Buffer_Name(const char* text) {
  char name[JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE];
  EXPECT_EQ(Make_JOVDraw3dViewerCommandBuffer_Name(text, name), 1);
  return name;
}

// Collects the bytes in a std::string one by one so that zero bytes stay inside it, which a string
// literal passed as a C string would end at.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

}  // namespace

// The expected name is "JOVDraw3dViewer-", the text, then "-0x" and the process id in lowercase
// hex, as Pid_Hex prints it.
TEST(ViewerCommandBuffer, NamesJoinTheTextAndTheProcessIdInHex) {
  EXPECT_EQ(Buffer_Name("_w_B_01.json"), "JOVDraw3dViewer-_w_B_01.json-0x" + Pid_Hex());
  char name[JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE];
  // A null text or a null output gives 0; so does a text too long for the name buffer, instead of
  // a shortened name.
  EXPECT_EQ(Make_JOVDraw3dViewerCommandBuffer_Name(nullptr, name), 0);
  EXPECT_EQ(Make_JOVDraw3dViewerCommandBuffer_Name("x", nullptr), 0);
  EXPECT_EQ(Make_JOVDraw3dViewerCommandBuffer_Name(std::string(400, 'x').c_str(), name), 0);  // would be cut
}

TEST(ViewerCommandBuffer, TheHeaderHoldsTheSizesAndAnIdleCommandInAPrivateObjectGoneAfterClose) {
  struct Case {
    int32_t payload;
    std::string header;
    size_t size;
  } cases[] = {
      // total 0 + 16, header 16, payload 0 (negative counts as 0), command 0
      {-5, Bytes({0x10, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 16},
      // the link's buffer: total 20 + 16 = 36, header 16, payload 20
      {20, Bytes({0x24, 0, 0, 0, 0x10, 0, 0, 0, 0x14, 0, 0, 0, 0, 0, 0, 0}), 36},
  };
  for (const Case& c : cases) {
    // Each case gets its own name, built from its payload size, so the two cases never open each
    // other's object.
    const std::string name = Buffer_Name(("header" + std::to_string(c.payload)).c_str());
    JOVDraw3dViewerCommandBuffer* buffer = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), c.payload, 3);
    ASSERT_NE(buffer, nullptr);
    // The shared memory object is read through its file under /dev/shm, which shows its exact size
    // and the header bytes the creator wrote.
    const std::string bytes = Read_File_Bytes("/dev/shm/" + name);
    EXPECT_EQ(bytes.size(), c.size) << c.payload;
    EXPECT_EQ(bytes.substr(0, 16), c.header) << c.payload;
    // The mapping and its "_event" semaphore, which shows up under the "sem." prefix, are both
    // made readable and writable by the owner alone.
    EXPECT_EQ(Mode("/dev/shm/" + name), 0600);
    EXPECT_EQ(Mode("/dev/shm/sem." + name + "_event"), 0600);
    // The payload starts right after the 16-byte header, whatever the payload size.
    EXPECT_EQ(Get_JOVDraw3dViewerCommand_Payload(buffer->view), static_cast<char*>(buffer->view) + 16);
    EXPECT_EQ(Close_JOVDraw3dViewerCommandBuffer(buffer), 1);
    // The side that created the buffer removes both objects when it closes, so nothing is left in
    // /dev/shm.
    EXPECT_FALSE(Exists("/dev/shm/" + name));
    EXPECT_FALSE(Exists("/dev/shm/sem." + name + "_event"));
  }
}

// Each entry point checks for null first and answers 0 or nullptr.
TEST(ViewerCommandBuffer, ANullBufferDoesNothing) {
  EXPECT_EQ(Create_JOVDraw3dViewerCommandBuffer(nullptr, 20, 3), nullptr);
  EXPECT_EQ(Open_JOVDraw3dViewerCommandBuffer(nullptr, 3), nullptr);
  EXPECT_EQ(Close_JOVDraw3dViewerCommandBuffer(nullptr), 0);
  EXPECT_EQ(Send_JOVDraw3dViewerCommand_1(nullptr), 0);
  EXPECT_EQ(Post_JOVDraw3dViewerCommand_3(nullptr), 0);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(nullptr), 0);
  EXPECT_EQ(Clear_JOVDraw3dViewerCommand(nullptr), 0);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand_Payload(nullptr), nullptr);
}

TEST(ViewerCommandBuffer, TheQuitCommandIsPostedWithoutWaitingAndTheViewerClearsIt) {
  const std::string name = Buffer_Name("post");
  JOVDraw3dViewerCommandBuffer* module = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  JOVDraw3dViewerCommandBuffer* viewer = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 3);
  ASSERT_NE(module, nullptr);
  ASSERT_NE(viewer, nullptr);
  TestClock clock;
  // Post stores the command and returns 0 at once; the test clock staying at 0.0 shows no wait was
  // spent.
  EXPECT_EQ(Post_JOVDraw3dViewerCommand_3(module), 0);
  EXPECT_DOUBLE_EQ(clock.Now(), 0.0);
  // The viewer reads the module's 3 through its own mapping, so both sides see the same header.
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(viewer), 3);
  // Clearing puts 0 back in the shared header, which the module then reads, and signals the event;
  // waiting with a timeout of 0 only checks that signal.
  EXPECT_EQ(Clear_JOVDraw3dViewerCommand(viewer), 0);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(module), 0);
  EXPECT_EQ(WaitForSingleObject(module->event, 0), HOST_WAIT_SIGNALLED);  // the acknowledgement
  Close_JOVDraw3dViewerCommandBuffer(viewer);
  Close_JOVDraw3dViewerCommandBuffer(module);
}

TEST(ViewerCommandBuffer, ASendNobodyAcknowledgesGivesUpAfterTenSecondsOnTheHostClock) {
  const std::string name = Buffer_Name("timeout");
  JOVDraw3dViewerCommandBuffer* module = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  ASSERT_NE(module, nullptr);
  TestClock clock;
  // No viewer side is opened, so nothing clears the command and Send waits its full ten seconds on
  // the test clock rather than in real time before printing the timeout.
  EXPECT_EQ(Printed([&] { Send_JOVDraw3dViewerCommand_1(module); }),
            "_Send_JOVDraw3dViewerCommand(1): timeout 10000ms\n");
  EXPECT_DOUBLE_EQ(clock.Now(), 10.0);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(module), 1);  // stays until the next send
  Close_JOVDraw3dViewerCommandBuffer(module);
}

TEST(ViewerCommandBuffer, ASendReturnsOnceTheViewerSideHasAcknowledged) {
  const std::string name = Buffer_Name("answered");
  JOVDraw3dViewerCommandBuffer* module = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  ASSERT_NE(module, nullptr);
  std::atomic<int32_t> seen{0};
  // The viewer side checks every 5 ms, at most 2000 times (10 s), until a command appears, records
  // it and clears it; seen is atomic because the thread writes it while the test thread waits.
  std::thread viewer_side([&] {
    JOVDraw3dViewerCommandBuffer* viewer = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 3);
    for (int i = 0; i < 2000 && Get_JOVDraw3dViewerCommand(viewer) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    seen = Get_JOVDraw3dViewerCommand(viewer);
    Clear_JOVDraw3dViewerCommand(viewer);
    Close_JOVDraw3dViewerCommandBuffer(viewer);
  });
  // An empty output means the send ended on the acknowledgement and not on the timeout.
  EXPECT_EQ(Printed([&] { Send_JOVDraw3dViewerCommand_4(module); }), "");
  viewer_side.join();
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(module), 0);
  Close_JOVDraw3dViewerCommandBuffer(module);
}

TEST(ViewerCommandBuffer, WithoutAnEventCommandsAreStoredAndNotWaitedFor) {
  const std::string name = Buffer_Name("noevent");
  // 36 bytes is the 16-byte header plus a 20-byte payload, the same size Create makes for a
  // payload of 20, but no semaphore is made beside it.
  HostMapping* memory = CreateFileMappingA(name.c_str(), 36);  // a buffer without its event
  ASSERT_NE(memory, nullptr);
  JOVDraw3dViewerCommandBuffer* side = nullptr;
  // Open still succeeds on the mapping alone, prints that the event is missing and leaves event
  // null.
  EXPECT_EQ(Printed([&] { side = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 3); }),
            "Open_JOVDraw3dViewerCommandBuffer: Could not open event (" + name + "_event).\n");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->event, nullptr);
  TestClock clock;
  for (int32_t command : {1, 2, 4, 5}) {
    // With no event every send only stores its command; the clock staying at 0.0 shows none of
    // them waited.
    _Send_JOVDraw3dViewerCommand(side, command);
    EXPECT_EQ(Get_JOVDraw3dViewerCommand(side), command);
  }
  Post_JOVDraw3dViewerCommand_3(side);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(side), 3);
  EXPECT_DOUBLE_EQ(clock.Now(), 0.0);
  Close_JOVDraw3dViewerCommandBuffer(side);
  CloseHandle(memory);
}

TEST(ViewerCommandBuffer, OpeningABufferThatIsNotThereSaysSo) {
  const std::string name = Buffer_Name("absent");
  JOVDraw3dViewerCommandBuffer* side = nullptr;
  // Without the mapping Open prints the missing name and returns nullptr.
  EXPECT_EQ(Printed([&] { side = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 3); }),
            "Open_JOVDraw3dViewerCommandBuffer: Could not open file mapping (" + name + ").\n");
  EXPECT_EQ(side, nullptr);
}

TEST(ViewerCommandBuffer, AReadOnlyBufferIsNeverWrittenThrough) {
  const std::string name = Buffer_Name("readonly");
  JOVDraw3dViewerCommandBuffer* module = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  JOVDraw3dViewerCommandBuffer* reader = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 1);
  ASSERT_NE(reader, nullptr);
  Post_JOVDraw3dViewerCommand_3(module);
  // Neither Clear nor Send through the reader's buffer changes the module's 3.
  Clear_JOVDraw3dViewerCommand(reader);  // a store would fault: refused
  Send_JOVDraw3dViewerCommand_5(reader);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(reader), 3);
  Close_JOVDraw3dViewerCommandBuffer(reader);
  Close_JOVDraw3dViewerCommandBuffer(module);
}

TEST(ViewerCommandBuffer, CreatedAgainWhileHeldItIsTheViewersBufferWithAFreshHeader) {
  const std::string name = Buffer_Name("again");
  JOVDraw3dViewerCommandBuffer* old = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  JOVDraw3dViewerCommandBuffer* viewer = Open_JOVDraw3dViewerCommandBuffer(name.c_str(), 3);
  ASSERT_NE(viewer, nullptr);
  Post_JOVDraw3dViewerCommand_3(old);
  // Creating the same name again while it is still held starts the header over, which the viewer
  // sees through its existing mapping.
  JOVDraw3dViewerCommandBuffer* fresh = Create_JOVDraw3dViewerCommandBuffer(name.c_str(), 20, 3);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(viewer), 0);  // the header started afresh
  Close_JOVDraw3dViewerCommandBuffer(old);
  // Closing the first creator does not remove the object while fresh and the viewer still hold it;
  // once they close too, both objects are gone.
  EXPECT_TRUE(Exists("/dev/shm/" + name));
  Post_JOVDraw3dViewerCommand_3(fresh);
  EXPECT_EQ(Get_JOVDraw3dViewerCommand(viewer), 3);
  Close_JOVDraw3dViewerCommandBuffer(fresh);
  Close_JOVDraw3dViewerCommandBuffer(viewer);
  EXPECT_FALSE(Exists("/dev/shm/" + name));
  EXPECT_FALSE(Exists("/dev/shm/sem." + name + "_event"));
}
