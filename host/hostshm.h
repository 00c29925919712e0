// Named shared memory and named events between the module and the programs
// it starts: the Windows file mappings and events, on POSIX shared memory
// objects and named semaphores.
//
// A Windows name may hold any character; the POSIX object is "/" followed by
// the name with every '\' and '/' made '_'.  A name longer than a POSIX
// name may be (251 characters) keeps its first 100 and its last characters
// around a hash of the whole, so that it is still an object of its own.
// The objects belong to one user: they are created with O_EXCL and mode
// 0600, and an object opened (or found in the way of a creation) whose
// owner is another user is refused.  As on Windows, creating a name that
// this process already holds open hands out that same object (another
// program may be working on it); a leftover of our own user that nobody
// here holds is removed and made anew.  The creator removes the name when
// its last handle is closed; programs that still map the object keep it
// until they let go.
//
// Failures set the error code that GetLastError answers (an errno value).
#pragma once

struct HostMapping;     // a handle of a named shared memory object
struct HostNamedEvent;  // a handle of a named event

// A shared memory object of size bytes (zero-filled when new; an object
// held here already is grown, never shrunk, to that size).  Null on failure.
HostMapping* CreateFileMappingA(const char* name, unsigned size);
// The existing object of that name; null when there is none or it is not
// ours.
HostMapping* OpenFileMappingA(const char* name);
// The whole object mapped, for reading and writing (writable non-zero) or
// for reading only; null on failure.
void* MapViewOfFile(HostMapping* mapping, int writable);
// The size of a view of MapViewOfFile in bytes, 0 for anything else.
unsigned Host_View_Size(const void* view);
int UnmapViewOfFile(const void* view);  // 1 done, 0 not a view
// Makes the stores into the view so far visible to the other programs that
// map the object before anything that follows (a signalled event, say).
int FlushViewOfFile(const void* view, unsigned bytes);

// A manual-reset event, not signalled; null on failure.
HostNamedEvent* CreateEventA(const char* name);
HostNamedEvent* OpenEventA(const char* name);
int ResetEvent(HostNamedEvent* event);  // 1 done, 0 failed
int SetEvent(HostNamedEvent* event);    // 1 done, 0 failed

// Results of WaitForSingleObject.
enum {
  HOST_WAIT_SIGNALLED = 0,
  HOST_WAIT_TIMEOUT = 0x102,
  HOST_WAIT_FAILED = -1
};
// Waits until the event is signalled, at most the given milliseconds on the
// host's clock (Host_Clock_Seconds: under a test clock the wait moves that
// clock on instead of waiting).  A signalled event stays signalled.
int WaitForSingleObject(HostNamedEvent* event, int milliseconds);

// Closes one handle: 1, or 0 for null.
int CloseHandle(HostMapping* mapping);
int CloseHandle(HostNamedEvent* event);

int GetLastError(void);
int GetCurrentProcessId(void);
