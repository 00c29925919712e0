// The command buffer between the module and its running 3D viewer: a small
// named block of shared memory whose header carries one command word, and a
// named event with which the viewer acknowledges a command.
//
// The module creates the buffer, sends commands (and waits up to 10000 ms
// for the acknowledgement) and posts the closing command 3; the viewer opens
// the buffer by the name its job file gives, reads the command and clears
// it.  Failures print one line on standard output and are reported to the
// caller only as a null record from create or open.
#pragma once

#include <cstdint>

struct HostMapping;
struct HostNamedEvent;

// At the start of the shared memory, four little-endian int32 values; the
// payload follows at the header size.
struct JOVDraw3dViewerCommandHeader {
  int32_t totalSize;    // payload size + 16
  int32_t headerSize;   // 16
  int32_t payloadSize;
  int32_t command;      // 0 idle or acknowledged, 1 to 5 pending
};

// One side's handle record: owned by whoever created or opened it, freed by
// closing.
struct JOVDraw3dViewerCommandBuffer {
  HostMapping* mapping;
  HostNamedEvent* event;  // may be null: commands are then not waited for
  void* view;
  int writable;  // the view takes stores; a read-only view is never written
};

enum {
  JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE = 340,  // a scene path of 300 and the rest of the name
  JOVDRAW3D_VIEWER_PAYLOAD_SIZE = 20,       // the payload the module creates
  JOVDRAW3D_VIEWER_SEND_TIMEOUT_MS = 10000,
};

// "JOVDraw3dViewer-<text>-0x<process id in lower-case hex>" into name (at
// least JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE bytes): 1, or 0 for a null
// argument or a name that does not fit.
int Make_JOVDraw3dViewerCommandBuffer_Name(const char* text, char* name);

// Access 2 maps the view for writing, 3 for all access, anything else for
// reading only.  A negative payload size counts as 0.
JOVDraw3dViewerCommandBuffer* Create_JOVDraw3dViewerCommandBuffer(const char* name,
                                                                  int32_t payload_size,
                                                                  int32_t access);
JOVDraw3dViewerCommandBuffer* Open_JOVDraw3dViewerCommandBuffer(const char* name, int32_t access);
// 1, or 0 for null.
int Close_JOVDraw3dViewerCommandBuffer(JOVDraw3dViewerCommandBuffer* buffer);

// Stores the command and waits for the viewer's acknowledgement (when the
// buffer has an event); always 0.
int _Send_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer, int32_t command);
int Send_JOVDraw3dViewerCommand_1(JOVDraw3dViewerCommandBuffer* buffer);  // reload the scene
int Send_JOVDraw3dViewerCommand_2(JOVDraw3dViewerCommandBuffer* buffer);  // window to the front
int Send_JOVDraw3dViewerCommand_4(JOVDraw3dViewerCommandBuffer* buffer);  // the joint type changed
int Send_JOVDraw3dViewerCommand_5(JOVDraw3dViewerCommandBuffer* buffer);
// Stores the quit command 3 without waiting; 0.
int Post_JOVDraw3dViewerCommand_3(JOVDraw3dViewerCommandBuffer* buffer);

// The viewer's side: the pending command (0 without a view) and its
// acknowledgement (0).
int32_t Get_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer);
int Clear_JOVDraw3dViewerCommand(JOVDraw3dViewerCommandBuffer* buffer);
// The payload after the header of a view; null for null.
void* Get_JOVDraw3dViewerCommand_Payload(void* view);
