// The 3D view kept in step with the joint, with our stand-in viewer run for
// real: started when the 3D switch goes on, left alone while nothing
// changed, told to reload (after the joint-type command when the type
// changed) when the geometry changed, its photo removed then, closed when
// the switch goes off, and a viewer killed from outside switching the 3D
// view off; the viewer timer asks for a pass only when there is one to do.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "app/shell_loop.h"
#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "testutil.h"

namespace {

// Waits up to 30 seconds (a slow machine under the sanitizers); the result
// is what counts, never the time.
bool Soon(const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

bool Exists(const std::string& file) {
  struct stat st;
  return stat(file.c_str(), &st) == 0;
}

std::string messages;
void Take_Message(const char* text) { messages += std::string(text) + "\n"; }

class ViewerSync : public testing::Test {
 protected:
  void SetUp() override {
    Set_Base_Name(dir.File("B").c_str());
    Module_File_Context.file_id = 1;
    Restart_Joint_Change_Detection();
    Reset_Joint_Data(&Joint_Data);
    messages.clear();
    Set_Host_Message_Sink(Take_Message);
  }
  void TearDown() override {
    Close_JOVDraw3dViewer();
    Set_Host_Message_Sink(nullptr);
    Restart_Joint_Change_Detection();
    Free_Joint_Data(&Joint_Data);
    Joint_Data = JointRecord{};
    Module_File_Context.file_id = 0;
    Set_Base_Name("");
  }
  std::string Log() { return Read_File_Bytes(dir.File("log")); }
  std::string Photo() { return dir.File("B_01.json.png"); }
  static bool Running() { return Is_JOVDraw3dViewer_Running() > 0; }

  TempDir dir;
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
  ScopedEnv dram{"DRAM", dir.path().c_str()};
  ScopedEnv log{"HOHLPROFIL_STAGELUX_LOG", dir.File("log").c_str()};
};

}  // namespace

TEST_F(ViewerSync, TheViewerFollowsTheSwitchAndTheGeometry) {
  JointRecord& j = Joint_Data;
  EXPECT_EQ(Check_Joint_Changed(&j), 1);  // the first pass always draws the button
  EXPECT_FALSE(Running());
  EXPECT_EQ(Check_Joint_Changed(&j), 0);

  j.view3D = 1;
  EXPECT_EQ(Check_Joint_Changed(&j), 1);  // started
  ASSERT_TRUE(Running());
  ASSERT_TRUE(Soon([&] { return Exists(Photo()); }));
  EXPECT_EQ(Log(), "start\n");
  EXPECT_EQ(Check_Joint_Changed(&j), 0);  // nothing changed: the viewer is left alone
  EXPECT_EQ(Log(), "start\n");

  // A new gap: the viewer reloads, and its photo no longer shows the joint.
  j.geometry.gap += 5;
  EXPECT_EQ(Check_Joint_Changed(&j), 0);
  EXPECT_EQ(Log(), "start\n1\n");
  EXPECT_FALSE(Exists(Photo()));
  EXPECT_NE(messages.find("Das für das Druckdokument vorgesehene Foto muss neu erstellt werden !"_cp),
            std::string::npos);

  // Another joint type: the viewer hears of it before it reloads.
  j.geometry.jointType = j.geometry.jointType == JOINT_X ? JOINT_TY : JOINT_X;
  EXPECT_EQ(Check_Joint_Changed(&j), 0);
  EXPECT_EQ(Log(), "start\n1\n4\n1\n");

  // The switch off closes the viewer.
  j.view3D = 0;
  EXPECT_EQ(Check_Joint_Changed(&j), 1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Check_Joint_Changed(&j), 0);
}

TEST_F(ViewerSync, AViewerClosedFromOutsideSwitchesTheViewOff) {
  Joint_Data.view3D = 1;
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  const int32_t pid = Is_JOVDraw3dViewer_Running();
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Soon([&] { return Exists(Photo()); }));  // it runs and has read its job
  kill(pid, SIGKILL);
  ASSERT_TRUE(Soon([] { return !Running(); }));
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  EXPECT_EQ(Joint_Data.view3D, 0);
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 0);
  EXPECT_EQ(Log(), "start\n");  // not started again
}

TEST_F(ViewerSync, AJointThatStartsWithTheViewOnShowsItAtTheFirstPass) {
  Joint_Data.view3D = 1;
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Joint_Data_Saved.view3D, 1);
}

// The viewer timer asks the main loop for a pass only while the viewer and
// the 3D switch disagree; otherwise an idle window would build its page
// anew on every tick.
TEST_F(ViewerSync, TheTimerAsksForAPassOnlyWhileViewerAndSwitchDisagree) {
  ShellPageState& s = Shell_Page_State;
  const ShellPageState kept = s;
  s.timerActive = 1;
  auto tick = [&s] {
    s.returnFlag = 0;
    Viewer_Timer_Tick(nullptr, 0x113, VIEWER_TIMER_ID, 0);
    return s.returnFlag;
  };
  EXPECT_EQ(tick(), 0);  // switched off, no viewer
  Joint_Data.view3D = 1;
  EXPECT_EQ(tick(), 1);  // switched on: the pass starts the viewer
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  ASSERT_TRUE(Running());
  EXPECT_EQ(tick(), 0);
  Close_JOVDraw3dViewer();  // as if the user closed it
  ASSERT_TRUE(Soon([] { return !Running(); }));
  EXPECT_EQ(tick(), 1);
  s = kept;
}

// A scene that could not be written was ignored: the viewer was started
// on the old scene, left empty.  Now the message names the scene and the
// reason, no viewer is started or told to reload, and the 3D view goes
// off, so that the message does not come again at every pass.  A running
// viewer whose new scene fails is closed: it shows a joint that is no
// longer there.
TEST_F(ViewerSync, ASceneThatCannotBeWrittenIsSaidAndNoViewerShowsAnOldOne) {
  const std::string scene = dir.File("B_01.json");
  const std::string said = "Die 3D-Szene " + scene + " konnte nicht geschrieben werden (ein Ordner trägt diesen Namen)."_cp;
  ASSERT_EQ(mkdir(scene.c_str(), 0700), 0);  // the scene cannot take its name
  Joint_Data.view3D = 1;
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Joint_Data.view3D, 0);
  EXPECT_EQ(messages, said + "\n");
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 0);
  EXPECT_EQ(messages, said + "\n");
  EXPECT_EQ(Log(), "");

  rmdir(scene.c_str());
  messages.clear();
  Joint_Data.view3D = 1;
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);  // started
  ASSERT_TRUE(Running());
  ASSERT_TRUE(Soon([&] { return Exists(Photo()); }));
  std::remove(scene.c_str());
  ASSERT_EQ(mkdir(scene.c_str(), 0700), 0);
  Joint_Data.geometry.gap += 5;
  EXPECT_EQ(Check_Joint_Changed(&Joint_Data), 1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Joint_Data.view3D, 0);
  EXPECT_EQ(Log(), "start\n3\n");  // told to quit, never to reload
  EXPECT_NE(messages.find(said), std::string::npos);
  rmdir(scene.c_str());
}
