// The link to the 3D viewer with our stand-in viewer run for real: the job
// file, the start, the reload of a running viewer, a viewer killed, the
// close, and the batch run that never starts one.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "JOVDraw3d/jsonArchiver.h"
#include "host/cp850.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "jovlib/modctx.h"
#include "scenetest.h"
#include "testutil.h"
#include "viewertest.h"

namespace {

// The objects in /dev/shm that belong to this process's viewer buffers.
std::string Our_Shared_Objects() {
  std::string found;
  DIR* dir = opendir("/dev/shm");
  if (!dir) return found;
  const std::string mark = "-0x" + Pid_Hex();
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name.find("JOVDraw3dViewer-") != std::string::npos && name.find(mark) != std::string::npos)
      found += name + "\n";
  }
  closedir(dir);
  return found;
}

// Waits up to 30 seconds (a slow machine under the sanitizers); the result
// is what counts, never the time.
bool Soon(const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// A picture of the right size in which something was drawn: not every
// pixel is the background's.
bool Is_Drawn_Picture(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  bool drawn = false;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) == 800 &&
      cairo_image_surface_get_height(s) == 600) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint32_t background = *reinterpret_cast<const uint32_t*>(data);
    for (int y = 0; y < 600 && !drawn; ++y)
      for (int x = 0; x < 800 && !drawn; ++x)
        drawn = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x) != background;
  }
  cairo_surface_destroy(s);
  return drawn;
}

// A small scene: a box, a tube cut out of two half rings with arc edges,
// and a reference placing the box a second time.
void Write_Scene(const std::string& path) {
  JOVDraw3dScene scene;
  auto* box = new JOVDraw3dBox(1, "");
  box->geometry[0] = 20, box->geometry[1] = 5, box->geometry[2] = 2;
  box->addToScene(&scene);  // before the references that place it
  auto* root = new JOVDraw3dAssembly(10000, "Hohlprofilknoten");
  Append_JOVDraw3dObject_Ref(&scene.objects, root);
  root->addObject(new JOVDraw3dObjectReference(2, "", box));
  auto* placed = new JOVDraw3dObjectReference(3, "", box);
  placed->addTranslation(0, 0, 10);
  root->addObject(placed);
  auto* ring = new JOVDraw3dExtrusion(4, "");
  ring->outline.points = {{0, 5, 0}, {0, -5, 0}, {0, -4.5, 0}, {0, 4.5, 0}};
  auto* arc = new JOVDraw3dEdge(1, 0);
  arc->setArcPoint({0, 0, 5});
  ring->outline.edges.push_back(arc);
  ring->vector = {30, 0, 0};
  ring->setColor(0.5, 0.8, 0.5);
  root->addObject(ring);
  std::ofstream(path) << [&] {
    std::string text;
    Serialize_JOVDraw3dScene_Json(&scene, &text, JOVDraw3d_Json_Options_Default);
    return text;
  }();
}

std::string message_lines;
void Message_Sink(const char* text) { message_lines += std::string(text) + "\n"; }

class ViewerLink : public testing::Test {
 protected:
  void SetUp() override {
    scene_ = dir_.File("B_01.json");
    Write_Scene(scene_);
  }
  void TearDown() override {
    Close_JOVDraw3dViewer();
    EXPECT_EQ(Our_Shared_Objects(), "");
  }
  std::string Log() { return Read_File_Bytes(dir_.File("log")); }

  TempDir dir_;
  ScopedEnv exec_{"EXEC", HP_EXEC_DIR};
  ScopedEnv dram_{"DRAM", dir_.path().c_str()};
  ScopedEnv log_{"HOHLPROFIL_STAGELUX_LOG", dir_.File("log").c_str()};
  std::string scene_;
};

}  // namespace

TEST_F(ViewerLink, TheJobFileNamesSettingsSceneTitleAndCommandBuffer) {
  ScopedEnv exec("EXEC", "/p/exec");
  ScopedEnv dram("DRAM", "/d");
  struct Case {
    std::string scene, title, title_line, scene_value, name_text;
  } cases[] = {
      {scene_, "Prüfung"_cp, "Pr\xFC" "fung", scene_, ""},
      // 250 characters keep 199; a line break would end the line early
      {scene_, std::string(250, 'a'), std::string(199, 'a'), scene_, ""},
      {scene_, "Röhre\n[APP]"_cp, "R\xF6hre [APP]", scene_, ""},
      // a backslash of a path is written twice, and made "_" in the name
      {dir_.File("a\\b.json"), "x", "x", dir_.File("a\\\\b.json"), ""},
  };
  for (Case& c : cases) {
    c.name_text = c.scene;
    for (char& ch : c.name_text)
      if (ch == '/' || ch == '\\') ch = '_';
    char job[JOVDRAW3D_VIEWER_PATH_SIZE];
    ASSERT_TRUE(Write_JOVDraw3dViewer_Job_File(c.scene.c_str(), job, c.title.c_str()));
    EXPECT_EQ(std::string(job), c.scene + ".jsjb");
    const std::string expected = "[INI]\nPath=\"/p/exec/Stagelux.ini\"\n[JSON]\n0=\"" + c.scene_value +
                                 "|System\"\n[APP]\nTitle=\"" + c.title_line +
                                 "\"\nCommand_Buffer=\"JOVDraw3dViewer-" + c.name_text + "-0x" + Pid_Hex() +
                                 "\"\nSettings_Path=\"/d/hohlprofil#Stagelux.ini\"\n";
    EXPECT_EQ(Read_File_Bytes(job), expected) << c.title;
    EXPECT_TRUE(Exists("/dev/shm/JOVDraw3dViewer-" + c.name_text + "-0x" + Pid_Hex()));
    std::remove(job);
  }
  Close_JOVDraw3dViewer();  // the last job's buffer
  char job[JOVDRAW3D_VIEWER_PATH_SIZE];
  EXPECT_FALSE(Write_JOVDraw3dViewer_Job_File(dir_.File("missing/B_01.json").c_str(), job, "x"));
  EXPECT_FALSE(Write_JOVDraw3dViewer_Job_File(("/" + std::string(400, 'x')).c_str(), job, "x"));
}

// The job file was opened with fopen: a symbolic link at its name was
// written through, into whatever it pointed to.  It is put in place whole
// now, the link replaced and its target as it was.
TEST_F(ViewerLink, ALinkAtTheJobFilesNameIsReplacedNotWrittenThrough) {
  const std::string job = scene_ + ".jsjb", target = dir_.File("fremd.txt");
  Write_File_Bytes(target, "fremde Datei\n");
  ASSERT_EQ(symlink(target.c_str(), job.c_str()), 0);
  char name[JOVDRAW3D_VIEWER_PATH_SIZE];
  ASSERT_TRUE(Write_JOVDraw3dViewer_Job_File(scene_.c_str(), name, "x"));
  EXPECT_EQ(std::string(name), job);
  EXPECT_FALSE(std::filesystem::is_symlink(job));
  EXPECT_NE(Read_File_Bytes(job).find("\n[JSON]\n0=\"" + scene_ + "|System\"\n"), std::string::npos);
  EXPECT_EQ(Read_File_Bytes(target), "fremde Datei\n");
}

// A job file that could not be written whole (a disk that is full) gave
// the viewer half a job or none, and nothing was said.  It is said now with
// the file and the reason, and no viewer is started.
TEST_F(ViewerLink, AJobFileThatCannotBeWrittenIsSaidAndNoViewerIsStarted) {
  Set_Host_Message_Sink(Message_Sink);
  message_lines.clear();
  int32_t pid = -1;
  {
    FileSizeLimit full(16);  // the job file has some 200 bytes
    pid = Start_JOVDraw3dViewer(scene_.c_str(), "x");
  }
  Set_Host_Message_Sink(nullptr);
  EXPECT_EQ(pid, 0);
  EXPECT_EQ(message_lines, "Die Auftragsdatei der Visualisierung " + scene_ +
                               ".jsjb kann nicht geschrieben werden (die Datei wird zu groß); die Visualisierung "
                               "wird nicht gestartet.\n"_cp);
  EXPECT_LE(Is_JOVDraw3dViewer_Running(), 0);
  EXPECT_FALSE(Exists(scene_ + ".jsjb"));
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(Our_Shared_Objects(), "");
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"B_01.json"}));
}

TEST_F(ViewerLink, TheFirstStartRunsTheViewerLaterStartsMakeItReload) {
  const std::string picture = scene_ + ".png";
  const int32_t pid = Start_JOVDraw3dViewer(scene_.c_str(), "Prüfung"_cp);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Is_JOVDraw3dViewer_Running(), pid);
  EXPECT_EQ(Is_3D_Viewer_Running(), 1);
  ASSERT_TRUE(Soon([&] { return Exists(picture); }));
  EXPECT_TRUE(Is_Drawn_Picture(picture));
  EXPECT_EQ(Log(), "start\n");

  // A second start spawns nothing: the running viewer reloads and draws
  // anew before it acknowledges.
  std::remove(picture.c_str());
  EXPECT_EQ(Start_JOVDraw3dViewer(scene_.c_str(), "Prüfung"_cp), 0);
  EXPECT_EQ(Is_JOVDraw3dViewer_Running(), pid);
  EXPECT_EQ(Log(), "start\n1\n");
  EXPECT_TRUE(Is_Drawn_Picture(picture));

  std::remove(picture.c_str());
  Notify_JOVDraw3dViewer_Command_4();
  EXPECT_TRUE(Exists(picture));
  Update_JOVDraw3dViewer(scene_.c_str(), "Prüfung"_cp);
  Show_JOVDraw3dViewer();
  Notify_JOVDraw3dViewer_Command_5();
  EXPECT_EQ(Log(), "start\n1\n4\n1\n2\n5\n");
}

// The command buffer is named after the scene's whole path: for a path of
// 290 characters (a deep folder or a long component name) the name passed
// what the system takes, no buffer was made ("Could not create file
// mapping") and the viewer never drew the joint anew.  It gets its buffer
// and reloads at the second start.
TEST_F(ViewerLink, AViewerOfASceneWithALongPathIsToldToDrawAnew) {
  // The file's own name at most 250 characters (its job file's ends in
  // ".jsjb"), in a folder made deeper where the test's own is short.
  std::string folder = dir_.path();
  if (folder.size() < 40) {
    folder += "/" + std::string(40 - folder.size(), 'd');
    ASSERT_TRUE(std::filesystem::create_directory(folder));
  }
  ASSERT_LT(folder.size(), 270u);
  const std::string scene = folder + "/" + std::string(290 - folder.size() - 1 - 8, 'L') + "_01.json";
  ASSERT_EQ(scene.size(), 290u);
  Write_Scene(scene);
  const int32_t pid = Start_JOVDraw3dViewer(scene.c_str(), "x");
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Soon([&] { return Exists(scene + ".png"); }));
  EXPECT_NE(Our_Shared_Objects(), "");
  std::remove((scene + ".png").c_str());
  EXPECT_EQ(Start_JOVDraw3dViewer(scene.c_str(), "x"), 0);
  EXPECT_EQ(Log(), "start\n1\n");
  EXPECT_TRUE(Is_Drawn_Picture(scene + ".png"));
}

TEST_F(ViewerLink, AfterTheViewerWasKilledTheNextStartSpawnsANewOne) {
  const int32_t first = Start_JOVDraw3dViewer(scene_.c_str(), "x");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(Soon([&] { return Exists(scene_ + ".png"); }));
  kill(first, SIGKILL);
  ASSERT_TRUE(Soon([] { return Is_JOVDraw3dViewer_Running() <= 0; }));
  EXPECT_EQ(Is_3D_Viewer_Running(), 0);

  std::remove((scene_ + ".png").c_str());
  const int32_t second = Start_JOVDraw3dViewer(scene_.c_str(), "x");
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_TRUE(Soon([&] { return Exists(scene_ + ".png"); }));
  EXPECT_EQ(Log(), "start\nstart\n");
  // The new viewer has a command buffer of its own again.
  EXPECT_EQ(Start_JOVDraw3dViewer(scene_.c_str(), "x"), 0);
  EXPECT_EQ(Log(), "start\nstart\n1\n");
}

TEST_F(ViewerLink, ClosingLeavesNoProcessAndNoSharedObject) {
  const int32_t pid = Start_JOVDraw3dViewer(scene_.c_str(), "x");
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Soon([&] { return Exists(scene_ + ".png"); }));
  EXPECT_NE(Our_Shared_Objects(), "");
  EXPECT_EQ(Close_3D_Viewer(), 1);
  EXPECT_EQ(kill(pid, 0), -1);  // ended and collected
  EXPECT_EQ(Is_JOVDraw3dViewer_Running(), 0);
  EXPECT_EQ(Our_Shared_Objects(), "");
  EXPECT_EQ(Close_JOVDraw3dViewer(), 0);  // nothing left to close
}

TEST_F(ViewerLink, ClosingForTheCalculationTellsTheUserOnlyWhenAViewerRan) {
  Set_Host_Message_Sink(Message_Sink);
  message_lines.clear();
  EXPECT_EQ(Close_JOVDraw3dViewer_For_Calculation(), 0);
  EXPECT_EQ(message_lines, "");
  ASSERT_GT(Start_JOVDraw3dViewer(scene_.c_str(), "x"), 0);
  ASSERT_TRUE(Soon([&] { return Exists(scene_ + ".png"); }));
  EXPECT_EQ(Close_JOVDraw3dViewer_For_Calculation(), 1);
  EXPECT_EQ(message_lines, "Zur Berechnung der Ergebnisse muss die Visualisierung beendet werden.\n");
  EXPECT_EQ(Is_3D_Viewer_Running(), 0);
  Set_Host_Message_Sink(nullptr);
}

TEST_F(ViewerLink, ABatchRunNeverStartsTheViewer) {
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Start_JOVDraw3dViewer(scene_.c_str(), "x"), 0);
  Batch_Mode_Flag = 0;
  EXPECT_LE(Is_JOVDraw3dViewer_Running(), 0);
  EXPECT_FALSE(Exists(scene_ + ".jsjb"));
  EXPECT_EQ(Our_Shared_Objects(), "");
}

TEST_F(ViewerLink, AViewerThatCannotBeStartedLeavesNoCommandBuffer) {
  ScopedEnv exec("EXEC", dir_.path().c_str());  // no viewer beside this folder
  EXPECT_LE(Start_JOVDraw3dViewer(scene_.c_str(), "x"), 0);
  EXPECT_LE(Is_JOVDraw3dViewer_Running(), 0);
  EXPECT_EQ(Our_Shared_Objects(), "");
}

TEST(StandInViewer, ReadsBoundedJobLinesAndEndsOnSigterm) {
  TempDir dir;
  const std::string scene = dir.File("S.json");
  Write_Scene(scene);
  // An over-long line is left out whole, not cut into a path.
  Write_File_Bytes(dir.File("S.jsjb"), "[JSON]\n0=\"" + scene + std::string(2000, 'x') + "|System\"\n0=\"" +
                                           scene + "|System\"\n[APP]\n");
  const std::string viewer = std::string(HP_EXEC_DIR) + "/../_QT_2/Stagelux";
  std::string job = dir.File("S.jsjb");
  char* argv[] = {const_cast<char*>(viewer.c_str()), job.data(), nullptr};
  const int pid = JOVSpawnv(2, viewer.c_str(), argv);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(Soon([&] { return Exists(scene + ".png"); }));
  EXPECT_TRUE(Is_Drawn_Picture(scene + ".png"));
  EXPECT_EQ(CheckJOVProcess(pid, 0), 5);  // without a command buffer it waits
  kill(pid, SIGTERM);
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // ended by itself
  EXPECT_EQ(CheckJOVProcess(pid, 0), 0);
}

// The stand-in viewer wrote its picture under the picture's name followed
// by ".XXXXXX": for a component of a 240-character name (the picture's
// name 252 characters) that name passed the 255 of a file name and no
// picture was ever drawn, and a viewer killed on the way left a temporary
// that no run removed; the picture was made readable by its owner alone.
// It is written as the module writes its files, under the short temporary
// name that the next run removes, and with a new file's mode.
TEST(StandInViewer, DrawsThePictureOfASceneWhoseNameIsAsLongAsAFileNameMayBe) {
  TempDir dir;
  const std::string scene = dir.File(std::string(240, 'L') + "_01.json");
  Write_Scene(scene);
  const std::string job = scene + ".jsjb", picture = scene + ".png";
  ASSERT_EQ(std::filesystem::path(job).filename().string().size(), 253u);
  Write_File_Bytes(job, "[JSON]\n0=\"" + scene + "|System\"\n[APP]\n");
  const std::string viewer = std::string(HP_EXEC_DIR) + "/../_QT_2/Stagelux";
  std::string job_argument = job;
  char* argv[] = {const_cast<char*>(viewer.c_str()), job_argument.data(), nullptr};
  const int pid = JOVSpawnv(2, viewer.c_str(), argv);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(Soon([&] { return Exists(picture); }));
  kill(pid, SIGTERM);
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(Is_Drawn_Picture(picture));
  const std::string base = std::string(240, 'L') + "_01.json";
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{base, base + ".jsjb", base + ".png"}));
  struct stat st;
  ASSERT_EQ(stat(picture.c_str(), &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
}
