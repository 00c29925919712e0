// The joint's 3D scene: the chord and braces as their true sections drawn
// along the member axes and cut where they end and meet, the plates,
// stiffeners and welds, the frame corner and the system lines, written as
// the scene file that the external 3D viewer shows.
//
// The scene is in centimetres: the joint's millimetres times 0.1.  The chord
// runs along X, the joint plane is XZ, the braces lie on the side of
// negative Z.
#pragma once

#include <cstdint>

#include "JOVDraw3d/JOVDraw3dObject.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Fixed ids of the scene's appearance tools and named assemblies.
enum {
  JOINT_SCENE_ROOT = 10000,
  JOINT_SCENE_CHORD = 10001,
  JOINT_SCENE_BRACE = 10002,        // + brace position 0 to 2
  JOINT_SCENE_STIFFENERS = 10005,   // + brace position 0 or 1
  JOINT_SCENE_WELDS = 10007,        // + brace position 0 or 1
  JOINT_SCENE_CHORD_PLATE = 10009,  // the frame corner's stiffening plate too
  JOINT_SCENE_SIDE_PLATES = 10010,
  JOINT_SCENE_SYSTEM_LINES = 10011,
  JOINT_SCENE_FRAME_CORNER = 10012,
  JOINT_SCENE_STEEL = 10013,        // tools 10013 to 10017
  JOINT_SCENE_WELD_COLOUR = 10014,
  JOINT_SCENE_PLATE_COLOUR = 10015,
  JOINT_SCENE_STIFFENER_COLOUR = 10016,
  JOINT_SCENE_LINE_COLOUR = 10017,
};

// Builds the joint's scene into an empty scene: the tools, the root in the
// objects list and the shared inner parts after it.
void Build_Joint_3D_Scene(const JointRecord* joint, JOVDraw3dScene* scene);
// Builds the scene and writes it to "<base>_NN.json", under a temporary
// name beside the old scene that is put in place only whole: 1 when the
// file was written, 0 when it could not be opened, written, synced, closed
// or renamed, errno then telling why and the old scene as it was (no
// message either way).
int Write_Joint_3D_Scene(const JointRecord* joint);
// Writes the shell joint's scene and shows it: the viewer is started on it,
// or the running one reloads; 1.  A scene that could not be written is
// said in a message naming the file and the reason, and no viewer is
// started or told to reload on it: 0.
int Update_Joint_3D_View(void);
