// Working state of one build of the joint's 3D scene, shared by the files
// that build its parts.
#pragma once

#include "JOVDraw3d/JOVDraw3dProfile.h"
#include "app/joint_scene.h"

struct JointSceneBuild {
  JOVDraw3dScene* scene;
  const JointRecord* joint;
  const JointGeometryRecord* g;
  int32_t next_id;                   // running id of the unnamed objects
  JOVDraw3dObjectAppearance* steel;  // the tools 10013 to 10017
  JOVDraw3dObjectAppearance* weld_colour;
  JOVDraw3dObjectAppearance* plate_colour;
  JOVDraw3dObjectAppearance* stiffener_colour;
  JOVDraw3dObjectAppearance* line_colour;
  JOVDraw3dAssembly* root;
  JOVDraw3dAssembly* lines;          // "Systemlinien"
  JOVDraw3dAssembly* chord;          // null when the chord cannot be described
  JOVDraw3dAssembly* chord_plate;    // the chord plate the braces stand on (it cuts them); null without one
  JOVDraw3dAssembly* corner;         // "Rahmenecke" and "Versteifung" of a frame corner
  JOVDraw3dAssembly* corner_plate;
  JOVDraw3dUnion* chord_solid_union; // cuts the braces of a hollow-section chord
  int chord_solid_tried;
  ProfileRecord chord_profile, chord_solid;
  ProfileRecord brace_profile[JOINT_BRACES], brace_solid[JOINT_BRACES];
  int brace_count;
  double hc, bc, tc;  // chord height, width and wall, mm
  double L, c, m;     // chord length, end-cut depth, frame-corner extension, cm
};

// Objects of the build: a running id for every unnamed object.
int32_t Next_Joint_Scene_Id(JointSceneBuild* b);
JOVDraw3dAssembly* New_Joint_Scene_Assembly(int32_t id, const char* name,
                                            JOVDraw3dObjectAppearance* appearance);
// A reference with the next id that places target once more.
JOVDraw3dObjectReference* New_Joint_Scene_Reference(JointSceneBuild* b, JOVDraw3dObject* target);
// A box of the three sizes (cm) with the next id.
JOVDraw3dBox* New_Joint_Scene_Box(JointSceneBuild* b, double x, double y, double z);
// A half-space (id 0) at origin that cuts object.
void Cut_Joint_Scene_Object(JOVDraw3dObject* object, const JOVDraw3dVector& origin,
                            const JOVDraw3dVector& dir);

// Where the axis of brace i (0 or 1) of a K joint whose braces stand
// parallel crosses the face they stand on, along the chord from the
// middle of their gap (mm): -(g/2 + h1/(2·sin θ1)) and g/2 + h2/(2·sin θ2).
// Their axes never meet, so they stand at their footprints, not by a node.
double Get_Parallel_Brace_Axis(const JointSceneBuild* b, int i);

// The plates of a rectangular chord and the web stiffeners of an I-section
// chord with their welds, each into the root when the joint has them.
void Add_Joint_Scene_Plates(JointSceneBuild* b);
void Add_Joint_Scene_Stiffeners(JointSceneBuild* b);
