// The command buffer between the module and its 3D viewer: the shared header
// with its command word, the acknowledgement event, and both sides'
// operations.
#include "JOVDraw3d/JOVDraw3dViewerBuffer.h"

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "JOVDraw3d/JOVDraw3dBase.h"
#include "host/hostshm.h"

// The header's fields are stored as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the header is little-endian");
static_assert(sizeof(JOVDraw3dViewerCommandHeader) == 16, "the header holds four int32 values");

enum { HEADER_SIZE = 16 };

static JOVDraw3dViewerCommandHeader* Header(const JOVDraw3dViewerCommandBuffer* buffer) {
  return static_cast<JOVDraw3dViewerCommandHeader*>(buffer->view);
}

// The command word is read and written by two processes at once.
static std::atomic_ref<int32_t> Command_Word(const JOVDraw3dViewerCommandBuffer* buffer) {
  return std::atomic_ref<int32_t>(Header(buffer)->command);
}

int Make_JOVDraw3dViewerCommandBuffer_Name(const char* text, char* name) {
  if (!text || !name) return 0;
  const int n = std::snprintf(name, JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE, "JOVDraw3dViewer-%s-0x%x", text,
                              static_cast<unsigned>(GetCurrentProcessId()));
  return n >= 0 && n < JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE ? 1 : 0;
}

static std::string Event_Name(const char* name) { return std::string(name) + "_event"; }

static int Is_Writable_Access(int32_t access) { return access == 2 || access == 3 ? 1 : 0; }

// Maps the whole buffer, which must hold at least a header.  On failure the
// function named says so, and the mapping and the record are let go.
static bool Map_Buffer_View(JOVDraw3dViewerCommandBuffer* buffer, const char* function) {
  buffer->view = MapViewOfFile(buffer->mapping, buffer->writable);
  if (buffer->view && Host_View_Size(buffer->view) < HEADER_SIZE) {
    UnmapViewOfFile(buffer->view);
    buffer->view = nullptr;
  }
  if (buffer->view) return true;
  Print_JOVDraw3d_Message("%s: Could not map view of file (%d).", function, GetLastError());
  CloseHandle(buffer->mapping);
  std::free(buffer);
  return false;
}

JOVDraw3dViewerCommandBuffer* Create_JOVDraw3dViewerCommandBuffer(const char* name,
                                                                  int32_t payload_size,
                                                                  int32_t access) {
  if (!name) return nullptr;
  auto* buffer = static_cast<JOVDraw3dViewerCommandBuffer*>(std::calloc(1, sizeof(JOVDraw3dViewerCommandBuffer)));
  if (!buffer) return nullptr;
  if (payload_size < 0) payload_size = 0;
  if (payload_size > 0x7FFFFFFF - HEADER_SIZE) payload_size = 0x7FFFFFFF - HEADER_SIZE;
  const int32_t total = payload_size + HEADER_SIZE;
  buffer->mapping = CreateFileMappingA(name, static_cast<unsigned>(total));
  if (!buffer->mapping) {
    Print_JOVDraw3d_Message("Create_JOVDraw3dViewerCommandBuffer: Could not create file mapping (%s).", name);
    std::free(buffer);
    return nullptr;
  }
  buffer->writable = Is_Writable_Access(access);
  if (!Map_Buffer_View(buffer, "Create_JOVDraw3dViewerCommandBuffer")) return nullptr;
  const std::string event = Event_Name(name);
  buffer->event = CreateEventA(event.c_str());
  if (!buffer->event)
    Print_JOVDraw3d_Message("Create_JOVDraw3dViewerCommandBuffer: Could not create event (%s).", event.c_str());
  // A viewer may hold this buffer already: its header starts afresh.
  if (buffer->writable) {
    JOVDraw3dViewerCommandHeader* h = Header(buffer);
    h->totalSize = total;
    h->headerSize = HEADER_SIZE;
    h->payloadSize = payload_size;
    Command_Word(buffer).store(0);
    FlushViewOfFile(buffer->view, static_cast<unsigned>(total));
  }
  return buffer;
}

JOVDraw3dViewerCommandBuffer* Open_JOVDraw3dViewerCommandBuffer(const char* name, int32_t access) {
  if (!name) return nullptr;
  auto* buffer = static_cast<JOVDraw3dViewerCommandBuffer*>(std::calloc(1, sizeof(JOVDraw3dViewerCommandBuffer)));
  if (!buffer) return nullptr;
  buffer->writable = Is_Writable_Access(access);
  buffer->mapping = OpenFileMappingA(name);
  if (!buffer->mapping) {
    Print_JOVDraw3d_Message("Open_JOVDraw3dViewerCommandBuffer: Could not open file mapping (%s).", name);
    std::free(buffer);
    return nullptr;
  }
  if (!Map_Buffer_View(buffer, "Open_JOVDraw3dViewerCommandBuffer")) return nullptr;
  const std::string event = Event_Name(name);
  buffer->event = OpenEventA(event.c_str());
  if (!buffer->event)
    Print_JOVDraw3d_Message("Open_JOVDraw3dViewerCommandBuffer: Could not open event (%s).", event.c_str());
  return buffer;
}

int Close_JOVDraw3dViewerCommandBuffer(JOVDraw3dViewerCommandBuffer* buffer) {
  if (!buffer) return 0;
  if (buffer->view) UnmapViewOfFile(buffer->view);
  if (buffer->mapping) CloseHandle(buffer->mapping);
  if (buffer->event) CloseHandle(buffer->event);
  std::free(buffer);
  return 1;
}

// Stores the command and makes it visible; false for a buffer without a
// view or with a read-only one.
static bool Store_Command(JOVDraw3dViewerCommandBuffer* buffer, int32_t command) {
  if (!buffer || !buffer->view || !buffer->writable) return false;
  Command_Word(buffer).store(command);
  FlushViewOfFile(buffer->view, static_cast<unsigned>(HEADER_SIZE));
  return true;
}

int _Send_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer, int32_t command) {
  if (!buffer || !buffer->view || !buffer->writable) return 0;
  if (!buffer->event) {
    Store_Command(buffer, command);
    return 0;
  }
  if (!ResetEvent(buffer->event))
    Print_JOVDraw3d_Message("_Send_JOVDraw3dViewerCommand: Could not reset event (%d).", GetLastError());
  Store_Command(buffer, command);
  const int result = WaitForSingleObject(buffer->event, JOVDRAW3D_VIEWER_SEND_TIMEOUT_MS);
  if (result == HOST_WAIT_TIMEOUT)
    Print_JOVDraw3d_Message("_Send_JOVDraw3dViewerCommand(%d): timeout %dms", command,
                            static_cast<int>(JOVDRAW3D_VIEWER_SEND_TIMEOUT_MS));
  else if (result != HOST_WAIT_SIGNALLED)
    Print_JOVDraw3d_Message("_Send_JOVDraw3dViewerCommand(%d): WaitForSingleObject failed (%d)", command,
                            GetLastError());
  return 0;
}

int Send_JOVDraw3dViewerCommand_1(JOVDraw3dViewerCommandBuffer* buffer) {
  return _Send_JOVDraw3dViewerCommand(buffer, 1);
}
int Send_JOVDraw3dViewerCommand_2(JOVDraw3dViewerCommandBuffer* buffer) {
  return _Send_JOVDraw3dViewerCommand(buffer, 2);
}
int Send_JOVDraw3dViewerCommand_4(JOVDraw3dViewerCommandBuffer* buffer) {
  return _Send_JOVDraw3dViewerCommand(buffer, 4);
}
int Send_JOVDraw3dViewerCommand_5(JOVDraw3dViewerCommandBuffer* buffer) {
  return _Send_JOVDraw3dViewerCommand(buffer, 5);
}

int Post_JOVDraw3dViewerCommand_3(JOVDraw3dViewerCommandBuffer* buffer) {
  Store_Command(buffer, 3);
  return 0;
}

int32_t Get_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer) {
  if (!buffer || !buffer->view) return 0;
  return Command_Word(buffer).load();
}

// The word is cleared before the event is set: the module reads it only
// after the event.
int Clear_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer) {
  if (!Store_Command(buffer, 0)) return 0;
  if (buffer->event && !SetEvent(buffer->event))
    Print_JOVDraw3d_Message("Clear_JOVDraw3dViewerCommand: Could not set event (%d).", GetLastError());
  return 0;
}

void* Get_JOVDraw3dViewerCommand_Payload(void* view) {
  if (!view) return nullptr;
  return static_cast<char*>(view) + static_cast<JOVDraw3dViewerCommandHeader*>(view)->headerSize;
}
