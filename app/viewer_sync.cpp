// The 3D view in step with the joint: after every pass of the main loop the
// joint is compared with its copy of the previous pass; the viewer is
// started, told to reload, or closed as the joint's 3D switch and geometry
// ask, and a viewer that the user closed switches the 3D view off.
#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "app/joint_scene.h"
#include "app/shell_loop.h"

static int saved_copy_exists = 0;  // Joint_Data_Saved holds the joint of the previous pass

// The scene written and shown; a scene that could not be written (the
// message names it) switches the 3D view off, so that no viewer shows an
// old scene for the joint and the message does not come again at every
// pass.  1 when the switch went off.
static int Show_Scene(JointRecord* joint) {
  if (Update_Joint_3D_View()) return 0;
  joint->view3D = 0;
  return 1;
}

int Check_Joint_Changed(JointRecord* joint) {
  const bool running = Is_JOVDraw3dViewer_Running() > 0;
  JointRecord* saved = &Joint_Data_Saved;
  int redraw = 0;
  if (!saved_copy_exists) {
    saved_copy_exists = 1;
    if (!joint->view3D) {
      if (running) Close_JOVDraw3dViewer();
    } else if (!running) {
      Show_Scene(joint);
    }
    redraw = 1;
  } else {
    const bool same_geometry = Compare_Joint_Geometry(&joint->geometry, &saved->geometry) != 0;
    if (joint->view3D && saved->view3D && !running) {  // the user closed the viewer
      joint->view3D = 0;
      redraw = 1;
      if (!same_geometry) Remove_3D_Viewer_Photo();
    } else if (!joint->view3D) {
      if (running) {
        Close_JOVDraw3dViewer();
        redraw = 1;
      }
      if (!same_geometry) Remove_3D_Viewer_Photo();
    } else if (!same_geometry || !running) {
      if (joint->geometry.jointType != saved->geometry.jointType) Notify_JOVDraw3dViewer_Command_4();
      const int switched_off = Show_Scene(joint);
      if (switched_off && running) Close_JOVDraw3dViewer();  // its scene is no longer the joint's
      if (switched_off || !running) {
        redraw = 1;
        if (!same_geometry) Remove_3D_Viewer_Photo();
      } else {
        Remove_3D_Viewer_Photo();
      }
    }
  }
  Copy_Joint_Data(joint, saved);
  return redraw;
}

void Restart_Joint_Change_Detection(void) {
  saved_copy_exists = 0;
  Free_Joint_Data(&Joint_Data_Saved);
  Joint_Data_Saved = JointRecord{};
}
