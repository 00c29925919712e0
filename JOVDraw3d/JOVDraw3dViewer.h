// The link to the external 3D viewer Stagelux: starting it on a scene file
// with a job file, telling a running viewer to reload, asking whether it
// still runs, and closing it.  One viewer per process.
//
// The viewer is <program folder>/../_QT_2/Stagelux, started with an argument
// vector (no shell, no search path) and the job file "<scene>.jsjb" as its
// argument.  The job file names the viewer's settings files, the scene, the
// window title (code page 1252) and the command buffer through which the
// viewer is told to reload or to quit.  In a batch run the viewer is never
// started.
#pragma once

#include <cstdint>

enum {
  JOVDRAW3D_VIEWER_PATH_SIZE = 320,  // the job file's name: a scene path of 300 and ".jsjb"
  JOVDRAW3D_VIEWER_TITLE_MAX = 199,  // characters of the title kept in the job file
};

// Shows the scene: the new process id when the viewer was started; 0 when it
// ran already (it reloads), when the job file cannot be written (the user is
// told the file and the reason, and no viewer is started) or in a batch
// run; the start's failure value (0 or below) when it could not be started.
// A null scene path takes the component base followed by ".json", a null
// title the host's basic name of the component.
int32_t Start_JOVDraw3dViewer(const char* scene_path, const char* title);
// A running viewer with a command buffer gets the job file anew and reloads
// (command 1), not when the job file cannot be written (said); 0.
int32_t Update_JOVDraw3dViewer(const char* scene_path, const char* title);
// The process id while the viewer runs, else 0 or below.
int32_t Is_JOVDraw3dViewer_Running(void);
// A running viewer's window to the front (command 2); 0.
int32_t Show_JOVDraw3dViewer(void);
// Commands 4 (the joint type changed) and 5 to a running viewer; 0.
int32_t Notify_JOVDraw3dViewer_Command_4(void);
int32_t Notify_JOVDraw3dViewer_Command_5(void);
// Posts the quit command, closes the command buffer and ends the viewer:
// the host's result of ending it, or the process id (0 or below) when there
// was none.
int32_t Close_JOVDraw3dViewer(void);
// Closes a running viewer after the notice that the results need it closed:
// 1 when it ran, else 0.
int32_t Close_JOVDraw3dViewer_For_Calculation(void);
// What the process does at its end with a viewer still running.
void Exit_JOVDraw3dViewer_Session(void);
// Writes the job file "<scene>.jsjb" (its name into job_name, at least
// JOVDRAW3D_VIEWER_PATH_SIZE bytes, or null; empty when the name is too
// long) and creates its command buffer, which becomes the current one.  The
// file is put in place whole (host/hostreplace.h), a link at its name
// replaced, not written through: true when it was, else false with errno
// saying why, any old job file as it was.
bool Write_JOVDraw3dViewer_Job_File(const char* scene_path, char* job_name, const char* title);

// The shell's questions to the link, called from its main loop and timer:
// 1 while the viewer runs, else 0; and closing it (Close_JOVDraw3dViewer's
// result).
int Is_3D_Viewer_Running(void);
int Close_3D_Viewer(void);
