// The link to the external 3D viewer: its job file, its start, the commands
// to a running viewer and its end.  The link keeps one viewer per process.
#include "JOVDraw3d/JOVDraw3dViewer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "JOVDraw3d/JOVDraw3dViewerBuffer.h"
#include "host/hostenv.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostreplace.h"
#include "host/hostsvc.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"

static int32_t JOVDraw3dViewer_Process_Id = 0;  // 0 or below: none
static JOVDraw3dViewerCommandBuffer* JOVDraw3dViewer_Session_Buffer = nullptr;  // named in the last job file
static bool JOVDraw3dViewer_Exit_Registered = false;

static const char Viewer_Program_Tail[] = "/../_QT_2/Stagelux";
static const char Viewer_Ini_Name[] = "Stagelux.ini";

/*
** Job file
*/

static void Put_Line(FILE* file, const char* line) {
  std::fputs(line, file);
  std::fputc('\n', file);
}

// key="value"; a path value has every backslash twice, as the viewer reads
// escapes in it.
static void Put_Value(FILE* file, const char* key, const std::string& value, bool path) {
  std::string line = std::string(key) + "=\"";
  for (char c : value) {
    if (path && c == '\\') line += '\\';
    line += c;
  }
  line += '"';
  Put_Line(file, line.c_str());
}

// The first characters of the title in code page 1252; a line break would
// end the job file's line early, so it becomes a blank.
static void Put_Title(FILE* file, const char* title) {
  char text[JOVDRAW3D_VIEWER_TITLE_MAX + 1];
  std::snprintf(text, sizeof text, "%s", title);
  for (char* p = text; *p; ++p)
    if (*p == '\n' || *p == '\r') *p = ' ';
  Strip_OLI_Escapes(text, 0, 1);
  Put_Value(file, "Title", text, false);
}

// The buffer's name: the scene path with its folder separators made "_".
static int Buffer_Name_Of_Scene(const char* scene_path, char* name) {
  std::string text = scene_path;
  for (char& c : text)
    if (c == '\\' || c == '/') c = '_';
  return Make_JOVDraw3dViewerCommandBuffer_Name(text.c_str(), name);
}

// The old current buffer is closed only after the new one exists: for a
// running viewer both have the same name, and the viewer keeps its buffer.
static void Replace_Session_Buffer(const char* name) {
  JOVDraw3dViewerCommandBuffer* fresh =
      name ? Create_JOVDraw3dViewerCommandBuffer(name, JOVDRAW3D_VIEWER_PAYLOAD_SIZE, 3) : nullptr;
  Close_JOVDraw3dViewerCommandBuffer(JOVDraw3dViewer_Session_Buffer);
  JOVDraw3dViewer_Session_Buffer = fresh;
}

bool Write_JOVDraw3dViewer_Job_File(const char* scene_path, char* job_name, const char* title) {
  char scene[JOVDRAW3D_VIEWER_PATH_SIZE], job[JOVDRAW3D_VIEWER_PATH_SIZE];
  if (job_name) *job_name = '\0';
  if (scene_path) {
    const int n = std::snprintf(job, sizeof job, "%s.jsjb", scene_path);
    if (n < 0 || n >= static_cast<int>(sizeof job)) {  // a cut name is another file
      errno = ENAMETOOLONG;
      return false;
    }
    std::snprintf(scene, sizeof scene, "%s", scene_path);
  } else if (!Compose_Base_Path(scene, ".json", BASE_PATH_MAX + 1) ||
             !Compose_Base_Path(job, ".jsjb", BASE_PATH_MAX + 1)) {
    errno = ENAMETOOLONG;
    return false;
  }
  if (job_name) std::memcpy(job_name, job, std::strlen(job) + 1);
  // Written whole under a temporary name: a link at the name is replaced,
  // never written through, and the viewer never reads half a job.
  FILE* file = Open_Replacing_File(job);
  if (!file) return false;
  if (const char* program = CurOb_Programpath()) {
    Put_Line(file, "[INI]");
    Put_Value(file, "Path", std::string(program) + "/" + Viewer_Ini_Name, true);
  }
  Put_Line(file, "[JSON]");
  Put_Value(file, "0", std::string(scene) + "|System", true);
  Put_Line(file, "[APP]");
  if (const char* text = title ? title : CurOb_Basicname()) Put_Title(file, text);
  char name[JOVDRAW3D_VIEWER_BUFFER_NAME_SIZE];
  Replace_Session_Buffer(Buffer_Name_Of_Scene(scene, name) ? name : nullptr);
  if (JOVDraw3dViewer_Session_Buffer) Put_Value(file, "Command_Buffer", name, false);
  if (const char* dram = JOVGetEnv("DRAM")) {
    const char* program_string = CurOb_Programstring();
    Put_Value(file, "Settings_Path",
              std::string(dram) + "/" + (program_string ? program_string : "") + "#" + Viewer_Ini_Name, true);
  }
  if (const int error = Finish_Replacing_File(file)) {
    errno = error;
    return false;
  }
  return true;
}

// The job file for the viewer, or the user told why there is none (errno
// of the failed write) and what does not happen therefore.
static bool Job_File_Written(const char* scene_path, char* job, const char* title, const char* consequence) {
  char name[JOVDRAW3D_VIEWER_PATH_SIZE];
  if (!job) job = name;
  if (Write_JOVDraw3dViewer_Job_File(scene_path, job, title)) return true;
  const int error = errno;
  char text[JOVDRAW3D_VIEWER_PATH_SIZE + 300];
  std::snprintf(text, sizeof text, "Die Auftragsdatei der Visualisierung %s kann nicht geschrieben werden (%s); %s",
                *job ? job : scene_path ? scene_path : "", File_Error_Text(error), consequence);
  PrintMessage(text);
  return false;
}

/*
** The viewer process
*/

// The quit command into a buffer left over, which is then closed.
static void Drop_Session_Buffer(void) {
  if (!JOVDraw3dViewer_Session_Buffer) return;
  Post_JOVDraw3dViewerCommand_3(JOVDraw3dViewer_Session_Buffer);
  Close_JOVDraw3dViewerCommandBuffer(JOVDraw3dViewer_Session_Buffer);
  JOVDraw3dViewer_Session_Buffer = nullptr;
}

static int32_t Spawn_Viewer(const char* job) {
  const char* program = CurOb_Programpath();
  if (!program) return -1;
  std::string executable = std::string(program) + Viewer_Program_Tail;
  std::string argument = job;
  char* argv[] = {executable.data(), argument.data(), nullptr};
  return JOVSpawnv(2, executable.c_str(), argv);
}

int32_t Start_JOVDraw3dViewer(const char* scene_path, const char* title) {
  if (Batch_Mode_Flag) return 0;
  if (Is_JOVDraw3dViewer_Running() > 0) return Update_JOVDraw3dViewer(scene_path, title);  // never a second one
  Drop_Session_Buffer();
  char job[JOVDRAW3D_VIEWER_PATH_SIZE];
  if (!Job_File_Written(scene_path, job, title, "die Visualisierung wird nicht gestartet.")) {
    Drop_Session_Buffer();
    return 0;
  }
  JOVDraw3dViewer_Process_Id = Spawn_Viewer(job);
  if (JOVDraw3dViewer_Process_Id > 0) {
    if (!JOVDraw3dViewer_Exit_Registered) JOVDraw3dViewer_Exit_Registered = std::atexit(Exit_JOVDraw3dViewer_Session) == 0;
    return JOVDraw3dViewer_Process_Id;
  }
  Drop_Session_Buffer();
  return JOVDraw3dViewer_Process_Id;
}

int32_t Update_JOVDraw3dViewer(const char* scene_path, const char* title) {
  if (Is_JOVDraw3dViewer_Running() > 0 && JOVDraw3dViewer_Session_Buffer &&
      Job_File_Written(scene_path, nullptr, title, "die Visualisierung wird nicht aktualisiert."))
    Send_JOVDraw3dViewerCommand_1(JOVDraw3dViewer_Session_Buffer);
  return 0;
}

int32_t Is_JOVDraw3dViewer_Running(void) {
  if (JOVDraw3dViewer_Process_Id <= 0) return JOVDraw3dViewer_Process_Id;
  if (CheckJOVProcess(JOVDraw3dViewer_Process_Id, 0) != 5) JOVDraw3dViewer_Process_Id = 0;
  return JOVDraw3dViewer_Process_Id;
}

int32_t Show_JOVDraw3dViewer(void) {
  if (Is_JOVDraw3dViewer_Running() > 0) {
    ShowJOVProcessWindow(JOVDraw3dViewer_Process_Id, 5);
    Send_JOVDraw3dViewerCommand_2(JOVDraw3dViewer_Session_Buffer);
  }
  return 0;
}

int32_t Notify_JOVDraw3dViewer_Command_4(void) {
  if (Is_JOVDraw3dViewer_Running() > 0) Send_JOVDraw3dViewerCommand_4(JOVDraw3dViewer_Session_Buffer);
  return 0;
}

int32_t Notify_JOVDraw3dViewer_Command_5(void) {
  if (Is_JOVDraw3dViewer_Running() > 0) Send_JOVDraw3dViewerCommand_5(JOVDraw3dViewer_Session_Buffer);
  return 0;
}

int32_t Close_JOVDraw3dViewer(void) {
  Drop_Session_Buffer();
  int32_t result = JOVDraw3dViewer_Process_Id;
  if (JOVDraw3dViewer_Process_Id > 0) {
    result = TerminateJOVProcess(JOVDraw3dViewer_Process_Id, 0);
    JOVDraw3dViewer_Process_Id = 0;
  }
  return result;
}

int32_t Close_JOVDraw3dViewer_For_Calculation(void) {
  if (Is_JOVDraw3dViewer_Running() <= 0) return 0;
  PrintMessage("Zur Berechnung der Ergebnisse muss die Visualisierung beendet werden.");
  Close_JOVDraw3dViewer();
  return 1;
}

void Exit_JOVDraw3dViewer_Session(void) { Close_JOVDraw3dViewer(); }

/*
** The shell's questions
*/

int Is_3D_Viewer_Running(void) { return Is_JOVDraw3dViewer_Running() > 0 ? 1 : 0; }

int Close_3D_Viewer(void) { return Close_JOVDraw3dViewer(); }
